// The general option page of a member (see general_page.h).
//
// Module state: the activity flags of the beam fields that the arrangement leaves free
// (fields keep their address). Rows are laid out from the page origin: labels at its x, fields in a
// column 120 to the right, units behind them; pictures take the right half of the page
// (origin + 225 to origin + 445). Every value edited is a page value of the page state.
#include "concrete/general_page.h"

#include <algorithm>
#include <string>

#include "concrete/design_options.h"
#include "concrete/page_layout.h"
#include "concrete/page_state.h"
#include "concrete/page_style.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"

namespace {

constexpr int kFieldColumn = 120;
constexpr int kUnitColumn = 172;
constexpr int kRow = 22;
// A check box is drawn left of its label; labels of check boxes start this far in.
constexpr int kBoxIndent = 20;

// The page being built: its area, style, left edge and running row.
struct Page {
  int slot;
  const OptionPageStyle& style;
  int x;
  int y;

  void text(int dx, int dy, const char* s, int font) const {
    Add_Text_to_View_Area(slot, x + dx, y + dy, s, font, 0, 0);
  }
  void label(int dx, const char* s) const { text(dx, 0, s, style.normal); }
  // A label with a subscript behind it (`at`: the subscript's offset).
  void indexed(int dx, const char* s, int at, const char* index) const {
    label(dx, s);
    text(dx + at, 2, index, style.index);
  }
  void field(int dx, double* value, const char* format, int* active = Always_Active()) const {
    Add_Float_Field_to_View_Area(slot, x + dx, y, value, format, style.normal, 0, active);
  }
  void next(int dy = kRow) { y += dy; }
};

// Two rows of one value each ("oben"/"unten" or "außen"/"innen"), with the symbol of the
// value beside the row's name where one is given.
struct ValueRow {
  const char* name;
  const char* symbol;  // may be null
  double* value;
};

void two_rows(Page& p, const ValueRow& first, const ValueRow& second, const char* format) {
  for (const ValueRow& row : {first, second}) {
    p.label(0, row.name);
    if (row.symbol != nullptr) p.label(60, row.symbol);
    p.field(kFieldColumn, row.value, format);
    p.next();
  }
}

// Two columns "vertikal  horizontal" with rows "außen" and "innen".
void wall_columns(Page& p, double* outer_v, double* outer_h, double* inner_v, double* inner_h) {
  p.label(kFieldColumn, "vertikal  horizontal");
  p.next();
  p.label(0, "außen"_cp);
  p.field(kFieldColumn, outer_v, "%5.2f");
  p.field(kFieldColumn + 60, outer_h, "%5.2f");
  p.next();
  p.label(0, "innen");
  p.field(kFieldColumn, inner_v, "%5.2f");
  p.field(kFieldColumn + 60, inner_h, "%5.2f");
  p.next();
}

// The basic reinforcement of beams in the applications 105 and 242 follows the arrangement:
// fields that the arrangement ties to another take its value.
void tie_basic_reinforcement(Bemessungsoptionen& v) {
  switch (v.arrangement) {
    case 0:
      v.basic_reinf_1 = v.basic_reinf_3 = v.basic_reinf_4 = v.basic_reinf_2;
      break;
    case 1:
      v.basic_reinf_1 = v.basic_reinf_2;
      v.basic_reinf_3 = v.basic_reinf_4;
      break;
    case 2:
      v.basic_reinf_4 = v.basic_reinf_2;
      v.basic_reinf_3 = v.basic_reinf_1;
      break;
    default:
      break;
  }
}

const char* section_picture(int n, int kind, bool spiral) {
  switch (kind) {
    case 1:
      return n == 242 ? "tools\\stbemop_PBu2x.bmp"
                      : n == 105 ? "tools\\stbemop_PBuFW.bmp" : "tools\\stbemop_PBu1x.bmp";
    case 2: return n == 105 ? "tools\\stbemop_PBoFW.bmp" : "tools\\stbemop_PBo1x.bmp";
    case 3: return n == 105 || n == 242 ? "tools\\stbemop_R2x.bmp" : "tools\\stbemop_R1x.bmp";
    case 4: return spiral ? "tools\\stbemop_Kw.bmp" : "tools\\stbemop_Kv.bmp";
    case 5: return "tools\\stbemop_Kr.bmp";
    case 6: return n == 242 ? "tools\\stbemop_DT2x.bmp" : "tools\\stbemop_DT1x.bmp";
    default: return nullptr;
  }
}

void picture(const Page& p, const char* file, int top, int bottom) {
  Add_Bitmap_to_View_Area(p.slot, file, p.x + 225, top, p.x + 445, bottom,
                          Option_Picture_Transparent());
}

// Activity of the basic reinforcement top right, bottom left and bottom right of beams.
int arrangement_active[3];

}  // namespace

int Draw_General_Option_Page(int slot, int kind) {
  const int app = CurOb_Application_Number();
  if (app == 33 || app == 35 || app == 84) return 0;
  if (app != 58) Clear_View_Area(slot);
  const int n = app == 114 ? 104 : app == 115 ? 105 : app;
  const int k = kind;
  OptionPageState& s = *Option_Page_State();
  Bemessungsoptionen& v = s.v;
  Page p{slot, Set_Option_Page_Style(), Page_Origin_X(), Page_Origin_Y()};
  const bool beam_cross = (n == 105 || n == 242) && k != 4 && k != 5;

  // 2. Whether the member is designed.
  if (n == 58 || n == 56) {
    v.design_member = 1;
  } else {
    Add_Box_to_View_Area(slot, p.x - 3, p.y - 14, p.x + Page_Width() - 10, p.y + 8,
                         p.style.colours[1]);
    if (n == 80) {
      v.design_member = 1;
      p.text(0, 0, "Die Position soll bemessen werden", p.style.emphasised);
    } else {
      Add_Check_Box_to_View_Area(slot, p.x + kBoxIndent, p.y, "Der Stab soll bemessen werden",
                                 p.style.emphasised, 0, &v.design_member, Always_Active());
    }
    p.next(30);
    if (v.design_member == 0) {
      Update_View_Area(slot);
      return 1;
    }
  }
  const bool transverse = n == 56 && v.spiral_on != 0;

  if (n != 58) {
    // 3. Maximum reinforcement ratio (0xCB: the ratio symbol of the screen font).
    p.label(0, "maximaler Bewehrungsgrad: max \xCB");
    p.field(kFieldColumn + 112, &v.max_reinf_ratio, "%5.1f");
    p.label(kFieldColumn + 164, "%");
    p.next(28);

    // 4. Arrangement.
    if (!beam_cross) {
      if (k != 4) {
        static const ViewAreaChoice tension[] = {{0, "symmetr. Bewehrung"},
                                                 {0, "Zugbewehrung      "}};
        static const std::string outer = "Außenbewehrung    "_cp;
        static const ViewAreaChoice ring[] = {{0, "symmetr. Bewehrung"}, {0, outer.c_str()}};
        p.label(0, "Bewehrungsanordnung");
        Add_Choice_Field_to_View_Area(slot, p.x + kFieldColumn, p.y, k == 5 ? ring : tension,
                                      p.style.normal, 18, 2, &v.arrangement, Always_Active());
        p.next(28);
      }
    } else {
      tie_basic_reinforcement(v);
      p.label(0, "Bewehrungsanordnung");
      p.next(8);
      Add_List_Box_to_View_Area(slot, p.x, p.y, "tools\\stbemop_sym.bmp", 119, 39,
                                k >= 3 && k <= 5 ? 4 : 2, 0, &v.arrangement, Always_Active());
      p.next(50);
    }

    // 5. Transverse reinforcement of walls.
    if (n == 56) {
      Add_Check_Box_to_View_Area(slot, p.x + kBoxIndent, p.y, "Querbewehrung (horizontal)",
                                 p.style.normal, 0, &v.spiral_on, Always_Active());
      p.next();
      if (v.spiral_on) {
        p.indexed(0, "A   =", 8, "sh");
        p.field(50, &v.transverse_ratio, "%5.2f");
        p.indexed(100, "* A", 20, "sv");
        p.next();
      }
    }
  }

  // 6. Axis distances.
  if (k == 4) {
    p.text(0, 0, "Achsabstand in cm", p.style.emphasised);
    p.next();
    p.label(0, "ra");
    p.field(kFieldColumn, &v.axis_1, "%5.1f");
    p.next();
  } else if (transverse) {
    p.text(0, 0, "Achsabstände in cm"_cp, p.style.emphasised);
    p.next();
    wall_columns(p, &v.axis_1, &v.axis_2, &v.axis_3, &v.axis_4);
  } else if (k == 5 || n == 56) {
    p.text(0, 0, "Achsabstände in cm"_cp, p.style.emphasised);
    p.next();
    two_rows(p, {"außen"_cp, "ra", &v.axis_1}, {"innen", "ri", &v.axis_3}, "%5.1f");
  } else if (beam_cross) {
    p.text(0, 0, "Achsabstände in cm"_cp, p.style.emphasised);
    p.next();
    p.label(70, "ro");
    p.field(90, &v.axis_1, "%5.1f");
    p.next();
    p.label(0, "rl");
    p.field(20, &v.axis_2, "%5.1f");
    p.label(140, "rr");
    p.field(160, &v.axis_4, "%5.1f");
    p.next();
    p.label(70, "ru");
    p.field(90, &v.axis_3, "%5.1f");
    p.next();
  } else {
    p.text(0, 0, "Achsabstände in cm"_cp, p.style.emphasised);
    p.next();
    two_rows(p, {"oben", "ro", &v.axis_1}, {"unten", "ru", &v.axis_3}, "%5.1f");
  }
  p.next(6);

  // 7. Basic reinforcement.
  p.text(0, 0, n == 56 || n == 58 ? "Grundbewehrung in cm²/m"_cp : "Grundbewehrung in cm²"_cp,
         p.style.emphasised);
  p.next();
  if (k == 4) {
    p.indexed(0, "vorh. A", 44, "s");
    p.field(kFieldColumn, &v.basic_reinf_1, "%5.2f");
    p.next();
  } else if (transverse) {
    wall_columns(p, &v.basic_reinf_1, &v.basic_reinf_2, &v.basic_reinf_3, &v.basic_reinf_4);
  } else if (beam_cross) {
    const int a = v.arrangement;
    arrangement_active[0] = a == 2 || a == 3;
    arrangement_active[1] = a == 1 || a == 3;
    arrangement_active[2] = a == 3;
    p.label(kFieldColumn - 50, "links        rechts");
    p.next();
    p.label(0, "oben");
    p.field(kFieldColumn - 50, &v.basic_reinf_2, "%5.2f");
    p.field(kFieldColumn + 10, &v.basic_reinf_1, "%5.2f", &arrangement_active[0]);
    p.next();
    p.label(0, "unten");
    p.field(kFieldColumn - 50, &v.basic_reinf_4, "%5.2f", &arrangement_active[1]);
    p.field(kFieldColumn + 10, &v.basic_reinf_3, "%5.2f", &arrangement_active[2]);
    p.next();
  } else {
    const bool outer = k == 5 || n == 56;
    two_rows(p, {outer ? "außen"_cp : "oben", nullptr, &v.basic_reinf_1},
             {outer ? "innen" : "unten", nullptr, &v.basic_reinf_3}, "%5.2f");
  }

  // 8. Stirrups, where a stirrup module is present.
  if (Get_Bemop_Stirrup_Hook() != nullptr && (n == 104 || n == 105)) {
    p.next(6);
    p.text(0, 0, "Bügelbewehrung"_cp, p.style.emphasised);
    p.text(110, 0, "nicht DIN 1045 (7.88)", p.style.index);
    p.next();
    p.indexed(0, "a", 7, "sq0");
    p.field(kFieldColumn, &v.stirrup_basic, "%5.2f");
    Set_Field_Change_Function(slot, Clamp_Non_Negative);
    p.label(kUnitColumn, "cm²/m"_cp);
    p.next();
  }

  // 9. Effective plate width of T-beams.
  if (n == 105 && (k == 1 || k == 2)) {
    p.next(6);
    p.text(0, 0, "mitwirkende Plattenbreite", p.style.emphasised);
    p.text(170, 0, "(hier: nur für Bemessung)"_cp, p.style.index);
    p.next();
    Add_Check_Box_to_View_Area(slot, p.x + kBoxIndent, p.y, "gevoutet", p.style.normal, 0,
                               &s.beff_varies, Always_Active());
    p.next();
    if (s.beff_varies) {
      p.indexed(0, "b                                   cm", 8, "eff, Stabanfang");
      p.field(kFieldColumn, &v.beff_start, "%5.1f");
      p.next();
      p.indexed(0, "b                                   cm", 8, "eff, Stabende");
      p.field(kFieldColumn, &s.beff_end, "%5.1f");
      p.next();
    } else {
      p.indexed(0, "b                      cm", 8, "eff");
      p.field(kFieldColumn, &v.beff_start, "%5.1f");
      s.beff_end = v.beff_start;
      p.next();
    }
  }

  // 10. Spiral reinforcement of circular members.
  if (k == 4 && n != 56 && n != 58 && n != 84) {
    p.next(6);
    Add_Check_Box_to_View_Area(slot, p.x + kBoxIndent, p.y, "Wendelbewehrung", p.style.normal, 0,
                               &v.spiral_on, Always_Active());
    p.next(16);
    p.label(20, "(nur wirksam bei der Biege-");
    p.next(14);
    p.label(20, " bemessung nach DIN 1045 (7.88))");
    p.next();
    if (v.spiral_on) {
      struct Row {
        const char* name;
        double* value;
        const char* unit;
      } const rows[] = {{"dw", &v.spiral_dw, "cm"},
                        {"dsw", &v.spiral_bar, "mm"},
                        {"sw", &v.spiral_pitch, "cm"},
                        {"sk", &v.spiral_length, "m"}};
      for (const Row& r : rows) {
        p.label(20, r.name);
        p.field(kFieldColumn, r.value, "%5.1f");
        p.label(kUnitColumn, r.unit);
        p.next();
      }
    }
  }

  // 11. The picture of the section.
  if (n == 58) {
    picture(p, "tools\\stbemop_Treppe.bmp", p.y - 38, p.y + 142);
    Update_View_Area(slot);
    return 1;
  }
  if (n == 80) {
    picture(p, "tools\\stbemop_Winkl.bmp", 80, 240);
  } else if (n == 56) {
    picture(p, transverse ? "tools\\stbemop_Wand2.bmp" : "tools\\stbemop_Wand.bmp", 40, 220);
  } else if (const char* file = section_picture(n, k, v.spiral_on != 0)) {
    const int top = k == 4 ? (v.spiral_on ? 75 : 80) : k == 5 ? 80 : 90;
    picture(p, file, top, std::max(342, p.y - 5));
  }
  Update_View_Area(slot);
  return 1;
}

void Clamp_Non_Negative(int, double* number) {
  if (number != nullptr && *number < 0) *number = 0;
}

void Clamp_Unit_Range(int, double* number) {
  if (number != nullptr) *number = std::clamp(*number, 0.0, 1.0);
}

void Clamp_Tenth_To_One(int, double* number) {
  if (number != nullptr) *number = std::clamp(*number, 0.1, 1.0);
}

void Clamp_Non_Positive(int, double* number) {
  if (number != nullptr && *number > 0) *number = 0;
}
