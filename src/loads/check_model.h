// The calculation-side check model: a check set (Nachweisgruppe) holds checks (Nachweis); a
// check holds load collectives (Lastkollektiv: actions or load cases with four factors, with
// variant collectives below it), collective groups (LastkollektivGruppe: actions or load
// cases with two factors) and extremisations (Extremierung: a rule that stands for a number
// of collective groups). The check engine prints the results under other words: that of a
// Lastkollektiv as "Extremierung" (of its variants "Unterextremierung"), that of a
// LastkollektivGruppe as "Lastkollektiv", that of an Extremierung as "Lastkollektivgruppe".
//
// What varies by kind is not built in: a set, a check and an extremisation carry a type
// table (NwTypeDesc), found by type id through a provider (NwTypeProvider), whose hooks
// create, free, read and write their parameter record; extremisation types also hand out
// their collective groups. Nw_Type_Provider serves creation and reading; while
// Nw_Write_Type_Provider is set, writers take the tables from it instead of the records.
//
// Ownership: a set owns its checks; a check its collectives, groups and extremisations; a
// collective its entries and its variants; a group its entries; an extremisation its
// load-case table. Parameter records go through the record's own table. Entries refer to
// actions and load cases of an Einwirkungsgruppe and never own them: whoever deletes one of
// those first calls Remove_Target_From_Nachweisgruppe. Adding an item to a list never sets
// its owner field (Add_Lastkollektiv_Variante sets the parent); the producers do that.
//
// Invariants: an entry's target is never null; each item is in exactly one list; a variant's
// parent holds it in its variant list; an extremisation's load-case table lives as long as it.
// Every operation accepts null records and then answers 0, -1 or null.
//
// Module state (check_types.cpp): Cur_Nachweisgruppe, the providers, the seam to the check
// editor; Reset_Check_Model returns all of it to the start-up state (for tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/parameter_record.h"
#include "base/pointer_array.h"
#include "loads/load_model.h"

struct Nachweisgruppe;
struct Nachweis;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct Extremierung;

// Type table of a set, a check or an extremisation. A null hook means there is nothing to
// do. The read hook gets the set of actions the block's entries are resolved in (the
// extremisation types need it; the set and check types ignore it). The last four hooks
// belong to extremisation types.
struct NwTypeDesc {
  int32_t id;
  void* (*create)(void* owner);
  void (*free)(void* param, const NwTypeDesc* table);
  void* (*read)(std::FILE* file, void* owner, Einwirkungsgruppe* actions);
  int (*write)(std::FILE* file, void* owner, void* param, const NwTypeDesc* table);
  // An action or load case is about to disappear.
  void (*target_removed)(Extremierung* extremisation, const void* target, const NwTypeDesc* table);
  int32_t (*group_count)(Extremierung* extremisation, const NwTypeDesc* table);
  LastkollektivGruppe* (*group)(Extremierung* extremisation, int32_t index,
                                const NwTypeDesc* table);
  // Bit 0x1: the results of every group are stored side by side.
  int32_t (*flags)(Extremierung* extremisation, const NwTypeDesc* table);
  void* reserved;
};

using NwTypeLookup = const NwTypeDesc* (*)(int32_t type_id);

struct NwTypeProvider {
  NwTypeLookup nachweisgruppe;
  NwTypeLookup nachweis;
  NwTypeLookup extremierung;
};

// Type word of a check.
inline constexpr int32_t kNwHasLastkollektive = 0x1;
inline constexpr int32_t kNwHasGruppen = 0x2;
inline constexpr int32_t kNwHasExtremierungen = 0x4;
inline constexpr int32_t kNwInactive = 0x1000;
// Every check made here carries it; in the text form it announces the extremisations.
inline constexpr int32_t kNwExtremierungList = 0x10000000;

// Type word of a collective (and the two load bits of a group). The low 16 bits say what
// the entries name (kEntryEinwirkung or kEntryLastfall).
inline constexpr int32_t kLkLeadingChoice = 0x10000;
inline constexpr int32_t kLkLoadCaseTable = 0x40000;  // the table of an extremisation
inline constexpr int32_t kLkFlagsLine = 0x80000;      // text form: a flags line follows the head
inline constexpr int32_t kLkSonderlast = 0x100000;    // holds an accidental action
inline constexpr int32_t kLkErdbeben = 0x200000;      // holds an earthquake action

// Kinds of entries.
inline constexpr int32_t kEntryEinwirkung = 1;
inline constexpr int32_t kEntryLastfall = 2;

struct Nachweisgruppe {
  ZEPParamHead head;  // all zero and no name from Create_Nachweisgruppe
  PtrArr checks;      // of Nachweis, owned
  int32_t set_type;
  const NwTypeDesc* table;
  void* param;  // owned through the table; NwPartialFactors for the default set type
};

struct Nachweis {
  ZEPParamHead head;      // type word as above
  PtrArr collectives;     // of Lastkollektiv, owned
  PtrArr groups;          // of LastkollektivGruppe, owned
  PtrArr extremisations;  // of Extremierung, owned
  int32_t check_type;     // kind of check and key of its table
  const NwTypeDesc* table;
  void* data;  // owned through the table; NwData for the default check type
};

struct LastkollektivEintrag {
  int32_t kind;  // kEntryEinwirkung (all load cases of the action) or kEntryLastfall
  void* target;  // Einwirkung or Lastfall, refers
  // 0 and 1: the factors of the two extremes; 2: the combination factor when the target's
  // action is not the leading one; 3: when it is.
  double factor[4];
  Lastkollektiv* owner;
};

struct Lastkollektiv {
  ZEPParamHead head;
  ZEPParam params;        // 10 ints, 10 doubles, no texts at creation
  PtrArr entries;         // of LastkollektivEintrag, owned
  Nachweis* check;        // set by whoever adds it to a check
  PtrArr variants;        // of Lastkollektiv, owned; enveloped into this one
  Lastkollektiv* parent;  // the collective whose variant this is
};

struct GruppenEintrag {
  int32_t kind;  // as for LastkollektivEintrag
  void* target;
  double factor[2];
  LastkollektivGruppe* owner;
};

struct LastkollektivGruppe {
  ZEPParamHead head;
  ZEPParam params;  // 10 ints, 10 doubles, no texts at creation
  PtrArr entries;   // of GruppenEintrag, owned
  Nachweis* check;
  Extremierung* extremisation;  // the one whose type generated the group, or null
};

struct Extremierung {
  ZEPParamHead head;
  Nachweis* check;
  int32_t type_id;  // 100: the standard extremisation
  const NwTypeDesc* table;
  void* param;                // owned through the table
  Lastkollektiv* lastfaelle;  // owned: type word 0x40000, the extremisation's id, number, name
};

// Callback of Iterate_Nachweis: (check, its index, user data); 0 stops, -1 deletes the
// check, anything else goes on. The callback may change the index.
using NachweisFn = int (*)(Nachweis* check, int* index, void* user);

// The check editor's copy of a check set (a set read back through the editor's lists).
using NwEditorCopy = Nachweisgruppe* (*)(Nachweisgruppe* set, Einwirkungsgruppe* actions);

// --- Module state -----------------------------------------------------------------------

extern Nachweisgruppe* Cur_Nachweisgruppe;
// Points at Nw_Default_Types unless a reader installs another provider for one read.
extern const NwTypeProvider* Nw_Type_Provider;
extern const NwTypeProvider* Nw_Write_Type_Provider;  // null except while writing with ops
extern NwTypeProvider Nw_Default_Types;

void Get_Default_NwTypeProvider(NwTypeProvider* provider);
// Null restores the built-in lookups.
void Set_Default_NwTypeProvider(const NwTypeProvider* provider);

// The table a new or read record gets for a type id: the slot of Nw_Type_Provider, or the
// built-in lookup when the provider or the slot is missing.
const NwTypeDesc* Lookup_Nachweisgruppe_Type(int32_t type_id);
const NwTypeDesc* Lookup_Nachweis_Type(int32_t type_id);
const NwTypeDesc* Lookup_Extremierung_Type(int32_t type_id);

// The check editor lies above this subsystem and registers its copy here.
void Register_Nachweisgruppe_Editor_Copy(NwEditorCopy copy);

// Frees the current check set, restores the providers, switches and the editor seam.
void Reset_Check_Model();

using NwProviderScope = ProviderScope<NwTypeProvider>;

// --- Check sets ---------------------------------------------------------------------------

Nachweisgruppe* Create_Nachweisgruppe();
// Given parameters belong to the set from the call on.
Nachweisgruppe* Create_Nachweisgruppe_Typed(int32_t type, int32_t id, int32_t number,
                                            const char* name, int32_t set_type, void* param);
void Free_Nachweisgruppe(Nachweisgruppe* set);
int Iterate_Nachweis(Nachweisgruppe* set, NachweisFn callback, void* user);
void Remove_Target_From_Nachweisgruppe(Nachweisgruppe* set, const void* target);
int32_t Count_Nachweisgruppe_Extremierung_Gruppe(Nachweisgruppe* set);
int32_t Count_Nachweisgruppe_Results(const Nachweisgruppe* set, int32_t flags);
int32_t Get_Nachweisgruppe_Point_Limit(const Nachweisgruppe* set, int32_t a, int32_t b);
// A copy made by the check editor; null without an editor or on failure. The current sets
// stay as they were.
Nachweisgruppe* Copy_Nachweisgruppe(Nachweisgruppe* set, Einwirkungsgruppe* actions);

// --- Checks -------------------------------------------------------------------------------

// The type word gets kNwExtremierungList; given data belong to the check from the call on.
Nachweis* Create_Nachweis(int32_t type, int32_t id, int32_t number, const char* name,
                          int32_t check_type, void* data);
Nachweis* Create_Nachweis_In(Nachweisgruppe* set, int32_t type, int32_t id, int32_t number,
                             const char* name, int32_t check_type, void* data);
void Free_Nachweis(Nachweis* check);
void Clear_Nachweis(Nachweis* check);
int Is_Nachweis_Active(const Nachweis* check);
int Set_Nachweis_Active(Nachweis* check, int on);  // the previous state

// Flags of Count_Nachweis_Results: which result sets to count.
inline constexpr int32_t kResultsLastkollektive = 0x1;
inline constexpr int32_t kResultsGruppen = 0x2;
inline constexpr int32_t kResultsExtremierungen = 0x4;
inline constexpr int32_t kResultsVarianten = 0x1000;  // n - 1 for n >= 2 variants

int32_t Count_Nachweis_Results(const Nachweis* check, int32_t flags);
int32_t Count_Nachweis_Variant_Results(const Nachweis* check);
int32_t Count_Nachweis_Extremierung_Gruppe(Nachweis* check);
// Frees every entry naming the target in the collectives (their variants at every depth
// included) and the groups, and tells the extremisations' types.
void Remove_Target_From_Nachweis(Nachweis* check, const void* target);
void Delete_Lastkollektiv(Nachweis* check, Lastkollektiv* collective);
void Delete_LastkollektivGruppe(Nachweis* check, LastkollektivGruppe* group);
void Delete_Extremierung(Nachweis* check, Extremierung* extremisation);
int32_t Get_Nachweis_Point_Limit(const Nachweis* check, int32_t a, int32_t b);

// --- Load collectives ---------------------------------------------------------------------

Lastkollektiv* Create_Lastkollektiv(int32_t type, int32_t id, int32_t number, const char* name);
Lastkollektiv* Create_Lastkollektiv_In(Nachweis* check, int32_t type, int32_t id, int32_t number,
                                       const char* name);
void Free_Lastkollektiv(Lastkollektiv* collective);
int Add_Lastkollektiv_Eintrag(Lastkollektiv* collective, int32_t kind, void* target, double f1,
                              double f2, double f3, double f4);
LastkollektivEintrag* Create_Lastkollektiv_Eintrag(Lastkollektiv* collective, int32_t kind,
                                                   void* target, double f1, double f2, double f3,
                                                   double f4);
void Free_Lastkollektiv_Eintrag(LastkollektivEintrag* entry);
int32_t Count_Lastkollektiv_Eintrag(const Lastkollektiv* collective);
LastkollektivEintrag* Get_Lastkollektiv_Eintrag(const Lastkollektiv* collective, int32_t index);
void Remove_Lastkollektiv_Eintrag(Lastkollektiv* collective, LastkollektivEintrag* entry);
void Remove_Lastkollektiv_Target(Lastkollektiv* collective, const void* target);
// Makes the collective the variant's parent; a variant that cannot be appended is freed.
int Add_Lastkollektiv_Variante(Lastkollektiv* collective, Lastkollektiv* variant);
int32_t Count_Lastkollektiv_Variante(const Lastkollektiv* collective);
Lastkollektiv* Get_Lastkollektiv_Variante(const Lastkollektiv* collective, int32_t index);
void Delete_Lastkollektiv_Variante(Lastkollektiv* collective, Lastkollektiv* variant);
int32_t Has_Lastkollektiv_Sonderlast(const Lastkollektiv* collective);
int32_t Has_Lastkollektiv_Erdbeben(const Lastkollektiv* collective);
// The label "4/2/7": the ids from the collective of the check down to this one. Cut to
// fit the buffer (size includes the terminating zero); empty for a null collective.
void Format_Lastkollektiv_Number(char* buffer, std::size_t size, const Lastkollektiv* collective);

// --- Collective groups --------------------------------------------------------------------

LastkollektivGruppe* Create_LastkollektivGruppe(int32_t type, int32_t id, int32_t number,
                                                const char* name);
LastkollektivGruppe* Create_LastkollektivGruppe_In(Nachweis* check, int32_t type, int32_t id,
                                                   int32_t number, const char* name);
LastkollektivGruppe* Copy_LastkollektivGruppe(const LastkollektivGruppe* group);
void Free_LastkollektivGruppe(LastkollektivGruppe* group);
int Add_GruppenEintrag(LastkollektivGruppe* group, int32_t kind, void* target, double f1,
                       double f2);
GruppenEintrag* Create_GruppenEintrag(LastkollektivGruppe* group, int32_t kind, void* target,
                                      double f1, double f2);
void Free_GruppenEintrag(GruppenEintrag* entry);
int32_t Count_GruppenEintrag(const LastkollektivGruppe* group);
GruppenEintrag* Get_GruppenEintrag(const LastkollektivGruppe* group, int32_t index);
void Remove_GruppenEintrag(LastkollektivGruppe* group, GruppenEintrag* entry);
void Remove_GruppenEintrag_Target(LastkollektivGruppe* group, const void* target);
int32_t Has_LastkollektivGruppe_Sonderlast(const LastkollektivGruppe* group);
int32_t Has_LastkollektivGruppe_Erdbeben(const LastkollektivGruppe* group);

// --- Extremisations -----------------------------------------------------------------------

// Given parameters belong to the extremisation from the call on.
Extremierung* Create_Extremierung(int32_t type, int32_t id, int32_t number, const char* name,
                                  int32_t type_id, void* param);
Extremierung* Create_Extremierung_In(Nachweis* check, int32_t type, int32_t id, int32_t number,
                                     const char* name, int32_t type_id, void* param);
void Free_Extremierung(Extremierung* extremisation);
int32_t Count_Extremierung_Gruppe(Extremierung* extremisation);
LastkollektivGruppe* Get_Extremierung_Gruppe(Extremierung* extremisation, int32_t index);
LastkollektivGruppe* Find_Extremierung_Gruppe(Extremierung* extremisation, int32_t id);
int32_t Get_Extremierung_Flags(Extremierung* extremisation);
void Notify_Extremierung_Target_Removed(Extremierung* extremisation, const void* target);
// How many result points of the given sizes fit below 2 GiB.
int32_t Get_Extremierung_Point_Limit(Extremierung* extremisation, int32_t a, int32_t b);

// --- Lists: the parameter-object list operations on the owner's list ----------------------

int Add_Nachweis(Nachweisgruppe* set, Nachweis* check);
Nachweis* Remove_Nachweis(Nachweisgruppe* set, int32_t index);
int32_t Count_Nachweis(const Nachweisgruppe* set);
int32_t Index_Of_Nachweis(const Nachweisgruppe* set, const Nachweis* check);
Nachweis* Get_Nachweis(const Nachweisgruppe* set, int32_t index);
int Insert_Nachweis(Nachweisgruppe* set, int32_t index, Nachweis* check);
int Swap_Nachweis(Nachweisgruppe* set, int32_t a, int32_t b);
Nachweis* Find_Nachweis(const Nachweisgruppe* set, int32_t id);
Nachweis* Find_Nachweis_Number(const Nachweisgruppe* set, int32_t number);
Nachweis* Find_Nachweis_Name(const Nachweisgruppe* set, const char* name);
void Sort_Nachweis(Nachweisgruppe* set);
void Sort_Nachweis_By_Number(Nachweisgruppe* set);

int Add_Lastkollektiv(Nachweis* check, Lastkollektiv* collective);
Lastkollektiv* Remove_Lastkollektiv(Nachweis* check, int32_t index);
int32_t Count_Lastkollektiv(const Nachweis* check);
int32_t Index_Of_Lastkollektiv(const Nachweis* check, const Lastkollektiv* collective);
Lastkollektiv* Get_Lastkollektiv(const Nachweis* check, int32_t index);
int Insert_Lastkollektiv(Nachweis* check, int32_t index, Lastkollektiv* collective);
int Swap_Lastkollektiv(Nachweis* check, int32_t a, int32_t b);
Lastkollektiv* Find_Lastkollektiv(const Nachweis* check, int32_t id);
Lastkollektiv* Find_Lastkollektiv_Number(const Nachweis* check, int32_t number);
Lastkollektiv* Find_Lastkollektiv_Name(const Nachweis* check, const char* name);
void Sort_Lastkollektiv(Nachweis* check);

int Add_LastkollektivGruppe(Nachweis* check, LastkollektivGruppe* group);
LastkollektivGruppe* Remove_LastkollektivGruppe(Nachweis* check, int32_t index);
int32_t Count_LastkollektivGruppe(const Nachweis* check);
int32_t Index_Of_LastkollektivGruppe(const Nachweis* check, const LastkollektivGruppe* group);
LastkollektivGruppe* Get_LastkollektivGruppe(const Nachweis* check, int32_t index);
int Insert_LastkollektivGruppe(Nachweis* check, int32_t index, LastkollektivGruppe* group);
int Swap_LastkollektivGruppe(Nachweis* check, int32_t a, int32_t b);
LastkollektivGruppe* Find_LastkollektivGruppe(const Nachweis* check, int32_t id);
LastkollektivGruppe* Find_LastkollektivGruppe_Number(const Nachweis* check, int32_t number);
LastkollektivGruppe* Find_LastkollektivGruppe_Name(const Nachweis* check, const char* name);
void Sort_LastkollektivGruppe(Nachweis* check);

int Add_Extremierung(Nachweis* check, Extremierung* extremisation);
Extremierung* Remove_Extremierung(Nachweis* check, int32_t index);
int32_t Count_Extremierung(const Nachweis* check);
int32_t Index_Of_Extremierung(const Nachweis* check, const Extremierung* extremisation);
Extremierung* Get_Extremierung(const Nachweis* check, int32_t index);
int Insert_Extremierung(Nachweis* check, int32_t index, Extremierung* extremisation);
int Swap_Extremierung(Nachweis* check, int32_t a, int32_t b);
Extremierung* Find_Extremierung(const Nachweis* check, int32_t id);
Extremierung* Find_Extremierung_Number(const Nachweis* check, int32_t number);
Extremierung* Find_Extremierung_Name(const Nachweis* check, const char* name);
void Sort_Extremierung(Nachweis* check);
