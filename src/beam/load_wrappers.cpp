// Building TruvLoad records for the current problem and defining them in the solver.
//
// Owns the records of the current problem (truv_load.h). Each record keeps its four arrays in
// its own storage; the solver's items share it by reference count, and a record that no item
// took is given back at once.
#include "beam/load_wrappers.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "beam/core.h"
#include "beam/element_state.h"
#include "beam/load_data.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/truv_load.h"

namespace {

// The records of the current problem in chunks of kChunk, taken one after the other; the
// chunks stay for the next problems (the sanitizer build frees them with the problem, so
// that a record used after its problem is still caught there).
class ProblemLoads {
 public:
  TruvLoad* take() {
    if (chunks_.empty() || used_ == kChunk) {
      if (!chunks_.empty()) ++current_;
      if (current_ == chunks_.size())
        chunks_.push_back(static_cast<TruvLoad*>(::operator new(kChunk * sizeof(TruvLoad))));
      used_ = 0;
    }
    return ::new (chunks_[current_] + used_++) TruvLoad;
  }

  void give_back(const TruvLoad* load) {
    if (!chunks_.empty() && used_ > 0 && load == chunks_[current_] + (used_ - 1)) --used_;
  }

  // By address alone: the record itself is not read. The load asked about most is the one
  // made last, in the chunk taken from: that chunk is looked at first.
  bool holds(const TruvLoad* load) const {
    if (chunks_.empty()) return false;
    const auto p = reinterpret_cast<std::uintptr_t>(load);
    auto in = [p, this](std::size_t i, std::size_t taken) {
      const auto first = reinterpret_cast<std::uintptr_t>(chunks_[i]);
      return p >= first && p < first + taken * sizeof(TruvLoad);
    };
    if (in(current_, used_)) return true;
    for (std::size_t i = 0; i < current_; ++i)
      if (in(i, kChunk)) return true;
    return false;
  }

  void free_all() {
#ifdef TRUV_POOL_PLAIN_HEAP
    for (TruvLoad* chunk : chunks_) ::operator delete(chunk);
    chunks_.clear();
#endif
    current_ = 0;
    used_ = 0;
  }

 private:
  // A large wall makes a few thousand loads per problem.
  static constexpr std::size_t kChunk = 1024;
  std::vector<TruvLoad*> chunks_;
  std::size_t current_ = 0;  // the chunk taken from
  std::size_t used_ = 0;     // its records taken
};

ProblemLoads& problem_loads() {
  static auto* loads = new ProblemLoads;  // records may still be asked about while the run ends
  return *loads;
}

// The record's storage is written as far as the problem's slots reach (two value arrays of
// n, two points), and no further: a beam run makes thousands of loads, and the rest of the
// storage (room for every component) is never read. Set_Load_Component_Values writes every
// slot of both arrays and both points.
TruvLoad* make_load(int kind, const double* start_values, const double* start_point,
                    const double* end_values, const double* end_point) {
  const int n = Truv_Core().nc;
  TruvLoad* load = nullptr;
  try {
    load = problem_loads().take();  // default-initialised: the storage is not cleared
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
  load->state = 0;
  load->kind = kind;
  load->refs = 0;
  double* p = load->storage.data();
  load->start = p;
  load->end = p + n;
  load->point_a = p + 2 * n;
  load->point_b = p + 2 * n + 3;
  static const double kNone[11] = {};
  Set_Load_Component_Values(load, start_values ? start_values : kNone, start_point,
                            end_values ? end_values : kNone, end_point);
  return load;
}

// Only this calculation's Load_Update counts the items of a load.
void forget_unused(TruvLoad* load) {
  if (load->refs == 0 && Truv_Core().ops.Load_Update == Load_Update)
    problem_loads().give_back(load);
}

bool long_enough(double xa, double xe) { return std::fabs(xe - xa) > 3 * Truv_Eps(); }

}  // namespace

bool Truv_Is_Problem_Load(const TruvLoad* load) { return problem_loads().holds(load); }

void Truv_Free_Problem_Loads() { problem_loads().free_all(); }

void Add_Stuev_Load(const void* loadcase, double x, const double* values, const double* point) {
  TruvLoad* load = make_load(4, values, point, values, point);
  ClcTruv_DefineStuev(loadcase, x, load);
  forget_unused(load);
}

void Add_Point_Load(const void* loadcase, double x, int side, const double* values,
                    const double* point) {
  TruvLoad* load = make_load(1, values, point, values, point);
  ClcTruv_DefineLoad_Point(loadcase, x, side, load);
  forget_unused(load);
}

void Add_Stuev_Item_Load(const void* loadcase, double x, int side, const double* values,
                         const double* point) {
  TruvLoad* load = make_load(5, values, point, values, point);
  ClcTruv_DefineLoad_Stuev(loadcase, x, side, load);
  forget_unused(load);
}

void Add_Line_Load(const void* loadcase, double xa, double xe, const double* start_values,
                   const double* start_point, const double* end_values, const double* end_point) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(2, start_values, start_point, end_values, end_point);
  // What ClcTruv_DefineLoad_Line does with a load of this length (a beam run defines
  // thousands of them).
  ClcTruv_DefineLoad(loadcase, 1, 1, xa, xe, load);
  forget_unused(load);
}

void Add_Area_Load(const void* loadcase, double xa, double xe, const double* values) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(10, values, nullptr, values, nullptr);
  ClcTruv_DefineLoad_Line(loadcase, xa, xe, load);
  forget_unused(load);
}

void Add_Temperature_Load(const void* loadcase, double xa, double xe, const double* start_values,
                          const double* end_values) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(3, start_values, nullptr, end_values, nullptr);
  ClcTruv_DefineLoad_Line(loadcase, xa, xe, load);
  forget_unused(load);
}

void Add_Predeformation_Load(const void* loadcase, double xa, double xe,
                             const double* start_values, const double* start_point,
                             const double* end_values, const double* end_point) {
  if (!long_enough(xa, xe)) return;
  TruvLoad* load = make_load(6, start_values, start_point, end_values, end_point);
  ClcTruv_DefineLoad_Line(loadcase, xa, xe, load);
  forget_unused(load);
}
