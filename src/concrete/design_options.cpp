// The member design options (see design_options.h).
//
// Owns the template, the module settings and the concrete class hook. The table below is
// the record's field list with each field's default (and the one differing default of two
// host applications), its copy groups and whether the file block stores it.
#include "concrete/design_options.h"

#include <cstring>

#include "base/alloc.h"
#include "platform/winlib/environment.h"

namespace {

using B = Bemessungsoptionen;

// A marker that stands for the module's own creep hook, present from the start.
const char kCreepHookPresent = 0;

struct State {
  bool built = false;
  Bemessungsoptionen templ{};
  int level = 0;
  const void* creep_hook = &kCreepHookPresent;
  const void* hook2 = nullptr;
  unsigned flags = 23;
  const void* stirrup_hook = nullptr;
  ComponentConcreteClassFn concrete_class = nullptr;
};

State& state() {
  static State s;
  return s;
}

void set(Bemessungsoptionen* r, const BemopField& f, double v) {
  if (f.i) r->*f.i = static_cast<int32_t>(v);
  else r->*f.d = v;
}

void copy_field(const Bemessungsoptionen* from, Bemessungsoptionen* to, const BemopField& f) {
  if (f.i) to->*f.i = from->*f.i;
  else to->*f.d = from->*f.d;
}

// Every field to its default for the current application.
void defaults(Bemessungsoptionen* r) {
  const int app = CurOb_Application_Number();
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& f = Bemop_Fields[k];
    set(r, f, f.app_a && (app == f.app_a || app == f.app_b) ? f.app_value : f.default_value);
  }
}

const Bemessungsoptionen& built_template() {
  State& s = state();
  if (!s.built) {
    defaults(&s.templ);
    s.built = true;
  }
  return s.templ;
}

}  // namespace

// Field order as the record is specified; the din_/ec_ twins interleave as they do there.
const BemopField Bemop_Fields[] = {
    {"owner_index", &B::owner_index, nullptr, -1, -1, 0, 0, 0x00000000u, false},
    {"design_member", &B::design_member, nullptr, 1, 1, 0, 0, 0x00000004u, true},
    {"arrangement", &B::arrangement, nullptr, 1, 1, 0, 0, 0x00000004u, true},
    {"spiral_on", &B::spiral_on, nullptr, 0, 0, 0, 0, 0x00000004u, true},
    {"d88_concrete", &B::d88_concrete, nullptr, 1, 1, 0, 0, 0x00000040u, true},
    {"d88_long_steel", &B::d88_long_steel, nullptr, 2, 2, 0, 0, 0x00000040u, true},
    {"d88_shear_steel", &B::d88_shear_steel, nullptr, 2, 2, 0, 0, 0x00000040u, true},
    {"d88_shear_on", &B::d88_shear_on, nullptr, 1, 1, 0, 0, 0x00000080u, true},
    {"d88_staggered", &B::d88_staggered, nullptr, 1, 1, 0, 0, 0x00000080u, true},
    {"d88_full_shear", &B::d88_full_shear, nullptr, 0, 0, 0, 0, 0x00000080u, true},
    {"d88_k_rule", &B::d88_k_rule, nullptr, 1, 1, 0, 0, 0x00000080u, true},
    {"d88_plate_strip", &B::d88_plate_strip, nullptr, 0, 0, 0, 0, 0x00000080u, true},
    {"d88_precast", &B::d88_precast, nullptr, 0, 0, 0, 0, 0x00000080u, true},
    {"d88_min_reinf", &B::d88_min_reinf, nullptr, 1, 1, 0, 0, 0x00000040u, true},
    {"d88_crack_on", &B::d88_crack_on, nullptr, 1, 1, 0, 0, 0x00000100u, true},
    {"d88_fatigue_on", &B::d88_fatigue_on, nullptr, 1, 1, 0, 0, 0x00000200u, true},
    {"d88_environment", &B::d88_environment, nullptr, 1, 1, 0, 0, 0x00000100u, true},
    {"d88_bond", &B::d88_bond, nullptr, 0, 0, 0, 0, 0x00000100u, true},
    {"d88_first_crack", &B::d88_first_crack, nullptr, 2, 2, 0, 0, 0x00000100u, true},
    {"d88_crack_method", &B::d88_crack_method, nullptr, 1, 1, 0, 0, 0x00000100u, true},
    {"d88_static_rules", &B::d88_static_rules, nullptr, 1, 1, 0, 0, 0x00000100u, true},
    {"din_concrete_class", &B::din_concrete_class, nullptr, 8, 8, 0, 0, 0x00000800u, true},
    {"din_long_steel", &B::din_long_steel, nullptr, 2, 2, 0, 0, 0x00000800u, true},
    {"din_shear_steel", &B::din_shear_steel, nullptr, 2, 2, 0, 0, 0x00000800u, true},
    {"din_shear_on", &B::din_shear_on, nullptr, 1, 1, 0, 0, 0x00001000u, true},
    {"din_min_reinf_rule", &B::din_min_reinf_rule, nullptr, 1, 1, 0, 0, 0x00000800u, true},
    {"din_creep_on", &B::din_creep_on, nullptr, 0, 0, 0, 0, 0x00000800u, true},
    {"din_shear_min_on", &B::din_shear_min_on, nullptr, 0, 0, 0, 0, 0x00001000u, true},
    {"din_avoid_shear_reinf", &B::din_avoid_shear_reinf, nullptr, 0, 0, 0, 0, 0x00001000u, true},
    {"din_concrete_from_material", &B::din_concrete_from_material, nullptr, 1, 1, 0, 0, 0x00000800u, true},
    {"din_joint_on", &B::din_joint_on, nullptr, 0, 0, 0, 0, 0x00001000u, true},
    {"din_joint_surface", &B::din_joint_surface, nullptr, 2, 2, 0, 0, 0x00001000u, true},
    {"din_utilisation_on", &B::din_utilisation_on, nullptr, 0, 0, 0, 0, 0x00000800u, true},
    {"din_min_reinf_off", &B::din_min_reinf_off, nullptr, 0, 0, 0, 0, 0x00000800u, true},
    {"din_buckling_on", &B::din_buckling_on, nullptr, 1, 1, 0, 0, 0x00000800u, true},
    {"din_fire_option", &B::din_fire_option, nullptr, 0, 0, 0, 0, 0x00400000u, true},
    {"din_crack_on", &B::din_crack_on, nullptr, 1, 1, 0, 0, 0x00004000u, true},
    {"din_fatigue_on", &B::din_fatigue_on, nullptr, 1, 1, 0, 0, 0x00002000u, true},
    {"din_stress_on", &B::din_stress_on, nullptr, 1, 1, 0, 0, 0x00008000u, true},
    {"din_deflection_on", &B::din_deflection_on, nullptr, 0, 0, 0, 0, 0x01000000u, false},
    {"din_fatigue_bar_dia", &B::din_fatigue_bar_dia, nullptr, 28, 28, 0, 0, 0x00002000u, true},
    {"din_bond", &B::din_bond, nullptr, 0, 0, 0, 0, 0x00004000u, true},
    {"din_k_induction", &B::din_k_induction, nullptr, 1, 1, 0, 0, 0x00004000u, true},
    {"din_k_given", &B::din_k_given, nullptr, 0, 0, 0, 0, 0x00004000u, true},
    {"din_stress_as_factor", &B::din_stress_as_factor, nullptr, 1, 1, 0, 0, 0x00008000u, true},
    {"din_crack_load_on", &B::din_crack_load_on, nullptr, 1, 1, 0, 0, 0x00004000u, true},
    {"din_crack_reserved", &B::din_crack_reserved, nullptr, -1, -1, 0, 0, 0x00004000u, true},
    {"din_slow_concrete", &B::din_slow_concrete, nullptr, 0, 0, 0, 0, 0x00004000u, true},
    {"ec_concrete_class", &B::ec_concrete_class, nullptr, 8, 8, 0, 0, 0x00020000u, true},
    {"ec_long_steel", &B::ec_long_steel, nullptr, 2, 2, 0, 0, 0x00020000u, true},
    {"ec_shear_steel", &B::ec_shear_steel, nullptr, 2, 2, 0, 0, 0x00020000u, true},
    {"ec_shear_on", &B::ec_shear_on, nullptr, 1, 1, 0, 0, 0x00040000u, true},
    {"ec_min_reinf_rule", &B::ec_min_reinf_rule, nullptr, 1, 1, 0, 0, 0x00020000u, true},
    {"ec_creep_on", &B::ec_creep_on, nullptr, 0, 0, 0, 0, 0x00020000u, true},
    {"ec_shear_min_on", &B::ec_shear_min_on, nullptr, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_avoid_shear_reinf", &B::ec_avoid_shear_reinf, nullptr, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_concrete_from_material", &B::ec_concrete_from_material, nullptr, 1, 1, 0, 0, 0x00020000u, true},
    {"ec_joint_on", &B::ec_joint_on, nullptr, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_joint_surface", &B::ec_joint_surface, nullptr, 2, 2, 0, 0, 0x00040000u, true},
    {"ec_utilisation_on", &B::ec_utilisation_on, nullptr, 0, 0, 0, 0, 0x00020000u, true},
    {"ec_crack_on", &B::ec_crack_on, nullptr, 1, 1, 0, 0, 0x00100000u, true},
    {"ec_fatigue_on", &B::ec_fatigue_on, nullptr, 1, 1, 0, 0, 0x00080000u, true},
    {"ec_stress_on", &B::ec_stress_on, nullptr, 1, 1, 0, 0, 0x00200000u, true},
    {"ec_deflection_on", &B::ec_deflection_on, nullptr, 0, 0, 0, 0, 0x02000000u, false},
    {"ec_bond", &B::ec_bond, nullptr, 0, 0, 0, 0, 0x00100000u, true},
    {"ec_fatigue_bar_dia", &B::ec_fatigue_bar_dia, nullptr, 28, 28, 0, 0, 0x00080000u, true},
    {"ec_k_induction", &B::ec_k_induction, nullptr, 1, 1, 0, 0, 0x00100000u, true},
    {"ec_k_given", &B::ec_k_given, nullptr, 0, 0, 0, 0, 0x00100000u, true},
    {"ec_stress_as_factor", &B::ec_stress_as_factor, nullptr, 1, 1, 0, 0, 0x00200000u, true},
    {"ec_crack_load_on", &B::ec_crack_load_on, nullptr, 1, 1, 0, 0, 0x00100000u, true},
    {"ec_min_reinf_off", &B::ec_min_reinf_off, nullptr, 0, 0, 0, 0, 0x00020000u, true},
    {"ec_slow_concrete", &B::ec_slow_concrete, nullptr, 0, 0, 0, 0, 0x00100000u, true},
    {"ec_buckling_on", &B::ec_buckling_on, nullptr, 1, 1, 0, 0, 0x00020000u, true},
    {"ec_fire_option", &B::ec_fire_option, nullptr, 0, 0, 0, 0, 0x00800000u, true},
    {"din_strut_angle", &B::din_strut_angle, nullptr, 0, 0, 0, 0, 0x00001000u, true},
    {"ec_strut_angle", &B::ec_strut_angle, nullptr, 0, 0, 0, 0, 0x00040000u, true},
    {"din_joint_tension", &B::din_joint_tension, nullptr, 0, 0, 0, 0, 0x00005000u, true},
    {"ec_joint_tension", &B::ec_joint_tension, nullptr, 0, 0, 0, 0, 0x00140000u, true},
    {"din_short_term", &B::din_short_term, nullptr, 0, 0, 0, 0, 0x00004000u, true},
    {"ec_short_term", &B::ec_short_term, nullptr, 0, 0, 0, 0, 0x00100000u, true},
    {"reserved_int_1", &B::reserved_int_1, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_2", &B::reserved_int_2, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_3", &B::reserved_int_3, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_4", &B::reserved_int_4, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_5", &B::reserved_int_5, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_6", &B::reserved_int_6, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_7", &B::reserved_int_7, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_8", &B::reserved_int_8, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_9", &B::reserved_int_9, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_int_10", &B::reserved_int_10, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"copy_mask", &B::copy_mask, nullptr, 0, 0, 0, 0, 0x00000000u, true},
    {"axis_1", nullptr, &B::axis_1, 5, 5, 0, 0, 0x00000008u, true},
    {"axis_2", nullptr, &B::axis_2, 5, 5, 0, 0, 0x00000008u, true},
    {"axis_3", nullptr, &B::axis_3, 5, 5, 0, 0, 0x00000008u, true},
    {"axis_4", nullptr, &B::axis_4, 5, 5, 0, 0, 0x00000008u, true},
    {"transverse_ratio", nullptr, &B::transverse_ratio, 0.2, 0.2, 0, 0, 0x00000004u, true},
    {"beff_start", nullptr, &B::beff_start, 0, 0, 0, 0, 0x00000004u, true},
    {"beff_increase", nullptr, &B::beff_increase, 0, 0, 0, 0, 0x00000004u, true},
    {"basic_reinf_1", nullptr, &B::basic_reinf_1, 0, 0, 0, 0, 0x00000010u, true},
    {"basic_reinf_2", nullptr, &B::basic_reinf_2, 0, 0, 0, 0, 0x00000010u, true},
    {"basic_reinf_3", nullptr, &B::basic_reinf_3, 0, 0, 0, 0, 0x00000010u, true},
    {"basic_reinf_4", nullptr, &B::basic_reinf_4, 0, 0, 0, 0, 0x00000010u, true},
    {"max_reinf_ratio", nullptr, &B::max_reinf_ratio, 8, 8, 0, 0, 0x00000004u, true},
    {"stirrup_basic", nullptr, &B::stirrup_basic, 0, 0, 0, 0, 0x00000010u, true},
    {"spiral_dw", nullptr, &B::spiral_dw, 0, 0, 0, 0, 0x00000004u, true},
    {"spiral_bar", nullptr, &B::spiral_bar, 0, 0, 0, 0, 0x00000004u, true},
    {"spiral_pitch", nullptr, &B::spiral_pitch, 0, 0, 0, 0, 0x00000004u, true},
    {"spiral_length", nullptr, &B::spiral_length, 0, 0, 0, 0, 0x00000004u, true},
    {"d88_crack_dia_1", nullptr, &B::d88_crack_dia_1, 16, 16, 0, 0, 0x00000100u, true},
    {"d88_crack_dia_2", nullptr, &B::d88_crack_dia_2, 16, 16, 0, 0, 0x00000100u, true},
    {"d88_crack_dia_3", nullptr, &B::d88_crack_dia_3, 16, 16, 0, 0, 0x00000100u, true},
    {"d88_crack_dia_4", nullptr, &B::d88_crack_dia_4, 16, 16, 0, 0, 0x00000100u, true},
    {"d88_crack_width", nullptr, &B::d88_crack_width, 0.25, 0.25, 0, 0, 0x00000100u, true},
    {"d88_stress_range", nullptr, &B::d88_stress_range, 180, 180, 0, 0, 0x00000200u, true},
    {"d88_k_zt", nullptr, &B::d88_k_zt, 1, 1, 0, 0, 0x00000100u, true},
    {"din_density", nullptr, &B::din_density, 2200, 2200, 0, 0, 0x00000800u, true},
    {"din_fck", nullptr, &B::din_fck, 20, 20, 0, 0, 0x00000800u, true},
    {"din_alpha", nullptr, &B::din_alpha, 0.85, 0.85, 0, 0, 0x00000800u, true},
    {"din_eps_c2", nullptr, &B::din_eps_c2, -2, -2, 0, 0, 0x00000800u, true},
    {"din_eps_c2u", nullptr, &B::din_eps_c2u, -3.5, -3.5, 0, 0, 0x00000800u, true},
    {"din_n", nullptr, &B::din_n, 2, 2, 0, 0, 0x00000800u, true},
    {"din_ecm", nullptr, &B::din_ecm, 24900, 24900, 0, 0, 0x00000800u, true},
    {"din_concrete_value", nullptr, &B::din_concrete_value, 0, 0, 0, 0, 0x00000800u, true},
    {"din_strut_degrees", nullptr, &B::din_strut_degrees, 0, 0, 0, 0, 0x00001000u, true},
    {"din_fyk", nullptr, &B::din_fyk, 500, 500, 0, 0, 0x00000800u, true},
    {"din_ftk", nullptr, &B::din_ftk, 525, 525, 0, 0, 0x00000800u, true},
    {"din_eps_su", nullptr, &B::din_eps_su, 25, 25, 0, 0, 0x00000800u, true},
    {"din_es", nullptr, &B::din_es, 200000, 200000, 0, 0, 0x00000800u, true},
    {"din_fyk_2", nullptr, &B::din_fyk_2, 500, 500, 0, 0, 0x00000800u, true},
    {"din_ftk_2", nullptr, &B::din_ftk_2, 525, 525, 0, 0, 0x00000800u, true},
    {"din_eps_su_2", nullptr, &B::din_eps_su_2, 25, 25, 0, 0, 0x00000800u, true},
    {"din_es_2", nullptr, &B::din_es_2, 200000, 200000, 0, 0, 0x00000800u, true},
    {"din_joint_angle", nullptr, &B::din_joint_angle, 90, 90, 0, 0, 0x00001000u, true},
    {"din_joint_width", nullptr, &B::din_joint_width, 0, 0, 0, 0, 0x00001000u, true},
    {"din_torsion_wall", nullptr, &B::din_torsion_wall, 0, 0, 0, 0, 0x00001000u, true},
    {"din_efficiency", nullptr, &B::din_efficiency, 1, 1, 0, 0, 0x00001000u, true},
    {"din_z_limit", nullptr, &B::din_z_limit, 3, 3, 0, 0, 0x00001000u, true},
    {"din_creep_coeff", nullptr, &B::din_creep_coeff, 2.5, 2.5, 0, 0, 0x00000800u, true},
    {"din_m_ratio", nullptr, &B::din_m_ratio, 0.6, 0.6, 0, 0, 0x00000800u, true},
    {"din_shrinkage", nullptr, &B::din_shrinkage, 0, 0, 0, 0, 0x00000800u, true},
    {"din_d_sigma_rsk", nullptr, &B::din_d_sigma_rsk, 175, 125, 114, 115, 0x00002000u, true},
    {"din_d_sigma_rskv", nullptr, &B::din_d_sigma_rskv, 80, 80, 0, 0, 0x00002000u, true},
    {"din_conc_stress_limit", nullptr, &B::din_conc_stress_limit, -12, -12, 0, 0, 0x00008000u, true},
    {"din_steel_stress_limit", nullptr, &B::din_steel_stress_limit, 400, 400, 0, 0, 0x00008000u, true},
    {"din_crack_width", nullptr, &B::din_crack_width, 0.3, 0.2, 114, 115, 0x00004000u, true},
    {"din_k_zt", nullptr, &B::din_k_zt, 0.65, 0.65, 0, 0, 0x00004000u, true},
    {"din_crack_dia_1", nullptr, &B::din_crack_dia_1, 16, 16, 0, 0, 0x00004000u, true},
    {"din_crack_dia_2", nullptr, &B::din_crack_dia_2, 16, 16, 0, 0, 0x00004000u, true},
    {"din_crack_dia_3", nullptr, &B::din_crack_dia_3, 16, 16, 0, 0, 0x00004000u, true},
    {"din_crack_dia_4", nullptr, &B::din_crack_dia_4, 16, 16, 0, 0, 0x00004000u, true},
    {"ec_density", nullptr, &B::ec_density, 2200, 2200, 0, 0, 0x00020000u, true},
    {"ec_fck", nullptr, &B::ec_fck, 20, 20, 0, 0, 0x00020000u, true},
    {"ec_alpha", nullptr, &B::ec_alpha, 0, 0, 0, 0, 0x00020000u, true},
    {"ec_eps_c2", nullptr, &B::ec_eps_c2, -2, -2, 0, 0, 0x00020000u, true},
    {"ec_eps_c2u", nullptr, &B::ec_eps_c2u, -3.5, -3.5, 0, 0, 0x00020000u, true},
    {"ec_n", nullptr, &B::ec_n, 2, 2, 0, 0, 0x00020000u, true},
    {"ec_ecm", nullptr, &B::ec_ecm, 24900, 24900, 0, 0, 0x00020000u, true},
    {"ec_concrete_value", nullptr, &B::ec_concrete_value, 0, 0, 0, 0, 0x00020000u, true},
    {"ec_strut_degrees", nullptr, &B::ec_strut_degrees, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_fyk", nullptr, &B::ec_fyk, 500, 500, 0, 0, 0x00020000u, true},
    {"ec_ftk", nullptr, &B::ec_ftk, 525, 525, 0, 0, 0x00020000u, true},
    {"ec_eps_su", nullptr, &B::ec_eps_su, 25, 25, 0, 0, 0x00020000u, true},
    {"ec_es", nullptr, &B::ec_es, 200000, 200000, 0, 0, 0x00020000u, true},
    {"ec_fyk_2", nullptr, &B::ec_fyk_2, 500, 500, 0, 0, 0x00020000u, true},
    {"ec_ftk_2", nullptr, &B::ec_ftk_2, 525, 525, 0, 0, 0x00020000u, true},
    {"ec_eps_su_2", nullptr, &B::ec_eps_su_2, 25, 25, 0, 0, 0x00020000u, true},
    {"ec_es_2", nullptr, &B::ec_es_2, 200000, 200000, 0, 0, 0x00020000u, true},
    {"ec_joint_angle", nullptr, &B::ec_joint_angle, 90, 90, 0, 0, 0x00040000u, true},
    {"ec_joint_width", nullptr, &B::ec_joint_width, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_d_sigma_rsk", nullptr, &B::ec_d_sigma_rsk, 175, 125, 114, 115, 0x00080000u, true},
    {"ec_d_sigma_rskv", nullptr, &B::ec_d_sigma_rskv, 80, 80, 0, 0, 0x00080000u, true},
    {"ec_conc_stress_limit", nullptr, &B::ec_conc_stress_limit, -12, -12, 0, 0, 0x00200000u, true},
    {"ec_steel_stress_limit", nullptr, &B::ec_steel_stress_limit, 400, 400, 0, 0, 0x00200000u, true},
    {"ec_crack_width", nullptr, &B::ec_crack_width, 0.3, 0.2, 114, 115, 0x00100000u, true},
    {"ec_k_zt", nullptr, &B::ec_k_zt, 0.65, 0.65, 0, 0, 0x00100000u, true},
    {"ec_creep_coeff", nullptr, &B::ec_creep_coeff, 2.5, 2.5, 0, 0, 0x00020000u, true},
    {"ec_m_ratio", nullptr, &B::ec_m_ratio, 0.6, 0.6, 0, 0, 0x00020000u, true},
    {"ec_shrinkage", nullptr, &B::ec_shrinkage, 0, 0, 0, 0, 0x00020000u, true},
    {"ec_crack_dia_1", nullptr, &B::ec_crack_dia_1, 16, 16, 0, 0, 0x00100000u, true},
    {"ec_crack_dia_2", nullptr, &B::ec_crack_dia_2, 16, 16, 0, 0, 0x00100000u, true},
    {"ec_crack_dia_3", nullptr, &B::ec_crack_dia_3, 16, 16, 0, 0, 0x00100000u, true},
    {"ec_crack_dia_4", nullptr, &B::ec_crack_dia_4, 16, 16, 0, 0, 0x00100000u, true},
    {"ec_torsion_wall", nullptr, &B::ec_torsion_wall, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_efficiency", nullptr, &B::ec_efficiency, 1, 1, 0, 0, 0x00040000u, true},
    {"ec_col_length_fire", nullptr, &B::ec_col_length_fire, 2.1, 2.1, 0, 0, 0x00800000u, true},
    {"ec_z_limit", nullptr, &B::ec_z_limit, 3, 3, 0, 0, 0x00040000u, true},
    {"din_k_zt0", nullptr, &B::din_k_zt0, 1, 1, 0, 0, 0x00004000u, true},
    {"ec_k_zt0", nullptr, &B::ec_k_zt0, 1, 1, 0, 0, 0x00100000u, true},
    {"reserved_real_1", nullptr, &B::reserved_real_1, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_2", nullptr, &B::reserved_real_2, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_3", nullptr, &B::reserved_real_3, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_4", nullptr, &B::reserved_real_4, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_5", nullptr, &B::reserved_real_5, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_6", nullptr, &B::reserved_real_6, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_7", nullptr, &B::reserved_real_7, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_8", nullptr, &B::reserved_real_8, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_9", nullptr, &B::reserved_real_9, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_10", nullptr, &B::reserved_real_10, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_11", nullptr, &B::reserved_real_11, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_12", nullptr, &B::reserved_real_12, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_13", nullptr, &B::reserved_real_13, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_14", nullptr, &B::reserved_real_14, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_15", nullptr, &B::reserved_real_15, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_16", nullptr, &B::reserved_real_16, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_17", nullptr, &B::reserved_real_17, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_18", nullptr, &B::reserved_real_18, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_19", nullptr, &B::reserved_real_19, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_20", nullptr, &B::reserved_real_20, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_21", nullptr, &B::reserved_real_21, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_22", nullptr, &B::reserved_real_22, 0, 0, 0, 0, 0x00000000u, true},
    {"reserved_real_23", nullptr, &B::reserved_real_23, 0, 0, 0, 0, 0x00000000u, true},
    {"din_lever_arm", &B::din_lever_arm, nullptr, 0, 0, 0, 0, 0x00001000u, true},
    {"din_min_vrdct_on", &B::din_min_vrdct_on, nullptr, 1, 1, 0, 0, 0x00001000u, true},
    {"ec_lever_arm", &B::ec_lever_arm, nullptr, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_min_vrdct_on", &B::ec_min_vrdct_on, nullptr, 1, 1, 0, 0, 0x00040000u, true},
    {"din_crack_method", &B::din_crack_method, nullptr, 1, 1, 0, 0, 0x00004000u, true},
    {"ec_crack_method", &B::ec_crack_method, nullptr, 1, 1, 0, 0, 0x00100000u, true},
    {"din_min_tensile", &B::din_min_tensile, nullptr, 1, 1, 0, 0, 0x00004000u, true},
    {"din_crack_width_2", nullptr, &B::din_crack_width_2, 0.3, 0.2, 114, 115, 0x00004000u, true},
    {"ec_crack_width_2", nullptr, &B::ec_crack_width_2, 0.3, 0.2, 114, 115, 0x00100000u, true},
    {"din_alpha_star", nullptr, &B::din_alpha_star, 2, 2, 0, 0, 0x00000800u, true},
    {"din_reduction_ed", nullptr, &B::din_reduction_ed, 0.7, 0.7, 0, 0, 0x00000800u, true},
    {"din_utilisation", nullptr, &B::din_utilisation, 1, 1, 0, 0, 0x00000800u, true},
    {"din_col_length_fire", nullptr, &B::din_col_length_fire, 4.2, 4.2, 0, 0, 0x00400000u, true},
    {"din_fire_on", &B::din_fire_on, nullptr, 1, 1, 0, 0, 0x00400000u, true},
    {"din_fire_minutes", &B::din_fire_minutes, nullptr, 90, 90, 0, 0, 0x00400000u, true},
    {"din_aggregate", &B::din_aggregate, nullptr, 0, 0, 0, 0, 0x00400000u, true},
    {"din_fire_zones", &B::din_fire_zones, nullptr, 10, 10, 0, 0, 0x00400000u, true},
    {"din_steel_make", &B::din_steel_make, nullptr, 0, 0, 0, 0, 0x00400000u, true},
    {"din_fire_sides", &B::din_fire_sides, nullptr, 15, 15, 0, 0, 0x00400000u, true},
    {"din_fire_resistance", &B::din_fire_resistance, nullptr, 2, 2, 0, 0, 0x00400000u, true},
    {"din_conductivity", &B::din_conductivity, nullptr, 1, 1, 0, 0, 0x00400000u, true},
    {"din_fire_accuracy", &B::din_fire_accuracy, nullptr, 1, 1, 0, 0, 0x00400000u, true},
    {"din_fire_mean_temps", &B::din_fire_mean_temps, nullptr, 0, 0, 0, 0, 0x00400000u, true},
    {"din_strength_reduction", &B::din_strength_reduction, nullptr, 0, 0, 0, 0, 0x00400000u, true},
    {"din_exposure_1", &B::din_exposure_1, nullptr, 0, 0, 0, 0, 0x00000800u, true},
    {"din_exposure_2", &B::din_exposure_2, nullptr, 1, 1, 0, 0, 0x00000800u, true},
    {"din_exposure_3", &B::din_exposure_3, nullptr, 1, 1, 0, 0, 0x00000800u, true},
    {"ec_fire_on", &B::ec_fire_on, nullptr, 1, 1, 0, 0, 0x00800000u, true},
    {"ec_fire_minutes", &B::ec_fire_minutes, nullptr, 90, 90, 0, 0, 0x00800000u, true},
    {"ec_aggregate", &B::ec_aggregate, nullptr, 0, 0, 0, 0, 0x00800000u, true},
    {"ec_fire_zones", &B::ec_fire_zones, nullptr, 10, 10, 0, 0, 0x00800000u, true},
    {"ec_steel_make", &B::ec_steel_make, nullptr, 0, 0, 0, 0, 0x00800000u, true},
    {"ec_fire_sides", &B::ec_fire_sides, nullptr, 15, 15, 0, 0, 0x00800000u, true},
    {"ec_min_tensile", &B::ec_min_tensile, nullptr, 1, 1, 0, 0, 0x00100000u, true},
    {"ec_conductivity", &B::ec_conductivity, nullptr, 1, 1, 0, 0, 0x00800000u, true},
    {"ec_fire_accuracy", &B::ec_fire_accuracy, nullptr, 1, 1, 0, 0, 0x00800000u, true},
    {"ec_fire_mean_temps", &B::ec_fire_mean_temps, nullptr, 0, 0, 0, 0, 0x00800000u, true},
    {"ec_strength_reduction", &B::ec_strength_reduction, nullptr, 0, 0, 0, 0, 0x00800000u, true},
    {"ec_exposure_1", &B::ec_exposure_1, nullptr, 0, 0, 0, 0, 0x00020000u, true},
    {"ec_exposure_2", &B::ec_exposure_2, nullptr, 1, 1, 0, 0, 0x00020000u, true},
    {"ec_exposure_3", &B::ec_exposure_3, nullptr, 1, 1, 0, 0, 0x00020000u, true},
    {"ec_fire_resistance", &B::ec_fire_resistance, nullptr, 2, 2, 0, 0, 0x00800000u, true},
    {"din_fire_switch", &B::din_fire_switch, nullptr, 0, 0, 0, 0, 0x00400000u, true},
    {"ec_fire_switch", &B::ec_fire_switch, nullptr, 0, 0, 0, 0, 0x00800000u, true},
    {"din_basic_bar", &B::din_basic_bar, nullptr, 0, 0, 0, 0, 0x00001000u, true},
    {"ec_basic_bar", &B::ec_basic_bar, nullptr, 0, 0, 0, 0, 0x00040000u, true},
    {"din_moisture", nullptr, &B::din_moisture, 1.5, 1.5, 0, 0, 0x00400000u, true},
    {"din_edge_zone_u", nullptr, &B::din_edge_zone_u, 3, 3, 0, 0, 0x00400000u, true},
    {"din_concrete_temp", nullptr, &B::din_concrete_temp, 300, 300, 0, 0, 0x00400000u, true},
    {"din_steel_temp", nullptr, &B::din_steel_temp, 400, 400, 0, 0, 0x00400000u, true},
    {"din_edge_zone_2", nullptr, &B::din_edge_zone_2, 0, 0, 0, 0, 0x00400000u, true},
    {"din_crit_temp", nullptr, &B::din_crit_temp, 500, 500, 0, 0, 0x00400000u, true},
    {"din_basic_area", nullptr, &B::din_basic_area, 0, 0, 0, 0, 0x00001000u, true},
    {"din_basic_spacing", nullptr, &B::din_basic_spacing, 0, 0, 0, 0, 0x00001000u, true},
    {"din_density_rc", nullptr, &B::din_density_rc, 2300, 2400, 33, 35, 0x00400000u, true},
    {"ec_moisture", nullptr, &B::ec_moisture, 1.5, 1.5, 0, 0, 0x00800000u, true},
    {"ec_edge_zone_u", nullptr, &B::ec_edge_zone_u, 3, 3, 0, 0, 0x00800000u, true},
    {"ec_concrete_temp", nullptr, &B::ec_concrete_temp, 300, 300, 0, 0, 0x00800000u, true},
    {"ec_steel_temp", nullptr, &B::ec_steel_temp, 400, 400, 0, 0, 0x00800000u, true},
    {"ec_edge_zone_2", nullptr, &B::ec_edge_zone_2, 0, 0, 0, 0, 0x00800000u, true},
    {"ec_crit_temp", nullptr, &B::ec_crit_temp, 500, 500, 0, 0, 0x00800000u, true},
    {"ec_basic_area", nullptr, &B::ec_basic_area, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_basic_spacing", nullptr, &B::ec_basic_spacing, 0, 0, 0, 0, 0x00040000u, true},
    {"ec_density_rc", nullptr, &B::ec_density_rc, 2300, 2400, 33, 35, 0x00800000u, true},
    {"din_min_moment_face", &B::din_min_moment_face, nullptr, 0, 0, 0, 0, 0x00000800u, false},
    {"din_min_moment_end", &B::din_min_moment_end, nullptr, 0, 0, 0, 0, 0x00000800u, false},
    {"din_max_x_ratio", &B::din_max_x_ratio, nullptr, 0, 0, 0, 0, 0x00000800u, false},
    {"ec_min_moment_face", &B::ec_min_moment_face, nullptr, 0, 0, 0, 0, 0x00020000u, false},
    {"ec_min_moment_end", &B::ec_min_moment_end, nullptr, 0, 0, 0, 0, 0x00020000u, false},
    {"ec_max_x_ratio", &B::ec_max_x_ratio, nullptr, 0, 0, 0, 0, 0x00020000u, false},
    {"din_staggered_stirrups", &B::din_staggered_stirrups, nullptr, 1, 1, 0, 0, 0x00001000u, false},
    {"din_near_support_loads", &B::din_near_support_loads, nullptr, 1, 1, 0, 0, 0x00001000u, false},
    {"din_cut_envelope", &B::din_cut_envelope, nullptr, 1, 1, 0, 0, 0x00001000u, false},
    {"ec_staggered_stirrups", &B::ec_staggered_stirrups, nullptr, 1, 1, 0, 0, 0x00040000u, false},
    {"ec_near_support_loads", &B::ec_near_support_loads, nullptr, 1, 1, 0, 0, 0x00040000u, false},
    {"ec_cut_envelope", &B::ec_cut_envelope, nullptr, 1, 1, 0, 0, 0x00040000u, false},
    {"din_slenderness_i", &B::din_slenderness_i, nullptr, 0, 0, 0, 0, 0x01000000u, false},
    {"ec_slenderness_i", &B::ec_slenderness_i, nullptr, 0, 0, 0, 0, 0x02000000u, false},
    {"din_flange_share", nullptr, &B::din_flange_share, 0.3, 0.3, 0, 0, 0x00001000u, false},
    {"din_joint_position", nullptr, &B::din_joint_position, 0, 0, 0, 0, 0x00001000u, false},
    {"ec_flange_share", nullptr, &B::ec_flange_share, 0.3, 0.3, 0, 0, 0x00040000u, false},
    {"ec_joint_position", nullptr, &B::ec_joint_position, 0, 0, 0, 0, 0x00040000u, false},
    {"din_alpha_l", nullptr, &B::din_alpha_l, 0, 0, 0, 0, 0x01000000u, false},
    {"din_slenderness_limit", nullptr, &B::din_slenderness_limit, 35, 35, 0, 0, 0x01000000u, false},
    {"ec_alpha_l", nullptr, &B::ec_alpha_l, 0, 0, 0, 0, 0x02000000u, false},
    {"ec_slenderness_limit", nullptr, &B::ec_slenderness_limit, 35, 35, 0, 0, 0x02000000u, false},
    {"din_live_low", nullptr, &B::din_live_low, 0, 0, 0, 0, 0x01000000u, false},
    {"din_live_high", nullptr, &B::din_live_high, 1, 1, 0, 0, 0x01000000u, false},
    {"din_creep_load", nullptr, &B::din_creep_load, 0.8, 0.8, 0, 0, 0x01000000u, false},
    {"ec_live_low", nullptr, &B::ec_live_low, 0, 0, 0, 0, 0x02000000u, false},
    {"ec_live_high", nullptr, &B::ec_live_high, 1, 1, 0, 0, 0x02000000u, false},
    {"ec_creep_load", nullptr, &B::ec_creep_load, 0.8, 0.8, 0, 0, 0x02000000u, false},
    {"din_edge_zone_o", nullptr, &B::din_edge_zone_o, 3, 3, 0, 0, 0x00400000u, true},
    {"din_steel_temp_o", nullptr, &B::din_steel_temp_o, 400, 400, 0, 0, 0x00400000u, true},
    {"ec_edge_zone_o", nullptr, &B::ec_edge_zone_o, 3, 3, 0, 0, 0x00800000u, true},
    {"ec_steel_temp_o", nullptr, &B::ec_steel_temp_o, 400, 400, 0, 0, 0x00800000u, true},
    {"din_conc_stress_factor", nullptr, &B::din_conc_stress_factor, 0.6, 0.6, 0, 0, 0x00008000u, true},
    {"din_steel_stress_factor", nullptr, &B::din_steel_stress_factor, 0.8, 0.8, 0, 0, 0x00008000u, true},
    {"ec_conc_stress_factor", nullptr, &B::ec_conc_stress_factor, 0.6, 0.6, 0, 0, 0x00200000u, true},
    {"ec_steel_stress_factor", nullptr, &B::ec_steel_stress_factor, 0.8, 0.8, 0, 0, 0x00200000u, true},
};

const int Bemop_Field_Count = static_cast<int>(sizeof Bemop_Fields / sizeof Bemop_Fields[0]);

const BemopField* Find_Bemop_Field(const char* name) {
  for (int k = 0; k < Bemop_Field_Count; ++k)
    if (std::strcmp(name, Bemop_Fields[k].name) == 0) return &Bemop_Fields[k];
  return nullptr;
}

Bemessungsoptionen* Create_Bemessungsoptionen() {
  auto* r = static_cast<Bemessungsoptionen*>(
      Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(Bemessungsoptionen)));
  if (!r) return nullptr;
  built_template();
  Copy_Bemessungsoptionen(&state().templ, r, 0);
  return r;
}

void Copy_Bemessungsoptionen(Bemessungsoptionen* source, Bemessungsoptionen* target, int keep) {
  if (!source || !target) return;
  if (keep == 0) source->copy_mask = 0;
  const uint32_t mask = static_cast<uint32_t>(source->copy_mask);
  if (keep == 0 || mask == 0) defaults(target);
  target->copy_mask = 0;
  target->owner_index = source->owner_index;
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& f = Bemop_Fields[k];
    if (f.groups && (mask == 0 || (f.groups & mask))) copy_field(source, target, f);
  }
}

void Reset_Bemessungsoptionen(Bemessungsoptionen* target) {
  if (!target) return;
  built_template();
  Copy_Bemessungsoptionen(&state().templ, target, 0);
}

Bemessungsoptionen* Free_Bemessungsoptionen(Bemessungsoptionen* record) {
  Mem_Free(__FILE__, __LINE__, "null", record);
  return nullptr;
}

const Bemessungsoptionen* Bemop_Template() { return &built_template(); }

int Set_Bemop_Level(int level) { return state().level = level; }
const void* Set_Bemop_Creep_Hook(const void* hook) { return state().creep_hook = hook; }
const void* Set_Bemop_Hook2(const void* hook) { return state().hook2 = hook; }
unsigned Set_Bemop_Flags(unsigned flags) { return state().flags = flags; }
const void* Set_Bemop_Stirrup_Hook(const void* hook) { return state().stirrup_hook = hook; }
int Get_Bemop_Level() { return state().level; }
const void* Get_Bemop_Creep_Hook() { return state().creep_hook; }
const void* Get_Bemop_Hook2() { return state().hook2; }
unsigned Get_Bemop_Flags() { return state().flags; }
const void* Get_Bemop_Stirrup_Hook() { return state().stirrup_hook; }

void Register_Component_Concrete_Class(ComponentConcreteClassFn fn) { state().concrete_class = fn; }

int Get_Component_Concrete_Class(const Bemessungsoptionen* record, double* density) {
  if (const ComponentConcreteClassFn fn = state().concrete_class) return fn(record, density);
  if (density) *density = 0.0;
  return -1;
}

void Reset_Design_Options() { state() = State{}; }
