// Import buttons, the notes page and column header lists: what they add to the current
// drawing area, the widths they return, the activity of the import buttons and the
// reactivation of the notes.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogkit/column_headers.h"
#include "dialogkit/import_buttons.h"
#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"
#include "support/files.h"

namespace {

class PageElements : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Reset_Import_Buttons();
    slot_ = Define_Scrollable_View_Area(100, 100, 800, 600, 0, 0);
    Select_Drawing_Area(slot_);
  }
  void TearDown() override {
    Reset_Import_Buttons();
    DialogTest::TearDown();
  }

  std::vector<const ViewAreaItem*> items(int kind) const {
    std::vector<const ViewAreaItem*> found;
    for (const ViewAreaItem* i = View_Area_Record(slot_)->first; i; i = i->next)
      if (i->kind == kind) found.push_back(i);
    return found;
  }
  const ViewAreaItem* text_item(const std::string& text) const {
    for (const ViewAreaItem* i : items(VA_TEXT))
      if (i->text == text) return i;
    return nullptr;
  }

  int slot_ = -1;
};

int width(const char* text) { return Text_Width_in_Font(text, kDrawingFont); }

TEST_F(PageElements, ImportButtonsPlaceTheirPictureButtonBehindTheirTexts) {
  int target = 0, source = 1, active = 1;
  const std::string label = "Lagergrößen importieren aus "_cp;
  struct Case {
    const char* what;
    int returned;
    int x, y, w, h;
    const char* picture;
    int row;
    const char* comment;
  };
  const int f = 10 + width(label.c_str()) + width("QJ-") + width("Programmen ...");
  const int e = 10 + width("Lastkollektive importieren aus Datei ...");
  const Case cases[] = {
      {"delete all", 51 + width(".... alle Lastkollektive löschen"_cp), 10, 50, 51, 36,
       "SniGrImportButton.bmp", 36, "alle weg"},
      {"component", f - 10 + 54, f + 3, 50 - 23, 51, 33, "SniGrImportButton.bmp", 0,
       "Werte aus ZEP-Bauteil\nimportieren"},
      {"file", e - 10 + 54, e + 3, 50 - 16, 51, 36, "SniGrImportButton.bmp", 76,
       "Werte aus ASCII-Datei\nimportieren"},
      {"finder", 38, 10, 50, 38, 38, "deskbuts.bmp", 250, "Aufruf Eplorer um Datei zu finden"},
  };
  int no_source = 0;
  const int returned[] = {
      Draw_Delete_All_Button(10, 50, "alle weg", 7, &target, &active),
      Draw_Component_Import_Button(10, 50, nullptr, 7, &target, &no_source),
      Draw_File_Import_Button(10, 50, nullptr, 7, &target, &source),
      Draw_File_Finder_Button(10, 50, 7, &target, &active),
  };
  const std::vector<const ViewAreaItem*> buttons = items(VA_BITMAP_BUTTON);
  ASSERT_EQ(buttons.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    const ViewAreaItem* b = buttons[i];
    SCOPED_TRACE(c.what);
    EXPECT_EQ(returned[i], c.returned);
    EXPECT_EQ(b->x1, c.x);
    EXPECT_EQ(b->y1, c.y);
    EXPECT_EQ(b->x2 - b->x1, c.w);
    EXPECT_EQ(b->y2 - b->y1, c.h);
    EXPECT_EQ(b->text, c.picture);
    EXPECT_EQ(b->extra, c.row);
    EXPECT_EQ(b->text2, c.comment);
    EXPECT_EQ(b->font, 7);
    EXPECT_EQ(b->value, &target);
  }
  // Without a source the component button shows "QJ-" in place of the programs' picture.
  EXPECT_NE(text_item("QJ-"), nullptr);
  EXPECT_TRUE(items(VA_BITMAP).empty());
  // The file import follows its source.
  EXPECT_EQ(buttons[2]->active, &source);

  // No current area: nothing added, no width.
  Select_Drawing_Area(-1);
  EXPECT_EQ(Draw_Delete_All_Button(0, 0, nullptr, 1, &target, &active), 0);
  EXPECT_EQ(Draw_File_Import_Button(0, 0, nullptr, 1, &target, &source), 0);
  EXPECT_EQ(items(VA_BITMAP_BUTTON).size(), 4u);
}

TEST_F(PageElements, ComponentImportNeedsThePickerAndASource) {
  TempDir exec("exec");
  const std::string dir = exec.path();
  setenv("ZEP_EXEC", dir.c_str(), 1);
  Winlib_Reset();
  Init_Grafik_Mode();
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1);
  View_Areas_Reset();
  slot_ = Define_Scrollable_View_Area(100, 100, 800, 600, 0, 0);
  Select_Drawing_Area(slot_);
  int target = 0, source = 1, no_source = 0;

  Draw_Component_Import_Button(10, 50, "Werte aus ", 1, &target, &source);  // no picker yet
  const std::string picker = dir + "/KrfPickr.exe";
  std::ofstream(picker) << "x";
  chmod(picker.c_str(), 0755);
  Draw_Component_Import_Button(10, 100, "Werte aus ", 1, &target, &source);
  Draw_Component_Import_Button(10, 150, "Werte aus ", 1, &target, &no_source);
  Draw_Component_Import_Button(10, 200, "Werte aus ", 1, &target, nullptr);
  const std::vector<const ViewAreaItem*> b = items(VA_BITMAP_BUTTON);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(*b[0]->active, 0);
  EXPECT_EQ(b[1]->active, &source);  // active while the caller's source stays set
  EXPECT_EQ(*b[2]->active, 0);
  EXPECT_EQ(*b[3]->active, 0);
  // With a source the programs' picture stands between the label and "Programmen ...".
  ASSERT_EQ(items(VA_BITMAP).size(), 2u);
  EXPECT_EQ(items(VA_BITMAP)[0]->x1, 10 + width("Werte aus "));
  EXPECT_EQ(items(VA_BITMAP)[0]->y1, 50 - 12);

  unsetenv("ZEP_EXEC");
}

TEST_F(PageElements, NotesPageCountsTheSwitchedOffNotes) {
  struct Case {
    NoteFlags flags;
    const char* head;
    const char* count;
    const char* comment;
    int active;
  } const cases[] = {
      {{{1, 0, 1, 0}}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
      {{{1, 1, 1, 0}}, "ist", "eine", "1 Hinweis wieder aktivieren", 1},
      {{{1, 1, 1, 1}}, "ist", "kein", "0 Hinweise wieder aktivieren", 0},
      {{{0, 0, 0, 0}}, "sind", "vier", "4 Hinweise wieder aktivieren", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Clear_View_Area(slot_);
    NoteFlags flags = c.flags;
    Draw_Notes_Page(slot_, &flags, 600);
    const std::string head =
        std::string("Von insgesamt vier möglichen Programmhinweisen "_cp) + c.head;
    const ViewAreaItem* line = text_item(head);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x1, 300 - Round_Half_Away(width(head.c_str()) / 2.0));  // centred
    EXPECT_EQ(line->y1, 50);
    const ViewAreaItem* count = text_item(c.count);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->y1, 75);
    EXPECT_EQ(count->colour, Nearest_RGB_Color(0, 95, 0));
    ASSERT_NE(text_item("deaktiviert."), nullptr);
    const std::vector<const ViewAreaItem*> b = items(VA_BITMAP_BUTTON);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->text2, c.comment);
    EXPECT_EQ(b[0]->x1, 194);
    EXPECT_EQ(b[0]->y1, 130);
    EXPECT_EQ(*b[0]->active, c.active);
    EXPECT_NE(text_item("führen."_cp), nullptr);
  }
}

TEST_F(PageElements, NotesPageButtonSwitchesAllNotesOnAtTheNextDrawing) {
  NoteFlags flags{{0, 1, 0, 1}};
  Draw_Notes_Page(slot_, &flags, 600);
  Update_View_Area(slot_);
  EXPECT_EQ(click(slot_, 100 + 194 + 100, 100 + 130 + 10), 1);
  EXPECT_EQ(flags.note[0], 0);  // only at the next drawing
  Clear_View_Area(slot_);
  Draw_Notes_Page(slot_, &flags, 600);
  for (const int note : flags.note) EXPECT_EQ(note, 1);
  EXPECT_NE(text_item("kein"), nullptr);
  // The click is used up: notes switched off later stay off.
  flags.note[2] = 0;
  Clear_View_Area(slot_);
  Draw_Notes_Page(slot_, &flags, 600);
  EXPECT_EQ(flags.note[2], 0);
}

TEST_F(PageElements, ColumnHeaderListLaysOutItsEntries) {
  ColumnHeaderList list;
  list.start_x = 10;
  Init_Column_Headers(&list, 2);
  EXPECT_EQ(list.count, 0);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_STREQ(list.entries[1].description, "Welcher Faktor ?");
  EXPECT_EQ(list.entries[1].x, 68);
  Add_Column_Header(&list, "Teilsicherheitsbeiwert", "\xC0", "G", "[-]", 6, 40, 4);
  Add_Column_Header(&list, "", "Faktor", "", "", 6, 60, 6);
  Add_Column_Header(&list, "Beiwert", "k", "", "[m]", 6, 30, 2);  // grows beyond the room
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.entries[0].x, 18);            // start x + 8
  EXPECT_EQ(list.entries[1].x, 18 + 44);       // + width and gap of the first
  EXPECT_EQ(list.entries[2].x, 18 + 44 + 66);
  EXPECT_EQ(Column_Headers_Width(&list), 18 + 44 + 66 + 32);

  Draw_Column_Header_List(20, 100, &list);
  // Symbols at y - 31, 4 pixels left of the column's middle; the unit row at y - 15.
  const ViewAreaItem* k = text_item("k");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->y1, 69);
  EXPECT_EQ(k->x1, 20 + 128 + 15 - 4 - Round_Half_Away(Text_Width_in_Font("k", 0x11000) / 2.0));
  const ViewAreaItem* unit = text_item("[m]");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->y1, 85);
  EXPECT_EQ(unit->x1, 20 + 128 + 15 - Round_Half_Away(width("[m]") / 2.0));
  ASSERT_NE(text_item("G"), nullptr);  // the index beside its symbol
  std::vector<const ViewAreaItem*> lines = items(VA_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->y1, 91);
  EXPECT_EQ(lines[0]->x2, 20 + 160);
  EXPECT_EQ(Get_Drawing_Font(), kDrawingFont);  // restored

  // Without units the symbols move down to y - 16; the line is at least the minimum width.
  Clear_View_Area(slot_);
  ColumnHeaderList plain;
  Init_Column_Headers(&plain, 1);
  Add_Column_Header(&plain, "x", "n", "", "", 6, 50, 5);
  plain.min_width = 300;
  Draw_Column_Header_List(0, 100, &plain);
  ASSERT_NE(text_item("n"), nullptr);
  EXPECT_EQ(text_item("n")->y1, 84);
  EXPECT_EQ(items(VA_TEXT).size(), 1u);
  lines = items(VA_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x2, 300);

  // The legend: entries with a description, 18 pixels apart, descriptions in a column of
  // max(50, 8 * symbol length + 6 * index length + 5) = 8 * 6 + 5 = 53 ("Faktor").
  Clear_View_Area(slot_);
  Draw_Column_Legend(5, 20, &list);
  const ViewAreaItem* first = text_item("Teilsicherheitsbeiwert");
  const ViewAreaItem* second = text_item("Beiwert");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->x1, 5 + 53);
  EXPECT_EQ(first->y1, 20);
  EXPECT_EQ(second->y1, 38);
  EXPECT_EQ(second->colour, Nearest_RGB_Color(128, 128, 128));
  EXPECT_EQ(text_item("Faktor"), nullptr);  // no description, no line

  Free_Column_Headers(&list);
  EXPECT_EQ(list.count, 0);
  EXPECT_TRUE(list.entries.empty());
}

TEST_F(PageElements, ColumnHeadersOfAnArray) {
  const ColumnHeader entries[2] = {{{}, "a", "", "[kN]", 0, 6, 40, 4},
                                   {{}, "b", "d", "[m]", 44, 6, 40, 6}};
  Draw_Column_Headers(10, 100, 2, entries);
  ASSERT_NE(text_item("a"), nullptr);
  EXPECT_EQ(text_item("a")->x1, 10 + 20 - Round_Half_Away(Text_Width_in_Font("a", 0x11000) / 2.0));
  EXPECT_EQ(text_item("a")->y1, 69);
  ASSERT_NE(text_item("[kN]"), nullptr);
  EXPECT_EQ(text_item("[kN]")->y1, 85);
  const std::vector<const ViewAreaItem*> lines = items(VA_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x1, 10);
  EXPECT_EQ(lines[0]->x2, 10 + 44 + 40 + 6);
}

}  // namespace
