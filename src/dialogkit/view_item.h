// Scrollable view areas: the item record and what the area, painter, event and editor
// files share. Only the files of the view-area layer include this.
#pragma once

#include <memory>
#include <string>

#include "dialogkit/view_area.h"

// One item of an area. The meaning of the kind-dependent fields follows the item kinds:
// colour (bitmap button: hover cursor; choice field: width in characters); font (bitmap
// button: stored value); extra (bitmap: fixed flag; radio button: its value; number field:
// width in characters; text field: maximum length; choice field: pixel width; click area:
// hover cursor; bitmap button: picture row offset; text editor: frame flag); x2 doubles as
// the style of texts and widgets (0 plain, 1 bold, 2 shade 0.35, 3 shade 0.1) and as the
// picture width of a picture list; y2 as the direction code of a rotated text, the visible
// width of a text field and the row height of a picture list; aux: highlight colour of a
// select text, entry count of a choice field or picture list, transparent colour of a
// bitmap button, background of a text editor, flags of a click-area comment.
struct ViewAreaItem {
  int kind = 0;
  int colour = 0;
  int font = 0;
  int extra = 0;
  int x1 = 0, y1 = 0;
  int x2 = 0;  // or style, or picture width
  int y2 = 0;
  int aux = 0;
  int* value = nullptr;   // check state, selected value or row, target of a bitmap button
  int* active = nullptr;  // the item is inactive while this is 0
  double* number = nullptr;
  std::string text;         // owned copy of a label, text, format or file name
  char* buffer = nullptr;   // the caller's buffer of a text field or text editor
  std::string text2;        // inactive text of a field, comment of a button or click area
  bool has_text2 = false;
  bool has_label = false;   // a check box or radio button was given a label
  ViewAreaDrawFct draw = nullptr;
  ViewAreaChangeFct change = nullptr;
  // The range of a number field (Set_Field_Range); without one any finite value is taken.
  bool has_range = false;
  double range_lo = 0.0, range_hi = 0.0;
  int range_open = 0;
  std::string range_name;
  void* data = nullptr;     // draw data; mask record
  int image = 0;            // tree-view image; unchecked image of a check box (aux 1)
  int item_value = 0;       // value of a select text or click area; checked image (aux 1)
  int* target = nullptr;    // target of a select text or click area
  const ViewAreaChoice* entries = nullptr;
  std::unique_ptr<TextEditorState> editor;
  ViewAreaItem* next = nullptr;

  ViewAreaItem();
  ~ViewAreaItem();
};

namespace view_area_detail {

// The record of a defined slot, null for a bad or free one.
ScrollableViewArea* Slot(int slot);
// The item adders' failure value: 0 for a number above 19, the negative handle for a free
// slot (also for a negative number).
int Bad_Slot_Result(int slot);
// The short-key switches read at the first define: Break (Esc), Ok (Enter), Help (F1),
// Jump (counts only in the test whether any switch is on).
const int* Short_Key_Switches();
// Applies content size and scroll origin to the library and sets the sliders' activity,
// as Update_View_Area does (without activating the area).
void Apply_Origin(ScrollableViewArea* area);

// The painter (paint callback of every area) and a repaint with the current origin.
void Paint_View_Area(int unused, int sx, int sy, int vx1, int vy1, int vx2, int vy2,
                     void* record);
void Repaint_View_Area(ScrollableViewArea* area);
// One of the four frames of a bitmap button's picture (0 inactive, 1 normal, 2 hover,
// 3 pressed) at its screen position.
void Draw_Bitmap_Button(const ViewAreaItem* item, int X1, int Y1, int frame);
// Screen rectangle of an area: sheet displacement plus its rectangle.
void Screen_Rectangle(const ScrollableViewArea* area, int* x1, int* y1, int* x2, int* y2);

// The formatted value of a number field, at most 100 characters.
std::string Float_Text(const ViewAreaItem* item);

// Text editor: draws the item's editor in a screen rectangle, and runs the editing loop
// started by a click (the mouse position is in M_XPOS, M_YPOS).
std::unique_ptr<TextEditorState> Make_Text_Editor(ViewAreaItem* item, char* buffer,
                                                  int maximum);
void Draw_Text_Editor(ViewAreaItem* item, int x1, int y1, int x2, int y2);
void Edit_Text_Editor(ScrollableViewArea* area, ViewAreaItem* item, int x1, int y1, int x2,
                      int y2);

// Pop-up lists of choice fields and picture lists at the field's screen position; the
// chosen index is stored in the item's value. 1 when Enter chose it (the edit moves on to
// the next field), else 0.
int Choice_Popup(ScrollableViewArea* area, ViewAreaItem* item, int x, int y);
int Picture_Popup(ScrollableViewArea* area, ViewAreaItem* item, int x, int y);

// Built-in one-bit patterns (rows of 16 bits, stored as two bytes each).
extern const unsigned char kDropDownArrow[26];

// Resets of the files' module state.
void Reset_Painter();
void Reset_Events();
void Reset_Popups();
void Reset_Editor();

}  // namespace view_area_detail
