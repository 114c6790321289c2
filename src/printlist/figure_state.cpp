// Figure writer: the writer's one state (Oli_Plot) and what sets it up: opening a figure
// with its header, the file stack of one level, scale choice, text angle, bounding box and
// the conversions between world and paper units.
//
// Invariants: the bounding box is widened by every drawing and emptied only by
// OliPlot_Reset_Box; opening a figure sets the directions and the orientation sign from
// the window after the rotation step, and the dimension state word to 0.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "base/console.h"
#include "base/messages.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/sorting.h"
#include "printlist/figure.h"
#include "printlist/figure_internal.h"
#include "platform/grft/number_format.h"
#include "platform/text/cp850.h"
#include "printlist/user_text.h"

OliPlotState Oli_Plot;
FILE*& Oli_File = Oli_Plot.Oli_File;

namespace {

// Drawing scales 1:V offered for figures, finest first.
constexpr int kScaleDenominators[] = {5,   10,  25,  50,  75,  100, 125,  150,  175,
                                      200, 250, 300, 350, 400, 500, 750, 1000, 1500};

constexpr int kCaptionLength = 79;

void write_caption_group(const OliPlotCaptions* captions, int first) {
  int flag[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (captions && captions->text[first + i][0] != '\0') flag[i] = 1;
  Fprintf_If_File(Oli_File, " %d %d %d\n", flag[0], flag[1], flag[2]);
  for (int i = 0; i < 3; ++i) {
    if (!flag[i]) continue;
    // At most 79 characters, also when a caption fills its 80 bytes without an end.
    const char* t = captions->text[first + i];
    const std::string text = Oli_User_Text({t, std::find(t, t + kCaptionLength, '\0')});
    Fprintf_If_File(Oli_File, " %s\n", text.c_str());
  }
}

}  // namespace

namespace figure_detail {

void take_turning(double rotation) {
  turning = {rotation, std::cos(rotation), std::sin(rotation)};
}

CommandLine& CommandLine::add_converted(int value) {
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  append(digits, static_cast<std::size_t>(end - digits));
  return *this;
}

RecentNumber recent_numbers[1 << kRecentBits];

CommandLine& CommandLine::number_converted(double value) {
  RecentNumber& slot = recent_number(std::bit_cast<std::uint64_t>(value));
  if (slot.length != 0 && slot.bits == std::bit_cast<std::uint64_t>(value)) {
    append(slot.text, slot.length);  // kept, but the line has no room for the whole slot
    return *this;
  }
  // "%lf" of the largest double has 316 characters.
  char digits[331];
  digits[0] = ' ';
  const char* end = formatFixed(digits + 1, value, 6);
  const auto length = static_cast<std::size_t>(end - digits);
  if (length <= sizeof slot.text) {
    slot.bits = std::bit_cast<std::uint64_t>(value);
    slot.length = static_cast<std::uint8_t>(length);
    std::memcpy(slot.text, digits, length);
  }
  append(digits, length);
  return *this;
}

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* put_pair(char* at, std::uint32_t pair) {
  std::memcpy(at, kDigitPairs + 2 * pair, 2);
  return at + 2;
}

// The "%lf" text of a value held to the paper limit (|value| <= 1000, or no number), at
// `at` with the room of 331. A double is m * 2^e with an integer m below 2^53, so value *
// 10^6 = m * 5^6 * 2^(e + 6), shifted right with the bits that fall out deciding the
// rounding exactly (to even on a tie), as the C library rounds the exact binary value. Held
// to the limit, the value times 10^6 is at most 10^9: its digits are those of a 32-bit
// integer, a whole part of at most four digits and six decimals.
char* paper_lf(char* at, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0x7FF || !(std::fabs(value) <= OliPlot_Paper_Limit))
    return formatFixed(at, value, 6);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const int shift = -(e + 6);  // at least 37, as the value is below 2^10
  using Wide = unsigned __int128;
  const Wide n = static_cast<Wide>(m) * 15625;  // 5^6
  std::uint32_t q = 0;
  if (shift < 128) {
    Wide whole = n >> shift;
    const Wide rest = n - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    q = static_cast<std::uint32_t>(whole);
  }  // else n * 2^-shift is below 2^-39: it rounds to 0
  char* p = at;
  if (bits >> 63) *p++ = '-';
  const std::uint32_t units = q / 1000000, decimals = q % 1000000;
  if (units >= 1000) {
    p = put_pair(p, units / 100);
    p = put_pair(p, units % 100);
  } else if (units >= 100) {
    *p++ = static_cast<char>('0' + units / 100);
    p = put_pair(p, units % 100);
  } else if (units >= 10) {
    p = put_pair(p, units);
  } else {
    *p++ = static_cast<char>('0' + units);
  }
  *p++ = '.';
  p = put_pair(p, decimals / 10000);
  p = put_pair(p, decimals / 100 % 100);
  return put_pair(p, decimals % 100);
}

}  // namespace

char* put_paper_number_converted(char* at, double value) {
  RecentNumber& slot = recent_number(std::bit_cast<std::uint64_t>(value));
  // The conversion takes a room of its own; the text (at most 14 characters) goes to the
  // slot and to `at` in copies of their whole room.
  char digits[331];
  digits[0] = ' ';
  const auto length = static_cast<std::size_t>(paper_lf(digits + 1, value) - digits);
  slot.bits = std::bit_cast<std::uint64_t>(value);
  slot.length = static_cast<std::uint8_t>(length);
  std::memcpy(slot.text, digits, sizeof slot.text);
  std::memcpy(at, digits, kPaperNumberRoom);
  return at + length;
}

void CommandLine::append_long(const char* text, std::size_t n) {
  if (capacity_ != 0) {
    long_.reserve(2 * (size_ + n));
    long_.assign(line_, size_);
    capacity_ = 0;
  }
  long_.append(text, n);
  size_ = long_.size();
}

}  // namespace figure_detail

void OliPlot_Reset_State() { Oli_Plot = OliPlotState{}; }

void OliPlot_Open_Window(FILE* file, double x1, double y1, double x2, double y2, double sx,
                         double sy, double rotation, const OliPlotCaptions* captions) {
  OliPlotState& s = Oli_Plot;
  s.Oli_File = file;
  s.dimension_state = 0;
  s.sx = sx;
  s.sy = sy;
  s.scale_max = std::max(sx, sy);
  s.scale_min = std::min(sx, sy);
  s.rotation = rotation;
  s.text_angle = 0;

  if (Num_Round(std::fabs(rotation), 3) != 0) {
    double cx[4] = {x1, x2, x2, x1};
    double cy[4] = {y1, y1, y2, y2};
    Map_Points_To_Local(cx, cy, 4, 0, 0, rotation, 1);
    const double xlo = cx[Index_Of_Extreme(4, cx, 0)], xhi = cx[Index_Of_Extreme(4, cx, 1)];
    const double ylo = cy[Index_Of_Extreme(4, cy, 0)], yhi = cy[Index_Of_Extreme(4, cy, 1)];
    const bool x_up = x2 > x1, y_up = y2 > y1;
    x1 = x_up ? xlo : xhi;
    x2 = x_up ? xhi : xlo;
    y1 = y_up ? ylo : yhi;
    y2 = y_up ? yhi : ylo;
  }

  s.y_sum = y1 + y2;
  s.x_direction = x2 > x1 ? 1 : 3;
  s.y_direction = y2 > y1 ? 0 : 2;
  s.y_down = y2 > y1 ? 0 : 1;
  s.orientation = (x2 > x1) == (y2 > y1) ? 1 : -1;

  Fprintf_If_File(Oli_File, "#SHOWGRAFIC\n");
  write_caption_group(captions, 0);
  write_caption_group(captions, 3);
  Fprintf_If_File(Oli_File, "-1\n");
  Fprintf_If_File(Oli_File, "%lf %lf %lf %lf\n", OliPlot_On_Paper(x1 * sx),
                  OliPlot_On_Paper(x2 * sx), OliPlot_On_Paper(y1 * sy), OliPlot_On_Paper(y2 * sy));
}

void OliPlot_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                  double rotation, const OliPlotCaptions* captions) {
  OliPlot_Open_Window(file, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void OliPlot_Begin_Grafic(FILE* file, double x1, double y1, double x2, double y2, double sx,
                          double sy) {
  OliPlot_Open_Window(file, x1, y1, x2, y2, sx, sy, 0, nullptr);
}

void OliPlot_Push_File(FILE* file) {
  Oli_Plot.Oli_File_Prev = Oli_Plot.Oli_File;
  Oli_Plot.Oli_File = file;
}

void OliPlot_Pop_File() { Oli_Plot.Oli_File = Oli_Plot.Oli_File_Prev; }

void OliPlot_Paper_to_World(double length, double* wx, double* wy) {
  if (wx) *wx = length / Oli_Plot.sx;
  if (wy) *wy = length / Oli_Plot.sy;
}

void OliPlot_World_To_Paper(double x, double y, double* px, double* py) {
  figure_detail::turn(&x, &y);
  if (px) *px = OliPlot_On_Paper(x * Oli_Plot.sx);
  if (py) *py = OliPlot_On_Paper(y * Oli_Plot.sy);
}

int OliPlot_Choose_Scale(double paper_w, double paper_h, double world_w, double world_h) {
  const double q = std::min(paper_w / (100 * world_w), paper_h / (100 * world_h));
  for (int i = 0; i < static_cast<int>(std::size(kScaleDenominators)); ++i)
    if (1.0 / kScaleDenominators[i] < q) return i;
  Msg_Set_Mode(kMsgBox);
  Msg_Printf("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                   "  -> Geometriedaten überprüfen und korrigieren."_cp);
  return -1;
}

void Oli_Set_Format_Version(int version) { Oli_Plot.format_version = version; }

int Oli_Get_Format_Version() { return Oli_Plot.format_version; }

void OliPlot_Set_Dimension_Options(int word) { Oli_Plot.dimension_options = word; }

void OliPlot_Set_Angle(double angle) {
  constexpr double kTurn = 2 * std::numbers::pi;
  angle *= Oli_Plot.orientation;
  // A huge angle goes to its exact remainder of a turn plus one turn at once (a rounded
  // multiple of the turn could leave a value that subtracting one more turn no longer
  // changes); the rest one by one, so that an exact multiple of a turn still ends at 2 pi.
  if (angle > 4 * kTurn) angle = std::fmod(angle, kTurn) + kTurn;
  while (angle > kTurn) angle -= kTurn;
  Oli_Plot.text_angle = angle;
}

double OliPlot_Get_Angle() { return Oli_Plot.text_angle; }

void OliPlot_Reset_Box() {
  OliPlotState& s = Oli_Plot;
  s.box_xmin = 1e100;
  s.box_ymin = 1e100;
  s.box_xmax = -1e100;
  s.box_ymax = -1e100;
}

void OliPlot_Get_Box(double* xmin, double* ymin, double* xmax, double* ymax) {
  if (xmin) *xmin = Oli_Plot.box_xmin;
  if (ymin) *ymin = Oli_Plot.box_ymin;
  if (xmax) *xmax = Oli_Plot.box_xmax;
  if (ymax) *ymax = Oli_Plot.box_ymax;
}
