// The wall of one excavation stage as a beam: from the wall head (x = 0) to the theoretical
// foot (x = L, the stage's foot depth) with the anchors and supports of the stage as
// springs, a foot support by the stage's foot-support mode, and per row of the check's
// result group (a load collective) one load case carrying the earth-pressure row of the
// check's LoadModel and the line loads of the collective. Calc_Wall_Beam builds this model,
// runs the calculation driver (which calls the solver and, when asked, the check runs of
// check_runs.h) and, for two calculation modes, adjusts the passive earth pressure until the
// foot spring carries no force. The driver reaches the wall only through the hook table that
// Register_Wall_Beam_Hooks installs.
//
// Module state (beam_model.cpp): the stage, mode, group and model of the running
// calculation, its TruvSection (only during one call), the temporary action set (kept from
// one calculation to the next, so the result tables can name its load cases), the
// foot-spring depth of every stage and the number of wall beams (1). The result tables,
// readers and their buffers are beam_results.cpp's. Reset_Wall_Beam_State frees and clears
// both (tests).
//
// Every return of Calc_Wall_Beam leaves the user's action set current and the section
// released, also when the driver abandoned the calculation.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Beam_Calc_Settings;
struct Ergebnisgruppe;
struct LoadModel;
struct ResultTableDesc;
struct TruvSection;
struct WallData;
struct WallMaximum;
struct XtrPointDesc;
struct LastkollektivGruppe;

// Calculation modes.
enum WallBeamMode {
  kBeamOnce = 0,
  // the calculations with the mobilised earth resistance (wall design, deformations): a Blum
  // foot and a free earth support as in mode 2; another foot held at the passive resultant
  // with the passive adjustment until that support takes no force
  kBeamPassiveAtCentroid = 1,
  // the earth-resistance check: a Blum foot held at the toe with its passive pressure
  // mobilised until the toe takes no moment, a free earth support pinned at the toe with its
  // passive pressure mobilised until the pin takes no force; another foot held at the passive
  // resultant
  kBeamOnce2 = 2,
  kBeamPassiveAtFoot = 3,      // passive adjustment, foot reaction at L
  kBeamWithoutPassive = 4,
};

// Kind 1, 2 or 3 runs the checks on the results (into `maximum`); 0 only calculates.
// Answers the driver's result; 0 after an abandoned calculation, a singular system or a
// failed support definition.
int Calc_Wall_Beam(Ergebnisgruppe* group, LoadModel* model, int stage, int mode, int kind,
                   WallMaximum* maximum);
int Calc_Wall_Beam_Kollektive(Ergebnisgruppe* group, LoadModel* model, int stage, int mode);
// True when the last Calc_Wall_Beam had more rows than the beam analysis takes load cases
// (Wall_Beam_Row_Limit): the rows beyond the limit have no results, so nothing may be checked
// or iterated on them.
bool Wall_Beam_Cut();
// True when the last Calc_Wall_Beam scaled the passive pressure of its load model (the
// passive adjustment, the calculation without passive pressure, the mobilisation at the toe of
// a Blum foot or a free earth support in modes 1 and 2): the model is no longer the one its
// build made.
bool Wall_Beam_Changed_Model();
// The solver's first event of the solution's status (a singular or unstable system, no
// convergence) when the last wall calculation found no solution on it; empty otherwise.
const std::string& Wall_Beam_Failure();
int Wall_Beam_Row_Limit();
// True when the last Calc_Wall_Beam found no solution because its wall needed more than
// kTruvMaxElements elements (a wall some kilometres long).
bool Wall_Beam_Elements_Cut();
// The rows (0-based collectives) of the last Calc_Wall_Beam whose passive adjustment ended by
// its bound of adjustments with a foot reaction above the tolerance: their results do not
// rest on a settled passive pressure. Empty after a settled adjustment and in other modes.
struct UnsettledRow {
  int row = 0;
  double reaction = 0.0;  // kN/m, the foot reaction left
  int adjustments = 0;
};
const std::vector<UnsettledRow>& Wall_Beam_Unsettled_Rows();
// The last calculation without passive pressure (mode 4): each row's passive resultant that it
// left out (kN/m, the model's resultant over its passive factor, that is zul E_p); empty after
// the other modes. And the depth of the last calculation's support at the passive resultant
// (in mode 4 the one that takes the soil's place), 0 without one.
const std::vector<double>& Wall_Beam_Withheld_Passive();
double Wall_Beam_Centroid_Support_Depth();
// The bound of adjustments per row (tests force a tiny one); 0 gives the program's own.
void Set_Passive_Adjustment_Bound(int adjustments);

// The steps of Calc_Wall_Beam before the calculation: stage, mode, group and model become
// current, the temporary action set becomes Cur_Einwirkungsgruppe, the material and section
// records are filled and the section gets its supports (the answer of Define_Wall_Supports).
// Release_Wall_Beam undoes it: section freed, the user's action set current again.
int Setup_Wall_Beam(Ergebnisgruppe* group, LoadModel* model, int stage, int mode);
// The stage (index from 0) of the beam calculation in progress, -1 outside one: the one place
// the calculation driver's hooks, whose signatures have no room for it, read the stage from.
int Wall_Beam_Stage();
const TruvSection* Get_Wall_Beam_Section();
void Release_Wall_Beam();

// Supports of the running calculation on its section: 1, or 0 without section or when a
// spring cannot be added.
int Define_Wall_Supports();
// Relative position of the foot spring for the foot-support mode; stores its depth.
double Get_Foot_Spring_Pos(int foot_mode);
// The depth of the foot support in the stage's last beam calculation (the foot, or the spring
// that replaces it; 0-based stage), 0 before any.
double Get_Foot_Spring_Depth(int stage);
int Count_Lager_Punkte();
int Get_Wall_Beam_Count();

// Hooks of the calculation driver (beam_results.cpp holds those of the result tables).
int Init_Beam_Calc_Settings(Beam_Calc_Settings* settings);
int Define_Wall_Section();
// True when the wall of the record carries the section the beam needs: area and moment of
// inertia above 0 (a sheet pile or soldier pile whose values were never taken has none).
bool Wall_Section_Given(const WallData& wall);
// The beam's stiffness of the wall per metre: the modulus E (kN/m²) and the moment of inertia
// (cm⁴/m) it calculates with, for the document to state.
void Wall_Beam_Stiffness(const WallData& wall, double* e, double* inertia);
// The concrete a bored-pile wall is calculated with: no input grade reaches the beam or the
// wall's self-weight, which take C25/30 (its E_cm) and reinforced concrete of 25 kN/m³.
inline constexpr const char* kBoredPileConcrete = "C25/30";
inline constexpr double kBoredPileUnitWeight = 25.0;  // kN/m³
int Define_Wall_Springs();
int Get_BoundCond_Values(void* object, double* values, double* matrix);
int Get_Extra_Point_Count();
int Get_Extra_Point(int j, int zero, double* x, int zero2, int zero3);
int Is_Beam_Collective_Check(int check_type);
int Get_Constant_Zero();
TruvSection* Get_Beam_Section_At(TruvSection* point_section);
// The loads item by item (beam_loads.cpp).
int Get_Wall_Load_Item(void* record, int* kind, double* xa, double* start_point,
                       double* start_values, double* xe, double* end_point, double* end_values,
                       int item);
// The same items from the row's collected rows (horizontal and vertical ordinates).
int Get_Wall_Load_Item_Sammel(void* record, int* kind, double* xa, double* start_point,
                              double* start_values, double* xe, double* end_point,
                              double* end_values, int item);
int Get_Wall_Point_Load(void* record, int* kind, double* x, int* type, double* point,
                        double* values);
int Write_Nachweis_Input_Extra(std::FILE* file);
int Process_Wall_Result_File(int arg);
int Process_Support_Result_File(int arg);

// --- Result tables and readers (beam_results.cpp) ---------------------------------------------

// Component positions of the solver value vectors: bit 28 marks an entry derived from the
// load model (15 vertical, 16 horizontal collected ordinate, 17 zero).
inline constexpr int kDerivedEntry = 1 << 28;
inline constexpr int kWallComponents = 18;
inline constexpr int kSupportComponents = 6;

void Init_Wall_Result_Components();
void Init_Wall_Extr_Result_Components();
void Init_Support_Result_Components();
void Init_Support_Extr_Result_Components();
void Select_Lastkollektiv_Result(LastkollektivGruppe* collective);
// The tables as built: count, positions and factors (tests and the diagrams).
int Get_Wall_Component_Table(int extremes, const int** positions, const double** factors);
int Get_Support_Component_Table(int extremes, const int** positions, const double** factors);

const double* Get_Wall_Values(int row, int point);
const double* Get_Kollektiv_Wall_Values(int point);
const double* Get_Support_Values(int row, int point);

int Fill_Wall_Point_Desc(XtrPointDesc* desc);
int Fill_Support_Point_Desc(XtrPointDesc* desc);
int Fill_Wall_Result_Desc_Lastfall(ResultTableDesc* desc, const char** file);
int Fill_Wall_Result_Desc_Extremierung(ResultTableDesc* desc, const char** file);
int Fill_Wall_Result_Desc_Lastkollektiv(ResultTableDesc* desc, const char** file);
int Fill_Support_Result_Desc_Lastfall(ResultTableDesc* desc, const char** file);
int Fill_Support_Result_Desc_Extremierung(ResultTableDesc* desc, const char** file);
int Fill_Support_Result_Desc_Lastkollektiv(ResultTableDesc* desc, const char** file);

// Readers over the results of the last calculation: rows are its load cases, that is the
// rows of the group. 0 when there is no such row or point (out unchanged). k is a component
// of the table read. The wall table (Get_Foot_Value at the wall's last point, the foot;
// Get_Wall_Value_At): 0 to 2 the displacements u, w (mm) and the rotation (mrad), 3 to 5
// the forces N, Q and M, all in element axes; 6 to 8 the displacements and 9 to 11 the
// forces in beam axes; 12 to 14 the bedding reactions; 15 and 16 the collected vertical and
// horizontal ordinates. The support table (Get_Support_Value_At): 0 to 2 the displacements,
// 3 the horizontal and 4 the vertical reaction, 5 the moment, in beam axes.
int Get_Foot_Value(int row, int k, double* out);
int Get_Foot_Moment(int row, double* out);
int Get_Wall_Value_At(int row, int k, double z, double* out);
int Get_Support_Value_At(int row, int k, double z, double* out);
// The first point of the support results at depth z (within 1e-6), or -1. The points are
// those of every load case: a table over the load cases finds a support's point once.
int Find_Support_Point(double z);
// Get_Support_Value_At at a point Find_Support_Point answered (0 for a point of -1).
int Get_Support_Value_At_Point(int row, int k, int point, double* out);
int Count_Wall_Result_Rows();

// Collected ordinates of a model row at depth z: out[0] vertical, out[1] horizontal, out[2]
// 0. side -1 takes a row starting at z, +1 a row ending at z, 0 only rows enclosing z.
void Get_Erddruck_Ordinaten_At(const LoadModel* model, int row, double z, int side,
                               double* out);

// The model the derived entries read (set by Calc_Wall_Beam for its duration).
void Set_Wall_Result_Model(const LoadModel* model);
void Reset_Wall_Results();

void Reset_Wall_Beam_State();
// Fills the driver's hook table with the wall's functions.
void Register_Wall_Beam_Hooks();
