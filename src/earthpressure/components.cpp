// Component breakdown of the earth pressure of a side, governing active rows, compaction
// pressure (see components.h).
//
// Owns the breakdown table, its mode, the share mu the coefficients of a breakdown are
// computed with (negative: the side's own) and the kept minimum rows. Every calculation
// runs on copies of the caller's side and parameters (Seitenkopie) and computes without
// the parameters' factor, which is applied once at the end, so no row is scaled twice.
// Row sets are held by Zeilen, which releases their texts and arrays.
#include "earthpressure/components.h"

#include <algorithm>
#include <cstdio>

#include "base/numeric.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/redistribution.h"
#include "earthpressure/side_coefficients.h"
#include "earthpressure/side_loads.h"
#include "earthpressure/side_ordinates.h"
#include "earthpressure/terrain.h"
#include "platform/text/cp850.h"

namespace {

struct Zustand {
  ErddruckAusgabe eintraege[ERDDRUCK_AUFTEILUNG]{};
  int modus = 0;                // 1 active with an at-rest share, 2 fully active, 3 passive
  double beiwert_anteil = -1.0;
  int n_min = 0;
  ErddruckSchichtErgebnis* mins = nullptr;
};

Zustand z;

// A row set that owns its array.
struct Zeilen {
  int n = 0;
  ErddruckSchichtErgebnis* r = nullptr;
  Zeilen() = default;
  Zeilen(const Zeilen&) = delete;
  Zeilen& operator=(const Zeilen&) = delete;
  ~Zeilen() { Free_Erddruck_Schichtergebnisse(n, &r); }
  // Hands the array to the caller (null when empty).
  int hand_over(ErddruckSchichtErgebnis** out) {
    *out = r;
    const int m = n;
    r = nullptr;
    n = 0;
    return m;
  }
  void append(int m, const ErddruckSchichtErgebnis* neu, double f = 1.0) {
    n = Append_Erddruck_Ergebnisse_Skaliert(n, &r, m, neu, f);
  }
};

// Working copies of a side and its parameters; with `ohne_faktor` the parameters' factor
// is switched off, for a caller that scales the finished rows itself.
struct Seitenkopie {
  ErddruckSeite s;
  ErddruckSeitenparameter p;
  Seitenkopie(const ErddruckSeite* side, const ErddruckSeitenparameter* params,
              bool ohne_faktor = false) {
    Init_Erddruck_Seite(&s, 0, 0, 0, side->ops);
    Copy_Erddruck_Seite(&s, side);
    Init_Erddruck_Seitenparameter(&p, side->ops);
    Copy_Erddruck_Seitenparameter(&p, params, side->ops);
    if (ohne_faktor) p.faktor = -1.0;
  }
  Seitenkopie(const Seitenkopie&) = delete;
  Seitenkopie& operator=(const Seitenkopie&) = delete;
  ~Seitenkopie() {
    Free_Erddruck_Seitenparameter(&p, s.ops);
    Free_Erddruck_Seite(&s);
  }
};

double anteil(double mu) { return std::clamp(mu, 0.0, 1.0); }

void beiwerte(int aktiv, const Seitenkopie& k, Zeilen* z) {
  z->n = Calc_Erddruck_Beiwerte(aktiv, &k.s, &k.p, &z->r);
}

// The records into rows; on the active side with the side's minimum earth pressure (the
// rows in which it governs into *mins when given), on the passive side without.
void zu_zeilen(int aktiv, const Seitenkopie& k, Zeilen* z, Zeilen* mins = nullptr) {
  z->n = Calc_Erddruck_Seite(aktiv, &k.s, &k.p, z->n, &z->r, mins ? &mins->n : nullptr,
                             mins ? &mins->r : nullptr);
}

void scale_rows(double faktor, int n, ErddruckSchichtErgebnis* r) {
  if (Num_Round(faktor, 2) > 0.0) Scale_Erddruck_Ergebnisse_Grenze(n, r, faktor, -1.0);
}

void keep_mins(Zeilen* mins) {
  Free_Erddruck_Schichtergebnisse(z.n_min, &z.mins);
  z.n_min = mins->hand_over(&z.mins);
}

double kraft(const Zeilen& z, double oben, double unten) {
  double e = 0.0;
  for (int i = 0; i < z.n; ++i) {
    const ErddruckSchichtErgebnis& r = z.r[i];
    if (Num_Round(r.tiefe_oben - oben, 2) >= 0.0 && Num_Round(unten - r.tiefe_unten, 2) >= 0.0)
      e += (r.tiefe_unten - r.tiefe_oben) * (r.e_h_oben + r.e_h_unten) / 2.0;
  }
  return e;
}

const ErddruckSchichtErgebnis* satz_der_schicht(const Zeilen& z, int i) {
  for (int j = 0; j < z.n; ++j)
    if (z.r[j].schicht == i) return &z.r[j];
  return nullptr;
}

// Breakdown table -------------------------------------------------------------------------

void free_tabelle() {
  for (ErddruckAusgabe& e : z.eintraege) Free_Erddruck_Ausgabe(&e);
}

// The curve of an entry that belongs to the side: 2 active, 1 passive.
struct Kurve {
  int* n;
  ErddruckSchichtErgebnis** r;
};
Kurve kurve(int aktiv, int i) {
  ErddruckAusgabe& e = z.eintraege[i];
  return aktiv ? Kurve{&e.count2, &e.results2} : Kurve{&e.count1, &e.results1};
}

void append(Kurve k, int m, const ErddruckSchichtErgebnis* neu, double f = 1.0) {
  *k.n = Append_Erddruck_Ergebnisse_Skaliert(*k.n, k.r, m, neu, f);
}

void take_over(Kurve k, Zeilen* z) { *k.n = z->hand_over(k.r); }

// Stresses and every ordinate of n rows scaled by f: a part of the breakdown is its whole rows
// taken with the part's weight.
void skaliert(int n, ErddruckSchichtErgebnis* rows, double f) {
  for (int i = 0; i < n; ++i) Scale_Erddruck_Ergebnis(&rows[i], f);
}

// Entry `ziel` a copy of entry `quelle`, its rows scaled by f.
void kopie_skaliert(int aktiv, int ziel, int quelle, double f) {
  Copy_Erddruck_Ausgabe(&z.eintraege[ziel], &z.eintraege[quelle]);
  const Kurve k = kurve(aktiv, ziel);
  if (*k.r) skaliert(*k.n, *k.r, f);
}

// Labels of the entries: the subscript of the symbol "e" and the explanation. The active
// subscripts are formats: 'a' for %c, then 100 mu (entry 4) or 100 (1 - mu) (entry 5).
struct Beschriftung {
  const char* index_aktiv;
  const char* text_aktiv;
  const char* index_passiv;
  const char* text_passiv;
};
const Beschriftung kBeschriftung[ERDDRUCK_AUFTEILUNG] = {
    {"%cgh", "horiz. aktiver Erddruck infolge Bodengewicht", "pgh",
     "horiz. Erdwiderstand aus Bodengewicht"},
    {"ch", "horiz. Entlastung infolge Kohäsion"_cp, "ch", "horiz. Erdwiderstand infolge Kohäsion"_cp},
    {"%c,g+c,h", "horiz. aktiver Erddruck infolge Bodengewicht und Kohäsion"_cp, "p,g+c,h",
     "horiz. Erdwiderstand infolge Bodengewicht und Kohäsion"_cp},
    {"0gh", "horiz. Ruhedruck infolge Bodengewicht", nullptr, nullptr},
    {"%cgh,%.0f%%%%", "horiz. Erddruck (Anteil aktiver Erddruck)", nullptr, nullptr},
    {"0gh,%.0f%%%%", "horiz. Erddruck (Anteil Ruhedruck)", nullptr, nullptr},
    {"gh", "horiz. Erddruck infolge Bodengewicht", "pgh", "horiz. Erdwiderstand aus Bodengewicht"},
    {"%cgh,Uml", "horiz. Erddruck infolge Bodengewicht nach Umlagerung", "pgh,Uml",
     "horiz. Erddruck infolge Bodengewicht nach Umlagerung"},
    {"vh", "horiz. Erddruckerhöhung infolge Verdichtung"_cp, nullptr, nullptr},
    {"h,Res", "resultierender horiz. Erddruck", "h,Res", "resultierender horiz. Erdwiderstand"},
};
constexpr int kVerdichtung = 8;
// The symbol of the compaction entry: 0xA3 before the "e".
constexpr char kNameVerdichtung[] = "\xA3" "e";

void label(int aktiv, double mu, bool ohne_kohaesion) {
  for (int i = 0; i < ERDDRUCK_AUFTEILUNG; ++i) {
    const Beschriftung& b = kBeschriftung[i];
    ErddruckAusgabe& e = z.eintraege[i];
    const char* name = i == kVerdichtung ? kNameVerdichtung : "e";
    if (aktiv) {
      const double wert = i == 4 ? 100.0 * mu : 100.0 * (1.0 - mu);
      if (i == 5)
        std::snprintf(e.subscript2, sizeof e.subscript2, b.index_aktiv, wert);
      else
        std::snprintf(e.subscript2, sizeof e.subscript2, b.index_aktiv, 'a', wert);
      std::snprintf(e.name2, sizeof e.name2, "%s", name);
      std::snprintf(e.text2, sizeof e.text2, "%s", b.text_aktiv);
    } else if (b.index_passiv) {
      std::snprintf(e.subscript1, sizeof e.subscript1, "%s", b.index_passiv);
      std::snprintf(e.name1, sizeof e.name1, "%s", name);
      std::snprintf(e.text1, sizeof e.text1, "%s", b.text_passiv);
    }
  }
  if (!ohne_kohaesion) return;
  ErddruckAusgabe& e = z.eintraege[0];
  if (aktiv)
    std::snprintf(e.text2, sizeof e.text2, "%s",
                  "horiz. aktiver Erddruck infolge Bodengewicht (ohne Kohäsion)"_cp);
  else
    std::snprintf(e.text1, sizeof e.text1, "%s",
                  "horiz. Erdwiderstand infolge Bodengewicht (ohne Kohäsion)"_cp);
}

// Entries 1 and 2 split entry 0 into its cohesion part and its total when the side's
// cohesion acts and (on the active side) only a share of the active pressure is taken.
bool split_kohaesion(int aktiv, const ErddruckSeite& s, double mu) {
  if (aktiv && Num_Round(mu - 1.0, 2) == 0.0) return false;
  const double f = aktiv ? s.kohaesion_faktor_aktiv : s.kohaesion_faktor_passiv;
  if (!(Num_Round(f, 2) > 0.0)) return false;
  for (int i = 0; i < s.n_schichten; ++i)
    if (Num_Round(s.schichten[i].kohaesion, 2) > 0.0) return true;
  return false;
}

void kohaesion_eintraege() {
  Copy_Erddruck_Ausgabe(&z.eintraege[1], &z.eintraege[0]);
  Copy_Erddruck_Ausgabe(&z.eintraege[2], &z.eintraege[0]);
  z.eintraege[1].ordinate_kind = 6;
  z.eintraege[0].ordinate_kind = 7;
}

void anteile_aktiv(int mit_minimum, const Seitenkopie& k, double mu,
                   const ErddrVerdichtung* verdichtung, const ErddrUmlagerung* umlagerung) {
  z.modus = Num_Round(mu - 1.0, 2) == 0.0 ? 2 : 1;
  const Kurve e0 = kurve(1, 0), e6 = kurve(1, 6), e9 = kurve(1, 9);
  if (mu > 0.0) {
    Zeilen aktiv;
    z.beiwert_anteil = 1.0;
    if (mit_minimum) {
      aktiv.n = Calc_Erddruck_Massgebend(&k.s, &k.p, 1, 0, nullptr, &aktiv.r);
    } else {
      // The minimum earth pressure of a zero minimum only clips the pressure at zero.
      Seitenkopie c(&k.s, &k.p);
      c.s.anteil_aktiv = 1.0;
      c.s.k_min_vorgabe = 0.0;
      c.s.e_min_vorgabe = 0.0;
      beiwerte(1, c, &aktiv);
      zu_zeilen(1, c, &aktiv);
    }
    z.beiwert_anteil = -1.0;
    take_over(e0, &aktiv);
    append(e6, *e0.n, *e0.r, mu);
    if (z.modus == 1) kopie_skaliert(1, 4, 0, mu);
  }
  if (split_kohaesion(1, k.s, mu)) kohaesion_eintraege();
  if (Num_Round(1.0 - mu, 3) > 0.0) {
    Seitenkopie c(&k.s, &k.p);
    c.s.anteil_aktiv = 0.0;
    z.beiwert_anteil = 0.0;
    Zeilen ruhe;
    beiwerte(1, c, &ruhe);
    z.beiwert_anteil = -1.0;
    take_over(kurve(1, 3), &ruhe);
    append(e6, *kurve(1, 3).n, *kurve(1, 3).r, 1.0 - mu);
    if (z.modus == 1) kopie_skaliert(1, 5, 3, 1.0 - mu);
  }
  *e6.n = Calc_Erddruck_Seite(0, &k.s, &k.p, *e6.n, e6.r, nullptr, nullptr);
  const Kurve e7 = kurve(1, 7);
  if (z.modus == 1 && umlagerung)
    *e7.n = Calc_Erddruck_Umlagerung(1, umlagerung->art, *e6.n, *e6.r, 1.0, e7.r);
  const Kurve quelle = *e7.n > 0 ? e7 : e6;
  append(e9, *quelle.n, *quelle.r);
  if (verdichtung) {
    double e = 0.0, tiefe = 0.0, e_ruhe = 0.0;
    Get_Verdichtung_Werte(mu, verdichtung, &e, &tiefe, &e_ruhe);
    const Kurve e8 = kurve(1, kVerdichtung);
    *e8.n = Calc_Verdichtungserddruck(&k.s, &k.p, mu, e, tiefe, e_ruhe, verdichtung->verfahren,
                                      *e6.n, *e6.r, e8.r);
    append(e9, *e8.n, *e8.r);
  }
}

// The standard factor of a passive redistribution: the record's own for figure 0.
double passiv_faktor(const ErddrUmlagerung& u) {
  switch (u.art) {
    case 0: return u.faktor;
    case 1: return 1.0;
    case 2:
    case 3: return 0.0;
    default: return 0.5;
  }
}

void anteile_passiv(const Seitenkopie& k, const ErddrUmlagerung* umlagerung) {
  z.modus = 3;
  const Kurve e0 = kurve(0, 0), e6 = kurve(0, 6), e7 = kurve(0, 7), e9 = kurve(0, 9);
  Zeilen passiv;
  beiwerte(0, k, &passiv);
  take_over(e0, &passiv);
  Copy_Erddruck_Ausgabe(&z.eintraege[6], &z.eintraege[0]);
  if (split_kohaesion(0, k.s, 1.0)) kohaesion_eintraege();
  if (umlagerung)
    *e7.n = Calc_Erddruck_Umlagerung(0, umlagerung->art, *e6.n, *e6.r, passiv_faktor(*umlagerung),
                                     e7.r);
  const Kurve quelle = *e7.n > 0 ? e7 : e6;
  append(e9, *quelle.n, *quelle.r);
  *e9.n = Calc_Erddruck_Seite(0, &k.s, &k.p, *e9.n, e9.r, nullptr, nullptr);
}

}  // namespace

int Calc_Erddruck_Anteile(int aktiv, int mit_minimum, const ErddruckSeite* side,
                          const ErddruckSeitenparameter* params,
                          const ErddrVerdichtung* verdichtung, const ErddrUmlagerung* umlagerung,
                          ErddruckSchichtErgebnis** out) {
  free_tabelle();
  for (ErddruckAusgabe& e : z.eintraege) {
    Init_Erddruck_Ausgabe(&e, 0, 0);
    e.ordinate_kind = 1;
  }
  Seitenkopie k(side, params);
  const double mu = anteil(k.s.anteil_aktiv);
  if (aktiv)
    anteile_aktiv(mit_minimum, k, mu, verdichtung, umlagerung);
  else
    anteile_passiv(k, umlagerung);
  label(aktiv, mu, z.eintraege[0].ordinate_kind == 7);
  const Kurve e9 = kurve(aktiv, 9);
  if (*e9.n > 0 && out) *out = *e9.r;
  return *e9.n;
}

int Get_Erddruck_Aufteilung_Wert(int aktiv, int i, ErddruckSchichtErgebnis** out) {
  if (i < 0 || i >= ERDDRUCK_AUFTEILUNG) return 0;
  const Kurve k = kurve(aktiv ? 1 : 0, i);
  if (*k.n > 0 && out) *out = *k.r;
  return *k.n;
}

const ErddruckAusgabe* Get_Erddruck_Aufteilung_Zeile(int i) {
  if (i < 0 || i >= ERDDRUCK_AUFTEILUNG) return nullptr;
  const ErddruckAusgabe& e = z.eintraege[i];
  return e.count1 > 0 || e.count2 > 0 ? &e : nullptr;
}

// Governing rows ----------------------------------------------------------------------------

int Calc_Erddruck_Massgebend(const ErddruckSeite* side, const ErddruckSeitenparameter* params,
                             int mit_minimum, int n_vorher, const ErddruckSchichtErgebnis* vorher,
                             ErddruckSchichtErgebnis** out) {
  Free_Erddruck_Schichtergebnisse(z.n_min, &z.mins);
  z.n_min = 0;
  Seitenkopie k(side, params, true);
  const double mu = z.beiwert_anteil >= 0.0 ? z.beiwert_anteil : anteil(side->anteil_aktiv);
  k.s.anteil_aktiv = mu;

  Zeilen einfach_saetze, einfach;
  beiwerte(1, k, &einfach_saetze);
  einfach.append(einfach_saetze.n, einfach_saetze.r);
  zu_zeilen(0, k, &einfach);

  Zeilen min_saetze, minimum;
  if (mit_minimum) {
    Seitenkopie c(&k.s, &k.p);
    c.s.anteil_aktiv = 1.0;
    min_saetze.n = Calc_Erddruck_Beiwerte_Minimum(&c.s, &c.p, &min_saetze.r);
    minimum.append(min_saetze.n, min_saetze.r, mu);
    if (Num_Round(1.0 - mu, 3) > 0.0) {
      c.s.anteil_aktiv = 0.0;
      Zeilen ruhe;
      beiwerte(1, c, &ruhe);
      minimum.append(ruhe.n, ruhe.r, 1.0 - mu);
    }
    zu_zeilen(0, k, &minimum);
    for (int i = 0; i < minimum.n; ++i) minimum.r[i].min_massgebend = 1;
  }

  Zeilen gekappt;
  if (vorher && n_vorher > 0) {
    gekappt.append(n_vorher, vorher);
  } else {
    Seitenkopie c(&k.s, &k.p);
    c.s.k_min_vorgabe = 0.0;
    c.s.e_min_vorgabe = 0.0;
    beiwerte(1, c, &gekappt);
    zu_zeilen(1, c, &gekappt);
  }

  Zeilen aus;
  double oben = 0.0;
  for (int i = 0; i < side->n_schichten; ++i) {
    const double unten = oben + side->schichten[i].dicke;
    const Zeilen* wahl = nullptr;
    double f = 0.0;
    const double f_gekappt = kraft(gekappt, oben, unten);
    if (Num_Round(f_gekappt, 2) > 0.0) {
      wahl = &gekappt;
      f = f_gekappt;
    }
    if (const double f_einfach = kraft(einfach, oben, unten); Num_Round(f_einfach - f, 2) > 0.0) {
      wahl = &einfach;
      f = f_einfach;
    }
    if (const double f_min = kraft(minimum, oben, unten); Num_Round(f_min - f, 2) > 0.0)
      wahl = &minimum;
    if (wahl) {
      const ErddruckSchichtErgebnis* e = satz_der_schicht(einfach_saetze, i);
      const ErddruckSchichtErgebnis* m = satz_der_schicht(min_saetze, i);
      for (int j = 0; j < wahl->n; ++j) {
        const ErddruckSchichtErgebnis& r = wahl->r[j];
        if (Num_Round(r.tiefe_oben - oben, 2) < 0.0 || Num_Round(unten - r.tiefe_unten, 2) < 0.0)
          continue;
        aus.append(1, &r);
        ErddruckSchichtErgebnis& neu = aus.r[aus.n - 1];
        if (e) {
          neu.kohaesion = e->kohaesion;
          neu.k_cal = e->k_cal;
          neu.k_gh = e->k_gh;
          neu.k_0 = e->k_0;
          neu.k_ch = e->k_ch;
        }
        neu.k_min = m ? m->k_min : -1.0;
      }
    }
    oben = unten;
  }
  scale_rows(params->faktor, aus.n, aus.r);
  return aus.hand_over(out);
}

int Calc_Erddruck_Aktiv_Ordinaten(const ErddruckSeite* side,
                                  const ErddruckSeitenparameter* params, int mit_min_zeilen,
                                  int n_vorher, const ErddruckSchichtErgebnis* vorher,
                                  ErddruckSchichtErgebnis** out) {
  Seitenkopie k(side, params, true);
  Zeilen zeilen, mins;
  if (vorher && n_vorher > 0)
    zeilen.append(n_vorher, vorher);
  else
    beiwerte(1, k, &zeilen);
  zu_zeilen(1, k, &zeilen, mit_min_zeilen ? &mins : nullptr);
  scale_rows(params->faktor, zeilen.n, zeilen.r);
  if (mit_min_zeilen) {
    scale_rows(params->faktor, mins.n, mins.r);
    keep_mins(&mins);
  }
  return zeilen.hand_over(out);
}

int Get_Erddruck_Mindest_Zeilen(ErddruckSchichtErgebnis** out) {
  if (out) *out = z.mins;
  return z.n_min;
}

// Compaction ----------------------------------------------------------------------------------

void Get_Verdichtung_Werte(double mu, const ErddrVerdichtung* record, double* e, double* tiefe,
                           double* e_ruhe) {
  if (record->art == 2) {
    *e = record->e_verd;
    *tiefe = record->tiefe_verd;
    *e_ruhe = record->e_verd_ruhe;
  } else if (record->art == 0) {
    *e = 25.0;
    *tiefe = 2.0;
    *e_ruhe = 40.0 - 10.0 * (record->klasse - 1.0);
  } else {
    *e = 15.0;
    *tiefe = 2.0;
    *e_ruhe = 15.0;
  }
  if (Num_Round(mu - 1.0, 2) == 0.0)
    *e_ruhe = -1.0;
  else if (mu <= 0.25)
    *e = *tiefe = -1.0;
}

int Calc_Verdichtungserddruck(const ErddruckSeite* side, const ErddruckSeitenparameter* params,
                              double mu, double e, double tiefe, double e_ruhe, int verfahren,
                              int n, const ErddruckSchichtErgebnis* rows,
                              ErddruckSchichtErgebnis** out) {
  mu = anteil(mu);
  const bool wiederholen = z.n_min > 0;
  Zeilen alle;
  // The rows in which the compaction pressure, taken as a minimum earth pressure, governs
  // the share `anteil_aktiv` of the side, scaled by that share's weight.
  auto teil = [&](double anteil_aktiv, double e_min, double tiefe_e_min, double gewicht) {
    Seitenkopie c(side, params);
    c.s.anteil_aktiv = anteil_aktiv;
    c.s.k_min_vorgabe = 0.0;
    c.s.e_min_vorgabe = e_min;
    c.s.tiefe_abminderung =
        Calc_Tiefe_Erdwiderstand(&c.s.n_schichten, &c.s.schichten, verfahren, e_min);
    c.s.tiefe_e_min = tiefe_e_min;
    c.s.faktor_min = 1.0;
    Zeilen mins;
    if (wiederholen) {
      Zeilen zeilen;
      zeilen.n = Calc_Erddruck_Aktiv_Ordinaten(&c.s, &c.p, 1, n, rows, &zeilen.r);
      mins.append(z.n_min, z.mins);
    } else {
      Zeilen zeilen;
      beiwerte(1, c, &zeilen);
      zu_zeilen(1, c, &zeilen, &mins);
    }
    skaliert(mins.n, mins.r, gewicht);
    alle.append(mins.n, mins.r);
  };
  if (mu > 0.0) teil(1.0, e, std::min(params->tiefe_bis, tiefe), mu);
  if (1.0 - mu > 0.0) teil(0.0, e_ruhe, -1.0, 1.0 - mu);
  Seitenkopie k(side, params);
  zu_zeilen(0, k, &alle);
  return alle.hand_over(out);
}

void Reset_Erddruck_Anteile_State() {
  free_tabelle();
  Free_Erddruck_Schichtergebnisse(z.n_min, &z.mins);
  z.n_min = 0;
  z.modus = 0;
  z.beiwert_anteil = -1.0;
}
