// The page state of the option pages: load and store of the wall's pile record, the copy
// mask, the display forms, the groups of the store and the transfer between the codes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "concrete/design_options.h"
#include "concrete/normalisation.h"
#include "concrete/page_state.h"
#include "fresh_process.h"

namespace {

double value(const Bemessungsoptionen* r, const BemopField& f) { return f.i ? r->*f.i : r->*f.d; }

class PageState : public FreshProcess {
 protected:
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  // Loads and stores the record without an edit in between.
  void cycle(int kind = 4) {
    Load_Bemessungsoptionen_Page(r, kind);
    Store_Bemessungsoptionen_Page(r, kind);
  }
  Bemessungsoptionen* r = Create_Bemessungsoptionen();
  OptionPageState& page = *Option_Page_State();
};

TEST_F(PageState, TheWallsPileRecordIsAFixedPointAfterOneCycle) {
  Bemessungsoptionen before = *r;
  Adjust_Bemessungsoptionen(&before, 4);
  cycle();
  // Every change of the first cycle and the rule that makes it.
  const std::set<std::string> changed = {
      "axis_2", "axis_3", "axis_4",                          // circular: one axis distance
      "basic_reinf_2", "basic_reinf_3", "basic_reinf_4",     // and one basic reinforcement
      "d88_crack_dia_2", "d88_crack_dia_3", "d88_crack_dia_4",  // round members: one diameter
      "din_crack_dia_2", "din_crack_dia_3", "din_crack_dia_4",
      "ec_crack_dia_2", "ec_crack_dia_3", "ec_crack_dia_4",
      "din_fire_sides", "ec_fire_sides",  // round members: sides only while fire design is on
  };
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& f = Bemop_Fields[k];
    if (changed.count(f.name)) EXPECT_EQ(value(r, f), 0) << f.name;
    else EXPECT_EQ(value(r, f), value(&before, f)) << f.name;
  }
  EXPECT_EQ(r->arrangement, 1);

  const Bemessungsoptionen once = *r;
  cycle();
  EXPECT_EQ(std::memcmp(&once, r, sizeof once), 0) << "a second cycle changes nothing";
}

TEST_F(PageState, TheCopyMaskSelectsTheGroups) {
  // Two-sided members (kind 1 in the wall's application): a mask of 0x8 takes the axis
  // distances of the two sides only.
  Load_Bemessungsoptionen_Page(r, 1);
  page.v.axis_1 = 4;
  page.v.axis_3 = 6;
  page.v.design_member = 0;
  page.v.din_live_low = 0.5;
  r->copy_mask = 0x8;
  Store_Bemessungsoptionen_Page(r, 1);
  EXPECT_EQ(r->axis_1, 4);
  EXPECT_EQ(r->axis_3, 6);
  EXPECT_EQ(r->axis_2 + r->axis_4, 0);
  EXPECT_EQ(r->design_member, 1);
  EXPECT_EQ(r->din_live_low, 0);

  // A mask of 0 stores the groups of the flag word: 0x3FEFBDE for 23, 0x1E for 0.
  struct Case {
    unsigned flags;
    bool d88, din, ec;
  } const cases[] = {{23, true, true, true}, {0, false, false, false}, {0x4, false, true, false}};
  for (const Case& c : cases) {
    Set_Bemop_Flags(c.flags);
    Free_Bemessungsoptionen(r);
    r = Create_Bemessungsoptionen();
    Load_Bemessungsoptionen_Page(r, 4);
    page.v.d88_stress_range = 111;  // 0x200
    page.v.din_live_low = 0.5;      // 0x1000000
    page.v.ec_live_low = 0.25;      // 0x2000000
    page.v.axis_1 = 7;              // 0x8, part of 0x1E
    Store_Bemessungsoptionen_Page(r, 4);
    EXPECT_EQ(r->axis_1, 7) << c.flags;
    EXPECT_EQ(r->d88_stress_range == 111, c.d88) << c.flags;
    EXPECT_EQ(r->din_live_low == 0.5, c.din) << c.flags;
    EXPECT_EQ(r->ec_live_low == 0.25, c.ec) << c.flags;
  }
}

TEST_F(PageState, DisplayFormsTravelBothWays) {
  r->d88_first_crack = 3;
  r->din_exposure_1 = 2;
  r->din_exposure_2 = 0;
  r->din_crack_method = 4;
  r->ec_crack_method = 1;
  r->din_flange_share = 0.3;
  Load_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(page.d88_first_crack_on, 0);
  EXPECT_EQ(page.v.d88_first_crack, 2);
  EXPECT_EQ(page.exposure_on[0], 1);
  EXPECT_EQ(page.exposure_index[0][0], 1);
  EXPECT_EQ(page.exposure_index[0][1], 10);
  EXPECT_EQ(page.v.din_crack_method, 1);
  EXPECT_EQ(page.v.ec_crack_method, 0);
  EXPECT_DOUBLE_EQ(page.v.din_flange_share, 30);
  EXPECT_DOUBLE_EQ(page.v.din_eps_c2, 2) << "strains are shown positive";

  page.fire_minutes[0] = 89.95;
  page.v.din_fck = 45;  // the class is C20/25, a table class
  Store_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(r->d88_first_crack, 3);
  EXPECT_EQ(r->din_exposure_2, 0);
  EXPECT_EQ(r->din_exposure_1, 2);
  EXPECT_EQ(r->din_crack_method, 4);
  EXPECT_EQ(r->ec_crack_method, 1);
  EXPECT_DOUBLE_EQ(r->din_flange_share, 0.3);
  EXPECT_EQ(r->din_fire_minutes, 90);
  EXPECT_EQ(r->din_fck, 20) << "only a free class stores the page's strength";
  EXPECT_EQ(r->din_eps_c2, -2);

  page.d88_first_crack_on = 1;
  page.exposure_index[0][1] = 3;
  Store_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(r->d88_first_crack, 2);
  EXPECT_EQ(r->din_exposure_2, 4);
  page.exposure_on[0] = 0;
  page.exposure_index[0][1] = 10;
  Store_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(r->din_exposure_1, 0);
  EXPECT_EQ(r->din_exposure_2, 4) << "with the box off the other settings stay";

  // A free class (" frei", position 34 of the DIN 1045-1 list) stores the page's values.
  page.v.din_concrete_class = 34;
  page.v.din_fck = 45;
  page.v.din_eps_c2 = 2.2;
  Store_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(r->din_fck, 45);
  EXPECT_DOUBLE_EQ(r->din_eps_c2, -2.2);
}

TEST_F(PageState, GroupsOfTheStoreTakeTheirOwnFields) {
  Load_Bemessungsoptionen_Page(r, 4);
  page.v.din_joint_tension = 1;
  page.v.ec_joint_tension = 1;
  struct Case {
    int mask;
    int din_tension, ec_tension;
  } const cases[] = {{0x4000, 1, 0}, {0x40000, 0, 1}, {0x100000, 0, 0}, {0x1000, 0, 0}};
  for (const Case& c : cases) {
    r->din_joint_tension = r->ec_joint_tension = 0;
    r->copy_mask = c.mask;
    Store_Bemessungsoptionen_Page(r, 4);
    EXPECT_EQ(r->din_joint_tension, c.din_tension) << c.mask;
    EXPECT_EQ(r->ec_joint_tension, c.ec_tension) << c.mask;
  }

  // "wie Längsbew." (position 4 of the stirrup list) takes the longitudinal steel's values.
  r->copy_mask = 0;
  page.v.din_shear_steel = 4;
  r->din_fyk_2 = 1;
  Store_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(r->din_fyk_2, r->din_fyk);
  EXPECT_EQ(r->din_es_2, r->din_es);
}

TEST_F(PageState, AnEmptyFreeClassKeepsTheStressFactor) {
  r->din_concrete_class = 34;  // " frei" with f_ck 0
  r->din_fck = 0;
  r->din_stress_as_factor = 0;
  r->din_conc_stress_limit = -12;
  r->din_conc_stress_factor = 0.6;
  Load_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(page.v.din_conc_stress_factor, 0.6);
  Store_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(r->din_conc_stress_factor, 0.6);
  EXPECT_EQ(r->din_conc_stress_limit, -12);
}

TEST_F(PageState, TransferCopiesTheCheckSettingsBetweenTheCodes) {
  Load_Bemessungsoptionen_Page(r, 4);
  page.v.ec_col_length_fire = 2.1;
  page.v.ec_crack_width = 0.2;
  page.v.din_concrete_class = 34;
  page.v.din_fck = 37;
  page.v.din_long_steel = 4;
  page.v.din_fyk = 450;
  page.v.ec_concrete_class = 9;
  EXPECT_EQ(Transfer_Norm_Page_Settings(4, 1, 4), 1);
  EXPECT_DOUBLE_EQ(page.v.din_col_length_fire, 4.2);
  EXPECT_DOUBLE_EQ(page.v.din_crack_width, 0.2);
  EXPECT_EQ(page.v.din_concrete_class, 34) << "class, steels and material stay";
  EXPECT_EQ(page.v.din_fck, 37);
  EXPECT_EQ(page.v.din_long_steel, 4);
  EXPECT_EQ(page.v.din_fyk, 450);

  const OptionPageState before = page;
  EXPECT_EQ(Transfer_Norm_Page_Settings(1, 1, 4), 1);
  EXPECT_EQ(std::memcmp(&before, &page, sizeof page), 0);
  EXPECT_EQ(Transfer_Norm_Page_Settings(0, 4, 4), 0);
  EXPECT_EQ(std::memcmp(&before, &page, sizeof page), 0);

  page.v.din_col_length_fire = 5;
  EXPECT_EQ(Transfer_Norm_Page_Settings(1, 4, 4), 1);
  EXPECT_DOUBLE_EQ(page.v.ec_col_length_fire, 2.5);
  EXPECT_EQ(page.v.ec_concrete_class, 9);
}

}  // namespace
