// The sheet in which the user computes the final creep coefficient and the final shrinkage
// strain of a member from cement class, relative humidity and cross-section (creep.h,
// t = 25550 days, drying from day 0). The formulas are those of the creep module for the
// code it is set to (Set_Kriech_Norm).
//
// Units: u and h0 in cm, A in cm², t0 in days, strengths in MN/m², the shrinkage strain in
// per mille as the magnitude the sheet shows behind "= -".
//
// Module state (creep_sheet.cpp): the sheet's centre on screen (the middle of the screen
// at first, then where the user left it). Reset_Creep_Sheet (tests).
#pragma once

// The values the sheet takes and gives back; a perimeter, area or notional size below -0.1
// counts as not entered, h0 = -1 as derived from u and A.
struct KriechSchwindBlatt {
  double phi_eff;  // result: phi(inf, t0) · ratio
  double eps_cs;   // result
  int creep_on;
  int shrink_on;
  int cement;      // 0-5: "32.5 N" … "52.5 R"
  double rh;       // %
  double u;        // cm
  double area;     // cm²
  double h0;       // cm
  double t0;       // d
  double ratio;    // applied to phi(inf, t0)
};

// mode 1: "Endkriechzahl", the creep part only; 2: "Endschwindmaß", the shrinkage part only;
// other: both. 1 after OK (the values written back), 0 after cancel (nothing changed).
int Edit_Kriechzahl_Schwindmass(int mode, KriechSchwindBlatt* values, double fcm, double fck);

void Reset_Creep_Sheet();
