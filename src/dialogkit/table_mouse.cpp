// Table editor: the mouse over a table, the requests of its buttons, the column menu and
// sorting.
//
// Owns only the target of the column menu (editor and column), set while the menu is
// open, since the window library calls the menu's actions without a context. The rows
// change only here and in the fill sheet; sorting swaps the contents of records, so the
// record pointers that callers and value boxes hold keep their places in the list.
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

#include "dialogkit/table_detail.h"
#include "dialogkit/view_area.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kHeaderBand = 25;  // the column header buttons sit above the first row
constexpr int kMenuFont = 13;

struct MenuTarget {
  TableEditor* table = nullptr;
  int column = 0;  // index into the columns
};

MenuTarget& menu_target() {
  static MenuTarget m;
  return m;
}

void sort_ascending(int, int) {
  const MenuTarget& m = menu_target();
  if (m.table) table_detail::Sort_Column(m.table, m.column, false);
}

void sort_descending(int, int) {
  const MenuTarget& m = menu_target();
  if (m.table) table_detail::Sort_Column(m.table, m.column, true);
}

void sort_menu(int, int) {
  static const ZEPMenuEntry entries[] = {
      {"aufsteigend", 1, 0, "_ASC", 0, sort_ascending},
      {"absteigend", 1, 0, "_DESC", 0, sort_descending},
  };
  const ZEPMenu menu = {2, kMenuFont, M_XPOS, M_YPOS, 0, entries};
  Menue_Manager(&menu);
}

void fill_column(int, int) {
  const MenuTarget& m = menu_target();
  if (m.table) table_detail::Fill_Dialog(m.table, m.column);
}

// Serves a pending delete, duplicate or new-row request (in that order); true when one
// was pending. Every request is cleared, also one whose row no longer exists.
bool serve_row_request(TableEditor* t) {
  const int del = std::exchange(t->delete_request, 0);
  const int dup = std::exchange(t->duplicate_request, 0);
  const int add = std::exchange(t->new_request, 0);
  if (del) {
    const auto row = table_detail::Row_At(t, del);
    if (row != t->rows.end()) table_detail::Erase_Row(t, row);
    return true;
  }
  if (dup) {
    const auto row = table_detail::Row_At(t, dup);
    if (row != t->rows.end()) table_detail::Insert_Row(t, std::next(row), row->record.get());
    return true;
  }
  if (add) {
    table_detail::Insert_Row(t, t->rows.end(), t->default_row.get());
    return true;
  }
  return false;
}

// Moves the mouse one row up or down for the edit of the same column in the next row,
// scrolling the area by a row when the new place lies at its edge.
void step_row(const TableEditor* t, int direction, int ay, int height, int oy) {
  int y = M_YPOS + direction * t->row_height;
  const bool scroll = direction < 0 ? y <= ay + 9 && oy > 0
                                    : y > ay + height - t->row_height + 10;
  if (scroll) {
    int dx = 0, dy = direction * t->row_height;
    Scroll_View_Area_By(t->area, &dx, &dy);
    y -= dy;
    Update_View_Area(t->area);
  }
  M_YPOS = y;
  M_LEFT = 1;
}

}  // namespace

namespace table_detail {

void Column_Menu(TableEditor* t, int column) {
  if (column < 0 || column >= static_cast<int>(t->columns.size())) return;
  const TableColumn& c = t->columns[static_cast<std::size_t>(column)];
  // A column whose double would lie outside the rows is neither sorted nor filled.
  const bool fits = Value_Fits(t, c);
  const ZEPMenuEntry entries[] = {
      {"Spalte sortieren", c.sortable && fits ? 1 : 0, 0, "_SORT", 0, sort_menu},
      {"Spalte belegen", c.fillable && fits ? 1 : 0, 0, "_FILL", 0, fill_column},
  };
  const ZEPMenu menu = {2, kMenuFont, M_XPOS, M_YPOS, 0, entries};
  menu_target() = {t, column};
  Menue_Manager(&menu);
  menu_target() = {};
}

void Sort_Column(TableEditor* t, int column, bool descending) {
  if (column < 0 || column >= static_cast<int>(t->columns.size())) return;
  const TableColumn& c = t->columns[static_cast<std::size_t>(column)];
  if (!Value_Fits(t, c)) return;
  const std::size_t size = static_cast<std::size_t>(t->row_size);
  const std::unique_ptr<unsigned char[]> swap(new (std::nothrow) unsigned char[size]);
  if (!swap) return;
  for (auto i = t->rows.begin(); i != t->rows.end(); ++i) {
    double vi = Read_Value(*i, c.value_offset);
    for (auto j = std::next(i); j != t->rows.end(); ++j) {
      const double vj = Read_Value(*j, c.value_offset);
      if (descending ? !(vj > vi) : !(vj < vi)) continue;
      std::memcpy(swap.get(), i->record.get(), size);
      std::memcpy(i->record.get(), j->record.get(), size);
      std::memcpy(j->record.get(), swap.get(), size);
      vi = Read_Value(*i, c.value_offset);
    }
  }
}

}  // namespace table_detail

int TableEditor_Handle_Mouse(int slot) {
  TableEditor* t = table_detail::Slot(slot);
  if (!t) return 0;
  if (!M_LEFT) {
    Wait_View_Area_Event(t->area);
    if (!M_LEFT) return 0;
  }
  while (M_LEFT) {
    int width = 0, height = 0, ax = 0, ay = 0, ox = 0, oy = 0;
    Inquire_View_Area_Size(t->area, &width, &height);
    Inquire_View_Area_Position(t->area, &ax, &ay);
    Inquire_View_Area_Origin(t->area, &ox, &oy);
    const int rows = table_detail::Row_Count(t) +
                     (t->elements[TE_NEW_ROW_LINE - 1].enabled ? 1 : 0);
    const int x1 = t->x + ax - ox, x2 = t->x2 + ax - ox;
    const int y1 = t->y + ay - oy - (t->columns.empty() ? 0 : kHeaderBand);
    const int y2 = t->y + rows * t->row_height + ay - oy;
    if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) return 0;

    LAST_SHEET_EDIT_KEY = 0;
    if (Handle_View_Area_Event(t->area) == 0) {
      while (Get_Mouse_Event() & 1) {
      }
      return 1;
    }
    if (serve_row_request(t)) return 2;
    if (const int column = std::exchange(t->column_request, 0)) {
      table_detail::Column_Menu(t, column - 1);
      Update_View_Area(t->area);
      return 1;
    }
    switch (LAST_SHEET_EDIT_KEY) {
      case KEY_UP: step_row(t, -1, ay, height, oy); break;
      case KEY_DOWN: step_row(t, 1, ay, height, oy); break;
      default: return 1;
    }
  }
  return 1;
}
