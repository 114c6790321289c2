// Fuzz target of text blocks and parameter records: blocks read one after the other, then
// the same bytes as parameter heads and records whose sizes come from the file; each head
// read is written and read again.
#include <cstdio>

#include "base/parameter_record.h"
#include "base/text_block.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

constexpr int kMaxItems = 256;

}  // namespace

void Fuzz_Text_Blocks(const std::string& bytes) {
  Reset_All_State();
  if (std::FILE* file = Fuzz_File(bytes)) {
    for (int k = 0; k < kMaxItems; ++k) {
      char* text = Read_Text_Block(file);
      if (!text) break;
      Free_Text_Block(text);
    }
    std::fclose(file);
  }
  if (std::FILE* file = Fuzz_File(bytes)) {
    for (int k = 0; k < kMaxItems; ++k) {
      ZEPParamHead head{};
      const bool read = ZEPParam_Read_Head(file, &head) == 1;
      if (read)
        if (std::FILE* out = std::tmpfile()) {
          ZEPParam_Write_Head(out, &head);
          std::rewind(out);
          ZEPParamHead again{};
          ZEPParam_Read_Head(out, &again);
          ZEPParam_Free_Head(&again);
          std::fclose(out);
        }
      ZEPParam_Free_Head(&head);
      if (!read) break;
    }
    std::fclose(file);
  }
  if (std::FILE* file = Fuzz_File(bytes)) {
    for (int k = 0; k < kMaxItems; ++k) {
      ZEPParam record{};
      ZEPParam_Init(&record);
      const bool read = ZEPParam_Read(file, 0, 0, 0, &record, kParamSizesFromFile) == 1;
      ZEPParam_Free(&record);
      if (!read) break;
    }
    std::fclose(file);
  }
  Reset_All_State();
}
