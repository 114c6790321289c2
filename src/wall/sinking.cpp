// The sinking checks (wall_checks.h): the downward forces at the wall foot against the point
// resistance and skin friction of the wall.
//
// Per collective: V_F, V_A and V_L are the vertical beam results at the foot, the anchors
// and the supports; the beam carries the wall's own weight G_beam as a load, so the vertical
// loads on the wall are P_v = -(E_av + E_pv + V_A + V_L + V_F) - G_beam, and
// V_d = V_A + V_L + gamma_G G + E_av + P_v counts the weight once, G the wall's weight of the
// check (a soldier-pile wall's with its lagging), with the partial factor of the permanent
// actions of the collective: the other columns come from the beam under the factored loads,
// which carries the weight itself unfactored. The vertical part E_pv of the mobilised earth
// resistance in P_v is that of the factored beam; as a resistance it counts as E_pv,k =
// E_pv / gamma_max, gamma_max the largest factor of the collective (on the safe side of its
// characteristic level). The resistance follows EAB EB 85 (sheet piles: the
// point resistance q_b,k = 600 + 120 t' on the area alpha h; soldier piles: point resistance
// sigma_s0 = 600 + 120 t' on the pile's area and skin friction tau_m on its developed area)
// or the sheet-pile handbook (q_b,k on the steel area A n); a soldier pile with a widened foot
// is checked as a bored pile of the foot width below the excavation, by the axial resistance
// and the GEO-2 check of the pile library. DIN 1054:1976-11 has no partial
// factors: there the characteristic forces stand against the resistance divided by the global
// safety of compression piles of the program's 1976 set (2.00 / 1.75 / 1.50 in LF 1 / 2 / 3),
// in place of the partial factors of the resistance.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/check.h"
#include "base/messages.h"
#include "component/component.h"
#include "earthpressure/earth_side.h"
#include "earthpressure/soil_profile.h"
#include "geotech/pile_check.h"
#include "geotech/pile_records.h"
#include "geotech/pile_resistance.h"
#include "geotech/safety_factor_print.h"
#include "geotech/safety_factors.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "printlist/message_block.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/check_output.h"
#include "wall/load_model.h"
#include "wall/wall_checks.h"

namespace {

constexpr int kDin2005 = 1;
constexpr int kEC7 = 2;
constexpr int kBitEB85 = 1 << 1;
constexpr int kComponentV = 4;
constexpr double kZero = 1e-5;
constexpr unsigned kPileMessages = 2;
// Resistance rows of the pile compression resistance from load tests: γPc of the DIN 1054:2005
// table (row 16 of the 25 triples) and γb of DIN 1054:2010 Tab. A 2.3 (resistance row 7 of
// the set, index 6).
constexpr std::size_t kPileCompressionTriple2005 = 15;
constexpr int kPileCompressionRow2010 = 6;
// γb of compression piles whose resistances come from empirical values, DIN 1054:2010
// Tab. A 2.3 (resistance row 9 of the set, index 8): the point resistances of the sinking
// checks are such values (EAB EB 85, the handbook's q_b,k).
constexpr int kPileEmpiricalRow2010 = 8;
constexpr int kEarthquake = 3;
// The global safety of compression piles, row 6 of the DIN 1054:1976-11 set.
constexpr int kCompressionPileRow1976 = 5;
constexpr int kDin1976 = 0;

// The global safety η of the stage's load case, from the program's own 1976 set.
double eta_1976(const Aushubzustand& s) {
  Sicherheitsbeiwerte1976 set{};
  Init_Sicherheitsbeiwerte_1976(&set);
  const int lf = std::clamp(s.design_situation, 0, kSbLoadCases - 1);
  return set.values[kSbLoadCases * kCompressionPileRow1976 + lf];
}

void write_eta(std::FILE* file, const Aushubzustand& s, double eta) {
  Oli_Text(file,
           "Globaler Sicherheitsbeiwert für Druckpfähle nach DIN 1054:1976-11 im LF %d: %s = %.2lf"_cp,
           std::clamp(s.design_situation, 0, kSbLoadCases - 1) + 1, "\xC1", eta);
}

double at(const std::vector<double>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

// The theoretical foot depth the wall's weight is taken to.
double weight_depth(const ComponentData& c, const Aushubzustand& s) {
  return c.active_side_parameters != nullptr ? c.active_side_parameters->tiefe_bis : s.foot_level;
}

struct Zeilen {
  explicit Zeilen(int n) : eav(n), pv(n), anchors(n), supports(n), epv(n), vd(n), rd(n), u(n) {}
  std::vector<double> eav, pv, anchors, supports, epv, vd, rd, u;
  bool any_anchor = false, any_support = false;
  // The beam's values are those of the factored loads under the partial-factor standards:
  // their symbols carry ",d" there (",k" and none under the global safety of 1976).
  bool design = false;
  std::string eav_symbol() const { return design ? "E╬\\av,d╬r"_cp : "E╬\\av,k╬r"_cp; }
  std::string pv_symbol() const { return design ? "P╬\\v,d╬r"_cp : "P╬\\v╬r"_cp; }
};

// The common values of every collective; false with *missing_z when a beam result is missing.
bool common_rows(const ComponentData& c, const Aushubzustand& s, const LoadModel* model, double g,
                 Zeilen* z, double* missing_z) {
  const int n = static_cast<int>(z->u.size());
  TARNO_ASSERT(Load_Model_Covers(model, n));
  z->design = c.standard != 0;
  const double g_beam = model->wall_weight * (model->wall_weight_bottom - model->wall_weight_top);
  const int stage = static_cast<int>(&s - c.stages.data());
  TARNO_ASSERT(stage >= 0 && stage < static_cast<int>(c.stages.size()));
  for (int f = 0; f < n; ++f) {
    const auto i = static_cast<std::size_t>(f);
    double v_foot = 0.0;
    if (!Get_Support_Value_At(f, kComponentV, s.foot_level, &v_foot)) {
      *missing_z = s.foot_level;
      return false;
    }
    if (!Sum_Anker_Werte(&c, s, f, kComponentV, &z->anchors[i], &z->any_anchor, missing_z) ||
        !Sum_Lager_Werte(&c, s, f, kComponentV, &z->supports[i], &z->any_support, missing_z))
      return false;
    z->eav[i] = at(model->active_resultant.e_v, f);
    z->epv[i] = at(model->passive_resultant.e_v, f);
    z->pv[i] = -(z->eav[i] + z->epv[i] + z->anchors[i] + z->supports[i] + v_foot) - g_beam;
    z->vd[i] = z->anchors[i] + z->supports[i] + Staendiger_Faktor(Cur_Ergebnisgruppe, f, stage) * g +
               z->eav[i] + z->pv[i];
    // The vertical part of the mobilised earth resistance grows with the factored loads; as a
    // resistance it counts at its characteristic level, which it reaches at least when
    // divided by the collective's largest factor.
    z->epv[i] /= Groesster_Faktor(Cur_Ergebnisgruppe, f, stage);
    // The beam's reactions and the collective's factors are finite: V_d is a force.
    TARNO_ASSERT(std::isfinite(z->vd[i]) && std::isfinite(z->epv[i]));
  }
  return true;
}

double write_table(std::FILE* file, const CheckTableFile& table, Zeilen* z, bool with_epv,
                   bool global_safety) {
  const int n = static_cast<int>(z->u.size());
  std::vector<OliSpalte> columns;
  OliSpalte* col = Oli_Alloc_Spalten(9, &columns);
  int k = 0;
  std::snprintf(col[k++].title, sizeof col->title, "LK");
  Set_Spalte(&col[k++], z->eav_symbol().c_str(), "kN/m", 8, z->eav);
  Set_Spalte(&col[k++], z->pv_symbol().c_str(), "kN/m", 8, z->pv);
  if (z->any_anchor) Set_Spalte(&col[k++], "\xB2V╬\\Anker╬r"_cp, "kN/m", 8, z->anchors);
  if (z->any_support) Set_Spalte(&col[k++], "\xB2V╬\\Lager╬r"_cp, "kN/m", 8, z->supports);
  if (with_epv) Set_Spalte(&col[k++], "E╬\\pv,k╬r"_cp, "kN/m", 8, z->epv);
  Set_Spalte(&col[k++], "V╬\\d╬r"_cp, "kN/m", 8, z->vd);
  Set_Spalte(&col[k++], "R╬\\d╬r"_cp, "kN/m", 8, z->rd);
  Set_Spalte(&col[k++], "u", "-", 6, z->u);
  // Under the global safety the collectives carry no factors: G and E_pv count as they are.
  if (global_safety)
    Oli_Text(file, "V╬\\d╬r = ▓V╬\\Anker╬r + ▓V╬\\Lager╬r + G + %s + %s"_cp,
             z->eav_symbol().c_str(), z->pv_symbol().c_str());
  else
    Oli_Text(file,
             "V╬\\d╬r = ▓V╬\\Anker╬r + ▓V╬\\Lager╬r + └╬\\G╬r╬/.╬rG + %s + %s mit "
             "└╬\\G╬r der ständigen Einwirkungen des Lastkollektivs"_cp,
             z->eav_symbol().c_str(), z->pv_symbol().c_str());
  if (with_epv && !global_safety)
    Oli_Text(file,
             "E╬\\pv,k╬r = E╬\\pv%s╬r/└╬\\max╬r mit └╬\\max╬r dem größten Teilsicherheitsbeiwert "
             "des Lastkollektivs"_cp,
             z->design ? ",d" : "");
  Write_Check_Table(file, table, k, n, col);
  const double u_max = *std::max_element(z->u.begin(), z->u.end());
  Write_Ausnutzung(file, u_max, 1.0);
  return u_max;
}

void sheet_pile_heading(std::FILE* file, const ComponentData& c, const char* basis) {
  Oli_Heading(
      file, 4, "%s",
      c.standard == kDin2005 ? "Nachweis gegen Versinken von Bauteilen gemäß DIN 1054:2005-01, 10.6.6"_cp
      : c.standard == 0      ? "Nachweis gegen Versinken von Bauteilen nach DIN 1054:1976-11"_cp
                             : "Nachweis gegen Versagen durch Vertikalbewegung gemäß DIN 1054:2010-12, A(9.6)"_cp);
  Oli_Text(file, "%s", basis);
}

// γR,c of the stage's design situation.
double gamma_r_c(const ComponentData& c, const Aushubzustand& s) {
  const int situation = s.design_situation;
  if (c.standard == kDin2005)
    return c.partial_factors[kPileCompressionTriple2005][static_cast<std::size_t>(
        situation >= 0 && situation <= 2 ? situation : 0)];
  if (c.safety_factors == nullptr) return 1.0;
  return c.safety_factors->resistances[kSb2010Situations * kPileCompressionRow2010 +
                                       (situation >= 0 && situation <= 3 ? situation : 0)];
}

// The partial factor of the point resistance: the wall's given value (1.40 by default, the
// value of Tab. A 2.3 for empirical pile resistances in BS-P, BS-T and BS-A); in BS-E the
// table's own value of that row, which the wall's DIN 1054 set holds for its edition (2010:
// 1.00 like every resistance of the situation, 2021: 1.40): the given value was taken there
// too, and the sinking check alone divided by 1.40 where every other resistance had 1.00.
struct PointFactor {
  double value;
  bool from_table;  // BS-E: the set's value, and the line names the table
};
PointFactor point_factor(const ComponentData& c, const Aushubzustand& s, double given) {
  if (c.standard != kEC7 || s.design_situation != kEarthquake || c.safety_factors == nullptr)
    return {given, false};
  return {c.safety_factors->resistances[kSb2010Situations * kPileEmpiricalRow2010 + kEarthquake],
          true};
}
// " (Tab. A 2.3, BS-E)" behind a factor from the table, else nothing.
const char* point_factor_source(const PointFactor& f) {
  return f.from_table ? " (Tab. A 2.3, BS-E)" : "";
}

// The line of the factor the point resistance is divided by: the global safety of 1976, else
// the partial factor with where it comes from.
void write_point_factor(std::FILE* file, const Aushubzustand& s, bool global, double gamma_p,
                        const PointFactor& point) {
  if (global)
    write_eta(file, s, gamma_p);
  else
    Oli_Text(file, "Teilsicherheitsbeiwert für den Widerstand %s╬\\p╬r = %.2lf%s"_cp, "\xC0", gamma_p,
             point_factor_source(point));
}

// The rows of every collective and the check's table: R_d = design(E_pv,k) of each and
// u = sign V_d / R_d (a resistance of nought gives u = nought_u), the utilisation the largest.
// No collective, or a beam result missing, writes that instead.
template <class Design>
double check_rows(std::FILE* file, const CheckTableFile& table, const ComponentData& c,
                  const Aushubzustand& s, const LoadModel* model, int n, double g, double sign,
                  double nought_u, bool with_epv, bool global, Design design) {
  if (n == 0) return Write_Nicht_Gefuehrt(file, "keine Lastkollektive vorhanden");
  Zeilen z(n);
  double missing = 0.0;
  if (!common_rows(c, s, model, g, &z, &missing)) return Write_Kein_Ergebnis(file, missing);
  for (std::size_t i = 0; i < z.u.size(); ++i) {
    z.rd[i] = design(z.epv[i]);
    z.u[i] = std::fabs(z.rd[i]) >= kZero ? sign * z.vd[i] / z.rd[i] : nought_u;
  }
  return write_table(file, table, &z, with_epv, global);
}

double eb85_sheet_pile(std::FILE* file, const CheckTableFile& table, const ComponentData& c,
                       const Aushubzustand& s, const LoadModel* model, int n) {
  const WallData& w = c.wall;
  char basis[80];
  std::snprintf(basis, sizeof basis, "Nachweis erfolgt entsprechend EB 85 aus [%d]",
                Oli_Add_Literatur(Get_Literatur_EAB(c.standard)));
  sheet_pile_heading(file, c, basis);
  const double beta = w.profile_angle;
  const double alpha = beta >= 30.0 && beta <= 90.0 ? 0.1 + 0.015 * (beta - 30.0) : 0.05;
  const double a_b = alpha * w.height / 1000.0;
  const double z_f = s.foot_level + s.driving_depth_addition;
  const double q_bk = 600.0 + 120.0 * (z_f - s.excavation_level - 0.5);
  const double r_1bk = a_b * q_bk;
  const double g = w.weight * weight_depth(c, s) * 0.01;
  const bool global = c.standard == kDin1976;
  const double eta = global ? eta_1976(s) : 0.0;
  const PointFactor point = point_factor(c, s, w.partial_factor_p);
  const double gamma_b = global ? eta : point.value;
  const double gamma_rc = global ? eta : gamma_r_c(c, s);
  // Every factor with the digits its product is formed from, so that a checker multiplies
  // out what the line states; the resistance is positive, as in the table's R_d.
  Oli_Text(
      file,
      "Wandeigengewicht G = %.2lf kN/m (Wand bis z╬\\0╬r = %.2lf m), ╝ = %.4lf ê A╬\\b╬r = %.4lf * "
      "%.3lf = %.4lf m╬/2╬r/m"_cp,
      g, weight_depth(c, s), alpha, alpha, w.height / 1000.0, a_b);
  Oli_Text(file,
           "q╬\\b,k╬r = 600 + 120 * (z╬\\F╬r - t╬\\e╬r - 0.5) = 600 + 120 * (%.4lf - %.4lf - 0.5) "
           "= %.2lf kN/m╬/2╬r (z╬\\F╬r Fußpunkt, t╬\\e╬r Aushubtiefe)"_cp,
           z_f, s.excavation_level, q_bk);
  Oli_Text(file,
           "Spitzenwiderstand R╬\\1b,k╬r = A╬\\b╬r * q╬\\b,k╬r = %.4lf * %.2lf = %.2lf kN/m"_cp,
           a_b, q_bk, r_1bk);
  if (global)
    write_eta(file, s, eta);
  else
    Oli_Text(file,
             "Teilsicherheitsbeiwerte für den Widerstand %s╬\\b╬r = %.2lf%s, %s╬\\R,c╬r = %.2lf"_cp,
             "\xC0", gamma_b, point_factor_source(point), "\xC0", gamma_rc);
  return check_rows(file, table, c, s, model, n, g, 1.0, 1e100, true, global, [&](double epv) {
    return (gamma_b != 0.0 ? r_1bk / gamma_b : 0.0) - (gamma_rc != 0.0 ? epv / gamma_rc : 0.0);
  });
}

double handbook_sheet_pile(std::FILE* file, const CheckTableFile& table, const ComponentData& c,
                           const Aushubzustand& s, const LoadModel* model, int n) {
  const WallData& w = c.wall;
  sheet_pile_heading(file, c,
                     "Nachweis erfolgt entsprechend Hoesch, Spundwandhandbuch 2007, 6.7.2");
  // The same base area for every pile width: n carries the plug of the profile.
  const double a_b = w.section_area * w.factor_n * 0.0001;
  const double r_1bk = a_b * (w.base_resistance * -1000.0);
  const double g = w.weight * weight_depth(c, s) * 0.01;
  const bool global = c.standard == kDin1976;
  const PointFactor point = point_factor(c, s, w.partial_factor_p);
  const double gamma_p = global ? eta_1976(s) : point.value;
  Oli_Text(file, "Wandeigengewicht G = %.2lf kN/m (Wand bis z╬\\0╬r = %.2lf m)"_cp, g,
           weight_depth(c, s));
  Oli_Text(
      file,
      "Spitzenwiderstand R╬\\1b,k╬r = - A╬\\b╬r * q╬\\b,k╬r = - %.3lf * %.3lf / 10 = %.2lf kN/m"_cp,
      a_b * 10000.0, w.base_resistance, r_1bk);
  write_point_factor(file, s, global, gamma_p, point);
  return check_rows(file, table, c, s, model, n, g, -1.0, 1e100, true, global, [&](double epv) {
    // The global safety covers the whole resistance, the point's and the earth's alike.
    return global ? (r_1bk + epv) / gamma_p : (gamma_p != 0.0 ? r_1bk / gamma_p : 0.0) + epv;
  });
}

// γ / γ' of the layer at the foot while the foot lies above the earth-side ground water
// and the two water levels differ; else 1.
double f_gamma(const ComponentData& c, const Aushubzustand& s, double z_f) {
  const bool dry = z_f < s.water_level_earth_side &&
                   std::fabs(s.water_level_earth_side - s.water_level_air_side) >= kZero;
  const int n = std::min(c.layer_count, static_cast<int>(c.layers.size()));
  if (!dry || n == 0) return 1.0;
  const Bodenschicht* layer = &c.layers[static_cast<std::size_t>(n - 1)];
  for (int i = 0; i < n; ++i)
    if (c.layers[static_cast<std::size_t>(i)].bottom_level >= z_f) {
      layer = &c.layers[static_cast<std::size_t>(i)];
      break;
    }
  return layer->buoyant_weight != 0.0 ? layer->soil_weight / layer->buoyant_weight : 1.0;
}

double eb85_soldier_pile(std::FILE* file, int level, const CheckTableFile& table,
                         const ComponentData& c, const Aushubzustand& s, const LoadModel* model,
                         int n) {
  const WallData& w = c.wall;
  const double z0 = weight_depth(c, s);
  const double z_f = s.foot_level + s.driving_depth_addition;
  const double a = w.girder_spacing > 0.0 ? w.girder_spacing : 1.0;
  const double g_t = w.girder_weight / a * z0 * 0.01;
  const double g_b = w.lagging_weight * s.excavation_level;
  const double g = g_t + g_b;
  const double fg = f_gamma(c, s, z_f);

  const double t = z_f - s.excavation_level - 0.5;
  const double sigma = 600.0 + 120.0 * t;
  const double f_t = std::min(0.4 * t, 1.0);
  const double h = w.girder_height / 1000.0;
  const double b = w.girder_width / 1000.0;
  double a_s = 0.0, r_s = 0.0, a_r = 0.0, r_m = 0.0;
  // A foot above the excavation level plus half a metre has no resistance at all.
  if (t >= 0.0) {
    if (h / b > 2.0 || h >= 1.0) {
      a_s = 0.0;
    } else if (h <= 0.4) {
      a_s = h * b;
    } else {
      a_s = (1.0 - h) * h * b * 5.0 / 3.0;
    }
    r_s = f_t * sigma * a_s * fg;
    a_r = t * (2.0 * h + 3.0 * b);
    r_m = a_r * w.skin_friction;
  }
  const double f_a = a < 1.2 ? a / (b + 1.0) : 1.0;
  const double r_g = -f_a * (r_s + r_m) * w.density_factor / a;
  const bool global = c.standard == kDin1976;
  const PointFactor point = point_factor(c, s, w.girder_partial_factor_p);
  const double gamma_p = global ? eta_1976(s) : point.value;

  Oli_Heading(file, level + 1, "%s", "Nachweis gegen Versinken von Bauteilen");
  Oli_Text(file, "Bohlträgergewicht G╬\\T,k╬r = %.3lf * %.2lf / %.2lf / 100 = %.2lf kN/m"_cp,
           w.girder_weight, z0, a, g_t);
  Oli_Text(file, "Gewicht der Ausbohlung G╬\\B,k╬r = %.3lf * %.2lf = %.2lf kN/m"_cp,
           w.lagging_weight, s.excavation_level, g_b);
  Oli_Text(file,
           "Spitzenwiderstand R╬\\s,k╬r = -f╬\\t╬r*f╬\\%s╬r*%s╬\\s0╬r*A╬\\s╬r = "
           "-%.3lf*%.3lf*%.0lf*%.5lf = -%.2lf kN"_cp,
           "\xC0", "\xCC", f_t, fg, sigma, a_s, r_s);
  Oli_Text(file, "Mantelreibung R╬\\m,k╬r = -%s╬\\m╬r*A╬\\r╬r = %.2lf*%.3lf = %.2lf kN"_cp, "\xD6",
           w.skin_friction, a_r, r_m);
  Oli_Text(file,
           "Grenztragfähigkeit R╬\\g,k╬r = -f╬\\D╬r*f╬\\a╬r*(R╬\\s,k╬r + R╬\\m,k╬r)/a = "
           "-%.2lf*%.2lf*(%.2lf + %.2lf)/%.2lf = %.2lf kN/m"_cp,
           w.density_factor, f_a, r_s, r_m, a, r_g);
  write_point_factor(file, s, global, gamma_p, point);
  return check_rows(file, table, c, s, model, n, g, -1.0, 100.0, false, global,
                    [&](double) { return gamma_p != 0.0 ? r_g / gamma_p : 0.0; });
}

// A layer name cut to the field, always terminated.
void copy_cut(char* field, std::size_t size, const char* name) {
  const std::size_t n = strnlen(name, size - 1);
  std::memcpy(field, name, n);
  field[n] = '\0';
}

// The soil kinds of the pile check and the parameter that governs each.
const char* soil_type_format(int kind) {
  switch (kind) {
    case 1:
      return "bindig      , cuk =%8.1lf";
    case 2:
      return "felsig      , quk =%8.1lf";
    default:
      return "nicht bindig, qc  =%8.1lf";
  }
}

// The pile's problems, each line closed by "!", in the notice window.
void show_pile_problems() {
  const int slot = Msg_Channel_Open();
  if (slot < 0) return;
  Msg_Channel_Set_Title(slot, "Fehler im Bemessungsprozeß"_cp);
  for (int i = 0; i < Oli_Message_Block_Lines(kPileMessages); ++i)
    Msg_Collect("%s!", Oli_Message_Line(kPileMessages, i));
  Msg_Set_Notice_Colour(Nearest_RGB_Color(255, 150, 150));
  Msg_Current_Output(kMsgNotice);
  Msg_Channel_Close(slot);
}

// A soldier pile with a widened foot, concreted up to the excavation level: the axial
// resistance of a bored pile in the soil below the excavation.
double widened_foot(std::FILE* file, const CheckTableFile& table, const ComponentData& c,
                    const Aushubzustand& s, const LoadModel* model, int n) {
  const WallData& w = c.wall;
  const double t_e = s.excavation_level;
  std::vector<const Bodenschicht*> below;
  for (int i = 0; i < std::min(c.layer_count, static_cast<int>(c.layers.size())); ++i)
    if (c.layers[static_cast<std::size_t>(i)].bottom_level > t_e)
      below.push_back(&c.layers[static_cast<std::size_t>(i)]);
  if (below.empty()) return 0.0;

  const double z0 = weight_depth(c, s);
  const double a = w.girder_spacing > 0.0 ? w.girder_spacing : 1.0;
  const double g = w.girder_weight / a * z0 * 0.01 + w.lagging_weight * t_e;
  if (n == 0) return Write_Nicht_Gefuehrt(file, "keine Lastkollektive vorhanden");
  Zeilen z(n);
  double missing = 0.0;
  if (!common_rows(c, s, model, g, &z, &missing)) return Write_Kein_Ergebnis(file, missing);

  PfahlEinstellungen settings;
  Init_Pfahl_Einstellungen(&settings);
  // The pile check of the wall's edition (1976 with its global safety) in the stage's load
  // case, with the wall's own DIN 1054:2010 set as the user keeps it.
  settings.edition = c.standard == kDin1976 ? 0 : c.standard == kDin2005 ? 1 : 2;
  if (settings.edition == 2 && c.safety_factors != nullptr)
    Copy_Sicherheitsbeiwerte_2010(&settings.factors2010, c.safety_factors);
  const int situation = std::clamp(s.design_situation, 0, kSbLoadCases - 1);
  // The pile is the entered foot: a round bored pile of the foot width from the excavation
  // level, where its soil profile begins, down to the wall's foot; the record's default
  // enlarged base is nothing the input asked for.
  Pfahl pile;
  Init_Pfahl(1, &pile);
  pile.head[2] = 0.0;
  pile.foot[2] = s.foot_level + s.driving_depth_addition - t_e;
  pile.unit_weight = 25.0;
  pile.shaft_diameter = w.girder_foot_width / 1000.0;
  pile.enlarged_base = 0;

  Bodenprofil profile;
  Create_Bodenprofil(&profile);
  Free_Bodenprofil(&profile);
  profile.count = static_cast<int>(below.size());
  Create_Profilschichten(profile.count, &profile.layers);
  const int rows = profile.count;
  constexpr int kNameSlot = 12, kTypeSlot = 29;
  std::vector<char> names(static_cast<std::size_t>(rows * kNameSlot), '\0');
  std::vector<char> types(static_cast<std::size_t>(rows * kTypeSlot), '\0');
  double top = 0.0;
  for (int i = 0; i < rows; ++i) {
    const Bodenschicht& b = *below[static_cast<std::size_t>(i)];
    Profilschicht& p = profile.layers[i];
    p.number = i + 1;
    copy_cut(p.name, sizeof p.name, b.name);
    p.thickness = std::min(b.thickness, b.bottom_level - t_e);
    p.level_top = top;
    p.level_bottom = top += p.thickness;
    p.soil_kind = b.soil_type;
    p.gamma = b.soil_weight;
    p.gamma_buoyant = b.buoyant_weight;
    p.friction_angle = b.friction_angle;
    p.undrained_shear_strength = b.c_uk;
    p.cone_resistance = b.q_c;
    p.compressive_strength = b.q_uk;
    copy_cut(&names[static_cast<std::size_t>(i * kNameSlot)], kNameSlot, b.name);
    const double value = b.soil_type == 1 ? b.c_uk : b.soil_type == 2 ? b.q_uk : b.q_c;
    std::snprintf(&types[static_cast<std::size_t>(i * kTypeSlot)], kTypeSlot,
                  soil_type_format(b.soil_type), value);
  }

  Oli_Heading(file, 3, "%s", "Bodenparameter zur Ermittlung des axialen Pfahlwiderstandes");
  std::vector<OliSpalte> columns;
  OliSpalte* col = Oli_Alloc_Spalten(3, &columns);
  std::snprintf(col[1].title, sizeof col->title, "Name");
  std::snprintf(col[1].unit, sizeof col->unit, "TXT");
  col[1].width = 11;
  col[1].decimals = kNameSlot;
  col[1].data = names.data();
  std::snprintf(col[2].title, sizeof col->title, "Typ");
  std::snprintf(col[2].unit, sizeof col->unit, "TXT kN/m2");
  col[2].width = 28;
  col[2].decimals = kTypeSlot;
  col[2].data = types.data();
  OliTabelle(file, 3, rows, col, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Oli_Text(file,
           "Pfahl: Bohrpfahl mit D = Fußbreite = %.2lf m ohne Fußaufweitung, "
           "L = z╬\\F╬r - t╬\\e╬r = %.2lf - %.2lf = %.2lf m unter der Baugrubensohle"_cp,
           pile.shaft_diameter, pile.foot[2] + t_e, t_e, pile.foot[2]);
  Oli_Text(file,
           "Einwirkung je Pfahl: V╬\\d╬r (je m Wand) * a = V╬\\d╬r * %.2lf m, dazu das "
           "Eigengewicht des Pfahls"_cp,
           a);
  // The loads of the collectives, per metre and per pile, as the pile check takes them.
  std::vector<double> per_pile(z.vd.size());
  for (std::size_t i = 0; i < per_pile.size(); ++i) per_pile[i] = z.vd[i] * a;
  std::vector<OliSpalte> load_columns;
  OliSpalte* lc = Oli_Alloc_Spalten(7, &load_columns);
  int k = 0;
  std::snprintf(lc[k++].title, sizeof lc->title, "LK");
  Set_Spalte(&lc[k++], z.eav_symbol().c_str(), "kN/m", 8, z.eav);
  Set_Spalte(&lc[k++], z.pv_symbol().c_str(), "kN/m", 8, z.pv);
  if (z.any_anchor) Set_Spalte(&lc[k++], "\xB2V╬\\Anker╬r"_cp, "kN/m", 8, z.anchors);
  if (z.any_support) Set_Spalte(&lc[k++], "\xB2V╬\\Lager╬r"_cp, "kN/m", 8, z.supports);
  Set_Spalte(&lc[k++], "V╬\\d╬r"_cp, "kN/m", 8, z.vd);
  Set_Spalte(&lc[k++], "V╬\\d╬r * a"_cp, "kN", 9, per_pile);
  Write_Check_Table(file, table, k, n, lc);

  std::vector<PfahlLastkollektiv> ultimate(static_cast<std::size_t>(n));
  std::vector<PfahlLastkollektiv> service(static_cast<std::size_t>(n));
  Init_Pfahl_Lastkollektive(n, ultimate.data());
  Init_Pfahl_Lastkollektive(n, service.data());
  // V_d is per metre of wall, the pile's resistance per pile: the load of one pile is V_d
  // times the axis spacing (the pile check adds the concrete's own weight per pile).
  for (std::size_t i = 0; i < ultimate.size(); ++i) {
    ultimate[i].values[1] = service[i].values[1] = per_pile[i];
    ultimate[i].situation = service[i].situation = situation;
  }
  const PfahlLastkollektivListe ult{n, ultimate.data()}, sls{n, service.data()};

  Oli_Open_Message_Block(kPileMessages);
  double u_max = -1e100;
  int problem = Calc_Pfahlwiderstand_Axial(file, 3, &settings, &pile, &profile);
  if (problem == 0)
    problem = Check_Pfahl_GEO2(file, 3, 1, &settings, &pile, &profile, &ult, &sls, &u_max, nullptr);
  if (problem != 0 && Oli_Message_Block_Lines(kPileMessages) > 0) show_pile_problems();
  Oli_Print_Message_Block(kPileMessages, 0, nullptr);
  Free_Pfahl(&pile);
  Free_Bodenprofil(&profile);
  Free_Pfahl_Einstellungen(&settings);
  // No utilisation came back: the pile could not be checked.
  return u_max == -1e100 ? kCheckNotMade : u_max;
}

int rows_of(const Ergebnisgruppe* group) {
  return group != nullptr ? static_cast<int>(group->rows.size()) : 0;
}

}  // namespace

double Nachweis_Versinken(std::FILE* file, const Ergebnisgruppe* group, const LoadModel* model,
                          int stage, int32_t check_type) {
  CheckTableFile table(check_type, stage);
  const ComponentData& c = *Wall_Component();
  TARNO_ASSERT(stage >= 0 && stage < static_cast<int>(c.stages.size()));
  const Aushubzustand& s = c.stages[static_cast<std::size_t>(stage)];
  const int n = rows_of(group);
  return (c.wall.sheet_pile_options & kBitEB85) != 0
             ? eb85_sheet_pile(file, table, c, s, model, n)
             : handbook_sheet_pile(file, table, c, s, model, n);
}

double Nachweis_Versinken_Bohltraeger(std::FILE* file, int level, const Ergebnisgruppe* group,
                                      const LoadModel* model, int stage, int32_t check_type) {
  CheckTableFile table(check_type, stage);
  const ComponentData& c = *Wall_Component();
  TARNO_ASSERT(stage >= 0 && stage < static_cast<int>(c.stages.size()));
  const Aushubzustand& s = c.stages[static_cast<std::size_t>(stage)];
  const int n = rows_of(group);
  if (std::fabs(c.wall.girder_foot_width - c.wall.girder_width) >= kZero)
    return widened_foot(file, table, c, s, model, n);
  return eb85_soldier_pile(file, level, table, c, s, model, n);
}
