// The tree window of an editor's main sheet as its dialogs share it: stepping through the
// rows the tree shows with the cursor keys, and handing the sheet's codes to a tree whose
// sheet the user has moved.
//
// No module state.
#pragma once

struct TreeView;
struct TreeViewElement;
struct TreeViewWindow;

// The row `step` rows below (negative: above) the selection among the rows shown from the
// root down (children of closed nodes left out); null without a selection or beyond the ends.
TreeViewElement* Tree_Row_Beside_Selection(TreeView* tree, TreeViewElement* root, int step);

// A sheet code of the tree window. The tree library finds the row under the mouse in the
// coordinates the sheet had before the user moved it by (dx, dy), while the window follows
// the sheet on the screen: for the look-up the rectangle goes back by the displacement, and
// the tree is drawn again where it lies.
void Update_Moved_Tree_View(TreeView* tree, TreeViewWindow* window, int dx, int dy, int code);
