// Steel factor of a reinforcement design (see design.h).
#include "xsection/design.h"

#include <algorithm>
#include <cmath>

#include "xsection/limit_strains.h"
#include "xsection/resultants.h"
#include "xsection/search_context.h"
#include "xsection/section_values.h"
#include "xsection/ultimate_load.h"

namespace {

constexpr int kAlleGruppen = kWahlBeton | kWahlStahlOptionen | kWahlStahl | kWahlSonstige;
constexpr double kKleinsterFaktor = 1e-10;  // the logarithms of the bounds start here
// A safeguard: the bracket closes long before (each step at least halves the stale end's
// defect), but the search never runs without end on a capacity that does not settle.
constexpr int kHoechstSchritte = 100;

// One end of the bracket: the capacity state at the factor ρ and its defect μ/γ − 1.
struct Stand {
  Traglastergebnis t;
  double rho, e;
};

double gamma_of(Querschnitt* q, const Dehnungsebene& plane, double given) {
  double g = given;
  Get_Sicherheitsbeiwert(q, &plane, given, &g, nullptr);
  return g;
}

double rho_of(const Suchkontext& c, double u3) {
  return std::exp(std::clamp(u3, c.faktorgrenzen[2], c.faktorgrenzen[3]));
}

// The force residuals of the resultants R without the target: scaled, moments about the
// context's reference point.
void force_part(const Suchkontext& c, const Schnittgroessen& R, double* f) {
  f[0] = c.skalierung[0] * R.N;
  f[1] = c.skalierung[1] * (R.My - c.z_r * R.N);
  f[2] = c.skalierung[2] * (R.Mz + c.y_r * R.N);
}

double utilisation(Querschnitt* q, const Dehnungsebene& p) {
  Ausnutzung a{};
  return xsection::Calc_Ausnutzung(q, &p, &a) ? a.wert : 1.0;
}

Dehnungsebene secant_plane(const Dehnungsebene& a, const Dehnungsebene& b, double w) {
  const double gy = w * b.kappa * std::cos(b.winkel) + (1 - w) * a.kappa * std::cos(a.winkel);
  const double gz = w * b.kappa * std::sin(b.winkel) + (1 - w) * a.kappa * std::sin(a.winkel);
  Dehnungsebene p{0, w * b.eps0 + (1 - w) * a.eps0, std::hypot(gy, gz), 0};
  if (p.kappa != 0) p.winkel = std::atan2(gz, gy);
  return p;
}

// The coupled solve from the plane in the result and its factor; 1 when converged.
int coupled_solve(Querschnitt* q, const double* F, const Suchoptionen* options, double given,
                  double rho_start, Bemessungsergebnis* result) {
  Suchkontext& c = Get_Suchkontext();
  const Suchoptionen o = options != nullptr ? *options : kStandardSuchoptionen;
  c.toleranz2 = o.toleranz * o.toleranz;
  std::copy(F, F + 4, c.ziel_kopie);
  c.ziel = c.ziel_kopie;
  c.querschnitt = q;
  c.stahlfaktor = 1.0;
  c.sicherheitsfaktor = given;
  double v[kQuerschnittswerte];
  Calc_Querschnittswerte(q, kAlleGruppen, 1, v);
  c.y_r = v[1];
  c.z_r = v[2];
  Calc_Residuenskalierung(F);
  c.ziel_kopie[0] = c.skalierung[0] * F[0];
  c.ziel_kopie[1] = c.skalierung[1] * (F[1] - c.z_r * F[0]);
  c.ziel_kopie[2] = c.skalierung[2] * (F[2] + c.y_r * F[0]);
  c.ziel_kopie[3] = c.skalierung[3] * F[3];

  Traglastergebnis& t = result->traglast;
  double x[4];
  Ebene_zu_Unbekannten(t.ebene, 3, x);
  x[3] = std::log(std::max(std::clamp(rho_start, c.faktorgrenzen[0], c.faktorgrenzen[1]),
                           kKleinsterFaktor));
  Solve_Suche(Bemessung_Residuen, 4, x, o, &t.residuum, &t.iterationen, &t.status);
  result->stahlfaktor = rho_of(c, x[3]);
  result->ergebnis = kBemessungGefunden;
  t.ebene = Unbekannte_zu_Ergebnisebene(x, 3);
  Calc_Schnittgroessen(q, &t.ebene, result->stahlfaktor, &t.schnittgroessen);
  const Schnittgroessen& R = t.schnittgroessen;
  const double FF = F[0] * F[0] + F[1] * F[1] + F[2] * F[2];
  t.lastfaktor = FF != 0 ? (F[0] * R.N + F[1] * R.My + F[2] * R.Mz) / FF : 0;
  End_Suche();
  return t.status == 0 ? 1 : 0;
}

}  // namespace

double Sicherheitsbeiwert_DIN1045(double steel_strain) {
  const double x = steel_strain * 0.11666666666666665;  // 0.35 over 3 ‰
  if (x > 0.35) return 1.75;
  if (x < 0) return 2.1;
  return 2.1 - x;
}

int Get_Sicherheitsbeiwert(Querschnitt* q, const Dehnungsebene* plane, double given,
                           double* gamma, Extremdehnungen* extremes) {
  if (q == nullptr || plane == nullptr) return 0;
  if (given > 0 && extremes == nullptr) {
    if (gamma != nullptr) *gamma = given;
    return 1;
  }
  Extremdehnungen local{};
  Extremdehnungen* e = extremes != nullptr ? extremes : &local;
  const int ok = Get_Extremdehnungen(q, plane, e);
  if (gamma != nullptr) *gamma = given > 0 ? given : Sicherheitsbeiwert_DIN1045(e->stahlMax);
  return ok;
}

void Bemessung_Residuen(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                        int* iflag) {
  if (n < 4 || (*iflag != 1 && *iflag != 2)) return;
  Suchkontext& c = Get_Suchkontext();
  Querschnitt* q = c.querschnitt;
  const Dehnungsebene plane = Unbekannte_zu_Ebene(x, 3);
  const double rho = rho_of(c, x[3]);
  if (*iflag == 1) {
    const double gamma = gamma_of(q, plane, c.sicherheitsfaktor);
    Schnittgroessen R{};
    Count_Funktionsauswertung();
    Calc_Schnittgroessen(q, &plane, rho, &R);
    force_part(c, R, fvec);
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
      fvec[i] -= gamma * c.ziel_kopie[i];
      sum += fvec[i] * fvec[i];
    }
    fvec[3] = 1 - utilisation(q, plane);
    sum += fvec[3] * fvec[3];
    if (sum <= c.toleranz2) *iflag = -1;
    return;
  }

  // γ is held fixed: the tangent is that of the resultants alone.
  Schnittgroessen_Steifigkeit k;
  if (c.zaehlung != 0) ++c.tangentenauswertungen;
  if (!Calc_Schnittgroessen_Steifigkeit(q, &plane, rho, &k)) {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) fjac[i + j * ldfjac] = 0;
    return;
  }
  for (int j = 0; j < 3; ++j) {
    const double s = j == 0 ? -1.0 : 1.0;  // u0 = −eps0
    const Schnittgroessen d{s * Tangente(k, 0, j), s * Tangente(k, 1, j), s * Tangente(k, 2, j),
                            0};
    force_part(c, d, &fjac[j * ldfjac]);
    double lower[4] = {x[0], x[1], x[2], x[3]}, upper[4] = {x[0], x[1], x[2], x[3]};
    lower[j] -= 0.001;
    upper[j] += 0.001;
    fjac[3 + j * ldfjac] = (utilisation(q, Unbekannte_zu_Ebene(lower, 3)) -
                            utilisation(q, Unbekannte_zu_Ebene(upper, 3))) *
                           500;
  }
  // By u3 = ln ρ: the step to 1.1·ρ is ln 1.1 in u3. This evaluation is not counted.
  Schnittgroessen R11{};
  Calc_Schnittgroessen(q, &plane, 1.1 * rho, &R11);
  double f11[3], f[3];
  force_part(c, R11, f11);
  force_part(c, k.s, f);
  for (int i = 0; i < 3; ++i) fjac[i + 3 * ldfjac] = (f11[i] - f[i]) / std::log(1.1);
  fjac[3 + 3 * ldfjac] = 0;
}

int Calc_Bewehrungsfaktor(Querschnitt* q, const double* F, const Bemessungsvorgaben* vorgaben,
                          const Suchoptionen* options, Bemessungsergebnis* result) {
  if (result == nullptr) return 0;
  Traglastergebnis& t = result->traglast;
  t.status = 1;
  if (F == nullptr || vorgaben == nullptr || q == nullptr) return 0;
  const double lo = std::max(vorgaben->unten, 0.0), hi = std::max(lo, vorgaben->oben);
  const double given = vorgaben->sicherheit;
  Suchkontext& c = Get_Suchkontext();
  c.faktorgrenzen[0] = lo;
  c.faktorgrenzen[1] = hi;
  c.faktorgrenzen[2] = std::log(std::max(lo, kKleinsterFaktor));
  c.faktorgrenzen[3] = std::log(std::max(hi, kKleinsterFaktor));

  int32_t n = 0;
  int32_t code = kBemessungGefunden;
  double rho = hi;
  auto finish = [&] {
    result->ergebnis = code;
    result->stahlfaktor = rho;
    t.iterationen = n;
    return t.status == 0 ? 1 : 0;
  };
  // The capacity at a factor, first from the plane in the result, then without a start.
  auto capacity = [&](double factor, bool from_result) {
    int ok = Calc_Traglastfaktor(q, F, factor, options, &t, from_result ? 1 : 0, 1.0);
    n += t.iterationen;
    if (!ok && from_result) {
      ok = Calc_Traglastfaktor(q, F, factor, options, &t, 0, 1.0);
      n += t.iterationen;
    }
    return ok != 0;
  };

  if (!Calc_Traglastfaktor(q, F, hi, options, &t, 0, 1.0)) {
    code = kBemessungTraglastFehler;
    return finish();
  }
  n = t.iterationen;
  const double r = t.lastfaktor / gamma_of(q, t.ebene, given);
  if (r < 0.999) {
    code = kBemessungObereReichtNicht;
    return finish();
  }
  if (r <= 1.001) return finish();

  Stand A{t, hi, r - 1};
  Stand B = A;
  B.t.ebene.eps0 = 0;
  B.t.ebene.kappa = 0;
  B.rho = 0;
  B.e = -1;  // no reinforcement, no capacity
  double limit = 3, e_prev = -1;
  for (int step = 0; step < kHoechstSchritte; ++step) {
    const double rho_hi = std::max(A.rho, B.rho), rho_lo = std::min(A.rho, B.rho);
    const double delta = (rho_lo + 1) * 0.001;
    if (std::fabs(rho_hi - rho_lo) <= delta) break;
    if (rho_hi <= lo + delta) {
      // The requirement lies at or below the lower factor.
      const Stand& E = A.rho == rho_hi ? A : B;
      code = kBemessungUntereGrenze;
      if (rho_hi < lo - delta) {
        t.ebene = E.t.ebene;
        if (capacity(lo, true)) {
          rho = lo;
          return finish();
        }
      }
      const int32_t summed = n;
      t = E.t;
      n = summed;
      rho = rho_hi;
      return finish();
    }

    const double w = A.e / (A.e - B.e);
    const double rho_new = w * B.rho + (1 - w) * A.rho;
    const Dehnungsebene plane = secant_plane(A.t.ebene, B.t.ebene, w);
    if (std::fabs(A.e - e_prev) < limit) {
      t.ebene = plane;
      t.status = 1;
      const int ok = coupled_solve(q, F, options, given, rho_new, result);
      n += t.iterationen;
      if (ok) {
        rho = result->stahlfaktor;
        return finish();
      }
      limit /= 2;
    }

    t.ebene = plane;
    if (!capacity(rho_new, true)) {
      code = kBemessungTraglastFehler;
      rho = rho_new;
      return finish();
    }
    const double e_new = t.lastfaktor / gamma_of(q, t.ebene, given) - 1;
    if (std::fabs(e_new) <= 0.001) {
      rho = rho_new;
      return finish();
    }
    if ((e_new < 0) != (A.e < 0)) {
      B = A;
      e_prev = A.e;
    } else {
      const double m = 1 - e_new / A.e;
      B.e = e_new / A.e < 1 ? B.e * m : B.e / 2;  // Anderson–Björck
    }
    A = Stand{t, rho_new, e_new};
  }
  const Stand& larger = A.rho >= B.rho ? A : B;
  t = larger.t;
  rho = larger.rho;
  code = kBemessungGefunden;
  return finish();
}
