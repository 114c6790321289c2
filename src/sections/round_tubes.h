// The round-tube table of the cross-section chooser: 55 outer diameters, each with the range
// of its wall thicknesses in a list of 38 thicknesses (1.0 to 65.0 mm); 1237 pairs in all,
// the round tubes of the profile library.
//
// Owns no module state.
#pragma once

inline constexpr int kRoundTubeDiameters = 55;
inline constexpr int kRoundTubeThicknesses = 38;

// The diameter text (right-aligned in 6 characters) and the thickness text (4 characters).
const char* Round_Tube_Diameter_Text(int diameter);
const char* Round_Tube_Thickness_Text(int thickness);
// First and last thickness index of a diameter (false for an index out of range).
bool Round_Tube_Range(int diameter, int* first, int* last);

// The library name of the tube ("R114.3X6.3"), read from the profile library; " ??? " when
// the indices are out of range or the library has no such tube. `name` holds 16 characters.
void Get_Round_Tube_Name(int diameter, int thickness, char* name);
// Parses "R<d>X<t>" and finds its indices; the outputs are -1 until found; the list
// position is the thickness index minus the diameter's first index. 1 when both were found.
int Find_Round_Tube(const char* name, int* diameter, int* position, int* thickness);
// Brings both indices into range; returns the list position of the thickness.
int Clamp_Round_Tube_Indices(int* diameter, int* thickness, int* position);
void Fill_Round_Tube_Diameters(int list, int colour);
void Fill_Round_Tube_Thicknesses(int diameter, int list, int colour);
