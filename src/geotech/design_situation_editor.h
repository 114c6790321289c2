// The design-situation editor: a dialog page that assigns the design situations of DIN 1054
// to the load cases for the check of external stability — the load cases LF 1 to LF 3 of
// the editions 1976 and 2005 (standard 0 or 1), the design situations BS-P, BS-T, BS-A and
// BS-E of DIN 1054:2010 (standard 2 and above). In automatic mode every ordinary load case
// gets one standard situation and the accidental and earthquake situations follow from the
// load cases that exist; otherwise each load case is ticked by hand and presets hold the
// boxes of new load cases.
//
// The host dialog makes a table editor for the rows (row size sizeof(BemessungssituationZeile),
// cell callback Bemessungssituation_Zelle), loads the data, draws the page and the editor on
// every pass and stores the data back.
//
// Module state (design_situation_editor.cpp): the standard, the automatic mode, the standard
// situation and the four presets while the page is open, whether an accidental and an
// earthquake load case exist, which of the first two boxes was clicked last, the switch of
// the one-time hint and the column header; Reset_Design_Situation_Editor (tests).
#pragma once

#include <cstdint>

struct BemessungssituationZeile {
  char lastfall[28];  // at most 23 characters
  int32_t bs_p;       // LF 1 / BS-P ticked
  int32_t bs_t;       // LF 2 / BS-T ticked
  int32_t bs_a;       // LF 3 / BS-A ticked
  int32_t bs_e;       // BS-E ticked
  int32_t aussergewoehnlich;  // the load case is an accidental one
  int32_t erdbeben;           // the load case is an earthquake one
  int32_t zustand;            // state of its boxes: -1 read-only, 1 editable
};

struct BemessungssituationDaten {
  int32_t norm;  // 0, 1: LF 1-3; 2 and above: BS-P, BS-T, BS-A, BS-E
  int32_t n;
  BemessungssituationZeile neue_zeile;  // the default row of new rows
  BemessungssituationZeile* zeilen;     // n rows, owned (Mem_ allocations)
  int32_t automatik;
  int32_t standard;     // automatic mode: 0 LF 1 / BS-P, 1 LF 2 / BS-T
  int32_t voreinstellung;  // presets: 0x2 LF 1/BS-P, 0x4 LF 2/BS-T, 0x8 LF 3/BS-A, 0x10 BS-E
};

// The table header (room for 7 columns; "Lastfall", then LF 1-3 or BS-P … BS-E); remembers
// height - 30 as the table height; the header's width.
int Init_Bemessungssituation_Spalten(int norm, int header_x, int header_y, int height);
void Load_Bemessungssituationen(int editor, const BemessungssituationDaten* data);
void Draw_Bemessungssituation_Seite(int area);
void Draw_Bemessungssituation_Zeile(int area, int x, int y, BemessungssituationZeile* row);
// The cell callback of the table editor (forwards to Draw_Bemessungssituation_Zeile).
void Bemessungssituation_Zelle(int mode, int area, int x, int y, void* record);
void Klick_BS_P(int value, double* number);
void Klick_BS_T(int value, double* number);
// Writes the page's state and the editor's rows back into the data (rows reallocated).
void Store_Bemessungssituationen(int editor, BemessungssituationDaten* data);
// Frees the rows of a data record.
void Free_Bemessungssituationen(BemessungssituationDaten* data);

// The table height remembered by Init_Bemessungssituation_Spalten (tests).
int Bemessungssituation_Tabellenhoehe();

void Reset_Design_Situation_Editor();
