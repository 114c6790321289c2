// Print-list renderer: the compression of the PDF's streams, read back with zlib's own
// decoder (what FlateDecode readers use), and the numbers of the content streams held
// against the C library's printf, which rounds the exact binary value half to even.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "platform/oliview/pdf_encode.h"

namespace {

using oli_pdf::Deflater;

// printf's text of d in `format`, trailing zeros (and point) cut, "-0" as "0".
std::string printf_trimmed(const char* format, double d) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, d);
  std::string s = buffer;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

// A number as printf writes it: six decimals; below 0.1 as many decimals as its first 18
// decimals have leading zeros, and six more (18 at most).
std::string printf_number(double d) {
  if (d != 0 && std::fabs(d) < 0.1) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.18f", std::fabs(d));
    const int zeros = static_cast<int>(std::strspn(buffer + 2, "0"));
    if (zeros + 6 < 18) {
      char format[16];
      std::snprintf(format, sizeof format, "%%.%df", zeros + 6);
      return printf_trimmed(format, d);
    }
    return printf_trimmed("%.18f", d);
  }
  return printf_trimmed("%f", d);
}

std::string number(double d) {
  std::string s;
  oli_pdf::put_number(&s, d);
  return s;
}

// One coordinate as a path point writes it: the point's first number.
std::string coordinate(double d) {
  std::string s;
  oli_pdf::put_point(&s, d, 0.0);
  return s.substr(0, s.find(' '));
}

// The data inflated by zlib; "<damaged>" when zlib does not accept the stream.
std::string inflated(const std::string& packed, std::size_t size) {
  std::string out(size + 1, '\0');
  uLongf length = static_cast<uLongf>(out.size());
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK)
    return "<damaged>";
  out.resize(length);
  return out;
}

// A page's content as the writer makes it: paths and text commands.
std::string page_content(int lines) {
  std::string s;
  std::mt19937 random(7);
  for (int k = 0; k < lines; ++k) {
    s += std::to_string(random() % 600) + "." + std::to_string(random() % 1000) + " " +
         std::to_string(random() % 800) + ".5 m " + std::to_string(random() % 600) + " 70.867 l S\n";
    if (k % 7 == 0) s += "BT\n8 0 0 -8 62.363281 35.433594 Tm\n(Seite 5)Tj\nET\n";
  }
  return s;
}

TEST(PdfDeflater, StreamsInflateToTheirDataWithOneCompressorForAll) {
  std::string noise(300000, '\0');
  std::mt19937 random(3);
  for (char& c : noise) c = static_cast<char>(random());
  const std::string page = page_content(20000);
  struct Case {
    const char* what;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"one byte", "q"},
      {"a page of about 0.7 MB", page},
      {"bytes that do not compress (a picture's)", noise},
      {"a short page after the long ones", page_content(3)},
  };
  Deflater deflate;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string packed = deflate(c.data);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(inflated(packed, c.data.size()), c.data);
  }
  // Even random numbers compress: a compressor that only stored would double the file.
  EXPECT_LT(deflate(page).size() * 2, page.size());
}

// Expected texts from printf's rounding of the exact binary value (half to even): 0.0005 is
// 0.000500000000000000010408… in binary, 0.0625 and 1.0625 are exact ties.
TEST(PdfNumbers, RoundAsPrintfFromTheExactBinaryValue) {
  struct Case {
    double d;
    const char* number;
    const char* coordinate;
  } cases[] = {
      {0.0, "0", "0"},
      {-0.0, "0", "0"},
      {0.0005, "0.0005", "0.001"},
      {0.0625, "0.0625", "0.062"},
      {1.0625, "1.0625", "1.062"},
      {-1.0625, "-1.0625", "-1.062"},
      {123.4565, "123.4565", "123.457"},
      {841.889764, "841.889764", "841.89"},
      {-7.738583, "-7.738583", "-7.739"},
      {2.5e-7, "0.00000025", "0"},
      {-4e-7, "-0.0000004", "0"},
      {5e-19, "0.000000000000000001", "0"},
      {1e-20, "0", "0"},
      {0.1, "0.1", "0.1"},
      {0.09999999999, "0.1", "0.1"},
      {0.0123456789, "0.0123457", "0.012"},
      {999999999999.9, "999999999999.900024", "999999999999.9"},
      {1e12, "1000000000000", "1000000000000"},
      {-3e15, "-3000000000000000", "-3000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(number(c.d), c.number);
    EXPECT_EQ(coordinate(c.d), c.coordinate);
  }
}

// The writers against printf over the values the pages carry: the library's 1/256 device
// units (ties at three and six decimals), binary fractions, decimals next to their ties, and
// numbers of every size, each with its neighbours.
TEST(PdfNumbers, EqualPrintfOverManyValues) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  int failures = 0;
  double previous = 0;
  auto check = [&](double d) {
    for (double v : {d, -d, std::nextafter(d, 0.0), std::nextafter(d, 1e300)}) {
      const std::string n = number(v), c = coordinate(v);
      const std::string n0 = printf_number(v), c0 = printf_trimmed("%.3f", v);
      if ((n != n0 || c != c0) && ++failures <= 10)
        ADD_FAILURE() << std::hexfloat << v << ": number " << n << " (printf " << n0 << "), coordinate " << c
                      << " (printf " << c0 << ")";
      // A path's point: the two coordinates in one piece.
      std::string p;
      oli_pdf::put_point(&p, previous, v);
      const std::string p0 = printf_trimmed("%.3f", previous) + " " + c0 + " ";
      if (p != p0 && ++failures <= 10) ADD_FAILURE() << "point " << p << " (printf " << p0 << ")";
      previous = v;
    }
  };
  for (double huge : {1e12, -3.5e15, 1e300, double{INFINITY}, double{NAN}}) check(huge);  // printf writes these
  for (int k = 0; k < 40000; ++k) {
    check(k / 256.0);
    check(std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 60)));
    check(static_cast<double>(random() % 100000000) / 1000.0 + 0.0005);
    check(static_cast<double>(random() % 10000000) * 1e-6 + 5e-7);
    check(unit(random) * std::pow(10.0, static_cast<int>(random() % 36) - 22));
  }
  EXPECT_EQ(failures, 0);
}

// The linear entries far below the largest are written as 0; all six in one text.
TEST(PdfNumbers, MatrixCutsWhatIsNoiseOfItsLargestEntry) {
  std::string s = "[";
  const cairo_matrix_t m{11.055118, 1e-13, -2e-17, -11.055118, 173.94921875, 0.0078125};
  oli_pdf::put_matrix(&s, m);
  EXPECT_EQ(s, "[11.055118 0 0 -11.055118 173.949219 0.0078125");
  // In two parts, as a writer keeps the linear part of many matrices.
  std::string parts = "[";
  oli_pdf::put_matrix_linear(&parts, m);
  oli_pdf::put_translation(&parts, m);
  EXPECT_EQ(parts, s);
}

}  // namespace
