// The EC2 page of the annex editor (see ec2_page.h).
//
// Layout in pixels of the view area's content: the chapter column from x 4 to 56, the
// symbols and number fields from x 55 to 190, the explanation column from x 200 to 382.
// A clause row is 23 high (34 with a third heading line), so that the two explanation
// lines of the paragraph below it stand 18 and 29 pixels under the clause; a parameter row is 18 high (22 with a second
// explanation line, 33 with a third), a mode pair 36.
#include "annex/ec2_page.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "annex/annex_state.h"
#include "annex/ec2_parts.h"
#include "annex/nad_page.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

constexpr int kFontSymbol = kNadFontSymbol;
constexpr int kFontText = kNadFontText;
constexpr int kClauseHeight = 23;
constexpr int kLine = 11;             // distance of explanation lines

int& always_on = Annex_State.ec2_page.always_on;
int& always_off = Annex_State.ec2_page.always_off;
int& field_active = Annex_State.ec2_page.field_active;
bool& colours_made = Annex_State.ec2_page.colours_made;
int& row_colour = Annex_State.ec2_page.row_colour;
int& title_colour = Annex_State.ec2_page.title_colour;
int& grey = Annex_State.ec2_page.grey;

bool part(int position) { return NadEC2_Part[position] != 0; }

// The picture of a formula, "NAD\NAD_Func<id>.bmp" beside the installation; the set of
// pictures is the installation's matter, a missing one draws nothing.
const char* func_picture(const char* id) {
  char (&name)[40] = Annex_State.ec2_page.picture;
  std::snprintf(name, sizeof name, "NAD\\NAD_Func%s.bmp", id);
  return name;
}

// The kinds of mode pairs: which texts and formats they take.
enum class Pair {
  kLong,     // "= Funktion von x" and "   x" (k2, k4, λ lim, the ν rows)
  kShort,    // "= Funkt. von x" and "   x    "
};

class Page {
 public:
  Page(int slot, NadEC2* block) : slot_(slot), b_(block) {}

  int y = 0;

  void text(int x, int y_at, const char* t, int font = kFontSymbol) {
    Add_Text_to_View_Area(slot_, x, y_at, t, font, BLACK_CI, 0);
  }
  void symbol(int x, int y_at, const char* letter, const char* sub) {
    Nad_Page_Symbol(slot_, x, y_at, letter, sub);
  }
  void field(int x, int y_at, double* value, const char* format, int* active = &field_active) {
    Add_Float_Field_to_View_Area(slot_, x, y_at, value, format, kFontSymbol, BLACK_CI, active);
  }
  // Explanation lines at y - 5, y + 6, ... of a row.
  void lines(int y_at, std::initializer_list<const char*> l) {
    int k = 0;
    for (const char* t : l) text(206, y_at - 5 + kLine * k++, t, kFontText);
  }
  static int height(std::size_t n) { return n <= 1 ? 18 : n == 2 ? 22 : 33; }

  // A clause with its heading in the explanation column.
  void clause(const char* chapter, std::initializer_list<const char*> heading) {
    const int h = kClauseHeight + (heading.size() > 2 ? kLine : 0);
    Add_NAD_EC2_Row(slot_, y, h, chapter, "", "", kFontSymbol);
    lines(y, heading);
    y += h;
  }
  // A parameter: paragraph, symbol with subscript, field at x, explanation lines.
  void value(const char* paragraph, const char* letter, const char* sub, double* v, int x,
             const char* format, std::initializer_list<const char*> explanation,
             int* active = &field_active) {
    const int h = height(explanation.size());
    Add_NAD_EC2_Row(slot_, y, h, paragraph, "", "", kFontSymbol);
    if (letter != nullptr) symbol(67, y, letter, sub);
    if (v != nullptr) field(x, y, v, format, active);
    lines(y, explanation);
    y += h;
  }
  // A row of explanation only.
  void note(const char* paragraph, std::initializer_list<const char*> explanation) {
    value(paragraph, nullptr, nullptr, nullptr, 0, nullptr, explanation);
  }
  void gap(int h) { y = Add_NAD_EC2_Row(slot_, y, h, "", "", "", kFontSymbol); }

  // Two radio buttons bound to `mode` (value 1 at y, value 2 18 pixels lower) with the
  // symbol over the first, the field of the mode and the formula's picture beside them.
  void pair(const char* paragraph, const char* letter, const char* sub, int* mode, double* v,
            Pair kind, const char* format1, const char* format2, const char* picture,
            int* buttons = &field_active, int* active = &field_active, bool x_text = true) {
    const int y1 = y, y2 = y + 18;
    Add_NAD_EC2_Row(slot_, y, 36, paragraph, "", "", kFontSymbol);
    Add_Radio_Button_to_View_Area(slot_, 55, y1, "", kFontSymbol, BLACK_CI, 1, mode, buttons);
    Add_Radio_Button_to_View_Area(slot_, 55, y2, "", kFontSymbol, BLACK_CI, 2, mode, buttons);
    symbol(67, y1, letter, sub);
    if (*mode == 1) {
      if (v != nullptr) field(136, y1, v, format1, active);
      if (x_text) text(55, y2, kind == Pair::kLong ? "   x" : "   x    ", kFontText);
      text(82, y2, "(Funktion wird ignoriert)", kFontText);
    } else {
      text(55, y2, "   mit x =", kFontText);
      if (v != nullptr) field(136, y2, v, format2, active);
      if (kind == Pair::kLong)
        text(87, y1, "= Funktion von x", kFontText);
      else
        text(99, y1, "= Funkt. von x", kFontText);
    }
    if (picture != nullptr) Add_Bitmap_to_View_Area(slot_, picture, 206, y1 - 5, 382, y2 + 13, WHITE_CI);
    y += 36;
  }

  // The title band of a section with its check box; returns whether the section is open.
  bool section(int y0, const char* title, int* open) {
    Nad_Page_Title_Band(slot_, y0, title, title_colour, open, &always_on);
    if (!*open) {
      y = y0;
      return false;
    }
    Add_NAD_EC2_Row(slot_, y0 + 19, 11, "", "", "", kFontSymbol);  // the empty row
    Nad_Page_Column_Heads(slot_, y0 + 30, Add_NAD_EC2_Row);
    y = y0 + 60;
    return true;
  }

  void grey_line(int x1, int x2, int y_at) { Add_Line_to_View_Area(slot_, x1, y_at, x2, y_at, grey); }

  NadEC2& b() { return *b_; }
  int slot() const { return slot_; }

 private:
  int slot_;
  NadEC2* b_;
};

const char* const kSituations[] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben",
                                   "außergewöhnlich"_cp};

// γc and γs per design situation (part 1 adds the last three).
void situation_rows(Page& p, double* gamma_c, double* gamma_s) {
  const int rows = part(kEC2PartSituations) ? kNadEC2Situations : 1;
  for (int i = 0; i < rows; ++i) {
    Add_NAD_EC2_Row(p.slot(), p.y, 18, "", "", kSituations[i], kFontText);
    p.field(76, p.y, &gamma_c[i], "%5.2f");
    p.field(136, p.y, &gamma_s[i], "%5.2f");
    p.y += 18;
  }
}

void factor_heads(Page& p, const char* paragraph, const char* left, const char* left_sub,
                  const char* right, const char* right_sub, const char* note) {
  Add_NAD_EC2_Row(p.slot(), p.y, 18, paragraph, "", "", kFontSymbol);
  if (*note) p.lines(p.y + 5, {note});
  p.symbol(97, p.y, left, left_sub);
  p.symbol(156, p.y, right, right_sub);
  p.grey_line(67, 186, p.y + 12);
  p.y += 18;
}

void factors(Page& p) {
  NadEC2& b = p.b();
  p.clause("2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl"});
  factor_heads(p, "(1)", "\xC0", "c", "\xC0", "s", "im Grenzzustand der Tragfähigkeit"_cp);
  p.note("", {"Bemessungssituation:"});
  situation_rows(p, b.gamma_c, b.gamma_s);
  p.gap(7);
  p.note("(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
  p.field(76, p.y - 22, &b.gamma_c_sls, "%5.2f");
  p.field(136, p.y - 22, &b.gamma_s_sls, "%5.2f");
  p.gap(7);
}

// 3.1.6: α_cc with part 2, α_ct with part 3.
void strength_reduction(Page& p, const char* cc_paragraph, double* alpha_cc,
                        const char* ct_paragraph, double* alpha_ct) {
  if (!part(kEC2PartAlphaCc) && !part(kEC2PartAlphaCt)) return;
  p.clause("3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
  if (part(kEC2PartAlphaCc))
    p.value(cc_paragraph, "\xE0", "cc", alpha_cc, 136, "%5.2f",
            {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit"});
  if (part(kEC2PartAlphaCt))
    p.value(ct_paragraph, "\xE0", "ct", alpha_ct, 136, "%5.2f",
            {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit"});
}

void strength_factors(Page& p) {
  NadEC2& b = p.b();
  const std::initializer_list<const char*> heading = {"Bemessungswerte der Betondruck-",
                                                      "und Betonzugfestigkeit"};
  if (part(kEC2PartBuildings)) strength_reduction(p, "(1)P", &b.alpha_cc, "(2)P", &b.alpha_ct);
  if (part(kEC2PartLightweight)) {
    p.clause("11.3.5", heading);
    p.value("(1)", "\xE0", "lcc", &b.alpha_lcc, 136, "%5.2f",
            {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei", "Leichtbeton"});
    p.value("(2)", "\xE0", "lct", &b.alpha_lct, 136, "%5.2f",
            {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei", "Leichtbeton"});
  }
  if (part(kEC2PartPlain)) {
    p.clause("12.3.1", heading);
    p.value("(1)", "\xE0", "cc,pl", &b.alpha_cc_pl, 136, "%5.2f",
            {"Abminderungsbeiwert für die"_cp, "Betondruckfestigkeit bei", "unbewehrtem Beton"});
    p.value("", "\xE0", "ct,pl", &b.alpha_ct_pl, 136, "%5.2f",
            {"Abminderungsbeiwert für die"_cp, "Betonzugfestigkeit bei", "unbewehrtem Beton"});
  }
}

void cover(Page& p, int editable) {
  NadEC2& b = p.b();
  p.clause("4.4.1.2", {"Mindestbetondeckung"});
  Add_NAD_EC2_Row(p.slot(), p.y, 18, "(5)", "", "", kFontSymbol);
  p.text(59, p.y, "Exp.");
  p.symbol(94, p.y, "C", "min,dur");
  p.symbol(150, p.y, "\xA3" "c", "dur,\xC0");
  p.grey_line(59, 197, p.y + 12);
  if (editable)
    p.lines(p.y, {"Mindestbetondeckung in Abhängig-"_cp, "keit von der Expositionsklasse [cm]"});
  else
    p.lines(p.y, {"Mindestbetondeckung in Abhängig-"_cp, "keit von der Expositionsklasse [cm]",
                  "für die Anforderungsklasse S4"_cp, "(vgl. Tabelle 4.4N)"});
  p.y += 18;
  for (int i = 0; i < kNadEC2Exposures; ++i) {
    Add_NAD_EC2_Row(p.slot(), p.y, 18, "", "", "", kFontSymbol);
    p.text(59, p.y, std::string(b.exposure_names[i], strnlen(b.exposure_names[i], 5)).c_str());
    p.field(94, p.y, &b.c_min_dur[i], "%5.2f");
    p.field(150, p.y, &b.dc_dur_gamma[i], "%5.2f");
    p.y += 18;
  }
  p.note("(6)", {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"});
  p.value("(7)", "\xA3" "c", "dur,st", &b.dc_dur_st, 136, "%5.2f",
          {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
  p.value("(8)", "\xA3" "c", "dur,add", &b.dc_dur_add, 136, "%5.2f",
          {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"_cp});
  p.clause("4.4.1.3", {"Vorhaltemaß"_cp});
  p.value("(1)P", "\xA3" "c", "dev", &b.dc_dev, 136, "%5.2f",
          {"Vorhaltemaß für die"_cp, "Betondeckung [cm]"});
}

void imperfection(Page& p) {
  p.clause("5.2", {"Imperfektionen"});
  const int y = p.y;
  p.value("(5)", "\xB0", "0", nullptr, 0, nullptr, {"Grundwert der Schiefstellung"});
  p.text(121, y, "1/");
  p.field(141, y, &p.b().theta0_inv, "%5.0f");
}

void redistribution(Page& p) {
  NadEC2& b = p.b();
  p.clause("5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
  p.value("(4)", "k", "1", &b.k1_redist, 136, "%5.2f",
          {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte"});
  p.value("", "k", "3", &b.k3_redist, 136, "%5.2f",
          {"zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"_cp});
  p.value("", "k", "5", &b.k5_redist, 136, "%5.2f", {});
  p.value("", "k", "6", &b.k6_redist, 136, "%5.2f", {});
  p.pair("", "k", "2", &b.k2_redist_mode, &b.k2_redist, Pair::kLong, "%5.2f", "%5.2f",
         func_picture("1"));
  p.pair("", "k", "4", &b.k4_redist_mode, &b.k4_redist, Pair::kLong, "%5.2f", "%5.2f",
         func_picture("1"));
}

void slenderness(Page& p) {
  NadEC2& b = p.b();
  p.clause("5.8.3.1", {"Grenzwerte der Schlankheit für"_cp, "Einzeldruckglieder"});
  if (b.variant != 0) {
    const int y = p.y;
    p.value("(1)", "\xC5", "lim", nullptr, 0, nullptr, {});
    p.text(97, y, "s. NA-DE");
  } else {
    p.pair("(1)", "\xC5", "lim", &b.lambda_lim_mode, &b.lambda_lim, Pair::kLong, "%5.2f",
           "%5.2f", func_picture("8"));
  }
}

// C_Rd,c = c/γc with the field at x 121.
void c_rd(Page& p, const char* paragraph, const char* sub, double* c,
          std::initializer_list<const char*> explanation) {
  const int y = p.y;
  p.value(paragraph, "C", sub, c, 121, "%5.2f", explanation);
  p.text(178, y, "/");
  p.symbol(184, y, "\xC0", "c");
}

// ν_min in mode 2 stands at x 121 with four decimals, followed by "/ γc".
void v_min(Page& p, const char* sub, int* mode, double* v, const char* picture, bool gamma) {
  const int y2 = p.y + 18;
  p.pair("", "\xC7", sub, mode, *mode == 1 ? v : nullptr, Pair::kLong, "%5.3f", nullptr, picture);
  if (*mode != 1) {
    Add_Float_Field_to_View_Area(p.slot(), 121, y2, v, "%6.4f", kFontSymbol, BLACK_CI,
                                 &field_active);
    if (gamma) {
      p.text(184, y2, "/");
      p.symbol(190, y2, "\xC0", "c");
    }
  }
}

void shear(Page& p) {
  NadEC2& b = p.b();
  p.clause("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
  if (part(kEC2PartBuildings)) {
    c_rd(p, "(1)", "Rd,c", &b.c_rdc, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    v_min(p, "min", &b.v_min_mode, &b.v_min, func_picture("2a"), true);
    p.value("", "k", "1", &b.k1_shear, 136, "%5.2f", {});
  }
  p.note("(6)", {"Festigkeitsabminderungsbeiwert", "für Querkraft"_cp});
  p.pair("", "\xC7", "", &b.nu_mode, &b.nu_shear, Pair::kLong, "%5.3f", "%5.3f",
         func_picture("2b"));
}

void torsion(Page& p) {
  NadEC2& b = p.b();
  p.clause("6.3.2(4)", {"Festigkeitsabminderungsbeiwert", "für Torsion"_cp});
  // The mode is that of 6.2.2(6): the buttons show it but cannot change it.
  p.pair("", "\xC7", "", &b.nu_mode, &b.nu_torsion, Pair::kLong, "%5.3f", "%5.3f",
         func_picture("2b"), &always_off);
}

// ν of lightweight concrete: in mode 1 the value stands at x 121, followed by η1.
void eta_pair(Page& p, const char* sub, int* mode, double* value, const char* picture) {
  const int y1 = p.y;
  p.pair("", "\xC7", sub, mode, nullptr, Pair::kLong, "%5.3f", "%5.3f", picture);
  p.field(*mode == 1 ? 121 : 136, *mode == 1 ? y1 : y1 + 18, value, "%5.3f");
  if (*mode == 1) p.symbol(162, y1, "\xC1", "1");
}

void lightweight_shear(Page& p) {
  NadEC2& b = p.b();
  p.clause("11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
  c_rd(p, "(1)", "lRd,c", &b.c_lrdc,
       {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
  v_min(p, "l,min", &b.v_lmin_mode, &b.v_lmin, func_picture("2c"), true);
  p.value("", "k", "l1", &b.k_l1, 136, "%5.2f", {});
  p.note("(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"_cp});
  eta_pair(p, "l", &b.nu_l_mode, &b.nu_l_shear, func_picture("2d"));
}

void lightweight_torsion(Page& p) {
  NadEC2& b = p.b();
  p.note("", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"_cp});
  p.pair("", "\xC7", "l", &b.nu_l_mode, &b.nu_l_torsion, Pair::kLong, "%5.3f", "%5.3f",
         func_picture("2d"), &always_off);
}

void plain_shear(Page& p) {
  NadEC2& b = p.b();
  p.clause("12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
  const int y = p.y;
  p.value("(2)", "k", "p", b.variant != 0 ? nullptr : &b.k_p, 121, "%5.2f",
          {"Beiwert für die Bemessungs-"_cp, "spannung"});
  if (b.variant != 0) p.text(87, y, "s. NA-DE");
}

void cot_theta(Page& p, double* min, double* max) {
  const int y = p.y;
  p.value("", nullptr, nullptr, min, 142, "%5.2f", {"untere Grenze"});
  p.text(67, y, "min  cot \xB0");
  const int y2 = p.y;
  p.value("", nullptr, nullptr, max, 142, "%5.2f", {"obere Grenze"});
  p.text(67, y2, "max cot \xB0");
}

void shear_reinforcement(Page& p) {
  NadEC2& b = p.b();
  p.clause("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
  p.note("(2)", {"Grenzen für die Druckstrebenneigung"_cp});
  cot_theta(p, &b.cot_theta_min, &b.cot_theta_max);
  p.note("(3)", {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"_cp});
  p.value("", "\xE0", "cw", &b.alpha_cw, 136, "%5.2f",
          {"Beiwert zur Berücksichtigung des"_cp, "Spannungszustands im Druckgurt"});
  p.note("", {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft gerissenem Beton"});
  p.pair("", "\xC7", "1", &b.nu1_mode, &b.nu1, Pair::kLong, "%5.3f", "%5.3f",
         func_picture("7a"));
}

void lightweight_struts(Page& p) {
  NadEC2& b = p.b();
  p.clause("11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
  p.note("(1)", {"Festigkeitsabminderungsbeiwert für"_cp, "unter Querkraft geriss. Leichtbeton"});
  eta_pair(p, "1l", &b.nu1_l_mode, &b.nu1_l, func_picture("7b"));
}

void flanges(Page& p) {
  NadEC2& b = p.b();
  p.clause("6.2.4", {"Schubkräfte zwischen Balkensteg"_cp, "und Gurten (Plattenbalken, Doppel-T)"});
  p.value("(4)", "cot \xB0", "fz", &b.cot_theta_fz, 136, "%5.2f",
          {"Druckstrebenneigung für Zuggurte"_cp});
  p.value("", "cot \xB0", "fd", &b.cot_theta_fd, 136, "%5.2f",
          {"Druckstrebenneigung für Druckgurte"_cp});
  p.value("(6)", "k", "", &b.k_flange, 136, "%5.2f",
          {"Beiwert für die aufnehmbare Zug-"_cp, "spannung ohne Anschlussbewehrung"});
}

void joints(Page& p) {
  NadEC2& b = p.b();
  p.clause("6.2.5", {"Schubkraftübertragung in Fugen"_cp});
  Add_NAD_EC2_Row(p.slot(), p.y, 33, "(1)", "", "", kFontSymbol);
  p.lines(p.y, {"Rauhigkeitsbeiwerte c, \xC6 und \xC7", "in Abhängigkeit von der"_cp,
                "Oberflächenkategorie"_cp});
  p.text(67, p.y + 22, "c");
  p.text(115, p.y + 22, "\xC6");
  p.text(163, p.y + 22, "\xC7");
  p.grey_line(62, 197, p.y + 33);
  p.y += 40;
  for (int i = 0; i < kNadEC2Surfaces; ++i) {
    Add_NAD_EC2_Row(p.slot(), p.y, 18, "", "", "", kFontSymbol);
    p.field(62, p.y, &b.joint_c[i], "%4.2f");
    p.field(110, p.y, &b.joint_mu[i], "%4.2f");
    p.field(158, p.y, &b.joint_nu[i], "%4.2f");
    p.text(206, p.y, std::string(b.surface_names[i], strnlen(b.surface_names[i], 11)).c_str(),
           kFontText);
    p.y += 18;
  }
}

void fatigue(Page& p) {
  NadEC2& b = p.b();
  p.clause("6.8.4", {"Nachweis gegen Ermüdung für"_cp, "Beton- und Spannstahl"});
  p.value("(1)", "\xC0", "F,fat", &b.gamma_f_fat, 136, "%5.2f",
          {"Sicherheitsbeiwert für die"_cp, "Einwirkungen"});
  if (!part(kEC2PartBuildings)) return;
  p.clause("6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder",
                     "Querkraftbeanspruchung"});
  p.value("(1)", "k", "1", &b.k1_fatigue, 136, "%5.2f",
          {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
}

void cracks(Page& p) {
  NadEC2& b = p.b();
  p.clause("7.3.4", {"Berechnung der Rissbreite"});
  p.note("(3)", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
                 "Rissbild"});
  p.value("", "k", "3", &b.k3_crack, 136, "%5.2f", {});
  p.value("", "k", "4", &b.k4_crack, 136, "%5.3f", {});
}

void deflection(Page& p, int editable) {
  NadEC2& b = p.b();
  static const char* const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                         "Kragträger"_cp};
  p.clause("7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
  const int y = p.y;
  p.note("(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des"_cp, "statischen Systems"});
  if (!editable) p.text(301, y + 17, "(vgl. Tabelle 7.4N)", kFontText);
  for (int i = 0; i < 5; ++i) {
    Add_NAD_EC2_Row(p.slot(), p.y, 18, "", "", "", kFontSymbol);
    p.symbol(67, p.y, "K", systems[i]);
    p.field(141, p.y, &b.k_slenderness[i], "%5.2f");
    p.y += 18;
  }
}

// The mode pairs of the minimum reinforcement: with a non-zero variant, mode 2 shows that
// the annex's rule applies instead of a field, and mode 1 no "x" beside the second button.
void minimum_pair(Page& p, const char* paragraph, const char* sub, int* mode, double* v,
                  const char* format1, const char* format2, const char* picture) {
  const bool german = p.b().variant != 0;
  const int y1 = p.y;
  if (!german || *mode == 1) {
    p.pair(paragraph, "A", sub, mode, v, Pair::kShort, format1, format2, picture, &field_active,
           &field_active, !german);
    return;
  }
  p.pair(paragraph, "A", sub, mode, nullptr, Pair::kShort, format1, format2, picture);
  p.text(105, y1, "(Fkt. wird ignoriert)", kFontText);
  p.symbol(67, y1 + 18, "A", sub);
  p.text(105, y1 + 18, "s. NA-DE");
}

void minimum(Page& p) {
  NadEC2& b = p.b();
  if (part(kEC2PartBeamMinimum)) {
    p.clause("9.2.1.1", {"Mindestbewehrung für Balken [cm²]"_cp});
    minimum_pair(p, "(1)", "s,min", &b.as_min_beam_mode, &b.as_min_beam, "%5.2f", "%5.2f",
                 func_picture("5"));
  }
  if (part(kEC2PartBeta1)) {
    p.clause("9.2.1.2", {"Mindeststützmomente"_cp, "an gelenkigen Endauflagern"});
    p.value("(1)", "\xBB", "1", &b.beta1, 136, "%5.3f",
            {"Anteil des größten Feldmoments"_cp, "am Stützmoment"_cp});
  }
  if (part(kEC2PartBeta2)) {
    p.clause("9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
    p.value("(1)", "\xBB", "2", &b.beta2, 136, "%5.3f",
            {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
  }
  if (part(kEC2PartShearMinimum)) {
    p.clause("9.2.2", {"Querkraftbewehrung"});
    p.note("(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
    const int y1 = p.y;
    if (b.variant == 0 || b.rho_w_min_mode == 1) {
      p.pair("", "\xCB", "w,min", &b.rho_w_min_mode, &b.rho_w_min, Pair::kShort, "%5.3f",
             "%5.3f", func_picture("6"));
    } else {
      p.pair("", "\xCB", "w,min", &b.rho_w_min_mode, nullptr, Pair::kShort, "%5.3f", "%5.3f",
             func_picture("6"));
      p.text(105, y1, "(Fkt. wird ignoriert)", kFontText);
      p.symbol(67, y1 + 18, "\xCB", "w,min");
      p.text(105, y1 + 18, "s. NA-DE");
    }
  }
}

// 9.5.2(2) of buildings and of bridges.
void columns(Page& p, int* mode, double* v, double* floor) {
  p.clause("9.5.2", {"Mindestbewehrung für Stützen [cm²]"_cp});
  p.pair("(2)", "A", "s,min", mode, v, Pair::kShort, "%5.2f", "%5.3f", func_picture("3a"));
  Add_NAD_EC2_Row(p.slot(), p.y, 18, "", "", "", kFontSymbol);
  p.symbol(55, p.y, "   min A", "s,min");
  p.field(136, p.y, floor, "%5.3f");
  p.symbol(182, p.y, "A", "c");
  p.y += 18;
}

void walls(Page& p) {
  NadEC2& b = p.b();
  p.clause("9.6.2", {"Vertikale Mindestbewehrung", "für Wände [cm²]"_cp});
  minimum_pair(p, "(1)", "s,vmin", &b.as_vmin_wall_mode, &b.as_vmin_wall, "%5.2f", "%5.3f",
               func_picture("3b"));
}

void rows_1992_1_1(Page& p, int editable) {
  NadEC2& b = p.b();
  if (part(kEC2PartFactors)) factors(p);
  strength_factors(p);
  if (part(kEC2PartCover)) cover(p, editable);
  if (part(kEC2PartImperfection)) imperfection(p);
  if (part(kEC2PartRedistribution)) redistribution(p);
  if (part(kEC2PartSlenderness)) slenderness(p);
  if (part(kEC2PartGammaCe)) {
    p.clause("5.8.6", {"Allgemeines Verfahren zur Ermittlung",
                       "der Knicksicherheit (Th.II.O. im Zust.2)"});
    p.value("(3)", "\xC0", "cE", &b.gamma_ce, 136, "%5.2f",
            {"Sicherheitsbeiwert für den E-Modul"_cp, "zur Berechnung von Formänderungen"_cp});
  }
  if (part(kEC2PartShear)) shear(p);
  if (part(kEC2PartTorsion)) torsion(p);
  if (part(kEC2PartShearLight)) lightweight_shear(p);
  if (part(kEC2PartTorsionLight)) lightweight_torsion(p);
  if (part(kEC2PartPlainShear)) plain_shear(p);
  if (part(kEC2PartShear)) {
    if (part(kEC2PartBuildings)) shear_reinforcement(p);
    if (part(kEC2PartShearLight)) lightweight_struts(p);
    if (part(kEC2PartFlanges)) flanges(p);
    if (part(kEC2PartJoints)) joints(p);
  }
  if (part(kEC2PartFatigue)) fatigue(p);
  if (part(kEC2PartCracks)) cracks(p);
  if (part(kEC2PartDeflection)) deflection(p, editable);
  if (part(kEC2PartSpacing)) {
    p.clause("8.2", {"Stababstände von Betonstählen"_cp});
    p.value("(2)", "k", "1", &b.k1_spacing, 136, "%5.2f",
            {"Beiwert für den lichten Abstand zw."_cp, "parellelen Einzelstählen od. Stahllagen"_cp});
  }
  minimum(p);
  if (part(kEC2PartColumns) && part(kEC2PartBuildings))
    columns(p, &b.as_min_column_mode, &b.as_min_column, &b.as_min_column_floor);
  if (part(kEC2PartWalls)) walls(p);
}

void rows_1992_1_2(Page& p) {
  NadEC2& b = p.b();
  p.clause("3.2.3", {"Betonstahl"});
  const int y = p.y;
  p.note("(5)", {"Betonstahl-Klasse"});
  p.text(67, y, "Klasse");
  Add_Radio_Button_to_View_Area(p.slot(), 132, y, "N", kFontSymbol, BLACK_CI, 0,
                                &b.rebar_class_fire, &field_active);
  Add_Radio_Button_to_View_Area(p.slot(), 182, y, "X", kFontSymbol, BLACK_CI, 1,
                                &b.rebar_class_fire, &field_active);
  p.clause("3.3.3", {"thermische Leitfähigkeit des Betons"_cp});
  const int y1 = p.y;
  p.pair("(1)", "\xC5", "c", &b.lambda_c_mode, b.lambda_c_mode == 1 ? nullptr : &b.lambda_c,
         Pair::kShort, "%5.3f", "%5.3f", func_picture("4"));
  if (b.lambda_c_mode == 1) p.text(87, y1, "=  Grenzwert", kFontText);
  p.clause("6.1", {"Hochfester Beton"});
  const int y2 = p.y;
  p.note("(5)", {"Beton-Klasse für hochfesten Beton"_cp});
  p.text(62, y2, "Klasse");
  const char* const classes[] = {"1", "2", "3"};
  for (int i = 0; i < 3; ++i)
    Add_Radio_Button_to_View_Area(p.slot(), 127 + 30 * i, y2, classes[i], kFontSymbol, BLACK_CI,
                                  i + 1, &b.hsc_class_fire, &field_active);
  // The German annex fixes k and k_m at 1.0.
  int* fire_active = b.variant != 0 ? &always_off : &field_active;
  if (part(kEC2PartFireColumns)) {
    p.clause("6.4.2.1", {"Stützen und Wände"_cp});
    p.value("(3)", "k", "", &b.k_fire_column, 136, "%5.3f",
            {"Beiwert für die Querschnittsreduktion"_cp, "bei hochfestem Beton"}, fire_active);
  }
  if (part(kEC2PartFireBeams)) {
    p.clause("6.4.2.2", {"Balken und Platten"});
    p.value("(2)", "k", "m", &b.k_m_fire, 136, "%5.3f",
            {"Beiwert für die Momententragfähigkeit"_cp, "bei hochfestem Beton"}, fire_active);
  }
}

void rows_1992_2(Page& p) {
  NadEC2& b = p.b();
  if (part(kEC2PartFactors)) {
    p.clause("2.4.2.4", {"Teilsicherheitsbeiwerte für"_cp, "Beton und Betonstahl nach Tab. 2.1DE"});
    situation_rows(p, b.gamma_c_bridge, b.gamma_s_bridge);
    p.clause("5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit",
                        "und der Ermüdung"_cp});
    factor_heads(p, "(1)P", "r", "sup", "r", "inf", "");
    Add_NAD_EC2_Row(p.slot(), p.y, 18, "", "", "sofortiger oder ohne Verbund", kFontText);
    p.field(76, p.y, &b.r_sup_immediate, "%5.2f");
    p.field(136, p.y, &b.r_inf_immediate, "%5.2f");
    p.y += 18;
    if (part(kEC2PartSituations)) {
      Add_NAD_EC2_Row(p.slot(), p.y, 18, "", "", "Nachträglicher Verbund"_cp, kFontText);
      p.field(76, p.y, &b.r_sup_post, "%5.2f");
      p.field(136, p.y, &b.r_inf_post, "%5.2f");
      p.y += 18;
    }
  }
  strength_reduction(p, "(101)P", &b.alpha_cc_bridge, "(102)P", &b.alpha_ct_bridge);
  if (part(kEC2PartShear)) {
    p.clause("6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    c_rd(p, "(101)", "Rd,c", &b.c_rdc_bridge, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    v_min(p, "min", &b.v_min_bridge_mode, &b.v_min_bridge, func_picture("2a"), true);
    p.value("", "k", "1", &b.k1_shear_bridge, 136, "%5.2f", {});
    p.clause("6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    p.note("(2)", {"Grenzen für die Druckstrebenneigung"_cp});
    cot_theta(p, &b.cot_theta_min_bridge, &b.cot_theta_max_bridge);
    p.value("(103)", "\xE0", "cw", &b.alpha_cw_bridge, 136, "%5.2f",
            {"Beiwert zur Berücksichtigung des"_cp, "Spannungszustands im Druckgurt"});
    p.pair("", "\xC7", "1", &b.nu1_bridge_mode, &b.nu1_bridge, Pair::kLong, "%5.3f", "%5.3f",
           nullptr);
  }
  if (part(kEC2PartFatigue)) {
    p.clause("6.8.7", {"Nachweis gegen Ermüdung des"_cp, "Betons unter Druck- oder",
                       "Querkraftbeanspruchung"});
    p.value("(101)", "k", "1", &b.k1_fatigue_bridge, 136, "%5.2f",
            {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
  }
  if (part(kEC2PartAlphaCc)) {
    p.clause("7.2", {"Begrenzung der Spannungen"});
    p.value("(102)", "k", "1", &b.k1_stress, 136, "%5.2f",
            {"Faktor für zulässige"_cp, "Betondruckspannung"});
    p.value("(3)", "k", "2", &b.k2_stress, 136, "%5.2f",
            {"Faktor fü Betondruckspannung"_cp, "(lineares Kriechen)"});
    p.value("(5)", "k", "3", &b.k3_stress, 136, "%5.2f", {"Faktor fü Stahlspannung"_cp});
    p.value("(5)", "k", "4", &b.k4_stress, 136, "%5.2f",
            {"Faktor fü Stahlspannung"_cp, "(infolge indirekter Einwirkung)"});
    p.value("(5)", "k", "5", &b.k5_stress, 136, "%5.2f", {"Faktor fü Spannstahlspannung"_cp});
  }
  if (part(kEC2PartColumns))
    columns(p, &b.as_min_column_bridge_mode, &b.as_min_column_bridge,
            &b.as_min_column_floor_bridge);
}

}  // namespace

int Add_NAD_EC2_Row(int slot, int y, int height, const char* chapter, const char* symbol,
                    const char* explanation, int font) {
  if (height > 0) {
    Add_Box_to_View_Area(slot, 4, y - 5, 56, y + height, row_colour);
    Add_Box_to_View_Area(slot, 200, y - 5, 382, y + height, row_colour);
  }
  if (chapter != nullptr && *chapter) Add_Text_to_View_Area(slot, 10, y, chapter, font, BLACK_CI, 0);
  if (symbol != nullptr && *symbol) Add_Text_to_View_Area(slot, 67, y, symbol, font, BLACK_CI, 0);
  if (explanation != nullptr && *explanation)
    Add_Text_to_View_Area(slot, 206, y, explanation, font, BLACK_CI, 0);
  return y + height;
}

int Edit_NAD_EC2(int slot, NadEC2* block, int editable) {
  Set_NAD_EC2_Parts();
  if (!colours_made) {
    row_colour = Nearest_RGB_Color(234, 255, 251);
    title_colour = Nearest_RGB_Color(205, 254, 244);
    grey = Nearest_RGB_Color(130, 130, 130);
    colours_made = true;
  }
  field_active = editable != 0 ? 1 : 0;
  Clear_View_Area(slot);
  if (block == nullptr || View_Area_Record(slot) == nullptr) return 0;
  Page p(slot, block);
  if (p.section(20, "EN 1992-1-1 (Eurocode 2, Hochbau)", &NadEC2_Open_Hochbau))
    rows_1992_1_1(p, editable);
  if (part(kEC2PartFire) &&
      p.section(p.y + 30, "EN 1992-1-2 (Eurocode 2, Brandfall)", &NadEC2_Open_Brandfall))
    rows_1992_1_2(p);
  if (part(kEC2PartBridges) &&
      p.section(p.y + 30, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, &NadEC2_Open_Bruecken))
    rows_1992_2(p);
  if (block->variant != 0) {
    block->k_fire_column = 1.0;
    block->k_m_fire = 1.0;
  }
  Update_View_Area(slot);
  return 1;
}
