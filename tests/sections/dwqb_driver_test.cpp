// The calculation driver of the thin-walled section: status codes that refuse a model before
// anything is built, the order of the stages of both methods, and the result buffer with the
// shear sequences of every part (worked by hand on an I-section, a closed rectangle, a box
// of two cells and two separate parts).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_integrals.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"
#include "sections/dwqb_walker.h"
#include "sections/section_request.h"

namespace {

class DwqbDriverTest : public DwqbFixture {
 protected:
  void SetUp() override {
    DwqbFixture::SetUp();
    Seko_Import_Done()[0] = 1;  // the outline method, as the profile-manager link asks
  }

  // Dwqb_Calc and what it printed.
  static int calc(std::string* printed = nullptr) {
    testing::internal::CaptureStdout();
    const int result = Dwqb_Calc();
    const std::string out = testing::internal::GetCapturedStdout();
    if (printed != nullptr) *printed = out;
    return result;
  }

  // T1–Tj, Tj–T2, Tj–Bj, B1–Bj, Bj–B2 as lines 1 to 5; nodes T1, Tj, T2, Bj, B1, B2.
  static void i_section() {
    nodes({{-50, 100}, {0, 100}, {50, 100}, {0, 0}, {-50, 0}, {50, 0}});
    Dwqb_Add_Line_Uniform(1, 1, 2, 10);
    Dwqb_Add_Line_Uniform(2, 2, 3, 10);
    Dwqb_Add_Line_Uniform(3, 2, 4, 8);
    Dwqb_Add_Line_Uniform(4, 5, 4, 10);
    Dwqb_Add_Line_Uniform(5, 4, 6, 10);
  }

  static DwqbResultGroup* part(int p) {
    return static_cast<DwqbResultGroup*>(Dwqb_Results().section->members[p]);
  }
};

struct Entry {
  int line;
  int32_t flags;
};

std::vector<Entry> entries(const DwqbResultGroup* g) {
  std::vector<Entry> out;
  for (int i = 0; i < g->shear_count; ++i) out.push_back({g->shear[i].line->number, g->shear[i].flags});
  return out;
}

void expect_entries(const DwqbResultGroup* g, const std::vector<Entry>& want) {
  const std::vector<Entry> got = entries(g);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].line, want[i].line) << "entry " << i;
    EXPECT_EQ(got[i].flags, want[i].flags) << "entry " << i << " of line " << got[i].line;
  }
}

std::vector<int> member_lines(const DwqbResultGroup* g) {
  std::vector<int> out;
  for (int i = 0; i < g->count; ++i)
    out.push_back(static_cast<DwqbLineResult*>(g->members[i])->line->number);
  return out;
}

constexpr int32_t F = kShearForward, B = kShearBackward, Free = kShearStartFree,
                  Cell = kShearStartCell, Last = kShearLast;

TEST_F(DwqbDriverTest, ISectionGivesThreeSequencesFromItsFreeEnds) {
  // T1–Tj, Tj–T2, Tj–Bj, B1–Bj, Bj–B2. T1 is free: [T1–Tj]; T2 is free and Tj then has one
  // end left: [Tj–T2 backward, Tj–Bj]; B1 free: [B1–Bj, Bj–B2].
  i_section();
  std::string printed;
  ASSERT_EQ(calc(&printed), 0);
  EXPECT_EQ(printed, "");
  const DwqbResultGroup* s = Dwqb_Results().section;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->kind, kDwqbGroupKind);
  ASSERT_EQ(s->count, 1);
  expect_entries(part(0), {{1, F | Free | Last}, {2, B | Free}, {3, F | Last}, {4, F | Free}, {5, F | Last}});
  const DwqbResultGroup* all = Dwqb_Results().lines;
  EXPECT_EQ(all->count, 5);
  EXPECT_EQ(all->shear_count, 5);
  EXPECT_EQ(all->shear, part(0)->shear);
  EXPECT_EQ(Count_Placed_Entries(), 5);
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    ASSERT_NE(l->result, nullptr);
    EXPECT_EQ(l->result->line, l);
    EXPECT_EQ(l->result->kind, 1);
    EXPECT_EQ(l->result->count, 1);
    ASSERT_NE(l->result->shear, nullptr);
    EXPECT_EQ(l->result->shear->line, l);
  }
}

TEST_F(DwqbDriverTest, ClosedRectangleIsCutAtItsFirstNodeAndWalkedRound) {
  // No free end; every line borders the one cell (priority 11), so the first line's start
  // node (count 2) is taken and one sequence runs round the cell.
  nodes({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
  for (int i = 1; i <= 4; ++i) Dwqb_Add_Line_Uniform(i, i, i % 4 + 1, 5);
  ASSERT_EQ(calc(), 0);
  expect_entries(part(0), {{1, F | Cell}, {2, F}, {3, F}, {4, F | Last}});
}

TEST_F(DwqbDriverTest, BoxWithTwoCellsIsCutAwayFromTheCellsAlreadyCut) {
  // A box 200 × 100 with a middle web (line 2). Every line first has priority 21 (it borders
  // a cell that shares the web with the other one). Line 1 is cut at its end node 1, the
  // node of smaller count, and ends at once at node 2 (two ends left); node 1 is then free:
  // [3, 4] up to node 5. Of the rest, the web borders the cell already walked (+1000000),
  // so line 5 starts the cut round the second cell: [5, 6, 7 backward, 2].
  nodes({{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}});
  Dwqb_Add_Line_Uniform(1, 2, 1, 5);
  Dwqb_Add_Line_Uniform(2, 5, 2, 5);
  Dwqb_Add_Line_Uniform(3, 1, 6, 5);
  Dwqb_Add_Line_Uniform(4, 6, 5, 5);
  Dwqb_Add_Line_Uniform(5, 2, 3, 5);
  Dwqb_Add_Line_Uniform(6, 3, 4, 5);
  Dwqb_Add_Line_Uniform(7, 5, 4, 5);
  std::string printed;
  ASSERT_EQ(calc(&printed), 0);
  EXPECT_EQ(printed, "");
  expect_entries(part(0), {{1, B | Cell | Last},
                           {3, F | Free},
                           {4, F | Last},
                           {5, F | Cell},
                           {6, F},
                           {7, B},
                           {2, F | Last}});
}

TEST_F(DwqbDriverTest, TwoPartsKeepTheirLinesTogetherPartAfterPart) {
  // Lines of the two parts alternate in the list: 1 and 3 form one part, 2 and 4 the other.
  nodes({{0, 0}, {10, 0}, {20, 0}, {0, 50}, {10, 50}, {20, 50}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 1);
  Dwqb_Add_Line_Uniform(2, 4, 5, 1);
  Dwqb_Add_Line_Uniform(3, 2, 3, 1);
  Dwqb_Add_Line_Uniform(4, 5, 6, 1);
  ASSERT_EQ(calc(), 0);
  const DwqbResultGroup* s = Dwqb_Results().section;
  ASSERT_EQ(s->count, 2);
  EXPECT_EQ(member_lines(Dwqb_Results().lines), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_EQ(member_lines(part(0)), (std::vector<int>{1, 3}));
  EXPECT_EQ(member_lines(part(1)), (std::vector<int>{2, 4}));
  EXPECT_EQ(part(1)->members, Dwqb_Results().lines->members + 2);
  EXPECT_EQ(part(1)->shear, Dwqb_Results().lines->shear + 2);
  expect_entries(part(0), {{1, F | Free}, {3, F | Last}});
  expect_entries(part(1), {{2, F | Free}, {4, F | Last}});
}

TEST_F(DwqbDriverTest, AGrownModelReusesTheBufferWithoutStaleLines) {
  nodes({{0, 0}, {10, 0}, {20, 0}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 1);
  ASSERT_EQ(calc(), 0);
  Dwqb_Add_Line_Uniform(2, 2, 3, 1);
  ASSERT_EQ(calc(), 0);
  EXPECT_EQ(member_lines(Dwqb_Results().lines), (std::vector<int>{1, 2}));
  expect_entries(part(0), {{1, F | Free}, {2, F | Last}});
  Dwqb_Clear();
  nodes({{0, 0}, {0, 10}});
  Dwqb_Add_Line_Uniform(7, 1, 2, 1);
  ASSERT_EQ(calc(), 0);
  EXPECT_EQ(member_lines(Dwqb_Results().lines), (std::vector<int>{7}));
  expect_entries(part(0), {{7, F | Free | Last}});
}

TEST_F(DwqbDriverTest, ALineThatCannotBePlacedIsReportedAndTheBuiltBufferKept) {
  // The I-section again, with the degree of Tj damaged to 1: after T1–Tj no line end is left
  // at Tj, so Tj–T2 cannot be placed; building stops, the calculation goes on.
  i_section();
  Dwqb_First_Node()->next->degree = 1;
  std::string printed;
  ASSERT_EQ(calc(&printed), 0);
  EXPECT_NE(printed.find("_Init_Result_Buffer: Linie 2 kann nicht in Schub-Gruppe eingefuegt werden\n"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("_Init_Result_Buffer: (1 Teile, 5 Linien, 1 Schub-Linien) != (1 Teile, 5 Linien, 5 "
                         "Schub-Linien)\n"),
            std::string::npos)
      << printed;
  expect_entries(part(0), {{1, F | Free | Last}});
  EXPECT_EQ(Dwqb_Results().lines->count, 5);
  EXPECT_EQ(Dwqb_Results().lines->shear_count, 1);
  EXPECT_GT(Dwqb_Results().section->values[0], 0);  // integrated all the same
}

// ---- status codes ---------------------------------------------------------------------

struct Refusal {
  const char* what;
  bool clear;                   // describe afresh instead of adding to the calculated strip
  void (*describe)();           // what is added
  int status;
};

TEST_F(DwqbDriverTest, StatusCodesRefuseTheModelAndKeepThePreviousResults) {
  const Refusal cases[] = {
      {"no node", true, [] {}, 1},
      {"nodes without a line", true, [] { nodes({{0, 0}, {1, 0}}); }, 1},
      {"a line from a node to itself", false, [] { Dwqb_Add_Line_Uniform(2, 2, 2, 1); }, 2},
      {"two nodes at one point", false,
       [] {
         Dwqb_Add_Node(3, 10, 0);
         Dwqb_Add_Line_Uniform(2, 2, 3, 1);
       },
       2},
      {"mean thickness 0", false,
       [] {
         Dwqb_Add_Node(3, 10, 10);
         DwqbLineProps p{};
         p.t_start = 1;
         p.t_end = -1;
         Dwqb_Add_Line(2, 0, 2, 3, &p);
       },
       3},
      {"an unknown node", false, [] { Dwqb_Add_Line_Uniform(2, 2, 99, 1); }, 6},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_All_State();
    Seko_Import_Done()[0] = 1;
    nodes({{0, 0}, {10, 0}});
    Dwqb_Add_Line_Uniform(1, 1, 2, 1);
    ASSERT_EQ(calc(), 0);
    const DwqbResultGroup* section = Dwqb_Results().section;
    const std::vector<double> before(section->values, section->values + kDwqbResultValues);
    const OutlineValues record = *Dwqb_Results().outline;
    const DwqbLine* first = Dwqb_First_Line();
    const DwqbOutlinePiece piece = first->outline[2];
    if (c.clear) Dwqb_Clear();
    c.describe();
    Last_Section_Request().shape = 1;

    std::string printed;
    EXPECT_EQ(calc(&printed), c.status);
    EXPECT_EQ(Dwqb_Status(), c.status);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(Last_Section_Request().shape, kNoSectionRequest);
    // Nothing was built: the previous results stand, the added line is untouched.
    EXPECT_EQ(Dwqb_Results().section, section);
    EXPECT_EQ(std::vector<double>(section->values, section->values + kDwqbResultValues), before);
    EXPECT_EQ(std::memcmp(Dwqb_Results().outline, &record, sizeof record), 0);
    for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
      if (l->number != 2) continue;
      EXPECT_EQ(l->part, nullptr);
      EXPECT_EQ(l->result, nullptr);
      EXPECT_EQ(l->length, 0);
      EXPECT_EQ(l->outline[2].flags, kPieceUnset);
    }
    if (!c.clear) {
      EXPECT_EQ(std::memcmp(&first->outline[2], &piece, sizeof piece), 0);
    }
  }
}

TEST_F(DwqbDriverTest, ADegenerateMomentStopsNoLaterCalculationButAnUnknownNodeDoes) {
  // The classical method's centre-line stage finds a single straight line without a moment
  // about its own axis: status 5, while that calculation returns 0.
  Seko_Import_Done()[0] = 0;
  Dwqb_Stages().classical = [] {
    Centre_Line_Values();
    return 0;
  };
  nodes({{0, 0}, {10, 0}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 1);
  EXPECT_EQ(calc(), 0);
  EXPECT_EQ(Dwqb_Status(), 5);
  EXPECT_EQ(calc(), 0);  // not refused for the earlier calculation's status
  EXPECT_EQ(Dwqb_Status(), 5);

  Dwqb_Add_Line_Uniform(2, 2, 99, 1);
  EXPECT_EQ(calc(), 6);
  EXPECT_EQ(calc(), 6);
  Dwqb_Clear();
  EXPECT_EQ(calc(), 1);
}

// ---- stages -----------------------------------------------------------------------------

std::string& journal() {
  static std::string s;
  return s;
}

TEST_F(DwqbDriverTest, StagesRunInTheirOrderAndAPairOfPlatesIsLookedAtAgain) {
  journal().clear();
  DwqbStages& st = Dwqb_Stages();
  st.shear_flows = [] {
    // The buffer is built and integrated before the shear flows.
    const DwqbResultGroup* s = Dwqb_Results().section;
    journal() += s != nullptr && s->values[0] > 0 ? "shear " : "shear-without-values ";
  };
  st.warping = [] { journal() += "warping "; };
  st.export_values = [] { journal() += "export "; };
  st.plate_elements = [](int method, int variant) {
    journal() += "plates(" + std::to_string(method) + "," + std::to_string(variant) + ") ";
    return 2;
  };
  st.classical = [] {
    journal() += "classical ";
    return 0;
  };
  nodes({{0, 0}, {10, 0}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 1);
  ASSERT_EQ(calc(), 0);
  EXPECT_EQ(journal(), "shear warping export plates(1,0) plates(1,1) ");

  // Two parts: no second look.
  Dwqb_Add_Node(3, 0, 50);
  Dwqb_Add_Node(4, 10, 50);
  Dwqb_Add_Line_Uniform(2, 3, 4, 1);
  journal().clear();
  ASSERT_EQ(calc(), 0);
  EXPECT_EQ(journal(), "shear warping export plates(1,0) ");

  // The classical method leaves the result buffer as it was.
  Seko_Import_Done()[0] = 0;
  const DwqbResultGroup* section = Dwqb_Results().section;
  journal().clear();
  ASSERT_EQ(calc(), 0);
  EXPECT_EQ(journal(), "classical plates(0,0) ");
  EXPECT_EQ(Dwqb_Results().section, section);

  // The classical method's status stops the calculation.
  st.classical = [] { return 4; };
  journal().clear();
  EXPECT_EQ(calc(), 4);
  EXPECT_EQ(journal(), "");
}

TEST_F(DwqbDriverTest, MethodAndGivenValuesAreTakenOverFromTheExchangeBlock) {
  struct {
    int seko[2];
    int32_t flags;
    int outline, values;
  } cases[] = {
      {{0, 0}, 0, 0, 0},
      {{1, 0}, 0, 1, 0},
      {{0, 0}, 0x1000, 1, 0},
      {{0, 1}, 0, 0, 1},
      {{0, 0}, 0x1, 0, 1},
  };
  for (const auto& c : cases) {
    Seko_Import_Done()[0] = c.seko[0];
    Seko_Import_Done()[1] = c.seko[1];
    Dwqb_Exchange().flags = c.flags;
    EXPECT_EQ(Dwqb_Analyse(), 1);  // the empty model
    EXPECT_EQ(Dwqb_Method().outline, c.outline) << c.seko[0] << c.seko[1] << " " << c.flags;
    EXPECT_EQ(Dwqb_Method().values, c.values) << c.seko[0] << c.seko[1] << " " << c.flags;
    EXPECT_EQ(Dwqb_Method().flags, c.flags);
    Dwqb_Clear();
  }
  double* v = Dwqb_Exchange().values;
  for (int i = 0; i < kDwqbValueSlots; ++i) v[i] = 100 + i;
  Dwqb_Analyse();
  const DwqbGivenValues& g = Dwqb_Method().given;
  const double got[] = {g.A,   g.y_S, g.z_S,       g.alpha, g.I_1, g.I_2, g.W_1_max,
                        g.W_1_min, g.W_2_max, g.W_2_min, g.I_T, g.I_w, g.I_w_total, g.y_M,
                        g.z_M, g.r_w, g.D,         g.E,     g.shear_1, g.shear_2};
  const int slots[] = {0, 1, 2, 13, 14, 15, 16, 17, 18, 19, 8, 29, 28, 22, 23, 25, 26, 27, 34, 35};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(got[i], 100 + slots[i]) << "given value " << i;
}

}  // namespace
