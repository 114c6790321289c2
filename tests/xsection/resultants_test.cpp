// Integration over groups and the section resultants with their tangent: areas and circles
// against their closed-form moments, a reinforced rectangle against hand calculations with the
// parabola-rectangle block (EN 1992-1-1 3.1.7, n = 2, at B25's β_R = 17.5 N/mm²), the tangent against central
// differences, the result factors, the steel factor, reference lines and the split into
// tension and compression.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/reset_all.h"
#include "xsection/integration.h"
#include "xsection/materials.h"
#include "xsection/reference.h"
#include "xsection/resultants.h"
#include "xsection/section_model.h"
#include "xsection/strain_plane.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Corners of the rectangle [y0, y1] × [z0, z1], counterclockwise (or clockwise).
void add_rectangle(Querschnitt* q, Querschnittsgruppe* area, double y0, double y1, double z0,
                   double z1, bool clockwise = false) {
  const double y[4] = {y0, y1, y1, y0}, z[4] = {z0, z0, z1, z1};
  Querschnittsknoten* n[4];
  for (int k = 0; k < 4; ++k) {
    n[k] = Create_Querschnittsknoten(Get_Querschnittsknoten_Anzahl(q) + 1, y[k], z[k]);
    Add_Querschnittsknoten(q, n[k]);
  }
  for (int k = 0; k < 4; ++k) {
    Querschnittsknoten* a = n[k];
    Querschnittsknoten* b = n[(k + 1) % 4];
    if (clockwise) std::swap(a, b);
    Querschnittskante* e = Create_Querschnittskante(Get_Querschnittskante_Anzahl(q) + 1, a, b, 0);
    Add_Querschnittskante(q, e);
    Add_Querschnittsflaeche_Kante(area, e);
  }
}

// A line of one segment: sigma0 + skala·f(strain) over the whole strain range.
Spannungsdehnungslinie* one_segment_line(Querschnitt* q, int art, double sigma0) {
  Spannungsdehnungslinie* l = Create_Spannungsdehnungslinie_Werte(9, 1, "unit", &Werte_B35);
  Add_Spannungsdehnungslinie(q, l);
  l->segment_count = 1;
  l->segmente[0] = Dehnungssegment{0, kKeineGrenze, 0, 0, sigma0, 1, 1, 1, art};
  l->arbeitsebene = Dehnungsebene{0, 0, 1, 0};  // strain = local y
  return l;
}

class Integration : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override {
    Free_Querschnitt(q);
    Reset_All_State();
  }
  Querschnitt* q = Create_Querschnitt(1, 0);
};

// σ = y over a b × h rectangle centred at (yc, zc): every moment has a closed form, and the
// 3-point rule along the boundary is exact for it.
TEST_F(Integration, LinearStressOverARectangleIsExactAndFollowsTheOrientation) {
  const double b = 0.3, h = 0.5, yc = 0.1, zc = 0.2, A = b * h;
  const double Iy = A * yc, Iz = A * zc;                 // ∫y, ∫z
  const double Iyy = A * yc * yc + h * b * b * b / 12;   // ∫y²
  const double Izz = A * zc * zc + b * h * h * h / 12;   // ∫z²
  const double Iyz = A * yc * zc;                         // ∫yz
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counterclockwise");
    Querschnitt* s = Create_Querschnitt(2, 0);
    Spannungsdehnungslinie* line = one_segment_line(s, 1, 0);
    Querschnittsgruppe* area = Create_Querschnittsflaeche(1, line);
    add_rectangle(s, area, yc - b / 2, yc + b / 2, zc - h / 2, zc + h / 2, clockwise);
    Add_Querschnittsgruppe(s, area);
    Apply_Bezugssystem(s);
    Schnittgroessen_Steifigkeit k{};
    ASSERT_EQ(Integrate_Flaeche(1, line, area->members, &k, 0xff, nullptr), 1);
    const double sg = clockwise ? -1 : 1;
    EXPECT_NEAR(k.s.N, sg * Iy, 1e-15);
    EXPECT_NEAR(k.s.My, sg * Iyz, 1e-15);
    EXPECT_NEAR(k.s.Mz, -sg * Iyy, 1e-15);
    const double J[3][3] = {{A, Iy, Iz}, {Iz, Iyz, Izz}, {-Iy, -Iyy, -Iyz}};  // rows N, My, Mz
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(Tangente(k, r, c), sg * J[r][c], 1e-15) << r << c;
    Free_Querschnitt(s);
  }
}

// A disc of radius r at (yc, zc): constant stress 1 gives its area and static moments
// exactly; the linear law gives ∫y² = A·yc² + πr⁴/4 and ∫z² = A·zc² + πr⁴/4 to rounding.
TEST_F(Integration, CircleAreaMomentsAndTheSubtractedDisc) {
  const double r = 0.3, yc = 0.1, zc = 0.2, A = kPi * r * r, I = kPi * r * r * r * r / 4;
  Spannungsdehnungslinie* constant = one_segment_line(q, 0, 1);
  Querschnittsknoten* centre = Create_Querschnittsknoten(1, yc, zc);
  Add_Querschnittsknoten(q, centre);
  Apply_Bezugssystem(q);
  for (const double radius : {r, -r}) {
    Schnittgroessen_Steifigkeit k{};
    ASSERT_EQ(Integrate_Kreis(1, constant, centre, radius, &k, 0xff), 1);
    const double sg = radius < 0 ? -1 : 1;
    EXPECT_NEAR(k.s.N, sg * A, 1e-14);
    EXPECT_NEAR(k.s.My, sg * zc * A, 1e-14);
    EXPECT_NEAR(k.s.Mz, -sg * yc * A, 1e-14);
    EXPECT_EQ(Tangente(k, 0, 0), 0) << "a constant stress has no stiffness";
  }
  Schnittgroessen_Steifigkeit none{};
  Integrate_Kreis(1, constant, centre, 0, &none, 0xff);
  EXPECT_EQ(none.s.N, 0);

  Spannungsdehnungslinie* linear = one_segment_line(q, 1, 0);
  Schnittgroessen_Steifigkeit k{};
  Integrate_Kreis(2, linear, centre, r, &k, 0xff);
  const double tol = 1e-12;
  EXPECT_NEAR(k.s.N, 2 * yc * A, tol * 2 * yc * A);
  EXPECT_NEAR(Tangente(k, 0, 0), 2 * A, tol * 2 * A);
  EXPECT_NEAR(Tangente(k, 2, 1), -2 * (A * yc * yc + I), tol * 2 * I);
  EXPECT_NEAR(Tangente(k, 1, 2), 2 * (A * zc * zc + I), tol * 2 * I);
  EXPECT_NEAR(Tangente(k, 1, 1), 2 * A * yc * zc, tol * 2 * A * yc * zc);
}

// With an active initial strain εv the point routine adds Nv = Σ w·σ·εv, the row
// (Σ wEεv, Σ wEyεv, Σ wEzεv) and the column (−Σ wEεv, −Σ wEzεv, Σ wEyεv, −Σ wEεv²).
TEST_F(Integration, InitialStrainTermsOfPoints) {
  Spannungsdehnungslinie* line = one_segment_line(q, 1, 0);  // σ = E·ε with E = 1
  line->arbeitsebene = Dehnungsebene{0, 0.5, 2, 0};           // ε = 0.5 + 2y
  Querschnittsgruppe* bars = Create_Querschnittspunktgruppe(1, line);
  const double y[2] = {0.1, -0.3}, z[2] = {0.2, 0.4}, w[2] = {0.002, 0.003};
  for (int i = 0; i < 2; ++i) {
    Querschnittsknoten* k = Create_Querschnittsknoten(i + 1, y[i], z[i]);
    Add_Querschnittsknoten(q, k);
    Add_Querschnittspunkt(bars, k, w[i]);
  }
  Add_Querschnittsgruppe(q, bars);
  Apply_Bezugssystem(q);
  Set_Querschnitt_Modus(kModusVordehnung);
  const Vordehnungsebene initial{0.3, -1, 2, kModusVordehnung};
  Schnittgroessen_Steifigkeit k{};
  Integrate_Punkte(2, line, bars->members, &k, 0xff, &initial);
  double nv = 0, e = 0, ey = 0, ez = 0, ee = 0;
  for (int i = 0; i < 2; ++i) {
    const double ev = 0.3 - y[i] + 2 * z[i], sigma = 0.5 + 2 * y[i], f = 2 * w[i];
    nv += f * sigma * ev;
    e += f * ev;
    ey += f * y[i] * ev;
    ez += f * z[i] * ev;
    ee += f * ev * ev;
  }
  EXPECT_NEAR(k.s.Nv, nv, 1e-15);
  EXPECT_NEAR(Tangente(k, 3, 0), e, 1e-15);
  EXPECT_NEAR(Tangente(k, 3, 1), ey, 1e-15);
  EXPECT_NEAR(Tangente(k, 3, 2), ez, 1e-15);
  EXPECT_NEAR(Tangente(k, 0, 3), -e, 1e-15);
  EXPECT_NEAR(Tangente(k, 1, 3), -ez, 1e-15);
  EXPECT_NEAR(Tangente(k, 2, 3), ey, 1e-15);
  EXPECT_NEAR(Tangente(k, 3, 3), -ee, 1e-15);

  // Switched off by the mode word: no initial-strain terms at all.
  Set_Querschnitt_Modus(0);
  k = Schnittgroessen_Steifigkeit{};
  Integrate_Punkte(2, line, bars->members, &k, 0xff, &initial);
  EXPECT_EQ(k.s.Nv, 0);
  EXPECT_EQ(Tangente(k, 3, 3), 0);
}

// Cutting at segment bounds: a law that carries 1 up to strain 0 and nothing above, on a
// rectangle, a circle and a thin wall that all straddle y = 0, keeps exactly the part below.
TEST_F(Integration, MembersAreCutAtSegmentBounds) {
  Spannungsdehnungslinie* line = one_segment_line(q, 0, 1);
  line->segmente[0].epsBis = 0;
  line->segment_count = 2;
  line->segmente[1] = Dehnungssegment{0, kKeineGrenze, 0, 0, 5, 1, 1, 1, -1};  // no stress
  Querschnittsgruppe* area = Create_Querschnittsflaeche(1, line);
  add_rectangle(q, area, -0.2, 0.6, 0, 0.5);
  Add_Querschnittsgruppe(q, area);
  Querschnittsknoten* centre = Create_Querschnittsknoten(10, 0.1, 0);
  Add_Querschnittsknoten(q, centre);
  Querschnittsknoten* a = Create_Querschnittsknoten(11, 0.4, 1);
  Querschnittsknoten* b = Create_Querschnittsknoten(12, -0.2, 0.2);
  Add_Querschnittsknoten(q, a);
  Add_Querschnittsknoten(q, b);
  Querschnittskante* wall = Create_Querschnittskante(10, a, b, 0);
  Add_Querschnittskante(q, wall);
  Querschnittsgruppe* lines = Create_Querschnittsliniengruppe(2, line);
  Add_Querschnittslinie(lines, wall, 0.01);
  Apply_Bezugssystem(q);

  Schnittgroessen_Steifigkeit k{};
  Integrate_Flaeche(1, line, area->members, &k, 1, nullptr);
  EXPECT_NEAR(k.s.N, 0.2 * 0.5, 1e-15);
  EXPECT_NEAR(k.s.Mz, -(-0.1) * 0.1, 1e-15);

  // Segment of the circle y ≤ 0 at distance d = 0.1 from the centre: r²·acos(d/r) − d·√(r² − d²).
  const double r = 0.25, d = 0.1;
  k = Schnittgroessen_Steifigkeit{};
  Integrate_Kreis(1, line, centre, r, &k, 1);
  EXPECT_NEAR(k.s.N, r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d), 1e-14);

  // The wall from (−0.2, 0.2) to (0.4, 1): one third of its length lies at y ≤ 0.
  k = Schnittgroessen_Steifigkeit{};
  Integrate_Linien(1, line, lines->members, &k, 1);
  EXPECT_NEAR(k.s.N, 0.01 * 1.0 / 3, 1e-15);
  EXPECT_NEAR(k.s.My, 0.01 * 1.0 / 3 * (0.2 + 1.0 / 3 * 0.8 / 2), 1e-15);
  Free_Querschnittsgruppe(lines);
}

// The reinforced rectangle of B25 (b = 0.3 along y, h = 0.5 along z, centred at 0) with a
// bar of 10 cm² BSt 500 S 0.05 from either edge.
struct Beam {
  Querschnitt* q = Create_Querschnitt(1, 0);
  Spannungsdehnungslinie* concrete;
  Spannungsdehnungslinie* steel;
  Querschnittsgruppe* area;
  Querschnittsgruppe* bars;
  explicit Beam(bool with_bars = true) {
    concrete = Create_Spannungsdehnungslinie(Lookup_Material("B25"));
    Add_Spannungsdehnungslinie(q, concrete);
    area = Create_Querschnittsflaeche(1, concrete);
    add_rectangle(q, area, -0.15, 0.15, -0.25, 0.25);
    Add_Querschnittsgruppe(q, area);
    if (!with_bars) return;
    steel = Create_Spannungsdehnungslinie(Lookup_Material("BSt 500 S"));
    Add_Spannungsdehnungslinie(q, steel);
    bars = Create_Querschnittspunktgruppe(2, steel);
    for (const double z : {0.2, -0.2}) {
      Querschnittsknoten* n = Create_Querschnittsknoten(Get_Querschnittsknoten_Anzahl(q) + 1, 0, z);
      Add_Querschnittsknoten(q, n);
      Add_Querschnittspunkt(bars, n, 0.001);
    }
    Add_Querschnittsgruppe(q, bars);
  }
  ~Beam() { Free_Querschnitt(q); }
  Schnittgroessen resultants(const Dehnungsebene& plane, double steel_factor = 1) {
    Schnittgroessen s{};
    EXPECT_EQ(Calc_Schnittgroessen(q, &plane, steel_factor, &s), 1);
    return s;
  }
  Schnittgroessen_Steifigkeit tangent(const Dehnungsebene& plane) {
    Schnittgroessen_Steifigkeit k{};
    EXPECT_EQ(Calc_Schnittgroessen_Steifigkeit(q, &plane, 1, &k), 1);
    return k;
  }
};

// Plane through −3.5 ‰ at the top fibre (z = 0.25) and 0 at the bottom: gradient along −z.
constexpr Dehnungsebene kTopCompressed{1.5 * kPi, -1.75, 7, 0};

class Resultants : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(Resultants, ReinforcedRectangleAgainstHandCalculations) {
  Beam beam;
  // Uniform −2 ‰: concrete at f = 17500 kN/m², bars at 2/2.381 of 500 N/mm².
  Schnittgroessen s = beam.resultants(Dehnungsebene{0, -2, 0, 0});
  EXPECT_NEAR(s.N, -2625 - 2 * 0.001 * (500000 / 2.381) * 2, 1e-9);
  EXPECT_NEAR(s.My, 0, 1e-9);
  EXPECT_NEAR(s.Mz, 0, 1e-9);
  // Uniform +5 ‰: the concrete line is one-sided, the bars yield.
  s = beam.resultants(Dehnungsebene{0, 5, 0, 0});
  EXPECT_NEAR(s.N, 1000, 1e-9);

  // Parabola-rectangle block over the full depth x = h: αR = 1 − εc2/(3εcu),
  // ka = 1 − (εcu²/2 − εc2²/12)/(εcu·(εcu − εc2/3)).
  Beam plain(false);
  const double ecu = 3.5, ec2 = 2;
  const double alpha_r = 1 - ec2 / (3 * ecu);
  const double ka = 1 - (ecu * ecu / 2 - ec2 * ec2 / 12) / (ecu * (ecu - ec2 / 3));
  EXPECT_NEAR(alpha_r, 0.809524, 1e-6);
  EXPECT_NEAR(ka, 0.41597, 1e-5);
  const double Fc = alpha_r * 0.3 * 0.5 * 17500;
  s = plain.resultants(kTopCompressed);
  EXPECT_NEAR(s.N, -Fc, 1e-9);
  EXPECT_NEAR(s.N, -2125.0, 1e-9);
  EXPECT_NEAR(s.My, -Fc * (0.25 - ka * 0.5), 1e-9);  // the force acts above the centroid
  EXPECT_NEAR(s.Mz, 0, 1e-9);
  EXPECT_NEAR(std::fabs(s.My), 89.286, 5e-4);
}

// Resultants do not depend on the system they are computed in: the plane moved into a
// turned and shifted reference system gives the resultants moved into it.
TEST_F(Resultants, ReferenceSystemIsHonouredAndRestored) {
  Beam beam;
  const Dehnungsebene plane{0.7, -1.1, 6.3, 0};
  const Schnittgroessen base = beam.resultants(plane);
  const Bezugssystem system{0.05, -0.12, 0.4};
  Set_Bezugssystem_Vektor(beam.q, &system, 0);
  Dehnungsebene local;
  Transform_Ebene_Bezug(&plane, &system, 0, &local);
  const Schnittgroessen s = beam.resultants(local);
  Schnittgroessen expected;
  Transform_Schnittgroessen_Bezug(&base, &system, 0, &expected);
  EXPECT_NEAR(s.N, expected.N, 1e-9);
  EXPECT_NEAR(s.My, expected.My, 1e-9);
  EXPECT_NEAR(s.Mz, expected.Mz, 1e-9);

  EXPECT_EQ(beam.q->bezug.alpha, 0.4);
  EXPECT_EQ(beam.q->bezug.y0, 0.05);
  const Querschnittsknoten* n = Get_Querschnittsknoten(beam.q, 0);
  const double c = std::cos(0.4), sn = std::sin(0.4);
  EXPECT_NEAR(n->local_y, (n->y - 0.05) * c + (n->z + 0.12) * sn, 1e-15);
}

// Every column of the tangent by (eps0, ky, kz, lambda) at the cartesian plane x0 against a
// central difference of the resultants, relative to the column's largest entry.
void expect_tangent_matches_differences(Querschnitt* q, const double* x0, double tolerance) {
  auto plane_of = [](const double* x) {
    const Dehnungsebene_yz c{x[0], x[1], x[2], x[3]};
    Dehnungsebene p;
    Ebene_Kartesisch_zu_Polar(&c, &p);
    return p;
  };
  Schnittgroessen_Steifigkeit k{};
  const Dehnungsebene p0 = plane_of(x0);
  ASSERT_EQ(Calc_Schnittgroessen_Steifigkeit(q, &p0, 1, &k), 1);
  const double step = 1e-4;
  for (int c = 0; c < 4; ++c) {
    double xp[4], xm[4];
    std::copy(x0, x0 + 4, xp);
    std::copy(x0, x0 + 4, xm);
    xp[c] += step;
    xm[c] -= step;
    Schnittgroessen sp, sm;
    const Dehnungsebene pp = plane_of(xp), pm = plane_of(xm);
    Calc_Schnittgroessen(q, &pp, 1, &sp);
    Calc_Schnittgroessen(q, &pm, 1, &sm);
    const double fd[4] = {(sp.N - sm.N) / (2 * step), (sp.My - sm.My) / (2 * step),
                          (sp.Mz - sm.Mz) / (2 * step), (sp.Nv - sm.Nv) / (2 * step)};
    double scale = 0;
    for (const double v : fd) scale = std::max(scale, std::fabs(v));
    for (int r = 0; r < 4; ++r)
      EXPECT_NEAR(Tangente(k, r, c), fd[r], tolerance * scale) << "row " << r << " column " << c;
  }
}

// At a plane in a general direction whose bounds fall between the nodes and bars, with an
// initial strain on the bars so that the lambda column and the Nv row take part.
TEST_F(Resultants, TangentAgreesWithCentralDifferences) {
  Beam beam;
  Materialoptionen options{0x2000, 0.0};
  Set_Querschnitt_Optionen(beam.q, &options);
  Set_Querschnitt_Modus(kModusVordehnung);
  const Vordehnungsebene initial{0.5, 0.3, -1.0, kModusVordehnung};
  ASSERT_EQ(Set_Gruppe_Vordehnung(beam.bars, &initial), 1);
  const double x0[4] = {-0.8, 1.7, -4.6, 0.8};  // eps0, ky, kz, lambda
  expect_tangent_matches_differences(beam.q, x0, 1e-6);
  Schnittgroessen_Steifigkeit k{};
  Dehnungsebene p;
  const Dehnungsebene_yz c{x0[0], x0[1], x0[2], x0[3]};
  Ebene_Kartesisch_zu_Polar(&c, &p);
  Calc_Schnittgroessen_Steifigkeit(beam.q, &p, 1, &k);
  EXPECT_NE(k.s.Nv, 0);
  EXPECT_NE(Tangente(k, 3, 3), 0);
}

// A steel plate as a wall line with an initial strain (exact), and a round pile of B25: a
// disc, integrated in its angle by the 5-point rule, whose second moments over a long piece
// are only good to about 2 % (see CircleAreaMomentsAndTheSubtractedDisc), so the tangent and
// the differences of the resultants agree to that.
TEST_F(Resultants, TangentOfCirclesAndWalls) {
  Set_Querschnitt_Modus(kModusVordehnung);
  Querschnitt* q = Create_Querschnitt(1, 0);
  Materialoptionen options{0x2000, 0.0};
  Set_Querschnitt_Optionen(q, &options);
  Spannungsdehnungslinie* concrete = Create_Spannungsdehnungslinie(Lookup_Material("B25"));
  Spannungsdehnungslinie* steel = Create_Spannungsdehnungslinie(Lookup_Material("BSt 500 S"));
  Add_Spannungsdehnungslinie(q, concrete);
  Add_Spannungsdehnungslinie(q, steel);
  Querschnittsknoten* n[3] = {Create_Querschnittsknoten(1, 0.05, 0.1),
                              Create_Querschnittsknoten(2, -0.2, -0.3),
                              Create_Querschnittsknoten(3, 0.3, -0.1)};
  for (Querschnittsknoten* k : n) Add_Querschnittsknoten(q, k);
  Querschnittskante* e = Create_Querschnittskante(1, n[1], n[2], 0);
  Add_Querschnittskante(q, e);
  Querschnittsgruppe* pile = Create_Querschnittskreis(1, concrete, n[0], 0.3);
  Add_Querschnittsgruppe(q, pile);
  Querschnittsgruppe* plate = Create_Querschnittsliniengruppe(2, steel);
  Add_Querschnittslinie(plate, e, 0.01);
  const Vordehnungsebene initial{0.2, -0.5, 1.5, kModusVordehnung};
  Set_Gruppe_Vordehnung(plate, &initial);
  Add_Querschnittsgruppe(q, plate);

  const double x0[4] = {-0.9, 2.1, -3.3, 0.6};
  const Materialoptionen off{0, 0.0}, on{0, 1.0};
  Swap_Gruppe_Optionen(pile, &off);
  expect_tangent_matches_differences(q, x0, 1e-6);
  Swap_Gruppe_Optionen(pile, &on);
  Swap_Gruppe_Optionen(plate, &off);
  expect_tangent_matches_differences(q, x0, 2e-2);
  Free_Querschnitt(q);
}

TEST_F(Resultants, ResultFactorsScaleRowsAndColumns) {
  Beam beam;
  const Dehnungsebene plane{0.3, -1.2, 5.5, 0};
  const Schnittgroessen_Steifigkeit k = beam.tangent(plane);

  const double doubled[4] = {2, 1, 1, 1};
  Set_Ergebnisfaktoren(doubled);
  Schnittgroessen_Steifigkeit f = beam.tangent(plane);
  EXPECT_DOUBLE_EQ(f.s.N, 2 * k.s.N);
  EXPECT_DOUBLE_EQ(beam.resultants(plane).N, 2 * k.s.N);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const double factor = (r == 0 && c == 0) ? 4 : (r == 0 || c == 0) ? 2 : 1;
      EXPECT_DOUBLE_EQ(Tangente(f, r, c), factor * Tangente(k, r, c)) << r << c;
    }

  const double no_mz[4] = {1, 1, 0, 1};
  Set_Ergebnisfaktoren(no_mz);
  f = beam.tangent(plane);
  EXPECT_EQ(f.s.Mz, 0);
  EXPECT_DOUBLE_EQ(f.s.My, k.s.My);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const double expected =
          (r == 2 && c == 1) ? 1e-6 : (r == 2 || c == 1) ? 0 : Tangente(k, r, c);
      EXPECT_DOUBLE_EQ(Tangente(f, r, c), expected) << r << c;
    }
}

// Options flags 0: the steel factor passes the bars by; flags 1: it scales them, and with 0
// neither the bars nor the concrete their reference line takes away remain.
TEST_F(Resultants, SteelFactorAndReferenceLines) {
  Beam beam;
  const Dehnungsebene uniform{0, -2, 0, 0};
  const double bars = -2 * 0.001 * (500000 / 2.381) * 2;
  EXPECT_NEAR(beam.resultants(uniform, 0).N, -2625 + bars, 1e-9);

  Set_Spannungsdehnungslinie_Bezug(beam.steel, beam.concrete, -1.0);
  EXPECT_NEAR(beam.resultants(uniform).N, -2625 + bars + 2 * 0.001 * 17500, 1e-9);

  const Materialoptionen scaled{1, 1.0};
  Swap_Gruppe_Optionen(beam.bars, &scaled);
  EXPECT_NEAR(beam.resultants(uniform, 0.5).N, -2625 + 0.5 * (bars + 2 * 0.001 * 17500), 1e-9);
  EXPECT_NEAR(beam.resultants(uniform, 0).N, -2625, 1e-9);

  // All factors 0 and no references: nothing, and still success.
  const Materialoptionen off{0, 0.0};
  Swap_Gruppe_Optionen(beam.area, &off);
  EXPECT_EQ(beam.resultants(uniform, 0).N, 0);
}

TEST_F(Resultants, TensionAndCompressionParts) {
  Beam beam;
  double parts[6] = {1, 1, 1, 1, 1, 1};
  const Dehnungsebene uniform{0, -2, 0, 0};
  ASSERT_EQ(Calc_Zug_Druck_Resultierende(beam.q, &uniform, 1, parts), 1);
  EXPECT_EQ(parts[0], 0);
  EXPECT_EQ(parts[1], 0);
  EXPECT_EQ(parts[2], 0);
  EXPECT_NEAR(parts[3], -2625 - 2 * 0.001 * (500000 / 2.381) * 2, 1e-9);

  // −3.5 ‰ at the top, +5 ‰ at the lower bar: the lower bar at its yield force is the whole
  // tension part, and the parts add up to the resultant.
  const double slope = 8.5 / 0.45;
  const Dehnungsebene bending{1.5 * kPi, -3.5 + 0.25 * slope, slope, 0};
  ASSERT_EQ(Calc_Zug_Druck_Resultierende(beam.q, &bending, 1, parts), 1);
  EXPECT_NEAR(parts[0], 500, 1e-9);
  EXPECT_NEAR(parts[1], 0, 1e-12);
  EXPECT_NEAR(parts[2], -0.2, 1e-12);
  const Schnittgroessen s = beam.resultants(bending);
  EXPECT_NEAR(parts[0] + parts[3], s.N, 1e-9);
  EXPECT_NEAR(parts[0] * parts[2] + parts[3] * parts[5], s.My, 1e-9);
  EXPECT_GT(parts[5], 0) << "the compression acts in the upper half";
  EXPECT_EQ(beam.steel->segmente[0].art, 0) << "the lines are evaluated whole again";
}

TEST_F(Resultants, MissingArgumentsAndAnUnknownGroupKind) {
  Beam beam;
  const Dehnungsebene plane{0, -1, 0, 0};
  Schnittgroessen s{1, 1, 1, 1};
  EXPECT_EQ(Calc_Schnittgroessen(nullptr, &plane, 1, &s), 0);
  EXPECT_EQ(s.N, 0) << "the values are written also for a missing section";
  EXPECT_EQ(Calc_Schnittgroessen(beam.q, &plane, 1, nullptr), 0);
  EXPECT_EQ(Calc_Schnittgroessen_Steifigkeit(beam.q, nullptr, 1, nullptr), 0);
  double parts[6];
  EXPECT_EQ(Calc_Zug_Druck_Resultierende(beam.q, &plane, 1, nullptr), 0);
  EXPECT_EQ(Calc_Zug_Druck_Resultierende(beam.q, nullptr, 1, parts), 0);

  // A damaged group kind fails the call; the other groups are still summed.
  beam.bars->kind = 7;
  EXPECT_EQ(Calc_Schnittgroessen_Intern(beam.q, &plane, 1, &s), 0);
  EXPECT_NEAR(s.N, -0.15 * 17500 * (1 - 0.25), 1e-9);  // parabola at −1 ‰: f·(1 − (1 − ½)²)
  beam.bars->kind = Gruppe_Punkte;
}

// The lines' own strain planes shift the strain, scaled by Materialebenenfaktor; the stored
// planes stay as they were.
TEST_F(Resultants, OwnStrainPlaneOfALine) {
  Beam beam;
  Materialwerte w = beam.steel->werte;
  w.epsV = 1.0;
  Set_Spannungsdehnungslinie_Werte(beam.q, beam.steel, &w);
  const Dehnungsebene uniform{0, -1, 0, 0};
  const double concrete = -0.15 * 17500 * 0.75;
  EXPECT_NEAR(beam.resultants(uniform).N, concrete, 1e-9) << "bars at 0 ‰";
  Set_Materialebenenfaktor(0.5);
  EXPECT_NEAR(beam.resultants(uniform).N, concrete - 0.002 * 500000 * 0.5 / 2.381, 1e-9);
  EXPECT_EQ(beam.steel->eigen_ebene[1], 1.0);
}

}  // namespace
