// The stage chapter of a stage's print list: the heading "Aushubzustand %d: %s", the system
// plot (key 1001002), the stage data (1010: design situation, groundwater, excavation, foot
// support and foot point, design earth pressure, compaction, redistribution, stage factor;
// without the key only the calculation's notes on the foot depth), the anchors (1006) and
// supports (1007) switched on in the stage and the area (1008) and line loads (1009) of the
// load cases active in it. The input chapter shares the paragraphs of the foot point.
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
// The theoretical foot point z0 with the embedment t1 below the excavation, and the
// ramming-depth paragraph of the stage's kind (factor times t1, or after Lackner).
void Print_Fusspunkt_Angaben(std::FILE* file, const Aushubzustand& s);
