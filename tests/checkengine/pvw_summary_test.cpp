// The summary curve file "BEMS.PVW" of a run and the hand-over of the detail points' check
// values: the wall's suppression, the head and line numbers of a new file, appending for a
// later window, and the conditions of the two detail families.
#include "checkengine/pvw_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_defaults.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_results.h"
#include "checkengine/pvw_writer.h"
#include "component_dir.h"
#include "loads/keyed_blocks.h"
#include "support/file_bytes.h"

namespace {

struct Handed {
  char family;
  int point;
  int32_t flag;
  double first;
};
std::vector<Handed> g_handed;

int detail_values(int point, int32_t flag, const double* values, ExtrInfoSlot*) {
  g_handed.push_back({'D', point, flag, values[0]});
  return 1;
}
int extr_values(int point, int32_t flag, const double* values, ExtrInfoSlot*) {
  g_handed.push_back({'E', point, flag, values[0]});
  return 1;
}

const PVWSpalte kColumns[] = {{0, 0}, {0, 1}};
int two_columns(int kind, int check_type, int* count, const PVWSpalte** columns) {
  if (kind != 8 || check_type != 0) return 0;
  *count = 2;
  *columns = kColumns;
  return 1;
}

// Three points: a group delimiter, an ordinary point of key 5 with check-detail number 7,
// and a delimiter with extremisation-detail number 3.
class PvwSummaryTest : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    g_handed.clear();
    NachweisInfoDesc d;
    d.key_capacity = 4;
    d.point_count = 3;
    d.point_details = 1;
    d.point_extr_details = 1;
    d.get_point = [](int i, int* key, int* flags, double* values) {
      *key = i == 1 ? 5 : 1;
      *flags = i == 1 ? 1 : 0;
      values[0] = i;
      return 1;
    };
    d.get_point_detail = [](int, int* code, int* index) {
      *code = 7;
      *index = 1;
      return 1;
    };
    d.get_point_extr_detail = [](int, int* code, int* index) {
      *code = 3;
      *index = 2;
      return 1;
    };
    ASSERT_EQ(Build_Nachweis_Info(&d), 1);
    Extr_Callbacks().point_curve_columns = two_columns;
  }
  void TearDown() override {
    Free_NachweisGruppe_Result(context_);
    ComponentDirTest::TearDown();
  }

  // A context of `points` points, two values each: 10 x (i + 1) and -(i + 1); flags 1, 2, 4.
  NachweisGruppe_Result* context(int points) {
    context_ = Create_NachweisGruppe_Result(points, 2);
    for (int i = 0; i < points; ++i) {
      context_->values[2 * i] = 10.0 * (i + 1);
      context_->values[2 * i + 1] = -(i + 1);
      context_->point_flags[i] = 1 << i;
    }
    return context_;
  }

  void open_detail_outputs() {
    ASSERT_NE(Open_NWDP_File(nullptr), nullptr);
    ASSERT_NE(Open_NWEP_File(nullptr), nullptr);
    Extr_Run_State().detail.open = 1;
    Extr_Run_State().extr.open = 1;
    Extr_Callbacks().detail_point_check_values = detail_values;
    Extr_Callbacks().extr_point_check_values = extr_values;
  }

  NachweisGruppe_Result* context_ = nullptr;
};

// Two lines for the ordinary point, one for each delimiter; line numbers run on.
TEST_F(PvwSummaryTest, NewFileWithHeadAndRows) {
  ASSERT_EQ(Write_Summary_PVW(context(3)), 1);
  const std::string want =
      "ZODIVAZE 200\n\xAE" "0\xAF\n\xAEZusammenfassung\xAF\n\xAE \xAF\n"
      " 1 1\n 1.00000e+01 -1.00000e+00\n"
      " 2 2\n 2.00000e+01 -2.00000e+00\n"
      " 3 2\n 2.00000e+01 -2.00000e+00\n"
      " 4 4\n 3.00000e+01 -3.00000e+00\n";
  EXPECT_TRUE(Bytes_Equal(bytes("BEMS.PVW"), want));
}

// The run's default end writes the file only for a context that holds results.
TEST_F(PvwSummaryTest, RunResultCurveOnlyWithResults) {
  context(3)->done = 0;
  EXPECT_EQ(Write_Run_Result_Curve(context_), 1);
  EXPECT_EQ(Write_Run_Result_Curve(nullptr), 1);
  EXPECT_FALSE(exists("BEMS.PVW"));
  context_->done = 1;
  EXPECT_EQ(Write_Run_Result_Curve(context_), 1);
  EXPECT_EQ(bytes("BEMS.PVW").rfind("ZODIVAZE 200\n", 0), 0u);
}

// A window after the first point appends without head and numbers on from the lines the
// points before it took; so does the second run of a calculation.
TEST_F(PvwSummaryTest, LaterWindowAndSecondRunAppend) {
  ASSERT_TRUE(Write_File_Bytes(path("BEMS.PVW"), "earlier\n"));
  Set_Punkt_Window(2, 1);
  ASSERT_EQ(Write_Summary_PVW(context(1)), 1);
  // Points 0 (a delimiter, one line) and 1 (ordinary, two lines) came before: line 4.
  EXPECT_TRUE(Bytes_Equal(bytes("BEMS.PVW"), "earlier\n 4 1\n 1.00000e+01 -1.00000e+00\n"));

  Set_Punkt_Window(0, 3);
  Extr_Run_State().continue_flag = 1;
  Free_NachweisGruppe_Result(context_);
  ASSERT_EQ(Write_Summary_PVW(context(1)), 1);
  EXPECT_EQ(bytes("BEMS.PVW").rfind("earlier\n 4 1\n", 0), 0u);
  EXPECT_EQ(bytes("BEMS.PVW").find("ZODIVAZE"), std::string::npos);
}

// The wall's suppression writes no file, but the detail points still get their check
// values, each inside its block of the family's keyed-block file.
TEST_F(PvwSummaryTest, SuppressedFileStillHandsOverDetailValues) {
  Extr_Callbacks().suppress_output = Suppress_Extr_Output;
  open_detail_outputs();
  Extr_Run_State().extr_sub_key = 2;
  ASSERT_EQ(Write_Summary_PVW(context(3)), 1);
  EXPECT_FALSE(exists("BEMS.PVW"));
  ASSERT_EQ(g_handed.size(), 2u);
  EXPECT_EQ(g_handed[0].family, 'D');
  EXPECT_EQ(g_handed[0].point, 1);
  EXPECT_EQ(g_handed[0].flag, 2);
  EXPECT_EQ(g_handed[0].first, 20.0);
  EXPECT_EQ(g_handed[1].family, 'E');
  EXPECT_EQ(g_handed[1].point, 2);
  EXPECT_EQ(g_handed[1].flag, 4);
  // The blocks were opened under the detail numbers.
  const std::string nwdp = File_Bytes(Get_NWDP_File());
  EXPECT_NE(nwdp.find(Get_NWDP_Key(7, 0, 100, 1)), std::string::npos) << nwdp;
  const std::string nwep = File_Bytes(Get_NWEP_File());
  EXPECT_NE(nwep.find(Get_NWEP_Key(3, 2, 100, 1)), std::string::npos) << nwep;
}

// One point at a time, as a check type hands its detail points over itself: only a point
// of the family with a flag in the context, inside the window.
TEST_F(PvwSummaryTest, OnePointsHandOver) {
  open_detail_outputs();
  context(3);
  EXPECT_EQ(Write_Detail_Punkt_Values(1, context_), 1);
  EXPECT_EQ(Write_ExtrDetail_Punkt_Values(2, context_), 1);
  for (int point : {0, 2, 3, -1}) EXPECT_EQ(Write_Detail_Punkt_Values(point, context_), 0);
  EXPECT_EQ(Write_ExtrDetail_Punkt_Values(1, context_), 0);
  context_->point_flags[1] = 0;
  EXPECT_EQ(Write_Detail_Punkt_Values(1, context_), 0);
  EXPECT_EQ(Write_Detail_Punkt_Values(1, nullptr), 0);
  ASSERT_EQ(g_handed.size(), 2u);
  EXPECT_EQ(g_handed[0].family, 'D');
  EXPECT_EQ(g_handed[0].first, 20.0);
  EXPECT_EQ(g_handed[1].family, 'E');
  EXPECT_EQ(g_handed[1].first, 30.0);
  EXPECT_EQ(File_Bytes(Get_NWDP_File()).rfind(Get_NWDP_Key(7, 0, 100, 1), 0), 0u);
}

// No hand-over when the family's option bit 3 is set, its output is closed, or the point's
// flag in the context is 0.
TEST_F(PvwSummaryTest, DetailHandOverConditions) {
  Extr_Callbacks().suppress_output = Suppress_Extr_Output;
  open_detail_outputs();
  Extr_Run_State().detail.options = kExtrDetailNoCheckValues;
  Extr_Run_State().extr.open = 0;
  ASSERT_EQ(Write_Summary_PVW(context(3)), 1);
  EXPECT_TRUE(g_handed.empty());

  Extr_Run_State().detail.options = 0;
  context_->point_flags[1] = 0;
  ASSERT_EQ(Write_Summary_PVW(context_), 1);
  EXPECT_TRUE(g_handed.empty());
}

}  // namespace
