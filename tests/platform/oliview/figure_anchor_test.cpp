// Print-list renderer: vertical text anchors in figures whose y grows downward. The figure
// writers give a text's bottom and top in the figure's own y direction (the tick labels of
// a curve diagram stand below the axis at -2 mm "top" in an upward window and at +1.5 mm
// "bottom" in a downward one), so in a downward window the text lies on the other side of
// its point than in an upward one; glyphs stay upright in both.
#include <gtest/gtest.h>

#include <string>

#include "platform/oliview/layout.h"
#include "support.h"

namespace {

// One anchored text at world (1, 1) in a 4 cm by 2 cm window at scale 1, laid out at the
// page's top-left; returns the text's baseline on the page and the point's page y.
struct Placed {
  double baseline = 0;
  double point = 0;
  double x = 0;
};

Placed place(bool downward, int code, bool plain = false) {
  const std::string window = downward ? "0 4 2 0\n" : "0 4 0 2\n";
  const std::string line = plain ? std::string(" 2 1 1 \xAE" "Abc\xAF\n")
                                 : " 9 1 1 1 1 " + std::to_string(code) + " \xAE" "Abc\xAF\n";
  const std::string text = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + window + " 13 0.300000\n" +
                           line + " -1\n";
  const OliPages p = Oli_Layout_Document(Oli_Read_Document_Text(text, ".", OliReadOptions{}), "B");
  Placed out;
  out.point = kOliPageTop + 1;  // y = 1 is the middle of the 2 cm window either way
  for (const OliItem& it : p.pages[0].items)
    if (it.kind == OliItemKind::Text && it.text == "Abc") {
      out.baseline = it.y;
      out.x = it.x;
    }
  return out;
}

TEST(FigureAnchor, BottomAndTopFollowTheWindowsYDirection) {
  const double h = 0.3;  // text height of the figure
  struct Case {
    int code;
    double upward;    // baseline below the point on the page, upward window
    double downward;  // the same in a downward window
  } cases[] = {
      {201, 0, h},        // point at the bottom: text above it / below it
      {225, h, 0},        // point at the top: text below it / above it
      {210, h / 2, h / 2},  // middle: the same in both
      {466, 0, 0},          // middle, turned: the same in both (checked by x below)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    if (c.code == 466) {
      EXPECT_NEAR(place(false, c.code).x, place(true, c.code).x, 1e-9);
      continue;
    }
    const Placed up = place(false, c.code), down = place(true, c.code);
    EXPECT_NEAR(up.baseline - up.point, c.upward, 1e-9);
    EXPECT_NEAR(down.baseline - down.point, c.downward, 1e-9);
  }
  // The plain text command anchors at the top-left: below its point in an upward window,
  // above it in a downward one.
  EXPECT_NEAR(place(false, 0, true).baseline - kOliPageTop - 1, h, 1e-9);
  EXPECT_NEAR(place(true, 0, true).baseline - kOliPageTop - 1, 0, 1e-9);
}

}  // namespace
