// Reading the check information from a point file (layout in xtr_file.h, then the node
// part: node records as the point records, a node assignment count and the assignments).
//
// Every count of the file is bounded before anything is allocated: the point and node
// records must fit, at their smallest size, into the rest of the file, an assignment
// list into what is left after it, and a blob into what is left of the file; negative
// counts and capacities make the file damaged. The point and node assignment counts may
// be missing where the file ends; a count cut short is damage.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "checkengine/binary_words.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nachweis_sets.h"
#include "checkengine/xtr_file.h"

namespace {

struct Layout {
  int blob_flag = 0;
  int32_t key_capacity = 0, points = 0, node_key_capacity = 0, nodes = 0;
};

// Smallest record of an entry with `width` floats.
long long record_bytes(int width, int blob_flag) { return 4 + 4LL * width + (blob_flag > 0 ? 4 : 0); }

bool read_layout(WordReader& in, Layout* l) {
  int32_t word = 0;
  if (!in.read_int32(&word)) return false;
  if (word & kXtrExtendedForm) {
    l->blob_flag = word & ~kXtrExtendedForm;
    if (!in.read_int32(&l->key_capacity)) return false;
  } else {
    l->key_capacity = word;
  }
  return in.read_int32(&l->points) && in.read_int32(&l->node_key_capacity) &&
         in.read_int32(&l->nodes) && l->key_capacity >= 0 && l->points >= 0 &&
         l->node_key_capacity >= 0 && l->nodes >= 0;
}

// Reads n entries into the set (filled by Begin_Nachweis_Set); `absolute` takes the table
// key as the absolute value of the raw key.
bool read_entries(WordReader& in, NachweisSet* set, int n, int blob_flag, bool absolute) {
  std::vector<float> values(static_cast<std::size_t>(set->width));
  for (int i = 0; i < n; ++i) {
    int32_t raw = 0;
    if (!in.read_int32(&raw)) return false;
    for (float& v : values)
      if (!in.read_float(&v)) return false;
    std::vector<unsigned char> blob;
    if (blob_flag > 0) {
      int32_t size = 0;
      if (!in.read_int32(&size) || (size > 0 && !in.read_bytes(&blob, static_cast<std::size_t>(size))))
        return false;
    }
    // The absolute value of INT32_MIN is none; such a key stays as it is.
    const int key = absolute && raw != INT32_MIN ? std::abs(raw) : raw;
    Append_Nachweis_Entry(set, raw, key, values.data(), std::move(blob));
  }
  return true;
}

// The assignment count and the assignments; a count missing at the end of the file is 0.
// `after` bytes must stay for what follows the list.
bool read_assignments(WordReader& in, NachweisSet* set, long long after) {
  if (in.at_end()) return true;
  int32_t k = 0;
  if (!in.read_int32(&k) || k < 0 || 8LL * k > in.left() - after) return false;
  for (int32_t a = 0; a < k; ++a) {
    int32_t index = 0, code = 0;
    if (!in.read_int32(&index) || !in.read_int32(&code)) return false;
    const bool extremisation = (code & kXtrExtrDetailCode) != 0;
    Assign_Nachweis_Detail(set, index, extremisation,
                           extremisation ? code & ~kXtrExtrDetailCode : code, a);
  }
  return true;
}

bool read_info(WordReader& in, NachweisInfo* info) {
  Layout l;
  if (!read_layout(in, &l)) return false;
  const long long node_bytes = l.nodes * record_bytes(info->values_per_node, l.blob_flag);
  if (l.points * record_bytes(info->values_per_point, l.blob_flag) + node_bytes > in.left())
    return false;
  Begin_Nachweis_Set(&info->points, l.key_capacity, info->values_per_point, l.points);
  Begin_Nachweis_Set(&info->nodes, l.node_key_capacity, info->values_per_node, l.nodes);
  if (!read_entries(in, &info->points, l.points, l.blob_flag, true)) return false;
  // Without nodes the file may end here; nodes were bounded above, so their records follow.
  if (!read_assignments(in, &info->points, node_bytes)) return false;
  return read_entries(in, &info->nodes, l.nodes, l.blob_flag, false) &&
         read_assignments(in, &info->nodes, 0);
}

}  // namespace

int Read_Nachweis_Info(std::FILE* file) {
  Release_Nachweis_Info();
  NachweisInfo& info = Nachweis_Info_State();
  bool ok = false;
  try {
    WordReader in(file);
    ok = read_info(in, &info);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  Finish_Nachweis_Set(&info.points);
  Finish_Nachweis_Set(&info.nodes);
  return ok ? 1 : 0;
}
