// Window library: the retained model of the open sheets, shared by the sheet editor
// (sheet.cpp) and the sheet painter (sheet_draw.cpp) and by nobody else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/winlib/sheet.h"

namespace winlib_detail {

enum class Kind { Button, Help, Escape, Register, Member, Logical, Alternativ, Float, Text,
                  Stringlist, Scroll, Slider, Table, Column };

struct ListRow {
  int colour;
  std::string text;  // code page 850
};

struct Element {
  Kind kind = Kind::Button;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen box, corners inclusive
  int state = 1;
  int code = 0;
  std::string caption;  // button caption or help topic
  const RasterPicture* picture = nullptr;
  const RasterPicture* picture_off = nullptr;
  int* ivalue = nullptr;  // logical, alternativ, string list choice
  int own_value = 0;      // alternativ
  double* dvalue = nullptr;
  std::string format;
  // Number field: the text typed so far (code page 850), shown instead of the value until
  // Enter, Tab or leaving the field takes it; empty optional between edits.
  std::optional<std::string> typed;
  char* buffer = nullptr;  // text field, edited in place
  int size = 0;
  bool marked = false;  // text field: its whole text is marked, the next character replaces it
  // Text field reached by a click or Tab: the next character typed replaces the text, as in
  // a number field; Backspace edits it.
  bool fresh = false;
  bool keyed = false;   // text field: edited by keys since its code was last reported
  std::vector<ListRow> rows;
  int visible_rows = 0;
  int first_row = 0;
  bool single_step = false;  // string list: one row, a click steps to the next entry
  // String list shown as one row that opens its rows (visible_rows at most) below it: open
  // while they are shown, with the screen beneath them kept in `under`.
  bool dropdown = false, open = false;
  int under = 0;
  // Number field with step arrows: the field ends at field_x2, the arrows fill the rest of
  // the box up to x2; a click steps the value by step within [step_lo, step_hi].
  bool stepped = false;
  int field_x2 = 0;
  double step_lo = 0, step = 0, step_hi = 0;
  int owner = 0;  // register of a member, area of a slider (element handles)
  int position = 0;  // member: position in its register from 1
  int selected = 0;  // register: selected member position
  bool vertical = false;  // slider
  double speed = 0.1;     // slider: a wheel step moves the content by this part of the view
  ScrollPaintFct paint = nullptr;
  void* record = nullptr;
  int content_width = 0, content_height = 0;
  int scroll_x = 0, scroll_y = 0;
  bool mouse_move = false;
  std::string comment;  // button: the hint shown when the mouse rests on it
  int action = 0;       // button: latched (pressed) state
  bool frame = true;  // scrollable area: the program frames it
  // Table column: its values (owner is the table); the value of new rows; the colour of
  // shaded values (-1 grey); the code after a change (0: the table's).
  std::vector<double> cells;
  double new_value = 0;
  int deactiv_colour = -1;
  int column_code = 0;
  // Table: the row of the cell that takes typed text (-1 none) and the column's handle.
  int focus_row = -1;
  int focus_column = 0;
  // Label tied to a button (referenced text), its base-line start, alignment, font, colour.
  const char* label = nullptr;
  int label_x = 0, label_y = 0, label_align = 1, label_font = 0x1000, label_colour = -1;
};

// A table row holds one line of the sheet font, 14 pixels, as the host's tables do: the
// pages that draw signs beside a table's rows count 14 pixels a row.
inline constexpr int kTableRowHeight = 14;

struct Decoration {
  enum Kind { Text, Area, Line } kind = Text;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  int font = 0;
  int style = 0;
  int colour = 0;
};

struct Sheet {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool frame = true;
  bool background = true;  // false: the sheet leaves what the program drew beneath it
  std::string title;
  std::vector<Element> elements;  // handle = index + 1
  std::vector<Decoration> decorations;
  std::optional<int> break_code, ok_code, move_code, key_code, outside_code, forced;
  int moved_x = 0, moved_y = 0;  // distance the user dragged the sheet
  int* displacement_x = nullptr;  // the program's copy of it
  int* displacement_y = nullptr;
  bool dragging = false;  // the left button went down on the title bar
  int grab_x = 0, grab_y = 0;  // where, in the sheet's own pixels
  int drag_from_x = 0, drag_from_y = 0;  // the distance when the drag began
  int thumb_drag = 0;   // handle of the slider whose thumb the left button holds, 0 none
  int thumb_grab = 0;   // where along the thumb it was taken
  int saved_screen = 0;
  bool active = false;
  int focus = 0;          // handle of the field that takes typed text, 0 for none
  int last_register = 0;  // handle
  ZEPSheetMenu menu{nullptr, nullptr};  // taken from PROP_SHEET_MENUE when defined
  bool menu_button = false;             // its button is added
};

// Painter: the whole sheet, or one element again after it changed, moved by the distance
// the sheet was dragged; the shadow alone (framed sheets).
void Paint_Sheet(const Sheet& sheet);
void Paint_Element(const Sheet& sheet, const Element& element);
void Paint_Decoration(const Sheet& sheet, const Decoration& decoration);
void Paint_Shadow(const Sheet& sheet);
// Size of a picture button's face.
void Button_Size(const Element& element, int* width, int* height);
// What a number field shows: the text being typed, else its value in its format.
std::string Float_Text(const Element& element);
// What a table cell shows: the value of that row in the column's format, the typed text
// of the cell being edited, empty below the last row.
std::string Cell_Text(const Sheet& sheet, const Element& column, int row);
// The rows a drop-down list shows while open, and the box they take below its own.
int Dropdown_Rows(const Element& list);
void Dropdown_Box(const Element& list, int* x1, int* y1, int* x2, int* y2);
// The thumb of a slider over its area's content: its offset along the track (which starts
// 2 pixels into the slider) and its length; false when the content fits the view.
bool Slider_Thumb(const Element& slider, const Element& area, int* offset, int* length);
// True when the printf format shows exactly one double.
bool Is_Double_Format(const std::string& format);

}  // namespace winlib_detail
