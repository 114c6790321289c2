// The editor page of the EC6 block (see ec6_page.h).
#include "annex/ec6_page.h"

#include "annex/annex_state.h"
#include "annex/app_catalogue.h"
#include "annex/block_page_rows.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kHeadFont = 0x11000;
constexpr int kFont = 0x1000;
constexpr int kSmallFont = 0x1002;
constexpr int kFieldX = 106;

NadEC6PageState& page() { return Annex_State.ec6_page; }

void explain(int area, int y, const char* text) {
  Add_Text_to_View_Area(area, 206, y, text, kSmallFont, BLACK_CI, 0);
}

// A row of height 18 with its explanation and the number field of its factor.
int factor_row(int area, int y, const char* explanation, double* value) {
  Add_NAD_EC6_Row(area, y, 18, "", "", "", kFont);
  explain(area, y, explanation);
  Add_Float_Field_to_View_Area(area, kFieldX, y, value, "%5.2f", 0, BLACK_CI,
                               &page().fields_active);
  return y + 18;
}

}  // namespace

void Set_NAD_EC6_Parts() {
  if (Set_NAD_Block_Parts(6, NadEC6_Part, 2)) return;
  const int application = Get_NAD_Application();
  NadEC6_Part[0] = 1;
  NadEC6_Part[1] = application == 100 || application == 94 ? 1 : 0;
}

int Add_NAD_EC6_Row(int area, int y, int height, const char* chapter, const char* parameter,
                    const char* explanation, int font) {
  return Add_NAD_Page_Row(area, y, height, chapter, parameter, explanation, font);
}

int Edit_NAD_EC6(int area, NadEC6* block, int editable) {
  Set_NAD_EC6_Parts();
  NadEC6PageState& p = page();
  p.fields_active = editable != 0 ? 1 : 0;
  Clear_View_Area(area);
  Add_Box_to_View_Area(area, 4, 7, 382, 26, Nearest_RGB_Color(205, 254, 244));
  Add_Check_Box_to_View_Area(area, 26, 20, "EN 1996-1-1 (Eurocode 6)", kHeadFont, BLACK_CI,
                             &p.expanded, &p.title_active);
  if (p.expanded && block != nullptr) {
    Add_NAD_EC6_Row(area, 39, 11, "", "", "", kFont);
    Add_NAD_EC6_Row(area, 50, 30, "Kapitel", "Parameter", "Erläuterung"_cp, kHeadFont);
    Add_Line_to_View_Area(area, 4, 56, 382, 56, BLACK_CI);
    if (NadEC6_Part[0]) {
      Add_NAD_EC6_Row(area, 80, 23, "2.4.3", "", "", kFont);
      explain(area, 75, "Materialsicherheitsbeiwerte");
      explain(area, 86, "im Grenzzustand der Tragfähigkeit"_cp);
      Add_NAD_EC6_Row(area, 103, 24, "(1)", "", "", kFont);
      Add_Text_to_View_Area(area, 127, 103, "\xC0", kFont, BLACK_CI, 0);  // γ
      Add_Text_to_View_Area(area, 135, 105, "M", kSmallFont, BLACK_CI, 0);
      explain(area, 109, "Bemessungssituation:");
      Add_Line_to_View_Area(area, 67, 110, 186, 110, Nearest_RGB_Color(130, 130, 130));
      int y = factor_row(area, 127, "ständig und vorübergehend"_cp, &block->gamma_persistent);
      if (NadEC6_Part[1]) {
        y = factor_row(area, y, "außergewöhnlich"_cp, &block->gamma_accidental);
        y = factor_row(area, y, "Erdbeben", &block->gamma_earthquake);
      }
      y = Add_NAD_EC6_Row(area, y, 7, "", "", "", kFont);
      Add_NAD_EC6_Row(area, y, 23, "2.4.4", "", "", kFont);
      explain(area, y - 5, "Materialsicherheitsbeiwert");
      explain(area, y + 6, "im Grenzzustand der Gebrauchstaugl.");
      Add_Float_Field_to_View_Area(area, kFieldX, y, &block->gamma_sls, "%5.2f", 0, BLACK_CI,
                                   &p.fields_active);
      Add_NAD_EC6_Row(area, y + 23, 7, "", "", "", kFont);
    }
  }
  Update_View_Area(area);
  return 1;
}
