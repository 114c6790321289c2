// The bar element table of the solver's tests.
#include "bar_elements.h"

#include "beam/core.h"
#include "beam/problem.h"

namespace {

BarRecord g_record;

TruvNode* node_of(const TruvInterval* iv) {
  for (TruvNode* n = Truv_Core().first; n; n = n->next)
    if (&n->interval == iv) return n;
  return nullptr;
}

double bar_k(const TruvInterval* iv) {
  const auto* s = reinterpret_cast<const BarSection*>(iv->section);
  const double share = iv->re - iv->ra;
  // A piece of a section is stiffer by the inverse of its share of the length.
  return s && share > 0 ? s->k / share : 0;
}

int elem_update(TruvInterval* iv) {
  iv->subdivide = iv->section ? reinterpret_cast<BarSection*>(iv->section)->subdivide : 0;
  return 1;
}
int elem_free(TruvInterval*) { return 1; }
int load_update(TruvLoadItem*) { return 1; }
int load_free(TruvLoadItem*) { return 1; }
int load_scale(TruvLoadItem*, int, double factor) {
  g_record.scale_calls.push_back(factor);
  return 1;
}
int stuev_values(int, TruvLoad* load, double* values) {
  values[0] = reinterpret_cast<BarLoad*>(load)->value;
  return 1;
}

int elem_stiffness(TruvInterval* iv, double* K) {
  const double k = bar_k(iv);
  K[0] = k, K[1] = -k, K[2] = -k, K[3] = k;
  return 1;
}

int elem_load_vector(TruvInterval* iv, int l, double* f) {
  TruvNode* n = node_of(iv);
  int any = 0;
  for (auto& item : n->loads) {
    if (item.index != l && !(l == 0 && item.index >= 500)) continue;
    if (item.kind != 2) continue;
    f[item.side == 2 ? 1 : 0] += reinterpret_cast<BarLoad*>(item.load)->value;
    any = 1;
  }
  return any;
}

int node_bound_cond(TruvInterval* iv, double* d, double*) {
  d[0] = reinterpret_cast<BarSupport*>(iv->bound_cond)->d;
  return 1;
}

int store_solution(TruvInterval* iv, int nrhs, const double* a, const double* b, int stride,
                   int step) {
  std::vector<double>& v = g_record.solution[iv];
  v.assign(2 * nrhs, 0);
  for (int r = 0; r < nrhs; ++r) {
    v[2 * r] = a[r * step];
    v[2 * r + 1] = b[r * step];
  }
  (void)stride;
  return 1;
}

// The reaction at a node: the stiffness of the adjoining bars times the state, minus the
// point actions.
int end_forces(TruvInterval* iv, int nrhs, double* na, double* nb, int, int step) {
  const double k = bar_k(iv);
  const std::vector<double>& v = g_record.solution[iv];
  for (int r = 0; r < nrhs && !v.empty(); ++r) {
    const double n = k * (v[2 * r + 1] - v[2 * r]);
    na[r * step] -= n;
    nb[r * step] += n;
  }
  return 1;
}

int point_values(TruvInterval* iv, double x, double* out, int nrhs, int step, int case_stride) {
  g_record.point_x.push_back(x);
  const std::vector<double>& v = g_record.solution[iv];
  const double length = iv->xe - iv->xa;
  const double t = length > 0 ? (x - iv->xa) / length : 0;
  for (int r = 0; r < nrhs && !v.empty(); ++r)
    out[r * case_stride] = (1 - t) * v[2 * r] + t * v[2 * r + 1];
  (void)step;
  return 1;
}

int node_reactions(TruvInterval*, int nrhs, const double* state, int, int state_step,
                   const double* forces, int, int force_step, double* out, int, int case_stride) {
  for (int r = 0; r < nrhs; ++r) {
    out[r * case_stride] = state[r * state_step];
    out[r * case_stride + 1] = forces[r * force_step];
  }
  return 1;
}

int point_spring_stiffness(TruvSpringItem* item, double* K) {
  K[0] = reinterpret_cast<BarSpring*>(item->spring)->k;
  return 1;
}
int spring_update(TruvSpringItem*) { return 1; }
int spring_free(TruvSpringItem*) { return 1; }

int iter_begin(int, int) {
  ++g_record.steps_begun;
  return 1;
}
int iter_end() { return 1; }
int elem_iter_begin(TruvInterval*) { return 1; }
int elem_converged(TruvInterval* iv, Truv_Deviation_Record* record) {
  for (auto& g : record->group) {
    g.deviation = g_record.deviation;
    g.limit = 1;
    g.x = iv->xa;
    g.name = "uX";
  }
  return g_record.converged_answer;
}
int iter_max_steps(int proposal) { return g_record.iter_max < 0 ? proposal : g_record.iter_max; }
int iter_done(int, int) { return 1; }

}  // namespace

BarRecord& Bar_Record() { return g_record; }

TruvLoad* As_Load(BarLoad* load) { return reinterpret_cast<TruvLoad*>(load); }

TruvElementOps Bar_Ops(bool with_iteration) {
  TruvElementOps ops{};
  ops.Elem_Update = elem_update;
  ops.Elem_Free = elem_free;
  ops.Load_Update = load_update;
  ops.Load_Free = load_free;
  ops.Load_Scale = load_scale;
  ops.Stuev_Values = stuev_values;
  ops.Elem_Stiffness = elem_stiffness;
  ops.Elem_LoadVector = elem_load_vector;
  ops.Node_BoundCond = node_bound_cond;
  ops.Elem_StoreSolution = store_solution;
  ops.Elem_EndForces = end_forces;
  ops.Elem_PointValues = point_values;
  ops.Node_Reactions = node_reactions;
  ops.Spring_Update = spring_update;
  ops.Spring_Free = spring_free;
  ops.PointSpring_Stiffness = point_spring_stiffness;
  if (with_iteration) {
    ops.Iter_Begin = iter_begin;
    ops.Iter_End = iter_end;
    ops.Elem_IterBegin = elem_iter_begin;
    ops.Elem_Converged = elem_converged;
    ops.Iter_MaxSteps = iter_max_steps;
    ops.Iter_Done = iter_done;
  }
  return ops;
}

void Define_Bar_Problem(double length, bool with_iteration) {
  g_record = BarRecord{};
  static const int codes[] = {0};
  const TruvProblem problem{1, 0, codes, length};
  const TruvElementOps ops = Bar_Ops(with_iteration);
  ClcTruv_DefineProblem(&problem, &ops);
}
