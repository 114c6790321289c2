// The panels of a freely defined material curve: the stress-strain values of a "frei"
// concrete or reinforcing steel, edited on a panel that the free-curve sheet
// (curve_sheet.h) or an option page places into a scrollable view area, and the small
// arrow button with which the option pages take a value over.
//
// Module state (curve_panels.cpp): the one FreeCurveValues of the run, which the panels'
// fields bind to by address (it never moves), and the word of the calculator button
// clicked last. Reset_Curve_Panels (tests).
#pragma once

struct FreeCurveValues {
  double fck;       // MN/m²
  double eps_c2;    // per mille, held positive
  double eps_c2u;   // per mille, held positive
  double n_c;       // exponent of the parabola
  double ecm;       // MN/m²
  double fctm;      // MN/m²
  double density;   // kg/m³, shown only
  int material_code;  // the code the panel hands to Calc_Ecm and Calc_fctm (class 30, free)
  double fyk, ftk;  // MN/m²
  double eps_su;    // per mille
  double es;        // MN/m²
};

// The values of the run (never null, never moves).
FreeCurveValues* Free_Curve_Values();

// The panels: `width` the panel's width, `left` its left edge, `*y` the running row; the
// fields are editable only when `editable` is set. Both answer 1. The steel panel advances
// *y by 105, the concrete panel to 21 below its last row.
int Draw_Steel_Curve_Panel(int slot, int width, int left, int* y, int editable);
int Draw_Concrete_Curve_Panel(int slot, int width, int left, int* y, int editable);

// The page colours and fonts, then the concrete panel (concrete != 0) or the steel panel,
// editable (Draw_) or shown only (Show_); both answer *y after the panel.
int Draw_Material_Curve_Panel(int concrete, int slot, int width, int left, int* y);
int Show_Material_Curve_Panel(int concrete, int slot, int width, int left, int* y);

// A white 18 x 18 box from (x, y - 18) to (x + 18, y) with an arrow pointing left over it;
// a click stores `value` into `*target`.
void Add_Arrow_Button(int slot, int x, int y, int* target, int value);
// The arrow picture: 19 x 19 pixels, 3 bytes a row, the first pixel in the top bit.
const unsigned char* Arrow_Mask_Bits();

void Reset_Curve_Panels();
