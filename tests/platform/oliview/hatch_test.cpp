// Print-list renderer: the fill patterns of the palette, seen on the fill-pattern sheet as
// the figure writer draws it (65 cells of 2.5 cm by 2 cm in a downward window, each filled
// with its entry, framed, with its number on a white box in the middle).
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/oliview/hatch.h"
#include "platform/oliview/layout.h"
#include "platform/oliview/render.h"
#include "support.h"

namespace {

std::string sheet() {
  std::string s = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n";
  char line[160];
  double x = 0, y = 0;
  for (int i = 0; i <= 64; ++i) {
    std::snprintf(line, sizeof line, " 20  %d\n 24  %f %f %f %f\n", i, x, y, x + 2.5, y + 2);
    s += line;
    const double frame[4][4] = {{x, y, x, y + 2},
                                {x, y + 2, x + 2.5, y + 2},
                                {x + 2.5, y + 2, x + 2.5, y},
                                {x + 2.5, y, x, y}};
    for (const auto& f : frame) {
      std::snprintf(line, sizeof line, " 1  %f %f %f %f\n", f[0], f[1], f[2], f[3]);
      s += line;
    }
    std::snprintf(line, sizeof line, " 20  0\n 24  %f %f %f %f\n 9 %f %f %f %f 210 \xAE%d\xAF\n",
                  x + 1, y + 0.75, x + 1.5, y + 1.25, x + 1.25, y + 1, x + 1.25, y + 1, i);
    s += line;
    if (x >= 12.5) {
      x = 0;
      y += 2;
    } else {
      x += 2.5;
    }
  }
  return s + " -1\n";
}

TEST(Hatch, FillPatternSheetShowsPatternsAndPlainEntries) {
  TempDir dir;
  const OliPages pages = Oli_Layout_Document(
      Oli_Read_Document_Text(sheet(), ".", OliReadOptions{}), "Muster");
  ASSERT_EQ(pages.pages.size(), 1u);
  std::string error;
  const double dpi = 100;
  ASSERT_TRUE(Oli_Render_Png(pages, dir.path(), "muster", dpi, nullptr, &error)) << error;
  cairo_surface_t* png =
      cairo_image_surface_create_from_png((dir.path() + "/muster-001.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  const int stride = cairo_image_surface_get_stride(png);
  const unsigned char* data = cairo_image_surface_get_data(png);
  auto pixel = [&](double x_cm, double y_cm) {
    const int px = static_cast<int>(x_cm * dpi / 2.54), py = static_cast<int>(y_cm * dpi / 2.54);
    const unsigned char* p = data + py * stride + px * 4;
    return (p[2] << 16) | (p[1] << 8) | p[0];
  };
  int patterns = 0;
  for (int i = 0; i <= 64; ++i) {
    SCOPED_TRACE(i);
    // The cell on the page, without its frame and the number's box: the band above the
    // box. The figure stands at the text area's top-left, reduced to the page's 25.9 cm.
    const double k = (kOliPageBottom - kOliPageTop) / 26;
    const double left = kOliPageLeft + (i % 6) * 2.5 * k, top = kOliPageTop + (i / 6) * 2.0 * k;
    std::set<int> colours;
    for (double y = top + 0.15; y < top + 0.7; y += 0.02)
      for (double x = left + 0.15; x < left + 2.3; x += 0.02) colours.insert(pixel(x, y));
    OliHatch hatch;
    if (Oli_Hatch_Of(i, &hatch)) {
      ++patterns;
      EXPECT_GE(colours.size(), 2u) << "strokes over the tint";
    } else {
      EXPECT_EQ(colours.size(), 1u) << "one plain colour";
    }
  }
  cairo_surface_destroy(png);
  // The soil layers have most of the palette to choose from; the drawings' own entries stay.
  EXPECT_EQ(patterns, 65 - 13);
  for (int plain : {0, 1, 55, 64}) {
    OliHatch h;
    EXPECT_FALSE(Oli_Hatch_Of(plain, &h)) << plain;
  }

  // In the PDF the patterns are vector paths: the file holds no picture.
  const std::string pdf = dir.path() + "/muster.pdf";
  ASSERT_TRUE(Oli_Render_Pdf(pages, pdf, &error)) << error;
  const std::string bytes = Read_File_Bytes(pdf);
  EXPECT_EQ(bytes.find("/Image"), std::string::npos);
  EXPECT_GT(bytes.size(), 20000u) << "the strokes of 52 patterns";
}

TEST(Hatch, PatternKeepsBelowAnRgbFillAndEndsWithAPlainEntry) {
  // The wall drawing fills a soil band with its palette entry and then the soil's RGB
  // colour: the pattern stays, in the soil's colour.
  const std::string text =
      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 0 2\n 20  2\n51 200 150 100\n 24  0 0 1 1\n"
      " 20  0\n 24  2 0 3 1\n -1\n";
  const OliPages p = Oli_Layout_Document(Oli_Read_Document_Text(text, ".", OliReadOptions{}), "B");
  std::vector<const OliItem*> fills;
  for (const OliItem& it : p.pages[0].items)
    if (it.kind == OliItemKind::Fill) fills.push_back(&it);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0]->hatch, 2);
  EXPECT_NEAR(fills[0]->colour.r, 200.0 / 255, 1e-9);
  EXPECT_EQ(fills[1]->hatch, -1);
}

}  // namespace
