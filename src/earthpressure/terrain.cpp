// Terrain values of the layers and the slip-body geometry of the side being calculated.
//
// Owns the inclinations kept by the last export; everything else lives in the working
// storage, whose layers this module cuts (Split_Erddruck_Schicht keeps the terrain records
// parallel). Depths compare at 3 decimals, shares at 2, wall crossings at 5. A line that
// falls at an angle of 0 (soil without friction) runs level: it meets the wall at the
// depth it started from and never leaves a slope's foot.
#include "earthpressure/terrain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "earthpressure/coefficient_selection.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/soil_profile.h"
#include "earthpressure/wall_friction.h"
#include "earthpressure/work_state.h"

namespace {

constexpr double kKeinSchnitt = 1e100;

double* neigungen = nullptr;
int n_neigungen = 0;

ErddruckArbeitsstand* ws() { return Get_Erddruck_Arbeitsstand(); }

double tan_deg(double a) { return std::tan(a * ERDDRUCK_RAD); }

// True when an angle is too flat for a line to fall at it.
bool flach(double t) { return !(std::fabs(t) > 1e-12); }

double segment_neigung(const ErddruckGelaendeabschnitt& g) {
  return std::atan2(g.hoehe, g.laenge) * ERDDRUCK_GRAD;
}

// Horizontal position of the foot of terrain segment k.
double fuss_x(const ErddruckSeite& s, int k) {
  double x = 0.0;
  for (int m = 0; m < k; ++m) x += s.gelaende[m].abstand + s.gelaende[m].laenge;
  return x + s.gelaende[k].abstand;
}

// Depth of the foot of terrain segment k (the terrain stands on `oberkante`).
double fuss_z(const ErddruckSeite& s, int k) {
  double z = s.oberkante;
  for (int m = 0; m < k; ++m) z -= s.gelaende[m].hoehe;
  return z;
}

// x of the wall face at the top of layer i.
double wand_x_oben(const ErddruckSeite& s, int i) {
  double x = -tan_deg(s.wandneigung_oben) * s.oberkante;
  for (int k = 0; k < i; ++k) x -= tan_deg(s.schichten[k].wandneigung) * s.schichten[k].dicke;
  return x;
}

double schicht_oben(const ErddruckSeite& s, int i) {
  double z = s.oberkante;
  for (int k = 0; k < i; ++k) z += s.schichten[k].dicke;
  return z;
}

// Weight of the soil from the first layer's top down to depth z.
double gewicht_bis(const ErddruckArbeitsstand* a, double z) {
  const ErddruckSeite& s = a->seite;
  double w = 0.0;
  double top = s.oberkante;
  for (int i = 0; i < s.n_schichten && top < z; ++i) {
    const double bottom = top + s.schichten[i].dicke;
    w += a->gelaendewerte[i].wichte_wirksam * (std::min(bottom, z) - top);
    top = bottom;
  }
  return w;
}

// Cuts the layer that holds depth z strictly inside.
void cut_at(double z) {
  const ErddruckSeite& s = ws()->seite;
  double top = s.oberkante;
  for (int i = 0; i < s.n_schichten; ++i) {
    const double bottom = top + s.schichten[i].dicke;
    if (Num_Round(z - top, 3) > 0.0 && Num_Round(bottom - z, 3) > 0.0) {
      Split_Erddruck_Schicht(i, z - top);
      return;
    }
    top = bottom;
  }
}

// The water level cuts the one layer it lies in; the walk cuts no more than that, so it ends
// whatever the level and the thicknesses are.
void set_wichten() {
  ErddruckArbeitsstand* a = ws();
  double top = a->seite.oberkante;
  bool geschnitten = false;
  for (int i = 0; i < a->seite.n_schichten; ++i) {
    if (!geschnitten) geschnitten = Split_Erddruck_Schicht(i, a->seite.wasserstand - top) != 0;
    const ErddruckSchicht& l = a->seite.schichten[i];
    const double bottom = top + l.dicke;
    a->gelaendewerte[i].wichte_wirksam =
        Num_Round(bottom - a->seite.wasserstand, 3) <= 0.0 ? l.wichte : l.wichte_auftrieb;
    top = bottom;
  }
}

void fallendes_gelaende(int j, double beta) {
  ErddruckArbeitsstand* a = ws();
  for (int i = 0; i < a->seite.n_schichten; ++i) {
    ErddruckGelaendewert& t = a->gelaendewerte[i];
    t.abschnitt = j;
    t.neigung = -std::min(std::fabs(beta), a->seite.schichten[i].phi);
    t.faktor = 1.0;
    t.auflast = 0.0;
  }
}

// Depth at which the line from the foot of rising segment j, falling at min(beta, phi),
// reaches the wall face; ERDDRUCK_OHNE_EINFLUSS when not above `tiefe_bis`.
double einflusstiefe(int j, double beta) {
  const ErddruckArbeitsstand* a = ws();
  const ErddruckSeite& s = a->seite;
  double x = fuss_x(s, j);
  double y = fuss_z(s, j);
  double level = y;
  for (int k = j - 1; k >= 0; --k) {
    y += s.gelaende[k].hoehe;
    const double part = std::max(0.0, y - level);
    level += part;
    const double t = tan_deg(std::min(beta, s.gelaende[k].reibungswinkel));
    if (part > 0.0) x -= flach(t) ? 0.0 : part / t;
  }
  const double bis = a->parameter.tiefe_bis;
  double top = s.oberkante;
  double xw = wand_x_oben(s, 0);
  for (int i = 0; i < s.n_schichten; ++i) {
    const ErddruckSchicht& l = s.schichten[i];
    const double bottom = top + l.dicke;
    const double xw_b = xw - tan_deg(l.wandneigung) * l.dicke;
    if (bottom > level) {
      const double zs = std::max(top, level);
      const double t = tan_deg(std::min(beta, l.phi));
      if (flach(t)) return Num_Round(zs - bis, 3) >= 0.0 ? ERDDRUCK_OHNE_EINFLUSS : zs;
      const double xb = x - (bottom - zs) / t;
      double cx = 0.0, cz = 0.0;
      if (Intersect_Segments(x, zs, xb, bottom, xw, top, xw_b, bottom, &cx, &cz) == 1)
        return Num_Round(cz - bis, 3) >= 0.0 ? ERDDRUCK_OHNE_EINFLUSS : cz;
      x = xb;
    }
    if (Num_Round(bottom - bis, 3) >= 0.0) break;
    top = bottom;
    xw = xw_b;
  }
  return ERDDRUCK_OHNE_EINFLUSS;
}

// Depth where the line through (z_o, a_o)-(z_u, a_u) meets (z_o, b_o)-(z_u, b_u).
double kreuzung(double z_o, double z_u, double a_o, double a_u, double b_o, double b_u) {
  double z = 0.0, e = 0.0;
  if (Intersect_Lines(z_o, a_o, z_u, a_u, z_o, b_o, z_u, b_u, &z, &e) == 1) return kKeinSchnitt;
  return z;
}

void steigendes_gelaende(int aktiv, int j, double beta) {
  ErddruckArbeitsstand* a = ws();
  const double d = einflusstiefe(j, beta);
  double s_vor = 0.0;
  for (int k = 0; k < j; ++k) s_vor += a->seite.gelaende[k].wichte * a->seite.gelaende[k].hoehe;
  const double s_mit = s_vor + a->seite.gelaende[j].wichte * a->seite.gelaende[j].hoehe;
  const double w_d = gewicht_bis(a, d);
  const double mu = a->seite.anteil_aktiv;

  double top = a->seite.oberkante;
  for (int i = 0; i < a->seite.n_schichten; ++i) {
    const ErddruckSeite& s = a->seite;
    const ErddruckSchicht& l = s.schichten[i];
    const double bottom = top + l.dicke;
    const double delta = Calc_Erddruck_Wandreibungswinkel(aktiv, &l);
    const double b2 = std::min(beta, l.phi);
    double k = 0.0, k0 = 0.0;
    double k1 = Calc_Erddruck_Beiwert_Gewicht(s.k0_variante, aktiv, ERDDRUCK_AKTION_GEWICHT, mu,
                                              l.wandneigung, 0.0, delta, l.phi,
                                              s.grenzwinkel_gekruemmt, s.verfahren_passiv, &k, &k0);
    double k2 = Calc_Erddruck_Beiwert_Gewicht(s.k0_variante, aktiv, ERDDRUCK_AKTION_GEWICHT, mu,
                                              l.wandneigung, b2, delta, l.phi,
                                              s.grenzwinkel_gekruemmt, s.verfahren_passiv, &k, &k0);
    if (l.k_vorgabe >= 0.0) {
      double k0v = l.k0_vorgabe;
      const double blend = Calc_Erddruck_Mischbeiwert(aktiv, &k0v, l.k_vorgabe, mu);
      k2 = k2 - k1 + blend;
      k1 = blend;
    }
    const double tp = tan_deg(l.phi);
    const double f = flach(tp) ? 1.0 : std::max(1.0, tan_deg(beta) / tp);
    const double w_o = gewicht_bis(a, top), w_u = gewicht_bis(a, bottom);
    const double es_o = f * k2 * (w_o - w_d), es_u = f * k2 * (w_u - w_d);
    ErddruckGelaendewert& t = a->gelaendewerte[i];
    t.f_abschnitt[j] = f;
    t.z1_abschnitt[j] = kreuzung(top, bottom, es_o, es_u, k1 * (s_vor + w_o), k1 * (s_vor + w_u));
    t.z2_abschnitt[j] = kreuzung(top, bottom, es_o, es_u, k1 * (s_mit + w_o), k1 * (s_mit + w_u));
    top = bottom;
  }

  // Cut the layers at the two depths of their own lines, then set the ranges.
  top = a->seite.oberkante;
  for (int i = 0; i < a->seite.n_schichten; ++i) {
    const double z1 = a->gelaendewerte[i].z1_abschnitt[j];
    const double z2 = a->gelaendewerte[i].z2_abschnitt[j];
    const double bottom = top + a->seite.schichten[i].dicke;
    // A crossing at the layer's bottom (to the millimetre the split rounds to) leaves the
    // layer above it whole: the split refuses a piece that reaches the bottom, and the layer
    // was taken below the crossing from its top down (a layer cut at the wall's foot with its
    // crossing within half a millimetre of it: the pressure over the whole layer fell by a
    // third for that millimetre of foot depth).
    if (Num_Round(bottom - z1, 3) <= 0.0) {
      top = bottom;
      continue;
    }
    if (Split_Erddruck_Schicht(i, z1 - top)) {
      top += a->seite.schichten[i].dicke;
      continue;
    }
    // When the layer also reaches across z2 its upper piece ends there.
    Split_Erddruck_Schicht(i, z2 - top);
    ErddruckGelaendewert& t = a->gelaendewerte[i];
    const double b = top + a->seite.schichten[i].dicke;
    if (Num_Round(b - z2, 3) <= 0.0) {
      t.abschnitt = j;
      t.neigung = std::min(beta, a->seite.schichten[i].phi);
      t.faktor = t.f_abschnitt[j];
      t.auflast = -w_d;
    } else {
      t.auflast += a->seite.gelaende[j].wichte * a->seite.gelaende[j].hoehe;
    }
    top = b;
  }
}

void set_kohaesion(int aktiv) {
  ErddruckArbeitsstand* a = ws();
  const ErddruckSeite& s = a->seite;
  for (int i = 0; i < s.n_schichten; ++i) {
    const ErddruckSchicht& l = s.schichten[i];
    ErddruckGelaendewert& t = a->gelaendewerte[i];
    double c = l.kohaesion * (aktiv ? s.kohaesion_faktor_aktiv : s.kohaesion_faktor_passiv);
    if (!aktiv) {
      if (a->parameter.breite_schmal > 0.0) c /= 2.0;
      if (s.verfahren_kohaesion == 2 || s.verfahren_kohaesion == 3) c *= 2.0;
    }
    t.kohaesion_wirksam = c;
    const double delta = Calc_Erddruck_Wandreibungswinkel(aktiv, &l);
    const double kd = Calc_Erddruck_Beiwert_Kohaesion(aktiv, l.wandneigung, t.neigung, delta, l.phi,
                                                      s.grenzwinkel_gekruemmt,
                                                      s.verfahren_kohaesion);
    const double k0 = Calc_Erddruck_Beiwert_Kohaesion(aktiv, l.wandneigung, t.neigung, 0.0, l.phi,
                                                      s.grenzwinkel_gekruemmt,
                                                      s.verfahren_kohaesion);
    if (l.kch_vorgabe < 0.0) {
      t.kch = kd;
      t.kch0 = k0;
    } else {
      t.kch = l.kch_vorgabe;
      t.kch0 = std::fabs(kd) > 1e-12 ? l.kch_vorgabe * k0 / kd : l.kch_vorgabe;
    }
  }
}

// Angles of the two kinds of line in the soil of segment k and of layer i.
struct Linie {
  int aktiv;
  bool gleit;
  double segment(const ErddruckSeite& s, int k) const {
    const double phi = s.gelaende[k].reibungswinkel;
    if (!gleit) return phi;
    if (s.wand_senkrecht || s.n_schichten == 0) return Calc_Gleitflaechenwinkel(aktiv, 0, 0, 0, phi);
    // A segment beyond the layers takes the wall of the last layer.
    const ErddruckSchicht& l = s.schichten[std::min(k, s.n_schichten - 1)];
    ErddruckSchicht mit_phi = l;
    mit_phi.phi = phi;
    return Calc_Gleitflaechenwinkel(aktiv, l.wandneigung, 0,
                                    Calc_Erddruck_Wandreibungswinkel(aktiv, &mit_phi), phi);
  }
  double schicht(const ErddruckSeite& s, int i) const {
    const ErddruckSchicht& l = s.schichten[i];
    if (!gleit) return l.phi;
    if (s.wand_senkrecht) return Calc_Gleitflaechenwinkel(aktiv, 0, 0, 0, l.phi);
    return Calc_Gleitflaechenwinkel(aktiv, l.wandneigung, 0,
                                    Calc_Erddruck_Wandreibungswinkel(aktiv, &l), l.phi);
  }
};

double schichtweg(const ErddruckSeite& s, const Linie& linie, int i0, double x, double z0) {
  double xw = wand_x_oben(s, i0);
  double top = schicht_oben(s, i0);
  for (int i = i0; i < s.n_schichten; ++i) {
    const ErddruckSchicht& l = s.schichten[i];
    const double bottom = top + l.dicke;
    const double xw_b = xw - tan_deg(l.wandneigung) * l.dicke;
    const double zs = i == i0 ? std::max(top, z0) : top;
    const double t = tan_deg(linie.schicht(s, i));
    if (flach(t)) return zs;
    const double xb = x - (bottom - zs) / t;
    if (Num_Round(xw_b - xb, 5) >= 0.0) {
      double cx = 0.0, cz = 0.0;
      if (Intersect_Lines(x, zs, xb, bottom, xw, top, xw_b, bottom, &cx, &cz) == 1) return 0.0;
      return cz;
    }
    x = xb;
    xw = xw_b;
    top = bottom;
  }
  return kKeinSchnitt;
}

double linientiefe(const Linie& linie, int start, double* ratio, double x0, double z0,
                   double* share = nullptr) {
  const ErddruckSeite& s = ws()->seite;
  if (ratio) *ratio = 0.0;
  if (share) *share = 0.0;
  int k = -1;
  double h = 0.0;
  if (start < 0 && Num_Round(z0 - s.oberkante, 3) > 0.0) {
    double top = s.oberkante;
    for (int i = 0; i < s.n_schichten; ++i) {
      const double bottom = top + s.schichten[i].dicke;
      if (Num_Round(bottom - z0, 3) >= 0.0) return schichtweg(s, linie, i, x0, z0);
      top = bottom;
    }
    return kKeinSchnitt;
  }
  if (start < 0 && Num_Round(z0 - s.oberkante, 3) < 0.0) {
    for (int m = 0; m < s.n_gelaende && k < 0; ++m) {
      const double oben = fuss_z(s, m) - s.gelaende[m].hoehe;
      if (Num_Round(oben - z0, 3) <= 0.0) {
        k = m;
        h = s.gelaende[m].hoehe - (z0 - oben);
      }
    }
    if (k < 0) return kKeinSchnitt;
  } else if (start > 0 && s.n_gelaende > 0) {
    // A level beyond the last segment is taken as the top of the last one.
    k = std::min(start, s.n_gelaende) - 1;
    h = s.gelaende[k].hoehe;
  }
  double x = x0;
  for (int m = k; m >= 0; --m) {
    const double hm = m == k ? h : s.gelaende[m].hoehe;
    const double t = tan_deg(linie.segment(s, m));
    const double fx = fuss_x(s, m);
    x = flach(t) ? -kKeinSchnitt : x - hm / t;
    if (x < fx) {
      x = fx;
      const ErddruckGelaendeabschnitt& g = s.gelaende[0];
      if (m == 0 && ratio && !linie.gleit && s.n_schichten > 0 &&
          segment_neigung(g) > g.reibungswinkel) {
        const ErddruckSchicht& l = s.schichten[0];
        const double phi = g.reibungswinkel;
        const int aktiv = linie.aktiv;
        const double delta = phi * (aktiv ? l.delta_faktor_aktiv : l.delta_faktor_passiv);
        const double k0 = Calc_Kgh_MuellerBreslau(aktiv, l.wandneigung, 0, delta, phi);
        const double kk = Calc_Kgh_MuellerBreslau(aktiv, l.wandneigung, phi, delta, phi);
        if (std::fabs(kk - k0) > 1e-12) *ratio = k0 / (kk - k0);
        if (share) *share = 1.0 - tan_deg(phi) / tan_deg(segment_neigung(g));
      }
    }
  }
  return schichtweg(s, linie, 0, x, s.oberkante);
}

}  // namespace

void Calc_Erddruck_Gelaendewerte(int aktiv, const ErddruckSeite* side,
                                 const ErddruckSeitenparameter* params) {
  Open_Erddruck_Arbeitsstand(side, params);
  ErddruckArbeitsstand* a = ws();
  if (a->gelaendewerte)
    for (int i = 0; i < a->kapazitaet; ++i) Free_Erddruck_Gelaendewert(&a->gelaendewerte[i]);
  Free_Block(&a->gelaendewerte);
  if (a->kapazitaet > 0) {
    a->gelaendewerte = static_cast<ErddruckGelaendewert*>(
        Realloc_Block(nullptr, sizeof(ErddruckGelaendewert) * a->kapazitaet, 1));
    for (int i = 0; i < a->kapazitaet; ++i)
      Init_Erddruck_Gelaendewert(&a->gelaendewerte[i], a->seite.n_gelaende);
  }
  if (a->seite.n_schichten <= 0) return;

  set_wichten();
  for (int j = 0; j < a->seite.n_gelaende; ++j) {
    const double beta = segment_neigung(a->seite.gelaende[j]);
    if (std::fabs(beta) < 0.001) continue;
    if (beta < 0.0)
      fallendes_gelaende(j, beta);
    else
      steigendes_gelaende(aktiv, j, beta);
  }
  set_kohaesion(aktiv);
  Calc_Erddruck_Bezugsanteile();
}

void Calc_Erddruck_Gelaendewerte_Neigungen(int aktiv, const ErddruckSeite* side,
                                           const ErddruckSeitenparameter* params, int,
                                           int export_) {
  Calc_Erddruck_Gelaendewerte(aktiv, side, params);
  if (!export_) return;
  const ErddruckArbeitsstand* a = ws();
  n_neigungen = a->seite.n_schichten;
  if (n_neigungen <= 0) return;
  neigungen = static_cast<double*>(Realloc_Block(neigungen, sizeof(double) * n_neigungen, 0));
  for (int i = 0; i < n_neigungen; ++i) neigungen[i] = a->gelaendewerte[i].neigung;
}

const double* Get_Erddruck_Neigungen(int* n) {
  *n = n_neigungen;
  return neigungen;
}

void Reset_Erddruck_Neigungen() {
  Free_Block(&neigungen);
  n_neigungen = 0;
}

double Calc_Tiefe_Reibungslinie(int aktiv, int start, double* ratio, double x0, double z0,
                                double* share) {
  return linientiefe(Linie{aktiv, false}, start, ratio, x0, z0, share);
}

double Calc_Tiefe_Gleitlinie(int aktiv, int start, double x0, double z0) {
  return linientiefe(Linie{aktiv, true}, start, nullptr, x0, z0);
}

int Calc_Erddruck_Bezugsanteile() {
  ErddruckArbeitsstand* a = ws();
  const double x0 = a->parameter.bezugsabstand;
  const double z0 = a->parameter.bezugstiefe;
  if (Num_Round(x0, 2) <= 0.0 || Num_Round(z0 - a->parameter.tiefe_bis, 2) >= 0.0) return 0;
  if (!a->gelaendewerte) return 0;
  cut_at(z0);
  const double z1 = Calc_Tiefe_Reibungslinie(1, -1, nullptr, x0, z0);
  cut_at(z1);
  const double z2 = Calc_Tiefe_Gleitlinie(1, -1, x0, z0);
  cut_at(z2);

  double top = a->seite.oberkante;
  for (int i = 0; i < a->seite.n_schichten; ++i) {
    const double bottom = top + a->seite.schichten[i].dicke;
    ErddruckGelaendewert& t = a->gelaendewerte[i];
    if (Num_Round(bottom - z0, 2) > 0.0 && Num_Round(top - z2, 2) < 0.0) {
      if (Num_Round(bottom - z1, 2) <= 0.0) {
        t.anteil_oben = t.anteil_unten = 0.0;
      } else if (Num_Round(top - z1, 2) >= 0.0 && Num_Round(bottom - z2, 2) <= 0.0) {
        const double span = z2 - z1;
        if (std::fabs(span) > 0.0) {
          t.anteil_oben = (top - z1) / span;
          t.anteil_unten = (bottom - z1) / span;
        } else {
          t.anteil_oben = top < 0.0 ? -1e100 : 1e100;
          t.anteil_unten = bottom < 0.0 ? -1e100 : 1e100;
        }
      }
    }
    top = bottom;
  }
  return 1;
}

double Calc_Tiefe_Erdwiderstand(int* count, ErddruckSchicht** layers, int flag, double x) {
  const int n = *count;
  if (n <= 0 || !*layers) return 0.0;
  const ErddruckSchicht* l = *layers;
  const ErddruckArbeitsstand* a = ws();
  const bool terrain = a->gelaendewerte && a->kapazitaet >= n;
  std::vector<double> d(n), alpha(n), beta(n), phi(n), gamma(n);
  for (int i = 0; i < n; ++i) {
    d[i] = l[i].dicke;
    alpha[i] = l[i].wandneigung;
    beta[i] = terrain ? a->gelaendewerte[i].neigung : 0.0;
    phi[i] = l[i].phi;
    gamma[i] = l[i].wichte;
  }
  double z = d[0];
  double al = alpha[0], be = beta[0], ph = phi[0], ga = gamma[0];
  // The means fall as the depth grows below the layers, so the depth either settles or
  // runs off to infinity; the bound only guards against a slow crawl.
  for (int step = 0; step < 100000; ++step) {
    const double k = flag == 0 ? Calc_Kgh_MuellerBreslau(0, al, be, 0.0, ph)
                               : Calc_Kpgh_Gekruemmt(al, be, 0.0, ph);
    const double zn = x / (k * ga);
    const double diff = Num_Round(zn - z, 2);
    if (!(diff > 0.0)) return zn;
    z = zn;
    al = Calc_Schicht_Mittelwert(z, 0.0, n, d.data(), alpha.data());
    be = Calc_Schicht_Mittelwert(z, 0.0, n, d.data(), beta.data());
    ph = Calc_Schicht_Mittelwert(z, 0.0, n, d.data(), phi.data());
    ga = Calc_Schicht_Mittelwert(z, 0.0, n, d.data(), gamma.data());
  }
  return z;
}
