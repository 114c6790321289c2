// The check runs on the results of a wall beam calculation: after the calculation driver
// has written the check points of the wall ("sys2.xtr") and of the supports ("sys4.xtr"),
// Calc_Wall_Nachweise and Calc_Support_Nachweise bind the wall to the check engine for one
// pass over the current check set: the check points and result components, the evaluation
// of the check kinds (steel stresses, deflection maxima, geotechnical checks without values
// of their own) and the writers that also keep every check result as a result block of the
// stage for the wall's plots.
//
// Module state (wall_state.check_runs, wall_state.h): the maximum record of the running wall
// calculation (owned by the caller between Begin_Wall_Nachweis_Run and End_Wall_Nachweis_Run), the
// three check-kind layouts and the writer table of the run in progress, and the wall's own run
// settings (list mode, component count, result mask). Runs do not nest. Reset_Check_Runs clears
// everything (tests).
#pragma once

#include <cstdint>

#include "checkengine/nw_interface.h"

struct ComponentData;
struct ExtrInfoSlot;
struct ExtrInfo;
struct NachweisGruppe_Result;
struct PVWSpalte;

// The largest utilisation (or deflection) of the wall calculation and the values at its
// check point. Utilisation 2e100 marks a check that could not be made.
struct WallMaximum {
  double utilisation;
  double position;
  double normal_force;
  double spare;
  double shear_force;
  double moment;
  double sigma_max;
  double sigma_min;
  double tau;
  double sigma_v;
  double sigma_rd_u;
  double zero[2];
};

// The utilisation written where no design stress exists (unknown grade, factor 0).
inline constexpr double kNichtErmittelt = 2e100;

// Check values of a steel point, in MN/m².
enum StahlWert {
  kSwSigmaMin, kSwSigmaMax, kSwSigmaRdU, kSwTau, kSwSigmaV, kSwU, kSwZero1, kSwZero2, kSwU2,
  kStahlWerte
};
inline constexpr int32_t kStahlFlagsOhneTau = 0x2d00;
inline constexpr int32_t kStahlFlagsMitTau = 0x2f00;

void Begin_Wall_Nachweis_Run(WallMaximum* maximum);
void End_Wall_Nachweis_Run();
WallMaximum* Get_Wall_Maximum();

// The engine's check-type lookup of the wall run: steel, geotechnical or other layout.
const NwDataTypeHead* Get_Wall_Check_Descriptor(int32_t type_code);
const NwDataTypeHead* Get_Support_Check_Descriptor(int32_t type_code);
// 0 steel, 1 geotechnical, 2 other.
int Get_Wall_Check_Kind(int32_t type_code);

// Steel stresses of a point from its normal force, shear force and moment (kN, m) and the
// section per metre of wall (cm², cm³, cm²) under the design stress sigma_rd (MN/m²).
// din18800: the check follows DIN 18800-1, whose (749) lets the equivalent stress reach
// 1.1 sigma_Rd where both stresses are moderate; DIN EN 1993-1-1 6.2.1 (5) has no such
// allowance.
struct StahlPunkt {
  double n, v, m;
  double area, modulus, shear_area;
  double sigma_rd;
  bool din18800 = false;
};
// True for the steel checks after DIN 18800 (11, 12); false for DIN EN 1993-1 (211).
bool Is_Stahl_Din18800(int32_t type_code);
// The characteristic yield strength f_y,k (N/mm2) of the wall's steel grade, the grade the
// steel points are checked with; 0 when the grade gives none.
double Get_Wand_Streckgrenze(const ComponentData& c);
int32_t Calc_Stahl_Punkt(const StahlPunkt& p, double* values);
// The utilisation of a point with the edge stress |sigma| and the shear stress tau (N/mm2)
// by the rule of Calc_Stahl_Punkt, sigma_rd > 0.
double Stahl_Regel_U(double sigma, double tau, double sigma_rd, bool din18800);

// Evaluations the engine calls (NwResultOps of the check kinds).
int Eval_Stahl_Punkt(NwData* data, int32_t point, const double* state, double* values,
                     LastkollektivGruppe* collective, ExtrInfoSlot* slot);
int Eval_Stahl_Extremierung(NwData* data, int32_t point, int32_t component, int32_t side,
                            const double* state, double* values, Lastkollektiv* object,
                            ExtrInfoSlot* slot);
int Eval_Verformung_Punkt(NwData* data, int32_t point, const double* state, double* values,
                          LastkollektivGruppe* collective, ExtrInfoSlot* slot);
int Eval_Verformung_Extremierung(NwData* data, int32_t point, int32_t component, int32_t side,
                                 const double* state, double* values, Lastkollektiv* object,
                                 ExtrInfoSlot* slot);
int Merge_Stahl_Extrema(int32_t first, NwData* data, int32_t point, const double* values,
                        double* target, ExtrInfoSlot* slot, ExtrInfo* pool);

// Column selections of the result blocks of a check type (wall or support points,
// collective values or extremes).
const PVWSpalte* Get_Result_Columns(int support, int extremes, int32_t type_code, int* count);

// Case getters of the result-component descriptions: case number counted from 1.
int Get_Wall_Case_Values(int32_t, int32_t number, void*, ResultArray* view);
int Get_Support_Case_Values(int32_t, int32_t number, void*, ResultArray* view);
// Collective getters: the beam's load case of the current check's collective `number`.
int Get_Wall_Collective_Values(int32_t, int32_t number, void*, ResultArray* view);
int Get_Support_Collective_Values(int32_t, int32_t number, void*, ResultArray* view);

int Skip_Summary_Output(NachweisGruppe_Result* context);

// The runs; each returns the list mode it found (restored on return).
int Calc_Wall_Nachweise();
int Calc_Support_Nachweise();

// The wall's run settings.
int Xtr_List_Mode();
int Xtr_Component_Count();
int Xtr_Result_Mask();
void Set_Xtr_Result_Mask(int mask);

void Reset_Check_Runs();
