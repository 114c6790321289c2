// Table and information windows: a result table written into the component file "TAB.TMP"
// and shown in the table sheet, an object's information shown in the sheet "Informationen",
// the menus of the two windows with their print, properties and end actions, and the
// information kept in the component's key file "PVLB".
//
// Menus: table "Eigenschaften", "Ausdruck", "Ende Tabelle"; information "Ausdruck",
// "Ende Informationen". Each window's sheet hooks install its menu as the next sheet's menu
// (PROP_SHEET_MENUE) and clear the window flags, and end the sheet once bit 0x1 is set.
//
// Sheet geometry (one property record per window kind, filled on first use): style 512, the
// corners of the drawing area (the virtual screen), their centre, scroll origin 0, 0, and 1.
//
// Printing writes the component file "_PVW.TMP" between the print-progress hooks, hands it
// to Quick_OLI_Print and removes it; a file that cannot be made or written calls the
// print-file error hook and is removed as well. Nothing is printed without the window's
// object (table: the window's table properties; information: the information object).
//
// Module state (table_window.cpp): the window flags, the current information object, the
// table window's properties and its shown table, the two menus (made on first use, kept for
// the run) and the two property records. No code of the program sets the table window's
// properties, so "Eigenschaften" and the table's "Ausdruck" act only where a caller sets
// them. Reset_Table_Windows returns to the start (tests).
#pragma once

#include <cstdio>

#include "resultout/grid_tables.h"
#include "resultout/result_tables.h"

class Geometric;
class TableProps;
struct OLITable;
struct OLITableSheetHooks;
struct ViewTreeItem;

inline constexpr int kWindowCloseRequested = 0x1;
inline constexpr int kWindowPropsChanged = 0x2;

int Table_Window_Flags();
// The property records and sheet hooks of the two windows.
int* Table_Sheet_Geometry();
int* Info_Sheet_Geometry();
const OLITableSheetHooks* Table_Window_Hooks();
const OLITableSheetHooks* Info_Window_Hooks();

// The table window's properties (none by default) and the shown table's handle.
void Set_Table_Window_Props(TableProps* props);
TableProps* Table_Window_Props();
OLITable* TableProps_Current_Table();
OLITable** Current_Table_Handle();
// The object whose information window is open, none outside one.
Geometric* Current_Info_Object();

// Reads the first table of the file (from its start) and shows it under the title with the
// title option and the hooks; meanwhile the table's handle is in *handle (when given), null
// again afterwards. The file is closed and the component's "TAB.TMP" removed in any case.
// 1 when a table was shown.
int showTableFile(std::FILE* file, const char* title, int titleOption,
                  const OLITableSheetHooks* hooks, OLITable** handle);

// The tables of kinds 0, 1 and 2 written into "TAB.TMP" (node tables without limits) and
// shown in the table window under the title with the title option; the file is closed and
// removed in any case. The writer's answer: 1 when the table was written.
int writeNodeTableToWindow(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                           const Box2D& range, NodeGetter getter, const char* title,
                           int options, OLITable** handle);
int writeNodeTableToWindowPaired(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                                 const Box2D& range, NodeGetter getter, const char* title,
                                 int options, OLITable** handle);
int writeGridTableToWindow(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                           const GridLayout& grid, GridGetter getter, GridBoxOf rowBox,
                           const char* title, int options, OLITable** handle);
int writeGridTableToWindowPaired(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                                 const GridLayout& grid, GridGetter getter, GridBoxOf rowBox,
                                 const char* title, int options, OLITable** handle);
int writeMinMaxGridTableToWindow(TableFormat* format, ValueKeyList ids, FEViewPart* part,
                                 const GridLayout& grid, GridRangeGetter getter,
                                 GridBoxOf rowBox, const char* title, int options,
                                 OLITable** handle);
int writeMinMaxGridTableToWindowPaired(TableFormat* format, ValueKeyList ids,
                                       FEViewPart* part, const GridLayout& grid,
                                       GridRangeGetter getter, GridBoxOf rowBox,
                                       const char* title, int options, OLITable** handle);

// The menu actions.
void printShownTable();
void printShownInfo();
void editShownTableProps();
void requestWindowEnd();

// The object's information (showInfo in mode 2 with the information window's record and
// hooks); it is the current information object meanwhile. 1 when the window was made.
int showObjectInfo(Geometric* object);
// The same for the current beam view; for the current row of the result list that runs a
// menu action (MENUE_EXEC_DATA names the list, its row's data the object); and for an item
// of a result tree: a group shows its information, another object a message box with the
// item's path (at most 60 characters) or its text.
int showBeamViewInfo();
int showMenuRowInfo();
int showTreeItemInfo(ViewTreeItem* item);

// The information of the object kept in the component's key file "PVLB": the record of type
// (number of the current result layer's type) + 100 and key "%10d" of the object's number,
// shown as a text table from "PVLB.TMP" (removed afterwards). Without the key file or the
// record the box "Fehler beim Lesen der Informationen:" with the title and the object's
// label. 1 when shown.
int showStoredInfo(Geometric* object);

void Reset_Table_Windows();
