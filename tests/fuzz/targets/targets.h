// Fuzz targets: one for each reader the program exposes to files. A target takes any bytes
// as the whole file, reads them with the program's own reader, and where the reader gives
// something back writes it and reads that again, so a damaged file can never crash, leak or
// run away. The targets are replayed over the seed corpus and the fixtures (with a few cuts
// and changed bytes of each) by the test executable test_fuzz under the sanitizers of the
// test build, on every ./test.sh; each is the one-function-of-the-bytes shape that a
// coverage-guided fuzzer calls.
//
// Owns no module state; each run starts from Reset_All_State (support/reset_all.h) of the
// executable that links the targets.
#pragma once

#include <span>
#include <string>
#include <vector>

struct FuzzTarget {
  const char* name;  // also the folder of its seeds under tests/fuzz/corpus/
  void (*run)(const std::string& bytes);
  // Files under tests/fixtures/ that are seeds too (folder/name).
  std::vector<std::string> fixtures;
};

std::span<const FuzzTarget> Fuzz_Targets();

// The bytes as a temporary file, positioned at its start; null when none can be made.
std::FILE* Fuzz_File(const std::string& bytes);

// A read-write-read target's comparison: when it fails, the message on standard error and
// an abort, the finding a fuzzer reports like a crash.
void Fuzz_Expect(bool holds, const char* what);

void Fuzz_Input_File(const std::string& bytes);
void Fuzz_Print_List(const std::string& bytes);
void Fuzz_Record_File(const std::string& bytes);
void Fuzz_Text_Blocks(const std::string& bytes);
void Fuzz_Class_Streams(const std::string& bytes);
void Fuzz_Load_Blocks(const std::string& bytes);
void Fuzz_Check_Blocks(const std::string& bytes);
void Fuzz_Output_Selections(const std::string& bytes);
void Fuzz_Fastener_Sizes(const std::string& bytes);
void Fuzz_Key_Files(const std::string& bytes);
void Fuzz_Section_Store(const std::string& bytes);
void Fuzz_Check_Input(const std::string& bytes);
void Fuzz_Annex_Sets(const std::string& bytes);
void Fuzz_Exchange_Calculation(const std::string& bytes);
void Fuzz_Exchange_Editor(const std::string& bytes);
void Fuzz_Group_Lists(const std::string& bytes);
void Fuzz_Check_Catalogue(const std::string& bytes);
void Fuzz_Point_Files(const std::string& bytes);
void Fuzz_Table_Formats(const std::string& bytes);
void Fuzz_Saved_Definitions(const std::string& bytes);
