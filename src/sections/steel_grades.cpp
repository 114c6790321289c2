// The steel-grade catalogue (see steel_grades.h).
//
// The built-in rows are one table with the two columns that differ between the Eurocode and
// the DIN 18800 tables (the yield strength of the structural grades and three names); both
// tables are built from it once. Sources of the values: EN 10025-2/-3/-4 and DIN 18800-1
// Table 1 (structural grades, f_y up to and above 40 mm), EN 10248-1 (hot-rolled sheet-pile
// grades S ... GP), EN ISO 898-1 (bolt property classes, f_y = 0.1 * first figure * second
// figure * 100), EN 10346 (S...GD sheet grades), DIN 1052 (S235/S275/S355 of timber
// fasteners); E, G, Poisson's ratio and thermal expansion after EN 1993-1-1 3.2.6.
//
// Module state: the user table (owned records, count, capacity, last position found).
#include "sections/steel_grades.h"

#include <array>
#include <cmath>
#include <cstring>

#include "base/user_rows.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kRows = 44;
constexpr int32_t kUserBit = kUserRowBit;
constexpr const char* kUnknown = "?????";

struct Row {
  const char* name_ec;
  const char* name_din;
  double fy_ec, fy_din, fy_reduced, t_limit, t_max, fu, grade_factor;
};

// Code = row. Where the two tables agree both columns repeat the value.
constexpr Row kRowsTable[kRows] = {
    {"S235JR (St37-2)", "S235JR (St37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", "S235JRG1 (USt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", "S235JRG2 (RSt37-2)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", "S235J0 (St37-3)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", "S355J0 (St52-3)", 355, 360, 335, 40, 80, 490, 0.8},
    {"S235", "S235 (St37)", 235, 240, 215, 40, 100, 360, 0.95},
    {"S275", "S275 (St44)", 275, 275, 255, 40, 80, 410, 0.95},
    {"S355", "S355 (St52)", 355, 360, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", "S275 N/NL", 275, 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", "S275 M/ML", 275, 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", "S355 N/NL", 355, 360, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", "S355 M/ML", 355, 360, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", "S460 N/NL", 460, 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", "S460 M/ML", 460, 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", "S 240 GP", 240, 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", "S 270 GP", 270, 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", "S 320 GP", 320, 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", "S 355 GP", 355, 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", "S 390 GP", 390, 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", "S 430 GP", 430, 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", "St Sp 460", 460, 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", "St Sp 500", 500, 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", "FK 3.6", 180, 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", "FK 4.6", 240, 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", "FK 4.8", 320, 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", "FK 5.6", 300, 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", "FK 5.8", 400, 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", "FK 8.8", 640, 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", "FK 10.9", 900, 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", "S235 (1052)", 240, 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", "S275 (1052)", 275, 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", "S355 (1052)", 360, 360, 335, 40, 80, 510, 0.8},
    {"S450", "S450", 440, 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", "S420 N/NL", 420, 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", "S420 M/ML", 420, 420, 390, 40, 80, 520, 0.6},
    {"S220GD", "S220GD", 220, 220, 220, 40, 100, 300, 0.6},
    {"S250GD", "S250GD", 250, 250, 250, 40, 100, 330, 0.6},
    {"S280GD", "S280GD", 280, 280, 280, 40, 100, 360, 0.6},
    {"S320GD", "S320GD", 320, 320, 320, 40, 100, 390, 0.6},
    {"S350GD", "S350GD", 350, 350, 350, 40, 100, 420, 0.6},
    {"S390GD", "S390GD", 390, 390, 390, 40, 100, 460, 0.6},
    {"S420GD", "S420GD", 420, 420, 420, 40, 100, 480, 0.6},
    {"S450GD", "S450GD", 450, 450, 450, 40, 100, 510, 0.6},
    {"S550GD", "S550GD", 550, 550, 550, 40, 100, 560, 0.6},
};

constexpr Stahlguete grade(int32_t code, const char* name, double fy, const Row& r) {
  return {code, name, 210000, 81000, 0.3, 1.2e-05, fy, r.fy_reduced, r.t_limit, r.t_max, r.fu,
          r.grade_factor};
}

struct Tables {
  std::array<Stahlguete, kRows> ec, din;
  Stahlguete fallback_ec, fallback_din;
};

constexpr Tables make_tables() {
  Tables t{};
  for (int i = 0; i < kRows; ++i) {
    t.ec[i] = grade(i, kRowsTable[i].name_ec, kRowsTable[i].fy_ec, kRowsTable[i]);
    t.din[i] = grade(i, kRowsTable[i].name_din, kRowsTable[i].fy_din, kRowsTable[i]);
  }
  // S235 of each table (row 5) under the code 44 and the unknown name.
  t.fallback_ec = grade(kRows, kUnknown, kRowsTable[5].fy_ec, kRowsTable[5]);
  t.fallback_din = grade(kRows, kUnknown, kRowsTable[5].fy_din, kRowsTable[5]);
  return t;
}

constexpr Tables kTables = make_tables();

UserRows<Stahlguete> users;

bool eurocode(int32_t code) { return (static_cast<uint32_t>(code) >> 16) == 1; }

const Stahlguete& fallback(int32_t code) {
  return eurocode(code) ? kTables.fallback_ec : kTables.fallback_din;
}

}  // namespace

const Stahlguete* Get_Stahlguete(int32_t code) {
  if (code & kUserBit) {
    const int i = User_Rows_Find(users, code);
    return i >= 0 ? &users.rows[i] : &fallback(code);
  }
  const int row = code & 0xFFFF;
  if (row >= kRows) return &fallback(code);
  return eurocode(code) ? &kTables.ec[row] : &kTables.din[row];
}

const char* Get_Stahlguete_Name(int32_t code) { return Get_Stahlguete(code)->name; }

double Get_Stahlguete_Fy(int32_t code, double thickness) {
  const Stahlguete* g = Get_Stahlguete(code);
  return thickness > g->t_limit ? g->fy_reduced : g->fy;
}

double Get_Stahlguete_Moduln(int32_t code, double* G) {
  const Stahlguete* g = Get_Stahlguete(code);
  if (G) *G = g->G;
  return g->E;
}

int Get_Stahlguete_Grenzspannungen(int32_t code, double thickness, double factor,
                                   double* limits) {
  if (!limits) return 0;
  const double fy = Get_Stahlguete_Fy(code, thickness);
  if (factor == 0 || std::isnan(factor)) {
    limits[0] = limits[1] = limits[2] = limits[3] = factor;
  } else {
    const double s = fy / factor;
    limits[0] = limits[1] = limits[3] = s;
    limits[2] = s * 0.5773502691896258;
  }
  return (code & kUserBit) || (code & 0xFFFF) < kRows ? 1 : 0;
}

int32_t Get_Stahlguete_Code(int i, const int32_t* codes, int n) {
  return codes && i >= 0 && i < n ? codes[i] : 5;
}

int Fill_Stahlguete_List(int list, const int32_t* codes, int count, int32_t find) {
  if (!codes || count <= 0) return 0;
  int found = 0;
  for (int i = 0; i < count; ++i) {
    Fill_Stringlist_of_PS(list, BLACK_CI, Get_Stahlguete_Name(codes[i]));
    if (codes[i] == find) found = i;
  }
  return found;
}

int32_t Add_Stahlguete(const Stahlguete* grade) {
  return grade ? User_Rows_Store(users, *grade, kUnknown) : 0;
}

int Remove_Stahlguete(int32_t code) { return User_Rows_Remove(users, code, kUnknown); }

void Clear_Stahlgueten() { User_Rows_Clear(users, kUnknown); }

int Get_Stahlgueten_Count() { return users.count; }

const Stahlguete* Get_User_Stahlguete(int position) {
  if (position < 0 || position >= users.count) return &kTables.fallback_ec;
  return &users.rows[position];
}

const Stahlguete* Get_Stahlguete_Default(int kind) {
  return kind == 1 ? &kTables.fallback_ec : &kTables.fallback_din;
}

void Reset_Stahlgueten() { User_Rows_Free(users, kUnknown); }
