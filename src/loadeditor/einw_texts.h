// Texts of the load structure that other parts print or show: the kind texts of actions by
// superposition standard, the bridge folder kinds, the labels of the action page's kind and
// category buttons, the folder kinds, and the names of the alternative groups A to J.
//
// Module state (Loadeditor_State.texts, loadeditor_state.h): the 18 button labels of the last Make_Einw_Kind_Labels and
// the static buffers of the text getters (valid until the same getter is called again).
#pragma once

struct Ordner;

inline constexpr int kBridgeKinds = 27;
inline constexpr int kEinwKindLabels = 18;  // kinds 1..7, then categories 1..11

// Text of a bridge folder kind 0..26; null outside.
const char* Bridge_Kind_Name(int bridge_kind);
// Text of an action's kind and category under Einw_Mode (static buffer).
const char* Get_Einw_Kind_Text(int kind, int category);
// "Brückenbau: " and the folder's bridge kind (static buffer).
const char* Get_Bridge_Kind_Text(const Ordner* ordner);
// Builds the labels of the kind and category buttons for Einw_Mode; a mode above 5 leaves
// them as they were. Attaching them to the page's buttons is the page's business.
void Make_Einw_Kind_Labels();
// Label i (0..6 kinds 1..7, 7..17 categories 1..11); " " for a blank label.
const char* Einw_Kind_Label(int i);

// Table type of a folder: its kind when 0 or 1, else 101 + bridge kind.
int Ordner_Table_Type(const Ordner* ordner);
// 1 for the table types of the alternative bridge kinds (110, 111, 115, 118..121).
int Is_Alternative_Bridge_Kind(int table_type);
// "allgemein additiv", "allgemein alternativ", the bridge kind text, "additiv (abschnittsweise
// aufzuteilen)", "?????" by kind; "additiv" for no folder.
const char* Get_Ordner_Kind_Text(const Ordner* ordner);

// Name of alternative group i (0..9) without its "A: " prefix; empty above 9.
const char* Get_Alt_Group_Name(int i);
// Copies at most 41 characters as the name of group i; 0 without change above 9.
int Set_Alt_Group_Name(int i, const char* text);
