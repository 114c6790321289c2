// The engine's result records: sizes from the check's layout, one block per record, the
// provenance pools while the switch is on; the provenance switch and the published check.
#include "checkengine/nw_results.h"

#include <cstddef>
#include <cstdint>
#include <new>

#include "base/alloc.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_interface.h"

namespace {

// Read at the moment a record is created, so switching it later neither adds pools to existing
// records nor takes them away.
int g_provenance = 0;
// Borrowed pointer: this module replaces or drops it but does not free the check.
Nachweis* g_current = nullptr;

// Largest values array handed to the allocator; beyond it a record counts as "memory short"
// (and the int fields of the views could not describe it anyway).
constexpr double kMaxValues = 268435455.0;  // (2^31 - 1) / 8

// Record, values and point flags in one zeroed block; null when too large or short. At
// least one row's worth of values is made, so that every view of an empty record still
// points into the block (and every record holds at least one value slot).
template <class Record>
Record* make_block(double rows, double stride, int32_t flags, double** value_array,
                   int32_t** flag_array) {
  // Calculated in double so that a large product is caught by the limit below instead of
  // overflowing an integer. With 0 rows and a stride of 5, five slots are made; with a stride of
  // 0, one.
  double values = rows * stride;
  if (values < stride) values = stride;
  if (values < 1) values = 1;
  if (values > kMaxValues) return nullptr;
  // The record's size is rounded up to the alignment of double, since the values start directly
  // behind it in the same block.
  constexpr std::size_t head = (sizeof(Record) + alignof(double) - 1) / alignof(double) *
                               alignof(double);
  const std::size_t count = static_cast<std::size_t>(values);
  // The int32 flags come last because they need no stricter alignment than the doubles before
  // them. With no points there are no flag words, and the flag pointer then marks the end of the
  // block and must not be read.
  const std::size_t bytes = head + count * sizeof(double) +
                            static_cast<std::size_t>(flags > 0 ? flags : 0) * sizeof(int32_t);
  char* block = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "null", bytes, 1));
  if (!block) return nullptr;
  // Initialises just the record at the head of the block, so done is 0 and the pointers are null.
  // The zeros in the values and flags come from the allocation.
  Record* record = new (block) Record{};
  *value_array = reinterpret_cast<double*>(block + head);
  *flag_array = reinterpret_cast<int32_t*>(block + head + count * sizeof(double));
  return record;
}

// One call releases record, values and flags together. The pools are separate allocations whose
// pointers lie in this block, so they have to be freed first.
void free_block(void* record) { Mem_Free(__FILE__, __LINE__, "null", record); }

// Both pools, or false with neither made.
bool make_pools(int32_t rows, int32_t columns, int32_t check_columns, ExtrInfo** pool,
                ExtrInfo** check_pool) {
  *pool = *check_pool = nullptr;
  // Success with both pointers null: callers cannot take a null pool as a failure and must go by
  // the return value.
  if (!g_provenance) return true;
  *pool = Create_ExtrInfo(rows, columns, 0);
  *check_pool = *pool ? Create_ExtrInfo(rows, check_columns, 0) : nullptr;
  // A non-null second pool implies the first one exists, because it is attempted only after the
  // first succeeded.
  if (*check_pool) return true;
  Free_ExtrInfo(*pool);
  *pool = nullptr;
  return false;
}

// Row i starts at data + i * stride, so a block's views interleave per point. The cast to int fits
// because make_block has already refused any stride above kMaxValues.
ResultArray view(double* data, int32_t n, int32_t columns, double stride) {
  return ResultArray{data, n, columns, static_cast<int>(stride), 0, 0};
}

// As view, but the last field gives the distance from a point's min vectors to its max vectors.
// With 3 columns the min vectors take offsets 0 to 8 and the max vectors start at 9.
ResultArray minmax(double* data, int32_t n, int32_t columns, double stride) {
  return ResultArray{data, n, columns, static_cast<int>(stride), 0, columns * columns};
}

}  // namespace

// --- Lastkollektiv_Result -------------------------------------------------------------------

Lastkollektiv_Result* Create_Lastkollektiv_Result(Nachweis* check, int32_t selector) {
  NwDims m{};
  if (!Get_Nw_Dims(check, selector, &m)) return nullptr;
  const double stride = double(m.a) + m.d;
  double* values = nullptr;
  int32_t* flags = nullptr;
  auto* r = make_block<Lastkollektiv_Result>(m.n, stride, m.n, &values, &flags);
  if (!r) return nullptr;
  r->states = view(values, m.n, m.a, stride);
  // Shares the stride of the states and starts a values later. With a = 3 and d = 2, point 2 has
  // its state at 10 to 12 and its check values at 13 and 14.
  r->check_values = view(values + m.a, m.n, m.d, stride);
  r->point_flags = flags;
  // A collective holds one state per point rather than component extremes, so one extra column
  // suffices and make_pools is not used.
  if (g_provenance && !(r->pool = Create_ExtrInfo(m.n, 0, 1))) {
    free_block(r);
    return nullptr;
  }
  return r;
}

void Free_Lastkollektiv_Result(Lastkollektiv_Result* result) {
  if (!result) return;
  Free_ExtrInfo(result->pool);
  free_block(result);
}

// --- Extremierung_Result --------------------------------------------------------------------

Extremierung_Result* Create_Extremierung_Result(Nachweis* check, int32_t selector) {
  NwDims m{};
  if (!Get_Nw_Dims(check, selector, &m)) return nullptr;
  const double a = m.a, d = m.d;
  // Doubles per point; the three offsets below must add up to it. With a = 3 and d = 2 it is 18 +
  // 12 + 8 = 38: state vectors from 0, their check values from 18, check-value extremes from 30.
  const double e = 2 * a * a + 2 * a * d + 2 * d * d;
  double* values = nullptr;
  int32_t* flags = nullptr;
  auto* r = make_block<Extremierung_Result>(m.n, e, m.n, &values, &flags);
  if (!r) return nullptr;
  r->extremes = minmax(values, m.n, m.a, e);
  r->extreme_checks = view(values + m.a * m.a * 2, m.n, m.d, e);
  r->check_extremes = minmax(values + 2 * m.a * m.a + 2 * m.a * m.d, m.n, m.d, e);
  r->point_flags = flags;
  if (!make_pools(m.n, m.a, m.d, &r->pool, &r->check_pool)) {
    free_block(r);
    return nullptr;
  }
  return r;
}

void Free_Extremierung_Result(Extremierung_Result* result) {
  if (!result) return;
  Free_ExtrInfo(result->pool);
  Free_ExtrInfo(result->check_pool);
  free_block(result);
}

// --- LastkollektivGruppe_Result -------------------------------------------------------------

LastkollektivGruppe_Result* Create_LastkollektivGruppe_Result(Extremierung* gruppe,
                                                              int32_t selector, bool states) {
  // Tested here because the owning check is read from the group before the dimensions are looked
  // up.
  if (!gruppe) return nullptr;
  Nachweis* check = gruppe->check;
  NwDims m{};
  if (!Get_Nw_Dims(check, selector, &m)) return nullptr;
  const int32_t group_flags = Get_Extremierung_Flags(gruppe);
  const int32_t collectives = Count_Extremierung_Gruppe(gruppe);
  // With flag bit 0 there is a row for each collective, a negative count being taken as 0;
  // otherwise one for the min and one for the max state of each component.
  const int32_t rows = (group_flags & 1) ? (collectives > 0 ? collectives : 0) : 2 * m.a;
  const double a = m.a, d = m.d;
  // With a = 3, d = 2 and 4 rows this is 20 + 18 + 8 = 46, or 34 without kept states. The check
  // values of the rows are held in both cases.
  const double s = ((states ? a : 0) + d) * rows + 2 * a * a + 2 * d * d;
  const double total = s * m.n;
  // The block of the host allocator is limited to 2^31 bytes: s doubles and one flag word
  // per point.
  if ((8 * s + 4) * m.n > 2147483640.0) {
    // The total is printed as a floating-point number because here it may exceed the range of int.
    Log_Nachweis_Error(
        "Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: ZEPMalloc: "
        "n_pnt = %d, n = %.0f",
        check->head.id, gruppe->head.id, m.n, total);
    Log_Nachweis_Error("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d", m.n,
                       m.a, m.d);
    return nullptr;
  }
  double* values = nullptr;
  int32_t* flags = nullptr;
  auto* r = make_block<LastkollektivGruppe_Result>(m.n, s, m.n, &values, &flags);
  if (!r) {
    Log_Nachweis_Error(
        "Create_LastkollektivGruppe_Result: Nachweis %d, LastkollektivGruppe %d: ZEPMalloc: "
        "n_pnt = %d, n = %d",
        check->head.id, gruppe->head.id, m.n, static_cast<int>(total));
    // The cast of the total in the message above is in range, since the size test has already
    // limited it.
    Log_Nachweis_Error("Create_LastkollektivGruppe_Result: n_lk = %d, n_lf = %d, n_nw = %d", m.n,
                       m.a, m.d);
    return nullptr;
  }
  // Without kept states the first section has length 0 and the others move up. For a = 3, d = 2
  // and 4 rows, the extremes, row check values and check-value extremes start at 12, 30 and 38
  // with states, at 0, 18 and 26 without.
  const std::ptrdiff_t ma = states ? std::ptrdiff_t(rows) * m.a : 0;
  const std::ptrdiff_t aa = std::ptrdiff_t(m.a) * m.a, md = std::ptrdiff_t(rows) * m.d;
  // Flags and row count are stored together, so a reader of the record sees the row layout it was
  // built with even if the group changes afterwards.
  r->flags = group_flags;
  r->rows = rows;
  r->states = view(states ? values : nullptr, m.n, m.a, s);
  r->extremes = minmax(values + ma, m.n, m.a, s);
  r->state_checks = view(values + ma + 2 * aa, m.n, m.d, s);
  r->check_extremes = minmax(values + ma + 2 * aa + md, m.n, m.d, s);
  r->point_flags = flags;
  if (!make_pools(m.n, m.a, m.d, &r->pool, &r->check_pool)) {
    free_block(r);
    return nullptr;
  }
  return r;
}

void Free_LastkollektivGruppe_Result(LastkollektivGruppe_Result* result) {
  if (!result) return;
  Free_ExtrInfo(result->pool);
  Free_ExtrInfo(result->check_pool);
  free_block(result);
}

// --- Nachweis_Result ------------------------------------------------------------------------

Nachweis_Result* Create_Nachweis_Result(Nachweis* check, int32_t selector) {
  NwDims m{};
  if (!Get_Nw_Dims(check, selector, &m)) return nullptr;
  const double a = m.a, d = m.d;
  // With a = 3 and d = 2 this is 18 + 8 = 26 doubles per point; the check-value minima start at 18
  // and the maxima at 22.
  const double t = 2 * a * a + 2 * d * d;
  double* values = nullptr;
  int32_t* flags = nullptr;
  auto* r = make_block<Nachweis_Result>(m.n, t, m.n, &values, &flags);
  if (!r) return nullptr;
  r->extremes = minmax(values, m.n, m.a, t);
  r->check_extremes = minmax(values + 2 * m.a * m.a, m.n, m.d, t);
  r->point_flags = flags;
  if (!make_pools(m.n, m.a, m.d, &r->pool, &r->check_pool)) {
    free_block(r);
    return nullptr;
  }
  return r;
}

void Free_Nachweis_Result(Nachweis_Result* result) {
  if (!result) return;
  Free_ExtrInfo(result->pool);
  Free_ExtrInfo(result->check_pool);
  free_block(result);
}

// --- NachweisGruppe_Result ------------------------------------------------------------------

NachweisGruppe_Result* Create_NachweisGruppe_Result(int32_t points, int32_t per_point) {
  // Clamped before sizing, so that the stored counts agree with the block. Two negative counts
  // would otherwise multiply to a positive size.
  if (points < 0) points = 0;
  if (per_point < 0) per_point = 0;
  double* values = nullptr;
  int32_t* flags = nullptr;
  auto* r = make_block<NachweisGruppe_Result>(points, per_point, points, &values, &flags);
  if (!r) return nullptr;
  r->values = values;
  r->points = points;
  // Value j of point i is at i * stride + j; with 3 values per point, value 1 of point 4 is at 13.
  r->per_point = r->stride = per_point;
  r->point_flags = flags;
  if (g_provenance && !(r->pool = Create_ExtrInfo(points, 0, per_point))) {
    free_block(r);
    return nullptr;
  }
  return r;
}

void Free_NachweisGruppe_Result(NachweisGruppe_Result* result) {
  if (!result) return;
  Free_ExtrInfo(result->pool);
  free_block(result);
}

// --- Provenance switch and the published check -----------------------------------------------

int Set_Nachweis_Provenance(int on) {
  // The previous state is returned so that a caller can switch temporarily and restore it. Any
  // non-zero argument is stored as 1.
  const int previous = g_provenance;
  g_provenance = on ? 1 : 0;
  return previous;
}

int Get_Nachweis_Provenance() { return g_provenance; }

// Calls nest if each caller puts back the returned pointer in reverse order, as
// Current_Nachweis_Scope does in its destructor.
Nachweis* Set_Current_Nachweis(Nachweis* check) {
  Nachweis* previous = g_current;
  g_current = check;
  return previous;
}

Nachweis* Get_Current_Nachweis() { return g_current; }

// Touches the two module variables only; existing records and their pools stay with their owners.
void Reset_Nw_Results() {
  g_provenance = 0;
  g_current = nullptr;
}
