// The check information of a check-group run: the check points where every check is
// evaluated and the check nodes, each with a key, values and optional detail assignments,
// read from a point file ("sys2.xtr", "sys4.xtr"; layout in xtr_file.h) or built from a
// description.
//
// Check points carry their key index (the position of their key in the sorted key table,
// -1 when the table was full), the raw key as read (negative: the point delimits a group
// of points), a check-detail number and an extremisation-detail number (-1 = none) with
// the position of the assignment that gave it, values-per-point floats (for the wall beam
// the first is s in m) and an optional blob of bytes. Check nodes carry the same, their key
// stored as read; their first values are the coordinates x, y, z in m.
//
// A run sees a window of the full set (Set_Punkt_Window, Set_Knoten_Window): accessors and
// running numbers take indices relative to the window and answer null, -1 or 0 outside
// it; the look-ups search the full set and answer full-set indices.
//
// Module state (nachweis_info.cpp): the one process-wide NachweisInfo, and the four sorted
// detail-number lists of the run with their running numbers, which the check-group run
// builds; until then every rank is -1. Release_Nachweis_Info empties the information and
// keeps the sizes; Reset_Nachweis_Info brings everything back to a fresh process (tests).
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

// The points or the nodes of the check information.
struct NachweisSet {
  int count = 0;
  int width = 0;  // values per entry as stored
  std::vector<int> key_index;
  std::vector<int> raw_key;
  std::vector<int> detail;
  std::vector<int> detail_ordinal;
  std::vector<int> extr_detail;
  std::vector<int> extr_ordinal;
  std::vector<float> values;                     // count x width
  std::vector<std::vector<unsigned char>> blobs;  // empty: no blob
  // Key table: the registered keys sorted ascending, each with the ordinal of its first
  // appearance; at most key_capacity of them.
  int key_capacity = 0;
  std::vector<int> keys;
  std::vector<int> key_first;
  // Assignments read (a point assigned twice counts twice).
  int detail_count = 0;
  int extr_count = 0;
  int window_start = 0;
  int window_count = 0;
};

struct NachweisInfo {
  int values_per_point = 1;
  int values_per_node = 5;
  int node_coords = 2;    // coordinates shown per node
  int search_coords = 1;  // coordinates compared by the nearest-point look-ups
  NachweisSet points;
  NachweisSet nodes;
};

// Read access for the run, its pages and curve writers (the point grouping that the
// check types receive is points.key_index with points.keys.size() keys).
const NachweisInfo& Get_Nachweis_Info();

// Sizes the application sets before reading (negative values count as 0).
void Set_Nachweis_Values_Per_Point(int n);
void Set_Nachweis_Values_Per_Node(int n);
void Set_Nachweis_Node_Coords(int n);
void Set_Nachweis_Search_Coords(int n);

// Reads the check information from an open point file from its current position; 1 ok, 0
// on a damaged or short file or no memory. On failure the information holds the complete
// records read so far (the caller reports and releases).
int Read_Nachweis_Info(std::FILE* file);

// The description Build_Nachweis_Info takes the check information from. Getters answer 0
// on failure. The value getters receive an array of values-per-entry zeros; flags bit 0
// set marks an ordinary point, clear a group delimiter (its raw key becomes negative).
struct NachweisInfoDesc {
  int key_capacity = 0;
  int node_key_capacity = 0;
  int point_count = 0;
  int node_count = 0;
  int values_per_point = 1;
  int values_per_node = 5;
  int search_coords = 1;
  int node_coords = 2;
  // Assignments of the four kinds, each given as (code = detail number, index).
  int point_details = 0;
  int point_extr_details = 0;
  int node_details = 0;
  int node_extr_details = 0;
  std::function<int(int i, int* key, int* flags, double* values)> get_point;
  std::function<int(int j, int* key, int* flags, double* values)> get_node;
  std::function<int(int k, int* code, int* index)> get_point_detail;
  std::function<int(int k, int* code, int* index)> get_point_extr_detail;
  std::function<int(int k, int* code, int* index)> get_node_detail;
  std::function<int(int k, int* code, int* index)> get_node_extr_detail;
};

// 1 ok, 0 when a getter fails or is missing for a positive count, a count is negative or
// memory is short (what was built stays, as after a failed read).
int Build_Nachweis_Info(const NachweisInfoDesc* desc);
// Frees points, nodes, key tables and blobs; every count and window becomes 0.
void Release_Nachweis_Info();

// Windows: a negative start gives [0, min(total, start + count)); a start inside gives
// [start, start + min(count, total - start)); a start at or beyond the end an empty
// window at the end.
void Set_Punkt_Window(int start, int count);
void Set_Knoten_Window(int start, int count);
// Number of a window entry in texts: index + window start + 1.
int Punkt_Number(int i);
int Knoten_Number(int j);

// Accessors of window entries.
const float* Get_Nachweispunkt(int i);
const float* Get_Nachweispunkt_Werte(int i);
const float* Get_Nachweisknoten(int j);
const float* Get_Nachweisknoten_Werte(int j);
// The entry's bytes; null when it has none.
const std::vector<unsigned char>* Get_Punkt_Blob(int i);
const std::vector<unsigned char>* Get_Knoten_Blob(int j);
// 1 with the key and the values; 0 outside the window or without a key.
int Get_Punkt_Key(int i, int* key, const float** values);
int Get_Knoten_Key(int j, int* key, const float** values);
int Get_Punkt_Detail(int i);
int Get_Knoten_Detail(int j);
int Get_Punkt_ExtrDetail(int i);
int Get_Knoten_ExtrDetail(int j);

// The run's sorted detail-number lists, each number with its running number.
struct NachweisDetailList {
  std::vector<int> numbers;
  std::vector<int> ranks;
};
enum NachweisDetailListKind {
  kPunktDetailList,
  kKnotenDetailList,
  kPunktExtrDetailList,
  kKnotenExtrDetailList
};
void Set_Nachweis_Detail_Lists(std::array<NachweisDetailList, 4> lists);
void Clear_Nachweis_Detail_Lists();
const std::array<NachweisDetailList, 4>& Get_Nachweis_Detail_Lists();
// Running number of the entry's detail number in its list (first equal entry); -1 when
// the entry has none, it is not listed or the lists do not exist.
int Punkt_Detail_Rank(int i);
int Knoten_Detail_Rank(int j);
int Punkt_ExtrDetail_Rank(int i);
int Knoten_ExtrDetail_Rank(int j);

// Full-set index of the point with the key and a check-detail number (an
// extremisation-detail number, either) whose first search-coordinate values lie nearest to
// `position` (sum of squared differences; the first wins among equals); -1 when none.
int Find_Detail_Punkt(int key, const double* position);
int Find_ExtrDetail_Punkt(int key, const double* position);
int Find_AnyDetail_Punkt(int key, const double* position);
// Full-set index of the first node with the key and such a number; -1 when none.
int Find_Detail_Knoten(int key);
int Find_ExtrDetail_Knoten(int key);
int Find_AnyDetail_Knoten(int key);

// Everything back to a fresh process: empty information, default sizes, no detail lists.
void Reset_Nachweis_Info();
