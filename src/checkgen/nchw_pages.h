// The pages of the check editor's dialog: right of the tree one page for the object chosen
// in the tree. The dialog creates the controls of its pages once, bound to the page
// variables below, and records their handles in Nchw_Page_Controls; the pages only fill
// the variables, switch the controls and draw their texts into the page pane. The
// collective page's controls are made here (Add_Lkom_Page_Controls), the dialog places them.
//
// Module state (Checkgen_State.nchw_pages, checkgen_state.h): the pane origin, the page variables
// and the control handles; Reset_Checkgen_State.
#pragma once

#include "checkgen/nchw_model.h"

struct NchwTyp;

// What the dialog's controls edit.
struct NchwPageVars {
  double nchw_nr = 0;
  char nchw_name[kNchwNameLength + 1] = {};
  int nchw_active = 0;
  int scope[3] = {};  // the choice of each scope row, top row first
  double extr_nr = 0;
  char extr_name[kExtrNameLength + 1] = {};
  int extr_origin = 1;  // 1 "standard", 2 "benutzerdefiniert"
  double lkom_nr = 0;
  char lkom_name[kExtrNameLength + 1] = {};
  int lkom_mode = 0;  // 0 table not edited, 1 psi and gamma, 2 factor (psi follows),
                      // 3 factor (gamma follows)
  double gen_nr = 0;
  char gen_name[kExtrNameLength + 1] = {};
};
NchwPageVars& Nchw_Page_Vars();

// Handles of the page controls (0: none). The collective page's are set by
// Add_Lkom_Page_Controls; the generation-rule page's four by the dialog.
struct NchwPageControls {
  int lkom_nr = 0, lkom_name = 0, lkom_table = 0;
  int lkom_columns[4] = {};  // load case, psi, gamma, factor
  int lkom_buttons[9] = {};  // return codes 33 to 41
  int gen[4] = {};
  // Check page: number, name, active box, the type's help button, the options button, the
  // three scope rows (choice list and selection button, top row first) and the view area of
  // the description.
  int nchw_nr = 0, nchw_name = 0, nchw_active = 0, nchw_help = 0, nchw_options = 0;
  int scope_list[3] = {}, scope_select[3] = {};
  int description = -1;  // view-area slot, -1 none
  // Rule page: number, name, the two origin choices, the table-contents button and the
  // factor table with its columns (number, psi dom, psi sub, gamma sup, gamma inf).
  int extr_nr = 0, extr_name = 0, extr_origin[2] = {}, extr_contents = 0, extr_table = 0;
  int extr_columns[5] = {};
};
NchwPageControls& Nchw_Page_Controls();

// The dialog's origin: the pane runs from (263, 73) to (599, 424) relative to it.
void Set_Nchw_Page_Origin(int x, int y);

// Where the dialog puts the page controls that the pages draw around (from the dialog's
// origin): the check page's three scope rows (top first) and its description area
// (its slider stands right of it, still inside the pane); the top left corner of the
// collective table; the top and the rows of the rule page's table.
inline constexpr int kNchwScopeRowY[3] = {330, 360, 390};
inline constexpr int kNchwDescriptionX1 = 265, kNchwDescriptionY1 = 192;
inline constexpr int kNchwDescriptionX2 = 581, kNchwDescriptionY2 = 420;
inline constexpr int kLkomTableX = 266, kLkomTableY = 168;
inline constexpr int kExtrTableY = 255, kExtrTableRows = 9;

// Creates the collective page's controls (switched off) with the table's top left corner
// at (x, y): number (code 31) and name (32) above it, the table of load case, psi, gamma and
// factor (42) with the buttons 33 next, 34 previous and 36 overview right of it, and below
// it the rows of 37 table not edited and 39 psi/gamma edited, 40 factor with psi and 41
// factor with gamma, 38 table (re)made, 35 duplicate. The table shows 10 rows: the single-
// line captions are too wide to stand beside it, and their rows take the rest of the pane.
void Add_Lkom_Page_Controls(int x, int y);

// The collective page: the other object pages hidden, number and name filled, the table
// filled from the entries with the columns of the edit mode editable, the buttons switched;
// the collective and its check become current.
void Show_Lkom_Page(Lkom* lkom);
void Hide_Lkom_Page();
// Takes the table back into the current collective: mode 1 factor = psi * gamma, mode 2
// psi = factor / gamma (gamma 0: gamma 1, psi the factor), mode 3 gamma = factor / psi (psi
// 0: psi 1, gamma the factor). An empty table leaves no entries.
void Store_Lkom_Table();
// which 1 the next, 0 the previous collective of the current one: selected in the tree and
// shown; nothing when there is none.
void Show_Neighbour_Lkom(int which);

// The generation-rule page: how many collectives the rule gives ("über %d" for a result of
// 0 or less), a red "zu viele Lastkollektive" beyond the generation limit.
void Show_LkomGen_Page(LkomGen* gen);
void Hide_LkomGen_Page();

// The hint page: how to make a check and, when checks exist, how to choose one.
void Show_Hint_Page();
// The check page: number, name, active box, type, the options button (active when the
// type has buttons), a row per scope (from the bottom of three) unless the scopes are
// hidden, and the description.
void Show_Nchw_Page(Nchw* check);
void Hide_Nchw_Page();
// Fills the description area with the current check's type, kind, combinations, rule,
// analysis and options.
void Draw_Nchw_Description();
// The scopes are hidden (the scope rows stay off) while this is 1.
extern int& Nchw_Scopes_Hidden;
// A scope row's choice list changed (code: the row, 0 the top one): the choice goes into
// the current check and the row's selection button follows it.
void Set_Nchw_Scope_Choice(int code);
// A scope row's selection button: the user picks the scope's objects (Select_Nchw_Objects)
// and the current check keeps the new list (code: the row, 0 the top one).
void Select_Nchw_Scope_Objects(int code);

// The rule page: origin choices or the text of an automatic rule, the column heads of the
// rule, and the factor table (editable unless origin is 1; psi struck through under rule 8).
void Show_Extr_Page(Extr* extr);
void Hide_Extr_Page();

// Tree-view callback of the editor's tree: a click or an expand event chooses the item's
// page (an expand event on a check also turns its tree_style); expand events then go to
// the library's default handling.
int Nchw_Tree_Event(void* view, void* item, int event, void* extra);

// Texts of a type's description: its material (a value without text becomes 15, "alle
// Materialien"), whether rules and collectives are allowed in the current calculation mode,
// and its analysis.
const char* NchwTyp_Material_Text(NchwTyp* typ);
const char* NchwTyp_Extr_Text(const NchwTyp* typ);
const char* NchwTyp_Lkom_Text(const NchwTyp* typ);
const char* NchwTyp_Analysis_Text(const NchwTyp* typ);
