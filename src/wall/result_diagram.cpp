// The wall result diagram (wall_checks.h): the result blocks of a stage and check along the
// wall, handed to the beam view as a beam "Wand" with its points and supports, and each of
// their rows written through the outputs of its result type (result_outputs.h).
//
// Blocks: kind 1 (wall points) or 2 (supports) in the low half of the kind word, the stage
// number + 1 in the high half; sub-kind = check type * 100 + result type. Only rows of
// result types 5 (summary of all checks) and 15 (a check's extremes) are written.
//
// Module state (wall_state.result_diagram, wall_state.h): the geometry of one diagram (the first
// wall block's and the first support block's coordinates, the wall length) and the blocks of its
// stage and check in the store's order, gathered in one pass over the store (which holds the blocks
// of every stage and check); cleared before and after every diagram. Drawing a diagram creates no
// blocks.
#include <array>
#include <cstdio>
#include <iterator>
#include <vector>

#include "checkengine/result_labels.h"
#include "checkengine/result_store.h"
#include "feview/beam_view.h"
#include "wall/check_runs.h"
#include "wall/result_outputs.h"
#include "wall/wall_checks.h"
#include "wall/wall_state.h"

namespace {

struct Selection {
  int stage;
  int32_t check_type;
};

using Geometry = ResultDiagramGeometry;
constexpr Geometry& geometry = wall_state.result_diagram;

// One entry per result component: the flag bits that choose it (-1 always) and the result
// kinds that leave it out when no other kind is asked for.
struct ComponentMask {
  int mask;
  int exclusion;
};

constexpr ComponentMask kSummaryComponents[] = {{0x2000, 0}, {0x1000, 0}, {0x1000, 0}, {0x100, 0}};

// The extremes of a check: 18 minima and 18 maxima of the wall components, then the steel
// check values.
constexpr auto kCheckComponents = [] {
  std::array<ComponentMask, 45> c{};
  for (int k = 0; k < 36; ++k) c[std::size_t(k)] = {-1, 0};
  constexpr int kSteel[] = {0x100, 0x100, 0x2000, 0x200, 0x400, 0x2000, 0x1000, 0x1000, 0x100};
  for (int k = 0; k < 9; ++k) c[std::size_t(36 + k)] = {kSteel[k], 0};
  return c;
}();

constexpr int kSummaryType = 5;
constexpr int kCheckType = 15;
constexpr int kMaxComponents = 45;
constexpr std::size_t kLabelLength = 184;

int block_kind(const ResultBlock* b) { return b->kind & 0xFFFF; }
int block_stage(const ResultBlock* b) { return b->kind >> 16; }

bool matches(const ResultBlock* b, const Selection& s) {
  if (s.stage >= 0 && block_stage(b) != s.stage + 1) return false;
  return s.check_type < 0 || b->sub_kind / 100 == s.check_type;
}

int collect_blocks(ResultBlock* b, void* user) {
  if (!matches(b, *static_cast<const Selection*>(user))) return 1;
  if (block_kind(b) == kBlockWallPoints || block_kind(b) == kBlockSupportPoints)
    geometry.blocks.push_back(b);
  return 1;
}

// The geometry from the blocks up to the first support block.
bool take_geometry(const ResultBlock* b) {
  if (block_kind(b) == kBlockWallPoints && !geometry.wall) {
    geometry.wall = b->point_values;
    geometry.wall_stride = b->doubles_per_point;
    geometry.wall_points = b->point_count;
    if (b->point_values && b->point_count > 0)
      geometry.length = b->point_values[std::size_t(b->point_count - 1) * std::size_t(b->doubles_per_point)] -
                        b->point_values[0];
  } else if (block_kind(b) == kBlockSupportPoints && !geometry.supports) {
    geometry.supports = b->point_values;
    geometry.support_stride = b->doubles_per_point;
    geometry.support_points = b->point_count;
  }
  return geometry.supports == nullptr;
}

int place(const double* coords, int stride, int count, int i, double* z, double* relative,
          int* id) {
  const double at = coords && i >= 0 && i < count ? coords[std::size_t(i) * std::size_t(stride)] : 0.0;
  if (z) *z = at;
  if (relative) *relative = geometry.length > 0.0 ? at / geometry.length : 0.0;
  if (id) *id = i;
  return 1;  // the wall is one section
}

int Wand_Knoten_Lage(int i, double* z, double* relative, int* id) {
  return place(geometry.wall, geometry.wall_stride, geometry.wall_points, i, z, relative, id);
}

int Wand_Lager_Lage(int i, double* z, double* relative, int* id) {
  return place(geometry.supports, geometry.support_stride, geometry.support_points, i, z,
               relative, id);
}

// Row j of the block as one half of the record.
WallResultHalf half_of(const ResultBlock* b, int j, int kind) {
  const std::size_t ints = std::size_t(b->ints_per_point_case);
  return {kind,
          b->point_case_flags ? b->point_case_flags + std::size_t(j) * std::size_t(b->point_count) * ints : nullptr,
          b->ints_per_point_case,
          b->point_values,
          b->doubles_per_point,
          b->case_values ? b->case_values + std::size_t(j) * std::size_t(b->case_stride) : nullptr,
          b->point_stride,
          b->merged_flags ? b->merged_flags + std::size_t(j) * ints : nullptr,
          b->doubles_per_point_case,
          b->point_count,
          nullptr};
}

// The first support block of the same row record gives row 1.
void find_node_block(WallResultRecord* r) {
  for (const ResultBlock* b : geometry.blocks) {
    if (block_kind(b) != kBlockSupportPoints) continue;
    if (r->row_index >= b->case_count || b->case_sources[r->row_index] != r->row_record) continue;
    r->rows[1] = half_of(b, r->row_index, kBlockSupportPoints);
    return;
  }
}

void write_title(WallResultRecord* r, int type) {
  if (type == kSummaryType) {
    std::snprintf(r->title, sizeof r->title, "%s", "Zusammenfassung");
    return;
  }
  char label[kLabelLength + 1] = "";
  Label_Nachweis(label, sizeof label, 7, static_cast<const Nachweis*>(r->row_record));
  std::snprintf(r->title, sizeof r->title, "Zusammenfassung %s", label);
}

// The chosen-component list of the row; the number of components chosen.
int choose_components(int type, int components, int row_flags, int* list) {
  const ComponentMask* table = type == kSummaryType ? kSummaryComponents : kCheckComponents.data();
  const int entries = type == kSummaryType ? int(std::size(kSummaryComponents)) : kMaxComponents;
  if (entries < components || entries < 1 || entries > kMaxComponents) return 0;
  const int result_kinds = Xtr_Result_Mask();
  int chosen = 0;
  for (int k = 0; k < entries; ++k) {
    const ComponentMask& m = table[k];
    list[k] = 0;
    if ((result_kinds & ~m.exclusion) == 0) continue;
    list[k] = m.mask == -1 ? -1 : m.mask & row_flags;
    if (list[k] != 0) ++chosen;
  }
  return chosen;
}

void block_output(const ResultBlock* b, const WallOutputContext* context) {
  const int type = b->sub_kind % 100;
  if (block_kind(b) != kBlockWallPoints || (type != kSummaryType && type != kCheckType)) return;
  for (int j = 0; j < b->case_count; ++j) {
    if (!b->case_sources || !b->case_sources[j]) continue;
    WallResultRecord record{};
    record.code = b->sub_kind;
    record.row_id = b->case_numbers[j];
    record.row_index = j;
    record.row_record = b->case_sources[j];
    record.block_serial = b->serial;
    record.rows[0] = half_of(b, j, kBlockWallPoints);
    find_node_block(&record);
    write_title(&record, type);
    int list[kMaxComponents] = {};
    const int row_flags = record.rows[0].row_ints ? record.rows[0].row_ints[0] : 0;
    if (choose_components(type, b->doubles_per_point_case, row_flags, list) == 0) continue;
    record.rows[0].component_list = list;
    Write_Result_Outputs(context, &record);
  }
}

int Wand_Ausgabe(std::FILE* file, void* user) {
  if (!file) return 0;
  const auto* s = static_cast<const Selection*>(user);
  const WallOutputContext context{file, s ? s->stage : -1, s ? s->check_type : -1};
  for (const ResultBlock* b : geometry.blocks) block_output(b, &context);
  return 1;
}

}  // namespace

int Plot_Wand_Ergebnis(std::FILE* file, int stage, int32_t check_type) {
  geometry = Geometry{};
  Selection selection{stage, check_type};
  Iterate_ResultBlock(collect_blocks, &selection);
  for (const ResultBlock* b : geometry.blocks)
    if (!take_geometry(b)) break;
  TRUV3DBeamDesc desc = TRUV3D_Default_Desc;
  desc.name = "Wand";
  desc.valueSource = Get_Result_Value;
  desc.pointCount = geometry.wall_points;
  desc.pointAt = Wand_Knoten_Lage;
  desc.sectionNumber = [](int) { return 0; };
  desc.auxRealFn = [](int) { return -1.0; };
  desc.auxIntFn1 = [](int) { return 0; };
  desc.auxIntFn2 = [](int) { return 0; };
  desc.tolerance = 0.00001;
  desc.supportCount = geometry.support_points;
  desc.supportAt = Wand_Lager_Lage;
  const int result = Run_With_TRUV3D_View(file, &desc, Wand_Ausgabe, &selection);
  geometry = Geometry{};
  return result;
}
