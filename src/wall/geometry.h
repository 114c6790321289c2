// The stage geometry in centimetres, shared by the earth-pressure model, the input print
// list, the system plot and the screen display: the wall as a rectangle, the terrain on the
// earth side with its berms, slope and loaded length, and the excavation block in front of
// the wall. Origin at the wall foot, y upwards; a level z (m below the wall head) lies at
// y = H - 100 z. No state.
#pragma once

struct Boeschung;
struct WallData;

// The x of the wall's axis (cm) in the terrain model and the system plot; the surface loads'
// distances are measured from it.
inline constexpr double kWallX = 40.0;

// Places of a surface load's reference point, start and length in its LastbildDaten.
inline constexpr int kLbReference = 1;  // ints: 0 in front of the wall, 1 wall head, k + 1 berm k
inline constexpr int kLbStart = 0;      // values: start distance a (m)
inline constexpr int kLbLength = 2;     // values: length l (m), -1 when not given

// Width of the wall in the plots (cm): sheet-pile profile height, soldier-pile flange width,
// bored-pile diameter; 0 for any other kind.
double Wand_Breite(const WallData& wall);

// Six points: (left, 0), (left, H), (right, H), (right, 0), (centre, H), (centre, 0).
void Build_Wand_Rechteck(double centre, double* x, double* y, double width, double height);

// The terrain outline of the earth side; x and y need room for 2 × berms + 6 points.
int Build_Gelaendeumriss(int* count, double* x, double* y, const double* wall_x,
                         const double* wall_y, int stage, int berm_count, const Boeschung* berms,
                         double y_beta_100, double beta_degrees, double end_length);

// The excavation block: four points; count is set to 4.
int Build_Aushubumriss(int* count, double* x, double* y, const double* wall_x,
                       const double* wall_y, double depth_100);

// Where the horizontal line at level y meets the last terrain segment of an outline of
// `count` points (the two closing points not counted as terrain); 1 with *x set, else 0.
int Intersect_Gelaende_Horizontale(double level, const double* x, const double* y, int count,
                                   double* out_x);
// The same for the segment from the wall point (x0, y0) to (x1, y1).
int Intersect_Wand_Horizontale(double level, double x0, double y0, double x1, double y1,
                               double* out_x);
