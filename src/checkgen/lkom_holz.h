// Calculation records of load collectives for the timber check types: besides the entries
// the calculation side needs the material factor γM of the collective's design situation
// and the modification factor kmod of the combination (EN 1995-1-1, 3.1.3(2): the kmod of
// the action of shortest duration, i.e. the largest kmod among its actions).
//
// Form 1 of a record: "    %d %d %d '%s' 1 /\n" (number, flags, entry count, name), one
// parameter line, " / #EOF\n", then the entries "        %d %f %f /\n".
//   Write_Lkom_Holz (types 121, 125): "    0 2 0 %f %f \n" with γM and kmod of Kmod_Table;
//   Write_Lkom_Holz_EC5 (221, 225): "    0 3 0 %f %f %f \n", (γM accidental, kmod, γM
//     accidental) or (γM solid timber, kmod, γM glulam) with the annex's kmod;
//   Write_Lkom_Brand_EC5 (224): "    0 3 0 %.2f 1.00 %.2f \n" with the annex's γM fire twice.
// The situation is accidental when a load case of an accidental action is in the collective,
// else earthquake when one of an earthquake action is, else persistent and transient.
//
// No module state.
#pragma once

#include <cstdio>

struct EinwRow;
struct LkomEntry;
struct Nchw;
struct Lkom;

// kmod of the annex for the action's load-duration class in the column of the service class;
// for wind (variable, category index 7) with the row's automatic class and the annex's
// switch, the mean of "kurz" and "sehr kurz". 0 without a row or outside classes 0..4.
double Get_Kmod_NAD(const EinwRow* row);
// The largest kmod over the actions of the entries' load cases (imperfections and load cases
// without action skipped); 0 when none is found.
double Get_Lkom_Kmod(int n, const LkomEntry* entries);
double Get_Lkom_Kmod_NAD(int n, const LkomEntry* entries);

// γM of the collective's design situation: the check settings' values (Holz_Gamma_M, ..._
// Erdbeben, ..._Sonderlast), or the annex's for solid timber, accidental for an accidental
// collective (1 without annex).
double Get_Lkom_Gamma_M(const Lkom* lkom);
double Get_Lkom_Gamma_M_NAD(const Lkom* lkom);

// The entry lines of a record.
void Write_Lkom_Entries(std::FILE* file, const Lkom* lkom);
// One record each; 1.
int Write_Lkom_Holz(std::FILE* file, const Nchw* check, const Lkom* lkom, int flags);
int Write_Lkom_Holz_EC5(std::FILE* file, const Nchw* check, const Lkom* lkom, int flags);
int Write_Lkom_Brand_EC5(std::FILE* file, const Nchw* check, const Lkom* lkom, int flags);
