// The check dispatch of a stage (see stage_calc.h): the framework's callback
// Calc_Aushub_Nachweis runs one check of the stage's set, from its log row through its load
// model and beam analysis to its chapter in the stage list and its summary entry; the
// foot-support check writes the stage's input chapter and earth-pressure loads.
//
// Module state: the maximum record of the wall design and the deformation check, and the
// per-stage load-model slots, in the stage calculation's state record.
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
  if (r.lengthened > 0.0) {
    std::snprintf(line, sizeof line,
                  " ╬bDie Einbindetiefe wurde für den Nachweis des Erdwiderlagers um %.2lf m "
                  "verlängert╬r: bei z╬\\0╬r = %.2lf m ist u = %.3lf > 1, bei z╬\\0╬r = %.2lf m ist "
                  "u = %.2lf %s 1."_cp,
                  r.lengthened, r.unlengthened, r.failed_u, a.foot_level, r.held_u, "\xF3");
    notes.emplace_back(line);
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
  // The foot force C of every collective, which the vertical-force check reads after Blum.
  Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  if (a.foot_support == 0) a.foot_forces = result.blum_force;
  else a.foot_forces.clear();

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
  // The characteristic model stays until the stage ends: the lagging boards of the wall
  // check are designed for its largest active ordinate.
  close_list_or_abandon();
  // Nothing reads the tables of the iteration's last run after this: the result pane and
  // the lists take only the checks' extremes. Kept with the stage, they would add a full
  // set of tables per stage to the calculation's memory.
  Free_Beam_Result_Blocks();
}

// The checks that follow the foot support. The check proper and its result chapters are
// written by their owners; until a check value comes back the entry reads "n.e.".
struct Branch {
  int ids[3];
  const char* log;
  const char* summary;
};

constexpr Branch kBranches[] = {
    // The steel check names the standard it was made after: check 11 takes the stresses of
    // DIN 18800 (the equivalent stress up to 1.1 sigma_Rd), check 211 DIN EN 1993-1.
    {{11, 11, 11}, "Nachweis der Wand", "Tragfähigkeit nach DIN 18800"_cp},
    {{211, 211, 211}, "Nachweis der Wand", "Tragfähigkeit nach DIN EN 1993-1"_cp},
    {{409, 439, 474}, "Berechnung der Verformungen", "Nachweis der Verformungen"},
    {{410, 440, 475}, "Nachweis der Vertikalkraefte", "Nachweis der Vertikalkomponente"},
    {{413, 443, 459}, "Nachweis Widerlager", "Nachweis des Erdwiderlagers"},
    {{414, 444, 457}, "Nachweis Versinken", "Nachweis gegen Versinken"},
    {{411, 441, 455}, "Nachweis tiefe Gleitfuge", "Nachweis der tiefen Gleitfuge"},
    {{415, 445, 458}, "Berechnung der Fusslagerung", "Fusslagerung"},
};

const Branch* branch_of(int id) {
  for (const Branch& b : kBranches)
    for (int k : b.ids)
      if (k == id) return &b;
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

// The chapter of a check that is not made, with its reason; its summary entry stays "n.e.".
void not_made(const std::string& path, int stage, int position, int id, const Branch& b,
              const char* reason) {
  set_entry(stage, position, b.summary, kNe);
  if (Begin_Nachweis_Output(path.c_str(), stage, b.summary, nullptr, id) != 0)
    Write_Nicht_Gefuehrt(Oli_Plot.Oli_File, reason);
}

bool is_foot(int id) { return id == 415 || id == 445 || id == 458; }

int active_anchor_count(const ComponentData& c, const Aushubzustand& a) {
  int n = 0;
  for (int k = 0; k < c.anchor_count; ++k)
    if (Is_Activated(a.anchor_switches.data(), c.anchor_count, c.anchors[k].id)) ++n;
  return n;
}

// The foot point of every row for the deep slip joint: the given shear-force zero point, in
// mode 1 the shear-force zero found from the foot upwards, else the foot.
void slip_joint_foot_points(int stage, LoadModel* model, int rows) {
  const ComponentData* c = component();
  const Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  const double l = a.foot_level;
  std::vector<double>& points = model->collected_values[4];
  points.resize(static_cast<std::size_t>(std::max(rows, 0)), 0.0);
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
        if ((v1 < 0.0) != (v2 < 0.0)) {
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
                     const Ergebnisgruppe* group, LoadModel* model, const Branch& b) {
  GleitfugeDaten* record = Get_Gleitfuge_Daten(stage);
  if (Nachweis_Tiefe_Gleitfuge_Wand(group, model, stage) < 0) return -1;
  if (Begin_Nachweis_Output(path.c_str(), stage, nullptr, record, id) == 0) return 1;
  // The check takes every anchor force as a pull (its magnitude): a grouted anchor in
  // compression is named before the check and in its verdict.
  const ComponentData& c = *component();
  const std::vector<AnkerDruck> druck = Find_Anker_Druck(
      c, c.stages[static_cast<std::size_t>(stage)], static_cast<int>(group->rows.size()));
  Print_Anker_Druck(Oli_Plot.Oli_File, stage, id, b.summary, druck);
  CheckTableFile table(id);
  if (table.get() == nullptr) return 1;
  // The check sets the value only when a slip body formed.
  double value = kNe;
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
  set_entry(stage, position, b.summary, value);
  return 1;
}

// Returns -1 when a support value at an anchor level is missing.
int slip_joint(const std::string& path, int stage, int position, int id, const Branch& b) {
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
    Build_Erddruck_Model(stage, group, &result.slip1, 1, -1.0, 1.0, c->wall.wall_kind == 1, 1);
    Calc_Wall_Beam_Kollektive(group, &result.slip1, stage, 4);
    if (Wall_Beam_Cut()) {
      not_made(path, stage, position, id, b, beam_cut_reason(*group).c_str());
      return 1;
    }
    for (std::size_t r = 0; r < group->rows.size(); ++r) {
      int k = 0;
      for (int n = 0; n < c->anchor_count; ++n) {
        const Anker& anchor = c->anchors[static_cast<std::size_t>(n)];
        if (!Is_Activated(a.anchor_switches.data(), c->anchor_count, anchor.id)) continue;
        double fz = 0.0, fx = 0.0;
        if (!Get_Support_Value_At(static_cast<int>(r), 3, anchor.anchor_level, &fz) ||
            !Get_Support_Value_At(static_cast<int>(r), 4, anchor.anchor_level, &fx))
          return -1;
        if (r < second->rows.size()) {
          std::vector<double>& slots = second->rows[r].slots;
          if (static_cast<std::size_t>(k) >= slots.size())
            slots.resize(static_cast<std::size_t>(k) + 1, 0.0);
          slots[static_cast<std::size_t>(k)] = std::sqrt(fz * fz + fx * fx) * anchor.anchor_spacing;
        }
        ++k;
      }
    }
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

void other_check(const std::string& path, int stage, int position, int id, const Branch& b) {
  ComponentData* c = component();
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  const int s = std::clamp(c->standard, 0, 2);
  const int kind = c->wall.wall_kind;
  const int k = kind == 1 ? 1 : 0;
  log_row(b.log);
  set_entry(stage, position, b.summary, kNe);
  Ergebnisgruppe* group = nullptr;
  LoadModel* model = nullptr;
  const char* heading = nullptr;
  switch (b.ids[0]) {
    case 11:
    case 211:
      group = Get_Ergebnisgruppe(EG_Spannung);
      model = &result.wall;
      heading = "Stahlnachweis";
      Build_Erddruck_Model(stage, group, model, 1, -1.0, 1.0, k, 0);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, c->design_passive_mode, 2, &state.maximum);
      break;
    case 409:
      if (s == 0) return;  // DIN 1054:1976 asks for no deformation check
      set_entry(stage, position, "Verformungen", kNe);
      group = Get_Ergebnisgruppe(s == 2 ? EG_SLS : EG_GZ2);
      model = &result.deformation;
      heading = "Nachweis der Verformungen";
      Build_Erddruck_Model(stage, group, model, 1, -1.0, 1.0, k, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, c->deformation_passive_mode, 3, &state.maximum);
      set_entry(stage, position, b.summary, kNe);
      break;
    case 410: {
      static const char* const kHeadings[] = {
          "Nachweis der Vertikalkomponente der Auflagerkraft",
          "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2005-01, 10.6.3 (5)"_cp,
          "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2010-12, A(9.8)"_cp};
      group = Get_Ergebnisgruppe(s == 2 ? EG_SLS : EG_GZ2);
      model = &result.vertical;
      heading = kHeadings[s];
      Build_Erddruck_Model(stage, group, model, 1, -1.0, 1.0, k, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, 1, 1, nullptr);
      break;
    }
    case 413: {
      static const char* const kHeadings[] = {
          "Nachweis des Erdwiderlagers",
          "Nachweis des Erdwiderlagers gemäß DIN 1054:2005-01, 10.6.3 (2)"_cp,
          "Nachweis des Erdwiderlagers gemäß DIN 1054:2010-12, A(9.5)"_cp};
      group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
      model = &result.resistance;
      heading = kHeadings[s];
      const FootArgs r = resistance_args(*c);
      Build_Erddruck_Model(stage, group, model, 1, r.b, r.c, 0, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, 2, 1, nullptr);
      break;
    }
    case 414: {
      static const char* const kHeadings[] = {
          "Nachweis gegen Versinken der Bauteile",
          "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2005-01, 10.6.6"_cp,
          "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2010-12, A(9.6)"_cp};
      group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
      model = &result.sinking;
      heading = kHeadings[s];
      const WallData& w = c->wall;
      const double divisor = kind == 0   ? w.partial_factor_p
                             : kind == 1 ? w.girder_partial_factor_p
                                         : 1.4;
      Build_Erddruck_Model(stage, group, model, 1, divisor, 1.0, k, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, 1, 1, nullptr);
      break;
    }
    default:
      return;
  }
  if (Begin_Nachweis_Output(path.c_str(), stage, heading, nullptr, id) == 0) return;
  std::FILE* file = Oli_Plot.Oli_File;
  double value = kNe;
  if (group != nullptr && group->cut) {
    Write_Nicht_Gefuehrt(file, kCutReason);
    set_entry(stage, position, b.summary, kNe);
    return;
  }
  if (group != nullptr && Wall_Beam_Cut()) {
    Write_Nicht_Gefuehrt(file, beam_cut_reason(*group).c_str());
    set_entry(stage, position, b.summary, kNe);
    return;
  }
  if (!Wall_Beam_Unsettled_Rows().empty()) {
    not_made_unsettled(file, Wall_Beam_Unsettled_Rows());
    set_entry(stage, position, b.summary, kNe);
    return;
  }
  const std::vector<AnkerDruck> druck =
      group != nullptr ? Find_Anker_Druck(*c, c->stages[static_cast<std::size_t>(stage)],
                                          static_cast<int>(group->rows.size()))
                       : std::vector<AnkerDruck>{};
  Print_Anker_Druck(file, stage, id, b.summary, druck);
  switch (b.ids[0]) {
    case 11:
    case 211:
      value = Nachweis_Wand_Ausnutzung(file, group, stage, id, &state.maximum, model);
      break;
    case 409:
      value = Nachweis_Verformung(file, group, stage, id, &state.maximum);
      break;
    case 410:
      value = Nachweis_Vertikalkraft(file, group, model, stage, id);
      break;
    case 413:
      value = Nachweis_Erdwiderlager(file, group, model, stage, id);
      break;
    case 414:
      if (kind == 0) value = Nachweis_Versinken(file, group, model, stage, id);
      else if (kind == 1) value = Nachweis_Versinken_Bohltraeger(file, 3, group, model, stage, id);
      break;  // a bored-pile wall gets the chapters without a value
    default:
      break;
  }
  Print_Anker_Druck_Ergebnis(file, druck);
  // Without load collectives (none generated, or an Esc during the generation) nothing was
  // checked, whatever the check answers.
  if (group == nullptr || group->rows.empty()) value = kNe;
  set_entry(stage, position, b.summary, value);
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
  const Branch* b = branch_of(id);
  if (b != nullptr && is_foot(id)) {
    foot_check(path, ctx->stage, ctx->first, p);
  } else if (b != nullptr && b->ids[0] == 411) {
    answer = slip_joint(path, ctx->stage, p, id, *b);
  } else if (b != nullptr) {
    other_check(path, ctx->stage, p, id, *b);
  }
  close_list_or_abandon();
  if (Cur_LoadModel != nullptr && !is_foot(id)) Free_Load_Model(Cur_LoadModel);
  Cur_LoadModel = nullptr;
  update_log();
  Calc_Nachweis_Typ = 0;
  return answer;
}
