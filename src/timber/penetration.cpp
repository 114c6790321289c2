// Penetration check of nails and screws (see penetration.h). The minimum penetration of
// 4·d (EN 1995-1-1 8.3.1.2 and its DIN 1052 twin) counts the length beyond member 1; a point
// shorter than that carries no shear plane. With the EC5 annex block, note 137 marks every
// penetration below 8·d.
#include "timber/penetration.h"

#include <cmath>
#include <numbers>

#include "timber/message_lists.h"
#include "timber/timber_grades.h"

namespace {

// The minimum penetration: d with the recommended values of the annex block, else 4·d.
double mindestEindringung(double d) {
  return Holz_NAD_EC5 && Holz_NAD_EC5->variant == 0 ? d : 4 * d;
}

void hinweis(int code) { Add_Vm_Code(&Vm_Hinweisliste, code); }
void fehler(int code) { Add_Vm_Code(&Vm_Fehlerliste, code); }

struct Ergebnis {
  int fall = 0;
  double laenge = 0;
  int schnitte = 0;
};

Ergebnis eindringen(int n, double d, double L, double t1, double t2) {
  const double w = 4 * d;
  const double m = mindestEindringung(d);
  if (L <= t1) {
    fehler(84);
    return {0, L, 0};
  }
  const double p = L - t1;
  if (p <= t2) {
    const double r = t2 - p;  // member 2 left beyond the point
    Ergebnis e{0, p, p < m ? 0 : 1};
    if (r < L) {
      e.fall = n == 1 ? 1 : 2;
      hinweis(86);
      if (p < w) {
        hinweis(8);
        if (p >= m) hinweis(8);
      }
    } else {
      e.fall = r > 0 ? 2 : 1;
      hinweis(85);
      if (p >= m && p < w) hinweis(8);
    }
    return e;
  }
  const double q = p - t2;  // beyond member 2
  if (n == 1) {
    if (t2 >= m && t2 < w) {
      hinweis(8);
      hinweis(8);
    }
    return {4, t2, t2 < m ? 0 : 1};
  }
  if (n != 2) return {0, L, 0};
  if (q <= t1) {
    hinweis(87);
    if (q < w) hinweis(8);
    return {3, q, q < m ? 1 : 2};
  }
  fehler(88);
  if (t1 >= m && t1 < w) hinweis(8);
  return {4, t1, t1 < m ? 1 : 2};
}

// One side of the test from both outer members: how many members beyond its own the
// fastener reaches by w, and the length of its point in the last one.
void seite(double tiefe, double t_eigen, double t2, double w, int* anzahl, double* rest) {
  const double p = tiefe - t_eigen;
  *anzahl = (p >= w ? 1 : 0) + (p > 0 && p - t2 >= w ? 1 : 0);
  *rest = p - t2 > 0 ? p - t2 : p > 0 ? p : tiefe;
}

// The overlap test of both sides (the rules of Check_Eindringung_Beidseitig).
int beidseitig(double t2, double t3, int ueberlappen, double tiefe3, double w, int c1,
               double r1, int c3, double r3) {
  if (tiefe3 <= t3) return 0;
  if ((c3 == 2 && c1 == 1) || (c1 == 2 && (c3 == 1 || c3 == 2))) return 0;
  if (c1 != 1 || c3 != 1) return 0;
  if (ueberlappen) return r1 + r3 < t2 + 1 ? 1 : 0;
  return t2 + 1 - r3 > w && t2 + 1 - r1 > w ? 1 : 0;
}

}  // namespace

int Calc_Eindringtiefe(int n, double d, double l, double alpha, double t1, double t2,
                       double* laenge, int* schnitte) {
  const double L = l * std::sin(alpha * std::numbers::pi / 180);
  const Ergebnis e = eindringen(n, d, L, t1, t2);
  if (Holz_NAD_EC5 && e.laenge < 8 * d) hinweis(137);
  if (laenge) *laenge = e.laenge;
  if (schnitte) *schnitte = e.schnitte;
  return e.fall;
}

int Check_Eindringung_Beidseitig(double t1, double t2, double t3, int ueberlappen, double l,
                                 double d) {
  const double w = mindestEindringung(d);
  int c1 = 0;
  int c3 = 0;
  double r1 = 0;
  double r3 = 0;
  seite(l, t1, t2, w, &c1, &r1);
  seite(l, t3, t2, w, &c3, &r3);
  return beidseitig(t2, t3, ueberlappen, l, w, c1, r1, c3, r3);
}

int Check_Eindringung_Beidseitig_Winkel(double t1, double t2, double t3, int ueberlappen,
                                        VmEindringSeite* seite1, VmEindringSeite* seite3) {
  const double rad = std::numbers::pi / 180;
  const double tiefe1 = seite1->l * std::sin(seite1->winkel * rad);
  const double tiefe3 = seite3->l * std::sin(seite3->winkel * rad);
  const double w1 = mindestEindringung(seite1->d);
  const double w3 = mindestEindringung(seite3->d);
  seite(tiefe1, t1, t2, w1, &seite1->anzahl, &seite1->rest);
  seite(tiefe3, t3, t2, w3, &seite3->anzahl, &seite3->rest);
  // The overlap is measured against the larger of the two minimum penetrations.
  const int ok = beidseitig(t2, t3, ueberlappen, tiefe3, w1 > w3 ? w1 : w3, seite1->anzahl,
                            seite1->rest, seite3->anzahl, seite3->rest);
  // A point within 1 mm of the far face of the joint, else points that meet in member 2.
  const double gesamt = t1 + t2 + t3;
  const bool treffen = !ok && seite1->anzahl == 1 && seite3->anzahl == 1;
  seite1->fall = tiefe1 > gesamt - 1 ? 4 : treffen ? 2 : 0;
  seite3->fall = tiefe3 > gesamt - 1 ? 4 : treffen ? 2 : 0;
  return ok;
}
