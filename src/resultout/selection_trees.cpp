// The output selections as trees (see selection_trees.h): the print-list preview, the
// result-type trees, the selection trees with the take-over of a node's change, the copying
// of properties between object states and the transfers between items and selections.
//
// Building walks the selection in its order and removes afterwards what ended empty, so
// an item is only ever removed from a finished subtree. Owns no module state.
#include "resultout/selection_trees.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "resultout/output_selection.h"
#include "resultout/view_tree.h"

namespace {

// Item styles (the owned mark comes with ViewTree::add).
constexpr int kRootStyle = 0x8002;      // roots and result items of the preview, tree nodes
constexpr int kTypeRootStyle = 0x8003;  // roots of the result-type trees
constexpr int kPlainStyle = 0x8010;     // plain nodes, objects of object trees, instances
constexpr int kGroupStyle = 0x8000;     // objects of the preview, grouping items

std::string printed(const char* format, auto... args) {
  char text[3 * kOutputTextSize + 40];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

bool is_tree_node(const OutputNode& n) { return (n.id & kTreeNodeBit) != 0; }
bool is_grouping_result(const OutputResult* r) { return r && r->kind > kGroupingKind; }
bool is_own_node(const OutputNode& n) {
  return is_grouping_result(n.result) && (n.id & kGroupingNodeBit) != 0;
}

ViewTreeItem* item_of_element(TreeViewElement* element) {
  TreeViewItem* record = element ? getTreeViewElementItem(element) : nullptr;
  return record ? static_cast<ViewTreeItem*>(record->object) : nullptr;
}
ViewTreeItem* parent_of(const ViewTreeItem* item) {
  return item && item->element ? item_of_element(getTreeViewElementParent(item->element))
                               : nullptr;
}
std::vector<ViewTreeItem*> children_of(const ViewTreeItem* item) {
  std::vector<ViewTreeItem*> out;
  if (!item || !item->element) return out;
  for (int i = 0;; ++i) {
    TreeViewElement* child = getTreeViewElementChild(item->element, i);
    if (!child) break;
    out.push_back(item_of_element(child));
  }
  return out;
}

// The instance's label in the trees: "%d: %s" with a positive number.
std::string instance_label(const OutputInstance& i) {
  return i.number > 0 ? printed("%d: %s", i.number, i.label) : std::string(i.label);
}

int clear_bit3(ViewTreeItem* item, void*) {
  item->setState(0, kTreeItemNotApplying);
  return 1;
}

// The node as the questions name it: a node inside a tree with its outermost parent's name.
std::string node_title(const OutputNode* node) {
  if (!node) return "";
  if (!node->parent) return node->name;
  const OutputNode* top = node->parent;
  while (top->parent) top = top->parent;
  return printed("%s (%s)", node->name, top->name);
}

int ask(std::initializer_list<std::string> lines) {
  Init_Message();
  for (const std::string& line : lines) Fill_Message(line.c_str());
  return Answer_is_Yes(0);
}

}  // namespace

void TreeDeleter::operator()(ViewTree* tree) const {
  if (!tree) return;
  tree->destroy();
  delete tree;
}

// --- preview -------------------------------------------------------------------------

OwnedTree Build_Printlist_Preview_Tree(OutputSelection* s) {
  if (!s) return nullptr;
  OwnedTree tree(new ViewTree);
  tree->init(s, 0);
  ViewTreeItem* root = tree->add(nullptr, s->title, 0, kRootStyle, 0, s);
  std::map<const OutputResult*, ViewTreeItem*> results;
  std::map<const OutputNode*, ViewTreeItem*> nodes;
  std::vector<ViewTreeItem*> plain;  // node items that go when they end without children
  for (const auto& owned : s->nodes) {
    OutputNode& n = *owned;
    if (n.mode == 0) continue;
    if (is_own_node(n) && !results.count(n.result))
      results[n.result] = tree->add(root, n.result->text, n.result->displayFlags, kRootStyle,
                                    n.result->number | kTreeResultIdBit, n.result);
    ViewTreeItem* parent = root;
    if (n.parent && nodes.count(n.parent)) parent = nodes[n.parent];
    else if (!n.parent && results.count(n.result)) parent = results[n.result];
    std::string label = n.name;
    if (n.serial > 0)
      label = n.result ? printed("%s %d: %s", n.result->name, n.serial, n.name)
                       : printed("%d: %s", n.serial, n.name);
    const bool tree_node = is_tree_node(n);
    ViewTreeItem* item = tree->add(parent, label.c_str(), n.displayFlags,
                                   tree_node ? kRootStyle : kPlainStyle, n.id, &n);
    nodes[&n] = item;
    if (tree_node || !item) continue;
    plain.push_back(item);
    for (OutputObjectState& st : n.objectStates) {
      if (st.state == 0 || !st.def || !Output_Object_Applies(st.def, &n)) continue;
      const bool all_on =
          std::all_of(st.instances.begin(), st.instances.end(),
                      [](const OutputInstanceState& i) { return i.on != 0; });
      const OutputResultType* type = st.def->instanceType;
      const std::string name =
          type ? printed("%s%s: %s", all_on ? "alle " : "", type->text, st.def->name)
               : std::string(st.def->name);
      ViewTreeItem* object = tree->add(item, name.c_str(), st.def->displayFlags,
                                       all_on ? kPlainStyle : kGroupStyle, st.def->key, &st);
      if (all_on || !object) continue;
      for (OutputInstanceState& i : st.instances)
        if (i.on != 0)
          tree->add(object, instance_label(*i.instance).c_str(), i.instance->displayFlags,
                    kPlainStyle, i.instance->id2, &i);
      if (children_of(object).empty()) tree->remove(object);
    }
  }
  // Inner nodes first, so that a parent sees its children's removal.
  for (auto it = plain.rbegin(); it != plain.rend(); ++it)
    if (children_of(*it).empty()) tree->remove(*it);
  tree->forEach(-1, nullptr, clear_bit3, nullptr);
  updateTreeViewState(tree->view);
  return tree;
}

int Edit_Printlist_Preview_Tree(OutputSelection* selection) {
  OwnedTree tree = Build_Printlist_Preview_Tree(selection);
  if (!tree) return 0;
  const int width = NPIXEL_X - 31, height = NPIXEL_Y - 31;
  TreeViewSheetSettings settings{0, (NPIXEL_X - width) / 2, (NPIXEL_Y - height) / 2, 0, 0};
  settings.x2 = settings.x1 + width - 1;
  settings.y2 = settings.y1 + height - 1;
  return TreeViewPropSheet("DRUCKLISTENVORSCHAU", 0, tree->view, &settings) != 0 ? 1 : 0;
}

// --- result types ----------------------------------------------------------------------

void Destroy_Result_Type_Trees(OutputControl* control) {
  if (!control) return;
  for (OutputResultType& type : control->resultTypes) {
    TreeDeleter{}(static_cast<ViewTree*>(type.typeTree));
    type.typeTree = nullptr;
  }
}

void Build_Result_Type_Trees(OutputControl* control) {
  if (!control) return;
  Destroy_Result_Type_Trees(control);
  for (OutputResultType& type : control->resultTypes) {
    auto* tree = new ViewTree;
    tree->init(control->subtitle, 0);
    ViewTreeItem* root =
        tree->add(nullptr, type.text, type.defaultFlags, kTypeRootStyle, type.number, &type);
    for (const auto& i : control->instances)
      if (i->resultType == &type)
        tree->add(root, instance_label(*i).c_str(), i->displayFlags, kPlainStyle, i->id2,
                  i.get());
    updateTreeViewState(tree->view);
    type.typeTree = tree;
  }
}

// --- selection trees ---------------------------------------------------------------------

void Node_Mode_To_Item(const OutputNode* node, ViewTreeItem* item) {
  const int bits = node->mode == 2 ? kTreeItemMode2 : node->mode == 0 ? 0 : kTreeItemChecked;
  item->setState(bits, kTreeItemChecked | kTreeItemMode2);
}

void Item_To_Node_Mode(const ViewTreeItem* item, OutputNode* node) {
  node->mode = (item->state & kTreeItemMode2) ? 2 : (item->state & kTreeItemChecked);
}

void Object_State_To_Item(const OutputObjectState* state, const OutputNode* node,
                          ViewTreeItem* item) {
  const bool applies = state->def && Output_Object_Applies(state->def, node);
  item->setState(applies ? (state->state != 0 ? kTreeItemChecked : 0) : kTreeItemNotApplying,
                 kTreeItemChecked | kTreeItemNotApplying);
}

void Item_To_Object_State(const ViewTreeItem* item, const OutputNode* node,
                          OutputObjectState* state) {
  const bool applies = state->def && Output_Object_Applies(state->def, node);
  state->state = applies ? (item->state & kTreeItemChecked) : 0;
}

void Instance_To_Item(const OutputInstanceState* instance, ViewTreeItem* item) {
  item->setState(instance->on != 0 ? kTreeItemChecked : 0, kTreeItemChecked);
}

void Item_To_Instance(const ViewTreeItem* item, OutputInstanceState* instance) {
  instance->on = item->state & kTreeItemChecked;
}

void Clear_Not_Applying_Upwards(ViewTreeItem* item) {
  if (!item || !(item->state & kTreeItemLeafStyle)) return;
  for (; item && (item->state & kTreeItemNotApplying); item = parent_of(item))
    item->setState(0, kTreeItemNotApplying);
}

SelectionTrees Build_Selection_Trees(OutputSelection* s) {
  SelectionTrees trees;
  if (!s) return trees;
  // Per result: its objects under the result types of their instances.
  for (const auto& r : s->results) {
    if (r->objects.empty()) continue;
    OwnedTree tree(new ViewTree);
    tree->init(r.get(), 0);
    ViewTreeItem* root = tree->add(nullptr, r->text, r->displayFlags, kRootStyle,
                                   r->number | kTreeResultIdBit, r.get());
    std::map<const OutputResultType*, ViewTreeItem*> groups;
    for (const OutputResultType& type : s->control->resultTypes)
      groups[&type] = tree->add(root, type.text, type.defaultFlags, kGroupStyle, type.number,
                                const_cast<OutputResultType*>(&type));
    for (OutputObjectDef& def : r->objects) {
      const auto group = groups.find(def.instanceType);
      tree->add(group != groups.end() ? group->second : root, def.name, def.displayFlags,
                kPlainStyle, def.key, &def);
    }
    for (auto& [type, item] : groups)
      if (item && children_of(item).empty()) tree->remove(item);
    trees.results.push_back(std::move(tree));
  }
  // The nodes with their objects and instances.
  OwnedTree tree(new ViewTree);
  tree->init(s, 0);
  ViewTreeItem* root = tree->add(nullptr, s->title, 0, kRootStyle, 0, s);
  std::map<const OutputResult*, ViewTreeItem*> results;
  std::map<const OutputNode*, ViewTreeItem*> nodes;
  for (const auto& owned : s->nodes) {
    OutputNode& n = *owned;
    if (is_grouping_result(n.result) && !results.count(n.result))
      results[n.result] = tree->add(root, n.result->text, n.result->displayFlags, kGroupStyle,
                                    n.result->number | kTreeResultIdBit, n.result);
    ViewTreeItem* parent = root;
    if (n.parent && nodes.count(n.parent)) parent = nodes[n.parent];
    else if (!n.parent && results.count(n.result)) parent = results[n.result];
    const std::string label = n.serial > 0 ? printed("%d: %s", n.serial, n.name) : n.name;
    ViewTreeItem* item = tree->add(parent, label.c_str(), n.displayFlags,
                                   is_tree_node(n) ? kRootStyle : kPlainStyle, n.id, &n);
    nodes[&n] = item;
    if (!item) continue;
    Node_Mode_To_Item(&n, item);
    if (is_tree_node(n)) continue;
    for (OutputObjectState& st : n.objectStates) {
      if (!st.def) continue;
      ViewTreeItem* object =
          tree->add(item, st.def->name, st.def->displayFlags, kPlainStyle, st.def->key, &st);
      if (!object) continue;
      Object_State_To_Item(&st, &n, object);
      for (OutputInstanceState& i : st.instances)
        if (ViewTreeItem* child =
                tree->add(object, instance_label(*i.instance).c_str(), i.instance->displayFlags,
                          kPlainStyle, i.instance->id2, &i))
          Instance_To_Item(&i, child);
    }
  }
  for (auto& [result, item] : results)
    if (item && children_of(item).empty()) tree->remove(item);
  updateTreeViewState(tree->view);
  trees.nodes = std::move(tree);
  return trees;
}

// --- questions -----------------------------------------------------------------------------

int Ask_Take_Over_For_All(const OutputControl* control, const char* itemText) {
  return ask({"Soll die Auswahl der", control ? control->subtitle : "", "für alle"_cp,
              itemText ? itemText : "?????", "übernommen werden ?"_cp});
}

int Ask_Take_Over_For_All_Instance(const char* instanceLabel, const OutputNode* node) {
  return ask({"Soll die Objektauswahl zu", instanceLabel ? instanceLabel : "", "für alle"_cp,
              node_title(node), "übernommen werden ?"_cp});
}

int Ask_Take_Over_For_All_Types(const OutputResultType* type, const OutputNode* node) {
  return ask({"Soll die Objektauswahl der", type ? type->text : "????",
              "für alle Tabellen, Grafiken etc."_cp, "der Ergebnisse", node_title(node),
              "übernommen werden ?"_cp});
}

int Ask_Take_Over_For_All_Results(const OutputResultType* type, const OutputNode* node) {
  return ask({"Soll die Objektauswahl der", type ? type->text : "????",
              "für alle Tabellen, Grafiken etc."_cp, "des Ergebnisses", node_title(node),
              "übernommen werden ?"_cp});
}

// --- take-over of a node's change -------------------------------------------------------

namespace {

constexpr int kModeBits = kTreeItemChecked | kTreeItemMode2;

bool below(const OutputNode* n, const OutputNode* ancestor) {
  for (const OutputNode* p = n->parent; p; p = p->parent)
    if (p == ancestor) return true;
  return false;
}

// The item below `parent` with the id; none when there is none.
ViewTreeItem* child_with_id(const ViewTreeItem* parent, int id) {
  for (ViewTreeItem* c : children_of(parent))
    if (c && c->id == id) return c;
  return nullptr;
}

// Whether the target's items differ from the source's: the mode, then the check marks of
// the objects and instances both have.
bool differs(const ViewTreeItem* source, const ViewTreeItem* target) {
  if ((source->state & kModeBits) != (target->state & kModeBits)) return true;
  for (const ViewTreeItem* object : children_of(source)) {
    const ViewTreeItem* other = child_with_id(target, object->id);
    if (!other) continue;
    if ((object->state & kTreeItemChecked) != (other->state & kTreeItemChecked)) return true;
    for (const ViewTreeItem* instance : children_of(object)) {
      const ViewTreeItem* same = child_with_id(other, instance->id);
      if (same && (instance->state & kTreeItemChecked) != (same->state & kTreeItemChecked))
        return true;
    }
  }
  return false;
}

// Objects that do not apply to the target keep their state.
void copy_items(const ViewTreeItem* source, ViewTreeItem* target) {
  target->setState(source->state, kModeBits);
  for (const ViewTreeItem* object : children_of(source)) {
    ViewTreeItem* other = child_with_id(target, object->id);
    if (!other || (other->state & kTreeItemNotApplying)) continue;
    other->setState(object->state, kTreeItemChecked);
    for (const ViewTreeItem* instance : children_of(object))
      if (ViewTreeItem* same = child_with_id(other, instance->id))
        same->setState(instance->state, kTreeItemChecked);
  }
}

}  // namespace

int Take_Over_Node_Change(const OutputControl* control, ViewTree* tree, ViewTreeItem* item) {
  if (!tree || !item) return 0;
  const OutputSelection* s = static_cast<const OutputSelection*>(tree->owner);
  const auto* node = static_cast<const OutputNode*>(item->data);
  if (!s || !node || !is_grouping_result(node->result)) return 0;
  if (!is_own_node(*node) && !is_tree_node(*node) && node->id != 0) return 0;
  std::vector<ViewTreeItem*> targets;
  for (const auto& other : s->nodes) {
    if (other.get() == node || other->result != node->result) continue;
    if (is_tree_node(*node) && !below(other.get(), node)) continue;
    ViewTreeItem* found = tree->findByData(other.get(), -1, nullptr, -1);
    if (found && differs(item, found)) targets.push_back(found);
  }
  if (targets.empty()) return 0;
  if (!Ask_Take_Over_For_All(control, item->text ? item->text : node->result->text)) return 0;
  for (ViewTreeItem* target : targets) copy_items(item, target);
  updateTreeViewState(tree->view);
  return 1;
}

// --- properties ----------------------------------------------------------------------------

int Copy_Props_To_Nodes(OutputSelection* s, OutputNode* node, OutputObjectState* state,
                        int mode) {
  if (!s || !node || !state || !state->ops) return 1;
  const auto copy_into = [&](OutputObjectState& target) {
    if (&target == state || target.ops != state->ops) return true;
    void* props = state->ops->copy(target.props, state->props);
    if (!props) return false;
    if (props != target.props) state->ops->release(target.props);
    target.props = props;
    return true;
  };
  bool ok = true;
  for (const auto& n : s->nodes) {
    const bool target_node =
        is_own_node(*node) && mode != 3 ? n->result == node->result
        : mode == 2                     ? n.get() == node
                                        : mode == 3;
    if (!target_node) continue;
    for (OutputObjectState& target : n->objectStates) {
      if (is_own_node(*node) && mode == 1 && target.def != state->def) continue;
      ok = copy_into(target) && ok;
    }
  }
  return ok ? 1 : 0;
}
