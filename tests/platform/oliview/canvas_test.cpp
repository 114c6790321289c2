// Print-list renderer: the canvas that keeps the drawing state for the PDF holds it as the
// graphics library does, to the last bit. Each drawing is made on the library's own context
// of a PDF surface and on the canvas; their paths (as the library copies them out in device
// space), current points, transformations, dash patterns, pens and clip bounds are compared.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/oliview/canvas.h"

namespace {

constexpr double kWidth = 21.0 * 72 / 2.54, kHeight = 29.7 * 72 / 2.54;
constexpr double kPointsPerCm = 72 / 2.54;

cairo_status_t nowhere(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string path_text(const std::vector<OliPathElement>& path) {
  std::ostringstream out;
  out.precision(17);
  for (const OliPathElement& e : path) {
    const int n = e.type == CAIRO_PATH_CURVE_TO ? 3 : e.type == CAIRO_PATH_CLOSE_PATH ? 0 : 1;
    out << "MLCZ"[e.type];
    for (int k = 0; k < n; ++k) out << ' ' << e.x[k] << ' ' << e.y[k];
    out << '\n';
  }
  return out.str();
}

std::vector<OliPathElement> library_path(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_restore(cr);
  std::vector<OliPathElement> out;
  for (int k = 0; k < path->num_data; k += path->data[k].header.length) {
    const cairo_path_data_t* d = &path->data[k];
    OliPathElement e{d->header.type, {0, 0, 0}, {0, 0, 0}};
    for (int p = 1; p < d->header.length; ++p) e.x[p - 1] = d[p].point.x, e.y[p - 1] = d[p].point.y;
    out.push_back(e);
  }
  cairo_path_destroy(path);
  return out;
}

// Both surfaces, and the comparison of their state at a point of a drawing.
struct Pair {
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(nowhere, nullptr, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  OliCairoCanvas library{cr};
  OliStateCanvas own{kWidth, kHeight};
  ~Pair() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  void draw(const std::function<void(OliCanvas&)>& f) {
    f(library);
    f(own);
  }
  void expect_same(const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(path_text(own.path()), path_text(library_path(cr)));
    const std::vector<OliPathElement> a = own.path(), b = library_path(cr);
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
      const int n = b[k].type == CAIRO_PATH_CURVE_TO ? 3 : b[k].type == CAIRO_PATH_CLOSE_PATH ? 0 : 1;
      for (int p = 0; p < n; ++p)
        EXPECT_TRUE(same(a[k].x[p], b[k].x[p]) && same(a[k].y[p], b[k].y[p])) << k;
    }
    double lx = 0, ly = 0, ox = 0, oy = 0;
    cairo_get_current_point(cr, &lx, &ly);
    own.current_point(&ox, &oy);
    EXPECT_TRUE(same(lx, ox) && same(ly, oy)) << ox << "," << oy << " against " << lx << "," << ly;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    EXPECT_EQ(std::memcmp(&m, &own.matrix(), sizeof m), 0);
    cairo_get_font_matrix(cr, &m);
    EXPECT_EQ(std::memcmp(&m, &own.font_matrix(), sizeof m), 0);
    EXPECT_TRUE(same(cairo_get_line_width(cr), own.line_width()));
    EXPECT_EQ(cairo_get_line_cap(cr), own.line_cap());
    EXPECT_EQ(cairo_get_line_join(cr), own.line_join());
    EXPECT_EQ(cairo_get_fill_rule(cr), own.fill_rule());
    const int count = cairo_get_dash_count(cr);
    ASSERT_EQ(count, static_cast<int>(own.dash().size()));
    std::vector<double> dash(static_cast<std::size_t>(count));
    double offset = 0;
    cairo_get_dash(cr, dash.data(), &offset);
    for (int k = 0; k < count; ++k) EXPECT_TRUE(same(dash[k], own.dash()[k])) << k;
    EXPECT_TRUE(same(offset, own.dash_offset()));
    double r = 0, g = 0, b2 = 0, alpha = 0, orr = 0, og = 0, ob = 0;
    cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b2, &alpha);
    own.rgb(&orr, &og, &ob);
    EXPECT_TRUE(same(r, orr) && same(g, og) && same(b2, ob));
    double c[4], o[4];
    cairo_clip_extents(cr, &c[0], &c[1], &c[2], &c[3]);
    own.clip_extents(&o[0], &o[1], &o[2], &o[3]);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(same(c[k], o[k])) << k << ": " << o[k] << " against " << c[k];
  }
};

}  // namespace

TEST(Canvas, PathsKeepTheLibrarysPiecesInItsDeviceUnits) {
  Pair p;
  p.draw([](OliCanvas& c) { c.scale(kPointsPerCm, kPointsPerCm); });
  // Straight runs merge, a turn back stays, a repeated point drops, a piece of no length
  // right after the move stays; after a close the pen stands at the start.
  p.draw([](OliCanvas& c) {
    c.move_to(2, 3);
    c.line_to(4, 3);
    c.line_to(6, 3);
    c.line_to(3, 3);
    c.line_to(3, 3);
    c.line_to(3.000001, 7.3333333);
    c.close_path();
    c.line_to(9, 9);
  });
  p.expect_same("open and closed pieces");
  p.draw([](OliCanvas& c) {
    c.new_path();
    c.move_to(1, 1);
    c.move_to(5.123456789, 6.987654321);
    c.line_to(5.123456789, 6.987654321);
  });
  p.expect_same("moves, then a dot");
  p.draw([](OliCanvas& c) {
    c.new_path();
    c.move_to(1, 1);
    c.line_to(2, 2);
    c.line_to(1, 1);
    c.close_path();
    c.move_to(7, 7);
    c.close_path();
    c.new_sub_path();
    c.line_to(3, 4);
  });
  p.expect_same("a closed spike, a closed point, a line without a pen");
  // Arcs of the patterns (dots and circles), with and without a current point, and turned.
  p.draw([](OliCanvas& c) {
    c.new_path();
    for (double x = 0.15; x < 3; x += 0.35) {
      c.new_sub_path();
      c.arc(x, 5.2, 0.025, 0, 2 * M_PI);
      c.new_sub_path();
      c.arc(x, 6.1, 0.3 * 0.28, 0, 2 * M_PI);
    }
    c.move_to(10, 10);
    c.arc(11, 10, 1, M_PI / 3, M_PI);
    c.arc(12, 12, 0, 0, 1);
  });
  p.expect_same("arcs");
  p.draw([](OliCanvas& c) {
    c.new_path();
    c.save();
    c.translate(8, 9);
    c.rotate(-30 * M_PI / 180);
    c.move_to(0, 0);
    c.arc(1, 1, 0.5, 0, 2 * M_PI);
    c.restore();
  });
  p.expect_same("an arc under a turned transformation");
}

TEST(Canvas, TextsStandAtTheLibrarysCurrentPoint) {
  Pair p;
  p.draw([](OliCanvas& c) {
    c.scale(kPointsPerCm, kPointsPerCm);
    c.set_font_size(0.29896);
  });
  const double places[][3] = {{2.2, 3, 0},          {17.156, 23.24806, 0}, {15, 10, 90},
                              {16, 10, 30},         {9.5, 27.3, -12.5},    {4, 4, 180},
                              {0.123456, 19.87, 45}, {-3, 40, 270}};
  for (const auto& at : places) {
    p.draw([&](OliCanvas& c) {
      c.save();
      c.translate(at[0], at[1]);
      c.rotate(-at[2] * M_PI / 180);
      c.move_to(0, 0);
    });
    p.expect_same("text at " + std::to_string(at[0]) + "," + std::to_string(at[1]) + " turned " +
                  std::to_string(at[2]));
    p.draw([](OliCanvas& c) { c.restore(); });
  }
}

TEST(Canvas, PensDashesAndColoursAreKeptAsTheLibraryKeepsThem) {
  Pair p;
  p.draw([](OliCanvas& c) {
    c.scale(kPointsPerCm, kPointsPerCm);
    c.set_rgb(1.5, -0.2, 0.3);
    c.set_line_width(-1);
    c.set_line_cap(CAIRO_LINE_CAP_ROUND);
    c.set_line_join(CAIRO_LINE_JOIN_ROUND);
    c.set_fill_rule(CAIRO_FILL_RULE_EVEN_ODD);
  });
  p.expect_same("clamped colour and width");
  const std::vector<std::vector<double>> dashes = {{0.2, 0.1}, {0.3, 0.1, 0, 0.1}, {0.2}, {0, 0.1}};
  for (const auto& d : dashes)
    for (double offset : {0.0, 0.35, -0.05, 1e3}) {
      p.draw([&](OliCanvas& c) {
        c.save();
        c.set_line_width(0.012);
        c.set_dash(d.data(), static_cast<int>(d.size()), offset);
      });
      p.expect_same("dash of " + std::to_string(d.size()) + " at " + std::to_string(offset));
      p.draw([](OliCanvas& c) { c.restore(); });
      p.expect_same("restored");
    }
  p.draw([](OliCanvas& c) { c.set_dash(nullptr, 0, 0.5); });
  p.expect_same("no dash");
}

TEST(Canvas, ClipBoundsAreTheLibrarysWholePixelsInUserSpace) {
  struct Case {
    const char* what;
    std::vector<double> points;
  };
  const Case cases[] = {
      {"rectangle", {2, 15, 7, 15, 7, 19, 2, 19}},
      {"triangle", {8.1234, 15.5, 13.77, 15.01, 9.9, 19.333}},
      {"over the page's edge", {18, 25, 25, 25, 25, 35, 18, 35}},
      {"off the page", {-9, -9, -5, -9, -5, -5}},
      {"without area", {3, 3, 5, 3}},
  };
  for (const Case& k : cases) {
    Pair p;
    p.draw([&](OliCanvas& c) {
      c.save();
      c.scale(kPointsPerCm, kPointsPerCm);
      c.move_to(k.points[0], k.points[1]);
      for (std::size_t i = 2; i + 1 < k.points.size(); i += 2) c.line_to(k.points[i], k.points[i + 1]);
      c.close_path();
      c.fill_preserve();
      c.save();
      c.clip();
    });
    p.expect_same(k.what);
    p.draw([](OliCanvas& c) {
      c.unclip();
      c.restore();
    });
    p.expect_same(std::string(k.what) + ", restored");
    // A clip inside the clip keeps the bounds both share.
    p.draw([&](OliCanvas& c) {
      c.save();
      c.move_to(k.points[0], k.points[1]);
      for (std::size_t i = 2; i + 1 < k.points.size(); i += 2) c.line_to(k.points[i], k.points[i + 1]);
      c.close_path();
      c.clip();
      c.move_to(5, 16);
      c.line_to(12, 16);
      c.line_to(12, 30);
      c.line_to(5, 30);
      c.close_path();
      c.clip();
    });
    p.expect_same(std::string(k.what) + ", within a second clip");
  }
}

namespace {

// Counts what reaches the painting calls.
class CountingCanvas : public OliStateCanvas {
 public:
  CountingCanvas() : OliStateCanvas(kWidth, kHeight) {}
  int texts = 0, strokes = 0;

 protected:
  void paint_text(const char*) override { ++texts; }
  void paint_stroke() override { ++strokes; }
};

}  // namespace

TEST(Canvas, AnItemAtAPlaceThatIsNoNumberIsLeftOutAndTheNextDrawn) {
  // The library's own context would draw nothing more at all after such a transformation.
  CountingCanvas c;
  c.scale(kPointsPerCm, kPointsPerCm);
  for (double bad : {NAN, INFINITY}) {
    c.save();
    c.translate(bad, 3);
    c.move_to(0, 0);
    c.show_text("x");
    c.line_to(1, 1);
    c.stroke();
    c.restore();
  }
  c.save();
  c.rotate(NAN);
  c.show_text("x");
  c.restore();
  EXPECT_EQ(c.texts, 0);
  EXPECT_EQ(c.strokes, 0);
  c.save();
  c.translate(2, 3);
  c.move_to(0, 0);
  c.show_text("x");
  c.line_to(1, 1);
  c.stroke();
  c.restore();
  EXPECT_EQ(c.texts, 1);
  EXPECT_EQ(c.strokes, 1);
  double x = 0, y = 0;
  c.current_point(&x, &y);
  EXPECT_EQ(x, 0);  // stroked: no path, no current point
  EXPECT_EQ(y, 0);
}
