// Shear flows, cells, warping and shear centre of the thin-walled section's outline method,
// checked against thin-walled theory on centre-line dimensions (each case names its formula),
// and the cell solver on small hand-made systems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_cells.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_flows.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"
#include "sections/dwqb_section_values.h"
#include "sections/dwqb_topology.h"
#include "sections/dwqb_walker.h"
#include "sections/dwqb_warping.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class DwqbFlowsTest : public DwqbFixture {
 protected:
  void SetUp() override {
    DwqbFixture::SetUp();
    Seko_Import_Done()[0] = 1;
  }

  static int calc(std::string* printed = nullptr) {
    testing::internal::CaptureStdout();
    const int result = Dwqb_Calc();
    const std::string out = testing::internal::GetCapturedStdout();
    if (printed != nullptr) *printed = out;
    return result;
  }

  static const double* section() { return Dwqb_Results().section->values; }
  static const ShearCentreValues& centre() { return *Dwqb_Results().shear_centre; }
  static const CentroidalValues& centroid() { return Dwqb_Results().outline->c; }
  static DwqbResultGroup* part(int p) {
    return static_cast<DwqbResultGroup*>(Dwqb_Results().section->members[p]);
  }
  static const DwqbLineResult& result(int number) { return *Dwqb_Find_Line(number)->result; }

  // Closed rectangle b × h (centre lines) about the origin, counter-clockwise, thickness t.
  static void box(double b, double h, double t) {
    nodes({{0, 0}, {b, 0}, {b, h}, {0, h}});
    Dwqb_Add_Line_Uniform(1, 1, 2, t);
    Dwqb_Add_Line_Uniform(2, 2, 3, t);
    Dwqb_Add_Line_Uniform(3, 3, 4, t);
    Dwqb_Add_Line_Uniform(4, 4, 1, t);
  }
};

// I h 300, b 150, t_f 10, t_w 6 on centre lines: flanges at z = ±150, web at y = 0.
void i_section() {
  int k = 1;
  for (const Pt& p : std::vector<Pt>{{-75, 150}, {0, 150}, {75, 150}, {0, -150}, {-75, -150}, {75, -150}}) Dwqb_Add_Node(k++, p.y, p.z);
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  Dwqb_Add_Line_Uniform(3, 2, 4, 6);
  Dwqb_Add_Line_Uniform(4, 5, 4, 10);
  Dwqb_Add_Line_Uniform(5, 4, 6, 10);
}

TEST_F(DwqbFlowsTest, DoublySymmetricISectionHasItsShearCentreAtTheCentroid) {
  i_section();
  ASSERT_EQ(calc(), 0);
  const ShearCentreValues& m = centre();
  const CentroidalValues& c = centroid();
  EXPECT_NEAR(m.y_M, c.y_s, 1e-9);
  EXPECT_NEAR(m.z_M, c.z_s, 1e-9);
  EXPECT_EQ(c.alpha, 0);
  EXPECT_NEAR(c.I_yz, 0, 1e-3);
  // I_w = t_f·b³·h²/24 = 1.265625e11. The warping integrals run over the centre-line strips,
  // so the outline method meets the formula to rounding here.
  EXPECT_NEAR(m.I_w, 1.265625e11, 1e-6 * 1.265625e11);
  // ω about the shear centre at a flange tip: ±(b/2)·(h/2) = ±11250.
  EXPECT_NEAR(m.omega_min, -11250, 1e-6);
  EXPECT_NEAR(m.omega_max, 11250, 1e-6);
  // Warping shear flow q_w = −S_ω/I_w: 0 at a flange tip; at the web
  // |S_ω| = t_f·(b/2)·(b·h/4)/2 = 4.21875e6 from each flange half, the two halves cancelling
  // in the web.
  double v[5] = {0, 0, 0, 0, 0};
  Stress_At(Dwqb_Find_Line(1), 0, v, -1, 0, 0, 0);
  EXPECT_NEAR(v[3], 0, 1e-15);
  Stress_At(Dwqb_Find_Line(1), 0, v, 1, 0, 0, 0);
  EXPECT_NEAR(std::fabs(v[3]), 4.21875e6 / 1.265625e11, 1e-12);
  Stress_At(Dwqb_Find_Line(3), 0, v, 0, 0, 0, 0);
  EXPECT_NEAR(v[3], 0, 1e-15);
  // An open section: no cell, no torsion flow; I_T = Σ t³·L/3 = 2·1000·150/3 + 216·300/3.
  EXPECT_EQ(Dwqb_Results().section->cells, 0);
  EXPECT_EQ(section()[kValTorsion + 1], 0);
  EXPECT_NEAR(section()[kValTorsion], 121600, 1e-6);
}

TEST_F(DwqbFlowsTest, OpenSectionKeepsTheOpenFlowsOfAUnitShearForce) {
  i_section();
  ASSERT_EQ(calc(), 0);
  const double I_y = centroid().I_y;
  // Flow of V_z = 1 (second flow): 0 at the flange tips; in the middle of the web
  // |q| = V·S/I_y with S = b·t_f·h/2 + t_w·(h/2)²/2 = 292500 (Jourawski).
  for (int line : {1, 2, 4, 5})
    for (double tau : {-1.0, 1.0}) {
      double v[5] = {0, 0, 0, 0, 0};
      Flow_At(Dwqb_Find_Line(line), v, tau, 0, 0, 0);
      const bool tip = (line == 1 || line == 4) ? tau < 0 : tau > 0;
      if (tip) {
        EXPECT_NEAR(v[1], 0, 1e-12) << "line " << line;
      }
    }
  double v[5] = {0, 0, 0, 0, 0};
  Flow_At(Dwqb_Find_Line(3), v, 0, 0, 0, 0);
  EXPECT_NEAR(std::fabs(v[1]), 292500 / I_y, 1e-9);
  EXPECT_NEAR(v[4], 1.0 / 6, 1e-15);
  // Scaled, the flows become stresses and v[3] the St. Venant stress of a unit torque,
  // τ = t/I_T; turned by 90°, (q1, q2) becomes (q2, −q1).
  double w[5] = {0, 0, 0, 0, 0};
  Flow_At(Dwqb_Find_Line(3), w, 0, 0, 0, 1);
  EXPECT_NEAR(w[1], v[1] / 6, 1e-15);
  EXPECT_NEAR(w[3], 6 / 121600.0, 1e-15);
  double turned[5] = {0, 0, 0, 0, 0};
  Flow_At(Dwqb_Find_Line(3), turned, 0, 0, kPi / 2, 0);
  EXPECT_NEAR(turned[0], v[1], 1e-12);
  EXPECT_NEAR(turned[1], -v[0], 1e-12);
  // The flow of V_z has no resultant along y; its resultant along z is the force, up to the
  // ratio of the centre-line to the outline moment.
  EXPECT_NEAR(section()[kValFlows + 1], 0, 1e-9);
}

TEST_F(DwqbFlowsTest, ChannelHasItsShearCentreOutsideTheWeb) {
  // Channel h 200, b 75, t 10, web at y = 0, flanges towards +y:
  // e = 3b²·t_f/(6b·t_f + h·t_w) = 168750/6500 = 25.9615 behind the web.
  nodes({{75, 100}, {0, 100}, {0, -100}, {75, -100}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  Dwqb_Add_Line_Uniform(3, 3, 4, 10);
  ASSERT_EQ(calc(), 0);
  EXPECT_NEAR(centre().y_M, -168750.0 / 6500, 1e-9);
  EXPECT_NEAR(centre().z_M, 0, 1e-9);
}

TEST_F(DwqbFlowsTest, ClosedBoxCarriesBredtsTorsionFlowAndWarps) {
  // Box 200 × 100, t 10, on centre lines; A_m = 20000, ∮ds/t = 60.
  // Bredt: I_T = 4·A_m²/∮ds/t = 2.6667e7, q_T = 1/(2·A_m) per unit torque; open part
  // Σ t³·L/3 = 2e5. Warping constant of the box (constant t):
  // I_w = t·b²·h²·(b − h)²/(24·(b + h)) = 5.5556e9.
  struct Case {
    const char* name;
    bool clockwise;
    double q_T;  // the cell lies right of every line when drawn clockwise
  };
  for (const Case& k : {Case{"counter-clockwise", false, 1 / 40000.0}, Case{"clockwise", true, -1 / 40000.0}}) {
    Reset_All_State();
    Seko_Import_Done()[0] = 1;
    if (k.clockwise) {
      nodes({{0, 0}, {0, 100}, {200, 100}, {200, 0}});
      for (int i = 1; i <= 4; ++i) Dwqb_Add_Line_Uniform(i, i, i % 4 + 1, 10);
    } else {
      box(200, 100, 10);
    }
    ASSERT_EQ(calc(), 0) << k.name;
    EXPECT_EQ(Dwqb_Results().section->cells, 1) << k.name;
    EXPECT_NEAR(section()[kValTorsion + 1], 4 * 20000.0 * 20000.0 / 60, 1e-3) << k.name;
    EXPECT_NEAR(section()[kValTorsion], 2e5, 1e-6) << k.name;
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(result(i).extra[kExtraTorsionFlow], k.q_T, 1e-15) << k.name;
    EXPECT_NEAR(centre().I_w, 10.0 * 4e4 * 1e4 * 1e4 / (24 * 300), 1e-6 * 5.5556e9) << k.name;
    // The cell closes the warping shear flow: ∮q_w/t ds = 0.
    double closure = 0;
    for (int i = 1; i <= 4; ++i) closure += result(i).extra[kExtraFlowOverT + 2];
    EXPECT_NEAR(closure, 0, 1e-12) << k.name;
    EXPECT_GT(std::fabs(result(1).extra[kExtraWarpingFlow]), 1e-7) << k.name;
    EXPECT_NEAR(centre().y_M, 100, 1e-9) << k.name;
    EXPECT_NEAR(centre().z_M, 50, 1e-9) << k.name;
  }
}

TEST_F(DwqbFlowsTest, CircularTubeOfArcsIsBredtsTubeAndDoesNotWarp) {
  // Tube r 100, t 5 of four quarter arcs: I_T = 2π·r³·t = 3.1416e7; a circular tube does not
  // warp (I_w = 0), and ω returns to its start value round the cell.
  const double r = 100, rise = r * (1 - std::cos(kPi / 4));
  nodes({{r, 0}, {0, r}, {-r, 0}, {0, -r}});
  const DwqbLineProps p{5, 5, -rise, 0, 0, 0, 0, 0, 0};  // bulging outwards
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line(i, 0, i, i % 4 + 1, &p);
  ASSERT_EQ(calc(), 0);
  const double I_T = 2 * kPi * r * r * r * 5;
  EXPECT_NEAR(section()[kValTorsion + 1], I_T, 1e-4 * I_T);
  EXPECT_EQ(centre().I_w, 0);
  double w_start, w_end, w;
  ASSERT_EQ(Dwqb_Get_Line_Omega(1, &w_start, &w), 1);
  for (int i = 2; i <= 4; ++i) {
    ASSERT_EQ(Dwqb_Get_Line_Omega(i, &w_end, nullptr), 1);
    EXPECT_NEAR(w_end, w, 1e-6) << "line " << i << " starts where line " << i - 1 << " ended";
    Dwqb_Get_Line_Omega(i, nullptr, &w);
  }
  EXPECT_NEAR(w, w_start, 1e-6);
  // Along an arc ω stays put as well: the cell flow cancels the growth of the sector.
  EXPECT_NEAR(Warping_At(Dwqb_Find_Line(2), 0.3), w_start, 1e-6);
}

TEST_F(DwqbFlowsTest, TwoSeparateChannelsBackToBackShareOneShearCentre) {
  // Channels h 200, b 75, t 10 with their webs at y = ±20, flanges pointing outwards, the
  // pair moved to (300, 200): two parts, doubly symmetric together, so the shear centre is
  // the centroid; every part's ordinates are mean-free about it.
  int k = 1;
  for (const Pt& p : std::vector<Pt>{{95, 100}, {20, 100}, {20, -100}, {95, -100}, {-95, 100}, {-20, 100}, {-20, -100}, {-95, -100}})
    Dwqb_Add_Node(k++, p.y + 300, p.z + 200);
  for (int i : {1, 2, 3}) Dwqb_Add_Line_Uniform(i, i, i + 1, 10);
  for (int i : {5, 6, 7}) Dwqb_Add_Line_Uniform(i, i, i + 1, 10);
  std::string printed;
  ASSERT_EQ(calc(&printed), 0);
  EXPECT_EQ(printed, "");
  ASSERT_EQ(Dwqb_Results().section->count, 2);
  EXPECT_NEAR(centre().y_M, centroid().y_s, 1e-9);
  EXPECT_NEAR(centre().z_M, centroid().z_s, 1e-9);
  // Each channel warps about the common pole: its own I_w = t·b³·h²·(3b·t + 2h·t)/(12·(6b·t + h·t))
  // = 1.35216e10 plus the pole transfer d²·I_y, d = 25.9615 − 20 from its shear centre and
  // I_y = 2·b·t·(h/2)² + t·h³/12 = 2.16667e7 (centre lines).
  const double own = 10 * 421875.0 * 40000 * 6250 / (12 * 6500), d = 168750.0 / 6500 - 20;
  const double I_y = 2 * 750 * 10000 + 10 * 8e6 / 12;
  EXPECT_NEAR(centre().I_w, 2 * (own + d * d * I_y), 1e-6 * centre().I_w);
  // ∫ω about the shear centre (from the reference point of the part's lines) vanishes per part.
  for (int p : {0, 1}) {
    const double* v = part(p)->values;
    const double* ref = static_cast<DwqbLineResult*>(part(p)->members[0])->extra + kExtraReference;
    const double mean = v[kValOmega] + centre().z_M * (v[kValCentreArea + 1] - ref[0] * v[kValCentreArea]) -
                        centre().y_M * (v[kValCentreArea + 2] - ref[1] * v[kValCentreArea]);
    EXPECT_NEAR(mean, 0, 1e-3) << "part " << p;
  }
}

TEST_F(DwqbFlowsTest, WallSharedByTwoCellsCouplesThemNegatively) {
  // Box 200 × 100 with a middle web: two cells of ∮ds/t = 400/10 = 40 sharing ∫ds/t = 10.
  nodes({{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  Dwqb_Add_Line_Uniform(3, 3, 4, 10);
  Dwqb_Add_Line_Uniform(4, 4, 5, 10);
  Dwqb_Add_Line_Uniform(5, 5, 6, 10);
  Dwqb_Add_Line_Uniform(6, 6, 1, 10);
  Dwqb_Add_Line_Uniform(7, 2, 5, 10);
  ASSERT_EQ(calc(), 0);
  EXPECT_EQ(Dwqb_Results().section->cells, 2);
  ASSERT_EQ(Collect_Part_Cells(part(0)), 2);
  Clear_Cell_System();
  ResultVisitor v;
  v.member = Assemble_Cell_Shear;
  Walk_Result_Group(part(0), &v);
  const double* M = Cell_Matrix();
  EXPECT_NEAR(M[0], 40, 1e-9);
  EXPECT_NEAR(M[3], 40, 1e-9);
  EXPECT_NEAR(M[1], -10, 1e-9);
  EXPECT_NEAR(M[2], -10, 1e-9);
  // Multi-cell Bredt: 40·x − 10·x = 2·A_cell = 20000 for both cells, x = 666.67, and
  // I_T,cells = Σ 2·A_cell·x = 2.6667e7.
  EXPECT_NEAR(section()[kValTorsion + 1], 2 * 20000 * 20000.0 / 30, 1e-3);
}

TEST_F(DwqbFlowsTest, OrdinatesThatCannotBeJoinedAreReported) {
  // Two separate lines as one part by hand: the second is never reached from the first.
  nodes({{0, 0}, {10, 0}, {50, 50}, {60, 50}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 1);
  Dwqb_Add_Line_Uniform(2, 3, 4, 1);
  ASSERT_EQ(calc(), 0);
  DwqbShearEntry entries[2] = {{kShearForward | kShearStartFree, Dwqb_Find_Line(1)},
                               {kShearForward | kShearStartFree, Dwqb_Find_Line(2)}};
  DwqbResultGroup g{};
  g.kind = kDwqbGroupKind;
  g.shear = entries;
  g.shear_count = 2;
  testing::internal::CaptureStdout();
  _Calc_Part_Warping(&g);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "_Calc_Part_Warping: mlines(=1) != nlines(=2)\n");
  EXPECT_EQ(entries[1].flags, kShearForward | kShearStartFree);
}

TEST(DwqbCellSolver, EliminatesWithoutPivotingAndSkipsZeroPivots) {
  // 2x + y = 5, x + 3y = 10 → (1, 3); the same with columns 2 and 3 scaled by 2 and −1.
  {
    double M[4] = {2, 1, 1, 3}, a[2] = {5, 10}, b[2] = {10, 20}, c[2] = {-5, -10};
    Solve_Cells3(M, a, b, c, 2, 3);
    EXPECT_NEAR(a[0], 1, 1e-15);
    EXPECT_NEAR(a[1], 3, 1e-15);
    EXPECT_NEAR(b[1], 6, 1e-15);
    EXPECT_NEAR(c[0], -1, 1e-15);
  }
  {
    // A zero pivot leaves its variable at 0 and its row unused.
    double M[4] = {0, 0, 0, 2}, a[2] = {5, 4};
    Solve_Cells1(M, a, 2);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[1], 2);
  }
  {
    // Only the columns asked for are solved.
    double M[1] = {4}, a[1] = {8}, b[1] = {8};
    Solve_Cells3(M, a, b, nullptr, 1, 1);
    EXPECT_EQ(a[0], 2);
    EXPECT_EQ(b[0], 8);
  }
}

TEST_F(DwqbFlowsTest, TwelfthCellGrowsTheBufferAndKeepsTheTable) {
  std::vector<DwqbLine> lines(12);
  for (int k = 0; k < 12; ++k) {
    ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(&lines[k], 0x10 + k), 1);
    EXPECT_EQ(Dwqb_Cell_Capacity(), k < 11 ? 11 : 22) << "after cell " << k + 1;
  }
  ASSERT_EQ(Dwqb_Cell_Count(), 12);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(Dwqb_Cell(k)->owner, &lines[k]);
    EXPECT_EQ(Dwqb_Cell(k)->flags, 0x10 + k);
  }
  // The system follows the table of twelve: 144 + 3·12 doubles, all cleared.
  Clear_Cell_System();
  EXPECT_EQ(Cell_Rhs(0), Cell_Matrix() + 144);
  EXPECT_EQ(Cell_Rhs(2)[11], 0);
}

TEST(DwqbFlowValue, PassesThroughItsSixPoints) {
  // Ends 1 and 3, deviations at −0.6, −0.2, 0.2, 0.6: the polynomial meets every point.
  const double f[6] = {1, 3, 0.5, -2, 7, 0.25};
  const double tau[6] = {-1, 1, -0.6, -0.2, 0.2, 0.6};
  for (int k = 0; k < 6; ++k) {
    const double straight = ((1 - tau[k]) * f[0] + (1 + tau[k]) * f[1]) / 2;
    const double want = k < 2 ? f[k] : straight + f[k];
    EXPECT_NEAR(Dwqb_Flow_Value(f, tau[k]), want, 1e-12) << "τ = " << tau[k];
  }
}

TEST_F(DwqbFlowsTest, WarpingShiftAndTheOrdinateOfALineThroughTheOrigin) {
  nodes({{-50, -50}, {100, 100}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 4);
  ASSERT_EQ(calc(), 0);
  DwqbLine* l = Dwqb_Find_Line(1);
  // A straight line through the origin sweeps no area: ω stays at its start value.
  l->result->extra[kExtraOmega] = 3;
  for (double tau : {-1.0, -0.3, 0.5, 1.0}) EXPECT_NEAR(Warping_At(l, tau), 3, 1e-12);
  // Shifting by the mean ω̄ = ∫ω/A makes ∫ω vanish and takes A·ω̄² off ∫ω² (Steiner).
  double* v = l->result->values;
  v[kValOmega] = 600;
  v[kValOmega + 3] = 5000;
  const double A = v[kValCentreArea], mean = v[kValOmega] / A;
  WarpingShift s{mean, 1, 2};
  DwqbShearEntry e{kShearForward, l};
  Shift_Line_Warping(&e, &s);
  EXPECT_NEAR(v[kValOmega], 0, 1e-9);
  EXPECT_NEAR(v[kValOmega + 3], 5000 - A * mean * mean, 1e-9);
  EXPECT_EQ(l->result->extra[kExtraReference], 1);
  EXPECT_EQ(l->result->extra[kExtraReference + 1], 2);
}

}  // namespace
