// Window library: the elements of the innermost sheet (buttons, registers, fields, lists,
// scrollable areas and their sliders), their activity and looks, and what tests read of them.
// The sheet stack they are added to is sheet.cpp's (sheet_stack.h).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/sheet_model.h"
#include "platform/winlib/sheet_stack.h"
#include "platform/winlib/testing.h"

using winlib_detail::Element;
using winlib_detail::Kind;
using winlib_detail::Sheet;
using namespace winlib_detail::sheet_stack;

int Add_Single_Button_to_PS(int x, int y, int st, int code, const char* caption,
                            const RasterPicture* picture, int) {
  Element e;
  e.kind = Kind::Button;
  e.state = st;
  e.code = code;
  e.caption = caption ? caption : "";
  e.picture = picture;
  int w, h;
  winlib_detail::Button_Size(e, &w, &h);
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + w - 1;
  e.y2 = y + h - 1;
  return add(std::move(e));
}

int Add_Help_to_PS(int x, int y, int st, int code, int, const char* topic) {
  Element e;
  e.kind = Kind::Help;
  e.state = st;
  e.code = code;
  e.caption = topic ? topic : "";
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + 23;
  e.y2 = y + 21;
  return add(std::move(e));
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int st, int code) {
  Element e;
  e.kind = Kind::Escape;
  e.state = st;
  e.code = code;
  e.x1 = std::min(x1, x2);
  e.y1 = std::min(y1, y2);
  e.x2 = std::max(x1, x2);
  e.y2 = std::max(y1, y2);
  return add(std::move(e));
}

void Set_Escape_Area_to_MouseMoveEvent(int handle, int on) {
  if (Element* e = element(top(), handle)) e->mouse_move = on != 0;
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom) {
  Element e;
  e.kind = Kind::Register;
  e.x1 = x1;
  e.y1 = y1;
  e.x2 = x2;
  e.y2 = y2;
  e.own_value = tab_bottom;
  const int handle = add(std::move(e));
  if (handle) top()->last_register = handle;
  return handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int st, int code) {
  Sheet* s = top();
  Element* r = element(s, reg);
  if (!r || r->kind != Kind::Register) return 0;
  int position = 1;
  for (const Element& e : s->elements)
    if (e.kind == Kind::Member && e.owner == reg) ++position;
  Element e;
  e.kind = Kind::Member;
  e.owner = reg;
  e.position = position;
  e.state = st;
  e.code = code;
  e.x1 = x1;
  e.x2 = x2;
  e.y1 = r->y1;
  e.y2 = r->own_value;
  if (r->selected == 0) r->selected = 1;
  add(std::move(e));
  return position;
}

void Set_Selected_Register_Member(int member) {
  Sheet* s = top();
  if (!s) return;
  for (Element& e : s->elements)
    if (e.kind == Kind::Member && e.owner == s->last_register && e.position == member) {
      select_member(*s, e);
      return;
    }
}

void Change_Activity_of_Register_Member(int member, int st) {
  Sheet* s = top();
  if (!s) return;
  for (Element& e : s->elements)
    if (e.kind == Kind::Member && e.owner == s->last_register && e.position == member) {
      if (e.state == st) return;
      e.state = st;
      repaint(*s, e);
      return;
    }
}

int Add_Logical_Button_to_PS(int x, int y, int st, int code, int* value,
                             const RasterPicture* yes_picture, const RasterPicture* no_picture) {
  Element e;
  e.kind = Kind::Logical;
  e.state = st;
  e.code = code;
  e.ivalue = value;
  e.picture = yes_picture;
  e.picture_off = no_picture;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + 15;
  e.y2 = y + 15;
  return add(std::move(e));
}

int Add_Alternativ_Button_to_PS(int x, int y, int st, int code, int* value, int own_value) {
  Element e;
  e.kind = Kind::Alternativ;
  e.state = st;
  e.code = code;
  e.ivalue = value;
  e.own_value = own_value;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + 15;
  e.y2 = y + 15;
  return add(std::move(e));
}

int Add_Float_to_PS(int x, int y, int chars, int st, int code, double* value,
                    const char* format) {
  Element e;
  e.kind = Kind::Float;
  e.state = st;
  e.code = code;
  e.dvalue = value;
  e.format = format && winlib_detail::Is_Double_Format(format) ? format : "%g";
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + std::max(1, chars) * 8 + 7;
  e.y2 = y + 19;
  return add(std::move(e));
}

void Add_SingleStep_to_Float(int field, double lower, double step, double upper) {
  Sheet* s = top();
  Element* e = element(s, field);
  if (!e || e->kind != Kind::Float) return;
  if (!e->stepped) e->field_x2 = e->x2;
  e->stepped = true;
  e->x2 = e->field_x2 + 14;
  e->step_lo = std::min(lower, upper);
  e->step_hi = std::max(lower, upper);
  e->step = step;
  repaint(*s, *e);
}

int Add_Copy_Button_to_PS(int x, int y, int code, int) {
  return Add_Single_Button_to_PS(x, y, 1, code, nullptr, SYMBOLIC_COPY_RASTER, 0);
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void) {
  if (top()) keep("Set_Prop_Sheet_Edit_Float_Auto_Mode", {double(state().stack.size())});
}

int Add_Text_to_PS(int x, int y, int chars, int st, int code, char* buffer, int size) {
  Element e;
  e.kind = Kind::Text;
  e.state = st;
  e.code = code;
  e.buffer = buffer;
  e.size = size;
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + std::max(1, chars) * 8 + 7;
  e.y2 = y + 19;
  return add(std::move(e));
}

int Add_Stringlist_to_PS(int x, int y, int st, int code, int chars, int rows, int, int* choice) {
  Element e;
  e.kind = Kind::Stringlist;
  e.state = st;
  e.code = code;
  e.ivalue = choice;
  e.visible_rows = std::max(1, rows);
  e.x1 = x;
  e.y1 = y;
  e.x2 = x + std::max(1, chars) * 8 + 7;
  e.y2 = y + e.visible_rows * 16 + 3;
  return add(std::move(e));
}

void Fill_Stringlist_of_PS(int list, int colour, const char* text) {
  Sheet* s = top();
  Element* e = element(s, list);
  if (!e || e->kind != Kind::Stringlist) return;
  e->rows.push_back({colour, text ? text : ""});
  repaint(*s, *e);
}

void Truncate_Stringlist_of_PS(int list, int keep, int) {
  Sheet* s = top();
  Element* e = element(s, list);
  if (!e || e->kind != Kind::Stringlist) return;
  if (keep >= 0 && keep < static_cast<int>(e->rows.size())) e->rows.resize(keep);
  e->first_row = std::min(e->first_row, std::max(0, static_cast<int>(e->rows.size()) - 1));
  repaint(*s, *e);
}

void Add_SingleStep_to_Stringlist(int list) {
  Sheet* s = top();
  Element* e = element(s, list);
  if (!e || e->kind != Kind::Stringlist) return;
  e->single_step = true;
  e->visible_rows = 1;
  e->y2 = e->y1 + 19;
  repaint(*s, *e);
}

void Add_DropDown_to_Stringlist(int list) {
  Sheet* s = top();
  Element* e = element(s, list);
  if (!e || e->kind != Kind::Stringlist || e->single_step) return;
  e->dropdown = true;
  e->y2 = e->y1 + 19;
  repaint(*s, *e);
}

void Resize_Stringlist_of_PS(int list, int rows) {
  Sheet* s = top();
  Element* e = element(s, list);
  if (!e || e->kind != Kind::Stringlist || rows < 1) return;
  e->visible_rows = rows;
  if (!e->dropdown) e->y2 = e->y1 + rows * 16 + 3;
  repaint(*s, *e);
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int code, int,
                              int content_width, int content_height, ScrollPaintFct paint,
                              void* record, int st) {
  Element e;
  e.kind = Kind::Scroll;
  e.state = st;
  e.code = code;
  e.x1 = std::min(x1, x2);
  e.y1 = std::min(y1, y2);
  e.x2 = std::max(x1, x2);
  e.y2 = std::max(y1, y2);
  e.content_width = content_width;
  e.content_height = content_height;
  e.paint = paint;
  e.record = record;
  return add(std::move(e));
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return add_slider(area, true); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) {
  return add_slider(area, false);
}
void Set_VSlider_Speed(int slider, double speed, double) {
  Element* e = element(top(), slider);
  if (e && e->kind == Kind::Slider && speed > 0) e->speed = speed;
}
void Set_HSlider_Speed(int slider, double speed, double minimum) {
  Set_VSlider_Speed(slider, speed, minimum);
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height) {
  Element* e = scroll_area(area);
  if (!e || (e->content_width == std::max(0, content_width) &&
             e->content_height == std::max(0, content_height)))
    return;
  e->content_width = std::max(0, content_width);
  e->content_height = std::max(0, content_height);
  clamp_scroll(*e);
  // The sliders' thumbs show the part of the content in view: they change with it.
  Sheet* s = top();
  for (Element& slider : s->elements)
    if (slider.kind == Kind::Slider && &s->elements[slider.owner - 1] == e) repaint(*s, slider);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Element* e = scroll_area(area)) e->frame = flag != 0;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
  Element* e = scroll_area(area);
  if (!e) return;
  Sheet* s = top();
  e->x1 = std::min(x1, x2) - s->moved_x;
  e->y1 = std::min(y1, y2) - s->moved_y;
  e->x2 = std::max(x1, x2) - s->moved_x;
  e->y2 = std::max(y1, y2) - s->moved_y;
  for (Element& slider : s->elements)
    if (slider.kind == Kind::Slider && &s->elements[slider.owner - 1] == e) {
      slider.x1 = slider.vertical ? e->x2 + 1 : e->x1;
      slider.y1 = slider.vertical ? e->y1 : e->y2 + 1;
      slider.x2 = slider.vertical ? e->x2 + 17 : e->x2;
      slider.y2 = slider.vertical ? e->y2 : e->y2 + 17;
    }
  clamp_scroll(*e);
  if (s->active) {
    winlib_detail::Paint_Sheet(*s);
    winlib_detail::Present();
  }
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
  Element* e = scroll_area(area);
  if (!e) return;
  e->scroll_x = x;
  e->scroll_y = y;
  clamp_scroll(*e);
  repaint_later(*top(), *e);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
  const Element* e = scroll_area(area);
  if (x) *x = e ? e->scroll_x : 0;
  if (y) *y = e ? e->scroll_y : 0;
}

void Change_Activity_PS(int handle, int st) {
  Sheet* s = top();
  Element* e = element(s, handle);
  if (!e || e->state == st) return;
  if (e->open) close_dropdown(*s);
  e->state = st;
  if (s->focus == handle && st != 1) s->focus = 0;
  repaint(*s, *e);
  if (e->kind == Kind::Table)
    for (Element* c : columns_of(s, handle)) {
      c->state = st;
      if (s->focus == static_cast<int>(c - s->elements.data()) + 1 && st != 1) s->focus = 0;
      repaint(*s, *c);
    }
}

void Mark_Text_of_PS(int handle) {
  Sheet* s = top();
  Element* e = element(s, handle);
  if (!e || e->kind != Kind::Text || !live(*e)) return;
  s->focus = handle;
  e->marked = true;
  repaint(*s, *e);
}

void Change_Action_State_PS(int handle, int pressed) {
  if (Element* e = element(top(), handle)) e->action = pressed;
}

void Reset_Button_Frame(int handle) {
  Sheet* s = top();
  if (Element* e = element(s, handle)) {
    e->action = 0;
    repaint(*s, *e);
  }
}

void Snap_Colored_Layout_of_Single_Button(int handle) {
  Sheet* s = top();
  if (Element* e = element(s, handle)) repaint(*s, *e);
}

void Set_Comment_to_Button_PS(int handle, const char* comment) {
  if (Element* e = element(top(), handle)) e->comment = comment ? comment : "";
}

std::vector<std::string> Winlib_Stringlist_Rows(int list) {
  std::vector<std::string> rows;
  if (const Element* e = element(top(), list); e && e->kind == Kind::Stringlist)
    for (const winlib_detail::ListRow& r : e->rows) rows.push_back(r.text);
  return rows;
}

std::string Winlib_Button_Comment(int handle) {
  const Element* e = element(top(), handle);
  return e ? e->comment : std::string();
}

std::vector<WinlibElementBox> Winlib_Element_Boxes(void) {
  std::vector<WinlibElementBox> boxes;
  const Sheet* s = top();
  if (!s) return boxes;
  for (std::size_t i = 0; i < s->elements.size(); ++i) {
    const Element& e = s->elements[i];
    boxes.push_back({static_cast<int>(i) + 1, e.x1 + s->moved_x, e.y1 + s->moved_y,
                     e.x2 + s->moved_x, e.y2 + s->moved_y, e.state});
  }
  return boxes;
}

int ActivState_of_Button_PS(int handle) {
  const Element* e = element(top(), handle);
  return e ? e->state : 0;
}

void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy) {
  const Sheet* s = top();
  if (const Element* e = element(top(), handle))
    msStCu((e->x1 + e->x2) / 2 + s->moved_x + dx, (e->y1 + e->y2) / 2 + s->moved_y + dy);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode) {
  decorate({winlib_detail::Decoration::Text, x, y, x, y, text ? text : "", font, mode, 0});
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill) {
  decorate({winlib_detail::Decoration::Area, x1, y1, x2, y2, "", 0, style, fill});
}

void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int colour) {
  decorate({winlib_detail::Decoration::Line, x1, y1, x2, y2, "", 0, 0, colour});
}

void Helpview(const char* topic) { Winlib_Backend().Show_Help(topic); }
