// The loadeditor library's state record, the published names bound into it, and the
// library's reset (see loadeditor_state.h).
#include "loadeditor/loadeditor_state.h"

#include "loadeditor/einw_tree.h"
#include "loadeditor/library.h"

// Holds the one instance of the editor's state, binds each published name to a member of it, and
// puts it back to its start values on request. A write through a name such as Einw_Head changes
// the record itself, so code using the name and code using Loadeditor_State see the same value.
// The record copies its default hooks from constants defined elsewhere, so its contents are set by
// a constructor at start-up: initialisers of globals in other source files must not count on them
// yet.
LoadeditorState Loadeditor_State;

// The published names of the module headers: references into the record, bound at constant
// initialisation, so they are valid before any code runs.
// einw_model.h
Einw*& Einw_Head = Loadeditor_State.model.einw_head;
Einw*& Einw_Tail = Loadeditor_State.model.einw_tail;
Ordner*& Ordner_Head = Loadeditor_State.model.ordner_head;
Ordner*& Ordner_Tail = Loadeditor_State.model.ordner_tail;
Lastf*& Lastf_Head = Loadeditor_State.model.lastf_head;
Lastf*& Lastf_Tail = Loadeditor_State.model.lastf_tail;
Imperf*& Imperf_Head = Loadeditor_State.model.imperf_head;
Imperf*& Imperf_Tail = Loadeditor_State.model.imperf_tail;
int& Einw_Count = Loadeditor_State.model.einw_count;
int& Ordner_Count = Loadeditor_State.model.ordner_count;
int& Lastf_Count = Loadeditor_State.model.lastf_count;
int& Imperf_Count = Loadeditor_State.model.imperf_count;
int& Einw_Last_Id = Loadeditor_State.model.einw_last_id;
int& Lastf_Last_Id = Loadeditor_State.model.lastf_last_id;
int& Imperf_Last_Id = Loadeditor_State.model.imperf_last_id;
int& Einw_Mode = Loadeditor_State.model.einw_mode;
int& Einw_Imperf_Types = Loadeditor_State.model.einw_imperf_types;
// A reference to the whole array, not a pointer to its first row, so sizeof and both dimensions
// stay known to callers.
char (&Alt_Group_Names)[kAltGroups][kAltGroupNameSize] = Loadeditor_State.model.alt_group_names;
int& Schnee_Option = Loadeditor_State.model.schnee_option;
int& Einw_Last_Category = Loadeditor_State.model.einw_last_category;
Einw*& Einw_Cur = Loadeditor_State.model.einw_cur;
Ordner*& Ordner_Cur = Loadeditor_State.model.ordner_cur;
Lastf*& Lastf_Cur = Loadeditor_State.model.lastf_cur;
Imperf*& Imperf_Cur = Loadeditor_State.model.imperf_cur;
int& Einw_Unassigned_Chosen = Loadeditor_State.model.einw_unassigned_chosen;
// einw_tables.h
std::vector<EinwRow>& Einw_Rows = Loadeditor_State.tables.einw_rows;
// Bound to the vector, not to its elements: the name survives a reallocation, while a pointer or
// reference to a single row does not.
std::vector<OrdnerRow>& Ordner_Rows = Loadeditor_State.tables.ordner_rows;
std::vector<LastfRow>& Lastf_Rows = Loadeditor_State.tables.lastf_rows;
std::vector<ImperfRow>& Imperf_Rows = Loadeditor_State.tables.imperf_rows;
int& Einw_Rows_Used = Loadeditor_State.tables.einw_rows_used;
int& Ordner_Rows_Used = Loadeditor_State.tables.ordner_rows_used;
int& Lastf_Rows_Used = Loadeditor_State.tables.lastf_rows_used;
int& Imperf_Rows_Used = Loadeditor_State.tables.imperf_rows_used;
int& Einw_Rows_Width = Loadeditor_State.tables.einw_rows_width;
int& Ordner_Rows_Width = Loadeditor_State.tables.ordner_rows_width;
int& Lastf_Rows_Width = Loadeditor_State.tables.lastf_rows_width;
// Starts at 10, not 0.
int& Einw_Highest_Group = Loadeditor_State.tables.einw_highest_group;
int& Einw_View_Lastf = Loadeditor_State.tables.einw_view_lastf;
int& Einw_View_Mode = Loadeditor_State.tables.einw_view_mode;
int& Einw_Column_X = Loadeditor_State.tables.einw_column_x;
// einw_settings.h
int (&Einw_Notes_Allowed)[4] = Loadeditor_State.settings.einw_notes_allowed;
int& Einw_Show_Fatigue = Loadeditor_State.settings.einw_show_fatigue;
int& Einw_Show_Kled = Loadeditor_State.settings.einw_show_kled;
char (&Einw_Help_Key)[kHelpKeyMax + 1] = Loadeditor_State.settings.einw_help_key;
int& Einw_Lastf_Limit = Loadeditor_State.settings.einw_lastf_limit;
char (&Einw_Program_Name)[kProgramNameMax + 1] = Loadeditor_State.settings.einw_program_name;
// A reference to the function pointer, so assigning to the name replaces the hook in the record.
// It starts null and is null again after a reset.
void (*&Einw_Import_Hook)() = Loadeditor_State.settings.einw_import_hook;
// All switches start at 0, so after a reset no slot is offered until one is switched on again.
int (&Load_Scheme_Enabled)[kLoadSchemes] = Loadeditor_State.settings.load_scheme_enabled;
int& Load_Scheme_Choice = Loadeditor_State.settings.load_scheme_choice;
// einw_pages.h
int& Einw_Delete_Locked = Loadeditor_State.pages.einw_delete_locked;
int& Einw_Last_Lastf_Type = Loadeditor_State.pages.einw_last_lastf_type;
int& Einw_Last_Group = Loadeditor_State.pages.einw_last_group;
int& Einw_Last_Ordner_Kind = Loadeditor_State.pages.einw_last_ordner_kind;
// load_schemes.h
LoadScheme (&Load_Schemes)[kLoadSchemes] = Loadeditor_State.schemes.load_schemes;
// Starts at -1, so it must be checked before it serves as an index into Load_Schemes.
int& Load_Scheme_Current = Loadeditor_State.schemes.load_scheme_current;
// einw_block.h
int& Einw_Keyless_Blocks = Loadeditor_State.block.einw_keyless_blocks;
int& Einw_Keyless_Version = Loadeditor_State.block.einw_keyless_version;

void Reset_Loadeditor_State() {
  // The tree view lives in the tree library and the lists' records (and the application
  // data they carry) are freed through the application's hooks, so both go before the
  // record returns to its start values.
  Delete_Einw_Tree();
  // The final assignment restores view_hooks anyway, so what this call changes there counts only
  // while Free_All_Einw runs.
  Set_Einw_View_Hooks(nullptr);
  Free_All_Einw();
  // Assigns in place: the record keeps its address, so every reference above stays bound. Vectors
  // and unique_ptrs release their contents here, but raw pointers such as the list heads and the
  // tree are merely overwritten, and anything still hanging on them would leak. Application hooks
  // and settings also fall back to their defaults and must be set again.
  Loadeditor_State = LoadeditorState{};
}
