// Search context and common operations of the strength searches (see search_context.h).
#include "xsection/search_context.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "xsection/limit_strains.h"
#include "xsection/powell_solver.h"
#include "xsection/reference.h"
#include "xsection/resultants.h"
#include "xsection/section_values.h"

namespace {

constexpr int kAlleGruppen = kWahlBeton | kWahlStahlOptionen | kWahlStahl | kWahlSonstige;

Suchkontext fresh_context() {
  Suchkontext c{};
  for (double& s : c.skalierung) s = 1.0;
  c.ziel_ausnutzung = 1.0;
  c.sicherheitsfaktor = 1.0;
  return c;
}

Suchkontext context = fresh_context();

double norm(const double* v, int k) {
  double s = 0;
  for (int i = 0; i < k; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

double dot(const double* a, const double* b, int k) {
  double s = 0;
  for (int i = 0; i < k; ++i) s += a[i] * b[i];
  return s;
}

double reciprocal(double v) { return v > 0 ? 1 / v : 1; }

}  // namespace

Suchkontext& Get_Suchkontext() { return context; }

void Reset_Search_State() { context = fresh_context(); }

void Calc_Residuenskalierung(const double* t) {
  double v[kQuerschnittswerte];
  Calc_Querschnittswerte(context.querschnitt, kAlleGruppen, 3, v);
  const double a = reciprocal(v[0]);
  const double r = reciprocal(std::sqrt(v[6] * v[6] + v[7] * v[7]));
  const double w = reciprocal(v[9]);
  const double my = t[1] - v[2] * t[0], mz = t[2] + v[1] * t[0];
  const double sum = a * t[0] * t[0] + r * (my * my + mz * mz) + w * t[3] * t[3];
  if (sum > 0) {
    context.skalierung[0] = std::sqrt(a / sum);
    context.skalierung[1] = context.skalierung[2] = std::sqrt(r / sum);
    context.skalierung[3] = std::sqrt(w / sum);
  } else {
    for (double& s : context.skalierung) s = 1.0;
  }
}

void Build_Richtungsbasis(const double* target) {
  const double* t = target != nullptr ? target : context.ziel;
  const double zero[4] = {0, 0, 0, 0};
  if (t == nullptr) t = zero;
  double (&e)[4][4] = context.basis;
  const double length = norm(t, 4);
  for (int k = 0; k < 4; ++k) e[0][k] = length > 0 ? t[k] / length : (k == 0 ? 1 : 0);

  // Leave out the axis most nearly parallel to the target (the later axis on a tie).
  int excluded = 3;
  for (int k = 2; k >= 0; --k)
    if (std::fabs(1 - e[0][k] * e[0][k]) < std::fabs(1 - e[0][excluded] * e[0][excluded]))
      excluded = k;

  int fallback[3];
  fallback[0] = excluded == 0 ? 1 : 0;
  fallback[1] = excluded <= 1 ? 2 : 1;
  fallback[2] = excluded != 3 ? 3 : 2;
  int m = 1;
  for (int axis = 0; axis < 4; ++axis) {
    if (axis == excluded) continue;
    double v[4];
    for (int k = 0; k < 4; ++k) v[k] = (k == axis ? 1 : 0) - e[0][axis] * e[0][k];
    for (int p = 1; p < m; ++p) {
      const double c = dot(v, e[p], 4);
      for (int k = 0; k < 4; ++k) v[k] -= c * e[p][k];
    }
    const double l = norm(v, 4);
    for (int k = 0; k < 4; ++k) e[m][k] = l != 0 ? v[k] / l : (k == fallback[m - 1] ? 1 : 0);
    ++m;
  }
  context.basis_gueltig = 1;
}

int Prepare_Lastrichtung(Querschnitt* q, const double* F, double steel_factor, double* y_r,
                         double* z_r, double* S, double* c, double* normalised) {
  if (q == nullptr || F == nullptr || y_r == nullptr || z_r == nullptr) return 0;
  double yr = 0, zr = 0;
  double n_max = std::fabs(F[0]), nv_max = std::fabs(F[3]);
  Schnittgroessen u{};
  const HuellAnfrage uniform{0, F[0] > 0 ? 33.0 : 0.0};
  if (Calc_Schnittgroessen_Bereich(q, &uniform, steel_factor, &u)) {
    // The point of action of the uniform limit state.
    if (std::fabs(u.N) > 1e-6 * std::sqrt(u.My * u.My + u.Mz * u.Mz)) {
      yr = -u.Mz / u.N;
      zr = u.My / u.N;
    }
    n_max = std::max(n_max, std::fabs(u.N));
    nv_max = std::max(nv_max, std::fabs(u.Nv));
  }
  if (Has_Querschnitt_Vordehnungen(q)) {
    Dehnungsebene p{0, 0, 0, F[3] < 0 ? 10.0 : -10.0};
    Ausnutzung a;
    if (xsection::Calc_Ausnutzung(q, &p, &a) && a.wert > 0) p.lambda /= a.wert;
    Schnittgroessen r{};
    Calc_Schnittgroessen(q, &p, steel_factor, &r);
    nv_max = std::max(nv_max, std::fabs(r.Nv));
  }
  const double my = F[1] - zr * F[0], mz = F[2] + yr * F[0];
  double my_max = std::fabs(my), mz_max = std::fabs(mz);
  Schnittgroessen s{};
  const HuellAnfrage about_y{my < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2, 12};
  if (Calc_Schnittgroessen_Bereich(q, &about_y, steel_factor, &s))
    my_max = std::max(my_max, std::fabs(s.My - zr * s.N));
  s = Schnittgroessen{};
  const HuellAnfrage about_z{mz < 0 ? 0.0 : std::numbers::pi, 12};
  if (Calc_Schnittgroessen_Bereich(q, &about_z, steel_factor, &s))
    mz_max = std::max(mz_max, std::fabs(s.Mz + yr * s.N));

  const double magnitudes[4] = {n_max, my_max, mz_max, nv_max};
  const double m = 0.001 * norm(magnitudes, 4), f = norm(F, 4);
  const double factor = m <= f ? 1.0 : (m >= 1e6 * f ? 1e6 : m / f);
  *y_r = yr;
  *z_r = zr;
  if (S != nullptr) std::copy(magnitudes, magnitudes + 4, S);
  if (c != nullptr) *c = factor;
  if (normalised != nullptr)
    for (int k = 0; k < 4; ++k) normalised[k] = factor * F[k];
  return 1;
}

void Reset_Auswertungszaehler() {
  context.funktionsauswertungen = 0;
  context.tangentenauswertungen = 0;
}

void Get_Auswertungszaehler(int32_t* functions, int32_t* tangents) {
  if (functions != nullptr) *functions = context.funktionsauswertungen;
  if (tangents != nullptr) *tangents = context.tangentenauswertungen;
}

int32_t Set_Auswertungszaehlung(int32_t on) {
  const int32_t previous = context.zaehlung;
  context.zaehlung = on;
  return previous;
}

void Festigkeit_Leer() {}

int Anzahl_Unbekannte(Querschnitt* q) {
  // The section's mark of active initial strains is one of its cached values.
  Update_Querschnitt_Werte(q, 0);
  return Has_Querschnitt_Vordehnungen(q) ? 4 : 3;
}

void Ebene_zu_Unbekannten(const Dehnungsebene& p, int n, double* u) {
  u[0] = -p.eps0;
  u[1] = p.kappa * std::cos(p.winkel);
  u[2] = p.kappa * std::sin(p.winkel);
  if (p.kappa == 0) u[1] = u[2] = 0;
  if (n > 3) u[3] = p.lambda;
}

Dehnungsebene Unbekannte_zu_Ebene(const double* u, int n) {
  Dehnungsebene p{0, -u[0], std::sqrt(u[1] * u[1] + u[2] * u[2]), n > 3 ? u[3] : 0.0};
  if (p.kappa != 0) p.winkel = std::atan2(u[2], u[1]);
  return p;
}

Dehnungsebene Unbekannte_zu_Ergebnisebene(const double* u, int n) {
  Dehnungsebene p = Unbekannte_zu_Ebene(u, n);
  if (p.winkel < 0) p.winkel += 2 * std::numbers::pi;
  return p;
}

void Count_Funktionsauswertung() {
  if (context.zaehlung != 0) ++context.funktionsauswertungen;
}

int Search_Schnittgroessen(const Dehnungsebene& plane, Schnittgroessen* out) {
  Count_Funktionsauswertung();
  return Calc_Schnittgroessen(context.querschnitt, &plane, context.stahlfaktor, out);
}

int Search_Steifigkeit(const Dehnungsebene& plane, Schnittgroessen_Steifigkeit* out) {
  if (context.zaehlung != 0) ++context.tangentenauswertungen;
  return Calc_Schnittgroessen_Steifigkeit(context.querschnitt, &plane, context.stahlfaktor, out);
}

void Solve_Suche(Residuenroutine routine, int n, double* x, const Suchoptionen& options,
                  double* residuum, int32_t* iterationen, int32_t* status) {
  double fvec[4] = {0, 0, 0, 0};
  double fjac[16];
  double wa[Hybrj1_Arbeitslaenge(4)];
  int outcome = 0, count = 0;
  Hybrj1_Var(routine, n, x, fvec, fjac, n, options.toleranz * 0.001, options.max_anzahl,
             &outcome, wa, Hybrj1_Arbeitslaenge(n), &count);
  *residuum = norm(fvec, n);
  *iterationen = count;
  *status = outcome + 1;
}

void End_Suche() {
  context.querschnitt = nullptr;
  context.ziel = nullptr;
}

double Lastfaktor(const double* r, const double* t, int k) {
  const double ff = dot(t, t, k), fr = dot(t, r, k);
  if (std::fabs(fr) >= 1e10 * ff) return 1e10;
  return fr / ff;
}
