// The result store: the numeric results of a calculation as blocks, each for a set of points
// (the wall's result points or its supports) and a set of cases (load cases, collectives,
// extremisations, checks), with values per point and case, int flags per point and case,
// values per point, and per case a number, a check number and a source object.
//
// All blocks of the process hang in one doubly linked list in creation order; a few routines
// work on separate lists taken out of the store. A block's arrays lie in one buffer in the
// order point values, case values, point-case flags, merged flags, case numbers, case check
// numbers, case sources, each aligned for its own type; the buffer is null when the block
// needs none. A block whose values come as min/max pairs holds per point all minima, then all
// maxima.
//
// Views are ResultArrays pointing into the block's buffer, so they feed the combination
// kernels directly.
//
// Module state (result_store.cpp): the store list and the serial counter, which only grows
// (Reset_Result_Store brings it back to 0 for tests).
#pragma once

#include "loads/result_array.h"

// Low 16 bits of a kind word.
inline constexpr int kBlockWallPoints = 1;
inline constexpr int kBlockSupportPoints = 2;

struct ResultBlock {
  int serial;
  int kind;      // low 16 bits the kind, high 16 bits (signed) a stage number
  int sub_kind;  // source code (value mod 100) and an owner's number (value / 100)
  void* buffer;
  int* point_case_flags;  // [case][point][k]
  double* point_values;   // [point][j]
  double* case_values;    // [case][point][j]
  int* case_numbers;      // [case], 1, 2, 3 ... at creation
  int* case_checks;       // [case], 0 at creation
  int* merged_flags;      // [case][k]
  void** case_sources;    // [case], null at creation
  int ints_per_point_case;
  int doubles_per_point;
  int doubles_per_point_case;
  int case_count;
  int point_count;
  int point_stride;  // doubles_per_point_case
  int case_stride;   // doubles_per_point_case * point_count
  ResultBlock* previous;
  ResultBlock* next;
};

// A list of blocks outside the store, or the store list saved aside.
struct ResultBlockList {
  ResultBlock* head;
  ResultBlock* tail;
};

// 0 stops a walk; a negative answer frees the block; a positive one goes on.
using ResultBlockFn = int (*)(ResultBlock* block, void* user);

// Counts below 0 are taken as 0. Appended to the store; null when memory fails.
ResultBlock* Create_ResultBlock(int kind, int sub_kind, int points, int ints_per_point_case,
                                int doubles_per_point, int doubles_per_point_case, int cases);
// The same block with its case values unset: for a caller that writes every one of them
// before anything reads the block. Everything else is cleared as above.
ResultBlock* Create_ResultBlock_Unset_Cases(int kind, int sub_kind, int points,
                                            int ints_per_point_case, int doubles_per_point,
                                            int doubles_per_point_case, int cases);
int Free_ResultBlock(ResultBlock* block);
void Free_All_ResultBlocks();
ResultBlock* Find_ResultBlock(int kind, int sub_kind);
// The store's first block (null when empty); the rest follow through `next`.
ResultBlock* First_ResultBlock();
int Count_ResultBlocks();
int Count_ResultBlock_Cases();
// The last answer (its magnitude), 0 when stopped, 1 when nothing was walked.
int Iterate_ResultBlock(ResultBlockFn callback, void* user);
// The bound mark: the last block of the store's leading run of blocks whose cases all have
// their sources, kept for the binding (result_sources.h) so that it need not walk that run
// again. Null when unknown; freeing the marked block moves the mark to the block before
// it, saving or restoring the store's list clears it, and whoever gives a case of a
// block in the run a null source must clear it.
ResultBlock* Get_ResultBlock_Bound_Mark();
void Set_ResultBlock_Bound_Mark(ResultBlock* block);
int Merge_ResultBlock_Flags(ResultBlock* block);

// Views: 1, or 0 with the view zeroed for a null block or an index outside its range.
int Get_ResultBlock_Fall(const ResultBlock* block, int fall, ResultArray* view);
int Get_ResultBlock_Fall_MinMax(const ResultBlock* block, int fall, ResultArray* view);
int Get_ResultBlock_Point(const ResultBlock* block, int fall, int point, ResultArray* view);
int Get_ResultBlock_Point_MinMax(const ResultBlock* block, int fall, int point,
                                 ResultArray* view);

// The store list aside and back: Save moves the store's blocks into the record and leaves
// the store empty; Restore frees the store, then takes the record's list (null: empty).
int Save_ResultBlock_List(ResultBlockList* list);
int Restore_ResultBlock_List(const ResultBlockList* list);

// Separate lists.
int Free_ResultBlock_In(ResultBlockList* list, ResultBlock* block);
int Free_ResultBlock_List(ResultBlockList* list);
// Moves every block of `other` behind `after` (the tail when null); 0 when `after` is not in
// `list`. `other` is emptied.
int Append_ResultBlock_List(ResultBlockList* list, ResultBlockList* other, ResultBlock* after);
// Moves every block of `other` in front of `before` (the head when null); 0 when `before` is
// not in `list`.
int Insert_ResultBlock_List(ResultBlockList* list, ResultBlockList* other, ResultBlock* before);
int Iterate_ResultBlock_List(ResultBlockList* list, ResultBlockFn callback, void* user);
// Blocks answered positive move into the returned list, those answered negative are freed.
ResultBlockList Extract_ResultBlocks(ResultBlockList* list, ResultBlockFn callback, void* user);

void Reset_Result_Store();
