// The "#EC2" section of an annex file (see ec2_params.h): the writer of format 18 and the
// reader of formats 0 to 18.
//
// The annex editor added fields at the end of the section with every format; the reader
// takes the items of the oldest format (lines 1 to 7), the format number, then what each
// newer format added, and sets what an older format lacks. Tokens are read whole and bounded:
// one that is longer than kMaxToken, is no number or is not finite fails the read there.
#include "annex/ec2_params.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "annex/block_fields.h"
#include "base/text_file.h"

namespace {

constexpr std::size_t kMaxToken = 64;

void item(std::FILE* file, int32_t value) { std::fprintf(file, " %d", value); }
void item(std::FILE* file, double value) { std::fprintf(file, " %lf", value); }
template <std::size_t N>
void item(std::FILE* file, const double (&values)[N]) {
  for (double v : values) item(file, v);
}

template <typename... T>
void line(std::FILE* file, const T&... items) {
  (item(file, items), ...);
  std::fputc('\n', file);
}

void pairs(std::FILE* file, const double* first, const double* second) {
  for (int i = 0; i < 4; ++i) item(file, first[i]), item(file, second[i]);
  std::fputc('\n', file);
}

// Whitespace-separated tokens across line ends; after the first failure every further read
// fails and stores nothing.
class Tokens {
 public:
  explicit Tokens(std::FILE* file) : file_(file) {}
  bool ok() const { return ok_; }

  std::string word() {
    std::string text;
    if (!ok_) return text;
    int c = Skip_White_Space(file_);
    while (c != EOF && !std::isspace(c)) {
      if (text.size() == kMaxToken) {
        ok_ = false;
        return text;
      }
      text.push_back(static_cast<char>(c));
      c = std::fgetc(file_);
    }
    if (c != EOF) std::ungetc(c, file_);
    ok_ = !text.empty();
    return text;
  }
  void skip() { word(); }

  void convert(const std::string& text, double* value) {
    if (!ok_) return;
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    ok_ = !text.empty() && *end == '\0' && Nad_Finite_Number(x);
    if (ok_) *value = x;
  }
  void convert(const std::string& text, int32_t* value) {
    if (!ok_) return;
    char* end = nullptr;
    errno = 0;
    const long x = std::strtol(text.c_str(), &end, 10);
    ok_ = !text.empty() && *end == '\0' && errno == 0 && x >= std::numeric_limits<int32_t>::min() &&
          x <= std::numeric_limits<int32_t>::max();
    if (ok_) *value = static_cast<int32_t>(x);
  }

  template <typename... T>
  void get(T&... fields) {
    (get_one(fields), ...);
  }

 private:
  void get_one(double& value) { convert(word(), &value); }
  void get_one(int32_t& value) { convert(word(), &value); }
  template <std::size_t N>
  void get_one(double (&values)[N]) {
    for (double& v : values) get_one(v);
  }

  std::FILE* file_;
  bool ok_ = true;
};

void read_pairs(Tokens& in, double* first, double* second) {
  for (int i = 0; i < 4; ++i) in.get(first[i], second[i]);
}

// Lines 1 to 7, the format number and what formats 1 to 18 add; false at the first failure.
bool read_body(Tokens& in, NadEC2& b, int32_t* format) {
  in.get(b.k2_redist_mode, b.k4_redist_mode, b.as_min_beam_mode, b.v_min_mode, b.nu_mode,
         b.v_lmin_mode, b.nu_l_mode, b.nu1_mode, b.rho_w_min_mode, b.dc_dev, b.dc_dur_st,
         b.dc_dur_add, b.gamma_f_fat, b.alpha_ct);
  in.get(b.as_min_beam, b.rho_w_min, b.cot_theta_fz, b.cot_theta_fd, b.k1_redist, b.k2_redist,
         b.k3_redist, b.k4_redist);
  in.get(b.k5_redist, b.k6_redist, b.nu_torsion, b.c_rdc, b.v_min, b.k1_shear, b.nu_shear,
         b.c_lrdc, b.v_lmin, b.k_l1);
  in.get(b.nu_l_shear, b.cot_theta_min, b.cot_theta_max);
  // Format 12 wrote something else in this place; it is converted only for the others.
  const std::string spare_2 = in.word();
  in.get(b.nu1, b.alpha_cw, b.k_flange, b.k1_fatigue, b.k3_crack, b.k4_crack);
  read_pairs(in, b.joint_c, b.joint_mu);
  in.get(b.c_min_dur, b.dc_dur_gamma);
  int32_t v = 0;
  in.get(v);
  if (v != 12) in.convert(spare_2, &b.spare_value_2);
  if (!in.ok()) return false;
  *format = v;

  if (v >= 1) {
    in.get(b.nu1_l_mode, b.nu1_l);
    if (v == 12)
      in.skip();
    else
      in.get(b.spare_value_1);
  }
  if (v >= 2) in.get(b.as_min_column_mode, b.as_min_column, b.as_vmin_wall_mode, b.as_vmin_wall);
  if (v >= 3) in.get(b.lambda_c_mode, b.lambda_c, b.rebar_class_fire);
  if (v >= 4) in.get(b.k_slenderness);
  if (v >= 5) in.get(b.alpha_cc, b.alpha_cc_pl, b.alpha_ct_pl);
  if (v >= 6) in.get(b.k_p);
  if (!in.ok()) return false;
  if (v <= 6) {
    // Up to format 6 the file held the coefficient of EN 1992-1-1 eq. (6.3N) itself (0.035);
    // the block holds x in x/γc·k^1.5·fck^0.5, which with γc 1.5 is 0.035·1.5.
    b.v_min *= 1.5;
    b.nu_torsion = b.nu_shear;
    b.nu_l_torsion = b.nu_l_shear;
  }
  if (v >= 7) {
    in.get(b.beta1, b.nu_l_torsion, b.k1_spacing, b.beta2);
    if (v == 12) {
      in.skip();
      in.skip();
    } else {
      in.get(b.gamma_c_sls, b.gamma_s_sls);
    }
    in.get(b.as_min_column_floor, b.as_min_beam_floor);
    read_pairs(in, b.gamma_c, b.gamma_s);
    in.get(b.spare_selector, b.variant, b.joint_nu, b.alpha_lcc, b.alpha_lct);
  }
  if (v >= 8) in.get(b.hsc_class_fire, b.k_fire_column);
  if (v >= 9) in.get(b.gamma_ce);
  if (v >= 10) in.get(b.k_m_fire);
  if (v >= 11) in.get(b.lambda_lim_mode, b.lambda_lim);
  if (v >= 12) in.get(b.redist_extra);
  if (!in.ok()) return false;
  if (v <= 13) {
    b.gamma_c_sls = 1.0;
    b.gamma_s_sls = 1.0;
  }
  if (v >= 15) {
    in.get(b.alpha_cc_bridge, b.alpha_ct_bridge, b.c_rdc_bridge, b.v_min_bridge,
           b.k1_shear_bridge, b.cot_theta_min_bridge, b.cot_theta_max_bridge,
           b.alpha_cw_bridge, b.nu1_bridge, b.k1_fatigue_bridge, b.as_min_column_bridge,
           b.as_min_column_floor_bridge);
    in.get(b.as_min_column_bridge_mode, b.v_min_bridge_mode, b.nu1_bridge_mode);
  }
  if (!in.ok()) return false;
  if (v <= 14 && b.variant != 0) {
    // A German set before format 15 carried no bridge values: it takes these fixed ones.
    Set_NAD_EC2_German_Bridge_Values(&b);
  }
  if (v >= 16) in.get(b.k1_stress, b.k2_stress, b.k3_stress, b.k4_stress, b.k5_stress);
  if (v >= 17) {
    read_pairs(in, b.gamma_c_bridge, b.gamma_s_bridge);
    in.get(b.r_sup_immediate, b.r_inf_immediate, b.r_sup_post, b.r_inf_post);
  }
  if (!in.ok()) return false;
  if (v <= 16) {
    // Sets before format 17 carried no bridge partial factors and no scatter of the
    // prestress.
    Set_NAD_EC2_Bridge_Factors(&b);
  }
  if (v >= 18) in.get(b.theta0_inv);
  return in.ok();
}

}  // namespace

void Set_NAD_EC2_German_Bridge_Values(NadEC2* block) {
  NadEC2& b = *block;
  b.alpha_cc_bridge = 0.85;
  b.alpha_ct_bridge = 1.0;
  b.c_rdc_bridge = 0.15;
  b.v_min_bridge = 0.0525;
  b.k1_shear_bridge = 0.12;
  b.cot_theta_min_bridge = 1.0;
  b.cot_theta_max_bridge = 1.75;
  b.alpha_cw_bridge = 1.0;
  b.nu1_bridge = 0.75;
  b.k1_fatigue_bridge = 1.0;
  b.as_min_column_bridge = 0.15;
  b.as_min_column_floor_bridge = 0.003;
  b.as_min_column_bridge_mode = 2;
  b.v_min_bridge_mode = 2;
  b.nu1_bridge_mode = 1;
}

void Set_NAD_EC2_Bridge_Factors(NadEC2* block) {
  NadEC2& b = *block;
  constexpr double kGammaC[4] = {1.5, 1.5, 1.5, 1.2}, kGammaCGerman[4] = {1.5, 1.5, 1.5, 1.3};
  for (int i = 0; i < 4; ++i) {
    b.gamma_c_bridge[i] = b.variant != 0 ? kGammaCGerman[i] : kGammaC[i];
    b.gamma_s_bridge[i] = i < 3 ? 1.15 : 1.0;
  }
  if (b.variant != 0) {
    b.r_sup_immediate = 1.05;
    b.r_sup_post = 1.10;
    b.r_inf_immediate = 0.95;
    b.r_inf_post = 0.90;
  } else {
    // r_inf_post keeps its value.
    b.r_sup_immediate = 1.0;
    b.r_sup_post = 1.0;
    b.r_inf_immediate = 1.0;
  }
}

int Write_NAD_EC2(std::FILE* file, const NadEC2* block) {
  if (file == nullptr || block == nullptr) return 0;
  const NadEC2& b = *block;
  line(file, b.k2_redist_mode, b.k4_redist_mode, b.as_min_beam_mode, b.v_min_mode, b.nu_mode,
       b.v_lmin_mode, b.nu_l_mode, b.nu1_mode, b.rho_w_min_mode, b.dc_dev, b.dc_dur_st,
       b.dc_dur_add, b.gamma_f_fat, b.alpha_ct);
  line(file, b.as_min_beam, b.rho_w_min, b.cot_theta_fz, b.cot_theta_fd, b.k1_redist,
       b.k2_redist, b.k3_redist, b.k4_redist);
  line(file, b.k5_redist, b.k6_redist, b.nu_torsion, b.c_rdc, b.v_min, b.k1_shear, b.nu_shear,
       b.c_lrdc, b.v_lmin, b.k_l1);
  line(file, b.nu_l_shear, b.cot_theta_min, b.cot_theta_max, b.spare_value_2, b.nu1, b.alpha_cw,
       b.k_flange, b.k1_fatigue, b.k3_crack, b.k4_crack);
  pairs(file, b.joint_c, b.joint_mu);
  line(file, b.c_min_dur);
  line(file, b.dc_dur_gamma);
  line(file, int32_t{18});
  line(file, b.nu1_l_mode, b.nu1_l, b.spare_value_1);
  line(file, b.as_min_column_mode, b.as_min_column, b.as_vmin_wall_mode, b.as_vmin_wall);
  line(file, b.lambda_c_mode, b.lambda_c, b.rebar_class_fire);
  line(file, b.k_slenderness);
  line(file, b.alpha_cc, b.alpha_cc_pl, b.alpha_ct_pl);
  line(file, b.k_p);
  line(file, b.beta1, b.nu_l_torsion, b.k1_spacing, b.beta2, b.gamma_c_sls, b.gamma_s_sls,
       b.as_min_column_floor, b.as_min_beam_floor);
  pairs(file, b.gamma_c, b.gamma_s);
  line(file, b.spare_selector, b.variant);
  line(file, b.joint_nu);
  line(file, b.alpha_lcc, b.alpha_lct);
  line(file, b.hsc_class_fire, b.k_fire_column);
  line(file, b.gamma_ce);
  line(file, b.k_m_fire);
  line(file, b.lambda_lim_mode, b.lambda_lim);
  line(file, b.redist_extra);
  line(file, b.alpha_cc_bridge, b.alpha_ct_bridge, b.c_rdc_bridge, b.v_min_bridge,
       b.k1_shear_bridge, b.cot_theta_min_bridge, b.cot_theta_max_bridge, b.alpha_cw_bridge,
       b.nu1_bridge, b.k1_fatigue_bridge, b.as_min_column_bridge, b.as_min_column_floor_bridge);
  line(file, b.as_min_column_bridge_mode, b.v_min_bridge_mode, b.nu1_bridge_mode);
  std::fprintf(file, " %lf  %lf  %lf  %lf %lf\n", b.k1_stress, b.k2_stress, b.k3_stress,
               b.k4_stress, b.k5_stress);
  pairs(file, b.gamma_c_bridge, b.gamma_s_bridge);
  line(file, b.r_sup_immediate, b.r_inf_immediate, b.r_sup_post, b.r_inf_post);
  line(file, b.theta0_inv);
  return std::ferror(file) ? 0 : 1;
}

void Read_NAD_EC2(std::FILE* file, NadEC2* block) {
  if (file == nullptr || block == nullptr) return;
  Init_NAD_EC2(4, block);
  block->variant = 0;
  block->format_number = 0;
  Tokens in(file);
  int32_t format = 0;
  if (!read_body(in, *block, &format)) return;
  if (format != 0) block->format_number = format;
  Check_NAD_EC2_Switches(block, 0);
}
