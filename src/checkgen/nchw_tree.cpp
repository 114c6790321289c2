// The editor's tree of checks (Build_Nchw_Tree, Clear_Nchw_Tree, Redraw_Nchw_Tree of
// nchw_model.h): root "Nachweise", under it the checks that pass the type filter, under each
// check its rules, collectives and generation rules.
//
// The tree library keeps only pointers to the item records, so the records with their
// text copies live here until their items go (Clear_Nchw_Tree or a rebuild).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/text_buffers.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "platform/grft/tree_images.h"
#include "platform/grft/tree_view.h"

namespace {

// Picture numbers of the four item kinds in the tree library's table.
constexpr int kNchwPictureBase = 7200;

using NchwTreeItem = NchwTreeItem;

std::unique_ptr<NchwTreeItem>& root_item = Checkgen_State.nchw_tree.root_item;
std::vector<std::unique_ptr<NchwTreeItem>>& items = Checkgen_State.nchw_tree.items;
bool& pictures_made = Checkgen_State.nchw_tree.pictures_made;

TreeView* view() { return static_cast<TreeView*>(Nchw_Tree); }

// 12 x 12 patterns over the palette of Init_Nchw_Icon_Colours: 0 black, 1 light grey,
// 2 dark grey, 3 red, 5 white; '.' stays transparent.
constexpr const char* kCheckPicture =  // a sheet with a tick
    "..00000000.."
    "..05555550.."
    "..05555530.."
    "..05555330.."
    "..03553550.."
    "..03333550.."
    "..05335550.."
    "..05555550.."
    "..02222220.."
    "..05555550.."
    "..00000000.."
    "............";
constexpr const char* kRulePicture =  // a table of factors
    "............"
    "000000000000"
    "033333333330"
    "000000000000"
    "051505150510"
    "000000000000"
    "051505150510"
    "000000000000"
    "051505150510"
    "000000000000"
    "............"
    "............";
constexpr const char* kLkomPicture =  // stacked load arrows
    "............"
    ".3...3...3.."
    ".3...3...3.."
    "333.333.333."
    ".3...3...3.."
    "............"
    "000000000000"
    "022222222220"
    "011111111110"
    "000000000000"
    "............"
    "............";
constexpr const char* kGenPicture =  // a gear wheel
    "....0..0...."
    "...0300300.."
    ".00333333000"
    ".03331133330"
    "..0310013300"
    ".0331001330."
    ".0331001330."
    "..0331133300"
    ".03333333330"
    ".00033330300"
    "...0300300.."
    "....0..0....";

void make_pictures() {
  if (!pictures_made) {
    const NchwIconPicture* icon = Init_Nchw_Icon_Colours();
    const char* patterns[4] = {kCheckPicture, kRulePicture, kLkomPicture, kGenPicture};
    for (int i = 0; i < 4; ++i)
      Define_TreeViewImage(kNchwPictureBase + i, 12, 12, patterns[i], icon->palette, 6);
    pictures_made = true;
  }
  if (Nchw_Tree_Window != nullptr) {
    const int numbers[4] = {kNchwPictureBase, kNchwPictureBase + 1, kNchwPictureBase + 2,
                            kNchwPictureBase + 3};
    setTreeViewImages(static_cast<TreeViewWindow*>(Nchw_Tree_Window), 4, numbers, 4, numbers);
  }
}

NchwTreeItem* make_item(std::string text, int flags, void* object, int kind) {
  auto it = std::make_unique<NchwTreeItem>();
  it->text = std::move(text);
  it->item = TreeViewItem{flags, nullptr, object, kind, kind, object};
  it->item.text = it->text.c_str();
  return it.release();
}

void* add(void* parent, int nr, const char* name, int flags, void* object, int kind) {
  char label[64];
  std::snprintf(label, sizeof label, "%d: %s", nr, Trim_Blanks(name));
  std::unique_ptr<NchwTreeItem> it(make_item(label, flags, object, kind));
  TreeViewElement* e =
      addTreeViewItem(view(), static_cast<TreeViewElement*>(parent), &it->item);
  if (e != nullptr) items.push_back(std::move(it));
  return e;
}

void forget_items(Nchw* c) {
  c->tree_item = nullptr;
  for (Extr* e = c->extr_first; e != nullptr; e = e->next) e->tree_item = nullptr;
  for (Lkom* l = c->lkom_first; l != nullptr; l = l->next) l->tree_item = nullptr;
  for (LkomGen* g = c->gen_first; g != nullptr; g = g->next) g->tree_item = nullptr;
}

void delete_view() {
  if (view() != nullptr) deleteTreeView(view());
  Nchw_Tree = Nchw_Tree_Root_Item = nullptr;
  items.clear();
  root_item.reset();
  for (Nchw* c = Nchw_Head; c != nullptr; c = c->next) forget_items(c);
}

}  // namespace

void Build_Nchw_Tree(int rebuild) {
  if (Nchw_Tree_Window == nullptr) return;
  const int nchw_nr = Cur_Nchw_Nr, extr_nr = Cur_Extr_Nr, lkom_nr = Cur_Lkom_Nr,
            gen_nr = Cur_LkomGen_Nr;
  Cur_Nchw_Nr = Cur_Extr_Nr = Cur_Lkom_Nr = Cur_LkomGen_Nr = -1;
  if (rebuild) delete_view();
  if (rebuild || Nchw_Tree == nullptr) {
    Nchw_Tree = newTreeView();
    if (Nchw_Tree != nullptr) {
      root_item.reset(make_item("Nachweise", 0x8002, nullptr, 0));
      Nchw_Tree_Root_Item = addTreeViewItem(view(), nullptr, &root_item->item);
    }
    if (Nchw_Tree == nullptr || Nchw_Tree_Root_Item == nullptr) {
      std::puts("Can't create NCHWTREEROOT");
      delete_view();
      return;
    }
  }
  void* show = nullptr;
  for (Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    if (Nchw_Editor_Filter != nullptr && Nchw_Editor_Filter(c->typ ? c->typ->id : 0) == 0)
      continue;
    c->tree_item = add(Nchw_Tree_Root_Item, c->nr, c->name, c->tree_style | 0x8000, c, 0);
    const bool current = c->nr == nchw_nr && c->tree_item != nullptr;
    if (current) {
      show = c->tree_item;
      Cur_Nchw_Nr = nchw_nr;
    }
    for (Extr* e = c->extr_first; e != nullptr; e = e->next) {
      e->tree_item = add(c->tree_item, e->nr, e->name, 0x8010, e, 1);
      if (current && e->nr == extr_nr && e->tree_item != nullptr) {
        show = e->tree_item;
        Cur_Extr_Nr = extr_nr;
      }
    }
    for (Lkom* l = c->lkom_first; l != nullptr; l = l->next) {
      l->tree_item = add(c->tree_item, l->nr, l->name, 0x8010, l, 2);
      if (current && l->nr == lkom_nr && l->tree_item != nullptr) {
        show = l->tree_item;
        Cur_Lkom_Nr = lkom_nr;
      }
    }
    for (LkomGen* g = c->gen_first; g != nullptr; g = g->next) {
      g->tree_item = add(c->tree_item, g->nr, g->name, 0x8010, g, 3);
      if (current && g->nr == gen_nr && g->tree_item != nullptr) {
        show = g->tree_item;
        Cur_LkomGen_Nr = gen_nr;
      }
    }
  }
  for (int set = 1; set <= 4; ++set) Nchw_Color_Set(set, nullptr);
  make_pictures();
  if (show != nullptr) showTreeViewElement(view(), static_cast<TreeViewElement*>(show), 1);
}

void Clear_Nchw_Tree(int redraw) {
  if (Nchw_Tree_Window == nullptr || Nchw_Tree == nullptr) return;
  clearTreeViewSelection(view());
  for (Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    if (c->tree_item == nullptr) continue;
    for (Extr* e = c->extr_first; e != nullptr; e = e->next)
      if (e->tree_item) removeTreeViewElement(view(), static_cast<TreeViewElement*>(e->tree_item));
    for (Lkom* l = c->lkom_first; l != nullptr; l = l->next)
      if (l->tree_item) removeTreeViewElement(view(), static_cast<TreeViewElement*>(l->tree_item));
    removeTreeViewElement(view(), static_cast<TreeViewElement*>(c->tree_item));
    forget_items(c);
  }
  // Every item below the root is gone now; only the root's record stays.
  items.clear();
  if (redraw) redrawTreeView(view());
}

void Redraw_Nchw_Tree() {
  if (Nchw_Tree_Window != nullptr && Nchw_Tree != nullptr) redrawTreeView(view());
}

int Nchw_Tree_Picture(int kind) {
  make_pictures();
  return kNchwPictureBase + kind;
}

void Reset_Nchw_Tree() {
  delete_view();
  pictures_made = false;
}
