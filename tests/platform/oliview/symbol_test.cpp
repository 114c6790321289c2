// Print-list renderer: the symbol files of the environment's font directory that the
// program writes into figures are drawn as built-in symbols; any other symbol name keeps the
// small frame that shows something was asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/oliview/layout.h"
#include "support.h"

namespace {

OliPage figure(const std::string& window, const std::string& commands) {
  const std::string text =
      "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n" + window + "\n" + commands + "-1\n";
  OliPages p = Oli_Layout_Document(Oli_Read_Document_Text(text, ".", OliReadOptions{}), "B");
  OliPage page;
  // The figure's own items: those after the page head (two texts and a line).
  page.items.assign(p.pages[0].items.begin() + 3, p.pages[0].items.end());
  return page;
}

struct Box {
  double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
};

Box extent(const OliPage& page) {
  Box b;
  for (const OliItem& it : page.items)
    for (std::size_t k = 0; k + 1 < it.points.size(); k += 2) {
      b.x1 = std::min(b.x1, it.points[k]);
      b.x2 = std::max(b.x2, it.points[k]);
      b.y1 = std::min(b.y1, it.points[k + 1]);
      b.y2 = std::max(b.y2, it.points[k + 1]);
    }
  return b;
}

TEST(Symbol, UserCommentLogoFillsItsFigureInEitherWindowDirection) {
  // As the user comment writes it (y downward, the symbol at the top-left corner), in any
  // case of the name, and in an upward window with the symbol at the bottom-left corner.
  for (const std::string& command :
       {std::string("0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n"),
        std::string("0.0 1.2 1.2 0.0\n27 0.0 0.0 %font%\\USERCOMMENTLOGO.OCM\n"),
        std::string("0.0 1.2 0.0 1.2\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n")}) {
    SCOPED_TRACE(command);
    const std::size_t cut = command.find('\n');
    const OliPage page = figure(command.substr(0, cut), command.substr(cut + 1));
    // A filled bubble, its outline and lines of writing; no frame of an unknown symbol.
    int fills = 0, outlines = 0, lines = 0;
    for (const OliItem& it : page.items) {
      fills += it.kind == OliItemKind::Fill;
      outlines += it.kind == OliItemKind::Stroke;
      lines += it.kind == OliItemKind::Line;
    }
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(outlines, 1);
    EXPECT_EQ(lines, 3);
    const Box b = extent(page);
    EXPECT_GE(b.x1, kOliPageLeft);
    EXPECT_LE(b.x2, kOliPageLeft + 1.2);
    EXPECT_GE(b.y1, kOliPageTop);
    EXPECT_LE(b.y2, kOliPageTop + 1.2);
    EXPECT_GT(b.x2 - b.x1, 0.8);
    EXPECT_GT(b.y2 - b.y1, 0.8);
  }
}

TEST(Symbol, DiameterSignStandsWhereTheLabelLeavesRoomForIt) {
  // The rebar label writes the sign at the start of its text "   12/15.0" (three blanks
  // for the sign), text height 0.3 cm.
  const OliPage page = figure("0 6 0 2", " 13 0.300000\n 27 1.0 1.0 %FONT%\\durchm.ocm\n");
  ASSERT_EQ(page.items.size(), 2u);
  EXPECT_EQ(page.items[0].kind, OliItemKind::Line);  // the circle
  EXPECT_EQ(page.items[0].points.size(), 66u);
  EXPECT_EQ(page.items[1].points.size(), 4u);  // the stroke through it
  // Above and to the right of the point (1, 1): page (2.2 + 1, 2.0 + 1), one text height
  // and a fifth in size.
  const Box b = extent(page);
  EXPECT_NEAR(b.x1, kOliPageLeft + 1 + 0.1 * 0.36, 1e-9);
  EXPECT_NEAR(b.y2, kOliPageTop + 1 - 0.1 * 0.36, 1e-9);
  EXPECT_NEAR(b.x2 - b.x1, 0.8 * 0.36, 1e-9);
}

TEST(Symbol, UnknownNamesKeepTheirSmallFrame) {
  for (const char* name : {"%FONT%\\UNBEKANNT.OCM", "UserCommentLogo.ocm", "%FONT%\\DURCHM"}) {
    SCOPED_TRACE(name);
    const OliPage page = figure("0 6 0 2", std::string(" 27 1.0 1.0 ") + name + "\n");
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items[0].kind, OliItemKind::Stroke);
    const Box b = extent(page);
    EXPECT_NEAR(b.x2 - b.x1, 0.3, 1e-9);
    EXPECT_NEAR(b.y2 - b.y1, 0.3, 1e-9);
  }
}

}  // namespace
