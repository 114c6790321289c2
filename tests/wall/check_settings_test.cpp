// The dialog "Nachweiseinstellungen" as the user works it through the window library's
// scripted events: its pages by wall kind, what each page stores on confirmation, the
// elements that follow the standard, the anchors and the ticked boxes, and the button to
// the check definitions.
#include "wall/check_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "component/component.h"
#include "component/input_file.h"
#include "concrete/design_options.h"
#include "dialog_support.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "sections/steel_grades.h"
#include "support/files.h"

namespace {

class CheckSettings : public WallDialogTest {
 protected:
  void SetUp() override {
    WallDialogTest::SetUp();
    Init_ComponentData(&c);
  }
  void TearDown() override {
    Free_Bemessungsoptionen(c.wall.design_options_2);
    WallDialogTest::TearDown();
  }
  int run(const std::vector<std::string>& events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Nachweiseinstellungen(&c);
  }
  std::string shot(const char* name) {
    const std::string path = dir.file(name);
    if (const char* to = std::getenv("TARNO_SHOTS")) return "shot " + std::string(to) + "/" + name;
    return "shot " + path;
  }
  TempDir dir{"tarno-checks"};
  ComponentData c{};
};

bool drawn(const std::string& text, bool whole = false) {
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (whole ? t.text == text : t.text.find(text) != std::string::npos) return true;
  return false;
}

// The input file as the wall block and the check settings stand: what a dialog stored.
std::string written(ComponentData* c) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  Write_Input_File(file, c);
  std::rewind(file);
  std::string bytes;
  for (int ch = std::fgetc(file); ch != EOF; ch = std::fgetc(file)) bytes.push_back(static_cast<char>(ch));
  std::fclose(file);
  return bytes;
}

// The single page (500 x 620, 528 x 699 with the frame) is centred on the 1050 x 750 screen:
// sheet (261, 26); the page's content starts at (275, 68). Check boxes and radio buttons have
// their box left of the label: a click at (x - 8, y - 4) of the content point hits it.
std::string sheet_at(int x, int y) { return click(275 + x, 68 + y); }
std::string box(int x, int y) { return sheet_at(x - 8, y - 4); }
// Rows of the sheet-pile page with standard 1 and the handbook method.
const std::string kSteel = box(34, 102), kSteelWithout = box(314, 122);
const std::string kEarth = box(34, 186), kVertical = box(34, 222), kSinking = box(34, 258);
const std::string kEB85 = box(314, 294);
const std::string kQbk = click(415, 397), kN = click(382, 417);
const std::string kSlip = box(34, 374), kDetailed = box(54, 410);
const std::string kDeformation = box(34, 430), kDeformationWithout = box(314, 450);
const std::string kAllowed = click(398, 533);
// The row of the check definitions at the foot of every page with checks (content y 560):
// the text button, then the sheet's own picture button of the check editor. The steel grade
// list is the sheet's own too, at content (130, 28) of the single pages.
const std::string kDefinitionsButton = click(350, 637), kNchwButton = click(509, 637);
const std::string kGradeList = click(430, 105);
// A row of the opened list: 16 pixels each from 20 below the list's top at screen y 98.
std::string grade_row(int index) { return click(430, 98 + 20 + 16 * index + 8); }

TEST_F(CheckSettings, PagesFollowTheWallKindAndTheArrangement) {
  struct Case {
    int kind, arrangement;
    std::vector<std::string> tabs;
  } cases[] = {
      {2, 0, {"Nachweis", "Allgemein", "Bemessung"}},
      {2, 1, {"Nachweis", "Allgemein", "Bemessung"}},
      {2, 2, {"Nachweis", "Primärpfahl"_cp, "Sekundärpfahl"_cp, "Bemessung"}},
  };
  for (const Case& k : cases) {
    WallDialogTest::SetUp();
    c.wall.wall_kind = k.kind;
    c.wall.pile_arrangement = k.arrangement;
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"click 535 718", "button 1"}), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[Hilfe] DIN"), std::string::npos) << err;
    for (const std::string& tab : k.tabs) EXPECT_TRUE(drawn(tab)) << k.arrangement << " " << tab;
    EXPECT_EQ(drawn("Allgemein"), k.arrangement != 2);
  }
  c.wall.wall_kind = 3;
  EXPECT_EQ(run({}), 0);
}

// The single page is 500 wide for sheet piles and 520 for soldier piles, 620 high: the
// sheet's black outline at x 261 / 788 (528 wide) and 251 / 798 (548 wide), y 26 / 724.
TEST_F(CheckSettings, SoldierPilePageIsWider) {
  const std::string sheet = dir.file("sheet.png"), soldier = dir.file("soldier.png");
  EXPECT_EQ(run({"shot " + sheet, "button 1"}), 0);
  c.wall.wall_kind = 1;
  EXPECT_EQ(run({"shot " + soldier, "button 1"}), 0);
  EXPECT_EQ(png_pixel(sheet, 261, 300), 0u);
  EXPECT_EQ(png_pixel(sheet, 788, 300), 0u);
  EXPECT_EQ(png_pixel(soldier, 251, 300), 0u);
  EXPECT_EQ(png_pixel(soldier, 798, 300), 0u);
  EXPECT_EQ(png_pixel(sheet, 500, 26), 0u);
  EXPECT_EQ(png_pixel(sheet, 500, 724), 0u);
}

// Every element of the sheet-pile page reaches the wall on confirmation; bits 1 and 2 are set
// whenever the page is applied. Values typed for qb,k and n are there at the next opening,
// and a cancelled dialog changes nothing.
TEST_F(CheckSettings, SheetPilePageStoresItsElements) {
  c.standard = 1;
  c.anchor_count = 1;
  c.wall.steel_grade = 17;
  c.wall.sheet_pile_checks = 0x100;  // a bit above 7 is not the page's
  ASSERT_EQ(run({kSteel, kSteelWithout, kEarth, kVertical, kSinking, kQbk, "type 7,5",
                 "key enter", kN, "type 4", "key enter", kSlip, kDetailed, kDeformation,
                 kDeformationWithout, kAllowed, "type 25", "key enter", "button 2"}),
            1);
  const WallData& w = c.wall;
  EXPECT_EQ(w.sheet_pile_checks, 0x1FF);
  EXPECT_EQ(w.sheet_pile_options, 1);
  EXPECT_EQ(w.steel_grade, 17);
  EXPECT_EQ(c.design_passive_mode, 4);
  EXPECT_EQ(c.deformation_passive_mode, 4);
  EXPECT_DOUBLE_EQ(w.partial_factor_p, 1.4);
  EXPECT_DOUBLE_EQ(w.base_resistance, 7.5);
  EXPECT_DOUBLE_EQ(w.factor_n, 4.0);
  EXPECT_DOUBLE_EQ(w.allowed_deflection, 25.0);

  // Next opening: the method after EAB EB 85, and the values typed before are kept; a
  // negative qb,k, which the input file's reader refuses, is refused with the field's message.
  const std::size_t boxes = Winlib_Boxes().size();
  ASSERT_EQ(run({kQbk, "type -3", "key enter", kEB85, kSteel, "button 2"}), 1);
  EXPECT_EQ(w.sheet_pile_options, 3);
  EXPECT_EQ(w.sheet_pile_checks, 0x1FE);
  EXPECT_DOUBLE_EQ(w.base_resistance, 7.5);
  ASSERT_EQ(Winlib_Boxes().size(), boxes + 1);
  EXPECT_EQ(Winlib_Boxes().back().lines.at(0), "Der Wert qb,k muss mindestens 0 sein.");
  EXPECT_DOUBLE_EQ(w.factor_n, 4.0);

  EXPECT_EQ(run({kSteel, kEarth, "button 1"}), 0);
  EXPECT_EQ(w.sheet_pile_checks, 0x1FE);
  EXPECT_DOUBLE_EQ(w.allowed_deflection, 25.0);
}

// A ticked deformation check with zul w <= 0 is refused on confirmation: the field's message,
// and the dialog stays open until a positive value is typed. Unticked, zul w 0 is no error.
TEST_F(CheckSettings, DeformationCheckNeedsAPositiveAllowedDeflection) {
  c.standard = 1;
  ASSERT_EQ(run({kDeformation, "button 2", kAllowed, "type -5", "key enter", "button 2",
                 kAllowed, "type 20", "key enter", "button 2"}),
            1);
  int refused = 0;
  for (const WinlibBox& b : Winlib_Boxes())
    for (const std::string& line : b.lines) refused += line == "zul w muß größer als 0 mm sein!"_cp;
  EXPECT_EQ(refused, 2);
  EXPECT_DOUBLE_EQ(c.wall.allowed_deflection, 20.0);
  EXPECT_EQ(c.wall.sheet_pile_checks & 0x20, 0x20);

  c.wall.sheet_pile_checks = 0;
  c.wall.allowed_deflection = 0.0;
  EXPECT_EQ(run({"button 2"}), 1);
  // The two refusals on confirming and the field's own range message for the typed -5.
  EXPECT_EQ(Winlib_Boxes().size(), 3u);
}

// A wall without anchors cannot tick the deep slip joint nor its detailed output; an
// unticked check keeps its dependent elements off (the steel mode, the sinking values).
TEST_F(CheckSettings, DependentElementsFollowAnchorsAndTickedBoxes) {
  c.standard = 1;
  c.design_passive_mode = 1;
  ASSERT_EQ(run({kSlip, kDetailed, kSteelWithout, kQbk, "type 9", "key enter", "button 2"}), 1);
  EXPECT_EQ(c.wall.sheet_pile_checks, 0x6);
  EXPECT_EQ(c.wall.sheet_pile_options, 0);
  EXPECT_EQ(c.design_passive_mode, 1);
  EXPECT_DOUBLE_EQ(c.wall.base_resistance, 5.0);
}

// The references follow the standard; standard 0 has none, and neither the sinking check nor
// the deformation group.
TEST_F(CheckSettings, ReferencesAndGroupsFollowTheStandard) {
  struct Case {
    int standard;
    std::vector<std::string> shown, absent;
  } cases[] = {
      {0,
       {"Nachweise DIN 18 800", "Nachweis der Tragfähgigkeit nach DIN 18800 E-E"_cp},
       {"gemäß"_cp, "Versinken", "Vertikalbewegung", "Verformungen", "zul w", "Spundwandhandbuch"}},
      {1,
       {"gemäß DIN 1054:2005-01, 10.6.3 (2)"_cp, "gemäß DIN 1054:2005-01, 10.6.3 (5)"_cp,
        "Nachweis gegen Versinken der Bauteile", "gemäß DIN 1054:2005-01, 10.6.6"_cp,
        "gemäß DIN 1054:2005-01, 10.6.7"_cp, "Verformungen"},
       {"2010-12", "Vertikalbewegung"}},
      {2,
       {"Nachweise DIN EN 1993", "Nachweis der Tragfähgigkeit nach DIN EN 1993-1"_cp,
        "gemäß DIN 1054:2010-12, A(9.5)"_cp, "gemäß DIN 1054:2010-12, A(9.8)"_cp,
        "Nachweis gegen Versagen durch Vertikalbewegung", "gemäß DIN 1054:2010-12, A(9.6)"_cp,
        "gemäß DIN 1054:2010-12, A 9.7.9"_cp},
       {"2005-01", "Versinken"}},
  };
  for (const Case& k : cases) {
    WallDialogTest::SetUp();
    c.standard = k.standard;
    EXPECT_EQ(run({"button 1"}), 0);
    for (const std::string& t : k.shown) EXPECT_TRUE(drawn(t)) << k.standard << ": " << t;
    for (const std::string& t : k.absent) EXPECT_FALSE(drawn(t)) << k.standard << ": " << t;
  }
}

// Soldier-pile page (548 wide: content from (265, 68)): the grades S235, S275, S355 by their
// codes 5, 6, 7, the timber list, the lagging box only while the steel check is ticked, the
// five values; bits 1 and 2 and the second word's bit 1 pass through.
TEST_F(CheckSettings, SoldierPilePageStoresItsElements) {
  auto at = [](int x, int y) { return click(265 + x - 8, 68 + y - 4); };
  c.standard = 1;
  c.wall.wall_kind = 1;
  c.wall.girder_steel_grade = 5;
  c.wall.soldier_checks = 0x6;
  c.wall.soldier_design = 0x2;
  const std::vector<std::string> edits = {
      at(54, 164),  // lagging, not yet active
      at(34, 124), at(54, 164), at(34, 300), click(390, 399), "type 1,55", "key enter",
      click(390, 419), "type 45", "key enter", click(420, 439), "type 0,125", "key enter",
      click(383, 459), "type 0,9", "key enter", at(34, 472), click(386, 575), "type 30",
      "key enter", kGradeList, grade_row(1), "button 2"};
  ASSERT_EQ(run(edits), 1);
  const WallData& w = c.wall;
  EXPECT_TRUE(drawn("S235"));
  EXPECT_EQ(w.girder_steel_grade, 6);
  EXPECT_EQ(std::string(Get_Stahlguete_Name(w.girder_steel_grade)).rfind("S275", 0), 0u);
  EXPECT_EQ(w.soldier_checks, 0x1 | 0x6 | 0x80 | 0x20);
  EXPECT_EQ(w.soldier_design, 0x2 | 0x4);
  EXPECT_EQ(w.timber_grade_lagging, 5);
  EXPECT_DOUBLE_EQ(w.girder_partial_factor_p, 1.55);
  EXPECT_DOUBLE_EQ(w.skin_friction, 45.0);
  EXPECT_DOUBLE_EQ(w.lagging_weight, 0.125);
  EXPECT_DOUBLE_EQ(w.density_factor, 0.9);
  EXPECT_DOUBLE_EQ(w.girder_allowed_deflection, 30.0);
  EXPECT_TRUE(drawn("C24"));
}

// The multi-page dialog (540 x 745 with the frame) stands at (255, 3); a page's content
// starts at (275, 93).
std::string bored_box(int x, int y) { return click(275 + x - 8, 93 + y - 4); }

// Page "Nachweis": the deformation mode, bits 3 to 6 and zul w are stored; the steel mode,
// bits 0 and 7, the further word and the two further values pass through.
TEST_F(CheckSettings, BoredPilePageStoresItsChecks) {
  c.standard = 1;
  c.anchor_count = 2;
  WallData& w = c.wall;
  w.wall_kind = 2;
  w.bored_pile_checks = 0x81;
  w.bored_pile_options = 1;
  c.design_passive_mode = 4;
  ASSERT_EQ(run({bored_box(34, 42), bored_box(34, 78), bored_box(34, 114), bored_box(34, 150),
                 bored_box(314, 170), click(398, 279), "type 30", "key enter", "button 2"}),
            1);
  EXPECT_EQ(w.bored_pile_checks, 0x81 | 0x10 | 0x08 | 0x40 | 0x20);
  EXPECT_EQ(w.bored_pile_options, 1);
  EXPECT_EQ(c.design_passive_mode, 4);
  EXPECT_EQ(c.deformation_passive_mode, 4);
  EXPECT_DOUBLE_EQ(w.bored_allowed_deflection, 30.0);
  EXPECT_DOUBLE_EQ(w.bored_value_8, 1.4);
  EXPECT_DOUBLE_EQ(w.bored_value_9, 5.0);
}

// The pages of the concrete piles edit the wall's first design-option record: "Der Stab soll
// bemessen werden" (its box at (293, 109) on "Allgemein") unticked reaches the record when the
// dialog is confirmed, not when it is cancelled.
TEST_F(CheckSettings, ConcretePagesEditTheFirstDesignOptionRecord) {
  c.wall.wall_kind = 2;
  EXPECT_EQ(run({"button 1001", "click 293 109", "button 1"}), 0);
  ASSERT_NE(c.wall.design_options_2, nullptr);
  EXPECT_EQ(c.wall.design_options_2->design_member, 1);
  EXPECT_EQ(c.wall.design_options_1, nullptr);
  EXPECT_EQ(run({"button 1001", "click 293 109", "button 2"}), 1);
  EXPECT_EQ(c.wall.design_options_2->design_member, 0);
}

// Page "Primärpfahl" of secant piles: without the DIN 2005 flag the five B classes (a stored
// index above 4 becomes 4); with it the 21 classes, "frei" with its picture button. Applying
// the page twice leaves the five hidden values of the primary piles as they were.
TEST_F(CheckSettings, PrimaryPilePageOffersTheClassesOfTheStandard) {
  WallData& w = c.wall;
  w.wall_kind = 2;
  w.pile_arrangement = 2;
  w.concrete_grade_b = 7;
  w.pile_values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const auto values = w.pile_values;
  ASSERT_EQ(run({"button 1001", "button 2"}), 1);
  EXPECT_EQ(w.concrete_grade_b, 4);
  EXPECT_FALSE(drawn("Beton", true));
  ASSERT_EQ(run({"button 1001", "button 2"}), 1);
  EXPECT_EQ(w.concrete_grade_b, 4);
  EXPECT_EQ(w.pile_values, values);

  c.din_2005_flag = 1;
  w.concrete_grade = 20;
  const std::string png = dir.file("frei.png");
  ASSERT_EQ(run({"button 1001", "shot " + png, "button 2"}), 1);
  EXPECT_TRUE(drawn("frei"));
  EXPECT_TRUE(drawn("Beton", true));
  EXPECT_EQ(w.concrete_grade, 20);
  EXPECT_EQ(w.concrete_grade_2, 20);
  EXPECT_EQ(w.pile_values, values);
}

// "Nachweisdefinitionen ..." and the picture button beside it go to the check-definition
// editor (without a component's exchange file it reports the failed edit; the program run
// tests open it); what comes next goes to the dialog again, and confirming then stores
// exactly what the same edits store without the button.
TEST_F(CheckSettings, DefinitionsButtonReturnsToTheDialog) {
  const std::vector<std::string> edits = {kSteel, kEarth, kDeformation, kAllowed, "type 12",
                                          "key enter"};
  ComponentData plain{};
  Init_ComponentData(&plain);
  plain.standard = 1;
  for (const std::string& e : edits) ASSERT_TRUE(Winlib_Queue(e));
  ASSERT_TRUE(Winlib_Queue("button 2"));
  ASSERT_EQ(Edit_Nachweiseinstellungen(&plain), 1);

  for (const std::string& button : {kDefinitionsButton, kNchwButton}) {
    WallDialogTest::SetUp();
    Init_ComponentData(&c);
    c.standard = 1;
    std::vector<std::string> with_button = {button, "pause", "button 8"};
    with_button.insert(with_button.end(), edits.begin(), edits.end());
    with_button.push_back("button 2");
    ASSERT_EQ(run(with_button), 1) << button;
    EXPECT_EQ(written(&c), written(&plain)) << button;
    EXPECT_DOUBLE_EQ(c.wall.allowed_deflection, 12.0);
  }
}

// The steel grades are the sheet's own drop-down, filled with the names of the page's grade
// codes (sheet piles 14 to 21, soldier piles 5, 6, 7) and showing the stored code (the first
// entry for a code not in the list) with its arrow. A click opens every grade below it and
// a click on a row chooses that grade; a click on the list alone, closed again by the
// confirming button, keeps it.
TEST_F(CheckSettings, SteelGradeIsChosenFromItsDropDown) {
  struct Case {
    int kind;
    int32_t stored;
    std::vector<std::string> events;
    int32_t applied;
  };
  const Case cases[] = {{0, 17, {kGradeList, grade_row(4)}, 18},
                        {0, 21, {kGradeList, grade_row(0)}, 14},
                        {0, 14, {kGradeList, grade_row(7)}, 21},
                        {0, 99, {}, 14},
                        {1, 7, {kGradeList, grade_row(0)}, 5},
                        {1, 6, {kGradeList}, 6}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stored);
    WallDialogTest::SetUp();
    Init_ComponentData(&c);
    c.wall.wall_kind = k.kind;
    int& grade = k.kind == 0 ? c.wall.steel_grade : c.wall.girder_steel_grade;
    grade = k.stored;
    std::vector<std::string> events = k.events;
    if (k.stored == 17) events.insert(events.begin() + 1, shot("grade_open.png"));
    events.push_back("button 2");
    const std::size_t mark = Winlib_Drawn_Texts().size();
    ASSERT_EQ(run(events), 1);
    EXPECT_EQ(grade, k.applied);
    EXPECT_TRUE(drawn(Get_Stahlguete_Name(k.applied), true));
    // Opened, the list showed its last grade too.
    bool last_shown = false;
    const int32_t last = k.kind == 0 ? 21 : 7;
    for (std::size_t i = mark; i < Winlib_Drawn_Texts().size(); ++i)
      last_shown = last_shown || Winlib_Drawn_Texts()[i].text == Get_Stahlguete_Name(last);
    EXPECT_EQ(last_shown, !k.events.empty() || k.stored == last);
  }
}

}  // namespace
