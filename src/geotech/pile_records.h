// Records of the single-pile axial check: the pile, the settings of the pile code with one
// partial-safety-factor set per DIN 1054 edition, and the load collectives.
//
// Units: lengths and depths in m (depths downward), forces in kN, stresses in kN/m², unit
// weights in kN/m³, settlements in m. The records are those of a complete single-pile
// analysis; fields the axial check does not read are kept as opaque defaults in their
// place (reserved_*), so that layout, defaults and copies stay complete.
//
// Ownership: the creator owns each record; the arrays inside are tracked blocks
// (base/memory.h) released by the free routines. No module state.
#pragma once

#include <cstdint>

#include "geotech/safety_factors.h"

struct Pfahl {
  int number;
  char name[100];
  int reserved_a[2];  // -1, 0
  double head[3];     // x, y, z (z: depth of the head)
  double foot[3];     // x, y, z (z: depth of the foot)
  double unit_weight;
  double reserved_unit_weight2;  // 78.5
  int reserved_b[5];
  double reserved_c[4];
  int reserved_d[2];
  double reserved_e;  // 21.0
  int kind;           // 0 bored, 1 driven, 2 micropile
  int equivalent_diameter;
  int driven_type;  // 1..4 (1: Simplex piles)
  int reserved_f;
  int horizontal_analysis;
  int torsion_resistance;
  int reserved_g;
  double reserved_h;
  int bedding_from_Es;
  int reserved_i;
  double reserved_j[2];  // 2.0, 25000.0
  int point_count;
  double* points[2];
  int reserved_k[2];
  double reserved_l[2];
  int driven_section;  // 0 round, 1 square, other: non-round
  double shaft_diameter;
  int reserved_m;
  int enlarged_base;
  double enlargement_height;
  double foot_diameter;
  int sleeve;
  double sleeve_from;
  double sleeve_to;
  double reserved_n[2];  // 1.0, 1.0
  double sleeve_reduction;
  int reserved_o;  // 1
  double reserved_p;  // 0.5
  int reserved_q;  // 1
  double reserved_r;  // 2.0
  double reserved_s;  // 0
  int reserved_t;  // 1
  int negative_skin_friction;
  int pile_group;
  double group_spacing[2];
  int negative_skin_limit;
  double tau_n_max;
  int compute_limiting_depth;
  double limiting_depth;
  int resistance_input;  // 0 tables, 1 given values, 2 neither
  int load_tests;
  int table_source;  // 0 DIN 1054:2005-01, 1 EA-Pfähle 2007, 2 EA-Pfähle 2012
  int weak_layers;
  double interpolation_factor;
  double tension_factor;
  int model_factors;
  double eta_b;
  double eta_s;
  int settlement_levels_mode;
  double reserved_u;
  double settlement_levels[3];
  double reserved_v;
  int point_count2;
  double* points2[2];
  int reserved_w;  // 1
  double reserved_x[2];  // 3.0, 3.9
  double s_zul;
  double s_zul_tension;
  double u2_zul;
  double reserved_y;  // 1.0
};

inline constexpr int kPfahlFarben = 5;

struct PfahlEinstellungen {
  int reserved_a;  // 1
  int note_switch;
  int reserved_b[2];  // 0, 0
  int edition;  // 0 DIN 1054:1976, 1 DIN 1054:2005, other DIN 1054:2010
  int reserved_c[2];  // 1, 8
  double reserved_d;  // 26662600.0
  int reserved_e[3];
  double reserved_f[2];  // 30.0, 2/3
  int reserved_g;
  double reserved_h;  // 0.5
  int reserved_i[4];  // 1, 1, 0, 10
  double reserved_j[2];  // 0.0003, 0.001
  Sicherheitsbeiwerte2010 factors2010;
  Sicherheitsbeiwerte2005 factors2005;
  Sicherheitsbeiwerte1976 factors1976;
  int plot_a;  // 3
  double plot_b;
  int plot_c;
  double plot_ranges[3][2];  // (-99, 99)
  int plot_d;  // 1
  int colour_count;
  int* colours;  // palette indices
  int* colour_numbers;  // 1..5
  double print_width;  // cm
  int reserved_k;
  char* text;
  int reserved_l[5];  // 1, 1, 1, 1, -1
  double reserved_m[2];  // 12.0, 7.0
  int reserved_n;  // 1
  double reserved_o;
  int reserved_p;  // 1
  int diagram;
  double diagram_height;  // cm
  double diagram_width;   // cm
  int reserved_q[7];  // 1, 1, 0, 1, 1, 1, 1
  double reserved_r[2];  // 1.0, 5.0
  int reserved_s[8];  // 1, 1, 0, 0, 0, 0, 1, 1
};

struct PfahlLastkollektiv {
  char name[100];
  int reserved_a[3];
  double values[6];  // values[1]: vertical action E (compression positive)
  int situation;     // 0, 1, 2
};

struct PfahlLastkollektivListe {
  int count;
  PfahlLastkollektiv* items;
};

void Init_Pfahl(int number, Pfahl* pile);
void Copy_Pfahl(Pfahl* dst, const Pfahl* src);
void Free_Pfahl(Pfahl* pile);
void Init_Pfahl_Einstellungen(PfahlEinstellungen* settings);
void Copy_Pfahl_Einstellungen(PfahlEinstellungen* dst, const PfahlEinstellungen* src);
void Free_Pfahl_Einstellungen(PfahlEinstellungen* settings);
void Init_Pfahl_Lastkollektive(int n, PfahlLastkollektiv* items);
