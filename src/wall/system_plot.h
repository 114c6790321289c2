// The system plot of an excavation stage: the scaled drawing in the stage's print list of
// the soil body with berms and slope, the excavation, the coloured soil layers, the wall,
// the groundwater, the area and line loads of the load cases active in the stage, the
// anchors and supports switched on in it, level marks and dimension lines.
//
// Drawn in the stage geometry of geometry.h (cm, origin at the wall foot, y upwards) with
// the terrain's end length 1000, through the figure writer of the print list. Which
// elements appear is asked of the print selection (Is_Output_Selected(0, key), keys 1101
// to 1106). No state of its own; it leaves the figure writer's colours and the left margin
// (0.4 cm) as the print list continues with them.
#pragma once

#include <cstdio>

struct ComponentData;

// Writes the heading "Systemplot Maßstab 1:D" and the whole figure of the stage into the
// open print list, preceded by the symbol-library lines; returns 0. A stage index outside
// the record writes nothing.
int Plot_Systemplot(std::FILE* file, const ComponentData* component, int stage);
