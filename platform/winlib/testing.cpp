// Window library: the reset of the test API, which drops the state of every module, and
// the watched backend of tests.
#include <memory>

#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"

namespace {

class WatchedBackend final : public WinlibBackend {
 public:
  bool Pump(bool) override { return false; }
  void Present(const unsigned char*, int, int, int) override {}
  void Show_Box(WinlibBox*) override {}
  void Show_Help(const char*) override {}
  bool Watched() const override { return true; }
};

}  // namespace

void Winlib_Reset(void) {
  winlib_detail::Reset_Sheets();
  winlib_detail::Reset_Messages();
  winlib_detail::Reset_Events();
  winlib_detail::Reset_Pictures();
  winlib_detail::Reset_Environment();
  winlib_detail::Reset_Help();
  winlib_detail::Reset_Tickers();
  winlib_detail::Reset_Key_Files();
  winlib_detail::Reset_Contour_Setup();
  winlib_detail::Reset_Screen();
  winlib_detail::Reset_Graphic_Text();
  winlib_detail::Reset_Rotation();
  winlib_detail::Reset_Ruler();
  winlib_detail::Reset_Hint();
}

void Winlib_Use_Watched_Backend(void) { Winlib_Set_Backend(std::make_unique<WatchedBackend>()); }
