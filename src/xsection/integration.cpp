// Integration of stresses over the members of a group (see integration.h). Owns no state.
//
// Every routine first gathers the nine moments of stress σ and tangent E over its members
// (∫σ, ∫σy, ∫σz, ∫E, ∫Ey, ∫Ez, ∫Ey², ∫Eyz, ∫Ez²) and then turns them into resultants and
// tangent in one place (put).
#include "xsection/integration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "xsection/section_model.h"
#include "xsection/strain_plane.h"
#include "xsection/stress_strain.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kKreisPaneel = kPi / 16;  // widest panel of a circle piece in θ

// Gauss-Legendre nodes on the unit interval and their weights (Abramowitz & Stegun 25.4.29).
constexpr double kGauss3x[] = {0.11270166537926, 0.5, 0.88729833462074};
constexpr double kGauss3w[] = {5.0 / 18, 4.0 / 9, 5.0 / 18};
constexpr double kGauss5x[] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                               0.9530899229693319};
constexpr double kGauss5w[] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                               0.239314335249683, 0.1184634425280945};

struct Momente {
  double s = 0, sy = 0, sz = 0;
  double e = 0, ey = 0, ez = 0, eyy = 0, eyz = 0, ezz = 0;

  // A lumped contribution of weight w at (y, z).
  void add(double w, double y, double z, double sigma, double tangent) {
    s += w * sigma;
    sy += w * sigma * y;
    sz += w * sigma * z;
    const double t = w * tangent;
    e += t;
    ey += t * y;
    ez += t * z;
    eyy += t * y * y;
    eyz += t * y * z;
    ezz += t * z * z;
  }
};

struct Punkt {
  double y, z;
};

const Dehnungsebene& plane_of(const Spannungsdehnungslinie* line) { return line->arbeitsebene; }

// The resultants and tangent of the moments, times the factor, added to the accumulator.
void put(const Momente& m, double f, int what, const Vordehnungsebene* initial,
         Schnittgroessen_Steifigkeit* sum) {
  Schnittgroessen_Steifigkeit b{};
  if (what & kMitSchnittgroessen) b.s = Schnittgroessen{f * m.s, f * m.sz, -f * m.sy, 0};
  if (what & kMitTangente) {
    const double col[3][3] = {{m.e, m.ez, -m.ey}, {m.ey, m.eyz, -m.eyy}, {m.ez, m.ezz, -m.eyz}};
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) Tangente(b, r, c) = f * col[c][r];
  }
  if (Is_Vordehnung_Aktiv(initial))
    Add_Vordehnungsterme(&b, initial->eps0, initial->ky, initial->kz);
  Add_Schnittgroessen_Steifigkeit(sum, &b, sum);
}

// Walks the line's segments over the rising strain range lo..hi and hands each piece to
// piece(segment, from, to, last): a segment at or below the current strain is passed over, and
// the part above the last bound carries nothing.
template <class Piece>
void walk(const Spannungsdehnungslinie* line, double lo, double hi, Piece&& piece) {
  double from = lo;
  for (int i = 0; i < line->segment_count && i < kDehnungssegmente; ++i) {
    const Dehnungssegment& g = line->segmente[i];
    if (from >= g.epsBis) continue;
    const bool last = hi <= g.epsBis;
    piece(g, from, last ? hi : g.epsBis, last);
    if (last) return;
    from = g.epsBis;
  }
}

// Cuts the straight member a..b (a.y ≤ b.y) at the line's segment bounds and hands every piece
// of a segment with a law to piece(p, q, segment).
template <class Piece>
void cut(Punkt a, Punkt b, const Spannungsdehnungslinie* line, Piece&& piece) {
  const Dehnungsebene& w = plane_of(line);
  const double eb = w.eps0 + w.kappa * b.y;
  Punkt p = a;
  auto step = [&](const Dehnungssegment& g, double from, double to, bool last) {
    Punkt q = b;
    if (!last) {
      const double t = (to - from) / (eb - from);
      q = Punkt{p.y + t * (b.y - p.y), p.z + t * (b.z - p.z)};
    }
    if (g.art >= 0) piece(p, q, g);
    p = q;
  };
  walk(line, w.eps0 + w.kappa * a.y, eb, step);
}

void law_at(const Spannungsdehnungslinie* line, const Dehnungssegment& g, double y, double* sigma,
            double* tangent) {
  const Dehnungsebene& w = plane_of(line);
  Eval_Dehnungssegment(g, w.eps0 + w.kappa * y, sigma, tangent);
}

// Boundary piece of an area: ∫g(y)·z^k dA = −1/(k+1)·∮g(y)·z^(k+1) dy.
void area_piece(const Spannungsdehnungslinie* line, Punkt p, Punkt q, const Dehnungssegment& g,
                double sign, Momente& m) {
  const double dy = (q.y - p.y) * sign;
  if (g.art == 0) {
    const double y1 = p.y, z1 = p.z, y2 = q.y, z2 = q.z;
    m.s -= g.sigma0 * dy * (z1 + z2) / 2;
    m.sy -= g.sigma0 * dy * ((y1 + y2) * (z1 + z2) + y1 * z1 + y2 * z2) / 6;
    m.sz -= g.sigma0 * dy * (z1 * z1 + z1 * z2 + z2 * z2) / 6;
    return;
  }
  for (int k = 0; k < 3; ++k) {
    const double y = p.y + kGauss3x[k] * (q.y - p.y), z = p.z + kGauss3x[k] * (q.z - p.z);
    double sigma, tangent;
    law_at(line, g, y, &sigma, &tangent);
    const double w = -kGauss3w[k] * dy * z;
    m.s += w * sigma;
    m.sy += w * sigma * y;
    m.sz += w * sigma * z / 2;
    const double t = w * tangent;
    m.e += t;
    m.ey += t * y;
    m.ez += t * z / 2;
    m.eyy += t * y * y;
    m.eyz += t * y * z / 2;
    m.ezz += t * z * z / 3;
  }
}

void line_piece(const Spannungsdehnungslinie* line, Punkt p, Punkt q, const Dehnungssegment& g,
                double thickness, Momente& m) {
  const double length = std::hypot(q.y - p.y, q.z - p.z) * thickness;
  if (g.art == 0) {
    m.add(length, (p.y + q.y) / 2, (p.z + q.z) / 2, g.sigma0, 0);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    const double y = p.y + kGauss3x[k] * (q.y - p.y), z = p.z + kGauss3x[k] * (q.z - p.z);
    double sigma, tangent;
    law_at(line, g, y, &sigma, &tangent);
    m.add(kGauss3w[k] * length, y, z, sigma, tangent);
  }
}

// A chord's ends, ordered by rising local y; sign −1 when that reverses the edge.
double ordered(const Querschnittskante* edge, Punkt* a, Punkt* b) {
  *a = Punkt{edge->anf->local_y, edge->anf->local_z};
  *b = Punkt{edge->end->local_y, edge->end->local_z};
  if (a->y <= b->y) return 1;
  std::swap(*a, *b);
  return -1;
}

template <class T>
const T* member(const PtrArr* members, int i) {
  return static_cast<const T*>(members->items[i]);
}

int count(const PtrArr* members) { return members != nullptr ? members->count : 0; }

}  // namespace

void Add_Vordehnungsterme(Schnittgroessen_Steifigkeit* b, double e0, double ky, double kz) {
  // Nv = ∫σ·εv = e0·N + ky·∫σy + kz·∫σz, and ∫σy = −Mz, ∫σz = My; the tangent alike.
  Schnittgroessen_Steifigkeit& k = *b;
  k.s.Nv = e0 * k.s.N + kz * k.s.My - ky * k.s.Mz;
  for (int c = 0; c < 3; ++c)
    Tangente(k, 3, c) = e0 * Tangente(k, 0, c) + kz * Tangente(k, 1, c) - ky * Tangente(k, 2, c);
  Tangente(k, 0, 3) = -Tangente(k, 3, 0);
  Tangente(k, 1, 3) = -Tangente(k, 3, 2);
  Tangente(k, 2, 3) = Tangente(k, 3, 1);
  Tangente(k, 3, 3) = -(e0 * Tangente(k, 3, 0) + ky * Tangente(k, 3, 1) + kz * Tangente(k, 3, 2));
}

int Integrate_Punkte(double factor, const Spannungsdehnungslinie* line, const PtrArr* members,
                     Schnittgroessen_Steifigkeit* sum, int what, const Vordehnungsebene* initial) {
  const Dehnungsebene& w = plane_of(line);
  Momente m;
  for (int i = 0; i < count(members); ++i) {
    const auto* p = member<Querschnittspunkt>(members, i);
    const double y = p->knoten->local_y, z = p->knoten->local_z;
    const double eps = w.eps0 + w.kappa * y;
    const Dehnungssegment* g = Find_Dehnungssegment(line, eps);
    if (g == nullptr || g->art < 0) continue;
    double sigma, tangent;
    Eval_Dehnungssegment(*g, eps, &sigma, &tangent);
    m.add(p->flaeche, y, z, sigma, g->art == 0 ? 0 : tangent);
  }
  put(m, factor, what, initial, sum);
  return 1;
}

int Integrate_Flaeche(double factor, const Spannungsdehnungslinie* line, const PtrArr* members,
                      Schnittgroessen_Steifigkeit* sum, int what, const Vordehnungsebene* initial) {
  Momente m;
  for (int i = 0; i < count(members); ++i) {
    Punkt a, b;
    const double sign = ordered(member<Querschnittskante>(members, i), &a, &b);
    if (a.y == b.y) continue;
    cut(a, b, line, [&](Punkt p, Punkt q, const Dehnungssegment& g) {
      area_piece(line, p, q, g, sign, m);
    });
  }
  put(m, factor, what, initial, sum);
  return 1;
}

int Integrate_Linien(double factor, const Spannungsdehnungslinie* line, const PtrArr* members,
                     Schnittgroessen_Steifigkeit* sum, int what) {
  Momente m;
  for (int i = 0; i < count(members); ++i) {
    const auto* l = member<Querschnittslinie>(members, i);
    Punkt a, b;
    ordered(l->kante, &a, &b);
    cut(a, b, line, [&](Punkt p, Punkt q, const Dehnungssegment& g) {
      line_piece(line, p, q, g, l->dicke, m);
    });
  }
  put(m, factor, what, nullptr, sum);
  return 1;
}

// The disc in the angle θ ∈ [0, π] with y = yc − r·cos θ: the chord at y has the half length
// h = r·sin θ and dA = 2h² dθ. The disc is symmetric in z about zc, so the z moments follow
// from the others; only ∫E(z − zc)² dA = 2/3·∫E·h⁴ dθ needs its own sum.
// Under a polynomial law the integrands are trigonometric polynomials up to about cos 6θ; one
// 5-point rule over a whole half turn misses ∫sin²θ·cos²θ by 1.7 %, so every piece of a law is
// cut into panels of at most π/16, on which the rule is exact to rounding for such terms.
int Integrate_Kreis(double factor, const Spannungsdehnungslinie* line,
                    const Querschnittsknoten* centre, double radius,
                    Schnittgroessen_Steifigkeit* sum, int what) {
  if (radius == 0 || centre == nullptr) return 1;
  const double r = std::fabs(radius), f = radius < 0 ? -factor : factor;
  const double yc = centre->local_y, zc = centre->local_z;
  const Dehnungsebene& w = plane_of(line);
  const double top = w.eps0 + w.kappa * (yc + r);
  Momente m;
  double eh4 = 0;  // ∫E·h⁴ dθ
  double t1 = 0;
  auto piece = [&](const Dehnungssegment& g, double, double to, bool last) {
    double t2 = kPi;
    if (!last) {
      const double u = yc - (to - w.eps0) / w.kappa;
      const double q = r * r - u * u;
      t2 = std::atan2(q > 0 ? std::sqrt(q) : 0, u);
    }
    if (g.art == 0) {
      const double bracket = (t2 - t1) - std::cos(t1 + t2) * std::sin(t2 - t1);
      const double s1 = std::sin(t1), s2 = std::sin(t2);
      m.s += g.sigma0 * r * r * bracket;
      m.sy += g.sigma0 * r * r * (yc * bracket + 2.0 / 3 * r * (s1 * s1 * s1 - s2 * s2 * s2));
    } else if (g.art > 0) {
      const int panels = std::max(1, int(std::ceil((t2 - t1) / kKreisPaneel)));
      const double width = (t2 - t1) / panels;
      for (int j = 0; j < panels; ++j)
        for (int k = 0; k < 5; ++k) {
          const double y = yc - r * std::cos(t1 + (j + kGauss5x[k]) * width);
          const double h2 = (y - (yc - r)) * ((yc + r) - y);
          double sigma, tangent;
          law_at(line, g, y, &sigma, &tangent);
          m.add(2 * width * kGauss5w[k] * h2, y, 0, sigma, tangent);
          eh4 += width * kGauss5w[k] * tangent * h2 * h2;
        }
    }
    t1 = t2;
  };
  walk(line, w.eps0 + w.kappa * (yc - r), top, piece);
  m.sz = zc * m.s;
  m.ez = zc * m.e;
  m.eyz = zc * m.ey;
  m.ezz = zc * zc * m.e + 2.0 / 3 * eh4;
  put(m, f, what, nullptr, sum);
  return 1;
}
