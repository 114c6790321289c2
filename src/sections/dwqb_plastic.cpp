// Plastic neutral axes and plastic section moduli (see dwqb_plastic.h).
#include "sections/dwqb_plastic.h"

#include <algorithm>
#include <cmath>

#include "sections/dwqb_model.h"

namespace {

PlasticValues& values() {
  static PlasticValues v{};
  return v;
}

// The coordinate along which the level is searched: y or z of a point.
using Coordinate = double (*)(double y, double z);
double along_y(double y, double) { return y; }
double along_z(double, double z) { return z; }

bool usable(const DwqbLine* l) { return l->start != nullptr && l->end != nullptr; }

// Area above minus area below the level c; a curved line counts by the pieces of its arc.
double area_balance(Coordinate u, double c) {
  double above = 0, below = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    if (!usable(l)) continue;
    Dwqb_Course_Pieces(l, [&](double ya, double za, double yb, double zb) {
      const double u1 = u(ya, za), u2 = u(yb, zb);
      const double length = std::hypot(yb - ya, zb - za), h = l->t_mean / 2, a = l->t_mean * length;
      if (std::fabs(u1 - c) < h && std::fabs(u2 - c) < h) {
        // Along the level inside its own thickness: the thickness band is cut by the level.
        const double m = (u1 + u2) / 2 - c;
        below += (h - m) * length;
        above += (h + m) * length;
      } else if (u1 >= c && u2 >= c) {
        above += a;
      } else if (u1 < c && u2 < c) {
        below += a;
      } else {
        const double low = std::min(u1, u2), high = std::max(u1, u2);
        below += a * (c - low) / (high - low);
        above += a * (high - c) / (high - low);
      }
    });
  }
  return above - below;
}

// The level that halves the area, searched from c within the courses' extent.
double plastic_level(Coordinate u, double A, double c, int32_t* balances) {
  // The bracket spans every point of the courses: an arc may bulge beyond its nodes.
  const DwqbNode* first = Dwqb_First_Node();
  double lo = first != nullptr ? u(first->y, first->z) : 0, hi = lo;
  for (const DwqbNode* n = first; n != nullptr; n = n->next) {
    lo = std::min(lo, u(n->y, n->z));
    hi = std::max(hi, u(n->y, n->z));
  }
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next)
    if (usable(l))
      Dwqb_Course_Pieces(l, [&](double, double, double yb, double zb) {
        lo = std::min(lo, u(yb, zb));
        hi = std::max(hi, u(yb, zb));
      });
  double f_lo = A, f_hi = -A;
  for (*balances = 1;; ++*balances) {
    const double d = area_balance(u, c);
    if (std::fabs(d) < 0.0001 * A) break;
    if (std::fabs(hi - lo) < 0.001 || *balances >= kPlasticMaxBalances) break;
    if (d <= 0) {
      hi = c;
      f_hi = d;
    } else {
      lo = c;
      f_lo = d;
    }
    // The mean of the bisection point and the secant point; bisection alone when the two
    // balances do not differ (a section without area).
    const double secant = f_lo != f_hi ? f_lo / (f_lo - f_hi) : 0.5;
    c = lo + (hi - lo) * (0.25 + 0.5 * secant);
  }
  return c;
}

// ∫|u − c| dA of the thin strips, a strip crossing the level cut at it.
double plastic_modulus(Coordinate u, double c) {
  double W = 0;
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    if (!usable(l)) continue;
    Dwqb_Course_Pieces(l, [&](double ya, double za, double yb, double zb) {
      const double u1 = u(ya, za), u2 = u(yb, zb);
      const double length = std::hypot(yb - ya, zb - za), t = l->t_mean;
      if ((u1 - c) * (u2 - c) < 0) {
        const double f = (c - u1) / (u2 - u1);
        W += std::fabs((u1 + c) / 2 - c) * f * length * t;
        W += std::fabs((c + u2) / 2 - c) * (1 - f) * length * t;
      } else {
        W += std::fabs((u1 + u2) / 2 - c) * length * t;
      }
    });
  }
  return W;
}

}  // namespace

void Plastic_Moduli(double A, double y_0, double z_0) {
  PlasticValues& v = values();
  v.y_pl = plastic_level(along_y, A, y_0, &v.balances_y);
  v.z_pl = plastic_level(along_z, A, z_0, &v.balances_z);
  v.W_pl_z = plastic_modulus(along_y, v.y_pl);
  v.W_pl_y = plastic_modulus(along_z, v.z_pl);
}

const PlasticValues& Dwqb_Plastic_Values() { return values(); }

void Set_Dwqb_Plastic_Moduli(double W_pl_y, double W_pl_z) {
  values().W_pl_y = W_pl_y;
  values().W_pl_z = W_pl_z;
}

void Reset_Dwqb_Plastic() { values() = PlasticValues{}; }
