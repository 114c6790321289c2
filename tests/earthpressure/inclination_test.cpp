// Earth-pressure coefficients of inclined walls behind sloping ground against solutions
// built here without the formulas: Coulomb's trial wedge (plane slip surfaces, searched
// over the slip angle), Terzaghi's log spiral (curved slip surfaces of the passive side)
// and the at-rest stress state behind level ground. Also the limits at beta = phi and a
// sweep that no coefficient routine answers with a value that is not a number.
//
// Geometry of all of them: y upward, the wall of height 1 runs from its top A = (0, 0) to
// its foot B = (-tan(alpha), -1) (the face x = -tan(alpha) z), the soil lies at x > face
// and its ground rises from A at beta.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "earthpressure/coefficient_selection.h"
#include "earthpressure/coefficients.h"

namespace {

constexpr double kRad = 0.017453292519943295;

struct Vec {
  double x, y;
};
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
Vec dir(double degrees) { return {std::cos(degrees * kRad), std::sin(degrees * kRad)}; }

// Maximum or minimum of f over (lo, hi): a scan of n steps, then golden sections around
// the best step. Returns the argument.
double extremum(const std::function<double(double)>& f, double lo, double hi, bool maximum,
                int n = 2000) {
  const double h = (hi - lo) / n;
  double best = lo + h / 2, best_f = f(best);
  for (int i = 1; i < n; ++i) {
    const double x = lo + h / 2 + i * h;
    const double v = f(x);
    if (maximum ? v > best_f : v < best_f) best = x, best_f = v;
  }
  double a = std::fmax(lo, best - h), b = std::fmin(hi, best + h);
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  for (int i = 0; i < 60; ++i) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if ((f(c) > f(d)) == maximum)
      b = d;
    else
      a = c;
  }
  return (a + b) / 2;
}

// What Coulomb's wedge carries: its weight (unit weight 1), a load 1 per horizontal length
// of its ground surface, cohesion 1 along its slip surface, or a vertical or horizontal
// (toward the wall) force 1 anywhere on it.
enum class Last { Gewicht, Auflast, Kohaesion, Vertikal, Horizontal };

// Horizontal force on the wall from the wedge between the wall, the ground and the plane
// slip surface rising from B at theta, from the force polygon of the wedge: the wall's
// reaction inclined by delta against the wall's normal and the soil's reaction inclined by
// phi against the slip surface's normal, both turned against the wedge's motion (down
// along the wall on the active side, up on the passive side).
double wedge_force(bool aktiv, double alpha, double beta, double delta, double phi, Last last,
                   double theta) {
  const Vec b{-std::tan(alpha * kRad), -1.0};
  const Vec u = dir(theta), g = dir(beta);
  // C = s g = b + t u on the ground and on the slip surface.
  const double t = cross(b, g) / cross(g, u);
  const Vec c{b.x + t * u.x, b.y + t * u.y};
  Vec f{0.0, 0.0};
  switch (last) {
    case Last::Gewicht:
      f.y = -std::fabs(cross(b, c)) / 2;
      break;
    case Last::Auflast:
      f.y = -c.x;
      break;
    case Last::Kohaesion:
      f = aktiv ? Vec{t * u.x, t * u.y} : Vec{-t * u.x, -t * u.y};
      break;
    case Last::Vertikal:
      f.y = -1.0;
      break;
    case Last::Horizontal:
      f.x = -1.0;
      break;
  }
  const double d = std::fabs(delta);
  const Vec e = aktiv ? dir(d - alpha) : dir(-alpha - d);
  const Vec r = aktiv ? dir(90.0 + theta - phi) : dir(90.0 + theta + phi);
  // E e + R r + f = 0.
  return cross(r, f) / cross(e, r) * e.x;
}

struct Wedge {
  double k, theta;
};

// The governing wedge: the largest active, the smallest passive horizontal force over the
// slip surfaces between the ground and the wall (on the passive side below the angle where
// the two reactions become parallel). K = 2 E_h for the weight, E_h for a surcharge and
// -E_h (active) or E_h (passive) for cohesion.
Wedge trial_wedge(bool aktiv, double alpha, double beta, double delta, double phi, Last last) {
  const double hi = aktiv ? 90.0 - alpha : 90.0 - alpha - std::fabs(delta) - phi;
  auto force = [&](double th) { return wedge_force(aktiv, alpha, beta, delta, phi, last, th); };
  const double theta = extremum(force, beta, hi, aktiv);
  const double e = force(theta);
  const double k = last == Last::Gewicht ? 2 * e : (last == Last::Kohaesion && aktiv ? -e : e);
  return {k, theta};
}

std::string where(double alpha, double beta, double delta, double phi) {
  std::ostringstream s;
  s << "alpha " << alpha << " beta " << beta << " delta " << delta << " phi " << phi;
  return s.str();
}

// The grid of inclinations every comparison below walks.
template <typename F>
void for_grid(F f) {
  for (double phi : {25.0, 35.0})
    for (double alpha : {-10.0, 0.0, 10.0})
      for (double beta : {-10.0, 0.0, 15.0})
        for (double delta : {0.0, phi / 2, 2 * phi / 3}) f(alpha, beta, delta, phi);
}

TEST(ErddruckNeigung, PlaneCoefficientsMatchTheTrialWedge) {
  auto rel = [](double a, double b) { return std::fabs(a / b - 1.0); };
  for_grid([&](double alpha, double beta, double delta, double phi) {
    SCOPED_TRACE(where(alpha, beta, delta, phi));
    const Wedge ag = trial_wedge(true, alpha, beta, delta, phi, Last::Gewicht);
    const Wedge pg = trial_wedge(false, alpha, beta, delta, phi, Last::Gewicht);
    EXPECT_LT(rel(Calc_Kgh_MuellerBreslau(1, alpha, beta, delta, phi), ag.k), 1e-6) << "Kagh";
    EXPECT_LT(rel(Calc_Kgh_MuellerBreslau(0, alpha, beta, -delta, phi), pg.k), 1e-6) << "Kpgh";
    EXPECT_NEAR(Calc_Gleitflaechenwinkel(1, alpha, beta, delta, phi), ag.theta, 1e-4);
    EXPECT_NEAR(Calc_Gleitflaechenwinkel(0, alpha, beta, -delta, phi), pg.theta, 1e-4);
    // The surcharge takes the same slip surface as the weight, in both editions.
    const double kaq = trial_wedge(true, alpha, beta, delta, phi, Last::Auflast).k;
    for (int edition : {0, 1})
      EXPECT_LT(rel(Calc_Kaq_MuellerBreslau(edition, alpha, beta, delta, phi), kaq), 1e-6)
          << "Kaq " << edition;
    // Cohesion: the wedge of a weightless soil, its own governing slip surface.
    EXPECT_LT(rel(Calc_Erddruck_Beiwert_Kohaesion(1, alpha, beta, delta, phi, 90, 0),
                  trial_wedge(true, alpha, beta, delta, phi, Last::Kohaesion).k),
              1e-6)
        << "Kach";
    EXPECT_LT(rel(Calc_Erddruck_Beiwert_Kohaesion(0, alpha, beta, -delta, phi, 90, 0),
                  trial_wedge(false, alpha, beta, delta, phi, Last::Kohaesion).k),
              1e-6)
        << "Kpch";
    // Line loads act on the slip surface of the soil's weight (DIN 4085 Gl.(15), (17)):
    // the force polygon of a force 1 at that slip angle.
    const double th = Calc_Gleitflaechenwinkel(1, alpha, beta, delta, phi);
    EXPECT_NEAR(Calc_Beiwert_Linienlast_Vertikal(1, 0, alpha, beta, delta, phi),
                wedge_force(true, alpha, beta, delta, phi, Last::Vertikal, th), 1e-12);
    EXPECT_NEAR(Calc_Beiwert_Linienlast_Horizontal(0, alpha, beta, delta, phi),
                wedge_force(true, alpha, beta, delta, phi, Last::Horizontal, th), 1e-12);
  });
  // Wall leaning toward the soil under rising ground, phi 30, delta 20: the surcharge
  // coefficient of the wedge is 0.43969 (with cos(alpha - beta) it would be 0.5).
  EXPECT_NEAR(Calc_Kaq_MuellerBreslau(1, -10, 20, 20, 30),
              trial_wedge(true, -10, 20, 20, 30, Last::Auflast).k, 1e-9);
  EXPECT_NEAR(Calc_Kaq_MuellerBreslau(1, -10, 20, 20, 30), 0.43969, 5e-6);
}

// Terzaghi's log-spiral method for the passive pressure of the soil's weight behind level
// ground (Terzaghi, Theoretical Soil Mechanics, 1943): the slip surface is a log
// spiral r = r_B exp((theta - theta_B) tan(phi)) from the wall's foot B to a point D on the
// line through A falling at psi = 45 - phi/2, followed by the straight slip line of
// Rankine's passive zone; the spiral's pole O lies on the same line above the ground, at
// distance t from A. Moments about O (the soil's reaction on the spiral passes through it)
// of the body A-B-D-F (F above D on the ground) balance the wall's force at a third of the
// height, the body's weight and Rankine's force 1/2 Kp d^2 on D-F. The smallest wall force
// over t is the passive resistance. Returns Kph = 2 E cos(alpha + delta).
double terzaghi_kph(double alpha, double delta, double phi) {
  const double psi = 45.0 - phi / 2.0;
  const double kp = std::pow(std::tan((45.0 + phi / 2.0) * kRad), 2);
  const Vec a{0.0, 0.0}, b{-std::tan(alpha * kRad), -1.0};
  const Vec e = dir(-alpha - delta);
  auto wall_force = [&](double t) {
    const Vec o{-t * std::cos(psi * kRad), t * std::sin(psi * kRad)};
    const double r_b = std::hypot(b.x - o.x, b.y - o.y);
    const double th_b = std::atan2(b.y - o.y, b.x - o.x), th_d = -psi * kRad;
    std::vector<Vec> body{a, b};
    const int n = 100;
    for (int i = 1; i <= n; ++i) {
      const double th = th_b + (th_d - th_b) * i / n;
      const double r = r_b * std::exp((th - th_b) * std::tan(phi * kRad));
      body.push_back({o.x + r * std::cos(th), o.y + r * std::sin(th)});
    }
    const Vec d = body.back();
    body.push_back({d.x, 0.0});
    double area = 0.0, cx = 0.0, cy = 0.0;
    for (std::size_t i = 0; i < body.size(); ++i) {
      const Vec p = body[i], q = body[(i + 1) % body.size()];
      const double c = cross(p, q);
      area += c / 2;
      cx += (p.x + q.x) * c / 6;
      cy += (p.y + q.y) * c / 6;
    }
    cx /= area;
    cy /= area;
    auto moment = [&](Vec at, Vec f) { return cross(Vec{at.x - o.x, at.y - o.y}, f); };
    const double depth = -d.y;
    const double m = moment({cx, cy}, {0.0, -std::fabs(area)}) +
                     moment({d.x, d.y + depth / 3}, {-kp * depth * depth / 2, 0.0});
    // Where the wall's force would pass through the pole it has no finite value.
    const double force = -m / moment({b.x * 2 / 3, -2.0 / 3.0}, e);
    return force > 0.0 ? force : HUGE_VAL;
  };
  const double t = extremum(wall_force, 0.05, 20.0, false, 200);
  return 2 * wall_force(t) * e.x;
}

TEST(ErddruckNeigung, CurvedPassiveCoefficientsOfInclinedWalls) {
  // DIN 4085:2017 Gl.(41) against Terzaghi's log spiral: the standard's fit agrees with
  // the spiral within 2 % on a vertical wall and within 6 % on walls inclined by +-10
  // degrees. Its wall factor counts alpha the other way; read in this program's sign it
  // was 34 % to 75 % off, and with the horizontal projection cos(alpha + delta_p) instead
  // of cos(alpha - delta_p) up to 13 %.
  for (double phi : {25.0, 30.0, 35.0})
    for (double delta : {phi / 3, 2 * phi / 3})
      for (double alpha : {-10.0, 0.0, 10.0}) {
        SCOPED_TRACE(where(alpha, 0, delta, phi));
        EXPECT_NEAR(Calc_Kpgh_Gekruemmt(alpha, 0, -delta, phi) / terzaghi_kph(alpha, delta, phi),
                    1.0, 0.06);
      }

  // Curved slip surfaces give no more resistance than plane ones; both give Rankine's Kp
  // at delta 0 on a vertical wall behind level ground. For falling ground the standard's
  // fit itself overshoots the plane value, by 3 % already on a vertical wall (phi 35,
  // delta phi/2), by 9 % with the wall inclined -10 degrees.
  for_grid([](double alpha, double beta, double delta, double phi) {
    SCOPED_TRACE(where(alpha, beta, delta, phi));
    const double curved = Calc_Kpgh_Gekruemmt(alpha, beta, -delta, phi);
    const double plane = Calc_Kgh_MuellerBreslau(0, alpha, beta, -delta, phi);
    EXPECT_LE(curved, plane * (beta < 0 ? 1.09 : 1.0 + 1e-12));
  });
  for (double phi : {25.0, 35.0})
    EXPECT_NEAR(Calc_Kpgh_Gekruemmt(0, 0, 0, phi), Calc_Kgh_MuellerBreslau(0, 0, 0, 0, phi), 1e-12);

  // The surcharge and cohesion coefficients grow with alpha as the plane ones do.
  const std::function<double(double)> passive[] = {
      [](double a) { return Calc_Kgh_MuellerBreslau(0, a, 0, -20, 30); },
      [](double a) { return Calc_Kpgh_Gekruemmt(a, 0, -20, 30); },
      [](double a) { return Calc_Kpph_Gekruemmt(a, 0, -20, 30); },
      [](double a) { return Calc_Kpch_Gekruemmt(a, 0, -20, 30); },
      [](double a) { return Calc_Kpch_Gekruemmt(a, 0, 0, 0); },
  };
  for (const auto& k : passive) {
    EXPECT_LT(k(-10), k(0));
    EXPECT_LT(k(0), k(10));
  }
}

TEST(ErddruckNeigung, PassiveSelectionAcrossTheFrictionLimit) {
  // Just below phi_grenz plane slip surfaces apply, from it on the side's method. On a
  // vertical wall behind level ground without wall friction every method gives Rankine's
  // Kp = 3 (the table 3.01); with the wall inclined the methods follow the plane value
  // within the accuracy of the curved-surface fit (1.6 % at alpha 10, 5.8 % at alpha -10;
  // with alpha read the wrong way the jump was 37 % and 48 %).
  for (double alpha : {-10.0, 10.0})
    for (int methode : {0, 1, 2, 3}) {
      double k = 0.0, k0 = 0.0;
      Calc_Erddruck_Beiwert_Gewicht(1, 0, ERDDRUCK_AKTION_GEWICHT, 1.0, alpha, 0, 0, 29.999, 30,
                                    methode, &k, &k0);
      const double below = k;
      Calc_Erddruck_Beiwert_Gewicht(1, 0, ERDDRUCK_AKTION_GEWICHT, 1.0, alpha, 0, 0, 30, 30,
                                    methode, &k, &k0);
      EXPECT_NEAR(k / below, 1.0, alpha < 0 ? 0.06 : 0.02) << "alpha " << alpha << " " << methode;
    }
}

TEST(ErddruckNeigung, ContinuousAtTheLimitSlope) {
  // At beta = phi (active) or -phi (passive) the slip surface runs parallel to the ground:
  // the limit from the admissible slopes, taken also by steeper ground.
  for (double phi : {25.0, 35.0})
    for (double alpha : {-10.0, 0.0, 10.0})
      for (double delta : {0.0, 2 * phi / 3}) {
        SCOPED_TRACE(where(alpha, phi, delta, phi));
        for (double eps : {-1e-7, 0.0, 1e-7}) {
          EXPECT_NEAR(Calc_Gleitflaechenwinkel(1, alpha, phi + eps, delta, phi), phi, 0.01) << eps;
          EXPECT_NEAR(Calc_Gleitflaechenwinkel(0, alpha, -phi - eps, -delta, phi), -phi, 0.01)
              << eps;
        }
        const std::function<double(double)> lines[] = {
            [&](double b) { return Calc_Beiwert_Linienlast_Vertikal(1, 0, alpha, b, delta, phi); },
            [&](double b) { return Calc_Beiwert_Linienlast_Vertikal(0, 0, alpha, b, delta, phi); },
            [&](double b) {
              return Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(0, alpha, b, delta, phi);
            },
            [&](double b) { return Calc_Beiwert_Linienlast_Horizontal(0, alpha, b, delta, phi); },
        };
        for (const auto& k : lines) {
          EXPECT_NEAR(k(phi), k(phi - 1e-7), 1e-3);
          EXPECT_NEAR(k(phi + 1e-7), k(phi), 1e-12);
        }
      }
  // The 2011 at-rest coefficient meets steeper ground with its value at phi: a soil
  // without friction stays at K0 = 1, phi 5 under a 20 degree slope takes beta = 5.
  EXPECT_DOUBLE_EQ(Calc_Erdruhedruckbeiwert(0, 0, 10, 0, 0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_Erdruhedruckbeiwert(0, 0, 20, 5, 5),
                   Calc_Erdruhedruckbeiwert(0, 0, 5, 5, 5));
  EXPECT_NEAR(Calc_Erdruhedruckbeiwert(0, 10, 30 - 1e-7, 20, 30),
              Calc_Erdruhedruckbeiwert(0, 10, 30, 20, 30), 1e-6);
  EXPECT_DOUBLE_EQ(Calc_Erdruhedruckbeiwert_Last(0, 10, 40, 20, 30),
                   Calc_Erdruhedruckbeiwert_Last(0, 10, 30, 20, 30));
  // Simmer's table keeps to its range: phi 60 takes the last column, a soil without
  // friction Rankine's Kp = 1.
  EXPECT_DOUBLE_EQ(Calc_Kpgh_Simmer(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(Calc_Kpgh_Simmer(-60, 60), 23.71);
  // The handbook for a soil without friction: Rankine's Kp = 1 and its root.
  EXPECT_NEAR(Calc_Kpgh_Tunnelbau(0, 0), 1.0, 1e-12);
  EXPECT_NEAR(Calc_Kpch_Tunnelbau(0, 0), 1.0, 1e-12);
}

TEST(ErddruckNeigung, AtRestPressureOnAnInclinedWallBehindLevelGround) {
  // The at-rest state behind level ground has sigma_h = K0 sigma_v and no shear on vertical
  // planes. On the face x = -tan(alpha) z with normal (cos alpha, sin alpha) (x, z down) the
  // soil presses with (K0 cos alpha, sin alpha) sigma_v: its tangential part
  // -(1 - K0) sin(alpha) cos(alpha) pushes the wall up where its back leans over the soil,
  // against the normal part K0 cos^2(alpha) + sin^2(alpha). Goldscheider's inclination
  // (2017 edition) is that obliquity; the 2011 edition's delta0 = -alpha has its sign.
  const double k0 = 0.5;  // phi 30
  for (double alpha : {-20.0, -10.0, 10.0, 20.0}) {
    const double s = std::sin(alpha * kRad), c = std::cos(alpha * kRad);
    const double obliquity = std::atan(-(1 - k0) * s * c / (k0 * c * c + s * s)) / kRad;
    double delta0 = 0.0;
    Calc_Erdruhedruckbeiwert(1, alpha, 0, 30, 30, &delta0);
    EXPECT_NEAR(delta0, obliquity, 1e-9) << alpha;
    Calc_Erdruhedruckbeiwert(0, alpha, 0, 30, 30, &delta0);
    EXPECT_DOUBLE_EQ(delta0, -alpha);
    EXPECT_GT(delta0 * obliquity, 0.0) << alpha;
  }
  // Rising ground on a vertical wall inclines the pressure by beta in both editions.
  double delta0 = 0.0;
  Calc_Erdruhedruckbeiwert(0, 0, 10, 30, 30, &delta0);
  EXPECT_DOUBLE_EQ(delta0, 10.0);
}

TEST(ErddruckNeigung, NoCoefficientIsNotANumber) {
  std::vector<std::string> bad;
  auto check = [&](const char* what, double v, double alpha, double beta, double delta,
                   double phi) {
    if (std::isnan(v) && bad.size() < 20)
      bad.push_back(what + (" " + where(alpha, beta, delta, phi)));
  };
  for (double phi = 0.0; phi <= 45.0; phi += 5.0)
    for (double beta : {-phi, -phi / 2, 0.0, phi / 2, phi})
      for (double alpha = -20.0; alpha <= 20.0; alpha += 5.0)
        for (double delta : {-phi, -phi / 2, 0.0, phi / 2, phi}) {
          auto c = [&](const char* what, double v) { check(what, v, alpha, beta, delta, phi); };
          double d0 = 0.0, k = 0.0, k0 = 0.0;
          for (int aktiv : {0, 1}) {
            c("slip angle", Calc_Gleitflaechenwinkel(aktiv, alpha, beta, delta, phi));
            c("Kgh", Calc_Kgh_MuellerBreslau(aktiv, alpha, beta, delta, phi));
            c("force direction", Calc_Beiwert_Kraftrichtung(0.5, aktiv, alpha, delta));
            for (int methode : {0, 1, 2, 3}) {
              for (char aktion : {ERDDRUCK_AKTION_GEWICHT, ERDDRUCK_AKTION_AUFLAST})
                for (int edition : {0, 1}) {
                  c("selection",
                    Calc_Erddruck_Beiwert_Gewicht(edition, aktiv, aktion, 0.5, alpha, beta, delta,
                                                  phi, 0, methode, &k, &k0, &d0));
                  c("selection K0", k0);
                  c("selection delta0", d0);
                }
              c("cohesion",
                Calc_Erddruck_Beiwert_Kohaesion(aktiv, alpha, beta, delta, phi, 0, methode));
            }
          }
          for (int edition : {0, 1}) {
            c("K0", Calc_Erdruhedruckbeiwert(edition, alpha, beta, delta, phi, &d0));
            c("delta0", d0);
            c("K0 surcharge", Calc_Erdruhedruckbeiwert_Last(edition, alpha, beta, delta, phi));
            c("Kaq", Calc_Kaq_MuellerBreslau(edition, alpha, beta, delta, phi));
            for (int senkrecht : {0, 1})
              c("line load",
                Calc_Beiwert_Linienlast_Vertikal(edition, senkrecht, alpha, beta, delta, phi));
          }
          for (int senkrecht : {0, 1}) {
            c("line load textbook",
              Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(senkrecht, alpha, beta, delta, phi));
            c("horizontal line load",
              Calc_Beiwert_Linienlast_Horizontal(senkrecht, alpha, beta, delta, phi));
          }
          c("Goldscheider", Calc_Erdruhedruck_Goldscheider(-alpha, beta, phi, &d0));
          c("Goldscheider delta0", d0);
          c("Kpgh curved", Calc_Kpgh_Gekruemmt(alpha, beta, delta, phi));
          c("Kpph curved", Calc_Kpph_Gekruemmt(alpha, beta, delta, phi));
          c("Kpch curved", Calc_Kpch_Gekruemmt(alpha, beta, delta, phi));
          c("Kpgh handbook", Calc_Kpgh_Tunnelbau(delta, phi));
          c("Kpch handbook", Calc_Kpch_Tunnelbau(delta, phi));
          c("Simmer", Calc_Kpgh_Simmer(delta, phi));
        }
  for (const std::string& b : bad) ADD_FAILURE() << b;
}

}  // namespace
