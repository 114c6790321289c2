// The steel-grade catalogue: every steel check (sheet piles, soldier piles, bolts) names its
// grade by one integer code and asks here for name, yield strength, moduli and design limit
// stresses.
//
// The code: bit 15 set marks a user grade (bits 0..14 its number); otherwise the low word is
// the row 0..43 of a built-in table, and the high word picks the table: 1 the Eurocode
// grades, anything else the DIN 18800 grades. Every code is answered: a code that names no
// grade gets the fallback record of its table kind (code 44, "?????", the values of S235).
//
// Module state (steel_grades.cpp): the growable table of user grades (it owns the copies of
// their names; the shared "?????" is never released) with the position of the last user
// grade found. Records of user grades move when grades are added or removed: pointers
// returned earlier go stale. Reset_Stahlgueten empties it (tests).
#pragma once

#include <cstdint>

struct Stahlguete {
  int32_t code;
  const char* name;
  double E;               // N/mm²
  double G;               // N/mm²
  double poisson;
  double alpha_t;         // 1/K
  double fy;              // up to the thickness limit
  double fy_reduced;      // above the thickness limit
  double t_limit;         // mm
  double t_max;           // mm, upper end of the reduced yield strength's range
  double fu;
  double grade_factor;    // carried for the callers
};

const Stahlguete* Get_Stahlguete(int32_t code);
const char* Get_Stahlguete_Name(int32_t code);
// The reduced yield strength when the thickness is strictly greater than the thickness
// limit, else the yield strength (also for a thickness that is not a number).
double Get_Stahlguete_Fy(int32_t code, double thickness);
// E; G through the pointer when it is not null.
double Get_Stahlguete_Moduln(int32_t code, double* G);
// limits[0], [1], [3] = f_y / factor and limits[2] = that / sqrt(3) (EN 1993-1-1 6.2.6);
// a factor of 0 (or not a number) writes the factor itself four times. 0 without writing
// for a null pointer; 0 for a built-in code above row 43 (the fallback's limits are written
// all the same); otherwise 1, also for a user code that is not found.
int Get_Stahlguete_Grenzspannungen(int32_t code, double thickness, double factor,
                                   double* limits);
// The code at position i of the list; 5 ("S235") when i lies outside 0..n-1.
int32_t Get_Stahlguete_Code(int i, const int32_t* codes, int n);
// Appends the names of the codes to the sheet's string list; the position of the last
// entry whose code equals `find`, 0 when none does (or for no list).
int Fill_Stahlguete_List(int list, const int32_t* codes, int count, int32_t find);

// Adds (or replaces, by number) a user grade; the stored code, 0 for a null record or when
// the table cannot grow.
int32_t Add_Stahlguete(const Stahlguete* grade);
// 1 when the user grade with this number was removed.
int Remove_Stahlguete(int32_t code);
void Clear_Stahlgueten();
int Get_Stahlgueten_Count();
// The user grade at the position; the Eurocode fallback outside 0..count-1.
const Stahlguete* Get_User_Stahlguete(int position);
// The fallback record of the Eurocode table for kind 1, of the DIN 18800 table otherwise.
const Stahlguete* Get_Stahlguete_Default(int kind);

// Every user grade released and the table's storage too (tests).
void Reset_Stahlgueten();
