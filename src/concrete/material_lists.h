// The concrete-class and steel-grade choice lists of the design-option pages: coloured
// entries, separator lines and a user-defined entry, by list code (0 DIN 1045 (1988);
// 1 DIN 1045-1 and Eurocode 2; 2 the same with the split B500 grades; 3 Austrian; 4 bridge
// mode; 5, 6, 7, 10 variants of the applications; other codes are built like 4 and never
// cached). material_maps.h turns list positions into class and grade indexes.
//
// Module state (material_lists.cpp): the six list colours, one entry array and text buffer
// per list kind with the code last built, the user-defined position of the last build and a
// per-code cache of those positions (−1 until known); Reset_Material_Lists (tests).
#pragma once

struct ListEntry {
  int colour;  // −1 for the padding entries
  char text[24];
};

inline constexpr int kBetonListEntries = 50;
inline constexpr int kStahlListEntries = 20;

// Sets the six list colours; returns the colour nearest to (190, 190, 190).
int Init_List_Colors();
const ListEntry* Build_Betonklassen_List(int code, int* count);
const ListEntry* Build_Stahlsorten_List(int code, int* count, int gitter);
const ListEntry* Build_Buegel_List(int code, int* count, int gitter);
int Get_Betonklassen_Frei_Position(int code);
int Get_Stahlsorten_Frei_Position(int code, int gitter);
int Get_Buegel_Frei_Position(int code, int gitter);
// Two blanks and the entry's text; "" for a negative position.
const char* Get_Betonklassen_Text(int position, int code);
const char* Get_Stahlsorten_Text(int position, int code, int gitter);
const char* Get_Buegel_Text(int position, int code, int gitter);
int Skip_Betonklassen_Separator(int position, int code);
int Skip_Stahlsorten_Separator(int position, int code);
// family: standard family (0 DIN 1045 (1988), 1 DIN 1045-1, 4 Eurocode 2, 2 and 21 their
// bridge variants). kind: −1 none, 0 normal-weight, 1 lightweight, 2 user-defined.
void Get_Betonklasse_Kind(int family, int position, double density, int* kind, double* modulus,
                          double* nu, double* factor);
double Get_fck_Of_List_Position(int position, double fallback, int code);
double Get_fyk_Of_List_Position(int position, double fallback, int code);

void Reset_Material_Lists();
