// Print-list renderer: what the parts of the reader share (not for callers).
//
// Reader walks the lines of one file; figure_reader.cpp reads figure blocks through it and
// include.cpp reads included files into the same document. `chain` holds the resolved
// paths of the files being read, outermost first, so that an include that comes back to
// one of them is refused.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/oliview/document.h"

namespace oliview_detail {

bool To_Number(std::string_view token, double* value);

// Exact powers of ten: every one up to 1e22 is a double without rounding.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The digits at p, at most eight: their count and their value. Where eight bytes are at
// hand they are taken as one word: the first byte that is no digit is found from the word,
// and the digits before it are added up pairwise in three multiplications.
[[gnu::always_inline]] inline std::size_t Digit_Run(const char* p, const char* last, std::uint64_t* value) {
  if constexpr (std::endian::native == std::endian::little) {
    if (last - p >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, p, sizeof word);
      const std::uint64_t x = word ^ 0x3030303030303030u;  // the digits become 0 ... 9
      // The high bit of each byte that is no digit (a byte of 10 or more); a carry out of
      // such a byte only reaches the bytes after it.
      const std::uint64_t other = ((x + 0x7676767676767676u) | x) & 0x8080808080808080u;
      const std::size_t n = other ? static_cast<std::size_t>(std::countr_zero(other)) / 8 : 8;
      if (n == 0) {
        *value = 0;
        return 0;
      }
      std::uint64_t d = x << (8 * (8 - n));  // as eight digits with leading zeros
      d = d * 10 + (d >> 8);                 // pairs of digits
      d = (((d & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
           (((d >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
          32;
      *value = d;
      return n;
    }
  }
  std::uint64_t d = 0;
  std::size_t n = 0;
  for (; n < 8 && p + n < last && static_cast<unsigned char>(p[n] - '0') < 10; ++n)
    d = d * 10 + static_cast<std::uint64_t>(p[n] - '0');
  *value = d;
  return n;
}

// The short plain decimal the writers print ("-12.345", "7", "0.000") at p, ending at
// `last` or at a blank or tab: its digits as an integer, then one division by the power of
// ten of its decimals. With at most 15 digits the integer is exact in a double, and so is
// the power; the one division then rounds correctly and gives the double from_chars and
// strtod give. The end of the number, or nullptr for any other form (which To_Number reads).
[[gnu::always_inline]] inline const char* Scan_Short_Decimal(const char* p, const char* last,
                                                             double* value) {
  static constexpr std::uint64_t kTens[] = {1,      10,      100,      1000,     10000,
                                            100000, 1000000, 10000000, 100000000};
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  // The places before the point are few: one by one.
  std::uint64_t digits = 0;
  const char* start = p;
  while (p < last && static_cast<unsigned char>(*p - '0') < 10)
    digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
  std::size_t count = static_cast<std::size_t>(p - start), decimals = 0;
  if (p < last && *p == '.' && count <= 15) {
    ++p;
    std::size_t n = 0;
    do {
      std::uint64_t run = 0;
      n = Digit_Run(p, last, &run);
      digits = digits * kTens[n] + run;
      p += n;
      decimals += n;
    } while (n == 8 && count + decimals <= 15);
    count += decimals;
  }
  if (count == 0 || count > 15 || (p < last && *p != ' ' && *p != '\t')) return nullptr;
  const double v = static_cast<double>(static_cast<std::int64_t>(digits)) / kExactPowersOfTen[decimals];
  *value = negative ? -v : v;
  return p;
}
bool To_Int(std::string_view token, int* value);
std::vector<std::string_view> Split_Lines(std::string_view text);
// Blank-separated tokens of a line.
std::vector<std::string_view> Line_Tokens(std::string_view line);
// Reads a flag word written "0x%x" (or plain decimal).
bool To_Flag_Word(std::string_view token, unsigned long* value);

// Where the readers of one list and its includes hand their blocks; once the sink has said
// stop, every reader of the chain ends.
struct BlockOut {
  const OliBlockSink* sink;
  bool stopped = false;
};

class Reader {
 public:
  Reader(std::string_view text, std::string directory, const OliReadOptions& options,
         std::vector<std::string>* chain, BlockOut* out);
  void run();

  // Shared with the figure and include readers.
  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;  // the next line to read
  std::string directory_;
  const OliReadOptions& options_;
  std::vector<std::string>* chain_;
  BlockOut* out_;
  // The command store of the last figure handed on, emptied: the next figure fills it
  // without growing it again.
  std::vector<OliFigureCommand> spare_commands_;

  // Hands a block read whole (or cut) on.
  void emit(OliBlock&& block);
  void note(const std::string& text);
  // Keeps the block as read, marks it as cut and adds the note after it.
  void cut(OliBlock* block, const char* what);
  // Reads `count` numbers from the lines at hand (several lines when needed); false at a
  // keyword line, at the end or at a token that is no number.
  bool numbers_line(std::size_t count, std::vector<double>* out);
  bool text_lines(std::size_t count, std::vector<OliTextLine>* out);

 private:
  void layout(const std::string& what, std::vector<double> numbers, const std::string& text);
  void read_layout_record(std::string_view line);
  void read_simple(const std::string& what);
  void read_contents();
  bool format_record(OliParagraph* p);
  void read_paragraphs();
  void read_table();
  void read_text();
  void read_include();
};

// Reads a figure block from its caption flags on (the keyword line, and a strip's head, were
// just read into `head`).
void Read_Figure(Reader* reader, OliFigure head);
// Reads the commands of a figure or of a strip row up to their end (" -1" or "0"); false
// when they break off (the lines up to the next keyword line are passed over).
bool Read_Figure_Commands(Reader* reader, std::vector<OliFigureCommand>* out);
// Reads a "#STRIPEGRAFIC" block whose keyword line was just read (strip_reader.cpp).
void Read_Strip(Reader* reader);
// Reads a "#SHOWXYPLOT" block whose keyword line was just read (xy_plot_reader.cpp).
void Read_XY_Plot(Reader* reader);
// Reads the file into `doc` (a note when it cannot be read).
void Read_List_File(const std::string& path, const OliReadOptions& options,
                    std::vector<std::string>* chain, BlockOut* out);

}  // namespace oliview_detail
