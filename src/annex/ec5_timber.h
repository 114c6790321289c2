// The EC5 block of an annex set: the nationally determined parameters for timber structures
// after EN 1995-1-1 and EN 1995-1-2 and the switches of individual rules of the German annex:
// γM by material and design situation, kmod by load-duration and service class, kdef, the
// deflection limits, the crack factor kcr, kshape, the slenderness factor of glued laminated
// timber. The timber checks and the combination tables read γM, kmod, kdef, the short-term
// mean rule and the serviceability combination; the rest serves the editor and the files.
//
// Section "#EC5" of an annex file, format 17, 24 lines, each item behind one blank:
//   1-3    17; the variant; NA.1
//   4      1 when the crack rule is 0, kcr solid twice, kcr other (the reader skips them)
//   5      NA.11
//   6      γM solid timber and glulam (the reader skips both), γM LVL to medium fibreboard
//   7      γM MDF to punched metal plates, γM accidental (the reader skips it)
//   8      γM steel in connections, γM gypsum boards
//   9-12   NA.4; NA.15; threaded rods; buckling after NA and simplified method
//   13     short-term mean, γM solid timber, γM glulam, γM accidental
//   14-16  kmod of service class 1, 2, 3, the five load-duration classes each
//   17     kdef of service class 1, 2, 3
//   18     winst, wfin, wnet,fin normal, the same cantilever, crack rule, kcr solid, kcr
//          other, serviceability combination, the switch beside γM fire, γM fire
//   19-22  NA.21; NA.20; NA.8.1.6; NA.7
//   23     kshape coefficient, kshape maximum, glulam slenderness factor
//   24     γM cross-laminated timber
// Lines 13 to 18 carry two decimals (the deflection limits none): what is read back is
// rounded so. Format f carries the items up to: 0 one number; 1 line 4; 2 NA.11; 3 NA.4;
// 4 NA.15; 5 threaded rods; 6 line 12; 7 the cantilever limits; 8 kcr; 9 the combination;
// 10 γM fire; 11 NA.21; 12 NA.20; 13 NA.8.1.6; 14 NA.7; 15 kshape; 16 the glulam factor;
// 17 γM cross-laminated timber. The older single annex file carries the same text behind a
// line " EC5 Parameter" inside its "#NAD" block.
//
// Layout: in 8-byte words, γM solid timber, glulam, accidental and fire are words 16 to 19,
// kmod words 20 to 34 and kdef words 35 to 37 (the field order fixes it).
// No module state.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kEc5DurationClasses = 5;  // ständig, lang, mittel, kurz, sehr kurz
inline constexpr int kEc5ServiceClasses = 3;

struct NadEC5 {
  int32_t variant;  // 0 recommended values, 1 German annex
  int32_t format;
  int32_t na_1;   // 2.3.1.2(2)P: load-duration classes by table NA.1
  int32_t na_11;  // 8.3.1.2: rule NA.11 for nail penetration above 4 d
  double gamma_lvl;  // LVL, plywood, OSB
  double gamma_particleboard;
  double gamma_hard_fibreboard;
  double gamma_medium_fibreboard;
  double gamma_mdf;
  double gamma_soft_fibreboard;
  double gamma_connections;
  double gamma_punched_plates;
  double gamma_steel_connections;
  double gamma_gypsum;
  int32_t na_4;               // 3.1.3: kmod by table NA.4
  int32_t na_15;              // 8.3.2: fax and fhead of profiled nails by table NA.15
  int32_t threaded_rods;      // 8.5.3(2)
  int32_t buckling_na;        // 6.3.3(7): lateral torsional buckling after the annex
  int32_t simplified_method;  // 8.2.4(1)
  int32_t short_term_mean;    // table NA.1 (b): mean of kmod "kurz" and "sehr kurz"
  int32_t fire_switch;        // kept beside γM fire; nothing interprets it
  double gamma_solid;
  double gamma_glulam;
  double gamma_accidental;
  double gamma_fire;
  double kmod[kEc5DurationClasses][kEc5ServiceClasses];
  double kdef[kEc5ServiceClasses];
  // Divisors n of l/n: winst, wfin, wnet,fin, each normal and then cantilever.
  double winst_normal, winst_cantilever, wfin_normal, wfin_cantilever, wnet_normal,
      wnet_cantilever;
  int32_t crack_rule;       // 1 kcr as below, 2 kcr after the German annex
  int32_t sls_combination;  // net final deflection: 1 characteristic, 2 quasi-permanent
  double kcr_solid;         // solid and glued laminated timber
  double kcr_other;
  int32_t na_20;     // 9.2.4.2: reduced capacity of wall diaphragms
  int32_t na_21;     // 9.2.4.2: capacity raised by 20 % with sill pressure
  int32_t na_8_1_6;  // 6.1: reduced tensile strength of symmetric tension joints
  int32_t na_7;      // 8.6: bore holes in steel parts 1 mm larger
  double kshape_coefficient;  // kshape = 1 + coefficient h/b
  double kshape_maximum;
  double glulam_slenderness;  // on the relative slenderness in lateral torsional buckling
  double gamma_clt;           // cross-laminated timber
};

void Init_NAD_EC5(NadEC5* block);
// The section text (see above); 1 when written, 0 for a null argument or when a write failed
// (the writing stops there).
int Write_NAD_EC5(std::FILE* file, const NadEC5* block);
// Reads the block: mode 1 behind the "#EC5" line of an annex file, mode 0 from the current
// "#NAD" block of the older file (where a block without " EC5 Parameter" leaves the
// defaults). Starts from the defaults; the switches and kshape that the file's format lacks
// follow its variant (the German annex's values when it is non-zero). A read that fails ends
// the reading and keeps what was read. 0 when read, 1 when not found or failed.
int Read_NAD_EC5(std::FILE* file, NadEC5* block, int mode);
void Set_NAD_EC5_Variant(NadEC5* block, int variant);
// 1 when any value but the format number, γM fire and the switch beside it differs at all;
// blocks of a format below 10 are equal.
int Differs_NAD_EC5(const NadEC5* a, const NadEC5* b);
// Every field but the format number.
void Copy_NAD_EC5(NadEC5* target, const NadEC5* source);
int Check_NAD_EC5_Switches();
