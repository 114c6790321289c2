// A default load structure: two actions (permanent and variable), a load-case group under the
// variable one and two load cases in that group. The input file normally brings the load
// structure; this is the frame's fallback for hosts that start without one.
//
// Module state: the failing step of the test seam (0, none); Reset_Default_Loadcases clears it.
#pragma once

// Frees Cur_Einwirkungsgruppe and builds the default set in its place. 1 when every record
// was made and added; else the record just made is freed, the box "Fehler passiert" is shown
// and 0 is returned, leaving a valid, possibly partial, current set (null when even the
// empty set could not be made).
int Create_Default_Loadcases();

// Test seam: step 1..6 (empty set, first action, second action, group, first load case,
// second load case) is treated as refused by the load model; 0 refuses nothing.
void Set_Default_Loadcases_Failing_Step(int step);
void Reset_Default_Loadcases();
