// Coefficient table of a wall side: columns and rows against the layer results of real
// sides (closed forms of a Rankine sand side) and of small hand-made records, the switch
// words and variants, units, side letters, symbol list and literature numbers, and the
// force block against E = 1/2 gamma H^2 K_a acting at 2H/3.
#include "earthpressure/citations.h"
#include "earthpressure/coefficient_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "earthpressure/coefficients.h"
#include "earthpressure/output.h"
#include "earthpressure/side_loads.h"
#include "earthpressure/side_ordinates.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "printlist/golden.h"
#include "printlist/notation.h"
#include "printlist/text_format.h"
#include "printlist/writer.h"
#include "base/memory.h"
#include "side_fixture.h"
#include "support/reset_all.h"

namespace {

using golden::Record;

// A printed coefficient table: its headings (without the writer's leading reset), units
// and cells (a footnote mark "*" kept at the end of its cell), and what follows the table.
struct Tafel {
  std::vector<std::string> titel, einheiten;
  std::vector<std::vector<std::string>> zeilen;
  std::string danach;
};

std::vector<std::string> woerter(const std::string& zeile) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while ((at = zeile.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t ende = zeile.find(' ', at);
    out.push_back(zeile.substr(at, ende - at));
    at = ende;
  }
  return out;
}

void ersetze(std::string* s, const std::string& was, const std::string& durch) {
  for (std::size_t at = s->find(was); at != std::string::npos; at = s->find(was, at))
    s->replace(at, was.size(), durch);
}

// The first "#SHOWTABLE" block with headings in the stream.
Tafel lies(const std::string& out) {
  Tafel t;
  std::size_t at = out.find("#SHOWTABLE\n 0 0 0\n");
  if (at == std::string::npos) return t;
  std::vector<std::string> lines;
  std::size_t pos = at;
  while (true) {
    const std::size_t lf = out.find('\n', pos);
    const std::string line = out.substr(pos, lf - pos);
    pos = lf + 1;
    if (line == "#END_OF_TEXT") break;
    lines.push_back(line);
  }
  t.danach = out.substr(pos);
  std::size_t k = 3;  // after the block line, the title counts and the line counts
  if (lines[k].find('\xCE') == std::string::npos) ++k;  // the tab stops
  for (std::string w : woerter(lines[k++])) t.titel.push_back(w.substr(w.rfind("\xCEr", 0) == 0 ? 2 : 0));
  t.einheiten = woerter(lines[k++]);
  for (; k < lines.size(); ++k) {
    std::vector<std::string> cells = woerter(lines[k]);
    for (std::string& c : cells) {
      ersetze(&c, "\xCE/\xCEr", "");
      ersetze(&c, "\xCE/*\xCEr", "*");
    }
    t.zeilen.push_back(cells);
  }
  return t;
}

// Headings and cells in the program's code page (symbols are code page 850 bytes).
std::vector<std::string> cp(std::initializer_list<std::string> utf8) {
  std::vector<std::string> out;
  for (const std::string& s : utf8) out.push_back(Utf8_To_Cp850(s));
  return out;
}

std::vector<std::string> spalte(const Tafel& t, std::size_t c) {
  std::vector<std::string> out;
  for (const auto& z : t.zeilen) out.push_back(c < z.size() ? z[c] : "?");
  return out;
}

int index_of(const Tafel& t, const std::string& titel) {
  for (std::size_t i = 0; i < t.titel.size(); ++i)
    if (t.titel[i] == titel) return static_cast<int>(i);
  return -1;
}

bool enthaelt(const std::string& text, const std::string& utf8) {
  return text.find(Utf8_To_Cp850(utf8)) != std::string::npos;
}

// The force block of the table writer's end: lines of text, symbol, value.
std::string kraftblock(double a, double b, double c,
                       const std::vector<std::vector<std::string>>& linien) {
  return Record([&](FILE* f) {
    OLI_setYPositionCM(f, 1, -0.4f);  // the end of the table block
    Oli_Skip_Lines(f, -0.3);
    Oli_Set_Column_Text_Style(3);
    Oli_Begin_Columns3(a, b, c);
    for (const auto& l : linien)
      Oli_Column_Texts3(f, Utf8_To_Cp850(l[0]).c_str(), Utf8_To_Cp850(l[1]).c_str(), "%s",
                        Utf8_To_Cp850(l[2]).c_str());
    Oli_End_Columns(f);
    Oli_Skip_Lines(f, 0.75);
  });
}

// A hand-made record over [t, b] with horizontal ordinates e_t, e_b and soil weights equal
// to the ordinates times 3 (with and without slope).
ErddruckSchichtErgebnis satz(double t, double b, double e_t, double e_b) {
  ErddruckSchichtErgebnis r;
  Init_Erddruck_Schichtergebnisse(1, &r);
  r.tiefe_oben = t;
  r.tiefe_unten = b;
  r.e_h_oben = e_t;
  r.e_h_unten = e_b;
  r.sigma_oben = r.sigma_gel_oben = 3 * e_t;
  r.sigma_unten = r.sigma_gel_unten = 3 * e_b;
  r.k_cal = r.k_gh = 1.0 / 3.0;
  r.k_0 = 0.5;
  return r;
}

class Beiwerttabelle : public ErddruckSeitenTest {
 protected:
  void SetUp() override {
    Reset_All_State();
    ErddruckSeitenTest::SetUp();
  }
  void TearDown() override {
    ErddruckSeitenTest::TearDown();
    Reset_All_State();
  }
  std::string drucke(int seite, const ErddruckSeitenparameter* p, int count,
                     const ErddruckSchichtErgebnis* r, int variante, unsigned lo = 0,
                     unsigned hi = 0, int n_extra = 0, const OliSpalte* extra = nullptr) {
    return Record([&](FILE* f) {
      Print_Erddruck_Beiwerte(f, seite, &side, p, count, r, 0.0, n_extra, extra, variante, lo,
                              hi);
    });
  }
  std::string drucke(int variante, unsigned lo = 0, unsigned hi = 0) {
    return drucke('a', &params, n, results, variante, lo, hi);
  }
};

TEST_F(Beiwerttabelle, RankineSandSide) {
  // 10 m sand, gamma 20, phi 30, delta 0, active: K_agh = tan^2(30) = 1/3 (Rankine),
  // e_ah = 20 * 10 / 3 = 66.67 at the foot; E = 1/2 gamma H^2 K_a = 333.33 kN/m acting at
  // 2H/3 = 6.67 m. Without cohesion and with K_cal = K: one coefficient column.
  beiwerte(1);
  Tafel t = lies(drucke(0));
  EXPECT_EQ(t.titel, cp({"z", "▓(└╬/.╬rh)", "K╬\\agh╬r", "e╬\\ah╬r", "e╬\\av╬r", "e╬\\ares╬r"}));
  EXPECT_EQ(t.einheiten, cp({"m", "kN/m²", "-", "kN/m²", "kN/m²", "kN/m²"}));
  const std::vector<std::vector<std::string>> zeilen = {
      {"0.00", "0.00", "0.333", "0.00", "0.00", "0.00"},
      {"10.00", "200.00", "0.333", "66.67", "0.00", "66.67"}};
  EXPECT_EQ(t.zeilen, zeilen);
  EXPECT_BYTES(t.danach, kraftblock(4, 32, 34,
                                    {{"Horizontaler Anteil der Erddruckkraft", "E╬\\h╬r",
                                      "= 333.33 kN/m"},
                                     {"Vertikaler Anteil der Erddruckkraft", "E╬\\v╬r",
                                      "= 0.00 kN/m"},
                                     {"Erddruckkraft", "E", "= 333.33 kN/m"},
                                     {"Angriffspunkt der Erddruckkraft", "z╬\\E╬r", "= 6.67 m"}}));

  // c 10: c_cal and K_ach = 2 cos(phi) / (1 + sin(phi)) = 1.155 (Rankine) follow K_agh;
  // e_ah at the top = -2 c sqrt(K_a) = -11.55.
  side.schichten[0].kohaesion = 10.0;
  beiwerte(1);
  t = lies(drucke(0));
  EXPECT_EQ(t.titel, cp({"z", "▓(└╬/.╬rh)", "K╬\\agh╬r", "c╬\\cal╬r", "K╬\\ach╬r", "e╬\\ah╬r",
                         "e╬\\av╬r", "e╬\\ares╬r"}));
  EXPECT_EQ(spalte(t, 3), (std::vector<std::string>{"10.00", "10.00"}));
  EXPECT_EQ(spalte(t, 4), (std::vector<std::string>{"1.155", "1.155"}));
  EXPECT_EQ(spalte(t, 5), (std::vector<std::string>{"-11.55", "55.12"}));
}

TEST_F(Beiwerttabelle, RowsAtRecordBoundaries) {
  // A top row is written where the ordinate, the soil weight with slope (W on), a numeric
  // extra column or the depth changes across the boundary; a record without thickness
  // gives no row and its minimum-pressure flag no footnote.
  struct Fall {
    const char* name;
    std::vector<ErddruckSchichtErgebnis> saetze;
    int variante;
    std::vector<double> extra;  // top and bottom per record; empty: no extra column
    std::vector<std::string> z;
  };
  ErddruckSchichtErgebnis gel = satz(4, 10, 20, 50);
  gel.sigma_gel_oben = 70;
  ErddruckSchichtErgebnis flach = satz(4, 4, 99, 99);
  flach.min_massgebend = 1;
  const std::vector<Fall> faelle = {
      {"continuous", {satz(0, 4, 0, 20), satz(4, 10, 20, 50)}, 0, {}, {"0.00", "4.00", "10.00"}},
      {"jump", {satz(0, 4, 0, 20), satz(4, 10, 25, 50)}, 0, {}, {"0.00", "4.00", "4.00", "10.00"}},
      {"zero thickness",
       {satz(0, 4, 0, 20), flach, satz(4, 10, 20, 50)}, 0, {}, {"0.00", "4.00", "10.00"}},
      {"slope, W on", {satz(0, 4, 0, 20), gel}, 0, {}, {"0.00", "4.00", "4.00", "10.00"}},
      {"slope, W off", {satz(0, 4, 0, 20), gel}, 4, {}, {"0.00", "4.00", "10.00"}},
      {"extra column", {satz(0, 4, 0, 20), satz(4, 10, 20, 50)}, 4, {1, 2, 3, 4},
       {"0.00", "4.00", "4.00", "10.00"}},
      {"extra column continuous", {satz(0, 4, 0, 20), satz(4, 10, 20, 50)}, 4, {1, 2, 2, 4},
       {"0.00", "4.00", "10.00"}},
      {"gap", {satz(0, 4, 0, 20), satz(6, 10, 20, 50)}, 0, {}, {"0.00", "4.00", "6.00", "10.00"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<OliSpalte> extra(1);
    std::snprintf(extra[0].title, sizeof extra[0].title, "%s", "x%s");
    std::snprintf(extra[0].unit, sizeof extra[0].unit, "%s", "kN");
    extra[0].decimals = 1;
    extra[0].data = f.extra.data();
    const std::string out = drucke('a', &params, static_cast<int>(f.saetze.size()),
                                   f.saetze.data(), f.variante, 0, 0, f.extra.empty() ? 0 : 1,
                                   extra.data());
    const Tafel t = lies(out);
    EXPECT_EQ(spalte(t, 0), f.z);
    EXPECT_FALSE(enthaelt(out, "Mindesterddruck"));
    if (!f.extra.empty()) {
      // The extra column follows the standard ones with the values of the printed rows;
      // its heading is data, not a format.
      EXPECT_EQ(t.titel.back(), "x%s");
      EXPECT_EQ(spalte(t, t.titel.size() - 1).front(), "1.0");
      EXPECT_EQ(spalte(t, t.titel.size() - 1).back(), "4.0");
    }
  }
}

TEST_F(Beiwerttabelle, MinimumPressureMarksTheOrdinatesOfItsRecord) {
  std::vector<ErddruckSchichtErgebnis> s = {satz(0, 4, 0, 20), satz(4, 10, 25, 50)};
  s[1].min_massgebend = 7;
  s[1].e_v_oben = 1.0;
  const std::string out = drucke('a', &params, 2, s.data(), 4);
  const Tafel t = lies(out);
  const std::vector<std::vector<std::string>> zeilen = {{"0.00", "0.00", "0.00", "0.00"},
                                                        {"4.00", "20.00", "0.00", "20.00"},
                                                        {"4.00", "25.00*", "1.00*", "25.02*"},
                                                        {"10.00", "50.00*", "0.00*", "50.00*"}};
  EXPECT_EQ(t.zeilen, zeilen);
  EXPECT_TRUE(enthaelt(t.danach, "╬/*╬r Mindesterddruck maßgebend"));
  // The footnote belongs to this table only.
  s[1].min_massgebend = 0;
  EXPECT_FALSE(enthaelt(drucke('a', &params, 2, s.data(), 4), "Mindesterddruck"));
}

TEST_F(Beiwerttabelle, SideLettersAndTheInclination) {
  // The passive side prints delta as -|delta|; the slip-joint print calls with the letter
  // '1' and bit 29: no letter in any symbol and no force block.
  struct Fall {
    int seite;
    double delta;
    std::vector<std::string> titel;
    const char* delta_text;
  };
  const std::vector<Fall> faelle = {
      {'a', 20, cp({"z", "e╬\\ah╬r", "¢╬\\a╬r", "e╬\\av╬r", "e╬\\ares╬r"}), "20.00"},
      {'A', -20, cp({"z", "e╬\\ah╬r", "¢╬\\a╬r", "e╬\\av╬r", "e╬\\ares╬r"}), "-20.00"},
      {'p', 20, cp({"z", "e╬\\ph╬r", "¢╬\\p╬r", "e╬\\pv╬r", "e╬\\pres╬r"}), "-20.00"},
      {'P', -15, cp({"z", "e╬\\ph╬r", "¢╬\\p╬r", "e╬\\pv╬r", "e╬\\pres╬r"}), "-15.00"},
      {'0', 20, cp({"z", "e╬\\0h╬r", "¢╬\\0╬r", "e╬\\0v╬r", "e╬\\0res╬r"}), "20.00"},
      {'1', 20, cp({"z", "e╬\\h╬r", "¢╬\\╬r", "e╬\\v╬r", "e╬\\res╬r"}), "20.00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.seite);
    ErddruckSchichtErgebnis s = satz(0, 10, 0, 50);
    s.delta = f.delta;
    const std::string out = Record([&](FILE* file) {
      Print_Erddruck_Beiwerte_Mit_Winkeln(file, f.seite, &side, &params, 1, &s, 0.0, 0, nullptr,
                                          4, 0x20000000, 0, 1, 0);
    });
    const Tafel t = lies(out);
    EXPECT_EQ(t.titel, f.titel);
    EXPECT_EQ(spalte(t, 2).front(), f.delta_text);
    EXPECT_EQ(t.danach, Record([](FILE* file) { OLI_setYPositionCM(file, 1, -0.4f); }));
  }
}

TEST_F(Beiwerttabelle, UnitsPerSquareMetreOrPerMetreOfWall) {
  // A factor or a second width above 0 (2 decimals) makes the ordinates a load per metre.
  struct Fall {
    bool mit_parametern;
    double faktor, schmal_2;
    const char* ordinate;
    const char* kraft;
  };
  const Fall faelle[] = {{false, 0, 0, "kN/m²", "= 333.33 kN/m\n"},
                         {true, -1, -1, "kN/m²", "= 333.33 kN/m\n"},
                         {true, 2.5, -1, "kN/m", "= 333.33 kN\n"},
                         {true, -1, 0.5, "kN/m", "= 333.33 kN\n"},
                         {true, 0.004, -1, "kN/m²", "= 333.33 kN/m\n"}};
  beiwerte(1);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.faktor);
    ErddruckSeitenparameter p = params;
    p.faktor = f.faktor;
    p.schmal_2 = f.schmal_2;
    const Tafel t = lies(drucke('a', f.mit_parametern ? &p : nullptr, n, results, 0));
    EXPECT_EQ(t.einheiten[1], Utf8_To_Cp850(f.ordinate));
    EXPECT_EQ(t.einheiten[3], Utf8_To_Cp850(f.ordinate));
    EXPECT_TRUE(enthaelt(t.danach, f.kraft)) << t.danach;
  }
}

TEST_F(Beiwerttabelle, VariantsAndSwitchWords) {
  struct Fall {
    int variante;
    unsigned lo, hi;
    std::vector<std::string> titel;
    const char* kraft;  // first line of the force block, null: none
  };
  const std::string z = "z", w = Utf8_To_Cp850("▓(└╬/.╬rh)"), k = Utf8_To_Cp850("K╬\\agh╬r");
  const std::vector<std::string> evr = cp({"e╬\\ah╬r", "e╬\\av╬r", "e╬\\ares╬r"});
  const auto mit = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<Fall> faelle = {
      {0, 0, 0, mit({z, w, k}, evr), "Horizontaler Anteil der Erddruckkraft"},
      {9, 0, 0, mit({z, w, k}, evr), "Horizontaler Anteil der Erddruckkraft"},
      {4, 0, 0, mit({z}, evr), "Horizontaler Anteil der Erddruckkraft"},
      {4, 0x20000000, 0, mit({z}, evr), nullptr},
      {4, 0x30000000, 0, mit({z}, evr), "Horizontaler Anteil der Erddruckkraft"},
      {0, 0x30, 0, mit({z, w, k}, evr), "Horizontaler Anteil der Erddruckkraft"},
      {0, 0x20, 0, mit({z, k}, evr), "Horizontaler Anteil der Erddruckkraft"},
      {4, 0x8, 0, evr, "Horizontaler Anteil der Erddruckkraft"},
      {4, 0xC, 0, mit({z}, evr), "Horizontaler Anteil der Erddruckkraft"},
      {4, 0x1, 0, mit(cp({"Nr.", "z"}), evr), "Horizontaler Anteil der Erddruckkraft"},
      {4, 0x2800000, 0x20, cp({"z", "®╬\\a╬r", "e╬\\ah╬r"}), "Horizontale Erddruckkraft"},
      {4, 0x2200000, 0, cp({"z", "e╬\\av╬r"}), "Vertikale Erddruckkraft"},
      {4, 0xA00000, 0, cp({"z", "e╬\\ares╬r"}), "Erddruckkraft"},
      {4, 0x2A00000, 0, {z}, nullptr},
      {7, 0, 0, {z, "\xA3" + evr[0], "\xA3" + evr[1], "\xA3" + evr[2]},
       "Horizontaler Anteil der Erddruckkraft"},
      {2, 0, 0, mit({z, "p(z)", Utf8_To_Cp850("K╬\\aph╬r")}, evr),
       "Horizontaler Anteil der Erddruckkraft"},
      {3, 0, 0, cp({"z", "e╬\\aw╬r"}), "Horizontale Wasserdruckkraft"},
      {3, 0x10, 0, cp({"z", "▓(└╬\\w╬r╬/.╬rh)", "e╬\\aw╬r"}), "Horizontale Wasserdruckkraft"},
      {5, 0, 0, mit({z, w, k, Utf8_To_Cp850("l╬\\g╬r"), Utf8_To_Cp850("l╬\\c╬r")}, evr),
       "Horizontaler Anteil der Erddruckkraft"},
  };
  beiwerte(1);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "variant " << f.variante << std::hex << " lo 0x" << f.lo
                                    << " hi 0x" << f.hi);
    const Tafel t = lies(drucke(f.variante, f.lo, f.hi));
    EXPECT_EQ(t.titel, f.titel);
    if (f.kraft) EXPECT_TRUE(enthaelt(t.danach, std::string("╬t") + f.kraft + "╬t"));
    else EXPECT_EQ(t.danach.find("#SHOWPARA"), std::string::npos);
  }
  // Without R the force block has the narrow tab stops.
  EXPECT_TRUE(enthaelt(lies(drucke(4, 0x2000000, 0)).danach, "2 4\n2 28\n2 30\n"));
}

TEST_F(Beiwerttabelle, ForcesAreWrittenAsTheLibrarysFixedPoint) {
  // The force block's values read as "%.2lf" writes them: ties of the exact binary value
  // (0.125 to even, 2.675 lies below its half), a negative value that rounds to zero, the
  // largest magnitudes and a value that is no number.
  const double werte[] = {0.125, 0.375, 2.675, -0.004, 1e14 + 0.5, 999999999999999.9, 3e15,
                          -7.5e20, std::nan("")};
  for (const double e : werte) {
    SCOPED_TRACE(e);
    const ErddruckSchichtErgebnis s = satz(0, 1, e, e);
    double e_h = 0, e_v = 0, z = 0;
    Calc_Erddruck_Resultierende(&e_h, &e_v, nullptr, &z, 1, &s);
    char erwartet[400];
    std::snprintf(erwartet, sizeof erwartet, "\xCEt= %.2lf kN/m\n", e_h);
    // The list's writers write no number as a minus zero: -0.004 is "0.00".
    std::string room;
    const std::string text(Without_Minus_Zero(erwartet, &room));
    const std::string danach = lies(drucke('a', &params, 1, &s, 4)).danach;
    EXPECT_NE(danach.find(text), std::string::npos) << text << danach;
  }
}

TEST_F(Beiwerttabelle, WaterPressureResultant) {
  // Variant 3: W = 1/2 * 10 * 4^2 = 80 kN/m acting at 2/3 * 4 = 2.67 m (triangle).
  ErddruckSchichtErgebnis s = satz(0, 4, 0, 0);
  s.e_w_unten = 40.0;
  const Tafel t = lies(drucke('a', &params, 1, &s, 3));
  EXPECT_EQ(spalte(t, 1), (std::vector<std::string>{"0.00", "40.00"}));
  EXPECT_BYTES(t.danach,
               kraftblock(4, 28, 30,
                          {{"Horizontale Wasserdruckkraft", "E╬\\h╬r", "= 80.00 kN/m"},
                           {"Angriffspunkt der Wasserdruckkraft", "z╬\\E╬r", "= 2.67 m"}}));
}

TEST_F(Beiwerttabelle, EveryGroupOnFitsTheTable) {
  // All groups switched on over data that keeps every column: 27 standard columns, more
  // than the 20 a fixed allocation would allow (the table writer would end the program).
  ErddruckSchichtErgebnis s = satz(0, 10, 0, 50);
  s.sigma_gel_unten = 160;
  s.h_last_oben = s.h_last_unten = 2;
  s.kohaesion = 10;
  s.k_ch = 1.155;
  s.k_min = 0.2;
  s.k_cal = 0.4;
  s.k_p_cal = 0.4, s.k_p = 0.3, s.k_0p = 0.5;
  s.k_h_cal = 0.9, s.k_h = 0.8, s.k_0h = 1.0;
  side.anteil_aktiv = 0.5;
  const Tafel t = lies(drucke('a', &params, 1, &s, 2, 0x15555555, 0x2A));
  EXPECT_EQ(t.titel.size(), 27u);
  EXPECT_EQ(t.titel, cp({"Nr.", "z", "p(z)", "p(z)╬\\cal╬r", "h(z)", "®╬\\a╬r", "K╬\\agh╬r",
                         "K╬\\0gh╬r", "K╬\\gh,cal╬r", "c╬\\cal╬r", "K╬\\ach╬r", "K╬\\agh,min╬r",
                         "K╬\\aph╬r", "K╬\\0ph╬r", "K╬\\ph,cal╬r", "K╬\\aHh╬r", "K╬\\0Hh╬r",
                         "K╬\\Hh,cal╬r", "l╬\\g╬r", "l╬\\c╬r", "l╬\\p╬r", "e╬\\ah╬r",
                         "¢╬\\a╬r", "¢╬\\0╬r", "e╬\\av╬r", "e╬\\ares╬r", "e╬\\aw╬r"}));
}

TEST_F(Beiwerttabelle, MissingValuesPrintDashes) {
  // No cohesion, no minimum coefficient: "---", never a number.
  std::vector<ErddruckSchichtErgebnis> s = {satz(0, 4, 0, 20), satz(4, 10, 25, 50)};
  s[0].k_ch = 1.2;  // without c_cal it is not printed
  s[1].kohaesion = 10;
  s[1].k_ch = 1.155;
  s[1].k_min = 0.2;
  // Citation texts are data: a percent sign in them is printed, never read as a format.
  s[1].quelle[4] = Erddruck_Quelle_Text("Gl. 5%s%n");
  s[1].quelle[9] = Erddruck_Quelle_Text("Werk 100%d");
  const std::string out = drucke('a', &params, 2, s.data(), 0, 0x80000000);
  const Tafel t = lies(out);
  ASSERT_EQ(index_of(t, Utf8_To_Cp850("c╬\\cal╬r")), 3) << ::testing::PrintToString(t.titel);
  EXPECT_EQ(t.titel[4], Utf8_To_Cp850("K╬\\ach╬r"));
  EXPECT_EQ(t.titel[5], Utf8_To_Cp850("K╬\\agh,min╬r"));
  EXPECT_EQ(spalte(t, 3), (std::vector<std::string>{"---", "---", "10.00", "10.00"}));
  EXPECT_EQ(spalte(t, 4), (std::vector<std::string>{"---", "---", "1.155", "1.155"}));
  EXPECT_EQ(spalte(t, 5), (std::vector<std::string>{"---", "---", "0.200", "0.200"}));
  EXPECT_TRUE(enthaelt(out, "K╬\\ach╬r╬r - Erddruckbeiwert infolge Kohäsion entspr. [1] Gl. 5%s%n"));
  // K_gh,min cites DIN 4085:2017, registered second.
  EXPECT_TRUE(enthaelt(out, "Mindesterddruckes nach [2] Abschn. 6.2.5"));
  EXPECT_EQ(Oli_Add_Literatur("Werk 100%d"), 1);
  EXPECT_EQ(Oli_Add_Literatur(ERDDRUCK_WERK_2017), 2);
  Free_Erddruck_Schichtergebnis_Texte(&s[1]);
}

TEST_F(Beiwerttabelle, CoefficientFamiliesCiteTheirSources) {
  // mu 0.5: K_cal = (K_a + K_0) / 2 = (1/3 + 1/2) / 2 = 0.417 exceeds K_a, so K_a, K_0
  // (1 - sin 30 = 0.5, Jaky) and K_cal are printed, each with its source in the symbol
  // list; the works get their numbers in the print list's literature register.
  side.anteil_aktiv = 0.5;
  beiwerte(1);
  const std::string out = drucke(0, 0x80000000, 0);
  Tafel t = lies(out);
  EXPECT_EQ(std::vector<std::string>(t.titel.begin() + 2, t.titel.begin() + 5),
            cp({"K╬\\agh╬r", "K╬\\0gh╬r", "K╬\\gh,cal╬r"}));
  EXPECT_EQ(t.zeilen[0][2] + " " + t.zeilen[0][3] + " " + t.zeilen[0][4], "0.333 0.500 0.417");
  // The symbol list comes first; [1] DIN 4085:2017, [2] DIN 4085:2011 (the at-rest formula
  // of the older edition, k0_variante 0).
  EXPECT_LT(out.find(Utf8_To_Cp850("Erddruckbeiwert entspr.")), out.find("#SHOWTABLE"));
  EXPECT_TRUE(enthaelt(out, "K╬\\agh╬r╬r - Erddruckbeiwert entspr. [1] Abschn. 6.2.1, Gl.(7) "
                            "(Ansatz nach Müller-Breslau)"));
  EXPECT_TRUE(enthaelt(out, "K╬\\0gh╬r╬r - Erdruhedruckbeiwert entspr. [2] Abschn. 6.4.1, "
                            "Gl.(52)"));
  EXPECT_TRUE(enthaelt(out, "K╬\\gh,cal╬r╬r - rechn. Erddruckbeiwert entspr. Aktiv- und "
                            "Ruhedruckanteil"));

  // mu 0: K_cal is K_0 throughout, which stands alone. The same print list keeps the
  // numbers of the works already registered.
  side.anteil_aktiv = 0.0;
  beiwerte(1);
  const std::string zweite = drucke(0, 0x80000000, 0);
  t = lies(zweite);
  EXPECT_EQ(t.titel[2], Utf8_To_Cp850("K╬\\0gh╬r"));
  EXPECT_EQ(t.titel[3], Utf8_To_Cp850("e╬\\ah╬r"));
  EXPECT_TRUE(enthaelt(zweite, "Erdruhedruckbeiwert entspr. [2] Abschn. 6.4.1"));
  EXPECT_FALSE(enthaelt(zweite, "Erddruckbeiwert entspr. [1]"));
  EXPECT_EQ(Oli_Add_Literatur(ERDDRUCK_WERK_2017), 1);
  EXPECT_EQ(Oli_Add_Literatur("neu"), 3);
}

TEST_F(Beiwerttabelle, SymbolListPlacementAndPlainExplanations) {
  beiwerte(1);
  // Bit 30 adds the explanations of the plain symbols and prints the list; high bit 0 puts
  // it after the table, before the force block.
  std::string out = drucke(0, 0x40000000, 0x1);
  const std::size_t tabelle = out.find("#SHOWTABLE");
  const std::size_t summe = out.find(Utf8_To_Cp850("▓(└╬/.╬rh)╬r - Summe Bodengewicht"));
  const std::size_t ordinate = out.find(
      Utf8_To_Cp850("e╬\\ah╬r/e╬\\av╬r╬r - horiz. und vertikale Erddruckordinate"));
  ASSERT_NE(summe, std::string::npos);
  ASSERT_NE(ordinate, std::string::npos);
  EXPECT_LT(tabelle, summe);
  EXPECT_LT(summe, out.find(Utf8_To_Cp850("Horizontaler Anteil der Erddruckkraft")));
  EXPECT_TRUE(enthaelt(out, "res. Erddruckordinate aus horizontal und vertikal Anteil"));

  // Without bit 30 the symbols are registered but the plain ones are not explained, and
  // without bits 30 and 31 nothing is printed: the caller prints the list.
  out = drucke(0, 0, 0);
  EXPECT_FALSE(enthaelt(out, "Erddruckbeiwert entspr."));
  EXPECT_EQ(Oli_Symbol_Count(), 1);
  golden::Sink sink;
  Oli_Print_Symbols(sink.file());
  EXPECT_TRUE(enthaelt(sink.take(), "K╬\\agh╬r╬r - Erddruckbeiwert entspr. [1]"));
}

TEST_F(Beiwerttabelle, LoadRecordsPrintTheCitationsTheyHold) {
  // A horizontal line load (Rankine, vertical wall, phi 30): K_aph = tan(30) = 0.577 and
  // K_aHh = 1.0. Pair 2, the source of K_Hh, is empty in load records: K_aHh is printed
  // without an explanation.
  make({10.0}, 0, 1);
  side.wand_senkrecht = 1;
  ErddruckLastelement& l = side.lasten[0];
  l.x_anfang = 2.0;
  l.x_ende = 2.5;
  l.art = 1;
  l.verfahren = 3;
  l.q1 = 10.0;
  l.q2 = 5.0;
  l.verteilen = 1;
  n = Calc_Erddruck_Last(1, 0, &side, &params, &results);
  ASSERT_GT(n, 0);
  const std::string out = drucke(2, 0x80000000, 0);
  const Tafel t = lies(out);
  EXPECT_EQ(t.titel, cp({"z", "p(z)", "h(z)", "K╬\\aph╬r", "K╬\\aHh╬r", "e╬\\ah╬r", "e╬\\av╬r",
                         "e╬\\ares╬r"}));
  EXPECT_EQ(t.zeilen[0][3] + " " + t.zeilen[0][4], "0.577 1.000");
  EXPECT_TRUE(enthaelt(out, "K╬\\aph╬r╬r - Erddruckbeiwert entspr. [1]"));
  EXPECT_FALSE(enthaelt(out, "K╬\\aHh╬r╬r - "));
}

TEST_F(Beiwerttabelle, NothingToPrint) {
  beiwerte(1);
  EXPECT_EQ(drucke('a', &params, 0, results, 0), "");
  ErddruckSchichtErgebnis flach = satz(4, 4.0004, 0, 20);
  EXPECT_EQ(drucke('a', &params, 1, &flach, 0), "");
  Print_Erddruck_Beiwerte(nullptr, 'a', &side, &params, n, results, 0.0, 0, nullptr, 0, 0, 0);
  // A depth offset shifts every printed depth.
  const std::string out = Record([&](FILE* f) {
    Print_Erddruck_Beiwerte(f, 'a', &side, &params, n, results, 2.5, 0, nullptr, 4, 0, 0);
  });
  EXPECT_EQ(spalte(lies(out), 0), (std::vector<std::string>{"-2.50", "7.50"}));
}

}  // namespace

namespace {

// A print list with the tables of both sides of a pit wall, written to
// coefficient_table.oli in the test's working directory so that it can be rendered and
// looked at: sand over cohesive clay under a surcharge, the active side merged from the
// soil and the load records with the minimum earth pressure governing the top of the
// clay, the load record on its own, and the passive side below the excavation.
TEST_F(Beiwerttabelle, PrintListForViewing) {
  make({4.0, 6.0}, 0, 1);
  side.schichten[0].phi = 32.5;
  side.schichten[0].wichte = 19.0;
  side.schichten[1].phi = 22.5;
  side.schichten[1].kohaesion = 25.0;
  side.schichten[1].wichte = 20.0;
  for (int i = 0; i < 2; ++i) side.schichten[i].delta = -1.0;  // by rule: 2/3 phi
  side.lasten[0].q1 = 10.0;
  side.lasten[0].verfahren = 1;

  std::FILE* file = std::fopen("coefficient_table.oli", "w");
  ASSERT_NE(file, nullptr);
  Oli_Init_Headings(2, 1, 0);
  Oli_Heading(file, 1, "%s", "Erddruckbeiwerte und Ordinaten");

  ErddruckSchichtErgebnis* last = nullptr;
  const int n_last = Calc_Erddruck_Last(1, 0, &side, &params, &last);
  beiwerte(1);
  n = Append_Erddruck_Ergebnisse(n, &results, n_last, last);
  int n_min = 0;
  ErddruckSchichtErgebnis* mins = nullptr;
  n = Calc_Erddruck_Seite(1, &side, &params, n, &results, &n_min, &mins);
  EXPECT_GT(n_min, 0);
  // The wall program marks the rows whose ordinates the minimum earth pressure lifted.
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n_min; ++k)
      if (std::fabs(results[i].tiefe_oben - mins[k].tiefe_oben) < 1e-6) results[i].min_massgebend = 1;
  Oli_Heading(file, 2, "%s", "Aktive Seite");
  Print_Erddruck_Beiwerte(file, 'a', &side, &params, n, results, 0.0, 0, nullptr, 0, 0x40000000,
                          0x2);
  Oli_Heading(file, 2, "%s", "Flächenlast q = 10 kN/m²"_cp);
  Print_Erddruck_Beiwerte(file, 'a', &side, &params, n_last, last, 0.0, 0, nullptr, 2,
                          0x80000000, 0x1);

  Free_Erddruck_Schichtergebnisse(n, &results);
  side.lasten[0].q1 = 0.0;
  beiwerte(0);
  Oli_Heading(file, 2, "%s", "Passive Seite");
  Print_Erddruck_Beiwerte_Mit_Winkeln(file, 'p', &side, &params, n, results, 0.0, 0, nullptr, 0,
                                      0x80000000, 0, 1, 0);
  Oli_Print_Literatur(file);
  Oli_Close_Bookmarks(file);
  EXPECT_EQ(Oli_Close_File(file, "coefficient_table.oli"), 1);
  Free_Erddruck_Schichtergebnisse(n_min, &mins);
  Free_Erddruck_Schichtergebnisse(n_last, &last);
}

}  // namespace

// A berm behind the wall: between z1 = 2.58 and z2 = 5.73 the inclined terrain's line counts
// on the soil weight less the weight down to its line's depth d (18 kN/m² here), below z2
// the level terrain with the berm's weight γh = 36 kN/m² on it. The table names the
// construction and the depths where the soil weight with the terrain changes, with the
// change itself, so that the column's values are recomputed from Σ(γh).
TEST_F(Beiwerttabelle, BermNamesItsConstructionAndItsDepths) {
  std::vector<ErddruckSchichtErgebnis> s = {satz(0, 2.58, 0, 20), satz(2.58, 5.73, 20, 40),
                                            satz(5.73, 10, 40, 60)};
  s[1].sigma_gel_oben = s[1].sigma_oben - 18;
  s[1].sigma_gel_unten = s[1].sigma_unten - 18;
  s[2].sigma_gel_oben = s[2].sigma_oben + 36;
  s[2].sigma_gel_unten = s[2].sigma_unten + 36;
  const std::string out = drucke('a', &params, 3, s.data(), 0);
  EXPECT_TRUE(enthaelt(out, "ansteigende Böschung bzw. Berme nach ["));
  // β and φ in the list's symbol bytes.
  EXPECT_NE(out.find(Utf8_To_Cp850("fällt eine Linie unter min(") + "\xBB, \xDA) zur Wand (Tiefe d)"),
            std::string::npos);
  // The squared unit in the writer's raised mark-up.
  EXPECT_TRUE(enthaelt(out, "-18.00 kN/m╬/2╬r ab z = 2.58 m, +36.00 kN/m╬/2╬r ab z = 5.73 m"));
  // Without the terrain's influence nothing is said.
  const std::vector<ErddruckSchichtErgebnis> eben = {satz(0, 4, 0, 20), satz(4, 10, 20, 50)};
  EXPECT_FALSE(enthaelt(drucke('a', &params, 2, eben.data(), 0), "Berme"));
}
