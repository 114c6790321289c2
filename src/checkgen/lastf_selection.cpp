// The selection list of the generation and table dialogs (see lastf_selection.h).
//
// One walk over the rows places every entry; a click rectangle is applied on the same walk,
// so that what is hit is exactly what is drawn there.
#include "checkgen/lastf_selection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/screen_text.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/nchw_model.h"
#include "dialogkit/screen_helpers.h"
#include "loadeditor/einw_tables.h"
#include "platform/grft/tree_images.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kFont = 4096;
constexpr int kStep = 16;
// The list's origin inside its area: the first text starts 24 right of the area's edge (its
// box 5), the first base line 18 below its top.
constexpr int kLeft = 24, kTop = 18;
// Tree pictures: a chosen and a not chosen entry (the library's ticked and empty boxes), and
// the unfavourable and favourable symbols, clear of the other pictures of the program.
constexpr int kChosenPicture = 9131, kNotChosenPicture = 9130;
constexpr int kUnfavourablePicture = 9133, kFavourablePicture = 9132;

// A red triangle pointing down (the load case acts unfavourably) and a green one pointing up.
constexpr char kDown[] =
    "............"
    "............"
    "000000000000"
    ".0000000000."
    ".0000000000."
    "..00000000.."
    "...000000..."
    "...000000..."
    "....0000...."
    ".....00....."
    ".....00....."
    "............";
constexpr char kUp[] =
    "............"
    ".....00....."
    ".....00....."
    "....0000...."
    "...000000..."
    "...000000..."
    "..00000000.."
    ".0000000000."
    ".0000000000."
    "000000000000"
    "............"
    "............";

using Colours = LastfSelectionColours;

using Shown = LastfSelectionShown;

Colours& colours() { return Checkgen_State.lastf_selection.colours; }

Shown& shown() { return Checkgen_State.lastf_selection.shown; }

void make_colours() {
  Colours& c = colours();
  if (c.made) return;
  Einw_View_Back_Color = Nearest_Color_Index(255, 251, 240);
  c.selected = Nearest_Color_Index(160, 224, 128);
  c.grey = Nearest_Color_Index(144, 144, 144);
  c.legend = Nearest_Color_Index(90, 130, 170);
  const int red[] = {Nearest_Color_Index(200, 0, 0)};
  const int green[] = {Nearest_Color_Index(0, 150, 0)};
  Define_TreeViewImage(kUnfavourablePicture, 12, 12, kDown, red, 1);
  Define_TreeViewImage(kFavourablePicture, 12, 12, kUp, green, 1);
  // The check editor's colour sets are made here too, as the dialogs draw with both.
  int count = 0;
  for (int set = 1; set <= 8; ++set) Nchw_Color_Set(set, &count);
  c.made = true;
}

void text(int x, int y, const char* s, int colour) {
  pxFgc(colour);
  pxText(x, y, s, static_cast<int>(std::strlen(s)));
}

// Walks the entries of the list column by column.
class ListWalk {
 public:
  ListWalk(int x, int y, const ListRect& click) : x_(x), y_(y), click_(click) {}

  // An entry; unfavourable non-null draws the symbol behind the text.
  void entry(const char* label, int* selected, int* unfavourable) {
    const int tx = column_x(), base = base_y();
    const int end = tx + Get_Text_Width_In_Font(label, kFont);
    const int right = end + (unfavourable != nullptr ? 20 : 7);
    if (hit(tx - 19, right, base)) {
      if (unfavourable != nullptr && click_.x1 > end + 4 && click_.x2 <= end + 16)
        *unfavourable = !*unfavourable;
      else
        *selected = !*selected;
    }
    const Colours& c = colours();
    const bool on = *selected != 0;
    pxFgc(on ? c.selected : Einw_View_Back_Color);
    pxRect(tx - 19, base - 11, right, base + 3);
    Draw_TreeViewImage(on ? kChosenPicture : kNotChosenPicture, tx - 12, base - 4, -1);
    text(tx, base, label, on ? BLACK_CI : c.grey);
    if (unfavourable != nullptr) {
      Draw_TreeViewImage(*unfavourable == 1 ? kUnfavourablePicture : kFavourablePicture,
                         end + 10, base - 4, -1);
      symbols_ = true;
    }
    next();
  }

  // "Imperfektionen:" two rows below the last load case while fewer than 10 entries stand
  // in the column, else at the top of the next.
  void imperfection_heading() {
    if (row_ < 10)
      next();
    else
      new_column();
    const char* heading = "Imperfektionen:";
    text(column_x(), base_y(), heading, BLACK_CI);
    text(column_x() + 1, base_y(), heading, BLACK_CI);
    next();
  }

  // The legend of the symbols below the entries when ten more rows fit, else in the next
  // column.
  void legend() {
    if (!symbols_) return;
    if (row_ > 0 && row_ + 10 <= rows())
      next();
    else
      new_column();
    const int lx = column_x() - 14, top = base_y() - 11;
    struct Line {
      int picture;
      const char* text;
    };
    static const Line kLines[] = {
        {0, "Das Symbol hinter den"},
        {0, "Eigengewichtslastfällen"_cp},
        {0, "bedeutet:"},
        {kUnfavourablePicture, "ungünstig wirkend"_cp},
        {kFavourablePicture, "günstig wirkend"_cp},
        {0, "Sie können den aktuellen"_cp},
        {0, "Zustand des Symbols durch"},
        {0, "Anklicken verändern."_cp},
    };
    int y = base_y();
    for (const Line& l : kLines) {
      int x = column_x();
      if (l.picture != 0) {
        Draw_TreeViewImage(l.picture, x + 6, y - 4, -1);
        x += 18;
      }
      text(x, y, l.text, BLACK_CI);
      y += kStep;
    }
    pxFgc(colours().legend);
    pxLine(lx, top, lx, y - kStep + 3);
    pxLine(lx + 2, top, lx + 2, y - kStep + 3);
  }

 private:
  static int rows() { return std::max(1, Einw_View_Column_Rows); }
  int column_x() const { return x_ + column_ * Einw_Column_X; }
  int base_y() const { return y_ + row_ * kStep; }
  void next() {
    if (++row_ >= rows()) new_column();
  }
  void new_column() {
    if (row_ == 0) return;
    row_ = 0;
    ++column_;
  }
  bool hit(int left, int right, int base) const {
    if (click_.x1 == -1 && click_.y1 == -1 && click_.x2 == -1 && click_.y2 == -1) return false;
    return base >= click_.y1 && base <= click_.y2 + 10 && right >= click_.x1 && left <= click_.x2;
  }

  int x_, y_;
  ListRect click_;
  int column_ = 0, row_ = 0;
  bool symbols_ = false;
};

// A load case shows the symbol while load cases are listed for a rule that weighs
// permanent loads (not 3 or 4) and its action is permanent.
bool with_symbol(const LastfRow& row) {
  return Einw_View_Mode > 0 && Einw_View_Rule != 3 && Einw_View_Rule != 4 &&
         row.einw != nullptr && row.einw->kind == 1;
}

// Clears the area in the background colour and draws the list into it, with the area as
// the viewport; applies the click rectangle on the way.
void paint(const ListRect& area, int scroll_x, int scroll_y, const ListRect& click) {
  make_colours();
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(area.x1, area.y1, area.x2, area.y2);
  pxFgc(Einw_View_Back_Color);
  pxRect(area.x1, area.y1, area.x2, area.y2);
  Pop_RFont(kFont);
  Draw_Lastf_List(area.x1 + kLeft - scroll_x, area.y1 + kTop - scroll_y, click);
  Push_RFont();
  pxView(vx1, vy1, vx2, vy2);
  Shown& s = shown();
  s = {true, area, scroll_x, scroll_y};
}

}  // namespace

void Draw_Lastf_List(int x, int y, const ListRect& click) {
  make_colours();
  ListWalk walk(x, y, click);
  if (Einw_View_Lastf == 1) {
    for (int i = 0; i < Lastf_Rows_Used; ++i) {
      LastfRow& row = Lastf_Rows[i];
      walk.entry(row.label, &row.selected, with_symbol(row) ? &row.unfavourable : nullptr);
    }
    if (Einw_View_Mode == 2 && Imperf_Rows_Used > 0) {
      walk.imperfection_heading();
      for (int i = 0; i < Imperf_Rows_Used; ++i)
        walk.entry(Imperf_Rows[i].label, &Imperf_Rows[i].selected, nullptr);
    }
  } else {
    for (int i = 0; i < Einw_Rows_Used; ++i) {
      EinwRow& row = Einw_Rows[i];
      if (Einw_View_Leading_Only != 0 && (row.kind < 2 || row.kind > 4)) continue;
      walk.entry(row.label, &row.selected, nullptr);
    }
  }
  walk.legend();
}

void Draw_Lastf_Selection(int, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                          void*) {
  paint({x1, y1, x2, y2}, scroll_x, scroll_y, kNoListRect);
}

void Redraw_Lastf_Selection(int x1, int y1, int x2, int y2) {
  Set_Einw_Column_X();
  paint({x1, y1, x2, y2}, shown().scroll_x, shown().scroll_y, kNoListRect);
}

void Drag_List_Item(int x1, int y1, int x2, int y2) {
  const int px = M_XPOS, py = M_YPOS;
  int ex = px, ey = py;
  bool dragged = false;
  while (M_LEFT != 0) {
    if (GetZEPMessage(ZEP_MSG_MOVE | ZEP_MSG_LEFT_UP, nullptr) == 0) break;
    if (M_LEFT != 0 && (std::abs(M_XPOS - px) > 8 || std::abs(M_YPOS - py) >= 9)) {
      int vx1, vy1, vx2, vy2;
      pxQVwp(&vx1, &vy1, &vx2, &vy2);
      pxView(x1, y1, x2, y2);
      Pop_Mouse_Move_Restriction(x1, y1, x2, y2);
      Drag_Rubber_Rectangle(px, py, &ex, &ey);
      Push_Mouse_Move_Restriction();
      pxView(vx1, vy1, vx2, vy2);
      dragged = true;
      break;
    }
  }
  const ListRect click = dragged ? ListRect{std::min(px, ex), std::min(py, ey), std::max(px, ex),
                                            std::max(py, ey)}
                                 : ListRect{px, py, px, py};
  paint({x1, y1, x2, y2}, shown().scroll_x, shown().scroll_y, click);
}

void Redraw_Shown_Lastf_Selection() {
  const Shown& s = shown();
  if (!s.drawn) return;
  const ListRect a = s.area;
  Redraw_Lastf_Selection(a.x1, a.y1, a.x2, a.y2);
  pxFgc(GetZEPColor(-3));
  pxLine(a.x1, a.y1, a.x2, a.y1);
  pxLine(a.x2, a.y1, a.x2, a.y2);
  pxLine(a.x2, a.y2, a.x1, a.y2);
  pxLine(a.x1, a.y2, a.x1, a.y1);
}

void Drag_List_Item_In_Sheet(int x1, int y1, int x2, int y2) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Drag_List_Item(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

void Redraw_Lastf_Selection_In_Sheet(int x1, int y1, int x2, int y2) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Redraw_Lastf_Selection(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}
