// Timber serviceability factors of a check: kmod of the governing load-duration class, the
// creep factor kdef and the material partial factors, by check type. The check-input writer
// asks for them once per timber check when its option record requests the timber forms and
// splits the check's extremisations into kmod cases and deflection parts with them.
//
// Check types 121 to 125 take built-in values; 221, 222, 224 and 225 the active annex set's
// EC5 block (kmod for the check set's service class, γM, kdef, the mean rule for short and
// very short actions, the combination of the net final deflection); every other type the
// general defaults.
//
// Load-duration class of an action: the low four bits of its subcategory word (0 permanent
// to 4 instantaneous); a class above 4 counts as none (kmod 0, class 0). Wind rule: an
// action of kind 2 and category 8 whose subcategory word has bit 0x1000000 takes "kmod wind"
// when the record's wind switch is on.
//
// Module state: the two ψ2 tables (by action category 1 to 11), refreshed by every
// Fill_Holz_Beiwerte, and the annex-block source (a test seam); Reset_Holz_Beiwerte
// restores both.
#pragma once

#include <cstdint>

#include "checkengine/check_input.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

struct NadEC0;
struct NadEC5;

inline constexpr int kHolzKled = 5;                   // load-duration classes 0 to 4
inline constexpr int32_t kHolzCreepCollectives = 0x10000;  // bit 16 of the creep mode word
inline constexpr int32_t kHolzWindBit = 0x1000000;         // of an action's subcategory word

struct HolzBeiwerte {
  double kmod[kHolzKled];  // by load-duration class, permanent to instantaneous
  double kmod_wind;
  double kmod_spare;  // kept with the record, not used by the writer
  double kmod_accidental;
  double kmod_earthquake;
  double kmod_fire;  // of check types 124 and 224
  double gamma1, gamma1_accidental, gamma1_earthquake, gamma1_fire;
  double gamma2, gamma2_accidental, gamma2_earthquake, gamma2_fire;
  double kdef;
  int32_t case_count;     // kmod cases to try: 5, or 6 with the wind case
  int32_t service_class;  // index 0, 1 or 2
  int32_t wind_switch;
  int32_t creep_mode;  // low 16 bits: the form of part C; kHolzCreepCollectives
};

// The default provider: every field by check type (see above); refreshes the ψ2 tables.
HolzBeiwerte* Fill_Holz_Beiwerte(HolzBeiwerte* factors, const Nachweisgruppe* set,
                                 int32_t check_type);
// The option record's provider, or Fill_Holz_Beiwerte when it has none (or no options).
HolzBeiwerte* Get_Holz_Beiwerte(HolzBeiwerte* factors, Nachweisgruppe* set, int32_t check_type,
                                const HolzOptionen* options);

// ψ2 of an action category 1 to 11 from the first (check types 121 to 125) or the second
// table (221 to 225); 0 outside.
double Holz_Psi2(int second_table, int32_t category);

// The load-duration class 0 to 4 of an action; 5 when `wind` is set and the wind rule
// applies; 0 for a class above 4 or a null action.
int Get_Einwirkung_Kled(const Einwirkung* action, int wind);
// The governing class of the entries of an extremisation (a check-model Lastkollektiv) or a
// collective (a LastkollektivGruppe); 5 when `wind` is set and a wind action governs.
int Get_Extremierung_Kled(const Lastkollektiv* extremisation, int wind);
int Get_Lastkollektiv_Kled(const LastkollektivGruppe* collective, int wind);
// The service class the check set's factor record holds, unclamped; 0 without one.
int Get_Nutzungsklasse(const Nachweisgruppe* set);

// The kmod case test: 1 when case k applies to the extremisation, with its kmod and material
// factors; -1 when not (kmod then the case's, γ1 and γ2 0).
int Get_Holz_Kmod_Fall(int32_t check_type, const Lastkollektiv* extremisation, int k,
                       double* kmod, double* gamma1, double* gamma2, const LastfallListe* list,
                       const HolzBeiwerte* factors);

// The action an entry stands for: its target action, or the owning action of its target
// load case; null for a load case without action.
const Einwirkung* Holz_Entry_Action(int32_t kind, const void* target);
// An entry's own kmod: that of its action's class (the wind value under the wind rule with
// the switch on, 0 for a class above 4).
double Holz_Entry_Kmod(const Einwirkung* action, const HolzBeiwerte* factors);

// Test seam: the annex blocks the factors are taken from (null getters: the active set's).
using HolzEc0Source = NadEC0* (*)();
using HolzEc5Source = NadEC5* (*)();
void Set_Holz_NAD_Source(HolzEc0Source ec0, HolzEc5Source ec5);
void Reset_Holz_Beiwerte();
