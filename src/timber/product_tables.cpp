#include "timber/product_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/alloc.h"

namespace {

struct RowConst {
  const char* designation;
  int index;
  double v[kSteicoRowValues];  // v[10] is multiplied by f
};

// The manufacturer's tables of the wall studs and joists.
constexpr RowConst kWallRows[] = {
    {"SW LVL,HB 45/160", 0, {45, 160, 3.37, 8.5, 148, 1.41, 39, 82, 61, 1357, 10884, 58, 2.6}},
    {"SW LVL,HB 45/200", 1, {45, 200, 4.46, 10.4, 260, 1.92, 39, 122, 81, 2410, 10785, 75, 2.9}},
};
constexpr RowConst kJoistRows[] = {
    {"SJ LVL,HB 45/200", 0, {45, 200, 7.81, 13, 343, 2.55, 39, 122, 81, 2440, 14044, 74, 3.2}},
    {"SJ LVL,HB 90/400", 17,
     {90, 400, 35.04, 21.35, 3447, 5.91, 39, 322, 181, 25186, 13687, 162, 7}},
};
// Family values 1-15; 4, 5, 12 and 13 are multiplied by f.
constexpr double kWallValues[kSteicoFamilyValues] = {26, 16, 22, 11000, 10000, 480, 6, 31,
                                                     20, 21, 14, 5300, 2100, 900, 2.4};
constexpr double kJoistValues[kSteicoFamilyValues] = {48, 36, 36, 13800, 11600, 480, 6, 31,
                                                      20, 21, 14, 5300, 2100, 900, 2.4};

struct Family {
  bool built = false;
  SteicoFamilie data{};
  HolzListenEintrag* list = nullptr;
  int list_count = 0;
};

Family wall, joist;

template <int N>
SteicoFamilie* Build(Family& fam, const char* name, const double (&values)[kSteicoFamilyValues],
                     const RowConst (&rows)[N], int f) {
  Mem_Free(__FILE__, __LINE__, "null", fam.data.rows);
  SteicoFamilie& d = fam.data;
  d = SteicoFamilie{};
  std::snprintf(d.name, sizeof d.name, "%s", name);
  d.factor = f;
  for (int i = 0; i < kSteicoFamilyValues; ++i) {
    const bool scaled = i == 3 || i == 4 || i == 11 || i == 12;
    d.v[i] = scaled ? values[i] * f : values[i];
  }
  d.rows = static_cast<SteicoProdukt*>(
      Mem_Calloc(__FILE__, __LINE__, "null", N, sizeof(SteicoProdukt)));
  fam.built = true;
  if (!d.rows) return &d;  // an empty family: count 0
  for (int r = 0; r < N; ++r) {
    SteicoProdukt& p = d.rows[r];
    std::snprintf(p.designation, sizeof p.designation, "%s", rows[r].designation);
    p.index = rows[r].index;
    for (int i = 0; i < kSteicoRowValues; ++i) p.v[i] = rows[r].v[i];
    p.v[10] *= f;
  }
  d.count = N;
  return &d;
}

HolzListenEintrag* List(Family& fam, SteicoFamilie* (*ensure)(int), int* width, int* count,
                        int colour) {
  ensure(1000);
  if (!fam.list && fam.data.count > 0) {
    fam.list = static_cast<HolzListenEintrag*>(Mem_Calloc(
        __FILE__, __LINE__, "null", static_cast<size_t>(fam.data.count),
        sizeof(HolzListenEintrag)));
    if (fam.list) {
      fam.list_count = fam.data.count;
      for (int i = 0; i < fam.list_count; ++i)
        fam.list[i].text = Mem_Strdup(__FILE__, __LINE__, "null", fam.data.rows[i].designation);
    }
  }
  for (int i = 0; i < fam.list_count; ++i) fam.list[i].colour = colour;
  *width = 13;
  *count = fam.list_count;
  return fam.list;
}

void Free(Family& fam) {
  for (int i = 0; i < fam.list_count; ++i)
    Mem_Free(__FILE__, __LINE__, "null", const_cast<char*>(fam.list[i].text));
  Mem_Free(__FILE__, __LINE__, "null", fam.list);
  Mem_Free(__FILE__, __LINE__, "null", fam.data.rows);
  fam = Family{};
}

const SteicoProdukt* Row(const SteicoFamilie* family, int row) {
  if (!family || !family->rows || row < 0 || row >= family->count) return nullptr;
  return &family->rows[row];
}

}  // namespace

SteicoFamilie* Init_Steico_Wall(int f) {
  return Build(wall, "Steico Wall", kWallValues, kWallRows, f);
}
SteicoFamilie* Init_Steico_Joist(int f) {
  return Build(joist, "Steico Joist", kJoistValues, kJoistRows, f);
}
SteicoFamilie* Ensure_Steico_Wall(int f) { return wall.built ? &wall.data : Init_Steico_Wall(f); }
SteicoFamilie* Ensure_Steico_Joist(int f) {
  return joist.built ? &joist.data : Init_Steico_Joist(f);
}

HolzListenEintrag* Get_Steico_Wall_Liste(int* width, int* count, int colour) {
  return List(wall, Ensure_Steico_Wall, width, count, colour);
}
HolzListenEintrag* Get_Steico_Joist_Liste(int* width, int* count, int colour) {
  return List(joist, Ensure_Steico_Joist, width, count, colour);
}

double Get_Steico_Faktor_Flansch(int service_class, int index) {
  constexpr double k[] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0, 1.1, 1.1};
  if ((service_class != 1 && service_class != 2) || index < 0 || index > 7) return 0;
  return k[index];
}

double Get_Steico_Faktor_Steg(int service_class, int index) {
  constexpr double k1[] = {0.3, 0.45, 0.65, 0.85, 1.1, 0.975, 1.1, 1.1};
  constexpr double k2[] = {0.2, 0.3, 0.45, 0.6, 0.9, 0.75, 1.1, 1.1};
  if (index < 0 || index > 7) return 0;
  return service_class == 1 ? k1[index] : service_class == 2 ? k2[index] : 0;
}

void Calc_Steico_Flaechen(const SteicoFamilie* family, int row, double a, double c,
                          double* out1, double* out2, double* out3) {
  const SteicoProdukt* p = Row(family, row);
  if (!p) return;
  const double b = p->v[0], tf = p->v[6], hw = p->v[7], tw = family->v[6];
  const double web = 3 * tw * hw;
  if (out1) *out1 = (std::fmax(a, 30) + 30 + b) * 2 * tf + web;
  if (out2) *out2 = (std::fmax(c, 30) + 30 + b) * 2 * tf + web;
  if (out3) *out3 = (b + 60) * 2 * tf + web;
}

double Calc_Steico_Flanschflaeche(const SteicoFamilie* family, int row) {
  const SteicoProdukt* p = Row(family, row);
  return p ? 2 * p->v[0] * p->v[6] : 0;
}

double Calc_Steico_Gewichtung(const SteicoFamilie* family, int row) {
  const SteicoProdukt* p = Row(family, row);
  if (!p) return 0;
  return family->v[5] * 2 * p->v[0] * p->v[6] + family->v[6] * family->v[13] * p->v[7];
}

int Find_Steico_Produkt(const SteicoFamilie* family, double b, double h) {
  if (!family || !family->rows) return -1;
  for (int i = 0; i < family->count; ++i)
    if (std::fabs(family->rows[i].v[0] - b) < 1 && std::fabs(family->rows[i].v[1] - h) < 1)
      return i;
  for (int i = 0; i < family->count; ++i)
    if (std::fabs(family->rows[i].v[0] - b) < 1) return i;
  return -1;
}

void Reset_Steico_Tables() {
  Free(wall);
  Free(joist);
}
