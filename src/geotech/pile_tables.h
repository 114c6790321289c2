// Empirical axial pile resistances: base resistance q_b over the settlement ratio s/D and
// skin friction q_s, by soil kind and cone resistance q_c, undrained shear strength c_u or
// unconfined compressive strength q_u,k of a layer.
//
// Sources: DIN 1054:2005-01 annexes B (bored piles) and C (driven piles, tables C.1, C.2,
// C.4), and EA-Pfähle (2007 and 2012 editions, section 5.4; rock only in 2012). All values
// in kN/m² (loads of table C.4 in kN); the layer holds q_c and q_u,k in kN/m² as well.
// Look-ups clamp at the table ends and never extrapolate. A negative skin value (-η_s or
// -1) means that no empirical value is available, not a negative friction.
// No module state.
#pragma once

#include "earthpressure/soil_profile.h"
#include "geotech/pile_records.h"

// 0 "DIN 1054:2005-01", 1 "EA-Pfähle 2007", 2 "EA-Pfähle 2012"; null for any other index.
const char* Get_Pfahl_Tabellenquelle(int index);
// Least q_c and c_u (kN/m²) below the pile foot that the EA-Pfähle tables require.
double Get_Min_qc_Pfahlfuss();
double Get_Min_cu_Pfahlfuss();

// Base resistance of a bored pile after DIN 1054:2005-01 annex B; 0 for an unknown soil kind.
double Get_Spitzenwiderstand_DIN1054(const Profilschicht* layer, double s_over_d);
// EA-Pfähle base resistances (edition 1: 2007, 2: 2012), f the interpolation factor between
// the lower and the upper table (clamped to 0..1). -1 for an unknown edition.
double Get_Spitzenwiderstand_EA_Bohrpfahl(int edition, const Profilschicht* layer,
                                          double s_over_d, double f);
double Get_Spitzenwiderstand_EA_Rammpfahl23(int edition, const Profilschicht* layer,
                                            double s_over_d, double f);
double Get_Spitzenwiderstand_EA_Rammpfahl1(int edition, const Profilschicht* layer,
                                           double s_over_d, double f);

// Points (settlement s in m, q_b in kN/m²) of the base-resistance line of the pile foot in
// the layer; d the diameter for the settlement levels. The arrays are resized to five
// entries (model_factors may be null). Returns the number of points (0: none).
int Calc_Spitzenwiderstand_Punkte(const Pfahl* pile, const Bodenprofil* profile, double d,
                                  int layer_index, double** settlements, double** values,
                                  double** model_factors);
// Skin friction at the limit settlement (value 2) of the layer; value 1 (first point of the
// skin line) and the model factor η_s applied go to the optional outputs.
double Get_Mantelreibung_Schicht(const Pfahl* pile, const Bodenprofil* profile,
                                 int layer_index, double* value1, double* model_factor);
// Load (kN) of DIN 1054:2005-01 table C.4 (driven piles in cohesive soil) by embedment t (m)
// and pile size (m); -1 where the table has no value, also for soil kinds 0 and 2.
double Get_Pfahlwiderstand_Tabelle_C4(int soil_kind, double t, double size);
