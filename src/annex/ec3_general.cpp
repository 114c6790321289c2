// The general part of the EC3 block (see ec3_steel.h): EN 1993-1-1 and EN 1993-1-2.
//
// The recommended values are those of EN 1993-1-1, 6.1(1) note 2B (γM0 1.00, γM1 1.00,
// γM2 1.25) and 6.3.2.3(1) (λ̄LT,0 0.4, β 0.75) and of EN 1993-1-2, 2.3(1) (γM,fi 1.0); the
// German annex departs in γM1 (1.10) and in γM2 of the accidental situation (1.15).
// No module state.
#include <cstdio>
#include <initializer_list>

#include "annex/ec3_steel.h"
#include "annex/block_fields.h"

namespace {

constexpr NadEC3_1 kRecommended = {4,   1.0,  1.0, 1.25, 1.0, 1.0, 1.25, 0,
                                   1.0, 0.4, 0.75, 0,    1.0, 1,   1.0};
constexpr NadEC3_1 kGerman = {4,   1.0,  1.1, 1.25, 1.0, 1.0, 1.15, 0,
                              1.0, 0.4, 0.75, 0,    1.0, 1,   1.0};

constexpr double NadEC3_1::*kDoubles[] = {
    &NadEC3_1::gamma_m0,   &NadEC3_1::gamma_m1,   &NadEC3_1::gamma_m2,
    &NadEC3_1::gamma_m0_accidental, &NadEC3_1::gamma_m1_accidental,
    &NadEC3_1::gamma_m2_accidental, &NadEC3_1::gamma_m_fi, &NadEC3_1::lambda_lt0,
    &NadEC3_1::beta,       &NadEC3_1::f,          &NadEC3_1::kc};

// Every value read through get is a partial factor; λLT,0, β, f and kc are read as plain
// numbers.
constexpr auto get = Nad_Read_Factor;

// Each item goes straight into the part, so a read that fails leaves what came before it.
bool read_items(std::FILE* file, NadEC3_1* p) {
  if (!Nad_Read_Int(file, &p->format)) return false;
  if (!get(file, &p->gamma_m0) || !get(file, &p->gamma_m1) || !get(file, &p->gamma_m2))
    return false;
  const int format = p->format;
  if (format > 0 && (!get(file, &p->gamma_m0_accidental) ||
                     !get(file, &p->gamma_m1_accidental) ||
                     !get(file, &p->gamma_m2_accidental)))
    return false;
  if (format > 1 && !Nad_Read_Int(file, &p->modify_chi_lt)) return false;
  if (format > 2 && !get(file, &p->gamma_m_fi)) return false;
  if (format <= 3) return true;
  // Files exist whose second line is short; they count as read with the defaults for the
  // missing values, so only the end of the file fails this line. A number that is not
  // finite fails it too, and the line is left as it was.
  NadEC3_1 line = *p;
  if (std::fscanf(file, "%lf%lf%d%lf%d%lf", &line.lambda_lt0, &line.beta, &line.f_given, &line.f,
                  &line.kc_from_table, &line.kc) == EOF)
    return false;
  for (double v : {line.lambda_lt0, line.beta, line.f, line.kc})
    if (!Nad_Finite_Number(v)) return false;
  *p = line;
  return true;
}

}  // namespace

NadEC3_1* Init_NAD_EC3_1(NadEC3_1* part) {
  if (part != nullptr) *part = kRecommended;
  return part;
}

NadEC3_1* Init_NAD_EC3_1_Deutschland(NadEC3_1* part) {
  if (part != nullptr) *part = kGerman;
  return part;
}

int Write_NAD_EC3_1(std::FILE* file, const NadEC3_1* part) {
  if (file == nullptr || part == nullptr) return 0;
  const NadEC3_1& p = *part;
  std::fprintf(file, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", 4, p.gamma_m0, p.gamma_m1,
               p.gamma_m2, p.gamma_m0_accidental, p.gamma_m1_accidental, p.gamma_m2_accidental,
               p.modify_chi_lt, p.gamma_m_fi);
  std::fprintf(file, " %lf %lf %d %lf %d %lf\n", p.lambda_lt0, p.beta, p.f_given, p.f,
               p.kc_from_table, p.kc);
  return std::ferror(file) ? 0 : 1;
}

int Read_NAD_EC3_1(std::FILE* file, NadEC3_1* part) {
  if (file == nullptr || part == nullptr) return 1;
  Init_NAD_EC3_1(part)->format = 0;
  return read_items(file, part) ? 0 : 1;
}

int Differs_NAD_EC3_1(const NadEC3_1* a, const NadEC3_1* b) {
  if (a == nullptr || b == nullptr) return 1;
  // Before format 2 a part lacked the switches; such parts are not compared at all.
  if (a->format < 2 || b->format < 2) return 0;
  if (Nad_Fields_Differ(*a, *b, kDoubles)) return 1;
  return a->modify_chi_lt != b->modify_chi_lt || a->f_given != b->f_given ||
                 a->kc_from_table != b->kc_from_table
             ? 1
             : 0;
}

void Copy_NAD_EC3_1(NadEC3_1* target, const NadEC3_1* source) {
  Nad_Copy_But_Format(target, source);
}

int Check_NAD_EC3_1_Switches() { return 0; }
