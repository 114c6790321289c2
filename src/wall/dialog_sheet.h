// The frame that the wall's own modal sheets share: a titled sheet with the buttons
// "abbrechen" (bottom left), help (bottom middle) and "bestätigen" (bottom right), one
// scrollable view area over the rest with an escape area that reports clicks into it, the
// row elements its tables take, the captions over their columns, and the ranges of its
// number fields.
//
// No module state.
#pragma once

#include "component/value_ranges.h"

struct DialogSheet {
  int area;    // the view area's slot
  int escape;  // the escape area over it
  int cancel;  // the cancel button, where most sheets start the mouse
  int help;    // the help button
};

// Defines the sheet (x1, y1) to (x2, y2) with its buttons, escape area and view area (the
// area from (x1 + 10, y1 + top) to (x2 - 10, y2 - 40), with a vertical and a horizontal
// slider when asked; a sheet with tabs under its title starts the area lower); closing the
// window answers the cancel code. The caller activates the sheet.
DialogSheet Define_Dialog_Sheet(int x1, int y1, int x2, int y2, const char* title, int cancel,
                                int confirm, const char* help, int area_code, int vslider,
                                int hslider = 0, int top = 36);

// Releases what Define_Dialog_Sheet made: the tables of the view area, the area, the sheet.
void Close_Dialog_Sheet(const DialogSheet& sheet);

// The row elements of the wall's tables: delete at (0, -2), duplicate at (19, -2), the new-row
// line at (3, -2) and the row number at (-8, 12) from the row's corner.
void Set_Dialog_Row_Elements(int table);

// A column caption: the symbol with its index on the upper line, the unit (may be empty) on
// the lower, both centred on the column's x.
struct ColumnCaption {
  int dx;  // from the table's x
  const char* symbol;
  const char* index;
  const char* unit;
};

// Draws the captions of a table at x into the current drawing area.
void Draw_Column_Captions(int x, int symbol_y, int unit_y, const ColumnCaption* captions,
                          int count, const int* active);

// The range of the number field added last to the area: a value typed outside it is refused
// with the field's message, which names the value by `name` ("Die Wichte"), and the field
// keeps its value (Set_Field_Range).
void Set_Value_Range(int area, const ValueRange& range, const char* name);
