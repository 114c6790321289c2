// The check editor's main dialog "Verwaltung der Nachweise": a row of picture buttons across
// the top, the tree of checks on the left and the page of the object chosen in the tree on
// the right (nchw_pages.h). The dialog edits the editor's lists in place; its caller fills
// them before and writes them back after a confirmed end.
//
// Return codes of the sheet: the buttons 1 to 8, 10, 11 and 14, the page controls 13 to 46,
// the extra buttons 47 to 50 (Nchw_Extra_Buttons), the tree window above 50; the sheet's own
// close 8, moved 12, key 9 and OK short key 11.
//
// Module state (Checkgen_State.nchw_dialog, checkgen_state.h): the sheet's remembered centre (the
// screen centre at the first call, moved by the user's displacement at every end), and for the
// time of one call the argument record, the button handles, the sheet's displacement, the tree
// window and the tree colours to restore. Nchw_Tree_Window, Nchw_Editor_Filter, Nchw_Scopes_Hidden
// and Lkom_Gen_Dialog_Options are set only while the dialog runs.
#pragma once

struct NchwArgs;

// Option bits of NchwArgs::options.
inline constexpr int kNchwNoNewNchw = 0x2;       // no new check; a check's page keeps it
inline constexpr int kNchwNoNewExtr = 0x4;       // no new extremisation rule; nor deleted
inline constexpr int kNchwNoNewLkom = 0x8;       // no new collective; nor deleted
inline constexpr int kNchwNoGeneration = 0x20;   // no "Lastkollektive generieren"
inline constexpr int kNchwFewSettings = 0x40;    // general settings without altitude and EC rules
inline constexpr int kNchwScopesFixed = 0x80;    // a check's scopes cannot be changed
inline constexpr int kNchwKeepLkomGen = 0x800;   // generation rules are not deleted
inline constexpr int kNchwFullScreen = 0x1000;

// Runs the dialog with the record (null: Nchw_Args_Default). 1 when it ended with "Ende
// Nachweise" (the record's check, rule and collective numbers then hold the current ones),
// 0 otherwise: cancelled or closed, the catalogue unreadable (nothing shown), or no
// published actions or load cases (after the message).
int Edit_Nchw(NchwArgs* args);
int Edit_Nchw_Default();
