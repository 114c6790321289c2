// The EC9 block of an annex set: the nationally determined parameters for aluminium
// structures after EN 1999-1-1: partial factors of cross-sections and members (6.1.3), the
// constant C of equation (6.15) (6.2.1(5)) and the partial factors of joints (8.1.1). No
// calculation of the program reads it; the sets carry it through their files.
//
// Section "#EC9" of an annex file, each item behind one blank: the format number 4, the
// variant, one line with γM0, γM1, γM2, γMp, γMw, γMs,ser, γMs,ult, γMa, γMp,ser (six
// decimals), and C. Older formats: 1 holds one factor for both γM0 and γM1, γM2 and γMp;
// 2 adds γMw to γMp,ser; 3 adds C; 4 keeps γM0 and γM1 apart.
// No module state.
#pragma once

#include <cstdint>
#include <cstdio>

struct NadEC9 {
  int32_t variant;  // 0 recommended values, 1 German annex
  int32_t format;
  double gamma_m0;  // cross-section resistance
  double gamma_m1;  // member instability
  double gamma_m2;  // fracture in tension
  double gamma_mp;  // pin connections
  double gamma_mw;  // welded connections
  double gamma_ms_ser;  // slip resistance, serviceability limit state
  double gamma_ms_ult;  // slip resistance, ultimate limit state
  double gamma_ma;      // bonded connections
  double gamma_mp_ser;  // pins at the serviceability limit state
  double c;             // constant C of equation (6.15)
};

// The recommended values with variant 0, or the same values with variant 1 (the German
// annex keeps them); nothing for null.
NadEC9* Init_NAD_EC9(NadEC9* block);
NadEC9* Init_NAD_EC9_Deutschland(NadEC9* block);
// The section text; 1 when written, 0 for a null argument or when a write failed (the
// writing stops there).
int Write_NAD_EC9(std::FILE* file, const NadEC9* block);
// Reads a section behind its "#EC9" line. Starts from the defaults (variant 0, format 4); a
// read that fails ends the reading and keeps the defaults for the rest. 1 when the section
// was read as far as its format carries items, else 0.
int Read_NAD_EC9(std::FILE* file, NadEC9* block);
void Set_NAD_EC9_Variant(NadEC9* block, int variant);
// 1 when both exist, have the same variant and the ten factors within 0.0001; else 0.
int Equal_NAD_EC9(const NadEC9* a, const NadEC9* b);
// The variant and the ten factors, not the format number.
void Copy_NAD_EC9(NadEC9* target, const NadEC9* source);
