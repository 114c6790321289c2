// Maintenance of the load model: tidying, deleting, removing load pictures by owner, the
// permanent-sum action and the deep copy.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/calc_abort.h"
#include "loads/load_maintenance.h"
#include "platform/text/cp850.h"
#include "wall_types.h"

namespace {

// What the sum hook of the test's action table was called with.
std::vector<std::pair<Lastbild*, Lastfall*>> sum_calls;
// Handed back by record_sum as its result. A test sets it to 0 to play a sum hook that fails.
int sum_answer = 1;

// Only notes the pair and changes neither record, so sum_calls holds the calls in the order the
// model made them and can be compared as a whole.
int record_sum(Lastbild* picture, Lastfall* target) {
  sum_calls.emplace_back(picture, target);
  return sum_answer;
}

// The sum hook is the only hook filled in, so an action of this type has no create or free hook to
// run.
const EwTypeDesc kSumAction = {7, nullptr, nullptr, nullptr, nullptr, record_sum, nullptr};
const EwTypeDesc* sum_action_type(int32_t) { return &kSumAction; }
const EwTypeDesc* lastfall_type(int32_t) { return &Test_Lastfall_Table; }
const EwTypeDesc* lastbild_type(int32_t kind) {
  return kind == 100 ? &Test_Lastbild_Table : nullptr;
}
// The wall's types with a sum hook on the actions.
const EwTypeProvider kWithSum = {sum_action_type, nullptr, lastfall_type, lastbild_type};

class LoadMaintenance : public WallSetTest {
 protected:
  void SetUp() override {
    WallSetTest::SetUp();
    // Both variables live as long as the test program. Calls or a failing answer left by an
    // earlier test would otherwise leak into this one.
    sum_calls.clear();
    sum_answer = 1;
  }

  // Reads each item as a bare head, so it fits only lists whose records begin with their
  // ZEPParamHead. The ids come out in list order, which makes sorting visible.
  static std::vector<int32_t> ids(const PtrArr& list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.count; ++i)
      out.push_back(static_cast<const ZEPParamHead*>(list.items[i])->id);
    return out;
  }
};

// The records are made in falling id order (3 before 1, 5 before 2), so a list left unsorted would
// be noticed. With flags 0 the empty action 1 and the empty load case 2 must survive.
TEST_F(LoadMaintenance, TidyWithoutFlagsKeepsEmptyRecordsAndSortsById) {
  Einwirkung* e3 = action(1, 3);
  action(1, 1);  // no load cases
  Lastfall* l5 = lastfall(e3, 5);
  Lastfall* l2 = lastfall(e3, 2);  // no pictures
  bare_picture(l5);
  Lastbild* kept = picture(l5, 42);
  // The two owner links are cut by hand; tidying has to set them again from the lists that hold
  // the records.
  kept->owner = nullptr;
  l5->owner = nullptr;

  // The result is the number of actions left. A missing set gives -1, which keeps it apart from a
  // set that ends up empty and gives 0.
  EXPECT_EQ(Tidy_Einwirkungsgruppe(set_, 0), 2);
  EXPECT_EQ(ids(set_->actions), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(ids(e3->cases), (std::vector<int32_t>{2, 5}));
  ASSERT_EQ(Count_Lastbild(l5), 1) << "the picture without record is dropped";
  // The bare picture was added first, so dropping it moves the kept one from index 1 to index 0.
  EXPECT_EQ(Get_Lastbild(l5, 0), kept);
  EXPECT_EQ(kept->owner, l5) << "owner links are set back";
  EXPECT_EQ(l5->owner, e3);
  EXPECT_EQ(Count_Lastbild(l2), 0);
  EXPECT_EQ(Tidy_Einwirkungsgruppe(nullptr, 0), -1);
  EXPECT_EQ(Tidy_Lastfall(nullptr), -1);
}

// Tidying works from the inside out: a load case counts as empty after its bare pictures are
// dropped, and an action after its empty load cases are dropped.
TEST_F(LoadMaintenance, TidyDropsEmptyLoadCasesWithFlag2AndEmptyActionsWithFlag1) {
  Einwirkung* e1 = action(1, 1);
  Einwirkung* e2 = action(1, 2);
  bare_picture(lastfall(e1, 1));
  bare_picture(lastfall(e1, 2));
  picture(lastfall(e2, 3), 7);

  // Both pictures are without a record and go first. That empties load cases 1 and 2, the flag
  // drops them, and 0 load cases are left.
  EXPECT_EQ(Tidy_Einwirkung(e1, kTidyEmptyLastfall), 0);
  EXPECT_EQ(Count_Einwirkung(set_), 2) << "the action itself stays";
  // Action 1 has no load cases any more and goes; action 2 keeps load case 3 with its picture 7.
  // One action is left.
  EXPECT_EQ(Tidy_Einwirkungsgruppe(set_, kTidyEmptyEinwirkung | kTidyEmptyLastfall), 1);
  EXPECT_EQ(Get_Einwirkung(set_, 0), e2);
}

// Delete functions that take a set free a record only if that very pointer hangs in the set.
// Otherwise they return 0 and leave the record to its real owner.
TEST_F(LoadMaintenance, DeletingFindsRecordsByIdentityOnly) {
  Einwirkung* e = action(1, 1);
  Lastfallgruppe* g = Create_Lastfallgruppe_In(e, 30, 0, 1, 1, "G", 0, nullptr, nullptr);
  Lastfallgruppe* child = Create_Lastfallgruppe_In(e, 30, 0, 2, 2, "U", 0, nullptr, g);
  Lastfall* in_group = lastfall(e, 1, g);
  Lastbild* p = picture(in_group, 1);

  Einwirkungsgruppe* other = Create_Einwirkungsgruppe();
  Lastfall* stranger = lastfall(Create_Einwirkung_In(other, 1, 2, 1, 9, 9, "X", 0, nullptr), 9);
  // Taken after both sets are built, so that a later difference can come only from the refused
  // deletion.
  const int freed = Wall_Calls.free;
  EXPECT_EQ(Delete_Lastfall(set_, stranger), 0);
  EXPECT_EQ(Wall_Calls.free, freed) << "nothing is freed";
  EXPECT_EQ(Count_Lastfall(Get_Einwirkung(other, 0)), 1);
  // The action must survive the refusal, because freeing the other set releases it next; it would
  // be freed twice otherwise.
  EXPECT_EQ(Delete_Einwirkung(set_, Get_Einwirkung(other, 0)), 0);
  Free_Einwirkungsgruppe(other);

  // The group is referred to by plain pointers from its load case and its child group. Both must
  // be cleared before it goes, while the two records themselves stay in the action.
  EXPECT_EQ(Delete_Lastfallgruppe(set_, g), 1);
  EXPECT_EQ(in_group->group, nullptr) << "no load case keeps the freed group";
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_EQ(Count_Lastfallgruppe(e), 1);
  // This one gets no set: the picture alone has to lead to the list it is taken from.
  Delete_Lastbild(p);
  EXPECT_EQ(Count_Lastbild(in_group), 0);
  EXPECT_EQ(Delete_Lastfall(set_, in_group), 1);
  EXPECT_EQ(Delete_Einwirkung(set_, e), 1);
  EXPECT_EQ(Count_Einwirkung(set_), 0);
}

// The results are those of an iteration, not counts: the answer for the last picture met, 1 for
// kept and -1 for removed, or 0 when no picture was met.
TEST_F(LoadMaintenance, LoadPicturesAreRemovedByOwner) {
  Einwirkung* e1 = action(1, 1);
  Einwirkung* e2 = action(1, 2);
  Lastfall* a = lastfall(e1, 1);
  Lastfall* b = lastfall(e2, 2);
  picture(a, 1);
  picture(a, 2);
  picture(b, 3);

  // The last picture met belongs to b and is kept: 1.
  EXPECT_EQ(Remove_Lastbild_Of_Einwirkung(set_, e1, 0), 1);
  EXPECT_EQ(Count_Lastbild(a), 0);
  EXPECT_EQ(Count_Lastbild(b), 1);
  EXPECT_EQ(Remove_Lastbild_Of_Lastfall(set_, a, 0), 1) << "met b's picture only";
  // Picture 3 is the only one left, so the last picture met is also the one removed, hence -1.
  EXPECT_EQ(Remove_Lastbild_Of_Lastfall(set_, b, 0), -1);
  EXPECT_EQ(Remove_All_Lastbild(set_, 0), 0) << "no picture left to meet";
  EXPECT_EQ(Remove_Lastbild_Of_Lastfall(nullptr, b, 0), 0);

  // The record filter keeps pictures with a record and drops the others.
  picture(a, 4);
  bare_picture(a);
  // Load case a holds picture 4 and then the bare one. The bare one is met last and dropped, so
  // the walk ends with -1 although picture 4 stayed.
  EXPECT_EQ(Iterate_All_Lastbild(set_, Lastbild_Has_Record, nullptr, 0), -1);
  EXPECT_EQ(Count_Lastbild(a), 1);
  // Picture 4 is still in the set, so this 0 comes from the missing action and not from an empty
  // walk.
  EXPECT_EQ(Remove_Lastbild_Of_Einwirkung(set_, nullptr, 0), 0);
}

// There is a permanent action with a picture to sum, so the missing hook alone is what stops the
// build.
TEST_F(LoadMaintenance, SumActionNeedsASumHook) {
  Einwirkung* e = action(0, 1);
  picture(lastfall(e, 1), 1);
  EXPECT_EQ(Build_Summe_Einwirkung(set_), 0) << "the wall gives actions no type table";
  EXPECT_EQ(set_->summe, nullptr);
}

// Permanent load cases of the ordinary kind share one sum load case. One with type 31 gets its own
// with the same type, id, number and name, and one in a group of type word 30 gets its own with
// type 56.
TEST_F(LoadMaintenance, SumActionStandsForEveryPermanentLoadCase) {
  Register_Ew_Default_Types(&kWithSum);
  Einwirkung* permanent = action(0, 1);
  Lastfallgruppe* g30 = Create_Lastfallgruppe_In(permanent, 30, 0, 1, 1, "G", 0, nullptr, nullptr);
  // Ids and numbers differ in each load case (11 and 21, 12 and 22, 13 and 23), so swapping the
  // two fields in the sum would show.
  Lastfall* a = Create_Lastfall_In(permanent, 1, 11, 21, "A", 1, nullptr, nullptr);
  Lastfall* b = Create_Lastfall_In(permanent, 31, 12, 22, "B", 1, nullptr, nullptr);
  Lastfall* c = Create_Lastfall_In(permanent, 1, 13, 23, "C", 1, nullptr, g30);
  Lastbild* pa = picture(a, 1);
  Lastbild* pb1 = picture(b, 2);
  Lastbild* pb2 = picture(b, 3);
  Lastbild* pc = picture(c, 4);
  picture(lastfall(action(1, 2), 30), 5);  // not permanent: not summed

  ASSERT_EQ(Build_Summe_Einwirkung(set_), 1);
  Einwirkung* summe = set_->summe;
  ASSERT_NE(summe, nullptr);
  // The model holds its names in code page 850, so the literal with the umlaut has to be converted
  // before the comparison.
  EXPECT_STREQ(summe->head.name, "Summe ständige Lasten"_cp);
  EXPECT_EQ(summe->head.type, 0);
  EXPECT_EQ(summe->kind, 1);
  ASSERT_EQ(Count_Lastfall(summe), 3);
  Lastfall* s = Get_Lastfall(summe, 0);
  Lastfall* sb = Get_Lastfall(summe, 1);
  Lastfall* sc = Get_Lastfall(summe, 2);
  EXPECT_STREQ(s->head.name, "S");
  EXPECT_EQ(s->head.type, 98);
  EXPECT_EQ(sb->head.type, 31);
  EXPECT_EQ(sb->head.id, 12);
  EXPECT_EQ(sb->head.number, 22);
  EXPECT_STREQ(sb->head.name, "B");
  EXPECT_EQ(sb->table, &Test_Lastfall_Table) << "the kind id of the load case it stands for";
  EXPECT_EQ(sc->head.type, 56) << "a load case in a group of type word 30";
  EXPECT_EQ(sc->owner, summe);
  using Call = std::pair<Lastbild*, Lastfall*>;
  // One call is made for each permanent picture, in list order, with the original picture as
  // source and the sum's load case as target. Both pictures of b go to sb, and picture 5 never
  // appears.
  EXPECT_EQ(sum_calls, (std::vector<Call>{{pa, s}, {pb1, sb}, {pb2, sb}, {pc, sc}}));

  // The copy takes the sum action first and then leaves the permanent actions out (0x80),
  // unless 0x40 keeps them.
  Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(set_, nullptr, nullptr, kCopySumme);
  ASSERT_NE(copy->summe, nullptr);
  EXPECT_EQ(Count_Lastfall(copy->summe), 3);
  // The sum action hangs on the set's own pointer and not in the action list, so the 1 is the
  // action that is not permanent.
  EXPECT_EQ(Count_Einwirkung(copy), 1);
  Free_Einwirkungsgruppe(copy);
  copy = Copy_Einwirkungsgruppe(set_, nullptr, nullptr, kCopySumme | kCopyPermanentToo);
  EXPECT_EQ(Count_Einwirkung(copy), 2);
  Free_Einwirkungsgruppe(copy);

  // A sum hook that fails leaves no sum action, also where there was one.
  sum_answer = 0;
  EXPECT_EQ(Build_Summe_Einwirkung(set_), 0);
  EXPECT_EQ(set_->summe, nullptr);
}

TEST_F(LoadMaintenance, CopyWithoutLoadCasesKeepsActionsGroupsAndParents) {
  Einwirkung* e = action(1, 4);
  // Creating groups sets a flag of its own. This additional bit shows that the copy takes over the
  // whole word and does not just rebuild it from the groups.
  e->flags |= 0x10000;
  e->class_word = 0x1000003;
  Lastfallgruppe* top = Create_Lastfallgruppe_In(e, 30, 5, 1, 1, "A", 0, nullptr, nullptr);
  Create_Lastfallgruppe_In(e, 1000, 6, 2, 2, "B", 0, nullptr, top);
  lastfall(e, 1, top);

  Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(set_, nullptr, nullptr, kCopyNoLastfall);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(Count_Einwirkung(copy), 1);
  Einwirkung* ce = Get_Einwirkung(copy, 0);
  EXPECT_NE(ce, e);
  EXPECT_EQ(ce->head.id, 4);
  EXPECT_EQ(ce->flags, e->flags);
  EXPECT_EQ(ce->class_word, 0x1000003);
  EXPECT_EQ(Count_Lastfall(ce), 0);
  ASSERT_EQ(Count_Lastfallgruppe(ce), 2);
  // A parent pointer taken over as it is would lead back into the source set and dangle once that
  // set is freed.
  EXPECT_EQ(Get_Lastfallgruppe(ce, 1)->parent, Get_Lastfallgruppe(ce, 0))
      << "the parent is the copy's group of the same number";
  EXPECT_EQ(Get_Lastfallgruppe(ce, 1)->value, 6);
  Free_Einwirkungsgruppe(copy);
}

// With kCopyNoImperfektionen both the action marked for imperfections and single imperfections in
// other actions are left out; the rest is copied with links that stay inside the copy.
TEST_F(LoadMaintenance, CopyRebuildsGroupLinksAndLeavesImperfectionsOutWith0x100) {
  Einwirkung* e = action(1, 1);
  Lastfallgruppe* g = Create_Lastfallgruppe_In(e, 30, 0, 3, 3, "G", 0, nullptr, nullptr);
  Lastfall* l = lastfall(e, 1, g, 31);
  picture(l, 42);
  ZEPParam param{};
  ZEPParam_Resize(&param, 2, 1, 0);
  param.ints[1] = 9;
  Set_Lastfall_Param(l, 2, &param);
  // The local block is freed as soon as it is handed over. The 9 read from the copy further down
  // shows that the load case does not depend on it.
  ZEPParam_Free(&param);
  // The id is 50002 and the number 50001, since the id counts from 1 and the number from 0. It
  // sits in an ordinary action, so dropping the marked action alone would miss it.
  Lastfall* stray = lastfall(e, Make_Imperfektion_Id(2));  // an imperfection outside its action
  stray->head.number = Make_Imperfektion_Nr(1);
  Einwirkung* imperfections = Create_Einwirkung_In(set_, 1, 0, 0, 9999999, 9999999,
                                                   "Imperfektionen", 0, nullptr);
  imperfections->flags |= kEwImperfektionen;
  lastfall(imperfections, Make_Imperfektion_Id(1));

  // The load-picture hook copies the record; the others leave fresh data to the tables.
  EwCopyHooks hooks = Ew_Default_Copy_Hooks;
  hooks.lastbild = [](void* data, const EwTypeDesc*, const EwTypeDesc*) -> void* {
    // The copied record is released like one made by the type table, so it has to be counted as
    // alive to keep the balance.
    ++Wall_Calls.alive;
    return new TestPictureRecord(*static_cast<TestPictureRecord*>(data));
  };
  Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(set_, nullptr, &hooks, kCopyNoImperfektionen);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(Count_Einwirkung(copy), 1) << "no action \"Imperfektionen\"";
  Einwirkung* ce = Get_Einwirkung(copy, 0);
  ASSERT_EQ(Count_Lastfall(ce), 1) << "and no imperfection elsewhere";
  Lastfall* cl = Get_Lastfall(ce, 0);
  EXPECT_EQ(cl->group, Get_Lastfallgruppe(ce, 0));
  EXPECT_EQ(cl->head.type, 31);
  EXPECT_EQ(cl->param_mode, 2);
  ASSERT_NE(cl->param, l->param);
  EXPECT_EQ(ZEPParam_Get_Int(cl->param, 1), 9);
  ASSERT_EQ(Count_Lastbild(cl), 1);
  EXPECT_EQ(static_cast<TestPictureRecord*>(Get_Lastbild(cl, 0)->record)->value, 42);
  EXPECT_NE(cl->data, nullptr) << "fresh data from the load case's create hook";
  EXPECT_NE(cl->data, l->data);
  Free_Einwirkungsgruppe(copy);

  copy = Copy_Einwirkungsgruppe(set_, nullptr, nullptr, kCopyNoGroups | kCopyNothing);
  EXPECT_EQ(Count_Einwirkung(copy), 0) << "0x1 copies nothing";
  Free_Einwirkungsgruppe(copy);
  copy = Copy_Einwirkungsgruppe(set_, nullptr, nullptr, kCopyNoGroups | kCopyNoLastbild);
  // Without the flag for imperfections the marked action is copied too, which makes two.
  ASSERT_EQ(Count_Einwirkung(copy), 2);
  EXPECT_EQ(Count_Lastfallgruppe(Get_Einwirkung(copy, 0)), 0);
  // With no groups in the copy the link must be null, as it could only point into the source set.
  EXPECT_EQ(Get_Lastfall(Get_Einwirkung(copy, 0), 0)->group, nullptr);
  EXPECT_EQ(Count_Lastbild(Get_Lastfall(Get_Einwirkung(copy, 0), 0)), 0);
  Free_Einwirkungsgruppe(copy);
}

TEST_F(LoadMaintenance, CopyInstallsItsProviderAndRestoresItOnEveryWayOut) {
  Einwirkung* e = action(1, 1);
  // The picture is needed for the second half: without one the picture hook would never run and
  // nothing would be thrown.
  picture(lastfall(e, 1), 1);
  const EwTypeProvider* before = Ew_Type_Provider;
  // Static, because the lambda used as a hook captures nothing and can still reach it.
  static const EwTypeDesc* seen_destination = nullptr;
  EwCopyHooks hooks{};
  hooks.lastfall = [](void*, const EwTypeDesc*, const EwTypeDesc* destination) -> void* {
    seen_destination = destination;
    return nullptr;
  };
  Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(set_, &kWithSum, &hooks, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(seen_destination, &Test_Lastfall_Table) << "the destination table of the provider";
  EXPECT_EQ(Ew_Type_Provider, before);
  Free_Einwirkungsgruppe(copy);

  // A hook that abandons the calculation: the partial copy goes, the provider comes back.
  hooks.lastbild = [](void*, const EwTypeDesc*, const EwTypeDesc*) -> void* {
    throw Calc_Restart{999};
  };
  EXPECT_THROW(Copy_Einwirkungsgruppe(set_, &kWithSum, &hooks, 0), Calc_Restart);
  EXPECT_EQ(Ew_Type_Provider, before);
  // The hook that throws is still installed, so a quiet null also shows that a missing set ends
  // the copy before any hook runs.
  EXPECT_EQ(Copy_Einwirkungsgruppe(nullptr, &kWithSum, &hooks, 0), nullptr);
}

TEST_F(LoadMaintenance, CopyTakesThePicturesOfTheStandForActionWith0x20) {
  Lastfall* l = lastfall(action(1, 1), 1);
  picture(l, 1);
  // This action is in no list of the set; only the load case points to it.
  l->stand_for = Create_Einwirkung(1, 2, 1, 9, 9, "F", 0, nullptr);
  picture(lastfall(l->stand_for, 2), 2);
  picture(lastfall(l->stand_for, 3), 3);
  EwCopyHooks hooks{};
  hooks.lastbild = [](void* data, const EwTypeDesc*, const EwTypeDesc*) -> void* {
    ++Wall_Calls.alive;
    return new TestPictureRecord(*static_cast<TestPictureRecord*>(data));
  };
  // Reads the record values of the first load case in the first action, in list order, so the
  // order of copied pictures is checked as well as their choice.
  const auto values = [](const Einwirkungsgruppe* copy) {
    std::vector<int> out;
    const Lastfall* c = Get_Lastfall(Get_Einwirkung(copy, 0), 0);
    for (int32_t i = 0; i < Count_Lastbild(c); ++i)
      out.push_back(static_cast<TestPictureRecord*>(Get_Lastbild(c, i)->record)->value);
    EXPECT_EQ(c->stand_for, nullptr) << "the stand-for action is not copied";
    return out;
  };
  // kCopyOwnLastbildToo matters only together with kCopyStandForLastbild, where the load case's
  // own picture 1 follows 2 and 3. Alone it gives the same as flags 0.
  const struct {
    int32_t flags;
    std::vector<int> pictures;
  } cases[] = {{0, {1}},
               {kCopyStandForLastbild, {2, 3}},
               {kCopyStandForLastbild | kCopyOwnLastbildToo, {2, 3, 1}},
               {kCopyOwnLastbildToo, {1}}};
  for (const auto& c : cases) {
    Einwirkungsgruppe* copy = Copy_Einwirkungsgruppe(set_, nullptr, &hooks, c.flags);
    EXPECT_EQ(values(copy), c.pictures) << "flags " << c.flags;
    Free_Einwirkungsgruppe(copy);
  }
}

// The sum hook is taken from the load case's own table, not from the action's, and is asked only
// while the load case has type 0.
TEST_F(LoadMaintenance, ResetOfASumLoadCaseAsksItsOwnSumHook) {
  static const EwTypeDesc kLastfallWithSum = {1, nullptr, nullptr, nullptr,
                                              nullptr, record_sum, nullptr};
  Einwirkung* e = action(0, 1);
  Lastfall* l = Create_Lastfall_In(e, 0, 1, 1, "L", 0, nullptr, nullptr);
  l->stand_for = Create_Einwirkung(0, 1, 1, 0, 0, "S", 0, nullptr);
  // Swapped in after creation: the data was made by the wall's table, and this one has no free
  // hook for it. The wall's table must be back before the load case is released.
  l->table = &kLastfallWithSum;
  EXPECT_EQ(Reset_Lastfall_Summe(l), 1);
  EXPECT_EQ(l->stand_for, nullptr);
  ASSERT_EQ(sum_calls.size(), 1u);
  EXPECT_EQ(sum_calls[0].second, l);
  sum_answer = 0;
  l->head.type = 1;  // not permanent: the hook is not asked
  // The answer is now 0, so a result of 1 and an unchanged call count both show that the hook was
  // skipped.
  EXPECT_EQ(Reset_Lastfall_Summe(l), 1);
  EXPECT_EQ(sum_calls.size(), 1u);
  l->table = &Test_Lastfall_Table;  // its data goes back through the table that made it
  EXPECT_EQ(Reset_Lastfall_Summe(nullptr), 0);
  EXPECT_EQ(ZEPParam_Head_Kind(&l->head), 1);
  EXPECT_EQ(ZEPParam_Head_Kind(nullptr), 0);
}

}  // namespace
