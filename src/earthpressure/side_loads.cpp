// Earth pressure from the surface and range loads of a wall side, and from a pressure
// over a depth range.
//
// Owns no state of its own: the load calculation copies the side into the working storage
// (and releases it before it returns) and leaves the flags `streifen` and `bereich` there,
// where the layer routine of the load reads them. The load item is worked on as a copy, so
// the caller's side stays unchanged.
#include "earthpressure/side_loads.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/side_coefficients.h"
#include "earthpressure/terrain.h"
#include "earthpressure/work_state.h"

namespace {

constexpr double kUnbegrenzt = 1e100;

// Room for n records; with `defaults` each is set to its defaults, else the records are
// left for their writer (which sets each to its defaults as it appends it).
ErddruckSchichtErgebnis* neue_ergebnisse(int n, bool defaults = true) {
  auto* r = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * n, 0));
  if (defaults) Init_Erddruck_Schichtergebnisse(n, r);
  return r;
}

// Shrinks the working array to count records (releasing it at 0) and hands it over. The
// records own nothing (their texts are shared): those past count are simply dropped.
int hand_over(ErddruckSchichtErgebnis* r, int count, ErddruckSchichtErgebnis** results) {
  if (count <= 0) {
    Free_Block(&r);
  } else {
    r = static_cast<ErddruckSchichtErgebnis*>(
        Realloc_Block(r, sizeof(ErddruckSchichtErgebnis) * count, 0));
  }
  Free_Erddruck_Schichtergebnisse(0, results);
  *results = r;
  return count;
}

void set_angriffspunkte(int n, ErddruckSchichtErgebnis* r) {
  for (int i = 0; i < n; ++i)
    r[i].angriffspunkt = Calc_Erddruck_Angriffspunkt(
        r[i].tiefe_oben, r[i].tiefe_unten - r[i].tiefe_oben, r[i].e_h_oben, r[i].e_h_unten);
}

// Cuts the load line by the wall face (a load on the ground surface); false when the load
// lies wholly in front of the wall.
bool cut_with_wand(ErddruckLastelement* last, const ErddruckSeite& s, double von) {
  const bool anfang_begrenzt = Num_Round(last->x_anfang, 3) >= 0.0;
  const bool ende_begrenzt = last->x_ende >= 0.0;
  double xs = anfang_begrenzt ? last->x_anfang : -kUnbegrenzt;
  double zs = last->tiefe + (anfang_begrenzt ? last->tiefe_unten : 0.0);
  const double xe = ende_begrenzt ? last->x_ende : kUnbegrenzt;
  const double ze = last->tiefe + (ende_begrenzt ? last->anstieg : 0.0);
  const double xa[2] = {xs, xe}, ya[2] = {zs, ze};
  double x = 0.0, z = von;
  double top = s.oberkante;
  for (int i = 0; i < s.n_schichten; ++i) {
    const double dicke = s.schichten[i].dicke;
    const double bottom = top + dicke;
    if (bottom <= von || dicke <= 0.001) {
      top = bottom;
      continue;
    }
    const double h = bottom - std::max(top, von);
    const double xb[2] = {x, x - std::tan(s.schichten[i].wandneigung * ERDDRUCK_RAD) * h};
    const double yb[2] = {z, z + h};
    double cx = 0.0, cz = 0.0;
    if (Intersect_Segments_Ex(&cx, &cz, xa, ya, xb, yb) == 1) {
      if (Num_Round(cx - xe, 3) >= 0.0) return false;
      if (cx > xs) {
        xs = cx;
        zs = cz;
      }
    }
    x = xb[1];
    z = yb[1];
    top = bottom;
  }
  last->x_anfang = xs;
  last->tiefe_unten = zs - last->tiefe;
  return true;
}

// The angle (from the wall's normal, in plan) at which a block load spreads sideways on its
// way to the wall: the one entered, within the 30 to 45 degrees that the setting allows.
double spread_angle(const ErddruckLastelement& last) {
  return std::clamp(last.ausbreitungswinkel, 30.0, 45.0);
}

// The four depths of a load figure and its ordinates there.
struct Figur {
  double z[4];
  double e[4];
  double wert(double t) const {
    if (t <= z[0]) return t < z[0] ? 0.0 : e[0];
    for (int k = 0; k < 3; ++k) {
      if (t > z[k + 1]) continue;
      if (z[k + 1] == z[k]) return t < 0.0 ? -kUnbegrenzt : kUnbegrenzt;
      return e[k] + (t - z[k]) * (e[k + 1] - e[k]) / (z[k + 1] - z[k]);
    }
    return e[3];
  }
  void limit(double von, double bis) {
    const Figur alt = *this;
    for (int k = 0; k < 4; ++k) {
      if (Num_Round(z[k] - von, 2) < 0.0) {
        z[k] = von;
        e[k] = alt.wert(von);
      } else if (Num_Round(z[k] - bis, 2) > 0.0) {
        z[k] = bis;
        e[k] = alt.wert(bis);
      }
    }
  }
};

// A figure depth within a millimetre of a layer boundary (the split at the excavation among
// them) or of the side's depth range is taken at that boundary: the piece between them would
// put two nodes of the wall's beam a millimetre apart, whose stiffness makes the system
// singular, and the figure moves by less than a millimetre.
void snap_to_boundaries(Figur* f, const ErddruckSeite& s, const ErddruckSeitenparameter& p) {
  constexpr double kMillimetre = 0.001;
  auto snap = [&](double b) {
    for (double& z : f->z)
      if (z != b && std::fabs(z - b) < kMillimetre) z = b;
  };
  snap(p.tiefe_von);
  snap(p.tiefe_bis);
  double top = s.oberkante;
  for (int i = 0; i < s.n_schichten; ++i) {
    snap(top);
    top += s.schichten[i].dicke;
  }
  snap(top);
}

// Area of a figure over its three parts; a part with a vertical edge (1e100) counts as
// unbounded.
double figur_flaeche(const Figur& f) {
  double a = 0.0;
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(f.e[k]) >= kUnbegrenzt || std::fabs(f.e[k + 1]) >= kUnbegrenzt) return kUnbegrenzt;
    a += (f.e[k] + f.e[k + 1]) / 2.0 * (f.z[k + 1] - f.z[k]);
  }
  return a;
}

// Value of the redistributing trapezoid (peak 1) at depth t of part k.
double trapez(const Figur& f, int k, double t) {
  const double h = f.z[k + 1] - f.z[k];
  if (Num_Round(h, 5) <= 0.0) return 0.0;
  if (k == 0) return (t - f.z[0]) / h;
  if (k == 1) return 1.0;
  return (f.z[3] - t) / h;
}

double flaeche(const ErddruckSchichtErgebnis& r, double ErddruckSchichtErgebnis::*o,
               double ErddruckSchichtErgebnis::*u) {
  return (r.*o + r.*u) / 2.0 * (r.tiefe_unten - r.tiefe_oben);
}

}  // namespace

int Calc_Erddruck_Tiefenbereich(const ErddruckSeite* side, const ErddruckSeitenparameter* params,
                                double z_a, double z_b, double s_1, double s_2,
                                ErddruckSchichtErgebnis** results) {
  const double z_o = std::min(z_a, z_b), z_u = std::max(z_a, z_b);
  const double s_mitte = z_a <= z_b ? s_1 : -s_2;
  auto e = [&](double z) {
    if (z <= z_o) return 0.0;
    if (z <= z_u) return s_mitte * (z - z_o);
    return s_mitte * (z_u - z_o) + (s_1 - s_2) * (z - z_u);
  };
  const double von = params->tiefe_von, bis = params->tiefe_bis;
  std::vector<std::pair<double, double>> stuecke;
  double top = side->oberkante;
  for (int i = 0; i < side->n_schichten; ++i) {
    double bottom = top + side->schichten[i].dicke;
    // The pressure reaches down to the foot even where the layers end above it.
    if (i == side->n_schichten - 1 && bottom < bis) bottom = bis;
    if (Num_Round(bottom - von, 5) <= 0.0) {
      top = bottom;
      continue;
    }
    if (Num_Round(std::max(top, von) - bis, 5) >= 0.0) break;
    const double a = std::max({top, von, z_o});
    const double b = std::min(bottom, bis);
    if (Num_Round(b - a, 5) > 0.0) {
      if (Num_Round(z_u - a, 5) > 0.0 && Num_Round(b - z_u, 5) > 0.0) {
        stuecke.emplace_back(a, z_u);
        stuecke.emplace_back(z_u, b);
      } else {
        stuecke.emplace_back(a, b);
      }
    }
    if (Num_Round(bottom - bis, 5) >= 0.0) break;
    top = bottom;
  }
  const int n = static_cast<int>(stuecke.size());
  if (n == 0) return hand_over(nullptr, 0, results);
  ErddruckSchichtErgebnis* r = neue_ergebnisse(n);
  for (int k = 0; k < n; ++k) {
    r[k].tiefe_oben = stuecke[k].first;
    r[k].tiefe_unten = stuecke[k].second;
    r[k].e_w_oben = e(stuecke[k].first);
    r[k].e_w_unten = e(stuecke[k].second);
    r[k].angriffspunkt = Calc_Erddruck_Angriffspunkt(
        r[k].tiefe_oben, r[k].tiefe_unten - r[k].tiefe_oben, r[k].e_w_oben, r[k].e_w_unten);
  }
  if (Num_Round(params->faktor, 2) > 0.0) Scale_Erddruck_Ergebnisse_Grenze(n, r, params->faktor, 0.0);
  return hand_over(r, n, results);
}

int Calc_Erddruck_Last(int aktiv, int j, const ErddruckSeite* side,
                       const ErddruckSeitenparameter* params, ErddruckSchichtErgebnis** results) {
  if (j < 0 || j >= side->n_lasten) return hand_over(nullptr, 0, results);
  Open_Erddruck_Arbeitsstand(side, params);
  ErddruckArbeitsstand* ws = Get_Erddruck_Arbeitsstand();
  const ErddruckSeitenparameter& p = ws->parameter;
  if (p.breite_schmal > 0.0) Teile_Erddruck_Schichten();
  ErddruckSeite& s = ws->seite;
  if (!ws->gelaendewerte && ws->kapazitaet > 0) {
    ws->gelaendewerte = static_cast<ErddruckGelaendewert*>(
        Realloc_Block(nullptr, sizeof(ErddruckGelaendewert) * ws->kapazitaet, 1));
    for (int i = 0; i < ws->kapazitaet; ++i)
      Init_Erddruck_Gelaendewert(&ws->gelaendewerte[i], s.n_gelaende);
  }
  ErddruckLastelement last = side->lasten[j];
  auto nichts = [&]() {
    Close_Erddruck_Arbeitsstand();
    return hand_over(nullptr, 0, results);
  };
  if (s.n_schichten <= 0) return nichts();
  if (last.x_anfang >= 0.0 && last.x_ende >= 0.0 &&
      Num_Round(last.x_ende - last.x_anfang, 3) <= 0.0)
    return nichts();
  if (Num_Round(last.q1, 2) == 0.0 && Num_Round(last.q2, 2) == 0.0) return nichts();
  // The horizontal load H (kN/m of wall) acts towards the wall over the load's width B as
  // the traction H/B, taken before the wall face cuts the start (the part on the wall then
  // carries its share). Coulomb's wedge from a depth z takes the traction on the part of
  // the load it reaches, with the coefficient K_h of a horizontal force (DIN 4085:2017 6.2.8
  // Gl.(17); the H term of the general wedge equation of 6.2.9), so the soil's part of the
  // load adds K_h (H/B) B_soil in total, spread as the load's own figure. Over an unbounded
  // width (or one beyond 99 m, which the figure takes as unbounded) the traction and its
  // pressure are none; a load without q still carries its H; only H >= 0 counts, so H never
  // lowers the pressure.
  const double b_h = last.x_ende - std::max(last.x_anfang, 0.0);
  const double traktion =
      last.x_ende >= 0.0 && b_h > 0.0 ? std::max(last.q2, 0.0) / b_h : 0.0;
  if (last.lage < 0 && !cut_with_wand(&last, s, p.tiefe_von)) return nichts();

  s.schichten[s.n_schichten - 1].dicke += std::max(3.0 * p.tiefe_bis, 1000.0);
  {
    double top = s.oberkante;
    for (int i = 0; i < s.n_schichten; ++i) {
      const double bottom = top + s.schichten[i].dicke;
      if (Num_Round(p.tiefe_bis - top, 5) > 0.0 && Num_Round(bottom - p.tiefe_bis, 5) > 0.0) {
        Split_Erddruck_Schicht(i, p.tiefe_bis - top);
        break;
      }
      top = bottom;
    }
  }
  if (last.lage >= 0) last.tiefe_unten = last.anstieg = 0.0;

  ws->streifen = 0;
  double ersatzbreite = -1.0;
  if (Num_Round(last.x_anfang, 3) >= 0.0 && Num_Round(last.x_ende, 3) >= 0.0 &&
      Num_Round(last.breite, 3) >= 0.0) {
    ws->streifen = 1;
    ersatzbreite = 2.0 * last.x_ende * std::tan(spread_angle(last) * ERDDRUCK_RAD) + last.breite;
    last.q1 = last.breite * last.q1 / ersatzbreite;
  }
  // The figure is built for the intensity q; a load of H alone takes the figure of q = 1 for
  // its shape and lays no vertical ordinates.
  const double v_anteil = std::fabs(last.q1) > 0.0 ? 1.0 : 0.0;
  if (v_anteil == 0.0) last.q1 = 1.0;

  // Depths of the figure.
  Figur f{};
  int anfangsart = 1;
  const double b_last = last.x_ende - last.x_anfang;
  const bool ende_fern = last.x_ende < 0.0 || b_last > 99.0;
  const bool am_rand = !(Num_Round(last.x_anfang - 0.005, 3) > 0.0 || last.lage > 0);
  const double level = last.lage == 0 ? s.oberkante : last.tiefe + last.tiefe_unten;
  const double t_start = last.tiefe - last.tiefe_unten;
  const double t_end = last.tiefe - last.anstieg;
  int art = last.art;
  int verfahren = last.verfahren;
  ws->bereich = 0;
  // The horizontal ordinates as a share of the vertical ones (set below by the side's rule).
  double hq = 0.0;

  if (!aktiv) {
    // In front of the wall a load adds to the resistance of the passive wedges it lies on:
    // the wedge from depth z reaches the surface at the distance z / tan(theta_p), so the load
    // raises the resistance by K q per metre of depth between the depths where the slip
    // surfaces from its two edges reach the wall, and by its constant total below. That is
    // at most what an unbounded load of its intensity adds there. The friction lines have no
    // part in it: on the passive side they run steeper than the slip surfaces and cross them.
    if (!am_rand) {
      anfangsart = 2;
      f.z[0] = Calc_Tiefe_Gleitlinie(aktiv, last.lage, last.x_anfang, t_start);
    } else {
      f.z[0] = level;
    }
    f.z[1] = f.z[0];
    f.z[2] = f.z[3] =
        ende_fern ? kUnbegrenzt : Calc_Tiefe_Gleitlinie(aktiv, last.lage, last.x_ende, t_end);
    if (Num_Round(f.z[3] - f.z[0], 3) <= 0.0) return nichts();
    for (double& e : f.e) e = last.q1;
    // The horizontal load keeps its total over the height of the figure.
    const double h = std::min(f.z[3], p.tiefe_bis) - std::max(f.z[0], p.tiefe_von);
    hq = h > 0.0 ? std::max(last.q2, 0.0) / (last.q1 * h) : 0.0;
  } else {
    if (!am_rand) {
      anfangsart = 2;
      double r = 0.0, above = 0.0;
      const double zr = Calc_Tiefe_Reibungslinie(aktiv, last.lage, &r, last.x_anfang, t_start, &above);
      f.z[0] = zr;
      f.z[1] = Calc_Tiefe_Gleitlinie(aktiv, last.lage, last.x_anfang, t_start);
      if (r > 0.0) {
        // Behind a slope steeper than phi the friction line from the load cannot follow the
        // ground and starts at the slope's foot, and the figure runs from (1 + r) to
        // (1 + 2 r) times its depth there instead of from the friction to the slip line.
        // The two rules are weighed by the share of the slope's height above the friction
        // line, 1 - tan(phi) / tan(beta): nil at beta = phi, where the line runs down the
        // slope's face, whole at a vertical cut. Taken whole from beta = phi on, the figure
        // of a load beyond a berm cut at the soil's own angle stepped there (the slip line's
        // 3.08 m fell to the foot's friction line, 0.19 m: e_ah at 0.70 m 22.28 -> 27.20
        // kN/m2, z0 7.68 -> 7.88 m for phi 0.0018 % smaller).
        const double slip = f.z[1];
        f.z[0] = (1.0 + above * r) * zr;
        f.z[1] = slip + above * ((1.0 + 2.0 * r) * zr - slip);
      }
    } else {
      f.z[0] = f.z[1] = level;
    }
    bool breiter_streifen = false;
    if (ende_fern) {
      f.z[2] = f.z[3] = kUnbegrenzt;
    } else if (last.x_anfang < 0.0 && last.art != 1 && last.art != 4 && last.art != 5) {
      f.z[2] = Calc_Tiefe_Gleitlinie(aktiv, last.lage, last.x_ende, t_end);
      f.z[3] = 1.5 * f.z[2];
    } else {
      f.z[2] = Calc_Tiefe_Reibungslinie(aktiv, last.lage, nullptr, last.x_ende, t_end);
      f.z[3] = Calc_Tiefe_Gleitlinie(aktiv, last.lage, last.x_ende, t_end);
      if (Num_Round(f.z[3] - f.z[0], 3) <= 0.0) return nichts();
      if (f.z[1] > f.z[2]) {
        if (last.art != 0)
          f.z[2] = f.z[1];
        else
          ws->streifen = 1;
      } else {
        breiter_streifen = last.art == 0;
      }
    }
    if (breiter_streifen) {
      // A wide strip: the pressure of the unbounded load (K q) rises from the start's
      // friction line to its slip line as for a load at a distance, and the end's ramp has
      // the same height and ends at the end's slip line. The figure then carries what
      // Coulomb's wedge gives for the strip inside it, K q over the depths between the two
      // slip lines, as the line-load rule of a narrow strip does: both rules give the same
      // total where one takes over, and the strip never loads the wall less as it moves
      // towards it. (Ending the pressure at the end's friction line instead would lose the
      // wedge's share between the two lines of the end.)
      f.z[2] = std::clamp(f.z[3] - (f.z[1] - f.z[0]), f.z[2], f.z[3]);
    }

    // Ordinates by kind.
    const double q = last.q1;
    const double hoehe = f.z[3] - f.z[0];
    const double bq_h = std::fabs(hoehe) > 0.0 ? b_last * q / hoehe : 0.0;
    auto gerade = [&](double e1, double e4) {
      f.e[0] = e1;
      f.e[3] = e4;
      for (int k = 1; k < 3; ++k)
        f.e[k] = std::fabs(hoehe) > 0.0 ? e1 + (f.z[k] - f.z[0]) * (e4 - e1) / hoehe : e1;
    };
    if (art == 6 && Num_Round(f.z[0] - p.tiefe_bis, 2) < 0.0 &&
        Num_Round(f.z[3] - p.tiefe_bis, 2) > 0.0) {
      s.lastschalter = 0;
      ws->bereich = 1;
      ws->streifen = 0;
      if (Num_Round(std::fabs(last.x_anfang), 2) == 0.0) {
        verfahren = 2;
        art = 0;
      }
    }
    switch (art) {
      case 1:
      case 5:
      case 7:
        gerade(bq_h, bq_h);
        break;
      case 4: {
        // EAB's rectangle of a strip carries the strip's load B q as the rectangle of kind 1
        // does (shares 1 and 1), the shares giving its slope; an unbounded load keeps its
        // intensity q.
        const double sum = last.anteil_1 + last.anteil_2;
        const double e = ende_fern || std::fabs(sum) <= 0.0 ? q : 2.0 * bq_h / sum;
        gerade(last.anteil_1 * e, last.anteil_2 * e);
        break;
      }
      case 6: {
        const double r = std::fabs(last.x_ende) > 0.0 ? last.x_anfang / last.x_ende : 0.0;
        gerade((1.0 + r) * bq_h, (1.0 - r) * bq_h);
        break;
      }
      case 8:
        gerade(2.0 * bq_h, 0.0);
        break;
      default:
        if (ws->streifen) {
          // A triangle of the same total B q with its peak at the start's slip line, rising
          // from the start's friction line and falling to the end's slip line; where the
          // fall is longer than the rise, its peak would stand above the pressure of the
          // unbounded load (q B / (z4 - z2) with the line load's coefficient, since Coulomb's
          // wedge takes the strip between the two slip lines), and the figure is that
          // pressure from the slip line on, falling as it rose: the trapezoid of the wide
          // strip near the wall. So both rules give the same figure, total and point of
          // application where one takes over from the other, and the triangle keeps to the
          // strips whose fall is the shorter.
          const double spitze = std::min(f.z[1], f.z[3]);
          const double anstieg = spitze - f.z[0], abfall = f.z[3] - spitze;
          f.e[0] = f.e[3] = 0.0;
          f.z[1] = spitze;
          if (abfall > anstieg) {
            f.z[2] = f.z[3] - anstieg;
            f.e[1] = f.e[2] = b_last * q / abfall;
          } else {
            f.z[2] = spitze;
            f.e[1] = f.e[2] = 2.0 * bq_h;
          }
        } else {
          f.e[0] = f.e[3] = 0.0;
          f.e[1] = f.e[2] = q;
        }
        break;
    }
    // The figure's area (of the unclipped figure: the wedge from the foot reaches only the
    // part of the load above the foot's slip line) carries the traction on the soil's part.
    const double flaeche = figur_flaeche(f);
    if (traktion > 0.0 && !ende_fern && flaeche > 0.0 && flaeche < 1e90)
      hq = traktion * (last.x_ende - std::max(last.x_anfang, 0.0)) / flaeche;
  }
  double beta = last.gelaendeneigung;
  if (anfangsart == 2 && !ende_fern && std::fabs(b_last) > 0.0)
    beta = std::atan((last.tiefe_unten - last.anstieg) / b_last) * ERDDRUCK_GRAD;

  // The figure before the depth range cuts it: the averaging over the layers spreads the
  // load as its whole trapezoid, of which the range keeps its part.
  const Figur ganz = f;
  f.limit(p.tiefe_von, p.tiefe_bis);
  snap_to_boundaries(&f, s, p);

  const int capacity = 3 * (s.n_schichten + 1) + 2 * s.n_lasten + 10;
  // Calc_Erddruck_Last_Schichten sets each record it appends to its defaults first.
  ErddruckSchichtErgebnis* r = neue_ergebnisse(capacity, false);
  // The figure of a strip (a block of finite length, or a strip narrower than its depths)
  // carries the line load B q and takes the line load's coefficient wherever the strip
  // starts. At the wall the unbounded load's coefficient gave it K_a B q, where Coulomb's wedge
  // gives K_a q z4 down to the end's slip line, about K_line B q (a block 4.70 m deep at the
  // wall: K_a B = 0.2516 x 4.70 = 1.18 m against K_a z4 = 0.2516 x 6.51 = 1.64 m and K_line B =
  // 0.3547 x 4.70 = 1.67 m), and 5 mm from the wall its pressure stepped by their ratio.
  const int schalter = ws->streifen ? 2 : anfangsart;
  int count = 0;
  int teil_ende[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    if (Num_Round(f.z[k + 1] - f.z[k], 2) > 0.0)
      count = Calc_Erddruck_Last_Schichten(aktiv, verfahren, art, f.z[k], f.z[k + 1],
                                           f.e[k] * v_anteil, f.e[k + 1] * v_anteil,
                                           f.e[k] * hq, f.e[k + 1] * hq, beta,
                                           schalter, s.n_schichten, s.schichten, count, r);
    teil_ende[k] = count;
  }

  if (last.verteilen == 0 && count > 0) {
    // Each horizontal ordinate pair is spread as the trapezoid of its own total; the vertical
    // ones follow them, each record keeping the inclination its layer gave its pressure (the
    // wall friction), so that no vertical pressure is left where the horizontal one is gone.
    using Feld = double ErddruckSchichtErgebnis::*;
    struct Paar {
      Feld h_o, h_u, v_o, v_u;
    };
    using E = ErddruckSchichtErgebnis;
    constexpr Paar kPaare[] = {{&E::e_h_oben, &E::e_h_unten, &E::e_v_oben, &E::e_v_unten},
                               {&E::e_q_h_oben, &E::e_q_h_unten, &E::e_q_v_oben, &E::e_q_v_unten},
                               {&E::e_hl_h_oben, &E::e_hl_h_unten, &E::e_hl_v_oben,
                                &E::e_hl_v_unten}};
    double summe[std::size(kPaare)] = {};
    for (int i = 0; i < count; ++i)
      for (std::size_t j = 0; j < std::size(kPaare); ++j)
        summe[j] += flaeche(r[i], kPaare[j].h_o, kPaare[j].h_u);
    // The trapezoid of the whole figure (peak 1) over the records, and its area there: the
    // records' total spread in its shape keeps the load's resultant in the range, and a
    // figure that grows past the foot moves the trapezoid on smoothly instead of squeezing
    // its fall into the range.
    std::vector<std::pair<double, double>> w(static_cast<std::size_t>(count));
    double h_eq = 0.0;
    for (int i = 0, k = 0; i < count; ++i) {
      while (k < 2 && i >= teil_ende[k]) ++k;
      const ErddruckSchichtErgebnis& e = r[i];
      w[static_cast<std::size_t>(i)] = {trapez(ganz, k, e.tiefe_oben), trapez(ganz, k, e.tiefe_unten)};
      h_eq += (w[static_cast<std::size_t>(i)].first + w[static_cast<std::size_t>(i)].second) / 2.0 *
              (e.tiefe_unten - e.tiefe_oben);
    }
    if (std::fabs(h_eq) > 0.0) {
      for (int i = 0; i < count; ++i) {
        ErddruckSchichtErgebnis& e = r[i];
        const auto [w_o, w_u] = w[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < std::size(kPaare); ++j) {
          const Paar& pj = kPaare[j];
          const double h = e.*pj.h_o + e.*pj.h_u;
          const double neigung = std::fabs(h) > 0.0 ? (e.*pj.v_o + e.*pj.v_u) / h : 0.0;
          e.*pj.h_o = summe[j] / h_eq * w_o;
          e.*pj.h_u = summe[j] / h_eq * w_u;
          e.*pj.v_o = e.*pj.h_o * neigung;
          e.*pj.v_u = e.*pj.h_u * neigung;
        }
      }
    }
  }
  set_angriffspunkte(count, r);
  Close_Erddruck_Arbeitsstand();
  if (Num_Round(p.faktor, 2) > 0.0) Scale_Erddruck_Ergebnisse_Grenze(count, r, params->faktor, ersatzbreite);
  return hand_over(r, count, results);
}

int Append_Erddruck_Ergebnisse(int n, ErddruckSchichtErgebnis** results, int m,
                               const ErddruckSchichtErgebnis* neu) {
  if (m <= 0) return n;
  return Append_Erddruck_Kopien(n, results, m, neu);
}

int Append_Erddruck_Ergebnisse_Skaliert(int n, ErddruckSchichtErgebnis** results, int m,
                                        const ErddruckSchichtErgebnis* neu, double f) {
  const int total = Append_Erddruck_Ergebnisse(n, results, m, neu);
  if (m > 0 && Num_Round(f - 1.0, 3) != 0.0)
    for (int i = n; i < total; ++i) Scale_Erddruck_Ergebnis(&(*results)[i], f);
  return total;
}

double Calc_Streifen_Ersatzbreite(double, double a, double b) { return 2.0 * a + b; }

double Calc_Streifen_Intensitaet(double q, double a, double b) { return q * b / (b + 2.0 * a); }

int Get_Erddruck_Streifen() { return Get_Erddruck_Arbeitsstand()->streifen; }

int Get_Erddruck_Bereich() { return Get_Erddruck_Arbeitsstand()->bereich; }
