// Versioned record files (see record_file.h).
//
// Owns the current input and output file and the version stack with its depth. Entry 0
// of the stack holds the data version of the file being read; entries 1 to depth the
// structure versions of the records open inside it. Fields are read as words: a word runs
// up to the next byte below 0x21, and a numeric word must be a number as a whole.
#include "base/record_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/memory.h"
#include "base/messages.h"
#include "base/numeric.h"

namespace {

// How an empty 't' field is stored: "!§$%&/()=?" in Windows-1252.
constexpr char kEmptyText[] = "!\xA7$%&/()=?";
constexpr unsigned char kStoredBlank = 0x8C;
constexpr int kFirstPrintable = 0x21;
// Longest word taken for a number.
constexpr std::size_t kNumberMax = 63;

struct RecordFiles {
  std::FILE* input = nullptr;
  std::FILE* output = nullptr;
  double versions[kDFileVersions] = {};
  int depth = 0;
};

RecordFiles rf;

double current() { return rf.versions[rf.depth]; }

void refuse_newer() {
  Msg_Printf_Mode(kMsgBox, "%s", "Alte Programmversion -> kann Daten nicht lesen!");
}

// Moves past blanks, line ends and comment lines to the next field.
void skip_to_field(std::FILE* f) {
  for (int c = std::getc(f); c != EOF; c = std::getc(f)) {
    if (c < kFirstPrintable) continue;
    if (c == '#') {
      while (c != EOF && c != '\n') c = std::getc(f);
      continue;
    }
    std::ungetc(c, f);
    return;
  }
}

// Reads the next word, keeping at most `limit` bytes of it in *word (null: discards it).
// False at the end of the file or when the word is longer than the limit; the word is
// read whole all the same, so the next read starts behind it. Every word is written with
// a blank or a line end behind it, so a word that runs into the end of the file was cut
// off ("1.234567e+00" cut to "1.23") and is refused rather than taken as a value.
bool read_word(std::FILE* f, std::string* word, std::size_t limit) {
  skip_to_field(f);
  if (word) word->clear();
  std::size_t n = 0;
  int c = std::getc(f);
  for (; c != EOF && c >= kFirstPrintable; c = std::getc(f), ++n)
    if (word && n < limit) word->push_back(static_cast<char>(c));
  if (c == EOF) return false;
  std::ungetc(c, f);
  return n > 0 && (!word || n <= limit);
}

// A word into the caller's buffer of `size` bytes; empty when it fails.
bool read_word_into(std::FILE* f, char* destination, std::size_t size) {
  std::string word;
  const bool read = read_word(f, &word, size - 1);
  std::snprintf(destination, size, "%s", read ? word.c_str() : "");
  return read;
}

// A 'd' field. Only a finite number is a value: strtod also takes "nan", "inf" and
// words beyond the range ("1e999" gives inf), which no field of any record means and
// which every comparison of a check would pass; such a word is a damaged field. A
// refused word leaves the destination as it was.
bool read_double(std::FILE* f, double* value) {
  std::string word;
  if (!read_word(f, &word, kNumberMax)) return false;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

// A data or structure version; a damaged version line reads as 0.
bool read_version(std::FILE* f, double* version) {
  if (read_double(f, version)) return true;
  *version = 0;
  return false;
}

bool read_int(std::FILE* f, int* value) {
  std::string word;
  if (!read_word(f, &word, kNumberMax)) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (end == word.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
    return false;
  *value = static_cast<int>(v);
  return true;
}

// A 't' field: the stored blanks and the empty-text marker decoded. The marker stands
// for the empty text, which fits any buffer.
bool read_text(std::FILE* f, char* destination, std::size_t size) {
  std::string word;
  const bool read = read_word(f, &word, std::max(size - 1, sizeof kEmptyText - 1));
  if (read && word == kEmptyText) word.clear();
  if (!read || word.size() >= size) {
    destination[0] = '\0';
    return false;
  }
  std::snprintf(destination, size, "%s", word.c_str());
  DFile_Restore_Blanks(destination);
  return true;
}

int round_half_away(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::round(std::clamp(value, double{INT_MIN}, double{INT_MAX})));
}

// Whether the current record holds a field that first appeared in `since`, on the
// difference rounded to 2 decimals (so 1.199 counts as 1.2).
bool holds_rounded(double since) { return Num_Round(current() - since, 2) >= 0; }

// A copy of the text in a new tracked block.
char* tracked_copy(const char* text, std::size_t length) {
  char* block = static_cast<char*>(Alloc_Block(length + 1));
  std::memcpy(block, text, length);
  block[length] = '\0';
  return block;
}

// Whether a 'c' or 's' value comes back as it was written: a blank, a control byte or an
// empty word would leave the field to the next word, and a leading '#' makes it a
// comment; either way every later field of the record would be read one place off. Such
// a value is not written, and the write fails.
bool readable_word(const std::string& word) {
  if (word.empty() || word[0] == '#') return false;
  return std::none_of(word.begin(), word.end(), [](char c) {
    return static_cast<unsigned char>(c) < kFirstPrintable;
  });
}

int put(const char* format, ...) __attribute__((format(printf, 1, 2)));
int put(const char* format, ...) {
  if (!rf.output) return 1;
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(rf.output, format, args);
  va_end(args);
  return n < 0 || std::ferror(rf.output) ? 1 : 0;
}

}  // namespace

// Reading ----------------------------------------------------------------------------------

int DFile_Read_Begin(std::FILE* file, double program_version) {
  rf.input = file;
  rf.depth = 0;
  rf.versions[0] = 0;
  if (!file || !read_version(file, &rf.versions[0])) return 1;
  if (rf.versions[0] == -1.0) return -1;
  if (rf.versions[0] > program_version) {
    refuse_newer();
    return 2;
  }
  return 0;
}

int DFile_Read_Struct_Version(double program_version) {
  if (rf.depth + 1 >= kDFileVersions) return 1;
  ++rf.depth;
  rf.versions[rf.depth] = 0;
  if (!rf.input || !read_version(rf.input, &rf.versions[rf.depth])) return 1;
  if (rf.versions[rf.depth] > program_version) {
    refuse_newer();
    return 2;
  }
  return 0;
}

void DFile_End_Struct() {
  if (rf.depth > 0) --rf.depth;
}

double DFile_Current_Version() { return current(); }

void DFile_Set_Current_Version(double version) { rf.versions[rf.depth] = version; }

int DFile_Read_Field(void* destination, int type, double since, double fallback,
                     std::size_t size) {
  const bool text = type == 's' || type == 't';
  if (!destination || (text && size == 0)) return 1;
  if (rf.input) skip_to_field(rf.input);
  if (since > current()) {
    switch (type) {
      case 'c':
      case 's':
      case 't': static_cast<char*>(destination)[0] = '\0'; return 0;
      case 'd': *static_cast<double*>(destination) = fallback; return 0;
      case 'i': *static_cast<int*>(destination) = round_half_away(fallback); return 0;
      default: return 1;
    }
  }
  if (!rf.input) return 1;
  switch (type) {
    case 'c': {
      const int c = std::getc(rf.input);
      if (c == EOF) return 1;
      *static_cast<char*>(destination) = static_cast<char>(c);
      return 0;
    }
    case 'd': return read_double(rf.input, static_cast<double*>(destination)) ? 0 : 1;
    case 'i': return read_int(rf.input, static_cast<int*>(destination)) ? 0 : 1;
    case 's': return read_word_into(rf.input, static_cast<char*>(destination), size) ? 0 : 1;
    case 't': return read_text(rf.input, static_cast<char*>(destination), size) ? 0 : 1;
    default: return 1;
  }
}

int DFile_Read_Text_Default(char* destination, double since, const char* fallback,
                            std::size_t size) {
  if (!destination || size == 0) return 1;
  if (holds_rounded(since)) return rf.input && read_text(rf.input, destination, size) ? 0 : 1;
  std::snprintf(destination, size, "%s", fallback ? fallback : "");
  return 0;
}

int DFile_Read_Counted_Text(char** text, double since, const char* fallback) {
  if (!text) return 1;
  Free_Block(text);
  if (!holds_rounded(since)) {
    if (fallback) *text = tracked_copy(fallback, std::strlen(fallback));
    return 0;
  }
  int length = 0;
  if (!rf.input || !read_int(rf.input, &length)) return 1;
  if (length <= 0) return 0;
  std::getc(rf.input);  // the blank after the length
  // Read piecewise, so that a damaged length costs no more memory than the file holds.
  std::string bytes;
  char chunk[4096];
  while (bytes.size() < static_cast<std::size_t>(length)) {
    const std::size_t want =
        std::min(sizeof chunk, static_cast<std::size_t>(length) - bytes.size());
    const std::size_t got = std::fread(chunk, 1, want, rf.input);
    bytes.append(chunk, got);
    if (got < want) return 1;
  }
  *text = tracked_copy(bytes.data(), bytes.size());
  return 0;
}

int DFile_Read_Int() {
  int value = 0;
  if (!rf.input || !read_int(rf.input, &value)) return 1;
  return value;
}

int DFile_Read_Int_Since(double since, double fallback) {
  if (since > current()) return round_half_away(fallback);
  return DFile_Read_Int();
}

int DFile_Skip_Field_Since(int type, double since) {
  switch (type) {
    case 'c':
    case 'd':
    case 'i':
    case 's':
    case 't': break;
    default: return 1;
  }
  if (since > current()) return 0;
  if (!rf.input) return 1;
  double d;
  int i;
  switch (type) {
    case 'c': skip_to_field(rf.input); return std::getc(rf.input) == EOF ? 1 : 0;
    case 'd': return read_double(rf.input, &d) ? 0 : 1;
    case 'i': return read_int(rf.input, &i) ? 0 : 1;
    default: return read_word(rf.input, nullptr, 0) ? 0 : 1;
  }
}

int DFile_Skip_Field(int type) { return DFile_Skip_Field_Since(type, current()); }

int DFile_Restore_Blanks(char* text) {
  if (!text) return 0;
  for (char* p = text; *p; ++p)
    if (static_cast<unsigned char>(*p) == kStoredBlank) *p = ' ';
  if (std::strcmp(text, " ") == 0) text[0] = '\0';
  return static_cast<int>(std::strlen(text));
}

long DFile_Tell() { return rf.input ? std::ftell(rf.input) : -1; }

int DFile_Seek(long offset) {
  return rf.input && std::fseek(rf.input, offset, SEEK_SET) == 0 ? 0 : 1;
}

std::FILE* DFile_Get_Input() { return rf.input; }

// Writing ----------------------------------------------------------------------------------

int DFile_Write_Begin(std::FILE* file, double data_version) {
  rf.output = file;
  return put(" %lf  # Datenversionsnummer\n", data_version);
}

int DFile_Write_Comment(const char* name) { return put("# %s\n", name ? name : ""); }

int DFile_Write_Struct_Version(double version) {
  return put(" %lf # Strukturversionsnummer\n", version);
}

int DFile_Write_End_Struct() { return 0; }

int DFile_Write_Field(const void* value, int type) {
  if (!value) return 1;
  switch (type) {
    case 'c': {
      const char c = *static_cast<const char*>(value);
      if (!readable_word(std::string(1, c))) return 1;
      return put(" %c ", c);
    }
    case 'd': {
      const double d = *static_cast<const double*>(value);
      if (!std::isfinite(d)) return 1;  // the reader refuses it
      return put(" %e ", d);
    }
    case 'i': return put(" %d ", *static_cast<const int*>(value));
    case 's': {
      const char* word = static_cast<const char*>(value);
      if (!readable_word(word)) return 1;
      return put(" %s ", word);
    }
    case 't': {
      const char* source = static_cast<const char*>(value);
      if (source[0] == '#') return 1;
      std::string text(source, std::min(std::strlen(source), std::size_t{kDFileTextMax}));
      // Tabs and line ends would end the word as a blank does, and every later field of
      // the record would be read one place off: they are stored as blanks too.
      for (char& c : text)
        if (static_cast<unsigned char>(c) < kFirstPrintable)
          c = static_cast<char>(kStoredBlank);
      if (text.empty()) text = kEmptyText;
      return put(" %s ", text.c_str());
    }
    default: return 1;
  }
}

int DFile_Write_Missing_Field(int type) {
  switch (type) {
    case 'c': return put(" * ");
    case 'd': return put(" %e ", -1.0);
    case 'i': return put(" 0 ");
    case 's':
    case 't': return put(" *** ");
    default: return 1;
  }
}

int DFile_Write_Newline() { return put("\n"); }

int DFile_Write_Counted_Text(char* const* text) {
  const char* bytes = text && *text ? *text : "";
  const std::size_t length = std::strlen(bytes);
  if (length > INT_MAX || put(" %d ", static_cast<int>(length))) return 1;
  if (std::fwrite(bytes, 1, length, rf.output) != length) return 1;
  return put("\n");
}

int DFile_Encode_Blanks(char* text, std::size_t size) {
  if (!text) return 0;
  if (text[0] == '\0' && size >= 2) std::strcpy(text, " ");
  for (char* p = text; *p; ++p)
    if (*p == ' ') *p = static_cast<char>(kStoredBlank);
  return static_cast<int>(std::strlen(text));
}

std::FILE* DFile_Get_Output() { return rf.output; }

void DFile_Reset_State() { rf = RecordFiles{}; }
