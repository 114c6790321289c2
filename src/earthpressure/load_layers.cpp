// Earth pressure of one part of a load figure, layer by layer: the load coefficients by the
// load's method, the horizontal and vertical ordinates and the citations of each layer.
//
// Owns no state; reads the working side, its parameters and terrain records, and writes
// citation slots 4 to 7 (through the selectors also 1 to 3).
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "earthpressure/citations.h"
#include "earthpressure/coefficient_selection.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/side_loads.h"
#include "earthpressure/wall_friction.h"
#include "earthpressure/work_state.h"

namespace {

double tan_deg(double a) { return std::tan(a * ERDDRUCK_RAD); }

// Keeps the texts of a slot while other formulas write into it. A slot points into the
// citation store, whose texts never move nor change, so keeping the pointers keeps the texts.
struct GemerkteQuelle {
  int slot;
  const char* abschnitt;
  const char* werk;
  explicit GemerkteQuelle(int s)
      : slot(s), abschnitt(Get_Erddruck_Quelle_Abschnitt(s)), werk(Get_Erddruck_Quelle_Werk(s)) {}
  void restore() const {
    Set_Erddruck_Quelle_Abschnitt(slot, abschnitt);
    Set_Erddruck_Quelle_Werk(slot, werk);
  }
};

void copy_slot(int von, int nach) {
  Set_Erddruck_Quelle_Abschnitt(nach, Get_Erddruck_Quelle_Abschnitt(von));
  Set_Erddruck_Quelle_Werk(nach, Get_Erddruck_Quelle_Werk(von));
}

double quotient(double a, double b) { return std::fabs(b) > 1e-12 ? a / b : 0.0; }

// Linear value at z between (z_a, a) and (z_b, b); a jump of zero length gives +-1e100.
double linear(double z, double z_a, double z_b, double a, double b) {
  if (z_a == z_b) return a == b ? a : (z < 0.0 ? -1e100 : 1e100);
  return a + (z - z_a) * (b - a) / (z_b - z_a);
}

}  // namespace

int Calc_Erddruck_Last_Schichten(int aktiv, int verfahren, int art, double z_a, double z_b,
                                 double v_a, double v_b, double h_a, double h_b, double beta_l,
                                 int anfangsart, int n, const ErddruckSchicht* schichten, int count,
                                 ErddruckSchichtErgebnis* results) {
  if (n <= 0) return count;
  const ErddruckArbeitsstand* ws = Get_Erddruck_Arbeitsstand();
  const ErddruckSeite& s = ws->seite;
  const ErddruckSeitenparameter& p = ws->parameter;
  const int ed = s.k0_variante;
  const double mu = s.anteil_aktiv;
  const double b = p.breite_schmal, a_s = p.schmal_2;
  double e_n = -1e100;

  double z_o = s.oberkante;
  for (int i = 0; i < n; ++i) {
    const ErddruckSchicht& l = schichten[i];
    const double z_u = z_o + l.dicke;
    Reset_Erddruck_Quellen_Last();
    if (Num_Round(z_o - p.tiefe_bis, 5) >= 0.0) return count;
    if (Num_Round(z_u - z_a, 5) <= 0.0 || Num_Round(z_o - z_b, 5) >= 0.0) {
      z_o = z_u;
      continue;
    }
    const double phi = l.phi, alpha = l.wandneigung;
    const double beta = std::min(phi, beta_l);
    const double delta = Calc_Erddruck_Wandreibungswinkel(aktiv, &l);
    const double delta0 = ed != 0 ? Calc_Erdruhedruck_Neigung_Goldscheider(alpha, beta, phi) : delta;

    int m = verfahren;
    if (verfahren == 0) {
      if (!aktiv)
        m = 5;
      else
        m = art == 0 && (anfangsart != 2 || !ws->streifen) ? 1 : 3;
    } else if (verfahren < 1 || verfahren > 5) {
      m = 1;
    }

    double k_q = -1.0, k_0q = -1.0, k_b = 0.0, k_d0 = 0.0;
    switch (m) {
      case 1: {
        double k = 0.0, k0 = 0.0;
        k_d0 = Calc_Erddruck_Beiwert_Gewicht(ed, aktiv, ERDDRUCK_AKTION_AUFLAST, mu, alpha, beta,
                                             0.0, phi, s.grenzwinkel_gekruemmt, s.verfahren_passiv,
                                             &k, &k0);
        k_b = Calc_Erddruck_Beiwert_Gewicht(ed, aktiv, ERDDRUCK_AKTION_AUFLAST, mu, alpha, beta,
                                            delta, phi, s.grenzwinkel_gekruemmt,
                                            s.verfahren_passiv, &k_q, &k_0q);
        if (aktiv) {
          copy_slot(QUELLE_KG, QUELLE_KQ);
          copy_slot(QUELLE_K0, QUELLE_K0Q);
        }
        break;
      }
      case 2:
        k_d0 = Calc_Kaq_MuellerBreslau(ed, alpha, beta, 0.0, phi);
        k_q = Calc_Kaq_MuellerBreslau(ed, alpha, beta, delta, phi);
        k_0q = Calc_Erdruhedruckbeiwert_Last(ed, alpha, beta, delta0, phi);
        k_b = Calc_Erddruck_Mischbeiwert(aktiv, &k_0q, k_q, mu);
        break;
      case 3:
      case 4: {
        if (m == 3) {
          k_d0 = Calc_Beiwert_Linienlast_Vertikal(ed, s.wand_senkrecht, alpha, beta, 0.0, phi);
          k_q = Calc_Beiwert_Linienlast_Vertikal(ed, s.wand_senkrecht, alpha, beta, delta, phi);
        } else {
          k_d0 = Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(s.wand_senkrecht, alpha, beta, 0.0, phi);
          k_q = Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(s.wand_senkrecht, alpha, beta, delta, phi);
        }
        const GemerkteQuelle q5(QUELLE_KQ);
        const double k_aq = Calc_Kaq_MuellerBreslau(ed, alpha, beta, delta, phi);
        double k0 = Calc_Erdruhedruckbeiwert_Last(ed, alpha, beta, delta0, phi);
        k_0q = k0 * quotient(k_q, k_aq);
        Set_Erddruck_Quelle_Abschnitt(QUELLE_K0Q, "Abschn. 6.4.3, Gl.(61)");
        Set_Erddruck_Quelle_Werk(QUELLE_K0Q, ERDDRUCK_WERK_2011);
        q5.restore();
        k_b = Calc_Erddruck_Mischbeiwert(aktiv, &k0, k_aq, mu) * quotient(k_q, k_aq);
        break;
      }
      default:
        k_q = Calc_Kpph_Gekruemmt(alpha, beta, delta, phi);
        k_0q = Calc_Erdruhedruckbeiwert_Last(ed, alpha, beta, delta0, phi);
        k_b = Calc_Erddruck_Mischbeiwert(aktiv, &k_0q, k_q, mu);
        k_d0 = Calc_Kpph_Gekruemmt(alpha, beta, 0.0, phi);
        break;
    }

    double k_h = 1.0, k_0h = 1.0, k_hb = 1.0;
    if (art == 5) {
      Set_Erddruck_Quelle_Abschnitt(QUELLE_KH, "Bild 2");
      Set_Erddruck_Quelle_Werk(QUELLE_KH,
                               "Richtlinie 836: Erdbauwerke und sonstige geotechnische Bauwerke "
                               "planen, bauen und instand halten, EBA, Februar 2013");
    } else {
      k_h = Calc_Beiwert_Linienlast_Horizontal(s.wand_senkrecht, alpha, beta, delta, phi);
      const GemerkteQuelle q5(QUELLE_KQ);
      const double k_aq = Calc_Kaq_MuellerBreslau(ed, alpha, beta, delta, phi);
      k_0h = Calc_Erdruhedruckbeiwert_Last(ed, alpha, beta, delta0, phi) * quotient(k_h, k_aq);
      q5.restore();
      k_hb = Calc_Erddruck_Mischbeiwert(aktiv, &k_0h, k_h, mu);
    }
    if (aktiv && s.lastschalter) {
      k_0q = std::min(k_0q, k_q);
      k_0h = std::min(k_0h, k_h);
      k_b = Calc_Erddruck_Mischbeiwert(aktiv, &k_0q, k_q, mu);
      k_hb = Calc_Erddruck_Mischbeiwert(aktiv, &k_0h, k_h, mu);
    }
    if (b > 0.0) e_n = Calc_Beiwert_Schmal_Gewicht(k_b, phi, b, p.tiefe_bis - s.oberkante);

    // The piece of the range in this layer and its load ordinates.
    const bool top_ist_anfang = Num_Round(z_o - z_a, 5) <= 0.0;
    const bool bot_ist_ende = Num_Round(z_u - z_b, 5) >= 0.0;
    const double t_o = top_ist_anfang ? z_a : z_o;
    const double t_u = bot_ist_ende ? z_b : z_u;
    double v_o = top_ist_anfang ? v_a : linear(t_o, z_a, z_b, v_a, v_b);
    double v_u = bot_ist_ende ? v_b : linear(t_u, z_a, z_b, v_a, v_b);
    double h_o = top_ist_anfang ? h_a : linear(t_o, z_a, z_b, h_a, h_b);
    double h_u = bot_ist_ende ? h_b : linear(t_u, z_a, z_b, h_a, h_b);

    double w_o = 1.0, w_u = 1.0, beta_t = 0.0;
    if (ws->gelaendewerte && i < ws->kapazitaet) {
      const ErddruckGelaendewert& t = ws->gelaendewerte[i];
      w_o = linear(t_o, z_o, z_u, t.anteil_oben, t.anteil_unten);
      w_u = linear(t_u, z_o, z_u, t.anteil_oben, t.anteil_unten);
      beta_t = t.neigung;
    }
    v_o *= w_o;
    v_u *= w_u;
    h_o *= w_o;
    h_u *= w_u;

    double bw_o = 1.0, bw_u = 1.0, unused = 0.0;
    if (!aktiv && b > 0.0) {
      Calc_Ersatzbreiten(z_o - s.oberkante, phi, &bw_o, &unused);
      Calc_Ersatzbreiten(z_u - s.oberkante, phi, &bw_u, &unused);
    }
    const double ds = aktiv ? std::fabs(delta) : -std::fabs(delta);
    const double t = tan_deg(alpha - ds);
    double e_o = v_o * k_b * bw_o, e_u = v_u * k_b * bw_u;
    double ev_o = -e_o * t, ev_u = -e_u * t;
    if (aktiv && !s.lastschalter && Num_Round(mu - 1.0, 3) < 0.0) {
      // At-rest and increased active pressure: the at-rest share of the load acts at the
      // inclination of the at-rest pressure (DIN 4085:2011-05, 6.4.2: min(alpha + beta,
      // |delta|), 0 on level ground at a vertical wall), the active share mu K at delta.
      const double d0 = ed != 0 ? delta0
                                : (beta < 0.0 ? alpha : std::min(alpha + beta, std::fabs(delta)));
      const double t0 = tan_deg(alpha - std::fabs(d0));
      const double m = std::clamp(mu, 0.0, 1.0);
      const double a_o = v_o * m * k_q * bw_o, a_u = v_u * m * k_q * bw_u;
      ev_o = -a_o * t - (e_o - a_o) * t0;
      ev_u = -a_u * t - (e_u - a_u) * t0;
    }
    const double hh_o = h_o * bw_o * k_hb, hh_u = h_u * bw_u * k_hb;
    const double hv_o = art == 5 ? 0.0 : -hh_o * t, hv_u = art == 5 ? 0.0 : -hh_u * t;
    double d = 1.0;
    if (b > 0.0 && a_s > 0.0) {
      auto schmal = [&](double v, double* e, double* ev, double* bw) {
        const double a_t = v * k_d0 * a_s, b_t = v * k_b * b;
        const double sum = a_t + b_t;
        if ((!aktiv && sum < *e) || (aktiv && sum > *e)) {
          *e = sum;
          *ev = -(b_t * t + a_t * tan_deg(alpha));
          *bw = 1.0;
        }
      };
      schmal(v_o, &e_o, &ev_o, &bw_o);
      schmal(v_u, &e_u, &ev_u, &bw_u);
      if (s.ordinaten_teilen) d = b + a_s;
    }

    ErddruckSchichtErgebnis& r = results[count];
    Init_Erddruck_Schichtergebnisse(1, &r);
    r.schicht = i;
    r.tiefe_oben = t_o;
    r.tiefe_unten = t_u;
    r.sigma_oben = r.sigma_gel_oben = v_o;
    r.sigma_unten = r.sigma_gel_unten = v_u;
    r.h_last_oben = h_o;
    r.h_last_unten = h_u;
    r.wandneigung = alpha;
    r.delta = delta;
    r.delta_k0 = delta0;
    r.theta = Calc_Gleitflaechenwinkel(aktiv, alpha, beta_t, delta, phi);
    r.k_p_cal = k_b;
    r.k_p = k_q;
    r.k_0p = k_0q;
    r.k_h_cal = k_hb;
    r.k_h = k_h;
    r.k_0h = k_0h;
    r.e_q_h_oben = e_o / d;
    r.e_q_h_unten = e_u / d;
    r.e_q_v_oben = ev_o / d;
    r.e_q_v_unten = ev_u / d;
    r.e_hl_h_oben = hh_o / d;
    r.e_hl_h_unten = hh_u / d;
    r.e_hl_v_oben = hv_o / d;
    r.e_hl_v_unten = hv_u / d;
    r.e_h_oben = (e_o + hh_o) / d;
    r.e_h_unten = (e_u + hh_u) / d;
    r.e_v_oben = (ev_o + hv_o) / d;
    r.e_v_unten = (ev_u + hv_u) / d;
    r.l_g_oben = bw_o;
    r.l_g_unten = bw_u;
    r.l_c_oben = r.l_c_unten = 0.0;
    r.k_schmal_g = e_n;
    Store_Erddruck_Quelle(&r, 0, QUELLE_KQ);
    Store_Erddruck_Quelle(&r, 1, QUELLE_K0Q);
    Store_Erddruck_Quelle(&r, 2, QUELLE_6);
    Store_Erddruck_Quelle(&r, 3, QUELLE_KH);
    ++count;
    z_o = z_u;
  }
  return count;
}
