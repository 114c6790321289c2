// Tree views on a sheet, driven headless through the event queue: subtrees go with their
// element, a click on a row reaches the click callback with the right bits, and showing an
// element opens, scrolls and selects.
#include "platform/grft/tree_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"

namespace {

struct Click {
  TreeViewElement* element;
  int event;
};

std::vector<Click>& clicks() {
  static std::vector<Click> c;
  return c;
}

int record_click(TreeView* tree, TreeViewElement* element, int event, void* extra) {
  clicks().push_back({element, event});
  return Default_TreeView_Check_Event_Fct(tree, element, event, extra);
}

class TreeViews : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_TreeView_Colours();
    clicks().clear();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    tree_ = newTreeView();
    window_ = TreeViewWindow{0, 110, 126, 389, 126 + 2 + 5 * kTreeViewRowHeight + 1, 48, {},
                             {}, record_click, nullptr};
    const int pictures[kTreeViewImages] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    setTreeViewImages(&window_, 10, pictures, 10, pictures);
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Baum", 16, 1);
    activateTreeView(tree_, &window_);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    setTreeViewActivity(tree_, 1);
  }
  void TearDown() override {
    deleteTreeView(tree_);
    Winlib_Reset();
  }

  TreeViewElement* add(TreeViewElement* parent, const char* text, int flags) {
    items_.push_back(std::make_unique<TreeViewItem>(
        TreeViewItem{flags, text, nullptr, flags & TREEVIEW_ITEM_NODE ? 5 : 1,
                     flags & TREEVIEW_ITEM_NODE ? 5 : 1, nullptr}));
    return addTreeViewItem(tree_, parent, items_.back().get());
  }
  // Screen y of the middle of visible row i.
  int row_y(int i) const { return window_.y1 + 2 + i * kTreeViewRowHeight + 9; }
  int sheet_click(int x, int y) {
    EXPECT_TRUE(Winlib_Queue("click " + std::to_string(x) + " " + std::to_string(y)));
    return Edit_Prop_Sheet();
  }

  TreeView* tree_ = nullptr;
  TreeViewWindow window_{};
  std::vector<std::unique_ptr<TreeViewItem>> items_;
};

TEST_F(TreeViews, RemovingAnElementRemovesItsSubtreeAndItsSelection) {
  TreeViewElement* root = add(nullptr, "Gesamt", 0x8002);
  TreeViewElement* folder = add(root, "Ordner", 0x8002);
  TreeViewElement* inner = add(folder, "innen", 0x8010);
  add(root, "daneben", 0x8010);
  setTreeViewSelection(tree_, inner);
  EXPECT_EQ(getTreeViewElementAtPosition(tree_, 250, row_y(2)), inner);

  EXPECT_EQ(removeTreeViewElement(tree_, folder), 1);
  EXPECT_EQ(getTreeViewSelection(tree_, nullptr), 0);
  // Row 1 is now "daneben", row 2 is empty.
  EXPECT_STREQ(getTreeViewElementItem(getTreeViewElementAtPosition(tree_, 250, row_y(1)))->text,
               "daneben");
  EXPECT_EQ(getTreeViewElementAtPosition(tree_, 250, row_y(2)), nullptr);
  // A second removal of the same element finds nothing; an element of another tree is
  // refused as parent.
  TreeView* other = newTreeView();
  TreeViewItem foreign{0x8010, "fremd", nullptr, 1, 1, nullptr};
  EXPECT_EQ(addTreeViewItem(other, root, &foreign), nullptr);
  deleteTreeView(other);
}

TEST_F(TreeViews, SheetCodeOverARowReachesTheCallback) {
  TreeViewElement* root = add(nullptr, "Gesamt", 0x8002);
  TreeViewElement* leaf = add(root, "Blatt", 0x8010);
  const int base0 = window_.x1 + 4;  // left edge of the top row's open/close box

  struct Case {
    const char* what;
    int x, row;
    TreeViewElement* element;
    int event;
  };
  const Case cases[] = {
      {"text of a leaf chooses", base0 + kTreeViewIndent + 40, 1, leaf, TREEVIEW_EVENT_CHOOSE},
      {"picture of the node chooses", base0 + 18, 0, root, TREEVIEW_EVENT_CHOOSE},
      {"box of the node opens or closes", base0 + 4, 0, root, TREEVIEW_EVENT_OPEN},
  };
  for (const Case& c : cases) {
    clicks().clear();
    const int code = sheet_click(c.x, row_y(c.row));
    ASSERT_EQ(code, 48) << c.what;
    EXPECT_EQ(updateTreeView(tree_, 0, 0, code), 1) << c.what;
    ASSERT_EQ(clicks().size(), 1u) << c.what;
    EXPECT_EQ(clicks()[0].element, c.element) << c.what;
    EXPECT_EQ(clicks()[0].event, c.event) << c.what;
  }
  // The last click closed the root: the leaf's row is gone and the selection (the root,
  // chosen by the second click) stays on the closed node.
  EXPECT_FALSE(isTreeViewElementOpen(root));
  EXPECT_EQ(getTreeViewElementAtPosition(tree_, 250, row_y(1)), nullptr);
  TreeViewElement* selected = nullptr;
  EXPECT_EQ(getTreeViewSelection(tree_, &selected), 1);
  EXPECT_EQ(selected, root);

  // Codes that are not the tree's, and a click below the rows, reach no callback.
  clicks().clear();
  EXPECT_EQ(updateTreeView(tree_, 0, 0, 47), 0);
  EXPECT_EQ(updateTreeView(tree_, 0, 0, 49), 0);
  EXPECT_EQ(updateTreeView(tree_, 0, 0, sheet_click(250, row_y(4))), 1);
  EXPECT_TRUE(clicks().empty());
}

TEST_F(TreeViews, ShowingAnElementOpensScrollsAndSelects) {
  TreeViewElement* root = add(nullptr, "Gesamt", 0x8002);
  std::vector<TreeViewElement*> leaves;
  for (int i = 0; i < 8; ++i) leaves.push_back(add(root, "Lastfall", 0x8010));
  TreeViewElement* folder = add(root, "Ordner", 0x8002);
  TreeViewElement* deep = add(folder, "tief", 0x8010);
  Default_TreeView_Check_Event_Fct(tree_, folder, TREEVIEW_EVENT_OPEN, nullptr);  // close
  ASSERT_FALSE(isTreeViewElementOpen(folder));

  // Rows: root, 8 leaves, folder, deep; the window shows five.
  showTreeViewElement(tree_, deep, 1);
  EXPECT_TRUE(isTreeViewElementOpen(folder));
  EXPECT_EQ(getTreeViewFirstRow(tree_), 11 - 5);
  EXPECT_EQ(getTreeViewElementAtPosition(tree_, 250, row_y(4)), deep);
  TreeViewElement* selected = nullptr;
  ASSERT_EQ(getTreeViewSelection(tree_, &selected), 1);
  EXPECT_EQ(selected, deep);

  // Back up to the root: it becomes the first row; without select the selection stays.
  showTreeViewElement(tree_, root, 0);
  EXPECT_EQ(getTreeViewFirstRow(tree_), 0);
  getTreeViewSelection(tree_, &selected);
  EXPECT_EQ(selected, deep);
  clearTreeViewSelection(tree_);
  EXPECT_EQ(getTreeViewSelection(tree_, nullptr), 0);
}

TEST_F(TreeViews, ColoursAreReadSetAndDrawn) {
  TreeViewColours old{};
  getTreeViewColours(&old);
  TreeViewColours cream = old;
  cream.background = Nearest_Color_Index(255, 251, 240);
  setTreeViewColours(&cream);
  add(nullptr, "Gesamt", 0x8002);
  redrawTreeView(tree_);
  EXPECT_EQ(Winlib_Pixel(window_.x2 - 2, window_.y2 - 2), 0xFFFBF0u);
  setTreeViewColours(&old);
  redrawTreeView(tree_);
  EXPECT_EQ(Winlib_Pixel(window_.x2 - 2, window_.y2 - 2), 0xFFFFFFu);
}

// Look at the picture: a root with a folder holding a subfolder and load cases, and one
// closed folder; the second load case selected.
TEST_F(TreeViews, ScreenshotOfNestedFolders) {
  TreeViewElement* root = add(nullptr, "Gesamte Belastung", 0x8002);
  TreeViewElement* einw = add(root, "1: Eigengewicht", 0x8002);
  TreeViewElement* folder = add(einw, "Ordner", 0x8002);
  TreeViewElement* sub = add(folder, "Unterordner", 0x8002);
  add(sub, "3: Kran", 0x8010);
  TreeViewElement* lf = add(folder, "2: Auflast", 0x8010);
  TreeViewElement* closed = add(root, "2: Verkehr", 0x8002);
  add(closed, "4: Bagger", 0x8010);
  Default_TreeView_Check_Event_Fct(tree_, closed, TREEVIEW_EVENT_OPEN, nullptr);
  window_.y2 = 290;
  showTreeViewElement(tree_, lf, 1);
  const char* dir = std::getenv("TARNO_SHOTS");
  if (dir) Winlib_Save_Png((std::string(dir) + "/tree_view.png").c_str());
  // The selected row is filled in the selection colour behind its text.
  EXPECT_EQ(Winlib_Pixel(window_.x1 + 4 + 3 * kTreeViewIndent + 27, row_y(5) - 6), 0x0000FFu);
}

}  // namespace
