// Window library: the ruler, a scale along the edges of a viewport, labelled in the
// caller's own unit. The caller says which edges carry a band, its colours and where the
// viewport lies, and hands over four transforms between its unit and screen pixels (x and
// y each way); Draw_Lineal then paints the bands and puts ticks at tidy values
// (calcNumberStep) through those transforms, so the scale follows any picture the caller
// draws, mirrored or not.
//
// Owns the ruler's settings; Winlib_Reset forgets them. Without transforms nothing is
// drawn.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/numbers.h"

namespace {

struct Ruler {
  int edges = 0;
  int band = WHITE_CI;
  int ink = BLACK_CI;
  int tick = 4;
  int width = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int (*to_screen_x)(float) = nullptr;
  int (*to_screen_y)(float) = nullptr;
  float (*from_screen_x)(int) = nullptr;
  float (*from_screen_y)(int) = nullptr;
};

Ruler& state() {
  static Ruler r;
  return r;
}

constexpr int kTop = 1, kBottom = 2, kLeft = 4, kRight = 8;
constexpr int kLabelSpacing = 60;  // pixels between labelled ticks at least
constexpr int kMaxTicks = 400;
constexpr int kSmallFont = 0x1002;

// The value with as few decimals as show it to a thousandth of the step.
void label(char* out, std::size_t size, double value, double step) {
  int decimals = 0;
  while (decimals < 6 &&
         std::fabs(std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals) -
                   value) > step * 1e-3)
    ++decimals;
  if (std::fabs(value) < step * 1e-6) value = 0;
  std::snprintf(out, size, "%.*f", decimals, value);
}

// Ticks along one band, between the screen positions lo_px and hi_px (x for the top and
// bottom bands, y for the side bands): a tick every half step, the whole steps longer and
// labelled. inner is the band's row or column towards the picture, outward the sign of the
// direction away from it.
void draw_scale(bool horizontal, int lo_px, int hi_px, int inner, int outward) {
  const Ruler& r = state();
  float (*from)(int) = horizontal ? r.from_screen_x : r.from_screen_y;
  int (*to)(float) = horizontal ? r.to_screen_x : r.to_screen_y;
  const double a = from(lo_px), b = from(hi_px);
  const double lo = std::min(a, b), hi = std::max(a, b);
  const int intervals = std::max(1, (hi_px - lo_px) / kLabelSpacing);
  const double step = calcNumberStep(lo, hi, intervals);
  if (!(step > 0)) return;
  const double half = step / 2;
  const double first = std::ceil(lo / half);
  for (int k = 0; k < kMaxTicks; ++k) {
    const double n = first + k;
    const double value = n * half;
    if (value > hi + half * 1e-9) break;
    const int at = to(static_cast<float>(value));
    if (at < lo_px || at > hi_px) continue;
    const bool major = std::fmod(std::fabs(n), 2.0) == 0;
    const int length = major ? 2 * r.tick : r.tick;
    const int end = inner + outward * length;
    if (horizontal)
      pxLine(at, inner, at, end);
    else
      pxLine(inner, at, end, at);
    if (!major) continue;
    char text[32];
    label(text, sizeof text, value, step);
    // The digits follow the tick along the band, so they never cover it.
    const int outer = inner + outward * (r.width - 1);
    if (horizontal) {
      pxBTxt(at + 2, std::min(inner, outer), at + 62, std::max(inner, outer), text, -1, 1 | 16);
    } else {
      // Read upwards, the digits reach half their height either side of the band's middle.
      const int middle = (inner + outer) / 2;
      pxBTxt(middle + pxQTxH() / 2, at - 2, text, -1, 256);
    }
  }
}

}  // namespace

void Set_Lineal_Type(int edges) { state().edges = edges; }

void Set_Lineal_Color(int band, int ink, int tick) {
  Ruler& r = state();
  r.band = band;
  r.ink = ink;
  r.tick = std::max(1, tick);
}

void Set_Lineal_Viewport(int width, int x1, int y1, int x2, int y2) {
  Ruler& r = state();
  r.width = std::max(0, width);
  r.x1 = std::min(x1, x2);
  r.x2 = std::max(x1, x2);
  r.y1 = std::min(y1, y2);
  r.y2 = std::max(y1, y2);
}

void Set_Lineal_Transform(int (*to_screen_x)(float), int (*to_screen_y)(float),
                          float (*from_screen_x)(int), float (*from_screen_y)(int)) {
  Ruler& r = state();
  r.to_screen_x = to_screen_x;
  r.to_screen_y = to_screen_y;
  r.from_screen_x = from_screen_x;
  r.from_screen_y = from_screen_y;
}

void Draw_Lineal(void) {
  const Ruler& r = state();
  if (!r.to_screen_x || !r.to_screen_y || !r.from_screen_x || !r.from_screen_y || r.width < 1)
    return;
  const int w = r.width;
  const int old_colour = pxQFgc();
  Pop_RFont(kSmallFont);
  struct Band {
    int bit, x1, y1, x2, y2;
  };
  const Band bands[] = {{kTop, r.x1, r.y1, r.x2, r.y1 + w - 1},
                        {kBottom, r.x1, r.y2 - w + 1, r.x2, r.y2},
                        {kLeft, r.x1, r.y1, r.x1 + w - 1, r.y2},
                        {kRight, r.x2 - w + 1, r.y1, r.x2, r.y2}};
  for (const Band& b : bands) {
    if (!(r.edges & b.bit)) continue;
    pxFgc(r.band);
    pxRect(b.x1, b.y1, b.x2, b.y2);
  }
  pxFgc(r.ink);
  if (r.edges & kTop) draw_scale(true, r.x1 + w, r.x2 - w, r.y1 + w - 1, -1);
  if (r.edges & kBottom) draw_scale(true, r.x1 + w, r.x2 - w, r.y2 - w + 1, 1);
  if (r.edges & kLeft) draw_scale(false, r.y1 + w, r.y2 - w, r.x1 + w - 1, -1);
  if (r.edges & kRight) draw_scale(false, r.y1 + w, r.y2 - w, r.x2 - w + 1, 1);
  Push_RFont();
  pxFgc(old_colour);
}

namespace winlib_detail {
void Reset_Ruler() { state() = Ruler{}; }
}  // namespace winlib_detail
