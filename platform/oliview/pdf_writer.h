// Print-list renderer: the PDF document written by the program itself.
//
// The pages are painted on a canvas that keeps the state as the graphics library would
// (canvas.h): the transformation, the path (in the library's 1/256 device units), the line
// style, the colour and the fonts exactly as the drawing code sets them, and each painting
// call here turns that state into PDF operators. Texts are placed glyph by glyph where the
// library would place them (text_glyphs.h); runs on one baseline share one text command,
// with their gaps in 1/1000 em. The glyphs of each face are embedded as TrueType (pdf_font.h): those of the
// Windows code page as a simple font, all others as a composite font, both with their
// Unicode maps. Each page's content is compressed and written when the page is done, so
// the document holds no page longer than it is being drawn.
//
// Owns no module state.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct OliPdfOutline {
  int parent = -1;   // index of the parent entry (before this one), -1 at the top
  std::string text;  // UTF-8
  int page = 0;      // from 0
  double top = 0;    // points from the top of the page
};

class OliStateCanvas;

class OliPdfDocument {
 public:
  // Bytes go to `sink`; it returns false when writing fails (the document then stops).
  using Sink = std::function<bool(const char* data, std::size_t length)>;
  OliPdfDocument(Sink sink, double width, double height);
  ~OliPdfDocument();
  OliPdfDocument(const OliPdfDocument&) = delete;
  OliPdfDocument& operator=(const OliPdfDocument&) = delete;

  // The file's header; once, before the first page.
  void start();
  void begin_page();
  // The painting calls take the state of the canvas (which clears its path itself).
  void stroke(const OliStateCanvas& canvas);
  void fill(const OliStateCanvas& canvas);
  // Clips to the current path until unclip(); pairs nest.
  void clip(const OliStateCanvas& canvas);
  void unclip();
  // The text at the current point in the current font.
  void show_text(const OliStateCanvas& canvas, const char* utf8);
  bool end_page();
  // Fonts, page tree, outline, cross-reference table; true when every byte was written.
  bool finish(const std::vector<OliPdfOutline>& outline);

 private:
  struct Impl;
  Impl* impl_;
};
