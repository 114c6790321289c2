// Print-list renderer: the drawing operations that end in the surface.
//
// The drawing code builds its paths, sets its pens and places its texts on a Cairo context;
// what becomes of them is the painter's: the picture painter lets the graphics library draw
// them, the PDF painter writes them as PDF operators (pdf_writer.h). Owns no module state.
#pragma once

#include <cairo.h>

class OliPainter {
 public:
  virtual ~OliPainter() = default;
  virtual void stroke(cairo_t* cr) = 0;
  virtual void fill(cairo_t* cr) = 0;
  virtual void fill_preserve(cairo_t* cr) = 0;
  // Clips to the current path (after a cairo_save) until unclip() (before its cairo_restore).
  virtual void clip(cairo_t* cr) = 0;
  virtual void unclip(cairo_t* cr) = 0;
  // The text at the current point.
  virtual void show_text(cairo_t* cr, const char* utf8) = 0;
};
