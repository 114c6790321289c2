// Member design options: defaults (and the three that depend on the host application),
// the masked copy by groups, the template, the module settings and the concrete class hook.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "concrete/design_options.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

namespace {

class DesignOptions : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override {
    Free_Bemessungsoptionen(a);
    Free_Bemessungsoptionen(b);
    Reset_All_State();
  }
  static double value(const Bemessungsoptionen* r, const BemopField& f) {
    return f.i ? r->*f.i : r->*f.d;
  }
  static void set(Bemessungsoptionen* r, const BemopField& f, double v) {
    if (f.i) r->*f.i = int32_t(v);
    else r->*f.d = v;
  }
  // Every field of the record to a value of its own (its table position + 1000).
  static void fill_distinct(Bemessungsoptionen* r) {
    for (int k = 0; k < Bemop_Field_Count; ++k) set(r, Bemop_Fields[k], 1000 + k);
  }
  Bemessungsoptionen* a = Create_Bemessungsoptionen();
  Bemessungsoptionen* b = Create_Bemessungsoptionen();
};

TEST_F(DesignOptions, NewRecordsTakeTheDefaultsOfTheApplication) {
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(std::memcmp(a, Bemop_Template(), sizeof *a), 0);
  EXPECT_EQ(a->owner_index, -1);
  EXPECT_EQ(a->copy_mask, 0);
  EXPECT_EQ(a->din_ecm, 24900);
  EXPECT_EQ(a->din_crack_width, 0.3);
  EXPECT_EQ(a->din_density_rc, 2300);
  EXPECT_EQ(a->din_d_sigma_rsk, 175);
  EXPECT_EQ(a->ec_alpha, 0);
  EXPECT_EQ(a->din_crack_reserved, -1);
  EXPECT_EQ(a->reserved_int_10 + a->reserved_real_23, 0);
  EXPECT_EQ(Bemop_Field_Count, 311);

  struct Case {
    int application;
    double density_rc, d_sigma_rsk, crack_width;
  } const cases[] = {{81, 2300, 175, 0.3}, {33, 2400, 175, 0.3}, {35, 2400, 175, 0.3},
                     {114, 2300, 125, 0.2}, {115, 2300, 125, 0.2}};
  for (const Case& c : cases) {
    Reset_All_State();
    Winlib_Set_Application_Number(c.application);
    Bemessungsoptionen* r = Create_Bemessungsoptionen();
    EXPECT_EQ(r->din_density_rc, c.density_rc) << c.application;
    EXPECT_EQ(r->ec_density_rc, c.density_rc) << c.application;
    EXPECT_EQ(r->din_d_sigma_rsk, c.d_sigma_rsk) << c.application;
    EXPECT_EQ(r->ec_crack_width_2, c.crack_width) << c.application;
    Free_Bemessungsoptionen(r);
  }
}

TEST_F(DesignOptions, CopiesByGroups) {
  fill_distinct(a);
  a->copy_mask = 0x8;
  a->owner_index = 7;
  Copy_Bemessungsoptionen(a, b, 0);  // keep 0: a full copy, the source's mask cleared
  EXPECT_EQ(a->copy_mask, 0);
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& f = Bemop_Fields[k];
    const std::string name = f.name;
    const bool kept_out = name == "copy_mask" || name.rfind("reserved_", 0) == 0;
    EXPECT_EQ(value(b, f), kept_out ? 0 : value(a, f)) << name;
  }

  // keep 1 with only bit 3: the four axis distances, nothing else.
  Reset_Bemessungsoptionen(b);
  b->owner_index = 3;
  a->copy_mask = 0x8;
  Copy_Bemessungsoptionen(a, b, 1);
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& f = Bemop_Fields[k];
    const std::string name = f.name;
    const double want = name.rfind("axis_", 0) == 0 ? value(a, f)
                        : name == "owner_index"    ? 7
                        : name == "copy_mask"      ? 0
                                                   : value(Bemop_Template(), f);
    EXPECT_EQ(value(b, f), want) << name;
  }
  EXPECT_EQ(b->copy_mask, 0);

  // keep 1 with mask 0: a full copy too.
  Bemessungsoptionen* c = Create_Bemessungsoptionen();
  a->copy_mask = 0;
  Copy_Bemessungsoptionen(a, c, 1);
  EXPECT_EQ(c->din_es_2, a->din_es_2);
  EXPECT_EQ(c->reserved_int_1, 0);
  Free_Bemessungsoptionen(c);
}

// The copy groups as specified: how many fields each bit selects; the bits 0, 1, 5, 10, 16
// and 26 select none; joint tension belongs to the shear and the crack group of its code.
TEST_F(DesignOptions, CopyGroupTable) {
  const int sizes[32] = {0,  0,  11, 4,  5,  0,  4,  6,  12, 2,  0, 37, 23, 4, 19, 6,
                         0,  34, 23, 4,  18, 6,  23, 23, 7,  7,  0, 0,  0,  0, 0, 0};
  for (int bit = 0; bit < 32; ++bit) {
    int n = 0;
    for (int k = 0; k < Bemop_Field_Count; ++k) n += (Bemop_Fields[k].groups >> bit) & 1u;
    EXPECT_EQ(n, sizes[bit]) << "bit " << bit;
  }
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const std::string name = Bemop_Fields[k].name;
    if (name == "din_joint_tension") {
      EXPECT_EQ(Bemop_Fields[k].groups, (1u << 12) | (1u << 14));
    }
    if (name == "ec_joint_tension") {
      EXPECT_EQ(Bemop_Fields[k].groups, (1u << 18) | (1u << 20));
    }
  }
  fill_distinct(a);
  for (int bit : {0, 1, 5, 10, 16, 26}) {
    Reset_Bemessungsoptionen(b);
    a->copy_mask = int32_t(1u << bit);
    Copy_Bemessungsoptionen(a, b, 1);
    b->owner_index = -1;
    EXPECT_EQ(std::memcmp(b, Bemop_Template(), sizeof *b), 0) << "bit " << bit;
  }
}

TEST_F(DesignOptions, TemplateSettingsAndHook) {
  // The template stays the one built at the first call, whatever the application is later.
  ASSERT_EQ(Bemop_Template()->din_crack_width, 0.3);
  Winlib_Set_Application_Number(114);
  fill_distinct(b);
  Reset_Bemessungsoptionen(b);
  EXPECT_EQ(b->din_crack_width, 0.3);
  EXPECT_EQ(std::memcmp(b, Bemop_Template(), sizeof *b), 0);
  Reset_Bemessungsoptionen(nullptr);
  EXPECT_EQ(Free_Bemessungsoptionen(nullptr), nullptr);

  EXPECT_EQ(Get_Bemop_Level(), 0);
  EXPECT_EQ(Get_Bemop_Flags(), 23u);
  EXPECT_NE(Get_Bemop_Creep_Hook(), nullptr);
  EXPECT_EQ(Get_Bemop_Hook2(), nullptr);
  EXPECT_EQ(Get_Bemop_Stirrup_Hook(), nullptr);
  EXPECT_EQ(Set_Bemop_Flags(7), 7u);
  EXPECT_EQ(Set_Bemop_Level(2), 2);

  double density = -5;
  EXPECT_EQ(Get_Component_Concrete_Class(a, &density), -1);
  EXPECT_EQ(density, 0.0);
  Register_Component_Concrete_Class([](const Bemessungsoptionen*, double* d) {
    *d = 2500;
    return 4;
  });
  EXPECT_EQ(Get_Component_Concrete_Class(a, &density), 4);
  EXPECT_EQ(density, 2500);
  Reset_All_State();
  EXPECT_EQ(Get_Component_Concrete_Class(a, &density), -1);
  EXPECT_EQ(Get_Bemop_Flags(), 23u);
}

}  // namespace
