// Fuzz target of the versioned record files: records of every field kind read one after the
// other until the first error.
#include <cstdio>

#include "base/memory.h"
#include "base/record_file.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

constexpr double kProgramVersion = 5.0;
constexpr int kMaxRecords = 64;

// One record of every field kind; false at the first error.
bool read_record() {
  char c = 0;
  int i = 0;
  double d = 0;
  char text[kDFileTextMax + 1];
  char* counted = nullptr;
  const bool ok = DFile_Read_Field(&c, 'c', 0, 0) == 0 && DFile_Read_Field(&i, 'i', 0, 0) == 0 &&
                  DFile_Read_Field(&d, 'd', 0, 0) == 0 &&
                  DFile_Read_Field(text, 's', 0, 0, sizeof text) == 0 &&
                  DFile_Read_Field(text, 't', 1.5, 0, sizeof text) == 0 &&
                  DFile_Read_Counted_Text(&counted, 0, nullptr) == 0 &&
                  DFile_Read_Text_Default(text, 2.0, "vorher", sizeof text) == 0 &&
                  DFile_Skip_Field('d') == 0 && DFile_Read_Int() >= 0;
  Free_Block(&counted);
  return ok;
}

}  // namespace

void Fuzz_Record_File(const std::string& bytes) {
  Reset_All_State();
  std::FILE* file = Fuzz_File(bytes);
  if (!file) return;
  if (DFile_Read_Begin(file, kProgramVersion) == 0) {
    for (int k = 0; k < kMaxRecords; ++k) {
      const int version = DFile_Read_Struct_Version(kProgramVersion);
      const bool ok = version == 0 && read_record();
      DFile_End_Struct();
      if (!ok) break;
    }
  }
  std::fclose(file);
  Reset_All_State();
}
