// The editor tree built from the lists read out of the block fixture: one element per
// record in the tree's order, the item flags and pictures of each kind, the fixed folders,
// and the reselection of the remembered objects.
#include <gtest/gtest.h>

#include <string>

#include "loadeditor/einw_block.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_tree.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/grft/tree_images.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "structure.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

// The tree as lines "<indent><text> <flags hex> p<picture>".
void dump(TreeViewElement* e, int depth, std::string* out) {
  for (; e != nullptr; e = nullptr) {
    const TreeViewItem* item = getTreeViewElementItem(e);
    char tail[32];
    std::snprintf(tail, sizeof tail, " %04x p%d\n", item->flags, item->image_closed);
    *out += std::string(static_cast<std::size_t>(2 * depth), ' ') + item->text + tail;
    for (int i = 0; TreeViewElement* c = getTreeViewElementChild(e, i); ++i)
      dump(c, depth + 1, out);
  }
}

std::string tree_text() {
  std::string out;
  dump(Einw_Tree_Root(), 0, &out);
  return out;
}

TreeViewElement* selected() {
  TreeViewElement* e = nullptr;
  getTreeViewSelection(Einw_Tree_View(), &e);
  return e;
}

class EinwTree : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    ASSERT_EQ(Read_Fixture_Structure(), 1);
  }
};

const char* const kFixtureTree =
    "Gesamte Belastung 8002 p3\n"
    "  1: ständige Lasten 8002 p0\n"
    "    Alternativen 8002 p5\n"
    "      Temperatur 8002 p5\n"
    "        2: Temperatur warm 8010 p1\n"
    "      1: Eigengewicht links 8010 p1\n"
    "    3: Ausbau 8010 p1\n"
    "  2: Schnee 8002 p0\n"
    "    Additiv 8002 p5\n"
    "      6: Verwehung 8010 p1\n"
    "    4: Schnee voll 8010 p1\n"
    "    5: Schnee halb 8010 p1\n"
    "  Imperfektionen 8002 p7\n"
    "    1: Schiefstellung 8010 p2\n"
    "    2: Eigenform 1 8010 p2\n"
    "  Lastfälle ohne Nachweis 8002 p8\n"
    "    7: ohne Nachweis 8010 p4\n";

TEST_F(EinwTree, FixtureGivesOneElementPerRecordWithFlagsAndPictures) {
  Lastf_Tail->prev->prev->app_mark = 1;  // "5: Schnee halb"
  Build_Einw_Tree(1);
  std::string want = cp(kFixtureTree);
  want.replace(want.find("Schnee halb 8010 p1"), 19, "Schnee halb 8010 p9");
  EXPECT_EQ(tree_text(), want);
  // Records know their elements and elements their objects.
  EXPECT_EQ(Einw_Tree_Object(static_cast<TreeViewElement*>(Ordner_Head->tree_item)), Ordner_Head);
  EXPECT_EQ(Einw_Tree_Object(Einw_Imperf_Folder_Item()), nullptr);
  EXPECT_EQ(getTreeViewElementParent(static_cast<TreeViewElement*>(Lastf_Tail->tree_item)),
            Einw_Unassigned_Folder_Item());
  EXPECT_EQ(selected(), nullptr);

  // Removing the items and building again into the same tree gives the same tree.
  TreeViewElement* root = Einw_Tree_Root();
  Remove_Einw_Tree_Items();
  EXPECT_EQ(getTreeViewElementChild(root, 0), nullptr);
  EXPECT_EQ(Lastf_Head->tree_item, nullptr);
  Build_Einw_Tree(0);
  EXPECT_EQ(Einw_Tree_Root(), root);
  EXPECT_EQ(tree_text(), want);
}

TEST_F(EinwTree, RememberedObjectsAreShownAndSelected) {
  const Lastf* warm = Lastf_Head->next;        // in a subfolder of action 1
  const Lastf* unassigned = Lastf_Tail;        // without action
  const Imperf* eigenform = Imperf_Tail;
  struct Case {
    const char* what;
    int einw_sel, lastf_sel, imperf_sel;
    const void* shown;
    int einw_after, lastf_after, imperf_after;
  };
  const Case cases[] = {
      {"action", 2, -1, -1, Einw_Tail, 2, -1, -1},
      {"load case in a subfolder: its action becomes the remembered one", 2, warm->id, -1, warm,
       1, warm->id, -1},
      {"imperfection clears the action", 1, -1, eigenform->id, eigenform, -1, -1, eigenform->id},
      {"load case without action clears the action", 1, unassigned->id, -1, unassigned, -1,
       unassigned->id, -1},
      {"nothing remembered", -1, -1, -1, nullptr, -1, -1, -1},
  };
  for (const Case& c : cases) {
    Set_Einw_Sel_Id(c.einw_sel);
    Set_Lastf_Sel_Id(c.lastf_sel);
    Set_Imperf_Sel_Id(c.imperf_sel);
    Build_Einw_Tree(1);
    EXPECT_EQ(Einw_Tree_Object(selected()), c.shown) << c.what;
    EXPECT_EQ(Get_Einw_Sel_Id(), c.einw_after) << c.what;
    EXPECT_EQ(Get_Lastf_Sel_Id(), c.lastf_after) << c.what;
    EXPECT_EQ(Get_Imperf_Sel_Id(), c.imperf_after) << c.what;
  }
}

TEST_F(EinwTree, EmptyListsGiveTheRootAloneAndFreeingClearsTheTree) {
  Build_Einw_Tree(1);
  Free_All_Einw();
  EXPECT_EQ(getTreeViewElementChild(Einw_Tree_Root(), 0), nullptr);
  Build_Einw_Tree(0);
  EXPECT_EQ(tree_text(), "Gesamte Belastung 8002 p3\n");
}

// The pictures are the program's own patterns: a folder is drawn in its ochre tones.
TEST_F(EinwTree, PicturesAreRegisteredWithTheTree) {
  Build_Einw_Tree(1);
  const TreeViewWindow* w = Einw_Tree_Window();
  for (int i = 0; i < kTreeViewImages; ++i) {
    EXPECT_EQ(w->closed_images[i], Einw_Picture_Number(i));
    EXPECT_EQ(w->open_images[i], Einw_Picture_Number(i));
  }
  pxFgc(WHITE_CI);
  pxRect(0, 0, 40, 40);
  Draw_TreeViewImage(Einw_Picture_Number(kPicOrdner), 20, 20, -1);
  EXPECT_EQ(Winlib_Pixel(20, 20), 0xC0A040u);  // (192, 160, 64) inside
  EXPECT_EQ(Winlib_Pixel(14, 24), 0x808040u);  // (128, 128, 64) outline
  EXPECT_EQ(Get_Einw_Tree_Picture(), Einw_Picture_Number(kPicEinw));
  EXPECT_EQ(Get_Lastf_App_Picture(), Einw_Picture_Number(kPicLastfApp));
}

}  // namespace
