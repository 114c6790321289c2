// Table writer: block shape, widths and headings, marker cells and sums, extreme marks,
// row selection at the column stride, cell kinds, footnotes, page flags and the end of the
// program on too few allocated columns.
#include "printlist/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"
#include "platform/winlib/testing.h"
#include "printlist/golden.h"
#include "printlist/paragraph.h"
#include "printlist/writer.h"
#include "support/reset_all.h"

namespace {

using golden::Sink;

using golden::Record;
std::string ypos(int mode, float d) {
  return Record([&](FILE* f) { OLI_setYPositionCM(f, mode, d); });
}
std::string page_flags(int flags) {
  return Record([&](FILE* f) { OLI_setFlags(f, flags); });
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t lf = text.find('\n', pos);
    out.push_back(text.substr(pos, lf - pos));
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  return out;
}

// Number of times `part` occurs in `text`.
int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

class Table : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() { Reset_All_State(); }
  // A numeric column over the values.
  static void numeric(OliSpalte* c, const char* title, const char* unit, int width,
                      int decimals, const double* values) {
    std::snprintf(c->title, sizeof c->title, "%s", title);
    std::snprintf(c->unit, sizeof c->unit, "%s", unit);
    c->width = width;
    c->decimals = decimals;
    c->data = values;
  }
  int write(int ncols, int nrows, int x = 0, unsigned flags = 0, const int* row_on = nullptr) {
    return OliTabelle(sink.file(), ncols, nrows, cols.data(), row_on, nullptr, x, flags,
                      nullptr, nullptr, 0, nullptr);
  }
  std::vector<OliSpalte> cols;
  Sink sink;
};

TEST_F(Table, OneRowNumberColumnWholeBlock) {
  Oli_Alloc_Spalten(1, &cols);
  write(1, 3);
  // One column: no tab line, and the column line still ends with the tab count 0.
  EXPECT_BYTES(sink.take(), ypos(1, 0.1f) +
                                "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n"
                                "  \xCErNr  \n"
                                "      \n"
                                "    1\n    2\n    3\n"
                                "#END_OF_TEXT\n" +
                                ypos(1, -0.4f));
}

TEST_F(Table, GroupHeadingSpansItsColumns) {
  const double a[] = {1.5, -2.25}, b[] = {3, 4}, c[] = {5, 6};
  Oli_Alloc_Spalten(4, &cols);
  numeric(&cols[1], "a", "m", 6, 2, a);
  numeric(&cols[2], "b", "m", 6, 2, b);
  numeric(&cols[3], "c", "kN", 6, 1, c);
  std::strcpy(cols[1].groupHeading, "Feld");
  std::strcpy(cols[2].groupHeading, "=");
  cols[0].tabStop = 0;
  write(4, 2, 0, kTabNoPositionMoves);
  const std::vector<std::string> l = lines_of(sink.take());
  ASSERT_GE(l.size(), 8u);
  // Two heading lines and a unit line; three tab stops among the first three columns.
  EXPECT_EQ(l[1], " 0 0 0");
  EXPECT_EQ(l[2], " 2 1 -1 -1 2");
  // The first group column's stop stays at the group's start (5); after the group the
  // stop lies at both widths + 2 further on.
  EXPECT_EQ(l[3], " 5.000000 19.000000");
  // The row-number column keeps its place; "Feld" is centred over 6 + 1 + 6 = 13.
  EXPECT_EQ(l[4], " " + std::string(5, ' ') + std::string(5, ' ') + "\xCErFeld" +
                      std::string(5, ' ') + std::string(7, ' '));
  // Titles and units stand over the integer digits of numbers with decimals.
  EXPECT_EQ(l[5], "  \xCErNr  " + std::string("   \xCEra   ") + "   \xCErb   " +
                      "    \xCErc  ");
  EXPECT_EQ(l[6], std::string(6, ' ') + "   m   " + "   m   " + "   kN  ");
  EXPECT_EQ(l[7], "    1   1.50   3.00    5.0");
  EXPECT_EQ(l[8], "    2  -2.25   4.00    6.0");
}

TEST_F(Table, MarkerCellsAndSums) {
  const double v[] = {2e100, 3e100, 1e100, -1e100, -2e100, -3e100, 2.5};
  const double s[] = {1.25, 3e100, -2e100, -3e100, 2, 0, 1};
  const double n[] = {1, 2e100, 1, 1, 1, 1, 1};
  Oli_Alloc_Spalten(3, &cols);
  numeric(&cols[0], "v", "m", 6, 2, v);
  numeric(&cols[1], "s", "kN", 6, 2, s);
  numeric(&cols[2], "n", "kN", 6, 2, n);
  cols[1].sumFlag = cols[2].sumFlag = 1;
  cols[1].factor = 2;  // markers are recognised before the factor
  write(3, 7, 0, kTabNoPositionMoves);
  const std::vector<std::string> l = lines_of(sink.take());
  ASSERT_GE(l.size(), 13u);
  const char* expected_v[] = {"  n.e. ", "   auto", "    \xEC  ", "   -\xEC  ",
                              "    ---", "       ", "   2.50"};
  const char* expected_s[] = {"   2.50", "   auto", "    ---", "       ",
                              "   4.00", "   0.00", "   2.00"};
  for (int r = 0; r < 7; ++r) {
    EXPECT_EQ(l[6 + r].substr(0, 7), expected_v[r]) << r;
    EXPECT_EQ(l[6 + r].substr(7, 7), expected_s[r]) << r;
  }
  // The sum leaves out "auto" and the dashes; a "n.e." value makes the sum "n.e.". The
  // first other column carries the sum sign at its second character.
  EXPECT_EQ(l[13], "  \xB2    " + std::string("   8.50") + "  n.e. " +
                       " \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(Table, CellsRoundHalvesUp) {
  // Commercial rounding (DIN 1333): a half rounds up, 2.5 to 3 and 0.125 to 0.13; a
  // printed conversion alone rounds an exact binary half to even. A small negative value
  // that rounds to zero prints without its sign.
  struct Case {
    double value;
    int decimals;
    const char* cell;
  };
  const Case cases[] = {
      {2.5, 0, "     3"},    {0.5, 0, "     1"},   {3.5, 0, "     4"},
      {0.125, 2, "  0.13"},  {2.346, 2, "  2.35"},  {-0.004, 2, "  0.00"},
      {1e20, 0, " 100000000000000000000"},
  };
  for (const Case& k : cases) {
    Oli_Alloc_Spalten(1, &cols);
    numeric(&cols[0], "x", "m", 5, k.decimals, &k.value);
    write(1, 1, 0, kTabNoPositionMoves);
    EXPECT_EQ(lines_of(sink.take())[5], k.cell) << k.value;
  }
}

// A number cell shows the value rounded half up (towards plus infinity; 1.005 and 9.995 lie
// below their halves in binary) as "%*.*f" shows it, in the digits formatNumber writes:
// signs, zeros, every decimal count, widths below and above the number's length, and values
// beyond the short way to the digits.
TEST(FormatCell, NumbersAsTheRoundedConversion) {
  const auto expected = [](double value, int width, int decimals) {
    double x = value;
    if (std::fabs(x) < 1e15) x = Num_Round(x, decimals);
    char field[512];
    const int n = formatNumber(x, decimals == 0 ? FORMAT_WHOLE_WITHOUT_DECIMALS : 0, width, 0,
                               decimals, field);
    return " " + std::string(field, static_cast<std::size_t>(n));
  };
  const auto cell = [](double value, int width, int decimals) {
    return Oli_Format_Cell("m", &value, 0, width, width, decimals, 1.0, 0, 0, nullptr);
  };
  struct Case {
    double value;
    int width, decimals;
    const char* cell;
  };
  const Case cases[] = {
      {0.0, 6, 2, "   0.00"},     {-0.0, 6, 2, "   0.00"},    {-0.004, 6, 2, "   0.00"},
      {2.675, 6, 2, "   2.68"},   {-2.675, 6, 2, "  -2.67"},  {1.005, 0, 2, " 1.00"},
      {-2.5, 3, 0, "  -2"},       {9.995, 4, 2, " 9.99"},    {0.0005, 8, 3, "    0.001"},
      {123456.789, 2, 1, " 123456.8"}, {1e-9, 12, 9, "  0.000000001"},
      {-7.25, -4, 1, " -7.2"},    {1e14 + 0.5, 0, 0, " 100000000000001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cell(c.value, c.width, c.decimals), c.cell) << c.value;
    EXPECT_EQ(cell(c.value, c.width, c.decimals), expected(c.value, c.width, c.decimals));
  }
  EXPECT_EQ(cell(-1.5, 300, 1), expected(-1.5, 300, 1));  // the field stops at 255
  // A zero in cm² is a dash in the middle of the field, of an even width too.
  const double zero = 0;
  EXPECT_EQ(Oli_Format_Cell("cm\xCE/2", &zero, 0, 6, 6, 2, 1.0, 0, 0, nullptr), "    -  ");
  // Every decimal count over magnitudes from 1e-7 to 1e16, both signs, exact halves.
  std::uint64_t seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const int decimals = static_cast<int>(seed >> 60);
    const int width = static_cast<int>((seed >> 20) % 24);
    const double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
    double value = mantissa * std::pow(10.0, static_cast<int>((seed >> 4) % 24) - 7);
    if (i % 4 == 1) value = -value;
    if (i % 8 == 3) value = std::floor(value * 1e3) / 1e3 + 0.0005;
    ASSERT_EQ(cell(value, width, decimals), expected(value, width, decimals))
        << value << " " << width << " " << decimals;
  }
  // Counts of the last decimal place around every power of ten a cell shows: one digit
  // more or less, the zeros before the point and behind it.
  for (int decimals = 0; decimals <= 13; ++decimals)
    for (int e = 0; e + decimals <= 15; ++e)
      for (const double k : {std::pow(10.0, e) - 1, std::pow(10.0, e), std::pow(10.0, e) + 1})
        for (const double sign : {1.0, -1.0}) {
          const double value = sign * k / std::pow(10.0, decimals);
          ASSERT_EQ(cell(value, 3, decimals), expected(value, 3, decimals))
              << value << " " << decimals;
        }
}

TEST_F(Table, NotANumberIsNoExtreme) {
  // A value that is not a number prints as stars and never takes a mark from the real
  // extremes of its column or of the table.
  const double v[] = {std::nan(""), 1, 5, -3};
  Oli_Alloc_Spalten(1, &cols);
  numeric(&cols[0], "x", "m", 5, 0, v);
  cols[0].markMode1 = 1;
  cols[0].markMode2 = -1;
  write(1, 4, 0, kTabNoPositionMoves);
  std::vector<std::string> l = lines_of(sink.take());
  EXPECT_EQ(l[5], " *****");
  EXPECT_EQ(l[7], " \xCEu    5\xCEr");
  EXPECT_EQ(l[8], " \xCE" "b   -3\xCEr");

  Oli_Alloc_Spalten(1, &cols);
  numeric(&cols[0], "x", "m", 5, 0, v);
  write(1, 4, 999, kTabNoPositionMoves);
  l = lines_of(sink.take());
  EXPECT_EQ(l[5], " *****");
  EXPECT_EQ(l[7], " \xCE" "b    5\xCEr");
}

TEST_F(Table, ExtremeSelectorAndMarkModes) {
  // Six columns, three rows; the largest value 9 stands in column 4, row 1; the smallest
  // -7 in column 2, row 2.
  const double c[6][3] = {{1, 2, 3}, {0, 5, -7}, {4, 4, 4}, {2, 9, 1}, {3, 3, 3}, {1, 0, 2}};
  struct Case {
    int x;
    const char* cell;  // the marked cell of the selected value
    int count;
  };
  const Case cases[] = {
      {999, "\xCE" "b   9\xCEr", 1},   {1000, "\xCEu   9\xCEr", 1},  {-2, "\xCEu  -7\xCEr", 1},
      {-999, "\xCE" "b  -7\xCEr", 1},  {4, "\xCEu   9\xCEr", 1},     {0, "\xCE", 1},
  };
  for (const Case& k : cases) {
    Oli_Alloc_Spalten(6, &cols);
    for (int i = 0; i < 6; ++i) numeric(&cols[i], "x", "m", 4, 0, c[i]);
    write(6, 3, k.x, kTabNoPositionMoves);
    const std::string written = sink.take();
    if (k.x == 0) EXPECT_EQ(occurrences(lines_of(written)[6], "\xCE"), 0);
    else EXPECT_EQ(occurrences(written, k.cell), k.count) << k.x;
  }

  // Mark modes: 3 underlines the smallest and the largest absolute value, -1 makes the
  // smallest value bold; bold rows add to them.
  const double m[] = {-4, 0.5, 3, -0.25};
  const int bold_rows[] = {0, 0, 1, 0};
  Oli_Alloc_Spalten(2, &cols);
  numeric(&cols[0], "u", "m", 6, 2, m);
  numeric(&cols[1], "b", "m", 6, 2, m);
  cols[0].markMode1 = 3;
  cols[1].markMode2 = -1;
  cols[1].boldRows = bold_rows;
  write(2, 4, 0, kTabNoPositionMoves);
  const std::vector<std::string> l = lines_of(sink.take());
  EXPECT_EQ(l[6], " \xCEu -4.00\xCEr \xCE" "b -4.00\xCEr");
  EXPECT_EQ(l[7], "   0.50   0.50");
  EXPECT_EQ(l[8], "   3.00 \xCE" "b  3.00\xCEr");
  EXPECT_EQ(l[9], " \xCEu -0.25\xCEr  -0.25");
}

// A marker cell takes bold but never the underline; a number takes the underline before
// bold.
TEST(FormatCell, MarkersTakeBoldButNoUnderline) {
  struct Case {
    double value;
    int underline, bold;
    const char* cell;
  };
  const Case cases[] = {
      {2e100, 0, 0, "  n.e. "},          {2e100, 1, 0, "  n.e. "},
      {2e100, 0, 1, " \xCE" "b n.e. \xCEr"}, {2e100, 1, 1, " \xCE" "b n.e. \xCEr"},
      {2.5, 0, 0, "   2.50"},            {2.5, 1, 0, " \xCEu  2.50\xCEr"},
      {2.5, 0, 1, " \xCE" "b  2.50\xCEr"},   {2.5, 1, 1, " \xCEu  2.50\xCEr"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Oli_Format_Cell("m", &c.value, 0, 6, 6, 2, 1.0, c.underline, c.bold, nullptr),
              c.cell)
        << c.value << " " << c.underline << c.bold;
}

// A table's rows are its cells as the cell formatter writes them, whatever the widths
// (a few blanks, more than a block of them, beyond the field limit), the marks of extremes
// and bold rows, markers and text columns in between.
TEST_F(Table, RowsAreTheCellsOfTheCellFormatter) {
  const double a[] = {1.25, -37.5, 2e100, 0.004, 123456.789, -0.5};
  const double b[] = {-2.5, 7.0, 1e7, -1e-9, 3e100, 42.0};
  const double c[] = {0.0005, -1e14, 5.5, 2.25, -2e100, 99.999};
  const int bold[] = {0, 1, 1, 0, 1, 0};
  const char names[6][8] = {"eins", "zwei", "drei", "vier", "fuenf", "sechs"};
  Oli_Alloc_Spalten(4, &cols);
  numeric(&cols[0], "a", "m", 6, 2, a);
  cols[0].markMode1 = 2;  // the largest magnitude underlined
  numeric(&cols[1], "b", "kN", 24, 0, b);
  cols[1].boldRows = bold;
  std::snprintf(cols[2].title, sizeof cols[2].title, "%s", "Name");
  std::snprintf(cols[2].unit, sizeof cols[2].unit, "%s", "TXT");
  cols[2].width = 7;
  cols[2].data = names;
  cols[2].stride = sizeof names[0];
  numeric(&cols[3], "c", "m", 300, 3, c);
  cols[3].markMode1 = 2;
  cols[3].boldRows = bold;
  write(4, 6, 0, kTabNoPositionMoves);
  const std::vector<std::string> lines = lines_of(sink.take());
  const auto end = std::find(lines.begin(), lines.end(), "#END_OF_TEXT");
  ASSERT_GE(end - lines.begin(), 6);
  const double* values[] = {a, b, nullptr, c};
  const int widths[] = {6, 24, 7, 255};
  const int decimals[] = {2, 0, 0, 3};
  const int largest[] = {4, -1, -1, 1};  // the row of each column's underlined extreme
  for (int r = 0; r < 6; ++r) {
    std::string row;
    for (int k = 0; k < 4; ++k) {
      const bool u = r == largest[k], f = (k == 1 || k == 3) && bold[r];
      row += k == 2 ? Oli_Format_Cell("TXT", names[r], r, widths[k], widths[k], 0, 1.0, 0, 0,
                                      nullptr)
                    : Oli_Format_Cell(cols[k].unit, &values[k][r], r, cols[k].width,
                                      cols[k].width, decimals[k], 1.0, u, f, nullptr);
    }
    EXPECT_EQ(*(end - 6 + r), row) << "row " << r;
  }
}

// Columns without marks, bold rows or footnotes are written in runs: their rows are still the
// cells of the cell formatter, for markers, values near and beyond them, infinity, a value
// that is not a number, a factor, a record stride, a zero in cm², a field as wide as the
// field limit, and a run broken by a marked column and a text column.
TEST_F(Table, PlainColumnRunsAreTheCellsOfTheCellFormatter) {
  struct Rec {
    double x, y;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double a[] = {1.25, 2e100, -2e100, 3e100, -3e100, 1e100, -1e100, 1.5e100, inf, -inf,
                      nan, 9.9e98, 2e100 + 1e85, -0.004, 1e20, 0.0};
  constexpr int kRows = static_cast<int>(std::size(a));
  std::vector<Rec> recs(kRows);
  std::vector<double> b(kRows);
  for (int r = 0; r < kRows; ++r) {
    recs[static_cast<std::size_t>(r)] = {a[(r + 5) % kRows], 10.0 * r - 73.4567};
    b[static_cast<std::size_t>(r)] = a[(r + 11) % kRows];
  }
  const char names[kRows][6] = {"a", "b", "c", "d", "e", "f", "g", "h",
                                "i", "j", "k", "l", "m", "n", "o", "p"};
  Oli_Alloc_Spalten(7, &cols);
  numeric(&cols[0], "a", "m", 8, 2, a);
  numeric(&cols[1], "x", "kN", 3, 0, &recs[0].x);
  cols[1].stride = sizeof(Rec);
  numeric(&cols[2], "y", "cm\xCE/2", 10, 3, &recs[0].y);
  cols[2].stride = sizeof(Rec);
  cols[2].factor = 0.0;  // every value a zero in cm²: the dash
  numeric(&cols[3], "b", "m", 255, 1, b.data());
  numeric(&cols[4], "u", "m", 6, 2, b.data());
  cols[4].markMode1 = 2;  // not plain: the largest magnitude underlined
  std::snprintf(cols[5].title, sizeof cols[5].title, "%s", "Name");
  std::snprintf(cols[5].unit, sizeof cols[5].unit, "%s", "TXT");
  cols[5].width = 5;
  cols[5].data = names;
  cols[5].stride = sizeof names[0];
  numeric(&cols[6], "f", "kN", 7, 4, a);
  cols[6].factor = -2.5;
  write(7, kRows, 0, kTabNoPositionMoves | kTabFieldWidths);
  const std::vector<std::string> lines = lines_of(sink.take());
  const auto end = std::find(lines.begin(), lines.end(), "#END_OF_TEXT");
  ASSERT_GE(end - lines.begin(), kRows);
  // The largest magnitude of b, its first infinity, is the one marked.
  const int underlined =
      static_cast<int>(std::find_if(b.begin(), b.end(), [](double v) { return std::isinf(v); }) -
                       b.begin());
  for (int r = 0; r < kRows; ++r) {
    const auto cell = [&](int k, const void* item, int underline) {
      const OliSpalte& c = cols[static_cast<std::size_t>(k)];
      return Oli_Format_Cell(c.unit, item, r, c.width, c.width, c.decimals, c.factor,
                             underline, 0, nullptr);
    };
    const std::size_t i = static_cast<std::size_t>(r);
    const std::string row = cell(0, &a[i], 0) + cell(1, &recs[i].x, 0) +
                            cell(2, &recs[i].y, 0) + cell(3, &b[i], 0) +
                            cell(4, &b[i], r == underlined) + cell(5, names[i], 0) +
                            cell(6, &a[i], 0);
    EXPECT_EQ(*(end - kRows + r), row) << "row " << r;
  }
}

// The runs of plain columns over many rows of values of every magnitude a table shows, both
// signs, exact halves, every decimal count a column takes and widths below and above the
// numbers' lengths: each row is the cells of the cell formatter.
TEST_F(Table, PlainColumnRunsOverManyValuesAreTheCellsOfTheCellFormatter) {
  constexpr int kRows = 3000, kColumns = 8;
  std::vector<double> values(static_cast<std::size_t>(kRows * kColumns));
  std::uint64_t seed = 4711;
  for (double& v : values) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
    v = mantissa * std::pow(10.0, static_cast<int>((seed >> 3) % 20) - 6);
    if (seed & 1) v = -v;
    if ((seed >> 1) % 8 == 3) v = std::floor(v * 1e3) / 1e3 + 0.0005;
  }
  const int decimals[kColumns] = {0, 1, 2, 3, 4, 6, 2, 13};
  const int widths[kColumns] = {3, 8, 6, 12, 2, 20, 9, 5};
  const double factors[kColumns] = {1.0, 1.0, 1.0, 0.001, 1.0, 1.0, -2.5, 1.0};
  Oli_Alloc_Spalten(kColumns, &cols);
  for (int k = 0; k < kColumns; ++k) {
    OliSpalte& c = cols[static_cast<std::size_t>(k)];
    numeric(&c, "v", "kN", widths[k], decimals[k], &values[static_cast<std::size_t>(k)]);
    c.stride = kColumns * sizeof(double);
    c.factor = factors[k];
  }
  write(kColumns, kRows, 0, kTabNoPositionMoves | kTabFieldWidths);
  const std::vector<std::string> lines = lines_of(sink.take());
  const auto end = std::find(lines.begin(), lines.end(), "#END_OF_TEXT");
  ASSERT_GE(end - lines.begin(), kRows);
  for (int r = 0; r < kRows; ++r) {
    std::string row;
    for (int k = 0; k < kColumns; ++k)
      row += Oli_Format_Cell("kN", &values[static_cast<std::size_t>(r * kColumns + k)], r,
                             widths[k], widths[k], decimals[k], factors[k], 0, 0, nullptr);
    ASSERT_EQ(*(end - kRows + r), row) << "row " << r;
  }
}

// The value widths alone ask for the largest magnitude of a column: the markers "n.e.",
// "auto", "---" and blank and what is not a number are passed over as the marks pass them
// over; infinity's marker counts.
TEST_F(Table, ValueWidthsFollowTheLargestPrintedMagnitude) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> values;
    int width;  // of the column's cells: the last row's cell is its width + 1
  };
  const Case cases[] = {
      {{1.0, nan, 2e100, -12345.678}, 10},  // "-12345.68" and a blank before it
      {{-3e100, 3.5, -2e100, 1.0}, 5},      // "3.50"
      {{12345.5, -1e100}, 5},               // the marker "-\xEC  ", not the number, decides
  };
  for (const Case& k : cases) {
    Oli_Alloc_Spalten(1, &cols);
    numeric(&cols[0], "x", "m", 2, 2, k.values.data());
    write(1, static_cast<int>(k.values.size()), 0,
          kTabNoPositionMoves | kTabValueWidths | kTabFieldWidths);
    const std::vector<std::string> lines = lines_of(sink.take());
    const auto end = std::find(lines.begin(), lines.end(), "#END_OF_TEXT");
    ASSERT_NE(end, lines.end());
    const std::string& last = *(end - 1);
    EXPECT_EQ(static_cast<int>(last.size()), k.width + 1) << k.values[0] << " " << last;
  }
}

TEST_F(Table, RowSelectionAtTheColumnStride) {
  // Records of two reals; the column shows the second. Read next to each other the
  // values would be 10, 1, 20, 2, ... and the extremes would land on other rows.
  struct Record {
    double other;
    double value;
  };
  const Record r[] = {{10, 1},  {20, 3},  {30, 2},  {40, -1}, {50, -4},
                      {60, -2}, {70, -3}, {80, -3}, {90, 5}};
  Oli_Alloc_Spalten(1, &cols);
  numeric(&cols[0], "v", "m", 4, 0, &r[0].value);
  cols[0].stride = sizeof(Record);

  struct Case {
    unsigned flags;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // Ends, turning points (rows 1, 4, 5), the zero crossings between rows 2 and 3 and
      // between 7 and 8, and the extremes (rows 4 and 8).
      {kTabCharacteristicRows,
       {"    1", "    3", "    2", "   -1", "   -4", "   -2", "   -3", "    5"}},
      {kTabExtremeRows, {"   -4", "    5"}},
  };
  for (const Case& k : cases) {
    write(1, 9, 0, k.flags | kTabNoPositionMoves);
    std::vector<std::string> l = lines_of(sink.take());
    const std::vector<std::string> rows(l.begin() + 5, l.end() - 1);
    EXPECT_EQ(rows, k.rows) << k.flags;
  }
  // The caller's row-on array switches rows off in every mode; 0x200 reverses the order.
  const int on[] = {1, 0, 1, 0, 1, 0, 1, 0, 1};
  write(1, 9, 0, kTabReverse | kTabNoPositionMoves, on);
  std::vector<std::string> l = lines_of(sink.take());
  EXPECT_EQ(std::vector<std::string>(l.begin() + 5, l.end() - 1),
            (std::vector<std::string>{"    5", "   -3", "   -4", "    2", "    1"}));
}

TEST_F(Table, FlagsShapeTheColumnLineWidthsAndRows) {
  const double v[] = {0, 0.001, 12345.678};
  struct Case {
    unsigned flags;
    const char* column_line;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      // The title "Laenge" makes the column 6 wide; numbers that need more widen the cell.
      {0, " 1 1 -1 -1 0", {"   0.00", "   0.00", " 12345.68"}},
      {kTabNoUnitLine | kTabTrailingNumbers, " 1 0 -1 -1 0 0 0 0 0 0 0 0 2",
       {"   0.00", "   0.00", " 12345.68"}},
      {kTabFieldWidths, " 1 1 -1 -1 0", {" 0.00", " 0.00", " 12345.68"}},
      {kTabValueWidths, " 1 1 -1 -1 0", {"      0.00", "      0.00", "  12345.68"}},
      {kTabSkipZeroRows, " 1 1 -1 -1 0", {" 12345.68"}},  // 0.001 is 0 to two decimals
  };
  for (const Case& k : cases) {
    Oli_Alloc_Spalten(1, &cols);
    numeric(&cols[0], "Laenge", "m", 2, 2, v);
    write(1, 3, 0, k.flags | kTabNoPositionMoves);
    const std::vector<std::string> l = lines_of(sink.take());
    EXPECT_EQ(l[2], k.column_line) << k.flags;
    const std::size_t first = (k.flags & kTabNoUnitLine) ? 4 : 5;
    EXPECT_EQ(std::vector<std::string>(l.begin() + first, l.end() - 1), k.rows) << k.flags;
  }
}

TEST(TableWidth, RaisedAndLoweredCharactersCountFourFifths) {
  struct Case {
    const char* text;
    int width;
  };
  const Case cases[] = {
      {"Nr", 2},
      {"cm\xCE/2\xCEr", 3},                 // one raised character: no correction yet
      {"A\xCE\\abcde\xCEr", 5},            // five lowered: 6 less 1
      {"\xCE/abcdefghij", 8},               // ten raised to the end: 10 less 2
      {"\xCE" "bfett\xCEr \xCE/xy\xCEr", 7},  // bold counts in full
  };
  for (const Case& c : cases) EXPECT_EQ(Oli_Text_Width_Index(c.text), c.width) << c.text;
}

TEST_F(Table, TextCharAndBarCells) {
  char texts[3][12] = {"Ton", "Kies \xCE" "b!\xCEr", "zwei\nZeilen"};
  const char marks[] = {'x', 'y', 'z'};
  const OliBarChoice bars[] = {{4, 1, 5}, {0, 1, 0}, {2, 2, 7}};
  Oli_Alloc_Spalten(3, &cols);
  std::strcpy(cols[0].title, "-Boden");
  std::strcpy(cols[0].unit, "TXT Nachweis/Ausnutzung");
  cols[0].width = 10;
  cols[0].decimals = 12;  // one text row holds 12 bytes
  cols[0].data = texts;
  std::strcpy(cols[1].title, "+K");
  std::strcpy(cols[1].unit, "CHAR");
  cols[1].data = marks;
  std::strcpy(cols[2].title, "Bew.");
  std::strcpy(cols[2].unit, "GEW");
  cols[2].width = 22;
  cols[2].data = bars;
  write(3, 3, 0, kTabNoPositionMoves);
  const std::vector<std::string> l = lines_of(sink.take());
  // The unit line shows the text after "TXT "; the title "-Boden" stands left, "+K" right.
  EXPECT_EQ(l[4], "  \xCErBoden" + std::string(19, ' ') + "\xCErK" + std::string(9, ' ') +
                      "\xCErBew." + std::string(10, ' '));
  EXPECT_EQ(l[5].substr(0, 21), "  Nachweis/Ausnutzung");
  // Text rows are shown in the column's width, mark-up gets its room back, line breaks go;
  // a bar choice is right-aligned, count 0 leaves the cell empty.
  EXPECT_EQ(l[6], "  Ton" + std::string(16, ' ') + "   x " + std::string(16, ' ') +
                      " \xCE" "b\xCEu" "4 \x8C 16\xCEr");
  EXPECT_EQ(l[7], "  Kies \xCE" "b!\xCEr" + std::string(13, ' ') + "   y " + std::string(23, ' '));
  EXPECT_EQ(l[8], "  zwei Zeilen" + std::string(8, ' ') + "   z " + std::string(7, ' ') +
                      " \xCE" "b\xCEu" "2 \x8C 25 2er Bnd.\xCEr");

  // A text row of 1000 characters or more is taken for damaged data.
  std::vector<char> long_text(1001, 'a');
  long_text[1000] = '\0';
  Oli_Alloc_Spalten(1, &cols);
  std::strcpy(cols[0].unit, "TXT");
  cols[0].width = 8;
  cols[0].decimals = 1001;
  cols[0].data = long_text.data();
  write(1, 1, 0, kTabNoPositionMoves);
  EXPECT_EQ(lines_of(sink.take())[5], "  ?????  ");
}

// Text columns as wide as their rows are written in place: their cells are still those of
// the cell formatter, for line breaks, the angle quotes, mark-up, an empty text, a text cut
// to the column and one of the column's length, and no data at all.
TEST_F(Table, TextCellsOfTheRowWidthAreTheCellsOfTheCellFormatter) {
  constexpr int kSlot = 12;
  const char texts[][kSlot] = {"Ton",       "a\nb\rc",    "\xAE" "x\xAF", "Kies \xCE" "b!\xCEr",
                               "",          "abcdefghij", "abcdefghijk"};
  constexpr int kRows = static_cast<int>(std::size(texts));
  const double z[kRows] = {1, 2, 3, 4, 5, 6, 7};
  Oli_Alloc_Spalten(3, &cols);
  for (int k : {0, 2}) {
    std::snprintf(cols[k].title, sizeof cols[k].title, "%s", "Name");
    std::snprintf(cols[k].unit, sizeof cols[k].unit, "%s", "TXT");
    cols[k].decimals = kSlot;
    cols[k].stride = kSlot;
  }
  cols[0].width = kSlot;
  cols[0].data = texts;
  numeric(&cols[1], "z", "m", 5, 2, z);
  cols[2].width = 14;  // wider than its rows; no data: every row is empty
  write(3, kRows, 0, kTabNoPositionMoves | kTabFieldWidths);
  const std::vector<std::string> lines = lines_of(sink.take());
  const auto end = std::find(lines.begin(), lines.end(), "#END_OF_TEXT");
  ASSERT_GE(end - lines.begin(), kRows);
  for (int r = 0; r < kRows; ++r) {
    const std::string row =
        Oli_Format_Cell("TXT", texts[r], r, kSlot, kSlot, kSlot, 1.0, 0, 0, nullptr) +
        Oli_Format_Cell("m", &z[r], r, 5, 5, 2, 1.0, 0, 0, nullptr) +
        Oli_Format_Cell("TXT", nullptr, r, 14, 14, kSlot, 1.0, 0, 0, nullptr);
    EXPECT_EQ(*(end - kRows + r), row) << "row " << r;
  }
}

TEST_F(Table, SquareCentimetresShowADashForZero) {
  const double a[] = {0, 12.5, 1e-9};
  Oli_Alloc_Spalten(1, &cols);
  numeric(&cols[0], "A", "cm\xCE/2", 7, 2, a);
  write(1, 3, 0, kTabNoPositionMoves);
  const std::vector<std::string> l = lines_of(sink.take());
  EXPECT_EQ(l[5], "    -   ");
  EXPECT_EQ(l[6], "   12.50");
  EXPECT_EQ(l[7], "    -   ");
}

TEST_F(Table, FootnotesFollowTheTable) {
  Oli_Add_Footnote(1, "a", "nach DIN 4085");
  Oli_Add_Footnote(2, "a", "gleiches Zeichen: nicht aufgenommen");
  Oli_Add_Footnote(3, "bb", "nie benutzt");
  const double v[] = {1.5, 2.5};
  const int keys[] = {1, 0};
  Oli_Alloc_Spalten(1, &cols);
  numeric(&cols[0], "v", "m", 6, 2, v);
  cols[0].footnoteKeys = keys;
  write(1, 2, 0, kTabNoPositionMoves);
  const std::string written = sink.take();
  const std::vector<std::string> l = lines_of(written);
  // The column grows by the longest label (2); the label replaces blanks in front.
  EXPECT_EQ(l[5], "   1.50\xCE/a\xCEr ");
  EXPECT_EQ(l[6], "   2.50\xCE/\xCEr  ");
  EXPECT_NE(written.find(" \xCE/a\xCEr nach DIN 4085\n"), std::string::npos);
  EXPECT_EQ(written.find("nie benutzt"), std::string::npos);
  EXPECT_EQ(Oli_Footnote_Count(), 2);  // the second "a" was refused
}

TEST_F(Table, PageFlagsAroundLongTables) {
  std::vector<double> v(150, 1.0);
  Oli_Alloc_Spalten(1, &cols);
  numeric(&cols[0], "v", "m", 4, 0, v.data());
  write(1, 150, 0, kTabNoPositionMoves);
  std::string written = sink.take();
  EXPECT_EQ(written.rfind(page_flags(640), 0), 0u);
  EXPECT_EQ(occurrences(written, page_flags(640)), 1);
  EXPECT_EQ(occurrences(written, page_flags(896)), 0);

  // Flag 0x40: 640 before, 896 after; the closing call is made even for no table at all.
  EXPECT_EQ(write(1, 2, 0, kTabPageFlags | kTabNoPositionMoves), 1);
  written = sink.take();
  EXPECT_EQ(written.rfind(page_flags(640), 0), 0u);
  EXPECT_EQ(written.substr(written.size() - page_flags(896).size()), page_flags(896));
  write(1, 0, 0, kTabPageFlags);
  EXPECT_BYTES(sink.take(), page_flags(896));

  // A lower row limit makes a table of 12 rows long; 9 rows stay below it.
  Oli_Set_Table_Row_Limit(10);
  write(1, 12, 0, kTabNoPositionMoves);
  EXPECT_EQ(sink.take().rfind(page_flags(640), 0), 0u);
  write(1, 9, 0, kTabNoPositionMoves);
  EXPECT_EQ(occurrences(sink.take(), page_flags(640)), 0);
}

TEST_F(Table, TitleAndFootLines) {
  const int counts[] = {1, 0, 1};
  const char* titles[] = {"Schnittgr\x94\xE1" "en", "Bauzustand 1"};
  const char* foot[] = {"100% ausgenutzt"};
  Oli_Alloc_Spalten(1, &cols);
  OliTabelle(sink.file(), 1, 1, cols.data(), nullptr, nullptr, 0, kTabNoUnitLine, counts,
             titles, 1, foot);
  const std::string written = sink.take();
  EXPECT_EQ(written.find("#SHOWTABLE\n 1 0 1\n Schnittgr\x94\xE1" "en\n Bauzustand 1\n"
                         " 1 0 -1 -1 0\n"),
            ypos(1, 0.1f).size());
  EXPECT_NE(written.find(" 100% ausgenutzt\n"), std::string::npos);
}

TEST_F(Table, OptionsRecordPassesItsArraysAndHoldsOnlyForItsCall) {
  const double depth[] = {0, 1, 2, 2, 3, 4};
  const double moment[] = {0, 1, 2, 5, 6, 7};
  OliTableOptions options;
  Oli_Init_Table_Options(&options, 6);
  ASSERT_EQ(options.rowOn, std::vector<int>(6, 1));
  ASSERT_EQ(options.rowSeparator, std::vector<int>(6, 0));
  EXPECT_EQ(options.markColumn, -1);

  // The defaults write the same bytes as the writer without any arrays.
  Oli_Alloc_Spalten(2, &cols);
  numeric(&cols[0], "z", "m", 4, 1, depth);
  numeric(&cols[1], "M", "kNm", 4, 1, moment);
  Oli_Table_With_Options(sink.file(), 2, 6, cols.data(), options);
  const std::string plain = sink.take();
  write(2, 6);
  EXPECT_BYTES(plain, sink.take());

  // Characteristic rows: the moment rises steadily, so only the ends and the extremes
  // would stay; the mark column (depth) keeps both sides of the jump at z = 2.
  options.flags = kTabCharacteristicRows | kTabNoPositionMoves;
  options.markColumn = 0;
  options.rowSeparator[1] = 1;  // after the second written row
  options.footLines = {"Sprung bei z = 2 m"};
  Oli_Table_With_Options(sink.file(), 2, 6, cols.data(), options);
  std::vector<std::string> l = lines_of(sink.take());
  const std::string separator = " \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }";
  EXPECT_EQ(std::vector<std::string>(l.begin() + 6, l.begin() + 11),
            (std::vector<std::string>{"  0.0  0.0", "  2.0  2.0", separator,
                                      "  2.0  5.0", "  4.0  7.0"}));
  EXPECT_EQ(l[11], "#END_OF_TEXT");
  EXPECT_NE(std::find(l.begin(), l.end(), " Sprung bei z = 2 m"), l.end());

  // The mark column was for that call only.
  write(2, 6, 0, options.flags);
  l = lines_of(sink.take());
  EXPECT_EQ(std::vector<std::string>(l.begin() + 6, l.end() - 1),
            (std::vector<std::string>{"  0.0  0.0", "  4.0  7.0"}));

  Oli_Free_Table_Options(&options);
  EXPECT_TRUE(options.rowOn.empty());
  EXPECT_TRUE(options.footLines.empty());
}

TEST_F(Table, TransposedTableOneLinePerQuantity) {
  const double m[] = {1.25, -2, 10};
  const double q[] = {0.5, 1, 2e100};
  const OliQuantity quantities[] = {
      {.name = "M", .unit = "kNm", .kind = "kNm", .width = 6, .decimals = 1, .data = m},
      {.name = "Q", .unit = "kN", .kind = "kN", .width = 6, .decimals = 2, .data = q},
  };
  Oli_Transposed_Table(sink.file(), 2, 3, quantities);
  // Tabs: longest name + 1, name + unit + 3, then steps of the widest cell (6) + 1. Cells
  // round halves up; the marker 2e100 prints "n.e.". A rule follows every line but the last.
  EXPECT_BYTES(sink.take(),
               ypos(1, 0.1f) +
                   "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 4\n"
                   " 2.000000 7.000000 14.000000 21.000000\n"
                   " \xCE" "bM\xCEr  kNm\xCEr    1.3   -2.0   10.0"
                   " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
                   " \xCE" "bQ\xCEr  kN\xCEr    0.50   1.00  n.e. \n"
                   "#END_OF_TEXT\n" +
                   ypos(1, -0.4f));

  // A bar choice: its name underlined and bold, no unit; the cell right-aligned in 11.
  const OliBarChoice bars[] = {{4, 1, 5}};
  const OliQuantity bar[] = {{.name = "As", .unit = "", .kind = "GEW", .width = 10, .data = bars}};
  Oli_Transposed_Table(sink.file(), 1, 1, bar);
  EXPECT_EQ(lines_of(sink.take())[5], " \xCEu\xCE" "bAs\xCEr\xCEu       \xCE" "b\xCEu" "4 \x8C 16\xCEr");
}

TEST_F(Table, CombinationTextsAreFactoredSums) {
  struct Case {
    std::vector<double> f1, f2;
    bool names;
    const char* text;
  };
  const Case cases[] = {
      // Lf1 at 1.0/1.0 stands alone; Lf2 at 1.5/1.5 carries both factors, each followed
      // by the raised dot.
      {{1.0, 1.5}, {1.0, 1.5}, false, "Lf1+1.50\xCE/.\xCEr" "1.50\xCE/.\xCEr" "Lf2"},
      // Equal pairs gather in parentheses behind their factors that are not 1; a zero
      // factor leaves its load case out; unfactored load cases need no parentheses.
      {{1.35, 0, 1.35}, {1.0, 1.0, 1.0}, false, "1.35\xCE/.\xCEr(Lf1+Lf3)"},
      {{1.0, 1.0, 1.5}, {1.0, 1.0, 1.0}, false, "Lf1+Lf2+1.50\xCE/.\xCErLf3"},
      // Names from the callback are text, never a format.
      {{1.0, 0.7}, {1.0, 1.0}, true, "Erddruck 100%+0.70\xCE/.\xCEr" "Verkehr %s"},
      {{0, 0}, {1, 1}, false, ""},
  };
  for (const Case& k : cases) {
    OliCombinationTable t;
    const int n = static_cast<int>(k.f1.size());
    Oli_Init_Combination_Table(&t, n, 1);
    t.factors1[0] = k.f1;
    t.factors2[0] = k.f2;
    if (k.names)
      t.loadCaseName = [](int number) {
        return std::string(number == 1 ? "Erddruck 100%" : "Verkehr %s");
      };
    EXPECT_EQ(Oli_Combination_Text(t, 0), k.text) << k.text;
    EXPECT_EQ(Oli_Combination_Text(t, 1), "???");
    EXPECT_EQ(Oli_Combination_Text(t, -1), "???");
    Oli_Free_Combination_Table(&t);
    EXPECT_EQ(Oli_Combination_Text(t, 0), "???");
  }
}

TEST_F(Table, CombinationTableColumnsAndPageFlags) {
  OliCombinationTable t;
  Oli_Init_Combination_Table(&t, 2, 2);
  t.factors1[1] = {1.35, 1.5};
  t.factors2[1] = {1.35, 1.5};
  Oli_Combination_Table(sink.file(), t);
  std::vector<std::string> l = lines_of(sink.take());
  // Row number, design situation ("???" without a callback) and the sum; no unit line.
  ASSERT_GE(l.size(), 8u);
  EXPECT_EQ(l[3], " 1 0 -1 -1 2 0 0 0 0 0 0 0 2");
  EXPECT_NE(l[5].find("\xCErBemessungssit."), std::string::npos);
  EXPECT_EQ(l[6].substr(0, 9), "   1  ???");
  EXPECT_NE(l[6].find("  Lf1+Lf2 "), std::string::npos);
  EXPECT_NE(l[7].find("  1.35\xCE/.\xCEr1.35\xCE/.\xCErLf1+1.50"), std::string::npos);

  // Names on, situations off: the name column instead.
  t.noNames = 0;
  t.noSituations = 1;
  t.names = {"Grundkombination", "GZ 1B"};
  Oli_Combination_Table(sink.file(), t);
  l = lines_of(sink.take());
  EXPECT_EQ(l[3], " 1 0 -1 -1 2");
  EXPECT_NE(l[5].find("\xCErBezeichnung"), std::string::npos);
  EXPECT_EQ(l[5].find("Bemessungssit."), std::string::npos);
  EXPECT_NE(l[7].find("  GZ 1B "), std::string::npos);

  // More than ten combinations: the page flags of long tables before and after.
  for (const int m : {10, 11}) {
    Oli_Init_Combination_Table(&t, 1, m);
    Oli_Combination_Table(sink.file(), t);
    const std::string written = sink.take();
    EXPECT_EQ(written.rfind(page_flags(640), 0) == 0, m > 10) << m;
    EXPECT_EQ(occurrences(written, page_flags(896)), m > 10 ? 1 : 0) << m;
  }
}

using TableDeathTest = Table;

TEST_F(TableDeathTest, TooFewAllocatedColumnsEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Oli_Alloc_Spalten(2, &cols);
  std::vector<OliSpalte> more(3);
  EXPECT_EXIT(OliTabelle(sink.file(), 3, 1, more.data(), nullptr, nullptr, 0, 0, nullptr,
                         nullptr, 0, nullptr),
              ::testing::ExitedWithCode(EXIT_FAILURE),
              "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> Programmabbruch");
}

}  // namespace
