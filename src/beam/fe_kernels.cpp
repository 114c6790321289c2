// The integration kernels: state interpolation, load and stiffness integration over the
// rule's points, element values from polynomials, and the polynomial evaluator.
//
// Owns the one working storage of the kernels: the interpolated-value scratch (50 values),
// the stiffness pair area (9 coefficient arrays of 36 values with one flag word per pair;
// the load integration uses its first arrays) and the load area of the combined
// integration. Everything is cleared before each callback, so a callback fills only what is
// non-zero.
#include "beam/fe_kernels.h"

#include <algorithm>

#include "beam/array_ops.h"

namespace {

constexpr int kPairs = kFeMaxOrders * kFeMaxOrders;
constexpr int kCoefficients = kFeMaxBlocks * kFeMaxBlocks;

struct WorkStorage {
  double scratch[kFeMaxValues];
  double pair_area[kPairs][kCoefficients];
  double* pair_table[kPairs];
  int pair_flags[kPairs];
  double load_area[kPairs][kCoefficients];
  double* load_table[kPairs];
  int load_flags[kPairs];
};

WorkStorage g_work = [] {
  WorkStorage w{};
  for (int k = 0; k < kPairs; ++k) {
    w.pair_table[k] = w.pair_area[k];
    w.load_table[k] = w.load_area[k];
  }
  return w;
}();

// 1 / L, or 0 for L = 0.
double reciprocal(double length) { return length != 0 ? 1 / length : 0; }

// The factor of a point's weight w for a term of derivative order k = 0 ... 4 on the local
// coordinate (dx = L dxi, d/dx = 1/L d/dxi): s(k) = w L^(1 - k), with inv = reciprocal(L).
[[gnu::always_inline]] inline double scale_factor(int k, double w, double length, double inv) {
  switch (k) {
    case 0:
      return w * length;
    case 1:
      return w;
    case 2:
      return w * inv;
    case 3:
      return w * inv * inv;
    default:
      return w * inv * inv * inv;
  }
}

[[gnu::always_inline]] inline void scale_factors(double w, double length, double inv, double* s) {
  for (int k = 0; k < 5; ++k) s[k] = scale_factor(k, w, length, inv);
}

// The sums of one field's positions over the points, kept apart from the load vector (in
// registers) while the points are taken in their order.
template <int N>
struct Sums {
  double v[N] = {};
  [[gnu::always_inline]] void add(double vs, const double* row) {
#pragma GCC unroll 4
    for (int i = 0; i < N; ++i) v[i] += vs * row[i];
  }
  [[gnu::always_inline]] void store(const int* dofpos, double* f) const {
#pragma GCC unroll 4
    for (int i = 0; i < N; ++i) f[dofpos[i]] = v[i];
  }
};

// Whether two terms fill positions of their own, none shared with the other or twice.
bool apart(const FE_Linear_Term& a, const FE_Linear_Term& b) {
  const int* pa = a.dofpos;
  const int* pb = b.dofpos;
  for (int i = 0; i < a.nfun; ++i) {
    for (int j = 0; j < i; ++j)
      if (pa[i] == pa[j]) return false;
    for (int j = 0; j < b.nfun; ++j)
      if (pa[i] == pb[j]) return false;
  }
  for (int i = 0; i < b.nfun; ++i)
    for (int j = 0; j < i; ++j)
      if (pb[i] == pb[j]) return false;
  return true;
}

int clamped_count(int result, int norders) {
  return std::clamp(result & ~kFeDiagonal, 0, std::min(norders, kFeMaxOrders));
}

void prepare_point(const FE_Rule* rule, const double* state, int p) {
  Zero_Doubles(g_work.scratch, std::min(rule->nvalues, kFeMaxValues));
  if (state) FE_Interpolate_State(rule->blocks, std::min(rule->nblocks, kFeMaxBlocks), state, p);
}

void clear_area(double (*area)[kCoefficients], int* flags, int count) {
  for (int k = 0; k < count; ++k) Zero_Doubles(area[k], kCoefficients);
  std::fill(flags, flags + count, 0);
}

double table_value(const FE_Table* t, int p, int i) { return t->values[p * t->stride + i]; }

void accumulate_load(const FE_Rule* rule, int n, double* const* vectors, const int* flags,
                     const double* s, int p, double* f) {
  const int nblocks = std::min(rule->nblocks, kFeMaxBlocks);
  for (int j = 0; j < n; ++j) {
    if (!(flags[j] & 1)) continue;
    for (int k = 0; k < nblocks; ++k) {
      const FE_Block* b = rule->blocks[k];
      const double v = vectors[j][k];
      if (v == 0 || !b || !b->dofpos || !b->table[j]) continue;
      for (int i = 0; i < b->nfun; ++i)
        f[b->dofpos[i]] += v * s[j] * table_value(b->table[j], p, i);
    }
  }
}

void accumulate_stiffness(const FE_Rule* rule, int result, int norders, double* const* matrices,
                          const int* flags, const double* s, int p, double* K) {
  const int n = clamped_count(result, norders);
  const bool only_diagonal_pairs = result & kFeDiagonal;
  const int nblocks = std::min(rule->nblocks, kFeMaxBlocks);
  const int ndof = rule->ndof;
  for (int m = 0; m < n; ++m) {
    for (int o = only_diagonal_pairs ? m : 0; o < (only_diagonal_pairs ? m + 1 : n); ++o) {
      const int word = flags[m * norders + o];
      if (!(word & 1)) continue;
      const double* D = matrices[m * norders + o];
      const double factor = s[m + o];
      const bool diagonal = word & kFeDiagonal;
      for (int r = 0; r < nblocks; ++r) {
        const FE_Block* br = rule->blocks[r];
        if (!br || !br->dofpos || !br->table[m]) continue;
        for (int c = diagonal ? r : 0; c < (diagonal ? r + 1 : nblocks); ++c) {
          const double d = D[r * nblocks + c];
          const FE_Block* bc = rule->blocks[c];
          if (d == 0 || !bc || !bc->dofpos || !bc->table[o]) continue;
          const double dv = d * factor;
          for (int i = 0; i < br->nfun; ++i) {
            const double ti = dv * table_value(br->table[m], p, i);
            double* row = K + br->dofpos[i] * ndof;
            for (int j = 0; j < bc->nfun; ++j) row[bc->dofpos[j]] += ti * table_value(bc->table[o], p, j);
          }
        }
      }
    }
  }
}

// The point loop of the integrations through a callback: at every point of the rule its
// scale factors, the state interpolated into the scratch and the work areas cleared (the
// first `pairs` coefficient arrays of the pair area, the first `orders` of the load area)
// before at_point(p, s) asks the callback and accumulates its answer.
template <class AtPoint>
void each_point(const FE_Rule* rule, double length, const double* state, int pairs, int orders,
                AtPoint at_point) {
  const double inv = reciprocal(length);
  for (int p = 0; p < rule->npoints; ++p) {
    double s[5];
    scale_factors(rule->weights[p], length, inv, s);
    prepare_point(rule, state, p);
    clear_area(g_work.pair_area, g_work.pair_flags, pairs);
    clear_area(g_work.load_area, g_work.load_flags, orders);
    at_point(p, s);
  }
}

}  // namespace

const double* FE_Scratch() { return g_work.scratch; }

void FE_Interpolate_State(const FE_Block* const* blocks, int nblocks, const double* state, int p) {
  for (int k = 0; k < nblocks; ++k) {
    const FE_Block* b = blocks[k];
    if (!b) continue;
    for (int q = 0; q < b->ninterp; ++q) {
      const FE_Interp* it = b->interp[q];
      if (!it || !it->outpos || !it->dofpos) continue;
      for (int t = 0; t < it->norders; ++t) {
        const FE_Table* table = it->table[t];
        if (!table) continue;
        double sum = 0;
        for (int i = 0; i < it->nfun; ++i) sum += state[it->dofpos[i]] * table_value(table, p, i);
        g_work.scratch[it->outpos[t]] = sum;
      }
    }
  }
}

void FE_Integrate_Load(const FE_Rule* rule, FE_Load_Fn callback, void* context, double length,
                       const double* state, double* f) {
  Zero_Doubles(f, rule->ndof);
  const int norders = std::min(rule->norders, kFeMaxOrders);
  // The load vectors of the callback lie in the pair area.
  each_point(rule, length, state, norders, 0, [&](int p, const double* s) {
    const int result = callback(p, rule->points[p], g_work.scratch, context, g_work.pair_table,
                                g_work.pair_flags);
    accumulate_load(rule, clamped_count(result, norders), g_work.pair_table, g_work.pair_flags, s,
                    p, f);
  });
}

int FE_Resolve_Linear_Terms(const FE_Rule* rule, FE_Linear_Term* terms, int nterms) {
  const int norders = std::min(rule->norders, kFeMaxOrders);
  const int nblocks = std::min(rule->nblocks, kFeMaxBlocks);
  int count = 0;
  for (int k = 0; k < nterms; ++k) {
    FE_Linear_Term t = terms[k];
    if (t.order < 0 || t.order >= norders || t.block < 0 || t.block >= nblocks) continue;
    const FE_Block* block = rule->blocks[t.block];
    t.table = block ? block->table[t.order] : nullptr;
    if (!t.table || !block->dofpos) continue;
    t.dofpos = block->dofpos;
    t.nfun = block->nfun;
    terms[count++] = t;
  }
  for (int k = 0; k < count; ++k) {
    terms[k].apart_after = 0;
    for (int j = k + 1; j < count && j < 32; ++j)
      if (apart(terms[k], terms[j])) terms[k].apart_after |= 1u << j;
  }
  return count;
}

void FE_Integrate_Linear_Load(const FE_Rule* rule, const FE_Linear_Term* terms, int nterms,
                              double length, const double* a, const double* b, double* f) {
  Zero_Doubles(f, rule->ndof);
  // The terms whose load is not zero at both ends, with their end values; the others put 0
  // everywhere and are left out as the callback's zero terms are.
  constexpr int kMaxTerms = kFeMaxOrders * kFeMaxBlocks;
  const FE_Linear_Term* used[kMaxTerms];
  double va[kMaxTerms], vb[kMaxTerms];
  int count = 0;
  for (int k = 0; k < nterms && count < kMaxTerms; ++k) {
    const FE_Linear_Term& t = terms[k];
    if (a[t.slot] == 0 && b[t.slot] == 0) continue;
    used[count] = &t;
    va[count] = a[t.slot];
    vb[count++] = b[t.slot];
  }
  if (count == 0) return;
  const double inv = reciprocal(length);
  if (count == 1 && used[0]->nfun == 4) {
    // One cubic field alone (a load in one direction): the four sums stay in registers,
    // each still taking the points in their order.
    const FE_Linear_Term& t = *used[0];
    Sums<4> sums;
    for (int p = 0; p < rule->npoints; ++p) {
      const double x = rule->points[p];
      const double v = t.sign * ((1 - x) * va[0] + x * vb[0]);
      if (v == 0) continue;
      const double vs = v * scale_factor(t.order, rule->weights[p], length, inv);
      sums.add(vs, t.table->values + p * t.table->stride);
    }
    sums.store(t.dofpos, f);
    return;
  }
  if (count == 2 && used[0]->nfun == 4 && used[1]->nfun == 2 && used[0]->order < 5 &&
      used[1]->order < 5 && used[1] - terms < 32 &&
      (used[0]->apart_after >> (used[1] - terms) & 1)) {
    // A cubic and a linear field (a load across the axis and one along it): their sums
    // stay in registers, each still taking the points in their order.
    const FE_Linear_Term& c = *used[0];
    const FE_Linear_Term& l = *used[1];
    Sums<4> cubic;
    Sums<2> linear;
    for (int p = 0; p < rule->npoints; ++p) {
      double s[5];
      scale_factors(rule->weights[p], length, inv, s);
      const double x = rule->points[p];
      const double vc = c.sign * ((1 - x) * va[0] + x * vb[0]);
      if (vc != 0) cubic.add(vc * s[c.order], c.table->values + p * c.table->stride);
      const double vl = l.sign * ((1 - x) * va[1] + x * vb[1]);
      if (vl != 0) linear.add(vl * s[l.order], l.table->values + p * l.table->stride);
    }
    cubic.store(c.dofpos, f);
    linear.store(l.dofpos, f);
    return;
  }
  for (int p = 0; p < rule->npoints; ++p) {
    double s[5];
    scale_factors(rule->weights[p], length, inv, s);
    const double x = rule->points[p];
    // The terms in the order in which accumulate_load visits orders and blocks.
    for (int k = 0; k < count; ++k) {
      const FE_Linear_Term& t = *used[k];
      const double v = t.sign * ((1 - x) * va[k] + x * vb[k]);
      if (v == 0) continue;
      const double vs = v * s[t.order];
      const double* row = t.table->values + p * t.table->stride;
      const int* dofpos = t.dofpos;
      if (t.nfun == 4) {  // the cubic fields, spelt out
        f[dofpos[0]] += vs * row[0];
        f[dofpos[1]] += vs * row[1];
        f[dofpos[2]] += vs * row[2];
        f[dofpos[3]] += vs * row[3];
      } else {
        for (int i = 0; i < t.nfun; ++i) f[dofpos[i]] += vs * row[i];
      }
    }
  }
}

void FE_Integrate_Stiffness(const FE_Rule* rule, FE_Stiffness_Fn callback, void* context,
                            double length, const double* state, double* K) {
  Zero_Doubles(K, rule->ndof * rule->ndof);
  const int norders = std::min(rule->norders, kFeMaxOrders);
  each_point(rule, length, state, norders * norders, 0, [&](int p, const double* s) {
    const int result = callback(p, rule->points[p], g_work.scratch, context, g_work.pair_table,
                                g_work.pair_flags, norders);
    accumulate_stiffness(rule, result, norders, g_work.pair_table, g_work.pair_flags, s, p, K);
  });
}

void FE_Integrate_Stiffness_Load(const FE_Rule* rule, FE_Combined_Fn callback, void* context,
                                 double length, const double* state, double* K, double* f) {
  Zero_Doubles(K, rule->ndof * rule->ndof);
  Zero_Doubles(f, rule->ndof);
  const int norders = std::min(rule->norders, kFeMaxOrders);
  each_point(rule, length, state, norders * norders, norders, [&](int p, const double* s) {
    int stiffness_count = 0;
    int load_count = 0;
    if (!callback(p, rule->points[p], g_work.scratch, context, &stiffness_count,
                  g_work.pair_table, g_work.pair_flags, &load_count, g_work.load_table,
                  g_work.load_flags, norders))
      return;
    accumulate_stiffness(rule, stiffness_count, norders, g_work.pair_table, g_work.pair_flags, s,
                         p, K);
    accumulate_load(rule, clamped_count(load_count, norders), g_work.load_table,
                    g_work.load_flags, s, p, f);
  });
}

void FE_Eval_Shapes(const FE_EvalSet* set, double xi, FE_EvalPoint* point) {
  point->nout = set->nout;
  point->count = 0;
  int k = 0;
  for (int g = 0; g < set->ngroups; ++g) {
    const FE_EvalGroup* group = set->groups[g];
    if (!group || !group->outpos || !group->dofpos) continue;
    const int nfun = std::min(group->nfun, kFeMaxValues);
    for (int q = 0; q < group->count; ++q) {
      const FE_Polynom* polynom = group->polynom[q];
      if (!polynom) continue;
      if (point->count == kFeMaxEvalOutputs || k + nfun > kFeMaxEvalShapes) return;
      const int e = point->count++;
      point->out[e] = group->outpos[q];
      point->terms[e] = 0;
      for (int j = 0; j < nfun; ++j) {
        const double value = FE_Polynom_Eval(polynom, static_cast<unsigned>(j), 1, &xi);
        if (value == 0) continue;
        point->dof[k] = group->dofpos[j];
        point->shapes[k++] = value;
        ++point->terms[e];
      }
    }
  }
}

double FE_Polynom_Eval_Dims(int d, int degree, const double* coef, const double* x) {
  if (d <= 0) return coef[0];
  int inner = 1;
  for (int k = 1; k < d; ++k) inner *= degree + 1;
  double sum = 0;
  for (int k = degree; k >= 0; --k)
    sum = sum * x[d - 1] + FE_Polynom_Eval_Dims(d - 1, degree, coef + k * inner, x);
  return sum;
}

double FE_Polynom_Eval(const FE_Polynom* polynom, unsigned i, unsigned n, const double* x) {
  const unsigned ndims = polynom->space[2];
  const unsigned d = std::min(n, ndims);
  if (i >= polynom->rows || d == 0) return 0;
  return FE_Polynom_Eval_Dims(static_cast<int>(d), polynom->space[3],
                              polynom->values + i * polynom->stride, x);
}

void FE_Polynom_Weighted_Sums(int nfun, const FE_Polynom* polynom, int nvars, int npoints,
                              const double* points, int ncols, const double* W, double* R) {
  nfun = std::min(nfun, static_cast<int>(polynom->rows));
  Zero_Doubles(R, nfun * ncols);
  for (int i = 0; i < nfun; ++i)
    for (int k = 0; k < npoints; ++k) {
      const double v = FE_Polynom_Eval(polynom, static_cast<unsigned>(i),
                                       static_cast<unsigned>(std::max(nvars, 0)), points + k * nvars);
      for (int c = 0; c < ncols; ++c) R[i * ncols + c] += v * W[k * ncols + c];
    }
}

void FE_Polynom_Interpolate(int nfun, const FE_Polynom* polynom, int nvars, const double* x,
                            int ncols, const double* Y, double* out) {
  Zero_Doubles(out, ncols);
  nfun = std::min(nfun, static_cast<int>(polynom->rows));
  for (int i = 0; i < nfun; ++i) {
    const double v = FE_Polynom_Eval(polynom, static_cast<unsigned>(i),
                                     static_cast<unsigned>(std::max(nvars, 0)), x);
    for (int c = 0; c < ncols; ++c) out[c] += v * Y[i * ncols + c];
  }
}
