// The EC5 page of the annex editor (see ec5_page.h).
//
// Positions are pixels of the view area's content, measured from a group's title y.
#include "annex/ec5_page.h"

#include <string>

#include "annex/annex_state.h"
#include "annex/ec5_parts.h"
#include "annex/nad_page.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

constexpr const char* kStrip = "NAD\\EC5-Bildleiste.bmp";
constexpr int kFontHeading = 0x21004;
constexpr int kFontNote = 0x41006;
constexpr int kCollapsed = 25;

// Rows and width of each picture in the strip.
struct StripPicture {
  int y1, y2, width;
};
constexpr StripPicture kPictures[10] = {{0, 0, 0},       {0, 130, 368},   {142, 237, 368},
                                        {244, 304, 368}, {310, 415, 368}, {418, 541, 368},
                                        {540, 697, 376}, {700, 829, 376}, {832, 944, 376},
                                        {940, 1049, 376}};
// The numbers the draw items point to.
int picture_numbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

int& always_on = Annex_State.ec5_page.always_on;
int& field_active = Annex_State.ec5_page.field_active;
int& crack_fields_active = Annex_State.ec5_page.crack_fields_active;
int& crack_rule_two = Annex_State.ec5_page.crack_rule_two;
NadEC5*& edited = Annex_State.ec5_page.edited;
bool& colours_made = Annex_State.ec5_page.colours_made;
int& row_colour = Annex_State.ec5_page.row_colour;
int& title_colour = Annex_State.ec5_page.title_colour;

bool part(int position) { return NadEC5_Part[position] != 0; }

void text(int slot, int x, int y, const char* t, int font = kNadFontText) {
  Add_Text_to_View_Area(slot, x, y, t, font, BLACK_CI, 0);
}

void field(int slot, int x, int y, double* value, const char* format = "%4.2f",
           int* active = &field_active) {
  Add_Float_Field_to_View_Area(slot, x, y, value, format, kNadFontSymbol, BLACK_CI, active);
}

void picture(int slot, int number, int x1, int y1, int x2, int y2) {
  Add_Draw_Function_to_View_Area(slot, x1, y1, x2, y2, &picture_numbers[number],
                                 Draw_NAD_EC5_Picture);
}

// The title band of a group; returns whether it is expanded.
bool group(int slot, int y, const char* title, int index) {
  Nad_Page_Title_Band(slot, y, title, title_colour, &NadEC5_Open[index], &always_on);
  return NadEC5_Open[index] != 0;
}

int material(int slot, int y, NadEC5& b) {
  if (!group(slot, y, "Materialsicherheitsbeiwerte", 0)) return y + kCollapsed;
  picture(slot, 1, 16, y + 13, 410, y + 153);
  field(slot, 201, y + 49, &b.gamma_solid);
  field(slot, 201, y + 71, &b.gamma_glulam);
  field(slot, 201, y + 125, &b.gamma_accidental);
  picture(slot, 2, 16, y + 148, 410, y + 288);
  field(slot, 201, y + 183, &b.gamma_fire);
  return y + 263;
}

int kmod(int slot, int y, NadEC5& b) {
  if (!group(slot, y, "Modifikationsbeiwerte", 1)) return y + kCollapsed;
  text(slot, 16, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", kFontNote);
  picture(slot, 6, 16, y + 35, 410, y + 175);
  for (int d = 0; d < kEc5DurationClasses; ++d)
    for (int s = 0; s < kEc5ServiceClasses; ++s) field(slot, 94 + 54 * s, y + 86 + 18 * d, &b.kmod[d][s]);
  text(slot, 16, y + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", kFontNote);
  picture(slot, 9, 16, y + 195, 410, y + 285);
  Add_Check_Box_to_View_Area(slot, 38, y + 208, std::string(35, ' ').c_str(), kNadFontText,
                             BLACK_CI, &b.short_term_mean, &field_active);
  return y + 310;
}

int kdef(int slot, int y, NadEC5& b) {
  if (!group(slot, y, "Verformungsbeiwerte", 2)) return y + kCollapsed;
  text(slot, 16, y + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", kFontNote);
  picture(slot, 7, 16, y + 35, 410, y + 175);
  for (int s = 0; s < kEc5ServiceClasses; ++s) field(slot, 92 + 54 * s, y + 87, &b.kdef[s]);
  return y + 120;
}

int deflection(int slot, int y, NadEC5& b) {
  if (!group(slot, y, "Verformungsgrenzwerte", 3)) return y + kCollapsed;
  text(slot, 16, y + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp, kFontNote);
  picture(slot, 3, 16, y + 35, 410, y + 140);
  double* const limits[3][2] = {{&b.winst_normal, &b.winst_cantilever},
                                {&b.wfin_normal, &b.wfin_cantilever},
                                {&b.wnet_normal, &b.wnet_cantilever}};
  for (int i = 0; i < 3; ++i) {
    field(slot, 106, y + 90 + 21 * i, limits[i][0], "%3.0f");
    field(slot, 170, y + 90 + 21 * i, limits[i][1], "%3.0f");
  }
  return y + 165;
}

int crack(int slot, int y, NadEC5& b, int editable) {
  if (!group(slot, y, "Tragfähigkeit: Rissfaktor"_cp, 4)) return y + kCollapsed;
  picture(slot, 4, 16, y + 10, 410, y + 170);
  Add_Radio_Button_to_View_Area(slot, 114, y + 73, "        ", kNadFontText, BLACK_CI, 1,
                                &b.crack_rule, &field_active);
  Add_Radio_Button_to_View_Area(slot, 114, y + 116, "        ", kNadFontText, BLACK_CI, 2,
                                &b.crack_rule, &field_active);
  // Fixed when the page is built: the other button takes effect at the next build.
  crack_fields_active = editable && b.crack_rule == 1 ? 1 : 0;
  field(slot, 187, y + 72, &b.kcr_solid, "%4.2f", &crack_fields_active);
  field(slot, 187, y + 90, &b.kcr_other, "%4.2f", &crack_fields_active);
  return y + 185;
}

int torsion(int slot, int y, NadEC5& b) {
  if (!group(slot, y, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp, 5)) return y + kCollapsed;
  picture(slot, 5, 16, y + 10, 410, y + 170);
  field(slot, 290, y + 90, &b.kshape_coefficient);
  field(slot, 290, y + 108, &b.kshape_maximum);
  return y + 140;
}

int serviceability(int slot, int y, NadEC5& b) {
  if (!group(slot, y, "Gebrauchstauglichkeit: 3. Teilnachweis", 6)) return y + kCollapsed;
  picture(slot, 8, 16, y + 10, 410, y + 140);
  const std::string blanks(18, ' ');
  Add_Radio_Button_to_View_Area(slot, 160, y + 94, blanks.c_str(), kNadFontText, BLACK_CI, 1,
                                &b.sls_combination, &field_active);
  Add_Radio_Button_to_View_Area(slot, 160, y + 115, blanks.c_str(), kNadFontText, BLACK_CI, 2,
                                &b.sls_combination, &field_active);
  return y + 160;
}

int buckling(int slot, int y, NadEC5& b) {
  if (!group(slot, y, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 7))
    return y + kCollapsed;
  text(slot, 16, y + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp,
       kFontNote);
  text(slot, 16, y + 45, "Faktor                   (nur für Brettschichtholz)"_cp, kNadFontSymbol);
  field(slot, 76, y + 45, &b.glulam_slenderness);
  return y + 65;
}

// γM of one material: chapter, symbol, field and explanation.
void gamma_row(int slot, int y, const char* chapter, double* value, const char* explanation) {
  Add_NAD_EC5_Row(slot, y, 8, "", "", explanation, kNadFontText);
  if (*chapter) text(slot, 10, y, chapter, kNadFontSymbol);
  Nad_Page_Symbol(slot, 67, y, "\xC0", "M");
  field(slot, 136, y, value, "%5.2f");
}

// A rule switch: chapter lines at y1 and y2, the check box and its text at y2, the
// explanation lines from y1.
void switch_row(int slot, int y1, int y2, const char* chapter, const char* paragraph, int* rule,
                const char* label, const char* line1, const char* line2 = "",
                ViewAreaChangeFct change = nullptr) {
  Add_NAD_EC5_Row(slot, y1, y2 - y1 + 8, "", "", "", kNadFontSymbol);
  if (*chapter) text(slot, 10, y1, chapter, kNadFontSymbol);
  if (*paragraph) text(slot, 10, y2, paragraph, kNadFontSymbol);
  Add_Check_Box_to_View_Area(slot, 62, y2, "", kNadFontText, BLACK_CI, rule, &field_active);
  if (change != nullptr) Set_Field_Change_Function(slot, change);
  text(slot, 67, y2, label);
  text(slot, 206, y1, line1);
  if (*line2) text(slot, 206, y2, line2);
}

void chapter_rows(int slot, int y, NadEC5& b) {
  switch_row(slot, y + 75, y + 98, "2.3.1.2", "(2)P", &b.na_1, "Tabelle NA.1 anwenden",
             "Zuordnung von Einwirkungen zu", "Klassen der Lasteinwirkungsdauer");
  Add_NAD_EC5_Row(slot, y + 121, 8, "", "", "Teilsicherheitsbeiwerte", kNadFontText);
  text(slot, 10, y + 121, "2.4.1", kNadFontSymbol);
  const struct {
    double* value;
    const char* name;
  } rows[] = {{&b.gamma_solid, "Vollholz"},
              {&b.gamma_glulam, "Brettschichtholz"},
              {&b.gamma_clt, "Brettsperrholz"},
              {&b.gamma_lvl, "LVL, Sperrholz, OSB"},
              {&b.gamma_particleboard, "Spanplatten"},
              {&b.gamma_hard_fibreboard, "Harte Faserplatten"},
              {&b.gamma_medium_fibreboard, "Mittelharte Faserplatten"},
              {&b.gamma_mdf, "MDF-Faserplatten"},
              {&b.gamma_soft_fibreboard, "Weiche Faserplatten"},
              {&b.gamma_connections, "Verbindungen"},
              {&b.gamma_punched_plates, "Nagelplatten"},
              {&b.gamma_accidental, "Außergewöhnliche Kombinationen"_cp}};
  for (int i = 0; i < 12; ++i)
    gamma_row(slot, y + 144 + 18 * i, i == 0 ? "Tab. 2.3" : "", rows[i].value, rows[i].name);
  if (b.variant == 0) {
    Add_NAD_EC5_Row(slot, y + 360, 8, "", "", "GZT: Schub", kNadFontText);
    text(slot, 10, y + 360, "6.1.7", kNadFontSymbol);
    Add_NAD_EC5_Row(slot, y + 383, 8, "", "", "Voll- und Brettschichtholz", kNadFontText);
    text(slot, 10, y + 383, "(2)", kNadFontSymbol);
    Nad_Page_Symbol(slot, 67, y + 383, "k", "cr");
    field(slot, 136, y + 383, &b.kcr_solid, "%5.2f");
    Add_NAD_EC5_Row(slot, y + 401, 8, "", "", "Andere", kNadFontText);
    Nad_Page_Symbol(slot, 67, y + 401, "k", "cr");
    field(slot, 136, y + 401, &b.kcr_other, "%5.2f");
    return;
  }
  gamma_row(slot, y + 360, "", &b.gamma_steel_connections, "Stahl in Verbindungen");
  gamma_row(slot, y + 378, "", &b.gamma_gypsum, "Gipskarton, etc.");
  switch_row(slot, y + 396, y + 419, "3.1.3", "", &b.na_4, "Tabelle NA.4 anwenden",
             "Modifikationsbeiwerte");
  switch_row(slot, y + 437, y + 460, "8.3.2", "", &b.na_15, "Tabelle NA.15 anwenden",
             "fax, fhead für profilierte Nägel"_cp);
  switch_row(slot, y + 478, y + 501, "8.3.1.2", "(2)P", &b.na_11, "NA.11 anwenden",
             "Holz-Holz-Nagelverbindungen", "Einschlagtiefen > 4 d");
  // kcr after the German annex: the box shows whether the crack rule is 2.
  crack_rule_two = b.crack_rule == 2 ? 1 : 0;
  switch_row(slot, y + 524, y + 547, "6.1.7", "(2)", &crack_rule_two, "   cr nach NA-DE anwenden",
             "GZT: Schub", "", Set_NAD_EC5_Crack_Rule);
  text(slot, 67, y + 545, "k", kNadFontSymbol);
  switch_row(slot, y + 565, y + 588, "8.5.3", "(2)", &b.threaded_rods, "Gewindestangen nach NA-DE",
             "Gewindestangen zulassen");
  switch_row(slot, y + 606, y + 629, "6.3.3", "(7)", &b.buckling_na,
             "Biegedrillknicken nach NA-DE", "Biegedrillknicknachweis");
  switch_row(slot, y + 647, y + 670, "8.2.4", "(1)", &b.simplified_method,
             "Vereinfachtes Verfahren nach NA-DE", "Verbindungsmittel");
  switch_row(slot, y + 688, y + 711, "9.2.4.2", "", &b.na_20, "NA.20 anwenden",
             "Wandscheiben Verfahren A", "Abminderung d. Tragfähigkeit"_cp);
  switch_row(slot, y + 734, y + 734, "", "", &b.na_21, "NA.21 anwenden",
             "Erhöhung d. Tragfähigkeit"_cp);
  switch_row(slot, y + 757, y + 757, "", "", &b.na_8_1_6, "NA.8.1.6 anwenden", "Zugverbindungen");
  switch_row(slot, y + 780, y + 780, "", "", &b.na_7, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil");
}

void chapters(int slot, int y, NadEC5& b) {
  Add_Box_to_View_Area(slot, 4, y + 2, 382, y + 21, title_colour);
  Add_Check_Box_to_View_Area(slot, 26, y + 15, "EN 1995-1-1 (Eurocode 5, Grundnorm)",
                             kNadFontTitle, BLACK_CI, &NadEC5_Open[8], &always_on);
  if (!NadEC5_Open[8]) return;
  Add_NAD_EC5_Row(slot, y + 34, 11, "", "", "", kNadFontSymbol);
  Nad_Page_Column_Heads(slot, y + 45, Add_NAD_EC5_Row);
  chapter_rows(slot, y, b);
}

}  // namespace

int Add_NAD_EC5_Row(int slot, int y, int height, const char* chapter, const char* parameter,
                    const char* explanation, int font) {
  if (height <= 0) return y + height;
  const int bottom = height == 1 ? y + 2 : y + height;
  Add_Box_to_View_Area(slot, 4, y - 10, 56, bottom, row_colour);
  Add_Box_to_View_Area(slot, 200, y - 10, 382, bottom, row_colour);
  if (chapter && *chapter) Add_Text_to_View_Area(slot, 10, y, chapter, font, BLACK_CI, 0);
  if (parameter && *parameter) Add_Text_to_View_Area(slot, 67, y, parameter, font, BLACK_CI, 0);
  if (explanation && *explanation)
    Add_Text_to_View_Area(slot, 206, y, explanation, font, BLACK_CI, 0);
  return bottom;
}

void Draw_NAD_EC5_Picture(int x1, int y1, int, int, void* number) {
  const int* n = static_cast<const int*>(number);
  if (n == nullptr || *n < 1 || *n > 9) return;
  const StripPicture& p = kPictures[*n];
  pxDrawPartialTransparentDIB(kStrip, 0, p.y1, p.width, p.y2, x1, y1, x1 + p.width,
                              y1 + p.y2 - p.y1, 201, -1, 255, 251, 240);
}

void Set_NAD_EC5_Crack_Rule(int value, double*) {
  if (edited != nullptr) edited->crack_rule = value != 0 ? 2 : 1;
}

int Edit_NAD_EC5(int slot, NadEC5* block, int editable) {
  Set_NAD_EC5_Parts();
  if (!colours_made) {
    row_colour = Nearest_RGB_Color(234, 255, 251);
    title_colour = Nearest_RGB_Color(205, 254, 244);
    colours_made = true;
  }
  field_active = editable != 0 ? 1 : 0;
  Clear_View_Area(slot);
  edited = block;
  if (block == nullptr || View_Area_Record(slot) == nullptr) return 0;
  NadEC5& b = *block;
  int y = 20;
  if (part(kEC5PartGeneral)) {
    text(slot, 6, 20, "Parameter für alle quav-Stabwerksprogramme"_cp, kFontHeading);
    y = 45;
  }
  if (part(kEC5PartMaterial)) y = material(slot, y, b);
  if (part(kEC5PartKmod)) y = kmod(slot, y, b);
  if (part(kEC5PartKdef)) y = kdef(slot, y, b);
  if (part(kEC5PartDeflection)) y = deflection(slot, y, b);
  if (part(kEC5PartCrack)) y = crack(slot, y, b, editable);
  if (part(kEC5PartTorsion)) y = torsion(slot, y, b);
  if (part(kEC5PartServiceability)) y = serviceability(slot, y, b);
  if (part(kEC5PartGeneral)) y = buckling(slot, y, b);
  if (part(kEC5PartChapters)) chapters(slot, y, b);
  Update_View_Area(slot);
  return 1;
}
