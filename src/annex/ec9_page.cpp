// The editor page of the EC9 block (see ec9_page.h).
#include "annex/ec9_page.h"

#include "annex/annex_state.h"
#include "annex/block_page_rows.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

const NadEC9Factor kNadEC9Members[3] = {
    {"M0", "Querschnittsversagen", &NadEC9::gamma_m0},
    {"M1", "Stabilitätsversagen"_cp, &NadEC9::gamma_m1},
    {"M2", "Bruchversagen infolge Zug", &NadEC9::gamma_m2},
};
const NadEC9Factor kNadEC9Joints[6] = {
    {"Mp", "Bolzenverbindungen", &NadEC9::gamma_mp},
    {"Mw", "Schweißverbindungen"_cp, &NadEC9::gamma_mw},
    {"Ms,ser", "Gleitwiderstand im GZ d. Gebrauchst.", &NadEC9::gamma_ms_ser},
    {"Ms,ult", "Gleitwiderstand im GZ d. Tragf.", &NadEC9::gamma_ms_ult},
    {"Ma", "Geklebte Verbindungen", &NadEC9::gamma_ma},
    {"Mp,ser", "Bolzen im GZ d. Gebrauchst.", &NadEC9::gamma_mp_ser},
};

namespace {

constexpr int kHeadFont = 0x11000;
constexpr int kFont = 0x1000;
constexpr int kSmallFont = 0x1002;
constexpr int kFieldX = 136;
constexpr int kRow = 18;

int& fields_active = Annex_State.ec9_page.fields_active;

void explain(int area, int y, const char* text) {
  Add_Text_to_View_Area(area, 206, y, text, kSmallFont, BLACK_CI, 0);
}

int value_row(int area, int y, const char* chapter, const char* symbol, const char* subscript,
              const char* explanation, double* value) {
  Add_NAD_EC9_Row(area, y, kRow, chapter, "", "", kFont);
  Add_Text_to_View_Area(area, 67, y, symbol, kFont, BLACK_CI, 0);
  if (subscript != nullptr) Add_Text_to_View_Area(area, 75, y + 2, subscript, kSmallFont, BLACK_CI, 0);
  Add_Float_Field_to_View_Area(area, kFieldX, y, value, "%5.2f", 0, BLACK_CI, &fields_active);
  explain(area, y, explanation);
  return y + kRow;
}

int factor(int area, int y, const NadEC9Factor& f, NadEC9* block) {
  return value_row(area, y, "", "\xC0", f.subscript, f.explanation, &(block->*f.value));  // γ
}

// A chapter of two explanation lines, 5 pixels above and 6 below its y (height 29).
void two_lines(int area, int y, const char* chapter, const char* first, const char* second) {
  Add_NAD_EC9_Row(area, y, 29, chapter, "", "", kFont);
  explain(area, y - 5, first);
  explain(area, y + 6, second);
}

}  // namespace

void Set_NAD_EC9_Parts() { Set_NAD_Block_Parts(9, NadEC9_Part, 3); }

int Add_NAD_EC9_Row(int area, int y, int height, const char* chapter, const char* parameter,
                    const char* explanation, int font) {
  return Add_NAD_Page_Row(area, y, height, chapter, parameter, explanation, font);
}

int Edit_NAD_EC9(int area, NadEC9* block, int editable) {
  Set_NAD_EC9_Parts();
  fields_active = editable != 0 ? 1 : 0;
  Clear_View_Area(area);
  if (block != nullptr) {
    Add_NAD_EC9_Row(area, 24, 6, "", "", "", kFont);
    Add_NAD_EC9_Row(area, 30, 30, "Kapitel", "Parameter", "Erläuterung"_cp, kHeadFont);
    Add_Line_to_View_Area(area, 4, 36, 382, 36, BLACK_CI);
    Add_NAD_EC9_Row(area, 60, 23, "6.1.3", "", "", kFont);
    explain(area, 60, "Teilsicherheitsbeiwerte");
    int b = 83;  // the chapter after the factors of 6.1.3
    if (NadEC9_Part[0]) {
      two_lines(area, 83, "(1)", "Teilsicherheitsbeiwerte für"_cp, "Querschnitte / Bauteile");
      int y = 112;
      for (int i = 0; i < 3; ++i)
        if (i != 2 || NadEC9_Part[1]) y = factor(area, y, kNadEC9Members[i], block);
      b = y + kRow;
    }
    Add_NAD_EC9_Row(area, b, 23, "6.2", "", "", kFont);
    explain(area, b, "Beanspruchbarkeit der Querschnitte");
    value_row(area, b + 23, "(5)", "C", nullptr, "Konstante C, Gleichnung 6.15", &block->c);
    if (NadEC9_Part[0] && NadEC9_Part[2]) {
      Add_NAD_EC9_Row(area, b + 41, 23, "8", "", "", kFont);
      explain(area, b + 41, "Bemessung von Anschlüssen"_cp);
      Add_NAD_EC9_Row(area, b + 64, 23, "8.1.1", "", "", kFont);
      explain(area, b + 64, "Einführung"_cp);
      two_lines(area, b + 87, "(2)", "Teilsicherheitsbeiwerte für"_cp, "Anschlüsse"_cp);
      int y = b + 116;
      for (const NadEC9Factor& f : kNadEC9Joints) y = factor(area, y, f, block);
    }
  }
  Update_View_Area(area);
  return 1;
}
