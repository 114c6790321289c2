// The EC2 block of an annex set: the nationally determined parameters of concrete design
// after EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges), with the
// exposure-class tables the concrete design options list.
//
// Record layout: the concrete design counts the block in 8-byte words, so the layout is
// fixed: two ints (word 0), the three name tables in fields of 5, 11 and 21 bytes, then the
// 134 values from word 25 (gamma_c at 49, alpha_cc at 70, the four r factors at 155 to 158),
// then the 19 mode and class fields and the spare fields. Lengths are in cm, areas in cm².
//
// A mode field says how its parameter is held: 1 = the value is the parameter itself,
// 2 = the value is the factor x of the standard's formula for it (named at the field).
//
// Section "#EC2" of an annex file (format 18, 30 lines of " %lf" and " %d" items; the write
// order is not the field order). The reader takes every older format from 0 on, reading
// free-format tokens across line ends, and fills what an older format lacks. A token that
// does not parse ends the read there: the values not yet read keep the EN values and
// format_number stays 0, which marks the block as not read.
//
// No module state; the German interface coefficients follow the edition switch of the
// concrete standards (norm_titles.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/text/cp850.h"

inline constexpr int kNadEC2Exposures = 12;
inline constexpr int kNadEC2Surfaces = 4;
inline constexpr int kNadEC2Situations = 4;
inline constexpr int kNadEC2Values = 134;

// Exposure classes of EN 1992-1-1 Table 4.1, three characters each, entry 0 for none.
inline constexpr const char* Expo_Klassen_Namen[] = {
    "---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
// Freeze-thaw and chemical attack (EN 1992-1-1 Table 4.1), abrasion (DIN 1045-2).
inline constexpr const char* Expo_Klassen_XF_XA[] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1",
                                                     "XA2", "XA3", "XM1", "XM2", "XM3"};
// Moisture classes of the German concrete standards (alkali-silica reaction).
inline constexpr const char* Expo_Klassen_Feuchte[] = {"---", "WO ", "WF ", "WA ", "WS "};
// Surface categories of a construction joint, EN 1992-1-1 6.2.5(2).
inline constexpr const char* Fugen_Namen[] = {"verzahnt", "rau", "glatt", "sehr glatt"};
// Design situations of the partial factors, EN 1992-1-1 Table 2.1N and 6.8.4.
inline constexpr const char* Bem_Situation_Namen[] = {
    "ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben", "außergewöhnlich"_cp};

struct NadEC2 {
  int32_t variant;        // non-zero: the German annex, whose rules replace some values
  int32_t format_number;  // 1 after an initialisation, 0 while or after a failed read
  char exposure_names[kNadEC2Exposures][5];
  char surface_names[kNadEC2Surfaces][11];
  char situation_names[kNadEC2Situations][21];

  // The 134 values; the clause of EN 1992-1-1 unless another part is named.
  double c_min_dur[kNadEC2Exposures];     // 4.4.1.2(5) per exposure class
  double dc_dur_gamma[kNadEC2Exposures];  // 4.4.1.2(6) per exposure class
  // Per design situation: persistent and transient, fatigue, earthquake, accidental.
  double gamma_c[kNadEC2Situations];         // 2.4.2.4(1)
  double gamma_s[kNadEC2Situations];         // 2.4.2.4(1)
  double gamma_c_bridge[kNadEC2Situations];  // EN 1992-2 2.4.2.4(1)
  double gamma_s_bridge[kNadEC2Situations];  // EN 1992-2 2.4.2.4(1)
  double gamma_c_sls;  // 2.4.2.4(2)
  double gamma_s_sls;
  double dc_dev;      // 4.4.1.3(1)P
  double dc_dur_st;   // 4.4.1.2(7)
  double dc_dur_add;  // 4.4.1.2(8)
  double alpha_cc;    // 3.1.6(1)P
  double alpha_ct;    // 3.1.6(2)P
  double alpha_cc_pl;  // 12.3.1(1)
  double alpha_ct_pl;
  double alpha_lcc;  // 11.3.5(1)
  double alpha_lct;  // 11.3.5(2)
  double gamma_ce;   // 5.8.6(3)
  double as_min_beam;    // 9.2.1.1(1): cm² or x in x·fctm/fyk·bt·d
  double as_min_column;  // 9.5.2(2): cm² or x in x·NEd/fyd
  double as_vmin_wall;   // 9.6.2(1): cm² or x in x·Ac
  double as_min_beam_floor;    // 9.2.1.1(1): x in x·bt·d
  double as_min_column_floor;  // 9.5.2(2): x in x·Ac, 0 for none
  double k1_redist;  // 5.5(4)
  double k2_redist;  // constant or x in x·(0.6 + 0.0014/εcu2)
  double k3_redist;
  double k4_redist;  // constant or x in x·(0.6 + 0.0014/εcu2)
  double k5_redist;
  double k6_redist;
  double redist_extra;  // kept with the redistribution group, no rule reads it
  double c_rdc;         // 6.2.2(1): C_Rd,c = c_rdc/γc
  double v_min;         // 6.2.2(1): constant or x in x/γc·k^1.5·fck^0.5
  double k1_shear;      // 6.2.2(1)
  double nu_shear;      // 6.2.2(6): constant or x in x·(1 − fck/250)
  double nu_torsion;    // 6.3.2(4), mode of nu_shear
  double c_lrdc;        // 11.6.1(1)
  double v_lmin;        // 11.6.1(1): constant or x in x·k^1.5·flck^0.5
  double k_l1;          // 11.6.1(1)
  double nu_l_shear;    // 11.6.1(2): constant·η1 or x·η1·(1 − flck/250)
  double nu_l_torsion;  // mode of nu_l_shear
  double cot_theta_min;  // 6.2.3(2)
  double cot_theta_max;
  double nu1;       // 6.2.3(3): constant or x in x·(1 − fck/250)
  double nu1_l;     // 11.6.2(1): constant·η1 or x·η1·(1 − flck/250)
  double alpha_cw;  // 6.2.3(3)
  double k_flange;  // 6.2.4(6)
  // Per surface category (Fugen_Namen), 6.2.5(1).
  double joint_c[kNadEC2Surfaces];
  double joint_mu[kNadEC2Surfaces];
  double joint_nu[kNadEC2Surfaces];
  double rho_w_min;     // 9.2.2(5): constant or x in x·fck^0.5/fyk
  double cot_theta_fz;  // 6.2.4(4), tension flanges
  double cot_theta_fd;  // 6.2.4(4), compression flanges
  double k_p;           // 12.6.3(2)
  double k3_crack;      // 7.3.4(3)
  double k4_crack;
  double k1_fatigue;   // 6.8.7(1)
  double gamma_f_fat;  // 6.8.4(1)
  // 7.4.2(2) per system: single span, end span, interior span, flat slab, cantilever.
  double k_slenderness[5];
  double k1_spacing;  // 8.2(2)
  double beta1;       // 9.2.1.2(1)
  double beta2;       // 9.2.1.4(1)
  double theta0_inv;  // 5.2(5): θ0 = 1/theta0_inv
  double lambda_c;       // EN 1992-1-2 3.3.3(1): x in λcu + x·(λco − λcu)
  double k_fire_column;  // EN 1992-1-2 6.4.2.1(3)
  double k_m_fire;       // EN 1992-1-2 6.4.2.2(2)
  double lambda_lim;     // 5.8.3.1(1): constant or x in x/n^0.5
  // EN 1992-2.
  double alpha_cc_bridge;  // 3.1.6(101)P
  double alpha_ct_bridge;  // 3.1.6(102)P
  double c_rdc_bridge;     // 6.2.2(101)
  double v_min_bridge;
  double k1_shear_bridge;
  double cot_theta_min_bridge;  // 6.2.3(2)
  double cot_theta_max_bridge;
  double alpha_cw_bridge;  // 6.2.3(103)
  double nu1_bridge;
  double k1_fatigue_bridge;  // 6.8.7(101)
  double k1_stress;  // 7.2(102)
  double k2_stress;  // 7.2(3)
  double k3_stress;
  double k4_stress;
  double k5_stress;
  double as_min_column_bridge;        // 9.5.2(2)
  double as_min_column_floor_bridge;
  // EN 1992-1-1 5.10.9(1)P: scatter of the prestressing force.
  double r_sup_immediate;  // pre-tensioning or unbonded tendons
  double r_sup_post;       // post-tensioning with bond
  double r_inf_immediate;
  double r_inf_post;

  // Mode and class fields.
  int32_t as_min_beam_mode;
  int32_t as_min_column_mode;
  int32_t as_vmin_wall_mode;
  int32_t k2_redist_mode;
  int32_t k4_redist_mode;
  int32_t v_min_mode;
  int32_t nu_mode;  // nu_shear and nu_torsion
  int32_t v_lmin_mode;
  int32_t nu_l_mode;  // nu_l_shear and nu_l_torsion
  int32_t nu1_mode;
  int32_t nu1_l_mode;
  int32_t rho_w_min_mode;
  int32_t lambda_c_mode;     // 1 = the limits λco, λcu of the design options, 2 = lambda_c
  int32_t rebar_class_fire;  // EN 1992-1-2: 0 = class N (Table 3.2a), 1 = class X (3.2b)
  int32_t hsc_class_fire;    // EN 1992-1-2 Table 6.1N: class 1 to 3
  int32_t lambda_lim_mode;
  int32_t as_min_column_bridge_mode;
  int32_t v_min_bridge_mode;
  int32_t nu1_bridge_mode;

  // Kept, written, read and copied (the selector also compared and checked); nothing
  // gives them a meaning.
  double spare_value_1;
  double spare_value_2;
  int32_t spare_selector;  // 0 to 2
};

// The value set of the standard `code`: codes 4 (EN 1992-1-1) and 21 (EN 1992-2) the
// recommended values, every other code the German values (DIN 1045-1), which leave the
// stress limits k1_stress to k5_stress and the four r factors as the block held them.
// 0 for a missing block, else 1.
int Init_NAD_EC2(int code, NadEC2* block);
// The recommended values (as code 4).
void Init_NAD_EC2_Standard(NadEC2* block);
// Every field but format_number, spare_value_1 and spare_value_2.
void Copy_NAD_EC2(NadEC2* target, const NadEC2* source);
void Set_NAD_EC2_Variant(NadEC2* block, int variant);
// The EN 1992-2 values of a German set that carries none of its own (12 bridge values and
// the three bridge modes).
void Set_NAD_EC2_German_Bridge_Values(NadEC2* block);
// The bridge partial factors γc, γs and the scatter factors r of the prestress for a set
// that carries none: the German ones for a non-zero variant, else the recommended ones.
void Set_NAD_EC2_Bridge_Factors(NadEC2* block);
// The body of a "#EC2" section in format 18 (the keyword line is the caller's); 0 on a
// write error or a missing file or block.
int Write_NAD_EC2(std::FILE* file, const NadEC2* block);
// Reads a section body from behind its "#EC2" line (or the header of an older "#NAD" block)
// over the recommended values; a failed read leaves format_number 0 (see above).
void Read_NAD_EC2(std::FILE* file, NadEC2* block);
// The number of mode and class fields out of range (lambda_c_mode is not checked); with
// `repair` set each is reset. A non-zero variant sets k_fire_column and k_m_fire to 1.0,
// their German values, on every call.
int Check_NAD_EC2_Switches(NadEC2* block, int repair);
// 1 when the blocks differ: variant, a mode or class field, the selector, or a value by more
// than 0.0001. A block with a format number below 1 is not comparable (0); a missing one
// differs (1).
int Differs_NAD_EC2(const NadEC2* a, const NadEC2* b);
