// The DIN 1045-1 design page "Bemessung": its variant rules, and the items it adds to a view
// area of a sheet on the headless window library for the wall and for other hosts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "annex/norm_titles.h"
#include "concrete/din_page.h"
#include "concrete/material_lists.h"
#include "concrete/material_rules.h"
#include "concrete/page_state.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

TEST(DinPageVariant, ConditionsFollowApplicationMemberTypeAndEdition) {
  struct Case {
    int a, t, e;
    int app, code;
    bool bridge, slab, b500, p, q, r, u;
  } const cases[] = {
      // A  T  E   app code bridge slab  b500   p      q      r      u
      {81, 4, 0, 81, 1, false, false, false, true, true, false, true},    // the wall
      {114, 1, 2, 104, 4, true, false, true, true, true, true, true},     // bridge, R by 104/T1
      {115, 3, 0, 105, 4, true, false, true, true, true, false, true},
      {35, 4, 0, 33, 1, false, false, false, true, true, false, true},
      {94, 4, 0, 94, 7, false, false, true, true, true, false, true},
      {32, 4, 2, 32, 2, false, true, false, false, true, true, true},     // slab, no P
      {32, 4, 1, 32, 2, false, false, false, false, true, false, true},   // E < 2: no S, R
      {56, 4, 0, 56, 2, false, false, false, true, false, false, true},   // no Q
      {220, 3, 2, 220, 1, false, true, false, true, true, true, true},
      {220, 2, 2, 220, 1, false, false, false, true, true, true, true},
      {220, 4, 2, 220, 1, false, false, false, true, true, false, true},
      {104, 5, 2, 104, 1, false, false, false, true, true, false, true},
      {242, 4, 1, 242, 1, false, false, false, true, true, false, false}, // U off below E 2
      {242, 4, 2, 242, 1, false, false, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    const DinPageVariant w = Din_Page_Variant(c.a, c.t, c.e);
    SCOPED_TRACE(testing::Message() << "A " << c.a << " T " << c.t << " E " << c.e);
    EXPECT_EQ(w.app, c.app);
    EXPECT_EQ(w.code, c.code);
    EXPECT_EQ(w.bridge, c.bridge);
    EXPECT_EQ(w.slab, c.slab);
    EXPECT_EQ(w.b500_note, c.b500);
    EXPECT_EQ(w.p, c.p);
    EXPECT_EQ(w.q, c.q);
    EXPECT_EQ(w.r, c.r);
    EXPECT_EQ(w.u, c.u);
  }
}

class DinPage : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    slot = Define_Option_Page_Area(700);
    ASSERT_GE(slot, 0);
    Load_Bemessungsoptionen_Page(r, 4);
  }
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  void build() { Build_Bemessungsoptionen_Page(slot, 4); }
  const ViewAreaItem* find(int kind, const std::string& text) const {
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
      if (i->kind == kind && i->text == text) return i;
    return nullptr;
  }
  const ViewAreaItem* bound_to(const void* value) const {
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
      if (i->value == value || i->number == value) return i;
    return nullptr;
  }
  bool drawn(const std::string& text) const { return find(VA_TEXT, text) != nullptr; }
  int count() const {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next) ++n;
    return n;
  }
  int slot = -1;
  Bemessungsoptionen* r = Create_Bemessungsoptionen();
  OptionPageState& page = *Option_Page_State();
  Bemessungsoptionen& v = page.v;
};

TEST_F(DinPage, NotDesignedLeavesTheAreaEmpty) {
  Add_Text_to_View_Area(slot, 0, 0, "alt", 0, 0, 0);
  v.design_member = 0;
  build();
  EXPECT_EQ(count(), 0);
}

TEST_F(DinPage, TheWallShowsTitleConcreteAlphaAndSteel) {
  build();
  const int x0 = 12;
  const ViewAreaItem* title = View_Area_Record(slot)->first->next;
  ASSERT_EQ(title->kind, VA_TEXT);
  EXPECT_EQ(title->text, std::string("Nachweise nach ") + Get_Norm_Title(1, 0, 1));
  EXPECT_EQ(title->text, "Nachweise nach DIN 1045-1");
  EXPECT_EQ(title->font, 0x1000);
  EXPECT_EQ(title->x2, 1) << "the heading font is the bold normal font (style 1)";

  const ViewAreaItem* heading = find(VA_TEXT, "Betongüte"_cp);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x2, 1);
  const ViewAreaItem* concrete = bound_to(&v.din_concrete_class);
  ASSERT_NE(concrete, nullptr);
  EXPECT_EQ(concrete->kind, VA_CHOICE_FIELD);
  EXPECT_EQ(concrete->x1, x0 + 90);
  EXPECT_EQ(concrete->colour, 10) << "10 characters wide";
  EXPECT_EQ(concrete->aux, 35);
  EXPECT_NE(*concrete->active, 0);
  ASSERT_GE(v.din_concrete_class, 0);
  ASSERT_LT(v.din_concrete_class, 35);
  EXPECT_STREQ(concrete->entries[v.din_concrete_class].text, " C20/25") << v.din_concrete_class;

  EXPECT_EQ(v.din_density, 2200) << "normal-weight class";
  EXPECT_FALSE(drawn("Rohdichte"));
  const ViewAreaItem* alpha = bound_to(&v.din_alpha);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->text, "   %5.3f");
  EXPECT_TRUE(drawn("\xBA"));
  EXPECT_TRUE(drawn("Abminderungsbeiwert"));

  EXPECT_TRUE(drawn("Längs-"_cp));
  EXPECT_TRUE(drawn("bewehrung"));
  const ViewAreaItem* steel = bound_to(&v.din_long_steel);
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(steel->aux, 5);

  EXPECT_FALSE(drawn("Betongüte entspr. Materialdaten"_cp));
  EXPECT_EQ(find(VA_CHECK_BOX, "Kriechen und Schwinden"), nullptr);
  EXPECT_FALSE(drawn("Kriechen und Schwinden"));
  EXPECT_EQ(find(VA_CHECK_BOX, "Expositionsklasse"), nullptr);
  EXPECT_EQ(bound_to(&v.din_concrete_value), nullptr) << "no f_ctm below edition level 2";
  EXPECT_EQ(bound_to(&v.din_ecm), nullptr);

  // With the user-defined concrete and steel, for a look at the glyphs (alpha, epsilon,
  // per mille, m³).
  v.din_concrete_class = 34;
  v.din_long_steel = 4;
  build();
  if (const char* shots = std::getenv("TARNO_SCREENSHOTS")) {
    EXPECT_TRUE(Winlib_Save_Png((std::string(shots) + "/din_page.png").c_str()));
  }
}

TEST_F(DinPage, LightweightDensityIsHeldBetween800And2000) {
  // Positions of list code 1: 6 ... 20 normal weight (8 C20/25), 22 ... 32 lightweight.
  struct Case {
    int position;
    double typed, shown;
  } const cases[] = {{22, 500, 800}, {22, 2500, 2000}, {30, 1500, 1500}, {8, 1500, 2200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    v.din_concrete_class = c.position;
    v.din_density = c.typed;
    build();
    EXPECT_EQ(v.din_density, c.shown);
    const ViewAreaItem* density = bound_to(&v.din_density);
    EXPECT_EQ(drawn("Rohdichte"), c.position != 8);
    if (c.position != 8) {
      ASSERT_NE(density, nullptr);
      EXPECT_EQ(density->text, "    %4.0f");
      EXPECT_TRUE(drawn("kg/m\xFA"));
    }
  }
}

TEST_F(DinPage, UserDefinedConcreteShowsItsRowsAndComputesEcmOnClick) {
  v.din_concrete_class = 34;  // " frei"
  v.din_fck = 30;
  v.din_ecm = 1;
  build();
  for (const auto& [value, format] : std::vector<std::pair<double*, std::string>>{
           {&v.din_fck, "   %5.1f"},
           {&v.din_eps_c2, "   %5.3f"},
           {&v.din_eps_c2u, "   %5.3f"},
           {&v.din_n, "   %5.2f"},
           {&v.din_ecm, "%8.1f"}}) {
    const ViewAreaItem* f = bound_to(value);
    ASSERT_NE(f, nullptr) << format;
    EXPECT_EQ(f->text, format);
  }
  EXPECT_FALSE(drawn("Abminderungsbeiwert"));
  EXPECT_NE(find(VA_BITMAP, "tools\\bemop_fcd.bmp"), nullptr);
  const ViewAreaItem* calculator = find(VA_MASK_IMAGE, "");
  ASSERT_NE(calculator, nullptr);
  const auto* mask = static_cast<const ViewAreaMask*>(calculator->data);
  EXPECT_EQ(mask->width, 19);
  EXPECT_EQ(mask->height, 19);
  EXPECT_EQ(mask->bits, Calculator_Mask_Bits());
  const ViewAreaItem* click = calculator->next;
  ASSERT_EQ(click->kind, VA_CLICK_AREA);
  EXPECT_EQ(click->target, Din_Page_Clicked_Button());
  EXPECT_EQ(click->item_value, kCalcEcmButton);
  EXPECT_EQ(v.din_ecm, 1) << "nothing computed before a click";

  *Din_Page_Clicked_Button() = kCalcEcmButton;
  build();
  EXPECT_NEAR(v.din_ecm, 28309.36, 0.01);
  EXPECT_DOUBLE_EQ(v.din_ecm, Calc_Ecm(1, 30, 30, 2200, nullptr));
  EXPECT_EQ(*Din_Page_Clicked_Button(), 0) << "the click is used once";
}

TEST_F(DinPage, FctmButtonFromEditionLevel2) {
  Set_Stb_Edition_Level(2);
  v.din_concrete_class = 34;
  v.din_fck = 30;
  build();
  const ViewAreaItem* fctm = bound_to(&v.din_concrete_value);
  ASSERT_NE(fctm, nullptr);
  EXPECT_EQ(fctm->text, "%8.2f");
  *Din_Page_Clicked_Button() = kCalcFctmButton;
  build();
  // f_ctm = 0.30 f_ck^(2/3) = 2.896 for f_ck 30 (DIN 1045-1 Table 9).
  EXPECT_NEAR(v.din_concrete_value, 0.30 * std::cbrt(30.0 * 30.0), 1e-3);
  EXPECT_EQ(*Din_Page_Clicked_Button(), 0);
}

TEST_F(DinPage, ClassFromTheComponentsMaterialData) {
  page.class_from_component = 1;
  page.component_concrete_class = 22;  // a lightweight class
  page.component_density = 1500;
  v.din_concrete_from_material = 1;
  build();
  EXPECT_NE(find(VA_CHECK_BOX, "Betongüte entspr. Materialdaten"_cp), nullptr);
  EXPECT_EQ(v.din_concrete_class, 22);
  EXPECT_EQ(*bound_to(&v.din_concrete_class)->active, 0);
  EXPECT_EQ(v.din_density, 1500);
  EXPECT_EQ(*bound_to(&v.din_density)->active, 0);
}

TEST_F(DinPage, BridgeModeNamesTheB500Grade) {
  Winlib_Set_Application_Number(114);
  v.din_long_steel = 2;
  build();
  EXPECT_TRUE(drawn("= B500B"));
  EXPECT_EQ(View_Area_Record(slot)->first->next->text,
            std::string("Nachweise nach ") + Get_Norm_Title(2, 0, 1));
}

TEST_F(DinPage, UserDefinedSteelMovesTheHeadingAndShowsItsRows) {
  build();
  const int y_plain = find(VA_TEXT, "Längs-"_cp)->y1;
  v.din_long_steel = 4;  // " frei"
  build();
  EXPECT_EQ(find(VA_TEXT, "Längs-"_cp)->y1, y_plain + 7);
  const std::pair<double*, const char*> rows[] = {{&v.din_fyk, "   %5.1f"},
                                                  {&v.din_ftk, "   %5.1f"},
                                                  {&v.din_eps_su, "   %5.2f"},
                                                  {&v.din_es, "%8.1f"}};
  for (const auto& [value, format] : rows) {
    const ViewAreaItem* f = bound_to(value);
    ASSERT_NE(f, nullptr) << format;
    EXPECT_EQ(f->text, format);
  }
  EXPECT_NE(find(VA_BITMAP, "tools\\bemop_fyk.bmp"), nullptr);
}

TEST_F(DinPage, PositionOnASeparatorMovesBeforeBinding) {
  v.din_concrete_class = 5;
  build();
  EXPECT_EQ(v.din_concrete_class, 4);
}

TEST_F(DinPage, Application80ShowsChoicesWithoutEditing) {
  Winlib_Set_Application_Number(80);
  v.din_concrete_class = 34;
  v.din_long_steel = 4;
  build();
  EXPECT_EQ(*bound_to(&v.din_concrete_class)->active, 0);
  EXPECT_EQ(*bound_to(&v.din_long_steel)->active, 0);
  EXPECT_EQ(*bound_to(&v.din_density)->active, 0);
  EXPECT_EQ(bound_to(&v.din_fck), nullptr);
  EXPECT_EQ(bound_to(&v.din_fyk), nullptr);

  Set_Stb_Edition_Level(2);
  build();
  EXPECT_TRUE(drawn("Kriechen und Schwinden"));
  EXPECT_EQ(find(VA_CHECK_BOX, "Kriechen und Schwinden"), nullptr);
}

TEST_F(DinPage, CreepSectionClampsAndComputesTheCoefficient) {
  Set_Stb_Edition_Level(2);
  v.din_creep_on = 1;
  build();
  EXPECT_NE(find(VA_CHECK_BOX, "Kriechen und Schwinden"), nullptr);
  EXPECT_TRUE(drawn("(nur für Nachweise im GZG)"_cp));

  const ViewAreaItem* phi = bound_to(&v.din_creep_coeff);
  ASSERT_NE(phi, nullptr);
  ASSERT_NE(phi->change, nullptr);
  v.din_creep_coeff = -0.5;
  phi->change(0, &v.din_creep_coeff);
  EXPECT_EQ(v.din_creep_coeff, 0);
  v.din_shrinkage = 0.3;
  bound_to(&v.din_shrinkage)->change(0, &v.din_shrinkage);
  EXPECT_EQ(v.din_shrinkage, 0);

  // C20/25: f_cm = 20 + 8 = 28 (DIN 1045-1 Table 9); phi of the initial inputs (RH 50 %,
  // h0 150 mm, t0 28 d, 42.5 N) is 3.37747 as in the creep tests.
  EXPECT_DOUBLE_EQ(Calc_fcm(1, 20, 2200), 28);
  page.creep_auto[0] = 1;
  build();
  EXPECT_NEAR(v.din_creep_coeff, 3.37747, 5e-6);
  EXPECT_EQ(*bound_to(&v.din_creep_coeff)->active, 0);

  Winlib_Set_Application_Number(33);
  v.din_m_ratio = 0.5;
  build();
  EXPECT_TRUE(drawn("(nur für Knicknachweise und Nachweise im GZG)"_cp));
  char product[40];
  std::snprintf(product, sizeof product, "= %.3lf", 3.37747 * 0.5);
  EXPECT_TRUE(drawn(product)) << product;
  if (const char* shots = std::getenv("TARNO_SCREENSHOTS")) {
    EXPECT_TRUE(Winlib_Save_Png((std::string(shots) + "/din_page_creep.png").c_str()));
  }
}

TEST_F(DinPage, ExposureClassesOfferThreeLists) {
  Set_Stb_Show_Exposure(1);
  build();
  ASSERT_NE(find(VA_CHECK_BOX, "Expositionsklasse"), nullptr);
  EXPECT_TRUE(drawn("ohne Einfluss auf die Bemessung"));
  EXPECT_EQ(bound_to(&page.exposure_index[0][0]), nullptr) << "rows only when switched on";
  page.exposure_on[0] = 1;
  build();
  struct Case {
    int count;
    const char* first;
    const char* last;
  } const lists[] = {{11, "X0 ", "XS3"}, {11, "XF1", "---"}, {5, "WO ", "---"}};
  for (int i = 0; i < 3; ++i) {
    const ViewAreaItem* c = bound_to(&page.exposure_index[0][i]);
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(c->aux, lists[i].count);
    EXPECT_STREQ(c->entries[0].text, lists[i].first);
    EXPECT_STREQ(c->entries[lists[i].count - 1].text, lists[i].last);
  }
  EXPECT_STREQ(bound_to(&page.exposure_index[0][1])->entries[9].text, "XM3");
}

}  // namespace

namespace {

// The bending section: the minimum-reinforcement item and its note follow the application.
class DinPageBending : public DinPage {
 protected:
  // The text in the right column of the row of the item bound to `value` ("" when none).
  std::string note_of(const void* value) const {
    const ViewAreaItem* item = bound_to(value);
    if (item == nullptr) return "<no item>";
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
      if (i->kind == VA_TEXT && i->y1 == item->y1 && i->x1 == 12 + 225) return i->text;
    return "";
  }
};

TEST_F(DinPageBending, TheWallOffersTheMemberKindsWithTheirNote) {
  build();
  ASSERT_EQ(v.din_min_reinf_rule, 1);
  const ViewAreaItem* heading = find(VA_TEXT, "Biegebemessung");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x2, 1) << "heading font";
  EXPECT_TRUE(drawn("Mindest-"));
  EXPECT_TRUE(drawn("bewehrung"));
  const ViewAreaItem* rule = bound_to(&v.din_min_reinf_rule);
  ASSERT_NE(rule, nullptr);
  ASSERT_EQ(rule->kind, VA_CHOICE_FIELD);
  EXPECT_EQ(rule->x1, 12 + 90);
  EXPECT_EQ(rule->aux, 4);
  const char* const texts[4] = {"    keine    ", "Träger/Stütze"_cp, "    Träger   "_cp,
                                "    Stütze   "_cp};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(rule->entries[i].text, texts[i]) << i;
  EXPECT_EQ(note_of(&v.din_min_reinf_rule), "gemäß DIN 1045-1, 13.1.1/13.5.2"_cp);
  EXPECT_EQ(bound_to(&v.din_utilisation_on), nullptr);
  EXPECT_EQ(bound_to(&v.din_buckling_on), nullptr);
  EXPECT_EQ(bound_to(&v.din_min_moment_face), nullptr);
}

TEST_F(DinPageBending, NoteFollowsApplicationBridgeModeAndEntry) {
  struct Case {
    int a, rule;
    int kind;  // item of the minimum reinforcement
    const char* note;
  } const cases[] = {
      {81, 2, VA_CHOICE_FIELD, "gemäß DIN 1045-1, 13.1.1"_cp},
      {81, 3, VA_CHOICE_FIELD, "gemäß DIN 1045-1, 13.5.2"_cp},
      {81, 0, VA_CHOICE_FIELD, ""},
      {80, 1, VA_CHOICE_FIELD, "gemäß DIN 1045-1, 13.1.1/13.7.1"_cp},
      {80, 3, VA_CHOICE_FIELD, "gemäß DIN 1045-1, 13.7.1"_cp},
      {114, 1, VA_CHECK_BOX, "gemäß DIN-Fb 102, 5.4.2.1.1"_cp},
      {115, 1, VA_CHOICE_FIELD, "gemäß DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1"_cp},
      {115, 3, VA_CHOICE_FIELD, "gemäß DIN-Fb 102, 5.4.1.2.1"_cp},
      {33, 1, VA_CHECK_BOX, "gemäß DIN 1045-1, 13.5.2"_cp},
      {104, 1, VA_CHECK_BOX, "gemäß DIN 1045-1, 13.1.1"_cp},
      {56, 1, VA_CHECK_BOX, "gemäß DIN 1045-1, 13.7.1"_cp},
      {56, 0, VA_CHECK_BOX, ""},
      {94, 1, VA_CHECK_BOX, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "A " << c.a << " entry " << c.rule);
    Winlib_Set_Application_Number(c.a);
    v.din_min_reinf_rule = c.rule;
    build();
    const ViewAreaItem* rule = bound_to(&v.din_min_reinf_rule);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->kind, c.kind);
    EXPECT_EQ(note_of(&v.din_min_reinf_rule), c.note);
  }
  EXPECT_NE(find(VA_CHECK_BOX, "für Stützen"_cp), nullptr) << "A 94 asks for columns";
  EXPECT_EQ(note_of(&v.din_buckling_on), "mit dem Modellstützenverfahren"_cp);
}

TEST_F(DinPageBending, Application32ShowsMinimumMomentsAndUtilisation) {
  Winlib_Set_Application_Number(32);
  v.din_min_moment_face = 1;
  v.din_min_moment_end = 0;
  v.din_max_x_ratio = 1;
  build();
  EXPECT_TRUE(drawn("Mindestmoment"));
  EXPECT_EQ(bound_to(&v.din_min_moment_face)->x1, 12 + 40);
  EXPECT_EQ(note_of(&v.din_min_moment_face), "gemäß DIN 1045-1, 8.2(5)"_cp);
  EXPECT_EQ(note_of(&v.din_min_moment_end), "");
  EXPECT_EQ(note_of(&v.din_max_x_ratio), "gemäß DIN 1045-1, 8.2(3)"_cp);
  const ViewAreaItem* use = bound_to(&v.din_utilisation_on);
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->text, "Querschnittsausnutzung (Sicherheitsnachweis)");
  EXPECT_EQ(use->y1 - bound_to(&v.din_max_x_ratio)->y1, 30);
}

TEST_F(DinPageBending, SwitchedOffDetailsAndApplication84) {
  v.din_min_reinf_off = 1;
  build();
  EXPECT_TRUE(drawn("Biegebemessung"));
  EXPECT_EQ(bound_to(&v.din_min_reinf_rule), nullptr);
  EXPECT_EQ(v.din_min_reinf_rule, 1);

  Winlib_Set_Application_Number(84);
  build();
  EXPECT_FALSE(drawn("Biegebemessung")) << "with the details switched off: a gap only";
  EXPECT_EQ(v.din_min_reinf_rule, 1);
  v.din_min_reinf_off = 0;
  build();
  EXPECT_FALSE(drawn("Biegebemessung"));
  EXPECT_EQ(v.din_min_reinf_rule, 0) << "A 84 has no minimum bending reinforcement";
}

}  // namespace

namespace {

// The shear section: transverse steel, minimum-reinforcement line, basic reinforcement,
// lever arm and strut angle.
class DinPageShear : public DinPageBending {
 protected:
  void build_as(int application, int member_type, int edition) {
    Winlib_Set_Application_Number(application);
    Set_Stb_Edition_Level(edition);
    Build_Bemessungsoptionen_Page(slot, member_type);
  }
};

TEST_F(DinPageShear, TheWallOffersSteelMinimumLineAndStrutAngle) {
  build();
  const ViewAreaItem* on = bound_to(&v.din_shear_on);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->text, "Schubbemessung");
  ASSERT_NE(v.din_shear_on, 0);
  EXPECT_TRUE(drawn("Schub-"));
  const ViewAreaItem* steel = bound_to(&v.din_shear_steel);
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(steel->kind, VA_CHOICE_FIELD);
  EXPECT_NE(*steel->active, 0);
  EXPECT_EQ(v.din_shear_min_on, 0);
  EXPECT_EQ(bound_to(&v.din_shear_min_on)->text, "OHNE Mindestbewehrung");
  EXPECT_EQ(note_of(&v.din_shear_min_on), "gemäß DIN 1045-1, 13.2.3(5)"_cp);
  EXPECT_TRUE(drawn("streben-"));
  ASSERT_NE(page.strut_degrees_auto[0], 0);
  EXPECT_NE(bound_to(&v.din_strut_angle), nullptr) << "vereinfacht";
  const ViewAreaItem* angle = bound_to(&v.din_strut_degrees);
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->text, "  %6.2f");
  EXPECT_EQ(*angle->active, 0);
  EXPECT_EQ(bound_to(&v.din_z_limit), nullptr) << "no lever arm below edition level 2";

  page.strut_degrees_auto[0] = 0;
  build();
  EXPECT_EQ(bound_to(&v.din_strut_angle), nullptr);
  EXPECT_NE(*bound_to(&v.din_strut_degrees)->active, 0);

  v.din_shear_on = 0;
  build();
  EXPECT_EQ(bound_to(&v.din_shear_steel), nullptr);
  EXPECT_NE(bound_to(&v.din_shear_on), nullptr);
}

TEST_F(DinPageShear, MinimumLineNoteFollowsBridgeAndSlabMode) {
  struct Case {
    int a, t, e, on;
    const char* label;
    const char* note;
  } const cases[] = {
      {81, 4, 0, 1, "OHNE Mindestbewehrung", ""},
      {114, 4, 0, 0, "OHNE Mindestbewehrung", "gemäß DIN-Fb 102, 5.4.2.2(3)*P"_cp},
      {80, 4, 0, 0, "OHNE Mindestbewehrung", "gemäß DIN 1045-1, 13.3.3(2)"_cp},
      {220, 3, 2, 0, "Bemessung als Plattenstreifen", ""},
      {220, 3, 2, 1, "Bemessung als Plattenstreifen", "gemäß DIN 1045-1, 13.3.3(2)"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "A " << c.a << " T " << c.t << " on " << c.on);
    v.din_shear_on = 1;
    v.din_shear_min_on = c.on;
    build_as(c.a, c.t, c.e);
    const ViewAreaItem* box = bound_to(&v.din_shear_min_on);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, c.label);
    EXPECT_EQ(note_of(&v.din_shear_min_on), c.note);
  }
  EXPECT_NE(bound_to(&v.din_avoid_shear_reinf), nullptr) << "slab strip on offers it";
  EXPECT_NE(bound_to(&v.din_joint_angle), nullptr) << "reinforcement angle of the slab strip";
}

TEST_F(DinPageShear, BasicReinforcementAreaFromBarAndSpacing) {
  v.din_shear_on = 1;
  page.basic_spacing_on[0] = 1;
  v.din_basic_bar = 5;  // 12 mm
  v.din_basic_spacing = 15;
  build_as(33, 4, 0);
  // two legs of 12 mm every 15 cm: 1.2^2 * pi / 2 / 0.15 = 15.0796 cm2/m
  EXPECT_NEAR(v.din_basic_area, 15.0796, 1e-4);
  const ViewAreaItem* area = bound_to(&v.din_basic_area);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(*area->active, 0);
  EXPECT_NE(area->colour, 0) << "the group not chosen is grey";
  EXPECT_EQ(bound_to(&v.din_basic_spacing)->colour, 0);

  v.din_basic_spacing = 0;
  build_as(33, 4, 0);
  EXPECT_EQ(v.din_basic_area, 0.0);

  page.basic_spacing_on[0] = 0;
  v.din_basic_area = 7.5;
  build_as(33, 4, 0);
  EXPECT_EQ(v.din_basic_area, 7.5) << "a given area is kept";
  EXPECT_EQ(*bound_to(&v.din_basic_spacing)->active, 0);
}

TEST_F(DinPageShear, LeverArmCoverDefaultsAndChoice) {
  v.din_shear_on = 1;
  for (int a : {103, 104, 220, 105, 242, 33}) {
    SCOPED_TRACE(a);
    v.din_z_limit = 0;
    build_as(a, 4, 2);
    EXPECT_EQ(v.din_z_limit, 3.0);
    ASSERT_NE(bound_to(&v.din_z_limit), nullptr);
  }
  v.din_z_limit = 0;
  build_as(33, 4, 0);
  EXPECT_EQ(v.din_z_limit, 0.0) << "below edition level 2 the cover is left alone";

  v.din_lever_arm = 0;
  v.din_min_vrdct_on = 0;
  Set_Betonnorm_Variante(0);
  build_as(56, 4, 0);
  EXPECT_EQ(*bound_to(&v.din_z_limit)->active, 0) << "only the rules with c_v,D use it";
  EXPECT_EQ(note_of(&v.din_min_vrdct_on), "gemäß DIN 1045-1, 10.3.3(1)"_cp);
  EXPECT_NE(find(VA_RADIO_BUTTON, "z = 0.9 d \xF3 d - 2 c"), nullptr);
  Set_Betonnorm_Variante(1);
  build_as(56, 4, 0);
  EXPECT_EQ(note_of(&v.din_min_vrdct_on), "gemäß DIN-Fb 102, 4.3.2.3 (1)*P"_cp);
  EXPECT_EQ(bound_to(&v.din_shear_min_on), nullptr) << "no minimum line for walls";

  page.strut_degrees_auto[0] = 1;
  build_as(32, 4, 0);
  EXPECT_EQ(bound_to(&v.din_strut_angle), nullptr) << "A 32 never simplifies";
  EXPECT_NE(bound_to(&v.din_near_support_loads), nullptr);
}

}  // namespace

namespace {

TEST_F(DinPageShear, WallFireProtectionOfApplication56) {
  v.din_utilisation_on = 0;
  build_as(56, 4, 0);
  const ViewAreaItem* on = bound_to(&v.din_utilisation_on);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->text, "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)"_cp);
  EXPECT_EQ(bound_to(&v.din_utilisation), nullptr);

  v.din_utilisation_on = 1;
  build_as(56, 4, 0);
  const struct {
    const double* value;
    const char* format;
  } fields[] = {{&v.din_utilisation, "%5.2f"},
                {&v.din_alpha_star, "%5.2f"},
                {&v.din_reduction_ed, "%5.3f"}};
  for (const auto& f : fields) {
    const ViewAreaItem* item = bound_to(f.value);
    ASSERT_NE(item, nullptr) << f.format;
    EXPECT_EQ(item->text, f.format);
    EXPECT_EQ(item->x1, 12 + 194);
  }
  EXPECT_TRUE(drawn("zur Anwendung von Tabelle 35"));

  build_as(81, 4, 0);
  EXPECT_EQ(bound_to(&v.din_utilisation_on), nullptr) << "the wall has neither";
}

}  // namespace

namespace {

TEST_F(DinPageShear, FatigueRangeAndAgeAtFirstLoading) {
  v.din_fatigue_on = 1;
  build();
  EXPECT_EQ(bound_to(&v.din_fatigue_on)->text, "Ermüdungsnachweis"_cp);
  EXPECT_EQ(bound_to(&v.din_d_sigma_rsk)->text, "%5.1f");
  const ViewAreaItem* t0 = bound_to(&page.fatigue_bar_dia[0]);
  ASSERT_NE(t0, nullptr);
  EXPECT_EQ(t0->text, "%5.0f");
  EXPECT_TRUE(drawn("Zeitpunkt der Erstbelastung des"));
  EXPECT_EQ(bound_to(&v.din_d_sigma_rskv), nullptr) << "edition level 2 only";

  build_as(33, 4, 2);
  EXPECT_NE(bound_to(&v.din_d_sigma_rskv), nullptr);
  for (int a : {84, 94, 58, 56}) {
    SCOPED_TRACE(a);
    v.din_fatigue_on = 1;
    build_as(a, 4, 0);
    EXPECT_EQ(v.din_fatigue_on, 0);
    EXPECT_EQ(bound_to(&v.din_d_sigma_rsk), nullptr);
  }
}

TEST_F(DinPageShear, StressFactorAndLimitFollowEachOther) {
  v.din_stress_on = 1;
  v.din_concrete_class = Get_Betonklassen_Frei_Position(1);
  v.din_long_steel = Get_Stahlsorten_Frei_Position(1, 0);
  v.din_fck = 30;
  v.din_fyk = 500;
  v.din_stress_as_factor = 1;
  v.din_conc_stress_factor = 0.45;
  v.din_steel_stress_factor = 0.8;
  build();
  EXPECT_DOUBLE_EQ(v.din_conc_stress_limit, -13.5);  // -0.45 * 30
  EXPECT_DOUBLE_EQ(v.din_steel_stress_limit, 400.0);  // 0.8 * 500
  EXPECT_EQ(*bound_to(&v.din_conc_stress_limit)->active, 0);
  EXPECT_NE(find(VA_RADIO_BUTTON, "zul \xCC"), nullptr);

  v.din_stress_as_factor = 2;
  v.din_conc_stress_limit = -15;
  build();
  EXPECT_DOUBLE_EQ(v.din_conc_stress_factor, 0.5);
  EXPECT_EQ(*bound_to(&v.din_conc_stress_factor)->active, 0);
  EXPECT_NE(*bound_to(&v.din_conc_stress_limit)->active, 0);

  // An empty user-defined entry has no strength: the factor stays instead of dividing by 0.
  v.din_fck = 0;
  v.din_fyk = 0;
  v.din_conc_stress_limit = -20;
  build();
  EXPECT_DOUBLE_EQ(v.din_conc_stress_factor, 0.5);
  EXPECT_DOUBLE_EQ(v.din_steel_stress_factor, 0.8);

  build_as(94, 4, 0);
  EXPECT_EQ(v.din_stress_on, 0);
  EXPECT_EQ(bound_to(&v.din_stress_on), nullptr);
}

}  // namespace

namespace {

TEST_F(DinPageShear, TheWallShowsCrackControlWithRestraint) {
  v.din_crack_on = 1;
  page.k_induction_on[0] = 1;
  build();
  EXPECT_EQ(bound_to(&v.din_crack_on)->text, "Rissnachweis");
  EXPECT_TRUE(drawn("\x8C der rissverteilenden Längsbewehrung:"_cp));
  EXPECT_TRUE(drawn("außen"_cp));
  EXPECT_EQ(bound_to(&v.din_crack_dia_1)->text, "%3.0f");
  EXPECT_EQ(bound_to(&v.din_crack_dia_3), nullptr) << "a wall has one face of bars here";
  EXPECT_TRUE(drawn("wk < 0.30 mm: häufige oder seltene Ewk"_cp));
  EXPECT_TRUE(drawn("wk \xF2 0.30 mm: quasi-ständige Ewk"_cp));
  const ViewAreaItem* bond = bound_to(&v.din_bond);
  ASSERT_NE(bond, nullptr);
  EXPECT_EQ(bond->colour, 6);
  EXPECT_EQ(bond->aux, 2);
  EXPECT_EQ(bound_to(&page.k_induction_on[0])->text,
            "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) ");
  EXPECT_EQ(bound_to(&v.din_k_zt)->text, "%6.2f");
  EXPECT_NE(find(VA_RADIO_BUTTON, "unter Biegezwang"), nullptr);
  EXPECT_NE(find(VA_RADIO_BUTTON, "außerhalb"_cp), nullptr);
  EXPECT_NE(bound_to(&v.din_slow_concrete), nullptr);
  EXPECT_EQ(bound_to(&v.din_k_zt0), nullptr) << "edition level 2 only";
  EXPECT_EQ(bound_to(&v.din_min_tensile), nullptr) << "A 32 and 33 only";

  // the crack width is held within 0.1 .. 1 mm
  const ViewAreaItem* width = bound_to(&v.din_crack_width);
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->text, "%5.2f");
  ASSERT_NE(width->change, nullptr);
  for (auto [typed, kept] : {std::pair{0.05, 0.1}, {2.0, 1.0}, {0.3, 0.3}}) {
    double value = typed;
    width->change(0, &value);
    EXPECT_DOUBLE_EQ(value, kept) << typed;
  }

  // The checks of the wall below the material block, for a look at the glyphs.
  v.din_fatigue_on = 1;
  v.din_stress_on = 1;
  build();
  if (const char* shots = std::getenv("TARNO_SCREENSHOTS")) {
    Set_View_Area_Scroll_Fraction(slot, 0, 1);
    EXPECT_TRUE(Winlib_Save_Png((std::string(shots) + "/din_page_checks.png").c_str()));
  }
}

TEST_F(DinPageShear, CrackDiametersFollowTheSymmetryOfTheLayout) {
  struct Case {
    int a, sym;
    double dia[4];
    int active[4];
  } const cases[] = {
      {105, 0, {12, 12, 12, 12}, {1, 0, 0, 0}},
      {242, 0, {12, 12, 12, 12}, {1, 0, 0, 0}},
      {33, 1, {12, 12, 20, 20}, {1, 0, 1, 0}},
      {84, 2, {12, 16, 12, 16}, {1, 1, 0, 0}},
      {33, 3, {12, 16, 20, 25}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "A " << c.a << " symmetry " << c.sym);
    v.din_crack_on = 1;
    v.arrangement = c.sym;
    double* d[4] = {&v.din_crack_dia_1, &v.din_crack_dia_2, &v.din_crack_dia_3,
                    &v.din_crack_dia_4};
    const double given[4] = {12, 16, 20, 25};
    for (int i = 0; i < 4; ++i) *d[i] = given[i];
    build_as(c.a, 3, 0);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(*d[i], c.dia[i]) << i;
      const ViewAreaItem* field = bound_to(d[i]);
      ASSERT_NE(field, nullptr) << i;
      EXPECT_EQ(*field->active != 0, c.active[i] != 0) << i;
    }
  }
}

TEST_F(DinPageShear, AgeFactorAtLoadingFollowsFirstCrackingWhileBothAreOn) {
  v.din_crack_on = 1;
  v.din_crack_load_on = 1;
  v.din_k_zt = 0.8;
  v.din_k_zt0 = 0.5;
  page.k_induction_on[0] = 0;
  build_as(33, 4, 2);
  EXPECT_EQ(v.din_k_zt0, 0.5);
  ASSERT_NE(bound_to(&v.din_k_zt0), nullptr);
  EXPECT_NE(bound_to(&v.din_k_zt0)->change, nullptr);

  page.k_induction_on[0] = 1;
  build_as(33, 4, 2);
  EXPECT_EQ(v.din_k_zt0, 0.8);
  EXPECT_NE(bound_to(&v.din_min_tensile), nullptr);

  v.din_k_zt0 = 0.5;
  build_as(84, 4, 2);
  EXPECT_EQ(v.din_k_zt0, 1.0) << "A 84 loads at 28 days";
  EXPECT_EQ(bound_to(&v.din_bond), nullptr);

  v.din_crack_load_on = 0;
  build_as(242, 4, 0);
  EXPECT_EQ(bound_to(&page.k_induction_on[0]), nullptr) << "no restraint part for A 242, E 0";
}

}  // namespace

namespace {

TEST_F(DinPageShear, DeflectionOfApplication32AndSwitchOffElsewhere) {
  v.din_deflection_on = 1;
  v.din_slenderness_i = 2;
  build_as(32, 4, 0);
  EXPECT_TRUE(drawn("l  /d \xF3"));
  const ViewAreaItem* rule = bound_to(&v.din_slenderness_i);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->aux, 3);
  EXPECT_EQ(rule->colour, 4);
  EXPECT_NE(bound_to(&v.din_slenderness_limit), nullptr) << "rule 2: lambda_d given";
  for (double* share : {&v.din_live_low, &v.din_live_high, &v.din_creep_load}) {
    const ViewAreaItem* field = bound_to(share);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->change, nullptr);
    double value = 1.5;
    field->change(0, &value);
    EXPECT_EQ(value, 1.0);
  }
  EXPECT_EQ(v.din_deflection_on, 1);

  build_as(81, 4, 0);
  EXPECT_EQ(v.din_deflection_on, 0) << "the wall has no deflection check";
  EXPECT_EQ(bound_to(&v.din_live_low), nullptr);
}

TEST_F(DinPageShear, Application33HandsTheMaterialToTheEc2Block) {
  v.din_concrete_class = Get_Betonklassen_Frei_Position(1);
  v.din_fck = 37;
  v.din_fyk = 450;
  v.din_alpha = 0.85;
  v.ec_alpha = 1.0;
  v.ec_fck = 0;
  v.ec_fyk = 0;
  build_as(33, 4, 0);
  EXPECT_EQ(v.ec_fck, 37.0);
  EXPECT_EQ(v.ec_fyk, 450.0);
  EXPECT_EQ(v.ec_concrete_class, v.din_concrete_class);
  EXPECT_EQ(v.ec_alpha, 1.0) << "the reduction coefficient stays with its code";

  v.ec_fck = 0;
  build_as(81, 4, 0);
  EXPECT_EQ(v.ec_fck, 0.0) << "the wall designs after one code only";
}

}  // namespace

namespace {

// The fire design between bending and shear: offered for A 32 and 33 only, with the heated
// sides, their picture and one flame per heated side.
class DinPageFire : public DinPageShear {
 protected:
  int bitmaps(const std::string& file) const {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
      n += i->kind == VA_BITMAP && i->text == file;
    return n;
  }
  int flames() const {
    return bitmaps("tools\\edt_flamme.bmp") + bitmaps("tools\\edt_flammo.bmp");
  }
  int* side = page.fire_side[0];  // left, right, top, bottom
};

TEST_F(DinPageFire, OfferedForApplications32And33BetweenBendingAndShear) {
  const struct {
    int a;
    bool offered;
  } cases[] = {{81, false}, {94, false}, {56, false}, {32, true}, {33, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    v.din_fire_on = 0;
    v.din_shear_on = 1;
    build_as(c.a, 3, 0);
    const ViewAreaItem* fire = bound_to(&v.din_fire_on);
    ASSERT_EQ(fire != nullptr, c.offered);
    if (!c.offered) continue;
    EXPECT_EQ(fire->text, "Brandbemessung");
    EXPECT_EQ(fire->x2, 1) << "heading font";
    EXPECT_LT(bound_to(&v.din_utilisation_on)->y1, fire->y1);
    EXPECT_LT(fire->y1, bound_to(&v.din_shear_on)->y1);
    EXPECT_FALSE(drawn("instationärer Wärmetransport"_cp)) << "only while switched on";
  }
}

TEST_F(DinPageFire, ColumnWithProfileOffersTableSidesAndFlames) {
  v.din_fire_on = 1;
  v.din_fire_mean_temps = 1;  // "Profil ermitteln"
  side[0] = side[2] = 1;
  side[1] = side[3] = 0;
  build_as(33, 3, 0);
  EXPECT_TRUE(drawn("Tabelle:"));
  EXPECT_EQ(bound_to(&v.din_col_length_fire)->x1, 12 + 240);
  const ViewAreaItem* resistance = bound_to(&v.din_fire_resistance);
  ASSERT_NE(resistance, nullptr);
  EXPECT_EQ(resistance->aux, 5) << "F 240 is listed but not offered";
  EXPECT_EQ(bound_to(&v.din_fire_accuracy)->kind, VA_RADIO_BUTTON);
  for (int bit = 0; bit < 4; ++bit) EXPECT_NE(bound_to(&side[bit]), nullptr) << bit;
  EXPECT_EQ(bitmaps("tools\\edt_brand.bmp"), 1);
  EXPECT_EQ(bitmaps("tools\\edt_flammo.bmp"), 1) << "top";
  EXPECT_EQ(bitmaps("tools\\edt_flamme.bmp"), 1) << "left";
  EXPECT_NE(bound_to(&v.din_density_rc), nullptr);
  EXPECT_NE(bound_to(&page.fire_minutes[0]), nullptr);
  EXPECT_NE(bound_to(&page.fire_zones[0]), nullptr);
  EXPECT_EQ(bound_to(&v.din_concrete_temp), nullptr) << "temperatures only without profile";
  EXPECT_EQ(bound_to(&v.din_strength_reduction), nullptr) << "not for the column";
  EXPECT_EQ(bound_to(&v.din_edge_zone_2), nullptr) << "given edge zone only while on";
  page.edge_zone_2_on[0] = 1;
  build_as(33, 3, 0);
  EXPECT_NE(bound_to(&v.din_edge_zone_2), nullptr);
  if (const char* shots = std::getenv("TARNO_SCREENSHOTS")) {
    Set_View_Area_Scroll_Fraction(slot, 0, 0.35);
    EXPECT_TRUE(Winlib_Save_Png((std::string(shots) + "/din_page_fire.png").c_str()));
  }
}

TEST_F(DinPageFire, BeamDerivesLeftAndRightFromTopAndBottom) {
  const struct {
    int t, top, bottom;
    int left_right;
    bool combined_box;
    int flames;
  } cases[] = {
      {1, 0, 1, 1, false, 3},  // T-beam: sides follow the bottom
      {2, 1, 0, 1, false, 3},  // upstand: sides follow the top
      {2, 0, 1, 0, false, 1},  // top off removes both side flames
      {3, 1, 0, 1, true, 3},   // rectangle: "links/rechts" while top or bottom is on
      {3, 0, 0, 0, false, 0},
      {6, 1, 1, 0, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "T " << c.t << " top " << c.top << " bottom " << c.bottom);
    v.din_fire_on = 1;
    v.din_fire_mean_temps = 1;
    side[0] = side[1] = 1;
    side[2] = c.top;
    side[3] = c.bottom;
    build_as(32, c.t, 0);
    EXPECT_EQ(side[0], c.left_right);
    EXPECT_EQ(side[1], c.left_right);
    EXPECT_EQ(find(VA_CHECK_BOX, "links/rechts") != nullptr, c.combined_box);
    EXPECT_EQ(bitmaps("tools\\edt_brand_1.bmp"), 1);
    EXPECT_EQ(flames(), c.flames);
  }
  build_as(32, 4, 0);
  EXPECT_EQ(bound_to(&side[2]), nullptr) << "round members have no sides to choose";
  EXPECT_EQ(flames(), 0);
}

TEST_F(DinPageFire, MeanTemperaturesWithoutProfile) {
  v.din_fire_on = 1;
  v.din_fire_mean_temps = 0;
  build_as(32, 3, 0);
  EXPECT_EQ(bound_to(&v.din_steel_temp_o)->x1, 12 + 220);
  EXPECT_NE(bound_to(&v.din_steel_temp), nullptr);
  EXPECT_NE(bound_to(&v.din_edge_zone_o), nullptr);
  EXPECT_NE(bound_to(&v.din_edge_zone_u), nullptr);
  EXPECT_EQ(bound_to(&page.fire_minutes[0]), nullptr);
  EXPECT_EQ(bitmaps("tools\\edt_brand_1.bmp"), 0);
  const ViewAreaItem* simplified = bound_to(&v.din_strength_reduction);
  ASSERT_NE(simplified, nullptr);
  EXPECT_EQ(simplified->text, "vereinfacht (EC 2-1-2, Kap. 4.2.4)");
  EXPECT_EQ(simplified->extra, 2) << "vereinfacht is value 2, genau 1";

  build_as(33, 3, 0);
  EXPECT_TRUE(drawn("Beflammung von allen Seiten"));
  EXPECT_EQ(bound_to(&v.din_steel_temp_o), nullptr);
  EXPECT_EQ(bound_to(&v.din_steel_temp)->x1, 12 + 240);
  EXPECT_EQ(bound_to(&v.din_aggregate)->text, "Quarz");
  build_as(32, 3, 0);
  if (const char* shots = std::getenv("TARNO_SCREENSHOTS")) {
    Set_View_Area_Scroll_Fraction(slot, 0, 0.3);
    EXPECT_TRUE(Winlib_Save_Png((std::string(shots) + "/din_page_fire_temps.png").c_str()));
  }
}

}  // namespace

namespace {

// The Eurocode 2 page: the same builder on the EC 2 block, with its own standard, notes and
// material code, and the hand-over of the material back to the DIN block.
class Ec2Page : public DinPageFire {
 protected:
  void build_ec(int application, int member_type = 4, int edition = 0) {
    Winlib_Set_Application_Number(application);
    Set_Stb_Edition_Level(edition);
    Build_Bemessungsoptionen_Page_EC2(slot, member_type);
  }
};

TEST_F(Ec2Page, TheWallEditsTheEc2BlockWithoutReductionCoefficient) {
  v.ec_crack_on = 1;
  page.k_induction_on[1] = 1;
  build_ec(81);
  const ViewAreaItem* title = View_Area_Record(slot)->first->next;
  EXPECT_EQ(title->text, std::string("Nachweise nach ") + Get_Norm_Title(4, 0, 1));
  const ViewAreaItem* concrete = bound_to(&v.ec_concrete_class);
  ASSERT_NE(concrete, nullptr);
  EXPECT_EQ(concrete->kind, VA_CHOICE_FIELD);
  EXPECT_EQ(bound_to(&v.din_concrete_class), nullptr);
  EXPECT_EQ(bound_to(&v.ec_alpha), nullptr);
  EXPECT_EQ(bound_to(&v.din_alpha), nullptr);
  EXPECT_FALSE(drawn("Abminderungsbeiwert"));
  // The restraint label loses the trailing blank of the DIN page.
  EXPECT_NE(find(VA_CHECK_BOX, "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)"),
            nullptr);
  EXPECT_TRUE(drawn("wk < 0.30 mm: häufige oder seltene BemSit"_cp));
  EXPECT_TRUE(drawn("wk \xF2 0.30 mm: quasi-st\x84ndige BemSit"));
  EXPECT_TRUE(drawn("Verbundeigenschaften der Bewehrung"));
  EXPECT_TRUE(drawn("=gut: Betonrippenstahl"));
  EXPECT_NE(bound_to(&v.ec_k_zt), nullptr);
  EXPECT_EQ(bound_to(&v.din_k_zt), nullptr);
}

TEST_F(Ec2Page, MinimumReinforcementNotesCiteEc2) {
  const struct {
    int a, rule;
    const char* note;
  } cases[] = {
      {94, 1, "gemäß EC 2, 9.5.2"_cp},  // the DIN page shows no note for A 94
      {33, 1, "gemäß EC 2, 9.5.2"_cp},
      {32, 1, "gemäß EC 2, 9.2.1.1"_cp},
      {56, 1, "gemäß EC 2, 9.6.2"_cp},
      {80, 1, "gemäß EC 2, 9.2.1.1 und 9.6.2"_cp},
      {80, 3, "gemäß EC 2, 9.6.2"_cp},
      {81, 1, "gemäß EC 2, 9.2.1.1 und 9.5.2"_cp},
      {81, 3, "gemäß EC 2, 9.5.2"_cp},
      {114, 1, "gemäß EC 2, 9.2.1.1"_cp},  // no bridge notes on this page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "A " << c.a << " entry " << c.rule);
    v.ec_min_reinf_rule = c.rule;
    build_ec(c.a);
    EXPECT_EQ(note_of(&v.ec_min_reinf_rule), c.note);
  }
}

TEST_F(Ec2Page, Application33HandsTheMaterialBackKeepingTheDinAlpha) {
  v.ec_concrete_class = Get_Betonklassen_Frei_Position(1);
  v.ec_fck = 41;
  v.ec_fyk = 470;
  v.din_alpha = 0.85;
  v.ec_crack_width = 0.25;
  v.din_crack_width = 0.4;
  v.ec_fire_on = 1;
  build_ec(33);
  EXPECT_EQ(v.din_fck, 41.0);
  EXPECT_EQ(v.din_fyk, 470.0);
  EXPECT_EQ(v.din_concrete_class, v.ec_concrete_class);
  EXPECT_EQ(v.din_alpha, 0.85) << "the DIN reduction coefficient is left as it was";
  EXPECT_EQ(v.din_crack_width, 0.25) << "the shared check settings go over 4 -> 1";
  EXPECT_TRUE(drawn("Ersatzlänge im Brandfall l"_cp));
  EXPECT_NE(bound_to(&v.ec_col_length_fire), nullptr);

  v.din_fck = 0;
  build_ec(81);
  EXPECT_EQ(v.din_fck, 0.0) << "the wall designs after one code only";
}

TEST_F(Ec2Page, ShearCitesEc2WithoutAskingTheConcreteVariant) {
  Set_Betonnorm_Variante(1);  // would make the DIN page cite the bridge rules
  v.ec_shear_on = 1;
  v.ec_min_vrdct_on = 0;
  v.ec_shear_min_on = 0;
  build_ec(56, 4, 0);
  EXPECT_EQ(note_of(&v.ec_min_vrdct_on), "gemäß EC 2, 6.2.2(1)"_cp);
  EXPECT_EQ(find(VA_CHECK_BOX, "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)"_cp),
            nullptr);

  build_ec(81, 4, 2);
  EXPECT_EQ(note_of(&v.ec_shear_min_on), "gemäß EC 2, 9.2.2(5)"_cp);
  build_ec(33, 4, 2);
  EXPECT_EQ(note_of(&v.ec_torsion_wall), "(= 0: gemäß EC 2, 6.3.2(1))"_cp);

  v.ec_staggered_stirrups = 1;
  build_ec(32, 1, 0);
  EXPECT_EQ(note_of(&v.ec_staggered_stirrups), "gemäß EC 2, 9.3.2(3)"_cp);
  EXPECT_EQ(find(VA_CHECK_BOX, "Deckungslinie einschneiden"), nullptr);
  const ViewAreaItem* share = bound_to(&v.ec_flange_share);
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(share->x1, 12 + 200);
  EXPECT_TRUE(drawn("% je Flanschseite"));
  EXPECT_TRUE(drawn("(Anschluss wird           nachgewiesen)"));
}

TEST_F(Ec2Page, DeflectionOffersEquation716PartitionsAndFactorK) {
  v.ec_deflection_on = 1;
  v.ec_slenderness_i = 0;
  build_ec(32);
  EXPECT_TRUE(drawn("nach EC 2, 7.4.2"));
  EXPECT_TRUE(drawn("l    /d \xF3"));
  const ViewAreaItem* rule = bound_to(&v.ec_slenderness_i);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->colour, 8) << "8 characters wide";
  EXPECT_STREQ(rule->entries[0].text, " Gl. 7.16 ");
  EXPECT_STREQ(rule->entries[1].text, "Trennwände"_cp);
  const ViewAreaItem* k = bound_to(&v.ec_alpha_l);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->text, "%5.2f");
  EXPECT_TRUE(drawn("K ="));
  EXPECT_FALSE(drawn(" = l  /l     ="));

  v.ec_slenderness_i = 2;
  build_ec(32);
  EXPECT_NE(bound_to(&v.ec_slenderness_limit), nullptr);
  EXPECT_EQ(bound_to(&v.ec_alpha_l), nullptr);
}

TEST_F(Ec2Page, CreepOfApplication94HasNoSectionOfItsOwn) {
  v.ec_creep_on = 1;
  build_ec(94, 4, 2);
  EXPECT_FALSE(drawn("Allgemeines"));
  EXPECT_NE(find(VA_CHECK_BOX, "Kriechen und Schwinden"), nullptr);
  EXPECT_TRUE(drawn("(nur für Nachweise im GZG)"_cp));
  EXPECT_NE(bound_to(&v.ec_creep_coeff), nullptr);
  EXPECT_EQ(bound_to(&v.din_creep_coeff), nullptr);
}

}  // namespace
