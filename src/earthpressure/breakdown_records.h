// The two parameter records of the earth-pressure breakdown (components.h): the compaction
// record ERDDR_VERDICHTUNG and the redistribution record ERDDR_UMLAGERUNG, with their
// defaults, copy, release and their form in a versioned record file (base/record_file.h).
//
// In the file each record is a comment line with its name, the structure version 1.0 and
// its fields in record order. Readers and writers work on the record file's current file;
// they return 0 on success and 1 when a field fails. The readers read the fields whatever
// reading the structure version gave (a newer structure is still told by the record
// files' box) and close the structure behind the last field.
#pragma once

// Compaction of the backfill.
struct ErddrVerdichtung {
  int art;             // 0 and 1: values of the compaction method, 2: the three below
  double klasse;       // class of the compaction method 0
  int verfahren;       // flag of the depth search of the compaction pressure
  double e_verd;       // compaction pressure (kN/m2)
  double tiefe_verd;   // depth down to which it applies
  double e_verd_ruhe;  // compaction pressure with at-rest pressure
};

// Redistribution of the earth pressure onto a standard figure.
struct ErddrUmlagerung {
  int art;        // the figure
  double faktor;  // factor on the passive resultant of figure 0
};

void Init_Erddr_Verdichtung(ErddrVerdichtung* record);
void Copy_Erddr_Verdichtung(ErddrVerdichtung* target, const ErddrVerdichtung* source);
int Read_Erddr_Verdichtung(ErddrVerdichtung* record);
int Write_Erddr_Verdichtung(const ErddrVerdichtung* record);
int Free_Erddr_Verdichtung(ErddrVerdichtung* record);

void Init_Erddr_Umlagerung(ErddrUmlagerung* record);
void Copy_Erddr_Umlagerung(ErddrUmlagerung* target, const ErddrUmlagerung* source);
int Read_Erddr_Umlagerung(ErddrUmlagerung* record);
int Write_Erddr_Umlagerung(const ErddrUmlagerung* record);
int Free_Erddr_Umlagerung(ErddrUmlagerung* record);
