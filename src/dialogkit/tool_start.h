// Starting the environment's tools: the component picker, the plan editor, the photo viewer
// and the archive unpacker, and the wait box shown while the picker or the plan editor runs.
//
// Every tool is found in the installation's EXEC directory (ZEPGetEnv) and started with an
// argument vector, never through a shell; an argument holding a control character is
// refused before anything starts.
//
// Module state (tool_start.cpp): the picker's result record and the handle of the photo
// viewer last started. Reset_Tool_Starts clears both (tests).
#pragma once

#include <string>
#include <vector>

// What the component picker chose. The program uses only the archive flag, the component
// identifier (directory and base name) and the archive path; the other fields are kept as
// the picker wrote them. Each text ends with a zero and is cut to its field.
struct Component_Pick {
  int first_number;
  int second_number;
  int archive_flag;
  char text1[40];
  char text2[40];
  char text3[40];
  char identifier[260];
  char text5[40];
  char text6[40];
  char archive_path[256];
};

// A byte below 0x20 or 0x7F: such a text is never handed to a tool.
bool Has_Control_Character(const std::string& text);
// The environment directory ("EXEC", "TEMP", ...) when it is set and exists, else null.
const char* Known_Tool_Directory(const char* key);

// Starts the picker with the mode, waits with the wait box while its window is open and
// reads its result. The record is overwritten by each run that reads a result; null when
// the picker is already open (with a box), EXEC is unknown, the tool does not start, no
// result came back or the identifier it names is not a plain path (with a box).
Component_Pick* Run_Component_Picker(int mode);

// Starts the plan editor on the argument(s) and waits while its window is open: 1 once the
// window has gone, 0 when it was not started (already open: with a box).
int Run_Plan_Editor(const char* first);
int Run_Plan_Editor(const char* first, const char* second);

// Starts the photo viewer detached on the argument, or brings up the viewer still running
// from an earlier call. Returns the viewer's process handle, 0 after a box (no EXEC, viewer
// not installed, argument refused).
int Run_Photo_Viewer(const char* argument);

// Unpacks the named files of the archive, without their directories, into the target
// directory, answering yes to every question of the unpacker. 0 done, 1 archive not
// readable, 2 target not a writable directory, 3 no EXEC directory, 4 no TEMP directory,
// 5 the unpacker failed, is missing, or a name was refused (control character, or a
// leading '-' that the unpacker would take as a switch). Its output goes to a private
// temporary file that is removed afterwards.
int Extract_7z_Archive(const char* archive, const std::vector<std::string>& names,
                       const char* target);

// The wait box: 260 x 60 pixels centred on the screen with the text and ten squares, the
// mouse cursor set to 6 while it shows. Each step lights the next square (after the tenth
// the first again). Closing sets the cursor 0 and puts the screen under the box back.
// `text_x_offset` is the text's distance left of the centre (110 picker, 130 plan editor).
void Open_Tool_Wait_Box(const char* text, int text_x_offset);
// The wait box while a started tool's window is awaited (30 polls 100 ms apart) and while
// it stays open (a step every 120 ms); the title's first `length` characters are compared.
void Wait_For_Tool_Window(const char* title, int length, const char* text, int text_x_offset);
void Step_Tool_Wait_Box(void);
void Close_Tool_Wait_Box(void);

void Reset_Tool_Starts(void);
