// The reinforced rectangle the cross-section tests share: B25 over 0 ≤ y ≤ h,
// 0 ≤ z ≤ 0.3 (counterclockwise), with 5 cm² of BSt 500 S at y = 0.9·h, z = 0.15.
#pragma once

#include "xsection/materials.h"
#include "xsection/section_model.h"

inline Querschnitt* Reinforced_Rectangle(double h, bool bar = true) {
  Querschnitt* q = Create_Querschnitt(7, 0);
  Spannungsdehnungslinie* concrete = Create_Spannungsdehnungslinie(Lookup_Material("B25"));
  Add_Spannungsdehnungslinie(q, concrete);
  Querschnittsknoten* n[4] = {Create_Querschnittsknoten(1, 0, 0), Create_Querschnittsknoten(2, h, 0),
                              Create_Querschnittsknoten(3, h, 0.3),
                              Create_Querschnittsknoten(4, 0, 0.3)};
  for (Querschnittsknoten* k : n) Add_Querschnittsknoten(q, k);
  Querschnittsgruppe* area = Create_Querschnittsflaeche(1, concrete);
  for (int k = 0; k < 4; ++k) {
    Querschnittskante* e = Create_Querschnittskante(k + 1, n[k], n[(k + 1) % 4], 0);
    Add_Querschnittskante(q, e);
    Add_Querschnittsflaeche_Kante(area, e);
  }
  Add_Querschnittsgruppe(q, area);
  if (!bar) return q;
  Spannungsdehnungslinie* steel = Create_Spannungsdehnungslinie(Lookup_Material("BSt 500 S"));
  Add_Spannungsdehnungslinie(q, steel);
  Querschnittsknoten* s = Create_Querschnittsknoten(5, 0.9 * h, 0.15);
  Add_Querschnittsknoten(q, s);
  Querschnittsgruppe* points = Create_Querschnittspunktgruppe(2, steel);
  Add_Querschnittspunkt(points, s, 0.0005);
  Add_Querschnittsgruppe(q, points);
  return q;
}
