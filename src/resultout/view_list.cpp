// Selection lists (see view_list.h): rows, keys, selecting and showing, and the sheets that
// show a list.
#include "resultout/view_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/geo_group.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "resultout/view_tree.h"

namespace {

constexpr int kGrowth = 20;
constexpr int kAutoKeyBase = 1000000000;
constexpr int kObjectTextMax = 39;
constexpr int kShortMin = 1, kShortMax = 20;
constexpr int kTextMax = 50;
constexpr int kLabelSize = 128;

char* copy(const char* text) {
  if (!text) return nullptr;
  const std::size_t n = std::strlen(text);
  char* c = new char[n + 1];
  std::memcpy(c, text, n + 1);
  return c;
}

int length(const char* text) { return text ? int(std::strlen(text)) : 0; }

}  // namespace

// --- Rows ---------------------------------------------------------------------------

bool ViewSelectionListRow::isSeparator() const {
  return shortName && std::strcmp(shortName, kSelectionListSeparator) == 0;
}

void ViewSelectionListRow::setTexts(const char* s, const char* t) {
  char* new_short = copy(s);
  char* new_text = copy(t);
  freeTexts();
  shortName = ownShort_ = new_short;
  text = ownText_ = new_text;
}

void ViewSelectionListRow::freeTexts() {
  delete[] ownShort_;
  delete[] ownText_;
  ownShort_ = ownText_ = nullptr;
  shortName = text = nullptr;
}

ViewSelectionListRow* ViewSelectionListRow::init(ViewSelectionList* list, const char* shortName,
                                                 const char* text, int id, int shown, int flags,
                                                 void* data, int id2) {
  if (!list) return nullptr;
  auto* row = new ViewSelectionListRow();
  row->setTexts(shortName, text);
  row->shown = shown;
  row->id = id;
  row->id2 = id2;
  row->flags = flags;
  row->data = data;
  list->add(row);
  return row;
}

// --- Building -----------------------------------------------------------------------

ViewSelectionList::~ViewSelectionList() {
  for (int i = 0; i < count; ++i) {
    rows[i]->freeTexts();
    delete rows[i];
  }
}

void ViewSelectionList::init(const char* n, const char* help, int visible, int x, int y) {
  for (int i = 0; i < count; ++i) {
    rows[i]->freeTexts();
    delete rows[i];
  }
  rows.resize(0);
  count = 0;
  name = n;
  helpKey = help;
  visibleRows = visible;
  sheetX = x;
  sheetY = y;
  shortWidth = textWidth = current = 0;
}

void ViewSelectionList::add(ViewSelectionListRow* row) {
  if (count >= rows.count()) rows.resize(count + 1 + kGrowth);
  rows[count++] = row;
  shortWidth = std::max(shortWidth, length(row->shortName));
  textWidth = std::max(textWidth, length(row->text));
}

void ViewSelectionList::initFromRows(const ViewSelectionListRow* source, int n) {
  for (int i = 0; source && i < n; ++i) {
    const ViewSelectionListRow& r = source[i];
    ViewSelectionListRow::init(this, r.shortName, r.text, r.id, r.shown, r.flags, r.data, r.id2);
  }
}

void ViewSelectionList::initFromIds(const ViewSelectionList* other, const int* ids, int n) {
  if (!other || !ids) return;
  for (int i = 0; i < other->count; ++i) {
    const ViewSelectionListRow* r = other->rows[i];
    if (std::find(ids, ids + n, r->id) != ids + n)
      ViewSelectionListRow::init(this, r->shortName, r->text, r->id, r->shown, r->flags, r->data,
                                 r->id2);
  }
}

void ViewSelectionList::initFromObjects(const GeoGroup* group, const ClassDesc* kind) {
  if (!group) return;
  char type[kObjectTextMax + 1], label[kObjectTextMax + 1];
  for (int i = 0; i < group->childCount(); ++i) {
    Geometric* object = group->childAt(i);
    if (!object || (kind && !object->isKindOf(kind))) continue;
    type[0] = label[0] = '\0';
    object->typeNameText(type, sizeof type);
    object->labelText(label, sizeof label);
    ViewSelectionListRow::init(this, type, label, -1, 1, 0, object, -1);
  }
}

void ViewSelectionList::initFromChildren(const GeoGroup* part, SelectionListChildFct make,
                                         void* user) {
  if (!part || !make) return;
  for (int i = 0; i < part->childCount(); ++i) make(this, part->childAt(i), i, user);
}

// --- Keys and selecting -------------------------------------------------------------

ViewSelectionListRow* ViewSelectionList::row(int index) const {
  if (index < 0 || index >= count) rows.indexError();
  return rows[index];
}

int ViewSelectionList::key(const ViewSelectionListRow* r) const {
  if (!r) return -1;
  if (r->id2 != -1) return r->id2;
  if (r->id != -1) return r->id;
  int earlier = 0;
  for (int i = 0; i < count && rows[i] != r; ++i)
    if (rows[i]->id == -1 && rows[i]->id2 == -1) ++earlier;
  return kAutoKeyBase + earlier;
}

int ViewSelectionList::keyAt(int index) const {
  return index >= 0 && index < count ? key(rows[index]) : -1;
}

int ViewSelectionList::indexOfKey(int k) const {
  for (int i = 0; i < count; ++i)
    if (key(rows[i]) == k) return i;
  return -1;
}

void ViewSelectionList::selectIndex(int index) {
  if (count == 0) {
    current = 0;
    return;
  }
  index = std::clamp(index, 0, count - 1);
  for (int step = 0; step < count; ++step) {
    const int i = (index + step) % count;
    if (rows[i]->shown != 0) {
      current = i;
      return;
    }
  }
  current = index;
}

void ViewSelectionList::selectKey(int k) {
  const int i = indexOfKey(k);
  current = i < 0 ? 0 : i;
}

int ViewSelectionList::currentId() const {
  return current >= 0 && current < count ? rows[current]->id : -1;
}

int ViewSelectionList::currentKey() const { return keyAt(current); }

ViewSelectionListRow* ViewSelectionList::currentRowDeep(const ViewSelectionList* list) {
  // A chain of sub-lists ends after as many steps as a list could hold; a list that holds
  // itself stops there.
  for (int depth = 0; list && depth < 64; ++depth) {
    if (list->current < 0 || list->current >= list->count) return nullptr;
    ViewSelectionListRow* r = list->rows[list->current];
    if (r->id != -2 || !r->data) return r;
    list = static_cast<const ViewSelectionList*>(r->data);
  }
  return nullptr;
}

// --- Showing ------------------------------------------------------------------------

void ViewSelectionList::keepCurrentShown() {
  if (current >= 0 && current < count && rows[current]->shown == 0) selectIndex(current);
}

bool ViewSelectionList::setShown(int index, int shown) {
  if (index < 0 || index >= count || rows[index]->shown == shown) return false;
  rows[index]->shown = shown;
  keepCurrentShown();
  return true;
}

bool ViewSelectionList::setShownOfKey(int k, int shown) { return setShownOfKeys(&k, 1, shown); }

bool ViewSelectionList::setShownOfKeys(const int* keys, int n, int shown) {
  bool changed = false;
  for (int i = 0; keys && i < count; ++i) {
    if (std::find(keys, keys + n, key(rows[i])) == keys + n || rows[i]->shown == shown) continue;
    rows[i]->shown = shown;
    changed = true;
  }
  keepCurrentShown();
  return changed;
}

bool ViewSelectionList::setShownAll(int shown) {
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    changed = changed || rows[i]->shown != shown;
    rows[i]->shown = shown;
  }
  keepCurrentShown();
  return changed;
}

bool ViewSelectionList::setShownBy(SelectionListShowFct decide, void* user) {
  bool changed = false;
  for (int i = 0; decide && i < count; ++i) {
    const int shown = decide(rows[i], user);
    changed = changed || rows[i]->shown != shown;
    rows[i]->shown = shown;
  }
  keepCurrentShown();
  return changed;
}

int ViewSelectionList::countShown() const {
  int n = 0;
  for (int i = 0; i < count; ++i) n += rows[i]->shown != 0;
  return n;
}

int ViewSelectionList::indexOfShown(int n) const {
  for (int i = 0; i < count; ++i)
    if (rows[i]->shown != 0 && n-- == 0) return i;
  return -1;
}

int ViewSelectionList::shownPosition(int index) const {
  if (index < 0 || index >= count || rows[index]->shown == 0) return -1;
  int n = 0;
  for (int i = 0; i < index; ++i) n += rows[i]->shown != 0;
  return n;
}

// --- Columns and labels -------------------------------------------------------------

namespace {

void columns(const ViewSelectionList* list, int* short_width, int* text_width) {
  *short_width = std::clamp(list->shortWidth, kShortMin, kShortMax);
  *text_width = std::clamp(list->textWidth, 0, kTextMax);
}

bool shows_short(int flags) { return (flags & kListShortNames) || !(flags & kListTexts); }

}  // namespace

int Column_Widths(const ViewSelectionList* list, int flags) {
  if (!list) return 0;
  int s = 0, t = 0;
  columns(list, &s, &t);
  if ((flags & kListShortNames) && (flags & kListTexts)) return s + 3 + t;
  return (flags & kListTexts) ? t : s;
}

void Selection_Row_Label(const ViewSelectionList* list, const ViewSelectionListRow* row,
                         int flags, char* buffer, int size) {
  if (!buffer || size <= 0) return;
  buffer[0] = '\0';
  if (!list || !row) return;
  int s = 0, t = 0;
  columns(list, &s, &t);
  std::string label;
  if (shows_short(flags)) {
    std::string short_name = row->shortName ? row->shortName : "";
    short_name.resize(std::size_t(s), ' ');
    label = short_name;
  }
  if (flags & kListTexts) {
    if (!label.empty()) label += "   ";
    label += std::string(row->text ? row->text : "").substr(0, std::size_t(t));
  }
  std::snprintf(buffer, std::size_t(size), "%s", label.c_str());
}

void Fill_Selection_String_List(const ViewSelectionList* list, int stringList, int* current,
                                int flags) {
  if (!list) return;
  Resize_Stringlist_of_PS(stringList, std::clamp(list->visibleRows, 5, 20));
  char label[kLabelSize];
  for (int i = 0; i < list->count; ++i) {
    const ViewSelectionListRow* r = list->rows[i];
    if (r->shown == 0) continue;
    if (r->isSeparator()) {
      Fill_Stringlist_of_PS(stringList, r->shown > 0 ? BLACK_CI : MGREY_CI,
                            kSelectionListSeparator);
      continue;
    }
    Selection_Row_Label(list, r, flags, label, sizeof label);
    Fill_Stringlist_of_PS(stringList, BLACK_CI, label);
  }
  if (current) *current = list->shownPosition(*current);
}

// --- Sheets -------------------------------------------------------------------------

namespace {

constexpr int kBreakCode = 3;
constexpr int kUpCode = 5;
constexpr int kDownCode = 6;
constexpr int kListCode = 7;
constexpr int kFirstRowCode = 100;
constexpr int kButtonHeight = 24;

struct Frame {
  int x1, y1, x2, y2;
};

Frame place(ViewSelectionList* list, int width, int height) {
  Frame f{list->sheetX, list->sheetY, list->sheetX + width - 1, list->sheetY + height - 1};
  Check_Prop_Sheet_Frames(&f.x1, &f.y1, &f.x2, &f.y2);
  return f;
}

void footer(const ViewSelectionList* list, const Frame& f) {
  Add_Single_Button_to_PS(f.x1 + 10, f.y2 - 32, 1, kBreakCode, "abbrechen", nullptr, 0);
  if (list->helpKey) Add_Help_to_PS(f.x2 - 70, f.y2 - 32, 1, 0, 0, list->helpKey);
  Set_Windows_Break_Button(kBreakCode);
}

// The string-list sheet: a click on a row chooses it.
int string_list_sheet(ViewSelectionList* list, int flags) {
  const int columns_flags = flags & (kListShortNames | kListTexts);
  const int chars = std::max(Column_Widths(list, columns_flags), 10);
  const int rows = std::clamp(list->visibleRows, 5, 20);
  const Frame f = place(list, chars * 8 + 40, rows * 16 + 90);
  int dx = 0, dy = 0;
  Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 0, list->name, 8, 1);
  Prop_Sheet_Displacement(&dx, &dy);
  int position = list->current;
  const int handle = Add_Stringlist_to_PS(f.x1 + 10, f.y1 + 30, 1, kListCode, chars, rows, 0,
                                          &position);
  Fill_Selection_String_List(list, handle, &position, columns_flags);
  footer(list, f);
  Activate_Prop_Sheet();
  int chosen = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kBreakCode) break;
    if (code != kListCode) continue;
    const int index = list->indexOfShown(position);
    if (index >= 0 && list->rows[index]->shown > 0 && !list->rows[index]->isSeparator()) {
      list->current = index;
      chosen = 1;
      break;
    }
  }
  Undefine_Prop_Sheet();
  list->sheetX = f.x1 + dx;
  list->sheetY = f.y1 + dy;
  return chosen;
}

// The button sheet: one button per shown row, as many as fit, scrolled by two buttons.
int button_sheet(ViewSelectionList* list, int flags) {
  const int columns_flags = flags & (kListShortNames | kListTexts);
  const int chars = std::max(Column_Widths(list, columns_flags), 10);
  const int shown = list->countShown();
  const int fit = std::max(1, (NPIXEL_Y - 120) / kButtonHeight);
  const int visible = std::min(shown, fit);
  const bool scrolls = shown > visible;
  const Frame f = place(list, chars * 8 + (scrolls ? 80 : 40), visible * kButtonHeight + 80);
  std::vector<std::string> labels(std::size_t(std::max(visible, 0)));
  int first = std::clamp(list->shownPosition(list->current), 0, std::max(0, shown - visible));
  int chosen = 0;
  int dx = 0, dy = 0;
  for (bool again = true; again;) {
    again = false;
    Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 0, list->name, visible + 8, 1);
    Prop_Sheet_Displacement(&dx, &dy);
    char label[kLabelSize];
    for (int b = 0; b < visible; ++b) {
      const int index = list->indexOfShown(first + b);
      const ViewSelectionListRow* r = list->rows[index];
      Selection_Row_Label(list, r, columns_flags, label, sizeof label);
      labels[std::size_t(b)] = label;
      const int state = r->shown > 0 && !r->isSeparator() ? 1 : -1;
      Add_Single_Button_to_PS(f.x1 + 10, f.y1 + 30 + b * kButtonHeight, state,
                              kFirstRowCode + b, labels[std::size_t(b)].c_str(), nullptr, 0);
    }
    if (scrolls) {
      Add_Single_Button_to_PS(f.x2 - 30, f.y1 + 30, first > 0 ? 1 : -1, kUpCode, "^", nullptr, 0);
      Add_Single_Button_to_PS(f.x2 - 30, f.y2 - 70, first + visible < shown ? 1 : -1, kDownCode,
                              "v", nullptr, 0);
    }
    footer(list, f);
    Activate_Prop_Sheet();
    for (;;) {
      const int code = Edit_Prop_Sheet();
      if (code == kBreakCode) break;
        if (code == kUpCode || code == kDownCode) {
        first = std::clamp(first + (code == kUpCode ? -visible : visible), 0, shown - visible);
        again = true;
        break;
      }
      if (code >= kFirstRowCode && code < kFirstRowCode + visible) {
        list->current = list->indexOfShown(first + code - kFirstRowCode);
        chosen = 1;
        break;
      }
    }
    Undefine_Prop_Sheet();
  }
  list->sheetX = f.x1 + dx;
  list->sheetY = f.y1 + dy;
  return chosen;
}

struct TreeFill {
  ViewTree* tree;
  int flags;
};

void add_rows(const TreeFill& fill, const ViewSelectionList* list, ViewTreeItem* parent,
              int depth) {
  char label[kLabelSize];
  for (int i = 0; list && i < list->count; ++i) {
    const ViewSelectionListRow* r = list->rows[i];
    if (r->shown == 0) continue;
    Selection_Row_Label(list, r, fill.flags, label, sizeof label);
    ViewTreeItem* item =
        fill.tree->add(parent, label, list->key(r), kViewTreeOwned, r->id, r->data);
    if (r->id == -2 && r->data && depth < 64)
      add_rows(fill, static_cast<const ViewSelectionList*>(r->data), item, depth + 1);
  }
}

}  // namespace

int Show_Selection_List(ViewSelectionList* list, int flags) {
  if (!list || list->countShown() == 0) return 0;
  return (flags & kListAsStringList) ? string_list_sheet(list, flags) : button_sheet(list, flags);
}

ViewTree* Selection_List_Tree(const ViewSelectionList* list, int flags) {
  if (!list) return nullptr;
  auto* tree = new ViewTree();
  tree->init(nullptr, 0);
  ViewTreeItem* root = tree->add(nullptr, list->name ? list->name : "", 0, kViewTreeOwned, -1,
                                 const_cast<ViewSelectionList*>(list));
  add_rows(TreeFill{tree, flags & (kListShortNames | kListTexts)}, list, root, 0);
  return tree;
}

void Delete_Selection_List_Tree(ViewTree*& tree) {
  if (!tree) return;
  tree->destroy();
  delete tree;
  tree = nullptr;
}
