// The course between the result points of a check's extremes block, against closed forms of a
// simply supported beam (span L = 6 m, q0 = 30 kN/m) sampled at four points z = 0, 2.8, 4.2,
// 6, as the driver's load-case block holds two collectives:
//   row 0, the triangular load q = q0 z / L: V = q0 L / 6 - q0 z² / (2L),
//     M = q0 L z / 6 - q0 z³ / (6L), max M = q0 L² / (9√3) = 69.282 at z = L / √3 = 3.464;
//     w = q0 z (7L⁴ - 10L² z² + 3z⁴) / (360 L EI) (EI = 1), max w = 0.006522 q0 L⁴ / EI =
//     253.6 at z = 0.5193 L = 3.116 (beam tables, simply supported beam under a triangular load);
//   row 1, the load q0 (1 - 2z/L) that changes its sign at midspan: by statics A = -B = q0 L / 6,
//     V = q0 L / 6 - q0 (z - z² / L), least -q0 L / 12 = -15 at z = L / 2 where q = 0, and
//     M = q0 L z / 6 - q0 (z² / 2 - z³ / (3L)); its deflection is left 0.
// The extremes block holds per point the collectives' minimum and maximum.
#include "wall/piece_extremes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "checkengine/result_store.h"
#include "support/reset_all.h"

namespace {

constexpr double kL = 6.0, kQ = 30.0;
constexpr double kZ[] = {0.0, 2.8, 4.2, 6.0};
constexpr int kPoints = 4;
// Components of the wall table: w (beam axes), φ = -dw/dz, V, M; the extremes block holds
// the minima at k and the maxima at 18 + k.
constexpr int kW = 6, kPhi = 8, kV = 9, kM = 11, kMax = 18;

double v_tri(double z) { return kQ * kL / 6 - kQ * z * z / (2 * kL); }
double m_tri(double z) { return kQ * kL * z / 6 - kQ * z * z * z / (6 * kL); }
double w_tri(double z) {
  return kQ * z * (7 * std::pow(kL, 4) - 10 * kL * kL * z * z + 3 * std::pow(z, 4)) / (360 * kL);
}
double w_slope(double z) {
  return kQ * (7 * std::pow(kL, 4) - 30 * kL * kL * z * z + 15 * std::pow(z, 4)) / (360 * kL);
}
double v_anti(double z) { return kQ * kL / 6 - kQ * (z - z * z / kL); }
double m_anti(double z) { return kQ * kL * z / 6 - kQ * (z * z / 2 - z * z * z / (3 * kL)); }

class PieceExtremes : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    cases = Create_ResultBlock(kBlockWallPoints, 1, kPoints, 0, 1, 18, 2);
    extremes = Create_ResultBlock(kBlockWallPoints, 1115, kPoints, 1, 1, 45, 1);
    ASSERT_NE(cases, nullptr);
    ASSERT_NE(extremes, nullptr);
    for (int p = 0; p < kPoints; ++p) {
      const double z = kZ[p];
      cases->point_values[p] = extremes->point_values[p] = z;
      double* tri = cases->case_values + p * cases->point_stride;
      double* anti = tri + cases->case_stride;
      tri[kW] = w_tri(z);
      tri[kPhi] = -w_slope(z);
      tri[kV] = v_tri(z);
      tri[kM] = m_tri(z);
      anti[kV] = v_anti(z);
      anti[kM] = m_anti(z);
      double* e = extremes->case_values + p * extremes->point_stride;
      for (const int k : {kW, kPhi, kV, kM}) {
        e[k] = std::min(tri[k], anti[k]);
        e[kMax + k] = std::max(tri[k], anti[k]);
      }
    }
  }
  void TearDown() override { Reset_All_State(); }

  // The extremes of a column over the whole beam, with their depths.
  struct Along {
    double lo, lo_z, hi, hi_z;
  };
  Along along(int column) const {
    Along a{0, 0, 0, 0};
    for (int p = 0; p + 1 < kPoints; ++p) {
      LinePieceExtremes e{};
      EXPECT_TRUE(Get_Piece_Extremes(extremes->serial, p, column, &e)) << p;
      const double h = kZ[p + 1] - kZ[p];
      if (p == 0 || e.lo < a.lo) a.lo = e.lo, a.lo_z = kZ[p] + e.loAt * h;
      if (p == 0 || e.hi > a.hi) a.hi = e.hi, a.hi_z = kZ[p] + e.hiAt * h;
    }
    return a;
  }

  ResultBlock* cases = nullptr;
  ResultBlock* extremes = nullptr;
};

// M is the cubic and V the quadratic of the elements under a linear load: exact. The
// deflection under that load is of degree five; its cubic Hermite interpolant errs by at most
// h⁴ q0 / (384 EI) = 1.4⁴ · 30 / 384 = 0.30 on the middle piece (h = 1.4 m). The point values
// miss the maxima of M and w by 3.6 and 3.4.
TEST_F(PieceExtremes, ExtremesBetweenThePointsFollowTheClosedForms) {
  Keep_Piece_Extremes(extremes, cases);
  const Along m = along(kMax + kM);
  EXPECT_NEAR(m.hi, kQ * kL * kL / (9 * std::sqrt(3.0)), 1e-9);
  EXPECT_NEAR(m.hi_z, kL / std::sqrt(3.0), 1e-9);
  EXPECT_LT(std::max(m_tri(2.8), m_tri(4.2)), m.hi - 3.0);
  // The envelope's other plane: the least of the maximum moments, at the supports.
  EXPECT_NEAR(m.lo, 0.0, 1e-9);
  const Along w = along(kMax + kW);
  EXPECT_NEAR(w.hi, 0.006522 * kQ * std::pow(kL, 4), 0.30);
  EXPECT_NEAR(w.hi_z, 0.5193 * kL, 0.02);
  EXPECT_LT(std::max(w_tri(2.8), w_tri(4.2)), w.hi - 3.0);
  // The least shear of the middle piece, row 1's at midspan (the beam's least, -60, is row
  // 0's at the support).
  LinePieceExtremes v{};
  ASSERT_TRUE(Get_Piece_Extremes(extremes->serial, 1, kV, &v));
  EXPECT_NEAR(v.lo, -kQ * kL / 12, 1e-9);
  EXPECT_NEAR(2.8 + v.loAt * 1.4, kL / 2, 1e-9);
  EXPECT_NEAR(along(kV).lo, v_tri(kL), 1e-9);
}

// A column that is not the envelope of the collectives' values at every point (made from
// other values) keeps its point values; the other columns keep their course. A block that
// left the store takes its entry with it when the next is kept.
TEST_F(PieceExtremes, ColumnsOtherThanTheEnvelopeAndFreedBlocksHaveNone) {
  extremes->case_values[3 * extremes->point_stride + kMax + kM] += 0.01;
  Keep_Piece_Extremes(extremes, cases);
  LinePieceExtremes e{};
  EXPECT_FALSE(Get_Piece_Extremes(extremes->serial, 1, kMax + kM, &e));
  EXPECT_TRUE(Get_Piece_Extremes(extremes->serial, 1, kM, &e));
  EXPECT_TRUE(Get_Piece_Extremes(extremes->serial, 1, kV, &e));
  // Columns without a course (N, φ) and pieces beyond the points.
  EXPECT_FALSE(Get_Piece_Extremes(extremes->serial, 1, kPhi, &e));
  EXPECT_FALSE(Get_Piece_Extremes(extremes->serial, kPoints - 1, kM, &e));
  const int serial = extremes->serial;
  Free_ResultBlock(extremes);
  ResultBlock* next = Create_ResultBlock(kBlockWallPoints, 1115, kPoints, 1, 1, 45, 1);
  Keep_Piece_Extremes(next, cases);
  EXPECT_FALSE(Get_Piece_Extremes(serial, 1, kM, &e));
  extremes = next;
}

}  // namespace
