// Skin friction and negative skin friction of a pile (see skin_friction.h).
//
// The layers are walked from the profile top down to the layer of the foot. Each layer
// part is measured along the axis (divided by cos α of the inclined pile) and loses the
// part above the pile head, the part below the effective foot (the top of an enlarged
// base) and, for the positive friction, the part inside the protective sleeve.
#include "geotech/skin_friction.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/interpolate.h"
#include "base/numeric.h"
#include "base/space_geometry.h"
#include "earthpressure/coefficients.h"
#include "geotech/pile_geometry.h"
#include "geotech/pile_tables.h"
#include "geotech/soil_settlement.h"
#include "geotech/table_columns.h"
#include "platform/text/cp850.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"

namespace {

constexpr int kNonCohesive = 0;
constexpr int kCohesive = 1;
constexpr int kRock = 2;
constexpr double kMissing = -2e100;  // "---" in a table
constexpr int kNameSlot = 21;
constexpr const char* kArrow = "\x88";
constexpr const char* kSigma = "\xB2";  // Σ
constexpr const char* kTau = "\xD6";    // τ
constexpr const char* kStress = "\xCC";  // σ
constexpr const char* kPhi = "\xDA";     // φ

std::vector<double> drucklinie_s;
std::vector<double> drucklinie_r;

// Symbols of the check edition (0: DIN 1054:1976 with global safety factors).
struct Symbols {
  const char* r_s;
  const char* q_s;
  const char* tau_n;
  const char* s_sg;
  const char* s_g;
};

Symbols symbols(int edition) {
  if (edition == 0)
    return {"Q╬\\r╬r"_cp, "\xD6╬\\mf╬r"_cp, "\xD6╬\\n╬r"_cp, "s╬\\rg╬r"_cp, "s╬\\g╬r"_cp};
  return {"R╬\\s,k╬r"_cp, "q╬\\s,k╬r"_cp, "\xD6╬\\n,k╬r"_cp, "s╬\\sg╬r"_cp, "s╬\\g╬r"_cp};
}

// Length of [a, b] covered by [c, d].
double overlap(double a, double b, double c, double d) {
  return std::max(0.0, std::min(b, d) - std::max(a, c));
}

struct Row {
  std::string name;
  double q1, q2;  // table values (divided back by the model factor)
  double l, l_eff, area, r1, r2;
  bool negative = false;
  double sv, sv_max, sv_cal, phi, k0, tau, limit, l_n, f_red, product;
};

struct Result {
  double r1 = 0.0, r2 = 0.0, e_n = 0.0, z_np = 0.0;
  bool negative = false;  // negative skin friction acts
  bool footnote = false;  // an effective length differs from the length in the layer
  double u_s = 0.0;
  std::vector<Row> rows;
};

// Where the neutral point lies and whether negative friction acts; prints with flag 4.
void neutral_point(std::FILE* file, const Pfahl* pile, const Bodenprofil* profile,
                   double s_pfahl, double s_boden, Result* res) {
  res->z_np = profile->level;
  if (!pile->negative_skin_friction) return;
  if (Num_Round(s_boden - s_pfahl, 6) <= 0.0) {
    if (file != nullptr) {
      Oli_Text(file, "%s", "Die Setzung des Pfahlkopfes ist größer als die des Bodens."_cp);
      Oli_Text(file, "%s Es entsteht keine negative Mantelreibung.", kArrow);
    }
    return;
  }
  const double z = Calc_Neutraler_Punkt(file, pile, profile, s_pfahl);
  if (z == kNichtErmittelt) return;
  res->z_np = z;
  if (Num_Round(z - pile->head[2], 5) > 0.0) {
    res->negative = true;
  } else if (file != nullptr) {
    Oli_Text(file, "%s", "Der neutrale Punkt liegt oberhalb vom Pfahlkopf.");
    Oli_Text(file, "%s Es entsteht keine negative Mantelreibung.", kArrow);
  }
}

// Skin shear of a layer dragged down by the soil, before the limit.
double tau_n(const Profilschicht& layer, double sv_cal, double* k0) {
  *k0 = kMissing;
  switch (layer.soil_kind) {
    case kCohesive: return layer.undrained_shear_strength;
    case kRock: return 0.0;
    case kNonCohesive:
      *k0 = Calc_Erdruhedruckbeiwert(1, 0.0, 0.0, 0.0, layer.friction_angle);
      return sv_cal * *k0 * std::tan(layer.friction_angle * ERDDRUCK_RAD);
    default: return 0.0;
  }
}

Result compute(const Pfahl* pile, const Bodenprofil* profile, double s_pfahl, double s_boden,
               std::FILE* file, int flags) {
  Result res;
  neutral_point((flags & kMantelNegativ) ? file : nullptr, pile, profile, s_pfahl, s_boden,
                &res);
  const double sigma_a = Get_Auflast(profile);
  res.u_s = Calc_Schaftumfang(nullptr, pile);
  const double cos_a = std::cos(Calc_Inclination_Angle(pile->head, pile->foot));
  const double head = pile->head[2];
  const double foot = pile->foot[2];
  const double z_f = pile->kind == 0 && pile->enlarged_base
                         ? foot - cos_a * pile->enlargement_height
                         : foot;
  const int foot_layer = Get_Fussschicht(profile, pile);
  double h = std::max(head - profile->level, 0.0);
  double sigma_acc = sigma_a;
  double top = profile->level;
  for (int i = 0; i <= foot_layer; ++i) {
    const Profilschicht& layer = profile->layers[i];
    const double bottom = top + layer.thickness;
    const double h_i = h;
    h = std::max(h - layer.thickness, 0.0);
    const double bottom_f = i == foot_layer ? std::min(foot, bottom) : bottom;
    // Below the head: the part of [a, b] from the layer top plus what lies above the head.
    const double head_i = top + h_i;
    const auto below_head = [&](double a, double b) {
      return std::max(0.0, b - std::max(a, head_i));
    };
    const auto sleeve = [&](double a, double b) {
      return pile->sleeve ? overlap(std::max(a, head_i), b, pile->sleeve_from, pile->sleeve_to)
                          : 0.0;
    };

    Row row{};
    row.name.assign(layer.name, strnlen(layer.name, sizeof layer.name));
    double v1 = 0.0;
    double eta = 1.0;
    const double v2 = Get_Mantelreibung_Schicht(pile, profile, i, &v1, &eta);
    row.l = std::max(bottom_f - top - h_i, 0.0) / cos_a;
    const double p_from = std::max(top, res.z_np);
    const double p_to = std::min(bottom_f, z_f);
    row.l_eff = p_to > p_from
                    ? std::max(below_head(p_from, p_to) - sleeve(p_from, p_to), 0.0) / cos_a
                    : 0.0;
    if (Num_Round(row.l_eff - row.l, 2) != 0.0) res.footnote = true;
    row.area = res.u_s * row.l_eff;
    // A negative value stands for a layer without an empirical value: it resists nothing.
    row.r1 = row.area * std::max(v1, 0.0);
    row.r2 = row.area * std::max(v2, 0.0);
    res.r1 += row.r1;
    res.r2 += row.r2;
    const bool eta_set = Num_Round(eta, 2) > 0.0;
    row.q1 = v1 < 0.0 ? kMissing : (eta_set ? v1 / eta : v1);
    row.q2 = v2 < 0.0 ? kMissing : (eta_set ? v2 / eta : v2);

    row.sv = row.sv_max = row.sv_cal = row.phi = row.k0 = row.tau = row.limit = row.l_n =
        row.f_red = row.product = kMissing;
    if (res.negative && Num_Round(res.z_np - top, 5) > 0.0) {
      const double n_to = std::min({bottom_f, z_f, res.z_np});
      const double zone = std::max(n_to - top, 0.0);
      const double l = below_head(top, n_to);
      row.negative = true;
      row.l_n = l / cos_a;
      const double covered = sleeve(top, n_to);
      row.f_red = l > 0.0 ? (l - covered * pile->sleeve_reduction) / l : 0.0;
      row.sv = sigma_acc + 0.5 * layer.gamma * zone;
      row.sv_cal = row.sv;
      if (pile->pile_group) {
        row.sv_max = res.u_s > 0.0
                         ? layer.gamma * pile->group_spacing[0] * pile->group_spacing[1] / res.u_s
                         : row.sv;
        row.sv_cal = std::min(row.sv, row.sv_max);
      }
      row.phi = layer.friction_angle;
      double tau = tau_n(layer, row.sv_cal, &row.k0);
      row.tau = tau;
      if (pile->negative_skin_limit == 1) {
        row.limit = v2;
        if (v2 >= 0.0) tau = std::min(tau, v2);
      } else if (pile->negative_skin_limit == 2) {
        tau = std::min(tau, pile->tau_n_max);
        row.limit = tau;
      }
      row.product = tau * row.l_n * (pile->sleeve ? row.f_red : 1.0);
      res.e_n += res.u_s * row.f_red * tau * row.l_n;
      sigma_acc += layer.gamma * zone;
    }
    res.rows.push_back(row);
    top = bottom;
  }
  return res;
}

// Text rows of the layer names for a "TXT" column.
std::vector<char> name_column(const std::vector<Row>& rows, int* width) {
  std::vector<char> names(rows.size() * kNameSlot, '\0');
  *width = 8;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::snprintf(&names[i * kNameSlot], kNameSlot, "%s", rows[i].name.c_str());
    *width = std::max(*width, static_cast<int>(rows[i].name.size()) + 1);
  }
  *width = std::min(*width, kNameSlot);
  return names;
}

std::string format(const char* f, const char* a, const char* b = "", const char* c = "") {
  char text[200];
  std::snprintf(text, sizeof text, f, a, b, c);
  return text;
}

void print_skin_table(std::FILE* file, const Pfahl* pile, const Symbols& sym, const Result& res,
                      int* footnote) {
  const char* eta = pile->model_factors || pile->equivalent_diameter ? "\xC1╬\\s╬r"_cp : "";
  char line[300];
  std::snprintf(line, sizeof line,
                "%s(%s) = %s%s %s╬\\,i╬r╬/.╬rA╬\\s,i╬r   mit A╬\\s,i╬r = l╬\\s,i╬r╬/.╬rU╬\\s╬r"_cp,
                sym.r_s, "s", eta, kSigma, sym.q_s);
  Oli_Text(file, "%s", line);
  Oli_Skip_Lines(file, 0.3);
  Oli_Add_Symbol(sym.q_s, "bezogene Pfahlmantelreibung in der Schicht i");
  Oli_Add_Symbol("l╬\\s,i╬r"_cp, "Pfahllänge in der Schicht i"_cp);
  Oli_Add_Symbol("A╬\\s,i╬r"_cp, "Pfahlmantelfläche in der Schicht i"_cp);
  if (pile->resistance_input == 0 && pile->weak_layers) {
    Oli_Text(file, "%s",
             "Berücksichtigt werden auch Schichten mit geringer Festigkeit (q╬\\c╬r < 7.5 MN/m² bzw."_cp);
    Oli_Text(file, "%s", "c╬\\u╬r < 60 kN/m²)."_cp);
    Oli_Skip_Lines(file, 0.5);
  }
  Oli_Text(file, "Schaftumfang U╬\\s╬r = %.2f m╬r"_cp, res.u_s);

  const std::vector<Row>& rows = res.rows;
  const int n = static_cast<int>(rows.size());
  const int stride = static_cast<int>(sizeof(Row));
  const bool equal = Num_Round(res.r1 - res.r2, 2) == 0.0;
  int width = 0;
  const std::vector<char> names = name_column(rows, &width);
  Spalten c(8);
  c.neu("-Schicht", "TXT", width, kNameSlot, names.data(), -1);
  if (n > 0) {
    const Row& r0 = rows[0];
    if (equal) {
      c.neu(sym.q_s, "kN/m²"_cp, 8, 2, &r0.q2, stride);
    } else {
      c.neu(format("%s(%s)", sym.q_s, sym.s_sg), "kN/m²"_cp, 8, 2, &r0.q1, stride);
      c.neu(format("%s(%s)", sym.q_s, sym.s_g), "kN/m²"_cp, 8, 2, &r0.q2, stride);
    }
    c.neu("l╬\\s╬r"_cp, "m", 6, 2, &r0.l, stride);
    std::string foot_line;
    if (res.footnote) {
      char title[40];
      std::snprintf(title, sizeof title, "l╬\\s,eff╬/%d)"_cp, *footnote);
      c.neu(title, "m", 6, 2, &r0.l_eff, stride);
      char text[200];
      std::snprintf(text, sizeof text,
                    "%d) l╬\\s,eff╬r %s l╬\\s╬r zur Berücksichtigung von Schutzhülsen, Fußerweiterung"_cp,
                    *footnote, "\xF3");
      foot_line = text;
      ++*footnote;
    }
    c.neu("A╬\\s╬r"_cp, "m²"_cp, 7, 3, &r0.area, stride);
    if (equal) {
      c.neu(format("%s%s╬/.╬rA╬\\s╬r"_cp, eta, sym.q_s), "kN", 10, 2, &r0.r2, stride).sumFlag = 1;
    } else {
      c.neu(format("%s%s(%s)╬/.╬rA╬\\s╬r "_cp, eta, sym.q_s, sym.s_sg), "kN", 10, 2, &r0.r1,
            stride)
          .sumFlag = 1;
      c.neu(format("%s%s(%s)╬/.╬rA╬\\s╬r "_cp, eta, sym.q_s, sym.s_g), "kN", 10, 2, &r0.r2,
            stride)
          .sumFlag = 1;
    }
    const char* feet[1] = {foot_line.c_str()};
    OliTabelle(file, c.anzahl(), n, c.daten(), nullptr, nullptr, 0, 0, nullptr, nullptr,
               foot_line.empty() ? 0 : 1, feet);
  }
  if (res.e_n > 0.0) {
    Oli_Text(file, "%s", "Vereinfachend wird angenommen, dass die positive Mantelreibung unterhalb ");
    Oli_Text(file, "%s",
             "und die negative Mantelreibung oberhalb des neutralen Punktes voll aktiviert ist.");
  } else if (!equal) {
    Oli_Text(file, "%s %s(%s) = %.2f kN", kArrow, sym.r_s, sym.s_sg, res.r1);
  }
  Oli_Text(file, "%s %s(%s) = %.2f kN", kArrow, sym.r_s, equal ? sym.s_sg : sym.s_g, res.r2);
  Oli_Skip_Lines(file, 0.3);
}

void print_negative_table(std::FILE* file, const Pfahl* pile, const Symbols& sym,
                          const Result& res, int* footnote) {
  if (pile->sleeve)
    Oli_Text(file, "Reduzierte Wirkung im Bereich der Schutzhülse von  %.1f %%%%"_cp,
             pile->sleeve_reduction * 100.0);
  int n = 0;
  for (int i = 0; i < static_cast<int>(res.rows.size()); ++i)
    if (res.rows[i].negative && Num_Round(res.rows[i].l_n, 5) != 0.0) n = i + 1;
  if (n == 0) return;
  const std::vector<Row> rows(res.rows.begin(), res.rows.begin() + n);
  const int stride = static_cast<int>(sizeof(Row));
  const Row& r0 = rows[0];
  int width = 0;
  const std::vector<char> names = name_column(rows, &width);
  Spalten c(12);
  c.neu("-Schicht", "TXT", width, kNameSlot, names.data(), -1);
  if (pile->pile_group) {
    c.neu(format("%s'╬\\v"_cp, kStress), "kN/m²"_cp, 8, 2, &r0.sv, stride);
    c.neu(format("%s'╬\\v,max"_cp, kStress), "kN/m²"_cp, 8, 2, &r0.sv_max, stride);
  }
  c.neu(format("%s'╬\\v,cal"_cp, kStress), "kN/m²"_cp, 8, 2, &r0.sv_cal, stride);
  c.neu(kPhi, "°"_cp, 6, 2, &r0.phi, stride);
  c.neu("K╬\\0"_cp, "-", 6, 2, &r0.k0, stride);
  c.neu(sym.tau_n, "kN/m²"_cp, 8, 2, &r0.tau, stride);
  if (pile->negative_skin_limit == 1) {
    c.neu(sym.q_s, "kN/m²"_cp, 8, 2, &r0.limit, stride);
  } else if (pile->negative_skin_limit == 2) {
    c.neu(format("%s╬\\,cal"_cp, sym.tau_n), "kN/m²"_cp, 8, 2, &r0.limit, stride);
  }
  c.neu("l╬\\s╬r"_cp, "m", 6, 2, &r0.l_n, stride);
  std::string foot_line;
  if (pile->sleeve) {
    char title[40];
    std::snprintf(title, sizeof title, "f╬\\red╬r╬/%d)"_cp, *footnote);
    c.neu(title, "-", 6, 2, &r0.f_red, stride);
    char text[120];
    std::snprintf(text, sizeof text, "%d) reduzierte Wirkung infolge der Schutzhülse"_cp,
                  *footnote);
    foot_line = text;
    ++*footnote;
  }
  c.neu(format("%s╬/.╬rl╬\\s╬r%s"_cp, kTau, pile->sleeve ? "╬/.╬rf╬\\red╬r"_cp : ""), "kN/m",
        6, 2, &r0.product, stride)
      .sumFlag = n > 1 ? 1 : 0;
  const char* feet[1] = {foot_line.c_str()};
  OliTabelle(file, c.anzahl(), n, c.daten(), nullptr, nullptr, 0, 0, nullptr, nullptr,
             foot_line.empty() ? 0 : 1, feet);
  Oli_Add_Symbol("K╬\\0"_cp, "Erdruhedruckbeiwert");
}

// Settlement of the stored compression line at load 0, m; 1000 without a line.
double settlement_at_zero_load() {
  if (drucklinie_s.empty()) return 1000.0;
  return Interpolate_Table(static_cast<int>(drucklinie_s.size()), drucklinie_r.data(),
                           drucklinie_s.data(), 0.0);
}

}  // namespace

void Calc_Mantelreibung(std::FILE* file, int edition, const Pfahl* pile,
                        const Bodenprofil* profile, double s_pfahl, double s_boden, int flags,
                        double* r1, double* r2, double* e_n, double* z_np) {
  int footnote = 1;
  const Result res = compute(pile, profile, s_pfahl, s_boden, file, flags);
  if (file != nullptr) {
    const Symbols sym = symbols(edition);
    if (flags & kMantelTabelle) print_skin_table(file, pile, sym, res, &footnote);
    if ((flags & kMantelNegativ) && res.negative)
      print_negative_table(file, pile, sym, res, &footnote);
  }
  if (r1 != nullptr) *r1 = res.r1;
  if (r2 != nullptr) *r2 = res.r2;
  if (e_n != nullptr) *e_n = res.e_n;
  if (z_np != nullptr) *z_np = res.z_np;
}

double Calc_Negative_Mantelreibung(std::FILE* file, int level,
                                   const PfahlEinstellungen* settings, const Pfahl* pile,
                                   const Bodenprofil* profile, int limit_state) {
  const int edition = settings->edition;
  const double sigma_a = Get_Auflast(profile);
  const double z_grenz = Get_Pfahl_Grenztiefe(pile, profile, sigma_a);
  double s_pfahl;
  if (limit_state == 1) {
    Oli_Heading(file, level, "%s", "Negative Mantelreibung im Grenzzustand der Tragfähigkeit"_cp);
    const double d = Get_Pfahlfussdurchmesser(file, edition, pile);
    s_pfahl = 0.1 * d;
    Oli_Text(file, "Grenzwert für Pfahlsetzung  s╬\\Pfahl,1╬r = 0.1╬/.╬r%s = %.2f cm"_cp,
             Get_Pfahlfussdurchmesser_Symbol(), s_pfahl * 100.0);
  } else {
    Oli_Heading(file, level, "%s",
                "Negative Mantelreibung im Grenzzustand der Gebrauchstauglichkeit");
    s_pfahl = settlement_at_zero_load();
    char shown[40];
    if (s_pfahl > 999.0) {
      std::snprintf(shown, sizeof shown, "%s", "\xEC");
    } else {
      std::snprintf(shown, sizeof shown, "%.2f cm", s_pfahl * 100.0);
    }
    Oli_Text(file, "Maximal wirksame Druckkraft  ▓N╬\\k,Druck╬r = %.2f kN"_cp, 0.0);
    Oli_Text(file, "Setzung infolge der maximalen Druckkraft  s╬\\Pfahl,2╬r = %s"_cp, shown);
  }
  Oli_Skip_Lines(file, 0.3);
  if (z_grenz == kNichtErmittelt) {
    Print_Nicht_Ermittelbar(file, "Grenztiefe der Setzung z╬\\Grenz╬r ="_cp,
                            "Grenztiefe der Setzung");
    return 0.0;
  }
  const double s_0 = Calc_Setzung_Boden(profile, sigma_a, z_grenz, profile->level);
  double e_n = 0.0;
  Calc_Mantelreibung(file, edition, pile, profile, s_pfahl, s_0, kMantelNegativ, nullptr,
                     nullptr, &e_n, nullptr);
  if (file != nullptr && Num_Round(e_n, 2) > 0.0) {
    char e_symbol[40];
    if (edition == 0) {
      std::snprintf(e_symbol, sizeof e_symbol, "%s", "E╬\\n╬r"_cp);
    } else {
      std::snprintf(e_symbol, sizeof e_symbol, "E╬\\nk,%d╬r"_cp, limit_state);
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "%s %s = u╬\\s╬r╬/.╬r%s%s╬\\,i╬r╬/.╬rl╬\\s╬r╬\\,i╬r%s = %.2f kN"_cp, kArrow,
                  e_symbol, kSigma, kTau, pile->sleeve ? "╬/.╬rf╬\\red,i╬r"_cp : "", e_n);
    Oli_Text(file, "%s", line);
    Oli_Skip_Lines(file, 0.3);
    Oli_Text(file, "Die Last %s wird bei allen %snachweisen in Lastkombinationen ", e_symbol,
             limit_state == 1 ? "Tragfähigkeits"_cp : "Gebrauchstauglichkeits");
    Oli_Text(file, "%s",
             "mit einer ╬_Druckbelastung╬r als zusätzliche ständige Einwirkung berücksichtigt."_cp);
  }
  return e_n;
}

void Set_Pfahl_Drucklinie(int count, const double* s, const double* r) {
  drucklinie_s.assign(s, s + std::max(count, 0));
  drucklinie_r.assign(r, r + std::max(count, 0));
}

void Reset_Skin_Friction() {
  drucklinie_s.clear();
  drucklinie_r.clear();
}
