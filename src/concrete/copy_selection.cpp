// The selective confirmation of the member option sheet (see copy_selection.h).
//
// The groups and their bits are one table; the dialog lays the boxes out in a view area
// without sliders, the members at the rows the table gives, each member editable only while
// its group box is on.
#include "concrete/copy_selection.h"

#include <algorithm>
#include <iterator>

#include "concrete/design_options.h"
#include "dialogkit/picture_choice.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/input.h"
#include "platform/winlib/sheet.h"

namespace {

struct Group {
  uint32_t bit;
  int y;  // row of the group box; its members follow 16 apart
  int members;
  uint32_t member_bits[5];
  const char* member_texts[5];
  uint32_t carried;   // bits without a box that follow the group
  bool all_when_none;  // no member on: the group stands for all its members
};

constexpr Group kGroups[4] = {
    {0x2, 20, 3, {0x4, 0x8, 0x10}, {"allgemeine Angaben", "Achsabstände"_cp, "Grundbewehrung"},
     0, true},
    {0x20, 88, 4, {0x40, 0x80, 0x100, 0x200},
     {"Biegebemessung", "Schubbemessung", "Rissnachweis", "Schwingnachweis"}, 0, true},
    {0x400, 172, 5, {0x800, 0x1000, 0x2000, 0x4000, 0x8000},
     {"Biegebemessung", "Schubbemessung", "Ermüdungsnachweis"_cp, "Rissnachweis",
      "Spannungsnachweis"},
     0x400000 | 0x1000000, false},
    {0x10000, 272, 5, {0x20000, 0x40000, 0x80000, 0x100000, 0x200000},
     {"Biegebemessung", "Schubbemessung", "Ermüdungsnachweis"_cp, "Rissnachweis",
      "Spannungsnachweis"},
     0x800000 | 0x2000000, false}};

constexpr uint32_t kAllCarried = 0x400000 | 0x1000000 | 0x800000 | 0x2000000;
constexpr int kOk = 1, kBreak = 2, kArea = 3;

const char* group_text(int g) {
  const int app = CurOb_Application_Number();
  switch (g) {
    case 0: return "Allgemeines";
    case 1: return "DIN 1045";
    case 2: return app == 114 || app == 115 ? "DIN-Fb 102" : "DIN 1045-1";
    default: return "EC 2";
  }
}

void close(int slot) {
  Undefine_View_Area(slot);
  Undefine_Prop_Sheet();
}

}  // namespace

CopySelection Copy_Selection_From_Mask(uint32_t mask) {
  CopySelection s{};
  for (int g = 0; g < 4; ++g) {
    const Group& group = kGroups[g];
    s.group[g] = mask == 0 || (mask & group.bit) != 0;
    bool any = false;
    for (int k = 0; k < group.members; ++k) {
      s.member[g][k] = mask == 0 || (mask & group.member_bits[k]) != 0;
      any |= mask != 0 && s.member[g][k] != 0;
    }
    if (mask != 0 && s.group[g] != 0 && !any) {
      std::fill(s.member[g], s.member[g] + group.members, 1);
      s.carried |= group.carried;
    }
  }
  s.carried |= mask == 0 ? kAllCarried : mask & kAllCarried;
  return s;
}

uint32_t Copy_Mask_From_Selection(const CopySelection& s) {
  uint32_t mask = 0x1;
  for (int g = 0; g < 4; ++g) {
    const Group& group = kGroups[g];
    if (s.group[g] == 0) continue;
    mask |= group.bit | (s.carried & group.carried);
    uint32_t members = 0;
    for (int k = 0; k < group.members; ++k)
      if (s.member[g][k] != 0) members |= group.member_bits[k];
    if (members == 0 && group.all_when_none)
      for (int k = 0; k < group.members; ++k) members |= group.member_bits[k];
    mask |= members;
  }
  return mask;
}

int Edit_Copy_Selection(Bemessungsoptionen* record, int with_ec2) {
  const int height = with_ec2 ? 380 : 280;
  int x0 = M_XPOS - 165, x1 = M_XPOS + 64;
  int y0 = M_YPOS - (with_ec2 ? 317 : 267), y1 = y0 + height + 54;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Animate_Zoom_Rectangle(M_XPOS - 10, M_YPOS - 10, M_XPOS + 10, M_YPOS + 10, x0, y0, x1, y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Auswahl", 20, 1);

  CopySelection s = Copy_Selection_From_Mask(static_cast<uint32_t>(record->copy_mask));
  Add_Single_Button_to_PS(x1 - 43, y1 - 27, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x0 + 17, y1 - 27, 1, kBreak, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Escape_Area_to_PS(x0 + 5, y0 + 35, x1 - 5, y1 - 35, 1, kArea);
  const int slot = Define_Scrollable_View_Area(x0 + 5, y0 + 35, x1 - 5, y1 - 35, 0, 0);
  Add_Box_to_View_Area(slot, 0, 0, 41, height, Nearest_RGB_Color(176, 255, 216));
  const int text_y = with_ec2 ? 314 : 254;
  Add_Rotated_Text_to_View_Area(slot, 17, text_y, "selektiv bestätigen: Nur die hier ausge-"_cp,
                                0x1000, 0, 90);
  Add_Rotated_Text_to_View_Area(slot, 32, text_y, "wählten Eigenschaften werden übernomen"_cp,
                                0x1000, 0, 90);
  for (int g = 0; g < (with_ec2 ? 4 : 3); ++g) {
    const Group& group = kGroups[g];
    Add_Check_Box_to_View_Area(slot, 70, group.y, group_text(g), 0x11000, 0, &s.group[g],
                               nullptr);
    for (int k = 0; k < group.members; ++k)
      Add_Check_Box_to_View_Area(slot, 80, group.y + 16 * (k + 1), group.member_texts[k], 0x1000,
                                 0, &s.member[g][k], &s.group[g]);
  }
  Update_View_Area(slot);
  msStCu(x0 + 27, y1 - 17);
  Activate_Prop_Sheet();

  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kArea) {
      if (Handle_View_Area_Event(slot) != 0) Update_View_Area(slot);
    } else if (code == kBreak) {
      close(slot);
      return 0;
    } else if (code == kOk) {
      record->copy_mask = static_cast<int32_t>(Copy_Mask_From_Selection(s));
      close(slot);
      return 1;
    }
  }
}
