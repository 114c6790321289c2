// The object list of the print-options sheet (see print_control.h): selectors at the top,
// then one section per node with a check box per object, built into a view area.
//
// The marks array is sized before any check box is bound to it and never reallocated
// while the list is shown: the area's items keep pointers to the marks.
#include <algorithm>
#include <vector>

#include "base/screen_text.h"
#include "dialogkit/view_area.h"
#include "platform/winlib/draw.h"
#include "resultout/output_selection.h"
#include "resultout/print_control.h"

namespace {

constexpr int kFont = 0x1000;
constexpr int kBoldFont = 0x11000;
constexpr int kSwitchLevelShift = 24;

struct Selector {
  OutputNode* node;
  int index;
};

struct ListState {
  int which = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int currentGroup = kObjectListAll;
  int remembered[2] = {kObjectListAll, kObjectListAll};
  std::vector<Selector> selectors;
  std::vector<ObjectListMark> marks;
  std::vector<ObjectListMark> backup;
};

ListState list;
int always_active = 1;

struct Metrics {
  int height;  // of a text line in the list's font
};

Metrics metrics() {
  Pop_RFont(kFont);
  const int h = pxQTxH();
  Push_RFont();
  return Metrics{h};
}

// The area draws bold text in the plain font struck twice, one pixel apart.
int text_width(const char* text) { return Get_Text_Width_In_Font(text, kFont) + 1; }

bool has_objects(const OutputNode& node) {
  return std::any_of(node.objectStates.begin(), node.objectStates.end(),
                     [](const OutputObjectState& s) { return s.def != nullptr; });
}

int switch_level(const OutputObjectDef* def) { return (def->mask >> kSwitchLevelShift) & 0xF; }

void apply_marks() {
  for (const ObjectListMark& m : list.marks)
    if (m.state) m.state->state = m.mark ? 1 : 0;
}

// A full-width button: the box, its light and dark edges, the bold label and the click area.
void selector(int area, int y, int h, int value, const char* label) {
  const bool pressed = list.currentGroup == value;
  const int light = Nearest_Color_Index(203, 255, 255);
  const int dark = Nearest_Color_Index(0, 67, 107);
  const int fill = pressed ? Nearest_Color_Index(0, 127, 207) : Nearest_Color_Index(183, 255, 255);
  const int top_left = pressed ? dark : light;
  const int bottom_right = pressed ? light : dark;
  const int x1 = list.left, x2 = list.left + list.width - 1, y2 = y + h - 1;
  Add_Box_to_View_Area(area, x1, y, x2, y2, fill);
  Add_Line_to_View_Area(area, x1, y, x2, y, top_left);
  Add_Line_to_View_Area(area, x1, y, x1, y2, top_left);
  Add_Line_to_View_Area(area, x1, y2, x2, y2, bottom_right);
  Add_Line_to_View_Area(area, x2, y, x2, y2, bottom_right);
  Add_Text_to_View_Area(area, x1 + 8, y + h - 5, label, kBoldFont, BLACK_CI, 0);
  Add_Click_Area_to_View_Area(area, x1, y, x2, y2, value, &list.currentGroup);
}

// One node's section from mark `first` on; draws only when `drawn`. Returns the y below it.
int section(int area, const OutputNode& node, std::size_t first, bool drawn, int y,
            const Metrics& m) {
  if (drawn) {
    const int w = text_width(node.name);
    const int underline = Nearest_Color_Index(0, 127, 207);
    y += m.height;
    Add_Text_to_View_Area(area, list.left, y, node.name, kBoldFont, BLACK_CI, 0);
    Add_Line_to_View_Area(area, list.left, y + 2, list.left + w, y + 2, underline);
    Add_Line_to_View_Area(area, list.left, y + 3, list.left + w, y + 3, underline);
    y += 9;
  }
  // The enclosing switches of this node, as Is_Output_Selected nests them: a switch lies
  // under the last switch of a lower level, so two switches of one level do not hide or
  // grey each other. `level` is the last switch's level, for the indent.
  struct Enclosing {
    int level;
    int* gate;
    bool hidden;
  };
  std::vector<Enclosing> enclosing;
  int level = 0;
  for (std::size_t i = 0; i < node.objectStates.size(); ++i) {
    ObjectListMark& mark = list.marks[first + i];
    const OutputObjectDef* def = node.objectStates[i].def;
    const bool is_switch = def && def->kind < 0;
    const int own = is_switch ? switch_level(def) : 16;
    while (!enclosing.empty() && enclosing.back().level >= own) enclosing.pop_back();
    const bool gated = !enclosing.empty() && enclosing.back().level > 0;
    mark.active = gated ? enclosing.back().gate : &always_active;
    const bool hidden = !enclosing.empty() && enclosing.back().hidden;
    if (!def) continue;
    const bool shown = drawn && !hidden && !(is_switch && def->kind == -2);
    if (shown) {
      y += m.height + 3;
      Add_Check_Box_to_View_Area(area, list.left + 24 + 16 * level, y, def->name,
                                 mark.mark ? kBoldFont : kFont, BLACK_CI, &mark.mark,
                                 mark.active);
    }
    if (is_switch) {
      level = own;
      enclosing.push_back({own, &mark.mark, def->kind != -2 && (hidden || !mark.mark)});
    }
  }
  return drawn ? y + 10 : y;
}

int build(int area) {
  OutputSelection* selection = Output_Selection(list.which);
  if (!selection) return 0;
  std::size_t states = 0, nodes = 0;
  for (const auto& n : selection->nodes) {
    states += n->objectStates.size();
    nodes += !n->objectStates.empty();
  }
  if (list.selectors.size() < nodes) list.selectors.resize(nodes);
  if (list.marks.size() < states) list.marks.resize(states);
  const Metrics m = metrics();
  const int h = m.height + 7;
  int y = list.top;
  selector(area, y, h, kObjectListAll, "ALLES ANZEIGEN");
  y += h + 1;
  std::size_t s = 0;
  for (std::size_t i = 0; i < selection->nodes.size(); ++i) {
    OutputNode& node = *selection->nodes[i];
    if (node.objectStates.empty()) continue;
    list.selectors[s++] = Selector{&node, int(i)};
    if (!has_objects(node)) continue;
    selector(area, y, h, int(i), node.name);
    y += h + 1;
  }
  y += 20;
  std::size_t first = 0;
  for (std::size_t i = 0; i < selection->nodes.size(); ++i) {
    OutputNode& node = *selection->nodes[i];
    for (std::size_t k = 0; k < node.objectStates.size(); ++k) {
      OutputObjectState& st = node.objectStates[k];
      list.marks[first + k] = ObjectListMark{&st, st.state != 0 ? 1 : 0, &always_active};
    }
    const bool drawn = has_objects(node) &&
                       (list.currentGroup == kObjectListAll || list.currentGroup == int(i));
    y = section(area, node, first, drawn, y, m);
    first += node.objectStates.size();
  }
  list.marks.resize(states);
  return y;
}

void store_height(int area, int* height, int reached) {
  if (!height) return;
  int w = 0, h = 0;
  Inquire_View_Area_Content_Size(area, &w, &h);
  *height = std::max(reached, h);
}

}  // namespace

void Init_Output_Object_List(int area, int which, int top, int left, int* height) {
  list.which = which;
  list.top = top;
  list.left = left;
  int w = 0, h = 0;
  Inquire_View_Area_Size(area, &w, &h);
  list.width = w - 2 * left;
  list.currentGroup = kObjectListAll;
  list.remembered[which > 0 ? 1 : 0] = kObjectListAll;
  const int reached = build(area);
  if (height) *height = reached;
}

void Redraw_Output_Object_List(int area, int* height) {
  list.remembered[list.which > 0 ? 1 : 0] = list.currentGroup;
  Save_View_Area_Scroll(area);
  Clear_View_Area(area);
  const int reached = build(area);
  Update_View_Area(area);
  store_height(area, height, reached);
}

int Handle_Output_Object_List(int area, int* height) {
  if (!Handle_View_Area_Event(area)) return 0;
  apply_marks();
  Redraw_Output_Object_List(area, height);
  return 1;
}

void Exit_Output_Object_List() {
  apply_marks();
  list.selectors.clear();
  list.marks.clear();
  list.backup.clear();
  list.remembered[0] = list.remembered[1] = kObjectListAll;
}

void Backup_Output_Object_List() {
  apply_marks();
  list.backup = list.marks;
}

void Restore_Output_Object_List() {
  if (list.backup.size() != list.marks.size()) return;
  for (std::size_t i = 0; i < list.marks.size(); ++i) list.marks[i].mark = list.backup[i].mark;
  apply_marks();
}

void Apply_Output_Object_List_Marks() { apply_marks(); }

void Reset_Object_List() {
  list = ListState{};
  always_active = 1;
}
