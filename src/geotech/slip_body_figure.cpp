// Figure of one slip body (see slip_body_print.h): the wall down to the zero-shear point,
// the ground, the deep slip line with the substitute wall, the active wedge behind it, the
// slices with their numbers, the layer boundaries and the anchors.
//
// Owns the figure window of the run and the index of its scale; both live until the next
// run chooses again (or Reset_Gleitkoerper_Druck). Depth grows downwards on the page, so
// every figure opens its window with the larger depth first.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/messages.h"
#include "base/plane_geometry.h"
#include "geotech/slip_body_figure.h"
#include "geotech/slip_body_print.h"
#include "platform/grft/page_layout.h"
#include "platform/oliview/segment_clip.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/writer.h"

namespace {

constexpr double RAD = 0.017453292519943295;
constexpr int kMassstaebe[] = {25,  50,  75,  100, 125,  150,  175,  200,  250, 300,
                               350, 400, 500, 750, 1000, 1250, 1500, 2000, 5000};
constexpr int kAnfangsmassstab = 3;  // 1:100
constexpr double kRand = 0.2;        // cm of paper around the drawn extent
constexpr double kHalbeBreite = 0.15;  // m, half the width of a drawn grouted length

struct Bild {
  double x0 = 0.0, x1 = 1.0, y0 = 0.0, y1 = 1.0;  // drawn extent, y the depth
  int massstab = kAnfangsmassstab;
  // What every figure of the run draws alike: the ground polyline and, per layer boundary
  // inside the extent, its depth and where the ground crosses it (grenzen_schnitt 0: not).
  bool bereit = false;
  std::vector<double> gx, gy;
  std::vector<double> grenzen, grenzen_x;
  std::vector<unsigned char> grenzen_schnitt;
};

Bild& bild() {
  static Bild b;
  return b;
}

// The ground polyline of the working copy: the head of the wall and the summed increments.
void gelaende(const GleitfugeDaten& d, std::vector<double>* gx, std::vector<double>* gy) {
  *gx = {0.0};
  *gy = {0.0};
  for (int i = 0; i < d.n_gelaende; ++i) {
    gx->push_back(gx->back() + d.dx[i]);
    gy->push_back(gy->back() + d.dy[i]);
  }
}

// Depth of the ground at x: level beyond the last point, as the check extends it.
double boden_tiefe(const std::vector<double>& gx, const std::vector<double>& gy, double x) {
  if (x <= gx.front()) return gy.front();
  for (std::size_t i = 1; i < gx.size(); ++i)
    if (x <= gx[i] && gx[i] > gx[i - 1])
      return gy[i - 1] + (gy[i] - gy[i - 1]) * (x - gx[i - 1]) / (gx[i] - gx[i - 1]);
  return gy.back();
}

// First crossing of the horizontal at depth y with the polyline; false when there is none.
bool waagrecht_schnitt(const std::vector<double>& px, const std::vector<double>& py, double y,
                       double* x) {
  if (px.size() < 2) return false;
  const double xl[2] = {0.0, 1.0};
  const double yl[2] = {y, y};
  double xs[10], ys[10];
  if (Intersect_Line_Polyline(static_cast<int>(px.size()), px.data(), py.data(), 0, xl, yl, xs,
                              ys) < 1)
    return false;
  *x = xs[0];
  return true;
}

// The ground and its crossings of the layer boundaries inside the extent, for every figure.
void prepare_bild(const GleitfugeDaten& d) {
  Bild& b = bild();
  gelaende(d, &b.gx, &b.gy);
  b.grenzen.clear();
  b.grenzen_x.clear();
  b.grenzen_schnitt.clear();
  double t = d.oberkante;
  std::vector<double> tiefen = {t};
  for (int i = 0; i + 1 < d.n_schichten; ++i) tiefen.push_back(t += d.schichten[i].dicke);
  for (const double y : tiefen) {
    if (y <= b.y0 || y >= b.y1) continue;
    double x = 0.0;
    b.grenzen_schnitt.push_back(waagrecht_schnitt(b.gx, b.gy, y, &x) ? 1 : 0);
    b.grenzen.push_back(y);
    b.grenzen_x.push_back(x);
  }
  b.bereit = true;
}

void linienart(int n, const char* laengen) {
  Fprintf_If_File(Oli_File, " 38 %d %s %d\n", n, laengen, 0);
}
void stift(int breite) { Fprintf_If_File(Oli_File, " 4 %d\n", breite); }

// The ground from the head of the wall to the right edge of the figure.
void draw_gelaende(const std::vector<double>& gx, const std::vector<double>& gy) {
  const Bild& b = bild();
  std::vector<double> x, y;
  for (std::size_t i = 0; i < gx.size() && gx[i] < b.x1; ++i) {
    x.push_back(gx[i]);
    y.push_back(gy[i]);
  }
  x.push_back(b.x1);
  y.push_back(boden_tiefe(gx, gy, b.x1));
  OliPlot_Polyline(-static_cast<int>(x.size()), x.data(), y.data());
}

// The texts of a figure: their boxes (m, y the depth), so that a later text finds a place
// clear of the earlier ones and of the lines drawn before it. Widths are estimated
// generously at 0.65 of the text height a character.
struct Texte {
  double cm = 1.0;  // cm of paper per m
  struct Kasten {
    double x0, y0, x1, y1;
  };
  struct Strich {
    double x0, y0, x1, y1;
  };
  std::vector<Kasten> kaesten;
  std::vector<Strich> striche;
  // Draws the line and keeps it as an obstacle of the texts.
  void linie(double x0, double y0, double x1, double y1) {
    OliPlot_Line(x0, y0, x1, y1);
    striche.push_back({x0, y0, x1, y1});
  }
  // A line of text: the height with the font's ascent and descent and a little room.
  double hoehe() const { return 1.5 * kTextCm / cm; }
  double breite(const char* text) const {
    return 0.65 * kTextCm * static_cast<double>(std::strlen(text)) / cm;
  }
  bool frei(const Kasten& k) const {
    return std::none_of(kaesten.begin(), kaesten.end(),
                        [&](const Kasten& o) {
                          return k.x0 < o.x1 && o.x0 < k.x1 && k.y0 < o.y1 && o.y0 < k.y1;
                        }) &&
           std::none_of(striche.begin(), striche.end(),
                        [&](const Strich& l) { return schneidet(l, k); });
  }
  // Whether the line runs through the box.
  static bool schneidet(const Strich& l, const Kasten& k) {
    double t0 = 0.0, t1 = 1.0;
    return Oli_Clip_Segment(l.x0, l.y0, l.x1, l.y1, k.x0, k.y0, k.x1, k.y1, &t0, &t1);
  }
  static constexpr double kTextCm = 0.18;
  // The slices' numbers and the level marks' texts: 6 pt on paper.
  static constexpr double kNummerCm = 0.17;
};

// The slices with their numbers in boxes at one depth; a box that would stand on the one
// before it (slices narrower than their numbers) goes one row deeper (cm: the paper per m).
void draw_lamellen(const Gleitkoerper& k, const std::vector<double>& gx,
                   const std::vector<double>& gy, Texte* t) {
  const double cm = t->cm;
  if (k.lamellen.empty()) return;
  const Lamelle& letzte = k.lamellen.back();
  const double y_nummer = (boden_tiefe(gx, gy, letzte.x_rechts) + letzte.tiefe_rechts) / 2.0;
  std::vector<double> reihen;  // per row the right end of its last box
  for (std::size_t i = 0; i < k.lamellen.size(); ++i) {
    const Lamelle& s = k.lamellen[i];
    t->linie(s.x_links, boden_tiefe(gx, gy, s.x_links), s.x_links, s.tiefe_links);
    t->linie(s.x_rechts, boden_tiefe(gx, gy, s.x_rechts), s.x_rechts, s.tiefe_rechts);
    const double x = (s.x_links + s.x_rechts) / 2.0;
    const double halb = (0.14 + 0.11 * (i + 1 >= 10 ? 2 : 1)) / cm;
    std::size_t reihe = 0;
    while (reihe < reihen.size() && reihen[reihe] > x - halb) ++reihe;
    if (reihe == reihen.size()) reihen.push_back(0.0);
    reihen[reihe] = x + halb;
    const double y = y_nummer + static_cast<double>(reihe) * 0.45 / cm;
    OliPlot_Number_Box(x, y, Texte::kNummerCm, static_cast<int>(i + 1));
    t->kaesten.push_back({x - halb, y - 0.22 / cm, x + halb, y + 0.22 / cm});
  }
}

// Layer boundaries inside the figure's depth range, from the wall (or the ground where it
// crosses the depth) to the body's outline.
void draw_schichtgrenzen(const GleitfugeKollektiv& kol, const Gleitkoerper& k, Texte* t) {
  const Bild& b = bild();
  for (std::size_t i = 0; i < b.grenzen.size(); ++i) {
    const double y = b.grenzen[i];
    double x_start = b.grenzen_x[i], x_ende = 0.0;
    if (!b.grenzen_schnitt[i] && kol.y_null != 0.0) x_start = kol.x_null * y / kol.y_null;
    if (!waagrecht_schnitt(k.x, k.y, y, &x_ende)) x_ende = x_start;
    t->linie(x_start, y, x_ende, y);
  }
}

// The anchors' names left of the wall at their heads, one below the other where two heads
// are closer than a line (a name moved down points to its head).
void draw_ankernamen(const GleitfugeDaten& d, Texte* t) {
  const double h = t->hoehe(), abstand = 0.1 / t->cm;
  double unten = -1e100;  // depth of the lower edge of the name above
  for (int a = 0; a < d.n_anker; ++a) {
    const AnkerGeometrie& g = *Get_Gleitfuge_Ankergeometrie(a);
    char name[16];
    std::snprintf(name, sizeof name, "A%d", a + 1);
    const double x = std::min(g.x_kopf, 0.0) - abstand;
    const double y = std::max(g.y_kopf, unten + h / 2);
    OliPlot_Printf_Centred(x, y, 4, 1, "%s", name);
    if (y > g.y_kopf + 0.01 * h) OliPlot_Line(x + 0.2 * abstand, y, g.x_kopf, g.y_kopf);
    unten = y + h / 2;
    t->kaesten.push_back({x - t->breite(name), y - h / 2, x, y + h / 2});
  }
}

// The depths of the slip line's points (the zero-shear point, the anchoring points and the
// foot of the substitute wall) and the angle of each of its straight parts, so that a
// checker can rebuild the body from the picture: the angles are those of the slices.
void draw_masse(const Gleitkoerper& k, Texte* t) {
  const std::size_t n = k.x.size() >= 2 ? k.x.size() - 1 : 0;  // without the ground point
  char text[40];
  // A level mark's text (0.17 cm high, the marks' least) stands on a line 0.2 cm above its
  // apex, from just left of it (its middle some 0.28 cm above); one that would stand on
  // another text or on a line of the figure moves up, or down, a line at a time, and points
  // to its apex when it has moved.
  const double zeile = 1.6 * Texte::kNummerCm / t->cm, ueber = 0.28 / t->cm;
  for (std::size_t i = 0; i < n; ++i) {
    std::snprintf(text, sizeof text, "%.2f m", k.y[i]);
    const double x0 = k.x[i] - 0.084 / t->cm;
    const double w =
        0.65 * Texte::kNummerCm * static_cast<double>(std::strlen(text)) / t->cm;
    double lage = k.y[i];
    for (int schritt = 0; schritt < 40; ++schritt) {
      const double versuch = k.y[i] + (schritt % 2 ? 1 : -1) * ((schritt + 1) / 2) * zeile;
      const double mitte = versuch - ueber;
      if (t->frei({x0, mitte - zeile / 2, x0 + w, mitte + zeile / 2})) {
        lage = versuch;
        break;
      }
    }
    OliPlot_Level_Triangle_Text_At(k.x[i], k.y[i], lage, text, 0, 0.6);
    // The pointer leaves the text at its edge towards the apex, never through it.
    if (lage != k.y[i])
      t->linie(x0, lage - ueber + (lage < k.y[i] ? 0.5 : -0.5) * zeile, k.x[i], k.y[i]);
    t->kaesten.push_back({x0, lage - ueber - zeile / 2, x0 + w, lage - ueber + zeile / 2});
  }
  Fprintf_If_File(Oli_File, " 13 %lf\n", Texte::kTextCm);
  const double h = t->hoehe();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double dx = k.x[i + 1] - k.x[i], dy = k.y[i] - k.y[i + 1];
    if (dx <= 0.0) continue;
    std::snprintf(text, sizeof text, "%s = %.2f°"_cp, "\xA9", std::atan2(dy, dx) / RAD);
    const double w = t->breite(text);
    // Below the line: clear of it at the text's left end, where the rising line is deepest.
    const double unter = 0.5 * w * dy / dx + 0.7 * h;
    for (const double f : {0.5, 0.35, 0.65, 0.2, 0.8}) {
      const double x = k.x[i] + f * dx, y = k.y[i] - f * dy + unter;
      const Texte::Kasten kasten{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
      if (!t->frei(kasten) && f != 0.8) continue;
      OliPlot_Printf_Centred(x, y, 4, 4, "%s", text);
      t->kaesten.push_back(kasten);
      break;
    }
  }
}

void draw_anker(const GleitfugeDaten& d, const Gleitkoerper& k, Texte* t) {
  for (int a = 0; a < d.n_anker; ++a) {
    const GleitfugeAnker& an = d.anker[a];
    const AnkerGeometrie& g = *Get_Gleitfuge_Ankergeometrie(a);
    const double ca = std::cos(an.neigung * RAD), sa = std::sin(an.neigung * RAD);
    if (an.art == 1) {
      const double xe = g.x_kopf + an.laenge * ca, ye = g.y_kopf + an.laenge * sa;
      const double h = an.platte_hoehe / 2.0;
      stift(5);
      t->linie(g.x_kopf, g.y_kopf, xe, ye);
      t->linie(xe + h * sa, ye - h * ca, xe - h * sa, ye + h * ca);
      continue;
    }
    const double nx = -sa * kHalbeBreite, ny = ca * kHalbeBreite;
    const double xs[4] = {g.x_anfang + nx, g.x_ende + nx, g.x_ende - nx, g.x_anfang - nx};
    const double ys[4] = {g.y_anfang + ny, g.y_ende + ny, g.y_ende - ny, g.y_anfang - ny};
    OliPlot_Set_Colour(k.auswahl[a] ? 11 : 0);
    OliPlot_Fill_Polygon_Coloured(4, xs, ys);
    stift(2);
    t->linie(g.x_kopf, g.y_kopf, g.x_anfang, g.y_anfang);
    OliPlot_Polyline(4, xs, ys);
    for (int e = 0; e < 4; ++e)
      t->striche.push_back({xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4]});
  }
}

}  // namespace

int Set_Gleitkoerper_Ausschnitt() {
  const GleitfugeDaten& d = *Get_Gleitfuge_Arbeitskopie();
  const GleitfugeKollektiv* kol = nullptr;
  const int n_kol = Get_Gleitfuge_Kollektive(&kol);
  std::vector<double> gx, gy;
  gelaende(d, &gx, &gy);
  double x0 = 0.0, x1 = 0.0;
  double y0 = *std::min_element(gy.begin(), gy.end());
  double y1 = n_kol > 0 ? kol[0].y_null : 0.0;
  for (int c = 0; c < n_kol; ++c) x0 = std::min(x0, kol[c].x_null);
  x1 = std::max(x1, Get_Gleitfuge_Keilende());
  for (int a = 0; a < d.n_anker; ++a) {
    const AnkerGeometrie& g = *Get_Gleitfuge_Ankergeometrie(a);
    const double verlust = d.anker[a].art == 0 ? d.anker[a].laenge_verlust : 0.0;
    x0 = std::min(x0, g.x_kopf);
    x1 = std::max(x1, g.x_ende + verlust);
    y1 = std::max(y1, g.y_ende + verlust);
  }
  Bild& b = bild();
  b.x0 = x0;
  b.x1 = x1;
  b.y0 = y0;
  b.y1 = y1;
  prepare_bild(d);
  const double breite = x1 - x0, hoehe = y1 - y0;
  for (int i = 0; i < static_cast<int>(std::size(kMassstaebe)); ++i) {
    const double cm = 100.0 / kMassstaebe[i];
    if (cm < d.bild_breite / breite && cm < d.bild_hoehe / hoehe) {
      b.massstab = i;
      return 1;
    }
  }
  Msg_Printf_Mode(kMsgBox, "%s",
                  "Benötigter Maßstab für Gleitkörperdarstellung zu klein!\n"
                  "  -> Geometriedaten überprüfen und korrigieren."_cp);
  return 0;
}

int Get_Gleitkoerper_Massstab() { return kMassstaebe[bild().massstab]; }

void Reset_Gleitkoerper_Bild() { bild() = Bild{}; }

void Draw_Gleitkoerper_Bild(std::FILE* liste, const GleitfugeKollektiv& kol,
                            const Gleitkoerper& k) {
  const GleitfugeDaten& d = *Get_Gleitfuge_Arbeitskopie();
  if (!bild().bereit) prepare_bild(d);
  const Bild& b = bild();
  const double s = 100.0 / kMassstaebe[b.massstab];
  const double rand = kRand / s;
  // Left of the wall the anchors' names, "A10" at the most.
  const double namen = (0.1 + 3 * 0.65 * Texte::kTextCm) / s;
  OliPlot_Open_Window(liste, b.x0 - rand - namen, b.y1 + rand, b.x1 + rand, b.y0 - rand, s, s,
                      0, nullptr);
  Texte texte;
  texte.cm = s;
  const std::vector<double>& gx = b.gx;
  const std::vector<double>& gy = b.gy;

  linienart(0, " ");
  stift(2);
  texte.linie(0.0, 0.0, kol.x_null, kol.y_null);
  draw_gelaende(gx, gy);

  stift(1);
  for (std::size_t i = 1; i < k.x.size(); ++i)
    texte.linie(k.x[i - 1], k.y[i - 1], k.x[i], k.y[i]);

  linienart(2, "0.1 0.1");
  const std::size_t keil = k.x.size() >= 2 ? k.x.size() - 2 : 0;
  for (std::size_t i = keil + 1; i < k.x_erw.size(); ++i)
    texte.linie(k.x_erw[i - 1], k.y_erw[i - 1], k.x_erw[i], k.y_erw[i]);

  linienart(0, " ");
  draw_lamellen(k, gx, gy, &texte);

  linienart(2, "0.03 0.05");
  stift(1);
  draw_schichtgrenzen(kol, k, &texte);

  linienart(0, " ");
  draw_anker(d, k, &texte);
  OliPlot_Set_Colour(0);
  stift(1);
  Fprintf_If_File(Oli_File, " 13 %lf\n", Texte::kTextCm);
  draw_ankernamen(d, &texte);
  draw_masse(k, &texte);
  Fprintf_If_File(Oli_File, " -1\n");
}
