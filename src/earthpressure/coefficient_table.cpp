// Coefficient table of a wall side (see coefficient_table.h).
//
// Four steps: the rows (the top and bottom of every record of positive thickness, the top
// left out where nothing changes across the boundary), the findings over the rows that
// leave trivial columns out, the columns with their symbol explanations and literature
// numbers, then the table and the force block with the resultant. Owns no state: rows,
// columns and the values of extra columns live for one call; the symbol list, the footnotes
// and the literature register are the print list's (printlist/notation.h, table.h).
//
// Every text the records or the caller bring (citations, extra headings) reaches the print
// list as data or as a "%s" argument, never as a format.
#include "earthpressure/coefficient_table.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/fast_format.h"
#include "base/numeric.h"
#include "base/tokens.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/output.h"
#include "platform/grft/number_format.h"
#include "platform/text/cp850.h"
#include "printlist/notation.h"
#include "printlist/writer.h"

namespace {

// Column groups.
enum : unsigned {
  kNR = 1u << 0,
  kZ = 1u << 1,
  kW = 1u << 2,
  kHZ = 1u << 3,
  kT = 1u << 4,
  kG = 1u << 5,
  kC = 1u << 6,
  kKC = 1u << 7,
  kP = 1u << 8,
  kH = 1u << 9,
  kLG = 1u << 10,
  kLC = 1u << 11,
  kLP = 1u << 12,
  kE = 1u << 13,
  kD = 1u << 14,
  kD0 = 1u << 15,
  kV = 1u << 16,
  kR = 1u << 17,
  kWP = 1u << 18,
  kF = 1u << 19,
};

// Groups of the variants 0 to 8; every other variant is variant 0.
constexpr unsigned kVarianten[] = {
    kZ | kW | kG | kC | kKC | kE | kV | kR | kF,              // 0
    kZ | kW | kG | kD0 | kE | kV | kR | kF,                   // 1
    kZ | kW | kHZ | kP | kH | kE | kV | kR | kF,              // 2
    kZ | kWP | kF,                                            // 3
    kZ | kE | kV | kR | kF,                                   // 4
    kZ | kW | kG | kC | kKC | kLG | kLC | kE | kV | kR | kF,  // 5
    kZ | kLG | kW | kHZ | kP | kH | kE | kV | kR | kF,        // 6
    kZ | kE | kV | kR | kF,                                   // 7
    kZ | kE | kV | kR | kF,                                   // 8
};

// A group's switch: the on bit wins over the off bit; neither leaves the variant's choice.
struct Schalter {
  unsigned gruppe, an, aus;
};
constexpr Schalter kSchalterLo[] = {
    {kNR, 0x1, 0x2},           {kZ, 0x4, 0x8},           {kW, 0x10, 0x20},
    {kC, 0x40, 0x80},          {kG, 0x100, 0x200},       {kKC, 0x400, 0x800},
    {kP, 0x1000, 0x2000},      {kLG, 0x4000, 0x8000},    {kLC, 0x10000, 0x20000},
    {kLP, 0x40000, 0x80000},   {kE, 0x100000, 0x200000}, {kV, 0x400000, 0x800000},
    {kR, 0x1000000, 0x2000000}, {kWP, 0x4000000, 0x8000000}, {kF, 0x10000000, 0x20000000},
};
constexpr Schalter kSchalterHi[] = {{kD, 0x2, 0x4}, {kD0, 0x8, 0x10}, {kT, 0x20, 0x40}};

constexpr unsigned kMitErklaerungen = 0x40000000;
constexpr unsigned kSymboleDrucken = 0x40000000 | 0x80000000;
constexpr unsigned kSymboleDanach = 0x1;

// Columns the table can have besides the extra ones: NR, Z, two of W, HZ, T, three per
// coefficient family, C, KC, K_min, three lengths, E, D, D0, V, R, WP.
constexpr int kStandardSpalten = 27;

// The most columns each group gives (the family of the soil weight with K_min), in all
// kStandardSpalten: a table allocates the columns its groups can give.
struct GruppenSpalten {
  unsigned gruppe;
  int spalten;
};
constexpr GruppenSpalten kGruppenSpalten[] = {
    {kNR, 1}, {kZ, 1},  {kW, 2},  {kHZ, 1}, {kT, 1},  {kG, 4},  {kC, 1},
    {kKC, 1}, {kP, 3},  {kH, 3},  {kLG, 1}, {kLC, 1}, {kLP, 1}, {kE, 1},
    {kD, 1},  {kD0, 1}, {kV, 1},  {kR, 1},  {kWP, 1},
};
constexpr int summe_spalten() {
  int n = 0;
  for (const GruppenSpalten& g : kGruppenSpalten) n += g.spalten;
  return n;
}
static_assert(summe_spalten() == kStandardSpalten);

constexpr double kFehlt = -2e100;  // the table writer prints "---"
constexpr int kFussnoteMindest = 1;

// One printed row: the values of a record at its top or bottom.
struct Zeile {
  double z, sigma, sigma_gel, h_last, c_cal, delta, delta0, theta;
  double k_cal, k_gh, k_0, k_min, k_ch, k_p_cal, k_p, k_0p, k_h_cal, k_h, k_0h;
  double l_g, l_c, e_h, e_v, e_res, e_w;
  int mindest;
};

// A coefficient family: its letter, the headings of its at-rest and calculation columns,
// its three values and the citation pairs of K and K_0 (method text; the work follows
// ERDDRUCK_QUELLEN / 2 later).
struct Familie {
  char buchstabe;
  const char* k0_titel;
  const char* kcal_titel;
  double Zeile::*k_cal;
  double Zeile::*k;
  double Zeile::*k_0;
  int quelle_k, quelle_k0;
};
constexpr Familie kFamilien[] = {
    {'g', "K╬\\0gh╬r"_cp, "K╬\\gh,cal╬r"_cp, &Zeile::k_cal, &Zeile::k_gh, &Zeile::k_0, 0, 1},
    {'p', "K╬\\0ph╬r"_cp, "K╬\\ph,cal╬r"_cp, &Zeile::k_p_cal, &Zeile::k_p, &Zeile::k_0p, 0, 1},
    {'H', "K╬\\0Hh╬r"_cp, "K╬\\Hh,cal╬r"_cp, &Zeile::k_h_cal, &Zeile::k_h, &Zeile::k_0h, 2, 3},
};
constexpr int kFamilieG = 0, kFamilieP = 1, kFamilieH = 2;

// What the rows hold that decides whether a column is worth printing.
struct Befund {
  bool gelaende = false;   // soil weight with slope differs from the soil weight
  bool h_last = false;     // some horizontal-load share
  bool kohaesion = false;  // some c_cal
  bool k_min = false;      // some K_gh,min above 0
  bool mindest = false;    // the minimum earth pressure governs some printed record
  bool cal_ueber[3] = {};  // per family: some K_cal above the side's K
  bool k0_anders[3] = {};  // per family: some K_0 other than K_cal
};

// The program's own formats write these texts as the C library would, at a fraction of
// its cost: a table's column titles and symbols take a few of them.
std::string text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string text(const char* format, ...) {
  char b[160];
  va_list args;
  va_start(args, format);
  Format_V(b, sizeof b, format, args);
  va_end(args);
  return b;
}

// The text as far as its first null character, cut to the field.
template <std::size_t N>
void set_field(char (&feld)[N], const std::string& wert) {
  Copy_String(wert.c_str(), feld, static_cast<int>(N), 0);
}

bool vorhanden(const char* t) { return t && *t; }

// The rounding questions of the rows ask the sign of the rounded value without rounding it
// (base/numeric.h): a table of a large wall's stage asks them some ten times per row.
bool anders(double a, double b, int stellen) { return !Num_Round_Is_Zero(a - b, stellen); }

unsigned switch_gruppen(unsigned gruppen, unsigned wort, const Schalter* s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (wort & s[i].an) gruppen |= s[i].gruppe;
    else if (wort & s[i].aus) gruppen &= ~s[i].gruppe;
  }
  return gruppen;
}

unsigned gruppen_von(int variante, unsigned lo, unsigned hi) {
  const bool bekannt = variante >= 1 && variante <= 8;
  unsigned g = kVarianten[bekannt ? variante : 0];
  if (lo == 0 && hi == 0) return g;
  g = switch_gruppen(g, lo, kSchalterLo, std::size(kSchalterLo));
  return switch_gruppen(g, hi, kSchalterHi, std::size(kSchalterHi));
}

const char* buchstabe_von(int seite) {
  switch (seite) {
    case '0': return "0";
    case 'a': case 'A': return "a";
    case 'p': case 'P': return "p";
    default: return "";
  }
}

// The value of an extra column at index k (two per record: top, bottom).
double extra_wert(const OliSpalte& c, int k) {
  const std::size_t schritt = c.stride > 0 ? static_cast<std::size_t>(c.stride) : sizeof(double);
  double v = 0.0;
  std::memcpy(&v, static_cast<const char*>(c.data) + static_cast<std::size_t>(k) * schritt,
              sizeof v);
  return v;
}

class Tabelle {
 public:
  Tabelle(int seite, const ErddruckSeite* side, const ErddruckSeitenparameter* params, int n,
          const ErddruckSchichtErgebnis* results, int variante, unsigned lo, unsigned hi)
      : n_(n), results_(results), variante_(variante), lo_(lo), hi_(hi),
        gruppen_(gruppen_von(variante, lo, hi)), s_(buchstabe_von(seite)),
        passiv_(seite == 'p' || seite == 'P'), prefix_(variante == 7 ? "\xA3" : ""),
        anteil_aktiv_(side ? side->anteil_aktiv : 1.0) {
    const bool je_meter = params && (Num_Round(params->faktor, 2) > 0.0 ||
                                     Num_Round(params->schmal_2, 2) > 0.0);
    ordinate_ = je_meter ? "kN/m" : "kN/m²"_cp;
    kraft_ = je_meter ? "kN" : "kN/m";
  }

  void zeilen(double tiefe_offset, int n_extra, const OliSpalte* extra);
  void befunde();
  void spalten(int n_extra);
  void print(std::FILE* file);
  bool leer() const { return zeilen_.empty(); }

 private:
  bool an(unsigned g) const { return (gruppen_ & g) != 0; }
  bool neue_oberkante(int vorher, int i) const;
  void zeile(int i, bool oben, double tiefe_offset);
  OliSpalte* spalte(const std::string& titel, const char* einheit, int breite, int stellen,
                    double Zeile::*feld);
  void explain(const std::string& symbol, const char* bedeutung) const;
  void cite(const std::string& symbol, const char* bedeutung, int quelle) const;
  void familie(int f);
  void kraefte(std::FILE* file) const;
  void gelaende(std::FILE* file) const;
  // An ordinate's symbol: the variant's prefix, the letter and index start, the side's
  // letter and the index end, as "%se╬\\%sh╬r" writes them.
  std::string symbol(const char* buchstabe, const char* ende) const {
    return std::string(prefix_) + buchstabe + s_ + ende;
  }

  int n_;
  const ErddruckSchichtErgebnis* results_;
  int variante_;
  unsigned lo_, hi_, gruppen_;
  const char* s_;
  bool passiv_;
  const char* prefix_;
  double anteil_aktiv_;
  const char* ordinate_;
  const char* kraft_;

  std::vector<OliSpalte> extra_;            // the caller's numeric extra columns
  std::vector<Zeile> zeilen_;
  std::vector<int> fussnoten_;              // per row: the footnote key of the ordinates
  std::vector<std::vector<double>> extra_werte_;
  Befund befund_;
  std::vector<OliSpalte> spalten_;
  int n_spalten_ = 0;
};

// Something changes across the boundary between two printed records: the horizontal
// ordinate, the soil weight with slope (W on), a numeric extra column, or the depth itself
// where the records leave a gap.
bool Tabelle::neue_oberkante(int vorher, int i) const {
  const ErddruckSchichtErgebnis& p = results_[vorher];
  const ErddruckSchichtErgebnis& r = results_[i];
  if (anders(r.e_h_oben, p.e_h_unten, 3) || anders(r.tiefe_oben, p.tiefe_unten, 3)) return true;
  if (an(kW) && anders(r.sigma_gel_oben, p.sigma_gel_unten, 3)) return true;
  for (const OliSpalte& c : extra_)
    if (anders(extra_wert(c, 2 * i), extra_wert(c, 2 * vorher + 1), 3)) return true;
  return false;
}

void Tabelle::zeile(int i, bool oben, double tiefe_offset) {
  const ErddruckSchichtErgebnis& r = results_[i];
  Zeile z{};
  z.z = (oben ? r.tiefe_oben : r.tiefe_unten) - tiefe_offset;
  z.sigma = oben ? r.sigma_oben : r.sigma_unten;
  z.sigma_gel = oben ? r.sigma_gel_oben : r.sigma_gel_unten;
  z.h_last = oben ? r.h_last_oben : r.h_last_unten;
  z.c_cal = Num_Round_Above_Zero(r.kohaesion, 3) ? r.kohaesion : kFehlt;
  z.delta = passiv_ ? -std::fabs(r.delta) : r.delta;
  z.delta0 = r.delta_k0;
  z.theta = r.theta;
  z.k_cal = r.k_cal;
  z.k_gh = r.k_gh;
  z.k_0 = r.k_0;
  z.k_min = r.k_min >= 0.0 ? r.k_min : kFehlt;
  z.k_ch = r.k_ch > 0.0 && z.c_cal != kFehlt ? r.k_ch : kFehlt;
  z.k_p_cal = r.k_p_cal;
  z.k_p = r.k_p;
  z.k_0p = r.k_0p;
  z.k_h_cal = r.k_h_cal;
  z.k_h = r.k_h;
  z.k_0h = r.k_0h;
  z.l_g = oben ? r.l_g_oben : r.l_g_unten;
  z.l_c = oben ? r.l_c_oben : r.l_c_unten;
  z.e_h = oben ? r.e_h_oben : r.e_h_unten;
  z.e_v = oben ? r.e_v_oben : r.e_v_unten;
  z.e_res = std::sqrt(z.e_h * z.e_h + z.e_v * z.e_v);
  z.e_w = oben ? r.e_w_oben : r.e_w_unten;
  z.mindest = r.min_massgebend != 0;
  zeilen_.push_back(z);
  for (std::size_t k = 0; k < extra_.size(); ++k)
    extra_werte_[k].push_back(extra_wert(extra_[k], 2 * i + (oben ? 0 : 1)));
}

void Tabelle::zeilen(double tiefe_offset, int n_extra, const OliSpalte* extra) {
  for (int k = 0; k < n_extra && extra; ++k)
    if (extra[k].data && Oli_Spalte_Is_Numeric(&extra[k])) extra_.push_back(extra[k]);
  extra_werte_.resize(extra_.size());
  // At most a top and a bottom row per record.
  zeilen_.reserve(2 * static_cast<std::size_t>(n_));
  for (std::vector<double>& werte : extra_werte_) werte.reserve(2 * static_cast<std::size_t>(n_));
  int vorher = -1;
  for (int i = 0; i < n_; ++i) {
    const ErddruckSchichtErgebnis& r = results_[i];
    if (Num_Round_At_Most_Zero(r.tiefe_unten - r.tiefe_oben, 3)) continue;
    if (vorher < 0 || neue_oberkante(vorher, i)) zeile(i, true, tiefe_offset);
    zeile(i, false, tiefe_offset);
    vorher = i;
  }
}

void Tabelle::befunde() {
  Befund& b = befund_;
  // Only the findings of the variant's columns are looked for (the others are never read),
  // and a finding once made is not looked at again.
  const bool gelaende = an(kW), h_last = an(kHZ) || an(kH), kohaesion = an(kC) || an(kKC);
  const bool familie[3] = {an(kG), an(kP), an(kH)};
  for (const Zeile& z : zeilen_) {
    if (gelaende) b.gelaende = b.gelaende || anders(z.sigma_gel, z.sigma, 3);
    if (h_last) b.h_last = b.h_last || !Num_Round_Is_Zero(z.h_last, 2);
    if (kohaesion) b.kohaesion = b.kohaesion || z.c_cal != kFehlt;
    if (familie[kFamilieG]) b.k_min = b.k_min || Num_Round_Above_Zero(z.k_min, 2);
    b.mindest = b.mindest || z.mindest != 0;
    for (int f = 0; f < 3; ++f) {
      if (!familie[f]) continue;
      const Familie& fam = kFamilien[f];
      b.cal_ueber[f] = b.cal_ueber[f] || Num_Round_Above_Zero(z.*fam.k_cal - z.*fam.k, 3);
      b.k0_anders[f] = b.k0_anders[f] || anders(z.*fam.k_0, z.*fam.k_cal, 3);
    }
  }
  fussnoten_.assign(zeilen_.size(), 0);
  if (!b.mindest) return;
  Oli_Add_Footnote(kFussnoteMindest, "*", "Mindesterddruck maßgebend"_cp);
  for (std::size_t k = 0; k < zeilen_.size(); ++k)
    if (zeilen_[k].mindest) fussnoten_[k] = kFussnoteMindest;
}

OliSpalte* Tabelle::spalte(const std::string& titel, const char* einheit, int breite,
                           int stellen, double Zeile::*feld) {
  OliSpalte* c = &spalten_[static_cast<std::size_t>(n_spalten_++)];
  set_field(c->title, titel);
  set_field(c->unit, einheit);
  c->width = breite;
  c->decimals = stellen;
  if (feld) {
    c->data = &(zeilen_.front().*feld);
    c->stride = static_cast<int>(sizeof(Zeile));
  }
  return c;
}

// Symbols are program texts; the explanations here take no arguments.
void Tabelle::explain(const std::string& symbol, const char* bedeutung) const {
  Oli_Add_Symbol(symbol.c_str(), bedeutung);
}

// The symbol with the source of every record that names one in the citation pair:
// "[number of the work] method".
void Tabelle::cite(const std::string& symbol, const char* bedeutung, int quelle) const {
  for (int i = 0; i < n_; ++i) {
    const char* methode = results_[i].quelle[quelle];
    const char* werk = results_[i].quelle[quelle + ERDDRUCK_QUELLEN / 2];
    if (vorhanden(methode) && vorhanden(werk))
      Oli_Add_Symbol(symbol.c_str(), bedeutung, Oli_Add_Literatur(werk), methode);
  }
}

// The coefficient columns of a family: the side's coefficient alone where no K_cal exceeds
// it (it then carries K_cal); K, K_0 and K_cal where a share of at-rest pressure makes them
// differ; K_0 alone where K_cal is the at-rest coefficient throughout.
void Tabelle::familie(int f) {
  const Familie& fam = kFamilien[f];
  const std::string k = text("K╬\\%s%ch╬r"_cp, s_, fam.buchstabe);
  const auto seite = [&](double Zeile::*werte) {
    cite(k, "Erddruckbeiwert entspr. [%d] %s", fam.quelle_k);
    spalte(k, "-", 6, 3, werte);
  };
  const auto ruhe = [&] {
    cite(text("K╬\\0%ch╬r"_cp, fam.buchstabe), "Erdruhedruckbeiwert entspr. [%d] %s",
            fam.quelle_k0);
    spalte(fam.k0_titel, "-", 6, 3, fam.k_0);
  };
  if (!befund_.cal_ueber[f]) {
    seite(fam.k_cal);
  } else if (befund_.k0_anders[f]) {
    seite(fam.k);
    ruhe();
    spalte(fam.kcal_titel, "-", 6, 3, fam.k_cal);
    explain(fam.kcal_titel, "rechn. Erddruckbeiwert entspr. Aktiv- und Ruhedruckanteil");
  } else {
    ruhe();
  }
}

void Tabelle::spalten(int n_extra) {
  Oli_Reset_Symbols();
  int hoechstens = n_extra;
  for (const GruppenSpalten& g : kGruppenSpalten)
    if (an(g.gruppe)) hoechstens += g.spalten;
  Oli_Alloc_Spalten(hoechstens, &spalten_);
  const bool a = (lo_ & kMitErklaerungen) != 0;
  const char* u = ordinate_;

  if (an(kNR)) spalte("Nr.", "ZZ", 3, 0, nullptr);
  if (an(kZ)) spalte("z", "m", 7, 2, &Zeile::z);
  if (an(kW)) {
    const bool auflast = variante_ == 2 || variante_ == 6;
    const std::string w = auflast         ? std::string("p(z)")
                          : variante_ == 3 ? std::string("▓(└╬\\w╬r╬/.╬rh)"_cp)
                                           : std::string("▓(└╬/.╬rh)"_cp);
    spalte(w, u, 6, 2, &Zeile::sigma);
    if (a)
      explain(w, auflast ? "Wirksamer Anteil Auflast in der betrachteten Tiefe"
                          : "Summe Bodengewicht in der betrachteten Tiefe");
    if (befund_.gelaende) {
      const std::string wc = text("%s╬\\cal╬r"_cp, w.c_str());
      spalte(wc, u, 6, 2, &Zeile::sigma_gel);
      if (a)
        explain(wc, "Summe Bodengewicht in der betrachteten Tiefe zuzüglich Böschungseinfluß"_cp);
    }
  }
  if (an(kHZ) && befund_.h_last) {
    spalte("h(z)", u, 6, 2, &Zeile::h_last);
    if (a) explain("h(z)", "Wirksamer Anteil Horizontallast in der betrachteten Tiefe");
  }
  if (an(kT)) {
    const std::string t = text("®╬\\%s╬r"_cp, s_);
    spalte(t, "°"_cp, 6, 2, &Zeile::theta);
    explain(t, "Gleitflächenwinkel"_cp);
  }
  if (an(kG)) familie(kFamilieG);
  if (an(kC) && befund_.kohaesion) {
    spalte("c╬\\cal╬r"_cp, u, 6, 2, &Zeile::c_cal);
    explain("c╬\\cal╬r"_cp, "rechn. wirksame Kohäsion"_cp);
  }
  if (an(kKC) && befund_.kohaesion) {
    const std::string kc = text("K╬\\%sch╬r"_cp, s_);
    cite(kc, "Erddruckbeiwert infolge Kohäsion entspr. [%d] %s"_cp, 4);
    spalte(kc, "-", 6, 3, &Zeile::k_ch);
  }
  if (an(kG) && befund_.k_min) {
    const std::string km = text("K╬\\%s%ch,min╬r"_cp, s_, 'g');
    spalte(km, "-", 6, 3, &Zeile::k_min);
    Oli_Add_Symbol(km.c_str(),
                   "Erddruckbeiwert zur Berücksichtigung des Mindesterddruckes nach [%d] "
                   "Abschn. 6.2.5"_cp,
                   Oli_Add_Literatur(ERDDRUCK_WERK_2017));
  }
  if (an(kP)) familie(kFamilieP);
  if (an(kH) && befund_.h_last) familie(kFamilieH);
  if (an(kLG)) spalte("l╬\\g╬r"_cp, "m", 6, 2, &Zeile::l_g);
  if (an(kLC)) spalte("l╬\\c╬r"_cp, "m", 6, 2, &Zeile::l_c);
  // The record has no third length pair: the column repeats l_g.
  if (an(kLP)) spalte("l╬\\p╬r"_cp, "m", 6, 2, &Zeile::l_g);

  const int* marken = befund_.mindest ? fussnoten_.data() : nullptr;
  if (an(kE)) {
    const std::string e = symbol("e╬\\"_cp, "h╬r"_cp);
    spalte(e, u, 8, 2, &Zeile::e_h)->footnoteKeys = marken;
    if (a && an(kV))
      explain(text("%se╬\\%sh╬r/e╬\\%sv╬r"_cp, prefix_, s_, s_),
               "horiz. und vertikale Erddruckordinate");
    else if (a)
      explain(e, "horiz. Erddruckordinate");
  }
  if (an(kD) && an(kV) && Num_Round(anteil_aktiv_, 2) > 0.0) {
    const std::string d = text("¢╬\\%s╬r"_cp, s_);
    spalte(d, "°"_cp, 6, 2, &Zeile::delta);
    explain(d, "Neigungswinkel des Erddrucks bezüglich der Wandnormalen"_cp);
  }
  if (an(kD0) && an(kV) && Num_Round(anteil_aktiv_ - 1.0, 2) < 0.0) {
    spalte("¢╬\\0╬r"_cp, "°"_cp, 6, 2, &Zeile::delta0);
    explain("¢╬\\0╬r"_cp, "Neigungswinkel des Erdruhedrucks bezüglich der Wandnormalen"_cp);
  }
  if (an(kV)) spalte(symbol("e╬\\"_cp, "v╬r"_cp), u, 8, 2, &Zeile::e_v)->footnoteKeys = marken;
  if (an(kR)) {
    const std::string r = symbol("e╬\\"_cp, "res╬r"_cp);
    spalte(r, u, 8, 2, &Zeile::e_res)->footnoteKeys = marken;
    if (a) explain(r, "res. Erddruckordinate aus horizontal und vertikal Anteil");
  }
  if (an(kWP)) {
    spalte(text("e╬\\%sw╬r"_cp, s_), u, 8, 2, &Zeile::e_w);
    explain("e╬\\w╬r"_cp, "Wasserdruckordinate");
  }
  for (std::size_t k = 0; k < extra_.size(); ++k) {
    OliSpalte* c = &spalten_[static_cast<std::size_t>(n_spalten_++)];
    *c = extra_[k];
    c->data = extra_werte_[k].data();
    c->stride = -1;
  }
}

// The resultant of the side (or of the water pressure in variant 3) in three tab columns:
// text, symbol, value.
void Tabelle::kraefte(std::FILE* file) const {
  // The text and the symbol are written as they stand; only the value is formatted, a
  // finite one of the tables' magnitudes by the "%.2lf" writer of the numbers, which a
  // table's four lines of forces would otherwise take through the format string.
  const auto linie = [&](const char* was, const char* symbol, double wert, const char* einheit) {
    const std::string_view e(einheit);
    if (!(std::fabs(wert) < 1e15) || e.size() > 32) {
      Oli_Column_Texts3(file, was, symbol, "= %.2lf %s", wert, einheit);
      return;
    }
    char wert_text[400];
    std::memcpy(wert_text, "= ", 2);
    char* ende = formatFixed(wert_text + 2, wert, 2);
    *ende++ = ' ';
    std::memcpy(ende, e.data(), e.size());
    ende += e.size();
    Oli_Column_Cells3(file, was, symbol, {wert_text, static_cast<std::size_t>(ende - wert_text)});
  };
  Oli_Skip_Lines(file, -0.3);
  Oli_Set_Column_Text_Style(3);
  if (an(kR) && variante_ != 3) Oli_Begin_Columns3(4, 32, 34);
  else Oli_Begin_Columns3(4, 28, 30);
  if (variante_ == 3) {
    double w = 0.0, z_w = 0.0;
    Calc_Wasserdruck_Resultierende(&w, &z_w, n_, results_);
    linie("Horizontale Wasserdruckkraft", "E╬\\h╬r"_cp, w, kraft_);
    linie("Angriffspunkt der Wasserdruckkraft", "z╬\\E╬r"_cp, z_w, "m");
  } else {
    double e_h = 0.0, e_v = 0.0, z_e = 0.0;
    Calc_Erddruck_Resultierende(&e_h, &e_v, nullptr, &z_e, n_, results_);
    const double e = std::sqrt(e_h * e_h + e_v * e_v);
    bool geschrieben = false;
    if (an(kE)) {
      linie(an(kR) ? "Horizontaler Anteil der Erddruckkraft" : "Horizontale Erddruckkraft",
            "E╬\\h╬r"_cp, e_h, kraft_);
      geschrieben = true;
    }
    if (an(kV) && an(kR)) {
      linie("Vertikaler Anteil der Erddruckkraft", "E╬\\v╬r"_cp, e_v, kraft_);
      linie("Erddruckkraft", "E", e, kraft_);
      geschrieben = true;
    } else if (an(kV)) {
      linie("Vertikale Erddruckkraft", "E╬\\v╬r"_cp, e_v, kraft_);
      geschrieben = true;
    } else if (an(kR)) {
      linie("Erddruckkraft", "E", e, kraft_);
      geschrieben = true;
    }
    if (geschrieben) {
      // The point of a distribution with both signs may lie far outside it: it is printed
      // only where it lies within the rows' depths.
      double top = 0.0, bottom = 0.0;
      for (int i = 0; i < n_; ++i) {
        top = i == 0 ? results_[i].tiefe_oben : std::min(top, results_[i].tiefe_oben);
        bottom = i == 0 ? results_[i].tiefe_unten : std::max(bottom, results_[i].tiefe_unten);
      }
      if (n_ == 0 || (z_e >= top - 1e-6 && z_e <= bottom + 1e-6))
        linie("Angriffspunkt der Erddruckkraft", "z╬\\E╬r"_cp, z_e, "m");
      else
        Oli_Column_Texts3(file, "Angriffspunkt der Erddruckkraft", "z╬\\E╬r"_cp,
                          "= - (Ordinaten beider Vorzeichen, der Punkt liegt außerhalb der Wand)"_cp);
    }
  }
  Oli_End_Columns(file);
  Oli_Skip_Lines(file, 0.75);
}

void Tabelle::print(std::FILE* file) {
  const bool symbole = (lo_ & kSymboleDrucken) != 0;
  const bool danach = (hi_ & kSymboleDanach) != 0;
  if (symbole && !danach) {
    Oli_Reserve_Lines(file, Oli_Symbol_Count() + 5);
    Oli_Print_Symbols(file);
    Oli_Skip_Lines(file, 0.3);
  }
  OliTabelle(file, n_spalten_, static_cast<int>(zeilen_.size()), spalten_.data(), nullptr,
             nullptr, 0, kTabValueWidths, nullptr, nullptr, 0, nullptr);
  Oli_Reset_Footnotes();
  if (symbole && danach) {
    Oli_Skip_Lines(file, -0.5);
    Oli_Print_Symbols(file);
    if (!an(kF)) {
      Oli_Skip_Lines(file, 0.8);
      return;
    }
    Oli_Skip_Lines(file, 0.5);
  }
  if (an(kF)) kraefte(file);
  if (befund_.gelaende) gelaende(file);
}

// What the column of the soil weight with the terrain's influence holds: the construction of a
// rising slope or berm behind the wall and the depths where it changes the weight. From the
// foot of each rising step a line falls at min(β, φ) to the wall (its depth d); from the depth
// z1 where the pressure line of the inclined terrain (K(β) on Σ(γh) less the weight down to d)
// meets that of the level terrain the former governs, from the depth z2 where it meets the
// level terrain's line with the step's weight γh added the level terrain with that weight.
void Tabelle::gelaende(std::FILE* file) const {
  std::string tiefen;
  double vorher = 0.0;
  for (std::size_t k = 0; k < zeilen_.size(); ++k) {
    const double d = Num_Round(zeilen_[k].sigma_gel - zeilen_[k].sigma, 2) + 0.0;  // no -0
    if (k > 0 && std::fabs(d - vorher) > 0.005) {
      char t[96];
      std::snprintf(t, sizeof t, "%s%+.2f kN/m² ab z = %.2f m"_cp, tiefen.empty() ? "" : ", ", d,
                    zeilen_[k].z);
      tiefen += t;
    }
    vorher = d;
  }
  if (tiefen.empty()) return;
  // Three lines: a paragraph line of the writer holds some 200 characters.
  Oli_Text(file,
           "▓(└╬/.╬rh)╬\\cal╬r: ansteigende Böschung bzw. Berme nach [%d]: vom Fuß der Stufe "
           "fällt eine Linie unter min(╗, ┌) zur Wand (Tiefe d);"_cp,
           Oli_Add_Literatur(ERDDRUCK_WERK_2017));
  Oli_Text(file,
           "ab z╬\\1╬r (die Erddrucklinie mit K(╗) auf ▓(└╬/.╬rh) - ▓(└╬/.╬rh)(d) schneidet die "
           "des waagerechten Geländes) gilt diese,"_cp);
  Oli_Text(file,
           "ab z╬\\2╬r (sie schneidet die Linie mit dem Gewicht └╬/.╬rh der Stufe) das "
           "waagerechte Gelände mit └╬/.╬rh"_cp);
  Oli_Text(file, "▓(└╬/.╬rh)╬\\cal╬r - ▓(└╬/.╬rh): %s"_cp, tiefen.c_str());
}

}  // namespace

void Print_Erddruck_Beiwerte(std::FILE* file, int seite, const ErddruckSeite* side,
                             const ErddruckSeitenparameter* params, int n,
                             const ErddruckSchichtErgebnis* results, double tiefe_offset,
                             int n_extra, const OliSpalte* extra, int variante,
                             unsigned schalter_lo, unsigned schalter_hi) {
  if (!file || n < 1 || !results) return;
  Tabelle t(seite, side, params, n, results, variante, schalter_lo, schalter_hi);
  t.zeilen(tiefe_offset, n_extra, extra);
  if (t.leer()) return;
  t.befunde();
  t.spalten(extra ? n_extra : 0);
  t.print(file);
}

void Print_Erddruck_Beiwerte_Mit_Winkeln(std::FILE* file, int seite, const ErddruckSeite* side,
                                         const ErddruckSeitenparameter* params, int n,
                                         const ErddruckSchichtErgebnis* results,
                                         double tiefe_offset, int n_extra, const OliSpalte* extra,
                                         int variante, unsigned schalter_lo,
                                         unsigned schalter_hi, int mit_delta, int mit_theta) {
  if (mit_delta) schalter_hi |= 0x2;
  if (mit_theta) schalter_hi |= 0x20;
  Print_Erddruck_Beiwerte(file, seite, side, params, n, results, tiefe_offset, n_extra, extra,
                          variante, schalter_lo, schalter_hi);
}
