// The ultimate load factor, the equilibrium with its capacity fallback and the reinforcement
// design, against hand calculations on the sections of concrete_fixture.h.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "concrete_fixture.h"
#include "support/reset_all.h"
#include "xsection/design.h"
#include "xsection/equilibrium.h"
#include "xsection/limit_direction.h"
#include "xsection/limit_strains.h"
#include "xsection/search_context.h"
#include "xsection/strain_plane.h"
#include "xsection/ultimate_load.h"

namespace {

class UltimateLoad : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

}  // namespace

// Centric capacity of the beam with two bars of 10 cm²: 0.3·0.5·17500 = 2625 kN of concrete
// at −2 ‰ and 2·0.001·Es·2 ‰ of steel in compression; 2·0.001·500000 = 1000 kN of yielding
// steel in tension.
TEST_F(UltimateLoad, CentricCapacity) {
  Querschnitt* q = Concrete_Beam({0.2, -0.2}, {0.001, 0.001});
  ASSERT_NE(q, nullptr);
  const double compression = 2625 + 2 * 0.001 * kEs * 2;
  struct Case {
    double N, mu;
  };
  // The tiny force is raised by the load-direction normalisation; μ still refers to it.
  const Case cases[] = {{-1000, compression / 1000}, {100, 10}, {-1e-3, compression / 1e-3}};
  const Suchoptionen tight{1e-6, 100};
  for (const Case& c : cases) {
    const double F[4] = {c.N, 0, 0, 0};
    Traglastergebnis t{};
    ASSERT_EQ(Calc_Traglast(q, F, 1, &tight, &t, 0), 1) << c.N;
    EXPECT_NEAR(t.lastfaktor, c.mu, 1e-3 * c.mu) << c.N;
    EXPECT_EQ(t.status, 0);
    EXPECT_NEAR(t.schnittgroessen.N, t.lastfaktor * c.N, 1e-3 * std::fabs(t.lastfaktor * c.N));
    Ausnutzung u;
    xsection::Calc_Ausnutzung(q, &t.ebene, &u);
    EXPECT_NEAR(u.wert, 1, 1e-4);
  }
  Traglastergebnis t{};
  const double F[4] = {-1000, 0, 0, 0};
  EXPECT_EQ(Calc_Traglast(nullptr, F, 1, nullptr, &t, 0), 0);
  EXPECT_EQ(Calc_Traglast(q, nullptr, 1, nullptr, &t, 0), 0);
  Free_Querschnitt(q);
}

// Three steps per solve are too few for strategy A alone; with B and C left out (flags 6) the
// search fails with A's state, while the brackets of C still find the capacity.
TEST_F(UltimateLoad, StrategiesAfterAFailed) {
  Querschnitt* q = Concrete_Beam({0.2, -0.2}, {0.001, 0.001});
  const double F[4] = {-1000, 0, 0, 0};
  const double mu = (2625 + 2 * 0.001 * kEs * 2) / 1000;
  const Suchoptionen short_solves{1e-6, 3};
  Traglastergebnis only_a{};
  EXPECT_EQ(Calc_Traglastfaktor(q, F, 1, &short_solves, &only_a, kOhneStrategieC | kOhneStrategieB,
                                1.0),
            0);
  EXPECT_EQ(only_a.iterationen, 3);
  EXPECT_NE(only_a.status, 0);
  for (const int flags : {0, kOhneStrategieB}) {
    Traglastergebnis t{};
    ASSERT_EQ(Calc_Traglastfaktor(q, F, 1, &short_solves, &t, flags, 1.0), 1) << flags;
    EXPECT_NEAR(t.lastfaktor, mu, 1e-2 * mu);
    EXPECT_GT(t.iterationen, 3);
    EXPECT_GT(t.lastfaktor, 0);
  }
  Free_Querschnitt(q);
}

// Six steps: A stops short under bending with compression, B converges; B's limit state is
// taken (its utilisation within 0.001 of 1) with the iterations of both.
TEST_F(UltimateLoad, StrategyB) {
  Querschnitt* q = Concrete_Beam({0.2, -0.2}, {0.001, 0.001});
  const double F[4] = {-1500, 150, 0, 0};
  const Suchoptionen o{1e-6, 6};
  double y_r, z_r, c, G[4];
  Prepare_Lastrichtung(q, F, 1, &y_r, &z_r, nullptr, &c, G);
  Traglastergebnis a{};
  ASSERT_EQ(Calc_Grenzzustand_Ebene(q, G, &o, 1, y_r, z_r, &a, 0, 1.0), 0);
  Richtungsergebnis b{};
  ASSERT_EQ(Calc_Grenzzustand_Richtung(q, G, &o, 1, y_r, z_r, &b, 0), 1);

  Traglastergebnis t{};
  ASSERT_EQ(Calc_Traglastfaktor(q, F, 1, &o, &t, 0, 1.0), 1);
  EXPECT_EQ(t.iterationen, a.iterationen + b.iterationen);
  EXPECT_DOUBLE_EQ(t.lastfaktor, c * b.lastfaktor);
  EXPECT_EQ(t.status, 0);
  EXPECT_NEAR(t.ausnutzung, 1, 1e-3);
  EXPECT_EQ(t.schnittgroessen.N, b.schnittgroessen.N);
  Dehnungsebene limit{};
  const HuellAnfrage state{b.winkel, b.d};
  Calc_Ebene_Bereich(q, &state, &limit);
  EXPECT_EQ(t.ebene.eps0, limit.eps0);
  EXPECT_EQ(t.ebene.kappa, limit.kappa);
  Free_Querschnitt(q);
}

// The direct solve cut short at four steps fails; the fallback then starts from the ultimate
// plane scaled by 1/(8μ), 1/(4μ), 1/(2μ), 1/μ in turn, the lines' own planes scaled alike,
// and sums every attempt's iterations.
TEST_F(UltimateLoad, EquilibriumWithFallback) {
  Querschnitt* q = Concrete_Beam({0.2, -0.2}, {0.001, 0.001});
  const double F[4] = {-2000, 10, 0, 0};
  const Suchoptionen o{1e-6, 4};

  Gleichgewichtsergebnis direct{};
  ASSERT_EQ(Calc_Gleichgewicht(q, F, &o, 1, &direct, 0), 0);
  Traglastergebnis ultimate{};
  ASSERT_EQ(Calc_Traglast(q, F, 1, &o, &ultimate, 0), 1);
  int32_t expected = direct.iterationen + ultimate.iterationen;
  Gleichgewichtsergebnis attempt{};
  double succeeded_at = 0;
  for (const double k : {8.0, 4.0, 2.0, 1.0}) {
    const double v = 1 / (ultimate.lastfaktor * k);
    const Dehnungsebene& u = ultimate.ebene;
    attempt.ebene = Dehnungsebene{u.winkel, v * u.eps0, v * u.kappa, v * u.lambda};
    Set_Materialebenenfaktor(v);
    const int ok = Calc_Gleichgewicht(q, F, &o, 1, &attempt, kSucheStartAusErgebnis);
    Set_Materialebenenfaktor(1.0);
    expected += attempt.iterationen;
    if (ok) {
      succeeded_at = k;
      break;
    }
  }
  // The order matters: the first start fails here, a later one succeeds.
  ASSERT_TRUE(succeeded_at > 0 && succeeded_at < 8) << succeeded_at;

  Gleichgewichtsergebnis r{};
  ASSERT_EQ(Calc_Gleichgewicht_Gesichert(q, F, 1, &o, &r, 0), 1);
  EXPECT_EQ(r.iterationen, expected);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.ebene.eps0, attempt.ebene.eps0);
  EXPECT_EQ(r.ebene.kappa, attempt.ebene.kappa);
  EXPECT_EQ(Get_Materialebenenfaktor(), 1.0);

  // Without the fallback: the direct solve's state at once.
  Gleichgewichtsergebnis alone{};
  EXPECT_EQ(Calc_Gleichgewicht_Gesichert(q, F, 1, &o, &alone, kOhneTraglastRueckfall), 0);
  EXPECT_EQ(alone.iterationen, direct.iterationen);
  EXPECT_EQ(alone.status, direct.status);
  EXPECT_EQ(alone.ebene.eps0, direct.ebene.eps0);
  alone.status = 0;
  EXPECT_EQ(Calc_Gleichgewicht_Gesichert(nullptr, F, 1, &o, &alone, 0), 0);
  EXPECT_EQ(alone.status, 1);
  Free_Querschnitt(q);
}

// DIN 1045 (1988), 17.2.2: γ = 2.1 at steel strains up to 0, 1.75 from 3 ‰ on, linear between.
TEST_F(UltimateLoad, SafetyFactorOfDin1045) {
  const double cases[][2] = {{-1, 2.1}, {0, 2.1}, {1.5, 1.925}, {3, 1.75}, {5, 1.75}};
  for (const auto& c : cases) EXPECT_NEAR(Sicherheitsbeiwert_DIN1045(c[0]), c[1], 1e-12) << c[0];

  // From a plane: −3.5 ‰ at the top, 1.5 ‰ at the bar.
  Querschnitt* q = Concrete_Beam({-0.2}, {0.001});
  const Zwei_Dehnungen z{-std::numbers::pi / 2, -3.5, 1.5};
  Dehnungsebene p{};
  ASSERT_EQ(Calc_Ebene_Zwei_Dehnungen(q, &z, 0, &p), 1);
  double gamma = 0;
  Extremdehnungen e{};
  EXPECT_EQ(Get_Sicherheitsbeiwert(q, &p, 0, &gamma, &e), 1);
  EXPECT_NEAR(e.stahlMax, 1.5, 1e-12);
  EXPECT_NEAR(gamma, 1.925, 1e-12);
  EXPECT_EQ(Get_Sicherheitsbeiwert(q, &p, 1.3, &gamma, nullptr), 1);
  EXPECT_EQ(gamma, 1.3);
  EXPECT_EQ(Get_Sicherheitsbeiwert(nullptr, &p, 0, &gamma, nullptr), 0);
  Free_Querschnitt(q);
}

// The balanced section: with one bar at d = 0.45 the concrete reaches −3.5 ‰ and the steel
// 5 ‰ at once under M = C·z (parabola-rectangle block αR = 17/21, ka = 99/238).
TEST_F(UltimateLoad, DesignOfTheBalancedSection) {
  const double x = 0.45 * 3.5 / 8.5;
  const double C = 17.0 / 21.0 * 0.3 * x * 17500;
  const double M = C * (0.45 - 99.0 / 238.0 * x);
  EXPECT_NEAR(C, 787.5, 1e-9);
  EXPECT_NEAR(M, 293.68, 0.01);
  const double As = C / 500000;  // 15.75 cm²

  // Compression at the top (z = 0.25), the bar of 10 cm² at the bottom: My < 0.
  Querschnitt* q = Concrete_Beam({-0.2}, {0.001}, true);
  const double F[4] = {0, -M, 0, 0};
  const Bemessungsvorgaben v{0, 4, 0, 1.0};
  Bemessungsergebnis b{};
  ASSERT_EQ(Calc_Bewehrungsfaktor(q, F, &v, nullptr, &b), 1);
  EXPECT_EQ(b.ergebnis, kBemessungGefunden);
  EXPECT_NEAR(b.stahlfaktor * 0.001, As, 5e-3 * As);
  EXPECT_GT(b.traglast.iterationen, 0);

  // The capacity at the upper factor decides alone when μ/γ lies within 0.001 of 1 there, or
  // below 0.999.
  Traglastergebnis top{};
  ASSERT_EQ(Calc_Traglast(q, F, 4, nullptr, &top, 0), 1);
  struct Case {
    double ratio;
    int32_t code;
  };
  for (const Case c : {Case{1.0005, kBemessungGefunden}, Case{0.99, kBemessungObereReichtNicht}}) {
    const Bemessungsvorgaben given{0, 4, 0, top.lastfaktor / c.ratio};
    Bemessungsergebnis r{};
    Calc_Bewehrungsfaktor(q, F, &given, nullptr, &r);
    EXPECT_EQ(r.ergebnis, c.code) << c.ratio;
    EXPECT_EQ(r.stahlfaktor, 4);
    EXPECT_EQ(r.traglast.iterationen, top.iterationen);
  }

  // A lower factor above the requirement governs: the capacity state at that factor.
  Traglastergebnis at_lower{};
  ASSERT_EQ(Calc_Traglast(q, F, 2.5, nullptr, &at_lower, 0), 1);
  for (const double upper : {4.0, 2.5}) {
    const Bemessungsvorgaben v_lo{2.5, upper, 0, 1.0};
    Bemessungsergebnis r{};
    ASSERT_EQ(Calc_Bewehrungsfaktor(q, F, &v_lo, nullptr, &r), 1) << upper;
    EXPECT_EQ(r.ergebnis, kBemessungUntereGrenze);
    EXPECT_EQ(r.stahlfaktor, 2.5);
    EXPECT_NEAR(r.traglast.lastfaktor, at_lower.lastfaktor, 1e-3 * at_lower.lastfaktor);
  }
  EXPECT_EQ(Calc_Bewehrungsfaktor(q, nullptr, &v, nullptr, &b), 0);
  EXPECT_EQ(Calc_Bewehrungsfaktor(q, F, &v, nullptr, nullptr), 0);
  Free_Querschnitt(q);
}

// Bars alone under tension carry exactly ρ times their yield force, so the first secant point
// hi/(1 + e_A) between the upper factor and "no steel, no capacity" is already the answer.
// μ/γ = 10 at the upper factor keeps the coupled solve out of the first step.
TEST_F(UltimateLoad, FirstSecantPointOfTheDesign) {
  const double by[2] = {0, 0}, bz[2] = {0.2, -0.2}, ba[2] = {0.001, 0.001};
  Querschnitt* q = Create_Stahlbetonquerschnitt(2, 0, nullptr, nullptr, 2, by, bz, ba, nullptr,
                                   Lookup_Material("BSt 500 S"));
  ASSERT_NE(q, nullptr);
  for (int i = 0; i < 2; ++i) {
    const Materialoptionen marked{1, 1.0};
    Swap_Gruppe_Optionen(Get_Querschnittsgruppe(q, i), &marked);
  }
  const double F[4] = {100, 0, 0, 0};
  Traglastergebnis top{};
  ASSERT_EQ(Calc_Traglast(q, F, 1, nullptr, &top, 0), 1);
  EXPECT_NEAR(top.lastfaktor, 10, 1e-3);
  const Bemessungsvorgaben v{0, 1, 0, 1.0};
  Bemessungsergebnis b{};
  ASSERT_EQ(Calc_Bewehrungsfaktor(q, F, &v, nullptr, &b), 1);
  EXPECT_EQ(b.ergebnis, kBemessungGefunden);
  EXPECT_DOUBLE_EQ(b.stahlfaktor, 1 / top.lastfaktor);
  Free_Querschnitt(q);
}

// The bounds of a design: a lower factor below 0 counts as 0, an upper factor below the lower
// as the lower; an upper factor of at most 0.001 that still has capacity to spare closes the
// bracket [0, upper] at once.
TEST_F(UltimateLoad, DesignBounds) {
  Querschnitt* q = Concrete_Beam({-0.2}, {0.001}, true);
  const double F[4] = {0, -100, 0, 0};
  struct Case {
    double lower, upper;
    int32_t code;
    double rho;
  };
  // Without steel the section carries no moment, so 0.001 of the bar cannot carry 100 kNm.
  const Case cases[] = {{-1, 0.0005, kBemessungObereReichtNicht, 0.0005},
                        {3, 2, kBemessungUntereGrenze, 3}};
  for (const Case& c : cases) {
    const Bemessungsvorgaben v{c.lower, c.upper, 0, 1.0};
    Bemessungsergebnis r{};
    Calc_Bewehrungsfaktor(q, F, &v, nullptr, &r);
    EXPECT_EQ(r.ergebnis, c.code) << c.lower;
    EXPECT_EQ(r.stahlfaktor, c.rho) << c.lower;
    EXPECT_EQ(Get_Suchkontext().faktorgrenzen[0], std::max(c.lower, 0.0));
  }
  // A tiny moment: 0.0008 of the bar carries it with room to spare, the bracket is closed.
  const double small[4] = {0, -0.05, 0, 0};
  const Bemessungsvorgaben v{0, 0.0008, 0, 1.0};
  Bemessungsergebnis r{};
  ASSERT_EQ(Calc_Bewehrungsfaktor(q, small, &v, nullptr, &r), 1);
  EXPECT_GT(r.traglast.lastfaktor, 1.001);
  EXPECT_EQ(r.ergebnis, kBemessungGefunden);
  EXPECT_EQ(r.stahlfaktor, 0.0008);
  Free_Querschnitt(q);
}

// The Jacobian of the coupled design solve against differences of its own residuals: the
// force rows by the plane (analytic tangent) and by u3 = ln ρ (the step to 1.1·ρ).
TEST_F(UltimateLoad, DesignJacobian) {
  Querschnitt* q = Concrete_Beam({0.2, -0.2}, {0.001, 0.001}, true);
  Suchkontext& c = Get_Suchkontext();
  c.querschnitt = q;
  c.toleranz2 = 0;
  c.sicherheitsfaktor = 1.75;
  c.faktorgrenzen[0] = 0.1;
  c.faktorgrenzen[1] = 10;
  c.faktorgrenzen[2] = std::log(0.1);
  c.faktorgrenzen[3] = std::log(10.0);
  const double F[4] = {-400, 120, 30, 0};
  Calc_Residuenskalierung(F);
  c.y_r = 0;
  c.z_r = 0;
  for (int i = 0; i < 3; ++i) c.ziel_kopie[i] = c.skalierung[i] * F[i];
  c.ziel = c.ziel_kopie;

  // A plane in the smooth part of both lines: concrete within its parabola, steel elastic.
  const double x[4] = {0.3, 2.0, 1.0, std::log(1.3)};
  double J[16], f0[4];
  int flag = 2;
  // One tangent counted; the resultants at 1.1·ρ are not.
  Set_Auswertungszaehlung(1);
  Bemessung_Residuen(4, x, f0, J, 4, &flag);
  int32_t functions = -1, tangents = -1;
  Get_Auswertungszaehler(&functions, &tangents);
  EXPECT_EQ(functions, 0);
  EXPECT_EQ(tangents, 1);
  Set_Auswertungszaehlung(0);
  const double h = 1e-6;
  for (int j = 0; j < 4; ++j) {
    double xp[4] = {x[0], x[1], x[2], x[3]}, xm[4] = {x[0], x[1], x[2], x[3]};
    xp[j] += h;
    xm[j] -= h;
    double fp[4], fm[4];
    int f1 = 1, f2 = 1;
    Bemessung_Residuen(4, xp, fp, nullptr, 4, &f1);
    Bemessung_Residuen(4, xm, fm, nullptr, 4, &f2);
    for (int i = 0; i < 3; ++i) {
      const double d = (fp[i] - fm[i]) / (2 * h);
      // The ρ column is a forward difference over ln 1.1.
      const double tolerance = j == 3 ? 0.06 * std::fabs(d) + 1e-9 : 1e-5 + 1e-4 * std::fabs(d);
      EXPECT_NEAR(J[i + 4 * j], d, tolerance) << i << " " << j;
    }
  }
  End_Suche();
  Free_Querschnitt(q);
}
