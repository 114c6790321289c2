// Result tables of the wall beam for the calculation driver, and the readers of the results
// of the last calculation (beam_model.h).
//
// A table maps the solver's value vectors onto the wall's components: a position in the
// vector (or a derived entry) and a factor per component. The driver rebuilds a table before
// it copies it into its result block; the value getters fill one module buffer per family,
// reused for every point, so a calculation allocates nothing per point. The readers work on
// the driver's load-case blocks, which outlive the solver's arrays.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/check.h"
#include "beam/extremisation.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/results.h"
#include "beam/setup.h"
#include "checkengine/beam_driver.h"
#include "checkengine/kollektiv_walk.h"
#include "checkengine/result_tables.h"
#include "checkengine/xtr_file.h"
#include "loads/check_model.h"
#include "loads/load_model.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/load_model.h"
#include "wall/wall_state.h"

namespace {

constexpr int kMaxComponents = kBeamResultComponents;

struct Component {
  int code;
  int kind;  // value kind of the point vector; for supports the side (0 state, 1 reaction)
  double factor;
};

// Value kinds of a point vector: 0 and 1 state and force in beam axes, 2 and 3 deformation
// and force in element axes, 4 bedding reaction. Codes 0 axial, 2 transverse, 4 rotation.
constexpr std::array<Component, 15> kWallTable = {{{0, 2, 1000},
                                                   {2, 2, 1000},
                                                   {4, 2, 1000},
                                                   {0, 3, 1},
                                                   {2, 3, 1},
                                                   {4, 3, 1},
                                                   {2, 0, -1000},
                                                   {0, 0, 1000},
                                                   {4, 0, -1000},
                                                   {2, 1, -1},
                                                   {0, 1, 1},
                                                   {4, 1, -1},
                                                   {0, 4, 1},
                                                   {2, 4, 1},
                                                   {4, 4, 1}}};
constexpr std::array<Component, kSupportComponents> kSupportTable = {
    {{2, 0, -1000}, {0, 0, 1000}, {4, 0, -1000}, {2, 1, -1}, {0, 1, 1}, {4, 1, -1}}};
constexpr int kVertical = 15;
constexpr int kHorizontal = 16;

// The working tables are the wall state record's (wall_state.h).
using Table = BeamResultTable;
using OrdinateCursor = BeamOrdinateCursor;
constexpr BeamResultsState& res = wall_state.beam_results;

// The length of the wall the beam run is reading: the foot of the beam's stage (0 without a
// stage), and how far a point may lie off it by rounding.
constexpr double kOnWall = 1e-6;
double wall_length() {
  const ComponentData* c = Wall_Component();
  const int stage = wall_state.beam_model.stage;
  return c != nullptr && stage >= 0 && stage < Max_Stages
             ? c->stages[static_cast<std::size_t>(stage)].foot_level
             : 0.0;
}

using Ordinate = double ErddruckSchichtErgebnis::*;

bool derived(int p) { return p >= 0 && (p & kDerivedEntry); }

void wall_positions(Table* t) {
  t->count = kWallComponents;
  for (std::size_t j = 0; j < kWallTable.size(); ++j) {
    t->pos[j] = Get_Result_Value_Index(kWallTable[j].code, kWallTable[j].kind);
    t->factor[j] = kWallTable[j].factor;
  }
  for (int j = kVertical; j < kWallComponents; ++j) {
    t->pos[static_cast<std::size_t>(j)] = kDerivedEntry + j;
    t->factor[static_cast<std::size_t>(j)] = 1.0;
  }
}

void support_positions(Table* t) {
  t->count = kSupportComponents;
  for (std::size_t j = 0; j < kSupportTable.size(); ++j) {
    t->pos[j] = ClcTruv_GetComponentIndex(kSupportTable[j].code, kSupportTable[j].kind);
    t->factor[j] = kSupportTable[j].factor;
  }
}

// The extremisation table of a base table: the diagonal of the min plane, then of the max
// plane (stride s of a state vector); a negative factor swaps minimum and maximum.
void extr_positions(const Table& base, int s, Table* t) {
  const int n = base.count;
  t->count = 2 * n;
  for (int j = 0; j < n; ++j) {
    const auto lo = static_cast<std::size_t>(j), hi = static_cast<std::size_t>(n + j);
    const int p = base.pos[lo];
    const double f = base.factor[lo];
    t->factor[lo] = t->factor[hi] = f;
    if (p < 0 || derived(p)) {
      t->pos[lo] = t->pos[hi] = -1;
      continue;
    }
    int min = p * (s + 1), max = p * (s + 1) + s * s;
    if (f < 0) std::swap(min, max);
    t->pos[lo] = min;
    t->pos[hi] = max;
  }
}

double round_to(double v, double scale) { return std::round(v * scale) / scale; }

// Side of a result point for the ordinates at its depth: -1 at the first point and the second
// of two coinciding ones, +1 at the last point and the first of two coinciding ones.
int point_side(int point, int n, double x) {
  double a = 0, r = 0;
  if (point == 0) return -1;
  if (point == n - 1) return 1;
  if (ClcTruv_GetPoint(point - 1, &a, &r) && std::fabs(a - x) < 1e-9) return -1;
  if (ClcTruv_GetPoint(point + 1, &a, &r) && std::fabs(a - x) < 1e-9) return 1;
  return 0;
}

int model_row(int row) {
  const auto* lastfall = static_cast<const Lastfall*>(ClcTruv_GetLoadcase(row));
  return lastfall ? lastfall->head.number : -1;
}

// The ordinate at depth z of the rows (side -1: the row beginning there, +1: the row ending
// there, 0: inside a row); 0 outside them. The first row that answers gives the value.
// Inlined into the table's walk over its points, which asks two for every point.
[[gnu::always_inline]] inline double ordinate_at(const ErddruckSchichtErgebnis* rows, int n,
                                                 Ordinate top, Ordinate bottom, double z,
                                                 int side, OrdinateCursor* cursor) {
  int start = 0;
  if (cursor && cursor->rows == rows && cursor->n == n && z >= cursor->z) start = cursor->above;
  int above = start;
  bool leading = true;
  double value = 0.0;
  for (int i = start; i < n; ++i) {
    // The records are large and far apart: the depths and the ordinate of the records the
    // next points ask for are fetched while this one is read.
    if (i + 2 < n) {
      __builtin_prefetch(&rows[i + 2].tiefe_oben);
      __builtin_prefetch(&(rows[i + 2].*top));
    }
    const ErddruckSchichtErgebnis& e = rows[i];
    // The distances rounded to 1e-5 compared with 0, decided before the rounding:
    // round(v) is 0 for |v| < 0.5 and positive from 0.5 on.
    const double from_top = (z - e.tiefe_oben) * 1e5;
    const double to_bottom = (e.tiefe_unten - z) * 1e5;
    if (side == -1 && std::fabs(from_top) < 0.5) {
      value = e.*top;
      break;
    }
    if (side == 1 && std::fabs(to_bottom) < 0.5) {
      value = e.*bottom;
      break;
    }
    if (from_top >= 0.5 && to_bottom >= 0.5) {
      const double t = (z - e.tiefe_oben) / (e.tiefe_unten - e.tiefe_oben);
      value = e.*top + t * (e.*bottom - e.*top);
      break;
    }
    leading = leading && to_bottom <= -0.5 && e.tiefe_oben <= e.tiefe_unten;
    if (leading) above = i + 1;
  }
  if (cursor) *cursor = OrdinateCursor{rows, n, z, above};
  return value;
}

[[gnu::always_inline]] inline void ordinates_at(const LoadModel* m, int row, double z, int side,
                                                double* out, OrdinateCursor* vertical,
                                                OrdinateCursor* active) {
  out[0] = out[1] = out[2] = 0.0;
  if (!m || row < 0 || row >= m->collected_row_count) return;
  const auto r = static_cast<std::size_t>(row);
  if (m->collected_active_counts[r] <= 0) return;
  out[0] = ordinate_at(m->collected_vertical[r], m->collected_vertical_counts[r],
                       &ErddruckSchichtErgebnis::e_v_oben, &ErddruckSchichtErgebnis::e_v_unten, z,
                       side, vertical);
  out[1] = ordinate_at(m->collected_active[r], m->collected_active_counts[r],
                       &ErddruckSchichtErgebnis::e_h_oben, &ErddruckSchichtErgebnis::e_h_unten, z,
                       side, active);
}

// The columns of one point in one case that the solver's values give (the derived ones and
// those without a position 0); answers whether the table has derived columns.
bool gather(const Table& t, int row, int point, double* out) {
  bool any_derived = false;
  const std::size_t base =
      (static_cast<std::size_t>(point) + static_cast<std::size_t>(row) * t.points) * t.per_point;
  for (int j = 0; j < t.count; ++j) {
    const int p = t.pos[static_cast<std::size_t>(j)];
    double v = 0.0;
    if (derived(p)) any_derived = true;
    else if (p >= 0 && t.values) v = t.values[base + p] * t.factor[static_cast<std::size_t>(j)];
    out[j] = v;
  }
  return any_derived;
}

// What gather reads of a table, sorted once for the points of a whole row: the columns the
// solver's values give (with their positions and factors) and those that stay 0 (derived,
// without a position, or without values).
struct Columns {
  int given = 0, zero = 0;
  bool any_derived = false;
  bool leading = true;  // the given columns are the table's first ones, in order
  std::array<int, kMaxComponents> column{}, pos{}, zero_column{};
  std::array<double, kMaxComponents> factor{};

  explicit Columns(const Table& t) {
    for (int j = 0; j < t.count; ++j) {
      const int p = t.pos[static_cast<std::size_t>(j)];
      if (derived(p)) any_derived = true;
      if (!derived(p) && p >= 0 && t.values) {
        const auto k = static_cast<std::size_t>(given++);
        leading = leading && j == static_cast<int>(k);
        column[k] = j;
        pos[k] = p;
        factor[k] = t.factor[static_cast<std::size_t>(j)];
      } else {
        zero_column[static_cast<std::size_t>(zero++)] = j;
      }
    }
  }
  // gather(t, row, point, out) with the columns sorted: the same products.
  // out lies outside the table (the tables' arrays are not written through it).
  bool gather(const Table& t, int row, int point, double* __restrict out) const {
    const double* v =
        t.values ? t.values + (static_cast<std::size_t>(point) +
                               static_cast<std::size_t>(row) * t.points) * t.per_point
                 : nullptr;
    for (int k = 0; k < zero; ++k) out[zero_column[static_cast<std::size_t>(k)]] = 0.0;
    int k = 0;
    if (leading) {
      // Two columns at a time, each product rounded as on its own.
      using Lanes = double __attribute__((vector_size(16)));
      for (; k + 2 <= given; k += 2) {
        const auto i = static_cast<std::size_t>(k);
        const Lanes values = {v[pos[i]], v[pos[i + 1]]};
        Lanes f;
        std::memcpy(&f, &factor[i], sizeof f);
        const Lanes products = values * f;
        std::memcpy(out + k, &products, sizeof products);
      }
    }
    for (; k < given; ++k) {
      const auto i = static_cast<std::size_t>(k);
      out[column[i]] = v[pos[i]] * factor[i];
    }
    return any_derived;
  }
};

// The current model's ordinates of its row `model` at depth x (side as point_side gives
// it) into the derived columns of a point of the wall table.
[[gnu::always_inline]] inline void put_ordinates(int model, double x, int side, double* out) {
  double o[3];
  ordinates_at(res.model, model, x, side, o, &res.vertical_cursor, &res.active_cursor);
  out[kVertical] = o[0];
  out[kHorizontal] = o[1];
  out[kVertical + 2] = o[2];
}

template <std::size_t N>
const double* table_values(const Table& t, int row, int point, std::array<double, N>* out,
                           bool with_model) {
  const bool any_derived = gather(t, row, point, out->data());
  if (any_derived && with_model && res.model) {
    double x = 0, r = 0;
    ClcTruv_GetPoint(point, &x, &r);
    put_ordinates(model_row(row), x, point_side(point, t.points, x), out->data());
  }
  return out->data();
}

// Row `row` of the wall table with every point, as table_values gives each (with the
// model's ordinates), written at out + point * stride: the row's model row found once and
// the points' depths and sides kept for the next rows.
bool wall_row(int row, double* out, int stride) {
  const Table& t = res.wall;
  if (stride < t.count) return false;
  const int model = res.model ? model_row(row) : -1;
  const Columns columns(t);
  for (int p = 0; p < t.points; ++p) {
    double* o = out + static_cast<std::ptrdiff_t>(p) * stride;
    if (!columns.gather(t, row, p, o) || !res.model) continue;
    if (res.point_x.size() != static_cast<std::size_t>(t.points)) {
      res.point_x.assign(static_cast<std::size_t>(t.points), 0.0);
      res.point_sides.assign(static_cast<std::size_t>(t.points), 0);
      const double length = wall_length();
      for (int q = 0; q < t.points; ++q) {
        double x = 0, r = 0;
        ClcTruv_GetPoint(q, &x, &r);
        // The table's points lie on the wall, from its head to the foot the beam was given.
        TARNO_ASSERT(std::isfinite(x) && x >= -kOnWall && x <= length + kOnWall);
        res.point_x[static_cast<std::size_t>(q)] = x;
        res.point_sides[static_cast<std::size_t>(q)] = point_side(q, t.points, x);
      }
    }
    const auto k = static_cast<std::size_t>(p);
    put_ordinates(model, res.point_x[k], res.point_sides[k], o);
  }
  return true;
}

// Row `row` of the support table with every point, as Get_Support_Values gives each, written
// at out + point * stride.
bool support_row(int row, double* out, int stride) {
  const Table& t = res.support;
  if (stride < t.count) return false;
  const Columns columns(t);
  for (int p = 0; p < t.points; ++p)
    columns.gather(t, row, p, out + static_cast<std::ptrdiff_t>(p) * stride);
  return true;
}

const double* wall_extr_values(int row, int point) {
  return table_values(res.wall_extr, row, point, &res.wall_out, false);
}
const double* support_extr_values(int row, int point) {
  return table_values(res.support_extr, row, point, &res.support_out, false);
}

int lastfall_id(int row) {
  const auto* lastfall = static_cast<const Lastfall*>(ClcTruv_GetLoadcase(row));
  return lastfall ? lastfall->head.id : 0;
}
void* lastfall_object(int row) { return const_cast<void*>(ClcTruv_GetLoadcase(row)); }
int extr_number(int row) {
  const Einwirkung* action = ClcTruv_GetExtremierung(row);
  return action ? action->head.number : 0;
}
void* extr_object(int row) { return ClcTruv_GetExtremierung(row); }

int count_collectives() { return Count_All_Lastkollektiv(Cur_Nachweisgruppe, Is_Beam_Collective_Check); }

// --- Readers ---------------------------------------------------------------------------------

struct BlockValue {
  const ResultBlock* block;
  bool valid(int row, int k) const {
    return block && row >= 0 && row < block->case_count && k >= 0 && k < block->point_stride;
  }
  double x(int p) const { return block->point_values[static_cast<std::size_t>(p) * block->doubles_per_point]; }
  double at(int row, int p, int k) const {
    return block->case_values[static_cast<std::size_t>(row) * block->case_stride +
                              static_cast<std::size_t>(p) * block->point_stride + k];
  }
};

}  // namespace

void Init_Wall_Result_Components() {
  res.vertical_cursor = res.active_cursor = OrdinateCursor{};
  res.point_x.clear();
  res.point_sides.clear();
  double* x = nullptr;
  double* values = nullptr;
  int count = 0, nrhs = 0, vpp = 0;
  ClcTruv_GetResults(&x, &values, &count, &nrhs, &vpp);
  res.wall = Table{values, count, vpp};
  wall_positions(&res.wall);
}

void Init_Wall_Extr_Result_Components() {
  double* x = nullptr;
  double* values = nullptr;
  int points = 0, count = 0, stride = 0;
  ClcTruv_GetExtrResults(&x, &values, &points, &count, &stride);
  Table base;
  wall_positions(&base);
  res.wall_extr = Table{values, points, stride};
  extr_positions(base, static_cast<int>(std::lround(std::sqrt(stride / 2.0))), &res.wall_extr);
}

void Init_Support_Result_Components() {
  double* x = nullptr;
  double* values = nullptr;
  int count = 0, nrhs = 0, vpb = 0;
  ClcTruv_GetBoundCondResults(&x, &values, &count, &nrhs, &vpb);
  res.support = Table{values, count, vpb};
  support_positions(&res.support);
}

void Init_Support_Extr_Result_Components() {
  double* x = nullptr;
  double* values = nullptr;
  int points = 0, count = 0, stride = 0;
  ClcTruv_GetExtrBoundCondResults(&x, &values, &points, &count, &stride);
  Table base;
  support_positions(&base);
  res.support_extr = Table{values, points, stride};
  extr_positions(base, static_cast<int>(std::lround(std::sqrt(stride / 2.0))), &res.support_extr);
}

void Select_Lastkollektiv_Result(LastkollektivGruppe* collective) {
  res.selected = collective;
  if (!collective) {
    res.wall = res.wall_extr = res.support = res.support_extr = Table{};
    return;
  }
  Init_Wall_Result_Components();
  Init_Support_Result_Components();
}

int Get_Wall_Component_Table(int extremes, const int** positions, const double** factors) {
  const Table& t = extremes ? res.wall_extr : res.wall;
  if (positions) *positions = t.pos.data();
  if (factors) *factors = t.factor.data();
  return t.count;
}

int Get_Support_Component_Table(int extremes, const int** positions, const double** factors) {
  const Table& t = extremes ? res.support_extr : res.support;
  if (positions) *positions = t.pos.data();
  if (factors) *factors = t.factor.data();
  return t.count;
}

const double* Get_Wall_Values(int row, int point) {
  return table_values(res.wall, row, point, &res.wall_out, true);
}

const double* Get_Kollektiv_Wall_Values(int point) {
  return table_values(res.wall, 0, point, &res.wall_out, false);
}

const double* Get_Support_Values(int row, int point) {
  return table_values(res.support, row, point, &res.support_out, false);
}

int Fill_Wall_Point_Desc(XtrPointDesc* d) {
  if (!d) return 0;
  d->key_capacity = 1;
  d->point_count = ClcTruv_GetNumPoints();
  d->values_per_point = 1;
  d->assignment_count = 0;
  d->get_point = [](int i, XtrPointRecord* record) {
    double x = 0, r = 0;
    ClcTruv_GetPoint(i, &x, &r);
    record->key = 0;
    record->values[0] = x;
    return 1;
  };
  d->get_assignment = [](int, XtrAssignment*) { return 0; };
  return 1;
}

int Fill_Support_Point_Desc(XtrPointDesc* d) {
  if (!d) return 0;
  d->key_capacity = ClcTruv_GetNumBoundConds();
  d->point_count = ClcTruv_GetNumBoundConds();
  d->values_per_point = 9;
  d->assignment_count = 0;
  d->get_point = [](int a, XtrPointRecord* record) {
    double x = 0, r = 0;
    ClcTruv_GetBoundCondPoint(a, &x, &r);
    const double near = 0.25 * Truv_Eps();
    record->key = std::fabs(r) < near ? 0 : std::fabs(r - 1) < near ? -1 : -(a + 1);
    std::fill(std::begin(record->values), std::end(record->values), 0.0);
    record->values[0] = x;
    return 1;
  };
  d->get_assignment = [](int, XtrAssignment*) { return 0; };
  return 1;
}

int Fill_Wall_Result_Desc_Lastfall(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  d->rows = ClcTruv_GetNumLoadcases();
  d->points = ClcTruv_GetNumPoints();
  d->components = kWallComponents;
  d->get_number = lastfall_id;
  d->get_object = lastfall_object;
  d->get_values = Get_Wall_Values;
  d->get_row = wall_row;
  if (file) *file = nullptr;
  return 1;
}

int Fill_Wall_Result_Desc_Extremierung(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  d->rows = ClcTruv_GetNumExtremierungen();
  d->points = ClcTruv_GetNumPoints();
  d->components = 2 * kWallComponents;
  d->get_number = extr_number;
  d->get_object = extr_object;
  d->get_values = wall_extr_values;
  if (file) *file = nullptr;
  return 1;
}

int Fill_Wall_Result_Desc_Lastkollektiv(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  d->rows = count_collectives();
  d->points = ClcTruv_GetNumPoints();
  d->components = kWallComponents;
  d->get_number = [](int) { return res.selected ? res.selected->head.number : 0; };
  d->get_object = [](int) -> void* { return res.selected; };
  d->get_values = [](int, int point) { return Get_Kollektiv_Wall_Values(point); };
  if (file) *file = nullptr;
  return 1;
}

int Fill_Support_Result_Desc_Lastfall(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  d->rows = ClcTruv_GetNumLoadcases();
  d->points = ClcTruv_GetNumBoundConds();
  d->components = kSupportComponents;
  d->get_number = lastfall_id;
  d->get_object = lastfall_object;
  d->get_values = Get_Support_Values;
  d->get_row = support_row;
  if (file) *file = nullptr;
  return 1;
}

int Fill_Support_Result_Desc_Extremierung(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  d->rows = ClcTruv_GetNumExtremierungen();
  d->points = ClcTruv_GetNumBoundConds();
  d->components = 2 * kSupportComponents;
  d->get_number = extr_number;
  d->get_object = extr_object;
  d->get_values = support_extr_values;
  if (file) *file = nullptr;
  return 1;
}

int Fill_Support_Result_Desc_Lastkollektiv(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  d->rows = count_collectives();
  d->points = ClcTruv_GetNumBoundConds();
  d->components = kSupportComponents;
  d->get_number = [](int) { return res.selected ? res.selected->head.number : 0; };
  d->get_object = [](int) -> void* { return res.selected; };
  d->get_values = [](int, int point) { return Get_Support_Values(0, point); };
  if (file) *file = nullptr;
  return 1;
}

int Get_Foot_Value(int row, int k, double* out) {
  const BlockValue b{Get_Beam_Result_Block(kWallLastfall)};
  if (!b.valid(row, k) || b.block->point_count <= 0) return 0;
  *out = b.at(row, b.block->point_count - 1, k);
  return 1;
}

int Get_Foot_Moment(int row, double* out) { return Get_Foot_Value(row, 5, out); }

int Get_Wall_Value_At(int row, int k, double z, double* out) {
  const BlockValue b{Get_Beam_Result_Block(kWallLastfall)};
  if (!b.valid(row, k)) return 0;
  for (int p = 0; p + 1 < b.block->point_count; ++p) {
    const double xa = b.x(p), xb = b.x(p + 1);
    if (round_to(z - xa, 1e6) < 0 || round_to(xb - z, 1e6) < 0) continue;
    const double h = round_to(xb - xa, 1e6);
    const double t = h == 0 ? 0.0 : (z - xa) / (xb - xa);
    *out = b.at(row, p, k) + t * (b.at(row, p + 1, k) - b.at(row, p, k));
    return 1;
  }
  return 0;
}

int Find_Support_Point(double z) {
  const ResultBlock* b = Get_Beam_Result_Block(kSupportLastfall);
  if (!b) return -1;
  // Every row's reaction at a support asks for its point: the search is made once for the
  // blocks the driver holds, each depth kept in the slot its bits pick. The depth is
  // compared bit for bit (a -0.0 is a depth of its own).
  const unsigned long long edition = Beam_Result_Blocks_Edition();
  const auto bits = std::bit_cast<std::uint64_t>(z);
  auto& found = res.found_support_points;
  const std::uint64_t mixed = (bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15ull;
  auto& slot = found[static_cast<std::size_t>(mixed >> 32) % found.size()];
  if (slot.used && slot.edition == edition && slot.block == b && slot.z_bits == bits)
    return slot.point;
  const BlockValue v{b};
  int point = -1;
  for (int p = 0; p < b->point_count; ++p)
    if (round_to(std::fabs(v.x(p) - z), 1e6) == 0) {
      point = p;
      break;
    }
  slot = {edition, b, bits, point, true};
  return point;
}

int Get_Support_Value_At_Point(int row, int k, int point, double* out) {
  const BlockValue b{Get_Beam_Result_Block(kSupportLastfall)};
  if (!b.valid(row, k) || point < 0 || point >= b.block->point_count) return 0;
  *out = b.at(row, point, k);
  return 1;
}

int Get_Support_Value_At(int row, int k, double z, double* out) {
  return Get_Support_Value_At_Point(row, k, Find_Support_Point(z), out);
}

int Count_Wall_Result_Rows() {
  const ResultBlock* b = Get_Beam_Result_Block(kWallLastfall);
  return b ? b->case_count : 0;
}

void Get_Erddruck_Ordinaten_At(const LoadModel* m, int row, double z, int side, double* out) {
  ordinates_at(m, row, z, side, out, nullptr, nullptr);
}

void Set_Wall_Result_Model(const LoadModel* model) {
  res.model = model;
  res.vertical_cursor = res.active_cursor = OrdinateCursor{};
}

void Reset_Wall_Results() { res = BeamResultsState{}; }
