// Standard redistribution figures of the earth pressure (see redistribution.h).
//
// Owns no state. The figures are written as tables of (relative depth, relative ordinate)
// over the rows' range t ... b; the passive figures 2 and the default first give copies
// of the rows the wall friction angle the figure assumes, so that the vertical resultant
// belongs to the redistributed pressure.
#include "earthpressure/redistribution.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/memory.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/output.h"
#include "earthpressure/side_coefficients.h"

namespace {

struct Punkt {
  double lage;  // share of the depth range from its top
  double wert;  // relative ordinate
};

constexpr Punkt kDreieck[] = {{0.0, 0.0}, {1.0, 1.0}};
constexpr Punkt kAktivPlateau[] = {{0.0, 0.0}, {0.5, 1.0}, {1.0, 1.0}};
constexpr Punkt kRechteck[] = {{0.0, 1.0}, {1.0, 1.0}};
constexpr Punkt kPassivSpitze[] = {{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}};

std::vector<Punkt> figur(int aktiv, int art) {
  auto von = [](const auto& tabelle) { return std::vector<Punkt>(std::begin(tabelle), std::end(tabelle)); };
  if (aktiv) {
    if (art == 1) return von(kAktivPlateau);
    if (art == 2 || art == 3) return von(kRechteck);
    return von(kDreieck);
  }
  switch (art) {
    case 1: return von(kDreieck);
    case 2: {
      // Eleven points a tenth of the range apart; each ordinate 1.55 times the one above
      // plus 1, from 0.
      std::vector<Punkt> p;
      double v = 0.0;
      for (int k = 0; k <= 10; ++k, v = 1.55 * v + 1.0) p.push_back({0.1 * k, v});
      return p;
    }
    case 3: return {};
    default: return von(kPassivSpitze);
  }
}

// Vertical ordinates of the active and at-rest parts recomputed for the wall friction
// angle delta (degrees): the passive pressure acts upward on the wall.
void mit_wandreibung(ErddruckSchichtErgebnis* r, double delta) {
  const double ta = std::tan((r->wandneigung + delta) * ERDDRUCK_RAD);
  const double t0 = std::tan((r->wandneigung + std::fabs(r->delta_k0)) * ERDDRUCK_RAD);
  r->e_v_oben = -(r->e_aktiv_oben * ta + r->e_ruhe_oben * t0);
  r->e_v_unten = -(r->e_aktiv_unten * ta + r->e_ruhe_unten * t0);
  r->delta = delta;
}

}  // namespace

int Calc_Umlagerung_Figur(int k, const double* values, const double* depths, double factor,
                          int n, const ErddruckSchichtErgebnis* rows,
                          ErddruckSchichtErgebnis** out) {
  if (k < 1 || !values || !depths || !out) return 0;
  double flaeche = 0.0;
  for (int i = 0; i + 1 < k; ++i)
    flaeche += (values[i] + values[i + 1]) / 2.0 * (depths[i + 1] - depths[i]);
  if (k == 1 || flaeche == 0.0) return 0;
  const double e_h = Get_Erddruck_Horizontalkraft(n, rows);
  const double e_v = Get_Erddruck_Vertikalkraft(n, rows);
  auto* zeilen = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * (k - 1), 0));
  Init_Erddruck_Schichtergebnisse(k - 1, zeilen);
  const double h = factor * e_h / flaeche;
  const double v = factor * e_v / flaeche;
  for (int i = 0; i + 1 < k; ++i) {
    ErddruckSchichtErgebnis& r = zeilen[i];
    r.tiefe_oben = depths[i];
    r.tiefe_unten = depths[i + 1];
    r.e_h_oben = h * values[i];
    r.e_h_unten = h * values[i + 1];
    r.e_v_oben = v * values[i];
    r.e_v_unten = v * values[i + 1];
  }
  *out = zeilen;
  return k - 1;
}

int Calc_Erddruck_Umlagerung(int aktiv, int art, int n, const ErddruckSchichtErgebnis* rows,
                             double factor, ErddruckSchichtErgebnis** out) {
  if (n < 1 || !rows) return 0;
  const std::vector<Punkt> punkte = figur(aktiv, art);
  if (punkte.empty()) return 0;
  double t = rows[0].tiefe_oben, b = rows[0].tiefe_unten, delta_max = 0.0;
  for (int i = 0; i < n; ++i) {
    t = std::min(t, rows[i].tiefe_oben);
    b = std::max(b, rows[i].tiefe_unten);
    delta_max = std::max(delta_max, std::fabs(rows[i].delta));
  }
  std::vector<double> werte, tiefen;
  for (const Punkt& p : punkte) {
    werte.push_back(p.wert);
    tiefen.push_back(t + p.lage * (b - t));
  }
  const int k = static_cast<int>(punkte.size());
  if (aktiv || art == 1) return Calc_Umlagerung_Figur(k, werte.data(), tiefen.data(), factor, n, rows, out);

  // Passive figure 2 assumes the full, the default figure three quarters of the largest
  // wall friction angle of the rows.
  const double delta = art == 2 ? delta_max : 0.75 * delta_max;
  ErddruckSchichtErgebnis* kopien = nullptr;
  const int m = Append_Erddruck_Kopien(0, &kopien, n, rows);
  for (int i = 0; i < m; ++i) mit_wandreibung(&kopien[i], delta);
  const int zeilen = Calc_Umlagerung_Figur(k, werte.data(), tiefen.data(), factor, m, kopien, out);
  Free_Erddruck_Schichtergebnisse(m, &kopien);
  return zeilen;
}

int Calc_Erddruck_Umlagerung_Standard(int aktiv, int art, int n,
                                      const ErddruckSchichtErgebnis* rows,
                                      ErddruckSchichtErgebnis** out) {
  double factor = 1.0;
  if (!aktiv && art != 1) factor = art == 2 || art == 3 ? 0.0 : 0.5;
  return Calc_Erddruck_Umlagerung(aktiv, art, n, rows, factor, out);
}
