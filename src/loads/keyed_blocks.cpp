// Keyed-block temporary files (see keyed_blocks.h).
//
// Both kinds share one implementation over a KeyedFile record; they differ in the file's
// suffix and in how a negative object is written. The body of a block is whatever the
// caller writes into the file between the start and the end line.
#include "loads/keyed_blocks.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/component_files.h"

namespace {

// Only this many characters of a marker line take part in matching.
constexpr std::size_t kMarkerMatch = 20;

struct OpenBlock {
  std::FILE* file = nullptr;
  int object = 0;
  int part = -1;  // negative: no block open
  int code = 0;
};

struct KeyedFile {
  const char* suffix;
  bool star_negative;  // a negative object is written "******"
  std::FILE* file = nullptr;
  OpenBlock block;
};

KeyedFile& nwep() {
  static KeyedFile k{"NWEP.TMP", true, nullptr, {}};
  return k;
}

KeyedFile& nwdp() {
  static KeyedFile k{"NWDP.TMP", false, nullptr, {}};
  return k;
}

std::string object_text(int object, bool star_negative) {
  if (star_negative && object < 0) return "******";
  char text[32];
  std::snprintf(text, sizeof text, "%6.6d", object);
  return text;
}

std::string key_text(int object, int part, int code, bool star_negative) {
  char rest[48];
  std::snprintf(rest, sizeof rest, "-%2.2d-%4.4d", part, code);
  return object_text(object, star_negative) + rest;
}

// Kind 1 start, 2 end, anything else the unused "#?" form; kind 0 the object text.
std::string marker(int object, int part, int code, int kind, bool star_negative) {
  if (kind == 0) return object_text(object, star_negative);
  const char* head = kind == 1 ? "#{" : kind == 2 ? "#}" : "#?";
  return head + key_text(object, part, code, star_negative);
}

bool write_marker(std::FILE* file, const OpenBlock& b, int kind, bool star_negative) {
  const std::string line = marker(b.object, b.part, b.code, kind, star_negative) + "\n";
  return std::fputs(line.c_str(), file) >= 0;
}

// The temporary file takes every write at its end, also after a copy has read it.
void to_end(const KeyedFile& k, std::FILE* file) {
  if (file == k.file) std::fseek(file, 0, SEEK_END);
}

// One whole line with its line feed (none on an unterminated last line); false at the end.
bool read_line(std::FILE* file, std::string& line) {
  line.clear();
  int c;
  while ((c = std::getc(file)) != EOF) {
    line.push_back(char(c));
    if (c == '\n') break;
  }
  return !line.empty();
}

bool begins_with(const std::string& line, const std::string& prefix) {
  return line.compare(0, prefix.size(), prefix) == 0;
}

int open_block(KeyedFile& k, std::FILE* file, int object, int part, int code) {
  OpenBlock& open = k.block;
  if (open.part >= 0 && open.file == file && open.object == object && open.part == part &&
      open.code == code)
    return 1;
  if (open.part >= 0) {
    to_end(k, open.file);
    const bool ended = write_marker(open.file, open, 2, k.star_negative);
    open = OpenBlock{};
    if (!ended) return 0;
  }
  open = OpenBlock{file, object, part, code};
  if (part < 0) return 0;
  to_end(k, file);
  if (write_marker(file, open, 1, k.star_negative)) return 1;
  open = OpenBlock{};
  return 0;
}

int close_block(KeyedFile& k, std::FILE* file) {
  if (!file) return 0;
  OpenBlock& open = k.block;
  if (open.part < 0 || !open.file) {
    open = OpenBlock{};
    return 1;
  }
  to_end(k, open.file);
  const bool ended = write_marker(open.file, open, 2, k.star_negative);
  open = OpenBlock{};
  return ended ? 1 : 0;
}

std::FILE* open_file(KeyedFile& k, const char* mode) {
  if (k.file) {
    std::fseek(k.file, 0, SEEK_END);
    return k.file;
  }
  k.file = Open_Component_File(k.suffix, mode ? mode : "w+");
  k.block = OpenBlock{};
  return k.file;
}

int append_file(KeyedFile& k, std::FILE* file, const char* prefix) {
  if (!k.file || !file || std::ferror(k.file)) return 0;
  std::rewind(file);
  to_end(k, k.file);
  std::string line;
  while (read_line(file, line)) {
    if (line.back() != '\n') line.push_back('\n');
    if ((prefix && std::fputs(prefix, k.file) < 0) || std::fputs(line.c_str(), k.file) < 0)
      return 0;
  }
  return 1;
}

// The body lines of every block from a line beginning with `start` to the next beginning
// with `end`.
int copy_between(std::FILE* source, std::FILE* target, const std::string& start,
                 const std::string& end) {
  if (!source || !target) return 0;
  std::rewind(source);
  std::string line;
  bool inside = false;
  int ok = 1;
  while (ok && read_line(source, line)) {
    if (!inside) inside = begins_with(line, start);
    else if (begins_with(line, end)) inside = false;
    else if (std::fputs(line.c_str(), target) < 0) ok = 0;
  }
  std::clearerr(source);
  return ok;
}

int copy_block(std::FILE* source, std::FILE* target, int object, int part, int code,
               bool star_negative) {
  return copy_between(source, target,
                      marker(object, part, code, 1, star_negative).substr(0, kMarkerMatch),
                      marker(object, part, code, 2, star_negative).substr(0, kMarkerMatch));
}

int close_file(KeyedFile& k, bool end_block) {
  if (!k.file) return 0;
  if (end_block && k.block.part >= 0 && k.block.file == k.file) close_block(k, k.file);
  if (k.block.file == k.file) k.block = OpenBlock{};
  std::fclose(k.file);
  k.file = nullptr;
  Remove_Component_File(k.suffix);
  return 1;
}

const char* key_buffer(const std::string& text) {
  static std::string buffer;
  buffer = text;
  return buffer.c_str();
}

}  // namespace

std::FILE* Open_NWEP_File(const char* mode) { return open_file(nwep(), mode); }
int Open_NWEP_Block(int object, int part, int code) {
  return nwep().file ? open_block(nwep(), nwep().file, object, part, code) : 0;
}
int Open_NWEP_Block_In(std::FILE* file, int object, int part, int code) {
  return file ? open_block(nwep(), file, object, part, code) : 0;
}
int Close_NWEP_Block_In(std::FILE* file) { return close_block(nwep(), file); }
int Close_NWEP_Block() { return close_block(nwep(), nwep().file); }
int Append_NWEP_File(std::FILE* file, const char* prefix) {
  return append_file(nwep(), file, prefix);
}
int Copy_NWEP_Block(std::FILE* target, int object, int part, int code) {
  return nwep().file ? copy_block(nwep().file, target, object, part, code, true) : 0;
}
int Copy_NWEP_Block_From(std::FILE* source, std::FILE* target, int object, int part, int code) {
  return copy_block(source, target, object, part, code, true);
}
int Close_NWEP_File() { return close_file(nwep(), true); }
int Discard_NWEP_File() { return close_file(nwep(), false); }
std::FILE* Get_NWEP_File() { return nwep().file; }
const char* Get_NWEP_Key(int object, int part, int code, int kind) {
  return key_buffer(marker(object, part, code, kind, true));
}

std::FILE* Open_NWDP_File(const char* mode) { return open_file(nwdp(), mode); }
int Open_NWDP_Block(int object, int part, int code) {
  return nwdp().file ? open_block(nwdp(), nwdp().file, object, part, code) : 0;
}
int Open_NWDP_Block_In(std::FILE* file, int object, int part, int code) {
  return file ? open_block(nwdp(), file, object, part, code) : 0;
}
int Close_NWDP_Block_In(std::FILE* file) { return close_block(nwdp(), file); }
int Close_NWDP_Block() { return close_block(nwdp(), nwdp().file); }
int Append_NWDP_File(std::FILE* file, const char* prefix) {
  return append_file(nwdp(), file, prefix);
}
int Copy_NWDP_Block(std::FILE* target, int object, int part, int code) {
  return nwdp().file ? Copy_Keyed_Block(nwdp().file, target, object, part, code) : 0;
}
int Close_NWDP_File() { return close_file(nwdp(), true); }
int Discard_NWDP_File() { return close_file(nwdp(), false); }
std::FILE* Get_NWDP_File() { return nwdp().file; }
const char* Get_NWDP_Key(int object, int part, int code, int kind) {
  return key_buffer(marker(object, part, code, kind, false));
}

int Copy_Keyed_Block(std::FILE* source, std::FILE* target, int object, int part, int code) {
  return copy_block(source, target, object, part, code, false);
}

int Copy_Numbered_Block(std::FILE* source, std::FILE* target, int number) {
  char start[16], end[16];
  std::snprintf(start, sizeof start, "#{%10.10d", number);
  std::snprintf(end, sizeof end, "#}%10.10d", number);
  return copy_between(source, target, start, end);
}

int Eval_Point_Flags(NwPointFlags* points, int count, NwPointFlagsFn callback,
                     NwPointFlagsFn filter, void* user, int32_t value) {
  if (!points) return 0;
  for (int i = 0; i < count; ++i) {
    NwPointFlags& p = points[i];
    if (!p.flags) continue;
    const bool ask = callback && (!filter || filter(&p, i, user));
    p.value = ask ? callback(&p, i, user) : value;
  }
  return 1;
}

void Reset_Keyed_Blocks() {
  close_file(nwep(), false);
  close_file(nwdp(), false);
  nwep().block = OpenBlock{};
  nwdp().block = OpenBlock{};
}
