// The hover tracker: roll-over looks of the buttons drawn on a dialog page and tooltips
// of its elements. The window library offers no such effect for view-area items, so the
// tracker runs as the library's call-always function while kit dialogs with page areas
// are open, compares the mouse with the rectangles the current page registered while it
// was drawn, paints the roll-over picture or the tooltip straight onto the screen and puts
// back what was underneath when the mouse leaves.
//
// Module state (hover.cpp): the roll-over and tooltip lists of the current page (at most
// 100 entries each, emptied whenever a drawing area is selected) and what is shown now
// with the pixels it covers. The tracker is "on" while page areas are listed with the
// dialog levels (HoverArea); while it is off no button or tooltip is created.
#pragma once

#include <string>

inline constexpr int kHoverEntries = 100;
inline constexpr int kTooltipLines = 5;
inline constexpr int kTooltipLineLength = 99;

// One button of the current page; rectangles and label position in content coordinates.
struct RollOverEntry {
  int escape = 0;               // reacts only while this escape area is active
  std::string normal;     // picture of the button at rest (empty: none)
  std::string roll_over;  // picture drawn while the mouse is over it (empty: none)
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int transparent = 0;  // colour index transparent in both pictures
  std::string label;  // text drawn over the roll-over picture (empty: none)
  int font = 0;  // 0x10000: drawn twice, the second time one pixel to the right
  int label_x = 0, label_y = 0, label_colour = 0;
};

// One element with a tooltip.
struct TooltipEntry {
  int escape = 0;
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int lines = 0;
  char text[kTooltipLines][kTooltipLineLength + 1] = {};
  int width = 0, height = 0;  // of the box
  int placement = 0;          // 0: above the element, other: below
  int alignment = 0;          // 3: the box ends at the element's middle, other: starts there
};

// The call-always function; also called once at the start of every kit dialog.
void Track_Hover(void);
// Empties both lists (Select_Drawing_Area, before a page is drawn); what is shown on the
// page being drawn is forgotten, as the drawing covers it.
void Clear_Hover_Lists(void);
// Lends Track_Hover and Clear_Hover_Lists to the dialogs (program start-up and tests).
void Install_Hover_Services(void);

// 1 while page areas are known to the tracker.
int Hover_Tracker_On(void);
// Adds a button of the current page; ignored beyond 100.
void Add_Roll_Over_Entry(const RollOverEntry& entry);
// Attaches a tooltip to the element drawn last when the tracker is on and that element is
// not inactive. A line feed ends a line, so do 99 characters; at most five lines.
void Add_Tooltip(const char* text, int placement, int alignment);

// A page area outside the kit's dialogs, switching the tracker as the dialogs do; the
// entry's index, or -1 when 20 are listed. Unregister drops the last entry.
int Register_Hover_Area(int escape, int area, int x1, int y1, int x2, int y2, int* dx,
                        int* dy);
void Unregister_Hover_Area(void);
// The call-always function on only when the flag is set and the tracker is in use.
void Set_Hover_Tracking(int flag);

// What the tracker holds (for the dialogs' tests).
int Roll_Over_Count(void);
const RollOverEntry* Roll_Over_At(int i);
int Tooltip_Count(void);
const TooltipEntry* Tooltip_At(int i);
bool Roll_Over_Shown(void);
bool Tooltip_Shown(void);

// The start state: lists empty, nothing shown (for tests).
void Hover_Reset(void);
