// Aluminium alloy grades of plates in fastener joints: 97 alloy-and-temper rows after
// EN 1999-1-1 (rows 0-50 sheet, strip and plate, Table 3.2a; rows 51-96 extruded products,
// Table 3.2b) and a growable list of user grades. One code addresses both: 0-96 the table
// rows, bit 0x8000 set a user grade (the low 15 bits its number).
//
// Rows 0, 12, 31, 51-53, 57-65, 67-80 and 96 carry their strengths; the others carry name,
// alloy, temper and the moduli, and 0 for the values no public source gave (data/README),
// so Get_Aluguete_fo/_fu answer 0 for them (row 30 carries its thickness range only).
//
// Module state (aluminium_grades.cpp): the user grades (with copies of their names) and the
// position of the last one found. Reset_Aluguete empties it (tests).
#pragma once

#include <cstdint>

struct Aluguete {
  int32_t code;
  const char* name;
  const char* alloy;
  const char* temper;
  double t_min, t_max;   // mm
  double E, G, nu, alpha;
  double f_o, f_u;       // N/mm²
  double A;              // %
  double f_o_haz, f_u_haz;
  double rho_o_haz, rho_u_haz;
  const char* buckling_class;  // "A" or "B"
};

inline constexpr int kAlugueteRows = 97;
inline constexpr int kAlugueteSheetRows = 51;  // rows 0-50: sheet, strip and plate
inline constexpr int32_t kAlugueteUserBit = 0x8000;

// Stores a copy as a user grade (replacing one with the same number); the stored code, 0
// for a null row or a failed allocation.
int32_t Set_Aluguete(const Aluguete* row);
int Delete_Aluguete(int32_t code);
void Clear_Aluguete();
int Count_Aluguete();
// The row of a code / the user row at a position; a constant fallback row (code -1,
// "?????", zero values) when there is none.
const Aluguete* Get_Aluguete(int32_t code);
const Aluguete* Get_Aluguete_Nr(int index);
const char* Get_Aluguete_Name(int32_t code);
const char* Get_Aluguete_Legierung(int32_t code);
const char* Get_Aluguete_Zustand(int32_t code);
double Get_Aluguete_tmin(int32_t code);
double Get_Aluguete_tmax(int32_t code);
double Get_Aluguete_fo(int32_t code);
double Get_Aluguete_fu(int32_t code);
// Appends the names of the codes to the sheet's string list; the position of the selected
// code, 0 when it is not among them.
int Fill_Aluguete_Liste(int list, const int32_t* codes, int count, int32_t selected);
// values[index], 0 outside 0..count-1.
int Get_Int_aus_Liste(int index, const int* values, int count);

void Reset_Aluguete();
