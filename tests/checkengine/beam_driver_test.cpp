// The calculation driver of the wall beam with a small fake wall: a simply supported steel
// beam (EI = 21000 kNm2) of 4 m under uniform loads, checked against M = qL^2/8 and the
// EN 1990 eq. (6.10) combination, the result blocks, the load pictures, the hooks that fail
// and the fatal path.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/calc_abort.h"
#include "beam/calc_log.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/results.h"
#include "beam/solution.h"
#include "checkengine/beam_driver.h"
#include "checkengine/check_input.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_errors.h"
#include "checkengine/pvw_writer.h"
#include "component_dir.h"
#include "fake_wall.h"
#include "loads/check_model.h"
#include "loads/load_model.h"
#include "printlist/viewer.h"

namespace {

constexpr int kMy = 5;  // M of the solver's value vector (u, w, phi-y, N, Vz, My, ...)
constexpr int kN = 3;

class BeamDriverTest : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    Install_Fake_Wall();
    actions_ = Create_Einwirkungsgruppe();
    g_ = Create_Einwirkung_In(actions_, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    // Ordinary load cases (type 1): they act together, not as alternatives (types 30 on).
    lg_ = Create_Lastfall_In(g_, 1, 1, 1, "Lk 1", 0, nullptr, nullptr);
    q_ = Create_Einwirkung_In(actions_, 1, 2, 1, 2, 2, "Verkehr", 0, nullptr);
    lq_ = Create_Lastfall_In(q_, 1, 2, 2, "Lk 2", 0, nullptr, nullptr);
    checks_ = Create_Nachweisgruppe();
    Cur_Einwirkungsgruppe = actions_;
    Cur_Nachweisgruppe = checks_;
  }
  void TearDown() override {
    Free_Beam_Result_Blocks();
    Cur_Einwirkungsgruppe = nullptr;
    Cur_Nachweisgruppe = nullptr;
    Free_Einwirkungsgruppe(actions_);
    Free_Nachweisgruppe_With_Data(checks_);
    ComponentDirTest::TearDown();
    Release_Fake_Wall();
  }

  // q = 10 kN/m on the permanent load case, 5 kN/m on the variable one.
  void Two_Uniform_Loads() {
    gload_.items = {Uniform_Load(10, 0, 4)};
    qload_.items = {Uniform_Load(5, 0, 4)};
    Add_Fake_Picture(lg_, 2, &gload_);
    Add_Fake_Picture(lq_, 2, &qload_);
  }

  // The fake check with one extremisation by EN 1990 eq. (6.10) over both load cases.
  Lastkollektiv* Eq_6_10_Check() {
    Nachweis* check = Create_Nachweis_In(checks_, 0, 7, 1, "Biegung", kFakeCheckType,
                                         Create_NwData(kFakeCheckType, 0, 0, Fake_Check_Lookup));
    Lastkollektiv* eq_6_10 = Create_Lastkollektiv_In(check, kEntryLastfall, 1, 1, "6.10");
    Add_Lastkollektiv_Eintrag(eq_6_10, kEntryLastfall, lg_, 1.0, 1.35, 1, 1);
    Add_Lastkollektiv_Eintrag(eq_6_10, kEntryLastfall, lq_, 0, 1.5, 1, 1);
    return eq_6_10;
  }

  bool any_xtr() const {
    for (const char* name : {"sys2.xtr", "sys4.xtr", "SYS2.XTR", "temp.xtr"})
      if (exists(name)) return true;
    return false;
  }

  Einwirkungsgruppe* actions_ = nullptr;
  Nachweisgruppe* checks_ = nullptr;
  Einwirkung* g_ = nullptr;
  Einwirkung* q_ = nullptr;
  Lastfall* lg_ = nullptr;
  Lastfall* lq_ = nullptr;
  FakeLoadRecord gload_, qload_;
};

TEST_F(BeamDriverTest, BeamAloneBuildsTheFourBlocksAndWritesNoCheckFiles) {
  Two_Uniform_Loads();
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 1), 0);

  struct Expect {
    BeamBlock which;
    int kind, sub_kind, components;
  };
  for (const Expect& e : {Expect{kWallLastfall, 1, 2, 18}, Expect{kWallExtremierung, 1, 60, 36},
                          Expect{kSupportLastfall, 2, 2, 6},
                          Expect{kSupportExtremierung, 2, 60, 12}}) {
    const ResultBlock* block = Get_Beam_Result_Block(e.which);
    ASSERT_NE(block, nullptr) << e.which;
    EXPECT_EQ(block->kind, e.kind);
    EXPECT_EQ(block->sub_kind, e.sub_kind);
    EXPECT_EQ(block->doubles_per_point_case, e.components);
    EXPECT_EQ(block->case_count, 2);
  }
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastkollektiv), nullptr);
  EXPECT_EQ(Get_Beam_Result_Block(kSupportLastkollektiv), nullptr);
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall)->point_count, ClcTruv_GetNumPoints());
  EXPECT_EQ(Get_Beam_Result_Block(kSupportLastfall)->point_count, 2);

  // Simply supported beam: M(L/2) = qL^2/8 = 20 and 10 kNm.
  EXPECT_NEAR(std::fabs(Wall_Lastfall_Value(1, 2.0, kMy)), 20.0, 1e-6);
  EXPECT_NEAR(std::fabs(Wall_Lastfall_Value(2, 2.0, kMy)), 10.0, 1e-6);
  // The views count cases from 1: case 0 is outside.
  ResultArray view{};
  EXPECT_EQ(Get_Wall_Lastfall_Values(0, 0, 0, &view), 0);
  EXPECT_EQ(Get_Wall_Lastfall_Values(0, 2, 0, &view), 1);

  // Envelopes: the permanent action is always there (20/20), the variable one may be
  // absent (0/10).
  const double g_min = std::fabs(Wall_Extremierung_Value(1, 2.0, kMy, false));
  const double g_max = std::fabs(Wall_Extremierung_Value(1, 2.0, kMy, true));
  EXPECT_NEAR(g_min, 20.0, 1e-6);
  EXPECT_NEAR(g_max, 20.0, 1e-6);
  const double q_a = std::fabs(Wall_Extremierung_Value(2, 2.0, kMy, false));
  const double q_b = std::fabs(Wall_Extremierung_Value(2, 2.0, kMy, true));
  EXPECT_NEAR(std::min(q_a, q_b), 0.0, 1e-9);
  EXPECT_NEAR(std::max(q_a, q_b), 10.0, 1e-6);

  EXPECT_FALSE(exists("NWIN.TMP"));
  EXPECT_FALSE(any_xtr());
  EXPECT_EQ(Fake_Wall().process_calls, 0);
  // The per-load-case block is bound to the load cases.
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall)->case_sources[0], lg_);
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall)->case_numbers[1], 2);
  EXPECT_TRUE(exists("CMSG.OLI"));
  EXPECT_EQ(Get_Calc_Restart_Armed(), 0);
}

TEST_F(BeamDriverTest, StageBlocksAreKeptCountedFoundAndDeleted) {
  Two_Uniform_Loads();
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 1), 0);
  ResultBlock* wall = Get_Beam_Result_Block(kWallLastfall);
  ResultBlock* support = Get_Beam_Result_Block(kSupportExtremierung);
  Keep_Stage_Result_Blocks(3);
  EXPECT_EQ(wall->kind, 0x30001);
  EXPECT_EQ(support->kind, 0x30002);
  for (int b = 0; b < kBeamBlockCount; ++b)
    EXPECT_EQ(Get_Beam_Result_Block(static_cast<BeamBlock>(b)), nullptr);

  EXPECT_EQ(Count_Stage_Result_Blocks(3, 1, 60), 1);
  EXPECT_EQ(Count_Stage_Result_Blocks(3, 2, 2), 1);
  EXPECT_EQ(Count_Stage_Result_Blocks(2, 1, 60), 0);
  EXPECT_EQ(Find_Stage_Result_Block(3, 1, 2, 0), wall);
  EXPECT_EQ(Find_Stage_Result_Block(3, 1, 2, 1), nullptr);
  EXPECT_EQ(Find_Stage_Result_Block(3, 1, 2, -1), nullptr);

  // A second run makes new blocks; the kept ones stay untouched by its frees.
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 1), 0);
  EXPECT_EQ(Count_ResultBlocks(), 8);
  // A negative stage number reads back signed from the high half.
  Keep_Stage_Result_Blocks(-2);
  EXPECT_EQ(Count_Stage_Result_Blocks(-2, 2, 60), 1);
  EXPECT_EQ(Find_Stage_Result_Block(-2, 1, 2, 0)->kind & 0xFFFF, 1);

  Delete_Stage_Result_Blocks(3);
  EXPECT_EQ(Count_Stage_Result_Blocks(3, 1, 2), 0);
  EXPECT_EQ(Count_ResultBlocks(), 4);
}


// Both result files exist while the wall runs its checks over them and hold the wall's
// result points (x as s) and the support points with nine values; afterwards the work files
// are gone, the lists stay, and the user's sets and output option word are as before.
TEST_F(BeamDriverTest, ResultFilesExistWhileTheChecksRunAndAreGoneAfterwards) {
  Two_Uniform_Loads();
  Set_Extr_Output_Flags(0x20);
  int n = 0;
  Fake_Wall().process_wall = [&](int arg) {
    EXPECT_EQ(arg, 0);
    n = ClcTruv_GetNumPoints();
    EXPECT_TRUE(exists("NWIN.TMP"));
    EXPECT_EQ(bytes("sys2.xtr").size(), static_cast<std::size_t>(16 + 8 * n + 4));
    EXPECT_EQ(Get_Extr_Output_Flags(), 6);
    EXPECT_EQ(Read_Wall_Point_Results(), 1);
    const NachweisSet& points = Get_Nachweis_Info().points;
    EXPECT_EQ(points.count, n);
    for (int i = 0; i < points.count; ++i) {
      double x = 0, r = 0;
      ClcTruv_GetPoint(i, &x, &r);
      EXPECT_FLOAT_EQ(points.values[static_cast<std::size_t>(i * points.width)],
                      static_cast<float>(x));
    }
    // The working sets are those read back from the check input.
    EXPECT_NE(Cur_Einwirkungsgruppe, actions_);
    EXPECT_NE(Cur_Einwirkungsgruppe, nullptr);
    return 1;
  };
  Fake_Wall().process_support = [&](int) {
    EXPECT_EQ(Get_Extr_Output_Flags(), 0);
    EXPECT_EQ(Read_Support_Point_Results(), 1);
    const NachweisSet& points = Get_Nachweis_Info().points;
    EXPECT_EQ(points.count, 2);
    EXPECT_EQ(points.width, 9);
    EXPECT_EQ(bytes("sys4.xtr").size(), static_cast<std::size_t>(16 + 2 * (4 + 9 * 4) + 4));
    return 1;
  };
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_EQ(Fake_Wall().process_calls, 2);
  EXPECT_GT(n, 2);
  EXPECT_FALSE(exists("NWIN.TMP"));
  EXPECT_FALSE(any_xtr());
  EXPECT_TRUE(exists("CMSG.OLI"));
  EXPECT_EQ(Cur_Einwirkungsgruppe, actions_);
  EXPECT_EQ(Cur_Nachweisgruppe, checks_);
  EXPECT_EQ(Get_Extr_Output_Flags(), 0x20);
}

// The whole road with a real check-group run inside each result-file hook: the check set is
// re-read from the check input, the check type takes its load-case results from the driver's
// value views and superposes one extremisation by EN 1990 eq. (6.10) (gamma_G 1.0/1.35,
// gamma_Q 0/1.5): M(L/2) from 1.35 * 20 + 1.5 * 10 = 42 kNm down to 1.0 * 20 = 20 kNm, and
// the support reaction qL/2 alike from 1.35 * 20 + 1.5 * 10 = 42 kN down to 20 kN.
TEST_F(BeamDriverTest, ChecksOverTheResultFilesReachTheEn1990Total) {
  Two_Uniform_Loads();
  Lastkollektiv* eq_6_10 = Eq_6_10_Check();

  int n = 0;
  Fake_Wall().process_wall = [&](int) {
    n = ClcTruv_GetNumPoints();
    const int ok = Run_Fake_Check_Group(2, kMy);
    // The run's checks are those read back, not the user's.
    EXPECT_NE(Cur_Nachweisgruppe, checks_);
    return ok;
  };
  Fake_Wall().process_support = [&](int) { return Run_Fake_Check_Group(4, 4); };
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);

  // Magnitudes: the solver's sign convention decides which side the 42 is on. The factors
  // come back from the check input in single precision (1.35f).
  auto low = [](const FakeCheckTotal& t, std::size_t p) {
    return std::min(std::fabs(t.min[p]), std::fabs(t.max[p]));
  };
  auto high = [](const FakeCheckTotal& t, std::size_t p) {
    return std::max(std::fabs(t.min[p]), std::fabs(t.max[p]));
  };
  ASSERT_EQ(Fake_Wall().totals.size(), 2u);
  const FakeCheckTotal& wall = Fake_Wall().totals[0];
  EXPECT_EQ(wall.extremisation, 1);
  ASSERT_EQ(static_cast<int>(wall.max.size()), n);  // every point of "sys2.xtr" checked
  const std::size_t mid = static_cast<std::size_t>(Wall_Point_At(2.0));
  EXPECT_NEAR(high(wall, mid), 42.0, 1e-4);
  EXPECT_NEAR(low(wall, mid), 20.0, 1e-4);

  const FakeCheckTotal& support = Fake_Wall().totals[1];
  ASSERT_EQ(support.max.size(), 2u);
  for (std::size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(high(support, p), 42.0, 1e-4);
    EXPECT_NEAR(low(support, p), 20.0, 1e-4);
  }

  // The user's check set is back, with its own records.
  EXPECT_EQ(Cur_Nachweisgruppe, checks_);
  EXPECT_EQ(Get_Lastkollektiv(Get_Nachweis(checks_, 0), 0), eq_6_10);
}

// The checks again on the solution the last run left reach the totals of a run that solves,
// without a new problem; once the problem is freed, such a run solves anew.
TEST_F(BeamDriverTest, ChecksAgainTakeTheLastSolution) {
  Two_Uniform_Loads();
  Eq_6_10_Check();
  Fake_Wall().process_wall = [](int) { return Run_Fake_Check_Group(2, kMy); };
  Fake_Wall().process_support = [](int) { return Run_Fake_Check_Group(4, 4); };
  // Every solution defines the section first.
  static int (*fake_section)();
  static int solutions;
  BeamWallHooks h = Beam_Wall_Hooks();
  fake_section = h.define_section;
  h.define_section = [] {
    ++solutions;
    return fake_section();
  };
  Set_Beam_Wall_Hooks(h);
  solutions = 0;

  const int solved = Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone);
  ASSERT_NE(solved, 0);
  EXPECT_TRUE(Fake_Wall().totals.empty());
  EXPECT_EQ(Run_Beam_Calculation(4.0, 5, 0.2, kBeamChecksAgain), solved);
  EXPECT_EQ(solutions, 1);
  ASSERT_EQ(Fake_Wall().totals.size(), 2u);
  // M(L/2) of EN 1990 eq. (6.10) as in ChecksOverTheResultFilesReachTheEn1990Total.
  const FakeCheckTotal& wall = Fake_Wall().totals[0];
  const std::size_t mid = static_cast<std::size_t>(Wall_Point_At(2.0));
  ASSERT_LT(mid, wall.max.size());
  EXPECT_NEAR(std::max(std::fabs(wall.min[mid]), std::fabs(wall.max[mid])), 42.0, 1e-4);
  EXPECT_NEAR(std::min(std::fabs(wall.min[mid]), std::fabs(wall.max[mid])), 20.0, 1e-4);
  ASSERT_NE(Get_Beam_Result_Block(kWallLastfall), nullptr);
  EXPECT_EQ(Cur_Nachweisgruppe, checks_);

  Free_Beam_System();
  EXPECT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamChecksAgain | kBeamAlone), 0);
  EXPECT_EQ(solutions, 2);
}

// The points and case values of a block, for comparing the blocks of two runs bit for bit.
std::vector<double> Block_Values(BeamBlock which) {
  const ResultBlock* b = Get_Beam_Result_Block(which);
  if (b == nullptr) return {};
  std::vector<double> v(b->point_values,
                        b->point_values + std::size_t(b->point_count) * b->doubles_per_point);
  v.insert(v.end(), b->case_values,
           b->case_values + std::size_t(b->case_count) * std::size_t(b->case_stride));
  v.push_back(b->case_count);
  return v;
}

// An iteration's trial runs leave out the envelopes and their two blocks; completing the
// trials, or a later run on the same solution after an abandoned iteration, gives the last
// solution the blocks a plain run makes, value for value. The checks never go without.
TEST_F(BeamDriverTest, TrialRunsLeaveTheEnvelopesToTheLastRun) {
  Two_Uniform_Loads();
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
  const std::vector<double> wall = Block_Values(kWallExtremierung);
  const std::vector<double> support = Block_Values(kSupportExtremierung);
  const std::vector<double> cases = Block_Values(kWallLastfall);
  ASSERT_FALSE(wall.empty());
  ASSERT_EQ(wall.back(), 2.0);  // one envelope per action

  for (const bool completed : {true, false}) {
    SCOPED_TRACE(completed ? "completed" : "abandoned");
    Set_Beam_Trial_Runs(1);
    ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
    EXPECT_EQ(Get_Beam_Result_Block(kWallExtremierung), nullptr);
    EXPECT_EQ(Get_Beam_Result_Block(kSupportExtremierung), nullptr);
    EXPECT_EQ(Block_Values(kWallLastfall), cases);
    if (completed) {
      EXPECT_EQ(Complete_Beam_Trial_Runs(), 1);
    } else {
      Set_Beam_Trial_Runs(0);
      ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamChecksAgain | kBeamAlone), 0);
    }
    EXPECT_EQ(Block_Values(kWallExtremierung), wall);
    EXPECT_EQ(Block_Values(kSupportExtremierung), support);
    EXPECT_EQ(Block_Values(kWallLastfall), cases);
  }

  Set_Beam_Trial_Runs(1);
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  Set_Beam_Trial_Runs(0);
  EXPECT_EQ(Block_Values(kWallExtremierung), wall);
}

// An iteration that reads the wall's table only at the foot gets, between its trial runs, a
// table of the foot point alone: the point record, the values, the numbers and the sources
// of the whole table's last point. Completing the trials makes the whole table for the last
// solution; a run with checks always makes it, and so does every run once switched off.
TEST_F(BeamDriverTest, FootTableHoldsTheLastPointOfTheWholeTable) {
  Two_Uniform_Loads();
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
  const std::vector<double> cases = Block_Values(kWallLastfall);
  const ResultBlock* whole = Get_Beam_Result_Block(kWallLastfall);
  ASSERT_GT(whole->point_count, 1);
  const std::size_t last = std::size_t(whole->point_count - 1);
  const double* point = whole->point_values + last * whole->doubles_per_point;
  std::vector<double> foot(point, point + whole->doubles_per_point);
  for (int c = 0; c < whole->case_count; ++c) {
    const double* v = whole->case_values + std::size_t(c) * whole->case_stride +
                      last * whole->point_stride;
    foot.insert(foot.end(), v, v + whole->point_stride);
  }
  foot.push_back(whole->case_count);
  const std::vector<int> numbers(whole->case_numbers, whole->case_numbers + whole->case_count);
  const std::vector<void*> sources(whole->case_sources, whole->case_sources + whole->case_count);

  Set_Beam_Trial_Runs(1);
  Set_Beam_Foot_Table(1);
  for (int run = 0; run < 2; ++run) {
    ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
    const ResultBlock* b = Get_Beam_Result_Block(kWallLastfall);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->point_count, 1);
    EXPECT_EQ(Block_Values(kWallLastfall), foot);
    EXPECT_EQ(std::vector<int>(b->case_numbers, b->case_numbers + b->case_count), numbers);
    EXPECT_EQ(std::vector<void*>(b->case_sources, b->case_sources + b->case_count), sources);
  }
  EXPECT_EQ(Complete_Beam_Trial_Runs(), 1);
  EXPECT_EQ(Block_Values(kWallLastfall), cases);
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall)->case_sources[0], lg_);

  Set_Beam_Foot_Table(1);
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_EQ(Block_Values(kWallLastfall), cases);
  Set_Beam_Foot_Table(0);
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
  EXPECT_EQ(Block_Values(kWallLastfall), cases);
}

// An iteration that reads only the supports between its runs leaves the wall's load-case
// table out of them: the supports' table is there after each run, the wall's is made for the
// last solution on completion, value for value what a plain run makes, and a run with checks
// makes its own. Blocks freed in between leave nothing to complete.
TEST_F(BeamDriverTest, DeferredWallTableIsMadeForTheLastSolution) {
  Two_Uniform_Loads();
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
  const std::vector<double> cases = Block_Values(kWallLastfall);
  const std::vector<double> supports = Block_Values(kSupportLastfall);
  ASSERT_FALSE(cases.empty());

  Defer_Beam_Wall_Table(1);
  for (int run = 0; run < 2; ++run) {
    ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
    EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall), nullptr);
    EXPECT_EQ(Block_Values(kSupportLastfall), supports);
  }
  Defer_Beam_Wall_Table(0);
  EXPECT_EQ(Complete_Beam_Wall_Table(), 1);
  EXPECT_EQ(Block_Values(kWallLastfall), cases);
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall)->case_sources[0], lg_);
  const ResultBlock* made = Get_Beam_Result_Block(kWallLastfall);
  EXPECT_EQ(Complete_Beam_Wall_Table(), 1);  // made once
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall), made);

  Defer_Beam_Wall_Table(1);
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_EQ(Block_Values(kWallLastfall), cases);
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamAlone), 0);
  Free_Beam_Result_Blocks();
  Defer_Beam_Wall_Table(0);
  EXPECT_EQ(Complete_Beam_Wall_Table(), 1);
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall), nullptr);
}

// The first run of a calculation starts the detail files afresh (continue flag 0), the
// second appends to them (1), each with zeroed counters; what an earlier calculation left
// (counters, an appending state, its check information) is gone before the wall's checks
// start, and the first-run flag is down again while they run.
TEST_F(BeamDriverTest, FirstRunStartsTheFilesAfreshAndTheSecondAppends) {
  Two_Uniform_Loads();
  ExtrRunState& state = Extr_Run_State();
  state.continue_flag = 1;
  std::fill(std::begin(state.counters), std::end(state.counters), 7);
  NachweisInfoDesc earlier;
  earlier.key_capacity = 1;
  earlier.point_count = 3;
  earlier.get_point = [](int, int* key, int* flags, double* values) {
    *key = 0;
    *flags = 1;
    values[0] = 0;
    return 1;
  };
  ASSERT_EQ(Build_Nachweis_Info(&earlier), 1);

  auto counters_zero = [&] {
    return std::all_of(std::begin(state.counters), std::end(state.counters),
                       [](int c) { return c == 0; });
  };
  Fake_Wall().process_wall = [&](int) {
    EXPECT_EQ(state.continue_flag, 0);
    EXPECT_TRUE(counters_zero());
    EXPECT_EQ(Get_Nachweis_Info().points.count, 0);
    EXPECT_EQ(Get_Beam_Calc_Settings().first_run, 0);
    // The wall's checks number their files and leave their points.
    std::fill(std::begin(state.counters), std::end(state.counters), 4);
    return Read_Wall_Point_Results();
  };
  Fake_Wall().process_support = [&](int) {
    EXPECT_EQ(state.continue_flag, 1);
    EXPECT_TRUE(counters_zero());
    EXPECT_EQ(Get_Nachweis_Info().points.count, 0);
    return 1;
  };
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_EQ(Fake_Wall().process_calls, 2);

  // A second calculation starts afresh again.
  Fake_Wall().process_calls = 0;
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_EQ(Fake_Wall().process_calls, 2);
}

// Only the files this component generates go: "W1" leaves "W10"'s files alone.
TEST_F(BeamDriverTest, LeftoversOfTheComponentAreRemovedOthersKept) {
  for (const char* name : {"W1SYS2.XTR", "W1temp.xtr", "W1N000.PVW", "W1X_46656.PVW",
                           "W1BEMS.PVW", "W1NWLB.OLI", "W1_ERG.OLI", "W1_PVW.OLI",
                           "W10sys2.xtr", "W10N000.PVW", "W1other.xtr"})
    Write_File_Bytes(temp_.file(name), "x");
  ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 1), 0);
  for (const char* gone : {"W1SYS2.XTR", "W1temp.xtr", "W1N000.PVW", "W1X_46656.PVW",
                           "W1BEMS.PVW", "W1NWLB.OLI", "W1_ERG.OLI", "W1_PVW.OLI"})
    EXPECT_TRUE(Read_File_Bytes(temp_.file(gone)).empty()) << gone;
  for (const char* kept : {"W10sys2.xtr", "W10N000.PVW", "W1other.xtr"})
    EXPECT_EQ(Read_File_Bytes(temp_.file(kept)), "x") << kept;
}

TEST_F(BeamDriverTest, StartHookAnsweringZeroStopsBeforeAnythingIsRemoved) {
  Write_File_Bytes(path("sys2.xtr"), "x");
  Fake_Wall().start_answer = 0;
  EXPECT_EQ(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_TRUE(exists("sys2.xtr"));
  EXPECT_FALSE(exists("CMSG.OLI"));
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall), nullptr);
}

// A failed section frees the problem; the solver list is still closed and the result step
// runs on the empty problem (blocks without cases, the checks still called).
TEST_F(BeamDriverTest, SectionHookAnsweringZeroGivesAnEmptyProblem) {
  Two_Uniform_Loads();
  Fake_Wall().section_answer = 0;
  EXPECT_EQ(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_EQ(ClcTruv_GetNumLoadcases(), 0);
  EXPECT_EQ(gload_.asked, 0);
  EXPECT_TRUE(exists("CMSG.OLI"));
  EXPECT_FALSE(bytes("CMSG.OLI").empty());
  ASSERT_NE(Get_Beam_Result_Block(kWallLastfall), nullptr);
  EXPECT_EQ(Get_Beam_Result_Block(kWallLastfall)->case_count, 0);
  EXPECT_EQ(Fake_Wall().process_calls, 2);
  EXPECT_FALSE(any_xtr());
  EXPECT_EQ(Cur_Einwirkungsgruppe, actions_);
}

// A check input that cannot be written ends the run through the restart point: the message
// in the error list, the sets given back, the work files gone, 0; the blocks of the failed
// run stay until the next run, which succeeds and writes a fresh solver list.
TEST_F(BeamDriverTest, FatalErrorCleansUpAndTheNextRunSucceeds) {
  Two_Uniform_Loads();
  ASSERT_EQ(mkdir(path("NWIN.TMP").c_str(), 0700), 0);
  Write_File_Bytes(path("CMSG.OLI"), "old");
  EXPECT_EQ(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_NE(bytes("NMSG.OLI").find(" Fehler : Fehler beim Schreiben der Nachweis-Eingabedatei !!!"),
            std::string::npos);
  EXPECT_EQ(Cur_Einwirkungsgruppe, actions_);
  EXPECT_EQ(Cur_Nachweisgruppe, checks_);
  EXPECT_FALSE(any_xtr());
  EXPECT_EQ(Fake_Wall().process_calls, 0);
  EXPECT_EQ(Get_Calc_Restart_Armed(), 0);
  EXPECT_EQ(ClcTruv_GetNumLoadcases(), 0);  // the problem is freed
  const ResultBlock* failed = Get_Beam_Result_Block(kWallLastfall);
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->case_count, 2);

  // The cleanup removed the (empty) directory with the check input's name.
  EXPECT_NE(rmdir(path("NWIN.TMP").c_str()), 0);
  EXPECT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  EXPECT_EQ(Fake_Wall().process_calls, 2);
  EXPECT_FALSE(exists("NWIN.TMP"));
  EXPECT_FALSE(exists("NMSG.OLI"));
  EXPECT_EQ(bytes("CMSG.OLI").find("old"), std::string::npos);
  EXPECT_NEAR(std::fabs(Wall_Lastfall_Value(1, 2.0, kMy)), 20.0, 1e-6);
}

// The engine's error list is on for a run: a failed step logged while the checks run reaches
// the list, which is closed and shown under its title at the end and is off again afterwards.
TEST_F(BeamDriverTest, EngineErrorsOfARunAreListedAndShown) {
  static std::vector<std::pair<std::string, std::string>> shown;
  shown.clear();
  const TableFileViewer previous = Set_Table_File_Viewer([](const char* file, const char* title) {
    shown.emplace_back(file, title);
    return 1;
  });
  Two_Uniform_Loads();
  Fake_Wall().process_wall = [](int) {
    Log_Nachweis_Error("Nachweis %d: Extremierung %d", 1, 2);
    return 1;
  };
  EXPECT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 0), 0);
  Set_Table_File_Viewer(previous);
  EXPECT_EQ(bytes("QUAVNWER.TMP"),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Nachweis 1: Extremierung 2\n#END_OF_TEXT\n");
  const auto list = std::find_if(shown.begin(), shown.end(),
                                 [&](const auto& s) { return s.first == path("QUAVNWER.TMP"); });
  ASSERT_NE(list, shown.end());
  EXPECT_EQ(list->second, "Fehlermeldungen und Warnungen");
  EXPECT_EQ(Has_Nachweis_Error_List(), 0);
}

// Load pictures: the flag word decides list (bit value 2, also with bit value 1) or single
// load (1); kind 3 ends a list; kinds 5 and 6 lose their first value (the axial load) and
// act like kind 0; an item not longer than three grid tolerances defines nothing.
TEST_F(BeamDriverTest, LoadPicturesBecomeSolverLoads) {
  FakeLineLoad axial = Uniform_Load(10, 0, 4);
  axial.values[0] = 7;  // axial line load: N(0) = 28 kN over 4 m when it stays
  FakeLineLoad end_item;
  end_item.kind = 3;
  // Three grid tolerances of a 4 m beam: 3 * 0.00001 * 4 m = 1.2e-4 m.
  FakeLineLoad tiny = Uniform_Load(1000, 1.0, 1.0 + 1e-4);
  FakeLineLoad point = Uniform_Load(20, 2, 2);  // single load: P = 20 kN at midspan

  struct Case {
    const char* what;
    int flag_word;
    std::vector<FakeLineLoad> items;
    double moment;  // |M(2)|: qL^2/8 or PL/4
    double normal;  // |N(0)|
    int asked;
  };
  FakeLineLoad kind5 = axial;
  kind5.kind = 5;
  FakeLineLoad kind6 = point;
  kind6.kind = 5;  // the fake's single load reports kind 6 for it
  kind6.values[0] = 7;
  // The variable load case always carries a load, so the system is never empty.
  qload_.items = {Uniform_Load(5, 0, 4)};
  Add_Fake_Picture(lq_, 2, &qload_);
  const Case cases[] = {
      {"list of kind 0", 2, {axial}, 20, 28, 2},
      {"both bits: a list", 3, {axial, Uniform_Load(5, 0, 4)}, 30, 28, 3},
      {"kind 3 ends the list", 2, {end_item, axial}, 0, 0, 1},
      {"kind 5 clears the axial value", 2, {kind5}, 20, 0, 2},
      {"too short", 2, {tiny}, 0, 0, 2},
      {"single load", 1, {point}, 20, 0, 1},
      {"single kind 6 clears the axial value", 1, {kind6}, 20, 0, 1},
      {"neither bit", 4, {axial}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeLoadRecord record;
    record.items = c.items;
    Lastbild* picture = Add_Fake_Picture(lg_, c.flag_word, &record);
    ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 1), 0);
    EXPECT_EQ(record.asked, c.asked);
    // A load case without any load does not enter the solver's table.
    const int fall = ClcTruv_GetLoadcaseIndex(lg_) + 1;
    if (fall > 0) {
      EXPECT_NEAR(std::fabs(Wall_Lastfall_Value(fall, 2.0, kMy)), c.moment, 1e-6);
      EXPECT_NEAR(std::fabs(Wall_Lastfall_Value(fall, 0.0, kN)), c.normal, 1e-6);
    } else {
      EXPECT_EQ(c.moment, 0);
    }
    Remove_Lastbild(lg_, Index_Of_Lastbild(lg_, picture));
    picture->record = nullptr;
    Free_Lastbild(picture);
  }
}


// Collectives of a check type the solver accepts are solved one by one into the collective
// blocks (one case per collective, its identifier as case number): EN 1990 eq. (6.10) with
// gamma_G = 1.35, gamma_Q = 1.5 gives 1.35 * 20 + 1.5 * 10 = 42 kNm at midspan, and
// gamma_G,inf = 1.0 with gamma_Q,inf = 0 gives 20 kNm. A type the solver does not accept
// (the wall's case) makes no collective blocks.
TEST_F(BeamDriverTest, CollectivesOfAcceptedChecksFillTheCollectiveBlocks) {
  Two_Uniform_Loads();
  Nachweis* check = Create_Nachweis_In(checks_, 0, 7, 1, "Biegung", 7, nullptr);
  LastkollektivGruppe* sup = Create_LastkollektivGruppe_In(check, kEntryLastfall, 11, 1, "K1");
  Add_GruppenEintrag(sup, kEntryLastfall, lg_, 1.35, 1.0);
  Add_GruppenEintrag(sup, kEntryLastfall, lq_, 1.5, 1.0);
  LastkollektivGruppe* inf = Create_LastkollektivGruppe_In(check, kEntryLastfall, 12, 2, "K2");
  Add_GruppenEintrag(inf, kEntryLastfall, lg_, 1.0, 1.0);
  Add_GruppenEintrag(inf, kEntryLastfall, lq_, 0.0, 1.0);

  // With the iteration class in the mask, each solved collective heads its events in the
  // solver list with its provenance: check 7, the collective and its terms (a term with the
  // factor 0 is left out).
  Fake_Wall().event_mask = 4 | 16;
  for (int accepted : {0, 7}) {
    SCOPED_TRACE(accepted);
    Fake_Wall().collective_type = accepted;
    ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, 1), 0);
    const std::string list = bytes("CMSG.OLI");
    for (const char* heading : {" \xCE_Lastkollektiv: Nw7:Lk11:1.35*Lf1+1.5*Lf2\n",
                                " \xCE_Lastkollektiv: Nw7:Lk12:Lf1\n"})
      EXPECT_EQ(list.find(heading) != std::string::npos, accepted != 0) << heading;
    EXPECT_EQ(Truv_Collective_Access.count, nullptr);  // installed for the phase only
    EXPECT_NEAR(std::fabs(Wall_Lastfall_Value(1, 2.0, kMy)), 20.0, 1e-6);
    const ResultBlock* wall = Get_Beam_Result_Block(kWallLastkollektiv);
    const ResultBlock* support = Get_Beam_Result_Block(kSupportLastkollektiv);
    if (!accepted) {
      EXPECT_EQ(wall, nullptr);
      EXPECT_EQ(support, nullptr);
      continue;
    }
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(wall->sub_kind, 3);
    EXPECT_EQ(support->kind, 2);
    EXPECT_EQ(wall->case_count, 2);
    EXPECT_EQ(wall->case_numbers[0], 11);
    EXPECT_EQ(wall->case_numbers[1], 12);
    EXPECT_EQ(support->case_numbers[1], 12);
    ResultArray view{};
    ASSERT_EQ(Get_Wall_Lastkollektiv_Point(0, 1, Wall_Point_At(2.0), 0, &view), 1);
    EXPECT_NEAR(std::fabs(view.data[kMy]), 42.0, 1e-6);
    ASSERT_EQ(Get_Wall_Lastkollektiv_Point(0, 2, Wall_Point_At(2.0), 0, &view), 1);
    EXPECT_NEAR(std::fabs(view.data[kMy]), 20.0, 1e-6);
    // Support reactions of the first collective: (1.35 * 10 + 1.5 * 5) * 4 / 2 = 42 kN.
    ASSERT_EQ(Get_Support_Lastkollektiv_Values(0, 1, 0, &view), 1);
    EXPECT_NEAR(std::fabs(view.data[4]), 42.0, 1e-6);
    // The checks run again on this solution keep its collective results.
    const std::vector<double> wall_values = Block_Values(kWallLastkollektiv);
    const std::vector<double> support_values = Block_Values(kSupportLastkollektiv);
    ASSERT_NE(Run_Beam_Calculation(4.0, 5, 0.2, kBeamChecksAgain | kBeamAlone), 0);
    EXPECT_EQ(Block_Values(kWallLastkollektiv), wall_values);
    EXPECT_EQ(Block_Values(kSupportLastkollektiv), support_values);
  }
}

}  // namespace
