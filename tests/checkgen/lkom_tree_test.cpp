// The duplicate tree of generated collectives: the order and its tolerance, the insertion
// with its duplicates and empty collectives, the red-black properties (Cormen et al.,
// "Introduction to Algorithms", ch. 13: height at most 2 log2(n + 1)) and the list search
// that stands in when there is no tree.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_model.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

namespace {

class LkomTree : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }

  // Appends a collective of the (number, factor) entries to the collector, as the generator
  // does before it asks the tree.
  static Lkom* Add(const std::vector<std::pair<int, double>>& entries) {
    Nchw* c = Get_Lkom_Collector();
    Lkom* l = Create_Lkom(c);
    l->nchw = c;
    ++c->n_lkom;
    for (const auto& [nr, factor] : entries) l->entries.push_back({nr, 0, 1.0, factor, factor});
    l->n_rows = static_cast<int>(l->entries.size());
    return l;
  }
  static Lkom Make(const std::vector<std::pair<int, double>>& entries) {
    Lkom l{};
    for (const auto& [nr, factor] : entries) l.entries.push_back({nr, 0, 1.0, factor, factor});
    l.n_rows = static_cast<int>(l.entries.size());
    return l;
  }
  static std::vector<double> Collector_Factors() {
    std::vector<double> f;
    for (const Lkom* l = Lkom_Collector->lkom_first; l != nullptr; l = l->next)
      f.push_back(l->entries[0].factor);
    return f;
  }
};

// Height of the real tree and whether every red node has black children and every path
// the same number of black nodes (-1 when not).
int black_height(const LkomRBTree* t, const LkomRBNode* n, int* height) {
  if (n == &t->nil_node) {
    *height = 0;
    return 1;
  }
  int hl = 0, hr = 0;
  const int bl = black_height(t, n->left, &hl);
  const int br = black_height(t, n->right, &hr);
  *height = 1 + std::max(hl, hr);
  if (bl < 0 || br < 0 || bl != br) return -1;
  if (n->red && (n->left->red || n->right->red)) return -1;
  return bl + (n->red ? 0 : 1);
}

TEST_F(LkomTree, OrderByCountThenNumbersThenFactorsWithTolerance) {
  const Lkom base = Make({{1, 1.35}, {2, 1.5}});
  struct Case {
    Lkom other;
    int sign;  // of Compare_Lkom(base, other)
  } cases[] = {
      {Make({{1, 1.35}, {2, 1.5005}}), 0},     // 0.0005 apart: equal
      {Make({{1, 1.35}, {2, 1.501}}), 0},      // exactly the tolerance: equal
      {Make({{1, 1.35}, {2, 1.502}}), -1},     // 0.002 apart: the smaller sorts first
      {Make({{1, 1.348}, {2, 1.5}}), 1},       // the first differing factor decides
      {Make({{1, 0.0}}), 1},                   // fewer entries first, whatever the numbers
      {Make({{-9, 9.0}, {-8, 9.0}, {0, 9.0}}), -1},
      {Make({{1, 9.0}, {3, 0.0}}), -1},        // numbers before factors
      {Make({{-1, 1.35}, {2, 1.5}}), 1},       // an imperfection's negative number
  };
  for (const Case& c : cases) {
    const int r = Compare_Lkom(&base, &c.other);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.other.entries.back().factor;
    const int back = Compare_Lkom(&c.other, &base);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign);
  }
  const Lkom empty_a = Make({}), empty_b = Make({});
  EXPECT_EQ(Compare_Lkom(&empty_a, &empty_b), 0);
}

TEST_F(LkomTree, DuplicatesAndEmptyCollectivesAreFreed) {
  ASSERT_NE(Create_Lkom_RBTree(), nullptr);
  Add({{1, 1.35}});
  EXPECT_EQ(RBTreeInsert(), 1);
  Add({});
  EXPECT_EQ(RBTreeInsert(), 0);  // empty: freed, never in the tree
  Add({{1, 1.3504}});
  EXPECT_EQ(RBTreeInsert(), 0);  // equal within the tolerance
  Add({{1, 1.0}});
  EXPECT_EQ(RBTreeInsert(), 1);
  EXPECT_EQ(LKOM_RBTree->n_nodes, 2);
  EXPECT_EQ(Lkom_Collector->n_lkom, 2);
  EXPECT_EQ(Collector_Factors(), (std::vector<double>{1.35, 1.0}));
  EXPECT_EQ(LKOM_RBTree->root.left->red, 0);
  EXPECT_EQ(LKOM_RBTree->nil_node.red, 0);
  EXPECT_TRUE(Winlib_Boxes().empty());  // no colour check failed
  Release_Lkom_RBTree();
  EXPECT_EQ(Lkom_Collector->n_lkom, 2);  // the collectives outlive the tree
}

TEST_F(LkomTree, AscendingInsertsStayBalanced) {
  ASSERT_NE(Create_Lkom_RBTree(), nullptr);
  for (int i = 0; i < 1000; ++i) {
    Add({{1, 0.01 * i}});
    ASSERT_EQ(RBTreeInsert(), 1) << i;
  }
  EXPECT_EQ(LKOM_RBTree->n_nodes, 1000);
  int height = 0;
  EXPECT_GT(black_height(LKOM_RBTree, LKOM_RBTree->root.left, &height), 0);
  EXPECT_LE(height, 2 * std::log2(1001.0));  // about 19.9
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(LkomTree, RandomInsertsKeepColoursAndMatchTheListSearch) {
  std::mt19937 random(4711);
  std::uniform_int_distribution<int> pick(0, 400);
  std::vector<std::vector<std::pair<int, double>>> sequence;
  for (int i = 0; i < 1500; ++i) {
    const int v = pick(random);
    // Distinct values 0.01 apart, a few with a second entry; many repeats.
    if (v % 7 == 0)
      sequence.push_back({{1, v * 0.01}, {2, 1.0}});
    else
      sequence.push_back({{1, v * 0.01}});
  }
  ASSERT_NE(Create_Lkom_RBTree(), nullptr);
  for (const auto& c : sequence) {
    Add(c);
    RBTreeInsert();
  }
  int height = 0;
  EXPECT_GT(black_height(LKOM_RBTree, LKOM_RBTree->root.left, &height), 0);
  EXPECT_EQ(LKOM_RBTree->n_nodes, Lkom_Collector->n_lkom);
  const std::vector<double> with_tree = Collector_Factors();
  EXPECT_TRUE(Winlib_Boxes().empty());

  // Without a tree the list search takes over and keeps the same collectives in the same
  // order.
  Reset_Lkom_Tree();
  Gen_Tree_In_Use = 1;
  for (const auto& c : sequence) {
    Add(c);
    RBTreeInsert();
  }
  EXPECT_EQ(Gen_Tree_In_Use, 0);
  EXPECT_EQ(Collector_Factors(), with_tree);
}

TEST_F(LkomTree, FailedColourCheckIsShownAndTheRunGoesOn) {
  Lkom_Assert(1, "never shown");
  Lkom_Assert(0, "root not red in RBTreeInsert");
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  ASSERT_FALSE(Winlib_Boxes()[0].lines.empty());
  EXPECT_EQ(Winlib_Boxes()[0].lines[0], "Assertion Failed: root not red in RBTreeInsert");
}

}  // namespace
