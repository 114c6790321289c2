// The EC3 pages of the annex editor (see ec3_page.h).
//
// Positions are pixels of the view area's content, measured from a section's title y t.
// Rows have two bands in the row colour, the chapter column (x 4 to 56) and the explanation
// column (x 200 to 382).
#include "annex/ec3_page.h"

#include "annex/annex_state.h"
#include "annex/ec3_parts.h"
#include "annex/nad_page.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

int& always_on = Annex_State.ec3_page.always_on;
int& field_active = Annex_State.ec3_page.field_active;
int& f_active = Annex_State.ec3_page.f_active;
int& kc_choice_active = Annex_State.ec3_page.kc_choice_active;
int& kc_field_active = Annex_State.ec3_page.kc_field_active;
bool& colours_made = Annex_State.ec3_page.colours_made;
int& row_colour = Annex_State.ec3_page.row_colour;
int& title_colour = Annex_State.ec3_page.title_colour;
int& grey = Annex_State.ec3_page.grey;
// The general page draws the bands of rows in the text font two pixels shorter.
bool& general_page = Annex_State.ec3_page.general_page;

bool part(int position) { return NadEC3_Part[position] != 0; }

void make_colours() {
  if (colours_made) return;
  row_colour = Nearest_RGB_Color(234, 255, 251);
  title_colour = Nearest_RGB_Color(205, 254, 244);
  grey = Nearest_RGB_Color(192, 192, 192);
  colours_made = true;
}

void activity(int editable) {
  field_active = editable != 0 ? 1 : 0;
}

void bands(int slot, int top, int bottom) {
  Add_Box_to_View_Area(slot, 4, top, 56, bottom, row_colour);
  Add_Box_to_View_Area(slot, 200, top, 382, bottom, row_colour);
}

int row(int slot, int y, int height, const char* chapter, const char* parameter,
        const char* explanation, int font) {
  const int top = y - (general_page && font == kNadFontText ? 8 : 10);
  const int bottom = height == 1 ? y + 2 : y + height;
  bands(slot, top, bottom);
  // Chapter numbers and parameters in the symbol font, explanations in the text font; the
  // column heads all in the title font.
  const bool heads = font == kNadFontTitle;
  const int symbol_font = heads ? font : kNadFontSymbol;
  if (chapter && *chapter) Add_Text_to_View_Area(slot, 10, y, chapter, symbol_font, BLACK_CI, 0);
  if (parameter && *parameter)
    Add_Text_to_View_Area(slot, 67, y, parameter, symbol_font, BLACK_CI, 0);
  if (explanation && *explanation)
    Add_Text_to_View_Area(slot, 206, y, explanation, heads ? font : kNadFontText, BLACK_CI, 0);
  return bottom;
}

void text(int slot, int x, int y, const char* t, int font = kNadFontText, int colour = BLACK_CI) {
  Add_Text_to_View_Area(slot, x, y, t, font, colour, 0);
}

void field(int slot, int x, int y, double* value, const char* format = "%5.2f",
           int* active = &field_active) {
  Add_Float_Field_to_View_Area(slot, x, y, value, format, kNadFontSymbol, BLACK_CI, active);
}

// γ with its subscript, the field at x 136 and the explanation.
void value_row(int slot, int y, const char* subscript, double* value, const char* explanation) {
  row(slot, y, 8, "", "", "", kNadFontText);
  Nad_Page_Symbol(slot, 67, y, "\xC0", subscript);
  field(slot, 136, y, value);
  text(slot, 206, y, explanation);
}

// The title band; with the section expanded its spacer and column heads. Returns whether it
// is expanded.
bool section(int slot, int t, const char* title, int* open, bool starts_expanded) {
  Nad_Page_Title_Band(slot, t, title, title_colour, open, &always_on);
  if (!*open) return false;
  if (starts_expanded)
    row(slot, t + 24, 6, "", "", "", kNadFontSymbol);
  else
    row(slot, t + 19, 11, "", "", "", kNadFontSymbol);
  Nad_Page_Column_Heads(slot, t + 30, row);
  return true;
}

// The rows of γM0, γM1 and, with part 1, γM2 from p; returns the p below them.
int factor_rows(int slot, int p, double* m0, double* m1, double* m2, bool bolts) {
  value_row(slot, p, "M0", m0, "Querschnittsversagen");
  p += 18;
  value_row(slot, p, "M1", m1, "Stabilitätsversagen"_cp);
  p += 18;
  if (!part(kEC3PartFracture)) return p;
  value_row(slot, p, "M2", m2, "Bruchversagen infolge Zug");
  if (bolts && part(kEC3PartShortTitle)) {
    row(slot, p + 11, 18, "", "", "Beanspruchbarkeit von Schraube,", kNadFontText);
    row(slot, p + 22, 18, "", "", "Schweißnaht, Blech auf Lochleibung"_cp, kNadFontText);
    return p + 40;
  }
  return p + 18;
}

// 6.3.2.2 and 6.3.2.3 from e; returns the y below.
int buckling(int slot, int e, NadEC3_1* g, int editable) {
  static const int kBands[][2] = {{-10, 30}, {18, 51},   {41, 69},   {59, 87},  {77, 110},
                                  {100, 128}, {118, 151}, {141, 187}, {177, 210}};
  for (const auto& b : kBands) bands(slot, e + b[0], e + b[1]);
  text(slot, 10, e + 10, "6.3.2.2", kNadFontSymbol);
  text(slot, 206, e + 10, "Biegedrillknicken");
  text(slot, 10, e + 28, "(2)", kNadFontSymbol);
  Add_Check_Box_to_View_Area(slot, 62, e + 28, "", kNadFontText, BLACK_CI, &g->modify_chi_lt,
                             &field_active);
  text(slot, 67, e + 23, "Faktor f zur Modifizierung");
  text(slot, 206, e + 23, "Allgemeiner Fall");
  text(slot, 67, e + 34, "von ╝      ansetzen"_cp);
  text(slot, 94, e + 35, "LT");
  text(slot, 10, e + 51, "6.3.2.3", kNadFontSymbol);
  text(slot, 206, e + 43, "Biegedrillknicken gewalzter oder");
  text(slot, 206, e + 54, "gleichartig geschweißter Querschnitte"_cp);
  text(slot, 10, e + 69, "(1)", kNadFontSymbol);
  text(slot, 67, e + 69, "┼"_cp, kNadFontSymbol);
  text(slot, 76, e + 71, "LT,0");
  field(slot, 136, e + 69, &g->lambda_lt0);
  text(slot, 206, e + 69, "Schlankheitsgrad Gl. (6.57)");
  text(slot, 67, e + 87, "╗"_cp, kNadFontSymbol);
  field(slot, 136, e + 87, &g->beta);
  text(slot, 206, e + 87, "Korrekturfaktor Gl. (6.57)");
  text(slot, 10, e + 110, "(2)", kNadFontSymbol);
  Add_Check_Box_to_View_Area(slot, 67, e + 110, "", kNadFontText, BLACK_CI, &g->f_given,
                             &field_active);
  text(slot, 67, e + 110, "Faktor f vorgeben");
  text(slot, 206, e + 110, "Abminderungsfaktor ╝"_cp);
  text(slot, 309, e + 111, "LT");
  // f, or kc from the table, or kc given: the fields of the other choices rest.
  f_active = editable && g->f_given ? 1 : 0;
  kc_choice_active = editable && !g->f_given ? 1 : 0;
  kc_field_active = editable && !g->f_given && !g->kc_from_table ? 1 : 0;
  text(slot, 67, e + 128, "f", kNadFontSymbol);
  field(slot, 136, e + 128, &g->f, "%5.3f", &f_active);
  text(slot, 10, e + 151, "(2)", kNadFontSymbol);
  Add_Radio_Button_to_View_Area(slot, 67, e + 151, "aus Tabelle 6.6", kNadFontText, BLACK_CI, 1,
                                &g->kc_from_table, &kc_choice_active);
  Add_Radio_Button_to_View_Area(slot, 67, e + 169, "k   vorgeben", kNadFontText, BLACK_CI, 0,
                                &g->kc_from_table, &kc_choice_active);
  text(slot, 73, e + 171, "c", kNadFontText, kc_choice_active ? BLACK_CI : grey);
  text(slot, 206, e + 151, "Abminderungsfaktor ╝"_cp);
  text(slot, 309, e + 152, "LT");
  text(slot, 206, e + 162, "Korrekturbeiwert k");
  text(slot, 294, e + 163, "c");
  Nad_Page_Symbol(slot, 67, e + 187, "k", "c");
  field(slot, 136, e + 187, &g->kc, "%5.3f", &kc_field_active);
  return e + 210;
}

int general_section(int slot, int t, NadEC3_1* g, int editable) {
  if (!section(slot, t, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &NadEC3_Open_Grundnorm, true))
    return t + 30;
  row(slot, t + 60, 23, "6.1", "", "Allgemeines", kNadFontSymbol);
  int p = t + 83;
  if (part(kEC3PartGeneral)) {
    row(slot, t + 83, 18, "(1)", "", "", kNadFontSymbol);
    text(slot, 206, t + 78, "Teilsicherheitsbeiwerte für"_cp);
    text(slot, 206, t + 89, "Baustahl");
    if (!part(kEC3PartShortTitle)) {
      text(slot, 67, t + 78, "ständige und vorüber-"_cp);
      text(slot, 67, t + 89, "gehende Situation");
    }
    p = factor_rows(slot, t + 112, &g->gamma_m0, &g->gamma_m1, &g->gamma_m2, true);
    if (part(kEC3PartAccidental)) {
      row(slot, p + 11, 18, "", "", "", kNadFontText);
      text(slot, 67, p + 6, "außergewöhnliche"_cp);
      text(slot, 67, p + 17, "Situation");
      p = factor_rows(slot, p + 40, &g->gamma_m0_accidental, &g->gamma_m1_accidental,
                      &g->gamma_m2_accidental, false);
    }
  }
  if (part(kEC3PartBuckling)) p = buckling(slot, p, g, editable);
  return p + 30;
}

// A collapsed-at-start section with one clause and one γ: EN 1993-1-2 and EN 1993-6.
int single_factor_section(int slot, int t, const char* title, int* open, const char* clause,
                          const char* heading, const char* subscript, double* value,
                          const char* explanation) {
  if (!section(slot, t, title, open, false)) return t + 30;
  row(slot, t + 60, 18, clause, "", heading, kNadFontSymbol);
  row(slot, t + 78, 18, "(1)", "", "", kNadFontSymbol);
  Nad_Page_Symbol(slot, 67, t + 78, "\xC0", subscript);
  field(slot, 136, t + 78, value);
  text(slot, 206, t + 78, explanation);
  return t + 126;
}

int fire_section(int slot, int t, NadEC3_1* g) {
  return single_factor_section(slot, t, "EN 1993-1-2 (Eurocode 3, Brandfall)",
                               &NadEC3_Open_Brandfall, "2.3", "Mechanisches Verhalten", "M,fi",
                               &g->gamma_m_fi, "Materialsicherheit (Brandfall)");
}

int joints_section(int slot, int t, NadEC3_8* c) {
  if (!section(slot, t, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, &NadEC3_Open_Anschluesse, true))
    return t + 30;
  row(slot, t + 60, 23, "2.2", "", "Allgemeine Anforderungen", kNadFontSymbol);
  row(slot, t + 83, 18, "(2)", "", "", kNadFontSymbol);
  text(slot, 206, t + 78, "Teilsicherheitsbeiwerte für"_cp);
  text(slot, 206, t + 89, "Anschlüsse"_cp);
  struct Row {
    const char* subscript;
    double* value;
    const char* explanation;
  };
  const Row rows[] = {{"M3", &c->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)"},
                      {"M3,ser", &c->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)"},
                      {"M4", &c->gamma_m4, "Injektionsschrauben"},
                      {"M6,ser", &c->gamma_m6_ser, "Bolzen (GZG)"},
                      {"M7", &c->gamma_m7, "Vorspannung hochfester Schrauben"},
                      {"M5", &c->gamma_m5, "Hohlprofile in Fachwerken"}};
  int y = t + 106;
  for (const Row& r : rows) {
    value_row(slot, y, r.subscript, r.value, r.explanation);
    y += 18;
  }
  row(slot, t + 214, 7, "", "", "", kNadFontSymbol);
  return t + 251;
}

int plates_section(int slot, int t, NadEC3_8* c) {
  if (!section(slot, t, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &NadEC3_Open_Plattenbeulen,
               false))
    return t + 30;
  row(slot, t + 60, 18, "3.3", "", "Schubverzerrungen", kNadFontSymbol);
  row(slot, t + 78, 30, "(1)", "Anmerk.", "", kNadFontSymbol);
  Add_Radio_Button_to_View_Area(slot, 142, t + 78, "2", kNadFontSymbol, BLACK_CI, 2,
                                &c->shear_lag_note, &field_active);
  Add_Radio_Button_to_View_Area(slot, 182, t + 78, "3", kNadFontSymbol, BLACK_CI, 3,
                                &c->shear_lag_note, &field_active);
  text(slot, 206, t + 78, "Anmerkungen");
  row(slot, t + 108, 18, "5.1", "", "Schubbeulen", kNadFontSymbol);
  row(slot, t + 126, 18, "(2)", "┴"_cp, "", kNadFontSymbol);
  field(slot, 136, t + 126, &c->eta);
  text(slot, 206, t + 126, "Beiwert");
  return t + 174;
}

int fatigue_section(int slot, int t, NadEC3_8* c) {
  if (!section(slot, t, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, &NadEC3_Open_Ermuedung, false))
    return t + 30;
  row(slot, t + 60, 23, "3", "", "Bemessungskonzepte", kNadFontSymbol);
  row(slot, t + 83, 25, "(7)", "", "", kNadFontSymbol);
  text(slot, 206, t + 78, "Teilsicherheitsbeiwerte für"_cp);
  text(slot, 206, t + 89, "die Ermüdungsfestigkeit"_cp);
  text(slot, 67, t + 78, "     Schadensfolgen       ");
  text(slot, 67, t + 89, "  niedrig             hoch");
  row(slot, t + 108, 8, "", "", "", kNadFontText);
  field(slot, 67, t + 108, &c->gamma_mf_low_tolerant);
  field(slot, 136, t + 108, &c->gamma_mf_high_tolerant);
  text(slot, 206, t + 108, "Schadenstoleranz");
  row(slot, t + 126, 8, "", "", "", kNadFontText);
  field(slot, 67, t + 126, &c->gamma_mf_low_safe_life);
  field(slot, 136, t + 126, &c->gamma_mf_high_safe_life);
  text(slot, 206, t + 126, "Versagen ohne Vorankündigung"_cp);
  text(slot, 37, t + 117, "\xC0", kNadFontSymbol);
  text(slot, 45, t + 119, "Mf");
  return t + 174;
}

int crane_section(int slot, int t, NadEC3_8* c) {
  return single_factor_section(slot, t, "EN 1993-6 (Eurocode 3, Kranbahnen)",
                               &NadEC3_Open_Kranbahnen, "7.5", "Elastisches Verhalten", "M,ser",
                               &c->gamma_m_ser, "Materialsicherheit (GZG)");
}

}  // namespace

void Edit_NAD_EC3_1(int slot, int* y, NadEC3_1* part_1, int editable) {
  if (y == nullptr || part_1 == nullptr) return;
  Set_NAD_EC3_Parts();
  make_colours();
  activity(editable);
  general_page = true;
  *y = general_section(slot, *y, part_1, editable);
  if (part(kEC3PartFire)) *y = fire_section(slot, *y, part_1);
  general_page = false;
}

void Edit_NAD_EC3_8(int slot, int* y, NadEC3_8* part_8, int editable) {
  if (y == nullptr || part_8 == nullptr) return;
  Set_NAD_EC3_Parts();
  make_colours();
  activity(editable);
  if (part(kEC3PartGeneral) && part(kEC3PartShortTitle) && part(kEC3PartJoints))
    *y = joints_section(slot, *y, part_8);
  if (part(kEC3PartPlates)) *y = plates_section(slot, *y, part_8);
  if (part(kEC3PartFatigue)) *y = fatigue_section(slot, *y, part_8);
  if (part(kEC3PartCraneRunways)) *y = crane_section(slot, *y, part_8);
}

int Edit_NAD_EC3(int slot, NadEC3* block, int editable) {
  Clear_View_Area(slot);
  if (block == nullptr || View_Area_Record(slot) == nullptr) return 0;
  int y = 20;
  Edit_NAD_EC3_1(slot, &y, &block->general, editable);
  Edit_NAD_EC3_8(slot, &y, &block->connection, editable);
  Update_View_Area(slot);
  return 1;
}
