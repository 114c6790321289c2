// Print-list renderer: the drawing state an item sets stays its own. The renderer sets a
// colour, font, size or line width only where it changes from the item before, so an item
// that repeats its predecessor's values after a patterned area (whose strokes have their own
// ink and width, set inside the pattern's clip) or after a turned text must still be drawn
// with them. The PDF is seen as poppler's pdftoppm draws it.
#include <gtest/gtest.h>

#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "platform/oliview/layout.h"
#include "platform/oliview/render.h"
#include "support.h"

extern char** environ;

namespace {

constexpr double kDpi = 100;

OliItem line(double y, OliColour colour) {
  OliItem it;
  it.kind = OliItemKind::Line;
  it.points = {2, y, 8, y};
  it.width = 0.2;
  it.colour = colour;
  return it;
}

OliItem text(double x, double y, double angle, OliColour colour) {
  OliItem it;
  it.kind = OliItemKind::Text;
  it.x = x;
  it.y = y;
  it.size = 1.0;
  it.angle = angle;
  it.font = kOliFontBold;
  it.text = "HHHH";
  it.colour = colour;
  return it;
}

class Png {
 public:
  explicit Png(const std::string& path)
      : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Png() { cairo_surface_destroy(surface_); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  // 0xRRGGBB at the point in cm.
  int at(double x_cm, double y_cm) const {
    const int px = static_cast<int>(x_cm * kDpi / 2.54), py = static_cast<int>(y_cm * kDpi / 2.54);
    const unsigned char* p = cairo_image_surface_get_data(surface_) +
                             py * cairo_image_surface_get_stride(surface_) + px * 4;
    return (p[2] << 16) | (p[1] << 8) | p[0];
  }
  // Pixels of the colour (any colour: -1) in the rectangle [x1, x2] x [y1, y2] (cm), one
  // pixel apart.
  int count(int colour, double x1, double y1, double x2, double y2) const {
    int n = 0;
    for (double y = y1; y < y2; y += 2.54 / kDpi)
      for (double x = x1; x < x2; x += 2.54 / kDpi) n += colour < 0 || at(x, y) == colour;
    return n;
  }

 private:
  cairo_surface_t* surface_;
};

OliPage state_page() {
  const OliColour red{1, 0, 0}, blue{0, 0, 1};
  OliPage page;
  page.items.push_back(line(2, red));
  OliItem area;
  area.kind = OliItemKind::Fill;
  area.points = {2, 3, 8, 3, 8, 6, 2, 6};
  area.colour = red;  // the tint and the dark ink of the strokes are other reds
  area.hatch = 2;
  page.items.push_back(area);
  page.items.push_back(line(7, red));
  page.items.push_back(text(10, 14, 90, blue));
  page.items.push_back(text(12, 14, 0, blue));
  return page;
}

void expect_state_kept(const Png& png) {
  ASSERT_TRUE(png.ok());
  // Both lines pure red across their whole width of 0.2 cm (about 8 pixels): the second
  // neither in the pattern's ink nor in its hairline width.
  for (const double y : {2.0, 7.0}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(png.at(5, y), 0xFF0000);
    EXPECT_GE(png.count(0xFF0000, 4.9, y - 0.3, 4.95, y + 0.3), 6);
  }
  // The upright text after the turned one stands upright in its own size: wider than high,
  // its four letters of 1 cm size spread over some 3 cm.
  EXPECT_GT(png.count(0x0000FF, 12, 13, 15.5, 14), 300);
  EXPECT_EQ(png.count(0x0000FF, 12, 11, 15.5, 12.8), 0);
  // The turned text runs upwards from its point.
  EXPECT_GT(png.count(0x0000FF, 9, 11, 10, 14), 300);
}

TEST(RenderState, ItemsRepeatingTheStateBeforeAPatternOrATurnedTextKeepIt) {
  OliMeasure measure;  // as in a layout: gives the font caches back at the end of the process
  TempDir dir;
  std::string written, error;
  ASSERT_TRUE(
      Oli_Render_Png_Page(state_page(), 0, dir.path(), "zustand", kDpi, &written, &error))
      << error;
  expect_state_kept(Png(written));
}

TEST(RenderState, PdfPageShowsItsItemsAsTheImageDoes) {
  OliMeasure measure;
  TempDir dir;
  std::string error;
  OliPdfWriter writer(dir.file("zustand.pdf"));
  ASSERT_TRUE(writer.open(&error)) << error;
  ASSERT_TRUE(writer.page(state_page()));
  ASSERT_TRUE(writer.finish({}, &error)) << error;
  std::vector<std::string> args = {"pdftoppm", "-q", "-r", "100", "-png", "-singlefile",
                                   dir.file("zustand.pdf"), dir.file("seite")};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0)
      << "pdftoppm cannot be started (Debian package poppler-utils)";
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const Png png(dir.file("seite.png"));
  expect_state_kept(png);
  // Nothing else on the page: its border all white.
  for (const double x : {0.05, 20.95})
    EXPECT_EQ(png.count(0xFFFFFF, x, 0.05, x + 0.01, 29.65), png.count(-1, x, 0.05, x + 0.01, 29.65));
  for (const double y : {0.05, 29.65})
    EXPECT_EQ(png.count(0xFFFFFF, 0.05, y, 20.95, y + 0.01), png.count(-1, 0.05, y, 20.95, y + 0.01));
}

}  // namespace
