// The calculation driver of the thin-walled section and its result buffer (see dwqb_driver.h).
#include "sections/dwqb_driver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/alloc.h"
#include "base/console.h"
#include "sections/dwqb_classical.h"
#include "sections/dwqb_flows.h"
#include "sections/dwqb_line_integration.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_outline.h"
#include "sections/dwqb_plates.h"
#include "sections/dwqb_topology.h"
#include "sections/dwqb_value_record.h"
#include "sections/dwqb_warping.h"
#include "sections/section_request.h"

namespace {

constexpr int32_t kTagBits = kTagLeft | kTagRight;
constexpr int32_t kNoCellPriority = 10000001;
constexpr int32_t kSharedCellPenalty = 1000000;

// The stages of this module that have landed.
DwqbStages module_stages() {
  DwqbStages st;
  st.shear_flows = [] { Shear_Flow_Stage(); };
  st.warping = [] { Warping_Flow_Stage(); };
  st.export_values = [] { Export_Section_Values(); };
  st.plate_elements = Plate_Elements;
  st.classical = Classical_Method;
  return st;
}

struct State {
  DwqbMethod method{};
  OutlineValues outline{};
  ShearCentreValues shear_centre{};
  CentroidalValues centroidal{};
  DwqbStages stages = module_stages();
  void* block = nullptr;  // groups, line results, member references
  std::size_t block_bytes = 0;
  DwqbShearEntry* shear = nullptr;
  std::size_t shear_capacity = 0;  // entries
};

State& state() {
  static State s;
  return s;
}

// Bit 12 of the flags word asks for the outline method.
constexpr int32_t kOutlineMethodBit = 1 << 12;

void take_over_given_values(DwqbMethod& m) {
  const DwqbExchange& e = Dwqb_Exchange();
  m.outline = (Seko_Import_Done()[0] != 0 || (e.flags & kOutlineMethodBit) != 0) ? 1 : 0;
  m.values = Dwqb_Values_Flag();
  m.flags = e.flags;
  const double* v = e.values;
  m.given = DwqbGivenValues{v[0],  v[1],  v[2],  v[13], v[14], v[15], v[16], v[17], v[18], v[19],
                            v[8],  v[29], v[28], v[22], v[23], v[25], v[26], v[27], v[34], v[35]};
}

int stop(int status) {
  Dwqb_Set_Status(status);
  return status;
}

// 0 when every line can be calculated, else its status code; lengths and areas are set only
// when all lines pass, so a refused model stays as it was.
int check_lines() {
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    if (l->start == nullptr || l->end == nullptr) return 6;
    const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
    if (dy * dy + dz * dz == 0) return 2;
    if (!(l->t_mean > 0)) return 3;
  }
  for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    l->length = std::hypot(l->end->y - l->start->y, l->end->z - l->start->z);
    l->area = l->length * l->t_mean;
  }
  return 0;
}

void start_outline_records() {
  State& s = state();
  s.outline = OutlineValues{};
  s.shear_centre = ShearCentreValues{};
  s.centroidal = CentroidalValues{};
  DwqbResults& r = Dwqb_Results();
  r.outline = &s.outline;
  r.shear_centre = &s.shear_centre;
  r.centroidal = &s.centroidal;
  for (DwqbNode* n = Dwqb_First_Node(); n != nullptr; n = n->next) {
    n->count = n->degree;
    n->mark = 0;
    n->work1 = n->flow_a = n->flow_b = n->work2 = 0;
  }
}

// ---- shear sequences ------------------------------------------------------------------

DwqbLine* member_line(const DwqbResultGroup* g, int i) {
  return static_cast<DwqbLineResult*>(g->members[i])->line;
}

bool placed(const DwqbLine* l) { return l->result->shear != nullptr; }

struct Start {
  DwqbLine* line = nullptr;
  DwqbNode* node = nullptr;
  int32_t kind = 0;
};

// The first unplaced line with a node that has one remaining line end.
bool free_end_start(const DwqbResultGroup* g, Start* start) {
  for (int i = 0; i < g->count; ++i) {
    DwqbLine* l = member_line(g, i);
    if (placed(l)) continue;
    DwqbNode* n = l->start->count == 1 ? l->start : l->end->count == 1 ? l->end : nullptr;
    if (n == nullptr) continue;
    *start = Start{l, n, kShearStartFree};
    return true;
  }
  return false;
}

// A region of the section: the line its outline walk started from and that walk's tag.
struct Region {
  const DwqbLine* owner;
  int32_t tag;
  bool operator==(const Region&) const = default;
};

Region left_region(const DwqbLine* l) { return {l->left_owner, l->left_flags & kTagBits}; }
Region right_region(const DwqbLine* l) { return {l->right_owner, l->right_flags & kTagBits}; }
bool faces_cell(int32_t side_flags) { return (side_flags & kSideCell) != 0; }

bool owns_cell_side(const DwqbLine* owner, const DwqbLine* l) {
  return (faces_cell(l->left_flags) && l->left_owner == owner) ||
         (faces_cell(l->right_flags) && l->right_owner == owner);
}

// Lower is better: a line between fewer cells, away from the cells already cut in this part.
int32_t cell_priority(const DwqbLine* l, const DwqbResultGroup* g) {
  const bool has_a = faces_cell(l->left_flags), has_b = faces_cell(l->right_flags);
  if (!has_a && !has_b) return kNoCellPriority;
  std::vector<Region> counted;
  if (has_a) counted.push_back(left_region(l));
  if (has_b) counted.push_back(right_region(l));
  const std::vector<Region> own = counted;
  auto is_own = [&](const Region& r) { return std::find(own.begin(), own.end(), r) != own.end(); };
  auto is_counted = [&](const Region& r) {
    return std::find(counted.begin(), counted.end(), r) != counted.end();
  };
  int32_t c = has_a && has_b ? 2 : 1;
  for (const DwqbLine* m = Dwqb_First_Line(); m != nullptr; m = m->next) {
    if (m == l || !faces_cell(m->left_flags) || !faces_cell(m->right_flags)) continue;
    const Region left = left_region(m), right = right_region(m);
    if (is_own(left) && !is_counted(right)) {
      counted.push_back(right);
      ++c;
    } else if (is_own(right) && !is_counted(left)) {
      counted.push_back(left);
      ++c;
    }
  }
  int32_t priority = 10 * c + 1;
  for (const DwqbLine* owner : {has_a ? l->left_owner : nullptr, has_b ? l->right_owner : nullptr}) {
    if (owner == nullptr) continue;
    for (int i = 0; i < g->shear_count; ++i)
      if (owns_cell_side(owner, g->shear[i].line)) {
        priority += kSharedCellPenalty;
        break;
      }
  }
  return priority;
}

// The best node of all unplaced lines by cell priority, the smaller count deciding a tie.
bool cell_start(const DwqbResultGroup* g, Start* start) {
  int32_t best = 0;
  for (int i = 0; i < g->count; ++i) {
    DwqbLine* l = member_line(g, i);
    if (placed(l)) continue;
    const int32_t priority = cell_priority(l, g);
    for (DwqbNode* n : {l->start, l->end}) {
      if (n->count <= 0) continue;
      if (start->node == nullptr || priority < best ||
          (priority == best && n->count < start->node->count)) {
        *start = Start{l, n, 0};
        best = priority;
      }
    }
  }
  if (start->node == nullptr) return false;
  start->kind = start->node->count < 2 ? kShearStartFree : kShearStartCell;
  return true;
}

// The first unplaced member line at the node.
DwqbLine* next_at(const DwqbResultGroup* g, const DwqbNode* node) {
  for (int i = 0; i < g->count; ++i) {
    DwqbLine* l = member_line(g, i);
    if (!placed(l) && (l->start == node || l->end == node)) return l;
  }
  return nullptr;
}

// Places one sequence from the start; false when a line cannot be placed (building stops).
bool place_sequence(DwqbResultGroup* g, Start start, int* entries, int capacity) {
  DwqbLine* line = start.line;
  DwqbNode* node = start.node;
  DwqbShearEntry* last = nullptr;
  while (line != nullptr) {
    if (*entries >= capacity || line->start->count == 0 || line->end->count == 0) {
      Console_Printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                     line->number);
      return false;
    }
    --line->start->count;
    --line->end->count;
    DwqbShearEntry* e = &g->shear[g->shear_count++];
    ++*entries;
    const bool backward = node == line->end;  // it arrives at the line's start
    e->line = line;
    e->flags = backward ? kShearBackward : kShearForward;
    if (last == nullptr) e->flags |= start.kind;
    line->result->shear = e;
    last = e;
    node = backward ? line->start : line->end;
    line = node->count == 1 ? next_at(g, node) : nullptr;
  }
  last->flags |= kShearLast;
  return true;
}

bool place_part_sequences(DwqbResultGroup* g, int* entries, int capacity) {
  for (;;) {
    Start start;
    if (!free_end_start(g, &start) && !cell_start(g, &start)) return true;
    if (!place_sequence(g, start, entries, capacity)) return false;
  }
}

// ---- the buffer -----------------------------------------------------------------------

// Grows the block to at least `bytes`; false (the block kept) when that fails.
bool grow(void** block, std::size_t* capacity, std::size_t bytes) {
  if (*block != nullptr && *capacity >= bytes) return true;
  void* grown = Mem_Realloc(__FILE__, __LINE__, "Dwqb", *block, bytes);
  if (grown == nullptr) return false;
  *block = grown;
  *capacity = bytes;
  return true;
}

}  // namespace

int _Init_Result_Buffer() {
  State& s = state();
  DwqbResults& results = Dwqb_Results();
  int P = 0, L = 0;
  for (DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next) {
    ++L;
    if (l->part == l) ++P;
    l->result = nullptr;
  }
  const std::size_t bytes = (P + 2) * sizeof(DwqbResultGroup) + L * sizeof(DwqbLineResult) +
                            (P + L) * sizeof(void*);
  std::size_t shear_bytes = s.shear_capacity * sizeof(DwqbShearEntry);
  void* shear_block = s.shear;
  const bool ok = grow(&s.block, &s.block_bytes, bytes) &&
                  grow(&shear_block, &shear_bytes, (L > 0 ? L : 1) * sizeof(DwqbShearEntry));
  s.shear = static_cast<DwqbShearEntry*>(shear_block);
  s.shear_capacity = shear_bytes / sizeof(DwqbShearEntry);
  if (!ok) {
    results.section = results.lines = nullptr;
    return 0;
  }

  auto* groups = static_cast<DwqbResultGroup*>(s.block);
  auto* line_results = reinterpret_cast<DwqbLineResult*>(groups + P + 2);
  auto** references = reinterpret_cast<void**>(line_results + L);
  std::memset(s.block, 0, bytes);
  std::memset(static_cast<void*>(s.shear), 0, L * sizeof(DwqbShearEntry));
  DwqbResultGroup* section = &groups[0];
  DwqbResultGroup* all = &groups[1];
  section->kind = all->kind = kDwqbGroupKind;
  section->members = references;
  all->members = references + P;

  const int32_t method = s.method.outline;
  int parts = 0, lines = 0, entries = 0;
  bool building = true;
  for (DwqbLine* head = Dwqb_First_Line(); head != nullptr && building; head = head->next) {
    if (head->part != head) continue;
    if (parts >= P) break;
    DwqbResultGroup* g = &groups[2 + parts++];
    section->members[section->count++] = g;
    g->kind = kDwqbGroupKind;
    g->members = all->members + lines;
    for (DwqbLine* l = head; l != nullptr; l = l->next) {
      if (l->part != head) continue;
      if (lines >= L) {
        building = false;
        break;
      }
      DwqbLineResult* r = &line_results[lines++];
      r->count = 1;
      r->line = l;
      r->kind = l->type == 1 ? 2 : method;
      g->members[g->count++] = r;
      l->result = r;
    }
    if (!building) break;
    g->shear_count = 0;
    g->shear = s.shear + entries;
    building = place_part_sequences(g, &entries, L);
  }
  all->count = lines;
  all->shear_count = entries;
  all->shear = s.shear;
  if (parts != P || lines != L || entries != L)
    Console_Printf(
        "_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
        "Schub-Linien)\n",
        parts, lines, entries, P, L, L);
  results.section = section;
  results.lines = all;
  return 1;
}

int Dwqb_Analyse() {
  State& s = state();
  take_over_given_values(s.method);
  // A degenerate principal moment of an earlier calculation says nothing about this model.
  if (Dwqb_Status() == 5) Dwqb_Set_Status(0);
  if (Dwqb_Status() != 0) return Dwqb_Status();
  if (Dwqb_First_Node() == nullptr || Dwqb_First_Line() == nullptr) return stop(1);
  if (const int status = check_lines(); status != 0) return stop(status);

  const DwqbStages& stage = s.stages;
  if (s.method.outline == 0) {
    if (stage.classical != nullptr)
      if (const int status = stage.classical(); status != 0) return stop(status);
    if (stage.plate_elements != nullptr) stage.plate_elements(0, 0);
    return 0;
  }

  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  start_outline_records();
  _Init_Result_Buffer();
  Integrate_Line_Results();
  if (stage.shear_flows != nullptr) stage.shear_flows();
  if (stage.warping != nullptr) stage.warping();
  if (stage.export_values != nullptr) stage.export_values();
  if (stage.plate_elements != nullptr) {
    const DwqbResultGroup* section = Dwqb_Results().section;
    if (stage.plate_elements(1, 0) == 2 && section != nullptr && section->count == 1)
      stage.plate_elements(1, 1);
  }
  return 0;
}

int Dwqb_Calc() {
  const int result = Dwqb_Analyse();
  Invalidate_Section_Request();
  return result;
}

const DwqbMethod& Dwqb_Method() { return state().method; }
DwqbStages& Dwqb_Stages() { return state().stages; }

void Reset_Dwqb_Driver() {
  State& s = state();
  Mem_Free(__FILE__, __LINE__, "Dwqb", s.block);
  Mem_Free(__FILE__, __LINE__, "Dwqb", s.shear);
  s = State{};
}
