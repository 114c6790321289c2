// The input record of the deep slip joint check of each stage, filled from the wall, its
// terrain, soil and anchors and the load collectives of the check being calculated.
//
// Module state (wall_state.slip_joints, wall_state.h): one record per stage, owned here; the stage
// calculation runs the check of the geotechnical library on it. Reset_Slip_Joint_Input
// frees them (tests).
#pragma once

#include "geotech/slip_joint_data.h"

struct Ergebnisgruppe;
struct LoadModel;

GleitfugeDaten* Get_Gleitfuge_Daten(int stage);

// Fills the stage's record: terrain steps and the far end's height, the berms and soil
// layers, the anchors active in the stage, per collective the surface loads as surcharges,
// the anchor forces from the beam results, E_ah, E_av, the foot point and the passive
// factor. 0, or -1 when a beam result at an anchor is missing (the forces not yet written
// keep their initial values).
int Nachweis_Tiefe_Gleitfuge_Wand(const Ergebnisgruppe* group, const LoadModel* model, int stage);

void Reset_Slip_Joint_Input();
