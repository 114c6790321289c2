// The check-group run: group index of the points, the detail outputs and their lists, the
// file counters of the two runs of a calculation, the progress bracket and a failed
// computation, over a small check set whose check type carries the library's callbacks.
#include "checkengine/extr_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/calc_abort.h"
#include "checkengine/calc_progress.h"
#include "checkengine/curve_files.h"
#include "checkengine/detail_heads.h"
#include "checkengine/detail_pages.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_defaults.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_results.h"
#include "checkengine/punkt_gruppen.h"
#include "checkengine/pvw_writer.h"
#include "component_dir.h"
#include "hostlink/export_object.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/keyed_blocks.h"
#include "loads/load_model.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"

namespace {

// A check point or node of the fixture: key (negative: group delimiter), values, detail
// numbers (-1: none).
struct Pt {
  int key;
  std::vector<double> values;
  int detail = -1;
  int extr = -1;
};

std::vector<Pt> g_points, g_nodes;

// The check information of the fixture, built as the application describes it.
void build_info(int node_coords = 2, int key_capacity = 20) {
  NachweisInfoDesc d;
  d.key_capacity = key_capacity;
  d.node_key_capacity = 20;
  d.point_count = int(g_points.size());
  d.node_count = int(g_nodes.size());
  d.values_per_point = 4;
  d.values_per_node = 5;
  d.node_coords = node_coords;
  auto getter = [](const std::vector<Pt>& set) {
    return [&set](int i, int* key, int* flags, double* values) {
      *key = set[i].key < 0 ? -set[i].key : set[i].key;
      *flags = set[i].key < 0 ? 0 : 1;
      for (size_t k = 0; k < set[i].values.size(); ++k) values[k] = set[i].values[k];
      return 1;
    };
  };
  d.get_point = getter(g_points);
  d.get_node = getter(g_nodes);
  // The assignments of one kind: (number, index) of every entry that has one.
  auto assigned = [](const std::vector<Pt>& set, int Pt::*field, int* count) {
    std::vector<std::pair<int, int>> list;
    for (size_t i = 0; i < set.size(); ++i)
      if (set[i].*field >= 0) list.push_back({set[i].*field, int(i)});
    *count = int(list.size());
    return [list](int k, int* code, int* index) {
      *code = list[k].first;
      *index = list[k].second;
      return 1;
    };
  };
  d.get_point_detail = assigned(g_points, &Pt::detail, &d.point_details);
  d.get_point_extr_detail = assigned(g_points, &Pt::extr, &d.point_extr_details);
  d.get_node_detail = assigned(g_nodes, &Pt::detail, &d.node_details);
  d.get_node_extr_detail = assigned(g_nodes, &Pt::extr, &d.node_extr_details);
  ASSERT_EQ(Build_Nachweis_Info(&d), 1);
}

// The fixture's check type: the library's table, Init_Nachweis counted and failing on demand.
int g_inits = 0;
bool g_fail = false;
bool g_restart = false;
bool g_restart_after_init = false;
int counting_init(NwData* data, Nachweis* check, void* user, int32_t selector) {
  ++g_inits;
  if (g_restart) throw Calc_Restart{1};
  if (g_fail) return 0;
  const int ok = Extr_Default_Init_Nachweis(data, check, user, selector);
  if (g_restart_after_init) throw Calc_Restart{1};
  return ok;
}
NwCallbacks g_callbacks;
const NwResultSource kSource = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
NwResultOps g_ops{};
NwResultLayout g_layout;
const NwDataTypeHead* layout_lookup(int32_t) { return &g_layout.head; }

std::vector<std::string> g_events;
int record_run_end(NachweisGruppe_Result*) {
  g_events.push_back("RunEnd");
  return 1;
}
void progress_open(void*) { g_events.push_back("open"); }
void progress_close() { g_events.push_back("close"); }

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ExtrRunTest : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    g_points.clear();
    g_nodes.clear();
    g_events.clear();
    g_inits = 0;
    g_fail = false;
    g_restart = false;
    g_restart_after_init = false;
    g_callbacks = Extr_Default_Nachweis_Ops;
    g_callbacks.init_nachweis = counting_init;
    g_layout = NwResultLayout{{3, nullptr, 0}, nullptr, &kSource, &g_ops, &g_callbacks, 0, nullptr};
    Cur_Nachweisgruppe = Create_Nachweisgruppe();
    for (int id : {1, 2})
      Create_Nachweis_In(Cur_Nachweisgruppe, 0, id, id, "N", 0,
                         Create_NwData(0, 0, 0, layout_lookup));
    CalcProgressHooks hooks{};
    hooks.open = progress_open;
    hooks.close = progress_close;
    Register_Calc_Progress_Hooks(hooks);
  }
  void TearDown() override {
    Free_Nachweisgruppe(Cur_Nachweisgruppe);
    Cur_Nachweisgruppe = nullptr;
    ComponentDirTest::TearDown();
  }

  // One first run of a calculation that writes its files.
  void run_with_files() {
    Reset_Extr_File_Counters(1);
    Extr_Callbacks().run_end = record_run_end;
    Prepare_NachweisGruppe_Result(1);
    Calc_NachweisGruppe_Result();
    Finish_NachweisGruppe_Result();
  }

  // One run as the wall makes it.
  void run_once(int first) {
    Reset_Extr_File_Counters(first);
    Extr_Callbacks().run_end = record_run_end;
    Extr_Callbacks().suppress_output = Suppress_Extr_Output;
    Prepare_NachweisGruppe_Result(1);
    Calc_NachweisGruppe_Result();
    Finish_NachweisGruppe_Result();
  }
};

TEST_F(ExtrRunTest, GroupIndexFromDelimiterKeys) {
  struct Case {
    std::vector<int> keys;
    std::vector<int> groups;
  } cases[] = {{{-1, 5, -1, 7, -1, 8, -1}, {0, 0, 0, 0, 1, 1, 1}},
               {{5, 7, 8}, {-1, -1, -1}}};
  for (const Case& c : cases) {
    Free_Punkt_Gruppenwerte();
    g_points.clear();
    for (int key : c.keys) g_points.push_back({key, {0}});
    build_info();
    ASSERT_EQ(Init_Punkt_Gruppenindex(int(c.keys.size()), 2), 1);
    std::vector<int> groups;
    for (size_t i = 0; i < c.keys.size(); ++i) groups.push_back(Get_Punkt_Gruppe(int(i)));
    EXPECT_EQ(groups, c.groups);
  }
  // A second set-up in the same run changes nothing, though the points now differ.
  g_points = {{-1, {0}}, {-1, {0}}, {-1, {0}}};
  build_info();
  Init_Punkt_Gruppenindex(3, 1);
  EXPECT_EQ(Get_Punkt_Gruppe(0), -1);
}

TEST_F(ExtrRunTest, GroupValuesRaisedAndCollected) {
  g_points = {{-1, {0}}, {5, {0}}, {6, {0}}, {-1, {0}}, {9, {0}}};
  build_info();
  Init_Punkt_Gruppenindex(5, 2);
  for (int p = 0; p < 5; ++p) {
    const double v[2] = {double(p), 10.0 + p};
    Max_Punkt_Gruppenwerte(p, v, 2);
  }
  const double lower[2] = {-5, 100};
  Max_Punkt_Gruppenwerte(1, lower, 2);
  double got[3] = {9, 9, 9};
  ASSERT_EQ(Get_Punkt_Gruppenwerte(1, got, 3), 1);
  EXPECT_EQ(std::vector<double>(got, got + 3), (std::vector<double>{1, 100, 0}));
  // The closing delimiter keeps the group number, so group 0 holds all five points; two
  // rows of width 3 take the first two, zero-padded.
  double rows[6] = {};
  int copied = -1;
  EXPECT_EQ(Collect_Gruppe_Werte(0, rows, 3, 2, &copied), 5);
  EXPECT_EQ(copied, 2);
  EXPECT_EQ(std::vector<double>(rows, rows + 6), (std::vector<double>{0, 10, 0, 1, 100, 0}));
  // A snapshot merged into a fresh buffer brings the values back.
  PunktGruppenSnapshot* snap = Snapshot_Punkt_Gruppenwerte();
  Free_Punkt_Gruppenwerte_Buffer();
  Get_Punkt_Gruppenwerte(1, got, 2);
  EXPECT_EQ(got[1], 0);
  Merge_Punkt_Gruppenwerte(snap);
  Free_Punkt_Gruppenwerte_Snapshot(snap);
  Get_Punkt_Gruppenwerte(1, got, 2);
  EXPECT_EQ(got[1], 100);
  // Not set up: every operation answers 0.
  Free_Punkt_Gruppenwerte();
  EXPECT_EQ(Get_Punkt_Gruppenwerte(1, got, 2), 0);
  EXPECT_EQ(Collect_Gruppe_Werte(0, rows, 3, 2, &copied), 0);
}

TEST_F(ExtrRunTest, RunWithoutDetailsOpensNoOutputAndComputesTheChecks) {
  g_points = {{3, {1.5}}, {4, {2.0}}};
  build_info();
  Reset_Nachweis_Error_List();
  run_once(1);
  EXPECT_EQ(g_inits, 2);
  for (const char* suffix : {"NWDP.TMP", "NWEP.TMP", "NWLB.OLI", ".EX2"})
    EXPECT_FALSE(exists(suffix)) << suffix;
  EXPECT_EQ(g_events, (std::vector<std::string>{"open", "RunEnd", "close"}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(ExtrRunTest, FailedComputationIsReportedAndTheRunEnds) {
  g_points = {{3, {1.5}}};
  build_info();
  g_fail = true;
  for (bool error_list : {true, false}) {
    SCOPED_TRACE(error_list);
    g_events.clear();
    Winlib_Reset();
    if (error_list) Reset_Nachweis_Error_List();
    else Reset_Nw_Errors();
    run_once(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"open", "RunEnd", "close"}));
    const std::string text =
        "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";
    if (error_list) {
      Close_Nachweis_Error_List();
      EXPECT_EQ(count_of(bytes("QUAVNWER.TMP"), text), 1);
      EXPECT_TRUE(Winlib_Boxes().empty());
    } else {
      ASSERT_EQ(Winlib_Boxes().size(), 1u);
      EXPECT_EQ(Winlib_Boxes()[0].lines, std::vector<std::string>{text});
    }
  }
}

// The restart exception passes through a run: the run's context is released on the way
// (the sanitizer's leak check sees it), the keyed-block reset closes the detail output.
TEST_F(ExtrRunTest, RestartPassesThroughTheRun) {
  g_points = {{3, {1.5}, 7}};
  build_info();
  g_restart = true;
  Extr_Callbacks().run_end = record_run_end;
  Prepare_NachweisGruppe_Result(1);
  EXPECT_THROW(Calc_NachweisGruppe_Result(), Calc_Restart);
  EXPECT_TRUE(g_events.size() == 1 && g_events[0] == "open");
  Reset_Keyed_Blocks();
  EXPECT_FALSE(exists("NWDP.TMP"));
}

// Page heads of points and nodes in the detail list; defaults of the label and the key -1
// of a point whose key did not fit the key table.
TEST_F(ExtrRunTest, DetailPageHeadsReachTheDetailList) {
  g_points = {{3, {1.5}, 7}, {4, {2.0}}, {5, {3.25}, 2}};
  g_nodes = {{11, {1.0, 2.0, 3.0}, 4}};
  build_info(2, 2);  // key 5 finds the table full
  run_once(1);
  EXPECT_FALSE(exists("NWDP.TMP"));
  // Per check and point: the end of its exit block and of its text block (with the
  // print-list flags put back); per check and node the end of its exit block.
  const std::string per_check = "#END_OF_TEXT\n#END_OF_TEXT\n#LAYOUT_FLAGS 0\n";
  const std::string four_ends = per_check + per_check;
  EXPECT_EQ(bytes("NWLB.OLI"),
            "\n#CONTENTS\n Detailnachweispunkt 2:  Stab -1 bei s = 3.25 m\n\n" + four_ends +
                "\n#CONTENTS\n Detailnachweispunkt 7:  Stab 3 bei s = 1.50 m\n\n" + four_ends +
                "\n#CONTENTS\n Detailnachweisknoten 11 bei x = 1.00 m, y = 2.00 m\n"
                "#END_OF_TEXT\n#END_OF_TEXT\n");
  const auto& lists = Get_Nachweis_Detail_Lists();
  EXPECT_EQ(lists[kPunktDetailList].numbers, (std::vector<int>{2, 7}));
  EXPECT_EQ(lists[kPunktDetailList].ranks, (std::vector<int>{1, 2}));
  EXPECT_EQ(lists[kKnotenDetailList].ranks, (std::vector<int>{3}));
}

// A point whose check object the check's data leave unselected gets no pages of that check.
TEST_F(ExtrRunTest, UnselectedPointGetsNoPagesOfTheCheck) {
  static const int32_t kObjects[3] = {0, 1, 1};
  g_layout.head = {3, kObjects, 2};
  Free_Nachweisgruppe(Cur_Nachweisgruppe);
  Cur_Nachweisgruppe = Create_Nachweisgruppe();
  NwData* data = Create_NwData(0, 0, 0, layout_lookup);
  static_cast<int32_t*>(data->extra)[1] = 1;
  Create_Nachweis_In(Cur_Nachweisgruppe, 0, 1, 1, "N", 0, data);
  g_points = {{3, {1.5}, 7}, {4, {2.0}, 8}};
  build_info();
  run_once(1);
  EXPECT_EQ(bytes("NWLB.OLI"),
            "\n#CONTENTS\n Detailnachweispunkt 7:  Stab 3 bei s = 1.50 m\n\n"
            "\n#CONTENTS\n Detailnachweispunkt 8:  Stab 4 bei s = 2.00 m\n\n"
            "#END_OF_TEXT\n#END_OF_TEXT\n#LAYOUT_FLAGS 0\n");
}

TEST_F(ExtrRunTest, NodeHeadWithoutCoordinates) {
  g_nodes = {{11, {1.0, 2.0}, 4}};
  build_info(0);
  Prepare_NachweisGruppe_Result(1);
  ASSERT_EQ(Write_Detail_Knoten_Head(0), 1);
  Close_NWDP_Block();
  std::fflush(Get_NWDP_File());
  EXPECT_NE(bytes("NWDP.TMP").find("\n#CONTENTS\n Detailnachweisknoten 11\n#}"),
            std::string::npos) << bytes("NWDP.TMP");
}

// The same number on two points: both are listed and the list copies the block twice.
TEST_F(ExtrRunTest, SameDetailNumberTwiceIsCopiedTwice) {
  g_points = {{3, {1.5}, 7}, {4, {2.0}, 7}};
  build_info();
  run_once(1);
  EXPECT_EQ(Get_Nachweis_Detail_Lists()[kPunktDetailList].numbers, (std::vector<int>{7, 7}));
  const std::string list = bytes("NWLB.OLI");
  EXPECT_EQ(count_of(list, "Stab 3 bei"), 2);
  EXPECT_EQ(count_of(list, "Stab 4 bei"), 2);
}

// A label slot that fills its whole buffer is cut to 99 characters.
TEST_F(ExtrRunTest, ApplicationLabelCutToItsBuffer) {
  g_points = {{3, {1.5}, 7}};
  build_info();
  Extr_Callbacks().point_label = [](char* buffer, int size, int, int, int, const float*) {
    for (int k = 0; k < size; ++k) buffer[k] = 'A';
    return 1;
  };
  Prepare_NachweisGruppe_Result(1);
  ASSERT_EQ(Write_Detail_Punkt_Head(0), 1);
  Close_NWDP_Block();
  std::fflush(Get_NWDP_File());
  EXPECT_NE(bytes("NWDP.TMP").find(" " + std::string(99, 'A') + "\n#}"), std::string::npos);
}

// The second run of a calculation appends to the detail list; its counters start at 0.
TEST_F(ExtrRunTest, SecondRunAppendsAndRestartsItsCounters) {
  g_points = {{3, {1.5}, 7}};
  build_info();
  run_once(1);
  const std::string first = bytes("NWLB.OLI");
  Extr_Run_State().counters[kExtrCountExtremierung] = 5;
  EXPECT_EQ(Reset_Extr_File_Counters(0), 1);
  EXPECT_EQ(Extr_Run_State().counters[kExtrCountExtremierung], 0);
  run_once(0);
  EXPECT_EQ(bytes("NWLB.OLI"), first + first);
  run_once(1);
  EXPECT_EQ(bytes("NWLB.OLI"), first);
}

// Every pass over a window numbers its files from where the run started.
TEST_F(ExtrRunTest, CalcRestoresTheCountersPrepareSaved) {
  build_info();
  Reset_Extr_File_Counters(1);
  Extr_Run_State().counters[kExtrCountSummary] = 3;
  Prepare_NachweisGruppe_Result(1);
  Extr_Run_State().counters[kExtrCountSummary] = 9;
  Extr_Callbacks().run_end = record_run_end;
  Calc_NachweisGruppe_Result();
  // Numbering goes on from 3: the summaries of the two checks.
  EXPECT_EQ(Extr_Run_State().counters[kExtrCountSummary], 5);
  EXPECT_TRUE(exists("T003.PVW") && exists("T004.PVW"));
  EXPECT_FALSE(exists("T009.PVW"));
  Finish_NachweisGruppe_Result();
}

// A window that does not start at the first point still copies its pages.
TEST_F(ExtrRunTest, DetailListsComeFromTheWindow) {
  g_points = {{3, {1.0}, 5}, {4, {2.0}}, {5, {3.0}}, {6, {4.0}, 8}};
  build_info();
  Set_Punkt_Window(2, 2);
  run_once(1);
  EXPECT_EQ(Get_Nachweis_Detail_Lists()[kPunktDetailList].numbers, std::vector<int>{8});
  EXPECT_NE(bytes("NWLB.OLI").find("Detailnachweispunkt 8:  Stab 6 bei s = 4.00 m"),
            std::string::npos);
  EXPECT_EQ(Get_Nachweis_Info().points.window_start, 0);
}

// Extremisation details alone: "NWEP.TMP" opens, its lists are numbered from 1, the export
// file gets its four sections with the objects; a node object carries at most three
// coordinates.
TEST_F(ExtrRunTest, ExtremisationDetailsAloneGiveTheExportFile) {
  g_points = {{3, {1.5}, -1, 9}};
  g_nodes = {{11, {1.0, 2.0, 3.0, 4.0, 5.0}, -1, 6}};
  build_info(5);
  static std::vector<double> node_doubles;
  static int node_coords = -1;
  node_doubles.clear();
  Extr_Callbacks().extr_node_object_hook = [](int, ZEPExportObject* object) {
    node_coords = object->values.ints[1];
    node_doubles.assign(object->values.doubles, object->values.doubles + 4);
  };
  Reset_Extr_File_Counters(1);
  Prepare_NachweisGruppe_Result(1);
  EXPECT_TRUE(exists("NWEP.TMP"));
  EXPECT_FALSE(exists("NWDP.TMP"));
  const auto& lists = Get_Nachweis_Detail_Lists();
  EXPECT_EQ(lists[kPunktExtrDetailList].ranks, std::vector<int>{1});
  EXPECT_EQ(lists[kKnotenExtrDetailList].ranks, std::vector<int>{2});
  Extr_Callbacks().run_end = record_run_end;
  Calc_NachweisGruppe_Result();
  Finish_NachweisGruppe_Result();
  EXPECT_FALSE(exists("NWEP.TMP"));
  EXPECT_FALSE(exists("NWLB.OLI"));
  EXPECT_EQ(node_coords, 3);
  EXPECT_EQ(node_doubles, (std::vector<double>{1, 2, 3, 0}));
  const std::string ex2 = bytes(".EX2");
  for (const char* section : {"#QEX_HEADER", "#QEX_EINWNCHW", "#QEX_OBJECTS", "#QEX_PARAM"})
    EXPECT_EQ(count_of(ex2, section), 1) << section;
  EXPECT_NE(ex2.find("Punkt 9: Stab 3 bei s = 1.50 m"), std::string::npos);
  EXPECT_NE(ex2.find("Knoten 11 bei x = 1.00 m, y = 2.00 m, z = 3.00 m"), std::string::npos);
}

// A check point written as a node object: its key, its values as coordinates (as many as
// the nodes show) and its own number.
TEST_F(ExtrRunTest, PointAsNodeObject) {
  g_points = {{3, {1.5, 2.5, 3.5}, -1, 9}};
  build_info(2);
  static std::vector<int32_t> ints;
  static std::vector<double> doubles;
  Extr_Callbacks().extr_node_object_hook = [](int, ZEPExportObject* object) {
    ints.assign(object->values.ints, object->values.ints + 3);
    doubles.assign(object->values.doubles, object->values.doubles + 3);
  };
  ASSERT_NE(Open_NWEP_File(nullptr), nullptr);
  ASSERT_EQ(Write_ExtrDetail_Punkt_Knoten_Object(0), 1);
  EXPECT_EQ(ints, (std::vector<int32_t>{3, 2, 0}));
  EXPECT_EQ(doubles, (std::vector<double>{1.5, 2.5, 0}));
  const std::string nwep = File_Bytes(Get_NWEP_File());
  EXPECT_NE(nwep.find("Knoten 3 bei x = 1.50 m, y = 2.50 m"), std::string::npos) << nwep;
}

TEST_F(ExtrRunTest, OuterProgressBracketKeepsTheDisplayOpen) {
  build_info();
  Begin_Extr_Progress(nullptr);
  EXPECT_EQ(Ensure_Extr_Progress(), 1);
  run_once(1);
  run_once(0);
  EXPECT_EQ(End_Extr_Progress(), 1);
  EXPECT_EQ(End_Extr_Progress(), 0);
  EXPECT_EQ(g_events, (std::vector<std::string>{"open", "RunEnd", "RunEnd", "close"}));
}

TEST_F(ExtrRunTest, ResetKeepsTheOutsideSlots) {
  auto values = [](int, int32_t, const double*, ExtrInfoSlot*) { return 1; };
  auto hook = [](int, ZEPExportObject*) {};
  ExtrCallbacks& c = Extr_Callbacks();
  c.detail_point_check_values = values;
  c.extr_point_check_values = values;
  c.extr_point_object_hook = hook;
  c.extr_node_object_hook = hook;
  c.run_end = record_run_end;
  Xtr_Set_Filter_Hook([](Nachweis*) { return 0; });
  Reset_Extr_Callbacks();
  EXPECT_EQ(c.run_end, nullptr);
  EXPECT_EQ(Xtr_Get_Filter_Hook(), nullptr);
  EXPECT_NE(c.detail_point_check_values, nullptr);
  EXPECT_NE(c.extr_point_check_values, nullptr);
  EXPECT_NE(c.extr_point_object_hook, nullptr);
  EXPECT_NE(c.extr_node_object_hook, nullptr);
}

TEST_F(ExtrRunTest, WrittenBlockList) {
  EXPECT_EQ(Add_Extr_Key(1, 0, 100, 0), 0);  // disabled
  EXPECT_EQ(Enable_Extr_Key_List(3), 1);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(Add_Extr_Key(k % 6, 0, 100, 1), 1);
  EXPECT_EQ(Count_Extr_Keys(), 6);
  EXPECT_EQ(Add_Extr_Key(1, 0, 100, 0), 1);
  EXPECT_EQ(Count_Extr_Keys(), 7);
  EXPECT_EQ(Enable_Extr_Key_List(0), 0);
  EXPECT_EQ(Count_Extr_Keys(), 0);
}

// --- detail pages of the checks -------------------------------------------------------------

// Two checks: per check, the point's init and exit block in "NWDP.TMP" and then its texts
// from "NWND.TMP"; a point whose filter answer lacks bit 2 gets no texts but its init and
// exit callbacks all the same.
TEST_F(ExtrRunTest, ChecksAppendInitExitAndTextBlocksToThePage) {
  g_points = {{3, {1.5}, 7}, {4, {2.0}, 8}};
  build_info();
  static std::vector<std::string> calls;
  calls.clear();
  ExtrCallbacks& c = Extr_Callbacks();
  Reset_Extr_File_Counters(1);
  c.run_end = record_run_end;
  c.detail_point_filter = [](int point) { return point == 0 ? 0xFFFF : 1; };
  c.detail_point_init = [](int point, NwData*, Nachweis* check, void*, int32_t) {
    std::fprintf(Get_NWDP_File(), "init %d\n", check->head.id);
    calls.push_back("init " + std::to_string(point));
    return 1;
  };
  c.detail_point_init_text = [](int point, NwData*, Nachweis* check, void*, int32_t) {
    Write_Detail_Text(point, check->head.id == 1 ? "Biegung" : "Schub");
    Write_Detail_Max_Ausnutzung(point, 0.5);
    return 1;
  };
  Prepare_NachweisGruppe_Result(1);
  Calc_NachweisGruppe_Result();
  EXPECT_FALSE(exists("NWND.TMP"));
  Finish_NachweisGruppe_Result();
  EXPECT_EQ(calls, (std::vector<std::string>{"init 0", "init 1", "init 0", "init 1"}));
  const std::string max_line =
      "   Max. Ausnutzung:  U = 0.500  \xF3  1   \x88   \xCE" "bNachweis erf\x81llt\xCE" "r\n";
  // A point's text block ends with the print-list flags put back.
  const std::string end = "#END_OF_TEXT\n", text_end = end + "#LAYOUT_FLAGS 0\n";
  EXPECT_EQ(bytes("NWLB.OLI"),
            "\n#CONTENTS\n Detailnachweispunkt 7:  Stab 3 bei s = 1.50 m\n\n"
            "init 1\n" + end + "  \xCE" "bBiegung\xCE" "r\n" + max_line + text_end +
            "init 2\n" + end + "  \xCE" "bSchub\xCE" "r\n" + max_line + text_end +
            "\n#CONTENTS\n Detailnachweispunkt 8:  Stab 4 bei s = 2.00 m\n\n"
            "init 1\n" + end + text_end + "init 2\n" + end + text_end);
}

// The utilisation line turns at 1.0005, the first value shown above 1.000.
TEST_F(ExtrRunTest, MaxAusnutzungLine) {
  struct Case {
    double u;
    const char* prefix;
    std::string line;
  } cases[] = {
      {1.0004, "",
       "Max. Ausnutzung:  U = 1.000  \xF3  1   \x88   \xCE" "bNachweis erf\x81llt\xCE" "r\n"},
      {1.0005, nullptr,
       "Max. Ausnutzung:  U = 1.000  >  1   \x88   \xCE" "bNachweis nicht erf\x81llt\xCE" "r\n"},
      {2.5, "  ",
       "  Max. Ausnutzung:  U = 2.500  >  1   \x88   \xCE" "bNachweis nicht erf\x81llt\xCE" "r\n"},
  };
  for (const Case& c : cases) {
    std::FILE* file = Open_Component_File("U.TXT", "w");
    ASSERT_EQ(Write_Max_Ausnutzung(file, c.prefix, c.u), 1);
    std::fclose(file);
    EXPECT_EQ(bytes("U.TXT"), c.line) << c.u;
  }
}

// Headings of collectives and extremisations on a page, with the line text of the slot.
TEST_F(ExtrRunTest, CollectiveAndExtremisationHeadings) {
  g_points = {{3, {1.5}, 7}, {4, {2.0}}};
  build_info();
  Extr_Callbacks().detail_line_text = [](int a, int, void*) -> const char* {
    return a == 0 ? nullptr : "M";
  };
  Nachweis* check = static_cast<Nachweis*>(Cur_Nachweisgruppe->checks.items[0]);
  Lastkollektiv* top = Create_Lastkollektiv_In(check, 0, 4, 4, "X");
  Lastkollektiv* variant = Create_Lastkollektiv(0, 2, 2, "V");
  ASSERT_EQ(Add_Lastkollektiv_Variante(top, variant), 1);
  Extremierung* group = Create_Extremierung_In(check, 0, 3, 3, "EG", 100, nullptr);
  LastkollektivGruppe* in_group = Create_LastkollektivGruppe_In(check, 0, 5, 5, "Lk5");
  in_group->extremisation = group;
  // A typed name with a line break and name brackets stays on its line.
  LastkollektivGruppe* alone = Create_LastkollektivGruppe_In(check, 0, 6, 6, "Lk\n\xAE" "6\xAF");
  Lastkollektiv table{};
  table.head.type = kLkLoadCaseTable;
  table.head.id = 9;

  Prepare_NachweisGruppe_Result(1);
  Init_Detail_Pages(nullptr, check, nullptr, 0);
  EXPECT_EQ(Write_Detail_Lastkollektiv(1, alone), 0);  // no detail number
  EXPECT_EQ(Write_Detail_Lastkollektiv(0, nullptr), 1);
  Write_Detail_Lastkollektiv(0, in_group);
  Write_Detail_Lastkollektiv(0, alone);
  EXPECT_EQ(Write_Detail_Extremierung(0, 0, 1, top), 0);  // no line text
  EXPECT_EQ(Get_Detail_Page_File(), nullptr);
  Write_Detail_Extremierung(0, 1, 1, top);
  Write_Detail_Extremierung(0, 1, 0, variant);
  Write_Detail_Extremierung(0, 1, 0, &table);
  Exit_Detail_Pages(nullptr, check, nullptr);
  Finish_NachweisGruppe_Result();
  const std::string b = "\xCE" "b", r = "\xCE" "r";
  // No page head: the run's Calc, which writes it, is not part of this test.
  EXPECT_EQ(bytes("NWLB.OLI"),
            "#END_OF_TEXT\n"
            "  " + b + "Lastkollektiv 0:" + r + " \n"
            "  " + b + "Lastkollektiv 5, Lastkollektivgruppe 3:" + r + " EG\n"
            "  " + b + "Lastkollektiv 6:" + r + " Lk <6>\n"
            "  " + b + "Extremierung 4:" + r + " max M\n"
            "  " + b + "Extremierung 4/2:" + r + " min M\n"
            "  " + b + "Lastkollektivgruppe 9:" + r + " min M\n"
            "#END_OF_TEXT\n#LAYOUT_FLAGS 0\n");
}

// A check type that walks its points itself: the per-point routines write into the same
// blocks as the check's own init and exit, and a point without number gets nothing.
TEST_F(ExtrRunTest, PerPointRoutinesOfACallerThatWalksItsPoints) {
  g_points = {{3, {1.5}, 7}, {4, {2.0}}};
  build_info();
  Nachweis* check = static_cast<Nachweis*>(Cur_Nachweisgruppe->checks.items[0]);
  Prepare_NachweisGruppe_Result(1);
  Init_Detail_Pages(nullptr, check, nullptr, 0);
  Extr_Callbacks().detail_point_init = [](int point, NwData*, Nachweis*, void*, int32_t) {
    std::fprintf(Get_NWDP_File(), "init %d\n", point);
    return 1;
  };
  EXPECT_EQ(Init_Detail_Punkt(0, nullptr, check, nullptr, 0), 1);
  EXPECT_EQ(Write_Detail_Punkt_Result(0, nullptr, check, nullptr, 0, 0), 1);
  EXPECT_EQ(Exit_Detail_Punkt(0, nullptr, check, nullptr, 0, 0), 1);
  EXPECT_EQ(Init_Detail_Punkt(1, nullptr, check, nullptr, 0), 0);
  EXPECT_EQ(Write_Detail_Punkt_Result(1, nullptr, check, nullptr, 0, 0), 0);
  EXPECT_EQ(Exit_Detail_Punkt(1, nullptr, check, nullptr, 0, 0), 0);
  EXPECT_EQ(Init_ExtrDetail_Punkt(0, nullptr, check, nullptr, 0), 0);  // no such family here
  Extr_Callbacks().detail_point_init = nullptr;
  Exit_Detail_Pages(nullptr, check, nullptr);
  Finish_NachweisGruppe_Result();
  const std::string end = "#END_OF_TEXT\n", text_end = end + "#LAYOUT_FLAGS 0\n";
  // The point's block: its init and exit, the check's exit, then the text file's block
  // with the result end written here and the check's own.
  EXPECT_EQ(bytes("NWLB.OLI"), "init 0\n" + end + end + text_end + text_end);
}

// The exit slots get the point's own row of the check total (not the first row), its
// flag and provenance; the result lines come only for a point with a flag; a node gets
// its row of the check's node result.
TEST_F(ExtrRunTest, ExitSlotsGetThePointsRowsAndProvenance) {
  static NwNodeLayout node_layout{2, &kSource};
  static const NwNodeLayout* node_layouts[1] = {&node_layout};
  g_layout.node_layout_count = 1;
  g_layout.node_layouts = node_layouts;
  g_ops.check_values = 1;
  g_points = {{3, {1.5}, 7}, {4, {2.0}, 8}};
  g_nodes = {{11, {1.0, 2.0}}, {12, {3.0, 4.0}, 5}};
  build_info();
  Set_Nachweis_Provenance(1);
  struct Seen {
    std::string what;
    int index;
    double value;
    int count = 0;
    int32_t flag = 0;
    bool provenance = false;
  };
  static std::vector<Seen> seen;
  seen.clear();
  ExtrCallbacks& c = Extr_Callbacks();
  c.detail_point_exit = [](int point, const double* values, Nachweis*, ExtrInfoSlot* slot, int,
                           int) {
    seen.push_back({"exit", point, values[0], 0, 0, slot != nullptr});
    return 1;
  };
  c.detail_point_result = [](int point, NwData*, Nachweis*, int, int, int32_t flag, int count1,
                             const double* min1, const double*, int, const double*,
                             const double*, void*) {
    seen.push_back({"result", point, min1[0], count1, flag});
    return 1;
  };
  c.detail_node_exit = [](int node, const double* values, Nachweis*, ExtrInfoSlot* slot) {
    seen.push_back({"node", node, values[0], 0, 0, slot != nullptr});
    return 1;
  };
  Nachweis* check = static_cast<Nachweis*>(Cur_Nachweisgruppe->checks.items[0]);
  Prepare_NachweisGruppe_Result(1);
  Init_Detail_Pages(nullptr, check, nullptr, 0);
  Nachweis_Result* nodes = Get_Detail_Node_Result();
  ASSERT_NE(nodes, nullptr);
  nodes->done = 1;
  for (int j = 0; j < 2; ++j) ResultArray_Min_Row(&nodes->extremes, j)[0] = 20.0 + j;
  Nw_Result_Ptr<Nachweis_Result> total(Create_Nachweis_Result(check, -1));
  ASSERT_TRUE(total);
  total->done = 1;
  total->point_flags[1] = 5;
  for (int i = 0; i < 2; ++i) ResultArray_Min_Row(&total->extremes, i)[0] = 10.0 + i;
  Exit_Detail_Pages(nullptr, check, total.get());
  Release_Detail_Node_Result();
  Finish_NachweisGruppe_Result();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].what + std::to_string(seen[0].index), "exit0");
  EXPECT_EQ(seen[0].value, 10.0);
  EXPECT_TRUE(seen[0].provenance);
  EXPECT_EQ(seen[1].what + std::to_string(seen[1].index), "result1");
  EXPECT_EQ(seen[1].value, 11.0);
  EXPECT_EQ(seen[1].flag, 5);
  EXPECT_EQ(seen[1].count, 2);  // one component, plus one
  EXPECT_EQ(seen[2].what + std::to_string(seen[2].index), "exit1");
  EXPECT_EQ(seen[2].value, 11.0);
  EXPECT_EQ(seen[3].what + std::to_string(seen[3].index), "node1");
  EXPECT_EQ(seen[3].value, 21.0);
  EXPECT_TRUE(seen[3].provenance);
}

// The extremisation family's texts go through "EXND.TMP" into the point's blocks of
// "NWEP.TMP" and so into the export file's parameter section, without page ends.
TEST_F(ExtrRunTest, ExtremisationTextsReachTheExportFile) {
  g_points = {{3, {1.5}, -1, 9}};
  build_info();
  Extr_Callbacks().extr_point_init_text = [](int point, NwData*, Nachweis* check, void*,
                                             int32_t) {
    return Write_ExtrDetail_Text(point, check->head.id == 1 ? "Erster" : "Zweiter");
  };
  Extr_Callbacks().run_end = record_run_end;
  Reset_Extr_File_Counters(1);
  Prepare_NachweisGruppe_Result(1);
  Calc_NachweisGruppe_Result();
  EXPECT_FALSE(exists("EXND.TMP"));
  Finish_NachweisGruppe_Result();
  const std::string ex2 = bytes(".EX2");
  const size_t param = ex2.find("#QEX_PARAM");
  ASSERT_NE(param, std::string::npos);
  const size_t first = ex2.find("  \xCE" "bErster\xCE" "r\n", param);
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(ex2.find("  \xCE" "bZweiter\xCE" "r\n", first), std::string::npos);
  EXPECT_EQ(count_of(ex2, "#END_OF_TEXT"), 0);
}

// A flagged code without a message slot, or with one that answers 0, becomes warning 6999
// in the calculation's messages: check, kind text, collective, point, code without the flag.
TEST_F(ExtrRunTest, FlaggedCodeWithoutHandlerIsAWarning) {
  g_points = {{3, {1.5}}, {4, {2.0}}};
  build_info();
  Nachweis* check = static_cast<Nachweis*>(Cur_Nachweisgruppe->checks.items[0]);
  EXPECT_EQ(Report_Flagged_Code(nullptr, check, 1, 0x10000007, "Extremierung", 6), 0);
  Extr_Callbacks().check_value_message = [](int, const float*, int, int, const char*, int) {
    return 0;
  };
  EXPECT_EQ(Report_Flagged_Code(nullptr, check, 0, 0x10000002, "Lastkollektiv", 4), 0);
  const std::string log = bytes("NMSG.OLI");
  EXPECT_NE(log.find(" 6999: 1 Extremierung 6 1 7\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" 6999: 1 Lastkollektiv 4 0 2\n"), std::string::npos) << log;
}

// --- failures ----------------------------------------------------------------------------------

// "NWDP.TMP" cannot be made: only the check-detail family is off; the extremisation
// family numbers its lists from 1 and writes its export file.
TEST_F(ExtrRunTest, CheckDetailOutputThatCannotBeOpened) {
  g_points = {{3, {1.5}, 7, 9}};
  build_info();
  std::filesystem::create_directory(path("NWDP.TMP"));  // a directory cannot be opened as a file
  Reset_Extr_File_Counters(1);
  EXPECT_EQ(Prepare_NachweisGruppe_Result(1), 0);
  EXPECT_EQ(Extr_Run_State().detail.open, 0);
  EXPECT_EQ(Extr_Run_State().extr.open, 1);
  EXPECT_EQ(Get_Nachweis_Detail_Lists()[kPunktExtrDetailList].ranks, std::vector<int>{1});
  Extr_Callbacks().run_end = record_run_end;
  Calc_NachweisGruppe_Result();
  Finish_NachweisGruppe_Result();
  EXPECT_EQ(g_inits, 2);
  EXPECT_FALSE(exists("NWLB.OLI"));
  EXPECT_NE(bytes(".EX2").find("Punkt 9: Stab 3 bei s = 1.50 m"), std::string::npos);
}

// A calculation abandoned inside a check: the resets of the restart path drop the check's
// text file and leave no open flag, so a later Finish writes no detail list.
TEST_F(ExtrRunTest, RestartInsideACheckLeavesNothingOpen) {
  g_points = {{3, {1.5}, 7}};
  build_info();
  g_restart_after_init = true;
  Reset_Extr_File_Counters(1);
  Prepare_NachweisGruppe_Result(1);
  EXPECT_THROW(Calc_NachweisGruppe_Result(), Calc_Restart);
  EXPECT_TRUE(exists("NWND.TMP"));
  Reset_Keyed_Blocks();
  Reset_Extr_Callbacks();
  EXPECT_FALSE(exists("NWND.TMP"));
  EXPECT_EQ(Extr_Run_State().detail.open, 0);
  Finish_NachweisGruppe_Result();
  EXPECT_FALSE(exists("NWLB.OLI"));
}

// --- curve files and list file --------------------------------------------------------------

TEST(CurveFileName, Base36CounterThenDecimal) {
  const std::pair<int, const char*> cases[] = {{0, "N000.PVW"},     {35, "N00Z.PVW"},
                                               {36, "N010.PVW"},    {37, "N011.PVW"},
                                               {46655, "NZZZ.PVW"}, {46656, "N_46656.PVW"}};
  for (const auto& [counter, name] : cases) EXPECT_EQ(Curve_File_Name('N', counter), name);
}

// Points -3, 4, 4, -3 take rows 1; 2, 3; 4, 5; 6: a window numbers on after the rows of
// the points before it, one for a delimiter and two for an ordinary point.
TEST_F(ExtrRunTest, RowNumbersRunOnAcrossWindows) {
  g_points = {{-3, {0}}, {4, {1}}, {4, {2}}, {-3, {3}}};
  build_info();
  const struct {
    int start, offset, rows;
  } cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 3, 2}, {3, 5, 1}};
  for (const auto& c : cases) {
    Set_Punkt_Window(c.start, 4 - c.start);
    EXPECT_EQ(Punkt_Row_Offset(), c.offset) << c.start;
    EXPECT_EQ(Punkt_Row_Count(0), c.rows) << c.start;
  }
}

// Load-case results of the fixture's sources: 10 × id at every point, 100 × id at every node.
std::map<int, std::vector<double>> g_source_values;
int source_values(int32_t id, double factor, int rows, ResultArray* view) {
  std::vector<double>& v = g_source_values[id * 1000 + int(factor)];
  v.assign(size_t(rows), factor * id);
  *view = ResultArray{v.data(), rows, 1, 1, 0, 0};
  return 1;
}
int point_lastfall(int32_t id, int32_t, void*, ResultArray* view) {
  return source_values(id, 10, 3, view);
}
int node_lastfall(int32_t id, int32_t, void*, ResultArray* view) {
  return source_values(id, 100, 2, view);
}

const NwResultSource kPointSource = {1, point_lastfall, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr};
const NwResultSource kNodeSource = {1, node_lastfall, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr};
NwNodeLayout g_node_layout{2, &kNodeSource};
const NwNodeLayout* const kNodeLayouts[1] = {&g_node_layout};

// Check value: half the state; point 2 is flagged with code 5.
int half_state(NwData*, int32_t point, const double* state, double* values,
               LastkollektivGruppe*, ExtrInfoSlot*) {
  values[0] = state[0] / 2;
  return point == 2 ? 0x10000005 : 1;
}

// Collective 4 "K" of 1.5 × load case 1 in check 1 (without: load case 1 alone), over the
// fixture's point and node sources; the caller frees the returned actions.
Einwirkungsgruppe* add_collective(bool collective = true) {
  g_layout.source = &kPointSource;
  g_layout.node_layout_count = 1;
  g_layout.node_layouts = kNodeLayouts;
  g_ops.check_values = 1;
  g_ops.collective_check = half_state;
  Einwirkungsgruppe* actions = Create_Einwirkungsgruppe();
  Einwirkung* action = Create_Einwirkung_In(actions, 1, 1, 0, 101, 1, "E", 0, nullptr);
  Lastfall* lastfall = Create_Lastfall_In(action, 1, 1, 1, "L", 0, nullptr, nullptr);
  Nachweis* check = static_cast<Nachweis*>(Cur_Nachweisgruppe->checks.items[0]);
  if (collective)
    Add_GruppenEintrag(Create_LastkollektivGruppe_In(check, 0, 4, 4, "K"), kEntryLastfall,
                       lastfall, 1.5, 1.0);
  return actions;
}

// Point and node columns of the curve files: minimum and maximum of component 0.
void set_min_max_columns() {
  static const PVWSpalte kMinMax[2] = {{2, 0}, {3, 0}};
  auto min_max = [](int, int, int* count, const PVWSpalte** columns) {
    *count = 2;
    *columns = kMinMax;
    return 1;
  };
  Extr_Callbacks().point_curve_columns = min_max;
  Extr_Callbacks().node_curve_columns = min_max;
}

// The collective (points 15, nodes 150): its curve file with point rows (two per ordinary
// point, one for the delimiter, the flagged code of point 2 reported once) and the node
// row, the list file with its sections, the node values handed to the application and
// merged into the node result. Suppressed, no curve file is written, no row and so no
// flagged code either, and the node slots are called all the same.
TEST_F(ExtrRunTest, CollectiveCurveFileAndListFile) {
  Einwirkungsgruppe* actions = add_collective();
  g_points = {{3, {1.5}}, {-1, {0}}, {4, {2.0}}};
  g_nodes = {{11, {1.0, 2.0}, 5}};
  build_info();

  static std::vector<std::string> seen;
  seen.clear();
  auto set_slots = [] {
    ExtrCallbacks& c = Extr_Callbacks();
    c.run_end = record_run_end;
    c.point_curve_columns = [](int kind, int, int* count, const PVWSpalte** columns) {
      static const PVWSpalte table[3] = {{0, 0}, {1, 0}, {0, -1}};
      *count = 3;
      *columns = table;
      return kind == 6 ? 1 : 0;
    };
    c.node_curve_columns = [](int, int, int* count, const PVWSpalte** columns) {
      static const PVWSpalte table[1] = {{2, 0}};
      *count = 1;
      *columns = table;
      return 1;
    };
    c.list_entry_number = [](int kind, NwData*) { return 10 * kind; };
    c.check_value_message = [](int key, const float*, int code, int check, const char* text,
                               int collective) {
      char line[120];
      std::snprintf(line, sizeof line, "flag %d %x %d %s %d", key, code, check, text, collective);
      seen.push_back(line);
      return 1;
    };
    c.detail_collective_values = [](int node, const double* values, LastkollektivGruppe*,
                                    ExtrInfoSlot**) {
      seen.push_back("node " + std::to_string(node) + " " + std::to_string(int(values[0])));
      return 1;
    };
    c.detail_node_exit = [](int node, const double* values, Nachweis* check, ExtrInfoSlot*) {
      seen.push_back("exit " + std::to_string(node) + " " + std::to_string(int(values[0])) +
                     " check " + std::to_string(check->head.id));
      return 1;
    };
  };
  Reset_Extr_File_Counters(1);
  set_slots();
  Prepare_NachweisGruppe_Result(1);
  Calc_NachweisGruppe_Result();
  Finish_NachweisGruppe_Result();

  EXPECT_EQ(seen, (std::vector<std::string>{"flag 4 10000005 1 Lastkollektiv 4", "node 0 150",
                                            "exit 0 150 check 1"}));
  const std::string row = " 1.50000e+01 7.50000e+00 0\n";
  EXPECT_EQ(bytes("N000.PVW"), "ZODIVAZE 200\n\xAE" "4\xAF\n\xAEK\xAF\n\xAE \xAF\n"
                               " 1 1\n" + row + " 2 1\n" + row + " 3 1\n" + row +
                               " 4 268435461\n" + row + " 5 268435461\n" + row +
                               " 1.50000e+02\n");
  EXPECT_EQ(bytes("A000.PVW"),
            "ZODIVAZE 200\n0\n1 \xAENachweis 1\xAF \xAEN\xAF\n"
            "1\n20 \xAELastkollektiv\xAF\n0 \xAEN000.PVW\xAF\n-1\n"
            "1\n30 \xAEZusammenfassung Nachweis\xAF\n0 \xAET000.PVW\xAF\n-1\n-1\n");
  // The second check has no collective: a list with its summary only.
  EXPECT_EQ(bytes("A001.PVW"),
            "ZODIVAZE 200\n0\n2 \xAENachweis 2\xAF \xAEN\xAF\n"
            "1\n30 \xAEZusammenfassung Nachweis\xAF\n0 \xAET001.PVW\xAF\n-1\n-1\n");

  // The curve files of the component directory (removed with `remove`).
  auto curve_files = [this](bool remove) {
    int n = 0;
    const auto dir = std::filesystem::path(path("")).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".PVW") {
        ++n;
        if (remove) std::filesystem::remove(entry.path());
      }
    return n;
  };
  curve_files(true);
  seen.clear();
  Reset_Extr_File_Counters(1);
  set_slots();
  Extr_Callbacks().suppress_output = Suppress_Extr_Output;
  Prepare_NachweisGruppe_Result(1);
  Calc_NachweisGruppe_Result();
  Finish_NachweisGruppe_Result();
  EXPECT_EQ(curve_files(false), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"node 0 150", "exit 0 150 check 1"}));
  Free_Einwirkungsgruppe(actions);
}

// An extremisation of load case 1 (points 10, nodes 100): its curve file gives per point
// the minimum and maximum of the component (sources 2 and 3) and the node row; the owner
// slot of the node's family gets, per component and side, the node's state vector. The
// collective after it closes the extremisation section of the list and opens its own.
TEST_F(ExtrRunTest, ExtremisationCurveAndNodeValues) {
  Einwirkungsgruppe* actions = add_collective();
  Nachweis* check = static_cast<Nachweis*>(Cur_Nachweisgruppe->checks.items[0]);
  Lastkollektiv* extremisation = Create_Lastkollektiv_In(check, 0, 6, 6, "X");
  const auto* action = static_cast<const Einwirkung*>(actions->actions.items[0]);
  Add_Lastkollektiv_Eintrag(extremisation, kEntryLastfall, action->cases.items[0], 1, 1, 1, 1);
  g_points = {{3, {1.5}}};
  g_nodes = {{11, {1.0, 2.0}, -1, 4}};
  build_info();
  static std::vector<std::string> seen;
  seen.clear();
  ExtrCallbacks& c = Extr_Callbacks();
  set_min_max_columns();
  c.extr_node_values_owner = [](int node, int component, int side, const double* values,
                                void* object, ExtrInfoSlot**) {
    char line[80];
    std::snprintf(line, sizeof line, "node %d %d %d %g %d", node, component, side, values[0],
                  static_cast<Lastkollektiv*>(object)->head.id);
    seen.push_back(line);
    return 1;
  };
  run_with_files();
  const std::string row = " 1.00000e+01 1.00000e+01\n";
  EXPECT_EQ(bytes("X000.PVW"), "ZODIVAZE 200\n\xAE" "6\xAF\n\xAEX\xAF\n\xAE \xAF\n"
                               " 1 0\n" + row + " 2 0\n" + row + " 1.00000e+02 1.00000e+02\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"node 0 0 0 100 6", "node 0 0 1 100 6"}));
  EXPECT_EQ(bytes("A000.PVW"),
            "ZODIVAZE 200\n0\n1 \xAENachweis 1\xAF \xAEN\xAF\n"
            "1\n0 \xAE" "Extremierung\xAF\n0 \xAEX000.PVW\xAF\n-1\n"
            "1\n0 \xAELastkollektiv\xAF\n0 \xAEN000.PVW\xAF\n-1\n"
            "1\n0 \xAEZusammenfassung Nachweis\xAF\n0 \xAET000.PVW\xAF\n-1\n-1\n");
  Free_Einwirkungsgruppe(actions);
}

// A collective-group type that hands out one collective of the test.
LastkollektivGruppe* g_member = nullptr;
int32_t one_member(Extremierung*, const NwTypeDesc*) { return g_member ? 1 : 0; }
LastkollektivGruppe* member_at(Extremierung*, int32_t i, const NwTypeDesc*) {
  return i == 0 ? g_member : nullptr;
}
int32_t no_group_flags(Extremierung*, const NwTypeDesc*) { return 0; }
const NwTypeDesc kGroupType = {100,     nullptr,    nullptr,   nullptr,        nullptr,
                               nullptr, one_member, member_at, no_group_flags, nullptr};
const NwTypeDesc* group_type(int32_t) { return &kGroupType; }
const NwTypeProvider kGroupTypes = {Get_Nachweisgruppe_Type, Get_Nachweis_Type, group_type};

// A collective group of one collective (load case 1: points 10, nodes 100): its curve file
// "G000.PVW" with the extremes per point and the node row; the group's node slot gets
// the node's vectors with the group, and where it is unset the owner slot gets them with
// the group's load-case table.
TEST_F(ExtrRunTest, GroupCurveAndNodeValues) {
  Einwirkungsgruppe* actions = add_collective(false);
  Nachweis* check = static_cast<Nachweis*>(Cur_Nachweisgruppe->checks.items[0]);
  const auto* action = static_cast<const Einwirkung*>(actions->actions.items[0]);
  g_member = Create_LastkollektivGruppe(0, 11, 11, "M");
  Add_GruppenEintrag(g_member, kEntryLastfall, action->cases.items[0], 1.0, 1.0);
  Extremierung* group = nullptr;
  {
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    group = Create_Extremierung_In(check, 0, 6, 6, "G", 100, nullptr);
  }
  g_points = {{3, {1.5}}};
  g_nodes = {{11, {1.0, 2.0}, 4, 5}};
  build_info();
  static std::vector<std::string> seen;
  seen.clear();
  ExtrCallbacks& c = Extr_Callbacks();
  set_min_max_columns();
  static Extremierung* expected_group = nullptr;
  expected_group = group;
  static void (*record)(const char*, int, int, const double*, void*) =
      [](const char* family, int node, int side, const double* values, void* object) {
        const char* what = object == expected_group               ? "group"
                           : object == expected_group->lastfaelle ? "table"
                                                                  : "?";
        char line[80];
        std::snprintf(line, sizeof line, "%s %d %d %g %s", family, node, side, values[0], what);
        seen.push_back(line);
      };
  c.detail_node_values = [](int node, int, int side, const double* values, void* object,
                            ExtrInfoSlot**) {
    record("detail", node, side, values, object);
    return 1;
  };
  c.extr_node_values_owner = [](int node, int, int side, const double* values, void* object,
                                ExtrInfoSlot**) {
    record("extr", node, side, values, object);
    return 1;
  };
  run_with_files();
  const std::string row = " 1.00000e+01 1.00000e+01\n";
  EXPECT_EQ(bytes("G000.PVW"), "ZODIVAZE 200\n\xAE" "6\xAF\n\xAEG\xAF\n\xAE \xAF\n"
                               " 1 0\n" + row + " 2 0\n" + row + " 1.00000e+02 1.00000e+02\n");
  EXPECT_EQ(seen, (std::vector<std::string>{"detail 0 0 100 group", "detail 0 1 100 group",
                                            "extr 0 0 100 table", "extr 0 1 100 table"}));
  Free_LastkollektivGruppe(g_member);
  g_member = nullptr;
  Free_Einwirkungsgruppe(actions);
}

// The prepared block of the check (every block of its number, markers left out) follows
// the collective's rows, but only from the window that ends the run's points.
TEST_F(ExtrRunTest, PreparedBlockFollowsTheLastWindowsRows) {
  Einwirkungsgruppe* actions = add_collective();
  g_points = {{3, {1.5}}, {4, {2.0}}};
  build_info();
  TestFile prepared = File_With("#{0000000001\nA\n#}0000000001\n#{0000000002\nB\n"
                                "#}0000000002\n#{0000000001\nC\n#}0000000001\n");
  auto run_window = [&](int start) {
    Extr_Callbacks().curve_block_number = [](Nachweis* check) { return check->head.id; };
    Extr_Run_State().prepared_blocks = prepared.get();
    Set_Punkt_Window(start, 1);
    Prepare_NachweisGruppe_Result(1);
    Calc_NachweisGruppe_Result();
    Finish_NachweisGruppe_Result();
  };
  Reset_Extr_File_Counters(1);
  run_window(0);
  ASSERT_TRUE(exists("N000.PVW"));
  EXPECT_EQ(bytes("N000.PVW").find("A\n"), std::string::npos) << "not the last window";
  Extr_Run_State().continue_flag = 1;
  run_window(1);
  const std::string curve = bytes("N001.PVW");
  EXPECT_EQ(curve.substr(curve.size() - 4), "A\nC\n") << curve;
  Free_Einwirkungsgruppe(actions);
}

// A second window of the same run (one Prepare, a Calc per window) appends its rows to the
// files of the first, numbering on after the rows of the points before it; the list is
// made only by the first.
TEST_F(ExtrRunTest, SecondWindowAppendsRowsNumberedOn) {
  Einwirkungsgruppe* actions = add_collective();
  g_points = {{3, {1.5}}, {-1, {0}}, {4, {2.0}}, {5, {3.0}}};
  build_info();
  Extr_Callbacks().run_end = record_run_end;
  Reset_Extr_File_Counters(1);
  Set_Punkt_Window(0, 2);
  Prepare_NachweisGruppe_Result(1);
  Calc_NachweisGruppe_Result();
  Set_Punkt_Window(2, 2);
  Calc_NachweisGruppe_Result();
  Finish_NachweisGruppe_Result();
  EXPECT_EQ(bytes("N000.PVW"), "ZODIVAZE 200\n\xAE" "4\xAF\n\xAEK\xAF\n\xAE \xAF\n"
                               " 1 1\n 2 1\n 3 1\n 4 1\n 5 1\n 6 1\n 7 1\n");
  EXPECT_FALSE(exists("N001.PVW"));
  EXPECT_TRUE(exists("A001.PVW"));
  EXPECT_FALSE(exists("A002.PVW"));
  Free_Einwirkungsgruppe(actions);
}

}  // namespace
