// The published load-structure tables: four flat arrays of rows (actions, folders, load
// cases, imperfections) built from the editor's lists by Publish_Einw_Tables. The check
// editor, the factor tables and the generator of load collectives read only these rows,
// never the lists.
//
// Alternative-group numbers form one space: 1 to 10 are the named groups A to J, 11 and up
// the alternative folders in array order; the generator combines at most one member of a
// group.
//
// Module state (Loadeditor_State.tables, loadeditor_state.h): the four arrays with their used and allocated counts, the
// widest labels in pixels (font 4096), the highest group number in use, the view state of
// the selection lists (what they list, their mode and column step) and the hook that redraws
// the selection list. Rows hold references into the arrays of the same publication, which
// stay valid until the next publication or until a row builder allocates again.
#pragma once

#include <vector>

struct Einw;
struct Ordner;
struct Lastf;
struct Imperf;

struct EinwRow {
  int row;
  int nr;
  int selected;
  char label[31];
  int kind;      // action kind below 6, 99 accidental, 100 earthquake
  int category;  // 0-based
  int fatigue;
  int kled;
  int kled_auto;
};

struct OrdnerRow {
  int type;          // table type of the folder
  int member_group;  // after the group pass: group number of the enclosing folder
  int list_pos;      // 0-based position in the folder list
  int parent_group;  // published: enclosing folder's 0-based position (-1 none); then as
                     // member_group
  char label[32];
  OrdnerRow* parent;
  EinwRow* einw;
};

struct LastfRow {
  int nr;
  int selected;
  int unfavourable;
  int work[4];  // working fields of the generator and its dialogs
  char label[31];
  OrdnerRow* ordner;
  EinwRow* einw;
  int group;  // 1..10 letter group, 11 and up alternative folder, 0 none
};

struct ImperfRow {
  int nr;
  int selected;
  int work[4];
  char label[31];  // the negated number before the name
};

extern std::vector<EinwRow>& Einw_Rows;
extern std::vector<OrdnerRow>& Ordner_Rows;
extern std::vector<LastfRow>& Lastf_Rows;
extern std::vector<ImperfRow>& Imperf_Rows;
// Rows used; the allocated count is the size of each array.
extern int &Einw_Rows_Used, &Ordner_Rows_Used, &Lastf_Rows_Used, &Imperf_Rows_Used;
// Widest labels in pixels in the list font: actions, folders, load cases with imperfections.
extern int &Einw_Rows_Width, &Ordner_Rows_Width, &Lastf_Rows_Width;
// Highest alternative-group number in use (10 without alternative folders).
extern int& Einw_Highest_Group;
// The selection lists show load cases and imperfections (1) or actions (0).
extern int& Einw_View_Lastf;
// Above 0: load cases listed; 2: imperfections too.
extern int& Einw_View_Mode;
// x step of the selection lists' columns.
extern int& Einw_Column_X;

// Builds all four arrays from the lists; with only_with_pictures only load cases with load
// pictures are published.
void Publish_Einw_Tables(int only_with_pictures);

// The first row with that number, or null.
EinwRow* Find_EinwRow(int nr);
LastfRow* Find_LastfRow(int nr);
ImperfRow* Find_ImperfRow(int nr);

// Row builders: allocating replaces the array by `count` fresh rows, none used; adding fills
// the next row when there is room (a folder or load-case row whose action row index lies
// outside the action rows is skipped) and widens the label width.
void Alloc_Einw_Rows(int count);
void Add_Einw_Row(int nr, const Einw* einw, int kind, int category, int fatigue, int kled,
                  int kled_auto);
void Alloc_Ordner_Rows(int count);
void Add_Ordner_Row(const Ordner* ordner, int einw_row, int parent_pos, int type, int list_pos);
void Alloc_Lastf_Rows(int count);
// group_code < 0: the load case lies in the folder whose list_pos is -group_code - 1.
void Add_Lastf_Row(int nr, const Lastf* lastf, int einw_row, int group_code);
// Also measures the heading "Imperfektionen" into Lastf_Rows_Width.
void Alloc_Imperf_Rows(int count);
void Add_Imperf_Row(int nr, const Imperf* imperf);

// The column step of the selection lists for what they list: the widest load-case label
// + 40 while load cases are listed with their symbol (Einw_View_Mode above 0), + 30 without;
// the widest action label + 30 for actions.
void Set_Einw_Column_X();
// Button reactions of the selection views: set, clear or invert the marks of the load-case
// and imperfection rows (Einw_View_Lastf 1) or of the action rows, set Einw_Column_X and
// redraw the selection list through the hook.
void Select_All_Rows();
void Select_No_Rows();
void Invert_Row_Selection();
// Redraws the selection list of the dialog that shows one (null: nothing to redraw).
void Set_Lastf_Selection_Redraw_Hook(void (*hook)());
