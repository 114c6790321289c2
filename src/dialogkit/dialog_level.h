// Dialog levels: the pages of the kit's dialogs, the stack of open dialogs, the three value
// lists through which value boxes show values in display units and edit integers, the
// page areas known to the hover tracker, the page areas as both kinds of dialog build them,
// and the tabbed settings dialog.
//
// A dialog's pages live in the caller's array; the kit keeps a stack of at most five open
// dialogs (depth 0 to 4, the main sheet does not count), and the page operations act on
// the innermost one. The value lists are shared by all levels, each a stack of at most 99
// entries of which every level owns the topmost ones it added; a level resolves its
// entries when it is confirmed or closed, so the caller's variables are in stored units
// whenever the dialog is not drawing.
#pragma once

#include <vector>

// Cell callback of a page's table editor: (1, view area, x, row top y, row record).
using TableCellFct = void (*)(int, int, int, int, void*);

// One page of a tabbed or paged dialog; Init_Dialog_Pages gives the defaults.
struct DialogPage {
  int active = 1;  // 0: tab shown inactive; the wizard also knows -2 (no tab, no area)
  char label_line[50] = {};  // optional upper line of the tab label, drawn smaller
  char title[50] = {};       // tab label
  int label_colour = -9;
  int inactive_label_colour = -6;
  // Offsets and size of the view area inside the page frame; an axis uses them only when
  // the offset is >= 0 and the size > 0.
  int area_x = -1, area_y = -1;
  int area_width = -1, area_height = -1;
  int hslider = 0, vslider = 0;
  int scroll_x = -1, scroll_y = -1;  // origin kept from the last closing
  int row_size = 0;                  // bytes of one row of the page's table editor
  int table_width = -1;              // <= 0: the area's width less the slider less 10
  int table_x = 30, table_y = 10;
  TableCellFct cell = nullptr;
  void (*init)(int table) = nullptr;
  void (*draw)(int area, int table) = nullptr;  // required
  int (*check)(int table) = nullptr;             // non-zero keeps the dialog open
  // The settings dialog only: sheet elements of the page laid over its view area (they do
  // not scroll), added once when the sheet is built, given the area's slot; returns the
  // handle of the last element added, 0 for none. They are shown only with their page.
  int (*sheet)(int area) = nullptr;
  // The settings dialog only: a sheet code the dialog does not know (one of the page's own
  // elements); the page is drawn again afterwards.
  void (*button)(int code) = nullptr;
};

struct WizardDialog;

// The page services that the table editor and the hover tracker lend to the dialogs. They
// are filled in by those modules; a missing entry leaves the dialogs without that service
// (no table editor: slot -1, nothing drawn, every click goes to the view area).
struct DialogServices {
  int (*table_create)(int area, int y, int x, int x2, int row_height, int row_size,
                      TableCellFct cell) = nullptr;
  void (*table_draw)(int table) = nullptr;
  int (*table_mouse)(int table) = nullptr;  // 0: not for the table
  void (*table_free)(int area) = nullptr;
  void (*track_hover)(void) = nullptr;        // the call-always function of open dialogs
  void (*clear_hover_lists)(void) = nullptr;  // forget the tooltips of the current area
};
void Set_Dialog_Services(const DialogServices* services);
const DialogServices& Dialog_Services(void);

inline constexpr int kDialogLevels = 5;
inline constexpr int kValueListEntries = 99;
inline constexpr int kHoverAreas = 20;

// A page view area known to the hover tracker; dx, dy point at the sheet's displacement.
struct HoverArea {
  int escape = 0;
  int area = -1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int* dx = nullptr;
  int* dy = nullptr;
};

// One open dialog.
struct DialogLevel {
  DialogPage* pages = nullptr;
  int count = 0;
  int current = 0;  // outlives the dialog: the next one at this depth starts here
  WizardDialog* wizard = nullptr;
  // A wizard's page-change callback (old, new index); non-zero refuses the change.
  int (*page_change)(int from, int to) = nullptr;
  std::vector<int> members;  // register member handles, empty for a single page
  std::vector<int> tables;   // table editor slot of each page
  std::vector<int> table_flags;
  int scaled = 0, limits = 0, mirrors = 0;  // entries owned in the three value lists
  int origin_x = 0, origin_y = 0;           // the sheet's current top-left corner
};

// The screen point on which the next dialog of a kind is centred.
struct DialogCentre {
  bool known = false;
  int x = 0, y = 0;
};
DialogCentre& Settings_Dialog_Centre(void);
DialogCentre& Wizard_Dialog_Centre(void);

// --- Pages and levels ---------------------------------------------------------------

void Init_Dialog_Pages(int n, DialogPage* pages);
// Opens a level for n pages (current page: the one remembered for this depth, clamped to
// the pages); null when five levels are open already.
DialogLevel* Push_Dialog_Level(DialogPage* pages, int n);
// Resolves the innermost level's list entries and closes it.
void Pop_Dialog_Level(void);
// Resolves a level's list entries without closing it: scaled values divided back, integer
// mirrors written back rounded, limit entries dropped (a closing dialog, before its close
// callback reads the caller's variables).
void Resolve_Dialog_Level(DialogLevel* level);
// The innermost open level, null when none is open; the number of open levels.
DialogLevel* Current_Dialog_Level(void);
int Dialog_Depth(void);

void Set_Page_Active(int i, int value);
int Get_Page_Active(int i);
void Set_Page_Table_Flag(int i, int value);
int Get_Current_Page(void);
void Select_Page(int i);
void Get_Sheet_Origin(int* x, int* y);

// Confirmation of a level: scaled values back to stored units, integer mirrors written,
// then the page checks in page order; the first non-zero check result, else 0.
int Check_Dialog_Level(DialogLevel* level);
// The write-back and checks of every open level, innermost first, keeping the integer
// mirrors; the first non-zero check result.
int Check_Open_Dialogs(void);

// --- Value lists --------------------------------------------------------------------

// Registers the double for display in units of factor and multiplies it, unless the
// innermost level lists it already: 1 when it was scaled, 0 when it was listed already,
// -1 when it cannot be shown scaled (no level, or the list is full).
int Add_Scaled_Value(double* value, double factor);
// Bounds that the value box's change handler applies; a double the innermost level lists
// already takes the new bounds. 0 without a level or when the list is full.
int Add_Limit_Entry(double* value, double lower, double upper);
// Applies the bounds listed for the double (the innermost match); 1 when it was changed.
int Apply_Limit_Entry(double* value);
// Below lower the value becomes lower, else above upper it becomes upper; 1 when changed.
int Clamp_To_Limits(double* value, double lower, double upper);
// The working double of an integer edited in a value box: found again in the innermost
// level, else added with the int's value; null without a level or when the list is full.
double* Integer_Mirror(int* value);
// Position of the int's entry in the integer-mirror list, -1 when it has none.
int Find_Int_Box(int* value);
void Set_Int_Box_Value(int* value, int number);

// Rounding half away from zero, as integers take their working values.
int Round_Half_Away(double v);

// --- Hover areas --------------------------------------------------------------------

// Adds an entry when fewer than 20 are listed; its index, or -1.
int Add_Hover_Area(const HoverArea& entry);
// Drops the last entry of this view area; true when the list is empty afterwards.
bool Remove_Hover_Area(int area);
int Hover_Area_Count(void);
const HoverArea* Hover_Area_At(int i);

// --- Page areas ---------------------------------------------------------------------

// A page's view area as the kit's dialogs build it.
struct PageArea {
  int area = -1;         // view area slot; -1: the page has none
  int escape = 0;        // escape area over it
  bool tracked = false;  // listed with the hover tracker
};
// Builds the area of page i of the level inside the page frame (sheet coordinates), or
// the part of it that the page's area fields select: an escape area reporting clicks
// and mouse moves with code, less 17 pixels for each slider; the view area; when track
// is set, its hover entry (the first entry installs the tracker as the call-always
// function); the table flag 1 and the page's table editor.
PageArea Open_Page_Area(DialogLevel* level, int i, int fx1, int fy1, int fx2, int fy2,
                        int code, bool track, int* dx, int* dy);
// Fills page i's area: cleared, selected as the drawing area, the draw callback, the table
// editor when the table flag is set, and a stored scroll origin taken over (and forgotten).
void Fill_Page_Area(DialogLevel* level, int i, const PageArea& page);
// Stores the scroll origin in the page, frees its table editor, undefines the view area
// and drops its hover entry (the call-always function goes off with the last one).
void Close_Page_Area(DialogLevel* level, int i, const PageArea& page);

// --- The tabbed settings dialog -----------------------------------------------------

// Shows n pages modally; 1 when confirmed with "bestätigen" and the checks passed, 0 when
// cancelled or n < 1. height and width are those of the pages' view area; status, when
// given, fills a zeroed buffer of 200 bytes shown in the button row on every pass. A page's
// own sheet elements are switched on (1) before its draw callback runs, which may change
// their activity, and painted again after its area, so that they stay on top of it.
int Run_Settings_Dialog(int height, int width, const char* title, int n, DialogPage* pages,
                        void (*status)(char* buffer), const char* help_key);

// Forgets every level, list entry, remembered page and centre: the state of a fresh
// process (for tests).
void Dialog_Levels_Reset(void);
