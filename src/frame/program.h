// The program's entry and start-up: the component's input file read into the one wall
// record, the graphics mode, the look of the screen, the signal handler, then the main
// sheet and its loop (main_sheet.h).
//
// Module state: Cur_Component (the one wall record of the process), the program colours
// that the dialogs use, and the environment colours looked up at start-up.
#pragma once

#include <cstdio>

struct ComponentData;

extern ComponentData* Cur_Component;

// Program colours, looked up at the very start.
extern int Color_Value_Text;
extern int Color_Blue;
extern int Color_Dark_Green;
extern int Color_Green;
extern int Color_Bar;
extern int Color_Tab_Header;
extern int Color_Grey_Value;
extern int Color_Inactive;

// Palette entry 3 (light grey) as the program knows it, and the grey the result views use.
inline constexpr int LGREY_CI = 3;
extern int Default_Grey_CI;
// The environment's colours: button face, sheet background, shadow, line, light edge.
extern int BUTTON_CI;
extern int MENUE_CI;
extern int MENUE_SHAD_CI;
extern int MENUE_LIN_CI;
extern int MENUE_SUN_CI;

// Size of the virtual screen the program works on.
inline constexpr int Main_Screen_Width = 1050;
inline constexpr int Main_Screen_Height = 750;

// The whole program: the usage line without an argument (result 0), else the component
// named by the first argument is worked on until the user ends. The result is the exit
// code; failures of the start-up end the process with a non-zero code.
int Program_Main(int argc, char** argv);

// Start-up, main sheet and loop; returns 1 when the user ended with "Ende".
int Main_Loop(void);

// The end callback of the signal sheet: leaves the sheets and the graphics mode and ends
// the process with exit code 0.
[[noreturn]] void Exit_Program(void);

// The one-time look of the screen: palette, environment colours, menus, calculator,
// sheets, screen saver, mouse and help, with the settings of the process environment.
void Init_Screen_Settings(void);

// Opens the component's input file for reading, made from the installation's template
// when it does not exist yet. Null after the console message when neither can be opened,
// and when a file of that name exists but cannot be read (no permission, a directory, an
// I/O error): such a file is left exactly as it is.
FILE* Open_Component_Input_File(void);
