// Number formatting, printed text lengths and the page-layout records of the print lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"

namespace {

TEST(FormatNumber, WritesRightAlignedFieldsAsTheFlagsSay) {
  struct Case {
    double value;
    int flags, width, digits, decimals;
    const char* want;
  };
  const Case cases[] = {
      {12.5, 0, 8, 0, 2, "   12.50"},
      {-3.14159, 0, 8, 0, 3, "  -3.142"},
      {7.0, 16, 4, 0, 0, "   7"},
      {-0.001, 0, 6, 0, 2, "  0.00"},  // no minus zero
      {123456.0, 0, 4, 0, 1, "123456.0"},  // a wider number widens the field
      // 882: the combination texts append factors without blanks, whole ones short
      {1.35, 882, 20, 5, 2, "1.35"},
      {1.5, 882, 20, 5, 2, "1.5"},
      {2.0, 882, 20, 5, 2, "2"},
      {NAN, 0, 5, 0, 2, "*****"},
      {1e100, 0, 8, 0, 2, "1.00e+100"},  // never more than 40 characters
      {-1e100, 0x100, 0, 0, 1, "-1.0e+100"},
      {INFINITY, 0, 0, 0, 2, "*"},  // at least one star
      {-0.0004, 0x20, 4, 0, 3, "   0"},  // trimmed to nothing after the point, no sign
      {-2.50, 0x20, 6, 0, 3, "  -2.5"},
      {30.0, 0x20, 0, 0, 2, "30"},  // the zeros before the point stay
      {-0.0, 0x10, 3, 0, 2, "  0"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    const int n = formatNumber(c.value, c.flags, c.width, c.digits, c.decimals, buffer);
    EXPECT_STREQ(buffer, c.want) << c.value;
    EXPECT_EQ(n, static_cast<int>(std::string(c.want).size()));
  }
}

// The digits are those of the C library's "%.*f" (its rounding of the exact binary value,
// halves to even), which the lists printed before: every decimal count on table values.
TEST(FormatNumber, DigitsOfTheLibrarysFixedForm) {
  std::mt19937_64 random(157);
  std::uniform_real_distribution<double> value(-5000.0, 5000.0);
  const double halves[] = {0.125, 2.5, 0.0000305, 1.005, 1e15 + 0.5, 0.5, 1.5, 1e-9};
  for (int decimals = 0; decimals <= 15; ++decimals) {
    for (int k = 0; k < 5000 + static_cast<int>(std::size(halves)); ++k) {
      const double v = k < static_cast<int>(std::size(halves)) ? halves[k] : value(random);
      char want[400], got[400];
      std::snprintf(want, sizeof want, "%.*f", decimals, v);
      formatNumber(v, FORMAT_NO_PADDING, 0, 0, decimals, got);
      const char* digits = want[0] == '-' && std::string(want).find_first_not_of("-0.") ==
                                                 std::string::npos
                               ? want + 1  // no minus zero
                               : want;
      ASSERT_STREQ(got, digits) << v << " with " << decimals;
    }
  }
}

// The C library's "%.*f" is the source: values of every magnitude a list may hold (both
// sides of the 64-bit digit limit), exact binary halves at each decimal count, carries
// through all digits, the smallest subnormal and both zeros.
TEST(FormatFixed, TheTextOfTheLibrarysFixedForm) {
  std::vector<double> values = {0.0,    -0.0,     0.5,       1.5,        2.5,      -2.5,
                                0.125,  0.375,    -0.625,    1e15 + 0.5, 9.9999995, 999.9999995,
                                4.35,   1e-320,   -1e-300,   5e-324,     1.8e13,   1.85e19,
                                1e22,   -1.7e308, 123456.5,  0.03125,    4503599627370495.5};
  std::mt19937_64 random(157);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  std::uniform_int_distribution<int> exponent(-60, 80);
  for (int k = 0; k < 40000; ++k)
    values.push_back((k % 2 ? -1 : 1) * std::ldexp(mantissa(random), exponent(random)));
  // Values on a grid of halves of the last decimal: ties where the grid is exact in binary.
  for (int k = 0; k < 2000; ++k) values.push_back((k - 1000) / 64.0 + 0.5 / 1024.0);
  for (const double v : values) {
    for (int decimals = 0; decimals <= 15; ++decimals) {
      char want[400], got[400];
      std::snprintf(want, sizeof want, "%.*f", decimals, v);
      *formatFixed(got, v, decimals) = '\0';
      ASSERT_STREQ(got, want) << v << " with " << decimals;
    }
  }
}

TEST(MtStringLength, CountsOnlyPrintedCharacters) {
  struct Case {
    const char* text;
    int want;
  };
  const Case cases[] = {
      {"Wand", 4},
      {"\xCE" "bfett\xCE" "r", 4},
      {"\xCE" "H\xCE_Titel\xCE" "r x", 7},
      {"a\xCE{L\xCE}b", 2},  // an inline object takes no characters
      {" \xCE{\xCEL 0 -1 -1 0.500000 0.500000 }Wand", 5},  // it ends at the plain brace
      {" \xCE{\xCER 3 -1 -1 -1 -1} x", 3},
      {"", 0},
      {nullptr, 0},
      {"ab\xCE", 2},  // a mark-up byte at the very end
  };
  for (const Case& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.want);
}

TEST(PageLayout, EachCallWritesOneRecordLine) {
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(OLI_setFlags(f, 896), 1);
  OLI_setLayout(f, 4115);
  OLI_reserveSpaceCM(f, 4.0f);
  OLI_storeYPosition(f, 4);
  OLI_setYPositionCM(f, 1, -0.5f);
  OLI_restoreYPosition(f, 4);
  OLI_setMarginsCM(f, 0x10001, 9.5f, 0.0f);
  OLI_setMarginsChar(f, 0x80001, 1.5f, 7, 0, 7);
  OLI_pushMargins(f);
  OLI_popMargins(f, 0x100000);
  OLI_setYPositionCM(f, 4, 0.0f);
  OLI_resetMaxMargin(f);
  OLI_setBookmark(f, 16, "Erddruck\n\xAE" "Stufe\xAF");
  OLI_setBookmark(f, 17, nullptr);
  OLI_setConvertionFlags(f, 1);
  std::rewind(f);
  std::string got;
  char buf[256];
  while (std::fgets(buf, sizeof buf, f)) got += buf;
  std::fclose(f);
  EXPECT_EQ(got,
            "#LAYOUT_FLAGS 896\n"
            "#LAYOUT_CODE 4115\n"
            "#LAYOUT_RESERVE 4.000\n"
            "#LAYOUT_STOREY 4\n"
            "#LAYOUT_YPOS 1 -0.500\n"
            "#LAYOUT_RESTOREY 4\n"
            "#LAYOUT_MARGINS 65537 9.500 0.000\n"
            "#LAYOUT_MARGINSCHAR 524289 1.500 7 0 7\n"
            "#LAYOUT_PUSHMARGINS\n"
            "#LAYOUT_POPMARGINS 1048576\n"
            "#LAYOUT_YPOS 4 0.000\n"
            "#LAYOUT_RESETMAXMARGIN\n"
            "#LAYOUT_BOOKMARK 16 \xAE" "Erddruck \"Stufe\"\xAF\n"
            "#LAYOUT_BOOKMARK 17\n"
            "#LAYOUT_CONVERSION 1\n");
  EXPECT_EQ(OLI_setFlags(nullptr, 896), 0);
}

}  // namespace
