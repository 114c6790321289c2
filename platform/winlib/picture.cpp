// Window library: pictures from BMP files drawn onto the virtual screen.
//
// Owns the cache of decoded pictures, keyed by the name the program passed (a missing file
// is cached as missing, so a loop that draws it does not search the disk each time), and
// the screen rectangles where a missing picture should have been drawn since the screen
// was last cleared: picture buttons that let such a picture show through paint a face of
// their own there (sheet_draw.cpp), so no button is left invisible.
// Reads uncompressed BMP files of 1, 4, 8, 24 and 32 bits a pixel; every size and offset
// read from the file is checked against the file's length before it is used.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/internal.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows top-down
};

constexpr int kMaxSide = 16384;

std::uint32_t le(const std::vector<unsigned char>& d, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + i];
  return v;
}

bool decode_bmp(const std::vector<unsigned char>& d, Picture* pic) {
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
  const std::size_t data_at = le(d, 10, 4);
  const std::size_t info = le(d, 14, 4);
  if (info < 40 || 14 + info > d.size()) return false;
  const std::int32_t w = static_cast<std::int32_t>(le(d, 18, 4));
  const std::int32_t h_raw = static_cast<std::int32_t>(le(d, 22, 4));
  const int bpp = static_cast<int>(le(d, 28, 2));
  const std::uint32_t compression = le(d, 30, 4);
  const bool top_down = h_raw < 0;
  const std::int64_t h = top_down ? -static_cast<std::int64_t>(h_raw) : h_raw;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  if (compression != 0 && !(compression == 3 && bpp == 32)) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;

  std::vector<std::uint32_t> colours;
  if (bpp <= 8) {
    std::size_t count = le(d, 46, 4);
    if (count == 0 || count > (1u << bpp)) count = 1u << bpp;
    const std::size_t at = 14 + info;
    if (at + count * 4 > d.size()) return false;
    for (std::size_t i = 0; i < count; ++i)
      colours.push_back(le(d, at + i * 4, 3));  // stored as blue, green, red
  }
  const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
  if (data_at > d.size() || stride * h > d.size() - data_at) return false;

  pic->width = w;
  pic->height = static_cast<int>(h);
  pic->pixels.assign(static_cast<std::size_t>(w) * h, 0);
  for (std::int64_t row = 0; row < h; ++row) {
    const std::size_t src = data_at + stride * (top_down ? row : h - 1 - row);
    for (std::int32_t col = 0; col < w; ++col) {
      std::uint32_t c = 0;
      if (bpp >= 24) {
        c = le(d, src + static_cast<std::size_t>(col) * (bpp / 8), 3);
      } else {
        const std::size_t bit = static_cast<std::size_t>(col) * bpp;
        const unsigned byte = d[src + bit / 8];
        const unsigned index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
        c = index < colours.size() ? colours[index] : 0;
      }
      pic->pixels[static_cast<std::size_t>(row) * w + col] = c & 0xFFFFFF;
    }
  }
  return true;
}

std::map<std::string, Picture>& cache() {
  static std::map<std::string, Picture> pictures;
  return pictures;
}

struct Rect {
  int x1, y1, x2, y2;
};
constexpr std::size_t kMaxMissing = 64;

std::vector<Rect>& missing() {
  static std::vector<Rect> rects;
  return rects;
}

// The picture of a file name; null when it is missing or unreadable.
const Picture* load(const char* file) {
  if (!file || !*file) return nullptr;
  auto [it, fresh] = cache().try_emplace(file);
  if (fresh) {
    const std::string path = winlib_detail::Find_File(file);
    std::vector<unsigned char> bytes;
    if (FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb")) {
      unsigned char buf[65536];
      std::size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
      std::fclose(f);
    }
    if (!decode_bmp(bytes, &it->second)) it->second = Picture{};
  }
  return it->second.width > 0 ? &it->second : nullptr;
}

void blit(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
          bool transparent, std::uint32_t clear) {
  // Decoding and copying a picture changes nothing but pixels that nobody sees.
  if (winlib_detail::Screen_Unseen()) return;
  const int tx = std::min(x1, x2), ty = std::min(y1, y2);
  const int tw = std::abs(x2 - x1) + 1, th = std::abs(y2 - y1) + 1;
  const Picture* pic = load(file);
  if (!pic) {
    const Rect r{tx, ty, tx + tw - 1, ty + th - 1};
    std::vector<Rect>& m = missing();
    const bool known = std::any_of(m.begin(), m.end(), [&](const Rect& k) {
      return k.x1 == r.x1 && k.y1 == r.y1 && k.x2 == r.x2 && k.y2 == r.y2;
    });
    if (!known && m.size() < kMaxMissing) m.push_back(r);
    return;
  }
  sx1 = std::max(0, sx1);
  sy1 = std::max(0, sy1);
  const int sw = std::min(sx2 < 0 ? tw : sx2 - sx1 + 1, pic->width - sx1);
  const int sh = std::min(sy2 < 0 ? th : sy2 - sy1 + 1, pic->height - sy1);
  const int w = std::min(sw, tw), h = std::min(sh, th);
  if (w <= 0 || h <= 0) return;
  // Straight into the image: a picture is copied pixel by pixel, clipped to the viewport.
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  cairo_surface_t* surface = winlib_detail::Surface();
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  vx2 = std::min(vx2, cairo_image_surface_get_width(surface) - 1);
  vy2 = std::min(vy2, cairo_image_surface_get_height(surface) - 1);
  for (int row = 0; row < h; ++row) {
    const int y = ty + row;
    if (y < std::max(0, vy1) || y > vy2) continue;
    for (int col = 0; col < w; ++col) {
      const int x = tx + col;
      if (x < std::max(0, vx1) || x > vx2) continue;
      const std::uint32_t c =
          pic->pixels[static_cast<std::size_t>(sy1 + row) * pic->width + sx1 + col];
      if (transparent && c == clear) continue;
      std::memcpy(data + static_cast<std::size_t>(y) * stride + x * 4, &c, 4);
    }
  }
  cairo_surface_mark_dirty(surface);
}

std::uint32_t rgb(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

}  // namespace

namespace winlib_detail {
void Reset_Pictures() {
  cache().clear();
  missing().clear();
}

void Forget_Missing_Pictures() { missing().clear(); }

bool Picture_Missing_Under(int x1, int y1, int x2, int y2) {
  const std::vector<Rect>& m = missing();
  return std::any_of(m.begin(), m.end(), [&](const Rect& k) {
    return k.x1 <= x1 && k.y1 <= y1 && x2 <= k.x2 && y2 <= k.y2;
  });
}
}  // namespace winlib_detail

void ZEPCloseAllDIBs(void) { cache().clear(); }

int pxPictureExists(const char* file) { return load(file) != nullptr ? 1 : 0; }

// The environment's own drawing format is not available on this system: nothing is drawn.
int Draw_RPC_File(const char*, int, int) { return 0; }

void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2) {
  blit(file, 0, 0, -1, -1, x1, y1, x2, y2, false, 0);
}

void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int, int, int r,
                          int g, int b) {
  blit(file, 0, 0, -1, -1, x1, y1, x2, y2, true, rgb(r, g, b));
}

void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int, int, int r, int g, int b) {
  blit(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, true, rgb(r, g, b));
}
