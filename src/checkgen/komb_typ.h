// Combination types ("Kombinationstyp"): a factor table over the load cases that gives each
// active load case a combination coefficient ψ and a partial factor γF, whose product is the
// load case's factor. A table is the standard one (made from the user bridge factors, not
// editable) or user-defined.
//
// Text lines of a table, as a host stores it: " %d %d\n" with the row count and std_typ,
// then per row " %d %.2f %.2f\n" with the load-case number, ψ and γF.
//
// Module state (Checkgen_State.komb_typ, checkgen_state.h): the working state of the table being
// edited, one row per published load-case row (loadeditor/einw_tables.h) in the same order, whose
// selection mark says whether the load case is active; the type being edited and the editor's
// switches. The standard table is made from the user bridge factors (Apply_Bruecken_User_Factors,
// bruecken_user.h); none can be made while none are stored (KombTyp_Std_Available 0), which this
// program never does.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

struct KombTypRow {
  int nr;  // load case
  double psi;
  double gamma_f;
  double factor;  // ψ · γF
};

struct KombTyp {
  int n_rows = 0;
  int std_typ = 0;  // 1 standard, 0 user-defined
  std::vector<KombTypRow> rows;
};

// A table with more rows than this in a file is damaged.
inline constexpr int kKombTypMaxRows = 100000;

extern std::vector<KombTypRow>& KombTyp_Work;
extern int& KombTyp_Mode;           // std_typ of the table being edited
extern int& KombTyp_Std_Available;  // 1 when a standard table can be made
extern int& KombTyp_Edit_Factors;   // 0 ψ and γF are edited, 1 the factors
extern int& KombTyp_Hide_Inactive;  // 1 only active load cases are listed

// Publishes the load-structure tables and loads the working state from the table: a
// user-defined table comes back as a fresh copy; a standard table (or none, when a
// standard can be made) is replaced by a newly made standard table; otherwise none, with
// KombTyp_Mode 0.
std::unique_ptr<KombTyp> Prepare_KombTyp(const KombTyp* table);
// One working row per load-case row: the load cases the table names are active with its ψ,
// γF and their product, all others inactive with zeros.
void Load_KombTyp_Work(const KombTyp* table);
// A new table of the active working rows with std_typ KombTyp_Mode; the old one is freed.
std::unique_ptr<KombTyp> Make_KombTyp(std::unique_ptr<KombTyp> old);
// Completes the active working rows after an edit: editing ψ and γF, a 0 becomes 1 and the
// factor their product; editing factors, a factor of 0 becomes 1, one below 1 becomes ψ with
// γF 1, one of 1 or more γF with ψ 1.
void Normalise_KombTyp_Work();
// Type 1: the standard table (and its mode); any other type: none and mode 0. The old
// table is freed.
std::unique_ptr<KombTyp> Reset_KombTyp(std::unique_ptr<KombTyp> old, int type);

// The text lines of the table; 0 when the file reports an error.
int Write_KombTyp(std::FILE* file, const KombTyp& table);
// Reads the text lines; none when the first two numbers are missing or the count is
// negative or above kKombTypMaxRows. Rows are read as far as they are present; the old
// table is freed.
std::unique_ptr<KombTyp> Read_KombTyp(std::FILE* file, std::unique_ptr<KombTyp> old);
// Releases a table the host held.
void Free_KombTyp(std::unique_ptr<KombTyp> table);
