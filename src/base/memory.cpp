// Tracked memory (see memory.h).
//
// Owns the spare bytes and the block count. Every block is made or resized through
// Mem_Realloc with this file's name, so a block made here may be handed to the
// wrappers and back.
#include "base/memory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <malloc.h>

#include "base/alloc.h"
#include "base/fatal_exit.h"
#include "base/messages.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

namespace {

std::int32_t spare_bytes = 0;
std::int32_t block_count = 0;

}  // namespace

void Out_Of_Memory_End(OutOfMemoryNotice notice, int status) {
  if (notice == OutOfMemoryNotice::SessionBox) {
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
    Draw_Message();
  } else {
    Msg_Printf("%s", "Speicher nicht aussreichend!");
  }
  Fatal_Exit(status);
}

void Exit_No_Memory() { Out_Of_Memory_End(OutOfMemoryNotice::Line, EXIT_FAILURE); }

void* Check_Memory(void* pointer) {
  if (pointer == nullptr) Exit_No_Memory();
  return pointer;
}

void* Realloc_Block(void* block, std::size_t length, int zero) {
  const std::size_t total = length + static_cast<std::size_t>(spare_bytes);
  if (total == 0) return nullptr;
  void* fresh = Check_Memory(Mem_Realloc(__FILE__, __LINE__, "null", block, total));
  if (zero) std::memset(fresh, 0, total);
  if (block == nullptr) ++block_count;
  return fresh;
}

void* Alloc_Block(std::size_t length) { return Realloc_Block(nullptr, length, 1); }

std::size_t Block_Room(const void* block) {
  if (block == nullptr) return 0;
  const std::size_t usable = malloc_usable_size(const_cast<void*>(block));
  const auto spare = static_cast<std::size_t>(spare_bytes);
  return usable > spare ? usable - spare : 0;
}

char* Strdup_Block(const char* text) {
  char* copy = Mem_Strdup(__FILE__, __LINE__, "null", text);
  if (copy != nullptr) ++block_count;
  return copy;
}

void Free_Block(void** holder) {
  if (*holder == nullptr) return;
  Mem_Free(__FILE__, __LINE__, "null", *holder);
  --block_count;
  *holder = nullptr;
}

void Set_Block_Extra(int n) { spare_bytes = n > 0 ? n : 0; }

void Reset_Block_Count() { block_count = 0; }

int Get_Block_Count() { return block_count; }

double** Alloc_Row_Table(void* block, int rows, int columns) {
  if (rows <= 0 || columns <= 0) return nullptr;
  const std::size_t r = static_cast<std::size_t>(rows);
  const std::size_t c = static_cast<std::size_t>(columns);
  // The cells follow the row pointers, so a new row count moves every cell: a resized
  // table starts at zero like a new one rather than with shifted values.
  void* table = Realloc_Block(block, r * sizeof(double*) + r * c * sizeof(double), 1);
  double** row = static_cast<double**>(table);
  double* cells = reinterpret_cast<double*>(row + r);
  for (std::size_t i = 0; i < r; ++i) row[i] = cells + i * c;
  return row;
}

void Grow_Double_Array(int n, double** array, const double* values) {
  if (n <= 0) return;
  const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(double);
  const double* old = *array;
  double* grown = static_cast<double*>(Realloc_Block(*array, bytes, 0));
  // Values taken from the array itself were moved along by the resize.
  if (values != nullptr && values != old) std::memmove(grown, values, bytes);
  *array = grown;
}
