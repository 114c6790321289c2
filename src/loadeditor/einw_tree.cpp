// The editor tree of the load structure (see einw_tree.h).
#include "loadeditor/einw_tree.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/text_buffers.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/grft/tree_images.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

using TreeState = EinwTreeState;

TreeState& state() { return Loadeditor_State.tree; }

// --- The ten pictures: 12 x 12 pixel patterns, one digit a palette entry -------------------

constexpr const char* kPage =
    "..000000000."
    "..011111110."
    "..012222210."
    "..011111110."
    "..012222210."
    "..011111110."
    "..012222110."
    "..011111110."
    "..012222210."
    "..011111110."
    "..000000000."
    "............";

// Every pattern must be exactly 12 rows of 12 characters, 144 in all: define passes a fixed size
// and no length, and the rows are joined into one string without separators.
constexpr const char* kBowPage =
    "..000000000."
    "..011111110."
    "..011122110."
    "..011211110."
    "..012111110."
    "..012111110."
    "..012111110."
    "..011211110."
    "..011122110."
    "..011111110."
    "..000000000."
    "............";

// Drawn with two palettes, ochre for ordinary folders and grey for the one with unassigned load
// cases, so a change of shape affects both.
constexpr const char* kFolder =
    "............"
    ".0000......."
    "011110000000"
    "011111111110"
    "022222222220"
    "022222222220"
    "022222222220"
    "022222222220"
    "022222222220"
    "022222222220"
    "000000000000"
    "............";

constexpr const char* kOpenFolder =
    "............"
    ".0000......."
    "011110000000"
    "011111111110"
    "011000000000"
    "010222222220"
    "010222222220"
    "002222222220"
    "002222222220"
    "022222222220"
    "000000000000"
    "............";

// The digit 3 of the diagonal stroke needs a fourth palette entry, which the other folder patterns
// do without.
constexpr const char* kMarkedFolder =
    "............"
    ".0000......."
    "011110000000"
    "011111111110"
    "022222222320"
    "022222223220"
    "022222232220"
    "022222322220"
    "022223222220"
    "022232222220"
    "000000000000"
    "............";

// Uses the digits 0 and 1 only, so two colours are enough.
constexpr const char* kSum =
    "000000000000"
    "011111111110"
    "010000000010"
    "011011111110"
    "011101111110"
    "011110111110"
    "011110111110"
    "011101111110"
    "011011111110"
    "010000000010"
    "011111111110"
    "000000000000";

constexpr const char* kArrows =
    "............"
    ".1...1...1.."
    ".1...1...1.."
    ".1...1...1.."
    "111.111.111."
    ".1...1...1.."
    "............"
    "000000000000"
    "022222222220"
    "000000000000"
    "............"
    "............";

// Returns a colour index, not a packed RGB value; the palettes below consist of such indexes.
int rgb(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

// The palette must have an entry for the highest digit in the pattern: a pattern with a 3 needs
// four colours.
void define(int picture, const char* pattern, std::initializer_list<int> palette) {
  const std::vector<int> p(palette);
  Define_TreeViewImage(Einw_Picture_Number(picture), 12, 12, pattern, p.data(),
                       static_cast<int>(p.size()));
}

// The item pictures in the colours of the load structure: black, white, blue, the ochre
// tones of folders, greys of what the checks ignore, yellow and red.
void make_pictures() {
  TreeState& s = state();
  // The pictures are made once and outlive the tree: delete_tree does not reset this flag, so a
  // rebuilt tree goes on using them.
  if (s.pictures_made) return;
  // Has to come first, because it fills the green palette that is read through g below.
  Init_Einw_Tree_Colours();
  const int black = rgb(0, 0, 0), white = rgb(255, 255, 255), blue = rgb(0, 0, 255);
  const int ochre_dark = rgb(128, 128, 64), ochre = rgb(192, 160, 64),
            ochre_light = rgb(224, 192, 64);
  const int grey_light = rgb(176, 176, 176), grey = rgb(128, 128, 128);
  const int yellow = rgb(255, 255, 0), red = rgb(255, 0, 0);
  const int* g = s.green_palette;  // black, green, light green, pale green
  define(kPicEinw, kArrows, {g[0], g[1], g[2]});
  define(kPicLastf, kPage, {black, white, blue});
  define(kPicImperf, kBowPage, {black, white, red});
  define(kPicRoot, kSum, {black, yellow});
  define(kPicUnassigned, kPage, {grey, white, grey_light});
  define(kPicOrdner, kFolder, {ochre_dark, ochre_light, ochre});
  define(kPicOrdnerOpen, kOpenFolder, {ochre_dark, ochre_light, ochre});
  define(kPicImperfFolder, kMarkedFolder, {ochre_dark, ochre_light, ochre, red});
  define(kPicUnassignedFolder, kFolder, {grey, white, grey_light});
  define(kPicLastfApp, kPage, {g[0], g[3], g[1]});
  // Entry i is the number of picture i, so the list keeps the order of the kPic values that the
  // items carry.
  int numbers[kTreeViewImages];
  for (int i = 0; i < kTreeViewImages; ++i) numbers[i] = Einw_Picture_Number(i);
  setTreeViewImages(&s.window, kTreeViewImages, numbers, kTreeViewImages, numbers);
  s.pictures_made = true;
}

// The tree item holds only a pointer to its text, so the string is kept beside it in the same
// record. Records are held by unique_ptr: when items grows, only the pointers move and text
// addresses given to the tree stay valid. The text pointer is set after the string has its final
// content.
EinwTreeItem* new_item(const std::string& text, int flags, void* object, int picture) {
  auto it = std::make_unique<EinwTreeItem>();
  it->text = text;
  it->item = TreeViewItem{flags, nullptr, object, picture, picture, object};
  it->item.text = it->text.c_str();
  state().items.push_back(std::move(it));
  return state().items.back().get();
}

// The record must exist before the tree gets its address. If the tree refuses the item, the record
// just appended is dropped again, so items holds only records with an element, and the caller gets
// null.
TreeViewElement* add(TreeViewElement* parent, const std::string& text, int flags, void* object,
                     int picture) {
  TreeState& s = state();
  EinwTreeItem* it = new_item(text, flags, object, picture);
  TreeViewElement* e = addTreeViewItem(s.tree, parent, &it->item);
  if (e == nullptr) state().items.pop_back();
  return e;
}

// Cuts the text at 63 characters. The returned string is a copy, so the local buffer may go.
std::string numbered(int nr, const char* name) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d: %s", nr, Trim_Blanks(name));
  return buffer;
}

TreeViewElement* add_lastf(TreeViewElement* parent, Lastf* l, int picture) {
  TreeViewElement* e = add(parent, numbered(l->nr, l->name), kEinwItemUsed | kEinwItemLeaf, l,
                           picture);
  // Null is stored as well when adding failed; later code tests tree_item before it uses the
  // element.
  l->tree_item = e;
  return e;
}

// Has to follow every removal of the elements, because the objects in the four lists live on and
// would keep pointers to elements that are gone.
void forget_elements() {
  for (Einw* e = Einw_Head; e != nullptr; e = e->next) e->tree_item = nullptr;
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next) o->tree_item = nullptr;
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next) l->tree_item = nullptr;
  for (Imperf* m = Imperf_Head; m != nullptr; m = m->next) m->tree_item = nullptr;
}

// The tree goes before the records, since its elements refer to their items and texts. Afterwards
// nothing is left of the root either, so the next Build_Einw_Tree creates a new view.
void delete_tree() {
  TreeState& s = state();
  deleteTreeView(s.tree);
  s.tree = nullptr;
  s.root = s.imperf_folder = s.unassigned_folder = nullptr;
  s.items.clear();
  s.root_item.reset();
  forget_elements();
}

}  // namespace

int Einw_Picture_Number(int picture) { return kEinwPictureBase + picture; }

TreeView* Einw_Tree_View() { return state().tree; }
TreeViewWindow* Einw_Tree_Window() { return &state().window; }
TreeViewElement* Einw_Tree_Root() { return state().root; }
TreeViewElement* Einw_Imperf_Folder_Item() { return state().imperf_folder; }
TreeViewElement* Einw_Unassigned_Folder_Item() { return state().unassigned_folder; }

// Null also for the root and for the two collecting folders, which are added without an object; a
// caller must therefore expect null for an existing element.
void* Einw_Tree_Object(TreeViewElement* element) {
  const TreeViewItem* item = getTreeViewElementItem(element);
  return item ? item->object : nullptr;
}

void Init_Einw_Tree_Colours() {
  TreeState& s = state();
  // Both make_pictures and outside callers may come here first; the flag makes the later call
  // return at once.
  if (s.colours_made) return;
  // Black, white and the greens and greys of the action's and marked load case's pictures.
  s.green_palette[0] = rgb(0, 0, 0);
  s.green_palette[1] = rgb(0, 128, 0);
  s.green_palette[2] = rgb(160, 192, 128);
  s.green_palette[3] = rgb(235, 245, 225);
  for (const auto& c : {std::array<int, 3>{255, 255, 255}, {200, 200, 170}, {208, 208, 208},
                        {240, 240, 240}, {176, 176, 176}, {224, 224, 224}})
    rgb(c[0], c[1], c[2]);
  s.colours_made = true;
}

int Get_Einw_Tree_Picture() {
  // Makes the pictures on demand, so the number can be used before a tree has been built.
  make_pictures();
  return Einw_Picture_Number(kPicEinw);
}

int Get_Lastf_App_Picture() {
  make_pictures();
  return Einw_Picture_Number(kPicLastfApp);
}

// Adds a folder with everything below it by calling itself for each subfolder. Subfolders come
// before the load cases of the same level. The recursion ends only if the parent links contain no
// cycle.
void Add_Ordner_Tree_Items(TreeView* tree, TreeViewElement* parent, Ordner* ordner) {
  // A foreign tree is refused because add() puts its items into state().tree, whatever tree is
  // passed here.
  if (tree == nullptr || ordner == nullptr || tree != state().tree) return;
  TreeViewElement* e = add(parent, Trim_Blanks(ordner->name), ordner->tree_flags | kEinwItemUsed,
                           ordner, kPicOrdner);
  ordner->tree_item = e;
  // Without an element for the folder there is nothing to hang its contents on, so the whole
  // branch is left out.
  if (e == nullptr) return;
  for (Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (o->parent == ordner) Add_Ordner_Tree_Items(tree, e, o);
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->ordner == ordner) add_lastf(e, l, l->app_mark ? kPicLastfApp : kPicLastf);
}

// Saves the selection, makes the view if needed, adds all objects and restores the selection for
// what it finds again. With rebuild 0 an existing view and root are kept, so the old items must
// have been removed beforehand.
void Build_Einw_Tree(int rebuild) {
  TreeState& s = state();
  // The returned ids are the selections so far and are compared with each object below. All three
  // stay at -1 unless the object turns up again, for instance after it was deleted.
  const int einw_sel = Set_Einw_Sel_Id(-1);
  const int lastf_sel = Set_Lastf_Sel_Id(-1);
  const int imperf_sel = Set_Imperf_Sel_Id(-1);
  if (rebuild) delete_tree();
  if (s.tree == nullptr) {
    s.tree = newTreeView();
    if (s.tree != nullptr) {
      // The root's record is kept apart from items, so that Clear_Einw_Tree can empty items while
      // the root stays in the tree.
      s.root_item = std::make_unique<EinwTreeItem>();
      s.root_item->text = "Gesamte Belastung";
      s.root_item->item = TreeViewItem{kEinwItemUsed | kEinwItemNode, nullptr, nullptr, kPicRoot,
                                       kPicRoot, nullptr};
      s.root_item->item.text = s.root_item->text.c_str();
      s.root = addTreeViewItem(s.tree, nullptr, &s.root_item->item);
    }
    if (s.tree == nullptr || s.root == nullptr) {
      std::puts("Can't create EINWTREEROOT");
      // Also clears up a view whose root could not be added, so the next call starts afresh.
      delete_tree();
      return;
    }
  }
  TreeViewElement* show = nullptr;
  bool lastf_shown = false;  // a remembered load case is more specific than its action
  for (Einw* e = Einw_Head; e != nullptr; e = e->next) {
    e->tree_item = add(s.root, numbered(e->nr, e->name), e->tree_flags | kEinwItemUsed, e, kPicEinw);
    // The test of lastf_shown keeps an action later in the list from taking the view away from a
    // load case already found.
    if (e->id == einw_sel && e->tree_item != nullptr && !lastf_shown) {
      show = static_cast<TreeViewElement*>(e->tree_item);
      Set_Einw_Sel_Id(e->id);
    }
    TreeViewElement* parent = static_cast<TreeViewElement*>(e->tree_item);
    // Only top-level folders are started here; the recursion adds the nested ones.
    for (Ordner* o = Ordner_Head; o != nullptr; o = o->next)
      if (o->einw == e && o->parent == nullptr) Add_Ordner_Tree_Items(s.tree, parent, o);
    // Runs after the folders, so load cases inside them already have their element. This loop adds
    // the ones without a folder and looks for the remembered load case among both sorts.
    for (Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
      if (l->einw != e) continue;
      if (l->ordner == nullptr) add_lastf(parent, l, l->app_mark ? kPicLastfApp : kPicLastf);
      if (l->id == lastf_sel && l->tree_item != nullptr) {
        show = static_cast<TreeViewElement*>(l->tree_item);
        lastf_shown = true;
        // A selected load case selects its action too, even if another action was remembered.
        Set_Einw_Sel_Id(e->id);
        Set_Lastf_Sel_Id(l->id);
      }
    }
  }
  for (Imperf* m = Imperf_Head; m != nullptr; m = m->next) {
    // The folder is made at the first imperfection, so a structure without any shows no empty
    // folder.
    if (s.imperf_folder == nullptr)
      s.imperf_folder = add(s.root, "Imperfektionen", kEinwItemUsed | kEinwItemNode, nullptr,
                            kPicImperfFolder);
    m->tree_item = add(s.imperf_folder, numbered(m->nr, m->name), kEinwItemUsed | kEinwItemLeaf,
                       m, kPicImperf);
    if (m->id == imperf_sel && m->tree_item != nullptr) {
      show = static_cast<TreeViewElement*>(m->tree_item);
      // An imperfection belongs to no action, so an action selected by the loop above is dropped
      // again.
      Set_Einw_Sel_Id(-1);
      Set_Imperf_Sel_Id(m->id);
    }
  }
  // Load cases without an action were passed over above. They are collected in a folder of their
  // own, again made only when needed, and drawn in grey.
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    if (l->einw != nullptr) continue;
    if (s.unassigned_folder == nullptr)
      s.unassigned_folder = add(s.root, "Lastfälle ohne Nachweis"_cp,
                                kEinwItemUsed | kEinwItemNode, nullptr, kPicUnassignedFolder);
    add_lastf(s.unassigned_folder, l, kPicUnassigned);
    if (l->id == lastf_sel && l->tree_item != nullptr) {
      show = static_cast<TreeViewElement*>(l->tree_item);
      // With no action behind this load case, the action selection must be empty.
      Set_Einw_Sel_Id(-1);
      Set_Lastf_Sel_Id(l->id);
    }
  }
  make_pictures();
  // When no remembered object was found, the view is left where it is.
  if (show != nullptr) showTreeViewElement(s.tree, show, 1);
}

// Empties the tree but keeps the view and its root, unlike delete_tree, so that Build_Einw_Tree(0)
// can fill it again.
void Clear_Einw_Tree(int redraw) {
  TreeState& s = state();
  if (s.tree == nullptr) return;
  // Done before the elements go, so that the selection does not refer to a removed one.
  clearTreeViewSelection(s.tree);
  // Folder elements go with their action's element.
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->tree_item) removeTreeViewElement(s.tree, static_cast<TreeViewElement*>(l->tree_item));
  // Actions follow the load cases on purpose: removing an action's element takes along what lies
  // below it, and the tree_item of a load case there would already be stale when its turn came.
  for (Einw* e = Einw_Head; e != nullptr; e = e->next)
    if (e->tree_item) removeTreeViewElement(s.tree, static_cast<TreeViewElement*>(e->tree_item));
  // The same order applies here: the single imperfections first, then the folder that holds them.
  for (Imperf* m = Imperf_Head; m != nullptr; m = m->next)
    if (m->tree_item) removeTreeViewElement(s.tree, static_cast<TreeViewElement*>(m->tree_item));
  if (s.imperf_folder) removeTreeViewElement(s.tree, s.imperf_folder);
  if (s.unassigned_folder) removeTreeViewElement(s.tree, s.unassigned_folder);
  // Whatever is left under the root (elements of records already unlinked) goes too.
  while (TreeViewElement* child = getTreeViewElementChild(s.root, 0))
    removeTreeViewElement(s.tree, child);
  // Null tells the next build to create both folders anew; a pointer left here would be used as
  // the parent of new items.
  s.imperf_folder = s.unassigned_folder = nullptr;
  // The records may be released only now that no element refers to their texts any more.
  s.items.clear();
  forget_elements();
  // A caller that refills the tree straight away can pass 0 and redraw once at the end.
  if (redraw) redrawTreeView(s.tree);
}

void Remove_Einw_Tree_Items() { Clear_Einw_Tree(1); }

void Delete_Einw_Tree() { delete_tree(); }
