// Fastener values by nominal diameter (see diameter_values.h). Every step table is a
// constexpr array of rows walked by one helper; the approval values are kept as tabulated.
#include "timber/diameter_values.h"

#include <cmath>
#include <iterator>

#include "timber/timber_grades.h"

namespace {

struct Stufe {
  double ab;  // the row applies from this d on
  double wert;
};

template <int N>
double stufe(const Stufe (&rows)[N], double d, double floor) {
  for (const Stufe& s : rows)
    if (d >= s.ab) return s.wert;
  return floor;
}

constexpr Stufe kMySpax[] = {{12, 48000}, {10, 30000}, {8, 20000},  {7, 11800}, {6, 7900},
                             {5, 4900},   {4.5, 3700}, {4, 2800},   {3.5, 1900}, {3, 1300},
                             {2.5, 800}};
constexpr Stufe kMyAssy[] = {{13.9, 86000}, {11.9, 58000}, {9.9, 36000}, {7.9, 23000},
                             {5.9, 10000},  {4.9, 5900},   {4.4, 3700},  {3.9, 3300},
                             {3.4, 1700},   {2.9, 1600}};
constexpr Stufe kMyAssyVariante[] = {{9.9, 20000}, {7.9, 11000}, {6.4, 6800}, {5.9, 5500},
                                     {5.4, 4400},  {4.9, 2800},  {4.4, 2300}, {3.9, 1900},
                                     {3.4, 1400},  {2.9, 900}};

// Bolts: the threaded part, [from, below) -> diameter; 0.85·d outside.
struct Gewinde {
  double von;
  double bis;
  double d;
};
constexpr Gewinde kGewinde[] = {{6, 8, 5.39},    {8, 10, 7.23},   {10, 12, 9.08},
                                {12, 16, 10.9},  {16, 20, 14.8},  {20, 24, 18.5},
                                {24, 30, 22.2},  {30, 33, 27.9}};

constexpr Stufe kZugSpaxVg[] = {{11.99, 28000}, {9.99, 20000}, {7.99, 13000}, {6.99, 10000},
                                {5.99, 7100},   {5.59, 6200},  {4.99, 4900},  {4.49, 4200},
                                {3.99, 3800},   {3.49, 2900},  {2.99, 2100}};
constexpr Stufe kZugSpaxEc[] = {{11.99, 38000}, {9.99, 28000}, {7.99, 17000}, {6.99, 13000},
                                {5.99, 11000},  {5.59, 9900},  {4.99, 7900},  {4.49, 6400},
                                {3.99, 5000},   {3.49, 3800},  {2.99, 2800},  {2.49, 2000}};
// The DIN column has no row at 5.59.
constexpr Stufe kZugSpaxDin[] = {{11.99, 38000}, {9.99, 28000}, {7.99, 17000}, {6.99, 7500},
                                 {5.99, 5500},   {4.99, 3800},  {4.49, 3100},  {3.99, 2400},
                                 {3.49, 1900},   {2.99, 1400},  {2.49, 1000}};
constexpr Stufe kZugAssyMit[] = {{13.9, 62000}, {11.9, 45000}, {9.9, 33000}, {7.9, 22000},
                                 {6.9, 15000},  {5.9, 12500},  {4.9, 7900},  {4.4, 5300},
                                 {3.9, 5000},   {3.4, 3000}};
constexpr Stufe kZugAssyOhne[] = {{13.9, 62000}, {11.9, 41000}, {9.9, 26000}, {7.9, 21500},
                                  {6.9, 15000},  {5.9, 12500},  {4.9, 7900},  {4.4, 5300},
                                  {3.9, 5000},   {3.4, 3000}};
constexpr Stufe kZugAssyVariante[] = {{9.9, 19000}, {7.9, 12000}, {6.4, 8300}, {5.9, 7100},
                                      {5.4, 5900},  {4.9, 4200},  {4.4, 3600}, {3.9, 3100},
                                      {3.4, 2400}};

// Washers: an interval of d with its closed ends, and the outer diameter by kind (-1: the
// kind has no washer there).
struct Scheibe {
  double von;
  bool vonMit;
  double bis;
  bool bisMit;
  double art[4];
};
constexpr Scheibe kScheiben[] = {
    {0.1, true, 4.5, false, {20, -1, -1, -1}}, {5, true, 7, false, {22, 22, 22, 18}},
    {7, true, 9, false, {28, 28, 25, 25}},     {9, true, 11, false, {34, 33, 30, 32}},
    {11, true, 13, true, {44, 42, -1, 40}},    {13, false, 15, true, {50, -1, -1, -1}},
    {15, false, 17, true, {56, -1, -1, -1}},   {19, true, 21, false, {72, -1, -1, -1}},
    {23, true, 25, true, {85, -1, -1, -1}},    {29, true, 31, true, {105, -1, -1, -1}},
};

bool innen(const Scheibe& s, double d) {
  const bool unten = s.vonMit ? d >= s.von : d > s.von;
  const bool oben = s.bisMit ? d <= s.bis : d < s.bis;
  return unten && oben;
}

}  // namespace

double Get_Fliessmoment_SPAX(double d) {
  if (Holz_NAD_EC5) return 90 * std::pow(d, 2.6);
  return stufe(kMySpax, d, 0);
}

double Get_Fliessmoment_SPAX_Variante(double d) {
  return Holz_NAD_EC5 ? 60 * std::pow(d, 2.6) : 0;
}

double Get_Fliessmoment_ASSY(double d) { return stufe(kMyAssy, d, 0); }

double Get_Fliessmoment_ASSY_Variante(double d) { return stufe(kMyAssyVariante, d, 0); }

double Get_Fliessmoment_Verbinderschraube(double d, int k) {
  if (k == 2) return 4270;
  return d < 4.1 ? 3500 : 5000;
}

double Calc_Fliessmoment_fu(double d, double fu) { return 0.3 * fu * std::pow(d, 2.6); }

double Calc_Fliessmoment_fu_Halb(double d, double fu) { return 0.15 * fu * std::pow(d, 2.6); }

double Get_Gewinde_Durchmesser(double d) {
  for (const Gewinde& g : kGewinde)
    if (d >= g.von && d < g.bis) return g.d;
  return 0.85 * d;
}

double Get_Zugtragfaehigkeit_SPAX_VG(double d) { return stufe(kZugSpaxVg, d, 0); }

double Get_Zugtragfaehigkeit_SPAX(double d) {
  return Holz_NAD_EC5 ? stufe(kZugSpaxEc, d, 0) : stufe(kZugSpaxDin, d, 0);
}

double Get_Zugtragfaehigkeit_ASSY(double d, int flag) {
  return flag ? stufe(kZugAssyMit, d, 2800) : stufe(kZugAssyOhne, d, 2800);
}

double Get_Zugtragfaehigkeit_ASSY_Variante(double d) { return stufe(kZugAssyVariante, d, 1800); }

double Get_Scheibendurchmesser(double d, int kind) {
  if (kind < 0 || kind > 3) return -1;
  for (const Scheibe& s : kScheiben)
    if (s.art[kind] >= 0 && innen(s, d)) return s.art[kind];
  return -1;
}
