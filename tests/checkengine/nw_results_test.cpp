// The engine's result records: strides and views from a check type's layout, selectors and
// node layouts, missing layouts, the group guard, the provenance switch, the published check,
// the source adaptors and their choice per request.
#include "checkengine/nw_results.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "checkengine/library.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_interface.h"
#include "component_dir.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/extr_info.h"

namespace {

// --- A check type: 3 points over two check objects, a = 6, d = 2, two node layouts -------

const int32_t kPointObjects[3] = {0, 1, -1};
const int32_t kObjectIds[2] = {10, 20};
const NwResultSource kSource6 = {6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const NwResultSource kSource4 = {4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const NwResultOps kOps2 = {2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const NwNodeLayout kNode0 = {5, &kSource4};
const NwNodeLayout* const kNodes[2] = {&kNode0, nullptr};

NwResultLayout g_layout;

const NwDataTypeHead* layout_lookup(int32_t) { return &g_layout.head; }
const NwDataTypeHead* no_layout(int32_t) { return nullptr; }

// An extremisation type whose group count and flags the test sets.
int32_t g_group_count = 0;
int32_t g_group_flags = 0;
int32_t group_count(Extremierung*, const NwTypeDesc*) { return g_group_count; }
int32_t group_flags(Extremierung*, const NwTypeDesc*) { return g_group_flags; }
const NwTypeDesc kGroupType = {100,     nullptr,     nullptr,     nullptr, nullptr,
                               nullptr, group_count, nullptr,     group_flags, nullptr};
const NwTypeDesc* group_type(int32_t) { return &kGroupType; }
const NwTypeProvider kGroupTypes = {Get_Nachweisgruppe_Type, Get_Nachweis_Type, group_type};

class NwResultsTest : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    g_layout = NwResultLayout{{3, kPointObjects, 2}, kObjectIds, &kSource6, &kOps2, nullptr, 2,
                              kNodes};
    g_group_count = 0;
    g_group_flags = 0;
  }
  void TearDown() override {
    Free_Nachweis(check_);
    ComponentDirTest::TearDown();
  }

  Nachweis* make_check(NwDataTypeLookup lookup = layout_lookup) {
    Free_Nachweis(check_);
    check_ = Create_Nachweis(0, 7, 1, "N", 0, Create_NwData(0, 0, 0, lookup));
    return check_;
  }
  Extremierung* make_group() {
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    return Create_Extremierung_In(check_, 0, 12, 1, "G", 100, nullptr);
  }

  Nachweis* check_ = nullptr;
};

// Writes every value of every row through the view: the sanitizer catches a view that
// reaches past its record.
void touch_rows(const ResultArray& v, int width) {
  for (int row = 0; row < v.rows; ++row)
    for (int k = 0; k < width; ++k) ResultArray_Row(&v, row)[k] = 1;
}

TEST_F(NwResultsTest, RecordViewsSitAtTheirOffsetsWithTheirStrides) {
  make_check();
  // a = 6, d = 2: e = 2a² + 2ad + 2d² = 104, t = 2a² + 2d² = 80.
  Extremierung_Result* e = Create_Extremierung_Result(check_, -1);
  ASSERT_NE(e, nullptr);
  const double* base = e->extremes.data;
  EXPECT_EQ(e->extremes.rows, 3);
  EXPECT_EQ(e->extremes.components, 6);
  EXPECT_EQ(e->extremes.stride, 104);
  EXPECT_EQ(e->extremes.minOffset, 0);
  EXPECT_EQ(e->extremes.maxOffset, 36);
  EXPECT_EQ(e->extreme_checks.data - base, 72);
  EXPECT_EQ(e->extreme_checks.components, 2);
  EXPECT_EQ(e->check_extremes.data - base, 96);
  EXPECT_EQ(e->check_extremes.maxOffset, 4);
  EXPECT_EQ(e->check_extremes.stride, 104);
  touch_rows(e->extremes, 104);
  for (int p = 0; p < 3; ++p) e->point_flags[p] = 1;
  Free_Extremierung_Result(e);

  Nachweis_Result* t = Create_Nachweis_Result(check_, -1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->extremes.stride, 80);
  EXPECT_EQ(t->check_extremes.data - t->extremes.data, 72);
  EXPECT_EQ(t->check_extremes.maxOffset, 4);
  EXPECT_EQ(t->done, 0);
  touch_rows(t->extremes, 80);
  Free_Nachweis_Result(t);

  Lastkollektiv_Result* c = Create_Lastkollektiv_Result(check_, -1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->states.stride, 8);
  EXPECT_EQ(c->check_values.data - c->states.data, 6);
  EXPECT_EQ(c->check_values.stride, 8);
  touch_rows(c->states, 8);
  Free_Lastkollektiv_Result(c);
}

TEST_F(NwResultsTest, GroupRowsFollowFlagBitZero) {
  make_check();
  struct Case {
    int32_t flags, collectives, m, s;
  } cases[] = {
      {0x1, 7, 7, 136},          // one row per collective: s = (a + d)m + 2a² + 2d²
      {0x10000001, 7, 7, 136},   // per-collective callbacks change nothing here
      {0x0, 7, 12, 176},         // one row per min and max state: m = 2a
      {0x1, 0, 0, 80},           // no collectives: the extremes alone
  };
  for (const Case& k : cases) {
    g_group_flags = k.flags;
    g_group_count = k.collectives;
    Extremierung* group = make_group();
    LastkollektivGruppe_Result* r = Create_LastkollektivGruppe_Result(group, -1);
    ASSERT_NE(r, nullptr) << k.flags;
    const double* base = r->states.data;
    EXPECT_EQ(r->flags, k.flags);
    EXPECT_EQ(r->rows, k.m) << k.flags;
    EXPECT_EQ(r->states.stride, k.s) << k.flags;
    EXPECT_EQ(r->extremes.data - base, 6 * k.m);
    EXPECT_EQ(r->extremes.maxOffset, 36);
    EXPECT_EQ(r->state_checks.data - base, 6 * k.m + 72);
    EXPECT_EQ(r->check_extremes.data - base, 8 * k.m + 72);
    EXPECT_EQ(r->check_extremes.stride, k.s);
    touch_rows(r->states, k.s);
    Free_LastkollektivGruppe_Result(r);
  }
}

TEST_F(NwResultsTest, LayoutWithoutPointCallbacksHasEmptyCheckValueBlocks) {
  g_layout.ops = nullptr;
  make_check();
  Extremierung_Result* e = Create_Extremierung_Result(check_, -1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->extremes.stride, 72);  // 2a²
  EXPECT_EQ(e->extreme_checks.components, 0);
  EXPECT_EQ(e->check_extremes.components, 0);
  EXPECT_EQ(e->check_extremes.maxOffset, 0);
  touch_rows(e->extremes, 72);
  Free_Extremierung_Result(e);
  Lastkollektiv_Result* c = Create_Lastkollektiv_Result(check_, -1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->states.stride, 6);
  EXPECT_EQ(c->check_values.components, 0);
  Free_Lastkollektiv_Result(c);
}

TEST_F(NwResultsTest, SelectorTakesTheNodeLayoutWithoutCheckValues) {
  make_check();
  g_group_count = 3;
  g_group_flags = 1;
  Extremierung* group = make_group();
  struct Case {
    int32_t selector, n, a;
  } cases[] = {{0, 5, 4}, {1, 0, 0} /* null node layout */, {2, 0, 0}, {99, 0, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.selector);
    Extremierung_Result* e = Create_Extremierung_Result(check_, k.selector);
    Nachweis_Result* t = Create_Nachweis_Result(check_, k.selector);
    Lastkollektiv_Result* c = Create_Lastkollektiv_Result(check_, k.selector);
    LastkollektivGruppe_Result* g = Create_LastkollektivGruppe_Result(group, k.selector);
    ASSERT_TRUE(e && t && c && g);
    EXPECT_EQ(e->extremes.rows, k.n);
    EXPECT_EQ(e->extremes.components, k.a);
    EXPECT_EQ(e->extremes.stride, 2 * k.a * k.a);
    EXPECT_EQ(t->extremes.stride, 2 * k.a * k.a);
    EXPECT_EQ(c->states.stride, k.a);
    EXPECT_EQ(g->states.stride, 3 * k.a + 2 * k.a * k.a);
    EXPECT_EQ(e->check_extremes.components, 0);
    // Every record has at least one value slot.
    e->extremes.data[0] = t->extremes.data[0] = c->states.data[0] = g->states.data[0] = 1;
    Free_Extremierung_Result(e);
    Free_Nachweis_Result(t);
    Free_Lastkollektiv_Result(c);
    Free_LastkollektivGruppe_Result(g);
  }
}

TEST_F(NwResultsTest, NoRecordWithoutCheckDataOrLayout) {
  struct Case {
    const char* what;
    Nachweis* check;
  } cases[] = {
      {"no check", nullptr},
      {"no NwData", Create_Nachweis(0, 1, 1, "A", 0, nullptr)},
      {"no layout", Create_Nachweis(0, 2, 2, "B", 0, Create_NwData(0, 0, 0, no_layout))},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Create_Extremierung_Result(k.check, -1), nullptr) << k.what;
    EXPECT_EQ(Create_Nachweis_Result(k.check, -1), nullptr) << k.what;
    EXPECT_EQ(Create_Lastkollektiv_Result(k.check, 0), nullptr) << k.what;
    if (k.check) {
      Extremierung* group = Create_Extremierung_In(k.check, 0, 3, 1, "G", 100, nullptr);
      EXPECT_EQ(Create_LastkollektivGruppe_Result(group, -1), nullptr) << k.what;
      group->check = nullptr;  // a group without its check
      EXPECT_EQ(Create_LastkollektivGruppe_Result(group, -1), nullptr) << k.what;
    }
    Free_Nachweis(k.check);
  }
  EXPECT_EQ(Create_LastkollektivGruppe_Result(nullptr, -1), nullptr);
}

TEST_F(NwResultsTest, RunContextCountsNegativesAsZero) {
  NachweisGruppe_Result* empty = Create_NachweisGruppe_Result(-3, -2);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->points, 0);
  EXPECT_EQ(empty->per_point, 0);
  ASSERT_NE(empty->values, nullptr);
  empty->values[0] = 1;
  Free_NachweisGruppe_Result(empty);

  NachweisGruppe_Result* r = Create_NachweisGruppe_Result(3, 4);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->stride, 4);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r->values[i], 0.0) << i;
  for (int p = 0; p < 3; ++p) EXPECT_EQ(r->point_flags[p], 0);
  Free_NachweisGruppe_Result(r);
}

TEST_F(NwResultsTest, PoolsExistOnlyWhileProvenanceIsOn) {
  make_check();
  g_group_count = 2;
  g_group_flags = 1;
  Extremierung* group = make_group();
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    EXPECT_EQ(Set_Nachweis_Provenance(on), 0);
    Lastkollektiv_Result* c = Create_Lastkollektiv_Result(check_, -1);
    Extremierung_Result* e = Create_Extremierung_Result(check_, -1);
    LastkollektivGruppe_Result* g = Create_LastkollektivGruppe_Result(group, -1);
    Nachweis_Result* t = Create_Nachweis_Result(check_, -1);
    NachweisGruppe_Result* x = Create_NachweisGruppe_Result(3, 5);
    ASSERT_TRUE(c && e && g && t && x);
    const std::vector<const ExtrInfo*> pools = {c->pool, e->pool, e->check_pool, g->pool,
                                                g->check_pool, t->pool, t->check_pool, x->pool};
    for (const ExtrInfo* pool : pools) EXPECT_EQ(pool != nullptr, on == 1);
    if (on) {
      EXPECT_EQ(c->pool->rows, 3);
      EXPECT_EQ(c->pool->columns, 0);
      EXPECT_EQ(c->pool->extraColumns, 1);
      EXPECT_EQ(e->pool->columns, 6);
      EXPECT_EQ(e->check_pool->columns, 2);
      EXPECT_EQ(g->check_pool->rows, 3);
      EXPECT_EQ(x->pool->extraColumns, 5);
    }
    Free_Lastkollektiv_Result(c);
    Free_Extremierung_Result(e);
    Free_LastkollektivGruppe_Result(g);
    Free_Nachweis_Result(t);
    Free_NachweisGruppe_Result(x);
    Set_Nachweis_Provenance(0);
  }
}

TEST_F(NwResultsTest, OversizedGroupIsReportedAndRefused) {
  make_check();
  g_group_flags = 1;
  // s = 8 · 20000000 + 2 · 36 + 2 · 4 = 160000080; (8s + 4) · 3 > 2147483640.
  g_group_count = 20000000;
  Extremierung* group = make_group();
  Reset_Nachweis_Error_List();
  EXPECT_EQ(Create_LastkollektivGruppe_Result(group, -1), nullptr);
  Close_Nachweis_Error_List();
  EXPECT_EQ(bytes("QUAVNWER.TMP"),
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
            " Create_LastkollektivGruppe_Result: Nachweis 7, LastkollektivGruppe 12: ZEPMalloc: "
            "n_pnt = 3, n = 480000240\n"
            " Create_LastkollektivGruppe_Result: n_lk = 3, n_lf = 6, n_nw = 2\n"
            "#END_OF_TEXT\n");
}

TEST_F(NwResultsTest, PublishedCheckHeadsTheProvenanceCopy) {
  Register_Checkengine();
  const ExtrInfoRunningCheck running = Get_ExtrInfo_Running_Check();
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running(), nullptr);
  Nachweis* first = make_check();
  Nachweis second{};
  {
    const Current_Nachweis_Scope outer(first);
    EXPECT_EQ(running(), first);
    {
      const Current_Nachweis_Scope inner(&second);
      EXPECT_EQ(running(), &second);
    }
    EXPECT_EQ(running(), first);

    ExtrInfo* pool = Create_ExtrInfo(1, 1, 1);
    ASSERT_NE(pool, nullptr);
    const ExtrInfoSource term{kExtrLoadCaseTerm, 1.5f, 1, nullptr};
    ASSERT_TRUE(Replace_ExtrInfo_Slot(&term, Get_ExtrInfo_Slot(pool, 0, 0, 0)));
    ASSERT_TRUE(Copy_ExtrInfo_To_Extra(Get_ExtrInfo_Slot(pool, 0, 0, 0), pool, 0, 0));
    const ExtrInfoSlot* copy = Get_ExtrInfo_Extra_Slot(pool, 0, 0);
    ASSERT_GE(copy->first, 0);
    EXPECT_EQ(pool->entries[copy->first].flags, kExtrCheck);
    EXPECT_EQ(pool->entries[copy->first].object, first);
    Free_ExtrInfo(pool);
  }
  EXPECT_EQ(running(), nullptr);
}

// --- Source adaptors ------------------------------------------------------------------------

struct GetterCall {
  int32_t id, number, point;
  void* user;
};
std::vector<GetterCall> g_calls;
double g_state[4] = {1, 2, 3, 4};

int getter(int32_t id, int32_t number, void* user, ResultArray* view) {
  g_calls.push_back({id, number, -1, user});
  *view = ResultArray{g_state, 1, 4, 4, 0, 0};
  return 1;
}
int node_getter(int32_t id, int32_t number, int32_t point, void* user, ResultArray* view) {
  g_calls.push_back({id, number, point, user});
  *view = ResultArray{g_state, 1, 4, 4, 0, 0};
  return 1;
}

TEST_F(NwResultsTest, AdaptorsHandIdNumberAndUserValueToTheGetter) {
  int user = 0;
  const NwResultSource full = {4, getter, getter, getter, node_getter, node_getter, node_getter,
                               &user};
  const NwResultSource none = {4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &user};
  Lastfall lastfall{};
  lastfall.head = {30, 101, 1, nullptr, nullptr};
  LastkollektivGruppe collective{};
  collective.head = {0, 202, 2, nullptr, nullptr};
  Einwirkung action{};
  action.head = {1, 303, 3, nullptr, nullptr};
  g_calls.clear();
  ResultArray view{};
  for (void* source : {const_cast<NwResultSource*>(&full), static_cast<NwResultSource*>(nullptr),
                       const_cast<NwResultSource*>(&none)}) {
    const int answers = source == &full;
    EXPECT_EQ(Call_Source_Lastfall(&lastfall, source, &view), answers);
    EXPECT_EQ(Call_Source_Lastkollektiv(&collective, source, &view), answers);
    EXPECT_EQ(Call_Source_Extremierung(&action, source, &view), answers);
    NwNodeCall node{static_cast<const NwResultSource*>(source), 9};
    EXPECT_EQ(Call_Source_Node_Lastfall(&lastfall, &node, &view), answers);
    EXPECT_EQ(Call_Source_Node_Lastkollektiv(&collective, &node, &view), answers);
    EXPECT_EQ(Call_Source_Node_Extremierung(&action, &node, &view), answers);
  }
  ASSERT_EQ(g_calls.size(), 6u);  // the full source only
  const int32_t ids[6] = {101, 202, 303, 101, 202, 303};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g_calls[i].id, ids[i]);
    EXPECT_EQ(g_calls[i].number, ids[i] / 100);
    EXPECT_EQ(g_calls[i].point, i < 3 ? -1 : 9);
    EXPECT_EQ(g_calls[i].user, &user);
  }
  EXPECT_EQ(view.data, g_state);
}

TEST_F(NwResultsTest, CollectiveGetterDeliversCollectivesAndGroupsWhole) {
  struct Case {
    const char* what;
    bool lastfall, lastkollektiv, extremierung;
    // Expected: collective (load case, group), group (load case, group), extremisation
    // (load case, action).
    bool c_lf, c_lk, g_lf, g_lk, e_lf, e_ex;
  } cases[] = {
      {"all getters", true, true, true, false, true, false, true, true, true},
      {"load cases and actions", true, false, true, true, false, true, false, true, true},
      {"collectives only", false, true, false, false, true, false, true, false, false},
      {"none", false, false, false, false, false, false, false, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const NwResultSource source = {6,       k.lastfall ? getter : nullptr,
                                   k.lastkollektiv ? getter : nullptr,
                                   k.extremierung ? getter : nullptr,
                                   nullptr, nullptr, nullptr, nullptr};
    SumSuperposition c{};
    ExtremierungSuperposition g{};
    MinMaxSuperposition e{};
    Set_Nw_Lastkollektiv_Getters(&source, &c);
    Set_Nw_Gruppe_Getters(&source, &g);
    Set_Nw_Extremierung_Getters(&source, &e);
    EXPECT_EQ(c.lastfall_result == Call_Source_Lastfall, k.c_lf);
    EXPECT_EQ(c.lastfall_result == nullptr, !k.c_lf);
    EXPECT_EQ(c.group_result == Call_Source_Lastkollektiv, k.c_lk);
    EXPECT_EQ(c.group_result == nullptr, !k.c_lk);
    EXPECT_EQ(g.lastfall_result == Call_Source_Lastfall, k.g_lf);
    EXPECT_EQ(g.lastfall_result == nullptr, !k.g_lf);
    EXPECT_EQ(g.group_result == Call_Source_Lastkollektiv, k.g_lk);
    EXPECT_EQ(g.group_result == nullptr, !k.g_lk);
    EXPECT_EQ(e.lastfall_result == Call_Source_Lastfall, k.e_lf);
    EXPECT_EQ(e.lastfall_result == nullptr, !k.e_lf);
    EXPECT_EQ(e.action_result == Call_Source_Extremierung, k.e_ex);
    EXPECT_EQ(e.action_result == nullptr, !k.e_ex);
    EXPECT_EQ(c.user, &source);
    EXPECT_EQ(g.user, &source);
    EXPECT_EQ(e.user, &source);
  }
}

TEST_F(NwResultsTest, PointIsActiveUnlessItsSelectedObjectLacksBitZero) {
  make_check();
  NwData* data = Get_Nachweis_Data(check_);
  auto* selection = static_cast<int32_t*>(data->extra);
  selection[0] = 0x2;  // object 0 not selected
  selection[1] = 0x1;  // object 1 selected
  EXPECT_EQ(Is_Nw_Point_Active(data, 0), 0);
  EXPECT_EQ(Is_Nw_Point_Active(data, 1), 1);
  EXPECT_EQ(Is_Nw_Point_Active(data, 2), 1) << "map entry -1";
  g_layout.head.point_objects = nullptr;
  EXPECT_EQ(Is_Nw_Point_Active(data, 0), 1) << "no map";
  const int32_t beyond[3] = {2, 2, 2};
  g_layout.head.point_objects = beyond;
  EXPECT_EQ(Is_Nw_Point_Active(data, 0), 1) << "object beyond the check objects";
}

}  // namespace
