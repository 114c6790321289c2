// Table editor: the slot record and what its files share (records, drawing, mouse and
// column menu, fill dialog). Only the table editor's files include this.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "dialogkit/table_editor.h"

// One row: a block of row size bytes owned by the editor.
struct TableRow {
  std::unique_ptr<unsigned char[]> record;
};

// A column: its header button and the double at value offset in each row.
struct TableColumn {
  std::string format;  // at most 35 characters
  int header_x = 0, header_y = 0;
  int spare = 0;  // kept for the caller, never read
  int value_offset = 0;
  bool sortable = false, fillable = false;
};

// A row element: enabled flag and offset from the row's x and top y.
struct RowElement {
  int enabled = 0, dx = 0, dy = 0;
};

// One of the 55 slots. The requests hold what the click areas stored: a row or column
// number from 1 (0 for none), or 1 for the new-row line.
struct TableEditor {
  bool in_use = false;
  int area = -1;
  int row_size = 0;
  int y = 0, x = 0, x2 = 0;
  int row_height = 0;
  int new_request = 0;
  int max_rows = 0;
  RowElement elements[4];  // TableRowElement - 1
  int delete_request = 0;
  int duplicate_request = 0;
  TableCellFct cell = nullptr;
  std::vector<TableColumn> columns;
  int column_request = 0;
  std::unique_ptr<unsigned char[]> default_row;
  std::list<TableRow> rows;
  std::list<TableRow>::iterator cursor{};
  bool cursor_set = false;  // false: before the first call or past the end
};

namespace table_detail {

// The record of a slot in use, null for a bad or free one.
TableEditor* Slot(int slot);
// Number of rows in the list.
int Row_Count(const TableEditor* t);
// The row at position k (from 1), end() when there is none.
std::list<TableRow>::iterator Row_At(TableEditor* t, int k);
// A new row holding a copy of size bytes of source (zeroed without one); false when the
// memory cannot be obtained, and then nothing was added.
bool Insert_Row(TableEditor* t, std::list<TableRow>::iterator before, const void* source);
// Removes a row, moving the iteration cursor past the end when it stood on it.
void Erase_Row(TableEditor* t, std::list<TableRow>::iterator row);
// Whether the column's double lies inside the row records.
bool Value_Fits(const TableEditor* t, const TableColumn& c);
double Read_Value(const TableRow& row, int offset);
void Write_Value(TableRow& row, int offset, double value);

// The column menu of step 5 and the sheet "Tabellenspalte belegen".
void Column_Menu(TableEditor* t, int column);
void Sort_Column(TableEditor* t, int column, bool descending);
void Fill_Dialog(TableEditor* t, int column);
// Fills rows first to last (from 1, last beyond the list: to its end) of the column with
// start + i * increment, i from 0 at the first.
void Fill_Column(TableEditor* t, int column, int first, int last, double start,
                 double increment);

// Defines the five pictures of the rows and headers, looking up their palettes; the first
// create after a reset calls it.
void Define_Pictures();
// The screen point on which the fill sheet is centred, kept for the whole run.
DialogCentre& Fill_Dialog_Centre();

}  // namespace table_detail
