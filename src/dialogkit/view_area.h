// Scrollable view areas: the dialog kit's layer over the window library's scrollable
// areas, with the items they show, their painter, their event handler and the multi-line
// text editor item.
//
// An area is addressed by its slot number 0 to 19. A dialog defines it once when its sheet
// is built, adds items, calls Update_View_Area, and after every change clears it (the
// scroll origin is kept), adds the items again and updates it; the sheet code 1 of
// Edit_Prop_Sheet is answered with Handle_View_Area_Event, which returns 1 when a bound
// value or the display changed. Before the sheet is released the area is undefined.
//
// Every operation checks the slot first: a number above 19 or a free slot does nothing;
// item adders then return 0 for a number above 19 and the negative handle for a free
// slot. Items keep pointers to the caller's variables, which must live as long as the
// items do; the painter reads them at every redraw.
#pragma once

struct ViewAreaItem;
struct TextEditorState;

// One slot of the table of 20 areas.
struct ScrollableViewArea {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // visible rectangle in sheet coordinates, without sliders
  int background = 0;                  // colour index that clears the area
  int frame_flag = 0;                  // 1: the painter frames the area
  int content_width = 0, content_height = 0;
  int scroll_x = 0, scroll_y = 0;  // origin applied at the next update, kept across clear
  int handle = -1;                 // the library's area; negative: slot free
  int vslider = 0, hslider = 0;    // the library's sliders, 0: none
  int active = 0;                  // painting and the origin memory only while 1
  int return_on_key = 0;
  int return_on_right_click = 0;
  int* watched = nullptr;  // the event wait returns as soon as this is non-zero
  int hover_flag = 0;
  int hover_x1 = 0, hover_y1 = 0, hover_x2 = 0, hover_y2 = 0;  // content coordinates
  int esc_value = 0;
  int* esc_target = nullptr;
  int enter_value = 0;
  int* enter_target = nullptr;
  int f1_value = 0;
  int* f1_target = nullptr;
  ViewAreaItem* first = nullptr;  // items in the order they were added
  ViewAreaItem* last = nullptr;
};

inline constexpr int kViewAreaSlots = 20;
// Handle of a slot reserved without a library area.
inline constexpr int kViewAreaReserved = 9999;

// Callback of a draw-function item: the item's screen rectangle and its data.
using ViewAreaDrawFct = void (*)(int x1, int y1, int x2, int y2, void* data);
// Called after the user changed an item's value: check boxes, radio buttons, choice
// fields and picture lists pass the new integer value (number null); number fields pass
// the pointer to their double (value 0).
using ViewAreaChangeFct = void (*)(int value, double* number);

// An entry of a choice field; the caller owns the array and its texts.
struct ViewAreaChoice {
  int colour;
  const char* text;
};

// A one-bit picture of a mask-image item, owned by the caller.
struct ViewAreaMask {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* bits;  // rows top-down, most significant bit left
};

// Item kinds.
enum ViewAreaKind {
  VA_TEXT = 1, VA_LINE, VA_BITMAP, VA_DRAW_FUNCTION, VA_MASK_IMAGE, VA_ROTATED_TEXT,
  VA_CHECK_BOX, VA_RADIO_BUTTON, VA_SELECT_TEXT, VA_FLOAT_FIELD, VA_BOX, VA_CLICK_AREA,
  VA_MARK, VA_TREEVIEW_IMAGE, VA_TEXT_FIELD, VA_CHOICE_FIELD, VA_LIST_BOX,
  VA_BITMAP_BUTTON, VA_TEXT_EDITOR
};

// --- Areas --------------------------------------------------------------------------

int Define_Scrollable_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider);
void Set_View_Area_Colour(int slot, int colour);
int Get_View_Area_Colour(int slot);
void Set_View_Area_Frameflag(int slot, int flag);
void Update_View_Area(int slot);
void Clear_View_Area(int slot);
void Undefine_View_Area(int slot);
void Undefine_All_View_Areas(void);
void Change_View_Area_Activity(int slot, int state);
void Reshape_View_Area(int slot, int x1, int y1, int x2, int y2);
void Set_View_Area_Scroll_Fraction(int slot, double fx, double fy);
void Inquire_View_Area_Scroll_Fraction(int slot, double* fx, double* fy);
void Scroll_View_Area_By(int slot, int* dx, int* dy);
void Scroll_View_Area_To_Rectangle(int slot, int x1, int y1, int x2, int y2);
int Inquire_View_Area_Origin(int slot, int* x, int* y);
void Save_View_Area_Scroll(int slot);
void Inquire_View_Area_Position(int slot, int* x, int* y);
void Inquire_View_Area_Size(int slot, int* width, int* height);
void Inquire_View_Area_Content_Size(int slot, int* width, int* height);
void Set_View_Area_Break_Key_Target(int slot, int value, int* target);
void Set_View_Area_Ok_Key_Target(int slot, int value, int* target);
void Set_View_Area_Help_Key_Target(int slot, int value, int* target);
void Set_View_Area_Return_On_Key(int slot, int flag);
void Set_View_Area_Return_On_Right_Click(int slot, int flag);
void Set_View_Area_Watched_Flag(int slot, int* flag);
void Set_View_Area_Hover_Rectangle(int slot, int x1, int y1, int x2, int y2);
int Reserve_View_Area(void);
void Attach_Reserved_View_Area(int slot, int x1, int y1, int x2, int y2, int hslider,
                               int vslider);

// The record of a defined slot, null for a bad or free one (for the kit's own dialogs).
ScrollableViewArea* View_Area_Record(int slot);

// Frees every area and forgets the short-key settings and looked-up colours: the state of
// a fresh process (for tests, after Winlib_Reset).
void View_Areas_Reset(void);

// --- Items --------------------------------------------------------------------------

int Add_Text_to_View_Area(int slot, int x, int y, const char* text, int font, int colour,
                          int align);
int Add_Line_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour);
int Add_Bitmap_to_View_Area(int slot, const char* file, int x1, int y1, int x2, int y2,
                            int colour);
int Add_Draw_Function_to_View_Area(int slot, int x1, int y1, int x2, int y2, void* data,
                                   ViewAreaDrawFct callback);
int Add_Mask_Image_to_View_Area(int slot, int x, int y, const ViewAreaMask* mask, int colour);
void Add_Rotated_Text_to_View_Area(int slot, int x, int y, const char* text, int font,
                                   int colour, int angle);
int Add_Check_Box_to_View_Area(int slot, int x, int y, const char* label, int font,
                               int colour, int* state, int* active);
int Add_Radio_Button_to_View_Area(int slot, int x, int y, const char* label, int font,
                                  int colour, int value, int* selected, int* active);
int Add_Select_Text_to_View_Area(int slot, int x, int y, const char* text, int font,
                                 int colour, int align, int highlight, int value, int* target);
int Add_Float_Field_to_View_Area(int slot, int x, int y, double* number, const char* format,
                                 int font, int colour, int* active);
int Add_Box_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour);
int Add_Click_Area_to_View_Area(int slot, int x1, int y1, int x2, int y2, int value,
                                int* target);
void Add_View_Area_Mark(int slot, int key);
void Add_TreeView_Image_to_View_Area(int slot, int image, int x1, int y1, int x2, int y2,
                                     int colour);
int Add_Text_Field_to_View_Area(int slot, int x, int y, char* buffer, int font, int colour,
                                int* active);
int Add_Choice_Field_to_View_Area(int slot, int x, int y, const ViewAreaChoice* entries,
                                  int font, int chars, int count, int* selected, int* active);
int Add_List_Box_to_View_Area(int slot, int x, int y, const char* file, int picture_width,
                              int row_height, int rows, int extra, int* selected, int* active);
int Add_Bitmap_Button_to_View_Area(int slot, int x, int y, int width, int height,
                                   const char* file, int row_offset, int transparent,
                                   int cursor, const char* comment, int value, int* target,
                                   int* active);
int Add_Text_Editor_to_View_Area(int slot, int x1, int y1, int x2, int y2, char* buffer,
                                 int maximum, int text_colour, int background, int frame_flag,
                                 int* active);

// Refining the item added last (nothing unless it has the kinds named).
void Set_Bitmap_Fixed(int slot);
void Set_Check_Box_Images(int slot, int checked_image, int unchecked_image);
void Set_Click_Area_Key(int slot, int cursor);
void Set_Click_Area_Comment(int slot, const char* text, int font, int colour, int placement);
void Set_Field_Inactive_Text(int slot, const char* text);
void Set_Text_Field_Width(int slot, int chars);
void Set_Field_Change_Function(int slot, ViewAreaChangeFct callback);
// The range of a number field: a value typed outside [lo, hi] (a bound of `open` lies outside
// too: bit 0 the lower, bit 1 the upper; an infinite bound is none) is refused with the box
// "<name> muss mindestens lo und höchstens hi sein." and the field keeps its old value; the
// edit does not move on to the next field. `name` names the value with its article.
inline constexpr int kLowerOpen = 1, kUpperOpen = 2;
void Set_Field_Range(int slot, double lo, double hi, int open, const char* name);
void Set_Text_Editor_Font(int slot, int font);
void Remove_View_Area_Items_From_Mark(int slot, int key);

// Appends a new, unfilled item to an area record.
ViewAreaItem* Append_View_Area_Item(ScrollableViewArea* area);

// --- Events -------------------------------------------------------------------------

int Handle_View_Area_Event(int slot);
void Wait_View_Area_Event(int slot);

// --- Widths of the text editor ------------------------------------------------------

// Width of the first n characters in the current font; while the current editor's font
// is 0, 8 n - 3 (0 for none).
int Editor_Text_Width(const char* text, int n);
int Text_Prefix_Width(const char* text, int n);
int Editor_Text_Extent(const char* text, int n, int* left, int* right);
