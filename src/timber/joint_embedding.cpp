// Embedding strength of fastener joints (see joint_embedding.h). The dowel rules are
// EN 1995-1-1 (8.31) to (8.33) with the panel values of 8.5.1; the nail rules (8.15), (8.16)
// and (8.20) to (8.23); DIN 1052 differs in k90 for thin fasteners.
#include "timber/joint_embedding.h"

#include <algorithm>
#include <cmath>

#include "timber/embedding_formulas.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Member 2 takes k90 = 1 a hair above 8 mm; member 1 exactly at 8 mm.
constexpr double kGrenzeGlied1 = 8;
constexpr double kGrenzeGlied2 = 8.00001;

struct Regeln {
  double d;
  int vorgebohrt;  // after the screw rule
  double g;        // 1 - 0.01·d predrilled, d^-0.3 not
};

Regeln regeln(const VmMittel& m) {
  Regeln r{m.d, m.vorgebohrt, 0};
  if (Is_Holzschraube(m.typ) && m.d >= 8) r.vorgebohrt = 1;
  r.g = r.vorgebohrt ? 1 - 0.01 * m.d : std::pow(m.d, -0.3);
  return r;
}

bool dubelregeln(int typ, const Regeln& r) {
  const bool schraube = in(typ, 2, 15) || typ == 43 || typ == 44;
  if (r.d > 8.01 && r.vorgebohrt && schraube) return true;
  if (Holz_NAD_EC5 && r.d > 6.01 && Is_Holzschraube(typ)) return true;
  return in(typ, 25, 33) || typ < 0 || typ > 46;
}

// A_i = k90·sin²α + cos²α; k90 is 1 with code 1008 for thin fasteners under DIN 1052.
double winkelnenner(const Regeln& r, const VmGlied& g, double grenze, int* code) {
  double k90 = Get_k90(r.d, g.art);
  if (!Holz_NAD_EC5 && r.d <= grenze) {
    k90 = 1;
    *code = 1008;
  }
  const double s = std::sin(g.alpha);
  const double c = std::cos(g.alpha);
  return k90 * s * s + c * c;
}

// The dowel rules for one member; metal plates are the caller's.
double dubel(const Regeln& r, const VmGlied& g, double grenze, int* code) {
  switch (g.art) {
    case 0: case 1: case 2: case 3: case 17: case 18: case 19: case -11: case -12: case -13:
      return Calc_Lochleibung_Bolzen(r.d, g.rho) / winkelnenner(r, g, grenze, code);
    case 10:
    case 11: return Calc_Lochleibung_37(r.d) / winkelnenner(r, g, grenze, code);
    case 4:
    case 7: return Calc_Lochleibung_Spanplatte(r.d, g.t, 1);
    case 6: return Calc_Lochleibung_Sperrholz(r.d, g.rho, 1);
    case 9: return 7 * std::pow(r.d, -0.7) * std::pow(g.t, 0.9);
    default: return 0;
  }
}

// Veneer products 19 and -11 to -13: thin boards of -12 and -13 with a grade carry a third,
// and predrilled holes 0.8 of the value.
double furnier(const Regeln& r, const VmGlied& g) {
  double f = 0.082 * g.rho * r.g;
  if (Is_Materialtyp_Minus13_Minus12(g.art) && g.guete != 0 && g.t < 3.1) f /= 3;
  return r.vorgebohrt ? 0.8 * f : f;
}

// The nail rules of one member whose category has its own panel or veneer value (the same
// whether or not the other member is of the same material); -1 for the other categories.
// The k90 rule of categories 10 and 11 sets or clears code 1008.
double platte(const Regeln& r, const VmGlied& g, double grenze, int* code) {
  switch (g.art) {
    case 4:
    case 7: return Calc_Lochleibung_Spanplatte(r.d, g.t, r.vorgebohrt);
    case 5: return Calc_Lochleibung_Gipsplatte(r.d, g.t);
    case 8: return Calc_Lochleibung_Faserplatte(r.d, g.t);
    case 9: return 7 * std::pow(r.d, -0.7) * std::pow(g.t, 0.9);
    case 10:
    case 11: {
      int c = 0;
      const double f = Calc_Lochleibung_37(r.d) / winkelnenner(r, g, grenze, &c);
      *code = c;
      return f;
    }
    default: return -1;
  }
}

// Nail rules, one member from its own data (different categories).
double nagel(const Regeln& r, const VmGlied& g, double grenze, int* code) {
  const double p = platte(r, g, grenze, code);
  if (p >= 0) return p;
  switch (g.art) {
    case 0: case 1: case 2: case 3: case 18: return 0.082 * g.rho * r.g;
    case 17: {
      const double f = 0.082 * g.rho * r.g;
      return g.guete == 1 && r.d > 7.9 ? 0.8 * f : f;
    }
    case 19: case -11: case -12: case -13: return furnier(r, g);
    case 6: return 0.11 * g.rho * r.g;
    default: return 0;
  }
}

// Nail rules, both members of the same category.
void gleich(const Regeln& r, const VmGlied& g1, const VmGlied& g2, double* f1, double* f2,
            int* code) {
  const int c = g1.art;
  *f2 = platte(r, g2, kGrenzeGlied2, code);
  if (*f2 >= 0) {
    *f1 = platte(r, g1, kGrenzeGlied1, code);
    return;
  }
  switch (c) {
    case 2: case 3: case 18: *f1 = *f2 = 0.082 * g1.rho * r.g; break;
    case 17:
      *f1 = *f2 = 0.082 * g1.rho * r.g * (g1.guete == 1 && r.d > 7.9 ? 0.8 : 1);
      break;
    case 19: case -11: case -12: case -13: {
      // Both take member 1's density; the thin-board rule reads each member's own grade and
      // thickness.
      VmGlied a = g1;
      VmGlied b = g2;
      b.rho = g1.rho;
      *f1 = furnier(r, a);
      *f2 = furnier(r, b);
      break;
    }
    case 6: *f1 = *f2 = 0.11 * g2.rho * r.g; break;
    default: *f1 = *f2 = 0; break;
  }
}

double formel(const VmMittel& m, const VmGlied& g, const Lochleibungsformel* u, double f) {
  if (g.art != -999 || !u || !u->aktiv) return f;
  return u->c * std::pow(m.d, u->exponentD) * std::pow(g.t, u->exponentT) *
         std::pow(g.rho, u->exponentRho);
}

}  // namespace

int Calc_Lochleibungsfestigkeiten(double* fh1, double* fh2, const VmMittel& mittel,
                                  const VmGlied& glied1, const VmGlied& glied2,
                                  const Lochleibungsformel* formel1,
                                  const Lochleibungsformel* formel2) {
  const Regeln r = regeln(mittel);
  int code = 0;
  double f1 = 0;
  double f2 = 0;
  const bool blech1 = Is_Blech(glied1.art);
  const bool blech2 = Is_Blech(glied2.art);
  if (dubelregeln(mittel.typ, r)) {
    f2 = blech2 ? 0 : dubel(r, glied2, kGrenzeGlied2, &code);
    f1 = blech1 ? f2 : dubel(r, glied1, kGrenzeGlied1, &code);
    if (blech2) f2 = f1;
  } else if (Is_Vollholz(glied1.art) && Is_Vollholz(glied2.art)) {
    // Softwood against hardwood: the smaller density holds for both.
    f1 = f2 = 0.082 * std::min(glied1.rho, glied2.rho) * r.g;
  } else if (glied1.art == glied2.art) {
    gleich(r, glied1, glied2, &f1, &f2, &code);
  } else {
    f2 = blech2 ? 0 : nagel(r, glied2, kGrenzeGlied2, &code);
    f1 = blech1 ? f2 : nagel(r, glied1, kGrenzeGlied1, &code);
  }
  f1 = formel(mittel, glied1, formel1, f1);
  f2 = formel(mittel, glied2, formel2, f2);
  if (!blech1 && f1 <= 0.001) code = 158;
  if (!blech2 && f2 <= 0.001) code = 159;
  if (fh1) *fh1 = f1;
  if (fh2) *fh2 = f2;
  return code;
}

int Calc_Lochleibungsfestigkeit(double* fh, const VmMittel& mittel, const VmGlied& glied,
                                const Lochleibungsformel* formel1) {
  if (!fh) return 0;
  const Regeln r = regeln(mittel);
  int code = 0;
  double f = 0;
  if (Is_Blech(glied.art))
    f = 0;
  else if (dubelregeln(mittel.typ, r))
    f = dubel(r, glied, kGrenzeGlied1, &code);
  else if (Is_Vollholz(glied.art))
    f = 0.082 * glied.rho * r.g;
  else
    f = nagel(r, glied, kGrenzeGlied1, &code);
  f = formel(mittel, glied, formel1, f);
  if (!Is_Blech(glied.art) && f <= 0.001) code = 158;
  *fh = f;
  return code;
}

double Calc_Lochleibung_Bolzen(double d, double rhok) { return 0.082 * (1 - 0.01 * d) * rhok; }
