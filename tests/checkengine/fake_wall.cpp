#include "fake_wall.h"

#include <cmath>
#include <cstring>

#include "beam/bond.h"
#include "beam/bond_springs.h"
#include "beam/extremisation.h"
#include "beam/loads.h"
#include "beam/results.h"
#include "beam/section.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_defaults.h"
#include "checkengine/extr_run.h"
#include "checkengine/kollektiv_walk.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_interface.h"
#include "checkengine/nw_results.h"
#include "checkengine/punkt_gruppen.h"

namespace {

FakeWall g_wall;
TruvSectionOps g_ops{};
TruvSection g_section{};
bool g_section_made = false;
std::vector<double> g_buffer(64);

// E = 2.1e8 kN/m2, Iy = 10000 cm4, A = 100 cm2 (EI = 21000 kNm2).
int steel(const TruvSection*, TruvMaterial* m) {
  *m = {1, 2.1e8, 8.1e7, 1.2e-5, 1};
  return 1;
}
int profile(const TruvSection*, double, int, double* r) {
  r[kSvArea] = 100;
  r[kSvIy] = 10000;
  r[kSvIz] = 10000;
  return 1;
}

void free_section() {
  if (g_section_made) Free_TruvSection(&g_section);
  g_section_made = false;
}

int init_settings(Beam_Calc_Settings* s) {
  if (!g_wall.start_answer) return 0;
  s->problem_flags = 9;
  s->event_mask = g_wall.event_mask;
  s->options = {1.0, 1.0, 1.0, 0.5, 1.0};
  s->extra_point_values = 21;
  const int wall[3] = {18, 36, 18}, support[3] = {6, 12, 6};
  std::memcpy(s->wall_components, wall, sizeof wall);
  std::memcpy(s->support_components, support, sizeof support);
  return 1;
}

int define_section() {
  if (!g_wall.section_answer) return 0;
  free_section();
  g_ops.material = steel;
  g_ops.values = profile;
  Init_TruvSection(&g_section, &g_ops, nullptr);
  Update_TruvSection(&g_section);
  Attach_TruvBond(Create_TruvBond(&g_section, 2), &g_section);
  g_section_made = true;
  for (auto [component, t] : g_wall.supports) {
    BondValues v{};
    v.stiffness = -1;
    v.position = t;
    Add_Bond_Point(&g_section, component, &v, nullptr);
  }
  if (g_wall.bedding > 0) {
    BondValues a{}, b{};
    a.stiffness = b.stiffness = g_wall.bedding;
    Add_Bond_Line(&g_section, 3, &a, &b, nullptr);
  }
  Define_Section(0, g_wall.length, &g_section);
  return 1;
}

int define_springs() {
  Define_Bond_Springs(0, g_wall.length, &g_section);
  return 1;
}

int is_collective_check(int32_t type) {
  return g_wall.collective_type != 0 && type == g_wall.collective_type;
}

int load_item(void* record, int* kind, double* xa, double*, double* va, double* xe, double*,
              double* ve, int i) {
  auto* r = static_cast<FakeLoadRecord*>(record);
  ++r->asked;
  if (i >= static_cast<int>(r->items.size())) return 0;
  const FakeLineLoad& item = r->items[static_cast<std::size_t>(i)];
  *kind = item.kind;
  *xa = item.xa;
  *xe = item.xe;
  std::memcpy(va, item.values, sizeof item.values);
  std::memcpy(ve, item.values, sizeof item.values);
  return 1;
}

// A single load: the first item at xa, as kind 6 when the item says 5, else 0.
int point_load(void* record, int* kind, double* x, int* type, double*, double* values) {
  auto* r = static_cast<FakeLoadRecord*>(record);
  ++r->asked;
  if (r->items.empty()) return 0;
  const FakeLineLoad& item = r->items.front();
  *kind = item.kind == 5 ? 6 : 0;
  *x = item.xa;
  *type = 2;
  std::memcpy(values, item.values, sizeof item.values);
  return 1;
}

int wall_points(XtrPointDesc* d) {
  d->key_capacity = 1;
  d->point_count = ClcTruv_GetNumPoints();
  d->values_per_point = 1;
  d->assignment_count = 0;
  d->get_point = [](int i, XtrPointRecord* record) {
    double x = 0, r = 0;
    ClcTruv_GetPoint(i, &x, &r);
    record->key = 0;
    record->values[0] = x;
    return 1;
  };
  d->get_assignment = [](int, XtrAssignment*) { return 0; };
  return 1;
}

int support_points(XtrPointDesc* d) {
  d->key_capacity = ClcTruv_GetNumBoundConds();
  d->point_count = ClcTruv_GetNumBoundConds();
  d->values_per_point = 9;
  d->get_point = [](int i, XtrPointRecord* record) {
    double x = 0, r = 0;
    ClcTruv_GetBoundCondPoint(i, &x, &r);
    constexpr double kTol = 0.25 * 0.00001;
    record->key = std::fabs(r) < kTol ? 0 : std::fabs(r - 1) < kTol ? -1 : ~i;
    for (double& v : record->values) v = 0;
    record->values[0] = x;
    return 1;
  };
  d->get_assignment = [](int, XtrAssignment*) { return 0; };
  return 1;
}

using Getter = void (*)(double**, double**, int*, int*, int*);

// Per load case: the first `components` values of the solver's vector at the point.
void case_table(ResultTableDesc* d, Getter get, int components) {
  double* x;
  double* values;
  int count = 0, nrhs = 0, vpp = 0;
  get(&x, &values, &count, &nrhs, &vpp);
  d->rows = ClcTruv_GetNumLoadcases();
  d->points = count;
  d->components = components;
  d->get_number = [](int row) {
    return static_cast<const Lastfall*>(ClcTruv_GetLoadcase(row))->head.id;
  };
  d->get_object = [](int row) { return const_cast<void*>(ClcTruv_GetLoadcase(row)); };
  d->get_values = [get, components](int row, int point) -> const double* {
    double* x;
    double* values;
    int count = 0, nrhs = 0, vpp = 0;
    get(&x, &values, &count, &nrhs, &vpp);
    if (!values) return nullptr;
    const double* v = values + (static_cast<std::size_t>(row) * count + point) * vpp;
    for (int k = 0; k < components; ++k) g_buffer[static_cast<std::size_t>(k)] = k < vpp ? v[k] : 0;
    return g_buffer.data();
  };
}

// Per extremisation: the minima of the components, then their maxima (row k of a plane is
// the governing vector of component k).
void extr_table(ResultTableDesc* d, Getter get, int components) {
  double* x;
  double* values;
  int points = 0, count = 0, stride = 0;
  get(&x, &values, &points, &count, &stride);
  d->rows = count;
  d->points = points;
  d->components = 2 * components;
  d->get_number = [](int row) { return ClcTruv_GetExtremierung(row)->head.number; };
  d->get_object = [](int row) -> void* { return ClcTruv_GetExtremierung(row); };
  d->get_values = [get, components](int row, int point) -> const double* {
    double* x;
    double* values;
    int points = 0, count = 0, stride = 0;
    get(&x, &values, &points, &count, &stride);
    if (!values) return nullptr;
    const int m = static_cast<int>(std::lround(std::sqrt(stride / 2.0)));
    const double* plane = values + (static_cast<std::size_t>(row) * points + point) * stride;
    for (int k = 0; k < components; ++k) {
      g_buffer[static_cast<std::size_t>(k)] = k < m ? plane[k * m + k] : 0;
      g_buffer[static_cast<std::size_t>(components + k)] = k < m ? plane[m * m + k * m + k] : 0;
    }
    return g_buffer.data();
  };
}

int wall_lastfall(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  case_table(d, ClcTruv_GetResults, 18);
  if (file) *file = nullptr;
  return 1;
}
int support_lastfall(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  case_table(d, ClcTruv_GetBoundCondResults, 6);
  if (file) *file = nullptr;
  return 1;
}
int wall_extr(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  extr_table(d, ClcTruv_GetExtrResults, 18);
  if (file) *file = nullptr;
  return 1;
}
int support_extr(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  extr_table(d, ClcTruv_GetExtrBoundCondResults, 6);
  if (file) *file = nullptr;
  return 1;
}

// Per load collective: a row per collective of the accepted checks, each reading the
// solver's current results (those of the collective just solved, its only case).
void kollektiv_table(ResultTableDesc* d, Getter get, int components) {
  case_table(d, get, components);
  d->rows = Count_All_Lastkollektiv(Cur_Nachweisgruppe, is_collective_check);
  d->get_number = nullptr;
  d->get_object = nullptr;
  auto values = d->get_values;
  d->get_values = [values](int, int point) { return values(0, point); };
}
int wall_kollektiv(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  kollektiv_table(d, ClcTruv_GetResults, 18);
  if (file) *file = nullptr;
  return 1;
}
int support_kollektiv(ResultTableDesc* d, const char** file) {
  if (!d) return 0;
  kollektiv_table(d, ClcTruv_GetBoundCondResults, 6);
  if (file) *file = nullptr;
  return 1;
}

// --- The fake check type --------------------------------------------------------------------

// The run in progress: the component kept, and its layout (points as read).
struct CheckRun {
  int component = 0;
  NwResultSource source{};
  NwResultOps ops{};
  NwCallbacks callbacks{};
  NwResultLayout layout{};
};
CheckRun g_run;

int wall_case_source(int32_t, int32_t number, void*, ResultArray* view) {
  return Get_Wall_Lastfall_Values(0, number, 0, view);
}
int support_case_source(int32_t, int32_t number, void*, ResultArray* view) {
  return Get_Support_Lastfall_Values(0, number, 0, view);
}

int keep_total(NwData*, Nachweis*, Lastkollektiv* extremierung, Extremierung_Result* result,
               void*, int32_t) {
  if (!result || !result->done) return 1;
  FakeCheckTotal total;
  total.extremisation = extremierung->head.number;
  const int a = result->extremes.components;
  const int k = g_run.component;
  for (int p = 0; p < result->extremes.rows; ++p) {
    total.min.push_back(ResultArray_Min_Row(&result->extremes, p)[k * a + k]);
    total.max.push_back(ResultArray_Max_Row(&result->extremes, p)[k * a + k]);
  }
  g_wall.totals.push_back(total);
  return 1;
}

int skip_summary(NachweisGruppe_Result*) { return 1; }

}  // namespace

const NwDataTypeHead* Fake_Check_Lookup(int32_t type_code) {
  return type_code == kFakeCheckType ? &g_run.layout.head : nullptr;
}

int Run_Fake_Check_Group(int object_kind, int component) {
  const bool wall = object_kind == 2;
  g_run.component = component;
  Reset_Extr_Callbacks();
  // The wall run skips the summary file, the support run writes it.
  Extr_Callbacks().run_end = wall ? skip_summary : nullptr;
  Extr_Callbacks().suppress_output = Suppress_Extr_Output;
  Xtr_Set_Extra_Count(wall ? 4 : 0);
  if (!(wall ? Read_Wall_Point_Results() : Read_Support_Point_Results())) return 0;
  Xtr_Set_Is_Beam(wall ? 1 : 0);

  const int points = Get_Nachweis_Info().points.count;
  g_run.source = NwResultSource{wall ? 18 : 6, wall ? wall_case_source : support_case_source,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  g_run.ops = NwResultOps{};
  g_run.callbacks = Extr_Default_Nachweis_Ops;
  g_run.callbacks.exit_extremierung = keep_total;
  g_run.layout = NwResultLayout{{points, nullptr, 0}, nullptr, &g_run.source, &g_run.ops,
                                &g_run.callbacks, 0, nullptr};
  if (!Reread_Nachweisgruppe(Fake_Check_Lookup, object_kind)) return 0;
  Init_Punkt_Gruppenindex(points, 0);
  Prepare_NachweisGruppe_Result(1);
  Calc_NachweisGruppe_Result();
  Finish_NachweisGruppe_Result();
  Free_Punkt_Gruppenwerte();
  Reset_Extr_Callbacks();
  return 1;
}

FakeWall& Fake_Wall() { return g_wall; }

void Install_Fake_Wall() {
  g_wall = FakeWall{};
  BeamWallHooks h{};
  h.init_settings = init_settings;
  h.define_section = define_section;
  h.define_springs = define_springs;
  h.is_collective_check = is_collective_check;
  h.get_load_item = load_item;
  h.get_point_load = point_load;
  h.fill_wall_point_desc = wall_points;
  h.fill_support_point_desc = support_points;
  h.fill_wall_desc_lastfall = wall_lastfall;
  h.fill_wall_desc_extremierung = wall_extr;
  h.fill_wall_desc_lastkollektiv = wall_kollektiv;
  h.fill_support_desc_lastfall = support_lastfall;
  h.fill_support_desc_extremierung = support_extr;
  h.fill_support_desc_lastkollektiv = support_kollektiv;
  h.process_wall_result_file = [](int arg) {
    ++g_wall.process_calls;
    return g_wall.process_wall(arg);
  };
  h.process_support_result_file = [](int arg) {
    ++g_wall.process_calls;
    return g_wall.process_support(arg);
  };
  Set_Beam_Wall_Hooks(h);
}

void Release_Fake_Wall() { free_section(); }

Lastbild* Add_Fake_Picture(Lastfall* lastfall, int flag_word, FakeLoadRecord* record) {
  // The table's first int is the picture's flag word; no hooks, so the record stays ours.
  static EwTypeDesc tables[8];
  tables[flag_word].kind_id = flag_word;
  Lastbild* picture = Create_Lastbild_In(lastfall, flag_word, nullptr);
  picture->table = &tables[flag_word];
  picture->record = record;
  return picture;
}

FakeLineLoad Uniform_Load(double q, double xa, double xe) {
  FakeLineLoad l;
  l.xa = xa;
  l.xe = xe;
  l.values[2] = q;
  return l;
}

int Wall_Point_At(double x) {
  for (int p = 0; p < ClcTruv_GetNumPoints(); ++p) {
    double px = 0, r = 0;
    ClcTruv_GetPoint(p, &px, &r);
    if (std::fabs(px - x) < 1e-9) return p;
  }
  return -1;
}

double Wall_Lastfall_Value(int fall, double x, int k) {
  ResultArray view{};
  if (!Get_Wall_Lastfall_Point(0, fall, Wall_Point_At(x), 0, &view)) return NAN;
  return view.data[k];
}

double Wall_Extremierung_Value(int fall, double x, int k, bool max) {
  ResultArray view{};
  if (!Get_Wall_Extremierung_Point(0, fall, Wall_Point_At(x), 0, &view)) return NAN;
  return max ? ResultArray_Max_Row(&view, 0)[k] : ResultArray_Min_Row(&view, 0)[k];
}
