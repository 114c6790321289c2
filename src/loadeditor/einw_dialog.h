// The load-structure editor's main dialog "Verwaltung der Einwirkungen": the tree of the
// actions, folders, load cases and imperfections on the left, the page of the chosen object
// on the right (einw_pages.h), a strip of picture buttons across the top. The dialog edits
// the editor's lists in place; the caller loads them before and writes them back after.
//
// Module state (Loadeditor_State.dialog, loadeditor_state.h): the sheet's remembered centre (kept between calls), and for
// the time of one call the arguments, the run's switches, the button handles, the sheet's
// displacement and the tree colours to restore. The remembered choices of the pages
// (Einw_Last_Category, Einw_Last_Lastf_Type, ...) live with the model and the pages and
// survive the call; the protected identities and the switches do not.
#pragma once

struct EinwArgs;
struct TreeView;
struct TreeViewElement;

// Option bits of EinwArgs::flags.
inline constexpr int kEinwNoSaveLoad = 0x1;
inline constexpr int kEinwNoNewEinw = 0x2;
inline constexpr int kEinwNoNewLastf = 0x4;
inline constexpr int kEinwNoNewImperf = 0x8;
inline constexpr int kEinwModesGiven = 0x20;
inline constexpr int kEinwLastfTypesGiven = 0x40;
inline constexpr int kEinwLastfNeedEinw = 0x80;
inline constexpr int kEinwKeepGiven = 0x200;
inline constexpr int kEinwNoNewOrdner = 0x400;
inline constexpr int kEinwOrdnerKindsGiven = 0x800;
inline constexpr int kEinwFullScreen = 0x1000;

// Runs the dialog with the record (null: no flags, nothing preselected, the default lists).
// 1 when the user ended it with OK (the record's cur_einw, cur_lastf and cur_imperf then
// hold the objects chosen last), 0 with cancel. The edits stay in the lists either way.
int Edit_Einw(EinwArgs* args);
int Edit_Einw_Default();

// The click callback of the tree window.
int On_Einw_Tree_Event(TreeView* tree, TreeViewElement* item, int event, void* extra);
