// The EC5 block (see ec5_timber.h): defaults, the "#EC5" section, comparison and copy.
//
// The defaults: γM of EN 1995-1-1, 2.4.1 Table 2.3 (solid timber 1.3, LVL, plywood and OSB
// 1.2, particleboards and fibreboards 1.3, connections 1.3, punched metal plate fasteners
// 1.25, accidental combinations 1.0) with the German annex's glued laminated timber, steel in
// connections, gypsum boards and cross-laminated timber at 1.3 (Table 2.3 recommends 1.25 for
// glued laminated timber); γM,fi 1.0 of EN 1995-1-2, 2.3(1); kmod of Table 3.1 and kdef of
// Table 3.2 for solid timber, glued laminated timber and LVL; kcr 0.67 of 6.1.7(2); kshape
// min(1 + 0.15 h/b, 2.0) of 6.1.8 for rectangular sections; the deflection limits l/300,
// l/200 and l/300 (cantilevers l/150, l/100, l/150) of the German annex's Table NA.13 within
// the ranges of Table 7.2. Where a section's format lacks them, the German annex gives kshape
// min(1 + 0.05 h/b, 1.3).
// No module state.
#include "annex/ec5_timber.h"

#include <cstddef>
#include <initializer_list>

#include "annex/block_fields.h"
#include "annex/section_search.h"

static_assert(offsetof(NadEC5, gamma_solid) == 16 * 8 && offsetof(NadEC5, gamma_fire) == 19 * 8);
static_assert(offsetof(NadEC5, kmod) == 20 * 8 && offsetof(NadEC5, kdef) == 35 * 8);

namespace {

constexpr NadEC5 kDefaults = {
    .variant = 0, .format = 17, .na_1 = 0, .na_11 = 0,
    .gamma_lvl = 1.2, .gamma_particleboard = 1.3, .gamma_hard_fibreboard = 1.3,
    .gamma_medium_fibreboard = 1.3, .gamma_mdf = 1.3, .gamma_soft_fibreboard = 1.3,
    .gamma_connections = 1.3, .gamma_punched_plates = 1.25, .gamma_steel_connections = 1.3,
    .gamma_gypsum = 1.3,
    .na_4 = 0, .na_15 = 0, .threaded_rods = 0, .buckling_na = 0, .simplified_method = 0,
    .short_term_mean = 0, .fire_switch = 1,
    .gamma_solid = 1.3, .gamma_glulam = 1.3, .gamma_accidental = 1.0, .gamma_fire = 1.0,
    .kmod = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7},
             {1.1, 1.1, 0.9}},
    .kdef = {0.6, 0.8, 2.0},
    .winst_normal = 300, .winst_cantilever = 150, .wfin_normal = 200, .wfin_cantilever = 100,
    .wnet_normal = 300, .wnet_cantilever = 150,
    .crack_rule = 1, .sls_combination = 1, .kcr_solid = 0.67, .kcr_other = 1.0,
    .na_20 = 0, .na_21 = 0, .na_8_1_6 = 0, .na_7 = 0,
    .kshape_coefficient = 0.15, .kshape_maximum = 2.0, .glulam_slenderness = 1.0,
    .gamma_clt = 1.3};

// The switches of the German annex that came with later formats: a section of this format or
// older takes them from its variant.
struct VariantSwitch {
  int last_format_without;
  int32_t NadEC5::*field;
};
constexpr VariantSwitch kVariantSwitches[] = {{10, &NadEC5::na_21},
                                              {11, &NadEC5::na_20},
                                              {12, &NadEC5::na_8_1_6},
                                              {13, &NadEC5::na_7}};
constexpr int kLastFormatWithoutKshape = 14;

// The values compared by Differs_NAD_EC5, exactly: all but the format number, γM fire and the
// switch beside it.
constexpr int32_t NadEC5::*kComparedInts[] = {
    &NadEC5::variant,     &NadEC5::na_1,         &NadEC5::na_11,
    &NadEC5::na_4,        &NadEC5::na_15,        &NadEC5::threaded_rods,
    &NadEC5::buckling_na, &NadEC5::simplified_method, &NadEC5::short_term_mean,
    &NadEC5::crack_rule,  &NadEC5::sls_combination, &NadEC5::na_20,
    &NadEC5::na_21,       &NadEC5::na_8_1_6,     &NadEC5::na_7};
constexpr double NadEC5::*kComparedDoubles[] = {
    &NadEC5::gamma_lvl,          &NadEC5::gamma_particleboard,
    &NadEC5::gamma_hard_fibreboard, &NadEC5::gamma_medium_fibreboard,
    &NadEC5::gamma_mdf,          &NadEC5::gamma_soft_fibreboard,
    &NadEC5::gamma_connections,  &NadEC5::gamma_punched_plates,
    &NadEC5::gamma_steel_connections, &NadEC5::gamma_gypsum,
    &NadEC5::gamma_solid,        &NadEC5::gamma_glulam,
    &NadEC5::gamma_accidental,   &NadEC5::winst_normal,
    &NadEC5::winst_cantilever,   &NadEC5::wfin_normal,
    &NadEC5::wfin_cantilever,    &NadEC5::wnet_normal,
    &NadEC5::wnet_cantilever,    &NadEC5::kcr_solid,
    &NadEC5::kcr_other,          &NadEC5::kshape_coefficient,
    &NadEC5::kshape_maximum,     &NadEC5::glulam_slenderness,
    &NadEC5::gamma_clt};

// The items behind the format number and the variant, as far as format f carries them. Each
// read must yield all its items; the items go straight into the block, so a failed read
// keeps what came before it. Values the current format writes twice or no longer uses are
// read and dropped.
bool read_items(std::FILE* file, NadEC5* b, int f) {
  double drop[3];
  int drop_int = 0;
  if (f < 0) return true;
  if (f == 0) return Nad_Read_Items(file, &drop[0]);
  if (!Nad_Read_Items(file, &b->na_1, &drop_int, &drop[0], &drop[1], &drop[2])) return false;
  if (f >= 2 && !Nad_Read_Items(file, &b->na_11)) return false;
  if (f >= 3 && !Nad_Read_Items(file, &drop[0], &drop[1], &b->gamma_lvl, &b->gamma_particleboard,
                                &b->gamma_hard_fibreboard, &b->gamma_medium_fibreboard,
                                &b->gamma_mdf, &b->gamma_soft_fibreboard, &b->gamma_connections,
                                &b->gamma_punched_plates, &drop[0], &b->gamma_steel_connections,
                                &b->gamma_gypsum, &b->na_4))
    return false;
  if (f >= 4 && !Nad_Read_Items(file, &b->na_15)) return false;
  if (f >= 5 && !Nad_Read_Items(file, &b->threaded_rods)) return false;
  if (f >= 6 && !Nad_Read_Items(file, &b->buckling_na, &b->simplified_method)) return false;
  if (f >= 7) {
    if (!Nad_Read_Items(file, &b->short_term_mean, &b->gamma_solid, &b->gamma_glulam,
                        &b->gamma_accidental))
      return false;
    for (int s = 0; s < kEc5ServiceClasses; ++s)
      if (!Nad_Read_Items(file, &b->kmod[0][s], &b->kmod[1][s], &b->kmod[2][s], &b->kmod[3][s],
                          &b->kmod[4][s]))
        return false;
    if (!Nad_Read_Items(file, &b->kdef[0], &b->kdef[1], &b->kdef[2], &b->winst_normal,
                        &b->wfin_normal, &b->wnet_normal, &b->winst_cantilever,
                        &b->wfin_cantilever, &b->wnet_cantilever))
      return false;
  }
  if (f >= 8 && !Nad_Read_Items(file, &b->crack_rule, &b->kcr_solid, &b->kcr_other)) return false;
  if (f >= 9 && !Nad_Read_Items(file, &b->sls_combination)) return false;
  if (f >= 10 && !Nad_Read_Items(file, &b->fire_switch, &b->gamma_fire)) return false;
  if (f >= 11 && !Nad_Read_Items(file, &b->na_21)) return false;
  if (f >= 12 && !Nad_Read_Items(file, &b->na_20)) return false;
  if (f >= 13 && !Nad_Read_Items(file, &b->na_8_1_6)) return false;
  if (f >= 14 && !Nad_Read_Items(file, &b->na_7)) return false;
  if (f >= 15 && !Nad_Read_Items(file, &b->kshape_coefficient, &b->kshape_maximum)) return false;
  if (f >= 16 && !Nad_Read_Items(file, &b->glulam_slenderness)) return false;
  if (f >= 17 && !Nad_Read_Items(file, &b->gamma_clt)) return false;
  return true;
}

// What a section of format f lacks of the German annex's rules follows its variant.
void carry_variant(NadEC5* b, int f) {
  const bool german = b->variant != 0;
  for (const VariantSwitch& s : kVariantSwitches)
    if (f <= s.last_format_without) b->*s.field = german ? 1 : 0;
  if (f <= kLastFormatWithoutKshape) {
    b->kshape_coefficient = german ? 0.05 : 0.15;
    b->kshape_maximum = german ? 1.3 : 2.0;
  }
}

}  // namespace

void Init_NAD_EC5(NadEC5* block) {
  if (block != nullptr) *block = kDefaults;
}

int Write_NAD_EC5(std::FILE* file, const NadEC5* block) {
  if (file == nullptr || block == nullptr) return 0;
  const NadEC5& b = *block;
  bool ok = std::fprintf(file, " %d\n %d\n %d\n", 17, b.variant, b.na_1) >= 0;
  ok = ok && std::fprintf(file, " %d %lf %lf %lf\n", b.crack_rule == 0 ? 1 : 0, b.kcr_solid,
                          b.kcr_solid, b.kcr_other) >= 0;
  ok = ok && std::fprintf(file, " %d\n", b.na_11) >= 0;
  ok = ok && std::fprintf(file, " %lf %lf %lf %lf %lf %lf\n", b.gamma_solid, b.gamma_glulam,
                          b.gamma_lvl, b.gamma_particleboard, b.gamma_hard_fibreboard,
                          b.gamma_medium_fibreboard) >= 0;
  ok = ok && std::fprintf(file, " %lf %lf %lf %lf %lf\n", b.gamma_mdf, b.gamma_soft_fibreboard,
                          b.gamma_connections, b.gamma_punched_plates, b.gamma_accidental) >= 0;
  ok = ok && std::fprintf(file, " %lf %lf\n", b.gamma_steel_connections, b.gamma_gypsum) >= 0;
  ok = ok && std::fprintf(file, " %d\n %d\n %d\n", b.na_4, b.na_15, b.threaded_rods) >= 0;
  ok = ok && std::fprintf(file, " %d %d\n", b.buckling_na, b.simplified_method) >= 0;
  ok = ok && std::fprintf(file, " %d %.2f %.2f %.2f\n", b.short_term_mean, b.gamma_solid,
                          b.gamma_glulam, b.gamma_accidental) >= 0;
  for (int s = 0; s < kEc5ServiceClasses; ++s)
    ok = ok && std::fprintf(file, " %.2f %.2f %.2f %.2f %.2f\n", b.kmod[0][s], b.kmod[1][s],
                            b.kmod[2][s], b.kmod[3][s], b.kmod[4][s]) >= 0;
  ok = ok && std::fprintf(file, " %.2f %.2f %.2f\n", b.kdef[0], b.kdef[1], b.kdef[2]) >= 0;
  ok = ok && std::fprintf(file, " %.0f %.0f %.0f %.0f %.0f %.0f %d %.2f %.2f %d %d %.2f\n",
                          b.winst_normal, b.wfin_normal, b.wnet_normal, b.winst_cantilever,
                          b.wfin_cantilever, b.wnet_cantilever, b.crack_rule, b.kcr_solid,
                          b.kcr_other, b.sls_combination, b.fire_switch, b.gamma_fire) >= 0;
  for (int32_t value : {b.na_21, b.na_20, b.na_8_1_6, b.na_7})
    ok = ok && std::fprintf(file, " %d  \n", value) >= 0;
  ok = ok && std::fprintf(file, " %f %f %f\n", b.kshape_coefficient, b.kshape_maximum,
                          b.glulam_slenderness) >= 0;
  ok = ok && std::fprintf(file, " %lf \n", b.gamma_clt) >= 0;
  return ok && !std::ferror(file) ? 1 : 0;
}

int Read_NAD_EC5(std::FILE* file, NadEC5* block, int mode) {
  if (block == nullptr) return 1;
  block->format = 0;
  if (file == nullptr) return 1;
  Init_NAD_EC5(block);
  if (mode == 0 && Find_NAD_Section(file, " EC5 Parameter", "#NAD", nullptr) != 1) return 1;
  int format = 0;
  int variant = 0;
  if (std::fscanf(file, "%d", &format) != 1 || std::fscanf(file, "%d", &variant) != 1) return 1;
  block->format = format;
  block->variant = variant;
  if (!read_items(file, block, format)) return 1;
  carry_variant(block, format);
  return 0;
}

void Set_NAD_EC5_Variant(NadEC5* block, int variant) {
  if (block != nullptr) block->variant = variant;
}

int Differs_NAD_EC5(const NadEC5* a, const NadEC5* b) {
  if (a == nullptr || b == nullptr) return 1;
  // Blocks of a format below 10 count as equal, whatever they hold.
  if (a->format < 10 || b->format < 10) return 0;
  for (int32_t NadEC5::*field : kComparedInts)
    if (a->*field != b->*field) return 1;
  for (double NadEC5::*field : kComparedDoubles)
    if (a->*field != b->*field) return 1;
  for (int d = 0; d < kEc5DurationClasses; ++d)
    for (int s = 0; s < kEc5ServiceClasses; ++s)
      if (a->kmod[d][s] != b->kmod[d][s]) return 1;
  for (int s = 0; s < kEc5ServiceClasses; ++s)
    if (a->kdef[s] != b->kdef[s]) return 1;
  return 0;
}

void Copy_NAD_EC5(NadEC5* target, const NadEC5* source) { Nad_Copy_But_Format(target, source); }

int Check_NAD_EC5_Switches() { return 0; }
