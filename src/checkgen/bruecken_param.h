// The built-in bridge parameters: partial factors and combination coefficients of road,
// pedestrian and railway bridges, the railway track factors, the scatter factors of the
// prestressing force and the reduction factors of settlement and temperature actions, from
// which the built-in bridge families of the factors by folder type take their values.
//
// Module state (Checkgen_State.bruecken_param, checkgen_state.h): Bruecken_Param, holding the
// built-in values from the start until Set_Bruecken_Param replaces the whole record. The factor
// lookup (einw_factors.h) stores the railway track factor into psi1[0] and psi1[6] of the railway
// kind; nothing else writes it. The wall never replaces it: there the kind stays road (0).
#pragma once

inline constexpr int kBrueckenKinds = 3;       // 0 road, 1 pedestrian, 2 railway
inline constexpr int kBrueckenGammas = 24;
inline constexpr int kBrueckenLoadGroups = 13;

// Combination coefficients of one bridge kind by load group: for a road bridge 0 tandem
// positions, 1 lane area loads, 11 wind, 12 temperature; for a pedestrian bridge 0 the
// footway load; for a railway bridge 0, 1, 2 the UIC71, SW/0 and SW/2 positions, 5 the
// footway load, 6 the entry that takes the track factor with 0, 11 wind, 12 temperature.
struct BrueckenPsi {
  double psi0[kBrueckenLoadGroups];
  double psi1[kBrueckenLoadGroups];
  double psi2[kBrueckenLoadGroups];
  double psi1_nh[kBrueckenLoadGroups];  // non-frequent ψ1: ψdom where psi1 is ψsub
};

struct BrueckenParam {
  int kind;  // 0 road bridge, 1 pedestrian bridge, 2 railway bridge
  // Partial factors by kind: 0 to 11 the persistent and transient situation, 12 to 23 the
  // accidental and earthquake situations (permanent sup/inf, earth pressure sup/inf,
  // prestress, settlement, traffic sup/inf, temperature sup/inf, wind or accidental sup/inf).
  double gamma[kBrueckenKinds][kBrueckenGammas];
  BrueckenPsi psi[kBrueckenKinds];
  double psi0_temp[kBrueckenKinds];     // ψ of accompanying temperature, persistent
  double psi_temp_gzg[kBrueckenKinds];  // ψ of accompanying temperature, serviceability
  double rail_a[3];  // track factor for one, two, three and more alternative load types
  double r_sup_sofort;  // upper scatter factor, immediate bond or unbonded
  double r_sup_nachtr;  // upper, subsequent bond
  double r_inf_sofort;  // lower, immediate bond or unbonded
  double r_inf_nachtr;  // lower, subsequent bond
  double f_setzung;     // reduction of settlement actions
  double f_temperatur;  // reduction of temperature actions
};

extern BrueckenParam& Bruecken_Param;

// The built-in record (data/README names the sources of its series).
const BrueckenParam& Default_Bruecken_Param();
// Replaces the whole record.
void Set_Bruecken_Param(BrueckenParam record);
