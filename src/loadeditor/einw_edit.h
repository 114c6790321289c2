// What the editor dialog does to the model: the automatic load-duration class, the reactions
// of the action page, deleting the current object after the user's consent, renumbering and
// sorting the lists by number.
//
// The dialog itself (tree, pages, sheets) lies above; it reaches its views through the view
// hooks of einw_model.h. Module state: the delete sheet of the load-picture application
// (Loadeditor_State.edit, loadeditor_state.h).
#pragma once

struct Einw;

// Load-duration class of an action from kind and category (Schnee_Option for snow).
int Auto_Kled(int kind, int category);
// Auto_Kled into every action with kled_auto set.
void Update_Auto_Kled();

// Reactions of the action page on Einw_Cur; each answers 1 when the action changed. A new
// accidental (6) or earthquake (7) kind under modes 0 to 2 shows its notice first.
int On_Einw_Kind_Changed(int kind);
int On_Einw_Category_Changed(int category);
int On_Einw_Fatigue_Changed(int fatigue);
int On_Einw_Kled_Auto_Changed(int kled_auto);
int On_Einw_Kled_Changed(int kled);
void Show_Fatigue_Help();
void Show_Kled_Help();

// 1 when the user consents to deleting Lastf_Cur (the warning without a load-picture hook,
// else the question; a load case with pictures asks through the picture sheet hook).
int Confirm_Delete_Lastf();
// The sheet that asks about a load case with load pictures: 1 when it may go. Until the
// editor's sheets install one, the plain warning asks.
using LastbildDeleteSheet = int (*)(int n_lastbilder);
void Set_Lastbild_Delete_Sheet(LastbildDeleteSheet sheet);
// Deletes the current object after consent (the unassigned load cases without asking);
// the next, else the previous object of the same list becomes current; then the view hook
// refreshes. 1 when something was deleted.
int Delete_Current_Einw_Object();

// Renumbers from 1: actions and imperfections in list order; load cases action by action,
// each action's folders depth first (subfolders before a folder's own load cases), then the
// action's load cases without folder, the load cases without action last. Then sorts the
// load-case list by number.
void Renumber_Einw_Lists(int einw, int lastf, int imperf);

// Reorder a list into ascending numbers (the order of equal numbers is not kept).
void Sort_Einw_By_Nr();
void Sort_Lastf_By_Nr();
void Sort_Imperf_By_Nr();
