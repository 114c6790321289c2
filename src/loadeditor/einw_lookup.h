// Small lookups over the editor's lists: by identity, position and number for load cases
// (table kind 1) and imperfections (kind 2), labels and descriptions of single load cases,
// folder positions and counts by folder table type. All walk the lists. Module state: none
// (labels are kept in the records' scratch fields).
#pragma once

struct Ordner;

inline constexpr int kLookupLastf = 1;
inline constexpr int kLookupImperf = 2;

// 0-based list position of the record with that identity, -1 when absent.
int Get_Pos_By_Id(int kind, int id);
// Identity of the record at the position, -1 when absent.
int Get_Id_By_Pos(int kind, int pos);
// Identity of the first record with that number, 0 when absent.
int Get_Id_By_Nr(int kind, int nr);
// Number of the record with that identity, 0 when absent.
int Get_Nr_By_Id(int kind, int id);
// The record (Lastf or Imperf), or null.
void* Find_By_Id(int kind, int id);
// Lastf_Count or Imperf_Count, 0 for other kinds.
int Get_Count(int kind);
void Get_Einw_Counts(int* einw, int* lastf, int* imperf);

// Fills a property-sheet choice list with the "%3d" numbers (with_new: a last entry "neu" in
// red), or with the "%d: %s" labels; active chooses the list's activity.
void Fill_Nr_List(int kind, int list, int active, int with_new);
void Fill_Label_List(int kind, int list, int active);

// "%d: %s" label of the load case (in its `label`) with its type and group, or for a load
// case in a folder the folder's kind and bridge kind; " ??? " for an unknown identity.
const char* Get_Lastf_Label(int id, int* type, int* group);
const char* Get_Imperf_Label(int id, int* type);

struct LastfInfo {
  int nr;
  int type;   // folder kind + 1 when in a folder, else the load case's type
  int group;  // 99 when in a folder, else the load case's group
  const char* name;
  int einw_nr;                 // 0 without action
  const char* einw_name;       // "keine Zuordnung" without action
  const char* einw_kind_text;  // "wird bei den Nachweisen nicht berücksichtigt" without
};
// 1 and the load case's description, 0 for an unknown identity.
int Get_Lastf_Info(int id, LastfInfo* info);

void* Get_Lastf_App_Data(int id);
void* Get_Imperf_App_Data(int id);

// pos of a folder (0 for none) / the folder with that pos (none for 0).
int Get_Ordner_Pos(const Ordner* ordner);
Ordner* Find_Ordner_By_Pos(int pos);
// Folders whose table type is t / load cases lying in such a folder.
int Count_Ordner_Of_Type(int t);
int Count_Lastf_In_Ordner_Type(int t);
