// Slip bodies of the deep slip joint check in the print list: per load collective every
// slip body that formed with its figure, the slices, the earth pressure on the substitute
// wall, the reactions in the joint and the anchor forces, then the possible anchor force
// and the safety (or utilisation) of all bodies of the collective.
//
// Reads the last run of Check_Tiefe_Gleitfuge through its getters (slip_joint_check.h) and
// changes nothing of it.
//
// Module state, kept from one run to the next (Reset_Gleitkoerper_Druck for tests):
//   - the two explanation flags: the formulas of the slices, reactions and anchors appear
//     with the first printed body only, those of the possible force and the safety with
//     the first printed collective, which also prints the symbol list;
//   - the figure window of the run and the index of its scale among the 19 drawing scales
//     (1:100 before the first run; a run whose figure fits no scale keeps the previous one).
#pragma once

#include <cstdio>

#include "geotech/slip_joint_check.h"

// Writes collective c (0-based; "LK" shows c + 1) with its headings at the level. Nothing
// for a null file.
void Print_Gleitkoerper(std::FILE* liste, int ebene, const GleitfugeKollektiv* kollektiv, int c);

// Sets both explanation flags (the start of a run's output).
void Set_Gleitkoerper_Erklaerungen();

// Figure window of the run from the working copy of the last check: x from the leftmost of
// the wall's head, the zero-shear points and the anchor heads to the farther of the end of
// the active wedges and the anchors' ends, depth from the highest ground point to the
// deeper of the first zero-shear point and the anchors' ends (a grouted anchor's end moved
// on by its lost length in x and in depth alike). Chooses the first scale whose centimetres
// per metre stay below both the input's figure width and height over the extent. When none
// fits, the message box says so and the previous scale stays; returns 0 then, else 1.
int Set_Gleitkoerper_Ausschnitt();
// Denominator of the figure scale in force (100 for 1:100).
int Get_Gleitkoerper_Massstab();

void Reset_Gleitkoerper_Druck();
