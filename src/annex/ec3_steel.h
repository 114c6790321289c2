// The EC3 block of an annex set: the nationally determined parameters for steel structures.
// The general part holds EN 1993-1-1 (partial factors γM0, γM1, γM2 of the persistent and
// transient and of the accidental situation, the settings of lateral torsional buckling in
// 6.3.2.2 and 6.3.2.3) and EN 1993-1-2 (γM,fi); the connection part holds EN 1993-1-8
// (partial factors of joints), EN 1993-1-5 (shear-lag note, η), EN 1993-1-9 (fatigue γMf) and
// EN 1993-6 (γM,ser of crane runways). The wall's steel check reads γM0 and γM1 only.
//
// Section "#EC3" of an annex file, each item behind one blank, doubles with six decimals:
//   " EC3-1 Parameter"
//   format 4, γM0, γM1, γM2, the three accidental γM, modify χLT, γM,fi
//   λ̄LT,0, β, f given, f, kc from table, kc
//   " EC3-8 Parameter"
//   format 4, γM3, γM4, γM5, γM6,ser, γM7, γM3,ser
//   shear-lag note, η
//   the four γMf (low and high consequence, damage tolerant and safe life)
//   γM,ser
// The variant is not part of the section: the set loader takes it from the file header.
// Older formats of a part carry fewer items (general: 0 up to γM2, 1 the accidental factors,
// 2 modify χLT, 3 γM,fi, 4 the second line; connection: 0 and 1 up to γM3,ser, 2 the second
// line, 3 the γMf, 4 γM,ser). The older single annex file carries, inside a "#NAD" block,
// either " EC3 Parameter", the variant and the section text, or (older still)
// " EC3-8 Parameter", the variant, a general part and the six joint factors.
//
// Module state (Annex_State.steel, annex_state.h): Stahl_NAD_EC3 (null at start), reset by
// Reset_Annex_State.
#pragma once

#include <cstdint>
#include <cstdio>

struct NadEC3_1 {
  int32_t format;
  double gamma_m0;  // cross-section resistance
  double gamma_m1;  // member instability
  double gamma_m2;  // fracture in tension
  double gamma_m0_accidental;
  double gamma_m1_accidental;
  double gamma_m2_accidental;
  int32_t modify_chi_lt;  // 1: χLT is modified by the factor f
  double gamma_m_fi;      // EN 1993-1-2, 2.3(1)
  double lambda_lt0;      // plateau slenderness λ̄LT,0 of equation (6.57)
  double beta;            // β of equation (6.57)
  int32_t f_given;        // 1: f is the value below, 0: f is computed from kc
  double f;
  int32_t kc_from_table;  // 1: kc from table 6.6, 0: kc is the value below
  double kc;
};

struct NadEC3_8 {
  int32_t format;
  double gamma_m3;      // slip resistance, category C, ultimate limit state
  double gamma_m4;      // injection bolts
  double gamma_m5;      // joints of hollow sections in lattice girders
  double gamma_m6_ser;  // pins at the serviceability limit state
  double gamma_m7;      // preload of high-strength bolts
  double gamma_m3_ser;  // slip resistance, category B, serviceability
  int32_t shear_lag_note;  // note 2 or 3 of EN 1993-1-5, 3.1(1)
  double eta;              // shear buckling, EN 1993-1-5, 5.1(2)
  double gamma_mf_low_tolerant;
  double gamma_mf_low_safe_life;
  double gamma_mf_high_tolerant;
  double gamma_mf_high_safe_life;
  double gamma_m_ser;  // crane runways, EN 1993-6, 7.5(1)
};

struct NadEC3 {
  int32_t variant;  // 0 recommended values, 1 German annex
  NadEC3_1 general;
  NadEC3_8 connection;
};

// The EC3 block through which the timber library reads the steel factors; null until the
// wall's steel check stores the active set's block in it.
extern NadEC3*& Stahl_NAD_EC3;

// Variant 0 with the recommended values, or variant 1 with the German annex's.
void Init_NAD_EC3(NadEC3* block);
void Init_NAD_EC3_Deutschland(NadEC3* block);
// The defaults of a part (format 4); nothing for null. Both connection sets are equal.
NadEC3_1* Init_NAD_EC3_1(NadEC3_1* part);
NadEC3_1* Init_NAD_EC3_1_Deutschland(NadEC3_1* part);
NadEC3_8* Init_NAD_EC3_8(NadEC3_8* part);
NadEC3_8* Init_NAD_EC3_8_Deutschland(NadEC3_8* part);

// The section text (the keyword lines included), or a part's lines. 1 when written, 0 for a
// null argument or a write error.
int Write_NAD_EC3(std::FILE* file, const NadEC3* block);
int Write_NAD_EC3_1(std::FILE* file, const NadEC3_1* part);
int Write_NAD_EC3_8(std::FILE* file, const NadEC3_8* part);

// Reads the block: mode 1 behind the "#EC3" line of an annex file, mode 0 from the current
// "#NAD" block of the older file. Starts from variant 0 and the recommended values with both
// format numbers 0; a part that is not found keeps them. 0 when every part of the form was
// read, 1 otherwise (the callers go on with what was read).
int Read_NAD_EC3(std::FILE* file, NadEC3* block, int mode);
// 0 when read, 1 when a read failed. The general part stores its format number before the
// factors; its second line fails only at the end of the file, so a short line keeps the
// defaults of what it lacks. The connection part stores its format number only on success.
int Read_NAD_EC3_1(std::FILE* file, NadEC3_1* part);
int Read_NAD_EC3_8(std::FILE* file, NadEC3_8* part);

void Set_NAD_EC3_Variant(NadEC3* block, int variant);

// 1 when the blocks differ: the variants, or a part by its own rule. General parts are equal
// when either format is below 2; connection parts differ when either is null and are equal
// when either format is 0 or below. Doubles differ by more than 0.0001.
int Differs_NAD_EC3(const NadEC3* a, const NadEC3* b);
int Differs_NAD_EC3_1(const NadEC3_1* a, const NadEC3_1* b);
int Differs_NAD_EC3_8(const NadEC3_8* a, const NadEC3_8* b);

// Every value of the parts; the destination keeps its variant and its format numbers.
void Copy_NAD_EC3(NadEC3* target, const NadEC3* source);
void Copy_NAD_EC3_1(NadEC3_1* target, const NadEC3_1* source);
void Copy_NAD_EC3_8(NadEC3_8* target, const NadEC3_8* source);

int Check_NAD_EC3_Switches();
int Check_NAD_EC3_1_Switches();
int Check_NAD_EC3_8_Switches();
