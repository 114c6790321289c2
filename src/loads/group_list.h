// Collective groups of an extremisation kept as a list (GruppenListe), its text form, the
// generic extremisation type whose parameter record is such a list, and the generation of
// the standard type's groups by the combination generator of the editor side.
//
// Group-list text: a head "count /", then per group "id flags entries 'name'" (an optional
// parameter flag behind the name: bit 0 announces one parameter-value line and one line
// that is skipped) and per entry "target second-factor first-factor". Group flags: 256 an
// accidental action, 512 an earthquake action, +1 when the entries are actions. Targets of
// load-case groups are load-case ids, or minus an imperfection number.
//
// Generation exchanges the load structure and the check set with the generator through a
// temporary file of the tool layer (known to the generator as "LGRP.TMP"), once per
// calculation: the first request for a standard extremisation's groups generates those of
// every standard extremisation of Cur_Nachweisgruppe that has none yet.
//
// Module state: the generic type's copy pointer NwTyp_Current (reset by Reset_Group_List).
#pragma once

#include <cstdint>
#include <cstdio>

#include "base/pointer_array.h"
#include "loads/check_model.h"

struct NwGenerationRule;

struct GruppenListe {
  int32_t type_id;  // 0: the generic type
  PtrArr groups;    // of LastkollektivGruppe, owned
};

// Group flags of the text form.
inline constexpr int32_t kGroupFlagActions = 0x1;
inline constexpr int32_t kGroupFlagSonderlast = 256;
inline constexpr int32_t kGroupFlagErdbeben = 512;

extern const NwTypeDesc NwTyp_Generic;
// The generic type the program hands out (NwTyp_Generic unless replaced).
extern const NwTypeDesc* NwTyp_Current;
void Reset_Group_List();

GruppenListe* Create_GruppenListe(void* owner);
GruppenListe* Create_GruppenListe_Size(int32_t capacity);
// Groups and list when the list's type id is the table's, else only the list record.
void Free_GruppenListe(void* list, const NwTypeDesc* table);
void Free_GruppenListe_All(GruppenListe* list);
int32_t Count_GruppenListe(const GruppenListe* list);
LastkollektivGruppe* Get_GruppenListe_Gruppe(const GruppenListe* list, int32_t index);

// Null on any failure; a read error is shown as a message (the first one only).
GruppenListe* Read_GruppenListe(std::FILE* file, Extremierung* extremisation,
                                Einwirkungsgruppe* actions);
void* Read_GruppenListe_Hook(std::FILE* file, void* owner, Einwirkungsgruppe* actions);
// The groups as the extremisation's type lists them; 1 when the file shows no error.
int Write_GruppenListe(std::FILE* file, Extremierung* extremisation);
int Write_GruppenListe_Hook(std::FILE* file, void* owner, void* param, const NwTypeDesc* table);
int Write_GruppenListe_Export(std::FILE* file, void* owner, void* param, const NwTypeDesc* table);

int32_t Count_Generic_Gruppen(Extremierung* extremisation, const NwTypeDesc* table);
LastkollektivGruppe* Get_Generic_Gruppe(Extremierung* extremisation, int32_t index,
                                        const NwTypeDesc* table);
int32_t Generic_Extremierung_Flags(Extremierung* extremisation, const NwTypeDesc* table);
int Add_Generic_Gruppe(Extremierung* extremisation, LastkollektivGruppe* group);

// Generates the groups of one standard extremisation (its rule given) and, with `all`, of
// every standard extremisation of Cur_Nachweisgruppe not generated yet. 1 or 0.
int Generate_LastkollektivGruppen(Extremierung* extremisation, NwGenerationRule* rule, int all);

// The id of an entry's action or load case; 0 for another kind or no target.
int32_t Nw_Target_Id(int32_t kind, const void* target);

