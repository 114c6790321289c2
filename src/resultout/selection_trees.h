// The output selections as trees: the preview of what a print list will contain
// ("DRUCKLISTENVORSCHAU"), the tree of each result type with its instances, and the trees
// of a selection (per result its objects under the result types of their instances, and
// one tree of the nodes with their objects and instances), with the questions that take a
// change of one node over for the other nodes of its result and the copying of properties
// between object states.
//
// Items point back at what they show (OutputNode, OutputObjectState, OutputInstanceState,
// OutputResult, OutputResultType or the OutputInstance); every item is made with the owned
// mark and freed with its tree. Ids: results carry kTreeResultIdBit on their number, nodes
// their id with its type bits, objects their key, instances their id2. In an item's state
// bit 0 is the check mark, bit 2 node mode 2 and bit 3 an object that does not apply.
//
// Nothing in the wall program opens these trees (it shows the flat object list); the trees
// are kept by whoever builds them. No module state: a result type's tree lives in its
// `typeTree` and goes with the control (Destroy_Result_Type_Trees).
#pragma once

#include <memory>
#include <vector>

struct OutputControl;
struct OutputInstanceState;
struct OutputNode;
struct OutputObjectState;
struct OutputResultType;
struct OutputSelection;
struct ViewTree;
struct ViewTreeItem;

inline constexpr int kTreeResultIdBit = 0x10000000;
// Item state bits.
inline constexpr int kTreeItemChecked = 0x1;
inline constexpr int kTreeItemMode2 = 0x4;
inline constexpr int kTreeItemNotApplying = 0x8;
// Style of the leaves whose clearing of bit 3 goes up to their parents.
inline constexpr int kTreeItemLeafStyle = 0x10;

// A tree that is destroyed with its holder.
struct TreeDeleter {
  void operator()(ViewTree* tree) const;
};
using OwnedTree = std::unique_ptr<ViewTree, TreeDeleter>;

// The preview of the selection's print list; the caller owns it.
OwnedTree Build_Printlist_Preview_Tree(OutputSelection* selection);
// Builds the preview, shows it in a sheet 31 pixels smaller than the screen each way,
// centred, and destroys it. 1 when the sheet was confirmed; 0 without a selection.
int Edit_Printlist_Preview_Tree(OutputSelection* selection);

// A tree per result type: the type (its text, default flags and number) with its instances
// below ("%d: %s" with a positive number, else the label), owner text the control's
// subtitle, kept in the type's typeTree (an older one is destroyed).
void Build_Result_Type_Trees(OutputControl* control);
void Destroy_Result_Type_Trees(OutputControl* control);

struct SelectionTrees {
  std::vector<OwnedTree> results;  // one per result that keeps objects, in result order
  OwnedTree nodes;
};
SelectionTrees Build_Selection_Trees(OutputSelection* selection);

// The take-over questions (no is preselected); non-zero for yes. `itemText` null: "?????".
int Ask_Take_Over_For_All(const OutputControl* control, const char* itemText);
int Ask_Take_Over_For_All_Instance(const char* instanceLabel, const OutputNode* node);
int Ask_Take_Over_For_All_Types(const OutputResultType* type, const OutputNode* node);
int Ask_Take_Over_For_All_Results(const OutputResultType* type, const OutputNode* node);

// After the user changed the item of a node in the node tree (of Build_Selection_Trees,
// whose owner is the selection): when the node is the own node
// of a grouping result, a tree node or a node with id 0, and another node of its result
// (below it, for a tree node) differs in the tree, asks once; a yes copies the node's mode,
// object and instance states into the items of those nodes. 1 when copied.
int Take_Over_Node_Change(const OutputControl* control, ViewTree* nodeTree, ViewTreeItem* item);

// Copies the properties of `state` with its kind's copy into other object states of the
// same kind. The own node of a grouping result with mode 1 or 2: the states of every node of
// its result (mode 1: only of the same object); otherwise mode 2: the states of `node`,
// mode 3: of every node of the selection. 0 when a copy failed.
int Copy_Props_To_Nodes(OutputSelection* selection, OutputNode* node, OutputObjectState* state,
                        int mode);

// The tree-state transfers: a node's mode (0 -> 0, 1 -> bit 0, 2 -> bit 2), an object's
// state (bit 0 when it applies to the node, else bit 3 and no bit 0), an instance's `on`
// (bit 0), into the item and back.
void Node_Mode_To_Item(const OutputNode* node, ViewTreeItem* item);
void Item_To_Node_Mode(const ViewTreeItem* item, OutputNode* node);
void Object_State_To_Item(const OutputObjectState* state, const OutputNode* node,
                          ViewTreeItem* item);
void Item_To_Object_State(const ViewTreeItem* item, const OutputNode* node,
                          OutputObjectState* state);
void Instance_To_Item(const OutputInstanceState* instance, ViewTreeItem* item);
void Item_To_Instance(const ViewTreeItem* item, OutputInstanceState* instance);
// For an item of the leaf style: clears bit 3 on it and on its parents upwards while they
// have it.
void Clear_Not_Applying_Upwards(ViewTreeItem* item);
