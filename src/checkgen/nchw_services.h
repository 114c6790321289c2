// The check editor's small services for the calculation side and for a host program: the
// names of the catalogue and the factor file, the state record "NACHWEISE-STATE", the
// translation of a check's option values between the calculation side's parameter order and
// the slots of its type's option buttons, counts of checks by type and analysis, the limit
// warning of load collectives, "_BOP.EIN", the print switches, the extra buttons of the
// editor dialog, the renumbering of scope objects and the release of the catalogue.
//
// "NACHWEISE-STATE" version 0, one item a line: "\nNACHWEISE-STATE 0\n", flags, the four
// generation limits, the annotation switch, the five rule defaults, the automatic rule
// switch, «catalogue name», «factor-file name», Nchw_Use_Extr, «help key», the collective
// limit, «program name» (texts framed by the bytes 0xAE 0xAF).
//
// "_BOP.EIN" (the concrete material factors for the calculation side): "V2", then the eight
// Material_Gamma values, each " %.2f", on one line.
//
// Module state (Checkgen_State.nchw_services, checkgen_state.h): the two file names, the editor's
// switches below, the collective limit with the program's name, the type filter, the extra
// buttons, the print switches, the page redraw of a shown rule and the icon picture.
// Reset_Nchw_Services restores the start values.
#pragma once

#include <cstdio>

struct Nchw;

inline constexpr int kNchwFileNameMax = 63;
inline constexpr int kNchwStateFileNameMax = 32;
inline constexpr int kLkomProgramNameMax = 43;
inline constexpr int kNchwExtraButtons = 4;
inline constexpr int kNchwPrintPrefixMax = 47;

extern int& Nchw_Use_Extr;      // 1: checks carried by rules and collectives; 0 collectives only
extern int& Nchw_Calc_Mode;     // bit of extr_modes/lkom_modes that decides (nothing changes it)
extern int& Nchw_Auto_LkomGen;  // a new check without extremisation gets the standard rule
extern int& Lkom_Total_Limit;   // collectives the host allows in all; negative: no limit
extern char (&Lkom_Limit_Program)[kLkomProgramNameMax + 1];

// Installed by the editor dialog for its time: non-zero accepts a check-type id.
using NchwTypFilter = int (*)(int typ_id);
extern NchwTypFilter& Nchw_Editor_Filter;

struct NchwExtraButton {
  char picture[51];
  char label[88];
  void (*handler)();
};
extern NchwExtraButton (&Nchw_Extra_Buttons)[kNchwExtraButtons];
extern int& Nchw_Extra_Button_Count;

extern int &Nchw_Print_Options, &Nchw_Print_Rules, &Nchw_Print_Objects, &Nchw_Print_Lkom_Table;
extern int& Nchw_Print_Bookmarks;
extern char (&Nchw_Print_Prefix)[kNchwPrintPrefixMax + 1];

// --- File names ------------------------------------------------------------------------------

// At most 63 characters kept; null restores "nachweis.def" ("nachweis.val").
void Set_Nachweis_Def_Name(const char* name);
void Set_Nachweis_Val_Name(const char* name);
const char* Nachweis_Def_Name();
const char* Nachweis_Val_Name();

// --- State record ------------------------------------------------------------------------------

struct NchwState {
  int flags;
  int limits[4];  // rule, gen, mid, now
  int annotations;
  int lkomgen_defaults[5];
  int auto_lkomgen;
  char def_name[260];
  char val_name[260];
  int use_extr;
  char help_key[50];
  int lkom_total_limit;
  char program_name[50];
};

// 1, or 0 for a null record.
int Get_Nchw_State(NchwState* state);
// Applies the record (limits through Set_Lkom_Limits, file names cut to 32 characters, help
// key to 49, program name to 43); 1, or 0 for a null record.
int Set_Nchw_State(const NchwState* state);
// 0 for a null file or record, else 1 unless the file reports an error.
int Write_Nchw_State(std::FILE* file, const NchwState* state);
// 1 when read up to the collective limit (the last text may be missing); 0 at the first
// number that cannot be read, with what was read kept.
int Read_Nchw_State(std::FILE* file, NchwState* state);

// --- Option values in two orders -----------------------------------------------------------------

// For each parameter p = 1..n_values the first button j < min(n_buttons, n_slots) of the
// type with id p and kind 1 or 2 takes values[p-1] into slots[j]; the other slots are 0.
// Returns min(n_buttons, n_slots), or 0 with zeroed slots when the catalogue cannot be read
// or has no such type.
int Nchw_Options_To_Editor(int typ_id, const int* values, int n_values, int* slots, int n_slots);
// The reverse: values[p-1] = slots[j] for the same button j; parameters without one are 0.
int Nchw_Options_From_Editor(int typ_id, const int* slots, int n_slots, int* values, int n_values);
// The value of parameter p of a check: the option slot of the first button of its type with
// id p and kind 1 or 2; 0 without such a button, a type or a check.
int Nchw_Option_Value(const Nchw* check, int p);

// --- Counts --------------------------------------------------------------------------------------

// Active checks (flags not 0) of the type.
int Count_Active_Nchw_Of_Type(int typ_id);
// By the rechenmodus of each check's type: 1 linear, 2 nonlinear, 3 both.
void Count_Nchw_By_Rechenmodus(int* n_linear, int* n_nonlinear);

// --- Limit warning
// ---------------------------------------------------------------------------------

void Set_Lkom_Total_Limit(int limit, const char* program_name);
// Shows the box "Warnung" when the collectives of all checks (collectives, the counts of
// their generation rules taken absolute, one for each check) exceed Lkom_Total_Limit.
void Warn_Lkom_Total_Limit();
// Shows the box "Warnung" for a generation of the check that stopped at Lkom_Limit_Gen
// with `count` collectives: the check is designed on none of them.
void Warn_Lkom_Gen_Limit(const Nchw* check, int count);

// --- Settings and switches
// -------------------------------------------------------------------------

void Set_Nchw_Flags(int value);
void Set_Nchw_Use_Extr(int value);
void Set_Nchw_Auto_LkomGen(int value);
void Get_Holz_Gamma_M(double* persistent, double* earthquake, double* accidental);
// With Nchw_Flags 0x04: "<first four characters of prefix>_BOP.EIN" in the working
// directory, replaced whole through a temporary file. A prefix holding a path separator
// writes nothing. 1 when written, else 0 (the old file stays).
int Write_BOP_EIN(const char* prefix);
void Set_Nchw_Print_Parts(int options, int rules, int objects);
void Set_Nchw_Print_Lkom_Table(int value);
void Set_Nchw_Print_Bookmarks(int value, const char* prefix);
// Appended while fewer than four exist; otherwise ignored.
void Add_Nchw_Extra_Button(const char* picture, const char* label, void (*handler)());

// --- Pages and tree
// -----------------------------------------------------------------------------------

// The rule page of the editor dialog installs its redraw here while it is shown.
void Set_Extr_Page_Redraw(int (*redraw)());
// The redraw's result while a rule's page is shown; 0 otherwise.
int Refresh_Extr_Page();

struct NchwIconPicture {
  int palette[6];  // black, grey 192, grey 128, red, -1 transparent, white
  int filled;
};
// Fills the palette on the first call.
const NchwIconPicture* Init_Nchw_Icon_Colours();

// For every selected-objects scope (choice 2) of kind `kind` (any kind when negative): with
// finish 0 entries equal to old_id become -new_id; with finish 1 every entry its absolute
// value. A renumbering runs finish 0 per changed id, then finish 1 once.
void Renumber_Nchw_Scope_Ids(int old_id, int new_id, int finish, int kind);

// 1 when automatic extremisation rules apply to the check: Nchw_Flags 0x20, its type an
// ultimate-limit-state-only Eurocode type with linear analysis and none of 81, 82, 43, 224,
// and Auto_Extr_Mask not 0.
int Nchw_Has_Auto_Extr(const Nchw* nchw);

// Frees every check, then the catalogue (count, head, tail, loaded flag cleared).
void Free_Nw_Katalog();

// Back to the start values (the tests reset this module singly); defined beside the record
// in checkgen_state.cpp.
void Reset_Nchw_Services();
