// Checks of the installation's pictures under data/: the generator under tools/pictures
// makes every file again exactly as it is stored, each file has the size its callers cut it
// by, and every picture name that the program's code draws is found in data/ the way the
// window library looks it up (each part of the path matched case-insensitively).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "platform/winlib/internal.h"
#include "tools/pictures/pictures.h"
#include "support/files.h"

namespace {

std::string data_dir() {
  const char* home = std::getenv("TARNO_HOME");
  return home ? home : "data";
}

unsigned le32(const std::string& b, std::size_t at) {
  unsigned v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Picture names in string literals of a source text, with '\\' turned into '/'. Names
// built with a format (holding '%') are left out: their parts are not files.
std::vector<std::string> picture_names(const std::string& source) {
  static const std::regex literal(R"re("((?:[^"\\%\n]|\\\\)+\.bmp)")re", std::regex::icase);
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), literal);
       it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[1];
    for (std::size_t at = name.find("\\\\"); at != std::string::npos; at = name.find("\\\\", at))
      name.replace(at, 2, "/");
    names.push_back(name);
  }
  return names;
}

TEST(PictureFiles, GeneratorRemakesEveryStoredPicture) {
  const std::vector<pictures::Picture> all = pictures::Make_Pictures();
  ASSERT_FALSE(all.empty());
  for (const pictures::Picture& p : all) {
    const std::vector<unsigned char> made = p.canvas->Bmp();
    EXPECT_TRUE(Bytes_Equal(std::string(made.begin(), made.end()),
                            Read_File_Bytes(data_dir() + "/" + p.name)))
        << p.name << " differs from what tools/pictures makes (run make_pictures)";
  }
}

TEST(PictureFiles, SizesFitTheCallsThatCutThem) {
  struct Case {
    const char* name;
    unsigned width, height;
    const char* why;
  };
  const Case cases[] = {
      {"80/mainbuts.bmp", 1040, 36, "drawn from (3, 3); the last face at x = 1002 + 3 on 1050"},
      {"BZ_Buts.bmp", 372, 512, "four frames of 93; summary face rows 481 to 511"},
      {"Button300.bmp", 300, 20, "rectangle (x, y - 13) to (x + 300, y + 6)"},
      {"Button300i.bmp", 300, 20, "as the active face"},
      {"Glory3.bmp", 144, 108, "buttons of 36 x 36 at rows 0, 36, 72, four frames"},
      {"UComment.bmp", 62, 66, "rectangle (14, 5) to (75, 70)"},
      {"Anima1.bmp", 1134, 62, "eighteen frames of 62 x 62 at (63 k, 0)"},
      {"Anima2.bmp", 1021, 86, "twelve frames of 84 x 84 at (1 + 85 k, 1)"},
      {"animsandclock.bmp", 373, 62, "twelve frames at 31 k, each 32 x 62"},
      {"but_hinweise_reaktivieren.bmp", 848, 21, "button of 212 x 21, four frames"},
      {"SniGrImportButton.bmp", 204, 112, "buttons of 51 wide at rows 0 (33), 36 and 76 (36)"},
      {"SniQJ.bmp", 55, 14, "rectangle (x, y - 12) to (x + 55, y + 2)"},
      {"deskbuts.bmp", 152, 288, "button of 38 x 38 at row 250, four frames"},
      {"del_lpic.bmp", 64, 64, "picture left of the texts of the load-picture warning"},
      {"NAD/EC5-Bildleiste.bmp", 376, 1050, "nine pictures cut at rows 0 to 1049, 368 or 376 wide"},
      {"DATA/NAD/EuroFlags.bmp", 26, 380, "flag f at (0, 19 f) to (25, 19 f + 18), f = 0 ... 19"},
      {"NAD/Buttons.bmp", 160, 628, "rows 435, 458 (20 high), 577 (10), 587 (9), 598 (30)"},
      {"checkpic.bmp", 73, 56, "rectangle (8, 15) to (80, 70) of the load-structure report"},
      {"Save_PSC_Data.bmp", 96, 96, "mode picture in a box of 96 x 96 beside the list"},
      {"Work_PSC_Data.bmp", 96, 96, "as the other two mode pictures"},
      {"Del_PSC_Data.bmp", 112, 24, "button of 28 x 24, four frames"},
      {"Item_PSC_Data.bmp", 20, 24, "rectangle (5, y + 4) to (24, y + 27) of a 31-pixel row"},
      {"mbutinfi.bmp", 80, 18, "toggle of 20 x 18 in an anchor row, four frames"},
      {"Nagel.bmp", 153, 100, "fastener picture, frame (x, y) to (x + 153, y + 100)"},
      {"Scheibenduebel_C11.bmp", 153, 100, "the same frame for the connectors"},
  };
  for (const Case& c : cases) {
    const std::string bytes = Read_File_Bytes(data_dir() + "/" + c.name);
    ASSERT_GE(bytes.size(), 54u) << c.name;
    EXPECT_EQ(bytes.substr(0, 2), "BM") << c.name;
    EXPECT_EQ(le32(bytes, 30), 0u) << c.name << ": not uncompressed";
    EXPECT_EQ(le32(bytes, 18), c.width) << c.name << ": " << c.why;
    EXPECT_EQ(le32(bytes, 22), c.height) << c.name << ": " << c.why;
  }
}

TEST(PictureFiles, NamesAreTakenFromLiteralsOnly) {
  const std::string source =
      "pxDrawDIB(\"80\\\\mainbuts.bmp\", 3, 3);\n"
      "draw(on ? \"Button300.bmp\" : \"Button300i.BMP\");\n"
      "sprintf(name, \"%s\\\\DATA\\\\x.bmp\", dir);\n"
      "// a comment naming \"nothing.txt\"\n";
  const std::vector<std::string> want = {"80/mainbuts.bmp", "Button300.bmp", "Button300i.BMP"};
  EXPECT_EQ(picture_names(source), want);
}

// Pictures the code names but the installation deliberately lacks: no public source gives
// their content, and a missing picture draws nothing. The EC0 page shows its number fields
// without the tables' pictures behind them (data/README).
const std::set<std::string> kNotInstalled = {
    "NAD/NAD-Kbws.bmp",          "NAD/NAD_bridge_str_b.bmp",   "NAD/NAD_bridge_ausser.bmp",
    "NAD/NAD_bridge_erdbeben.bmp", "NAD/NAD_bridge_gebrauch.bmp", "NAD/NAD_bridge_str_psi.bmp",
    "NAD/NAD_bridge_fuss_psi.bmp", "NAD/NAD_bridge_bahn_psi.bmp"};

TEST(PictureFiles, EveryPictureTheCodeDrawsIsInstalled) {
  const std::filesystem::path root = std::filesystem::path(data_dir()).parent_path();
  std::set<std::string> missing;
  int names = 0;
  for (const char* part : {"src", "platform"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / part)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      for (const std::string& name : picture_names(Read_File_Bytes(entry.path().string()))) {
        ++names;
        if (kNotInstalled.count(name) == 0 &&
            winlib_detail::Find_File(data_dir() + "/" + name).empty())
          missing.insert(entry.path().filename().string() + ": " + name);
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << [&] {
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    return "pictures drawn by the code but not in data/:" + list;
  }();
  RecordProperty("picture_names", names);
}

}  // namespace
