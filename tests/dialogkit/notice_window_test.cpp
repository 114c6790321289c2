// The notice window of the message channels and mode 4 of the message layer: the size of
// the window, its check box, what it returns, the mode it leaves, and the mark-up of the
// texts it draws.
#include <ostream>
#include <string>
#include <vector>

#include "base/messages.h"
#include "dialogkit/notice_window.h"
#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

// A text item; style 0 plain, 1 bold, 2 shadowed.
struct Item {
  std::string text;
  int x, y, style, colour;
  bool operator==(const Item&) const = default;
};
void PrintTo(const Item& i, std::ostream* os) {
  *os << '"' << i.text << "\" (" << i.x << ", " << i.y << ") style " << i.style << " colour "
      << i.colour;
}

std::vector<Item> texts(int area) {
  std::vector<Item> list;
  for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
    if (i->kind == VA_TEXT) list.push_back({i->text, i->x1, i->y1, i->x2, i->colour});
  return list;
}

// What the notice page showed, seen from its table editor (drawn right after the page).
struct Page {
  int passes = 0;
  int x1 = 0, y1 = 0, width = 0, height = 0;  // the view area, its slider included
  int background = -1;
  int box_colour = -1;  // of the check box's label
  bool tick = false;     // the user ticks the check box on the first pass
};
Page page;

int page_table(int area, int, int, int, int, int, TableCellFct) { return area; }

void page_drawn(int area) {
  ++page.passes;
  const ScrollableViewArea* a = View_Area_Record(area);
  page.x1 = a->x1;
  page.y1 = a->y1;
  page.width = a->x2 - a->x1 + 1 + (a->vslider ? 17 : 0);
  page.height = a->y2 - a->y1 + 1 + (a->hslider ? 17 : 0);
  page.background = a->background;
  for (const ViewAreaItem* i = a->first; i; i = i->next)
    if (i->kind == VA_CHECK_BOX) {
      page.box_colour = i->colour;
      if (page.tick && page.passes == 1)
        Winlib_Queue("click " + std::to_string(a->x1 + i->x1 - 15) + " " +
                     std::to_string(a->y1 + i->y1 - 5));
    }
  if (page.passes == 1) Winlib_Queue("close");
}

class Notice : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Msg_Reset_State();
    Notice_Window_Reset();
    Install_Notice_Window();
    DialogServices services = Dialog_Services();
    services.table_create = page_table;
    services.table_draw = page_drawn;
    Set_Dialog_Services(&services);
    page = Page{};
  }
  void TearDown() override {
    Msg_Reset_State();
    Notice_Window_Reset();
    DialogTest::TearDown();
  }
};

// A text of n 'x' and k 'i' whose width in the notice font is exactly 300.
std::string line_of_width_300() {
  for (int n = 0; n < 80; ++n)
    for (int k = 0; k < 80; ++k) {
      const std::string s = std::string(n, 'x') + std::string(k, 'i');
      if (Text_Width_in_Font(s.c_str(), 4096) == 300) return s;
    }
  return "";
}

TEST_F(Notice, ThreeLinesOfWidth300Give340By118WithTheCheckBoxAt48) {
  const std::string widest = line_of_width_300();
  ASSERT_FALSE(widest.empty());
  struct Case {
    const char* question;
    bool tick;
    int result;  // of Msg_Show_Notice, or of Msg_Show_Question
    int shown;   // of two notices a caller shows while the user has not switched it off
  };
  const Case cases[] = {
      {nullptr, true, 0, 1},
      {nullptr, false, 1, 2},
      {"Anker übernehmen"_cp, true, 1, 2},
      {"Anker übernehmen"_cp, false, 0, 2},
  };
  const int grey = Nearest_RGB_Color(130, 130, 130);
  for (const Case& c : cases) {
    const int slot = Msg_Channel_Open();
    Msg_Channel_Set_Title(slot, "Hinweis zur Pfahltragfähigkeit"_cp);
    Msg_Collect("^b%s", "Pfahl 1");
    Msg_Collect("%s", widest.c_str());
    Msg_Collect("%s", "kurz");
    int armed = 1, shown = 0, result = -1;
    for (int run = 0; run < 2 && armed; ++run) {
      page = Page{};
      page.tick = c.tick;
      ++shown;
      if (c.question) {
        result = Msg_Show_Question(c.question);
        armed = 1;
      } else {
        result = armed = Msg_Show_Notice();
      }
      // One page of 340 x 118 (16 * 3 + 70; 300 + 40) in a sheet of 356 x 194 centred on
      // (525, 375): the sheet from (347, 278), the page from (355, 319).
      EXPECT_EQ(page.x1, 355);
      EXPECT_EQ(page.y1, 319);
      EXPECT_EQ(page.width, 340);
      EXPECT_EQ(page.height, 118);
      EXPECT_EQ(page.background, Nearest_RGB_Color(255, 245, 220));
      // (340 - 245) / 2 = 47.5, rounded half away from zero; below the lines by 25.
      EXPECT_EQ(Last_Element().x1, 48);
      EXPECT_EQ(Last_Element().y1, 20 + 3 * 16 + 25 - 13);
      EXPECT_EQ(page.box_colour, c.question ? Nearest_Color_Index(0, 0, 0) : grey);
    }
    EXPECT_EQ(result, c.result) << (c.question ? c.question : "notice") << c.tick;
    EXPECT_EQ(shown, c.shown);
    Msg_Channel_Close(slot);
    while (Winlib_Queued_Events() > 0) Edit_Prop_Sheet();
  }
}

TEST_F(Notice, TheWindowFitsItsLinesUpTo800PixelsAndHasNoCheckBoxWhenShownAsAChannel) {
  struct Case {
    int lines;
    std::string text;
    int width, height;  // of the page, sliders included
    bool hslider;
  };
  const std::string wide(200, 'M');
  const int measured = Text_Width_in_Font("Pfahl 1", 4096);
  const Case cases[] = {
      {0, "", 40, 50, false},
      {1, "Pfahl 1", measured + 40, 16 + 50, false},
      {2, wide, 800, 32 + 50, true},
  };
  for (const Case& c : cases) {
    const int slot = Msg_Channel_Open();
    for (int i = 0; i < c.lines; ++i) Msg_Collect("%s%d", c.text.c_str(), i);
    const int with_digit = Text_Width_in_Font((c.text + "0").c_str(), 4096) + 40;
    Msg_Set_Notice_Colour(RED_CI);
    Msg_Channel_Output(slot, kMsgNotice);
    EXPECT_EQ(page.width, c.lines == 1 ? with_digit : c.width) << c.lines;
    EXPECT_EQ(page.height, c.height) << c.lines;
    EXPECT_EQ(page.background, RED_CI);
    EXPECT_EQ(page.box_colour, -1);
    Msg_Channel_Close(slot);
    page = Page{};
  }
  EXPECT_EQ(Msg_Get_Mode(), kMsgNotice);
}

TEST_F(Notice, ModeFourStaysAndDrawsIntoTheCurrentDrawingArea) {
  const int slot = Msg_Channel_Open();
  Msg_Collect("Pfahl 1");
  Msg_Show_Notice();
  Msg_Channel_Close(slot);
  EXPECT_EQ(Msg_Get_Mode(), kMsgNotice);
  const int area = Define_Scrollable_View_Area(100, 100, 499, 299, 0, 0);
  Select_Drawing_Area(area);
  Msg_Set_Mode(kMsgNotice);
  // A caret-2 line is followed 8 pixels lower; caret-b draws bold.
  Msg_Printf("^2^bFett");
  Msg_Printf("Normal %d%%", 5);
  const int black = Nearest_Color_Index(0, 0, 0);
  EXPECT_EQ(texts(area), (std::vector<Item>{{"Fett", 15, 20, 1, black},
                                            {"Normal 5%", 15, 28, 0, black}}));
  Undefine_View_Area(area);
}

TEST_F(Notice, MarkedPiecesAreDrawnShadowedColouredOrNotAtAll) {
  const int area = Define_Scrollable_View_Area(100, 100, 499, 299, 0, 0);
  Select_Drawing_Area(area);
  const int black = Nearest_Color_Index(0, 0, 0);
  const int shadow = 2;
  auto w = [](const char* text) { return Text_Width_in_Font(text, 4096); };
  struct Case {
    std::string text;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {"eben", {{"eben", 10, 20, 0, black}}},
      {"a\xCE" "Bfett\xCE" "bz",
       {{"a", 10, 20, 0, black},
        {"fett", 10 + w("a"), 20, shadow, black},
        {"z", 10 + w("a") + Text_Width_in_Font("fett", 4096) + 2, 20, 0, black}}},
      {"\xCE" "C7 rot\xCE" "cblau",
       {{"rot", 10, 20, 0, 7}, {"blau", 10 + w("rot"), 20, 0, black}}},
      {"\xCE" "Cx rot\xCE" "c", {{"rot", 10, 20, 0, black}}},  // no number: colour kept
      {"\xCE" "Xweg\xCE" "xda", {{"da", 10, 20, 0, black}}},
      {"ab\xCE" "b\xCE" "b", {{"ab", 10, 20, 0, black}}},  // empty piece, empty rest
      {"ab\xCE" "Bx\xCE", {{"ab", 10, 20, 0, black}, {"x", 10 + w("ab"), 20, shadow, black}}},
      {"\xCE" "Boffen", {{"offen", 10, 20, shadow, black}}},  // no closing mark
  };
  for (const Case& c : cases) {
    Clear_View_Area(area);
    Msg_Draw_Text(10, 20, c.text.c_str());
    EXPECT_EQ(texts(area), c.items) << c.text;
  }
  Undefine_View_Area(area);
}

}  // namespace
