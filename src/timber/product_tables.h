// Product tables of two families of composite I-section members with veneer-lumber flanges
// and a hardboard web: the wall studs (material category -12) and the joists (-13). Built
// at run time from constants with a scale factor f on the stiffness values.
//
// Only the rows entered so far are built (the first two wall studs, the first and the last
// joist); Find_Steico_Produkt and the lists work on whatever rows are present.
//
// Module state (product_tables.cpp): the two families and their designation lists.
// Reset_Steico_Tables frees them (tests).
#pragma once

#include "timber/timber_lists.h"

inline constexpr int kSteicoFamilyValues = 15;
inline constexpr int kSteicoRowValues = 13;

struct SteicoProdukt {
  char designation[257];
  int index;
  // 1 flange width b, 2 height h, 3-6 section values, 7 flange depth t_f, 8 web height
  // h_w = h - 78, 9-10 section values, 11 a stiffness value times f, 12-13 further values;
  // stored at [0] .. [12].
  double v[kSteicoRowValues];
};

struct SteicoFamilie {
  char name[257];
  int count;
  int factor;
  double v[kSteicoFamilyValues];  // family values 1-15 at [0] .. [14]; [6] is the web t_w
  SteicoProdukt* rows;
};

// Build (again) with the scale factor; a failed allocation leaves an empty family.
SteicoFamilie* Init_Steico_Wall(int f);
SteicoFamilie* Init_Steico_Joist(int f);
// Build only when not yet built.
SteicoFamilie* Ensure_Steico_Wall(int f);
SteicoFamilie* Ensure_Steico_Joist(int f);

// The designations as a choice list (width 13), built with the family on first use.
HolzListenEintrag* Get_Steico_Wall_Liste(int* width, int* count, int colour);
HolzListenEintrag* Get_Steico_Joist_Liste(int* width, int* count, int colour);

// Modification factors of flange and web by service class (1, 2) and index 0-7; 0 otherwise.
double Get_Steico_Faktor_Flansch(int service_class, int index);
double Get_Steico_Faktor_Steg(int service_class, int index);

// Areas of a row: out1 with a, out2 with c in place of a, out3 without; each when given.
void Calc_Steico_Flaechen(const SteicoFamilie* family, int row, double a, double c,
                          double* out1, double* out2, double* out3);
double Calc_Steico_Flanschflaeche(const SteicoFamilie* family, int row);
double Calc_Steico_Gewichtung(const SteicoFamilie* family, int row);
// The first row whose b and h lie within 1 of the given values, else the first whose b
// does; -1 when none.
int Find_Steico_Produkt(const SteicoFamilie* family, double b, double h);

void Reset_Steico_Tables();
