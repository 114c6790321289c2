// The connection part of the EC3 block (see ec3_steel.h): EN 1993-1-8, EN 1993-1-5,
// EN 1993-1-9 and EN 1993-6.
//
// The defaults are the recommended values, which the German annex keeps: EN 1993-1-8,
// 2.2(2) Table 2.1 (γM3 1.25, γM3,ser 1.1, γM4 1.0, γM5 1.0, γM6,ser 1.0, γM7 1.1);
// EN 1993-1-5, 3.1(1) note 3 and 5.1(2) (η 1.2); EN 1993-1-9, 3(7) Table 3.1 (γMf 1.00 and
// 1.15 at low, 1.15 and 1.35 at high consequence); EN 1993-6, 7.5(1) (γM,ser 1.0).
// No module state.
#include <cstdio>

#include "annex/block_fields.h"
#include "annex/ec3_steel.h"

namespace {

constexpr NadEC3_8 kDefaults = {4, 1.25, 1.0, 1.0,  1.0,  1.1,  1.1, 3,
                                1.2, 1.0, 1.15, 1.15, 1.35, 1.0};

constexpr double NadEC3_8::*kDoubles[] = {
    &NadEC3_8::gamma_m3,     &NadEC3_8::gamma_m4,
    &NadEC3_8::gamma_m5,     &NadEC3_8::gamma_m6_ser,
    &NadEC3_8::gamma_m7,     &NadEC3_8::gamma_m3_ser,
    &NadEC3_8::eta,          &NadEC3_8::gamma_mf_low_tolerant,
    &NadEC3_8::gamma_mf_low_safe_life, &NadEC3_8::gamma_mf_high_tolerant,
    &NadEC3_8::gamma_mf_high_safe_life, &NadEC3_8::gamma_m_ser};

// Every value read through get is a partial factor; η is read as a plain number.
constexpr auto get = Nad_Read_Factor;

// The part's format number comes back through `format`; the factors go straight into the
// part, so a failed read leaves those read before it.
bool read_items(std::FILE* file, NadEC3_8* p, int* format) {
  if (!Nad_Read_Int(file, format)) return false;
  if (!get(file, &p->gamma_m3) || !get(file, &p->gamma_m4) || !get(file, &p->gamma_m5) ||
      !get(file, &p->gamma_m6_ser) || !get(file, &p->gamma_m7) || !get(file, &p->gamma_m3_ser))
    return false;
  if (*format > 1 && !Nad_Read_Items(file, &p->shear_lag_note, &p->eta)) return false;
  if (*format > 2 &&
      (!get(file, &p->gamma_mf_low_tolerant) || !get(file, &p->gamma_mf_low_safe_life) ||
       !get(file, &p->gamma_mf_high_tolerant) || !get(file, &p->gamma_mf_high_safe_life)))
    return false;
  if (*format > 3 && !get(file, &p->gamma_m_ser)) return false;
  return true;
}

}  // namespace

NadEC3_8* Init_NAD_EC3_8(NadEC3_8* part) {
  if (part != nullptr) *part = kDefaults;
  return part;
}

NadEC3_8* Init_NAD_EC3_8_Deutschland(NadEC3_8* part) { return Init_NAD_EC3_8(part); }

int Write_NAD_EC3_8(std::FILE* file, const NadEC3_8* part) {
  if (file == nullptr || part == nullptr) return 0;
  const NadEC3_8& p = *part;
  std::fprintf(file, " %d %lf %lf %lf %lf %lf %lf\n", 4, p.gamma_m3, p.gamma_m4, p.gamma_m5,
               p.gamma_m6_ser, p.gamma_m7, p.gamma_m3_ser);
  std::fprintf(file, " %d %lf\n", p.shear_lag_note, p.eta);
  std::fprintf(file, " %lf %lf %lf %lf\n", p.gamma_mf_low_tolerant, p.gamma_mf_low_safe_life,
               p.gamma_mf_high_tolerant, p.gamma_mf_high_safe_life);
  std::fprintf(file, " %lf\n", p.gamma_m_ser);
  return std::ferror(file) ? 0 : 1;
}

int Read_NAD_EC3_8(std::FILE* file, NadEC3_8* part) {
  if (file == nullptr || part == nullptr) return 1;
  Init_NAD_EC3_8(part)->format = 0;
  int format = 0;
  if (!read_items(file, part, &format)) return 1;
  part->format = format;
  return 0;
}

int Differs_NAD_EC3_8(const NadEC3_8* a, const NadEC3_8* b) {
  if (a == nullptr || b == nullptr) return 1;
  // Format 0 marks a part that was not read (or read from the oldest file): not compared.
  if (a->format <= 0 || b->format <= 0) return 0;
  return Nad_Fields_Differ(*a, *b, kDoubles) || a->shear_lag_note != b->shear_lag_note ? 1 : 0;
}

void Copy_NAD_EC3_8(NadEC3_8* target, const NadEC3_8* source) {
  Nad_Copy_But_Format(target, source);
}

int Check_NAD_EC3_8_Switches() { return 0; }
