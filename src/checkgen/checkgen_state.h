// The module state of the load-collective generator and check editor (checkgen) in one record,
// Checkgen_State, and the library's reset beside it.
//
// Every value a checkgen module keeps between calls lives here, one member record per module,
// named after the module's file: Checkgen_State.nchw_model is the state of nchw_model.cpp. A
// module writes only its own member (through the published names of its header, its file's
// references into the member, or its state accessor) and reaches the others through their
// functions. The published names (Nchw_Head, Nw_Katalog, LKOM_RBTree, Gen_Superposition, ...) are
// references into this record, bound once in checkgen_state.cpp, so callers in other libraries and
// the tests keep their names. What each member holds is said beside it here and in its module's
// header.
//
// Ownership: the check list (nchw_model.nchw_head, with its rules and collectives), the
// catalogue's types (nw_katalog.nw_katalog) and the collector's collectives and search tree
// (lkom_tree) are linked records owned through plain pointers and freed by their modules'
// free functions; the tree views (nchw_tree, the dialog's window) live in the tree library.
// Reset_Checkgen_State (checkgen_state.cpp) releases these first, in the order the records
// point at each other, and then gives every member its start value; tests call it between
// cases. Reset_Calc_Exchange, Reset_Nchw_Services and Reset_Nw_Katalog give one member its
// start value (the tests reset those singly); Reset_Lkom_Tree and Reset_Nchw_Tree release
// what their member owns and stay with their modules.
//
// Writers beyond the owning module: the application sets the editor's settings and limits
// through the setters of nchw_services.h, lkom_limits.h and nchw_settings.h; the dialogs of
// the check editor write the remembered places and choices of their sheets.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "checkgen/auto_extr.h"
#include "checkgen/bruecken_param.h"
#include "checkgen/bruecken_user.h"
#include "checkgen/calc_exchange.h"
#include "checkgen/design_situation.h"
#include "checkgen/edit_buttons.h"
#include "checkgen/editor_hooks.h"
#include "checkgen/einw_factor_table.h"
#include "checkgen/einw_factors.h"
#include "checkgen/extr_holz.h"
#include "checkgen/extr_print.h"
#include "checkgen/factor_choice.h"
#include "checkgen/factor_families.h"
#include "checkgen/factor_file.h"
#include "checkgen/factor_rows.h"
#include "checkgen/gen_factor_page.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/gen_windows.h"
#include "checkgen/komb_typ.h"
#include "checkgen/komb_typ_edit.h"
#include "checkgen/lastf_selection.h"
#include "checkgen/library.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_generation.h"
#include "checkgen/lkom_holz.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/lkom_overview.h"
#include "checkgen/lkom_pass.h"
#include "checkgen/lkom_print.h"
#include "checkgen/lkom_records.h"
#include "checkgen/lkom_table.h"
#include "checkgen/lkom_table_edit.h"
#include "checkgen/lkom_takeover.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nachweis_reader.h"
#include "checkgen/nchw_block.h"
#include "checkgen/nchw_check.h"
#include "checkgen/nchw_dialog.h"
#include "checkgen/nchw_export.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_pages.h"
#include "checkgen/nchw_print.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nchw_settings_sheet.h"
#include "checkgen/nchw_sheets.h"
#include "checkgen/nchw_update.h"
#include "checkgen/nw_katalog.h"
#include "checkgen/type_selection.h"
#include "checkgen/user_extr.h"
#include "checkgen/user_extr_edit.h"
#include "loadeditor/einw_dialog.h"
#include "platform/grft/tree_view.h"
#include "platform/winlib/sheet.h"

// The wall's settings of the load-structure editor the exchange opens: its flags and a fixed
// variant.
inline constexpr int kWallEwEditFlags = 40;
inline constexpr int kWallEwEditVariantFixed = 1;
// The six windows of the generator's pages (gen_windows.cpp, its codes 21 to 33).
inline constexpr int kGenWindows = 6;
// The check tree's colour sets and the colours of the largest (nchw_model.cpp).
inline constexpr int kNchwColourSets = 8;
inline constexpr int kNchwMaxSetColours = 7;
// The sections of the general settings sheet (nchw_settings_sheet.cpp).
inline constexpr int kNchwSettingsSections = 7;
// The check model's start hooks: no block to write, no objects to print.
extern const NchwNoBlockHook kNchwNoBlockDefault;
extern const PrintNchwObjectHook kNchwPrintObjectDefault;

// bruecken_param.cpp writes it: Bruecken_Param, holding the built-in values from the start until
// Set_Bruecken_Param replaces the whole record. The factor lookup (einw_factors.h) stores the
// railway track factor into psi1[0] and psi1[6] of the railway kind; nothing else writes it. The
// wall never replaces it: there the kind stays road (0).
struct BrueckenParamState {
  BrueckenParam bruecken_param = Default_Bruecken_Param();
};

// bruecken_user.cpp writes it: Bruecken_User_Psi and Bruecken_User_Gamma, one value per folder
// table type 101 to 130 (index table type - 101), and Bruecken_User_Set, 0 at start and 1 once
// factors were stored; nothing clears them but the reset. The colour of the note, looked up on
// first use. The wall stores no user factors.
struct BrueckenUserState {
  double bruecken_user_psi[kBrueckenUserTypes] = {};
  double bruecken_user_gamma[kBrueckenUserTypes] = {};
  int bruecken_user_set = 0;
  int note_colour = -1;
};

// calc_exchange.cpp writes it: the application's error hook (none in this program), the check
// types already reported as unknown to the catalogue, the load-structure dialog, the wall's option
// words and whether the check editor's extra buttons were added; Reset_Calc_Exchange restores all
// of them.
struct CalcExchangeState {
  void (*error_hook)(int code) = nullptr;
  bool extra_buttons_added = false;
  std::set<int> reported_types;
  int ew_edit_flags = kWallEwEditFlags;
  int ew_edit_variant_fixed = kWallEwEditVariantFixed;
  EinwDialog einw_dialog = Edit_Einw;
};

// design_situation.cpp writes it: Kmod_Sonderlast and Kmod_Erdbeben (0 at start) and
// Sonder_EinwRow, the action row the last successful search found (a row of the published tables,
// valid until they are published again). They keep their values until the next search that finds
// something.
struct DesignSituationState {
  double kmod_sonderlast = 0.0;
  double kmod_erdbeben = 0.0;
  const EinwRow* sonder_einwrow = nullptr;
};

struct EditButtonsPicture {
  std::vector<unsigned char> bits;
  RasterPicture raster{};
};

// edit_buttons.cpp writes it: the pictures made so far, one per kind and edge length, kept because
// a button refers to its picture for as long as the sheet is open.
struct EditButtonsState {
  std::map<std::pair<const void*, int>, std::unique_ptr<EditButtonsPicture>> pictures;
};

// einw_factors.cpp writes it: Bruecken_Situation, the design situation of the current selection of
// load cases (1 accidental, 2 earthquake, other persistent and transient; -1 at start), set by
// Set_Bruecken_Situation (design_situation.h).
struct EinwFactorsState {
  int bruecken_situation = -1;
};

struct GenFactorPageShown {
  int definition = 0, situation = -1;
};

// gen_factor_page.cpp writes it: the definition and situation the page showed last, so that a
// click can tell what changed
struct GenFactorPageState {
  GenFactorPageShown shown;
  int inactive = 0;
  int accidental_selectable = 0;
  int earthquake_selectable = 0;
  int persistent_selectable = 1;
};

// gen_rules.cpp writes it: the three factor tables, Gen_Factor_Definition (1), Gen_Factor_Basis
// (1), Gen_Situation (0), Gen_Has_Sonderlast, Gen_Has_Erdbeben; all rebuilt for every rule run.
struct GenRulesState {
  std::vector<FactorRow> lastf_factors;
  std::vector<FactorRow> einw_factors;
  std::vector<FactorRow> imperf_factors;
  int gen_factor_definition = 1;
  int gen_factor_basis = 1;
  int gen_situation = 0;
  int gen_has_sonderlast = 0;
  int gen_has_erdbeben = 0;
};

// gen_state.cpp writes it: the nine groupings with their member lists, the three mode lists
// and the ungrouped members, the settings of the rule being run, and the count and the
// interruption of the last run (gen_state.h); loading a rule (Load_LkomGen) fills it.
struct GenStateState {
  GenGrouping gen_groupings[kGenGroupings] = {
    {3, "Gruppierung 1"},
    {3, "Gruppierung 2"},
    {3, "Gruppierung 3"},
    {3, "Gruppierung 4"},
    {3, "Gruppierung 5"},
    {3, "Gruppierung 6"},
    {3, "Gruppierung 7"},
    {3, "Gruppierung 8"},
    {3, "Gruppierung 9"}};
  std::vector<GenRef> gen_grouping_lists[kGenGroupings] = {};
  std::vector<GenRef> gen_mode_lists[3] = {};
  std::vector<GenRef> gen_ungrouped_list;
  int gen_superposition = 0;
  int gen_check_kind = 0;
  int gen_combination = 0;
  int gen_without_imperf = 0;
  int gen_multi_imperf = 0;
  int gen_imperf_signs = 0;
  int gen_lead_unfavourable = 0;
  int gen_main_combinations = 0;
  int gen_nchw_index = 0;
  int n_generated_lkoms_exist = 0;
  int gen_run_interrupted = 0;
};

struct GenWindowsWindow {
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  int scroll_x = 0, scroll_y = 0;
};

struct GenWindowsWindows {
  GenWindowsWindow w[kGenWindows];
};

// gen_windows.cpp writes it: Gen_Grouping_Pair, the screen rectangle and scroll offset of each
// window as the dialog placed and last drew it, and the colours
struct GenWindowsState {
  int gen_grouping_pair = 0;
  GenWindowsWindows windows;
};

// komb_typ.cpp writes it: the working state of the table being edited, one row per published
// load-case row (loadeditor/einw_tables.h) in the same order, whose selection mark says whether
// the load case is active; the type being edited and the editor's switches. The standard table is
// made from the user bridge factors (Apply_Bruecken_User_Factors, bruecken_user.h); none can be
// made while none are stored (KombTyp_Std_Available 0), which this program never does.
struct KombTypState {
  std::vector<KombTypRow> kombtyp_work;
  int kombtyp_mode = 0;
  int kombtyp_std_available = 0;
  int kombtyp_edit_factors = 0;
  int kombtyp_hide_inactive = 0;
};

struct KombTypEditEditState {
  int centre_x = -1, centre_y = -1;
  int grey = -1, blue = -1;
  int last_hide = -1;  // KombTyp_Hide_Inactive of the last drawing, -1 before the first
};

// komb_typ_edit.cpp writes it: the sheet's centre (the screen centre at first use), the two
// colours of the list (made on first use) and whether the last drawing hid inactive load cases
struct KombTypEditState {
  KombTypEditEditState edit;
  double zero_value = 0.0;
  int inactive = 0;
};

struct LastfSelectionColours {
  bool made = false;
  int selected = 0, grey = 0, legend = 0;
};

struct LastfSelectionShown {
  bool drawn = false;
  ListRect area = kNoListRect;
  int scroll_x = 0, scroll_y = 0;
};

// lastf_selection.cpp writes it: the view state (Einw_View_*), the colours (made on first use), and the
// area and scroll offset of the last drawing, which the mouse handling and the redraw of the
// selection buttons use.
struct LastfSelectionState {
  int einw_view_leading_only = 0;
  int einw_view_rule = 0;
  int einw_view_column_rows = 14;
  int einw_view_back_color = -1;
  LastfSelectionColours colours;
  LastfSelectionShown shown;
};

struct LkomGenRunState {
  int count = 0;       // distinct collectives kept
  bool stop = false;   // the run ends (limit, Esc, counter bound, failed creation)
  int states = 0;      // states of the leading-action passes modulo one million
  int millions = 0;
  int bar = -1;        // open progress bar
  char shown[128] = "";  // progress text on the screen
};

// lkom_gen.cpp writes it during a run: Gen_First_Lkom, the progress position, the shortcut
// switches, the run's count and stop state, the scratch collective and the rows' kept marks
// (the alternative groups and the per-run tables are lkom_states').
struct LkomGenState {
  Lkom* gen_first_lkom = nullptr;
  int gen_progress_x = -1;
  int gen_progress_y = -1;
  GenShortcuts gen_shortcuts {1, 1};
  LkomGenRunState run;
  Lkom scratch{};
  std::vector<int> kept;  // the rows' marks over a run of Generate_Lkoms_Keep_Selection
};

struct LkomGenerationRemembered {
  int centre_x = -1, centre_y = -1;
  void (*show_page)(Nchw*, LkomGen*) = nullptr;
};

// lkom_generation.cpp writes it: the sheet's centre (the screen centre at first use, then where
// the user left it) and the entry point through which the check editor's dialog shows the page of
// the rule or check that a takeover leaves
struct LkomGenerationState {
  LkomGenerationRemembered remembered;
  char pairs[8][4] = {};  // the slider's labels "1-2" ... "8-9" (the sheet keeps their addresses)
};

// lkom_limits.cpp writes it: the four limits (3000, 3000, 2000, 100 before the first setting) and
// LkomGen_Defaults, the settings 3 to 7 of a new rule (states without imperfection, several
// imperfections, both signs, leading action unfavourable, main combinations: 0, 0, 0, 1, 1).
struct LkomLimitsState {
  int lkom_limit_rule = 3000;
  int lkom_limit_gen = 3000;
  int lkom_limit_mid = 2000;
  int lkom_limit_now = 100;
  int lkomgen_defaults[kLkomGenDefaults] = {0, 0, 0, 1, 1};
};

struct LkomOverviewOverview {
  int centre_x = -1, centre_y = -1;
  bool colours = false;
  int blue = 0, grey = 0, red = 0;
};

// lkom_overview.cpp writes it: the sheet's centre (the screen centre at first use, then where the
// user left it) and the colours (made on first use)
struct LkomOverviewState {
  LkomOverviewOverview overview;
};

// lkom_states.cpp writes it during a generator run: the alternative groups (count, members,
// chosen member), the run's rows (Gen_Run) and the per-pass lists of moded rows, imperfections
// and actions and the state digits; rebuilt by every run.
struct LkomStatesState {
  int alt_group_count = 0;
  std::vector<int> alt_members;
  std::vector<int> alt_choice;
  LkomRunRows gen_run;
  std::vector<int> member_start;  // members of group g: [member_start[g], member_start[g + 1])
  std::vector<GenRef> members;
  std::vector<int> digits;
  std::vector<int> moded_rows;
  std::vector<int> moded_imperfs;
  std::vector<int> action_rows;
  std::vector<int> other_variable_rows;
};

// lkom_table.cpp writes it: Lkom_Table_Nchw, the check whose options the bridge rules read (null:
// none, and the bridge rules give no table).
struct LkomTableState {
  const Nchw* lkom_table_nchw = nullptr;
};

struct LkomTableEditRemembered {
  int centre_x = -1, centre_y = -1;
};

// lkom_table_edit.cpp writes it: the sheet's centre (the screen centre at first use, then where
// the user left it)
struct LkomTableEditState {
  LkomTableEditRemembered remembered;
};

struct LkomTakeoverCentre {
  int x = -1, y = -1;
};

// lkom_takeover.cpp writes it: Keep_Lkoms_Flag, Lkom_Gen_Dialog_Options and the sheet's centre
// (the screen centre at first use, then where the user left it).
struct LkomTakeoverState {
  int keep_lkoms_flag = 1;
  int lkom_gen_dialog_options = 0;
  LkomTakeoverCentre centre;
};

// lkom_tree.cpp writes it: LKOM_RBTree (one per run), Gen_Tree_In_Use and the collector
// Lkom_Collector ("<automatisch generiert>", in no list), which lives to the end of the process.
// Reset_Lkom_Tree releases all three.
struct LkomTreeState {
  LkomRBTree* lkom_rbtree = nullptr;
  int gen_tree_in_use = 0;
  Nchw* lkom_collector = nullptr;
};

struct NchwCheckColours {
  int status = -1, hint = -1;
};

struct NchwCheckRemembered {
  int centre_x = -1, centre_y = -1;
};

// nchw_check.cpp writes it: the report colours and the report sheet's remembered centre
struct NchwCheckState {
  NchwCheckColours colours;
  NchwCheckRemembered sheet;
};

struct NchwDialogRun {
  NchwArgs args{};
  int x0 = 0, y0 = 0;  // the sheet where it opened
  int dx = 0, dy = 0;  // how far the user moved it since
  int button[15] = {};  // handle by return code
  int extra[kNchwExtraButtons] = {};
  TreeViewWindow window{};
  TreeViewColours colours{};
};

struct NchwDialogDialogState {
  int cx = -1, cy = -1;  // remembered centre; unset until the first call
  NchwDialogRun run;
};

// nchw_dialog.cpp writes it: the sheet's remembered centre (the screen centre at the first call,
// moved by the user's displacement at every end), and for the time of one call the argument
// record, the button handles, the sheet's displacement, the tree window and the tree colours to
// restore. Nchw_Tree_Window, Nchw_Editor_Filter, Nchw_Scopes_Hidden and Lkom_Gen_Dialog_Options
// are set only while the dialog runs.
struct NchwDialogState {
  NchwDialogDialogState dialog;
};

// nchw_model.cpp writes it: the check list, the current numbers and pages of the editor, the tree
// handles (the tree exists only while the editor's dialog shows its tree window), the help key,
// the annotation switch, the colour sets and the application hooks.
struct NchwModelState {
  Nchw* nchw_head = nullptr;
  Nchw* nchw_tail = nullptr;
  int cur_nchw_nr = -1;
  int cur_extr_nr = -1;
  int cur_lkom_nr = -1;
  int cur_lkomgen_nr = -1;
  Nchw* nchw_page = nullptr;
  Extr* extr_page = nullptr;
  Lkom* lkom_page = nullptr;
  LkomGen* lkomgen_page = nullptr;
  void* nchw_tree = nullptr;
  void* nchw_tree_root_item = nullptr;
  void* nchw_tree_window = nullptr;
  char nchw_help_key[kNchwHelpKeyMax + 1] = "XNCHW_GLOBAL";
  int nchw_annotation_hook = 0;
  NchwNoBlockHook no_block_hook = kNchwNoBlockDefault;
  PrintNchwObjectHook print_object_hook = kNchwPrintObjectDefault;
  int colour_sets[kNchwColourSets][kNchwMaxSetColours] = {};
  bool colour_set_filled[kNchwColourSets] = {};
};

struct NchwObjectSheetRemembered {
  int centre_x = -1, centre_y = -1;
};

// nchw_object_sheet.cpp writes it: where the object sheet was left, the table it shows and
// the width of its name column.
struct NchwObjectSheetState {
  NchwObjectSheetRemembered remembered;
  NchwObjectTable* shown = nullptr;
  int column_width = 0;
};

// nchw_objects.cpp writes it: the nine tables (objects with their selected marks, the allocated
// count, the widest label in pixels) and Nchw_Objects_Kind, the kind last worked on.
struct NchwObjectsState {
  NchwObjectTable nchw_objects[kNchwObjectKinds] = {};
  int nchw_objects_kind = 0;
};

struct NchwPagesPages {
  int x = 0, y = 0;  // the dialog's origin
  NchwPageVars vars;
  NchwPageControls controls;
};

// nchw_pages.cpp writes it: the pane origin, the page variables and the control handles
struct NchwPagesState {
  int nchw_scopes_hidden = 0;
  NchwPagesPages pages;
};

// nchw_services.cpp writes it: the two file names, the editor's switches below, the collective
// limit with the program's name, the type filter, the extra buttons, the print switches, the page
// redraw of a shown rule and the icon picture. Reset_Nchw_Services restores the start values.
struct NchwServicesState {
  int nchw_use_extr = 1;
  int nchw_calc_mode = 0;
  int nchw_auto_lkomgen = 0;
  int lkom_total_limit = -1;
  char lkom_limit_program[kLkomProgramNameMax + 1] = "";
  NchwTypFilter nchw_editor_filter = nullptr;
  NchwExtraButton nchw_extra_buttons[kNchwExtraButtons] = {};
  int nchw_extra_button_count = 0;
  int nchw_print_options = 1;
  int nchw_print_rules = 1;
  int nchw_print_objects = 1;
  int nchw_print_lkom_table = 1;
  int nchw_print_bookmarks = 0;
  char nchw_print_prefix[kNchwPrintPrefixMax + 1] = "";
  char def_name[kNchwFileNameMax + 1] = "nachweis.def";
  char val_name[kNchwFileNameMax + 1] = "nachweis.val";
  int (*extr_page_redraw)() = nullptr;
  NchwIconPicture icon_picture = {};
};

// The general check and timber settings (nchw_settings.h) with their start values; the
// application, the state block and the settings sheet write them.
struct NchwSettingsState {
  int nchw_flags = 31;
  int kombi_para = 4;
  int kombi_norm = 1;
  std::array<double, kMaterialGammas> material_gamma = kMaterialGammaStandard;
  int holz_nutzungsklasse = 0;
  int holz_gamma_m_standard = 1;
  int holz_kmod_standard = 1;
  int holz_extra_switch = 1;
  double holz_gamma_m = 1.3, holz_gamma_m_erdbeben = 1.3, holz_gamma_m_sonderlast = 1.0;
  double holz_kdef = 0.6;
  std::array<double, kKmodClasses> kmod_table = std::to_array(kHolzKmod[0].kmod);
  int holz_grenzwerte_standard = 1;
  std::array<double, kHolzGrenzwerte> holz_grenzwerte = kHolzGrenzwerteStandard;
  int auto_extr_mask = 0;
};

// nchw_settings_sheet.cpp writes it: which sections are open, kept for the run
struct NchwSettingsSheetState {
  bool open_section[kNchwSettingsSections] = {true, true, true, false, false, false, false};
};

struct NchwSheetsCentre {
  int x = -1, y = -1;
};

// nchw_sheets.cpp writes it: the remembered centres of the two sheets for new objects (the screen
// centre at first use)
struct NchwSheetsState {
  NchwSheetsCentre lkom_centre;
  NchwSheetsCentre extr_centre;
  NchwSheetsCentre nchw_centre;
};

struct NchwTreeItem {
  std::string text;
  TreeViewItem item;
};

// nchw_tree.cpp writes it: the items of the check tree (the tree view itself lives in the tree
// library, Nchw_Tree) and whether its pictures are made; Reset_Nchw_Tree deletes the view.
struct NchwTreeState {
  std::unique_ptr<NchwTreeItem> root_item;
  std::vector<std::unique_ptr<NchwTreeItem>> items;
  bool pictures_made = false;
};

struct NchwUpdateKeptResult {
  std::vector<unsigned char> inputs;
  int count;
};

// nchw_update.cpp writes it: the table of earlier results (at most kLkomResultsKept strings,
// emptied when full) and the string buffer.
struct NchwUpdateState {
  std::unordered_map<std::uint64_t, NchwUpdateKeptResult> results;
  std::vector<unsigned char> inputs;
};

// nw_katalog.cpp writes it: the type list Nw_Katalog .. Nw_Katalog_Tail with its count and loaded
// flag, the colour table Nw_Farben, and the structure tree with its selection. The catalogue is
// read once: callers read it only while Nw_Katalog_Loaded is 0, and the reader appends;
// Free_Nw_Katalog (nchw_services.h) empties it together with every check that points into it.
// Format errors of the structure are printed on standard output.
struct NwKatalogState {
  NchwTyp* nw_katalog = nullptr;
  NchwTyp* nw_katalog_tail = nullptr;
  int nw_katalog_count = 0;
  int nw_katalog_loaded = 0;
  int nw_katalog_missing_told = 0;
  int nw_farben[kNwFarben] = {};
  NwStrukturKnoten* nw_struktur_root = nullptr;
  int nw_struktur_ok = 0;
  NwStrukturKnoten* nw_struktur_auswahl = nullptr;
  std::vector<std::unique_ptr<NwStrukturKnoten>> nodes;
  std::vector<NwStrukturKnoten*> drawn_rows;
  int click_value = -1;
};

struct TypeSelectionCentre {
  int x = -1, y = -1;
};

// type_selection.cpp writes it: the sheet's centre, remembered for the run (the screen centre at
// first use)
struct TypeSelectionState {
  TypeSelectionCentre centre;
};

// user_extr.cpp writes it: Factor_Table_Quiet and Extr_Force_Accidental, both 0 at start; the
// automatic set-ups of the check editor switch them for their time.
struct UserExtrState {
  int factor_table_quiet = 0;
  int extr_force_accidental = 0;
};

struct UserExtrEditRemembered {
  int centre_x = -1, centre_y = -1;
};

// user_extr_edit.cpp writes it: the sheet's centre, remembered for the run
struct UserExtrEditState {
  UserExtrEditRemembered remembered;
};

struct CheckgenState {
  BrueckenParamState bruecken_param;
  BrueckenUserState bruecken_user;
  CalcExchangeState calc_exchange;
  DesignSituationState design_situation;
  EditButtonsState edit_buttons;
  EinwFactorsState einw_factors;
  GenFactorPageState gen_factor_page;
  GenRulesState gen_rules;
  GenStateState gen_state;
  GenWindowsState gen_windows;
  KombTypState komb_typ;
  KombTypEditState komb_typ_edit;
  LastfSelectionState lastf_selection;
  LkomGenState lkom_gen;
  LkomGenerationState lkom_generation;
  LkomLimitsState lkom_limits;
  LkomOverviewState lkom_overview;
  LkomStatesState lkom_states;
  LkomTableState lkom_table;
  LkomTableEditState lkom_table_edit;
  LkomTakeoverState lkom_takeover;
  LkomTreeState lkom_tree;
  NchwCheckState nchw_check;
  NchwDialogState nchw_dialog;
  NchwModelState nchw_model;
  NchwObjectSheetState nchw_object_sheet;
  NchwObjectsState nchw_objects;
  NchwPagesState nchw_pages;
  NchwServicesState nchw_services;
  NchwSettingsState nchw_settings;
  NchwSettingsSheetState nchw_settings_sheet;
  NchwSheetsState nchw_sheets;
  NchwTreeState nchw_tree;
  NchwUpdateState nchw_update;
  NwKatalogState nw_katalog;
  TypeSelectionState type_selection;
  UserExtrState user_extr;
  UserExtrEditState user_extr_edit;
};

extern CheckgenState Checkgen_State;
