// The wall's result menus, the component lookup of their row codes and the table-properties
// block of the input file with the two result views behind it.
#include "wall/result_views.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "classlib/tool_error.h"
#include "platform/text/cp850.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "support/reset_all.h"
#include "wall/xy_plots.h"

namespace {

class ResultViews : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    toolLibInit();
    Init_Wall_Result_Views();
  }
  void TearDown() override {
    Exit_Wall_Result_Views();
    toolLibTerm();
    Reset_All_State();
  }
};

std::vector<int32_t> ids(ValueKeyList l) { return {l.keys, l.keys + l.count}; }

// The eleven menus: row counts and a text of each kind, byte for byte in code page 850.
TEST_F(ResultViews, ElevenMenusWithTheirRows) {
  const int rows[] = {6, 12, 6, 7, 16, 6, 7, 17, 6, 1, 2};
  int all = 0;
  for (int m = 1; m <= kWallResultMenus; ++m) {
    ViewSelectionList* menu = Wall_Result_Menu(m);
    ASSERT_NE(menu, nullptr) << m;
    EXPECT_STREQ(menu->name, "TARNO");
    EXPECT_EQ(menu->helpKey, nullptr);
    EXPECT_EQ(menu->visibleRows, 20);
    EXPECT_EQ(menu->sheetX, 100);
    EXPECT_EQ(menu->sheetY, 50);
    EXPECT_EQ(menu->count, rows[m - 1]) << m;
    all += menu->count;
    for (int r = 0; r < menu->count; ++r) {
      EXPECT_EQ(menu->row(r)->shown, 1);
      EXPECT_EQ(menu->row(r)->id2, -1);
    }
  }
  EXPECT_EQ(all, 86);
  EXPECT_EQ(Wall_Result_Menu(0), nullptr);
  EXPECT_EQ(Wall_Result_Menu(12), nullptr);

  struct Row {
    int menu, row;
    const char* shortName;  // none: the row has none
    const char* text;
    int id;
  };
  const Row cases[] = {
      {1, 4, "N,V\xC1,...", "Schnittgr\x94\xE1" "en Hauptachsen", -1},
      {4, 6, "efz,efx", "Erdruck", -1},
      {4, 7, "U,...", "Stahlnachweisergebnisse", -1},
      {7, 3, "N,V\xC1,...", "Schnittgr\x94\xE1" "en Spundwand", -1},
      {2, 1, nullptr, "Verformungen der Tr\x84gerachse", 32776},
      {5, 13, nullptr, "Nachweisergebnisse", 32810},
      {8, 13, nullptr, "Schnittgr\x94\xE1" "en im Hauptachsensystem", 32832},
      {8, 17, nullptr, "max. Ausnutzung", 32831},
      {9, 5, nullptr, "Lagerkr\x84" "fte", 65558},
      {11, 2, nullptr, "max. Ausnutzung", 32835},
  };
  for (const Row& c : cases) {
    SCOPED_TRACE(std::to_string(c.menu) + "/" + std::to_string(c.row));
    const ViewSelectionListRow* row = Wall_Result_Menu(c.menu)->row(c.row - 1);
    if (c.shortName) EXPECT_STREQ(row->shortName, c.shortName);
    else EXPECT_EQ(row->shortName, nullptr);
    EXPECT_STREQ(row->text, c.text);
    EXPECT_EQ(row->id, c.id);
  }
  // An XY-plot row carries its plot, a table row the entry with its format's base name.
  EXPECT_EQ(Wall_Result_Menu(7)->row(2)->data, Wall_XY_Plot(7, 3));
  const auto* entry = static_cast<const ResultTableEntry*>(Wall_Result_Menu(8)->row(2)->data);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->requestCode, 32824);
  EXPECT_STREQ(entry->formatName, "B_XgSCHNI");
}

TEST_F(ResultViews, RowCodesLookUpTheirComponents) {
  struct Case {
    int code;
    std::vector<int32_t> first, second;
  };
  const Case cases[] = {
      {32810, {2018, 2019, 2021, 2022, 2020, 2023, 2024, 2025}, {}},
      {32831, {2044}, {2036, 2037, 2039, 2040}},
      {32779, {2010, 2009}, {2006}},
      {32824, {2010, 2009, 2011, 2028, 2027, 2029}, {}},
      {65554,
       {100, 1003, 1004, 1005, 1000, 1001, 1002, 1009, 1010, 1011, 1006, 1007, 1008},
       {100, 1003, 1004}},
      {65550, {100, 1000, 1001}, {}},
      {32773, {}, {}},
      {-1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const ResultComponentLists lists = Result_Components_Of(c.code);
    EXPECT_EQ(ids(lists.first), c.first);
    EXPECT_EQ(ids(lists.second), c.second);
    const auto* answer = static_cast<const ValueKeyList*>(Get_Result_Components(c.code));
    if (c.first.empty()) {
      EXPECT_EQ(answer, nullptr);
    } else {
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(ids(*answer), c.first);
    }
  }
}

// The block as the input file holds it, read and written again.
struct BlockRun {
  int read = -1;
  std::string written;
};

BlockRun read_and_write(const std::string& block) {
  BlockRun run;
  std::FILE* in = fmemopen(const_cast<char*>(block.data()), block.size(), "r");
  if (!in) return run;
  run.read = Read_All_TARNOTableProps(in, nullptr);
  std::fclose(in);
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  if (!out) return run;
  EXPECT_EQ(Write_All_TARNOTableProps(out, nullptr), 1);
  std::fclose(out);
  run.written.assign(buffer, size);
  std::free(buffer);
  return run;
}

TEST_F(ResultViews, TablePropertiesBlockReadsAndWritesTheViews) {
  const std::string defaults = "\n2\n0\n#\n0\n#\n";
  struct Case {
    const char* name;
    std::string block;
    int read;
    std::string written;
  };
  const Case cases[] = {
      {"defaults", defaults, 1, defaults},
      // The form of the version-32 fixture of the input file: a fixed range of a grid table.
      {"changed settings", "\n2\n1 0x4 0x1 0x10\n1.5 2.5 3.5 4.5\n#\n0\n#\n", 1,
       "\n2\n1 0x4 0x1 0x10\n1.5 2.5 3.5 4.5\n#\n0\n#\n"},
      {"no views", "\n0\n", 1, defaults},
      {"negative count", "\n-3\n", 1, defaults},
      {"three views", "\n3\n0\n#\n0\n#\n0\n#\n", 0, defaults},
      {"missing #", "\n2\n0\n#\n0\n", 0, defaults},
      {"no count", "\nx\n", 0, defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Init_Wall_Result_Views();
    const BlockRun run = read_and_write(c.block);
    EXPECT_EQ(run.read, c.read);
    EXPECT_EQ(run.written, c.written);
  }
}

// One view's part of the block: the settings of the beam view with their "#", a view whose
// settings do not read, a file that ends before its "#", and an index that names no view.
TEST_F(ResultViews, OneViewPartsReadAndWriteThatViewAlone) {
  struct Case {
    const char* name;
    std::string part;
    int index, read;
    std::string written;
  };
  const std::string changed = "1 0x4 0x1 0x10\n1.5 2.5 3.5 4.5\n#\n";
  const Case cases[] = {
      {"beam view", changed, 0, 1, changed},
      {"support view", "0\n#\n", 1, 1, "0\n#\n"},
      {"unreadable settings", "x\n#\n", 0, 0, "0\n#\n"},
      {"missing #", "0\n", 1, -1, "0\n#\n"},
      {"no such view", "0\n#\n", 2, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Init_Wall_Result_Views();
    std::FILE* in = fmemopen(const_cast<char*>(c.part.data()), c.part.size(), "r");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(Read_TARNOTableProps(in, c.index), c.read);
    std::fclose(in);
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Write_TARNOTableProps(out, c.index), c.index <= 1 ? 1 : 0);
    std::fclose(out);
    EXPECT_EQ(std::string(buffer, size), c.written);
    std::free(buffer);
  }
}

// After reading, the beam view carries the wall's switch on top of what the file said; the
// file keeps what the user chose.
TEST_F(ResultViews, BeamViewKeepsTheWallSwitchAfterReading) {
  TableProps* beam = Get_Result_View(0);
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->options, 0x40107u);
  EXPECT_EQ(beam->flags & 0xE, 0xAu);  // a line table (flags 9 add the fixed spacing)
  const BlockRun run = read_and_write("\n2\n1 0xa 0x0 0x30\n0 0\n#\n0\n#\n");
  EXPECT_EQ(run.read, 1);
  EXPECT_EQ(beam->options, 0x40003u);
  EXPECT_EQ(run.written, "\n2\n1 0xa 0x0 0x30\n0 0\n#\n0\n#\n");
  EXPECT_EQ(Get_Result_View(2), nullptr);
  EXPECT_NE(Get_Result_View(1), nullptr);
  // The support view's kind has no edit operation.
  EXPECT_EQ(Edit_Result_View_Settings(1), 0);
  EXPECT_EQ(Edit_Result_View_Settings(5), 0);
}

}  // namespace
