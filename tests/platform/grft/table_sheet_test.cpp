// The table sheet: where its property record places it, the scroll origin it keeps in
// the record for the next showing, and the refusal of a missing table or record.
#include "platform/grft/table_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

class TableSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    for (int i = 0; i < 200; ++i) {
      unsigned style = 0;
      table_.table.body.push_back(Oli_Parse_Text_Line("Zeile " + std::to_string(i), &style));
    }
  }
  void TearDown() override { Winlib_Reset(); }

  static int drawn_at(const std::string& text, int* y) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) {
        *y = t.y;
        return t.x;
      }
    return -1;
  }

  OLITable table_;
};

TEST_F(TableSheet, RecordPlacesTheSheetAndKeepsTheScrollOrigin) {
  int record[kOliTableSheetValues] = {768, 100, 50, 700, 500, 0, 0, 0, 140, 1, 0, 0, 0};
  EXPECT_EQ(OLITablePropSheet("Liste", 0, &table_, record), 1);
  int y = 0;
  EXPECT_EQ(drawn_at("Liste", &y), 108);  // the title bar at the record's corner
  EXPECT_EQ(y, 67);
  // Scrolled by 140 pixels: the area shows from row 10 on (14 pixels a row).
  EXPECT_EQ(drawn_at("Zeile 0", &y), -1);
  EXPECT_EQ(drawn_at("Zeile 8", &y), -1);
  EXPECT_GT(drawn_at("Zeile 10", &y), 100);
  EXPECT_EQ(record[8], 140);
  EXPECT_EQ(record[1] + record[2] + record[3] + record[4], 100 + 50 + 700 + 500);
  EXPECT_EQ(record[0], 768);
}

TEST_F(TableSheet, RefusesAMissingTableOrRecord) {
  int record[kOliTableSheetValues] = {};
  EXPECT_EQ(OLITablePropSheet("Liste", 0, nullptr, record), 0);
  EXPECT_EQ(OLITablePropSheet("Liste", 0, &table_, nullptr), 0);
  EXPECT_TRUE(Winlib_Drawn_Texts().empty());
}

// The extended sheet: the owner's hooks, and the sheet's own record when none is given.
int installs = 0;
int polls = 0;
int drawn_when_installed = -1;
void count_install() {
  ++installs;
  drawn_when_installed = static_cast<int>(Winlib_Drawn_Texts().size());
}
int close_on_second_poll() { return ++polls == 2; }

TEST_F(TableSheet, ExtendedSheetEndsWhenItsOwnerAsksToClose) {
  installs = polls = 0;
  drawn_when_installed = -1;
  // Two events that do not end the sheet: without the poll both would be taken.
  ASSERT_TRUE(Winlib_Queue("button 7"));
  ASSERT_TRUE(Winlib_Queue("button 7"));
  const OLITableSheetHooks hooks{count_install, close_on_second_poll};
  int record[kOliTableSheetValues] = {768, 100, 50, 700, 500, 0, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(OLITablePropSheetEx("Informationen", 0, &table_, record, &hooks), 1);
  EXPECT_EQ(installs, 1);
  EXPECT_EQ(drawn_when_installed, 0);  // before the sheet showed
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(Winlib_Queued_Events(), 1);
  int y = 0;
  EXPECT_EQ(drawn_at("Informationen", &y), 108);
}

TEST_F(TableSheet, ExtendedSheetWithARecordAndNoHooksIsThePlainSheet) {
  int plain[kOliTableSheetValues] = {768, 100, 50, 700, 500, 0, 0, 0, 140, 1, 0, 0, 0};
  int extended[kOliTableSheetValues] = {768, 100, 50, 700, 500, 0, 0, 0, 140, 1, 0, 0, 0};
  ASSERT_TRUE(Winlib_Queue("key 336"));  // one row down: the scroll origin moves
  EXPECT_EQ(OLITablePropSheet("Liste", 0, &table_, plain), 1);
  std::vector<std::string> plain_texts;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) plain_texts.push_back(t.text);

  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  ASSERT_TRUE(Winlib_Queue("key 336"));
  EXPECT_EQ(OLITablePropSheetEx("Liste", 0, &table_, extended, nullptr), 1);
  std::vector<std::string> extended_texts;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) extended_texts.push_back(t.text);

  EXPECT_EQ(std::vector<int>(extended, extended + kOliTableSheetValues),
            std::vector<int>(plain, plain + kOliTableSheetValues));
  EXPECT_EQ(extended_texts, plain_texts);
  EXPECT_EQ(OLITablePropSheetEx("Liste", 0, nullptr, extended, nullptr), 0);
}

// A table laid out partly beyond the viewport in force (a pane scrolled so far that the
// table's left part lies outside it) draws within the viewport only, which it gives back.
TEST_F(TableSheet, TableInAPaneDrawsNothingBeyondThePane) {
  pxFgc(RED_CI);
  pxRect(0, 0, 399, 299);
  pxView(100, 20, 300, 280);
  const OLITableLayout layout{524, {0, 0, 0, 0}, -150, 30, 250, 270};
  EXPECT_EQ(activateOLITable(&table_, &layout), 1);
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{100, 20, 300, 280}));
  pxView(0, 0, 399, 299);
  EXPECT_EQ(Winlib_Pixel(99, 100), 0xD20000u);  // left of the pane
  EXPECT_EQ(Winlib_Pixel(50, 100), 0xD20000u);
  EXPECT_NE(Winlib_Pixel(100, 100), 0xD20000u);  // the table's paper inside it
  EXPECT_NE(Winlib_Pixel(250, 100), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(260, 100), 0xD20000u);  // right of the table
  // Its frame was drawn within the pane and is not kept: the sheet painted again shows no
  // frame at the table's place.
  EXPECT_NE(Winlib_Pixel(250, 30), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(50, 30), 0xD20000u);
  Define_Prop_Sheet(0, 0, 399, 299, 1, 0, nullptr, 16, 1);
  Activate_Prop_Sheet();
  pxView(100, 20, 300, 280);
  EXPECT_EQ(activateOLITable(&table_, &layout), 1);
  pxView(0, 0, 399, 299);
  pxFgc(RED_CI);
  pxRect(0, 0, 399, 299);
  Activate_Prop_Sheet();  // paints the sheet again with what it keeps
  EXPECT_NE(Winlib_Pixel(150, 150), 0xD20000u);
  EXPECT_EQ(Winlib_Pixel(250, 100), Winlib_Pixel(350, 100));
  EXPECT_EQ(Winlib_Pixel(150, 30), Winlib_Pixel(150, 150));
  Undefine_Prop_Sheet();
}

TEST_F(TableSheet, ExtendedSheetWithoutRecordKeepsOneOfItsOwn) {
  Reset_OLI_Table_Sheet_Record();
  EXPECT_EQ(OLITablePropSheetEx("Info", 0, &table_, nullptr, nullptr), 1);
  int y = 0;
  EXPECT_EQ(drawn_at("Info", &y), 28);  // the start corner (20, 20) of the own record
  EXPECT_EQ(y, 37);
  Reset_OLI_Table_Sheet_Record();
}

}  // namespace

// --- printOLITable ---

// Every run with its style and tab mark, and the inline objects, of each line.
std::vector<std::string> described(const std::vector<OliTextLine>& lines) {
  std::vector<std::string> out;
  for (const OliTextLine& line : lines) {
    std::string d;
    for (const OliRun& run : line.runs)
      d += (run.tab ? "<t>" : "") + std::to_string(run.style) + ":" + run.text + "|";
    for (const OliInlineObject& object : line.objects) {
      d += object.kind;
      for (double v : object.values) d += " " + std::to_string(v);
      d += "|";
    }
    out.push_back(d);
  }
  return out;
}

OLITable* read_from(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  OLITable* table = readOLITableFromFILE(file);
  std::fclose(file);
  return table;
}

TEST(PrintOLITable, PrintedTableReadsBackTheSame) {
  // Three title blocks, a header written by the table-format writer (counts on two lines,
  // layout numbers, foot lines counted apart), tab stops, bold, index, tab and a line.
  const std::string list =
      "Vorspann\n#SHOWTABLE\n 1 2 0\n \xCE" "bKnoten\xCE" "r 7\n Last\n \xCE" "bLF 1\n"
      " 1 1\n -1 -1 3 0 0 0 0 0 0 2 0\n 4.000000 9.000000 15.000000\n"
      " Nr\xCEtx\xCEty\n   [m]\xCEt[m]\n"
      "   1\xCEt0.50\xCEt1.50\n   2\xCEt\xCE" "b1.00\xCE" "r\xCEt2.5\xCE/2\xCE{L 0 -1 -1 0.5 0.5}\n"
      " min\xCEt0.50\xCEt1.50\n max\xCEt1.00\xCEt2.50\n#END_OF_TEXT\n";
  OLITable* first = read_from(list);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->table.body.size(), 2u);
  ASSERT_EQ(first->table.foot.size(), 2u);

  std::FILE* file = std::tmpfile();
  ASSERT_NE(printOLITable(file, first), 0);
  std::rewind(file);
  OLITable* again = readOLITableFromFILE(file);
  std::fclose(file);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->cut);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(described(again->table.titles[k]), described(first->table.titles[k])) << k;
  EXPECT_EQ(described(again->table.headings), described(first->table.headings));
  EXPECT_EQ(described(again->table.units), described(first->table.units));
  EXPECT_EQ(described(again->table.body), described(first->table.body));
  EXPECT_EQ(described(again->table.foot), described(first->table.foot));
  EXPECT_EQ(again->table.tabs, first->table.tabs);
  deleteOLITable(again);

  EXPECT_EQ(printOLITable(nullptr, first), 0);
  EXPECT_EQ(printOLITable(std::tmpfile(), nullptr), 0);
  deleteOLITable(first);
}
