// Progress bars and the shared saved screen rectangle (see progress_bar.h).
//
// Owns the six bar slots, the eight colour indices (looked up again at every opening, since
// the palette may have changed in between) and the saved rectangle with its screen handle.
// Every call leaves the window library's current colour as it found it.
#include "dialogkit/progress_bar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "platform/winlib/winlib.h"

namespace {

struct Bar {
  int active = 0;
  int x = 0, y = 0;
  int width = 0;
  int framed = 0;
  int length = 0;      // pixels filled, 0 to width
  double delay = 0.0;  // seconds after each visible change
};

// The colours of the track, in the order of the indices below.
struct Rgb {
  int r, g, b;
};
enum Colour { kBand1, kBand2, kBand3, kBand4, kShadow, kBlack, kLight, kEmpty, kColours };
constexpr Rgb kRgb[kColours] = {
    {32, 96, 192},    // band 1: filled rows 0 and 6
    {0, 127, 207},    // band 2: filled rows 1 and 5
    {113, 175, 229},  // band 3: filled rows 2 and 4
    {166, 202, 240},  // band 4: filled row 3
    {32, 64, 128},    // shadow: filled row 7
    {0, 0, 0},        // upper and left edge of the track, end line of the filled part
    {255, 251, 240},  // lower and right edge of the track
    {235, 245, 225},  // the unfilled track
};
// The colour of each of the eight rows of the filled part, top down.
constexpr Colour kRowColour[8] = {kBand1, kBand2, kBand3, kBand4, kBand3, kBand2, kBand1, kShadow};

struct Saved {
  int left = 0, top = 0, right = 0, bottom = 0;
  int handle = 0;  // 0: nothing saved
};

struct State {
  Bar bars[kProgressBars];
  int colour[kColours] = {};
  Saved saved;
};

State& state() {
  static State s;
  return s;
}

Bar* open_bar(int slot) {
  if (slot < 0 || slot >= kProgressBars) return nullptr;
  Bar& bar = state().bars[slot];
  return bar.active ? &bar : nullptr;
}

void fill(int colour, int x1, int y1, int x2, int y2) {
  pxFgc(colour);
  pxRect(x1, y1, x2, y2);
}

// A rectangle saved before and never put back is given up: its pixels would only be kept
// until the process ends.
void save_and_clear(int left, int top, int right, int bottom) {
  Saved& saved = state().saved;
  if (saved.handle) Discard_Screen_Rectangle(saved.handle);
  saved = {left, top, right, bottom, Save_Screen_Rectangle(left, top, right, bottom)};
  fill(GetZEPColor(-1), left, top, right, bottom);
}

// The filled length for a fraction: cut towards zero and kept within the track; a fraction
// that is not a number fills nothing.
int filled_length(int width, double fraction) {
  const double n = width * fraction;
  if (!(n > 0)) return 0;
  return n >= width ? width : static_cast<int>(n);
}

// Waits after a visible change; the library sleeps only while somebody watches the screen.
void wait_seconds(double seconds) {
  if (!(seconds > 0)) return;
  const double ms = std::min(seconds * 1000.0, static_cast<double>(INT_MAX));
  ZEPSleep(std::max(1, static_cast<int>(std::lround(ms))));
}

}  // namespace

int Open_Progress_Bar(int x, int y, int width, int framed) {
  State& s = state();
  Bar* bar =
      std::find_if(std::begin(s.bars), std::end(s.bars), [](const Bar& b) { return !b.active; });
  if (bar == std::end(s.bars)) return -1;
  width = std::max(0, width);
  *bar = Bar{1, x, y, width, framed, 0, 0.0};
  const int previous = pxQFgc();
  if (framed) {
    save_and_clear(x - 10, y - 10, x + width + 20, y + 28);
    Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
  }
  for (int c = 0; c < kColours; ++c)
    s.colour[c] = Nearest_Color_Index(kRgb[c].r, kRgb[c].g, kRgb[c].b);
  fill(s.colour[kEmpty], x, y, x + width, y + 7);
  pxFgc(s.colour[kBlack]);
  pxLine(x - 1, y - 1, x + width, y - 1);
  pxLine(x - 1, y - 1, x - 1, y + 7);
  pxFgc(s.colour[kLight]);
  pxLine(x, y + 8, x + width + 1, y + 8);
  pxLine(x + width + 1, y, x + width + 1, y + 7);
  pxFgc(previous);
  pxFlsh();
  return static_cast<int>(bar - std::begin(s.bars));
}

void Set_Progress_Bar(int slot, double fraction) {
  Bar* bar = open_bar(slot);
  if (!bar) return;
  const int n = filled_length(bar->width, fraction);
  if (n == bar->length) return;
  const int* colour = state().colour;
  const int previous = pxQFgc();
  if (n > bar->length) {
    for (int row = 0; row < 8; ++row) {
      pxFgc(colour[kRowColour[row]]);
      pxLine(bar->x + bar->length, bar->y + row, bar->x + n, bar->y + row);
    }
  } else {
    fill(colour[kEmpty], bar->x + n, bar->y, bar->x + bar->length, bar->y + 7);
  }
  // The filled part always ends in its black line; an empty bar has none.
  if (n > 0) {
    pxFgc(colour[kBlack]);
    pxLine(bar->x + n, bar->y, bar->x + n, bar->y + 7);
  }
  pxFgc(previous);
  bar->length = n;
  pxFlsh();
  wait_seconds(bar->delay);
}

void Set_Progress_Bar_Delay(int slot, double seconds) {
  if (Bar* bar = open_bar(slot)) bar->delay = seconds;
}

void Close_Progress_Bar(int slot) {
  Bar* bar = open_bar(slot);
  if (!bar) return;
  if (bar->framed) {
    Restore_Saved_Screen_Rectangle();
  } else {
    const int previous = pxQFgc();
    fill(GetZEPColor(-1), bar->x - 1, bar->y - 1, bar->x + bar->width + 1, bar->y + 8);
    pxFgc(previous);
  }
  *bar = Bar{};
  pxFlsh();
}

void Save_And_Clear_Screen_Rectangle(int left, int top, int right, int bottom) {
  const int previous = pxQFgc();
  save_and_clear(left, top, right, bottom);
  pxFgc(previous);
  pxFlsh();
}

void Restore_Saved_Screen_Rectangle(void) {
  Saved& saved = state().saved;
  if (!saved.handle) return;
  Restore_Screen_Rectangle(saved.handle);
  saved.handle = 0;
  pxFlsh();
}

void Reset_Progress_Bars(void) {
  if (state().saved.handle) Discard_Screen_Rectangle(state().saved.handle);
  state() = State{};
}
