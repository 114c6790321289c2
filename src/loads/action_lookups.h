// Lookups and edits over an action set (Einwirkungsgruppe), usually the current one: delete
// a given action or load case, renumber load cases and restore their numbers, give new ids,
// test for duplicate ids, collect the ids of load cases by their action's kind or category,
// count load cases, estimate the number of load combinations, copy a set through a file,
// and the names of the design situations. Every walk uses the load model's iterators.
//
// Special actions are those of category 1000000 to 1000005. A permanent action has the head
// type word 0.
//
// Module state (action_lookups.cpp): the numbers and ids saved by Renumber_Lastfall, the ids
// collected by the last collecting call, and the design-situation text. Reset_Action_Lookups
// drops them.
#pragma once

#include <cstdint>

struct Einwirkung;
struct Einwirkungsgruppe;
struct Lastfall;

// Removes the record from the current set.
void Delete_Einwirkung_Current(Einwirkung* action);
void Delete_Lastfall_Current(Lastfall* lastfall);
Einwirkung* Find_Einwirkung_By_Number(Einwirkungsgruppe* set, int32_t number);

// Saves every load case's number and id in walk order, then numbers them 1, 2, 3, ...
void Renumber_Lastfall(Einwirkungsgruppe* set);
// The id saved at the position; -1 outside what was saved.
int32_t Saved_Lastfall_Id(int position);
// The saved numbers back, in the same walk order; the saved arrays are released.
void Restore_Lastfall_Numbers(Einwirkungsgruppe* set);
// Actions get the ids 1, 2, ..., load cases the ids 1, 2, ... in walk order.
void Renumber_Ids(Einwirkungsgruppe* set);
// 1 when two actions share an id, or (actions free of duplicates) two load cases do.
int Has_Duplicate_Ids(Einwirkungsgruppe* set);

// Of the first load case of the current set with a type word below 30 in a permanent
// action: its number - 1, or its id; -1 when there is none.
int32_t First_Lastfall_Number();
int32_t First_Lastfall_Id();
// Load cases of the current set in ordinary (not special) permanent actions; the second
// counts only type words below 30.
int Count_Lastfall_Of_Ordinary_Permanent();
int Count_Permanent_Loadcases();

// Ids of the load cases whose action has the kind; the count is returned and the ids stay
// in Collected_Lastfall_Ids until the next collecting call.
int Collect_Lastfall_Ids_By_Kind(Einwirkungsgruppe* set, int32_t kind);
// The same, 1 when any was found.
int Find_Lastfall_Ids_By_Kind(Einwirkungsgruppe* set, int32_t kind);
// Kind 6 (accidental) and kind 7 (earthquake): 1 when any was found.
int Find_Accidental_Lastfall_Ids(Einwirkungsgruppe* set);
int Find_Earthquake_Lastfall_Ids(Einwirkungsgruppe* set);
// The kind, special actions left out; the count.
int Collect_Ordinary_Lastfall_Ids_By_Kind(Einwirkungsgruppe* set, int32_t kind);
// Load cases of actions of kind 2 with the category; the count, or 1 when any was found.
int Collect_Lastfall_Ids_By_Category(Einwirkungsgruppe* set, int32_t category);
int Find_Lastfall_Ids_By_Category(Einwirkungsgruppe* set, int32_t category);
const int32_t* Collected_Lastfall_Ids();
int Collected_Lastfall_Count();

// Load cases of the current set in special actions.
int Count_Special_Lastfall();
int Is_Special_Category(int32_t category);
int Is_Special_Category_Below_5(const Einwirkung* action);  // 1000000 to 1000004
int Is_Category_5(const Einwirkung* action);                // 1000005
int Is_Special_Einwirkung(const Einwirkung* action);        // 1000000 to 1000005

// k × every action's factor 2^n × Π(c + 1) (k = actions of kind 2 to 5; n = load cases of a
// permanent action, or of type word 1 in the others; c = load cases per alternative group
// 30..55); k alone when the set has no action of kind 1 to 5.
long long Estimate_Combination_Count(Einwirkungsgruppe* set);

// Copies the source into *target through a temporary file: 0; 1 when the file cannot be
// made or written, 2 when reading it back fails. The target is replaced only by a complete
// copy; on failure it stays as it was.
int Copy_Einwirkungsgruppe_Via_File(Einwirkungsgruppe** target, const Einwirkungsgruppe* source);

// "ständig und vorübergehend", "außergewöhnlich", "Erdbeben", "Ermüdung", "Brand"; "???".
const char* Design_Situation_Name(int number);
const char* Design_Situation_Short(int number);
// Puts the first name into the text buffer and returns its size with the terminator (26).
int Default_Design_Situation();
int Design_Situation_Count();  // 9

void Reset_Action_Lookups();
