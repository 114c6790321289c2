// Print-list writer: numbered chapter headings with their counters and bookmarks.
//
// A heading of level 1 to 6 raises its counter and clears the counters of the deeper
// levels; its number is the counters of levels 1 to its own ("2.1."). Headings of a level
// up to min(bookmark nesting, bookmark depth - 1) open a bookmark nesting level (kind 16)
// and close the levels still open at or below theirs first (kind 17). From format version
// 335 on a heading is a paragraph; below it, a small figure.
//
// The heading text is one line: line breaks and the name brackets inside it are replaced.
// State: the heading fields of oli_writer (writer_internal.h).
#include <algorithm>
#include <cstdarg>
#include <string>

#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/paragraph.h"
#include "printlist/user_text.h"
#include "printlist/writer.h"
#include "printlist/writer_internal.h"

namespace {

constexpr int kLevels = 6;
constexpr int kBookmarkOpen = 16;
constexpr int kBookmarkClose = 17;
constexpr int kBookmarkFigureEnd = 15;

// How a heading of each level looks, in paragraph and in figure form.
struct LevelLook {
  int style;
  bool emphasised;
  double space_after;  // cm
  int text_height;     // index of the figure text height
  double text_y;       // cm, in the figure
  double figure_height;
  bool thickened;  // the figure text is written four times, slightly shifted
};

constexpr LevelLook kLooks[kLevels] = {
    {5, false, 0.1, 5, 0.2, 0.8, false}, {4, true, 0, 4, 0.1, 0.7, true},
    {4, true, 0, 4, 0.1, 0.7, true},     {4, true, 0, 4, 0.1, 0.7, false},
    {4, true, 0, 4, 0.1, 0.7, false},    {4, true, 0, 4, 0.1, 0.7, false},
};

// Margin offset of the tab position after the number fields, by numbering depth.
double number_gap(int depth) {
  if (depth == 3) return 0.3;
  if (depth == 4) return 0.2;
  return 0.35;
}

// Counts a heading of level (1..6) and returns its number text ("1.1.0.1.").
std::string count_heading(int level) {
  OliWriterState& w = oli_writer;
  w.numbering_depth = std::max(std::max(w.numbering_depth, 1), level);
  ++w.counters[level - 1];
  for (int i = level; i < kLevels; ++i) w.counters[i] = 0;
  std::string number;
  for (int i = 0; i < level; ++i) number += std::to_string(w.counters[i]) + ".";
  return number;
}

// Tab position of the heading text: the number fields of the levels in use and a gap.
double tab_position() {
  const OliWriterState& w = oli_writer;
  double p = 0;
  for (int i = 0; i < std::min(w.numbering_depth, kLevels); ++i) p += w.number_widths[i];
  return p + number_gap(w.numbering_depth);
}

bool tab_stop_used() { return !oli_writer.unnumbered && !oli_writer.number_and_blank; }

// How a heading treats its bookmark: a kind to set it with, or none at all.
struct Bookmark {
  bool on;
  int kind;
};

void set_widths_from_flags() {
  OliWriterState& w = oli_writer;
  for (int i = 0; i < kLevels; ++i) w.number_widths[i] = w.digit_flags[i] == 1 ? 0.28 : 0.48;
}

int paragraph_heading(std::FILE* file, int level, Bookmark mark, const std::string& title) {
  OliWriterState& w = oli_writer;
  const LevelLook& look = kLooks[level - 1];
  const std::string number = count_heading(level);

  if (w.print_headings) {
    Oli_Set_Left_Margin(file, 0);
    OLI_setYPositionCM(file, 1, 0.254f);
    OLI_reserveSpaceCM(file, 3.0f);
  }

  std::string line = title, bookmark = title;
  double offset = 0;
  if (!w.unnumbered) {
    const std::string head = "\xCE@" + number;
    line = head + (w.number_and_blank ? " " : "\xCE" "t") + title;
    bookmark = head + " " + title;
    w.last_number = number;
    if (tab_stop_used()) offset = tab_position();
  }
  if (mark.on && level <= w.bookmark_depth) OLI_setBookmark(file, mark.kind, bookmark.c_str());
  if (!w.print_headings) return 0;

  OliPara_Set_Style(look.style);
  if (offset != 0) {
    const double tab = offset;
    OliPara_Set_Tabs(17, nullptr, &tab, 1);
  }
  if (look.emphasised) OliPara_Printf(file, "\xCEH%s\xCEr\n", line.c_str());
  else OliPara_Printf(file, "%s\n", line.c_str());
  int result;
  if (look.space_after != 0) {
    OliPara_Add_Space_After(look.space_after);
    result = OliPara_End(file);
    OLI_setYPositionCM(file, 1, static_cast<float>(look.space_after));
  } else {
    result = OliPara_End(file);
  }
  Oli_Set_Left_Margin(file, offset);
  return result;
}

void figure_text(std::FILE* file, const LevelLook& look, double x, const std::string& text) {
  const int copies = look.thickened ? 4 : 1;
  for (int k = 0; k < copies; ++k) {
    const double dx = (k & 1) ? 0.01 : 0, dy = (k & 2) ? 0.01 : 0;
    std::fprintf(file, " 2 %lf %lf «%s»\n"_cp, x + dx, look.text_y + dy, text.c_str());
  }
}

int figure_heading(std::FILE* file, int level, Bookmark mark, const std::string& title) {
  OliWriterState& w = oli_writer;
  const LevelLook& look = kLooks[level - 1];
  const std::string number = count_heading(level);

  Oli_Set_Left_Margin(file, 0);
  OLI_reserveSpaceCM(file, 3.0f);
  std::fprintf(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n %lf %lf %lf %lf\n 7 %d\n", 0.0, 17.0,
               0.0, look.figure_height, look.text_height);
  std::string last = title;
  double margin = 0;
  if (w.unnumbered) {
    figure_text(file, look, 0, title);
  } else if (w.number_and_blank) {
    w.last_number = number;
    last = number + " " + title;
    figure_text(file, look, 0, last);
  } else {
    w.last_number = number;
    for (int i = 0; i < level; ++i)
      figure_text(file, look, i * w.number_widths[i], std::to_string(w.counters[i]) + ".");
    margin = tab_position();
    figure_text(file, look, margin, title);
  }
  std::fprintf(file, " -1\n");
  if (mark.on && level <= w.bookmark_depth) {
    OLI_setBookmark(file, mark.kind, last.c_str());
    OLI_setBookmark(file, kBookmarkFigureEnd, "");
  }
  OLI_setYPositionCM(file, 1, -0.6f);
  Oli_Set_Left_Margin(file, margin);
  return 0;
}

}  // namespace

void Oli_Init_Headings(int depth, int digit_flag, int mode) {
  OliWriterState& w = oli_writer;
  std::fill(std::begin(w.counters), std::end(w.counters), 0);
  w.numbering_depth = std::min(depth, kLevels);
  std::fill(std::begin(w.digit_flags), std::end(w.digit_flags), digit_flag);
  set_widths_from_flags();
  w.last_bookmark_level = -1;
  w.number_and_blank = mode & 1;
  w.unnumbered = (mode >> 1) & 1;
}

namespace {

// Opens the bookmark nesting level of a heading and closes the deeper ones still open; the
// kind its bookmark is set with (16 when it opened a level, else 0).
int nest_bookmarks(std::FILE* file, int level) {
  OliWriterState& w = oli_writer;
  const int nesting = std::min(w.bookmark_nesting, w.bookmark_depth - 1);
  if (level < 1 || level > nesting) return 0;
  if (w.last_bookmark_level >= level)
    for (int i = 0; i < w.last_bookmark_level - level + 1; ++i)
      OLI_setBookmark(file, kBookmarkClose, nullptr);
  w.last_bookmark_level = level;
  return kBookmarkOpen;
}

// A heading whose bookmark is `mark`; the nesting rule is applied first when `nest` is set.
int heading_v(std::FILE* file, int level, bool nest, Bookmark mark, const char* format,
              va_list args) {
  if (!file || level < 0) return 0;
  if (nest) mark = {true, nest_bookmarks(file, level)};
  const std::string text = writer_detail::format_line(format, args);

  if (level == 0) {
    const int style = OliPara_Get_Style();
    OLI_setYPositionCM(file, 1, 0.114f);
    OliPara_Set_Style(4);
    OliPara_Printf(file, "\xCEH%s\xCEr\n", Oli_User_Text(text).c_str());
    OliPara_Set_Style(style);
    return OliPara_End(file);
  }

  level = std::min(level, kLevels);
  const std::string title = Oli_User_Text(text);
  const int result = Oli_Get_Format_Version() > 334 ? paragraph_heading(file, level, mark, title)
                                                    : figure_heading(file, level, mark, title);
  if (level == 1) OLI_setYPositionCM(file, 1, -0.19f);
  return result;
}

int clamp_level(int level) { return std::clamp(level, 1, kLevels) - 1; }

}  // namespace

int Oli_Heading(std::FILE* file, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = heading_v(file, level, true, {}, format, args);
  va_end(args);
  return result;
}

int Oli_Heading_Bookmark_Only(std::FILE* file, int level, const char* format, ...) {
  // Only the paragraph form leaves the printing out; level 0 and the figure form print.
  OliWriterState& w = oli_writer;
  const int saved = w.print_headings;
  w.print_headings = 0;
  va_list args;
  va_start(args, format);
  const int result = heading_v(file, level, true, {}, format, args);
  va_end(args);
  w.print_headings = saved;
  return result;
}

int Oli_Heading_No_Bookmark(std::FILE* file, int level, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = heading_v(file, level, false, {false, 0}, format, args);
  va_end(args);
  return result;
}

int Oli_Heading_With_Bookmark_Kind(std::FILE* file, int level, int kind, const char* format,
                                   ...) {
  va_list args;
  va_start(args, format);
  const int result = heading_v(file, level, false, {true, kind}, format, args);
  va_end(args);
  return result;
}

void Oli_Set_Heading_Digits(const int* flags) {
  OliWriterState& w = oli_writer;
  if (flags)
    for (int i = 0; i < std::min(w.numbering_depth, kLevels); ++i) w.digit_flags[i] = flags[i];
  set_widths_from_flags();
}

void Oli_Numbering_Off() { oli_writer.unnumbered = 1; }
void Oli_Numbering_On() { oli_writer.unnumbered = 0; }
void Oli_Set_Bookmark_Depth(int depth) { oli_writer.bookmark_depth = depth; }
void Oli_Set_Bookmark_Nesting(int depth) { oli_writer.bookmark_nesting = depth; }
int Oli_Get_Heading_Counter(int level) { return oli_writer.counters[clamp_level(level)]; }
void Oli_Set_Heading_Counter(int level, int value) {
  oli_writer.counters[clamp_level(level)] = value;
}
void Oli_Inc_Heading_Counter(int level) { ++oli_writer.counters[clamp_level(level)]; }

const char* Oli_Last_Heading_Number() {
  return oli_writer.unnumbered ? nullptr : oli_writer.last_number.c_str();
}

void Oli_Close_Bookmarks(std::FILE* file) {
  for (int i = 0; i < oli_writer.last_bookmark_level; ++i)
    OLI_setBookmark(file, kBookmarkClose, nullptr);
  oli_writer.last_bookmark_level = -1;
}
