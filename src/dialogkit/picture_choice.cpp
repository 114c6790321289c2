// Picture choice sheets and the visual-check button: a row or a column of pictures on a
// small framed sheet, each under a button of a blank picture through which it shows.
//
// Owns the remembered mouse position of each sheet (relative to its corner at the last
// closing) and the built-in eye picture of the visual-check button. The buttons share one
// blank picture that lives while its sheet is open. The library paints a sheet's face when
// it is activated, so the title, the comments and the pictures are drawn onto the
// activated sheet and the buttons take their look from the screen afterwards.
#include "dialogkit/picture_choice.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/screen_text.h"
#include "dialogkit/screen_draw.h"
#include "platform/winlib/winlib.h"

namespace {

struct MousePlace {
  bool known = false;
  int x = 0, y = 0;
};

struct PictureSheets {
  MousePlace row, column;
};

PictureSheets& module() {
  static PictureSheets p;
  return p;
}

constexpr int kGap = 5;      // between two pictures
constexpr int kMargin = 8;   // from the sheet's edge to the pictures, the title, the comments
constexpr int kFrame = 3;    // a button's edge around its picture
constexpr int kOutside = 99;
constexpr int kTitleFont = 0;

// The eye of the visual-check button, 35 x 20 pixels.
constexpr int kEyeWidth = 35, kEyeHeight = 20, kEyeRowBytes = 5;
constexpr const char* kEyeRows[kEyeHeight] = {
    "...................................",  //
    "............###########............",  //
    "..........#####.....#####..........",  //
    "........###.............###........",  //
    "......###.................###......",  //
    ".....##........#####........##.....",  //
    "....#.........#######.........#....",  //
    "..##.........#...#####.........##..",  //
    ".##..........#...#####..........##.",  //
    "##..........###########..........##",  //
    "##..........###########..........##",  //
    ".##..........#########..........##.",  //
    "..##.........#########.........##..",  //
    "....#.........#######.........#....",  //
    ".....##........#####........##.....",  //
    "......###.................###......",  //
    "........###.............###........",  //
    "..........#####.....#####..........",  //
    "............###########............",  //
    "...................................",  //
};

constexpr std::array<unsigned char, kEyeHeight * kEyeRowBytes> eye_bits() {
  std::array<unsigned char, kEyeHeight * kEyeRowBytes> bits{};
  for (int row = 0; row < kEyeHeight; ++row)
    for (int col = 0; col < kEyeWidth; ++col)
      if (kEyeRows[row][col] == '#')
        bits[row * kEyeRowBytes + col / 8] |= static_cast<unsigned char>(0x80 >> (col % 8));
  return bits;
}

constexpr std::array<unsigned char, kEyeHeight * kEyeRowBytes> kEyeBits = eye_bits();
const RasterPicture kEye = {kEyeWidth, kEyeHeight, kEyeRowBytes, kEyeBits.data()};

const char* comment(const PictureChoice& c, int i) {
  return c.comments && c.comments[i] ? c.comments[i] : "";
}

int font_height(int font) {
  Pop_RFont(font);
  const int h = pxQTxH();
  Push_RFont();
  return h;
}

// Where the sheet and its pictures lie, relative to the sheet's corner.
struct Layout {
  int width, height;
  int px, py;      // corner of the first picture
  int dx, dy;      // from one picture to the next
  int title_y;     // base line of the title
};

Layout layout(const PictureChoice& c, bool column) {
  const int n = c.count, w = c.picture_width, h = c.picture_height;
  const int text_height = font_height(kTitleFont);
  const int title_width = Get_Text_Width_In_Font(c.title ? c.title : "", kTitleFont);
  Layout L{};
  L.title_y = text_height + 1;
  L.py = text_height + kMargin;
  if (!column) {
    const int pictures = n * (w + kGap) + 11;
    L.width = pictures < title_width ? title_width + 16 : pictures;
    L.px = (L.width - (n * (w + kGap) - kGap)) / 2;
    L.height = text_height + h + 20;
    L.dx = w + kGap;
  } else {
    int comments = 0;
    for (int i = 0; i < n; ++i)
      comments = std::max(comments, Get_Text_Width_In_Font(comment(c, i), kTitleFont));
    const int pictures = kMargin + comments + 2 * kGap + w + kMargin;
    L.width = std::max(pictures, title_width + 16);
    L.px = L.width - kMargin - w;
    L.height = text_height + std::max(n, 1) * (h + kGap) + 15;
    L.dy = h + kGap;
  }
  return L;
}

int choose(const PictureChoice& c, bool column, MousePlace* mouse) {
  const int n = c.count, w = c.picture_width, h = c.picture_height;
  const Layout L = layout(c, column);
  BlankPicture blank{};
  Init_Blank_Picture(&blank, std::max(w, 1), std::max(h, 1));

  int x1 = c.x, y1 = c.y, x2 = c.x + L.width - 1, y2 = c.y + L.height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Animate_Zoom_Rectangle(c.start_x, c.start_y, c.start_x + L.width / 2,
                         c.start_y + L.height / 2, x1, y1, x2, y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, nullptr, std::max(n, 0) + 2, 1);
  std::vector<int> buttons;
  for (int i = 0; i < n; ++i) {
    const int b = Add_Single_Button_to_PS(x1 + L.px + i * L.dx - kFrame,
                                          y1 + L.py + i * L.dy - kFrame, 1, i + 1, nullptr,
                                          &blank, 0);
    Change_Action_State_PS(b, 0);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, comment(c, i));
    buttons.push_back(b);
  }
  Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, kOutside);
  Set_ClickOutsideEvent_to_PS(kOutside);
  Set_Windows_Break_Button(kOutside);  // Escape and closing the window

  if (!mouse->known) *mouse = {true, L.px + w / 2, L.py + h / 2};
  msStCu(x1 + mouse->x, y1 + mouse->y);
  Activate_Prop_Sheet();
  const char* title = c.title ? c.title : "";
  Draw_Text_In_Font(x1 + kMargin, y1 + L.title_y, title, kTitleFont, BLACK_CI);
  Draw_Text_In_Font(x1 + kMargin + 1, y1 + L.title_y, title, kTitleFont, BLACK_CI);
  if (column) {
    const int text_height = font_height(kTitleFont);
    for (int i = 0; i < n; ++i)
      Draw_Text_In_Font(x1 + kMargin, y1 + L.py + i * L.dy + (h + text_height) / 2 - 3,
                        comment(c, i), kTitleFont, BLACK_CI);
  }
  pxDrawTransparentDIB(c.picture_file ? c.picture_file : "", x1 + L.px, y1 + L.py, x2 - kFrame,
                       y2 - kFrame, 201, -1, 192, 192, 192);
  for (const int b : buttons) Snap_Colored_Layout_of_Single_Button(b);
  pxBuff(pxBuff(-1));

  const int result = Edit_Prop_Sheet();
  GetZEPMessage(ZEP_MSG_LEFT_UP, nullptr);
  int mx = 0, my = 0;
  msStat(&mx, &my);
  mouse->x = mx - x1;
  mouse->y = my - y1;
  Undefine_Prop_Sheet();
  Free_Blank_Picture(&blank);
  return result == n + 1 ? -1 : result;
}

void rectangle(int x0, int y0, int x1, int y1) {
  pxLine(x0, y0, x1, y0);
  pxLine(x1, y0, x1, y1);
  pxLine(x1, y1, x0, y1);
  pxLine(x0, y1, x0, y0);
}

}  // namespace

int Choose_Picture_Row(PictureChoice choice) { return choose(choice, false, &module().row); }

int Choose_Picture_List(PictureChoice choice) {
  return choose(choice, true, &module().column);
}

int Add_Visual_Check_Button(int x, int y, int code) {
  const int button = Add_Single_Button_to_PS(x, y, 1, code, nullptr, &kEye, 0);
  Reset_Button_Frame(button);
  Set_Comment_to_Button_PS(button, "optische Kontrolle");
  return button;
}

void Animate_Zoom_Rectangle(int x0, int y0, int x1, int y1, int tx0, int ty0, int tx1,
                            int ty1) {
  const int colour = pxQFgc();
  pxFgc(WHITE_CI);
  pxSBop(3);
  constexpr float kSixth = 1.0f / 6;
  for (int i = 0; i <= 6; ++i) {
    const float t = i * kSixth;
    const auto at = [t](int from, int to) { return static_cast<int>(from + t * (to - from)); };
    const int a = at(x0, tx0), b = at(y0, ty0), c = at(x1, tx1), d = at(y1, ty1);
    rectangle(a, b, c, d);
    pxFlsh();
    ZEPSleep(10);
    rectangle(a, b, c, d);
  }
  pxFgc(colour);
  pxSBop(0);
}

void Picture_Choice_Reset(void) { module() = PictureSheets{}; }
