// The check model: creation with type tables, the iterator, result counts, labels of
// variants, removal of targets, extremisation hooks, point limits, the providers, the
// hooked combination kind and the copy through the check editor.
#include <gtest/gtest.h>

#include <vector>

#include "check_fakes.h"
#include "loads/check_data.h"
#include "loads/generation_rule.h"
#include "wall_types.h"

namespace {

class CheckModel : public ::testing::Test {
 protected:
  void SetUp() override {
    Install_Test_Wall_Types();
    Install_Test_Check_Types();
    actions_ = Create_Einwirkungsgruppe();
    e1_ = Create_Einwirkung_In(actions_, 1, 2, 1, 1, 1, "E1", 0, nullptr);
    g1_ = Create_Lastfallgruppe_In(e1_, 30, 0, 1, 1, "G", 0, nullptr, nullptr);
    lf1_ = Create_Lastfall_In(e1_, 1, 1, 1, "LF 1", 1, nullptr, g1_);
    lf2_ = Create_Lastfall_In(e1_, 1, 2, 2, "LF 2", 1, nullptr, nullptr);
    set_ = Create_Nachweisgruppe();
  }
  void TearDown() override {
    Free_Nachweisgruppe(set_);
    Reset_Check_Model();
    Free_Einwirkungsgruppe(actions_);
    Reset_Load_Model();
    EXPECT_EQ(Rule_Calls.alive, 0) << "extremisation records leaked or freed twice";
  }

  Nachweis* check(int32_t id) { return Create_Nachweis_In(set_, 0, id, id, "N", id, nullptr); }

  Einwirkungsgruppe* actions_ = nullptr;
  Einwirkung* e1_ = nullptr;
  Lastfallgruppe* g1_ = nullptr;
  Lastfall* lf1_ = nullptr;
  Lastfall* lf2_ = nullptr;
  Nachweisgruppe* set_ = nullptr;
};

TEST_F(CheckModel, NewRecordsTakeTheirTablesAndDefaults) {
  EXPECT_EQ(set_->set_type, 0);
  EXPECT_EQ(set_->table, &NwTyp_PartialFactors);
  ASSERT_NE(set_->param, nullptr);
  EXPECT_EQ(static_cast<NwPartialFactors*>(set_->param)->kombi_parameter, 4);
  EXPECT_EQ(set_->head.name, nullptr);

  Nachweis* n = Create_Nachweis(2, 11, 1, "N", 11, nullptr);
  EXPECT_EQ(n->head.type, 0x10000002);
  EXPECT_EQ(Is_Nachweis_Active(n), 1);
  EXPECT_EQ(Set_Nachweis_Active(n, 0), 1);
  EXPECT_EQ(n->head.type, 0x10001002);
  EXPECT_EQ(Is_Nachweis_Active(n), 0);
  EXPECT_EQ(Set_Nachweis_Active(n, 1), 0);
  const NwData* data = Get_Nachweis_Data(n);
  ASSERT_NE(data, nullptr) << "the default check type makes the check data";
  EXPECT_EQ(Get_Nachweis_Typ(n), 11);
  EXPECT_EQ(data->double_count, 10);
  EXPECT_EQ(data->int_count, 10);
  EXPECT_NE(data->extension, nullptr);
  Free_Nachweis(n);

  Extremierung* e = Create_Extremierung(0x123, 4, 5, "standard", 100, nullptr);
  EXPECT_EQ(e->head.type, 0x123) << "the type word is not touched";
  EXPECT_EQ(e->table, &NwTyp_Param) << "the built-in standard extremisation type";
  ASSERT_NE(e->param, nullptr);
  EXPECT_EQ(static_cast<NwGenerationRule*>(e->param)->version, 4) << "a default rule";
  ASSERT_NE(e->lastfaelle, nullptr);
  EXPECT_EQ(e->lastfaelle->head.type, 0x40000);
  EXPECT_EQ(e->lastfaelle->head.id, 4);
  EXPECT_EQ(e->lastfaelle->head.number, 5);
  EXPECT_STREQ(e->lastfaelle->head.name, "standard");
  Free_Extremierung(e);

  Lastkollektiv* k = Create_Lastkollektiv(2, 1, 1, "K");
  EXPECT_EQ(k->params.int_count, 10);
  EXPECT_EQ(k->params.double_count, 10);
  EXPECT_EQ(k->params.text_count, 0);
  Free_Lastkollektiv(k);
}

TEST_F(CheckModel, CreateHooksComeFromTheProvider) {
  Set_Default_NwTypeProvider(&Test_Nw_Types);
  Extremierung* e = Create_Extremierung(0, 1, 1, "E", 100, nullptr);
  EXPECT_EQ(e->table, &Test_Rule_Type);
  EXPECT_EQ(Rule_Calls.create, 1);
  Free_Extremierung(e);
  e = Create_Extremierung(0, 1, 1, "E", 100, new TestRule{3});
  ++Rule_Calls.alive;
  EXPECT_EQ(Rule_Calls.create, 1) << "a given record is not replaced";
  EXPECT_EQ(static_cast<TestRule*>(e->param)->value, 3);
  Free_Extremierung(e);

  const NwTypeProvider no_checks = {nullptr, nullptr, nullptr};
  Set_Default_NwTypeProvider(&no_checks);
  Nachweis* n = Create_Nachweis(0, 1, 1, "N", 1, nullptr);
  EXPECT_EQ(n->table, &NwTyp_Default) << "a null slot falls back to the built-in lookup";
  Free_Nachweis(n);
  Set_Default_NwTypeProvider(nullptr);
  NwTypeProvider got{};
  Get_Default_NwTypeProvider(&got);
  EXPECT_EQ(got.nachweis, Get_Nachweis_Type);
  EXPECT_EQ(got.extremierung, Get_Extremierung_Type);
}

// Visits of Iterate_Nachweis: (id, index) per call.
struct Visits {
  std::vector<std::pair<int, int>> seen;
  int delete_id = 0;
  int stop_id = 0;
};

int visit(Nachweis* check, int* index, void* user) {
  auto* v = static_cast<Visits*>(user);
  v->seen.emplace_back(check->head.id, *index);
  if (check->head.id == v->delete_id) return -1;
  if (check->head.id == v->stop_id) return 0;
  return 10 + check->head.id;
}

TEST_F(CheckModel, IteratorDeletesAndStops) {
  check(1);
  check(2);
  check(3);
  Visits deleting{{}, 2, 0};
  EXPECT_EQ(Iterate_Nachweis(set_, visit, &deleting), 13) << "the third call's result";
  EXPECT_EQ(deleting.seen, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}}));
  ASSERT_EQ(Count_Nachweis(set_), 2);
  EXPECT_EQ(Get_Nachweis(set_, 1)->head.id, 3);

  Visits stopping{{}, 0, 1};
  EXPECT_EQ(Iterate_Nachweis(set_, visit, &stopping), 0);
  EXPECT_EQ(stopping.seen.size(), 1u);
  EXPECT_EQ(Iterate_Nachweis(set_, nullptr, nullptr), 0);
}

TEST_F(CheckModel, ResultCountsAndVariantLabels) {
  // Two collectives (one without variants, one with three), one group, one extremisation.
  Nachweis* n = check(1);
  Create_Lastkollektiv_In(n, 2, 1, 1, "K1");
  Lastkollektiv* k2 = Create_Lastkollektiv_In(n, 2, 12, 2, "K2");
  for (int id = 1; id <= 3; ++id)
    ASSERT_EQ(Add_Lastkollektiv_Variante(k2, Create_Lastkollektiv(2, id, id, "V")), 1);
  Create_LastkollektivGruppe_In(n, 2, 1, 1, "G");
  Create_Extremierung_In(n, 0, 1, 1, "E", 100, nullptr);
  const struct {
    int32_t flags;
    int32_t expected;
  } counts[] = {{0x1007, 6}, {0x1, 2}, {0x2, 1}, {0x4, 1}, {0x1000, 2}, {0, 0}};
  for (const auto& c : counts)
    EXPECT_EQ(Count_Nachweis_Results(n, c.flags), c.expected) << std::hex << c.flags;
  EXPECT_EQ(Count_Nachweis_Variant_Results(n), 2);
  EXPECT_EQ(Count_Nachweisgruppe_Results(set_, 0x1007), 6);

  Lastkollektiv* v3 = Get_Lastkollektiv_Variante(k2, 2);
  EXPECT_EQ(v3->parent, k2);
  ASSERT_EQ(Add_Lastkollektiv_Variante(v3, Create_Lastkollektiv(2, 1, 1, "W")), 1);
  char label[16];
  Format_Lastkollektiv_Number(label, sizeof label, Get_Lastkollektiv_Variante(v3, 0));
  EXPECT_STREQ(label, "12/3/1");
  Format_Lastkollektiv_Number(label, sizeof label, k2);
  EXPECT_STREQ(label, "12");
  Format_Lastkollektiv_Number(label, 5, Get_Lastkollektiv_Variante(v3, 0));
  EXPECT_STREQ(label, "12/3") << "cut to the buffer";
  Format_Lastkollektiv_Number(label, sizeof label, nullptr);
  EXPECT_STREQ(label, "");
  EXPECT_EQ(Add_Lastkollektiv_Variante(nullptr, Create_Lastkollektiv(2, 1, 1, "X")), 0)
      << "a variant that cannot be appended is freed (the leak checker sees it)";
}

TEST_F(CheckModel, RemovingATargetReachesEntriesVariantsGroupsAndExtremisations) {
  Set_Default_NwTypeProvider(&Test_Nw_Types);
  Nachweis* n = check(1);
  Lastkollektiv* k = Create_Lastkollektiv_In(n, 2, 1, 1, "K");
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall, lf1_, 1.35, 1, 1, 1);
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall, lf2_, 1.5, 0, 1, 1);
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall, lf1_, 1.0, 1, 1, 1);
  Lastkollektiv* v = Create_Lastkollektiv(2, 1, 1, "V");
  Add_Lastkollektiv_Eintrag(v, kEntryLastfall, lf1_, 1, 1, 1, 1);
  Add_Lastkollektiv_Variante(k, v);
  Lastkollektiv* vv = Create_Lastkollektiv(2, 1, 1, "VV");
  Add_Lastkollektiv_Eintrag(vv, kEntryLastfall, lf1_, 1, 1, 1, 1);
  Add_Lastkollektiv_Variante(v, vv);
  Lastkollektiv* vvv = Create_Lastkollektiv(2, 1, 1, "VVV");
  Add_Lastkollektiv_Eintrag(vvv, kEntryLastfall, lf1_, 1, 1, 1, 1);
  Add_Lastkollektiv_Eintrag(vvv, kEntryLastfall, lf2_, 1, 1, 1, 1);
  Add_Lastkollektiv_Variante(vv, vvv);
  LastkollektivGruppe* g = Create_LastkollektivGruppe_In(n, 2, 1, 1, "G");
  Add_GruppenEintrag(g, kEntryLastfall, lf1_, 1, 1);
  Add_GruppenEintrag(g, kEntryEinwirkung, e1_, 1, 1);
  Create_Extremierung_In(n, 0, 1, 1, "E", 100, nullptr);

  Remove_Target_From_Nachweisgruppe(set_, lf1_);
  ASSERT_EQ(Count_Lastkollektiv_Eintrag(k), 1);
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(k, 0)->target, lf2_);
  EXPECT_EQ(Count_Lastkollektiv_Eintrag(v), 0);
  // The check-set writer walks variants at every depth, so the removal must reach them all.
  EXPECT_EQ(Count_Lastkollektiv_Eintrag(vv), 0) << "a variant of a variant";
  ASSERT_EQ(Count_Lastkollektiv_Eintrag(vvv), 1) << "three levels down";
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(vvv, 0)->target, lf2_);
  ASSERT_EQ(Count_GruppenEintrag(g), 1);
  EXPECT_EQ(Get_GruppenEintrag(g, 0)->target, e1_);
  EXPECT_EQ(Rule_Calls.removed, std::vector<const void*>{lf1_});

  GruppenEintrag stranger{kEntryLastfall, lf2_, {1, 1}, nullptr};
  Remove_GruppenEintrag(g, &stranger);
  EXPECT_EQ(Count_GruppenEintrag(g), 1) << "an entry not in the group changes nothing";
  EXPECT_EQ(Add_GruppenEintrag(g, kEntryLastfall, nullptr, 1, 1), 0);
  EXPECT_EQ(Add_Lastkollektiv_Eintrag(k, kEntryLastfall, nullptr, 1, 1, 1, 1), 0);

  LastkollektivGruppe* copy = Copy_LastkollektivGruppe(g);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->check, n);
  EXPECT_EQ(Get_GruppenEintrag(copy, 0)->owner, copy);
  EXPECT_EQ(Get_GruppenEintrag(copy, 0)->target, e1_);
  Free_LastkollektivGruppe(copy);
}

TEST_F(CheckModel, ExtremisationGroupsComeFromTheTypeHooks) {
  Set_Default_NwTypeProvider(&Test_Nw_Types);
  Nachweis* n = check(1);
  Extremierung* e = Create_Extremierung_In(n, 0, 1, 1, "E", 100, nullptr);
  LastkollektivGruppe* a = Create_LastkollektivGruppe(0, 7, 1, "A");
  LastkollektivGruppe* b = Create_LastkollektivGruppe(0, 9, 2, "B");
  Test_Rule_Groups = {a, b};
  EXPECT_EQ(Count_Extremierung_Gruppe(e), 2);
  EXPECT_EQ(Count_Nachweisgruppe_Extremierung_Gruppe(set_), 2);
  EXPECT_EQ(Find_Extremierung_Gruppe(e, 9), b);
  EXPECT_EQ(Find_Extremierung_Gruppe(e, 8), nullptr);
  const int calls = Rule_Calls.group_calls;
  EXPECT_EQ(Get_Extremierung_Gruppe(e, -1), nullptr);
  EXPECT_EQ(Rule_Calls.group_calls, calls) << "a negative index does not reach the hook";

  // Point limits 0x7FFFFFF8 / (8c + 4): without flag 0x1 c = 2a² + 2b² + 2a(a + b), with it
  // c = 2a² + 2b² + (a + b)·groups; both give c = 8 for a = b = 1 and two groups.
  EXPECT_EQ(Get_Extremierung_Point_Limit(e, 1, 1), 0x7FFFFFF8 / 68);
  Test_Rule_Flags = 1;
  EXPECT_EQ(Get_Extremierung_Point_Limit(e, 1, 1), 0x7FFFFFF8 / 68);
  EXPECT_EQ(Get_Extremierung_Point_Limit(e, 2, 1), 0x7FFFFFF8 / (8 * (8 + 2 + 6) + 4));
  EXPECT_EQ(Get_Nachweisgruppe_Point_Limit(set_, 2, 1), 0x7FFFFFF8 / 132);
  EXPECT_EQ(Get_Extremierung_Point_Limit(e, 0x7FFFFFFF, 0x7FFFFFFF), 0) << "no overflow";
  EXPECT_EQ(Get_Nachweis_Point_Limit(check(2), 1, 1), 0x7FFFFFF8) << "no extremisation";
  Test_Rule_Groups.clear();
  Free_LastkollektivGruppe(a);
  Free_LastkollektivGruppe(b);
}

int hook_answer = 30;
void* hook_group = nullptr;
Nachweis* hook_check = nullptr;

int kombi_hook(void* group, Nachweis* check) {
  hook_group = group;
  hook_check = check;
  return hook_answer;
}

TEST_F(CheckModel, HookedCombinationKindAsksWithTheCheckOfTheEntry) {
  Nachweis* n = check(1);
  Lastkollektiv* k = Create_Lastkollektiv_In(n, 2, 1, 1, "K");
  Lastkollektiv* v = Create_Lastkollektiv(2, 1, 1, "V");
  Add_Lastkollektiv_Variante(k, v);
  Add_Lastkollektiv_Eintrag(v, kEntryLastfall, lf1_, 1, 1, 1, 1);
  const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(v, 0);

  EXPECT_EQ(Get_Lastfall_Kombi_Typ_Hooked(lf1_, entry), 56) << "without hook: group type 30";
  Set_Kombi_Typ_Hook(kombi_hook);
  EXPECT_EQ(Get_Lastfall_Kombi_Typ_Hooked(lf1_, entry), 56);
  EXPECT_EQ(hook_group, g1_);
  EXPECT_EQ(hook_check, n) << "a variant's entry belongs to the check of its collective";
  hook_answer = 1000;
  EXPECT_EQ(Get_Lastfall_Kombi_Typ_Hooked(lf1_, nullptr), 1);
  EXPECT_EQ(hook_check, nullptr);
  hook_group = nullptr;
  EXPECT_EQ(Get_Lastfall_Kombi_Typ_Hooked(lf2_, entry), 1) << "no group: the load case's own";
  EXPECT_EQ(hook_group, nullptr);
  hook_answer = 30;
}

TEST_F(CheckModel, CopyGoesThroughTheEditorAndKeepsTheCurrentSets) {
  Nachweis* n = check(11);
  Lastkollektiv* k = Create_Lastkollektiv_In(n, 2, 1, 1, "K");
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall, lf2_, 1.5, 0, 1, 1);
  EXPECT_EQ(Copy_Nachweisgruppe(set_, actions_), nullptr) << "no editor";

  Register_Nachweisgruppe_Editor_Copy(Fake_Editor_Copy);
  Nachweisgruppe* current = Create_Nachweisgruppe();
  Cur_Nachweisgruppe = current;
  Nachweisgruppe* copy = Copy_Nachweisgruppe(set_, actions_);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Editor_Copies, 1);
  EXPECT_EQ(Cur_Nachweisgruppe, current);
  EXPECT_EQ(Cur_Einwirkungsgruppe, nullptr);
  ASSERT_EQ(Count_Nachweis(copy), 1);
  const Lastkollektiv* copied = Get_Lastkollektiv(Get_Nachweis(copy, 0), 0);
  EXPECT_EQ(copied->check, Get_Nachweis(copy, 0));
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(copied, 0)->target, lf2_);
  Free_Nachweisgruppe(copy);
}

}  // namespace
