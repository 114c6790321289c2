// Picture choice sheets: the picture clicked, Escape and clicks beside the pictures, the
// sheet's size and its place on the screen, the mouse put back where it was left, the
// zoom animation that leaves the screen as it was, and the visual-check button.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/screen_text.h"
#include "dialogkit/picture_choice.h"
#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

constexpr int kW = 40, kH = 30;

class PictureSheet : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Picture_Choice_Reset();
    file_ = dram_ + "/Verbau.bmp";
    write_pictures(file_, 3, false);
  }
  void TearDown() override {
    Picture_Choice_Reset();
    DialogTest::TearDown();
  }

  // Three pictures 40 x 30, 5 pixels apart on the transparent grey: red, green, blue.
  static void write_pictures(const std::string& path, int n, bool column) {
    const int w = column ? kW : n * (kW + 5) - 5, h = column ? n * (kH + 5) - 5 : kH;
    const int stride = (w * 3 + 3) / 4 * 4;
    std::vector<unsigned char> b(54 + static_cast<std::size_t>(stride) * h, 0);
    const auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
      for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(b.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(w), 4);
    put(22, static_cast<std::uint32_t>(-h), 4);  // rows top-down
    put(26, 1, 2);
    put(28, 24, 2);
    constexpr std::uint32_t kColours[3] = {0xD00000, 0x00A000, 0x0000D0};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int along = column ? y : x, size = column ? kH : kW;
        const int i = along / (size + 5), in = along % (size + 5);
        // A square in the middle of each picture; the rest transparent.
        const int across = column ? x : y;
        const bool inside = in >= 8 && in < size - 8 && across >= 6 && across < kH - 6;
        const std::uint32_t c = inside ? kColours[i % 3] : 0xC0C0C0;
        put(54 + static_cast<std::size_t>(y) * stride + 3 * x, c, 3);
      }
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }

  PictureChoice choice(int x, int y, const char* title = "Verbau") const {
    PictureChoice c;
    c.start_x = 10;
    c.start_y = 10;
    c.x = x;
    c.y = y;
    c.title = title;
    c.picture_width = kW;
    c.picture_height = kH;
    c.count = 3;
    c.comments = kComments;
    c.picture_file = file_.c_str();
    return c;
  }

  static constexpr const char* kComments[3] = {"Spundwand", "Trägerbohlwand"_cp, "Bohrpfahlwand"};
  std::string file_;
};

// Height of a line of the title font (font 0), as the sheet reserves it above the pictures.
int title_height() {
  Pop_RFont(0);
  const int h = pxQTxH();
  Push_RFont();
  return h;
}

// The row sheet is 3 x (40 + 5) + 11 = 146 pixels wide; placed at x = 1000 it is moved
// onto the screen (x from 904 to 1049), and its pictures start 8 pixels inside.
TEST_F(PictureSheet, ARowReturnsThePictureClickedOnTheSheetMovedOntoTheScreen) {
  const std::string y = " " + std::to_string(200 + title_height() + 8 + 15);
  struct Case {
    std::string event;
    int result;
  };
  const Case cases[] = {
      {"click 932" + y, 1},    // the first picture: 904 + 8 ... 951
      {"click 1025" + y, 3},   // the last: 904 + 8 + 90 ... 1041
      {"click 1047" + y, 99},  // the sheet beside the pictures
      {"click 500 500", 99},   // outside the sheet
      {"key 27", 99},          // Escape
      {"button 4", -1},        // count + 1
  };
  for (const Case& c : cases) {
    queue({c.event.c_str()});
    EXPECT_EQ(Choose_Picture_Row(choice(1000, 200)), c.result) << c.event;
    EXPECT_EQ(Winlib_Queued_Events(), 0) << c.event;
  }
  // Without any event the sheet ends as Escape does.
  EXPECT_EQ(Choose_Picture_Row(choice(1000, 200)), 99);
}

// A title wider than the pictures widens the sheet to its width + 16 and centres them:
// 40 characters of 8 pixels, a sheet of 336, pictures of 3 x 45 - 5 = 130 from 103.
TEST_F(PictureSheet, AWideTitleCentresThePictures) {
  const char* title = "Verbauart der Baugrubenwand hier wählen"_cp;
  ASSERT_EQ(Get_Text_Width_In_Font(title, 0), 39 * 8);
  const std::string y = " " + std::to_string(100 + title_height() + 8 + 15);
  struct Case {
    int x, result;
  };
  // Sheet width 312 + 16 = 328: pictures from 100 + (328 - 130) / 2 = 199 to 328, their
  // buttons' edges 3 pixels around them.
  for (const Case c : {Case{205, 1}, Case{195, 99}, Case{325, 3}, Case{335, 99}}) {
    queue({("click " + std::to_string(c.x) + y).c_str()});
    EXPECT_EQ(Choose_Picture_Row(choice(100, 100, title)), c.result) << c.x;
  }
  std::vector<int> title_x;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (t.text == title) title_x.push_back(t.x);
  ASSERT_GE(title_x.size(), 2u);  // drawn twice, a pixel apart
  EXPECT_EQ(title_x[0], 108);
  EXPECT_EQ(title_x[1], 109);
}

// The first time the mouse is put on the middle of the first picture; later where it
// was when the sheet closed, relative to the sheet wherever that now lies. Each kind of
// sheet remembers its own place.
TEST_F(PictureSheet, TheMouseIsPutWhereItWasLeftOnTheSheet) {
  queue({"key 27"});
  EXPECT_EQ(Choose_Picture_Row(choice(300, 300)), 99);
  const int mx = M_XPOS, my = M_YPOS;
  queue({("click " + std::to_string(mx) + " " + std::to_string(my)).c_str()});
  EXPECT_EQ(Choose_Picture_Row(choice(300, 300)), 1);  // the middle of the first picture
  const int second = 300 + 8 + 45 + 20;
  queue({("click " + std::to_string(second) + " " + std::to_string(my - 3)).c_str()});
  EXPECT_EQ(Choose_Picture_Row(choice(300, 300)), 2);
  queue({"key 27"});
  EXPECT_EQ(Choose_Picture_Row(choice(400, 250)), 99);
  EXPECT_EQ(M_XPOS, second + 100);
  EXPECT_EQ(M_YPOS, my - 3 - 50);
  // The column sheet has not been used yet: its first picture's middle.
  queue({"key 27"});
  EXPECT_EQ(Choose_Picture_List(choice(300, 300)), 99);
  queue({("click " + std::to_string(M_XPOS) + " " + std::to_string(M_YPOS)).c_str()});
  EXPECT_EQ(Choose_Picture_List(choice(300, 300)), 1);
}

// The column sheet: pictures one above the other on the right, 35 pixels apart, each
// comment beside its picture at 8 pixels from the sheet's left edge.
TEST_F(PictureSheet, AColumnShowsTheCommentsBesideItsPictures) {
  write_pictures(file_, 3, true);
  const int top = 100 + title_height() + 8;
  const std::string shot = dram_ + "/pictures.png";
  PictureChoice c = choice(100, 100, "Verbauart");
  const int comments = Get_Text_Width_In_Font(kComments[1], 0);  // the widest
  const int right = 100 + 8 + comments + 10 + kW + 8 - 1;      // the sheet's right edge
  queue({("shot " + shot).c_str(),
         ("click " + std::to_string(right - 8 - 20) + " " + std::to_string(top + 35 + 15))
             .c_str()});
  EXPECT_EQ(Choose_Picture_List(c), 2);
  EXPECT_TRUE(std::filesystem::exists(shot));
  for (int i = 0; i < 3; ++i) {
    bool found = false;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      found = found || (t.text == kComments[i] && t.x == 108 && t.y > top + 35 * i &&
                        t.y < top + 35 * i + kH);
    EXPECT_TRUE(found) << kComments[i];
  }
}

// Seven rectangles drawn by exclusive-or and taken away again: the screen, the colour and
// the drawing mode are as before.
TEST_F(PictureSheet, TheZoomAnimationLeavesTheScreenAsItWas) {
  pxFgc(RED_CI);
  pxRect(50, 50, 250, 250);
  pxFgc(BLUE_CI);
  Animate_Zoom_Rectangle(60, 60, 80, 80, 100, 100, 240, 200);
  EXPECT_EQ(pxQFgc(), BLUE_CI);
  for (const int x : {60, 100, 150, 240})
    for (const int y : {60, 100, 150, 200}) {
      EXPECT_EQ(Winlib_Pixel(x, y), 0xD20000u) << x << "," << y;
    }
  pxLine(10, 10, 20, 10);  // plain drawing again
  EXPECT_EQ(Winlib_Pixel(15, 10), 0x0000FFu);
}

TEST_F(PictureSheet, TheVisualCheckButtonShowsAnEyeAndSaysWhatItIsFor) {
  pxFgc(WHITE_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  const int button = Add_Visual_Check_Button(500, 400, 77);
  EXPECT_EQ(Winlib_Button_Comment(button), "optische Kontrolle");
  // The face is 35 + 6 wide and 20 + 6 high; the eye's middle row is set at its ends.
  EXPECT_EQ(Winlib_Pixel(500 + 3, 400 + 3 + 9), 0x000000u);
  EXPECT_EQ(Winlib_Pixel(500 + 3 + 34, 400 + 3 + 9), 0x000000u);
  queue({"click 520 412"});
  EXPECT_EQ(Edit_Prop_Sheet(), 77);
}

}  // namespace
