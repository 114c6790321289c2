// Bulk operations on the load model (load_model.h): tidying a set, deleting a given record,
// removing load pictures by owner, the permanent-sum action "Summe ständige Lasten" that
// stands for all permanent actions, and the deep copy of a set under option flags.
//
// The EINWIRK-2003 reader ends with Tidy_Einwirkungsgruppe on the current set; the other
// operations are offered to the application. Every operation accepts null records and then
// answers 0, -1 or null as its kind of result says; a record that is not where it is looked
// for is neither taken out nor freed. Module state: none besides the two constant hook tables.
#pragma once

#include <cstdint>

#include "loads/load_model.h"

// The low four bits of a head's type word; 0 for a null head.
int32_t ZEPParam_Head_Kind(const ZEPParamHead* head);

// --- Tidying --------------------------------------------------------------------------------
// Load pictures without application record and empty slots are dropped, every record kept
// gets its owner link back, and each list is sorted by id. Groups, texts and the
// permanent-sum action are left alone.

// Flags of Tidy_Einwirkung and Tidy_Einwirkungsgruppe.
inline constexpr int32_t kTidyEmptyEinwirkung = 0x1;  // also drop actions left without load cases
inline constexpr int32_t kTidyEmptyLastfall = 0x2;    // also drop load cases left without pictures

// The number of load pictures, load cases or actions left; -1 for null.
int32_t Tidy_Lastfall(Lastfall* lastfall);
int32_t Tidy_Einwirkung(Einwirkung* action, int32_t flags);
int32_t Tidy_Einwirkungsgruppe(Einwirkungsgruppe* set, int32_t flags);

// --- Deleting by identity: 1 when found, taken out and freed, else 0 --------------------------

int Delete_Einwirkung(Einwirkungsgruppe* set, Einwirkung* action);
// The load cases and groups that pointed at the group lose the link.
int Delete_Lastfallgruppe(Einwirkungsgruppe* set, Lastfallgruppe* group);
int Delete_Lastfall(Einwirkungsgruppe* set, Lastfall* lastfall);
// Searched in its owning load case.
void Delete_Lastbild(Lastbild* picture);

// --- Removing load pictures by owner ----------------------------------------------------------

// A picture matches when `all` is set, its load case is `lastfall`, or its load case's action
// is `action`.
struct LastbildKey {
  Lastfall* lastfall;
  Einwirkung* action;
  int all;
};

// Walks the pictures under the flags of Iterate_All_Lastbild and frees those that match.
// 0 when no picture was met, else 1 or -1 as the last picture met was kept or removed.
int Remove_Lastbild_Where(Einwirkungsgruppe* set, const LastbildKey* key, int flags);
// The same with the key built from the argument; 0 for a null set or argument.
int Remove_Lastbild_Of_Lastfall(Einwirkungsgruppe* set, Lastfall* lastfall, int flags);
int Remove_Lastbild_Of_Einwirkung(Einwirkungsgruppe* set, Einwirkung* action, int flags);
int Remove_All_Lastbild(Einwirkungsgruppe* set, int flags);
// Iterate_All_Lastbild callbacks: the key match (user: a LastbildKey) answers -1 for a match
// and 1 otherwise; the record test keeps pictures with a record (1) and drops the others (-1).
int Lastbild_Owner_Filter(Lastbild* picture, int* position, void* user);
int Lastbild_Has_Record(Lastbild* picture, int* position, void* user);

// --- The permanent-sum action -----------------------------------------------------------------

// Rebuilds the set's permanent-sum action: a load case "S" and one load case per permanent
// load case that keeps its own combination kind (type word 30..56 without group, 56 for one in
// a group of type word 30), each filled by the sum hook of the sum action's table from the
// load pictures of the permanent load cases. 1 on success; 0, and no sum action, when the
// action table has no sum hook, the set has no load case, or a creation or hook fails.
int Build_Summe_Einwirkung(Einwirkungsgruppe* set);
void Free_Summe_Einwirkung(Einwirkungsgruppe* set);
// Frees the load case's stand-for action; a permanent load case (by its group's type word,
// or its own without group) is then handed to the sum hook of its own table with no picture,
// and that answer is returned. Otherwise 1; 0 for null.
int Reset_Lastfall_Summe(Lastfall* lastfall);

// --- Deep copy ------------------------------------------------------------------------------

// Makes the application data of a copied record: (source data, source table, the table the
// copy gets, or null when no provider was given). Null lets the copy's create hook make
// fresh data.
using EwCopyHook = void* (*)(void* data, const EwTypeDesc* source, const EwTypeDesc* destination);

struct EwCopyHooks {
  EwCopyHook einwirkung;
  EwCopyHook lastfallgruppe;
  EwCopyHook lastfall;
  EwCopyHook lastbild;
};

// Four hooks that take nothing and answer null.
using EwNullHook = void* (*)();
struct EwNullHooks {
  EwNullHook einwirkung;
  EwNullHook lastfallgruppe;
  EwNullHook lastfall;
  EwNullHook lastbild;
};

// The default copy hooks (each answers null, so the copy gets fresh data) and the null
// hooks; kept for applications, never read by the model.
extern const EwCopyHooks Ew_Default_Copy_Hooks;
extern const EwNullHooks Ew_Null_Hooks;

// Flags of Copy_Einwirkungsgruppe.
inline constexpr int32_t kCopyNothing = 0x1;         // an empty set
inline constexpr int32_t kCopyNoGroups = 0x2;        // no groups and no group links
inline constexpr int32_t kCopyNoLastfall = 0x4;
inline constexpr int32_t kCopyNoLastbild = 0x8;
inline constexpr int32_t kCopyOwnLastbildToo = 0x10;  // with 0x20: the own pictures as well
inline constexpr int32_t kCopyStandForLastbild = 0x20;  // pictures of the stand-for action
inline constexpr int32_t kCopyPermanentToo = 0x40;  // with 0x80: keep the permanent actions
inline constexpr int32_t kCopySumme = 0x80;         // the permanent-sum action first
inline constexpr int32_t kCopyNoImperfektionen = 0x100;

// A new set copied from `set`, with `provider` (when given) as Ew_Type_Provider for the time
// of the copy; texts are not copied, group parents and load-case group links are rebuilt by
// number. Null on any failure; the source is never changed and the previous provider is back
// on every way out, also when a hook abandons the calculation.
Einwirkungsgruppe* Copy_Einwirkungsgruppe(const Einwirkungsgruppe* set,
                                          const EwTypeProvider* provider,
                                          const EwCopyHooks* hooks, int32_t flags);
