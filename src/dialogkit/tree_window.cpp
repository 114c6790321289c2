// The editors' tree windows (see tree_window.h).
#include "dialogkit/tree_window.h"

#include <algorithm>
#include <vector>

#include "platform/grft/tree_view.h"
#include "platform/winlib/draw.h"

namespace {

void shown_rows(TreeViewElement* element, std::vector<TreeViewElement*>& rows) {
  rows.push_back(element);
  if (!isTreeViewElementOpen(element)) return;
  for (int i = 0; TreeViewElement* child = getTreeViewElementChild(element, i); ++i)
    shown_rows(child, rows);
}

}  // namespace

TreeViewElement* Tree_Row_Beside_Selection(TreeView* tree, TreeViewElement* root, int step) {
  TreeViewElement* selected = nullptr;
  if (tree == nullptr || root == nullptr || !getTreeViewSelection(tree, &selected)) return nullptr;
  std::vector<TreeViewElement*> rows;
  shown_rows(root, rows);
  const auto at = std::find(rows.begin(), rows.end(), selected);
  if (at == rows.end()) return nullptr;
  const long index = (at - rows.begin()) + step;
  if (index < 0 || index >= static_cast<long>(rows.size())) return nullptr;
  return rows[static_cast<std::size_t>(index)];
}

void Update_Moved_Tree_View(TreeView* tree, TreeViewWindow* w, int dx, int dy, int code) {
  if (tree == nullptr) return;
  if (dx == 0 && dy == 0) {
    updateTreeView(tree, 0, 0, code);
    return;
  }
  w->x1 -= dx, w->x2 -= dx, w->y1 -= dy, w->y2 -= dy;
  const int buffered = pxBuff(-1);
  updateTreeView(tree, 0, 0, code);
  w->x1 += dx, w->x2 += dx, w->y1 += dy, w->y2 += dy;
  redrawTreeView(tree);
  pxBuff(buffered);
}
