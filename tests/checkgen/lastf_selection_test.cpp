// The selection list of the generation dialogs in a scrollable area of a sheet, clicked and
// dragged through the event script: which entry a click reaches, the symbol behind the load
// cases of permanent actions, the rubber band, the imperfections and the legend, and the
// three selection buttons with their redraw. With TARNO_SHOTS set the list is kept as a
// picture.
#include "checkgen/lastf_selection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/screen_text.h"
#include "checkgen/editor_hooks.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// The area on the screen; the list's first text starts at x 124, its first base line at
// y 118, entries 16 apart.
constexpr int kX1 = 100, kY1 = 100, kX2 = 600, kY2 = 400, kCode = 5;
constexpr int kTextX = 124, kBase = 118;

class LastfSelection : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    // Action 1 permanent with load cases 1 and 2, action 2 variable with load case 3, one
    // imperfection.
    Einw* g = Action(1, 1, 1);
    Make_Lastf(1, g, nullptr, "Eigengewicht");
    Make_Lastf(2, g, nullptr, "Ausbau");
    Make_Lastf(3, Action(2, 2, kCatWohn), nullptr, "Nutzlast");
    Make_Imperf(1, 1, "Schiefstellung");
    Publish_Einw_Tables(0);
    Einw_View_Lastf = 1;
    Einw_View_Mode = 1;
    Set_Einw_Column_X();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 10, 1);
    Add_Scrollable_Area_to_PS(kX1, kY1, kX2, kY2, kCode, 0, 500, 300, Draw_Lastf_Selection,
                              nullptr, 1);
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Undefine_Prop_Sheet();
    FactorWindowTest::TearDown();
  }
  // Runs the script of one press (a click or a drag) through the sheet to Drag_List_Item.
  static void Mouse(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
    ASSERT_EQ(Edit_Prop_Sheet(), kCode);
    Drag_List_Item(kX1, kY1, kX2, kY2);
  }
  static std::string At(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y);
  }
  static int Text_End(int row) {
    return kTextX + Get_Text_Width_In_Font(Lastf_Rows[row].label, 4096);
  }
  // "s" selected, "u" unfavourable per load-case row, "-" for neither.
  static std::string Marks() {
    std::string all;
    for (int i = 0; i < Lastf_Rows_Used; ++i)
      all += std::string(Lastf_Rows[i].selected ? "s" : "-") +
             (Lastf_Rows[i].unfavourable ? "u" : "-") + " ";
    return all;
  }
  // How often the text was drawn since the list was drawn last (Redraw).
  int Drawn(const std::string& text) const {
    int n = 0;
    const auto& all = Winlib_Drawn_Texts();
    for (std::size_t i = from_; i < all.size(); ++i) n += all[i].text == text;
    return n;
  }
  void Redraw() {
    from_ = Winlib_Drawn_Texts().size();
    Redraw_Lastf_Selection(kX1, kY1, kX2, kY2);
  }
  std::size_t from_ = 0;
  // The screen as it stands now.
  static void Picture(const char* name) {
    if (const char* dir = std::getenv("TARNO_SHOTS"))
      Winlib_Save_Png((std::string(dir) + "/" + name).c_str());
  }
};

// A click reaches an entry from its base line up to 10 above it; behind the text of a load
// case of a permanent action, more than 4 and at most 16 right of the text end, it turns
// the symbol over instead. Load cases start selected 0 and unfavourable 1.
TEST_F(LastfSelection, ClickReachesTheEntryOrItsSymbol) {
  const struct {
    const char* what;
    int rule;
    int x_from_end;  // 0: on the text
    int row;         // the row whose base line and text end the click is taken from
    int above;       // units above the base line
    const char* marks;
  } kCases[] = {
      {"on the text, 10 above", 0, 0, 1, 10, "-u su -u "},
      {"on the text, 11 above", 0, 0, 1, 11, "-u -u -u "},
      {"on the base line", 0, 0, 0, 0, "su -u -u "},
      {"1 right of the text end", 0, 1, 0, 3, "su -u -u "},
      {"5 right: the symbol", 0, 5, 0, 3, "-- -u -u "},
      {"16 right: the symbol", 0, 16, 0, 3, "-- -u -u "},
      {"17 right: the box", 0, 17, 0, 3, "su -u -u "},
      {"21 right: outside", 0, 21, 0, 3, "-u -u -u "},
      {"rule 3: no symbol, the box ends 7 right", 3, 5, 0, 3, "su -u -u "},
      {"rule 3: 10 right is outside", 3, 10, 0, 3, "-u -u -u "},
      {"variable action: no symbol", 0, 5, 2, 3, "-u -u su "},
  };
  for (const auto& c : kCases) {
    Publish_Einw_Tables(0);
    Einw_View_Rule = c.rule;
    const int x = c.x_from_end == 0 ? kTextX + 2 : Text_End(c.row) + c.x_from_end;
    Mouse({At(x, kBase + 16 * c.row - c.above)});
    EXPECT_EQ(Marks(), c.marks) << c.what;
  }
}

// A press that moves more than 8 across or 9 or more down draws a rubber band, and every
// entry it covers (base lines up to 10 below its bottom) is turned over; less is a click
// at the press point.
TEST_F(LastfSelection, RubberBandTurnsOverWhatItCovers) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    const char* marks;
  } kCases[] = {
      {"8 across: a click", {"press 130 112", "move 138 112", "release 138 124"}, "su -u -u "},
      {"9 across: a band", {"press 130 112", "move 139 112", "release 139 124"}, "su su -u "},
      {"8 down: a click", {"press 130 112", "move 130 120", "release 130 120"}, "su -u -u "},
      {"9 down: a band", {"press 130 112", "move 130 121", "release 130 140"}, "su su su "},
      {"upwards", {"press 130 150", "move 130 120", "release 130 110"}, "su su su "},
  };
  for (const auto& c : kCases) {
    Publish_Einw_Tables(0);
    Mouse(c.lines);
    EXPECT_EQ(Marks(), c.marks) << c.what;
  }
}

TEST_F(LastfSelection, ImperfectionsLegendAndActions) {
  Einw_View_Mode = 2;
  Set_Einw_Column_X();
  Lastf_Rows[0].selected = 1;
  Lastf_Rows[1].unfavourable = 0;
  Redraw();
  Picture("lastf_selection.png");
  // Two rows below the last load case, drawn twice one unit apart, then the imperfection.
  const std::vector<WinlibDrawnText>& all = Winlib_Drawn_Texts();
  std::vector<WinlibDrawnText> heading;
  for (std::size_t i = from_; i < all.size(); ++i)
    if (all[i].text == "Imperfektionen:") heading.push_back(all[i]);
  ASSERT_EQ(heading.size(), 2u);
  EXPECT_EQ(heading[0].y, kBase + 16 * 4);
  EXPECT_EQ(heading[1].x, heading[0].x + 1);
  EXPECT_EQ(Drawn("-1: Schiefstellung"), 1);
  EXPECT_EQ(Drawn(Utf8_To_Cp850("Anklicken verändern.")), 1);
  EXPECT_EQ(Drawn(Utf8_To_Cp850("ungünstig wirkend")), 1);

  // Without a symbol there is no legend; actions listed only when they may lead.
  Einw_View_Rule = 4;
  Redraw();
  EXPECT_EQ(Drawn("Das Symbol hinter den"), 0);
  Einw_View_Lastf = 0;
  Einw_View_Leading_Only = 1;
  Redraw();
  EXPECT_EQ(Drawn(Einw_Rows[0].label), 0);
  EXPECT_EQ(Drawn(Einw_Rows[1].label), 1);
}

// The buttons act on load cases and imperfections or on actions, set the column step and,
// through the hook, draw the list again: the first entry's box takes the selected colour.
TEST_F(LastfSelection, SelectionButtonsMarkAndRedraw) {
  Register_Editor_Hooks();
  Redraw_Lastf_Selection(kX1, kY1, kX2, kY2);
  const unsigned kSelected = 0xA0E080, kBackground = 0xFFFBF0;
  EXPECT_EQ(Winlib_Pixel(kTextX - 18, kBase + 2), kBackground);
  Select_All_Rows();
  EXPECT_EQ(Marks(), "su su su ");
  EXPECT_EQ(Imperf_Rows[0].selected, 1);
  EXPECT_EQ(Einw_Rows[0].selected, 0);
  EXPECT_EQ(Einw_Column_X, Lastf_Rows_Width + 40);
  EXPECT_EQ(Winlib_Pixel(kTextX - 18, kBase + 2), kSelected);
  Invert_Row_Selection();
  EXPECT_EQ(Marks(), "-u -u -u ");
  EXPECT_EQ(Winlib_Pixel(kTextX - 18, kBase + 2), kBackground);

  Einw_View_Lastf = 0;
  Einw_View_Mode = 0;
  Select_All_Rows();
  EXPECT_EQ(Einw_Rows[0].selected, 1);
  EXPECT_EQ(Einw_Rows[1].selected, 1);
  EXPECT_EQ(Marks(), "-u -u -u ");
  EXPECT_EQ(Einw_Column_X, Einw_Rows_Width + 30);
  Select_No_Rows();
  EXPECT_EQ(Einw_Rows[1].selected, 0);
}

}  // namespace
