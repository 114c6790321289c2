// The action table, the envelopes per action and the superpositions of the beam's results
// (see extremisation.h). The combination arithmetic is the check model's; this module only
// lays out the arrays and hands the check model the load-case blocks of the solution.
#include "beam/extremisation.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "base/alloc.h"
#include "beam/calc_log.h"
#include "beam/pool.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/results.h"
#include "loads/check_model.h"
#include "loads/load_model.h"
#include "loads/result_array.h"
#include "loads/superposition.h"

namespace {

struct CollectiveFree {
  void operator()(Lastkollektiv* c) const { Free_Lastkollektiv(c); }
};

// One result family as taken at ClcTruv_Extremieren.
struct ExtrFamily {
  double* x = nullptr;       // the solver's position array, by reference
  TruvFamilyView view{};     // the solver's values, by reference
  std::size_t stride = 0;    // 2m^2
  std::size_t size = 0;      // points * stride: one action's envelope
  // Sized without clearing: Envelope_Extremierungen clears what it fills.
  std::vector<double, Truv_Uncleared<double>> envelope;
  std::vector<double> superposition;

  ResultArray minmax(double* data) const {
    const int m = view.m;
    return {data, view.points, m, int(stride), 0, m * m};
  }
};

struct ExtrState {
  int count = 0;
  Einwirkung* actions[kTruvMaxExtremierungen] = {};
  std::vector<const void*> loadcases;  // the problem's list at ClcTruv_Extremieren
  std::vector<int> index;              // per load case: its extremisation, or -1
  ExtrFamily families[3];
  // The one-entry collective every envelope is computed through; lives for the process.
  std::unique_ptr<Lastkollektiv, CollectiveFree> temporary;
};

ExtrState g;

using FamilyGetter = void (*)(double**, double**, int*, int*, int*);
constexpr FamilyGetter kFamilyGetters[3] = {ClcTruv_GetResults, ClcTruv_GetBoundCondResults,
                                            ClcTruv_GetSpringCondResults};

void zeroed(std::vector<double>& array, std::size_t count) {
  try {
    array.assign(count, 0.0);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
}

// The array sized to count values that its filler sets, all of them.
void sized(std::vector<double, Truv_Uncleared<double>>& array, std::size_t count) {
  try {
    array.resize(count);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
}

template <class A>
void release(std::vector<double, A>& array) {
  std::vector<double, A>().swap(array);
}

Einwirkung* owner_of(const void* loadcase) {
  return loadcase ? static_cast<const Lastfall*>(loadcase)->owner : nullptr;
}

// The action's head type word 0 marks a permanent action, whatever its editor kind.
bool permanent(const Einwirkung* action) { return action && action->head.type == 0; }

// The entry of the temporary collective, made on first use for `action` (the check model
// takes no entry without a target); null when memory fails.
LastkollektivEintrag* temporary_entry(Einwirkung* action) {
  if (!g.temporary) {
    g.temporary.reset(Create_Lastkollektiv(1, 1, 1, ""));
    if (!g.temporary) return nullptr;
  }
  if (Count_Lastkollektiv_Eintrag(g.temporary.get()) == 0 &&
      !Add_Lastkollektiv_Eintrag(g.temporary.get(), kEntryEinwirkung, action, 0, 1, 1, 1))
    return nullptr;
  return Get_Lastkollektiv_Eintrag(g.temporary.get(), 0);
}

template <class A>
void get_family(const ExtrFamily& f, std::vector<double, A>& array, int sets, double** x,
                double** values, int* points, int* count, int* stride) {
  if (x) *x = f.x;
  if (values) *values = array.empty() ? nullptr : array.data();
  if (points) *points = f.view.points;
  if (count) *count = sets;
  if (stride) *stride = int(f.stride);
}

int position_in_list(const void* loadcase) {
  const auto at = std::find(g.loadcases.begin(), g.loadcases.end(), loadcase);
  return at == g.loadcases.end() ? -1 : int(at - g.loadcases.begin());
}

// Set for the first contribution to an output, then added (or enveloped).
template <typename First, typename Further>
void put(bool& written, First first, Further further) {
  if (!written) first();
  else further();
  written = true;
}

void superpose_family(ExtrFamily& f, double gG1, double gG2, double gQ, double psi) {
  zeroed(f.superposition, f.size);
  const int m = f.view.m;
  ResultArray out = f.minmax(f.superposition.data());
  bool written = false;
  auto envelope_of = [&](int e) { return f.minmax(f.envelope.data() + e * f.size); };
  std::vector<int> variable, fixed;
  for (int e = 0; e < g.count; ++e) (permanent(g.actions[e]) ? fixed : variable).push_back(e);

  if (psi == 1) {
    for (int e : variable) {
      const ResultArray s = envelope_of(e);
      put(written, [&] { Set_MinMax_MinMax(&s, m, &out, 0, gQ, 0); },
          [&] { Add_MinMax_MinMax(&s, m, &out, 0, gQ, 0); });
    }
  } else if (!variable.empty()) {
    std::vector<double> work;
    zeroed(work, f.size);
    ResultArray w = f.minmax(work.data());
    for (int leading : variable) {
      bool started = false;
      for (int e : variable) {
        const ResultArray s = envelope_of(e);
        const double factor = e == leading ? gQ : psi * gQ;
        put(started, [&] { Set_MinMax_MinMax(&s, m, &w, 0, factor, 0); },
            [&] { Add_MinMax_MinMax(&s, m, &w, 0, factor, 0); });
      }
      put(written, [&] { Set_MinMax_MinMax(&w, m, &out, 0, 1, 1); },
          [&] { Envelope_MinMax_MinMax(&w, m, &out, 0, 1, 1); });
    }
  }

  if (gG1 == gG2) {
    for (int e : fixed) {
      const ResultArray s = envelope_of(e);
      put(written, [&] { Set_MinMax_MinMax(&s, m, &out, 0, gG1, gG1); },
          [&] { Add_MinMax_MinMax(&s, m, &out, 0, gG1, gG1); });
    }
  } else if (f.view.values) {
    // Unequal factors cannot be applied to an envelope: the permanent load cases enter one
    // by one, each with the factor that makes it unfavourable on either side.
    const std::size_t case_size = std::size_t(f.view.points) * std::size_t(m);
    for (std::size_t i = 0; i < g.loadcases.size(); ++i) {
      if (g.index[i] < 0 || !permanent(g.actions[g.index[i]])) continue;
      const ResultArray s{f.view.values + i * case_size, f.view.points, m, m, 0, 0};
      Add_MinMax_Lastfall(&s, m, &out, 0, gG1, gG2);
    }
  }
}

// The check model's computation over every family with points; `compute` answers 0 on
// failure and sets `filled` when the family received data.
template <typename Compute>
int superpose_each(Compute compute) {
  ClcTruv_FreeSuperposition();
  bool any = false;
  for (ExtrFamily& f : g.families) {
    if (f.size == 0) continue;
    zeroed(f.superposition, f.size);
    int filled = 0;
    if (!compute(f, &filled)) return 0;
    any = any || filled;
  }
  return any ? 1 : -1;
}

}  // namespace

int ClcTruv_Extremieren() {
  ClcTruv_FreeExtremierungen();
  int listed = 0;
  const void* const* table = nullptr;
  ClcTruv_GetLoadcaseTable(&listed, &table);
  try {
    g.loadcases.assign(table, table + std::max(listed, 0));
    g.index.assign(g.loadcases.size(), -1);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
  for (std::size_t i = 0; i < g.loadcases.size(); ++i) {
    Einwirkung* action = owner_of(g.loadcases[i]);
    if (!action) continue;
    int e = ClcTruv_FindExtremierung(action);
    if (e < 0) {
      if (g.count == kTruvMaxExtremierungen) {
        std::puts("maximale Anzahl von Extremierungen erreicht");
        continue;
      }
      e = g.count++;
      g.actions[e] = action;
    }
    g.index[i] = e;
  }
  for (int k = 0; k < 3; ++k) {
    ExtrFamily& f = g.families[k];
    int points = 0, nrhs = 0, m = 0;
    kFamilyGetters[k](&f.x, &f.view.values, &points, &nrhs, &m);
    f.view.points = points;
    f.view.m = m;
    f.stride = 2 * std::size_t(m) * std::size_t(m);
    f.size = std::size_t(points) * f.stride;
    if (f.size * std::size_t(g.count) == 0) continue;
    sized(f.envelope, f.size * std::size_t(g.count));
    Envelope_Extremierungen(f.view.values, points, m, f.envelope.data(), f.size);
  }
  return 1;
}

void Envelope_Extremierungen(double* values, int points, int m, double* target,
                             std::size_t size) {
  std::fill(target, target + size * std::size_t(g.count), 0.0);
  TruvFamilyView view{values, points, m};
  for (int e = 0; e < g.count; ++e) {
    const double x = permanent(g.actions[e]) ? 1.0 : 0.0;
    LastkollektivEintrag* entry = temporary_entry(g.actions[e]);
    if (!entry) return;
    if (std::find(g.index.begin(), g.index.end(), e) == g.index.end()) continue;
    entry->target = g.actions[e];
    entry->factor[0] = x;
    entry->factor[1] = 1.0;
    MinMaxSuperposition r{0,
                          Problem_Loadcase_Block,
                          nullptr,
                          &view,
                          {target + std::size_t(e) * size, points, m, 2 * m * m, 0, m * m},
                          nullptr};
    Envelope_Lastkollektiv_Varianten(g.temporary.get(), &r);
  }
  // The entry refers to no action between the calls: the action may be freed meanwhile.
  if (g.temporary && Count_Lastkollektiv_Eintrag(g.temporary.get()) > 0)
    Get_Lastkollektiv_Eintrag(g.temporary.get(), 0)->target = nullptr;
}

int ClcTruv_GetNumExtremierungen() { return g.count; }

Einwirkung* ClcTruv_GetExtremierung(int index) {
  return index >= 0 && index < g.count ? g.actions[index] : nullptr;
}

void ClcTruv_GetExtremierungen(int* count, Einwirkung* const** actions) {
  if (count) *count = g.count;
  if (actions) *actions = g.actions;
}

int ClcTruv_FindExtremierung(const Einwirkung* action) {
  if (!action) return -1;
  for (int e = 0; e < g.count; ++e)
    if (g.actions[e] == action) return e;
  return -1;
}

int ClcTruv_GetLoadcaseExtremierung(int i) {
  return i >= 0 && std::size_t(i) < g.index.size() ? g.index[i] : -1;
}

void ClcTruv_GetExtrResults(double** x, double** values, int* points, int* count, int* stride) {
  get_family(g.families[0], g.families[0].envelope, g.count, x, values, points, count, stride);
}
void ClcTruv_GetExtrBoundCondResults(double** x, double** values, int* points, int* count,
                                     int* stride) {
  get_family(g.families[1], g.families[1].envelope, g.count, x, values, points, count, stride);
}
void ClcTruv_GetExtrSpringCondResults(double** x, double** values, int* points, int* count,
                                      int* stride) {
  get_family(g.families[2], g.families[2].envelope, g.count, x, values, points, count, stride);
}

void ClcTruv_FreeExtremierungen() {
  for (ExtrFamily& f : g.families) {
    release(f.envelope);
    release(f.superposition);
    f = ExtrFamily{};
  }
  g.count = 0;
  std::fill(std::begin(g.actions), std::end(g.actions), nullptr);
  g.loadcases.clear();
  g.index.clear();
}

int ClcTruv_Superpose(double gG1, double gG2, double gQ, double psi) {
  ClcTruv_FreeSuperposition();
  for (ExtrFamily& f : g.families)
    if (f.size > 0) superpose_family(f, gG1, gG2, gQ, psi);
  return 1;
}

int ClcTruv_Superpose_Extremierung(Lastkollektiv* collective) {
  return superpose_each([&](ExtrFamily& f, int* filled) {
    MinMaxSuperposition r{0, f.view.values ? Loadcase_Result_Block : nullptr, nullptr, &f.view,
                          f.minmax(f.superposition.data()), nullptr};
    const int ok = Envelope_Lastkollektiv_Varianten(collective, &r);
    *filled = r.filled;
    return ok;
  });
}

int ClcTruv_Superpose_LastkollektivGruppe(Extremierung* extremisation) {
  return superpose_each([&](ExtrFamily& f, int* filled) {
    ExtremierungSuperposition x{0, 0, f.view.values ? Loadcase_Result_Block : nullptr,
                                nullptr, nullptr, &f.view, nullptr, f.view.points, f.view.m, 0,
                                f.minmax(f.superposition.data()), nullptr, nullptr, nullptr};
    const int ok = Compute_LastkollektivGruppe(extremisation, &x, 7);
    // The groups' sums side by side are not kept here.
    Mem_Free(__FILE__, __LINE__, "null", x.group_store);
    *filled = x.filled;
    return ok;
  });
}

void ClcTruv_GetSupResults(double** x, double** values, int* points, int* count, int* stride) {
  get_family(g.families[0], g.families[0].superposition, 1, x, values, points, count, stride);
}
void ClcTruv_GetSupBoundCondResults(double** x, double** values, int* points, int* count,
                                    int* stride) {
  get_family(g.families[1], g.families[1].superposition, 1, x, values, points, count, stride);
}
void ClcTruv_GetSupSpringCondResults(double** x, double** values, int* points, int* count,
                                     int* stride) {
  get_family(g.families[2], g.families[2].superposition, 1, x, values, points, count, stride);
}

void ClcTruv_FreeSuperposition() {
  for (ExtrFamily& f : g.families) release(f.superposition);
}

void ClcTruv_FreeProblem() {
  ClcTruv_FreeSuperposition();
  ClcTruv_FreeExtremierungen();
  ClcTruv_ResetProblem();
}

int Loadcase_Result_Block(Lastfall* lastfall, void* user, ResultArray* out) {
  const auto* view = static_cast<const TruvFamilyView*>(user);
  const int index = ClcTruv_GetLoadcaseIndex(lastfall);
  if (index < 0 || index >= ClcTruv_GetNumLoadcases() || !view || !view->values) return 0;
  const std::size_t case_size = std::size_t(view->points) * std::size_t(view->m);
  *out = {view->values + std::size_t(index) * case_size, view->points, view->m, view->m, 0, 0};
  return 1;
}

int Problem_Loadcase_Block(Lastfall* lastfall, void* user, ResultArray* out) {
  const auto* view = static_cast<const TruvFamilyView*>(user);
  const int i = position_in_list(lastfall);
  if (i < 0 || !view || !view->values) {
    *out = ResultArray{};
    return 1;
  }
  const std::size_t case_size = std::size_t(view->points) * std::size_t(view->m);
  *out = {view->values + std::size_t(i) * case_size, view->points, view->m, view->m, 0, 0};
  return 1;
}

int Extremierung_Result_Block(Einwirkung* action, void* user, ResultArray* out) {
  const auto* source = static_cast<const ResultArray*>(user);
  const int i = ClcTruv_FindExtremierung(action);
  if (i < 0 || !source) return 0;
  *out = *source;
  if (out->data) out->data += std::size_t(i) * std::size_t(source->stride) * std::size_t(source->rows);
  return 1;
}

void Truv_Drop_Derived_Results() {
  ClcTruv_FreeSuperposition();
  ClcTruv_FreeExtremierungen();
}

void Reset_Truv_Extremisation() {
  Truv_Drop_Derived_Results();
  g.temporary.reset();
}
