// Output records of the earth-pressure diagrams and the resultants of layer results.
//
// Owns no state. The resultants integrate the trapezoids of the ordinates from the deepest
// record up; a sum smaller than 1e-5 in magnitude leaves a point of action where it was.
#include "earthpressure/output.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "earthpressure/coefficients.h"
#include "printlist/notation.h"

namespace {

constexpr double kKlein = 0.00001;

ErddruckSchichtErgebnis* neue_kurve(int n) {
  if (n <= 0) return nullptr;
  auto* r = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * n, 0));
  Init_Erddruck_Schichtergebnisse(n, r);
  return r;
}

void copy_kurve(int* t_count, ErddruckSchichtErgebnis** t, int count,
                   const ErddruckSchichtErgebnis* s) {
  Free_Block(t);
  *t_count = count;
  if (!s || count <= 0) return;
  // Every record is copied whole: the new ones need no defaults first.
  *t = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * count, 0));
  for (int i = 0; i < count; ++i) Copy_Erddruck_Schichtergebnis(&(*t)[i], &s[i]);
}

void free_kurve(int* count, ErddruckSchichtErgebnis** r) {
  Free_Block(r);
  *count = 0;
}

template <std::size_t N>
void text(char (&target)[N], const char* source) {
  std::snprintf(target, N, "%s", source);
}

// Adds the trapezoid of (a_t, a_b) over [t, b] to the force f acting at z.
void add_trapezoid(double t, double b, double a_t, double a_b, double* f, double* z) {
  const double h = b - t;
  const double f_i = h * (a_t + a_b) / 2.0;
  const double c = std::fabs(a_t + a_b) >= kKlein ? t + h * (a_t + 2.0 * a_b) / (3.0 * (a_t + a_b))
                                                  : b - h / 2.0;
  if (std::fabs(*f + f_i) >= kKlein) *z = (c * f_i + *z * *f) / (*f + f_i);
  *f += f_i;
}

}  // namespace

ErddruckPlotOptionen* Init_Erddruck_Plotoptionen(ErddruckPlotOptionen* o) {
  o->packed = 1;
  o->first_x = 2.5;
  o->pitch = 5.0;
  o->equal_widths = 0;
  o->height = 5.0;
  o->width = 5.0;
  o->room_curve2 = 2.0;
  o->scale_z = -1.0;
  o->scale_x = -1.0;
  o->margin_top = 0.5;
  o->margin_left = 0.25;
  o->margin_right = 0.25;
  o->margin_bottom = 0.2;
  o->gap_entries = 0.5;
  o->gap_labels = 1.0;
  o->text_height = 0.2;
  o->no_shrink = 0;
  o->z_offset = 0.0;
  o->z_start = 0.0;
  o->z_end = 100.0;
  text(o->unit, "m");
  o->depth_decimals = 2;
  o->orientation = 2;
  return o;
}

void Init_Erddruck_Ausgabe(ErddruckAusgabe* e, int count1, int count2) {
  *e = ErddruckAusgabe{};
  e->shown = 1;
  e->fill_outer = e->fill_inner = -1;
  e->outline_outer_pos = e->outline_outer_neg = -1;
  e->outline_inner_pos = e->outline_inner_neg = -1;
  e->no_value = -1e100;
  e->count1 = count1;
  e->results1 = neue_kurve(count1);
  e->factor1 = 1.0;
  e->decimals1 = 1;
  e->count2 = count2;
  e->results2 = neue_kurve(count2);
  e->factor2 = 1.0;
  e->decimals2 = 1;
}

void Copy_Erddruck_Ausgabe(ErddruckAusgabe* t, const ErddruckAusgabe* s) {
  if (t == s) return;
  int c1 = t->count1, c2 = t->count2;
  ErddruckSchichtErgebnis* r1 = t->results1;
  ErddruckSchichtErgebnis* r2 = t->results2;
  *t = *s;
  t->count1 = c1;
  t->results1 = r1;
  t->count2 = c2;
  t->results2 = r2;
  copy_kurve(&t->count1, &t->results1, s->count1, s->results1);
  copy_kurve(&t->count2, &t->results2, s->count2, s->results2);
}

void Free_Erddruck_Ausgabe(ErddruckAusgabe* e) {
  free_kurve(&e->count2, &e->results2);
  free_kurve(&e->count1, &e->results1);
}

int Print_Erddruck_Legende(std::FILE* file, int zweite, int n, const ErddruckAusgabe* entries) {
  Oli_Reset_Symbols();
  for (int i = 0; i < n; ++i) {
    const ErddruckAusgabe& e = entries[i];
    if (!e.shown) continue;
    char symbol[64];
    std::snprintf(symbol, sizeof symbol, "%s\xCE\\%s\xCEr", zweite ? e.name2 : e.name1,
                  zweite ? e.subscript2 : e.subscript1);
    // The explanation is the user's text: a percent sign in it must not act as a format.
    std::string meaning;
    for (const char* c = zweite ? e.text2 : e.text1; *c; ++c)
      meaning += *c == '%' ? std::string("%%") : std::string(1, *c);
    Oli_Add_Symbol(symbol, meaning.c_str());
  }
  return Oli_Print_Symbol_Table(file);
}

double* Calc_Erddruck_Resultierende(double* e_h, double* e_v, double* x_v, double* z_e, int n,
                                    const ErddruckSchichtErgebnis* results) {
  if (!results || n == 0) return e_h;
  double eh = 0.0, ev = 0.0, xv = 0.0, ze = 0.0, s = 0.0;
  // The rows of a wall mostly share its inclination: its tangent is taken once for them.
  std::uint64_t winkel = 0;
  double tangens = 0.0;
  bool bekannt = false;
  for (int i = n - 1; i >= 0; --i) {
    const ErddruckSchichtErgebnis& r = results[i];
    const double h = r.tiefe_unten - r.tiefe_oben;
    add_trapezoid(r.tiefe_oben, r.tiefe_unten, r.e_h_oben, r.e_h_unten, &eh, &ze);
    const double w = r.wandneigung * ERDDRUCK_RAD;
    if (!bekannt || std::bit_cast<std::uint64_t>(w) != winkel) {
      winkel = std::bit_cast<std::uint64_t>(w);
      tangens = std::tan(w);
      bekannt = true;
    }
    const double s_i = tangens * h;
    const double vt = r.e_v_oben, vb = r.e_v_unten;
    const double v_i = h * (vt + vb) / 2.0;
    const double p = std::fabs(vt + vb) >= kKlein ? s + s_i * (2.0 * vt + vb) / (3.0 * (vt + vb))
                                                  : s + s_i / 2.0;
    if (std::fabs(ev + v_i) >= kKlein) xv = (p * v_i + xv * ev) / (ev + v_i);
    ev += v_i;
    s += s_i;
  }
  if (e_h) *e_h = eh;
  if (e_v) *e_v = ev;
  if (x_v) *x_v = xv;
  if (z_e) *z_e = ze;
  return e_h;
}

double Get_Erddruck_Horizontalkraft(int n, const ErddruckSchichtErgebnis* results) {
  double e = 0.0;
  Calc_Erddruck_Resultierende(&e, nullptr, nullptr, nullptr, n, results);
  return e;
}

double Get_Erddruck_Vertikalkraft(int n, const ErddruckSchichtErgebnis* results) {
  double e = 0.0;
  Calc_Erddruck_Resultierende(nullptr, &e, nullptr, nullptr, n, results);
  return e;
}

void Calc_Wasserdruck_Resultierende(double* w, double* z_w, int n,
                                    const ErddruckSchichtErgebnis* results) {
  if (!results || n == 0) return;
  double f = 0.0, z = 0.0;
  for (int i = n - 1; i >= 0; --i)
    add_trapezoid(results[i].tiefe_oben, results[i].tiefe_unten, results[i].e_w_oben,
            results[i].e_w_unten, &f, &z);
  if (w) *w = f;
  if (z_w) *z_w = z;
}
