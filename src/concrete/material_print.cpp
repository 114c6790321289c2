// The material tables of the print list (see material_print.h).
//
// A table block names its columns and their widths in its first lines (" 1 0 2": one
// heading line, " 2 0 -1 -1 3 …": the table body, " 20.5 35.5 52.5": the tab stops in
// characters), then its lines follow as written. Widths of the value columns are fixed by
// the format strings, so a value line lines up under its symbol line.
#include "concrete/material_print.h"

#include <string>

#include "platform/text/cp850.h"

namespace {

// Gamma with its subscript: the symbol byte, then the subscript mark-up around the letter.
std::string gamma(char subscript) {
  return std::string("\xC0\xCE\\") + subscript + "\xCEr";
}

}  // namespace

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
  const std::string explanation = std::string(" \xCEH" "Erläuterungen\xCEr: "_cp) + gc +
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
