// Text blocks: writing, reading and the two small string helpers of their callers.
//
// The reader trusts neither the announced length nor the pieces: it collects at most the
// announced number of bytes and at most kMaxPieces pieces, and allocates the result only
// for what it really read, so a damaged header cannot make it reserve or write more.
#include "base/text_block.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "base/alloc.h"
#include "base/text_file.h"
#include "base/tokens.h"

namespace {

constexpr std::size_t kPieceLength = 100;
// Read_Quoted_Chunk's buffer: room for pieces longer than the writer's own.
constexpr int kPieceBuffer = 256;
constexpr int kMaxPieces = 100000;
constexpr char kLineFeedMark = '\x01';

// True when the next non-blank byte opens a piece. That byte is left in the file either
// way, so a block with fewer pieces than announced does not eat the next line's first
// character.
bool piece_follows(std::FILE* file) {
  const int c = Skip_Blanks(file);
  if (c == EOF) return false;
  std::ungetc(c, file);
  return c == kQuoteOpen;
}

}  // namespace

int Write_Text_Block(std::FILE* file, const char* text) {
  if (file == nullptr) return 1;
  const std::size_t length = text != nullptr ? std::strlen(text) : 0;
  if (std::fprintf(file, "TXB%zu\n", length) < 0) return 1;
  for (std::size_t start = 0; start < length; start += kPieceLength) {
    std::string piece(text + start, std::min(kPieceLength, length - start));
    std::replace(piece.begin(), piece.end(), '\n', kLineFeedMark);
    if (Write_Quoted(file, piece.c_str()) != 0 || std::fputc('\n', file) == EOF) return 1;
  }
  return 0;
}

char* Read_Text_Block(std::FILE* file) {
  if (file == nullptr || Skip_Blanks(file) != 'T') return nullptr;
  long long announced = 0;
  if (std::fscanf(file, "XB%lld", &announced) != 1 || announced < 0 || announced > INT_MAX)
    return nullptr;
  auto remaining = static_cast<std::size_t>(announced);
  std::string text;
  char piece[kPieceBuffer];
  for (int pieces = 0; remaining > 0 && pieces < kMaxPieces; ++pieces) {
    if (!piece_follows(file)) break;
    const int n = Read_Quoted_Chunk(file, piece);
    if (n <= 0) break;
    const std::size_t take = std::min(static_cast<std::size_t>(n), remaining);
    std::replace(piece, piece + take, kLineFeedMark, '\n');
    text.append(piece, take);
    remaining -= take;
  }
  auto* result = static_cast<char*>(Mem_Malloc(__FILE__, __LINE__, "null", text.size() + 1));
  if (result == nullptr) return nullptr;
  std::memcpy(result, text.c_str(), text.size() + 1);
  return result;
}

char* Free_Text_Block(char* text) {
  Mem_Free(__FILE__, __LINE__, "null", text);
  return nullptr;
}

char* New_Text_Copy(const char* text, int n) {
  const std::size_t size = static_cast<std::size_t>(std::max(n, text != nullptr ? 0 : 1)) + 1;
  auto* copy = static_cast<char*>(Mem_Calloc(__FILE__, __LINE__, "null", size, 1));
  if (copy == nullptr) return nullptr;
  if (text == nullptr)
    copy[0] = '\n';
  else if (n > 0)
    std::memcpy(copy, text, strnlen(text, static_cast<std::size_t>(n)));
  return copy;
}

std::size_t Text_Storage_Size(const char* text) {
  return text != nullptr ? std::strlen(text) + 1 : 0;
}
