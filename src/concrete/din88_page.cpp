// The DIN 1045 (7.88) check page (see din88_page.h).
//
// Module state: the choice lists handed to the view area (it keeps their address until the
// next build) and the activity flags of the fields that depend on a switch. Layout: labels
// at the page origin x0, fields at x0 + 90, units at x0 + 168, notes in the right column
// from x0 + 220; a row advances y by 21, a section heading by 25. Every value edited is a
// page value of the page state; the page ties the crack diameters to the arrangement while
// it is built.
#include "concrete/din88_page.h"

#include <algorithm>

#include "concrete/design_options.h"
#include "concrete/general_page.h"
#include "concrete/material_lists.h"
#include "concrete/page_layout.h"
#include "concrete/page_state.h"
#include "concrete/page_style.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"

namespace {

constexpr int kField = 90;
constexpr int kUnit = 168;
constexpr int kRight = 220;
constexpr int kBoxIndent = 20;
constexpr int kRow = 21;
constexpr int kHeading = 25;

struct Module {
  ViewAreaChoice classes[kBetonListEntries];
  ViewAreaChoice steels[kStahlListEntries];
  int material_active = 1;
  int full_shear_active = 1;
  int strip_active = 1;
  int dia_active[4] = {1, 1, 1, 1};
};

Module& mod() {
  static Module m;
  return m;
}

// The page being built: its area, style, left edge, right edge and running row.
struct Page {
  int slot;
  const OptionPageStyle& style;
  int x;
  int y;
  int right;

  void text(int dx, int dy, const char* s, int font, int colour = 0) const {
    Add_Text_to_View_Area(slot, x + dx, y + dy, s, font, colour, 0);
  }
  void label(int dx, const char* s) const { text(dx, 0, s, style.normal); }
  void small(int dx, int dy, const char* s, int colour = 0) const {
    text(dx, dy, s, style.index, colour);
  }
  void two_lines(int dx, const char* first, const char* second) const {
    text(dx, -6, first, style.normal);
    text(dx, 6, second, style.normal);
  }
  void field(int dx, double* value, const char* format, int* active) const {
    Add_Float_Field_to_View_Area(slot, x + dx, y, value, format, style.normal, 0, active);
  }
  void check(int dx, const char* s, int font, int* value, int* active = Always_Active()) const {
    Add_Check_Box_to_View_Area(slot, x + dx, y, s, font, 0, value, active);
  }
  void radio(int dx, const char* s, int value, int* selected, int* active) const {
    Add_Radio_Button_to_View_Area(slot, x + dx, y, s, style.normal, 0, value, selected, active);
  }
  // A box behind the rows from y - 14 to `bottom`, over the whole page or the right column.
  void box(int dx, int bottom, int colour) const {
    Add_Box_to_View_Area(slot, x + dx - 5, y - 14, right, bottom, colour);
  }
  void next(int dy = kRow) { y += dy; }
};

// A section: a tinted bar with a bold heading, or a bold check box where the section can be
// switched off.
void section(Page& p, const char* heading, int* on) {
  p.box(0, p.y + 6, p.style.colours[1]);
  if (on == nullptr)
    p.text(0, 0, heading, p.style.emphasised);
  else
    p.check(kBoxIndent, heading, p.style.emphasised, on);
  p.next(kHeading);
}

void bending(Page& p, Bemessungsoptionen& v) {
  section(p, "Biegebemessung", nullptr);
  p.two_lines(0, "Mindest-", "bewehrung");
  p.next(-8);
  p.radio(kField, "Biegeglied", 1, &v.d88_min_reinf, Always_Active());
  p.box(kRight, p.y + 4, p.style.colours[3]);
  p.label(kRight + 5, "min \xC6 = 0");
  p.next(18);
  p.radio(kField, "Druckglied", 2, &v.d88_min_reinf, Always_Active());
  p.box(kRight, p.y + 4, p.style.colours[3]);
  p.label(kRight + 5, "min A");
  p.small(kRight + 38, 2, "s");
  p.label(kRight + 48, "= 0.8 % A");
  p.small(kRight + 110, 2, "s,st.erf.");
  p.next(kHeading);
}

void shear(Page& p, Bemessungsoptionen& v, int n, int kind, int steels) {
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  section(p, "Schubbemessung", &v.d88_shear_on);
  if (v.d88_shear_on == 0) return;
  v.d88_shear_steel = Skip_Stahlsorten_Separator(v.d88_shear_steel, 0);
  p.two_lines(0, "Schub-", "bewehrung");
  Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, m.steels, p.style.normal, 10, steels,
                                &v.d88_shear_steel, &m.material_active);
  p.next(kHeading);
  p.check(kBoxIndent, "volle Schubdeckung", p.style.normal, &s.d88_full_shear_on);
  p.next();
  m.full_shear_active = s.d88_full_shear_on != 0;
  p.radio(kBoxIndent + 20, "Schubbereich 2", 1, &s.d88_full_shear_zone, &m.full_shear_active);
  p.radio(kBoxIndent + 150, "alle Schubbereiche", 2, &s.d88_full_shear_zone,
          &m.full_shear_active);
  p.next();
  p.check(kBoxIndent, "Fertigteil mit Ortbetonergänzung"_cp, p.style.normal, &v.d88_precast);
  p.next();
  if (n == 220 && kind == 3) {
    p.check(kBoxIndent, "als Plattenstreifen", p.style.normal, &v.d88_plate_strip);
    p.next();
    m.strip_active = v.d88_plate_strip != 0;
    const int index_colour = m.strip_active ? 0 : Nearest_RGB_Color(128, 128, 128);
    p.check(kBoxIndent + 20, "gestaffelte Bewehrung", p.style.normal, &v.d88_staggered,
            &m.strip_active);
    p.next();
    p.radio(kBoxIndent + 20, "\xD6    \xF3 \xD6", 1, &v.d88_k_rule, &m.strip_active);
    p.small(kBoxIndent + 42, 3, "0       1", index_colour);
    p.small(kBoxIndent + 80, 3, "011", index_colour);
    p.radio(kBoxIndent + 150, "\xD6    \xF3 \xD6", 2, &v.d88_k_rule, &m.strip_active);
    p.small(kBoxIndent + 172, 3, "0       2", index_colour);
    p.small(kBoxIndent + 210, 3, "011", index_colour);
    p.next();
  }
  p.next(4);
}

// The four crack diameters follow the arrangement of the reinforcement: 0 all as top left,
// 1 each right one as its left neighbour, 2 each bottom one as the one above, 3 free.
void tie_crack_diameters(Bemessungsoptionen& v) {
  switch (v.arrangement) {
    case 0:
      v.d88_crack_dia_2 = v.d88_crack_dia_3 = v.d88_crack_dia_4 = v.d88_crack_dia_1;
      break;
    case 1:
      v.d88_crack_dia_2 = v.d88_crack_dia_1;
      v.d88_crack_dia_4 = v.d88_crack_dia_3;
      break;
    case 2:
      v.d88_crack_dia_3 = v.d88_crack_dia_1;
      v.d88_crack_dia_4 = v.d88_crack_dia_2;
      break;
    default:
      break;
  }
}

void crack_diameters(Page& p, Bemessungsoptionen& v, int n, int kind) {
  Module& m = mod();
  const auto row = [&](const char* name, double* value) {
    p.label(kBoxIndent, name);
    p.field(kField, value, "%3.0f", Always_Active());
    p.label(kField + 40, "mm");
    p.next();
  };
  p.label(0, "\x8C der rissverteilenden L\x84ngsbewehrung:");
  p.next();
  const bool wall = n == 56 && v.spiral_on != 0;
  if (kind == 4 || kind == 5) {
    row("außen"_cp, &v.d88_crack_dia_1);
  } else if (n == 33 || n == 84 || n == 105 || n == 242 || wall) {
    const int a = v.arrangement;
    if (!wall) tie_crack_diameters(v);
    m.dia_active[0] = 1;
    m.dia_active[1] = wall || a == 2 || a == 3;
    m.dia_active[2] = wall || a == 1 || a == 3;
    m.dia_active[3] = wall || a == 3;
    p.label(kField + 4, wall ? "vertikal horizontal" : "links   rechts");
    p.next(17);
    double* d[4] = {&v.d88_crack_dia_1, &v.d88_crack_dia_2, &v.d88_crack_dia_3,
                    &v.d88_crack_dia_4};
    for (int r = 0; r < 2; ++r) {
      p.label(kBoxIndent, r == 0 ? (wall ? "außen"_cp : "oben") : (wall ? "innen" : "unten"));
      p.field(kField, d[2 * r], "%3.0f", &m.dia_active[2 * r]);
      p.field(kField + 50, d[2 * r + 1], "%3.0f", &m.dia_active[2 * r + 1]);
      p.label(kField + 90, "mm");
      p.next();
    }
  } else {
    row(n == 56 ? "außen"_cp : "oben", &v.d88_crack_dia_1);
    row(n == 56 ? "innen" : "unten", &v.d88_crack_dia_3);
  }
}

// The explanation of each environment row (Table 10 and booklet 400 of the committee).
constexpr const char* kEnvironmentNotes[6][3] = {
    {"Bauteile in geschlossenen Räumen z.B. Wohnungen"_cp,
     "(einschl. Küche und Bad), Büroräume ...   "_cp,
     "ständig trockene Bauteile, wcal = 0.40 mm"_cp},
    {"Bauteile, zu denen die Außenluft häufig oder"_cp,
     "ständig Zugang hat; Bauteile unter Wasser oder"_cp, "im Boden, wcal = 0.25 mm"},
    {"Bauteile im Freien; Bauteile mit wechselnder", "Durchfeuchtung, wcal = 0.25 mm", nullptr},
    {"Bauteile mit besonders korrosionsfördernder"_cp, "Umgebung, wcal = 0.25 mm", nullptr},
    {"Heft 400, DAfStb, wcal=0.20 mm", nullptr, nullptr},
    {"Heft 400, DAfStb, wcal=0.15 mm", nullptr, nullptr}};

void environment(Page& p, Bemessungsoptionen& v) {
  static const ViewAreaChoice rows[6] = {{0, " 1 "}, {0, " 2 "}, {0, " 3 "},
                                         {0, " 4 "}, {0, "(4)"}, {0, "(5)"}};
  v.d88_environment = std::clamp(v.d88_environment, 0, 5);
  const int top = p.y;
  p.next(2);
  p.box(0, p.y + 80, p.style.colours[3]);
  p.text(0, 0, "nur für Nachweise nach 'DIN':"_cp, p.style.emphasised);
  p.next(18);
  p.label(0, v.d88_environment >= 4 ? "Umweltbedingung nach Heft 400, Tabelle 17.6-1"
                                    : "Umweltbedingung nach Tabelle 10");
  p.next(20);
  p.label(0, "Zeile");
  Add_Choice_Field_to_View_Area(p.slot, p.x + 50, p.y, rows, p.style.normal, 4, 6,
                                &v.d88_environment, Always_Active());
  for (int i = 0; i < 3; ++i) {
    const char* line = kEnvironmentNotes[v.d88_environment][i];
    if (line != nullptr) p.small(110, -8 + 12 * i, line);
  }
  p.y = top + 104;
}

void crack_width(Page& p, Bemessungsoptionen& v) {
  OptionPageState& s = *Option_Page_State();
  p.box(0, p.y + 90, p.style.colours[3]);
  p.text(0, 0, "nur für Nachweise nach 'Schießl' und 'Noakowski':"_cp, p.style.emphasised);
  p.next();
  p.label(0, "Rissbreite w");
  p.small(75, 2, "k");
  p.field(kField, &v.d88_crack_width, "%5.2f", Always_Active());
  Set_Field_Change_Function(p.slot, Clamp_Tenth_To_One);
  p.label(kUnit - 20, "mm");
  p.next(24);
  static const ViewAreaChoice bond[2] = {{0, "   gut  "}, {0, "schlecht"}};
  p.label(0, "Verbund");
  Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, bond, p.style.normal, 8, 2,
                                &v.d88_bond, Always_Active());
  p.small(kRight - 40, -6, "zur Berücksichtigung der Verbund-"_cp);
  p.small(kRight - 40, 6, "eigenschaften der Bewehrung");
  p.next(24);
  p.label(0, "Beiwert");
  p.label(55, "k");
  p.small(62, 2, "zt");
  p.field(kField, &v.d88_k_zt, "%6.2f", Always_Active());
  p.small(kRight - 40, -6, "zur Berücksichtigung des Betonalters"_cp);
  p.small(kRight - 40, 6, "(=0.5: frühes Betonalter)"_cp);
  p.next(14);
  if (s.d88_first_crack_on != 0)
    p.small(kRight - 40, 6, "nur bei Berechnung der Mindestbewehrung");
  else
    p.small(kRight - 40, 6, "bei Begrenzung der Rissbreite", Nearest_RGB_Color(255, 0, 0));
  p.next(kHeading);
}

void crack(Page& p, Bemessungsoptionen& v, int n, int kind, bool extended) {
  OptionPageState& s = *Option_Page_State();
  section(p, "Rissnachweis", &v.d88_crack_on);
  if (v.d88_crack_on == 0) return;
  if (n == 56 || n == 58) {
    p.two_lines(0, "Nachweis-", "verfahren");
    p.next(-8);
    p.radio(kField, "DIN", 0, &v.d88_crack_method, Always_Active());
    p.next(16);
    p.radio(kField, "P. Schießl"_cp, 2, &v.d88_crack_method, Always_Active());
    p.next(16);
    p.radio(kField, "P. Noakowski", 3, &v.d88_crack_method, Always_Active());
    p.next(kHeading);
  }
  crack_diameters(p, v, n, kind);
  p.next(6);
  environment(p, v);
  crack_width(p, v);
  if (extended) {
    if (Get_Bemop_Level() > 1) {
      p.check(kBoxIndent, "Regeln für die statisch erforderliche Bewehrung"_cp, p.style.normal,
              &v.d88_static_rules);
      p.next();
    }
    p.check(kBoxIndent, "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)",
            p.style.normal, &s.d88_first_crack_on);
    p.next();
    if (s.d88_first_crack_on != 0) {
      p.two_lines(0, "Erstriss-", "bildung");
      p.next(-8);
      p.radio(kField, "unter zentr. Zwang", 1, &v.d88_first_crack, Always_Active());
      p.next(16);
      p.radio(kField, "unter Biegezwang", 2, &v.d88_first_crack, Always_Active());
      p.next();
    }
  }
  p.next(4);
}

void fatigue(Page& p, Bemessungsoptionen& v) {
  section(p, "Schwingbreitennachweis", &v.d88_fatigue_on);
  if (v.d88_fatigue_on == 0) return;
  p.label(0, "Schwingbreite                N/mm²"_cp);
  p.field(kField, &v.d88_stress_range, "%5.1f", Always_Active());
  p.next();
}

}  // namespace

int Draw_DIN1045_Check_Page(int slot, int kind) {
  const int app = CurOb_Application_Number();
  const int n = app == 114 ? 104 : app == 115 ? 105 : app == 35 ? 33 : app;
  const bool extended =
      app == 114 || app == 115 || app == 35 || Get_Bemop_Level() > 1 || n != 242;
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  Bemessungsoptionen& v = s.v;

  Clear_View_Area(slot);
  if (v.design_member == 0) return 0;
  Page p{slot, Set_Option_Page_Style(), Page_Origin_X(), Page_Origin_Y(),
         Page_Origin_X() + Page_Width() - 10};

  Add_Box_to_View_Area(slot, p.x - 5, p.y - 12, p.right, p.y + 4, p.style.colours[0]);
  p.text(0, 0, "Nachweise nach DIN 1045 (7.88)", p.style.emphasised,
         Nearest_RGB_Color(255, 255, 255));
  p.next(kHeading + 4);

  int classes = 0, steels = 0;
  const ListEntry* class_list = Build_Betonklassen_List(0, &classes);
  for (int i = 0; i < classes; ++i) m.classes[i] = {class_list[i].colour, class_list[i].text};
  const ListEntry* steel_list = Build_Stahlsorten_List(0, &steels, 0);
  for (int i = 0; i < steels; ++i) m.steels[i] = {steel_list[i].colour, steel_list[i].text};
  v.d88_concrete = Skip_Betonklassen_Separator(v.d88_concrete, 0);
  v.d88_long_steel = Skip_Stahlsorten_Separator(v.d88_long_steel, 0);

  m.material_active = n != 80;
  p.label(0, "Betongüte"_cp);
  Add_Choice_Field_to_View_Area(slot, p.x + kField, p.y, m.classes, p.style.normal, 10,
                                std::min(classes, 5), &v.d88_concrete, &m.material_active);
  p.next(kHeading);
  p.two_lines(0, "Längs-"_cp, "bewehrung");
  Add_Choice_Field_to_View_Area(slot, p.x + kField, p.y, m.steels, p.style.normal, 10, steels,
                                &v.d88_long_steel, &m.material_active);
  p.next(kHeading + 6);

  bending(p, v);
  shear(p, v, n, kind, steels);
  crack(p, v, n, kind, extended);
  fatigue(p, v);
  Update_View_Area(slot);
  return 1;
}

void Reset_Din88_Page() { mod() = Module{}; }
