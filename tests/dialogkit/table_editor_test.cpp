// The table editor: slots and rows, what a drawing puts into the view area, the row
// buttons, the column menu with sorting and the fill sheet, cursor keys in the cells, and
// the editor serving the settings dialog. The user acts through the window library's
// scripted events.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "dialogkit/table_editor.h"
#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

// The row record of the tests: a label and one value column.
struct Row {
  int tag;
  double value;
};
constexpr int kValue = offsetof(Row, value);

// The view area lies at (100, 100)-(500, 400) without sliders, the table at x 30 to 350
// from y 40 with rows of 20 pixels; so row k's top is at screen y 140 + 20 (k - 1).
constexpr int kAreaX = 100, kAreaY = 100;
constexpr int kTop = 40, kLeft = 30, kRight = 350, kRowHeight = 20;

int row_top(int k) { return kAreaY + kTop + (k - 1) * kRowHeight; }

// A cell callback that puts a number field over the row's value.
void value_cell(int, int area, int x, int y, void* record) {
  static int on = 1;
  Add_Float_Field_to_View_Area(area, x + 100, y + 14, &static_cast<Row*>(record)->value,
                               "%6.2f", 0x1000, BLACK_CI, &on);
}

class TableTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Table_Editor_Reset();
    Install_Table_Editor_Services();
  }
  void TearDown() override {
    Table_Editor_Reset();
    DialogTest::TearDown();
  }

  // A table with the wall dialogs' usual buttons: delete at (0, -2), duplicate at
  // (19, -2), new-row line at (3, -2), row number at (-8, 12); one sortable and fillable
  // value column whose header sits 15 pixels above the first row.
  int make_table(const std::vector<double>& values, int max_rows = 0, int vslider = 0) {
    area_ = Define_Scrollable_View_Area(kAreaX, kAreaY, 500, 400, 0, vslider);
    const int t = TableEditor_Create(area_, kTop, kLeft, kRight, kRowHeight, sizeof(Row),
                                     value_cell);
    TableEditor_Set_Button_Offset(t, TE_DELETE_BUTTON, 0, -2);
    TableEditor_Set_Button_Offset(t, TE_DUPLICATE_BUTTON, 19, -2);
    TableEditor_Set_Button_Offset(t, TE_NEW_ROW_LINE, 3, -2);
    TableEditor_Set_Button_Offset(t, TE_ROW_NUMBER, -8, 12);
    TableEditor_Set_Max_Rows(t, max_rows);
    const Row fresh = {99, -1.0};
    TableEditor_Set_Default_Row(t, &fresh);
    TableEditor_Add_Column(t, kLeft + 130, kTop - 15, 1, TE_SORTABLE | TE_FILLABLE, "%6.2f",
                           kValue);
    int tag = 1;
    for (double v : values) {
      const Row r = {tag++, v};
      TableEditor_Add_Row(t, &r);
    }
    redraw(t);
    return t;
  }

  void redraw(int t) {
    Clear_View_Area(area_);
    TableEditor_Draw(t);
    Update_View_Area(area_);
  }

  // The user clicks at (x, y), then the script goes on; the sheet reports the area and
  // the table takes the mouse first.
  int click_table(int t, int x, int y, std::initializer_list<const char*> then = {}) {
    Winlib_Queue("click " + std::to_string(x) + " " + std::to_string(y));
    queue(then);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    const int r = TableEditor_Handle_Mouse(t);
    redraw(t);
    return r;
  }

  static std::vector<double> values(int t) {
    std::vector<double> out;
    for (void* r = TableEditor_First_Row(t); r; r = TableEditor_Next_Row(t))
      out.push_back(static_cast<Row*>(r)->value);
    return out;
  }
  static std::vector<int> tags(int t) {
    std::vector<int> out;
    for (void* r = TableEditor_First_Row(t); r; r = TableEditor_Next_Row(t))
      out.push_back(static_cast<Row*>(r)->tag);
    return out;
  }

  // What the last drawing put into the area.
  struct Drawn {
    std::vector<std::string> tips;  // comments of the click areas, in order
    int click_areas = 0;
    std::vector<int> images;  // picture numbers, in order
    std::vector<const ViewAreaItem*> texts;
    std::vector<const ViewAreaItem*> boxes;
  };
  Drawn drawn() const {
    Drawn d;
    for (const ViewAreaItem* i = View_Area_Record(area_)->first; i; i = i->next) {
      if (i->kind == VA_CLICK_AREA) {
        ++d.click_areas;
        if (i->has_text2) d.tips.push_back(i->text2);
      }
      if (i->kind == VA_TREEVIEW_IMAGE) d.images.push_back(i->image);
      if (i->kind == VA_TEXT) d.texts.push_back(i);
      if (i->kind == VA_BOX) d.boxes.push_back(i);
    }
    return d;
  }

  int area_ = -1;
};

TEST_F(TableTest, SlotsRunOutAfter55AndABadSlotDoesNothing) {
  for (int i = 0; i < kTableEditorSlots; ++i)
    EXPECT_EQ(TableEditor_Create(i % 3, 0, 0, 100, 20, sizeof(Row), nullptr), i);
  EXPECT_EQ(TableEditor_Create(0, 0, 0, 100, 20, sizeof(Row), nullptr), -1);
  const Row r = {1, 2.0};
  for (int bad : {-1, 55, 1000}) {
    TableEditor_Add_Row(bad, &r);
    TableEditor_Draw(bad);
    EXPECT_EQ(TableEditor_Row_Count(bad), 0);
    EXPECT_EQ(TableEditor_First_Row(bad), nullptr);
    EXPECT_EQ(TableEditor_Handle_Mouse(bad), 0);
  }
  // Freeing area 1 frees its 18 slots (1, 4, ..., 52) and nothing else; a freed slot
  // takes no calls until it is created again.
  TableEditor_Add_Row(1, &r);
  TableEditor_Add_Row(2, &r);
  TableEditor_Free(1);
  EXPECT_EQ(TableEditor_Row_Count(1), 0);
  TableEditor_Add_Row(1, &r);
  EXPECT_EQ(TableEditor_Row_Count(1), 0);
  EXPECT_EQ(TableEditor_Row_Count(2), 1);
  int made = 0;
  while (TableEditor_Create(7, 0, 0, 100, 20, sizeof(Row), nullptr) >= 0) ++made;
  EXPECT_EQ(made, 18);
}

TEST_F(TableTest, RowsAreCopiesThatTheIterationHandsOutInPlace) {
  const int t = TableEditor_Create(0, 0, 0, 100, 20, sizeof(Row), nullptr);
  Row r = {1, 1.5};
  TableEditor_Add_Row(t, &r);
  r = {2, 2.5};
  TableEditor_Add_Row(t, &r);
  r.value = 7;  // the table keeps its own copy
  EXPECT_EQ(values(t), (std::vector<double>{1.5, 2.5}));
  Row* second = static_cast<Row*>(TableEditor_First_Row(t));
  second = static_cast<Row*>(TableEditor_Next_Row(t));
  second->value = 9;  // changed in place
  EXPECT_EQ(TableEditor_Next_Row(t), nullptr);
  EXPECT_EQ(TableEditor_Next_Row(t), nullptr);  // past the end stays there
  EXPECT_EQ(values(t), (std::vector<double>{1.5, 9}));
  EXPECT_EQ(TableEditor_Row_Index(t, second), 2);
  EXPECT_EQ(TableEditor_Row_Index(t, &r), 0);
  TableEditor_Clear_Rows(t);
  EXPECT_EQ(TableEditor_Row_Count(t), 0);
  EXPECT_EQ(TableEditor_First_Row(t), nullptr);
}

TEST_F(TableTest, DrawingPutsBoxesButtonsNumbersAndHeadersIntoTheArea) {
  const int t = make_table({1, 2, 3});
  const Drawn d = drawn();
  // Rows 1 to 3 with a light box each (the first 6 pixels higher) and the new-row box.
  ASSERT_EQ(d.boxes.size(), 4u);
  EXPECT_EQ(d.boxes[0]->y1, kTop - 6);
  EXPECT_EQ(d.boxes[1]->y1, kTop + 20);
  EXPECT_EQ(d.boxes[3]->y1, kTop + 60);
  EXPECT_EQ(d.boxes[3]->y2, kTop + 75);
  EXPECT_EQ(d.boxes[0]->colour, Nearest_Color_Index(232, 232, 232));
  const std::vector<std::string> tips = {
      "Zeile löschen"_cp, "Zeile duplizieren", "Zeile löschen"_cp, "Zeile duplizieren",
      "Zeile löschen"_cp, "Zeile duplizieren", "neue Zeile anfügen"_cp};
  EXPECT_EQ(d.tips, tips);
  EXPECT_EQ(d.click_areas, 8);  // and the column header
  // Row numbers "k:" right-aligned at (x - 8, top + 12) in grey.
  ASSERT_EQ(d.texts.size(), 3u);
  EXPECT_EQ(d.texts[2]->text, "3:");
  EXPECT_EQ(d.texts[2]->y1, kTop + 40 + 12);
  EXPECT_EQ(d.texts[2]->colour, Nearest_Color_Index(130, 130, 130));
  EXPECT_LT(d.texts[2]->x1, kLeft - 8);  // its right end at x - 8
  EXPECT_EQ(TableEditor_Row_Count(t), 3);
}

TEST_F(TableTest, AtTheRowLimitDuplicateIsDisabledAndTheNewRowLineGoes) {
  const int t = make_table({1, 2, 3}, 3);
  const Drawn full = drawn();
  EXPECT_EQ(full.tips, (std::vector<std::string>{"Zeile löschen"_cp, "Zeile löschen"_cp,
                                                 "Zeile löschen"_cp}));
  ASSERT_EQ(full.images.size(), 7u);  // delete and duplicate per row, the header
  // A click on the disabled picture is the table's but changes nothing.
  EXPECT_EQ(click_table(t, kAreaX + kLeft + 19 + 9, row_top(2) + 6), 1);
  EXPECT_EQ(TableEditor_Row_Count(t), 3);
  // Deleting a row brings both back.
  EXPECT_EQ(click_table(t, kAreaX + kLeft + 7, row_top(2) + 6), 2);
  EXPECT_EQ(tags(t), (std::vector<int>{1, 3}));
  const Drawn room = drawn();
  EXPECT_EQ(room.tips.size(), 5u);
  EXPECT_EQ(room.tips.back(), "neue Zeile anfügen"_cp);
  ASSERT_EQ(room.images.size(), 6u);  // two rows, the new-row line, the header
  EXPECT_NE(full.images[1], room.images[1]);  // the disabled picture is another one
  EXPECT_EQ(full.images[0], room.images[0]);
}

TEST_F(TableTest, RowButtonsDeleteDuplicateAfterTheRowAndAppend) {
  struct Case {
    const char* what;
    int x, y;  // screen point of the click
    int result;
    std::vector<int> tags;
  };
  const Case cases[] = {
      {"duplicate row 1 inserts after it", kAreaX + kLeft + 28, row_top(1) + 6, 2, {1, 1, 2, 3}},
      {"delete row 3", kAreaX + kLeft + 7, row_top(3) + 6, 2, {1, 2}},
      {"new-row line appends the default row", kAreaX + kLeft + 20, row_top(4) + 6, 2,
       {1, 2, 3, 99}},
      {"a row's blank part is the table's", kAreaX + kLeft + 250, row_top(2) + 6, 1, {1, 2, 3}},
      {"the header band is the table's", kAreaX + kLeft + 60, row_top(1) - 20, 1, {1, 2, 3}},
      {"above the header band", kAreaX + kLeft + 60, row_top(1) - 26, 0, {1, 2, 3}},
      {"below the new-row line", kAreaX + kLeft + 20, row_top(5) + 1, 0, {1, 2, 3}},
      {"right of the table", kAreaX + kRight + 1, row_top(2) + 6, 0, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    Table_Editor_Reset();
    View_Areas_Reset();
    const int t = make_table({1, 2, 3});
    EXPECT_EQ(click_table(t, c.x, c.y), c.result) << c.what;
    EXPECT_EQ(tags(t), c.tags) << c.what;
  }
  // After duplicating row 1 the later rows are numbered on by one.
  Table_Editor_Reset();
  View_Areas_Reset();
  const int t = make_table({1, 2, 3});
  click_table(t, kAreaX + kLeft + 28, row_top(1) + 6);
  std::vector<std::string> numbers;
  for (const ViewAreaItem* i : drawn().texts) numbers.push_back(i->text);
  EXPECT_EQ(numbers, (std::vector<std::string>{"1:", "2:", "3:", "4:"}));
  EXPECT_EQ(drawn().texts[3]->y1, kTop + 3 * kRowHeight + 12);
}

TEST_F(TableTest, DeletingTheOnlyRowLeavesAnEmptyList) {
  const int t = make_table({5});
  EXPECT_EQ(click_table(t, kAreaX + kLeft + 7, row_top(1) + 6), 2);
  EXPECT_EQ(TableEditor_Row_Count(t), 0);
  EXPECT_EQ(TableEditor_First_Row(t), nullptr);
  EXPECT_EQ(TableEditor_Next_Row(t), nullptr);
}

// The number field of row k lies at screen (230, 154 + 20 (k - 1)) while the area is not
// scrolled; a click a few pixels above its base line edits it.
constexpr int kFieldX = kAreaX + kLeft + 100 + 5;
int field_y(int k, int oy = 0) { return kAreaY + kTop + 14 + (k - 1) * kRowHeight - oy - 4; }

TEST_F(TableTest, CursorKeysEditTheSameColumnInTheRowAboveOrBelow) {
  const int t = make_table({0, 0, 0});
  EXPECT_EQ(click_table(t, kFieldX, field_y(1),
                        {"type 7", "key down", "type 8", "key down", "type 9", "key enter"}),
            1);
  EXPECT_EQ(values(t), (std::vector<double>{7, 8, 9}));
  EXPECT_EQ(click_table(t, kFieldX, field_y(3), {"type 3", "key up", "type 2", "key tab"}), 1);
  EXPECT_EQ(values(t), (std::vector<double>{7, 2, 3}));
  EXPECT_EQ(Winlib_Queued_Events(), 0);
}

TEST_F(TableTest, CursorDownBelowTheLastRowIsLeftToTheViewArea) {
  area_ = Define_Scrollable_View_Area(kAreaX, kAreaY, 500, 400, 0, 0);
  const int t = TableEditor_Create(area_, kTop, kLeft, kRight, kRowHeight, sizeof(Row),
                                   value_cell);
  for (double v : {1.0, 2.0}) {
    const Row r = {0, v};
    TableEditor_Add_Row(t, &r);
  }
  redraw(t);
  EXPECT_EQ(click_table(t, kFieldX, field_y(2), {"type 5", "key down"}), 0);
  EXPECT_EQ(values(t), (std::vector<double>{1, 5}));
  EXPECT_EQ(M_YPOS, field_y(3) + 4 - 8);  // the mouse went one row down
}

TEST_F(TableTest, CursorKeysScrollTheAreaByOneRowAtItsEdges) {
  const int t = make_table(std::vector<double>(20, 0.0), 0, 1);
  // Down: row 13's field sits near the bottom (y 394 of 100 to 400); row 14 comes into
  // view by scrolling one row.
  EXPECT_EQ(click_table(t, kFieldX, field_y(12), {"type 1", "key down", "type 2", "key down",
                                                  "type 3", "key enter"}),
            1);
  int ox = 0, oy = 0;
  Inquire_View_Area_Origin(area_, &ox, &oy);
  EXPECT_EQ(oy, kRowHeight);
  EXPECT_EQ(values(t)[11], 1);
  EXPECT_EQ(values(t)[12], 2);
  EXPECT_EQ(values(t)[13], 3);
  // Up: scrolled down by 100, row 5's field sits 34 pixels below the top; the row above
  // lies within 9 pixels of it, so the area scrolls back by one row.
  Clear_View_Area(area_);
  TableEditor_Draw(t);
  View_Area_Record(area_)->scroll_y = 100;
  Update_View_Area(area_);
  EXPECT_EQ(click_table(t, kFieldX, field_y(5, 100), {"type 5", "key up", "type 4", "key enter"}),
            1);
  Inquire_View_Area_Origin(area_, &ox, &oy);
  EXPECT_EQ(oy, 100 - kRowHeight);
  EXPECT_EQ(values(t)[3], 4);
  EXPECT_EQ(values(t)[4], 5);
}

// The header button of the value column sits at area (160, 25).
constexpr int kHeaderX = kAreaX + kLeft + 130, kHeaderY = kAreaY + kTop - 15;

TEST_F(TableTest, TheColumnMenuSortsBySwappingRecordContents) {
  struct Case {
    std::vector<double> start;
    const char* order;  // "button 1": ascending, "button 2": descending
    std::vector<double> want;
  };
  const Case cases[] = {
      {{3, 1, 2}, "button 2", {3, 2, 1}},
      {{2, 2, 1}, "button 1", {1, 2, 2}},
      {{3, 1, 2}, "button 1", {1, 2, 3}},
      {{1, 5, 5, 0}, "button 2", {5, 5, 1, 0}},
  };
  for (const Case& c : cases) {
    Table_Editor_Reset();
    View_Areas_Reset();
    const int t = make_table(c.start);
    void* first = TableEditor_First_Row(t);
    EXPECT_EQ(click_table(t, kHeaderX, kHeaderY, {"button 1", c.order}), 1);
    EXPECT_EQ(values(t), c.want) << c.order;
    EXPECT_EQ(TableEditor_First_Row(t), first);  // the records stay where they were
  }
  // Equal values keep their order: 2 (tag 1) and 2 (tag 2) after the 1 (tag 3).
  Table_Editor_Reset();
  View_Areas_Reset();
  const int t = make_table({2, 2, 1});
  click_table(t, kHeaderX, kHeaderY, {"button 1", "button 1"});
  EXPECT_EQ(tags(t), (std::vector<int>{3, 2, 1}));
}

TEST_F(TableTest, MenuEntriesFollowTheColumnFlags) {
  area_ = Define_Scrollable_View_Area(kAreaX, kAreaY, 500, 400, 0, 0);
  const int t = TableEditor_Create(area_, kTop, kLeft, kRight, kRowHeight, sizeof(Row), nullptr);
  TableEditor_Add_Column(t, kLeft + 130, kTop - 15, 1, 0, nullptr, kValue);
  // A value outside the record is never touched, whatever the flags say.
  TableEditor_Add_Column(t, kLeft + 200, kTop - 15, 1, TE_SORTABLE | TE_FILLABLE, nullptr,
                         sizeof(Row) - 4);
  for (double v : {3.0, 1.0, 2.0}) {
    const Row r = {0, v};
    TableEditor_Add_Row(t, &r);
  }
  redraw(t);
  // Each menu entry chosen is disabled: the menu closes and nothing changes.
  struct Case {
    int x;
    const char* entry;
  };
  for (const Case c : {Case{kHeaderX, "button 1"}, Case{kHeaderX, "button 2"},
                       Case{kHeaderX + 70, "button 1"}, Case{kHeaderX + 70, "button 2"}}) {
    EXPECT_EQ(click_table(t, c.x, kHeaderY, {c.entry}), 1) << c.x << c.entry;
    EXPECT_EQ(Winlib_Queued_Events(), 0) << c.x << c.entry;
  }
  EXPECT_EQ(values(t), (std::vector<double>{3, 1, 2}));
}

// The fill sheet: 326 x 238 around the screen centre (525, 375), so its corner is at
// (362, 256); radio "Zeilenausschnitt" at (110, 67) from there.
constexpr int kSheetX = 525 - 163, kSheetY = 375 - 119;

TEST_F(TableTest, TheFillSheetFillsTheWholeColumnOrARange) {
  const std::string range =
      "click " + std::to_string(kSheetX + 115) + " " + std::to_string(kSheetY + 72);
  struct Case {
    const char* what;
    std::vector<std::string> events;  // after the menu entry
    std::vector<double> want;
  };
  const Case cases[] = {
      {"rows 2-3 from 10 by 5", {range, "type 2", "type 3", "type 10", "type 5", "button 1"},
       {1, 10, 15, 4, 5}},
      {"whole column", {"type 0,5", "type 0,25", "button 1"}, {0.5, 0.75, 1, 1.25, 1.5}},
      {"range to beyond the end", {range, "type 4", "type 9", "type 7", "button 1"},
       {1, 2, 3, 7, 7}},
      {"first row beyond the list", {range, "type 6", "type 9", "type 7", "button 1"},
       {1, 2, 3, 4, 5}},
      {"last below first pulls first down", {range, "type 4", "type 2", "type 8", "button 1"},
       {1, 8, 3, 4, 5}},
      {"cancel", {range, "type 2", "type 3", "type 10", "button 2"}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    Table_Editor_Reset();
    View_Areas_Reset();
    const int t = make_table({1, 2, 3, 4, 5});
    Winlib_Queue("click " + std::to_string(kHeaderX) + " " + std::to_string(kHeaderY));
    queue({"button 2"});
    for (const std::string& e : c.events) ASSERT_TRUE(Winlib_Queue(e)) << e;
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(TableEditor_Handle_Mouse(t), 1) << c.what;
    EXPECT_EQ(values(t), c.want) << c.what;
    EXPECT_EQ(Winlib_Queued_Events(), 0) << c.what;
  }
}

TEST_F(TableTest, TheFillSheetShowsItsTextsAndClosesAsCancelledWhenTheUserIsGone) {
  const int t = make_table({1, 2});
  Winlib_Queue("click " + std::to_string(kHeaderX) + " " + std::to_string(kHeaderY));
  queue({"button 2"});
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_EQ(TableEditor_Handle_Mouse(t), 1);
  EXPECT_EQ(values(t), (std::vector<double>{1, 2}));
  struct Want {
    int x, y;
    std::string text;
  };
  const Want wants[] = {{21, 60, "anwenden auf"},
                        {128, 78, "Zeilenausschnitt"},
                        {22, 185, "(Zuwachs für jede weitere Zeile)"_cp}};
  for (const Want& w : wants) {
    bool found = false;
    for (const WinlibDrawnText& d : Winlib_Drawn_Texts())
      found |= d.text == w.text && d.x == kSheetX + w.x && d.y == kSheetY + w.y;
    EXPECT_TRUE(found) << w.text;
  }
}

// The settings dialog through the services: a page whose table gets its rows in the
// page's init and is read back in the page's check.
struct PageSeen {
  std::vector<int> tags;
  int table = -1;
};
PageSeen page_seen;

void page_init(int table) {
  page_seen.table = table;
  TableEditor_Set_Button_Offset(table, TE_DELETE_BUTTON, 0, -2);
  TableEditor_Set_Button_Offset(table, TE_DUPLICATE_BUTTON, 19, -2);
  TableEditor_Set_Button_Offset(table, TE_NEW_ROW_LINE, 3, -2);
  TableEditor_Set_Button_Offset(table, TE_ROW_NUMBER, -8, 12);
  TableEditor_Add_Column(table, 30 + 130, 40 - 15, 1, TE_SORTABLE, "%6.2f", kValue);
  for (int tag = 1; tag <= 3; ++tag) {
    const Row r = {tag, tag * 1.5};
    TableEditor_Add_Row(table, &r);
  }
}
void page_draw(int, int) {}
int page_check(int table) {
  for (void* r = TableEditor_First_Row(table); r; r = TableEditor_Next_Row(table))
    page_seen.tags.push_back(static_cast<Row*>(r)->tag);
  return 0;
}
void no_hover() {}

TEST_F(TableTest, TheSettingsDialogShowsThePageTableAndGivesItTheClicks) {
  // The installer fills only the table's entries.
  DialogServices services;
  services.track_hover = no_hover;
  Set_Dialog_Services(&services);
  Install_Table_Editor_Services();
  EXPECT_EQ(Dialog_Services().track_hover, no_hover);
  EXPECT_EQ(Dialog_Services().table_mouse, TableEditor_Handle_Mouse);

  page_seen = PageSeen{};
  DialogPage page;
  Init_Dialog_Pages(1, &page);
  page.row_size = sizeof(Row);
  page.cell = value_cell;
  page.init = page_init;
  page.draw = page_draw;
  page.check = page_check;
  page.table_y = 40;
  // One page of 400 x 300: the view area starts at (325, 228), the table at (30, 40) in
  // it; row 1's duplicate button spans x 374 to 392 from y 266.
  queue({"click 383 272", "pause"});
  const std::string shot = dram_ + "/table_page.png";
  Winlib_Queue("shot " + shot);
  queue({"click 711 535"});
  EXPECT_EQ(Run_Settings_Dialog(300, 400, "Tabelle", 1, &page, nullptr, "H"), 1);
  EXPECT_EQ(page_seen.tags, (std::vector<int>{1, 1, 2, 3}));
  // Closing the dialog released the table.
  EXPECT_EQ(TableEditor_Row_Count(page_seen.table), 0);
  EXPECT_EQ(TableEditor_Create(0, 0, 0, 10, 20, 8, nullptr), page_seen.table);
}

}  // namespace
