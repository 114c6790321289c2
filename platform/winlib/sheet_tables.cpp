// Window library: the tables of a sheet, their columns and cells. The sheet stack they are
// added to is sheet.cpp's (sheet_stack.h).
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

// --- Tables ----------------------------------------------------------------------------------

namespace {

Element* table_element(int handle) {
  Element* e = element(top(), handle);
  return e && e->kind == Kind::Table ? e : nullptr;
}

Element* column_element(int handle) {
  Element* e = element(top(), handle);
  return e && e->kind == Kind::Column ? e : nullptr;
}

}  // namespace

int Add_Tabel_to_PS(int x, int y, int rows, int st, int code) {
  Element e;
  e.kind = Kind::Table;
  e.state = st;
  e.code = code;
  e.visible_rows = std::max(1, rows);
  e.x1 = x;
  e.y1 = y;
  e.x2 = x;
  e.y2 = y + e.visible_rows * winlib_detail::kTableRowHeight - 1;
  return add(std::move(e));
}

int Add_Doub_Column_to_Tabel(int table, int x, int chars, int st, const char* format,
                             double new_value) {
  Element* t = table_element(table);
  if (!t) return 0;
  Element e;
  e.kind = Kind::Column;
  e.owner = table;
  e.state = st;
  e.format = format && winlib_detail::Is_Double_Format(format) ? format : "%g";
  e.new_value = new_value;
  e.x1 = x;
  e.y1 = t->y1;
  e.x2 = x + std::max(1, chars) * 8 + 7;
  e.y2 = t->y2;
  e.cells.assign(static_cast<std::size_t>(table_length(top(), table)), new_value);
  t->x1 = std::min(t->x1, e.x1);
  t->x2 = std::max(t->x2, e.x2);
  return add(std::move(e));
}

void Fill_Doub_Column_of_Tabel(int column, int n, const double* values) {
  Element* c = column_element(column);
  if (!c) return;
  n = values ? std::max(0, n) : 0;
  c->cells.assign(values, values + n);
  even_columns(top(), c->owner, n);
  Set_Tabel_Scroll(c->owner, table_element(c->owner)->first_row);
  repaint_table(*top(), c->owner);
}

int Get_Doub_Column_of_Tabel(int column, double* values, int max) {
  const Element* c = column_element(column);
  if (!c) return 0;
  const int n = static_cast<int>(c->cells.size());
  for (int i = 0; values && i < std::min(n, max); ++i) values[i] = c->cells[static_cast<std::size_t>(i)];
  return n;
}

int Inquire_Tabel_Length(int table) {
  return table_element(table) ? table_length(top(), table) : 0;
}

void Destroy_Tabel_Contents(int table) {
  Element* t = table_element(table);
  if (!t) return;
  even_columns(top(), table, 0);
  t->first_row = 0;
  t->focus_row = -1;
  repaint_table(*top(), table);
}

int Inquire_Tabel_Scroll(int table) {
  const Element* t = table_element(table);
  return t ? t->first_row : 0;
}

void Set_Tabel_Scroll(int table, int first_row) {
  Element* t = table_element(table);
  if (!t) return;
  // The empty row below the last stays reachable.
  const int last = std::max(0, table_length(top(), table) + 1 - t->visible_rows);
  t->first_row = std::clamp(first_row, 0, last);
  repaint_table(*top(), table);
}

void Re_Check_Tabel(int table) {
  if (!table_element(table)) return;
  even_columns(top(), table, table_length(top(), table));
  repaint_table(*top(), table);
}

void Set_Column_Deactiv_Color(int column, int colour) {
  if (Element* c = column_element(column)) {
    c->deactiv_colour = colour;
    repaint(*top(), *c);
  }
}

void Set_Tabel_Column_ReturnCode(int column, int code) {
  if (Element* c = column_element(column)) c->column_code = code;
}

// --- Labels tied to buttons ------------------------------------------------------------------

void Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text,
                                                int align) {
  Sheet* s = top();
  Element* e = element(s, button);
  if (!e) return;
  e->label = text;
  e->label_x = x;
  e->label_y = y;
  e->label_align = align;
  repaint(*s, *e);
}

void Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text) {
  Add_Aligned_Connected_Text_to_Button_of_PS(button, x, y, text, 1);
}

void Set_TextStyle_of_Button_PS(int button, int font, int colour) {
  Sheet* s = top();
  Element* e = element(s, button);
  if (!e) return;
  e->label_font = font;
  e->label_colour = colour;
  repaint(*s, *e);
}

const char* Connected_Text_of_Button_PS(int button) {
  const Element* e = element(top(), button);
  return e ? e->label : nullptr;
}
