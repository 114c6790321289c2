// The stage chapter of a stage's print list: the heading "Aushubzustand %d: %s", the system
// plot (key 1001002), the stage data (1010: design situation, groundwater, excavation, foot
// support and foot point, design earth pressure, compaction, the redistribution with the
// values of its figure and the load cases it takes, stage factor; without the key only the
// calculation's notes on the foot depth), the anchors (1006) and supports (1007) switched on
// in the stage and the area (1008) and line loads (1009) of the load cases active in it. The
// input chapter shares the paragraphs of the foot point.
//
// User texts are written only through "%s" or as table cells, never as a format.
//
// Owns no module state.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct ComponentData;
struct Aushubzustand;

// The stage chapter of the stage (0-based index); the notes (one paragraph each) follow the
// stage's foot depth.
void Print_Aushub_Kapitel(std::FILE* file, const ComponentData* component, int stage,
                          const std::vector<std::string>* notes);
// The redistribution of the stage (0-based index) as the earth-pressure model applies it, for
// a stage that has it switched on: the figure's name, the values the figure is built from (the
// levels z1 and z2, the ratio f_u and the factor F that figure takes; the kinks of figure 2
// at the anchors and supports; the points of the free figure), the range and the load cases
// redistributed and superposed after it. A stage none of whose load cases with loads is
// chosen for the redistribution says that nothing is redistributed. Nothing for a figure
// outside 0..4.
void Print_Umlagerung(std::FILE* file, const ComponentData& c, int stage);
// The theoretical foot point z0 with the embedment t1 below the excavation, and the
// ramming-depth paragraph of the stage's kind (factor times t1, or after Lackner).
void Print_Fusspunkt_Angaben(std::FILE* file, const Aushubzustand& s);
