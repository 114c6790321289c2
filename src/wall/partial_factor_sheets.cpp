// The DIN 1054:2005-01 partial-factor sheets (see partial_factor_sheets.h).
//
// A sheet is a table of lines: group headings, sub-headings and factor rows, walked from the
// top of the sheet's view area, one line 21 pixels high (the two rows of the shear strength
// take a second line for their undrained half). The rows keep the table's numbering 1 to 25;
// the action sheet lists row 5 right after row 2, as the standard's table groups them.
#include "wall/partial_factor_sheets.h"

#include <cstdio>
#include <iterator>

#include "dialogkit/drawing_area.h"
#include "dialogkit/hover.h"
#include "dialogkit/text_button.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "wall/dialog_sheet.h"
#include "wall/input_print.h"
#include "wall/wall_state.h"

namespace {

constexpr int kViewCode = 1;
constexpr int kConfirm = 8;
constexpr int kCancel = 9;
constexpr int kStandardValues = 71;
constexpr int kFont = 0x1000;
constexpr int kLine = 21;
constexpr int kLabelX = 10;
constexpr int kSymbolX = 416;
constexpr int kValueX[3] = {470, 524, 578};
constexpr int kFirstLine = 52;

enum class Kind { Group, Sub, Row };

// One line of a sheet: a heading, or a factor row (1 to 25) with its label, the index of its
// γ and, for two rows, the label of a second line.
struct Line {
  Kind kind;
  const char* text;
  int row = 0;
  const char* index = "";
  const char* second = nullptr;
};

constexpr const char* kGz1A = "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit";
constexpr const char* kGz1B = "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen";
constexpr const char* kGz1C = "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit";

const Line kActionLines[] = {
    {Kind::Group, kGz1A},
    {Kind::Row, "Günstige ständige Einwirkungen"_cp, 1, "G,stb"},
    {Kind::Row, "Ungünstige ständige Einwirkungen"_cp, 2, "G,dst"},
    {Kind::Row, "Ungünstige veränderliche Einwirkungen"_cp, 5, "Q,dst"},
    {Kind::Row, "Strömungskraft bei günstigem Untergrund"_cp, 3, "H"},
    {Kind::Row, "Strömungskraft bei ungünstigem Untergrund"_cp, 4, "H"},
    {Kind::Group, kGz1B},
    {Kind::Row, "Beanspruchungen aus ständige Einwirkungen allgemein"_cp, 6, "G"},
    {Kind::Row, "Beanspruchungen aus ständige Einwirkungen aus Erdruhedruck"_cp, 7, "E0g"},
    {Kind::Row, "Beanspruchungen aus günstigen ständigen Einwirkungen"_cp, 8, "G,inf"},
    {Kind::Row, "Beanspruchungen aus ungünstigen veränderlichen Einwirkungen"_cp, 9, "Q"},
    {Kind::Group, kGz1C},
    {Kind::Row, "Ständige Einwirkungen"_cp, 10, "G"},
    {Kind::Row, "Ungünstige veränderliche Einwirkungen"_cp, 11, "Q"},
    {Kind::Group, "GZ 2: Grenzzustand der Gebrauchstauglichkeit"},
    {Kind::Row, "für ständige Einwirkungen bzw. Beanspruchungen"_cp, 12, "G"},
    {Kind::Row, "für veränderliche Einwirkungen bzw. Beanspruchungen"_cp, 13, "Q"},
};

const Line kResistanceLines[] = {
    {Kind::Group, kGz1B},
    {Kind::Sub, "Bodenwiderstände"_cp},
    {Kind::Row, "Erdwiderstand und Grundbruchwiderstand", 14, "Ep, Gr"},
    {Kind::Row, "Gleitwiderstand", 15, "Gl"},
    {Kind::Sub, "Pfahlwiderstände"_cp},
    {Kind::Row, "Pfahldruckwiderstand bei Probebelastung", 16, "Pc"},
    {Kind::Row, "Pfahlzugwiderstand bei Probebelastung", 17, "Pt"},
    {Kind::Row, "Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten", 18, "P"},
    {Kind::Sub, "Verpressankerwiderstände"_cp},
    {Kind::Row, "Widerstand des Stahlzuggliedes", 19, "M"},
    {Kind::Row, "Herausziehen des Verpresskörpers"_cp, 20, "A"},
    {Kind::Group, kGz1C},
    {Kind::Sub, "Scherfestigkeit"},
    {Kind::Row, "Reibungsbeiwert tan \xDA' des dränierten Bodens"_cp, 21, "\xDA, \xDAu",
     "und Reibungsbeiwert tan \xDA  des undränierten Bodens"_cp},
    {Kind::Row, "Kohäsion c' des dränierten Bodens"_cp, 22, "c, cu",
     "und Scherfestigkeit c  des undränierten Bodens"_cp},
    {Kind::Sub, "Herausziehwiderstände"_cp},
    {Kind::Row, "Boden- bzw. Felsnägel, Ankerzugpfähle"_cp, 23, "N, Z"},
    {Kind::Row, "Verpresskörper von Verpressankern"_cp, 24, "A"},
    {Kind::Row, "Flexible Bewehrungselemente", 25, "B"},
};

struct Sheet {
  const char* title;
  const char* first_caption;
  int width, height;
  const Line* lines;
  int count;
  int first_row;  // the sheet's rows are first_row .. first_row + row_count - 1
  int row_count;
  int (*equals_standard)(const double* table, int row, int column);
};

const Sheet kActions = {"TEILSICHERHEITSBEIWERTE FÜR EINWIRKUNGEN UND BEANSPRUCHUNGEN"_cp,
                        "Einwirkung bzw. Beanspruchung",
                        669,
                        529,
                        kActionLines,
                        static_cast<int>(std::size(kActionLines)),
                        1,
                        13,
                        Count_Abweichungen_Einwirkungen};
const Sheet kResistances = {"TEILSICHERHEITSBEIWERTE FÜR WIDERSTÄNDE"_cp,
                            "Widerstand",
                            659,
                            609,
                            kResistanceLines,
                            static_cast<int>(std::size(kResistanceLines)),
                            14,
                            12,
                            Count_Abweichungen_Widerstaende};

using Centre = SheetPlace;
constexpr std::array<Centre, 2>& centres = wall_state.dialogs.partial_factor_centres;

constexpr int& on = wall_state.dialogs.partial_factor_on;

bool serviceability(int row) { return row == 12 || row == 13; }

void draw_head(const Sheet& s) {
  Set_Drawing_Font(kFont);
  Set_Drawing_Colour(BLACK_CI);
  Draw_Text_Shadowed(kLabelX, 28, s.first_caption, &on);
  Draw_Text_Shadowed(kSymbolX - 38, 28, "Formelzeichen", &on);
  Draw_Text_Aligned(kValueX[1] + 24, 12, "Lastfall", -1, 4, &on);
  for (int k = 0; k < 3; ++k) {
    char label[8];
    std::snprintf(label, sizeof label, "LF %d", k + 1);
    Draw_Text_Aligned(kValueX[k] + 24, 30, label, -1, 4, &on);
  }
  Add_Line_to_View_Area(Get_Drawing_Area(), kLabelX, 36, kValueX[2] + 50, 36, BLACK_CI);
}

void draw_row(int area, const Sheet& s, const Line& line, int y, PartialFactorTable* f) {
  Set_Drawing_Colour(BLACK_CI);
  Draw_Text(kLabelX + 4, y, line.text, &on);
  Draw_Symbol(kSymbolX, y, "\xC0", line.index, &on);
  const int red = Nearest_RGB_Color(220, 49, 55);
  const double* table = (*f)[0].data();
  const int row = line.row - 1;
  for (int k = 0; k < (serviceability(line.row) ? 1 : 3); ++k) {
    const bool standard = s.equals_standard(table, row - (s.first_row - 1), k) == 1;
    Add_Float_Field_to_View_Area(area, kValueX[k], y, &(*f)[static_cast<std::size_t>(row)][k],
                                 "%5.3f", kFont, standard ? BLACK_CI : red, &on);
    Set_Value_Range(area, Partial_Factor_Triple_Range(row), "Der Teilsicherheitsbeiwert");
  }
}

void draw(int area, const Sheet& s, PartialFactorTable* f, int* request) {
  Clear_View_Area(area);
  Select_Drawing_Area(area);
  draw_head(s);
  int y = kFirstLine;
  for (int i = 0; i < s.count; ++i) {
    const Line& line = s.lines[i];
    if (line.kind == Kind::Group) {
      Set_Drawing_Font(kFont | kDrawingBold);
      Draw_Text_Underlined(kLabelX, y, line.text, &on);
      Set_Drawing_Font(kFont);
    } else if (line.kind == Kind::Sub) {
      Draw_Text_Underlined(kLabelX + 4, y, line.text, &on);
    } else {
      draw_row(area, s, line, y, f);
      if (line.second) {
        y += kLine - 5;
        Draw_Text(kLabelX + 4, y, line.second, &on);
      }
    }
    y += kLine;
  }
  Draw_Text_Button(area, kLabelX, y + 4, 120, 0, 0, "Standardwerte", kStandardValues, request, 1);
  Update_View_Area(area);
}

void restore_standard(const Sheet& s, PartialFactorTable* f) {
  for (int r = s.first_row - 1; r < s.first_row - 1 + s.row_count; ++r)
    (*f)[static_cast<std::size_t>(r)] = Standard_Partial_Factors_2005[static_cast<std::size_t>(r)];
}

int run(const Sheet& s, Centre& centre, PartialFactorTable* f) {
  if (!centre.known) centre = Centre{true, NPIXEL_X / 2, NPIXEL_Y / 2};
  int x1 = centre.x - s.width / 2, y1 = centre.y - s.height / 2;
  int x2 = x1 + s.width - 1, y2 = y1 + s.height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  const DialogSheet sheet =
      Define_Dialog_Sheet(x1, y1, x2, y2, s.title, kCancel, kConfirm, "", kViewCode, 0);
  const int area = sheet.area;
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Register_Hover_Area(sheet.escape, area, x1 + 10, y1 + 36, x2 - 10, y2 - 40, &dx, &dy);
  Move_Mouse_Cursor_to_Button_of_PS(sheet.cancel, 0, 0);
  Activate_Prop_Sheet();

  int code = 0;
  int request = 0;
  for (;;) {
    draw(area, s, f, &request);
    code = Edit_Prop_Sheet();
    if (code == kConfirm || code == kCancel) break;
    if (code != kViewCode) continue;
    Handle_View_Area_Event(area);
    if (request == kStandardValues) restore_standard(s, f);
    request = 0;
  }
  centre.x = (x1 + x2) / 2 + dx;
  centre.y = (y1 + y2) / 2 + dy;
  Unregister_Hover_Area();
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  return code;
}

}  // namespace

int Edit_Teilsicherheitsbeiwerte_Einwirkungen(PartialFactorTable* factors) {
  return run(kActions, centres[0], factors);
}

int Edit_Teilsicherheitsbeiwerte_Widerstaende(PartialFactorTable* factors) {
  return run(kResistances, centres[1], factors);
}

void Reset_Partial_Factor_Sheets() {
  centres[0] = Centre{};
  centres[1] = Centre{};
}
