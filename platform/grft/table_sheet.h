// Graphics and tree library: the table sheet, which shows a table read from a print list
// (readOLITableFromFILE) in a modal sheet until the user closes it, and the same table
// drawn once into a rectangle of a sheet (activateOLITable).
//
// The sheet shows the table's title lines above a scrollable area that holds the column
// headings, the unit lines and the body, one text line a row in the fixed font, with
// sliders when the table is larger than the area; OK, Enter or closing the window ends it.
//
// The property record is the caller's array of 13 values, filled once and kept between
// calls; the sheet reads and updates it: [1] to [4] the sheet's corners (left, top, right,
// bottom; kept on the screen), which follow the user dragging the sheet, and [7], [8] the
// scroll origin in pixels, in which the next showing starts. The other values are kept as
// the caller gave them.
//
// The colours of the sheet are the library's table colour record (getOLITableColours,
// setOLITableColours), one record for the process, palette indices:
//   [0] background of the table area (behind the rows)
//   [1] background of the title lines above the area
//   [2] text of the rows
//   [3] frame of the table area
//   [4] frame of the buttons
// The start values are white, the environment's sheet background (-1), black, the
// environment's line colour (-3) twice; environment colours (negative) are resolved when
// the sheet draws.
//
// The extended sheet (OLITablePropSheetEx) is the same sheet with two more words: the
// property record (none: a record of the sheet's own, given its start values at the first
// showing and kept for the process, as a caller keeps its own) and a record of hooks
// through which the sheet's owner takes part: `install` runs before the sheet shows (it
// sets up what the owner shows with the sheet), `closeRequested` is asked on every pass
// of the sheet's loop, before it waits for the next event, and ends the sheet when it
// answers non-zero. Either hook may be null.
//
// printOLITable writes a table read with readOLITableFromFILE back into an open print list
// as a "#SHOWTABLE" block ending in "#END_OF_TEXT": the three title blocks, the column line
// with the counts of headings, units, tab stops and foot lines, the tab stops, the headings,
// units, rows and foot lines. Each line is written with the mark-up of its runs (tab marks,
// attributes switched where a run's style changes, back to plain at the line's end) and its
// inline objects at its end, so that the reader gives the same lines again; the layout
// numbers a print-list writer may add to the column line are not kept by the reader and are
// written as the plain defaults.
//
// Owns the colour record and the sheet's own property record; Reset_OLI_Table_Colours and
// Reset_OLI_Table_Sheet_Record return them to the start values (tests).
#pragma once

#include <cstdio>

#include "platform/oliview/viewer.h"

inline constexpr int kOliTableSheetValues = 13;
inline constexpr int kOliTableColours = 5;

// Copies the colour record into / from the caller's array of kOliTableColours values.
void getOLITableColours(int* colours);
void setOLITableColours(const int* colours);
void Reset_OLI_Table_Colours();

// Non-zero when the whole block was written; 0 for a null file or table or a failed write.
int printOLITable(std::FILE* file, const OLITable* table);

// Shows the table under the title; 1 when shown, 0 for a null table or record.
int OLITablePropSheet(const char* title, int flags, const OLITable* table, int* properties);

struct OLITableSheetHooks {
  void (*install)();
  int (*closeRequested)();
};

// As OLITablePropSheet with the record `properties` (null: the sheet's own record) and the
// owner's hooks (null: none); 1 when shown, 0 for a null table.
int OLITablePropSheetEx(const char* title, int flags, const OLITable* table, int* properties,
                        const OLITableSheetHooks* hooks);
// The sheet's own record: its start values again at the next showing without a record.
void Reset_OLI_Table_Sheet_Record();

// A table shown in a rectangle of a sheet: flag word (524: framed, white paper, from the
// top), four spare words and the rectangle's corners.
struct OLITableLayout {
  int flags;
  int spare[4];
  int x1, y1, x2, y2;
};
// Draws the table's lines into the rectangle in the table colours, clipped to it within the
// viewport in force; 1 when drawn, 0 for a null table or layout. deactivateOLITable takes
// nothing away: the owner of the rectangle draws over it.
int activateOLITable(const OLITable* table, const OLITableLayout* layout);
void deactivateOLITable(const OLITable* table);
