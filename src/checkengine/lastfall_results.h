// Reading load-case result files (layout in lastfall_file.h): the header and the load-case
// codes once, then the values of a range of points for all load cases into one buffer,
// from which views per load case or per point are handed to the engine's getters.
//
// The header words are taken as: N load cases in use, a reserved word, P points, C values
// per point, D doubles per load case (at least P * C) and the data offset O. Every count
// is bounded by the file before anything is allocated: the N codes must lie before O, O
// inside the file and the N blocks of D doubles after it. A block of the buffer holds, per
// load case, K points of the stride S = max(C, width) doubles, a point's values beyond C
// zero.
//
// Errors of the views are errors of the calculation (severity 3 in the calculation error
// log, which abandons the calculation when its restart point is armed); a file that does
// not exist is no error, a damaged one makes the opening answer 0 with the record empty.
//
// LastfallResults is owned by its caller; it closes its file when it ends, also when the
// calculation is abandoned through it. Module state: none.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

struct LastfallReadOptions {
  const char* mode = "rb";
  // Codes appended to those read; their blocks are not in the file and stay zero.
  std::vector<int32_t> extra_codes;
};

struct LastfallResults {
  LastfallResults() = default;
  ~LastfallResults();
  LastfallResults(const LastfallResults&) = delete;
  LastfallResults& operator=(const LastfallResults&) = delete;

  std::FILE* file = nullptr;
  int load_count = 0;  // L: load cases that Read_Lastfall_Block loads (set by the caller)
  int file_cases = 0;  // N: load cases the file holds
  int cases = 0;       // N + extra codes
  int points = 0;      // P
  int values = 0;      // C
  int per_case = 0;    // D
  int offset = 0;      // O
  std::vector<int> numbers;  // code mod kLastfallKindFactor, one per case
  std::vector<int> kinds;    // code / kLastfallKindFactor
  long long size_hint = 0;   // max(C, P * C, cases * D, 1)
  // The loaded block.
  int width = 0;  // W
  int first = 0;  // F
  int count = 0;  // K
  int stride = 0;  // S = max(C, W)
  long long block_case = 0;  // K * S doubles per load case in memory
  std::vector<double> buffer;
};

// What a getter of the engine receives: `count` rows of `stride` doubles from `values`;
// `value` is handed through from the request.
struct LastfallBlockView {
  const double* values = nullptr;
  int count = 0;
  int value = 0;
  int stride = 0;
};

// Called for each loaded load case (from 0) and each point of the block (its index in the
// file) with the point's row of S doubles; 0 fails the read.
using LastfallVisitor = std::function<int(int case_index, int point, double* row)>;

// Opens the component file `name` with the options' mode (null: the defaults), releases
// what the record held, reads and checks the header and the codes and appends the extra
// codes. 1 also when the file cannot be opened (nothing loaded); 0 on a damaged header, a
// short read or no memory, with the record empty and its file closed.
int Open_Lastfall_Results(const char* name, const LastfallReadOptions* options,
                          LastfallResults* record);
int Open_Lastfall_Results_Default(const char* name, LastfallResults* record);
// Sets the block's width, first point and point count and allocates its zeroed buffer of
// max(K * S * cases, W) doubles; 0 when first + count exceeds P, an argument is negative
// or the buffer cannot be had.
int Alloc_Lastfall_Block(int width, int first, int count, LastfallResults* record);
// Frees the old buffer, allocates a new one as above and reads the values of points
// first .. first + count - 1 of the first L load cases (those of the extra codes stay
// zero), then shows every row to the visitor (when given). 0 on failure, the buffer freed.
int Read_Lastfall_Block(int width, int first, int count, LastfallResults* record,
                        const LastfallVisitor& visitor);
// The view of load case `number` (from 1) of the block, whose load-case number must be
// `code` (when codes are stored): count rows from its first point. count <= 0 gives an
// empty view and 1. Otherwise an error is reported and the answer is 0.
int Get_Lastfall_View(int code, int number, const LastfallResults* record, int count, int value,
                      LastfallBlockView* view);
// The same for the block's point `point` alone (count 1).
int Get_Lastfall_Point_View(int code, int number, int point, const LastfallResults* record,
                            int count, int value, LastfallBlockView* view);
// The error "Fehler beim Lesen der Lastfallergebnisse (LF <code>) !!!" (without the code
// when it is not positive) in the calculation error log; answers 0 when the log returns.
int Report_Lastfall_Read_Error(int code);
void Free_Lastfall_Block(LastfallResults* record);
// Frees the block and the codes, closes the file and clears the header fields (the load
// count L is the caller's and stays).
void Close_Lastfall_Results(LastfallResults* record);
// The calculation driver's call after it has released a run's check information. It has
// nothing to reset: the wall program keeps its load-case results in memory, every
// LastfallResults record is its caller's and closes its file when it ends, and no
// file-based results are kept between runs. The call stays so that a program of the family
// that keeps such results between runs resets them at the same place.
void Reset_Lastfall_Results();
