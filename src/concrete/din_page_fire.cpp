// The fire sections of the DIN 1045-1 and EC 2 design pages: the fire design of A 32 and 33
// with its heated sides, and the fire protection of walls (A 56).
//
// Builds into the page under construction (din_page_kit.h); the module state is the page's
// (din_page.cpp).
#include "concrete/din_page_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "annex/ec2_params.h"
#include "annex/norm_titles.h"
#include "concrete/creep_inputs.h"
#include "concrete/general_page.h"
#include "concrete/material_lists.h"
#include "concrete/material_rules.h"
#include "concrete/option_sets.h"
#include "concrete/page_layout.h"
#include "concrete/page_state.h"
#include "concrete/page_style.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"

namespace din_page_detail {

namespace {

// Fire design (A 32 and 33). For A 33 the labels after "Heißbemessung:" stand 20 further
// right and the fields at x0 + 240; for A 32 the fields stand at x0 + 220. The second radio
// column is x0 + 370 for both.
struct FireGrid {
  int label;   // label indent
  int field;   // field column
  int second;  // second radio column
};

void fire_radio_pair(Page& p, const FireGrid& g, const char* label, const char* first,
                     int first_value, const char* second, int second_value, int* value) {
  p.label(g.label, label);
  Add_Radio_Button_to_View_Area(p.slot, p.x + g.field, p.y, first, p.style.normal, 0,
                                first_value, value, Always_Active());
  Add_Radio_Button_to_View_Area(p.slot, p.x + g.second, p.y, second, p.style.normal, 0,
                                second_value, value, Always_Active());
  p.next();
}

void fire_value(Page& p, const FireGrid& g, const char* label, double* value,
                const char* format, const char* unit) {
  p.label(g.label, label);
  p.field(g.field, value, format, Always_Active());
  p.label(g.field + 60, unit);
  p.next();
}

// Symbol with index, then field and unit: the temperature and edge-zone rows.
void fire_symbol_value(Page& p, const FireGrid& g, const char* label, const char* symbol,
                       const char* index, double* value, const char* format,
                       const char* unit) {
  if (*label != '\0') p.label(g.label, label);
  p.indexed(g.field - 40, symbol, 7, index);
  p.field(g.field, value, format, Always_Active());
  p.label(g.field + 60, unit);
  p.next();
}

// The heated sides: check boxes, the section picture and a flame on each heated side. Left
// and right are derived from top and bottom outside A 33.
void fire_sides(Page& p, const DinPageVariant& w, const FireGrid& g, int member_type) {
  OptionPageState& s = *Option_Page_State();
  int* side = s.fire_side[p.b.k];  // 0 left, 1 right, 2 top, 3 bottom
  const int t = member_type;
  const int top = p.y - 13;
  p.label(g.label, "Brandseiten");
  Add_Check_Box_to_View_Area(p.slot, p.x + g.field, p.y, "oben", p.style.normal, 0, &side[2],
                             Always_Active());
  p.next(20);
  Add_Check_Box_to_View_Area(p.slot, p.x + g.field, p.y, "unten", p.style.normal, 0, &side[3],
                             Always_Active());
  if (w.app == 33) {
    p.next(20);
    Add_Check_Box_to_View_Area(p.slot, p.x + g.field, p.y, "links", p.style.normal, 0,
                               &side[0], Always_Active());
    p.next(20);
    Add_Check_Box_to_View_Area(p.slot, p.x + g.field, p.y, "rechts", p.style.normal, 0,
                               &side[1], Always_Active());
  } else if (t == 3) {
    if (side[2] != 0 || side[3] != 0) {
      p.next(20);
      Add_Check_Box_to_View_Area(p.slot, p.x + g.field, p.y, "links/rechts", p.style.normal, 0,
                                 &side[0], Always_Active());
      side[1] = side[0];
    } else {
      side[0] = side[1] = 0;
    }
  } else {
    const int derived = t == 1 ? side[3] : t == 2 ? side[2] : 0;
    side[0] = side[1] = derived;
  }
  // The picture: 100 x 60, the section from (20, 15) to (80, 45), flames of 16 x 14 in the
  // margins.
  const int px = p.x + g.field + 130;
  Add_Bitmap_to_View_Area(p.slot, w.app == 33 ? "tools\\edt_brand.bmp" : "tools\\edt_brand_1.bmp",
                          px, top, px + 100, top + 60, Option_Picture_Transparent());
  struct Flame {
    int bit, dx, dy;
    const char* file;
  };
  static constexpr Flame kFlames[4] = {{0, 2, 23, "tools\\edt_flamme.bmp"},
                                       {1, 82, 23, "tools\\edt_flamme.bmp"},
                                       {2, 42, 0, "tools\\edt_flammo.bmp"},
                                       {3, 42, 46, "tools\\edt_flamme.bmp"}};
  for (const Flame& f : kFlames)
    if (side[f.bit] != 0)
      Add_Bitmap_to_View_Area(p.slot, f.file, px + f.dx, top + f.dy, px + f.dx + 16,
                              top + f.dy + 14, Option_Picture_Transparent());
  p.y = std::max(p.y, top + 60 + 13);
  p.next();
}

}  // namespace

void fire_section(Page& p, const DinPageVariant& w, int member_type) {
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  const bool column = w.app == 33;
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Brandbemessung", p.style.emphasised,
                             0, &b.i("fire_on"), Always_Active());
  p.next(kHeading);
  if (b.i("fire_on") == 0) return;

  FireGrid g{0, 220, 370};
  if (column) {
    static const ViewAreaChoice kResistance[6] = {{0, "F 30 "}, {0, "F 60 "}, {0, "F 90 "},
                                                  {0, "F 120"}, {0, "F 180"}, {0, "F 240"}};
    g = {0, 240, 370};
    p.heading(0, "Tabelle:");
    p.next();
    if (p.ec())
      p.indexed(0, "Ersatzlänge im Brandfall l"_cp, 166, "0,fi");
    else
      p.indexed(0, "Stützenlänge im Brandfall l"_cp, 172, "col,fi");
    p.field(g.field, &b.d("col_length_fire"), "%6.2f", Always_Active());
    p.label(g.field + 60, "m");
    p.next();
    p.label(0, "geforderter Feuerwiderstand");
    Add_Choice_Field_to_View_Area(p.slot, p.x + g.field, p.y, kResistance, p.style.normal, 4,
                                  5, &b.i("fire_resistance"), Always_Active());
    p.next(kHeading);
    p.heading(0, "Heißbemessung:"_cp);
    p.next();
    g.label = 20;
  }
  const bool profile = b.i("fire_mean_temps") != 0;
  p.heading(g.label, "instationärer Wärmetransport"_cp);
  Add_Check_Box_to_View_Area(p.slot, p.x + g.field, p.y, "Profil ermitteln", p.style.normal, 0,
                             &b.i("fire_mean_temps"), Always_Active());
  p.next();
  if (profile) {
    if (column) {
      p.label(g.label, "Rechengenauigkeit");
      static constexpr const char* kAccuracy[3] = {"gering", "mittel", "hoch"};
      for (int i = 0; i < 3; ++i)
        Add_Radio_Button_to_View_Area(p.slot, p.x + g.field + 75 * i, p.y, kAccuracy[i],
                                      p.style.normal, 0, i, &b.i("fire_accuracy"),
                                      Always_Active());
      p.next();
    }
    if (member_type != 4 && member_type != 5) fire_sides(p, w, g, member_type);
    p.label(g.label, "Beflammungsdauer");
    p.field(g.field, &s.fire_minutes[b.k], "%6.0f", Always_Active());
    p.label(g.field + 60, "min");
    p.next();
    fire_value(p, g, "Anfangsfeuchte (Beton)", &b.d("moisture"), "%6.1f", "%");
    if (column)
      fire_value(p, g, "Rohdichte (Stahlbeton)", &b.d("density_rc"), "%6.0f", "kg/m\xFC");
    p.text(g.second, -11, "EC 2-1-2 / NA-DE:", p.style.index, BLUE_CI);  // over "obere Grenze"
    fire_radio_pair(p, g, "therm. Leitfähigkeit (Beton)"_cp, "untere Grenze", 1, "obere Grenze",
                    2, &b.i("conductivity"));
  } else {
    if (column) {
      p.text(g.label, 0,
             "Die spezielle Betonvordehnung des modifizierten Zonenverfahren n. "
             "Zilch/Müller/Reitmayer kann nicht berücksichtigt werden"_cp,
             p.style.index, BLUE_CI);
      p.next();
      p.label(g.label, "Beflammung von allen Seiten");
      p.next();
    }
    fire_symbol_value(p, g, "mittlere Betontemperatur", "\xB0", "c", &b.d("concrete_temp"),
                      "%6.0f", "\xF8" "C");
    if (w.app == 32) {
      fire_symbol_value(p, g, "Stahltemperaturen", "\xB0", "so", &b.d("steel_temp_o"), "%6.0f",
                        "\xF8" "C");
      fire_symbol_value(p, g, "", "\xB0", "su", &b.d("steel_temp"), "%6.0f", "\xF8" "C");
      fire_symbol_value(p, g, "stat. unwirksame Randzonen", "a", "zo", &b.d("edge_zone_o"),
                        "%6.2f", "cm");
      fire_symbol_value(p, g, "", "a", "zu", &b.d("edge_zone_u"), "%6.2f", "cm");
    } else {
      fire_symbol_value(p, g, "mittlere Stahltemperatur", "\xB0", "s", &b.d("steel_temp"),
                        "%6.0f", "\xF8" "C");
      fire_symbol_value(p, g, "stat. unwirksame Randzone", "a", "z", &b.d("edge_zone_u"),
                        "%6.2f", "cm");
    }
  }
  fire_radio_pair(p, g, "Zuschlagstoff (Beton)", "Quarz", 1, "Kalkstein", 2, &b.i("aggregate"));
  fire_radio_pair(p, g, "Herstellart (Stahl)", "warmgewalzt", 1, "kaltverformt", 2,
                  &b.i("steel_make"));
  if (profile) {
    p.heading(g.label, "Zonenmethode:");
    p.next();
    p.label(g.label, "Anzahl Zonen");
    p.field(g.field, &s.fire_zones[b.k], "%6.0f", Always_Active());
    p.next();
    p.heading(g.label, "Isothermenmethode:");
    p.next();
    fire_value(p, g, "kritische Temperatur", &b.d("crit_temp"), "%6.0f", "\xF8" "C");
    Add_Check_Box_to_View_Area(p.slot, p.x + g.label, p.y, "stat. unwirksame Randzone",
                               p.style.normal, 0, &s.edge_zone_2_on[b.k], Always_Active());
    if (s.edge_zone_2_on[b.k] != 0) {
      p.indexed(g.field - 40, "a", 7, "z");
      p.field(g.field, &b.d("edge_zone_2"), "%6.2f", Always_Active());
      p.label(g.field + 60, "cm  (Vorgabe)");
    }
    p.next();
  }
  if (!column) {
    p.label(g.label, "Festigkeitsabminderung");
    Add_Radio_Button_to_View_Area(p.slot, p.x + g.field, p.y,
                                  "vereinfacht (EC 2-1-2, Kap. 4.2.4)", p.style.normal, 0, 2,
                                  &b.i("strength_reduction"), Always_Active());
    p.next(18);
    Add_Radio_Button_to_View_Area(p.slot, p.x + g.field, p.y, "genau (EC 2-1-2, Kap. 3.2.2)",
                                  p.style.normal, 0, 1, &b.i("strength_reduction"),
                                  Always_Active());
    p.next();
  }
  p.next(kGap);
}

// Fire protection of walls (A 56): the right column moves 20 to the left while it is drawn.
void wall_fire_section(Page& p) {
  Module& m = mod();
  Bemessungsoptionen& v = Option_Page_State()->v;
  m.right_box -= 20;
  m.right_text -= 20;
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y,
                             "Brandschutz für Stahlbetonwände (DIN 4102, Teil 4)"_cp,
                             p.style.emphasised, 0, &v.din_utilisation_on, Always_Active());
  p.next(kHeading);
  if (v.din_utilisation_on != 0) {
    p.label(0, "zulässige Ausnutzung "_cp);
    p.indexed(150, "\xBA", 9, "1");
    p.field(194, &v.din_utilisation, "%5.2f", Always_Active());
    p.next();
    p.label(0, "Anpassungsfaktor ");
    p.label(130, "\xBA*");
    p.label(kBoxIndent + 230, "zur Anwendung von Tabelle 35");
    p.next(15);
    p.field(194, &v.din_alpha_star, "%5.2f", Always_Active());
    p.next();
    p.indexed(0, "Abminderungsfaktor f", 140, "Ed");
    p.next(15);
    p.label(0, "der Bemessungsgrößen"_cp);
    p.field(194, &v.din_reduction_ed, "%5.3f", Always_Active());
    p.next(kHeading);
  }
  m.right_box += 20;
  m.right_text += 20;
  p.next(kGap);
}

}  // namespace din_page_detail
