// Table editor: the 55 slots, their rows and columns, the row iteration and the services
// lent to the dialogs (see table_editor.h).
//
// Owns the slot table, cleared on the first create after a reset, and the remembered
// centre of the fill sheet. A slot's rows are a
// doubly linked list of records of row size bytes that the editor allocates and frees;
// the pointers handed out are those records, so they stay put while rows are sorted
// (sorting swaps contents, not rows). A row that cannot be allocated is not added.
#include <algorithm>
#include <cstring>
#include <new>

#include "dialogkit/table_detail.h"

namespace {

constexpr const char* kDefaultFormat = "%14.8f";
constexpr std::size_t kFormatLength = 35;

struct Slots {
  bool cleared = false;
  TableEditor table[kTableEditorSlots];
  DialogCentre fill_centre;
};

Slots& slots() {
  static Slots s;
  return s;
}

void release(TableEditor* t) { *t = TableEditor{}; }

std::unique_ptr<unsigned char[]> copy_block(const void* source, int size) {
  const std::size_t n = static_cast<std::size_t>(std::max(size, 0));
  std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[n]());
  if (block && source && n > 0) std::memcpy(block.get(), source, n);
  return block;
}

}  // namespace

namespace table_detail {

TableEditor* Slot(int slot) {
  if (slot < 0 || slot >= kTableEditorSlots) return nullptr;
  TableEditor* t = &slots().table[slot];
  return t->in_use ? t : nullptr;
}

int Row_Count(const TableEditor* t) { return static_cast<int>(t->rows.size()); }

std::list<TableRow>::iterator Row_At(TableEditor* t, int k) {
  if (k < 1 || k > Row_Count(t)) return t->rows.end();
  return std::next(t->rows.begin(), k - 1);
}

bool Insert_Row(TableEditor* t, std::list<TableRow>::iterator before, const void* source) {
  std::unique_ptr<unsigned char[]> record = copy_block(source, t->row_size);
  if (!record) return false;
  try {
    t->rows.insert(before, TableRow{std::move(record)});
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void Erase_Row(TableEditor* t, std::list<TableRow>::iterator row) {
  if (t->cursor_set && t->cursor == row) t->cursor_set = false;
  t->rows.erase(row);
}

bool Value_Fits(const TableEditor* t, const TableColumn& c) {
  return c.value_offset >= 0 &&
         static_cast<std::size_t>(c.value_offset) + sizeof(double) <=
             static_cast<std::size_t>(std::max(t->row_size, 0));
}

double Read_Value(const TableRow& row, int offset) {
  double v;
  std::memcpy(&v, row.record.get() + offset, sizeof v);
  return v;
}

void Write_Value(TableRow& row, int offset, double value) {
  std::memcpy(row.record.get() + offset, &value, sizeof value);
}

DialogCentre& Fill_Dialog_Centre() { return slots().fill_centre; }

}  // namespace table_detail

using table_detail::Slot;

int TableEditor_Create(int area, int y, int x, int x2, int row_height, int row_size,
                       TableCellFct cell) {
  Slots& s = slots();
  if (!s.cleared) {
    for (TableEditor& t : s.table) release(&t);
    table_detail::Define_Pictures();
    s.cleared = true;
  }
  for (int i = 0; i < kTableEditorSlots; ++i) {
    TableEditor& t = s.table[i];
    if (t.in_use) continue;
    release(&t);
    t.in_use = true;
    t.area = area;
    t.y = y;
    t.x = x;
    t.x2 = x2;
    t.row_height = row_height;
    t.row_size = std::max(row_size, 0);
    t.cell = cell;
    return i;
  }
  return -1;
}

void TableEditor_Set_Button_Offset(int slot, int kind, int dx, int dy) {
  TableEditor* t = Slot(slot);
  if (!t || kind < TE_DELETE_BUTTON || kind > TE_ROW_NUMBER) return;
  t->elements[kind - 1] = {1, dx, dy};
}

void TableEditor_Set_Default_Row(int slot, const void* record) {
  TableEditor* t = Slot(slot);
  if (!t || !record) return;
  if (std::unique_ptr<unsigned char[]> copy = copy_block(record, t->row_size))
    t->default_row = std::move(copy);
}

void TableEditor_Set_Max_Rows(int slot, int n) {
  if (TableEditor* t = Slot(slot)) t->max_rows = std::max(n, 0);
}

void TableEditor_Add_Column(int slot, int header_x, int header_y, int spare, int flags,
                            const char* format, int value_offset) {
  TableEditor* t = Slot(slot);
  if (!t) return;
  TableColumn c;
  c.format = format ? std::string(format, strnlen(format, kFormatLength)) : kDefaultFormat;
  c.header_x = header_x;
  c.header_y = header_y;
  c.spare = spare;
  c.value_offset = value_offset;
  c.sortable = (flags & TE_SORTABLE) != 0;
  c.fillable = (flags & TE_FILLABLE) != 0;
  t->columns.push_back(std::move(c));
}

void TableEditor_Add_Row(int slot, const void* record) {
  TableEditor* t = Slot(slot);
  if (t && record) table_detail::Insert_Row(t, t->rows.end(), record);
}

void* TableEditor_First_Row(int slot) {
  TableEditor* t = Slot(slot);
  if (!t) return nullptr;
  t->cursor = t->rows.begin();
  t->cursor_set = t->cursor != t->rows.end();
  return t->cursor_set ? t->cursor->record.get() : nullptr;
}

void* TableEditor_Next_Row(int slot) {
  TableEditor* t = Slot(slot);
  if (!t || !t->cursor_set) return nullptr;
  ++t->cursor;
  t->cursor_set = t->cursor != t->rows.end();
  return t->cursor_set ? t->cursor->record.get() : nullptr;
}

int TableEditor_Row_Count(int slot) {
  const TableEditor* t = Slot(slot);
  return t ? table_detail::Row_Count(t) : 0;
}

int TableEditor_Row_Index(int slot, const void* record) {
  const TableEditor* t = Slot(slot);
  if (!t || !record) return 0;
  int k = 1;
  for (const TableRow& row : t->rows) {
    if (row.record.get() == record) return k;
    ++k;
  }
  return 0;
}

void TableEditor_Free(int area) {
  for (TableEditor& t : slots().table)
    if (t.in_use && t.area == area) release(&t);
}

void TableEditor_Move(int slot, int y, int x) {
  TableEditor* t = Slot(slot);
  if (!t) return;
  const int dx = x - t->x, dy = y - t->y;
  t->x = x;
  t->y = y;
  t->x2 += dx;
  for (TableColumn& c : t->columns) {
    c.header_x += dx;
    c.header_y += dy;
  }
}

void TableEditor_Clear_Rows(int slot) {
  TableEditor* t = Slot(slot);
  if (!t) return;
  t->rows.clear();
  t->cursor_set = false;
}

void TableEditor_Destroy(int slot) {
  if (TableEditor* t = Slot(slot)) release(t);
}

void Install_Table_Editor_Services(void) {
  DialogServices services = Dialog_Services();
  services.table_create = TableEditor_Create;
  services.table_draw = TableEditor_Draw;
  services.table_mouse = TableEditor_Handle_Mouse;
  services.table_free = TableEditor_Free;
  Set_Dialog_Services(&services);
}

void Table_Editor_Reset(void) {
  Slots& s = slots();
  for (TableEditor& t : s.table) release(&t);
  s.cleared = false;
  s.fill_centre = DialogCentre{};
}
