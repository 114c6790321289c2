// Closed cells of the thin-walled section (see dwqb_cells.h).
#include "sections/dwqb_cells.h"

#include <algorithm>

#include "base/alloc.h"
#include "base/console.h"
#include "sections/dwqb_topology.h"

namespace {

constexpr int32_t kTagBits = kTagLeft | kTagRight;
constexpr int kGrowth = 11;

struct State {
  void* buffer = nullptr;
  int n_cells = 0;
  int capacity = 0;
  std::vector<DwqbCellItem*> chains;
  DwqbCellItem* current = nullptr;  // of Next_Cell_Line
  int index = -1;
};

State& state() {
  static State s;
  return s;
}

DwqbCellEntry* table() { return static_cast<DwqbCellEntry*>(state().buffer); }

// The matrix follows the table of the current count, the right-hand sides the matrix.
double* system_start() { return reinterpret_cast<double*>(table() + state().n_cells); }

std::size_t buffer_bytes(int capacity) {
  return capacity * sizeof(DwqbCellEntry) +
         static_cast<std::size_t>(capacity) * (capacity + 3) * sizeof(double);
}

bool faces_cell(int32_t flags) { return (flags & kSideCell) != 0; }

// The cell of a side, or −1: its owner and tag name an entry of the table.
int cell_of(const DwqbLine* owner, int32_t flags) {
  if (owner == nullptr || !faces_cell(flags)) return -1;
  const State& s = state();
  for (int k = 0; k < s.n_cells; ++k)
    if (table()[k].owner == owner && (table()[k].flags & kTagBits) == (flags & kTagBits)) return k;
  return -1;
}

// +1 when the side's walk ran from the line's end to its start (the right side), else −1.
double side_sign(int32_t flags) { return (flags & kWalkRight) ? 1 : -1; }

struct Sides {
  int right, left;
};

Sides sides_of(const DwqbLine& l) {
  return {cell_of(l.right_owner, l.right_flags), cell_of(l.left_owner, l.left_flags)};
}

// Adds one line to the system: its load per column, signed by the side, and its ∫ds/t.
void assemble(const DwqbLine& l, const double* load, int columns, double flexibility) {
  const Sides c = sides_of(l);
  const int n = state().n_cells;
  double* M = Cell_Matrix();
  const int32_t flags[2] = {l.right_flags, l.left_flags};
  const int cell[2] = {c.right, c.left};
  for (int side = 0; side < 2; ++side) {
    const int k = cell[side];
    if (k < 0) continue;
    const double s = side_sign(flags[side]);
    for (int col = 0; col < columns; ++col) Cell_Rhs(col)[k] += s * load[col];
    M[k * n + k] += flexibility;
  }
  if (c.right >= 0 && c.left >= 0) {
    const double sign = ((l.right_flags ^ l.left_flags) & kWalkRight) ? -1 : 1;
    M[c.right * n + c.left] += sign * flexibility;
    M[c.left * n + c.right] += sign * flexibility;
  }
}

// Calls fn(k, w) for each side of the line that bounds a cell k, w the factor with which the
// cell's solution enters the line's flows: −1 on the right side, +1 on the left.
template <class F>
void for_cell_sides(const DwqbLine& l, F&& fn) {
  const Sides c = sides_of(l);
  const int32_t flags[2] = {l.right_flags, l.left_flags};
  const int cell[2] = {c.right, c.left};
  for (int side = 0; side < 2; ++side)
    if (cell[side] >= 0) fn(cell[side], (flags[side] & kWalkRight) ? -1.0 : 1.0);
}

// The item of the chain that holds the line, or null.
const DwqbCellItem* item_of(const DwqbCellItem* chain, const DwqbLine* line) {
  for (const DwqbCellItem* i = chain; i != nullptr; i = i->next)
    if (i->line == line) return i;
  return nullptr;
}

int list_start(DwqbLine* owner, int32_t flags, void*) {
  REALLOC_DWQB_CELLS_BUFFER(owner, flags);
  return 1;
}

}  // namespace

int REALLOC_DWQB_CELLS_BUFFER(DwqbLine* owner, int32_t flags) {
  State& s = state();
  const int count = s.n_cells + 1;
  if (count > s.capacity) {
    const int room = s.n_cells + kGrowth;
    void* grown = Mem_Realloc(__FILE__, __LINE__, "Dwqb", s.buffer, buffer_bytes(room));
    if (grown == nullptr) {
      Console_Printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", count);
      if (s.buffer == nullptr) return 0;
      s.n_cells = s.capacity;
      return 0;
    }
    s.buffer = grown;
    s.capacity = room;
  }
  s.n_cells = count;
  table()[count - 1] = DwqbCellEntry{owner, flags};
  return 1;
}

void Clear_Cell_Table() { state().n_cells = 0; }
int Dwqb_Cell_Count() { return state().n_cells; }
int Dwqb_Cell_Capacity() { return state().capacity; }

const DwqbCellEntry* Dwqb_Cell(int k) {
  return k >= 0 && k < state().n_cells ? &table()[k] : nullptr;
}

double* Cell_Matrix() { return state().buffer != nullptr ? system_start() : nullptr; }

double* Cell_Rhs(int column) {
  const int n = state().n_cells;
  return state().buffer != nullptr ? system_start() + n * n + column * n : nullptr;
}

void Clear_Cell_System() {
  const int n = state().n_cells;
  if (state().buffer != nullptr) std::fill(system_start(), system_start() + n * (n + 3), 0.0);
}

int List_Cell_Sides(DwqbResultGroup* part, DwqbLine* owner, int32_t flags,
                    const CellVisitor* visitor) {
  const CellVisitor& v = *visitor;
  void* u = v.user;
  if (v.start != nullptr && v.start(owner, flags, u) == 0) return 0;
  for (int i = 0; i < part->count; ++i) {
    void* m = part->members[i];
    if (m == nullptr || *static_cast<int32_t*>(m) == kDwqbGroupKind) continue;
    DwqbLine* l = static_cast<DwqbLineResult*>(m)->line;
    if (l == nullptr || v.side == nullptr) continue;
    if (l->left_owner == owner && faces_cell(l->left_flags) &&
        v.side(l, owner, l->left_flags, u) == 0)
      return 0;
    if (l->right_owner == owner && faces_cell(l->right_flags) &&
        v.side(l, owner, l->right_flags, u) == 0)
      return 0;
  }
  if (v.end != nullptr && v.end(owner, flags, u) == 0) return 0;
  return 1;
}

int List_Part_Cells(DwqbResultGroup* part, const CellVisitor* visitor) {
  if (part == nullptr || part->members == nullptr) return 1;
  for (int i = 0; i < part->count; ++i) {
    void* m = part->members[i];
    if (m == nullptr || *static_cast<int32_t*>(m) == kDwqbGroupKind) continue;
    DwqbLine* l = static_cast<DwqbLineResult*>(m)->line;
    if (l == nullptr) continue;
    const bool left = l->left_owner == l && faces_cell(l->left_flags);
    if (left && List_Cell_Sides(part, l, l->left_flags, visitor) == 0) return 0;
    if (l->right_owner == l && faces_cell(l->right_flags) &&
        (!left || (l->left_flags & kTagBits) != (l->right_flags & kTagBits)) &&
        List_Cell_Sides(part, l, l->right_flags, visitor) == 0)
      return 0;
  }
  return 1;
}

int Collect_Part_Cells(DwqbResultGroup* part) {
  Clear_Cell_Table();
  CellVisitor v;
  v.start = list_start;
  List_Part_Cells(part, &v);
  return Dwqb_Cell_Count();
}

int Assemble_Cell_Shear(DwqbLineResult* line, int32_t, void*) {
  if (line == nullptr || line->line == nullptr) return 1;
  const double* x = line->extra;
  const double load[3] = {x[kExtraFlowOverT], x[kExtraFlowOverT + 1], x[kExtraOmega] - x[kExtraOmega + 1]};
  assemble(*line->line, load, 3, x[kExtraFlexibility]);
  return 1;
}

int Apply_Cell_Shear(DwqbLineResult* line, int32_t, void*) {
  if (line == nullptr || line->line == nullptr) return 1;
  double* x = line->extra;
  for_cell_sides(*line->line, [x](int k, double w) {
    const double x1 = w * Cell_Rhs(0)[k], x2 = w * Cell_Rhs(1)[k], x3 = w * Cell_Rhs(2)[k];
    x[kExtraFlow1] += x1;
    x[kExtraFlow1 + 1] += x1;
    x[kExtraFlow2] += x2;
    x[kExtraFlow2 + 1] += x2;
    x[kExtraTorsionFlow] += x3;
    x[kExtraTorsionFlow + 1] += x3;
    x[kExtraOmega + 1] -= x3 * x[kExtraFlexibility];
  });
  return 1;
}

int Assemble_Cell_Warping(DwqbLineResult* line, int32_t, void*) {
  if (line == nullptr || line->line == nullptr) return 1;
  const double load[1] = {line->extra[kExtraFlowOverT + 2]};
  assemble(*line->line, load, 1, line->extra[kExtraFlexibility]);
  return 1;
}

int Apply_Cell_Warping(DwqbLineResult* line, int32_t, void*) {
  if (line == nullptr || line->line == nullptr) return 1;
  double* q = line->extra + kExtraWarpingFlow;
  for_cell_sides(*line->line, [q](int k, double w) {
    q[0] += w * Cell_Rhs(0)[k];
    q[1] += w * Cell_Rhs(0)[k];
  });
  return 1;
}

void Solve_Cells3(double* matrix, double* rhs1, double* rhs2, double* rhs3, int n, int columns) {
  double* rhs[3] = {rhs1, rhs2, rhs3};
  columns = std::clamp(columns, 1, 3);
  double* M = matrix;
  for (int k = 0; k < n; ++k) {
    const double pivot = M[k * n + k];
    if (pivot == 0) continue;
    for (int i = k + 1; i < n; ++i) {
      if (M[i * n + k] == 0) continue;
      const double f = M[i * n + k] / pivot;
      for (int j = k; j < n; ++j) M[i * n + j] -= f * M[k * n + j];
      for (int c = 0; c < columns; ++c) rhs[c][i] -= f * rhs[c][k];
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    const double pivot = M[k * n + k];
    for (int c = 0; c < columns; ++c) {
      if (pivot == 0) {
        rhs[c][k] = 0;
        continue;
      }
      double r = rhs[c][k];
      for (int j = k + 1; j < n; ++j) r -= M[k * n + j] * rhs[c][j];
      rhs[c][k] = r / pivot;
    }
  }
}

void Solve_Cells1(double* matrix, double* rhs, int n) {
  Solve_Cells3(matrix, rhs, nullptr, nullptr, n, 1);
}

std::vector<DwqbCellItem*>& Dwqb_Cell_Chains() { return state().chains; }

void Start_Cell_Lines(DwqbCellItem* item, int index) {
  state().current = item;
  state().index = index;
}

DwqbLine* Next_Cell_Line(int* sign) {
  State& s = state();
  if (s.index < 0) {
    DwqbCellItem* i = s.current;
    if (i == nullptr) return nullptr;
    s.current = i->next;
    if (sign != nullptr) *sign = i->line != nullptr && i->first == i->line->start ? 1 : -1;
    return i->line;
  }
  const DwqbCellItem* other =
      s.index < static_cast<int>(s.chains.size()) ? s.chains[s.index] : nullptr;
  if (other == nullptr) return nullptr;
  for (DwqbCellItem* i = s.current; i != nullptr; i = i->next) {
    const DwqbCellItem* shared = i->line != nullptr ? item_of(other, i->line) : nullptr;
    if (shared == nullptr) continue;
    s.current = i->next;
    if (sign != nullptr) *sign = shared->first == i->first ? 1 : -1;
    return i->line;
  }
  return nullptr;
}

void Reset_Dwqb_Cells() {
  State& s = state();
  Mem_Free(__FILE__, __LINE__, "Dwqb", s.buffer);
  s = State{};
}
