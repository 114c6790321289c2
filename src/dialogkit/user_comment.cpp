// The user's comment sheet and wrapped view-area texts (see user_comment.h).
//
// Owns the remembered centre of the sheet and its two looked-up colours. The editing
// buffer is the sheet's own copy of the comment, large enough for long comments (5000
// characters or four times the comment's length); the caller's comment is freed only
// once the confirmed copy exists, so a failed allocation never loses the comment.
#include "dialogkit/user_comment.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/text_block.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"
#include "printlist/user_comment.h"

namespace {

constexpr int kSheetWidth = 600;
constexpr int kSheetHeight = 400;
constexpr int kCaption = 34;
constexpr int kMargin = 5;
constexpr int kMinBuffer = 5000;
constexpr int kTextStyle = 266243;
constexpr int kHandCursor = 18;

// Sheet codes and the values of the three picture buttons.
constexpr int kCloseCode = 2;
constexpr int kCancel = 1;
constexpr int kHelp = 2;
constexpr int kConfirm = 3;

struct ButtonRow {
  int right;  // distance of the button's left edge from the area's right edge
  int offset;
  const char* remark;
  int value;
};

struct SheetState {
  bool known = false;
  int cx = 0, cy = 0;
  int background = 0, white = 0;
};

SheetState sheet;

void fill_area(int area, char* buffer, int size, int* choice, int* active) {
  constexpr ButtonRow kButtons[3] = {{120, 0, "abbrechen", kCancel},
                                     {80, 36, "Hilfe", kHelp},
                                     {40, 72, "bestätigen"_cp, kConfirm}};
  int w = 0, h = 0;
  Inquire_View_Area_Size(area, &w, &h);
  const int transparent = Nearest_RGB_Color(192, 192, 192);
  Add_Bitmap_to_View_Area(area, "UComment.bmp", 14, 5, 75, 70, transparent);
  Add_Text_to_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", kTextStyle,
                        BLACK_CI, 0);
  Add_Text_to_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", kTextStyle,
                        BLACK_CI, 0);
  Add_Text_to_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", kTextStyle, BLACK_CI, 0);
  for (const ButtonRow& b : kButtons)
    Add_Bitmap_Button_to_View_Area(area, w - b.right, 15, 36, 36, "Glory3.bmp", b.offset,
                                   transparent, kHandCursor, b.remark, b.value, choice, active);
  Add_Text_Editor_to_View_Area(area, 5, 60, w - 5, h - 5, buffer, size, BLACK_CI, sheet.white,
                               0, active);
  Update_View_Area(area);
}

}  // namespace

char* Edit_User_Comment(char* comment, const char* title) {
  if (!sheet.known) {
    sheet.known = true;
    sheet.cx = NPIXEL_X / 2;
    sheet.cy = NPIXEL_Y / 2;
    sheet.background = Nearest_RGB_Color(255, 251, 240);
    sheet.white = Nearest_RGB_Color(255, 255, 255);
  }
  const int buffered = pxBuff(-1);
  const int width = NPIXEL_X < 650 ? NPIXEL_X - 50 : kSheetWidth;
  int x1 = sheet.cx - width / 2, x2 = x1 + width - 1;
  int y1 = sheet.cy - kSheetHeight / 2, y2 = y1 + kSheetHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  sheet.cx = x1 + width / 2;
  sheet.cy = y1 + kSheetHeight / 2;

  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
  const int escape = Add_Escape_Area_to_PS(x1 + kMargin, y1 + kCaption, x2 - kMargin,
                                           y2 - kMargin, 0, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int area = Define_Scrollable_View_Area(x1 + kMargin, y1 + kCaption, x2 - kMargin,
                                               y2 - kMargin, 0, 0);
  Set_View_Area_Colour(area, sheet.background);
  Set_Windows_Break_Button(kCloseCode);

  const int length = comment ? static_cast<int>(std::strlen(comment)) : 0;
  const int size = std::max(kMinBuffer, 4 * length);
  char* buffer = New_Text_Copy(comment, size);
  int choice = 0;
  int active = 1;
  Activate_Prop_Sheet();
  if (buffer) fill_area(area, buffer, size, &choice, &active);
  pxBuff(buffered);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  char* result = comment;
  while (buffer) {
    if (Edit_Prop_Sheet() == kCloseCode) break;
    if (Handle_View_Area_Event(area)) {
      if (choice == kHelp) Helpview("USER_COMMENT");
      if (choice == kCancel) break;
      if (choice == kConfirm) {
        char* copy = New_Text_Copy(buffer, static_cast<int>(std::strlen(buffer)));
        if (copy) {
          Free_Text_Block(comment);
          result = copy;
        }
        break;
      }
    }
    choice = 0;
  }
  // A sheet the user dragged reopens where it was left.
  sheet.cx += dx;
  sheet.cy += dy;
  Free_Text_Block(buffer);
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  return result;
}

void Add_Wrapped_Text_to_View_Area(int area, int x, int width, int* y, const char* text,
                                   int font, int colour, int step) {
  Pop_RFont(font);
  for (const std::string& piece : Wrap_Text_Pixels(text, width)) {
    if (!piece.empty()) Add_Text_to_View_Area(area, x, *y, piece.c_str(), font, colour, 0);
    *y += step;
  }
  Push_RFont();
}

void Reset_User_Comment_Sheet(void) { sheet = SheetState{}; }
