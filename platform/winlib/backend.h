// Window library: the seam between the retained model and the backend that shows it.
//
// The model (sheets, boxes, drawing) is the same for every backend. A backend shows the
// virtual screen, turns what the user does into events of the queue below, and shows
// boxes. The headless backend (headless.cpp) reads its events from the event script
// WINLIB_SCRIPT and writes boxes to standard error; an interactive window backend installs
// itself with Winlib_Set_Backend before the first sheet is edited.
//
// Module state (events.cpp): the event queue and the installed backend.
#pragma once

#include <memory>
#include <string>
#include <vector>

// One thing the user did. Script lines: "button CODE", "answer yes|no", "key CODE",
// "click X Y", "type TEXT", "shot FILE.png"; text is UTF-8 as written in the script.
// Typed text fills the field clicked last (else the sheet's first field) and moves the
// focus on to the next field, as in a form. The mouse alone: "move X Y" moves it,
// "press X Y" puts the left button down and keeps it held until "release X Y" (a "click"
// is released as soon as the program follows the mouse), "wheel N" turns the wheel by N
// steps (negative down), "rightclick X Y" clicks the right button there (it counts as
// down for the one wait that reports it). "pause" marks a moment in which the user does
// nothing: keys after it are not yet waiting before it (hitkey does not see past it), and
// whoever next waits for the user lets it pass (a sheet shows then the hint of the element
// the script moved the mouse onto, as after a rest of the mouse in the window). "close"
// closes the window: the innermost sheet ends with its close code
// (Set_Windows_Break_Button), as if its cancel button were pressed.
struct WinlibEvent {
  enum Kind {
    Button, Answer, Key, Click, Type, Shot, Move, Press, Release, Wheel, Pause, Close, RightClick
  };
  Kind kind = Button;
  int code = 0;  // button code, key code, wheel steps, or 1 yes / 0 no for an answer
  int x = 0;
  int y = 0;
  std::string text;
};

// A message or question box as shown (texts code page 850).
struct WinlibBox {
  std::string title;
  std::vector<std::string> lines;
  int symbol = 0;
  bool question = false;
  int preselected = 0;  // questions: 1 yes preselected
  int answer = 0;       // questions: 1 yes, 0 no
  bool scripted = false;  // the answer came from the event queue, not the preselection
};

class WinlibBackend {
 public:
  virtual ~WinlibBackend() = default;
  // Moves what the user did into the event queue. With wait it may block for a while
  // (a backend returns now and then with nothing queued, so that the sheet's call-always
  // function keeps running). false when no event will ever come.
  virtual bool Pump(bool wait) = 0;
  // Shows the virtual screen (pixels 0xXXRRGGBB, rows of stride bytes).
  virtual void Present(const unsigned char* pixels, int width, int height, int stride) = 0;
  // Shows a box and, for a question, fills in box->answer and box->scripted.
  virtual void Show_Box(WinlibBox* box) = 0;
  virtual void Show_Help(const char* topic) = 0;
  // Whether waiting (ZEPSleep) has a use: false when nobody watches.
  virtual bool Watched() const = 0;
  // The pointer, for a backend that has one: its shape (setMouseCursor's numbers: 6
  // waiting, 18 hand, any other the normal arrow) and a move of it by the program to a
  // position of the virtual screen.
  virtual void Show_Pointer(int /*shape*/) {}
  virtual void Move_Pointer(int /*x*/, int /*y*/) {}
};

// The backend in use; the headless one is installed on first use when none was set.
WinlibBackend& Winlib_Backend(void);
void Winlib_Set_Backend(std::unique_ptr<WinlibBackend> backend);
std::unique_ptr<WinlibBackend> Winlib_Make_Headless_Backend(void);
// The window backend; null when no window can be opened (no display).
std::unique_ptr<WinlibBackend> Winlib_Make_Window_Backend(void);

// The event queue.
void Winlib_Push_Event(const WinlibEvent& event);
// The next event without taking it; false when the queue is empty.
bool Winlib_Peek_Event(WinlibEvent* event);
bool Winlib_Take_Event(WinlibEvent* event);
// Parses one script line; false with a German message for a line that is not an event.
// Blank and comment lines parse to false with an empty message.
bool Winlib_Parse_Event(const std::string& line, WinlibEvent* event, std::string* error);
// Queues the events of a script file; false when it cannot be read.
bool Winlib_Load_Script(const char* path);
