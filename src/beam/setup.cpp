// Setup_Beam_Problem and the element description it builds; the element parameters and
// options; the lookup of result values by component.
//
// Owns the set-up state: problem flags, slot tables, the element description with all the
// position lists it points into, the parameter and option records and the default element
// table. The description stays valid until the next set-up or Reset_Beam_Setup.
#include "beam/setup.h"

#include <algorithm>

#include "beam/core.h"
#include "beam/fe_tables.h"
#include "beam/results.h"

namespace {

// The fields as the flag bits enable them: codes of value and rotation (Hermite) or the
// one code (linear).
struct FieldRow {
  TruvField field;
  bool hermite;
  int a;   // displacement code
  int b;   // rotation code (Hermite only)
};
constexpr FieldRow kFields[] = {
    {kFieldBending1, true, 2, 4}, {kFieldBending2, true, 1, 5}, {kFieldWarping, true, 3, 6},
    {kFieldTorsion, false, 3, -1}, {kFieldAxial, false, 0, -1},
};

// How a distributed load enters the fields: the load value of `code` on derivative order
// `order` of `field`, times `sign`. A line moment m_y acts against the slope w' (phi-y = -w'),
// m_z with v' (phi-z = +v'); the torsion moment acts on phi-x, the bimoment on its slope.
struct LineLoadRow {
  int code;
  TruvField field;
  int order;
  double sign;
};
constexpr LineLoadRow kLineLoadRows[kLineLoadTerms] = {
    {2, kFieldBending1, 0, 1}, {4, kFieldBending1, 1, -1}, {1, kFieldBending2, 0, 1},
    {5, kFieldBending2, 1, 1}, {3, kFieldWarping, 0, 1},   {6, kFieldWarping, 1, 1},
    {3, kFieldTorsion, 0, 1},  {0, kFieldAxial, 0, 1},
};

// Positions and tables of one field block.
struct FieldDesc {
  int dofpos[4];
  int out[4][2];
  int in[4][4];
  const FE_Table* tables[4][2];
  const FE_Polynom* polynoms[4][2];
  FE_Interp interp[4];
  const FE_Interp* interp_ptr[4];
  FE_Block block;
  FE_EvalGroup group[3];
};

constexpr TruvElementParams kDefaultParams = {
    50, 0,
    {1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 0, 0, 0, 0},
    {1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 1e-4, 0, 0, 0, 0}};
constexpr TruvElementOptions kDefaultOptions = {1.0, 1.0, 1.0, 0.5, 1.0};

struct SetupState {
  int flags = 0;
  TruvDofTables dofs{};
  FieldDesc fields[kFieldCount]{};
  const FE_EvalGroup* groups[3 * kFieldCount]{};
  TruvElementDesc desc{};
  TruvElementParams params = kDefaultParams;
  TruvElementOptions options = kDefaultOptions;
};

SetupState g_setup;

bool field_enabled(TruvField field, int flags) {
  switch (field) {
    case kFieldBending1: return flags & kDofBending1;
    case kFieldBending2: return flags & kDofBending2;
    case kFieldWarping: return flags & kDofWarping;
    case kFieldTorsion: return flags & kDofTorsion;
    case kFieldAxial: return flags & kDofAxial;
    case kFieldCount: break;
  }
  return false;
}

// One interpolated field: orders, output and input positions, point tables, polynomials.
void set_interp(FieldDesc& d, int k, int norders, int nfun,
                std::initializer_list<int> out, std::initializer_list<int> in,
                std::initializer_list<const FE_Table*> tables,
                std::initializer_list<const FE_Polynom*> polynoms) {
  std::copy(out.begin(), out.end(), d.out[k]);
  std::copy(in.begin(), in.end(), d.in[k]);
  std::copy(tables.begin(), tables.end(), d.tables[k]);
  std::copy(polynoms.begin(), polynoms.end(), d.polynoms[k]);
  d.interp[k] = {norders, nfun, d.out[k], d.in[k], d.tables[k]};
  d.interp_ptr[k] = &d.interp[k];
}

// Positions in the end-state array: kinematic value and force of a code in a row.
int value_at(int row, int code) { return End_State_Index(row, code, 0); }
int force_at(int row, int code) { return End_State_Index(row, code, 1); }

void build_hermite(FieldDesc& d, int a, int b) {
  set_interp(d, 0, 2, 4, {a, b}, {value_at(0, a), value_at(0, b), value_at(2, a), value_at(2, b)},
             {&FE_INT_FUNCT_LINE7_HLINE2, &FE_INT_FUNCT_LINE7_dHLINE2},
             {&FE_POLYNOM_HLINE2, &FE_POLYNOM_dHLINE2});
  set_interp(d, 1, 1, 4, {7 + b}, {force_at(0, b), force_at(1, b), force_at(2, b), force_at(3, b)},
             {&FE_INT_FUNCT_LINE7_HLINE2}, {&FE_POLYNOM_HLINE2});
  set_interp(d, 2, 1, 4, {7 + a}, {force_at(0, a), force_at(1, a), force_at(2, a), force_at(3, a)},
             {&FE_INT_FUNCT_LINE7_LINE2P}, {&FE_POLYNOM_LINE2P});
  set_interp(d, 3, 2, 4, {14 + a, 14 + b},
             {value_at(1, a), value_at(1, b), value_at(3, a), value_at(3, b)},
             {&FE_INT_FUNCT_LINE7_dHLINE2, &FE_INT_FUNCT_LINE7_d2HLINE2},
             {&FE_POLYNOM_dHLINE2, &FE_POLYNOM_d2HLINE2});
  d.block = {4, d.dofpos, 3,
             {&FE_INT_FUNCT_LINE7_HLINE2, &FE_INT_FUNCT_LINE7_dHLINE2,
              &FE_INT_FUNCT_LINE7_d2HLINE2},
             4, d.interp_ptr};
}

void build_linear(FieldDesc& d, int a) {
  set_interp(d, 0, 1, 2, {a}, {value_at(0, a), value_at(2, a)}, {&FE_INT_FUNCT_LINE7_LINE2},
             {&FE_POLYNOM_LINE2});
  set_interp(d, 1, 1, 4, {7 + a}, {force_at(0, a), force_at(1, a), force_at(2, a), force_at(3, a)},
             {&FE_INT_FUNCT_LINE7_LINE2P}, {&FE_POLYNOM_LINE2P});
  set_interp(d, 2, 1, 2, {14 + a}, {value_at(1, a), value_at(3, a)}, {&FE_INT_FUNCT_LINE7_dLINE2},
             {&FE_POLYNOM_dLINE2});
  d.block = {2, d.dofpos, 0, {&FE_INT_FUNCT_LINE7_LINE2, &FE_INT_FUNCT_LINE7_dLINE2, nullptr}, 3,
             d.interp_ptr};
}

// Marks the slot of `code` as owned by `block` with the value's derivative order.
void map_slot(TruvDofTables& t, int code, int block, int order, int extra_bits) {
  const int slot = t.index[code];
  if (slot == kDofUnused) return;
  t.field_map[slot] = block | (order + 1) << 16 | extra_bits;
}

void build_description(SetupState& s) {
  TruvDofTables& t = s.dofs;
  const int n = t.count;
  std::fill(t.field_map, t.field_map + kDofCodes, 0);
  TruvElementDesc& desc = s.desc;
  desc.rule = FE_Rule{kFeLine7Points, kInterpValues, 2 * n, kFeMaxOrders, 0,
                      FE_INT_FACTOR_LINE7, FE_INT_POINT_LINE7, {}};
  int ngroups = 0;
  int block = 0;
  for (const FieldRow& row : kFields) {
    t.field_block[row.field] = -1;
    if (!field_enabled(row.field, s.flags)) continue;
    FieldDesc& d = s.fields[row.field];
    d = FieldDesc{};
    std::copy(t.field_pos[row.field], t.field_pos[row.field] + 4, d.dofpos);
    if (row.hermite) {
      build_hermite(d, row.a, row.b);
      map_slot(t, row.a, block, 0, 0);
      map_slot(t, row.b, block, 1, row.b == 6 ? 0x100000 : 0);
    } else {
      build_linear(d, row.a);
      map_slot(t, row.a, block, 0, 0);
    }
    // The evaluation set takes every interpolated field but the last (the derivatives).
    const int fields = row.hermite ? 3 : 2;
    for (int k = 0; k < fields; ++k) {
      d.group[k] = {d.interp[k].norders, d.interp[k].nfun, d.out[k], d.in[k], d.polynoms[k]};
      s.groups[ngroups++] = &d.group[k];
    }
    desc.rule.blocks[block] = &d.block;
    t.field_block[row.field] = block++;
  }
  desc.rule.nblocks = block;
  t.block_count = block;
  desc.eval = FE_EvalSet{kEvalOutputs, ngroups, s.groups};

  // The load terms of the enabled fields and codes, sorted by order, then block.
  desc.line_load_terms = 0;
  for (const LineLoadRow& row : kLineLoadRows) {
    const int b = t.field_block[row.field], slot = t.index[row.code];
    if (b < 0 || slot < 0 || slot >= n) continue;
    desc.line_load[desc.line_load_terms++] = {row.order, b, slot, row.sign, nullptr, nullptr, 0};
  }
  std::sort(desc.line_load, desc.line_load + desc.line_load_terms,
            [](const FE_Linear_Term& a, const FE_Linear_Term& b) {
              return a.order != b.order ? a.order < b.order : a.block < b.block;
            });
  desc.line_load_terms = FE_Resolve_Linear_Terms(&desc.rule, desc.line_load, desc.line_load_terms);
}

}  // namespace

void Setup_Beam_Problem(int flags, double length, const TruvElementOps* callbacks) {
  SetupState& s = g_setup;
  if ((flags & (kDofTorsion | kDofWarping)) == (kDofTorsion | kDofWarping)) flags &= ~kDofTorsion;
  s.flags = flags;

  int enabled[kDofCodes] = {};
  if (flags & kDofAxial) enabled[0] = 1;
  if (flags & kDofBending1) enabled[2] = enabled[4] = 1;
  if (flags & kDofBending2) enabled[1] = enabled[5] = 1;
  if (flags & kDofWarping) enabled[3] = enabled[6] = 1;
  if (flags & kDofTorsion) enabled[3] = 1;

  TruvDofTables& t = s.dofs;
  t = TruvDofTables{};
  t.extra_values = flags & (kDofTorsion | kDofWarping) ? 4 : 0;
  for (int code = 0; code < kDofCodes; ++code) {
    t.index[code] = kDofUnused;
    if (!enabled[code]) continue;
    t.order[t.count] = code;
    t.index[code] = t.count;
    t.active[code] = 1;
    ++t.count;
  }
  const int n = t.count;
  for (const FieldRow& row : kFields) {
    int* pos = t.field_pos[row.field];
    std::fill(pos, pos + 4, -1);
    if (!field_enabled(row.field, flags)) continue;
    const int sa = t.index[row.a];
    if (row.hermite) {
      const int sb = t.index[row.b];
      pos[0] = sa, pos[1] = sb, pos[2] = n + sa, pos[3] = n + sb;
    } else {
      pos[0] = sa, pos[1] = n + sa;
    }
  }

  const TruvElementOps ops = callbacks ? *callbacks : Truv_Element_Ops;
  const TruvProblem problem{n, t.extra_values, t.order, length};
  ClcTruv_DefineProblem(&problem, &ops);
  build_description(s);
}

int Get_Problem_Flags() { return g_setup.flags; }
const TruvDofTables& Truv_Dofs() { return g_setup.dofs; }
const TruvElementDesc& Truv_Element_Desc() { return g_setup.desc; }
const TruvElementParams& Truv_Params() { return g_setup.params; }
const TruvElementOptions& Truv_Options() { return g_setup.options; }

int Set_Element_Parameters(const TruvElementParams* params) {
  if (!params) return 0;
  g_setup.params = *params;
  return 1;
}

int Get_Element_Parameters(TruvElementParams* params) {
  if (!params) return 0;
  *params = g_setup.params;
  return 1;
}

int Set_Element_Options(const TruvElementOptions* options) {
  if (!options) return 0;
  g_setup.options = *options;
  return 1;
}

int Get_Element_Options(TruvElementOptions* options) {
  if (!options) return 0;
  *options = g_setup.options;
  return 1;
}

int End_State_Index(int row, int code, int force) {
  const TruvDofTables& t = g_setup.dofs;
  const int slot = code >= 0 && code < kDofCodes ? t.index[code] : kDofUnused;
  if (slot < 0 || slot >= t.count || row < 0 || row > 3) return -1;
  return row * 2 * t.count + (force ? t.count : 0) + slot;
}

int Get_Result_Value_Index(int code, int kind) {
  const SetupState& s = g_setup;
  const bool torsion = s.flags & (kDofTorsion | kDofWarping);
  if (kind == 5) {
    if (!torsion) return -1;
    if (code == 1 && !(s.flags & kDofWarping)) return -1;
    return ClcTruv_GetOwnValueIndex(code);
  }
  if (kind < 0 || kind > 4 || code < 0 || code >= kDofCodes) return -1;
  if (code == 3 && !torsion) return -1;
  if (code == 6 && !(s.flags & kDofWarping)) return -1;
  const int slot = s.dofs.index[code];
  if (slot == kDofUnused) return -1;
  return kind * s.dofs.count + slot;
}

namespace {
TruvValueHook g_value_hook = nullptr;
}  // namespace

TruvValueHook Set_Truv_Value_Hook(TruvValueHook hook) {
  const TruvValueHook before = g_value_hook;
  g_value_hook = hook;
  return before;
}

int Default_Value_Hook(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6, void* a7,
                       double* value) {
  if (g_value_hook) return g_value_hook(a1, a2, a3, a4, a5, a6, a7, value);
  if (!value) return 0;
  *value = 0.0;
  return 1;
}

void Reset_Beam_Setup() {
  g_setup = SetupState{};
  g_value_hook = nullptr;
}
