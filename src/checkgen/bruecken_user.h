// User-defined bridge factors and the standard combination-type table made from them, and
// the note lines that the combination-type table shows under the main-lane factors.
//
// Module state (Checkgen_State.bruecken_user, checkgen_state.h): Bruecken_User_Psi and
// Bruecken_User_Gamma, one value per folder table type 101 to 130 (index table type - 101), and
// Bruecken_User_Set, 0 at start and 1 once factors were stored; nothing clears them but the reset.
// The colour of the note, looked up on first use. The wall stores no user factors.
#pragma once

#include <memory>

#include "checkgen/komb_typ.h"

inline constexpr int kBrueckenUserTypes = 30;

extern double (&Bruecken_User_Psi)[kBrueckenUserTypes];
extern double (&Bruecken_User_Gamma)[kBrueckenUserTypes];
extern int& Bruecken_User_Set;

// Marks the user factors present, copies the first min(n, 30) values of each array when n is
// positive, and lets the combination-type editor make standard tables (KombTyp_Std_Available).
void Set_Bruecken_User_Factors(int n, const double* psi, const double* gamma);

// The standard combination-type table (std_typ 1): publishes the load-structure tables,
// resets the working rows of the combination-type editor and gives every load case in a
// folder of table type t (101 to 130) ψ and γ of the user factors; γ of the alternative
// main-lane overloads (117) is divided by the number of "Hauptspur" folders (116), that of
// tandem positions (118) and of the UIC71, SW/0 and SW/2 positions (123 to 125) by the number
// of load cases of its own type. A load case is active when ψ·γ is above 0. None while no user
// factors were stored.
std::unique_ptr<KombTyp> Apply_Bruecken_User_Factors();

// Draws the note lines below the factor table of the combination-type editor into the view
// area, from y on, 11 units apart, and advances y: the three lines on the traffic loads of
// the BAST statement when no active check takes the annex's persistent families (531 to 541)
// and either one takes the built-in ones (331 to 341) or one takes the other built-in
// families while none takes the other annex families; then the two lines on the divided
// main-lane factors.
void Draw_Hauptspur_Note(int view_area, int* y);
