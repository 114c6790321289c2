// Layout of the earth-pressure diagram: the ordinate scale that fills the page width, the
// shrinking of the spacing and the spreading over several page widths, the continuation in
// parts, the frame and the depth scale. Expected scales are worked out by hand from the
// default options (margins 0.25 cm, label gap 1.0 cm, text height 0.2 cm, curve 2 room 2 cm).
#include "earthpressure/diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "diagram_rows.h"
#include "earthpressure/curve.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/golden.h"
#include "printlist/text_format.h"
#include "printlist/writer.h"
#include "support/reset_all.h"

namespace {

std::string y_position(float distance) {
  return golden::Record([&](FILE* f) { OLI_setYPositionCM(f, 1, distance); });
}

class ErddruckDiagrammTest : public ::testing::Test {
 protected:
  ErddruckPlotOptionen o{};
  std::vector<ErddruckSchichtErgebnis> rows;
  std::vector<ErddruckAusgabe> entries;

  void SetUp() override {
    Reset_All_State();
    Init_Erddruck_Plotoptionen(&o);
    o.width = 16.5;
    o.gap_entries = 0.8;
    o.z_end = 4.0;
    rows.reserve(100);
  }
  void TearDown() override { Reset_All_State(); }

  // n entries with only a curve 2: one row 0-4 m from 10 to `unten`.
  void kurven2(int n, double unten = 30) {
    for (int i = 0; i < n; ++i) {
      rows.push_back(Diagramm_Zeile(0, 4, 10, unten));
      ErddruckAusgabe e;
      Init_Erddruck_Ausgabe(&e, 0, 0);
      e.count2 = 1;
      e.results2 = &rows.back();
      std::snprintf(e.name2, sizeof e.name2, "e");
      std::snprintf(e.subscript2, sizeof e.subscript2, "LK%d", i + 1);
      entries.push_back(e);
    }
  }
  int n() const { return static_cast<int>(entries.size()); }
  std::string plot(int* result) {
    return golden::Record(
        [&](FILE* f) { *result = Plot_Erddruck_Diagramm(f, o, nullptr, n(), entries.data()); });
  }
};

TEST_F(ErddruckDiagrammTest, NoEntriesWriteNothing) {
  int r = 7;
  EXPECT_EQ(golden::Record([&](FILE* f) { r = Plot_Erddruck_Diagramm(f, o, nullptr, 0, nullptr); }),
            "");
  EXPECT_EQ(r, 0);
  EXPECT_EQ(Get_Erddruck_Diagramm_Massstab(), -1.0);
  EXPECT_EQ(Get_Erddruck_Diagramm_Breite(), 0.0);
}

TEST_F(ErddruckDiagrammTest, AutomaticScaleFillsThePageWidth) {
  kurven2(3);  // T = 3 * 30
  int r = 7;
  const std::string list = plot(&r);
  EXPECT_EQ(r, 0);
  // avail = 16.5 - 3 * 1.0 - 2 * 0.8 - 0.5 = 11.4 cm for the ordinates.
  EXPECT_NEAR(Get_Erddruck_Diagramm_Massstab(), 11.4 / 90, 1e-12);
  EXPECT_NEAR(Get_Erddruck_Diagramm_Breite(), 16.5, 1e-9);
  // The frame commands, then the end of the figure and the print position 0.5 cm up.
  EXPECT_NE(list.find(" 13 0.200000\n 8 6\n 38 0   0\n"), std::string::npos);
  const std::string ende = " -1\n" + y_position(-0.5f);
  EXPECT_EQ(list.substr(list.size() - ende.size()), ende);
  EXPECT_EQ(golden::Count(list, "#SHOWGRAFIC"), 1);

  // The layout pass agrees and leaves the caller's options alone.
  int zeilen = 0;
  double massstab = 0;
  EXPECT_EQ(Calc_Erddruck_Diagramm_Massstab(o, n(), entries.data(), &zeilen, &massstab), 0);
  EXPECT_EQ(zeilen, 1);
  EXPECT_NEAR(massstab, 11.4 / 90, 1e-12);
}

TEST_F(ErddruckDiagrammTest, EqualWidthsScaleEveryEntryToTheMean) {
  // Extents 10 and 30: factors 40 / (2 * 10) = 2 and 40 / (2 * 30) = 2/3, both 20 wide.
  kurven2(1, 10);
  kurven2(1, 30);
  rows[0].e_h_oben = rows[1].e_h_oben = 0;
  o.equal_widths = 1;
  int r = 7;
  const std::string list = plot(&r);
  EXPECT_EQ(r, 0);
  // 16.5 - 2 * 1.0 - 0.8 - 0.5 = 13.2 cm for 40 units; the second wall line stands at
  // 1.0 + 20 * 0.33 + 0.8 = 8.4 cm, from 0 to 4 m at 4.3 cm per 4 m.
  EXPECT_NEAR(Get_Erddruck_Diagramm_Massstab(), 0.33, 1e-12);
  EXPECT_EQ(golden::Count(list, " 1  8.400000 0.000000 8.400000 4.300000\n"), 1);
  // The values keep their own size.
  EXPECT_EQ(golden::Count(list, "«10.0»"_cp), 1);
  EXPECT_EQ(golden::Count(list, "«30.0»"_cp), 1);
}

// " 18" polygon of four points in paper cm: x at `massstab` cm per ordinate unit, z at 1 cm
// per m.
std::string viereck(std::array<double, 4> xs, std::array<double, 4> zs, double massstab) {
  std::string text = " 18 4";
  char punkt[64];
  for (int i = 0; i < 4; ++i) {
    std::snprintf(punkt, sizeof punkt, " %lf %lf", xs[i] * massstab, zs[i]);
    text += punkt;
  }
  return text;
}

TEST_F(ErddruckDiagrammTest, CurveFactorScalesTheOrdinatesAndANegativeOneLeavesTheCurveOut) {
  // A vertical-load entry as the wall program draws it: curve 1 (the passive side, -10 ->
  // -30 upward, or +10 -> +30 downward, over 0-4 m) with the factor under test, curve 2 (the
  // active side, 20 downward over 0-4 m) at factor 1. A vertical diagram draws both curves
  // alike, an upward load left of the wall line and a downward one right of it, and writes
  // each value with its sign in its curve's column. Fixed scales of 0.1 cm per unit and 1 cm
  // per m; the label gap is 10 units. Packed, the wall line stands at the gap plus how far
  // curve 1 reaches to the left.
  struct Fall {
    double vorzeichen;    // of curve 1's ordinates
    double factor;
    double wand;          // x of the wall line in ordinate units
    int polygone_kurve1;  // outer and inner fill each give one
    int werte_kurve1;     // the unfactored end values 10.0 and 30.0, with their sign
  };
  const Fall faelle[] = {
      {-1.0, 1.0, 10 + 30, 2, 1},
      {-1.0, 0.5, 10 + 15, 2, 1},
      {1.0, 1.0, 10 + 0, 2, 1},   // downward: right of the wall line, over curve 2
      {-1.0, -1.0, 10 + 0, 0, 0},  // a factor not above 0 leaves the curve out
  };
  o.scale_x = 0.1;
  o.scale_z = 1.0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.vorzeichen << " " << f.factor);
    rows = {Diagramm_Zeile(0, 4, 0, 0), Diagramm_Zeile(0, 4, 0, 0)};
    rows[0].e_v_oben = 10 * f.vorzeichen, rows[0].e_v_unten = 30 * f.vorzeichen;
    rows[1].e_v_oben = rows[1].e_v_unten = 20;
    ErddruckAusgabe e;
    Init_Erddruck_Ausgabe(&e, 0, 0);
    e.ordinate_kind = 2;
    e.count1 = e.count2 = 1;
    e.results1 = &rows[0];
    e.results2 = &rows[1];
    e.factor1 = f.factor;
    entries = {e};
    int r = 7;
    const std::string list = plot(&r);
    EXPECT_EQ(r, 0);
    const double x = f.wand, k = f.factor * f.vorzeichen;
    EXPECT_EQ(golden::Count(list, viereck({x + 10 * k, x + 30 * k, x, x}, {0, 4, 4, 0}, 0.1)),
              f.polygone_kurve1);
    EXPECT_EQ(golden::Count(list, viereck({x + 20, x + 20, x, x}, {0, 4, 4, 0}, 0.1)), 2);
    EXPECT_EQ(golden::Count(list, " 18 "), f.polygone_kurve1 + 2);
    const char* zehn = f.vorzeichen < 0 ? "«-10.0»" : "«10.0»";
    const char* dreissig = f.vorzeichen < 0 ? "«-30.0»" : "«30.0»";
    EXPECT_EQ(golden::Count(list, Utf8_To_Cp850(zehn)), f.werte_kurve1);
    EXPECT_EQ(golden::Count(list, Utf8_To_Cp850(dreissig)), f.werte_kurve1);
    EXPECT_EQ(golden::Count(list, "«20.0»"_cp), 2);
  }
}

TEST_F(ErddruckDiagrammTest, SpacingShrinksInAtMostFiveSteps) {
  // Five curves need 10 cm; 16.5 - 5 - 3.2 - 0.5 = 7.8. After 0.9: 8.67; after 0.9 * 0.8:
  // a = b = 0.18, c = 0.576, h = 0.144 < 0.15, so h = 0.15 and g = 0.72 * 0.15 / 0.144 = 0.75:
  // 16.5 - 5 * 0.75 - 4 * 0.576 - 0.36 = 10.086.
  kurven2(5);
  int r = 7;
  const std::string list = plot(&r);
  EXPECT_EQ(r, -1);
  EXPECT_NEAR(Get_Erddruck_Diagramm_Massstab(), 10.086 / 150, 1e-12);
  EXPECT_NE(list.find("\n 13 0.150000\n 8 6\n"), std::string::npos);
  EXPECT_EQ(o.text_height, 0.2) << "the reduced spacing stays inside the call";

  // Nine curves of 1.0 cm: after all five steps (factor 0.1512) the room is
  // 16.5 - 9 * 0.75 - 8 * 0.8 * 0.1512 - 0.5 * 0.1512 = 8.706 < 9, which a sixth step
  // (factor 0.4) would turn into 9.33: two page widths instead.
  entries.clear();
  kurven2(9);
  o.room_curve2 = 1.0;
  int zeilen = 0;
  double massstab = 0;
  EXPECT_EQ(Calc_Erddruck_Diagramm_Massstab(o, n(), entries.data(), &zeilen, &massstab), 1);
  EXPECT_EQ(zeilen, 2);
  EXPECT_EQ(Erddruck_Diagramm_Zeilen, 2);
  EXPECT_NEAR(massstab, (33 - 9 * 0.75 - 8 * 0.8 * 0.1512 - 0.5 * 0.1512) / 270, 1e-9);
  EXPECT_EQ(plot(&r), "");
  EXPECT_EQ(r, 1);

  // Twenty curves of 2 cm need 40 cm: two widths give 15.6, three 32.1, four 48.6.
  entries.clear();
  kurven2(20);
  o.room_curve2 = 2.0;
  EXPECT_EQ(Calc_Erddruck_Diagramm_Massstab(o, n(), entries.data(), &zeilen, &massstab), 1);
  EXPECT_EQ(zeilen, 4);

  // Without shrinking the widths grow one by one from the first.
  entries.clear();
  kurven2(5);
  o.no_shrink = 1;
  EXPECT_EQ(Calc_Erddruck_Diagramm_Massstab(o, n(), entries.data(), &zeilen, &massstab), 1);
  EXPECT_EQ(zeilen, 2);
  EXPECT_NEAR(massstab, (33 - 5 - 3.2 - 0.5) / 150, 1e-12);
}

TEST_F(ErddruckDiagrammTest, WithoutPageWidthEveryCurveGetsItsRoom) {
  // No page width used to loop for ever; a tiny one must end as well.
  kurven2(3);
  o.width = 0;
  int zeilen = 0;
  double massstab = 0;
  EXPECT_EQ(Calc_Erddruck_Diagramm_Massstab(o, n(), entries.data(), &zeilen, &massstab), 0);
  EXPECT_EQ(zeilen, 1);
  EXPECT_NEAR(massstab, 6.0 / 90, 1e-12);
  o.width = 1e-200;
  EXPECT_EQ(Calc_Erddruck_Diagramm_Massstab(o, n(), entries.data(), &zeilen, &massstab), 1);
  EXPECT_GE(zeilen, 2);
}

TEST_F(ErddruckDiagrammTest, TooWideDiagramContinuesInParts) {
  // Each entry is 50 units = 5 cm at 0.1 cm per unit; the third would need 15 cm where
  // 16.5 - 3 - 1.0 - 0.5 = 12 are left.
  kurven2(5, 50);
  o.gap_entries = 0.5;
  o.scale_x = 0.1;
  int r = 7;
  EXPECT_EQ(plot(&r), "");
  EXPECT_EQ(r, 1);
  EXPECT_EQ(Erddruck_Diagramm_Rest, 1);
  EXPECT_NEAR(Get_Erddruck_Diagramm_Massstab(), 0.1, 1e-15);

  const std::string list = golden::Record(
      [&](FILE* f) { r = Plot_Erddruck_Diagramm_Teile(f, o, nullptr, n(), entries.data()); });
  EXPECT_EQ(r, 0);
  const std::string darunter = golden::Record([](FILE* f) { Oli_Move_Below_Grafic(f); });
  std::vector<std::string> teile;
  for (std::size_t at = 0, next; (next = list.find(darunter, at)) != std::string::npos;
       at = next + darunter.size())
    teile.push_back(list.substr(at, next - at));
  ASSERT_EQ(teile.size(), 3u);
  const std::vector<std::vector<int>> soll = {{1, 2}, {3, 4}, {5}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(golden::Count(teile[i], "#SHOWGRAFIC"), 1);
    for (int k = 1; k <= 5; ++k) {
      const bool drin = std::find(soll[i].begin(), soll[i].end(), k) != soll[i].end();
      EXPECT_EQ(golden::Count(teile[i], "«e\xCE\\LK"_cp + std::to_string(k) + "\xCEr»"_cp),
                drin ? 1 : 0)
          << "part " << i << ", entry " << k;
    }
  }

  // With no file the layout is still made.
  Reset_All_State();
  EXPECT_EQ(Plot_Erddruck_Diagramm(nullptr, o, nullptr, n(), entries.data()), 1);
  EXPECT_NEAR(Get_Erddruck_Diagramm_Massstab(), 0.1, 1e-15);

  // The first entry alone is too wide: nothing is drawn at all.
  entries.resize(2);
  o.scale_x = 1.0;
  EXPECT_EQ(plot(&r), "");
  EXPECT_EQ(r, 1);
  EXPECT_EQ(golden::Record([&](FILE* f) {
              r = Plot_Erddruck_Diagramm_Teile(f, o, nullptr, n(), entries.data());
            }),
            "");
  EXPECT_EQ(r, 1);
}

TEST_F(ErddruckDiagrammTest, OneLargeCurveAmongManySmallOnesIsDrawnInItsPart) {
  // Twenty curves need 40 cm: the automatic scale of the whole spreads them over several
  // page widths, at which the first curve (1000 units among nineteen of 10) alone would be
  // 16.5 * 3 * 1000 / 1190 = some 40 cm wide. It used to leave the whole diagram undrawn.
  kurven2(1, 1000);
  kurven2(19, 10);
  for (ErddruckSchichtErgebnis& row : rows) row.e_h_oben = 0;
  for (int i = 0; i < n(); ++i)
    std::snprintf(entries[i].subscript2, sizeof entries[i].subscript2, "LK%d", i + 1);
  int r = 7;
  const std::string list = golden::Record(
      [&](FILE* f) { r = Plot_Erddruck_Diagramm_Teile(f, o, nullptr, n(), entries.data()); });
  EXPECT_EQ(r, 0);
  // Every entry's caption is drawn once, the parts share one scale, and the first part (the
  // large curve alone: 16.5 - 1.0 - 0.5 = 15 cm) fills the page width.
  for (int k = 1; k <= n(); ++k)
    EXPECT_EQ(golden::Count(list, "«e\xCE\\LK"_cp + std::to_string(k) + "\xCEr»"_cp), 1) << k;
  EXPECT_GE(golden::Count(list, "#SHOWGRAFIC"), 2);
  EXPECT_NEAR(Get_Erddruck_Diagramm_Massstab(), 15.0 / 1000, 1e-6);
}

TEST_F(ErddruckDiagrammTest, PartsWithEqualWidthsAreScaledAmongThemselves) {
  // Equal widths give each part's entries factors of their own, unlike those of the whole:
  // every part is drawn as the diagram of its entries alone at the parts' one scale. That
  // scale is a little below the whole's: at the whole's the second part holds two curves and
  // the sixth runs alone in a third row, where the two page widths the scale was found for
  // hold all six, three beside each other.
  for (const double unten : {10.0, 80.0, 20.0, 70.0, 30.0, 60.0}) kurven2(1, unten);
  for (ErddruckSchichtErgebnis& row : rows) row.e_h_oben = 0;
  o.equal_widths = 1;
  o.no_shrink = 1;  // 6 curves of 2 cm where 6 cm are left: several page widths
  int zeilen = 0;
  double massstab = 0;
  ASSERT_EQ(Calc_Erddruck_Diagramm_Massstab(o, n(), entries.data(), &zeilen, &massstab), 1);

  Reset_All_State();
  const std::string list = golden::Record([&](FILE* f) {
    EXPECT_EQ(Plot_Erddruck_Diagramm_Teile(f, o, nullptr, n(), entries.data()), 0);
  });
  const std::string darunter = golden::Record([](FILE* f) { Oli_Move_Below_Grafic(f); });
  std::vector<int> teile;  // entries per part, by their captions
  for (std::size_t at = 0, next; (next = list.find(darunter, at)) != std::string::npos;
       at = next + darunter.size())
    teile.push_back(golden::Count(list.substr(at, next - at), "«e\xCE\\LK"_cp));
  ASSERT_GE(teile.size(), 2u);
  const double geteilt = Get_Erddruck_Diagramm_Massstab();
  EXPECT_EQ(teile, (std::vector<int>{3, 3}));
  EXPECT_EQ(zeilen, 2);
  EXPECT_LT(geteilt, massstab);
  EXPECT_GE(geteilt, 0.5 * massstab);

  // At the whole's scale the last three do not fit one part, the fourth and fifth do.
  Reset_All_State();
  ErddruckPlotOptionen ganz = o;
  ganz.scale_x = massstab;
  EXPECT_EQ(Plot_Erddruck_Diagramm(nullptr, ganz, nullptr, 3, entries.data() + 3), 1);
  EXPECT_EQ(Plot_Erddruck_Diagramm(nullptr, ganz, nullptr, 2, entries.data() + 3), 0);

  Reset_All_State();
  ErddruckPlotOptionen teil = o;
  teil.scale_x = geteilt;
  int start = 0;
  const std::string einzeln = golden::Record([&](FILE* f) {
    for (const int k : teile) {
      EXPECT_EQ(Plot_Erddruck_Diagramm(f, teil, nullptr, k, entries.data() + start), 0);
      Oli_Move_Below_Grafic(f);
      start += k;
    }
  });
  EXPECT_EQ(start, n());
  EXPECT_EQ(list, einzeln);
}

TEST_F(ErddruckDiagrammTest, FootnoteWhenTheMinimumEarthPressureGoverns) {
  kurven2(1);
  rows[0].min_massgebend = 1;
  int r = 7;
  const std::string list = plot(&r);
  EXPECT_EQ(r, 0);
  const std::string ende = "Mindesterddruck maßgebend»\n -1\n"_cp + y_position(-0.2f);
  EXPECT_EQ(list.substr(list.size() - ende.size()), ende);
  EXPECT_EQ(golden::Count(list, "«M - Mindesterddruck"_cp), 1);
}

TEST_F(ErddruckDiagrammTest, OrientationTurnsTheDepthUpward) {
  // Depth scale 4.3 cm on 4 m (height 5 - 0.2 - 0.5); ordinate scale 15 cm on 30 units.
  kurven2(1);
  const double sz = (5.0 - 0.2 - 0.5) / 4.0, t = 1 / sz;
  int r = 7;
  std::string list = plot(&r);
  char fenster[200];
  ASSERT_NEAR(Get_Erddruck_Diagramm_Massstab(), 0.5, 1e-15);
  const double x1 = 1.0 + 0.25 + 15;  // label gap, right margin and the curve, in cm
  std::snprintf(fenster, sizeof fenster, "\n%lf %lf %lf %lf\n", -0.25, x1, (4.0 + 0.7 * t) * sz,
                (0.0 - 0.5 * t) * sz);
  EXPECT_NE(list.find(fenster), std::string::npos) << list.substr(0, 80);

  o.orientation = 0;
  list = plot(&r);
  std::snprintf(fenster, sizeof fenster, "\n%lf %lf %lf %lf\n", -0.25, x1, (0.0 - 0.7 * t) * sz,
                (4.0 + 0.5 * t) * sz);
  EXPECT_NE(list.find(fenster), std::string::npos) << list.substr(0, 80);
  // The symbol with its index, one text in index notation, stands 0.12 cm above the bottom
  // depth z_end, clear of the first value below it.
  char symbol[100];
  std::snprintf(symbol, sizeof symbol, " %lf 228 «e\xCE\\LK1\xCEr»"_cp, (4.0 + 0.12 * t) * sz);
  EXPECT_NE(list.find(symbol), std::string::npos);
}

TEST_F(ErddruckDiagrammTest, DepthScaleShowsSurfaceLayersAndWater) {
  ErddruckSeite side{};
  Init_Erddruck_Seite(&side, 0, 0, 3, nullptr);
  side.oberkante = 0.5;
  side.schichten[0].dicke = 1.5;   // boundary at 2.0
  side.schichten[1].dicke = 1.25;  // 3.25
  side.schichten[2].dicke = 5.0;   // 8.25, below the figure
  side.wasserstand = 2.75;
  kurven2(2);
  o.z_offset = 0.5;
  auto mit_seite = [&] {
    return golden::Record(
        [&](FILE* f) { Plot_Erddruck_Diagramm(f, o, &side, n(), entries.data()); });
  };
  std::string list = mit_seite();
  for (const char* text :
       {"«-0.50 m»"_cp, "«0.00 m»"_cp, "«1.50 m»"_cp, "«2.75 m»"_cp, "«3.50 m»"_cp})
    EXPECT_EQ(golden::Count(list, text), 1) << text;
  EXPECT_EQ(golden::Count(list, "«7.75 m»"_cp), 0);
  EXPECT_EQ(golden::Count(list, "«2.25 m»"_cp), 0) << "water is shown with the vertical kinds only";

  entries[0].ordinate_kind = 2;
  for (auto& r : rows) r.e_v_oben = 5, r.e_v_unten = 8;
  list = mit_seite();
  EXPECT_EQ(golden::Count(list, "«2.25 m»"_cp), 1);

  // Other decimals (beyond 15 the general formats), the longest unit and marks cut to their
  // 49 characters: each as the C library's "%.*f %s" writes it into the mark's buffer (five
  // depths and the water; marks of the same text are counted together).
  std::snprintf(o.unit, sizeof o.unit, "%s", "Meter unter Gelaend");
  for (const double offset : {0.125, -3.0e40})
    for (const int decimals : {0, 3, 16}) {
      o.z_offset = offset;
      o.depth_decimals = decimals;
      list = mit_seite();
      std::vector<std::string> texts;
      for (const double z : {0.0, 0.5, 2.0, 2.75, 3.25, 4.0}) {
        char text[50];
        std::snprintf(text, sizeof text, "%.*f %s", decimals, z - offset, o.unit);
        std::string room;  // the figure's writer writes no minus zero ("-0 Meter" of -0.125)
        texts.push_back("«"_cp + std::string(Without_Minus_Zero(text, &room)) + "»"_cp);
      }
      for (const std::string& t : texts)
        EXPECT_EQ(golden::Count(list, t), std::count(texts.begin(), texts.end(), t)) << t;
    }
  Free_Erddruck_Seite(&side);
}

}  // namespace

namespace {

// Rows of one side from the top down; e_v is half of e_h.
std::vector<ErddruckSchichtErgebnis> seite(std::initializer_list<std::array<double, 4>> werte) {
  std::vector<ErddruckSchichtErgebnis> r;
  for (const auto& w : werte) {
    r.push_back(Diagramm_Zeile(w[0], w[1], w[2], w[3]));
    r.back().e_v_oben = 0.5 * w[2];
    r.back().e_v_unten = 0.5 * w[3];
  }
  return r;
}

TEST(ErddruckDiagrammSeite, TwoLoadCasesAndTheirVerticalLoads) {
  Reset_All_State();
  ErddruckSeite side{};
  Init_Erddruck_Seite(&side, 0, 0, 3, nullptr);
  side.schichten[0].dicke = 2.0;
  side.schichten[1].dicke = 3.0;
  side.schichten[2].dicke = 5.0;
  side.wasserstand = 3.5;
  std::vector<ErddruckSchichtErgebnis> aktiv[2] = {
      seite({{0, 2, 0, 12.5}, {2, 5, 10, 25}, {5, 8, 22, 30}}),
      seite({{0, 2, 5, 17}, {2, 5, 14, 30}, {5, 8, 27, 36}})};
  aktiv[1][0].min_massgebend = 1;
  std::vector<ErddruckSchichtErgebnis> passiv = seite({{5, 6.5, 0, 60}, {6.5, 8, 60, 110}});
  ErddruckAusgabe lk[2];
  for (int i = 0; i < 2; ++i) {
    Init_Erddruck_Ausgabe(&lk[i], 0, 0);
    lk[i].count2 = 3;
    lk[i].results2 = aktiv[i].data();
    lk[i].count1 = 2;
    lk[i].results1 = passiv.data();
    std::snprintf(lk[i].name2, sizeof lk[i].name2, "LK %d: e", i + 1);
    std::snprintf(lk[i].subscript2, sizeof lk[i].subscript2, "ah,k");
    std::snprintf(lk[i].name1, sizeof lk[i].name1, "e");
    std::snprintf(lk[i].subscript1, sizeof lk[i].subscript1, "ph,k");
  }
  ErddruckPlotOptionen o;
  Init_Erddruck_Plotoptionen(&o);
  o.width = 16.5;
  o.gap_entries = 0.8;
  o.z_end = 8.0;
  int r[2] = {7, 7};
  const std::string list = golden::Record([&](FILE* f) {
    r[0] = Plot_Erddruck_Diagramm(f, o, &side, 2, lk);
    for (ErddruckAusgabe& e : lk) e.ordinate_kind = 2, e.factor1 = -1.0;
    o.height = 8.0;
    r[1] = Plot_Erddruck_Diagramm(f, o, &side, 2, lk);
  });
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(r[1], 0);
  // Kept in the test's working directory for rendering (oli2pdf diagram.oli --png DIR).
  if (std::FILE* f = std::fopen("diagram.oli", "wb")) {
    std::fwrite(list.data(), 1, list.size(), f);
    std::fclose(f);
  }
  EXPECT_EQ(golden::Count(list, "#SHOWGRAFIC"), 2);
  // Two boundaries and the foot in both, the top of the figure and the surface at 0 twice
  // in each; the water level in the vertical one.
  for (const char* text : {"«2.00 m»"_cp, "«5.00 m»"_cp, "«8.00 m»"_cp})
    EXPECT_EQ(golden::Count(list, text), 2) << text;
  EXPECT_EQ(golden::Count(list, "«0.00 m»"_cp), 4);
  EXPECT_EQ(golden::Count(list, "«3.50 m»"_cp), 1);
  // The minimum earth pressure of load case 2 is footnoted in both.
  EXPECT_EQ(golden::Count(list, "«M - Mindesterddruck maßgebend»"_cp), 2);
  Free_Erddruck_Seite(&side);
}

// The water level's mark beside the depth scale gets a column of its own: its text ends
// before the first entry's curve 1 values (a vertical diagram: the passive side's upward
// loads, -10 -> -40 over 5-8 m, left of the wall line) or, without curve 1, before the first
// wall line, where curve 2 begins and the values of a narrow curve 2 stand; the depth
// marks' texts end before it. With the level outside the figure there is no column. The
// figure, depth scale and column included, takes the page width and no more: the renderer
// would shrink a wider one, and the room the values were given between each other with it.
// The texts' widths on the page are those of the rendered document (a level text "3.50 m"
// 0.69 cm, a value "-40.0" 1.0 cm at most).
TEST(ErddruckDiagrammSeite, TheWaterLevelHasAColumnOfItsOwnBesideTheFirstValues) {
  Reset_All_State();
  ErddruckSeite side{};
  Init_Erddruck_Seite(&side, 0, 0, 2, nullptr);
  side.schichten[0].dicke = 2.0;
  side.schichten[1].dicke = 6.5;
  std::vector<ErddruckSchichtErgebnis> aktiv = seite({{0, 2, 0, 20}, {2, 8, 20, 40}});
  std::vector<ErddruckSchichtErgebnis> passiv = seite({{5, 8, 20, 80}});
  for (ErddruckSchichtErgebnis& r : passiv) r.e_v_oben = -r.e_v_oben, r.e_v_unten = -r.e_v_unten;
  ErddruckPlotOptionen o;
  Init_Erddruck_Plotoptionen(&o);
  o.width = 16.5;
  o.height = 8.0;
  o.z_end = 8.0;
  // The x of the first text written from a figure line beginning with `command` and
  // ending in `text`.
  auto x_of = [](const std::string& list, const std::string& command, const std::string& text) {
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(command, 0) == 0 && line.size() >= text.size() &&
          line.compare(line.size() - text.size(), text.size(), text) == 0)
        return std::stod(line.substr(command.size()));
    return -1e9;
  };
  struct Fall {
    const char* name;
    double wasser;
    bool kurve1;
  };
  const Fall faelle[] = {
      {"curve 1 and the level in the figure", 3.5, true},
      {"no curve 1", 3.5, false},
      {"the level below the figure", 99.0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    side.wasserstand = f.wasser;
    ErddruckAusgabe e;
    Init_Erddruck_Ausgabe(&e, 0, 0);
    e.ordinate_kind = 2;
    e.count2 = 2;
    e.results2 = aktiv.data();
    e.count1 = f.kurve1 ? 1 : 0;
    e.results1 = passiv.data();
    std::snprintf(e.name2, sizeof e.name2, "LK 1: e");
    std::snprintf(e.subscript2, sizeof e.subscript2, "av,k");
    std::snprintf(e.name1, sizeof e.name1, "e");
    std::snprintf(e.subscript1, sizeof e.subscript1, "pv,k");
    ErddruckAusgabe lk[2] = {e, e};
    const std::string list = golden::Record(
        [&](FILE* fp) { EXPECT_EQ(Plot_Erddruck_Diagramm(fp, o, &side, 2, lk), 0); });
    EXPECT_NEAR(Get_Erddruck_Diagramm_Breite(), o.width, 1e-9);
    // The figure's texts stand at paper cm from the figure's origin (the first value column).
    const double tiefe = x_of(list, " 3 ", "«0.00 m»"_cp);
    const double werte = x_of(list, " 10 ", "«-40.0»"_cp);
    if (f.wasser > 8) {
      EXPECT_EQ(golden::Count(list, "«99.00 m»"_cp), 0);
      continue;
    }
    const double wasser = x_of(list, " 3 ", "«3.50 m»"_cp);
    // Without curve 1 the first wall line is the figure's origin.
    EXPECT_LE(wasser + 0.69, (f.kurve1 ? werte : 0.0) - 0.1);
    EXPECT_LE(tiefe + 0.69, wasser - 0.1);
    // Both entries write the extreme of curve 1.
    EXPECT_EQ(golden::Count(list, "«-40.0»"_cp), f.kurve1 ? 2 : 0);
  }
  Free_Erddruck_Seite(&side);
}

}  // namespace
