// Print-list renderer: the document model of a print list and its reader.
//
// A print list is read into a flat sequence of blocks in file order: paragraphs (one per
// paragraph of a "#SHOWPARA" chain, with its format), tables and text blocks ("#SHOWTABLE",
// "#SHOWTEXT"), figures ("#SHOWGRAFIC", "#STRIPEGRAFIC"), XY plots ("#SHOWXYPLOT", see
// docs/printlist-xy-plots.md), contents entries, page-layout
// records (the graphics library's "#LAYOUT_" lines and the older "#SETYPOS", "#SETMARGINS",
// "#SETFLAGS", "#NEWPAGE" blocks) and notes that the reader puts in itself: where a block
// was cut off, where an include was refused or could not be read. Included lists are read
// in place of their "#INCLUDE" block.
//
// Texts stay code page 850; a text line is split into runs of one style, tab marks and
// inline line and shading objects. The reader never fails: what it cannot read ends the
// block with a note, and reading goes on at the next keyword line.
//
// Owns no module state.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Style bits of a run of text.
inline constexpr unsigned kOliBold = 0x1;
inline constexpr unsigned kOliUnderline = 0x2;
inline constexpr unsigned kOliHeading = 0x4;
inline constexpr unsigned kOliRaised = 0x8;
inline constexpr unsigned kOliLowered = 0x10;
inline constexpr unsigned kOliEmphasis = 0x20;

struct OliRun {
  std::string text;  // code page 850, without mark-up
  unsigned style = 0;
  bool tab = false;  // a tab to the next stop stands before the text
};

// An inline object: 'L' a line, 'R' a shaded rectangle, with the numbers as written.
struct OliInlineObject {
  char kind = 'L';
  std::vector<double> values;
};

struct OliTextLine {
  std::vector<OliRun> runs;
  std::vector<OliInlineObject> objects;
};

// A tab stop; unit code 1 centimetres, 2 characters (as in the format records).
struct OliTab {
  int unit = 2;
  double position = 0;
};

struct OliParagraph {
  int style = 4;
  double spaceBefore = 0;  // cm
  double spaceAfter = 0;   // cm
  double leftMargin = 0, rightMargin = 0;
  int leftUnit = 2, rightUnit = 2;
  double lineSpacing = 1.0;
  std::vector<OliTab> tabs;
  double tabInterval = 0;  // interval form of the tab record, 0 when not used
  int tabIntervalUnit = 2;
  std::vector<OliTextLine> lines;
};

struct OliTable {
  std::vector<OliTextLine> titles[3];  // title lines of the three kinds
  std::vector<double> tabs;            // tab positions in characters
  std::vector<OliTextLine> headings, units, body;
  std::vector<OliTextLine> foot;  // foot lines under the rows (extreme values), after a rule
};

// The numbers of a figure command. Nearly every command has a few (a line four, a filled
// quadrangle nine); those stay inside the command, so that a figure of a hundred thousand
// commands is read without a heap block for each. More go to the heap, all of them.
class OliNumbers {
 public:
  static constexpr std::size_t kInside = 10;

  OliNumbers() = default;
  OliNumbers(std::initializer_list<double> values) {
    reserve(values.size());
    for (double v : values) push_back(v);
  }
  OliNumbers(const OliNumbers&) = default;
  OliNumbers& operator=(const OliNumbers&) = default;
  // What is moved from is left empty, not pointing at a store it gave away.
  OliNumbers(OliNumbers&& o) noexcept
      : heap_(std::move(o.heap_)), size_(o.size_), outside_(o.outside_) {
    for (std::size_t k = 0; !outside_ && k < size_; ++k) inside_[k] = o.inside_[k];
    o.clear();
  }
  OliNumbers& operator=(OliNumbers&& o) noexcept {
    if (this != &o) {
      heap_ = std::move(o.heap_);
      size_ = o.size_;
      outside_ = o.outside_;
      for (std::size_t k = 0; !outside_ && k < size_; ++k) inside_[k] = o.inside_[k];
      o.clear();
    }
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const double* data() const { return outside_ ? heap_.data() : inside_; }
  const double* begin() const { return data(); }
  const double* end() const { return data() + size_; }
  double operator[](std::size_t k) const { return data()[k]; }

  void reserve(std::size_t n) {
    if (n > kInside && !outside_) move_out();
    if (outside_) heap_.reserve(n);
  }
  void push_back(double v) {
    if (!outside_ && size_ < kInside) {
      inside_[size_++] = v;
      return;
    }
    push_back_outside(v);
  }
  void clear() {
    heap_.clear();
    outside_ = false;
    size_ = 0;
  }

 private:
  void move_out() {
    heap_.assign(inside_, inside_ + size_);
    outside_ = true;
  }
  [[gnu::noinline]] void push_back_outside(double v) {
    if (!outside_) move_out();
    heap_.push_back(v);
    ++size_;
  }

  double inside_[kInside] = {};
  std::vector<double> heap_;
  std::size_t size_ = 0;
  bool outside_ = false;
};

struct OliFigureCommand {
  int code = 0;
  OliNumbers numbers;
  std::string text;  // the text of the codes 2, 3, 9, 10; the symbol name of 27 and 34
};

// One row of a strip figure: its own window in strip units (x1, x2, y1, y2, y upwards; a
// row given by its height alone has x1 = x2 = 0), the height that must still fit on the
// page when the row is placed (it keeps an action row with the rows below it), and its
// commands.
struct OliStripRow {
  double window[4] = {0, 0, 0, 0};
  double keep = 0;
  std::vector<OliFigureCommand> commands;
};

struct OliFigure {
  std::vector<OliTextLine> captions;  // caption lines of both groups, in order
  std::vector<OliTextLine> head;      // text head of a strip figure
  bool headTitle = false;             // the head's first line is its title
  int size = -1;                      // -1: the window is in paper centimetres
  double window[4] = {0, 0, 0, 0};    // x1, x2, y1, y2 as written
  std::vector<OliFigureCommand> commands;
  // A strip drawn row by row (the size line "-2"); window and commands are then unused.
  bool strip = false;
  std::vector<OliStripRow> rows;
};

// One curve of an XY plot: the title of its format (three blocks of lines), its flag word
// and its values at the start and the end of each piece, in the plot's piece order.
struct OliXYCurve {
  std::vector<OliTextLine> titles[3];
  unsigned long flags = 0;
  std::vector<double> values;  // two per piece
};

// One entry of an XY plot: one strip with its own value range across; a group entry holds
// several curves.
struct OliXYEntry {
  std::vector<OliTextLine> titles[3];
  unsigned long style = 0;  // 0x1: the area between the curve and the zero line is filled
  double lo = 0, hi = 0;    // the range as written (lo may lie above hi)
  std::vector<OliXYCurve> curves;
};

struct OliXYPlot {
  std::vector<OliTextLine> titles[3];
  std::vector<double> stations;  // start and end station of each piece
  double start = 0, end = 0;     // the smallest start and the largest end
  unsigned long flags = 0;       // the plot's flag word, as written
  std::vector<OliXYEntry> entries;
};

enum class OliBlockKind { Paragraph, Table, Figure, Contents, Layout, Note, XYPlot };

struct OliBlock {
  OliBlockKind kind = OliBlockKind::Note;
  OliParagraph paragraph;
  OliTable table;
  OliFigure figure;
  OliXYPlot plot;
  // Layout: the record's name ("YPOS", "MARGINS", "BOOKMARK", "NEWPAGE", "LIBMASK", ...),
  // its numbers and its text. Contents and notes keep their text in `text`.
  std::string what;
  std::vector<double> numbers;
  std::string text;
  // The block ended before its end line (a cut or damaged file); what was read is kept.
  bool cut = false;
};

struct OliDocument {
  std::vector<OliBlock> blocks;
};

// Where includes may be followed: directories given as absolute or relative paths. An
// include outside all of them is refused.
struct OliReadOptions {
  std::vector<std::string> roots;
  int maxDepth = 8;
};

// Receives the blocks of a list one by one in file order, each as soon as it is read; returns
// false to stop the reading (what was read so far stays handed over).
using OliBlockSink = std::function<bool(OliBlock&& block)>;

// Reads the print list at `path`. A file that cannot be opened gives a document with one
// note.
OliDocument Oli_Read_Document(const std::string& path, const OliReadOptions& options);
// The same, handing each block to `sink` instead of keeping the document: the reader then
// holds only the file being read (and the files including it) and the block at hand.
void Oli_Read_Document_Blocks(const std::string& path, const OliReadOptions& options,
                              const OliBlockSink& sink);
// Reads print-list text; `directory` is where relative includes are looked up.
OliDocument Oli_Read_Document_Text(std::string_view text, const std::string& directory,
                                   const OliReadOptions& options);

// Splits one text line into runs and inline objects. `style` carries the attributes that
// are open at its start and holds those open at its end.
OliTextLine Oli_Parse_Text_Line(std::string_view line, unsigned* style);
// The line's text without mark-up, code page 850 (tabs become one blank).
std::string Oli_Plain_Text(const OliTextLine& line);
// The line as mark-up that Oli_Parse_Text_Line (from no open attribute) reads back as the
// same runs and inline objects: attributes switched where a run's style changes, back to
// none at the end, the inline objects after the text.
std::string Oli_Markup_Text(const OliTextLine& line);
