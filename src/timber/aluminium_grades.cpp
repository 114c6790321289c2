#include "timber/aluminium_grades.h"

#include <array>
#include <cstring>

#include "base/user_rows.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr const char* kUnknown = "?????";

// 0xF3 is the less-or-equal sign of the program's font.
#define LE "\xF3"
constexpr const char* kNames[kAlugueteRows] = {
    "3004 H14", "3004 H24/H34", "3004 H16", "3004 H26/H36", "3005 H14", "3005 H24",
    "3005 H16", "3005 H26", "3103 H14", "3103 H24", "3103 H16", "3103 H26", "5005 O/H111",
    "5005 H12", "5005 H22/H32", "5005 H14", "5005 H24/H34", "5052 H12", "5052 H22/H32",
    "5052 H14", "5052 H24/H34", "5049 O/H111", "5049 H14", "5049 H24/H34", "5454 O/H111",
    "5454 H14", "5454 H24/H34", "5754 O/H111", "5754 H14", "5754 H24/H34",
    "5083 O/H111 " LE " 50", "5083 O/H111 > 50", "5083 H12", "5083 H22/H32", "5083 H14",
    "5083 H24/H34", "6061 T4/T451", "6061 T6/T651", "6061 T651", "6082 T4/T451",
    "6082 T61/T6151", "6082 T6151", "6082 T6/T651", "6082 T6/T651", "6082 T651",
    "7020 T6", "7020 T651", "8011A H14", "8011A H24", "8011A H16", "8011A H26",
    "5083 O/H111/F/H112", "5083 H12/22/32", "5083 H14/24/34", "5454 O/H111/F/H112",
    "5754 O/H111/F/H112", "5754 H14/24/H34", "6060 T5 " LE " 5", "6060 T5 > 5",
    "6060 T6 " LE " 15", "6060 T6 " LE " 20", "6060 T64", "6060 T66 " LE " 3",
    "6060 T66 > 3", "6061 T4 < 25", "6061 T4 " LE " 20", "6061 T6 < 25",
    "6061 T6 " LE " 20", "6063 T5 " LE " 3", "6063 T5 > 3", "6063 T6 " LE " 25",
    "6063 T6 " LE " 20", "6063 T66 " LE " 10", "6063 T66 > 10", "6063 T66 " LE " 20",
    "6005A T6 " LE " 5", "6005A T6 " LE " 10", "6005A T6 > 10", "6005A T6 " LE " 5",
    "6005A T6 > 5", "6106 T6", "6082 T4", "6082 T5", "6082 T6 " LE " 5 (EP,ET)",
    "6082 T6 > 5", "6082 T6 " LE " 20", "6082 T6 > 20", "6082 T6 " LE " 5 (DT)",
    "6082 T6 > 5 (DT)", "7020 T6 " LE " 15", "7020 T6 " LE " 40", "7020 T6 " LE " 20",
    "5754 H112 (L)", "5083 H112 (L)", "5083 H112 (T)", "6082 T6 (L)", "6082 T6 (T)"};
#undef LE

// Alloy and temper split from the name ("3004" and "H14"); "(L)" and "(T)" of the extruded
// rows name the direction of the values.
struct RowTexts {
  char alloy[8];
  char temper[32];
};

struct Table {
  std::array<RowTexts, kAlugueteRows> texts{};
  std::array<Aluguete, kAlugueteRows> rows{};
};

// Strength values of the rows: thickness range (mm; a row "> x" starts at x + 0.001), f_o,
// f_u (N/mm²), A (%), f_o,haz, f_u,haz, ρ_o,haz, ρ_u,haz, buckling class. Rows not listed
// keep 0: their values were not found in a public reproduction of the tables, and a plate of
// such a grade gets no strength (data/README lists them).
struct Festwerte {
  int code;
  double t_min, t_max, f_o, f_u, A, f_o_haz, f_u_haz, rho_o_haz, rho_u_haz;
  const char* cls;
};
constexpr Festwerte kFestwerte[] = {
    // The library's reference rows: EN 1999-1-1 Table 3.2a (sheet, strip and plate) for 0,
    // 12 and 31, and 6082 T6 across the direction of working for 96.
    {0, 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B"},      // 3004 H14
    {12, 0, 50, 35, 100, 15, 35, 100, 1, 1, "B"},         // 5005 O/H111
    {31, 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B"},  // 5083 O/H111, 50 < t <= 80
    {96, 0, 100, 250, 290, 5, 125, 185, 0, 0, "A"},       // 6082 T6 (T)
    // 5083 O/H111 up to 50 mm: only the thickness range its name and row 31 give.
    {30, 0, 50, 0, 0, 0, 0, 0, 0, 0, ""},
    // EN 1999-1-1 Table 3.2b, extruded profiles, tube, rod/bar and drawn tube, as reproduced
    // on dnaop.com/html/60238_7.html. Where the table joins the HAZ strengths of several
    // rows in one cell, each row carries them (the printed ρ are their ratios).
    {51, 0, 200, 110, 270, 12, 110, 270, 1, 1, "B"},       // 5083 O/H111, F, H112
    {52, 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B"},   // 5083 H12/22/32, DT
    {53, 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A"},     // 5083 H14/24/34, DT
    {57, 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, "B"},       // 6060 T5
    {58, 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B"},  // 6060 T5, EP
    {59, 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A"},    // 6060 T6
    {60, 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A"},   // 6060 T6, DT
    {61, 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, "A"},    // 6060 T64
    {62, 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A"},     // 6060 T66
    {63, 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A"},  // 6060 T66, EP
    // 6061 T4: the page prints 50 in the elongation column, not a possible elongation of
    // this temper, so A is left 0.
    {64, 0, 25, 110, 180, 0, 95, 150, 0.86, 0.83, "B"},    // 6061 T4
    {65, 0, 20, 110, 180, 0, 95, 150, 0.86, 0.83, "B"},    // 6061 T4, DT
    {67, 0, 20, 240, 260, 8, 115, 175, 0.48, 0.67, "A"},   // 6061 T6, DT
    {68, 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B"},     // 6063 T5
    {69, 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B"},  // 6063 T5, EP
    {70, 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A"},    // 6063 T6
    {71, 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, "A"},    // 6063 T6, DT
    {72, 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A"},    // 6063 T66
    {73, 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A"},  // 6063 T66, EP
    {74, 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A"},   // 6063 T66, DT
    {75, 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A"},    // 6005A T6, EP/O, ER/B
    {76, 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A"},
    {77, 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A"},
    {78, 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A"},    // 6005A T6, EP/H, ET
    {79, 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A"},
    {80, 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A"},    // 6106 T6, EP
};

// EN 1999-1-1 3.2.5: E 70000, G 27000, ν 0.3, α 23e-6 for every alloy.
Aluguete Base_Row(int code) {
  Aluguete r{};
  r.code = code;
  r.name = kNames[code];
  r.E = 70000;
  r.G = 27000;
  r.nu = 0.3;
  r.alpha = 2.3e-05;
  r.buckling_class = "";
  return r;
}

Table Build() {
  Table t;
  for (int i = 0; i < kAlugueteRows; ++i) {
    RowTexts& x = t.texts[static_cast<size_t>(i)];
    const char* name = kNames[i];
    const char* blank = std::strchr(name, ' ');
    const size_t alloy_len = static_cast<size_t>(blank - name);
    std::snprintf(x.alloy, sizeof x.alloy, "%.*s", static_cast<int>(alloy_len), name);
    const char* rest = blank + 1;
    const size_t len = std::strlen(rest);
    if (len > 4 && (std::strcmp(rest + len - 4, " (L)") == 0 ||
                    std::strcmp(rest + len - 4, " (T)") == 0)) {
      const char* dir = rest[len - 2] == 'L' ? "längs"_cp : "quer";
      std::snprintf(x.temper, sizeof x.temper, "%.*s, %s", static_cast<int>(len - 4), rest,
                    dir);
    } else {
      std::snprintf(x.temper, sizeof x.temper, "%s", rest);
    }
    Aluguete& r = t.rows[static_cast<size_t>(i)] = Base_Row(i);
    r.alloy = x.alloy;
    r.temper = x.temper;
  }
  for (const Festwerte& f : kFestwerte) {
    Aluguete& r = t.rows[static_cast<size_t>(f.code)];
    r.t_min = f.t_min;
    r.t_max = f.t_max;
    r.f_o = f.f_o;
    r.f_u = f.f_u;
    r.A = f.A;
    r.f_o_haz = f.f_o_haz;
    r.f_u_haz = f.f_u_haz;
    r.rho_o_haz = f.rho_o_haz;
    r.rho_u_haz = f.rho_u_haz;
    r.buckling_class = f.cls;
  }
  return t;
}

const Table& Rows() {
  static const Table table = Build();
  return table;
}

constexpr Aluguete kFallback = {-1, kUnknown, kUnknown, kUnknown, 0, 0, 0, 0, 0, 0,
                                0,  0,        0,        0,        0, 0, 0, kUnknown};

UserRows<Aluguete> users;

}  // namespace

int32_t Set_Aluguete(const Aluguete* row) {
  return row ? User_Rows_Store(users, *row, kUnknown) : 0;
}

int Delete_Aluguete(int32_t code) { return User_Rows_Remove(users, code, kUnknown); }

void Clear_Aluguete() { User_Rows_Clear(users, kUnknown); }

int Count_Aluguete() { return users.count; }

const Aluguete* Get_Aluguete(int32_t code) {
  if (code & kAlugueteUserBit) {
    const int i = User_Rows_Find(users, code);
    return i >= 0 ? &users.rows[i] : &kFallback;
  }
  if (code < 0 || code >= kAlugueteRows) return &kFallback;
  return &Rows().rows[static_cast<size_t>(code)];
}

const Aluguete* Get_Aluguete_Nr(int index) {
  return index >= 0 && index < users.count ? &users.rows[index] : &kFallback;
}

const char* Get_Aluguete_Name(int32_t code) { return Get_Aluguete(code)->name; }
const char* Get_Aluguete_Legierung(int32_t code) { return Get_Aluguete(code)->alloy; }
const char* Get_Aluguete_Zustand(int32_t code) { return Get_Aluguete(code)->temper; }
double Get_Aluguete_tmin(int32_t code) { return Get_Aluguete(code)->t_min; }
double Get_Aluguete_tmax(int32_t code) { return Get_Aluguete(code)->t_max; }
double Get_Aluguete_fo(int32_t code) { return Get_Aluguete(code)->f_o; }
double Get_Aluguete_fu(int32_t code) { return Get_Aluguete(code)->f_u; }

int Fill_Aluguete_Liste(int list, const int32_t* codes, int count, int32_t selected) {
  if (!codes) return 0;
  int found = 0;
  for (int i = 0; i < count; ++i) {
    Fill_Stringlist_of_PS(list, BLACK_CI, Get_Aluguete_Name(codes[i]));
    if (codes[i] == selected) found = i;
  }
  return found;
}

int Get_Int_aus_Liste(int index, const int* values, int count) {
  return values && index >= 0 && index < count ? values[index] : 0;
}

void Reset_Aluguete() { User_Rows_Free(users, kUnknown); }
