// The fatigue and serviceability sections of the DIN 1045-1 and EC 2 design pages: fatigue,
// stress limits, crack widths with restraint, and deflection.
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

// A note of two lines in the right column of the row.
void two_line_note(const Page& p, const char* first, const char* second, bool small = false) {
  // The box reaches 19 above and 11 below the row, 30 in all. Two such notes in successive rows
  // overlap unless the row step is at least 30, as with kHeading + 8 = 33.
  Add_Box_to_View_Area(p.slot, p.x + mod().right_box, p.y - 19, p.right, p.y + 11,
                       p.note_colour);
  const int font = small ? p.style.index : p.style.normal;
  p.text(mod().right_text, small ? -5 : -6, first, font);
  p.text(mod().right_text, small ? 5 : 6, second, font);
}

// Keeps factor and limit of the stress check consistent: the side not given follows the one
// given. A strength of 0 (an empty user-defined entry) keeps the old factor.
void stress_limits(const Page& p, const DinPageVariant& w) {
  const Block& b = p.b;
  const double gc = Get_fck_Of_List_Position(b.i("concrete_class"), b.d("fck"), w.code);
  const double gs = Get_fyk_Of_List_Position(b.i("long_steel"), b.d("fyk"), w.code);
  // With a strength of 30 and a factor of 0.6 the limit becomes 18.0. Any mode other than 1 is
  // treated as a given limit: if the strength then rises to 40, the limit stays 18.0 and the
  // factor drops to 0.45.
  if (b.i("stress_as_factor") == 1) {
    b.d("conc_stress_limit") = b.d("conc_stress_factor") * gc;
    b.d("steel_stress_limit") = b.d("steel_stress_factor") * gs;
    return;
  }
  if (gc != 0.0) b.d("conc_stress_factor") = b.d("conc_stress_limit") / gc;
  if (gs != 0.0) b.d("steel_stress_factor") = b.d("steel_stress_limit") / gs;
}

// A diameter field of the crack-distributing bars.
void crack_diameter(Page& p, int dx, double* value, int* active) {
  p.field(dx, value, "%3.0f", active);
}

// The bar diameters of the crack check; the stored values follow the symmetry of the layout.
void crack_diameters(Page& p, const DinPageVariant& w, int member_type) {
  const Block& b = p.b;
  // The array order is fixed for all layouts: 0 and 1 are the upper or outer pair, 2 and 3 the
  // lower or inner pair. Within a pair the first is left or vertical, the second right or
  // horizontal.
  double* d[4] = {&b.d("crack_dia_1"), &b.d("crack_dia_2"), &b.d("crack_dia_3"),
                  &b.d("crack_dia_4")};
  const auto row = [&](const char* label, double* value) {
    p.label(kBoxIndent, label);
    crack_diameter(p, kField, value, Always_Active());
    p.label(kUnit - 30, "mm");
    p.next();
  };
  if (member_type == 4 || member_type == 5) {
    row("außen"_cp, d[0]);
  } else if (w.app == 105 || w.app == 242 || w.app == 33 || w.app == 84) {
    // 0 makes all four equal, 1 makes right follow left, 2 makes the lower row follow the upper
    // one, and 3 leaves all four free. With 1 and stored diameters 20, 12, 16, 10 the result is
    // 20, 20, 16, 16. The copies overwrite the stored values, so going back to 3 does not bring
    // the old ones back.
    const int sym = b.v.arrangement;
    if (sym == 0) *d[1] = *d[2] = *d[3] = *d[0];
    if (sym == 1) {
      *d[1] = *d[0];
      *d[3] = *d[2];
    }
    if (sym == 2) {
      *d[2] = *d[0];
      *d[3] = *d[1];
    }
    // A field is active only if its value is a source in the copies above. An active follower
    // would lose its entry at the next build, so the flags and the copies have to change together.
    p.c.crack_dia_active[0] = 1;
    p.c.crack_dia_active[1] = sym == 2 || sym == 3;
    p.c.crack_dia_active[2] = sym == 1 || sym == 3;
    p.c.crack_dia_active[3] = sym == 3;
    p.label(kField + 4, "links   rechts");
    p.next(17);
    for (int r = 0; r < 2; ++r) {
      p.label(kBoxIndent, r == 0 ? "oben" : "unten");
      crack_diameter(p, kField, d[2 * r], &p.c.crack_dia_active[2 * r]);
      crack_diameter(p, 133, d[2 * r + 1], &p.c.crack_dia_active[2 * r + 1]);
      p.label(175, "mm");
      p.next();
    }
  } else if (w.app == 56) {
    // Without the spiral only entries 0 and 2 are offered; 1 and 3 keep what they held.
    if (b.v.spiral_on == 0) {
      row("außen"_cp, d[0]);
      row("innen", d[2]);
    } else {
      p.label(kField + 4, "vertikal horizontal");
      p.next(17);
      for (int r = 0; r < 2; ++r) {
        p.label(kBoxIndent, r == 0 ? "außen"_cp : "innen");
        crack_diameter(p, kField, d[2 * r], Always_Active());
        crack_diameter(p, 143, d[2 * r + 1], Always_Active());
        p.label(185, "mm");
        p.next();
      }
    }
  } else if (w.app == 94) {
    *d[2] = *d[0];
    // One field serves both faces here: the lower diameter has just been set from the upper one,
    // so a change reaches it with the next build.
    crack_diameter(p, kField, d[0], Always_Active());
    p.label(kUnit - 30, "mm");
    p.next();
  } else {
    row("oben", d[0]);
    row("unten", d[2]);
  }
}

// Leaves the running row where it is, since the callers put their own label in front and step on
// themselves.
void crack_width_field(Page& p, double* value) {
  p.field(kField, value, "%5.2f", Always_Active());
  Set_Field_Change_Function(p.slot, Clamp_Tenth_To_One);
  p.label(kUnit - 20, "mm");
}

// The minimum reinforcement for restraint: k_zt, first cracking, induction and the options.
void restraint_part(Page& p, const DinPageVariant& w) {
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, p.t.restraint, p.style.normal, 0,
                             &s.k_induction_on[b.k], Always_Active());
  p.next(kHeading);
  // Hides the options without resetting them. The flag also matters in crack_section(), where it
  // decides whether k_zt acts as a lower bound for k_zt0.
  if (s.k_induction_on[b.k] == 0) return;
  if (w.app != 84 && w.app != 94) {
    p.indexed(0, "Beiwert k", 58, "zt");
    p.field(kField, &b.d("k_zt"), "%6.2f", Always_Active());
    // The escape stands in a literal of its own because the 0 of 0.65 is a hex digit and would be
    // drawn into it.
    two_line_note(p, "zur Berücksichtigung des Betonalters"_cp,
                  "(\xF7" "0.65: frühes Betonalter, Abfluss der Hydratationswärme)"_cp, true);
    p.next(kHeading + 4);
    two_lines(p, 0, "Erstriss-", "bildung", p.style.normal);
    // The number before the pointer is what the button stores. Mind the field names: k_induction
    // holds the first-cracking choice (1 or 2), while the induction choice further down (0 or 1)
    // is held in k_given.
    Add_Radio_Button_to_View_Area(p.slot, p.x + 105, p.y - 7, "unter zentr. Zwang",
                                  p.style.normal, 0, 1, &b.i("k_induction"), Always_Active());
    Add_Radio_Button_to_View_Area(p.slot, p.x + 105, p.y + 8, "unter Biegezwang",
                                  p.style.normal, 0, 2, &b.i("k_induction"), Always_Active());
    p.next(kHeading + 8);
    two_lines(p, 0, "Indu-", "zierung", p.style.normal);
    Add_Radio_Button_to_View_Area(p.slot, p.x + 105, p.y - 7, "innerhalb", p.style.normal, 0,
                                  0, &b.i("k_given"), Always_Active());
    Add_Radio_Button_to_View_Area(p.slot, p.x + 105, p.y + 8, "außerhalb"_cp, p.style.normal,
                                  0, 1, &b.i("k_given"), Always_Active());
    // The note follows the choice stored at build time. For induction from outside, k is 1.0 and
    // one line is enough, so the second stays empty.
    two_line_note(p, b.i("k_given") == 0 ? "Erm. des Beiwerts k zur Berücksichtigung von"_cp
                                        : "(außerhalb induz., z.B. Stützensenkung: k=1.0)"_cp,
                  b.i("k_given") == 0 ? "nichtlinear verteilten Betonzugspannungen" : "", true);
    p.next(kHeading + 8);
  }
  if (w.app == 32 || w.app == 33) {
    // The blanks behind the k in the label are the place for the index "zt", drawn separately at
    // 262. A change to the wording or the font moves that place.
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y,
                               "Mindestzugfestigkeit einhalten, wenn k   \xF2 1", p.style.normal,
                               0, &b.i("min_tensile"), Always_Active());
    p.text(kBoxIndent + 262, 2, "zt", p.style.index);
    p.next();
  }
  if (w.app != 94) {
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "langsam erhärtender Beton"_cp,
                               p.style.normal, 0, &b.i("slow_concrete"), Always_Active());
    p.note_box();
    p.label(m.right_text, "Reduktion der Mindestbewehrung");
    p.next();
  }
}

}  // namespace

// Builds the fatigue inputs: the stress range of the longitudinal bars, from edition 2 on that of
// the shear reinforcement, and the time of first loading.
void fatigue_section(Page& p, const DinPageVariant& w) {
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  if (!w.q || w.app == 84 || w.app == 94 || w.app == 58) {
    // The flag is cleared and not merely hidden. Otherwise a check switched on earlier would stay
    // on in the stored options with no control on the page to turn it off.
    b.i("fatigue_on") = 0;
    return;
  }
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Ermüdungsnachweis"_cp,
                             p.style.emphasised, 0, &b.i("fatigue_on"), Always_Active());
  p.next(kHeading);
  if (b.i("fatigue_on") == 0) return;
  if (w.bridge) {
    // indexed() can set only one index, so the "Rsk" in the middle of the symbol is added by a
    // call of its own.
    p.indexed(0, "\xA3\xCC/\xC5", 24, "s");
    p.text(11, 2, "Rsk", p.style.index);
  } else {
    p.indexed(0, "\xA3\xCC", 13, "Rsk");
  }
  p.field(70, &b.d("d_sigma_rsk"), "%5.1f", Always_Active());
  p.label(125, "N/mm\xFD");
  if (w.bridge)
    two_line_note(p, "bezogene Spannungsschwingbreite der", p.t.fatigue_bridge_note);
  else
    two_line_note(p, "Spannungsschwingbreite der", "Längsbewehrung"_cp);
  p.next(kHeading + 8);
  if (mod().sw.edition >= 2 && w.app != 220) {
    p.indexed(0, "\xA3\xCC", 13, "RskV");
    p.field(70, &b.d("d_sigma_rskv"), "%5.1f", Always_Active());
    p.label(125, "N/mm\xFD");
    // This box holds three lines at -6, 6 and 18, so it reaches down to 29 where a two-line note
    // ends at 11.
    Add_Box_to_View_Area(p.slot, p.x + mod().right_box, p.y - 19, p.right, p.y + 29,
                         p.note_colour);
    p.text(mod().right_text, -6, "Spannungsschwingbreite der Querkraftbewehrung", p.style.normal);
    p.text(mod().right_text, 6, "Bei 90\xF8-B\x81geln mit B\x81gelh\x94hen \xF2 60 cm",
           p.style.normal);
    // The literal is split before the b, which is a hex digit and would otherwise be read as part
    // of the escape.
    p.text(mod().right_text, 18, "und \x8C" "b\x81 \xF3 16 mm gilt i.d.R. ", p.style.normal);
    p.text(mod().right_text + 150, 18, "\xA3\xCC" "RskV = \xA3\xCC" "Rsk", p.style.normal);
    p.next(kHeading + 12);
  }
  p.indexed(0, "t", 6, "0");
  // Despite its name, fatigue_bar_dia holds the time of first loading in days here, as the label
  // t0 and the unit show. It lives in the option page state, not in the code block.
  p.field(70, &s.fatigue_bar_dia[b.k], "%5.0f", Always_Active());
  p.label(125, "d");
  two_line_note(p, "Zeitpunkt der Erstbelastung des", "Betons");
  p.next(kHeading);
  p.next(kGap);
}

// Shows each limit as factor times strength, once for concrete and once for steel. One side is
// entered and the other is derived from it.
void stress_section(Page& p, const DinPageVariant& w) {
  const Block& b = p.b;
  if (w.app == 94) {
    // Cleared for the same reason as the fatigue flag: this page offers no control to switch the
    // check off.
    b.i("stress_on") = 0;
    return;
  }
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Spannungsnachweis",
                             p.style.emphasised, 0, &b.i("stress_on"), Always_Active());
  p.next(kHeading);
  if (b.i("stress_on") == 0) return;
  // Has to run before the rows are added, so that both columns start from a matching pair. A
  // changed strength or factor therefore shows in the other column with the next build.
  stress_limits(p, w);
  if (w.app != 84) {
    p.label(0, "Vorgabe:");
    Add_Radio_Button_to_View_Area(p.slot, p.x + 85, p.y, "Faktor", p.style.normal, 0, 1,
                                  &b.i("stress_as_factor"), Always_Active());
    Add_Radio_Button_to_View_Area(p.slot, p.x + 190, p.y, "zul \xCC", p.style.normal, 0, 2,
                                  &b.i("stress_as_factor"), Always_Active());
    p.next();
  }
  // At most one column is active. App 84 gets no radio buttons, but the stored mode still selects
  // the column; a mode other than 1 or 2 would leave both inactive.
  p.c.stress_factor_active = b.i("stress_as_factor") == 1;
  p.c.stress_limit_active = b.i("stress_as_factor") == 2;
  const struct {
    const char* index;
    double* factor;
    const char* strength;
    double* limit;
  } rows[] = {{"c", &b.d("conc_stress_factor"), "ck", &b.d("conc_stress_limit")},
              {"s", &b.d("steel_stress_factor"), "yk", &b.d("steel_stress_limit")}};
  for (const auto& r : rows) {
    p.indexed(0, "zul \xCC   =", 30, r.index);
    p.field(70, r.factor, "%5.2f", &p.c.stress_factor_active);
    p.indexed(112, "* f   =", 18, r.strength);
    p.field(174, r.limit, "%5.1f", &p.c.stress_limit_active);
    p.label(220, "N/mm\xFD");
    p.next();
  }
  p.next(kGap);
}

// Builds the crack width inputs in the order method, bar diameters, permitted width, bond, crack
// limitation under load and restraint. The last two depend on each other through k_zt.
void crack_section(Page& p, const DinPageVariant& w, int member_type) {
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  const int edition = m.sw.edition;
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Rissnachweis", p.style.emphasised,
                             0, &b.i("crack_on"), Always_Active());
  p.next(kHeading);
  if (b.i("crack_on") == 0) return;

  if (w.app == 56 || w.app == 58) {
    const char* const methods[4] = {p.t.crack_methods[0], p.t.crack_methods[1], "P. Schie\xE1l",
                                    "P. Noakowski"};
    two_lines(p, 0, "Nachweis-", "verfahren", p.style.normal);
    // The loop index is the stored method number, so the order of the list must not change while
    // saved options refer to it. Each step is 15, and the 10 after the loop bring the last one to
    // the usual 25.
    for (int i = 0; i < 4; ++i) {
      Add_Radio_Button_to_View_Area(p.slot, p.x + 103, p.y, methods[i],
                                    p.style.normal, 0, i, &b.i("crack_method"), Always_Active());
      p.next(15);
    }
    p.next(10);
  }
  if (w.app != 32) {
    p.label(0, "\x8C der rissverteilenden L\x84ngsbewehrung:");
    p.next();
    crack_diameters(p, w, member_type);
  }
  if (w.app == 56) {
    p.indexed(0, "Rissbreite w", 70, "k");
    p.next();
    p.label(kBoxIndent, "außen"_cp);
    // With two faces the outer width is in crack_width_2 and the inner one in crack_width, the
    // field that the other apps use for their single value.
    crack_width_field(p, &b.d("crack_width_2"));
    p.next();
    p.label(kBoxIndent, "innen");
    crack_width_field(p, &b.d("crack_width"));
  } else {
    p.indexed(0, "Rissbreite w", 70, "k");
    crack_width_field(p, &b.d("crack_width"));
  }
  p.next();
  if (w.app != 56 && w.app != 94) {
    // The row has already moved on by 21, so these offsets point back to the crack width: the box
    // runs from 19 above that row to 9 below it.
    Add_Box_to_View_Area(p.slot, p.x + m.right_box, p.y - 40, p.right, p.y - 12,
                         p.note_colour);
    p.text(m.right_text, -30, p.t.crack_width_notes[0], p.style.index);
    p.text(m.right_text, -18, p.t.crack_width_notes[1], p.style.index);
    if (w.q && edition >= 2) {
      noted_check_box(p, kBoxIndent, "kurzfristige Lasteinwirkung", &b.i("short_term"),
                      "Dauerstandeffekt");
      p.next();
    }
  }
  p.next(4);
  if (w.app != 84 && w.app != 94) {
    // Static because the view area keeps the address of the list until the next build; a plain
    // local array would be gone by then.
    static const ViewAreaChoice kBond[2] = {{0, "   gut  "}, {0, "schlecht"}};
    p.label(0, "Verbund");
    Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, kBond, p.style.normal, 6, 2,
                                  &b.i("bond"), Always_Active());
    two_line_note(p, p.t.bond_notes[0], p.t.bond_notes[1]);
    p.next(kHeading + 4);
  }
  if (!w.u) return;
  if (edition >= 2) {
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y,
                               "Begrenzung der Rissbreite (aus Lastbeanspruchung)",
                               p.style.normal, 0, &b.i("crack_load_on"), Always_Active());
    p.next(kHeading);
    if (b.i("crack_load_on") != 0) {
      if (w.app == 84 || w.app == 94) {
        // These apps show no field for the factor, so it is pinned to 1.0 and a value stored
        // before has no effect.
        b.d("k_zt0") = 1.0;
      } else {
        // Keeps k_zt0 from falling below k_zt while the restraint part is on: 0.65 against a k_zt
        // of 0.80 becomes 0.80. The field for k_zt comes further down in restraint_part(), so a
        // new entry there takes effect here with the next build.
        if (s.k_induction_on[b.k] != 0 && b.d("k_zt0") < b.d("k_zt")) b.d("k_zt0") = b.d("k_zt");
        p.indexed(0, "Beiwert k", 58, "zt0");
        p.field(kField, &b.d("k_zt0"), "%6.2f", Always_Active());
        Set_Field_Change_Function(p.slot, Clamp_Non_Negative);
        // The right column belongs to the module state and is shared by all sections, so the shift
        // must be undone right after the note. Without that, each build would move it another 20
        // to the left: 220, 200, 180.
        m.right_box -= 20;
        m.right_text -= 20;
        two_line_note(p, "zur Berücksichtigung des Betonalters (kzt0 \xF2 kzt)"_cp,
                      "bei Verkehrslastaufbringung (=1.0: 28 Tage)", true);
        m.right_box += 20;
        m.right_text += 20;
        p.next(kHeading + 4);
      }
    }
  }
  restraint_part(p, w);
  p.next(kGap);
}

// Builds the load shares for the deflection and the slenderness rule. The two codes share the
// choice field but differ in their lists and in the meaning of alpha_l.
void deflection_section(Page& p, const DinPageVariant& w) {
  Module& m = mod();
  const Block& b = p.b;
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  if (w.app == 58) {
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y,
                               "Nachweis der Biegeschlankheit (Treppenlauf) / charakt. "
                               "Durchbiegungen (Podestplatte)",
                               p.style.emphasised, 0, &b.i("deflection_on"), Always_Active());
    p.next(kHeading);
    // This app has just the switch; its wording covers both checks and there are no inputs to
    // follow.
    return;
  }
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Verformungsnachweis",
                             p.style.emphasised, 0, &b.i("deflection_on"), Always_Active());
  p.next(kHeading);
  if (b.i("deflection_on") == 0) return;
  p.heading(0, "nach Heft 240, DAfStb");
  p.next();
  p.label(0, "Verkehrslastanteile:");
  p.next();
  const struct {
    const char* label;
    double* value;
  } shares[] = {{"unterer Grenzwert (Zust. 1)", &b.d("live_low")},
                {"oberer Grenzwert (Zust. 2)", &b.d("live_high")},
                {"kriecherzeugende Dauerlast", &b.d("creep_load")}};
  for (const auto& r : shares) {
    p.label(kBoxIndent, r.label);
    p.field(200, r.value, "%5.2f", Always_Active());
    // Set anew for each of the three fields, since the shares are fractions of the live load and
    // must stay between 0 and 1.
    Set_Field_Change_Function(p.slot, Clamp_Unit_Range);
    p.next();
  }
  p.next(4);
  p.heading(0, p.t.deflection_rule);
  p.next();
  p.label(0, "Biegeschlankheit:");
  p.next();
  // In both lists the third entry, stored as 2, is the user's own limit, which the code below
  // tests for. A new entry therefore must not move it.
  static const ViewAreaChoice kRules[3] = {{0, "  35  "}, {0, "150/li"}, {0, "  \xC5" "d   "}};
  static const ViewAreaChoice kEcRules[3] = {
      {0, " Gl. 7.16 "}, {0, "Trennwände"_cp}, {0, "    \xC5" "d     "}};
  if (p.ec())
    p.indexed(kBoxIndent, "l    /d \xF3", 6, "eff");
  else
    p.indexed(kBoxIndent, "l  /d \xF3", 6, "i");
  Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, p.ec() ? kEcRules : kRules,
                                p.style.normal, p.ec() ? 8 : 4, 3, &b.i("slenderness_i"),
                                Always_Active());
  p.next();
  if (b.i("slenderness_i") == 2) {
    p.indexed(kBoxIndent, "\xC5", 7, "d");
    p.label(kBoxIndent + 30, "=");
    p.field(kField, &b.d("slenderness_limit"), "%5.2f", Always_Active());
    p.next();
  }
  if (p.ec()) {
    // With the user's own limit K is not needed and its row is dropped. A K of 0 is no real factor
    // but asks the program to determine it.
    if (b.i("slenderness_i") != 2) {
      p.label(kBoxIndent, "K =");
      p.field(kField, &b.d("alpha_l"), "%5.2f", Always_Active());
      Add_Box_to_View_Area(p.slot, p.x + m.right_box, p.y - 19, p.right, p.y + 11,
                           p.note_colour);
      p.text(m.right_text, -6, "K = 0: Beiwert zur Ber. des stat. Systems", p.style.normal);
      p.text(m.right_text, 6, "wird vom Programm ermittelt", p.style.normal);
      p.next(kHeading);
    }
    return;
  }
  // The symbol is pieced together because it carries two indices, and the blanks in the second
  // label keep their places free. Here alpha_l is the ratio of the equivalent to the effective
  // span, while the EC 2 page keeps K under that name in its own block.
  p.label(kBoxIndent, "\xBA");
  p.label(kBoxIndent + 8, " = l  /l     =");
  p.text(kBoxIndent + 24, 2, "i", p.style.index);
  p.text(kBoxIndent + 42, 2, "eff", p.style.index);
  p.field(kField + 20, &b.d("alpha_l"), "%5.2f", Always_Active());
  Add_Box_to_View_Area(p.slot, p.x + m.right_box, p.y - 19, p.right, p.y + 11, p.note_colour);
  // As with K, 0 stands for "determine it", so it must remain a permitted entry.
  p.text(m.right_text, -6, "\xBA = 0: Ersatzstützweite li wird"_cp, p.style.normal);
  p.text(m.right_text, 6, "vom Programm ermittelt", p.style.normal);
  p.next(kHeading);
}

}  // namespace din_page_detail
