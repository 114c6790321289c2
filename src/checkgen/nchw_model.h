// The check editor's model: the checks (Nchw) of one structure in a process-wide doubly
// linked list, and under each check its extremisation rules (Extr), load collectives (Lkom)
// and generation rules of collectives (LkomGen), each a doubly linked list of its own. Every
// check points to its type in the catalogue (nw_katalog.h), whose values give the defaults.
//
// Invariants: every record of a check's list has `nchw` set to that check (Create_Lkom and
// Create_LkomGen leave it to their callers); a list's first and last pointers are both null
// or both set; n_extr, n_lkom, n_lkomgen equal the list lengths after every completed
// operation (the Create_ operations leave the count to their caller, the Free_ operations
// decrease it). Names are fixed arrays, blank padded to their full length when they come
// from a block, the catalogue or the generator.
//
// Ownership: the lists own their records; a check owns its annotation (malloc'ed, as the
// text blocks give it) and its scope lists, a rule its factor rows, a collective and a
// generation rule their entries and tables.
//
// Module state (Checkgen_State.nchw_model, checkgen_state.h): the check list, the current numbers
// and pages of the editor, the tree handles (the tree exists only while the editor's dialog shows
// its tree window), the help key, the annotation switch, the colour sets and the application
// hooks.
#pragma once

#include <cstdio>
#include <vector>

struct NchwTyp;

inline constexpr int kNchwNameLength = 50;
inline constexpr int kExtrNameLength = 30;
inline constexpr int kNchwOptions = 20;
inline constexpr int kNchwHelpKeyMax = 49;

struct Extr;
struct Lkom;
struct LkomGen;

struct Nchw {
  char name[kNchwNameLength + 1];
  char* text;  // owned annotation or null
  int nr;
  unsigned flags;  // bit 0: active
  int scope[3];    // 0 "für alle %s", 1 "nicht für %s", 2 "für ausgewählte %s"
  // Per scope the selected objects: the count, then that many object numbers; empty = none.
  std::vector<int> scope_list[3];
  int options[kNchwOptions];
  int n_extr, n_lkom, n_lkomgen;
  int tree_style;  // 2 expanded, 0 collapsed
  NchwTyp* typ;
  Extr* extr_first;
  Extr* extr_last;
  Lkom* lkom_first;
  Lkom* lkom_last;
  LkomGen* gen_first;
  LkomGen* gen_last;
  void* tree_item;
  Nchw* prev;
  Nchw* next;
};

// Number of the action or load case, then psi dominant, psi subordinate, gamma sup, gamma
// inf.
struct ExtrRow {
  int nr;
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

struct Extr {
  char name[kExtrNameLength + 1];
  int nr;
  int n_rows;
  int origin;     // 1 standard factors, 2 user-defined
  int auto_kind;  // 1, 2, 4, 8 design situation of an automatic rule, else 0
  int rule, rule2;
  int basis, basis2;  // 0 rows are actions, otherwise load cases
  int kind, kind2;
  int komb, komb2;
  int norm, norm2;
  Nchw* nchw;
  std::vector<ExtrRow> rows;
  void* tree_item;
  Extr* prev;
  Extr* next;
};

struct LkomEntry {
  int lastf_nr;  // an imperfection as minus its number
  int unfavourable;
  double psi, gamma, factor;
};

struct Lkom {
  char name[kExtrNameLength + 1];
  int nr;
  int n_rows;
  int rule, rule_default;
  int gen_value;
  int reserve1;
  int kind, kind_default;
  int komb, komb_default;
  int komb_index;
  int reserve2;
  Nchw* nchw;
  std::vector<LkomEntry> entries;
  void* tree_item;
  Lkom* prev;
  Lkom* next;
};

// Kind (1 action, 2 load case, 3 imperfection), number, value, grouping.
struct LkomGenEntry {
  int v[4];
};

// A user-defined factor row of a generation rule: the number of the load case, action or
// imperfection, used (0: counts as all factors 0), psi dominant, psi subordinate, gamma sup,
// gamma inf. An imperfection row uses only its third value, the imperfection's factor.
struct LkomGenFactor {
  int nr;
  int used;
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

struct LkomGen {
  char name[kExtrNameLength + 1];
  int nr;
  int n_result;  // n > 0 exactly n collectives, n <= 0 more than -n
  int n_rows;
  int n_list_a, n_list_b, n_list_c, mode_a, mode_b;
  int settings[8];
  std::vector<LkomGenEntry> entries;
  std::vector<LkomGenFactor> list_a, list_b, list_c;  // load cases, actions, imperfections
  Nchw* nchw;
  void* tree_item;
  LkomGen* prev;
  LkomGen* next;
};

// --- Module state ----------------------------------------------------------------------

extern Nchw*& Nchw_Head;
extern Nchw*& Nchw_Tail;
extern int &Cur_Nchw_Nr, &Cur_Extr_Nr, &Cur_Lkom_Nr, &Cur_LkomGen_Nr;  // -1 none
// The objects whose page the editor shows (null none).
extern Nchw*& Nchw_Page;
extern Extr*& Extr_Page;
extern Lkom*& Lkom_Page;
extern LkomGen*& LkomGen_Page;
// The editor's tree view, its root item and the dialog's tree window (null outside the
// dialog: the tree operations then do nothing).
extern void*& Nchw_Tree;
extern void*& Nchw_Tree_Root_Item;
extern void*& Nchw_Tree_Window;
extern char (&Nchw_Help_Key)[kNchwHelpKeyMax + 1];
extern int& Nchw_Annotation_Hook;

// --- Creation and freeing ----------------------------------------------------------------
// On allocation failure the box "Speicherallokierungsfehler" names the object, null comes
// back and the list is unchanged.

// Appended; counts, nr, list pointers, text and scope lists zero.
Nchw* Create_Nchw();
// Appended (Create_Extr_First: in front); nr and auto_kind 0, nchw set; n_extr unchanged.
Extr* Create_Extr(Nchw* nchw);
Extr* Create_Extr_First(Nchw* nchw);
// Appended; nr 0; neither nchw nor n_lkom set.
Lkom* Create_Lkom(Nchw* nchw);
// Appended; nr and the list counts 0, mode_a and mode_b 1; neither nchw nor n_lkomgen set.
LkomGen* Create_LkomGen(Nchw* nchw);
// Unlinks from its check (count decreased) and frees; a rule without check prints
// "Free_Extr: keine Nachweiszuordnung" and is freed.
void Free_Extr(Extr* extr);
void Free_Lkom(Lkom* lkom);
void Free_LkomGen(LkomGen* gen);
// Frees every check with all it holds; clears the page pointers.
void Free_Nchw_List();
// Unlinks one check from the list and frees it with its rules (through Free_Extr),
// collectives and generation rules; the page pointers of what it held are cleared.
void Free_Nchw(Nchw* nchw);

// --- Counts and lookups ---------------------------------------------------------------------

int Count_Nchw();
int Count_Active_Nchw();
// 0-based position; 0 also for a check not in the list.
int Get_Nchw_Index(const Nchw* nchw);
// Largest nr of the check's generation rules; 0 for none or a null check.
int Max_LkomGen_Nr(const Nchw* nchw);

// Stable sorts by ascending nr.
void Sort_Nchw_By_Nr();
void Sort_Extr_By_Nr(Nchw* nchw);
void Sort_Lkom_By_Nr(Nchw* nchw);
void Sort_LkomGen_By_Nr(Nchw* nchw);

// --- Tree and colours ------------------------------------------------------------------------

// Nothing happens while Nchw_Tree_Window is null (the editor's dialog draws the tree).
void Build_Nchw_Tree(int rebuild);
void Clear_Nchw_Tree(int redraw);
void Redraw_Nchw_Tree();
// Picture number of an item kind (0 check, 1 rule, 2 collective, 3 generation rule), the
// pictures defined on first use.
int Nchw_Tree_Picture(int kind);
// Deletes the tree view with its item records (the tree window stays the dialog's).
void Reset_Nchw_Tree();
// Colour set 1..8 as palette indices (-1 no colour), filled once on first use; null for
// another number. `count` receives the number of entries.
const int* Nchw_Color_Set(int set, int* count);

// Copies at most 49 characters; null leaves the key.
void Set_Nchw_Help_Key(const char* key);
void Enable_Nchw_Annotations(int value);

// --- Application hooks -----------------------------------------------------------------------

// The block reader found neither keyword of the NACHWEISE block.
using NchwNoBlockHook = void (*)();
// The check print list: once per scope with object 0 and once per object of the scope.
using PrintNchwObjectHook = void (*)(std::FILE* file, int typ_id, int nchw_nr, const int* options,
                                     int object_kind, int object_nr);
void Set_Nchw_No_Block_Hook(NchwNoBlockHook hook);  // null: the do-nothing default
void Set_Print_Nchw_Object_Hook(PrintNchwObjectHook hook);
void Nchw_No_Block_Hook();
void Print_Nchw_Object_Hook(std::FILE* file, int typ_id, int nchw_nr, const int* options,
                            int object_kind, int object_nr);
