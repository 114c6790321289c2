// The design options of a reinforced-concrete member (Bemessungsoptionen): whether and how
// it is designed, its reinforcement and axis distances, and for DIN 1045 (7.88), DIN 1045-1
// (prefix din_) and EC 2 (prefix ec_, the twins of din_) the material choices and the
// switches and parameters of every check. The wall keeps two such records for its bored
// piles; the first is edited by the check settings.
//
// Units: lengths cm (bar diameters mm, fire column length and spiral length m), stresses
// MN/m², strains per mille (compression negative), densities kg/m³, areas cm² (cm²/m).
//
// Every field is described once in Bemop_Fields (name, member, default, copy groups,
// whether the input-file block stores it): defaults, copies and the file block are driven
// by that table. The record's memory layout is free; the order of the table is the order
// of the record as specified.
//
// Module state (design_options.cpp): the default template, built at the first use with the
// host's application number of that moment; the five module settings; the wall's concrete
// class hook. Reset_Design_Options drops them (tests).
#pragma once

#include <cstdint>

struct Bemessungsoptionen {
  int32_t owner_index;
  int32_t design_member;
  int32_t arrangement;
  int32_t spiral_on;
  int32_t d88_concrete;
  int32_t d88_long_steel;
  int32_t d88_shear_steel;
  int32_t d88_shear_on;
  int32_t d88_staggered;
  int32_t d88_full_shear;
  int32_t d88_k_rule;
  int32_t d88_plate_strip;
  int32_t d88_precast;
  int32_t d88_min_reinf;
  int32_t d88_crack_on;
  int32_t d88_fatigue_on;
  int32_t d88_environment;
  int32_t d88_bond;
  int32_t d88_first_crack;
  int32_t d88_crack_method;
  int32_t d88_static_rules;
  int32_t din_concrete_class;
  int32_t din_long_steel;
  int32_t din_shear_steel;
  int32_t din_shear_on;
  int32_t din_min_reinf_rule;
  int32_t din_creep_on;
  int32_t din_shear_min_on;
  int32_t din_avoid_shear_reinf;
  int32_t din_concrete_from_material;
  int32_t din_joint_on;
  int32_t din_joint_surface;
  int32_t din_utilisation_on;
  int32_t din_min_reinf_off;
  int32_t din_buckling_on;
  int32_t din_fire_option;
  int32_t din_crack_on;
  int32_t din_fatigue_on;
  int32_t din_stress_on;
  int32_t din_deflection_on;
  int32_t din_fatigue_bar_dia;
  int32_t din_bond;
  int32_t din_k_induction;
  int32_t din_k_given;
  int32_t din_stress_as_factor;
  int32_t din_crack_load_on;
  int32_t din_crack_reserved;
  int32_t din_slow_concrete;
  int32_t ec_concrete_class;
  int32_t ec_long_steel;
  int32_t ec_shear_steel;
  int32_t ec_shear_on;
  int32_t ec_min_reinf_rule;
  int32_t ec_creep_on;
  int32_t ec_shear_min_on;
  int32_t ec_avoid_shear_reinf;
  int32_t ec_concrete_from_material;
  int32_t ec_joint_on;
  int32_t ec_joint_surface;
  int32_t ec_utilisation_on;
  int32_t ec_crack_on;
  int32_t ec_fatigue_on;
  int32_t ec_stress_on;
  int32_t ec_deflection_on;
  int32_t ec_bond;
  int32_t ec_fatigue_bar_dia;
  int32_t ec_k_induction;
  int32_t ec_k_given;
  int32_t ec_stress_as_factor;
  int32_t ec_crack_load_on;
  int32_t ec_min_reinf_off;
  int32_t ec_slow_concrete;
  int32_t ec_buckling_on;
  int32_t ec_fire_option;
  int32_t din_strut_angle;
  int32_t ec_strut_angle;
  int32_t din_joint_tension;
  int32_t ec_joint_tension;
  int32_t din_short_term;
  int32_t ec_short_term;
  int32_t reserved_int_1;
  int32_t reserved_int_2;
  int32_t reserved_int_3;
  int32_t reserved_int_4;
  int32_t reserved_int_5;
  int32_t reserved_int_6;
  int32_t reserved_int_7;
  int32_t reserved_int_8;
  int32_t reserved_int_9;
  int32_t reserved_int_10;
  int32_t copy_mask;
  double axis_1;
  double axis_2;
  double axis_3;
  double axis_4;
  double transverse_ratio;
  double beff_start;
  double beff_increase;
  double basic_reinf_1;
  double basic_reinf_2;
  double basic_reinf_3;
  double basic_reinf_4;
  double max_reinf_ratio;
  double stirrup_basic;
  double spiral_dw;
  double spiral_bar;
  double spiral_pitch;
  double spiral_length;
  double d88_crack_dia_1;
  double d88_crack_dia_2;
  double d88_crack_dia_3;
  double d88_crack_dia_4;
  double d88_crack_width;
  double d88_stress_range;
  double d88_k_zt;
  double din_density;
  double din_fck;
  double din_alpha;
  double din_eps_c2;
  double din_eps_c2u;
  double din_n;
  double din_ecm;
  double din_concrete_value;
  double din_strut_degrees;
  double din_fyk;
  double din_ftk;
  double din_eps_su;
  double din_es;
  double din_fyk_2;
  double din_ftk_2;
  double din_eps_su_2;
  double din_es_2;
  double din_joint_angle;
  double din_joint_width;
  double din_torsion_wall;
  double din_efficiency;
  double din_z_limit;
  double din_creep_coeff;
  double din_m_ratio;
  double din_shrinkage;
  double din_d_sigma_rsk;
  double din_d_sigma_rskv;
  double din_conc_stress_limit;
  double din_steel_stress_limit;
  double din_crack_width;
  double din_k_zt;
  double din_crack_dia_1;
  double din_crack_dia_2;
  double din_crack_dia_3;
  double din_crack_dia_4;
  double ec_density;
  double ec_fck;
  double ec_alpha;
  double ec_eps_c2;
  double ec_eps_c2u;
  double ec_n;
  double ec_ecm;
  double ec_concrete_value;
  double ec_strut_degrees;
  double ec_fyk;
  double ec_ftk;
  double ec_eps_su;
  double ec_es;
  double ec_fyk_2;
  double ec_ftk_2;
  double ec_eps_su_2;
  double ec_es_2;
  double ec_joint_angle;
  double ec_joint_width;
  double ec_d_sigma_rsk;
  double ec_d_sigma_rskv;
  double ec_conc_stress_limit;
  double ec_steel_stress_limit;
  double ec_crack_width;
  double ec_k_zt;
  double ec_creep_coeff;
  double ec_m_ratio;
  double ec_shrinkage;
  double ec_crack_dia_1;
  double ec_crack_dia_2;
  double ec_crack_dia_3;
  double ec_crack_dia_4;
  double ec_torsion_wall;
  double ec_efficiency;
  double ec_col_length_fire;
  double ec_z_limit;
  double din_k_zt0;
  double ec_k_zt0;
  double reserved_real_1;
  double reserved_real_2;
  double reserved_real_3;
  double reserved_real_4;
  double reserved_real_5;
  double reserved_real_6;
  double reserved_real_7;
  double reserved_real_8;
  double reserved_real_9;
  double reserved_real_10;
  double reserved_real_11;
  double reserved_real_12;
  double reserved_real_13;
  double reserved_real_14;
  double reserved_real_15;
  double reserved_real_16;
  double reserved_real_17;
  double reserved_real_18;
  double reserved_real_19;
  double reserved_real_20;
  double reserved_real_21;
  double reserved_real_22;
  double reserved_real_23;
  int32_t din_lever_arm;
  int32_t din_min_vrdct_on;
  int32_t ec_lever_arm;
  int32_t ec_min_vrdct_on;
  int32_t din_crack_method;
  int32_t ec_crack_method;
  int32_t din_min_tensile;
  double din_crack_width_2;
  double ec_crack_width_2;
  double din_alpha_star;
  double din_reduction_ed;
  double din_utilisation;
  double din_col_length_fire;
  int32_t din_fire_on;
  int32_t din_fire_minutes;
  int32_t din_aggregate;
  int32_t din_fire_zones;
  int32_t din_steel_make;
  int32_t din_fire_sides;
  int32_t din_fire_resistance;
  int32_t din_conductivity;
  int32_t din_fire_accuracy;
  int32_t din_fire_mean_temps;
  int32_t din_strength_reduction;
  int32_t din_exposure_1;
  int32_t din_exposure_2;
  int32_t din_exposure_3;
  int32_t ec_fire_on;
  int32_t ec_fire_minutes;
  int32_t ec_aggregate;
  int32_t ec_fire_zones;
  int32_t ec_steel_make;
  int32_t ec_fire_sides;
  int32_t ec_min_tensile;
  int32_t ec_conductivity;
  int32_t ec_fire_accuracy;
  int32_t ec_fire_mean_temps;
  int32_t ec_strength_reduction;
  int32_t ec_exposure_1;
  int32_t ec_exposure_2;
  int32_t ec_exposure_3;
  int32_t ec_fire_resistance;
  int32_t din_fire_switch;
  int32_t ec_fire_switch;
  int32_t din_basic_bar;
  int32_t ec_basic_bar;
  double din_moisture;
  double din_edge_zone_u;
  double din_concrete_temp;
  double din_steel_temp;
  double din_edge_zone_2;
  double din_crit_temp;
  double din_basic_area;
  double din_basic_spacing;
  double din_density_rc;
  double ec_moisture;
  double ec_edge_zone_u;
  double ec_concrete_temp;
  double ec_steel_temp;
  double ec_edge_zone_2;
  double ec_crit_temp;
  double ec_basic_area;
  double ec_basic_spacing;
  double ec_density_rc;
  int32_t din_min_moment_face;
  int32_t din_min_moment_end;
  int32_t din_max_x_ratio;
  int32_t ec_min_moment_face;
  int32_t ec_min_moment_end;
  int32_t ec_max_x_ratio;
  int32_t din_staggered_stirrups;
  int32_t din_near_support_loads;
  int32_t din_cut_envelope;
  int32_t ec_staggered_stirrups;
  int32_t ec_near_support_loads;
  int32_t ec_cut_envelope;
  int32_t din_slenderness_i;
  int32_t ec_slenderness_i;
  double din_flange_share;
  double din_joint_position;
  double ec_flange_share;
  double ec_joint_position;
  double din_alpha_l;
  double din_slenderness_limit;
  double ec_alpha_l;
  double ec_slenderness_limit;
  double din_live_low;
  double din_live_high;
  double din_creep_load;
  double ec_live_low;
  double ec_live_high;
  double ec_creep_load;
  double din_edge_zone_o;
  double din_steel_temp_o;
  double ec_edge_zone_o;
  double ec_steel_temp_o;
  double din_conc_stress_factor;
  double din_steel_stress_factor;
  double ec_conc_stress_factor;
  double ec_steel_stress_factor;
};

struct BemopField {
  const char* name;
  int32_t Bemessungsoptionen::*i;  // exactly one of the two members is set
  double Bemessungsoptionen::*d;
  double default_value;
  double app_value;  // the default in the applications app_a and app_b (0: none)
  int app_a, app_b;
  uint32_t groups;   // copy groups: bit n = group n; 0 for fields never copied
  bool stored;       // the input-file block holds the field
};

extern const BemopField Bemop_Fields[];
extern const int Bemop_Field_Count;

// The row of the field of that name; null when there is none.
const BemopField* Find_Bemop_Field(const char* name);

// A new record equal to the template (built at the first call); null when no memory.
Bemessungsoptionen* Create_Bemessungsoptionen();
// Copies by the source's copy_mask (0: every group). keep 0: the source's mask is cleared
// first and the target is defaulted, then everything but the reserved values and the mask
// is copied; keep != 0 with a non-zero mask copies only the selected groups into the
// target as it is. The target's mask becomes 0 and its owner_index the source's.
void Copy_Bemessungsoptionen(Bemessungsoptionen* source, Bemessungsoptionen* target, int keep);
// Every copied field back to the template's value; nothing for null.
void Reset_Bemessungsoptionen(Bemessungsoptionen* target);
// Frees the record (null does nothing); returns null.
Bemessungsoptionen* Free_Bemessungsoptionen(Bemessungsoptionen* record);
// The template (built when needed).
const Bemessungsoptionen* Bemop_Template();

// Module settings: level 0, a creep hook (present at start), a second hook (absent), the
// flag word 23 and a stirrup hook (absent). Each setter stores and returns the value.
int Set_Bemop_Level(int level);
const void* Set_Bemop_Creep_Hook(const void* hook);
const void* Set_Bemop_Hook2(const void* hook);
unsigned Set_Bemop_Flags(unsigned flags);
const void* Set_Bemop_Stirrup_Hook(const void* hook);
int Get_Bemop_Level();
const void* Get_Bemop_Creep_Hook();
const void* Get_Bemop_Hook2();
unsigned Get_Bemop_Flags();
const void* Get_Bemop_Stirrup_Hook();

// The concrete class the component prescribes for the member (negative: none) and its
// density. The wall, above this library, may register its answer; the default answers -1
// and 0.0, which is the wall's own answer.
using ComponentConcreteClassFn = int (*)(const Bemessungsoptionen* record, double* density);
void Register_Component_Concrete_Class(ComponentConcreteClassFn fn);
int Get_Component_Concrete_Class(const Bemessungsoptionen* record, double* density);

void Reset_Design_Options();
