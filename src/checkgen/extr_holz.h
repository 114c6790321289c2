// Calculation records of extremisation rules for the timber check types: the kmod cases of
// the ultimate limit state (121 after DIN 1052, 221 after EN 1995-1-1 with the annex's
// values) and the partial deflection checks whose combination factors are modified for
// creep with kdef (122, 123, 222), and the fire record of 224.
//
// Forms of a record (the flags word is the caller's and written unchanged):
//   plain   "    %d %d %d '%s' /\n" (number, flags, row count, name), then per row
//           "        %d %f %f %f %f /\n" (number, ψdom, ψsub, γsup, γinf);
//   form 1  "    %d %d %d '%s' 1 /\n", one parameter line, " / #EOF\n", the plain rows;
//   form 2  "    %d %d %d '%s' 2 /\n", "    %d / \n" with the number of partial tables, per
//           partial table a form-1 header, its parameter line and its rows in the fixed
//           width "%4d   %5.2f %5.2f  %5.2f %5.2f\n"; then " / #EOF\n" and the plain rows
//           with their stored factors.
//
// kmod cases: every row is given the kmod of its action (0.01 when the action or load case
// no longer exists, 0 for a load-duration class outside 0..4) and the rows are grouped by
// ascending kmod, values closer than 0.0001 together; the group's kmod is that of its first
// row. Case k holds the rows of groups 1..k (EN 1995-1-1, 3.1.3(2): a combination is
// designed with the kmod of its action of shortest duration). Every row is in a group, rows
// of kmod 0 in the first, and the number of groups is not limited.
//
// No module state (the searches for accidental and earthquake actions set Kmod_Sonderlast,
// Kmod_Erdbeben and Sonder_EinwRow of design_situation.h).
#pragma once

#include <cstdio>
#include <vector>

struct EinwRow;
struct Extr;
struct ExtrRow;
struct Nchw;

struct KmodGroups {
  std::vector<int> group;    // per row of the rule, 1-based
  std::vector<double> kmod;  // per group (index k - 1): the kmod of its first row
};
// kmod of an action row for the grouping: Get_Kmod of its class or Get_Kmod_NAD.
using KmodOf = double (*)(const EinwRow* row);
double Table_Kmod(const EinwRow* row);
KmodGroups Group_Extr_Kmod(const Extr* rule, KmodOf kmod_of);

// A row's factors in one partial deflection check, with ψ2 of its action (1 when the
// action is not found) and whether the action is permanent.
enum class ExtrPart {
  kAbA,      // 122 "Teil A": a permanent action's row all zeros
  kAbB,      // 122 "Teil B": ψ2·kdef added to both ψ (a permanent action: ψ2·kdef alone)
  kKriechen, // 123: both γ times (1 + kdef)
  kWinst,    // 222: the stored factors
  kWfin,     // 222: permanent (1 + kdef, 1 + kdef), other (1 + ψ2·kdef, ψsub + ψ2·kdef)
  kWnetfin,  // 222: as kWfin in the annex's characteristic mode, else quasi-permanent
};
struct PartRow {
  double f[4];  // ψdom, ψsub, γsup, γinf
  double psi2;
  bool permanent;
};
PartRow Extr_Part_Row(int basis, const ExtrRow& row, ExtrPart part);
// kdef of the annex for the service class Holz_Nutzungsklasse.
double Holz_Kdef_NAD();
// 1 when the annex's net final deflection is characteristic.
int Wnetfin_Characteristic();

// "%4d   %5.2f %5.2f  %5.2f %5.2f\n" with the row's number and four factors.
void Write_Extr_Row_Line(std::FILE* file, int nr, const double* f);
// The plain row lines of a rule.
void Write_Extr_Rows(std::FILE* file, const Extr* rule);

// One record each; 1.
int Write_Extr_Holz(std::FILE* file, const Nchw* check, const Extr* rule, int flags);
int Write_Extr_Holz_EC5(std::FILE* file, const Nchw* check, const Extr* rule, int flags);
int Write_Extr_Durchbiegung_AB(std::FILE* file, const Nchw* check, const Extr* rule, int flags);
int Write_Extr_Durchbiegung_Kriechen(std::FILE* file, const Nchw* check, const Extr* rule,
                                     int flags);
// The partial tables of the check's options 1 (winst), 2 (wfin) and 3 (wnet,fin).
int Write_Extr_Durchbiegung_EC5(std::FILE* file, const Nchw* check, const Extr* rule, int flags);
int Write_Extr_Brand_EC5(std::FILE* file, const Nchw* check, const Extr* rule, int flags);
