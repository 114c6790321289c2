// Slip bodies of one load collective in the print list (see slip_body_print.h).
//
// Owns the two explanation flags; the figure's window and scale live in slip_body_figure.
// Suffixes: DIN 1054:1976 (standard 0) writes every symbol without suffix, the partial
// factor standards mark characteristic values with "k" and design values with "d", after a
// comma inside a subscript or as a subscript of their own.
//
// The coefficient table of the substitute wall empties the print list's symbol list and
// fills it with its own symbols, so the symbols of a body's slices are registered after
// it; everything the collective's symbol list shows is registered after the last body's
// coefficient table.
#include "geotech/slip_body_print.h"
#include "geotech/table_columns.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "earthpressure/coefficient_table.h"
#include "earthpressure/diagram.h"
#include "earthpressure/output.h"
#include "geotech/slip_body_figure.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"

namespace {

// sicherheit() puts this in place of the safety, the ratio and the utilisation when a body is
// flagged ohne_ankerkraft or ohne_krafteck, so the body keeps its row without showing a
// meaningless number.
constexpr double NICHT_GEFUEHRT = 2e100;  // the table writer's "n.e."

// Both flags start false, so formulas and symbol list appear only after
// Set_Gleitkoerper_Erklaerungen. Each flag has one place that clears it once the text is out:
// koerper in Print_Gleitkoerper after a valid body, kollektiv at the end of sicherheit.
struct Erklaerungen {
  bool koerper = false;     // slices, reactions and anchors: with the first body
  bool kollektiv = false;   // possible force and safety: with the first collective
};

// One instance for all functions here, so a flag cleared after one body or collective stays
// cleared for the following calls of the run.
Erklaerungen& erklaerungen() {
  static Erklaerungen e;
  return e;
}

// Suffixes of one standard.
struct Zusatz {
  const char* k;      // ",k" after a comma in a subscript
  const char* d;      // ",d"
  const char* k_ind;  // a subscript "k" of its own
  const char* k_bu;   // the letter alone, inside a subscript already open
  // Ends with a blank because the format strings put it directly in front of the next word.
  const char* praefix;
};

// Empty strings for standard 0 let one format string serve all standards: "E╬\\ah%s" gives the
// subscript "ah" there and "ah,k" otherwise. The members point to literals, so a Zusatz can be
// copied freely.
Zusatz zusatz(int norm) {
  if (norm == 0) return {"", "", "", "", ""};
  // The byte CE is the ╬ of the other literals in code page 850. It is written out because this
  // string does not pass through _cp.
  return {",k", ",d", "\xCE\\k\xCEr", "k", "charakt. "};
}

// Passes the collected columns on with the options this print uses. A caller without footnotes
// leaves n_fuss at 0; markiert is 0 except in the safety table.
void tabelle(std::FILE* f, const Spalten& s, int zeilen, int markiert, int n_fuss = 0,
             const char* const* fuss = nullptr) {
  OliTabelle(f, s.anzahl(), zeilen, s.daten(), nullptr, nullptr, markiert, 0, nullptr, nullptr,
             n_fuss, fuss);
}

// The figure with its caption (several anchors) left of it.
void bild(std::FILE* f, const GleitfugeDaten& d, const GleitfugeKollektiv& kol,
          const Gleitkoerper& k, int c) {
  // The full figure height is reserved before the position is stored, so caption and figure are
  // both placed from a start that already has the room.
  OLI_reserveSpaceCM(f, static_cast<float>(d.bild_hoehe));
  const double links = Oli_Get_Left_Margin();
  // The caption lines move the print position down. Going back to this one sets the figure beside
  // the caption instead of below it.
  const int platz = Oli_Store_Y_Position(f);
  if (d.n_anker >= 2) {
    Oli_Line(f, "╬b╬_Gleitkörper %d (LK %d):"_cp, k.nummer, c + 1);
    // Stays true only if every anchor of the wall has art 0, chosen for this body or not. That is
    // why the loop updates it before it skips the anchors not chosen; the sentence about the
    // grouted length is printed only then.
    bool verpresst = true;
    // The anchors' names, on as many lines of the caption's 5 cm as they need (some 24
    // characters a line).
    std::vector<std::string> zeilen(1);
    int gewaehlt = 0;
    for (int a = 0; a < d.n_anker; ++a) {
      verpresst = verpresst && d.anker[a].art == 0;
      if (!k.auswahl[a]) continue;
      const std::string name = Spalten_Text("A%d", a + 1);
      // Only the first line shares its room with the words in front of the names, so later lines
      // can take more names.
      const std::size_t vorn = zeilen.size() == 1 ? std::strlen("der Anker ") : 0;
      if (gewaehlt > 0) zeilen.back() += ",";
      // The comma is already on the old line when the name moves to a new one. With A1 to A5
      // chosen, A4 still fits (10 + 11 + 1 + 2 = 24), while A5 would need 10 + 15 + 1 + 2 = 28 and
      // starts the second line.
      if (gewaehlt > 0 && vorn + zeilen.back().size() + 1 + name.size() > 24) zeilen.emplace_back();
      if (!zeilen.back().empty()) zeilen.back() += " ";
      zeilen.back() += name;
      ++gewaehlt;
    }
    if (verpresst) {
      Oli_Line(f, "%s", "Aus Gleitfuge durch den");
      Oli_Line(f, "%s", "Mittelpunkt der");
      Oli_Line(f, "%s", "Krafteinleitungsstrecke");
      Oli_Line(f, gewaehlt == 1 ? "des Ankers %s" : "der Anker %s", zeilen.front().c_str());
      for (std::size_t i = 1; i < zeilen.size(); ++i) Oli_Line(f, "%s", zeilen[i].c_str());
    }
    Oli_Restore_Y_Position(f, platz);
    // Moves the figure to the right of the 5 cm caption. The margin must be put back after
    // drawing, or the tables of the body would be indented too.
    Oli_Set_Left_Margin(f, links + 5.0);
  } else {
    Oli_Restore_Y_Position(f, platz);
  }
  Draw_Gleitkoerper_Bild(f, kol, k);
  Oli_Set_Left_Margin(f, links);
  OLI_setYPositionCM(f, 4, 0.3f);
}

// Prints the slice table straight from the Lamelle array: each column gets the address of its
// member in the first slice and steps on by the size of a slice. The slices must therefore stay
// unchanged until the table is written.
void lamellen(std::FILE* f, const Zusatz& z, const Gleitkoerper& k) {
  Oli_Line(f, "%s", "╬bEigengewicht und Rechenwerte der Lamellen"_cp);
  if (erklaerungen().koerper)
    Oli_Line(f,
             "%shoriz. und vertik. Kohäsionskräfte in der tiefen Fuge  C╬\\h%s╬r = "
             "▓c╬\\%s╬r╬/.╬rl╬\\c╬r╬/.╬rcos(®╬\\F╬r)  C╬\\v%s╬r = "
             "C╬\\h%s╬r╬/.╬rtan(®╬\\F╬r)"_cp,
             z.praefix, z.k, z.k_bu, z.k, z.k);
  const int stride = static_cast<int>(sizeof(Lamelle));
  const Lamelle* l = k.lamellen.data();
  // Nine is the slice number plus the eight value columns below; adding a column means adapting
  // it.
  Spalten s(9);
  s.nummer("Lamelle", 3);
  s.neu("b", "m", 7, 2, &l->b).stride = stride;
  s.neu(Spalten_Text("G╬\\i%s"_cp, z.k), "kN/m", 8, 2, &l->g).stride = stride;
  s.neu("®╬\\F,i"_cp, "°"_cp, 6, 2, &l->theta).stride = stride;
  s.neu("┌╬\\i╬r"_cp, "°"_cp, 6, 2, &l->phi).stride = stride;
  s.neu(Spalten_Text("c%s", z.k_ind), "kN/m²"_cp, 8, 2, &l->c).stride = stride;
  s.neu("l╬\\c"_cp, "m", 8, 2, &l->l_c).stride = stride;
  s.neu(Spalten_Text("C╬\\h,i%s"_cp, z.k), "kN/m", 8, 2, &l->c_h).stride = stride;
  s.neu(Spalten_Text("C╬\\v,i%s"_cp, z.k), "kN/m", 8, 2, &l->c_v).stride = stride;
  tabelle(f, s, static_cast<int>(k.lamellen.size()), 0);
}

// Explains the headings of the slice table. It is separate from lamellen() because the table is
// printed before the substitute wall's coefficient table, and the symbols may only be registered
// after that.
void lamellen_symbole(int norm) {
  Oli_Add_Symbol("b", "%s", "Breite der Lamelle");
  if (norm == 0) Oli_Add_Symbol("G", "%s", "Bodengewicht");
  else Oli_Add_Symbol("G╬\\k"_cp, "%s", "charakt. Wert des Bodengewichtes");
  Oli_Add_Symbol("®╬\\F"_cp, "%s", "Neigungswinkel der Gleitfuge");
  Oli_Add_Symbol("┌"_cp, "%s", "Reibungswinkel in der Gleitfuge");
  if (norm == 0) Oli_Add_Symbol("c", "%s", "Kohäsion"_cp);
  else Oli_Add_Symbol("c╬\\k"_cp, "%s", "charakt. Wert der Kohäsion"_cp);
  Oli_Add_Symbol("l╬\\c"_cp, "%s", "Wirkungslänge der Kohäsion"_cp);
}

// The height of the substitute wall's diagram (cm): 2.5, or as much more as its depth marks
// (the top, the layer boundaries, the bottom) need to stand 0.3 cm apart, so that a wall
// through many layers (a deep excavation's berms) does not stack its depth texts; at most
// 6 cm, about the height of the table beside it: marks closer than that are spread by the
// diagram (textlagen in diagram.cpp).
double ersatzwand_hoehe(const Gleitkoerper& k) {
  const double von = k.parameter.tiefe_von, bis = k.parameter.tiefe_bis;
  // Written as a negation so that a NaN depth also ends here. A wall without height would
  // otherwise lead to a division by a zero gap below.
  if (!(bis - von > 1e-6)) return 2.5;
  std::vector<double> z = {von, bis};
  // The running sum turns layer thicknesses into boundary depths, starting at the top of the
  // profile. Boundaries outside the wall, or within 1e-6 of its ends, are left out because the two
  // ends are already in the list.
  double t = k.seite.oberkante;
  if (t > von + 1e-6 && t < bis - 1e-6) z.push_back(t);
  for (int i = 0; i < k.seite.n_schichten && k.seite.schichten; ++i) {
    t += k.seite.schichten[i].dicke;
    if (t > von + 1e-6 && t < bis - 1e-6) z.push_back(t);
  }
  // The bottom of the wall was entered before the boundaries, so the list is not in order yet, and
  // the gaps below are taken between neighbours.
  std::sort(z.begin(), z.end());
  // Starts with the full wall height, the right gap when no boundary lies inside. Coinciding
  // marks, as from a layer of zero thickness, do not count, or they would force the greatest
  // height.
  double enger = bis - von;
  for (std::size_t i = 1; i < z.size(); ++i)
    if (z[i] - z[i - 1] > 1e-6) enger = std::min(enger, z[i] - z[i - 1]);
  // For a wall from 0 to 10 m whose closest marks are 1 m apart this gives 0.3 · 10 / 1 = 3.0 cm.
  // With 0.4 m it would be 7.5 cm, cut to 6; without inner marks 0.3 cm, raised to 2.5.
  return std::clamp(0.3 * (bis - von) / enger, 2.5, 6.0);
}

// The earth pressure on the substitute wall: diagram, coefficient table beside it and the
// resultant.
void ersatzwand(std::FILE* f, const Zusatz& z, const Gleitkoerper& k) {
  Oli_Skip_Lines(f, 0.3);
  OLI_reserveSpaceCM(f, 3.5f);
  Oli_Line(f, "%s", "╬bErddruck auf die Ankerwand bzw. Ersatzankerwand"_cp);
  Oli_Skip_Lines(f, 0.3);

  ErddruckPlotOptionen o;
  Init_Erddruck_Plotoptionen(&o);
  // Height and width replace the defaults of Init_Erddruck_Plotoptionen and so must follow it. The
  // width also has to be set before scale_x is derived from it.
  o.height = ersatzwand_hoehe(k);
  o.width = 4.0;
  o.no_shrink = 1;
  o.z_start = k.parameter.tiefe_von;
  o.z_end = k.parameter.tiefe_bis;
  // The small start value keeps the scale finite when there are no results or no positive
  // pressure.
  double m = 0.001;
  for (int i = 0; i < k.n_ergebnisse; ++i)
    m = std::max({m, k.ergebnisse[i].e_h_oben, k.ergebnisse[i].e_h_unten});
  // The largest horizontal pressure fills what remains of the width after both label gaps and both
  // margins. Those come from the initialised options.
  o.scale_x = (o.width - 2.0 * o.gap_labels - o.margin_left - o.margin_right) / m;
  ErddruckAusgabe e;
  Init_Erddruck_Ausgabe(&e, 0, 0);
  e.count1 = k.n_ergebnisse;
  // Points to the body's own results, which the diagram, the coefficient table and the resultant
  // all read, so the three agree.
  e.results1 = k.ergebnisse;

  const double links = Oli_Get_Left_Margin();
  OLI_reserveSpaceCM(f, static_cast<float>(o.height + 0.5));
  // Diagram and table stand side by side: the position is stored before the diagram, restored
  // after it, and the margin moved right by the diagram's width plus 2 cm.
  const int platz = Oli_Store_Y_Position(f);
  Plot_Erddruck_Diagramm(f, o, &k.seite, 1, &e);
  Oli_Restore_Y_Position(f, platz);
  Oli_Set_Left_Margin(f, links + o.width + 2.0);
  Print_Erddruck_Beiwerte(f, 49, &k.seite, &k.parameter, k.n_ergebnisse, k.ergebnisse, 0.0, 0,
                          nullptr, 4, 536870912u, 0);
  OLI_setYPositionCM(f, 1, -0.2f);
  double e_h = 0.0, e_v = 0.0;
  Calc_Erddruck_Resultierende(&e_h, &e_v, nullptr, nullptr, k.n_ergebnisse, k.ergebnisse);
  Oli_Line(f, "E╬\\1h%s╬r = %.2f kN/m   E╬\\1v%s╬r = %.2f kN/m"_cp, z.k, e_h, z.k, e_v);
  Oli_Move_Below_Grafic(f);
  // Put back only now, because the line with the resultant still belongs to the column beside the
  // diagram.
  Oli_Set_Left_Margin(f, links);
}

// Neighbouring anchors of different inclination make the equilibrium take alpha_cal.
bool mit_alpha_cal(const GleitfugeDaten& d) {
  // Compares the rounded differences of neighbours, so a tiny difference in inclination counts as
  // equal. With fewer than two anchors the loop does not run and the answer is false. The reaction
  // table and its symbols both ask here, so the value and its explanation appear together.
  for (int a = 0; a + 1 < d.n_anker; ++a)
    if (Num_Round(d.anker[a].neigung - d.anker[a + 1].neigung, 1) != 0.0) return true;
  return false;
}

// Prints the equilibrium of the slices across the anchor direction: formulas with the first body,
// the calculation angle wherever the inclinations differ, then the table with the sum of the
// reactions.
void reaktionen(std::FILE* f, const GleitfugeDaten& d, const Zusatz& z, const Gleitkoerper& k) {
  Oli_Line(f, "%s", "╬bReaktionskräfte in der tiefen Gleitfuge"_cp);
  const bool cal = mit_alpha_cal(d);
  // Extra subscript for the angle in the formulas; empty when all anchors share one inclination,
  // so that the plain ║ stands there.
  const char* a = cal ? "\xCE\\cal\xCEr" : "";
  if (erklaerungen().koerper) {
    Oli_Line(f, "%s",
             "Die Reaktionskräfte werden aus einer Gleichgewichtsbedingung quer zur "
             "Ankerrichtung ermittelt."_cp);
    Oli_Line(f,
             "Q╬\\h,i%s╬r = sin(┌╬\\i╬r-®╬\\i╬r)/cos(┌╬\\i╬r-®╬\\i╬r-║%s)╬/.╬r[(G╬\\i%s╬r+"
             "P╬\\v,i,cal%s╬r-C╬\\v,i%s╬r-E╬\\v,i%s╬r)╬/.╬rcos(║%s)-(C╬\\h,i%s╬r+E╬\\h,i%s╬r)"
             "╬/.╬rsin(║%s)]"_cp,
             z.k, a, z.k, z.k, z.k, z.k, a, z.k, z.k, a);
    Oli_Line(f,
             "mit  E╬\\v,1%s╬r = +E╬\\av%s╬r  und  E╬\\h,1%s╬r = +E╬\\ah%s╬r  bei erster "
             "Lamelle"_cp,
             z.k, z.k, z.k, z.k);
    Oli_Line(f, "      E╬\\v,i%s╬r =  E╬\\i,n%s╬r = 0  bei mittleren Lamellen"_cp, z.k, z.k);
    Oli_Line(f,
             "      E╬\\v,n%s╬r = -E╬\\1v%s╬r  und  E╬\\h,n%s╬r = -E╬\\1h%s╬r  bei letzter "
             "Lamelle"_cp,
             z.k, z.k, z.k, z.k);
    Oli_Line(f,
             "      P╬\\v,i,cal%s╬r = P╬\\v,i%s╬r wenn Auflast ständig oder ┌╬\\i╬r < "
             "®╬\\F,i╬r "_cp,
             z.k, z.k);
  }
  if (cal) {
    // The rule stands with the value: the direction follows the collective's anchor forces.
    Oli_Line(f,
             "║%s = arctan[▓(vorh A╬\\h,i%s╬r╬/.╬rtan ║╬\\i╬r)/▓ vorh A╬\\h,i%s╬r] = %.1f° "
             "(Richtung der resultierenden Ankerkraft im Gleitkörper)"_cp,
             a, z.d, z.d, k.alpha_cal);
  }

  const int stride = static_cast<int>(sizeof(Lamelle));
  const Lamelle* l = k.lamellen.data();
  // The sum of weight and load is not a member of Lamelle, so it is built here, without a stride.
  // The column reads from this vector, which must neither grow nor go out of scope before the
  // table is written.
  std::vector<double> g_p;
  for (const Lamelle& s : k.lamellen) g_p.push_back(s.g + s.p_v_cal);
  Spalten s(7);
  s.nummer("Lamelle", 3);
  s.neu(Spalten_Text("P╬\\v,i%s"_cp, z.k), "kN/m", 7, 2, &l->p_v).stride = stride;
  s.neu(Spalten_Text("P╬\\v,i,cal%s"_cp, z.k), "kN/m", 7, 2, &l->p_v_cal).stride = stride;
  s.neu(Spalten_Text("G╬\\i%s╬r+P╬\\v,i,cal%s"_cp, z.k, z.k), "kN/m", 7, 2, g_p.data());
  s.neu(Spalten_Text("E╬\\h,i%s"_cp, z.k), "kN/m", 7, 2, &l->e_h).stride = stride;
  s.neu(Spalten_Text("E╬\\v,i%s"_cp, z.k), "kN/m", 7, 2, &l->e_v).stride = stride;
  // Q is the last column added, so the reference is not held across a further call of neu. Its sum
  // is the ΣQ of the possible anchor force.
  OliSpalte& q = s.neu(Spalten_Text("Q╬\\h,i%s"_cp, z.k), "kN/m", 7, 2, &l->q_h);
  q.stride = stride;
  q.sumFlag = 1;
  tabelle(f, s, static_cast<int>(k.lamellen.size()), 0);
}

void reaktionen_symbole(const GleitfugeDaten& d) {
  if (mit_alpha_cal(d))
    Oli_Add_Symbol("║╬\\cal╬r"_cp, "%s",
                   "Rechenwert der Ankerneigung zur Ermittlung der Reaktionkräfte bei mehreren "
                   "Ankern mit unterschiedlicher Neigung"_cp);
  if (d.norm == 0) {
    Oli_Add_Symbol("P╬\\v"_cp, "%s", "vertikale Auflast");
    Oli_Add_Symbol("Q╬\\h"_cp, "%s", "horiz. Anteil der Reaktionskraft in der Gleitfuge");
  } else {
    Oli_Add_Symbol("P╬\\v,k"_cp, "%s", "charakt. vertikale Auflast");
    Oli_Add_Symbol("Q╬\\h,k"_cp, "%s", "charakt. horiz. Anteil der Reaktionskraft in der Gleitfuge");
  }
}

// Prints the anchor forces acting inside the body. The share factor and the forces it applies to
// appear only with several anchors in a proportional mode; otherwise the table goes from force,
// inclination and spacing straight to the acting force.
void anker(std::FILE* f, const GleitfugeDaten& d, const Zusatz& z, const Gleitkoerper& k,
           int c) {
  const bool mehrere = d.n_anker >= 2 && d.anteil_modus != 0;  // several, proportional
  Oli_Line(f, "%s", "╬bVorhandene Ankerkräfte"_cp);
  if (erklaerungen().koerper && mehrere)
    Oli_Line(f,
             d.norm == 0
                 ? "Wirksame horiz. Ankerkraft innerhalb des Gleitkoerpers  vorh A╬\\h,i%s╬r = "
                   "f╬\\a╬r╬/.╬rA╬\\h,i%s╬r"_cp
                 : "Bemessungswert der wirksamen horiz. Ankerkraft innerhalb des Gleitkoerpers  "
                   "vorh A╬\\h,i%s╬r = f╬\\a╬r╬/.╬rA╬\\h,i%s╬r"_cp,
             z.d, z.d);
  std::vector<double> a_k, a_d, alpha, abstand;
  for (int a = 0; a < d.n_anker; ++a) {
    // The forces lie collective after collective with one value per anchor: with 3 anchors, the
    // third anchor of the second collective (c = 1, a = 2) is element 5. Without an array the
    // column shows 0.
    a_k.push_back(d.ankerkraft_k ? d.ankerkraft_k[c * d.n_anker + a] : 0.0);
    a_d.push_back(d.ankerkraft_d ? d.ankerkraft_d[c * d.n_anker + a] : 0.0);
    alpha.push_back(d.anker[a].neigung);
    abstand.push_back(d.anker[a].abstand);
  }
  const int stride = static_cast<int>(sizeof(GleitkoerperAnker));
  // The table has a row for each anchor of the wall, not just the chosen ones, so k.anker must
  // hold at least d.n_anker entries in the same order.
  const GleitkoerperAnker* g = k.anker.data();
  Spalten s(9);
  s.nummer("Anker", 3);
  if (d.norm != 0 && mehrere) s.neu(Spalten_Text("A╬\\i%s"_cp, z.k), "kN", 8, 2, a_k.data());
  s.neu(Spalten_Text("A╬\\i%s"_cp, z.d), "kN", 8, 2, a_d.data());
  s.neu("║"_cp, "°"_cp, 5, 1, alpha.data());
  s.neu("a", "m", 5, 2, abstand.data());
  if (d.norm != 0 && mehrere)
    s.neu(Spalten_Text("A╬\\h,i%s"_cp, z.k), "kN/m", 8, 2, &g->a_h_k_m).stride = stride;
  if (mehrere) {
    s.neu(Spalten_Text("A╬\\h,i%s"_cp, z.d), "kN/m", 8, 2, &g->a_h_d_m).stride = stride;
    s.neu("f╬\\a"_cp, "-", 5, 2, &g->f_a).stride = stride;
  }
  OliSpalte& v = s.neu(Spalten_Text("vorh A╬\\h,i%s"_cp, z.d), "kN/m", 8, 2, &g->vorh_a_h);
  v.stride = stride;
  v.sumFlag = 1;
  tabelle(f, s, d.n_anker, 0);
}

void anker_symbole(const GleitfugeDaten& d) {
  Oli_Add_Symbol("║"_cp, "%s", "Ankerneigung");
  Oli_Add_Symbol("a", "%s", "horiz. Ankerabstand");
  if (d.norm == 0) {
    Oli_Add_Symbol("A╬\\h"_cp, "%s", "horiz. Ankerkraft pro lfdm");
  } else {
    // The same condition as for the characteristic column in anker(); the two must change
    // together, or a symbol is explained that no table shows.
    if (d.n_anker >= 2 && d.anteil_modus != 0)
      Oli_Add_Symbol("A╬\\h,k"_cp, "%s", "charakt. Wert der horiz. Ankerkraft pro lfdm");
    Oli_Add_Symbol("A╬\\h,d"_cp, "%s", "Bemessungswert der horiz. Ankerkraft pro lfdm");
  }
  Oli_Add_Symbol("f╬\\a"_cp, "%s", "Wirksamkeitsfaktor des Ankers");
}

// One anchor with r below 1 is enough. All anchors of the wall are asked, not those of one body,
// because the reduction column is either there for the whole collective or not at all.
bool abminderung_aktiv(const GleitfugeDaten& d) {
  for (int a = 0; a < d.n_anker; ++a)
    if (Get_Gleitfuge_Ankergeometrie(a)->r < 1.0) return true;
  return false;
}

// Prints the possible anchor force of the collective's bodies, one row each. It reads the
// kollektiv flag but leaves it set, because sicherheit() still needs it for its own formula and
// the symbol list.
void moegliche_kraft(std::FILE* f, int ebene, const GleitfugeDaten& d, const Zusatz& z,
                     const GleitfugeKollektiv& kol, int c) {
  const bool reduziert = abminderung_aktiv(d);
  Oli_Reserve_Lines(f, 4);
  Oli_Heading(f, ebene, "Maximal mögliche Ankerkraft (LK %d)"_cp, c + 1);
  if (erklaerungen().kollektiv) {
    // The factor as the table's column names it: γEp of the 2005 edition, γR,e of 2010.
    if (d.norm != 0)
      Oli_Line(f,
               "Bemessungswert der möglichen Ankerkraft  mögl A╬\\h,d╬r = "
               "mögl A╬\\h,k╬r/└╬\\%s╬r"_cp,
               d.norm == 1 ? "Ep" : "R,e");
    // The right side of the equation in the order of the table's columns. With several anchors in
    // a proportional mode the anchor forces outside the body are added.
    std::string summe = Spalten_Text("E╬\\ah%s╬r-E╬\\1h%s╬r+▓Q╬\\h%s╬r+▓C╬\\h%s╬r"_cp, z.k, z.k, z.k, z.k);
    if (d.n_anker >= 2 && d.anteil_modus != 0) summe += Spalten_Text("+▓A╬\\h,out%s"_cp, z.k);
    if (!reduziert) {
      Oli_Line(f,
               d.norm == 0 ? "Max. mögliche Ankerkraft  mögl A╬\\h,%s╬r = %s"_cp
                           : "charakt. Wert der möglichen Ankerkraft  mögl A╬\\h,%s╬r = %s"_cp,
               z.k_bu, summe.c_str());
    } else {
      Oli_Line(f,
               d.norm == 0
                   ? "Max. mögliche Ankerkraft  mögl A╬\\h%s╬r = f╬\\mA,red╬r╬/.╬r(%s)"_cp
                   : "charakt. Wert der möglichen Ankerkraft  mögl A╬\\h%s╬r = "
                     "f╬\\mA,red╬r╬/.╬r(%s)"_cp,
               z.k, summe.c_str());
      Oli_Line(f,
               "Reduktionsfaktor infolge großer Ankerabstände  f╬\\mA,red╬r = "
               "▓[vorh A╬\\h,i%s╬r╬/.╬rl╬\\r,i╬r/(2╬/.╬ra╬\\i╬r)]/▓ vorh A╬\\h,i%s╬r"_cp,
               z.d, z.d);
    }
  }
  const std::vector<Gleitkoerper>& kk = kol.koerper;
  const int stride = static_cast<int>(sizeof(Gleitkoerper));
  const Gleitkoerper* b = kk.data();
  // Without given factors 1.5 is used. sicherheit() has the same fallback, and the two must stay
  // equal for both tables to show one value.
  const double faktor_c = d.sicherheit ? d.sicherheit[c] : 1.5;
  // Active pressure and factor belong to the collective, not to a body. They are repeated once per
  // body so that their columns have as many values as the table has rows.
  std::vector<double> e_ah(kk.size(), kol.e_ah), faktor(kk.size(), faktor_c);
  bool negativ = false;
  // Rounded to two decimals like the columns, so a value of -0.004 does not bring up the note.
  for (const Gleitkoerper& k : kk) negativ = negativ || Num_Round(k.moegl_a_h_d, 2) < 0.0;
  Spalten s(9);
  if (d.n_anker >= 2) s.nummer("Gleitk.", 2);
  s.neu(Spalten_Text("E╬\\ah%s"_cp, z.k), "kN/m", 8, 2, e_ah.data());
  s.neu(Spalten_Text("E╬\\1h%s"_cp, z.k), "kN/m", 8, 2, &b->e_1h).stride = stride;
  s.neu(Spalten_Text("▓Q╬\\h%s"_cp, z.k), "kN/m", 8, 2, &b->summe_q_h).stride = stride;
  s.neu(Spalten_Text("▓C╬\\h%s"_cp, z.k), "kN/m", 8, 2, &b->summe_c_h).stride = stride;
  if (reduziert) s.neu("f╬\\mA,red"_cp, "-", 4, 2, &b->f_ma_red).stride = stride;
  s.neu(Spalten_Text("mögl A╬\\h%s"_cp, z.k), "kN/m", 8, 2, &b->moegl_a_h_red).stride = stride;
  if (d.norm != 0) {
    s.neu(Spalten_Text("└╬\\%s"_cp, d.norm == 1 ? "Ep" : "R,e"), "-", 5, 2, faktor.data());
    s.neu(Spalten_Text("mögl A╬\\h%s"_cp, z.d), "kN/m", 8, 2, &b->moegl_a_h_d).stride = stride;
  }
  const char* hinweis =
      "Hinweis: ist die mögl. Ankerkraft negativ versagt des System bereits ohne Ankerkraft!"_cp;
  // The address of the note is passed in any case; the count of 0 or 1 decides whether it is
  // printed.
  tabelle(f, s, static_cast<int>(kk.size()), 0, negativ ? 1 : 0, &hinweis);
}

// Compares possible and acting anchor force. Standard 0 shows the safety, the required safety and
// their ratio, the others a utilisation. It must run last for a collective, since it prints the
// collected symbols.
void sicherheit(std::FILE* f, int ebene, const GleitfugeDaten& d, const Zusatz& z,
                const GleitfugeKollektiv& kol, int c) {
  const bool eins = d.n_anker < 2;
  Oli_Heading(f, ebene, d.norm == 0 ? "Sicherheit (LK %d)" : "Ausnutzung (LK %d)", c + 1);
  if (erklaerungen().kollektiv) {
    const char* erklaerung =
        d.norm == 0 ? (eins ? "vorhandene Sicherheit  ┴╬\\vorh = mögl A╬\\h╬r/vorh A╬\\h╬r"_cp
                            : "vorhandene Sicherheit  ┴╬\\vorh = mögl A╬\\h╬r/▓ vorh A╬\\h╬r"_cp)
                    : (eins ? "Ausnutzung  ã = vorh A╬\\h,d╬r/mögl A╬\\h,d╬r"_cp
                            : "Ausnutzung  ã = ▓ vorh A╬\\h,d╬r/mögl A╬\\h,d╬r"_cp);
    Oli_Line(f, "%s", erklaerung);
  }
  // Turns force per metre into force per anchor: 120 kN/m at a spacing of 2.5 m is 300 kN. The
  // spacing of the first anchor suffices because these columns are shown only with fewer than two
  // anchors; without an anchor it is 1.
  const double abstand = d.n_anker > 0 ? d.anker[0].abstand : 1.0;
  const double erf = d.sicherheit ? d.sicherheit[c] : 1.5;
  std::vector<double> moegl, moegl_anker, vorh, vorh_anker, eta, eta_erf, eta_n, mu;
  for (const Gleitkoerper& k : kol.koerper) {
    // Skipped bodies get no row. The values are therefore copied into vectors of their own, as
    // stepping through the bodies with a stride could not leave any out.
    if (!k.gueltig) continue;
    moegl.push_back(k.moegl_a_h_d);
    moegl_anker.push_back(k.moegl_a_h_d * abstand);
    vorh.push_back(k.summe_vorh_a_h);
    vorh_anker.push_back(k.summe_vorh_a_h * abstand);
    const bool ne = k.ohne_ankerkraft || k.ohne_krafteck;
    eta.push_back(ne ? NICHT_GEFUEHRT : k.verhaeltnis);
    eta_erf.push_back(erf);
    eta_n.push_back(ne ? NICHT_GEFUEHRT : k.verhaeltnis_norm);
    mu.push_back(ne ? NICHT_GEFUEHRT : k.ausnutzung);
  }
  Spalten s(9);
  const std::string moegl_titel = Spalten_Text("mögl A╬\\h%s"_cp, z.d);
  if (eins) {
    std::snprintf(s.neu("lfdm", "kN/m", 8, 2, moegl.data()).groupHeading, 100, "%s",
                  moegl_titel.c_str());
    std::snprintf(s.neu("Anker", "kN", 8, 2, moegl_anker.data()).groupHeading, 100, "%s", "=");
    // The temporary string lives until the end of the statement and snprintf copies its text into
    // the column, so no pointer to it is left behind.
    std::snprintf(s.neu("lfdm", "kN/m", 8, 2, vorh.data()).groupHeading, 100, "%s",
                  Spalten_Text("vorh A╬\\h%s"_cp, z.d).c_str());
    std::snprintf(s.neu("Anker", "kN", 8, 2, vorh_anker.data()).groupHeading, 100, "%s", "=");
  } else {
    s.nummer("Gleitk.", 2);
    s.neu(moegl_titel, "kN/m", 8, 2, moegl.data());
    s.neu(Spalten_Text("▓ vorh A╬\\h%s"_cp, z.d), "kN/m", 8, 2, vorh.data());
  }
  if (d.norm == 0) {
    s.neu("┴╬\\vorh"_cp, "-", 5, 2, eta.data());
    s.neu("┴╬\\erf"_cp, "-", 5, 2, eta_erf.data());
    s.neu("┴╬\\vorh╬r/┴╬\\erf"_cp, "-", 5, 2, eta_n.data());
  } else {
    // The byte C6 is the ã of code page 850, the same sign as in the explanation above.
    s.neu("\xC6", "-", 6, 2, mu.data());
  }
  const int n = s.anzahl();
  // n is the last column, the one that decides: the ratio of existing to required safety for
  // standard 0, where large is good, else the utilisation, where small is good. The sign tells the
  // two cases apart.
  tabelle(f, s, static_cast<int>(moegl.size()), d.norm == 0 ? -n : n);
  if (erklaerungen().kollektiv) {
    // Everything registered since the last coefficient table comes out here, once per run. Later
    // collectives still register their symbols but do not print them.
    Oli_Print_Symbols(f);
    erklaerungen().kollektiv = false;
  }
}

// Has to be called after the last body and before sicherheit(), which prints the list.
void moegliche_kraft_symbole(int norm) {
  if (norm == 0) {
    Oli_Add_Symbol("E╬\\ah"_cp, "%s", "result. aktiver horiz. Erddruck auf die Spundwand");
    Oli_Add_Symbol("E╬\\1h"_cp, "%s", "result. aktiver horiz. Erddruck auf die Ersatzwand");
  } else {
    Oli_Add_Symbol("E╬\\ah"_cp, "%s",
                   "charakt. Wert des result. aktiven horiz. Erddrucks auf die Spundwand");
    Oli_Add_Symbol("E╬\\1h"_cp, "%s",
                   "charakt. Wert des result. aktiven horiz. Erddrucks auf die Ersatzwand");
  }
}

}  // namespace

// Prints one collective, with c counted from 0 and shown from 1. Without a list it returns at once
// and leaves the explanation flags as they are. If no body is valid, the part per body is missing,
// the two closing tables still follow, and the formulas wait for the next collective.
void Print_Gleitkoerper(std::FILE* liste, int ebene, const GleitfugeKollektiv* kollektiv, int c) {
  if (!liste) return;
  const GleitfugeDaten& d = *Get_Gleitfuge_Arbeitskopie();
  const Zusatz z = zusatz(d.norm);
  Oli_Heading(liste, ebene,
              d.n_anker >= 2 ? "Berechnung aller Gleitkörper (LK %d)"_cp
                             : "Berechnung des Gleitkörpers (LK %d)"_cp,
              c + 1);
  Oli_Skip_Lines(liste, 1.0);
  // Every body's coefficient table empties the symbol list, and every body registers the
  // same symbols: those of the last body are the ones the list keeps.
  const Gleitkoerper* letzter = nullptr;
  for (const Gleitkoerper& k : kollektiv->koerper)
    if (k.gueltig) letzter = &k;
  for (const Gleitkoerper& k : kollektiv->koerper) {
    if (!k.gueltig) continue;
    // Comparing addresses works because both loops refer to the elements of the same vector.
    const bool symbole = &k == letzter;
    bild(liste, d, *kollektiv, k, c);
    lamellen(liste, z, k);
    ersatzwand(liste, z, k);
    if (symbole) lamellen_symbole(d.norm);
    reaktionen(liste, d, z, k);
    if (symbole) reaktionen_symbole(d);
    anker(liste, d, z, k, c);
    if (symbole) anker_symbole(d);
    // From the second valid body on, the tables come without their formulas, in later collectives
    // as well.
    erklaerungen().koerper = false;
  }
  moegliche_kraft(liste, ebene, d, z, *kollektiv, c);
  moegliche_kraft_symbole(d.norm);
  sicherheit(liste, ebene, d, z, *kollektiv, c);
}

// To be called before the first collective of a run. With two collectives of two valid bodies
// each, the formulas then stand with the first body and the symbol list at the end of the first
// collective.
void Set_Gleitkoerper_Erklaerungen() { erklaerungen() = Erklaerungen{true, true}; }

// Also drops the drawn extent, the scale and the prepared ground of the figure, so nothing of the
// last run is carried over.
void Reset_Gleitkoerper_Druck() {
  erklaerungen() = Erklaerungen{};
  Reset_Gleitkoerper_Bild();
}
