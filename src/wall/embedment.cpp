// The embedment iterations of the foot-support check (see stage_calc.h): Blum, free earth
// support and the degree of fixity, the pile-driving allowance, and the lengthening of the
// foot until the stage's earth-resistance check holds.
//
// The iterations evaluate trial foot depths: the stage's foot depth becomes the trial, the
// check's load model is built anew and the wall is solved for every row of the group. A beam
// calculation that the driver abandoned leaves no usable results, so it fails the iteration
// like a missing solution does; no step ever reads the results of an earlier depth.
//
// Module state: the iteration bounds and the switch of the row-wise Blum search
// (wall_state.stage: bounds, blum_by_row); the foot results of each stage (results).
#include "wall/stage_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/calc_abort.h"
#include "beam/problem.h"
#include "checkengine/beam_driver.h"
#include "component/component.h"
#include "component/value_ranges.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"
#include "wall/beam_model.h"
#include "wall/calc_logs.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/erddruck_model.h"
#include "wall/kept_model.h"
#include "wall/stage_internal.h"
#include "wall/wall_checks.h"

using namespace stage_detail;

namespace {

// Whether a load case of a permanent action acts in the stage (the soil's own weight is
// one): without one the earth pressures come from the variable loads alone, and no foot
// depth holds the wall.
bool permanent_load_case_active(int stage) {
  for (int j = 0; j < Get_Lastfall_Count(); ++j)
    if (Get_Lastfall_Einwirkung_Typ(j) == 0 && Get_Lastfall_Aushub_Flag(j, stage) != 0)
      return true;
  return false;
}

// The lines after the stage's name say why the search ended where it knows it: the depth it
// reached, the bound, the value at that depth; and the likely cause of a stage that has no
// permanent load case switched on, in the words of the calculation's refusal of a stage
// without any.
[[noreturn]] void fail(int stage, const char* message, const std::vector<std::string>& causes = {}) {
  const ComponentData* c = component();
  std::string name = c != nullptr ? c->stages[static_cast<std::size_t>(stage)].name : "";
  name.erase(name.find_last_not_of(' ') + 1);
  char line[120];
  std::snprintf(line, sizeof line, "Aushubzustand %d: %s", stage + 1, name.c_str());
  Init_Message();
  Fill_Message(message);
  Fill_Message(line);
  // The likely cause first, then what the search found.
  if (!permanent_load_case_active(stage))
    Fill_Message("Es ist kein Lastfall einer ständigen Einwirkung aktiv (Aushub, Seite "
                 "\"Lastfälle\")."_cp);
  for (const std::string& cause : causes) Fill_Message(cause.c_str());
  // A search that ends where the seepage lifts the soil in front (its last trial's passive
  // side) names that cause: no foot in that soil holds the wall.
  if (c != nullptr && c->seepage_heave_weight < 0.0) {
    const Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
    std::snprintf(line, sizeof line,
                  "Auftrieb vor dem Wandfuß: \xC0' + i_p \xC0w < 0 unter dem Wasserstand "
                  "luftseitig z = %.2f m"_cp,
                  a.water_level_air_side);
    Fill_Message(line);
  }
  Draw_Message();
  throw Calc_Restart{0};
}

template <typename... Values>
std::string line_of(const char* format, Values... values) {
  char line[160];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

const char* no_solution() { return "Abbruch der Iteration, keine Lösung gefunden:"_cp; }
const char* no_solution_2() { return "Abbruch der Iteration, keine Lösung 2 gefunden:"_cp; }

FootArgs foot_args(const ComponentData& c) {
  FootArgs a;
  const int kind = c.wall.wall_kind;
  if (c.standard == 0 && c.footing_safety == 1)
    a.b = kind == 0 ? 1.5 : kind == 1 ? 2.0 : -1.0;
  a.c = c.eb14_factor;
  a.cut = kind == 1 && c.soldier_pile_delta_eah != 1 ? 1 : 0;
  return a;
}

}  // namespace

namespace stage_detail {

Ergebnisgruppe* group_by_standard(int s, ErgebnisgruppeId g0, ErgebnisgruppeId g1,
                                  ErgebnisgruppeId g2) {
  return Get_Ergebnisgruppe(s == 0 ? g0 : s == 1 ? g1 : g2);
}

// The model arguments of the earth-resistance check: under DIN 1054:1976 its passive
// divisor, the global safety 1.5 of a sheet-pile wall and 2.0 of a soldier-pile or bored-pile
// wall (not the analysis model's default of 1.5 and 1.0, see foot_args), with no EB 14
// factor; under the later editions the edition's partial factor and the EB 14 adaptation
// factor, which is handed on for a bored-pile wall too but which the model divides a
// soldier-pile wall's passive pressure by alone (Get_Erddruck_Faktoren).
FootArgs resistance_args(const ComponentData& c) {
  FootArgs a;
  const int kind = c.wall.wall_kind;
  if (c.standard == 0) a.b = kind == 0 ? 1.5 : 2.0;
  else if (kind != 0) a.c = c.eb14_factor;
  return a;
}

}  // namespace stage_detail

namespace {

constexpr int kResistanceIds[3] = {413, 443, 459};
// Trials of the search for the depth at which the earth-resistance check holds; a few
// suffice, the bound is a guard.
constexpr int kResistanceTrials = 60;
// How far a collective solved alone must exceed the earth-resistance limit to fail the
// trial for all collectives (see lengthen_for_resistance).
constexpr double kRowMargin = 1e-6;

// The stage's earth-resistance check when the set holds it and it is wanted, else null.
Nachweis* resistance_check(int standard) {
  const int id = kResistanceIds[std::clamp(standard, 0, 2)];
  if (Cur_Nachweisgruppe == nullptr || !Is_Nachweis_Wanted(id)) return nullptr;
  for (int32_t i = 0; i < Count_Nachweis(Cur_Nachweisgruppe); ++i) {
    Nachweis* check = Get_Nachweis(Cur_Nachweisgruppe, i);
    if (check != nullptr && check->check_type == id) return check;
  }
  return nullptr;
}

struct Iteration {
  int stage;
  Aushubzustand* a;
  Ergebnisgruppe* group;
  LoadModel* model;
  FootArgs args;
  AushubErgebnis* result;
  // The allowance of the last pass where it follows from the solution's forces.
  double carried = 0.0;

  int rows() const { return static_cast<int>(group->rows.size()); }

  // The pile-driving allowance of a trial foot depth z. The seepage gradients run to the
  // wall's real foot, so a trial takes the allowance its depth will get: the embedment is
  // then found with the gradients of the ordinates the checks print.
  double trial_allowance(double z) const {
    return a->driving_depth_mode == 0 ? (z - a->excavation_level) * a->driving_depth_factor
                                      : carried;
  }

  bool has_passive(int row) const {
    return row < static_cast<int>(model->passive_counts.size()) &&
           model->passive_counts[static_cast<std::size_t>(row)] > 0 &&
           model->passive_results[static_cast<std::size_t>(row)] != nullptr;
  }
  double bottom_passive(int row) const {
    const int n = model->passive_counts[static_cast<std::size_t>(row)];
    return model->passive_results[static_cast<std::size_t>(row)][n - 1].e_h_unten;
  }
  double foot(int row, int k) const {
    double v = 0.0;
    Get_Foot_Value(row, k, &v);
    return v;
  }
  double support(int row, int k, double z) const {
    double v = 0.0;
    Get_Support_Value_At(row, k, z, &v);
    return v;
  }

  // Solves the wall at depth z; step > 0 moves the bar. A failed solution ends the
  // iteration: its results are not those of this depth. So does a trial depth at which a
  // millimetre is lost in the last digit (or no number): the steps and tolerances of the
  // iterations cannot move there, and a step that vanished would pass for convergence.
  // A step compares the rows, so it also ends when the beam analysis left rows out: the
  // depth would follow the rows it kept.
  void evaluate(double z, int step, const char* message) {
    Stop_Calc_On_Signal();
    if (message != nullptr && !(z + 0.001 > z)) fail(stage, message);
    a->foot_level = z;
    if (step > 0) a->driving_depth_addition = trial_allowance(z);
    Build_Erddruck_Model(stage, group, model, 1, args.b, args.c, args.cut, 1);
    if (step > 0) Step_Progress_Bar(15 * step, 2);
    const int ok = Calc_Wall_Beam_Kollektive(group, model, stage, 0);
    if (step > 0) Step_Progress_Bar(15 * step, 1);
    if (ok == 0 && message != nullptr && Wall_Beam_Elements_Cut()) {
      char line[160];
      std::snprintf(line, sizeof line,
                    "Abbruch der Iteration, die Wand bis %.2f m braucht mehr als %d Elemente:",
                    z, kTruvMaxElements);
      fail(stage, line);
    }
    if (ok == 0 && message != nullptr)
      fail(stage, message, {line_of("Stabwerksberechnung ohne Lösung bei z = %.2f m"_cp, z)});
    if (step > 0 && Wall_Beam_Cut()) {
      char line[160];
      std::snprintf(line, sizeof line,
                    "Abbruch der Iteration, die Stabwerksberechnung nimmt höchstens %d der "
                    "%d Lastkollektive auf:"_cp,
                    Wall_Beam_Row_Limit(), rows());
      fail(stage, line);
    }
  }

  // Pile-driving allowance for the computed foot depth t.
  void allowance(double t, double lower) {
    if (a->driving_depth_mode == 0) {
      a->driving_depth_addition = (t - a->excavation_level) * a->driving_depth_factor;
      allowance_within_bound();
      return;
    }
    const double e = result->passive_foot;
    double add = e != 0.0 ? args.b * result->foot_force / (2.0 * e) : lower;
    if (!std::isfinite(add) || add < lower) add = lower;
    a->driving_depth_addition = add;
    allowance_within_bound();
  }

  // The foot with its allowance lies no deeper than the foot itself may: the stage is saved
  // with both, and a depth the reader refuses would lose the wall at its next start.
  void allowance_within_bound() const {
    if (a->foot_level + a->driving_depth_addition <= Max_Wall_Depth) return;
    char line[160];
    std::snprintf(line, sizeof line,
                  "Abbruch der Iteration, der Fußpunkt mit Rammtiefenzuschlag liegt tiefer als "
                  "%.2f m (größte Tiefe der Eingabedatei):"_cp,
                  Max_Wall_Depth);
    fail(stage, line);
  }

  // A trial depth at or above the excavation level is moved back towards (factor > 0) or
  // mirrored through (factor < 0) the last depth z until it lies below. Where the depths
  // are so large that the step is lost in their last digit, or z itself lies at the level,
  // no trial gets there: the iteration has no solution. The bound exceeds the binary orders
  // of a double, so every move that can succeed does.
  double below_excavation(double z, double next, double factor, const char* message) const {
    constexpr int kMaxMoves = 2200;
    for (int k = 0; next <= a->excavation_level; ++k) {
      if (k == kMaxMoves) fail(stage, message);
      next = z + factor * (next - z);
    }
    if (!std::isfinite(next)) fail(stage, message);
    return next;
  }

  // No wall is embedded ten times its height below the excavation (at least 10 m): a
  // passive side that cannot hold the wall would otherwise walk its steps down for
  // kilometres, every trial a larger beam. Nor deeper than the input file holds a level:
  // the foot and the last layer taken down to it are saved with the wall, and a depth the
  // reader refuses would lose the wall at its next start.
  double ten_times() const { return a->excavation_level + 10.0 * std::max(a->excavation_level, 1.0); }
  double deepest() const { return std::min(ten_times(), Max_Wall_Depth); }

  // A trial below the deepest foot ends the search with the bound in its message.
  void within_bound(double next) const {
    if (!(next > deepest())) return;
    at_bound();
  }

  [[noreturn]] void at_bound(const std::vector<std::string>& causes = {}) const {
    char line[160];
    std::snprintf(line, sizeof line,
                  ten_times() <= Max_Wall_Depth
                      ? "Abbruch der Iteration, keine Einbindetiefe bis %.2f m (zehnfache Aushubtiefe):"_cp
                      : "Abbruch der Iteration, keine Einbindetiefe bis %.2f m (größte Tiefe der Eingabedatei):"_cp,
                  deepest());
    fail(stage, line, causes);
  }

  // The foot found, when it lies no deeper than the input file holds a level (the free
  // foot and Blum's foot lie a little below their solution).
  void settle_foot(double z) {
    if (!(z <= Max_Wall_Depth)) at_bound();
    a->foot_level = z;
  }

  void steps_log(const char* format, int count) {
    char line[64];
    std::snprintf(line, sizeof line, format, count);
    log_row(line);
  }

  // No iteration: a failed solution leaves what results there are, as for every other check.
  void fixed_on_rock() {
    evaluate(a->foot_level, 0, nullptr);
    double f = -999000000000.0;
    for (int r = 0; r < rows(); ++r) f = std::max(f, foot(r, 4));
    result->foot_force = f;
  }

  // The smallest foot shear force at depth z over the collectives with a passive side, the
  // residual of the free earth support (negative: the toe still needs its support), with the
  // foot values of the collective that gives it. Where no collective has a passive side there
  // is no residual to follow, and the search has no solution.
  double free_residual(double z, int step) {
    evaluate(z, step, no_solution());
    double r = 0.0;
    int best = -1;
    for (int row = 0; row < rows(); ++row) {
      if (!has_passive(row)) continue;
      const double v = foot(row, 4);
      if (best < 0 || v < r) {
        r = v;
        best = row;
      }
    }
    if (best < 0 || !std::isfinite(r)) fail(stage, no_solution());
    result->foot_force = r;
    result->passive_foot = args.b * bottom_passive(best);
    result->rotation = result->rotation2 = foot(best, 2);
    Step_Progress_Bar(15 * step, 0);
    return r;
  }

  // The cap of the free support's steps: the last trial's depth and force.
  [[noreturn]] void free_unsettled(int counter) const {
    fail(stage, no_solution(),
         {line_of("Querkraft am Wandfuß nach %d Schritten nicht eingestellt:"_cp, counter),
          line_of("zuletzt Q = %.2f kN/m bei z = %.2f m"_cp, result->foot_force, a->foot_level)});
  }

  // The fixity's search that ends without its root: the last trial's rotation and the target.
  [[noreturn]] void fixity_unsettled(int counter, double target) const {
    fail(stage, no_solution_2(),
         {line_of("Fußverdrehung zum Einspanngrad nach %d Schritten nicht eingestellt:"_cp, counter),
          line_of("zuletzt %.3e bei z = %.2f m, Ziel %.3e"_cp, result->rotation2, a->foot_level, target)});
  }

  // Free earth support: the shallowest foot depth at which the design earth resistance in
  // front balances the moment about the supports, i.e. the first depth below the excavation
  // at which the smallest foot shear force of the collectives turns from negative (the toe
  // needs its support) to zero. The residual need not be monotone in the depth: a layer, a
  // strip load's band of pressure or cohesion can make it fall again below a root, and an
  // anchor or a strut near the excavation can hold a wall that barely enters the soil (the
  // residual starts positive: the toe leans on the retained soil) while a longer one needs
  // the resistance in front. A secant from an arbitrary start landed on any of these roots,
  // or on none, so nearby inputs got feet metres apart. The depths are walked down from the
  // excavation (the first trial 0.01 m below it) in steps of a tenth of the embedment
  // reached, at least 0.25 m and at most 1 m: past a stretch held without embedment, then on
  // until the residual turns, and the root is closed in within that bracket to 5 mm, the
  // foot set 0.01 m below it; where three trials turn back from zero, a trial at the vertex
  // of their parabola finds a crossing the steps would pass over. The depth so follows the
  // inputs continuously unless a root itself appears or vanishes, and a stronger soil, whose
  // residual is larger at every depth, never gets a deeper one.
  void free_support() {
    const double za = a->excavation_level;
    const double p = a->fixity_degree;
    constexpr double kTolerance = 0.005;
    // Without a collective (a generation cut at its limit) no depth has a residual.
    if (rows() == 0) fail(stage, no_solution());
    int counter = 0;
    auto steps_left = [&] {
      if (counter >= state.bounds.free_steps) free_unsettled(counter);
    };
    // At a layer boundary the pressures' slopes change: the residual has a kink there, and
    // where it rises through a stronger layer above a weaker one its peak is the kink itself,
    // which a step across the boundary and the parabola of smooth trials pass over (seed
    // 3757: in sand over clay the residual peaks at the boundary 4.70 m, -0.34 kN/m, and
    // with phi of the sand x 1.001 above zero; the steps and the parabola's vertex, -0.08,
    // missed it up to x 1.0028 and took the root 1.9 m deeper). Every boundary below the
    // excavation is therefore a trial of the walk.
    std::vector<double> boundaries, water_kinks;
    if (const ComponentData* c = component())
      for (int i = 0; i + 1 < c->layer_count && i < static_cast<int>(c->layers.size()); ++i)
        if (c->layers[static_cast<std::size_t>(i)].bottom_level > za + 0.01)
          boundaries.push_back(c->layers[static_cast<std::size_t>(i)].bottom_level);
    // So is the trial whose real foot (with its allowance) reaches a water level: there the
    // seepage path on that side begins, and its gradient grows without bound as the path
    // shortens (i_p ~ 1/sqrt(h_p)), so the residual turns with an infinite slope. Where it
    // peaks there, a root just above the level was passed over by a step across it, and the
    // foot jumped to the deeper root as the front water level or the excavation moved by a
    // millimetre (front water 11.585 m of the anchored example: t1 3.11 -> 2.95 m). The trial
    // lies a hair above the level, on the side without the path: the limit the gradient
    // takes there is that of the path just reaching it.
    if (const ComponentData* c = component(); c != nullptr && Seepage_Follows_Foot(*c, *a)) {
      const double f = a->driving_depth_mode == 0 ? a->driving_depth_factor : 0.0;
      for (const double level : {std::max(za, a->water_level_air_side), a->water_level_earth_side}) {
        // z + allowance(z) = level, the allowance as trial_allowance gives it.
        const double z = (a->driving_depth_mode == 0 ? (level + za * f) / (1.0 + f) : level - carried) -
                         1e-7;
        if (z > za + 0.01 && z < deepest() && std::isfinite(z)) {
          boundaries.push_back(z);
          water_kinks.push_back(z);
        }
      }
    }
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
    auto step_below = [&](double z) {
      const double next = z + std::clamp(0.1 * (z - za), 0.25, 1.0);
      const auto b = std::upper_bound(boundaries.begin(), boundaries.end(), z + 0.001);
      return b != boundaries.end() && *b < next ? *b : next;
    };
    struct Trial {
      double z, r;
    };
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    auto trial = [&](double z) { return Trial{z, free_residual(z, ++counter)}; };
    // The walk: t1 the latest trial, t0 the one before it on the same side of zero (z NaN:
    // none). `held`: no trial yet where the toe needs its support. A wall held at every depth
    // down to the bound has no free earth support.
    Trial t0{kNone, kNone}, t1 = trial(za + 0.01);
    bool held = t1.r >= 0.0;
    // The trial before t1 whichever its side, for the peaks at the boundaries.
    Trial before{kNone, kNone};
    result->free_peak_z = result->free_peak_q = 0.0;
    result->free_peak_at_water = false;
    result->free_root_peak_z = result->free_root_peak_q = 0.0;
    // The largest |residual| of the walk: a peak further from zero than 5 % of it is no root
    // that a small change makes (the large wall's peaks of -46 to -326 kN/m).
    double largest = std::fabs(t1.r);
    Trial lo{}, hi{};
    for (;;) {
      steps_left();
      if (!(t1.z < deepest())) {
        // With a degree of fixity the free root lies at the excavation itself: the fixity's
        // search starts from there (a pit 1 cm deeper has its free root just below it).
        if (held && p >= 0.01) {
          fixity(za + 0.01);
          return;
        }
        if (held)
          fail(stage, "Keine sinnvolle Lösung der Einbindetiefe gefunden"_cp,
               {line_of("Querkraft am Wandfuß von z = %.2f bis %.2f m nirgends negativ:"_cp, za + 0.01, t1.z),
                line_of("die Anker und Steifen halten den Aushubzustand ohne Erdwiderstand vor dem Wandfuß;"_cp),
                line_of("Fußpunkt vorgeben"_cp)});
        at_bound({line_of("Querkraft am Wandfuß dort noch negativ: Q = %.2f kN/m"_cp, t1.r)});
      }
      double next = step_below(t1.z);
      // Where the residual heads for a root within the step, the trial goes just past it.
      if (!held && std::isfinite(t0.z) && t1.r > t0.r) {
        const double root = t1.z - t1.r * (t1.z - t0.z) / (t1.r - t0.r);
        if (root > t1.z) next = std::min(next, root + 0.01 + 0.2 * (root - t1.z));
        // ...but not past a boundary that the step stops at: the peak may be there.
        const auto b = std::upper_bound(boundaries.begin(), boundaries.end(), t1.z + 0.001);
        if (b != boundaries.end() && *b < next) next = *b;
      }
      const Trial t2 = trial(std::min(next, deepest()));
      if (std::isfinite(t2.r)) largest = std::max(largest, std::fabs(t2.r));
      // A boundary where the residual rose to a peak short of zero: a small change that lifts
      // the peak across zero makes a root there, and the foot jumps up to it; the chapter
      // names the boundary and the peak.
      if (std::binary_search(boundaries.begin(), boundaries.end(), t1.z) && t1.r < 0.0 &&
          std::isfinite(before.r) && before.r < t1.r && t2.r < t1.r &&
          -t1.r <= 0.05 * largest &&
          (result->free_peak_z == 0.0 || t1.r > result->free_peak_q)) {
        result->free_peak_z = t1.z;
        result->free_peak_q = t1.r;
        result->free_peak_at_water =
            std::find(water_kinks.begin(), water_kinks.end(), t1.z) != water_kinks.end();
      }
      // Three trials that turn back from zero (a dip of a held residual, a rise of one that is
      // not) may pass it between them, unseen by the steps: where the vertex of the parabola
      // through them lies between the outer two and across zero, a trial there decides.
      if (std::isfinite(t0.z) && (held ? t1.r < t0.r && t1.r <= t2.r : t1.r > t0.r && t1.r >= t2.r)) {
        const double d01 = (t1.r - t0.r) / (t1.z - t0.z), d12 = (t2.r - t1.r) / (t2.z - t1.z);
        const double curve = (d12 - d01) / (t2.z - t0.z);
        const double zv = 0.5 * (t0.z + t1.z) - d01 / (2.0 * curve);
        const double rv = t0.r + d01 * (zv - t0.z) + curve * (zv - t0.z) * (zv - t1.z);
        if (zv > t0.z && zv < t2.z && (held ? rv < 0.0 : rv >= 0.0)) {
          const Trial tv = trial(zv);
          if (held && tv.r < 0.0) {
            lo = tv;
            hi = zv < t1.z ? t1 : t2;
            break;
          }
          if (!held && tv.r >= 0.0) {
            lo = zv < t1.z ? t0 : t1;
            hi = tv;
            break;
          }
        }
      }
      if (!held && t2.r >= 0.0) {
        lo = t1;
        hi = t2;
        break;
      }
      if (held && t2.r < 0.0) {
        held = false;
        t0 = Trial{kNone, kNone};
      } else {
        t0 = t1;
      }
      before = t1;
      t1 = t2;
    }
    // A root whose bracket ends at a layer boundary may lie on a peak of the residual there,
    // the counterpart of the peak short of zero above: the residual rose through the layer
    // above and falls again in the one below, so that a change that lowers the peak below zero
    // moves the root down to the next one, metres deeper (seed 79511, stage 2: phi of the
    // layer above x 1.04 gives Q = +0.92 kN/m at the boundary 5.60 m and the root 5.57 m,
    // the seed itself -1.19 kN/m there and the root 8.12 m). A trial below the boundary
    // decides; the chapter names the boundary and the peak.
    if (!held && hi.r >= 0.0 && std::binary_search(boundaries.begin(), boundaries.end(), hi.z) &&
        std::find(water_kinks.begin(), water_kinks.end(), hi.z) == water_kinks.end()) {
      const double below = std::min(hi.z + std::clamp(0.1 * (hi.z - za), 0.05, 0.25), deepest());
      if (below > hi.z) {
        // The foot values of the bracket's end stand, not those of the trial below.
        const double force = result->foot_force, passive = result->passive_foot;
        const double rotation = result->rotation, rotation2 = result->rotation2;
        const Trial t = trial(below);
        result->foot_force = force;
        result->passive_foot = passive;
        result->rotation = rotation;
        result->rotation2 = rotation2;
        if (t.r < hi.r) {
          result->free_root_peak_z = hi.z;
          result->free_root_peak_q = hi.r;
        }
        // The bracket's end was the last trial: where the bracket needs no more, the
        // iteration's state is that of its end again.
        if (!(hi.z - lo.z > kTolerance)) trial(hi.z);
      }
    }
    // The root within [lo, hi] (lo.r < 0 <= hi.r): false position with the Illinois
    // weighting, each trial kept a little inside the bracket so that it closes to the
    // tolerance from both sides.
    double w_lo = lo.r, w_hi = hi.r;
    int kept = 0;  // > 0: lo kept in a row, < 0: hi
    while (hi.z - lo.z > kTolerance) {
      steps_left();
      double z = lo.z - w_lo * (hi.z - lo.z) / (w_hi - w_lo);
      if (!std::isfinite(z)) z = 0.5 * (lo.z + hi.z);
      z = std::clamp(z, lo.z + 0.4 * kTolerance, hi.z - 0.4 * kTolerance);
      const Trial t = trial(z);
      if (t.r >= 0.0) {
        hi = t;
        w_hi = t.r;
        w_lo = kept > 0 ? 0.5 * w_lo : lo.r;
        kept = kept > 0 ? kept + 1 : 1;
      } else {
        lo = t;
        w_lo = t.r;
        w_hi = kept < 0 ? 0.5 * w_hi : hi.r;
        kept = kept < 0 ? kept - 1 : -1;
      }
    }
    const double solution = lo.z - lo.r * (hi.z - lo.z) / (hi.r - lo.r);
    // The foot lies 0.01 m below the root, but not past a water level the real foot reaches
    // within that centimetre: below it the residual falls steeply again (the peak the root
    // rose to), and the earth-resistance check there failed where the root just above held.
    double foot = solution + 0.01;
    for (const double k : water_kinks)
      if (k > solution && k < foot) foot = k;
    settle_foot(foot);
    allowance(a->foot_level, (a->foot_level - za) * p * 0.001);
    result->steps = counter;
    if (p < 0.01) {
      steps_log("%3d Iterationsschritte", counter);
      return;
    }
    fixity(solution);
  }

  // Degree of fixity: the foot rotation falls from that of free support towards nil (full
  // fixity) as the wall goes deeper, and p percent of fixity is the depth at which it has
  // fallen to (100 - p) percent. The rotation need not fall monotonically (several
  // collectives, a support close above the excavation, water on one side only), and it may
  // pass the target more than once or never, so the depth taken is the shallowest one at or
  // below the free support's where the largest rotation of the collectives reaches the
  // target: steps down from the free depth until the rotation passes it, then the bracket
  // narrowed to 5 mm and the root interpolated in it. A secant lands on whichever crossing
  // its steps lead to, and where there is none, on any depth at all.
  void fixity(double free_solution) {
    const double za = a->excavation_level;
    const double p = a->fixity_degree;
    double target = 0.0;
    int counter = 0;
    // The largest rotation at z less the target; the foot values of its collective are kept.
    auto residual = [&](double z) {
      if (counter >= state.bounds.fixity_steps) fixity_unsettled(counter, target);
      const int n = ++counter;
      evaluate(z, n, no_solution_2());
      double x = -9.9e100;
      int best = -1;
      for (int row = 0; row < rows(); ++row) {
        if (!has_passive(row)) continue;
        const double v = foot(row, 2);
        if (v > x) {
          x = v;
          best = row;
        }
      }
      if (best < 0) fail(stage, no_solution_2());
      result->foot_force = foot(best, 4);
      result->passive_foot = args.b * bottom_passive(best);
      result->rotation2 = x;
      Step_Progress_Bar(15 * n, 0);
      return x - target;
    };
    // phi0 is the rotation the search follows (the largest of the collectives) at the free
    // depth itself. The free search's last trial, a bracket's end on either side of its root,
    // gave the rotation of the collective with the smallest foot force there: another
    // quantity than the one compared with the target, whose sign could flip with a centimetre
    // of input where it was small, so that the target lay behind the start and the search
    // ended at once on the free depth: an anchor 1 cm lower moved the foot 0.35 m up; and
    // where two collectives reach their free depth together it is the other one's (2.17
    // instead of 2.60 mrad: the foot 0.14 m deeper for an anchor 1 cm lower).
    // The rotation starts on the side of phi0 (target = phi0 less p percent of it); the root
    // lies where the residual leaves that side.
    double lo = free_solution;
    const double phi0 = residual(lo);
    target = phi0 * 0.01 * (100.0 - p);
    double r_lo = phi0 - target;
    const double side = phi0 < 0.0 ? -1.0 : 1.0;
    auto reached = [&](double r) { return !(r * side > 0.0); };
    double solution = lo;
    if (!reached(r_lo)) {
      // Steps of a twentieth of the free embedment (the first 0.01 m to 0.1 m), growing by
      // half each time up to a metre: fine where the root usually lies, and a bounded number
      // of trials down to the bound.
      double h = std::clamp(0.05 * (free_solution - za), 0.01, 0.1);
      double hi = lo, r_hi = r_lo;
      // The most fixity a trial reached, and where, for the message of a search that ends
      // without the target.
      Fixity_Reached best{0.0, lo, phi0};
      const double bound = fixity_bound(free_solution);
      for (;;) {
        hi = std::min(lo + h, bound);
        r_hi = residual(hi);
        if (reached(r_hi)) break;
        const double rotation = r_hi + target;
        const double fixed = 100.0 * (1.0 - rotation / phi0);
        if (fixed > best.percent) best = {fixed, hi, rotation};
        // The rotation need not fall on the way: below a free root at a layer boundary it may
        // grow to several times the free one before it falls through the target metres deeper
        // (seed 79511: 0.16 at 5.57 m, 0.70 at 8.07 m, 0.11 at 8.97 m), so no course of the
        // rotation ends the search before the bound.
        if (!(hi < bound)) unreached(p, hi, free_solution, phi0, target, best);
        lo = hi;
        r_lo = r_hi;
        h = std::min(1.5 * h, 1.0);
      }
      // Regula falsi with the Illinois halving of the kept end's residual: the bracket
      // shrinks from both sides, and the root is interpolated in the last one.
      double w_lo = r_lo, w_hi = r_hi;
      int kept = 0;
      while (hi - lo > 0.005) {
        double z = (w_hi != w_lo) ? lo + (hi - lo) * w_lo / (w_lo - w_hi) : 0.5 * (lo + hi);
        if (!(z > lo + 0.001 && z < hi - 0.001)) z = 0.5 * (lo + hi);
        const double r = residual(z);
        if (reached(r)) {
          hi = z;
          r_hi = w_hi = r;
          if (kept == -1) w_lo *= 0.5;
          kept = -1;
        } else {
          lo = z;
          r_lo = w_lo = r;
          if (kept == 1) w_hi *= 0.5;
          kept = 1;
        }
      }
      solution = r_hi != r_lo ? lo + (hi - lo) * r_lo / (r_lo - r_hi) : hi;
    }
    settle_foot(solution);
    allowance(solution, (solution - za) * p * 0.001);
    evaluate(solution, 0, no_solution_2());
    result->steps = counter;
    steps_log("%3d Iterationsschritte", counter);
  }

  // The largest degree of fixity a trial of the fixity search reached: its depth and rotation.
  struct Fixity_Reached {
    double percent, z, rotation;
  };

  // The deepest trial of the fixity's search: the free depth plus twice the larger of the
  // free embedment and the pit's depth (at least 1 m). A degree of fixity lies between the
  // free earth support and the fixed one, and a wall fixed at its foot needs some fraction
  // more embedment than a free one, not metres more than the pit is deep; a search that ran
  // to the general bound of ten pit depths walked beam after beam down to 96.80 m below a
  // pit of 8.80 m and a free depth of 11.14 m, which is no wall.
  double fixity_extent(double free_solution) const {
    return 2.0 * std::max({free_solution - a->excavation_level, a->excavation_level, 1.0});
  }
  double fixity_bound(double free_solution) const {
    return std::min(free_solution + fixity_extent(free_solution), deepest());
  }

  // No depth down to `z` reduces the foot rotation as far as the degree of fixity asks: the
  // message gives the rotation of the free support, the target, the most fixity reached and
  // what the engineer may enter instead.
  [[noreturn]] void unreached(double p, double z, double free_solution, double phi0, double target,
                              const Fixity_Reached& best) const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "Abbruch der Iteration, keine Einbindetiefe bis %.2f m erreicht den "
                  "Einspanngrad %.2f %%:"_cp,
                  z, p);
    std::vector<std::string> causes;
    if (free_solution + fixity_extent(free_solution) <= deepest())
      causes.push_back(line_of("Suchbereich: freie Auflagerung bei z = %.2f m + 2 x %.2f m (größere von freier "
                               "Einbindetiefe und Aushubtiefe);"_cp,
                               free_solution, 0.5 * fixity_extent(free_solution)));
    causes.push_back(
        line_of("Fußverdrehung bei freier Auflagerung %.3e, Ziel %.3e, bei z = %.2f m %.3e;"_cp, phi0, target, z,
                result->rotation2));
    if (best.percent > 0.0)
      causes.push_back(line_of("größter erreichter Einspanngrad %.2f %% bei z = %.2f m (Fußverdrehung %.3e);"_cp,
                               best.percent, best.z, best.rotation));
    else
      causes.push_back(line_of("die Fußverdrehung nimmt mit der Einbindetiefe nicht ab;"_cp));
    causes.push_back(line_of("kleineren Einspanngrad wählen, Fußlagerung frei beweglich ohne Einspanngrad"_cp));
    causes.push_back(line_of("oder nach BLUM, oder Fußpunkt vorgeben"_cp));
    fail(stage, line, causes);
  }

  // The allowance of the foot depth z as the iteration that found the depth gives it.
  void final_allowance(double z) {
    const double za = a->excavation_level;
    if (a->foot_support == 0) {
      const double t = z - a->embedment_increase;
      allowance(t, 0.1 * (t - za));
    } else {
      allowance(z, (z - za) * a->fixity_degree * 0.001);
    }
  }

  // The earth-resistance check's utilisation at the foot depth z, on its own collectives,
  // load model and static system (the toe held as the iteration holds it, the resistance
  // mobilised until the toe takes no moment or force); NaN where the
  // beam analysis gives no result. With `each`, also the utilisation of every collective
  // (empty with a NaN).
  double resistance_at(double z, Ergebnisgruppe* rows, LoadModel* m, const FootArgs& r,
                       std::vector<double>* each = nullptr) {
    Stop_Calc_On_Signal();
    a->foot_level = z;
    final_allowance(z);
    Build_Or_Take_Erddruck_Model(stage, rows, m, 1, r.b, r.c, 0, 1);
    const int ok = Calc_Wall_Beam_Kollektive(rows, m, stage, kBeamOnce2);
    if (each != nullptr) each->clear();
    if (ok == 0 || Wall_Beam_Cut()) return std::numeric_limits<double>::quiet_NaN();
    return Erdwiderlager_Ausnutzung(rows, m, stage, each);
  }

  // The utilisation of the one collective `row` of `rows` at the foot depth z, that
  // collective solved alone (as the Blum search solves its rows: the beam analysis is linear
  // here, and a collective's results are its own but for their last digits); NaN where it
  // gives none.
  double resistance_of_row(double z, const Ergebnisgruppe& rows, int row, LoadModel* m,
                           const FootArgs& r) {
    Stop_Calc_On_Signal();
    Ergebnisgruppe one{rows.name, rows.kind, 1, {rows.rows[static_cast<std::size_t>(row)]}};
    a->foot_level = z;
    final_allowance(z);
    Build_Erddruck_Model(stage, &one, m, 1, r.b, r.c, 0, 1);
    const int ok = Calc_Wall_Beam_Kollektive(&one, m, stage, kBeamOnce2);
    if (ok == 0 || Wall_Beam_Cut()) return std::numeric_limits<double>::quiet_NaN();
    return Erdwiderlager_Ausnutzung(&one, m, stage);
  }

  // The model of a trial whose depth may be the foot the search ends on (the first depth, or
  // the latest at which the check holds) is kept in place of the one before: the
  // earth-resistance check of the stage asks for it. Only a model the trial's beam analysis
  // left as it was built: the mobilisation at a Blum foot scales its passive pressure.
  void keep_trial(LoadModel* m) {
    if (!Wall_Beam_Changed_Model()) Keep_Erddruck_Model_Alone(m);
  }

  // The embedment the iteration found must pass the stage's earth-resistance check, which
  // takes its own collectives, partial factor and active pressure: where it fails there, the
  // foot goes down on whole centimetres (a bracketed secant, Find_Resistance_Depth) to the
  // first one at which the check holds. A Blum foot and a free earth support are checked on
  // the iteration's system, where the check holds at the iteration's depth unless the two take
  // different loads (the soldier-pile wall without the active pressure below the excavation,
  // the DIN 1054:1976 iteration without its safety). A wall whose check holds keeps its depth
  // and allowance untouched.
  void lengthen_for_resistance() {
    ComponentData* c = component();
    Nachweis* check = resistance_check(c->standard);
    if (check == nullptr) return;
    const int s = std::clamp(c->standard, 0, 2);
    Ergebnisgruppe* shared = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
    Ergebnisgruppe kept = *shared;
    Fill_Ergebnisgruppen(stage, check);
    Ergebnisgruppe rows = *shared;
    *shared = std::move(kept);
    if (rows.cut || rows.rows.empty()) return;

    const FootArgs r = resistance_args(*c);
    // The depth the program chooses holds the check without the verdict's rounding limit,
    // which is there for depths the user gives: a chosen depth is never short of u = 1.
    constexpr double limit = 1.0;
    const double z0 = a->foot_level, allowance0 = a->driving_depth_addition;
    const std::vector<Bodenschicht> layers = c->layers;
    const int layer_count = c->layer_count;
    Ergebnisgruppe* const current_group = Cur_Ergebnisgruppe;
    LoadModel* const current_model = Cur_LoadModel;
    LoadModel m{};
    Cur_Ergebnisgruppe = &rows;
    Cur_LoadModel = &m;
    struct Restore {
      LoadModel* m;
      Ergebnisgruppe* group;
      LoadModel* model;
      ~Restore() {
        Free_Load_Model(m);
        Cur_Ergebnisgruppe = group;
        Cur_LoadModel = model;
      }
    } restore{&m, current_group, current_model};
    auto fails = [&](double u) { return !(u <= limit); };

    std::vector<double> each;
    const double u0 = resistance_at(z0, &rows, &m, r, &each);
    // The divisor of the check's model before the stage's check may take the model over.
    const double check_divisor = m.passive_factor;
    keep_trial(&m);
    a->foot_level = z0;
    a->driving_depth_addition = allowance0;
    if (!fails(u0) || std::isnan(u0)) return;
    result->unlengthened = z0;
    result->failed_u = u0;
    result->iteration_divisor = model->passive_factor;
    result->check_divisor = check_divisor;
    // A collective without resistance in front of the wall (the check's 1e100) gains none
    // from a longer wall: the depth stays, the chapter says why.
    if (u0 >= kNoResistance) return;
    result->deepest = deepest();
    ResistanceTrials trials;
    trials.all = [&](double z, std::vector<double>* u) { return resistance_at(z, &rows, &m, r, u); };
    trials.one = [&](double z, int row) { return resistance_of_row(z, rows, row, &m, r); };
    trials.held = [&] { keep_trial(&m); };
    std::vector<double> boundaries;
    for (int i = 0; i + 1 < layer_count && i < static_cast<int>(layers.size()); ++i)
      boundaries.push_back(layers[static_cast<std::size_t>(i)].bottom_level);
    std::sort(boundaries.begin(), boundaries.end());
    const ResistanceDepth found = Find_Resistance_Depth(a->excavation_level, z0, u0, each, limit,
                                                        deepest(), trials, boundaries);
    // The trials may have lengthened the last layer beyond the foot; the checks lengthen it
    // to the foot themselves.
    c->layers = layers;
    c->layer_count = layer_count;
    if (!found.found) {
      // No depth down to the bound holds the check: the depth stays, the check says so.
      a->foot_level = z0;
      a->driving_depth_addition = allowance0;
      return;
    }
    a->foot_level = found.z;
    final_allowance(found.z);
    result->lengthened = found.z - z0;
    result->held_u = found.u;
    result->near_z = found.near_z;
    result->near_u = found.near_u;
    result->above_z = found.above_z;
    result->above_u = found.above_u;
  }

  // What one trial depth gives a row of the Blum search.
  struct BlumTrial {
    bool passive = false;
    bool moment_found = false;  // the beam gave the foot a finite moment
    double moment = 0.0, force = 0.0, rotation = 0.0, passive_foot = 0.0;
  };

  // The search of one row: its trial depth, step, last moment and last depth.
  struct BlumRow {
    double z = 0.0, s = 2.0, big_r = 9.9e20, zp = -9.9e100;
    int j = 0;
    bool searching = true;
    bool passive = false;  // some trial had a passive side: `last` holds the latest
    // Some trial's fixed foot took a moment of the deepening sign, or the row kept its
    // shallowest trial: its depth is one that the moment asks for.
    bool asks_depth = false;
    BlumTrial last;
    // What the row's trials with a finite moment gave, for a search that ends without a
    // root: the smallest moment and its depth, the range of depths, the latest depths of
    // either sign.
    bool negative = false, finite = false;
    double least = 0.0, least_z = 0.0, neg_z = 0.0, pos_z = 0.0, top = 0.0, bottom = 0.0;
    double neg_m = 0.0, pos_m = 0.0;
    // Every finite moment by depth: the root is closed in between neighbouring trials on
    // either side of it, and a least moment between two larger ones.
    std::map<double, double> moments;

    // The shallowest pair of neighbouring trials whose moment rises from below `level` to it
    // or above, the bracket of the first root; moments.end() where there is none.
    std::map<double, double>::const_iterator first_turn(double level) const {
      for (auto it = moments.begin(); it != moments.end(); ++it) {
        const auto next = std::next(it);
        if (next != moments.end() && it->second < level && next->second >= level) return it;
      }
      return moments.end();
    }
    // The trial of the least moment where it lies between two trials (a dip of the moment),
    // else moments.end().
    std::map<double, double>::const_iterator least_between() const {
      auto least = moments.begin();
      for (auto it = moments.begin(); it != moments.end(); ++it)
        if (it->second < least->second) least = it;
      if (least == moments.begin() || std::next(least) == moments.end()) return moments.end();
      return least;
    }

    void saw(double z, const BlumTrial& t) {
      if (!t.passive || !t.moment_found) return;
      if (std::isfinite(t.moment)) moments[z] = t.moment;
      if (!finite || t.moment < least) {
        least = t.moment;
        least_z = z;
      }
      top = finite ? std::min(top, z) : z;
      bottom = finite ? std::max(bottom, z) : z;
      finite = true;
      if (t.moment < 0.0) {
        negative = true;
        neg_z = z;
        neg_m = t.moment;
      } else if (t.moment > 0.0) {
        pos_z = z;
        pos_m = t.moment;
      }
    }
  };

  // The bracket of a root is closed to this width (m) before the root is interpolated in it;
  // the least moment of a row that comes within the residual bound without turning, to twice it.
  static constexpr double kBlumClose = 0.001;
  // The residual bound of the Blum search (kNm/m): a moment within it is nil to the search.
  static constexpr double kBlumResidual = 1.0;

  // The moment at which a row's depth is taken (kNm/m). Blum's root, where the clamp moment
  // turns from the deepening sign to the other, is 0; the search takes a moment within its
  // residual bound of 1 kNm/m for nil. Where the moment dips towards zero and rises again
  // (an anchored stage: held above the dip, clamped below it), a dip that stays a little
  // above zero and one that reaches a little below it are the same wall within that bound:
  // with its least moment m within (-1, 1] kNm/m the depth is that below the dip at which the
  // moment rises to m + 1, at most 1 kNm/m. At m = -1 that is the root, and the level rises
  // with m so that the depth below the dip stays where the root was (the moment is a parabola
  // near its least) until m passes 0; above it the depth moves up to the dip at m = 1, above
  // which the row asks for no depth. So the depth follows the inputs continuously across the
  // tangency, where the root alone jumped to a refusal (0.02 kNm/m is no moment against
  // hundreds) and moved with the square root of the dip beside it.
  static double blum_level(const BlumRow& row) {
    if (!row.finite || !(row.least > -kBlumResidual) || row.least > kBlumResidual) return 0.0;
    if (row.least_between() == row.moments.end()) return 0.0;
    return std::min(row.least + kBlumResidual, kBlumResidual);
  }

  // A dip of the moment that no trial has taken below the residual bound's lower side is
  // closed in first (golden section between the least trial's neighbours, to 2 kBlumClose):
  // whether its least lies within the bound, and so the row's level, follows from it, not
  // from where the steps happened to fall (a least of 1.05 kNm/m on steps 0.4 m apart).
  // NaN where there is none to close.
  static double blum_least_step(const BlumRow& row) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    if (!row.finite || !(row.least > -kBlumResidual)) return kNan;
    const auto least = row.least_between();
    if (least == row.moments.end()) return kNan;
    const double b = least->first, a = std::prev(least)->first, c = std::next(least)->first;
    if (c - a <= 2.0 * kBlumClose) return kNan;
    constexpr double kGolden = 0.381966;
    return c - b >= b - a ? b + kGolden * (c - b) : b - kGolden * (b - a);
  }

  // The depth of the row whose steps closed in on a depth at which its moment jumps from the
  // deepening sign to the other (a change of the model by the trial's depth, its mesh or a
  // layer): the root lies in the jump, and the depth taken is that of its lower side, where
  // the fixed foot no longer takes a deepening moment. False where the row ended otherwise.
  bool at_jump(BlumRow& row, int n, const std::map<std::pair<double, int>, BlumTrial>& trials) const {
    const auto turn = row.first_turn(0.0);
    if (turn == row.moments.end()) return false;
    const auto below = std::next(turn);
    if (below->first - turn->first > kBlumClose ||
        std::min(-turn->second, below->second) <= kBlumResidual)
      return false;
    row.neg_z = turn->first;
    row.neg_m = turn->second;
    row.pos_z = below->first;
    row.pos_m = below->second;
    row.z = row.pos_z;
    row.last = trials.at({row.pos_z, n});
    if (result->blum_jumps++ == 0 || row.pos_z > result->blum_jump_z) {
      result->blum_jump_z = row.pos_z;
      result->blum_jump_above = row.neg_m;
      result->blum_jump_below = row.pos_m;
    }
    return true;
  }

  // A row that ends without a root says why: the fixed foot takes a moment of the lifting
  // sign at every depth tried (an anchor or a support holds the wall: it needs no fixity),
  // its beam gave no moment, or its steps did not settle.
  [[noreturn]] void blum_without_root(const BlumRow& row, int n) const {
    if (!row.finite)
      fail(stage, no_solution(),
           {line_of("Stabwerksberechnung gibt in LK %d bei z = %.2f m kein Einspannmoment"_cp, n + 1, row.zp)});
    if (!row.negative)
      fail(stage, no_solution(),
           {line_of("Einspannmoment nach BLUM in LK %d von z = %.2f bis %.2f m nirgends negativ,"_cp,
                    n + 1, row.top, row.bottom),
            line_of("kleinster Wert %.2f kNm/m bei z = %.2f m:"_cp, row.least, row.least_z),
            line_of("keine Einbindetiefe nach BLUM; Fußlagerung frei beweglich oder Fußpunkt vorgeben"_cp)});
    fail(stage, no_solution(),
         {line_of("Einspannmoment nach BLUM in LK %d nach %d Schritten nicht eingestellt:"_cp, n + 1, row.j),
          line_of("zuletzt %.2f kNm/m bei z = %.2f m (Grenze 1 kNm/m)"_cp, row.big_r, row.zp)});
  }

  // Solves the rows `which` (indexes into the whole group) at the trial depth z and keeps
  // what each gives under (z, row). The rows are independent (linear beam, no passive
  // adjustment in this mode): a part of the group gives each row the same numbers as the
  // whole group, at a fraction of the cost.
  void blum_trials(double z, int step, const std::vector<int>& which,
                   std::map<std::pair<double, int>, BlumTrial>* trials) {
    Ergebnisgruppe part{group->name, group->kind, static_cast<int32_t>(which.size()), {}};
    Ergebnisgruppe* whole = group;
    const bool by_part = state.blum_by_row && which.size() < whole->rows.size();
    if (by_part) {
      part.rows.reserve(which.size());
      for (const int n : which) part.rows.push_back(whole->rows[static_cast<std::size_t>(n)]);
      group = &part;
    }
    evaluate(z, step, no_solution());
    for (std::size_t i = 0; i < which.size(); ++i) {
      const int k = by_part ? static_cast<int>(i) : which[i];
      BlumTrial t;
      t.moment_found = Get_Foot_Moment(k, &t.moment) != 0 && std::isfinite(t.moment);
      if (has_passive(k)) {
        const double l = a->foot_level;
        t.passive = true;
        t.force = -support(k, 3, l);
        t.rotation = -support(k, 2, l);
        t.passive_foot = args.b * bottom_passive(k);
      }
      (*trials)[{z, which[i]}] = t;
    }
    group = whole;
  }

  // Whether the stage's wall stands on its foot alone (no anchor or support active): only
  // there is the fixed foot's moment that of the loads about the toe, so that a moment of
  // the lifting sign at the shallowest trial means the soil holds the stage. With an anchor
  // or a support the span between it and the foot decides the sign, and a foot 0.10 m
  // below the excavation would be held by a clamp no soil can give. Every active support
  // counts, whatever it bears: an inclined bearing, or one in rotation, changes the foot's
  // moment, and where a support changes nothing the rows only step on as in any held
  // stage. The calculation run's test that a stage is held (calculation_run.cpp) counts
  // only supports bearing across the wall, as it asks whether the wall can move across.
  bool held_by_foot_alone() const {
    const ComponentData* c = component();
    for (int k = 0; k < c->anchor_count; ++k)
      if (Is_Anker_Aktiv(*c, *a, k)) return false;
    for (int k = 0; k < c->support_count; ++k)
      if (Is_Auflager_Aktiv(*c, *a, k)) return false;
    return true;
  }

  // Blum: per row the depth at which the fixed foot takes no moment. Every row walks its
  // own steps, all rows one step at a time: the rows that stand at the same trial depth
  // are solved together, and a depth a row has been at before is not solved again. The
  // steps (and so the depths) are those of one row after the other.
  void blum() {
    const double za = a->excavation_level;
    const int count = rows();
    // Without a collective (a generation cut at its limit) no row gives a depth: the search
    // would otherwise end on the message that no trial asks for a deeper embedment, having
    // tried none.
    if (count == 0) fail(stage, no_solution());
    result->blum_force.assign(static_cast<std::size_t>(count), 0.0);
    result->blum_unembedded = result->blum_jumps = result->blum_dips = 0;
    result->blum_rows = count;
    std::vector<BlumRow> search(static_cast<std::size_t>(count));
    for (BlumRow& row : search) row.z = za + 0.1;
    const bool alone = held_by_foot_alone();
    std::map<std::pair<double, int>, BlumTrial> trials;
    double deepest_trial = za;
    const int y_first = state.bar.y - 20;
    int total = 0;
    for (int searching = count; searching > 0;) {
      step_bar_at(y_first, searching * (600 - 60) / count, 0);
      // The depths still to be solved, each with its rows, in the order of the rows.
      std::vector<std::pair<double, std::vector<int>>> depths;
      int step = 0;
      for (int n = count - 1; n >= 0; --n) {
        const BlumRow& row = search[static_cast<std::size_t>(n)];
        if (!row.searching) continue;
        step = row.j + 1;
        if (trials.count({row.z, n}) != 0) continue;
        auto at = std::find_if(depths.begin(), depths.end(),
                               [&](const auto& d) { return d.first == row.z; });
        if (at == depths.end()) at = depths.insert(depths.end(), {row.z, {}});
        at->second.push_back(n);
      }
      // No more rows at once than a beam analysis takes.
      const std::size_t most = static_cast<std::size_t>(std::max(Wall_Beam_Row_Limit(), 1));
      for (const auto& [z, which] : depths)
        for (std::size_t first = 0; first < which.size(); first += most) {
          const std::size_t last = std::min(which.size(), first + most);
          const auto from = which.begin() + static_cast<std::ptrdiff_t>(first);
          const auto to = which.begin() + static_cast<std::ptrdiff_t>(last);
          blum_trials(z, step, {from, to}, &trials);
        }
      for (int n = count - 1; n >= 0; --n) {
        BlumRow& row = search[static_cast<std::size_t>(n)];
        if (!row.searching) continue;
        const BlumTrial& t = trials.at({row.z, n});
        row.saw(row.z, t);
        double r = row.big_r;
        if (t.passive) {
          row.passive = true;
          row.last = t;
          r = t.moment;
        }
        const double z = row.z;
        deepest_trial = std::max(deepest_trial, z);
        if (r < 0.0) row.asks_depth = true;
        if (row.j == 0 && alone && t.passive && t.moment_found && t.moment >= 0.0) {
          // The fixed foot takes no moment of the deepening sign even at the shallowest
          // trial (cohesion carries the retained height, or the load is nil): Blum's root
          // lies above it, and the soil holds the stage without embedment. The row keeps
          // that trial; the steps would only walk away from it and end on a depth whose
          // small moment comes from the small load, not from the root. A trial whose beam
          // gave the foot no moment (none found, or not finite) says nothing of the sort:
          // its row steps on as before, as does every row of a stage that an anchor or a
          // support holds too.
          row.searching = false;
          --searching;
          row.j = 1;
          row.big_r = r;
          row.asks_depth = true;
          ++total;
          ++result->blum_unembedded;
          continue;
        }
        // The root, once two neighbouring trials have it between them, is closed in to
        // kBlumClose by halving; the depth is the root interpolated there, whatever
        // moment within the residual bound a trial met on the way (a search that stopped at
        // the first such trial stood anywhere in the band: Blum's depth stepped by
        // centimetres for a millimetre of pit). The root is that of the moment less the
        // row's level (blum_level), once a dip within the bound is closed in.
        double root = std::numeric_limits<double>::quiet_NaN();
        double next = blum_least_step(row);
        const bool closing = std::isfinite(next);
        const double level = blum_level(row);
        const auto turn = closing ? row.moments.end() : row.first_turn(level);
        if (closing) {
        } else if (turn != row.moments.end()) {
          const auto below = std::next(turn);
          const double z0 = turn->first, m0 = turn->second - level;
          const double z1 = below->first, m1 = below->second - level;
          if (z1 - z0 <= kBlumClose) {
            root = z0 - m0 * (z1 - z0) / (m1 - m0);
            if (!std::isfinite(root)) root = z1;
          } else {
            // Halving: the rows whose roots lie in the same half stand at the same depths and
            // are solved together (an interpolated trial would give every row depths of its
            // own, twice the beam analyses of a stage of many collectives).
            next = 0.5 * (z0 + z1);
          }
        } else if (level > 0.0) {
          // Below a closed dip the moment has not yet risen to the level: on down from the
          // deepest trial, by twice its distance from the dip.
          const double least_z = row.least_between()->first;
          const double deepest = row.moments.rbegin()->first;
          next = deepest + std::max(deepest - least_z, 0.01);
        } else if (row.j == 0 || r < 0.0) {
          // A moment of the deepening sign: the root lies deeper. While trial after trial
          // keeps that sign the step grows again (up to the first step): a search whose step
          // had shrunk at an earlier turn crept millimetre by millimetre towards a root
          // metres below (999 steps of 3.9 mm with the moment near -256 kNm/m).
          if (row.j > 0 && row.big_r < 0.0 && z > row.zp) row.s = std::min(2.0 * row.s, 2.0);
          next = z + row.s;
        } else if (row.negative) {
          // The lifting sign above a trial of the deepening sign (the steps went back up): the
          // root lies below the deepest of those, which, with no turn between the trials, is
          // the deepest trial.
          next = row.moments.rbegin()->first + row.s;
        } else if (r < row.big_r && z > row.zp) {
          // The lifting sign, falling with depth: the trial goes a little past the root the
          // last two trials point to, at most the step. Halving the step instead summed the
          // steps to a depth the row never passed (from 10.30 m by 2, 1, 0.5, ... m to 14.30
          // m), and a row whose moment was still +2.45 kNm/m there crept towards it until
          // its steps ran out, asking for no depth while its root lay 8 m deeper.
          const double ahead = r * (z - row.zp) / (row.big_r - r);
          next = z + std::min(1.2 * ahead + 0.01, row.s);
        } else {
          next = z - row.s;
        }
        ++row.j;
        if (std::isfinite(root)) {
          row.searching = false;
          --searching;
          total += row.j;
          // A root between two trials whose moments are both beyond the bound is a jump of
          // the moment across zero: the depth below the jump.
          if (level > 0.0 || !at_jump(row, n, trials)) {
            const auto below = std::next(turn);
            row.z = root;
            row.last = trials.at({std::fabs(turn->second - level) < std::fabs(below->second - level) ? turn->first
                                                                                                      : below->first,
                                  n});
          }
          if (level > 0.0) {
            row.asks_depth = true;
            const double dip = row.least_between()->first;
            if (result->blum_dips++ == 0 || root > result->blum_dip_root) {
              result->blum_dip_z = dip;
              result->blum_dip_m = row.least;
              result->blum_dip_level = level;
              result->blum_dip_root = root;
            }
          }
          continue;
        }
        // A row whose moment kept the lifting sign ends, asking for no depth, where its dip is
        // closed in with its least beyond the bound (its steps would only cycle on to the
        // cap), or where it met the bound with no dip to close in on, as it did.
        const bool dip_beyond = row.finite && row.least > kBlumResidual &&
                                row.least_between() != row.moments.end();
        if (!row.negative && level == 0.0 && !closing &&
            (dip_beyond || (std::fabs(r) <= kBlumResidual && row.j > 17))) {
          row.searching = false;
          --searching;
          total += row.j;
          continue;
        }
        next = below_excavation(z, next, -0.8, no_solution());
        within_bound(next);
        row.zp = z;
        row.z = next;
        row.big_r = r;
        if (row.j != state.bounds.blum_steps) continue;
        row.searching = false;
        --searching;
        total += row.j;
        // A row that ends at the cap, or on a moment that is no number, has no depth; taking
        // its last trial would hide that. One whose moment kept the lifting sign at every
        // trial asks for none (below), wherever its steps ended.
        const bool lifting_only = row.passive && !row.asks_depth && std::isfinite(r);
        if (!lifting_only) blum_without_root(row, n);
      }
      Step_Progress_Bar(15 * step, 0);
    }
    // A row whose fixed foot took a moment of the lifting sign at every trial has no Blum
    // root: its steps never shrink, and they end wherever the step count runs out, metres
    // from any trial that met the residual bound. Such a row asks for no depth (it is held
    // more than fixed at every depth it tried), so the stage's depth is that of the rows that
    // ask for one; where none does, an anchored or supported stage has no Blum depth (the
    // clamp at the shallowest trial is one no soil gives, see above).
    bool asked = false;
    double zmax = 0.0;
    for (int n = count - 1; n >= 0; --n) {
      const BlumRow& row = search[static_cast<std::size_t>(n)];
      if (row.asks_depth) {
        asked = true;
        zmax = std::max(zmax, row.z);
      }
      if (!row.passive) continue;
      // The values of the row searched last stand, as they did row after row.
      result->blum_force[static_cast<std::size_t>(n)] = row.last.force;
      result->foot_force = row.last.force;
      result->rotation = row.last.rotation;
      result->passive_foot = row.last.passive_foot;
    }
    if (!asked) {
      char line[200];
      std::snprintf(line, sizeof line,
                    "Abbruch der Iteration, das Einspannmoment nach BLUM verlangt bei keiner "
                    "Probetiefe bis %.2f m eine tiefere Einbindung:"_cp,
                    deepest_trial);
      // The collective that came nearest to a root: its least moment and the depths tried.
      const BlumRow* nearest = nullptr;
      int nearest_n = 0;
      for (int n = 0; n < count; ++n) {
        const BlumRow& row = search[static_cast<std::size_t>(n)];
        if (row.finite && (nearest == nullptr || row.least < nearest->least)) {
          nearest = &row;
          nearest_n = n;
        }
      }
      std::vector<std::string> causes;
      if (nearest != nullptr) {
        causes.push_back(line_of("Einspannmoment nach BLUM in LK %d von z = %.2f bis %.2f m nirgends negativ,"_cp,
                                 nearest_n + 1, nearest->top, nearest->bottom));
        causes.push_back(line_of("kleinster Wert %.2f kNm/m bei z = %.2f m:"_cp, nearest->least,
                                 nearest->least_z));
      }
      causes.push_back(line_of("keine Einbindetiefe nach BLUM; Fußlagerung frei beweglich oder Fußpunkt vorgeben"_cp));
      fail(stage, line, causes);
    }
    const double t = zmax + 0.01;
    settle_foot(t + a->embedment_increase);
    allowance(t, 0.1 * (t - za));
    if (count > 0) evaluate(a->foot_level, 0, no_solution());
    result->steps = total;
    steps_log("%3d Iterationsschritte", total);
  }
};

}  // namespace

namespace stage_detail {

namespace {

// The collective with the largest utilisation of a trial of all collectives; -1 where the
// trial gave none, or there is one collective only (it was that trial).
int governing_row(const std::vector<double>& each) {
  if (each.size() < 2) return -1;
  int best = -1;
  for (std::size_t k = 0; k < each.size(); ++k)
    if (each[k] == each[k] && (best < 0 || each[k] > each[static_cast<std::size_t>(best)]))
      best = static_cast<int>(k);
  return best;
}

}  // namespace

// The search runs on whole centimetres, so that the depth printed is the depth checked: the
// first one below z0 at which the check holds. A secant on the utilisation (the resistance
// grows about with the square of the embedment, which gives the first trial), bracketed:
// below the bracket in steps that at most double, inside it every other step halving it.
// Where the utilisation falls with depth, that centimetre is the one every such bracket
// ends on, whichever trials lead there.
ResistanceDepth Find_Resistance_Depth(double za, double z0, double u0,
                                      const std::vector<double>& each0, double limit,
                                      double deepest, const ResistanceTrials& trials,
                                      const std::vector<double>& kinks) {
  auto fails = [&](double u) { return !(u <= limit); };
  auto next_cm = [](double z) { return std::ceil(z * 100.0 + 1e-6) / 100.0; };  // after z
  auto up_cm = [](double z) { return std::ceil(z * 100.0 - 1e-6) / 100.0; };   // z or after
  auto on_cm = [](double z) { return std::round(z * 100.0) / 100.0; };
  std::vector<double> each = each0;
  double lo = z0, u_lo = u0, hi = 0.0, u_hi = 0.0;
  double before = z0, u_before = u0;  // the failing trial before lo
  double reach = std::max(0.05 * (z0 - za), 0.05);
  bool bracketed = false;
  for (int k = 0; k < kResistanceTrials; ++k) {
    double z;
    if (bracketed) {
      if (next_cm(lo) > hi - 0.005) break;  // hi is the centimetre after lo
      z = k % 2 == 0 && std::isfinite(u_lo) ? lo + (hi - lo) * (u_lo - limit) / (u_lo - u_hi)
                                            : 0.5 * (lo + hi);
      z = std::clamp(on_cm(z), next_cm(lo), on_cm(hi - 0.01));
    } else {
      if (!(lo < deepest)) break;
      if (lo == z0) {
        z = za + (z0 - za) * std::sqrt(u0 / limit);
      } else {
        // The secant through the last two failing trials, a little beyond the limit. Where
        // the utilisation rose between them (below a layer boundary at which it turns) the
        // secant points upwards: the step grows instead, or centimetre steps would use up
        // the trials in the rise and the check fail at every depth the search reached.
        z = lo + (lo - before) * (u_lo - limit) / (u_before - u_lo);
        if (!std::isfinite(z) || !(z > lo)) z = lo + reach;
        reach *= 2.0;
      }
      z = std::clamp(up_cm(z), next_cm(lo), on_cm(lo + reach));
      z = std::min(z, deepest);
    }
    // The collective that governed the last trial of all collectives is tried alone first:
    // where it fails, the check fails on all of them (their utilisation is the largest of
    // theirs, or no number), and a failing depth needs no more. Alone, its utilisation may
    // differ from its value among the others in the last digits (1e-11 relative was seen),
    // so it decides only where it exceeds the limit by far more. The secant then takes it
    // for the check's utilisation, which it bounds from below (to those digits): the trials
    // may differ from those on all collectives, the bracket and its end do not.
    const int governing = trials.one ? governing_row(each) : -1;
    double u = governing >= 0 ? trials.one(z, governing) : std::numeric_limits<double>::quiet_NaN();
    if (!(u > limit + kRowMargin)) u = trials.all(z, &each);
    if (fails(u)) {
      before = lo;
      u_before = u_lo;
      lo = z;
      u_lo = u;
    } else {
      hi = z;
      u_hi = u;
      bracketed = true;
      if (trials.held) trials.held();
    }
  }
  if (!bracketed) return {};
  // The bracket closes in on the depth as if the utilisation fell with the depth. Where the
  // foot passes a layer boundary it may turn: below a cohesive layer the resistance grows
  // less with the depth than the pressure behind, and the utilisation rises again until the
  // deeper soil takes over (seed 1980, stage 1: u = 1.0003 at the boundary 5.60 m, 1.034 at
  // 6.0 m, 1 at 6.46 m). The check may hold at such a boundary above the bracket, or come
  // close: each boundary between z0 and the depth found is tried (on its centimetre). The
  // first that holds closes a bracket of its own from the boundary above it (or z0); one
  // that fails and rises below it is kept as the nearest miss, which the chapter names, for
  // a little stronger soil or less load moves the foot up to it.
  ResistanceDepth out{true, hi, u_hi};
  out.above_z = lo;
  out.above_u = u_lo;
  double above = z0, u_above = u0;
  for (double zb : kinks) {
    const double z = on_cm(zb);
    if (!(z > z0 + 0.005) || !(z < out.z - 0.005)) continue;
    const double u = trials.all(z, &each);
    if (!fails(u)) {
      if (trials.held) trials.held();
      double a = above, u_a = u_above, b = z, u_b = u;
      while (next_cm(a) < b - 0.005) {
        const double m = std::clamp(on_cm(0.5 * (a + b)), next_cm(a), on_cm(b - 0.01));
        const double um = trials.all(m, &each);
        if (fails(um)) {
          a = m;
          u_a = um;
        } else {
          b = m;
          u_b = um;
          if (trials.held) trials.held();
        }
      }
      out.z = b;
      out.u = u_b;
      out.above_z = a;
      out.above_u = u_a;
      break;
    }
    const double below = trials.all(next_cm(z), &each);
    if (std::isfinite(u) && below > u && (out.near_z == 0.0 || u < out.near_u)) {
      out.near_z = z;
      out.near_u = u;
    }
    above = z;
    u_above = u;
  }
  return out;
}

}  // namespace stage_detail

void Calc_Fusslagerung(int stage, Ergebnisgruppe* group, LoadModel* model) {
  ComponentData* c = component();
  if (c == nullptr || group == nullptr || model == nullptr) return;
  Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  if (c->layer_count <= 0) {
    Init_Message();
    Fill_Message("Berechnung nicht möglich:"_cp);
    Fill_Message("Es ist keine Bodenschicht definiert.");
    Draw_Message();
    throw Calc_Restart{0};
  }
  // A wall without section values would bend without stiffness and give any foot at all.
  if (!Wall_Section_Given(c->wall)) {
    Init_Message();
    Fill_Message("Berechnung nicht möglich:"_cp);
    Fill_Message("Die Wand hat keine Querschnittswerte (A, I).");
    Fill_Message("Bitte die Wandparameter prüfen."_cp);
    Draw_Message();
    throw Calc_Restart{0};
  }
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  result.lengthened = result.unlengthened = result.failed_u = result.held_u = result.deepest = 0.0;
  result.near_z = result.near_u = 0.0;
  result.above_z = result.above_u = 0.0;
  result.iteration_divisor = result.check_divisor = 0.0;
  result.allowance_unsettled = false;
  result.allowance_moved = 0.0;
  Iteration it{stage, &a, group, model, foot_args(*c), &result};
  // The iterations read the load-case results of every trial depth, of the wall's table the
  // foot values alone (foot forces and moments): the trials leave out the envelopes and
  // make the wall's table for the foot point. They end without completing the last run:
  // the foot check reads no more than the trials did before it frees their blocks.
  struct TrialRuns {
    TrialRuns() {
      Set_Beam_Trial_Runs(1);
      Set_Beam_Foot_Table(1);
    }
    ~TrialRuns() {
      Set_Beam_Foot_Table(0);
      Set_Beam_Trial_Runs(0);
    }
  } trials;
  // An allowance that follows from the solution's forces is carried into another pass
  // while the seepage gradients it changes move it by more than the iterations' tolerance.
  const bool follows = Seepage_Follows_Foot(*c, a) && a.driving_depth_mode != 0;
  for (int pass = 0; pass < state.bounds.allowance_passes; ++pass) {
    switch (a.foot_support) {
      case 0: it.blum(); break;
      case 1: it.fixed_on_rock(); break;
      case 2: it.free_support(); break;
      default: break;  // the given foot depth stays
    }
    if (!follows || a.foot_support == 1 ||
        std::fabs(a.driving_depth_addition - it.carried) <= 0.005)
      break;
    // The last pass found its depth with the allowance of the pass before, which its own
    // solution moved by more than the tolerance: the chapter says so.
    if (pass + 1 == state.bounds.allowance_passes) {
      result.allowance_unsettled = true;
      result.allowance_moved = a.driving_depth_addition - it.carried;
    }
    it.carried = a.driving_depth_addition;
  }
  if (a.foot_support == 0 || a.foot_support == 2) it.lengthen_for_resistance();
}

void Set_Blum_Row_Evaluation(int on) { state.blum_by_row = on != 0; }

void Set_Iteration_Bounds(int blum_steps, int free_steps, int fixity_steps, int allowance_passes) {
  const IterationBounds program;
  state.bounds.blum_steps = blum_steps > 0 ? blum_steps : program.blum_steps;
  state.bounds.free_steps = free_steps > 0 ? free_steps : program.free_steps;
  state.bounds.fixity_steps = fixity_steps > 0 ? fixity_steps : program.fixity_steps;
  state.bounds.allowance_passes = allowance_passes > 0 ? allowance_passes : program.allowance_passes;
}
