// Binding result-block cases to their check-model objects: one rule by identifier for every
// source code, with checks whose identifier (their type code, as the wall program gives
// it) differs from their number.
#include <gtest/gtest.h>


#include "checkengine/result_codes.h"
#include "checkengine/result_sources.h"
#include "checkengine/result_tables.h"
#include "rule_members.h"
#include "support/reset_all.h"

namespace {

class ResultSourcesTest : public ::testing::Test {
 protected:
  // Check 409 (number 1): Lastkollektiv id 7, LastkollektivGruppe id 3, Extremierung id 2
  // generating groups with ids 1 and 2. Check 12 (number 2): LastkollektivGruppe id 3.
  void SetUp() override {
    Reset_All_State();
    set_ = Create_Nachweisgruppe_Typed(0, 900, 1, "Set", 0, nullptr);
    steel_ = Create_Nachweis_In(set_, 0, 409, 1, "Stahl", 409, nullptr);
    extremisation_ = Create_Lastkollektiv_In(steel_, 0, 7, 1, "E");
    own_group_ = Create_LastkollektivGruppe_In(steel_, 0, 3, 1, "LK");
    rule_ = Rule_In(steel_, 2);
    for (int32_t id = 1; id <= 2; ++id) Rule_Member(rule_, id, 10 + id);
    other_ = Create_Nachweis_In(set_, 0, 12, 2, "Zweiter", 12, nullptr);
    other_group_ = Create_LastkollektivGruppe_In(other_, 0, 3, 1, "LK");
  }
  void TearDown() override {
    Free_Rule_Members();
    Free_Nachweisgruppe(set_);
    Reset_All_State();
  }
  LastkollektivGruppe* member(int i) { return g_rule_members[rule_][std::size_t(i)]; }

  Nachweisgruppe* set_ = nullptr;
  Nachweis* steel_ = nullptr;
  Nachweis* other_ = nullptr;
  Lastkollektiv* extremisation_ = nullptr;
  LastkollektivGruppe* own_group_ = nullptr;
  LastkollektivGruppe* other_group_ = nullptr;
  Extremierung* rule_ = nullptr;
};

TEST_F(ResultSourcesTest, EachSourceCodeFindsItsObjectByIdentifier) {
  struct Case {
    const char* what;
    int sub_kind;
    int check;
    int32_t number;
    const void* object;  // expected source
    int32_t bound;       // expected case number
  };
  const Case cases[] = {
      {"the set", 405, 0, 1, set_, 900},
      {"a Lastkollektiv", 40907, 409, 7, extremisation_, 7},
      {"a group of the check", 40911, 409, 3, own_group_, 3},
      {"sub-kind 111 as code 11", 111, 409, 3, own_group_, 3},
      {"the same id in the other check", 1211, 12, 3, other_group_, 3},
      {"a group of a rule", 40911, 409, Make_Result_Code(2, 2), member(1), 2},
      {"packed group 1 collective 1 of no rule 1", 40911, 409, -2147221503, nullptr,
       -2147221503},
      {"a packed code without group", 40911, 409, Make_Result_Code(0, 3), own_group_, 3},
      {"the check", 40915, 409, 1, steel_, 409},
      {"an Extremierung", 40921, 409, 2, rule_, 2},
      {"a check number that is no identifier", 40915, 1, 1, nullptr, 1},
      {"an unknown group", 40911, 409, 99, nullptr, 99},
      {"another code", 402, 409, 3, nullptr, 3},
  };
  for (const Case& c : cases) {
    ResultBlock* block = Create_ResultBlock(1, c.sub_kind, 0, 0, 0, 0, 1);
    ASSERT_NE(block, nullptr);
    block->case_checks[0] = c.check;
    block->case_numbers[0] = c.number;
    EXPECT_EQ(Bind_ResultBlock_Sources(block, set_), 1) << c.what;
    EXPECT_EQ(block->case_sources[0], c.object) << c.what;
    EXPECT_EQ(block->case_numbers[0], c.bound) << c.what;
  }
  EXPECT_EQ(Bind_ResultBlock_Sources(nullptr, set_), 0);
}

TEST_F(ResultSourcesTest, PackedCodeOfGroupOneCollectiveOne) {
  // A rule with identifier 1 holding a group with identifier 1: 0x80040001 binds to it.
  Extremierung* first = Rule_In(steel_, 1);
  Rule_Member(first, 5, 1);
  LastkollektivGruppe* target = Rule_Member(first, 1, 1);
  ResultBlock* block = Create_ResultBlock(1, 40911, 0, 0, 0, 0, 1);
  block->case_checks[0] = 409;
  block->case_numbers[0] = -2147221503;
  Resolve_ResultBlock_Sources(set_, block);
  EXPECT_EQ(block->case_sources[0], target);
  EXPECT_EQ(block->case_numbers[0], 1);
}

TEST_F(ResultSourcesTest, BoundCasesKeepTheirObjectAndAllBlocksAreBound) {
  ResultBlock* a = Create_ResultBlock(1, 40915, 0, 0, 0, 0, 2);
  ResultBlock* b = Create_ResultBlock(2, 1215, 0, 0, 0, 0, 1);
  int kept = 0;
  a->case_checks[0] = 409;
  a->case_sources[0] = &kept;
  a->case_numbers[0] = 5;
  a->case_checks[1] = 409;
  b->case_checks[0] = 12;
  ASSERT_EQ(Resolve_All_ResultBlocks(set_), 1);
  EXPECT_EQ(a->case_sources[0], &kept);
  EXPECT_EQ(a->case_numbers[0], 5);
  EXPECT_EQ(a->case_sources[1], steel_);
  EXPECT_EQ(b->case_sources[0], other_);
  // Bound again: nothing changes.
  Resolve_All_ResultBlocks(set_);
  EXPECT_EQ(a->case_sources[1], steel_);
  EXPECT_EQ(a->case_numbers[1], 409);
}

TEST_F(ResultSourcesTest, BindingSkipsTheLeadingRunBoundBeforeAndSeeksOpenCasesAgain) {
  // a and b bind fully; c names check 77, which the set does not hold, so the run ends at
  // b and d behind c is bound all the same. Once c names check 12 the next binding finds
  // it. A source set back to null, a freed marked block and a restored list each make the
  // binding look at the blocks again.
  ResultBlock* a = Create_ResultBlock(1, 40915, 0, 0, 0, 0, 1);
  ResultBlock* b = Create_ResultBlock(1, 1215, 0, 0, 0, 0, 1);
  ResultBlock* c = Create_ResultBlock(1, 1215, 0, 0, 0, 0, 2);
  ResultBlock* d = Create_ResultBlock(1, 40915, 0, 0, 0, 0, 1);
  a->case_checks[0] = d->case_checks[0] = 409;
  b->case_checks[0] = c->case_checks[0] = 12;
  c->case_checks[1] = 77;
  Resolve_All_ResultBlocks(set_);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), b);
  EXPECT_EQ(c->case_sources[0], other_);
  EXPECT_EQ(c->case_sources[1], nullptr);
  EXPECT_EQ(d->case_sources[0], steel_);
  c->case_checks[1] = 12;
  Resolve_All_ResultBlocks(set_);
  EXPECT_EQ(c->case_sources[1], other_);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), d);

  ResultTableDesc table;
  table.rows = 1;
  table.get_values = [](int, int) -> const double* { return nullptr; };
  ASSERT_EQ(Set_ResultBlock_Case(a, 0, 409, nullptr, &table, 0), 1);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), nullptr);
  Resolve_All_ResultBlocks(set_);
  EXPECT_EQ(a->case_sources[0], steel_);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), d);

  Free_ResultBlock(d);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), c);
  ResultBlock* e = Create_ResultBlock(1, 40915, 0, 0, 0, 0, 1);
  e->case_checks[0] = 409;
  Resolve_All_ResultBlocks(set_);
  EXPECT_EQ(e->case_sources[0], steel_);

  ResultBlockList saved{};
  Save_ResultBlock_List(&saved);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), nullptr);
  Restore_ResultBlock_List(&saved);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), nullptr);
  Resolve_All_ResultBlocks(set_);
  EXPECT_EQ(Get_ResultBlock_Bound_Mark(), e);
}

}  // namespace
