// Superposition of the check model: turns collectives, collective groups and extremisations
// into min/max tables per result point, from the results of the load cases that the caller
// hands out through callbacks.
//
// - A Lastkollektiv (printed "Extremierung", a variant "Unterextremierung"): per point and
//   component the min and max that its terms can produce, each term with its favourable or
//   unfavourable factor (EN 1990 6.4.3.2, eq. 6.10), one variable action at a time leading
//   (factor f4 for its terms, the combination factor f3 for the others), alternatives (load
//   cases of kinds 30 … 56) enveloped among themselves and the envelope added, the groups of
//   load cases walked as a tree, variants enveloped.
// - A LastkollektivGruppe (printed "Lastkollektiv"): the plain sum of its factored load cases.
// - An Extremierung (printed "Lastkollektivgruppe"): the envelope of the sums of the groups
//   its type hands out, optionally keeping every group's sum side by side.
//
// The arithmetic is the kernels' (result_array.h); provenance goes to the request's pool
// (extr_info.h) when it has one. Requests are reused: every operation sets filled to 0 and
// resets the pool first; a destination whose data are null is allocated (Mem_Malloc, the
// caller frees it with Mem_Free) and kept across calls. Intermediate results live in
// scratch records made lazily inside one call and freed before it returns. Every kernel
// call works on k = min(components of the callback's result, n) components.
//
// Owns no module state; never changes the model.
#pragma once

#include "loads/check_model.h"
#include "loads/load_model.h"
#include "loads/result_array.h"

// Non-zero when the record has a result; `out` then describes it (plain or min/max form).
using LastfallResultFn = int (*)(Lastfall* lastfall, void* user, ResultArray* out);
using EinwirkungResultFn = int (*)(Einwirkung* action, void* user, ResultArray* out);
using GruppeResultFn = int (*)(LastkollektivGruppe* group, void* user, ResultArray* out);

// Request and result of a collective.
struct MinMaxSuperposition {
  int filled;  // 1 once the destination holds a contribution
  LastfallResultFn lastfall_result;
  // When set, an action entry takes the action's own min/max result instead of its load
  // cases.
  EinwirkungResultFn action_result;
  void* user;
  ResultArray destination;  // min/max form; allocated rows × 2n² when data is null
  ExtrInfo* pool;           // or null
};

// Request and result of a collective group.
struct SumSuperposition {
  int filled;
  LastfallResultFn lastfall_result;
  GruppeResultFn group_result;  // used when there is no load-case callback
  void* user;
  ResultArray destination;  // plain form; allocated rows × n with stride n when data is null
  ExtrInfo* pool;           // or null; one extra column for the row's provenance
};

// Bit of ExtremierungSuperposition::flags: keep the sum of every group in the group store.
inline constexpr int kExtrKeepGroups = 0x1;

// Request and result of an extremisation.
struct ExtremierungSuperposition {
  int filled;
  int flags;
  LastfallResultFn lastfall_result;
  void* reserved;
  GruppeResultFn group_result;
  void* user;
  // With kExtrKeepGroups: rows × (components × group count) doubles, allocated on first use
  // (Mem_Malloc; the caller frees it); group i at columns i × components … of each row. A
  // store the caller gives (with its row stride) takes each group's sum in place.
  double* group_store;
  int rows;
  int components;
  int store_stride;
  ResultArray destination;  // min/max form, as in MinMaxSuperposition
  ExtrInfo* pool;
  // With a store given by the caller: called after each group's sum has entered the
  // destination, with the group's index and its sum (zeros for a group without values). The
  // store then holds one group at a time: each group is summed into its first columns, which
  // are cleared before. A zero answer stops the superposition (which answers 0).
  int (*each_group)(void* context, int32_t i, const ResultArray* sum);
  void* context;
};

// The steps, callable on their own. `pass` -1 is the ordinary pass (alternatives left out),
// 30 … 56 takes only the load cases of that kind; `filter` admits the load cases that lie
// directly in that load-case group (null: those without a group).
int Superpose_Lastkollektiv_Eintrag(const LastkollektivEintrag* entry, MinMaxSuperposition* r,
                                    const Einwirkung* leading, int pass,
                                    const Lastfallgruppe* filter);
int Superpose_Lastkollektiv_Lastfallgruppe(const Lastkollektiv* collective,
                                           MinMaxSuperposition* r, const Einwirkung* leading,
                                           const Lastfallgruppe* group);
int Superpose_Lastkollektiv_Leiteinwirkung(const Lastkollektiv* collective,
                                           MinMaxSuperposition* r, const Einwirkung* leading,
                                           Lastfallgruppe* group);
int Envelope_Lastkollektiv_Leiteinwirkung(const Lastkollektiv* collective,
                                          MinMaxSuperposition* r);
int Superpose_GruppenEintrag(const GruppenEintrag* entry, SumSuperposition* s);

// The collective's result (its variants enveloped when it has any); 1, 0 on failure.
int Envelope_Lastkollektiv_Varianten(const Lastkollektiv* collective, MinMaxSuperposition* r);
// The sum of a collective group.
int Superpose_Lastkollektiv(LastkollektivGruppe* group, SumSuperposition* s);
// The envelope over the groups of an extremisation.
int Superpose_Extremierung(Extremierung* extremisation, ExtremierungSuperposition* x);
// Stores the flags in the request, then Superpose_Extremierung.
int Compute_Extremierung(Extremierung* extremisation, ExtremierungSuperposition* x, int flags);
// The beam solver's name for the same.
inline int Compute_LastkollektivGruppe(Extremierung* extremisation, ExtremierungSuperposition* x,
                                       int flags) {
  return Compute_Extremierung(extremisation, x, flags);
}

// Flags of Superpose_Nachweis.
inline constexpr int kSuperposeLastkollektive = 0x1;
inline constexpr int kSuperposeGruppen = 0x2;
inline constexpr int kSuperposeExtremierungen = 0x4;

// The envelope of the check's collectives, groups and extremisations as the flags select.
int Superpose_Nachweis(Nachweis* check, MinMaxSuperposition* r, int flags);
