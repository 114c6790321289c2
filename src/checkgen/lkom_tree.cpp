// The duplicate tree of generated collectives (see lkom_tree.h).
#include "checkgen/lkom_tree.h"

#include <cstdio>
#include <new>

#include "checkgen/nchw_model.h"
#include "platform/winlib/message.h"

namespace {

// Keeps a generation run free of duplicate collectives. The generator appends a collective to
// Lkom_Collector and calls RBTreeInsert, which looks at the last one and either keeps it or frees
// it. Equality comes from Compare_Lkom, looked up in a red-black tree or, when there is no tree,
// by a walk through the collector's list. The tree's nodes point to collectives that the list
// holds, so the tree has to be released before the collectives are freed.
constexpr double kFactorTolerance = 0.001;

using Link = LkomRBNode* LkomRBNode::*;

// Rotation about x: with (near, far) = (left, right) a left rotation, with (right, left) a
// right one. x's child on the far side takes x's place and x becomes its near child.
void rotate(LkomRBTree* t, LkomRBNode* x, Link near, Link far, const char* check) {
  // y moves up into x's place and must be a real node, not nil_node.
  LkomRBNode* y = x->*far;
  x->*far = y->*near;
  // nil_node is shared by all empty places, so its parent is not to be set here.
  if (y->*near != &t->nil_node) (y->*near)->parent = x;
  y->parent = x->parent;
  // Needs no case for the top node: its parent is the sentinel root, whose left child it is.
  if (x == x->parent->left)
    x->parent->left = y;
  else
    x->parent->right = y;
  y->*near = x;
  x->parent = y;
  Lkom_Assert(!t->nil_node.red, check);
}

void rotate_towards(LkomRBTree* t, LkomRBNode* x, Link near, Link far) {
  rotate(t, x, near, far,
         near == &LkomRBNode::left ? "nil_node not red in LeftRotate"
                                   : "nil_node not red in RightRotate");
}

// Descends from root.left and links the node; false for a duplicate (node not linked).
bool insert_help(LkomRBTree* t, LkomRBNode* z) {
  LkomRBNode* nil = &t->nil_node;
  LkomRBNode* y = &t->root;
  LkomRBNode* x = t->root.left;
  while (x != nil) {
    y = x;
    const int c = t->compare(x->key, z->key);
    if (c > 0)
      x = x->left;
    else if (c < 0 || t->allow_equal)
      x = x->right;
    else
      return false;
  }
  z->parent = y;
  // The sentinel is tested first because its key is null and must not reach compare.
  if (y == &t->root || t->compare(y->key, z->key) > 0)
    y->left = z;
  else
    y->right = z;
  Lkom_Assert(!t->nil_node.red, "nil_node not red in TreeInsertHelp");
  return true;
}

void rebalance(LkomRBTree* t, LkomRBNode* x) {
  x->red = 1;
  // The sentinel root is black, so the loop ends there at the latest. A red parent is never the
  // top node, which is black on entry, so the grandparent is a real node.
  while (x->parent->red) {
    LkomRBNode* grand = x->parent->parent;
    // The parent's side of the grandparent and the other side, where the uncle hangs.
    const bool parent_left = x->parent == grand->left;
    const Link side = parent_left ? &LkomRBNode::left : &LkomRBNode::right;
    const Link other = parent_left ? &LkomRBNode::right : &LkomRBNode::left;
    LkomRBNode* uncle = grand->*other;
    // With a red uncle recolouring is enough, but the grandparent is now red and may clash with
    // its own parent, so the check goes on two levels higher.
    if (uncle->red) {
      x->parent->red = 0;
      uncle->red = 0;
      grand->red = 1;
      x = grand;
    } else {
      // An inner grandchild is first turned to the outside; otherwise the rotation about the
      // grandparent would only mirror the clash.
      if (x == x->parent->*other) {
        x = x->parent;
        rotate_towards(t, x, side, other);
      }
      x->parent->red = 0;
      x->parent->parent->red = 1;
      // For collectives with 1, 2 and 3 rows inserted in this order, the third finds a red parent
      // and a black uncle. Node 2 turns black, node 1 red, and a left rotation about 1 makes 2 the
      // top.
      rotate_towards(t, x->parent->parent, other, side);
    }
  }
  // Recolouring can leave the top node red; it is always set back to black.
  t->root.left->red = 0;
  Lkom_Assert(!t->nil_node.red, "nil_node not red in RBTreeInsert");
  Lkom_Assert(!t->root.red, "root not red in RBTreeInsert");
}

// The list search: x is a duplicate of an earlier collective of the collector.
bool duplicate_in_list(const Lkom* x) {
  // Stops at x, which may itself be in the list and would otherwise equal itself. A key from
  // outside the list is compared with all collectives.
  for (const Lkom* l = Lkom_Collector->lkom_first; l != nullptr && l != x; l = l->next)
    if (Compare_Lkom(l, x) == 0) return true;
  return false;
}

// The descent of insert_help without linking: an equal key met on the way.
bool found_in_tree(const LkomRBTree* t, const Lkom* key) {
  const LkomRBNode* x = t->root.left;
  while (x != &t->nil_node) {
    const int c = t->compare(x->key, key);
    if (c > 0)
      x = x->left;
    else if (c < 0 || t->allow_equal)
      x = x->right;
    else
      return true;
  }
  return false;
}

void free_collective(Lkom* x) {
  // The collector counts its collectives; Free_Lkom lowers the count of the owner.
  Free_Lkom(x);
}

}  // namespace

// Orders by number of entries, then by load case numbers, then by factors. Entries are compared by
// position, so the same load cases in another order count as different.
int Compare_Lkom(const Lkom* a, const Lkom* b) {
  const int d = a->n_rows - b->n_rows;
  if (d != 0) return d;
  const int n = a->n_rows;
  if (n <= 0) return 0;
  for (int i = 0; i < n; ++i) {
    const int dn = a->entries[i].lastf_nr - b->entries[i].lastf_nr;
    if (dn != 0) return dn;
  }
  for (int i = 0; i < n; ++i) {
    const double diff = a->entries[i].factor - b->entries[i].factor;
    // Factors within 0.001 count as equal: 1.3500 and 1.3505 do, 1.35 and 1.36 do not.
    if (diff < -kFactorTolerance) return -1;
    if (diff > kFactorTolerance) return 1;
  }
  return 0;
}

Nchw* Get_Lkom_Collector() {
  if (Lkom_Collector == nullptr) {
    Lkom_Collector = new (std::nothrow) Nchw{};
    if (Lkom_Collector != nullptr)
      std::snprintf(Lkom_Collector->name, sizeof Lkom_Collector->name, "<automatisch generiert>");
  }
  return Lkom_Collector;
}

LkomRBTree* Create_Lkom_RBTree() {
  Release_Lkom_RBTree();
  Gen_Tree_In_Use = 1;
  LKOM_RBTree = new (std::nothrow) LkomRBTree{};
  if (LKOM_RBTree == nullptr) {
    // Without memory for the tree the flag is cleared, and RBTreeInsert searches the list instead.
    Gen_Tree_In_Use = 0;
    return nullptr;
  }
  LkomRBTree* t = LKOM_RBTree;
  t->compare = Compare_Lkom;
  LkomRBNode* nil = &t->nil_node;
  // The links of nil_node lead back to itself, and root.left == nil_node means an empty tree.
  t->nil_node = {nullptr, 0, 0, nil, nil, nil};
  t->root = {nullptr, 0, 0, nil, nil, nil};
  return t;
}

void Release_Lkom_RBTree() {
  if (LKOM_RBTree == nullptr) return;
  // The nodes go first, because the walk recognises its ends by the address of nil_node, which
  // lies inside the tree object.
  Free_Lkom_RBTree(LKOM_RBTree, LKOM_RBTree->root.left);
  delete LKOM_RBTree;
  LKOM_RBTree = nullptr;
}

// Expects the new collective at the end of the collector's list. After 0 it may have been freed,
// so the caller must not use its pointer any more.
int RBTreeInsert() {
  if (Lkom_Collector == nullptr || Lkom_Collector->lkom_last == nullptr) return 0;
  Lkom* x = Lkom_Collector->lkom_last;
  // A collective without entries is dropped before any comparison.
  if (x->n_rows <= 0) {
    free_collective(x);
    return 0;
  }
  if (Gen_Tree_In_Use == 1 && LKOM_RBTree != nullptr) {
    LkomRBTree* t = LKOM_RBTree;
    LkomRBNode* node = new (std::nothrow) LkomRBNode{x, 0, 0, &t->nil_node, &t->nil_node, nullptr};
    if (node == nullptr) return 1;  // new, but outside the tree
    if (!insert_help(t, node)) {
      delete node;
      free_collective(x);
      return 0;
    }
    ++t->n_nodes;
    rebalance(t, node);
    return 1;
  }
  if (Gen_Tree_In_Use == 1) Gen_Tree_In_Use = 0;
  if (duplicate_in_list(x)) {
    free_collective(x);
    return 0;
  }
  return 1;
}

// Only asks: nothing is linked or freed, and the key need not belong to the collector.
int Lkom_Is_Duplicate(const Lkom* key) {
  if (Lkom_Collector == nullptr || key == nullptr) return 0;
  if (Gen_Tree_In_Use == 1 && LKOM_RBTree != nullptr) return found_in_tree(LKOM_RBTree, key);
  return duplicate_in_list(key) ? 1 : 0;
}

void Free_Lkom_RBTree(LkomRBTree* tree, LkomRBNode* node) {
  if (tree == nullptr || node == nullptr || node == &tree->nil_node) return;
  // Both subtrees are freed before the node, whose links are needed to reach them.
  Free_Lkom_RBTree(tree, node->left);
  Free_Lkom_RBTree(tree, node->right);
  if (tree->destroy_key != nullptr) tree->destroy_key(node->key);
  if (tree->destroy_info != nullptr) tree->destroy_info(node->info);
  delete node;
}

void Lkom_Assert(int value, const char* text) {
  // A failed check is only reported; the program carries on.
  if (value != 0) return;
  char line[160];
  std::snprintf(line, sizeof line, "Assertion Failed: %s\n", text);
  PrintMessage(line);
}

void Reset_Lkom_Tree() {
  // The tree goes before the collectives its keys point to.
  Release_Lkom_RBTree();
  Gen_Tree_In_Use = 0;
  if (Lkom_Collector != nullptr) {
    while (Lkom_Collector->lkom_first != nullptr) Free_Lkom(Lkom_Collector->lkom_first);
    delete Lkom_Collector;
    Lkom_Collector = nullptr;
  }
}
