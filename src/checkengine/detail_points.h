// Detail and control point lists: extra data for chosen check points (the detail-point
// list) and check nodes (the control-point list), each record with up to 18 integers and
// an optional comment, read from the sections "DETAILPOINTS" and "CONTROLPOINTS" of a file
// the application supplies. The detail pages look a point's or node's record up.
//
// Section forms (numbers separated by blanks; a record's integers are a count k, of which
// at most 18 are kept, followed by k integers; the rest of a record's line is skipped):
//   "DETAILPOINTS"   count line, then per control point: key, k, integers;
//                    count line, then per detail point: key, coordinates, k, integers.
//   "CONTROLPOINTS"  version (at most 1), then blocks until a type of 0 or less:
//                    type, count, then per record: key, switch 1, switch 2, an integer and
//                    the position on one line, a text block (base/text_block.h), k and
//                    integers on the next.
// Every record starts as a copy of its list's default record (without its comment) and
// belongs to the check point or node of the check information (nachweis_info.h) found by
// its key; a record whose point or node is not found is dropped. Counts are bounded by the
// bytes left in the file before anything is allocated.
//
// Module state (detail_points.cpp): the two lists with the comments their records own, and
// one default record per list (zero at start, the caller's default from the last reading).
// Reset_Detail_Points frees both lists and zeroes the defaults (tests).
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kDetailpunktInts = 18;
// Coordinates of a detail record kept for the look-up.
inline constexpr int kDetailpunktCoords = 20;

struct Detailpunkt {
  int32_t index;  // full-set index of the check point or node
  int32_t ints[kDetailpunktInts];
  int32_t section_type;  // "CONTROLPOINTS": type of the block read from
  int32_t number;        // "CONTROLPOINTS": key as written in the file
  int32_t switches;      // "CONTROLPOINTS": 1 first switch, + 2 second switch
  int32_t extra;         // "CONTROLPOINTS": the further integer
  float position;        // "CONTROLPOINTS": position along the member
  int32_t reserved;      // kept from the default record
  char* comment;         // owned by the list's record; null in a default record's copy
};

// The record of window point `point` (the point window's start is added), else the detail
// default record.
const Detailpunkt* Find_Detailpunkt(int point);
// The record of window node `node`, else the control default record.
const Detailpunkt* Find_Kontrollpunkt(int node);
// Frees every comment and empties both lists; the defaults stay.
void Free_Detail_Kontrollpunkte();

// Each reader first empties both lists and installs the given defaults (null: a zero
// record). 1 on success or when the section is absent; 0 on a read error (the records read
// so far stay).
// Key null: "DETAILPOINTS". Detail points carry as many coordinates as the check
// information's search coordinate count.
int Read_Detailpunkte(std::FILE* file, const char* key, const Detailpunkt* detail_default,
                      const Detailpunkt* control_default);
// As Read_Detailpunkte with `detail_coords` coordinates per detail point. With a second key
// the control points come from its section after a line "0" and carry `control_coords`
// coordinates (read, not used); the detail points then follow in the first key's section,
// again after a line "0", unless the first key is null or equal to the second.
int Read_Detailpunkte_Kombiniert(std::FILE* file, const char* key, int detail_coords,
                                 const Detailpunkt* detail_default, const char* key2,
                                 int control_coords, const Detailpunkt* control_default);
// Key null: "CONTROLPOINTS". Blocks of `detail_type` fill the detail-point list, those of
// `control_type` the control-point list; others are read and dropped.
int Read_Kontrollpunkte(std::FILE* file, const char* key, int detail_type,
                        const Detailpunkt* detail_default, int control_type,
                        const Detailpunkt* control_default);

void Reset_Detail_Points();
