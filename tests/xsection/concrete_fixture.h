// The reinforced-concrete sections of the ultimate-load, design and command tests, made by the
// section builder: 0.3 × 0.5 of B25 (b along y, h along z) centred on the origin, bars of
// BSt 500 S. With the parabola-rectangle block (ε_c2 −2 ‰, ε_cu −3.5 ‰, n = 2) at B25's
// β_R = 17.5 N/mm² of DIN 1045 (1988) and the bilinear steel (E = 500/2.381 kN/mm², yield at 2.381 ‰, limit 5 ‰).
#pragma once

#include <vector>

#include "xsection/concrete_section.h"
#include "xsection/materials.h"
#include "xsection/section_model.h"

inline constexpr double kEs = 500000 / 2.381;  // kN/m² per ‰

// Bars at z (area in m² each); with marked, the bars' groups carry the steel factor.
inline Querschnitt* Concrete_Beam(const std::vector<double>& bar_z,
                                  const std::vector<double>& bar_area, bool marked = false) {
  const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
  const std::vector<double> bar_y(bar_z.size(), 0.0);
  Querschnitt* q = Create_Stahlbetonquerschnitt(
      1, 4, y, z, int(bar_z.size()), bar_y.data(), bar_z.data(), bar_area.data(),
      Lookup_Material("B25"), Lookup_Material("BSt 500 S"));
  if (marked && q != nullptr)
    for (int i = 1; i < Get_Querschnittsgruppe_Anzahl(q); ++i) {
      const Materialoptionen options{1, 1.0};
      Swap_Gruppe_Optionen(Get_Querschnittsgruppe(q, i), &options);
    }
  return q;
}
