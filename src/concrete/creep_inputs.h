// The creep and shrinkage inputs of the option pages: framed boxes with the cement class,
// relative humidity, notional member size h0 = 2 A_c / u and age at loading, which compute
// the creep coefficient phi(inf, t0) and the final shrinkage strain eps_cs,inf (creep.h) for
// the pages' "berechnen" boxes, and a page section that combines both with their fields.
//
// The routines add items to a view area the calling page defined, at positions relative to
// a left edge x and a running y, which they advance. Units: h0 in cm on the page (the
// formulas take mm), t0 in days, strengths in N/mm², shrinkage in per mille.
//
// Module state (creep_inputs.cpp): the inputs, shared by every page for the whole run
// (cement class 2 = "42.5 N", RH 50 %, h0 15 cm, t0 28 d), and the section's own values.
// Reset_Creep_Inputs (tests).
#pragma once

struct KriechSchwindEingaben {
  int cement_class;  // 0-5: "32.5 N" … "52.5 R"
  double rh;         // relative humidity in %, held between 40 and 100
  double h0;         // notional size in cm
  double t0;         // age at loading in days
};

KriechSchwindEingaben* Kriech_Schwind_Eingaben();

// The creep box; *y advances by 92. phi(25550 d, t0) of the standard (1 DIN 1045-1, 4 EC 2).
double Add_Kriechzahl_Inputs(int area, int width, int x, int* y, double fcm, int standard);
// The shrinkage box (nothing drawn and y kept when inputs_shown: the creep box above holds
// the same inputs); *y advances by 71. eps_cs(25550 d) in per mille.
double Add_Schwindmass_Inputs(int area, int width, int x, int* y, double fcm, double fck,
                              int standard, int inputs_shown);
// The section of both values with their "berechnen" boxes; advances *y and returns it.
int Add_Kriech_Schwind_Section(int area, int width, int x, int* y);
// The concrete the section computes with: standard, f_ck and density.
void Set_Kriech_Schwind_Concrete(int standard, double fck, double density);

void Reset_Creep_Inputs();
