// The EC3 block as a whole (see ec3_steel.h): its two parts, the variant, the section of an
// annex file and the two forms of the older single annex file.
//
// Owns Stahl_NAD_EC3.
#include "annex/ec3_steel.h"

#include <initializer_list>

#include "annex/block_fields.h"
#include "annex/section_search.h"

void Init_NAD_EC3(NadEC3* block) {
  if (block == nullptr) return;
  block->variant = 0;
  Init_NAD_EC3_1(&block->general);
  Init_NAD_EC3_8(&block->connection);
}

void Init_NAD_EC3_Deutschland(NadEC3* block) {
  if (block == nullptr) return;
  block->variant = 1;
  Init_NAD_EC3_1_Deutschland(&block->general);
  Init_NAD_EC3_8_Deutschland(&block->connection);
}

int Write_NAD_EC3(std::FILE* file, const NadEC3* block) {
  if (file == nullptr || block == nullptr) return 0;
  std::fputs(" EC3-1 Parameter\n", file);
  const int general = Write_NAD_EC3_1(file, &block->general);
  std::fputs(" EC3-8 Parameter\n", file);
  const int connection = Write_NAD_EC3_8(file, &block->connection);
  return general == 1 && connection == 1 && !std::ferror(file) ? 1 : 0;
}

int Read_NAD_EC3(std::FILE* file, NadEC3* block, int mode) {
  if (file == nullptr || block == nullptr) return 1;
  Init_NAD_EC3(block);
  block->general.format = 0;
  block->connection.format = 0;
  if (mode == 0) {
    if (Find_NAD_Section(file, " EC3 Parameter", "#NAD", nullptr) == 1) {
      if (!Nad_Read_Int(file, &block->variant)) return 1;
    } else {
      // The oldest form: a general part and the six joint factors of EN 1993-1-8, without a
      // format number of their own (the connection part keeps format 0).
      if (Find_NAD_Section(file, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
      if (!Nad_Read_Int(file, &block->variant)) return 1;
      if (Read_NAD_EC3_1(file, &block->general) != 0) return 1;
      NadEC3_8& c = block->connection;
      for (double* factor : {&c.gamma_m3, &c.gamma_m4, &c.gamma_m5, &c.gamma_m6_ser, &c.gamma_m7,
                             &c.gamma_m3_ser})
        if (!Nad_Read_Double(file, factor)) return 1;
      return 0;
    }
  }
  if (Find_NAD_Section(file, " EC3-1 Parameter", "#NAD", nullptr) != 1) return 1;
  if (Read_NAD_EC3_1(file, &block->general) != 0) return 1;
  if (Find_NAD_Section(file, " EC3-8 Parameter", "#NAD", nullptr) != 1) return 1;
  return Read_NAD_EC3_8(file, &block->connection);
}

void Set_NAD_EC3_Variant(NadEC3* block, int variant) {
  if (block != nullptr) block->variant = variant;
}

int Differs_NAD_EC3(const NadEC3* a, const NadEC3* b) {
  if (a == nullptr || b == nullptr) return 1;
  const int general = Differs_NAD_EC3_1(&a->general, &b->general);
  const int connection = Differs_NAD_EC3_8(&a->connection, &b->connection);
  return general != 0 || a->variant != b->variant || connection != 0 ? 1 : 0;
}

void Copy_NAD_EC3(NadEC3* target, const NadEC3* source) {
  if (target == nullptr || source == nullptr) return;
  Copy_NAD_EC3_1(&target->general, &source->general);
  Copy_NAD_EC3_8(&target->connection, &source->connection);
}

int Check_NAD_EC3_Switches() { return 0; }
