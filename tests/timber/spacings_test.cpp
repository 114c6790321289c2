// Minimum spacings and edge distances against the spacing tables of EN 1995-1-1 (Table 8.2
// nails, 8.3 staples, 8.4 bolts, 8.5 dowels) and DIN 1052:2008, worked out by hand for the
// diameters below.
#include <gtest/gtest.h>

#include <array>
#include <numbers>

#include "annex_fixture.h"
#include "timber/fastener_records.h"
#include "timber/spacings.h"

namespace {

class Spacings : public AnnexFixture {};

using Werte = std::array<double, kAbstandWerte>;

constexpr double kRad = std::numbers::pi / 180;

VmMittel mittel(int typ, double d, int vorgebohrt = 0) {
  VmMittel m;
  m.typ = typ;
  m.d = d;
  m.vorgebohrt = vorgebohrt;
  return m;
}

VmGlied glied(int art, double rho, double alphaGrad) {
  VmGlied g;
  g.art = art;
  g.rho = rho;
  g.alpha = alphaGrad * kRad;
  return g;
}

struct Case {
  const char* what;
  bool ec5;
  VmMittel m;
  VmGlied g;
  int duebelRegel = 0;
  int nagelRand = 0;
  double dBolzen = 0;
  double thetaGrad = 0;
  int code;
  Werte a;
};

TEST_F(Spacings, RuleSetsByTypeMemberAndStandard) {
  const Case cases[] = {
      // EN 1995-1-1 Table 8.4, d 12: a1 = (4 + |cos α|)·d = 60, a2 = 4·d, a3,t = max(7·d, 80)
      // = 84, a4 = 3·d; DIN a3,c = 4·d as 7·d·sin 0 is not above 3·d.
      {"bolt M12 DIN", false, mittel(30, 12), glied(0, 350, 0), 0, 0, 0, 0, 9,
       {60, 48, 84, 48, 36, 36}},
      {"bolt M12 DIN, dowel rules", false, mittel(30, 12), glied(0, 350, 0), 1, 0, 0, 0, 8,
       {60, 36, 84, 36, 36, 36}},
      // Table 8.4 at α 90: a1 = 4·d, a3,c = (1 + 6·sin 90)·d, a4,t = (2 + 2·sin 90)·d.
      {"bolt M12 EC5 at 90", true, mittel(30, 12), glied(0, 350, 90), 0, 0, 0, 0, 4,
       {48, 48, 84, 84, 48, 36}},
      {"bolt M12 EC5 at 0", true, mittel(30, 12), glied(0, 350, 0), 0, 0, 0, 0, 4,
       {60, 48, 84, 48, 36, 36}},
      // Table 8.5, dowel d 12 at α 90: a1 = 3·d, a3,c = max(7·d·|sin α|, 3·d) = 84.
      {"dowel EC5 at 90", true, mittel(29, 12), glied(0, 350, 90), 0, 0, 0, 0, 5,
       {36, 36, 84, 84, 48, 36}},
      {"wood screw d 8 as bolt", false, mittel(5, 8), glied(2, 400, 0), 0, 0, 0, 0, 9,
       {40, 32, 80, 32, 24, 24}},
      // DIN nail d 4, not predrilled, ρ 350: a1 = 5·(1 + cos 0)·d, a3,t = (7 + 5)·d, a3,c 7·d.
      {"nail d 4 DIN", false, mittel(0, 4), glied(0, 350, 0), 0, 0, 0, 0, 10,
       {40, 20, 48, 28, 20, 20}},
      // In a steel plate member a1 = max(5·d, a1/2) = 20.
      {"nail d 4 DIN, steel plate", false, mittel(0, 4), glied(12, 350, 0), 0, 0, 0, 0, 10,
       {20, 20, 48, 28, 20, 20}},
      // Table 8.2, ρ above 420: a1 = (7 + 8·|cos α|)·d, a2 = 7·d, a3,t = (15 + 5·cos)·d, a4,c
      // 7·d; the edge option takes 14·d for both edges.
      {"nail d 4 dense", false, mittel(0, 4), glied(1, 500, 0), 0, 0, 0, 0, 10,
       {60, 28, 80, 60, 28, 28}},
      {"nail d 4 dense, edge option", false, mittel(0, 4), glied(1, 500, 0), 0, 1, 0, 0, 10,
       {60, 28, 80, 60, 56, 56}},
      // Table 8.2 predrilled, d 4 at α 90: a1 = (4 + 0)·d, a2 = (3 + 1)·d, a4,t = (3 + 2)·d.
      {"nail d 4 EC5 predrilled", true, mittel(0, 4, 1), glied(0, 350, 90), 0, 0, 0, 0, 2,
       {16, 16, 28, 28, 20, 12}},
      // 8.3.1.4: nails through a steel plate take 0.7 of a1 and a2; EC5 a3,t = (10 + 5)·d.
      {"nail d 4 EC5, steel plate", true, mittel(0, 4), glied(12, 350, 0), 0, 0, 0, 0, 2,
       {28, 14, 60, 40, 20, 20}},
      // Wood screws always take the predrilled column.
      {"wood screw d 5 DIN", false, mittel(2, 5), glied(0, 350, 0), 0, 0, 0, 0, 10,
       {25, 15, 60, 35, 15, 15}},
      // Connector screw 4.5 mm spaced as d = 4.
      {"connector screw 4.5", false, mittel(46, 4.5), glied(0, 350, 0), 0, 0, 0, 0, 10,
       {40, 20, 48, 28, 20, 20}},
      // Table 8.3, θ 20 < 30: a1 = (15 + 5·cos 0)·d, a2 = 15·d, × 0.85 in OSB (8.3.1.3).
      {"staple EC5 in OSB", true, mittel(1, 2), glied(4, 600, 0), 0, 0, 0, 20, 3,
       {34, 25.5, 40, 30, 30, 20}},
      {"staple EC5 in timber", true, mittel(1, 2), glied(0, 350, 0), 0, 0, 0, 20, 3,
       {40, 30, 40, 30, 30, 20}},
      // DIN, θ 90: a1 = (10 + 5·cos 0)·d, a2 = (10·sin 90 + 5)·d, a4,c = 5·(1 + sin 90)·d.
      // DIN, θ 30 counts as steep: a2 = (10·sin 30 + 5)·d, a4,c = 5·(1 + sin 30)·d.
      {"staple DIN at 30", false, mittel(1, 2), glied(0, 350, 0), 0, 0, 0, 30, 13,
       {30, 20, 40, 30, 20, 15}},
      {"staple DIN across", false, mittel(1, 2), glied(0, 350, 0), 0, 0, 0, 90, 13,
       {30, 30, 40, 30, 20, 20}},
      // Ring dowel dc 65 on an M12 bolt: 2·dc, 1.2·dc, 2·dc, 1.2·dc (α ≤ 30), 0.6·dc, 0.6·dc;
      // an M24 bolt raises a3,t to 7·24.
      {"ring dowel 65 on M12", false, mittel(25, 65), glied(0, 350, 0), 0, 0, 12, 0, 18,
       {130, 78, 130, 78, 39, 39}},
      {"ring dowel 65 on M24", false, mittel(25, 65), glied(0, 350, 0), 0, 0, 24, 0, 18,
       {130, 96, 168, 96, 72, 72}},
      {"toothed plate 27 EC5", true, mittel(27, 62), glied(0, 350, 90), 0, 0, 12, 0, 8,
       {74.4, 74.4, 124, 93, 49.6, 37.2}},
      // Kerto-S, dowel d 12: the bolt values with a3,t = max(7·d, 105) = 105; the unloaded
      // end at 90° is 105·|sin α|, at 0° 3·d.
      {"dowel in Kerto-S at 90", false, mittel(29, 12), glied(10, 480, 90), 0, 0, 0, 0, 9,
       {48, 48, 105, 105, 48, 36}},
      {"dowel in Kerto-S at 0", false, mittel(29, 12), glied(10, 480, 0), 0, 0, 0, 0, 9,
       {84, 48, 105, 36, 36, 36}},
      {"bolt in Kerto-Q EC5", true, mittel(30, 12), glied(11, 480, 0), 0, 0, 0, 0, 4,
       {48, 48, 60, 48, 36, 36}},
      {"nail in Kerto-Q", false, mittel(0, 4), glied(11, 480, 0), 0, 0, 0, 0, 10,
       {28, 20, 28, 20, 12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Holz_NAD_EC5 = c.ec5 ? &ec5_ : nullptr;
    Werte a{};
    EXPECT_EQ(Calc_Mindestabstaende(c.m, c.duebelRegel, c.nagelRand, c.g, c.dBolzen,
                                    c.thetaGrad * kRad, a.data()),
              c.code);
    for (int i = 0; i < kAbstandWerte; ++i) EXPECT_NEAR(a[i], c.a[i], 1e-9) << "value " << i;
  }
}

TEST_F(Spacings, DenseNailsInPanelsByAnnexVariant) {
  // Nail d 4, not predrilled, ρ 500 in OSB after EC5: a1 = (7 + 8)·d and a2 = 7·d, both
  // × 0.85 for the panel; the unloaded edge 7·d, under the German annex 3·d.
  Use_EC5();
  for (int variant : {0, 1}) {
    SCOPED_TRACE(variant);
    ec5_.variant = variant;
    Werte a{};
    EXPECT_EQ(Calc_Mindestabstaende(mittel(0, 4), 0, 0, glied(4, 500, 0), 0, 0, a.data()), 2);
    EXPECT_NEAR(a[0], 51, 1e-9);
    EXPECT_NEAR(a[1], 23.8, 1e-9);
    EXPECT_EQ(a[5], variant ? 12 : 28);
  }
}

TEST_F(Spacings, NoSpacingsLeaveTheValuesAlone) {
  const struct {
    const char* what;
    VmMittel m;
    VmGlied g;
  } cases[] = {
      {"user screw 44 in Kerto-S", mittel(44, 6), glied(10, 480, 0)},
      {"user screw 43 in Kerto-Q", mittel(43, 5), glied(11, 480, 0)},
      {"unknown type", mittel(47, 6), glied(0, 350, 0)},
      {"no fastener", mittel(-1, 6), glied(0, 350, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Werte a;
    a.fill(-7);
    EXPECT_EQ(Calc_Mindestabstaende(c.m, 0, 0, c.g, 0, 0, a.data()), 0);
    for (double v : a) EXPECT_EQ(v, -7);
  }
  // Without a place only the code comes back.
  EXPECT_EQ(Calc_Mindestabstaende(mittel(30, 12), 0, 0, glied(0, 350, 0), 0, 0, nullptr), 9);
}

TEST_F(Spacings, UserScrewByItsApproval) {
  VmSchraubeFrei s;
  s.d = 6;
  s.zulassungsAbstand = 1;
  // d 6 at 90°: 5·d, (3 + 1)·d, 12·d, 12·d, (3 + 4·sin 90)·d, 3·d.
  Werte a{};
  EXPECT_EQ(Calc_Mindestabstaende_Schraube_Frei(s, 0, glied(2, 400, 90), a.data()), 1);
  EXPECT_EQ(a, (Werte{30, 24, 72, 72, 42, 18}));
  s.d = 4;
  EXPECT_EQ(Calc_Mindestabstaende_Schraube_Frei(s, 0, glied(0, 350, 90), a.data()), 1);
  EXPECT_DOUBLE_EQ(a[4], 20);  // (3 + 2·sin 90)·d below 4.01 mm

  const struct {
    const char* what;
    int zulassung, kennung, art;
  } refused[] = {{"no approval rule", 0, 0, 0},
                 {"flag set", 1, 1, 0},
                 {"OSB member", 2, 0, 4},
                 {"Kerto-S member", 2, 0, 10}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    s.zulassungsAbstand = c.zulassung;
    a.fill(-7);
    EXPECT_EQ(Calc_Mindestabstaende_Schraube_Frei(s, c.kennung, glied(c.art, 350, 0), a.data()), 0);
    EXPECT_EQ(a[0], -7);
  }
}

}  // namespace
