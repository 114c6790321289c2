// How a host program configures the load-structure editor: mode and imperfection types,
// the assistant's load schemes, annotations allowed per object kind, the page switches for
// fatigue and load-duration class, help key, load-case limit with the program's name, the
// import hook; the state block "EINWIRK-STATE" that hands these settings to a separate
// editor program; and lookups of single objects by identity.
//
// "EINWIRK-STATE" version 0, one item a line: "\nEINWIRK-STATE 0\n", "mode imperf_types",
// "scheme_choice n_schemes", n_schemes switches, the four note switches, show_fatigue,
// show_kled, «help_key», lastf_limit, «program_name».
//
// Module state (Loadeditor_State.settings, loadeditor_state.h): the settings below with their start values, and the
// scheme table of the assistant (switches and the chosen position among offered schemes).
#pragma once

#include <cstdio>

struct Einw;

inline constexpr int kLoadSchemes = 10;
inline constexpr int kStateSchemes = 20;
inline constexpr int kHelpKeyMax = 49;
inline constexpr int kProgramNameMax = 43;

extern int (&Einw_Notes_Allowed)[4];  // actions, folders, load cases, imperfections
extern int& Einw_Show_Fatigue;
extern int& Einw_Show_Kled;
extern char (&Einw_Help_Key)[kHelpKeyMax + 1];
extern int& Einw_Lastf_Limit;  // -1: no limit
extern char (&Einw_Program_Name)[kProgramNameMax + 1];
extern void (*&Einw_Import_Hook)();
// Switches of the assistant's scheme slots and the chosen position among the offered ones.
extern int (&Load_Scheme_Enabled)[kLoadSchemes];
extern int& Load_Scheme_Choice;

struct EinwState {
  int mode;
  int imperf_types;
  int n_schemes;
  int scheme_choice;
  int schemes[kStateSchemes];
  int notes[4];
  int show_fatigue;
  int show_kled;
  char help_key[50];
  int lastf_limit;
  char program_name[50];
};

// Sets Einw_Mode and Einw_Imperf_Types; returns the types.
int Set_Einw_Mode(int mode, int imperf_types);
void Set_Einw_Help_Key(const char* text);
void Set_Einw_Notes_Allowed(int einw, int ordner, int lastf, int imperf);
void Set_Einw_Show_Fatigue(int on);
void Set_Einw_Show_Kled(int on);
void Set_Einw_Lastf_Limit(int limit, const char* program_name);
void Set_Einw_Import_Hook(void (*hook)());

// Slots 0 .. min(count, 10) - 1 take the switches; at default_slot the choice becomes the
// number of switched-on slots up to it minus one.
void Set_Load_Schemes(const int* switches, int default_slot, int count);
// The switches of slots 0 .. min(max, 10) - 1, count 10, and as default slot the highest of
// those slots whose position among the switched-on slots is the choice (0 when none).
void Get_Load_Schemes(int* switches, int* default_slot, int* count, int max);

// Settings into a record and back; 0 for no record.
int Get_Einw_Args(EinwState* state);
int Set_Einw_Args(const EinwState* state);
// 0 for no stream or record, else 1 unless the stream reports an error.
int Write_Einw_State(std::FILE* file, const EinwState* state);
// 1 when the block was read; a missing item ends the reading with 0 and leaves the rest.
int Read_Einw_State(std::FILE* file, EinwState* state);

// Lookups by identity.
const char* Get_Einw_Text(int id);
const char* Get_Lastf_Text(int id);
const char* Get_Imperf_Text(int id);
// Identity of the load case's action; 0 when the load case or its action is absent.
int Get_Lastf_Einw_Id(int id);
// 1 with number, kind and category of the action; 0 (outputs untouched) when absent.
int Get_Einw_Info(int id, int* nr, int* kind, int* category);
// The action at a 0-based position, null beyond the end.
Einw* Get_Einw_At(int pos);
