// The creep and shrinkage sheet driven like a user on the headless window library: the
// humidity bounds, the cross-section check on OK, what OK and cancel write back, the results
// against EN 1992-1-1 Annex B and the sheet's place on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "concrete/creep.h"
#include "concrete/creep_sheet.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "tests/support/files.h"

namespace {

class CreepSheet : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  int run(const std::vector<std::string>& events, int mode = 0) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Kriechzahl_Schwindmass(mode, &v, 38, 30);
  }
  // Where the title of the sheet was drawn last: 8 and 17 pixels into the sheet.
  bool title_at(const std::string& title, int* x1, int* y1) const {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == title) {
        *x1 = t.x - 8;
        *y1 = t.y - 17;
        return true;
      }
    return false;
  }
  // A C30/37 member of 2000 cm² with 200 cm drying perimeter: h0 = 20 cm.
  KriechSchwindBlatt v{0, 0, 1, 1, 2, 50, 200, 2000, -1, 28, 1.0};
};

constexpr int kOk = 75, kCancel = 74;

TEST_F(CreepSheet, HumidityIsHeldBetween40And100) {
  v.rh = 30;
  EXPECT_EQ(run({"button 75"}), 1);
  EXPECT_EQ(v.rh, 40);
  EXPECT_EQ(run({"button 61", "type 120", "key enter", "pause", "button 75"}), 1);
  EXPECT_EQ(v.rh, 100);
  bool shown = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) shown |= t.text == "100";
  EXPECT_TRUE(shown) << "the field shows the bound value after the change";
}

TEST_F(CreepSheet, PerimeterZeroKeepsTheSheetOpenWithItsMessage) {
  v.u = 0;
  const KriechSchwindBlatt before = v;
  EXPECT_EQ(run({"button 75", "button 74"}), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines, std::vector<std::string>{"Querschnittsangaben überprüfen !"_cp});
  EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0);
}

TEST_F(CreepSheet, OkWithoutSwitchesAndCancelWriteBackOnlyWhatTheyMay) {
  v.creep_on = v.shrink_on = 0;
  v.rh = 30;
  v.u = -1;
  v.phi_eff = 1.25;
  v.eps_cs = 0.5;
  KriechSchwindBlatt before = v;
  EXPECT_EQ(run({"button 75"}), 1);
  EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0) << "humidity and section stay as given";

  v = KriechSchwindBlatt{0, 0, 1, 1, 2, 50, 200, 2000, -1, 28, 1.0};
  before = v;
  EXPECT_EQ(run({"button 68", "button 74"}), 0);
  EXPECT_EQ(std::memcmp(&v, &before, sizeof v), 0);

  EXPECT_EQ(run({"button 68", "button 75"}), 1);
  EXPECT_EQ(v.shrink_on, 0);
  EXPECT_EQ(v.h0, -1) << "u and A entered: h0 goes back as derived";
}

// EN 1992-1-1 B.1-B.8 for RH 50 %, h0 200 mm, t0 28 d, cement class N, t = 25550 d, with
// alpha_1..3 = 1 and beta(f_cm) = 16.8/sqrt(f_cm) below f_cm 35 (f_cm 28: C20/25).
double annex_b_phi(double fcm) {
  const double h0 = 200, rh = 50, t0 = 28, t = 25550;
  const double a1 = fcm < 35 ? 1 : std::pow(35 / fcm, 0.7), a2 = fcm < 35 ? 1 : std::pow(35 / fcm, 0.2);
  const double a3 = fcm < 35 ? 1 : std::pow(35 / fcm, 0.5);
  const double phi_rh = (1 + (1 - rh / 100) / (0.1 * std::cbrt(h0)) * a1) * a2;
  const double phi0 = phi_rh * 16.8 / std::sqrt(fcm) / (0.1 + std::pow(t0, 0.2));
  const double beta_h = std::min(1.5 * (1 + std::pow(0.012 * rh, 18)) * h0 + 250 * a3, 1500 * a3);
  return phi0 * std::pow((t - t0) / (beta_h + t - t0), 0.3);
}

TEST_F(CreepSheet, ResultsFollowTheCreepModuleForItsCode) {
  Set_Kriech_Norm(4);
  v.ratio = 0.5;
  for (const double fcm : {28.0, 38.0}) {
    ASSERT_TRUE(Winlib_Queue("button 75"));
    ASSERT_EQ(Edit_Kriechzahl_Schwindmass(0, &v, fcm, fcm - 8), 1);
    EXPECT_NEAR(v.phi_eff, 0.5 * annex_b_phi(fcm), 1e-9) << fcm;
    EXPECT_NEAR(v.eps_cs, -Calc_Schwindmass(50, 2, 200, 0, 25550, fcm, fcm - 8, nullptr), 1e-12);
    EXPECT_GT(v.eps_cs, 0) << "the magnitude behind \"= -\"";
  }
  // h0 given instead of u and A.
  v.h0 = 20;
  v.u = v.area = -1;
  ASSERT_EQ(run({"button 75"}), 1);
  EXPECT_EQ(v.h0, 20);
  EXPECT_NEAR(v.phi_eff, 0.5 * annex_b_phi(38), 1e-9);
}

// Pixels of the open sheet, sampled by the library's per-turn function: the right end of
// the title bar and the frame's bottom line of a sheet at (x1, y1) of 310 x 359.
struct Probe {
  static inline int x1 = 0, y1 = 0;
  static inline unsigned title_end = 0, beyond = 0, bottom = 0;
  static void sample() {
    title_end = Winlib_Pixel(x1 + 309 - 3, y1 + 10);
    beyond = Winlib_Pixel(x1 + 309 - 2, y1 + 10);
    bottom = Winlib_Pixel(x1 + 100, y1 + 358);
  }
};

TEST_F(CreepSheet, SheetOf310By359AroundItsRememberedCentre) {
  const std::string title = "Kriechzahl und Schwindmaß"_cp;
  Probe::x1 = NPIXEL_X / 2 - 155;
  Probe::y1 = NPIXEL_Y / 2 - 179;
  Define_Call_Allways_Function(Probe::sample);
  Activate_Call_Allways_Function(1);
  EXPECT_EQ(run({"button 74"}), 0);
  Activate_Call_Allways_Function(0);
  int x1 = 0, y1 = 0;
  ASSERT_TRUE(title_at(title, &x1, &y1));
  EXPECT_EQ(x1, Probe::x1);
  EXPECT_EQ(y1, Probe::y1);
  constexpr unsigned kTitleBlue = 0x0A246A;
  EXPECT_EQ(Probe::title_end, kTitleBlue);
  EXPECT_NE(Probe::beyond, kTitleBlue);
  EXPECT_EQ(Probe::bottom, 0u) << "the frame's bottom line";

  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  const std::string press = "press " + std::to_string(x1 + 100) + " " + std::to_string(y1 + 10);
  const std::string release = "release " + std::to_string(x1 + 140) + " " + std::to_string(y1 + 40);
  EXPECT_EQ(run({press, release, "button 74"}), 0);
  EXPECT_EQ(run({"button 74"}, 1), 0);
  int mx = 0, my = 0;
  ASSERT_TRUE(title_at("Endkriechzahl", &mx, &my));
  EXPECT_EQ(mx, x1 + 40);
  EXPECT_EQ(my, y1 + 30);
}

TEST(CreepSheetHelp, TheInstalledHelpFileHoldsTheTopic) {
  const std::string help =
      Read_File_Bytes(std::string(std::getenv("TARNO_HOME")) + "/BASKO02.HLP");
  EXPECT_NE(help.find("\n[CALC_MATERIAL]\nKriechzahl und Schwindmaß\n"_cp), std::string::npos);
}

}  // namespace
