// The EC6 and EC9 chapters of the parameter print list (see ec6_print.h).
#include "annex/ec6_print.h"

#include <string>

#include "annex/active_set.h"
#include "annex/ec6_page.h"
#include "annex/ec9_page.h"
#include "annex/nad_print.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"

namespace {

constexpr int kTitleEN1996_1_1 = 22;
constexpr int kTitleEN1999_1_1 = 29;

void masonry_row(std::FILE* file, double value, const char* situation) {
  std::fprintf(file, "              └╬\\M╬r = %-5.2lf                    %s\n"_cp, value, situation);
}

void aluminium_row(std::FILE* file, const NadEC9Factor& f, const NadEC9& block) {
  const std::string label = "└╬\\"_cp + std::string(f.subscript) + "╬r"_cp;
  std::fprintf(file, "              %-11.11s = %-5.2lf               %-40s\n", label.c_str(),
               block.*f.value, f.explanation);
}

}  // namespace

int Print_NAD_EC6(std::FILE* file) {
  if (file == nullptr) return 0;
  const NadEC6* b = Get_NAD_EC6();
  if (b == nullptr) return 0;
  Set_NAD_EC6_Parts();
  OLI_setFlags(file, 896);
  OLI_reserveSpaceCM(file, 6.0f);
  Nad_Print_Chapter_Head(file);
  Nad_Print_Title_Table(file, kTitleEN1996_1_1, false);
  OLI_setMarginsCM(file, 1, 0.0f, 0.0f);
  Nad_Print_Value_Table_Head(file);
  if (NadEC6_Part[0]) {
    std::fputs(" 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp,
               file);
    std::fputs("                                            im Grenzzustand der Tragfähigkeit für die\n"_cp,
               file);
    masonry_row(file, b->gamma_persistent, "- ständige und vorübergehende Bemessungssituation"_cp);
    if (NadEC6_Part[1]) {
      masonry_row(file, b->gamma_accidental, "- außergewöhnliche Bemessungssituation"_cp);
      masonry_row(file, b->gamma_earthquake, "- Erdbeben-Bemessungssituation");
    }
    std::fprintf(file,
                 " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der Gebrauchstauglichkeit\n"_cp,
                 b->gamma_sls);
  }
  Nad_Print_Table_End(file);
  return 1;
}

int Print_NAD_EC9(std::FILE* file) {
  if (file == nullptr) return 0;
  const NadEC9* b = Get_NAD_EC9();
  if (b == nullptr) return 0;
  Set_NAD_EC9_Parts();
  OLI_setFlags(file, 896);
  OLI_reserveSpaceCM(file, 6.0f);
  Nad_Print_Title_Table(file, kTitleEN1999_1_1, false);
  Nad_Print_Value_Table_Head(file);
  if (NadEC9_Part[0]) {
    std::fputs(" 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n"_cp, file);
    for (int i = 0; i < 3; ++i)
      if (i != 2 || NadEC9_Part[1]) aluminium_row(file, kNadEC9Members[i], *b);
  }
  std::fputs(" 6.2.1(5)     Beanspruchbark. d. Querschn.\n", file);
  std::fprintf(file, "              %-7.7s = %-5.2lf               %-40s\n", "C", b->c,
               "Konstante, ANMERKUNG 2");
  if (NadEC9_Part[0] && NadEC9_Part[2]) {
    std::fputs(" 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n"_cp, file);
    for (const NadEC9Factor& f : kNadEC9Joints) aluminium_row(file, f, *b);
  }
  std::fputs("\n", file);
  Nad_Print_Table_End(file);
  return 1;
}
