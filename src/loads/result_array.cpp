// The combination kernels (see result_array.h).
//
// Two engines do the work: one for a plain source (one vector per row, two factors chosen
// per leading component), one for a min/max source (four candidates per leading component).
// Each is a template over the operation (Set, Add, Envelope); masks and provenance are
// arguments, so every public kernel is one call with its own argument list.
//
// Module state: the "_BOP.EIN" factors and whether the file was tried.
#include "loads/result_array.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/component_files.h"
#include "loads/check_data.h"
#include "loads/check_model.h"

namespace {

enum class Op { Set, Add, Envelope };

constexpr double kDefaultFactors[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};

struct BopState {
  bool tried = false;
  double factors[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
};

BopState& bop() {
  static BopState s;
  return s;
}

// Where the provenance of a written vector comes from.
struct Provenance {
  const ExtrInfoSource* d1 = nullptr;  // plain source: description of f1
  const ExtrInfoSource* d2 = nullptr;  // ... of f2
  ExtrInfo* source_pool = nullptr;     // plain source: extra slot 0 of the row; min/max: (i, j, side)
  ExtrInfo* destination_pool = nullptr;
  bool on() const { return destination_pool && (d1 || d2 || source_pool); }
};

struct Mask {
  const int* mask = nullptr;
  int* record = nullptr;
};

double* plane(const ResultArray* a, int row, int offset) {
  return a->data + static_cast<std::ptrdiff_t>(row) * a->stride + offset;
}

void scaled(double* to, const double* from, double f, int n) {
  if (f == 1.0) std::memcpy(to, from, sizeof(double) * std::size_t(n));
  else for (int k = 0; k < n; ++k) to[k] = f * from[k];
}

void added(double* to, const double* from, double f, int n) {
  if (f == 1.0) for (int k = 0; k < n; ++k) to[k] += from[k];
  else for (int k = 0; k < n; ++k) to[k] += f * from[k];
}

// Records the provenance of destination vector (row, j, side): a description (replaced or
// appended) or a scaled copy of a source slot.
void note(const Provenance& p, int row, int j, int side, bool append, const ExtrInfoSource* d,
          ExtrInfoSlot* source_slot, double factor) {
  ExtrInfoSlot* slot = Get_ExtrInfo_Slot(p.destination_pool, row, j, side);
  if (!slot) return;
  if (source_slot) {
    if (append) Append_ExtrInfo_Slot(source_slot, slot, factor);
    else Copy_ExtrInfo_Slot(source_slot, slot, factor);
  } else if (d) {
    if (append) Append_ExtrInfo_Source(d, slot);
    else Replace_ExtrInfo_Slot(d, slot);
  }
}

// A plain source row into the min/max planes of a destination row (Algorithms 2, 4, 5, 6):
// the first n components, into vectors dn apart (the destination's own count).
template <Op op>
void plain_row(const double* s, int n, int dn, double* lo, double* hi, double f1, double f2,
               const Provenance& p, int row, ExtrInfoSlot* row_slot) {
  const bool track = p.on();
  if (op == Op::Set && f1 == 1.0 && f2 == 1.0) {
    for (int j = 0; j < n; ++j) {
      std::memcpy(lo + j * dn, s, sizeof(double) * std::size_t(n));
      std::memcpy(hi + j * dn, s, sizeof(double) * std::size_t(n));
      if (track) {
        note(p, row, j, 1, false, p.d1, row_slot, 1.0);
        note(p, row, j, 0, false, p.d2, row_slot, 1.0);
      }
    }
    return;
  }
  if (op == Op::Envelope && f1 == 1.0 && f2 == 1.0 && !track) {
    // The envelope of a row taken as it is (most envelopes): both factors leave every value
    // as it is, so a vector is copied where its own component exceeds the extreme.
    for (int j = 0; j < n; ++j) {
      const double v = s[j];
      double* max_j = hi + j * dn;
      double* min_j = lo + j * dn;
      if (v > max_j[j]) std::memcpy(max_j, s, sizeof(double) * std::size_t(n));
      if (v < min_j[j]) std::memcpy(min_j, s, sizeof(double) * std::size_t(n));
    }
    return;
  }
  for (int j = 0; j < n; ++j) {
    const double v = s[j];
    double* min_j = lo + j * dn;
    double* max_j = hi + j * dn;
    if (op == Op::Add && f2 == 0.0) {
      // Only f1 contributes: to the side its sign puts it on, 0 to the max side.
      const bool to_min = f1 * v < 0;
      added(to_min ? min_j : max_j, s, f1, n);
      if (track) note(p, row, j, to_min ? 0 : 1, true, p.d1, row_slot, f1);
      continue;
    }
    const bool f2_larger = f2 * v > f1 * v;
    const double fmin = f2_larger ? f1 : f2, fmax = f2_larger ? f2 : f1;
    const ExtrInfoSource* dmin = f2_larger ? p.d1 : p.d2;
    const ExtrInfoSource* dmax = f2_larger ? p.d2 : p.d1;
    if (op == Op::Set) {
      scaled(min_j, s, fmin, n);
      scaled(max_j, s, fmax, n);
      if (track) {
        note(p, row, j, 0, false, dmin, row_slot, fmin);
        note(p, row, j, 1, false, dmax, row_slot, fmax);
      }
    } else if (op == Op::Add) {
      added(min_j, s, fmin, n);
      added(max_j, s, fmax, n);
      if (track) {
        note(p, row, j, 0, true, dmin, row_slot, fmin);
        note(p, row, j, 1, true, dmax, row_slot, fmax);
      }
    } else {
      if (fmax * v > max_j[j]) {
        scaled(max_j, s, fmax, n);
        if (track) note(p, row, j, 1, false, dmax, row_slot, fmax);
      }
      if (fmin * v < min_j[j]) {
        scaled(min_j, s, fmin, n);
        if (track) note(p, row, j, 0, false, dmin, row_slot, fmin);
      }
    }
  }
}

// The vector length of an array's planes: its component count, or n where it has none.
int width(const ResultArray* a, int n) { return a->components > 0 ? a->components : n; }

// plain_row<Op::Envelope>'s rule for component j of a row without provenance (as_is: factors
// 1 and 1, the row as it stands). Out of line: it is the rare path of envelope_row, and
// inlined it would cost the common path registers.
template <bool as_is>
[[gnu::noinline]] void envelope_component(const double* s, int n, int dn, double* lo,
                                          double* hi, double f1, double f2, int j) {
  const double v = s[j];
  double* min_j = lo + std::ptrdiff_t(j) * dn;
  double* max_j = hi + std::ptrdiff_t(j) * dn;
  if (as_is) {
    if (v > max_j[j]) std::memcpy(max_j, s, sizeof(double) * std::size_t(n));
    if (v < min_j[j]) std::memcpy(min_j, s, sizeof(double) * std::size_t(n));
    return;
  }
  const bool f2_larger = f2 * v > f1 * v;
  const double fmin = f2_larger ? f1 : f2, fmax = f2_larger ? f2 : f1;
  if (fmax * v > max_j[j]) scaled(max_j, s, fmax, n);
  if (fmin * v < min_j[j]) scaled(min_j, s, fmin, n);
}

// plain_row<Op::Envelope> without provenance, the form nearly every envelope of the beam's
// actions and of the checks takes, two components at a time. The rule compares f2 · v when it
// exceeds f1 · v, else f1 · v, with the maximum: that is the SSE2 maximum of (f2 · v, f1 · v),
// which answers its first operand only where it is the larger, zeros and NaN included; and
// f1 · v where f2 · v exceeds it, else f2 · v, with the minimum: the minimum of (f1 · v, f2 · v)
// likewise. Each lane's product is the scalar product, so the lanes that pass are those the
// rule replaces: a replaced vector j leaves every other vector's leading value as it was (the
// vectors lie dn >= n apart, the planes apart). Only the lanes that pass are taken by the rule
// itself, in their order. Almost no component passes, and nothing else is written.
template <bool as_is>
void envelope_row(const double* s, int n, int dn, double* lo, double* hi, double f1,
                  double f2) {
  const std::ptrdiff_t diagonal = std::ptrdiff_t(dn) + 1;  // from one leading value to the next
  int j = 0;
#if defined(__SSE2__)
  const __m128d pf1 = _mm_set1_pd(f1), pf2 = _mm_set1_pd(f2);
  for (const double *lo_j = lo, *hi_j = hi; j + 1 < n;
       j += 2, lo_j += 2 * diagonal, hi_j += 2 * diagonal) {
    const __m128d v = _mm_loadu_pd(s + j);
    const __m128d top = _mm_loadh_pd(_mm_load_sd(hi_j), hi_j + diagonal);
    const __m128d bottom = _mm_loadh_pd(_mm_load_sd(lo_j), lo_j + diagonal);
    __m128d passes;
    if (as_is) {
      passes = _mm_or_pd(_mm_cmpgt_pd(v, top), _mm_cmplt_pd(v, bottom));
    } else {
      const __m128d by1 = _mm_mul_pd(pf1, v), by2 = _mm_mul_pd(pf2, v);
      passes = _mm_or_pd(_mm_cmpgt_pd(_mm_max_pd(by2, by1), top),
                         _mm_cmplt_pd(_mm_min_pd(by1, by2), bottom));
    }
    const int lanes = _mm_movemask_pd(passes);
    if (lanes == 0) continue;
    if (lanes & 1) envelope_component<as_is>(s, n, dn, lo, hi, f1, f2, j);
    if (lanes & 2) envelope_component<as_is>(s, n, dn, lo, hi, f1, f2, j + 1);
  }
#endif
  // The component left over (all of them without the pairs): the rule's comparison alone.
  for (; j < n; ++j) {
    const double v = s[j], top = hi[j * diagonal], bottom = lo[j * diagonal];
    const double by1 = as_is ? v : f1 * v, by2 = as_is ? v : f2 * v;
    const bool f2_larger = by2 > by1;
    if ((f2_larger ? by2 : by1) > top || (f2_larger ? by1 : by2) < bottom)
      envelope_component<as_is>(s, n, dn, lo, hi, f1, f2, j);
  }
}

template <bool as_is>
void envelope_rows(const ResultArray* src, int n, int dn, ResultArray* dst, int start,
                   double f1, double f2) {
  for (int i = 0; i < src->rows; ++i)
    envelope_row<as_is>(plane(src, i, 0), n, dn, plane(dst, start + i, dst->minOffset),
                        plane(dst, start + i, dst->maxOffset), f1, f2);
}

template <Op op>
void plain_engine(const ResultArray* src, int n, ResultArray* dst, int start, double f1,
                  double f2, const Mask& m, const Provenance& p) {
  if (!src || !dst || !src->data || !dst->data) return;
  const int dn = width(dst, n);
  n = std::min({n, width(src, n), dn});
  if (n <= 0) return;
  if (op == Op::Envelope && !m.mask && !p.on()) {
    if (f1 == 1.0 && f2 == 1.0) envelope_rows<true>(src, n, dn, dst, start, f1, f2);
    else envelope_rows<false>(src, n, dn, dst, start, f1, f2);
    return;
  }
  for (int i = 0; i < src->rows; ++i) {
    if (m.mask && m.mask[i] == 0) continue;
    const int r = start + i;
    const double* s = plane(src, i, 0);
    double* lo = plane(dst, r, dst->minOffset);
    double* hi = plane(dst, r, dst->maxOffset);
    ExtrInfoSlot* row_slot = p.source_pool ? Get_ExtrInfo_Extra_Slot(p.source_pool, i, 0) : nullptr;
    if (m.mask) {
      // The first contributor of a row is copied, later ones enveloped.
      const bool first = op == Op::Set || (m.record && m.record[i] == 0);
      if (first) plain_row<Op::Set>(s, n, dn, lo, hi, 1.0, 1.0, p, r, row_slot);
      else plain_row<Op::Envelope>(s, n, dn, lo, hi, 1.0, 1.0, p, r, row_slot);
      if (m.record) m.record[i] = op == Op::Set ? m.mask[i] : (m.record[i] | m.mask[i]);
      continue;
    }
    plain_row<op>(s, n, dn, lo, hi, f1, f2, p, r, row_slot);
  }
}

// One candidate of a min/max source: the source vector and its factor, and the plane
// (side) it came from.
struct Candidate {
  const double* vector;
  double factor;
  int side;
  double lead;
};

Candidate low_of(const double* smin, const double* smax, int j, int sn, double f) {
  const double* v = f >= 0 ? smin + j * sn : smax + j * sn;
  return {v, f, f >= 0 ? 0 : 1, f * v[j]};
}

Candidate high_of(const double* smin, const double* smax, int j, int sn, double f) {
  const double* v = f >= 0 ? smax + j * sn : smin + j * sn;
  return {v, f, f >= 0 ? 1 : 0, f * v[j]};
}

// A min/max source row into a min/max destination row: the first n components of the first n
// vectors, the source's vectors sn apart and the destination's dn apart.
template <Op op>
void minmax_row(const double* smin, const double* smax, int n, int sn, int dn, double* lo,
                double* hi, double f1, double f2, const Provenance& p, int i, int row) {
  const bool track = p.on() && p.source_pool;
  auto source_slot = [&](int j, int side) { return Get_ExtrInfo_Slot(p.source_pool, i, j, side); };
  if (op == Op::Set && f1 == 1.0 && f2 == 1.0 && sn == n && dn == n) {
    std::memcpy(lo, smin, sizeof(double) * std::size_t(n) * std::size_t(n));
    std::memcpy(hi, smax, sizeof(double) * std::size_t(n) * std::size_t(n));
    if (track)
      for (int j = 0; j < n; ++j) {
        note(p, row, j, 0, false, nullptr, source_slot(j, 0), 1.0);
        note(p, row, j, 1, false, nullptr, source_slot(j, 1), 1.0);
      }
    return;
  }
  for (int j = 0; j < n; ++j) {
    const Candidate l1 = low_of(smin, smax, j, sn, f1), l2 = low_of(smin, smax, j, sn, f2);
    const Candidate h1 = high_of(smin, smax, j, sn, f1), h2 = high_of(smin, smax, j, sn, f2);
    const Candidate& cmin = l2.lead <= l1.lead ? l2 : l1;  // f2 wins a tie
    const Candidate& cmax = h1.lead >= h2.lead ? h1 : h2;  // f1 wins a tie
    double* min_j = lo + j * dn;
    double* max_j = hi + j * dn;
    if (op == Op::Set) {
      scaled(min_j, cmin.vector, cmin.factor, n);
      scaled(max_j, cmax.vector, cmax.factor, n);
    } else if (op == Op::Add) {
      added(min_j, cmin.vector, cmin.factor, n);
      added(max_j, cmax.vector, cmax.factor, n);
    }
    const bool write_max = op != Op::Envelope || cmax.lead > max_j[j];
    const bool write_min = op != Op::Envelope || cmin.lead < min_j[j];
    if (op == Op::Envelope && write_max) scaled(max_j, cmax.vector, cmax.factor, n);
    if (op == Op::Envelope && write_min) scaled(min_j, cmin.vector, cmin.factor, n);
    if (track) {
      const bool append = op == Op::Add;
      if (write_min) note(p, row, j, 0, append, nullptr, source_slot(j, cmin.side), cmin.factor);
      if (write_max) note(p, row, j, 1, append, nullptr, source_slot(j, cmax.side), cmax.factor);
    }
  }
}

template <Op op>
void minmax_engine(const ResultArray* src, int n, ResultArray* dst, int start, double f1,
                   double f2, const Mask& m, const Provenance& p) {
  if (!src || !dst || !src->data || !dst->data) return;
  const int sn = width(src, n), dn = width(dst, n);
  n = std::min({n, sn, dn});
  if (n <= 0) return;
  for (int i = 0; i < src->rows; ++i) {
    if (m.mask && m.mask[i] == 0) continue;
    const int r = start + i;
    const double* smin = plane(src, i, src->minOffset);
    const double* smax = plane(src, i, src->maxOffset);
    double* lo = plane(dst, r, dst->minOffset);
    double* hi = plane(dst, r, dst->maxOffset);
    if (m.mask) {
      const bool first = op == Op::Set || (m.record && m.record[i] == 0);
      if (first) minmax_row<Op::Set>(smin, smax, n, sn, dn, lo, hi, 1.0, 1.0, p, i, r);
      else minmax_row<Op::Envelope>(smin, smax, n, sn, dn, lo, hi, 1.0, 1.0, p, i, r);
      if (m.record) m.record[i] = op == Op::Set ? m.mask[i] : (m.record[i] | m.mask[i]);
      continue;
    }
    minmax_row<op>(smin, smax, n, sn, dn, lo, hi, f1, f2, p, i, r);
  }
}

template <bool add>
void plain_to_plain(const ResultArray* src, int n, ResultArray* dst, int start, double x,
                    const ExtrInfoSource* d, ExtrInfo* pool) {
  if (!src || !dst || !src->data || !dst->data || n <= 0) return;
  for (int i = 0; i < src->rows; ++i) {
    const double* s = plane(src, i, 0);
    double* t = plane(dst, start + i, 0);
    if (add) added(t, s, x, n);
    else scaled(t, s, x, n);
    if (d && pool)
      if (ExtrInfoSlot* slot = Get_ExtrInfo_Extra_Slot(pool, start + i, 0)) {
        if (add) Append_ExtrInfo_Source(d, slot);
        else Replace_ExtrInfo_Slot(d, slot);
      }
  }
}

Provenance descriptions(const ExtrInfoSource* d1, const ExtrInfoSource* d2, ExtrInfo* pool) {
  Provenance p;
  p.d1 = d1;
  p.d2 = d2;
  p.destination_pool = pool;
  return p;
}

Provenance pools(ExtrInfo* source_pool, ExtrInfo* destination_pool) {
  Provenance p;
  p.source_pool = source_pool;
  p.destination_pool = source_pool ? destination_pool : nullptr;
  return p;
}

void fill_factors(int check_type, const double* eight, double* factors) {
  if (check_type > 30) {
    factors[0] = factors[1] = 1.0;
    std::memcpy(factors + 2, eight, sizeof(double) * 8);
  } else if (check_type == 1 || check_type == 9) {
    factors[0] = 0.0;
    factors[1] = 1.75;
    for (int i = 2; i < 10; ++i) factors[i] = 1.0;
  } else {
    for (int i = 0; i < 10; ++i) factors[i] = 1.0;
  }
}

}  // namespace

void Set_Plain_Lastfall(const ResultArray* s, int n, ResultArray* d, int start, double x) {
  plain_to_plain<false>(s, n, d, start, x, nullptr, nullptr);
}
void Add_Plain_Lastfall(const ResultArray* s, int n, ResultArray* d, int start, double x) {
  plain_to_plain<true>(s, n, d, start, x, nullptr, nullptr);
}
void Set_Plain_Lastfall_Info(const ResultArray* s, int n, ResultArray* d, int start, double x,
                             const ExtrInfoSource* description, ExtrInfo* pool) {
  plain_to_plain<false>(s, n, d, start, x, description, pool);
}
void Add_Plain_Lastfall_Info(const ResultArray* s, int n, ResultArray* d, int start, double x,
                             const ExtrInfoSource* description, ExtrInfo* pool) {
  plain_to_plain<true>(s, n, d, start, x, description, pool);
}

void Set_MinMax_Lastfall(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                         double f2) {
  plain_engine<Op::Set>(s, n, d, start, f1, f2, {}, {});
}
void Add_MinMax_Lastfall(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                         double f2) {
  plain_engine<Op::Add>(s, n, d, start, f1, f2, {}, {});
}
void Envelope_MinMax_Lastfall(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                              double f2) {
  plain_engine<Op::Envelope>(s, n, d, start, f1, f2, {}, {});
}
void Set_MinMax_Lastfall_Info(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                              double f2, const ExtrInfoSource* d1, const ExtrInfoSource* d2,
                              ExtrInfo* pool) {
  plain_engine<Op::Set>(s, n, d, start, f1, f2, {}, descriptions(d1, d2, pool));
}
void Add_MinMax_Lastfall_Info(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                              double f2, const ExtrInfoSource* d1, const ExtrInfoSource* d2,
                              ExtrInfo* pool) {
  plain_engine<Op::Add>(s, n, d, start, f1, f2, {}, descriptions(d1, d2, pool));
}
void Envelope_MinMax_Lastfall_Info(const ResultArray* s, int n, ResultArray* d, int start,
                                   double f1, double f2, const ExtrInfoSource* d1,
                                   const ExtrInfoSource* d2, ExtrInfo* pool) {
  plain_engine<Op::Envelope>(s, n, d, start, f1, f2, {}, descriptions(d1, d2, pool));
}
void Set_MinMax_Lastfall_RowInfo(const ResultArray* s, int n, ResultArray* d, int start,
                                 double f1, double f2, ExtrInfo* sp, ExtrInfo* dp) {
  plain_engine<Op::Set>(s, n, d, start, f1, f2, {}, pools(sp, dp));
}
void Envelope_MinMax_Lastfall_RowInfo(const ResultArray* s, int n, ResultArray* d, int start,
                                      double f1, double f2, ExtrInfo* sp, ExtrInfo* dp) {
  plain_engine<Op::Envelope>(s, n, d, start, f1, f2, {}, pools(sp, dp));
}
void Set_MinMax_Lastfall_Masked(const ResultArray* s, int n, ResultArray* d, int start,
                                const int* mask, int* record) {
  plain_engine<Op::Set>(s, n, d, start, 1, 1, {mask, record}, {});
}
void Envelope_MinMax_Lastfall_Masked(const ResultArray* s, int n, ResultArray* d, int start,
                                     const int* mask, int* record) {
  plain_engine<Op::Envelope>(s, n, d, start, 1, 1, {mask, record}, {});
}
void Set_MinMax_Lastfall_Masked_RowInfo(const ResultArray* s, int n, ResultArray* d, int start,
                                        const int* mask, int* record, ExtrInfo* sp,
                                        ExtrInfo* dp) {
  plain_engine<Op::Set>(s, n, d, start, 1, 1, {mask, record}, pools(sp, dp));
}
void Envelope_MinMax_Lastfall_Masked_RowInfo(const ResultArray* s, int n, ResultArray* d,
                                             int start, const int* mask, int* record,
                                             ExtrInfo* sp, ExtrInfo* dp) {
  plain_engine<Op::Envelope>(s, n, d, start, 1, 1, {mask, record}, pools(sp, dp));
}

void Set_MinMax_MinMax(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                       double f2) {
  minmax_engine<Op::Set>(s, n, d, start, f1, f2, {}, {});
}
void Add_MinMax_MinMax(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                       double f2) {
  minmax_engine<Op::Add>(s, n, d, start, f1, f2, {}, {});
}
void Envelope_MinMax_MinMax(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                            double f2) {
  minmax_engine<Op::Envelope>(s, n, d, start, f1, f2, {}, {});
}
void Set_MinMax_MinMax_Info(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                            double f2, ExtrInfo* sp, ExtrInfo* dp) {
  minmax_engine<Op::Set>(s, n, d, start, f1, f2, {}, pools(sp, dp));
}
void Add_MinMax_MinMax_Info(const ResultArray* s, int n, ResultArray* d, int start, double f1,
                            double f2, ExtrInfo* sp, ExtrInfo* dp) {
  minmax_engine<Op::Add>(s, n, d, start, f1, f2, {}, pools(sp, dp));
}
void Envelope_MinMax_MinMax_Info(const ResultArray* s, int n, ResultArray* d, int start,
                                 double f1, double f2, ExtrInfo* sp, ExtrInfo* dp) {
  minmax_engine<Op::Envelope>(s, n, d, start, f1, f2, {}, pools(sp, dp));
}
void Set_MinMax_MinMax_Masked(const ResultArray* s, int n, ResultArray* d, int start,
                              const int* mask, int* record) {
  minmax_engine<Op::Set>(s, n, d, start, 1, 1, {mask, record}, {});
}
void Envelope_MinMax_MinMax_Masked(const ResultArray* s, int n, ResultArray* d, int start,
                                   const int* mask, int* record) {
  minmax_engine<Op::Envelope>(s, n, d, start, 1, 1, {mask, record}, {});
}
void Set_MinMax_MinMax_Masked_Info(const ResultArray* s, int n, ResultArray* d, int start,
                                   const int* mask, int* record, ExtrInfo* sp, ExtrInfo* dp) {
  minmax_engine<Op::Set>(s, n, d, start, 1, 1, {mask, record}, pools(sp, dp));
}
void Envelope_MinMax_MinMax_Masked_Info(const ResultArray* s, int n, ResultArray* d, int start,
                                        const int* mask, int* record, ExtrInfo* sp,
                                        ExtrInfo* dp) {
  minmax_engine<Op::Envelope>(s, n, d, start, 1, 1, {mask, record}, pools(sp, dp));
}

double* Get_Nachweis_Factors(const Nachweisgruppe* set, int check_type, double* factors) {
  if (!factors) return nullptr;
  const auto* record = set ? static_cast<const NwPartialFactors*>(set->param) : nullptr;
  fill_factors(check_type, record ? record->factors : kDefaultFactors, factors);
  return factors;
}

double* Get_BOP_Factors(int check_type, double* factors) {
  if (!factors) return nullptr;
  BopState& b = bop();
  if (!b.tried) {
    b.tried = true;
    if (std::FILE* f = Open_Component_File("_BOP.EIN", "r")) {
      int version = 0;
      if (std::fscanf(f, "V%d\n", &version) == 1) {
        const int pairs = version > 1 ? 4 : 3;
        for (int k = 0; k < pairs; ++k) {
          double a = 0, c = 0;
          if (std::fscanf(f, " %lf%lf", &a, &c) != 2) break;
          b.factors[2 * k] = a;
          b.factors[2 * k + 1] = c;
        }
      }
      std::fclose(f);
    }
  }
  fill_factors(check_type, b.factors, factors);
  return factors;
}

void Reset_Result_Array_Module() { bop() = BopState{}; }
