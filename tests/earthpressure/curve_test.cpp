// The earth-pressure curve of one diagram entry as figure commands. The expected streams
// are written with the figure writer's own calls in the order the curve must make them, on
// the same window: 10 ordinate units and 1 m of depth per cm of paper.
#include "earthpressure/curve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/console.h"
#include "diagram_rows.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/golden.h"
#include "support/reset_all.h"

namespace {

class ErddruckKurveTest : public ::testing::Test {
 protected:
  static constexpr double s = 10, t = 1, delta = t / 10;  // a value 0.1 cm from its line
  ErddruckPlotOptionen o{};
  ErddruckAusgabe e{};
  std::vector<ErddruckSchichtErgebnis> rows;
  golden::Sink sink;

  void SetUp() override {
    Reset_All_State();
    Init_Erddruck_Plotoptionen(&o);
    o.z_start = 0;
    o.z_end = 10;
    Init_Erddruck_Ausgabe(&e, 0, 0);
    OliPlot_Open_Window(sink.file(), -100, 10, 100, 0, 1 / s, 1 / t, 0, nullptr);
    sink.take();
  }
  void TearDown() override { Reset_All_State(); }

  // Curve 2 (or 1) of kind 0 at the wall line x = 0, labels 1 cm beyond the extent.
  ErddruckKurve kurve(double extent, int side = 1, double factor = 1.0) {
    ErddruckKurve k{};
    k.entry = &e;
    k.count = static_cast<int>(rows.size());
    k.rows = rows.data();
    k.factor = factor;
    k.decimals = 1;
    k.fill_outer = k.fill_inner = -1;
    k.no_value = -1e100;
    k.side = side;
    k.extent = extent;
    k.gap = 1.0 * s;
    k.h = 0.2 * t;
    k.s = s;
    k.t = t;
    k.options = &o;
    return k;
  }
  std::string zeichne(const ErddruckKurve& k) {
    Plot_Erddruck_Kurve(k);
    return sink.take();
  }
  template <typename F>
  std::string erwartet(F calls) {
    calls();
    return sink.take();
  }
};

TEST_F(ErddruckKurveTest, TrapezoidRightOfTheWallWithItsTwoValues) {
  rows = {Diagramm_Zeile(0, 4, 10, 30)};
  const std::string ist = zeichne(kurve(30));
  const std::string soll = erwartet([] {
    const double xs[4] = {10, 30, 0, 0}, zs[4] = {0, 4, 4, 0};
    OliPlot_Begin_Group();
    OliPlot_Set_Colour(19);  // outer fill of horizontal earth pressure
    OliPlot_Set_RGB(0);
    OliPlot_Fill_Polygon_Coloured(4, xs, zs);
    OliPlot_Line(10, 0, 30, 4);
    OliPlot_Set_Colour(11);  // inner fill, covering the outer one
    OliPlot_Set_RGB(0);
    OliPlot_Fill_Polygon_Coloured(4, xs, zs);
    OliPlot_Set_RGB(0);
    OliPlot_Line(10, 0, 30, 4);
    OliPlot_End_Group();
    OliPlot_Line(0, 0, 40, 0);  // top line to the label column at 30 + 1 cm
    OliPlot_Line(0, 4, 40, 4);
    // The values after the lines, once their room in the column is settled.
    OliPlot_Printf_Centred_Rotated(40, delta, 0, 1, "%.1f", 10.0);
    OliPlot_Printf_Centred_Rotated(40, 4 - delta, 2, 1, "%.1f", 30.0);
  });
  EXPECT_BYTES(ist, soll);
  EXPECT_EQ(Mindesterddruck_Markiert, 0);
}

TEST_F(ErddruckKurveTest, ChangeOfSignSplitsAtTheZeroCrossing) {
  // -5 -> 15 over 4 m crosses zero at 4 * 5 / 20 = 1 m.
  rows = {Diagramm_Zeile(0, 4, -5, 15)};
  const std::string schwarz = zeichne(kurve(15));
  const std::string negativ = erwartet([] {
    const double xs[3] = {-5, 0, 0}, zs[3] = {0, 1, 0};
    OliPlot_Fill_Polygon_Coloured(3, xs, zs);
  });
  const std::string positiv = erwartet([] {
    const double xs[3] = {0, 15, 0}, zs[3] = {1, 4, 4};
    OliPlot_Fill_Polygon_Coloured(3, xs, zs);
  });
  EXPECT_EQ(golden::Count(schwarz, negativ), 2);
  EXPECT_EQ(golden::Count(schwarz, positiv), 2);
  EXPECT_EQ(golden::Count(schwarz, "«+»"_cp), 0);

  // Colour variant 1: red outlines on the negative side, blue on the positive one, and a
  // sign mark in the middle of each zone (at 0.5 m: -2.5, at 2.5 m: 7.5, both beyond the
  // circle's radius of 0.2 cm = 2 units).
  e.colour_variant = 1;
  ErddruckKurve k = kurve(15);
  k.colour_variant = 1;
  const std::string farbig = zeichne(k);
  const std::string rot = erwartet([] { OliPlot_Set_RGB(Pack_RGB(255, 0, 0)); });
  const std::string blau = erwartet([] { OliPlot_Set_RGB(Pack_RGB(0, 0, 255)); });
  EXPECT_LT(farbig.find(rot), farbig.find(negativ));
  EXPECT_LT(farbig.find(negativ), farbig.find(blau));
  EXPECT_LT(farbig.find(blau), farbig.find(positiv));
  // Each mark at half the ordinate.
  const std::string plus_mitte = erwartet([] { OliPlot_Text_Centred_Rotated(3.75, 2.5, "+"); });
  const std::string minus_mitte = erwartet([] { OliPlot_Text_Centred_Rotated(-1.25, 0.5, "-"); });
  EXPECT_EQ(golden::Count(farbig, plus_mitte), 1);
  EXPECT_EQ(golden::Count(farbig, minus_mitte), 1);
}

TEST_F(ErddruckKurveTest, RowWithoutValueBecomesLightningSymbols) {
  // 2 m at 1 m per cm are 2 cm of paper: 3 per cm, six plus the one at the bottom.
  rows = {Diagramm_Zeile(0, 2, -1e100, 10)};
  const std::string ist = zeichne(kurve(10));
  EXPECT_EQ(golden::Count(ist, " 18 7 "), 7);
  EXPECT_EQ(golden::Count(ist, "«"_cp), 0) << "no value is written";

  // Curve 2: the tip on the wall line, the body to the right (x >= 0) and above it.
  const std::string blitz = erwartet([] { Plot_Blitz_Symbol(1, 0, 0, s, t); });
  const std::string soll = erwartet([] {
    double xs[7] = {0, 11.5, 11.5, 20, 20, 9, 9}, zs[7] = {0, -10, -5, -11, -5, 0, -4};
    for (int i = 0; i < 7; ++i) xs[i] *= 0.02 * s, zs[i] *= 0.02 * t;
    OliPlot_Begin_Group();
    OliPlot_Set_Colour(0);
    OliPlot_Fill_Polygon_Coloured(7, xs, zs);
    OliPlot_Polyline(7, xs, zs);
    OliPlot_End_Group();
  });
  EXPECT_BYTES(blitz, soll);
}

TEST_F(ErddruckKurveTest, FactorNotAboveZeroDrawsNothing) {
  rows = {Diagramm_Zeile(0, 4, 10, 30)};
  for (double f : {-1.0, 0.0, 0.0004}) EXPECT_EQ(zeichne(kurve(30, 1, f)), "") << f;
}

TEST_F(ErddruckKurveTest, MinimumEarthPressureMarkAtTheCentroid) {
  rows = {Diagramm_Zeile(0, 4, 10, 30)};
  rows[0].min_massgebend = 1;
  const std::string ist = zeichne(kurve(30));
  // Centroid of the trapezoid of widths a = 10 and b = 30 over h = 4 against the wall:
  // x = (a^2 + ab + b^2) / (3 (a + b)) = 1300 / 120, z = h (a + 2b) / (3 (a + b)) = 280 / 120.
  const std::string m = erwartet([] {
    OliPlot_Set_RGB(0);
    Fprintf_If_File(Oli_File, " 7 %d\n", 3);
    OliPlot_Text_Centred(1300.0 / 120.0, 280.0 / 120.0, "M");
    OliPlot_End_Group();
  });
  EXPECT_EQ(golden::Count(ist, m), 1);
  EXPECT_EQ(Mindesterddruck_Markiert, 1);
  EXPECT_STREQ(Mindesterddruck_Zeichen, "M");
}

TEST_F(ErddruckKurveTest, SecondPairBoundsThePartsByTheLowerAndHigherOrdinates) {
  // Horizontal 10 -> 30, vertical 20 -> -10: the lower ordinates 10 -> -10 cross zero at
  // 2 m, the higher ones are 20 -> 30.
  rows = {Diagramm_Zeile(0, 4, 10, 30)};
  rows[0].e_v_oben = 20;
  rows[0].e_v_unten = -10;
  rows[0].min_massgebend = 1;
  ErddruckKurve k = kurve(30);
  k.with_vertical = 1;
  const std::string ist = zeichne(k);
  const auto flaeche = [&](int n, std::vector<double> xs, std::vector<double> zs) {
    return erwartet([&] { OliPlot_Fill_Polygon_Coloured(n, xs.data(), zs.data()); });
  };
  EXPECT_EQ(golden::Count(ist, flaeche(3, {0, -10, 0}, {2, 4, 4})), 1);      // negative outer
  EXPECT_EQ(golden::Count(ist, flaeche(4, {20, 30, 0, 0}, {0, 4, 4, 0})), 1);  // positive outer
  EXPECT_EQ(golden::Count(ist, flaeche(3, {10, 0, 0}, {0, 2, 0})), 1);       // positive inner
  // The mark stands at the centroid of the last part drawn, the positive inner one.
  const std::string m = erwartet([] {
    Fprintf_If_File(Oli_File, " 7 %d\n", 3);
    OliPlot_Text_Centred(10.0 / 3.0, 2.0 / 3.0, "M");
  });
  EXPECT_EQ(golden::Count(ist, m), 1);
}

TEST_F(ErddruckKurveTest, JumpBetweenRowsIsLabelledOnBothSides) {
  // 20 at the bottom of the first row, 30 at the top of the second: a jump of 10, more
  // than 5 % of the extent 40.
  rows = {Diagramm_Zeile(0, 2, 10, 20), Diagramm_Zeile(2, 4, 30, 40)};
  const std::string ist = zeichne(kurve(40));
  const std::string sprung = erwartet([] {
    OliPlot_Printf_Centred_Rotated(50, 2 - delta, 2, 1, "%.1f", 20.0);
    OliPlot_Printf_Centred_Rotated(50, 2 + delta, 0, 1, "%.1f", 30.0);
  });
  const std::string linie = erwartet([] {
    OliPlot_Set_RGB(0);
    OliPlot_Line(30, 2, 20, 2);  // the jump line between the two tips
    OliPlot_Set_RGB(0);
  });
  EXPECT_EQ(golden::Count(ist, sprung), 1);
  EXPECT_EQ(golden::Count(ist, linie), 1);
  EXPECT_EQ(golden::Count(ist, erwartet([] { OliPlot_Line(0, 2, 50, 2); })), 1);
  EXPECT_EQ(golden::Count(ist, "«10.0»"_cp), 1);
  EXPECT_EQ(golden::Count(ist, "«40.0»"_cp), 1);
}

TEST_F(ErddruckKurveTest, KinksAreLabelledOnlyFromTwoOn) {
  // Slopes 10, 2 and 1 per m: kinks at 2 m and 4 m, the one at 2 m the sharper.
  rows = {Diagramm_Zeile(0, 2, 0, 20), Diagramm_Zeile(2, 4, 20, 24), Diagramm_Zeile(4, 6, 24, 26)};
  const std::string zwei = zeichne(kurve(26));
  EXPECT_EQ(golden::Count(zwei, "«20.0»"_cp), 1);
  EXPECT_EQ(golden::Count(zwei, "«24.0»"_cp), 0);

  rows.pop_back();
  const std::string einer = zeichne(kurve(24));
  EXPECT_EQ(golden::Count(einer, "«20.0»"_cp), 0) << "a single kink gets no label";
}

// Values that would overlap in the column: a segment of 0.2 m (at 1 cm a metre) between two
// jumps has no room for the value above the second jump next to the value above the first
// (a text of height h = 0.2 cm takes 1.51 h with its font's ascent and descent); the larger
// of the two stays.
TEST_F(ErddruckKurveTest, OverlappingValuesKeepTheLargerOne) {
  rows = {Diagramm_Zeile(0, 2, 0, 20), Diagramm_Zeile(2, 2.2, 10, 12),
          Diagramm_Zeile(2.2, 4, 40, 40)};
  const std::string ist = zeichne(kurve(40));
  EXPECT_EQ(golden::Count(ist, "«20.0»"_cp), 1);
  EXPECT_EQ(golden::Count(ist, "«12.0»"_cp), 0);
  EXPECT_EQ(golden::Count(ist, "«40.0»"_cp), 2);  // below the second jump and at the foot
}

TEST_F(ErddruckKurveTest, CurveOneLiesLeftOfTheWall) {
  rows = {Diagramm_Zeile(0, 4, 10, 30)};
  const std::string ist = zeichne(kurve(30, 0));
  const std::string flaeche = erwartet([] {
    const double xs[4] = {-10, -30, 0, 0}, zs[4] = {0, 4, 4, 0};
    OliPlot_Fill_Polygon_Coloured(4, xs, zs);
  });
  EXPECT_EQ(golden::Count(ist, flaeche), 2);
  // Values left-aligned in the column 30 + 1 cm to the left.
  const std::string wert =
      erwartet([] { OliPlot_Printf_Centred_Rotated(-40, delta, 0, 3, "%.1f", 10.0); });
  EXPECT_EQ(golden::Count(ist, wert), 1);
}

// Curve 1 of a vertical diagram (the passive side's loads, mostly upward) drawn mirrored:
// its upward load of 0 -> -30 over 0-4 m lies left of the wall line, where its value column
// is, and the column writes the values with their sign. The arrow points up; it stands
// away from the polygon (right of the wall line) when the curve is alone, inside it (left)
// when the entry's other curve takes the right side.
TEST_F(ErddruckKurveTest, MirroredVerticalCurveOneDrawsAnUpwardLoadLeftWithItsSign) {
  ErddruckSchichtErgebnis r = Diagramm_Zeile(0, 4, 0, 0);
  r.e_v_oben = 0;
  r.e_v_unten = -30;
  rows = {r};
  for (const bool innen : {false, true}) {
    SCOPED_TRACE(innen);
    ErddruckKurve k = kurve(30, 0);
    k.kind = 2;
    k.mirrored = true;
    k.arrows_inside = innen;
    const std::string ist = zeichne(k);
    const std::string flaeche = erwartet([] {
      const double xs[3] = {0, -30, 0}, zs[3] = {0, 4, 4};
      OliPlot_Fill_Polygon_Coloured(3, xs, zs);
    });
    EXPECT_EQ(golden::Count(ist, flaeche), 2);
    const std::string werte = erwartet([] {
      OliPlot_Printf_Centred_Rotated(-40, delta, 0, 3, "%.1f", 0.0);
      OliPlot_Printf_Centred_Rotated(-40, 4 - delta, 2, 3, "%.1f", -30.0);
    });
    EXPECT_EQ(golden::Count(ist, werte), 1);
    // The arrow 0.1 cm beside the wall line, its head at the top.
    const double x = innen ? -0.1 * s : 0.1 * s;
    const std::string pfeil = erwartet([&] {
      OliPlot_Line(x, 0.05 * t, x, 4 - 0.05 * t);
      OliPlot_Line(x / 2, 0.15 * t, x, 0.05 * t);
      OliPlot_Line(1.5 * x, 0.15 * t, x, 0.05 * t);
    });
    EXPECT_EQ(golden::Count(ist, pfeil), 1);
  }
}

// A vertical curve whose segments are all thinner than the room of a value (at 1 cm a
// metre and h = 0.2 cm a segment needs 2 * 0.1 + 1.56 * 0.2 = 0.51 m) still writes one
// number, its end of largest magnitude, and no other: beside its line on the segment's
// side, or on the other side where the segment's side would reach above the figure's top
// into the captions (a text standing on its anchor rises 1.21 h = 0.24 cm above it).
TEST_F(ErddruckKurveTest, CurveOfOnlyThinSegmentsWritesItsLargestValue) {
  struct Fall {
    const char* name;
    std::vector<std::pair<double, double>> tiefen, werte;  // per row: depths, ordinates
    double z;  // where the value stands
    int vcode;
    double v;
  };
  const Fall faelle[] = {
      {"above the foot of its segment", {{0, 0.3}, {0.3, 0.6}, {0.6, 0.9}},
       {{1, 2}, {2, 5}, {4, 3}}, 0.6 - delta, 2, 5.0},
      {"below the top of its segment", {{0, 0.3}, {0.3, 0.6}}, {{-8, 2}, {2, 1}}, delta, 0,
       -8.0},
      {"below its line where above would leave the figure", {{0, 0.2}, {0.2, 0.5}},
       {{1, 9}, {6, 3}}, 0.2 + delta, 0, 9.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    rows.clear();
    for (std::size_t i = 0; i < f.tiefen.size(); ++i) {
      ErddruckSchichtErgebnis r = Diagramm_Zeile(f.tiefen[i].first, f.tiefen[i].second, 0, 0);
      r.e_v_oben = f.werte[i].first;
      r.e_v_unten = f.werte[i].second;
      rows.push_back(r);
    }
    ErddruckKurve k = kurve(10);
    k.kind = 2;
    const std::string ist = zeichne(k);
    EXPECT_EQ(golden::Count(ist, " 10 "), 1);
    const std::string wert =
        erwartet([&] { OliPlot_Printf_Centred_Rotated(20, f.z, f.vcode, 1, "%.1f", f.v); });
    EXPECT_EQ(golden::Count(ist, wert), 1);
  }
}

}  // namespace
