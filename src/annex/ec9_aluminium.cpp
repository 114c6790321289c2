// The EC9 block (see ec9_aluminium.h): defaults, the "#EC9" section, comparison and copy.
//
// The defaults are the recommended values of EN 1999-1-1: 6.1.3(1) γM1 1.10 (γM0 alike) and
// γM2 1.25; 8.1.1(2) Table 8.1 γMp 1.25, γMw 1.25, γMs,ser 1.1, γMs,ult 1.25, γMa 3.0 and
// γMp,ser 1.0; 6.2.1(5) C 1.2.
// No module state.
#include "annex/ec9_aluminium.h"

#include "annex/block_fields.h"

namespace {

constexpr NadEC9 kDefaults = {0, 4, 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};

constexpr double NadEC9::*kFactors[] = {
    &NadEC9::gamma_m0,     &NadEC9::gamma_m1,     &NadEC9::gamma_m2, &NadEC9::gamma_mp,
    &NadEC9::gamma_mw,     &NadEC9::gamma_ms_ser, &NadEC9::gamma_ms_ult, &NadEC9::gamma_ma,
    &NadEC9::gamma_mp_ser, &NadEC9::c};

// The joint factors that format 2 added.
constexpr double NadEC9::*kJointFactors[] = {&NadEC9::gamma_mw, &NadEC9::gamma_ms_ser,
                                             &NadEC9::gamma_ms_ult, &NadEC9::gamma_ma,
                                             &NadEC9::gamma_mp_ser};

bool read_items(std::FILE* file, NadEC9* b, int format) {
  if (!Nad_Read_Double(file, &b->gamma_m0)) return false;
  // Before format 4 one factor stood for both γM0 and γM1.
  if (format < 4)
    b->gamma_m1 = b->gamma_m0;
  else if (!Nad_Read_Double(file, &b->gamma_m1))
    return false;
  if (!Nad_Read_Double(file, &b->gamma_m2) || !Nad_Read_Double(file, &b->gamma_mp)) return false;
  if (format == 1) return true;
  for (double NadEC9::*factor : kJointFactors)
    if (!Nad_Read_Double(file, &(b->*factor))) return false;
  if (format == 2) return true;
  return Nad_Read_Double(file, &b->c);
}

}  // namespace

NadEC9* Init_NAD_EC9(NadEC9* block) {
  if (block != nullptr) *block = kDefaults;
  return block;
}

NadEC9* Init_NAD_EC9_Deutschland(NadEC9* block) {
  if (Init_NAD_EC9(block) != nullptr) block->variant = 1;
  return block;
}

int Write_NAD_EC9(std::FILE* file, const NadEC9* block) {
  if (file == nullptr || block == nullptr) return 0;
  const NadEC9& b = *block;
  bool ok = std::fprintf(file, " %d\n %d\n", 4, b.variant) >= 0;
  ok = ok && std::fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", b.gamma_m0, b.gamma_m1,
                          b.gamma_m2, b.gamma_mp, b.gamma_mw, b.gamma_ms_ser, b.gamma_ms_ult,
                          b.gamma_ma, b.gamma_mp_ser) >= 0;
  ok = ok && std::fprintf(file, " %lf\n", b.c) >= 0;
  return ok && !std::ferror(file) ? 1 : 0;
}

int Read_NAD_EC9(std::FILE* file, NadEC9* block) {
  if (file == nullptr || block == nullptr) return 0;
  Init_NAD_EC9(block);
  int format = 0;
  if (!Nad_Read_Int(file, &format) || !Nad_Read_Int(file, &block->variant)) return 0;
  block->format = format;
  if (format <= 0) return 1;
  return read_items(file, block, format) ? 1 : 0;
}

void Set_NAD_EC9_Variant(NadEC9* block, int variant) {
  if (block != nullptr) block->variant = variant;
}

int Equal_NAD_EC9(const NadEC9* a, const NadEC9* b) {
  if (a == nullptr || b == nullptr || a->variant != b->variant) return 0;
  return Nad_Fields_Differ(*a, *b, kFactors) ? 0 : 1;
}

void Copy_NAD_EC9(NadEC9* target, const NadEC9* source) { Nad_Copy_But_Format(target, source); }
