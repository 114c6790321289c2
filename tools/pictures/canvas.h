// Picture drawing: a small canvas over a Cairo image surface that draws flat shapes without
// anti-aliasing, so every pixel of a picture is one of the few colours it was drawn with,
// and writes the result as an uncompressed BMP file.
//
// Owns nothing beyond the surface of each canvas. Invariant: drawing is exact to the pixel
// and the same on every run, so the written files can be compared byte for byte.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace pictures {

struct Rgb {
  int r, g, b;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgb background);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Pixel rectangles with inclusive corners.
  void fill(int x1, int y1, int x2, int y2, Rgb c);
  void frame(int x1, int y1, int x2, int y2, Rgb c);
  // A line through the centres of two pixels, one pixel wide.
  void line(double x1, double y1, double x2, double y2, Rgb c);
  void point(int x, int y, Rgb c) { fill(x, y, x, y, c); }
  // Filled polygon through pixel corners (points are x, y pairs).
  void polygon(const std::vector<double>& points, Rgb c);
  void polyline(const std::vector<double>& points, Rgb c);
  // Circle of radius r around the pixel centre (cx, cy): filled or as a one-pixel ring;
  // an arc runs from angle a1 to a2 (radians, clockwise from the x axis as on the screen).
  void disc(double cx, double cy, double r, Rgb c);
  void ring(double cx, double cy, double r, Rgb c);
  void arc(double cx, double cy, double r, double a1, double a2, Rgb c);
  // A glyph of the picture font (the digits 1 to 3, the capitals of the design situations,
  // '-', '/', '=', 'i', 'a', 'r' and '?', see canvas.cpp), scaled by an integer; others draw
  // nothing.
  void glyph(int x, int y, char ch, int scale, Rgb c);
  // Copies another canvas with its top left corner at (x, y).
  void paste(const Canvas& other, int x, int y);

  // The picture as a BMP file: 8 bits a pixel with its own palette (at most 256 colours,
  // sorted) or 24 bits when it has more colours.
  std::vector<unsigned char> Bmp() const;
  cairo_surface_t* surface() const { return surface_; }

 private:
  void source(Rgb c);
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace pictures
