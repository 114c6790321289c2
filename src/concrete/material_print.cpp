// The material tables of the print list (see material_print.h).
//
// A table block names its columns and their widths in its first lines (" 1 0 2": one
// heading line, " 2 0 -1 -1 3 …": the table body, " 20.5 35.5 52.5": the tab stops in
// characters), then its lines follow as written. Widths of the value columns are fixed by
// the format strings, so a value line lines up under its heading and unit lines.
//
// Module state: the text buffer of Format_n_Exponent.
#include "concrete/material_print.h"

#include <cstdarg>
#include <string>

#include "concrete/material.h"
#include "concrete/material_rules.h"
#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"

namespace {

// Symbols of the print lists' symbol set.
constexpr const char* kEps = "\xBE";
constexpr const char* kPerMille = "\x89";
constexpr const char* kRho = "\xCB";
constexpr const char* kGamma = "\xC0";
constexpr const char* kBeta = "\xBB";
constexpr const char* kSigma = "\xCC";
constexpr const char* kAlpha = "\xE0";
constexpr const char* kTau = "\xD6";
constexpr const char* kGreaterEqual = "\xF2";

// Subscript and superscript mark-up around a text.
std::string sub(const char* x) { return std::string("\xCE\\") + x + "\xCEr"; }
std::string sup(const char* x) { return std::string("\xCE/") + x + "\xCEr"; }
const std::string kMNm2 = "MN/m" + sup("2");

// The print-list file with the result of every write kept.
struct Out {
  std::FILE* file;
  bool ok = true;

  void put(const std::string& text) { ok = std::fputs(text.c_str(), file) >= 0 && ok; }
  // Formats of this module only: no text of the user becomes a format.
  void format(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    std::va_list args;
    va_start(args, fmt);
    ok = std::vfprintf(file, fmt, args) >= 0 && ok;
    va_end(args);
  }
  void layout(int written) { ok = written == 1 && ok; }
  // The end of a table and the block of its legend lines.
  void legend_block(int lines) {
    put("#END_OF_TEXT\n");
    layout(OLI_setYPositionCM(file, 1, -0.5f));
    format("#SHOWTABLE\n0 0 %d\n", lines);
  }
};

// A lightweight row or a user-defined concrete: the table adds the density column.
bool with_density(const StbBeton& c) { return c.leicht != 0 || c.klasse == kStbKlasseFrei; }

void concrete_current(Out& o, const StbMaterial& set, bool characteristic, bool legend) {
  const StbBeton& c = set.beton[0];
  const bool austria = set.austria != 0;
  const bool density = with_density(c);
  const char* name =
      c.leicht != 0 && c.klasse >= 5 && c.klasse <= 17 ? Betonklasse_Leicht_Name(c.klasse) : c.name;
  o.put("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
  std::string head = " Beton     f" + sub("ck");
  if (characteristic)
    head += "   f" + sub("cm") + "  " + kEps + sub("c1") + "   " + kEps + sub("c1u") + "   n" +
            sub("c") + " ";
  else
    head += "   " + (austria ? kTau + sub("d") : std::string(kAlpha) + " ") + "   " + kEps +
            sub("c2") + "   " + kEps + sub("c2u") + "   n" + sub("c") + " ";
  if (density) head += "  " + (kRho + sub("c")) + " ";
  o.put(head + "    E" + sub("cm") + "   f" + sub("ctm") + " \n");

  std::string units = "          " + kMNm2 + " ";
  if (characteristic)
    units += kMNm2 + "  " + kPerMille + "     " + kPerMille + "     -   ";
  else
    units += (austria ? kMNm2 : std::string(" -   ")) + "  " + kPerMille + "     " + kPerMille +
             "     -   ";
  if (density) units += "kg/m" + sup("3");
  o.put(units + "  " + kMNm2 + "  " + kMNm2 + "\n");

  if (characteristic)
    o.format("%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, c.fck, c.fcm, c.eps_c2, c.eps_c2u,
             Format_n_Exponent(c.n));
  else
    o.format("%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, c.fck,
             austria ? Get_Tau_d(c.klasse, c.fck) : c.alpha, c.eps_c2, c.eps_c2u,
             Format_n_Exponent(c.n));
  if (density) o.format("%5.0lf", c.rho);
  o.format("%9.1lf%6.3lf\n", c.ecm, c.fctm);
  if (!legend) return;

  o.legend_block(austria ? 5 : 4);
  if (characteristic)
    o.put(" Charakteristische Druckfestigkeit f" + sub("ck") +
          ", Mittelwert der Zylinderdruckfestigkeit f" + sub("cm") + "\n");
  else
    o.put(" Bemessungswert der Zylinderdruckfestigkeit f" + sub("cd") + " = " +
          (austria ? std::string() : kAlpha + sub("c") + " ") + "f" + sub("ck") + " / " +
          kGamma + sub("c") + "\n");
  if (austria) o.put("  Rechenwert der Schubspannungen " + (kTau + sub("d")) + "\n");
  o.put(" Dehnung beim Erreichen der Festigkeitsgrenze " + (kEps + sub("c2")) +
        ",  Bruchdehnung " + kEps + sub("c2u") + "\n");
  o.put(" Betonspannungen " + (kSigma + sub("c")) + " = f" + sub("cd") + " (1-(1-" + kEps +
        sub("c") + "/" + kEps + sub("c2") + ")" + sup("n") + ") für 0"_cp + kGreaterEqual + kEps +
        sub("c") + ">" + kEps + sub("c2") + "  und  " + kSigma + sub("c") + " = f" + sub("cd") +
        " für "_cp + kEps + sub("c2") + kGreaterEqual + kEps + sub("c") + ">" + kEps +
        sub("c2u") + "\n");
  o.put(" Elastizitätsmodul E"_cp + sub("cm") + ", Mittelwert der zentrischen Zugfestigkeit f" +
        sub("ctm") + (density ? ", Rohdichte " + (kRho + sub("c")) : std::string()) + "\n");
  o.put("0 0 -1 -1\n");
}

// DIN 1045 (1988).
void concrete_din88(Out& o, const StbMaterial& set, bool legend) {
  const StbBeton& c = set.beton[0];
  o.put("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
  o.put(" Beton   " + (kBeta + sub("WN")) + "    " + kBeta + sub("R") + "    " + kEps +
        sub("b1") + "     n       E" + sub("b") + "\n");
  o.put("        " + kMNm2 + "  " + kMNm2 + "   " + kPerMille + "      -      " + kMNm2 + "\n");
  o.format(" %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c.name, c.fck, c.fcd, c.eps_c2, c.n, c.ecm);
  if (!legend) return;
  o.legend_block(3);
  o.put("  Würfeldruckfestigkeit "_cp + (kBeta + sub("WN")) +
        ",  Rechenwert der Betondruckfestigkeit " + kBeta + sub("R") + "\n");
  o.put("  Dehnung beim Erreichen der Festigkeitsgrenze " + (kEps + sub("b1")) +
        ",  Elastizitätsmodul E"_cp + sub("b") + "\n");
  o.put("  Betonspannungen " + (kSigma + sub("b")) + " = " + kBeta + sub("R") + " (1-(1-" +
        kEps + sub("b") + "/" + kEps + sub("b1") + ")" + sup("n") + ") für 0"_cp + kGreaterEqual +
        kEps + sub("b") + ">" + kEps + sub("b1") + "  und  " + kSigma + sub("b") + " = " + kBeta +
        sub("R") + " für "_cp + kEps + sub("b1") + kGreaterEqual + kEps + sub("b") + ">" + kEps +
        sub("b1u") + "\n");
  o.put("0 0 -1 -1\n");
}

void steel_row(Out& o, const std::string& name, double fyk, double ftk, double eps_uk, double es) {
  o.format("%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name.c_str(), fyk, ftk, eps_uk, es);
}

// A grade of the table that no row of the set holds.
void table_steel_row(Out& o, int grade) {
  const double fyk = Get_fyk(grade);
  double eps_uk = 0;
  const double ftk = Get_ftk(grade, fyk, &eps_uk);
  steel_row(o, Stahlsorte_Table_Name(grade), fyk, ftk, eps_uk, Get_Es(grade));
}

void steel_current(Out& o, const StbMaterial& set, int third, bool top_bottom, bool legend) {
  const StbStahl& s0 = set.stahl[0];
  o.put(" Bewehrung     f" + sub("yk") + "    f" + sub("tk") + "   " + kEps + sub("su") +
        "     E" + sub("s") + "\n");
  o.put("              " + kMNm2 + "  " + kMNm2 + "   " + kPerMille + "     " + kMNm2 + "\n");
  const auto row = [&](const StbStahl& s, const char* mark) {
    std::string name = s.name;
    if (top_bottom && s.sorte == kStbSorteFrei) name += mark;
    steel_row(o, name, s.fyk, s.ftk, s.eps_uk, s.es);
  };
  row(s0, " \xCET(unten)\xCEr");
  const bool two = set.n_stahl >= 2;
  if (top_bottom && two) {
    const StbStahl& s1 = set.stahl[1];
    if (s1.sorte != s0.sorte || s1.sorte == kStbSorteFrei) row(s1, " \xCET(oben)\xCEr ");
  }
  if (third >= 0 && third <= 12 && third != s0.sorte && !(two && third == set.stahl[1].sorte))
    table_steel_row(o, third);
  if (!legend) return;
  o.legend_block(3);
  o.put(" Bemessungswert der Streckgrenze f" + sub("yd") + " = f" + sub("yk") + " / " + kGamma +
        sub("s") + "\n");
  o.put(" Bemessungswert der Zugfestigkeit f" + sub("td") + " = f" + sub("tk") + " / " + kGamma +
        sub("s") + "\n");
  o.put(" Stahlbruchdehnung " + (kEps + sub("su")) + ", Elastizitätsmodul E"_cp + sub("s") +
        "\n");
  o.put("0 0 -1 -1\n");
}

void steel_din88(Out& o, const StbMaterial& set, int third, bool legend) {
  const StbStahl& s0 = set.stahl[0];
  o.put(" Bewehrung      " + (kBeta + sub("S")) + "      E" + sub("s") + "\n");
  o.put("               " + kMNm2 + "   " + kMNm2 + "\n");
  o.format("%-13s %6.1lf%9.1lf\n", s0.name, s0.fyd, s0.es);
  const bool two = set.n_stahl == 2;
  if (two && set.stahl[1].sorte != s0.sorte)
    o.format("%-13s %6.1lf%9.1lf\n", set.stahl[1].name, set.stahl[1].fyd, set.stahl[1].es);
  if (two && third >= 0 && third <= 2 && third != s0.sorte && third != set.stahl[1].sorte)
    o.format("%-13s %6.1lf%9.1lf\n", Stahlsorte_Table_Name(third), Get_fyk(third), 210000.0);
  if (!legend) return;
  o.legend_block(2);
  o.put(" Streckgrenze der Bewehrung " + (kBeta + sub("S")) + "\n");
  o.put(" Elastizitätsmodul E"_cp + sub("s") + "\n");
  o.put("0 0 -1 -1\n");
}

// A note of one line under the tables.
void note(Out& o, const std::string& line) {
  o.layout(OLI_setYPositionCM(o.file, 1, -0.6f));
  o.put("#SHOWTABLE\n0 0 1\n" + line + "\n0 0 -1 -1\n#END_OF_TEXT\n");
}

// Gamma with its subscript: the symbol byte, then the subscript mark-up around the letter.
std::string gamma(char subscript) {
  return std::string("\xC0\xCE\\") + subscript + "\xCEr";
}

}  // namespace

const char* Format_n_Exponent(double n) {
  static char text[48];
  if (n < 0)
    std::snprintf(text, sizeof text, "  --- ");
  else if (n >= 100)
    std::snprintf(text, sizeof text, " Block");
  else
    formatNumber(n, 0, 6, 2, 2, text);
  return text;
}

int Print_StbMaterial_Table(std::FILE* file, const StbMaterial* set, int third_grade,
                            int top_bottom, int characteristic, int legend, float margin,
                            int indent) {
  if (set == nullptr || set->n_beton < 1 || set->n_stahl < 1) return 0;
  Out o{file};
  const bool current = set->new_rules != 0;
  const int grade = set->stahl[0].sorte;
  o.layout(OLI_setMarginsChar(file, 1, margin, indent, 0, indent));
  o.layout(OLI_resetMaxMargin(file));
  o.layout(OLI_reserveSpaceCM(file, 3.5f));

  const bool concrete = set->beton[0].klasse >= 0;
  if (concrete) {
    o.layout(OLI_storeYPosition(file, 8));
    if (current)
      concrete_current(o, *set, characteristic != 0, legend != 0);
    else
      concrete_din88(o, *set, legend != 0);
    o.put("#END_OF_TEXT\n");
    if (grade < 0) return grade;
    o.layout(OLI_restoreYPosition(file, 8));
    o.layout(OLI_setMarginsChar(file, 0x80001, 1.5f, 7, 0, 7));
  } else if (grade < 0) {
    return grade;
  }

  o.put(std::string("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n"));
  if (current)
    steel_current(o, *set, third_grade, top_bottom != 0, legend != 0);
  else
    steel_din88(o, *set, third_grade, legend != 0);
  o.put("#END_OF_TEXT\n");
  if (concrete) {
    o.layout(OLI_setMarginsChar(file, 1, margin, indent, 0, indent));
    o.layout(OLI_setYPositionCM(file, 4, 0));
  }

  const int second = set->n_stahl >= 2 ? set->stahl[1].sorte : -1;
  if (grade == 5 || second == 5)
    note(o, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile "
            "GmbH (Zulassung Z-1.6-238 vom 8.7.2019)"_cp);
  if (grade == 6 || second == 6 || third_grade == 6)
    note(o, " Gitterträger: Synonym für Bewehrung mit f"_cp + sub("yk") + " = 420 N/mm" +
                sup("2") + " (weitere Informationen s. Handbuch)");
  return o.ok ? 1 : 0;
}

int Print_Materialsicherheitsbeiwerte(std::FILE* file, const double gamma_c[4],
                                      const double gamma_s[4]) {
  const std::string gc = gamma('c');
  const std::string gs = gamma('s');
  std::string symbols = "       " + gc + "    " + gs;
  for (int i = 0; i < 3; ++i) symbols += "         " + gc + "    " + gs;
  bool ok = std::fputs("#SHOWTABLE\n", file) >= 0;
  ok = std::fprintf(file, " 1 0 %d\n", 2) >= 0 && ok;
  ok = std::fputs(" Materialsicherheitsbeiwerte für Stahlbetonbauteile\n"_cp, file) >= 0 && ok;
  ok = std::fputs(" \n", file) >= 0 && ok;
  const std::string explanation = " \xCEH" "Erläuterungen\xCEr: "_cp + gc +
                                  ": Sicherheitsbeiwert für den Beton;  "_cp + gs +
                                  ": Sicherheitsbeiwert für die Bewehrung\n"_cp;
  ok = std::fputs(explanation.c_str(), file) >= 0 && ok;
  ok = std::fprintf(file, " 2 0 -1 -1 %d", 3) >= 0 && ok;
  ok = std::fprintf(file, " 0 0 0 0 0 0 0 %d", 1) >= 0 && ok;
  ok = std::fputs("\n 20.5 35.5 52.5\n", file) >= 0 && ok;
  ok = std::fputs(" ständig+veränderlich   Ermüdung         Erdbeben     außergewöhnlich\n"_cp,
                  file) >= 0 && ok;
  ok = std::fputs((symbols + "\n").c_str(), file) >= 0 && ok;
  ok = std::fprintf(file,
                    "     %5.2lf %5.2lf      %5.2lf %5.2lf      %5.2lf %5.2lf      %5.2lf %5.2lf  \n",
                    gamma_c[0], gamma_s[0], gamma_c[1], gamma_s[1], gamma_c[2], gamma_s[2],
                    gamma_c[3], gamma_s[3]) >= 0 && ok;
  ok = std::fputs("#END_OF_TEXT\n", file) >= 0 && ok;
  return ok ? 1 : 0;
}
