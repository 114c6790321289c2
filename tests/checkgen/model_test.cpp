// The check editor's lists: creation and freeing with their counts, positions, the largest
// generation-rule number, the stable sorts, the colour sets and the hooks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checkgen/nchw_model.h"
#include "platform/winlib/draw.h"
#include "support/reset_all.h"

namespace {

class NchwModel : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

template <class T>
std::vector<int> numbers(const T* first) {
  std::vector<int> list;
  for (const T* r = first; r != nullptr; r = r->next) list.push_back(r->nr);
  return list;
}

TEST_F(NchwModel, NewCheckIsEmptyAndAppended) {
  Nchw* a = Create_Nchw();
  Nchw* b = Create_Nchw();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Nchw_Head, a);
  EXPECT_EQ(Nchw_Tail, b);
  EXPECT_EQ(b->prev, a);
  EXPECT_EQ(a->n_extr + a->n_lkom + a->n_lkomgen + a->nr, 0);
  EXPECT_EQ(a->extr_first, nullptr);
  EXPECT_EQ(a->lkom_last, nullptr);
  EXPECT_EQ(a->gen_first, nullptr);
  EXPECT_EQ(a->text, nullptr);
  EXPECT_TRUE(a->scope_list[0].empty());
  EXPECT_EQ(Count_Nchw(), 2);
  EXPECT_EQ(Get_Nchw_Index(a), 0);
  EXPECT_EQ(Get_Nchw_Index(b), 1);
  Nchw stranger{};
  EXPECT_EQ(Get_Nchw_Index(&stranger), 0);  // not in the list
  a->flags = 1;
  EXPECT_EQ(Count_Active_Nchw(), 1);
}

TEST_F(NchwModel, RulesCollectivesAndGenerationRules) {
  Nchw* n = Create_Nchw();
  Extr* e1 = Create_Extr(n);
  Extr* e0 = Create_Extr_First(n);
  n->n_extr = 2;  // the creators leave the count to the caller
  EXPECT_EQ(n->extr_first, e0);
  EXPECT_EQ(n->extr_last, e1);
  EXPECT_EQ(e0->nchw, n);
  Lkom* l = Create_Lkom(n);
  EXPECT_EQ(l->nchw, nullptr);  // the caller sets it
  l->nchw = n;
  n->n_lkom = 1;
  LkomGen* g = Create_LkomGen(n);
  EXPECT_EQ(g->mode_a, 1);
  EXPECT_EQ(g->mode_b, 1);
  EXPECT_EQ(g->n_list_a, 0);
  g->nchw = n;
  g->nr = 7;
  LkomGen* g2 = Create_LkomGen(n);
  g2->nchw = n;
  g2->nr = 3;
  n->n_lkomgen = 2;
  EXPECT_EQ(Max_LkomGen_Nr(n), 7);
  EXPECT_EQ(Max_LkomGen_Nr(nullptr), 0);
  Free_Extr(e0);
  Free_Extr(e1);
  EXPECT_EQ(n->n_extr, 0);
  EXPECT_EQ(n->extr_first, nullptr);  // deleting the last rule leaves both pointers null
  EXPECT_EQ(n->extr_last, nullptr);
  Free_Lkom(l);
  EXPECT_EQ(n->n_lkom, 0);
  EXPECT_EQ(n->lkom_first, nullptr);
  Free_LkomGen(g);
  EXPECT_EQ(n->n_lkomgen, 1);
  EXPECT_EQ(Max_LkomGen_Nr(n), 3);
  Free_LkomGen(g2);
  EXPECT_EQ(Max_LkomGen_Nr(n), 0);
}

TEST_F(NchwModel, RuleWithoutCheckIsFreedWithAMessage) {
  Extr* orphan = new Extr{};
  testing::internal::CaptureStdout();
  Free_Extr(orphan);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Free_Extr: keine Nachweiszuordnung\n");
}

TEST_F(NchwModel, FreeingTheListClearsThePages) {
  Nchw* n = Create_Nchw();
  n->text = static_cast<char*>(std::malloc(8));
  std::strcpy(n->text, "Notiz");
  Extr* e = Create_Extr(n);
  e->rows.resize(3);
  n->n_extr = 1;
  Lkom* l = Create_Lkom(n);
  l->nchw = n;
  n->n_lkom = 1;
  Nchw_Page = n;
  Extr_Page = e;
  Lkom_Page = l;
  Free_Nchw_List();
  EXPECT_EQ(Nchw_Head, nullptr);
  EXPECT_EQ(Nchw_Tail, nullptr);
  EXPECT_EQ(Nchw_Page, nullptr);
  EXPECT_EQ(Extr_Page, nullptr);
  EXPECT_EQ(Lkom_Page, nullptr);
  EXPECT_EQ(Count_Nchw(), 0);
}

TEST_F(NchwModel, SortsAreStable) {
  const int order[] = {3, 1, 2, 1, 0};
  std::vector<Nchw*> checks;
  for (int nr : order) {
    checks.push_back(Create_Nchw());
    checks.back()->nr = nr;
  }
  Sort_Nchw_By_Nr();
  EXPECT_EQ(numbers(Nchw_Head), (std::vector<int>{0, 1, 1, 2, 3}));
  EXPECT_EQ(Nchw_Head->next, checks[1]);  // the first 1 stays before the second
  EXPECT_EQ(Nchw_Head->next->next, checks[3]);
  EXPECT_EQ(Nchw_Tail, checks[0]);
  EXPECT_EQ(Nchw_Tail->next, nullptr);
  EXPECT_EQ(Nchw_Head->prev, nullptr);
  Nchw* n = checks[0];
  for (int nr : {5, 4, 4}) Create_Extr(n)->nr = nr;
  Extr* first_four = n->extr_first->next;
  Sort_Extr_By_Nr(n);
  EXPECT_EQ(numbers(n->extr_first), (std::vector<int>{4, 4, 5}));
  EXPECT_EQ(n->extr_first, first_four);
  EXPECT_EQ(n->extr_last->nr, 5);
  for (int nr : {2, 1}) Create_Lkom(n)->nr = nr;
  Sort_Lkom_By_Nr(n);
  EXPECT_EQ(numbers(n->lkom_first), (std::vector<int>{1, 2}));
  EXPECT_EQ(n->lkom_last->prev, n->lkom_first);
}

TEST_F(NchwModel, ColourSetsAndSettings) {
  int count = 0;
  const int* set4 = Nchw_Color_Set(4, &count);
  ASSERT_NE(set4, nullptr);
  ASSERT_EQ(count, 7);
  EXPECT_EQ(set4[0], Nearest_Color_Index(0, 0, 0));
  EXPECT_EQ(set4[1], Nearest_Color_Index(128, 128, 0));
  EXPECT_EQ(set4[4], -1);
  EXPECT_EQ(set4[6], Nearest_Color_Index(255, 255, 255));
  EXPECT_EQ(Nchw_Color_Set(9, &count), nullptr);
  EXPECT_STREQ(Nchw_Help_Key, "XNCHW_GLOBAL");
  Set_Nchw_Help_Key(std::string(60, 'K').c_str());
  EXPECT_EQ(std::string(Nchw_Help_Key), std::string(49, 'K'));
  Set_Nchw_Help_Key(nullptr);
  EXPECT_EQ(std::string(Nchw_Help_Key), std::string(49, 'K'));
  Enable_Nchw_Annotations(5);
  EXPECT_EQ(Nchw_Annotation_Hook, 5);
}

TEST_F(NchwModel, HooksDefaultToNothing) {
  Nchw_No_Block_Hook();
  static int calls;
  calls = 0;
  Set_Nchw_No_Block_Hook([] { ++calls; });
  Nchw_No_Block_Hook();
  Set_Print_Nchw_Object_Hook(
      [](std::FILE*, int, int nr, const int*, int, int object) { calls += nr * 10 + object; });
  Print_Nchw_Object_Hook(nullptr, 81, 2, nullptr, 1, 3);
  EXPECT_EQ(calls, 24);
  Set_Nchw_No_Block_Hook(nullptr);
  Nchw_No_Block_Hook();
  EXPECT_EQ(calls, 24);
}

}  // namespace
