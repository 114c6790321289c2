// Creep and shrinkage inputs of the option pages (see creep_inputs.h).
//
// Module state: `inputs` and `section`.
#include "concrete/creep_inputs.h"

#include <algorithm>
#include <cstdio>

#include "concrete/creep.h"
#include "concrete/material_rules.h"
#include "concrete/page_layout.h"
#include "concrete/page_style.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"

namespace {

// Final values: the creep and shrinkage functions cap t at 25550 days (70 years).
constexpr double kFinalAge = 25550;

KriechSchwindEingaben inputs{2, 50.0, 15.0, 28.0};

struct Section {
  double phi = 0;
  double eps = 0;
  double moment_ratio = 0;  // M1perm / M1Ed
  int phi_auto = 0;
  int eps_auto = 0;
  int standard = 0;
  double fck = 0;
  double density = 0;
};

Section section;

const ViewAreaChoice kCement[] = {{0, "32.5 N"}, {0, "32.5 R"}, {0, "42.5 N"},
                                  {0, "42.5 R"}, {0, "52.5 N"}, {0, "52.5 R"}};

void text(int area, int x, int y, const char* s, int font) {
  Add_Text_to_View_Area(area, x, y, s, font, 0, 0);
}

// The rows both boxes share: cement class, humidity (label and field format differ) and
// notional size with its hint where the page is wide enough.
void common_rows(int area, int x, int y0, const OptionPageStyle& st, const char* humidity,
                 const char* rh_format) {
  text(area, x, y0 + 25, "Zementfestigkeitsklasse", st.normal);
  if (inputs.cement_class < 0 || inputs.cement_class > 5) inputs.cement_class = 0;
  Add_Choice_Field_to_View_Area(area, x + 168, y0 + 25, kCement, st.normal, 5, 6,
                                &inputs.cement_class, Always_Active());
  text(area, x, y0 + 46, humidity, st.normal);
  Add_Float_Field_to_View_Area(area, x + 168, y0 + 46, &inputs.rh, rh_format, st.normal, 0,
                               Always_Active());
  inputs.rh = std::clamp(inputs.rh, 40.0, 100.0);
  text(area, x, y0 + 67, "wirksame Bauteildicke h", st.normal);
  text(area, x + 140, y0 + 69, "0", st.index);
  Add_Float_Field_to_View_Area(area, x + 168, y0 + 67, &inputs.h0, "%6.1f", st.normal, 0,
                               Always_Active());
  text(area, x + 230, y0 + 67, "cm", st.normal);
  const int hint = Page_Half_Width() - 20;
  if (hint > 260) {
    text(area, x + hint, y0 + 67, "h  = 2 A  / u", st.normal);
    text(area, x + hint + 8, y0 + 69, "0", st.index);
    text(area, x + hint + 48, y0 + 69, "c", st.index);
  }
}

}  // namespace

KriechSchwindEingaben* Kriech_Schwind_Eingaben() { return &inputs; }

double Add_Kriechzahl_Inputs(int area, int width, int x, int* y, double fcm, int standard) {
  const OptionPageStyle& st = Set_Option_Page_Style();
  const int y0 = *y;
  Add_Box_to_View_Area(area, x - 3, y0 + 12, x + width, y0 + 97, st.colours[3]);
  // 0xF3: the "less or equal" sign of the screen font.
  common_rows(area, x, y0, st, "relative Luftfeuchte 40% \xF3            %  \xF3 100%", "%3.0f");
  text(area, x, y0 + 88, "Belastungsbeginn t", st.normal);
  text(area, x + 113, y0 + 90, "0k", st.index);
  Add_Float_Field_to_View_Area(area, x + 168, y0 + 88, &inputs.t0, "%3.0f", st.normal, 0,
                               Always_Active());
  text(area, x + 205, y0 + 88, "d", st.normal);
  Set_Kriech_Norm(standard);
  *y = y0 + 92;
  return Calc_Kriechzahl(inputs.rh, inputs.cement_class, inputs.h0 * 10, inputs.t0, kFinalAge,
                         fcm, nullptr);
}

double Add_Schwindmass_Inputs(int area, int width, int x, int* y, double fcm, double fck,
                              int standard, int inputs_shown) {
  if (!inputs_shown) {
    const OptionPageStyle& st = Set_Option_Page_Style();
    const int y0 = *y;
    Add_Box_to_View_Area(area, x - 3, y0 + 12, x + width, y0 + 73, st.colours[3]);
    common_rows(area, x, y0, st, "relative Luftfeuchte 40% \xF3          %  \xF3 100%", "%2.0f");
    *y = y0 + 71;
  }
  Set_Kriech_Norm(standard);
  return Calc_Schwindmass(inputs.rh, inputs.cement_class, inputs.h0 * 10, 0, kFinalAge, fcm, fck,
                          nullptr);
}

int Add_Kriech_Schwind_Section(int area, int width, int x, int* y) {
  const OptionPageStyle& st = Set_Option_Page_Style();
  Section& s = section;
  int yy = *y;
  // 0xDA phi, 0xEC infinity, 0xBE epsilon, 0x89 per mille: glyphs of the screen font.
  text(area, x, yy, "\xDA(\xEC,t   )", st.normal);
  text(area, x + 32, yy + 2, "0k", st.index);
  Add_Float_Field_to_View_Area(area, x + 70, yy, &s.phi, "   %5.3f", st.normal, 0,
                               s.phi_auto ? Never_Active() : Always_Active());
  yy += 21;
  Add_Check_Box_to_View_Area(area, x + 20, yy, "\xDA(\xEC,t   ) berechnen", st.normal, 0,
                             &s.phi_auto, Always_Active());
  text(area, x + 52, yy + 2, "0k", st.index);
  const double fcm = Calc_fcm(s.standard, s.fck, s.density);
  if (s.phi_auto) s.phi = Add_Kriechzahl_Inputs(area, width - 20, x + 20, &yy, fcm, s.standard);
  yy += 21;
  const int app = CurOb_Application_Number();
  if (app == 33 || app == 35 || app == 94) {
    text(area, x + 20, yy, "für Knicknachweise:"_cp, st.normal);
    yy += 21;
    text(area, x + 10, yy, "M       /M", st.normal);
    text(area, x + 20, yy + 2, "1perm", st.index);
    text(area, x + 64, yy + 2, "1Ed", st.index);
    Add_Float_Field_to_View_Area(area, x + 90, yy, &s.moment_ratio, "  %6.3f", st.normal, 0,
                                 Always_Active());
    yy += 23;
    text(area, x + 20, yy, "\xDA    =", st.normal);
    text(area, x + 29, yy + 2, "eff", st.index);
    text(area, x + 63, yy, "\xDA(\xEC,t   )", st.normal);
    text(area, x + 95, yy + 2, "0k", st.index);
    text(area, x + 118, yy, "M       /M     =", st.normal);
    text(area, x + 128, yy + 2, "1perm", st.index);
    text(area, x + 172, yy + 2, "1Ed", st.index);
    char product[32];
    std::snprintf(product, sizeof product, "%.3lf", s.moment_ratio * s.phi);
    text(area, x + 208, yy, product, st.emphasised);
    yy += 25;
  }
  text(area, x, yy, "\xBE", st.normal);
  text(area, x + 8, yy + 2, "cs,\xEC", st.index);
  Add_Float_Field_to_View_Area(area, x + 70, yy, &s.eps, "  %6.3f", st.normal, 0,
                               s.eps_auto ? Never_Active() : Always_Active());
  text(area, x + 148, yy, "\x89", st.normal);
  yy += 21;
  Add_Check_Box_to_View_Area(area, x + 20, yy, "\xBE      berechnen", st.normal, 0, &s.eps_auto,
                             Always_Active());
  text(area, x + 29, yy + 2, "cs,\xEC", st.index);
  if (s.eps_auto)
    s.eps = Add_Schwindmass_Inputs(area, width - 20, x + 20, &yy, fcm, s.fck, s.standard,
                                   s.phi_auto ? 1 : 0);
  *y = yy + 21;
  return *y;
}

void Set_Kriech_Schwind_Concrete(int standard, double fck, double density) {
  section.standard = standard;
  section.fck = fck;
  section.density = density;
}

void Reset_Creep_Inputs() {
  inputs = KriechSchwindEingaben{2, 50.0, 15.0, 28.0};
  section = Section{};
}
