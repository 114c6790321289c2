// The print list of the checks (see nchw_print.h).
#include "checkgen/nchw_print.h"

#include <algorithm>
#include <string>
#include <vector>

#include "annex/active_set.h"
#include "annex/ec0_factors.h"
#include "annex/ec5_timber.h"
#include "base/text_buffers.h"
#include "checkgen/design_situation.h"
#include "checkgen/extr_print.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_holz.h"
#include "checkgen/lkom_print.h"
#include "checkgen/lkom_records.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/user_comment.h"
#include "printlist/user_text.h"

namespace {

constexpr int kBookmarkLeaf = 0, kBookmarkOpen = 16, kBookmarkClose = 17;
constexpr int kRuleCharacteristic = 8;
constexpr float kHeadingRoomCm = 5.0f;

// Superposition rules by the bit of a rule and by the index of a generation rule.
struct RuleText {
  int bit;
  const char* text;
};
constexpr RuleText kRuleTexts[] = {
    {1, "Überlagerungsregel: DIN1055-100\n"_cp},  {2, "Überlagerungsregel: Eurocode\n"_cp},
    {4, "Überlagerungsregel: DIN 18800\n"_cp},    {8, "Überlagerungsregel: charakteristisch\n"_cp},
    {16, "Überlagerungsregel: DIN 1072\n"_cp},    {32, "Überlagerungsregel: Brückenbau\n"_cp},
};
constexpr const char* kRuleUnknown = "Überlagerungsregel: ?????????\n"_cp;

void rule_line(std::FILE* file, int bit) {
  for (const RuleText& r : kRuleTexts)
    if (r.bit == bit) return (void)std::fputs(r.text, file);
  std::fputs(kRuleUnknown, file);
}

int typ_id(const Nchw* check) { return check->typ->id; }

bool timber_type(int id) {
  return (id >= 121 && id <= 125) || id == 221 || id == 222 || id == 224 || id == 225;
}

void bookmark(std::FILE* file, const char* text) {
  if (Nchw_Print_Bookmarks) OLI_setBookmark(file, kBookmarkLeaf, text);
}

// --- Concrete and timber material lines -------------------------------------------------

enum class Situation { kPersistent, kAccidental, kEarthquake };

Situation situation(bool accidental, bool earthquake) {
  return accidental ? Situation::kAccidental
         : earthquake ? Situation::kEarthquake
                      : Situation::kPersistent;
}

void concrete_line(std::FILE* file, Situation s) {
  static constexpr const char* kEndings[] = {"\n", " (außergewöhnliche Bemessungssituation)\n"_cp,
                                             " (Erdbeben-Bemessungssituation)\n"};
  static constexpr int kPairs[] = {0, 2, 6};  // persistent, accidental, earthquake γc
  const int i = static_cast<int>(s);
  std::fprintf(file, " Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = %.2f"_cp,
               Material_Gamma[kPairs[i]], Material_Gamma[kPairs[i] + 1]);
  std::fputs(kEndings[i], file);
}

// The collective's line of a timber type: γM of its situation and kmod.
void timber_lkom_line(std::FILE* file, Situation s, double gamma_m, double kmod) {
  static constexpr const char* kNames[] = {"ständige und vorübergehende"_cp,
                                           "außergewöhnliche"_cp, "Erdbeben-"};
  std::fprintf(file, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f ("_cp, gamma_m);
  std::fputs(kNames[static_cast<int>(s)], file);
  std::fprintf(file, "%sBemessungssituation);  kmod = %.2f\n",
               s == Situation::kEarthquake ? "" : " ", kmod);
}

// --- Blocks -------------------------------------------------------------------------------

void notation_block(std::FILE* file) {
  std::fputs("#SETFLAGS\n80\n\n\n#SHOWTABLE\n 0 1 0\n"
             " Bei Anwendung der Überlagerungsregeln nach Eurocode bedeuten:\n"
             " 0 0 -1 -1 0\n"
             "  ©╬H╬Tdom╬r   Kombinationsbeiwert für eine  führende       Verkehrslasteinwirkung"
             "    (Leiteinwirkung)\n"
             "  ©╬H╬Tsub╬r   Kombinationsbeiwert für eine  nichtführende  Verkehrslasteinwirkung"
             "    (Begleiteinwirkung)\n"
             "  └╬H╬Tsup╬r   Teilsicherheitsbeiwert für    ungünstig      wirkende "
             "Laststellungen\n"
             "  └╬H╬Tinf╬r   Teilsicherheitsbeiwert für    günstig        wirkende "
             "Laststellungen\n"
             "#END_OF_TEXT\n\n"_cp,
             file);
}

void annex_block(std::FILE* file) {
  const char* name = Get_NAD_Name();
  const bool named = name != nullptr && name[0] != '\0';
  std::fprintf(file, "\n#SHOWTABLE\n 0 %d 0\n", named ? 5 : 2);
  std::fputs("  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n"
             "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften "
             "unberücksichtigt\n"_cp,
             file);
  if (named) {
    std::fputs("  \n  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n"_cp, file);
    const std::string n = name;
    if (n == "Deutschland")
      std::fputs("  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n"_cp, file);
    else if (n == "EC-Standardparameter")
      std::fputs("  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug "
                 "berücksichtigt.\n"_cp,
                 file);
    else
      std::fprintf(file,
                   "  Der nationale Anhang \"%s (benutzerdefiniert)\" wird berücksichtigt.\n"_cp,
                   Oli_User_Text(n).c_str());
  }
  std::fputs(" 0 0 0 0 0\n", file);
}

void heading(std::FILE* file, const Nchw* check, int k) {
  const std::string name = Oli_User_Text(check->name);
  if (Nchw_Print_Bookmarks) {
    char text[160];
    std::snprintf(text, sizeof text, "%s%d Nachweis %d: %s", Nchw_Print_Prefix, k, check->nr,
                  name.c_str());
    // The heading stays with what follows, and the bookmark points at it.
    OLI_reserveSpaceCM(file, kHeadingRoomCm);
    OLI_setBookmark(file, kBookmarkOpen, text);
    std::fprintf(file, "#SHOWTABLE\n 1 2 0\n %s\n", text);
  } else {
    std::fprintf(file, "#SHOWTABLE\n 1 2 0\n Nachweis %d: %s\n", check->nr, name.c_str());
  }
  std::fprintf(file, " \n ╬H╬_%s:╬r %s\n 0 0 0 0 0\n"_cp,
               Oli_User_Text(Trim_Blanks(check->typ->name)).c_str(),
               Oli_User_Text(check->typ->text).c_str());
}

// The x and y of each button in centimetres and the height of the graphic.
struct ButtonPlace {
  double x, y;
};
double place_buttons(const NchwTyp* t, std::vector<ButtonPlace>* places) {
  double y = 0.5, highest = 0.5;
  for (int j = 0; j < std::min(t->n_buttons, kNchwButtonSlots); ++j) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[j];
    y += 0.45 / 19.0 * b.dy;
    places->push_back({b.x / 30.0 + 0.1, y});
    y += 0.45;
    highest = std::max(highest, y);
  }
  return highest - 0.25;
}

// The value of an alternative's group: the option slot of the group's first button.
int group_value(const Nchw* check, int group) {
  const NchwTyp* t = check->typ;
  for (int j = 0; j < std::min(t->n_buttons, kNchwButtonSlots); ++j)
    if (t->IndivNachweisPropsButtons[j].kind == 2 && t->IndivNachweisPropsButtons[j].group == group)
      return check->options[j];
  return 0;
}

void option_graphic(std::FILE* file, const Nchw* check) {
  const NchwTyp* t = check->typ;
  std::vector<ButtonPlace> places;
  const double height = place_buttons(t, &places);
  std::fputs("#SETFLAGS\n0\n", file);
  bookmark(file, "Nachweisoptionen");
  std::fprintf(file,
               "#SHOWGRAFIC\n 0 1 0\n ╬H╬_Nachweisoptionen zum Nachweis %d:╬r\n 0 0 0\n -1\n"_cp,
               check->nr);
  std::fprintf(file, " 0 16.3 %f 0\n 7 4\n", height);
  for (std::size_t j = 0; j < places.size(); ++j) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[j];
    const ButtonPlace& p = places[j];
    const std::string label = Oli_User_Text(b.label);
    if (b.kind == 1 || b.kind == 2) {
      const bool on = b.kind == 1 ? check->options[j] != 0 : group_value(check, b.group) == b.value;
      std::fprintf(file, "34 %f %f %s\n", p.x, p.y, on ? "Okay_Box" : "Empty_Box");
      std::fprintf(file, "2 %f %f «%s»\n"_cp, p.x + 0.7, p.y - 0.1, label.c_str());
    } else if (b.kind == 3) {
      std::fprintf(file, "2 %f %f «%s»\n"_cp, p.x, p.y - 0.1, label.c_str());
    }
  }
  std::fputs("0\n", file);
}

void factor_rows(std::FILE* file, const Extr* rule) {
  for (const ExtrRow& r : rule->rows) {
    if (rule->rule == kRuleCharacteristic)
      std::fprintf(file, "%4d   %5.2f %5.2f\n", r.nr, r.gamma_sup, r.gamma_inf);
    else
      std::fprintf(file, "%4d   %5.2f %5.2f  %5.2f %5.2f\n", r.nr, r.psi_dom, r.psi_sub,
                   r.gamma_sup, r.gamma_inf);
  }
  std::fputs("#END_OF_TEXT\n\n", file);
}

void rule_block(std::FILE* file, const Nchw* check, const Extr* rule) {
  const int id = typ_id(check);
  std::fprintf(file, "#SHOWTABLE\n0 1 %d\n ╬H%d: %s╬r\n \n"_cp, id == 31 || id == 121 ? 3 : 2,
               rule->nr, Oli_User_Text(rule->name).c_str());
  std::fprintf(file, " Extremalbildungsvorschrift zum Nachweis %d╬r, %s"_cp, check->nr,
               rule->origin == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ");
  rule_line(file, rule->rule);
  const bool accidental = Find_Lkom_Sonderlast(rule) != 0;
  const bool earthquake = Find_Lkom_Erdbeben(rule) != 0;
  const Situation s = situation(accidental, earthquake);
  if (id == 31) concrete_line(file, s);
  if (id == 121) {
    if (s == Situation::kPersistent)
      std::fprintf(file,
                   " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f - Die aufgeführten Gruppen werden "
                   "einzeln extremiert und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n"_cp,
                   Holz_Gamma_M);
    else
      std::fprintf(file, " Materialsicherheitsbeiwert: └╬\\M╬r = %.2f, kmod = %.2f (%s)\n"_cp,
                   s == Situation::kAccidental ? Holz_Gamma_M_Sonderlast : Holz_Gamma_M_Erdbeben,
                   s == Situation::kAccidental ? Kmod_Sonderlast : Kmod_Erdbeben,
                   s == Situation::kAccidental ? "außergewöhnliche Bemessungssituation"_cp
                                               : "Erdbeben-Bemessungssituation");
  }
  std::fputs("1 0 -1 -1 2\n6.0 18.5\n", file);
  std::fputs(rule->basis != 0 ? "  LF  " : " Einw.", file);
  std::fputs(rule->rule == kRuleCharacteristic ? "   └╬Tsup╬r  └╬Tinf╬r\n"_cp
                                               : "  ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n"_cp,
             file);
  if (id == 121 && s == Situation::kPersistent)
    Print_Extr_Kmod_Groups(file, rule);
  else if (id == 221 && s == Situation::kPersistent)
    Print_Extr_Kmod_Groups_NAD(file, rule);
  else
    factor_rows(file, rule);
}

void lkom_block(std::FILE* file, const Nchw* check, const Lkom* lkom) {
  const int id = typ_id(check);
  std::fprintf(file, "#SHOWTABLE\n0 1 %d\n ╬H%d: %s╬r \n"_cp,
               id == 31 || id == 121 || id == 125 ? 2 : 1, lkom->nr,
               Oli_User_Text(lkom->name).c_str());
  std::fprintf(file,
               " Lastkollektiv zum Nachweis %d   -  negative Lastfallnummern beziehen sich auf "
               "Imperfektionen\n",
               check->nr);
  const Situation s = situation(Lkom_Has_Sonderlast(lkom), Lkom_Has_Erdbeben(lkom));
  if (id == 31) concrete_line(file, s);
  if (id == 121) {
    const double gamma = s == Situation::kAccidental   ? Holz_Gamma_M_Sonderlast
                         : s == Situation::kEarthquake ? Holz_Gamma_M_Erdbeben
                                                       : Holz_Gamma_M;
    timber_lkom_line(file, s, gamma, Get_Lkom_Kmod(lkom->n_rows, lkom->entries.data()));
  }
  if (id == 221) {
    const NadEC5* nad = Get_NAD_EC5();
    const double gamma = s == Situation::kAccidental ? nad->gamma_accidental : nad->gamma_solid;
    timber_lkom_line(file, s, gamma, Get_Lkom_Kmod_NAD(lkom->n_rows, lkom->entries.data()));
  }
  std::fputs("1 0 -1 -1 1\n6.0\n  LF  ", file);
  if (lkom->rule == kRuleCharacteristic) {
    std::fputs("    └\n"_cp, file);
    for (const LkomEntry& e : lkom->entries)
      std::fprintf(file, "%4d   %5.2f\n", e.lastf_nr, e.factor);
  } else {
    std::fputs("   ©  *  └ = Faktor\n"_cp, file);
    for (const LkomEntry& e : lkom->entries)
      std::fprintf(file, "%4d   %5.2f %5.2f %5.2f\n", e.lastf_nr, e.psi, e.gamma, e.factor);
  }
  std::fputs("#END_OF_TEXT\n\n", file);
}

void gen_block(std::FILE* file, const Nchw* check, const LkomGen* gen) {
  const int id = typ_id(check);
  std::fprintf(file, "#SHOWTABLE\n0 1 %d\n ╬H%d: %s╬r\n \n"_cp, id == 31 ? 3 : 2, gen->nr,
               Oli_User_Text(gen->name).c_str());
  std::fprintf(file, " Generierungsvorschrift zum Nachweis %d╬r, %s"_cp, check->nr,
               gen->mode_a == 1 ? "Typ: standard, " : "Typ: benutzerdefiniert, ");
  const int index = gen->settings[0];
  rule_line(file, index >= 0 && index < 6 ? kRuleTexts[index].bit : 0);
  if (id == 31) concrete_line(file, Situation::kPersistent);
  std::fputs("0 0 0 0 0\n\n", file);
}

// The collectives the rule generates, as the collective table of the check.
void generated_table(std::FILE* file, const Nchw* check, LkomGen* gen) {
  Generate_Rule_Lkoms(gen);
  Nchw* collector = Get_Lkom_Collector();
  if (collector != nullptr) {
    collector->nr = check->nr;
    collector->typ = check->typ;
    Print_Lkom_Table(collector, gen, file);
    collector->typ = nullptr;  // the catalogue may go before the collector
  }
  Select_Gen_Nchw();
}

void rules_collectives_generations(std::FILE* file, Nchw* check) {
  if (Nchw_Use_Extr && check->n_extr > 0) {
    bookmark(file, "Extremalbildungsvorschriften");
    int i = 0;
    for (const Extr* e = check->extr_first; e != nullptr && i < check->n_extr; e = e->next, ++i) {
      switch (typ_id(check)) {
        case 122:
          Print_Extr_Durchbiegung_AB(file, e, check->nr);
          break;
        case 123:
          Print_Extr_Durchbiegung_Kriechen(file, e, check->nr);
          break;
        case 222:
          Print_Extr_Durchbiegung_EC5(file, e, check);
          break;
        default:
          rule_block(file, check, e);
      }
    }
  }
  if (check->n_lkom > 0) {
    if (Nchw_Print_Lkom_Table) {
      Print_Lkom_Table(check, nullptr, file);
    } else {
      bookmark(file, "Lastkollektive");
      int i = 0;
      for (const Lkom* l = check->lkom_first; l != nullptr && i < check->n_lkom; l = l->next, ++i)
        lkom_block(file, check, l);
    }
  }
  if (check->n_lkomgen > 0) {
    bookmark(file, "Generierungsvorschriften");
    int i = 0;
    for (LkomGen* g = check->gen_first; g != nullptr && i < check->n_lkomgen; g = g->next, ++i) {
      gen_block(file, check, g);
      generated_table(file, check, g);
    }
  }
}

void objects(std::FILE* file, const Nchw* check) {
  const NchwTyp* t = check->typ;
  bookmark(file, "nachzuweisende Objekte");
  const bool twice = t->id == 124 || t->id == 214 || t->id == 224;
  for (int sign : {1, -1}) {
    if (sign < 0 && !twice) break;
    for (int s = 0; s < std::clamp(t->n_scopes, 0, kNchwMaxScopes); ++s) {
      const int kind = t->scope_kind[s];
      Print_Nchw_Object_Hook(file, sign * t->id, check->nr, check->options, kind, 0);
      for (int nr : Nchw_Scope_Objects(check, s))
        Print_Nchw_Object_Hook(file, sign * t->id, check->nr, check->options, kind, nr);
      Print_Nchw_Object_Hook(file, sign * t->id, 0, check->options, kind, 0);
    }
  }
}

void print_check(std::FILE* file, Nchw* check, int k) {
  const int id = typ_id(check);
  heading(file, check, k);
  if (timber_type(id))
    std::fprintf(file, "#SHOWTABLE\n 0 1 0\n Das gesamte Bauwerk ist der Nutzungsklasse %d "
                       "zugeordnet\n 0 0 0 0 0\n",
                 Holz_Nutzungsklasse + 1);
  if (check->text != nullptr) Print_User_Comment(file, check->text);
  const bool carried =
      (Nchw_Use_Extr && check->n_extr > 0) || check->n_lkom > 0 || check->n_lkomgen > 0;
  if (carried && id == 33) {
    std::fprintf(file,
                 "#SHOWTABLE\n 0 1 0\n Materialsicherheitsbeiwerte: └╬\\C╬r = %.2f, └╬\\S╬r = "
                 "%.2f\n 0 0 0 0 0\n"_cp,
                 Material_Gamma[4], Material_Gamma[5]);
  } else if (!carried) {
    std::fputs("#SHOWTEXT\n Bemerkung:\n", file);
    std::fputs(Nchw_Use_Extr ? " der Nachweis wird nicht geführt, da ihm weder "
                               "Extremalbildungsvorschriften\n noch Lastkollektive zugeordnet "
                               "sind.\n"_cp
                             : " der Nachweis wird nicht geführt, da ihm keine Lastkollektive "
                               "zugeordnet sind.\n"_cp,
               file);
    std::fputs("#END_OF_TEXT\n\n", file);
  }
  if (Nchw_Print_Options && check->typ->n_buttons != 0) option_graphic(file, check);
  if (Nchw_Print_Rules) rules_collectives_generations(file, check);
  if (Nchw_Print_Objects && check->typ->n_scopes != 0) objects(file, check);
  if (Nchw_Print_Bookmarks) OLI_setBookmark(file, kBookmarkClose, nullptr);
}

}  // namespace

int Print_Nchw_List(std::FILE* file) {
  if (file == nullptr || Nchw_Head == nullptr) return 0;
  if (!Nchw_Print_Options && !Nchw_Print_Rules && !Nchw_Print_Objects) return 0;
  Apply_NAD_EC2_Factors();
  bookmark(file, "Erläuterungen"_cp);
  notation_block(file);
  annex_block(file);
  int k = 0;
  for (Nchw* check = Nchw_Head; check != nullptr; check = check->next)
    if (check->flags != 0 && check->typ != nullptr) print_check(file, check, ++k);
  return std::ferror(file) ? 0 : 1;
}
