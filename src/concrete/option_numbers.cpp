// The numeric block of a design-option record (see option_services.h).
//
// The block is two tables: the values in their order (integers, then reals) and the rows
// they are printed in. The values of module levels 0 and 1 come first in each table; from
// level 2 on the rest follow. A row prints six blanks and its values, each after a blank
// but the first; a row without a line end is continued by the next.
#include <cstdio>

#include "concrete/design_options.h"
#include "concrete/normalisation.h"
#include "concrete/option_services.h"
#include "platform/winlib/environment.h"

namespace {

using B = Bemessungsoptionen;

// An integer as written: the field, or -1 when a switch is off, or + 10 when a switch is set.
enum class IntRule { plain, minus_one_when, plus_ten_when };
struct IntValue {
  int32_t B::*field;
  int32_t B::*switch_field = nullptr;
  IntRule rule = IntRule::plain;
};

enum class RealRule { plain, plate_width, plate_increase };
struct RealValue {
  double B::*field;
  RealRule rule = RealRule::plain;
};

struct Row {
  int count;
  bool newline;
};

constexpr IntValue kInts[] = {
    // every level
    {&B::design_member}, {&B::arrangement}, {&B::spiral_on}, {&B::d88_concrete},
    {&B::d88_long_steel}, {&B::d88_shear_steel}, {&B::d88_shear_on}, {&B::d88_staggered},
    {&B::d88_full_shear}, {&B::d88_k_rule}, {&B::d88_precast}, {&B::d88_min_reinf},
    {&B::d88_plate_strip},
    {&B::d88_crack_on}, {&B::d88_fatigue_on}, {&B::d88_environment}, {&B::d88_bond},
    {&B::din_concrete_class},
    {&B::din_long_steel}, {&B::din_shear_steel}, {&B::din_shear_on},
    {&B::din_min_reinf_rule, &B::din_min_reinf_off, IntRule::minus_one_when},
    {&B::din_shear_min_on},
    {&B::din_crack_on}, {&B::din_fatigue_on}, {&B::din_stress_on}, {&B::din_crack_reserved},
    {&B::din_bond},
    {&B::d88_first_crack}, {&B::din_k_induction, &B::din_k_given, IntRule::plus_ten_when},
    {&B::din_fatigue_bar_dia}, {&B::din_avoid_shear_reinf},
    {&B::din_joint_on}, {&B::din_joint_surface},
    // level 2 and above
    {&B::d88_static_rules}, {&B::din_crack_load_on}, {&B::din_utilisation_on},
    {&B::ec_concrete_class},
    {&B::ec_long_steel}, {&B::ec_shear_steel}, {&B::ec_shear_on},
    {&B::ec_min_reinf_rule, &B::ec_min_reinf_off, IntRule::minus_one_when},
    {&B::ec_shear_min_on},
    {&B::ec_crack_on}, {&B::ec_fatigue_on}, {&B::ec_stress_on}, {&B::ec_bond},
    {&B::ec_k_induction, &B::ec_k_given, IntRule::plus_ten_when}, {&B::ec_fatigue_bar_dia},
    {&B::ec_avoid_shear_reinf}, {&B::ec_joint_on}, {&B::ec_joint_surface},
    {&B::din_strut_angle}, {&B::ec_strut_angle}, {&B::din_joint_tension},
    {&B::ec_joint_tension},
    {&B::din_short_term}, {&B::ec_short_term}, {&B::reserved_int_1}, {&B::reserved_int_2},
    {&B::reserved_int_3}, {&B::reserved_int_4}, {&B::reserved_int_5}, {&B::reserved_int_6},
    {&B::ec_crack_load_on}, {&B::reserved_int_7}, {&B::din_creep_on}, {&B::ec_creep_on},
    {&B::din_slow_concrete}, {&B::ec_slow_concrete}};
constexpr int kIntsLow = 34;
constexpr Row kIntRows[] = {{4, false}, {4, false}, {5, false}, {5, false}, {5, false},
                            {5, false}, {4, true},  {2, true},
                            // level 2 and above
                            {4, false}, {5, false}, {4, false}, {5, true}, {4, false},
                            {4, true},  {4, false}, {4, false}, {2, true}};

constexpr RealValue kReals[] = {
    // every level
    {&B::axis_1}, {&B::axis_2}, {&B::axis_3}, {&B::axis_4}, {&B::transverse_ratio},
    {&B::beff_start, RealRule::plate_width}, {&B::basic_reinf_1},
    {&B::basic_reinf_2}, {&B::basic_reinf_3}, {&B::basic_reinf_4}, {&B::spiral_dw},
    {&B::spiral_bar}, {&B::spiral_pitch}, {&B::spiral_length},
    {&B::d88_crack_dia_1}, {&B::d88_crack_dia_2}, {&B::d88_crack_dia_3}, {&B::d88_crack_dia_4},
    {&B::d88_crack_width}, {&B::d88_stress_range},
    {&B::din_density}, {&B::din_d_sigma_rsk}, {&B::din_conc_stress_limit},
    {&B::din_steel_stress_limit}, {&B::din_crack_width},
    {&B::din_crack_dia_1}, {&B::din_crack_dia_2}, {&B::din_crack_dia_3}, {&B::din_crack_dia_4},
    {&B::din_fck}, {&B::din_alpha}, {&B::din_eps_c2}, {&B::din_eps_c2u}, {&B::din_n},
    {&B::din_fyk}, {&B::din_ftk}, {&B::din_eps_su}, {&B::din_es},
    {&B::din_fyk_2}, {&B::din_ftk_2}, {&B::din_eps_su_2}, {&B::din_es_2},
    {&B::d88_k_zt}, {&B::din_k_zt}, {&B::beff_increase, RealRule::plate_increase},
    {&B::din_strut_degrees}, {&B::max_reinf_ratio}, {&B::din_ecm},
    {&B::din_joint_angle},
    // level 2 and above
    {&B::ec_density}, {&B::ec_d_sigma_rsk}, {&B::ec_conc_stress_limit},
    {&B::ec_steel_stress_limit}, {&B::ec_crack_width},
    {&B::ec_crack_dia_1}, {&B::ec_crack_dia_2}, {&B::ec_crack_dia_3}, {&B::ec_crack_dia_4},
    {&B::ec_fck}, {&B::ec_alpha}, {&B::ec_eps_c2}, {&B::ec_eps_c2u}, {&B::ec_n},
    {&B::ec_fyk}, {&B::ec_ftk}, {&B::ec_eps_su}, {&B::ec_es},
    {&B::ec_fyk_2}, {&B::ec_ftk_2}, {&B::ec_eps_su_2}, {&B::ec_es_2},
    {&B::ec_k_zt}, {&B::ec_strut_degrees}, {&B::ec_ecm}, {&B::ec_joint_angle},
    {&B::din_k_zt0},
    {&B::ec_k_zt0}, {&B::stirrup_basic}, {&B::reserved_real_1}, {&B::reserved_real_2},
    {&B::reserved_real_3}, {&B::reserved_real_4}, {&B::reserved_real_5}, {&B::reserved_real_6},
    {&B::reserved_real_7}, {&B::reserved_real_8}, {&B::reserved_real_9},
    {&B::reserved_real_10},
    {&B::reserved_real_11}, {&B::reserved_real_12}, {&B::reserved_real_13},
    {&B::reserved_real_14},
    {&B::reserved_real_15}, {&B::reserved_real_16}, {&B::reserved_real_17},
    {&B::reserved_real_18},
    {&B::din_joint_width}, {&B::ec_joint_width}, {&B::reserved_real_19}, {&B::ec_z_limit},
    {&B::din_torsion_wall}, {&B::ec_torsion_wall}, {&B::reserved_real_20},
    {&B::din_efficiency}, {&B::ec_efficiency},
    {&B::reserved_real_21}, {&B::din_z_limit}, {&B::din_d_sigma_rskv}, {&B::ec_d_sigma_rskv},
    {&B::din_creep_coeff}, {&B::din_shrinkage}, {&B::ec_creep_coeff}, {&B::ec_shrinkage},
    {&B::din_concrete_value}, {&B::ec_concrete_value}, {&B::reserved_real_22}};
constexpr int kRealsLow = 49;
constexpr Row kRealRows[] = {{7, true}, {7, true}, {6, true}, {5, true}, {4, true},
                             {5, false}, {4, false}, {4, true}, {6, true}, {1, true},
                             // level 2 and above
                             {5, true}, {4, true}, {5, false}, {4, false}, {4, true},
                             {5, true}, {4, true}, {4, false}, {4, false}, {4, true},
                             {4, true}, {4, true}, {5, true}, {4, true}, {4, true}, {3, true}};
constexpr int kIntRowsLow = 8;
constexpr int kRealRowsLow = 10;

constexpr int row_total(const Row* rows, int from, int to) {
  int n = 0;
  for (int k = from; k < to; ++k) n += rows[k].count;
  return n;
}
constexpr int kIntRowCount = sizeof kIntRows / sizeof kIntRows[0];
constexpr int kRealRowCount = sizeof kRealRows / sizeof kRealRows[0];
static_assert(row_total(kIntRows, 0, kIntRowsLow) == kIntsLow);
static_assert(row_total(kIntRows, 0, kIntRowCount) == sizeof kInts / sizeof kInts[0]);
static_assert(row_total(kRealRows, 0, kRealRowsLow) == kRealsLow);
static_assert(row_total(kRealRows, 0, kRealRowCount) == sizeof kReals / sizeof kReals[0]);

int int_value(const B& r, const IntValue& v) {
  switch (v.rule) {
    case IntRule::minus_one_when: return r.*v.switch_field ? -1 : r.*v.field;
    case IntRule::plus_ten_when: return r.*v.field + (r.*v.switch_field ? 10 : 0);
    case IntRule::plain: break;
  }
  return r.*v.field;
}

// With `reversed` the member is read from its end: its plate width there and the increase
// towards the start.
double real_value(const B& r, const RealValue& v, bool reversed) {
  if (reversed && v.rule == RealRule::plate_width) return r.beff_start + r.beff_increase;
  if (reversed && v.rule == RealRule::plate_increase) return -r.beff_increase;
  return r.*v.field;
}

// Prints the rows; value(k) gives the k-th value of the table as text.
template <typename Value>
bool print_rows(std::FILE* file, const Row* rows, int row_count, Value value) {
  int k = 0;
  bool ok = true;
  for (int i = 0; i < row_count; ++i) {
    ok = std::fputs("     ", file) >= 0 && ok;
    for (int j = 0; j < rows[i].count; ++j, ++k) ok = value(file, k) && ok;
    if (rows[i].newline) ok = std::fputc('\n', file) != EOF && ok;
  }
  return ok;
}

// Application 105 keeps the plate widths the record has and fills the ones it lacks from
// the arguments; every other application takes the arguments.
void set_plate_widths(B* r, int app, double start_width, double end_width) {
  if (app != 105) {
    r->beff_start = start_width;
    r->beff_increase = end_width - start_width;
    return;
  }
  const double record_end = r->beff_start + r->beff_increase;
  if (r->beff_start < 0.1) {
    const double end = record_end >= 0.1 ? record_end : end_width;
    r->beff_start = start_width;
    r->beff_increase = end - r->beff_start;
  } else if (record_end < 0.1) {
    r->beff_increase = end_width - r->beff_start;
  }
}

}  // namespace

int Write_Bemessungsoptionen_Block(std::FILE* file, const Bemessungsoptionen* record,
                                   int reversed) {
  if (!file || !record) return 1;
  const bool full = Get_Bemop_Level() >= 2;
  const int int_rows = full ? kIntRowCount : kIntRowsLow;
  const int real_rows = full ? kRealRowCount : kRealRowsLow;
  const B& r = *record;
  bool ok = std::fprintf(file, "%5d %d\n", row_total(kIntRows, 0, int_rows),
                         row_total(kRealRows, 0, real_rows)) >= 0;
  ok = print_rows(file, kIntRows, int_rows, [&](std::FILE* f, int k) {
         return std::fprintf(f, " %d", int_value(r, kInts[k])) >= 0;
       }) && ok;
  ok = print_rows(file, kRealRows, real_rows, [&](std::FILE* f, int k) {
         return std::fprintf(f, " %f", real_value(r, kReals[k], reversed != 0)) >= 0;
       }) && ok;
  return ok && !std::ferror(file) ? 0 : 1;
}

int Write_Bemessungsoptionen_Numbers(std::FILE* file, Bemessungsoptionen* record, int kind,
                                     double start_width, double end_width, int reversed) {
  if (!file || !record) return 1;
  int app = CurOb_Application_Number();
  app = app == 114 ? 104 : app == 115 ? 105 : app;
  Adjust_Bemessungsoptionen(record, kind);
  set_plate_widths(record, app, start_width, end_width);
  return Write_Bemessungsoptionen_Block(file, record, reversed);
}
