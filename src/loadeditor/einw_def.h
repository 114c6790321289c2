// Saved load structures: the user keeps structures (actions, folders, load cases,
// imperfections, group names) under a name for other components, in one text file
// "Einwirk.def" in the directory the environment's DRAM names, and the sheet
// "Import / Export" saves, loads, renames and deletes them.
//
// "Einwirk.def", code page 850, a sequence of entries, each
//   "\n#%d %d «%s»\n"  number (entries listed when saved, not unique), block version, the
//                      28-character name field with its blanks
//   an "EINWIRK-2003" block without its keyword line (einw_block.h).
// A header without version is version 1. Lines not starting with "#" are skipped by the
// index. Every change rewrites the file through the tool layer's checked replacement, so a
// failed write leaves the old file whole.
//
// Module state (Loadeditor_State.def, loadeditor_state.h): the index (at most 33 entries in file order), the tab shown
// last and where the sheet was left.
#pragma once

#include <vector>

inline constexpr int kEinwDefMax = 33;
inline constexpr int kEinwDefNameField = 28;

struct EinwDefEntry {
  int nr;
  int version;  // 1 when the header has none
  long offset;  // of the character after the "#"
  char name[32];
};

// Reads the index of "Einwirk.def"; the number of entries (0 without DRAM or file).
int Read_Einw_Def_Index();
const std::vector<EinwDefEntry>& Einw_Def_Index();

// What the sheet's tabs do; position is the 0-based place of an entry in the index. Each
// answers 1 when it was done. A file that could not be rewritten stays as it was, and a box
// says so.
// Appends the lists under the 28-character name field (cleaned of name frames and control
// bytes, padded) with the number of entries now listed.
int Save_Einw_Def(char* name_field);
// Replaces every object and the group names by the entry's (after the question when
// objects exist) and drops imperfections of types the editor does not offer.
int Load_Einw_Def(int position);
// Rewrites the entry's header with the name; every other byte stays.
int Rename_Einw_Def(int position, char* name_field);
// Removes the entry's block; everything behind it stays, listed or not. Reads the index
// again.
int Delete_Einw_Def(int position);

// The sheet "Import / Export"; returns after a save, a load or the window's close.
void Edit_Einw_Def();
