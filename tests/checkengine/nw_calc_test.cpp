// The computation of one check through fake check types: the order and failure rules of the
// stages, the callbacks per point, the envelopes into the total with their provenance and
// the merge into the context, checked against combinations worked out from EN 1990.
#include "checkengine/nw_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/calc_abort.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_interface.h"
#include "checkengine/nw_results.h"
#include "component_dir.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/extr_info.h"
#include "loads/load_model.h"

namespace {

constexpr int32_t kPoints = 3;

// Load-case results by load-case id: the same value at every point (one component).
std::map<int32_t, std::vector<double>> g_values;
int lastfall_getter(int32_t id, int32_t, void*, ResultArray* view) {
  auto it = g_values.find(id);
  if (it == g_values.end()) return 0;
  const int rows = int(it->second.size());
  *view = ResultArray{it->second.data(), rows, 1, 1, 0, 0};
  return 1;
}

// What the fake check type saw, in order.
std::vector<std::string> g_calls;
std::map<std::string, int> g_answers;  // callback name (with id) → answer; default 1
int answer(const std::string& name) {
  g_calls.push_back(name);
  auto it = g_answers.find(name);
  return it == g_answers.end() ? 1 : it->second;
}
std::string with_id(const char* name, int32_t id) { return name + std::to_string(id); }

// Captured by the exit callbacks.
struct Seen {
  bool total_null = false;
  double min = 0, max = 0;  // component 0 of point 0 of the last record
  double check_max = 0;     // check value 0, max side, point 0
  std::string max_text;     // provenance of the max slot of component 0, point 0
  std::vector<double> states;
  int slots_given = 0;      // non-null provenance slots handed to the check callbacks
  int32_t merged_check = 0;  // the check published while merging
};
Seen g_seen;

std::string text_of(ExtrInfoSlot* slot) {
  char buffer[400] = "";
  if (slot) Format_ExtrInfo_Text(buffer, sizeof buffer, slot, 0, nullptr);
  return buffer;
}

int init_nachweis(NwData*, Nachweis* c, void*, int32_t) { return answer(with_id("init", c->head.id)); }
int exit_nachweis(NwData*, Nachweis* c, Nachweis_Result* r, void*, int32_t) {
  g_seen.total_null = !r;
  if (r && r->done) {
    g_seen.min = ResultArray_Min_Row(&r->extremes, 0)[0];
    g_seen.max = ResultArray_Max_Row(&r->extremes, 0)[0];
    g_seen.max_text = text_of(r->pool ? Get_ExtrInfo_Slot(r->pool, 0, 0, 1) : nullptr);
  }
  return answer(with_id("exit", c->head.id));
}
int init_ex(NwData*, Nachweis*, Lastkollektiv* e, void*, int32_t) { return answer(with_id("initEx", e->head.id)); }
int exit_ex(NwData*, Nachweis*, Lastkollektiv* e, Extremierung_Result*, void*, int32_t) {
  return answer(with_id("exitEx", e->head.id));
}
int init_lk(NwData*, Nachweis*, LastkollektivGruppe* l, void*, int32_t) { return answer(with_id("initLk", l->head.id)); }
int exit_lk(NwData*, Nachweis*, LastkollektivGruppe* l, Lastkollektiv_Result* r, void*, int32_t) {
  g_seen.states.clear();
  if (r)
    for (int k = 0; k < r->states.rows; ++k) g_seen.states.push_back(ResultArray_Row(&r->states, k)[0]);
  return answer(with_id("exitLk", l->head.id));
}
int init_gr(NwData*, Nachweis*, Extremierung* g, void*, int32_t) { return answer(with_id("initGr", g->head.id)); }
int init_grlk(NwData*, Nachweis*, Extremierung*, LastkollektivGruppe* l, void*, int32_t) {
  return answer(with_id("initGrLk", l->head.id));
}
// Per collective of a group: its states and check values (component 0) at each point.
std::map<int32_t, std::pair<std::vector<double>, std::vector<double>>> g_group_collectives;
int exit_grlk(NwData*, Nachweis*, Extremierung*, LastkollektivGruppe* l, Lastkollektiv_Result* r, void*, int32_t) {
  if (r) {
    auto& [states, checks] = g_group_collectives[l->head.id];
    for (int k = 0; k < r->states.rows; ++k) {
      states.push_back(ResultArray_Row(&r->states, k)[0]);
      checks.push_back(ResultArray_Row(&r->check_values, k)[0]);
    }
  }
  return answer(with_id("exitGrLk", l->head.id));
}
int exit_gr(NwData*, Nachweis*, Extremierung* g, LastkollektivGruppe_Result* r, void*, int32_t) {
  if (r) g_seen.check_max = ResultArray_Max_Row(&r->check_extremes, 0)[0];
  return answer(with_id("exitGr", g->head.id));
}

// The check value is the state of component 0; the flag answered marks the point.
int state_check(NwData*, int32_t k, int32_t, int32_t, const double* state, double* values,
                Lastkollektiv*, ExtrInfoSlot* slot) {
  g_seen.slots_given += slot != nullptr;
  values[0] = state[0];
  return answer(with_id("state", k));
}
int collective_check(NwData*, int32_t k, const double* state, double* values,
                     LastkollektivGruppe*, ExtrInfoSlot* slot) {
  g_seen.slots_given += slot != nullptr;
  values[0] = state[0];
  return answer(with_id("coll", k));
}
int vector_cb(NwData*, int32_t k, int32_t, double*) {
  g_calls.push_back(with_id("vector", k));
  return 0;
}
int point_cb(NwData*, int32_t k, int32_t, int32_t d, double*, double*) {
  g_calls.push_back(with_id("point", k) + "/d" + std::to_string(d));
  return 0;
}
// The context row keeps the largest check value.
int merge_cb(int32_t first, NwData*, int32_t k, const double* values, double* row,
             ExtrInfoSlot*, ExtrInfo*) {
  g_calls.push_back(with_id("merge", k));
  g_seen.merged_check = Get_Current_Nachweis() ? Get_Current_Nachweis()->head.id : 0;
  if (g_answers.count("restart")) throw Calc_Restart{999};
  row[0] = first ? std::max(row[0], values[0]) : values[0];
  return 4;
}
int node_data(NwData*, int32_t, NwNodeTable*) { return 1; }

const NwResultSource kSource = {1, lastfall_getter, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const NwNodeLayout kNode = {2, &kSource};
const NwNodeLayout* const kNodes[1] = {&kNode};
NwResultOps g_ops;
NwCallbacks g_callbacks;
NwResultLayout g_layout;
const NwDataTypeHead* layout_lookup(int32_t) { return &g_layout.head; }

// A collective-group type that hands out the test's collectives.
std::vector<LastkollektivGruppe*> g_group_members;
int32_t g_group_flags = 0;
int32_t g_group_count_override = -1;
int32_t group_count(Extremierung*, const NwTypeDesc*) {
  return g_group_count_override >= 0 ? g_group_count_override : int32_t(g_group_members.size());
}
LastkollektivGruppe* group_at(Extremierung*, int32_t i, const NwTypeDesc*) {
  return i < int32_t(g_group_members.size()) ? g_group_members[i] : nullptr;
}
int32_t group_flags(Extremierung*, const NwTypeDesc*) { return g_group_flags; }
const NwTypeDesc kGroupType = {100, nullptr, nullptr, nullptr, nullptr,
                               nullptr, group_count, group_at, group_flags, nullptr};
const NwTypeDesc* group_type(int32_t) { return &kGroupType; }
const NwTypeProvider kGroupTypes = {Get_Nachweisgruppe_Type, Get_Nachweis_Type, group_type};

class NwCalcTest : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    g_values.clear();
    g_calls.clear();
    g_answers.clear();
    g_seen = Seen{};
    g_group_members.clear();
    g_group_flags = 0;
    g_group_count_override = -1;
    g_group_collectives.clear();
    g_ops = NwResultOps{1, nullptr, state_check, collective_check, merge_cb, nullptr, nullptr};
    g_callbacks = NwCallbacks{init_nachweis, init_ex, exit_ex, init_lk, exit_lk, init_gr,
                              init_grlk, exit_grlk, exit_gr, exit_nachweis, nullptr, nullptr,
                              nullptr};
    g_layout = NwResultLayout{{kPoints, nullptr, 0}, nullptr, &kSource, &g_ops, &g_callbacks, 1,
                              kNodes};
    set_ = Create_Nachweisgruppe();
    actions_ = Create_Einwirkungsgruppe();
    Reset_Nachweis_Error_List();
  }
  void TearDown() override {
    for (LastkollektivGruppe* g : g_group_members) Free_LastkollektivGruppe(g);
    g_group_members.clear();
    Free_Nachweisgruppe(set_);
    Free_Einwirkungsgruppe(actions_);
    ComponentDirTest::TearDown();
  }

  Nachweis* check(int32_t id) {
    return Create_Nachweis_In(set_, 0, id, id, "N", 0, Create_NwData(0, 0, 0, layout_lookup));
  }
  // A load case of its own action with value m at every point.
  Lastfall* lastfall(int32_t id, double m, int32_t action_type = 1, Lastfallgruppe* folder = nullptr,
                     Einwirkung* owner = nullptr) {
    if (!owner) owner = Create_Einwirkung_In(actions_, action_type, 1, 0, 100 + id, id, "E", 0, nullptr);
    g_values[id] = std::vector<double>(kPoints, m);
    return Create_Lastfall_In(owner, 1, id, id, "L", 0, nullptr, folder);
  }
  Lastkollektiv* extremisation(Nachweis* c, int32_t id) {
    return Create_Lastkollektiv_In(c, 0, id, id, "X");
  }
  Extremierung* group(Nachweis* c, int32_t id) {
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    return Create_Extremierung_In(c, 0, id, id, "G", 100, nullptr);
  }
  LastkollektivGruppe* member(int32_t id, Lastfall* l) {
    LastkollektivGruppe* g = Create_LastkollektivGruppe(0, id, id, "M");
    Add_GruppenEintrag(g, kEntryLastfall, l, 1.0, 1.0);
    g_group_members.push_back(g);
    return g;
  }
  int calls(const std::string& name) const {
    return int(std::count(g_calls.begin(), g_calls.end(), name));
  }

  Nachweisgruppe* set_ = nullptr;
  Einwirkungsgruppe* actions_ = nullptr;
};

// EN 1990 eq. (6.10) with Table A1.2(B): G = 20 (γ 1.0/1.35), Q1 = 10 leading (γ 0/1.5),
// Q2 = 6 accompanying (ψ0 = 0.7): max 1.35·20 + 1.5·10 + 0.7·1.5·6 = 48.3, min G alone.
TEST_F(NwCalcTest, En1990_Eq_6_10_Reaches_The_Check_Total_With_Its_Terms) {
  for (int provenance : {0, 1}) {
    SCOPED_TRACE(provenance);
    Set_Nachweis_Provenance(provenance);
    Nachweis* c = check(1 + provenance);
    Lastkollektiv* e = extremisation(c, 1);
    Add_Lastkollektiv_Eintrag(e, kEntryLastfall, lastfall(1, 20, 0), 1.0, 1.35, 1, 1);
    Add_Lastkollektiv_Eintrag(e, kEntryLastfall, lastfall(2, 10), 0, 1.5, 0.7, 1.0);
    Add_Lastkollektiv_Eintrag(e, kEntryLastfall, lastfall(3, 6), 0, 1.5, 0.7, 1.0);
    g_seen = Seen{};
    ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
    EXPECT_DOUBLE_EQ(g_seen.min, 20);
    EXPECT_DOUBLE_EQ(g_seen.max, 48.3);
    EXPECT_EQ(g_seen.max_text, provenance ? "Ex1:1.35*Lf1+1.5*Lf2+0.7*1.5*Lf3" : "");
    // Without provenance no pool exists to hand a slot from.
    EXPECT_EQ(g_seen.slots_given > 0, provenance == 1);
    EXPECT_TRUE(messages().empty());
  }
}

// EN 1990 Table A1.2(B), one variable action (γ 0/1.5): load cases 3 and 4 add up to
// 1.5·7 = 10.5; as alternatives (a load-case group of type word 30) only the larger counts.
TEST_F(NwCalcTest, LoadCasesOfOneActionAddedOrAlternative) {
  struct Case {
    int32_t folder_type;
    double max;
  } cases[] = {{-1, 10.5}, {30, 6.0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.folder_type);
    Einwirkung* q = Create_Einwirkung_In(actions_, 1, 1, 0, 200 + k.folder_type, 1, "Q", 0, nullptr);
    Lastfallgruppe* folder =
        k.folder_type < 0 ? nullptr
                          : Create_Lastfallgruppe_In(q, k.folder_type, 0, 1, 1, "F", 0, nullptr, nullptr);
    lastfall(10, 3, 1, folder, q);
    lastfall(11, 4, 1, folder, q);
    Nachweis* c = check(5 + k.folder_type);
    Add_Lastkollektiv_Eintrag(extremisation(c, 1), kEntryEinwirkung, q, 0, 1.5, 1, 1);
    ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
    EXPECT_DOUBLE_EQ(g_seen.min, 0);
    EXPECT_DOUBLE_EQ(g_seen.max, k.max);
  }
}

// A collective sums its factored load cases: 1.35·20 + 1.5·10 = 42; an entry (1.35, 0.7)
// adds 0.945 times its load case.
TEST_F(NwCalcTest, CollectiveSumsFactoredLoadCases) {
  Nachweis* c = check(1);
  LastkollektivGruppe* lk = Create_LastkollektivGruppe_In(c, 0, 4, 4, "K");
  Add_GruppenEintrag(lk, kEntryLastfall, lastfall(1, 20, 0), 1.35, 1.0);
  Add_GruppenEintrag(lk, kEntryLastfall, lastfall(2, 10), 1.5, 1.0);
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_EQ(g_seen.states, std::vector<double>(kPoints, 42.0));
  Add_GruppenEintrag(lk, kEntryLastfall, lastfall(3, 6), 1.35, 0.7);
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_DOUBLE_EQ(g_seen.states[0], 42.0 + 0.945 * 6);
  EXPECT_DOUBLE_EQ(g_seen.max, 42.0 + 0.945 * 6);
  EXPECT_EQ(calls("coll0"), 2);
}

TEST_F(NwCalcTest, CheckWithoutStagesCallsInitAndExitWithoutTotal) {
  Nachweis* c = check(3);
  EXPECT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"init3", "exit3"}));
  EXPECT_TRUE(g_seen.total_null);
}

// The second of three extremisations fails: the third is skipped, the collective and the
// group still run, the check and the run fail, the next check is not computed.
TEST_F(NwCalcTest, FailedExtremisationSkipsItsStageOnly) {
  Nachweis* c = check(7);
  for (int32_t id : {1, 2, 3})
    Add_Lastkollektiv_Eintrag(extremisation(c, id), kEntryLastfall, lastfall(id, id), 1, 1, 1, 1);
  Add_GruppenEintrag(Create_LastkollektivGruppe_In(c, 0, 4, 4, "K"), kEntryLastfall,
                     lastfall(4, 4), 1, 1);
  member(5, lastfall(5, 5));
  group(c, 6);
  check(8);
  g_answers["initEx2"] = 0;
  NachweisGruppe_Result* context = Create_NachweisGruppe_Result(kPoints, 1);
  EXPECT_EQ(Calc_Nachweis_Result(set_, context, -1, nullptr, 0), 0);
  EXPECT_EQ(calls("initEx1"), 1);
  EXPECT_EQ(calls("initEx3"), 0);
  EXPECT_EQ(calls("exitLk4"), 1);
  EXPECT_EQ(calls("exitGr6"), 1);
  EXPECT_EQ(calls("exit7"), 1);
  EXPECT_EQ(calls("init8"), 0);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Init_Extremierung: Nachweis 7, Extremierung 2",
                            "Calc_Extremierung_Nachweis_Result: Nachweis 7, Extremierung 2",
                            "_Calc_Nachweis_Result_0: Nachweis 7",
                            "Calc_Nachweis_Result: Nachweis 7"}));
  // What was computed is still stored: the largest check value is the group's 5.
  EXPECT_EQ(context->done, 1);
  EXPECT_DOUBLE_EQ(context->values[0], 5);
  Free_NachweisGruppe_Result(context);
}

TEST_F(NwCalcTest, StepFailures) {
  {
    SCOPED_TRACE("a collective with nothing to sum fails, an empty extremisation does not");
    Nachweis* c = check(1);
    extremisation(c, 2);
    EXPECT_EQ(Calc_Extremierung_Nachweis_Result(c, Get_Lastkollektiv(c, 0), nullptr, -1), 1);
    Create_LastkollektivGruppe_In(c, 0, 3, 3, "K");
    EXPECT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 0);
    EXPECT_EQ(messages().front(), "Calc_Lastkollektiv_Nachweis_Result: Nachweis 1, Lastkollektiv 3");
  }
  {
    SCOPED_TRACE("Init_Nachweis answering 0 ends the check without Exit_Nachweis");
    g_calls.clear();
    g_answers["init4"] = 0;
    Nachweis* c = check(4);
    extremisation(c, 1);
    EXPECT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 0);
    EXPECT_EQ(g_calls, std::vector<std::string>{"init4"});
    EXPECT_EQ(messages().back(), "Init_Nachweis: Nachweis 4");
  }
  {
    SCOPED_TRACE("a check type with node data takes the spool, not the stage loops");
    g_calls.clear();
    g_ops.node_data = node_data;
    Nachweis* c = check(5);
    Add_Lastkollektiv_Eintrag(extremisation(c, 1), kEntryLastfall, lastfall(1, 3), 1, 1, 1, 1);
    EXPECT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
    // The source has no per-point getters: no states, no state checks, an empty total.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init5", "initEx1", "exitEx1", "exit5"}));
    EXPECT_FALSE(g_seen.total_null);
  }
}

// Selector k >= 0 takes node layout k (two points, no check values): no check callbacks, the
// point callback for every point with d = 0.
TEST_F(NwCalcTest, NodeSelectorComputesNoCheckValues) {
  g_ops.vector = vector_cb;
  g_ops.point = point_cb;
  Nachweis* c = check(1);
  Add_Lastkollektiv_Eintrag(extremisation(c, 1), kEntryLastfall, lastfall(1, 3), 1, 1, 1, 1);
  Add_GruppenEintrag(Create_LastkollektivGruppe_In(c, 0, 2, 2, "K"), kEntryLastfall,
                     lastfall(2, 4), 1, 1);
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, 0), 1);
  for (const std::string& call : g_calls)
    EXPECT_TRUE(call.rfind("state", 0) && call.rfind("coll", 0) && call.rfind("vector", 0)) << call;
  EXPECT_EQ(calls("point0/d0"), 1);
  EXPECT_EQ(calls("point1/d0"), 1);
  EXPECT_EQ(calls("point2/d0"), 0);
  EXPECT_DOUBLE_EQ(g_seen.max, 4);
}

// Point 1 belongs to an unselected check object: no per-point callback reaches it.
TEST_F(NwCalcTest, InactivePointGetsNoCallbacks) {
  static const int32_t kMap[kPoints] = {0, 1, 0};
  g_layout.head = NwDataTypeHead{kPoints, kMap, 2};
  g_ops.vector = vector_cb;
  g_ops.point = point_cb;
  Nachweis* c = check(1);
  static_cast<int32_t*>(Get_Nachweis_Data(c)->extra)[0] = 1;
  Add_Lastkollektiv_Eintrag(extremisation(c, 1), kEntryLastfall, lastfall(1, 3), 1, 1, 1, 1);
  Add_GruppenEintrag(Create_LastkollektivGruppe_In(c, 0, 2, 2, "K"), kEntryLastfall,
                     lastfall(2, 4), 1, 1);
  NachweisGruppe_Result* context = Create_NachweisGruppe_Result(kPoints, 1);
  ASSERT_EQ(_Calc_Nachweis_Result(c, context, -1), 1);
  EXPECT_GT(calls("state0"), 0);
  EXPECT_GT(calls("coll0"), 0);
  for (const char* name : {"state1", "coll1", "vector1", "point1/d1", "merge1"})
    EXPECT_EQ(calls(name), 0) << name;
  EXPECT_GT(calls("point2/d1"), 0);
  EXPECT_DOUBLE_EQ(context->values[0], 4);
  EXPECT_DOUBLE_EQ(context->values[1], 0);
  Free_NachweisGruppe_Result(context);
}

// A group keeping one row per collective with per-collective callbacks: a collective its
// Init refuses leaves no check values in the group's extremes.
TEST_F(NwCalcTest, RefusedGroupCollectiveLeavesTheExtremes) {
  g_group_flags = 0x10000001;
  member(11, lastfall(1, 5));
  member(12, lastfall(2, 9));
  Nachweis* c = check(1);
  group(c, 6);
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_DOUBLE_EQ(g_seen.check_max, 9);
  EXPECT_EQ(calls("exitGrLk12"), 1);
  g_answers["initGrLk12"] = 0;
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_DOUBLE_EQ(g_seen.check_max, 5);
  EXPECT_EQ(calls("exitGrLk12"), 1) << "the refused collective gets no Exit";
  EXPECT_DOUBLE_EQ(g_seen.max, 9) << "its state still enters the component extremes";
}

// Each collective of a group with kept rows is handed its own states, point by point, and
// the check values computed from them.
TEST_F(NwCalcTest, EachGroupCollectiveIsHandedItsOwnStates) {
  g_group_flags = 0x10000001;
  member(11, lastfall(1, 0));
  member(12, lastfall(2, 0));
  member(13, lastfall(3, 0));
  g_values[1] = {1, 2, 3};
  g_values[2] = {-4, 5, -6};
  g_values[3] = {0.5, -0.0, 7};
  Nachweis* c = check(1);
  group(c, 6);
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  ASSERT_EQ(g_group_collectives.size(), 3u);
  for (const int32_t id : {11, 12, 13}) {
    SCOPED_TRACE(id);
    const std::vector<double>& expected = g_values[id - 10];
    EXPECT_EQ(g_group_collectives[id].first, expected);
    EXPECT_EQ(g_group_collectives[id].second, expected);
  }
  EXPECT_TRUE(std::signbit(g_group_collectives[13].first[1]));
}

// A group too large for one block is refused by the record's guard: the check fails with
// the messages and the caller goes on.
TEST_F(NwCalcTest, GroupTooLargeFailsTheCheck) {
  g_group_flags = 1;
  g_group_count_override = 200000000;
  Nachweis* c = check(1);
  group(c, 6);
  EXPECT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 0);
  const std::vector<std::string> m = messages();
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].rfind("Create_LastkollektivGruppe_Result: Nachweis 1, LastkollektivGruppe 6", 0), 0u);
  EXPECT_EQ(m[2], "Calc_LastkollektivGruppe_Nachweis_Result: Create_LastkollektivGruppe_Result == NULL");
  EXPECT_EQ(m[3], "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis 1, LastkollektivGruppe 6");
  EXPECT_EQ(m[4], "_Calc_Nachweis_Result_0: Nachweis 1");
  EXPECT_EQ(calls("exitGr6"), 1);
}

// The run makes the context with its window's point count; points beyond the layout stay
// untouched, and the published check is put back.
TEST_F(NwCalcTest, StoreStopsAtTheLayoutsPoints) {
  Nachweis* c = check(1);
  Add_Lastkollektiv_Eintrag(extremisation(c, 1), kEntryLastfall, lastfall(1, 3), 1, 1, 1, 1);
  NachweisGruppe_Result* context = Create_NachweisGruppe_Result(kPoints + 2, 1);
  Nachweis other{};
  Set_Current_Nachweis(&other);
  ASSERT_EQ(_Calc_Nachweis_Result(c, context, -1), 1);
  EXPECT_EQ(Get_Current_Nachweis(), &other);
  EXPECT_EQ(g_seen.merged_check, 1);
  for (int k = 0; k < kPoints; ++k) {
    EXPECT_DOUBLE_EQ(context->values[k], 3);
    EXPECT_EQ(context->point_flags[k], 5);  // merge 4 | state check 1
  }
  EXPECT_EQ(context->point_flags[kPoints], 0);
  EXPECT_EQ(calls("merge3"), 0);
  // A calculation abandoned inside the merge: the previous check is back, nothing leaks.
  g_answers["restart"] = 1;
  Set_Nachweis_Provenance(1);
  EXPECT_THROW(_Calc_Nachweis_Result(c, context, -1), Calc_Restart);
  EXPECT_EQ(Get_Current_Nachweis(), &other);
  Set_Current_Nachweis(nullptr);
  Free_NachweisGruppe_Result(context);
}

}  // namespace
