// The property pages of the load structure: one page each for an action, a load-case
// folder, a load case and an imperfection, and two hint pages, in the right half of the
// editor dialog. The elements of all pages are defined once on the dialog's sheet, switched
// off and bound to the page variables; showing a page loads the object and switches its
// elements on. The sheet's return codes 19 to 47 change the shown object at once.
//
// Module state (Loadeditor_State.pages, loadeditor_state.h): the page origin, the element handles, the page variables,
// the texts of the choice lists, the remembered choices of the run, the settings the dialog
// gives the pages (offered load-case types and folder kinds, what may be created, the
// objects that must stay) and whether the note on "Eigenwert" was shown.
#pragma once

#include <vector>

struct Einw;
struct Ordner;
struct Lastf;
struct Imperf;

// What the dialog tells the pages.
struct EinwPageSettings {
  std::vector<int> lastf_types{1, 999, 2};      // offered load-case types
  std::vector<int> ordner_kinds{0, 999, 1, 2};  // offered folder kinds
  int new_einw = 1, new_ordner = 1, new_lastf = 1, new_imperf = 1;  // creation allowed
  int keep_einw_id = -1, keep_lastf_id = -1, keep_imperf_id = -1;   // may not be deleted
  int lastf_need_einw = 0;  // "keine" only for load cases without action
};
EinwPageSettings& Einw_Page_Settings();

// The current object may not be deleted (set by each Show).
extern int& Einw_Delete_Locked;
// Remembered choices of the run: new load cases and folders take them.
extern int& Einw_Last_Lastf_Type;
extern int& Einw_Last_Group;
extern int& Einw_Last_Ordner_Kind;

// Longest text of a choice list's entries; later entries are left out.
inline constexpr int kChoiceTextLimit = 2950;

// Element definitions at the page origin (X, Y) = sheet left edge + 72, sheet top.
void Define_Einw_Page(int x, int y);
void Define_Ordner_Page(int x, int y);
void Define_Lastf_Page(int x, int y);
void Define_Imperf_Page(int x, int y);
// All four at once, with the kind labels attached.
void Define_Einw_Pages(int x, int y);
// The page origin after the user moved the dialog's sheet: the elements move with the
// sheet, what the pages draw themselves follows this point.
void Set_Einw_Page_Origin(int x, int y);

void Show_Einw_Page(Einw* einw);
void Show_Ordner_Page(Ordner* ordner);
void Show_Lastf_Page(Lastf* lastf);
void Show_Imperf_Page(Imperf* imperf);
void Show_Start_Hint();
void Show_Unassigned_Hint();
void Hide_Einw_Page();
void Hide_Ordner_Page();
void Hide_Lastf_Page();
void Hide_Imperf_Page();

// Builds the labels of the kind and category buttons for Einw_Mode and, with attach, ties
// them to the action page's buttons.
void Make_Einw_Kind_Labels(int attach);

// A sheet return code for the pages (19 to 47): changes the shown object; 1 when the code
// was one of theirs.
int Handle_Einw_Page_Code(int code);

// A name as typed, made safe for the text blocks: apostrophes become "`", the name frames
// « » (0xAE, 0xAF) become '"', and control bytes (byte 1 codes line ends) blanks.
void Clean_Typed_Name(char* text);

// Element handle of a page element by its return code (the first one with that code:
// the first of a row of radio buttons), and of the kind and category button k (1-based).
int Einw_Page_Element(int code);
int Einw_Kind_Button(int kind);
int Einw_Category_Button(int category);
int Lastf_Group_Button(int group);
// The folder entries of the last parent or folder list, in order (entry 1 first).
const std::vector<const Ordner*>& Einw_Listed_Ordner();
