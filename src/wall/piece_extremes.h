// The course of the wall's deflection, shear and moment between its result points, for the
// min and max lines of the result tables and plots (the print hooks' pieceExtremes): the
// largest moment of a collective lies where its shear vanishes, mostly between two points.
//
// A check's extremes block holds per result point the minimum and the maximum of every wall
// component over the check's collectives. Between two neighbouring points (one element of
// the beam, or a part of one) each collective's values follow the element's polynomials:
// under the linear load of the earth pressure V is quadratic and M cubic with dM/dz = V, and
// the deflection is cubic with dw/dz = -φ (beam-axis components in kN, kNm, mm, mrad, m).
// Each is the cubic Hermite interpolant of its values and slopes at the two points, V the
// quadratic of its two values whose integral is M1 - M0. When the block is made, the
// collectives' values are at hand (the driver's load-case block of the check): each
// collective's stationary points inside a piece are found, the envelope of all collectives
// is evaluated there, and a piece's extremes of the min and of the max column are kept. A
// column is kept only where the envelope of the collectives' values at the points is the
// block's own, so a block made from other values keeps its point values.
//
// Module state (wall_state.piece_extremes): one entry per kept extremes block, found by the
// block's serial; the entries of blocks no longer in the store go when the next is kept.
// Reset_Piece_Extremes empties it.
#pragma once

#include <cstdint>

#include "resultout/print_hooks.h"

struct ResultBlock;

// Keeps the pieces' extremes of the check's extremes block `extremes` (18 minima, then 18
// maxima of the wall components per point) from the collectives' values in `cases` (the
// driver's load-case block over the same points).
void Keep_Piece_Extremes(const ResultBlock* extremes, const ResultBlock* cases);
// The pieces' extremes of column `column` (0 to 35) of the piece from point `point` to
// `point` + 1 of the block with serial `serial`; false where none was kept.
bool Get_Piece_Extremes(int serial, int point, int column, LinePieceExtremes* out);
// The largest magnitude of component `component` (0 to 17) between the points of the block
// with serial `serial`, over its min and max planes, and its depth; false where none was kept
// (the deflection check's w_max, which then keeps its point value).
bool Get_Largest_Magnitude(int serial, int component, double* value, double* z);
// The print hook: the piece between two beam vertices of the current result record.
bool Wall_Piece_Extremes(const Point* start, const Point* end, std::int32_t key,
                         LinePieceExtremes* out);
void Reset_Piece_Extremes();
