// The earth-pressure load model of a check: one row per load collective of a result group,
// factored, the earth resistance divided by its partial factor, optionally cut at the
// excavation level and redistributed after EAB onto one of five figures.
//
// The figures work on a row's layer results (or collected rows): records 0..n are replaced
// by the figure, which starts at the top of record 0 and ends at the bottom g of record n
// and carries the same horizontal and vertical resultant (times the factor where one is
// given); records after n keep their order behind the new ones. A range of no height is
// left unchanged. Arrays come from the block allocator (base/memory.h).
//
// Module state (wall_state.erddruck_model, wall_state.h): the passive divisor and active factor of
// the model being built (the divisor also kept in the model), the memories of the layer results
// of the last three models built and the surface loads' parts of the row being filled;
// Reset_Erddruck_Model_State clears them.
#pragma once

#include <string>
#include <vector>

#include "earthpressure/earth_side.h"

struct ComponentData;
struct Aushubzustand;
struct Ergebnisgruppe;
struct LoadModel;

// --- Redistribution figures ------------------------------------------------------------------

// Makes room for k records in place of records 0..n; records 0..k - 1 are then fresh
// (defaults), those after n follow them in their order. Returns the new count.
int Replace_Erddruck_Schichten(ErddruckSchichtErgebnis** records, int* count, int n, int k);
// One record from the top to g with factor * E / (g - top).
int Umlagerung_Rechteck(ErddruckSchichtErgebnis** records, int* count, int n, double factor);
// Trapezoid rising from 0 at the top to the plateau G at z_o, G down to z_u, falling to
// f * G at g; big_f is the stage's factor on the resultant.
int Umlagerung_Trapez(ErddruckSchichtErgebnis** records, int* count, int n, double z_o,
                      double z_u, double f, double big_f);
// Rectangles: f * e above z_1, e from z_1 to z_2, f * e below z_2.
int Umlagerung_Rechtecke(ErddruckSchichtErgebnis** records, int* count, int n, double z_1,
                         double z_2, double f);
// The free figure of a table of (depth, ordinate) pairs down to the record whose bottom lies
// at the table's last depth (unchanged when there is none).
int Umlagerung_Frei(ErddruckSchichtErgebnis** records, int* count, int rows,
                    const double* depths, const double* ordinates, double big_f);

// Index of the load zero point of horizontal collected rows, -1 for none: 0 when the first
// bottom ordinate is 0, else, row by row from the top, a row in which the ordinate changes
// sign, the next row when its bottom ordinate is 0, or the row at whose bottom (against the
// next row's top) the ordinate changes sign.
int Find_Lastnullpunkt(const ErddruckSchichtErgebnis* rows, int n);

// Smallest anchor or support level above 0.01 m (9.99e99 when none).
double Get_Min_Lager_Tiefe();
// Largest level of the anchors and supports switched on in the stage (-9.99e99 when none).
double Get_Max_Lager_Tiefe_Aushub(int stage);

// --- Factors and the build -------------------------------------------------------------------

// The factor gamma of the minimum earth pressure as the calculation takes it: the one
// entered, never below 1, since a factor below 1 would put the design minimum pressure under
// its characteristic value (an input file may hold such a value; the input list says so).
double Min_Pressure_Factor(const ComponentData& c);

struct ErddruckFaktoren {
  double passive_divisor;  // P
  double active_factor;    // o, before the per-collective test
};
// Step 2 of the build: P and o by standard, wall kind, design situation and group name;
// b > 0 replaces P, c divides it for a soldier-pile wall, flag 1 makes P follow the design
// situation always. Sets a soldier-pile stage's redistribution range to 0.
ErddruckFaktoren Get_Erddruck_Faktoren(ComponentData* component, Aushubzustand* stage,
                                       const char* group_name, double b, double c, int flag);

// Builds the model of the group for stage i (0-based). a: water pressure of the load cases;
// b, c, flag: see Get_Erddruck_Faktoren; cut 1 ends the active side at the excavation level.
int Build_Erddruck_Model(int stage, Ergebnisgruppe* group, LoadModel* model, int a, double b,
                         double c, int cut, int flag);

// Both collected sets of the row carry both ordinate pairs afterwards: where the two sets
// break at the same depths, the horizontal set takes the vertical pair and the vertical set
// the horizontal pair, index by index. The horizontal set is also split where its ordinate
// changes sign, so the sets may break at other depths: then each row takes the other set's
// ordinates read at its own top and bottom (0 outside the other set's rows).
void Swap_Sammel_Ordinaten(LoadModel* model, int row);
// The collected rows of row `row` for the print: the horizontal set's rows cut at the depths
// of both sets, the horizontal ordinates from the horizontal set and the vertical ones from
// the vertical set, each read at its own depth (a copy of the horizontal set where both break
// at the same depths). The records share the horizontal set's texts.
std::vector<ErddruckSchichtErgebnis> Merge_Sammel_Ordinaten(const LoadModel* model, int row);
// The row's collected rows made anew from its layer results (both collections, then
// Swap_Sammel_Ordinaten); used after the passive side of the row was scaled.
void Collect_Erddruck_Zeile(LoadModel* model, int row);

void Reset_Erddruck_Model_State();
