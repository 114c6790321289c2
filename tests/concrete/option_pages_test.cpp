// The general option page of the wall's piles, the change callbacks of the option pages,
// the creep and shrinkage boxes and the page layout values, drawn into a view area of a
// sheet on the headless window library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "concrete/creep_inputs.h"
#include "concrete/general_page.h"
#include "concrete/page_layout.h"
#include "concrete/page_state.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

class OptionPages : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    slot = Define_Option_Page_Area(560);
    ASSERT_GE(slot, 0);
  }
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  // The items of the area as (kind, text) in the order they were added.
  std::vector<std::pair<int, std::string>> items() const {
    std::vector<std::pair<int, std::string>> list;
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
      list.emplace_back(i->kind, i->text);
    return list;
  }
  const ViewAreaItem* item_with(int kind, const std::string& text) const {
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
      if (i->kind == kind && i->text == text) return i;
    return nullptr;
  }
  bool drawn(const std::string& text) const { return item_with(VA_TEXT, text) != nullptr; }
  int slot = -1;
  Bemessungsoptionen* r = Create_Bemessungsoptionen();
  OptionPageState& page = *Option_Page_State();
};

using Items = std::vector<std::pair<int, std::string>>;

TEST_F(OptionPages, TheWallsPileShowsItsRowsAndItsPicture) {
  Load_Bemessungsoptionen_Page(r, 4);
  EXPECT_EQ(Draw_General_Option_Page(slot, 4), 1);
  const Items expected = {
      {VA_BOX, ""},
      {VA_CHECK_BOX, "Der Stab soll bemessen werden"},
      {VA_TEXT, "maximaler Bewehrungsgrad: max \xCB"},
      {VA_FLOAT_FIELD, "%5.1f"},
      {VA_TEXT, "%"},
      {VA_TEXT, "Achsabstand in cm"},
      {VA_TEXT, "ra"},
      {VA_FLOAT_FIELD, "%5.1f"},
      {VA_TEXT, "Grundbewehrung in cm\xFD"},
      {VA_TEXT, "vorh. A"},
      {VA_TEXT, "s"},
      {VA_FLOAT_FIELD, "%5.2f"},
      {VA_CHECK_BOX, "Wendelbewehrung"},
      {VA_TEXT, "(nur wirksam bei der Biege-"},
      {VA_TEXT, " bemessung nach DIN 1045 (7.88))"},
      {VA_BITMAP, "tools\\stbemop_Kv.bmp"},
  };
  EXPECT_EQ(items(), expected);
  const ViewAreaItem* box = View_Area_Record(slot)->first;
  EXPECT_EQ(box->colour, Nearest_RGB_Color(203, 248, 235));
  EXPECT_EQ(box->next->x2, 1) << "the design switch is bold (the kit keeps bold as style 1)";
  EXPECT_EQ(box->next->value, &page.v.design_member);
  EXPECT_EQ(item_with(VA_TEXT, "s")->font, 0x1002) << "an index";
  EXPECT_EQ(item_with(VA_BITMAP, "tools\\stbemop_Kv.bmp")->y2, 342);

  // With the spiral its four rows and the other picture; the fields bind to the page state.
  page.v.spiral_on = 1;
  Draw_General_Option_Page(slot, 4);
  for (const char* row : {"dw", "dsw", "sw", "sk"}) EXPECT_TRUE(drawn(row)) << row;
  EXPECT_NE(item_with(VA_BITMAP, "tools\\stbemop_Kw.bmp"), nullptr);
  EXPECT_EQ(item_with(VA_BITMAP, "tools\\stbemop_Kv.bmp"), nullptr) << "the page is rebuilt";
  EXPECT_FALSE(drawn("Bewehrungsanordnung")) << "no arrangement for circles";
  EXPECT_FALSE(drawn("mitwirkende Plattenbreite"));
  EXPECT_FALSE(drawn("Bügelbewehrung"_cp)) << "no stirrup module in this program";
  if (const char* shots = std::getenv("TARNO_SCREENSHOTS")) {
    EXPECT_TRUE(Winlib_Save_Png((std::string(shots) + "/general_page.png").c_str()));
  }
}

TEST_F(OptionPages, NotDesignedOrForeignApplicationsShowLess) {
  Load_Bemessungsoptionen_Page(r, 4);
  page.v.design_member = 0;
  Draw_General_Option_Page(slot, 4);
  const Items only_switch = {{VA_BOX, ""}, {VA_CHECK_BOX, "Der Stab soll bemessen werden"}};
  EXPECT_EQ(items(), only_switch);
  for (int application : {84, 33, 35}) {
    Winlib_Set_Application_Number(application);
    Clear_View_Area(slot);
    EXPECT_EQ(Draw_General_Option_Page(slot, 4), 0) << application;
    EXPECT_TRUE(items().empty()) << application;
  }
}

TEST_F(OptionPages, OtherMembersShowTheirOwnRows) {
  // A ring offers outer reinforcement as its second arrangement.
  Load_Bemessungsoptionen_Page(r, 5);
  Draw_General_Option_Page(slot, 5);
  const ViewAreaItem* choice = item_with(VA_CHOICE_FIELD, "");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(std::string(choice->entries[1].text), "Außenbewehrung    "_cp);
  EXPECT_NE(item_with(VA_BITMAP, "tools\\stbemop_Kr.bmp"), nullptr);

  // Beams of application 105 with the symmetric arrangement: the top-left value is the
  // only one to edit, the others take it.
  Winlib_Set_Application_Number(105);
  page.v.arrangement = 0;
  page.v.basic_reinf_2 = 3;
  page.v.basic_reinf_1 = page.v.basic_reinf_3 = page.v.basic_reinf_4 = 1;
  Draw_General_Option_Page(slot, 1);
  EXPECT_EQ(page.v.basic_reinf_1, 3);
  EXPECT_EQ(page.v.basic_reinf_3, 3);
  EXPECT_EQ(page.v.basic_reinf_4, 3);
  for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next) {
    if (i->kind != VA_FLOAT_FIELD) continue;
    if (i->number == &page.v.basic_reinf_2) {
      EXPECT_NE(*i->active, 0);
    }
    for (double* tied : {&page.v.basic_reinf_1, &page.v.basic_reinf_3, &page.v.basic_reinf_4}) {
      if (i->number == tied) {
        EXPECT_EQ(*i->active, 0);
      }
    }
  }
  EXPECT_TRUE(drawn("mitwirkende Plattenbreite"));
  EXPECT_NE(item_with(VA_BITMAP, "tools\\stbemop_PBuFW.bmp"), nullptr);
}

TEST_F(OptionPages, ChangeCallbacksCorrectTheValueTyped) {
  struct Case {
    void (*callback)(int, double*);
    double typed, kept;
  } const cases[] = {
      {Clamp_Non_Negative, -2, 0},   {Clamp_Non_Negative, 3, 3},   {Clamp_Tenth_To_One, 0.05, 0.1},
      {Clamp_Tenth_To_One, 1.5, 1},  {Clamp_Tenth_To_One, 0.3, 0.3}, {Clamp_Unit_Range, 1.2, 1},
      {Clamp_Unit_Range, -0.1, 0},   {Clamp_Non_Positive, 0.3, 0},  {Clamp_Non_Positive, -0.4, -0.4},
  };
  for (const Case& c : cases) {
    double v = c.typed;
    c.callback(0, &v);
    EXPECT_EQ(v, c.kept) << c.typed;
  }
}

TEST_F(OptionPages, CreepAndShrinkageBoxesComputeFromTheirInputs) {
  int y = 100;
  // DIN 1045-1 creep model, RH 50 %, "42.5 N", h0 150 mm, t0 28 d, fcm 28, t 70 years.
  EXPECT_NEAR(Add_Kriechzahl_Inputs(slot, 300, 10, &y, 28, 1), 3.37747, 5e-6);
  EXPECT_EQ(y, 192);
  EXPECT_FALSE(drawn("h  = 2 A  / u")) << "half width 225 has no room for the hint";
  EXPECT_TRUE(drawn("Zementfestigkeitsklasse"));

  Clear_View_Area(slot);
  y = 100;
  EXPECT_NEAR(Add_Schwindmass_Inputs(slot, 300, 10, &y, 28, 20, 1, 0), -0.67002, 5e-6);
  EXPECT_EQ(y, 171);
  Clear_View_Area(slot);
  EXPECT_NEAR(Add_Schwindmass_Inputs(slot, 300, 10, &y, 28, 20, 1, 1), -0.67002, 5e-6);
  EXPECT_EQ(y, 171);
  EXPECT_TRUE(items().empty()) << "the creep box above shows the inputs";

  KriechSchwindEingaben& in = *Kriech_Schwind_Eingaben();
  struct Case {
    double typed, shown;
  } const humidity[] = {{30, 40}, {120, 100}, {65, 65}};
  for (const Case& c : humidity) {
    in.rh = c.typed;
    Add_Kriechzahl_Inputs(slot, 300, 10, &y, 28, 1);
    EXPECT_EQ(in.rh, c.shown) << c.typed;
  }
  in.cement_class = 6;
  Clear_View_Area(slot);
  Add_Kriechzahl_Inputs(slot, 300, 10, &y, 28, 1);
  EXPECT_EQ(in.cement_class, 0);
  const ViewAreaItem* choice = item_with(VA_CHOICE_FIELD, "");
  ASSERT_NE(choice, nullptr);
  EXPECT_STREQ(choice->entries[*choice->value].text, "32.5 N");
  in.h0 = 0;
  EXPECT_EQ(Add_Kriechzahl_Inputs(slot, 300, 10, &y, 28, 1), 0) << "no notional size, no creep";

  Set_Option_Page_Width(562);
  Clear_View_Area(slot);
  Add_Kriechzahl_Inputs(slot, 300, 10, &y, 28, 1);
  EXPECT_TRUE(drawn("h  = 2 A  / u"));
}

TEST_F(OptionPages, TheSectionDrawsTheInputsOnceForBothValues) {
  Set_Kriech_Schwind_Concrete(1, 20, 2400);  // C20/25, fcm 28 as in the boxes above
  int y = 40;
  const int end = Add_Kriech_Schwind_Section(slot, 320, 30, &y);
  EXPECT_EQ(end, y);
  EXPECT_EQ(y, 40 + 4 * 21);
  EXPECT_FALSE(drawn("Zementfestigkeitsklasse")) << "no box while nothing is computed";

  // Tick both "berechnen" boxes: the creep box comes under the first, the shrinkage uses
  // its inputs without a box of its own.
  for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
    if (i->kind == VA_CHECK_BOX) *i->value = 1;
  Clear_View_Area(slot);
  y = 40;
  Add_Kriech_Schwind_Section(slot, 320, 30, &y);
  EXPECT_EQ(y, 40 + 21 + 92 + 21 + 21 + 21);
  int boxes = 0;
  for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
    boxes += i->kind == VA_TEXT && i->text == "Zementfestigkeitsklasse";
  EXPECT_EQ(boxes, 1);
  std::vector<double> shown;
  for (const ViewAreaItem* i = View_Area_Record(slot)->first; i != nullptr; i = i->next)
    if (i->kind == VA_FLOAT_FIELD && *i->active == 0) shown.push_back(*i->number);
  ASSERT_EQ(shown.size(), 2u) << "both computed values are shown, not edited";
  EXPECT_NEAR(shown[0], 3.37747, 5e-6);
  EXPECT_NEAR(shown[1], -0.67002, 5e-6);
}

TEST_F(OptionPages, PageWidthCountsOnlyAboveTheStandardWidth) {
  EXPECT_EQ(Page_Width(), 450);
  EXPECT_EQ(Page_Half_Width(), 225);
  EXPECT_EQ(Page_Column_Gap(), 220);
  EXPECT_EQ(Page_Origin_X(), 12);
  EXPECT_EQ(Page_Origin_Y(), 20);
  Set_Option_Page_Width(300);
  EXPECT_EQ(Page_Width(), 450);
  EXPECT_EQ(Page_Half_Width(), 150);
  EXPECT_EQ(Page_Column_Gap(), 145);
  Set_Option_Page_Width(562);
  EXPECT_EQ(Page_Width(), 562);
  EXPECT_EQ(Page_Half_Width(), 281);
  Set_Option_Page_Origin(30, 40);
  EXPECT_EQ(Page_Origin_X(), 30);
  EXPECT_EQ(Page_Origin_Y(), 40);
}

}  // namespace
