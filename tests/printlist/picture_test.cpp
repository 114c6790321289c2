// Picture services: the picture-information block written and read back, the picture and
// symbol figures byte for byte, and the converter that is not installed here.
#include "printlist/picture.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/component_files.h"
#include "tests/printlist/golden.h"

namespace {

class Picture : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Picture_State(); }
  void TearDown() override {
    Reset_Picture_State();
    Reset_Component_Files();
  }
};

// A file holding the text, for the readers.
struct TextFile {
  explicit TextFile(const std::string& text) : file(std::tmpfile()) {
    std::fputs(text.c_str(), file);
    std::rewind(file);
  }
  ~TextFile() { std::fclose(file); }
  std::FILE* file;
};

TEST_F(Picture, InfoBlockIsWrittenAndReadBack) {
  OliPictureInfo info;
  std::snprintf(info.name, sizeof info.name, "%s", "plan.bmp");
  info.width = 640;
  info.height = 480;
  info.resolution = 150;
  info.size[0] = 10.8373;
  info.size[1] = 8.128;
  const std::string block = golden::Record([&](FILE* f) { Oli_Write_Picture_Info(f, &info); });
  EXPECT_BYTES(block, "OLI_GRAPHIC_Picture_Info\n\xAEplan.bmp\xAF\n640 480\n150\n10.8373 8.1280\n");
  EXPECT_BYTES(golden::Record([](FILE* f) { Oli_Write_Picture_Info(f, nullptr); }),
               "OLI_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");

  OliPictureInfo back;
  TextFile in(block);
  EXPECT_EQ(Oli_Read_Picture_Info(in.file, &back), 1);
  EXPECT_STREQ(back.name, "plan.bmp");
  EXPECT_EQ(back.width + back.height + back.resolution, 640 + 480 + 150);
  EXPECT_DOUBLE_EQ(back.size[1], 8.128);

  // A picture without a name is written with an empty frame and read back as such.
  OliPictureInfo unnamed;
  unnamed.name[0] = '\0';
  unnamed.width = 12;
  TextFile empty(golden::Record([&](FILE* f) { Oli_Write_Picture_Info(f, &unnamed); }));
  EXPECT_EQ(Oli_Read_Picture_Info(empty.file, &back), 1);
  EXPECT_STREQ(back.name, "");
  EXPECT_EQ(back.width, 12);
}

TEST_F(Picture, ReadingRefusesAForeignBlockOrAMissingItem) {
  const char* blocks[] = {
      "OLI_GRAPHIC_Picture\n\xAEplan.bmp\xAF\n640 480\n300\n1.0 2.0\n",   // not the keyword
      "OLI_GRAPHIC_Picture_Info\nplan.bmp\n640 480\n300\n1.0 2.0\n",      // name not framed
      "OLI_GRAPHIC_Picture_Info\n\xAEplan.bmp\xAF\n640\n",                // height missing
      "OLI_GRAPHIC_Picture_Info\n\xAEplan.bmp\xAF\n640 480\n300\n1.0\n",  // one size
      "",
  };
  for (const char* block : blocks) {
    OliPictureInfo info;
    info.width = 99;
    TextFile in(block);
    EXPECT_EQ(Oli_Read_Picture_Info(in.file, &info), 0) << block;
  }
  OliPictureInfo info;
  TextFile in(blocks[0]);
  Oli_Read_Picture_Info(in.file, &info);
  EXPECT_STREQ(info.name, "???");  // the defaults after a failure
  EXPECT_EQ(info.resolution, 300);
}

TEST_F(Picture, PictureFiguresAreWrittenAsTheFigureFormatReadsThem) {
  EXPECT_BYTES(golden::Record([](FILE* f) { OliPara_Write_Picture_Grafic(f, nullptr); }),
               "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
  OliPictureGrafic g;
  g.caption[1] = [](FILE* f, void*) { return std::fputs("1 0 0\n Bild 1\n", f) != EOF ? 1 : 0; };
  g.flags = 0x10000;
  g.kind = 3;
  g.extra[0] = 0.5;
  g.window[1] = 17;
  g.value = 2.25;
  EXPECT_BYTES(golden::Record([&](FILE* f) { OliPara_Write_Picture_Grafic(f, &g); }),
               "\n\n#SHOWGRAFIC\n0 0 0\n1 0 0\n Bild 1\n-999 65536 3\n0.5 0 0 0\n0 17 0 5\n2.25\n");
  EXPECT_BYTES(golden::Record([](FILE* f) { OliPara_Write_Picture_End(f); }), "0\n\n");

  EXPECT_BYTES(golden::Record([](FILE* f) { OliPara_Write_Picture(f, 1, 2.5, "a.bmp", nullptr); }),
               "75 0 1 2.5 \xAE"
               "a.bmp\xAF\n");
  OliPicturePlacement p;
  p.flags = 0x13;
  p.resolution = 600;
  p.scale[0] = 0.5;
  EXPECT_BYTES(golden::Record([&](FILE* f) { OliPara_Write_Picture(f, 0, 0, "a.bmp", &p); }),
               "75 19 0 0 600 0.5 1 10 10 \xAE"
               "a.bmp\xAF\n");

  // The file's bytes inline: only the extension is named, then 64 bytes a line.
  const std::string path = "picture-bytes.bin";  // in the build tree
  std::FILE* bin = std::fopen(path.c_str(), "wb");
  for (int i = 0; i < 65; ++i) std::fputc(i == 64 ? 0xAB : 0x0F, bin);
  std::fclose(bin);
  p.flags = 0x1000;
  std::string hex;
  for (int i = 0; i < 64; ++i) hex += "0f";
  EXPECT_BYTES(golden::Record([&](FILE* f) { OliPara_Write_Picture(f, 0, 0, path.c_str(), &p); }),
               "75 4096 0 0 \xAE.bin\xAF\n{\n" + hex + "\nab\n}\n");
  std::remove(path.c_str());
}

TEST_F(Picture, SymbolFiguresNameTheFileUnderTheFontDirectory) {
  Oli_Set_Symbol_Dir("SYM\\");
  EXPECT_BYTES(golden::Record([](FILE* f) { Oli_Symbol_Picture(f, 2, 1.5, "LOGO.OCM"); }),
               "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.5\n 27 0 1.5 %FONT%\\SYM\\LOGO.OCM\n"
               "-1\n#LAYOUT_YPOS 1 -0.300\n");
  EXPECT_BYTES(golden::Record([](FILE* f) { Oli_Symbol_Picture_Framed(f, 2, 1, "DURCHM.OCM"); }),
               "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2.0 0 1.0\n 27 0 1.0 %FONT%\\DURCHM.OCM\n"
               " 1  0.000000 0.000000 0.000000 1.000000\n"
               " 1  0.000000 1.000000 2.000000 1.000000\n"
               " 1  2.000000 1.000000 2.000000 0.000000\n"
               " 1  2.000000 0.000000 0.000000 0.000000\n"
               "-1\n#LAYOUT_YPOS 1 -0.300\n");
}

TEST_F(Picture, ConverterThatIsNotInstalledGivesTheDefaultsAndLeavesNoFile) {
  OliPictureInfo info;
  info.width = 5;
  EXPECT_EQ(Oli_Convert_Picture("plan.bmp", &info), 0);
  EXPECT_EQ(info.width, 0);
  EXPECT_EQ(Oli_Convert_Picture(nullptr, &info), 0);
  char name[kComponentNameSize];
  ASSERT_NE(Make_Temp_Filename(name, sizeof name), nullptr);
  std::remove(name);
  const std::string dir = std::string(name).substr(0, std::string(name).rfind('/'));
  int files = 0;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d)) files += e->d_name[0] != '.';
    closedir(d);
  }
  EXPECT_EQ(files, 0);
}

}  // namespace
