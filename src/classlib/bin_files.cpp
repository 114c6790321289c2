// The library's table of open binary files and the existence test for paths.
//
// Module state: the 20 slots of open files (`files`). Invariant: a slot is either empty or
// holds a file that this module opened and has not closed.
#include "classlib/bin_files.h"

#include "base/component_files.h"

#include <unistd.h>

#include <algorithm>
#include <array>

namespace {

constexpr long kChunk = 16384;
constexpr const char* kModes[] = {"rb", "wb", "r+b"};

std::array<std::FILE*, kBinFileSlots> files{};

std::FILE* fileAt(int index) {
  if (index < 0 || index >= kBinFileSlots) return nullptr;
  return files[index];
}

int openSlot(const char* path, const char* mode) {
  const auto free = std::find(files.begin(), files.end(), nullptr);
  if (free == files.end()) return -1;
  std::FILE* f = std::fopen(Host_Path(path).c_str(), mode);
  if (!f) return -1;
  *free = f;
  return static_cast<int>(free - files.begin());
}

template <typename Buffer, typename Move>
long chunked(int index, Buffer buf, long n, Move move) {
  long total = 0;
  while (total < n) {
    const long piece = std::min(kChunk, n - total);
    const long moved = move(index, buf + total, piece);
    total += moved;
    if (moved != piece) break;
  }
  return total;
}

}  // namespace

bool fileExists(const char* path) { return path && access(Host_Path(path).c_str(), F_OK) == 0; }

void openComponentStream(std::fstream& stream, const char* suffix, std::ios::openmode mode) {
  char name[kComponentNameSize];
  if (Make_Component_Filename(name, suffix, kComponentNameSize) == nullptr) return;
  stream.open(Host_Path(name), mode);  // sets the fail bit itself when the open fails
}

int binFileOpenWrite(const char* path) { return openSlot(path, "wb"); }

int binFileOpen(const char* path, int mode) {
  if (mode < 0 || mode >= static_cast<int>(std::size(kModes))) return -1;
  return openSlot(path, kModes[mode]);
}

int binFileClose(int index) {
  std::FILE* f = fileAt(index);
  if (!f) return -1;
  files[index] = nullptr;
  return std::fclose(f) == 0 ? 0 : -1;
}

int binFileFlush(int index) {
  std::FILE* f = fileAt(index);
  if (!f) return -1;
  return std::fflush(f) == 0 ? 0 : -1;
}

long binFileRead(int index, void* buf, long n) {
  std::FILE* f = fileAt(index);
  if (!f) return -1;
  if (n <= 0) return 0;
  return static_cast<long>(std::fread(buf, 1, n, f));
}

long binFileWrite(int index, const void* buf, long n) {
  std::FILE* f = fileAt(index);
  if (!f) return -1;
  if (n <= 0) return 0;
  return static_cast<long>(std::fwrite(buf, 1, n, f));
}

long binFileReadChunked(int index, void* buf, long n) {
  return chunked(index, static_cast<char*>(buf), n, binFileRead);
}

long binFileWriteChunked(int index, const void* buf, long n) {
  return chunked(index, static_cast<const char*>(buf), n, binFileWrite);
}

long binFileSeek(int index, long offset, int whence) {
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  std::FILE* f = fileAt(index);
  if (!f || whence < 0 || whence > 2) return -1;
  if (std::fseek(f, offset, kWhence[whence]) != 0) return -1;
  return std::ftell(f);
}

int binFileSetBuffer(int index, char* buf, long size) {
  std::FILE* f = fileAt(index);
  if (!f) return -1;
  const int result = buf && size > 0 ? std::setvbuf(f, buf, _IOFBF, size)
                                     : std::setvbuf(f, nullptr, _IONBF, 0);
  return result == 0 ? 0 : -1;
}

void Bin_File_Reset() {
  for (int i = 0; i < kBinFileSlots; ++i) binFileClose(i);
}
