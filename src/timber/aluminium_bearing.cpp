// Bearing in aluminium plates (see aluminium_bearing.h): EN 1999-1-1 Table 8.5 with the
// spacings of 8.5.1 at their minimum.
#include "timber/aluminium_bearing.h"

#include <algorithm>

#include "timber/fastener_records.h"

namespace {

double loch(double d, int passgenau) { return passgenau ? d : d + 1; }

struct Abstaende {
  double p1, e1, e2, p2;
};

Abstaende abstaende(double d0) { return {2.2 * d0, 1.2 * d0, 1.2 * d0, 2.4 * d0}; }

double k1_voll(double d0) {
  if (!(d0 > 0)) return 0;
  const Abstaende a = abstaende(d0);
  return std::min({1.4 * a.p2 / d0 - 1.7, 2.8 * a.e2 / d0 - 1.7, 2.5});
}

}  // namespace

void Get_Alu_Mindestabstaende(double d, int passgenau, double* p1, double* e1, double* e2,
                              double* p2) {
  const Abstaende a = abstaende(loch(d, passgenau));
  if (p1) *p1 = a.p1;
  if (e1) *e1 = a.e1;
  if (e2) *e2 = a.e2;
  if (p2) *p2 = a.p2;
}

double Get_Alu_k1(double d, int passgenau) {
  const double d0 = loch(d, passgenau);
  if (!(d0 > 0)) return 0;
  return std::min(1.4 * abstaende(d0).p2 / d0 - 1.7, 2.5);
}

double Get_Alu_alpha_b(double d, int passgenau) {
  const double d0 = loch(d, passgenau);
  if (!(d0 > 0)) return 0;
  const Abstaende a = abstaende(d0);
  return std::min(a.p1 / (3 * d0) - 0.25, a.e1 / (3 * d0));
}

double Calc_Alu_Lochleibung_Faktor(double d, int passgenau, double v, double* k1, double* alphaB) {
  const double k = k1_voll(loch(d, passgenau));
  const double ab = Get_Alu_alpha_b(d, passgenau);
  if (k1) *k1 = k;
  if (alphaB) *alphaB = ab;
  return k * ab * v;
}

double Calc_Alu_Lochleibung(const VmMittel& mittel, double t, double fu, double* k1,
                            double* alphaB) {
  return Calc_Alu_Lochleibung_Faktor(mittel.d, mittel.passgenau, fu * mittel.d * t, k1, alphaB);
}
