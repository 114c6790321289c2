// The computation of one check: its extremisations (check model Lastkollektiv, with their
// variants), collectives (check model LastkollektivGruppe) and collective groups (check
// model Extremierung) are superposed from the check type's result source, the check type's
// callbacks derive check values from every state, and everything is enveloped into the
// check's total, which is merged into the result context of the check-group run.
//
// Stage order and failure rules: a failed extremisation skips the remaining extremisations,
// a failed collective the remaining collectives, a failed group the remaining groups; the
// later stages of the same check still run. Every failure is written to the engine's error
// list (nw_errors.h); nothing here ends the program. A failed Init_Nachweis ends the check
// without Exit_Nachweis; every other path calls it (with a null total when none was made).
//
// Records live within their step and are freed on every path, the restart exception of a
// callback included. While the provenance switch (nw_results.h) is off no pool is touched.
//
// Owns no module state (the published check is nw_results.cpp's).
#pragma once

#include <cstdint>

#include "checkengine/nw_interface.h"
#include "checkengine/nw_results.h"
#include "loads/check_model.h"
#include "loads/result_array.h"

// Answers non-zero for the checks a run computes.
using NwCheckFilter = int (*)(Nachweis* check, int32_t value);

// Every check of the set in list order (those the filter admits): 1 when all succeeded, 0 at
// the first failure (later checks are not computed) or without set. The context may be null.
int Calc_Nachweis_Result(Nachweisgruppe* set, NachweisGruppe_Result* context, int32_t selector,
                         NwCheckFilter filter, int32_t filter_value);
// One check; 1 = success.
int _Calc_Nachweis_Result(Nachweis* check, NachweisGruppe_Result* context, int32_t selector);

// An extremisation (with its variants, each computed on its own into an extremisation total)
// into the check total `total` (may be null).
int Calc_Extremierung_Nachweis_Result(Nachweis* check, Lastkollektiv* extremisation,
                                      Nachweis_Result* total, int32_t selector);
// One extremisation or variant into `target`; *record null on entry makes one. The record is
// handed back (the caller frees it).
int Calc_Extremierung_Result(Nachweis* check, Lastkollektiv* extremisation,
                             Nachweis_Result* target, Extremierung_Result** record,
                             int32_t selector);
// A collective: fails when nothing was superposed.
int Calc_Lastkollektiv_Nachweis_Result(Nachweis* check, LastkollektivGruppe* collective,
                                       Nachweis_Result* total, int32_t selector);
// A collective group.
int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* check, Extremierung* group,
                                             Nachweis_Result* total, int32_t selector);
// The same with its arguments checked.
int Calc_LastkollektivGruppe_Nachweis_Result_Entry(Nachweis* check, Extremierung* group,
                                                   Nachweis_Result* total, int32_t selector);

// A done source record into the target total: set while the target is not done, enveloped
// afterwards; check values only of points whose source flag is non-zero. 0 when either is null.
int Envelope_Lastkollektiv_Result(const Lastkollektiv_Result* source, Nachweis_Result* target);
int Envelope_Extremierung_Result(const Extremierung_Result* source, Nachweis_Result* target);
int Envelope_LastkollektivGruppe_Result(const LastkollektivGruppe_Result* source,
                                        Nachweis_Result* target);
int Envelope_Nachweis_Result(const Nachweis_Result* source, Nachweis_Result* target);

// One vector of d check values set into (set) or enveloped with the check-value extremes of
// a point, with the provenance of `source` when there is one and a check-value pool.
void Put_Nw_Check_Values(ResultArray* extremes, ExtrInfo* pool, int32_t point, double* values,
                         int32_t d, bool set, const ExtrInfoSource* source);

using NwVectorFn = int (*)(NwData* data, int32_t point, int32_t point_flags, double* values);
using NwPointFn = int (*)(NwData* data, int32_t point, int32_t point_flags, int32_t d,
                          double* min_plane, double* max_plane);
// For every active point of the check-value extremes: the vector callback over the d min and
// then the d max vectors, then the point callback; results are ORed into the point flags.
void Post_Nachweis_Points(NwData* data, int32_t* point_flags, const ResultArray* check_extremes,
                          NwVectorFn vector, NwPointFn point);

using NwMergeFn = int (*)(int32_t first, NwData* data, int32_t point, const double* values,
                          double* context_row, ExtrInfoSlot* slot, ExtrInfo* context_pool);
// The check total into the context through the merge callback (may be null), with the check
// published as the running check meanwhile. 0 without context, data, total or layout.
int Store_Nachweis_Result(NwData* data, Nachweis* check, Nachweis_Result* total,
                          NachweisGruppe_Result* context, NwMergeFn merge);
