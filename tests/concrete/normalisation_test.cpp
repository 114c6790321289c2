// Normalisation of the member design options: the rules of the host applications at module
// level 0, the concrete class the component prescribes, and the material values built from
// the class and steel choices.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "concrete/design_options.h"
#include "concrete/normalisation.h"
#include "fresh_process.h"

namespace {

using B = Bemessungsoptionen;

class Normalisation : public FreshProcess {
 protected:
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  // A record whose switches stand against every rule, so that each rule shows.
  void provoke() {
    r->din_creep_on = r->ec_creep_on = r->din_joint_on = r->ec_joint_on = 1;
    r->d88_static_rules = r->din_crack_load_on = r->ec_crack_load_on = 0;
    r->din_fire_on = r->ec_fire_on = 1;
    r->din_density_rc = r->ec_density_rc = 2400;
    r->din_buckling_on = r->ec_buckling_on = 1;
    r->din_short_term = r->ec_short_term = 1;
    r->din_shear_on = r->ec_shear_on = 1;
    r->din_slow_concrete = r->ec_slow_concrete = 1;
    r->din_shear_min_on = r->ec_shear_min_on = 0;
    r->din_min_reinf_rule = r->ec_min_reinf_rule = 1;
    r->din_min_reinf_off = r->ec_min_reinf_off = 1;
    r->din_fire_switch = r->ec_fire_switch = 1;
    r->din_fire_option = r->ec_fire_option = 1;
    r->din_min_tensile = r->ec_min_tensile = 1;
    r->din_joint_angle = r->ec_joint_angle = 45;
    r->din_crack_width_2 = r->ec_crack_width_2 = 0.1;
    r->max_reinf_ratio = 4;
  }
  B* r = nullptr;
};

TEST_F(Normalisation, ApplicationsDecideTheSwitchesAtLevel0) {
  struct Case {
    int application;
    int fire_on, density_rc, buckling_on, shear_on, slow_concrete, shear_min_on, min_reinf_rule;
    double max_reinf_ratio;
  } const cases[] = {
      {100, 0, 2300, 0, 1, 1, 0, 1, 4},
      {81, 0, 2300, 0, 1, 1, 0, 1, 4},
      {33, 1, 2400, 0, 1, 1, 0, 3, 100},  // narrow: ratio 100, densities and fire kept
      {35, 1, 2400, 0, 1, 1, 0, 3, 100},  // acts as 33
      {94, 0, 2300, 1, 0, 0, 1, 3, 4},    // not full: shear and slow concrete off
      {84, 0, 2300, 0, 1, 1, 0, 0, 4},
      {58, 0, 2300, 0, 1, 1, 0, 2, 100},
  };
  for (const Case& c : cases) {
    Reset_All_State();
    Winlib_Set_Application_Number(c.application);
    Free_Bemessungsoptionen(r);
    r = Create_Bemessungsoptionen();
    provoke();
    EXPECT_EQ(Adjust_Bemessungsoptionen(r, 4), 0);
    const std::string at = "application " + std::to_string(c.application);
    EXPECT_EQ(r->din_creep_on + r->ec_creep_on + r->din_joint_on + r->ec_joint_on, 0) << at;
    EXPECT_EQ(r->d88_static_rules + r->din_crack_load_on + r->ec_crack_load_on, 3) << at;
    EXPECT_EQ(r->din_min_reinf_off + r->ec_min_reinf_off, 0) << at;
    EXPECT_EQ(r->din_short_term + r->ec_short_term, 0) << at;
    EXPECT_EQ(r->din_fire_switch + r->ec_fire_switch, 0) << at;
    EXPECT_EQ(r->din_joint_angle, 90) << at;
    EXPECT_EQ(r->din_fire_on, c.fire_on) << at;
    EXPECT_EQ(r->ec_fire_on, c.fire_on) << at;
    EXPECT_EQ(r->din_density_rc, c.density_rc) << at;
    EXPECT_EQ(r->ec_density_rc, c.density_rc) << at;
    EXPECT_EQ(r->din_buckling_on, c.buckling_on) << at;
    EXPECT_EQ(r->ec_buckling_on, c.buckling_on) << at;
    EXPECT_EQ(r->din_shear_on, c.shear_on) << at;
    EXPECT_EQ(r->ec_slow_concrete, c.slow_concrete) << at;
    EXPECT_EQ(r->din_shear_min_on, c.shear_min_on) << at;
    EXPECT_EQ(r->ec_shear_min_on, c.shear_min_on) << at;
    EXPECT_EQ(r->din_min_reinf_rule, c.min_reinf_rule) << at;
    EXPECT_EQ(r->ec_min_reinf_rule, c.min_reinf_rule) << at;
    EXPECT_EQ(r->max_reinf_ratio, c.max_reinf_ratio) << at;
    // Narrow applications keep the fire option; the others clear it.
    EXPECT_EQ(r->din_fire_option, c.application == 33 || c.application == 35 ? 1 : 0) << at;
    EXPECT_EQ(r->din_crack_width_2, r->din_crack_width) << at;
    EXPECT_EQ(r->din_min_tensile, c.density_rc == 2400 ? 1 : 0) << at;
  }
  EXPECT_EQ(Get_Bemop_Creep_Hook(), nullptr) << "level 0 has no creep module";
}

TEST_F(Normalisation, SwitchValuesAreBroughtIntoRange) {
  r = Create_Bemessungsoptionen();
  r->din_alpha = 0;
  r->ec_alpha = 0.7;
  r->din_n = r->ec_n = 0.5;
  r->din_shear_steel = 9;  // beyond "wie Längsbew." of the DIN 1045-1 stirrup list
  r->ec_shear_steel = 4;
  Adjust_Bemessungsoptionen(r, -1);
  EXPECT_EQ(r->din_alpha, 0.85);
  EXPECT_EQ(r->ec_alpha, 0);
  EXPECT_EQ(r->din_shear_steel, 2);
  EXPECT_EQ(r->ec_shear_steel, 4);

  Reset_All_State();
  Winlib_Set_Application_Number(84);
  for (int first_crack : {0, 2, 3}) {
    r->d88_first_crack = first_crack;
    r->din_k_induction = r->ec_k_induction = first_crack;
    Adjust_Bemessungsoptionen(r, -1);
    const int expected = first_crack == 3 ? 3 : 1;
    EXPECT_EQ(r->d88_first_crack, expected) << first_crack;
    EXPECT_EQ(r->din_k_induction, expected) << first_crack;
    EXPECT_EQ(r->ec_k_induction, expected) << first_crack;
  }
}

TEST_F(Normalisation, CrackLoadRaisesKzt0ToKzt) {
  struct Case {
    int induction;
    double expected;
  } const cases[] = {{1, 0.65}, {2, 0.65}, {3, 0.5}};
  r = Create_Bemessungsoptionen();
  for (const Case& c : cases) {
    r->din_k_zt0 = r->ec_k_zt0 = 0.5;
    r->din_k_zt = r->ec_k_zt = 0.65;
    r->din_k_induction = r->ec_k_induction = c.induction;
    Adjust_Bemessungsoptionen(r, -1);
    EXPECT_EQ(r->din_k_zt0, c.expected) << c.induction;
    EXPECT_EQ(r->ec_k_zt0, c.expected) << c.induction;
  }
}

TEST_F(Normalisation, TableClassesGiveTheirMaterialValuesAndFreeEntriesKeepTheUsers) {
  r = Create_Bemessungsoptionen();
  r->din_fck = 33;  // typed by the user for C20/25
  r->din_ecm = 1;
  Adjust_Bemessungsoptionen(r, 4);
  // DIN 1045-1 Tab. 9, C20/25: fcm = 28, alpha_i = 0.8 + 0.2 fcm/88,
  // Ecm = alpha_i 9500 fcm^(1/3) (the table rounds to 24900), fctm = 0.30 fck^(2/3).
  const double alpha_i = 0.8 + 0.2 * 28 / 88;
  EXPECT_EQ(r->din_fck, 20);
  EXPECT_NEAR(r->din_ecm, alpha_i * 9500 * std::cbrt(28.0), 1e-6);
  EXPECT_NEAR(r->din_ecm, 24913.832247, 1e-6);
  EXPECT_NEAR(r->din_concrete_value, 0.30 * std::pow(20.0, 2.0 / 3.0), 1e-9);
  EXPECT_EQ(r->din_eps_c2, -2);
  EXPECT_EQ(r->din_eps_c2u, -3.5);
  EXPECT_EQ(r->din_n, 2);
  // EN 1992-1-1 Tab. 3.1: Ecm = 22 (fcm/10)^0.3 GPa (the table gives 30 GPa).
  EXPECT_NEAR(r->ec_ecm, 22000 * std::pow(2.8, 0.3), 1e-6);
  EXPECT_EQ(r->ec_fck, 20);
  EXPECT_EQ(r->din_fyk, 500);
  EXPECT_EQ(r->ec_es_2, 200000);

  // " frei" (position 34 of the DIN 1045-1 list) and a free steel (position 4) keep the
  // values the user typed.
  r->din_concrete_class = 34;
  r->din_long_steel = 4;
  r->din_fck = 33;
  r->din_ecm = 31000;
  r->din_fyk = 450;
  Adjust_Bemessungsoptionen(r, 4);
  EXPECT_EQ(r->din_fck, 33);
  EXPECT_EQ(r->din_ecm, 31000);
  EXPECT_EQ(r->din_fyk, 450);
  EXPECT_EQ(r->ec_fck, 20) << "the EC 2 block keeps its table class";
}

// The wall answers no class; a host that prescribes one hands it to the blocks that take
// their concrete from the member's material.
int prescribed_position = -1;
int prescribe(const Bemessungsoptionen*, double* density) {
  *density = 2300;
  return prescribed_position;
}

TEST_F(Normalisation, APrescribedClassKeepsLimitAndFactorConsistent) {
  Register_Component_Concrete_Class(prescribe);
  r = Create_Bemessungsoptionen();
  struct Case {
    int position;      // in the DIN 1045-1 class list
    int as_factor;
    double limit, factor;  // expected
  } const cases[] = {
      {10, 0, -12, 12.0 / 30},  // C30/37: factor := limit / -fck
      {10, 1, -30 * 0.5, 0.5},  // limit := -fck * factor
      {34, 0, -12, 0.5},        // an empty free class (fck 0): the factor stays
  };
  for (const Case& c : cases) {
    prescribed_position = c.position;
    r->din_stress_as_factor = r->ec_stress_as_factor = c.as_factor;
    r->din_conc_stress_limit = r->ec_conc_stress_limit = -12;
    r->din_conc_stress_factor = r->ec_conc_stress_factor = 0.5;
    r->din_fck = r->ec_fck = 0;
    Adjust_Bemessungsoptionen(r, 4);
    EXPECT_EQ(r->din_concrete_class, c.position);
    EXPECT_EQ(r->ec_concrete_class, c.position);
    EXPECT_DOUBLE_EQ(r->din_conc_stress_limit, c.limit) << c.position;
    EXPECT_DOUBLE_EQ(r->din_conc_stress_factor, c.factor) << c.position;
    EXPECT_DOUBLE_EQ(r->ec_conc_stress_factor, c.factor) << c.position;
  }
}

}  // namespace
