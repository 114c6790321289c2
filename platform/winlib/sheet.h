// Window library: modal property sheets and their elements.
//
// A sheet is defined, filled with elements, activated (drawn) and edited: Edit_Prop_Sheet
// waits for the next event and returns the return code of the element that fired, after
// the element's bound variable was written. An element with code 0 only updates its
// variable and the edit goes on. Sheets nest: the calls act on the innermost sheet, and
// Undefine_Prop_Sheet closes it and puts back the screen under it.
//
// Coordinates of sheets and elements are screen pixels. Every adder returns a handle > 0
// (0 when no sheet is open); handles count the elements of the sheet from 1, except the
// members of a register, whose handles are their positions in the register from 1.
// Activity states: 1 active, -1 and -3 shown inactive, 0 hidden.
//
// Module state (sheet.cpp): the stack of open sheets with their elements, the start-up
// settings of the sheets, the call-always function and the sheet-menu variables.
// Winlib_Reset drops it.
#pragma once

// Pictures of the library's picture buttons.
struct RasterPicture {
  int width;
  int height;
  int row_bytes;
  const unsigned char* bits;  // one bit a pixel, rows top-down, most significant bit left
};
extern const RasterPicture SYMBOLIC_OK_RASTER[];
extern const RasterPicture SYMBOLIC_BREAK_RASTER[];
extern const RasterPicture SYMBOLIC_MORE_RASTER[];
extern const RasterPicture SYMBOLIC_REMOVE_RASTER[];
extern const RasterPicture SYMBOLIC_YES_RASTER[];
extern const RasterPicture SYMBOLIC_NO_RASTER[];
extern const RasterPicture SYMBOLIC_COPY_RASTER[];  // saving or loading a copy
extern const RasterPicture SYMBOLIC_PARTOK_RASTER[];  // confirming a chosen part

// Paint callback of a scrollable area: (unused, scroll x, scroll y, visible box x1, y1,
// x2, y2 on the screen, the record given when the area was added).
using ScrollPaintFct = void (*)(int, int, int, int, int, int, int, void*);

// Life cycle. frame 0 draws no frame; title may be null; capacity and modal are accepted.
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int style, const char* title,
                      int capacity, int modal);
// Moves the rectangle inside the sheets' screen base (Set_Prop_Sheet_Screen_Base, the
// whole screen by default); a rectangle larger than the base keeps its size and starts at
// the base's top left corner. 1 when it was moved.
int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Activate_Prop_Sheet(void);
int Edit_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);
// One look at the events: the code of an element that fired, 0 when nothing happened; the
// close code (as Edit_Prop_Sheet) when no event will ever come.
int Quick_Check_Prop_Sheet(void);
// Registers two ints that the library keeps equal to the distance the user dragged the
// innermost sheet (by its title bar). Elements keep the coordinates they were added with
// and move with the sheet; calls that take screen corners (Reshape_Scrollable_Area_PS)
// take them where the sheet now is.
void Prop_Sheet_Displacement(int* dx, int* dy);
// The innermost sheet's current displacement (0, 0 when none is registered).
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);
void Set_NoFrameFlag_to_Next_PropSheet(void);

// Sheet codes of the innermost sheet: closing the window, the OK short key (Enter), moving
// the sheet, any key (then read with hitkey/getkey; characters and Backspace for the field
// that has the focus stay with the field), a click outside the sheet, and one code that
// the next Edit_Prop_Sheet returns at once.
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
void Set_ShortKeyOK_Returnvalue(int code);
void Set_MoveButton_ReturnCode(int code);
void Set_KeyboardBreakEvent_to_PS(int code);
void Set_ClickOutsideEvent_to_PS(int code);
void Set_Forced_Next_Event_to_Prop_Sheet(int code);

// Sheet menu: a menu installed in PROP_SHEET_MENUE is taken by the next sheet defined (the
// variable is cleared then) and offered by a button "Menü" in the sheet's lower left corner,
// added when the sheet is activated, after the program's elements (their handles stay).
// Pressing it (mouse, or the event script's "button 32100") calls `show` with `data`, which
// shows the menu (the program's menus go through Menue_Manager, where the script's next
// "button N" chooses entry N) and runs the chosen entry's action; meanwhile
// MENUE_EXEC_DATA holds `data`, before and after it holds what it held before. Then
// Edit_Prop_Sheet returns the button's code, so the program's loop looks at what the action
// did before it edits the sheet again.
struct ZEPSheetMenu {
  int (*show)(void* data);  // null: no menu
  void* data;
};
inline constexpr int kSheetMenuCode = 32100;
extern ZEPSheetMenu PROP_SHEET_MENUE;
extern void* MENUE_EXEC_DATA;

// The program's signal record: while its first int is non-zero, Edit_Prop_Sheet calls the
// response (which clears it) before it looks at the next event.
void Put_Signal_Response_to_Event_Loop(volatile int* record, void (*response)(void));

// The program's end of a run that cannot go on (a headless run whose user is gone and that
// asks a sheet or question again, or whose sheets keep ending without events); it must not
// return. Without one the library aborts after many sheets and lets questions repeat.
void Set_Winlib_Run_End(void (*end)(int status));

// A function the library calls on every turn of Edit_Prop_Sheet while activated. Code that
// waits for the user itself while the sheet's code is out (a view area following the mouse
// over it) calls it on each of its turns through Run_Call_Allways_Function.
void Define_Call_Allways_Function(void (*fct)(void));
void Activate_Call_Allways_Function(int on);
void Run_Call_Allways_Function(void);

// Elements.
int Add_Single_Button_to_PS(int x, int y, int state, int code, const char* caption,
                            const RasterPicture* picture, int flags);
int Add_Help_to_PS(int x, int y, int state, int code, int flags, const char* topic);
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code);
void Set_Escape_Area_to_MouseMoveEvent(int handle, int on);
// Tabs: Add_Register_to_PS returns the register; members are added from left to right.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_bottom);
int Add_Member_to_Register(int reg, int x1, int x2, int state, int code);
// Selects a member of the register added last on the innermost sheet.
void Set_Selected_Register_Member(int member);
// Enables (1) or disables (-1) a member of the register added last on the innermost sheet.
void Change_Activity_of_Register_Member(int member, int state);
// Check box bound to an int 0/1; the pictures may be null.
int Add_Logical_Button_to_PS(int x, int y, int state, int code, int* value,
                             const RasterPicture* yes_picture, const RasterPicture* no_picture);
// Radio button: choosing it writes its own value into the bound int.
int Add_Alternativ_Button_to_PS(int x, int y, int state, int code, int* value, int own_value);
// Number field of chars characters showing the bound double with a printf format. Clicked,
// it takes typed text (the first character replaces what it shows; Backspace edits), read
// with the German decimal comma as the point; Enter, Tab or leaving the field takes the
// value (Enter returns the field's code unless the sheet has an OK key), and a text that is
// not a number leaves the value as it was and tells the user so.
int Add_Float_to_PS(int x, int y, int chars, int state, int code, double* value,
                    const char* format);
// Step arrows right of a number field: a click on the upper (lower) arrow adds (takes)
// step to (from) the value, kept between lower and upper, and returns the field's code
// like a typed value.
void Add_SingleStep_to_Float(int field, double lower, double step, double upper);
// The picture button COPY (saving or loading the sheet's values under a name) returning
// code; the second number is accepted and has no effect here.
int Add_Copy_Button_to_PS(int x, int y, int code, int number);
// The automatic edit mode of the innermost sheet's number fields. The stand-in changes
// nothing else: typed values reach the fields as before. The test API reads the setting
// under its name as the depth of the sheet it was given to (1 the outermost).
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
// Text field of chars characters editing the caller's buffer of size bytes in place.
// Clicked or reached by Tab, it takes keys as a number field does: the first character
// typed replaces the text shown, Backspace edits it.
int Add_Text_to_PS(int x, int y, int chars, int state, int code, char* buffer, int size);
// Gives an active text field the focus with its whole text marked, so that the next
// character typed (or a script's "type") replaces the text.
void Mark_Text_of_PS(int handle);
// Choice list chars characters wide and rows rows high; the bound int is the chosen
// entry's index from 0. style is accepted.
int Add_Stringlist_to_PS(int x, int y, int state, int code, int chars, int rows, int style,
                         int* choice);
void Fill_Stringlist_of_PS(int list, int colour, const char* text);  // appends
void Truncate_Stringlist_of_PS(int list, int keep, int capacity);   // keeps the first entries
void Resize_Stringlist_of_PS(int list, int rows);
// Shows the list as one row with the chosen entry; a click steps to the next entry.
void Add_SingleStep_to_Stringlist(int list);
// Shows the list as one row with the chosen entry and a button: a click on it opens the
// rows (as many as the list was made with, at most) below it, over what lies there; a
// click on a row then chooses it and reports the list's code, any other click, a key or a
// button closes the rows again.
void Add_DropDown_to_Stringlist(int list);
// Scrollable area with its content size; a click in it returns code and leaves the mouse
// position in M_XPOS, M_YPOS. flags and state are accepted.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int code, int flags,
                              int content_width, int content_height, ScrollPaintFct paint,
                              void* record, int state);
// Sliders along the area's right (V) or bottom (H) edge, when its content is larger than
// the area: a click on the track before or behind the thumb moves the content by a view,
// the thumb follows the pointer while the left button holds it, and a wheel step over the
// area or its slider moves the content by `speed` of a view (0.1 unless set; the vertical
// slider's when the area has both). The margins a to d are accepted.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed, double minimum);
void Set_HSlider_Speed(int slider, double speed, double minimum);
void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height);
// Whether the program frames the area itself (kept; the stand-in draws no frame of its own).
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// Moves the area (screen corners) and its sliders; the four margins are accepted.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c,
                                int d);
// Scroll origin, clamped to the content.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);

// Tables: columns of doubles side by side, rows rows high, scrolled by rows. Every column
// holds the same number of rows. A click on a cell gives it the typed text (the event
// script's "type", or keys ended by Enter); a text that is no number leaves the cell as it
// was. Typing into the empty row below the last adds a row, every other column taking its
// value for new rows. After a change the edit returns the column's return code when it has
// one, else the table's code (0: the edit goes on). Handles are element handles.
int Add_Tabel_to_PS(int x, int y, int rows, int state, int code);
// A column at x, chars characters wide, showing its values with a printf format.
int Add_Doub_Column_to_Tabel(int table, int x, int chars, int state, const char* format,
                             double new_value);
// Replaces the column's values by n values; the other columns are cut or filled with their
// new-row values to the same length.
void Fill_Doub_Column_of_Tabel(int column, int n, const double* values);
// Copies at most max values of the column; the number of rows.
int Get_Doub_Column_of_Tabel(int column, double* values, int max);
int Inquire_Tabel_Length(int table);
// Empties every column of the table.
void Destroy_Tabel_Contents(int table);
// First row shown (scroll position) and its change, clamped to the rows.
int Inquire_Tabel_Scroll(int table);
void Set_Tabel_Scroll(int table, int first_row);
// Paints the table again after its columns changed; its switched-off columns stay as
// they are, with whatever the program drew over their place.
void Re_Check_Tabel(int table);
// Colour of the values of a shaded column (-1: the library's grey).
void Set_Column_Deactiv_Color(int column, int colour);
void Set_Tabel_Column_ReturnCode(int column, int code);

// A label tied to a button: drawn with its base line at (x, y) while the button is shown,
// hidden with it. The text is referenced, not copied: the caller keeps it alive and may
// change it (the sheet shows the change when it paints the button again). The aligned
// form places the text left (1), centred (2) or right (4) of x.
void Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text);
void Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text,
                                                int align);
// Font word (draw.h) and colour index of the label (-1: black, grey while shaded).
void Set_TextStyle_of_Button_PS(int button, int font, int colour);
// The label of a button as it stands now (tests and redraws).
const char* Connected_Text_of_Button_PS(int button);

void Change_Activity_PS(int handle, int state);
int ActivState_of_Button_PS(int handle);
// Buttons: the latched (pressed) look, its reset, a repaint, and the hint shown while the
// mouse rests on the button (any element may have one): after a moment's rest in the
// window, at a pause of the event script; a press, a key or a move off takes it away.
void Change_Action_State_PS(int handle, int pressed);
void Reset_Button_Frame(int handle);
void Snap_Colored_Layout_of_Single_Button(int handle);
void Set_Comment_to_Button_PS(int handle, const char* comment);
void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy);

// Decorations kept with the sheet and drawn with it: texts in a font, framed areas
// (style 1, 2 thin, higher sunken; fill colour or 0 for none) and lines. A solid pxRect
// over the sheet takes those lying wholly under it off the sheet (a page clearing its pane).
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode);
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill);
void Draw_Funny_Line_to_PS(int x1, int y1, int x2, int y2, int colour);

// Help viewer: in the window the topic's text in a sheet, or a box when no help file has
// it; headless it names the topic on standard error. Init_Helpview registers the program's
// help file (in directory) in place of all others, Append_Helpfile one more file.
void Helpview(const char* topic);
void Init_Helpview(const char* directory, const char* file);
void Append_Helpfile(const char* path);

// Start-up settings: accepted and kept (the test API reads them back).
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// The smallest and largest size of the program's window.
void ZEPSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);
void Set_Prop_Sheet_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
                            int c9, int c10, int c11, int c12, int c13, int c14);
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int pattern);
void Set_Busy_Button_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7);
void Set_Menue_Colours(int c1, int c2, int c3, int c4, int c5, int c6);
void Set_Menue_Shadow(int dx, int dy, int colour, int pattern);
void Set_Menue_Spaces(int a, int b, int c, int d, int e);
void Set_Menue_Font(int font);
void Set_Menue_Click_Time(double seconds);
void Set_Calculator_Colours(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8);
void Set_Calculator_Shadow(int dx, int dy, int colour, int pattern);
void Set_Calculator_Position(int x, int y);
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void ReSet_Calculator_Call_Allways_Flag(int on);
void Set_MouseWheel_Activity(int on);
// The library's screen saver.
void Play_Balls(void);
void Define_Screen_Care_Function(void (*fct)(void), int delay);
void Activate_Screen_Care_Function(int on);
