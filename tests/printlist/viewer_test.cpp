// The viewers: the temporary text table of the text viewers (caught while the table sheet
// is open), what the table sheet shows, the failure boxes, and that no temporary file is
// left behind on any path.
#include "printlist/viewer.h"
#include "support/files.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "tests/printlist/golden.h"

namespace {

std::string temp_dir;               // the private temporary directory
std::vector<std::string> captured;  // the lists found there while the sheet was open

std::vector<std::string> temp_files() {
  std::vector<std::string> names;
  if (DIR* d = opendir(temp_dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.push_back(temp_dir + "/" + e->d_name);
    closedir(d);
  }
  return names;
}

// Runs inside the table sheet's event loop: keeps the temporary lists it finds.
void capture() {
  if (captured.empty())
    for (const std::string& name : temp_files()) captured.push_back(Read_File_Bytes(name));
}

constexpr const char* kHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
constexpr const char* kEnd = "#END_OF_TEXT\n";

class Viewer : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_Viewers();
    Reset_Component_Files();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    char name[kComponentNameSize];
    ASSERT_NE(Make_Temp_Filename(name, sizeof name), nullptr);
    std::remove(name);
    temp_dir = std::string(name).substr(0, std::string(name).rfind('/'));
    captured.clear();
    Add_Event_Loop_Ticker(capture, 10);
  }
  void TearDown() override {
    Reset_Component_Files();
    Reset_Viewers();
    Winlib_Reset();
  }

  static bool drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }
  static std::string last_box() {
    const std::vector<WinlibBox>& boxes = Winlib_Boxes();
    return boxes.empty() || boxes.back().lines.empty() ? "" : boxes.back().lines[0];
  }
};

TEST_F(Viewer, TextFileBecomesATextTableOfWholeLinesEachBehindABlank) {
  struct Case {
    const char* file;
    std::string body;
  };
  const Case cases[] = {
      // CR LF line ends become LF; the last line gets its line feed; a '#' at the start of
      // a line stays text.
      {"text_crlf.txt",
       " Erste Zeile\n #kein Schl\x81sselwort\n \n letzte Zeile ohne Zeilenende\n"},
      // A line of 302 characters stays one line.
      {"long_line.txt", " A" + std::string(300, 'x') + "Z\n kurz\n"},
  };
  for (const Case& c : cases) {
    captured.clear();
    EXPECT_EQ(Show_Text_File(Fixture_Path("printlist", c.file).c_str(), "Datei"), 1) << c.file;
    ASSERT_EQ(captured.size(), 1u) << c.file;
    EXPECT_BYTES(captured[0], kHead + c.body + kEnd);
    EXPECT_TRUE(temp_files().empty()) << c.file;
  }
  EXPECT_TRUE(drawn("#kein Schl\x81sselwort"));
  EXPECT_TRUE(drawn("letzte Zeile ohne Zeilenende"));
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(Viewer, EmptyTextFileShowsAnEmptyTable) {
  const std::string empty = "viewer-empty.txt";  // in the build tree
  std::fclose(std::fopen(empty.c_str(), "w"));
  EXPECT_EQ(Show_Text_File(empty.c_str(), "leer"), 1);
  std::remove(empty.c_str());
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_BYTES(captured[0], std::string(kHead) + kEnd);
  EXPECT_TRUE(temp_files().empty());
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(Viewer, TextGetsABlankBeforeEveryLineAndAFinalLineFeed) {
  struct Case {
    const char* text;
    const char* body;
  };
  const Case cases[] = {
      {"zwei\nZeilen", " zwei\n Zeilen\n"},
      {"eine\n", " eine\n"},
      {"a\n\nb", " a\n \n b\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    captured.clear();
    EXPECT_EQ(Show_Text(c.text, "Text"), 1) << c.text;
    ASSERT_EQ(captured.size(), 1u) << c.text;
    EXPECT_BYTES(captured[0], kHead + std::string(c.body) + kEnd);
  }
  EXPECT_TRUE(temp_files().empty());
}

TEST_F(Viewer, FailuresAreToldInABoxAndLeaveNothingBehind) {
  struct Case {
    const char* what;
    int (*show)(const char*, const char*);
    std::string path;
    std::string box;
  };
  const std::string missing = temp_dir + "/fehlt.txt";
  const Case cases[] = {
      // The table box names the title, not the path.
      {"list without a table", Show_OLI_Table_File, Fixture_Path("printlist", "no_table.oli"),
       "Fehler beim Anzeigen der Tabelle \"Ergebnisse\""},
      {"missing list", Show_OLI_Table_File, missing,
       "Fehler beim Anzeigen der Tabelle \"Ergebnisse\""},
      {"missing text file", Show_Text_File, missing, "Fehler beim Anzeigen der Datei " + missing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.show(c.path.c_str(), "Ergebnisse"), 0) << c.what;
    EXPECT_EQ(last_box(), c.box) << c.what;
    EXPECT_TRUE(captured.empty()) << c.what;
    EXPECT_TRUE(temp_files().empty()) << c.what;
  }
}

TEST_F(Viewer, TableSheetShowsTheListsTableWhereTheRecordPlacesIt) {
  const std::string list = "viewer-table.oli";
  {
    std::ofstream out(list, std::ios::binary);
    out << "#LAYOUT_YPOS 1 0.500\n#SHOWTABLE\n1 0 0\n Lastfall\n1 1 0 0 0\n Tiefe  Moment\n"
           " [m]    [kNm]\n 0.50   1.25\n 1.00   2.50\n#END_OF_TEXT\n";
  }
  EXPECT_EQ(Show_OLI_Table_File(list.c_str(),
                                "Schnittgr\x94\xe1"
                                "en"),
            1);
  std::remove(list.c_str());
  for (const char* text : {"Lastfall", "Tiefe  Moment", "[m]    [kNm]", "0.50   1.25"})
    EXPECT_TRUE(drawn(text)) << text;
  // The sheet of the first showing spans the screen less 20 pixels on each side: its
  // title stands at the sheet's corner (20, 20) plus the title bar's inset.
  bool title_at_corner = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (t.text ==
        "Schnittgr\x94\xe1"
        "en")
      title_at_corner = t.x == 28 && t.y == 37;
  EXPECT_TRUE(title_at_corner);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

}  // namespace
