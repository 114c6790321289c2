// Pile diameters, base area, shaft circumference and small pile routines.
//
// A non-round driven pile is treated with the equivalent diameter D_eq = 1.13·a of its
// side a (the diameter of the circle of equal area, 2/√π ≈ 1.128). With a print file the
// routines write their values as lines and add the symbols to the notation list.
//
// State: the two symbol texts (shaft diameter and base diameter) that the print texts of
// the pile check use; set by the diameter routines, Reset_Pfahl_Geometrie restores them.
#pragma once

#include <cstdio>

#include "earthpressure/soil_profile.h"
#include "geotech/pile_records.h"

// Shaft diameter (m) of the pile for the check edition (0: DIN 1054:1976).
double Calc_Pfahldurchmesser(std::FILE* file, int edition, const Pfahl* pile);
// Base diameter (m): D_F of a bored pile with enlarged base, else the shaft diameter.
double Get_Pfahlfussdurchmesser(std::FILE* file, int edition, const Pfahl* pile);
// Base area A_b = π/4·d² (m²) of the base diameter.
double Calc_Pfahlfussflaeche(std::FILE* file, int edition, const Pfahl* pile);
// Shaft circumference U_s (m): π·D, or 4·a of a driven pile's non-round section; 0 for a
// pile with equivalent diameter (no skin area) unless it is of kind 2, which keeps π·D.
double Calc_Schaftumfang(std::FILE* file, const Pfahl* pile);
// Index of the layer holding the pile foot (a foot on a boundary lies in the lower layer);
// the last layer when the foot is below all, -1 without layers.
int Get_Fussschicht(const Bodenprofil* profile, const Pfahl* pile);
// Non-zero when the settings' note switch or the pile's negative skin friction is on.
int Pfahl_Hinweise_Aktiv(const PfahlEinstellungen* settings, const Pfahl* pile);

const char* Get_Pfahldurchmesser_Symbol();
const char* Get_Pfahlfussdurchmesser_Symbol();
// Keeps the two symbols while it lives, for a caller that only wants a diameter's value.
class PfahlSymboleSichern {
 public:
  PfahlSymboleSichern();
  ~PfahlSymboleSichern();
  PfahlSymboleSichern(const PfahlSymboleSichern&) = delete;
  PfahlSymboleSichern& operator=(const PfahlSymboleSichern&) = delete;

 private:
  const char* diameter_;
  const char* base_;
};
void Reset_Pfahl_Geometrie();

namespace pfahl {
// Utilisation shown as 1/ratio, capped at 99.9 (also for a ratio that rounds to 0 or less).
double Calc_Ausnutzung(double ratio);
}  // namespace pfahl
