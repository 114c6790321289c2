// The wall beam model and the driver's hooks around it (beam_model.h); the hooks that hand
// the driver the loads item by item are beam_loads.cpp's.
#include "wall/beam_model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "base/calc_parts.h"
#include "base/check.h"
#include "beam/bond.h"
#include "beam/bond_springs.h"
#include "beam/loads.h"
#include "beam/section.h"
#include "beam/solution.h"
#include "beam/solver_events.h"
#include "checkengine/beam_driver.h"
#include "checkengine/calc_progress.h"
#include "component/component.h"
#include "earthpressure/layer_table.h"
#include "loads/load_model.h"
#include "wall/beam_section.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/check_runs.h"
#include "wall/erddruck_model.h"
#include "wall/framework.h"
#include "wall/load_model.h"
#include "wall/wall_state.h"

namespace {

constexpr double kDegree = 0.017453292519943295;  // pi / 180
constexpr double kRigid = -1.0;
constexpr int kDivisions = 5;
constexpr int kCheckMask = 9;
constexpr int kLineLoadKind = 1;
constexpr double kFactorZero = 1e-5;
constexpr double kSettled = 0.01;
constexpr int kSheetPile = 0;
constexpr int kSoldierPile = 1;
// Bond components: 1 axial, 3 transverse, 5 rotation.
constexpr int kAxial = 1;
constexpr int kTransverse = 3;
constexpr int kRotation = 5;
// Concrete C25/30 of a bored-pile wall: E_cm after EN 1992-1-1 Table 3.1 (31 GPa).
constexpr double kConcreteE = 3.1e7;
constexpr double kConcreteShearRatio = 2.4;

// The beam model's state is the wall state record's (wall_state.h).
constexpr BeamModelState& beam = wall_state.beam_model;
constexpr int& row_adjustment_bound = wall_state.beam_model.row_adjustment_bound;

Aushubzustand* stage_record() {
  ComponentData* c = Wall_Component();
  return c && beam.stage >= 0 && beam.stage < Max_Stages
             ? &c->stages[static_cast<std::size_t>(beam.stage)]
             : nullptr;
}

double beam_length() {
  const Aushubzustand* s = stage_record();
  return s ? s->foot_level : 0.0;
}

double relative(double depth) {
  const double l = beam_length();
  return depth * (l != 0 ? 1.0 / l : 0.0);
}

int rows_of(const LoadModel* m) { return m ? m->passive_row_count : 0; }

double passive_centroid(const LoadModel* m) {
  return m && !m->passive_resultant.z_e.empty() ? m->passive_resultant.z_e[0] : 0.0;
}

void free_section() {
  if (beam.section_made) Free_TruvSection(&beam.section);
  beam.section_made = false;
}

// --- The temporary action set -----------------------------------------------------------------

bool row_factors_given(const ErgebnisZeile& row, int j) {
  const auto i = static_cast<std::size_t>(j);
  return i < row.factor1.size() && i < row.factor2.size() &&
         std::fabs(row.factor1[i]) >= kFactorZero && std::fabs(row.factor2[i]) >= kFactorZero;
}

// The line loads of the user's load case j, in their order.
std::vector<const LastbildDaten*> line_loads_of(int j) {
  std::vector<const LastbildDaten*> loads;
  Lastfall* source = Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, j);
  for (int32_t k = 0; k < Count_Lastbild(source); ++k) {
    const Lastbild* picture = Get_Lastbild(source, k);
    if (!picture || !picture->table || picture->table->kind_id != kLastbildDatenType) continue;
    const auto* data = static_cast<const LastbildDaten*>(picture->record);
    if (!data || data->ints[0] != kLineLoadKind) continue;
    loads.push_back(data);
  }
  return loads;
}

// The line loads of a user's load case, times the row's factors, onto the load case.
bool add_line_loads(Lastfall* target, const std::vector<const LastbildDaten*>& loads,
                    double factor) {
  for (const LastbildDaten* data : loads) {
    Lastbild* load = Create_Lastbild_In(target, 1, nullptr);
    if (!load || !load->record) return false;
    auto* record = static_cast<WallEinzellast*>(load->record);
    record->factor = factor;
    record->load = *data;
  }
  return true;
}

// Action "Alle Kollektive" with one load case per row; built while the user's set is
// current, so that the stage flags and the line loads come from it. Null on failure.
Einwirkungsgruppe* build_actions(Ergebnisgruppe* group, LoadModel* model, int stage) {
  Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
  Einwirkung* action =
      set ? Create_Einwirkung_In(set, 1, 2, 0, 1, 1, "Alle Kollektive", 0, nullptr) : nullptr;
  if (!action) {
    Free_Einwirkungsgruppe(set);
    return nullptr;
  }
  const int n = group ? static_cast<int>(group->rows.size()) : 0;
  const int lastfaelle = Count_All_Lastfall(Cur_Einwirkungsgruppe);
  // Whether each user's load case acts in the stage, and its line loads: the same for
  // every row.
  std::vector<char> in_stage(static_cast<std::size_t>(std::max(lastfaelle, 0)));
  std::vector<std::vector<const LastbildDaten*>> line_loads(in_stage.size());
  for (int j = 0; j < lastfaelle; ++j) {
    const auto k = static_cast<std::size_t>(j);
    in_stage[k] = Get_Lastfall_Aushub_Flag(j, stage) ? 1 : 0;
    if (in_stage[k]) line_loads[k] = line_loads_of(j);
  }
  for (int r = 0; r < n; ++r) {
    char name[32] = "Lk ";
    *std::to_chars(name + 3, name + sizeof name - 1, r + 1).ptr = '\0';
    Lastfall* lk = Create_Lastfall(30, r + 1, r, name, 1, nullptr, action, nullptr);
    if (!lk || !Add_Lastfall(action, lk)) {
      Free_Lastfall(lk);
      Free_Einwirkungsgruppe(set);
      return nullptr;
    }
    const auto i = static_cast<std::size_t>(r);
    const bool earth = model && r < model->collected_row_count &&
                       (model->collected_active_counts[i] > 0 ||
                        model->collected_vertical_counts[i] > 0);
    if (earth) {
      Lastbild* picture = Create_Lastbild_In(lk, 2, nullptr);
      if (!picture || !picture->record) {
        Free_Einwirkungsgruppe(set);
        return nullptr;
      }
      auto* record = static_cast<WallErddrucklast*>(picture->record);
      record->model = model;
      record->row = r;
    }
    const ErgebnisZeile& row = group->rows[i];
    for (int j = 0; j < lastfaelle; ++j) {
      if (!in_stage[static_cast<std::size_t>(j)] || !row_factors_given(row, j)) continue;
      const auto k = static_cast<std::size_t>(j);
      if (!add_line_loads(lk, line_loads[k], row.factor1[k] * row.factor2[k])) {
        Free_Einwirkungsgruppe(set);
        return nullptr;
      }
    }
  }
  return set;
}

// --- Material and section ---------------------------------------------------------------------

struct WallSection {
  double h = 0, area = 0, iy = 0, shear = 0;
  double e = 2.1e8, g = 8.1e7;
};

WallSection wall_section(const WallData& w) {
  WallSection s;
  if (w.wall_kind == kSheetPile) {
    s.h = w.height;
    s.area = w.section_area;
    s.iy = w.inertia_y;
    s.shear = w.inertia_z;
  } else if (w.wall_kind == kSoldierPile) {
    const double a = w.girder_spacing > 0 ? w.girder_spacing : 1.0;
    s.h = w.girder_height / a;
    s.area = w.girder_area / a;
    s.iy = w.girder_inertia_y / a;
    s.shear = w.girder_inertia_z / a;
  } else {
    // A bored-pile wall carries its piles' round section per metre of wall (cm², cm⁴, mm).
    const double d = w.pile_diameter;
    const double a = w.pile_spacing > 0 ? w.pile_spacing : 1.0;
    s.h = d * 1000.0;
    s.area = std::numbers::pi * d * d / 4.0 / a * 1e4;
    s.iy = std::numbers::pi * d * d * d * d / 64.0 / a * 1e8;
    s.e = kConcreteE;
    s.g = kConcreteE / kConcreteShearRatio;
  }
  return s;
}

void fill_section_records(const ComponentData& c) {
  const WallSection s = wall_section(c.wall);
  Wall_Material_Record() = TruvMaterial{0, s.e, s.g, 0.000012, 1.0};
  double* v = Wall_Section_Record();
  v[kSvRightY] = -50.0;
  v[kSvLeftY] = 50.0;
  v[kSvTopZ] = -0.05 * s.h;
  v[kSvBottomZ] = 0.05 * s.h;
  // The solver reads the area in cm²: A itself, per metre of wall.
  v[kSvArea] = s.area;
  v[kSvI1] = s.iy;
  v[kSvI2] = std::fabs(s.shear) < 1e-5 ? 0.1 * s.iy : s.shear;
  v[kSvRefAngle] = v[kSvRefY] = v[kSvRefZ] = 0.0;
  Section_Reference_Values(v);
}

// --- Supports ---------------------------------------------------------------------------------

// The wall bends in the plane of its axis and the transverse direction, so an inclined anchor
// or support turns its spring about the axis normal to that plane: the anchor's spring then
// acts along the anchor, and its pull puts the vertical component A_h tan(alpha) into the
// wall's axial force and into the support's axial reaction.
bool add_support(int component, double stiffness, double position, double angle) {
  BondValues v{};
  v.stiffness = stiffness;
  v.position = position;
  v.ay = angle;
  return Add_Bond_Point(&beam.section, component, &v, nullptr) != 0;
}

// A direction of a support: rigid for mode 1, a spring for another mode with a stiffness.
bool add_direction(int component, int mode, double stiffness, double position, double angle) {
  if (mode == 1) return add_support(component, kRigid, position, angle);
  if (mode != 0 && stiffness != 0) return add_support(component, stiffness, position, angle);
  return true;
}

// --- Passive earth pressure -------------------------------------------------------------------

// The row's loads after its passive side was scaled: the collected rows and the passive
// resultant made anew. The active side is as it was, and so is its resultant.
void rebuild_row(LoadModel* model, int r) {
  Collect_Erddruck_Zeile(model, r);
  Calc_Load_Model_Resultierende(model, r, 0);
}

void scale_passive(LoadModel* model, int r, double factor) {
  const auto i = static_cast<std::size_t>(r);
  Scale_Erddruck_Ergebnisse(factor, model->passive_counts[i], model->passive_results[i]);
}

// The adjustment's passes leave the wall's load-case table out until the last solution is
// known; however the adjustment ends, the runs after it make their tables again.
class WallTableDeferred {
 public:
  WallTableDeferred() { Defer_Beam_Wall_Table(1); }
  ~WallTableDeferred() { Defer_Beam_Wall_Table(0); }
  WallTableDeferred(const WallTableDeferred&) = delete;
  WallTableDeferred& operator=(const WallTableDeferred&) = delete;
  void complete() {
    Defer_Beam_Wall_Table(0);
    Complete_Beam_Wall_Table();
  }
};

int calculate(int mode) {
  return Run_Beam_Calculation(beam_length(), kDivisions, 0.05 * beam_length(), mode);
}

// The adjustment's passes as trial runs of the driver, unless an outer iteration already runs
// its trials (it completes them itself); ended without completion on every other way out.
class TrialPasses {
 public:
  TrialPasses() : own_(!Beam_Trial_Runs()) {
    if (own_) Set_Beam_Trial_Runs(1);
  }
  ~TrialPasses() {
    if (own_) Set_Beam_Trial_Runs(0);
  }
  TrialPasses(const TrialPasses&) = delete;
  TrialPasses& operator=(const TrialPasses&) = delete;
  void complete() {
    if (own_) Complete_Beam_Trial_Runs();
    own_ = false;
  }

 private:
  bool own_;
};

// A row's foot reaction within one adjustment, as a line in the row's passive factor: the
// factor scales the row's passive ordinates uniformly, the supports stay where they are and
// every row is a load case of its own in a linear solution, so R(k) = a + b k. Two solutions
// at two factors give the line; the reactions of the passes between solutions are read from
// it, and only a pass that would find every row settled solves the wall again.
struct ReactionLine {
  double k = 0.0, reaction = 0.0;  // the factor and reaction of the row's last solution
  double a = 0.0, b = 0.0;
  bool solved = false, fitted = false;

  void take(double factor, double r) {
    if (solved && factor != k) {
      b = (r - reaction) / (factor - k);
      a = r - b * factor;
      fitted = std::isfinite(a) && std::isfinite(b);
    }
    k = factor;
    reaction = r;
    solved = true;
  }
  // The reaction at the factor, where the line (or the last solution itself) gives it.
  bool at(double factor, double* r) const {
    if (solved && factor == k) {
      *r = reaction;
      return true;
    }
    if (!fitted) return false;
    *r = a + b * factor;
    return true;
  }
};

// The passive adjustment of modes 1 and 3: the passive pressure of every row is scaled until
// the row's foot reaction is within kSettled. The first pass moves the factor by a tenth
// against the reaction's sign; each later one takes the mean of the secant's root (through
// the last two factors and reactions) and the factor before the last.
int adjust_passive(bool check_run) {
  LoadModel* m = beam.model;
  const int rows = rows_of(m);
  const int wanted = check_run ? 0 : 1;
  int total = 0, settled = 0, no_check = 1, result = 0;
  bool first = true;
  bool unchanged = false;  // no row was scaled since the last calculation
  std::vector<ReactionLine> lines(static_cast<std::size_t>(rows));
  std::vector<char> scaled(static_cast<std::size_t>(rows), 0);  // since the last solution
  std::vector<double> reactions(static_cast<std::size_t>(rows), 0.0);
  std::vector<int> adjustments(static_cast<std::size_t>(rows), 0);  // of each row
  // A row is adjusted until it settles or has had its bound of adjustments; the total
  // bound only guards against runaway work.
  const long long total_bound = static_cast<long long>(std::max(rows, 1)) * row_adjustment_bound;
  auto adjusts = [&](int r) {
    return adjustments[static_cast<std::size_t>(r)] < row_adjustment_bound && total < total_bound;
  };
  // The loads of the rows scaled since the last solution, collected from their ordinates.
  auto rebuild_scaled = [&] {
    for (int r = 0; r < rows; ++r)
      if (scaled[static_cast<std::size_t>(r)]) rebuild_row(m, r);
    std::fill(scaled.begin(), scaled.end(), 0);
  };
  // The reactions of a pass from the rows' lines: false where a row that the pass would
  // scale has no line yet, or where the pass would find every row settled (that pass solves).
  auto from_lines = [&] {
    if (first || settled != 0) return false;
    bool moves = false;
    for (int r = 0; r < rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      double reaction = 0.0;
      const bool known = lines[i].at(m->passive_adjustment[i], &reaction);
      reactions[i] = reaction;
      const bool scales = !known || (std::fabs(reaction) > kSettled && adjusts(r));
      if (!scales) continue;
      if (!known) return false;
      moves = true;
    }
    return moves;
  };
  // The passes read only the foot reactions of the load cases: their runs leave out the
  // envelopes and the wall's table, which the run with checks (or the completion below) makes
  // for the last one.
  TrialPasses trials;
  WallTableDeferred deferred;
  while (settled <= 1 && total < std::max(rows, 1) * 9999) {
    const bool solve = !from_lines();
    if (solve) {
      rebuild_scaled();
      // The run with checks after a pass that scaled no row would solve what the last run
      // solved: the checks take that solution.
      result = calculate(unchanged && no_check == 0 ? kBeamChecksAgain : no_check);
      unchanged = true;
    }
    bool all_settled = true;
    for (int r = 0; r < rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      if (solve) {
        double z = beam_length();
        if (beam.mode == kBeamPassiveAtCentroid) z = passive_centroid(m);
        Get_Support_Value_At(r, 3, z, &m->foot_reaction[i]);
        lines[i].take(m->passive_adjustment[i], m->foot_reaction[i]);
      } else {
        m->foot_reaction[i] = reactions[i];
      }
      const double reaction = m->foot_reaction[i];
      if (std::fabs(reaction) > kSettled && adjusts(r)) {
        if (settled == 0) all_settled = false;
        const double k = m->passive_adjustment[i];
        const double k_prev = m->previous_adjustment[i];
        double k_new;
        if (first) {
          k_new = k * (reaction > 0 ? 1.1 : 0.9);
        } else {
          double e = reaction < m->previous_reaction[i] ? -1.0 : 1.0;
          // A reaction the factor does not move (a row without passive pressure) would
          // divide by zero: such a row keeps the fallback slope.
          if (std::fabs(k - k_prev) >= 1e-5 && reaction != m->previous_reaction[i])
            e = (reaction - m->previous_reaction[i]) / (k - k_prev);
          k_new = ((k_prev * e - reaction) / e + k) * 0.5;
        }
        m->previous_adjustment[i] = k;
        m->passive_adjustment[i] = k_new;
        m->previous_reaction[i] = reaction;
        // The ordinates take the same products as when every pass solved; the row's loads
        // are collected from them before the next solution.
        Scale_Erddruck_Ergebnisse(1.0 / k, k_new, m->passive_counts[i], m->passive_results[i]);
        scaled[i] = 1;
        unchanged = false;
        ++total;
        ++adjustments[i];
      } else {
        m->previous_reaction[i] = reaction;
      }
    }
    if (all_settled) {
      ++settled;
      if (no_check == wanted) ++settled;
      no_check = wanted;
    }
    first = false;
  }
  // The table reads the rows' collected ordinates, which a pass rebuilds only just before it
  // solves: until then they are those of the last solution, whatever the pass scaled after it.
  deferred.complete();
  rebuild_scaled();
  trials.complete();
  // A row that ended by its bound with a reaction left at its foot is not settled: the
  // results of its collective do not rest on the adjusted passive pressure.
  for (int r = 0; r < rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (std::fabs(m->foot_reaction[i]) > kSettled && !adjusts(r))
      beam.unsettled.push_back({r, m->foot_reaction[i], adjustments[i]});
    // The rest are settled: an adjustment that ends before its bounds ends on passes that found
    // every row's foot reaction within the bound, at the factor the row's loads now carry.
    TARNO_ASSERT(!adjusts(r) || settled <= 1 ||
                 (std::fabs(m->foot_reaction[i]) <= kSettled &&
                  m->passive_adjustment[i] == lines[i].k));
  }
  return result;
}

bool system_singular() {
  Truv_Status status{};
  return ClcTruv_GetStatus(&status) && (status.flags & kTruvSingular);
}

// Whether the calculation holds the foot as the embedment's iteration does and mobilises its
// passive pressure: the earth-resistance check (mode 2) and the calculations with the
// mobilised earth resistance (mode 1: wall design, deformations, vertical forces, sinking) of
// a foot fixed after Blum or on free earth support (its depth computed or given), so that a
// collective has one anchor force, one foot force and one moment line in every chapter of its
// stage. See mobilise_at_toe.
bool toe_mobilised() {
  const Aushubzustand* s = stage_record();
  return (beam.mode == kBeamOnce2 || beam.mode == kBeamPassiveAtCentroid) && s &&
         (s->foot_support == 0 || s->foot_support == 2 || s->foot_support == 3);
}

// The earth-resistance check and the wall's design take the iteration's system (the design
// passive pressure down to the toe) with the passive pressure of every row mobilised by the
// factor eta at which the toe takes nothing: a foot fixed after Blum is held at the toe against
// displacement and rotation and mobilised until the clamp takes no moment; a free earth support
// is pinned at the toe and mobilised until the pin takes no force, the condition its depth is
// found by. The wall then stands in the iteration's equilibrium, so the horizontal forces give
// E_a - sum H + C = eta zul E_p (C = 0 on the free support): the check's utilisation is eta, 1
// at the iteration's own depth and less below it. Holding the wall at the passive resultant as
// well (Blum) or instead (free support) gave a second system: with two or more anchor rows the
// rows share the load otherwise there, and the design took other anchor forces and moments than
// the check, and more passive than the check allows.
// The beam is linear in the passive pressure, so the toe's moment or force is a line in the
// factor: two solutions (the passive as built and halved) give eta, and a third is the check's.
int mobilise_at_toe(int no_check) {
  LoadModel* m = beam.model;
  const int rows = rows_of(m);
  constexpr double kHalf = 0.5;
  // The toe's value that must vanish: the clamp's moment, or the free support's foot force
  // (the shear force at the toe, which the free support's iteration brings to zero).
  const Aushubzustand* s = stage_record();
  const bool blum = s != nullptr && s->foot_support == 0;
  auto toe_value = [blum](int r, double* v) { return blum ? Get_Foot_Moment(r, v) : Get_Foot_Value(r, 4, v); };
  std::vector<double> built(static_cast<std::size_t>(rows), 0.0);
  std::vector<char> passive(static_cast<std::size_t>(rows), 0);
  beam.model_changed = true;
  {
    TrialPasses trials;
    if (!calculate(1) || system_singular()) return 0;
    for (int r = 0; r < rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      passive[i] = m->passive_counts[i] > 0 && m->passive_results[i] != nullptr;
      if (!passive[i]) continue;
      if (!toe_value(r, &built[i])) return 0;
      scale_passive(m, r, kHalf);
      rebuild_row(m, r);
    }
    if (!calculate(1) || system_singular()) return 0;
    for (int r = 0; r < rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      if (!passive[i]) continue;
      double halved = 0.0;
      if (!toe_value(r, &halved)) return 0;
      // V(k) = built + (k - 1) slope; a passive side that does not move the toe's value
      // (no resultant worth a number) keeps the factor 1 and the check finds no resistance.
      const double slope = (built[i] - halved) / (1.0 - kHalf);
      double eta = 1.0 - built[i] / slope;
      if (!std::isfinite(eta)) eta = 1.0;
      Scale_Erddruck_Ergebnisse(1.0 / kHalf, eta, m->passive_counts[i],
                                m->passive_results[i]);
      m->passive_adjustment[i] = eta;
      rebuild_row(m, r);
    }
  }
  return calculate(no_check);
}

// Restores what a calculation changed, on every way out (also the driver's restart).
class CalcScope {
 public:
  CalcScope(bool check_run, WallMaximum* maximum)
      : check_run_(check_run), mask_(Xtr_Result_Mask()) {
    if (check_run_) Begin_Wall_Nachweis_Run(maximum);
    Set_Xtr_Result_Mask(kCheckMask);
  }
  ~CalcScope() {
    Release_Wall_Beam();
    if (check_run_) End_Wall_Nachweis_Run();
    Set_Xtr_Result_Mask(mask_);
  }
  CalcScope(const CalcScope&) = delete;
  CalcScope& operator=(const CalcScope&) = delete;

 private:
  bool check_run_;
  int mask_;
};

}  // namespace

int Setup_Wall_Beam(Ergebnisgruppe* group, LoadModel* model, int stage, int mode) {
  ComponentData* c = Wall_Component();
  if (!c || stage < 0 || stage >= Max_Stages) return 0;
  Release_Wall_Beam();
  beam.stage = stage;
  beam.mode = mode;
  beam.group = group;
  beam.model = model;
  Set_Wall_Result_Model(model);

  beam.temp = Free_Einwirkungsgruppe(beam.temp);
  beam.temp = build_actions(group, model, stage);
  beam.saved = Cur_Einwirkungsgruppe;
  beam.actions_switched = true;
  Cur_Einwirkungsgruppe = beam.temp;

  fill_section_records(*c);
  Init_TruvSection(&beam.section, &Wall_Section_Ops, nullptr);
  beam.section_made = true;
  Attach_TruvBond(Create_TruvBond(&beam.section, 2), &beam.section);
  return Define_Wall_Supports();
}

int Wall_Beam_Stage() { return beam.stage; }

const TruvSection* Get_Wall_Beam_Section() { return beam.section_made ? &beam.section : nullptr; }

void Release_Wall_Beam() {
  free_section();
  Set_Wall_Result_Model(nullptr);
  beam.group = nullptr;
  beam.model = nullptr;
  beam.stage = -1;
  if (beam.actions_switched) Cur_Einwirkungsgruppe = beam.saved;
  beam.actions_switched = false;
  beam.saved = nullptr;
}

int Calc_Wall_Beam(Ergebnisgruppe* group, LoadModel* model, int stage, int mode, int kind,
                   WallMaximum* maximum) {
  Calc_Part_Scope timed(kPartBeam);
  const bool check_run = kind >= 1 && kind <= 3;
  CalcScope scope(check_run, maximum);
  beam.cut = false;
  beam.elements_cut = false;
  beam.unsettled.clear();
  beam.withheld_passive.clear();
  beam.centroid_support_depth = 0.0;
  beam.model_changed = mode == kBeamWithoutPassive || mode == kBeamPassiveAtCentroid ||
                       mode == kBeamPassiveAtFoot;
  beam.failure.clear();
  if (!Setup_Wall_Beam(group, model, stage, mode)) return 0;

  const int no_check = check_run ? 0 : 1;
  int result = 0;
  if (mode == kBeamWithoutPassive) {
    for (int r = 0; r < rows_of(model); ++r) {
      const auto i = static_cast<std::size_t>(r);
      const double factor = i < model->passive_adjustment.size() ? model->passive_adjustment[i] : 1.0;
      const double e = i < model->passive_resultant.e_h.size() ? model->passive_resultant.e_h[i] : 0.0;
      beam.withheld_passive.push_back(factor != 0.0 ? e / factor : 0.0);
      scale_passive(model, r, 0.0);
      rebuild_row(model, r);
    }
    result = calculate(no_check);
  } else if (toe_mobilised()) {
    result = mobilise_at_toe(no_check);
  } else if (mode == kBeamPassiveAtCentroid || mode == kBeamPassiveAtFoot) {
    result = adjust_passive(check_run);
  } else {
    result = calculate(no_check);
  }
  // A mechanism (the solver dropped a degree of freedom) has no meaningful results.
  if (result && system_singular()) result = 0;
  beam.failure = result == 0 ? First_Solver_Status_Event() : std::string();
  beam.cut = ClcTruv_LoadcasesCut() != 0;
  beam.elements_cut = ClcTruv_ElementsCut() != 0;
  return result;
}

bool Wall_Beam_Cut() { return beam.cut; }

bool Wall_Beam_Changed_Model() { return beam.model_changed; }
const std::string& Wall_Beam_Failure() { return beam.failure; }

const std::vector<UnsettledRow>& Wall_Beam_Unsettled_Rows() { return beam.unsettled; }

const std::vector<double>& Wall_Beam_Withheld_Passive() { return beam.withheld_passive; }
double Wall_Beam_Centroid_Support_Depth() { return beam.centroid_support_depth; }

void Set_Passive_Adjustment_Bound(int adjustments) {
  row_adjustment_bound = adjustments > 0 ? adjustments : kMaxRowAdjustments;
}

bool Wall_Beam_Elements_Cut() { return beam.elements_cut; }

int Wall_Beam_Row_Limit() { return ClcTruv_GetLoadcaseLimit(); }

int Calc_Wall_Beam_Kollektive(Ergebnisgruppe* group, LoadModel* model, int stage, int mode) {
  return Calc_Wall_Beam(group, model, stage, mode, 0, nullptr);
}

int Define_Wall_Supports() {
  const ComponentData* c = Wall_Component();
  const Aushubzustand* s = stage_record();
  if (!beam.section_made || !c || !s) return 0;
  const bool at_spring =
      ((beam.mode == kBeamPassiveAtCentroid || beam.mode == kBeamOnce2) && !toe_mobilised()) ||
      beam.mode == kBeamWithoutPassive;
  if (!add_support(kAxial, kRigid, 1.0, 0.0)) return 0;
  // The depth of the transverse foot support, where the reactions table reads the foot's
  // reactions: the wall's foot, or the spring that replaces it. The Blum foot keeps its
  // reaction at the foot even when a spring takes the place of the clamping.
  double foot = beam_length();
  switch (s->foot_support) {
    case 0:
      if (!add_support(kTransverse, kRigid, 1.0, 0.0)) return 0;
      if (at_spring ? !add_support(kTransverse, kRigid, Get_Foot_Spring_Pos(0), 0.0)
                    : !add_support(kRotation, kRigid, 1.0, 0.0))
        return 0;
      if (at_spring) beam.centroid_support_depth = Get_Foot_Spring_Depth(beam.stage);
      break;
    case 1:
    case 2:
    case 3:
      if (!add_support(kTransverse, kRigid, at_spring ? Get_Foot_Spring_Pos(s->foot_support) : 1.0,
                       0.0))
        return 0;
      if (at_spring) foot = beam.centroid_support_depth = Get_Foot_Spring_Depth(beam.stage);
      break;
    default:
      break;
  }
  beam.foot_spring_depth[static_cast<std::size_t>(beam.stage)] = foot;
  const int anchors = std::min(c->anchor_count, static_cast<int>(c->anchors.size()));
  for (int i = 0; i < anchors; ++i) {
    const Anker& a = c->anchors[static_cast<std::size_t>(i)];
    if (!Is_Anker_Aktiv(*c, *s, i)) continue;
    if (!add_support(kTransverse, a.anchor_stiffness, relative(a.anchor_level),
                     -a.anchor_angle * kDegree))
      return 0;
  }
  const int supports = std::min(c->support_count, static_cast<int>(c->supports.size()));
  for (int i = 0; i < supports; ++i) {
    const Auflager& a = c->supports[static_cast<std::size_t>(i)];
    if (!Is_Auflager_Aktiv(*c, *s, i)) continue;
    const double t = relative(a.support_level);
    const double angle = -a.support_angle * kDegree;
    if (!add_direction(kTransverse, a.kind_y, a.spring_y, t, angle) ||
        !add_direction(kAxial, a.kind_z, a.spring_z, t, angle) ||
        !add_direction(kRotation, a.kind_m, a.spring_m, t, angle))
      return 0;
  }
  return 1;
}

double Get_Foot_Spring_Pos(int foot_mode) {
  const Aushubzustand* s = stage_record();
  if (!s) return 0.0;
  const double l = beam_length();
  double depth = passive_centroid(beam.model);
  if (foot_mode == 4) {
    const double z_a = s->excavation_level;
    switch (s->passive_centroid_mode) {
      case 0: break;
      case 1: depth = z_a + (l - z_a) * 0.6000000000000001; break;
      case 2: depth = z_a + (l - z_a) * s->passive_centroid_x; break;
      default: depth = 0.0; break;
    }
  }
  beam.foot_spring_depth[static_cast<std::size_t>(beam.stage)] = depth;
  return relative(depth);
}

double Get_Foot_Spring_Depth(int stage) {
  return stage >= 0 && stage < Max_Stages ? beam.foot_spring_depth[static_cast<std::size_t>(stage)]
                                          : 0.0;
}

int Count_Lager_Punkte() {
  const ComponentData* c = Wall_Component();
  return c ? c->anchor_count + c->support_count + 2 : 2;
}

int Get_Wall_Beam_Count() { return 1; }

// --- Driver hooks -----------------------------------------------------------------------------

int Init_Beam_Calc_Settings(Beam_Calc_Settings* s) {
  s->check_input = "NWIN.TMP";
  s->solver_list = "CMSG.OLI";
  s->error_list = "NMSG.OLI";
  s->detail_list = "NWLB.OLI";
  s->result_list = "_ERG.OLI";
  const int wall[3] = {kWallComponents, 2 * kWallComponents, kWallComponents};
  const int support[3] = {kSupportComponents, 2 * kSupportComponents, kSupportComponents};
  std::memcpy(s->wall_components, wall, sizeof wall);
  std::memcpy(s->support_components, support, sizeof support);
  s->event_mask = 6;
  s->problem_flags = 9;
  s->extra_point_values = 21;
  // The depths of the earth-pressure records follow from the soil and the loads (a strip's
  // band edge, a water level, a layer): two of them a fraction of a millimetre apart made an
  // element too stiff for the elimination to keep the rest of the wall's stiffness (seed
  // 1339 of the property campaign: the foot's shear force off by 16 %). A millimetre is
  // below every depth the engineer enters or the lists print.
  s->load_node_tolerance = 0.001;
  TruvElementParams p{};
  p.max_steps = 50;
  p.reserved = 0;
  for (int k = 0; k < 7; ++k) {
    p.state_tol[k] = 1e-7;
    p.force_tol[k] = 1e-4;
  }
  s->params = p;
  s->options = TruvElementOptions{1.0, 1.0, 1.0, 0.5, 1.0};
  s->result_file_arg = 0;
  Count_Lager_Punkte();
  return 1;
}

int Define_Wall_Section() {
  Define_Section(0, beam_length(), &beam.section);
  return 1;
}

int Define_Wall_Springs() {
  Define_Bond_Springs(0, beam_length(), &beam.section);
  return 1;
}

int Get_BoundCond_Values(void* object, double* values, double* matrix) {
  if (object && values && matrix) {
    std::fill_n(values, 11, 0.0);
    std::fill_n(matrix, 11 * 11, 0.0);
  }
  return 0;
}

int Get_Extra_Point_Count() { return 0; }
int Get_Extra_Point(int, int, double*, int, int) { return 0; }
int Is_Beam_Collective_Check(int) { return 0; }
int Get_Constant_Zero() { return 0; }
TruvSection* Get_Beam_Section_At(TruvSection*) { return nullptr; }

int Write_Nachweis_Input_Extra(std::FILE*) { return 1; }
int Process_Wall_Result_File(int) {
  Calc_Wall_Nachweise();
  return 1;
}
int Process_Support_Result_File(int) {
  Calc_Support_Nachweise();
  return 1;
}

void Reset_Wall_Beam_State() {
  Release_Wall_Beam();
  Free_Einwirkungsgruppe(beam.temp);
  beam = BeamModelState{};
  row_adjustment_bound = kMaxRowAdjustments;
  Reset_Wall_Results();
}

void Register_Wall_Beam_Hooks() {
  BeamWallHooks h{};
  h.init_settings = Init_Beam_Calc_Settings;
  h.define_section = Define_Wall_Section;
  h.define_springs = Define_Wall_Springs;
  h.get_boundcond_values = Get_BoundCond_Values;
  h.get_extra_point_count = Get_Extra_Point_Count;
  h.get_extra_point = Get_Extra_Point;
  h.get_section_at = Get_Beam_Section_At;
  h.is_collective_check = Is_Beam_Collective_Check;
  h.get_load_item = Get_Wall_Load_Item;
  h.get_point_load = Get_Wall_Point_Load;
  h.fill_wall_point_desc = Fill_Wall_Point_Desc;
  h.fill_support_point_desc = Fill_Support_Point_Desc;
  h.fill_wall_desc_lastfall = Fill_Wall_Result_Desc_Lastfall;
  h.fill_wall_desc_extremierung = Fill_Wall_Result_Desc_Extremierung;
  h.fill_wall_desc_lastkollektiv = Fill_Wall_Result_Desc_Lastkollektiv;
  h.fill_support_desc_lastfall = Fill_Support_Result_Desc_Lastfall;
  h.fill_support_desc_extremierung = Fill_Support_Result_Desc_Extremierung;
  h.fill_support_desc_lastkollektiv = Fill_Support_Result_Desc_Lastkollektiv;
  h.init_wall_components = Init_Wall_Result_Components;
  h.init_wall_extr_components = Init_Wall_Extr_Result_Components;
  h.init_support_components = Init_Support_Result_Components;
  h.init_support_extr_components = Init_Support_Extr_Result_Components;
  h.select_lastkollektiv_result = Select_Lastkollektiv_Result;
  h.write_input_extra = Write_Nachweis_Input_Extra;
  h.process_wall_result_file = Process_Wall_Result_File;
  h.process_support_result_file = Process_Support_Result_File;
  Set_Beam_Wall_Hooks(h);

  CalcProgressHooks progress{};
  progress.open = Open_Calc_Progress;
  progress.set_range = Set_Calc_Progress_Range;
  progress.set_text = Set_Calc_Progress_Text;
  progress.refresh = Refresh_Calc_Progress;
  progress.begin_section = Begin_Calc_Progress_Section;
  progress.reset = Reset_Calc_Progress;
  progress.close = Close_Calc_Progress;
  progress.step = Step_Calc_Progress;
  Register_Calc_Progress_Hooks(progress);
}

bool Wall_Section_Given(const WallData& wall) {
  const WallSection s = wall_section(wall);
  return s.area > 0.0 && s.iy > 0.0;
}

void Wall_Beam_Stiffness(const WallData& wall, double* e, double* inertia) {
  const WallSection s = wall_section(wall);
  *e = s.e;
  *inertia = s.iy;
}
