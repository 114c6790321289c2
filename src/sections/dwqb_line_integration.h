// The outline integration of the thin-walled section: every line result of the result buffer
// gets the exact polygon integrals of its outline pieces (the ten pieces of a line form one
// closed loop, so these are the integrals of the line's wall), its perimeter facing a cell or
// the outside, its centre-line strip values and its torsion constant; the whole section's
// sums then give the section-value record. Also the per-entry step of the shear-flow walk
// that carries the open shear flows of a line through its nodes.
//
// Owns no state: works on the buffer and value records that Dwqb_Results() points at (the
// driver sets them) and on the nodes' flow sums.
//
// Values of a line or group set here: 0 … 13 the polygon sums (MomentSums), 14 and 15 the
// smaller and larger end thickness, 18 … 23 the centre-line strip, 24 … 27 ∫t·y·z², ∫t·y³,
// ∫t·y²·z, ∫t·z³ of the strip, 45 the strip's torsion constant, 47 that with the roundings at
// connected ends, 48 the outline length facing no cell, 49 the length facing a cell.
#pragma once

#include "sections/dwqb_integrals.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"

inline constexpr int kValThickness = 14;   // 14, 15: smaller and larger end thickness
inline constexpr int kValThirdOrder = 24;  // 24 … 27
inline constexpr int kValTorsionJoints = 47;
inline constexpr int kValPerimeterOutside = 48;
inline constexpr int kValPerimeterCell = 49;

// The mark of a node that a shear sequence passed.
inline constexpr int32_t kNodePassed = 0x1000;

// Integrates every member of the all-lines group, then sums the whole-section group and
// builds the section-value and centroidal records from it. 1; nothing without a buffer.
int Integrate_Line_Results();

// The chord of a straight piece; for a curved piece the chords of its walk in twice its
// segment count.
double Outline_Piece_Length(const DwqbOutlinePiece* piece);

// The open flows of the entry's line for unit shear along the section's principal axes
// (section: its centroid and α), started from the flows gathered at the node where the entry
// starts (0 for a cut through a cell) and added to those at the node where it arrives. 1.
int Line_Open_Shear_Flow(const DwqbShearEntry* entry, const CentroidalValues* section);
