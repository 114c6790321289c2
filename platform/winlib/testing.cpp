// Window library: the reset of the test API, which drops the state of every module.
#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"

void Winlib_Reset(void) {
  winlib_detail::Reset_Sheets();
  winlib_detail::Reset_Messages();
  winlib_detail::Reset_Events();
  winlib_detail::Reset_Pictures();
  winlib_detail::Reset_Environment();
  winlib_detail::Reset_Help();
  winlib_detail::Reset_Tickers();
  winlib_detail::Reset_Screen();
  winlib_detail::Reset_Graphic_Text();
}
