// The tidy number step of the window library.
#include "platform/winlib/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

TEST(NumberStep, SmallestTidyStepThatCoversTheInterval) {
  struct Case {
    double start, end;
    int intervals;
    double step;
  };
  // Expected values: the series 1, 2, 2.5, 5 x 10^k by hand.
  const Case cases[] = {
      {0, 0.5, 1, 0.5},      // a tidy step stays
      {0, 50, 1, 50},        // 0.05 x 1000 (the range of a 1000 m box)
      {0, 0.3, 1, 0.5},
      {0, 1.1, 1, 2},
      {0, 2.2, 1, 2.5},
      {0, 2.6, 1, 5},
      {0, 7, 1, 10},
      {0, 10, 1, 10},
      {-3, 7, 4, 2.5},       // span 10 over 4
      {1, 1.0003, 1, 0.0005},
      {0, 1.2e7, 3, 5e6},
      {0, 0.012, 12, 0.001},
      // No positive span or no interval: no step.
      {0, 0, 1, 0},
      {5, 1, 1, 0},
      {0, 10, 0, 0},
      {0, 10, -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.end) + " " +
                 std::to_string(c.intervals));
    EXPECT_NEAR(calcNumberStep(c.start, c.end, c.intervals), c.step, c.step * 1e-12);
  }
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(calcNumberStep(0, inf, 1), 0.0);
  EXPECT_EQ(calcNumberStep(0, std::nan(""), 1), 0.0);
}

}  // namespace

namespace {

// The legend formats by the rule of numbers.h: kind 0 the general form with `most`
// figures; other kinds fixed with the decimals that show the span in three figures (held
// to fewer ... most), exponent form beyond 1e7 or below 1e-3.
TEST(NumberFormat, FormatOfARange) {
  struct Case {
    double lo, hi;
    int width, kind, fewer, most;
    const char* format;
  };
  const Case cases[] = {
      {0, 10, 0, 0, 3, 3, "% .3G"},
      {0, 10, 0, 0, 0, 0, "% .1G"},
      {0, 10, 0, 7, 3, 3, "% .3f"},
      {0, 10, 0, 7, 0, 9, "% .1f"},      // span 10: 2 - 1 decimals
      {0, 0.05, 0, 7, 0, 9, "% .4f"},    // span 0.05: 2 + 2
      {0, 12345, 8, 7, 0, 9, "% 8.0f"},  // span 1.2e4: held at fewer
      {5, 5, 0, 7, 2, 4, "% .2f"},       // no span: fewer
      {0, 2e8, 0, 7, 2, 3, "% .3E"},
      {0, 1e-5, 0, 7, 2, 3, "% .3E"},
      {0, 1, 0, 7, 5, 1, "% .2f"},       // fewer and most swapped: 2 held to 1 ... 5
      {0, std::nan(""), 0, 7, 3, 3, "% .3G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    char format[kNumberFormatSize];
    EXPECT_EQ(numberFormat(c.lo, c.hi, c.width, c.kind, c.fewer, c.most, format),
              static_cast<int>(std::strlen(c.format)));
    EXPECT_STREQ(format, c.format);
  }
}

TEST(NumberFormat, OnlyLegendFormatsAreUsed) {
  char out[32];
  formatNumberFormat(out, sizeof out, "% .2f", 3.14159);
  EXPECT_STREQ(out, " 3.14");
  // Anything else is no format of numberFormat's: the general form stands in.
  const char* const others[] = {"%s", "%d", "% .2f%n", "x% .2f", "%.2f %.2f", "", nullptr};
  for (const char* other : others) {
    formatNumberFormat(out, sizeof out, other, 3.14159);
    EXPECT_STREQ(out, " 3.14");
  }
  formatNumberFormat(out, sizeof out, "% .3G", std::nan(""));
  EXPECT_STREQ(out, "*");
  EXPECT_EQ(formatNumberFormat(out, 4, "% .3f", 1234.5), 3);
  EXPECT_STREQ(out, " 12");
}

}  // namespace
