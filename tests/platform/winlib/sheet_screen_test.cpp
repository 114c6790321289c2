// What sheets leave on the screen: the screen beneath a closed sheet, and the hint of an
// element laid over the screen that is shown, never into the screen the program draws on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"

namespace {

// A backend without a user that keeps the last screen it was given to show.
class Showing final : public WinlibBackend {
 public:
  explicit Showing(std::vector<unsigned>* shown) : shown_(shown) {}
  bool Pump(bool) override { return false; }
  void Present(const unsigned char* pixels, int width, int height, int stride) override {
    shown_->assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint32_t px;
        std::memcpy(&px, pixels + static_cast<std::size_t>(y) * stride + x * 4, 4);
        (*shown_)[static_cast<std::size_t>(y) * width + x] = px & 0xFFFFFF;
      }
  }
  void Show_Box(WinlibBox*) override {}
  void Show_Help(const char*) override {}
  bool Watched() const override { return false; }

 private:
  std::vector<unsigned>* shown_;
};

class SheetScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Winlib_Set_Backend(std::make_unique<Showing>(&shown_));
  }
  void TearDown() override { Winlib_Reset(); }

  unsigned shown(int x, int y) const {
    return shown_.empty() ? 0 : shown_[static_cast<std::size_t>(y) * NPIXEL_X + x];
  }

  std::vector<unsigned> shown_;
};

// A dialog draws parts of itself (its tab strip) between defining its sheet and activating
// it; closing the sheet takes them away with it. What the program drew beside the sheet
// meanwhile stays.
TEST_F(SheetScreen, ClosedSheetTakesWhatWasDrawnForItBeforeItWasShown) {
  pxFgc(RED_CI);
  Define_Prop_Sheet(10, 10, 200, 150, 1, 0, "Dialog", 8, 1);
  pxRect(20, 40, 190, 60);
  pxRect(300, 300, 310, 310);
  Activate_Prop_Sheet();
  Undefine_Prop_Sheet();
  EXPECT_EQ(Winlib_Pixel(100, 50), 0xFFFFFFu);
  EXPECT_EQ(Winlib_Pixel(305, 305), 0xD20000u);
}

// The mouse moved onto a button with a comment and resting there (a pause of the script)
// shows the comment in a box below the button, in the screen shown only; what the user
// does next decides whether it stays.
TEST_F(SheetScreen, HintShowsAtRestAndGoesWithWhatTheUserDoesNext) {
  struct Case {
    const char* what;
    std::vector<const char*> events;  // after the mouse came to rest on the button
    bool stays;
  };
  const Case cases[] = {
      {"nothing", {}, true},
      {"a move on the button", {"move 30 25"}, true},
      {"a move off the button", {"move 300 200"}, false},
      {"a key", {"key 66"}, false},
      {"a click beside the button", {"click 300 200"}, false},
  };
  // The button (code 5) from (20, 20) to (54, 41): its hint's frame begins 4 pixels below.
  constexpr int kFrameX = 30, kFrameY = 41 + 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, nullptr, 8, 1);
    Set_Windows_Break_Button(3);
    const int button = Add_Single_Button_to_PS(20, 20, 1, 5, nullptr, SYMBOLIC_MORE_RASTER, 0);
    Set_Comment_to_Button_PS(button, "Hinweis");
    Activate_Prop_Sheet();
    const unsigned face = Winlib_Pixel(kFrameX, kFrameY);
    for (const char* e : {"move 25 25", "pause"}) ASSERT_TRUE(Winlib_Queue(e));
    for (const char* e : c.events) ASSERT_TRUE(Winlib_Queue(e));
    // The script used up, the sheet shows the screen once more and ends.
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(shown(kFrameX, kFrameY), c.stays ? 0x404040u : face);
    EXPECT_EQ(Winlib_Pixel(kFrameX, kFrameY), face);
    Undefine_Prop_Sheet();
    winlib_detail::Present_Now();  // what the user sees once the program waits again
    EXPECT_EQ(shown(kFrameX, kFrameY), 0xFFFFFFu) << "the hint goes with its sheet";
  }
}

}  // namespace
