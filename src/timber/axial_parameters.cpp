// Withdrawal and head pull-through parameters, washer areas, the rope-effect rule and the
// nail-row factor (see axial_parameters.h). The factors times ρ² are those of DIN 1052:2008
// tables 14 and 15 and of the German annex to EN 1995-1-1; the table values of the approved
// screws are their approvals'.
#include "timber/axial_parameters.h"

#include <algorithm>

#include "timber/fastener_groups.h"
#include "timber/timber_grades.h"

namespace {

bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool between(double v, double lo, double hi) { return v >= lo && v <= hi; }

constexpr double kViertelPi = 0.7853981633975;

double rho2(double rho, double cap = 500) {
  const double r = std::min(rho, cap);
  return r * r;
}

bool annex() { return Holz_NAD_EC5 != nullptr; }
bool variante0() { return Holz_NAD_EC5 && Holz_NAD_EC5->variant == 0; }

bool klasse1(int typ) { return in(typ, 16, 18) || in(typ, 34, 36); }
bool klasse2(int typ) { return in(typ, 19, 21) || in(typ, 37, 39); }
bool klasse3(int typ) { return in(typ, 22, 24) || in(typ, 40, 42); }

// Head pull-through of panels: 8 for 12 to 20 mm, the thin-panel zeros by category, and 0 for
// a panel thinner than 1.2·dk. Other materials keep the value.
double platten_kopf(double wert, double t, double dk, int art) {
  if (!Is_Plattenwerkstoff(art)) return wert;
  if (between(t, 11.999, 20.001)) {
    wert = 8;
  } else if (t < 12) {
    switch (art) {
      case 5: case 9: wert = 0; break;
      case 6: case 8: if (t < 6) wert = 0; break;
      case 4: case 7: case 10: case 11: case 19: case -10: case -11: if (t < 8) wert = 0; break;
      default: wert = 0; break;
    }
  }
  if (t < 1.2 * dk) wert = 0;
  return wert;
}

// The panel rules, and for other materials 0 unless the head is at least 1.8·d wide.
double kopf_material(double wert, double t, double dk, double d, int art) {
  if (Is_Plattenwerkstoff(art)) return platten_kopf(wert, t, dk, art);
  return dk < 1.8 * d ? 0 : wert;
}

double spax_a(double dk) {
  if (dk <= 16.001) return 29 - dk;
  if (dk <= 22.001) return 13;
  if (dk <= 32.001) return 16 + 0.5 * (16 - dk);
  return 0;
}

double spax_b(double dk) {
  if (dk <= 16.001) return 27 - dk;
  if (dk <= 32.001) return 11 + 0.2 * (16 - dk);
  return 0;
}

bool spax_formel_b(int typ, int kopf) {
  if (typ == 44) return kopf == 1 || kopf == 2 || kopf == 4;
  return typ == 11 || typ == 13;
}

}  // namespace

double Get_Ausziehparameter_Nagel(int typ, double v, int vorgebohrt, int kernloch, double rho) {
  double f = 0;
  if (typ == 0 || typ == 1) {
    f = annex() ? 20e-6 : 18e-6;
    if (typ == 1 && v > 20) f *= annex() ? 2.0 / 3.0 : 0.3333333;
  } else if (klasse1(typ) || klasse2(typ)) {
    f = (annex() && vorgebohrt) ? 0 : klasse1(typ) ? 30e-6 : 40e-6;
  } else if (klasse3(typ)) {
    f = variante0() ? 0 : 50e-6;
  }
  if (kernloch && Is_Sondernagel(typ)) f *= 0.7;
  return f * rho2(rho);
}

double Get_Ausziehparameter_SPAX_Tabelle(double d) {
  if (d < 6) return 14;
  if (d <= 8.001) return 12;
  if (d <= 10.001) return 11.5;
  if (d <= 12.001) return 11;
  return 10;
}

double Get_Ausziehparameter_ASSY_Tabelle(double d) {
  if (between(d, 2.99, 5.001)) return 12;
  if (between(d, 5.99, 7.001)) return 11.5;
  if (between(d, 7.99, 8.001)) return 11;
  return 10;
}

double Get_Ausziehparameter_Schraube(int typ, int /*vorgebohrt*/, double rho, double d) {
  if (variante0()) return 0;
  if (in(typ, 2, 4)) return 60e-6 * rho2(rho);
  if (in(typ, 5, 7)) return 70e-6 * rho2(rho);
  if (in(typ, 8, 10)) return 80e-6 * rho2(rho);
  if (in(typ, 11, 13) || typ == 44) return Get_Ausziehparameter_SPAX_Tabelle(d);
  if (typ == 14 || typ == 15 || typ == 43)
    return annex() ? Get_Ausziehparameter_ASSY_Tabelle(d) : 80e-6 * rho2(rho);
  return 0;
}

double Get_Kopfdurchziehparameter_Nagel(int typ, int reduktion, double rho) {
  double f = 0;
  if (typ == 0 || typ == 1) {
    f = annex() ? 70e-6 : 60e-6;
  } else if (klasse1(typ) || klasse2(typ) || klasse3(typ)) {
    // Head classes A to F: A 16, 19, 22; B 17, 20, 23; C 18, 21, 24; D 34, 37, 40; E 35, 38,
    // 41; F 36, 39, 42.
    const int klasse = typ < 34 ? (typ - 16) % 3 : 3 + (typ - 34) % 3;
    static constexpr double kKlassen[6] = {60e-6, 80e-6, 100e-6, 120e-6, 140e-6, 160e-6};
    f = variante0() ? 0 : kKlassen[klasse];
  }
  if (annex() && reduktion) f *= 2.0 / 3.0;
  return f * rho2(rho);
}

double Get_Kopfdurchziehparameter_Schraube(int typ, int art, double rho, double t, double dk,
                                           int scheibe) {
  if (variante0()) return 0;
  if (typ == 2 || typ == 5 || typ == 8) return 60e-6 * rho2(rho);
  if (typ == 3 || typ == 6 || typ == 9) return 80e-6 * rho2(rho);
  if (typ == 4 || typ == 7 || typ == 10) return 100e-6 * rho2(rho);
  if (!in(typ, 11, 13)) return 0;
  dk = std::min(dk, 32.0);
  double f = 0;
  if (Is_Plattenwerkstoff(art) && t <= 20) {
    f = 80e-6 * rho2(rho, 380);
  } else if ((typ == 11 || typ == 13) && !scheibe) {
    f = dk <= 16.1 ? 27 - dk : 11 + 0.2 * (16 - dk);
  } else {
    f = dk <= 16.1 ? 29 - dk : dk <= 22.1 ? 13 : 16 + 0.5 * (16 - dk);
  }
  return platten_kopf(f, t, dk, art);
}

double Get_Kopfdurchzieh_ASSY(double dk, double dScheibe, double d, double t, int art) {
  double f = (dk <= 19 && dScheibe <= 0) ? 13 : 10;
  if (dScheibe > 32) f = 10;
  return kopf_material(f, t, dk, d, art);
}

double Get_Kopfdurchzieh_ASSY_2(double dk, double d, double t, int art) {
  dk = std::min(dk, 32.0);
  const double f = dk > 19 ? 10 : 13;
  return kopf_material(f, t, dk, d, art);
}

double Get_Kopfdurchzieh_SPAX(int typ, int kopf, double dk, double d, double dScheibe, double t,
                              int art) {
  const bool b = dScheibe <= 1 && spax_formel_b(typ, kopf);
  const double f = b ? spax_b(dk) : spax_a(dk);
  return kopf_material(f, t, dk, d, art);
}

double Get_Kopfdurchzieh_SPAX_2(int typ, int kopf, double dk, double d, int scheibe, double t,
                                int art) {
  dk = std::min(dk, 32.0);
  const bool b = !scheibe && spax_formel_b(typ, kopf);
  const double f = b ? spax_b(dk) : spax_a(dk);
  return kopf_material(f, t, dk, d, art);
}

double Calc_Scheibenflaeche_Bolzen(double d, double dw) {
  if (annex()) return 0.75 * 3.14159265359 * (dw * dw - (d + 2) * (d + 2));
  struct Scheibe {
    double von, bis, flaeche;
  };
  static constexpr Scheibe kScheiben[] = {{21, 23, 390},   {27, 29, 664},   {33, 35, 1020},
                                          {43, 45, 1550},  {55, 57, 2670},  {71, 73, 4270},
                                          {84, 86, 6080},  {104, 106, 9430}};
  for (const Scheibe& s : kScheiben)
    if (between(dw, s.von, s.bis)) return s.flaeche;
  return dw * (std::min(4 * d - dw, 60.0) + kViertelPi * dw) - kViertelPi * (d + 2) * (d + 2);
}

double Calc_Scheibenflaeche(double d, double dw) {
  return (dw * dw - (d + 1) * (d + 1)) * kViertelPi;
}

double Calc_Scheibenflaeche_Begrenzt(double d, double t) {
  const double D = std::min(4 * d, 12 * t);
  return (D * D - (d + 1) * (d + 1)) * kViertelPi;
}

int Check_Einhaengeeffekt(int typ, int klammer, int vorgebohrt, int art1, int art2, int modusRk) {
  const auto kerto = [](int art) { return art == 10 || art == 11; };
  if (kerto(art1) && art2 == 12) return 0;
  if (kerto(art2) && art1 == 12) return 0;
  if (art1 == 5) return 0;
  bool nagelregel = false;
  if (typ == 1) {
    if (modusRk == 0) return 0;
    if (klammer) return 1;
    nagelregel = true;  // as a nail in holes that are not predrilled, no special nail
  } else if (Is_Nagel(typ)) {
    if (vorgebohrt) return 0;
    nagelregel = true;
  } else if (in(typ, 2, 15) || typ == 43 || typ == 44 || typ == 30 || in(typ, 26, 28) ||
             typ == 32 || typ == 33) {
    return 1;
  }
  if (!nagelregel) return 0;
  const bool platte_oder_blech = Is_Plattenwerkstoff(art1) || Is_Blech(art1);
  if (art1 == 9) return 1;
  if (in(typ, 22, 24) && platte_oder_blech) return 1;
  if (!annex()) return 0;
  if (variante0()) return 1;
  const bool holz = art1 == -10 || in(art1, 0, 3) || art1 == 17;
  return holz || platte_oder_blech ? 1 : 0;
}

double Calc_kef_Nagelreihe(double d, double a1, int vorgebohrt) {
  if (a1 > 14 * d) return 1;
  if (a1 >= 10 * d) return 0.85 + 0.15 * (a1 - 10 * d) / (4 * d);
  if (a1 >= 7 * d) return 0.7 + 0.15 * (a1 - 7 * d) / (3 * d);
  if (vorgebohrt) {
    if (a1 >= 4 * d) return 0.5 + 0.2 * (a1 - 4 * d) / (3 * d);
    return 0.5 * a1 / (4 * d);
  }
  return 0.7 * a1 / (7 * d);
}
