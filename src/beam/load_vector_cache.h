// The line loads' element vectors of one solution kept for the next.
//
// A wall's passive adjustment solves the same beam several times with only some load cases
// changed, and every solution defines its problem anew: most elements then take the same
// line loads for most of their cases as in the solution before. What a case of an element
// holds after its loads are entered and integrated (the two line-load halves and the element
// load vector) follows from the element's geometry and the case's items alone, so where both
// are bit for bit those of the same element of the last pass, the case takes what that pass
// computed, and its items count as entered.
//
// Module state (load_vector_cache.cpp): the keys and values of the last pass and of the
// running one, both for one solution at most; Reset_Load_Vector_Cache empties them (tests).
// Only a case whose every item is a line load on the element's axis of the first step takes
// part; any other element or case is entered as always. A key holds every input the values
// depend on (the problem's slots and flags, the element's lengths, rotation and offsets, and
// each item's place and values in their order), so a pass may meet any earlier one.
#pragma once

#include <cstddef>

struct TruvInterval;
struct TruvLoadItem;

// The first step of a solution enters its loads between these two calls; the vectors of
// the cases entered are complete by End_Load_Vector_Pass (after Add_Load_Vectors).
void Begin_Load_Vector_Pass();
void End_Load_Vector_Pass();
// True between the two calls of a pass that keeps vectors.
bool Load_Vector_Pass_Running();
// Load_Scale_Element_Items for the items of one element (the nodes in their order, each
// once per pass), with the cases of the last pass taken over where they are the same.
void Enter_Element_Items_Kept(TruvInterval* element, TruvLoadItem* items, std::size_t count,
                              int nrhs);
// Cases of the last pass taken over and entered anew since the reset (tests).
struct LoadVectorCacheCounts {
  long kept = 0;
  long entered = 0;
};
LoadVectorCacheCounts Load_Vector_Cache_Counts();
void Reset_Load_Vector_Cache();
