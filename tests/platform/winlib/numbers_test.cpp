// The tidy number step of the window library.
#include "platform/winlib/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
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
