// Window library: waiting for the user with an event mask, the one-line editors of fields,
// the context menu and the special-character chooser.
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
// scroll mode of the next text edit lives in short_edit.cpp; the menu and the special-
// character chooser are drawn and run by menu.cpp and chooser.cpp and keep nothing once they
// are closed).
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

// One-line editors at the field's top left corner (x, y). With a user in front of the
// window they wait for what the user does after the field opened. They take typed text
// (replacing the field's content) and keys: the first character replaces the value shown,
// Backspace, Delete and the cursor keys left, right, Home and End edit it; moves of the
// mouse pass. Tab leaves towards the next field (result 1); Enter, cursor up and down, a
// click elsewhere or the end of the events leave with 0; Esc gives the old value back and
// leaves with 0. A number field given a text that is no number keeps its value, and the
// user is told so in a box. LAST_SHEET_EDIT_KEY tells the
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
// The special-character chooser: lets the user pick one character that a German keyboard
// does not offer and returns its code page 850 code, negative for none.
//
// The two values are those that a menu entry's action receives and passes on (the entry
// number and 0 from Menue_Manager); the chooser reads neither of them: it always comes up
// at the mouse, which after a menu lies where the user chose the entry.
//
// The characters: the upper half of code page 850, 0x80 to 0xFE, as the program shows them,
// its symbol glyphs laid over some code page characters included (0xC0 shows gamma, ...):
//   letters   Ç ü é â ä à å ç è ï ì Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü ø Ø ƒ á í ó ñ Ñ Á Â À ð Ð
//             Ê Ë È ı Î Ï Ì ß Ô õ Õ þ Þ Ú Û Ù Ý
//   Greek     α β γ δ ε η θ ϑ λ μ ν π ρ σ τ φ ψ Δ Σ
//   signs     ° ² ³ ¹ ± × ÷ ≤ ≥ ∞ → ‰ ⌀ µ § ¶ £ ƒ ¤ ¬ ½ ¼ ª º ¿ ¡ « » ¦ ¯ ´ ¨ ¸ ■
//   boxes     ▒ │ ┤ ╣ ┐ ┬ ├ ─ ╚ ╔ ╩ ═ ┘ █ ▄ ▀
// (alpha and ³ stand in more than one cell, as the program shows more than one byte so).
// Three bytes are not offered: 0xCE, the mark-up byte that texts and print lists read as
// the start of an instruction, and 0xF0 (soft hyphen) and 0xFF (no-break space), which show
// nothing. The printable characters below 0x80 are all on the keyboard.
//
// The chooser is a small modal sheet titled "Sonderzeichen" with its top left corner at the
// mouse, moved as far as needed to lie wholly on the screen, and a grid of 16 x 8 cells in
// the order of the codes (0x80 top left, 0x8F top right, 0xF0 bottom left; the cells of the
// bytes not offered stay empty). The cell under the mouse is highlighted. A left click on a
// cell chooses it (a press on the sheet, or a drag onto a cell, chooses on the release over
// it); a click on an empty cell, the title or the frame does nothing. The cursor keys move
// the highlight (left and right through the rows, up and down the column, round the ends;
// from none to the first cell), Enter chooses the highlighted cell. Typed text chooses its
// first character when it may be chosen (printable below 0x80, or offered), else none; this
// is also how the event script chooses without the mouse ("type °"). Esc, Enter with
// nothing highlighted, the close box, closing the window, a left or right click outside the
// sheet close it with none; those are the chooser's and go no further. Anything else the
// user turns to (other keys, the wheel, a sheet button of the script) closes it with none
// and stays queued for the program, and so does the end of the events (headless, the
// script used up). What lay under the sheet is put back; afterwards no mouse button the
// chooser took is down.
int Get_UserSelected_SpecialCharacter(int a, int b);
