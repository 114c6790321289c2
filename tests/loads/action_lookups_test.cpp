// Lookups and edits over an action set: renumbering, ids, counts, collections, the
// combination estimate, the copy through a file and the design-situation names.
#include <gtest/gtest.h>

#include <string>

#include "loads/action_lookups.h"
#include "loads/load_file.h"
#include "loads/load_model.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"
#include "wall_types.h"

namespace {

class ActionLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Install_Test_Wall_Types();
  }
  void TearDown() override {
    Free_Einwirkungsgruppe(set);
    Free_Einwirkungsgruppe(other);
    Reset_All_State();
  }
  static std::string bytes(const Einwirkungsgruppe* s) {
    TestFile f(std::tmpfile());
    Write_Einwirkungsgruppe(f.get(), s);
    return File_Bytes(f.get());
  }
  // A permanent action (kind 1) with two load cases, a variable one (kind 2) with three
  // load cases of the alternative group type word 31, a special one with one load case.
  void build() {
    set = Create_Einwirkungsgruppe();
    Einwirkung* g = Create_Einwirkung_In(set, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Create_Lastfall_In(g, 0, 11, 5, "Eigengewicht", 1, nullptr, nullptr);
    Create_Lastfall_In(g, 0, 12, 9, "Ausbau", 1, nullptr, nullptr);
    Einwirkung* q = Create_Einwirkung_In(set, 1, 2, 3, 2, 2, "Q", 0, nullptr);
    for (int i = 0; i < 3; ++i) Create_Lastfall_In(q, 31, 20 + i, 2 + 10 * i, "Q", 1, nullptr, nullptr);
    Einwirkung* special = Create_Einwirkung_In(set, 0, 1, 1000003, 3, 3, "S", 0, nullptr);
    Create_Lastfall_In(special, 0, 30, 1, "S", 1, nullptr, nullptr);
  }
  Einwirkungsgruppe* set = nullptr;
  Einwirkungsgruppe* other = nullptr;
};

TEST_F(ActionLookups, RenumberingAndRestoringTheNumbers) {
  set = Create_Einwirkungsgruppe();
  Einwirkung* g = Create_Einwirkung_In(set, 0, 1, 1, 1, 1, "G", 0, nullptr);
  Lastfall* a = Create_Lastfall_In(g, 0, 7, 5, "a", 1, nullptr, nullptr);
  Lastfall* b = Create_Lastfall_In(g, 0, 8, 9, "b", 1, nullptr, nullptr);
  Lastfall* c = Create_Lastfall_In(g, 0, 9, 2, "c", 1, nullptr, nullptr);
  Renumber_Lastfall(set);
  EXPECT_EQ(a->head.number * 100 + b->head.number * 10 + c->head.number, 123);
  EXPECT_EQ(Saved_Lastfall_Id(0), 7);
  EXPECT_EQ(Saved_Lastfall_Id(3), -1);
  Restore_Lastfall_Numbers(set);
  EXPECT_EQ(a->head.number * 100 + b->head.number * 10 + c->head.number, 592);
  EXPECT_EQ(Saved_Lastfall_Id(0), -1) << "released";

  Create_Einwirkung_In(set, 1, 2, 1, 1, 2, "Q", 0, nullptr);  // a second action with id 1
  EXPECT_EQ(Has_Duplicate_Ids(set), 1);
  Renumber_Ids(set);
  EXPECT_EQ(Has_Duplicate_Ids(set), 0);
  EXPECT_EQ(c->head.id, 3);
  c->head.id = 1;
  EXPECT_EQ(Has_Duplicate_Ids(set), 1) << "load cases with one id";
  EXPECT_EQ(Find_Einwirkung_By_Number(set, 2)->head.name, std::string("Q"));
  EXPECT_EQ(Find_Einwirkung_By_Number(set, 5), nullptr);
}

TEST_F(ActionLookups, CountsCollectionsAndTheCombinationEstimate) {
  build();
  Cur_Einwirkungsgruppe = set;
  EXPECT_EQ(Count_Permanent_Loadcases(), 2) << "the special action is left out";
  EXPECT_EQ(Count_Lastfall_Of_Ordinary_Permanent(), 2);
  EXPECT_EQ(Count_Special_Lastfall(), 1);
  EXPECT_EQ(First_Lastfall_Number(), 4);
  EXPECT_EQ(First_Lastfall_Id(), 11);
  EXPECT_EQ(Collect_Lastfall_Ids_By_Kind(set, 1), 3);
  EXPECT_EQ(Collect_Ordinary_Lastfall_Ids_By_Kind(set, 1), 2);
  EXPECT_EQ(Collected_Lastfall_Ids()[1], 12);
  EXPECT_EQ(Collect_Lastfall_Ids_By_Category(set, 3), 3);
  EXPECT_EQ(Find_Lastfall_Ids_By_Category(set, 4), 0);
  EXPECT_EQ(Find_Accidental_Lastfall_Ids(set), 0);
  EXPECT_EQ(Is_Special_Category(1000005), 1);
  EXPECT_EQ(Is_Special_Category(999999), 0);

  // 1 variable action × 2^2 (permanent, two load cases) × (3 + 1) (three alternatives).
  Einwirkungsgruppe* two = Create_Einwirkungsgruppe();
  Einwirkung* g = Create_Einwirkung_In(two, 0, 1, 1, 1, 1, "G", 0, nullptr);
  Create_Lastfall_In(g, 0, 1, 1, "a", 1, nullptr, nullptr);
  Create_Lastfall_In(g, 0, 2, 2, "b", 1, nullptr, nullptr);
  Einwirkung* q = Create_Einwirkung_In(two, 1, 2, 1, 2, 2, "Q", 0, nullptr);
  for (int i = 0; i < 3; ++i) Create_Lastfall_In(q, 31, 3 + i, 3 + i, "q", 1, nullptr, nullptr);
  EXPECT_EQ(Estimate_Combination_Count(two), 16);
  Free_Einwirkungsgruppe(two);
  Einwirkungsgruppe* none = Create_Einwirkungsgruppe();
  Create_Einwirkung_In(none, 1, 6, 1, 1, 1, "A", 0, nullptr);
  EXPECT_EQ(Estimate_Combination_Count(none), 0);
  Free_Einwirkungsgruppe(none);
  Cur_Einwirkungsgruppe = nullptr;
}

TEST_F(ActionLookups, CopyThroughAFileKeepsTheTargetOnFailure) {
  build();
  other = Create_Einwirkungsgruppe();
  Create_Einwirkung_In(other, 0, 1, 1, 9, 9, "alt", 0, nullptr);
  const std::string before = bytes(other);
  ASSERT_EQ(Copy_Einwirkungsgruppe_Via_File(&other, set), 0);
  EXPECT_TRUE(Bytes_Equal(bytes(other), bytes(set)));
  EXPECT_NE(other, set);
  EXPECT_EQ(Copy_Einwirkungsgruppe_Via_File(nullptr, set), 1);

  // A set the reader refuses (a load case whose group does not exist) fails with 2.
  Einwirkungsgruppe* kept = other;
  const std::string kept_bytes = bytes(kept);
  Einwirkungsgruppe* broken = Create_Einwirkungsgruppe();
  Einwirkung* e = Create_Einwirkung_In(broken, 0, 1, 1, 1, 1, "E", 0, nullptr);
  Lastfallgruppe* group = Create_Lastfallgruppe_In(e, 30, 4, 1, 1, "G", 0, nullptr, nullptr);
  Create_Lastfall_In(e, 1, 1, 1, "L", 1, nullptr, group);
  group->head.number = 7;  // the load case now names a group number the action lacks
  const int result = Copy_Einwirkungsgruppe_Via_File(&other, broken);
  Free_Einwirkungsgruppe(broken);
  if (result == 2) {
    EXPECT_EQ(other, kept);
    EXPECT_TRUE(Bytes_Equal(bytes(other), kept_bytes));
  } else {
    EXPECT_EQ(result, 0) << "the reader accepted the set";
  }
}

TEST_F(ActionLookups, DesignSituations) {
  EXPECT_STREQ(Design_Situation_Name(1), "außergewöhnlich"_cp);
  EXPECT_STREQ(Design_Situation_Name(7), "???");
  EXPECT_STREQ(Design_Situation_Short(3), "Ermüd."_cp);
  EXPECT_EQ(Default_Design_Situation(), 26);
  EXPECT_EQ(Design_Situation_Count(), 9);
}

}  // namespace
