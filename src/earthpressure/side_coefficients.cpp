// Coefficients of a wall side: one layer result per layer with its coefficients, vertical
// stresses, soil ordinates and the citations of the formulas used.
//
// Owns no state; uses the working storage (copy of the side, terrain records) between its
// entry and its return and leaves it released. The caller's side and parameters are never
// changed.
#include "earthpressure/side_coefficients.h"

#include <algorithm>
#include <cmath>

#include "base/memory.h"
#include "base/numeric.h"
#include "earthpressure/citations.h"
#include "earthpressure/coefficient_selection.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/terrain.h"
#include "earthpressure/wall_friction.h"
#include "earthpressure/work_state.h"

namespace {

double tan_deg(double a) { return std::tan(a * ERDDRUCK_RAD); }

// Cuts the working layers at `tiefe_bis` (or lengthens the last one to reach it).
void limit_schichten(ErddruckArbeitsstand* a) {
  ErddruckSeite& s = a->seite;
  const double bis = a->parameter.tiefe_bis;
  double top = s.oberkante;
  for (int i = 0; i < s.n_schichten; ++i) {
    const double bottom = top + s.schichten[i].dicke;
    if (Num_Round(bottom - bis, 5) >= 0.0) {
      s.schichten[i].dicke = bis - top;
      s.n_schichten = Num_Round(s.schichten[i].dicke, 5) > 0.0 ? i + 1 : i;
      return;
    }
    top = bottom;
  }
  if (s.n_schichten > 0) s.schichten[s.n_schichten - 1].dicke += bis - top;
}

// Values of one end of a layer.
struct Ende {
  double sigma, sigma_gel, l_g, l_c;
  double e_h, e_v, e_aktiv, e_ruhe, e_koh;
};

void interpolate(ErddruckSchichtErgebnis* r, double top, double bottom, double von,
                  double bis) {
  const double h = bottom - top;
  if (!(std::fabs(h) > 0.0)) return;
  const double t0 = (von - top) / h;
  const double t1 = (bis - top) / h;
  auto clip = [&](ErddruckFeld o, ErddruckFeld u) {
    const double a = r->*o, b = r->*u;
    r->*o = a + t0 * (b - a);
    r->*u = a + t1 * (b - a);
  };
  for (const ErddruckPaar& p : ERDDRUCK_ORDINATENPAARE) clip(p.oben, p.unten);
  clip(&ErddruckSchichtErgebnis::l_g_oben, &ErddruckSchichtErgebnis::l_g_unten);
  clip(&ErddruckSchichtErgebnis::l_c_oben, &ErddruckSchichtErgebnis::l_c_unten);
}

}  // namespace

double Calc_Erddruck_Angriffspunkt(double top, double h, double e1, double e2) {
  if (Num_Round(h, 5) == 0.0) return top;
  if (Num_Round(e2 - e1, 5) == 0.0) return top + h / 2.0;
  const double n = (e2 - e1) / 2.0 + e1;
  // Ordinates of opposite sign and equal size have no resultant to place.
  if (!(std::fabs(n) > 1e-12)) return top + h / 2.0;
  return top + h * ((e2 - e1) / 3.0 + e1 / 2.0) / n;
}

void Free_Erddruck_Schichtergebnisse(int, ErddruckSchichtErgebnis** results) {
  // The records own nothing (their texts are shared ones of the citation store): the block
  // is all there is to free.
  Free_Block(results);
}

int Calc_Erddruck_Beiwerte(int aktiv, const ErddruckSeite* side,
                           const ErddruckSeitenparameter* params,
                           ErddruckSchichtErgebnis** results) {
  Reset_Erddruck_Quellen_Boden();
  Reset_Erddruck_Quelle_Kohaesion();
  Open_Erddruck_Arbeitsstand(side, params);
  ErddruckArbeitsstand* a = Get_Erddruck_Arbeitsstand();
  const ErddruckSeitenparameter& p = a->parameter;
  if (p.breite_schmal > 0.0) Teile_Erddruck_Schichten();
  a->seite.anteil_aktiv = std::clamp(a->seite.anteil_aktiv, 0.0, 1.0);
  limit_schichten(a);
  if (a->seite.n_schichten <= 0) {
    Close_Erddruck_Arbeitsstand();
    Free_Block(results);
    return 0;
  }
  Calc_Erddruck_Gelaendewerte(aktiv, &a->seite, &a->parameter);

  const ErddruckSeite& s = a->seite;
  const int n = s.n_schichten;
  ErddruckSchichtErgebnis* out = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(*results, sizeof(ErddruckSchichtErgebnis) * n, 0));
  Init_Erddruck_Schichtergebnisse(n, out);

  const double mu = s.anteil_aktiv;
  const double vz = aktiv ? -1.0 : 1.0;  // sign of the cohesion part
  const double b_s = p.breite_schmal, a_s = p.schmal_2;
  const bool schmal = b_s > 0.0 && a_s > 0.0;
  const double teiler = schmal && s.ordinaten_teilen ? a_s + b_s : 1.0;
  const int regeljahr = Get_Erddruck_Regeljahr();

  double sigma0 = 0.0;
  if (s.n_gelaende == 0 && (aktiv || s.ueberdeckung_passiv))
    sigma0 = s.ueberdeckung_hoehe * s.ueberdeckung_wichte;
  double sigma_l = 0.0;
  int zustand = 0;
  double z_o = s.oberkante;

  for (int i = 0; i < n; ++i) {
    const ErddruckSchicht& l = s.schichten[i];
    const ErddruckGelaendewert& t = a->gelaendewerte[i];
    ErddruckSchichtErgebnis& r = out[i];
    const double z_u = z_o + l.dicke;
    const double d_sigma = l.dicke * t.wichte_wirksam;
    r.schicht = i;
    r.tiefe_oben = z_o;
    r.tiefe_unten = z_u;

    const double w_o = t.anteil_oben, w_u = t.anteil_unten;
    const double sl = sigma_l;
    if (zustand == 0) {
      if (Num_Round(w_o, 2) == 0.0) {
        zustand = 1;
        sigma_l += d_sigma;
      } else {
        sigma_l = 0.0;
      }
    } else if (zustand == 1) {
      if (Num_Round(std::fabs(w_u - 1.0), 2) == 0.0) {
        zustand = 2;
        sigma_l = 0.0;
      } else {
        sigma_l += d_sigma;
      }
    } else {
      sigma_l = 0.0;
    }
    Ende o{}, u{};
    o.sigma = w_o * sigma0 + (1.0 - w_o) * sl;
    u.sigma = w_u * sigma0 + (1.0 - w_u) * sl + d_sigma;
    o.sigma_gel = w_o * (sigma0 + t.auflast) + (1.0 - w_o) * sl;
    u.sigma_gel = w_u * (sigma0 + t.auflast) + (1.0 - w_u) * sl + d_sigma;
    r.wandneigung = l.wandneigung;
    o.l_g = o.l_c = u.l_g = u.l_c = 1.0;

    const double phi = l.phi, alpha = l.wandneigung, beta = t.neigung;
    if (!aktiv && b_s > 0.0) {
      Calc_Ersatzbreiten(z_o - s.oberkante, phi, &o.l_g, &o.l_c);
      Calc_Ersatzbreiten(z_u - s.oberkante, phi, &u.l_g, &u.l_c);
    }
    const double delta = Calc_Erddruck_Wandreibungswinkel(aktiv, &l);

    double k_gh = 0.0, k_0 = 0.0, delta0 = 0.0, dummy_k = 0.0, dummy_k0 = 0.0;
    double k_cal0 = Calc_Erddruck_Beiwert_Gewicht(s.k0_variante, aktiv, ERDDRUCK_AKTION_GEWICHT, mu,
                                                  alpha, beta, 0.0, phi, s.grenzwinkel_gekruemmt,
                                                  s.verfahren_passiv, &dummy_k, &dummy_k0);
    double k_cal = Calc_Erddruck_Beiwert_Gewicht(s.k0_variante, aktiv, ERDDRUCK_AKTION_GEWICHT, mu,
                                                 alpha, beta, delta, phi, s.grenzwinkel_gekruemmt,
                                                 s.verfahren_passiv, &k_gh, &k_0, &delta0);
    if (l.k_vorgabe >= 0.0) {
      double ratio = 1.0;
      if (beta > 0.0) {
        const double num = i == 0 ? u.sigma : o.sigma;
        const double den = i == 0 ? u.sigma_gel : o.sigma_gel;
        if (std::fabs(den) > 1e-12) ratio = num / den;
      }
      k_gh = ratio * l.k_vorgabe;
      k_0 = ratio * l.k0_vorgabe;
      const double alt = k_cal;
      k_cal = Calc_Erddruck_Mischbeiwert(aktiv, &k_0, k_gh, mu);
      if (std::fabs(alt) > 1e-12) k_cal0 *= k_cal / alt;
    }

    const double c = t.kohaesion_wirksam;
    const double cc = c * t.kch * mu;
    const double f = t.faktor;
    const double ds = aktiv ? std::fabs(delta) : -std::fabs(delta);
    const double ds0 = aktiv ? std::fabs(delta0) : -std::fabs(delta0);
    for (Ende* e : {&o, &u}) {
      if (regeljahr == 2021) {
        e->e_aktiv = f * e->l_g * k_gh * mu * e->sigma_gel + vz * cc * e->l_c;
        e->e_ruhe = f * e->l_g * k_0 * (1.0 - mu) * e->sigma_gel;
        e->e_h = e->e_aktiv + e->e_ruhe;
        e->e_v = -e->e_aktiv * tan_deg(alpha - ds) - e->e_ruhe * tan_deg(alpha - ds0);
        e->e_koh = vz * cc * e->l_c;
      } else {
        e->e_h = f * e->l_g * k_cal * e->sigma_gel + vz * cc * e->l_c;
        e->e_aktiv = e->e_h;
        e->e_ruhe = 0.0;
        e->e_v = -e->e_h * tan_deg(alpha - ds);
        if (aktiv && Num_Round(mu - 1.0, 3) < 0.0) {
          // At-rest and increased active pressure: the share (1 - mu) K0 of the at-rest
          // pressure acts at its own inclination delta0 (DIN 4085:2011-05, 6.4.1, Gl.(52):
          // alpha + beta, 0 on level ground at a vertical wall), the active share at delta.
          const double ruhe = f * e->l_g * (1.0 - std::max(mu, 0.0)) * k_0 * e->sigma_gel;
          e->e_v = -(e->e_h - ruhe) * tan_deg(alpha - ds) - ruhe * tan_deg(alpha - ds0);
        }
        e->e_koh = vz * cc;
      }
    }

    double k_schmal_g = 0.0, k_schmal_c = 0.0;
    if (schmal) {
      const bool wurzel = s.verfahren_schmal == 2;
      const double c1 = c * mu * (wurzel ? std::sqrt(std::max(k_cal, 0.0)) : t.kch0);
      const double c2 = c * mu * (wurzel ? std::sqrt(std::max(k_cal, 0.0)) : t.kch);
      for (Ende* e : {&o, &u}) {
        const double teil_a = a_s * (k_cal0 * e->sigma_gel + vz * c1);
        const double teil_b = b_s * (k_cal * e->sigma_gel + vz * c2);
        const double est = teil_a + teil_b;
        if ((aktiv && est > e->e_h) || (!aktiv && est < e->e_h)) {
          e->e_h = e->e_aktiv = est;
          e->e_v = -teil_a * tan_deg(alpha) - teil_b * tan_deg(alpha - ds);
          e->l_g = e->l_c = 1.0;
        }
        e->e_koh = vz * (a_s * c1 + b_s * c2);
      }
      const double tiefe = p.tiefe_bis - s.oberkante;
      k_schmal_g = Calc_Beiwert_Schmal_Gewicht(k_cal, phi, b_s, tiefe);
      k_schmal_c = Calc_Beiwert_Schmal_Kohaesion(t.kch, phi, b_s, tiefe);
    }

    const double top_c = std::max(z_o, p.tiefe_von);
    if (Num_Round(z_u - p.tiefe_von, 5) >= 0.0 && Num_Round(top_c - p.tiefe_bis, 5) <= 0.0) {
      r.sigma_oben = o.sigma;
      r.sigma_unten = u.sigma;
      r.sigma_gel_oben = o.sigma_gel;
      r.sigma_gel_unten = u.sigma_gel;
      r.kohaesion = c;
      r.delta = delta;
      r.delta_k0 = delta0;
      r.theta = Calc_Gleitflaechenwinkel(aktiv, alpha, beta, delta, phi);
      r.k_cal = k_cal;
      r.k_gh = k_gh;
      r.k_0 = k_0;
      r.k_ch = t.kch;
      r.faktor_eigengewicht = f;
      r.l_g_oben = o.l_g;
      r.l_g_unten = u.l_g;
      r.l_c_oben = o.l_c;
      r.l_c_unten = u.l_c;
      r.e_koh_oben = o.e_koh / teiler;
      r.e_koh_unten = u.e_koh / teiler;
      r.e_h_oben = o.e_h / teiler;
      r.e_h_unten = u.e_h / teiler;
      r.e_v_oben = o.e_v / teiler;
      r.e_v_unten = u.e_v / teiler;
      r.e_aktiv_oben = o.e_aktiv / teiler;
      r.e_aktiv_unten = u.e_aktiv / teiler;
      r.e_ruhe_oben = o.e_ruhe / teiler;
      r.e_ruhe_unten = u.e_ruhe / teiler;
      r.k_schmal_g = k_schmal_g;
      r.k_schmal_c = k_schmal_c;
      Store_Erddruck_Quelle(&r, 0, QUELLE_KG);
      Store_Erddruck_Quelle(&r, 1, QUELLE_K0);
      Store_Erddruck_Quelle(&r, 4, QUELLE_KC);
      const double bot_c = std::min(z_u, p.tiefe_bis);
      interpolate(&r, z_o, z_u, top_c, bot_c);
      r.tiefe_oben = top_c;
      r.tiefe_unten = bot_c;
    }
    sigma0 += d_sigma;
    z_o = z_u;
  }

  for (int i = 0; i < n; ++i) {
    ErddruckSchichtErgebnis& r = out[i];
    r.angriffspunkt = Calc_Erddruck_Angriffspunkt(r.tiefe_oben, r.tiefe_unten - r.tiefe_oben,
                                                  r.e_h_oben, r.e_h_unten);
  }
  if (Num_Round(p.faktor, 2) > 0.0) Scale_Erddruck_Ergebnisse_Grenze(n, out, p.faktor, 0.0);
  *results = out;
  Close_Erddruck_Arbeitsstand();
  return n;
}

int Calc_Erddruck_Beiwerte_Minimum(const ErddruckSeite* side,
                                   const ErddruckSeitenparameter* params,
                                   ErddruckSchichtErgebnis** results) {
  ErddruckSeite copy;
  Init_Erddruck_Seite(&copy, 0, 0, 0, side->ops);
  Copy_Erddruck_Seite(&copy, side);
  for (int i = 0; i < copy.n_schichten; ++i) {
    copy.schichten[i].phi = 40.0;
    copy.schichten[i].kohaesion = 0.0;
  }
  ErddruckSeitenparameter p;
  Init_Erddruck_Seitenparameter(&p, side->ops);
  Copy_Erddruck_Seitenparameter(&p, params, side->ops);
  p.faktor = -1.0;
  const int n = Calc_Erddruck_Beiwerte(1, &copy, &p, results);
  Free_Erddruck_Seite(&copy);
  Free_Erddruck_Seitenparameter(&p, side->ops);
  for (int i = 0; i < n; ++i) (*results)[i].k_min = (*results)[i].k_cal;
  if (Num_Round(params->faktor, 2) > 0.0)
    Scale_Erddruck_Ergebnisse_Grenze(n, *results, params->faktor, 0.0);
  return n;
}
