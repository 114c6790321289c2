// The plastic capacities of a thin-walled section through the strength analysis of the
// general cross section: the visitors that turn the outline pieces of the result buffer into
// a derived Querschnitt (one area group per wall line), the fit of the groups' initial strains
// to the warping ordinates, and the capacity search in one direction.
//
// Units: the thin-walled model works in cm, the derived section in m and kN/m². Coordinates go
// over with ×0.01; a capacity block brings the results back (value 3 ×10⁶, the two resultants
// ×10⁶ and ×10⁸ over the caller's scale).
//
// Owns no state: the build state belongs to the caller, and every setting of the section and
// of the strength analysis changed for a search is restored before returning.
#pragma once

#include <cstdint>

#include "xsection/section_model.h"

struct DwqbResultGroup;
struct DwqbLineResult;

inline constexpr int kCapacityBlockValues = 11;

struct CapacityBuildState {
  Querschnitt* section = nullptr;
  int32_t section_count = 0;
  int32_t line_count = 0;
  Materialwerte material{};             // the steel law of every line's group
  Querschnittsgruppe* group = nullptr;  // the area group the segments go into
  Querschnittsknoten* first = nullptr;  // first and last node of the open polygon
  Querschnittsknoten* last = nullptr;
  int32_t node_count = 0, edge_count = 0;
  double y_ref = 0.0, z_ref = 0.0;  // reference point of the warping ordinates (cm)
  // Sums of the line callback: ∫ω_r² dA, ∫ε² dA and the resultants ∫ε, ∫y·ε, ∫z·ε of the
  // fitted initial strain planes.
  double W_a = 0.0, W_b = 0.0, R0 = 0.0, R1 = 0.0, R2 = 0.0;
};

// Start visitor: a new section numbered with the raised section count. 1 when created.
int Begin_Capacity_Section(DwqbResultGroup* group, void* state);
// Segment callback of the outline walk: nodes and straight edges of the current area group.
// 0 when adding fails (the walk stops there).
int Outline_Segment_To_Section(double y1, double z1, double y2, double z2, double s1, double s2,
                               void* state);
// End visitor: makes the initial strains of all groups free of normal force and moments and
// gives them the quadratic sum of the warping ordinates. Returns 1.
int Fit_Capacity_Prestrain(DwqbResultGroup* group, void* state);

// Both blocks cleared (value 3 = −1), then filled by the searches without (block0) and with
// (block1) the biaxial moment in the direction φ about (y_r, z_r) in cm. Returns 0.
int Capacity_Values(Querschnitt* section, double* block0, double* block1, double scale, double y_r,
                    double z_r, double phi);
// One capacity search into block; 1 when it succeeded. The section's reference system is the
// caller's; options and saved_factors are what the section and the analysis had before.
int Capacity_In_Direction(Querschnitt* section, const Materialoptionen* options, double* block,
                          double scale, double y_r, double z_r, double phi,
                          const double* saved_factors, int flag);

// The derived capacity sections of the last calculation (outline method only). Section A is
// of the built-in steel (grade 5, f_y/1.1), section B of the material of the caller's key;
// both are built once and kept, a failed build is not retried until Dwqb_Clear or a new key.
//
// Module state (dwqb_capacity_sections.cpp): sections A and B with their failed flags, the
// steel law of A with its made flag, the key of B, and the limit cache (key, handle, failed).
// Release_Capacity_Sections deletes both sections and releases the cached handle;
// Reset_Dwqb_Capacity drops everything.
inline constexpr int kCapacityRecordValues = 2 * 4 * kCapacityBlockValues;

// Member visitor of the build walk: one material and one area group per line, the outline
// of a wall line as its closed polygon, and the group's initial strain plane fitted to the
// line's warping ordinates about the build state's reference point. 0 when adding fails.
int Dwqb_Line_Group(DwqbLineResult* line, int32_t kind, void* state);
// record: two halves of four blocks (directions 0, π/2, α, α + π/2 about the centroid).
// 1 when filled; else 0 with the record zeroed and its fourth value −1.
int Get_Capacity_Values(double* record);
// key: strength and modulus (kN/cm²), limit strain (‰), hardening ratio, option value.
Querschnitt* Get_Capacity_Section_B(const double* key);
Querschnitt* Get_Capacity_Section_B_Cached();
Querschnittsgruppe* Dwqb_Find_Section_Group(const Querschnitt* section, int32_t number);
void* Get_Limit_Handle(double* key);
void* Get_Cached_Limit_Handle();
int Dwqb_Call_Hook(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f);
void Release_Capacity_Sections();
// Deletes both sections and forgets the steel law and the cached handle without calling the
// table (tests).
void Reset_Dwqb_Capacity();
