// Window library: keyboard and mouse.
//
// Key codes are the program's contract: plain characters as their code page 850 byte,
// Enter 13, Esc 27, Backspace 8, Tab 9, extended keys as 256 + scan code (F1 315, arrows
// 328 up, 336 down, 331 left, 333 right, ...). Backends turn physical keys into these.
//
// Module state (events.cpp): the key buffer, the mouse variables and the cursor shape.
#pragma once

inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_ESC = 27;
inline constexpr int KEY_F1 = 315;
inline constexpr int KEY_HOME = 327;
inline constexpr int KEY_UP = 328;
inline constexpr int KEY_PGUP = 329;
inline constexpr int KEY_LEFT = 331;
inline constexpr int KEY_RIGHT = 333;
inline constexpr int KEY_END = 335;
inline constexpr int KEY_DOWN = 336;
inline constexpr int KEY_PGDN = 337;
inline constexpr int KEY_INSERT = 338;
inline constexpr int KEY_DELETE = 339;

// -1 when no key waits, else the waiting key (left waiting).
int hitkey(void);
// Takes the next key, waiting for one; Esc when no key will ever come (headless).
int getkey(void);
// Modifier keys held (1 Shift, 2 Ctrl, 4 Alt).
int getkeymask(void);

// Mouse state kept by the library: position, buttons held, wheel steps (negative down).
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;
// The key that ended the last sheet edit, 0 for none.
extern int LAST_SHEET_EDIT_KEY;

// Follows the mouse while a button is held; returns the buttons still held.
int Get_Mouse_Event(void);
void msStCu(int x, int y);
// The mouse position; returns the buttons held (1 left, 2 right).
int msStat(int* x, int* y);
void setMouseCursor(int shape, int restore);
int currentMouseCursor(void);
// Hides (-1) or shows (0) the mouse cursor; the cursor is the backend's to draw.
void msVisi(int visible);
// Keeps the mouse inside a rectangle until the matching Push (restrictions nest), and
// saves and restores the mouse position (nesting too).
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Init_Mouse_Position(int x, int y);
void Config_Mouse_Event(double double_click_seconds, int click_key);
