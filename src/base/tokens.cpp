// Token input and output: framed names, delimited texts, trimming, bounded copies,
// keyword lines and whole lines.
//
// All readers go byte by byte through getc (the line reader takes the runs of bytes the
// stream holds, in the same order), so no reader ever holds more than its buffer and none
// depends on a line length limit of the run time. A carriage return before a line feed
// belongs to the line end.
#include "base/tokens.h"

#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/text_file.h"
#include "platform/winlib/environment.h"

namespace {

// The table handed to the window library: a count, then the standard-library file
// functions in the order the library expects.
struct StdioTable {
  std::int32_t count;
  const void* functions[18];
};

template <class F>
const void* address(F* function) {
  return reinterpret_cast<const void*>(function);
}

const StdioTable kStdioTable = {
    18,
    {address(&::fopen), address(&::fclose), address(&::fread), address(&::fwrite),
     address(&::ferror), address(&::fscanf), address(&::fprintf), address(&::fseek),
     address(&::ftell), address(&::fsetpos), address(&::fgetpos), address(&::fgets),
     address(&::fgetc), address(&::fputs), address(&::fputc), address(&::ungetc),
     address(&::sscanf), address(&::sprintf)},
};

// Keywords are compared by at most this many leading characters.
constexpr int kKeywordMax = 100;

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The stream held for one whole line: its bytes are then taken without the lock each getc
// would take and give back again, which was most of the cost of scanning a file for a
// keyword line. The bytes and their order are those getc gives.
class LineLock {
 public:
  explicit LineLock(std::FILE* file) : file_(file) {
#if defined(_WIN32)
    _lock_file(file_);
#else
    flockfile(file_);
#endif
  }
  ~LineLock() {
#if defined(_WIN32)
    _unlock_file(file_);
#else
    funlockfile(file_);
#endif
  }
  LineLock(const LineLock&) = delete;
  LineLock& operator=(const LineLock&) = delete;
  int next() {
#if defined(_WIN32)
    return _getc_nolock(file_);
#else
    return getc_unlocked(file_);
#endif
  }

 private:
  std::FILE* file_;
};

// Stores up to `size` - 1 characters of the rest of the line and reads the line end; the
// characters beyond are dropped. Returns the number stored, or -1 when the file ended
// before any character or line end was read.
int read_line_into(std::FILE* file, char* buffer, int size) {
  LineLock stream(file);
  const long long room = size - 1;
  long long stored = 0;
  long long total = 0;
  int last = EOF;
  bool read = false;  // a character or the line end
  for (;;) {
#ifdef __GLIBC__
    // The bytes the stream holds up to the line end at once, as getc would take them one by
    // one from the same place: the search for a keyword line reads whole files this way.
    char* const from = file->_IO_read_ptr;
    if (from != nullptr && from < file->_IO_read_end) {
      const std::size_t held = static_cast<std::size_t>(file->_IO_read_end - from);
      char* const line_end = static_cast<char*>(std::memchr(from, '\n', held));
      const std::size_t n = line_end != nullptr ? static_cast<std::size_t>(line_end - from) : held;
      if (n > 0) {
        if (stored < room) {
          const std::size_t kept =
              std::min<std::size_t>(n, static_cast<std::size_t>(room - stored));
          std::memcpy(buffer + stored, from, kept);
          stored += static_cast<long long>(kept);
        }
        total += static_cast<long long>(n);
        last = static_cast<unsigned char>(from[n - 1]);
      }
      read = true;
      file->_IO_read_ptr = line_end != nullptr ? line_end + 1 : file->_IO_read_end;
      if (line_end != nullptr) break;
      continue;
    }
#endif
    const int c = stream.next();
    if (c == EOF) break;
    read = true;
    if (c == '\n') break;
    if (stored < room) buffer[stored++] = static_cast<char>(c);
    ++total;
    last = c;
  }
  if (!read) {
    buffer[0] = '\0';
    return -1;
  }
  if (last == '\r' && stored == total) --stored;
  buffer[stored] = '\0';
  return static_cast<int>(stored);
}

}  // namespace

void Register_Stdio_Table(void) { ZEPSetStdioFctPtr(&kStdioTable); }

int Skip_Blanks(std::FILE* file) { return file != nullptr ? Skip_White_Space(file) : EOF; }

int Read_Quoted(std::FILE* file, char* buffer) {
  if (buffer == nullptr) return 0;
  buffer[0] = '\0';
  if (Skip_Blanks(file) != kQuoteOpen) return 0;
  int n = 0;
  for (int c = std::getc(file); c != EOF && c != kQuoteClose; c = std::getc(file)) {
    // The 100th byte without a closing mark is read and dropped, the rest stays.
    if (n == kQuotedMax) break;
    buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}

int Read_Quoted_Full(std::FILE* file, std::string* text) {
  if (text == nullptr) return 0;
  text->clear();
  if (Skip_Blanks(file) != kQuoteOpen) return 0;
  for (int c = std::getc(file); c != EOF && c != kQuoteClose; c = std::getc(file))
    text->push_back(static_cast<char>(c));
  return static_cast<int>(text->size());
}

int Write_Quoted(std::FILE* file, const char* text) {
  return Write_Delimited(file, text, kQuoteOpen, kQuoteClose);
}

int Read_Delimited(std::FILE* file, char* buffer, int size, int open, int close) {
  if (file == nullptr || buffer == nullptr || size <= 0) return -1;
  buffer[0] = '\0';
  if (Skip_Blanks(file) != (open & 0xFF)) return 0;
  int n = 0;
  for (int c = std::getc(file); c != EOF && c != (close & 0xFF); c = std::getc(file))
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  return n;
}

int Write_Delimited(std::FILE* file, const char* text, int open, int close) {
  if (file == nullptr) return 1;
  if (std::fputc(open & 0xFF, file) == EOF) return 1;
  if (text != nullptr && text[0] != '\0' && std::fputs(text, file) == EOF) return 1;
  if (std::fputc(close & 0xFF, file) == EOF) return 1;
  return 0;
}

int Trim_String(char* text, int flags) {
  if (text == nullptr) return 0;
  int length = static_cast<int>(std::strlen(text));
  if (flags & kTrimTrailing) {
    while (length > 0 && is_space(static_cast<unsigned char>(text[length - 1]))) --length;
    text[length] = '\0';
  }
  if (flags & kTrimLeading) {
    int start = 0;
    while (start < length && is_space(static_cast<unsigned char>(text[start]))) ++start;
    if (start > 0) {
      std::memmove(text, text + start, static_cast<std::size_t>(length - start) + 1);
      length -= start;
    }
  }
  return length;
}

int Copy_String(const char* source, char* destination, int size, int flags) {
  if (destination == nullptr || size <= 0) return 0;
  if (source == nullptr) source = "";
  int length = static_cast<int>(strnlen(source, static_cast<std::size_t>(size - 1)));
  std::memcpy(destination, source, static_cast<std::size_t>(length));
  destination[length] = '\0';
  if (flags & (kTrimLeading | kTrimTrailing))
    length = Trim_String(destination, flags & (kTrimLeading | kTrimTrailing));
  if (flags & kPadBlanks) {
    std::memset(destination + length, ' ', static_cast<std::size_t>(size - 1 - length));
    length = size - 1;
    destination[length] = '\0';
  }
  return length;
}

int Skip_To_Keyword_Line(std::FILE* file, const char* keyword, int rewind) {
  if (file == nullptr || keyword == nullptr || keyword[0] == '\0') return 0;
  if (rewind) std::rewind(file);
  const int n = static_cast<int>(strnlen(keyword, kKeywordMax));
  char line[kKeywordMax + 1];
  int stored;
  while ((stored = read_line_into(file, line, n + 1)) >= 0)
    if (stored == n && std::memcmp(line, keyword, static_cast<std::size_t>(n)) == 0) return 1;
  return 0;
}

long Remaining_File_Bytes(std::FILE* file) {
  if (file == nullptr) return 0;
  const long here = std::ftell(file);
  // The size from the file itself: seeking to the end and back would throw the stream's
  // read buffer away and read it again, and readers ask before every record.
  struct stat st {};
  if (here < 0 || fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  const long end = static_cast<long>(st.st_size);
  return end > here ? end - here : 0;
}

int Skip_Line(std::FILE* file) {
  if (file == nullptr) return EOF;
  int c = std::getc(file);
  while (c != EOF && c != '\n') c = std::getc(file);
  return c;
}

int Read_Line(std::FILE* file, char* buffer, int size) {
  if (buffer == nullptr || size < 1) return -1;
  if (file == nullptr) {
    buffer[0] = '\0';
    return 1;
  }
  const int stored = read_line_into(file, buffer, size);
  return stored < 0 ? 0 : stored + 1;
}
