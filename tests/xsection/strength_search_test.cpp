// The strength searches: the direction basis and the residual scaling, the load-direction
// preparation, the equilibrium strain state against hand calculations with the
// parabola-rectangle line (EN 1992-1-1 3.1.7, n = 2, B25's β_R = 17.5 N/mm²) and the bilinear steel
// (E = 500/2.381 kN/m² per ‰ up to 500 N/mm²), and the limit state along a load direction.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/reset_all.h"
#include "xsection/equilibrium.h"
#include "xsection/limit_direction.h"
#include "xsection/limit_strains.h"
#include "xsection/materials.h"
#include "xsection/reference.h"
#include "xsection/resultants.h"
#include "xsection/search_context.h"
#include "xsection/section_model.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEs = 500000 / 2.381;  // kN/m² per ‰

// 0.3 × 0.5 of B25 centred on the origin (b along y, h along z) with two bars of 10 cm²
// BSt 500 S 0.05 from the top and the bottom edge.
struct Beam {
  Querschnitt* q = Create_Querschnitt(1, 0);
  Beam() {
    Spannungsdehnungslinie* concrete = Create_Spannungsdehnungslinie(Lookup_Material("B25"));
    Add_Spannungsdehnungslinie(q, concrete);
    Querschnittsgruppe* area = Create_Querschnittsflaeche(1, concrete);
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    Querschnittsknoten* n[4];
    for (int k = 0; k < 4; ++k) {
      n[k] = Create_Querschnittsknoten(k + 1, y[k], z[k]);
      Add_Querschnittsknoten(q, n[k]);
    }
    for (int k = 0; k < 4; ++k) {
      Querschnittskante* e = Create_Querschnittskante(k + 1, n[k], n[(k + 1) % 4], 0);
      Add_Querschnittskante(q, e);
      Add_Querschnittsflaeche_Kante(area, e);
    }
    Add_Querschnittsgruppe(q, area);
    Spannungsdehnungslinie* steel = Create_Spannungsdehnungslinie(Lookup_Material("BSt 500 S"));
    Add_Spannungsdehnungslinie(q, steel);
    bars = Create_Querschnittspunktgruppe(2, steel);
    for (const double zb : {0.2, -0.2}) {
      Querschnittsknoten* k =
          Create_Querschnittsknoten(Get_Querschnittsknoten_Anzahl(q) + 1, 0, zb);
      Add_Querschnittsknoten(q, k);
      Add_Querschnittspunkt(bars, k, 0.001);
    }
    Add_Querschnittsgruppe(q, bars);
  }
  // Lets the bars' uniform initial strain count (‰).
  void prestress(double strain) {
    Materialoptionen options{0x2000, 0.0};
    Set_Querschnitt_Optionen(q, &options);
    Set_Querschnitt_Modus(kModusVordehnung);
    const Vordehnungsebene initial{strain, 0, 0, kModusVordehnung};
    Set_Gruppe_Vordehnung(bars, &initial);
    Invalidate_Querschnitt_Werte(q, 0xFFFFFFFFu);
  }
  Querschnittsgruppe* bars = nullptr;
  ~Beam() { Free_Querschnitt(q); }
  Schnittgroessen resultants(const Dehnungsebene& p) {
    Schnittgroessen s{};
    Calc_Schnittgroessen(q, &p, 1, &s);
    return s;
  }
};

// Centric compression at the limit −2 ‰: 2625 kN of concrete and two bars at 2·Es ‰.
const double kCentricCapacity = 0.3 * 0.5 * 17500 + 0.002 * kEs * 2;

class StrengthSearch : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

}  // namespace

TEST_F(StrengthSearch, DirectionBasis) {
  struct Case {
    double t[4];
    double e[4][4];
  };
  const Case cases[] = {
      // Only a normal force: the other three axes in order.
      {{-7, 0, 0, 0}, {{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      // Zero target: the first axis as the unit target.
      {{0, 0, 0, 0}, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      // Only My: the second axis is left out.
      {{0, 3, 0, 0}, {{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      // Equal components: the fourth axis is left out on the tie.
      {{1, 1, 1, 1},
       {{0.5, 0.5, 0.5, 0.5},
        {0.75 / std::sqrt(0.75), -0.25 / std::sqrt(0.75), -0.25 / std::sqrt(0.75),
         -0.25 / std::sqrt(0.75)},
        {0, 2 / std::sqrt(6.0), -1 / std::sqrt(6.0), -1 / std::sqrt(6.0)},
        {0, 0, 1 / std::sqrt(2.0), -1 / std::sqrt(2.0)}}},
  };
  for (const Case& c : cases) {
    Build_Richtungsbasis(c.t);
    const Suchkontext& k = Get_Suchkontext();
    EXPECT_EQ(k.basis_gueltig, 1);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_NEAR(k.basis[i][j], c.e[i][j], 1e-15) << i << j;
  }
  // Any target: orthonormal with e0 along it.
  const double t[4] = {-1200, 85, -40, 3};
  Build_Richtungsbasis(t);
  const Suchkontext& k = Get_Suchkontext();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double d = 0;
      for (int m = 0; m < 4; ++m) d += k.basis[i][m] * k.basis[j][m];
      EXPECT_NEAR(d, i == j ? 1 : 0, 1e-14);
    }
}

TEST_F(StrengthSearch, ResidualScaling) {
  Beam beam;
  Suchkontext& c = Get_Suchkontext();
  c.querschnitt = beam.q;
  const double zero[4] = {0, 0, 0, 0};
  Calc_Residuenskalierung(zero);
  for (const double s : c.skalierung) EXPECT_EQ(s, 1.0);
  // A scaled target has length 1; with N only, s0 = 1/|N|.
  const double t[4] = {-800, 60, -25, 0};
  Calc_Residuenskalierung(t);
  const double* s = c.skalierung;
  EXPECT_NEAR(std::hypot(s[0] * t[0], s[1] * t[1], s[2] * t[2]), 1, 1e-14);
  const double n_only[4] = {-800, 0, 0, 0};
  Calc_Residuenskalierung(n_only);
  EXPECT_NEAR(s[0], 1.0 / 800, 1e-15);

  // A section of area 0: a = r = 1, so (3, 4, 0, 0) gives s0 = s1 = 1/5.
  Querschnitt* empty = Create_Querschnitt(2, 0);
  c.querschnitt = empty;
  const double t34[4] = {3, 4, 0, 0};
  Calc_Residuenskalierung(t34);
  EXPECT_NEAR(s[0], 0.2, 1e-15);
  EXPECT_NEAR(s[1], 0.2, 1e-15);
  Free_Querschnitt(empty);
}

TEST_F(StrengthSearch, LoadDirectionNormalisation) {
  Beam beam;
  double yr = 9, zr = 9, S[4], c = 0, G[4];
  // The symmetric beam's uniform limit state acts at the origin; a target of more than a
  // thousandth of the characteristic magnitudes S stays as it is.
  const double unit[4] = {-100, 0, 0, 0};
  ASSERT_EQ(Prepare_Lastrichtung(beam.q, unit, 1, &yr, &zr, S, &c, G), 1);
  EXPECT_NEAR(yr, 0, 1e-12);
  EXPECT_NEAR(zr, 0, 1e-12);
  EXPECT_NEAR(S[0], kCentricCapacity, 1e-6);
  EXPECT_EQ(c, 1.0);
  EXPECT_EQ(G[0], -100);
  const double m = 0.001 * std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2] + S[3] * S[3]);
  ASSERT_LT(m, 100.0);

  // A small target is raised to a thousandth of S, a tiny one by at most 10⁶.
  const double small[4] = {-1e-3, 0, 0, 0}, tiny[4] = {-1e-12, 0, 0, 0};
  Prepare_Lastrichtung(beam.q, small, 1, &yr, &zr, S, &c, G);
  EXPECT_NEAR(c, m / 1e-3, 1e-9);
  EXPECT_NEAR(G[0], -m, 1e-12);
  Prepare_Lastrichtung(beam.q, tiny, 1, &yr, &zr, S, &c, G);
  EXPECT_EQ(c, 1e6);

  // The load factor refers to the target given: the same capacity for all three (within the
  // default direction tolerance of the centric capacity).
  Richtungsergebnis first{};
  ASSERT_EQ(Calc_Grenzzustand_Lastrichtung(beam.q, unit, 1, nullptr, &first, 0), 1);
  EXPECT_NEAR(first.lastfaktor * unit[0], -kCentricCapacity, 5e-3 * kCentricCapacity);
  for (const double* F : {small, tiny}) {
    Richtungsergebnis r{};
    ASSERT_EQ(Calc_Grenzzustand_Lastrichtung(beam.q, F, 1, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.lastfaktor * F[0], first.lastfaktor * unit[0], 1e-9 * kCentricCapacity);
  }
  EXPECT_EQ(Get_Suchkontext().querschnitt, nullptr);
}

TEST_F(StrengthSearch, EquilibriumCentric) {
  Beam beam;
  // 2625·(1 − (1 − e/2)²) + 0.002·Es·e = 2000 → e = 0.792004 ‰.
  const double e = 0.792004;
  EXPECT_NEAR(2625 * (1 - (1 - e / 2) * (1 - e / 2)) + 0.002 * kEs * e, 2000, 1e-3);
  const double target[4] = {-2000, 0, 0, 0};
  const Suchoptionen tight{1e-9, 100};
  Gleichgewichtsergebnis r{};
  r.status = 1;
  ASSERT_EQ(Calc_Gleichgewicht(beam.q, target, &tight, 1, &r, 0), 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_NEAR(r.ebene.eps0, -e, 1e-6);
  EXPECT_NEAR(r.ebene.kappa, 0, 1e-9);
  EXPECT_GT(r.iterationen, 0);
  EXPECT_LE(r.residuum, 1e-9);
  EXPECT_EQ(Get_Suchkontext().querschnitt, nullptr);
  EXPECT_EQ(Get_Suchkontext().ziel, nullptr);

  // Started from the plane found, the first residual test ends the solve.
  const int32_t before = r.iterationen;
  ASSERT_EQ(Calc_Gleichgewicht(beam.q, target, &tight, 1, &r, kSucheStartAusErgebnis), 1);
  EXPECT_EQ(r.iterationen, 0);
  EXPECT_GT(before, 0);
}

TEST_F(StrengthSearch, EquilibriumZeroTargetAndMissingInput) {
  Beam beam;
  const double zero[4] = {0, 0, 0, 0};
  // −0.0001 ‰ uniformly leaves about 0.3 kN, inside a tolerance of 0.5 kN.
  const Suchoptionen loose{0.5, 100};
  Gleichgewichtsergebnis r{};
  ASSERT_EQ(Calc_Gleichgewicht(beam.q, zero, &loose, 1, &r, 0), 1);
  EXPECT_EQ(r.iterationen, 0);
  EXPECT_EQ(r.ebene.kappa, 0);
  EXPECT_EQ(r.ebene.eps0, -0.0001);

  // The start strain is shifted by the mean of the lines' own initial strains.
  Get_Suchkontext().querschnitt = beam.q;
  Get_Spannungsdehnungslinie(beam.q, 0)->werte.epsV = 0.4;
  Get_Spannungsdehnungslinie(beam.q, 1)->werte.epsV = -0.2;
  Invalidate_Querschnitt_Werte(beam.q, 0xFFFFFFFFu);
  Dehnungsebene start{};
  Init_Gleichgewicht_Start(zero, &start);
  EXPECT_NEAR(start.eps0, -0.0001 - 0.1, 1e-15);
  Get_Suchkontext().querschnitt = nullptr;

  r.status = 0;
  EXPECT_EQ(Calc_Gleichgewicht(nullptr, zero, nullptr, 1, &r, 0), 0);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Calc_Gleichgewicht(beam.q, zero, nullptr, 1, nullptr, 0), 0);
}

// Bending with compression: the plane found carries the target, and each residual and tangent
// evaluation is counted while counting is on.
TEST_F(StrengthSearch, EquilibriumUnderBending) {
  Beam beam;
  Set_Auswertungszaehlung(1);
  const Suchoptionen tight{1e-8, 100};
  const double targets[][4] = {{-500, 120, 0, 0}, {-300, -80, 30, 0}, {200, 0, -15, 0}};
  for (const auto& t : targets) {
    Reset_Auswertungszaehler();
    Gleichgewichtsergebnis r{};
    ASSERT_EQ(Calc_Gleichgewicht(beam.q, t, &tight, 1, &r, 0), 1) << t[0] << " " << t[1];
    const Schnittgroessen s = beam.resultants(r.ebene);
    EXPECT_NEAR(s.N, t[0], 1e-4);
    EXPECT_NEAR(s.My, t[1], 1e-4);
    EXPECT_NEAR(s.Mz, t[2], 1e-4);
    int32_t functions = 0, tangents = 0;
    Get_Auswertungszaehler(&functions, &tangents);
    EXPECT_EQ(functions, r.iterationen + 1);
    EXPECT_GT(tangents, 0);
  }
  EXPECT_EQ(Set_Auswertungszaehlung(0), 1);
}

TEST_F(StrengthSearch, LimitDirectionStartEstimate) {
  Beam beam;
  struct Case {
    double F[4];
    double d;
  };
  const Case cases[] = {{{10, 0, 0, 0}, 20}, {{-10, 0, 0, 0}, 1}, {{0, 0, 0, 0}, 16}};
  for (const Case& c : cases) {
    double out[2] = {-1, -1};
    ASSERT_EQ(Init_Grenzrichtung(beam.q, c.F, out, 1, 0, 0), 1);
    EXPECT_EQ(out[1], c.d) << c.F[0];
  }
  double out[2];
  EXPECT_EQ(Init_Grenzrichtung(nullptr, cases[0].F, out, 1, 0, 0), 0);
  EXPECT_EQ(Init_Grenzrichtung(beam.q, cases[0].F, nullptr, 1, 0, 0), 0);
}

TEST_F(StrengthSearch, LimitDirectionStepLimit) {
  struct Case {
    double d, step_d, step_phi, want_d, want_phi;
  };
  const Case cases[] = {
      {1.2, 10, 0, 0.6, 0},    {0.4, -10, 0, -0.5, 0}, {31.5, 10, 0, 0.75, 0},
      {10, 5, 0, 2, 0},        {10, 0, -3, 0, -0.35},  {10, 0.3, 0.1, 0.3, 0.1},
      {2.0, 1.0, 0.35, 1.0 / std::sqrt(2.0), 0.35 / std::sqrt(2.0)},
  };
  for (const Case& c : cases) {
    const double x[2] = {c.d, 0.3};
    double step[2] = {c.step_d, c.step_phi};
    double J[4];
    int flag = 3;
    Grenzrichtung_Residuen(2, x, step, J, 2, &flag);
    EXPECT_EQ(flag, 3);
    EXPECT_NEAR(step[0], c.want_d, 1e-15) << c.d;
    EXPECT_NEAR(step[1], c.want_phi, 1e-15) << c.d;
  }
}

// Centric compression: both formulations find the uniform limit state −2 ‰.
TEST_F(StrengthSearch, LimitStateOfCentricCompression) {
  Beam beam;
  const double F[4] = {-1, 0, 0, 0};
  const Suchoptionen tight{1e-9, 100};
  Richtungsergebnis r{};
  ASSERT_EQ(Calc_Grenzzustand_Richtung(beam.q, F, &tight, 1, 0, 0, &r, 0), 1);
  EXPECT_NEAR(r.d, 0, 2e-3);
  EXPECT_NEAR(r.lastfaktor, kCentricCapacity, 0.05);
  EXPECT_GE(r.winkel, 0);
  EXPECT_LT(r.winkel, 2 * kPi);

  Traglastergebnis t{};
  ASSERT_EQ(Calc_Grenzzustand_Ebene(beam.q, F, &tight, 1, 0, 0, &t, 0, 1.0), 1);
  EXPECT_NEAR(t.lastfaktor, kCentricCapacity, 0.05);
  EXPECT_NEAR(t.ebene.eps0, -2, 1e-4);
  EXPECT_EQ(t.ausnutzung, 1.0);
  EXPECT_EQ(Get_Suchkontext().ziel_ausnutzung, 1.0);
}

// Bending with a normal force: the state found is a limit state whose resultants are μ·F.
TEST_F(StrengthSearch, LimitStateUnderBending) {
  Beam beam;
  const double F[4] = {-400, 150, 20, 0};
  Traglastergebnis t{};
  ASSERT_EQ(Calc_Grenzzustand_Ebene(beam.q, F, nullptr, 1, 0, 0, &t, 0, 1.0), 1);
  const Schnittgroessen& s = t.schnittgroessen;
  EXPECT_GT(t.lastfaktor, 0.5);
  EXPECT_NEAR(s.N, t.lastfaktor * F[0], 1e-3 * std::fabs(s.N));
  EXPECT_NEAR(s.My, t.lastfaktor * F[1], 1e-3 * std::fabs(s.My));
  EXPECT_NEAR(s.Mz, t.lastfaktor * F[2], 2e-3 * std::fabs(s.My));
  Ausnutzung u;
  xsection::Calc_Ausnutzung(beam.q, &t.ebene, &u);
  EXPECT_NEAR(u.wert, 1, 1e-4);

  // The other formulation reaches the same capacity.
  Richtungsergebnis r{};
  ASSERT_EQ(Calc_Grenzzustand_Richtung(beam.q, F, nullptr, 1, 0, 0, &r, 0), 1);
  EXPECT_NEAR(r.lastfaktor, t.lastfaktor, 2e-3 * t.lastfaktor);

  // Started from the state found, neither the estimate nor a step is needed.
  ASSERT_EQ(Calc_Grenzzustand_Ebene(beam.q, F, nullptr, 1, 0, 0, &t, kSucheStartAusErgebnis, 1.0),
            1);
  EXPECT_EQ(t.iterationen, 0);

  // Cut short after one step: failure with the solver's outcome 2, and the result describes
  // the state reached.
  const Suchoptionen one_step{1e-9, 1};
  Richtungsergebnis cut{};
  EXPECT_EQ(Calc_Grenzzustand_Richtung(beam.q, F, &one_step, 1, 0, 0, &cut, 0), 0);
  EXPECT_EQ(cut.status, 3);
  EXPECT_EQ(cut.iterationen, 1);
  Schnittgroessen at{};
  const HuellAnfrage state{cut.winkel, cut.d};
  Calc_Schnittgroessen_Bereich(beam.q, &state, 1, &at);
  EXPECT_EQ(cut.schnittgroessen.N, at.N);
  EXPECT_EQ(cut.schnittgroessen.My, at.My);
  const double R[3] = {at.N, at.My, at.Mz};
  EXPECT_DOUBLE_EQ(cut.lastfaktor, Lastfaktor(R, F, 3));
}

TEST_F(StrengthSearch, LimitStateOfZeroTarget) {
  Beam beam;
  const double zero[4] = {0, 0, 0, 0};
  Richtungsergebnis r{};
  Calc_Grenzzustand_Richtung(beam.q, zero, nullptr, 1, 0, 0, &r, 0);
  EXPECT_EQ(r.lastfaktor, 1e10);
  Traglastergebnis t{};
  Calc_Grenzzustand_Ebene(beam.q, zero, nullptr, 1, 0, 0, &t, 0, 1.0);
  EXPECT_EQ(t.lastfaktor, 1e10);
  EXPECT_EQ(Calc_Grenzzustand_Lastrichtung(nullptr, zero, 1, nullptr, &r, 0), 0);
  t.status = 0;
  EXPECT_EQ(Calc_Grenzzustand_Ebene(nullptr, zero, nullptr, 1, 0, 0, &t, 0, 1.0), 0);
  EXPECT_EQ(t.status, 1);
}

// With an active initial strain the multiplier lambda is the fourth unknown and Nv the fourth
// residual; the mode word alone does not make four.
TEST_F(StrengthSearch, InitialStrainsAddTheFourthUnknown) {
  Beam beam;
  Set_Querschnitt_Modus(kModusVordehnung);
  EXPECT_EQ(Anzahl_Unbekannte(beam.q), 3);
  beam.prestress(2.0);
  EXPECT_EQ(Anzahl_Unbekannte(beam.q), 4);

  const Dehnungsebene p0{0.3, -0.5, 2.0, 0.5};
  const Schnittgroessen s0 = beam.resultants(p0);
  ASSERT_NE(s0.Nv, 0);
  const double target[4] = {s0.N, s0.My, s0.Mz, s0.Nv};
  const Suchoptionen tight{1e-9, 100};
  Gleichgewichtsergebnis r{};
  ASSERT_EQ(Calc_Gleichgewicht(beam.q, target, &tight, 1, &r, 0), 1);
  const Schnittgroessen s = beam.resultants(r.ebene);
  EXPECT_NEAR(s.N, s0.N, 1e-5);
  EXPECT_NEAR(s.My, s0.My, 1e-5);
  EXPECT_NEAR(s.Mz, s0.Mz, 1e-5);
  EXPECT_NEAR(s.Nv, s0.Nv, 1e-5);
  EXPECT_NEAR(r.ebene.lambda, 0.5, 1e-6);

  // The limit state along that direction, started through the multiplier's combinations.
  Traglastergebnis t{};
  ASSERT_EQ(Calc_Grenzzustand_Ebene(beam.q, target, nullptr, 1, 0, 0, &t, 0, 1.0), 1);
  const Schnittgroessen& u = t.schnittgroessen;
  const double scale = std::hypot(u.N, u.My, u.Mz);
  EXPECT_GT(t.lastfaktor, 1);
  EXPECT_NEAR(u.N, t.lastfaktor * target[0], 2e-3 * scale);
  EXPECT_NEAR(u.My, t.lastfaktor * target[1], 2e-3 * scale);
  EXPECT_NEAR(u.Mz, t.lastfaktor * target[2], 2e-3 * scale);
  EXPECT_NEAR(u.Nv, t.lastfaktor * target[3], 2e-3 * std::fabs(u.Nv));
}
