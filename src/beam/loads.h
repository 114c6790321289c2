// Springs, loads, point actions and load cases of the beam problem.
//
// Items are attached to the intervals of the current problem (problem.h). A load case is
// any non-null handle, numbered in the order of its first use (at most 500); three reserved
// handles with the indexes 500-502 carry temporary loads, are never entered in the table and
// never split an interval: their items go to the nearest node.
//
// Module state: the load-case table lives in the problem record (core.h); the reserved
// handles are fixed for the whole run.
#pragma once

#include "beam/problem.h"

// The load cases one problem takes. A problem that is given more says so once (standard
// output), defines nothing for the load cases beyond the limit and is marked as cut
// (ClcTruv_LoadcasesCut) until the next problem is defined or the problem is reset.
inline constexpr int kTruvMaxLoadcases = 500;

// Spring types 1 distributed; 2/3 point spring at the start/end node; 4/5 coupling spring
// at the start/end.
void ClcTruv_DefineSpring(int type, TruvSpring* spring, double xa, double xe);
// Load kinds 1 distributed, 2 point load, 3 half of a point action; sides 1 start, 2 end.
void ClcTruv_DefineLoad(const void* loadcase, int kind, int side, double xa, double xe,
                        TruvLoad* load);
// A point action of a load case at x, seen from both intervals that meet there.
void ClcTruv_DefineStuev(const void* loadcase, double x, TruvLoad* load);

// Convenience forms: null data does nothing; ranges shorter than 3 * Truv_Eps() are dropped.
void ClcTruv_DefineLoad_Line(const void* loadcase, double xa, double xe, TruvLoad* load);
void ClcTruv_DefineLoad_Point(const void* loadcase, double x, int side, TruvLoad* load);
void ClcTruv_DefineLoad_Stuev(const void* loadcase, double x, int side, TruvLoad* load);
void ClcTruv_DefineSpring_Line(double xa, double xe, TruvSpring* spring);
void ClcTruv_DefineSpring_Point(double x, int side, TruvSpring* spring);
void ClcTruv_DefineSpring_Coupling(double x, int a, int b, TruvSpring* spring);

// Index 0-499 of a registered handle, 500-502 for the reserved ones, -1 otherwise.
int ClcTruv_GetLoadcaseIndex(const void* loadcase);
void ClcTruv_GetLoadcaseTable(int* count, const void* const** table);
// The handle at index i, null outside 0 ... count - 1.
const void* ClcTruv_GetLoadcase(int i);
// The reserved handle of index 500, 501 or 502; null for any other index.
const void* Truv_Reserved_Loadcase(int index);
// 1 when the current problem turned a load case away (its table was full).
int ClcTruv_LoadcasesCut();
// The table's limit: kTruvMaxLoadcases, unless lowered (tests: reaching the limit without 500
// load cases) to a value clamped to 0 ... kTruvMaxLoadcases; the core's reset brings back
// kTruvMaxLoadcases.
int ClcTruv_GetLoadcaseLimit();
void Set_Truv_Loadcase_Limit(int limit);
