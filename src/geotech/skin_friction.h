// Skin friction of a pile layer by layer, and the negative skin friction from soil that
// settles more than the pile.
//
// Above the neutral point the settling soil drags the pile down: the friction there is a
// load E_n = Σ U_s·f_red,i·τ_n,k,i·l_n,i with τ_n,k = c_u in cohesive layers and
// σ'_v·K_0·tan φ in non-cohesive ones (K_0 = 1 − sin φ, Jáky; EA-Pfähle 2012, 4.5),
// σ'_v at the middle of the layer part. Below it the friction resists: R = Σ q_s,i·A_s,i
// over the shaft area A_s,i = U_s·l_s,eff,i that the layer, the enlarged base and the
// protective sleeve leave effective.
//
// Module state: the compression resistance line that the axial resistance leaves for the
// serviceability variant of the negative skin friction (Set_Pfahl_Drucklinie; empty at
// start and after Reset_Skin_Friction).
#pragma once

#include <cstdio>

#include "earthpressure/soil_profile.h"
#include "geotech/pile_records.h"

// Flags of Calc_Mantelreibung (with a file only).
inline constexpr int kMantelTabelle = 2;  // the skin-friction table
inline constexpr int kMantelNegativ = 4;  // neutral point and negative-skin-friction table

// Skin friction of the pile for a head settlement s_pfahl and a ground settlement s_boden
// (m). Outputs may be null: R_1 and R_2 (kN) the sums of the first and the limit value of
// the layers' skin friction, E_n (kN) the negative-skin-friction load, z_nP the neutral
// point (the profile top without the pile's negative-skin-friction switch, when the pile
// settles at least as much as the soil, or when no neutral point can be found).
void Calc_Mantelreibung(std::FILE* file, int edition, const Pfahl* pile,
                        const Bodenprofil* profile, double s_pfahl, double s_boden, int flags,
                        double* r1, double* r2, double* e_n, double* z_np);

// Negative-skin-friction load E_n,k (kN) of limit state 1 (ultimate, pile settlement
// 0.1·D) or 2 (serviceability, the settlement of the stored compression line at load 0).
double Calc_Negative_Mantelreibung(std::FILE* file, int level,
                                   const PfahlEinstellungen* settings, const Pfahl* pile,
                                   const Bodenprofil* profile, int limit_state);

// The combined compression line (settlements in m, resistances in kN, ascending) that the
// serviceability variant reads; the values are copied.
void Set_Pfahl_Drucklinie(int count, const double* s, const double* r);

void Reset_Skin_Friction();
