// The shared look of the member option pages (see page_style.h).
//
// Module state: `style`, `always` and `never`.
#include "concrete/page_style.h"

#include "dialogkit/view_area.h"
#include "platform/winlib/draw.h"

namespace {

OptionPageStyle style{};
int always = 1;
int never = 0;

}  // namespace

const OptionPageStyle& Set_Option_Page_Style() {
  style.colours[0] = Nearest_RGB_Color(26, 187, 196);
  style.colours[1] = Nearest_RGB_Color(203, 248, 235);
  style.colours[2] = Nearest_RGB_Color(216, 236, 183);
  style.colours[3] = Nearest_RGB_Color(234, 244, 215);
  style.emphasised = kOptionFontEmphasised;
  style.normal = kOptionFontNormal;
  style.index = kOptionFontIndex;
  return style;
}

int* Always_Active() { return &always; }
int* Never_Active() { return &never; }

void Add_Mask_Button(int slot, int x, int y, const ViewAreaMask* mask, int value, int* target) {
  Add_Box_to_View_Area(slot, x, y, x + 18, y + 18, Nearest_RGB_Color(255, 255, 255));
  Add_Mask_Image_to_View_Area(slot, x, y, mask, Nearest_RGB_Color(0, 0, 0));
  Add_Click_Area_to_View_Area(slot, x, y, x + 18, y + 18, value, target);
  Set_Click_Area_Key(slot, 18);
}

int Option_Picture_Transparent() { return Nearest_RGB_Color(192, 192, 192); }

void Reset_Page_Style() {
  style = OptionPageStyle{};
  always = 1;
  never = 0;
}
