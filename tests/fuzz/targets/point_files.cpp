// Fuzz target of the point files ("sys2.xtr", "sys4.xtr"): the bytes read as check
// information with one, two and nine values per point, the points written with the point
// file writers (the extended form when a point carries bytes) and read again. The second
// reading must give the same points: keys, key table, values bit for bit (a NaN as a NaN),
// bytes and detail numbers. The nodes a file may carry are read but never written.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/xtr_file.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

// The assignments that give each point its detail numbers again.
std::vector<XtrAssignment> assignments_of(const NachweisSet& set) {
  std::vector<XtrAssignment> out;
  for (int i = 0; i < set.count; ++i) {
    if (set.detail[i] != -1) out.push_back({i, set.detail[i]});
    if (set.extr_detail[i] != -1) out.push_back({i, set.extr_detail[i] | kXtrExtrDetailCode});
  }
  return out;
}

bool write_points(const NachweisSet& set, const char* suffix) {
  const std::vector<XtrAssignment> assignments = assignments_of(set);
  auto get_point = [&](int i, XtrPointRecord* r) {
    r->key = set.raw_key[i];
    for (int v = 0; v < set.width; ++v) r->values[v] = set.values[i * set.width + v];
    return 1;
  };
  auto get_assignment = [&](int k, XtrAssignment* a) {
    *a = assignments[k];
    return 1;
  };
  bool blobs = false;
  for (const auto& blob : set.blobs) blobs = blobs || !blob.empty();
  if (!blobs) {
    XtrPointDesc d;
    d.key_capacity = set.key_capacity;
    d.point_count = set.count;
    d.values_per_point = set.width;
    d.assignment_count = static_cast<int>(assignments.size());
    d.get_point = get_point;
    d.get_assignment = get_assignment;
    return Write_Xtr_File(suffix, &d) == 1;
  }
  XtrPointDescEx d;
  d.blob_flag = 1;
  d.key_capacity = set.key_capacity;
  d.point_count = set.count;
  d.values_per_point = set.width;
  d.first_count = static_cast<int>(assignments.size());
  d.get_point = get_point;
  d.get_blob = [&](int i, int32_t* length, const void** bytes) {
    *length = static_cast<int32_t>(set.blobs[i].size());
    *bytes = set.blobs[i].data();
    return 1;
  };
  d.get_first = get_assignment;
  return Write_Xtr_File_Ex(suffix, &d) == 1;
}

// Values bit for bit, but a NaN only as a NaN: the writer passes every value through a
// double, which quiets a signalling NaN.
bool same_values(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::isnan(a[k]) ? !std::isnan(b[k]) : std::memcmp(&a[k], &b[k], sizeof(float)) != 0)
      return false;
  return true;
}

bool same_points(const NachweisSet& a, const NachweisSet& b) {
  return a.count == b.count && a.width == b.width && a.raw_key == b.raw_key &&
         a.key_index == b.key_index && a.keys == b.keys && a.key_first == b.key_first &&
         a.detail == b.detail && a.extr_detail == b.extr_detail && a.blobs == b.blobs &&
         same_values(a.values, b.values);
}

void round_trip(const TempDir& dir, const std::string& bytes, int values_per_point) {
  Reset_All_State();
  Set_Component_Path(dir.file("WAND").c_str());
  Set_Nachweis_Values_Per_Point(values_per_point);
  std::FILE* file = Fuzz_File(bytes);
  if (!file) return;
  const int read = Read_Nachweis_Info(file);
  std::fclose(file);
  if (!read) return;
  const NachweisSet first = Get_Nachweis_Info().points;
  if (!write_points(first, "sys2.xtr")) return;
  std::FILE* again = Open_Component_File("sys2.xtr", "rb");
  Fuzz_Expect(again != nullptr, "point file written but not found");
  Fuzz_Expect(Read_Nachweis_Info(again) == 1, "written point file not read");
  std::fclose(again);
  Fuzz_Expect(same_points(first, Get_Nachweis_Info().points), "points read again differ");
}

}  // namespace

void Fuzz_Point_Files(const std::string& bytes) {
  const TempDir dir("tarno-fuzz-xtr");
  for (int values_per_point : {1, 2, 9}) round_trip(dir, bytes, values_per_point);
  Reset_All_State();
}
