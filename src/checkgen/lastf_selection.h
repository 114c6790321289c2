// The selection list of the generation and table dialogs: the published load cases (with
// the imperfections) or actions in columns, each entry a box that a click or a rubber band
// selects, and behind the load cases of permanent actions a symbol that says whether the
// load case acts unfavourably, which a click behind the text turns over.
//
// The list is drawn by the window library's scrollable area through Draw_Lastf_Selection,
// in screen pixels with the area as the viewport; the dialog hands a press in the area to
// Drag_List_Item. What it lists is the view state of einw_tables.h (Einw_View_Lastf,
// Einw_View_Mode, Einw_Column_X) and the state below.
//
// Geometry, from the list origin: entries 16 apart downwards, Einw_View_Column_Rows to a
// column, columns Einw_Column_X apart; an entry's box reaches from 19 left of its text to 7
// right of it (20 with the symbol) and from 11 above its base line to 3 below.
//
// Module state (Checkgen_State.lastf_selection, checkgen_state.h): the view state below, the
// colours (made on first use), and the area and scroll offset of the last drawing, which the mouse
// handling and the redraw of the selection buttons use.
#pragma once

// Actions listed: only those of table kinds 2, 3 and 4 (the ones that may lead).
extern int& Einw_View_Leading_Only;
// The rule chosen in the table dialog; 3 and 4 show no favourable/unfavourable symbol.
extern int& Einw_View_Rule;
// Entries per column.
extern int& Einw_View_Column_Rows;
// Background of the list: (255, 251, 240), -1 until made.
extern int& Einw_View_Back_Color;

// A rectangle in screen pixels; all -1: none.
struct ListRect {
  int x1, y1, x2, y2;
};
inline constexpr ListRect kNoListRect = {-1, -1, -1, -1};

// Draws the list with its origin at (x, y) on the screen. With a click rectangle, first
// turns over what it hits: the selection mark of every entry whose base line lies between
// its top and its bottom + 10 and whose box reaches into its width, or, for a rectangle
// that lies more than 4 and at most 16 right of the text end of a load case with the
// symbol, that load case's unfavourable mark.
void Draw_Lastf_List(int x, int y, const ListRect& click);
// Paint function of the list's scrollable area (ScrollPaintFct of the window library).
void Draw_Lastf_Selection(int unused, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                          void* record);
// Sets Einw_Column_X and draws the list in the area again.
void Redraw_Lastf_Selection(int x1, int y1, int x2, int y2);
// After a left press in the area (M_XPOS, M_YPOS): a click toggles what lies under the
// mouse; a move of more than 8 across or 9 or more down or up draws a rubber band, and what
// it covers at the release is turned over. The list is drawn again with the new marks.
void Drag_List_Item(int x1, int y1, int x2, int y2);
// Drag_List_Item and Redraw_Lastf_Selection for an area given in the coordinates the
// current sheet was defined with: the user's displacement of the sheet is added.
void Drag_List_Item_In_Sheet(int x1, int y1, int x2, int y2);
void Redraw_Lastf_Selection_In_Sheet(int x1, int y1, int x2, int y2);
// The redraw of the selection buttons (Select_All_Rows, ...): the area of the last drawing
// cleared, framed and drawn again; nothing before the list was drawn.
void Redraw_Shown_Lastf_Selection();
