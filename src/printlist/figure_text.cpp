// Figure writer: texts. Plain texts (" 2"), turned texts (" 14" then " 3"), anchored
// texts (" 9") and anchored turned texts (" 14" then " 10").
//
// A text stands between the bytes 0xAE and 0xAF on its line; every text passes through
// Oli_User_Text first, so no text can end the line or the brackets early. Only the turned
// forms move their point by the figure's rotation. The printf forms format the caller's
// own format and cut the result to 254 characters. While the vector plot file is open each
// text is also written there as a text entity with its keypad alignment.
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "base/console.h"
#include "base/fast_format.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/figure_internal.h"
#include "printlist/text_format.h"
#include "printlist/user_text.h"

namespace {

// Anchor codes of the " 9" and " 10" lines: 192 + horizontal + vertical (+ 256 turned).
constexpr int kAnchorCentred = 210;
constexpr int kAnchorLeftOf = 212;
constexpr int kAnchorBelow = 226;
constexpr int kAnchorAbove = 202;
constexpr int kAnchorCentredVertical = 466;

constexpr int kPrintfLength = 254;

// Alignments of the vector text entity: the keypad, top row 7 8 9 (left, centre, right),
// middle row 4 5 6, bottom row 1 2 3.
constexpr int kAlignTopLeft = 7;
constexpr int kAlignCentre = 5;
constexpr int kAlignMiddleRight = 6;
constexpr int kAlignBottomCentre = 8;
constexpr int kAlignTopCentre = 2;

// " 14" with the text angle relative to the figure, in degrees.
void write_angle() {
  const double degrees = (Oli_Plot.text_angle - Oli_Plot.rotation) * 180 / std::numbers::pi;
  figure_detail::CommandLine(" 14", figure_detail::CommandLine::Room::File)
      .number(degrees)
      .add(" 0\n")
      .write();
}

// A text of up to the printf forms' length: its line in a room of known size (that of the
// anchored form's two more numbers and its anchor), the text made safe right there.
constexpr std::size_t kAnchoredRoom =
    1 + 11 + 4 * figure_detail::kPaperNumberRoom + 1 + 11 + 2 + kPrintfLength + 2;

char* put_int(char* at, int value) { return std::to_chars(at, at + 11, value).ptr; }

// " «text»" and the line's end, the text made safe where it stands; answers the line's end.
char* put_quoted(char* p, std::string_view text) {
  std::memcpy(p, " «"_cp, 2);
  p += 2;
  std::memcpy(p, text.data(), text.size());
  Oli_User_Text_In_Place(p, p + text.size());
  p += text.size();
  std::memcpy(p, "»\n"_cp, 2);
  return p + 2;
}

// The two writers of a figure's texts; no number of a figure is written as a minus zero.
void write_text(int code, double x, double y, const char* text) {
  std::string room;
  const std::string_view given = Without_Minus_Zero(text ? text : "", &room);
  if (given.size() <= kPrintfLength) {
    figure_detail::write_made<kAnchoredRoom>([&](char* line) {
      using figure_detail::put_paper_number;
      line[0] = ' ';
      char* p = put_int(line + 1, code);
      p = put_paper_number(p, x * Oli_Plot.sx);
      p = put_paper_number(p, y * Oli_Plot.sy);
      return put_quoted(p, given);
    });
    return;
  }
  const std::string t = Oli_User_Text(given);
  figure_detail::CommandLine(" ", figure_detail::CommandLine::Room::File)
      .add(code)
      .number(OliPlot_On_Paper(x * Oli_Plot.sx))
      .number(OliPlot_On_Paper(y * Oli_Plot.sy))
      .add(" «"_cp)
      .add(t.c_str())
      .add("»\n"_cp)
      .write();
}

void write_anchored(int code, double x, double y, int anchor, const char* text) {
  std::string room;
  const std::string_view given = Without_Minus_Zero(text ? text : "", &room);
  if (given.size() <= kPrintfLength) {
    figure_detail::write_made<kAnchoredRoom>([&](char* line) {
      using figure_detail::put_paper_number;
      const double sx = Oli_Plot.sx, sy = Oli_Plot.sy;
      line[0] = ' ';
      char* p = put_int(line + 1, code);
      p = put_paper_number(p, x * sx);
      p = put_paper_number(p, y * sy);
      p = put_paper_number(p, x * sx);
      p = put_paper_number(p, y * sy);
      *p++ = ' ';
      p = put_int(p, anchor);
      return put_quoted(p, given);
    });
    return;
  }
  const std::string t = Oli_User_Text(given);
  const double px = OliPlot_On_Paper(x * Oli_Plot.sx), py = OliPlot_On_Paper(y * Oli_Plot.sy);
  figure_detail::CommandLine(" ", figure_detail::CommandLine::Room::File)
      .add(code)
      .number(px)
      .number(py)
      .number(px)
      .number(py)
      .add(" ")
      .add(anchor)
      .add(" «"_cp)
      .add(t.c_str())
      .add("»\n"_cp)
      .write();
}

// The angle of the turned texts in the vector file: rotation plus text angle, in degrees.
double vector_degrees() {
  return (Oli_Plot.rotation + Oli_Plot.text_angle) * 180 / std::numbers::pi;
}

// Keypad alignment of the printf forms; 5 for values outside their tables.
int keypad(int vertical, int horizontal) {
  const int row = vertical == 2 ? 7 : vertical == 4 ? 4 : vertical == 0 ? 1 : -1;
  const int column = horizontal == 3 ? 0 : horizontal == 4 ? 1 : horizontal == 1 ? 2 : -1;
  return row < 0 || column < 0 ? kAlignCentre : row + column;
}

// Anchor from the alignment codes of the printf forms.
int printf_anchor(int vertical, int horizontal) {
  const int v = vertical == 0 ? 8 : vertical == 4 ? 16 : 32;
  const int h = horizontal == 1 ? 4 : horizontal == 4 ? 2 : 1;
  return 192 + h + v;
}

// The printf forms' text, cut to kPrintfLength.
struct Formatted {
  char text[kPrintfLength + 1];
};
void format_text(Formatted* out, const char* format, va_list args) {
  Format_V(out->text, sizeof out->text, format, args);
}

}  // namespace

void OliPlot_Text(double x, double y, const char* text) {
  write_text(2, x, y, text);
  figure_detail::vector_text(x, y, kAlignTopLeft, 0, "0.", text);
}

void OliPlot_Text_Rotated(double x, double y, const char* text) {
  figure_detail::turn(&x, &y);
  write_angle();
  write_text(3, x, y, text);
  figure_detail::vector_text(x, y, kAlignTopLeft, vector_degrees(), nullptr, text);
}

void OliPlot_Text_Centred(double x, double y, const char* text) {
  write_anchored(9, x, y, kAnchorCentred, text);
  figure_detail::vector_text(x, y, kAlignCentre, 0, "0.", text);
}

void OliPlot_Text_Centred_Rotated(double x, double y, const char* text) {
  figure_detail::turn(&x, &y);
  write_angle();
  write_anchored(10, x, y, kAnchorCentred, text);
  figure_detail::vector_text(x, y, kAlignCentre, vector_degrees(), nullptr, text);
}

void OliPlot_Text_Left_Of(double x, double y, const char* text) {
  write_anchored(9, x, y, kAnchorLeftOf, text);
  figure_detail::vector_text(x, y, kAlignMiddleRight, 0, "0.", text);
}

void OliPlot_Text_Below(double x, double y, const char* text) {
  write_anchored(9, x, y, kAnchorBelow, text);
  figure_detail::vector_text(x, y, kAlignBottomCentre, 0, "0.", text);
}

void OliPlot_Text_Above(double x, double y, const char* text) {
  write_anchored(9, x, y, kAnchorAbove, text);
  figure_detail::vector_text(x, y, kAlignTopCentre, 0, "0.", text);
}

void OliPlot_Text_Centred_Vertical(double x, double y, const char* text) {
  write_anchored(9, x, y, kAnchorCentredVertical, text);
  figure_detail::vector_text(x, y, kAlignCentre, 90, "90.", text);
}

void OliPlot_Printf_Centred(double x, double y, int vertical, int horizontal,
                            const char* format, ...) {
  va_list args;
  va_start(args, format);
  Formatted f;
  format_text(&f, format, args);
  va_end(args);
  write_anchored(9, x, y, printf_anchor(vertical, horizontal), f.text);
  figure_detail::vector_text(x, y, keypad(vertical, horizontal), vector_degrees(), nullptr,
                             f.text);
}

void OliPlot_Printf_Centred_Rotated(double x, double y, int vertical, int horizontal,
                                    const char* format, ...) {
  va_list args;
  va_start(args, format);
  Formatted f;
  format_text(&f, format, args);
  va_end(args);
  figure_detail::turn(&x, &y);
  write_angle();
  write_anchored(10, x, y, printf_anchor(vertical, horizontal), f.text);
  figure_detail::vector_text(x, y, keypad(vertical, horizontal), vector_degrees(), nullptr,
                             f.text);
}
