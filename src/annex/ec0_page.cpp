// The editor page of the EC0 block (see ec0_page.h).
#include "annex/ec0_page.h"

#include "annex/annex_state.h"
#include "annex/app_catalogue.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kRowPitch = 22;
constexpr int kHeadRows = 60;  // from a picture's top to its first row of fields
constexpr int kGammaX[2] = {262, 321};
constexpr int kPsiX[4] = {231, 281, 331, 381};
constexpr int kTitleFont = 0x11000;

NadEC0PageState& page() { return Annex_State.ec0_page; }

// The pictures' transparent colour.
int white() { return Nearest_RGB_Color(255, 255, 255); }

// The header of a section: box, check box with the title; returns the y below it.
int header(int area, int y, const char* title, int* open) {
  Add_Box_to_View_Area(area, 10, y, 350, y + 19, Nearest_RGB_Color(83, 217, 190));
  Add_Check_Box_to_View_Area(area, 26, y + 14, title, kTitleFont, BLACK_CI, open,
                             &page().always);
  return y + 16;
}

void field(int area, int x, int y, double* value, const char* format) {
  Add_Float_Field_to_View_Area(area, x, y, value, format, 0, BLACK_CI, &page().fields_active);
}

// A picture from x = 0 to `width` with the γ pairs of `rows` rows over it; the y below.
int gamma_table(int area, int y, const char* picture, int width, NadGamma* rows, int count) {
  const int bottom = y + kHeadRows + count * kRowPitch;
  Add_Bitmap_to_View_Area(area, picture, 0, y, width, bottom, white());
  for (int r = 0; r < count; ++r) {
    const int row_y = y + kHeadRows + r * kRowPitch;
    field(area, kGammaX[0], row_y, &rows[r].sup, "%5.2f");
    field(area, kGammaX[1], row_y, &rows[r].inf, "%5.2f");
  }
  return bottom + 10;
}

int bridge_psi_table(int area, int y, const char* picture, NadPsiBridge* rows, int count,
                     bool track_factor_rows) {
  const int bottom = y + kHeadRows + count * kRowPitch;
  Add_Bitmap_to_View_Area(area, picture, 0, y, 381, bottom, white());
  for (int r = 0; r < count; ++r) {
    const int row_y = y + kHeadRows + r * kRowPitch;
    field(area, kPsiX[0], row_y, &rows[r].psi0, "%4.2f");
    // A negative ψ1 is the track factor a: the row has no ψ1 of its own.
    if (!track_factor_rows || rows[r].psi1 >= 0) field(area, kPsiX[1], row_y, &rows[r].psi1, "%4.2f");
    field(area, kPsiX[2], row_y, &rows[r].psi2, "%4.2f");
  }
  return bottom + 10;
}

int building(int area, int y, NadEC0* b) {
  y = header(area, y, "Faktoren für den Hochbau"_cp, &NadEC0_Open_Hochbau);
  if (!NadEC0_Open_Hochbau) return y + 10;
  const int top = 30;
  Add_Bitmap_to_View_Area(area, "NAD\\NAD-Kbws.bmp", 0, top, 519, top + 1500, white());
  NadGamma* groups[4] = {b->gamma_build_persistent, b->gamma_build_accidental,
                         b->gamma_build_earthquake, b->gamma_build_sls};
  int row_y = top + kHeadRows;
  for (NadGamma* group : groups) {
    for (int r = 0; r < kEc0BuildRows; ++r, row_y += kRowPitch) {
      field(area, kGammaX[0], row_y, &group[r].sup, "%5.2f");
      field(area, kGammaX[1], row_y, &group[r].inf, "%5.2f");
    }
    row_y += kHeadRows;
  }
  for (int r = 0; r < kEc0PsiRows; ++r, row_y += kRowPitch) {
    NadPsiBuild& p = b->psi_build[r];
    double* values[4] = {&p.psi0, &p.psi1, &p.psi2, &p.psi2e};
    for (int c = 0; c < 4; ++c) field(area, kPsiX[c], row_y, values[c], "%4.2f");
  }
  return top + 1500 + 10;
}

int bridges(int area, int y, NadEC0* b) {
  y = header(area, y, "Faktoren für den Brückenbau"_cp, &NadEC0_Open_Bruecken);
  if (!NadEC0_Open_Bruecken) return y + 10;
  y += 14;
  y = gamma_table(area, y, "NAD\\NAD_bridge_str_b.bmp", 381, b->gamma_bridge_persistent,
                  kEc0BridgeRows);
  y = gamma_table(area, y, "NAD\\NAD_bridge_ausser.bmp", 381, b->gamma_bridge_accidental,
                  kEc0BridgeRows);
  y = gamma_table(area, y, "NAD\\NAD_bridge_erdbeben.bmp", 381, b->gamma_bridge_earthquake,
                  kEc0BridgeRows);
  y = gamma_table(area, y, "NAD\\NAD_bridge_gebrauch.bmp", 381, b->gamma_bridge_sls,
                  kEc0BridgeRows);
  y = bridge_psi_table(area, y, "NAD\\NAD_bridge_str_psi.bmp", b->psi_road_bridge,
                       kEc0RoadRows, false);
  y = bridge_psi_table(area, y, "NAD\\NAD_bridge_fuss_psi.bmp", b->psi_footbridge,
                       kEc0FootRows, false);
  y = bridge_psi_table(area, y, "NAD\\NAD_bridge_bahn_psi.bmp", b->psi_rail_bridge,
                       kEc0RailRows, true);
  for (double& a : b->alpha_tracks) {
    field(area, kPsiX[1], y, &a, "%4.2f");
    y += kRowPitch;
  }
  return y + 10;
}

}  // namespace

int Edit_NAD_EC0(int area, NadEC0* block, int editable) {
  page().fields_active = editable != 0 ? 1 : 0;
  Clear_View_Area(area);
  int y = 14;
  if (block != nullptr) {
    if (Is_NAD_Part_Shown(0, 0)) y = building(area, y, block);
    if (Is_NAD_Part_Shown(0, 1)) y = bridges(area, y, block);
  }
  Update_View_Area(area);
  return y;
}
