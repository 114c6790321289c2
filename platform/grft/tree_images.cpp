// Graphics and tree library: drawing the pictures of tree views (see tree_images.h).
//
// Module state: the defined pictures, found by number. A picture's pattern and palette are
// copied, so the caller's arrays may go.
#include "platform/grft/tree_images.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"

namespace {

constexpr int kMaxSide = 64;

struct Picture {
  int width = 0, height = 0;
  std::string pixels;
  std::vector<int> palette;
};

std::map<int, Picture>& pictures() {
  static std::map<int, Picture> p;
  return p;
}

void draw_box(int image, int x, int y, int colour) {
  if (colour >= 0) {
    pxFgc(colour);
    pxRect(x - 6, y - 6, x + 5, y + 5);
  }
  pxFgc(BLACK_CI);
  pxLine(x - 6, y - 6, x + 5, y - 6);
  pxLine(x + 5, y - 6, x + 5, y + 5);
  pxLine(x + 5, y + 5, x - 6, y + 5);
  pxLine(x - 6, y + 5, x - 6, y - 6);
  if (image % 2 != 0) {
    pxLine(x - 3, y, x - 1, y + 2);
    pxLine(x - 1, y + 2, x + 3, y - 3);
  }
}

void draw_picture(const Picture& p, int x, int y, int colour) {
  const int left = x - p.width / 2, top = y - p.height / 2;
  if (colour >= 0) {
    pxFgc(colour);
    pxRect(left, top, left + p.width - 1, top + p.height - 1);
  }
  for (int row = 0; row < p.height; ++row)
    for (int col = 0; col < p.width; ++col) {
      const char c = p.pixels[static_cast<std::size_t>(row * p.width + col)];
      if (c < '0' || c > '9') continue;
      pxFgc(p.palette[static_cast<std::size_t>(c - '0')]);
      pxDot(left + col, top + row);
    }
}

}  // namespace

void Draw_TreeViewImage(int image, int x, int y, int colour) {
  const int saved = pxQFgc();
  const auto found = pictures().find(image);
  if (found != pictures().end()) draw_picture(found->second, x, y, colour);
  else draw_box(image, x, y, colour);
  pxFgc(saved);
}

void Define_TreeViewImage(int image, int width, int height, const char* pixels,
                          const int* palette, int colours) {
  if (!pixels || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return;
  const std::size_t n = static_cast<std::size_t>(width * height);
  if (strnlen(pixels, n) < n) return;
  Picture p;
  p.width = width;
  p.height = height;
  p.pixels.assign(pixels, n);
  for (const char c : p.pixels)
    if (c >= '0' && c <= '9' && (!palette || c - '0' >= colours)) return;
  if (palette && colours > 0) p.palette.assign(palette, palette + colours);
  pictures()[image] = std::move(p);
}
