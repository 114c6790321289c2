#include "checkengine/nw_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/sorting.h"
#include "checkengine/nw_results.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/keyed_blocks.h"
#include "support/reset_all.h"

namespace {

int g_freed = 0;

void counting_free(void* param, const NwTypeDesc*) {
  ++g_freed;
  Free_NwData(static_cast<NwData*>(param));
}

const NwTypeDesc kCountingType = {7,       nullptr, counting_free, nullptr, nullptr,
                                  nullptr, nullptr, nullptr,       nullptr, nullptr};
const NwTypeDesc* counting_lookup(int32_t) { return &kCountingType; }
const NwTypeProvider kCountingTypes = {Get_Nachweisgruppe_Type, counting_lookup,
                                       Get_Extremierung_Type};

TEST(NwServices, FreeNachweisDataFreesEachCheckOnceAndKeepsTheChecks) {
  Reset_All_State();
  g_freed = 0;
  Nachweisgruppe* set = Create_Nachweisgruppe();
  {
    const NwProviderScope scope(&Nw_Type_Provider, &kCountingTypes);
    Create_Nachweis_In(set, 0, 1, 1, "A", 7, Create_NwData(7, 2, 2, nullptr));
    Create_Nachweis_In(set, 0, 2, 2, "B", 7, nullptr);
    Create_Nachweis_In(set, 0, 3, 3, "C", 7, Create_NwData(7, 1, 1, nullptr));
  }
  Free_Nachweis_Data(set);
  EXPECT_EQ(g_freed, 2);
  ASSERT_EQ(Count_Nachweis(set), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Get_Nachweis(set, i)->data, nullptr);
  Free_Nachweis_Data(set);  // a second call finds nothing left to free
  Free_Nachweis_Data(nullptr);
  EXPECT_EQ(g_freed, 2);
  Free_Nachweisgruppe(set);
  EXPECT_EQ(g_freed, 2);
}

// The plain difference a - b overflows for values of opposite sign far apart.
TEST(NwServices, CompareIntOrdersExtremesWithoutOverflow) {
  const int cases[][3] = {{1, 2, -1}, {2, 1, 1}, {5, 5, 0}, {INT32_MIN, 1, -1}, {INT32_MAX, -1, 1}};
  for (const auto& c : cases) {
    const int r = Compare_Int(&c[0], &c[1]);
    EXPECT_EQ((r > 0) - (r < 0), c[2]) << c[0] << " vs " << c[1];
  }
}

// --- Visitor ------------------------------------------------------------------------------

std::vector<std::string> g_seen;
std::string g_refuse;  // the event that answers 0
int seen(const std::string& event) {
  g_seen.push_back(event);
  return event == g_refuse ? 0 : 1;
}
std::string id(const char* tag, const void* record) {
  return tag + std::to_string(static_cast<const ZEPParamHead*>(record)->id);
}
int v_start(Nachweisgruppe*, Nachweis* c, void*) { return seen(id("start", c)); }
int v_ex(Nachweisgruppe*, Nachweis*, Lastkollektiv* e, void*) { return seen(id("ex", e)); }
int v_lk(Nachweisgruppe*, Nachweis*, LastkollektivGruppe* l, void*) { return seen(id("lk", l)); }
int v_gr(Nachweisgruppe*, Nachweis*, Extremierung* g, void*) { return seen(id("gr", g)); }
int v_grlk(Nachweisgruppe*, Nachweis*, Extremierung*, LastkollektivGruppe* l, void*) {
  return seen(id("grlk", l));
}
int v_grend(Nachweisgruppe*, Nachweis*, Extremierung* g, void*) { return seen(id("grend", g)); }
int v_end(Nachweisgruppe*, Nachweis* c, void*) { return seen(id("end", c)); }
const NwVisitor kRecorder = {v_start, v_ex, v_lk, v_gr, v_grlk, v_grend, v_end, nullptr};

// A group type that yields two collectives, in the order given.
LastkollektivGruppe* g_members[2];
int32_t two(Extremierung*, const NwTypeDesc*) { return 2; }
LastkollektivGruppe* member(Extremierung*, int32_t i, const NwTypeDesc*) { return g_members[i]; }
const NwTypeDesc kGroupType = {100,     nullptr, nullptr, nullptr, nullptr,
                               nullptr, two,     member,  nullptr, nullptr};
const NwTypeDesc* group_type(int32_t) { return &kGroupType; }
const NwTypeProvider kGroupTypes = {Get_Nachweisgruppe_Type, Get_Nachweis_Type, group_type};
int only_check(Nachweis* c, int32_t value) { return c->head.id == value; }

TEST(NwServices, VisitorWalksChecksInOrderAndStopsAtTheFirstZero) {
  Reset_All_State();
  g_members[0] = Create_LastkollektivGruppe(0, 42, 42, "B");
  g_members[1] = Create_LastkollektivGruppe(0, 41, 41, "A");
  Nachweisgruppe* set = Create_Nachweisgruppe();
  Nachweis* first = Create_Nachweis_In(set, 0, 1, 1, "N", 0, nullptr);
  Create_Lastkollektiv_In(first, 0, 2, 2, "X");
  Create_LastkollektivGruppe_In(first, 0, 3, 3, "K");
  {
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    Create_Extremierung_In(first, 0, 4, 4, "G", 100, nullptr);
  }
  Create_Nachweis_In(set, 0, 5, 5, "N", 0, nullptr);
  const std::vector<std::string> all = {"start1", "ex2",    "lk3",  "gr4",    "grlk42",
                                        "grlk41", "grend4", "end1", "start5", "end5"};
  g_seen.clear();
  g_refuse.clear();
  EXPECT_EQ(Visit_Nachweisgruppe(set, &kRecorder, nullptr, 0), 1);
  EXPECT_EQ(g_seen, all);
  // Each event answering 0 ends the walk right there.
  for (size_t stop = 0; stop < all.size(); ++stop) {
    SCOPED_TRACE(all[stop]);
    g_seen.clear();
    g_refuse = all[stop];
    EXPECT_EQ(Visit_Nachweisgruppe(set, &kRecorder, nullptr, 0), 0);
    EXPECT_EQ(g_seen, std::vector<std::string>(all.begin(), all.begin() + stop + 1));
  }
  g_seen.clear();
  g_refuse.clear();
  EXPECT_EQ(Visit_Nachweisgruppe(set, &kRecorder, only_check, 5), 1);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"start5", "end5"}));
  EXPECT_EQ(Visit_Nachweis(set, nullptr, &kRecorder), 0);
  EXPECT_EQ(Visit_Nachweis(set, first, nullptr), 0);
  Nachweisgruppe* empty = Create_Nachweisgruppe();
  EXPECT_EQ(Visit_Nachweisgruppe(empty, &kRecorder, nullptr, 0), 1);
  EXPECT_EQ(Visit_Nachweisgruppe(nullptr, &kRecorder, nullptr, 0), 0);
  Free_Nachweisgruppe(empty);
  Free_Nachweisgruppe(set);
  for (LastkollektivGruppe* g : g_members) Free_LastkollektivGruppe(g);
}

// --- Keyed blocks -------------------------------------------------------------------------

std::string read_all(std::FILE* f) {
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
  return text;
}

// Two blocks of the key lie apart; a block whose key shares only "#{000012-03-000" is
// not copied; key lines are not copied.
TEST(NwServices, CopyKeyedBlockTakesEveryBlockOfTheKeyAndClearsEndOfFile) {
  Reset_All_State();
  std::FILE* source = std::tmpfile();
  std::FILE* target = std::tmpfile();
  ASSERT_TRUE(source && target);
  std::fputs(
      "#{000012-03-0004\nfirst body\n#}000012-03-0004\n"
      "#{000012-03-0005\nother key\n#}000012-03-0005\n"
      "outside\n"
      "#{000012-03-0004\nsecond body\nand more\n#}000012-03-0004\n",
      source);
  EXPECT_EQ(Copy_Keyed_Block(source, target, 12, 3, 4), 1);
  EXPECT_EQ(std::feof(source), 0);
  EXPECT_EQ(std::ferror(source), 0);
  EXPECT_EQ(read_all(target), "first body\nsecond body\nand more\n");
  std::fclose(source);
  std::fclose(target);
}

// --- Result contexts ----------------------------------------------------------------------

struct MergeCall {
  int32_t source_flags, target_flags, source_point, target_point;
  double source_value;
  bool pools;
  Nachweis* published;
};
std::vector<MergeCall> g_merges;
int record_merge(int32_t sf, int32_t tf, int32_t sp, int32_t tp, double* srow, double* trow,
                 ExtrInfo* spool, ExtrInfo* tpool) {
  g_merges.push_back({sf, tf, sp, tp, srow[0], spool && tpool, Get_Current_Nachweis()});
  trow[0] += srow[0];
  return 0x10;
}

TEST(NwServices, MergeCopiesSourcePointsBehindTheOffset) {
  Reset_All_State();
  NachweisGruppe_Result* s = Create_NachweisGruppe_Result(3, 1);
  NachweisGruppe_Result* t = Create_NachweisGruppe_Result(4, 1);
  for (int i = 0; i < 3; ++i) {
    s->values[i] = 10 + i;
    s->point_flags[i] = i;
  }
  Nachweis* check = Create_Nachweis(0, 9, 9, "N", 0, nullptr);
  Set_Current_Nachweis(check);
  g_merges.clear();
  // Offset 4 = the target's points: nothing merged, the done flag stays.
  EXPECT_EQ(Merge_NachweisGruppe_Result(s, t, 4, record_merge), 1);
  EXPECT_TRUE(g_merges.empty());
  EXPECT_EQ(t->done, 0);
  // Offset 2: the first two source points fit.
  EXPECT_EQ(Merge_NachweisGruppe_Result(s, t, 2, record_merge), 1);
  ASSERT_EQ(g_merges.size(), 2u);
  EXPECT_EQ(g_merges[1].source_point, 1);
  EXPECT_EQ(g_merges[1].target_point, 3);
  EXPECT_EQ(g_merges[1].source_flags, 1);
  EXPECT_DOUBLE_EQ(t->values[3], 11);
  EXPECT_EQ(t->point_flags[3], 0x10);
  EXPECT_EQ(t->point_flags[1], 0);
  EXPECT_FALSE(g_merges[0].pools);
  EXPECT_EQ(g_merges[0].published, nullptr);
  EXPECT_EQ(Get_Current_Nachweis(), check);
  EXPECT_EQ(t->done, 1);
  EXPECT_EQ(Merge_NachweisGruppe_Result(s, t, -1, record_merge), 0);
  EXPECT_EQ(Merge_NachweisGruppe_Result(s, nullptr, 0, record_merge), 0);
  EXPECT_EQ(Merge_NachweisGruppe_Result(s, t, 0, nullptr), 0);
  Set_Current_Nachweis(nullptr);
  Free_Nachweis(check);
  Free_NachweisGruppe_Result(s);
  Free_NachweisGruppe_Result(t);
}

std::vector<int32_t> g_done_seen;
Nachweis* g_published = nullptr;
int record_visit(int32_t done, int32_t point, double* row, ExtrInfo*, void* user) {
  g_done_seen.push_back(done);
  g_published = Get_Current_Nachweis();
  row[0] = point * *static_cast<double*>(user);
  return 1 << point;
}

// The callback sees the done flag from before the walk at every point.
TEST(NwServices, VisitContextHandsTheDoneFlagOfBeforeTheWalk) {
  Reset_All_State();
  NachweisGruppe_Result* context = Create_NachweisGruppe_Result(3, 1);
  Nachweis* check = Create_Nachweis(0, 9, 9, "N", 0, nullptr);
  Set_Current_Nachweis(check);
  double scale = 2;
  EXPECT_EQ(Visit_NachweisGruppe_Result(context, record_visit, &scale), 1);
  EXPECT_EQ(g_done_seen, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(context->done, 1);
  EXPECT_EQ(context->point_flags[2], 4);
  EXPECT_DOUBLE_EQ(context->values[2], 4);
  EXPECT_EQ(g_published, nullptr);
  EXPECT_EQ(Get_Current_Nachweis(), check);
  g_done_seen.clear();
  EXPECT_EQ(Visit_NachweisGruppe_Result(context, record_visit, &scale), 1);
  EXPECT_EQ(g_done_seen, (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(Visit_NachweisGruppe_Result(nullptr, record_visit, &scale), 0);
  EXPECT_EQ(Visit_NachweisGruppe_Result(context, nullptr, &scale), 0);
  Set_Current_Nachweis(nullptr);
  Free_Nachweis(check);
  Free_NachweisGruppe_Result(context);
}

// --- Small services -----------------------------------------------------------------------

TEST(NwServices, FindSortedInt) {
  const int32_t ids[] = {-7, 3, 10, 11, 400};
  const struct {
    int32_t key;
    const int32_t* array;
    int32_t count;
    int32_t index;
  } cases[] = {{10, ids, 5, 2}, {-7, ids, 5, 0},  {400, ids, 5, 4},
               {4, ids, 5, -1}, {10, ids, 0, -1}, {10, nullptr, 5, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(Find_Sorted_Int(c.key, c.array, c.count), c.index) << c.key << "/" << c.count;
}

const NwDataTypeHead kTwoObjects = {3, nullptr, 2};
const NwDataTypeHead* two_objects(int32_t) { return &kTwoObjects; }

TEST(NwServices, SelectAllObjectsSetsBitZeroOnly) {
  Reset_All_State();
  NwData* with = Create_NwData(1, 0, 0, two_objects);
  auto* flags = static_cast<int32_t*>(with->extra);
  flags[1] = 4;
  EXPECT_EQ(Select_All_Nachweis_Objects(with), 1);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 5);
  NwData* without = Create_NwData(1, 0, 0, nullptr);
  EXPECT_EQ(Select_All_Nachweis_Objects(without), 0);
  EXPECT_EQ(Select_All_Nachweis_Objects(nullptr), 0);
  Free_NwData(with);
  Free_NwData(without);
}

double g_rows[4][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
int rows_getter(void*, int32_t first, int32_t second, ResultArray* view) {
  if (first != 1) return 0;
  *view = ResultArray{&g_rows[0][0], 4, 2, 3, 0, second};
  return 1;
}

TEST(NwServices, SourceViewRowNarrowsOrClears) {
  const struct {
    const char* what;
    int32_t first, row;
    int answer;
    double value;
  } cases[] = {{"row 2", 1, 2, 1, 7},
               {"last row", 1, 3, 1, 10},
               {"beyond", 1, 4, 0, 0},
               {"negative", 1, -1, 0, 0},
               {"getter fails", 2, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResultArray view{&g_rows[0][0], 9, 9, 9, 9, 9};
    EXPECT_EQ(Get_Source_View_Row(rows_getter, nullptr, c.first, c.row, 0, &view), c.answer);
    EXPECT_EQ(view.rows, c.answer);
    if (c.answer) {
      EXPECT_EQ(view.data[0], c.value);
      EXPECT_EQ(view.stride, 3);
    } else {
      EXPECT_EQ(view.data, nullptr);
      EXPECT_EQ(view.stride, 0);
    }
    ResultArray minmax{};
    EXPECT_EQ(Get_Source_MinMax_Row(rows_getter, nullptr, c.first, c.row, 1, &minmax), c.answer);
    EXPECT_EQ(minmax.maxOffset, c.answer);  // the offsets of the getter's view stay
  }
  ResultArray view{};
  EXPECT_EQ(Get_Source_View_Row(nullptr, nullptr, 1, 0, 0, &view), 0);
}

TEST(NwServices, NumberListAndOrderTable) {
  Reset_All_State();
  NwNumberList list{7, nullptr};
  EXPECT_EQ(Init_Number_List(0, &list), 1);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.numbers, nullptr);
  ASSERT_EQ(Init_Number_List(3, &list), 1);
  EXPECT_EQ(std::vector<int32_t>(list.numbers, list.numbers + list.count),
            (std::vector<int32_t>{1, 2, 3}));
  Free_Number_List(&list);
  EXPECT_EQ(list.count, 0);

  NwOrderTable table;
  ASSERT_EQ(Init_Result_Order_Table(2, 3, &table), 1);
  EXPECT_EQ(std::vector<int32_t>(table.flags, table.flags + 2), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(std::vector<int32_t>(table.numbers, table.numbers + 3),
            (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(std::vector<int32_t>(table.indices, table.indices + 3),
            (std::vector<int32_t>{0, 1, 2}));
  Free_Result_Order_Table(&table);
  EXPECT_EQ(table.count, 0);
  EXPECT_EQ(table.numbers, nullptr);
}

}  // namespace
