// The EC2 block's two value sets, copy, range check and comparison (see ec2_params.h).
//
// The values live in one table in field order, each row with its recommended value of
// EN 1992-1-1, EN 1992-1-2 and EN 1992-2 and its German value (DIN 1045-1 and the German
// annex DIN EN 1992-1-1/NA). A static check below keeps the table in step with the record:
// its rows must cover the 134 values without gap, in order.
#include "annex/ec2_params.h"

#include <cmath>
#include <cstddef>

#include "annex/norm_titles.h"

namespace {

enum class German {
  set,   // the German value of the row
  keep,  // left as the block held it (the bridge stress limits and the prestress scatter)
};

struct ValueRow {
  std::size_t offset;  // of the field in NadEC2
  int count;
  double en[kNadEC2Exposures];
  double german[kNadEC2Exposures];
  German rule = German::set;
};

// The table holds the German interface coefficients c, μ, ν of the newer editions (DIN
// 1045-1:2008, as DIN EN 1992-1-1/NA 6.2.5(1)); the older editions (DIN 1045-1:2001, edition
// switch 1) take these.
constexpr double kJointC2001[kNadEC2Surfaces] = {2.4, 2.0, 1.4, 0.0};
constexpr double kJointMu2001[kNadEC2Surfaces] = {1.0, 0.7, 0.6, 0.5};
constexpr double kJointNu2001 = 0.75;  // ν of shear for all four surfaces


constexpr ValueRow kValues[] = {
    {offsetof(NadEC2, c_min_dur), 12,
     {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5},
     {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4}},
    {offsetof(NadEC2, dc_dur_gamma), 12, {}, {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0}},
    {offsetof(NadEC2, gamma_c), 4, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {offsetof(NadEC2, gamma_s), 4, {1.15, 1.15, 1.15, 1}, {1.15, 1.15, 1.15, 1}},
    {offsetof(NadEC2, gamma_c_bridge), 4, {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {offsetof(NadEC2, gamma_s_bridge), 4, {1.15, 1.15, 1.15, 1}, {1.15, 1.15, 1.15, 1}},
    {offsetof(NadEC2, gamma_c_sls), 1, {1}, {1}},
    {offsetof(NadEC2, gamma_s_sls), 1, {1}, {1}},
    {offsetof(NadEC2, dc_dev), 1, {1}, {1.5}},
    {offsetof(NadEC2, dc_dur_st), 1, {0}, {0}},
    {offsetof(NadEC2, dc_dur_add), 1, {0}, {0}},
    {offsetof(NadEC2, alpha_cc), 1, {1}, {0.85}},
    {offsetof(NadEC2, alpha_ct), 1, {1}, {1}},
    {offsetof(NadEC2, alpha_cc_pl), 1, {0.8}, {0.85}},
    {offsetof(NadEC2, alpha_ct_pl), 1, {0.8}, {1}},
    {offsetof(NadEC2, alpha_lcc), 1, {0.85}, {0.75}},
    {offsetof(NadEC2, alpha_lct), 1, {0.85}, {1}},
    {offsetof(NadEC2, gamma_ce), 1, {1.2}, {1.5}},
    {offsetof(NadEC2, as_min_beam), 1, {0.26}, {1}},
    {offsetof(NadEC2, as_min_column), 1, {0.1}, {0.15}},
    {offsetof(NadEC2, as_vmin_wall), 1, {0.002}, {0.0015}},
    {offsetof(NadEC2, as_min_beam_floor), 1, {0.0013}, {0}},
    {offsetof(NadEC2, as_min_column_floor), 1, {0.002}, {0}},
    {offsetof(NadEC2, k1_redist), 1, {0.44}, {0.64}},
    {offsetof(NadEC2, k2_redist), 1, {1.25}, {0.8}},
    {offsetof(NadEC2, k3_redist), 1, {0.54}, {0.72}},
    {offsetof(NadEC2, k4_redist), 1, {1.25}, {0.8}},
    {offsetof(NadEC2, k5_redist), 1, {0.7}, {0.7}},
    {offsetof(NadEC2, k6_redist), 1, {0.8}, {0.85}},
    {offsetof(NadEC2, redist_extra), 1, {0.7}, {0.8}},
    {offsetof(NadEC2, c_rdc), 1, {0.18}, {0.15}},
    {offsetof(NadEC2, v_min), 1, {0.0525}, {0}},
    {offsetof(NadEC2, k1_shear), 1, {0.15}, {0.12}},
    {offsetof(NadEC2, nu_shear), 1, {0.6}, {0.75}},
    {offsetof(NadEC2, nu_torsion), 1, {0.6}, {0.75}},
    {offsetof(NadEC2, c_lrdc), 1, {0.15}, {0.15}},
    {offsetof(NadEC2, v_lmin), 1, {0.042}, {0}},
    {offsetof(NadEC2, k_l1), 1, {0.15}, {0.12}},
    {offsetof(NadEC2, nu_l_shear), 1, {0.5}, {0.75}},
    {offsetof(NadEC2, nu_l_torsion), 1, {0.5}, {0.75}},
    {offsetof(NadEC2, cot_theta_min), 1, {1}, {0.5773503}},
    {offsetof(NadEC2, cot_theta_max), 1, {2.5}, {3}},
    {offsetof(NadEC2, nu1), 1, {0.6}, {0.75}},
    {offsetof(NadEC2, nu1_l), 1, {0.5}, {0.75}},
    {offsetof(NadEC2, alpha_cw), 1, {1}, {1}},
    {offsetof(NadEC2, k_flange), 1, {0.4}, {0}},
    {offsetof(NadEC2, joint_c), 4, {0.5, 0.4, 0.2, 0.05}, {0.5, 0.4, 0.2, 0}},
    {offsetof(NadEC2, joint_mu), 4, {0.9, 0.7, 0.6, 0.5}, {0.9, 0.7, 0.6, 0.5}},
    // EN: ν of shear (0.6) for every surface.
    {offsetof(NadEC2, joint_nu), 4, {0.6, 0.6, 0.6, 0.6}, {0.7, 0.5, 0.2, 0}},
    {offsetof(NadEC2, rho_w_min), 1, {0.08}, {0.16}},
    {offsetof(NadEC2, cot_theta_fz), 1, {1}, {1}},
    {offsetof(NadEC2, cot_theta_fd), 1, {1.2}, {1.2}},
    {offsetof(NadEC2, k_p), 1, {1.5}, {1}},
    {offsetof(NadEC2, k3_crack), 1, {3.4}, {0}},
    {offsetof(NadEC2, k4_crack), 1, {0.425}, {1 / 3.6}},
    {offsetof(NadEC2, k1_fatigue), 1, {0.85}, {1}},
    {offsetof(NadEC2, gamma_f_fat), 1, {1}, {1}},
    {offsetof(NadEC2, k_slenderness), 5, {1, 1.3, 1.5, 1.2, 0.4}, {1, 0.8, 0.6, 0.7, 2.4}},
    {offsetof(NadEC2, k1_spacing), 1, {1}, {1}},
    {offsetof(NadEC2, beta1), 1, {0.15}, {0.25}},
    {offsetof(NadEC2, beta2), 1, {0.25}, {0.25}},
    {offsetof(NadEC2, theta0_inv), 1, {200}, {200}},
    {offsetof(NadEC2, lambda_c), 1, {0.5}, {0}},
    {offsetof(NadEC2, k_fire_column), 1, {1.1}, {1}},
    {offsetof(NadEC2, k_m_fire), 1, {0.95}, {1}},
    // 20·A·B·C with A 0.7, B 1.1, C 0.7.
    {offsetof(NadEC2, lambda_lim), 1, {10.78}, {16}},
    // German bridge values: those of the building rows.
    {offsetof(NadEC2, alpha_cc_bridge), 1, {0.85}, {0.85}},
    {offsetof(NadEC2, alpha_ct_bridge), 1, {1}, {1}},
    {offsetof(NadEC2, c_rdc_bridge), 1, {0.18}, {0.15}},
    {offsetof(NadEC2, v_min_bridge), 1, {0.0525}, {0}},
    {offsetof(NadEC2, k1_shear_bridge), 1, {0.15}, {0.12}},
    {offsetof(NadEC2, cot_theta_min_bridge), 1, {1}, {0.5773503}},
    {offsetof(NadEC2, cot_theta_max_bridge), 1, {2.5}, {3}},
    {offsetof(NadEC2, alpha_cw_bridge), 1, {1}, {1}},
    {offsetof(NadEC2, nu1_bridge), 1, {0.6}, {0.75}},
    {offsetof(NadEC2, k1_fatigue_bridge), 1, {0.85}, {1}},
    {offsetof(NadEC2, k1_stress), 1, {0.6}, {}, German::keep},
    {offsetof(NadEC2, k2_stress), 1, {0.45}, {}, German::keep},
    {offsetof(NadEC2, k3_stress), 1, {0.8}, {}, German::keep},
    {offsetof(NadEC2, k4_stress), 1, {1}, {}, German::keep},
    {offsetof(NadEC2, k5_stress), 1, {0.65}, {}, German::keep},
    {offsetof(NadEC2, as_min_column_bridge), 1, {0.1}, {0.15}},
    {offsetof(NadEC2, as_min_column_floor_bridge), 1, {0.002}, {0}},
    {offsetof(NadEC2, r_sup_immediate), 1, {1.05}, {}, German::keep},
    {offsetof(NadEC2, r_sup_post), 1, {1.1}, {}, German::keep},
    {offsetof(NadEC2, r_inf_immediate), 1, {0.95}, {}, German::keep},
    {offsetof(NadEC2, r_inf_post), 1, {0.9}, {}, German::keep},
};


constexpr bool rows_cover_values() {
  std::size_t at = offsetof(NadEC2, c_min_dur);
  int count = 0;
  for (const ValueRow& row : kValues) {
    if (row.offset != at) return false;
    at += row.count * sizeof(double);
    count += row.count;
  }
  return count == kNadEC2Values && at == offsetof(NadEC2, r_inf_post) + sizeof(double);
}
static_assert(rows_cover_values(), "the value table must follow the record's fields");

double* values(NadEC2* block, const ValueRow& row) {
  return reinterpret_cast<double*>(reinterpret_cast<char*>(block) + row.offset);
}
const double* values(const NadEC2* block, const ValueRow& row) {
  return reinterpret_cast<const double*>(reinterpret_cast<const char*>(block) + row.offset);
}

// The mode and class fields with their start value and, where checked, their range and the
// value a repair sets; spare_selector is checked with them.
struct SwitchRow {
  int32_t NadEC2::*field;
  int32_t start;
  bool checked;
  int32_t first, last, reset;
};

constexpr SwitchRow mode(int32_t NadEC2::*field) { return {field, 2, true, 1, 2, 2}; }

constexpr SwitchRow kSwitches[] = {
    mode(&NadEC2::as_min_beam_mode),
    mode(&NadEC2::as_min_column_mode),
    mode(&NadEC2::as_vmin_wall_mode),
    mode(&NadEC2::k2_redist_mode),
    mode(&NadEC2::k4_redist_mode),
    mode(&NadEC2::v_min_mode),
    mode(&NadEC2::nu_mode),
    mode(&NadEC2::v_lmin_mode),
    mode(&NadEC2::nu_l_mode),
    mode(&NadEC2::nu1_mode),
    mode(&NadEC2::nu1_l_mode),
    mode(&NadEC2::rho_w_min_mode),
    {&NadEC2::lambda_c_mode, 1, false, 0, 0, 0},
    {&NadEC2::rebar_class_fire, 0, true, 0, 1, 0},
    {&NadEC2::hsc_class_fire, 1, true, 1, 3, 1},
    mode(&NadEC2::lambda_lim_mode),
    mode(&NadEC2::as_min_column_bridge_mode),
    mode(&NadEC2::v_min_bridge_mode),
    mode(&NadEC2::nu1_bridge_mode),
    {&NadEC2::spare_selector, 0, true, 0, 2, 1},
};

template <std::size_t N>
void copy_text(char (&target)[N], const char* text) {
  std::snprintf(target, N, "%s", text);
}

}  // namespace

int Init_NAD_EC2(int code, NadEC2* block) {
  if (block == nullptr) return 0;
  block->variant = 0;
  block->format_number = 1;
  block->spare_value_1 = 0;
  block->spare_value_2 = 0;
  for (int i = 0; i < kNadEC2Situations; ++i)
    copy_text(block->situation_names[i], Bem_Situation_Namen[i]);
  for (int i = 0; i < kNadEC2Exposures; ++i)
    copy_text(block->exposure_names[i], Expo_Klassen_Namen[i]);
  for (int i = 0; i < kNadEC2Surfaces; ++i) copy_text(block->surface_names[i], Fugen_Namen[i]);

  const bool recommended = code == 4 || code == 21;
  for (const ValueRow& row : kValues) {
    if (!recommended && row.rule == German::keep) continue;
    double* v = values(block, row);
    for (int i = 0; i < row.count; ++i) v[i] = recommended ? row.en[i] : row.german[i];
  }
  for (const SwitchRow& s : kSwitches) block->*s.field = s.start;
  if (recommended) return 1;

  block->k2_redist_mode = 1;
  block->k4_redist_mode = 1;
  if (Get_NAD_Concrete_Edition() != 0)
    for (int i = 0; i < kNadEC2Surfaces; ++i) {
      block->joint_c[i] = kJointC2001[i];
      block->joint_mu[i] = kJointMu2001[i];
      block->joint_nu[i] = kJointNu2001;
    }
  return 1;
}

void Init_NAD_EC2_Standard(NadEC2* block) { Init_NAD_EC2(4, block); }

void Copy_NAD_EC2(NadEC2* target, const NadEC2* source) {
  if (target == nullptr || source == nullptr || target == source) return;
  const int32_t format_number = target->format_number;
  const double spare_1 = target->spare_value_1;
  const double spare_2 = target->spare_value_2;
  *target = *source;
  target->format_number = format_number;
  target->spare_value_1 = spare_1;
  target->spare_value_2 = spare_2;
}

void Set_NAD_EC2_Variant(NadEC2* block, int variant) {
  if (block != nullptr) block->variant = variant;
}

int Check_NAD_EC2_Switches(NadEC2* block, int repair) {
  if (block == nullptr) return 0;
  if (block->variant != 0) {
    block->k_fire_column = 1.0;
    block->k_m_fire = 1.0;
  }
  int count = 0;
  for (const SwitchRow& s : kSwitches) {
    int32_t& value = block->*s.field;
    if (!s.checked || (value >= s.first && value <= s.last)) continue;
    ++count;
    if (repair) value = s.reset;
  }
  return count;
}

int Differs_NAD_EC2(const NadEC2* a, const NadEC2* b) {
  if (a == nullptr || b == nullptr) return 1;
  if (a->format_number < 1 || b->format_number < 1) return 0;
  if (a->variant != b->variant) return 1;
  for (const SwitchRow& s : kSwitches)
    if (a->*s.field != b->*s.field) return 1;
  for (const ValueRow& row : kValues) {
    const double* x = values(a, row);
    const double* y = values(b, row);
    for (int i = 0; i < row.count; ++i)
      if (std::fabs(x[i] - y[i]) > 0.0001) return 1;
  }
  return 0;
}
