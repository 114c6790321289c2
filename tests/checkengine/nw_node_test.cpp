// Checks computed point by point through the node spool: the node table's layout, the
// spool records, and the cross-check against the same check computed through the stage
// loops (nw_calc.h), which must give the same total.
#include "checkengine/nw_node.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "checkengine/nw_calc.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_interface.h"
#include "checkengine/nw_results.h"
#include "component_dir.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

constexpr int32_t kPoints = 3;
constexpr int32_t kA = 2;  // components
constexpr int32_t kD = 1;  // check values

// Load-case results: distinct values per load case, point and component, so that no two
// states tie on a leading value.
std::map<int32_t, std::vector<double>> g_results;
std::set<int32_t> g_missing_points;  // the per-point getter refuses these
void make_results(int32_t id) {
  std::vector<double>& v = g_results[id];
  v.resize(kPoints * kA);
  for (int p = 0; p < kPoints; ++p)
    for (int j = 0; j < kA; ++j) v[p * kA + j] = 10 * std::sin(1.3 * id + 0.7 * p + 2.1 * j);
}
int whole_getter(int32_t id, int32_t, void*, ResultArray* view) {
  auto it = g_results.find(id);
  if (it == g_results.end()) return 0;
  *view = ResultArray{it->second.data(), kPoints, kA, kA, 0, 0};
  return 1;
}
int point_getter(int32_t id, int32_t, int32_t point, void*, ResultArray* view) {
  auto it = g_results.find(id);
  if (it == g_results.end() || g_missing_points.count(point)) return 0;
  *view = ResultArray{it->second.data() + point * kA, 1, kA, kA, 0, 0};
  return 1;
}

// The check value of a state, and the flags: 1 for an extreme state, 2 for a collective's.
double check_value(const double* state) { return state[0] - 0.3 * state[1]; }
int state_check(NwData*, int32_t, int32_t, int32_t, const double* state, double* values,
                Lastkollektiv*, ExtrInfoSlot*) {
  values[0] = check_value(state);
  return 1;
}
int collective_check(NwData*, int32_t, const double* state, double* values, LastkollektivGruppe*,
                     ExtrInfoSlot*) {
  values[0] = check_value(state);
  return 2;
}
std::vector<int32_t> g_node_points;  // the points the node-data callback saw
int node_data(NwData*, int32_t point, NwNodeTable* table) {
  g_node_points.push_back(point);
  for (int32_t i = 0; i < table->count; ++i) {
    NwNode& node = table->nodes[i];
    if (!node.flags[0]) continue;
    node.values[0] = check_value(node.state);
    node.flags[1] = node.component >= 0 ? 1 : 2;
  }
  return 1;
}

// The total as Exit_Nachweis sees it.
struct Total {
  bool made = false;
  std::vector<double> values;
  std::vector<int32_t> flags;
};
Total g_total;
std::map<std::string, int> g_answers;
int exit_nachweis(NwData*, Nachweis*, Nachweis_Result* r, void*, int32_t) {
  g_total = Total{};
  if (r) {
    g_total.made = true;
    const int32_t t = r->extremes.stride;
    g_total.values.assign(r->extremes.data, r->extremes.data + r->extremes.rows * t);
    g_total.flags.assign(r->point_flags, r->point_flags + r->extremes.rows);
  }
  return 1;
}
int init_ex(NwData*, Nachweis*, Lastkollektiv* e, void*, int32_t) {
  auto it = g_answers.find("initEx" + std::to_string(e->head.id));
  return it == g_answers.end() ? 1 : it->second;
}

// The provenance of the collective's state at point 0.
std::string g_collective_text;
int exit_collective_text(NwData*, Nachweis*, LastkollektivGruppe*, Lastkollektiv_Result* r, void*,
                         int32_t) {
  char buffer[200] = "";
  if (r && r->pool)
    Format_ExtrInfo_Text(buffer, sizeof buffer, Get_ExtrInfo_Extra_Slot(r->pool, 0, 0), 0, nullptr);
  g_collective_text = buffer;
  return 1;
}

// Point 1 belongs to check object 1, which is not selected.
const int32_t kPointObjects[kPoints] = {0, 1, 0};
const int32_t kObjectIds[2] = {10, 11};
const NwResultSource kSource = {kA,           whole_getter, nullptr, nullptr,
                                point_getter, nullptr,      nullptr, nullptr};
NwResultOps g_ops;
NwCallbacks g_callbacks;
NwResultLayout g_layout;
const NwDataTypeHead* layout_lookup(int32_t) { return &g_layout.head; }

// A group type that hands out the collectives registered for the group's id; group ids
// from 20 keep one row per collective.
std::map<int32_t, std::vector<LastkollektivGruppe*>> g_members;
int32_t member_count(Extremierung* g, const NwTypeDesc*) {
  return int32_t(g_members[g->head.id].size());
}
LastkollektivGruppe* member_at(Extremierung* g, int32_t i, const NwTypeDesc*) {
  const auto& list = g_members[g->head.id];
  return i < int32_t(list.size()) ? list[i] : nullptr;
}
int32_t member_flags(Extremierung* g, const NwTypeDesc*) { return g->head.id >= 20 ? 1 : 0; }
const NwTypeDesc kGroupType = {100,     nullptr,      nullptr,   nullptr,      nullptr,
                               nullptr, member_count, member_at, member_flags, nullptr};
const NwTypeDesc* group_type(int32_t) { return &kGroupType; }
const NwTypeProvider kGroupTypes = {Get_Nachweisgruppe_Type, Get_Nachweis_Type, group_type};

class NwNodeTest : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    g_results.clear();
    g_missing_points.clear();
    g_node_points.clear();
    g_total = Total{};
    g_answers.clear();
    g_ops = NwResultOps{kD, node_data, state_check, collective_check, nullptr, nullptr, nullptr};
    g_callbacks = NwCallbacks{};
    g_callbacks.exit_nachweis = exit_nachweis;
    g_callbacks.init_extremierung = init_ex;
    g_layout = NwResultLayout{
        {kPoints, kPointObjects, 2}, kObjectIds, &kSource, &g_ops, &g_callbacks, 0, nullptr};
    set_ = Create_Nachweisgruppe();
    actions_ = Create_Einwirkungsgruppe();
    Reset_Nachweis_Error_List();
  }
  void TearDown() override {
    for (auto& [id, list] : g_members)
      for (LastkollektivGruppe* g : list) Free_LastkollektivGruppe(g);
    g_members.clear();
    Free_Nachweisgruppe(set_);
    Free_Einwirkungsgruppe(actions_);
    ComponentDirTest::TearDown();
  }

  Nachweis* check(int32_t id) {
    Nachweis* c =
        Create_Nachweis_In(set_, 0, id, id, "N", 0, Create_NwData(0, 0, 0, layout_lookup));
    static_cast<int32_t*>(Get_Nachweis_Data(c)->extra)[0] = 1;  // object 0 selected
    return c;
  }
  Lastfall* lastfall(int32_t id, int32_t action_type = 1) {
    Einwirkung* owner =
        Create_Einwirkung_In(actions_, action_type, 1, 0, 100 + id, id, "E", 0, nullptr);
    make_results(id);
    return Create_Lastfall_In(owner, 1, id, id, "L", 0, nullptr, nullptr);
  }
  LastkollektivGruppe* sum(int32_t id, std::initializer_list<std::pair<Lastfall*, double>> terms) {
    LastkollektivGruppe* g = Create_LastkollektivGruppe(0, id, id, "K");
    for (const auto& [l, f] : terms) Add_GruppenEintrag(g, kEntryLastfall, l, 1.0, f);
    return g;
  }
  Extremierung* group(Nachweis* c, int32_t id, std::vector<LastkollektivGruppe*> members) {
    g_members[id] = std::move(members);
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    return Create_Extremierung_In(c, 0, id, id, "G", 100, nullptr);
  }
  // EN 1990 eq. (6.10) shape: G with 1.0/1.35, two variable actions with 0/1.5 and ψ0 0.7.
  void add_extremisation(Nachweis* c, int32_t id, Lastfall* g, Lastfall* q1, Lastfall* q2) {
    Lastkollektiv* e = Create_Lastkollektiv_In(c, 0, id, id, "X");
    Add_Lastkollektiv_Eintrag(e, kEntryLastfall, g, 1.0, 1.35, 1, 1);
    Add_Lastkollektiv_Eintrag(e, kEntryLastfall, q1, 0, 1.5, 0.7, 1.0);
    Add_Lastkollektiv_Eintrag(e, kEntryLastfall, q2, 0, 1.5, 0.7, 1.0);
  }
  void add_collective(Nachweis* c, int32_t id, Lastfall* a, Lastfall* b) {
    LastkollektivGruppe* k = Create_LastkollektivGruppe_In(c, 0, id, id, "K");
    Add_GruppenEintrag(k, kEntryLastfall, a, 1.0, 1.35);
    Add_GruppenEintrag(k, kEntryLastfall, b, 1.0, 1.5);
  }
  // Extremisation 1 over a permanent and a variable load case, with collective 2 over both
  // when asked.
  Nachweis* basic_check(int32_t id, bool with_collective) {
    Lastfall* g = lastfall(1, 0);
    Lastfall* q = lastfall(2);
    Nachweis* c = check(id);
    add_extremisation(c, 1, g, q, q);
    if (with_collective) add_collective(c, 2, g, q);
    return c;
  }


  Nachweisgruppe* set_ = nullptr;
  Einwirkungsgruppe* actions_ = nullptr;
};

// The same check through the stage loops and through the spool: equal component extremes,
// check-value extremes and point flags in the total, for an extremisation, a collective, a
// group enveloped over its collectives and a group that keeps one row per collective.
TEST_F(NwNodeTest, SpoolGivesTheTotalOfTheStageLoops) {
  Lastfall* lf[6];
  for (int i = 0; i < 6; ++i) lf[i] = lastfall(i + 1, i == 0 ? 0 : 1);
  Nachweis* c = check(1);
  add_extremisation(c, 1, lf[0], lf[1], lf[2]);
  add_extremisation(c, 2, lf[3], lf[4], lf[5]);
  add_collective(c, 3, lf[0], lf[3]);
  group(c, 4, {sum(41, {{lf[0], 1.35}, {lf[2], 1.5}}), sum(42, {{lf[1], 1.5}})});
  group(c, 24,
        {sum(43, {{lf[4], 1.0}}), sum(44, {{lf[5], 1.5}, {lf[3], -1.0}}), sum(45, {{lf[2], 0.5}})});

  g_ops.node_data = nullptr;
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  const Total stages = g_total;
  g_ops.node_data = node_data;
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  const Total spool = g_total;

  ASSERT_TRUE(stages.made && spool.made);
  ASSERT_EQ(spool.values.size(), stages.values.size());
  for (size_t i = 0; i < stages.values.size(); ++i)
    EXPECT_DOUBLE_EQ(spool.values[i], stages.values[i]) << "value " << i;
  EXPECT_EQ(spool.flags, stages.flags);
  // The data really exercise both: check values at the active points, none at point 1.
  EXPECT_EQ(stages.flags, (std::vector<int32_t>{3, 0, 3}));
  EXPECT_EQ(g_node_points, (std::vector<int32_t>{0, 2}));
  EXPECT_TRUE(messages().empty());
}

// One extremisation and one collective with a = 2, d = 1: g = 2a + 1 = 5 nodes, records of
// 4 + 8·3·5 + 8·5 = 164 bytes. A point without any state writes no record and keeps flag 0.
TEST_F(NwNodeTest, SpoolRecordsPointsWithStatesOnly) {
  Nachweis* c = basic_check(1, true);
  g_missing_points = {1};
  g_layout.head.point_objects = nullptr;  // every point active
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  const std::string spool = bytes("temp.xtr");
  ASSERT_EQ(spool.size(), 2u * 164);
  int32_t first = -1, second = -1;
  std::memcpy(&first, spool.data(), 4);
  std::memcpy(&second, spool.data() + 164, 4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(g_total.flags, (std::vector<int32_t>{3, 0, 3}));
  const size_t t = 2 * kA * kA + 2 * kD * kD;
  for (size_t i = t; i < 2 * t; ++i) EXPECT_EQ(g_total.values[i], 0.0) << "point 1, value " << i;
  EXPECT_NE(g_total.values[0], 0.0);

  // The next call replaces the spool: one extremisation alone, g = 4, 132 bytes a record.
  Nachweis* c2 = check(2);
  const LastkollektivEintrag* only = Get_Lastkollektiv_Eintrag(Get_Lastkollektiv(c, 0), 0);
  Add_Lastkollektiv_Eintrag(Create_Lastkollektiv_In(c2, 0, 1, 1, "X"), kEntryLastfall, only->target,
                            1.0, 1.35, 1, 1);
  g_missing_points.clear();
  ASSERT_EQ(_Calc_Nachweis_Result(c2, nullptr, -1), 1);
  EXPECT_EQ(bytes("temp.xtr").size(), 3u * 132);
}

// An inactive point gets its states (component extremes) but no node-data call and no
// check values.
TEST_F(NwNodeTest, InactivePointHasStatesButNoCheckValues) {
  Nachweis* c = basic_check(1, false);
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_EQ(g_node_points, (std::vector<int32_t>{0, 2}));
  const size_t t = 2 * kA * kA + 2 * kD * kD;
  EXPECT_EQ(g_total.flags[1], 0);
  EXPECT_NE(g_total.values[t], 0.0);                // component extremes of point 1
  EXPECT_EQ(g_total.values[t + 2 * kA * kA], 0.0);  // its check-value extremes
  EXPECT_NE(g_total.values[2 * kA * kA], 0.0);      // those of point 0
}

// Init_Extremierung answering 0 ends both passes with 0; the check still ends with
// Exit_Nachweis and the total made so far.
TEST_F(NwNodeTest, RefusedExtremisationEndsThePasses) {
  Nachweis* c = basic_check(7, false);
  Lastkollektiv* second = Create_Lastkollektiv_In(c, 0, 2, 2, "X");
  Add_Lastkollektiv_Eintrag(second, kEntryLastfall, lastfall(3), 0, 1.5, 0.7, 1.0);
  g_answers["initEx2"] = 0;
  EXPECT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 0);
  EXPECT_TRUE(g_total.made);
  EXPECT_NE(g_total.values[0], 0.0);  // extremisation 1 reached the total
  EXPECT_EQ(messages(), std::vector<std::string>{"_Calc_Nachweis_Result_1: Nachweis 7"});
}

// An extremisation none of whose load cases answers leaves the total as it was: its zeros
// are not enveloped in.
TEST_F(NwNodeTest, ObjectWithoutStatesLeavesTheTotal) {
  ASSERT_EQ(_Calc_Nachweis_Result(basic_check(1, false), nullptr, -1), 1);
  const Total alone = g_total;
  Nachweis* c = basic_check(2, false);
  Lastfall* silent = lastfall(9);
  g_results.erase(9);
  Add_Lastkollektiv_Eintrag(Create_Lastkollektiv_In(c, 0, 3, 3, "X"), kEntryLastfall, silent, 1,
                            1, 1, 1);
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_EQ(g_total.values, alone.values);
  EXPECT_EQ(g_total.flags, alone.flags);
}

// With provenance the records carry the pools; the values stay those without.
TEST_F(NwNodeTest, ProvenanceKeepsTheValuesAndNamesTheTerms) {
  Nachweis* c = basic_check(1, true);
  const LastkollektivEintrag* g = Get_Lastkollektiv_Eintrag(Get_Lastkollektiv(c, 0), 0);
  const LastkollektivEintrag* q = Get_Lastkollektiv_Eintrag(Get_Lastkollektiv(c, 0), 1);
  group(c, 23,
        {sum(31, {{static_cast<Lastfall*>(g->target), 1.0}}),
         sum(32, {{static_cast<Lastfall*>(q->target), 1.5}})});
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  const Total plain = g_total;
  const size_t plain_size = bytes("temp.xtr").size();
  Set_Nachweis_Provenance(1);
  g_callbacks.exit_lastkollektiv = exit_collective_text;
  ASSERT_EQ(_Calc_Nachweis_Result(c, nullptr, -1), 1);
  EXPECT_EQ(g_total.values, plain.values);
  EXPECT_EQ(g_total.flags, plain.flags);
  EXPECT_GT(bytes("temp.xtr").size(), plain_size);
  EXPECT_EQ(g_collective_text, "1.35*Lf1+1.5*Lf2");
}

// Node order and value area of a check with an extremisation, a collective and a group of
// two collectives (a = 2, d = 1, g = 11); the capacity stays for a smaller check.
TEST_F(NwNodeTest, NodeTableLayout) {
  Lastfall* g = lastfall(1, 0);
  Nachweis* c = check(1);
  add_extremisation(c, 1, g, g, g);
  add_collective(c, 2, g, g);
  LastkollektivGruppe* m1 = sum(51, {{g, 1.0}});
  LastkollektivGruppe* m2 = sum(52, {{g, 1.0}});
  Extremierung* gr = group(c, 5, {m1, m2});
  NwNodeTable t;
  Init_Nachweis_Node_Table(&t);
  ASSERT_EQ(Prepare_Nachweis_Node_Table(c, &t), 1);
  ASSERT_EQ(t.count, 11);
  EXPECT_EQ(t.doubles, 33);
  EXPECT_EQ(t.halves, 22);
  struct Expected {
    int node, j, side, state, values;
    const void* object;
  };
  const Expected table[] = {
      {0, 0, 0, 0, 8, Get_Lastkollektiv(c, 0)},
      {1, 0, 1, 4, 9, Get_Lastkollektiv(c, 0)},
      {2, 1, 0, 2, 10, Get_Lastkollektiv(c, 0)},
      {3, 1, 1, 6, 11, Get_Lastkollektiv(c, 0)},
      {4, -1, -1, 12, 14, Get_LastkollektivGruppe(c, 0)},
      {5, 0, 0, 15, 27, gr->lastfaelle},
      {8, 1, 1, 21, 30, gr->lastfaelle},
      {9, -1, -1, 23, 31, m1},
      {10, -1, -1, 25, 32, m2},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.node);
    const NwNode& n = t.nodes[e.node];
    EXPECT_EQ(n.component, e.j);
    EXPECT_EQ(n.side, e.side);
    EXPECT_EQ(n.state - t.area, e.state);
    EXPECT_EQ(n.values - t.area, e.values);
    EXPECT_EQ(n.object, e.object);
    EXPECT_EQ(reinterpret_cast<double*>(n.flags - 2 * e.node) - t.area, 33);
    EXPECT_EQ(n.slot, nullptr);
  }
  const int32_t capacity = t.node_capacity;
  Nachweis* small = check(2);
  add_collective(small, 2, g, g);
  ASSERT_EQ(Build_Nachweis_Node_Table(small, &t), 1);
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.node_capacity, capacity);
  Clear_Nachweis_Node_Table(&t);
  EXPECT_EQ(t.nodes, nullptr);
  EXPECT_EQ(Prepare_Nachweis_Node_Table(nullptr, &t), 0);
}

TEST_F(NwNodeTest, NodeFlagsOfAccidentalAndEarthquakeActions) {
  Lastkollektiv* plain = Create_Lastkollektiv(0, 1, 1, "X");
  Lastkollektiv* both = Create_Lastkollektiv(kLkSonderlast | kLkErdbeben, 2, 2, "X");
  NwNode node{};
  EXPECT_EQ(Is_NwNode_Sonderlast(nullptr), 0);
  EXPECT_EQ(Is_NwNode_Erdbeben(&node), 0);
  node.object = plain;
  EXPECT_EQ(Is_NwNode_Sonderlast(&node), 0);
  node.object = both;
  EXPECT_EQ(Is_NwNode_Sonderlast(&node), kLkSonderlast);
  EXPECT_EQ(Is_NwNode_Erdbeben(&node), kLkErdbeben);
  Free_Lastkollektiv(plain);
  Free_Lastkollektiv(both);
}

}  // namespace
