// The output selections as trees: what the print-list preview leaves out, instance
// children and labels, the result-type and selection trees, the take-over question of a
// node's change with its conditions and copy, and the copying of properties in the modes
// of Copy_Props_To_Nodes.
#include "resultout/selection_trees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "installation.h"
#include "platform/grft/tree_view.h"
#include "platform/winlib/draw.h"
#include "platform/text/cp850.h"
#include "resultout/contour_props.h"
#include "resultout/view_tree.h"

namespace {

// The tree's items top-down, each indented by two blanks per level.
std::vector<std::string> outline(ViewTree* tree) {
  std::vector<std::string> lines;
  tree->forEach(-1, nullptr,
                [](ViewTreeItem* item, void* user) {
                  int depth = 0;
                  for (TreeViewElement* e = getTreeViewElementParent(item->element); e;
                       e = getTreeViewElementParent(e))
                    ++depth;
                  static_cast<std::vector<std::string>*>(user)->push_back(
                      std::string(2 * depth, ' ') + item->text);
                  return 1;
                },
                &lines);
  return lines;
}

OutputNode& node_named(OutputSelection& s, const char* name) {
  for (auto& n : s.nodes)
    if (std::string(n->name) == name) return *n;
  throw std::runtime_error(name);
}

OutputNode& own_node(OutputSelection& s, int result) {
  for (auto& n : s.nodes)
    if (n->result && n->result->number == result && (n->id & kGroupingNodeBit)) return *n;
  throw std::runtime_error("own node");
}

void all_off(OutputSelection& s) {
  for (auto& n : s.nodes) {
    n->mode = 1;
    for (OutputObjectState& st : n->objectStates) st.state = 0;
  }
}

class SelectionTreesTest : public ::testing::Test {
 protected:
  OutputSelection& load(const char* control, const char* print) {
    inst_.put_files(control, print);
    EXPECT_EQ(Load_Selections(), 1);
    OutputSelection* s = Output_Selection(0);
    if (!s) throw std::runtime_error("no selection");
    return *s;
  }
  Installation inst_;
};

// Nodes of print_selection.psl: the tree node "Baum" (Kapitel, serial 1) with "Kind 1" and
// "Kind 2", plain nodes "Alle" (serial 4), "Sieben", "Gruppe 0" and "Gruppe 9" of the
// grouping result "Gruppe" with its own node.
TEST_F(SelectionTreesTest, PreviewOfASelectionWhoseObjectsAreAllOff) {
  OutputSelection& s = load("control_trees.psl", "print_selection.psl");
  all_off(s);
  OwnedTree tree = Build_Printlist_Preview_Tree(&s);
  EXPECT_EQ(outline(tree.get()),
            (std::vector<std::string>{"Druckausgabe", "  Gruppe", "  Kapitel 1: Baum"}));
}

TEST_F(SelectionTreesTest, PreviewShowsTheInstancesThatAreOn) {
  OutputSelection& s = load("control_trees.psl", "print_selection.psl");
  all_off(s);
  OutputNode& alle = node_named(s, "Alle");
  OutputObjectState& anchor = alle.objectStates.at(0);
  ASSERT_EQ(anchor.instances.size(), 3u);
  anchor.state = 1;
  anchor.instances[0].on = 1;
  anchor.instances[1].on = 0;
  anchor.instances[2].on = 1;
  // On, but "Maske 2" (mask 2) does not apply to "Kind 1" (mask 1).
  node_named(s, "Kind 1").objectStates.at(1).state = 1;
  OutputNode& gruppe = node_named(s, "Gruppe 9");
  gruppe.objectStates.at(0).state = 1;
  node_named(s, "Sieben").mode = 0;
  node_named(s, "Sieben").objectStates.at(2).state = 1;  // left out with its node

  OwnedTree tree = Build_Printlist_Preview_Tree(&s);
  const std::vector<std::string> lines = outline(tree.get());
  const std::vector<std::string> expected = {"Druckausgabe",
                                             "  Gruppe",
                                             "    Gruppe 2: Gruppe 9",
                                             "      Gruppenobjekt",
                                             "  Kapitel 1: Baum",
                                             "  Kapitel 4: Alle",
                                             "    Ankerlagen: Anker",
                                             "      1: Anker 1",
                                             "      3: Anker 3"};
  EXPECT_EQ(lines, expected);

  // The sheet shows it (the tree is destroyed afterwards; the leak check sees it).
  const char* keep = std::getenv("TARNO_KEEP_SCREENSHOTS");
  const std::string shot = (keep ? std::string(keep) : inst_.path()) + "/preview_tree.png";
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  ASSERT_TRUE(Winlib_Queue("shot " + shot));
  ASSERT_TRUE(Winlib_Queue("button " + std::to_string(kTreeViewSheetOk)));
  EXPECT_EQ(Edit_Printlist_Preview_Tree(&s), 1);
  EXPECT_FALSE(Read_File_Bytes(shot).empty());

  // All three on: a leaf with "alle ".
  anchor.instances[1].on = 1;
  tree = Build_Printlist_Preview_Tree(&s);
  EXPECT_EQ(outline(tree.get()).at(6), "    alle Ankerlagen: Anker");
  EXPECT_EQ(outline(tree.get()).size(), expected.size() - 2);
}

TEST_F(SelectionTreesTest, ResultTypeAndSelectionTrees) {
  OutputSelection& s = load("control_trees.psl", "print_selection.psl");
  OutputControl* c = Output_Control();
  Build_Result_Type_Trees(c);
  auto* types = static_cast<ViewTree*>(c->resultTypes.at(0).typeTree);
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(outline(types), (std::vector<std::string>{"Ankerlagen", "  1: Anker 1",
                                                      "  2: Anker 2", "  3: Anker 3"}));
  EXPECT_STREQ(static_cast<const char*>(types->owner), "Druckausgabe");
  Build_Result_Type_Trees(c);  // the older tree is destroyed (the leak check sees it)

  SelectionTrees trees = Build_Selection_Trees(&s);
  ASSERT_EQ(trees.results.size(), 2u);
  EXPECT_EQ(outline(trees.results[0].get()),
            (std::vector<std::string>{"Kapitel", "  Ankerlagen", "    Anker", "  Maske 2",
                                      "  Drittes"}));
  const std::vector<std::string> nodes = outline(trees.nodes.get());
  // The grouping result holds its own node and its two nodes; each plain node its objects
  // with their instances; the tree node its children.
  const std::vector<std::string> head = {"Druckausgabe",    "  Gruppe",    "    Gruppe",
                                         "      Gruppenobjekt", "    1: Gruppe 0",
                                         "      Gruppenobjekt", "    2: Gruppe 9",
                                         "      Gruppenobjekt", "  1: Baum",
                                         "    2: Kind 1",     "      Anker",
                                         "        1: Anker 1"};
  ASSERT_EQ(nodes.size(), 37u);
  EXPECT_EQ(std::vector<std::string>(nodes.begin(), nodes.begin() + 12), head);
  EXPECT_EQ(nodes[30], "  5: Sieben");
}

// The changed node must be the own node of a grouping result, a tree node or a node with
// id 0, and another node of its result must differ. print_group_anchors.psl is
// print_selection.psl with the anchor layers as instances of "Gruppenobjekt".
TEST_F(SelectionTreesTest, TakeOverOfANodeChange) {
  OutputSelection& s = load("control_trees.psl", "print_group_anchors.psl");
  for (auto& n : s.nodes) {
    n->mode = 1;
    for (OutputObjectState& st : n->objectStates) st.state = 1;
  }
  SelectionTrees trees = Build_Selection_Trees(&s);
  ViewTree* tree = trees.nodes.get();
  const auto item = [&](OutputNode& n) { return tree->findByData(&n, -1, nullptr, -1); };
  ViewTreeItem* zero = item(node_named(s, "Gruppe 0"));
  ViewTreeItem* nine = item(node_named(s, "Gruppe 9"));
  ViewTreeItem* own = item(own_node(s, 2001));
  ASSERT_TRUE(zero && nine && own);

  // Nothing differs: no question.
  EXPECT_EQ(Take_Over_Node_Change(Output_Control(), tree, zero), 0);
  // A node of a result that groups nothing: no question either.
  ViewTreeItem* alle = item(node_named(s, "Alle"));
  alle->setState(kTreeItemMode2, kTreeItemChecked | kTreeItemMode2);
  EXPECT_EQ(Take_Over_Node_Change(Output_Control(), tree, alle), 0);
  // "Gruppe 9" has id 9: not asked for it.
  nine->setState(0, kTreeItemChecked);
  EXPECT_EQ(Take_Over_Node_Change(Output_Control(), tree, nine), 0);
  EXPECT_TRUE(Winlib_Boxes().empty());

  // Mode 2 and the object off at "Gruppe 0": asked once, no keeps the others.
  zero->setState(kTreeItemMode2, kTreeItemChecked | kTreeItemMode2);
  ViewTreeItem* object = tree->findById(200, zero, -1);
  ASSERT_NE(object, nullptr);
  object->setState(0, kTreeItemChecked);
  ViewTreeItem* layer = tree->findById(2, object, -1);
  ASSERT_NE(layer, nullptr);
  layer->setState(0, kTreeItemChecked);
  ASSERT_TRUE(Winlib_Queue("answer no"));
  EXPECT_EQ(Take_Over_Node_Change(Output_Control(), tree, zero), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Soll die Auswahl der", "Druckausgabe", "für alle"_cp,
                                      "1: Gruppe 0", "übernommen werden ?"_cp}));
  EXPECT_EQ(own->state & 0x5, kTreeItemChecked);

  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Take_Over_Node_Change(Output_Control(), tree, zero), 1);
  for (ViewTreeItem* other : {own, nine}) {
    EXPECT_EQ(other->state & 0x5, kTreeItemMode2);
    ViewTreeItem* copied = tree->findById(200, other, -1);
    EXPECT_EQ(copied->state & kTreeItemChecked, 0);
    EXPECT_EQ(tree->findById(2, copied, -1)->state & kTreeItemChecked, 0);
    EXPECT_EQ(tree->findById(3, copied, -1)->state & kTreeItemChecked, kTreeItemChecked);
  }
  // Back into the selection.
  OutputNode& target = node_named(s, "Gruppe 9");
  Item_To_Node_Mode(nine, &target);
  Item_To_Object_State(tree->findById(200, nine, -1), &target, &target.objectStates.at(0));
  EXPECT_EQ(target.mode, 2);
  EXPECT_EQ(target.objectStates.at(0).state, 0);
}

TEST_F(SelectionTreesTest, StateTransfers) {
  OutputSelection& s = load("control_trees.psl", "print_selection.psl");
  OwnedTree tree(new ViewTree);
  tree->init(nullptr, 0);
  ViewTreeItem* parent = tree->add(nullptr, "p", 0, 0x8000 | kTreeItemNotApplying, 1, nullptr);
  ViewTreeItem* leaf = tree->add(parent, "l", 0, 0x8010, 2, nullptr);
  OutputNode& node = node_named(s, "Alle");
  for (const auto& [mode, bits] : {std::pair{0, 0}, {1, 1}, {2, 4}, {-1, 1}}) {
    node.mode = mode;
    Node_Mode_To_Item(&node, leaf);
    EXPECT_EQ(leaf->state & 0x5, bits) << mode;
  }
  // "Maske 2" has mask 2 and does not apply to "Alle" (mask 1).
  OutputObjectState& mask2 = node.objectStates.at(1);
  mask2.state = 1;
  Object_State_To_Item(&mask2, &node, leaf);
  EXPECT_EQ(leaf->state & 0x9, kTreeItemNotApplying);
  Item_To_Object_State(leaf, &node, &mask2);
  EXPECT_EQ(mask2.state, 0);
  Clear_Not_Applying_Upwards(leaf);
  EXPECT_EQ(leaf->state & kTreeItemNotApplying, 0);
  EXPECT_EQ(parent->state & kTreeItemNotApplying, 0);
}

TEST_F(SelectionTreesTest, ObjectQuestionsNameTheNode) {
  OutputSelection& s = load("control_trees.psl", "print_selection.psl");
  const OutputResultType& type = Output_Control()->resultTypes.at(0);
  const OutputNode& child = node_named(s, "Kind 1");  // below the tree node "Baum"
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_NE(Ask_Take_Over_For_All_Instance("1: Anker 1", &child), 0);
  EXPECT_NE(Ask_Take_Over_For_All_Types(&type, &node_named(s, "Alle")), 0);
  EXPECT_NE(Ask_Take_Over_For_All_Results(nullptr, &node_named(s, "Baum")), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 3u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Soll die Objektauswahl zu", "1: Anker 1", "für alle"_cp,
                                      "Kind 1 (Baum)", "übernommen werden ?"_cp}));
  EXPECT_EQ(Winlib_Boxes()[1].lines,
            (std::vector<std::string>{"Soll die Objektauswahl der", "Ankerlagen",
                                      "für alle Tabellen, Grafiken etc."_cp, "der Ergebnisse",
                                      "Alle", "übernommen werden ?"_cp}));
  EXPECT_EQ(Winlib_Boxes()[2].lines.at(1), "????");
  EXPECT_EQ(Winlib_Boxes()[2].lines.at(3), "des Ergebnisses");
  EXPECT_EQ(Winlib_Boxes()[2].lines.at(4), "Baum") << "a tree node at the top";
}

// print_copy.psl: "Eins" and "Zwei" with "Kontur" (key 100) of result 1; the own node and
// "Gruppe 9" of the grouping result with "K1" (200) and "K2" (201); all of kind 30.
TEST_F(SelectionTreesTest, CopyPropsInItsModes) {
  OutputSelection& s = load("control_trees.psl", "print_copy.psl");
  Set_Default_Contour_Palette();
  const PropsOps* ops = propsOpsForKind(30);
  struct Case {
    const char* node;  // null: the own node
    const char* source;
    int key, mode;
    std::set<std::string> copied;  // node name and key
  };
  const Case cases[] = {
      {nullptr, nullptr, 200, 1, {"Gruppe 9 200"}},
      {nullptr, nullptr, 200, 2, {"Gruppe 9 200", "Gruppe 9 201", "Gruppe 201"}},
      {nullptr, nullptr, 200, 3,
       {"Gruppe 9 200", "Gruppe 9 201", "Gruppe 201", "Eins 100", "Zwei 100"}},
      {"Zwei", "Eins", 100, 2, {"Zwei 100"}},
      {"Zwei", "Eins", 100, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " mode " + std::to_string(c.mode));
    for (auto& n : s.nodes)
      for (OutputObjectState& st : n->objectStates) {
        st.props = ops->release(st.props);
      }
    OutputNode& node = c.node ? node_named(s, c.node) : own_node(s, 2001);
    OutputNode& from = c.source ? node_named(s, c.source) : node;
    OutputObjectState* source = nullptr;
    for (OutputObjectState& st : from.objectStates)
      if (st.def->key == c.key) source = &st;
    ASSERT_NE(source, nullptr);
    ContourRecord record = ContourProps::defaultRecord;
    record.difference = 7;
    source->props = ops->copy(source->props, &record);
    ASSERT_EQ(Copy_Props_To_Nodes(&s, &node, source, c.mode), 1);
    std::set<std::string> copied;
    for (auto& n : s.nodes)
      for (OutputObjectState& st : n->objectStates)
        if (&st != source && static_cast<ContourRecord*>(st.props)->difference == 7)
          copied.insert(std::string(n->name) + " " + std::to_string(st.def->key));
    EXPECT_EQ(copied, c.copied);
  }
}

}  // namespace
