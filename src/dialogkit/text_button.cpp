// Text, picture and framed buttons of the dialog pages and their roll-over entries.
//
// Owns no state. Every button is a set of view-area items (picture, frame lines, label,
// click area) in the area's content coordinates, plus an entry in the hover tracker's list
// of the current page that names what to paint while the mouse is over it. The button
// becomes the last element drawn, so a tooltip can be attached to it. The pictures of the
// radio buttons and check boxes without label are tree-view pictures, defined afresh with
// the look of the state they show each time one is drawn.
#include "dialogkit/text_button.h"

#include "dialogkit/drawing_area.h"
#include "dialogkit/hover.h"
#include "dialogkit/value_box.h"
#include "dialogkit/view_area.h"
#include "platform/grft/tree_images.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kButtonHeight = 18;
constexpr int kLabelBaseline = 14;
constexpr int kHandCursor = 18;
constexpr int kLabelFont = 0;

struct Box {
  int x1, y1, x2, y2;
};

// The rectangle of a button of size (w, h) placed at (x, y) by its alignments.
Box place(double x, double y, double w, double h, int vertical, int horizontal) {
  double x1 = x;
  if (horizontal == 1) x1 = x - w;
  else if (horizontal == 4) x1 = x - static_cast<int>(w / 2);
  double y1 = y;
  if (vertical == 2) y1 = y - h;
  else if (vertical == 4) y1 = y - static_cast<int>(h / 2);
  return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x1 + w),
          static_cast<int>(y1 + h)};
}

void frame(int area, const Box& b, int colour) {
  Add_Line_to_View_Area(area, b.x1, b.y1, b.x2, b.y1, colour);
  Add_Line_to_View_Area(area, b.x2, b.y1, b.x2, b.y2, colour);
  Add_Line_to_View_Area(area, b.x2, b.y2, b.x1, b.y2, colour);
  Add_Line_to_View_Area(area, b.x1, b.y2, b.x1, b.y1, colour);
}

void click_area(int area, const Box& b, int value, int* target) {
  Add_Click_Area_to_View_Area(area, b.x1, b.y1, b.x2, b.y2, value, target);
  Set_Click_Area_Key(area, kHandCursor);
}

void last_element(const Box& b, int active) {
  Last_Element() = {b.x1, b.x2, b.y1, b.y2, active ? 1 : 0};
}

// A labelled button of the standard height: frame, centred label and, when active, the
// click area; its roll-over entry carries the label.
RollOverEntry labelled(int area, const Box& b, int frame_colour, int label_colour,
                       const char* label, int value, int* target, int active) {
  const int w = b.x2 - b.x1;
  if (active) click_area(area, b, value, target);
  frame(area, b, frame_colour);
  const char* text = label ? label : "";
  const int lx = b.x1 + (*text ? (w - Text_Width_in_Font(text, kLabelFont)) / 2 : w / 2);
  const int ly = b.y1 + kLabelBaseline;
  Add_Text_to_View_Area(area, lx, ly, text, kLabelFont, label_colour, 0);
  last_element(b, active);
  RollOverEntry e;
  e.escape = Drawing_State().escape;
  e.x1 = b.x1;
  e.x2 = b.x2;
  e.y1 = b.y1;
  e.y2 = b.y2;
  e.label = text;
  e.font = active ? kDrawingBold : 0;
  e.label_x = lx;
  e.label_y = ly;
  e.label_colour = label_colour;
  return e;
}

// The pictures of the radio buttons and check boxes without label: '0' the frame, '1' the
// face, '2' the mark, '.' transparent.
constexpr int kSwitchSize = 12;
constexpr char kRadioOff[] =
    "....0000...."
    "..00111100.."
    ".0111111110."
    ".0111111110."
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    ".0111111110."
    ".0111111110."
    "..00111100.."
    "....0000....";
constexpr char kRadioOn[] =
    "....0000...."
    "..00111100.."
    ".0111111110."
    ".0111221110."
    "011122221110"
    "011222222110"
    "011222222110"
    "011122221110"
    ".0111221110."
    ".0111111110."
    "..00111100.."
    "....0000....";
constexpr char kCheckOff[] =
    "000000000000"
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    "011111111110"
    "000000000000";
constexpr char kCheckOn[] =
    "000000000000"
    "011111111110"
    "011111111210"
    "011111112210"
    "011111122210"
    "012111222110"
    "012212221110"
    "012222211110"
    "011222111110"
    "011121111110"
    "011111111110"
    "000000000000";
static_assert(sizeof kRadioOff == kSwitchSize * kSwitchSize + 1);
static_assert(sizeof kRadioOn == kSwitchSize * kSwitchSize + 1);
static_assert(sizeof kCheckOff == kSwitchSize * kSwitchSize + 1);
static_assert(sizeof kCheckOn == kSwitchSize * kSwitchSize + 1);

// Tree-view picture numbers: radio buttons from 9110, check boxes from 9114, each plus
// 1 when chosen and 2 when inactive; clear of the table editor's pictures.
constexpr int kRadioPicture = 9110, kCheckPicture = 9114;

// Defines the picture of one state and puts it with, when active, its click area into the
// area; the switch becomes the last element drawn.
void switch_picture(int area, int x, int y, int first_picture, const char* off, const char* on,
                    bool chosen, int active, int click_value, int* target) {
  const int image = first_picture + (chosen ? 1 : 0) + (active ? 0 : 2);
  const int palette[3] = {
      active ? BLACK_CI : Inactive_Grey(),
      active ? WHITE_CI : Nearest_Color_Index(240, 240, 240),
      active ? BLACK_CI : Inactive_Grey()};
  Define_TreeViewImage(image, kSwitchSize, kSwitchSize, chosen ? on : off, palette, 3);
  const Box b = {x, y - 10, x + kSwitchSize, y - 10 + kSwitchSize};
  Add_TreeView_Image_to_View_Area(area, image, b.x1, b.y1, b.x2, b.y2, -1);
  if (active) click_area(area, b, click_value, target);
  last_element(b, active);
}

}  // namespace

const char* Draw_Text_Button(int area, double x, double y, double width, int vertical,
                             int horizontal, const char* label, int value, int* target,
                             int active) {
  if (!Hover_Tracker_On()) return nullptr;
  const Box b = place(x, y, width - 1, kButtonHeight, vertical, horizontal);
  Add_Bitmap_to_View_Area(area, active ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp",
                          b.x1, b.y1, b.x2, b.y2, WHITE_CI);
  const int frame_colour = active ? Nearest_RGB_Color(144, 144, 144)
                                  : Nearest_RGB_Color(196, 196, 196);
  RollOverEntry e = labelled(area, b, frame_colour, active ? BLACK_CI : Inactive_Grey(), label,
                             value, target, active);
  e.normal = active ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
  e.roll_over = active ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
  e.transparent = WHITE_CI;
  Add_Roll_Over_Entry(e);
  return active ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
}

const char* Draw_Picture_Button(int area, int x, int y, int width, int height, int vertical,
                                int horizontal, const char* picture,
                                const char* inactive_picture, const char* roll_over,
                                const char* inactive_roll_over, int transparent, int value,
                                int* target, int active) {
  if (!Hover_Tracker_On()) return nullptr;
  Draw_Picture_Button_Plain(area, x, y, width, height, vertical, horizontal, picture,
                            inactive_picture, transparent, value, target, active);
  const char* shown = active ? picture : inactive_picture;
  const char* over = active ? roll_over : inactive_roll_over;
  if (!over || !*over) return nullptr;
  const LastElement& b = Last_Element();
  RollOverEntry e;
  e.escape = Drawing_State().escape;
  e.normal = shown ? shown : "";
  e.roll_over = over;
  e.x1 = b.x1;
  e.x2 = b.x2;
  e.y1 = b.y1;
  e.y2 = b.y2;
  e.transparent = transparent;
  Add_Roll_Over_Entry(e);
  return over;
}

void Draw_Picture_Button_Plain(int area, int x, int y, int width, int height, int vertical,
                               int horizontal, const char* picture,
                               const char* inactive_picture, int transparent, int value,
                               int* target, int active) {
  // The alignments move the rectangle by its full or half size; it ends one pixel short.
  Box b = place(x, y, width, height, vertical, horizontal);
  --b.x2;
  --b.y2;
  const char* shown = active ? picture : inactive_picture;
  if (shown && *shown) Add_Bitmap_to_View_Area(area, shown, b.x1, b.y1, b.x2, b.y2, transparent);
  if (active) click_area(area, b, value, target);
  last_element(b, active);
}

void Draw_Framed_Button(int area, double x, double y, double width, int vertical,
                        int horizontal, int frame_colour, int label_colour, const char* label,
                        int value, int* target, int active) {
  const Box b = place(x, y, width - 1, kButtonHeight, vertical, horizontal);
  const RollOverEntry e =
      labelled(area, b, active ? frame_colour : Nearest_RGB_Color(196, 196, 196),
               active ? label_colour : Inactive_Grey(), label, value, target, active);
  if (active && Hover_Tracker_On()) Add_Roll_Over_Entry(e);
}

void Draw_Picture_Radio_Button(int area, int x, int y, int value, int* selected, int active) {
  if (!selected) return;
  switch_picture(area, x, y, kRadioPicture, kRadioOff, kRadioOn, *selected == value, active,
                 value, selected);
}

void Draw_Picture_Check_Box(int area, int x, int y, int* value, int active) {
  if (!value) return;
  switch_picture(area, x, y, kCheckPicture, kCheckOff, kCheckOn, *value != 0, active,
                 *value != 0 ? 0 : 1, value);
}

namespace {
// The caller's switch pictures are 36 x 18 pixels.
constexpr int kBitmapSwitchWidth = 36;
constexpr int kBitmapSwitchHeight = 18;

void bitmap_switch(int area, int x, int y, bool set, int click_value, int* target,
                   const char* off, const char* on, const char* off_inactive,
                   const char* on_inactive, const int* active) {
  const int aktiv = active ? *active : 1;
  Draw_Picture_Button_Plain(area, x, y - 14, kBitmapSwitchWidth, kBitmapSwitchHeight, 0, 0,
                            set ? on : off, set ? on_inactive : off_inactive, 0, click_value,
                            target, aktiv);
}
}  // namespace

void Draw_Bitmap_Switch(int area, int x, int y, int value, int* target, const char* off,
                        const char* on, const char* off_inactive, const char* on_inactive,
                        const int* active) {
  if (!target) return;
  bitmap_switch(area, x, y, *target == value, value, target, off, on, off_inactive, on_inactive,
                active);
}

void Draw_Bitmap_Toggle(int area, int x, int y, int* value, const char* off, const char* on,
                        const char* off_inactive, const char* on_inactive, const int* active) {
  if (!value) return;
  bitmap_switch(area, x, y, *value != 0, *value != 0 ? 0 : 1, value, off, on, off_inactive,
                on_inactive, active);
}
