// The CPU-time account of the calculation's parts: time is booked to the innermost open part
// only, nothing is booked while the account is off, and a reset clears it.
#include <gtest/gtest.h>

#include <ctime>

#include "base/calc_parts.h"

namespace {

double cpu_now() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Burns `seconds` of this thread's CPU time.
void burn(double seconds) {
  const double end = cpu_now() + seconds;
  volatile double sink = 0.0;
  while (cpu_now() < end) sink = sink + 1.0;
}

class CalcPartsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset_Calc_Parts(); }
  void TearDown() override { Reset_Calc_Parts(); }
};

TEST_F(CalcPartsTest, NestedPartsAreBookedExclusively) {
  Calc_Parts_Switch(1);
  {
    Calc_Part_Scope beam(kPartBeam);
    burn(0.02);
    {
      Calc_Part_Scope print(kPartPrint);
      burn(0.03);
    }
    burn(0.02);
  }
  burn(0.01);  // outside every part: a check run's own time, booked nowhere
  // The clock reads are exact; the margin covers the scopes' own few microseconds.
  EXPECT_NEAR(Calc_Part_Seconds(kPartBeam), 0.04, 0.005);
  EXPECT_NEAR(Calc_Part_Seconds(kPartPrint), 0.03, 0.005);
  EXPECT_EQ(Calc_Part_Seconds(kPartEarthPressure), 0.0);
  EXPECT_EQ(Calc_Part_Seconds(kCalcParts), 0.0);
  EXPECT_EQ(Calc_Part_Seconds(-1), 0.0);
}

TEST_F(CalcPartsTest, NothingIsBookedWhileOffAndAResetClears) {
  {
    Calc_Part_Scope earth(kPartEarthPressure);
    burn(0.01);
  }
  EXPECT_EQ(Calc_Part_Seconds(kPartEarthPressure), 0.0);
  Calc_Parts_Switch(1);
  {
    Calc_Part_Scope earth(kPartEarthPressure);
    // A scope opened while on keeps booking even when switched off inside it.
    Calc_Parts_Switch(0);
    burn(0.01);
  }
  EXPECT_GT(Calc_Part_Seconds(kPartEarthPressure), 0.009);
  Reset_Calc_Parts();
  EXPECT_EQ(Calc_Part_Seconds(kPartEarthPressure), 0.0);
}

}  // namespace
