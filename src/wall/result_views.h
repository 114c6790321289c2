// The wall's vocabulary for its results along the beam: the eleven result menus whose rows
// name the XY plots and line tables of the beam view, the components each table row shows,
// and the two result views (the beam view and its support view) with their table settings,
// which the input file keeps.
//
// Menus: 1 to 3 serve the load collectives, 4 to 6 the collectives with the steel check
// values, 7 to 9 the extreme values, 10 and 11 the utilisations; in each group the first
// menu holds the XY-plot rows (code -1, the row's data its plot description or none), the
// second the beam rows and the third the support rows (the row's id is its code, the data
// the table entry with the base name of its format in "TRUVTAB.DEF").
//
// Views: view 0 (beam) has line-table properties (kind 2) whose option word always carries
// the wall's switch 0x40000 (no owner heading above the rows); the settings record that the
// file keeps holds the options without it, so a view at its defaults writes "0". View 1
// (supports) has the default kind, written as "0".
//
// Module state (wall_state.result_views, wall_state.h): the menus, the two views with their
// settings records and the static view position, built by Init_Wall_Result_Views and freed by
// Exit_Wall_Result_Views (also the reset for tests). Nothing is built by static initialisation.
#pragma once

#include <cstdio>

#include "geometry/geometric.h"

class TableProps;
struct ComponentData;
struct ViewSelectionList;

inline constexpr int kWallResultMenus = 11;
// The option bit of view 0 that the program sets on every use.
inline constexpr unsigned kWallLineTableSwitch = 0x40000;

// The components a row code shows: a first list and, for some codes, a second one (empty
// lists have count 0).
struct ResultComponentLists {
  ValueKeyList first;
  ValueKeyList second;
};

// Builds the static view position, the eleven menus and the two views (freeing earlier
// ones); Exit frees them all.
void Init_Wall_Result_Views();
void Exit_Wall_Result_Views();

// Menu 1 to 11; null outside or before the start-up.
ViewSelectionList* Wall_Result_Menu(int menu);
// The lists of a row code; both empty for a code without components.
ResultComponentLists Result_Components_Of(int code);
// The view's service callback: the first component list of a row code, as ValueKeyList*;
// null for a code without one.
void* Get_Result_Components(int request);

// View 0 or 1 (made on first use); null for another index.
TableProps* Get_Result_View(int index);
// The static view position the views are tied to between outputs.
GeoGroup* Result_View_Position();
// The edit operation of the view's kind on its settings; 1 when settings came back and were
// applied, 0 when the view cannot be made, its kind has no edit operation or the edit gave
// nothing.
int Edit_Result_View_Settings(int index);

// The table-properties block of the input file: "\n2\n", then per view its settings and
// "\n#\n". The reader takes the view count from the file (at most 2; 0 or less reads
// nothing); a failed read of a view or a missing "#" fails the block.
int Read_All_TARNOTableProps(std::FILE* file, ComponentData* component);
int Write_All_TARNOTableProps(std::FILE* file, ComponentData* component);
// One view's part of the block (view 0 or 1): its settings, then "#". The reader answers 1
// when the settings were read and taken and the "#" found, 0 when the settings could not be
// read (the next view's settings follow at once) or the index names no view, and -1 when the
// file ends before the "#". The writer answers 1 when written (a kind without a write
// operation writes nothing), 0 on a failed print or for an index that names no view.
int Read_TARNOTableProps(std::FILE* file, int index);
int Write_TARNOTableProps(std::FILE* file, int index);
