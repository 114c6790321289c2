// The table "Faktorisierung der Nachweisergebnisse": result values of one row of a result,
// each followed by the factorisation that produced it (its provenance slot written as text).
//
// A value comes from a column {source, index}: source 4 the minimum plane and 5 the maximum
// plane of an extreme result (element index x stride, provenance slot of the row's min,
// resp. max, side), 1 the plain values (provenance: the row's extra slot `index`); any other
// source, and a negative index, give 0 without provenance. Columns without a format are
// left out.
//
// Layout: the values are left-aligned in a label column of m display characters (mark-up
// does not count), m computed from the formatted values when the request gives none. The
// table is W = max(table width, m + 30) wide; the factorisation text takes what is left
// after the indent and the label, its continuation lines start under the text with "...".
//
// Owns no module state.
#pragma once

#include <cstdio>

struct ExtrInfo;
struct PVWSpalte;

// Option bits of the request.
inline constexpr int kFaktNoFrame = 0x1;     // the caller opens and closes the table
inline constexpr int kFaktIndent = 0x2;      // `indent` blanks in front of each line
inline constexpr int kFaktSkipZero = 0x4;    // no factorisation text for a value 0

struct Faktorisierung_Request {
  int options = 0;
  int text_options = 0;  // option bits of the provenance text (loads/extr_info.h)
  // Planes and values start at the row; an element of a plane lies at index x stride.
  const double* min_plane = nullptr;
  const double* max_plane = nullptr;
  int stride = 1;
  const double* values = nullptr;
  ExtrInfo* pool = nullptr;
  const PVWSpalte* columns = nullptr;
  const char* const* formats = nullptr;  // one printf format per column, null: left out
  int count = 0;
  int label_width = 0;  // below 1: the widest formatted value
  int table_width = 0;
  int indent = 0;
  const char* const* component_names = nullptr;  // handed to the provenance text
};

// 1 written; 0 without file, request, columns, formats or pool, with no columns, or when
// the file shows a write error.
int Write_Faktorisierung(std::FILE* file, int row, const Faktorisierung_Request* request);
