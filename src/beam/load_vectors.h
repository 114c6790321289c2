// Loads into the equation system and solutions back into the elements: entering a load
// item into the element's record of a right-hand side, the element load vector, and the
// storage of solved node states with the element end forces and end-state rows.
//
// Owns no state.
#pragma once

#include <cstddef>

struct TruvInterval;
struct TruvLoadItem;
struct TruvSectionValues;

// Element slots 5, 9 and 12.
int Load_Scale(TruvLoadItem* item, int column, double factor);
int Elem_LoadVector(TruvInterval* element, int column, double* f);
// Load_Scale(item, item->index, 1.0) for each of the items of one element in their order
// that belong to a load case below nrhs; what every line load of the element shares is
// found once.
void Load_Scale_Element_Items(TruvLoadItem* items, std::size_t count, int nrhs);
int Elem_StoreSolution(TruvInterval* element, int nrhs, const double* start, const double* end,
                       int stride, int step);

int Compute_Element_Load_Vector(TruvInterval* element, int column, double* f);
// Adds Elem_LoadVector of every case below nrhs, its first `count` values, into the
// right-hand sides at rhs (value j of case a at j * nrhs + a), case by case as one call each
// would: what the cases share is found once. False, and nothing added, where count exceeds
// the element's vector.
bool Add_Element_Load_Vectors(TruvInterval* element, int nrhs, double* rhs, int count);
int Store_Element_Solution(TruvInterval* element, int nrhs, const double* start,
                           const double* end, int stride, int step);
// The parts of a stored solution: the end forces alone (all the nodes' end forces read) and
// then the rest (the states and end-state rows the result points read).
enum TruvStorePart { kStoreWhole = 1, kStoreForces = 2, kStoreRest = 3 };
// Store_Element_Solution of one part; kStoreRest only after kStoreForces of the same
// solution. Answers the part stored (the whole in an iteration mode, whose stores keep the
// states they replace), 0 when nothing is stored.
int Store_Element_Solution_Part(TruvInterval* element, int nrhs, const double* start,
                                const double* end, int stride, int step, int part);
