// The wall result diagram on result blocks made here: a check's extremes along a wall of
// three points with one support write the beam view's plots and tables in the order of the
// output list, with the values of the blocks; the component choice, the stage and check
// filter and the print selection decide what is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "checkengine/result_store.h"
#include "classlib/tool_error.h"
#include "geometry/geo_group.h"
#include "loads/check_model.h"
#include "resultout/output_selection.h"
#include "resultout/view_list.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "wall/check_runs.h"
#include "wall/result_outputs.h"
#include "wall/result_views.h"
#include "wall/wall_checks.h"

namespace {

constexpr int kStage = 1;          // the second stage: blocks carry stage number 2
constexpr int kCheckType = 11;     // the steel check
constexpr int kSteelFlags = 0x2f00;  // the steel check's flag word of a point with shear

// A wall block of the check's extremes: points z = 0, 1, 2; the moment's minimum
// (component 11) is -10 z^2, its maximum (component 29) 5 z; the steel check's values
// (36 to 44) are 100 + k. Every point carries `flags`. A summary of all checks (result
// type 5) has its four utilisations 0.1 + k.
ResultBlock* wall_block(int stage, int type, int result_type, Nachweis* source, int flags,
                        double length = 2.0, bool middle_only = false) {
  const int components = result_type == 5 ? 4 : 45;
  ResultBlock* b = Create_ResultBlock(((stage + 1) << 16) | kBlockWallPoints,
                                      type * 100 + result_type, 3, 1, 1, components, 1);
  for (int p = 0; p < 3; ++p) {
    const double z = p * length / 2;
    b->point_values[p] = z;
    b->point_case_flags[p] = middle_only && p != 1 ? 0 : flags;
    double* v = b->case_values + p * b->point_stride;
    if (components == 4) {
      for (int k = 0; k < 4; ++k) v[k] = 0.1 + k;
      continue;
    }
    v[11] = -10 * z * z;
    v[29] = 5 * z;
    for (int k = 36; k < 45; ++k) v[k] = 100 + k;
  }
  b->case_sources[0] = source;
  Merge_ResultBlock_Flags(b);
  return b;
}

// The support block: one anchor at z = 1 with the reaction 150 (component 3, minimum) and
// 180 (component 9, maximum).
void support_block(int stage, int type, Nachweis* source, double reaction = 150.0) {
  ResultBlock* b = Create_ResultBlock(((stage + 1) << 16) | kBlockSupportPoints,
                                      type * 100 + 15, 1, 0, 1, 12, 1);
  b->point_values[0] = 1.0;
  b->case_values[3] = reaction;
  b->case_values[9] = 180.0;
  b->case_sources[0] = source;
}

// The titles of the blocks written, in order ("P " an XY plot, "T " a table).
std::vector<std::string> titles(const std::string& list) {
  std::vector<std::string> out;
  for (std::size_t at = list.find("#SHOW"); at != std::string::npos; at = list.find("#SHOW", at + 1)) {
    const bool plot = list.compare(at, 11, "#SHOWXYPLOT") == 0;
    std::size_t line = list.find('\n', at) + 1;
    if (list.compare(at, 9, "#SHOWPARA") == 0) {
      // A line in place of a table: its text after the flags, the style and the indent.
      for (int k = 0; k < 3; ++k) line = list.find('\n', line) + 1;
      out.push_back("L" + list.substr(line, list.find('\n', line) - line));
      continue;
    }
    line = list.find('\n', line) + 1;  // the title counts
    const std::size_t end = list.find('\n', line);
    out.push_back((plot ? "P" : "T") + list.substr(line, end - line));
  }
  return out;
}

class ResultDiagram : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    toolLibInit();
    Set_Component_Path(dir_.file("WAND").c_str());
    ASSERT_NE(Read_Output_Control_File(), 0);
    Build_Output_Selections();
    Read_Output_Selection_Files(0);
    Init_Wall_Result_Views();
    Set_Xtr_Result_Mask(9);
    check_.head.number = 3;
  }
  void TearDown() override {
    Exit_Wall_Result_Views();
    toolLibTerm();
    Reset_All_State();
  }

  // The diagram of the stage and check into a list; what the list holds.
  std::string plot(int stage = kStage, int type = kCheckType, int* result = nullptr) {
    const std::string path = dir_.file("WAND_1.oli");
    std::FILE* file = std::fopen(path.c_str(), "w");
    EXPECT_NE(file, nullptr);
    const int r = Plot_Wand_Ergebnis(file, stage, type);
    if (result) *result = r;
    std::fclose(file);
    return Read_File_Bytes(path);
  }

  TempDir dir_{"tarno-diagram"};
  Nachweis check_{};
};

// The extreme values of a check write the output list of result type 15 in its order (items
// 747, 217, 702, 230, 231, 714, 232 to 234, 751, 257 to 260, 400 to 405).
TEST_F(ResultDiagram, CheckExtremesWriteTheirOutputsInOrder) {
  wall_block(kStage, kCheckType, 15, &check_, kSteelFlags);
  support_block(kStage, kCheckType, &check_);
  const std::string list = plot();
  const std::vector<std::string> expected = {
      "P Resultierende Erddrucklasten (Extremwerte)",
      "T Resultierende Erddrucklasten (Extremwerte)",
      "P Verformungen der Tr\x84gerachse (Extremwerte)",
      "T Verformungen der Tr\x84gerachse (Extremwerte)",
      "T Verschiebungen der Tr\x84gerachse (Extremwerte)",
      "P Schnittgr\x94\xE1" "en der Tr\x84gerachse (Extremwerte)",
      "T Schnittgr\x94\xE1" "en der Tr\x84gerachse (Extremwerte)",
      "T Schnittkr\x84" "fte der Tr\x84gerachse (Extremwerte)",
      "T Momente der Tr\x84gerachse (Extremwerte)",
      "P Stahlnachweisergebnisse",
      "T Nachweisergebnisse",
      "T Stahlspannungen",
      "T Ausnutzungen",
      "T max. Ausnutzung",
      "T Ergebnisse (Extremwerte)",
      // The supports' deformations and moments are 0 throughout: a line says so.
      "L Verformungen (Extremwerte): an allen Lagern 0",
      "L Verschiebungen (Extremwerte): an allen Lagern 0",
      "T Lagerreaktionen (Extremwerte)",
      "T Lagerkr\x84" "fte (Extremwerte)",
      "L Lagermomente (Extremwerte): an allen Lagern 0",
  };
  EXPECT_EQ(titles(list), expected);
  // The moment table: M min = -10 z^2 and M max = 5 z at z = 0, 1, 2; the support table
  // the anchor's reactions at z = 1.
  const std::size_t moments = list.find("Momente der Tr\x84gerachse");
  ASSERT_NE(moments, std::string::npos);
  const std::string table = list.substr(moments, list.find("#END_OF_TEXT", moments) - moments);
  for (const char* value : {"-10.00", "-40.00", "5.00", "10.00"})
    EXPECT_NE(table.find(value), std::string::npos) << value << "\n" << table;
  const std::size_t reactions = list.find("Lagerreaktionen (Extremwerte)");
  ASSERT_NE(reactions, std::string::npos);
  const std::string support = list.substr(reactions, list.find("#END_OF_TEXT", reactions) - reactions);
  for (const char* value : {"1.00", "150.00", "180.00"})
    EXPECT_NE(support.find(value), std::string::npos) << value << "\n" << support;
}

// What decides whether and what a block writes.
TEST_F(ResultDiagram, ComponentChoiceAndFiltersDecideTheOutputs) {
  struct Case {
    const char* name;
    int result_type;
    int flags;
    int mask;
    int stage, type;  // of the diagram asked
    int outputs;
    int off = 0;      // a key of the print selection switched off
  };
  const Case cases[] = {
      {"all components", 15, kSteelFlags, 9, kStage, kCheckType, 20},
      // Without flag words the first 36 components still show; the steel outputs drop out.
      {"no check flags", 15, 0, 9, kStage, kCheckType, 15},
      {"result-kind mask 0", 15, kSteelFlags, 0, kStage, kCheckType, 0},
      {"another stage", 15, kSteelFlags, 9, 0, kCheckType, 0},
      {"another check", 15, kSteelFlags, 9, kStage, 409, 0},
      {"every stage and check", 15, kSteelFlags, 9, -1, -1, 20},
      {"plot of the internal forces off", 15, kSteelFlags, 9, kStage, kCheckType, 19, 15714},
      {"support reactions off", 15, kSteelFlags, 9, kStage, kCheckType, 19, 15403},
      // The summary of all checks: its flag chooses the first utilisation only, so the
      // plot and the table of all four show, the table of the last one does not.
      {"summary", 5, 0x2000, 9, kStage, kCheckType, 2},
      {"summary without its flags", 5, 0x400, 9, kStage, kCheckType, 0},
      {"collective values", 11, kSteelFlags, 9, kStage, kCheckType, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Result_Store();
    Set_Xtr_Result_Mask(c.mask);
    if (c.off) Set_Output_Selected(0, c.off, 0);
    wall_block(kStage, kCheckType, c.result_type, &check_, c.flags);
    support_block(kStage, kCheckType, &check_);
    EXPECT_EQ(int(titles(plot(c.stage, c.type)).size()), c.outputs);
    if (c.off) Set_Output_Selected(0, c.off, 1);
  }
  // A row without its record writes nothing.
  Reset_Result_Store();
  wall_block(kStage, kCheckType, 15, nullptr, kSteelFlags);
  EXPECT_TRUE(titles(plot()).empty());
}

// A check value shows only at the points whose flag word has its bit: the steel stresses of
// a block whose middle point alone was checked have that one row.
TEST_F(ResultDiagram, CheckValuesShowWhereThePointsFlagsHaveThem) {
  wall_block(kStage, kCheckType, 15, &check_, kSteelFlags, 2.0, true);
  support_block(kStage, kCheckType, &check_);
  const std::string list = plot();
  const std::size_t at = list.find(" Stahlspannungen\n");
  ASSERT_NE(at, std::string::npos);
  const std::size_t units = list.find("[m]", at);
  const std::size_t rows = list.find('\n', units) + 1;
  const std::string body = list.substr(rows, list.find(" min", rows) - rows);
  // z, sigma min (component 36), sigma max (37), tau (39), sigma v (40): 100 + k
  EXPECT_EQ(body.find('\n'), body.size() - 1) << body;
  for (const char* value : {"1.00", "136.00", "137.00", "139.00", "140.00"})
    EXPECT_NE(body.find(value), std::string::npos) << value << "\n" << body;
}

// The supports of a row are the first support block of the diagram's stage and check that
// holds the row's record, wherever the store keeps it among the blocks of other stages,
// checks and records.
TEST_F(ResultDiagram, RowsTakeTheFirstSupportBlockOfTheirRecord) {
  Nachweis other{};
  wall_block(kStage, kCheckType, 15, &check_, kSteelFlags);
  support_block(kStage + 1, kCheckType, &check_, 111.0);
  support_block(kStage, 409, &check_, 222.0);
  support_block(kStage, kCheckType, &other, 333.0);
  support_block(kStage, kCheckType, &check_, 150.0);
  support_block(kStage, kCheckType, &check_, 444.0);
  const std::string list = plot();
  const std::size_t reactions = list.find("Lagerreaktionen (Extremwerte)");
  ASSERT_NE(reactions, std::string::npos);
  const std::string support = list.substr(reactions, list.find("#END_OF_TEXT", reactions) - reactions);
  EXPECT_NE(support.find("150.00"), std::string::npos) << support;
  for (const char* value : {"111.00", "222.00", "333.00", "444.00"})
    EXPECT_EQ(support.find(value), std::string::npos) << value << "\n" << support;
}

// The first wall block gives the geometry: a later one of the same stage and check is
// written on the first one's stations; an empty store builds the view without points.
TEST_F(ResultDiagram, FirstBlocksDefineTheGeometry) {
  int result = -1;
  EXPECT_EQ(plot(kStage, kCheckType, &result), "");
  EXPECT_EQ(result, 1);

  wall_block(kStage, kCheckType, 15, &check_, kSteelFlags);
  wall_block(kStage, kCheckType, 15, &check_, kSteelFlags, 10.0);
  support_block(kStage, kCheckType, &check_);
  const std::string list = plot();
  EXPECT_EQ(titles(list).size(), 2 * 20u);
  // Every plot's pieces run from z = 0 to 2.
  int plots = 0;
  for (std::size_t at = list.find("#SHOWXYPLOT"); at != std::string::npos;
       at = list.find("#SHOWXYPLOT", at + 1)) {
    ++plots;
    std::size_t line = at;
    for (int k = 0; k < 4; ++k) line = list.find('\n', line) + 1;
    EXPECT_EQ(list.substr(line, list.find('\n', line) - line), "2 0 2");
  }
  EXPECT_EQ(plots, 8);
}

// Two supports at z = 0.5 and 1.5 with all reactions 0 but the smallest Q, -50 at the
// second: the min line's depth is left blank (Q's minimum lies at 1.5, the other columns'
// at 0.5), and the table is written, not said to be 0 at all supports; the max line gives
// 0.5, where every column has its maximum 0 first.
TEST_F(ResultDiagram, SupportTableWithItsExtremesApartIsNoTableOfZeros) {
  wall_block(kStage, kCheckType, 15, &check_, kSteelFlags);
  ResultBlock* b = Create_ResultBlock(((kStage + 1) << 16) | kBlockSupportPoints,
                                      kCheckType * 100 + 15, 2, 0, 1, 12, 1);
  b->point_values[0] = 0.5;
  b->point_values[1] = 1.5;
  b->case_values[b->point_stride + 3] = -50.0;
  b->case_sources[0] = &check_;
  const std::string list = plot();
  const std::vector<std::string> written = titles(list);
  EXPECT_NE(std::find(written.begin(), written.end(), "T Lagerreaktionen (Extremwerte)"),
            written.end());
  const std::size_t reactions = list.find("Lagerreaktionen (Extremwerte)");
  ASSERT_NE(reactions, std::string::npos);
  const std::string support =
      list.substr(reactions, list.find("#END_OF_TEXT", reactions) - reactions);
  for (const char* line :
       {"\n min            -50.00     0.00     0.00     0.00     0.00     0.00\n",
        "\n max     0.50     0.00     0.00     0.00     0.00     0.00     0.00\n"})
    EXPECT_NE(support.find(line), std::string::npos) << line << support;
}

TEST_F(ResultDiagram, OutputsWithoutListOrSelectedCurveWriteNothing) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  WallResultRecord record{};
  record.code = kCheckType * 100 + 3;
  const WallOutputContext context{file, kStage, kCheckType};
  EXPECT_EQ(Write_Result_Outputs(&context, &record), 0);
  // The plot of the internal forces with the key of its first curve switched off and the
  // second curve's key switched off too: nothing left to draw.
  ViewSelectionListRow* forces = Wall_Result_Menu(7)->row(2);
  GeoGroup wall_;
  Set_Output_Selected(0, 15714, 0);
  Set_Output_Selected(0, 15232, 0);
  const int keys[] = {15714, 15232, 15714, 15232, 15714, 15232};
  EXPECT_EQ(Write_XY_Output(file, forces, keys, 6, &wall_), 0);
  EXPECT_EQ(std::ftell(file), 0);
  std::fclose(file);
}

}  // namespace
