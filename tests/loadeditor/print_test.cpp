// The print-list chapter of the load structure: its exact lines against the row layout of
// einw_print.h, the golden chapter of the block fixture, and a tree nested deeper than the
// level stack, which must print and render with every level line it opened.
#include <gtest/gtest.h>

#include <string>

#include "loadeditor/einw_block.h"
#include "loadeditor/einw_print.h"
#include "loadeditor/einw_texts.h"
#include "platform/oliview/document.h"
#include "platform/oliview/layout.h"
#include "platform/text/cp850.h"
#include "printlist/golden.h"
#include "structure.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

std::string printed() {
  return golden::Record([](FILE* f) { Print_Einw_List(f); });
}

const std::string kStripStart = "#STRIPEGRAFIC\n1 0 4\n Beschreibung der Belastungsstruktur\n";
// The head and legend end with the legend's rule; the tree rows follow.
const std::string kLegendEnd = " 1 0 15 2200 15\n0\n";

std::string rows_of(const std::string& list) {
  const std::size_t at = list.find(kLegendEnd);
  return at == std::string::npos ? std::string() : list.substr(at + kLegendEnd.size());
}

// One row of the tree as the writer lays it out, from its row line to its "0".
std::string row_at(const std::string& list, const std::string& marker) {
  const std::size_t at = list.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t start = list.rfind("58 58\n", at);
  return list.substr(start, list.find("\n0\n", at) + 3 - start);
}

using EinwPrint = EditorTest;

TEST_F(EinwPrint, HeadGroupTableAndLegend) {
  // Without group names the chapter opens with the strip; the wall program replaces the two
  // lines after the keyword, so they must follow it directly.
  EXPECT_EQ(printed().substr(0, kStripStart.size()), kStripStart);

  Set_Alt_Group_Name(2, cp("Wind «quer»\nSog").c_str());
  const std::string list = printed();
  const std::string table =
      cp("#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
         " Gruppe  Bezeichnung\n    C    Wind <quer> Sog\n#END_OF_TEXT\n\n");
  EXPECT_BYTES(list.substr(0, table.size() + kStripStart.size()), table + kStripStart);
  // The format strings' "%%FONT%%" and "\\" print as one percent sign and one backslash.
  EXPECT_EQ(golden::Count(list, "\n27 500 89 %FONT%\\EINWIRKUNG.OCM\n"), 1);
  EXPECT_EQ(golden::Count(list, "%%"), 0);
  EXPECT_EQ(rows_of(list), "");
}

TEST_F(EinwPrint, RowsOfActionsFoldersLoadCasesAndImperfections) {
  Make_Einw(1, 1, 1, "leer");
  Einw* snow = Make_Einw(2, 2, 7, "Schnee");
  Ordner* alt = Make_Ordner(snow, nullptr, 1, "Alternativen");
  Make_Ordner(snow, alt, 0, "innen");
  Make_Lastf(7, snow, alt, "voll");
  Make_Lastf(8, snow, nullptr, "halb", 2, 10);
  Make_Imperf(1, 1, "Schief");
  Make_Imperf(2, 1, "Eigenform");
  Make_Lastf(9, nullptr, nullptr, "lose");
  const std::string want = cp(
      // An action without folders and load cases: its row only, the next action follows.
      "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n 2 90 16 «1: leer»\n 2 92 16 «1: leer»\n"
      " 2 900 16 «ständige Lasten»\n 2 902 16 «ständige Lasten»\n0\n"
      "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n 2 90 16 «2: Schnee»\n 2 92 16 «2: Schnee»\n"
      " 2 900 16 «veränderliche Schneelasten»\n 2 902 16 «veränderliche Schneelasten»\n0\n"
      // A folder directly under its action is superposed "additiv" in its level, its load
      // cases as it was chosen; the action's load case after it keeps level 1 open (its line
      // at x 25 runs through the folder's rows).
      "58 58\n27 45 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 135 16 «Alternativen»\n"
      " 2 136 16 «Alternativen»\n"
      " 2 900 16 «in seiner Ebene: additiv»\n"
      " 2 901 16 «in seiner Ebene: additiv»\n"
      " 1 25 0 25 58\n 1 25  0 25 58\n 1 25 30 45 30\n0\n"
      // A folder inside an alternative folder; it is not the last item (the load case is).
      "58 58\n27 90 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 180 16 «innen»\n 2 181 16 «innen»\n"
      " 2 900 16 «in seiner Ebene: allgemein alternativ»\n"
      " 2 901 16 «in seiner Ebene: allgemein alternativ»\n"
      " 1 25 0 25 58\n 1 70 0 70 58\n 1 70  0 70 58\n 1 70 30 90 30\n0\n"
      "58 58\n27 90 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 180 16 «7: voll»\n"
      " 2 900 16 «allgemein alternativ»\n 1 25 0 25 58\n 1 70 30 70 58\n 1 70 30 90 30\n0\n"
      // Type 2 in group 10 is group J; the last item of the action.
      "58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 135 16 «8: halb»\n"
      "2 900 16 «alternativ in Gruppe J»\n 1 25 30 25 58\n 1 25 30 45 30\n0\n"
      "58 58\n27 0 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 90 16 «9: lose»\n"
      "2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n0\n"
      "58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n 2 90 16 «Imperfektionsfälle»\n"
      " 2 92 16 «Imperfektionsfälle»\n0\n"
      "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 «1: Schief»\n"
      " 1 25  0 25 58\n 1 25 30 45 30\n0\n"
      "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 «2: Eigenform»\n"
      " 1 25 30 25 58\n 1 25 30 45 30\n0\n");
  EXPECT_BYTES(rows_of(printed()), want);
}

TEST_F(EinwPrint, TypeTextsAndImperfectionsWithoutActions) {
  // Type texts of load cases outside folders (type 2 takes its group's letter).
  const struct {
    int type, group;
    const char* text;
  } cases[] = {{1, 0, "additiv"},
               {2, 1, "alternativ in Gruppe A"},
               {999, 0, "additiv (abschnittsweise aufzuteilen)"},
               {-1, 0, "?????"}};
  Einw* e = Make_Einw(1, 1, 1, "G");
  for (const auto& c : cases) Make_Lastf(1, e, nullptr, "L", c.type, c.group);
  std::string list = printed();
  for (const auto& c : cases)
    EXPECT_EQ(golden::Count(list, std::string("\n2 900 16 \xAE") + c.text + "\xAF\n"), 1) << c.text;

  Free_All_Einw();
  Make_Imperf(4, 1, "nur");
  list = rows_of(printed());
  EXPECT_BYTES(list,
               cp("58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n 2 90 16 «Imperfektionsfälle»\n"
                  " 2 92 16 «Imperfektionsfälle»\n0\n"
                  "58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n 2 135 16 «4: nur»\n"
                  " 1 25 30 25 58\n 1 25 30 45 30\n0\n"));
}

TEST_F(EinwPrint, BlockFixtureGivesTheGoldenChapter) {
  TestFile in = File_With(Read_File_Bytes(Fixture_Path("loadeditor", "einwirk_v7.txt")));
  ASSERT_EQ(Read_Einw_2003(in.get()), 1);
  const std::string golden = Read_File_Bytes(Fixture_Path("loadeditor", "einw_print.oli"));
  ASSERT_FALSE(golden.empty());
  EXPECT_BYTES(printed(), golden);
}

// 31 folders, each holding the next and then a load case, under an action whose own load
// case comes last: every level stays open to the end of its folder. Levels are opened only
// while fewer than 29 are open; the folders below still print, and no row loses the line of
// an enclosing level.
TEST_F(EinwPrint, FoldersDeeperThanTheLevelStack) {
  constexpr int kDepth = 31;
  Einw* e = Make_Einw(1, 1, 1, "tief");
  Ordner* folders[kDepth];
  for (int d = 0; d < kDepth; ++d)
    folders[d] =
        Make_Ordner(e, d == 0 ? nullptr : folders[d - 1], 0, ("O" + std::to_string(d + 1)).c_str());
  for (int d = 0; d < kDepth; ++d) Make_Lastf(d + 1, e, folders[d], "L");
  Make_Lastf(99, e, nullptr, "zuletzt");
  const std::string list = printed();

  for (int depth : {1, 2, 28, 29, 30, 31}) {
    // The load case of the folder at this depth (symbol at 45 * (depth + 1)).
    const int x = 45 * depth;
    std::string want = "58 58\n27 " + std::to_string(x + 45) + " 53 %FONT%\\LOADCASE.OCM\n7 4\n" +
                       " 2 " + std::to_string(x + 135) + " 16 \xAE" + std::to_string(depth) +
                       ": L\xAF\n 2 900 16 \xAE"
                       "allgemein additiv\xAF\n 1 25 0 25 58\n";
    // The levels of the enclosing folders that were opened: depth 1 to 28.
    for (int j = 1; j < std::min(depth, kEinwPrintLevels); ++j)
      want += " 1 " + std::to_string(45 * j + 25) + " 0 " + std::to_string(45 * j + 25) + " 58\n";
    const std::string d = std::to_string(x + 25);
    want += " 1 " + d + " 30 " + d + " 58\n 1 " + d + " 30 " + std::to_string(x + 45) + " 30\n0\n";
    EXPECT_BYTES(row_at(list, "\xAE" + std::to_string(depth) + ": L\xAF"), want) << depth;
  }
  // The action's last load case closes level 1 as the last item.
  EXPECT_EQ(golden::Count(list,
                          "\xAE"
                          "99: zuletzt\xAF\n2 900 16 \xAE"
                          "additiv\xAF\n 1 25 30 25 58\n"),
            1);

  // The renderer reads the whole strip as rows, none cut, and lays it out.
  const OliDocument doc = Oli_Read_Document_Text(list, ".", OliReadOptions{});
  ASSERT_EQ(doc.blocks.size(), 1u);
  EXPECT_FALSE(doc.blocks[0].cut);
  EXPECT_EQ(doc.blocks[0].figure.rows.size(), 1u + 1u + 2u * kDepth + 1u);
  EXPECT_GE(Oli_Layout_Document(doc, "Bauteil").pages.size(), 2u);
}

}  // namespace
