// Figure of one slip body inside the slip-body print (slip_body_print.cpp only): the
// window and scale that Set_Gleitkoerper_Ausschnitt chose for the run.
#pragma once

#include <cstdio>

#include "geotech/slip_joint_check.h"

// Opens the figure on the list and draws the body; the caller reserved the room, keeps the
// print position and ends nothing: the figure is closed here.
void Draw_Gleitkoerper_Bild(std::FILE* liste, const GleitfugeKollektiv& kol,
                            const Gleitkoerper& k);
void Reset_Gleitkoerper_Bild();
