// The check dispatch of a stage (see stage_calc.h): the framework's callback
// Calc_Aushub_Nachweis runs one check of the stage's set, from its log row through its load
// model and beam analysis to its chapter in the stage list and its summary entry; the
// foot-support check writes the stage's input chapter and earth-pressure loads. The checks
// are one table of check groups (kCheckGroups), one row per check; the code that walks it
// runs the row's branch.
//
// Module state: the maximum record of the wall design and the deformation check, and the
// per-stage load-model slots (wall_state.stage: maximum, results).
#include "wall/stage_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/calc_abort.h"
#include "base/calc_parts.h"
#include "checkengine/beam_driver.h"
#include "component/component.h"
#include "geotech/slip_joint_check.h"
#include "geotech/slip_joint_results.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/table.h"
#include "printlist/writer.h"
#include "wall/anchor_compression.h"
#include "wall/beam_model.h"
#include "wall/calc_logs.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/check_output.h"
#include "wall/check_runs.h"
#include "wall/earth_model.h"
#include "wall/erddruck_model.h"
#include "wall/input_print.h"
#include "wall/kept_model.h"
#include "wall/result_print.h"
#include "wall/slip_joint_input.h"
#include "wall/stage_internal.h"
#include "wall/wall_checks.h"

using namespace stage_detail;

namespace {

// What the stage chapter says about the foot depth beside the depth itself.
std::vector<std::string> foot_notes(const AushubErgebnis& r, const Aushubzustand& a) {
  std::vector<std::string> notes;
  char line[400];
  if (r.allowance_unsettled) {
    std::snprintf(line, sizeof line,
                  " ╬bDie Iteration des Rammtiefenzuschlags endete nach %d Durchgängen, ohne dass "
                  "er sich einstellte╬r: er änderte sich im letzten Durchgang noch um %.3lf m; die "
                  "Einbindetiefe beruht auf dem Strömungsdruck des vorletzten Zuschlags."_cp,
                  state.bounds.allowance_passes, r.allowance_moved);
    notes.emplace_back(line);
  }
  if (a.foot_support == 0 && r.blum_jumps > 0) {
    std::snprintf(line, sizeof line,
                  " In %d von %d Lastkollektiven springt das Einspannmoment nach BLUM über "
                  "null, ohne null zu werden (tiefste Stelle z = %.2f m: von %.2f auf %.2f "
                  "kNm/m); angesetzt ist die Tiefe unter dem Sprung."_cp,
                  r.blum_jumps, r.blum_rows, r.blum_jump_z, r.blum_jump_above, r.blum_jump_below);
    notes.emplace_back(line);
  }
  // A collective whose clamp moment dips to within the search's residual bound of zero and
  // rises again has its depth below the dip where the moment rises to the least + the bound
  // (at most the bound): the chapter says so, as a dip a little above zero asks for no depth
  // otherwise.
  if (a.foot_support == 0 && r.blum_dips > 0) {
    std::snprintf(line, sizeof line,
                  " In %d von %d Lastkollektiven geht das Einspannmoment nach BLUM bei z = %.2f m "
                  "bis auf %.2f kNm/m zurück (innerhalb ±%.0f kNm/m um null) und steigt wieder: "
                  "angesetzt ist z = %.3f m, wo es %.2f kNm/m erreicht (kleinster Wert + %.0f, "
                  "höchstens %.0f kNm/m)."_cp,
                  r.blum_dips, r.blum_rows, r.blum_dip_z, r.blum_dip_m, kBlumResidualBound,
                  r.blum_dip_root, r.blum_dip_level, kBlumResidualBound, kBlumResidualBound);
    notes.emplace_back(line);
  }
  // The free support is the first root of the foot shear force; where it peaked short of
  // zero at a layer boundary above the root, or where the foot reaches a water level and a
  // seepage path begins, a change of the soil, the loads or the water that lifts the peak to
  // zero moves the root up there, and one that lowers it again moves it back: the chapter
  // says where, and how far short of zero the peak is.
  if (a.foot_support == 2 && r.free_peak_z > 0.0) {
    std::snprintf(line, sizeof line,
                  r.free_peak_at_water
                      ? " Wo der Wandfuß bei z = %.2lf m den Wasserstand erreicht, steigt die "
                        "Querkraft am Wandfuß bis Q = %.2lf kN/m < 0 und fällt darunter wieder: "
                        "wird sie dort null (festerer Boden, weniger Last, anderer Wasserstand), "
                        "springt der Fußpunkt bis dorthin herauf."_cp
                      : " An der Schichtgrenze bei z = %.2lf m steigt die Querkraft am Wandfuß bis "
                        "Q = %.2lf kN/m < 0 und fällt darunter wieder: wird sie dort null (festerer "
                        "Boden, weniger Last), springt der Fußpunkt bis an die Schichtgrenze "
                        "herauf."_cp,
                  r.free_peak_z, r.free_peak_q);
    notes.emplace_back(line);
  }
  // The counterpart: the root lies at a boundary where the shear force peaked just at or
  // above zero and falls again below it. With a degree of fixity the fixity's depth follows
  // the rotation of that root, and moves with it.
  if (a.foot_support == 2 && r.free_root_peak_z > 0.0) {
    std::snprintf(line, sizeof line,
                  " An der Schichtgrenze bei z = %.2lf m erreicht die Querkraft am Wandfuß "
                  "Q = %.2lf kN/m %s 0 und fällt darunter wieder: die freie Auflagerung liegt "
                  "an dieser Schichtgrenze."_cp,
                  r.free_root_peak_z, r.free_root_peak_q, "\xF2");
    notes.emplace_back(line);
    std::snprintf(line, sizeof line,
                  " Wird die Querkraft dort negativ (weicherer Boden, mehr Last), springt der "
                  "Fußpunkt zur nächsten Nullstelle hinab%s."_cp,
                  a.fixity_degree >= 0.01 ? ", und mit ihm die Tiefe zum Einspanngrad"_cp : "");
    notes.emplace_back(line);
  }
  if (a.foot_support == 0 && r.blum_unembedded > 0) {
    if (r.blum_unembedded >= r.blum_rows)
      std::snprintf(line, sizeof line,
                    " ╬bDer Boden hält den Aushubzustand ohne Einbindung╬r: das Einspannmoment "
                    "nach BLUM ist schon 0.10 m unter der Aushubsohle nicht negativ; angesetzt "
                    "ist diese kleinste Einbindetiefe der Iteration."_cp);
    else
      std::snprintf(line, sizeof line,
                    " In %d von %d Lastkollektiven hält der Boden den Aushubzustand ohne "
                    "Einbindung (Einspannmoment nach BLUM 0.10 m unter der Aushubsohle nicht "
                    "negativ); die Einbindetiefe folgt aus den übrigen."_cp,
                    r.blum_unembedded, r.blum_rows);
    notes.emplace_back(line);
  }
  if (r.lengthened > 0.0) {
    std::snprintf(line, sizeof line,
                  " ╬bDie Einbindetiefe wurde für den Nachweis des Erdwiderlagers um %.3lf m "
                  "verlängert╬r: bei z╬\\0╬r = %.3lf m ist u = %.3lf > 1, bei z╬\\0╬r = %.3lf m ist "
                  "u = %.3lf %s 1%s."_cp,
                  r.lengthened, r.unlengthened, r.failed_u, a.foot_level, r.held_u, "\xF3",
                  // A negative ratio is the check's "no resistance needed" (the sum of the
                  // horizontal forces is negative in every collective), as its chapter says.
                  r.held_u < 0.0 ? " (kein Erdwiderstand benötigt)"_cp : "");
    notes.emplace_back(line);
    // Where the utilisation falls steeply with a short embedment, the foot's utilisation lies
    // anywhere within the fall over a centimetre below the limit, and a small change of the
    // soil or the loads moves the foot by a centimetre and its utilisation by that fall: the
    // chapter prints the centimetre above, at which the check fails.
    if (r.above_z > r.unlengthened + 0.0005 &&
        std::fabs(a.foot_level - 0.01 - r.above_z) < 1e-6 && std::isfinite(r.above_u)) {
      // As many digits as show the excess, four at least: "1.0000 > 1" would read as none.
      int digits = 4;
      while (digits < 8 && std::round(r.above_u * std::pow(10.0, digits)) <= std::pow(10.0, digits))
        ++digits;
      std::snprintf(line, sizeof line,
                    " Der Fußpunkt ist der erste ganze Zentimeter, bei dem der Nachweis erfüllt "
                    "ist: einen Zentimeter höher, bei z╬\\0╬r = %.3lf m, ist u = %.*lf > 1."_cp,
                    r.above_z, digits, r.above_u);
      notes.emplace_back(line);
    }
    // The depth is the first centimetre at which the check holds; where the utilisation
    // turns at a layer boundary above it, a small change of the soil or the loads moves
    // the foot up to that boundary or back, and the chapter says where.
    if (r.near_z > 0.0) {
      std::snprintf(line, sizeof line,
                    " An der Schichtgrenze bei z╬\\0╬r = %.3lf m ist u = %.4lf > 1 und nimmt "
                    "darunter wieder zu: hält der Nachweis dort (etwas festerer Boden, etwas "
                    "weniger Last), springt der Fußpunkt bis an die Schichtgrenze herauf."_cp,
                    r.near_z, r.near_u);
      notes.emplace_back(line);
    }
    // The iteration's own depth holds the check, which takes the iteration's system (Blum's
    // clamp, the free support's pin at the toe): a lengthening comes from what the iteration
    // leaves out or divides otherwise, and says so.
    const ComponentData* c = component();
    const bool blum = a.foot_support == 0;
    // What either iteration leaves out or divides otherwise than the check.
    const char* depth = blum ? " Die Einbindetiefe nach BLUM" : " Die Einbindetiefe";
    if (c->wall.wall_kind == 1 && c->soldier_pile_delta_eah != 1) {
      std::snprintf(line, sizeof line,
                    "%s ist ohne den aktiven Erddruck unterhalb der Aushubsohle ermittelt (\xA3"
                    "E╬\\ah╬r bei der Berechnung der Einbindetiefe von Trägerbohlwänden nicht "
                    "berücksichtigt), der Nachweis des Erdwiderlagers setzt ihn an."_cp,
                    depth);
      notes.emplace_back(line);
    } else if (r.iteration_divisor != r.check_divisor) {
      std::snprintf(line, sizeof line,
                    "%s ist mit E╬\\p╬r / %.2lf ermittelt, der Nachweis des Erdwiderlagers setzt "
                    "E╬\\p╬r / %.2lf an."_cp,
                    depth, r.iteration_divisor, r.check_divisor);
      notes.emplace_back(line);
    }
  } else if (r.unlengthened > 0.0 && r.failed_u >= kNoResistance) {
    std::snprintf(line, sizeof line,
                  " ╬bDer Nachweis des Erdwiderlagers ist mit keiner Einbindetiefe erfüllt╬r: "
                  "ein Lastkollektiv hat vor der Wand keinen Erdwiderstand; die Einbindetiefe "
                  "wurde nicht verlängert."_cp);
    notes.emplace_back(line);
  } else if (r.unlengthened > 0.0) {
    std::snprintf(line, sizeof line,
                  " ╬bDer Nachweis des Erdwiderlagers ist mit keiner Einbindetiefe bis z╬\\0╬r = "
                  "%.2lf m erfüllt╬r (bei z╬\\0╬r = %.2lf m ist u = %.3lf > 1); die Einbindetiefe "
                  "wurde nicht verlängert."_cp,
                  r.deepest, r.unlengthened, r.failed_u);
    notes.emplace_back(line);
  }
  return notes;
}

void foot_check(const std::string& path, int stage, int first, int position) {
  ComponentData* c = component();
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  state.log.row = 20;
  log_row("Berechnung der Fusslagerung");
  Draw_Progress_Bar(20, 40, 560);
  Draw_Progress_Bar(20, 60, 560);
  state.log.row = 60;
  const int s = std::clamp(c->standard, 0, 2);
  Ergebnisgruppe* group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
  LoadModel* model = &result.foot[static_cast<std::size_t>(s)];
  Cur_Ergebnisgruppe = group;
  Cur_LoadModel = model;
  Calc_Fusslagerung(stage, group, model);
  const Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];

  set_entry(stage, position, "Fusslagerung", 0.0);
  state.log.row += 20;
  std::FILE* file = open_file(path, first == 1 ? "w+" : "a+");
  if (file == nullptr) abandon_uncreated(path);
  take_list(file, path);
  OliPlot_Set_RGB_Mode(1);
  {
    Calc_Part_Scope timed(kPartPrint);
    const std::vector<std::string> notes = foot_notes(result, a);
    Print_Aushub_Eingabe(file, c, stage, first, &notes);
  }
  Build_Erddruck_Lastfaelle(stage, &result.characteristic);
  Cur_LoadModel = &result.characteristic;
  {
    Calc_Part_Scope timed(kPartPrint);
    Print_Erddrucklasten(file, c, &result.characteristic, a.foot_level);
  }
  // The characteristic model stays with the stage's results until the stage ends. The
  // lagging boards are not designed from it: the wall check takes the largest design
  // ordinate above the excavation of its own model's collectives (wall_design_checks.cpp).
  close_list_or_abandon();
  // Nothing reads the tables of the iteration's last run after this: the result pane and
  // the lists take only the checks' extremes. Kept with the stage, they would add a full
  // set of tables per stage to the calculation's memory.
  Free_Beam_Result_Blocks();
}

// How a check's branch runs: the foot support with its embedment iterations, the deep slip
// joint with its two beam analyses, or a check on one beam analysis of its own load model.
enum class Run { Foot, SlipJoint, Beam };

// The model arguments b, c and cut of a check's load model (a = 1, the flag by its row).
using ArgsOf = FootArgs (*)(const ComponentData&);
// The check proper on the beam analysis of its row: its chapters and its value.
using CheckOf = double (*)(std::FILE* file, const Ergebnisgruppe* group, const LoadModel* model,
                           int stage, int32_t check_type);

// "k = 1" of the model arguments: 1 for a soldier-pile wall, else 0.
int soldier_cut(const ComponentData& c) { return c.wall.wall_kind == 1 ? 1 : 0; }

FootArgs plain_args(const ComponentData& c) {
  FootArgs a;
  a.cut = soldier_cut(c);
  return a;
}

// The sinking divisor of the wall kind (1.4 for a bored-pile wall).
FootArgs sinking_args(const ComponentData& c) {
  FootArgs a;
  const int kind = c.wall.wall_kind;
  a.b = kind == 0 ? c.wall.partial_factor_p : kind == 1 ? c.wall.girder_partial_factor_p : 1.4;
  a.cut = soldier_cut(c);
  return a;
}

double wall_check(std::FILE* file, const Ergebnisgruppe* group, const LoadModel* model,
                  int stage, int32_t id) {
  return Nachweis_Wand_Ausnutzung(file, group, stage, id, &state.maximum, model);
}

double deformation_check(std::FILE* file, const Ergebnisgruppe* group, const LoadModel*,
                         int stage, int32_t id) {
  return Nachweis_Verformung(file, group, stage, id, &state.maximum);
}

// A bored-pile wall gets the chapters without a value.
double sinking_check(std::FILE* file, const Ergebnisgruppe* group, const LoadModel* model,
                     int stage, int32_t id) {
  const int kind = component()->wall.wall_kind;
  if (kind == 0) return Nachweis_Versinken(file, group, model, stage, id);
  if (kind == 1) return Nachweis_Versinken_Bohltraeger(file, 3, group, model, stage, id);
  return kNe;
}

// One row of the check groups: the check's ids by standard, the log row written before
// anything is computed, how its branch runs and the summary entry; for a check on one beam
// analysis also its result group and heading by standard, the stage's model slot, the model
// arguments, the beam analysis (passive mode, check kind, maximum record) and the check
// proper. The check proper and its result chapters are written by their owners; until a
// check value comes back the entry reads "n.e.".
struct CheckGroup {
  int ids[3];
  const char* log;
  Run run;
  const char* summary;
  int first_standard = 0;  // the check is made from this standard on
  ErgebnisgruppeId groups[3] = {};
  LoadModel AushubErgebnis::*model = nullptr;
  ArgsOf args = nullptr;
  int flag = 1;
  int ComponentData::*passive_mode_of = nullptr;  // the component's mode, else passive_mode
  int passive_mode = 0;
  int kind = 1;
  bool maximum = false;  // the beam analysis and the check share the maximum record
  const char* headings[3] = {};
  CheckOf check = nullptr;
};

constexpr CheckGroup kCheckGroups[] = {
    // The steel check names the standard it was made after: check 11 takes the stresses of
    // DIN 18800 (the equivalent stress up to 1.1 sigma_Rd), check 211 DIN EN 1993-1.
    {.ids = {11, 11, 11}, .log = "Nachweis der Wand", .run = Run::Beam,
     .summary = "Tragfähigkeit nach DIN 18800"_cp,
     .groups = {EG_Spannung, EG_Spannung, EG_Spannung}, .model = &AushubErgebnis::wall,
     .args = plain_args, .flag = 0, .passive_mode_of = &ComponentData::design_passive_mode,
     .kind = 2, .maximum = true,
     .headings = {"Stahlnachweis", "Stahlnachweis", "Stahlnachweis"}, .check = wall_check},
    {.ids = {211, 211, 211}, .log = "Nachweis der Wand", .run = Run::Beam,
     .summary = "Tragfähigkeit nach DIN EN 1993-1"_cp,
     .groups = {EG_Spannung, EG_Spannung, EG_Spannung}, .model = &AushubErgebnis::wall,
     .args = plain_args, .flag = 0, .passive_mode_of = &ComponentData::design_passive_mode,
     .kind = 2, .maximum = true,
     .headings = {"Stahlnachweis", "Stahlnachweis", "Stahlnachweis"}, .check = wall_check},
    // DIN 1054:1976 asks for no deformation check.
    {.ids = {409, 439, 474}, .log = "Berechnung der Verformungen", .run = Run::Beam,
     .summary = "Nachweis der Verformungen", .first_standard = 1,
     .groups = {EG_GZ2, EG_GZ2, EG_SLS}, .model = &AushubErgebnis::deformation,
     .args = plain_args, .passive_mode_of = &ComponentData::deformation_passive_mode,
     .kind = 3, .maximum = true,
     .headings = {"Nachweis der Verformungen", "Nachweis der Verformungen",
                  "Nachweis der Verformungen"},
     .check = deformation_check},
    {.ids = {410, 440, 475}, .log = "Nachweis der Vertikalkraefte", .run = Run::Beam,
     .summary = "Nachweis der Vertikalkomponente",
     .groups = {EG_GZ2, EG_GZ2, EG_SLS}, .model = &AushubErgebnis::vertical,
     .args = plain_args, .passive_mode = 1,
     .headings = {"Nachweis der Vertikalkomponente der Auflagerkraft",
                  "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2005-01, "
                  "10.6.3 (5)"_cp,
                  "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2010-12, "
                  "A(9.8)"_cp},
     .check = Nachweis_Vertikalkraft},
    {.ids = {413, 443, 459}, .log = "Nachweis Widerlager", .run = Run::Beam,
     .summary = "Nachweis des Erdwiderlagers",
     .groups = {EG_GZ2, EG_GZ1B, EG_GEO2}, .model = &AushubErgebnis::resistance,
     .args = resistance_args, .passive_mode = 2,
     .headings = {"Nachweis des Erdwiderlagers",
                  "Nachweis des Erdwiderlagers gemäß DIN 1054:2005-01, 10.6.3 (2)"_cp,
                  "Nachweis des Erdwiderlagers gemäß DIN 1054:2010-12, A(9.5)"_cp},
     .check = Nachweis_Erdwiderlager},
    {.ids = {414, 444, 457}, .log = "Nachweis Versinken", .run = Run::Beam,
     .summary = "Nachweis gegen Versinken",
     .groups = {EG_GZ2, EG_GZ1B, EG_GEO2}, .model = &AushubErgebnis::sinking,
     .args = sinking_args, .passive_mode = 1,
     .headings = {"Nachweis gegen Versinken der Bauteile",
                  "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2005-01, 10.6.6"_cp,
                  "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2010-12, A(9.6)"_cp},
     .check = sinking_check},
    {.ids = {411, 441, 455}, .log = "Nachweis tiefe Gleitfuge", .run = Run::SlipJoint,
     .summary = "Nachweis der tiefen Gleitfuge"},
    {.ids = {415, 445, 458}, .log = "Berechnung der Fusslagerung", .run = Run::Foot,
     .summary = "Fusslagerung"},
};

const CheckGroup* group_of(int id) {
  for (const CheckGroup& g : kCheckGroups)
    for (int k : g.ids)
      if (k == id) return &g;
  return nullptr;
}

// The reason of a check whose generation of load collectives stopped at its limit (its
// result group is marked cut and holds no rows).
constexpr const char* kCutReason =
    "die Generierung der Lastkollektive wurde an ihrer Grenze abgebrochen, die "
    "Lastkollektive sind unvollständig"_cp;

// The reason of a check whose beam analysis had more rows than it takes load cases.
std::string beam_cut_reason(const Ergebnisgruppe& group) {
  char reason[200];
  std::snprintf(reason, sizeof reason,
                "die Stabwerksberechnung nimmt höchstens %d Lastkollektive auf, es sind %zu, "
                "die Ergebnisse sind unvollständig"_cp,
                Wall_Beam_Row_Limit(), group.rows.size());
  return reason;
}

// A check whose passive adjustment left collectives unsettled is not made on them: the
// paragraph says why and a table names each collective with the foot reaction it kept.
void not_made_unsettled(std::FILE* file, const std::vector<UnsettledRow>& rows) {
  char reason[300];
  std::snprintf(reason, sizeof reason,
                "die Anpassung des Erdwiderstands endete für %zu Lastkollektive an ihrer Grenze "
                "von %d Anpassungen, ohne dass die Auflagerkraft am Fuß verschwand; deren "
                "Ergebnisse beruhen nicht auf einem angepassten Erdwiderstand"_cp,
                rows.size(), rows.front().adjustments);
  Write_Nicht_Gefuehrt(file, reason);
  std::vector<double> numbers, reactions;
  for (const UnsettledRow& r : rows) {
    numbers.push_back(r.row + 1);
    reactions.push_back(r.reaction);
  }
  std::vector<OliSpalte> columns;
  OliSpalte* col = Oli_Alloc_Spalten(2, &columns);
  Set_Spalte(&col[0], "LK", "-", 5, numbers, 0);
  Set_Spalte(&col[1], "R╬\\Fuß╬r"_cp, "kN/m", 10, reactions, 2);
  OliTabelle(file, 2, static_cast<int>(rows.size()), col, nullptr, nullptr, 0, 0, nullptr,
             nullptr, 0, nullptr);
}

// The summary entry of a check made: its value, and failed when its chapter wrote a failure
// mark ("!!") since `marks_before`, so that the summary and the screen mark what the chapter
// marks. The screen's set of the check keeps the verdict too.
void set_verdict(int stage, int position, int id, const char* summary, double value,
                 int marks_before) {
  const bool failed = value != kNe && Oli_Failure_Marks() > marks_before;
  set_entry(stage, position, summary, value, failed);
  Set_Check_Failed(id, stage, failed);
}

// The chapter of a check that is not made, with its reason; its summary entry stays "n.e.".
void not_made(const std::string& path, int stage, int position, int id, const CheckGroup& b,
              const char* reason) {
  set_entry(stage, position, b.summary, kNe);
  if (Begin_Nachweis_Output(path.c_str(), stage, b.summary, nullptr, id) != 0)
    Write_Nicht_Gefuehrt(Oli_Plot.Oli_File, reason);
}

int active_anchor_count(const ComponentData& c, const Aushubzustand& a) {
  int n = 0;
  for (int k = 0; k < c.anchor_count; ++k)
    if (Is_Anker_Aktiv(c, a, k)) ++n;
  return n;
}

// Shear forces (kN/m) within this bound of zero are the elimination's round-off: the free
// toe below the foot support of the slip joint's beam has no shear, and its sign is that of
// the last digits.
constexpr double kShearRoundOff = 1e-6;

// The foot point of every row for the deep slip joint: the given shear-force zero point, in
// mode 1 the shear-force zero found from the foot upwards, else the foot. A shear within the
// round-off bound counts as no sign change: the wall's toe has none, and taken as negative it
// put the slip line's start at the toe, taken as positive at the foot support above it (seed
// 103218: 9.70 or 8.11 m, the utilisation 1.65 or 1.41, by the last digit of the toe's 1e-13).
void slip_joint_foot_points(int stage, LoadModel* model, int rows) {
  const ComponentData* c = component();
  const Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  const double l = a.foot_level;
  std::vector<double>& points = model->collected_values[4];
  points.resize(static_cast<std::size_t>(std::max(rows, 0)), 0.0);
  const auto negative = [](double v) { return v < -kShearRoundOff; };
  for (int r = 0; r < rows; ++r) {
    double point = l;
    if (a.zero_shear_given != 0) {
      point = a.zero_shear_level;
    } else if (a.foot_support == 1) {
      const double dz = 0.01 * l;
      double z1 = l, v1 = 0.0;
      Get_Wall_Value_At(r, 4, z1, &v1);
      point = z1;
      for (double z2 = z1 - dz; z2 >= 0.0; z1 = z2, z2 -= dz) {
        double v2 = 0.0;
        Get_Wall_Value_At(r, 4, z2, &v2);
        point = z2;
        if (negative(v1) != negative(v2)) {
          const double slope = (v2 - v1) / (z2 - z1);
          point = std::fabs(slope) < 1e-5 ? std::max(z1, z2) : z1 - v1 / slope;
          break;
        }
        v1 = v2;
      }
    }
    points[static_cast<std::size_t>(r)] = point;
    if (a.zero_shear_given != 0 || a.foot_support == 1) {
      Cut_Erddruck_Aktiv(model, r, point);
      const std::size_t i = static_cast<std::size_t>(r);
      if (i < model->passive_results.size() && model->passive_results[i] != nullptr) {
        for (int k = 0; k < model->passive_counts[i]; ++k) {
          ErddruckSchichtErgebnis& e = model->passive_results[i][k];
          e.e_h_oben = e.e_h_unten = 0.0;
          e.e_v_oben = e.e_v_unten = 0.0;
        }
      }
      if (i < model->passive_resultant.e_h.size()) model->passive_resultant.e_h[i] = 0.0;
      if (i < model->passive_resultant.e_v.size()) model->passive_resultant.e_v[i] = 0.0;
      if (i < model->passive_counts.size()) model->passive_counts[i] = 0;
    }
  }
}

// The check proper on the stage's slip-joint record, its chapters into the stage list and its
// table into the check table file.
int slip_joint_check(const std::string& path, int stage, int position, int id,
                     const Ergebnisgruppe* group, LoadModel* model, const CheckGroup& b) {
  GleitfugeDaten* record = Get_Gleitfuge_Daten(stage);
  if (Nachweis_Tiefe_Gleitfuge_Wand(group, model, stage) < 0) return -1;
  if (Begin_Nachweis_Output(path.c_str(), stage, nullptr, record, id) == 0) return 1;
  // The check's beam run holds the wall at its foot and at the passive resultant, without
  // passive pressure; the wall design of a Blum foot mobilises the passive instead, so the two
  // anchor forces of one collective differ and the reader must know which is which.
  const Aushubzustand& s = component()->stages[static_cast<std::size_t>(stage)];
  if (s.foot_support == 0)
    Oli_Text(Oli_Plot.Oli_File,
             "Ankerkräfte aus einer eigenen Stabwerksberechnung ohne Erdwiderstand: Wand im "
             "Fußpunkt z╬\\0╬r = %.3lf m und im Schwerpunkt des Erdwiderstands bei z = %.2lf m "
             "gehalten; sie weichen von den Ankerkräften der Wandbemessung (Fußeinspannung nach "
             "BLUM) ab."_cp,
             s.foot_level, Wall_Beam_Centroid_Support_Depth());
  // The check takes every anchor force as a pull (its magnitude): a grouted anchor in
  // compression is named before the check and in its verdict.
  const ComponentData& c = *component();
  const std::vector<AnkerDruck> druck = Find_Anker_Druck(
      c, c.stages[static_cast<std::size_t>(stage)], static_cast<int>(group->rows.size()));
  Print_Anker_Druck(Oli_Plot.Oli_File, stage, id, b.summary, druck);
  CheckTableFile table(id, stage);
  if (table.get() == nullptr) return 1;
  // The check sets the value only when a slip body formed.
  double value = kNe;
  const int marks = Oli_Failure_Marks();
  if (Check_Tiefe_Gleitfuge(Oli_Plot.Oli_File, table.get(), 2, 2, record, &value) == 0)
    Free_Gleitfuge_Daten(record);
  Print_Anker_Druck_Ergebnis(Oli_Plot.Oli_File, druck);
  // The slip bodies of the run have gone into the list and the table: nothing reads them
  // after this, and kept until the next stage's check they would stay in memory through its
  // beam runs.
  Reset_Gleitfuge_Modul();
  // A table that could not be written whole abandons the stage, as its list would.
  if (!table.Close()) throw Calc_Restart{0};
  if (group->rows.empty()) value = kNe;
  set_verdict(stage, position, id, b.summary, value, marks);
  return 1;
}

// The slip joint's first beam run gives the second group its anchor forces, which the
// supports' load-case results hold; its other results nobody reads, the second run replaces
// them. So it leaves out the envelopes and the wall's load-case table, as an iteration's
// trials do (the supports' results are the same numbers). Where the check ends after it, they
// are made, and its blocks are those of a whole run; an abandoned run ends without them.
class SupportsOnlyRun {
 public:
  SupportsOnlyRun() : own_(!Beam_Trial_Runs()) {
    if (!own_) return;
    Set_Beam_Trial_Runs(1);
    Defer_Beam_Wall_Table(1);
  }
  ~SupportsOnlyRun() { end(); }
  SupportsOnlyRun(const SupportsOnlyRun&) = delete;
  SupportsOnlyRun& operator=(const SupportsOnlyRun&) = delete;
  // The second run follows: nothing is made.
  void end() {
    if (!own_) return;
    Defer_Beam_Wall_Table(0);
    Set_Beam_Trial_Runs(0);
    own_ = false;
  }
  // The run is the check's last: the table and envelopes it left out are made.
  void complete() {
    if (!own_) return;
    Defer_Beam_Wall_Table(0);
    Complete_Beam_Wall_Table();
    Complete_Beam_Trial_Runs();
    own_ = false;
  }

 private:
  bool own_;
};

// Returns -1 when a support value at an anchor level is missing.
int slip_joint(const std::string& path, int stage, int position, int id, const CheckGroup& b) {
  ComponentData* c = component();
  Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  log_row(b.log);
  set_entry(stage, position, b.summary, kNe);
  const int anchors = c->anchor_count > 0 ? active_anchor_count(*c, a) : 0;
  if (anchors == 0) return 1;
  if (anchors > kGleitfugeMaxAnker) {
    char reason[160];
    std::snprintf(reason, sizeof reason,
                  "die tiefe Gleitfuge wird für höchstens %d aktive Anker untersucht, es sind %d"_cp,
                  kGleitfugeMaxAnker, anchors);
    not_made(path, stage, position, id, b, reason);
    return 1;
  }
  const int s = std::clamp(c->standard, 0, 2);
  Ergebnisgruppe* group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
  if (group->cut) {
    not_made(path, stage, position, id, b, kCutReason);
    return 1;
  }
  if (s > 0) {
    Ergebnisgruppe* second = Get_Ergebnisgruppe(s == 1 ? EG_GZ2B : EG_SLS2);
    Cur_Ergebnisgruppe = group;
    Cur_LoadModel = &result.slip1;
    Build_Or_Take_Erddruck_Model(stage, group, &result.slip1, 1, -1.0, 1.0,
                                 c->wall.wall_kind == 1, 1);
    SupportsOnlyRun supports_only;
    Calc_Wall_Beam_Kollektive(group, &result.slip1, stage, 4);
    if (Wall_Beam_Cut()) {
      supports_only.complete();
      not_made(path, stage, position, id, b, beam_cut_reason(*group).c_str());
      return 1;
    }
    for (std::size_t r = 0; r < group->rows.size(); ++r) {
      int k = 0;
      for (int n = 0; n < c->anchor_count; ++n) {
        const Anker& anchor = c->anchors[static_cast<std::size_t>(n)];
        if (!Is_Anker_Aktiv(*c, a, n)) continue;
        double fz = 0.0, fx = 0.0;
        if (!Get_Support_Value_At(static_cast<int>(r), 3, anchor.anchor_level, &fz) ||
            !Get_Support_Value_At(static_cast<int>(r), 4, anchor.anchor_level, &fx)) {
          supports_only.complete();
          return -1;
        }
        if (r < second->rows.size()) {
          std::vector<double>& slots = second->rows[r].slots;
          if (static_cast<std::size_t>(k) >= slots.size())
            slots.resize(static_cast<std::size_t>(k) + 1, 0.0);
          slots[static_cast<std::size_t>(k)] = std::sqrt(fz * fz + fx * fx) * anchor.anchor_spacing;
        }
        ++k;
      }
    }
    supports_only.end();
    Free_Load_Model(&result.slip1);
    group = second;
  }
  Cur_Ergebnisgruppe = group;
  Cur_LoadModel = &result.slip2;
  Build_Erddruck_Model(stage, group, &result.slip2, 0, -1.0, 1.0, c->wall.wall_kind == 1, 1);
  Calc_Wall_Beam(group, &result.slip2, stage, 4, 1, nullptr);
  if (Wall_Beam_Cut()) {
    not_made(path, stage, position, id, b, beam_cut_reason(*group).c_str());
    return 1;
  }
  slip_joint_foot_points(stage, &result.slip2, static_cast<int>(group->rows.size()));
  const int answer = slip_joint_check(path, stage, position, id, group, &result.slip2, b);
  Free_Load_Model(&result.slip2);
  return answer;
}

// The check proper on the beam analysis of its load model, with its chapters.
void check_on_beam(const std::string& path, int stage, int position, int id, const CheckGroup& g,
                   Ergebnisgruppe* group, LoadModel* model) {
  ComponentData* c = component();
  const int s = std::clamp(c->standard, 0, 2);
  if (Begin_Nachweis_Output(path.c_str(), stage, g.headings[s], nullptr, id) == 0) return;
  std::FILE* file = Oli_Plot.Oli_File;
  if (group->cut) {
    Write_Nicht_Gefuehrt(file, kCutReason);
    set_entry(stage, position, g.summary, kNe);
    return;
  }
  if (Wall_Beam_Cut()) {
    Write_Nicht_Gefuehrt(file, beam_cut_reason(*group).c_str());
    set_entry(stage, position, g.summary, kNe);
    return;
  }
  // A beam analysis without a solution (a mechanism: the passive adjustment may leave the
  // foot without support) has no results to check.
  if (!Wall_Beam_Failure().empty()) {
    const std::string reason = "die Stabwerksberechnung hat keine Lösung ("_cp + Wall_Beam_Failure() + ")";
    Write_Nicht_Gefuehrt(file, reason.c_str());
    set_entry(stage, position, g.summary, kNe);
    return;
  }
  if (!Wall_Beam_Unsettled_Rows().empty()) {
    not_made_unsettled(file, Wall_Beam_Unsettled_Rows());
    set_entry(stage, position, g.summary, kNe);
    return;
  }
  const std::vector<AnkerDruck> druck = Find_Anker_Druck(
      *c, c->stages[static_cast<std::size_t>(stage)], static_cast<int>(group->rows.size()));
  Print_Anker_Druck(file, stage, id, g.summary, druck);
  // The wall design and the deformations name the foot's system and its mobilisation.
  if (g.passive_mode_of != nullptr)
    Print_Design_Foot_System(file, group, model, stage, c->*g.passive_mode_of);
  const int marks = Oli_Failure_Marks();
  double value = g.check(file, group, model, stage, id);
  Print_Anker_Druck_Ergebnis(file, druck);
  // Without load collectives (none generated, or an Esc during the generation) nothing was
  // checked, whatever the check answers.
  if (group->rows.empty()) value = kNe;
  set_verdict(stage, position, id, g.summary, value, marks);
}

// A check on one beam analysis of its own load model, after its row of the check groups.
void beam_check(const std::string& path, int stage, int position, int id, const CheckGroup& g) {
  ComponentData* c = component();
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  const int s = std::clamp(c->standard, 0, 2);
  log_row(g.log);
  set_entry(stage, position, g.summary, kNe);
  if (s < g.first_standard) return;
  Ergebnisgruppe* group = Get_Ergebnisgruppe(g.groups[s]);
  LoadModel* model = &(result.*g.model);
  const FootArgs args = g.args(*c);
  Build_Or_Take_Erddruck_Model(stage, group, model, 1, args.b, args.c, args.cut, g.flag);
  Cur_Ergebnisgruppe = group;
  Cur_LoadModel = model;
  const int mode = g.passive_mode_of != nullptr ? c->*g.passive_mode_of : g.passive_mode;
  Calc_Wall_Beam(group, model, stage, mode, g.kind, g.maximum ? &state.maximum : nullptr);
  const bool as_built = !Wall_Beam_Changed_Model();
  check_on_beam(path, stage, position, id, g, group, model);
  // A beam analysis that scaled no passive pressure leaves the model as it was built, and the
  // chapters and checks only read it: a later check that asks for the same model takes it.
  if (as_built) Keep_Erddruck_Model(model);
}

}  // namespace

int Calc_Aushub_Nachweis(Nachweis* check, int* position, void* context) {
  Stop_Calc_On_Signal();
  const Context* ctx = static_cast<const Context*>(context);
  const int id = Get_Nachweis_Typ(check);
  const std::string path = Druckliste_Name(ctx->stage);
  if (!Is_Nachweis_Wanted(id)) return 1;
  Calc_Nachweis_Typ = id;
  Fill_Ergebnisgruppen(ctx->stage, check);
  const int p = position != nullptr ? *position : 0;
  int answer = 1;
  const CheckGroup* g = group_of(id);
  const Run run = g != nullptr ? g->run : Run::Beam;
  if (g != nullptr) {
    switch (run) {
      case Run::Foot: foot_check(path, ctx->stage, ctx->first, p); break;
      case Run::SlipJoint: answer = slip_joint(path, ctx->stage, p, id, *g); break;
      case Run::Beam: beam_check(path, ctx->stage, p, id, *g); break;
    }
  }
  close_list_or_abandon();
  // The foot-support models stay until the stage ends.
  if (Cur_LoadModel != nullptr && run != Run::Foot) Free_Load_Model(Cur_LoadModel);
  Cur_LoadModel = nullptr;
  update_log();
  Calc_Nachweis_Typ = 0;
  return answer;
}
