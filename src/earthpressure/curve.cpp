// Earth-pressure curve of one diagram entry (see curve.h).
//
// Owns Mindesterddruck_Markiert. One call walks the rows from top to bottom: each row that
// lies in the figure's depth range becomes one segment, clipped to the range; its ordinates
// are split at zero into a negative and a positive polygon. Which values are written
// depends on the kind: the horizontal kinds 0, 3 and 5 label only the ends, the jumps, the
// extreme of each sign zone and the sharpest kinks, so that a diagram of many thin layers
// stays readable; every other kind labels each segment that is tall enough.
//
// The rows are taken to be contiguous and ordered from the top down: the sign zones are
// placed by the summed thickness of the segments drawn before, counted from the first
// row's top. Signs are judged on values rounded to 4 decimals, label collisions at 2 and
// the depths of sign-zone labels at 1.
#include "earthpressure/curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "base/console.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/polygon_values.h"
#include "base/sorting.h"
#include "platform/winlib/draw.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"

namespace {
// The font size of a figure text on the page, in text heights (the renderer's text layout).
constexpr double kSchriftgrad = 1.3;
// The room of one printed value across its line: the font's ascent and descent (DejaVu
// Sans, 0.93 + 0.24 em), in text heights.
constexpr double kZeile = 1.2 * kSchriftgrad;
}  // namespace

int Mindesterddruck_Markiert = 0;
const char* const Mindesterddruck_Zeichen = "M";

void Reset_Erddruck_Kurve_State() { Mindesterddruck_Markiert = 0; }

void Plot_Blitz_Symbol(int side, double x, double z, double s, double t) {
  double xs[7] = {0, 10, 5, 11, 5, 0, 4};
  double zs[7] = {0, 11.5, 11.5, 20, 20, 9, 9};
  // Map_Points_To_Local turns by the negative of its angle: +90 degrees lays the symbol
  // into the right half (curve 2), -90 degrees into the left one.
  const double angle = (side == 1 ? 90.0 : -90.0) * std::numbers::pi / 180.0;
  Map_Points_To_Local(xs, zs, 7, 0, 0, angle, 1);
  for (int i = 0; i < 7; ++i) {
    xs[i] = x + xs[i] * 0.02 * s;
    zs[i] = z + zs[i] * 0.02 * t;
  }
  OliPlot_Begin_Group();
  OliPlot_Set_Colour(0);
  OliPlot_Fill_Polygon_Coloured(7, xs, zs);
  OliPlot_Polyline(7, xs, zs);
  OliPlot_End_Group();
}

namespace {

constexpr int kSchwarz = 0x000000;

bool negativ(double v) { return Num_Round_Below_Zero(v, 4); }
bool positiv(double v) { return Num_Round_Above_Zero(v, 4); }
bool gleich(double a, double b, int decimals) { return Num_Round_Is_Zero(a - b, decimals); }

// The packed RGB of the palette entry the window library gives for a colour.
int rgb(int red, int green, int blue) {
  int r = 0, g = 0, b = 0;
  pxQCR(Nearest_RGB_Color(red, green, blue), &r, &g, &b);
  return Pack_RGB(r, g, b);
}

// Outline colours of the four roles.
struct Umrisse {
  int aussen_pos, aussen_neg, innen_pos, innen_neg;
};

// Only the colours of the curve's roles are looked up: a stage's lists draw curves by the
// thousand, most of them black.
Umrisse umrisse(const ErddruckKurve& k) {
  Umrisse u{kSchwarz, kSchwarz, kSchwarz, kSchwarz};
  if (k.kind == 1 || k.kind == 2 || k.kind == 6 || k.kind == 7) {
    const int braunrot = rgb(200, 80, 40), braun = rgb(166, 117, 68);
    u = {braunrot, braun, braunrot, braun};
  } else if (k.colour_variant != 0) {
    const int rot = rgb(255, 0, 0), hellrot = rgb(255, 100, 100);
    const int blau = rgb(0, 0, 255), hellblau = rgb(100, 100, 255);
    u = {blau, rot, hellblau, hellrot};
  }
  const ErddruckAusgabe& e = *k.entry;
  if (e.outline_outer_pos >= 0) u.aussen_pos = e.outline_outer_pos;
  if (e.outline_outer_neg >= 0) u.aussen_neg = e.outline_outer_neg;
  if (e.outline_inner_pos >= 0) u.innen_pos = e.outline_inner_pos;
  if (e.outline_inner_neg >= 0) u.innen_neg = e.outline_inner_neg;
  return u;
}

int fill_aussen(int kind) {
  switch (kind) {
    case 0:
      return 19;
    case 2:
      return 12;
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
      return 32;
    default:
      return 19;
  }
}

bool selektiv(int kind) { return kind == 0 || kind == 3 || kind == 5; }

// A sign zone: its thickness, its extreme and the position of the extreme, counted from the
// first row's top.
struct Zone {
  double dicke = 0, extrem = 0, lage = 0;
};

struct Knick {
  double betrag, tiefe, wert;
};

// A value to be written in the value column: its depth, vertical anchor and value.
struct Wert {
  double z;
  int vcode;
  double v;
};

// The working arrays of a curve. A stage's lists draw curves by the thousand, each with a
// few dozen values: the arrays keep their room from one curve to the next.
struct Ablage {
  std::vector<Zone> zonen;
  std::vector<double> beschriftet, spruenge, belegt;
  std::vector<Knick> knicke;
  std::vector<Wert> werte;
  // Of the value column (write_werte) and of the kinks (knicke).
  std::vector<std::size_t> folge;
  std::vector<char> gilt;
  std::vector<std::pair<double, double>> texte;
  std::vector<double> betrag;
  std::vector<int> knick_folge;
};

Ablage& ablage() {
  static Ablage a;
  return a;
}

// The array emptied, its room kept.
template <typename T>
std::vector<T>& leer(std::vector<T>& v) {
  v.clear();
  return v;
}

// One clipped segment: depths and its two ordinate pairs, scaled.
struct Segment {
  double za, zb, dz;
  double e1, e2, f1, f2;  // f: the second pair (equal to e without one)
};

// The signs of an ordinate as the curve judges them (negativ, positiv); a value that rounds
// to zero is neither.
struct Vorzeichen {
  bool neg, pos;
};

class Zeichner {
 public:
  explicit Zeichner(const ErddruckKurve& k)
      : k_(k),
        o_(*k.options),
        d_(k.side == 0 ? -1.0 : 1.0),
        r_(k.mirrored ? -d_ : d_),
        x_col_(k.x_wall + d_ * (k.extent + k.gap)),
        // A value stands a tenth of a paper centimetre from its line: two values on either
        // side of one line keep the room of their fonts' descent and ascent between them.
        delta_(k.t / 10.0),
        hcode_(k.side == 0 ? 3 : 1),
        a_(0.1 * k.s * r_),
        o2_(o_.orientation == 2),
        farben_(umrisse(k)),
        fill_aussen_(k.fill_outer >= 0 ? k.fill_outer : fill_aussen(k.kind)),
        fill_innen_(k.fill_inner >= 0 ? k.fill_inner : (k.kind == 3 || k.kind == 5 ? 29 : 11)),
        zweites_(Erddruck_Kurve_Zweites_Paar(k.kind, k.with_vertical)),
        selektiv_(selektiv(k.kind)),
        kerben_(k.kind == 1 || k.kind == 4 || k.kind == 6 || k.kind == 7),
        pfeile_(k.kind == 2),
        kerbe_ab_(0.1 * k.t),
        pfeil_ab_(0.2 * k.t),
        rollen_{{true, false, fill_aussen_, farben_.aussen_neg, farben_.aussen_neg},
                {true, true, fill_innen_, farben_.innen_neg, farben_.aussen_neg},
                {false, false, fill_aussen_, farben_.aussen_pos, farben_.aussen_pos},
                {false, true, fill_innen_, farben_.innen_pos, farben_.aussen_pos}},
        zonen_(leer(ablage().zonen)),
        beschriftet_(leer(ablage().beschriftet)),
        spruenge_(leer(ablage().spruenge)),
        belegt_(leer(ablage().belegt)),
        knicke_(leer(ablage().knicke)),
        werte_(leer(ablage().werte)) {
    zonen_.push_back(Zone{});
    // "%.<decimals>f", put together: a stage's lists draw curves by the thousand.
    char* p = format_;
    *p++ = '%', *p++ = '.';
    p = std::to_chars(p, format_ + sizeof format_ - 2, k.decimals).ptr;
    *p++ = 'f', *p = '\0';
  }

  void run() {
    // A row is some 500 bytes, of which a segment reads its depths, its minimum mark and
    // its ordinates on four cache lines; a large wall's rows are long out of the caches when
    // its diagrams are drawn. The next row's lines are asked for while this row is drawn.
    // (In this loop: a function of nothing but prefetches counts as free of effects, and
    // its calls are dropped.)
    for (int i = 0; i < k_.count; ++i) {
      if (i + 1 < k_.count) {
        const ErddruckSchichtErgebnis& r = k_.rows[i + 1];
        __builtin_prefetch(&r.tiefe_oben);
        __builtin_prefetch(&r.min_massgebend);
        __builtin_prefetch(&r.e_koh_unten);
        __builtin_prefetch(&r.e_h_oben);
        __builtin_prefetch(&r.e_w_unten);
      }
      zeile(i);
    }
    if (gezeichnet_ != 0) {
      const double zl = sel_z_;
      linie_zur_spalte(zl, wandseitig(sel_e_));
      if (k_.kind == 1 || k_.kind == 7) kerben(zl);
      if (selektiv_) {
        zonen_werte();
        if (k_.colour_variant != 0) vorzeichen();
        knicke();
      }
    }
    if (!selektiv_ && werte_.empty() && groesster_da_) einziger_wert();
    write_werte();
  }

 private:
  const ErddruckKurve& k_;
  const ErddruckPlotOptionen& o_;
  // d_: the side of the value column (-1 left of the wall line); r_: the side a positive
  // ordinate is drawn on, the other one for curve 1 of a vertical diagram.
  const double d_, r_, x_col_, delta_;
  const int hcode_;
  const double a_;
  const bool o2_;
  const Umrisse farben_;
  const int fill_aussen_, fill_innen_;
  // What the kind and the options fix for every row of the curve.
  const bool zweites_, selektiv_, kerben_, pfeile_;
  const double kerbe_ab_, pfeil_ab_;  // the least thickness of a segment with notches, arrows
  // The four part polygons of a segment, drawn in this order: negative outer and inner,
  // positive outer and inner.
  struct Rolle {
    bool neg, innen;
    int fill, umriss, kante;
  };
  const Rolle rollen_[4];
  char format_[16];

  int gezeichnet_ = 0;
  double p_ = 0;
  std::vector<Zone>& zonen_;
  std::vector<double>&beschriftet_, &spruenge_, &belegt_;
  std::vector<Knick>& knicke_;
  double letzter_knick_ = 0;
  bool knick_notiert_ = false;
  // The previous segment for the selective values: bottom value and depth.
  double sel_e_ = 0, sel_z_ = 0;
  // The previous segment with a thickness (or the first), for the connecting lines.
  double vor_e_ = 0, vor_tip_ = 0, vor_z_ = 0, vor_f_ = 0;

  double tip(double v) const { return k_.x_wall + r_ * v; }
  // How far an ordinate reaches towards the value column.
  double auswaerts(double v) const { return d_ * r_ * v; }
  // Of the wall line and the tip, the one on the wall side (curve 1: the larger x).
  double wandseitig(double v) const {
    return d_ < 0 ? std::max(k_.x_wall, tip(v)) : std::min(k_.x_wall, tip(v));
  }
  // The one lying outward (curve 1: the smaller x).
  double aussen(double v) const {
    return d_ < 0 ? std::min(k_.x_wall, tip(v)) : std::max(k_.x_wall, tip(v));
  }

  // The values are collected and written at the end: where two would overlap in the value
  // column (a thin segment, a jump next to a kink), the one of larger magnitude is written
  // and the other left out, so that no value is printed over another.
  std::vector<Wert>& werte_;
  // The segment end of largest magnitude so far, of the kinds that label each segment.
  Wert groesster_{};
  bool groesster_da_ = false;

  void wert(double z, int vcode, double v) { werte_.push_back({z, vcode, v}); }

  // The depths a value's text takes in the column: the anchor at the text's top (vcode 0),
  // bottom (2) or middle (1), the box the font's ascent and descent (kSchriftgrad h em).
  void umfang(const Wert& w, double* oben, double* unten) const {
    const double h = k_.h, em = kSchriftgrad * h;
    const double ueber = 0.93 * em, unter = 0.24 * em;  // ascent, descent
    double a = 0, b = 0;  // extent above and below the anchor on paper
    if (w.vcode == 0) {
      a = ueber - h;
      b = h + unter;
    } else if (w.vcode == 2) {
      a = ueber;
      b = unter;
    } else {
      a = ueber - h / 2;
      b = h / 2 + unter;
    }
    // Paper "below" is deeper unless the figure runs upwards (orientation other than 2).
    *oben = o2_ ? w.z - a : w.z - b;
    *unten = o2_ ? w.z + b : w.z + a;
  }

  void write_werte() {
    std::vector<std::size_t>& folge = leer(ablage().folge);
    for (std::size_t i = 0; i < werte_.size(); ++i) folge.push_back(i);
    // Larger magnitudes first, equal ones in the order they came: a few dozen values sort
    // in place, more in the library's stable sort (which takes room of its own).
    const auto vor = [&](std::size_t a, std::size_t b) {
      return std::fabs(werte_[a].v) > std::fabs(werte_[b].v);
    };
    if (folge.size() <= 64) {
      for (std::size_t i = 1; i < folge.size(); ++i) {
        const std::size_t x = folge[i];
        std::size_t j = i;
        for (; j > 0 && vor(x, folge[j - 1]); --j) folge[j] = folge[j - 1];
        folge[j] = x;
      }
    } else {
      std::stable_sort(folge.begin(), folge.end(), vor);
    }
    // Half a point of paper between two texts is no overlap.
    const double luft = 0.5 * 2.54 / 72.0 * k_.t;
    std::vector<char>& gilt = leer(ablage().gilt);
    gilt.resize(werte_.size(), 0);
    std::vector<std::pair<double, double>>& belegt = leer(ablage().texte);
    for (const std::size_t i : folge) {
      double oben = 0, unten = 0;
      umfang(werte_[i], &oben, &unten);
      const bool frei = std::none_of(belegt.begin(), belegt.end(), [&](const auto& b) {
        return oben < b.second - luft && b.first < unten - luft;
      });
      if (!frei) continue;
      gilt[i] = 1;
      belegt.emplace_back(oben, unten);
    }
    for (std::size_t i = 0; i < werte_.size(); ++i)
      if (gilt[i])
        OliPlot_Printf_Centred_Rotated(x_col_, werte_[i].z, werte_[i].vcode, hcode_, format_,
                                       werte_[i].v / k_.factor);
  }
  void linie_zur_spalte(double z, double von) { OliPlot_Line(von, z, x_col_, z); }
  void kerben(double z) {
    OliPlot_Line(k_.x_wall, z, k_.x_wall + a_, z + 0.05 * k_.t);
    OliPlot_Line(k_.x_wall, z, k_.x_wall + a_, z - 0.05 * k_.t);
  }

  void zeile(int i) {
    const ErddruckSchichtErgebnis& r = k_.rows[i];
    const double z1 = r.tiefe_oben, z2 = r.tiefe_unten;
    const double za = std::max(z1, o_.z_start), zb = std::min(z2, o_.z_end);
    if (z2 < o_.z_start || za > o_.z_end) return;
    const ErddruckOrdinaten e = Erddruck_Kurve_Ordinaten(r, k_.kind);
    if (e.oben == k_.no_value || e.unten == k_.no_value) {
      blitze(za, zb);
      return;
    }
    const ErddruckOrdinaten f = zweites_ ? ErddruckOrdinaten{r.e_v_oben, r.e_v_unten} : e;
    // Ordinates where a bound of the figure cuts the row, by linear interpolation.
    auto bei = [&](const ErddruckOrdinaten& p, double z) {
      return z2 != z1 ? p.oben + (p.unten - p.oben) * (z - z1) / (z2 - z1) : p.oben;
    };
    const double fk = k_.factor;
    const Segment g{za,
                    zb,
                    zb - za,
                    (za != z1 ? bei(e, za) : e.oben) * fk,
                    (zb != z2 ? bei(e, zb) : e.unten) * fk,
                    (za != z1 ? bei(f, za) : f.oben) * fk,
                    (zb != z2 ? bei(f, zb) : f.unten) * fk};

    const bool erstes = gezeichnet_ == 0;
    const Vorzeichen v1 = vorzeichen(g.e1), v2 = vorzeichen(g.e2);
    zone(g, v1.neg, v2.neg, erstes);
    polygone(g, v1, v2, r.min_massgebend != 0);
    if (erstes || !selektiv_) {
      linie_zur_spalte(za, wandseitig(g.e1));
      if (kerben_ && g.e1 > a_ && g.dz > kerbe_ab_) kerben(za);
    }
    if (pfeile_ && g.dz > pfeil_ab_) pfeil(g);
    if (selektiv_)
      selektive_werte(g, i, erstes);
    else
      segment_werte(g);
    if (!erstes) connect(g, v1.pos);

    sel_e_ = g.e2;
    sel_z_ = zb;
    if (!gleich(za, zb, 4) || erstes) {
      vor_e_ = g.e2;
      vor_tip_ = tip(g.e2);
      vor_z_ = zb;
      vor_f_ = g.f2;
    }
    p_ += g.dz;
    ++gezeichnet_;
  }

  void blitze(double za, double zb) {
    const double dz = zb - za;
    const int k = std::max(1, static_cast<int>(std::floor(3.0 * std::fabs(dz) / k_.t + 0.5)));
    for (int j = 0; j < k; ++j) Plot_Blitz_Symbol(k_.side, k_.x_wall, za + j * dz / k, k_.s, k_.t);
    Plot_Blitz_Symbol(k_.side, k_.x_wall, zb, k_.s, k_.t);
  }

  // Sign zones: each keeps its extreme; a change of sign inside a segment opens a new zone
  // at the zero crossing. Equal magnitudes go to the later point.
  static Vorzeichen vorzeichen(double v) { return {negativ(v), positiv(v)}; }

  // n1, n2: whether e1 and e2 are negative.
  void zone(const Segment& g, bool n1, bool n2, bool erstes) {
    Zone& z = zonen_.back();
    if (n1 && n2) {
      if (g.e2 <= g.e1 && g.e2 <= z.extrem)
        z.extrem = g.e2, z.lage = p_ + g.dz;
      else if (g.e2 > g.e1 && g.e1 <= z.extrem)
        z.extrem = g.e1, z.lage = p_;
      z.dicke += g.dz;
    } else if (!n1 && !n2) {
      if (g.e2 < g.e1 && g.e1 >= z.extrem)
        z.extrem = g.e1, z.lage = p_;
      else if (g.e2 >= g.e1 && g.e2 >= z.extrem)
        z.extrem = g.e2, z.lage = p_ + g.dz;
      z.dicke += g.dz;
    } else {
      const double oben = -g.dz * g.e1 / (g.e2 - g.e1);
      z.dicke += oben;
      if (erstes) z.extrem = g.e1, z.lage = 0;
      zonen_.push_back(Zone{g.dz - oben, g.e2, p_ + g.dz});
    }
  }

  // The corners of one part polygon: three or four, none when the part is empty.
  struct Teil {
    double x[4], z[4];
    int n = 0;
  };

  // Negative or positive part of the ordinates u at za and v at zb, whose signs are su and
  // sv; empty when there is none.
  Teil teil(double u, double v, Vorzeichen su, Vorzeichen sv, const Segment& g, bool neg) const {
    Teil t;
    // The zero crossing, needed only where one end has the other sign (then v != u).
    auto zc = [&] { return g.za - g.dz * u / (v - u); };
    auto punkt = [&](double val, double z) {
      t.x[t.n] = tip(val);
      t.z[t.n] = z;
      ++t.n;
    };
    const bool u_in = neg ? su.neg : su.pos, v_in = neg ? sv.neg : sv.pos;
    if (u_in && v_in) {
      punkt(u, g.za), punkt(v, g.zb), punkt(0, g.zb), punkt(0, g.za);
    } else if (u_in) {
      punkt(u, g.za), punkt(0, zc()), punkt(0, g.za);
    } else if (v_in) {
      punkt(0, zc()), punkt(v, g.zb), punkt(0, g.zb);
    }
    return t;
  }

  // v1, v2: the signs of e1 and e2.
  void polygone(const Segment& g, Vorzeichen v1, Vorzeichen v2, bool mindest) {
    // Without a second pair both ends of every part are e1 and e2 and their signs known.
    double lo[2] = {g.e1, g.e2}, hi[2] = {g.e1, g.e2};
    Vorzeichen s_lo[2] = {v1, v2}, s_hi[2] = {v1, v2};
    if (zweites_) {
      lo[0] = std::min(g.e1, g.f1), hi[0] = std::max(g.e1, g.f1);
      lo[1] = std::min(g.e2, g.f2), hi[1] = std::max(g.e2, g.f2);
      for (int j = 0; j < 2; ++j) s_lo[j] = vorzeichen(lo[j]), s_hi[j] = vorzeichen(hi[j]);
    }
    // The negative outer and the positive inner part lie between the wall and the lower
    // ordinates, the other two between the wall and the higher ones; without a second pair
    // the lower and the higher ones are the same, and so are the inner and outer parts.
    Teil aussen_neg = teil(lo[0], lo[1], s_lo[0], s_lo[1], g, rollen_[0].neg);
    Teil aussen_pos = teil(hi[0], hi[1], s_hi[0], s_hi[1], g, rollen_[2].neg);
    Teil innen_neg, innen_pos;
    if (zweites_) {
      innen_neg = teil(hi[0], hi[1], s_hi[0], s_hi[1], g, rollen_[1].neg);
      innen_pos = teil(lo[0], lo[1], s_lo[0], s_lo[1], g, rollen_[3].neg);
    }
    const Teil* const teile[4] = {&aussen_neg, zweites_ ? &innen_neg : &aussen_neg, &aussen_pos,
                                  zweites_ ? &innen_pos : &aussen_pos};
    int letzte = -1;
    OliPlot_Begin_Group();
    for (int j = 0; j < 4; ++j) {
      const Rolle& s = rollen_[j];
      const Teil& t = *teile[j];
      if (t.n == 0) continue;
      if (!zweites_ && !s.innen) {
        // The inner part is the outer one: both in one call, in their order.
        const Rolle& i = rollen_[j + 1];
        OliPlot_Fill_Part_Twice(s.fill, s.umriss, i.fill, i.umriss, i.kante, t.n, t.x, t.z);
        letzte = ++j;
        continue;
      }
      // The inner polygons keep the outer colour on their edge line.
      OliPlot_Fill_Part(s.fill, s.umriss, s.innen ? s.kante : -1, t.n, t.x, t.z);
      letzte = j;
    }
    if (mindest && letzte >= 0) {
      // The centroid of the last part drawn.
      const Teil& t = *teile[letzte];
      double cx = 0, cz = 0;
      Calc_Polygon_Centroid(t.n, t.x, t.z, &cx, &cz);
      OliPlot_Set_RGB(kSchwarz);
      Fprintf_If_File(Oli_File, " 7 3\n");
      OliPlot_Text_Centred(cx, cz, Mindesterddruck_Zeichen);
      Mindesterddruck_Markiert = 1;
    }
    OliPlot_End_Group();
  }

  // Kind 2: a vertical arrow beside the wall line, pointing down for a downward load; on
  // the side away from the polygon, or inside it where the entry's other curve takes that
  // side (drawn after this one, its polygons would hide the arrow).
  void pfeil(const Segment& g) {
    const double sigma = g.e2 >= 0 ? 1.0 : -1.0;
    const double m = k_.s * r_ * sigma * (k_.arrows_inside ? -1.0 : 1.0);
    const double xs = k_.x_wall - 0.1 * m;
    const double oben = g.za + 0.05 * k_.t, unten = g.zb - 0.05 * k_.t;
    OliPlot_Line(xs, oben, xs, unten);
    const double kopf = sigma > 0 ? unten : oben;
    const double basis = sigma > 0 ? g.zb - 0.15 * k_.t : g.za + 0.15 * k_.t;
    OliPlot_Line(k_.x_wall - 0.05 * m, basis, xs, kopf);
    OliPlot_Line(k_.x_wall - 0.15 * m, basis, xs, kopf);
  }

  // A curve whose segments are all too thin for a value of their own (a deep wall's many
  // layers on a page's height) still writes one number: the end of largest magnitude, alone
  // in the column and so clear of any other. It stands on its segment's side of its line,
  // or on the other where that side would reach out of the figure's depth range into the
  // captions above it or below its foot.
  void einziger_wert() {
    Wert w = groesster_;
    double oben = 0, unten = 0;
    umfang(w, &oben, &unten);
    const double von = std::min(o_.z_start, o_.z_end), bis = std::max(o_.z_start, o_.z_end);
    if (oben < von || unten > bis) {
      const double z = w.vcode == 0 ? w.z - delta_ : w.z + delta_;
      w = w.vcode == 0 ? Wert{z - delta_, 2, w.v} : Wert{z + delta_, 0, w.v};
    }
    werte_.push_back(w);
  }

  void segment_werte(const Segment& g) {
    for (const Wert w : {Wert{g.za + delta_, 0, g.e1}, Wert{g.zb - delta_, 2, g.e2}})
      if (!groesster_da_ || std::fabs(w.v) > std::fabs(groesster_.v)) {
        groesster_ = w;
        groesster_da_ = true;
      }
    const double h = k_.h;
    // One value needs the room of one printed line (kZeile), two values of two: the page
    // sets a text of height h in a font of kSchriftgrad h. A thinner segment's value would
    // reach into the value written at the top of the segment below it.
    if (!(g.dz > 2 * delta_ + kZeile * h)) return;
    const bool beide = g.dz > 2 * kZeile * h + 2 * delta_;
    // Where only one fits, the end that reaches further out.
    const double a1 = auswaerts(g.e1), a2 = auswaerts(g.e2);
    if (a2 < a1 || beide) wert(g.za + delta_, 0, g.e1);
    if (a1 < a2 || beide) wert(g.zb - delta_, 2, g.e2);
  }

  void selektive_werte(const Segment& g, int i, bool erstes) {
    const bool letzte = i == k_.count - 1;
    if (erstes) {
      wert(g.za + delta_, o2_ ? 0 : 2, g.e1);
      beschriftet_.push_back(g.za);
    } else {
      const double ep = sel_e_, E = std::fabs(k_.extent);
      const double sprung = std::fabs(g.e1 - sel_e_);
      if (Num_Round_Is_Zero(sprung, 2) || E == 0 || sprung / E <= 0.05) {
        const double innen = std::fabs(g.e1 - g.e2);
        if (gleich(g.za, g.zb, 2) && !Num_Round_Is_Zero(innen, 2) && E != 0 && innen / E > 0.05) {
          wert(g.za - delta_ / 2 - k_.h, 2, g.e1);
          linie_zur_spalte(g.za, wandseitig(g.e1));
          wert(g.za + delta_ / 2 + k_.h, 0, g.e2);
          beschriftet_.push_back(g.za);
          spruenge_.push_back(g.za);
        } else {
          knick_test(g, i);
        }
      } else {
        wert(sel_z_ - delta_, 2, ep);
        linie_zur_spalte(g.za, wandseitig(g.e1));
        // A segment too thin for a value at each end keeps the one at its foot (the value
        // above the next jump, or the last value), which would be written over this one.
        if (g.dz > 2 * kZeile * k_.h + 2 * delta_) wert(g.za + delta_, 0, g.e1);
        beschriftet_.push_back(g.za);
        spruenge_.push_back(g.za);
      }
    }
    if (letzte) {
      wert(g.zb - delta_, o2_ ? 2 : 0, g.e2);
      beschriftet_.push_back(g.zb);
    }
  }

  // A kink is a point where the curve bends towards the wall on paper: the slope below is
  // smaller than the slope above. Neighbours are the nearest depths that differ from the
  // point, over rows of zero thickness.
  void knick_test(const Segment& g, int i) {
    const double za = g.za;
    int oben = -1, unten = -1;
    for (int j = i - 1; j >= 0 && oben < 0; --j)
      if (!gleich(za, k_.rows[j].tiefe_oben, 2)) oben = j;
    for (int j = i; j < k_.count && unten < 0; ++j)
      if (!gleich(za, k_.rows[j].tiefe_unten, 2)) unten = j;
    if (oben < 0 || unten < 0) return;
    if (!(std::fabs(g.e1) > 0.1 * std::fabs(k_.extent) / k_.factor)) return;
    if (knick_notiert_ && gleich(za, letzter_knick_, 2)) return;
    const double z_o = k_.rows[oben].tiefe_oben, e_o = k_.rows[oben].e_h_oben * k_.factor;
    const double z_u = k_.rows[unten].tiefe_unten, e_u = k_.rows[unten].e_h_unten * k_.factor;
    const double r = k_.s / k_.t;
    const double g1 = (g.e1 - e_o) / ((za - z_o) * r);
    const double g2 = (e_u - g.e1) / ((z_u - za) * r);
    if (g2 < g1) {
      knicke_.push_back(Knick{std::fabs(g2 - g1), za, g.e1});
      letzter_knick_ = za;
      knick_notiert_ = true;
    }
  }

  // Lines to the previous segment's bottom: one line when both ends have the same sign,
  // else one from each end to the wall line, each in the colour of its side.
  // p1: whether e1 is positive.
  void connect(const Segment& g, bool p1) {
    const double x1 = tip(g.e1);
    if (!p1 && negativ(vor_e_)) {
      OliPlot_Set_RGB(farben_.aussen_neg);
      OliPlot_Line(x1, g.za, vor_tip_, vor_z_);
    } else if (p1 && positiv(vor_e_)) {
      OliPlot_Set_RGB(farben_.aussen_pos);
      OliPlot_Line(x1, g.za, vor_tip_, vor_z_);
    } else {
      const bool neg = !p1;
      OliPlot_Set_RGB(neg ? farben_.aussen_neg : farben_.aussen_pos);
      OliPlot_Line(x1, g.za, k_.x_wall, vor_z_);
      OliPlot_Set_RGB(neg ? farben_.aussen_pos : farben_.aussen_neg);
      OliPlot_Line(k_.x_wall, g.za, vor_tip_, vor_z_);
    }
    OliPlot_Set_RGB(kSchwarz);
    if (!zweites_) return;
    const bool neg = negativ(g.f1) || negativ(vor_f_);
    const bool pos = positiv(g.f1) || positiv(vor_f_);
    if (!neg)
      OliPlot_Set_RGB(farben_.aussen_pos);
    else if (!pos)
      OliPlot_Set_RGB(farben_.aussen_neg);
    else
      return;
    OliPlot_Line(tip(g.f1), g.za, tip(vor_f_), vor_z_);
    OliPlot_Set_RGB(kSchwarz);
  }

  double erste_tiefe() const { return k_.rows[0].tiefe_oben; }

  // The extreme of each sign zone, unless its depth already carries a value.
  void zonen_werte() {
    belegt_ = {erste_tiefe(), k_.rows[k_.count - 1].tiefe_unten};
    belegt_.insert(belegt_.end(), spruenge_.begin(), spruenge_.end());
    for (const Zone& z : zonen_) {
      const double D = erste_tiefe() + z.lage;
      const bool schon = std::any_of(beschriftet_.begin(), beschriftet_.end(),
                                     [&](double b) { return gleich(b, D, 1); });
      if (schon) continue;
      OliPlot_Line(aussen(z.extrem), D, x_col_, D);
      belegt_.push_back(D);
      if (z.lage <= 0)
        wert(o2_ ? D + delta_ : D - delta_, 0, z.extrem);
      else
        wert(o2_ ? D - delta_ : D + delta_, 2, z.extrem);
    }
  }

  // "+" and "-" in a circle in the middle of each sign zone whose ordinate there is larger
  // than the circle.
  void vorzeichen() {
    if (k_.colour_variant != 2) {
      OliPlot_Command_61();
      OliPlot_Command_59();
    }
    const double radius = o_.text_height * k_.s;
    double oben = erste_tiefe();
    for (const Zone& z : zonen_) {
      const double dm = oben + z.dicke / 2;
      oben += z.dicke;
      double v = 0;
      for (int i = 0; i < k_.count; ++i) {
        const ErddruckSchichtErgebnis& r = k_.rows[i];
        if (!(r.tiefe_oben <= dm && dm < r.tiefe_unten)) continue;
        const ErddruckOrdinaten e = Erddruck_Kurve_Ordinaten(r, k_.kind);
        if (e.oben == k_.no_value || e.unten == k_.no_value) continue;
        v += e.oben + (e.unten - e.oben) * (dm - r.tiefe_oben) / (r.tiefe_unten - r.tiefe_oben);
      }
      v *= k_.factor;
      if (!(std::fabs(v) > radius)) continue;
      const double x = k_.x_wall + r_ * v / 2;
      OliPlot_Begin_Group();
      OliPlot_Set_Colour(0);
      OliPlot_Fill_Circle(x, dm, 2 * radius);
      OliPlot_Arc(x, dm, 2 * radius, 0, 360);
      OliPlot_End_Group();
      OliPlot_Text_Centred_Rotated(x, dm, z.extrem > 0 ? "+" : "-");
    }
    if (k_.colour_variant != 2) OliPlot_Command_60();
  }

  // The sharpest kinks, at most three and only from two kinks on, where there is room.
  void knicke() {
    const int k = static_cast<int>(knicke_.size());
    if (k == 0) return;
    std::vector<double>& betrag = leer(ablage().betrag);
    for (int i = 0; i < k; ++i) betrag.push_back(knicke_[i].betrag);
    std::vector<int>& folge = leer(ablage().knick_folge);
    folge.resize(static_cast<std::size_t>(k));
    Sort_Index(k, betrag.data(), folge.data(), 0);
    const int n = std::min(3, static_cast<int>(std::floor(0.33 * k + 0.5)));
    const double abstand = 2 * delta_ + k_.h;
    for (int j = 0; j < n && betrag[folge[j]] >= 0.5; ++j) {
      const Knick& kn = knicke_[folge[j]];
      if (Num_Round_Below_Zero(kn.tiefe - belegt_[0] - (2 * k_.h + 2 * delta_), 2)) continue;
      const bool eng = std::any_of(belegt_.begin(), belegt_.end(), [&](double b) {
        return Num_Round_Below_Zero(std::fabs(kn.tiefe - b) - abstand, 2);
      });
      if (eng) continue;
      wert(kn.tiefe - delta_, o2_ ? 2 : 0, kn.wert);
      OliPlot_Line(aussen(kn.wert), kn.tiefe, x_col_, kn.tiefe);
      belegt_.push_back(kn.tiefe);
    }
  }
};

}  // namespace

void Plot_Erddruck_Kurve(const ErddruckKurve& curve) {
  if (Num_Round_At_Most_Zero(curve.factor, 3) || curve.count < 1 || !curve.rows) return;
  Zeichner(curve).run();
}
