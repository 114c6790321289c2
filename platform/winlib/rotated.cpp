// Window library: drawing through the window's rotation, and number labels at a point.
//
// A pane drawn turned (flag 0x1000 of the rotation record, which the program sets with
// 0x400 around the drawing of its system sketch and result panel) exchanges the two axes:
// the x of the drawing code runs down the screen and its y across it. The result panel
// stacks its diagrams downwards, so on the screen they stand side by side and the pane's
// horizontal slider moves along them; a diagram's x, the depth along the wall, runs
// downwards as in the system sketch beside it. The exchange is its own inverse, so
// turning onto the screen and back are the same operation. Points keep their order:
// a rectangle comes back with each corner turned, not sorted.
//
// Texts at a turned point read upwards (their tops face the smaller screen x, as the tops
// of unturned texts face the smaller y), in the box that the unturned text would take with
// the axes exchanged; number labels likewise, whose callers turn the point and the
// placement code themselves.
//
// Owns the rotation record the program set last (Reset_Rotation: the unit rotation).
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"

namespace {

// The placement bits of a point text: horizontal 1, 2, 4 and vertical 8, 16, 32.
constexpr int kPlacementBits = 63;
constexpr int kHorizontalBits = 7;
constexpr int kTurnedAxes = 0x1000;
constexpr int kTurnedText = 256;  // of the box form of pxBTxt

PxRotation current{0};

bool turned() { return (current.flags & kTurnedAxes) != 0; }

}  // namespace

void pxQRotation(PxRotation* rotation) {
  if (rotation) *rotation = current;
}

void pxSRotation(const PxRotation* rotation) {
  if (rotation) current = *rotation;
}

void pxUnitRotation(PxRotation* rotation) {
  if (rotation) *rotation = PxRotation{0};
}

namespace winlib_detail {
void Reset_Rotation() { current = PxRotation{0}; }
}  // namespace winlib_detail

void pxRotate(int* x, int* y) {
  if (turned() && x && y) std::swap(*x, *y);
}

void pxRotateRect(int* x1, int* y1, int* x2, int* y2) {
  pxRotate(x1, y1);
  pxRotate(x2, y2);
}

void pxInvRotateRect(int* x1, int* y1, int* x2, int* y2) { pxRotateRect(x1, y1, x2, y2); }

void pxRotRect(int x1, int y1, int x2, int y2) {
  pxRotateRect(&x1, &y1, &x2, &y2);
  pxRect(x1, y1, x2, y2);
}

void pxRotLine(int x1, int y1, int x2, int y2) {
  pxRotate(&x1, &y1);
  pxRotate(&x2, &y2);
  pxLine(x1, y1, x2, y2);
}

// The exchange of the axes exchanges the horizontal bits (left 1, centre 2, right 4) with
// the vertical ones (top 8, middle 16, bottom 32) of the same rank, and turns the text.
int pxRotTextAlign(int code) {
  if (!turned()) return code;
  const int horizontal = code & kHorizontalBits, vertical = (code >> 3) & kHorizontalBits;
  return (code & ~kPlacementBits) | vertical | (horizontal << 3) | kTurnedText;
}

void pxRotBTxt(int x, int y, const char* text, int length, int code) {
  pxRotate(&x, &y);
  // A box of one pixel: its edges are the point, so the placement bits put the text's
  // left, centre or right and its top, middle or bottom there.
  pxBTxt(x, y, x, y, text, length, pxRotTextAlign(code) & (kPlacementBits | kTurnedText));
}

void Draw_Aligned_Float(int x, int y, double value, int flags, int, int min_decimals,
                        int decimals, int paper, int ink, int alignment) {
  if (decimals < 0) decimals = 0;
  if (decimals > 12) decimals = 12;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  if (flags & 0x20) {
    char* point = std::strchr(text, '.');
    if (point) {
      char* end = text + std::strlen(text);
      const int keep = min_decimals > 0 ? min_decimals : 0;
      while (end - point - 1 > keep && end[-1] == '0') *--end = '\0';
      if (end - point == 1) *point = '\0';
    }
  }
  // "-0.000" and "-0" are written without the sign.
  bool zero = true;
  for (const char* c = text; *c; ++c)
    if (*c >= '1' && *c <= '9') zero = false;
  const char* shown = zero && text[0] == '-' ? text + 1 : text;

  const int w = pxQTxX(shown, -1, nullptr, nullptr);
  const int h = pxQTxH();
  const int code = alignment & kPlacementBits;
  const bool upwards = (alignment & kTurnedText) != 0;
  // The label's box: a turned label is as wide as the text is high. It stands beside the
  // point, leaving the point's own row (turned: column) to what it marks.
  const int bw = upwards ? h : w, bh = upwards ? w : h;
  int left = upwards ? x + 1 : x, top = upwards ? y : y + 1;
  if (code & 2)
    left = x - bw / 2;
  else if (code & 4)
    left = x - bw;
  if (code & 16)
    top = y - bh / 2;
  else if (code & 32)
    top = y - bh;
  const int before = pxQFgc();
  pxFgc(paper);
  // The paper reaches one pixel beyond the digits at both ends of the text.
  if (upwards)
    pxRect(left, top - 1, left + bw - 1, top + bh);
  else
    pxRect(left - 1, top, left + bw, top + bh - 1);
  pxFgc(ink);
  pxBTxt(left, top, left + bw - 1, top + bh - 1, shown, -1,
         1 + 8 + (upwards ? kTurnedText : 0));
  pxFgc(before);
}
