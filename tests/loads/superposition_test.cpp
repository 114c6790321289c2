// Superposition of collectives, groups and extremisations on small load models whose
// results are set by hand, checked against combinations worked out from EN 1990.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "check_fakes.h"
#include "loads/check_model.h"
#include "loads/extr_info.h"
#include "loads/load_model.h"
#include "loads/superposition.h"
#include "support/reset_all.h"

namespace {

constexpr int kVariable = 1;

// Results of the load cases (and of actions in min/max form) at `rows` points with `n`
// components; the callbacks count their calls.
struct Results {
  int rows = 1;
  int n = 1;
  std::map<const void*, std::vector<double>> values;
  int calls = 0;
};

int lastfall_result(Lastfall* lastfall, void* user, ResultArray* out) {
  auto* r = static_cast<Results*>(user);
  ++r->calls;
  auto it = r->values.find(lastfall);
  if (it == r->values.end()) return 0;
  *out = {it->second.data(), r->rows, r->n, r->n, 0, 0};
  return 1;
}

// An action's result in min/max form: its values are the min plane, then the max plane.
int action_result(Einwirkung* action, void* user, ResultArray* out) {
  auto* r = static_cast<Results*>(user);
  auto it = r->values.find(action);
  if (it == r->values.end()) return 0;
  *out = {it->second.data(), r->rows, r->n, 2 * r->n * r->n, 0, r->n * r->n};
  return 1;
}

class SuperpositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Install_Test_Check_Types();
    actions = Create_Einwirkungsgruppe();
  }
  void TearDown() override {
    for (Lastkollektiv* c : collectives) Free_Lastkollektiv(c);
    for (LastkollektivGruppe* g : groups) Free_LastkollektivGruppe(g);
    Free_Einwirkungsgruppe(actions);
    Mem_Free(__FILE__, __LINE__, "null", request.destination.data);
    Mem_Free(__FILE__, __LINE__, "null", sum.destination.data);
    Free_ExtrInfo(request.pool);
    Free_ExtrInfo(sum.pool);
    collectives.clear();
    groups.clear();
    results = Results{};
    request = MinMaxSuperposition{};
    sum = SumSuperposition{};
    Reset_All_State();
  }

  Einwirkung* action(int type) {
    ++ids;
    return Create_Einwirkung_In(actions, type, type == 0 ? 1 : 2, 0, ids, ids, "E", 0, nullptr);
  }
  // A load case with the given value (per component: value, -value, 2·value, ...).
  Lastfall* lastfall(Einwirkung* owner, int id, double value, Lastfallgruppe* group = nullptr,
                     int type = kVariable) {
    Lastfall* l = Create_Lastfall_In(owner, type, id, id, "L", 0, nullptr, group);
    std::vector<double>& v = results.values[l];
    for (int row = 0; row < results.rows; ++row)
      for (int j = 0; j < results.n; ++j) v.push_back(value * (j % 2 ? -1 : 1) * (1 + j / 2) * (row + 1));
    return l;
  }
  Lastkollektiv* collective(int type = 0) {
    collectives.push_back(Create_Lastkollektiv(type, int(collectives.size()) + 1, 1, "K"));
    return collectives.back();
  }
  LastkollektivGruppe* group() {
    groups.push_back(Create_LastkollektivGruppe(0, int(groups.size()) + 1, 1, "G"));
    return groups.back();
  }
  void request_for(int rows, int n, bool with_pool) {
    results.rows = rows;
    results.n = n;
    request = {0, lastfall_result, nullptr, &results, ResultArray{nullptr, rows, n, 0, 0, 0},
               with_pool ? Create_ExtrInfo(rows, n, 0) : nullptr};
    sum = {0, lastfall_result, nullptr, &results, ResultArray{nullptr, rows, n, 0, 0, 0},
           with_pool ? Create_ExtrInfo(rows, n, 1) : nullptr};
  }
  // Vector j of the min (side 0) or max (side 1) plane of a row.
  std::vector<double> vec(int side, int j, int row = 0) const {
    const ResultArray& d = request.destination;
    const double* p = d.data + row * d.stride + (side ? d.maxOffset : d.minOffset) + j * d.components;
    return std::vector<double>(p, p + d.components);
  }
  double lo(int j = 0, int row = 0) const { return vec(0, j, row)[j]; }
  double hi(int j = 0, int row = 0) const { return vec(1, j, row)[j]; }
  std::string text(ExtrInfoSlot* slot) {
    char buffer[1000];
    Format_ExtrInfo_Text(buffer, sizeof buffer, slot, 0, nullptr);
    return buffer;
  }

  // EN 1990 Table A1.2(B), eq. (6.10): G (γ 1.0/1.35) = 10, Q1 (γ 0/1.5, ψ0 0.7) = 5 and
  // Q2 (γ 0/1.5, ψ0 0.6) = q2 as load cases 1, 2, 3.
  Lastkollektiv* en1990(double q2, int type = 0) {
    Einwirkung* g = action(0);
    Einwirkung* q1 = action(kVariable);
    Einwirkung* q2a = action(kVariable);
    Lastkollektiv* c = collective(type);
    Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(g, 1, 10), 1.0, 1.35, 1, 1);
    Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(q1, 2, 5), 0, 1.5, 0.7, 1.0);
    Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(q2a, 3, q2), 0, 1.5, 0.6, 1.0);
    return c;
  }

  int ids = 0;
  Einwirkungsgruppe* actions = nullptr;
  Results results;
  std::vector<Lastkollektiv*> collectives;
  std::vector<LastkollektivGruppe*> groups;
  MinMaxSuperposition request{};
  SumSuperposition sum{};
};

// EN 1990 6.4.3.2, eq. (6.10) with the factors of Table A1.2(B): each variable action leads
// once (ψ0 for the other), no pass runs without a leading action.
TEST_F(SuperpositionTest, En1990_6_4_3_2_Table_A1_2B_Leading_Actions) {
  struct Case {
    double q2, min, max;
  } cases[] = {
      {4, 10, 24.75},   // max(13.5 + 7.5 + 0.6·1.5·4, 13.5 + 0.7·1.5·5 + 6)
      {-4, 4.0, 21.0},  // min(10 − 3.6, 10 − 6); max 13.5 + 7.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q2);
    TearDown();
    SetUp();
    request_for(1, 1, false);
    ASSERT_EQ(Envelope_Lastkollektiv_Varianten(en1990(c.q2), &request), 1);
    EXPECT_EQ(request.filled, 1);
    EXPECT_DOUBLE_EQ(lo(), c.min);
    EXPECT_DOUBLE_EQ(hi(), c.max);
    EXPECT_EQ(results.calls, 6);  // two passes of three load cases
  }
}

// The accompanying values belong to the governing combination: component 1 is minus
// component 0, so its max comes from G alone at γ = 1.0.
TEST_F(SuperpositionTest, Accompanying_Values_Follow_The_Governing_Combination) {
  request_for(1, 2, false);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(en1990(4), &request), 1);
  EXPECT_EQ(vec(1, 0), (std::vector<double>{24.75, -24.75}));
  EXPECT_EQ(vec(1, 1), (std::vector<double>{10, -10}));
  EXPECT_EQ(vec(0, 1), (std::vector<double>{24.75, -24.75}));
}

// Results with fewer components than the destination: the k = 2 components given fill the
// first two of each of the first two vectors, laid out n = 3 apart; the rest stays as it was.
TEST_F(SuperpositionTest, Results_With_Fewer_Components_Keep_The_Destination_Layout) {
  constexpr double kOld = -777;
  for (const bool as_action : {false, true}) {
    SCOPED_TRACE(as_action);
    TearDown();
    SetUp();
    request_for(1, 3, false);
    request.destination.data = static_cast<double*>(Mem_Malloc(__FILE__, __LINE__, "null", 18 * sizeof(double)));
    request.destination.stride = 18;
    request.destination.maxOffset = 9;
    std::fill(request.destination.data, request.destination.data + 18, kOld);
    results.n = 2;
    Einwirkung* g = action(0);
    Lastfall* l = lastfall(g, 1, 0);
    // Plain (10, 20); as the action's min/max result: both planes (10 20 | 10 20).
    results.values[l] = {10, 20};
    if (as_action) {
      results.values[g] = {10, 20, 10, 20, 10, 20, 10, 20};
      request.action_result = action_result;
    }
    Lastkollektiv* c = collective();
    Add_Lastkollektiv_Eintrag(c, as_action ? kEntryEinwirkung : kEntryLastfall,
                              as_action ? static_cast<void*>(g) : static_cast<void*>(l), 1, 1, 1, 1);
    ASSERT_EQ(Envelope_Lastkollektiv_Varianten(c, &request), 1);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(vec(side, 0), (std::vector<double>{10, 20, kOld})) << side;
      EXPECT_EQ(vec(side, 1), (std::vector<double>{10, 20, kOld})) << side;
      EXPECT_EQ(vec(side, 2), (std::vector<double>{kOld, kOld, kOld})) << side;
    }
  }
}

TEST_F(SuperpositionTest, Provenance_Prints_The_Governing_Terms) {
  request_for(1, 1, true);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(en1990(4), &request), 1);
  EXPECT_EQ(text(Get_ExtrInfo_Slot(request.pool, 0, 0, 1)), "1.35*Lf1+0.7*1.5*Lf2+1.5*Lf3");
  EXPECT_EQ(text(Get_ExtrInfo_Slot(request.pool, 0, 0, 0)), "Lf1");
}

// Which passes run: ψ0 = 1 for every variable action gives one pass without a leading
// action; with the leading choice (0x10000) a leading action leaves the other variable
// action out and a pass without one follows; a permanent action never leads.
TEST_F(SuperpositionTest, Passes_By_Leading_Rules) {
  {
    request_for(1, 1, false);
    Einwirkung* g = action(0);
    Lastkollektiv* c = collective();
    Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(g, 1, 10), 1.0, 1.35, 1, 1);
    Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(action(1), 2, 5), 0, 1.5, 0.7, 0.7);
    Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(action(1), 3, 4), 0, 1.5, 0.6, 0.6);
    ASSERT_EQ(Envelope_Lastkollektiv_Varianten(c, &request), 1);
    EXPECT_DOUBLE_EQ(hi(), 13.5 + 0.7 * 7.5 + 0.6 * 6);
    EXPECT_EQ(results.calls, 3);
  }
  {
    TearDown();
    SetUp();
    request_for(1, 1, false);
    ASSERT_EQ(Envelope_Lastkollektiv_Varianten(en1990(-4, kLkLeadingChoice), &request), 1);
    // Q1 leads: G, Q1; Q2 leads: G, Q2; no leading action: all three.
    EXPECT_EQ(results.calls, 2 + 2 + 3);
    EXPECT_DOUBLE_EQ(lo(), 10 - 6.0);
    EXPECT_DOUBLE_EQ(hi(), 13.5 + 7.5);
  }
  {
    TearDown();
    SetUp();
    request_for(1, 1, false);
    Lastkollektiv* c = collective();
    Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(action(0), 1, 10), 1.0, 1.35, 0.5, 1);
    ASSERT_EQ(Envelope_Lastkollektiv_Varianten(c, &request), 1);
    EXPECT_DOUBLE_EQ(lo(), 5);
    EXPECT_DOUBLE_EQ(hi(), 6.75);
    EXPECT_EQ(results.calls, 1);
  }
}

// Load cases 2, −3 and 5 of one variable action with γ 0/1.5 contribute 0/3, −4.5/0, 0/7.5.
TEST_F(SuperpositionTest, Alternatives_Are_Enveloped_Other_Groups_Added) {
  struct Case {
    int group_type;  // -1: no group, the load cases are of alternative kind 30 themselves
    double min, max;
  } cases[] = {{30, -4.5, 7.5}, {1, -4.5, 10.5}, {-1, -4.5, 7.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group_type);
    TearDown();
    SetUp();
    request_for(1, 1, false);
    Einwirkung* q = action(kVariable);
    Lastfallgruppe* folder =
        c.group_type < 0 ? nullptr
                         : Create_Lastfallgruppe_In(q, c.group_type, 0, 1, 1, "F", 0, nullptr, nullptr);
    const int type = c.group_type < 0 ? 30 : kVariable;
    lastfall(q, 1, 2, folder, type);
    lastfall(q, 2, -3, folder, type);
    lastfall(q, 3, 5, folder, type);
    Lastkollektiv* k = collective();
    Add_Lastkollektiv_Eintrag(k, kEntryEinwirkung, q, 0, 1.5, 1, 1);
    ASSERT_EQ(Envelope_Lastkollektiv_Varianten(k, &request), 1);
    EXPECT_DOUBLE_EQ(lo(), c.min);
    EXPECT_DOUBLE_EQ(hi(), c.max);
  }
}

// Alternatives beside ordinary load cases: the envelope of the alternatives is added to the
// rest, also when the ordinary part comes first and fills the request.
TEST_F(SuperpositionTest, Alternative_Envelope_Is_Added_To_The_Rest) {
  request_for(1, 1, false);
  Einwirkung* g = action(0);
  Einwirkung* q = action(kVariable);
  Lastfallgruppe* folder = Create_Lastfallgruppe_In(q, 30, 0, 1, 1, "F", 0, nullptr, nullptr);
  Lastkollektiv* k = collective();
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall, lastfall(g, 1, 10), 1, 1, 1, 1);
  lastfall(q, 2, 2, folder);
  lastfall(q, 3, -3, folder);
  Add_Lastkollektiv_Eintrag(k, kEntryEinwirkung, q, 0, 1.5, 1, 1);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(k, &request), 1);
  EXPECT_DOUBLE_EQ(lo(), 10 - 4.5);
  EXPECT_DOUBLE_EQ(hi(), 10 + 3);
}

TEST_F(SuperpositionTest, Variants_Replace_The_Own_Entries) {
  request_for(1, 1, false);
  Lastkollektiv* c = collective();
  Add_Lastkollektiv_Eintrag(c, kEntryLastfall, lastfall(action(0), 9, 100), 1, 1, 1, 1);
  Lastkollektiv* a = Create_Lastkollektiv(0, 11, 1, "A");
  Add_Lastkollektiv_Eintrag(a, kEntryLastfall, lastfall(action(0), 1, 10), 1, 1, 1, 1);
  Lastkollektiv* b = Create_Lastkollektiv(0, 12, 2, "B");
  Add_Lastkollektiv_Eintrag(b, kEntryLastfall, lastfall(action(1), 2, -5), 0, 1.5, 1, 1);
  Add_Lastkollektiv_Variante(c, a);
  Add_Lastkollektiv_Variante(c, b);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(c, &request), 1);
  EXPECT_DOUBLE_EQ(lo(), -7.5);
  EXPECT_DOUBLE_EQ(hi(), 10);
}

// A group's sum: factors multiplied (1.35 · 0.7 = 0.945), an action entry for each of its
// load cases, alternatives added like any other load case.
TEST_F(SuperpositionTest, Group_Sum_Multiplies_Factors_And_Adds_Alternatives) {
  request_for(2, 1, true);
  Einwirkung* q = action(kVariable);
  Lastfallgruppe* folder = Create_Lastfallgruppe_In(q, 30, 0, 1, 1, "F", 0, nullptr, nullptr);
  lastfall(q, 2, 2, folder);
  lastfall(q, 3, -3, folder);
  LastkollektivGruppe* g = group();
  Add_GruppenEintrag(g, kEntryLastfall, lastfall(action(0), 1, 10), 1.35, 0.7);
  Add_GruppenEintrag(g, kEntryEinwirkung, q, 1, 1);
  ASSERT_EQ(Superpose_Lastkollektiv(g, &sum), 1);
  EXPECT_EQ(sum.filled, 1);
  EXPECT_DOUBLE_EQ(sum.destination.data[0], 9.45 + 2 - 3);
  EXPECT_DOUBLE_EQ(sum.destination.data[sum.destination.stride], 2 * (9.45 + 2 - 3));
  EXPECT_EQ(text(Get_ExtrInfo_Extra_Slot(sum.pool, 1, 0)), "0.7*1.35*Lf1+Lf2+Lf3");
}

// A permanent load case that stands for an action is that action's load cases; an action
// result callback takes the action's min/max result with (m·f2, m·f1) and no provenance.
TEST_F(SuperpositionTest, Stand_For_Expands_And_Action_Result_Replaces_Expansion) {
  request_for(1, 1, true);
  Einwirkung* g = action(0);
  Lastfall* summary = lastfall(g, 1, 1000, nullptr, 0);
  summary->stand_for = Create_Einwirkung(0, 1, 0, 50, 50, "S", 0, nullptr);
  lastfall(summary->stand_for, 7, 3);
  lastfall(summary->stand_for, 8, 4);
  Lastkollektiv* c = collective();
  Add_Lastkollektiv_Eintrag(c, kEntryLastfall, summary, 1, 1.35, 1, 1);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(c, &request), 1);
  EXPECT_DOUBLE_EQ(lo(), 7);
  EXPECT_DOUBLE_EQ(hi(), 9.45);
  EXPECT_EQ(text(Get_ExtrInfo_Slot(request.pool, 0, 0, 1)), "1.35*(Lf7+Lf8)");

  Einwirkung* q = action(kVariable);
  lastfall(q, 2, 1000);
  results.values[q] = {-2, 6};  // min plane, max plane
  Lastkollektiv* d = collective();
  Add_Lastkollektiv_Eintrag(d, kEntryEinwirkung, q, 0, 1.5, 0.5, 1);
  request.action_result = action_result;
  const int calls = results.calls;
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(d, &request), 1);
  EXPECT_EQ(results.calls, calls);  // no load case asked
  EXPECT_DOUBLE_EQ(lo(), -3);
  EXPECT_DOUBLE_EQ(hi(), 9);
  EXPECT_EQ(Get_ExtrInfo_Slot(request.pool, 0, 0, 1)->count, 0);
}

// An action taken whole is one term, however its load cases are filed in groups.
TEST_F(SuperpositionTest, Action_Result_Counts_Once_With_Folders) {
  request_for(1, 1, false);
  request.action_result = action_result;
  Einwirkung* q = action(kVariable);
  Lastfallgruppe* a = Create_Lastfallgruppe_In(q, 1, 0, 1, 1, "A", 0, nullptr, nullptr);
  Lastfallgruppe* b = Create_Lastfallgruppe_In(q, 30, 0, 2, 2, "B", 0, nullptr, nullptr);
  lastfall(q, 1, 1, a);
  lastfall(q, 2, 1, b);
  results.values[q] = {-2, 6};
  Lastkollektiv* c = collective();
  Add_Lastkollektiv_Eintrag(c, kEntryEinwirkung, q, 0, 1.5, 0.5, 1);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(c, &request), 1);
  EXPECT_DOUBLE_EQ(lo(), -3);
  EXPECT_DOUBLE_EQ(hi(), 9);
}

// The beam solver's one-entry collective (x, 1, 1, 1): min and max with factors 1 and x.
TEST_F(SuperpositionTest, Solver_One_Entry_Collective) {
  struct Case {
    double x, value, min, max;
  } cases[] = {{0, 4, 0, 4}, {0, -4, -4, 0}, {1, 4, 4, 4}, {1, -4, -4, -4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.value);
    TearDown();
    SetUp();
    request_for(1, 1, false);
    Einwirkung* q = action(kVariable);
    lastfall(q, 1, c.value);
    Lastkollektiv* k = collective();
    Add_Lastkollektiv_Eintrag(k, kEntryEinwirkung, q, c.x, 1, 1, 1);
    ASSERT_EQ(Envelope_Lastkollektiv_Varianten(k, &request), 1);
    EXPECT_DOUBLE_EQ(lo(), c.min);
    EXPECT_DOUBLE_EQ(hi(), c.max);
  }
}

TEST_F(SuperpositionTest, Request_Is_Reused_Without_Reallocation) {
  request_for(1, 1, true);
  Lastkollektiv* c = en1990(4);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(c, &request), 1);
  const double* data = request.destination.data;
  Lastkollektiv* d = collective();
  Add_Lastkollektiv_Eintrag(d, kEntryLastfall, lastfall(action(0), 4, -2), 1, 1, 1, 1);
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(d, &request), 1);
  EXPECT_EQ(request.destination.data, data);
  EXPECT_DOUBLE_EQ(lo(), -2);
  EXPECT_DOUBLE_EQ(hi(), -2);
  EXPECT_EQ(text(Get_ExtrInfo_Slot(request.pool, 0, 0, 1)), "Lf4");
  // A collective that yields nothing leaves the request empty.
  Lastkollektiv* empty = collective();
  ASSERT_EQ(Envelope_Lastkollektiv_Varianten(empty, &request), 1);
  EXPECT_EQ(request.filled, 0);
  EXPECT_EQ(request.destination.data, data);
}

// The extremisation envelopes the sums of its groups; with flag 0x1 it keeps every sum.
TEST_F(SuperpositionTest, Extremisation_Envelopes_Groups_And_Keeps_Sums) {
  request_for(1, 2, false);
  Set_Default_NwTypeProvider(&Test_Nw_Types);
  Extremierung* e = Create_Extremierung(0, 1, 1, "E", 100, nullptr);
  ExtremierungSuperposition x{0, 0, lastfall_result, nullptr, nullptr, &results, nullptr, 1, 2, 0,
                              ResultArray{nullptr, 1, 2, 0, 0, 0}, nullptr, nullptr, nullptr};
  ASSERT_EQ(Compute_LastkollektivGruppe(e, &x, kExtrKeepGroups), 1);
  EXPECT_EQ(x.filled, 0);
  EXPECT_EQ(x.group_store, nullptr);

  LastkollektivGruppe* a = group();
  LastkollektivGruppe* b = group();
  Add_GruppenEintrag(a, kEntryLastfall, lastfall(action(0), 1, 10), 1.35, 1);  // (13.5, −13.5)
  Add_GruppenEintrag(b, kEntryLastfall, lastfall(action(1), 2, -4), 1.5, 1);   // (−6, 6)
  Test_Rule_Groups = {a, b};
  x.pool = Create_ExtrInfo(1, 2, 0);
  ASSERT_EQ(Compute_Extremierung(e, &x, kExtrKeepGroups), 1);
  EXPECT_EQ(x.filled, 1);
  EXPECT_EQ(x.store_stride, 4);
  EXPECT_EQ(std::vector<double>(x.group_store, x.group_store + 4),
            (std::vector<double>{13.5, -13.5, -6, 6}));
  const ResultArray& d = x.destination;
  EXPECT_DOUBLE_EQ(d.data[d.minOffset + 0], -6);
  EXPECT_DOUBLE_EQ(d.data[d.maxOffset + 0], 13.5);
  EXPECT_DOUBLE_EQ(d.data[d.maxOffset + 1], -13.5);  // accompanying value of the max
  EXPECT_DOUBLE_EQ(d.data[d.maxOffset + 3], 6);
  // A group's sum is told by its terms, without labels.
  EXPECT_EQ(text(Get_ExtrInfo_Slot(x.pool, 0, 0, 1)), "1.35*Lf1");
  EXPECT_EQ(text(Get_ExtrInfo_Slot(x.pool, 0, 0, 0)), "1.5*Lf2");
  // A store the caller gives, with a row wider than the sums, takes them in their columns;
  // the envelope is the same.
  std::vector<double> given(6, 99.0);
  ExtremierungSuperposition y{0, 0, lastfall_result, nullptr, nullptr, &results, given.data(), 1,
                              2, 6, ResultArray{nullptr, 1, 2, 0, 0, 0}, nullptr, nullptr,
                              nullptr};
  ASSERT_EQ(Compute_Extremierung(e, &y, kExtrKeepGroups), 1);
  EXPECT_EQ(y.group_store, given.data());
  EXPECT_EQ(given, (std::vector<double>{13.5, -13.5, -6, 6, 99, 99}));
  for (int k : {d.minOffset, d.minOffset + 1, d.maxOffset, d.maxOffset + 1, d.maxOffset + 3})
    EXPECT_EQ(y.destination.data[k], d.data[k]) << k;
  Mem_Free(__FILE__, __LINE__, "null", y.destination.data);
  // Handed over one at a time, each group's sum comes in one column that is cleared before
  // it (a group without values gives zeros); the envelope is the same. A zero answer stops.
  LastkollektivGruppe* none = group();
  Test_Rule_Groups = {a, none, b};
  struct Seen {
    std::vector<int> groups;
    std::vector<double> sums;
    int stop_at = -1;
  } seen;
  std::vector<double> one(2, 99.0);
  ExtremierungSuperposition z{0, 0, lastfall_result, nullptr, nullptr, &results, one.data(), 1,
                              2, 2, ResultArray{nullptr, 1, 2, 0, 0, 0}, nullptr, nullptr,
                              &seen};
  z.each_group = [](void* context, int32_t i, const ResultArray* sum) {
    auto* s = static_cast<Seen*>(context);
    s->groups.push_back(i);
    s->sums.insert(s->sums.end(), sum->data, sum->data + 2);
    return i == s->stop_at ? 0 : 1;
  };
  ASSERT_EQ(Compute_Extremierung(e, &z, kExtrKeepGroups), 1);
  EXPECT_EQ(seen.groups, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(seen.sums, (std::vector<double>{13.5, -13.5, 0, 0, -6, 6}));
  for (int k : {d.minOffset, d.minOffset + 1, d.maxOffset, d.maxOffset + 1, d.maxOffset + 3})
    EXPECT_EQ(z.destination.data[k], d.data[k]) << k;
  seen = Seen{{}, {}, 1};
  EXPECT_EQ(Compute_Extremierung(e, &z, kExtrKeepGroups), 0);
  EXPECT_EQ(seen.groups, (std::vector<int>{0, 1}));
  Mem_Free(__FILE__, __LINE__, "null", z.destination.data);
  Test_Rule_Groups = {a, b};

  // The check's envelope over a collective, a group and the extremisation.
  Nachweis* check = Create_Nachweis(0, 1, 1, "N", 1, nullptr);
  Lastkollektiv* k = Create_Lastkollektiv_In(check, 0, 1, 1, "K");
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall, lastfall(action(0), 3, 20), 1, 1, 1, 1);
  LastkollektivGruppe* g = Create_LastkollektivGruppe_In(check, 0, 2, 2, "G");
  Add_GruppenEintrag(g, kEntryLastfall, lastfall(action(1), 4, -30), 1, 1);
  Extremierung* ce = Create_Extremierung_In(check, 0, 3, 3, "E", 100, nullptr);
  ASSERT_NE(ce, nullptr);
  request.pool = Create_ExtrInfo(1, 2, 0);
  ASSERT_EQ(Superpose_Nachweis(check, &request, 0x7), 1);
  EXPECT_DOUBLE_EQ(lo(0), -30);
  EXPECT_DOUBLE_EQ(hi(0), 20);
  EXPECT_DOUBLE_EQ(lo(1), -20);
  EXPECT_DOUBLE_EQ(hi(1), 30);
  EXPECT_EQ(text(Get_ExtrInfo_Slot(request.pool, 0, 0, 0)), "Lk2:Lf4");
  EXPECT_EQ(text(Get_ExtrInfo_Slot(request.pool, 0, 0, 1)), "Lf3");

  Mem_Free(__FILE__, __LINE__, "null", x.destination.data);
  Mem_Free(__FILE__, __LINE__, "null", x.group_store);
  Free_ExtrInfo(x.pool);
  Free_Nachweis(check);
  Free_Extremierung(e);
}

}  // namespace
