// Settlement of the soil around a pile under a surcharge on the ground and a lowering of
// the groundwater: the limiting depth of the settlement, the settlement at a depth, its
// print table, and the neutral point where the soil settles as much as the pile.
//
// Limiting depth: the depth at which the added stress (surcharge σ_a plus the stress of
// the lowering) has fallen to 20 % of the soil's own weight stress (the usual criterion for
// the depth of influence of a settlement, DIN 4019). Settlement: each layer part between
// the depth asked for and the limiting depth is compressed by its added stress over its
// mean compression modulus E_m (linear between the layer's E_m at top and bottom).
//
// Units: depths in m (downward), stresses and moduli in kN/m², settlements in m. The unit
// weight of water is 10 kN/m³. A search that finds no solution returns kNichtErmittelt; the
// callers print it as "nicht ermittelbar" and derive nothing from it.
//
// No module state.
#pragma once

#include <cstdio>

#include "earthpressure/soil_profile.h"
#include "geotech/pile_records.h"

inline constexpr double kNichtErmittelt = -1e100;
// The settlement a layer without stiffness (E_m of 2 MN/m² or less) adds, m: a settlement of
// this size or more is no settlement but the mark that none could be computed.
inline constexpr double kSetzungOhneModul = 9999.99;

// The profile's surcharge σ_a: its load times its factor when switched on, else 0.
double Get_Auflast(const Bodenprofil* profile);

// Limiting depth for the profile's groundwater state (the deeper of the states before and
// after a lowering that loads the soil); 0 without surcharge and lowering.
double Calc_Grenztiefe(const Bodenprofil* profile, double sigma_a);
// The search for one water level and lowering Δh (both in m).
double Calc_Grenztiefe_Absenkung(const Bodenprofil* profile, double sigma_a, double water,
                                 double dh);
// Settlement of the soil at depth z: the compression between z and z_grenz.
double Calc_Setzung_Boden(const Bodenprofil* profile, double sigma_a, double z_grenz, double z);
// The same; with a file it prints one row per layer and the symbols.
double Print_Setzung_Boden(std::FILE* file, const Bodenprofil* profile, double sigma_a,
                           double z_grenz, double z);
// The pile's limiting depth: computed, or the pile's given value.
double Get_Pfahl_Grenztiefe(const Pfahl* pile, const Bodenprofil* profile, double sigma_a);
// Depth at which the soil settles s_pfahl (m); with a file it prints the result line.
double Calc_Neutraler_Punkt(std::FILE* file, const Pfahl* pile, const Bodenprofil* profile,
                            double s_pfahl);
// A value a search could not find, said in the list and in message block 1.
void Print_Nicht_Ermittelbar(std::FILE* file, const char* prefix, const char* what);
