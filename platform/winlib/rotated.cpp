// Window library: drawing through the window's rotation, and number labels at a point.
//
// The window of this system is never turned, so the turning calls hand coordinates and
// placement codes back unchanged; the primitives behind them are those of screen.cpp.
// Owns the rotation record the program set last (Reset_Rotation: the unit rotation).
#include <cstdio>
#include <cstring>

#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"

namespace {

// The placement bits of a point text: horizontal 1, 2, 4 and vertical 8, 16, 32.
constexpr int kPlacementBits = 63;

PxRotation current{0};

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

void pxRotate(int*, int*) {}

void pxRotateRect(int*, int*, int*, int*) {}

void pxInvRotateRect(int*, int*, int*, int*) {}

void pxRotRect(int x1, int y1, int x2, int y2) {
  pxRotateRect(&x1, &y1, &x2, &y2);
  pxRect(x1, y1, x2, y2);
}

void pxRotLine(int x1, int y1, int x2, int y2) {
  pxRotate(&x1, &y1);
  pxRotate(&x2, &y2);
  pxLine(x1, y1, x2, y2);
}

int pxRotTextAlign(int code) { return code; }

void pxRotBTxt(int x, int y, const char* text, int length, int code) {
  pxRotate(&x, &y);
  // A box of one pixel: its edges are the point, so the placement bits put the text's
  // left, centre or right and its top, middle or bottom there.
  pxBTxt(x, y, x, y, text, length, code & kPlacementBits);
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
  // The label stands beside the point, leaving the point's own row to what it marks.
  int left = x, top = y + 1;
  if (code & 2)
    left = x - w / 2;
  else if (code & 4)
    left = x - w;
  if (code & 16)
    top = y - h / 2;
  else if (code & 32)
    top = y - h;
  const int before = pxQFgc();
  pxFgc(paper);
  pxRect(left - 1, top, left + w, top + h - 1);
  pxFgc(ink);
  pxBTxt(left, top, left + w - 1, top + h - 1, shown, -1, 1 + 8);
  pxFgc(before);
}
