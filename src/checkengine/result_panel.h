// The result plot panel: diagrams of one result set stacked one below the other in a
// rectangle of the main window, scrolled vertically, each with a dotted frame and drawn by
// its own callback. "Vertically" is meant in the panel's own, unturned coordinates: on a
// turned pane (the window's rotation exchanges the axes) the diagrams stand side by side
// and the horizontal scroll position moves along them.
//
// The wall program's result display owns the panel and its items; Draw_Result_Panel only
// writes the layout fields (content height, and each item's height, top and bottom).
// Panel coordinates start at the panel's top; 6 units of gap stand above the first item
// and below every item that takes room. Owns no module state.
#pragma once

struct ResultPanelItem;
struct ResultPanel;

// The gap above the first item, below every item and beside the item area.
constexpr int Result_Panel_Gap = 6;

using ResultItemDrawFn = void (*)(int x0, int y0, int x1, int y1, ResultPanelItem* item);
using ResultItemHeightFn = int (*)(ResultPanelItem* item);
// (panel, scroll offset, rectangle); before drawing 0 means: draw the empty panel only.
using ResultPanelFn = int (*)(ResultPanel* panel, int scroll, int x0, int y0, int x1, int y1);

struct ResultPanelItem {
  // 0 hidden; positive drawn when it overlaps the rectangle; negative: the callback is
  // always called, the frame only drawn when it overlaps.
  int visibility;
  int height;                     // written by the layout when a height callback exists
  ResultItemDrawFn draw;          // window coordinates of the item's area; may be null
  ResultItemHeightFn height_of;   // may be null
  int top, bottom;                // written by the layout: panel coordinates
  void* user;                     // the owner's data for its callbacks
};

struct ResultPanel {
  ResultPanelItem* items;
  int item_count;
  ResultPanelFn before_draw;  // may be null
  ResultPanelFn after_draw;   // may be null; its answer is the answer of the drawing
  int content_height;         // written by the layout
};

// Draws the panel into the rectangle (x0, y0)-(x1, y1) at the window's scroll position.
// With out_of_date set, only the rectangle's outline and "neue Berechnung erforderlich"
// (answer: the text routine's). Without a panel, or when its before-draw callback says 0,
// the outline only (answer 0). Otherwise the after-draw callback's answer, or 1.
int Draw_Result_Panel(ResultPanel* panel, int scroll_x, int scroll_y, int x0, int y0, int x1,
                      int y1, int out_of_date);
