// The object list of the print options in a sheet 452 pixels wide, driven headless: its
// selectors and sections, the switches that indent, grey out and hide the objects after
// them, and the marks that reach the object states only when they are applied.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dialogkit/view_area.h"
#include "installation.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "resultout/output_selection.h"
#include "platform/text/cp850.h"
#include "resultout/print_control.h"
#include "support/files.h"

namespace {

// Sheet and area of the print options: the sheet's left 452 pixels of the screen.
constexpr int kSheetRight = 451;
constexpr int kAreaX = 10, kAreaY = 40;

class ObjectList : public ::testing::Test {
 protected:
  // The installation's print definition, or a fixture of tests/fixtures/resultout.
  void open(const char* print = nullptr) {
    if (print) inst_.put_files("control.psl", print);
    else copy_installation();
    ASSERT_EQ(Load_Selections(), 1);
    Read_Output_Selection_Files(0);
    // The fixtures come without a default selection: every object on.
    if (print)
      for (const auto& node : Output_Selection(0)->nodes)
        for (OutputObjectState& s : node->objectStates) s.state = 1;
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Define_Prop_Sheet(0, 0, kSheetRight, NPIXEL_Y - 1, 1, 0, "Darstellungsoptionen (Drucker)"_cp,
                      20, 1);
    Set_Windows_Break_Button(99);
    area_ = Define_Scrollable_View_Area(kAreaX, kAreaY, kSheetRight - 10, NPIXEL_Y - 11, 0, 1);
    Activate_Prop_Sheet();
    int height = 0;
    Init_Output_Object_List(area_, 0, 10, 10, &height);
    EXPECT_GT(height, 100);
    Update_View_Area(area_);
  }
  void TearDown() override {
    Exit_Output_Object_List();
    Undefine_Prop_Sheet();
  }

  void copy_installation() {
    for (const char* name : {"OBJS0081.PSL", "L0000081.PSL", "X0000081.PSL", "S0000081.PSL",
                             "Y0000081.PSL"})
      inst_.write(name, Read_File_Bytes(installed_ + "/" + name));
  }

  // The texts of the list's last full paint, which starts with its first selector.
  static std::vector<WinlibDrawnText> last_paint() {
    const auto& all = Winlib_Drawn_Texts();
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].text == "ALLES ANZEIGEN") start = i;
    return drawn(start);
  }
  // The drawn texts from `from` on.
  static std::vector<WinlibDrawnText> drawn(std::size_t from = 0) {
    const auto& all = Winlib_Drawn_Texts();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }
  static bool shows(const std::vector<WinlibDrawnText>& texts, const std::string& text) {
    for (const auto& t : texts)
      if (t.text == text) return true;
    return false;
  }
  // Where the text was drawn last (its base line), after `from`.
  static WinlibDrawnText where(const std::string& text, std::size_t from = 0) {
    WinlibDrawnText found{-1, -1, ""};
    for (const auto& t : drawn(from))
      if (t.text == text) found = t;
    EXPECT_GE(found.x, 0) << text;
    return found;
  }
  static WinlibDrawnText first(const std::string& text) {
    for (const auto& t : drawn())
      if (t.text == text) return t;
    ADD_FAILURE() << text;
    return {-1, -1, ""};
  }
  // A click in the area; the list answers the event. Returns where the drawing went on.
  std::size_t click(int x, int y) {
    const std::size_t mark = Winlib_Drawn_Texts().size();
    Winlib_Queue("click " + std::to_string(x) + " " + std::to_string(y));
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    int height = 0;
    Handle_Output_Object_List(area_, &height);
    return mark;
  }
  // The check box left of a label and the selector under its label.
  std::size_t click_box(const std::string& label, std::size_t from = 0) {
    const WinlibDrawnText t = where(label, from);
    return click(t.x - 14, t.y - 4);
  }
  std::size_t press_selector(const std::string& label) {
    const WinlibDrawnText t = first(label);
    return click(t.x + 2, t.y - 4);
  }
  static int state_of(int key) {
    for (const auto& node : Output_Selection(0)->nodes)
      for (const OutputObjectState& s : node->objectStates)
        if (s.def && s.def->key == key) return s.state;
    return -99;
  }

  std::string installed_ = std::getenv("TARNO_HOME");
  Installation inst_;
  int area_ = -1;
};

TEST_F(ObjectList, InstalledListShowsEverySelectorAndSectionWithIndentedSwitches) {
  open();
  const auto texts = drawn();
  EXPECT_TRUE(shows(texts, "ALLES ANZEIGEN"));
  // Each node is named twice: its selector and its section's heading.
  for (const char* node : {"Eingabedaten", "Aushubzustand"}) {
    int n = 0;
    for (const auto& t : texts) n += t.text == node;
    EXPECT_GE(n, 2) << node;
  }
  // Switch 1001 (level 1) at left + 24; the objects after it 16 pixels further in. The
  // last "Eingabedaten" drawn is the switch's check box.
  EXPECT_EQ(where("Querschnittswerte der Wand").x - where("Eingabedaten").x, 16);
  EXPECT_EQ(where("Bodenparameter").x - where("Eingabedaten").x, 16);
  // Pressed selector filled (0, 127, 207), the others (183, 255, 255); the section's
  // heading underlined twice in (0, 127, 207).
  const WinlibDrawnText all = where("ALLES ANZEIGEN");
  EXPECT_EQ(Winlib_Pixel(all.x - 4, all.y - 4), 0x007FCFu);
  const WinlibDrawnText node = first("Aushubzustand");
  EXPECT_EQ(Winlib_Pixel(node.x - 4, node.y - 4), 0xB7FFFFu);
  const WinlibDrawnText heading = where("Aushubzustand");
  EXPECT_EQ(Winlib_Pixel(heading.x + 2, heading.y + 2), 0x007FCFu);
  EXPECT_EQ(Winlib_Pixel(heading.x + 2, heading.y + 3), 0x007FCFu);
  if (const char* dir = std::getenv("TARNO_SHOTS"))
    Winlib_Save_Png((std::string(dir) + "/object_list.png").c_str());
}

TEST_F(ObjectList, DrawnSwitchOffHidesItsObjectsAtTheNextBuild) {
  open();
  // 1001 "Eingabedaten" is the section's first check box, under the heading.
  click_box("Eingabedaten");
  const auto texts = last_paint();
  EXPECT_EQ(state_of(1001), 0);
  for (const char* hidden : {"Querschnittswerte der Wand", "Bodenparameter",
                             "Bermen und Geländehöhen"_cp, "Einwirkungsstruktur"})
    EXPECT_FALSE(shows(texts, hidden)) << hidden;
  EXPECT_EQ(state_of(1002), 1);  // hidden objects keep their state
  EXPECT_TRUE(shows(texts, "Angaben zum Aushubzustand"));
}

// The superposed active loads and the passive/active and resulting loads are switches of
// one level: switching off the first hides its own objects only; the second and its
// objects stay shown and can be clicked.
TEST_F(ObjectList, SwitchOfOneLevelLeavesItsSiblingShown) {
  open();
  const std::size_t section = press_selector("Nachweise");
  click_box("Überlagerte Erddrucklasten (aktiv)"_cp, section);
  const auto texts = last_paint();
  EXPECT_EQ(state_of(1014005), 0);
  EXPECT_FALSE(shows(texts, "horizontal"));
  EXPECT_TRUE(shows(texts, "Überlagerte Erddrucklasten (passiv/aktiv, resultierend)"_cp));
  EXPECT_TRUE(shows(texts, "passiv/aktiv: horizontal"));
  EXPECT_TRUE(shows(texts, "resultierend: Tabellen"));
  click_box("resultierend: Tabellen", Winlib_Drawn_Texts().size() - texts.size());
  EXPECT_EQ(state_of(11007), 0);
}

TEST_F(ObjectList, PressedNodeDrawsOnlyItsSectionWhileAllMarksAreApplied) {
  open("print_object_list.psl");
  // N2's result has no objects: no selector, no section.
  EXPECT_FALSE(shows(drawn(), "N2"));
  click_box("H");  // off, in N3
  const std::size_t after = press_selector("N3");
  const auto texts = last_paint();
  EXPECT_TRUE(shows(texts, "H"));
  EXPECT_FALSE(shows(texts, "F"));
  click_box("J", after);
  Exit_Output_Object_List();
  EXPECT_EQ(state_of(31), 0);
  EXPECT_EQ(state_of(33), 0);
  EXPECT_EQ(state_of(21), 1);
}

TEST_F(ObjectList, LevelTwoSwitchOffGreysTheBoxesAfterItAndHidesThemNextTime) {
  open("print_object_list.psl");
  // Only the area's own event handling: no rebuild yet.
  const WinlibDrawnText gate = where("Stufe 2");
  Winlib_Queue("click " + std::to_string(gate.x - 14) + " " + std::to_string(gate.y - 4));
  ASSERT_EQ(Edit_Prop_Sheet(), 1);
  Handle_View_Area_Event(area_);
  const WinlibDrawnText f = where("F");
  EXPECT_EQ(f.x - gate.x, 16 * 2);
  Winlib_Queue("click " + std::to_string(f.x - 14) + " " + std::to_string(f.y - 4));
  ASSERT_EQ(Edit_Prop_Sheet(), 1);
  Handle_View_Area_Event(area_);
  Backup_Output_Object_List();
  EXPECT_EQ(state_of(20), 0);
  EXPECT_EQ(state_of(21), 1);  // the grey box did not change
  const std::size_t after = Winlib_Drawn_Texts().size();
  int height = 0;
  Redraw_Output_Object_List(area_, &height);
  const auto texts = last_paint();
  EXPECT_FALSE(shows(texts, "F"));
  EXPECT_FALSE(shows(texts, "Verdeckt"));  // a kind -2 switch is never drawn
  EXPECT_TRUE(shows(texts, "G"));          // and does not hide what follows it
  // A drawn switch of level 0 that is off hides what follows at the next build.
  click_box("Schalter 0", after);
  EXPECT_FALSE(shows(last_paint(), "J"));
  EXPECT_EQ(state_of(33), 1);
}

}  // namespace
