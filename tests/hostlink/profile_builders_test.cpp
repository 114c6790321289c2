// Profile models from library records and plate dimensions, and the ellipse of four arcs,
// checked against the definitions of the arcs and the builders' node and line tables.
#include "hostlink/profile_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/hostlink/profile_fixture.h"

namespace {

ProfilEintrag entry(int kind, int type, std::vector<std::pair<int, float>> values) {
  ProfilEintrag e;
  e.kind = kind;
  e.type = type;
  for (auto [i, v] : values) e.values[i] = v;
  return e;
}

// Every node is met by 1 to 3 lines, and the nodes' counts are those of the line ends.
void expect_connected(const ProfilModell* m, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_NE(m, nullptr);
  std::vector<int> ends(m->node_count, 0);
  for (int i = 0; i < m->line_count; ++i) {
    ++ends[m->lines[i]->start];
    ++ends[m->lines[i]->end];
  }
  for (int i = 0; i < m->node_count; ++i) {
    EXPECT_EQ(m->nodes[i]->line_count, ends[i]) << "node " << i;
    EXPECT_GE(ends[i], 1) << "node " << i;
    EXPECT_LE(ends[i], 3) << "node " << i;
  }
}

TEST(SolveEllipseArcs, TangentPointOfTheTwoCircles) {
  struct Case {
    double A, B, x, r, dy, dz, R1, R2;
  } cases[] = {
      {14, 9, 5.31006, 11.30358, 3.68994, 2.69643, 19.1584, 6.5768},
      {10, 20, 17.07702, 5.20518, 20 - 17.07702, 10 - 5.20518, 6.0961, 32.8078},
      // 9 by 3: the first secant step leaves the quarter, where F has no value.
      {9, 3, 1.23431, 8.20294, 1.76569, 0.79706, NAN, NAN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.A);
    double x, r, dy, dz;
    Solve_Ellipse_Arcs(c.A, c.B, &x, &r, &dy, &dz);
    EXPECT_NEAR(x, c.x, 1e-4);
    EXPECT_NEAR(r, c.r, 1e-4);
    EXPECT_NEAR(dy, c.dy, 1e-4);
    EXPECT_NEAR(dz, c.dz, 1e-4);
    // The definitions: (x, r) on the ellipse, R1 and R2 through the vertices, tangency.
    EXPECT_NEAR(x * x / (c.B * c.B) + r * r / (c.A * c.A), 1, 1e-12);
    const double R1 = (dy * dy + r * r) / (2 * dy), R2 = (dz * dz + x * x) / (2 * dz);
    if (!std::isnan(c.R1)) {
      EXPECT_NEAR(R1, c.R1, 1e-4);
      EXPECT_NEAR(R2, c.R2, 1e-4);
    }
    EXPECT_NEAR((R1 - dy) * (R2 - dz), x * r, 1e-8 * c.A * c.B);
  }
  for (auto [A, B] : {std::pair{0.0, 5.0}, {5.0, 0.0}, {-1.0, 5.0}}) {
    double x = 1, r = 1, dy = 1, dz = 1;
    Solve_Ellipse_Arcs(A, B, &x, &r, &dy, &dz);
    EXPECT_EQ(x + r + dy + dz, 0) << A << " " << B;
  }
}

TEST(LibraryProfileModel, IBeamFlangesTaperWithTheSlope) {
  // HEB 200 like: h 200, b 200, tw 9, tf 15, r1 18.
  ProfilEintrag flat = entry('D', 1, {{0, 200}, {1, 200}, {2, 9}, {3, 15}, {26, 18}, {27, -1}});
  Model plain(Create_Profile_Model(&flat));
  expect_connected(plain.p, "slope 0");
  ASSERT_EQ(plain->line_count, 5);
  for (int i = 0; i < 5; ++i) {
    const ProfilLinie* l = plain->lines[i];
    const double t = i == 2 ? 9 : 15;
    EXPECT_EQ(l->t_start, t) << i;
    EXPECT_EQ(l->t_end, t) << i;
    EXPECT_EQ(l->angle_start, 0) << i;
    EXPECT_EQ(l->radius_a_start + l->radius_b_start, i == 2 ? 36 : 0) << i;  // r2 < 0 is 0
  }
  EXPECT_EQ(plain->nodes[1]->line_count, 3);
  // 14 percent: the cut angle is half the slope angle, atan(0.14) / 2 = 3.985 degrees.
  ProfilEintrag sloped = flat;
  sloped.values[37] = 14;
  Model tapered(Create_Profile_Model(&sloped));
  const double signs[] = {1, -1, 0, -1, 1};
  for (int i = 0; i < 5; ++i) {
    const ProfilLinie* l = tapered->lines[i];
    EXPECT_NEAR(l->angle_start, signs[i] * 3.985, 5e-4) << i;
    if (i != 2) {
      EXPECT_LT(l->t_start, l->t_end) << i;
    }
  }
  // The mid-line passes z = tf/2 at the middle of the outstand.
  const double zt = tapered->nodes[0]->z, zr = tapered->nodes[1]->z;
  EXPECT_NEAR((zt + zr) / 2, 7.5, 1e-12);
}

TEST(LibraryProfileModel, ChannelFlangeIsMeasuredWhereItsTypeSays) {
  // U 100 like: h 100, b 50, tw 6, tf 8.5, slope 8 %; outstand w = b - tw/2 = 47.
  const double w = 47, tan_a = std::tan(std::atan(0.08) / 2);
  struct Case {
    int type;
    double h, distance;  // from the tip to where the mid-line is at tf/2
  } cases[] = {{16, 100, w / 2}, {15, 100, 25}, {15, 320, w / 2}, {54, 320, w / 2}, {54, 100, 25}};
  for (const Case& c : cases) {
    ProfilEintrag u = entry('U', c.type, {{0, float(c.h)}, {1, 50}, {2, 6}, {3, 8.5f}, {37, 8}});
    Model m(Create_Profile_Model(&u));
    expect_connected(m.p, "channel");
    EXPECT_NEAR(m->nodes[0]->z, 4.25 - c.distance * tan_a, 1e-5) << c.type << " " << c.h;
    EXPECT_NEAR(m->nodes[1]->y, w, 1e-12);
  }
}

TEST(LibraryProfileModel, KindsAndTheirShapes) {
  // A circular hollow section: two arcs of equal rise, each half the circle.
  ProfilEintrag tube = entry('K', 1, {{0, 100}, {2, 4}});
  Model k(Create_Profile_Model(&tube));
  expect_connected(k.p, "K");
  ASSERT_EQ(k->line_count, 2);
  EXPECT_EQ(k->lines[0]->rise, -48);
  EXPECT_EQ(k->lines[1]->rise, -48);
  EXPECT_EQ(k->nodes[0]->y - k->nodes[1]->y, 96);  // the chord is the diameter
  // Node and line counts of each kind.
  struct Case {
    int kind, nodes, lines;
  } cases[] = {{'E', 4, 4}, {'F', 2, 1}, {'L', 3, 2}, {'R', 4, 4}, {'T', 4, 3}, {'Z', 4, 3}};
  for (const Case& c : cases) {
    ProfilEintrag e =
        entry(c.kind, 1, {{0, 100}, {1, 60}, {2, 6}, {3, 8}, {26, 5}, {27, 3}, {28, 2}});
    Model m(Create_Profile_Model(&e));
    expect_connected(m.p, "kind");
    EXPECT_EQ(m->node_count, c.nodes) << char(c.kind);
    EXPECT_EQ(m->line_count, c.lines) << char(c.kind);
  }
  // Angle of type 60 rounds its outer corner with r3, others not.
  ProfilEintrag angle60 = entry('L', 60, {{0, 100}, {1, 100}, {2, 10}, {26, 12}, {27, 6}, {28, 3}});
  Model l60(Create_Profile_Model(&angle60));
  EXPECT_EQ(l60->lines[0]->radius_b_end, 3);
  angle60.type = 19;
  Model l19(Create_Profile_Model(&angle60));
  EXPECT_EQ(l19->lines[0]->radius_b_end, 0);
  // A tee's web thins with its slope: by (h - z_root) sw / 100 at each end.
  ProfilEintrag tee = entry('T', 1, {{0, 100}, {1, 100}, {2, 10}, {3, 10}, {38, 2}});
  Model t(Create_Profile_Model(&tee));
  EXPECT_NEAR(t->lines[2]->t_start, 10 + 95 * 0.02, 1e-12);
  EXPECT_NEAR(t->lines[2]->t_end, 10 - 95 * 0.02, 1e-12);
  // No model for round bars, unknown kinds or no entry.
  for (int kind : {int('O'), int('X'), 0}) {
    ProfilEintrag e = entry(kind, 1, {{0, 100}});
    EXPECT_EQ(Create_Profile_Model(&e), nullptr) << kind;
  }
  EXPECT_EQ(Create_Profile_Model(nullptr), nullptr);
}

TEST(WeldedSectionModel, WebsSitWhereTheDimensionsPutThem) {
  // The wider bottom flange decides the web's mid-line.
  Model i(Create_Welded_I_Model(500, 200, 300, 20, 25, 10));
  expect_connected(i.p, "welded I");
  EXPECT_EQ(i->nodes[1]->y, 150);
  EXPECT_EQ(i->nodes[0]->y, 250);
  EXPECT_EQ(i->nodes[2]->y, 50);
  EXPECT_EQ(i->nodes[4]->z, 487.5);
  // Webs flush with the plate edges.
  Model box(Create_Plate_Box_Model(400, 300, 20, 10, 5));
  expect_connected(box.p, "plate box");
  EXPECT_EQ(box->node_count, 4);
  EXPECT_EQ(box->nodes[0]->y, 300);
  EXPECT_EQ(box->nodes[1]->y, 0);
  Model inset(Create_Plate_Box_Model(400, 300, 20, 10, 40));
  expect_connected(inset.p, "plate box inset");
  EXPECT_EQ(inset->line_count, 8);
  EXPECT_EQ(inset->nodes[5]->y, 260);
  Model hollow(Create_Hollow_Box_Model(400, 300, 20, 10));
  expect_connected(hollow.p, "hollow box");
  EXPECT_EQ(hollow->nodes[1]->y, 5);
  EXPECT_EQ(hollow->nodes[3]->z, 390);
}

TEST(WeldedSectionModel, BoxGirderAndTwoWebCasesTable) {
  // h 500, b 400, c 20, d 16, tw 10; f 5 sits flush, 50 inset.
  struct Girder {
    double f, g;
    int nodes, lines;
    double right_web;
  } girders[] = {{5, 8, 4, 4, 395}, {5, 40, 6, 6, 395}, {50, 8, 6, 6, 350}, {50, 40, 8, 8, 350}};
  for (const Girder& c : girders) {
    Model m(Create_Box_Girder_Model(500, 400, 20, 16, 10, c.f, c.g));
    expect_connected(m.p, "girder");
    EXPECT_EQ(m->node_count, c.nodes) << c.f << " " << c.g;
    EXPECT_EQ(m->line_count, c.lines) << c.f << " " << c.g;
    EXPECT_EQ(m->nodes[c.f > 5 ? 1 : 0]->y, c.right_web);
  }
  // Two webs with bottom flanges: inset f, outer part g, flange width w.
  struct TwoWeb {
    double f, g, w;
    int nodes, lines;
    std::vector<double> bottom;  // y of the bottom nodes, right to left
  } two_webs[] = {
      {50, 30, 100, 10, 9, {380, 350, 280, 120, 50, 20}},
      {50, 5, 100, 8, 7, {350, 250, 150, 50}},
      {50, 30, 20, 8, 7, {380, 350, 50, 20}},
      {50, 5, 8, 6, 5, {350, 50}},
      {5, 30, 100, 8, 7, {425, 395, 325, 75, 5, -25}},
      {5, 5, 100, 6, 5, {395, 300, 100, 5}},
      {5, 30, 20, 6, 5, {425, 395, 5, -25}},
      {5, 5, 8, 4, 3, {395, 5}},
  };
  for (const TwoWeb& c : two_webs) {
    Model m(Create_Two_Web_Model(500, 400, 20, 16, 10, c.f, c.g, c.w));
    expect_connected(m.p, "two webs");
    ASSERT_EQ(m->node_count, c.nodes) << c.f << " " << c.g << " " << c.w;
    EXPECT_EQ(m->line_count, c.lines);
    const int first = c.nodes - static_cast<int>(c.bottom.size());
    for (std::size_t k = 0; k < c.bottom.size(); ++k) {
      EXPECT_EQ(m->nodes[first + k]->y, c.bottom[k]) << c.f << " " << c.g << " " << c.w << " " << k;
      EXPECT_EQ(m->nodes[first + k]->z, 492);
    }
  }
}

}  // namespace
