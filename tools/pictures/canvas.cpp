// Picture drawing canvas and BMP writer (see canvas.h).
#include "tools/pictures/canvas.h"

#include <cmath>
#include <cstring>
#include <map>

namespace pictures {
namespace {

// The picture font: 5 x 7 pixel glyphs, one row a byte, bit 4 the left column.
struct Glyph {
  char ch;
  unsigned char rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}},
    {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
};

void put16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr_, 1);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
  fill(0, 0, width - 1, height - 1, background);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::source(Rgb c) { cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void Canvas::fill(int x1, int y1, int x2, int y2, Rgb c) {
  source(c);
  cairo_rectangle(cr_, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  cairo_fill(cr_);
}

void Canvas::frame(int x1, int y1, int x2, int y2, Rgb c) {
  fill(x1, y1, x2, y1, c);
  fill(x1, y2, x2, y2, c);
  fill(x1, y1, x1, y2, c);
  fill(x2, y1, x2, y2, c);
}

void Canvas::line(double x1, double y1, double x2, double y2, Rgb c) {
  polyline({x1, y1, x2, y2}, c);
}

void Canvas::polyline(const std::vector<double>& p, Rgb c) {
  source(c);
  cairo_move_to(cr_, p[0] + 0.5, p[1] + 0.5);
  for (std::size_t i = 2; i + 1 < p.size(); i += 2) cairo_line_to(cr_, p[i] + 0.5, p[i + 1] + 0.5);
  cairo_stroke(cr_);
}

void Canvas::polygon(const std::vector<double>& p, Rgb c) {
  source(c);
  cairo_move_to(cr_, p[0], p[1]);
  for (std::size_t i = 2; i + 1 < p.size(); i += 2) cairo_line_to(cr_, p[i], p[i + 1]);
  cairo_close_path(cr_);
  cairo_fill(cr_);
}

void Canvas::disc(double cx, double cy, double r, Rgb c) {
  source(c);
  cairo_new_path(cr_);
  cairo_arc(cr_, cx + 0.5, cy + 0.5, r, 0, 2 * M_PI);
  cairo_fill(cr_);
}

void Canvas::ring(double cx, double cy, double r, Rgb c) { arc(cx, cy, r, 0, 2 * M_PI, c); }

void Canvas::arc(double cx, double cy, double r, double a1, double a2, Rgb c) {
  source(c);
  cairo_new_path(cr_);
  cairo_arc(cr_, cx + 0.5, cy + 0.5, r, a1, a2);
  cairo_stroke(cr_);
}

void Canvas::glyph(int x, int y, char ch, int scale, Rgb c) {
  for (const Glyph& g : kGlyphs) {
    if (g.ch != ch) continue;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (g.rows[row] & (0x10 >> col))
          fill(x + col * scale, y + row * scale, x + col * scale + scale - 1,
               y + row * scale + scale - 1, c);
  }
}

void Canvas::paste(const Canvas& other, int x, int y) {
  cairo_surface_flush(other.surface_);
  cairo_set_source_surface(cr_, other.surface_, x, y);
  cairo_paint(cr_);
}

std::vector<unsigned char> Canvas::Bmp() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  auto pixel = [&](int x, int y) {
    std::uint32_t v;
    std::memcpy(&v, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
    return v & 0xFFFFFF;
  };
  std::map<std::uint32_t, int> palette;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) palette.emplace(pixel(x, y), 0);
  const bool indexed = palette.size() <= 256;
  int index = 0;
  for (auto& entry : palette) entry.second = index++;

  const int bits = indexed ? 8 : 24;
  const std::uint32_t row_bytes = ((width_ * bits + 31) / 32) * 4;
  const std::uint32_t colours = indexed ? static_cast<std::uint32_t>(palette.size()) : 0;
  const std::uint32_t offset = 14 + 40 + colours * 4;
  const std::uint32_t size = offset + row_bytes * height_;

  std::vector<unsigned char> out;
  out.reserve(size);
  out.push_back('B');
  out.push_back('M');
  put32(out, size);
  put32(out, 0);
  put32(out, offset);
  put32(out, 40);
  put32(out, width_);
  put32(out, height_);  // rows bottom-up
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);  // uncompressed
  put32(out, row_bytes * height_);
  put32(out, 2835);  // 72 dots an inch
  put32(out, 2835);
  put32(out, colours);
  put32(out, 0);
  for (const auto& entry : palette) {
    if (!indexed) break;
    out.push_back(entry.first & 0xFF);
    out.push_back((entry.first >> 8) & 0xFF);
    out.push_back((entry.first >> 16) & 0xFF);
    out.push_back(0);
  }
  for (int y = height_ - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t c = pixel(x, y);
      if (indexed) {
        out.push_back(static_cast<unsigned char>(palette[c]));
      } else {
        out.push_back(c & 0xFF);
        out.push_back((c >> 8) & 0xFF);
        out.push_back((c >> 16) & 0xFF);
      }
    }
    out.resize(start + row_bytes, 0);
  }
  return out;
}

}  // namespace pictures
