// Table editor: an editable list of row records inside a scrollable view area, with
// buttons to delete and duplicate rows, a line that appends a new row, row numbers, and
// header buttons over columns that sort the rows or fill a column with a series.
//
// The editors live in a fixed table of 55 slots for the whole run. A dialog creates one
// per page with TableEditor_Create, hands it copies of its rows, draws it after its own
// items on every pass and gives it the mouse before the view area; the rows stay the
// editor's until TableEditor_Free of the area releases them. Callers (and value boxes
// drawn by the cell callback) change the records in place through the pointers the
// iteration returns; those pointers stay valid until the row is deleted or released.
//
// Every function but TableEditor_Create and TableEditor_Free takes the slot first and does
// nothing (returns 0 or null) for a slot outside 0 to 54 or not in use, so the -1 of a
// failed create is harmless.
#pragma once

#include "dialogkit/dialog_level.h"

inline constexpr int kTableEditorSlots = 55;

// Row elements of TableEditor_Set_Button_Offset.
enum TableRowElement {
  TE_DELETE_BUTTON = 1,
  TE_DUPLICATE_BUTTON = 2,
  TE_NEW_ROW_LINE = 3,
  TE_ROW_NUMBER = 4
};

// Column flags of TableEditor_Add_Column.
inline constexpr int TE_SORTABLE = 1;
inline constexpr int TE_FILLABLE = 2;

// A free slot with the given place and row layout; -1 when all 55 are taken.
int TableEditor_Create(int area, int y, int x, int x2, int row_height, int row_size,
                       TableCellFct cell);
// Enables a row element (kinds above) at an offset from the row's x and top y.
void TableEditor_Set_Button_Offset(int slot, int kind, int dx, int dy);
// Copies row size bytes into the record that the new-row line appends.
void TableEditor_Set_Default_Row(int slot, const void* record);
// 0: no limit.
void TableEditor_Set_Max_Rows(int slot, int n);
// Appends a column: a header button centred on (header x, header y) and the double at
// value offset of each row. A null format becomes "%14.8f"; spare travels with the column
// and is not read.
void TableEditor_Add_Column(int slot, int header_x, int header_y, int spare, int flags,
                            const char* format, int value_offset);
// Appends a copy of row size bytes of the record.
void TableEditor_Add_Row(int slot, const void* record);
// Iteration: the first row's record (the cursor moves there), then each following one;
// null at the end.
void* TableEditor_First_Row(int slot);
void* TableEditor_Next_Row(int slot);
int TableEditor_Row_Count(int slot);
// Position from 1 of the row that owns the record, 0 when none does.
int TableEditor_Row_Index(int slot, const void* record);
// Puts the rows, their buttons and the column headers into the view area.
void TableEditor_Draw(int slot);
// 0: the event is not for the table (the caller gives it to the view area); 1: handled;
// 2: rows were deleted, duplicated or appended.
int TableEditor_Handle_Mouse(int slot);
// Releases every editor shown in the view area.
void TableEditor_Free(int area);
// Moves the table and its column headers by the distances from (y, x) to the new place.
void TableEditor_Move(int slot, int y, int x);
void TableEditor_Clear_Rows(int slot);
void TableEditor_Destroy(int slot);

// Lends create, draw, mouse and free to the dialogs through the dialog services.
void Install_Table_Editor_Services(void);

// Frees every slot and forgets the looked-up picture colours: the state of a fresh
// process (for tests, after Winlib_Reset).
void Table_Editor_Reset(void);
