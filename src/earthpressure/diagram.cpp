// Earth-pressure diagram: layout, frame, symbols, wall lines and depth scale (see
// diagram.h); the curves themselves are drawn by curve.cpp.
//
// Owns the module state Erddruck_Diagramm_Rest, _Zeilen, _Massstab and _Breite. The layout
// of one call (factors, extents, fit test, ordinate scale) is shared by the drawing call and
// by Calc_Erddruck_Diagramm_Massstab, so the two always agree. Extents start at 0 (min <= 0
// <= max) and an ordinate equal to the entry's no_value counts as 0. A diagram drawn in
// parts scans the rows of each entry once for all of its calls.
//
// Shrinking the spacing compounds the factors 0.9, 0.8, 0.7, 0.6 and 0.5: the reductions
// are counted as an integer, since 1.0 - 0.1 taken five times is a little above 0.5 in
// doubles and would allow a sixth step. The number of page widths is computed, not counted
// up one at a time, so that a tiny page width cannot keep the loop going; without a page
// width (width <= 0) every curve simply gets the room it asks for.
#include "earthpressure/diagram.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/fast_format.h"
#include "base/numeric.h"
#include "earthpressure/curve.h"
#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/writer.h"

int Erddruck_Diagramm_Rest = -1;
int Erddruck_Diagramm_Zeilen = 1;
double Erddruck_Diagramm_Massstab = -1.0;
double Erddruck_Diagramm_Breite = 0.0;

void Reset_Erddruck_Diagramm_State() {
  Erddruck_Diagramm_Rest = -1;
  Erddruck_Diagramm_Zeilen = 1;
  Erddruck_Diagramm_Massstab = -1.0;
  Erddruck_Diagramm_Breite = 0.0;
}

double Get_Erddruck_Diagramm_Massstab() { return Erddruck_Diagramm_Massstab; }
double Get_Erddruck_Diagramm_Breite() { return Erddruck_Diagramm_Breite; }

char* Snprintf_Buffer(char* buffer, std::size_t size, const char* format, ...) {
  if (!buffer || size == 0) return buffer;
  va_list args;
  va_start(args, format);
  Format_V(buffer, size, format, args);
  va_end(args);
  buffer[size - 1] = '\0';
  return buffer;
}

namespace {

constexpr int kSchwarz = 0x000000;
constexpr double kReduktion[] = {0.9, 0.8, 0.7, 0.6, 0.5};
constexpr int kReduktionen = static_cast<int>(std::size(kReduktion));
// More page widths than this are not computed: such a diagram does not fit in any case.
constexpr double kMaxZeilen = 1000.0;
// What a given scale may exceed the room by and still fit (cm): a scale computed to fill the
// room exactly is not refused for the rounding of its product.
constexpr double kPasstCm = 1e-9;

// Widths of the characters of the symbol font in 36ths of the average width; every byte not
// listed is 36.
struct Zeichenbreite {
  const char* zeichen;
  int breite;
};
constexpr Zeichenbreite kZeichenbreiten[] = {
    {"ijl", 15},       {" ,/:;I", 18}, {"ft", 19},      {"-", 22}, {"r", 23},
    {"1", 32},         {"J", 33},      {"cksvxyz", 34}, {"+", 38}, {"FZ", 40},
    {"ABEKPSVXY", 44}, {"N", 46},      {"CDRUw", 48},   {"H", 49}, {"T", 50},
    {"G", 51},         {"OQ", 52},     {"m", 55},       {"M", 56}, {"W", 62},
};

// The widths by byte, looked up instead of searched for: the captions of a large wall's
// diagrams measure millions of characters.
struct Breitentafel {
  double breite[256];
  Breitentafel() {
    for (double& b : breite) b = 1.0;
    // The first entry that lists a byte gives its width.
    for (int i = static_cast<int>(std::size(kZeichenbreiten)) - 1; i >= 0; --i)
      for (const char* c = kZeichenbreiten[i].zeichen; *c; ++c)
        breite[static_cast<unsigned char>(*c)] = kZeichenbreiten[i].breite / 36.0;
  }
};

double zeichenbreite(unsigned char c) {
  static const Breitentafel tafel;
  return tafel.breite[c];
}

// Printed width of a text in average widths; the mark-up bytes (0xCE and the byte after
// it, and an inline object up to its closing brace) count 1.0 each, as they are taken off
// again with the count of MT_String_Length.
double textbreite(const char* text) {
  double w = 0;
  bool objekt = false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p == 0xCE && p[1]) {
      ++p;
      objekt = objekt ? *p != '}' : *p == '{';
      w += 2.0;
    } else if (objekt) {
      if (*p == '}') objekt = false;
      w += 1.0;
    } else {
      w += zeichenbreite(*p);
    }
  }
  return w;
}

bool hat_kurve1(const ErddruckAusgabe& e) { return e.count1 > 0 && e.results1; }
bool hat_kurve2(const ErddruckAusgabe& e) { return e.count2 > 0 && e.results2; }

// Curve 1 draws a positive ordinate left of the wall line, as the passive earth pressure
// presses on the wall from the left. A vertical diagram draws both curves alike, a downward
// load (positive) right of the wall line and an upward one left of it: the passive side's
// upward loads stand left, beside the active side's downward loads on the right, each on
// its own side and with its own sign. The extents of curve 1 are taken in its drawing
// direction: max1 is how far it reaches to the left, min1 (not above 0) to the right.
double spiegel1(const ErddruckAusgabe& e) { return e.ordinate_kind == 2 ? -1.0 : 1.0; }

// How many rows ahead the extents ask for a row's ordinates.
constexpr int kVorab = 8;

// Every ordinate of a curve that counts for its extent.
template <typename F>
void ordinaten(const ErddruckAusgabe& e, int count, const ErddruckSchichtErgebnis* rows, F f) {
  const bool zweites = Erddruck_Kurve_Zweites_Paar(e.ordinate_kind, e.with_vertical);
  auto wert = [&](double v) { f(v == e.no_value ? 0.0 : v); };
  for (int i = 0; i < count && rows; ++i) {
    // The ordinates of a row some way ahead are asked for: the rows are some 500 bytes
    // each, a large wall's are out of the caches (see curve.cpp), and a row's values are
    // taken in a few steps, far quicker than memory answers.
    if (i + kVorab < count) {
      __builtin_prefetch(&rows[i + kVorab].e_koh_unten);
      __builtin_prefetch(&rows[i + kVorab].e_h_oben);
      __builtin_prefetch(&rows[i + kVorab].e_w_unten);
    }
    const ErddruckOrdinaten p = Erddruck_Kurve_Ordinaten(rows[i], e.ordinate_kind);
    wert(p.oben);
    wert(p.unten);
    if (zweites) {
      wert(rows[i].e_v_oben);
      wert(rows[i].e_v_unten);
    }
  }
}

struct Umfang {
  double min1 = 0, max1 = 0, min2 = 0, max2 = 0;
};

// The extents of the entries of a diagram drawn in parts, by entry, as far as scanned: an
// entry's extents depend only on its rows and its two factors, and the parts ask for the
// same entries with the same factors up to three times (the whole diagram, the fit test of
// a part, the part drawn).
struct Umfaenge {
  explicit Umfaenge(int n) : u(n), f1(n), f2(n), da(n, 0) {}
  std::vector<Umfang> u;
  std::vector<double> f1, f2;
  std::vector<char> da;
  int start = 0;  // the entry that is the first one of the next call
};

struct Layout {
  std::vector<double> f1, f2;
  std::vector<Umfang> u;
  int n1 = 0, n2 = 0;
  double T = 0;
  double S = 0;
  double wasser = 0;  // cm, the water level's own column (wasserspalte), 0 without one
  bool skala = false;  // a depth scale stands left of the first entry, gap_labels from it
};

// Equal widths: every shown entry scaled to the mean of the unscaled widths (n counts all
// entries passed).
void gleiche_breiten(int n, const ErddruckAusgabe* e, Layout* l) {
  std::vector<double> w(n, 0.0);
  double W = 0;
  for (int i = 0; i < n; ++i) {
    if (!e[i].shown) continue;
    double lo1 = 1e100, hi1 = -1e100, lo2 = 1e100, hi2 = -1e100;
    const double m1 = spiegel1(e[i]);
    ordinaten(e[i], e[i].count1, e[i].results1, [&](double v) {
      lo1 = std::min(lo1, v * m1);
      hi1 = std::max(hi1, v * m1);
    });
    ordinaten(e[i], e[i].count2, e[i].results2, [&](double v) {
      lo2 = std::min(lo2, v);
      hi2 = std::max(hi2, v);
    });
    const bool c1 = hat_kurve1(e[i]), c2 = hat_kurve2(e[i]);
    const double L = std::max(c1 ? std::fabs(hi1) : 0.0, c2 ? std::fabs(lo2) : 0.0);
    const double R = std::max(c1 ? std::fabs(lo1) : 0.0, c2 ? std::fabs(hi2) : 0.0);
    w[i] = L + R;
    W += w[i];
  }
  for (int i = 0; i < n; ++i) l->f1[i] = l->f2[i] = w[i] > 0 ? W / (n * w[i]) : 1.0;
}

// The room the curves have across `zeilen` page widths: the figure's margins, the gaps
// between the curves and their values, the depth scale's gap and the water level's column
// taken off, so that a figure is never wider than the page width (the renderer would shrink
// a wider one, and with it the room the values were given between each other).
double platz(const ErddruckPlotOptionen& o, int n12, double zeilen, const Layout& l) {
  return zeilen * o.width - n12 * o.gap_labels - (n12 - 1) * o.gap_entries -
         (o.margin_left + o.margin_right) - (l.skala ? o.gap_labels : 0.0) - l.wasser;
}

// The automatic ordinate scale: shrinks the spacing of `o` or takes more page widths until
// the curves get their room. Returns the result the shrinking or spreading gives.
int automatischer_massstab(ErddruckPlotOptionen* o, Layout* l, int result) {
  const int n12 = l->n1 + l->n2;
  const double bedarf = l->n1 * 1.0 + l->n2 * o->room_curve2;
  if (o->width <= 0) {
    l->S = bedarf / l->T;
    return result;
  }
  ErddruckPlotOptionen a = *o;
  auto keep_schrift = [&] {
    if (a.text_height < 0.15) {
      a.gap_labels = a.gap_labels * 0.15 / a.text_height;
      a.text_height = 0.15;
    }
  };
  double zeilen = 1;
  int reduziert = 0;
  double verfuegbar = platz(a, n12, zeilen, *l);
  while (bedarf > verfuegbar) {
    if (zeilen == 1 && o->no_shrink == 0) {
      if (reduziert < kReduktionen) {
        const double f = kReduktion[reduziert++];
        a.margin_left *= f;
        a.margin_right *= f;
        a.gap_entries *= f;
        a.gap_labels *= f;
        a.text_height *= f;
        result = -1;
      } else {
        zeilen = 2;
        result = 1;
      }
      keep_schrift();
    } else {
      // The fewest page widths that could hold the curves, less one for the rounding of
      // the quotient; the check at the top of the loop then takes the exact count.
      const double q = (bedarf - platz(a, n12, 0, *l)) / a.width;
      zeilen = std::max(zeilen + 1, std::min(kMaxZeilen, std::ceil(q) - 1));
      result = 1;
      if (zeilen >= kMaxZeilen) {
        verfuegbar = platz(a, n12, zeilen, *l);
        break;
      }
    }
    verfuegbar = platz(a, n12, zeilen, *l);
  }
  o->margin_left = a.margin_left;
  o->margin_right = a.margin_right;
  o->gap_entries = a.gap_entries;
  o->gap_labels = a.gap_labels;
  o->text_height = a.text_height;
  Erddruck_Diagramm_Zeilen = static_cast<int>(zeilen);
  l->S = verfuegbar / l->T;
  return result;
}

// The extents of one entry with the factors of its two curves.
Umfang umfang(const ErddruckAusgabe& e, double f1, double f2) {
  Umfang u;
  const double m1 = f1 * spiegel1(e);
  ordinaten(e, e.count1, e.results1, [&](double v) {
    u.min1 = std::min(u.min1, v * m1);
    u.max1 = std::max(u.max1, v * m1);
  });
  ordinaten(e, e.count2, e.results2, [&](double v) {
    u.min2 = std::min(u.min2, v * f2);
    u.max2 = std::max(u.max2, v * f2);
  });
  return u;
}

// Curve factors, extents with the fit test, and the ordinate scale (n >= 1). Sets the
// module state; the spacing of `o` may be reduced. Extents already in `bekannt` (may be
// null) for the same factors are taken from there, the others are kept there.
int layout(ErddruckPlotOptionen* o, int n, const ErddruckAusgabe* e, Layout* l,
           Umfaenge* bekannt) {
  int result = 0;
  l->f1.assign(n, 1.0);
  l->f2.assign(n, 1.0);
  l->u.assign(n, Umfang{});
  if (o->equal_widths == 1)
    gleiche_breiten(n, e, l);
  else
    for (int i = 0; i < n; ++i) l->f1[i] = e[i].factor1, l->f2[i] = e[i].factor2;

  for (int i = 0; i < n; ++i) {
    if (!e[i].shown) continue;
    Umfang& u = l->u[i];
    if (bekannt) {
      const std::size_t j = static_cast<std::size_t>(bekannt->start + i);
      if (!bekannt->da[j] || bekannt->f1[j] != l->f1[i] || bekannt->f2[j] != l->f2[i]) {
        bekannt->u[j] = umfang(e[i], l->f1[i], l->f2[i]);
        bekannt->f1[j] = l->f1[i];
        bekannt->f2[j] = l->f2[i];
        bekannt->da[j] = 1;
      }
      u = bekannt->u[j];
    } else {
      u = umfang(e[i], l->f1[i], l->f2[i]);
    }
    l->n1 += hat_kurve1(e[i]);
    l->n2 += hat_kurve2(e[i]);
    l->T += (u.max1 - u.min1) + (u.max2 - u.min2);
    if (o->width > 0 && o->scale_x > 0 && Erddruck_Diagramm_Rest < 0 &&
        o->scale_x * l->T > platz(*o, l->n1 + l->n2, 1, *l) + kPasstCm) {
      result = 1;
      Erddruck_Diagramm_Rest = i - 1;
      // The diagram does not fit and the entries that do are counted: the given scale
      // stays, and the extents of the rest are not drawn. A diagram drawn in parts would
      // otherwise scan every row of all remaining entries once per part.
      if (Erddruck_Diagramm_Rest >= 0) break;
    }
  }

  Erddruck_Diagramm_Zeilen = 1;
  if (o->scale_x >= 0)
    l->S = o->scale_x;
  else if (l->T <= 0.01)
    l->S = 10.0;
  else
    result = automatischer_massstab(o, l, result);
  Erddruck_Diagramm_Massstab = l->S;
  return result;
}

// The text of a depth mark at z: "%.<depth_decimals>f %s" of the depth from the offset and
// the unit, cut to the mark's 49 characters. Decimals the fixed-point conversion takes are
// written by it directly, as the program's own formats would write them; every diagram
// marks some eight depths.
void tiefentext(char (&text)[50], double z, const ErddruckPlotOptionen& o) {
  const double v = z - o.z_offset;
  if (o.depth_decimals < 0 || o.depth_decimals > 15) {
    char format[32];
    std::snprintf(format, sizeof format, "%%.%df %%s", o.depth_decimals);
    Snprintf_Buffer(text, sizeof text, format, v, o.unit);
    return;
  }
  char line[330 + 1 + sizeof o.unit];
  char* end = formatFixed(line, v, o.depth_decimals);
  *end++ = ' ';
  const std::size_t unit = strnlen(o.unit, sizeof o.unit);
  std::memcpy(end, o.unit, unit);
  const std::size_t length =
      std::min(static_cast<std::size_t>(end + unit - line), sizeof text - 1);
  std::memcpy(text, line, length);
  text[length] = '\0';
}

// A depth mark at z whose text stands at text_z.
void tiefenmarke(double x, double z, double text_z, const ErddruckPlotOptionen& o) {
  char text[50];
  tiefentext(text, z, o);
  OliPlot_Level_Triangle_Text_At(x, z, text_z, text, 0, 0.6);
  OliPlot_Line(x, z, 0, z);
}

// The depths where the texts of marks at the sorted depths z stand: where marks are closer
// on paper than a mark's text is high (thin layers, the berms of a substitute wall), their
// texts are spread downwards, and back upwards from the bottom of the range as far as the
// first mark (above it stands what precedes the figure); what the range cannot hold runs
// on below it.
constexpr double kMarkenTextCm = 0.26;
std::vector<double> textlagen(const std::vector<double>& z, const ErddruckPlotOptionen& o) {
  std::vector<double> t = z;
  if (t.empty() || o.scale_z <= 0) return t;
  const double d = kMarkenTextCm / o.scale_z;
  const bool abwaerts = o.orientation == 2;  // depth grows downwards on the page
  if (!abwaerts) return t;
  for (std::size_t i = 1; i < t.size(); ++i) t[i] = std::max(t[i], t[i - 1] + d);
  const double ende = std::max(o.z_end, z.back());
  if (t.back() > ende) {
    t.back() = ende;
    for (std::size_t i = t.size() - 1; i-- > 0;) t[i] = std::min(t[i], t[i + 1] - d);
    t.front() = std::max(t.front(), z.front());
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = std::max(t[i], t[i - 1] + d);
  }
  return t;
}

bool im_bereich(double z, const ErddruckPlotOptionen& o) {
  return Num_Round(z - o.z_start, 5) >= 0 && Num_Round(z - o.z_end, 5) <= 0;
}

bool zeigt_wasser(int kind) { return kind == 1 || kind == 2 || kind == 4; }

// The water level's mark stands right of the depth scale, in a column of its own between
// the depth scale and the first entry (cm; 0: none), as wide as its text with room on either
// side, so that the level's depth is written neither over the values of the first entry's
// curve 1 nor, where that entry has no curve 1 drawn, over its curve 2 and the values of a
// narrow one beside its wall line. The mark's text (the level marks' size 0.6, 0.144 cm
// high) is measured generously.
constexpr double kWasserZeichenCm = 0.14;
constexpr double kWasserRandCm = 0.2;
double wasserspalte(const ErddruckPlotOptionen& o, const ErddruckSeite* side, int n,
                    const ErddruckAusgabe* entries) {
  if (!side || n < 1 || !zeigt_wasser(entries[0].ordinate_kind) ||
      !im_bereich(side->wasserstand, o))
    return 0;
  const ErddruckAusgabe* erster = std::find_if(
      entries, entries + n, [](const ErddruckAusgabe& e) { return e.shown != 0; });
  if (erster == entries + n) return 0;
  char text[50];
  tiefentext(text, side->wasserstand, o);
  return 2 * kWasserRandCm + textbreite(text) * kWasserZeichenCm;
}

// Depth scale at the left: the top of the figure, the side's surface, its layer boundaries
// and the bottom, and the water level for the kinds that show water (in its own column of
// `wasser` cm where there is one).
void tiefenskala(const ErddruckPlotOptionen& o, const ErddruckSeite& side,
                 const ErddruckAusgabe& erster, double s, double wasser) {
  OliPlot_Set_RGB(kSchwarz);
  Fprintf_If_File(Oli_File, " 4 1\n");
  const double x = -o.gap_labels * s - wasser * s;
  std::vector<double> marken = {o.z_start};
  if (Num_Round(side.oberkante - o.z_start, 5) >= 0) marken.push_back(side.oberkante);
  double z = side.oberkante;
  for (int i = 0; i < side.n_schichten && side.schichten; ++i) {
    z += side.schichten[i].dicke;
    if (im_bereich(z, o)) marken.push_back(z);
  }
  marken.push_back(o.z_end);
  // In the order of depth; a mark drawn twice at one depth writes its text once over the
  // other, as before.
  std::vector<double> sortiert = marken;
  std::stable_sort(sortiert.begin(), sortiert.end());
  sortiert.erase(std::unique(sortiert.begin(), sortiert.end(),
                             [](double a, double b) { return Num_Round(a - b, 5) == 0; }),
                 sortiert.end());
  const std::vector<double> lagen = textlagen(sortiert, o);
  for (const double m : marken) {
    const std::size_t j = static_cast<std::size_t>(
        std::find_if(sortiert.begin(), sortiert.end(),
                     [&](double v) { return Num_Round(v - m, 5) == 0; }) -
        sortiert.begin());
    tiefenmarke(x, m, j < lagen.size() ? lagen[j] : m, o);
  }
  if (zeigt_wasser(erster.ordinate_kind) && im_bereich(side.wasserstand, o)) {
    char text[50];
    tiefentext(text, side.wasserstand, o);
    const double xw = wasser > 0 ? (kWasserRandCm - wasser) * s : 0.5 * o.gap_labels * s;
    OliPlot_Water_Level(xw, side.wasserstand, text, 0.6);
  }
}

// The captions of the entries: a symbol with its index (e.g. "LK 4: e" and "ah,d") or a
// row name. A symbol and its index are one text in the list's index notation, so that the
// renderer sets the index beside and below the symbol with the font's own widths. A
// caption that would reach into a caption before it (long row names over narrow curves)
// goes whole on the first caption line above where it has room, as many lines as the
// captions need; none is cut short. One that would reach out of the figure at its left
// starts at the figure's edge instead of ending at its curve. Widths are estimated at the
// average width of a character of the caption's size on the rendered page, taken
// generously.
constexpr double kZeichenCm = 0.25;
// The captions stand this far above the first depth (cm), each further line one line
// higher; a caption line is the height of the captions' size 4 on the rendered page with
// its descenders and a little room.
constexpr double kBeschriftungCm = 0.12;
constexpr double kZeileCm = 0.55;

std::string beschriftung(const char* name, const char* index) {
  std::string text = name;
  if (index && *index) {
    if (*name)
      text.append("\xCE\\").append(index).append("\xCEr");
    else
      text.append(index);
  }
  return text;
}

// Where the captions go: the y of the first line and the step to the next, the figure's
// left edge, and by line the x where the caption before ends.
struct Zeilen {
  double y, schritt, rand;
  std::vector<double> frei;
  double y_von(std::size_t zeile) const { return y + static_cast<double>(zeile) * schritt; }
};

// The entry's captions above its curves, drawn when `zeichnen`; the line ends move on to
// the end of this entry's captions. Curve 1's caption stands on the first line, written from
// the left end of its values to the right.
void symbole(const ErddruckAusgabe& e, const Umfang& u, double x, double gap, double s,
             Zeilen* z, bool zeichnen) {
  const double cm = kZeichenCm * s;  // diagram units of one average width
  if (zeichnen) Fprintf_If_File(Oli_File, " 7 4\n");
  if (z->frei.empty()) z->frei.push_back(z->rand);
  if (hat_kurve1(e)) {
    const double xl = std::max(x - u.max1 - gap, z->frei[0]);
    const std::string text = beschriftung(e.name1, e.subscript1);
    if (zeichnen) OliPlot_Printf_Centred(xl, z->y, 2, 3, "%s", text.c_str());
    z->frei[0] = xl + textbreite(text.c_str()) * cm;
  }
  if (hat_kurve2(e)) {
    const double xr = x + gap + u.max2;
    const std::string text = beschriftung(e.name2, e.subscript2);
    const double breite = textbreite(text.c_str()) * cm;
    const double links = std::max(xr - breite, z->rand);
    std::size_t zeile = 0;
    while (zeile < z->frei.size() && z->frei[zeile] > links) ++zeile;
    if (zeile == z->frei.size()) z->frei.push_back(z->rand);
    if (zeichnen) {
      if (links > xr - breite)
        OliPlot_Printf_Centred(links, z->y_von(zeile), 2, 3, "%s", text.c_str());
      else
        OliPlot_Printf_Centred(xr, z->y_von(zeile), 2, 1, "%s", text.c_str());
    }
    z->frei[zeile] = links + breite;
  }
}

constexpr double kWertHoehe = 0.3;  // cm, text height of the figure size 4

ErddruckKurve kurve(const ErddruckAusgabe& e, const ErddruckPlotOptionen& o, int side, double f,
                    double x, double extent, double s, double t, bool beide) {
  ErddruckKurve k{};
  k.entry = &e;
  k.count = side == 0 ? e.count1 : e.count2;
  k.rows = side == 0 ? e.results1 : e.results2;
  k.factor = f;
  k.decimals = side == 0 ? e.decimals1 : e.decimals2;
  k.fill_outer = e.fill_outer;
  k.fill_inner = e.fill_inner;
  k.colour_variant = e.colour_variant;
  k.no_value = e.no_value;
  k.kind = e.ordinate_kind;
  k.with_vertical = e.with_vertical;
  k.side = side;
  k.mirrored = side == 0 && spiegel1(e) < 0;
  k.arrows_inside = beide;
  k.x_wall = x;
  k.extent = extent;
  k.gap = o.gap_labels * s;
  // The values are written in the figure's size 4 (" 7 4" before the curves), whose text
  // height is 0.3 cm in the print-list figures' size table: the room of a value follows it,
  // not the smaller height of the options.
  k.h = std::max(o.text_height, kWertHoehe) * t;
  k.s = s;
  k.t = t;
  k.options = &o;
  return k;
}

}  // namespace

int Calc_Erddruck_Diagramm_Massstab(ErddruckPlotOptionen options, int n,
                                    const ErddruckAusgabe* entries, int* out_rows,
                                    double* out_scale) {
  if (Erddruck_Diagramm_Rest != -100) Erddruck_Diagramm_Rest = -1;
  int result = 0;
  if (n >= 1) {
    Mindesterddruck_Markiert = 0;
    Layout l;
    result = layout(&options, n, entries, &l, nullptr);
  }
  if (out_rows) *out_rows = Erddruck_Diagramm_Zeilen;
  if (out_scale) *out_scale = Erddruck_Diagramm_Massstab;
  return result;
}

namespace {

int diagramm(std::FILE* file, ErddruckPlotOptionen o, const ErddruckSeite* side, int n,
             const ErddruckAusgabe* entries, Umfaenge* bekannt) {
  if (Erddruck_Diagramm_Rest != -100) Erddruck_Diagramm_Rest = -1;
  if (n < 1) return 0;
  Mindesterddruck_Markiert = 0;
  Layout l;
  l.skala = side != nullptr;
  l.wasser = wasserspalte(o, side, n, entries);
  const int result = layout(&o, n, entries, &l, bekannt);
  if (result == 1) return 1;
  if (o.scale_z < 0) {
    const double D = o.z_end - o.z_start;
    o.scale_z = D > 0.01 ? (o.height - o.margin_bottom - o.margin_top) / D : 10.0;
  }
  if (!file) return result;

  // Window: s ordinate units and t metres per cm of paper.
  const double S = l.S, s = 1.0 / S, t = 1.0 / o.scale_z;
  const int n12 = l.n1 + l.n2;
  const double Lw = o.margin_left * s + (side ? o.gap_labels * s : 0.0) + l.wasser * s;
  const double x0 = -Lw;
  const double x1 =
      o.packed ? n12 * o.gap_labels * s + (n12 - 1) * o.gap_entries * s + o.margin_right * s + l.T
               : o.width * s + o.gap_labels * s - Lw;
  const double B = (o.margin_bottom + 0.5) * t;
  const bool o2 = o.orientation == 2;
  const double y0 = o2 ? o.z_end + B : o.z_start - B;
  // The captions stand clear of the first values below them (their index lowered).
  const double oben = o2 ? -t : t;
  const double ys = o2 ? o.z_start - kBeschriftungCm * t : o.z_end + kBeschriftungCm * t;
  const double gap = o.gap_labels * s;
  const double x_start = o.packed ? 0.0 : o.first_x * s;
  // The x of each entry's wall line, in the order the entries are drawn.
  std::vector<double> xs(static_cast<std::size_t>(n), 0.0);
  {
    double x = x_start;
    for (int i = 0; i < n; ++i) {
      const ErddruckAusgabe& e = entries[i];
      if (!e.shown) continue;
      const Umfang& u = l.u[i];
      if (o.packed) {
        if (hat_kurve2(e)) x -= u.min2;
        if (hat_kurve1(e)) x += gap + u.max1;
      }
      xs[static_cast<std::size_t>(i)] = x;
      if (!o.packed) {
        x += o.pitch * s;
      } else {
        if (hat_kurve2(e)) x += gap + u.max2;
        if (hat_kurve1(e)) x -= u.min1;
        x += o.gap_entries * s;
      }
    }
  }
  // Each caption line above the first widens the frame at its top by as much as it needs.
  // Left of the first wall line a caption would run into the depth scale's marks.
  const Zeilen anfang{ys, kZeileCm * oben, side ? 0.0 : x0, {}};
  std::size_t zeilen_oben = 1;
  {
    Zeilen z = anfang;
    for (int i = 0; i < n; ++i)
      if (entries[i].shown)
        symbole(entries[i], l.u[i], xs[static_cast<std::size_t>(i)], gap, s, &z, false);
    zeilen_oben = std::max<std::size_t>(z.frei.size(), 1);
  }
  const double rand = o.margin_top + static_cast<double>(zeilen_oben - 1) * kZeileCm;
  const double y1 = o2 ? o.z_start - rand * t : o.z_end + rand * t;
  OliPlot_Open_Window(file, x0, y0, x1, y1, S, o.scale_z, 0, nullptr);
  Erddruck_Diagramm_Breite = S * (Lw + x1);

  Fprintf_If_File(Oli_File, " 13 %lf\n", o.text_height);
  Fprintf_If_File(Oli_File, " 8 6\n");
  Fprintf_If_File(Oli_File, " 38 0   0\n");

  Zeilen zeilen = anfang;
  for (int i = 0; i < n; ++i) {
    const ErddruckAusgabe& e = entries[i];
    if (!e.shown) continue;
    const Umfang& u = l.u[i];
    const double x = xs[static_cast<std::size_t>(i)];
    // The first rows of the next entry's curves are asked for while this entry is drawn:
    // a curve asks for each next row itself, but would wait on memory for its first one.
    if (i + 1 < n) {
      const ErddruckAusgabe& naechster = entries[i + 1];
      for (const ErddruckSchichtErgebnis* r : {naechster.results1, naechster.results2}) {
        if (!r) continue;
        __builtin_prefetch(&r->tiefe_oben);
        __builtin_prefetch(&r->min_massgebend);
        __builtin_prefetch(&r->e_h_oben);
        __builtin_prefetch(&r->e_w_unten);
      }
    }
    OliPlot_Set_RGB(kSchwarz);
    symbole(e, u, x, gap, s, &zeilen, true);
    Fprintf_If_File(Oli_File, " 4 1\n");
    Fprintf_If_File(Oli_File, " 7 4\n");
    // Whether both curves are drawn (a factor not above 0 leaves a curve out).
    const bool beide = hat_kurve1(e) && hat_kurve2(e) && !Num_Round_At_Most_Zero(l.f1[i], 3) &&
                       !Num_Round_At_Most_Zero(l.f2[i], 3);
    if (hat_kurve1(e)) Plot_Erddruck_Kurve(kurve(e, o, 0, l.f1[i], x, u.max1, s, t, beide));
    if (hat_kurve2(e)) Plot_Erddruck_Kurve(kurve(e, o, 1, l.f2[i], x, u.max2, s, t, beide));
    OliPlot_Set_RGB(kSchwarz);
    Fprintf_If_File(Oli_File, " 4 3\n");
    OliPlot_Line(x, o.z_start, x, o.z_end);
  }

  if (side) tiefenskala(o, *side, entries[0], s, l.wasser);
  const bool fussnote = Mindesterddruck_Markiert != 0;
  if (fussnote) {
    char text[99];
    Snprintf_Buffer(text, sizeof text, "%s - Mindesterddruck maßgebend"_cp,
                    Mindesterddruck_Zeichen);
    OliPlot_Set_RGB(kSchwarz);
    Fprintf_If_File(Oli_File, " 7 3\n");
    OliPlot_Printf_Centred(0, o.z_end + 0.3 * t, 2, 3, "%s", text);
  }
  Fprintf_If_File(Oli_File, " -1\n");
  OLI_setYPositionCM(file, 1, fussnote ? -0.2f : -0.5f);
  return result;
}

}  // namespace

int Plot_Erddruck_Diagramm(std::FILE* file, ErddruckPlotOptionen o, const ErddruckSeite* side,
                           int n, const ErddruckAusgabe* entries) {
  return diagramm(file, o, side, n, entries, nullptr);
}

namespace {

// The largest scale at which the entry fits a page width drawn alone (0: at no scale).
double allein_massstab(const ErddruckPlotOptionen& options, const ErddruckSeite* side,
                       const ErddruckAusgabe* entry, Umfaenge* bekannt) {
  ErddruckPlotOptionen o = options;
  o.scale_x = -1.0;
  o.width = 0;  // no fit test and no shrinking: only the extents are wanted
  Layout l;
  l.skala = side != nullptr;
  l.wasser = wasserspalte(options, side, 1, entry);
  const int rest = Erddruck_Diagramm_Rest;
  const double massstab = Erddruck_Diagramm_Massstab;
  layout(&o, 1, entry, &l, bekannt);
  Erddruck_Diagramm_Rest = rest;
  Erddruck_Diagramm_Massstab = massstab;
  const Umfang& u = l.u[0];
  const double T = (u.max1 - u.min1) + (u.max2 - u.min2);
  const double frei = platz(options, hat_kurve1(*entry) + hat_kurve2(*entry), 1, l);
  if (frei <= 0 || T <= 0) return 0;
  // Just below the bound, so that the fit test's product does not round above it.
  return frei / T * (1 - 1e-9);
}

// The scale of a diagram drawn in parts: the one found for the whole, lowered where a
// part's first entry would not fit a page width alone at it (one large curve among many
// small ones), so that every entry is drawn and all parts share one scale. The parts are
// laid out as Plot_Erddruck_Diagramm_Teile draws them, without a file. Each round settles
// the first entry of one more part, which fits at every lower scale, so n rounds end it;
// 0 when an entry fits at no scale.
double teile_massstab(ErddruckPlotOptionen options, const ErddruckSeite* side, int n,
                      const ErddruckAusgabe* entries, Umfaenge* bekannt) {
  double S = options.scale_x;
  for (int runde = 0; runde <= n; ++runde) {
    options.scale_x = S;
    int start = 0, left = n;
    bool passt = true;
    while (left > 0) {
      Erddruck_Diagramm_Rest = -100;
      bekannt->start = start;
      if (diagramm(nullptr, options, side, left, entries + start, bekannt) < 1) break;
      const int k = Erddruck_Diagramm_Rest + 1;
      if (k >= 1 && diagramm(nullptr, options, side, k, entries + start, bekannt) == 0) {
        left -= k;
        start = n - left;
        continue;
      }
      if (k > 1) return 0;
      const double allein = allein_massstab(options, side, entries + start, bekannt);
      if (allein <= 0 || allein >= S) return 0;
      S = allein;
      passt = false;
      break;
    }
    if (passt) return S;
  }
  return 0;
}

// The number of parts the entries take at the scale S, laid out as
// Plot_Erddruck_Diagramm_Teile draws them; 0 when a part's first entry does not fit alone.
int teile(ErddruckPlotOptionen options, const ErddruckSeite* side, int n,
          const ErddruckAusgabe* entries, Umfaenge* bekannt, double S) {
  options.scale_x = S;
  int start = 0, left = n, anzahl = 0;
  while (left > 0) {
    Erddruck_Diagramm_Rest = -100;
    bekannt->start = start;
    ++anzahl;
    if (diagramm(nullptr, options, side, left, entries + start, bekannt) < 1) return anzahl;
    const int k = Erddruck_Diagramm_Rest + 1;
    if (k < 1 || diagramm(nullptr, options, side, k, entries + start, bekannt) != 0) return 0;
    left -= k;
    start = n - left;
  }
  return anzahl;
}

// The automatic scale fills the page widths it was found for only if the entries could be
// cut anywhere; whole entries to a part leave room at each part's end, and narrow entries
// then run one to a row where two would stand side by side at a slightly smaller scale.
// The scale is lowered, to half of it at most, to the largest one at which the parts are
// no more than those page widths (or as few as half the scale allows); it stays where that
// saves no part. The number of parts never grows as the scale falls: every part starts at
// or beyond where it started before. The scale is searched to a thousandth of it, less than
// the eye sees: each step lays out all parts again, and a large wall's lists draw thousands
// of such diagrams.
double dichter(const ErddruckPlotOptionen& options, const ErddruckSeite* side, int n,
               const ErddruckAusgabe* entries, Umfaenge* bekannt, double S, int breiten) {
  const int jetzt = teile(options, side, n, entries, bekannt, S);
  if (jetzt <= breiten) return S;
  double lo = 0.5 * S;
  const int wenigste = teile(options, side, n, entries, bekannt, lo);
  if (wenigste < 1 || wenigste >= jetzt) return S;
  const int ziel = std::max(breiten, wenigste);
  double hi = S;
  while (hi - lo > 1e-3 * S) {
    const double mitte = 0.5 * (lo + hi);
    const int t = teile(options, side, n, entries, bekannt, mitte);
    if (t >= 1 && t <= ziel)
      lo = mitte;
    else
      hi = mitte;
  }
  return lo;
}

}  // namespace

int Plot_Erddruck_Diagramm_Teile(std::FILE* file, ErddruckPlotOptionen options,
                                 const ErddruckSeite* side, int n, const ErddruckAusgabe* entries) {
  const bool automatisch = options.scale_x < 0;
  Umfaenge bekannt(std::max(n, 0));
  int r = diagramm(file, options, side, n, entries, &bekannt);
  if (r <= 0 || options.width <= 0) return r;
  options.scale_x = Erddruck_Diagramm_Massstab;
  if (automatisch) {
    const int breiten = Erddruck_Diagramm_Zeilen;
    const double S = teile_massstab(options, side, n, entries, &bekannt);
    if (S > 0) options.scale_x = dichter(options, side, n, entries, &bekannt, S, breiten);
  }
  int start = 0, left = n;
  do {
    Erddruck_Diagramm_Rest = -100;
    bekannt.start = start;
    r = diagramm(file, options, side, left, entries + start, &bekannt);
    if (r < 1) {
      Oli_Move_Below_Grafic(file);
      return r;
    }
    if (Erddruck_Diagramm_Rest < 0) return r;
    const int k = Erddruck_Diagramm_Rest + 1;
    r = diagramm(file, options, side, k, entries + start, &bekannt);
    if (r != 0) return r;
    left -= k;
    Oli_Move_Below_Grafic(file);
    start = n - left;
  } while (left > 0);
  return r;
}
