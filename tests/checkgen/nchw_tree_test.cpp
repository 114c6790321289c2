// The editor's tree of checks: items with their texts, flags and kinds, the type filter,
// the restored selection and emptying the tree.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "platform/grft/tree_view.h"
#include "support/reset_all.h"

namespace {

class NchwTree : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    std::memset(&window_, 0, sizeof window_);
    window_.x2 = 300;
    window_.y2 = 400;
    window_.code = 60;
    typ_a_.id = 81;
    typ_b_.id = 343;
    Nchw_Tree_Window = &window_;
  }
  void TearDown() override { Reset_All_State(); }

  Nchw* check(int nr, const char* name, NchwTyp* typ) {
    Nchw* c = Create_Nchw();
    c->nr = nr;
    std::snprintf(c->name, sizeof c->name, "%-50s", name);
    c->typ = typ;
    c->tree_style = 2;
    return c;
  }
  static TreeViewElement* element(void* item) { return static_cast<TreeViewElement*>(item); }
  static TreeViewElement* root() { return element(Nchw_Tree_Root_Item); }

  TreeViewWindow window_;
  NchwTyp typ_a_{};
  NchwTyp typ_b_{};
};

TEST_F(NchwTree, ItemsCarryNumberedTrimmedTextsFlagsAndKinds) {
  Nchw* a = check(1, "  Grundbruch", &typ_a_);
  Extr* e = Create_Extr(a);
  e->nr = 3;
  std::strcpy(e->name, "Regel    ");
  a->n_extr = 1;
  Lkom* l = Create_Lkom(a);
  l->nchw = a;
  l->nr = 4;
  std::strcpy(l->name, "LK");
  a->n_lkom = 1;
  LkomGen* g = Create_LkomGen(a);
  g->nchw = a;
  g->nr = 5;
  std::strcpy(g->name, "Gen");
  a->n_lkomgen = 1;
  Build_Nchw_Tree(0);
  ASSERT_NE(Nchw_Tree, nullptr);
  const TreeViewItem* r = getTreeViewElementItem(root());
  EXPECT_STREQ(r->text, "Nachweise");
  EXPECT_EQ(r->flags, 0x8002);
  ASSERT_EQ(noOfTreeViewElementChildren(root()), 1);
  const TreeViewItem* ci = getTreeViewElementItem(element(a->tree_item));
  EXPECT_STREQ(ci->text, "1: Grundbruch");
  EXPECT_EQ(ci->flags, 0x8002);
  EXPECT_EQ(ci->object, a);
  ASSERT_EQ(noOfTreeViewElementChildren(element(a->tree_item)), 3);
  struct Row {
    void* item;
    const char* text;
    int kind;
    void* object;
  } rows[] = {{e->tree_item, "3: Regel", 1, e}, {l->tree_item, "4: LK", 2, l},
              {g->tree_item, "5: Gen", 3, g}};
  for (const Row& row : rows) {
    const TreeViewItem* it = getTreeViewElementItem(element(row.item));
    ASSERT_NE(it, nullptr) << row.text;
    EXPECT_STREQ(it->text, row.text);
    EXPECT_EQ(it->flags, 0x8010) << row.text;
    EXPECT_EQ(it->image_closed, row.kind) << row.text;
    EXPECT_EQ(it->image_open, row.kind) << row.text;
    EXPECT_EQ(it->object, row.object) << row.text;
    EXPECT_EQ(it->object2, row.object) << row.text;
  }
  // The four kinds get the program's own pictures.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(window_.closed_images[k], window_.closed_images[0] + k);
  EXPECT_GE(window_.closed_images[0], 1000);
}

TEST_F(NchwTree, FilterThatRejectsEveryTypeLeavesOnlyTheRoot) {
  check(1, "A", &typ_a_);
  check(2, "B", &typ_b_);
  Nchw_Editor_Filter = [](int) { return 0; };
  Build_Nchw_Tree(1);
  ASSERT_NE(root(), nullptr);
  EXPECT_EQ(noOfTreeViewElementChildren(root()), 0);
  EXPECT_EQ(Nchw_Head->tree_item, nullptr);
  Nchw_Editor_Filter = [](int id) { return id == 343 ? 1 : 0; };
  Build_Nchw_Tree(1);
  EXPECT_EQ(noOfTreeViewElementChildren(root()), 1);
  EXPECT_EQ(Nchw_Head->tree_item, nullptr);
  EXPECT_NE(Nchw_Tail->tree_item, nullptr);
}

TEST_F(NchwTree, SelectionIsRestoredOnlyForObjectsFound) {
  Nchw* a = check(1, "A", &typ_a_);
  Nchw* b = check(2, "B", &typ_a_);
  for (Nchw* c : {a, b}) {
    Lkom* l = Create_Lkom(c);
    l->nchw = c;
    l->nr = 7;
    c->n_lkom = 1;
  }
  Cur_Nchw_Nr = 2;
  Cur_Lkom_Nr = 7;
  Cur_Extr_Nr = 9;  // no such rule
  Build_Nchw_Tree(0);
  TreeViewElement* selected = nullptr;
  ASSERT_NE(getTreeViewSelection(static_cast<TreeView*>(Nchw_Tree), &selected), 0);
  EXPECT_EQ(selected, b->lkom_first->tree_item);
  EXPECT_EQ(Cur_Nchw_Nr, 2);
  EXPECT_EQ(Cur_Lkom_Nr, 7);
  EXPECT_EQ(Cur_Extr_Nr, -1);
  EXPECT_EQ(Cur_LkomGen_Nr, -1);
}

TEST_F(NchwTree, ClearRemovesEveryItemAndBuildAddsThemAgain) {
  Nchw* a = check(1, "A", &typ_a_);
  Extr* e = Create_Extr(a);
  a->n_extr = 1;
  LkomGen* g = Create_LkomGen(a);
  g->nchw = a;
  a->n_lkomgen = 1;
  Build_Nchw_Tree(0);
  Clear_Nchw_Tree(1);
  EXPECT_EQ(noOfTreeViewElementChildren(root()), 0);
  EXPECT_EQ(a->tree_item, nullptr);
  EXPECT_EQ(e->tree_item, nullptr);
  EXPECT_EQ(g->tree_item, nullptr);
  void* kept_root = Nchw_Tree_Root_Item;
  Build_Nchw_Tree(0);
  EXPECT_EQ(Nchw_Tree_Root_Item, kept_root);
  EXPECT_EQ(noOfTreeViewElementChildren(root()), 1);
  EXPECT_NE(g->tree_item, nullptr);
}

TEST_F(NchwTree, NothingHappensWithoutTheTreeWindow) {
  check(1, "A", &typ_a_);
  Nchw_Tree_Window = nullptr;
  Build_Nchw_Tree(1);
  Clear_Nchw_Tree(1);
  Redraw_Nchw_Tree();
  EXPECT_EQ(Nchw_Tree, nullptr);
  EXPECT_EQ(Nchw_Head->tree_item, nullptr);
}

}  // namespace
