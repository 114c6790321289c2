// The duplicate tree of generated load collectives: a red-black tree (Cormen, Leiserson,
// Rivest, Stein, "Introduction to Algorithms", ch. 13, with sentinel nodes) ordered by
// Compare_Lkom, through which each new collective of a generator run is kept only when no
// equal one was found before. Without a tree a linear search of the run's collectives gives
// the same answer.
//
// The record holds two black sentinels: `root`, whose left child is the real tree, and
// `nil_node`, every missing child and the root's parent. Nodes only point to the collectives;
// the collectives belong to Lkom_Collector.
//
// Compare_Lkom's factor tolerance (0.001) is not transitive, so the order must never be
// handed to a standard sort, and tree and list search may disagree on near-duplicates.
//
// Module state (Checkgen_State.lkom_tree, checkgen_state.h): LKOM_RBTree (one per run),
// Gen_Tree_In_Use and the collector Lkom_Collector ("<automatisch generiert>", in no list), which
// lives to the end of the process. Reset_Lkom_Tree releases all three.
#pragma once

struct Nchw;
struct Lkom;

struct LkomRBNode {
  Lkom* key;
  int info;
  int red;  // 1 red, 0 black
  LkomRBNode* left;
  LkomRBNode* right;
  LkomRBNode* parent;
};

struct LkomRBTree {
  int allow_equal;  // 0: an equal key is a duplicate
  int n_nodes;
  int (*compare)(const Lkom* a, const Lkom* b);
  void (*destroy_key)(Lkom* key);
  void (*destroy_info)(int info);
  LkomRBNode root;
  LkomRBNode nil_node;
};

extern LkomRBTree*& LKOM_RBTree;
extern int& Gen_Tree_In_Use;
extern Nchw*& Lkom_Collector;

// Negative, 0 or positive: by number of entries, then entry numbers in order, then factors
// in order with an absolute tolerance of 0.001 (a difference of exactly 0.001 is equal).
int Compare_Lkom(const Lkom* a, const Lkom* b);

// The collector, made on first use (empty lists, count 0).
Nchw* Get_Lkom_Collector();
// Releases a tree left by an earlier run, makes a new empty one and sets Gen_Tree_In_Use;
// without memory the tree stays null and Gen_Tree_In_Use 0.
LkomRBTree* Create_Lkom_RBTree();
// Releases the nodes and the record; the collectives stay.
void Release_Lkom_RBTree();

// Takes the newest collective of Lkom_Collector: 1 when it is new and stays, 0 when it was
// empty or a duplicate and has been freed.
int RBTreeInsert();
// 1 when a collective of the run equal to key exists: the search RBTreeInsert would make
// (the tree while it is in use, else the collector's list), without inserting anything. Lets
// the generator drop a duplicate before allocating it.
int Lkom_Is_Duplicate(const Lkom* key);
// Releases the subtree of node (post-order) with the tree's destroy functions; nothing for
// null or nil_node.
void Free_Lkom_RBTree(LkomRBTree* tree, LkomRBNode* node);
// Shows "Assertion Failed: <text>" when value is 0; the run goes on.
void Lkom_Assert(int value, const char* text);

void Reset_Lkom_Tree();
