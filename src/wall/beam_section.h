// The wall's hooks for the sections of the beam solver: every section of the wall beam
// carries a cross-section description (Querschnittsbeschreibung) as its hook data, and the
// solver asks here for the material and the section values of the wall.
//
// The wall is one uniform beam per calculation, so material and values do not come from the
// description but from two records that the beam model fills before each calculation:
// the material record (subdivision flag 0, E, G, alpha_T, factor; kN and m) and the section
// record (the solver's 31 values; lengths in cm, the area value 9 in cm², I in cm⁴).
//
// Module state (wall_state.section, wall_state.h): the two records, initialised with a steel
// section that carries a stiffness of its own (so a section used before the first calculation is
// not singular). Reset_Wall_Section_Records puts the initial values back (tests).
#pragma once

#include "beam/section.h"

// Slots 0 to 10 of the solver's table are the wall's; 11 to 14 stay null.
extern const TruvSectionOps Wall_Section_Ops;

TruvMaterial& Wall_Material_Record();
double* Wall_Section_Record();  // kSectionValueCount doubles

int Create_Section_Data(TruvSection* section, const TruvSectionOps* table, void* user);
int Copy_Section_Data(TruvSection* target, const TruvSection* source);
void Free_Section_Data(TruvSection* section);
int Read_Section_Data(std::FILE* file, TruvSection* section);
int Write_Section_Data(std::FILE* file, const TruvSection* section);
int Prepare_Section_Data(TruvSection* section);
int Split_Section_Data(TruvSection* section, double a, double b);
int Interpolate_Section_Data(TruvSection* target, const TruvSection* source, double x);
int Get_Material_Values(const TruvSection* section, TruvMaterial* record);
// The solver's four arguments: section, relative position, flag 0, record out.
int Wall_Section_Values(const TruvSection* section, double position, int flag, double* record);

void Reset_Wall_Section_Records();
