// Limit state along a load direction (see limit_direction.h).
#include "xsection/limit_direction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "xsection/equilibrium.h"
#include "xsection/limit_strains.h"
#include "xsection/resultants.h"
#include "xsection/search_context.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSchrittD = 0.001;    // difference steps of the Jacobians

double dot(const double* a, const double* b, int k) {
  double s = 0;
  for (int i = 0; i < k; ++i) s += a[i] * b[i];
  return s;
}

// The resultants with moments about the context's reference point; k = 3 or 4 components.
void about_reference(const Suchkontext& c, const Schnittgroessen& r, int k, double* out) {
  out[0] = r.N;
  out[1] = r.My - c.z_r * r.N;
  out[2] = r.Mz + c.y_r * r.N;
  if (k > 3) out[3] = r.Nv;
}

// Unit vector of R; a zero R takes (sign, 0, 0, 0). Answers |R|.
double unit(const double* R, int k, double sign, double* q) {
  const double n = std::sqrt(dot(R, R, k));
  for (int i = 0; i < k; ++i) q[i] = n > 0 ? R[i] / n : (i == 0 ? sign : 0.0);
  return n;
}

void set_target(Suchkontext& c, Querschnitt* q, const double* F, const Suchoptionen& o,
                double steel_factor, double y_r, double z_r) {
  c.toleranz2 = o.toleranz * o.toleranz;
  c.stahlfaktor = steel_factor;
  c.querschnitt = q;
  c.basis_gueltig = 0;
  c.ziel_kopie[0] = F[0];
  c.ziel_kopie[1] = F[1] - z_r * F[0];
  c.ziel_kopie[2] = F[2] + y_r * F[0];
  c.ziel_kopie[3] = F[3];
  c.ziel = c.ziel_kopie;
  c.y_r = y_r;
  c.z_r = z_r;
  for (double& s : c.skalierung) s = 1.0;
}

// τ − u of a plane, 0 when its utilisation is not available.
double utilisation_gap(const Suchkontext& c, const Dehnungsebene& p) {
  Ausnutzung a;
  if (!xsection::Calc_Ausnutzung(c.querschnitt, &p, &a)) return 0;
  return c.ziel_ausnutzung - a.wert;
}

void plane_residuals(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                     int* iflag) {
  if (*iflag != 1 && *iflag != 2) return;
  Suchkontext& c = Get_Suchkontext();
  if (!c.basis_gueltig) Build_Richtungsbasis(nullptr);
  const int dirs = n - 1;
  const Dehnungsebene plane = Unbekannte_zu_Ebene(x, n);
  double R[4], q[4];
  if (*iflag == 1) {
    Schnittgroessen r{};
    Search_Schnittgroessen(plane, &r);
    about_reference(c, r, n, R);
    unit(R, n, plane.eps0 < 0 ? -1.0 : 1.0, q);
    for (int i = 0; i < dirs; ++i) fvec[i] = dot(q, c.basis[i + 1], n);
    fvec[dirs] = utilisation_gap(c, plane);
    if (dot(fvec, fvec, n) <= c.toleranz2) *iflag = -1;
    return;
  }
  Schnittgroessen_Steifigkeit t;
  if (!Search_Steifigkeit(plane, &t)) {
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) fjac[i + j * ldfjac] = 0;
    return;
  }
  about_reference(c, t.s, n, R);
  const double nR = unit(R, n, plane.eps0 < 0 ? -1.0 : 1.0, q);
  double f[3];
  for (int i = 0; i < dirs; ++i) f[i] = dot(q, c.basis[i + 1], n);
  for (int j = 0; j < n; ++j) {
    const double s = j == 0 ? -1.0 : 1.0;  // u0 = −eps0
    const double G[4] = {s * Tangente(t, 0, j), s * (Tangente(t, 1, j) - c.z_r * Tangente(t, 0, j)),
                         s * (Tangente(t, 2, j) + c.y_r * Tangente(t, 0, j)),
                         s * Tangente(t, 3, j)};
    const double qG = dot(q, G, n);
    for (int i = 0; i < dirs; ++i)
      fjac[i + j * ldfjac] = nR > 0 ? (dot(c.basis[i + 1], G, n) - f[i] * qG) / nR : 0.0;
    double up[4], down[4];
    std::copy(x, x + n, up);
    std::copy(x, x + n, down);
    up[j] += kSchrittD;
    down[j] -= kSchrittD;
    fjac[dirs + j * ldfjac] = (utilisation_gap(c, Unbekannte_zu_Ebene(up, n)) -
                               utilisation_gap(c, Unbekannte_zu_Ebene(down, n))) *
                              500;
  }
}

// The direction residuals of the limit state (φ, d); false when it cannot be evaluated.
bool direction_residuals(const Suchkontext& c, double d, double phi, double* f) {
  Count_Funktionsauswertung();
  Schnittgroessen r{};
  const HuellAnfrage at{phi, d};
  if (!Calc_Schnittgroessen_Bereich(c.querschnitt, &at, c.stahlfaktor, &r)) {
    f[0] = f[1] = 0;
    return false;
  }
  double R[3], q[3];
  about_reference(c, r, 3, R);
  unit(R, 3, d >= 16 ? 1.0 : -1.0, q);
  f[0] = dot(q, c.basis[1], 3);
  f[1] = dot(q, c.basis[2], 3);
  return true;
}

// Cosine between (N, My, Mz) of the limit state (φ, d) and of F; 0 when either is zero or
// the state cannot be had.
double cosine(Querschnitt* q, const double* F, double phi, double d, double steel_factor) {
  Schnittgroessen r{};
  const HuellAnfrage at{phi, d};
  Calc_Schnittgroessen_Bereich(q, &at, steel_factor, &r);
  const double R[3] = {r.N, r.My, r.Mz};
  const double nr = std::sqrt(dot(R, R, 3)), nf = std::sqrt(dot(F, F, 3));
  return nr > 0 && nf > 0 ? dot(R, F, 3) / (nr * nf) : 0.0;
}

bool in_range(double d) { return d >= 0 && d <= 33; }

}  // namespace

int Init_Grenzrichtung(Querschnitt* q, const double* F, double* out, double steel_factor,
                       double y_r, double z_r) {
  if (q == nullptr || out == nullptr) return 0;
  const double zero[4] = {0, 0, 0, 0};
  if (F == nullptr) F = zero;
  Suchkontext& c = Get_Suchkontext();
  const double saved_y = c.y_r, saved_z = c.z_r;
  double saved_s[4];
  std::copy(c.skalierung, c.skalierung + 4, saved_s);
  c.y_r = y_r;
  c.z_r = z_r;

  const double N = F[0], my = F[1] - z_r * N, mz = F[2] + y_r * N;
  const double M = std::sqrt(my * my + mz * mz);
  double d0 = 16;
  if (N != 0 || M != 0) {
    const double a = std::atan2(N, M) * 9.549296585513721;
    d0 = a > 4 ? 20 : (a < -15 ? 1 : 16 + a);
  }

  // Moments per unit gradient of two limit states, turned a quarter apart.
  auto trial = [&](double phi, bool first, double* e, double* g) {
    const HuellAnfrage at{phi, d0};
    Dehnungsebene p{};
    Schnittgroessen r{};
    if (Calc_Ebene_Bereich(q, &at, &p) && Calc_Schnittgroessen_Bereich(q, &at, steel_factor, &r) &&
        p.kappa != 0) {
      const double s = 1 / ((first ? std::cos(phi) : std::sin(phi)) * p.kappa);
      *e = (r.My - z_r * r.N) * s;
      *g = (r.Mz + y_r * r.N) * s;
    } else {
      *e = first ? 1 : 0;
      *g = first ? 0 : 1;
    }
  };
  double e1, g1, e2, g2;
  trial(mz < 0 ? 0 : kPi, true, &e1, &g1);
  trial(my < 0 ? -kPi / 2 : kPi / 2, false, &e2, &g2);
  const double D = e1 * g2 - g1 * e2;
  double phi0 = 0;
  if (D == 0) {
    phi0 = M != 0 ? std::atan2(mz, my) + kPi / 2 : 0;
  } else {
    const double k1 = (g2 * my - e2 * mz) / D, k2 = (e1 * mz - g1 * my) / D;
    phi0 = k1 == 0 && k2 == 0 ? 0 : std::atan2(k2, k1);
  }

  // Walk in d while the resultants turn towards F.
  const double c0 = cosine(q, F, phi0, d0, steel_factor);
  double d = d0;
  if (c0 < 0.5) {
    double s = N > 0 ? 0.5 : -0.5;
    double cp = in_range(d0 + s) ? cosine(q, F, phi0, d0 + s, steel_factor) : c0;
    if (in_range(d0 - s)) {
      const double cm = cosine(q, F, phi0, d0 - s, steel_factor);
      if (cm > cp) {
        s = -s;
        cp = cm;
      }
    }
    if (cp > c0) {
      d = d0 + s;
      double best = cp;
      while (in_range(d + s)) {
        const double next = cosine(q, F, phi0, d + s, steel_factor);
        if (!(next > best)) break;
        best = next;
        d += s;
      }
    }
  }
  out[0] = phi0;
  out[1] = d;

  c.y_r = saved_y;
  c.z_r = saved_z;
  std::copy(saved_s, saved_s + 4, c.skalierung);
  return 1;
}

void Grenzzustand_Residuen_3(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                             int* iflag) {
  plane_residuals(std::min(n, 3), x, fvec, fjac, ldfjac, iflag);
}

void Grenzzustand_Residuen_4(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                             int* iflag) {
  plane_residuals(std::min(n, 4), x, fvec, fjac, ldfjac, iflag);
}

void Grenzrichtung_Residuen(int, const double* x, double* fvec, double* fjac, int ldfjac,
                            int* iflag) {
  Suchkontext& c = Get_Suchkontext();
  const double d = x[0], phi = x[1];
  if (*iflag == 3) {
    double b = 2;
    // Shorter steps in d towards the ends of its range 0 … 33.
    if (!(d > 3 && d < 30))
      b = std::clamp(d <= 3 ? std::fabs(d) / 2 : std::fabs(33 - d) / 2, 0.5, 2.0);
    const double rd = fvec[0] / b, rp = fvec[1] * 2.857142857142857;
    const double E = rd * rd + rp * rp;
    if (E > 1) {
      const double root = std::sqrt(E);
      fvec[0] /= root;
      fvec[1] /= root;
    }
    return;
  }
  if (*iflag != 1 && *iflag != 2) return;
  if (!c.basis_gueltig) Build_Richtungsbasis(nullptr);
  if (*iflag == 1) {
    if (direction_residuals(c, d, phi, fvec) && dot(fvec, fvec, 2) <= c.toleranz2) *iflag = -1;
    return;
  }
  for (int j = 0; j < 2; ++j) fjac[j * ldfjac] = fjac[1 + j * ldfjac] = 0;
  double f[2], fd[2], fm[2], fp[2];
  if (!direction_residuals(c, d, phi, f) || !direction_residuals(c, d - kSchrittD, phi, fd))
    return;
  fjac[0] = (f[0] - fd[0]) * 1000;
  fjac[1] = (f[1] - fd[1]) * 1000;
  if (!direction_residuals(c, d, phi - kSchrittD, fm) ||
      !direction_residuals(c, d, phi + kSchrittD, fp))
    return;
  fjac[ldfjac] = (fp[0] - fm[0]) * 500;
  fjac[1 + ldfjac] = (fp[1] - fm[1]) * 500;
}

int Calc_Grenzzustand_Ebene(Querschnitt* q, const double* F, const Suchoptionen* options,
                            double steel_factor, double y_r, double z_r, Traglastergebnis* result,
                            int flags, double tau) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (q == nullptr || F == nullptr) return 0;
  const int n = Anzahl_Unbekannte(q);
  Suchkontext& c = Get_Suchkontext();
  const double saved_tau = c.ziel_ausnutzung;
  c.ziel_ausnutzung = tau;
  const Suchoptionen o = options != nullptr ? *options : kStandardSuchoptionen;
  set_target(c, q, F, o, steel_factor, y_r, z_r);

  if (!(flags & kSucheStartAusErgebnis)) {
    result->ebene = Dehnungsebene{};
    double start[2];
    Init_Grenzrichtung(q, F, start, steel_factor, y_r, z_r);
    const HuellAnfrage at{start[0], start[1]};
    Dehnungsebene p{};
    if (Calc_Ebene_Bereich(q, &at, &p)) {
      p.lambda = 0;
      result->ebene = p;
      if (n == 4 && F[3] != 0) {
        // Bring in the multiplier of the initial strains: combine the pure initial-strain
        // state with the limit planes scaled to the target utilisation.
        Dehnungsebene P{0, 0, 0, F[3] >= 0 ? -10.0 : 10.0};
        Ausnutzung a;
        if (xsection::Calc_Ausnutzung(q, &P, &a) && a.wert > 0) P.lambda *= tau / a.wert;
        Schnittgroessen rp{};
        Calc_Schnittgroessen(q, &P, steel_factor, &rp);
        Dehnungsebene& current = result->ebene;
        for (int scaling = 1; scaling <= 11; ++scaling) {
          if (!xsection::Calc_Ausnutzung(q, &current, &a) || a.wert <= 0) break;
          const double f = tau / a.wert;
          const Dehnungsebene Q{current.winkel, current.eps0 * f, current.kappa * f,
                                current.lambda * f};
          if (scaling == 11) break;
          Schnittgroessen rq{};
          Calc_Schnittgroessen(q, &Q, steel_factor, &rq);
          const double vp[4] = {rp.N, rp.My, rp.Mz, rp.Nv}, vq[4] = {rq.N, rq.My, rq.Mz, rq.Nv};
          const double g11 = dot(vp, vp, 4), g12 = dot(vp, vq, 4), g22 = dot(vq, vq, 4);
          const double h1 = dot(F, vp, 4), h2 = dot(F, vq, 4);
          const double D = g11 * g22 - g12 * g12;
          if (D == 0) break;
          const double ca = (g22 * h1 - g12 * h2) / D, cb = (g11 * h2 - g12 * h1) / D;
          const Dehnungsebene pa{P.winkel, P.eps0 * ca, P.kappa * ca, P.lambda * ca};
          const Dehnungsebene qb{Q.winkel, Q.eps0 * cb, Q.kappa * cb, Q.lambda * cb};
          Add_Dehnungsebenen(&pa, &qb, &current);
          P = Q;
          rp = rq;
        }
      }
    }
  }

  double x[4];
  Ebene_zu_Unbekannten(result->ebene, n, x);
  Solve_Suche(n == 4 ? Grenzzustand_Residuen_4 : Grenzzustand_Residuen_3, n, x, o,
               &result->residuum, &result->iterationen, &result->status);
  result->ebene = Unbekannte_zu_Ergebnisebene(x, n);
  result->schnittgroessen = Schnittgroessen{};
  Calc_Schnittgroessen(q, &result->ebene, steel_factor, &result->schnittgroessen);
  const Schnittgroessen& r = result->schnittgroessen;
  const double R[4] = {r.N, r.My, r.Mz, r.Nv};
  result->lastfaktor = Lastfaktor(R, F, 4);
  result->ausnutzung = tau;
  End_Suche();
  c.ziel_ausnutzung = saved_tau;
  return result->status == 0 ? 1 : 0;
}

int Calc_Grenzzustand_Richtung(Querschnitt* q, const double* F, const Suchoptionen* options,
                               double steel_factor, double y_r, double z_r,
                               Richtungsergebnis* result, int flags) {
  if (result == nullptr) return 0;
  result->status = 1;
  if (q == nullptr || F == nullptr) return 0;
  const Suchoptionen o = options != nullptr ? *options : kStandardSuchoptionen;
  Suchkontext& c = Get_Suchkontext();
  set_target(c, q, F, o, steel_factor, y_r, z_r);
  if (!(flags & kSucheStartAusErgebnis)) {
    double start[2];
    Init_Grenzrichtung(q, F, start, steel_factor, y_r, z_r);
    result->winkel = start[0];
    result->d = start[1];
  }
  double x[2] = {result->d, result->winkel};
  Solve_Suche(Grenzrichtung_Residuen, 2, x, o, &result->residuum, &result->iterationen,
               &result->status);
  result->d = x[0];
  result->winkel = std::fmod(x[1], 2 * kPi);
  if (result->winkel < 0) result->winkel += 2 * kPi;
  result->schnittgroessen = Schnittgroessen{};
  const HuellAnfrage at{result->winkel, result->d};
  Calc_Schnittgroessen_Bereich(q, &at, steel_factor, &result->schnittgroessen);
  const Schnittgroessen& r = result->schnittgroessen;
  const double R[3] = {r.N, r.My, r.Mz};
  result->lastfaktor = Lastfaktor(R, F, 3);
  End_Suche();
  return result->status == 0 ? 1 : 0;
}

int Calc_Grenzzustand_Lastrichtung(Querschnitt* q, const double* F, double steel_factor,
                                   const Suchoptionen* options, Richtungsergebnis* result,
                                   int flags) {
  if (q == nullptr || F == nullptr || result == nullptr) return 0;
  double y_r = 0, z_r = 0, c = 1, G[4];
  Prepare_Lastrichtung(q, F, steel_factor, &y_r, &z_r, nullptr, &c, G);
  result->status = 1;
  const int ok = Calc_Grenzzustand_Richtung(q, G, options, steel_factor, y_r, z_r, result, flags);
  result->lastfaktor *= c;
  return ok;
}
