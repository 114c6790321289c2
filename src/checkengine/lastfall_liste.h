// Load cases of a list grouped by their action, for the result pages of an application:
// the printed list (a heading per action, then a line per selected load case) and the same
// walk without a file; and two look-ups in Cur_Einwirkungsgruppe.
//
// Grouping: the actions appear in the order of their first load case in the list; under
// each come all load cases of the list with that action, in list order. Load cases without
// an action form one group of their own. Positions handed to the selector count the list
// from 1.
//
// Owns no module state (the text of Lastfall_Einwirkung_Text lives in a static buffer).
#pragma once

#include <cstdint>
#include <cstdio>

struct Lastfall;
struct PtrArr;

// Non-zero selects the load case; `value` goes to its line.
using LastfallSelector = int (*)(int32_t id, int position, void* a, int zero, double* value);
using LastfallListHead = int (*)(std::FILE* file, void* user);
// `id` is the imperfection number for an imperfection; 0 ends the list.
using LastfallListLine = int (*)(std::FILE* file, void* user, int32_t id, const char* name,
                                 double value);
// 0 stops the walk.
using LastfallVisitor = int (*)(Lastfall* lastfall, double value, void* b, void* c);

// 1 written (also when a line writer ended the list early), 0 without file, list or head
// writer, when the head writer fails or the file shows a write error. The action's name
// passes as a user text (no line breaks, no name brackets). A missing selector selects
// every load case with the value 0; a missing line writer writes the headings only.
int Write_Lastfall_Liste(std::FILE* file, void* a, const PtrArr* list, LastfallListHead head,
                         LastfallListLine line, LastfallSelector selector, void* user);
// 1 when every selected load case was visited, 0 without list or visitor or at the first
// answer 0.
int Visit_Lastfall_Gruppen(void* a, void* b, const PtrArr* list, LastfallVisitor visitor,
                           LastfallSelector selector, void* c);

// The load case with that id in Cur_Einwirkungsgruppe, null without one.
Lastfall* Find_Lastfall_Cur(int32_t id);
// "%3d" with the number of the load case's action, " --" without load case or action.
const char* Lastfall_Einwirkung_Text(int32_t id);
