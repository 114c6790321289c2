// Print hooks of the result tables: what the tables call around writing a print file or a
// table, and what they ask of the values between the result points of a line piece, filled
// by the program that owns the print file and the results (the wall, through the composition
// root). The tables never call upward by link.
//
// Module state (print_hooks.cpp): the registered record; unset entries answer the empty
// defaults. Reset_Result_Print_Hooks returns to them (with the library's reset).
#pragma once

#include <cstdint>

class Point;

// The smallest and largest value of one value key on a line piece, its ends included, and
// where each lies as a fraction of the piece (0 at its start point, 1 at its end point).
struct LinePieceExtremes {
  double lo, loAt, hi, hiAt;
};

struct ResultPrintHooks {
  // Before a print file or a table is written: a text and the number of steps.
  void (*beginPrintProgress)(const char* text, int steps);
  // After the writing, with the final value (0.0).
  void (*endPrintProgress)(double value);
  // The temporary print file could not be made or written.
  void (*showPrintFileError)();
  // The extremes of value `key` on the piece from `start` to `end` where the owner knows the
  // course between the two points (an element's polynomial): an extreme of a moment lies
  // where the shear vanishes, not at the nearer point. False (and `out` untouched) where it
  // knows the values at the points only.
  bool (*pieceExtremes)(const Point* start, const Point* end, std::int32_t key,
                        LinePieceExtremes* out);
};

void Register_Result_Print_Hooks(ResultPrintHooks hooks);
// The registered hooks with every unset entry replaced by its default.
ResultPrintHooks Get_Result_Print_Hooks();
void Reset_Result_Print_Hooks();

// Call through the registered hooks.
void Begin_Print_Progress(const char* text, int steps);
void End_Print_Progress(double value);
void Show_Print_File_Error();
bool Line_Piece_Extremes(const Point* start, const Point* end, std::int32_t key,
                         LinePieceExtremes* out);
