// The module state of the load-structure editor in one record, Loadeditor_State, and the
// library's reset beside it.
//
// Every value the editor keeps between calls lives here, one member record per module; the
// modules read and write only their own member (through their state() accessor or the
// published names) unless said below. The published names of the module headers
// (Einw_Head, Lastf_Rows, Load_Schemes, ...) are references into this record, bound once in
// loadeditor_state.cpp, so callers in other libraries keep their names.
//
// Owner and writer of each member:
//   model      einw_model.cpp: the four lists (their records are owned through the heads and
//              freed by Free_All_Einw), counts, last identities, the current records, the
//              editor mode, the alternative groups' names, the hooks the application and
//              the dialog fill, the selection identities and the choice list
//   tables     einw_tables.cpp: the published rows (Einw_Rows ...) rebuilt by
//              Build_Einw_Tables, their widths, the selection view's switches, the redraw hook
//   settings   einw_settings.cpp: what the application allows and shows (set by the
//              application and the state block), the assistant's scheme switches
//   pages      einw_pages.cpp: the property pages' handles and values, the remembered
//              defaults of a new record
//   schemes    load_schemes.cpp: the load schemes (Load_Schemes) and the assistant's input
//   bridges    bridge_schemes.cpp: the bridge schemes' input and their last drawing
//   tree       einw_tree.cpp: the editor tree view and its elements (owned here; the view
//              is deleted through the tree library before the record is cleared)
//   dialog, def, options, check, sheets, assistant: the sheets' places and the dialog's run
//   edit       einw_edit.cpp: the delete sheet of the load-picture application
//   print      einw_print.cpp: the folder levels of the chapter being written
//   texts      einw_texts.cpp: the label texts of the current mode
//   block      einw_write.cpp: whether the blocks are written without keyword and version
//
// Reset_Loadeditor_State (loadeditor_state.cpp) releases what the record owns (the tree
// view, the lists) and gives every member its start value; tests call it between cases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "loadeditor/bridge_schemes.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_def.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_tables.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/load_schemes.h"
#include "loadeditor/sheet_place.h"
#include "platform/grft/tree_view.h"

// The default hooks of the application entry points: no application data, free() for it,
// nothing to redraw.
extern const EinwAppHooks kDefaultEinwAppHooks;
extern const EinwViewHooks kDefaultEinwViewHooks;

struct EinwModelState {
  Einw* einw_head = nullptr;
  Einw* einw_tail = nullptr;
  Ordner* ordner_head = nullptr;
  Ordner* ordner_tail = nullptr;
  Lastf* lastf_head = nullptr;
  Lastf* lastf_tail = nullptr;
  Imperf* imperf_head = nullptr;
  Imperf* imperf_tail = nullptr;
  int einw_count = 0, ordner_count = 0, lastf_count = 0, imperf_count = 0;
  int einw_last_id = 0, lastf_last_id = 0, imperf_last_id = 0;
  int einw_mode = 0;
  int einw_imperf_types = 0;
  char alt_group_names[kAltGroups][kAltGroupNameSize] = {
      "A: ", "B: ", "C: ", "D: ", "E: ", "F: ", "G: ", "H: ", "I: ", "J: "};
  int schnee_option = 0;
  int einw_last_category = 1;
  Einw* einw_cur = nullptr;
  Ordner* ordner_cur = nullptr;
  Lastf* lastf_cur = nullptr;
  Imperf* imperf_cur = nullptr;
  int einw_unassigned_chosen = 0;
  EinwAppHooks app_hooks = kDefaultEinwAppHooks;
  EinwViewHooks view_hooks = kDefaultEinwViewHooks;
  LastbildCountHook lastbild_count_hook = nullptr;
  int (*nchw_count_hook)() = nullptr;
  int einw_sel_id = -1, lastf_sel_id = -1, imperf_sel_id = -1;
  std::vector<EinwChoice> choice_list;
};

struct EinwTablesState {
  std::vector<EinwRow> einw_rows;
  std::vector<OrdnerRow> ordner_rows;
  std::vector<LastfRow> lastf_rows;
  std::vector<ImperfRow> imperf_rows;
  int einw_rows_used = 0, ordner_rows_used = 0, lastf_rows_used = 0, imperf_rows_used = 0;
  int einw_rows_width = 0, ordner_rows_width = 0, lastf_rows_width = 0;
  int einw_highest_group = 10;
  int einw_view_lastf = 0;
  int einw_view_mode = 0;
  int einw_column_x = 0;
  void (*redraw_hook)() = nullptr;
};

struct EinwSettingsState {
  int einw_notes_allowed[4] = {0, 0, 0, 0};
  int einw_show_fatigue = 0;
  int einw_show_kled = 0;
  char einw_help_key[kHelpKeyMax + 1] = "XEINW_GLOBAL";
  int einw_lastf_limit = -1;
  char einw_program_name[kProgramNameMax + 1] = "";
  void (*einw_import_hook)() = nullptr;
  int load_scheme_enabled[kLoadSchemes] = {};
  int load_scheme_choice = 0;
};

// The property pages' element handles.
struct EinwPageHandles {
  // action page
  int einw_nr = 0, einw_name = 0, kind[7] = {}, category[11] = {}, fatigue = 0,
      fatigue_help = 0, kled_auto = 0, kled = 0, kled_help = 0;
  // folder page
  int ordner_name = 0, ordner_einw = 0, ordner_parent = 0, ordner_kind = 0, bridge = 0;
  // load-case page
  int lastf_nr = 0, lastf_name = 0, lastf_einw = 0, keine = 0, lastf_ordner = 0, lastf_type = 0,
      group[kAltGroups] = {};
  // imperfection page
  int imperf_nr = 0, imperf_name = 0, imperf_type[2] = {}, eigenform = 0, ausmitte = 0,
      kriechzahl = 0, table = 0, col_nr = 0, col_factor = 0;
};

// The variables the property pages' elements are bound to.
struct EinwPageVars {
  double einw_nr = 0;
  char einw_name[kEinwNameLength + 1] = {};
  int kind = 1, category = 1, fatigue = 0, kled = 0, kled_auto = 0;
  char ordner_name[kOrdnerNameLength + 1] = {};
  int o_einw = 0, o_parent = 0, o_kind = 0, o_bridge = 0, ordner_kind_value = 0;
  double lastf_nr = 0;
  char lastf_name[kEinwNameLength + 1] = {};
  int l_einw = 0, l_keine = 0, l_ordner = 0, l_type = 0, l_group = 1, lastf_type_value = 0;
  double imperf_nr = 0;
  char imperf_name[kEinwNameLength + 1] = {};
  int i_type = 1;
  double eigenform = 1, ausmitte = 0, kriechzahl = 2.5;
};

struct EinwPagesState {
  int x = 0, y = 0;  // page origin
  EinwPageHandles h;
  EinwPageVars v;
  EinwPageSettings settings;
  std::vector<const Ordner*> listed;  // entries 1.. of the last folder list
  int keine_restore = -2;  // action position the load-case page shows after "keine" (-2 none)
  int eigenwert_hint_shown = 0;
  // The defaults a new record takes (published as Einw_Delete_Locked ...).
  int einw_delete_locked = 0;
  int einw_last_lastf_type = 1;
  int einw_last_group = 1;
  int einw_last_ordner_kind = 0;
};

struct LoadSchemesState {
  bool filled[kLoadSchemes] = {};
  BuildingsInput buildings;
  SteelInput steel;
  int shown_lanes30 = 0, shown_lanes160 = 0;  // lane rows of the last drawing
  int shown_runways = 0;
  LoadScheme load_schemes[kLoadSchemes];
  int load_scheme_current = -1;
};

struct BridgeSchemeShown {
  BridgeInput in;
  int shown_lanes = 2;       // lanes or tracks of the last drawing
  bool shown_bonded = true;  // a bonded prestressing box was on at the last drawing
};

struct BridgeSchemesState {
  BridgeSchemeShown schemes[kBridgeSchemes];
};

struct EinwTreeItem {
  std::string text;  // owned copy
  TreeViewItem item;
};

struct EinwTreeState {
  TreeView* tree = nullptr;
  TreeViewElement* root = nullptr;
  TreeViewElement* imperf_folder = nullptr;
  TreeViewElement* unassigned_folder = nullptr;
  std::unique_ptr<EinwTreeItem> root_item;
  std::vector<std::unique_ptr<EinwTreeItem>> items;  // every element but the root
  TreeViewWindow window{};
  bool pictures_made = false;
  bool colours_made = false;
  int green_palette[4] = {};
};

// One opening of the editor dialog.
struct EinwDialogRun {
  EinwArgs args;
  int no_new_einw = 0, no_new_lastf = 0, no_new_imperf = 0, no_new_ordner = 0;
  int x0 = 0, y0 = 0, x2 = 0, y2 = 0;  // the sheet where it opened
  int dx = 0, dy = 0;                  // how far the user moved it since
  int button[19] = {};                 // handle by return code
  TreeViewColours colours{};
};

struct EinwDialogState {
  int cx = -1, cy = -1;  // remembered centre; unset until the first call
  EinwDialogRun run;
};

// The store-and-load sheet of the definitions.
struct EinwDefSheet {
  int x0 = 0, y0 = 0;
  int dx = 0, dy = 0;
  int shown = 0;  // tab whose texts and elements are on
  int reg = 0;
  int save_field = 0, save_ok = 0, load_list = 0, load_ok = 0, rename_list = 0,
      rename_field = 0, delete_list = 0, delete_ok = 0;
  char save_name[kEinwDefNameField + 1] = {};
  char rename_name[kEinwDefNameField + 1] = {};
  int load_choice = 0, rename_choice = 0, delete_choice = 0;
};

struct EinwDefState {
  std::vector<EinwDefEntry> index;
  int tab = 1;  // the save tab
  SheetPlace place;
  EinwDefSheet sheet;
};

struct EinwOptionsState {
  SheetPlace view, groups;
};

struct EinwCheckState {
  SheetPlace report, overview;
};

struct EinwSheetsState {
  SheetPlace warning, renumber;
};

struct LoadAssistantCentre {
  int x = -1, y = -1;
};

struct EinwEditState {
  LastbildDeleteSheet lastbild_delete_sheet = nullptr;
};

struct EinwPrintState {
  std::vector<int> levels;
};

struct EinwTextsState {
  const char* labels[kEinwKindLabels] = {};
  char kind_text[128] = {};
  char bridge_text[64] = {};
};

struct EinwBlockState {
  int einw_keyless_blocks = 0;
  int einw_keyless_version = kEinwBlockVersion;
};

struct LoadeditorState {
  EinwModelState model;
  EinwTablesState tables;
  EinwSettingsState settings;
  EinwPagesState pages;
  LoadSchemesState schemes;
  BridgeSchemesState bridges;
  EinwTreeState tree;
  EinwDialogState dialog;
  EinwDefState def;
  EinwOptionsState options;
  EinwCheckState check;
  EinwSheetsState sheets;
  LoadAssistantCentre assistant;
  EinwEditState edit;
  EinwPrintState print;
  EinwTextsState texts;
  EinwBlockState block;
};

extern LoadeditorState Loadeditor_State;
