// The list windows of the generation dialog (see gen_windows.h).
#include "checkgen/gen_windows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "checkgen/checkgen_state.h"
#include "checkgen/lastf_selection.h"
#include "loadeditor/einw_tables.h"
#include "loadeditor/einw_tree.h"
#include "platform/grft/tree_images.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kFont = 4096;
constexpr int kStep = 16, kTop = 16, kTextX = 24;
constexpr int kCodes[] = {21, 22, 23, 31, 32, 33};
static_assert(std::size(kCodes) == kGenWindows);

using Window = GenWindowsWindow;

using Windows = GenWindowsWindows;

Windows& windows() { return Checkgen_State.gen_windows.windows; }

Window* window(int code) {
  for (std::size_t i = 0; i < std::size(kCodes); ++i)
    if (kCodes[i] == code) return &windows().w[i];
  return nullptr;
}

// The mode page's windows and the grouping page's windows.
bool same_page(int a, int b) { return (a < 30) == (b < 30); }

const char* label_of(const GenRef& r) {
  if (r.kind == 1) return Gen_Groupings[r.row].name;
  if (r.kind == 2) return Lastf_Rows[r.row].label;
  return Imperf_Rows[r.row].label;
}

int picture_of(const GenRef& r) {
  return Einw_Picture_Number(r.kind == 1 ? kPicOrdner : r.kind == 2 ? kPicLastf : kPicImperf);
}

void paint(int code, const Window& w) {
  const std::vector<GenRef>* list = Gen_Window_List(code);
  if (list == nullptr || w.x1 < 0) return;
  Get_Einw_Tree_Picture();  // makes the tree pictures on first use
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(w.x1, w.y1, w.x2, w.y2);
  if (Einw_View_Back_Color < 0) Einw_View_Back_Color = Nearest_Color_Index(255, 251, 240);
  pxFgc(Einw_View_Back_Color);
  pxRect(w.x1, w.y1, w.x2, w.y2);
  Pop_RFont(kFont);
  int y = w.y1 + kTop - w.scroll_y;
  for (const GenRef& r : *list) {
    Draw_TreeViewImage(picture_of(r), w.x1 + 12 - w.scroll_x, y - 4, -1);
    const char* text = label_of(r);
    pxFgc(BLACK_CI);
    pxText(w.x1 + kTextX - w.scroll_x, y, text, static_cast<int>(std::strlen(text)));
    y += kStep;
  }
  Push_RFont();
  pxView(vx1, vy1, vx2, vy2);
}

int code_at(int x, int y) {
  for (int code : kCodes) {
    const Window* w = window(code);
    if (w->x1 >= 0 && x >= w->x1 && x <= w->x2 && y >= w->y1 && y <= w->y2) return code;
  }
  return 0;
}

}  // namespace

std::vector<GenRef>* Gen_Window_List(int code) {
  switch (code) {
    case 21: return &Gen_Mode_Lists[2];
    case 22: return &Gen_Mode_Lists[1];
    case 23: return &Gen_Mode_Lists[0];
    case 31: return &Gen_Ungrouped_List;
    case 32: return &Gen_Grouping_Lists[Gen_Grouping_Pair];
    case 33: return &Gen_Grouping_Lists[Gen_Grouping_Pair + 1];
    default: return nullptr;
  }
}

void Set_Gen_Window(int code, int x1, int y1, int x2, int y2) {
  if (Window* w = window(code)) *w = {x1, y1, x2, y2, 0, 0};
}

void Draw_Gen_Window(int code) {
  if (const Window* w = window(code)) paint(code, *w);
}

void Paint_Gen_Window(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                      void* record) {
  const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(record));
  Window* w = window(code);
  if (w == nullptr) return;
  *w = {x1, y1, x2, y2, scroll_x, scroll_y};
  paint(code, *w);
}

int Drag_Gen_Entry(int code) {
  Window* from = window(code);
  std::vector<GenRef>* source = Gen_Window_List(code);
  if (from == nullptr || source == nullptr) return 0;
  const int index = (M_YPOS - from->y1 + from->scroll_y - kTop + 11) / kStep;
  if (M_YPOS < from->y1 || index < 0 || index >= static_cast<int>(source->size())) return 0;
  const GenRef moving = (*source)[index];
  // The entry follows the mouse over what lay there.
  const char* text = label_of(moving);
  const int width = 30 + static_cast<int>(std::strlen(text)) * 7;
  int saved = 0;
  while (M_LEFT != 0) {
    Get_Mouse_Event();
    if (saved != 0) Restore_Screen_Rectangle(saved);
    saved = Save_Screen_Rectangle(M_XPOS - 12, M_YPOS - 10, M_XPOS + width, M_YPOS + 6);
    Draw_TreeViewImage(picture_of(moving), M_XPOS, M_YPOS - 4, -1);
    Pop_RFont(kFont);
    pxFgc(BLACK_CI);
    pxText(M_XPOS + 12, M_YPOS, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
  }
  if (saved != 0) Restore_Screen_Rectangle(saved);
  const int target_code = code_at(M_XPOS, M_YPOS);
  std::vector<GenRef>* target = Gen_Window_List(target_code);
  if (target == nullptr || target_code == code || !same_page(code, target_code) ||
      target == source)
    return 0;
  source->erase(source->begin() + index);
  target->push_back(moving);
  std::stable_sort(target->begin(), target->end(), [](const GenRef& a, const GenRef& b) {
    return a.kind != b.kind ? a.kind < b.kind : a.row < b.row;
  });
  Draw_Gen_Window(code);
  Draw_Gen_Window(target_code);
  return 1;
}

void Set_Grouping_Pair(int position) {
  Gen_Grouping_Pair = std::clamp((position + 150) / 500, 0, kGenGroupings - 2);
  Draw_Gen_Window(32);
  Draw_Gen_Window(33);
}

void Apply_Window_Modes() {
  for (int m = 1; m <= 3; ++m)
    for (const GenRef& r : Gen_Mode_Lists[m - 1]) {
      if (r.kind == 1)
        Gen_Groupings[r.row].mode = m;
      else
        Gen_Row_Mode(r) = m;
    }
  for (const GenRef& r : Gen_Ungrouped_List) Gen_Row_Grouping(r) = 0;
  for (int g = 0; g < kGenGroupings; ++g)
    for (const GenRef& r : Gen_Grouping_Lists[g]) Gen_Row_Grouping(r) = g + 1;
  for (auto& list : Gen_Mode_Lists) list.clear();
  for (int g = 0; g < kGenGroupings; ++g) {
    if (Gen_Grouping_Lists[g].empty()) continue;
    const int m = Gen_Groupings[g].mode;
    if (m >= 1 && m <= 3) Gen_Mode_Lists[m - 1].push_back({1, g});
    for (const GenRef& r : Gen_Grouping_Lists[g]) Gen_Row_Mode(r) = m;
  }
  for (const GenRef& r : Gen_Ungrouped_List) {
    const int m = Gen_Row_Mode(r);
    if (m >= 1 && m <= 3) Gen_Mode_Lists[m - 1].push_back(r);
  }
}
