// The DIN 1045 (7.88) check page and the panels of a freely defined material curve, drawn
// into a view area of a sheet on the headless window library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concrete/curve_panels.h"
#include "concrete/design_options.h"
#include "concrete/din88_page.h"
#include "concrete/page_state.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"

namespace {

class Din88Page : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    slot = Define_Option_Page_Area(700);
    ASSERT_GE(slot, 0);
    Load_Bemessungsoptionen_Page(r, 3);
  }
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  const ViewAreaItem* first() const { return View_Area_Record(slot)->first; }
  const ViewAreaItem* find(int kind, const std::string& text) const {
    for (const ViewAreaItem* i = first(); i != nullptr; i = i->next)
      if (i->kind == kind && i->text == text) return i;
    return nullptr;
  }
  bool drawn(const std::string& text) const { return find(VA_TEXT, text) != nullptr; }
  const ViewAreaItem* field_of(const double* value) const {
    for (const ViewAreaItem* i = first(); i != nullptr; i = i->next)
      if (i->kind == VA_FLOAT_FIELD && i->number == value) return i;
    return nullptr;
  }
  int slot = -1;
  Bemessungsoptionen* r = Create_Bemessungsoptionen();
  OptionPageState& page = *Option_Page_State();
  Bemessungsoptionen& v = page.v;
};

TEST_F(Din88Page, NotDesignedLeavesTheAreaEmpty) {
  v.design_member = 0;
  EXPECT_EQ(Draw_DIN1045_Check_Page(slot, 3), 0);
  EXPECT_EQ(first(), nullptr);
  v.design_member = 1;
  EXPECT_EQ(Draw_DIN1045_Check_Page(slot, 3), 1);
  EXPECT_TRUE(drawn("Nachweise nach DIN 1045 (7.88)"));
  EXPECT_TRUE(drawn("Betongüte"_cp));
  const ViewAreaItem* grade = find(VA_CHOICE_FIELD, "");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->aux, 5) << "the five grades B 15 to B 55";
  EXPECT_EQ(grade->value, &v.d88_concrete);
}

TEST_F(Din88Page, PlateStripRowsOnlyForApplication220WithRectangles) {
  struct Case {
    int application, kind;
    bool strip;
  } const cases[] = {{220, 3, true}, {220, 1, false}, {104, 3, false}, {81, 3, false}};
  v.d88_shear_on = 1;
  for (const Case& c : cases) {
    Winlib_Set_Application_Number(c.application);
    Draw_DIN1045_Check_Page(slot, c.kind);
    EXPECT_EQ(find(VA_CHECK_BOX, "als Plattenstreifen") != nullptr, c.strip)
        << c.application << " " << c.kind;
    EXPECT_EQ(find(VA_CHECK_BOX, "gestaffelte Bewehrung") != nullptr, c.strip);
  }
  // The plate-strip box switches its rows on.
  Winlib_Set_Application_Number(220);
  v.d88_plate_strip = 0;
  Draw_DIN1045_Check_Page(slot, 3);
  EXPECT_EQ(*find(VA_CHECK_BOX, "gestaffelte Bewehrung")->active, 0);
  v.d88_plate_strip = 1;
  Draw_DIN1045_Check_Page(slot, 3);
  EXPECT_NE(*find(VA_CHECK_BOX, "gestaffelte Bewehrung")->active, 0);
}

TEST_F(Din88Page, EnvironmentRowNamesItsTableAndLimit) {
  v.d88_crack_on = 1;
  v.d88_environment = 0;
  Draw_DIN1045_Check_Page(slot, 3);
  EXPECT_TRUE(drawn("Umweltbedingung nach Tabelle 10"));
  EXPECT_TRUE(drawn("ständig trockene Bauteile, wcal = 0.40 mm"_cp));
  v.d88_environment = 4;  // row 5, "(4)"
  Draw_DIN1045_Check_Page(slot, 3);
  EXPECT_TRUE(drawn("Umweltbedingung nach Heft 400, Tabelle 17.6-1"));
  EXPECT_TRUE(drawn("Heft 400, DAfStb, wcal=0.20 mm"));
  EXPECT_FALSE(drawn("Umweltbedingung nach Tabelle 10"));

  // A crack width of 0.05 typed into its field becomes 0.1.
  const ViewAreaItem* width = field_of(&v.d88_crack_width);
  ASSERT_NE(width, nullptr);
  ASSERT_NE(width->change, nullptr);
  double typed = 0.05;
  width->change(0, &typed);
  EXPECT_DOUBLE_EQ(typed, 0.1);
}

TEST_F(Din88Page, CrackDiametersFollowTheArrangement) {
  // Diameters 1..4 before the build, the arrangement, the values after it and which of the
  // fields top right, bottom left and bottom right stay editable.
  struct Case {
    int arrangement;
    double after[4];
    bool active[3];
  } const cases[] = {{0, {10, 10, 10, 10}, {false, false, false}},
                     {1, {10, 10, 30, 30}, {false, true, false}},
                     {2, {10, 20, 10, 20}, {true, false, false}},
                     {3, {10, 20, 30, 40}, {true, true, true}}};
  Winlib_Set_Application_Number(105);
  v.d88_crack_on = 1;
  for (const Case& c : cases) {
    v.arrangement = c.arrangement;
    v.d88_crack_dia_1 = 10, v.d88_crack_dia_2 = 20, v.d88_crack_dia_3 = 30, v.d88_crack_dia_4 = 40;
    Draw_DIN1045_Check_Page(slot, 3);
    const double* d[4] = {&v.d88_crack_dia_1, &v.d88_crack_dia_2, &v.d88_crack_dia_3,
                          &v.d88_crack_dia_4};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(*d[k], c.after[k]) << c.arrangement << " " << k;
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(*field_of(d[k + 1])->active != 0, c.active[k]) << c.arrangement << " " << k;
  }
  // A circular member has one outer row.
  Draw_DIN1045_Check_Page(slot, 4);
  EXPECT_NE(field_of(&v.d88_crack_dia_1), nullptr);
  EXPECT_EQ(field_of(&v.d88_crack_dia_2), nullptr);
  EXPECT_EQ(field_of(&v.d88_crack_dia_3), nullptr);
}

TEST_F(Din88Page, CurvePanelsShownOnlyHaveNoEditableField) {
  for (int concrete : {0, 1}) {
    int y = 30;
    Clear_View_Area(slot);
    EXPECT_EQ(Show_Material_Curve_Panel(concrete, slot, 450, 12, &y), y);
    int fields = 0;
    for (const ViewAreaItem* i = first(); i != nullptr; i = i->next) {
      if (i->kind != VA_FLOAT_FIELD) continue;
      ++fields;
      EXPECT_EQ(*i->active, 0) << concrete << " " << i->text;
    }
    EXPECT_EQ(fields, concrete ? 5 : 4);
    EXPECT_EQ(find(VA_CLICK_AREA, ""), nullptr) << "no calculator button";
    if (concrete == 0) {
      EXPECT_EQ(y, 30 + 105);
      EXPECT_NE(find(VA_BITMAP, "tools\\bemop_fyk.bmp"), nullptr);
    }
  }
  int y = 30;
  Clear_View_Area(slot);
  Draw_Material_Curve_Panel(1, slot, 450, 12, &y);
  for (const ViewAreaItem* i = first(); i != nullptr; i = i->next) {
    if (i->kind == VA_FLOAT_FIELD) {
      EXPECT_NE(*i->active, 0) << i->text;
    }
  }
  // Title, four rows, the button row and the modulus row: 21 below the last.
  EXPECT_EQ(y, 30 + 7 * 21);
}

TEST_F(Din88Page, ConcretePanelComputesTheModulusOnAClickAndAlwaysFor80) {
  FreeCurveValues& f = *Free_Curve_Values();
  f.fck = 30;
  f.density = 2200;
  f.material_code = 1;
  f.ecm = 1;
  int y = 30;
  Draw_Concrete_Curve_Panel(slot, 450, 12, &y, 1);
  EXPECT_EQ(f.ecm, 1) << "nothing computed before a click";
  const ViewAreaItem* click = find(VA_CLICK_AREA, "");
  ASSERT_NE(click, nullptr);
  *click->target = click->item_value;
  y = 30;
  Clear_View_Area(slot);
  Draw_Concrete_Curve_Panel(slot, 450, 12, &y, 1);
  // DIN 1045-1 Table 9: E_cm = alpha_i 9500 (f_ck + 8)^(1/3), alpha_i = 0.8 + 0.2 f_cm / 88.
  EXPECT_NEAR(f.ecm, 28309.36, 0.01);
  f.ecm = 1;
  y = 30;
  Clear_View_Area(slot);
  Draw_Concrete_Curve_Panel(slot, 450, 12, &y, 1);
  EXPECT_EQ(f.ecm, 1) << "the click counts once";

  Winlib_Set_Application_Number(80);
  y = 30;
  Clear_View_Area(slot);
  Draw_Concrete_Curve_Panel(slot, 450, 12, &y, 1);
  EXPECT_NEAR(f.ecm, 28309.36, 0.01);
  EXPECT_EQ(*field_of(&f.ecm)->active, 0);
  EXPECT_EQ(*field_of(&f.density)->active, 0);
  EXPECT_TRUE(drawn("Rohdichte"));
}

TEST_F(Din88Page, ArrowButtonCarriesTheDottedArrow) {
  // Rows of the arrow picture, top to bottom.
  const unsigned rows[19] = {0xAAAAA0, 0x000000, 0x800020, 0x000000, 0x800020, 0x004000, 0x80C020,
                             0x01C000, 0x83FE20, 0x07FE00, 0x83FE20, 0x01C000, 0x80C020, 0x004000,
                             0x800020, 0x000000, 0x800020, 0x000000, 0xAAAAA0};
  const unsigned char* bits = Arrow_Mask_Bits();
  for (int r = 0; r < 19; ++r)
    EXPECT_EQ(bits[3 * r] << 16 | bits[3 * r + 1] << 8 | bits[3 * r + 2], rows[r]) << r;
  int target = 0;
  Add_Arrow_Button(slot, 40, 100, &target, 7);
  const ViewAreaItem* box = first();
  ASSERT_EQ(box->kind, VA_BOX);
  EXPECT_EQ(box->y1, 82);
  const ViewAreaItem* click = find(VA_CLICK_AREA, "");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->target, &target);
  EXPECT_EQ(click->item_value, 7);
  // The first pixel of the picture is the most significant bit: the dotted frame's corner
  // is black on the screen, its neighbour white.
  Update_View_Area(slot);
  EXPECT_EQ(Winlib_Pixel(20 + 40, 20 + 82), 0x000000u);
  EXPECT_EQ(Winlib_Pixel(20 + 41, 20 + 82), 0xFFFFFFu);
}

}  // namespace
