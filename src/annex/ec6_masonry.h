// The EC6 block of an annex set: the material partial factors γM for masonry after
// EN 1996-1-1, 2.4.3 (ultimate limit state: persistent and transient, accidental, seismic
// situation) and 2.4.4 (serviceability). No calculation of the program reads it; the sets
// carry it through their files.
//
// Section "#EC6" of an annex file, each item behind one blank: the format number 1, the
// variant, and the four factors on one line with six decimals. The block itself keeps no
// format number.
// No module state.
#pragma once

#include <cstdint>
#include <cstdio>

struct NadEC6 {
  int32_t variant;  // 0 recommended values, 1 German annex
  double gamma_persistent;
  double gamma_accidental;
  double gamma_earthquake;
  double gamma_sls;
};

// The recommended (variant 0) or the German annex's (variant 1) factors; nothing for null.
NadEC6* Init_NAD_EC6(NadEC6* block);
NadEC6* Init_NAD_EC6_Deutschland(NadEC6* block);
// The section text; 1 when written, 0 for a null argument or when a write failed (the
// writing stops there).
int Write_NAD_EC6(std::FILE* file, const NadEC6* block);
// Reads a section behind its "#EC6" line. Starts from zeros: what a short section or one of
// format 0 or below does not carry stays 0. 1 when the four factors were read, else 0.
int Read_NAD_EC6(std::FILE* file, NadEC6* block);
void Set_NAD_EC6_Variant(NadEC6* block, int variant);
// 1 when both exist, have the same variant and factors within 0.0001; else 0.
int Equal_NAD_EC6(const NadEC6* a, const NadEC6* b);
// The variant and the four factors.
void Copy_NAD_EC6(NadEC6* target, const NadEC6* source);
