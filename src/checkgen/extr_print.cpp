// Print-list blocks of timber extremisation rules (see extr_print.h).
#include "checkgen/extr_print.h"

#include "checkgen/extr_holz.h"
#include "checkgen/lkom_holz.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "platform/text/cp850.h"
#include "printlist/user_text.h"

namespace {

constexpr const char* kEnd = "#END_OF_TEXT\n\n";

void kmod_groups(std::FILE* file, const Extr* rule, KmodOf kmod_of) {
  const KmodGroups g = Group_Extr_Kmod(rule, kmod_of);
  for (int k = 1; k <= static_cast<int>(g.kmod.size()); ++k) {
    std::fprintf(file, " ╬{╬R0xf00} ╬bGruppe %d: kmod = %.2f╬r\n"_cp, k, g.kmod[k - 1]);
    for (std::size_t i = 0; i < rule->rows.size(); ++i)
      if (g.group[i] <= k) Write_Extr_Row_Line(file, rule->rows[i].nr, &rule->rows[i].psi_dom);
  }
  std::fputs(kEnd, file);
}

void head(std::FILE* file, const Extr* rule, const char* numbers) {
  std::fprintf(file, "#SHOWTABLE\n%s\n ╬H%d: %s╬r\n \n"_cp, numbers, rule->nr,
               Oli_User_Text(rule->name).c_str());
}

void columns(std::FILE* file, const Extr* rule, const char* tabs, const char* heads) {
  std::fputs(tabs, file);
  std::fputs(rule->basis != 0 ? "  LF  " : " Einw.", file);
  std::fputs(heads, file);
}

const char* const kFourHeads = "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n"_cp;
const char* const kTwoTabs = "1 0 -1 -1 2\n6.0 18.5\n";

void part_rows(std::FILE* file, const Extr* rule, ExtrPart part) {
  for (const ExtrRow& r : rule->rows)
    Write_Extr_Row_Line(file, r.nr, Extr_Part_Row(rule->basis, r, part).f);
}

// Rows with ψ2 in a fifth column.
void psi2_rows(std::FILE* file, const Extr* rule, ExtrPart part) {
  for (const ExtrRow& r : rule->rows) {
    const PartRow p = Extr_Part_Row(rule->basis, r, part);
    std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.nr, p.f[0], p.f[1], p.f[2],
                 p.f[3], p.psi2);
  }
}

}  // namespace

void Print_Extr_Kmod_Groups(std::FILE* file, const Extr* rule) {
  kmod_groups(file, rule, Table_Kmod);
}

void Print_Extr_Kmod_Groups_NAD(std::FILE* file, const Extr* rule) {
  kmod_groups(file, rule, Get_Kmod_NAD);
}

void Print_Extr_Durchbiegung_AB(std::FILE* file, const Extr* rule, int nchw_nr) {
  head(file, rule, "0 1 3");
  std::fprintf(file,
               " ╬HA:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis A:╬r  "
               "w╬TQ,inst╬r ¾ w╬TA,zul╬r\n"_cp,
               nchw_nr);
  std::fputs(" mit w╬TQ,inst╬r = Durchbiegungen aus ╬_veränderlichen╬r Einwirkungen ╬_ohne╬r "
             "Kriecheinfluss\n"_cp,
             file);
  columns(file, rule, kTwoTabs, kFourHeads);
  part_rows(file, rule, ExtrPart::kAbA);
  std::fputs(kEnd, file);

  std::fputs("#SHOWTABLE\n0 0 4\n", file);
  std::fprintf(file,
               " ╬HB:╬r Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis B:╬r  "
               "w╬Tfin╬r - w╬TG,inst╬r ¾ w╬TB,zul╬r\n"_cp,
               nchw_nr);
  std::fprintf(file,
               " Erläuterung: Die zeitabhängigen Verformungen (Kriecheinfluss) in w╬Tfin╬r werden "
               "mit dem Verformungsbeiwert k╬Tdef╬r = %.2f berücksichtigt.\n"_cp,
               Holz_Kdef);
  std::fputs(" Unter Anwendung der DIN 1052:2004-08 Abs. 8.3 Gleichungen (6), (7) und (8) ergeben "
             "sich hierdurch modifizierte Kombinationsbeiwerte:\n"_cp,
             file);
  std::fputs(" für ständige Einwirkungen: ©╬Tdom╬r = ©╬Tsub╬r = k╬Tdef╬r;   für veränderlich "
             "Einwirkungen: ©╬Tdom╬r = 1 + ©╬T2╬r k╬Tdef╬r  und  ©╬Tsub╬r = ©╬T0╬r + ©╬T2╬r "
             "k╬Tdef╬r\n"_cp,
             file);
  columns(file, rule, "1 0 -1 -1 3\n6.0 18.5 31.5\n",
          "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r    ©╬T2╬r\n"_cp);
  for (const ExtrRow& r : rule->rows) {
    const PartRow p = Extr_Part_Row(rule->basis, r, ExtrPart::kAbB);
    if (p.permanent)
      std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f    -\n", r.nr, p.f[0], p.f[1], p.f[2],
                   p.f[3]);
    else
      std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f  %5.2f\n", r.nr, p.f[0], p.f[1], p.f[2],
                   p.f[3], p.psi2);
  }
  std::fputs(kEnd, file);
}

void Print_Extr_Durchbiegung_Kriechen(std::FILE* file, const Extr* rule, int nchw_nr) {
  head(file, rule, "0 1 4");
  std::fprintf(file,
               " Extremalbildungsvorschrift zum Nachweis %d: w╬Tfin╬r ¾ w╬Tzul╬r mit w╬Tfin╬r = "
               "Durchbiegung unter Berücksichtigung des Kriecheinflusses.\n"_cp,
               nchw_nr);
  std::fputs(" Die zeitabhängigen Verformungen (Kriecheinfluss) werden durch Multiplikation der "
             "Teilsicherheitsfaktoren mit (1 + k╬Tdef╬r)\n"_cp,
             file);
  std::fprintf(file, " berücksichtigt. (k╬Tdef╬r = %.2f)\n"_cp, Holz_Kdef);
  columns(file, rule, kTwoTabs, kFourHeads);
  part_rows(file, rule, ExtrPart::kKriechen);
  std::fputs(kEnd, file);
}

void Print_Extr_Durchbiegung_EC5(std::FILE* file, const Extr* rule, const Nchw* check) {
  static const char* const kLabels[] = {"(erste Teilkombination)", "(zweite Teilkombination)",
                                        "(dritte Teilkombination)"};
  const double kdef = Holz_Kdef_NAD();
  const char* const kFinHeads = "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r   (©╬T2╬r)\n"_cp;
  const char* const kFinTabs = "1 0 -1 -1 3\n6.0 18.5 31.0\n";
  int printed = 0;
  for (int option = 1; option <= 3; ++option) {
    if (Nchw_Option_Value(check, option) == 0) continue;
    std::fprintf(file, "#SHOWTABLE\n0 1 2\n ╬H%d: %s╬r %s\n \n"_cp, rule->nr,
                 Oli_User_Text(rule->name).c_str(), kLabels[printed++]);
    if (option == 1) {
      std::fprintf(file,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tinst╬r"
                   " (Durchbiegungen auf charakteristischem Niveau ohne Kriecheinfluss)\n"_cp,
                   check->nr);
      columns(file, rule, kTwoTabs, kFourHeads);
      part_rows(file, rule, ExtrPart::kWinst);
    } else if (option == 2) {
      std::fprintf(file,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tfin╬r (= "
                   "w╬Tinst╬r + w╬Tcreep╬r = w╬Tinst╬r mit Kriecheinfluss); k╬Tdef╬r = %.2f\n"_cp,
                   check->nr, kdef);
      columns(file, rule, kFinTabs, kFinHeads);
      psi2_rows(file, rule, ExtrPart::kWfin);
    } else if (Wnetfin_Characteristic()) {
      std::fprintf(file,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r "
                   "(charakteristische Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n"_cp,
                   check->nr, kdef);
      columns(file, rule, kFinTabs, kFinHeads);
      psi2_rows(file, rule, ExtrPart::kWnetfin);
    } else {
      std::fprintf(file,
                   " Extremalbildungsvorschrift zum Nachweis %d, ╬HTeilnachweis: w╬Tnet,fin╬r "
                   "(quasiständige Netto-Enddurchbiegung); k╬Tdef╬r = %.2f\n"_cp,
                   check->nr, kdef);
      columns(file, rule, kTwoTabs, kFourHeads);
      part_rows(file, rule, ExtrPart::kWnetfin);
    }
    std::fputs(kEnd, file);
  }
}
