// Component breakdown, governing rows, compaction pressure and redistribution figures of a
// wall side, checked on the 10 m sand side of the fixture (phi 30, gamma 20, delta 0):
// Rankine Ka = 1/3 gives E_ah = 20 * 10^2 / 2 / 3 = 333.33 kN/m, Kp = 3, and Jaky's at-rest
// coefficient K0 = 1 - sin 30 = 0.5.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "earthpressure/components.h"
#include "earthpressure/output.h"
#include "earthpressure/redistribution.h"
#include "earthpressure/side_ordinates.h"
#include "platform/text/cp850.h"
#include "side_fixture.h"

namespace {

constexpr double kEah = 1000.0 / 3.0;

double eh(int n, const ErddruckSchichtErgebnis* r) { return Get_Erddruck_Horizontalkraft(n, r); }

class Anteile : public ErddruckSeitenTest {
 protected:
  void TearDown() override {
    Reset_Erddruck_Anteile_State();
    ErddruckSeitenTest::TearDown();
  }
  // Active rows of the side, the way the wall program builds them.
  void aktive_zeilen() {
    beiwerte(1);
    n = Calc_Erddruck_Seite(1, &side, &params, n, &results, nullptr, nullptr);
  }
  static double eintrag(int aktiv, int i) {
    ErddruckSchichtErgebnis* r = nullptr;
    const int m = Get_Erddruck_Aufteilung_Wert(aktiv, i, &r);
    return m > 0 ? eh(m, r) : 0.0;
  }
};

TEST_F(Anteile, FullyActiveSideHasNoAtRestEntries) {
  ErddruckSchichtErgebnis* aus = nullptr;
  const int m = Calc_Erddruck_Anteile(1, 0, &side, &params, nullptr, nullptr, &aus);
  ASSERT_GT(m, 0);
  EXPECT_NEAR(eh(m, aus), kEah, 1e-9);
  for (int i : {1, 2, 3, 4, 5, 7, 8}) EXPECT_EQ(Get_Erddruck_Aufteilung_Zeile(i), nullptr) << i;
  EXPECT_NEAR(eintrag(1, 0), kEah, 1e-9);
  EXPECT_NEAR(eintrag(1, 6), eintrag(1, 0), 1e-9);
  EXPECT_EQ(Get_Erddruck_Aufteilung_Wert(0, 0, nullptr), 0) << "the passive curve stays empty";
  EXPECT_EQ(Get_Erddruck_Aufteilung_Wert(1, 10, nullptr), 0);
  EXPECT_EQ(Get_Erddruck_Aufteilung_Zeile(10), nullptr);
  EXPECT_STREQ(Get_Erddruck_Aufteilung_Zeile(0)->subscript2, "agh");
  EXPECT_STREQ(Get_Erddruck_Aufteilung_Zeile(9)->text2, "resultierender horiz. Erddruck");
}

TEST_F(Anteile, ShareOfActivePressureSplitsIntoActiveAndAtRestParts) {
  // mu 0.75: 0.75 * 333.33 + 0.25 * 0.5 * 20 * 10^2 / 2 = 250 + 125 = 375 kN/m.
  side.anteil_aktiv = 0.75;
  ErddruckSchichtErgebnis* aus = nullptr;
  const int m = Calc_Erddruck_Anteile(1, 0, &side, &params, nullptr, nullptr, &aus);
  EXPECT_NEAR(eh(m, aus), 375.0, 1e-9);
  EXPECT_NEAR(eintrag(1, 0), kEah, 1e-9);
  EXPECT_NEAR(eintrag(1, 3), 500.0, 1e-9);
  EXPECT_NEAR(eintrag(1, 4), 250.0, 1e-9);
  EXPECT_NEAR(eintrag(1, 5), 125.0, 1e-9);
  EXPECT_NEAR(eintrag(1, 6), 375.0, 1e-9);
  // The print list's escaped percent: printed agh,75% and 0gh,25%.
  EXPECT_STREQ(Get_Erddruck_Aufteilung_Zeile(4)->subscript2, "agh,75%%");
  EXPECT_STREQ(Get_Erddruck_Aufteilung_Zeile(5)->subscript2, "0gh,25%%");
  EXPECT_EQ(Get_Erddruck_Aufteilung_Zeile(1), nullptr) << "no cohesion, no cohesion entries";
  EXPECT_EQ(side.anteil_aktiv, 0.75) << "the caller's side is not changed";
}

TEST_F(Anteile, ResultantIsTheRedistributedPressurePlusTheCompaction) {
  side.anteil_aktiv = 0.75;
  ErddrVerdichtung v;
  ErddrUmlagerung u;
  Init_Erddr_Verdichtung(&v);
  Init_Erddr_Umlagerung(&u);
  u.art = 1;
  ErddruckSchichtErgebnis* aus = nullptr;
  const int m = Calc_Erddruck_Anteile(1, 1, &side, &params, &v, &u, &aus);
  ASSERT_GT(Get_Erddruck_Aufteilung_Wert(1, 7, nullptr), 0);
  ASSERT_GT(Get_Erddruck_Aufteilung_Wert(1, 8, nullptr), 0);
  EXPECT_NEAR(eintrag(1, 7), eintrag(1, 6), 1e-9) << "the figure keeps the resultant";
  EXPECT_NEAR(eh(m, aus), eintrag(1, 7) + eintrag(1, 8), 1e-9);
  const ErddruckAusgabe* e8 = Get_Erddruck_Aufteilung_Zeile(8);
  EXPECT_STREQ(e8->name2, "\xA3" "e");
  EXPECT_STREQ(e8->subscript2, "vh");
  EXPECT_STREQ(e8->text2, "horiz. Erddruckerhöhung infolge Verdichtung"_cp);
  EXPECT_STREQ(Get_Erddruck_Aufteilung_Zeile(7)->subscript2, "agh,Uml");
}

TEST_F(Anteile, CohesionWithAShareGivesTheCohesionEntries) {
  side.schichten[0].kohaesion = 10.0;
  for (double mu : {1.0, 0.75}) {
    side.anteil_aktiv = mu;
    ErddruckSchichtErgebnis* aus = nullptr;
    Calc_Erddruck_Anteile(1, 0, &side, &params, nullptr, nullptr, &aus);
    const ErddruckAusgabe* e0 = Get_Erddruck_Aufteilung_Zeile(0);
    ASSERT_NE(e0, nullptr);
    if (mu == 1.0) {
      EXPECT_EQ(Get_Erddruck_Aufteilung_Zeile(1), nullptr);
      EXPECT_EQ(e0->ordinate_kind, 1);
      continue;
    }
    ASSERT_NE(Get_Erddruck_Aufteilung_Zeile(1), nullptr);
    ASSERT_NE(Get_Erddruck_Aufteilung_Zeile(2), nullptr);
    EXPECT_EQ(Get_Erddruck_Aufteilung_Zeile(1)->ordinate_kind, 6);
    EXPECT_EQ(e0->ordinate_kind, 7);
    EXPECT_STREQ(e0->text2, "horiz. aktiver Erddruck infolge Bodengewicht (ohne Kohäsion)"_cp);
    EXPECT_STREQ(Get_Erddruck_Aufteilung_Zeile(2)->subscript2, "a,g+c,h");
  }
  EXPECT_EQ(side.k_min_vorgabe, -1.0);
  EXPECT_EQ(side.e_min_vorgabe, 0.0);
}

TEST_F(Anteile, PassiveSideWithAndWithoutRedistribution) {
  // phi 25, below the angle from which curved slip surfaces are taken: Rankine
  // Kp = (1 + sin 25) / (1 - sin 25) = 2.4639, E_ph = Kp * 20 * 10^2 / 2. Figure 1 keeps it,
  // figure 3 gives no figure and the resultant stays the unredistributed pressure.
  side.schichten[0].phi = 25.0;
  const double sin25 = std::sin(25.0 * 0.017453292519943295);
  const double kp = (1 + sin25) / (1 - sin25);
  EXPECT_NEAR(kp, 2.4639, 5e-5);
  ErddrUmlagerung u;
  Init_Erddr_Umlagerung(&u);
  for (int art : {1, 3}) {
    u.art = art;
    ErddruckSchichtErgebnis* aus = nullptr;
    const int m = Calc_Erddruck_Anteile(0, 0, &side, &params, nullptr, &u, &aus);
    EXPECT_NEAR(eh(m, aus), 1000.0 * kp, 1e-9) << art;
    EXPECT_EQ(Get_Erddruck_Aufteilung_Wert(0, 7, nullptr) > 0, art == 1) << art;
    EXPECT_STREQ(Get_Erddruck_Aufteilung_Zeile(9)->text1, "resultierender horiz. Erdwiderstand");
  }
}

TEST_F(Anteile, ActiveFiguresReproduceTheirShapes) {
  aktive_zeilen();
  ASSERT_NEAR(eh(n, results), kEah, 1e-9);
  struct Fall {
    int art, zeilen;
    double oben0, unten0, unten_letzte;
  };
  // Triangle: 2 E / L = 66.667 at the foot; rectangle E / L = 33.333; plateau from
  // mid-depth, area 0.75 L: 333.33 / 7.5 = 44.444.
  for (const Fall& f : {Fall{0, 1, 0.0, 2 * kEah / 10, 2 * kEah / 10},
                        Fall{2, 1, kEah / 10, kEah / 10, kEah / 10},
                        Fall{3, 1, kEah / 10, kEah / 10, kEah / 10},
                        Fall{1, 2, 0.0, kEah / 7.5, kEah / 7.5}}) {
    ErddruckSchichtErgebnis* fig = nullptr;
    const int m = Calc_Erddruck_Umlagerung_Standard(1, f.art, n, results, &fig);
    ASSERT_EQ(m, f.zeilen) << f.art;
    EXPECT_NEAR(fig[0].e_h_oben, f.oben0, 1e-9) << f.art;
    EXPECT_NEAR(fig[0].e_h_unten, f.unten0, 1e-9) << f.art;
    EXPECT_NEAR(fig[m - 1].e_h_unten, f.unten_letzte, 1e-9) << f.art;
    EXPECT_NEAR(fig[m - 1].tiefe_unten, 10.0, 1e-12);
    EXPECT_NEAR(eh(m, fig), kEah, 1e-9) << f.art;
    Free_Erddruck_Schichtergebnisse(m, &fig);
  }
}

TEST_F(Anteile, RedistributionKeepsBothResultants) {
  // Wall friction 2/3 phi gives a vertical resultant; every figure of factor 1 keeps both.
  make({4.0, 6.0});
  side.schichten[0].delta = -1.0;
  side.schichten[1].delta = -1.0;
  side.schichten[1].phi = 35.0;
  aktive_zeilen();
  const double e_h = eh(n, results), e_v = Get_Erddruck_Vertikalkraft(n, results);
  ASSERT_GT(std::fabs(e_v), 10.0);
  for (int art = 0; art <= 4; ++art) {
    ErddruckSchichtErgebnis* fig = nullptr;
    const int m = Calc_Erddruck_Umlagerung(1, art, n, results, 1.0, &fig);
    EXPECT_NEAR(eh(m, fig), e_h, 1e-9) << art;
    EXPECT_NEAR(Get_Erddruck_Vertikalkraft(m, fig), e_v, 1e-9) << art;
    Free_Erddruck_Schichtergebnisse(m, &fig);
  }
}

TEST_F(Anteile, PassiveFigure2GrowsByTheFactor1_55) {
  beiwerte(0);
  ErddruckSchichtErgebnis* fig = nullptr;
  EXPECT_EQ(Calc_Erddruck_Umlagerung(0, 3, n, results, 1.0, &fig), 0);
  EXPECT_EQ(fig, nullptr);
  const int m = Calc_Erddruck_Umlagerung(0, 2, n, results, 1.0, &fig);
  ASSERT_EQ(m, 10);
  // v(k+1) = 1.55 v(k) + 1 from 0: 1, 2.55, 4.9525, 8.676375, ..., 143.7124.
  const double s = fig[0].e_h_unten;
  double v = 0.0;
  for (int i = 0; i < m; ++i) {
    EXPECT_NEAR(fig[i].tiefe_oben, i, 1e-12);
    EXPECT_NEAR(fig[i].e_h_oben / s, v, 1e-9) << i;
    v = 1.55 * v + 1.0;
    EXPECT_NEAR(fig[i].e_h_unten / s, v, 1e-9) << i;
  }
  EXPECT_NEAR(v, 143.7124, 5e-5);
  EXPECT_NEAR(eh(m, fig), eh(n, results), 1e-6);
  Free_Erddruck_Schichtergebnisse(m, &fig);
  // The standard factor of passive figure 2 is 0: rows, but no pressure.
  const int m0 = Calc_Erddruck_Umlagerung_Standard(0, 2, n, results, &fig);
  EXPECT_EQ(eh(m0, fig), 0.0);
  Free_Erddruck_Schichtergebnisse(m0, &fig);
}

TEST_F(Anteile, AFigureWithoutAreaGivesNoRows) {
  aktive_zeilen();
  const double werte[] = {0.0, 1.0, 1.0};
  const double flach[] = {5.0, 5.0, 5.0};
  ErddruckSchichtErgebnis* fig = nullptr;
  EXPECT_EQ(Calc_Umlagerung_Figur(3, werte, flach, 1.0, n, results, &fig), 0);
  EXPECT_EQ(fig, nullptr);
  EXPECT_EQ(Calc_Umlagerung_Figur(0, werte, flach, 1.0, n, results, &fig), 0);
  EXPECT_EQ(Calc_Umlagerung_Figur(3, nullptr, flach, 1.0, n, results, &fig), 0);
  EXPECT_EQ(fig, nullptr);
}

TEST_F(Anteile, CompactionValuesByMethodAndShare) {
  struct Fall {
    int art;
    double klasse, mu, e, tiefe, e_ruhe;
  };
  for (const Fall& f : {Fall{0, 1.0, 0.5, 25, 2, 40}, Fall{0, 2.0, 0.5, 25, 2, 30},
                        Fall{1, 1.0, 0.5, 15, 2, 15}, Fall{2, 1.0, 0.5, 12, 3, 18},
                        Fall{0, 1.0, 1.0, 25, 2, -1}, Fall{0, 1.0, 0.2, -1, -1, 40},
                        Fall{1, 1.0, 0.25, -1, -1, 15}}) {
    ErddrVerdichtung v;
    Init_Erddr_Verdichtung(&v);
    v.art = f.art;
    v.klasse = f.klasse;
    v.e_verd = 12.0;
    v.tiefe_verd = 3.0;
    v.e_verd_ruhe = 18.0;
    double e = 0, t = 0, r = 0;
    Get_Verdichtung_Werte(f.mu, &v, &e, &t, &r);
    EXPECT_EQ(e, f.e) << f.art << " " << f.klasse << " " << f.mu;
    EXPECT_EQ(t, f.tiefe) << f.art << " " << f.klasse << " " << f.mu;
    EXPECT_EQ(r, f.e_ruhe) << f.art << " " << f.klasse << " " << f.mu;
  }
}

TEST_F(Anteile, CompactionPressureExceedsTheActivePressureNearTheTop) {
  // Hand computation, e = 25 down to 2 m on the fully active sand: the pressure is reduced
  // above z_r = 25 / (Kp gamma) = 25 / 60 = 0.41667 m (Rankine Kp = 3). The increase is the
  // excess over e_a = 20 z / 3: from 0 to z_r 60 z - 6.667 z, from z_r to 2 m 25 - 6.667 z.
  ErddruckSchichtErgebnis* aus = nullptr;
  const int m = Calc_Verdichtungserddruck(&side, &params, 1.0, 25.0, 2.0, -1.0, 0, 0, nullptr, &aus);
  const double zr = 25.0 / 60.0;
  const double erwartet = (60.0 - 20.0 / 3.0) * zr * zr / 2.0 +
                          (25.0 - 10.0 / 3.0 * (2.0 + zr)) * (2.0 - zr);
  ASSERT_GT(m, 0);
  EXPECT_NEAR(eh(m, aus), erwartet, 1e-9);
  EXPECT_NEAR(erwartet, 31.46, 5e-3);
  EXPECT_NEAR(aus[m - 1].tiefe_unten, 2.0, 1e-9);
  Free_Erddruck_Schichtergebnisse(m, &aus);
}

TEST_F(Anteile, GoverningRowsTakeTheLargestSetOfEachLayer) {
  // Hand computations (10 m, gamma 20, phi 30, Ka 1/3, 2 c sqrt(Ka) = 1.1547 c):
  // c 10: clipped e_a = 6.667 z - 11.547 from z = 1.732: 0.5 * 8.268 * 55.12 = 227.86,
  //       above the minimum pressure (Rankine at 40 deg, 0.21744: 217.44);
  // c 30: clipped from 5.196: 0.5 * 4.804 * 32.03 = 76.93 < 217.44, the minimum governs;
  //       with the side factor 2 the rows are scaled once.
  struct Fall {
    double c, faktor, e_h;
    int min;
  };
  const double sin40 = std::sin(40.0 * 0.017453292519943295);
  const double e_min = 1000.0 * (1 - sin40) / (1 + sin40);
  const double z0 = 20.0 / std::sqrt(3.0) / (20.0 / 3.0);
  const double gekappt = 0.5 * (10.0 - z0) * (200.0 / 3.0 - 20.0 / std::sqrt(3.0));
  EXPECT_NEAR(gekappt, 227.86, 5e-3);
  EXPECT_NEAR(e_min, 217.44, 5e-3);
  for (const Fall& f : {Fall{10, -1, gekappt, 0}, Fall{30, -1, e_min, 1}, Fall{30, 2, 2 * e_min, 1}}) {
    side.schichten[0].kohaesion = f.c;
    params.faktor = f.faktor;
    ErddruckSchichtErgebnis* aus = nullptr;
    const int m = Calc_Erddruck_Massgebend(&side, &params, 1, 0, nullptr, &aus);
    ASSERT_GT(m, 0) << f.c;
    EXPECT_NEAR(eh(m, aus), f.e_h, 1e-9) << f.c << " " << f.faktor;
    EXPECT_EQ(aus[m - 1].min_massgebend, f.min) << f.c;
    EXPECT_NEAR(aus[m - 1].k_min, 0.21744, 5e-6) << f.c;
    EXPECT_NEAR(aus[m - 1].k_gh, 1.0 / 3.0, 1e-9) << f.c;
    Free_Erddruck_Schichtergebnisse(m, &aus);
  }
}

TEST_F(Anteile, KeptMinimumRowsAreEmptiedByTheGoverningRows) {
  side.schichten[0].kohaesion = 10.0;
  ErddruckSchichtErgebnis* aus = nullptr;
  const int m = Calc_Erddruck_Aktiv_Ordinaten(&side, &params, 1, 0, nullptr, &aus);
  EXPECT_EQ(m, 2) << "the minimum line splits the cohesive row";
  ErddruckSchichtErgebnis* mins = nullptr;
  EXPECT_EQ(Get_Erddruck_Mindest_Zeilen(&mins), 1);
  EXPECT_NE(mins, nullptr);
  Free_Erddruck_Schichtergebnisse(m, &aus);
  const int g = Calc_Erddruck_Massgebend(&side, &params, 0, 0, nullptr, &aus);
  Free_Erddruck_Schichtergebnisse(g, &aus);
  EXPECT_EQ(Get_Erddruck_Mindest_Zeilen(&mins), 0);
}

}  // namespace
