// Section values of the thin-walled section from its integrals. Independent checks: the
// regular n-gon (area n·ρ²·sin(2π/n)/2, polar moment n·ρ⁴·sin(2π/n)·(2 + cos(2π/n))/12),
// the rectangle (b·h³/12), the isosceles triangle of base b and height h (I = b·h³/36,
// ∫z'(y'² + z'²)dA / I = 2h/15 − b²/(10h), integrated by hand over its width b·(1 − z/h)),
// a principal-axis tensor built from two given axes, and the thin trapezoid strip and half
// ring integrated by hand; strips of varying thickness on an arc against a fine midpoint sum.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_integrals.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"
#include "sections/dwqb_walker.h"

namespace {

constexpr double kPi = std::numbers::pi;

MomentSums polygon_sums(const std::vector<Pt>& p) {
  MomentSums s{};
  for (size_t i = 0; i < p.size(); ++i)
    Accumulate_Moments(&s, p[i].y, p[i].z, p[(i + 1) % p.size()].y, p[(i + 1) % p.size()].z);
  return s;
}

// The 50 values of a group whose polygon sums are s.
std::vector<double> group_values(const MomentSums& s) {
  std::vector<double> v(kDwqbResultValues, 0.0);
  std::copy(&s.A, &s.A + 14, v.begin());
  return v;
}

TEST(DwqbSectionValues, RegularPolygonOfEqualAreaAsTheCircle) {
  const int n = 32;
  const double r = 1.5, theta = 2 * kPi / n;
  const double rho = r * std::sqrt(theta / std::sin(theta));
  std::vector<Pt> p;
  for (int i = 0; i < n; ++i) p.push_back({rho * std::cos(i * theta), rho * std::sin(i * theta)});
  const MomentSums s = polygon_sums(p);
  EXPECT_NEAR(s.A, kPi * r * r, 1e-12);
  const double polar = n * std::pow(rho, 4) * std::sin(theta) * (2 + std::cos(theta)) / 12;
  EXPECT_NEAR(s.Syy, polar / 2, 1e-12);
  EXPECT_NEAR(s.Szz, polar / 2, 1e-12);
  EXPECT_NEAR(s.Syz, 0, 1e-12);
  EXPECT_NEAR(s.Sy, 0, 1e-12);
  EXPECT_NEAR(s.Syyy, 0, 1e-12);
}

TEST(DwqbSectionValues, ExtentsWidenByBothPointsOfEveryEdge) {
  MomentSums s{};
  Accumulate_Moments(&s, 1, 5, -2, 3);
  EXPECT_EQ(s.started, 1);
  EXPECT_DOUBLE_EQ(s.y_min, -2);
  EXPECT_DOUBLE_EQ(s.y_max, 1);
  EXPECT_DOUBLE_EQ(s.z_min, 3);
  EXPECT_DOUBLE_EQ(s.z_max, 5);
  Moments_Segment(5, 6, 4, -1, 0, 0, &s);
  EXPECT_DOUBLE_EQ(s.y_min, -2);
  EXPECT_DOUBLE_EQ(s.y_max, 5);
  EXPECT_DOUBLE_EQ(s.z_min, -1);
  EXPECT_DOUBLE_EQ(s.z_max, 6);
}

TEST(DwqbSectionValues, AreaMomentsReportAJumpBetweenEdgesAndGoOn) {
  AreaMomentsRecord r{};
  r.line = 7;
  r.parameter = 0.5;
  testing::internal::CaptureStdout();
  Accumulate_Area_Moments(0, 0, 2, 0, -1, 0, &r);
  Accumulate_Area_Moments(2, 0, 2, 2, 0, 1, &r);
  const std::string quiet = testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  Accumulate_Area_Moments(1, 2, 0, 0, 1, -1, &r);  // starts 1 away from (2, 2)
  const std::string jump = testing::internal::GetCapturedStdout();
  EXPECT_EQ(quiet, "");
  EXPECT_EQ(jump,
            "Apply_Init_Line_Shear_Constants(7, 0.50): Sprung (1.00e+00)\n"
            "    vor (1.00: 1.00,2.00) --> (-1.00: 0.00,0.00)\n");
  EXPECT_DOUBLE_EQ(r.A, 2);  // triangle (0,0) (2,0) (2,2) … (1,2) back to the origin
  EXPECT_DOUBLE_EQ(r.y_prev, 0);
}

TEST(DwqbSectionValues, SegmentLengthAndExtentsInARotatedFrame) {
  double length = 0;
  Segment_Length(0, 0, 3, 4, 0, 0, &length);
  Segment_Length(3, 4, 3, 5, 0, 0, &length);
  EXPECT_DOUBLE_EQ(length, 6);
  // Frame about (1, 1) turned by 90° (c 0, s 1); projections on y and on the diagonal.
  ExtentsFrame f{};
  f.y_ref = f.z_ref = 1;
  f.rotated = 1;
  f.c = 0;
  f.s = 1;
  f.e1 = 1;
  f.e2 = f.f2 = std::sqrt(0.5);
  Extents_Segment(3, 1, 1, 4, 0, 0, &f);  // offsets (2, 0) and (0, 3)
  EXPECT_DOUBLE_EQ(f.min[0], -3);
  EXPECT_DOUBLE_EQ(f.max[0], 0);
  EXPECT_DOUBLE_EQ(f.min[1], 0);
  EXPECT_DOUBLE_EQ(f.max[1], 2);
  EXPECT_DOUBLE_EQ(f.min[2], 0);
  EXPECT_DOUBLE_EQ(f.max[2], 2);
  EXPECT_NEAR(f.max[3], 3 * std::sqrt(0.5), 1e-15);
}

TEST(DwqbSectionValues, StripMomentsAreTwelveTimesTheRectangle) {
  const double b = 3, t = 0.2;
  struct Case {
    double y1, z1, y2, z2, Syy, Szz, Syz;
  } cases[] = {
      {0, 0, b, 0, b * t * t * t, 4 * t * b * b * b, 0},  // along y: 12·∫z² = b·t³, 12·∫y² = 4·t·b³
      {0, 0, 0, b, 4 * t * b * b * b, b * t * t * t, 0},  // along z
      {2, 1, 2, 1, 0, 0, 0},                               // zero length
  };
  for (const Case& c : cases) {
    double Syy, Szz, Syz;
    Strip_Moments(&Syy, &Szz, &Syz, c.y1, c.y2, c.z1, c.z2, t);
    EXPECT_NEAR(Syy, c.Syy, 1e-12) << c.y2 << "," << c.z2;
    EXPECT_NEAR(Szz, c.Szz, 1e-12) << c.y2 << "," << c.z2;
    EXPECT_NEAR(Syz, c.Syz, 1e-12) << c.y2 << "," << c.z2;
  }
  // A strip from (1, 1) to (1 + b, 1): 12·∫yz = 12·t·(1·(b + 1)² − 1)/2.
  double Syy, Szz, Syz;
  Strip_Moments(&Syy, &Szz, &Syz, 1, 1 + b, 1, 1, t);
  EXPECT_NEAR(Syz, 6 * t * ((1 + b) * (1 + b) - 1), 1e-12);
}

TEST(DwqbSectionValues, PrincipalValuesRaiseANearZeroMoment) {
  struct Case {
    double Iyy, Izz, Iyz;
    int result;
    double Iyy_out, Izz_out, q;
  } cases[] = {
      {1, 1e-8, 0, 0, 1, 1e-6, 1e6},  // I2 raised to 1e-6·I1
      {2, 1, 0, 1, 2, 1, 0.5},        // unchanged, q = 1/(I1·I2)
      {1, -1, 0, 1, 1, -1, -1},       // I1·I2 < 0: q is the product
  };
  for (const Case& c : cases) {
    double Iyy = c.Iyy, Izz = c.Izz, Iyz = c.Iyz, q = 0;
    EXPECT_EQ(Principal_Values(&Iyy, &Izz, &Iyz, &q), c.result) << c.Izz;
    EXPECT_NEAR(Iyy, c.Iyy_out, 1e-15);
    EXPECT_NEAR(Izz, c.Izz_out, 1e-15);
    EXPECT_NEAR(Iyz, 0, 1e-15);
    EXPECT_NEAR(q, c.q, 1e-6 * std::fabs(c.q));
  }
}

TEST(DwqbSectionValues, FirstPrincipalAxisLiesWithin45DegreesOfY) {
  // Moments 2 about the axis at −30° and 10 about the axis at 60°, centroid (2, −1), A = 1:
  // ∫y² = 8 + 4, ∫z² = 4 + 1, ∫yz = −2√3 − 2 about the origin.
  std::vector<double> v(kDwqbResultValues, 0.0);
  const double strip[6] = {1, 2, -1, 12, -2 * std::sqrt(3.0) - 2, 5};
  std::copy(strip, strip + 6, v.begin() + kValCentreArea);
  CentroidalValues c;
  Centroidal_Values(v.data(), &c);
  EXPECT_DOUBLE_EQ(c.y_s, 2);
  EXPECT_DOUBLE_EQ(c.z_s, -1);
  EXPECT_NEAR(c.I_y, 4, 1e-12);
  EXPECT_NEAR(c.I_z, 8, 1e-12);
  EXPECT_NEAR(c.alpha, -kPi / 6, 1e-12);
  EXPECT_NEAR(c.I_1, 2, 1e-12);
  EXPECT_NEAR(c.I_2, 10, 1e-12);
}

TEST(DwqbSectionValues, OutlineValuesOfARectangleAndATriangle) {
  // Rectangle b × h with its corner at (1, 2).
  const double b = 4, h = 2;
  std::vector<double> v = group_values(polygon_sums({{1, 2}, {1 + b, 2}, {1 + b, 2 + h}, {1, 2 + h}}));
  v[14] = 0.3;
  v[15] = 0.7;
  OutlineValues o;
  Outline_Section_Values(v.data(), &o);
  EXPECT_NEAR(o.c.y_s, 3, 1e-12);
  EXPECT_NEAR(o.c.z_s, 3, 1e-12);
  EXPECT_NEAR(o.c.I_y, b * h * h * h / 12, 1e-12);
  EXPECT_NEAR(o.c.I_z, h * b * b * b / 12, 1e-12);
  EXPECT_NEAR(o.r_1, 0, 1e-12);
  EXPECT_NEAR(o.r_2, 0, 1e-12);
  EXPECT_NEAR(o.dy_min, -2, 1e-12);
  EXPECT_NEAR(o.dz_max, 1, 1e-12);
  EXPECT_NEAR(o.W_z_min, -b * h * h / 6, 1e-12);
  EXPECT_NEAR(o.W_y_max, h * b * b / 6, 1e-12);
  EXPECT_EQ(o.t_min, 0.3);
  EXPECT_EQ(o.t_max, 0.7);
  // Isosceles triangle, base 6 on z = 0, apex (0, 3): r_2 = 2h/15 − b²/(10h) = −0.8.
  v = group_values(polygon_sums({{-3, 0}, {3, 0}, {0, 3}}));
  Outline_Section_Values(v.data(), &o);
  EXPECT_NEAR(o.c.alpha, 0, 1e-12);
  EXPECT_NEAR(o.c.I_1, 6.0 * 27 / 36, 1e-12);
  EXPECT_NEAR(o.r_2, -0.8, 1e-12);
  EXPECT_NEAR(o.r_1, 0, 1e-12);
  // A section whose extents reach only to the centroid line keeps that modulus at 0.
  v = group_values(polygon_sums({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  v[10] = 0.5;  // y_min at the centroid
  Outline_Section_Values(v.data(), &o);
  EXPECT_EQ(o.W_y_min, 0);
  EXPECT_NEAR(o.W_y_max, (1.0 / 12) / 0.5, 1e-12);
}

class DwqbLineValues : public DwqbFixture {};

struct Partial {
  double A, Sy, Sz, Iz, Iy, Iyz;
};

Partial partial(const DwqbLine* l, double tau) {
  Partial p;
  Line_Partial_Values(l, &p.A, &p.Sy, tau, &p.Sz, &p.Iz, &p.Iy, &p.Iyz);
  return p;
}

void expect_partial(const Partial& got, const Partial& want, double tol, const char* what) {
  EXPECT_NEAR(got.A, want.A, tol) << what;
  EXPECT_NEAR(got.Sy, want.Sy, tol) << what;
  EXPECT_NEAR(got.Sz, want.Sz, tol) << what;
  EXPECT_NEAR(got.Iz, want.Iz, tol) << what;
  EXPECT_NEAR(got.Iy, want.Iy, tol) << what;
  EXPECT_NEAR(got.Iyz, want.Iyz, tol) << what;
}

// The same integrals as a midpoint sum along the course (t linear in τ, ds = L/2·dτ).
Partial midpoint_sum(const DwqbLine* l, double tau) {
  Partial p{};
  const int n = 20000;
  const double d = (tau + 1) / n;
  for (int i = 0; i < n; ++i) {
    const double s = -1 + (i + 0.5) * d;
    double y, z;
    Curve_Point(&l->course, s, &y, &z);
    const double t = l->t_start + (l->t_end - l->t_start) * (s + 1) / 2;
    const double w = t * l->course.length / 2 * d;
    p.A += w;
    p.Sy += w * y;
    p.Sz += w * z;
    p.Iz += w * y * y;
    p.Iy += w * z * z;
    p.Iyz += w * y * z;
  }
  return p;
}

TEST_F(DwqbLineValues, StraightStripOfVaryingThickness) {
  // Along y from 0 to 4, t from 1 to 3: t(y) = 1 + y/2; ∫t dy, ∫y·t dy, ∫y²·t dy by hand.
  nodes({{0, 0}, {4, 0}});
  DwqbLineProps p{};
  p.t_start = 1;
  p.t_end = 3;
  const DwqbLine* l = Dwqb_Add_Line(1, 0, 1, 2, &p);
  expect_partial(partial(l, 1), {8, 56.0 / 3, 0, 160.0 / 3, 0, 0}, 1e-12, "whole");
  expect_partial(partial(l, 0), {3, 10.0 / 3, 0, 14.0 / 3, 0, 0}, 1e-12, "half");
  expect_partial(partial(l, -1), {0, 0, 0, 0, 0, 0}, 1e-12, "start");
  // Any output may be left out.
  double A = 0;
  Line_Partial_Values(l, &A, nullptr, 1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(A, 8);
}

TEST_F(DwqbLineValues, HalfRingOfConstantThickness) {
  // Upper half ring of radius R about the origin, from (−R, 0) to (R, 0), thickness t.
  const double R = 2, t = 0.1;
  nodes({{-R, 0}, {R, 0}});
  DwqbLineProps p{};
  p.t_start = p.t_end = t;
  p.rise = R;
  const DwqbLine* l = Dwqb_Add_Line(1, 0, 1, 2, &p);
  const double R3 = R * R * R;
  expect_partial(partial(l, 1), {kPi * R * t, 0, 2 * R * R * t, t * R3 * kPi / 2, t * R3 * kPi / 2, 0},
                 1e-12, "half ring");
  expect_partial(partial(l, 0), {kPi * R * t / 2, -t * R * R, t * R * R, t * R3 * kPi / 4, t * R3 * kPi / 4, -t * R3 / 2},
                 1e-12, "quarter");
}

TEST_F(DwqbLineValues, ArcsOfVaryingThicknessAgreeWithAMidpointSum) {
  nodes({{1, 1}, {4, 3}, {0, -2}, {-1, 2}});
  struct Case {
    int from, to;
    double t0, t1, rise, tau;
  } cases[] = {
      {1, 2, 0.2, 0.6, 1.0, 0.3},
      {1, 2, 0.5, 0.1, -0.8, 1.0},
      {3, 4, 0.3, 0.0, 2.0, -0.4},
      {3, 4, 0.2, 0.4, 1e-9 + 0.01, 0.7},  // a shallow arc, near the series
  };
  int number = 1;
  for (const Case& c : cases) {
    DwqbLineProps p{};
    p.t_start = c.t0;
    p.t_end = c.t1;
    p.rise = c.rise;
    const DwqbLine* l = Dwqb_Add_Line(number++, 0, c.from, c.to, &p);
    ASSERT_GT(l->course.segments, 0);
    expect_partial(partial(l, c.tau), midpoint_sum(l, c.tau), 1e-6, "arc");
  }
}

TEST(DwqbGroupSums, MembersAreSummedDeepestFirst) {
  // Part with two wall lines and an auxiliary line (kind 2); the section holds the part.
  DwqbLineResult lines[3]{};
  DwqbResultGroup part{}, section{};
  const int32_t kinds[3] = {1, 2, 1};
  for (int i = 0; i < 3; ++i) {
    lines[i].kind = kinds[i];
    lines[i].count = 1;
    for (int k = 0; k < kDwqbResultValues; ++k) lines[i].values[k] = (i + 1) * (k + 1);
  }
  lines[0].values[10] = 5;
  lines[1].values[10] = -100;  // the auxiliary line's extents do not count
  lines[2].values[10] = 3;
  lines[0].values[15] = 0.4;
  lines[2].values[15] = 0.2;
  void* part_members[3] = {&lines[0], &lines[1], &lines[2]};
  void* section_members[1] = {&part};
  part = {kDwqbGroupKind, 3, 0, 0, part_members, nullptr, {}};
  section = {kDwqbGroupKind, 1, 0, 0, section_members, nullptr, {}};
  section.values[3] = 99;  // zeroed first
  Sum_Group_Values(&section);
  EXPECT_DOUBLE_EQ(section.values[0], 1 + 3);
  EXPECT_DOUBLE_EQ(section.values[3], 4 * (1 + 3));
  EXPECT_DOUBLE_EQ(section.values[18], 19 * (1 + 2 + 3));
  EXPECT_DOUBLE_EQ(section.values[47], 48 * 6);
  EXPECT_DOUBLE_EQ(section.values[46], 0);  // not summed
  EXPECT_DOUBLE_EQ(section.values[10], 3);
  EXPECT_DOUBLE_EQ(section.values[15], 0.4);
  EXPECT_DOUBLE_EQ(part.values[11], 12 * 3);
  section.values[34] = 1;
  Sum_Group_Totals(&section);
  EXPECT_DOUBLE_EQ(part.values[28], 29 * (1 + 2 + 3));
  EXPECT_DOUBLE_EQ(section.values[34], 1 + 35 * 6);  // added to what the group held
}

TEST(DwqbGroupSums, ShearRecordAddsItsForcesAndMomentsAboutTheShearCentre) {
  ShearTableRecord r{};
  r.y_s = 3;
  r.z_s = 1;
  const double flows[6] = {1, 2, 3, 4, 5, 6};  // F1 = (1, 3), F2 = (2, 4), F_w = (5, 6)
  std::copy(flows, flows + 6, r.flows);
  r.ft_y = 0.5;
  r.ft_z = 0.25;
  r.torsion_share = 0.1;
  r.A = 2;
  ShearTotals t{};
  double area = 0;
  Sum_Shear_Record(&t, &area, &r, 1, 2);  // lever (2, −1)
  EXPECT_DOUBLE_EQ(t.f1_y, 1);
  EXPECT_DOUBLE_EQ(t.f1_z, 3);
  EXPECT_DOUBLE_EQ(t.f2_z, 4);
  EXPECT_DOUBLE_EQ(t.fw_y, 5);
  EXPECT_DOUBLE_EQ(t.ft_z, 0.25);
  EXPECT_DOUBLE_EQ(t.m1, 2 * 3 + 1 * 1);
  EXPECT_DOUBLE_EQ(t.m2, 2 * 4 + 1 * 2);
  EXPECT_DOUBLE_EQ(t.mw, 2 * 6 + 1 * 5);
  EXPECT_DOUBLE_EQ(t.torsion, 0.1 + 2 * 0.25 + 0.5);
  EXPECT_DOUBLE_EQ(area, 2);
  // With pieces only the pieces count, not the record's own values.
  ShearTableRecord pieces[2] = {r, r};
  pieces[1].A = 3;
  ShearSubTable sub{pieces, 2, 2};
  ShearTableRecord curved = r;
  curved.A = 100;
  curved.sub = &sub;
  ShearTotals u{};
  area = 0;
  Sum_Shear_Record(&u, &area, &curved, 1, 2);
  EXPECT_DOUBLE_EQ(area, 5);
  EXPECT_DOUBLE_EQ(u.m1, 2 * 7);
}

TEST(DwqbGroupSums, StressCoefficientsInThePrincipalFrame) {
  Reset_Dwqb_Results();
  double c[3] = {9, 9, 9};
  EXPECT_EQ(Stress_Coefficients_At(c, 1, 1), 1);  // no section values yet
  EXPECT_EQ(c[0], 0);
  EXPECT_EQ(c[2], 0);
  EXPECT_EQ(Stress_Coefficients_At(nullptr, 1, 1), 0);
  CentroidalValues s{};
  s.A = 4;
  s.y_s = s.z_s = 1;
  s.alpha = kPi / 6;
  s.I_1 = 2;
  s.I_2 = 8;
  Dwqb_Results().centroidal = &s;
  // Offset (√3, 1) turned by 30°: (2, 0).
  Stress_Coefficients_At(c, 1 + std::sqrt(3.0), 2);
  EXPECT_DOUBLE_EQ(c[0], 0.25);
  EXPECT_NEAR(c[1], 0, 1e-15);
  EXPECT_NEAR(c[2], -0.25, 1e-15);
  Reset_Dwqb_Results();
}

}  // namespace

namespace {

// A T of thin lines: flange 999 × 0.01 on z = 0, web 1 × 0.01 down from its middle. The
// centroid lies e = 0.01·0.5/10 = 0.0005 below the flange, so the modulus about the flange
// side has a distance of 0.0005.
class DwqbCentreLineTest : public DwqbFixture {
 protected:
  static constexpr double t = 0.01, e = 0.0005, half = 499.5;
  void SetUp() override {
    DwqbFixture::SetUp();
    nodes({{-half, 0}, {half, 0}, {0, 0}, {0, -1}});
    Dwqb_Add_Line_Uniform(1, 1, 2, t);
    Dwqb_Add_Line_Uniform(2, 3, 4, t);
    Dwqb_Exchange().values[0] = 10;
    Dwqb_Exchange().values[2] = -e;
  }
};

TEST_F(DwqbCentreLineTest, MomentsModuliAndWagnerIntegralsOfAT) {
  Centre_Line_Values();
  const double* v = Dwqb_Exchange().values;
  // I_y = A_f·e² + t·d³/12 + A_w·(d/2 − e)²; I_z = t·L³/12 of the flange.
  const double Iy = 9.99 * e * e + t / 12 + t * (0.5 - e) * (0.5 - e);
  const double Iz = t * 999.0 * 999 * 999 / 12;
  EXPECT_NEAR(v[9], Iy, 1e-12);
  EXPECT_NEAR(v[10], Iz, 1e-6);
  EXPECT_NEAR(v[11], 0, 1e-12);
  EXPECT_NEAR(v[5], t / 3, 1e-12);  // ∫z² about the origin: the web alone
  EXPECT_EQ(v[13], 0);
  EXPECT_NEAR(v[14], Iy, 1e-12);
  EXPECT_EQ(v[16], 0);  // distance 0.0005 to the flange
  EXPECT_NEAR(v[17], Iy / -(1 - e), 1e-12);
  EXPECT_NEAR(v[18], Iz / half, 1e-9);
  EXPECT_NEAR(v[19], -Iz / half, 1e-9);
  // ∫z'(y'² + z'²)dA: flange A_f·e·(L²/12 + e²), web t·(e⁴ − (1 − e)⁴)/4; the web adds
  // nothing to ∫y'r² and the flange is symmetric.
  const double zr = 9.99 * e * (999.0 * 999 / 12 + e * e) + t * (std::pow(e, 4) - std::pow(1 - e, 4)) / 4;
  EXPECT_NEAR(v[20], zr / Iy, 1e-9);
  EXPECT_NEAR(v[21], 0, 1e-9);
  EXPECT_EQ(Dwqb_Status(), 0);
}

TEST_F(DwqbCentreLineTest, WithItsOwnValuesTheLinesAreRectangles) {
  Seko_Import_Done()[1] = 1;
  Centre_Line_Values();
  const double* v = Dwqb_Exchange().values;
  // The flange adds its own L·t³/12, the web t³/12 about its axis; the faces reach t/2 above.
  const double Iy = 9.99 * e * e + t / 12 + t * (0.5 - e) * (0.5 - e) + 999 * t * t * t / 12;
  EXPECT_NEAR(v[14], Iy, 1e-12);
  EXPECT_NEAR(v[16], Iy / (e + t / 2), 1e-12);
  // Given principal values and moduli (bit 1) are left alone; the centroidal moments for
  // the shear flows come from the centre lines again.
  Dwqb_Exchange().values[14] = 43;
  Dwqb_Exchange().values[16] = 42;
  Dwqb_Exchange().flags = 2;
  Centre_Line_Values();
  EXPECT_EQ(Dwqb_Exchange().values[14], 43);
  EXPECT_EQ(Dwqb_Exchange().values[16], 42);
  EXPECT_NEAR(Dwqb_Exchange().values[9], Iy - 999 * t * t * t / 12, 1e-12);
}

TEST_F(DwqbCentreLineTest, ANearZeroPrincipalMomentSetsStatusFive) {
  Dwqb_Clear();
  nodes({{0, 0}, {4, 0}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 0.1);
  Dwqb_Exchange().values[1] = 2;
  Dwqb_Exchange().values[2] = 0;
  Centre_Line_Values();
  EXPECT_EQ(Dwqb_Status(), 5);
  EXPECT_EQ(Dwqb_Exchange().values[16], 0);
}

}  // namespace
