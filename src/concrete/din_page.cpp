// The DIN 1045-1 and EC 2 design pages (see din_page.h): the module state, the choice lists
// and texts of a page, the row helpers, and the builder that calls the sections; the sections
// themselves are drawn by din_page_material, _ultimate, _fire and _service.cpp.
//
// Layout: labels at the page origin x0, a "-" at x0 + 72, fields at x0 + 90, units at
// x0 + 168; note boxes fill the right column from x0 + 220 to the right edge with their
// texts at x0 + 225. A row advances y by 21, a heading by 25. Some later sections shift the
// right column by -20 while they draw; every build starts from the unshifted values.
#include "concrete/din_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "annex/ec2_params.h"
#include "annex/norm_titles.h"
#include "concrete/creep_inputs.h"
#include "concrete/din_page_kit.h"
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

void copy_exposure(ViewAreaChoice* out, char (*text)[5], const char* const* names, int from,
                   int count, bool none_last) {
  for (int i = 0; i < count; ++i) {
    const char* name = none_last && i == count - 1 ? names[0] : names[from + i];
    std::snprintf(text[i], sizeof text[i], "%s", name);
    out[i] = {0, text[i]};
  }
}

void rebuild_lists(Lists& l) {
  copy_exposure(l.corrosion, l.exposure_text, Expo_Klassen_Namen, 1, 11, false);
  copy_exposure(l.attack, l.exposure_text + 11, Expo_Klassen_XF_XA, 1, 11, true);
  copy_exposure(l.moisture, l.exposure_text + 22, Expo_Klassen_Feuchte, 1, 5, true);
  static constexpr const char* kBars[12] = {" 6", " 7", " 8", " 9", "10", "12",
                                            "14", "16", "20", "25", "28", "32"};
  for (int i = 0; i < 12; ++i) l.bars[i] = {BLUE_CI, kBars[i]};
}

// For the applications that design after both codes, the material block and the options
// both codes share go over to the block of the other code.
void hand_over(const Page& p, const DinPageVariant& w, int member_type) {
  if (w.app != 33 && w.app != 84 && w.app != 94) return;
  const int from = p.ec() ? 4 : 1;
  const int to = p.ec() ? 1 : 4;
  Copy_Material_Between_Working_Copies(from, to);
  Transfer_Norm_Page_Settings(from, to, member_type);
}

}  // namespace

void copy_list(ViewAreaChoice* out, const ListEntry* entries, int count) {
  for (int i = 0; i < count; ++i) out[i] = {entries[i].colour, entries[i].text};
}

// A check box at x0 + `dx` with a note box that cites `note` while the box is on.
void noted_check_box(Page& p, int dx, const char* label, int* value, const char* note) {
  Add_Check_Box_to_View_Area(p.slot, p.x + dx, p.y, label, p.style.normal, 0, value,
                             Always_Active());
  p.note_box();
  if (*value != 0) p.label(mod().right_text, note);
}

Module& mod() {
  static Module m;
  return m;
}

const NormTexts& norm_texts(int k) {
  static const NormTexts kTexts[2] = {
      {1, 1, 2, "gemäß DIN 1045-1, 8.2(5)"_cp, "gemäß DIN 1045-1, 13.2.1(1)"_cp,
       "gemäß DIN 1045-1, 8.2(3)"_cp, "gemäß DIN 1045-1, 10.3.2(2)"_cp,
       "gemäß DIN 1045-1, Tabelle 31"_cp,
       {"DIN, 11.2.2 + 3", "DIN, 11.2.2 + 4"},
       {"wk < 0.30 mm: häufige oder seltene Ewk"_cp, "wk \xF2 0.30 mm: quasi-st\x84ndige Ewk"},
       {"zur Berücksichtigung der Verbund-"_cp, "eigenschaften der Bewehrung"},
       "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang) ",
       "Längsbewehrung (s. Anhang 106)"_cp, "nach DIN 1045-1, 11.3.2"},
      {4, 4, 21, "gemäß EC 2, 5.3.2.2(3)"_cp, "gemäß EC 2, 9.2.1.2(1)"_cp,
       "gemäß EC 2, 5.6.3(2)"_cp, "gemäß EC 2, 6.2.2(6)"_cp, "gemäß EC 2, 9.3.2(3)"_cp,
       {"EC 2, 7.3.2 + 3", "EC 2, 7.3.2 + 4"},
       {"wk < 0.30 mm: häufige oder seltene BemSit"_cp,
        "wk \xF2 0.30 mm: quasi-st\x84ndige BemSit"},
       {"Verbundeigenschaften der Bewehrung", "=gut: Betonrippenstahl"},
       "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)",
       "Längsbewehrung"_cp, "nach EC 2, 7.4.2"}};
  return kTexts[k];
}

void value_row(Page& p, const ValueRow& r) {
  p.indexed(0, r.symbol, r.symbol[0] == 'f' ? 4 : 7, r.index);  // the f is narrow
  p.label(kDash, "-");
  p.field(kField, r.value, r.format, Always_Active());
  p.label(kUnit, r.unit);
}

// A note box with the calculator button at x0 + 225 and its label behind it; the click
// records `button` in the module word.
void calculator_button(Page& p, int button, const char* symbol, const char* index) {
  static const ViewAreaMask mask{kCalculatorMaskSize, kCalculatorMaskSize,
                                 kCalculatorMaskBytesPerRow, Calculator_Mask_Bits()};
  p.note_box();
  Add_Mask_Button(p.slot, p.x + mod().right_text, p.y - 13, &mask, button, &mod().clicked);
  p.indexed(mod().right_text + 24, symbol, 7, index);
  p.label(mod().right_text + 50, "berechnen");
}

void picture(const Page& p, const char* file, int top, int bottom) {
  Add_Bitmap_to_View_Area(p.slot, file, p.x + mod().right_box, top, p.right, bottom,
                          Option_Picture_Transparent());
}

// A label of two lines around the row.
void two_lines(const Page& p, int dx, const char* first, const char* second, int font) {
  p.text(dx, -6, first, font);
  p.text(dx, 6, second, font);
}

}  // namespace din_page_detail

using namespace din_page_detail;


DinPageVariant Din_Page_Variant(int application, int member_type, int edition_level) {
  DinPageVariant w{};
  int a = application;
  w.bridge = a == 114 || a == 115;
  if (w.bridge) a -= 10;
  if (a == 35) a = 33;
  w.app = a;
  const int t = member_type;
  const bool e2 = edition_level >= 2;
  w.code = w.bridge ? 4 : a == 94 ? 7 : a == 32 || a == 56 ? 2 : 1;
  w.slab = e2 && (a == 32 || (a == 220 && t == 3));
  w.b500_note = w.bridge || a == 94;
  w.p = a != 32;
  w.q = a != 56;
  w.r = e2 && (a == 32 || (a == 220 && t == 3) || ((a == 104 || a == 220) && (t == 1 || t == 2)));
  w.u = !(a == 242 && !e2);
  return w;
}

namespace {

// Both pages: k 0 builds the DIN 1045-1 page, k 1 the EC 2 page.
void build_page(int slot, int member_type, int k) {
  Module& m = mod();
  const DinPageVariant w =
      Din_Page_Variant(CurOb_Application_Number(), member_type, m.sw.edition);
  OptionPageState& s = *Option_Page_State();
  m.right_box = 220;
  m.right_text = 225;

  rebuild_lists(m.cells[k].lists);
  Page p{{s.v, k},
         m.cells[k],
         norm_texts(k),
         slot,
         Set_Option_Page_Style(),
         Page_Origin_X(),
         Page_Origin_Y(),
         Page_Origin_X() + Page_Width() - 10,
         Nearest_RGB_Color(26, 187, 196),
         Nearest_RGB_Color(203, 248, 235),
         Nearest_RGB_Color(234, 244, 215)};
  if (w.app != 58) Clear_View_Area(slot);
  if (s.v.design_member == 0) return;
  const Block& b = p.b;

  if (w.app != 94) {
    Add_Box_to_View_Area(slot, p.x - 5, p.y - 12, p.right, p.y + 4, p.title_colour);
    char title[160];
    std::snprintf(title, sizeof title, "Nachweise nach %s",
                  Get_Norm_Title(w.bridge ? p.t.bridge_title_norm : p.t.title_norm, 0, 1));
    p.text(0, 0, title, p.style.emphasised, Nearest_RGB_Color(255, 255, 255));
    p.next(kHeading);
  }

  int classes = 0;
  int steels = 0;
  const ListEntry* class_list = Build_Betonklassen_List(w.code, &classes);
  copy_list(p.c.lists.classes, class_list, classes);
  const ListEntry* steel_list = Build_Stahlsorten_List(w.code, &steels, w.slab);
  copy_list(p.c.lists.steels, steel_list, steels);
  b.i("concrete_class") = Skip_Betonklassen_Separator(b.i("concrete_class"), w.code);
  b.i("long_steel") = Skip_Stahlsorten_Separator(b.i("long_steel"), w.code);

  if (s.class_from_component != 0) {
    Add_Check_Box_to_View_Area(slot, p.x + kBoxIndent, p.y, "Betongüte entspr. Materialdaten"_cp,
                               p.style.normal, 0, &b.i("concrete_from_material"),
                               Always_Active());
    p.next();
  } else {
    b.i("concrete_from_material") = 0;
  }

  if (w.p && w.app != 58 && w.app != 94)
    material_block(p, w, classes);
  else
    b.d("density") = 2200;

  if (Stb_Show_Creep() != 0 && Stb_Edition_Level() >= 2) creep_section(p, w);
  if (w.p && w.app != 94 && w.app != 58) steel_section(p, w, steels);
  if (Stb_Show_Exposure() != 0) exposure_section(p);

  bending_section(p, w);
  if (w.app == 32 || w.app == 33) fire_section(p, w, member_type);
  if (w.app != 94) shear_section(p, w, member_type);
  if (w.app == 56 && !p.ec()) wall_fire_section(p);
  crack_section(p, w, member_type);
  fatigue_section(p, w);
  stress_section(p, w);
  if (w.app == 32 || w.app == 58) {
    deflection_section(p, w);
  } else {
    b.i("deflection_on") = 0;
    hand_over(p, w, member_type);
  }
  m.right_box = 220;
  m.right_text = 225;
  Update_View_Area(slot);
}

}  // namespace

void Build_Bemessungsoptionen_Page(int slot, int member_type) { build_page(slot, member_type, 0); }

void Build_Bemessungsoptionen_Page_EC2(int slot, int member_type) {
  build_page(slot, member_type, 1);
}

int Stb_Edition_Level() { return mod().sw.edition; }
int Stb_Show_Creep() { return mod().sw.creep; }
int Stb_Show_Exposure() { return mod().sw.exposure; }
void Set_Stb_Edition_Level(int level) { mod().sw.edition = level; }
void Set_Stb_Show_Creep(int on) { mod().sw.creep = on; }
void Set_Stb_Show_Exposure(int on) { mod().sw.exposure = on; }
int* Din_Page_Clicked_Button() { return &mod().clicked; }

void Reset_Din_Page() { mod() = Module{}; }
