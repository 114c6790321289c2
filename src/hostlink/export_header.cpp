// The header object and the block-end objects of the export file (see export_object.h).
//
// Module state: the one block-end object of the process. It is made by the first
// Write_ZEPExport_End and kept; every write sets its id to the block it closes, so two
// writers must not interleave. Reset_Export_Block_End frees it (tests).
#include <cstring>

#include "base/alloc.h"
#include "hostlink/export_object.h"
#include "platform/winlib/environment.h"

namespace {

ZEPExportObject* block_end = nullptr;

constexpr int32_t kHeaderInts = 3;
constexpr int32_t kHeaderTexts = 6;

}  // namespace

void Reset_Export_Block_End() {
  Free_ZEPExport_Object(block_end);
  block_end = nullptr;
}

ZEPExportObject* Create_ZEPExport_Header() {
  ZEPExportObject* header =
      Create_ZEPExport_Object(kExportHeader, 1, 0, "ZEPExportObject_Header", 0, nullptr);
  if (header == nullptr) return nullptr;
  if (!ZEPParam_Resize(&header->values, kHeaderInts, 0, kHeaderTexts)) {
    Free_ZEPExport_Object(header);
    return nullptr;
  }
  header->values.ints[0] = 1;
  header->values.ints[1] = CurOb_Application_Number();
  header->values.ints[2] = CurOb_Object_Id();
  // The identity of the running component in the order the readers expect; a text the
  // window library does not give stays absent and is written as «».
  const char* const identity[kHeaderTexts] = {CurOb_Filername(),    CurOb_Basicname(),
                                              CurOb_Suffixname(),   CurOb_Programname(),
                                              CurOb_Programstring(), CurOb_Versionstring()};
  for (int32_t i = 0; i < kHeaderTexts; ++i)
    header->values.texts[i] = Mem_Strdup(__FILE__, __LINE__, "null", identity[i]);
  return header;
}

int Write_ZEPExport_Header(std::FILE* file, ZEPExportObject* header) {
  if (file == nullptr) return 0;
  if (header != nullptr) return Write_ZEPExport_Object(file, header);
  ZEPExportObject* made = Create_ZEPExport_Header();
  if (made == nullptr) return 0;
  const int written = Write_ZEPExport_Object(file, made);
  Free_ZEPExport_Object(made);
  return written;
}

ZEPExportObject* Read_ZEPExport_Header(std::FILE* file) {
  ZEPExportObject* header = Read_ZEPExport_Object(file);
  if (header == nullptr) return nullptr;
  if (header->head.type != kExportHeader ||
      !ZEPParam_Resize(&header->values, kHeaderInts, 0, kHeaderTexts)) {
    Free_ZEPExport_Object(header);
    return nullptr;
  }
  return header;
}

int Write_ZEPExport_End(std::FILE* file, int32_t block) {
  if (file == nullptr) return 0;
  if (block_end == nullptr) {
    block_end = Create_ZEPExport_Object(kExportBlockEnd, block, -1, "End_Of_ZEPExportBlock", 0,
                                        nullptr);
    if (block_end == nullptr) return 0;
  }
  block_end->head.id = block;
  return Write_ZEPExport_Object(file, block_end);
}
