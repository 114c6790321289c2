// Check runs on the wall's beam results (check_runs.h).
#include "wall/check_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/check.h"
#include "checkengine/beam_driver.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_defaults.h"
#include "checkengine/extr_run.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_results.h"
#include "checkengine/punkt_gruppen.h"
#include "checkengine/result_codes.h"
#include "component/component.h"
#include "loads/extr_info.h"
#include "sections/steel_grades.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/framework.h"
#include "wall/piece_extremes.h"
#include "wall/wall_state.h"

namespace {

constexpr int kDin1976 = 0;
constexpr int kDin2005 = 1;
constexpr int kEC7 = 2;
constexpr int kSheetPile = 0;
constexpr int kSoldierPile = 1;
constexpr int kWallComponents = 18;
constexpr int kSupportComponents = 6;
constexpr int kMergeAnswer = 256;

enum CheckKind { kSteel, kGeo, kOther, kKinds };

// Wall components that carry the internal forces (kind 3 of the codes 0, 2, 4) and the
// transverse deflection.
constexpr int kNormalForce = 3;
constexpr int kShearForce = 4;
constexpr int kMoment = 5;
constexpr int kDeflection = 1;
constexpr int kBeamAxisDeflection = 6;

constexpr int32_t kSteelTypes[] = {11, 12, 13, 211};
constexpr std::array<std::array<int32_t, 2>, 6> kGeoRanges = {
    {{401, 408}, {410, 415}, {431, 438}, {440, 445}, {455, 455}, {457, 459}}};
constexpr int32_t kGeoSingle = 475;
constexpr int32_t kDeflectionTypes[] = {409, 439, 474};

// --- Column selections ----------------------------------------------------------------------

template <std::size_t N>
struct Columns {
  std::array<PVWSpalte, N> c{};
  int n = 0;
  constexpr void run(int selector, int first, int last) {
    for (int k = first; k <= last; ++k) c[static_cast<std::size_t>(n++)] = {selector, k};
  }
};

constexpr Columns<27> steel_values() {
  Columns<27> s;
  s.run(0, 0, 17);
  s.run(1, 0, 8);
  return s;
}
constexpr Columns<18> other_values() {
  Columns<18> s;
  s.run(0, 0, 17);
  return s;
}
constexpr Columns<45> steel_extremes() {
  Columns<45> s;
  s.run(2, 0, 17);
  s.run(3, 0, 17);
  s.run(4, 0, 0);
  s.run(5, 1, 8);
  return s;
}
constexpr Columns<36> other_extremes() {
  Columns<36> s;
  s.run(2, 0, 17);
  s.run(3, 0, 17);
  return s;
}
constexpr Columns<6> support_values() {
  Columns<6> s;
  s.run(0, 0, 5);
  return s;
}
constexpr Columns<12> support_extremes() {
  Columns<12> s;
  s.run(2, 0, 5);
  s.run(3, 0, 5);
  return s;
}
constexpr auto kSteelValues = steel_values();
constexpr auto kOtherValues = other_values();
constexpr auto kSteelExtremes = steel_extremes();
constexpr auto kOtherExtremes = other_extremes();
constexpr auto kSupportValues = support_values();
constexpr auto kSupportExtremes = support_extremes();

// --- Run state ------------------------------------------------------------------------------

static_assert(kKinds == kWallCheckKinds);
using Run = CheckRunState;
constexpr Run& run = wall_state.check_runs;

double point_position(int32_t point) {
  const NachweisSet& p = Get_Nachweis_Info().points;
  const int i = p.window_start + point;
  if (i < 0 || i >= p.count || p.width <= 0) return 0.0;
  return p.values[static_cast<std::size_t>(i) * static_cast<std::size_t>(p.width)];
}

// The section of the steel check per metre of wall and its steel grade code.
struct StahlQuerschnitt {
  double area = 0, modulus = 0, shear_area = 0;
  int32_t grade = 0;
};

StahlQuerschnitt steel_section(const ComponentData& c) {
  StahlQuerschnitt s;
  const WallData& w = c.wall;
  if (w.wall_kind == kSheetPile) {
    s = {w.section_area, w.modulus_y, w.shear_area, w.steel_grade & 0xFFFF};
  } else if (w.wall_kind == kSoldierPile) {
    const double a = w.girder_spacing > 0 ? w.girder_spacing : 1.0;
    s = {w.girder_area / a, w.girder_modulus_y / a, w.girder_shear_area / a,
         w.girder_steel_grade & 0xFFFF};
  }
  if (c.standard == kEC7) s.grade += 0x10000;
  return s;
}

// The partial factor of the steel: the check's own, else the standard's. The editors drop
// the check's value on the way back, so the fallback is the usual case.
double steel_factor(const ComponentData& c, const NwData* data) {
  const double own = data && data->double_count > 0 && data->doubles ? data->doubles[0] : 0.0;
  if (own > 0) return own;
  if (c.standard == kDin1976 || c.standard == kDin2005) return 1.1;
  const double* ec3 = Get_Kept_EC3_Factors();
  return ec3 ? ec3[0] : 0.0;
}

double design_stress(const ComponentData& c, const NwData* data, int32_t grade) {
  double limits[4] = {};
  if (!Get_Stahlguete_Grenzspannungen(grade, 0.0, steel_factor(c, data), limits)) return 0.0;
  return limits[0];
}

void keep_maximum(int32_t point, const StahlPunkt& p, const double* v) {
  WallMaximum* m = run.maximum;
  if (!m) return;
  if (!run.evaluated) m->utilisation = -1.0;
  run.evaluated = true;
  if (!(v[kSwU] > m->utilisation)) return;
  *m = WallMaximum{v[kSwU], point_position(point), p.n, 0.0, p.v, p.m,
                   v[kSwSigmaMax], v[kSwSigmaMin], v[kSwTau], v[kSwSigmaV], v[kSwSigmaRdU],
                   {0.0, 0.0}};
}

}  // namespace

double Get_Wand_Streckgrenze(const ComponentData& c) {
  double limits[4] = {};
  if (!Get_Stahlguete_Grenzspannungen(steel_section(c).grade, 0.0, 1.0, limits)) return 0.0;
  return limits[0];
}

namespace {

int32_t eval_steel(const NwData* data, int32_t point, const double* state, double* values) {
  const ComponentData* c = Wall_Component();
  const StahlQuerschnitt s = c ? steel_section(*c) : StahlQuerschnitt{};
  // The forces of a solved beam: a NaN would give a utilisation that no maximum takes, and
  // the point would pass unchecked.
  TARNO_ASSERT(std::isfinite(state[kNormalForce]) && std::isfinite(state[kShearForce]) &&
               std::isfinite(state[kMoment]));
  const StahlPunkt p{state[kNormalForce],
                     state[kShearForce],
                     state[kMoment],
                     s.area,
                     s.modulus,
                     s.shear_area,
                     c ? design_stress(*c, data, s.grade) : 0.0,
                     Is_Stahl_Din18800(data ? data->type_code : 0)};
  const int32_t flags = Calc_Stahl_Punkt(p, values);
  keep_maximum(point, p, values);
  Step_Calc_Progress(0);
  return flags;
}

void eval_deflection(const NwData* data, int32_t point, const double* state) {
  WallMaximum* m = run.maximum;
  const int32_t type = data ? data->type_code : 0;
  const bool counted = std::find(std::begin(kDeflectionTypes), std::end(kDeflectionTypes), type) !=
                       std::end(kDeflectionTypes);
  if (m && counted && !run.evaluated) {
    m->utilisation = -1.0;
    run.evaluated = true;
  }
  if (m && counted && std::fabs(state[kDeflection]) > m->utilisation) {
    m->utilisation = std::fabs(state[kDeflection]);
    m->position = point_position(point);
  }
  Step_Calc_Progress(0);
}

int eval_geo_state(NwData*, int32_t, int32_t, int32_t, const double*, double*, Lastkollektiv*,
                   ExtrInfoSlot*) {
  Step_Calc_Progress(0);
  return 0;
}
int eval_geo_point(NwData*, int32_t, const double*, double*, LastkollektivGruppe*,
                   ExtrInfoSlot*) {
  Step_Calc_Progress(0);
  return 0;
}
int merge_none(int32_t, NwData*, int32_t, const double*, double*, ExtrInfoSlot*, ExtrInfo*) {
  return 0;
}

constexpr NwResultOps kSteelOps = {kStahlWerte, nullptr, Eval_Stahl_Extremierung,
                                   Eval_Stahl_Punkt, Merge_Stahl_Extrema, nullptr, nullptr};
constexpr NwResultOps kGeoOps = {0, nullptr, eval_geo_state, eval_geo_point, merge_none,
                                 nullptr, nullptr};
constexpr NwResultOps kOtherOps = {0, nullptr, Eval_Verformung_Extremierung,
                                   Eval_Verformung_Punkt, merge_none, nullptr, nullptr};

// --- Result blocks ----------------------------------------------------------------------------

// The blocks of a stage are keyed by its number from 1; the writers are the check engine's
// hooks, whose signatures have no room for the stage, so it is the running beam
// calculation's.
int block_kind() { return ((Wall_Beam_Stage() + 1) << 16) + (run.support ? 2 : 1); }

// Point data of the blocks: that of the driver's load-case table of the points.
void point_data(CheckValueRequest* q, const ResultArray& set) {
  const ResultBlock* table =
      Get_Beam_Result_Block(run.support ? kSupportLastfall : kWallLastfall);
  q->points = table ? table->point_count : set.rows;
  if (table) {
    q->doubles = table->point_values;
    q->doubles_per_point = table->doubles_per_point;
  }
}

int pass_extremierung(NwData* d, Nachweis* c, Lastkollektiv* e, Extremierung_Result* r, void* u,
                      int32_t s) {
  const auto fn = Extr_Default_Nachweis_Ops.exit_extremierung;
  return fn ? fn(d, c, e, r, u, s) : 1;
}
int pass_lastkollektiv(NwData* d, Nachweis* c, LastkollektivGruppe* l, Lastkollektiv_Result* r,
                       void* u, int32_t s) {
  const auto fn = Extr_Default_Nachweis_Ops.exit_lastkollektiv;
  return fn ? fn(d, c, l, r, u, s) : 1;
}
int pass_gruppe(NwData* d, Nachweis* c, Extremierung* g, LastkollektivGruppe_Result* r, void* u,
                int32_t s) {
  const auto fn = Extr_Default_Nachweis_Ops.exit_lastkollektivgruppe;
  return fn ? fn(d, c, g, r, u, s) : 1;
}

// The deflection check's w_max is the deflection's largest between the result points, where
// the beam-axis deflection of its extremes block (component 6; of the magnitude of the
// element-axis one the check reads at the points) has a course.
void refine_deflection(const Nachweis* c, int serial) {
  WallMaximum* m = run.maximum;
  if (!m || !run.evaluated || !c ||
      std::find(std::begin(kDeflectionTypes), std::end(kDeflectionTypes), c->check_type) ==
          std::end(kDeflectionTypes))
    return;
  double w = 0.0, z = 0.0;
  if (Get_Largest_Magnitude(serial, kBeamAxisDeflection, &w, &z) && w > m->utilisation) {
    m->utilisation = w;
    m->position = z;
  }
}

// The extremes of the check's total.
int register_extrema(NwData* d, Nachweis* c, Nachweis_Result* r, void* u, int32_t s) {
  bool made = true;
  if (r && r->done && c && r->extremes.rows > 0) {
    CheckValueRequest q;
    q.kind = block_kind();
    q.sub_kind = c->check_type * 100 + 15;
    point_data(&q, r->extremes);
    // The engine's flag words of the points say which check values a point has; the
    // result diagram shows a value only where its flag is set.
    q.ints = r->point_flags;
    q.ints_per_point = r->point_flags ? 1 : 0;
    q.set1 = &r->extremes;
    q.set2 = &r->check_extremes;
    q.columns = Get_Result_Columns(run.support, 1, c->check_type, &q.column_count);
    q.case_value = c->head.id;
    q.case_code = c->head.number;
    const ResultBlock* block = Create_ResultBlock_Extrema(&q);
    made = block != nullptr;
    if (block && !run.support) {
      Keep_Piece_Extremes(block, Get_Beam_Result_Block(kWallLastfall));
      refine_deflection(c, block->serial);
    }
  }
  const auto fn = Extr_Default_Nachweis_Ops.exit_nachweis;
  if (!fn) return made ? 1 : 0;
  return fn(d, c, r, u, s);
}

NwCallbacks run_writers() {
  NwCallbacks w = Extr_Default_Nachweis_Ops;
  w.exit_extremierung = pass_extremierung;
  w.exit_lastkollektiv = pass_lastkollektiv;
  // A collective inside a collective group keeps the engine's own writer: its values are
  // not kept as a block. Nothing shows or prints them (the result list and the lists take the
  // check's extremes and the summary), and on the large walls they were most of the blocks a
  // stage made.
  w.exit_lastkollektivgruppe = pass_gruppe;
  w.exit_nachweis = register_extrema;
  return w;
}

int current_check(Nachweis* check) { return Is_Current_Nachweis(check); }

// The beam solves one load case per collective row of the current check (its collectives in
// order over all its extremisations), already factored: the collectives take their states
// from those load cases whole.
void map_collective_rows() {
  run.rows.clear();
  for (int32_t i = 0; i < Count_Nachweis(Cur_Nachweisgruppe); ++i) {
    Nachweis* check = Get_Nachweis(Cur_Nachweisgruppe, i);
    if (!Is_Current_Nachweis(check)) continue;
    int32_t row = 0;
    for (int32_t e = 0; e < Count_Extremierung(check); ++e) {
      Extremierung* x = Get_Extremierung(check, e);
      for (int32_t k = 0; k < Count_Extremierung_Gruppe(x); ++k, ++row)
        if (const LastkollektivGruppe* g = Get_Extremierung_Gruppe(x, k))
          run.rows.emplace_back(g->head.number, row);
    }
  }
}

int collective_values(BeamBlock block, int32_t number, ResultArray* view) {
  for (const auto& [n, row] : run.rows)
    if (n == number) return Get_ResultBlock_Fall(Get_Beam_Result_Block(block), row, view);
  return 0;
}

// One pass of the check engine over the check points just written.
void run_checks(bool support) {
  run.support = support;
  Reset_Extr_Callbacks();
  Extr_Callbacks().run_end = support ? nullptr : Skip_Summary_Output;
  Extr_Callbacks().suppress_output = Suppress_Extr_Output;
  auto* previous_filter = Xtr_Get_Filter_Hook();
  Xtr_Set_Filter_Hook(current_check);
  Xtr_Set_Extra_Count(support ? 0 : 4);
  run.component_count = support ? kSupportComponents : kWallComponents;
  if (support) Read_Support_Point_Results();
  else Read_Wall_Point_Results();
  Xtr_Set_Is_Beam(support ? 0 : 1);

  run.writers = run_writers();
  const int points = Get_Nachweis_Info().points.count;
  run.source = NwResultSource{run.component_count,
                              support ? Get_Support_Case_Values : Get_Wall_Case_Values,
                              support ? Get_Support_Collective_Values : Get_Wall_Collective_Values,
                              nullptr, nullptr, nullptr, nullptr, nullptr};
  const NwResultOps* ops[kKinds] = {&kSteelOps, &kGeoOps, &kOtherOps};
  for (int k = 0; k < kKinds; ++k)
    run.layouts[static_cast<std::size_t>(k)] =
        NwResultLayout{{points, nullptr, 0}, nullptr, &run.source,
                       support ? &kOtherOps : ops[k], &run.writers, 0, nullptr};

  if (Reread_Nachweisgruppe(support ? Get_Support_Check_Descriptor : Get_Wall_Check_Descriptor,
                            support ? 4 : 2)) {
    map_collective_rows();
    Init_Punkt_Gruppenindex(points, 0);
    Prepare_NachweisGruppe_Result(1);
    Calc_NachweisGruppe_Result();
    Finish_NachweisGruppe_Result();
    Free_Punkt_Gruppenwerte();
  }
  run.writers = Extr_Default_Nachweis_Ops;
  run.layouts = {};
  Reset_Extr_Callbacks();
  Xtr_Set_Filter_Hook(previous_filter);
}

}  // namespace

// --- Maximum record -----------------------------------------------------------------------------

void Begin_Wall_Nachweis_Run(WallMaximum* maximum) {
  run.maximum = maximum;
  run.evaluated = false;
  if (maximum) *maximum = WallMaximum{};
  run.layouts = {};
  run.writers = NwCallbacks{};
}

void End_Wall_Nachweis_Run() {
  // A run that reached no point checked nothing: that is no utilisation of 0.
  if (run.maximum && !run.evaluated) run.maximum->utilisation = kNichtErmittelt;
  run.maximum = nullptr;
  run.evaluated = false;
  run.layouts = {};
  run.writers = NwCallbacks{};
}

WallMaximum* Get_Wall_Maximum() { return run.maximum; }

// --- Check kinds --------------------------------------------------------------------------------

int Get_Wall_Check_Kind(int32_t t) {
  if (std::find(std::begin(kSteelTypes), std::end(kSteelTypes), t) != std::end(kSteelTypes))
    return kSteel;
  if (t == kGeoSingle) return kGeo;
  for (const auto& r : kGeoRanges)
    if (t >= r[0] && t <= r[1]) return kGeo;
  return kOther;
}

const NwDataTypeHead* Get_Wall_Check_Descriptor(int32_t type_code) {
  return &run.layouts[static_cast<std::size_t>(Get_Wall_Check_Kind(type_code))].head;
}

const NwDataTypeHead* Get_Support_Check_Descriptor(int32_t) { return &run.layouts[kOther].head; }

// --- Steel --------------------------------------------------------------------------------------

bool Is_Stahl_Din18800(int32_t type_code) { return type_code == 11 || type_code == 12; }

int32_t Calc_Stahl_Punkt(const StahlPunkt& p, double* v) {
  const double sigma_n = p.area != 0 ? p.n * 1e4 / p.area : 0.0;
  double s1 = sigma_n, s2 = sigma_n;
  if (p.modulus != 0) {
    const double sigma_m = p.m * 1e6 / p.modulus;
    s1 = sigma_n - sigma_m;
    s2 = sigma_n + sigma_m;
  }
  s1 *= 0.001;
  s2 *= 0.001;
  const double sigma = std::max(std::fabs(s1), std::fabs(s2));
  const bool with_tau = p.shear_area != 0;
  const double tau = with_tau ? std::fabs(p.v) * 1e4 / p.shear_area * 0.001 : 0.0;
  const double sigma_v = std::sqrt(sigma * sigma + 3 * tau * tau);
  const double u = p.sigma_rd > 0 ? Stahl_Regel_U(sigma, tau, p.sigma_rd, p.din18800)
                                  : kNichtErmittelt;
  v[kSwSigmaMin] = std::min(s1, s2);
  v[kSwSigmaMax] = std::max(s1, s2);
  v[kSwSigmaRdU] = u < kNichtErmittelt ? p.sigma_rd * u : 0.0;
  v[kSwTau] = tau;
  v[kSwSigmaV] = sigma_v;
  v[kSwU] = u;
  v[kSwZero1] = 0.0;
  v[kSwZero2] = 0.0;
  v[kSwU2] = u;
  return with_tau ? kStahlFlagsMitTau : kStahlFlagsOhneTau;
}

double Stahl_Regel_U(double sigma, double tau, double sigma_rd, bool din18800) {
  TARNO_ASSERT(sigma_rd > 0 && sigma >= 0 && tau >= 0);
  const double sigma_v = std::sqrt(sigma * sigma + 3 * tau * tau);
  const double tau_rd = sigma_rd / std::sqrt(3.0);
  double u = std::max({sigma / sigma_rd, tau / tau_rd, 0.0});
  if (din18800) {
    // DIN 18800-1 (749): where both stresses exceed half their resistance the equivalent
    // stress is checked, against 1.1 sigma_Rd while sigma stays within 0.8 sigma_Rd, else
    // against sigma_Rd.
    if (sigma > 0.5 * sigma_rd && tau > 0.5 * tau_rd) {
      const double limit = sigma <= 0.8 * sigma_rd ? 1.1 * sigma_rd : sigma_rd;
      u = std::max(u, sigma_v / limit);
    }
  } else if (tau > 0.5 * tau_rd) {
    // DIN EN 1993-1-1: below half the shear resistance the shear may be neglected
    // (6.2.8 (2)); above it the equivalent stress of 6.2.1 (5) against sigma_Rd itself,
    // with no allowance, whatever the bending stress.
    u = std::max(u, sigma_v / sigma_rd);
  }
  return u;
}

int Eval_Stahl_Punkt(NwData* data, int32_t point, const double* state, double* values,
                     LastkollektivGruppe*, ExtrInfoSlot*) {
  return eval_steel(data, point, state, values);
}

int Eval_Stahl_Extremierung(NwData* data, int32_t point, int32_t component, int32_t,
                            const double* state, double* values, Lastkollektiv*, ExtrInfoSlot*) {
  if (component < kNormalForce || component > kMoment) {
    Step_Calc_Progress(0);
    return 0;
  }
  return eval_steel(data, point, state, values);
}

int Merge_Stahl_Extrema(int32_t first, NwData*, int32_t point, const double* values,
                        double* target, ExtrInfoSlot* slot, ExtrInfo* pool) {
  auto record = [&](int k) {
    if (pool) Copy_ExtrInfo_To_Extra(slot, pool, point, k);
  };
  if (first == 0) {
    std::copy_n(values, 4, target);
    for (int k : {1, 2, 0, 3}) record(k);
    return kMergeAnswer;
  }
  // As the engine's merge has always done: a negative value replaces whatever is there.
  for (int k = 0; k < 4; ++k) {
    if ((target[k] >= 0 && values[k] > target[k]) || values[k] < 0) {
      target[k] = values[k];
      record(k);
    }
  }
  return kMergeAnswer;
}

// --- Deflection ---------------------------------------------------------------------------------

int Eval_Verformung_Punkt(NwData* data, int32_t point, const double* state, double*,
                          LastkollektivGruppe*, ExtrInfoSlot*) {
  eval_deflection(data, point, state);
  return 0;
}

int Eval_Verformung_Extremierung(NwData* data, int32_t point, int32_t, int32_t,
                                 const double* state, double*, Lastkollektiv*, ExtrInfoSlot*) {
  eval_deflection(data, point, state);
  return 0;
}

// --- Columns, getters, runs ---------------------------------------------------------------------

const PVWSpalte* Get_Result_Columns(int support, int extremes, int32_t type_code, int* count) {
  const bool steel = !support && Get_Wall_Check_Kind(type_code) == kSteel;
  auto pick = [count](const auto& columns) {
    if (count) *count = columns.n;
    return columns.c.data();
  };
  if (support) return extremes ? pick(kSupportExtremes) : pick(kSupportValues);
  if (extremes) return steel ? pick(kSteelExtremes) : pick(kOtherExtremes);
  return steel ? pick(kSteelValues) : pick(kOtherValues);
}

int Get_Wall_Case_Values(int32_t, int32_t number, void*, ResultArray* view) {
  return Get_ResultBlock_Fall(Get_Beam_Result_Block(kWallLastfall), number - 1, view);
}

int Get_Support_Case_Values(int32_t, int32_t number, void*, ResultArray* view) {
  return Get_ResultBlock_Fall(Get_Beam_Result_Block(kSupportLastfall), number - 1, view);
}

int Get_Wall_Collective_Values(int32_t, int32_t number, void*, ResultArray* view) {
  return collective_values(kWallLastfall, number, view);
}

int Get_Support_Collective_Values(int32_t, int32_t number, void*, ResultArray* view) {
  return collective_values(kSupportLastfall, number, view);
}

int Skip_Summary_Output(NachweisGruppe_Result*) { return 1; }

int Calc_Wall_Nachweise() {
  const int previous = run.list_mode;
  run.list_mode = 1;
  run_checks(false);
  run.list_mode = previous;
  return previous;
}

int Calc_Support_Nachweise() {
  const int previous = run.list_mode;
  run.list_mode = 0;
  run_checks(true);
  run.list_mode = previous;
  return previous;
}

int Xtr_List_Mode() { return run.list_mode; }
int Xtr_Component_Count() { return run.component_count; }
int Xtr_Result_Mask() { return run.result_mask; }
void Set_Xtr_Result_Mask(int mask) { run.result_mask = mask; }

void Reset_Check_Runs() { run = Run{}; }
