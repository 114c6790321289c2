// Earth pressure per layer and load: turns one excavation stage of the wall record into the
// side models of the earth-pressure library, runs the library and keeps its results in the
// rows of a LoadModel (load_model.h).
//
// Calling order for one row: Init_Load_Model once for the model; per row
// Build_Erddruck_Aktivseite and Build_Erddruck_Passivseite; per load case Add_Lastfall_Aktiv
// then Calc_Lasten_Aktiv, Add_Lastfall_Passiv then Calc_Lasten_Passiv; then the library's
// Calc_Erddruck_Seite for each side and the resultant. The library computes on one
// process-wide working copy of a side, so these operations run one at a time, and a row is
// built completely before the next model is initialised.
//
// Module state (wall_state.earth_model, wall_state.h): the terrain model of the stage last
// initialised, in cm with y upwards and the origin at the wall foot (the wall's axis at x = 40;
// outline point 4 is the wall head, point 5 the foot), and the two side-parameter records the wall
// record points to. Every Init_Load_Model rebuilds the terrain model. Reset_Earth_Model_State
// clears it.
//
// Values written into the wall record: the foot depth and the narrow-body values of both
// side parameters, the unit weights of water and the seepage gradients of both sides, the
// least unit weight the seepage leaves in front (seepage_heave_weight), the terrain slope
// extremes, and the lengthened last soil layer when the foot lies below it.
#pragma once

#include "earthpressure/earth_side.h"

struct Aushubzustand;
struct Bodenschicht;
struct ComponentData;
struct LoadModel;
struct LastbildDaten;

// Places of a surface load's values in its LastbildDaten besides those of geometry.h.
inline constexpr int kLbLengthGiven = 2;  // ints: 1 when the length is given
inline constexpr int kLbBlock = 3;        // ints: 1 for a block load of width b
inline constexpr int kLbShape = 4;        // ints: earth-pressure shape
inline constexpr int kLbLayerMode = 5;    // ints: 1 layer by layer, 0 averaged
inline constexpr int kLbDepth = 1;        // values: depth offset below the reference (m)
inline constexpr int kLbQ = 3;            // values: intensity q (kN/m2)
inline constexpr int kLbH = 4;            // values: horizontal load H (kN/m)
inline constexpr int kLbWidth = 5;        // values: block width b (m)

// --- Terrain model and sides -------------------------------------------------------------

int Init_Load_Model(int stage, LoadModel* model, int n);
int Build_Gelaendemodell(int stage);
// `factor` scales the minimum earth pressure after DIN 4085 (GEO-2), `permanent_factor`
// the compaction pressure: the collective's factor of permanent actions (1 for the
// characteristic model).
int Build_Erddruck_Aktivseite(int row, int stage, LoadModel* model, double factor,
                              double permanent_factor);
int Build_Erddruck_Passivseite(int row, int stage, LoadModel* model);

// True when the stage's water pressure carries the seepage (the option is on and the two
// ground-water levels differ): its gradients then follow the wall's real foot, the
// theoretical foot depth plus the pile-driving allowance.
bool Seepage_Follows_Foot(const ComponentData& c, const Aushubzustand& s);

// Share of active earth pressure of a stage's approach (0..6; F for 6).
double Get_Erddruck_Anteil(int approach, double f);
// Wall-friction ratio delta/phi of a setting (0, 1/3, 1/2, 2/3, 1; any other 2/3).
double Get_Wandreibungsfaktor(int setting);
// The wall friction angle (degrees, taken positive) that the passive side of a stage takes
// in the soil layer b: the layer's given angle, else that of the passive setting, whose
// setting 5 is the rule phi - 2.5 up to 30 degrees and 27.5 above.
double Get_Passiv_Wandreibungswinkel(const ComponentData& c, const Bodenschicht& b);
// The soil-item array with the layer containing `depth` (from the side's surface) split
// there; *count is updated. The array is resized (it may move): only the one returned is valid.
ErddruckSchicht* Split_Erddruck_Schichten(ErddruckSchicht* layers, int* count, double depth);

// --- Loads -----------------------------------------------------------------------------------

// One surface load (lengths in cm) as surface-load items; returns the item array.
struct Flaechenlast {
  double a = 0.0;      // start distance from the reference point
  double b = 0.0;      // depth offset below the reference point
  double c = 0.0;      // length (when given)
  double d = 0.0;      // block width (for a block load)
  int setting = 0;     // the load case's first setting
  double q = 0.0;
  double h = 0.0;
  double factor = 1.0;
  int reference = 1;   // 0 in front of the wall, 1 the wall head, k + 1 the end of berm k
  int shape = 0;
  int layer_mode = 1;
  int length_given = 0;
  int block = 0;
};
// The angle at which block loads spread sideways on their way to the wall (degrees): the
// wall's setting within the 30 to 45 degrees its dialog keeps, a value outside them taken at
// the nearer limit. The calculation uses it and the input list prints it.
double Block_Load_Spread_Angle(const ComponentData& c);
// The surface load of a load record (kind 0) with the load case's first setting and a factor.
Flaechenlast Make_Flaechenlast(const LastbildDaten& data, int setting, double factor);
ErddruckLastelement* Add_Flaechenlast_Elemente(const Flaechenlast& load,
                                               ErddruckLastelement* items, int* count,
                                               int* second_count);

int Add_Lastfall_Aktiv(int row, int stage, LoadModel* model, int lastfall, double factor,
                       int water);
int Add_Lastfall_Passiv(int row, int stage, LoadModel* model, int lastfall, double factor);
int Calc_Lasten_Aktiv(int row, LoadModel* model, double factor);
// True when the load case carries the soil weight in the stage.
bool Lastfall_Mit_Bodeneigengewicht(int lastfall, int stage);
// True when the load case carries the water pressure (the layers' load of kind 3) in the stage.
bool Lastfall_Mit_Wasserdruck(int lastfall, int stage);
int Calc_Lasten_Passiv(int row, LoadModel* model, double factor);

// The side's records of a row merged into its ordinate rows (Calc_Erddruck_Seite with the
// wall's side parameters); the row's minimum-pressure table is renewed with them.
void Calc_Load_Model_Seite(int aktiv, int row, LoadModel* model);

// The characteristic model: one row per load case active in the stage that holds a load.
int Build_Erddruck_Lastfaelle(int stage, LoadModel* model);

// The terrain model of the current stage (tests and the plots of a stage).
struct Gelaendemodell {
  double wall_x[6], wall_y[6];
  int count;  // terrain points, the two closing points included
  double x[100], y[100];
  double excavation_x[4], excavation_y[4];
};
const Gelaendemodell& Get_Gelaendemodell();

void Reset_Earth_Model_State();
