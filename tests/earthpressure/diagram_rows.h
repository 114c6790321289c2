// Layer results for the diagram tests: one row of given depths and horizontal ordinates.
#pragma once

#include "earthpressure/earth_side.h"

inline ErddruckSchichtErgebnis Diagramm_Zeile(double oben, double unten, double e1, double e2) {
  ErddruckSchichtErgebnis r;
  Init_Erddruck_Schichtergebnisse(1, &r);
  r.tiefe_oben = oben;
  r.tiefe_unten = unten;
  r.e_h_oben = e1;
  r.e_h_unten = e2;
  return r;
}
