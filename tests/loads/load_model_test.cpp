// The load model: creation with type tables, lists, lookups over the set, iterators,
// combination kinds and imperfection ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/load_model.h"
#include "wall_types.h"

namespace {

using LoadModel = WallSetTest;

// Ids of the load cases in flat order.
std::vector<int> flat_ids(const Einwirkungsgruppe* set) {
  std::vector<int> ids;
  // The returned pointer is used unchecked, which relies on each index below the total count
  // giving a load case.
  for (int32_t i = 0; i < Count_All_Lastfall(set); ++i)
    ids.push_back(Get_Lastfall_By_Index(set, i)->head.id);
  return ids;
}

// The create hook runs while only the owner is filled in. Id, name and group are set afterwards,
// so a hook that read them would find 0 and null.
TEST_F(LoadModel, CreateHookSeesTheHalfBuiltRecordAndDataIsFreedWithIt) {
  Einwirkung* e = action(1, 1);
  Lastfallgruppe* g = Create_Lastfallgruppe_In(e, 30, 0, 5, 5, "G", 0, nullptr, nullptr);
  Lastfall* lf = Create_Lastfall_In(e, 1, 7, 8, "LF 7", 1, nullptr, g);
  ASSERT_NE(lf, nullptr);
  EXPECT_EQ(Wall_Calls.create, 1);
  EXPECT_EQ(Wall_Calls.seen.owner, e);
  EXPECT_EQ(Wall_Calls.seen.head.id, 0);
  EXPECT_EQ(Wall_Calls.seen.head.name, nullptr);
  EXPECT_EQ(Wall_Calls.seen.group, nullptr);
  EXPECT_EQ(lf->group, g);
  EXPECT_EQ(lf->table, &Test_Lastfall_Table);
  EXPECT_STREQ(lf->head.name, "LF 7");
  // Compared for equality: adding the group sets this one bit, and creating the load case adds no
  // other.
  EXPECT_EQ(e->flags, kEwHasGroups);
  EXPECT_EQ(e->table, nullptr) << "the wall gives actions no table";
}

TEST_F(LoadModel, GivenDataBelongsToTheRecordEvenWhenCreationFails) {
  // Appending to no action fails: the record and the data handed in go with it.
  auto* data = new TestLastfallSettings;
  // Data handed in is released through the type table like data made there, so the test counts it
  // as alive by hand.
  ++Wall_Calls.alive;
  EXPECT_EQ(Create_Lastfall_In(nullptr, 1, 1, 1, "L", 1, data, nullptr), nullptr);
  EXPECT_EQ(Wall_Calls.free, 1);
  EXPECT_EQ(Wall_Calls.create, 0) << "given data is not replaced by fresh data";
}

TEST_F(LoadModel, ListOperationsKeepTheirIndexRules) {
  Einwirkung* e = action(1, 1);
  Lastfall* a = lastfall(e, 1);
  Lastfall* b = lastfall(e, 2);
  // Created with e as owner but not yet in its list, which is why the count is still 2 below.
  Lastfall* c = Create_Lastfall(1, 3, 3, "L", 1, nullptr, e, nullptr);
  // With two entries the valid positions are 0 to 2. A refused insert leaves c with the caller,
  // who can try again.
  EXPECT_EQ(Insert_Lastfall(e, 3, c), 0);
  EXPECT_EQ(Insert_Lastfall(e, -1, c), 0);
  EXPECT_EQ(Count_Lastfall(e), 2);
  EXPECT_EQ(Insert_Lastfall(e, 2, c), 1) << "at count it appends";
  EXPECT_EQ(Get_Lastfall(e, 2), c);
  EXPECT_EQ(Swap_Lastfall(e, 0, 3), 0);
  // The order changes from a, b, c to c, b, a, so a is found at index 2 and c is the one removed
  // from index 0.
  EXPECT_EQ(Swap_Lastfall(e, 0, 2), 1);
  EXPECT_EQ(Index_Of_Lastfall(e, a), 2);
  EXPECT_EQ(Remove_Lastfall(e, 0), c);
  EXPECT_EQ(Remove_Lastfall(e, 5), nullptr);
  // Removing only unlinks the record and hands it back; freeing it is up to the caller.
  Free_Lastfall(c);
  EXPECT_EQ(Index_Of_Lastfall(e, c), -1);
  EXPECT_EQ(Index_Of_Lastfall(e, b), 0);
  EXPECT_EQ(Add_Lastfall(e, nullptr), 0);
  EXPECT_EQ(Count_Lastfall(nullptr), 0);
}

// The flat index runs through the actions in list order and passes over empty ones: 4 is at 0, 9
// at 1 and the imperfection at 2.
TEST_F(LoadModel, LookupsOverTheSet) {
  action(0, 1);  // no load cases
  Einwirkung* e2 = action(1, 2);
  Einwirkung* imperfections = action(1, 3);
  imperfections->flags |= kEwImperfektionen;
  lastfall(e2, 4);
  lastfall(e2, 9);
  Lastfall* imperfection = lastfall(imperfections, Make_Imperfektion_Id(1));
  imperfection->head.number = Make_Imperfektion_Nr(0);
  EXPECT_EQ(Count_All_Lastfall(set_), 3);
  EXPECT_EQ((flat_ids(set_)), (std::vector<int>{4, 9, 50001}));
  EXPECT_EQ(Get_Lastfall_By_Index(set_, 3), nullptr);
  EXPECT_EQ(Get_Lastfall_By_Index(set_, -1), nullptr);
  EXPECT_EQ(Get_Lastfall_By_Index(nullptr, 0), nullptr);
  EXPECT_EQ(Get_Lastfall_Flat_Index(set_, imperfection), 2);
  EXPECT_EQ(Find_Lastfall(set_, 9), Get_Lastfall(e2, 1));
  // Found by its number 50000, which is one less than its id 50001.
  EXPECT_EQ(Find_Lastfall_Number(set_, 50000), imperfection);
  EXPECT_EQ(Max_All_Lastfall_Id(set_), 9) << "imperfections do not count";
  // The marked action has id 3, yet the result is 2, so the flag decides and not the position or
  // the id.
  EXPECT_EQ(Max_Einwirkung_Id(set_), 2) << "the imperfection action does not count";
  EXPECT_EQ(Find_Einwirkung_Name(set_, "E"), Get_Einwirkung(set_, 0));
  // All three names have to go, so that the search below meets nothing but missing names.
  ZEPParam_Free_Head(&Get_Einwirkung(set_, 0)->head);
  ZEPParam_Free_Head(&e2->head);
  ZEPParam_Free_Head(&imperfections->head);
  EXPECT_EQ(Find_Einwirkung_Name(set_, ""), nullptr) << "a missing name never matches";
}

// For an imperfection both values are offsets from 50000: id 50012 gives 12 and number 50003 gives
// 3. Id 50000 itself is still an ordinary load case and gives -1 for both.
TEST_F(LoadModel, ImperfectionIds) {
  struct Case {
    int32_t id, number;
    int is, nummer, nr;
  };
  // Imperfections have ids above 50000; number = index + 50000.
  const Case cases[] = {
      {50000, 50000, 0, -1, -1},
      {50001, 50000, 1, 1, 0},
      {50012, 50003, 1, 12, 3},
      {7, 7, 0, -1, -1},
  };
  Einwirkung* e = action(1, 1);
  for (const Case& c : cases) {
    Lastfall* lf = Create_Lastfall_In(e, 1, c.id, c.number, "I", 1, nullptr, nullptr);
    EXPECT_EQ(Is_Imperfektion(lf), c.is) << c.id;
    EXPECT_EQ(Get_Imperfektion_Nummer(lf), c.nummer) << c.id;
    EXPECT_EQ(Get_Imperfektion_Nr(lf), c.nr) << c.id;
  }
  EXPECT_EQ(Is_Imperfektion(nullptr), 0);
  EXPECT_EQ(Make_Imperfektion_Id(1), 50001);
}

// A load case takes its kind from its group if it has one, and from its own type word otherwise.
// So 33 in a group of type 1000 gives 1, while 33 without a group stays 33.
TEST_F(LoadModel, CombinationKinds) {
  Einwirkung* e = action(1, 1);
  struct Case {
    int32_t group_type;  // -1: no group
    int32_t case_type;
    int kombi;
  };
  const Case cases[] = {
      {30, 1, 56}, {0, 1, 0}, {1000, 33, 1}, {1, 0, 1}, {-1, 33, 33}, {-1, 0, 0},
  };
  for (const Case& c : cases) {
    Lastfallgruppe* g = c.group_type < 0 ? nullptr
                                         : Create_Lastfallgruppe_In(e, c.group_type, 0, 1, 1,
                                                                    "G", 0, nullptr, nullptr);
    Lastfall* lf = Create_Lastfall_In(e, c.case_type, 1, 1, "L", 1, nullptr, g);
    EXPECT_EQ(Get_Lastfall_Kombi_Typ(lf), c.kombi) << c.group_type << "/" << c.case_type;
  }
  EXPECT_EQ(Get_Lastfall_Kombi_Typ(nullptr), 1);
  // The groups were added in the order of the table, so index 0 has type word 30 and index 1 has
  // type word 0.
  EXPECT_EQ(Get_Lastfallgruppe_Kombi_Typ(Get_Lastfallgruppe(e, 0)), 30);
  // Type word 0 leaves the choice to the hook; with none set the kind is 1.
  EXPECT_EQ(Get_Lastfallgruppe_Kombi_Typ(Get_Lastfallgruppe(e, 1)), 1);
  Set_Kombi_Typ_Hook([](void*, Nachweis*) { return 30; });
  EXPECT_EQ(Get_Lastfallgruppe_Kombi_Typ(Get_Lastfallgruppe(e, 1)), 30);
  Lastfall* summe = Get_Lastfall(e, 0);
  // The hook answers 30 here, but it has no effect as long as the load case stands for no action.
  EXPECT_EQ(Get_Summe_Kombi_Typ(summe), 1) << "no stand-for action";
  summe->stand_for = Create_Einwirkung(0, 1, 1, 0, 0, "S", 0, nullptr);
  // The hook's 30 turns into 56, just as a load case in a group of type word 30 gets 56 in the
  // table above.
  EXPECT_EQ(Get_Summe_Kombi_Typ(summe), 56);
  // The hook is global, so it must be taken off again or later tests would get 30 too.
  Set_Kombi_Typ_Hook(nullptr);
  EXPECT_EQ(Get_Summe_Kombi_Typ(summe), 1);
}

// Iterator callbacks that record what they saw.
struct Visits {
  std::vector<int> ids;
  int answer = 1;
  // Counts visits from 0, so -1 matches none and the walk runs to its end.
  int stop_at = -1;  // answer 0 on this visit
};

int visit_lastfall(Lastfall* lf, int*, void* user) {
  auto* v = static_cast<Visits*>(user);
  v->ids.push_back(lf->head.id);
  // The id is already stored, so the size less one is the index of this visit. With stop_at 0 the
  // first visit gives 1 - 1 = 0 and answers 0.
  return static_cast<int>(v->ids.size()) - 1 == v->stop_at ? 0 : v->answer;
}

// An answer of 0 ends the walk at once and is the result. Otherwise the walk goes on and returns
// the last answer, and -1 frees the record just visited.
TEST_F(LoadModel, IteratorResults) {
  Einwirkung* e1 = action(1, 1);
  Einwirkung* e2 = action(1, 2);
  lastfall(e1, 11);
  lastfall(e1, 12);
  lastfall(e2, 21);

  Visits stop{.ids = {}, .answer = 1, .stop_at = 0};
  EXPECT_EQ(Iterate_Lastfall(set_, visit_lastfall, &stop), 0);
  EXPECT_EQ(stop.ids, (std::vector<int>{11}));

  Visits all;
  EXPECT_EQ(Iterate_Lastfall(set_, visit_lastfall, &all), 1);
  EXPECT_EQ(all.ids, (std::vector<int>{11, 12, 21}));

  Visits remove{.ids = {}, .answer = -1, .stop_at = -1};
  EXPECT_EQ(Iterate_Lastfall(set_, visit_lastfall, &remove), -1);
  // Load case 12 is still met after 11 was taken out before it, so removal does not make the walk
  // skip the next entry.
  EXPECT_EQ(remove.ids, (std::vector<int>{11, 12, 21}));
  EXPECT_EQ(Count_All_Lastfall(set_), 0);
  EXPECT_EQ(Wall_Calls.alive, 0);

  EXPECT_EQ(Iterate_Lastfall(set_, visit_lastfall, &all), 0) << "no callback, result 0";
  // Emptying the actions has not removed them; both are still listed and are freed here.
  EXPECT_EQ(Iterate_Einwirkung(set_, [](Einwirkung*, int*, void*) { return -1; }, nullptr), -1);
  EXPECT_EQ(Count_Einwirkung(set_), 0);
}

TEST_F(LoadModel, GroupFreedByAnIteratorLeavesNoLinkBehind) {
  Einwirkung* e = action(1, 1);
  Lastfallgruppe* parent = Create_Lastfallgruppe_In(e, 30, 0, 1, 1, "A", 0, nullptr, nullptr);
  Lastfallgruppe* child = Create_Lastfallgruppe_In(e, 1, 0, 2, 2, "B", 0, nullptr, parent);
  Lastfall* lf = lastfall(e, 1, parent);
  // Group 1 is freed on the first visit, but the child is visited last and answers 1, so the
  // overall result is 1.
  const int result = Iterate_Lastfallgruppe(
      set_, [](Lastfallgruppe* g, int*, void*) { return g->head.id == 1 ? -1 : 1; }, nullptr);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(Count_Lastfallgruppe(e), 1);
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_EQ(lf->group, nullptr);
}

// Load pictures carry the id of their load case in their record, so the walk is visible.
int visit_picture(Lastbild* picture, int* position, void* user) {
  auto* seen = static_cast<std::vector<std::string>*>(user);
  std::string s = std::to_string(static_cast<TestPictureRecord*>(picture->record)->value);
  // The first three ints are the indexes of action, load case and picture. For a picture of a
  // stand-for action the third is -1 and the last two hold its load case and picture there. The
  // sum action has -1 as its action index.
  for (int i = 0; i < 5; ++i) s += " " + std::to_string(position[i]);
  seen->push_back(s);
  return 1;
}

// Flag 2 visits the stand-for action's pictures in place of the load case's own, and 1 adds the
// own ones after them. Flag 8 visits the sum action in place of the permanent ones, and 4 keeps
// those too. Flags 1 and 4 change nothing alone, so 5 is the plain walk.
TEST_F(LoadModel, IterateAllLastbildByFlags) {
  // Permanent action 1 (load case 10), other action 2 (load case 20, which stands for an
  // action with load case 25); the sum action holds load case 90.
  picture(lastfall(action(0, 1), 10), 10);
  Lastfall* lf20 = lastfall(action(1, 2), 20);
  picture(lf20, 20);
  lf20->stand_for = Create_Einwirkung(1, 2, 1, 9, 9, "F", 0, nullptr);
  picture(lastfall(lf20->stand_for, 25), 25);
  Einwirkung* summe = Create_Einwirkung(0, 1, 1, 0, 0, "Summe", 0, nullptr);
  picture(lastfall(summe, 90), 90);

  struct Case {
    int flags;
    bool with_summe;
    std::vector<std::string> seen;  // record, then the five position ints
  };
  const Case cases[] = {
      {5, false, {"10 0 0 0 -1 -1", "20 1 0 0 -1 -1"}},
      {8, false, {"10 0 0 0 -1 -1", "20 1 0 0 -1 -1"}},
      {8, true, {"90 -1 0 0 -1 -1", "20 1 0 0 -1 -1"}},
      {12, true, {"90 -1 0 0 -1 -1", "10 0 0 0 -1 -1", "20 1 0 0 -1 -1"}},
      {10, true, {"90 -1 0 0 -1 -1", "25 1 0 -1 0 0"}},
      {3, false, {"10 0 0 0 -1 -1", "25 1 0 -1 0 0", "20 1 0 0 -1 -1"}},
  };
  for (const Case& c : cases) {
    // The same sum action is attached or taken off for each case. With flag 8 and no sum action
    // the permanent action is walked as usual.
    set_->summe = c.with_summe ? summe : nullptr;
    std::vector<std::string> seen;
    EXPECT_EQ(Iterate_All_Lastbild(set_, visit_picture, &seen, c.flags), 1) << c.flags;
    EXPECT_EQ(seen, c.seen) << "flags " << c.flags;
  }

  // -1 releases each picture met; the stand-for action's too.
  set_->summe = summe;
  // 11 is 8 + 2 + 1: the sum action's picture 90, then 25 from the stand-for action, then the load
  // case's own 20. Without the 1 picture 20 would stay.
  EXPECT_EQ(Iterate_All_Lastbild(set_, [](Lastbild*, int*, void*) { return -1; }, nullptr, 11),
            -1);
  EXPECT_EQ(Count_Lastbild(lf20), 0);
  EXPECT_EQ(Count_Lastbild(Get_Lastfall(lf20->stand_for, 0)), 0);
  EXPECT_EQ(Count_Lastbild(Get_Lastfall(summe, 0)), 0);
  EXPECT_EQ(Count_Lastbild(Get_Lastfall(Get_Einwirkung(set_, 0), 0)), 1)
      << "the permanent action is left to the sum action";
}

// The provider is asked at creation for each kind of record separately, so one that fills a single
// slot changes the table for that kind alone.
TEST_F(LoadModel, ProviderFallsBackToTheApplicationPerSlot) {
  static const EwTypeDesc own_action = {4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  const EwTypeProvider partial = {[](int32_t) { return &own_action; }, nullptr, nullptr, nullptr};
  Ew_Type_Provider = &partial;
  Einwirkung* e = action(1, 1);
  EXPECT_EQ(e->table, &own_action);
  EXPECT_EQ(lastfall(e, 1)->table, &Test_Lastfall_Table) << "null slot: the wall's lookup";
  // The provider is a local object, so the global pointer must be cleared before the test returns.
  Ew_Type_Provider = nullptr;
  EXPECT_EQ(action(1, 2)->table, nullptr);
  EXPECT_EQ(lastfall(e, 2)->table, &Test_Lastfall_Table) << "null provider: the wall's lookups";
}

}  // namespace
