// The load-structure editor's own model: actions (Einw), load-case folders (Ordner), load
// cases (Lastf) and imperfections (Imperf), each kind in one process-wide doubly linked list
// in creation order. The calculation side keeps its own model (loads/load_model.h); the two
// meet only through the block "EINWIRK-2003" (einw_block.h).
//
// Records point to what they belong to: a folder to its action and enclosing folder, a load
// case to its action and folder. Invariants: a list's count equals its length; identities
// are unique per kind and never reused (the last identity given out is kept per kind); a
// folder's action equals its parent's action and a load case in a folder has the folder's
// action (Propagate_Ordner_Einw restores this after a folder moves); the folder parent links
// never form a cycle (the block reader drops a link that would close one). Numbers (`nr`)
// may repeat or leave gaps.
//
// Ownership: the lists own their records; a record owns its `text` (malloc'ed, as the text
// blocks of base/text_block.h give it), its `app_data` (through the application hooks) and
// its pairs; every other link is a reference. Names are fixed-size, blank-padded CP850
// arrays (actions and load cases 24 characters, folders 31).
//
// Module state (Loadeditor_State.model, loadeditor_state.h): the four lists and counts, the
// last identities, the mode settings, the names of the alternative groups, the current
// objects of the editor dialog, the remembered selection identities, Schnee_Option, the
// application hooks, the check-count hook and the view hooks the editor dialog fills. The
// names below are references into that record; Reset_Loadeditor_State returns all of it to
// program start.
#pragma once

#include <vector>

inline constexpr int kEinwNameLength = 24;
inline constexpr int kOrdnerNameLength = 31;
inline constexpr int kAltGroups = 10;
inline constexpr int kAltGroupNameSize = 45;  // "A: " + at most 41 characters + end
inline constexpr int kAltGroupNameMax = 41;

struct Einw {
  char name[kEinwNameLength + 1];
  char* text;  // owned annotation or null
  int id;
  int nr;
  int kind;      // 1..5 ordinary, 6 accidental (Sonderlast), 7 earthquake (Erdbeben)
  int category;  // 1..11 within the kind
  int fatigue;
  int kled_auto;
  int kled;  // load-duration class 0 "ständig" .. 4 "sehr kurz"
  int tree_flags;
  void* tree_item;
  Einw* prev;
  Einw* next;
};

struct Ordner {
  char name[kOrdnerNameLength + 1];
  char* text;
  int kind;         // 0 additive, 1 alternative, 2 bridge-specific, 999 split section-wise
  int bridge_kind;  // 0..26
  int pos;          // scratch: 1-based list position (block, tables) or choice-list entry
  int tree_flags;
  Ordner* parent;
  Einw* einw;
  void* tree_item;
  Ordner* prev;
  Ordner* next;
};

struct Lastf {
  char name[kEinwNameLength + 1];
  char* text;
  char nr_text[5];  // scratch: "%3d" of nr
  char label[31];   // scratch: "%d: %s" of nr and the trimmed name
  int id;
  int nr;
  int type;   // 1 additive, 2 member of an alternative group, 999 split, -1 none allowed
  int group;  // alternative group 1..10 (A..J) for type 2 outside folders
  int n_lastbilder;
  int app_mark;
  void* app_data;
  Ordner* ordner;
  Einw* einw;  // null: listed under "Lastfälle ohne Nachweis", ignored by the checks
  void* tree_item;
  Lastf* prev;
  Lastf* next;
};

struct ImperfPair {
  int lastf_nr;
  double factor;
};

struct Imperf {
  char name[kEinwNameLength + 1];
  char* text;
  char nr_text[5];
  char label[31];
  int id;
  int nr;
  int type;  // 1, or 2 "Eigenwert"
  int param;
  int eigenform;
  double ausmitte;
  double kriechzahl;
  void* app_data;
  std::vector<ImperfPair> pairs;  // its size is the block's n_pairs
  void* tree_item;
  Imperf* prev;
  Imperf* next;
};

// --- Module state ----------------------------------------------------------------------------

extern Einw*& Einw_Head;
extern Einw*& Einw_Tail;
extern Ordner*& Ordner_Head;
extern Ordner*& Ordner_Tail;
extern Lastf*& Lastf_Head;
extern Lastf*& Lastf_Tail;
extern Imperf*& Imperf_Head;
extern Imperf*& Imperf_Tail;
extern int &Einw_Count, &Ordner_Count, &Lastf_Count, &Imperf_Count;
extern int &Einw_Last_Id, &Lastf_Last_Id, &Imperf_Last_Id;

// Superposition standard: 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 DIN 1045 ('88),
// 4 DIN 1052 ('88), 5 bridge construction. Kept in the block header.
extern int& Einw_Mode;
// Bit 0 allows imperfection type 1, bit 1 type 2.
extern int& Einw_Imperf_Types;
// "A: " .. "J: " followed by the user's name of the group.
extern char (&Alt_Group_Names)[kAltGroups][kAltGroupNameSize];
// Site above NN + 1000 m (general check setting); snow then lasts "mittel".
extern int& Schnee_Option;
// The category chosen last on the action page; new actions take it.
extern int& Einw_Last_Category;

// The object whose page the editor dialog shows; at most one is set.
extern Einw*& Einw_Cur;
extern Ordner*& Ordner_Cur;
extern Lastf*& Lastf_Cur;
extern Imperf*& Imperf_Cur;
// The tree folder "Lastfälle ohne Nachweis" is chosen (nothing current).
extern int& Einw_Unassigned_Chosen;

// --- Hooks -------------------------------------------------------------------------------------

// Application data of load cases and imperfections; the defaults make none and free what
// they are given.
struct EinwAppHooks {
  void* (*new_lastf_data)();
  void (*free_lastf_data)(void* data);
  void* (*new_imperf_data)();
  void (*free_imperf_data)(void* data);
  // The block reader found neither "EINWIRK-2003" nor "EINWIRK-2001".
  void (*no_block)();
};
// Installs the hooks (null: the defaults).
void Set_Einw_App_Hooks(const EinwAppHooks* hooks);
const EinwAppHooks& Einw_App_Hooks();

// Number of load pictures the application holds for a load-case identity.
using LastbildCountHook = int (*)(int lastf_id);
void Set_Lastbild_Count_Hook(LastbildCountHook hook);
LastbildCountHook Get_Lastbild_Count_Hook();
// n_lastbilder of every load case from the hook; nothing without one.
void Update_Lastbild_Counts();

// Number of checks the check editor holds: the dialog warns that editing the structure
// touches them. The check editor, which stands above this library, fills the hook in its
// registration; without it there are none.
void Set_Nchw_Count_Hook(int (*hook)());
int Einw_Nchw_Count();

// What the editor dialog does with its tree and pages; filled by the dialog, do-nothing
// defaults while the model runs alone (a calculation's exchange).
struct EinwViewHooks {
  // Removes every item from the editor tree (the records' tree_item become null).
  void (*clear_tree)();
  // After a deletion: rebuild the tree and show the current object (the start page when
  // none is current).
  void (*refresh)();
};
void Set_Einw_View_Hooks(const EinwViewHooks* hooks);  // null: the do-nothing defaults
// Calls the refresh hook.
void Einw_View_Refresh();

// --- Creation ----------------------------------------------------------------------------------
// Each appends a zeroed record at the end of its list; on allocation failure a box
// "Speicherallokierungsfehler" names the object and null comes back.

// fatigue 1, kled_auto 1, kled 0 for the first action else 2.
Einw* Create_Einw();
Ordner* Create_Ordner();
// app_data from the hook.
Lastf* Create_Lastf();
Imperf* Create_Imperf();
// The box of a failed creation; what: 0 action, 1 folder, 2 load case, 3 imperfection.
void Show_Create_Failure(int what);

// Name copied, cut to `length` and padded with blanks to it.
void Set_Padded_Name(char* field, int length, const char* name);

// --- Freeing, unlinking, folder walks ------------------------------------------------------

// Clears the tree, frees every record of the four lists, resets heads, counts, last
// identities and current objects. Alt_Group_Names, Einw_Mode, Einw_Imperf_Types stay.
void Free_All_Einw();
// Takes the record out of its list (count follows) without freeing it.
void Unlink_Einw(Einw* einw);
void Unlink_Ordner(Ordner* ordner);
void Unlink_Lastf(Lastf* lastf);
void Unlink_Imperf(Imperf* imperf);
// Frees a record already taken out of its list, with what it owns.
void Free_Einw(Einw* einw);
void Free_Ordner(Ordner* ordner);
void Free_Lastf(Lastf* lastf);
void Free_Imperf(Imperf* imperf);

// Deletes every folder whose parent is the folder (its own contents first), then every load
// case of the folder; the folder itself stays.
void Delete_Ordner_Contents(Ordner* ordner);
// Gives every subfolder (recursively) and every load case of the subtree the folder's action.
void Propagate_Ordner_Einw(Ordner* ordner);

// --- Small helpers other modules use ----------------------------------------------------------

// 0-based list position, -1 for null or absent.
int Einw_Position(const Einw* einw);
// 1-based list position, 0 for null or absent.
int Ordner_Position(const Ordner* ordner);
// The record at a 0-based (actions) or 1-based (folders) position; null outside the list.
Einw* Einw_At_Position(int pos);
Ordner* Ordner_At_Position(int pos);
// The first record of a list with that identity, or null.
template <class T>
T* Find_Record_By_Id(T* head, int id) {
  for (T* r = head; r != nullptr; r = r->next)
    if (r->id == id) return r;
  return nullptr;
}
// Sets `pos` of every folder to its 1-based list position.
void Number_Ordner_Positions();

// Replaces every "'" of the text by "`".
void Replace_Apostrophes(char* text);

// Selection identities remembered for the next rebuild of the tree (-1 none); the setters
// return the previous value.
int Set_Einw_Sel_Id(int id);
int Set_Lastf_Sel_Id(int id);
int Set_Imperf_Sel_Id(int id);
int Get_Einw_Sel_Id();
int Get_Lastf_Sel_Id();
int Get_Imperf_Sel_Id();

// Entries of a choice list of actions: each action in black, with with_none a last entry
// "(keine Zuordnung)" (null object) in dark red. The previous list is replaced.
struct EinwChoice {
  int colour;  // palette index
  Einw* einw;  // null: "(keine Zuordnung)"
};
const std::vector<EinwChoice>& Make_Einw_Choice_List(int with_none);
inline constexpr const char* kKeineZuordnung = "(keine Zuordnung)";

// Application entry points. The load case gets the next identity, the highest number + 1,
// app_mark 1, type 1, group 1 and the action at the 0-based position (none outside the
// list); returns its identity. Running out of memory ends the program after the box.
int Add_Lastf_From_App(int einw_pos, const char* name, int n_lastbilder);
// Deletes the load case, or with mode 1 only clears its app_mark; 0 when absent.
int Remove_Lastf_From_App(int id, int mode);
int Mark_Lastf_From_App(int id);

