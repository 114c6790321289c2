// The balanced tree against a sorted model, its rotations and balance marks, cursors while
// nodes come and go, the failing persistence and the string map.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/class_registry.h"
#include "classlib/object_forms.h"
#include "classlib/persist.h"
#include "classlib/tree_base.h"
#include "test_collections.h"

namespace {

// Height of a subtree, checking on the way that every balance mark tells the truth and
// that the parent links agree.
int checkedHeight(const TreeNode* n) {
  if (!n) return 0;
  if (n->left) {
    EXPECT_EQ(n->left->parent, n);
  }
  if (n->right) {
    EXPECT_EQ(n->right->parent, n);
  }
  const int l = checkedHeight(n->left);
  const int r = checkedHeight(n->right);
  EXPECT_EQ(n->balance, l > r ? 'L' : (r > l ? 'R' : '='));
  EXPECT_LE(std::abs(l - r), 1);
  return std::max(l, r) + 1;
}

std::vector<std::uintptr_t> wordsOf(const TreeBase& t) {
  std::vector<std::uintptr_t> words;
  t.forEach(+[](void* item, void* data) {
    static_cast<std::vector<std::uintptr_t>*>(data)->push_back(wordOf(item));
    return true;
  }, &words);
  return words;
}

class TreeBaseTest : public testing::Test {
 protected:
  void SetUp() override {
    Persist_Reset();
    Classlib_Register_Classes();
  }
  void TearDown() override { Persist_Reset(); }
};

TEST_F(TreeBaseTest, ThreeInsertionsRotateToABalancedRoot) {
  const std::vector<std::vector<std::uintptr_t>> orders = {{1, 2, 3}, {3, 2, 1}, {3, 1, 2}, {1, 3, 2}};
  for (const auto& order : orders) {
    TreeBase t;
    for (std::uintptr_t w : order) ASSERT_EQ(t.add(word(w)), word(w));
    ASSERT_NE(t.root, nullptr);
    EXPECT_EQ(t.root->item, word(2));
    EXPECT_EQ(t.root->balance, '=');
    EXPECT_EQ(t.root->left->balance, '=');
    EXPECT_EQ(t.root->right->balance, '=');
    EXPECT_EQ(t.first(), word(1));
    EXPECT_EQ(t.last(), word(3));
  }
  TreeBase t;
  t.add(word(5));
  EXPECT_EQ(t.add(word(5)), nullptr);  // equal key: refused
  EXPECT_EQ(t.add(nullptr), nullptr);
  EXPECT_EQ(t.count(), 1);
  t.add(word(1));  // smaller than every item: hangs directly below the first node
  EXPECT_EQ(t.firstNode->parent->item, word(5));
}

TEST_F(TreeBaseTest, AgreesWithASortedSetUnderRandomEdits) {
  std::mt19937 random(7);
  TreeBase t;
  std::set<std::uintptr_t> model;
  for (int step = 0; step < 3000; ++step) {
    const std::uintptr_t w = std::uniform_int_distribution<std::uintptr_t>(1, 300)(random);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
      case 0:
      case 1:
        EXPECT_EQ(t.add(word(w)) != nullptr, model.insert(w).second);
        break;
      case 2:
        EXPECT_EQ(t.remove(word(w)) != nullptr, model.erase(w) == 1);
        break;
      default:
        if (!model.empty() && w % 2) {
          EXPECT_EQ(wordOf(t.removeFirst()), *model.begin());
          model.erase(model.begin());
        } else if (!model.empty()) {
          EXPECT_EQ(wordOf(t.removeLast()), *model.rbegin());
          model.erase(std::prev(model.end()));
        }
        break;
    }
    if (step % 50 == 0) {
      ASSERT_EQ(wordsOf(t), std::vector<std::uintptr_t>(model.begin(), model.end()));
      checkedHeight(t.root);
      if (!model.empty()) {
        EXPECT_EQ(wordOf(t.first()), *model.begin());
        EXPECT_EQ(wordOf(t.last()), *model.rbegin());
      }
    }
    ASSERT_EQ(t.count(), static_cast<int>(model.size()));
  }
}

// Two registered cursors ride through random insertions, removals and steps; a sorted
// vector with a gap index per cursor is the model. A cursor's next item stays its next item
// while others come and go; removing it moves the cursor on to the following item.
TEST_F(TreeBaseTest, RegisteredCursorsStayBetweenTheSameItemsUnderRandomEdits) {
  std::mt19937 random(11);
  TreeBase t;
  std::vector<std::uintptr_t> model;
  CltnIteration first(&t);
  CltnIteration second(&t);
  CltnIterator* cursors[2] = {first.iterator, second.iterator};
  int gaps[2] = {0, 0};
  const auto itemAt = [&](int k) -> std::uintptr_t {
    return k >= 0 && k < static_cast<int>(model.size()) ? model[k] : 0;
  };
  const auto erased = [&](int k) {
    model.erase(model.begin() + k);
    for (int& gap : gaps) {
      if (gap > k) --gap;
    }
  };
  for (int step = 0; step < 4000; ++step) {
    const std::uintptr_t w = std::uniform_int_distribution<std::uintptr_t>(1, 120)(random);
    const int c = step % 2;
    CltnIterator* it = cursors[c];
    int& gap = gaps[c];
    const auto lower = std::lower_bound(model.begin(), model.end(), w);
    const int k = static_cast<int>(lower - model.begin());
    const bool present = lower != model.end() && *lower == w;
    switch (std::uniform_int_distribution<int>(0, 7)(random)) {
      case 0:
      case 1:
        ASSERT_EQ(t.add(word(w)) != nullptr, !present);
        if (!present) {
          const bool wasEmpty = model.empty();
          model.insert(lower, w);
          // An item hung in before a cursor's next item lands behind the cursor.
          for (int& g : gaps) {
            if (!wasEmpty && k <= g) ++g;
          }
        }
        break;
      case 2:
        ASSERT_EQ(wordOf(t.remove(word(w))), present ? w : 0);
        if (present) erased(k);
        break;
      case 3:
        ASSERT_EQ(wordOf(t.removeNext(it)), itemAt(gap));
        if (gap < static_cast<int>(model.size())) erased(gap);
        break;
      case 4:
        ASSERT_EQ(wordOf(t.removePrevious(it)), itemAt(gap - 1));
        if (gap > 0) erased(gap - 1);
        break;
      case 5:
        ASSERT_EQ(wordOf(t.next(it)), itemAt(gap));
        if (gap < static_cast<int>(model.size())) ++gap;
        break;
      case 6:
        ASSERT_EQ(wordOf(t.previous(it)), itemAt(gap - 1));
        if (gap > 0) --gap;
        break;
      default:
        ASSERT_EQ(wordOf(t.peekPrevious(it)), itemAt(gap - 1));
        break;
    }
    for (int n = 0; n < 2; ++n) {
      ASSERT_EQ(wordOf(t.current(cursors[n])), itemAt(gaps[n])) << "step " << step;
      ASSERT_EQ(t.atEnd(cursors[n]), gaps[n] == static_cast<int>(model.size()));
    }
    ASSERT_EQ(t.count(), static_cast<int>(model.size()));
    if (step % 100 == 0) {
      ASSERT_EQ(wordsOf(t), model);
      checkedHeight(t.root);
    }
  }
}

TEST_F(TreeBaseTest, RemovingANodeWithTwoChildrenKeepsItsBalance) {
  TreeBase t;
  for (std::uintptr_t w : {5, 3, 7, 2, 4, 6, 8, 1}) t.add(word(w));
  ASSERT_EQ(t.root->item, word(5));
  ASSERT_EQ(t.root->balance, 'L');  // the left side holds 1 one level deeper
  EXPECT_EQ(t.remove(word(5)), word(5));
  EXPECT_EQ(t.root->item, word(6));  // the successor takes its place and its balance
  EXPECT_EQ(t.root->balance, 'L');
  EXPECT_EQ(t.root->right->balance, 'R');  // 7 lost its left child
  checkedHeight(t.root);
}

TEST_F(TreeBaseTest, CursorsFollowInsertionsAndRemovals) {
  TreeBase t;
  CltnIteration atEnd(&t);
  t.add(word(5));  // an empty tree's cursors go to the first item
  EXPECT_EQ(t.current(atEnd.iterator), word(5));
  t.next(atEnd.iterator);
  t.add(word(9));  // at the end of a non-empty tree it stays at the end
  EXPECT_TRUE(t.atEnd(atEnd.iterator));
  EXPECT_EQ(t.previous(atEnd.iterator), word(9));

  for (std::uintptr_t w : {1, 3, 7}) t.add(word(w));
  CltnIteration it(&t);
  t.next(it.iterator);
  EXPECT_EQ(t.current(it.iterator), word(3));
  t.remove(word(3));  // the item it would return next: moves on to the following one
  EXPECT_EQ(t.current(it.iterator), word(5));
  EXPECT_EQ(t.peekPrevious(it.iterator), word(1));
  EXPECT_EQ(t.removePrevious(it.iterator), word(1));
  EXPECT_TRUE(t.atFirst(it.iterator));
  EXPECT_EQ(t.removeNext(it.iterator), word(5));
  EXPECT_EQ(t.current(it.iterator), word(7));
  t.removeAll();
  EXPECT_TRUE(t.atEnd(it.iterator));
  EXPECT_EQ(t.previous(it.iterator), nullptr);
}

TEST_F(TreeBaseTest, FindingMovesTheCursorOnlyOneWay) {
  TreeBase t;
  for (std::uintptr_t w : {10, 20, 30, 40, 50}) t.add(word(w));
  CltnIteration it(&t);
  EXPECT_EQ(t.findNext(it.iterator, word(30)), word(30));
  EXPECT_EQ(t.current(it.iterator), word(40));
  EXPECT_EQ(t.findNext(it.iterator, word(20)), nullptr);  // lies before the cursor
  EXPECT_EQ(t.current(it.iterator), word(40));
  EXPECT_EQ(t.findNext(it.iterator, word(45)), nullptr);  // absent: before the next greater
  EXPECT_EQ(t.current(it.iterator), word(50));
  EXPECT_EQ(t.findNext(it.iterator, word(50)), word(50));
  EXPECT_TRUE(t.atEnd(it.iterator));
  EXPECT_EQ(t.findPrevious(it.iterator, word(20)), word(20));
  EXPECT_EQ(t.current(it.iterator), word(20));
  EXPECT_EQ(t.findPrevious(it.iterator, word(15)), nullptr);
  EXPECT_EQ(t.current(it.iterator), word(20));  // after the last smaller item
  EXPECT_EQ(t.findPrevious(it.iterator, word(5)), nullptr);
  EXPECT_TRUE(t.atFirst(it.iterator));
  EXPECT_EQ(t.find(word(40)), word(40));
  EXPECT_EQ(t.countEqual(word(41)), 0);
}

TEST_F(TreeBaseTest, StoringOrReadingATreeFails) {
  TreeBase t;
  t.add(word(1));
  std::ostringstream os;
  writeObjectText(os, &t);
  EXPECT_TRUE(os.bad());
  EXPECT_EQ(os.str(), "TreeBase\n");
  std::stringbuf sb;
  t.storeBinary(&sb);
  EXPECT_FALSE(PersistStreamOk);
  EXPECT_EQ(sb.str(), "");

  Persist_Reset();
  std::istringstream is("TreeBase\n0\n");
  EXPECT_EQ(readObjectText(is), nullptr);
  EXPECT_TRUE(is.bad());
  std::istringstream again("");
  t.readText(again);
  EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(t.elemOps, &wordElemOps);
  EXPECT_EQ(TreeBase::readNewTreeBinary(&sb), nullptr);
}

TEST_F(TreeBaseTest, StringMapKeepsTheFirstValueAndCopiesKeys) {
  StrMap map;
  int a = 1;
  int b = 2;
  char key[] = "Tabelle";
  EXPECT_TRUE(map.insert(key, &a));
  key[0] = 'X';  // the map keeps its own copy
  EXPECT_FALSE(map.insert("Tabelle", &b));
  EXPECT_EQ(map.find("Tabelle"), &a);
  EXPECT_EQ(map.find("Xabelle"), nullptr);
  EXPECT_TRUE(map.insert("Auswahl", &b));

  std::unique_ptr<Thing> clone(map.clone());
  auto* copy = static_cast<TreeBase*>(clone.get());
  EXPECT_EQ(copy->classDesc(), &TreeBase::desc);
  EXPECT_EQ(copy->count(), 2);
  EXPECT_NE(copy->first(), map.first());  // new nodes with their own keys
  EXPECT_EQ(copy->find("Auswahl") != nullptr, true);

  std::string visited;
  map.forEachPair(+[](const char* k, void*, void* data) {
    *static_cast<std::string*>(data) += std::string(k) + ";";
    return true;
  }, &visited);
  EXPECT_EQ(visited, "Auswahl;Tabelle;");
  EXPECT_EQ(map.removeKey("Tabelle"), &a);
  EXPECT_EQ(map.removeKey("Tabelle"), nullptr);
  EXPECT_EQ(map.count(), 1);
}

}  // namespace
