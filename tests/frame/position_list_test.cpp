// Position texts, the position list's first records, the position picture and the older
// error list shown in the table sheet with its colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>

#include "frame/error_list.h"
#include "frame/position_list.h"
#include "main_support.h"
#include "platform/grft/page_layout.h"
#include "platform/grft/table_sheet.h"
#include "platform/winlib/draw.h"
#include "support/file_bytes.h"

namespace {

// What one graphics-library call writes into a fresh file.
std::string golden_record(void (*call)(FILE*)) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&buffer, &size);
  call(f);
  std::fclose(f);
  std::string bytes(buffer, size);
  std::free(buffer);
  return bytes;
}

class PositionList : public MainTest {};

TEST_F(PositionList, NumberAndTitleFromThreeLinesOrOneLine) {
  const struct {
    const char* name;
    const char* bytes;
    const char* number;
    const char* title;
  } cases[] = {
      {"three lines", "Kopf\r\n4711\r\nBaugrube Nord\r\n", "4711", "Baugrube Nord"},
      {"one line", "4711:Baugrube Nord\n", "4711", "Baugrube Nord"},
      {"one line, no colon", "4711", "4711", ""},
      {"long texts are cut",
       "Kopf\n0123456789\n"
       "Baugrube Nord mit einer sehr langen Beschreibung der Lage und des Bauteils 1234\n",
       "012345", "Baugrube Nord mit einer sehr langen Beschreibung d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = temp_dir.write("POS.TXT", c.bytes);
    EXPECT_EQ(Read_Position_File(path.c_str()), 0);
    EXPECT_STREQ(Position_Number(), c.number);
    EXPECT_STREQ(Position_Title(), c.title);
  }
  EXPECT_EQ(std::string(Position_Title()).size(), 50u);
  EXPECT_EQ(Read_Position_File(temp_dir.file("FEHLT.TXT").c_str()), 1);
  EXPECT_EQ(Read_Position_File(temp_dir.write("LEER.TXT", "").c_str()), 1);
  EXPECT_STREQ(Position_Number(), "012345");  // unchanged

  // The drive of the prefix and the position file name, through the host path mapping.
  temp_dir.write("POSITION.TXT", "42:Wand\n");
  Set_Position_File_Name((dir.substr(4) + "\\POSITION.TXT").c_str());
  EXPECT_EQ(Read_Position_File_In((dir.substr(0, 4) + "ignored").c_str()), 0);
  EXPECT_STREQ(Position_Title(), "Wand");
}

TEST_F(PositionList, OpenWritesPageContentsAndTheFilteredTexts) {
  for (int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    std::FILE* file = Open_Position_List(".POS", "4711", "Baugrube \xAENord\xAF\n%s", flag);
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const std::string want = std::string(flag ? "" : "#NEWPAGE\n") +
                             golden_record([](FILE* f) { OLI_setFlags(f, 896); }) +
                             golden_record([](FILE* f) { OLI_setLayout(f, 4115); }) +
                             "#CONTENTS\n POS. 4711: Baugrube <Nord> %s\n";
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir + "/WAND.POS"), want));
  }
}

TEST_F(PositionList, PictureOrTheEmptyAreaAndTheName) {
  start_screen();
  const int fill = Nearest_RGB_Color(235, 245, 225);
  ASSERT_GE(fill, 0);
  const unsigned green = (235u << 16) | (245u << 8) | 225u;

  Show_Position_Picture("KEINBILD", 100, 100);  // no picture, no drawing: the area alone
  EXPECT_EQ(Winlib_Pixel(7, 42), green);
  EXPECT_EQ(Winlib_Pixel(NPIXEL_X - 8, NPIXEL_Y - 8), green);
  EXPECT_NE(Winlib_Pixel(6, 41), green);
  EXPECT_TRUE(Winlib_Boxes().empty());
  bool named = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    named |= t.text == "KEINBILD" && t.x == 979 && t.y == 740;
  EXPECT_TRUE(named);
  EXPECT_EQ(Draw_RPC_File("KEINBILD.RPC", 0, 0), 0);

  // An installed picture (looked up without regard to case) covers part of the area.
  Show_Position_Picture("Button300", 0, 0);
  int covered = 0;
  for (int x = 5; x < 305; ++x)
    for (int y = 40; y < 60; ++y) covered += Winlib_Pixel(x, y) != green;
  EXPECT_GT(covered, 0);
  EXPECT_TRUE(Winlib_Save_Png((dir + "/position.png").c_str()));
}

TEST_F(PositionList, TableColoursRoundTripAndAreSetOnce) {
  start_screen();
  const int set[kOliTableColours] = {11, 12, 13, 14, 15};
  setOLITableColours(set);
  int got[kOliTableColours] = {};
  getOLITableColours(got);
  EXPECT_EQ(std::vector<int>(got, got + kOliTableColours), std::vector<int>(set, set + 5));

  Set_Table_Colours_Once();
  getOLITableColours(got);
  const int grey = Nearest_RGB_Color(240, 240, 240);
  EXPECT_EQ(got[0], grey);
  EXPECT_EQ(got[1], grey);
  EXPECT_EQ(got[2], 13);
  EXPECT_EQ(got[3], 14);
  EXPECT_EQ(got[4], BUTTON_CI);
  setOLITableColours(set);
  Set_Table_Colours_Once();  // once only: what was set in between stays
  getOLITableColours(got);
  EXPECT_EQ(got[0], 11);
}

TEST_F(PositionList, ErrorListShownInTheTableSheet) {
  start_screen();
  std::FILE* file = Open_Error_List(".ERR");
  ASSERT_NE(file, nullptr);
  Add_Error_List_Line(file, 0, "Schicht 2: Wichte fehlt");
  Add_Error_List_Line(file, 0, "Anker 1: L\x84nge zu klein");
  const char* keep = std::getenv("TARNO_KEEP_SCREENSHOTS");
  const std::string shot = (keep ? std::string(keep) : dir) + "/error_list.png";
  queue({("shot " + shot).c_str()});  // taken while the sheet is up
  Show_Error_List(file);
  std::fclose(file);
  const std::string bytes = Read_File_Bytes(dir + "/WAND.ERR");
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "#END_OF_TEXT\n");
  for (const char* text : {"Fehlermeldungen", "Schicht 2: Wichte fehlt", "Anker 1: L\x84nge zu klein"}) {
    bool drawn = false;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) drawn |= t.text == text;
    EXPECT_TRUE(drawn) << text;
  }
  EXPECT_FALSE(Read_File_Bytes(shot).empty());
  const int* settings = Error_List_Sheet_Settings();
  const std::vector<int> first(settings, settings + 7);
  EXPECT_EQ(first, (std::vector<int>{512, 5, 5, 1038, 738, 521, 371}));
  for (int i = 7; i < kOliTableSheetValues; ++i) EXPECT_EQ(settings[i], 0) << i;
}

}  // namespace
