// Figure of one slip body (see slip_body_print.h): the wall down to the zero-shear point,
// the ground, the deep slip line with the substitute wall, the active wedge behind it, the
// slices with their numbers, the layer boundaries and the anchors.
//
// Owns the figure window of the run and the index of its scale; both live until the next
// run chooses again (or Reset_Gleitkoerper_Druck). Depth grows downwards on the page, so
// every figure opens its window with the larger depth first.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/messages.h"
#include "base/plane_geometry.h"
#include "geotech/slip_body_figure.h"
#include "geotech/slip_body_print.h"
#include "platform/grft/page_layout.h"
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

void draw_lamellen(const Gleitkoerper& k, const std::vector<double>& gx,
                      const std::vector<double>& gy) {
  if (k.lamellen.empty()) return;
  const Lamelle& letzte = k.lamellen.back();
  const double y_nummer = (boden_tiefe(gx, gy, letzte.x_rechts) + letzte.tiefe_rechts) / 2.0;
  for (std::size_t i = 0; i < k.lamellen.size(); ++i) {
    const Lamelle& s = k.lamellen[i];
    OliPlot_Line(s.x_links, boden_tiefe(gx, gy, s.x_links), s.x_links, s.tiefe_links);
    OliPlot_Line(s.x_rechts, boden_tiefe(gx, gy, s.x_rechts), s.x_rechts, s.tiefe_rechts);
    OliPlot_Number_Box((s.x_links + s.x_rechts) / 2.0, y_nummer, 0.12, static_cast<int>(i + 1));
  }
}

// Layer boundaries inside the figure's depth range, from the wall (or the ground where it
// crosses the depth) to the body's outline.
void draw_schichtgrenzen(const GleitfugeKollektiv& kol, const Gleitkoerper& k) {
  const Bild& b = bild();
  for (std::size_t i = 0; i < b.grenzen.size(); ++i) {
    const double y = b.grenzen[i];
    double x_start = b.grenzen_x[i], x_ende = 0.0;
    if (!b.grenzen_schnitt[i] && kol.y_null != 0.0) x_start = kol.x_null * y / kol.y_null;
    if (!waagrecht_schnitt(k.x, k.y, y, &x_ende)) x_ende = x_start;
    OliPlot_Line(x_start, y, x_ende, y);
  }
}

void draw_anker(const GleitfugeDaten& d, const Gleitkoerper& k) {
  const int m = kMassstaebe[bild().massstab];
  for (int a = 0; a < d.n_anker; ++a) {
    const GleitfugeAnker& an = d.anker[a];
    const AnkerGeometrie& g = *Get_Gleitfuge_Ankergeometrie(a);
    const double ca = std::cos(an.neigung * RAD), sa = std::sin(an.neigung * RAD);
    char name[16];
    std::snprintf(name, sizeof name, "A%d", a + 1);
    OliPlot_Text(g.x_kopf + 0.0005 * m, g.y_kopf - 0.0005 * m, name);
    if (an.art == 1) {
      const double xe = g.x_kopf + an.laenge * ca, ye = g.y_kopf + an.laenge * sa;
      const double h = an.platte_hoehe / 2.0;
      stift(5);
      OliPlot_Line(g.x_kopf, g.y_kopf, xe, ye);
      OliPlot_Line(xe + h * sa, ye - h * ca, xe - h * sa, ye + h * ca);
      continue;
    }
    const double nx = -sa * kHalbeBreite, ny = ca * kHalbeBreite;
    const double xs[4] = {g.x_anfang + nx, g.x_ende + nx, g.x_ende - nx, g.x_anfang - nx};
    const double ys[4] = {g.y_anfang + ny, g.y_ende + ny, g.y_ende - ny, g.y_anfang - ny};
    OliPlot_Set_Colour(k.auswahl[a] ? 11 : 0);
    OliPlot_Fill_Polygon_Coloured(4, xs, ys);
    stift(2);
    OliPlot_Line(g.x_kopf, g.y_kopf, g.x_anfang, g.y_anfang);
    OliPlot_Polyline(4, xs, ys);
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
  OliPlot_Open_Window(liste, b.x0 - rand, b.y1 + rand, b.x1 + rand, b.y0 - rand, s, s, 0,
                      nullptr);
  const std::vector<double>& gx = b.gx;
  const std::vector<double>& gy = b.gy;

  linienart(0, " ");
  stift(2);
  OliPlot_Line(0.0, 0.0, kol.x_null, kol.y_null);
  draw_gelaende(gx, gy);

  stift(1);
  for (std::size_t i = 1; i < k.x.size(); ++i)
    OliPlot_Line(k.x[i - 1], k.y[i - 1], k.x[i], k.y[i]);

  linienart(2, "0.1 0.1");
  const std::size_t keil = k.x.size() >= 2 ? k.x.size() - 2 : 0;
  for (std::size_t i = keil + 1; i < k.x_erw.size(); ++i)
    OliPlot_Line(k.x_erw[i - 1], k.y_erw[i - 1], k.x_erw[i], k.y_erw[i]);

  linienart(0, " ");
  draw_lamellen(k, gx, gy);

  linienart(2, "0.03 0.05");
  stift(1);
  draw_schichtgrenzen(kol, k);

  linienart(0, " ");
  Fprintf_If_File(Oli_File, " 7 %d\n", 10);
  draw_anker(d, k);
  OliPlot_Set_Colour(0);
  Fprintf_If_File(Oli_File, " -1\n");
}
