// The ultimate-limit-state sections of the DIN 1045-1 and EC 2 design pages: bending with its
// minimum reinforcement, and shear with the basic reinforcement and the lever arm.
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

// The note of the minimum bending reinforcement on the EC 2 page (it has no bridge notes).
const char* ec_min_reinf_note(const DinPageVariant& w, int rule) {
  static const char* const kSlab[] = {"gemäß EC 2, 9.2.1.1 und 9.6.2"_cp,
                                      "gemäß EC 2, 9.2.1.1"_cp, "gemäß EC 2, 9.6.2"_cp};
  static const char* const kOther[] = {"gemäß EC 2, 9.2.1.1 und 9.5.2"_cp,
                                       "gemäß EC 2, 9.2.1.1"_cp, "gemäß EC 2, 9.5.2"_cp};
  const bool entry = rule >= 1 && rule <= 3;
  if (w.app == 32 || w.app == 104 || w.app == 58) return "gemäß EC 2, 9.2.1.1"_cp;
  if (w.app == 56) return "gemäß EC 2, 9.6.2"_cp;
  if (w.app == 33 || w.app == 94) return "gemäß EC 2, 9.5.2"_cp;
  if (w.app == 80) return entry ? kSlab[rule - 1] : nullptr;
  return entry ? kOther[rule - 1] : nullptr;
}

// The note of the minimum bending reinforcement; nullptr where none is cited.
const char* min_reinf_note(const DinPageVariant& w, int rule, bool ec) {
  if (ec) return ec_min_reinf_note(w, rule);
  static const char* const kBridge[] = {"gemäß DIN-Fb 102, 5.4.2.1.1/5.4.1.2.1"_cp,
                                        "gemäß DIN-Fb 102, 5.4.2.1.1"_cp,
                                        "gemäß DIN-Fb 102, 5.4.1.2.1"_cp};
  static const char* const kSlab[] = {"gemäß DIN 1045-1, 13.1.1/13.7.1"_cp,
                                      "gemäß DIN 1045-1, 13.1.1"_cp, "gemäß DIN 1045-1, 13.7.1"_cp};
  static const char* const kOther[] = {"gemäß DIN 1045-1, 13.1.1/13.5.2"_cp,
                                       "gemäß DIN 1045-1, 13.1.1"_cp, "gemäß DIN 1045-1, 13.5.2"_cp};
  const bool entry = rule >= 1 && rule <= 3;
  if (w.bridge && w.app == 104) return "gemäß DIN-Fb 102, 5.4.2.1.1"_cp;
  if (w.bridge) return entry ? kBridge[rule - 1] : nullptr;
  if (w.app == 33) return "gemäß DIN 1045-1, 13.5.2"_cp;
  if (w.app == 104 || w.app == 32 || w.app == 58) return "gemäß DIN 1045-1, 13.1.1"_cp;
  if (w.app == 56) return "gemäß DIN 1045-1, 13.7.1"_cp;
  if (w.app == 80) return entry ? kSlab[rule - 1] : nullptr;
  return entry ? kOther[rule - 1] : nullptr;
}

// The basic shear reinforcement, given as an area or as bar and spacing; the group not
// chosen is drawn in dark grey.
void basic_reinforcement(Page& p) {
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  int& kind = s.basic_spacing_on[b.k];
  if (kind != 0) {
    static constexpr double kDiameterCm[12] = {0.6, 0.7, 0.8, 0.9, 1.0, 1.2,
                                               1.4, 1.6, 2.0, 2.5, 2.8, 3.2};
    const double d = kDiameterCm[std::clamp(b.i("basic_bar"), 0, 11)];
    b.d("basic_area") =
        b.d("basic_spacing") > 0.001 ? d * d * 1.5707963267948966 / (b.d("basic_spacing") * 0.01)
                                    : 0.0;
  }
  const int grey = Nearest_RGB_Color(128, 128, 128);
  const int area_colour = kind == 0 ? 0 : grey;
  const int bar_colour = kind == 1 ? 0 : grey;
  p.c.basic_area_active = kind == 0;
  p.c.basic_bar_active = kind == 1;
  two_lines(p, 0, "Grund-", "bewehrung", p.style.normal);
  Add_Radio_Button_to_View_Area(p.slot, p.x + 103, p.y, "", p.style.normal, 0, 0, &kind,
                                Always_Active());
  Add_Float_Field_to_View_Area(p.slot, p.x + 120, p.y, &b.d("basic_area"), "%6.2f",
                               p.style.normal, area_colour, &p.c.basic_area_active);
  p.text(175, 0, "cm\xFD/m", p.style.normal, area_colour);
  Add_Radio_Button_to_View_Area(p.slot, p.x + 250, p.y, "  ", p.style.normal, 0, 1, &kind,
                                Always_Active());
  p.text(270, 0, "\x8C", p.style.normal, bar_colour);
  Add_Choice_Field_to_View_Area(p.slot, p.x + 282, p.y, p.c.lists.bars, p.style.normal, 2, 12,
                                &b.i("basic_bar"), &p.c.basic_bar_active);
  p.text(322, 0, "/", p.style.normal, bar_colour);
  Add_Float_Field_to_View_Area(p.slot, p.x + 330, p.y, &b.d("basic_spacing"), "%4.0f",
                               p.style.normal, bar_colour, &p.c.basic_bar_active);
  p.text(370, 0, "cm", p.style.normal, bar_colour);
  p.next(kHeading);
}

// "OHNE Mindestbewehrung" or, in slab mode, "Bemessung als Plattenstreifen".
void shear_minimum_line(Page& p, const DinPageVariant& w) {
  const Block& b = p.b;
  const int on = b.i("shear_min_on");
  const bool bridge = w.bridge && !p.ec();  // the EC 2 page cites no bridge rules here
  const char* slab_note = p.ec() ? "gemäß EC 2, 9.3.2(2)"_cp : "gemäß DIN 1045-1, 13.3.3(2)"_cp;
  const char* note = nullptr;
  if (!w.slab) {
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "OHNE Mindestbewehrung",
                               p.style.normal, 0, &b.i("shear_min_on"), Always_Active());
    if (on == 0)
      note = bridge        ? "gemäß DIN-Fb 102, 5.4.2.2(3)*P"_cp
             : w.app == 80 ? slab_note
             : p.ec()      ? "gemäß EC 2, 9.2.2(5)"_cp
                           : "gemäß DIN 1045-1, 13.2.3(5)"_cp;
  } else {
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Bemessung als Plattenstreifen",
                               p.style.normal, 0, &b.i("shear_min_on"), Always_Active());
    if (on != 0)
      note = bridge ? "gemäß DIN-Fb 102, 5.4.3.3(2)*P"_cp : slab_note;
    else if (w.app == 80)
      note = slab_note;
  }
  p.note_box();
  if (note != nullptr) p.label(mod().right_text, note);
}

// The lever arm: chosen for A 32, 56 and 58, shown with its cover for the E >= 2 variants.
void lever_arm(Page& p, const DinPageVariant& w, int edition) {
  Module& m = mod();
  const Block& b = p.b;
  const bool chosen = w.app == 32 || w.app == 56 || w.app == 58;
  const bool shown = edition >= 2 && (w.app == 103 || w.app == 104 || w.app == 220 ||
                                      w.app == 105 || w.app == 242 || w.app == 33);
  if (!chosen && !shown) return;
  if (chosen) {
    two_lines(p, 0, "innerer", "Hebelarm", p.style.normal);
    const char* const rules[3] = {"z aus Biegebemessung", "z = 0.9 d \xF3 d - 2 c",
                                  "z aus Biegebemessung \xF3 d - 2 c"};
    for (int i = 0; i < 3; ++i) {
      Add_Radio_Button_to_View_Area(p.slot, p.x + 103, p.y, rules[i], p.style.normal, 0, i,
                                    &b.i("lever_arm"), Always_Active());
      if (i == 1) p.text(240, 2, "v,D", p.style.index);
      if (i == 2) p.text(296, 2, "v,D", p.style.index);
      p.next(15);
    }
    p.next(6);
    p.indexed(0, "mit c", 37, "v,D");
    if (w.app == 32) {
      p.label(kField, "Betondeckung auf der Druckseite");
      p.next();
      noted_check_box(p, kBoxIndent, "auflagernahe Einzellasten", &b.i("near_support_loads"),
                      p.t.near_support_loads);
      p.next(kHeading);
      return;
    }
    p.c.lever_cover_active = b.i("lever_arm") == 1 || b.i("lever_arm") == 2;
    p.field(kField, &b.d("z_limit"), " %3.1f", &p.c.lever_cover_active);
    p.label(kUnit, "cm");
    p.next();
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "OHNE min V", p.style.normal, 0,
                               &b.i("min_vrdct_on"), Always_Active());
    p.text(kBoxIndent + 104, 2, "Rdct", p.style.index);
    p.note_box();
    if (b.i("min_vrdct_on") == 0)
      p.label(m.right_text, p.ec()                          ? "gemäß EC 2, 6.2.2(1)"_cp
                            : Get_Betonnorm_Variante() == 1 ? "gemäß DIN-Fb 102, 4.3.2.3 (1)*P"_cp
                                                            : "gemäß DIN 1045-1, 10.3.3(1)"_cp);
    p.next(kHeading);
    return;
  }
  if (b.d("z_limit") < 0.01) b.d("z_limit") = 3.0;
  two_lines(p, 0, "innerer", "Hebelarm", p.style.normal);
  if (w.app == 103 || w.app == 104 || w.app == 220) {
    const char* const rules[3] = {"z aus Biegebemessung", "z = 0.9 d \xF3 d - 2 c",
                                  "z aus Biegebemessung \xF3 d - 2 c"};
    for (int i = 0; i < 3; ++i) {
      p.label(103, rules[i]);
      if (i == 0) {
        p.note_box();
        p.label(m.right_text, "s. Nachweisoptionen");
      }
      p.next(15);
    }
  } else {
    p.label(103, "z = 0.9 d (je Richtung)");
    p.note_box();
    p.label(m.right_text, "s. Nachweisoptionen");
    p.next(15);
    p.label(103, "z = 0.9 d - 2 c");
    p.next(15);
  }
  p.next(6);
  p.indexed(0, "mit c", 37, "v,D");
  p.field(kField, &b.d("z_limit"), " %3.1f", Always_Active());
  p.label(kUnit, "cm");
  p.note_box();
  p.label(m.right_text, "Betondeckung zur Druckbew. (c    > 0)");
  p.text(m.right_text + 166, 2, "v,D", p.style.index);
  p.next(kHeading);
}

}  // namespace

void bending_section(Page& p, const DinPageVariant& w) {
  const Block& b = p.b;
  if (w.app == 84) {
    if (b.i("min_reinf_off") == 0)
      b.i("min_reinf_rule") = 0;
    else
      p.next(kGap);
    return;
  }
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  p.heading(0, "Biegebemessung");
  if (b.i("min_reinf_off") != 0) {
    p.next(kHeading + kGap);
    return;
  }
  p.next(kHeading);
  p.text(0, -6, "Mindest-", p.style.normal);
  p.text(0, 6, "bewehrung", p.style.normal);
  const char* box = nullptr;
  switch (w.app) {
    case 56: box = "für Wände"_cp; break;
    case 104: box = "für Träger"_cp; break;
    case 32: box = "für Träger/Platten"_cp; break;
    case 58: box = "für Platten"_cp; break;
    case 33:
    case 94: box = "für Stützen"_cp; break;
    default: break;
  }
  if (box != nullptr) {
    Add_Check_Box_to_View_Area(p.slot, p.x + 103, p.y, box, p.style.normal, 0,
                               &b.i("min_reinf_rule"), Always_Active());
  } else {
    static const ViewAreaChoice kMembers[4] = {{0, "    keine    "},
                                               {0, "Träger/Stütze"_cp},
                                               {0, "    Träger   "_cp},
                                               {0, "    Stütze   "_cp}};
    static const ViewAreaChoice kSlabs[4] = {{0, "    keine    "},
                                             {0, "Platte/Wand  "},
                                             {0, "    Platte   "},
                                             {0, "    Wand     "}};
    Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, w.app == 80 ? kSlabs : kMembers,
                                  p.style.normal, 10, 4, &b.i("min_reinf_rule"), Always_Active());
  }
  if (w.app != 94 || p.ec()) {
    p.note_box();
    const int rule = b.i("min_reinf_rule");
    const char* note = rule != 0 ? min_reinf_note(w, rule, p.ec()) : nullptr;
    if (note != nullptr) p.label(mod().right_text, note);
  }
  if (w.app == 32) {
    p.next(kHeading);
    p.label(0, "Mindestmoment");
    p.next();
    noted_check_box(p, 40, "am Auflageranschnitt", &b.i("min_moment_face"),
                    p.t.min_moment_face);
    p.next();
    noted_check_box(p, 40, "am frei drehbaren Endauflager", &b.i("min_moment_end"),
                    p.t.min_moment_end);
    p.next(kHeading);
    noted_check_box(p, kBoxIndent, "max. Druckzonenverhältnis"_cp, &b.i("max_x_ratio"),
                    p.t.max_x_ratio);
  }
  if (w.app == 32 || w.app == 33) {
    p.next(p.ec() ? 25 : 30);
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y,
                               "Querschnittsausnutzung (Sicherheitsnachweis)", p.style.normal, 0,
                               &b.i("utilisation_on"), Always_Active());
  } else if (w.app == 94) {
    p.next(30);
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Knicknachweis", p.style.normal,
                               0, &b.i("buckling_on"), Always_Active());
    p.note_box();
    p.label(mod().right_text, "mit dem Modellstützenverfahren"_cp);
  }
  p.next(kHeading + kGap);
}

void shear_section(Page& p, const DinPageVariant& w, int member_type) {
  Module& m = mod();
  OptionPageState& s = *Option_Page_State();
  const Block& b = p.b;
  const int t = member_type;
  const int edition = m.sw.edition;
  Add_Box_to_View_Area(p.slot, p.x - 5, p.y - 13, p.right, p.y + 5, p.bar_colour);
  Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Schubbemessung",
                             p.style.emphasised, 0, &b.i("shear_on"), Always_Active());
  p.next(kHeading);
  if (b.i("shear_on") == 0 || b.i("min_reinf_off") != 0) return;

  if (w.app != 32) {
    int count = 0;
    const ListEntry* list = Build_Buegel_List(w.code, &count, w.slab);
    count = std::min(count, kStahlListEntries);
    copy_list(p.c.lists.stirrups, list, count);
    b.i("shear_steel") = Skip_Stahlsorten_Separator(b.i("shear_steel"), w.code);
    two_lines(p, 0, "Schub-", "bewehrung", p.style.emphasised);
    p.c.shear_steel_active = w.app != 80;
    Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, p.c.lists.stirrups, p.style.normal,
                                  10, count, &b.i("shear_steel"), &p.c.shear_steel_active);
    p.next(kHeading);
  }
  if (w.app == 33) basic_reinforcement(p);
  const bool strip = w.slab && b.i("shear_min_on") != 0;
  if (w.app != 32 && w.app != 56 && w.app != 58) {
    shear_minimum_line(p, w);
    p.next();
  }
  if (w.app == 80 || strip || (w.app == 32 && t == 7)) {
    p.next(-1);
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Schubbewehrung vermeiden",
                               p.style.normal, 0, &b.i("avoid_shear_reinf"), Always_Active());
    if (b.i("avoid_shear_reinf") != 0)
      p.text(m.right_text, 0, "Erhöhung der Längsbewehrung !!"_cp, p.style.normal,
             Nearest_RGB_Color(255, 0, 0));
    p.next(kHeading);
  }
  lever_arm(p, w, edition);

  int& minimised = s.strut_degrees_auto[b.k];
  p.text(0, 0, "Druck-", p.style.normal);
  p.text(0, 12, "streben-", p.style.normal);
  p.text(0, 24, "winkel", p.style.normal);
  Add_Check_Box_to_View_Area(p.slot, p.x + 103, p.y, "minimiert", p.style.normal, 0, &minimised,
                             Always_Active());
  if (w.app != 32 && minimised != 0)
    Add_Check_Box_to_View_Area(p.slot, p.x + 203, p.y, "vereinfacht", p.style.normal, 0,
                               &b.i("strut_angle"), Always_Active());
  p.next(20);
  p.c.strut_active = minimised == 0;
  p.field(kField, &b.d("strut_degrees"), "  %6.2f", &p.c.strut_active);
  p.label(kUnit, "\xF8");
  p.next(kHeading);

  if (w.app == 80 || strip) {
    two_lines(p, 0, "Bewehrungs-", "winkel", p.style.normal);
    p.field(kField, &b.d("joint_angle"), "  %6.2f", Always_Active());
    p.label(kUnit, "\xF8");
    p.next(kHeading);
  }

  if (w.r || strip) {
    Add_Check_Box_to_View_Area(p.slot, p.x + kBoxIndent, p.y, "Verbundfuge", p.style.normal, 0,
                               &b.i("joint_on"), Always_Active());
    p.next(kHeading);
    if (b.i("joint_on") != 0) {
      static const ViewAreaChoice kSurfaces[4] = {
          {0, "verzahnt  "}, {0, "rau       "}, {0, "glatt     "}, {0, "sehr glatt"}};
      two_lines(p, 0, "Ober-", "fläche"_cp, p.style.normal);
      Add_Choice_Field_to_View_Area(p.slot, p.x + kField, p.y, kSurfaces, p.style.normal, 10, 4,
                                    &b.i("joint_surface"), Always_Active());
      if (w.app != 32)
        Add_Check_Box_to_View_Area(p.slot, p.x + 243, p.y, "Zug senkrecht zur Fuge",
                                   p.style.normal, 0, &b.i("joint_tension"), Always_Active());
      p.next(kHeading);
      if (w.r) {
        two_lines(p, 0, "Fugen-", "breite", p.style.normal);
        p.field(kField, &b.d("joint_width"), "  %6.1f", Always_Active());
        p.label(kUnit, "cm");
        p.note_box();
        p.label(m.right_text, "(= 0: Stegbreite)");
        p.next(kHeading);
        if (w.app == 32) {
          two_lines(p, 0, "Lage der", "Fuge", p.style.normal);
          p.field(kField, &b.d("joint_position"), "  %6.1f", Always_Active());
          p.label(kUnit, "cm");
          p.note_box();
          p.text(m.right_text, -6, "von oben, Überzug: von unten"_cp, p.style.normal);
          p.text(m.right_text, 6, "(= 0: im Zugbereich)", p.style.normal);
          p.next(kHeading);
        }
      }
    }
  }

  if (w.app == 32) {
    Add_Box_to_View_Area(p.slot, p.x, p.y - 5, p.right, p.y - 4, 0);
    p.next(kRow - 5);
    noted_check_box(p, kBoxIndent, "gestaffelte Bügelbewehrung"_cp, &b.i("staggered_stirrups"),
                    p.t.staggered_stirrups);
    if (p.ec()) {
      p.next(kHeading);
    } else {
      p.next();
      noted_check_box(p, kBoxIndent, "Deckungslinie einschneiden", &b.i("cut_envelope"),
                      "gemäß DIN 1045-1, 13.2.3(9)"_cp);
      p.next(kHeading);
    }
    if (t == 1 || t == 2) {
      p.heading(0, "Plattenbalken / Überzug"_cp);
      p.next();
      p.label(0, "Anteil der in die Flansche");
      p.next(15);
      p.label(0, "ausgelagerten Bewehrung");
      if (p.ec()) {
        p.field(200, &b.d("flange_share"), "%4.1f", Always_Active());
        p.label(240, "% je Flanschseite");
        p.next(15);
        p.label(0, "(Anschluss wird           nachgewiesen)");
        p.heading(104, "nicht");
      } else {
        p.next(15);
        p.label(0, "je Flanschseite");
        p.field(kField + 78, &b.d("flange_share"), "%4.1f", Always_Active());
        p.label(kUnit + 50, "%");
        p.next(15);
        p.label(0, "(wird           bemessen)");
        p.heading(34, "nicht");
      }
      p.next(kHeading);
    }
  }

  if (edition >= 2) {
    if (t == 4 || t == 5) {
      two_lines(p, 0, "Wirksamkeits-", "faktor", p.style.normal);
      p.field(kField, &b.d("efficiency"), "    %4.2f", Always_Active());
      if (w.app == 33) {
        p.note_box();
        p.label(m.right_text, "gilt nur für Kreisquerschnitte"_cp);
      }
      p.next(kHeading);
    }
    if (w.app == 242 || w.app == 33 || w.app == 104 || w.app == 105) {
      p.heading(0, "Torsion:");
      p.next(kHeading);
      two_lines(p, 0, "effektive", "Wanddicke", p.style.normal);
      p.field(kField, &b.d("torsion_wall"), "  %6.2f", Always_Active());
      p.label(kUnit, "cm");
      p.note_box();
      p.label(m.right_text, p.ec()     ? "(= 0: gemäß EC 2, 6.3.2(1))"_cp
                            : w.bridge ? "(= 0: gemäß DIN-Fb 102, 4.3.3.1(6)*P)"_cp
                                       : "(= 0: gemäß DIN 1045-1, 10.4.2(2))"_cp);
      p.next(kHeading);
    }
  }
  p.next(kGap);
}

}  // namespace din_page_detail
