// The standard extremisation type (type id 100): its parameter record is a generation rule
// for the combination generator of the editor side, whose groups are generated on demand
// (group_list.h). The rule's rows, items, choices, switches and values mean what the
// generator makes of them; this module stores, copies and writes them.
//
// Text form: "%d" × 11 (version, group count, row count, choices A, B, C, switches 1 to 5),
// a line of four ints per row, "%d %d %d %d %d" (item counts A and B, values D and E, item
// count C), then one line "%d %d %.4f %.4f %.4f %.4f" per item, parts A, B and C in order.
// Version 2 has no item count C and no switch 5, version 1 ends behind the rows.
//
// Module state: the two static copies of the generic type handed out by the lookups
// (Reset_Generation_Rule makes them be copied anew).
#pragma once

#include <cstdint>
#include <cstdio>

#include "loads/check_model.h"
#include "loads/group_list.h"

inline constexpr int32_t kNwStandardTypeId = 100;
inline constexpr int32_t kNwRuleVersion = 4;
inline constexpr int32_t kNwRuleGenerated = 0x1;
// The generator stopped at its limit: the rule stands for no group, and a check on it is
// not made.
inline constexpr int32_t kNwRuleCut = 0x2;
// Flags of the standard type: every group's result is kept.
inline constexpr int32_t kNwStandardFlags = 0x10000001;

struct NwGenItem {
  int32_t ints[2];
  float values[4];
};
using NwGenRow = int32_t[4];

struct NwGenerationRule {
  int32_t type_id;  // 100
  int32_t version;  // 4
  int32_t state;    // kNwRuleGenerated, kNwRuleCut
  int32_t group_count;
  int32_t row_count;
  int32_t choice_a;     // -1
  int32_t choice_b;     // -1
  int32_t choice_c;     // -1
  int32_t switches[5];  // 0, 0, 0, 1, 0
  NwGenRow* rows;       // owned
  int32_t item_count[3];  // parts A, B, C
  int32_t value_d;        // 1
  int32_t value_e;        // 1
  NwGenItem* items;       // owned: part A, then B, then C
  GruppenListe* generated;  // owned
};

struct NwGenerationSettings {
  int32_t option_bits;
  int32_t choice_a_bits;
  int32_t choice_b_bits;
  int32_t choice_c_bits;
  int32_t item_count[3];
  int32_t value_d;
  int32_t value_e;
  const NwGenItem* items[3];  // not owned
  int32_t row_count;
  const NwGenRow* rows;  // not owned
};

extern const NwGenerationSettings Nw_Default_Generation_Settings;
extern const NwTypeDesc NwTyp_Param;
void Reset_Generation_Rule();

void* Create_NwGenerationRule(void* owner);
// Negative counts count as 0; null on failure with everything freed.
NwGenerationRule* Create_NwGenerationRule_Sized(int32_t rows, int32_t a, int32_t b, int32_t c);
// 1/0; keeps the leading rows and the leading items of each part; on failure the record
// keeps its old arrays.
int Resize_NwGenerationRule(NwGenerationRule* rule, int32_t rows, int32_t a, int32_t b,
                            int32_t c);
void Free_NwGenerationRule(void* rule, const NwTypeDesc* table);
void Free_NwGenerationRule_All(NwGenerationRule* rule);
void* Read_NwGenerationRule(std::FILE* file, void* extremisation, Einwirkungsgruppe* actions);
int Write_NwGenerationRule(std::FILE* file, void* extremisation, void* rule,
                           const NwTypeDesc* table);
// The lines behind the rule's head line: rows, item counts and values, items. The rule's
// text form writes the items part A, B, C; the check editor's block (editor_order) writes
// them as the editor keeps its factor lists: actions (part B), load cases (part A),
// imperfections (part C).
void Write_NwGenerationRule_Body(std::FILE* file, const NwGenerationRule* rule,
                                 bool editor_order = false);
int32_t Count_Standard_Gruppen(Extremierung* extremisation, const NwTypeDesc* table);
LastkollektivGruppe* Get_Standard_Gruppe(Extremierung* extremisation, int32_t index,
                                         const NwTypeDesc* table);
int32_t Standard_Extremierung_Flags(Extremierung* extremisation, const NwTypeDesc* table);
int32_t Total_Item_Count(const NwGenerationRule* rule);

// An extremisation of type 100 with a rule built from the settings (null: the defaults).
Extremierung* Create_Standard_Extremierung(int32_t type, int32_t id, int32_t number,
                                           const char* name, int32_t unused,
                                           const NwGenerationSettings* settings);
Extremierung* Create_Standard_Extremierung_In(Nachweis* check, int32_t type, int32_t id,
                                              int32_t number, const char* name, int32_t unused,
                                              const NwGenerationSettings* settings);
// The rule of an extremisation of type 100, else null.
NwGenerationRule* Get_NwGenerationRule(const Extremierung* extremisation);
// Its rule when the extremisation is a standard one (a record whose table has id 100).
NwGenerationRule* Standard_Rule_Of(const Extremierung* extremisation);

// 100: NwTyp_Param; 0: a copy of *NwTyp_Current whose flags are 0x10000001; else null.
const NwTypeDesc* Get_Generic_Extremierung_Type(int32_t type_id);
// The variant whose flags hook returns 1, and the six-slot table it belongs to.
const NwTypeDesc* Get_Generic_Extremierung_Type_Flag1(int32_t type_id);
const NwTypeDesc* Get_Generic_Extremierung_Type_Flag1_Alt(int32_t type_id);
// Slot 0 is the variant's lookup; the other five answer null for every id.
extern const NwTypeLookup Nw_Generic_Flag1_Table[6];
