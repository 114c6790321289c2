// The sheet of a freely defined material curve driven like a user on the headless window
// library: what OK writes back, what breaking off keeps and where the sheet lies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concrete/curve_sheet.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

class CurveSheet : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  // A new screen for the next opening; the sheet's own memory stays.
  static void fresh() {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  static int run(int concrete, double* set, const std::vector<std::string>& events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Free_Material_Curve(concrete, 1, set);
  }
};

// On the 1050 x 750 screen the sheets lie around its centre (525, 375): the concrete sheet
// from (280, 240) to (769, 509), the steel sheet from (280, 255) to (769, 494). The first
// value field sits 90 right of the panel's left edge (12) in its first row (41) of the view
// area, which begins 16 and 46 into the sheet; OK lies 50 and 28 in from the lower right.
const std::string kConcreteOk = "click 725 487", kSteelOk = "click 725 472";
const std::string kConcreteFirst = "click 408 323", kSteelFirst = "click 408 338";

TEST_F(CurveSheet, ConcreteOkWritesBackAllButTheDensity) {
  double set[7] = {30, -2.0, -3.5, 2.0, 30000, 2.9, 2200};
  EXPECT_EQ(run(1, set, {kConcreteFirst, "type 45", kConcreteOk}), 1);
  const double expected[7] = {45, -2.0, -3.5, 2.0, 30000, 2.9, 2200};
  for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(set[k], expected[k]) << k;
  EXPECT_EQ(Winlib_Kept_Setting("Set_Prop_Sheet_Edit_Float_Auto_Mode"), std::vector<double>{1})
      << "number fields in automatic edit mode";
  bool titled = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    titled |= t.text == "frei definiert: nicht zugfestes Material (Beton)" && t.x == 288 &&
              t.y == 257;
  EXPECT_TRUE(titled) << "490 x 270 around the centre";

  // Application 80 computes E_cm from the code (1: DIN 1045-1 Table 9, E_cm = 28309.36 for
  // f_ck 30 at 2200 kg/m³) and still keeps the caller's density.
  fresh();
  Winlib_Set_Application_Number(80);
  double given[7] = {30, -2.0, -3.5, 2.0, 1, 2.9, 2200};
  EXPECT_EQ(run(1, given, {kConcreteOk}), 1);
  EXPECT_NEAR(given[4], 28309.36, 0.01);
  EXPECT_EQ(given[6], 2200);
}

TEST_F(CurveSheet, BreakingOffKeepsTheSetAfterEdits) {
  double set[7] = {30, -2.0, -3.5, 2.0, 30000, 2.9, 2200};
  EXPECT_EQ(run(1, set, {kConcreteFirst, "type 45", "button 11"}), 0);
  const double before[7] = {30, -2.0, -3.5, 2.0, 30000, 2.9, 2200};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(set[k], before[k]) << k;
}

TEST_F(CurveSheet, SteelOkWritesBackItsFourValues) {
  double set[4] = {500, 525, 25, 200000};
  EXPECT_EQ(run(0, set, {kSteelFirst, "type 550", kSteelOk}), 1);
  const double expected[4] = {550, 525, 25, 200000};
  for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(set[k], expected[k]) << k;
  bool titled = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    titled |= t.text == "frei definiert: zugfestes Material (Betonstahl)" && t.y == 255 + 17;
  EXPECT_TRUE(titled) << "490 x 240 around the centre";
}

}  // namespace
