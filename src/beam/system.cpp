// The banded equation system: allocation with the block layout, assembly through the
// element callbacks, and the symmetric band elimination of all right-hand sides at once.
//
// Owns the one system record. An equation whose diagonal is exactly 0 after the assembly is
// removed (its solution is 0); a pivot within the singularity threshold drops its equation
// the same way; a negative pivot is kept and reported as unstable. The test build checks
// every solution against the equations it solved (solves).
#include "beam/system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "base/check.h"
#include "beam/array_ops.h"
#include "beam/core.h"
#include "beam/load_vectors.h"
#include "platform/text/cp850.h"

namespace {

TruvSystem g_system;

// A pivot is no pivot (the row singular) when it is at most this share of the row's diagonal
// after the element matrices, or of the largest. The elimination leaves a mechanism's pivot
// at rounding noise: the classical bound is the number of equations times 2.2e-16 of the
// diagonals it came from, 1e-13 for a wall of a few hundred equations. A real pivot may be
// far smaller than its diagonal where an element is short: a pressure ordinate 3 mm above
// the foot makes an element whose 12 EI / l^3 is 1e14, and the foot's stiffness left after
// it, 2e5, is still known to seven digits. At 1e-9 such a wall was singular or not by the
// last digits of its loads (its earth-resistance check not made, and its reactions those of
// a row set to zero); 1e-12 keeps a margin above the noise and four digits of the smallest
// pivot it accepts. An element shorter than about 0.3 mm (the grid joins points within
// 1e-5 of the wall's length) beside a weakly held row can still fall below it.
constexpr double kSingularPivot = 1e-12;

bool has_spring(const TruvNode* n, int type) {
  for (const auto& item : n->springs)
    if (item->type == type) return true;
  return false;
}

// Adds the upper triangle of the dense m x m matrix K at the diagonal block starting at row
// r0.
void add_upper(const double* K, int m, int r0) {
  TruvSystem& s = g_system;
  for (int r = 0; r < m; ++r)
    for (int c = r; c < m; ++c) s.band_matrix[(r0 + r) * s.band + (c - r)] += K[r * m + c];
}

// The coupling of a spring between blocks v and v + 1.
void add_coupling(const double* K, int v) {
  TruvSystem& s = g_system;
  const int nc = s.nc;
  add_upper(K, nc, v * nc);
  add_upper(K, nc, (v + 1) * nc);
  for (int r = 0; r < nc; ++r)
    for (int c = 0; c < nc; ++c) s.band_matrix[(v * nc + r) * s.band + (nc + c - r)] -= K[r * nc + c];
}

void record_diagonal(double* out) {
  TruvSystem& s = g_system;
  for (int r = 0; r < s.neq; ++r) out[r] = std::fabs(s.band_matrix[r * s.band]);
}

// An element matrix of the largest problem (2nc x 2nc), on the stack of the assembly.
using ElementMatrix = std::array<double, 4 * kTruvCodes * kTruvCodes>;

void assemble_springs(ElementMatrix& K) {
  const TruvCore& c = Truv_Core();
  TruvSystem& s = g_system;
  const int nc = s.nc;
  int i = 0;
  for (TruvNode* n = c.first; n != c.end; n = n->next, ++i) {
    for (auto& item : n->springs) {
      Zero_Doubles(K.data(), 4 * nc * nc);
      switch (item->type) {
        case 2:
        case 3:
          if (c.ops.PointSpring_Stiffness && c.ops.PointSpring_Stiffness(item.get(), K.data()))
            add_upper(K.data(), nc, s.node[item->type == 2 ? i : i + 1] * nc);
          break;
        case 4:
        case 5:
          if (c.ops.PointSpring_Stiffness && c.ops.PointSpring_Stiffness(item.get(), K.data()))
            add_coupling(K.data(), item->type == 4 ? s.start[i] - 1 : s.start[i] + 1);
          break;
        default:
          if (c.ops.Spring_Stiffness && c.ops.Spring_Stiffness(item.get(), K.data()))
            add_upper(K.data(), 2 * nc, s.start[i] * nc);
          break;
      }
    }
  }
}

// The right-hand sides of a row are updated two at a time, in the two lanes of a vector:
// each lane is rounded as the scalar operation is, so every solution is the same to the bit.
using Lanes = double __attribute__((vector_size(16)));

Lanes load_lanes(const double* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void store_lanes(double* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

// y[l] -= w * x[l] for l < n; y and x are different rows.
void subtract_scaled_row(double* y, const double* x, double w, int n) {
  const Lanes w2 = {w, w};
  int l = 0;
  for (; l + 4 <= n; l += 4) {
    store_lanes(y + l, load_lanes(y + l) - w2 * load_lanes(x + l));
    store_lanes(y + l + 2, load_lanes(y + l + 2) - w2 * load_lanes(x + l + 2));
  }
  if (l + 2 <= n) {
    store_lanes(y + l, load_lanes(y + l) - w2 * load_lanes(x + l));
    l += 2;
  }
  if (l < n) y[l] -= w * x[l];
}

// y[l] /= p for l < n.
void divide_row(double* y, double p, int n) {
  const Lanes p2 = {p, p};
  int l = 0;
  for (; l + 2 <= n; l += 2) store_lanes(y + l, load_lanes(y + l) / p2);
  if (l < n) y[l] /= p;
}

#ifndef NDEBUG
// The equations as the elimination finds them, kept in the test build for the check of its
// solution: the upper band and the right-hand sides.
struct Equations {
  std::vector<double> band, rhs;
};

Equations copy_equations(const TruvSystem& s) {
  const std::size_t values = static_cast<std::size_t>(s.neq) * s.band;
  const std::size_t sides = static_cast<std::size_t>(s.neq) * s.nrhs;
  return {std::vector<double>(s.band_matrix, s.band_matrix + values),
          std::vector<double>(s.rhs, s.rhs + sides)};
}

// The solution satisfies every equation the elimination kept (nodal equilibrium K u = f):
// each row's residual is within 1e-6 of the size of its terms. A row the elimination
// dropped (no stiffness, or a pivot within the singularity threshold) keeps 0 on its
// diagonal and has no equation; its unknowns are 0. The matrix is symmetric: the entries
// below the diagonal are those of the stored band above it. A right-hand side that holds a
// value which is no number has no solution to check (its loads are what is wrong).
bool solves(const TruvSystem& s, const Equations& e) {
  const int n = s.neq, band = s.band, nrhs = s.nrhs;
  std::vector<char> finite(static_cast<std::size_t>(nrhs), 1);
  for (int r = 0; r < n; ++r)
    for (int l = 0; l < nrhs; ++l)
      if (!std::isfinite(e.rhs[static_cast<std::size_t>(r) * nrhs + l])) finite[l] = 0;
  const auto at = [&](int r, int c) {
    return e.band[static_cast<std::size_t>(r) * band + (c - r)];
  };
  const auto x = [&](int r, int l) { return s.rhs[static_cast<std::size_t>(r) * nrhs + l]; };
  for (int r = 0; r < n; ++r) {
    if (s.band_matrix[static_cast<std::size_t>(r) * band] == 0) continue;
    for (int l = 0; l < nrhs; ++l) {
      if (!finite[static_cast<std::size_t>(l)]) continue;
      const double b = e.rhs[static_cast<std::size_t>(r) * nrhs + l];
      double sum = -b, size = std::fabs(b);
      for (int c = std::max(0, r - band + 1); c < std::min(n, r + band); ++c) {
        const double term = (c >= r ? at(r, c) : at(c, r)) * x(c, l);
        sum += term;
        size += std::fabs(term);
      }
      if (!(std::fabs(sum) <= 1e-6 * size + 1e-300)) return false;
    }
  }
  return true;
}
#endif

}  // namespace

TruvSystem& Truv_System() { return g_system; }

// The system as a new one; its arrays keep their storage for the next problem. Waiting
// stores are dropped: the problem they belong to goes.
void Truv_Free_System() {
  TruvSystem fresh;
  Truv_Keep_Storage(g_system.storage, fresh.storage);
  Truv_Keep_Storage(g_system.node, fresh.node);
  Truv_Keep_Storage(g_system.start, fresh.start);
  Truv_Keep_Storage(g_system.waiting, fresh.waiting);
  Truv_Keep_Storage(g_system.waiting_index, fresh.waiting_index);
  Truv_Keep_Storage(g_system.waiting_stored, fresh.waiting_stored);
  g_system = std::move(fresh);
}

namespace {

// Stores a part of interval i's solution (load_vectors.h) and answers the part stored: the
// standard element stores its parts one by one, any other the whole at once.
int store_part(TruvInterval* interval, int i, int part) {
  const TruvCore& c = Truv_Core();
  const TruvSystem& s = g_system;
  const double* a = s.rhs + static_cast<std::size_t>(s.start[i]) * s.nc * s.nrhs;
  const double* b = a + static_cast<std::size_t>(s.nc) * s.nrhs;
  if (c.ops.Elem_StoreSolution == Elem_StoreSolution && part != kStoreWhole)
    return Store_Element_Solution_Part(interval, s.nrhs, a, b, s.nrhs, 1, part);
  c.ops.Elem_StoreSolution(interval, s.nrhs, a, b, s.nrhs, 1);
  return kStoreWhole;
}

// What a waiting interval holds: nothing stored yet, its end forces alone, or the whole.
constexpr char kNothingStored = 0;

// Brings waiting interval k up to the whole solution.
void store_whole(std::size_t k) {
  TruvSystem& s = g_system;
  const char held = s.waiting_stored[k];
  if (held == kStoreWhole) return;
  s.waiting_stored[k] = kStoreWhole;
  --s.waiting_left;
  if (held == kStoreForces) store_part(s.waiting[k], s.waiting_index[k], kStoreRest);
  else store_part(s.waiting[k], s.waiting_index[k], kStoreWhole);
}

// The waiting entry of an interval, searched from after the one found last; n when none.
std::size_t waiting_entry(const TruvInterval* interval) {
  TruvSystem& s = g_system;
  const std::size_t n = s.waiting.size();
  if (s.waiting_left == 0 || n == 0) return n;
  for (std::size_t step = 0, k = s.waiting_cursor % n; step < n; ++step, k = (k + 1) % n) {
    if (s.waiting[k] != interval) continue;
    s.waiting_cursor = k + 1;
    return k;
  }
  return n;
}

}  // namespace

void Truv_Store_Interval_Solution(TruvInterval* interval, int i) {
  store_part(interval, i, kStoreWhole);
}

void Truv_Store_Later(TruvInterval* interval, int i) {
  TruvSystem& s = g_system;
  const std::size_t n = s.waiting_stored.size();
  try {
    s.waiting.push_back(interval);
    s.waiting_index.push_back(i);
    s.waiting_stored.push_back(kNothingStored);
  } catch (const std::bad_alloc&) {
    // Without room to wait, the interval is stored at once.
    s.waiting.resize(n);
    s.waiting_index.resize(n);
    s.waiting_stored.resize(n);
    Truv_Store_Interval_Solution(interval, i);
    return;
  }
  ++s.waiting_left;
}

void Truv_Store_Waiting(TruvInterval* interval) {
  const std::size_t k = waiting_entry(interval);
  if (k < g_system.waiting.size()) store_whole(k);
}

void Truv_Store_Waiting_Forces(TruvInterval* interval) {
  TruvSystem& s = g_system;
  const std::size_t k = waiting_entry(interval);
  if (k >= s.waiting.size() || s.waiting_stored[k] != kNothingStored) return;
  const int stored = store_part(interval, s.waiting_index[k], kStoreForces);
  s.waiting_stored[k] = static_cast<char>(stored);
  if (stored == kStoreWhole) --s.waiting_left;
}

void Truv_Store_All_Waiting() {
  TruvSystem& s = g_system;
  if (s.waiting.empty()) return;
  for (std::size_t k = 0; k < s.waiting.size(); ++k) store_whole(k);
  s.waiting.clear();
  s.waiting_index.clear();
  s.waiting_stored.clear();
  s.waiting_left = 0;
  s.waiting_cursor = 0;
}

int ClcTruv_AllocEquations(int nrhs) {
  // The waiting stores read the right-hand sides about to be replaced.
  Truv_Store_All_Waiting();
  const TruvCore& c = Truv_Core();
  TruvSystem& s = g_system;
  nrhs = std::max(nrhs, 0);
  // The block lists and the storage keep their capacity: solving the same problem again
  // allocates nothing.
  s.node.clear();
  s.start.clear();
  s.couplings = s.intervals = 0;
  s.threshold = 0;
  s.band_matrix = s.diag_elements = s.diag_assembled = s.rhs = s.state_copy = s.node_forces =
      nullptr;
  try {
    int b = 0;
    for (TruvNode* n = c.first; n && n != c.end; n = n->next) {
      s.node.push_back(b);
      const int own = has_spring(n, 4) ? b + 1 : b;
      s.start.push_back(own);
      const bool end_coupling = has_spring(n, 5);
      s.couplings += (own != b) + end_coupling;
      b = end_coupling ? own + 2 : own + 1;
      ++s.intervals;
    }
    s.node.push_back(b);
    s.start.push_back(b);
    s.nc = c.nc;
    s.nrhs = nrhs;
    s.band = 2 * c.nc;
    s.neq = (b + 1) * c.nc;
    const std::size_t neq = static_cast<std::size_t>(s.neq);
    const std::size_t cols = neq * static_cast<std::size_t>(nrhs);
    const std::size_t size = neq * static_cast<std::size_t>(s.band) + 2 * neq + 3 * cols;
    // Clear_System sets every value the assembly adds to: the storage is only sized here.
    s.storage.resize(size);
    if (size == 0) return 1;
  } catch (const std::bad_alloc&) {
    Truv_Free_System();
    Truv_Report("Speicher für Gleichungssystem kann nicht allokiert werden"_cp);
    return 0;
  }
  double* p = s.storage.data();
  const int cols = s.neq * nrhs;
  s.band_matrix = p;
  s.diag_elements = p += s.neq * s.band;
  s.diag_assembled = p += s.neq;
  s.rhs = p += s.neq;
  s.state_copy = p += cols;
  s.node_forces = p + cols;
  // A solution without a step reads the right-hand sides as they stand: they start from zero.
  s.cleared = false;
  Clear_System();
  s.cleared = true;
  return 1;
}

void Clear_System() {
  // The state copy and the node forces are filled where they are read (boundary-condition
  // points) by the solutions themselves. The first step after the allocation finds the rest
  // cleared already.
  TruvSystem& s = g_system;
  Truv_Store_All_Waiting();
  if (s.cleared) {
    s.cleared = false;
    return;
  }
  const std::size_t cleared = s.storage.size() - 2 * static_cast<std::size_t>(s.neq) * s.nrhs;
  std::fill(s.storage.begin(), s.storage.begin() + static_cast<std::ptrdiff_t>(cleared), 0.0);
}

void Assemble_System() {
  const TruvCore& c = Truv_Core();
  TruvSystem& s = g_system;
  if (s.neq == 0) return;
  const int nc = s.nc;
  ElementMatrix K;
  int i = 0;
  for (TruvNode* n = c.first; n != c.end; n = n->next, ++i) {
    Zero_Doubles(K.data(), 4 * nc * nc);
    if (c.ops.Elem_Stiffness && c.ops.Elem_Stiffness(&n->interval, K.data()))
      add_upper(K.data(), 2 * nc, s.start[i] * nc);
  }
  record_diagonal(s.diag_elements);
  double largest = 0;
  for (int r = 0; r < s.neq; ++r) largest = std::max(largest, s.diag_elements[r]);
  s.threshold = kSingularPivot * largest;

  if (c.ops.PointSpring_Stiffness || c.ops.Spring_Stiffness) assemble_springs(K);

  if (c.ops.Node_Stiffness) {
    i = 0;
    for (TruvNode* n = c.first; n; n = n->next, ++i) {
      Zero_Doubles(K.data(), nc * nc);
      if (c.ops.Node_Stiffness(&n->interval, K.data())) add_upper(K.data(), nc, s.node[i] * nc);
    }
  }

  void* const mark = Truv_Point_Spring_Mark();
  i = 0;
  for (TruvNode* n = c.first; n; n = n->next, ++i) {
    TruvInterval& iv = n->interval;
    if (!iv.bound_cond || iv.bound_cond == mark || !c.ops.Node_BoundCond) continue;
    double d[kTruvCodes] = {};
    Zero_Doubles(K.data(), nc * nc);
    const int flags = c.ops.Node_BoundCond(&iv, d, K.data());
    const int r0 = s.node[i] * nc;
    if (flags & 2) add_upper(K.data(), nc, r0);
    if (flags & 1) {
      for (int k = 0; k < nc; ++k) {
        double& diagonal = s.band_matrix[(r0 + k) * s.band];
        if (d[k] < 0)
          diagonal = 0;
        else
          diagonal += d[k];
      }
    }
  }
  record_diagonal(s.diag_assembled);
}

void Add_Load_Vectors(void (*enter)(TruvNode* node, int nrhs)) {
  const TruvCore& c = Truv_Core();
  TruvSystem& s = g_system;
  if (!c.ops.Elem_LoadVector || s.neq == 0) return;
  const int m = 2 * s.nc;
  double f[2 * kTruvCodes];
  int i = 0;
  for (TruvNode* n = c.first; n; n = n->next, ++i) {
    if (enter) enter(n, s.nrhs);
    // The end point has no end block of its own: its vector ends at the last row.
    const int r0 = s.start[i] * s.nc;
    const int count = std::min(m, s.neq - r0);
    if (c.ops.Elem_LoadVector == Elem_LoadVector &&
        Add_Element_Load_Vectors(&n->interval, s.nrhs, s.rhs + std::size_t(r0) * s.nrhs, count))
      continue;
    for (int l = 0; l < s.nrhs; ++l) {
      // The whole buffer, of a size known here: cleared in place, without a call.
      std::fill(std::begin(f), std::end(f), 0.0);
      if (!c.ops.Elem_LoadVector(&n->interval, l, f)) continue;
      for (int j = 0; j < count; ++j) s.rhs[(r0 + j) * s.nrhs + l] += f[j];
    }
  }
}

void Solve_Band_System(Truv_Status* status) {
  TruvSystem& s = g_system;
#ifndef NDEBUG
  const Equations equations = copy_equations(s);
#endif
  const int neq = s.neq;
  const int band = s.band;
  const int nrhs = s.nrhs;
  double* A = s.band_matrix;
  double* x = s.rhs;
  int singular_row = -1;
  double singular_m = 0;
  int unstable_row = -1;
  double unstable_pivot = 0;
  for (int i = 0; i < neq; ++i) {
    const int end = std::min(i + band, neq);
    double* row = A + i * band;
    if (s.diag_assembled[i] == 0) {
      Zero_Doubles(row, band);
      continue;
    }
    const double p = row[0];
    const double m = std::min(kSingularPivot * s.diag_elements[i], s.threshold);
    if (p >= -m && p <= m) {
      if (singular_row < 0) {
        singular_row = i;
        singular_m = m;
      }
      Zero_Doubles(row, band);
      continue;
    }
    if (p < -m && (unstable_row < 0 || 1 / p < 1 / unstable_pivot)) {
      unstable_row = i;
      unstable_pivot = p;
    }
    const double* xi = x + static_cast<std::size_t>(i) * nrhs;
    for (int j = i + 1; j < end; ++j) {
      if (s.diag_assembled[j] == 0) continue;
      const double a = row[j - i];
      if (a == 0) continue;
      const double w = a / p;
      double* rj = A + j * band;
      for (int k = j; k < end; ++k)
        if (s.diag_assembled[k] != 0) rj[k - j] -= w * row[k - i];
      subtract_scaled_row(x + static_cast<std::size_t>(j) * nrhs, xi, w, nrhs);
    }
  }
  for (int i = neq - 1; i >= 0; --i) {
    const int end = std::min(i + band, neq);
    const double* row = A + i * band;
    double* xi = x + static_cast<std::size_t>(i) * nrhs;
    const double p = row[0];
    if (p == 0) {
      Zero_Doubles(xi, nrhs);
      continue;
    }
    for (int k = i + 1; k < end; ++k) {
      const double a = row[k - i];
      if (a == 0) continue;
      subtract_scaled_row(xi, x + static_cast<std::size_t>(k) * nrhs, a, nrhs);
    }
    divide_row(xi, p, nrhs);
  }
#ifndef NDEBUG
  TARNO_ASSERT(solves(s, equations));
#endif
  *status = Truv_Initial_Status();
  if (singular_row >= 0) {
    status->flags = kTruvSingular;
    status->singular_row = singular_row;
    status->singular_threshold = singular_m;
  }
  if (unstable_row >= 0) {
    status->flags |= kTruvUnstable;
    status->unstable_row = unstable_row;
    status->unstable_pivot = unstable_pivot;
  }
}

int Truv_Row_Place(int row, double* x, int* code) {
  const TruvCore& c = Truv_Core();
  const TruvSystem& s = g_system;
  *x = -1;
  *code = -1;
  if (row < 0 || row >= s.neq || s.nc <= 0) return 0;
  const int block = row / s.nc;
  int i = 0;
  for (TruvNode* n = c.first; n && i <= s.intervals; n = n->next, ++i) {
    if (s.start[i] < block) continue;
    *x = n->interval.xa;
    *code = c.code_of_slot[row % s.nc];
    return 1;
  }
  return 0;
}
