// The layers of a soil profile as a table of the dialog kit's table editor, one row per
// layer and up to 33 columns, and the print-list table of the same columns. Which columns
// appear is decided by the profile's column switches, narrowed by a caller's second set;
// captions, symbols and units come from the names table of the soil profile.
//
// The editor shows q_c, q_u, E_s, E_m and k_s in MN/m2 (k_s in MN/m3), the layer holds
// them in kN: loading multiplies by 0.001, storing by 1000. The rows follow the rules of a
// layer whenever they are drawn: base resistances and skin frictions do not fall with a
// growing settlement, and with the modulus switch one modulus follows from the other.
//
// Module state (layer_editor.cpp): the current column switches and their x positions, the
// choice texts of the soil kinds (Reset_Schichttabelle for tests).
#pragma once

#include <cstdio>

#include "earthpressure/soil_profile.h"

// An editor row: the layer in the editor's units, the active switches of the strength
// fields by soil kind, and the state of every column's field.
struct Schichtzeile {
  Profilschicht layer;
  int cohesive;
  int non_cohesive;
  int rock;
  int state[BODENPARAMETER_ANZAHL];
  char automatic[8];  // "autom." for a value the program chooses
};

// Lays out the shown columns (33 switches, null: all) and builds the choice list of the
// soil kinds; the width of the columns.
int Layout_Schichttabelle(const int* columns);
// The width of the table with the row buttons.
int Width_Schichttabelle(const int* columns);
// x position of a column relative to the row's x, -1 when it is not shown.
int Get_Schichttabelle_Spalte_X(int column);

// A column's caption (the base of its symbol), subscript, unit and explanation in the
// names table; texts are cut to 29, 14, 14 and 99 characters.
void Set_Spalte_Name(int column, const char* text);
void Set_Spalte_Symbol(int column, const char* text);
void Set_Spalte_Einheit(int column, const char* text);
void Set_Spalte_Text(int column, const char* text);

// Fills the editor: the default row "neue Schicht" and one row per layer; with buttons
// each row gets the delete, duplicate and new-row buttons and its number.
void Load_Schichttabelle(int table, int buttons, const Bodenprofil* profile);
// Makes the profile's column switches (ANDed with `switches` unless null) current, lays out
// the columns, numbers the rows from 0 and sets their top and bottom depths.
void Select_Schichttabelle(int area, int table, Bodenprofil* profile, const int* switches);
// Writes the shown columns of every row back into the profile's layers and sets the
// count; with `reallocate` the layer array is made anew for the row count. With no row:
// the message "Es muß mindestens eine Schicht beschrieben werden", 1 and no change.
int Store_Schichttabelle(int table, int reallocate, Bodenprofil* profile, const int* switches);
// For every target row the source row of the same number gives the selected columns.
void Copy_Schichttabelle_Spalten(int target, int source, const int* columns);

// The row callback: the row's fields at the columns' places.
void Draw_Schichttabelle_Zeile(int area, int x, int y, void* row);
// The same in the form the table editor calls (TableEditor_Create's cell function).
void Schichttabelle_Zelle(int pass, int area, int x, int y, void* row);
// Captions and units over the shown columns of a table at x; a line under them.
void Draw_Schichttabelle_Kopf(int x, int y);
// The legend of the shown columns 3 to 32, one line each.
void Draw_Schichttabelle_Symbole(int x, int y);

// The print table of the profile's layers with the symbol list behind it; nothing for a
// profile without layers.
void Print_Schichttabelle(std::FILE* file, const Bodenprofil* profile, const int* switches);

void Reset_Schichttabelle();
