// The material sections of the DIN 1045-1 and EC 2 design pages: the concrete class with its
// user-defined values, creep and shrinkage, the reinforcing steel and the exposure classes.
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

// The material block; answers the kind of the chosen class.
int material_block(Page& p, const DinPageVariant& w, int classes) {
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  const bool from_material = b.i("concrete_from_material") != 0;

  p.heading(0, "Betongüte"_cp);
  // The component's class replaces the page's own entry on each build while the flag is set, so a
  // class picked by hand earlier is lost. The field is inactive then, and for app 80 as well.
  if (from_material) b.i("concrete_class") = s.component_concrete_class;
  p.c.class_active = !from_material && w.app != 80;
  Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, p.c.lists.classes, p.style.normal, 10,
                                classes, &b.i("concrete_class"), &p.c.class_active);
  p.next();

  // The kind steers the rest of the block and is what the caller gets back. It stays -1 unless the
  // lookup sets it, and with -1 neither the density row nor the user-defined rows appear.
  int kind = -1;
  const int family = w.bridge ? p.t.bridge_title_norm : p.t.title_norm;
  Get_Betonklasse_Kind(family, b.i("concrete_class"), b.d("density"), &kind, nullptr, nullptr,
                       nullptr);
  // Resets a density left over from another kind. After a class with 1600 the stored value would
  // otherwise go on into the strength formulas, which creep_section() also feeds with it.
  if (kind == 0) b.d("density") = 2200;
  if (kind == 1 || kind == 2) {
    if (kind == 1) {
      if (from_material) b.d("density") = s.component_density;
      // The clamp comes after the copy from the component, so it covers both sources: 2400 becomes
      // 2000 and 0 becomes 800. Kind 2 is not clamped here.
      b.d("density") = std::clamp(b.d("density"), 800.0, 2000.0);
      p.c.density_active = !from_material;
    } else {
      p.c.density_active = w.app != 80;
    }
    p.label(0, "Rohdichte");
    p.field(kField, &b.d("density"), "    %4.0f", &p.c.density_active);
    p.label(kUnit, "kg/m\xFA");
    p.next();
  }

  if (!p.ec()) {  // EC 2 has no long-term reduction coefficient on this page
    p.indexed(0, "\xBA", 7, "");
    p.field(kField, &b.d("alpha"), "   %5.3f", Always_Active());
    // Kind 2 gets no note here. The picture drawn further down for that kind starts 84 above the
    // first user-defined row and so runs past this row, which is only 21 above it.
    if (kind != 2) {
      p.note_box();
      p.label(m.right_text, "Abminderungsbeiwert");
    }
    p.next();
  }

  if (kind == 2 && w.app != 80) {
    const ValueRow rows[] = {{"f", "ck", &b.d("fck"), "   %5.1f", kMNm2},
                             {"\xBE", "c2", &b.d("eps_c2"), "   %5.3f", kPerMille},
                             {"\xBE", "c2u", &b.d("eps_c2u"), "   %5.3f", kPerMille},
                             {"n", "c", &b.d("n"), "   %5.2f", "-"}};
    for (const ValueRow& r : rows) {
      value_row(p, r);
      p.next();
    }
    p.next();
    calculator_button(p, kCalcEcmButton, "E", "cm");
    // A click leaves its button number in the module state, and the build that finds it computes
    // the value once, ahead of the field that shows it. Clearing the number keeps later builds
    // from overwriting a value the user then types in.
    if (m.clicked == kCalcEcmButton) {
      b.d("ecm") = Calc_Ecm(p.t.material_code, 30, b.d("fck"), b.d("density"), nullptr);
      m.clicked = 0;
    }
    p.next();
    value_row(p, {"E", "cm", &b.d("ecm"), "%8.1f", kMNm2});
    // The offsets count from the last row drawn. Four value rows, an empty row and the button row
    // put that row 6 * 21 = 126 below the first value row. Adding or removing a row above means
    // changing the 210.
    picture(p, "tools\\bemop_fcd.bmp", p.y - 210, p.y - 15);
    if (Stb_Edition_Level() >= 2) {
      p.next();
      calculator_button(p, kCalcFctmButton, "f", "ctm");
      if (m.clicked == kCalcFctmButton) {
        // The stored value is both an input of the formula and the target of its result.
        b.d("concrete_value") =
            Calc_fctm(p.t.material_code, 30, b.d("fck"), b.d("density"), b.d("concrete_value"));
        m.clicked = 0;
      }
      p.next();
      value_row(p, {"f", "ctm", &b.d("concrete_value"), "%8.2f", kMNm2});
    }
    p.next();
  }
  return kind;
}

// Builds the creep coefficient, for some apps its effective value, and the shrinkage strain. The
// order matters: the effective value uses the coefficient computed just before it, and both helper
// calls may move the running row through the pointer to y.
void creep_section(Page& p, const DinPageVariant& w) {
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  const char* long_remark = "(nur für Knicknachweise und Nachweise im GZG)"_cp;

  p.next(4);
  const bool general = w.app == 94 && !p.ec();  // the DIN page opens its own section for A 94
  if (general) {
    Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
    p.heading(0, "Allgemeines");
    p.next(kHeading);
  }
  if (w.app == 80) {
    p.label(0, "Kriechen und Schwinden");
  } else {
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Kriechen und Schwinden",
                               p.style.normal, 0, &b.i("creep_on"), Always_Active());
    if (b.i("creep_on") != 0) {
      const bool long_form = general || w.app == 33 || w.app == 220;
      // Behind the label of the check box, in the small font so that it fits the page.
      p.text(190, 0, long_form ? long_remark : "(nur für Nachweise im GZG)"_cp, p.style.index);
    }
  }
  p.next();
  // Switching off only hides the rows; the stored coefficients stay as they are. App 80 has no
  // check box, yet the stored flag still decides here.
  if (b.i("creep_on") == 0) {
    p.next(kRow + kGap);
    return;
  }

  // The strength enters the formulas with its sign flipped, while stress_limits() in the service
  // sections uses the lookup result as it comes.
  const double f = -Get_fck_Of_List_Position(b.i("concrete_class"), b.d("fck"), w.code);
  const double fcm = Calc_fcm(p.t.material_code, f, b.d("density"));
  const char* phi = "\xDA(\xEC,t  )";
  p.indexed(0, phi, 32, "0");
  p.c.creep_active = w.app != 80 && s.creep_auto[b.k] == 0;
  p.field(kField, &b.d("creep_coeff"), "   %5.3f", &p.c.creep_active);
  // The call names the slot but no field, so it belongs directly behind the field it guards.
  Set_Field_Change_Function(p.slot, Clamp_Non_Negative);
  p.note_box();
  Add_Check_Box_to_View_Area(p.slot, p.x + m.right_text, p.y, "\xDA(\xEC,t0) berechnen",
                             p.style.normal, 0, &s.creep_auto[b.k], Always_Active());
  if (s.creep_auto[b.k] != 0)
    b.d("creep_coeff") = Add_Kriechzahl_Inputs(p.slot, Page_Width() - 20, p.x + kBoxIndent,
                                              &p.y, fcm, p.t.material_code);
  p.next();

  if (w.app == 33 || w.app == 94) {
    p.label(0, "für Knicknachweise:"_cp);
    p.next();
    p.indexed(0, "M", 7, "1perm");
    p.indexed(34, "/M", 14, "1Ed");
    p.field(kField, &b.d("m_ratio"), "  %6.3f", Always_Active());
    p.next(23);
    char product[40];
    // Formed during the build, after a computed coefficient has been stored: 2.5 * 0.8 gives "=
    // 2.000". The buffer size limits the output, so a huge value is cut off instead of overrunning
    // it.
    std::snprintf(product, sizeof product, "= %.3lf", b.d("creep_coeff") * b.d("m_ratio"));
    p.indexed(0, "\xDA", 7, "eff");
    // The two blanks after the t leave room for the index, which is drawn separately at 46.
    p.indexed(24, "= \xDA(\xEC,t  ) *", 46, "0");
    p.indexed(100, "M", 10, "1perm");
    p.indexed(132, "/M", 14, "1Ed");
    p.text(200, 0, product, p.style.emphasised);
    p.next(kHeading);
  }

  p.indexed(0, "\xBE", 7, "cs,\xEC");
  p.c.shrinkage_active = w.app != 80 && s.shrinkage_auto[b.k] == 0;
  p.field(kField, &b.d("shrinkage"), "  %6.3f", &p.c.shrinkage_active);
  // Shrinkage is held as zero or a negative number, the opposite of the creep coefficient.
  Set_Field_Change_Function(p.slot, Clamp_Non_Positive);
  p.label(kUnit, kPerMille);
  p.note_box();
  // The literal is split because a hex escape takes in every hex digit that follows; joined, the c
  // of "cs" would become part of the character code.
  Add_Check_Box_to_View_Area(p.slot, p.x + m.right_text, p.y, "\xBE" "cs,\xEC berechnen",
                             p.style.normal, 0, &s.shrinkage_auto[b.k], Always_Active());
  if (s.shrinkage_auto[b.k] != 0)
    b.d("shrinkage") = Add_Schwindmass_Inputs(p.slot, Page_Width() - 20, p.x + kBoxIndent, &p.y,
                                             fcm, f, p.t.material_code, s.creep_auto[b.k]);
  p.next();
  p.next(kGap);
}

// The user-defined entry of the steel list is recognised by its position, which depends on the
// code and on whether the page is for a slab. Only that entry opens the four value rows and the
// picture.
void steel_section(Page& p, const DinPageVariant& w, int steels) {
  Module& m = mod();
  const Block& b = p.b;
  const bool frei = b.i("long_steel") == Get_Stahlsorten_Frei_Position(w.code, w.slab);

  if (frei) p.next(7);
  p.text(0, -6, "Längs-"_cp, p.style.emphasised);
  p.text(0, 6, "bewehrung", p.style.emphasised);
  p.c.steel_active = w.app != 80;
  Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, p.c.lists.steels, p.style.normal, 10,
                                steels, &b.i("long_steel"), &p.c.steel_active);
  if (b.i("long_steel") == 2 && w.b500_note) {
    p.note_box();
    p.label(m.right_text, w.code == 4 ? "= B500B" : "= B500A");
  }
  p.next();

  if (w.app != 80 && frei) {
    const ValueRow rows[] = {{"f", "yk", &b.d("fyk"), "   %5.1f", kMNm2},
                             {"f", "tk", &b.d("ftk"), "   %5.1f", kMNm2},
                             {"\xBE", "su", &b.d("eps_su"), "   %5.2f", kPerMille},
                             {"E", "s", &b.d("es"), "%8.1f", kMNm2}};
    for (int i = 0; i < 4; ++i) {
      // Stepping before each row but the first leaves y on the last row, from which the picture is
      // placed. It ends 31 below that row, and the step of 33 then clears it.
      if (i > 0) p.next();
      value_row(p, rows[i]);
    }
    picture(p, "tools\\bemop_fyk.bmp", p.y - 111, p.y + 31);
    p.next(33);
  }
  p.next(kGap);
}

// The choices are kept per code in the option page state and survive switching the section off.
void exposure_section(Page& p) {
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.note_colour);
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Expositionsklasse", p.style.normal,
                             0, &s.exposure_on[b.k], Always_Active());
  p.label(m.right_text, "ohne Einfluss auf die Bemessung");
  p.next();
  if (s.exposure_on[b.k] == 0) return;
  struct Row {
    const char* label;
    const ViewAreaChoice* entries;
    int count;
  } const rows[] = {{"für Bewehrungskorrosion"_cp, p.c.lists.corrosion, 11},
                    {"für Betonangriff"_cp, p.c.lists.attack, 11},
                    {"für Betonkorrosion"_cp, p.c.lists.moisture, 5}};
  // The loop index is also the place in the stored exposure_index, so reordering the rows would
  // assign saved choices to the wrong list. The counts must match the array sizes in Lists.
  for (int i = 0; i < 3; ++i) {
    p.label(kBoxIndent, rows[i].label);
    Add_Choice_Field_to_View_Area(p.slot, p.x + 180, p.y, rows[i].entries, p.style.normal, 3,
                                  rows[i].count, &s.exposure_index[b.k][i], Always_Active());
    p.next();
  }
}

}  // namespace din_page_detail
