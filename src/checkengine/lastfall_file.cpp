// Writers of load-case result files (see lastfall_file.h).
//
// A description is checked before any file is made: negative sizes, and sizes whose
// header words or data offsets do not fit the file's 32-bit words and a file position, are
// refused. Case updates read the header back from the file itself, so a file and a
// description that do not belong together are never mixed.
#include "checkengine/lastfall_file.h"

#include <algorithm>
#include <cstdint>

#include "base/component_files.h"
#include "checkengine/binary_words.h"

namespace {

struct Header {
  int32_t in_use, reserved, points, values, per_case, offset;
};

// b * c and 24 + 4 R must be int32 words.
bool desc_fits(const LastfallFileDesc* desc) {
  if (!desc || desc->case_slots < 0 || desc->points < 0 || desc->values < 0) return false;
  const long long per_case = static_cast<long long>(desc->points) * desc->values;
  const long long offset = kLastfallHeaderBytes + 4LL * desc->case_slots;
  return per_case <= INT32_MAX && offset <= INT32_MAX;
}

Header header_of(const LastfallFileDesc& desc, int32_t in_use) {
  return {in_use, 0, desc.points, desc.values, desc.points * desc.values,
          kLastfallHeaderBytes + 4 * desc.case_slots};
}

bool put_header(std::FILE* file, const Header& h) {
  return Put_Int32(file, h.in_use) && Put_Int32(file, h.reserved) && Put_Int32(file, h.points) &&
         Put_Int32(file, h.values) && Put_Int32(file, h.per_case) && Put_Int32(file, h.offset);
}

bool read_header(std::FILE* file, Header* h) {
  unsigned char bytes[kLastfallHeaderBytes];
  if (fseeko(file, 0, SEEK_SET) != 0 || std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
    return false;
  int32_t* words[] = {&h->in_use, &h->reserved, &h->points, &h->values, &h->per_case, &h->offset};
  for (int i = 0; i < 6; ++i) *words[i] = Int32_From_Bytes(bytes + 4 * i);
  return true;
}

bool put_case(std::FILE* file, int r, const LastfallFileDesc& desc) {
  for (int p = 0; p < desc.points; ++p) {
    const double* values = desc.get_point(r, p);
    if (!values || !Put_Doubles(file, values, static_cast<std::size_t>(desc.values))) return false;
  }
  return true;
}

bool finish(std::FILE* file, bool ok) {
  ok = ok && std::ferror(file) == 0;
  return (std::fclose(file) == 0) && ok;
}

}  // namespace

int Write_Lastfall_File(const char* suffix, const LastfallFileDesc* desc) {
  if (!suffix || !desc_fits(desc) ||
      (desc->case_slots > 0 && (!desc->get_code || (desc->points > 0 && !desc->get_point))))
    return 0;
  std::FILE* file = Open_Component_File(suffix, "wb");
  if (!file) return 0;
  bool ok = put_header(file, header_of(*desc, desc->case_slots));
  for (int r = 0; r < desc->case_slots && ok; ++r) ok = Put_Int32(file, desc->get_code(r));
  for (int r = 0; r < desc->case_slots && ok; ++r) ok = put_case(file, r, *desc);
  return finish(file, ok) ? 1 : 0;
}

std::FILE* Create_Lastfall_File(const char* suffix, const LastfallFileDesc* desc) {
  if (!suffix || !desc_fits(desc)) return nullptr;
  std::FILE* file = Open_Component_File(suffix, "w+b");
  if (!file) return nullptr;
  bool ok = put_header(file, header_of(*desc, 0));
  for (int r = 0; r < desc->case_slots && ok; ++r) ok = Put_Int32(file, -1);
  if (ok && std::fflush(file) == 0 && std::ferror(file) == 0) return file;
  std::fclose(file);
  return nullptr;
}

int Write_Lastfall_File_Case(std::FILE* file, int r, const LastfallFileDesc* desc) {
  Header h;
  if (!file || !desc_fits(desc) || !desc->get_code || (desc->points > 0 && !desc->get_point) ||
      !read_header(file, &h) || r < 0 || r >= desc->case_slots || h.points != desc->points ||
      h.values != desc->values || h.per_case != desc->points * desc->values ||
      kLastfallHeaderBytes + 4LL * r + 4 > h.offset)
    return 0;
  const long long slot = kLastfallHeaderBytes + 4LL * r;
  const long long data = h.offset + 8LL * r * h.per_case;
  bool ok = fseeko(file, slot, SEEK_SET) == 0 && Put_Int32(file, desc->get_code(r)) &&
            fseeko(file, data, SEEK_SET) == 0 && put_case(file, r, *desc);
  if (!ok || std::fflush(file) != 0 || std::ferror(file)) return 0;
  // The word counts leading slots in use, so it only grows, and the file has no more slots
  // than its description and its data offset give.
  const int slots = std::min<long long>(desc->case_slots, (h.offset - kLastfallHeaderBytes) / 4);
  const int32_t in_use = std::min(std::max(h.in_use, r + 1), slots);
  ok = fseeko(file, 0, SEEK_SET) == 0 && Put_Int32(file, in_use) && std::fflush(file) == 0;
  return ok && !std::ferror(file) ? 1 : 0;
}

int Close_Lastfall_File(std::FILE* file) { return file && std::fclose(file) == 0 ? 1 : 0; }
