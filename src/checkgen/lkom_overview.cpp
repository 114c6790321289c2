// The overview window of load collectives (see lkom_overview.h).
#include "checkgen/lkom_overview.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_table.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kClose = 1, kTable = 2;
constexpr int kFont = 4096;
constexpr int kColumn = 35, kRow = 18;
// The name column, the frame left and right of the area, and the heads above the rows:
// title bar, "Lastfälle ....", the numbers and the rotated labels.
constexpr int kNameWidth = 180, kSideFrame = 20, kHeads = 135, kFirstRow = 92;

using Overview = LkomOverviewOverview;

Overview& state() { return Checkgen_State.lkom_overview.overview; }

int columns_of(const Nchw* check) {
  const bool imperfections = check->typ != nullptr && check->typ->rechenmodus == 2;
  return Lastf_Rows_Used + (imperfections ? Imperf_Rows_Used : 0);
}

// The table: heads, one row per collective, the grid.
void fill(int area, const Nchw* check) {
  const Overview& o = state();
  const bool imperfections = check->typ != nullptr && check->typ->rechenmodus == 2;
  const int n_lastf = Lastf_Rows_Used, n_imperf = imperfections ? Imperf_Rows_Used : 0;
  const int right = kNameWidth + kColumn * (n_lastf + n_imperf);
  Add_Text_to_View_Area(area, 5, kFirstRow - 22, "Faktoren", kFont | 0x10000, BLACK_CI, 0);
  if (n_lastf > 0)
    Add_Text_to_View_Area(area, kNameWidth + 4, 14, "Lastfälle ...."_cp, kFont | 0x10000,
                          BLACK_CI, 0);
  if (n_imperf > 0)
    Add_Text_to_View_Area(area, kNameWidth + kColumn * n_lastf + 4, 14, "Imperfektionen ....",
                          kFont | 0x10000, o.red, 0);
  char text[32];
  for (int j = 0; j < n_lastf + n_imperf; ++j) {
    const int x = kNameWidth + kColumn * j;
    const bool imperf = j >= n_lastf;
    if (imperf)
      std::snprintf(text, sizeof text, "-%d", Imperf_Rows[j - n_lastf].nr);
    else
      std::snprintf(text, sizeof text, "%d", Lastf_Rows[j].nr);
    Add_Text_to_View_Area(area, x + 6, 32, text, kFont, imperf ? o.red : BLACK_CI, 0);
    if (!imperf) Add_Rotated_Text_to_View_Area(area, x + 14, 38, Lastf_Rows[j].label, 4098,
                                               BLACK_CI, 270);
    Add_Line_to_View_Area(area, x, 20, x, kFirstRow + kRow * check->n_lkom - 12, o.grey);
  }
  int y = kFirstRow;
  for (const Lkom* l = check->lkom_first; l != nullptr; l = l->next, y += kRow) {
    Add_Text_to_View_Area(area, 5, y, Trim_Blanks(l->name), kFont, BLACK_CI, 0);
    for (int j = 0; j < n_lastf + n_imperf; ++j) {
      const int nr = j < n_lastf ? Lastf_Rows[j].nr : -Imperf_Rows[j - n_lastf].nr;
      const int x = kNameWidth + kColumn * j;
      if (const LkomEntry* e = Find_Lkom_Entry(l, nr)) {
        std::snprintf(text, sizeof text, "%.2f", e->factor);
        Add_Text_to_View_Area(area, x + 4, y, text, kFont, o.blue, 0);
      } else {
        Add_Line_to_View_Area(area, x + 12, y - 4, x + 23, y - 4, o.grey);
      }
    }
    Add_Line_to_View_Area(area, 0, y - 12, right, y - 12, o.grey);
  }
  Add_Line_to_View_Area(area, 0, y - 12, right, y - 12, o.grey);
  Update_View_Area(area);
}

std::string title_of(const Nchw* check) {
  if (check->nr > 0)
    return "Übersicht über alle Lastkollektive zum Nachweis: "_cp +
           std::string(Trim_Blanks(check->name));
  return "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen"_cp;
}

}  // namespace

void Lkom_Overview_Size(const Nchw* check, int* width, int* height) {
  const int table = kNameWidth + kColumn * columns_of(check);
  // The sheet is never narrower than its title.
  const int title = Get_Text_Width_In_Font(title_of(check).c_str(), kFont | 0x10000) + 40;
  *width = std::min(std::max(table + 2 * kSideFrame, title), NPIXEL_X - 15);
  *height = std::min(kRow * check->n_lkom + kHeads, NPIXEL_Y - 15);
}

void Show_Lkom_Overview() {
  const Nchw* check = Gen_First_Lkom != nullptr ? Gen_First_Lkom->nchw : nullptr;
  if (check == nullptr) return;
  Overview& o = state();
  if (!o.colours) {
    o.blue = Nearest_Color_Index(0, 0, 100);
    o.grey = Nearest_Color_Index(200, 200, 200);
    o.red = Nearest_Color_Index(200, 0, 0);
    o.colours = true;
  }
  if (o.centre_x < 0) {
    o.centre_x = NPIXEL_X / 2;
    o.centre_y = NPIXEL_Y / 2;
  }
  const std::string title = title_of(check);
  int width = 0, height = 0;
  Lkom_Overview_Size(check, &width, &height);
  int x1 = o.centre_x - width / 2, y1 = o.centre_y - height / 2;
  int x2 = x1 + width - 1, y2 = y1 + height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 8, 1);
  Set_Windows_Break_Button(kClose);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  // A click into the table answers the area's own code, which is the close code here: the
  // escape area over it takes the click instead.
  Add_Escape_Area_to_PS(x1 + kSideFrame / 2, y1 + 30, x2 - kSideFrame / 2, y2 - 6, 1, kTable);
  const int area = Define_Scrollable_View_Area(x1 + kSideFrame / 2, y1 + 30, x2 - kSideFrame / 2,
                                               y2 - 6, 1, 1);
  Activate_Prop_Sheet();
  fill(area, check);
  while (Edit_Prop_Sheet() != kClose) {
  }
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  o.centre_x = x1 + width / 2 + moved_x;
  o.centre_y = y1 + height / 2 + moved_y;
}
