// The load structure as text blocks: "EINWIRK-2003" (actions, folders, load cases,
// imperfections, names of the alternative groups, annotations) and "EINWIRK-ARGS" (the
// arguments the editor is opened with). The calculation side writes and reads the same
// "EINWIRK-2003" layout; the two sides agree by position, not by record names.
//
// "EINWIRK-2003" version 7, each list ending with the line " -1":
//   "\nEINWIRK-2003 7\n"
//   " %d %d %d %d %d %d %d %d\n"  action count, last action id, load-case count, last
//                                 load-case id, imperfection count, last imperfection id,
//                                 folder count, Einw_Mode
//   actions      " id nr kind category fatigue kled kled_auto tree_flags «name»"
//   folders      " kind bridge_kind 0 0 parent(1-based, 0 none) action(0-based, -1 none)
//                 tree_flags «name»"
//   load cases   " id nr type group action(0-based, -1) folder(1-based, 0) «name»"
//   imperfections " id nr type n_pairs param eigenform ausmitte kriechzahl «name»", then
//                 n_pairs lines "     nr factor"
//   group names  " index(0..9) «name without the "A: " prefix»", non-empty names only
//   annotations  " kind(1 action, 2 folder, 3 load case, 4 imperfection) position " and a
//                 text block (base/text_block.h)
// Names are framed by 0xAE/0xAF and written blank-padded (24, folders 31); reals "%f".
// Older versions: 1 ("EINWIRK-2001") has a six-number header, five-number action lines
// (id nr kind category tree_flags), no folders and load-case lines without folder; 2 adds
// the folder count and the folders; 3 the mode; 4 fatigue; 5 kled; 6 kled_auto; 7 the
// annotations. Missing values: fatigue 0, kled 0 for the first action and 2 for the
// others, kled_auto 0, mode 0.
//
// "EINWIRK-ARGS" version 7: "\nEINWIRK-ARGS 7\n", the three list lengths, flags, the
// three current identities, the three given identities (one line each), then every entry
// of the lists modes, lastf_types and ordner_kinds on a line of its own.
//
// Readers accept CR LF; writers write LF. Counts read are bounded by what the file holds:
// lists are read entry by entry. Module state (Loadeditor_State.block, loadeditor_state.h): the keyless switch and
// version.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

inline constexpr int kEinwBlockVersion = 7;

// Writes the editor's lists; 1 when everything (up to the closing " -1") was written.
int Write_Einw_2003(std::FILE* file);
// Empties the lists and reads a block into them (see the header for damaged blocks).
// Returns 1 when the block was read to its end.
int Read_Einw_2003(std::FILE* file);

// Blocks without keyword line (the saved definitions): the writers leave the line out and
// the readers take `version` instead of searching.
void Set_Einw_Keyless_Blocks(int on, int version);
extern int& Einw_Keyless_Blocks;
extern int& Einw_Keyless_Version;

struct EinwArgs {
  int flags = 0;
  int cur_einw = -1, cur_lastf = -1, cur_imperf = -1;
  int given_einw = -1, given_lastf = -1, given_imperf = -1;
  std::vector<int> modes;
  std::vector<int> lastf_types;
  std::vector<int> ordner_kinds;
};

// Writes the record (the built-in one for null); 1 when the stream shows no error.
int Write_Einw_Args(std::FILE* file, const EinwArgs* args);
// A new record, or null when the block is missing or any read fails.
std::unique_ptr<EinwArgs> Read_Einw_Args(std::FILE* file);
