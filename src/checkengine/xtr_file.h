// Writers of the binary result files: the point files "sys2.xtr" and "sys4.xtr" through
// which the calculation driver hands the wall's result points and support points to the
// check runs, in a plain and an extended form, and files of fixed records.
//
// Point file (every word 4 bytes, little-endian, packed):
//   word 0          key capacity; in the extended form the blob flag | kXtrExtendedForm
//   [extended only] key capacity
//   point count n, node key capacity (0), node count (0)
//   n records      key (int32), m values as IEEE single-precision floats (the doubles of
//                  the description narrowed: about seven significant digits survive); in
//                  the extended form with a positive blob flag, a byte count (int32) and
//                  that many bytes
//   k              assignment count (int32), then k pairs (point index, code)
// The reader is Read_Nachweis_Info (nachweis_info.h); the node part it also accepts is never
// written here. A key capacity that holds the bit of the extended form cannot stand in word
// 0: the plain writer writes such a description in the extended form, without blobs.
//
// A record passes through a buffer of one key and kXtrMaxValues doubles, so a description
// with more values per point is refused before any file is made. Every writer answers 1 on
// success and 0 otherwise without a message (the reading side reports); a getter that
// fails ends the writing with the partial file left behind.
//
// Owns no module state.
#pragma once

#include <cstdint>
#include <functional>

// Values per point a record buffer holds.
inline constexpr int kXtrMaxValues = 11;
// Bit of word 0 that marks the extended form; in an assignment code it marks an
// extremisation-detail number.
inline constexpr int32_t kXtrExtendedForm = 0x10000000;
inline constexpr int32_t kXtrExtrDetailCode = 0x10000000;

struct XtrPointRecord {
  int32_t key = 0;
  double values[kXtrMaxValues] = {};
};

struct XtrAssignment {
  int32_t point = 0;
  int32_t code = 0;
};

// The description of a plain point file. Getters answer 0 on failure.
struct XtrPointDesc {
  // How many key runs the reader must be ready to register (at least the number of runs
  // of equal keys in the record sequence).
  int key_capacity = 0;
  int point_count = 0;
  int values_per_point = 0;
  int assignment_count = 0;
  std::function<int(int index, XtrPointRecord* record)> get_point;
  std::function<int(int index, XtrAssignment* assignment)> get_assignment;
};

// The description of an extended point file: per point an optional blob of bytes, and two
// assignment lists written one after the other (the code of each assignment says its kind).
struct XtrPointDescEx {
  int blob_flag = 0;  // positive: every point record carries a byte count and its bytes
  int key_capacity = 0;
  int point_count = 0;
  int values_per_point = 0;
  int first_count = 0;
  int second_count = 0;
  std::function<int(int index, XtrPointRecord* record)> get_point;
  // The point's bytes: a count of 0 or less writes no bytes.
  std::function<int(int index, int32_t* length, const void** bytes)> get_blob;
  std::function<int(int index, XtrAssignment* assignment)> get_first;
  std::function<int(int index, XtrAssignment* assignment)> get_second;
};

// A file of `count` records of `length` bytes each, without a header.
struct XtrRecordDesc {
  int count = 0;
  int length = 0;
  std::function<const void*(int index)> get_record;
};

// The plain point file as the component file `suffix` (mode "wb").
int Write_Xtr_File(const char* suffix, const XtrPointDesc* desc);
// The extended point file.
int Write_Xtr_File_Ex(const char* suffix, const XtrPointDescEx* desc);
// The fixed-record file; 0 also when a getter gives null.
int Write_Record_File(const char* suffix, const XtrRecordDesc* desc);
