// Axial resistance of a single pile (see pile_resistance.h).
#include "geotech/pile_resistance.h"

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <numbers>
#include <string>

#include "base/check.h"
#include "base/interpolate.h"
#include "base/console.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "base/space_geometry.h"
#include "geotech/pile_geometry.h"
#include "geotech/pile_notes.h"
#include "geotech/pile_tables.h"
#include "geotech/skin_friction.h"
#include "geotech/soil_settlement.h"
#include "geotech/table_columns.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/message_block.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"

namespace {

constexpr const char* kArrow = "\x88";
constexpr const char* kStress = "\xCC";  // σ
constexpr const char* kNoLine = "Keine sinnvolle Widerstands-Setzungs-Linie ermittelbar";
// Values of Pfahl::kind that the branches below test; a driven pile has kind 1 and is compared by
// number.
constexpr int kMicropile = 2;
constexpr int kBored = 0;

// State shared by the whole module: s ascending, r the resistance at the same index. calc_base
// fills spitze, calc_skin fills mantel and zug, calc_fine_skin replaces mantel when the ground
// settles, calc_torsion derives torsion from mantel, and merge_lines builds gesamt from spitze and
// mantel. Settlements are in m and resistances in kN, except for torsion, which holds degrees and
// kNm. One set exists per process, so calculating a second pile overwrites the results of the
// first.
PfahlLinie spitze, mantel, gesamt, zug, torsion;

// Symbols of the check edition (0: DIN 1054:1976 with global safety factors).
struct Symbole {
  const char* q_b;
  const char* r_b;
  const char* r_s;
  const char* r;
  const char* r_zug;
  const char* s_sg;
  const char* t;
  const char* e_n;
};

// Edition 0 gets the symbols without a characteristic index; every other value, so both the 2005
// and the 2010 edition, shares the set with index k.
Symbole symbole(int edition) {
  if (edition == 0)
    return {"\xCC╬\\s╬r"_cp, "Q╬\\s╬r"_cp, "Q╬\\r╬r"_cp, "Q╬\\ges╬r"_cp,
            "Q╬\\Zug,ges╬r"_cp, "s╬\\rg╬r"_cp, "T╬\\r╬r"_cp, "E╬\\n╬r"_cp};
  return {"q╬\\b,k╬r"_cp, "R╬\\b,k╬r"_cp, "R╬\\s,k╬r"_cp, "R╬\\k╬r"_cp,
          "R╬\\k,Zug╬r"_cp, "s╬\\sg╬r"_cp, "R╬\\T,k╬r"_cp, "E╬\\n,k╬r"_cp};
}

// A resistance line runs in ascending settlement with a resistance at each: the table it is
// read from must.
bool line_sound(const PfahlLinie& l) {
  // Equal neighbouring settlements pass, because is_sorted rejects only a descent; an empty line
  // passes as well.
  return l.r.size() == l.s.size() && std::is_sorted(l.s.begin(), l.s.end());
}

// Reads the resistance in kN at the settlement s in m, with the settlements as the abscissa.
// Get_Setzung_bei_Last uses the same table routine with the two columns exchanged.
double interpolate(const PfahlLinie& l, double s) {
  TARNO_ASSERT(line_sound(l));
  return Interpolate_Table(l.count(), l.s.data(), l.r.data(), s);
}

// The foot layer: the first whose bottom is not above the foot; the last below all.
int foot_layer(const Bodenprofil* profile, const Pfahl* pile) {
  // Depths run downward, so adding the thicknesses to the surface level gives the depth of each
  // layer bottom. With the surface at 0 and layers of 3 m and 5 m, a foot at 3.0 m still belongs
  // to layer 0 and one at 3.5 m to layer 1.
  double bottom = profile->level;
  for (int i = 0; i < profile->count; ++i) {
    bottom += profile->layers[i].thickness;
    // The difference is rounded to five decimals so that a foot lying on a layer boundary is not
    // pushed into the next layer by summation error.
    if (Num_Round(bottom - pile->foot[2], 5) >= 0.0) return i;
  }
  // For a profile without layers this is -1, which calc_base tests before it indexes the layers
  // for the punching body.
  return profile->count - 1;
}

// Mobilisation settlement (m) of the skin from its two sums R_1, R_2 (kN).
double grenzsetzung(double r1, double r2) {
  // Equal sums take the rule with the 0.5 cm addend and the 3 cm cap, unequal ones the rule capped
  // at 1 cm. Dividing by 1000 turns kN into MN, the bracket is in cm and the last division gives
  // m. R_1 = R_2 = 2000 kN gives 1.5 cm = 0.015 m; R_1 = 1200 kN with R_2 = 1500 kN gives 0.6 cm =
  // 0.006 m.
  if (Num_Round(r1 - r2, 2) == 0.0) return std::min(0.5 * r2 / 1000.0 + 0.5, 3.0) / 100.0;
  return std::min(0.5 * r1 / 1000.0, 1.0) / 100.0;
}

// Builds a line through the origin, the mobilisation point and the failure point. The points are
// stored in the order given, so s_sg must lie between 0 and s_g for interpolate to accept the
// line.
PfahlLinie drei_punkte(double s_sg, double r1, double s_g, double r2) {
  return {{0.0, s_sg, s_g}, {0.0, r1, r2}};
}

// Base resistance points R = q·A for the diameter d in the layer; fills the model factors
// and table values.
int base_points(const Pfahl* pile, const Bodenprofil* profile, double d, int layer,
                std::vector<double>* s, std::vector<double>* q, std::vector<double>* eta) {
  double* ps = nullptr;
  double* pq = nullptr;
  double* pe = nullptr;
  // The three blocks come back allocated, with n entries each, and belong to this function: it
  // copies them into the vectors and frees them below. The values in q are pressures; the caller
  // multiplies them by the area.
  const int n = Calc_Spitzenwiderstand_Punkte(pile, profile, d, layer, &ps, &pq, &pe);
  s->assign(ps, ps + n);
  q->assign(pq, pq + n);
  eta->assign(pe, pe + n);
  Free_Block(&ps);
  Free_Block(&pq);
  Free_Block(&pe);
  return n;
}

// Cites the source of the table values, so nothing is printed when the resistances were not taken
// from tables. The reference is registered first because the text quotes the number it receives.
void print_literature(std::FILE* file, const PfahlEinstellungen* settings, const Pfahl* pile) {
  if (pile->resistance_input != 0) return;
  const char* text;
  const char* section;
  // Table source 0 is split by the edition of the check: edition 0 cites the 1976 standard, while
  // 2005 and 2010 both cite the 2005 one, with the annex chosen by pile type.
  if (pile->table_source == 0) {
    if (settings->edition == 0) {
      text = "DIN 1054: Baugrund, Zulässige Belastung des Baugrunds, November 1976"_cp;
      section = "Abschn.7.1.4";
    } else {
      text = "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";
      section = pile->kind == kBored ? "Anhang B" : "Anhang C";
    }
  } else {
    text = pile->table_source == 1
               ? "Empf. des Arbeitskreises 'Pfähle', Ernst und Sohn, 1.Aufl., 2007"_cp
               : "Empf. des Arbeitskreises 'Pfähle', Ernst und Sohn, 2.Aufl., 2012"_cp;
    section = pile->kind == kBored ? "Abschn.5.4.6"
              : pile->kind == 1    ? "Abschn.5.4.4"
                                   : "Abschn.5.4.9";
  }
  const int n = Oli_Add_Literatur(text);
  Oli_Text(file, "Ermittlung der %s nach [%d], %s:", "Widerstands-Setzungs/Hebungs-Linie", n,
           section);
  const double f = pile->interpolation_factor;
  // The factor places the value between the lower and the upper table value, and at 0 no remark is
  // printed. With f = 0.25, q_min = 1000 and q_max = 1400 the printed formula gives 1100 kN/m².
  // The mean (0.5) and the upper value (1.0) have their own wording.
  if (pile->table_source != 0 && Num_Round(f, 2) > 0.0) {
    Oli_Skip_Lines(file, 0.5);
    if (Num_Round(f - 0.5, 2) == 0.0) {
      Oli_Text(file, "%s", "Die im folgenden angesetzten Widerstandswerte entsprechen dem Mittelwert aus oberem");
      Oli_Text(file, "%s", "und unterem Tabellenwert.");
    } else if (Num_Round(f - 1.0, 2) == 0.0) {
      Oli_Text(file, "%s", "Die im folgenden angesetzten Widerstandswerte entsprechen den oberen Tabellenwerten.");
    } else {
      Oli_Text(file, "%s", "Die im folgenden angesetzten Widerstandswerte sind aus den untern und oberen");
      Oli_Text(file, "Tabellwerten wie folgt interpoliert: q╬\\cal╬r = q╬\\min╬r + %.2f╬/.╬r(q╬\\max╬r - q╬\\min╬r)"_cp,
               f);
    }
  }
}

void print_settings(std::FILE* file, const Pfahl* pile, const Bodenprofil* profile) {
  Oli_Skip_Lines(file, 0.3);
  if (pile->model_factors) {
    Oli_Text(file, "Modellfaktor Spitzenwiderstand \xC1╬\\b╬r = %.2f"_cp, pile->eta_b);
    Oli_Text(file, "Modellfaktor Mantelwiderstand \xC1╬\\s╬r = %.2f"_cp, pile->eta_s);
  }
  // The condition matches the one in calc_skin: the tension factor acts on table values alone, so
  // it is not announced for given resistances.
  if (pile->resistance_input == 0 && Num_Round(pile->tension_factor - 1.0, 2) != 0.0)
    Oli_Text(file, "Abminderungsfaktor fuer Zugpfähle q╬\\cal,zug╬r = %.2f╬/.╬rq╬\\Tab╬r"_cp,
             pile->tension_factor);
  if (pile->sleeve)
    Oli_Text(file, "Schutzhülse von  z = %.2f bis %.2f m╬r"_cp, pile->sleeve_from, pile->sleeve_to);
  const double alpha = Calc_Inclination_Angle(pile->head, pile->foot);
  // The angle is in radians and is converted for the printout; an inclination that rounds to zero
  // at four decimals counts as vertical.
  if (Num_Round(alpha, 4) != 0.0)
    Oli_Text(file, "Pfahlneigung %s = %.2f°"_cp, "\xBA", alpha * 180.0 / std::numbers::pi);
  // A head above the ground surface gives a negative difference, which is cut to 0, and the line
  // is then left out.
  const double t = std::max(0.0, pile->head[2] - profile->level);
  if (t != 0.0) Oli_Text(file, "Pfahlkopftiefe unter OK Boden t╬\\Kopf╬r = %.2f m╬r"_cp, t);
}

// The table of base points after the first (0, 0).
void print_base_table(std::FILE* file, const Symbole& sym, const char* d_symbol, double d,
                      const std::vector<double>& s, const std::vector<double>& q,
                      const std::vector<double>& eta, const std::vector<double>& r,
                      bool reduced, int* footnote) {
  // Point 0 is the origin and gets no row. The vectors built here therefore read index i + 1, and
  // the eta and r columns start at data() + 1; both offsets have to change together or the rows no
  // longer match.
  const int n = static_cast<int>(s.size()) - 1;
  if (n <= 0) return;
  std::vector<double> ratio(n), cm(n), qt(n);
  bool eta_differs = false;
  for (int i = 0; i < n; ++i) {
    ratio[i] = s[i + 1] / d;
    cm[i] = s[i + 1] * 100.0;
    // The pressures carry the model factor, which is divided out so that the column shows the
    // value before the factor: q = 900 with a factor of 0.9 prints 1000. The resistance column
    // keeps the factor. A factor of 0 would divide by zero, so q is then shown as it is.
    qt[i] = eta[i + 1] != 0.0 ? q[i + 1] / eta[i + 1] : q[i + 1];
    // The factors are compared with the first printed one; if they agree to two decimals, the
    // column is dropped.
    if (Num_Round(eta[i + 1] - eta[1], 2) != 0.0) eta_differs = true;
  }
  Spalten c(5);
  c.neu(Spalten_Text("s/%s", d_symbol), "-", 6, 3, ratio.data());
  c.neu("s", "cm", 6, 2, cm.data());
  if (eta_differs) c.neu("\xC1╬\\b╬r"_cp, "-", 5, 2, eta.data() + 1);
  std::string foot;
  if (reduced && footnote != nullptr) {
    c.neu(Spalten_Text("%s╬/%d)"_cp, sym.q_b, *footnote), "kN/m²"_cp, 9, 2, qt.data());
    foot = Spalten_Text("%d) Abminderung der Tabellenwerte auf 75%%, auf Grund der Fußerweiterung"_cp,
                  *footnote);
    // The number is advanced for the caller, so that a later footnote of the same check does not
    // reuse it.
    ++*footnote;
  } else {
    c.neu(sym.q_b, "kN/m²"_cp, 9, 2, qt.data());
  }
  c.neu(sym.r_b, "kN", 9, 2, r.data() + 1);
  // The pointer is taken once the text is final, and foot has to outlive the table call that reads
  // it.
  const char* feet[1] = {foot.c_str()};
  OliTabelle(file, c.anzahl(), n, c.daten(), nullptr, nullptr, 0, 0, nullptr, nullptr,
             foot.empty() ? 0 : 1, feet);
}

// Base line; with punching, the punching body's line when it gives less.
void calc_base(std::FILE* file, int level, const PfahlEinstellungen* settings, const Pfahl* pile,
               const Bodenprofil* profile, const Symbole& sym, int* footnote) {
  // Emptied before the early return below, so that a micropile leaves a base line without points
  // and the total consists of skin friction.
  spitze = {};
  Oli_Heading(file, level + 1, "%s", "Pfahlspitzenwiderstand");
  if (pile->kind == kMicropile) {
    Oli_Text(file, "%s", "Bei Mikropfählen darf kein Spitzenwiderstand berücksichtigt werden."_cp);
    return;
  }
  const int edition = settings->edition;
  const double d = Get_Pfahlfussdurchmesser(nullptr, edition, pile);
  // The call takes no pile, so it is kept directly behind the diameter call for the pile
  // concerned.
  const char* d_symbol = Get_Pfahlfussdurchmesser_Symbol();
  const bool eta_symbol = pile->model_factors || pile->equivalent_diameter;
  Oli_Text(file, "%s(s) = %s%s╬/.╬rA╬\\b╬r   mit s = s╬\\g╬r = 0.1╬/.╬r%s als Bruchsetzung"_cp,
           sym.r_b, eta_symbol ? "\xC1╬\\b╬r╬/.╬r"_cp : "", sym.q_b, d_symbol);
  Oli_Skip_Lines(file, 0.3);
  // Needed without a list too, since the area enters every resistance below; with a file the call
  // also prints its derivation.
  const double a_b = Calc_Pfahlfussflaeche(file, edition, pile);  // prints "A_b = ... m²"
  const int layer = foot_layer(profile, pile);
  std::vector<double> s, q, eta;
  const int n = base_points(pile, profile, d, layer, &s, &q, &eta);
  if (n == 0) {
    if (file != nullptr && layer + 1 < profile->count)
      Pfh_Hinweis_Voraussetzungen_Spitzenwiderstand(file, layer + 1, settings, profile, pile);
    Oli_Text(file, "%s %s(s╬\\g╬r) = %.2f kN"_cp, kArrow, sym.r_b, 0.0);
  } else {
    std::vector<double> r(n);
    // The pressure already contains the model factor, so multiplying by the area is all that is
    // left; applying eta again would count it twice.
    for (int i = 0; i < n; ++i) r[i] = q[i] * a_b;
    // Controls the footnote about the 75 % reduction and changes no number here. It applies to a
    // bored pile with enlarged base evaluated with table source 0, unless the resistances are
    // given values.
    const bool reduced = pile->resistance_input != 1 && pile->kind == kBored &&
                         pile->enlarged_base && pile->table_source == 0;
    if (file != nullptr) print_base_table(file, sym, d_symbol, d, s, q, eta, r, reduced, footnote);
    Oli_Text(file, "%s %s(s╬\\g╬r) = %.2f kN"_cp, kArrow, sym.r_b, r.back());
    spitze = {s, r};
  }
  // Taken from the line just stored, so it is the resistance at failure settlement against which
  // the punching case is compared.
  const double rb_g = spitze.last_r();
  // The order of the tests matters: the punching test is handed the file and is reached only with
  // a valid foot layer and a base resistance that is not negative.
  if (layer < 0 || Num_Round(rb_g, 2) < 0.0 || !Pfh_Hinweis_Durchstanzen(file, profile, pile))
    return;

  // Punching: the base pressure spreads with the friction angle of the foot layer down to
  // the next layer, where 75 % of its base value acts on the wider area.
  const Profilschicht& foot = profile->layers[layer];
  Oli_Heading(file, level + 1, "%s", "Pfahlspitzenwiderstand im Durchstanzfall");
  Oli_Text(file, "%s", "Es wird angenommen, dass sich unter dem Pfahlfuß ein Duchstanzkörper bis zur Oberkante der"_cp);
  Oli_Text(file, "folgenden Schicht ausbildet. Dessen Ausbreitung ergibt sich aus dem Reibungswinkel \xDA = %.1f°."_cp,
           foot.friction_angle);
  Oli_Text(file, "Unter dem Duchstanzkörper wird der Spitzenwiderstand ermittelt und auf %.0f %%%% abgemindert."_cp,
           75.0);
  // Thickness of the foot layer that remains below the foot, which is the height of the punching
  // body.
  const double depth = Get_Schicht_Unterkante(profile, &foot) - pile->foot[2];
  // The body widens by tan φ on both sides over its height. With d = 1.0 m, φ = 30° and 2.0 m of
  // remaining layer the width is 1.0 + 2 · 0.577 · 2.0 = 3.31 m, which gives an area of about 8.60
  // m².
  const double d_stanz =
      d + 2.0 * std::tan(foot.friction_angle * std::numbers::pi / 180.0) * depth;
  const double a_stanz = std::numbers::pi / 4.0 * d_stanz * d_stanz;
  Oli_Text(file, "Fußfläche des Durchstanzkörpers A╬\\b,stanz╬r = %.3f m╬/2╬r"_cp, a_stanz);
  // The calculation runs on a copy, as the pile is const and the enlargement has to be switched
  // off. The record is initialised before the copy because it holds pointers to arrays, and it is
  // released as soon as the points are read.
  Pfahl plain;
  Init_Pfahl(-1, &plain);
  Copy_Pfahl(&plain, pile);
  // The widened foot area is already expressed by d_stanz, so the copy is treated as a pile
  // without enlargement, and the 75 % factor is applied once, in the loop below.
  plain.enlarged_base = 0;
  std::vector<double> ss, sq, se;
  const int m = base_points(&plain, profile, d_stanz, layer + 1, &ss, &sq, &se);
  Free_Pfahl(&plain);
  std::vector<double> sr(m);
  for (int i = 0; i < m; ++i) {
    // Scales the settlements from the wide body back to the pile, keeping s/D: with d = 1.0 m and
    // d_stanz = 3.31 m a point at 0.331 m moves to 0.1 m. The resistances still belong to the wide
    // area.
    ss[i] *= d / d_stanz;
    sq[i] *= 0.75;
    sr[i] = sq[i] * a_stanz;
  }
  // Passing no footnote counter suppresses the remark on the enlargement, whose reduction plays no
  // part here.
  if (file != nullptr) print_base_table(file, sym, d_symbol, d, ss, sq, se, sr, false, nullptr);
  // Without table points in the next layer the body carries nothing; it then governs against any
  // positive base resistance and the base line becomes empty.
  const double stanz_g = m > 0 ? sr.back() : 0.0;
  // Compared at two decimals, the precision of the printout, so that the verdict cannot contradict
  // the printed numbers. On a tie the ordinary base line stays.
  const bool smaller = Num_Round(stanz_g - rb_g, 2) < 0.0;
  Oli_Text(file, "%s %s(s╬\\g╬r) = %.2f %c %.2f kN  %s  %s"_cp, kArrow, "R╬\\b,stanz╬r"_cp, stanz_g,
           Comparison_Sign(stanz_g, rb_g, 2), rb_g, kArrow,
           smaller ? "╬bDurchstanzfall maßgebend!"_cp : "╬bDurchstanzfall nicht maßgebend"_cp);
  if (smaller) spitze = {ss, sr};
}

// Skin and tension lines from the skin sums, and the texts of the mobilisation settlement.
void calc_skin(std::FILE* file, int edition, const Pfahl* pile, const Bodenprofil* profile,
               const Symbole& sym, double d) {
  double r1 = 0.0, r2 = 0.0;
  // The two zeros for pile and ground settlement request the sums without ground settlement;
  // calc_fine_skin passes the same pair once the pile has settled as far as the ground. Neutral
  // point and drag load are not wanted here, hence the null pointers.
  Calc_Mantelreibung(file, edition, pile, profile, 0.0, 0.0, kMantelTabelle, &r1, &r2, nullptr,
                     nullptr);
  const double s_sg = grenzsetzung(r1, r2);
  const double cm = s_sg * 100.0;
  char compare[200];
  // Must stay the same test as in grenzsetzung, or the printed formula would differ from the one
  // that gave s_sg.
  if (Num_Round(r1 - r2, 2) == 0.0) {
    Oli_Text(file, "%s", "Grenzsetzung zur Aktivierung des vollen Pfahlmantelwiderstandes:");
    Oli_Compare_Text(sym.s_sg, std::min(0.5 * r2 / 1000.0 + 0.5, 1e100), "<=", 3.0, 2, compare,
                     sizeof compare);
    Oli_Text(file, "╬/o╬r als Druckpfahl: %s ╬t= 0.5╬/.╬r%s[MN] + 0.5 = %s cm "_cp, sym.s_sg,
             sym.r_s, compare);
    Oli_Text(file, "╬/o╬r als Zugpfahl:   %s╬\\,zug╬r ╬t= 1.30╬/.╬r%s = %.2f cm"_cp, sym.s_sg,
             sym.s_sg, 1.3 * cm);
  } else {
    Oli_Text(file, "%s", "Setzung bei der die Mobilisierung der Bruchmantelreibung beginnt:");
    Oli_Compare_Text(sym.s_sg, 0.5 * r1 / 1000.0, "<=", 1.0, 2, compare, sizeof compare);
    Oli_Text(file, "╬/o╬r als Druckpfahl: %s  = 0.5╬/.╬r%s[MN] = %s cm "_cp, sym.s_sg, sym.r_s,
             compare);
    Oli_Text(file, "╬/o╬r als Zugpfahl:   %s╬\\,zug╬r = 1.30╬/.╬r%s = %.2f cm"_cp, sym.s_sg,
             sym.s_sg, 1.3 * cm);
  }
  // Given resistances are taken for tension as entered; the reduction applies to table values
  // alone.
  const double k = pile->resistance_input == 0 ? pile->tension_factor : 1.0;
  mantel = drei_punkte(s_sg, r1, 0.1 * d, r2);
  // Tension needs 1.3 times the settlement to mobilise the skin, while the end point stays at
  // 0.1·D. With s_sg = 0.010 m, R_1 = 800 kN and k = 0.8 the middle point is 0.013 m and 640 kN.
  // This line is not replaced when negative skin friction is calculated later.
  zug = drei_punkte(1.3 * s_sg, k * r1, 0.1 * d, k * r2);
}

// Skin line with negative skin friction: the head settlement runs through n points up to
// 0.1·D while the ground settles s_0.
void calc_fine_skin(std::FILE* file, int level, const PfahlEinstellungen* settings,
                    const Pfahl* pile, const Bodenprofil* profile, const Symbole& sym, double d,
                    double s0) {
  const int edition = settings->edition;
  if (file != nullptr) {
    Oli_Heading(file, level + 1, "%s", "Mantelreibung infolge Setzung des umgebenden Bodens");
    Oli_Text(file, "%s", "Resultierende Werte für positive und negative Mantelreibung und Lage des neutralen Punktes"_cp);
    Oli_Text(file, "%s", "in Abhängigkeit der Pfahlkopfsetzung."_cp);
    Oli_Text(file, "Grenzwert für Pfahlsetzung  s╬\\Pfahl,1╬r = 0.1╬/.╬r%s = %.2f cm"_cp,
             Get_Pfahlfussdurchmesser_Symbol(), 10.0 * d);
  }
  // The settlement up to 0.1·D is divided into steps of 0.5 mm, but into no fewer than 100. D =
  // 0.8 m gives 160 steps and 161 points; D = 0.4 m would give 80 and therefore gets 101 points at
  // 0.4 mm.
  const double steps = 2000.0 * 0.1 * d;
  const int n = steps >= 100.0 ? static_cast<int>(std::lround(steps + 1.0)) : 101;
  PfahlLinie fine;
  std::vector<double> z_np(n), e_n(n);
  fine.s.resize(n);
  fine.r.resize(n);
  for (int j = 0; j < n; ++j) {
    // The first point lies at 10^-6 m instead of 0, while its resistance is set to 0 below.
    // at_settlement allows for this small offset when the lines are merged.
    const double s = j == 0 ? 1e-6 : j * 0.1 * d / (n - 1);
    // Once the pile has settled as much as the ground, there is no downward movement of soil along
    // the shaft and the sums are taken without ground settlement.
    const bool settled = Num_Round(s - s0, 6) >= 0.0;
    double r1 = 0.0, r2 = 0.0;
    Calc_Mantelreibung(nullptr, edition, pile, profile, settled ? 0.0 : s, settled ? 0.0 : s0, 0,
                       &r1, &r2, &e_n[j], &z_np[j]);
    // The skin sums change with the pile settlement, so every step has its own three-point line,
    // of which the single value at s is kept. The fine line is thus made of points from n
    // different lines.
    const PfahlLinie three = drei_punkte(grenzsetzung(r1, r2), r1, 0.1 * d, r2);
    fine.s[j] = s;
    fine.r[j] = j == 0 ? 0.0 : interpolate(three, s);
  }
  // Stored before the check for a file, so that the results are the same with and without a
  // printed list.
  mantel = fine;
  if (file == nullptr) return;
  // All n rows go to the table together with flags for the key points; two chosen kinks are at
  // least 5 % of the settlement range apart.
  const std::vector<int> rows =
      Select_Kennpunkte(n, fine.s.data(), fine.r.data(), 0.05 * (fine.s.back() - fine.s.front()));
  std::vector<double> cm(n);
  for (int j = 0; j < n; ++j) cm[j] = fine.s[j] * 100.0;
  Spalten c(4);
  c.neu("s", "cm", 6, 2, cm.data());
  c.neu("z╬\\nP╬r"_cp, "m", 7, 2, z_np.data());
  c.neu("E╬\\nk╬r"_cp, "kN", 9, 2, e_n.data());
  c.neu(sym.r_s, "kN", 9, 2, fine.r.data());
  OliTabelle(file, c.anzahl(), n, c.daten(), rows.data(), nullptr, 0, 0, nullptr, nullptr, 0,
             nullptr);
  Oli_Add_Symbol("z╬\\nP╬r"_cp, "z-Koord. des neutralen Punktes");
  Oli_Add_Symbol("E╬\\nk╬r"_cp, "result. Last aus neg. Mantelreibung");
}

// Settlement s_0 of the ground surface when the pile takes negative skin friction; prints
// its derivation when there is one.
double calc_soil(const Pfahl* pile, const Bodenprofil* profile, double* sigma_a,
                 double* z_grenz) {
  *sigma_a = 0.0;
  *z_grenz = 0.0;
  // A settlement of 0 makes the caller skip the negative skin friction; surcharge and limiting
  // depth are already 0 by then.
  if (!pile->negative_skin_friction) return 0.0;
  *sigma_a = Get_Auflast(profile);
  *z_grenz = Get_Pfahl_Grenztiefe(pile, profile, *sigma_a);
  return Calc_Setzung_Boden(profile, *sigma_a, *z_grenz, profile->level);
}

// The rules behind the negative-skin-friction tables below (the usual design rules for
// drag load, as in EA-Pfähle): a cohesive layer drags with its undrained strength (α = 1.0),
// a non-cohesive one with the at-rest pressure of the effective vertical stress times tan φ',
// each up to the limit the pile is given; the load is their sum over the shaft. The limit
// and the symbols follow the edition: τ_mf and no partial index under DIN 1054:1976.
void print_negative_formulas(std::FILE* file, int edition, const Pfahl* pile,
                             const Symbole& sym) {
  const bool global = edition == 0;
  const char* tau = global ? "\xD6╬\\n╬r"_cp : "\xD6╬\\n,k╬r"_cp;
  const char* c_u = global ? "c╬\\u╬r"_cp : "c╬\\u,k╬r"_cp;
  const char* le = "";
  const char* limit = "";
  // Mode 1 limits the drag to the skin friction and mode 2 to the given maximum. For other values
  // both strings stay empty and the formulas end without a limit.
  if (pile->negative_skin_limit == 1) {
    le = "\xF3";
    limit = global ? "\xD6╬\\mf╬r"_cp : "q╬\\s,k╬r"_cp;
  } else if (pile->negative_skin_limit == 2) {
    le = "\xF3";
    limit = "\xD6╬\\n,k,max╬r"_cp;
  }
  Oli_Text(file, "Mantelreibung für bindige Böden %s = ║╬/.╬r%s %s %s  mit ║ = 1.0"_cp, tau, c_u,
           le, limit);
  Oli_Text(file,
           "Mantelreibung für nicht bindige Böden %s = %s'╬\\v╬r╬/.╬rK╬\\0╬r╬/.╬rtan(%s) %s %s  mit %s'╬\\v╬r %s %s╬/.╬rd"_cp,
           tau, kStress, "\xDA'", le, limit, kStress, "\xF7", "\xC0");
  Oli_Text(file, "Resultierende Last  %s = u╬\\s╬r╬/.╬r%s%s╬\\,i╬r╬/.╬rl╬\\s╬r╬\\,i╬r"_cp,
           sym.e_n, "\xB2", tau);
  Oli_Add_Symbol("\xCC'╬\\v╬r"_cp, "effektive Vertikalspannung");
}

void print_negative(std::FILE* file, int level, const PfahlEinstellungen* settings,
                    const Pfahl* pile, const Bodenprofil* profile, const Symbole& sym,
                    double sigma_a, double z_grenz) {
  // This function contributes to the printed list and to no result, so it can be left out entirely
  // without a file.
  if (file == nullptr) return;
  Oli_Heading(file, level + 1, "%s", "Setzungen aus Auflast und Grundwasserabsenkung je Schicht");
  Oli_Skip_Lines(file, 0.3);
  if (pile->negative_skin_limit == 2)
    Oli_Text(file, "Die negative Mantelreibung ist begrenz auf  \xD6╬\\n,k,max╬r = %.2f kN/m²"_cp,
             pile->tau_n_max);
  Oli_Text(file, "Auflast  \xA3\xCC╬\\a╬r = %.2f kN/m╬/2╬r"_cp, sigma_a);
  // The lowering is the difference of two depths below ground; if the lowered level is the higher
  // one, 0 is printed instead of a negative amount.
  if (profile->groundwater_lowering != 0 && profile->no_lowering_amount == 0)
    Oli_Text(file, "Grundwasserabsenkung  %sz╬\\w╬r = %.2f m"_cp, "\xA3",
             std::max(0.0, profile->groundwater_depth_lowered - profile->groundwater_depth));
  if (pile->compute_limiting_depth)
    Oli_Text(file, "%s Die zugehörige Grenztiefe liegt bei z╬\\Grenz╬r = %.2f m"_cp, kArrow,
             z_grenz);
  else
    Oli_Text(file, "Die Grenztiefe ist vorgegeben mit z╬\\Grenz╬r = %.2f m"_cp, z_grenz);
  Print_Setzung_Boden(file, profile, sigma_a, z_grenz, profile->level);
  Oli_Heading(file, level + 1, "%s", "Belastung des Pfahls infolge negativer Mantelreibung");
  print_negative_formulas(file, settings->edition, pile, sym);
  Calc_Negative_Mantelreibung(file, level + 1, settings, pile, profile, 1);
  Calc_Negative_Mantelreibung(file, level + 1, settings, pile, profile, 2);
}

// The other line's resistance at a settlement of this one; before its first point its first
// resistance, so that a line starting a little later (the fine skin line at 10^-6 m) adds
// no negative resistance at s = 0.
double at_settlement(const PfahlLinie& l, double s) {
  if (l.count() > 0 && s < l.s.front()) return l.r.front();
  return interpolate(l, s);
}

// Base and skin merged in ascending settlement.
void merge_lines() {
  // Walks through both lines at once, like a merge of two sorted lists, and adds the other line's
  // value at every point. With base points (0, 0), (0.02, 500), (0.1, 1000) and skin points (0,
  // 0), (0.01, 300), (0.1, 300), the total has points at 0, 0.01, 0.02 and 0.1 m; at 0.02 m it is
  // 500 + 300 = 800 kN and at 0.1 m it is 1300 kN.
  gesamt = {};
  const PfahlLinie& b = spitze;
  const PfahlLinie& m = mantel;
  std::size_t i = 0, j = 0;
  auto add = [](double s, double r) {
    gesamt.s.push_back(s);
    gesamt.r.push_back(r);
  };
  while (i < b.s.size() && j < m.s.size()) {
    // Settlements equal to six decimals form one point; otherwise the total would get two points
    // with practically the same settlement and a meaningless slope between them.
    if (Num_Round(b.s[i] - m.s[j], 6) == 0.0) {
      add(b.s[i], b.r[i] + m.r[j]);
      ++i;
      ++j;
    } else if (b.s[i] < m.s[j]) {
      add(b.s[i], b.r[i] + at_settlement(m, b.s[i]));
      ++i;
    } else {
      add(m.s[j], m.r[j] + at_settlement(b, m.s[j]));
      ++j;
    }
  }
  // When one line has ended, its last resistance is held constant while the rest of the other is
  // added. A micropile has no base points, so its whole skin line passes through the second loop.
  for (; i < b.s.size(); ++i) add(b.s[i], b.r[i] + m.last_r());
  for (; j < m.s.size(); ++j) add(m.s[j], m.r[j] + b.last_r());
  // Two ascending lines merge into one.
  TARNO_ASSERT(!line_sound(b) || !line_sound(m) || line_sound(gesamt));
}

void calc_torsion(const Pfahl* pile) {
  torsion = {};
  const double r_s = pile->shaft_diameter / 2.0;
  // The test of the radius also protects the division below.
  if (!pile->torsion_resistance || r_s <= 0.0) return;
  for (int j = 0; j < mantel.count(); ++j) {
    // The shaft surface moves by s along an arc of radius r_s, so the angle is s / r_s, converted
    // to degrees; the moment is the skin resistance times the radius. With r_s = 0.5 m, a point at
    // 0.01 m and 400 kN becomes 1.146° and 200 kNm.
    torsion.s.push_back(mantel.s[j] * 180.0 / (std::numbers::pi * r_s));
    torsion.r.push_back(mantel.r[j] * r_s);
  }
}


// Polyline of a line in diagram units: R in MN across, s in cm downward.
void draw_line(const PfahlLinie& l) {
  // A line without points, such as the base of a micropile, has nothing to draw.
  if (l.count() < 2) return;
  std::vector<double> x(l.count()), y(l.count());
  for (int i = 0; i < l.count(); ++i) {
    x[i] = l.r[i] / 1000.0;
    y[i] = l.s[i] * 100.0;
  }
  OliPlot_Polyline(l.count(), x.data(), y.data());
}

// A vertical guide from the resistance axis to the end of the line, with R in MN at -90°.
void end_guide(const PfahlLinie& l) {
  if (l.count() == 0) return;
  const double x = l.last_r() / 1000.0, y = l.s.back() * 100.0;
  OliPlot_Set_Dash(2);
  OliPlot_Line(x, 0.0, x, y);
  OliPlot_Set_Angle(-std::numbers::pi / 2.0);
  OliPlot_Printf_Centred_Rotated(x, y, 4, 1, " %.3f", x);
  // The angle is plotter state that stays set, so it is returned to 0 for the texts that follow.
  OliPlot_Set_Angle(0.0);
}

// The diagram of the lines; true when it was drawn.
bool draw_diagram(std::FILE* file, const PfahlEinstellungen* settings) {
  double r_max = 0.0, s_max = 0.0;
  for (double r : gesamt.r) r_max = std::max(r_max, r);
  for (double r : zug.r) r_max = std::max(r_max, r);
  for (double s : gesamt.s) s_max = std::max(s_max, s);
  OliDiagram d;
  OliPlot_Init_Diagram(&d);
  d.width = settings->diagram_width;
  d.height = settings->diagram_height;
  d.left_margin = 0.5;
  d.right_margin = 1.5;
  d.bottom_margin = 1.2;
  d.top_margin = 1.0;
  d.x_min = 0.0;
  // Leaves 5 % of space beyond the largest values and converts the units: 4000 kN gives an axis up
  // to 4.2 MN, and 0.1 m one up to 10.5 cm.
  d.x_max = 1.05 * r_max / 1000.0;
  d.y_min = 0.0;
  d.y_max = 1.05 * s_max * 100.0;
  d.x_mode = 1;
  d.y_mode = 1;
  std::snprintf(d.x_title, sizeof d.x_title, "%s", settings->edition == 0 ? "Q [MN]" : "R [MN]");
  std::snprintf(d.y_title, sizeof d.y_title, "%s", "s [cm]");
  // On failure nothing has been drawn, and the caller then arranges the tables without a diagram.
  if (OliPlot_Open_Diagram(file, &d) != 0) return false;
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.02);  // 0.2 mm
  OliPlot_Set_RGB3(0, 0, 0);
  OliPlot_Set_Dash(0);
  draw_line(gesamt);
  OliPlot_Set_Dash(1);
  draw_line(zug);
  OliPlot_Set_RGB3(0, 0, 200);
  draw_line(spitze);
  draw_line(mantel);
  OliPlot_Set_RGB3(0, 0, 0);
  // Same selection as in print_result_tables, so the guide lines mark the rows of the compression
  // table. The line must not be empty because of back(); the caller draws only when a positive
  // resistance was found.
  const std::vector<int> rows = Select_Kennpunkte(
      gesamt.count(), gesamt.s.data(), gesamt.r.data(), 0.05 * (gesamt.s.back() - gesamt.s.front()));
  OliPlot_Set_Dash(2);
  for (int i = 0; i < gesamt.count(); ++i) {
    // The point at zero settlement lies on the axis and needs no guide.
    if (!rows[i] || gesamt.s[i] <= 0.0) continue;
    const double x = gesamt.r[i] / 1000.0, y = gesamt.s[i] * 100.0;
    OliPlot_Line(0.0, y, x, y);
    OliPlot_Printf_Centred(0.0, y, 4, 1, "%.2f ", y);
  }
  // The list holds pointers so that the four lines are not copied.
  for (const PfahlLinie* l : {&gesamt, &zug, &spitze, &mantel}) end_guide(*l);
  OliPlot_Set_Dash(0);
  OliPlot_Close_Diagram();
  return true;
}

void print_result_tables(std::FILE* file, const Symbole& sym, const Pfahl* pile) {
  const int n = gesamt.count();
  std::vector<double> cm(n), rb(n), rs(n);
  for (int i = 0; i < n; ++i) {
    cm[i] = gesamt.s[i] * 100.0;
    // The base share is read at the settlements of the total and the skin share is the remainder,
    // so that both columns add up to the total in every row, also at points that came from one
    // line alone.
    rb[i] = spitze.count() > 0 ? at_settlement(spitze, gesamt.s[i]) : 0.0;
    rs[i] = gesamt.r[i] - rb[i];
  }
  const std::vector<int> rows = Select_Kennpunkte(
      n, gesamt.s.data(), gesamt.r.data(), 0.05 * (gesamt.s.back() - gesamt.s.front()));
  Oli_Text(file, "%s", "╬bDruckwiderstand"_cp);
  {
    Spalten c(4);
    c.neu("s", "cm", 6, 2, cm.data());
    c.neu(sym.r_b, "kN", 9, 2, rb.data());
    c.neu(sym.r_s, "kN", 9, 2, rs.data());
    c.neu(sym.r, "kN", 9, 2, gesamt.r.data());
    OliTabelle(file, c.anzahl(), n, c.daten(), rows.data(), nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
  }
  Oli_Text(file, "%s", "╬bZugwiderstand"_cp);
  {
    std::vector<double> zcm(zug.count());
    for (int i = 0; i < zug.count(); ++i) zcm[i] = zug.s[i] * 100.0;
    Spalten c(2);
    c.neu("s╬\\Zug╬r"_cp, "cm", 6, 1, zcm.data());
    c.neu(sym.r_zug, "kN", 9, 2, zug.r.data());
    // The tension line has three points and is printed in full, hence no row flags.
    OliTabelle(file, c.anzahl(), zug.count(), c.daten(), nullptr, nullptr, 0, 0, nullptr,
               nullptr, 0, nullptr);
  }
  if (pile->torsion_resistance && torsion.count() > 0) {
    Oli_Text(file, "%s", "╬bTorsionswiderstand"_cp);
    Oli_Text(file, "%s(\xDA) = %s(s)╬/.╬rr╬\\s╬r  mit \xDA = s╬/.╬r180/\xE3╬/.╬rr╬\\s╬r"_cp, sym.t,
             sym.r_s);
    Oli_Add_Symbol("r╬\\s╬r"_cp, "Radius des Pfahlschaftes");
    Spalten c(2);
    c.neu("\xDA", "°"_cp, 7, 3, torsion.s.data());
    c.neu(sym.t, "kNm", 9, 2, torsion.r.data());
    const std::vector<int> trows =
        Select_Kennpunkte(torsion.count(), torsion.s.data(), torsion.r.data(),
                          0.05 * (torsion.s.back() - torsion.s.front()));
    OliTabelle(file, c.anzahl(), torsion.count(), c.daten(), trows.data(), nullptr, 0, 0, nullptr,
               nullptr, 0, nullptr);
  }
}

}  // namespace

// Returns one flag per point, 1 for the points worth printing: both ends and the sharpest kinks of
// the line, five in all at most. For n of 0 or less the result is empty.
std::vector<int> Select_Kennpunkte(int n, const double* s, const double* r, double min_distance) {
  std::vector<int> flags(std::max(n, 0), 0);
  if (n <= 0) return flags;
  flags[0] = 1;
  flags[n - 1] = 1;
  auto slope = [&](int a, int b) {
    const double ds = s[b] - s[a];
    // Two points at the same settlement would divide by zero; their slope counts as 0.
    return ds != 0.0 ? (r[b] - r[a]) / ds : 0.0;
  };
  struct Candidate {
    int index;
    double change;
  };
  std::vector<Candidate> candidates;
  for (int i = 1; i + 1 < n; ++i) {
    const double before = slope(i - 1, i);
    const double change = std::fabs(slope(i, i + 1) - before);
    // A kink counts when the slope changes by more than 5 % of the slope before it: from 100 to 97
    // does not, from 100 to 90 does. After a horizontal stretch any change counts.
    if (change > 0.05 * std::fabs(before)) candidates.push_back({i, change});
  }
  // The strongest kinks come first, as they get the few places; the stable sort leaves equal ones
  // in ascending settlement, so the choice is reproducible.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.change > b.change; });
  std::vector<int> suppressed(n, 0);
  // The ends already occupy two of the five places, which leaves three for kinks.
  int count = n > 1 ? 2 : 1;
  for (const Candidate& c : candidates) {
    if (count >= 5) break;
    if (suppressed[c.index]) continue;
    flags[c.index] = 1;
    ++count;
    // Points close to a chosen kink are blocked so that the selection spreads along the line. The
    // ends block nothing, so a kink near an end can still be chosen.
    for (int k = 0; k < n; ++k)
      if (std::fabs(s[k] - s[c.index]) < min_distance) suppressed[k] = 1;
  }
  return flags;
}

namespace {

// Why the pile's input gives no resistance at all, or null: a shaft without a positive
// diameter gives a negative base and skin area, a foot not below the head a negative
// length, and either a line of negative resistances that every check would pass.
const char* refused_geometry(const Pfahl* pile) {
  // Written as a negated comparison so that a NaN diameter is refused as well; a plain test for <=
  // 0 would let it through. The same form is used for the checks below.
  if (!(pile->shaft_diameter > 0.0)) return "Pfahldurchmesser nicht größer als 0"_cp;
  // The foot diameter matters only for a bored pile with enlarged base; for others it may stay
  // unset.
  if (pile->kind == kBored && pile->enlarged_base && !(pile->foot_diameter > 0.0))
    return "Fußdurchmesser nicht größer als 0"_cp;
  // Depths are counted downward, so the foot must have the larger z.
  if (!(pile->foot[2] > pile->head[2])) return "Pfahlfuß nicht unterhalb des Pfahlkopfes"_cp;
  return nullptr;
}

// The reason a pile cannot be checked, into the list and into message block 1.
int refuse(std::FILE* file, const char* reason) {
  if (file != nullptr) {
    char text[200];
    std::snprintf(text, sizeof text, "%s: %s.", "Pfahlwiderstand nicht ermittelbar", reason);
    Oli_Nachweis_Text(file, text, 0);
  }
  // Written without a file too, so that a run without a list still reports the reason.
  Oli_Add_Message_Line(1, "Pfahlwiderstand nicht ermittelbar: %s", reason);
  // Hands over an empty compression line, so that no curve of a previously calculated pile remains
  // in its place.
  Set_Pfahl_Drucklinie(0, nullptr, nullptr);
  return 2;
}

}  // namespace

// Returns 0 when a resistance line was found, 1 when no positive resistance results and 2 when the
// pile is refused. Without a file the same lines are calculated and nothing is listed. The order
// of the steps is fixed: base and skin lines must be complete before torsion and total are derived
// from them.
int Calc_Pfahlwiderstand_Axial(std::FILE* file, int level, const PfahlEinstellungen* settings,
                               const Pfahl* pile, const Bodenprofil* profile) {
  // Cleared before the first possible refusal, so that the getters cannot return lines of the
  // preceding pile.
  spitze = mantel = gesamt = zug = torsion = {};
  if (const char* reason = refused_geometry(pile)) return refuse(file, reason);
  const int edition = settings->edition;
  const Symbole sym = symbole(edition);
  int footnote = 1;
  // Symbols are collected by the steps below and printed at the end of this function; the reset
  // keeps those of an earlier check out of the legend.
  Oli_Reset_Symbols();
  Oli_Heading(file, level, "%s",
              pile->resistance_input == 0
                  ? "Axialer Pfahlwiderstand aus Erfahrungswerten"
                  : "Axialer Pfahlwiderstand aus vorgegebenem Mantel- und Spitzenwiderstand");
  if (file != nullptr) {
    print_literature(file, settings, pile);
    print_settings(file, pile, profile);
    Pfh_Hinweis_Voraussetzungen_Rammpfahl(file, settings, profile, pile);
    Pfh_Hinweis_Voraussetzungen_Tabellenwerke_Einbindetiefe(file, settings, profile, pile);
    Pfh_Hinweis_Leer();
  }
  calc_base(file, level, settings, pile, profile, sym, &footnote);

  double sigma_a = 0.0, z_grenz = 0.0;
  const double s0 = calc_soil(pile, profile, &sigma_a, &z_grenz);
  // A layer without stiffness under the surcharge settles without bound: no neutral point,
  // and a pile given positive skin friction all along would be designed unsafe.
  if (s0 >= kSetzungOhneModul)
    return refuse(file, "Setzung des umgebenden Bodens nicht ermittelbar (E╬\\m╬r = 0)"_cp);
  // The ground settlement counts from about a micrometre; below that the simple three-point skin
  // line is kept.
  const bool negative = Num_Round(s0, 6) > 0.0;
  Oli_Heading(file, level + 1, "%s",
              negative ? "Mantelreibung ohne Berücksichtigung von Setzung des umgebenden Bodens"_cp
                       : "Mantelreibung");
  const double d = Get_Pfahlfussdurchmesser(nullptr, edition, pile);
  // Also runs when the ground settles: it supplies the tension line and the skin resistance
  // without ground settlement for the list. calc_fine_skin then replaces the skin line and must
  // therefore come later.
  calc_skin(file, edition, pile, profile, sym, d);
  if (negative) {
    print_negative(file, level, settings, pile, profile, sym, sigma_a, z_grenz);
    calc_fine_skin(file, level, settings, pile, profile, sym, d, s0);
  }
  // Has to follow calc_fine_skin, since the torsion line is scaled from whichever skin line is
  // valid at the end.
  calc_torsion(pile);
  merge_lines();

  int result = 0;
  double r_max = 0.0;
  for (double r : gesamt.r) r_max = std::max(r_max, r);
  // A total that rounds to 0 at three decimals is no usable line. Only the total is emptied; the
  // partial lines keep their points.
  if (Num_Round(r_max, 3) <= 0.0) {
    gesamt = {};
    result = 1;
  }
  // Placed after the check above, so that an unusable line is passed on as empty.
  Set_Pfahl_Drucklinie(gesamt.count(), gesamt.s.data(), gesamt.r.data());

  if (file != nullptr) {
    OLI_reserveSpaceCM(file, 10.0f);
    Oli_Heading(file, level + 1, "%s", "Widerstands-Setzungs/Hebungs-Linie");
    Oli_Text(file, "%s", "Resultierender Pfahlwiderstand bei Druckbelastung und Zuglast");
    if (result != 0) {
      Oli_Skip_Lines(file, 0.5);
      Oli_Nachweis_Text(file, "Keine sinnvolle Widerstands-Setzungs-Linie ermittelbar.", 0);
      Oli_Add_Message_Line(2, "%s", kNoLine);
    } else {
      // Beside the diagram when the print width leaves room for the tables.
      const bool drawn = settings->diagram != 0;
      // The tables need more than 4.9 cm beside the diagram: a print width of 16 cm and a diagram
      // of 11 cm leave 5 cm, which is enough.
      const bool beside = drawn && settings->print_width - settings->diagram_width > 4.9;
      const double margin = Oli_Get_Left_Margin();
      // The position is stored before drawing, so that the tables can start at the height of the
      // diagram's top; -1 means that none is stored.
      int top = beside ? Oli_Store_Y_Position(file) : -1;
      const bool shown = drawn && draw_diagram(file, settings);
      // If the diagram could not be drawn, the stored position is given up and the tables start at
      // the normal margin.
      if (!shown && top >= 0) {
        Oli_Free_Y_Position(top);
        top = -1;
      }
      if (top >= 0) {
        Oli_Restore_Y_Position(file, top);
        Oli_Skip_Lines(file, 1.0);
        // Moves the margin to the right of the diagram with a gap of 0.5 cm; the saved margin is
        // set again after the tables, or the following text would stay indented.
        Oli_Set_Left_Margin(file, margin + settings->diagram_width + 0.5);
      } else if (shown) {
        Oli_Move_Below_Grafic(file);
      }
      print_result_tables(file, sym, pile);
      if (top >= 0) {
        OLI_setYPositionCM(file, 4, -0.75f);
        Oli_Set_Left_Margin(file, margin);
      }
    }
    Oli_Print_Symbols(file);
  }
  return result;
}

// Returns a reference into the module state: the next calculation or reset changes what it shows,
// so a caller that needs the line longer has to copy it.
const PfahlLinie& Get_Pfahl_Linie(PfahlLinienArt art) {
  switch (art) {
    case PfahlLinienArt::Spitze: return spitze;
    case PfahlLinienArt::Mantel: return mantel;
    case PfahlLinienArt::Gesamt: return gesamt;
    case PfahlLinienArt::Zug: return zug;
    case PfahlLinienArt::Torsion: return torsion;
  }
  return gesamt;
}

// Reads the lines the other way round, from resistance to settlement. Compression, positive, uses
// the total and tension the tension line; a load that rounds to 0 counts as compression.
double Get_Setzung_bei_Last(double load) {
  if (Num_Round(load, 3) >= 0.0)
    return Interpolate_Table(gesamt.count(), gesamt.r.data(), gesamt.s.data(), load);
  // The tension line stores positive resistances, so the sign of the load is turned; the result is
  // the amount of the heave, not a negative settlement.
  return Interpolate_Table(zug.count(), zug.r.data(), zug.s.data(), -load);
}

double Get_Grenzwiderstand(int tension) { return tension ? zug.last_r() : mantel.last_r(); }

double Get_Mantelwiderstand_bei_Last(double load) {
  // The load first gives the settlement on the total line, at which the skin share is then read;
  // the base carries the rest.
  if (Num_Round(load, 3) >= 0.0) return interpolate(mantel, Get_Setzung_bei_Last(load));
  if (zug.count() == 0) return 0.0;
  // In tension the skin carries the whole load, up to the end of the tension line, and the sign
  // stays negative: -500 kN with a last resistance of 400 kN returns -400 kN.
  return -std::min(std::fabs(load), zug.last_r());
}

// Empties the five lines; until the next calculation Get_Pfahl_Linie returns lines without points.
void Reset_Pfahl_Widerstand() { spitze = mantel = gesamt = zug = torsion = {}; }
