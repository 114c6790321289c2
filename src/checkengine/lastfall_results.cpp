// Reading load-case result files (see lastfall_results.h).
//
// The counts of the header are checked against the file's size before the codes and the
// blocks are allocated; the blocks of the extra codes and a width wider than the file's
// values are the caller's own request and bounded by kMaxBlockDoubles.
#include "checkengine/lastfall_results.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "base/component_files.h"
#include "beam/calc_log.h"
#include "checkengine/binary_words.h"
#include "checkengine/lastfall_file.h"

namespace {

// Largest buffer a block may claim (1 GiB of doubles); beyond it memory counts as short.
constexpr long long kMaxBlockDoubles = 1LL << 27;

void clear_header(LastfallResults* record) {
  record->file_cases = record->cases = 0;
  record->points = record->values = record->per_case = record->offset = 0;
  record->numbers.clear();
  record->kinds.clear();
  record->size_hint = 0;
}

// The header and the codes; false when the file is damaged or short.
bool read_header(WordReader& in, const LastfallReadOptions& options, LastfallResults* record) {
  int32_t n = 0, reserved = 0, p = 0, c = 0, d = 0, o = 0;
  if (!in.read_int32(&n) || !in.read_int32(&reserved) || !in.read_int32(&p) ||
      !in.read_int32(&c) || !in.read_int32(&d) || !in.read_int32(&o))
    return false;
  if (n < 0 || reserved < 0 || p < 0 || c < 0 || d < static_cast<long long>(p) * c) return false;
  // The codes before the data, the data of the N cases inside the file.
  if (o < kLastfallHeaderBytes + 4LL * n || o > in.size() ||
      static_cast<long long>(n) * d > (in.size() - o) / 8)
    return false;
  if (options.extra_codes.size() > static_cast<std::size_t>(INT32_MAX - n)) return false;
  std::vector<int32_t> codes(static_cast<std::size_t>(n));
  for (int32_t& code : codes)
    if (!in.read_int32(&code)) return false;
  codes.insert(codes.end(), options.extra_codes.begin(), options.extra_codes.end());
  for (int32_t code : codes) {
    record->numbers.push_back(code % kLastfallKindFactor);
    record->kinds.push_back(code / kLastfallKindFactor);
  }
  record->file_cases = n;
  record->cases = static_cast<int>(codes.size());
  record->points = p;
  record->values = c;
  record->per_case = d;
  record->offset = o;
  record->size_hint = std::max({static_cast<long long>(c), static_cast<long long>(p) * c,
                                static_cast<long long>(record->cases) * d, 1LL});
  return true;
}

// Reads the first `cases` load cases of the block from the file.
bool read_block(LastfallResults* r, int cases) {
  WordReader in(r->file);
  const auto c = static_cast<std::size_t>(r->values);
  const long long start = r->offset + 8LL * r->values * r->first;
  if (r->stride == r->values && r->per_case == r->block_case) {
    // The block is the whole file's data: one read.
    return in.seek(start) &&
           in.read_doubles(r->buffer.data(), static_cast<std::size_t>(r->block_case) * cases);
  }
  for (int k = 0; k < cases; ++k) {
    double* to = r->buffer.data() + k * r->block_case;
    if (!in.seek(start + 8LL * r->per_case * k)) return false;
    if (r->stride == r->values) {
      if (!in.read_doubles(to, static_cast<std::size_t>(r->block_case))) return false;
      continue;
    }
    for (int p = 0; p < r->count; ++p)
      if (!in.read_doubles(to + static_cast<std::size_t>(p) * r->stride, c)) return false;
  }
  return true;
}

// The block of load case `number` from 1, null when the request does not fit it.
const double* case_block(int code, int number, const LastfallResults* r) {
  if (!r || number < 1 || number > r->cases || r->buffer.empty() ||
      (!r->numbers.empty() && r->numbers[static_cast<std::size_t>(number - 1)] != code))
    return nullptr;
  return r->buffer.data() + (number - 1) * r->block_case;
}

}  // namespace

LastfallResults::~LastfallResults() { Close_Lastfall_Results(this); }

int Open_Lastfall_Results(const char* name, const LastfallReadOptions* options,
                          LastfallResults* record) {
  if (!name || !record) return 0;
  const LastfallReadOptions defaults;
  if (!options) options = &defaults;
  Close_Lastfall_Results(record);
  record->file = Open_Component_File(name, options->mode ? options->mode : defaults.mode);
  if (!record->file) return 1;
  bool ok = false;
  try {
    WordReader in(record->file);
    ok = read_header(in, *options, record);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (ok) return 1;
  Close_Lastfall_Results(record);
  return 0;
}

int Open_Lastfall_Results_Default(const char* name, LastfallResults* record) {
  return Open_Lastfall_Results(name, nullptr, record);
}

int Alloc_Lastfall_Block(int width, int first, int count, LastfallResults* record) {
  if (!record || width < 0 || first < 0 || count < 0 ||
      static_cast<long long>(first) + count > record->points)
    return 0;
  const int stride = std::max(record->values, width);
  const long long block_case = static_cast<long long>(count) * stride;
  const long long doubles = std::max(block_case * record->cases, static_cast<long long>(width));
  if (doubles > kMaxBlockDoubles) return 0;
  try {
    record->buffer.assign(static_cast<std::size_t>(doubles), 0.0);
  } catch (const std::bad_alloc&) {
    Free_Lastfall_Block(record);
    return 0;
  }
  record->width = width;
  record->first = first;
  record->count = count;
  record->stride = stride;
  record->block_case = block_case;
  return 1;
}

int Read_Lastfall_Block(int width, int first, int count, LastfallResults* record,
                        const LastfallVisitor& visitor) {
  if (!record) return 0;
  Free_Lastfall_Block(record);
  if (!Alloc_Lastfall_Block(width, first, count, record)) return 0;
  const int loads = record->load_count;
  bool ok = loads >= 0 && loads <= record->cases;
  if (ok && record->file && record->block_case > 0)
    ok = read_block(record, std::min(loads, record->file_cases));
  for (int k = 0; k < loads && ok && visitor; ++k)
    for (int p = 0; p < record->count && ok; ++p)
      ok = visitor(k, record->first + p,
                   record->buffer.data() + k * record->block_case + p * record->stride) != 0;
  if (ok) return 1;
  Free_Lastfall_Block(record);
  return 0;
}

int Get_Lastfall_View(int code, int number, const LastfallResults* record, int count, int value,
                      LastfallBlockView* view) {
  *view = LastfallBlockView{};
  if (count <= 0) return 1;
  const double* block = case_block(code, number, record);
  if (!block || count > record->count) return Report_Lastfall_Read_Error(code);
  *view = {block, count, value, record->stride};
  return 1;
}

int Get_Lastfall_Point_View(int code, int number, int point, const LastfallResults* record,
                            int count, int value, LastfallBlockView* view) {
  *view = LastfallBlockView{};
  if (count <= 0) return 1;
  const double* block = case_block(code, number, record);
  if (!block || point < 0 || point >= record->count) return Report_Lastfall_Read_Error(code);
  *view = {block + static_cast<long long>(point) * record->stride, 1, value, record->stride};
  return 1;
}

int Report_Lastfall_Read_Error(int code) {
  if (code > 0)
    Log_Calc_Message(0, 3, "Fehler beim Lesen der Lastfallergebnisse (LF %d) !!!", code);
  else
    Log_Calc_Message(0, 3, "Fehler beim Lesen der Lastfallergebnisse !!!");
  return 0;
}

void Free_Lastfall_Block(LastfallResults* record) {
  if (!record) return;
  std::vector<double>().swap(record->buffer);
  record->width = record->first = record->count = record->stride = 0;
  record->block_case = 0;
}

void Close_Lastfall_Results(LastfallResults* record) {
  if (!record) return;
  Free_Lastfall_Block(record);
  if (record->file) std::fclose(record->file);
  record->file = nullptr;
  clear_header(record);
}

void Reset_Lastfall_Results() {}
