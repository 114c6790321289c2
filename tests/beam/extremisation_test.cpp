// The envelope of every action over its load cases and the superpositions of the envelopes,
// on a cantilever (L = 1 m, EI = 21000 kNm2) clamped at x = 0 with tip loads: the moment at
// the fixed end is P * L and the tip deflection P * L^3 / (3 EI), so every extreme below is
// a hand-checked sum of tip loads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam/bond.h"
#include "beam/bond_springs.h"
#include "beam/extremisation.h"
#include "beam/load_wrappers.h"
#include "beam/results.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/solution.h"
#include "beam_fixture.h"
#include "loads/check_model.h"
#include "loads/load_model.h"
#include "loads/result_array.h"

namespace {

constexpr double kEI = 21000;  // E = 2.1e8 kN/m2, Iy = 10000 cm4
constexpr int kW = 1, kVz = 4, kMy = 5;  // value slots of u, w, phi-y, N, Vz, My

class ExtremisationTest : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    set_ = Create_Einwirkungsgruppe();
    ops_.material = Steel_Material;
    ops_.values = Steel_Profile;
    Init_TruvSection(&section_, &ops_, nullptr);
    Update_TruvSection(&section_);
    Attach_TruvBond(Create_TruvBond(&section_, 2), &section_);
    for (int component : {1, 3, 5}) {
      BondValues v{};
      v.stiffness = -1;
      Add_Bond_Point(&section_, component, &v, nullptr);
    }
  }
  void TearDown() override {
    BeamTest::TearDown();
    Free_TruvSection(&section_);
    Free_Einwirkungsgruppe(set_);
  }

  // Type word 0: permanent; 1: variable.
  Einwirkung* Action(int type) {
    const int id = Count_Einwirkung(set_) + 1;
    return Create_Einwirkung_In(set_, type, 1, 0, id, id, "", 0, nullptr);
  }
  Lastfall* Case(Einwirkung* action, double tip_load, Lastfallgruppe* group = nullptr) {
    const int id = Count_Lastfall(action) + 1;
    Lastfall* lastfall = Create_Lastfall_In(action, 1, id, id, "", 0, nullptr, group);
    loads_.push_back({lastfall, tip_load});
    return lastfall;
  }
  void Solve() {
    Setup_Beam_Problem(0x09, 1.0, nullptr);
    Define_Section(0, 1.0, &section_);
    Define_Bond_Springs(0, 1.0, &section_);
    for (const auto& [handle, P] : loads_) {
      double v[11] = {};
      v[2] = P;
      Add_Point_Load(handle, 1.0, 2, v, nullptr);
    }
    ASSERT_EQ(Check_System_and_Loadcases(2), 1);
    ASSERT_EQ(ClcTruv_Solve(0.5), 1);
    ASSERT_EQ(ClcTruv_Extremieren(), 1);
  }

  // Value j of row k of the min (plane 0) or max (plane 1) plane of point p.
  static double Plane(const double* set, int p, int plane, int k, int j) {
    const int m = ClcTruv_GetNumPointValues();
    return set[p * 2 * m * m + plane * m * m + k * m + j];
  }
  // The extreme of component k at point p of action e's envelope.
  static double Extreme(int e, int p, int plane, int k) {
    double* x;
    double* values;
    int points, count, stride;
    ClcTruv_GetExtrResults(&x, &values, &points, &count, &stride);
    return Plane(values + e * points * stride, p, plane, k, k);
  }
  struct Sup {
    double min, max;  // My at the fixed end
    const double* set;
  };
  static Sup Superposed() {
    double* x;
    double* values;
    int points, count, stride;
    ClcTruv_GetSupResults(&x, &values, &points, &count, &stride);
    return {Plane(values, 0, 0, kMy, kMy), Plane(values, 0, 1, kMy, kMy), values};
  }

  TruvSectionOps ops_{};
  TruvSection section_{};
  Einwirkungsgruppe* set_ = nullptr;
  std::vector<std::pair<Lastfall*, double>> loads_;
};

// The solver's sign of the fixed-end moment per unit tip load (+z).
double MomentSign() { return -1; }

TEST_F(ExtremisationTest, LoadCasesOfOneActionCombineByTheCheckModelsRule) {
  struct Row {
    const char* what;
    int type;           // 0 permanent, 1 variable
    bool alternatives;  // in a load-case group of type word 30
    std::vector<double> moments;
    double min, max;
  } rows[] = {
      {"variable, one load case", 1, false, {-5}, -5, 0},
      {"variable, ordinary", 1, false, {3, 4}, 0, 7},
      {"variable, alternatives", 1, true, {3, 4}, 0, 4},
      {"permanent, ordinary", 0, false, {3, 4}, 7, 7},
      {"permanent, alternatives", 0, true, {3, 4}, 3, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TearDown();
    loads_.clear();
    SetUp();
    Einwirkung* action = Action(row.type);
    Lastfallgruppe* group =
        row.alternatives ? Create_Lastfallgruppe_In(action, 30, 0, 1, 1, "", 0, nullptr, nullptr)
                         : nullptr;
    for (double M : row.moments) Case(action, M * MomentSign(), group);
    Solve();
    ASSERT_EQ(ClcTruv_GetNumExtremierungen(), 1);
    EXPECT_NEAR(Extreme(0, 0, 0, kMy), row.min, 1e-9);
    EXPECT_NEAR(Extreme(0, 0, 1, kMy), row.max, 1e-9);
  }
}

TEST_F(ExtremisationTest, AbsentVariableActionIsTheZeroVector) {
  Case(Action(1), -5 * MomentSign());
  Solve();
  double* x;
  double* values;
  int points, count, stride;
  ClcTruv_GetExtrResults(&x, &values, &points, &count, &stride);
  const int m = ClcTruv_GetNumPointValues();
  for (int j = 0; j < m; ++j) EXPECT_EQ(Plane(values, 0, 1, kMy, j), 0) << j;
  // The minimum row carries the whole state of the load case: its shear too.
  EXPECT_NEAR(std::fabs(Plane(values, 0, 0, kMy, kVz)), 5, 1e-9);
}

TEST_F(ExtremisationTest, TableOfActions) {
  Einwirkung* a = Action(1);
  Case(a, 1);
  Case(a, 2);
  Lastfall orphan{};  // a load case without owning action
  loads_.push_back({&orphan, 1});
  Solve();
  EXPECT_EQ(ClcTruv_GetNumExtremierungen(), 1);
  EXPECT_EQ(ClcTruv_GetExtremierung(0), a);
  EXPECT_EQ(ClcTruv_GetLoadcaseExtremierung(0), 0);
  EXPECT_EQ(ClcTruv_GetLoadcaseExtremierung(1), 0);
  EXPECT_EQ(ClcTruv_GetLoadcaseExtremierung(2), -1);
  EXPECT_EQ(ClcTruv_GetExtremierung(1), nullptr);
  EXPECT_EQ(ClcTruv_GetExtremierung(-1), nullptr);
  EXPECT_EQ(ClcTruv_FindExtremierung(nullptr), -1);
  EXPECT_EQ(ClcTruv_FindExtremierung(a), 0);

  // No spring conditions: that family has no points and no array.
  double* x;
  double* values = reinterpret_cast<double*>(1);
  int points = -1, count, stride;
  ClcTruv_GetExtrSpringCondResults(&x, &values, &points, &count, &stride);
  EXPECT_EQ(values, nullptr);
  EXPECT_EQ(points, 0);

  // The providers: a load case outside the lists.
  TruvFamilyView view{nullptr, 0, 0};
  ClcTruv_GetResults(&x, &view.values, &view.points, &count, &view.m);
  ResultArray out{reinterpret_cast<double*>(1), 1, 1, 1, 1, 1};
  Lastfall stranger{};
  EXPECT_EQ(Problem_Loadcase_Block(&stranger, &view, &out), 1);
  EXPECT_EQ(out.data, nullptr);
  EXPECT_EQ(out.rows, 0);
  EXPECT_EQ(Loadcase_Result_Block(&stranger, &view, &out), 0);
  ASSERT_EQ(Loadcase_Result_Block(loads_[1].first, &view, &out), 1);
  EXPECT_EQ(out.data, view.values + view.points * view.m);

  ClcTruv_FreeProblem();
  ClcTruv_GetExtrResults(&x, &values, &points, &count, &stride);
  EXPECT_EQ(ClcTruv_GetNumExtremierungen(), 0);
  EXPECT_EQ(values, nullptr);
  EXPECT_EQ(x, nullptr);
}

TEST_F(ExtremisationTest, TheHundredAndFirstActionTakesPartInNoEnvelope) {
  for (int i = 0; i < kTruvMaxExtremierungen + 1; ++i) Case(Action(1), 1);
  testing::internal::CaptureStdout();
  Solve();
  const std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console, "maximale Anzahl von Extremierungen erreicht\n");
  EXPECT_EQ(ClcTruv_GetNumExtremierungen(), kTruvMaxExtremierungen);
  EXPECT_EQ(ClcTruv_GetLoadcaseExtremierung(kTruvMaxExtremierungen), -1);
  EXPECT_EQ(ClcTruv_GetLoadcaseExtremierung(kTruvMaxExtremierungen - 1),
            kTruvMaxExtremierungen - 1);
}

// EN 1990 eq. (6.10): G = 20 kN permanent, Q1 = 10 kN and Q2 = 6 kN variable, at the tip.
TEST_F(ExtremisationTest, SuperpositionAfterEN1990Equation610) {
  Case(Action(0), 20);
  Case(Action(1), 10);
  Case(Action(1), 6);
  Solve();
  const double s = MomentSign();
  struct Row {
    const char* what;
    double gG1, gG2, gQ, psi;
    double unfavourable, other;  // |My| at the fixed end
  } rows[] = {
      // Q1 leading: 1.35*20 + 1.5*10 + 0.7*1.5*6; Q2 leading would give 46.5.
      {"Q1 leads", 1.35, 1.35, 1.5, 0.7, 48.3, 27.0},
      {"psi = 1: all variable actions added", 1.35, 1.35, 1.5, 1.0, 51.0, 27.0},
      {"favourable permanent factor", 1.35, 1.0, 1.5, 0.7, 48.3, 20.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_EQ(ClcTruv_Superpose(row.gG1, row.gG2, row.gQ, row.psi), 1);
    const Sup sup = Superposed();
    // With the solver's sign the unfavourable extreme is the minimum.
    EXPECT_NEAR(s > 0 ? sup.max : -sup.min, row.unfavourable, 1e-9);
    EXPECT_NEAR(s > 0 ? sup.min : -sup.max, row.other, 1e-9);
  }
  // Whole vectors move together: the governing row carries the shear of the same state, and
  // at the tip the extreme deflection is 48.3 L^3 / (3 EI).
  ASSERT_EQ(ClcTruv_Superpose(1.35, 1.35, 1.5, 0.7), 1);
  const Sup sup = Superposed();
  const int governing = s > 0 ? 1 : 0;
  EXPECT_NEAR(std::fabs(Plane(sup.set, 0, governing, kMy, kVz)), 48.3, 1e-9);
  const int tip = ClcTruv_GetNumPoints() - 1;
  const double w_max = Plane(sup.set, tip, 1, kW, kW), w_min = Plane(sup.set, tip, 0, kW, kW);
  EXPECT_NEAR(std::max(std::fabs(w_max), std::fabs(w_min)), 48.3 / (3 * kEI), 1e-6 * 7.7e-4);
  EXPECT_NEAR(48.3 / (3 * kEI), 7.66667e-4, 1e-9);
}

TEST_F(ExtremisationTest, CollectiveOverTheLoadCases) {
  Einwirkung* g = Action(0);
  Case(g, 20);
  Solve();
  Lastkollektiv* empty = Create_Lastkollektiv(1, 1, 1, "");
  EXPECT_EQ(ClcTruv_Superpose_Extremierung(empty), -1);
  Lastkollektiv* collective = Create_Lastkollektiv(1, 2, 2, "");
  ASSERT_EQ(Add_Lastkollektiv_Eintrag(collective, kEntryEinwirkung, g, 1.35, 1.0, 1, 1), 1);
  EXPECT_EQ(ClcTruv_Superpose_Extremierung(collective), 1);
  const Sup sup = Superposed();
  EXPECT_NEAR(std::min(std::fabs(sup.min), std::fabs(sup.max)), 20.0, 1e-9);
  EXPECT_NEAR(std::max(std::fabs(sup.min), std::fabs(sup.max)), 27.0, 1e-9);
  Free_Lastkollektiv(empty);
  Free_Lastkollektiv(collective);
}

}  // namespace
