// Window library: the contour set-up (pxSCnt). The stand-in draws no contours; it keeps the
// last set-up so that the program's callers can be checked. Module state: that set-up,
// dropped by Winlib_Reset.
#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"

namespace {

constexpr int kPairOfLevels = 256;
constexpr int kMaxCount = 1000;  // a set-up beyond this is not a contour plot's

WinlibContourSetup setup;

}  // namespace

int pxSCnt(int mode, int count, const float* levels, int colourCount, const int* colours,
           int steps) {
  const int kept = (steps & kPairOfLevels) ? 2 : count;
  if (!levels || kept < 0 || kept > kMaxCount || colourCount < 0 || colourCount > kMaxCount ||
      (colourCount > 0 && !colours))
    return 0;
  setup.mode = mode;
  setup.count = count;
  setup.levels.assign(levels, levels + kept);
  setup.colours.assign(colours, colours + colourCount);
  setup.steps = steps;
  return 1;
}

const WinlibContourSetup& Winlib_Contour_Setup(void) { return setup; }

namespace winlib_detail {

void Reset_Contour_Setup() { setup = WinlibContourSetup{}; }

}  // namespace winlib_detail
