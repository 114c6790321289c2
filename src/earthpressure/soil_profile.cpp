// Soil profile: records, names table, look-ups, effective areas, colours and patterns.
//
// Owns the names table, the column widths of the layer table, the hatch-pattern switch and
// the last pattern row (one set per process). Colour components are rounded halves away
// from zero; key comparisons use differences rounded to 2 decimals.
#include "earthpressure/soil_profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "printlist/figure.h"

namespace {

Bodenparameter_Name namen[BODENPARAMETER_ANZAHL];
int breiten[BODENPARAMETER_ANZAHL];
int muster_wechsel = 0;
int letzte_muster_zeile = -1;

constexpr int kBreiten[BODENPARAMETER_ANZAHL] = {13, 19, 4, 5, 5, 5, 5, 5, 4, 6, 6, 6, 6, 7, 7, 7, 6,
                                                 6,  6,  6, 4, 6, 6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

struct Farbzeile {
  double key;
  int r, g, b;
};
constexpr Farbzeile kBindig[] = {{1, 128, 128, 0}, {15, 238, 130, 238}, {25, 165, 62, 42}};
constexpr Farbzeile kNichtBindig[] = {
    {30, 255, 255, 0}, {35, 255, 166, 0}, {40, 210, 210, 210}, {45, 128, 128, 128}};
constexpr Farbzeile kBindigHell[] = {{1, 230, 230, 0}, {15, 244, 181, 244}, {25, 213, 120, 80}};
constexpr Farbzeile kNichtBindigHell[] = {
    {30, 255, 255, 170}, {35, 255, 225, 170}, {40, 215, 215, 215}, {45, 140, 140, 140}};

struct Musterzeile {
  double key;
  int muster;
};
constexpr Musterzeile kMusterBindig[] = {{3, 26},  {6, 29},  {9, 59},  {12, 15},
                                         {15, 31}, {18, 23}, {21, 32}, {24, 53}};
constexpr Musterzeile kMusterNichtBindig[] = {{30.0, 2}, {31.5, 3}, {33.0, 4}, {34.4, 5},
                                              {36.0, 6}, {37.5, 7}, {39.0, 8}, {41.5, 25}};

template <std::size_t N>
void text(char (&target)[N], const char* source) {
  std::snprintf(target, N, "%s", source);
}

// Cohesion key; true when the layer counts as cohesive.
bool kohaesionsschluessel(double c, double s, double* g) {
  *g = std::max(c, (s - 60.0) * 0.13157894736842105);
  if (Num_Round(s, 2) > 0.0) *g = std::max(*g, 1.0);
  return Num_Round(*g, 2) > 0.0;
}

int round_to_int(double v) { return static_cast<int>(v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

template <std::size_t N>
void farbe(const Farbzeile (&t)[N], double key, int* r, int* g, int* b) {
  if (Num_Round(key - t[0].key, 2) <= 0.0) {
    *r = t[0].r, *g = t[0].g, *b = t[0].b;
    return;
  }
  if (Num_Round(key - t[N - 1].key, 2) >= 0.0) {
    *r = t[N - 1].r, *g = t[N - 1].g, *b = t[N - 1].b;
    return;
  }
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (Num_Round(key - t[i].key, 2) >= 0.0 && Num_Round(t[i + 1].key - key, 2) >= 0.0) {
      const double f = (key - t[i].key) / (t[i + 1].key - t[i].key);
      *r = round_to_int(t[i].r + f * (t[i + 1].r - t[i].r));
      *g = round_to_int(t[i].g + f * (t[i + 1].g - t[i].g));
      *b = round_to_int(t[i].b + f * (t[i + 1].b - t[i].b));
      return;
    }
  }
}

void schicht_farbe(bool hell, double phi, double c, double s, int* r, int* g, int* b) {
  double key = 0.0;
  if (kohaesionsschluessel(c, s, &key))
    hell ? farbe(kBindigHell, key, r, g, b) : farbe(kBindig, key, r, g, b);
  else
    hell ? farbe(kNichtBindigHell, phi, r, g, b) : farbe(kNichtBindig, phi, r, g, b);
}

void vorgabe(Profilschicht* l, double d, int kind, const char* name, const char* kurz) {
  l->thickness = d;
  l->soil_kind = kind;
  text(l->name, name);
  text(l->short_name, kurz);
  l->gamma = 19.0;
  l->gamma_buoyant = 11.0;
  l->friction_angle = 32.5;
  l->kappa = 1.0;
}

void moduln(Profilschicht* l, double e) { l->Es_top = l->Es_bottom = l->Em_top = l->Em_bottom = e; }

void sand(Profilschicht* l, double d, const char* kurz, double qc) {
  vorgabe(l, d, 0, "Sand", kurz);
  l->cone_resistance = qc;
  moduln(l, 10000.0);
}

void ton(Profilschicht* l, double d, double cu, double e) {
  vorgabe(l, d, 1, "Ton", "T");
  l->cohesion = 0.0;
  l->undrained_shear_strength = cu;
  moduln(l, e);
}

// Weighted mean of values over [start, start + length] of a stack of thicknesses.
double mittelwert(double length, double start, const std::vector<double>& d,
                  const std::vector<double>& v) {
  const std::size_t n = d.size();
  if (n == 0) return 0.0;
  if (length <= 0.0) {
    double top = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      if (start <= top + d[i]) return v[i];
      top += d[i];
    }
    return v[n - 1];
  }
  const double e = start + length;
  if (e <= 0.0) return 0.0;
  double sum = 0.0;
  if (start < 0.0) sum += -start * v[0];
  double top = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double bottom = top + d[i];
    const double a = std::max(start, top), b = std::min(e, bottom);
    if (b > a) sum += (b - a) * v[i];
    if (bottom >= e) break;
    top = bottom;
  }
  return sum / length;
}

}  // namespace

void Init_Profilschicht(Profilschicht* l) {
  *l = Profilschicht{};
  l->number = -1;
  text(l->name, "Sand-Tongemisch");
  text(l->short_name, "ST*");
  l->thickness = 99.0;
  l->gamma = 19.0;
  l->gamma_buoyant = 11.0;
  l->friction_angle = 32.5;
  l->undrained_shear_strength = 25.0;
  l->cone_resistance = 10000.0;
  l->compressive_strength = 25.0;
  l->Es_top = l->Es_bottom = 10000.0;
  l->kappa = 1.0;
  l->Em_top = l->Em_bottom = 10000.0;
  l->ks_top = l->ks_bottom = 10000.0;
  l->delta_a = l->delta_p = 27.5;
  l->f_a = l->f_p = 2.0 / 3.0;
  l->K_agh = l->K_ach = 0.5;
  l->K_pgh = l->K_pch = 1.0;
}

void Create_Profilschichten(int count, Profilschicht** out) {
  *out = nullptr;
  if (count < 1) return;
  *out = static_cast<Profilschicht*>(Realloc_Block(nullptr, sizeof(Profilschicht) * count, 1));
  for (int i = 0; i < count; ++i) {
    Init_Profilschicht(&(*out)[i]);
    std::snprintf((*out)[i].name, sizeof(*out)[i].name, "Schicht %d", i + 1);
  }
}

void Copy_Profilschicht(Profilschicht* t, const Profilschicht* s) {
  if (t == s) return;
  const int number = t->number;
  const double top = t->level_top, bottom = t->level_bottom;
  *t = *s;
  t->number = number;
  t->level_top = top;
  t->level_bottom = bottom;
}

int Create_Bodenprofil(Bodenprofil* p) {
  *p = Bodenprofil{};
  p->count = 1;
  p->layers = static_cast<Profilschicht*>(Realloc_Block(nullptr, sizeof(Profilschicht), 1));
  Init_Profilschicht(p->layers);
  p->surcharge_factor = 19.0;
  p->groundwater_depth = p->groundwater_depth_lowered = 100.0;
  p->no_lowering_amount = 1;
  std::copy(std::begin(kBreiten), std::end(kBreiten), breiten);
  int alle[BODENPARAMETER_ANZAHL];
  std::fill(std::begin(alle), std::end(alle), 1);
  Init_Bodenparameter_Namen(alle);
  std::fill(std::begin(p->columns), std::end(p->columns), 0);
  return 0;
}

void Copy_Bodenprofil(Bodenprofil* t, const Bodenprofil* s) {
  if (t == s) return;
  t->level = s->level;
  const int n = std::max(s->count, 0);
  if (n != t->count || !t->layers) {
    Free_Block(&t->layers);
    if (n > 0) {
      t->layers = static_cast<Profilschicht*>(Realloc_Block(nullptr, sizeof(Profilschicht) * n, 1));
      for (int i = 0; i < n; ++i) Init_Profilschicht(&t->layers[i]);
    }
  }
  t->count = n;
  for (int i = 0; i < n; ++i) Copy_Profilschicht(&t->layers[i], &s->layers[i]);
  t->surcharge_on = s->surcharge_on;
  t->surcharge_value = s->surcharge_value;
  t->surcharge_factor = s->surcharge_factor;
  t->groundwater_lowering = s->groundwater_lowering;
  t->groundwater_depth = s->groundwater_depth;
  t->groundwater_depth_lowered = s->groundwater_depth_lowered;
  t->no_lowering_amount = s->no_lowering_amount;
}

void Free_Bodenprofil(Bodenprofil* p) { Free_Block(&p->layers); }

void Set_Profilschicht_Vorgabe1(Profilschicht* l) {
  ton(l, 3.0, 100.0, 1000.0);
  l->modulus_input = 0;
}
void Set_Profilschicht_Vorgabe2(Profilschicht* l) {
  sand(l, 2.5, "S1", 7000.0);
  l->modulus_input = 0;
}
void Set_Profilschicht_Vorgabe3(Profilschicht* l) { sand(l, 2.5, "S2", 11000.0); }
void Set_Profilschicht_Vorgabe4(Profilschicht* l) { sand(l, 100.0, "S3", 17500.0); }
void Set_Profilschicht_Vorgabe5(Profilschicht* l) { sand(l, 2.0, "S1", 10000.0); }
void Set_Profilschicht_Vorgabe6(Profilschicht* l) { ton(l, 5.0, 25.0, 2000.0); }
void Set_Profilschicht_Vorgabe7(Profilschicht* l) { sand(l, 100.0, "S2", 15000.0); }

void Init_Bodenparameter_Namen(const int* c) {
  const char* kNm3 = "kN/m\xFA";
  const char* kMNm3 = "MN/m\xFA";
  auto set = [](int i, const char* sym, const char* sub, const char* unit, const char* txt) {
    text(namen[i].symbol, sym);
    text(namen[i].subscript, sub);
    text(namen[i].unit, unit);
    text(namen[i].text, txt);
  };
  // The qualified text when the partner column is shown too.
  auto beide = [&](int other, const char* q, const char* plain) { return c[other] ? q : plain; };
  set(0, "Bodentyp", "", "", "Bodentyp");
  set(1, "Bezeichnung", "", "", "");
  set(2, "K.bez,", "", "", "Kurzbezeichnung");
  set(3, "d", "", "m", "Schichtdicke");
  set(4, "z", c[5] ? "o" : "", "m", "Kote an Oberkante");
  set(5, "z", "u", "m", "Kote an Unterante");
  set(6, "└"_cp, "", kNm3, "Wichte");
  set(7, "└'"_cp, "", kNm3, "Wichte unter Auftrieb");
  set(8, "┌"_cp, "", "°"_cp, "Reibungswinkel");
  set(9, "c", "", "kN/m²"_cp, "Kohäsion"_cp);
  set(10, "c", "u", "kN/m²"_cp, "Scherfestigkeit des undränierten Bodens"_cp);
  set(11, "q", "c", "MN/m²"_cp, "mittl. Spitzenwiderstand der Drucksonde");
  set(12, "q", "u", "MN/m²"_cp, "einaxiale Druckfestigkeit");
  for (int i = 13; i <= 15; ++i) set(i, "q", "bk", "kN/m²"_cp, "Pfahlspitzenwiderstand");
  set(16, "q", "sk, ssg*", "kN/m²"_cp, "Pfahlmantelreib. bei Mobil. des Bruchzustandes");
  set(17, "q", "sk, ssg", "kN/m²"_cp, "Pfahlmantelreib. bei Grenzsetzung");
  set(18, "E", c[19] ? "so" : "s", "MN/m²"_cp, beide(19, "Steifemodul (oben)", "Steifemodul"));
  set(19, "E", c[18] ? "su" : "s", "MN/m²"_cp, beide(18, "Steifemodul (unten)", "Steifemodul"));
  set(20, "ı"_cp, "", "-", "Em = Es / ı"_cp);
  set(21, "E", c[22] ? "mo" : "m", "MN/m²"_cp,
      beide(22, "Zusammendrückungsmodul (oben)"_cp, "Zusammendrückungsmodul"_cp));
  set(22, "E", c[21] ? "mu" : "m", "MN/m²"_cp,
      beide(21, "Zusammendrückungsmodul (unten)"_cp, "Zusammendrückungsmodul"_cp));
  set(23, "k", "so", kMNm3, beide(24, "Bettungsmodul (oben)", "Bettungsmodul"));
  set(24, "k", "su", kMNm3, beide(23, "Bettungsmodul (unten)", "Bettungsmodul"));
  set(25, "¢"_cp, "a", "°"_cp, beide(27, "Wandreibungswinkel (Aktivseite)", "Wandreibungswinkel"));
  set(26, "f", "a", "-", "Faktor zur Berechnung von ¢a"_cp);
  set(27, "¢"_cp, "p", "°"_cp, beide(25, "Wandreibungswinkel (Passivseite)", "Wandreibungswinkel"));
  set(28, "f", "p", "-", "Faktor zur Berechnung von ¢p"_cp);
  set(29, "K", "agh", "-",
      beide(31, "horiz. Erddruckbeiwert (Aktivseite)", "horiz. Erddruckbeiwert"));
  set(30, "K", "ach", "-",
      beide(32, "horiz. Kohäsionsbeiwert (Aktivseite)"_cp, "horiz. Kohäsionsbeiwert"_cp));
  set(31, "K", "pgh", "-",
      beide(29, "horiz. Erddruckbeiwert (Passivseite)", "horiz. Erddruckbeiwert"));
  set(32, "K", "pch", "-",
      beide(30, "horiz. Kohäsionsbeiwert (Passivseite)"_cp, "horiz. Kohäsionsbeiwert"_cp));
}

const Bodenparameter_Name* Get_Bodenparameter_Name(int i) {
  return i >= 0 && i < BODENPARAMETER_ANZAHL ? &namen[i] : nullptr;
}

int Get_Bodenprofil_Spaltenbreite(int i) {
  return i >= 0 && i < BODENPARAMETER_ANZAHL ? breiten[i] : 0;
}

double Calc_Schicht_Mittelwert(double length, double start, int count, const double* thicknesses,
                               const double* values) {
  if (count <= 0) return 0.0;
  return mittelwert(length, start, std::vector<double>(thicknesses, thicknesses + count),
                    std::vector<double>(values, values + count));
}

double Calc_Mittlere_Wichte(const Bodenprofil* p, double z1, double z2, double water) {
  std::vector<double> d, g;
  double top = 0.0;
  bool nass = false;
  for (int i = 0; i < p->count; ++i) {
    const Profilschicht& l = p->layers[i];
    const double dicke = i == p->count - 1 ? 1000.0 : l.thickness;
    const double bottom = top + dicke;
    if (Num_Round(top - water, 3) == 0.0) nass = true;
    if (!nass && bottom > water) {
      // A water table above the first layer leaves nothing dry.
      if (water > top) {
        d.push_back(water - top);
        g.push_back(l.gamma);
      }
      d.push_back(bottom - std::max(water, top));
      g.push_back(l.gamma_buoyant);
      nass = true;
    } else {
      d.push_back(dicke);
      g.push_back(nass ? l.gamma_buoyant : l.gamma);
    }
    top = bottom;
  }
  if (z1 < z2) return mittelwert(z2 - z1, z1, d, g);
  return mittelwert(0.0, z1, d, g);
}

double Get_Schicht_Oberkante(const Bodenprofil* p, const Profilschicht* layer) {
  double z = p->level;
  for (int i = 0; i < p->count && p->layers; ++i) {
    if (&p->layers[i] == layer) return z;
    z += p->layers[i].thickness;
  }
  return -100.0;
}

double Get_Schicht_Unterkante(const Bodenprofil* p, const Profilschicht* layer) {
  return Get_Schicht_Oberkante(p, layer) + layer->thickness;
}

Profilschicht* Get_Schicht_bei_Tiefe(const Bodenprofil* p, double z_a, double z_b) {
  if (p->count <= 0 || !p->layers) return nullptr;
  double bottom = p->level;
  for (int i = 0; i < p->count; ++i) {
    bottom += p->layers[i].thickness;
    if (Num_Round(bottom - (z_a + z_b), 3) >= 0.0) return &p->layers[i];
  }
  return &p->layers[p->count - 1];
}

int Get_Bodenprofil_Bodenart(const Bodenprofil* p) {
  if (p->count <= 0 || !p->layers) return -1;
  int art = p->layers[0].soil_kind;
  for (int i = 0; i < p->count; ++i) {
    const int k = p->layers[i].soil_kind;
    if (k < 0 || k > 2) return -1;
  }
  for (int i = 1; i < p->count; ++i)
    if (p->layers[i].soil_kind != art) return 3;
  return art;
}

double Calc_Wirksame_Rechteckflaeche(double n, double m1, double m2, double a, double b,
                                     double* a_red, double* b_red) {
  double ar = 0.0, br = 0.0;
  if (std::fabs(n) >= 0.00001) {
    ar = std::max(a - 2.0 * std::fabs(m2 / n), 0.0);
    br = std::max(b - 2.0 * std::fabs(m1 / n), 0.0);
  }
  if (a_red) *a_red = ar;
  if (b_red) *b_red = br;
  return ar * br;
}

double Calc_Wirksame_Kreisflaeche(double n, double m1, double m2, double r, double* r_red) {
  const double e = std::fabs(n) < 0.00001 ? 1.414213562373095e100
                                          : std::sqrt(std::pow(m2 / n, 2) + std::pow(m1 / n, 2));
  const double rr = r - e;
  if (r_red) *r_red = rr;
  return std::numbers::pi * rr * rr;
}

int Get_Schicht_Farbe(double phi, double c, double s) {
  int r = 0, g = 0, b = 0;
  schicht_farbe(false, phi, c, s, &r, &g, &b);
  return Pack_RGB(r, g, b);
}

int Get_Schicht_Farbindex(double phi, double c, double s) {
  int r = 0, g = 0, b = 0;
  schicht_farbe(true, phi, c, s, &r, &g, &b);
  return Nearest_RGB_Color(r, g, b);
}

void Set_Schicht_Muster_Wechsel(int on) { muster_wechsel = on != 0; }

int Get_Schicht_Muster(double phi, double c, double s) {
  double key = 0.0;
  const Musterzeile* t = kohaesionsschluessel(c, s, &key) ? kMusterBindig : kMusterNichtBindig;
  if (t == kMusterNichtBindig) key = phi;
  int row = 7;
  if (Num_Round(key - t[7].key, 2) < 0.0)
    for (int i = 0; i < 8; ++i)
      if (Num_Round(t[i].key - key, 2) >= 0.0) {
        row = i;
        break;
      }
  if (muster_wechsel && row == letzte_muster_zeile && row < 7) ++row;
  letzte_muster_zeile = row;
  return t[row].muster;
}

void Reset_Bodenprofil_Modul() {
  muster_wechsel = 0;
  letzte_muster_zeile = -1;
}
