// Layout values of the member option pages (see page_layout.h).
//
// Module state: `layout`.
#include "concrete/page_layout.h"

namespace {

struct Layout {
  int width = 450;
  int half_width = 225;
  int column_gap = 220;
  int origin_x = 12;
  int origin_y = 20;
};

Layout layout;

}  // namespace

int Page_Width() { return layout.width; }
int Page_Half_Width() { return layout.half_width; }
int Page_Column_Gap() { return layout.column_gap; }
int Page_Origin_X() { return layout.origin_x; }
int Page_Origin_Y() { return layout.origin_y; }

void Set_Option_Page_Width(int width) {
  if (width > 450) layout.width = width;
  layout.half_width = width / 2;
  layout.column_gap = width / 2 - 5;
}

void Set_Option_Page_Origin(int x, int y) {
  layout.origin_x = x;
  layout.origin_y = y;
}

void Reset_Page_Layout() { layout = Layout{}; }
