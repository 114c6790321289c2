// The result buffer of the thin-walled section's outline method: result groups (the whole
// section, all lines, one group per connected part), line results and shear entries, and the
// section's value records that the stages read.
//
// Grouping: the whole-section group's members are the part groups; the all-lines group's
// members are all line results, part after part; each part group's member array is the slice
// of the all-lines array that holds its own lines, and its shear entries likewise a slice of
// the all-lines group's. The driver lays the buffer out and fills it; the records are plain
// data, so tests build small buffers by hand.
//
// Module state (dwqb_results.cpp): which buffer and which value records the stages see, and
// the line evaluators of the shear-flow stage. Null until a calculation (or a test) sets
// them; Reset_Dwqb_Results drops the references.
#pragma once

#include <cstdint>

#include "sections/dwqb_integrals.h"
#include "sections/dwqb_model.h"

inline constexpr int kDwqbResultValues = 50;  // values of a group or a line
inline constexpr int kDwqbLineExtras = 28;    // further doubles of a line result
inline constexpr int32_t kDwqbGroupKind = 3;

// Numbers of the values of a group or line that several stages share.
inline constexpr int kValCentreArea = 18;  // 18 … 23: A, ∫y, ∫z, ∫y², ∫yz, ∫z² of the centre-line strips
inline constexpr int kValOmega = 28;       // 28 … 34: ∫ω, ∫yω, ∫zω, ∫ω², ∫ωy², ∫ωyz, ∫ωz²
inline constexpr int kValFlows = 35;       // 35 … 40: resultants of the unit, second and warping flows
inline constexpr int kValTorsion = 45;     // 45, 46: torsion constant shares
// Further doubles of a line: the sectorial ordinates at its start and end (0 and twice the
// area swept by the course after the outline integration), the reference point of its
// warping values, the first and the second flow and the warping shear flow (each: start,
// end, then the deviations from the straight line between them at τ = −0.6, −0.2, 0.2, 0.6),
// the torsion flow at its start and end, and ∫ds/t, ∫q1/t ds, ∫q2/t ds, ∫q_w/t ds.
inline constexpr int kExtraOmega = 0;
inline constexpr int kExtraReference = 2;
inline constexpr int kExtraFlow1 = 4;
inline constexpr int kExtraFlow2 = 10;
inline constexpr int kExtraWarpingFlow = 16;
inline constexpr int kExtraTorsionFlow = 22;
inline constexpr int kExtraFlexibility = 24;
inline constexpr int kExtraFlowOverT = 25;  // 25 … 27: q1, q2, q_w

// Flags of a shear entry.
inline constexpr int32_t kShearForward = 0x1;
inline constexpr int32_t kShearBackward = 0x2;
inline constexpr int32_t kShearCellCut = 0x10000;
inline constexpr int32_t kShearStartFree = 0x20000;
inline constexpr int32_t kShearStartCell = 0x30000;
inline constexpr int32_t kShearLast = 0x40000;

struct DwqbShearEntry {
  int32_t flags;
  DwqbLine* line;
};

// A group's members are groups (kind 3) or line results; both begin with the kind word.
struct DwqbResultGroup {
  int32_t kind;
  int32_t count;
  int32_t shear_count;
  int32_t cells;
  void** members;
  DwqbShearEntry* shear;
  double values[kDwqbResultValues];
};

struct DwqbLineResult {
  int32_t kind;  // 2 for an auxiliary line, else the method flag
  int32_t count;
  int32_t field_1, field_2;
  DwqbLine* line;
  DwqbShearEntry* shear;
  double values[kDwqbResultValues];
  double extra[kDwqbLineExtras];
};

// The section's shear centre and warping values.
struct ShearCentreValues {
  double y_M, z_M;
  double omega_min, omega_max;
  double I_w;
  double I_w_total;  // I_ω with the two pole-transfer terms
  double D, E;
  double r_w;
};

// The flows of a line at τ (q1, q2, q_T, torsion factor, 1/t) and its warping values (ordinate,
// pole y, z, warping flow, 1/t); the caller clears v. Set by the shear-flow stage.
using DwqbFlowAtFn = int (*)(const DwqbLine* line, double* v, double tau, int angle_kind,
                             double angle, int scaled);
using DwqbStressAtFn = int (*)(const DwqbLine* line, int reference_kind, double* v, double tau,
                               double y, double z, int normalised);

struct DwqbResults {
  DwqbResultGroup* section = nullptr;  // the whole-section group
  DwqbResultGroup* lines = nullptr;    // the all-lines group
  OutlineValues* outline = nullptr;    // the section-value record
  CentroidalValues* centroidal = nullptr;
  ShearCentreValues* shear_centre = nullptr;
  DwqbFlowAtFn flow_at = nullptr;
  DwqbStressAtFn stress_at = nullptr;
};

DwqbResults& Dwqb_Results();
void Reset_Dwqb_Results();
