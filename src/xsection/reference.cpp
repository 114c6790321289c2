// Reference system, cached section values and the convex hull (see reference.h).
#include "xsection/reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/alloc.h"
#include "xsection/materials.h"
#include "xsection/section_model.h"

namespace {

constexpr uint32_t kValidityBits = 0x10007;

void invert(Bezugssystem* b) {
  if (b->y0 == 0 && b->z0 == 0) {
    b->alpha = -b->alpha;
    return;
  }
  const double c = std::cos(b->alpha), s = std::sin(b->alpha);
  const Bezugssystem inv{-(b->y0 * c + b->z0 * s), b->y0 * s - b->z0 * c, -b->alpha};
  *b = inv;
}

bool one_sided(const Spannungsdehnungslinie& l) {
  double lo = 0, hi = 0;
  return Get_Dehnungsgrenzen(&l, &lo, &hi) == 1;
}

template <class T>
T* item(const PtrArr* list, int i) {
  return static_cast<T*>(list->items[i]);
}

int count(const PtrArr* list) { return list != nullptr ? list->count : 0; }

// The hull block: the header, then both point arrays and both slope arrays.
std::size_t block_size(int capacity) {
  const std::size_t n = static_cast<std::size_t>(capacity);
  return sizeof(Querschnittshuelle) + 2 * n * sizeof(Huellpunkt) + 2 * (n + 1) * sizeof(double);
}

void lay_out(Querschnittshuelle* h, int capacity) {
  auto* base = reinterpret_cast<unsigned char*>(h) + sizeof(Querschnittshuelle);
  const std::size_t n = static_cast<std::size_t>(capacity);
  h->druck = reinterpret_cast<Huellpunkt*>(base);
  h->zug = h->druck + n;
  h->druck_steigung = reinterpret_cast<double*>(h->zug + n);
  h->zug_steigung = h->druck_steigung + n + 1;
  h->capacity = capacity;
}

// Points of one group: each node at most once.
struct Collector {
  Querschnittshuelle* h;
  Querschnittsgruppe* group;
  Dehnungsebene_yz initial{};
  double druck = 0, zug = 0;
  bool two_sided = false;
  bool overflow = false;
  double* x_min;
  double* x_max;
  std::vector<const Querschnittsknoten*> seen;

  void add_node(Querschnittsknoten* node) {
    if (node == nullptr) return;
    if (std::find(seen.begin(), seen.end(), node) != seen.end()) return;
    seen.push_back(node);
    add_point(node->local_y, node->local_z, node);
  }
  void add_point(double x, double z, Querschnittsknoten* node) {
    if (h->n_druck >= h->capacity || (two_sided && h->n_zug >= h->capacity)) {
      overflow = true;
      return;
    }
    const double e = initial.eps0 + initial.ky * x + initial.kz * z;
    h->druck[h->n_druck++] = Huellpunkt{x, druck - e, node, group};
    if (two_sided) {
      h->zug[h->n_zug++] = Huellpunkt{x, zug - e, nullptr, group};
    } else {
      *x_min = std::min(*x_min, x);
      *x_max = std::max(*x_max, x);
    }
  }
};

// Sorted by x, one point per x (the larger value for an upper hull, the smaller for a lower
// one), reduced to the hull with a monotone chain; returns the new count.
int hull(Huellpunkt* p, int n, bool upper) {
  if (n <= 0) return 0;
  std::sort(p, p + n, [](const Huellpunkt& a, const Huellpunkt& b) {
    return a.x < b.x || (a.x == b.x && a.value < b.value);
  });
  int m = 0;
  for (int k = 0; k < n; ++k) {
    if (m > 0 && p[m - 1].x == p[k].x) {
      if (upper) p[m - 1] = p[k];  // ascending values: the last of a run is the largest
      continue;
    }
    p[m++] = p[k];
  }
  if (m <= 2) return m;
  const Huellpunkt first = p[0], last = p[m - 1];
  // Above (upper) or below (lower) the chord from the first to the last point, strictly.
  auto beyond_chord = [&](const Huellpunkt& q) {
    const double chord = first.value + (last.value - first.value) * (q.x - first.x) / (last.x - first.x);
    return upper ? q.value > chord : q.value < chord;
  };
  auto cross = [](const Huellpunkt& o, const Huellpunkt& a, const Huellpunkt& b) {
    return (a.x - o.x) * (b.value - o.value) - (a.value - o.value) * (b.x - o.x);
  };
  std::vector<Huellpunkt> chain{first};
  auto push = [&](const Huellpunkt& q) {
    while (chain.size() >= 2) {
      const double c = cross(chain[chain.size() - 2], chain.back(), q);
      if (upper ? c >= 0 : c <= 0)
        chain.pop_back();  // no convex turn
      else
        break;
    }
    chain.push_back(q);
  };
  for (int k = 1; k < m - 1; ++k)
    if (beyond_chord(p[k])) push(p[k]);
  push(last);
  std::copy(chain.begin(), chain.end(), p);
  return static_cast<int>(chain.size());
}

void slopes(const Huellpunkt* p, int n, double* s, double first, double last) {
  s[0] = first;
  for (int k = 1; k < n; ++k)
    s[k] = p[k].x != p[k - 1].x ? (p[k].value - p[k - 1].value) / (p[k].x - p[k - 1].x) : s[k - 1];
  s[n] = last;
}

// Every compression point on or below, every tension point on or above the line.
bool separates(const Querschnittshuelle& h, int t, int i) {
  const Huellpunkt& a = h.druck[t];
  const Huellpunkt& b = h.zug[i];
  const double slope = b.x != a.x ? (b.value - a.value) / (b.x - a.x) : 1.0;
  const double tol = 1e-12 * (1 + std::fabs(a.value) + std::fabs(b.value));
  for (int k = 0; k < h.n_druck; ++k)
    if (h.druck[k].value > a.value + slope * (h.druck[k].x - a.x) + tol) return false;
  for (int k = 0; k < h.n_zug; ++k)
    if (h.zug[k].value < a.value + slope * (h.zug[k].x - a.x) - tol) return false;
  return true;
}

void diagonal(Querschnittshuelle* h) {
  h->diagonale_druck = h->diagonale_zug = -1;
  h->diagonale = 0;
  if (h->n_druck == 0 || h->n_zug == 0) return;
  int t = -1, i = -1;
  for (int tt = 0; tt <= h->druck_spitze && t < 0; ++tt)
    for (int ii = h->n_zug - 1; ii >= h->zug_spitze; --ii)
      if (separates(*h, tt, ii)) {
        t = tt;
        i = ii;
        break;
      }
  if (t < 0) {
    std::printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
    std::fflush(stdout);
    t = h->druck_spitze;
    i = h->zug_spitze;
  }
  h->diagonale_druck = t;
  h->diagonale_zug = i;
  const Huellpunkt& a = h->druck[t];
  const Huellpunkt& b = h->zug[i];
  h->diagonale = b.x != a.x ? (b.value - a.value) / (b.x - a.x) : 1.0;
}

}  // namespace

int Set_Bezugssystem(Querschnitt* section, double y0, double z0, double alpha, uint32_t flags) {
  if (section == nullptr) return 0;
  section->bezug = Bezugssystem{y0, z0, alpha};
  if (flags & 0x1) invert(&section->bezug);
  return 1;
}

int Set_Bezugssystem_Vektor(Querschnitt* section, const Bezugssystem* system, uint32_t flags) {
  if (section == nullptr || system == nullptr) return 0;
  return Set_Bezugssystem(section, system->y0, system->z0, system->alpha, flags);
}

int Copy_Bezugssystem(const Bezugssystem* source, Bezugssystem* destination, uint32_t flags) {
  if (source == nullptr || destination == nullptr) return 0;
  if (source != destination) *destination = *source;
  if (flags & 0x1) invert(destination);
  return 1;
}

int Apply_Bezugssystem(Querschnitt* q) {
  if (q == nullptr) return 0;
  const Bezugssystem& b = q->bezug;
  const double c = std::cos(b.alpha), s = std::sin(b.alpha);
  for (int i = 0; i < count(q->knoten); ++i) {
    Querschnittsknoten* k = item<Querschnittsknoten>(q->knoten, i);
    if (k == nullptr) continue;
    const double dy = k->y - b.y0, dz = k->z - b.z0;
    k->local_y = dy * c + dz * s;
    k->local_z = dz * c - dy * s;
  }
  q->angewandt[0] = b.y0;
  q->angewandt[1] = b.z0;
  q->angewandt[2] = b.alpha;
  q->flags |= kQsLokalGueltig;
  return 1;
}

int Transform_Dehnungsebene(const Dehnungsebene_yz* plane, double dy, double dz, double alpha,
                            Dehnungsebene_yz* destination) {
  if (destination == nullptr) return 0;
  if (plane == nullptr) {
    *destination = Dehnungsebene_yz{};
    return 1;
  }
  const double c = std::cos(alpha), s = std::sin(alpha);
  const Dehnungsebene_yz p = *plane;
  *destination = Dehnungsebene_yz{p.eps0 + dy * p.ky + dz * p.kz, p.ky * c + p.kz * s,
                                  p.kz * c - p.ky * s, p.w};
  return 1;
}

int Calc_Dehnungsgrenzen(Querschnitt* q) {
  if (q == nullptr) return 0;
  q->cache0 = 0;
  for (double& v : q->cache) v = 0;
  double beton_u = kKeineGrenze, beton_d = -kKeineGrenze;
  double stahl_d = kKeineGrenze, stahl_z = -kKeineGrenze;
  bool single = false, both = false;
  for (int i = 0; i < count(q->linien); ++i) {
    const Spannungsdehnungslinie* l = item<Spannungsdehnungslinie>(q->linien, i);
    if (l == nullptr) continue;
    const double u = std::fabs(l->werte.epsu);
    if (one_sided(*l)) {
      single = true;
      beton_u = std::min(beton_u, -u);
      beton_d = std::max(beton_d, l->werte.epsD);
    } else {
      both = true;
      stahl_d = std::min(stahl_d, -u);
      stahl_z = std::max(stahl_z, u);
    }
  }
  if (single && !both) {
    stahl_d = beton_u;
    stahl_z = beton_d;
  } else if (both && !single) {
    beton_u = stahl_d;
    beton_d = stahl_z;
  } else if (!single && !both) {
    beton_u = beton_d = stahl_d = stahl_z = 0;
  }
  q->epsuBeton = beton_u;
  q->epsDBeton = beton_d;
  q->epsuStahlD = stahl_d;
  q->epsuStahlZ = stahl_z;
  q->flags |= kQsGrenzenGueltig;
  return 1;
}

int Calc_Vordehnungszustand(Querschnitt* q) {
  if (q == nullptr) return 0;
  q->flags &= ~kQsGruppenVordehnung;
  const uint32_t mode = Set_Querschnitt_Modus(Get_Querschnitt_Modus() | kModusVordehnung);
  for (int i = 0; i < count(q->gruppen); ++i) {
    const Querschnittsgruppe* g = item<Querschnittsgruppe>(q->gruppen, i);
    if (g == nullptr) continue;
    const Vordehnungsebene& p = g->vordehnung;
    if ((p.flags & kModusVordehnung) && (p.eps0 != 0 || p.ky != 0 || p.kz != 0))
      q->flags |= kQsGruppenVordehnung;
  }
  Set_Querschnitt_Modus(mode);
  q->flags |= kQsVordehnungGueltig;
  return 1;
}

int Invalidate_Querschnitt_Werte(Querschnitt* q, uint32_t mask) {
  if (q == nullptr) return 0;
  q->flags &= ~(mask & kValidityBits);
  return 1;
}

int Update_Querschnitt_Werte(Querschnitt* q, uint32_t mask) {
  if (q == nullptr) return 0;
  Invalidate_Querschnitt_Werte(q, mask);
  const bool same = q->bezug.y0 == q->angewandt[0] && q->bezug.z0 == q->angewandt[1] &&
                    q->bezug.alpha == q->angewandt[2];
  if (!(q->flags & kQsLokalGueltig) || !same) Apply_Bezugssystem(q);
  if (!(q->flags & kQsGrenzenGueltig)) Calc_Dehnungsgrenzen(q);
  int ok = 1;
  if (!(q->flags & kQsMaterialGueltig)) {
    q->flags &= ~kQsHuelleGueltig;
    ok = Calc_Materialwerte(q);
  }
  if (!(q->flags & kQsVordehnungGueltig)) Calc_Vordehnungszustand(q);
  return ok;
}

int Convex_Hull(Querschnitt* q) {
  if (q == nullptr) return 0;
  int capacity = 1;
  for (int i = 0; i < count(q->knoten); ++i) {
    const Querschnittsknoten* k = item<Querschnittsknoten>(q->knoten, i);
    if (k != nullptr) capacity += std::max(k->head.references, 0);
  }
  auto* h = static_cast<Querschnittshuelle*>(q->huelle);
  if (h == nullptr || h->capacity < capacity) {
    void* block = h == nullptr ? Mem_Malloc(__FILE__, __LINE__, "Huelle", block_size(capacity))
                               : Mem_Realloc(__FILE__, __LINE__, "Huelle", h, block_size(capacity));
    if (block == nullptr) {
      Mem_Free(__FILE__, __LINE__, "Huelle", q->huelle);
      q->huelle = nullptr;
      return 0;
    }
    h = static_cast<Querschnittshuelle*>(block);
    q->huelle = h;
    lay_out(h, capacity);
  }
  h->angle = q->bezug.alpha;
  h->n_druck = h->n_zug = 0;
  h->druck_start = h->zug_start = h->diagonale = 0;
  h->druck_spitze = h->zug_spitze = h->diagonale_druck = h->diagonale_zug = -1;
  if (count(q->gruppen) == 0) {
    q->flags |= kQsHuelleGueltig;
    return 1;
  }

  double x_min = kKeineGrenze, x_max = -kKeineGrenze;
  bool pivot_wanted = false;
  double pivot_l = -kKeineGrenze, largest_u = -kKeineGrenze;
  for (int gi = 0; gi < count(q->gruppen); ++gi) {
    Querschnittsgruppe* g = item<Querschnittsgruppe>(q->gruppen, gi);
    if (g == nullptr || g->material == nullptr) continue;
    const Spannungsdehnungslinie& l = *g->material;
    Collector c{h, g, {}, 0, 0, false, false, &x_min, &x_max, {}};
    if (q->flags & kQsEigeneEbenen) {
      const double w = l.eigen_ebene[0] - h->angle, kappa = l.eigen_ebene[2];
      c.initial = Dehnungsebene_yz{l.eigen_ebene[1], kappa * std::cos(w), kappa * std::sin(w), 0};
    }
    const double u = std::fabs(l.werte.epsu);
    c.druck = -u;
    if (one_sided(l)) {
      if (-u < l.werte.epsD) {
        pivot_wanted = true;
        pivot_l = std::max(pivot_l, l.werte.epsD);
      }
      largest_u = std::max(largest_u, -u);
    } else {
      c.two_sided = true;
      c.zug = u;
    }
    switch (g->kind) {
      case Gruppe_Flaeche:
        for (int k = 0; k < count(g->members); ++k) {
          Querschnittskante* e = item<Querschnittskante>(g->members, k);
          if (e != nullptr) {
            c.add_node(e->anf);
            c.add_node(e->end);
          }
        }
        break;
      case Gruppe_Linien:
        for (int k = 0; k < count(g->members); ++k) {
          Querschnittslinie* line = item<Querschnittslinie>(g->members, k);
          if (line != nullptr && line->kante != nullptr) {
            c.add_node(line->kante->anf);
            c.add_node(line->kante->end);
          }
        }
        break;
      case Gruppe_Punkte:
        for (int k = 0; k < count(g->members); ++k) {
          Querschnittspunkt* p = item<Querschnittspunkt>(g->members, k);
          if (p != nullptr) c.add_node(p->knoten);
        }
        break;
      default:
        break;  // circles add no points
    }
    if (c.overflow) return 0;
  }
  // The pivot: the one-sided limit −3.5 against ε_c2 −2 lies 3/7 of the depth from the edge.
  if (pivot_wanted && x_max >= x_min && largest_u < 0 && largest_u < pivot_l) {
    if (h->n_druck >= h->capacity) return 0;
    const double r = (largest_u - pivot_l) / largest_u;
    h->druck[h->n_druck++] = Huellpunkt{x_min * (1 - r) + x_max * r, pivot_l, nullptr, nullptr};
  }

  h->n_druck = hull(h->druck, h->n_druck, true);
  h->n_zug = hull(h->zug, h->n_zug, false);
  if (h->n_druck > 0) {
    slopes(h->druck, h->n_druck, h->druck_steigung, kKeineGrenze, -kKeineGrenze);
    h->druck_spitze = 0;
    for (int k = 1; k < h->n_druck; ++k)
      if (h->druck[k].value > h->druck[h->druck_spitze].value) h->druck_spitze = k;
  }
  if (h->n_zug > 0) {
    slopes(h->zug, h->n_zug, h->zug_steigung, -kKeineGrenze, kKeineGrenze);
    h->zug_spitze = 0;
    for (int k = 1; k < h->n_zug; ++k)
      if (h->zug[k].value >= h->zug[h->zug_spitze].value) h->zug_spitze = k;
    if (h->n_druck > 0 && h->druck[h->druck_spitze].value > h->zug[h->zug_spitze].value) {
      std::printf("Convex_Hull: Druck > Zug !!!\n");
      std::fflush(stdout);
    }
  }
  diagonal(h);
  q->flags |= kQsHuelleGueltig;
  return 1;
}

int Build_Convex_Hull(Querschnitt* q) { return q != nullptr ? Convex_Hull(q) : 0; }

int Update_Convex_Hull(Querschnitt* q) {
  if (q == nullptr) return 0;
  const auto* h = static_cast<const Querschnittshuelle*>(q->huelle);
  if ((q->flags & kQsHuelleGueltig) && h != nullptr && h->angle == q->bezug.alpha) return 1;
  return Convex_Hull(q);
}

const Querschnittshuelle* Get_Querschnittshuelle(const Querschnitt* q) {
  return q != nullptr ? static_cast<const Querschnittshuelle*>(q->huelle) : nullptr;
}

int Get_Huell_Dehnungsebene(Querschnitt* q, const HuellAnfrage* request, Dehnungsebene* result) {
  if (q == nullptr || request == nullptr || result == nullptr) return 0;
  const Bezugssystem saved = q->bezug;
  if (request->phi != 0) q->bezug.alpha += request->phi;
  Update_Querschnitt_Werte(q, 0);
  const auto* h = static_cast<const Querschnittshuelle*>(q->huelle);
  if (!((q->flags & kQsHuelleGueltig) && h != nullptr && h->angle == q->bezug.alpha)) {
    Convex_Hull(q);
    h = static_cast<const Querschnittshuelle*>(q->huelle);
  }
  if (h == nullptr) {
    q->bezug = saved;
    return 1;
  }
  const double d = request->d;
  double kappa = 0, eps0 = 0;
  const Huellpunkt* support = nullptr;
  if (d <= 16) {
    kappa = h->druck_start + std::max(d, 0.0) / 16 * (h->diagonale - h->druck_start);
    // Without a diagonal (no tension points) the search starts at the first point.
    int j = h->diagonale_druck >= 0 ? h->diagonale_druck : 0;
    int i = h->druck_spitze;
    if (i >= 0 && i >= j) {
      for (;;) {
        if (i == j || kappa <= h->druck_steigung[i]) {
          support = &h->druck[i];
          break;
        }
        if (kappa >= h->druck_steigung[j + 1]) {
          support = &h->druck[j];
          break;
        }
        if (++j >= i) {
          support = &h->druck[j - 1];
          break;
        }
        --i;
      }
    }
  } else {
    kappa = h->diagonale + (h->zug_start - h->diagonale) * (std::min(d, 33.0) - 16) / 17;
    int i = h->diagonale_zug >= 0 ? h->diagonale_zug : (h->n_zug > 0 ? h->n_zug - 1 : -1);
    int j = h->zug_spitze;
    if (i >= 0 && j >= i) {
      for (;;) {
        if (i == j || kappa <= h->zug_steigung[i + 1]) {
          support = &h->zug[i];
          break;
        }
        if (kappa >= h->zug_steigung[j]) {
          support = &h->zug[j];
          break;
        }
        if (++i >= j) {
          support = &h->zug[j];
          break;
        }
        --j;
      }
    }
  }
  if (support != nullptr) eps0 = support->value - kappa * support->x;
  *result = Dehnungsebene{request->phi, eps0, kappa, 0};
  q->bezug = saved;
  return 1;
}
