// Window library: waiting for the user with an event mask, the one-line editors of fields
// and the context menu.
//
// GetZEPMessage waits until something the mask names happens and reports it in the
// record's first word. The bits: 0x1 left button released, 0x2 left button pressed, 0x8
// right button pressed, 0x20 mouse moved, 0x4000 wheel turned, 0x10000 key pressed (left
// waiting for hitkey/getkey), 0x80000 the user turned to the sheet, 0x40000000 time limit
// of the record's seventh word in milliseconds. Mouse events update M_XPOS, M_YPOS, M_LEFT,
// M_RIGHT and M_SCROLL before the wait returns; a right click is down only until the next
// wait, and one that the mask does not watch is lost.
//
// When the user turns to something the mask does not watch (a sheet button, typed text, a
// key or a click that the waiting code does not take) or when no event will ever come
// (headless, script used up), the user leaves the waiting code: the mouse moves off the
// screen to (-1, -1) when mouse moves or the sheet are watched, else a click lands there
// when presses are watched, else Esc is pressed when keys are watched; a mouse confined by
// Pop_Mouse_Move_Restriction cannot leave, so then Esc comes first. A held button is let
// go first when releases are watched. So every waiting loop of the program ends.
//
// Module state: none of its own (the queue, keys and mouse belong to events.cpp; the
// scroll mode of the next text edit lives in short_edit.cpp; the menu is drawn and run by
// menu.cpp and keeps nothing once it is closed).
#pragma once

inline constexpr int ZEP_MSG_LEFT_UP = 0x1;
inline constexpr int ZEP_MSG_LEFT_DOWN = 0x2;
inline constexpr int ZEP_MSG_RIGHT_DOWN = 0x8;
inline constexpr int ZEP_MSG_MOVE = 0x20;
inline constexpr int ZEP_MSG_WHEEL = 0x4000;
inline constexpr int ZEP_MSG_KEY = 0x10000;
inline constexpr int ZEP_MSG_SHEET = 0x80000;
inline constexpr int ZEP_MSG_TIMER = 0x40000000;

struct ZEPMessage {
  int word[8];  // [0] the event that ended the wait, [6] time limit in milliseconds
};

void InitZEPMessage(ZEPMessage* record);
// Returns the event bit that ended the wait (0 when nothing the mask names can happen);
// record may be null.
int GetZEPMessage(int mask, ZEPMessage* record);
// Puts the button press taken last back at the head of the event queue. A local loop that
// ends on a click outside its own element calls it, so that the click also reaches the
// element under the mouse, as with the one-line editors (which never take such a click).
void Return_Mouse_Press(void);

// One-line editors at the field's top left corner (x, y). They take typed text (replacing
// the field's content), Backspace and characters; Tab leaves towards the next field
// (result 1); Enter, cursor up and down, a click elsewhere or the end of the events leave
// with 0; Esc gives the old value back and leaves with 0. LAST_SHEET_EDIT_KEY tells the
// key that ended the edit (0 for none). The text editor holds at most visible characters, or
// the maximum length set for the next edit with Set_Short_Edit_Text_Scrollmode (the
// buffer must hold that many characters and the terminating zero).
int Short_Edit_Float(int x, int y, const char* format, double* value);
int Short_Edit_Text(int x, int y, char* buffer, int visible, int flags);
void Set_Short_Edit_Text_Scrollmode(int maximum_length);

// Context menu: Menue_Manager shows a record of entries as a pop-up menu, lets the user
// choose one, puts back what lay under the menu and then runs the chosen entry's action
// with (entry number from 1, 0). Returns the chosen entry number, 0 for none.
//
// The menu record:
// - count: the number of entries (nothing is shown for none);
// - font: 0 the sheet font; 1 to 0xFFF a size in points of the proportional face, of
//   which the library takes the nearest it has (the program's menus give 13); from 0x1000
//   a font word as for pxSFnt (draw.h), bold and italic bits included;
// - x, y: the top left corner on the screen; both 0 for the mouse position. The menu is
//   moved as far as needed to lie wholly on the screen;
// - flags: the caller's; the library reads none of its bits.
// An entry: its text (code page 850; none shows an empty line); enabled (0: drawn grey and
// not choosable); checked (non-zero: a tick before the text); an identifier and flags of
// the caller's, not read; the action (none: choosing only returns the number).
//
// One line per entry; the enabled entry under the mouse is highlighted. A left click on an
// enabled entry chooses it (a press on the menu, or a drag into it, chooses on the release
// over an enabled entry); a click on a grey entry or the frame does nothing. Cursor up and
// down move the highlight over the enabled entries (round the ends), Enter chooses the
// highlighted one. Esc, Enter with nothing highlighted, a left or right click outside the
// menu close it with 0; those clicks are the menu's and go no further. "button N" (the
// event script) chooses entry N; a number that is out of range or grey closes the menu.
// Anything else the user turns to (typed text, other keys, the wheel, closing the window)
// closes the menu and stays queued for the program, and so does the end of the events
// (headless, the script used up). Afterwards no mouse button the menu took is down.
struct ZEPMenuEntry {
  const char* text;
  int enabled;
  int checked;
  const char* identifier;
  int flags;
  void (*action)(int, int);
};
struct ZEPMenu {
  int count;
  int font;
  int x, y, flags;
  const ZEPMenuEntry* entries;
};
int Menue_Manager(const ZEPMenu* menu);
// The special-character chooser: the chosen code page 850 character, negative for none.
// Headless the first character of a "type" line at the head of the queue is chosen.
int Get_UserSelected_SpecialCharacter(int a, int b);
