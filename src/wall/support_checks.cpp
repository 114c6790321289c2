// Earth support and vertical force checks of a stage (wall_checks.h).
//
// Earth support: per collective S = C_h,d + E_a - H (line loads) - sum H at anchors and
// supports against the allowable earth resistance E_ph / (the row's passive factor).
// Vertical force: the downward forces sum V (anchors, supports, line loads, E_av, the wall's
// weight and half the vertical part of the foot force) against the upward part of the earth
// resistance B_v,k less half of it taken by the foot force.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "base/check.h"
#include "component/component.h"
#include "platform/text/cp850.h"
#include "printlist/table.h"
#include "printlist/writer.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/check_output.h"
#include "wall/earth_model.h"
#include "wall/load_model.h"
#include "wall/wall_checks.h"

namespace {

constexpr int kSheetPile = 0;
constexpr int kSoldierPile = 1;
constexpr int kBoredPile = 2;
constexpr int kBlum = 0;  // foot support "Einspannung nach BLUM"
constexpr int kFreeFoot = 2;       // "Frei beweglich (gelenkig) Einbindetiefe berechnen"
constexpr int kFreeFootGiven = 3;  // "Frei beweglich (gelenkig) Einbindetiefe vorgeben"
constexpr int kNoFootSupport = 4;  // "keine Fußlagerung"
constexpr int kBitDeltaP = 1 << 6;
constexpr double kZero = 1e-5;
constexpr double kErdwiderlagerLimit = 1.004;
constexpr int32_t kErdwiderlager1976 = 413;  // "DIN 1054 1976 Nachweis des Erdwiderlagers"
// Components of the beam's result tables (beam_results.cpp): the support table holds the
// reactions in beam axes, the wall table the section forces in element axes, so one index
// means another force in each. Support table: the horizontal and the vertical reaction.
constexpr int kSupportH = 3;
constexpr int kSupportV = 4;
// Wall table: the transverse force Q; at the wall's last point, the foot, it is the foot
// force C_h,d of the earth-resistance check.
constexpr int kWallQ = 4;
// Weight of a bored pile per metre and square metre of D^2: 25 kN/m3 x pi / 4.
constexpr double kBoredPileWeight = 19.634954084936208;
constexpr int kLineLoadPy = 0;
constexpr int kLineLoadPz = 1;

double at(const std::vector<double>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

int rows_of(const Ergebnisgruppe* group) {
  return group != nullptr ? static_cast<int>(group->rows.size()) : 0;
}

// Self-weight of the wall down to L (kN/m).
double wall_weight(const WallData& w, double l) {
  switch (w.wall_kind) {
    case kSheetPile:
      return l * 0.01 * w.weight;
    case kSoldierPile: {
      const double a = w.girder_spacing > 0.0 ? w.girder_spacing : 1.0;
      return w.girder_weight / a * l * 0.01;
    }
    case kBoredPile: {
      const double a = w.pile_spacing > 0.0 ? w.pile_spacing : 1.0;
      return w.pile_diameter * w.pile_diameter * kBoredPileWeight / a * l;
    }
    default:
      return 0.0;
  }
}

// The layer that holds the depth z (its top at or above z, its bottom at or below).
const Bodenschicht* layer_at(const ComponentData& c, double z) {
  const int n = std::min(c.layer_count, static_cast<int>(c.layers.size()));
  for (int i = 0; i < n; ++i) {
    const Bodenschicht& b = c.layers[static_cast<std::size_t>(i)];
    if (b.bottom_level - b.thickness <= z && b.bottom_level >= z) return &b;
  }
  return n > 0 ? &c.layers[static_cast<std::size_t>(n - 1)] : nullptr;
}

}  // namespace

namespace {

// The per-collective sums of the earth-support check; false when a beam result is missing
// (*missing the depth where).
struct Erdwiderlager {
  std::vector<double> e, foot, anchors, supports, lines, sum, allowed, u;
  bool any_anchor = false, any_support = false, any_line = false;
  double u_max = -1e100;
};

bool erdwiderlager_rows(const Ergebnisgruppe* group, const LoadModel* model, int stage,
                        Erdwiderlager* w, double* missing) {
  const ComponentData* c = Wall_Component();
  TARNO_ASSERT(stage >= 0 && stage < static_cast<int>(c->stages.size()));
  const Aushubzustand& s = c->stages[static_cast<std::size_t>(stage)];
  const int n = rows_of(group);
  TARNO_ASSERT(Load_Model_Covers(model, n));
  for (auto* v : {&w->e, &w->foot, &w->anchors, &w->supports, &w->lines, &w->sum, &w->allowed, &w->u})
    v->assign(static_cast<std::size_t>(n), 0.0);
  for (int f = 0; f < n; ++f) {
    const auto i = static_cast<std::size_t>(f);
    const double factor = at(model->passive_adjustment, f);
    w->allowed[i] = factor != 0.0 ? at(model->passive_resultant.e_h, f) / factor : 0.0;
    w->e[i] = at(model->active_resultant.e_h, f);
    if (!Get_Foot_Value(f, kWallQ, &w->foot[i])) {
      *missing = s.foot_level;
      return false;
    }
    bool unused = false;
    const double h = Sum_Linienlasten(group, f, stage, kLineLoadPy, &unused);
    w->lines[i] = h;
    w->any_line = w->any_line || h != 0.0;
    if (!Sum_Anker_Werte(c, s, f, kSupportH, &w->anchors[i], &w->any_anchor, missing) ||
        !Sum_Lager_Werte(c, s, f, kSupportH, &w->supports[i], &w->any_support, missing))
      return false;
    w->sum[i] = w->foot[i] + w->e[i] - h;
    if (w->any_support) w->sum[i] -= w->supports[i];
    if (w->any_anchor) w->sum[i] -= w->anchors[i];
    w->u[i] = std::fabs(w->allowed[i]) >= kZero ? w->sum[i] / w->allowed[i] : 1e100;
    w->u_max = std::max(w->u_max, w->u[i]);
  }
  return true;
}

}  // namespace

double Erdwiderlager_Ausnutzung(const Ergebnisgruppe* group, const LoadModel* model, int stage,
                                std::vector<double>* rows) {
  Erdwiderlager w;
  double missing = 0.0;
  if (rows != nullptr) rows->clear();
  if (rows_of(group) == 0 || !erdwiderlager_rows(group, model, stage, &w, &missing))
    return std::numeric_limits<double>::quiet_NaN();
  if (rows != nullptr) *rows = std::move(w.u);
  return w.u_max;
}

double Nachweis_Erdwiderlager(std::FILE* file, const Ergebnisgruppe* group, const LoadModel* model,
                              int stage, int32_t check_type) {
  CheckTableFile table(check_type, stage);
  const ComponentData* c = Wall_Component();
  Oli_Heading(file, 3, "%s", "Nachweis des Erdwiderlagers (Horizontalkräfte)"_cp);
  // DIN 1054:1976 (its check type 413) divides the earth resistance by a global safety η_p,
  // the later editions by the partial factor γ_Ep.
  const char* safety = check_type == kErdwiderlager1976 ? "\xC1" : "\xC0";
  // The EB 14 adaptation enters the model's divisor under the partial-factor editions only;
  // under DIN 1054:1976 a soldier-pile wall's divisor is its own global safety (2.0), and
  // printing it times the EB 14 factor would name a division the model does not make.
  if (c->wall.wall_kind == kSoldierPile && check_type != kErdwiderlager1976)
    Oli_Text(file, "mit %s╬\\ep╬r = %.2lf und %s╬\\ep╬r = %.2lf gemäß EAB, (EB14)"_cp, safety,
             model->passive_factor * c->eb14_factor, "\xC1", c->eb14_factor);
  else
    Oli_Text(file, "mit %s╬\\ep╬r = %.2lf"_cp, safety, model->passive_factor);
  const Aushubzustand& s = c->stages[static_cast<std::size_t>(stage)];
  // Under Blum the beam of this check is the iteration's, its earth resistance mobilised so
  // far that the toe takes no moment: the sentence says so, and what u then is.
  if (s.foot_support == kBlum) {
    Oli_Text(file,
             "Fußeinspannung nach BLUM: Wand im Fußpunkt z╬\\0╬r = %.3lf m eingespannt, "
             "Bemessungswert des Erdwiderstands bis z╬\\0╬r je Lastkollektiv so weit mobilisiert, "
             "dass die Einspannung kein Moment aufnimmt."_cp,
             s.foot_level);
    Oli_Text(file,
             "E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r+C╬\\h,d╬r ist der mobilisierte "
             "Erdwiderstand, u sein Anteil an ╬\\zul╬rE╬\\p╬r."_cp);
  }
  // So is the beam of a free earth support: pinned at the toe, its earth resistance mobilised
  // so far that the pin takes no force, the condition the iteration finds the depth by.
  if (s.foot_support == kFreeFoot || s.foot_support == kFreeFootGiven) {
    Oli_Text(file,
             "Freie Auflagerung: Wand im Fußpunkt z╬\\0╬r = %.3lf m gelenkig gehalten, "
             "Bemessungswert des Erdwiderstands bis z╬\\0╬r je Lastkollektiv so weit mobilisiert, "
             "dass das Gelenk keine Kraft aufnimmt."_cp,
             s.foot_level);
    Oli_Text(file,
             "E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r+C╬\\h,d╬r ist der mobilisierte "
             "Erdwiderstand, u sein Anteil an ╬\\zul╬rE╬\\p╬r."_cp);
  }

  // A soldier-pile wall's design takes the load figure above the excavation alone, as EAB
  // asks of it, while the equilibrium of the horizontal forces (EB 15) takes the active
  // pressure below the excavation as well: the anchor, support and foot forces of this
  // chapter belong to the check's own loads, and the chapter says so.
  if (c->wall.wall_kind == kSoldierPile) {
    Oli_Text(file,
             "Trägerbohlwand: Dieser Nachweis (\xB2H = 0 nach EAB, EB 15) setzt den aktiven "
             "Erddruck auch unterhalb der Aushubsohle an, die Wandbemessung, die Verformungen "
             "und die Nachweise der Vertikalkomponente und gegen Versinken nur oberhalb davon."_cp);
    Oli_Text(file,
             "Die Anker-, Lager- und Fußkräfte dieses Kapitels gehören zu seinem Ansatz und "
             "weichen von denen der Wandbemessung ab."_cp);
  }

  const int n = rows_of(group);
  if (n == 0) return Write_Nicht_Gefuehrt(file, "keine Lastkollektive vorhanden");
  Erdwiderlager w;
  double missing = 0.0;
  if (!erdwiderlager_rows(group, model, stage, &w, &missing)) return Write_Kein_Ergebnis(file, missing);

  std::vector<OliSpalte> columns;
  OliSpalte* col = Oli_Alloc_Spalten(9, &columns);
  int k = 0;
  std::snprintf(col[k++].title, sizeof col->title, "LK");
  Set_Spalte(&col[k++], "E╬\\a╬r"_cp, "kN/m", 8, w.e);
  Set_Spalte(&col[k++], "C╬\\h,d╬r"_cp, "kN/m", 8, w.foot);
  if (w.any_anchor) Set_Spalte(&col[k++], "\xB2H╬\\Anker╬r"_cp, "kN/m", 8, w.anchors);
  if (w.any_support) Set_Spalte(&col[k++], "\xB2H╬\\Lager╬r"_cp, "kN/m", 8, w.supports);
  // The horizontal line loads enter the sum as the anchors do; where the stage has any, the
  // table prints them and the sum's head names them, so that the sum follows from its columns.
  if (w.any_line) {
    Set_Spalte(&col[k++], "\xB2H╬\\Linienlasten╬r"_cp, "kN/m", 8, w.lines);
    Set_Spalte(&col[k++], "E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r-\xB2H╬\\Linienlasten╬r+C╬\\h,d╬r"_cp,
               "kN/m", 8, w.sum);
  } else {
    Set_Spalte(&col[k++], "E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r+C╬\\h,d╬r"_cp, "kN/m", 8, w.sum);
  }
  Set_Spalte(&col[k++], "╬\\zul╬rE╬\\p╬r"_cp, "kN/m", 8, w.allowed);
  Set_Spalte(&col[k++], "u", "-", 6, w.u);
  Write_Check_Table(file, table, k, n, col);
  // A negative sum asks the soil in front for no resistance: the anchors and supports pull
  // the wall towards the soil behind it. That is no utilisation below zero, and the sentence
  // says what it is.
  const int pulled =
      static_cast<int>(std::count_if(w.sum.begin(), w.sum.end(), [](double v) { return v < 0.0; }));
  if (pulled == n) {
    const double largest = *std::max_element(w.sum.begin(), w.sum.end());
    char text[400];
    std::snprintf(text, sizeof text,
                  "E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r+C╬\\h,d╬r < 0 in allen Lastkollektiven "
                  "(größter Wert %.2lf kN/m): Es wird kein Erdwiderstand benötigt, die Wand wird "
                  "zum Erdreich hin gezogen => ╬bNachweis erfüllt╬r"_cp,
                  largest);
    Oli_Nachweis_Text(file, text, 1);
    return 0.0;
  }
  if (pulled > 0)
    Oli_Text(file,
             "In %d von %d Lastkollektiven ist E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r+C╬\\h,d╬r < 0: "
             "Dort wird kein Erdwiderstand benötigt, die Wand wird zum Erdreich hin gezogen."_cp,
             pulled, n);
  Write_Ausnutzung(file, w.u_max, kErdwiderlagerLimit);
  return w.u_max;
}

void Print_Design_Foot_System(std::FILE* file, const Ergebnisgruppe* group, const LoadModel* model,
                              int stage, int mode) {
  const ComponentData* c = Wall_Component();
  TARNO_ASSERT(stage >= 0 && stage < static_cast<int>(c->stages.size()));
  const Aushubzustand& s = c->stages[static_cast<std::size_t>(stage)];
  const int n = rows_of(group);
  if (s.foot_support == kNoFootSupport || n == 0 || model == nullptr) return;
  TARNO_ASSERT(Load_Model_Covers(model, n));
  const bool without = mode == kBeamWithoutPassive;
  // The mobilised part of each row: the factor of its passive pressure, or without passive
  // pressure the support's reaction at the passive resultant over the resistance it replaces.
  const std::vector<double>& withheld = Wall_Beam_Withheld_Passive();
  const double zc = Wall_Beam_Centroid_Support_Depth();
  double largest = -1e100;
  int governing = 0;
  for (int f = 0; f < n; ++f) {
    double part = at(model->passive_adjustment, f);
    if (without) {
      double r = 0.0;
      if (zc <= 0.0 || !Get_Support_Value_At(f, kSupportH, zc, &r)) return;
      const double allowed = at(withheld, f);
      part = std::fabs(allowed) >= kZero ? r / allowed : 0.0;
    }
    if (part > largest) {
      largest = part;
      governing = f;
    }
  }
  if (without) {
    char foot[120] = "";
    if (s.foot_support == kBlum)
      std::snprintf(foot, sizeof foot, " und im Fußpunkt z╬\\0╬r = %.3lf m (Ersatzkraft C nach BLUM)"_cp,
                    s.foot_level);
    Oli_Text(file,
             "Bemessung ohne Erdwiderstand: Wand im Schwerpunkt des Erdwiderstands bei z = %.2lf m%s "
             "gehalten; dieses Auflager nimmt höchstens %.2lf %% von ╬\\zul╬rE╬\\p╬r auf (LK %d)."_cp,
             zc, foot, largest * 100.0, governing + 1);
  }
  else if (s.foot_support == kBlum)
    Oli_Text(file,
             "Fußeinspannung nach BLUM wie im Nachweis des Erdwiderlagers: Wand im Fußpunkt "
             "z╬\\0╬r = %.3lf m eingespannt, Erdwiderstand je Lastkollektiv so weit mobilisiert, "
             "dass die Einspannung kein Moment aufnimmt, höchstens zu %.2lf %% (LK %d)."_cp,
             s.foot_level, largest * 100.0, governing + 1);
  else if (s.foot_support == kFreeFoot || s.foot_support == kFreeFootGiven)
    Oli_Text(file,
             "Freie Auflagerung wie im Nachweis des Erdwiderlagers: Wand im Fußpunkt "
             "z╬\\0╬r = %.3lf m gelenkig gehalten, Erdwiderstand je Lastkollektiv so weit "
             "mobilisiert, dass das Gelenk keine Kraft aufnimmt, höchstens zu %.2lf %% (LK %d)."_cp,
             s.foot_level, largest * 100.0, governing + 1);
  else
    Oli_Text(file,
             "Wand im Schwerpunkt des Erdwiderstands bei z = %.2lf m gehalten, Erdwiderstand je "
             "Lastkollektiv so weit mobilisiert, dass dieses Auflager keine Kraft aufnimmt, "
             "höchstens zu %.2lf %% (LK %d)."_cp,
             zc, largest * 100.0, governing + 1);
  // The printed percentage rounds to 0.01 %: a part that shows as 100.00 % is none too much.
  if (largest > 1.00005) {
    char text[300];
    std::snprintf(text, sizeof text,
                  "╬bIn LK %d braucht die Wand mehr Erdwiderstand, als angesetzt werden darf╬r "
                  "(%.2lf %%)."_cp,
                  governing + 1, largest * 100.0);
    Oli_Nachweis_Text(file, text, 0);
  }
}

double Nachweis_Vertikalkraft(std::FILE* file, const Ergebnisgruppe* group, const LoadModel* model,
                              int stage, int32_t check_type) {
  CheckTableFile table(check_type, stage);
  const ComponentData* c = Wall_Component();
  TARNO_ASSERT(stage >= 0 && stage < static_cast<int>(c->stages.size()));
  const Aushubzustand& s = c->stages[static_cast<std::size_t>(stage)];
  const double z0 = s.foot_level;

  double delta_p = 0.0, delta_c = 0.0;
  if (const Bodenschicht* b = layer_at(*c, z0)) {
    const bool given = (b->flags & kBitDeltaP) != 0;
    // The check confirms the wall friction the earth resistance was computed with: the
    // passive side's angle of the foot layer, rule of setting 5 and given angle included.
    delta_p = Get_Passiv_Wandreibungswinkel(*c, *b);
    const double x = given ? std::fabs(b->delta_p)
                           : Get_Wandreibungsfaktor(c->wall_friction_active) * b->friction_angle;
    delta_c = std::min(x, b->friction_angle / 3.0);
  }
  const double g = wall_weight(c->wall, z0 + s.driving_depth_addition);
  Oli_Heading(file, 3, "%s", "Nachweis der Vertikalkomponente der Auflagerkraft");
  // The wall's length the weight belongs to: the vertical check takes the wall down to its
  // real foot, the theoretical foot depth plus the driving allowance.
  Oli_Text(file,
           "Wandeigengewicht G = %.2lf kN/m (Wand bis z╬\\0╬r + Rammtiefenzuschlag = %.3lf + %.3lf = "
           "%.3lf m), ¢╬\\p,k,Fuß╬r = %.2lf, ¢╬\\c,k,Fuß╬r = %.2lf"_cp,
           g, z0, s.driving_depth_addition, z0 + s.driving_depth_addition, delta_p, delta_c);

  const int n = rows_of(group);
  if (n == 0) return Write_Nicht_Gefuehrt(file, "keine Lastkollektive vorhanden");
  TARNO_ASSERT(Load_Model_Covers(model, n));
  const double tp = std::tan(delta_p * std::numbers::pi / 180.0);
  const double tc = std::tan(delta_c * std::numbers::pi / 180.0);
  const bool blum = s.foot_support == kBlum;
  // Free earth support (moving foot without fixity) and a wall without a foot support take no
  // foot force: the embedment of the free support is found where the foot force vanishes.
  const bool no_foot_force =
      s.foot_support == kNoFootSupport || (s.foot_support == kFreeFoot && s.fixity_degree < 0.01);
  std::vector<double> eav(n), anchors(n), supports(n), lines(n), epv(n), ch(n), d(n), bv(n), sum(n),
      u(n);
  bool any_anchor = false, any_support = false, any_line = false;
  double u_max = -1e100;
  for (int f = 0; f < n; ++f) {
    const auto i = static_cast<std::size_t>(f);
    eav[i] = at(model->active_resultant.e_v, f);
    double v_foot = 0.0;
    if (!Get_Support_Value_At(f, kSupportH, z0, &ch[i]) ||
        !Get_Support_Value_At(f, kSupportV, z0, &v_foot))
      return Write_Kein_Ergebnis(file, z0);
    // Blum's C is the toe reaction of this check's own beam, the one its chapter prints in
    // the support reactions just above, turned into the force on the soil. The embedment
    // iteration's forces belong to other collectives and, after a lengthening, to the
    // iteration's system at another depth.
    if (blum) ch[i] = -ch[i];
    epv[i] = at(model->passive_resultant.e_v, f);
    bv[i] = tp * at(model->passive_resultant.e_h, f);
    const double cv = tc * ch[i];
    d[i] = tp * ch[i] / 2.0;
    double missing = 0.0;
    if (!Sum_Anker_Werte(c, s, f, kSupportV, &anchors[i], &any_anchor, &missing) ||
        !Sum_Lager_Werte(c, s, f, kSupportV, &supports[i], &any_support, &missing))
      return Write_Kein_Ergebnis(file, missing);
    lines[i] = Sum_Linienlasten(group, f, stage, kLineLoadPz, &any_line);
    sum[i] = anchors[i] + supports[i] + lines[i] + eav[i] + g + cv / 2.0;
    // The check asks ΣV >= B_v,k - 1/2 C_h,k tan δ. Its ratio means that only with a downward
    // ΣV; a wall whose vertical forces point upwards (an anchor in compression, say) cannot
    // take the friction the passive side was computed with, and its ratio would come out
    // negative, as if it passed.
    const double demand = bv[i] - d[i];
    if (sum[i] >= kZero)
      u[i] = demand / sum[i];
    else
      u[i] = demand > sum[i] ? 1e100 : 0.0;
    u_max = std::max(u_max, u[i]);
  }

  // The rule keeps its C terms wherever a collective's foot reaction would print, so that u
  // recomputes from the printed figures on every stage.
  const bool has_foot_force =
      !no_foot_force ||
      std::any_of(ch.begin(), ch.end(), [](double v) { return std::fabs(v) >= 0.005; });

  std::vector<OliSpalte> columns;
  OliSpalte* col = Oli_Alloc_Spalten(11, &columns);
  int k = 0;
  std::snprintf(col[k++].title, sizeof col->title, "LK");
  Set_Spalte(&col[k++], "E╬\\av,k╬r"_cp, "kN/m", 8, eav);
  if (any_anchor) Set_Spalte(&col[k++], "\xB2V╬\\Anker╬r"_cp, "kN/m", 7, anchors);
  if (any_support) Set_Spalte(&col[k++], "\xB2V╬\\Lager╬r"_cp, "kN/m", 7, supports);
  if (any_line) Set_Spalte(&col[k++], "\xB2V╬\\Linienlasten╬r"_cp, "kN/m", 7, lines);
  if (blum) {
    Set_Spalte(&col[k++], "E╬\\pv,k╬r"_cp, "kN/m", 8, epv);
    Set_Spalte(&col[k++], "C╬\\h,k╬r"_cp, "kN/m", 8, ch);
    Set_Spalte(&col[k++], "1/2 * C╬\\h,k╬r tan ¢"_cp, "kN/m", 8, d);
  }
  Set_Spalte(&col[k++], "B╬\\v,k╬r"_cp, "kN/m", 8, bv);
  Set_Spalte(&col[k++], "\xB2V", "kN/m", 8, sum);
  Set_Spalte(&col[k++], "u", "-", 6, u);
  // The rule with which each row's u is formed, and the governing row in figures, so that
  // the checker can recompute u from the printed columns; without a foot force the rule and
  // the row carry no C term.
  if (has_foot_force)
    Oli_Text(file,
             "u = (B╬\\v,k╬r - 1/2 C╬\\h,k╬r tan ¢╬\\p,k,Fuß╬r) / \xB2V mit B╬\\v,k╬r = "
             "E╬\\ph,k╬r tan ¢╬\\p,k,Fuß╬r, \xB2V = E╬\\av,k╬r + \xB2V╬\\Anker╬r + "
             "\xB2V╬\\Lager╬r + \xB2V╬\\Linienlasten╬r + G + 1/2 C╬\\h,k╬r tan ¢╬\\c,k,Fuß╬r"_cp);
  else
    Oli_Text(file,
             "u = B╬\\v,k╬r / \xB2V mit B╬\\v,k╬r = E╬\\ph,k╬r tan ¢╬\\p,k,Fuß╬r, \xB2V = "
             "E╬\\av,k╬r + \xB2V╬\\Anker╬r + \xB2V╬\\Lager╬r + \xB2V╬\\Linienlasten╬r + G"_cp);
  Write_Check_Table(file, table, k, n, col);
  const int upward = static_cast<int>(
      std::count_if(u.begin(), u.end(), [](double v) { return v >= 1e99; }));
  if (upward > 0)
    Oli_Text(file,
             "In %d von %d Lastkollektiven ist \xB2V %s 0: Die Vertikalkräfte wirken dort nicht "
             "nach unten, die Wandreibung des Erdwiderstands kann nicht aufgenommen werden "
             "(u = %s)."_cp,
             upward, n, "\xF3", "\xEC");
  if (n > 0) {
    const auto w = static_cast<std::size_t>(
        std::max_element(u.begin(), u.end()) - u.begin());
    if (sum[w] < kZero)
      Oli_Text(file, "LK %d: \xB2V = %.2lf kN/m %s 0"_cp, static_cast<int>(w) + 1, sum[w], "\xF3");
    else if (has_foot_force)
      Oli_Text(file,
               "LK %d: C╬\\h,k╬r = %.2lf kN/m, u = (%.2lf - 1/2 %s %.2lf %s %.4lf) / %.2lf = "
               "%.3lf"_cp,
               static_cast<int>(w) + 1, ch[w], bv[w], "╬/.╬r"_cp, ch[w], "╬/.╬r"_cp, tp, sum[w],
               u[w]);
    else
      Oli_Text(file, "LK %d: u = %.2lf / %.2lf = %.3lf", static_cast<int>(w) + 1, bv[w], sum[w],
               u[w]);
  }
  Write_Ausnutzung(file, u_max, 1.0);
  return u_max;
}
