// The hover tracker: roll-over looks and tooltips of the current page, painted straight
// onto the screen from the window library's call-always function.
//
// Owns the two entry lists of the current page and the shown roll-over and tooltip, each
// with the saved pixels it covers and the drawing area it belongs to. Invariants: at most
// one roll-over and one tooltip are shown; a shown one holds exactly one saved rectangle,
// which goes back to the screen when the mouse leaves, or is dropped unseen when its page
// is drawn afresh or another dialog's page has become current (that page's sheet lies over
// it, and the page under it is drawn afresh before it is seen again).
#include "dialogkit/hover.h"

#include <algorithm>
#include <vector>

#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/value_box.h"
#include "dialogkit/view_area.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kTooltipFont = 4096;
constexpr int kBold = 0x10000;
constexpr int kLineHeight = 12;

struct Shown {
  bool on = false;
  int handle = 0;  // saved pixels under it
  int area = -1;   // drawing area of its page
};

struct Tracker {
  std::vector<RollOverEntry> rolls;
  std::vector<TooltipEntry> tips;
  Shown roll, tip;
};

Tracker& state() {
  static Tracker t;
  return t;
}

// Content coordinates of the current page against the screen.
struct Page {
  int ox = 0, oy = 0;  // screen = content + (ox, oy)
  int mx = 0, my = 0;  // the mouse in content coordinates
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // visible rectangle of the area on the screen
  bool mouse_in_area = false;
};

bool current_page(Page* p) {
  const DrawingState& d = Drawing_State();
  const ScrollableViewArea* a = View_Area_Record(d.area);
  if (!a || !d.dx || !d.dy || d.area_x1 == -1000) return false;
  int sx = 0, sy = 0;
  Inquire_View_Area_Origin(d.area, &sx, &sy);
  p->ox = d.area_x1 + *d.dx - sx;
  p->oy = d.area_y1 + *d.dy - sy;
  p->mx = M_XPOS - p->ox;
  p->my = M_YPOS - p->oy;
  p->x1 = a->x1 + *d.dx;
  p->y1 = a->y1 + *d.dy;
  p->x2 = a->x2 + *d.dx;
  p->y2 = a->y2 + *d.dy;
  // A button scrolled out of sight must not light up beside the area.
  p->mouse_in_area = M_XPOS >= p->x1 && M_XPOS <= p->x2 && M_YPOS >= p->y1 && M_YPOS <= p->y2;
  return true;
}

template <typename Entry>
bool under_mouse(const Entry& e, const Page& p) {
  return p.mouse_in_area && ActivState_of_Button_PS(e.escape) == 1 && p.mx > e.x1 &&
         p.mx < e.x2 && p.my > e.y1 && p.my < e.y2;
}

void drop(Shown* s) {
  Discard_Screen_Rectangle(s->handle);
  *s = Shown{};
}

void put_back(Shown* s) {
  Restore_Screen_Rectangle(s->handle);
  *s = Shown{};
}

void show_tooltip(const TooltipEntry& e, const Page& p, Shown* s) {
  int left = (e.x1 + e.x2) / 2;
  if (e.alignment == 3) left -= e.width;
  const int top = e.placement == 0 ? e.y1 - 5 - e.height : e.y2 + 5;
  const int x1 = left + p.ox, y1 = top + p.oy;
  const int x2 = x1 + e.width - 1, y2 = y1 + e.height - 1;
  *s = {true, Save_Screen_Rectangle(x1, y1, x2, y2), Drawing_State().area};
  const int colour = pxQFgc();
  pxFgc(WHITE_CI);
  pxRect(x1, y1, x2, y2);
  pxFgc(Nearest_RGB_Color(64, 64, 64));
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
  Pop_RFont(kTooltipFont);
  for (int k = 1; k <= e.lines; ++k) pxText(x1 + 3, y1 + kLineHeight * k, e.text[k - 1], -1);
  Push_RFont();
  pxFgc(colour);
}

void show_roll_over(const RollOverEntry& e, const Page& p, Shown* s) {
  const int x1 = e.x1 + p.ox, y1 = e.y1 + p.oy, x2 = e.x2 + p.ox, y2 = e.y2 + p.oy;
  *s = {true, Save_Screen_Rectangle(x1, y1, x2, y2), Drawing_State().area};
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(p.x1, p.y1, p.x2, p.y2);
  if (!e.roll_over.empty()) {
    int r, g, b;
    pxQCR(e.transparent, &r, &g, &b);
    pxDrawPartialTransparentDIB(e.roll_over.c_str(), 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, r,
                                g, b);
  }
  if (!e.label.empty()) {
    const int colour = pxQFgc();
    const int lx = e.label_x + p.ox, ly = e.label_y + p.oy;
    Pop_RFont(e.font & ~kBold);
    pxFgc(e.label_colour);
    pxText(lx, ly, e.label.c_str(), -1);
    if (e.font & kBold) pxText(lx + 1, ly, e.label.c_str(), -1);
    Push_RFont();
    pxFgc(colour);
  }
  pxView(vx1, vy1, vx2, vy2);
}

}  // namespace

void Track_Hover(void) {
  Tracker& t = state();
  const int area = Drawing_State().area;
  for (Shown* s : {&t.roll, &t.tip})
    if (s->on && s->area != area) drop(s);
  Page p;
  if (!current_page(&p)) return;

  const auto tip = std::find_if(t.tips.begin(), t.tips.end(),
                                [&](const TooltipEntry& e) { return under_mouse(e, p); });
  if (tip != t.tips.end()) {
    if (!t.tip.on) show_tooltip(*tip, p, &t.tip);
  } else if (t.tip.on) {
    put_back(&t.tip);
  }

  // Moving straight from one button onto the next keeps the first one's look until the
  // mouse has left both; leaving puts back the pixels saved under it, so the page shows
  // exactly what it drew (label included).
  const auto roll = std::find_if(t.rolls.begin(), t.rolls.end(),
                                 [&](const RollOverEntry& e) { return under_mouse(e, p); });
  if (roll != t.rolls.end()) {
    if (!t.roll.on) show_roll_over(*roll, p, &t.roll);
  } else if (t.roll.on) {
    put_back(&t.roll);
  }
}

void Clear_Hover_Lists(void) {
  Tracker& t = state();
  t.rolls.clear();
  t.tips.clear();
  // The page is drawn afresh over what was shown on it; the pixels saved under it are
  // of the old drawing and must not come back.
  for (Shown* s : {&t.roll, &t.tip})
    if (s->on && s->area == Drawing_State().area) drop(s);
}

void Install_Hover_Services(void) {
  DialogServices services = Dialog_Services();
  services.track_hover = Track_Hover;
  services.clear_hover_lists = Clear_Hover_Lists;
  Set_Dialog_Services(&services);
}

int Hover_Tracker_On(void) { return Hover_Area_Count() > 0 ? 1 : 0; }

void Add_Roll_Over_Entry(const RollOverEntry& entry) {
  if (Roll_Over_Count() < kHoverEntries) state().rolls.push_back(entry);
}

void Add_Tooltip(const char* text, int placement, int alignment) {
  const LastElement& element = Last_Element();
  if (!text || !Hover_Tracker_On() || element.state == 0 || Tooltip_Count() >= kHoverEntries)
    return;
  TooltipEntry e;
  e.escape = Drawing_State().escape;
  e.x1 = element.x1;
  e.x2 = element.x2;
  e.y1 = element.y1;
  e.y2 = element.y2;
  e.placement = placement;
  e.alignment = alignment;
  int line = 0, length = 0;
  for (const char* c = text; *c && line < kTooltipLines; ++c) {
    if (*c == '\n') {
      ++line;
      length = 0;
      continue;
    }
    e.text[line][length++] = *c;
    if (length == kTooltipLineLength) {
      ++line;
      length = 0;
      if (c[1] == '\n') ++c;  // the full line has ended already
    }
  }
  e.lines = std::min(line + (length > 0 ? 1 : 0), kTooltipLines);
  int widest = 0;
  for (int k = 0; k < e.lines; ++k)
    widest = std::max(widest, Text_Width_in_Font(e.text[k], kTooltipFont));
  e.width = widest + 6;
  e.height = e.lines * kLineHeight + 6;
  if (e.lines > 0) state().tips.push_back(e);
}

int Register_Hover_Area(int escape, int area, int x1, int y1, int x2, int y2, int* dx,
                        int* dy) {
  const int index = Add_Hover_Area({escape, area, x1, y1, x2, y2, dx, dy});
  if (index == 0) {
    Define_Call_Allways_Function(Track_Hover);
    Activate_Call_Allways_Function(1);
  }
  return index;
}

void Unregister_Hover_Area(void) {
  const int n = Hover_Area_Count();
  if (n > 0 && Remove_Hover_Area(Hover_Area_At(n - 1)->area)) Activate_Call_Allways_Function(0);
}

void Set_Hover_Tracking(int flag) {
  Activate_Call_Allways_Function(flag && Hover_Tracker_On() ? 1 : 0);
}

int Roll_Over_Count(void) { return static_cast<int>(state().rolls.size()); }

const RollOverEntry* Roll_Over_At(int i) {
  return i >= 0 && i < Roll_Over_Count() ? &state().rolls[i] : nullptr;
}

int Tooltip_Count(void) { return static_cast<int>(state().tips.size()); }

const TooltipEntry* Tooltip_At(int i) {
  return i >= 0 && i < Tooltip_Count() ? &state().tips[i] : nullptr;
}

bool Roll_Over_Shown(void) { return state().roll.on; }
bool Tooltip_Shown(void) { return state().tip.on; }

void Hover_Reset(void) { state() = Tracker{}; }
