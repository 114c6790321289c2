// The object tables of the check scopes: per object kind 0 to 8 the objects a host program
// registers (number, name), against which a scope's list of selected objects ("für
// ausgewählte %s") is cleaned on every generator update. This program registers none, so every
// such list comes back empty.
//
// A scope list is held as in Nchw::scope_list: the count, then that many object numbers; an
// empty vector is no list.
//
// Module state (Checkgen_State.nchw_objects, checkgen_state.h): the nine tables (objects with
// their selected marks, the allocated count, the widest label in pixels) and Nchw_Objects_Kind,
// the kind last worked on. Reset_Checkgen_State frees them.
#pragma once

#include <vector>

struct Nchw;

inline constexpr int kNchwObjectKinds = 9;

struct NchwObject {
  int nr;
  int selected;
  char label[31];  // "%d: %s" of the number and the trimmed name, cut to 30 characters
};

struct NchwObjectTable {
  std::vector<NchwObject> objects;  // the used ones
  int allocated = 0;                // room for this many
  int width = 0;                    // widest label in font 4096
};

extern NchwObjectTable (&Nchw_Objects)[kNchwObjectKinds];
extern int& Nchw_Objects_Kind;

// Frees the kind's table and makes room for count objects (kinds above 8 ignored).
void Alloc_Nchw_Objects(int kind, int count);
// Appends an object while there is room; nothing without a table.
void Add_Nchw_Object(int kind, int nr, const char* name);
// 1 when the kind's table holds the number (0 for kinds outside 0..8).
int Nchw_Object_Exists(int nr, int kind);
// The numbers of the kind's objects that the list holds, in table order and counted first;
// empty when none remains or the kind has no objects. The old list is given up.
std::vector<int> Filter_Nchw_Scope_List(std::vector<int> list, int kind);

// The object numbers scope s of the check covers: every object of the scope's kind for
// "für alle %s", the selected ones for "für ausgewählte %s", none for "nicht für %s".
std::vector<int> Nchw_Scope_Objects(const Nchw* check, int s);

// The sheet "Auswahl der %s" (kind name) in which the user picks objects of a kind for a
// scope: the kind's objects in columns of 20, the listed ones selected. OK gives the
// selected numbers in table order (counted first; empty when none), cancel the list
// unchanged. A kind above 9 or without objects gives an empty list (the latter after a
// message).
std::vector<int> Select_Nchw_Objects(int kind, const char* kind_name, std::vector<int> list);
// Where an entry lies in the selection sheet's content: column of 20 rows, 16 pixels apart.
inline constexpr int kNchwObjectRows = 20;
inline constexpr int kNchwObjectRowStep = 16;
