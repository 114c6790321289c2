// Window library: the test API. Tests drive the same layer as a user: they queue events,
// read the boxes that were shown and the texts that were drawn, and save the screen.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/winlib/backend.h"

struct WinlibDrawnText {
  int x;
  int y;
  std::string text;  // code page 850 as drawn
};

// Drops every sheet, box, event, drawing and cached path: the state of a fresh process.
void Winlib_Reset(void);
// The sheets' call-sometimes function (Set_CallSometimesFunc_to_PS), null when none.
void (*Winlib_CallSometimesFunc(void))(void);
// Installs a backend with a user in front of it whose only actions are the queued events:
// a press is held until its release and waiting really waits. Winlib_Reset drops it.
void Winlib_Use_Watched_Backend(void);
// Queues one event given as a script line (UTF-8); false for a line that is not an event.
bool Winlib_Queue(const std::string& line);
int Winlib_Queued_Events(void);
const std::vector<WinlibBox>& Winlib_Boxes(void);
const std::vector<WinlibDrawnText>& Winlib_Drawn_Texts(void);
// Writes the virtual screen as PNG, as the user sees it (a shown hint over it); false when
// it cannot be written.
bool Winlib_Save_Png(const char* path);
// The rows of a string list of the innermost sheet (code page 850); empty when none.
std::vector<std::string> Winlib_Stringlist_Rows(int list);
// The hint of a button of the innermost sheet.
std::string Winlib_Button_Comment(int handle);
// The box of an element of the innermost sheet where it stands on the screen (corners
// inclusive, moved with the sheet) and its activity state (0: switched off), handle order.
struct WinlibElementBox {
  int handle;
  int x1, y1, x2, y2;
  int state;
};
std::vector<WinlibElementBox> Winlib_Element_Boxes(void);
// The values a start-up setting (Set_Menue_Spaces, ...) was last given; empty when never.
std::vector<double> Winlib_Kept_Setting(const char* name);
// The next count calls of ZEPKeyFileWrite move no bytes, as on a full disk.
void Winlib_Fail_KeyFile_Writes(int count);
// The last contour set-up given to pxSCnt (count -1 before the first): its arguments, with
// the levels and colours copied (two levels when steps has bit 256).
struct WinlibContourSetup {
  int mode = 0;
  int count = -1;
  std::vector<float> levels;
  std::vector<int> colours;
  int steps = 0;
};
const WinlibContourSetup& Winlib_Contour_Setup(void);
// The application number CurOb_Application_Number answers (81 after Winlib_Reset); the
// program never changes it, the tests of the host-dependent rules do.
void Winlib_Set_Application_Number(int number);
// Colour of one screen pixel as 0xRRGGBB.
unsigned Winlib_Pixel(int x, int y);
// How many saved screen rectangles are kept (not yet restored or discarded).
int Winlib_Saved_Rectangles(void);

// The environment's tools: a stand-in that ZEPSpawnv calls in place of reporting the tool
// as not installed, with the mode, the path and the null-ended argument vector exactly as
// passed; it may write files and returns the tool's exit code. An empty function takes the
// stand-in away. Winlib_Reset drops it and the record of calls.
struct WinlibToolCall {
  int mode;
  std::string path;
  std::vector<std::string> argv;  // without the closing null
};
void Winlib_Set_Tool_Stand_In(std::function<int(int, const char*, const char* const*)> tool);
// Every call of ZEPSpawnv since the last reset, with or without a stand-in.
const std::vector<WinlibToolCall>& Winlib_Tool_Calls(void);
// What a started tool's window and process look like from outside. A start in mode 1 or 2
// whose stand-in answers >= 0 gets a process handle that CheckZEPProcess reports running
// until Winlib_End_Tool_Process ends it. FindZEPWindow finds the window of the title for
// the next `polls` calls that compare a beginning of it (0: the window is gone). Each call
// of ShowZEPProcessWindow is kept as (handle, mode). Winlib_Reset drops all of it.
void Winlib_Set_Tool_Window(const char* title, int polls);
void Winlib_End_Tool_Process(int handle);
int Winlib_Running_Tool_Processes(void);
const std::vector<std::pair<int, int>>& Winlib_Shown_Process_Windows(void);
