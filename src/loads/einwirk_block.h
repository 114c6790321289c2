// The EINWIRK-2003 block: the load structure of Cur_Einwirkungsgruppe as the load-structure
// editor and the combination generator take it, and the merge of such a block back into the
// current set.
//
// The writer (einwirk_write.cpp, which describes the lines column by column) changes the
// model: it gives actions, load cases and imperfections without number the next free one and
// fills in missing kinds and categories, so that a second write gives the same bytes. The
// reader (einwirk_read.cpp) does not build a new set: actions and load cases that exist
// already (matched by their number, field 1 of a line) are updated in place and keep their
// application data, load pictures and the check set's references; what is new is created;
// what the block no longer holds is deleted after its references have left Cur_Nachweisgruppe.
// Groups are always rebuilt, numbered 1..g in block order.
//
// While a block is read, the records not yet confirmed by it carry the mark bit in their type
// word. A block that cannot be read whole changes nothing: it is read into an empty scratch
// set first, and the stream is put back and merged only when that read succeeds. A merge that
// fails all the same (memory) unmarks and keeps what the block had not yet confirmed.
//
// Module state (einwirk_records.cpp): EwEdit_Variant and the creator hooks;
// Reset_Einwirk_Block returns them to the start-up state.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/parameter_record.h"
#include "loads/load_model.h"

inline constexpr int32_t kEinwirkVersion = 7;
inline constexpr int32_t kEinwirkOldestVersion = 3;
// Set in a record's type word while a read has not yet confirmed the record.
inline constexpr int32_t kEwMark = 0x10000000;
// The action that holds the imperfections: its id and number.
inline constexpr int32_t kImperfektionenId = 9999999;
// Flags word of an action: an editor switch carried through the block.
inline constexpr int32_t kEwEditorSwitch = 0x10000;
// Class word of an action: the class number and an editor switch.
inline constexpr int32_t kEwClassNumber = 0xF;
inline constexpr int32_t kEwClassSwitch = 0x1000000;

// Variant of the load structure: header number 8 of the block, set by every read.
extern int32_t EwEdit_Variant;
// Flags the reader hands to Tidy_Einwirkungsgruppe at its end: 0, nothing empty is dropped.
extern const int32_t EwDef_Default;
// The name under which the exchange file with the editor is known ("JOVK.TMP"); the file
// itself is a temporary file of the tool layer.
extern const char Nw_Temp_Filename[];

// Creators the reader calls in place of the model's own, and a hook for every load picture
// of a load case the reader moves to another action (picture, its index). All null in this
// program; a null slot means the default below.
struct Ew2003Hooks {
  Einwirkung* (*new_einwirkung)(int32_t type, int32_t kind, int32_t category, int32_t id,
                                int32_t number, const char* name);
  Lastfallgruppe* (*new_lastfallgruppe)(int32_t type, int32_t value, int32_t id, int32_t number,
                                        const char* name, Einwirkung* owner,
                                        Lastfallgruppe* parent);
  Lastfall* (*new_lastfall)(int32_t type, int32_t id, int32_t number, const char* name,
                            Einwirkung* owner, Lastfallgruppe* group);
  void* (*lastbild)(Lastbild* picture, int32_t index);
};

void Set_Ew2003_Hooks(const Ew2003Hooks* hooks);  // null: none
void Reset_Einwirk_Block();

// The block of Cur_Einwirkungsgruppe (an empty block without one); 1 when the file shows no
// error afterwards.
int Write_Einwirkungsgruppe_2003(std::FILE* file);
// Merges a block of version 3 to 7 into Cur_Einwirkungsgruppe (made empty first when there is
// none) and tidies it; 1 on success, 0 when the block could not be read whole (the set then
// as it was).
int Read_Einwirkungsgruppe_2003(std::FILE* file);
// The same two; 0 for a null file.
int Write_Einwirkungsgruppe_2003_File(std::FILE* file);
int Read_Einwirkungsgruppe_2003_File(std::FILE* file);

// The creator hooks' records when set, else the model's records with kind id 0 and no data.
Einwirkung* New_Einwirkung_2003(int32_t type, int32_t kind, int32_t category, int32_t id,
                                int32_t number, const char* name);
Lastfallgruppe* New_Lastfallgruppe_2003(int32_t type, int32_t value, int32_t id, int32_t number,
                                        const char* name, Einwirkung* owner,
                                        Lastfallgruppe* parent);
Lastfall* New_Lastfall_2003(int32_t type, int32_t id, int32_t number, const char* name,
                            Einwirkung* owner, Lastfallgruppe* group);
// The load-picture hook's answer; null without a hook.
void* Call_Ew2003_Lastbild_Hook(Lastbild* picture, int32_t index);

// The parameter record of an imperfection: ints n, a, b, 5, 2 and the n pair ints; doubles c,
// d and the n pair doubles (5 and 2 are where the pairs start). The default has n 0, a 1,
// b 1, c 0.1, d 2.5.
inline constexpr int32_t kImperfektionPairInts = 5;
inline constexpr int32_t kImperfektionPairDoubles = 2;
// Initialises the record and fills the default; 1, or 0 when it cannot be sized.
int Init_Imperfektion_Param(ZEPParam* record);
// Resizes an existing record to n zeroed pairs (n < 0 counts as 0) and fills the default.
int Init_Imperfektion_Param_Pairs(ZEPParam* record, int32_t n);
void Free_Imperfektion_Param(ZEPParam* record);

// The records of a set in the order the block holds them (null slots left out): the actions
// written as action lines (all but the imperfection actions, flags bit 0x2), every action,
// the groups and load cases of the written actions, and the imperfections (the load cases
// of the imperfection actions). Text records count their index in these lists.
struct EinwirkOrder {
  std::vector<Einwirkung*> written;
  std::vector<Einwirkung*> actions;
  std::vector<Lastfallgruppe*> groups;
  std::vector<Lastfall*> cases;
  std::vector<Lastfall*> imperfections;
};
EinwirkOrder Einwirk_Block_Order(const Einwirkungsgruppe* set);

// Search key of the match callbacks (also used by the check editor's block reader).
struct EwSearchKey {
  int32_t key;
  int32_t found;
  int32_t action_index;
  int32_t lastfall_index;  // -1 for actions
  int32_t spare;           // -1
  Einwirkung* action;
  Lastfall* lastfall;  // null for actions
  int32_t reserved;    // 0
};
// A key for `key`, nothing found yet.
EwSearchKey Make_Ew_Search_Key(int32_t key);

// Iterator callbacks of the reader (1: go on, unless said otherwise).
int Mark_Einwirkung(Einwirkung* action, int* position, void* user);
int Mark_Lastfall(Lastfall* lastfall, int* position, void* user);
int Mark_Lastfallgruppe(Lastfallgruppe* group, int* position, void* user);
// -1 (delete) for a marked group.
int Drop_Marked_Lastfallgruppe(Lastfallgruppe* group, int* position, void* user);
// For a marked record: its references leave Cur_Nachweisgruppe, then -1 (delete).
int Drop_Marked_Einwirkung(Einwirkung* action, int* position, void* user);
int Drop_Marked_Lastfall(Lastfall* lastfall, int* position, void* user);
// User data of Link_Parent_Lastfallgruppe: the parent number of group number k at
// parents[k - 1] (0: none).
struct EwParentNumbers {
  const int32_t* parents;
  int32_t count;
};
// A group gets as parent its action's group with the remembered number, unless that would
// close a circle of parents.
int Link_Parent_Lastfallgruppe(Lastfallgruppe* group, int* position, void* user);
// Fill the key (user) and stop (0) at the first action with the key's number, the first
// imperfection action, the first load case with the key's number.
int Match_Einwirkung_Number(Einwirkung* action, int* position, void* user);
int Match_Imperfektion_Einwirkung(Einwirkung* action, int* position, void* user);
int Match_Lastfall_Number(Lastfall* lastfall, int* position, void* user);
