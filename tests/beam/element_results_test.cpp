// Element results at result points and element end forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "beam/element_data.h"
#include "beam/element_results.h"
#include "beam/iteration.h"
#include "beam/results.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam_fixture.h"

namespace {

int steel(const TruvSection*, TruvMaterial* m) {
  *m = {0, 2.1e8, 8.1e7, 1.2e-5, 1};
  return 1;
}

class ElementResultsTest : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    ops_.material = steel;
    Init_TruvSection(&section_, &ops_, nullptr);
    Truv_Extra_Point_Values = 21;
    Setup_Beam_Problem(0x09, 2, nullptr);
    ClcTruv_DefineSection_Ex(0, 2, &section_);
    iv_ = &Truv_Core().first->interval;
    Iter_Begin(0, 1);
    Elem_IterBegin(iv_);
  }
  void TearDown() override {
    BeamTest::TearDown();
    Free_TruvSection(&section_);
  }
  TruvSectionOps ops_{};
  TruvSection section_{};
  TruvInterval* iv_ = nullptr;
};

// A plain element: beam axes and element axes agree; values interpolate the end states.
TEST_F(ElementResultsTest, PlainElementReportsTheEvaluatedFields) {
  TruvElementCase& c = Element_Data(iv_)->cases.at(0);
  // A solution writes every end-state row; here they are 0 but for the fields set below.
  TruvCaseArray all = c.array(kCaseEndStates);
  std::fill(all.begin(), all.end(), 0.0);
  double* rows = c.end_states();
  rows[End_State_Index(0, 2, 0)] = 1;   // w at A
  rows[End_State_Index(2, 2, 0)] = 3;   // w at B
  rows[End_State_Index(0, 4, 1)] = 5;   // My at A
  rows[End_State_Index(2, 4, 1)] = 7;   // My at B
  rows[End_State_Index(0, 0, 1)] = -4;  // N at A
  rows[End_State_Index(2, 0, 1)] = -4;
  const int v = 2 * 3 + 21;
  std::vector<double> out(v, 0.0);
  ASSERT_EQ(Elem_PointValues(iv_, 1.0, out.data(), 1, 1, v), 1);
  EXPECT_DOUBLE_EQ(out[1], 2);          // group 0: w
  EXPECT_DOUBLE_EQ(out[6 + 1], 2);      // group 2 = group 0
  EXPECT_DOUBLE_EQ(out[3 + 2], 6);      // group 1: My
  EXPECT_DOUBLE_EQ(out[9 + 2], 6);      // group 3 = group 1
  EXPECT_DOUBLE_EQ(out[3 + 0], -4);
  EXPECT_DOUBLE_EQ(out[12 + 1], 0);     // no bedding
  ASSERT_EQ(Elem_PointValues(iv_, 0.0, out.data(), 1, 1, v), 1);
  EXPECT_DOUBLE_EQ(out[1], 1);
  EXPECT_DOUBLE_EQ(out[3 + 2], 5);
}

// The point of a whole write is not cleared first: every value the element has no number
// for (the values past its five groups, the right-hand sides past its cases) is written 0,
// so that the point is bit for bit the cleared point filled by Elem_PointValues.
TEST_F(ElementResultsTest, WholePointIsTheClearedPointFilled) {
  TruvElementCase& c = Element_Data(iv_)->cases.at(0);
  TruvCaseArray all = c.array(kCaseEndStates);
  for (std::size_t k = 0; k < all.size(); ++k) all[k] = 0.25 * static_cast<double>(k) - 1;
  // The point's own vector and one of three values more (the solver's own values).
  for (const int v : {2 * 3 + 21, 2 * 3 + 21 + 3}) {
    for (const int nrhs : {1, 3}) {
      for (const double x : {0.0, 0.7, 2.0}) {
        SCOPED_TRACE(testing::Message() << v << " values, nrhs " << nrhs << ", x " << x);
        std::vector<double> cleared(static_cast<std::size_t>(v * nrhs), 0.0);
        ASSERT_EQ(Elem_PointValues(iv_, x, cleared.data(), nrhs, 1, v), 1);
        std::vector<double> whole(cleared.size(), 999.0);
        ASSERT_EQ(Elem_PointValues_Whole(iv_, x, whole.data(), nrhs, v, v), 1);
        for (std::size_t k = 0; k < whole.size(); ++k)
          EXPECT_EQ(std::memcmp(&whole[k], &cleared[k], sizeof(double)), 0) << k;
      }
    }
  }
}

TEST_F(ElementResultsTest, EndForcesOfTheCasesThereAre) {
  TruvElementCase& c = Element_Data(iv_)->cases.at(0);
  c.end_forces() = {1, 2, 3, 4, 5, 6};
  double a[9] = {}, b[9] = {};
  ASSERT_EQ(Elem_EndForces(iv_, 3, a, b, 3, 1), 1);
  EXPECT_EQ(a[0], 1);
  EXPECT_EQ(a[3], 2);
  EXPECT_EQ(a[6], 3);
  EXPECT_EQ(b[3], 5);
  EXPECT_EQ(a[1], 0);  // right-hand sides 1 and 2 have no case
  EXPECT_EQ(Elem_EndForces(nullptr, 1, a, b, 3, 1), 0);

  // Nodal loads are taken off the end forces.
  c.flags |= kCaseNodalLoads;
  c.nodal_start() = {0.5, 0, 0};
  double a2[3] = {}, b2[3] = {};
  Elem_EndForces(iv_, 1, a2, b2, 1, 1);
  EXPECT_EQ(a2[0], 0.5);
}

}  // namespace
