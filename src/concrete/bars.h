// Reinforcing-bar arithmetic: the standard bar diameters, bar counts and areas for a
// required area, spacings along a line and on a circle, axis distances, and the EC 2
// names of the BSt 500 steels.
//
// Lengths and diameters in metres and areas in m², unless a caller passes other
// consistent units. Areas of bars are rounded to 6 decimals where a search compares them,
// so that a count found once is found again from the rounded value.
//
// Owns no module state. The wall does not call these; the design programs of other hosts
// do.
#pragma once

struct BetonstahlDIN1045_1;

inline constexpr int kBarDiameters = 10;
// The standard diameters, ascending: 6 to 32 mm.
extern const double Bar_Diameters[kBarDiameters];

// Index 0 "B500A", 1 "B500B" with the values of BSt 500 (A) / (B); any other index leaves
// the record alone.
void Init_Betonstahl_B500(BetonstahlDIN1045_1* record, int index);

// The largest standard diameter strictly below d (0.032 for anything above it); -1 for d
// at or below the smallest.
double Next_Smaller_Bar_Diameter(double d);
// Distance of the bar axis from the face: cover + stirrup + d/2, for bundles (two bars or
// more) cover + stirrup + d.
double Calc_Axis_Distance(double cover, double stirrup, int bars_per_bundle, double d);
// ⌈A / (π d²/4)⌉; 0 for a diameter of 0.
int Count_Bars_For_Area(double area, double d);
// ⌈(A - A0) / (|n| π d²/4)⌉ groups of n bars; 0 when a group has no area.
int Count_Bar_Groups_For_Area(double area, double d, int bars_per_group, double present);
// n π d²/4, rounded to 6 decimals.
double Calc_Bars_Area(int count, double d);
// n bundles of m bars: n π m d²/4, not below 0.
double Calc_Bundle_Area(int count, int bars_per_bundle, double d);
// π d²/(4 s) rounded to 6 decimals; 0 for |s| below 1e-8.
double Calc_Bar_Area_Per_Length(double spacing, double d);
// The same in hundredths of v = 100 π d²/(4 s), down to a half hundredth when the fraction
// of v exceeds 0.4999, else down to the hundredth; 0 for |s| below 1e-8.
double Calc_Bar_Area_Per_Length_Rounded(double spacing, double d);
// Index of the first standard diameter whose m groups of n bars reach the area; -1 when
// none does.
int Find_Bar_Diameter_For_Area(double area, int bars_per_group, int groups);
// The first pair (count, diameter index) that covers the area with m groups, counts from
// `count` upwards and for each count the diameters from `first` to `last`. 0 when found;
// 1, with *count_out 0 and *index_out -1, for an area that is not finite and positive,
// m <= 0, indexes outside 0..9 or first > last, or when no count up to
// kMaxBarSearchCount suffices.
inline constexpr int kMaxBarSearchCount = 100000;
int Find_Bar_Count_And_Diameter(double area, int count, int first, int last, int groups,
                                int* count_out, int* index_out);
// Bars over a length at spacing s: ⌊L/s + 1⌋, at least 2 (also for s <= 0).
int Count_Bars_Over_Length(double length, double spacing);
// Bars that fit into a width besides the two at the faces: ⌊(b - 2c - d)/(d + a)⌋, 0 when
// d + a exceeds b - 2c - d.
int Count_Extra_Bars_In_Width(double width, double cover, double clear_spacing, double d);
// L/(n - 1); 1e100 for n < 2.
double Calc_Bar_Spacing(int count, double length);
// The chord 2 r sin(π/n) between n bars on a circle; 1e100 for n < 1.
double Calc_Circle_Bar_Spacing(int count, double radius);
// π / arcsin(s/(2r)) cut to an integer; 0 for s <= 0 or s > 2r.
int Count_Bars_On_Circle(double spacing, double radius);
