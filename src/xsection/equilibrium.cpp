// Strain state for given internal forces (see equilibrium.h).
#include "xsection/equilibrium.h"

#include <algorithm>
#include <cmath>

#include "xsection/reference.h"
#include "xsection/resultants.h"
#include "xsection/search_context.h"
#include "xsection/section_values.h"
#include "xsection/strain_plane.h"
#include "xsection/ultimate_load.h"

namespace {

constexpr int kAlleGruppen = kWahlBeton | kWahlStahlOptionen | kWahlStahl | kWahlSonstige;

// Resultants moved to the context's reference point and scaled like the target.
void scaled(const Suchkontext& c, double N, double My, double Mz, double Nv, int n, double* out) {
  out[0] = c.skalierung[0] * N;
  out[1] = c.skalierung[1] * (My - c.z_r * N);
  out[2] = c.skalierung[2] * (Mz + c.y_r * N);
  if (n > 3) out[3] = c.skalierung[3] * Nv;
}

void residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac, int* iflag) {
  const Suchkontext& c = Get_Suchkontext();
  const Dehnungsebene plane = Unbekannte_zu_Ebene(x, n);
  if (*iflag == 1) {
    Schnittgroessen r{};
    if (!Search_Schnittgroessen(plane, &r) || c.ziel == nullptr) {
      std::fill(fvec, fvec + n, 0.0);
      return;
    }
    scaled(c, r.N, r.My, r.Mz, r.Nv, n, fvec);
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      fvec[i] -= c.ziel[i];
      sum += fvec[i] * fvec[i];
    }
    if (sum <= c.toleranz2) *iflag = -1;
  } else if (*iflag == 2) {
    Schnittgroessen_Steifigkeit k;
    const bool ok = Search_Steifigkeit(plane, &k) != 0;
    for (int j = 0; j < n; ++j) {
      // u0 = −eps0: the first column changes sign.
      const double s = j == 0 ? -1.0 : 1.0;
      double column[4];
      scaled(c, s * Tangente(k, 0, j), s * Tangente(k, 1, j), s * Tangente(k, 2, j),
             s * Tangente(k, 3, j), n, column);
      for (int i = 0; i < n; ++i) fjac[i + j * ldfjac] = ok ? column[i] : 0.0;
    }
  }
}

}  // namespace

void Gleichgewicht_Residuen_3(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                              int* iflag) {
  residuals(std::min(n, 3), x, fvec, fjac, ldfjac, iflag);
}

void Gleichgewicht_Residuen_4(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                              int* iflag) {
  residuals(std::min(n, 4), x, fvec, fjac, ldfjac, iflag);
}

void Init_Gleichgewicht_Start(const double* t, Dehnungsebene* plane) {
  if (plane == nullptr) return;
  *plane = Dehnungsebene{0, -0.0001, 0, 0};
  Querschnitt* q = Get_Suchkontext().querschnitt;
  double v[kQuerschnittswerte];
  Calc_Querschnittswerte(q, kAlleGruppen, 2, v);
  const double A = v[0], ys = v[1], zs = v[2], I1 = v[6], I2 = v[7], alpha = v[8];

  // The lines' own initial strains: the mean of the smallest and the largest.
  double lo = 0, hi = 0;
  bool any = false;
  if (q != nullptr) {
    Update_Querschnitt_Werte(q, 0);
    for (int i = 0; q->gruppen != nullptr && i < q->gruppen->count; ++i) {
      const auto* g = static_cast<const Querschnittsgruppe*>(q->gruppen->items[i]);
      if (g == nullptr || g->material == nullptr) continue;
      const unsigned typ = g->material->flags & 0x7FFFu;
      if (typ != 1 && typ != 2) continue;
      const double e = g->material->eigen_ebene[1];
      lo = any ? std::min(lo, e) : e;
      hi = any ? std::max(hi, e) : e;
      any = true;
    }
  }
  const double m = any ? (lo + hi) / 2 : 0;
  plane->eps0 = -0.0001 - m;
  if (t == nullptr) return;

  const double my = t[1] - zs * t[0], mz = t[2] + ys * t[0];
  const double c1 = I1 > 0 ? 1 / I1 : 1, c2 = I2 > 0 ? 1 / I2 : 1, cA = A > 0 ? 1 / A : 1;
  const double k1 = c1 * (mz * std::sin(alpha) + my * std::cos(alpha));
  const double k2 = c2 * (mz * std::cos(alpha) - my * std::sin(alpha));
  if (k1 == 0 && k2 == 0) return;
  plane->winkel = std::atan2(k2, k1) + alpha;
  const double g = cA * std::sqrt(I1 * I1 + I2 * I2);
  plane->kappa = g >= 0.0001 ? 0.01 / std::sqrt(g) : 1.0;
  plane->eps0 -= (ys * std::cos(plane->winkel) + zs * std::sin(plane->winkel)) * plane->kappa;
}

int Calc_Gleichgewicht(Querschnitt* q, const double* target, const Suchoptionen* options,
                       double steel_factor, Gleichgewichtsergebnis* result, int flags) {
  if (result == nullptr) return 0;
  if (q == nullptr || target == nullptr) {
    result->status = 1;
    return 0;
  }
  const int n = Anzahl_Unbekannte(q);
  const Suchoptionen o = options != nullptr ? *options : kStandardSuchoptionen;
  Suchkontext& c = Get_Suchkontext();
  c.toleranz2 = o.toleranz * o.toleranz;
  std::copy(target, target + 4, c.ziel_kopie);
  c.ziel = c.ziel_kopie;
  c.querschnitt = q;
  c.stahlfaktor = steel_factor;
  c.basis_gueltig = 0;

  double v[kQuerschnittswerte];
  Calc_Querschnittswerte(q, kAlleGruppen, 1, v);
  c.y_r = v[1];
  c.z_r = v[2];
  Calc_Residuenskalierung(target);
  scaled(c, target[0], target[1], target[2], target[3], 4, c.ziel_kopie);

  if (!(flags & kSucheStartAusErgebnis)) Init_Gleichgewicht_Start(target, &result->ebene);
  double x[4];
  Ebene_zu_Unbekannten(result->ebene, n, x);
  Solve_Suche(n == 4 ? Gleichgewicht_Residuen_4 : Gleichgewicht_Residuen_3, n, x, o,
               &result->residuum, &result->iterationen, &result->status);
  result->ebene = Unbekannte_zu_Ergebnisebene(x, n);
  End_Suche();
  return result->status == 0 ? 1 : 0;
}

int Calc_Gleichgewicht_Gesichert(Querschnitt* q, const double* target, double steel_factor,
                                 const Suchoptionen* options, Gleichgewichtsergebnis* result,
                                 int flags) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (q == nullptr || target == nullptr) return 0;
  if (Calc_Gleichgewicht(q, target, options, steel_factor, result, flags)) return 1;
  if (flags & kOhneTraglastRueckfall) return 0;

  int32_t n = result->iterationen;
  Traglastergebnis ultimate{};
  ultimate.status = 1;
  const int found = Calc_Traglastfaktor(q, target, steel_factor, options, &ultimate, 0, 1.0);
  n += ultimate.iterationen;
  const double mu = ultimate.lastfaktor;
  int ok = 0;
  if (found && mu != 0) {
    // From a small fraction of the ultimate state up to the state scaled onto the load.
    for (const double k : {8.0, 4.0, 2.0, 1.0}) {
      result->status = 1;
      const double v = 1 / (mu * k);
      const Dehnungsebene& u = ultimate.ebene;
      result->ebene = Dehnungsebene{u.winkel, v * u.eps0, v * u.kappa, v * u.lambda};
      Set_Materialebenenfaktor(v);
      ok = Calc_Gleichgewicht(q, target, options, steel_factor, result, kSucheStartAusErgebnis);
      Set_Materialebenenfaktor(1.0);
      n += result->iterationen;
      if (ok) break;
    }
  }
  result->iterationen = n;
  return ok;
}
