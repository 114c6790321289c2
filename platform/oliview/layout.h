// Print-list renderer: A4 pages laid out from the document model.
//
// The layout turns the blocks of a document into pages of positioned drawing items (texts,
// lines, filled and stroked outlines) and the outline of bookmarks, all in centimetres from
// the top-left corner of the page, ready for any surface. Paragraph and table texts run in
// the text area of 17 cm; the page-layout records of the list move the writing position,
// keep room, set margins and open bookmarks; figures keep their own window and scale,
// reduced only when they would not fit the text area; XY plots are drawn as strips along
// the stations (docs/printlist-xy-plots.md). Texts in the items are UTF-8 (the
// display glyphs of code page 850).
//
// Text is measured through a private Cairo context per layout; the font caches are given
// back at the end of the process.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oliview/document.h"

// Page geometry, centimetres.
inline constexpr double kOliPageWidth = 21.0;
inline constexpr double kOliPageHeight = 29.7;
inline constexpr double kOliPageLeft = 2.2;
inline constexpr double kOliPageTop = 2.0;
inline constexpr double kOliPageBottom = 27.9;
inline constexpr double kOliTextWidth = 17.0;
// Width of one character of table text; the writers align tables in these columns.
inline constexpr double kOliCharWidth = 0.18;

// Font bits of a text item.
inline constexpr unsigned kOliFontBold = 0x1;
inline constexpr unsigned kOliFontItalic = 0x2;
inline constexpr unsigned kOliFontMono = 0x4;
// Not a face: the text is an index (a raised or lowered run) set smaller beside its line.
inline constexpr unsigned kOliFontScript = 0x8;

enum class OliItemKind { Text, Line, Fill, Stroke };

struct OliColour {
  double r = 0, g = 0, b = 0;
};

struct OliItem {
  OliItemKind kind = OliItemKind::Line;
  // Text: the start of the baseline, the font size (em, cm), the font and the angle in
  // degrees (counter-clockwise on the page).
  double x = 0, y = 0, size = 0, angle = 0;
  unsigned font = 0;
  std::string text;
  // Line: a polyline; Fill and Stroke: a closed outline; x0 y0 x1 y1 ...
  std::vector<double> points;
  double width = 0.02;
  std::vector<double> dash;
  OliColour colour;
  // Fill: the palette entry whose pattern is drawn over the colour (hatch.h); -1 none.
  int hatch = -1;
};

struct OliPage {
  std::vector<OliItem> items;
};

struct OliOutlineEntry {
  int parent = -1;   // index of the parent entry, -1 at the top
  std::string text;  // UTF-8
  int page = 0;      // from 0
  double y = 0;      // cm from the top of the page
};

struct OliPages {
  std::vector<OliPage> pages;
  std::vector<OliOutlineEntry> outline;
};

// Lays the document out; `title` heads every page (the component's name) with the page
// number.
OliPages Oli_Layout_Document(const OliDocument& doc, const std::string& title);

// The same layout fed block by block: each page is handed to the sink as soon as nothing
// later can change it, so that the layout holds at most two pages (the page being filled
// and the one before it, from whose end a kept heading may still move on). The outline is
// collected as the pages go and given by finish(); its entries name their pages by index.
class OliLayoutStream {
 public:
  // Takes each finished page in order; returns false to stop the layout.
  using PageSink = std::function<bool(OliPage&& page)>;
  OliLayoutStream(const std::string& title, PageSink sink);
  ~OliLayoutStream();
  OliLayoutStream(const OliLayoutStream&) = delete;
  OliLayoutStream& operator=(const OliLayoutStream&) = delete;
  // Lays out the next block; false once the sink has refused a page (later blocks are
  // passed over).
  bool block(const OliBlock& b);
  // Hands over the pages still held; the outline of the whole document.
  std::vector<OliOutlineEntry> finish();
  // The most pages the layout held at once.
  std::size_t max_held_pages() const;

 private:
  struct Impl;
  Impl* impl_;
};

// Used by the layout of figures (figure_layout.cpp).
class OliMeasure {
 public:
  OliMeasure();
  ~OliMeasure();
  OliMeasure(const OliMeasure&) = delete;
  OliMeasure& operator=(const OliMeasure&) = delete;
  // Advance width in cm of a UTF-8 text in the font at the size (em, cm).
  double width(const std::string& utf8, unsigned font, double size);
  // The same for a code page 850 text, as its display glyphs (Cp850_To_Display_Utf8) are
  // measured, to the last bit, without converting it.
  double width_cp850(std::string_view cp850, unsigned font, double size);

 private:
  struct Impl;
  Impl* impl_;
};

// Draws the runs of a line from (x, y) on the baseline along the angle; returns the
// advance. `size` is the em of plain text.
double Oli_Emit_Runs(const std::vector<OliRun>& runs, double x, double y, double size,
                     unsigned font, double angle, const OliColour& colour, OliMeasure* m,
                     OliPage* page);
// The advance the runs would take.
double Oli_Runs_Width(const std::vector<OliRun>& runs, double size, unsigned font, OliMeasure* m);

// The characters [from, to) of a line's run texts (tabs not counted), styles kept.
OliTextLine Oli_Slice_Line(const OliTextLine& line, std::size_t from, std::size_t to);
// A line broken at blanks into pieces no wider than `width` (the pieces after the first
// `indent` narrower), so that no text is lost at the edge: the character ranges of the
// pieces in order, blanks at the breaks left out; a word wider than its room is broken
// between characters when `break_words` is set, else it stands alone (the caller sets it
// smaller). At least one piece, also for an empty line.
struct OliPiece {
  std::size_t from, to;
};
std::vector<OliPiece> Oli_Wrap_Line(const OliTextLine& line, double width, double indent,
                                    double size, unsigned font, bool break_words,
                                    OliMeasure* m);
// Places a figure with its top-left corner at (x, y) on the page at `scale` page cm per
// paper cm.
void Oli_Layout_Figure(const OliFigure& figure, double x, double y, double scale, OliMeasure* m,
                       OliPage* page);
// Text height (cm) of a size index of the figure command 7 (index 0's height outside).
double Oli_Figure_Text_Height(int index);
// Places one row of a strip figure with its top-left corner at (x, y), at `scale` page cm
// per strip unit (strip_layout.cpp).
void Oli_Layout_Strip_Row(const OliStripRow& row, double x, double y, double scale,
                          OliMeasure* m, OliPage* page);
// XY plots (xy_plot_layout.cpp): at most this many entries' strips stand side by side.
inline constexpr std::size_t kOliXYStripsPerRow = 6;
// Places the strips of the entries [first, first + count) side by side, their title lines
// from (x, y) on, within `width`; returns the height taken, which Oli_XY_Strips_Height
// gives beforehand.
double Oli_Layout_XY_Strips(const OliXYPlot& plot, std::size_t first, std::size_t count,
                            double x, double y, double width, OliMeasure* m, OliPage* page);
double Oli_XY_Strips_Height(const OliXYPlot& plot, std::size_t first, std::size_t count,
                            double width, OliMeasure* m);
// The figure's paper width and height (cm) as its window gives them.
void Oli_Figure_Size(const OliFigure& figure, double* width, double* height);
