// Helpers shared by the files of the figure writer (not for callers outside it).
//
// They read and change Oli_Plot only as the writer's operations do: turning by the
// rotation, widening the bounding box and writing one command line into Oli_File.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/console.h"
#include "printlist/figure.h"

namespace figure_detail {

// The texts of recently written numbers by their bit patterns. Coordinates come again and
// again (a curve's corner is written by its fill, its edge and the next part's fill), and
// a look-up costs a fraction of the digits. A slot is taken by the last number hashed to
// it; only short texts (the paper's coordinates) are kept. The table is small enough to
// stay near the processor while the lists stream through the caches: a number is mostly
// asked for again within a few rows of a curve, and a larger table waits on memory for
// every new number's slot longer than a conversion takes.
struct RecentNumber {
  std::uint64_t bits;
  std::uint8_t length;  // 0: empty
  char text[23];
};
inline constexpr int kRecentBits = 10;
extern RecentNumber recent_numbers[1 << kRecentBits];

inline RecentNumber& recent_number(std::uint64_t bits) {
  return recent_numbers[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kRecentBits)];
}

// One command line of Oli_File assembled in memory and written in one piece. Its numbers
// take the form of "%lf" (six decimals, the C library's rounding of the exact binary
// value), digit for digit as the formatted output wrote them, at a fraction of its cost:
// the figures of a large wall hold millions of them. Nothing is written to a null file.
// A line lives on the stack, or with Room::File right at the write position of the file's
// buffer when that has the room, so that writing it only moves the position; only a line
// longer than its room (a polygon of many points) moves to the heap. Between making a line
// in the file's buffer and writing it nothing else may be written to the file.
class CommandLine {
 public:
  enum class Room { Own, File };
  explicit CommandLine(std::string_view head, Room room = Room::Own) : file_(Oli_File) {
    if (room == Room::File) {
      if (char* at = Stream_Room(file_, kRoom)) line_ = at;
    }
    append(head.data(), head.size());
  }
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;
  CommandLine& add(const char* text) {
    append(text, std::strlen(text));
    return *this;
  }
  // The digits of the value: a single digit (a polygon's count, a colour index) inline.
  CommandLine& add(int value) {
    if (static_cast<unsigned>(value) < 10) {
      const char digit = static_cast<char>('0' + value);
      append(&digit, 1);
      return *this;
    }
    return add_converted(value);
  }
  // " " and the value as "%lf". A number kept in its slot is copied inline (most of them
  // are: the call and the frame of the digits cost more than the copy); the rest are
  // converted out of line.
  CommandLine& number(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const RecentNumber& slot = recent_number(bits);
    if (slot.length != 0 && slot.bits == bits && size_ + sizeof slot.text <= capacity_) {
      // The whole slot in one fixed-size copy, of which the length counts: a copy of the
      // text's own length branches on it, and the lengths vary from number to number.
      std::memcpy(line_ + size_, slot.text, sizeof slot.text);
      size_ += slot.length;
      return *this;
    }
    return number_converted(value);
  }
  void write() {
    if (capacity_ != 0 && line_ != room_)
      Stream_Advance(file_, size_);
    else
      Write_If_File(file_, {data(), size_});
  }
  std::string text() const { return std::string(data(), size_); }
  std::string_view view() const { return {data(), size_}; }

 private:
  static constexpr std::size_t kRoom = 240;
  const char* data() const { return capacity_ != 0 ? line_ : long_.data(); }
  void append(const char* text, std::size_t n) {
    if (size_ + n <= capacity_) {
      std::memcpy(line_ + size_, text, n);
      size_ += n;
    } else {
      append_long(text, n);
    }
  }
  void append_long(const char* text, std::size_t n);
  CommandLine& number_converted(double value);
  CommandLine& add_converted(int value);
  std::FILE* file_;
  char* line_ = room_;  // room_ or the file's buffer
  // Room of line_; 0 once the line has moved to long_.
  std::size_t capacity_ = kRoom;
  std::size_t size_ = 0;
  std::string long_;
  char room_[kRoom];
};

// " " and the "%lf" text of a paper coordinate (the value times its scale), held to the
// paper limit, put at `at`; answers the end. Held to the limit, a coordinate has at most 14
// characters (" -1000.000000", or what is no number); `at` needs the room of a whole slot's
// text (kPaperNumberRoom), as a kept text is copied in one move of that size. A command
// line of a few points is thus made in a room of known size, with no check of the room per
// number.
inline constexpr std::size_t kPaperNumberRoom = sizeof RecentNumber::text;
char* put_paper_number_converted(char* at, double value);
inline char* put_paper_number(char* at, double paper) {
  const double value = OliPlot_On_Paper(paper);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const RecentNumber& slot = recent_number(bits);
  if (slot.length != 0 && slot.bits == bits) {
    std::memcpy(at, slot.text, sizeof slot.text);
    return at + slot.length;
  }
  return put_paper_number_converted(at, value);
}

// Makes a command line of at most N bytes by `make(at)`, which puts it at `at` and answers
// its end, right in the file's buffer where that has the room for N, else in a room of its
// own, and writes it (nothing to a null file, which still has it made). `make` writes
// nothing else to the file.
template <std::size_t N, typename Make>
inline void write_made(Make make) {
  std::FILE* file = Oli_File;
  if (char* at = Stream_Room(file, N)) {
    Stream_Advance(file, static_cast<std::size_t>(make(at) - at));
    return;
  }
  char own[N];
  Write_If_File(file, {own, static_cast<std::size_t>(make(own) - own)});
}

// Writes a whole command line as it stands (nothing to a null file). Inline, so that a
// fixed command is copied with its length known.
inline void write_command(std::string_view line) { Write_If_File(Oli_File, line); }

// Writes the first `length` bytes of a kept line of N bytes (length <= N). Where the file's
// buffer has room for all N, the whole array goes there in one copy of fixed size and only
// `length` bytes are written: a copy of the line's own length branches on it.
template <std::size_t N>
inline void write_kept_prefix(const char* line, std::size_t length) {
  if (char* at = Stream_Room(Oli_File, N)) {
    std::memcpy(at, line, N);
    Stream_Advance(Oli_File, length);
  } else {
    Write_If_File(Oli_File, {line, length});
  }
}
template <std::size_t N>
inline void write_kept(const char (&line)[N], std::size_t length) {
  write_kept_prefix<N>(line, length);
}

// The cosine and sine of the rotation they were taken for: a figure turns millions of
// points at one rotation.
struct Turning {
  double angle = 0.0, c = 1.0, s = 0.0;
};
inline Turning turning;
void take_turning(double rotation);

// The cosine and sine of the figure's rotation now.
inline void turning_now(double* c, double* s) {
  const double rotation = Oli_Plot.rotation;
  if (std::bit_cast<std::uint64_t>(rotation) != std::bit_cast<std::uint64_t>(turning.angle))
    take_turning(rotation);
  *c = turning.c;
  *s = turning.s;
}

// Turns a point by the figure's rotation about the origin as Map_Points_To_Local turns at
// scale 1 (unchanged at rotation 0). Inline, as every point of every primitive is turned.
inline void turn(double* x, double* y) {
  double c = 1, s = 0;
  turning_now(&c, &s);
  const double dx = *x, dy = *y;
  *x = c * dx + s * dy;
  *y = c * dy - s * dx;
}

// Widens the bounding box by a world point (before the rotation).
inline void widen_box(double x, double y) {
  OliPlotState& s = Oli_Plot;
  s.box_xmin = std::min(s.box_xmin, x);
  s.box_ymin = std::min(s.box_ymin, y);
  s.box_xmax = std::max(s.box_xmax, x);
  s.box_ymax = std::max(s.box_ymax, y);
}
// Two corners of a rectangle, turned and ordered to the window.
struct Corners {
  double x1, y1, x2, y2;
};
// Writes " 24" for a filled rectangle: widens the box, turns and orders the corners.
Corners write_fill_rectangle(double x1, double y1, double x2, double y2);
// The vector loop (x1, y1), (x1, y2), (x2, y2), (x2, y1) of a filled rectangle.
void vector_rectangle_loop(const Corners& corners);

// The lines of a dimension between two turned points, drawn at rotation 0: the dimension
// line overshooting both points by h, and at each point its options allow the extension
// line and the end mark (an oblique tick, or a dot).
void dimension_lines(double x1, double y1, double x2, double y2, double h);

// Vector plot stream (see figure_vector.cpp). Points handed in are world points after the
// rotation; the y-down mirroring happens inside unless said otherwise.
// Inline, as every primitive asks.
inline bool vector_open() { return Oli_Plot.vector.file != nullptr; }
// Open and able to take areas (filling 0 or more).
inline bool vector_fills() { return vector_open() && Oli_Plot.vector.filling >= 0; }
// The y of a turned world point as the vector file holds it.
double vector_y(double y);
void vector_group(bool open);
void vector_line(double x1, double y1, double x2, double y2);
// vector_line where the stream is open: a call only then.
inline void vector_line_if_open(double x1, double y1, double x2, double y2) {
  if (vector_open()) vector_line(x1, y1, x2, y2);
}
// "-area / inner filling"; the loops follow.
void vector_area(int inner_loops);
// Edge forms of a loop: polygon edges, straight edges of a hole, and those of a rectangle
// whose closing edge is written with four decimals.
enum class Edges { Polygon, Hole, Rectangle };
void vector_loop(int n, const double* x, const double* y, Edges edges);
// A loop of arc edges in vector coordinates (already mirrored); an edge with radius 0 is
// straight.
void vector_arc_loop(int n, const double* x, const double* y, const double* radii);
// A text entity; fixed_angle ("0." or "90.") in place of the angle in degrees when given.
void vector_text(double x, double y, int alignment, double degrees, const char* fixed_angle,
                 const char* text);

}  // namespace figure_detail
