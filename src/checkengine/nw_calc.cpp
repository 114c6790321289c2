// The computation of one check: stages, callbacks, envelopes into the check total and the
// merge into the result context.
#include "checkengine/nw_calc.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "checkengine/nw_errors.h"
#include "checkengine/nw_node.h"
#include "loads/check_data.h"
#include "loads/superposition.h"

namespace {

// Bit of a group type's flags: call the per-collective callbacks of the check type.
constexpr int32_t kGroupPerCollective = 0x10000000;

struct Free_Pool {
  // Lets PoolPtr give the pool back through Free_ExtrInfo. unique_ptr does not call it for a null
  // pointer.
  void operator()(ExtrInfo* p) const { Free_ExtrInfo(p); }
};
using LkPtr = Nw_Result_Ptr<Lastkollektiv_Result>;
using ExPtr = Nw_Result_Ptr<Extremierung_Result>;
using GrPtr = Nw_Result_Ptr<LastkollektivGruppe_Result>;
using NwPtr = Nw_Result_Ptr<Nachweis_Result>;
using PoolPtr = std::unique_ptr<ExtrInfo, Free_Pool>;

// What every step looks up once: the check's data, its layout and the layout's tables.
struct Check {
  // The members are initialised in the order declared here. `layout` must stay ahead of `cb` and
  // `ops`, whose initialisers read it.
  Nachweis* check;
  NwData* data;
  const NwResultLayout* layout;
  const NwCallbacks* cb;
  const NwResultOps* ops;

  explicit Check(Nachweis* c)
      : check(c),
        data(Get_Nachweis_Data(c)),
        layout(Get_NwResultLayout(c)),
        cb(layout ? layout->callbacks : nullptr),
        ops(layout ? layout->ops : nullptr) {}
  // Says nothing about cb and ops: both may be null in a complete check, so each use tests them
  // separately.
  bool complete() const { return data && layout; }
  void* user() const { return cb ? cb->user : nullptr; }
  int32_t id() const { return check ? check->head.id : 0; }
};

template <class Record>
int32_t id_of(const Record* r) {
  // Gives 0 for a null record, so that error messages can be built without a test at each call.
  return r ? r->head.id : 0;
}

// The state check over every min and max state of every active point (extremisations and
// groups without kept rows). Check-value row (j, side) is row side·a + j.
void run_state_checks(const Check& c, const ResultArray& extremes, ExtrInfo* pool,
                      const ResultArray& extreme_checks, ResultArray* check_extremes,
                      ExtrInfo* check_pool, int32_t* flags, Lastkollektiv* object) {
  // a is the number of state components, d the number of check values. The min row and the max row
  // of a point each hold a states of a components, one state per component extreme.
  const int32_t n = extremes.rows, a = extremes.components, d = extreme_checks.components;
  for (int32_t k = 0; k < n; ++k) {
    // Inactive points keep their flags and envelopes as they were.
    if (!Is_Nw_Point_Active(c.data, k)) continue;
    for (int32_t j = 0; j < a; ++j) {
      for (int side = 0; side < 2; ++side) {
        ExtrInfoSlot* slot = pool ? Get_ExtrInfo_Slot(pool, k, j, side) : nullptr;
        double* state =
            (side ? ResultArray_Max_Row(&extremes, k) : ResultArray_Min_Row(&extremes, k)) + j * a;
        // With a = 3 and d = 2, the max state (side 1) of component 1 starts at offset 3 of the
        // max row, and its check values are row 4, starting at offset 8.
        double* values = ResultArray_Row(&extreme_checks, k) + (side * a + j) * d;
        const int r = c.ops->state_check(c.data, k, j, side, state, values, object, slot);
        // A result of 0 keeps these check values out of the envelope and leaves the flags alone.
        if (!r) continue;
        // The check values stem from the state of component extreme (j, side).
        const ExtrInfoContext context{slot, j, side, nullptr, nullptr, nullptr, nullptr, nullptr};
        const ExtrInfoSource source{kExtrFromContext, 1, 1, &context};
        // While the point has no flag its envelope holds nothing yet, so the first counting state
        // sets it and later ones widen it.
        Put_Nw_Check_Values(check_extremes, check_pool, k, values, d, flags[k] == 0,
                            slot ? &source : nullptr);
        // Must follow the call above, which tests flags[k] == 0 to recognise the first
        // contribution. Set earlier, the first values would be enveloped with the starting
        // contents of the record.
        flags[k] |= r;
      }
    }
  }
}

void post_points(const Check& c, int32_t* flags, const ResultArray& check_extremes) {
  // A check type may have neither function, or no operations at all; the points then stay as they
  // are.
  if (c.ops && (c.ops->vector || c.ops->point))
    Post_Nachweis_Points(c.data, flags, &check_extremes, c.ops->vector, c.ops->point);
}

// A min/max source record into the total: components, then the check values of the points
// whose source flag is set; the target's flags take the source flags.
int envelope_minmax(int32_t done, const ResultArray& extremes, ExtrInfo* pool,
                    const ResultArray& check_extremes, ExtrInfo* check_pool,
                    const int32_t* flags, Nachweis_Result* t) {
  // A source that was never finished adds nothing and is no error. The total's `done` stays as it
  // was, so a later finished source can still be the first one.
  if (!done) return 1;
  // The first finished source is set into the total and later ones are enveloped, so the starting
  // contents of the total do not take part.
  const bool set = !t->done;
  // Source and total may differ in their component counts; the smaller one keeps the kernels
  // inside both.
  const int a = std::min(extremes.components, t->extremes.components);
  const int d = std::min(check_extremes.components, t->check_extremes.components);
  // Origins are carried along only where both records have a pool; otherwise the plain kernels do
  // the values alone.
  if (pool && t->pool) {
    if (set) Set_MinMax_MinMax_Info(&extremes, a, &t->extremes, 0, 1, 1, pool, t->pool);
    else Envelope_MinMax_MinMax_Info(&extremes, a, &t->extremes, 0, 1, 1, pool, t->pool);
  } else if (set) {
    Set_MinMax_MinMax(&extremes, a, &t->extremes, 0, 1, 1);
  } else {
    Envelope_MinMax_MinMax(&extremes, a, &t->extremes, 0, 1, 1);
  }
  // The check values are masked by the source flags: a point without a flag has no valid check
  // values. Their pools are tested separately from those of the states.
  if (check_pool && t->check_pool) {
    if (set)
      Set_MinMax_MinMax_Masked_Info(&check_extremes, d, &t->check_extremes, 0, flags,
                                    t->point_flags, check_pool, t->check_pool);
    else
      Envelope_MinMax_MinMax_Masked_Info(&check_extremes, d, &t->check_extremes, 0, flags,
                                         t->point_flags, check_pool, t->check_pool);
  } else if (set) {
    Set_MinMax_MinMax_Masked(&check_extremes, d, &t->check_extremes, 0, flags, t->point_flags);
  } else {
    Envelope_MinMax_MinMax_Masked(&check_extremes, d, &t->check_extremes, 0, flags,
                                  t->point_flags);
  }
  // The kernels record the flags only where they wrote (never with d = 0).
  const int32_t rows = std::min(extremes.rows, t->extremes.rows);
  // Joined after the kernels have run. Done earlier, they would be handed target flags that
  // already contain those of the source.
  for (int32_t i = 0; i < rows; ++i) t->point_flags[i] |= flags[i];
  t->done = 1;
  return 1;
}

// The collective step (see Calc_Lastkollektiv_Nachweis_Result).
int collective_step(const Check& c, LastkollektivGruppe* lk, Nachweis_Result* total,
                    int32_t selector) {
  // Left before the init callback, which gets c.data and may rely on it.
  if (!c.complete()) return 0;
  const NwCallbacks* cb = c.cb;
  // If init refuses, the step ends without the exit callback. Once it has accepted, each path
  // below calls exit_step exactly once.
  if (cb && cb->init_lastkollektiv &&
      !cb->init_lastkollektiv(c.data, c.check, lk, cb->user, selector)) {
    Log_Nachweis_Error("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.id(), id_of(lk));
    return 0;
  }
  const NwResultSource* source = Get_Nw_Source(c.check, selector);
  // r is null both when the selector has no source and when the record could not be created.
  LkPtr r(source ? Create_Lastkollektiv_Result(c.check, selector) : nullptr);
  // The result handed to the exit callback may be null, namely when no record could be made.
  auto exit_step = [&](Lastkollektiv_Result* result) {
    if (cb && cb->exit_lastkollektiv &&
        !cb->exit_lastkollektiv(c.data, c.check, lk, result, cb->user, selector)) {
      Log_Nachweis_Error("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.id(), id_of(lk));
      return false;
    }
    return true;
  };
  if (!r) {
    exit_step(nullptr);
    return 0;
  }
  SumSuperposition s{};
  // The sum is written straight into the record's states, with no copy afterwards.
  s.destination = r->states;
  s.pool = r->pool;
  Set_Nw_Lastkollektiv_Getters(source, &s);
  // Here a superposition that filled nothing counts as a failure, unlike in
  // Calc_Extremierung_Result, where an unfilled envelope is still a success.
  int ok = Superpose_Lastkollektiv(lk, &s) && s.filled ? 1 : 0;
  // The check belongs to selector -1; for other selectors the record carries only its states.
  if (ok && selector == -1 && c.ops && c.ops->collective_check) {
    for (int32_t k = 0; k < r->states.rows; ++k) {
      if (!Is_Nw_Point_Active(c.data, k)) continue;
      ExtrInfoSlot* slot = r->pool ? Get_ExtrInfo_Extra_Slot(r->pool, k, 0) : nullptr;
      double* values = ResultArray_Row(&r->check_values, k);
      r->point_flags[k] |=
          c.ops->collective_check(c.data, k, ResultArray_Row(&r->states, k), values, lk, slot);
      // Runs after the collective check, sees the flags including the new bits and may add more.
      // It is also called when the check returned 0.
      if (c.ops->vector) r->point_flags[k] |= c.ops->vector(c.data, k, r->point_flags[k], values);
    }
  }
  // Set whatever `ok` says, so the record still enters the total when the step reports a failure.
  r->done = 1;
  if (!exit_step(r.get())) ok = 0;
  if (total) {
    // The collective is named as origin after the exit callback and before the envelope, which
    // carries the origins of r->pool into the total. Sources with a `lastkollektiv` getter of
    // their own do not get this name.
    if (r->pool && !source->lastkollektiv) {
      const ExtrInfoSource naming{kExtrCollective, 1, 1, lk};
      for (int32_t k = 0; k < r->states.rows; ++k)
        Add_ExtrInfo_Source(&naming, Get_ExtrInfo_Extra_Slot(r->pool, k, 0));
    }
    Envelope_Lastkollektiv_Result(r.get(), total);
  }
  return ok;
}

// Step 5 of a group with kept rows: the collective check per collective of the group, each
// on the collective's states as soon as they are summed (`check`, once per collective in
// their order).
class GroupCollectiveChecks {
 public:
  GroupCollectiveChecks(const Check& c, Extremierung* g, LastkollektivGruppe_Result* r)
      : c_(c),
        g_(g),
        r_(r),
        per_collective_((r->flags & kGroupPerCollective) && c.cb &&
                        (c.cb->init_gruppenlastkollektiv || c.cb->exit_gruppenlastkollektiv)),
        one_(r->check_pool ? Create_ExtrInfo(1, 0, 1) : nullptr),
        slot_(one_ ? Get_ExtrInfo_Extra_Slot(one_.get(), 0, 0) : nullptr),
        from_slot_{kExtrFromSlot, 1, 1, slot_},
        count_(std::min(Count_Extremierung_Gruppe(g), r->rows)) {}
  // Not copyable: group_step passes the object's address to the superposition as context, and
  // slot_ points into the pool owned by one_.
  GroupCollectiveChecks(const GroupCollectiveChecks&) = delete;
  GroupCollectiveChecks& operator=(const GroupCollectiveChecks&) = delete;
  // The collective record reads the states of each collective where they are given (a
  // view) instead of a copy per collective; its own array goes back before it is freed.
  ~GroupCollectiveChecks() {
    // The destructor body runs before the members are destroyed, so single_ has its own array back
    // when its deleter frees it.
    if (single_) single_->states = own_states_;
  }

  // Collective m with its states (n rows of the group's a components); false once the
  // checks must stop.
  bool check(int32_t m, const ResultArray& states) {
    // Indices from count_ on are passed over without stopping the superposition. After a hard
    // failure ok_ is false and further calls do nothing.
    if (!ok_ || m >= count_) return ok_;
    LastkollektivGruppe* lk = Get_Extremierung_Gruppe(g_, m);
    // A missing collective is skipped but keeps its index m, so the blocks of the others do not
    // move.
    if (!lk) return true;
    const NwCallbacks* cb = c_.cb;
    const int32_t n = r_->states.rows, d = r_->state_checks.components;
    if (slot_) {
      // The slot is shared by the collectives; without emptying it, the origins of the previous
      // ones would remain beside the new one.
      Empty_ExtrInfo_Slot(slot_);
      const ExtrInfoContext context{nullptr, m, -1, nullptr, nullptr, nullptr, nullptr, lk};
      const ExtrInfoSource naming{kExtrFromContext | kExtrCollectiveTerms |
                                      kExtrNoCollectiveLabels,
                                  1, 1, &context};
      Add_ExtrInfo_Source(&naming, slot_);
    }
    if (per_collective_) {
      // Made at the first collective that needs it and then reused. Its own array is noted before
      // the view replaces it, because the destructor has to put it back.
      if (!single_) {
        single_.reset(Create_Lastkollektiv_Result(c_.check, -1));
        if (single_) own_states_ = single_->states;
      }
      if (!single_) {
        Log_Nachweis_Error("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL",
                           c_.id());
        // Without this record the callbacks cannot be served, so this failure ends the checks for
        // good and makes result() 0.
        ok_ = false;
        return false;
      }
      // Only a view: it is valid for this call, because the next collective overwrites the same
      // memory.
      single_->states = ResultArray{states.data, n, states.components, states.stride, 0, 0};
      single_->done = 1;
      // A refusal skips just this collective, including its exit callback; returning true lets the
      // others go on.
      if (cb->init_gruppenlastkollektiv &&
          !cb->init_gruppenlastkollektiv(c_.data, c_.check, g_, lk, cb->user, -1))
        return true;
    }
    for (int32_t k = 0; k < n; ++k) {
      if (!Is_Nw_Point_Active(c_.data, k)) continue;
      double* state = ResultArray_Row(&states, k);
      // Each collective has its own block of d values in the point's row: with d = 3, collective 2
      // starts at offset 6.
      double* values = ResultArray_Row(&r_->state_checks, k) + std::ptrdiff_t(m) * d;
      const int rr = c_.ops->collective_check(c_.data, k, state, values, lk, slot_);
      if (rr) {
        // As in run_state_checks, the point's first contribution sets the envelope, so the flags
        // may be updated only after this call.
        Put_Nw_Check_Values(&r_->check_extremes, r_->check_pool, k, values, d,
                            r_->point_flags[k] == 0, slot_ ? &from_slot_ : nullptr);
        r_->point_flags[k] |= rr;
      }
      // Gets the flags gathered from the collectives so far, not just those of this one. It runs
      // after the values went into the envelope.
      if (c_.ops->vector)
        r_->point_flags[k] |= c_.ops->vector(c_.data, k, r_->point_flags[k], values);
      if (per_collective_) {
        // The guard keeps memcpy away from null pointers when there are no check values.
        if (d > 0)
          std::memcpy(ResultArray_Row(&single_->check_values, k), values, sizeof(double) * d);
        if (slot_ && single_->pool)
          Copy_ExtrInfo_Slot(slot_, Get_ExtrInfo_Extra_Slot(single_->pool, k, 0), 1.0);
        // Assigned, not or-ed, because the record is reused: the exit callback sees the result of
        // this collective alone, without bits of earlier ones or of the vector function.
        single_->point_flags[k] = rr;
      }
    }
    // A failing exit callback is logged but does not fail the group; ok_ stays true.
    if (per_collective_ && cb->exit_gruppenlastkollektiv &&
        !cb->exit_gruppenlastkollektiv(c_.data, c_.check, g_, lk, single_.get(), cb->user, -1))
      Log_Nachweis_Error(
          "Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, LastkollektivGruppe %d, "
          "Lastkollektiv %d",
          c_.id(), id_of(g_), id_of(lk));
    return true;
  }

  int result() const { return ok_ ? 1 : 0; }

 private:
  const Check& c_;
  Extremierung* g_;
  LastkollektivGruppe_Result* r_;
  const bool per_collective_;
  // Order matters: slot_ is taken from one_ and from_slot_ stores slot_, so the three must stay
  // declared in this sequence. Without a check pool one_ and slot_ are null and no origins are
  // kept.
  PoolPtr one_;
  ExtrInfoSlot* slot_;
  const ExtrInfoSource from_slot_;
  // The smaller of the group's size and the record's rows. It bounds m, so that the block offset m
  // * d stays inside a row of state_checks.
  const int32_t count_;
  LkPtr single_;
  ResultArray own_states_{};
  bool ok_ = true;
};

int group_step(const Check& c, Extremierung* g, Nachweis_Result* total, int32_t selector) {
  if (!c.data) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata == NULL",
                       c.id());
    return 0;
  }
  if (!c.layout) {
    Log_Nachweis_Error(
        "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata->param == NULL", c.id());
    return 0;
  }
  const NwCallbacks* cb = c.cb;
  // As in the collective step, a refusing init ends the step without the exit callback; after it
  // each path calls exit_step.
  if (cb && cb->init_lastkollektivgruppe &&
      !cb->init_lastkollektivgruppe(c.data, c.check, g, cb->user, selector)) {
    Log_Nachweis_Error("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.id(),
                       id_of(g));
    return 0;
  }
  auto exit_step = [&](LastkollektivGruppe_Result* result) {
    if (cb && cb->exit_lastkollektivgruppe &&
        !cb->exit_lastkollektivgruppe(c.data, c.check, g, result, cb->user, selector)) {
      Log_Nachweis_Error("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.id(),
                         id_of(g));
      return false;
    }
    return true;
  };
  const NwResultSource* source = Get_Nw_Source(c.check, selector);
  // Kept rows that only the collective checks read: each collective is checked as soon as
  // its sum is made, in one column of states that the next collective takes over, and the
  // record keeps no states of its own.
  const bool kept = Get_Extremierung_Flags(g) & 1;
  const bool checked_each = kept && selector == -1 && c.ops && c.ops->collective_check;
  GrPtr r;
  if (!source) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: get_result == NULL",
                       c.id());
  } else {
    // The last argument decides whether the record gets memory for the collectives' states; they
    // are left out when `column` below takes their place.
    r.reset(Create_LastkollektivGruppe_Result(g, selector, !checked_each));
    if (!r)
      Log_Nachweis_Error(
          "Calc_LastkollektivGruppe_Nachweis_Result: Create_LastkollektivGruppe_Result == NULL");
  }
  if (!r) {
    exit_step(nullptr);
    return 0;
  }
  ExtremierungSuperposition x{};
  x.flags = r->flags;
  Set_Nw_Gruppe_Getters(source, &x);
  // Kept rows go straight into the record's collective states.
  x.group_store = r->states.data;
  // The dimensions are read from the record's states in both cases; the checks and the size of
  // `column` depend on them.
  x.rows = r->states.rows;
  x.components = r->states.components;
  x.store_stride = r->states.stride;
  x.destination = r->extremes;
  x.pool = r->pool;
  std::optional<GroupCollectiveChecks> checks;
  std::vector<double> column;
  if (checked_each) {
    // Declared outside this block, like `column`, because the superposition below uses both
    // through x.
    checks.emplace(c, g, r.get());
    // At least one value: a group of no points still has its collectives' callbacks.
    column.assign(std::max<std::size_t>(
                      std::size_t(std::max(x.rows, 0)) * std::size_t(std::max(x.components, 0)), 1),
                  0.0);
    // Replaces the record's store by a single packed column. With 100 points and 6 components it
    // holds 600 values, however many collectives the group has.
    x.group_store = column.data();
    x.store_stride = x.components;
    // The lambda captures nothing; the checks reach it through `context`. A return of 0 asks the
    // superposition to stop.
    x.each_group = [](void* context, int32_t i, const ResultArray* sum) {
      return static_cast<GroupCollectiveChecks*>(context)->check(i, *sum) ? 1 : 0;
    };
    x.context = &*checks;
  }
  int result = 0;
  if (!Superpose_Extremierung(g, &x)) {
    // A collective check that had to stop has said why.
    if (!checks || checks->result())
      Log_Nachweis_Error("Calc_LastkollektivGruppeResults: Nachweis %d, LastkollektivGruppe %d",
                         c.id(), id_of(g));
  } else {
    result = 1;
    if (selector == -1 && c.ops) {
      // Without kept rows the states at the component extremes are checked. With kept rows the
      // collective checks have already run during the superposition, and only their outcome is
      // taken over.
      if (!kept) {
        if (c.ops->state_check) {
          run_state_checks(c, r->extremes, r->pool, r->state_checks, &r->check_extremes,
                           r->check_pool, r->point_flags, g->lastfaelle);
          post_points(c, r->point_flags, r->check_extremes);
        }
      } else if (checks) {
        result = checks->result();
      }
    }
  }
  // Set after a failure too, so the exit callback and the total still get what was computed.
  r->done = 1;
  if (!exit_step(r.get())) result = 0;
  if (total) {
    // Names the group as origin of each component extreme, both sides. It has to happen before the
    // envelope, which takes the origins from r->pool. Groups with kept rows are left out.
    if (r->pool && !(r->flags & 1)) {
      for (int32_t k = 0; k < r->extremes.rows; ++k)
        for (int32_t j = 0; j < r->extremes.components; ++j)
          for (int side = 0; side < 2; ++side) {
            const ExtrInfoSource naming{kExtrGroup, float(j), float(side), g};
            Add_ExtrInfo_Source(&naming, Get_ExtrInfo_Slot(r->pool, k, j, side));
          }
    }
    Envelope_LastkollektivGruppe_Result(r.get(), total);
  }
  return result;
}

}  // namespace

void Put_Nw_Check_Values(ResultArray* extremes, ExtrInfo* pool, int32_t point, double* values,
                         int32_t d, bool set, const ExtrInfoSource* source) {
  // A view of the caller's d values as a one-row array, so that the kernels for whole arrays can
  // serve a single point; `point` is the target row.
  ResultArray row{values, 1, d, d, 0, 0};
  // Origins need both a source and a pool; if either is missing, the values alone are recorded.
  if (source && pool) {
    if (set) Set_MinMax_Lastfall_Info(&row, d, extremes, point, 1, 1, source, source, pool);
    else Envelope_MinMax_Lastfall_Info(&row, d, extremes, point, 1, 1, source, source, pool);
  } else if (set) {
    Set_MinMax_Lastfall(&row, d, extremes, point, 1, 1);
  } else {
    Envelope_MinMax_Lastfall(&row, d, extremes, point, 1, 1);
  }
}

// --- Envelopes into a check total -------------------------------------------------------------

int Envelope_Lastkollektiv_Result(const Lastkollektiv_Result* source, Nachweis_Result* target) {
  if (!source || !target) return 0;
  // A source that is not done is no failure: 1 is returned and the total stays untouched, whereas
  // a missing record gives 0.
  if (!source->done) return 1;
  // Read before `done` is set at the end; it decides for states and check values alike whether
  // this is the first contribution.
  const bool set = !target->done;
  const int a = std::min(source->states.components, target->extremes.components);
  const int d = std::min(source->check_values.components, target->check_extremes.components);
  const int32_t* flags = source->point_flags;
  if (source->pool && target->pool) {
    if (set)
      Set_MinMax_Lastfall_RowInfo(&source->states, a, &target->extremes, 0, 1, 1, source->pool,
                                  target->pool);
    else
      Envelope_MinMax_Lastfall_RowInfo(&source->states, a, &target->extremes, 0, 1, 1,
                                       source->pool, target->pool);
  } else if (set) {
    Set_MinMax_Lastfall(&source->states, a, &target->extremes, 0, 1, 1);
  } else {
    Envelope_MinMax_Lastfall(&source->states, a, &target->extremes, 0, 1, 1);
  }
  // A collective has one pool for both its states and its check values, so source->pool is used
  // again here, while the total keeps two separate pools.
  if (source->pool && target->check_pool) {
    if (set)
      Set_MinMax_Lastfall_Masked_RowInfo(&source->check_values, d, &target->check_extremes, 0,
                                         flags, target->point_flags, source->pool,
                                         target->check_pool);
    else
      Envelope_MinMax_Lastfall_Masked_RowInfo(&source->check_values, d, &target->check_extremes,
                                              0, flags, target->point_flags, source->pool,
                                              target->check_pool);
  } else if (set) {
    Set_MinMax_Lastfall_Masked(&source->check_values, d, &target->check_extremes, 0, flags,
                               target->point_flags);
  } else {
    Envelope_MinMax_Lastfall_Masked(&source->check_values, d, &target->check_extremes, 0, flags,
                                    target->point_flags);
  }
  const int32_t rows = std::min(source->states.rows, target->extremes.rows);
  // Follows the masked kernels for the same reason as in envelope_minmax: they must get the target
  // flags without the new bits.
  for (int32_t i = 0; i < rows; ++i) target->point_flags[i] |= flags[i];
  target->done = 1;
  return 1;
}

int Envelope_Extremierung_Result(const Extremierung_Result* source, Nachweis_Result* target) {
  if (!source || !target) return 0;
  // Extremisations, groups and check totals all hold min/max records with the same members, so the
  // three functions share envelope_minmax.
  return envelope_minmax(source->done, source->extremes, source->pool, source->check_extremes,
                         source->check_pool, source->point_flags, target);
}

int Envelope_LastkollektivGruppe_Result(const LastkollektivGruppe_Result* source,
                                        Nachweis_Result* target) {
  if (!source || !target) return 0;
  return envelope_minmax(source->done, source->extremes, source->pool, source->check_extremes,
                         source->check_pool, source->point_flags, target);
}

int Envelope_Nachweis_Result(const Nachweis_Result* source, Nachweis_Result* target) {
  if (!source || !target) return 0;
  return envelope_minmax(source->done, source->extremes, source->pool, source->check_extremes,
                         source->check_pool, source->point_flags, target);
}

// --- Points -------------------------------------------------------------------------------------

void Post_Nachweis_Points(NwData* data, int32_t* point_flags, const ResultArray* check_extremes,
                          NwVectorFn vector, NwPointFn point) {
  if (!point_flags || !check_extremes || (!vector && !point)) return;
  const int32_t d = check_extremes->components;
  for (int32_t k = 0; k < check_extremes->rows; ++k) {
    if (!Is_Nw_Point_Active(data, k)) continue;
    double* lo = ResultArray_Min_Row(check_extremes, k);
    double* hi = ResultArray_Max_Row(check_extremes, k);
    // Bits gather in f, so each call sees what the earlier ones returned for this point, and they
    // are written back once at the end.
    int32_t f = point_flags[k];
    if (vector) {
      // There are d rows of d check values for the minima and as many for the maxima. With d = 2
      // the vector function is called on offsets 0 and 2 of each, four times in all.
      for (int32_t j = 0; j < d; ++j) f |= vector(data, k, f, lo + std::ptrdiff_t(j) * d);
      for (int32_t j = 0; j < d; ++j) f |= vector(data, k, f, hi + std::ptrdiff_t(j) * d);
    }
    // Called once per point and after the vector calls, so it works on the values and flags as
    // those left them.
    if (point) f |= point(data, k, f, d, lo, hi);
    point_flags[k] = f;
  }
}

// --- Stages -------------------------------------------------------------------------------------

int Calc_Extremierung_Result(Nachweis* check, Lastkollektiv* extremisation,
                             Nachweis_Result* target, Extremierung_Result** record,
                             int32_t selector) {
  const Check c(check);
  // `record` is both input and output: an existing record is reused, otherwise one is created
  // here. It stays with the caller, who must free it also when the result is 0.
  if (!c.complete() || !record) return 0;
  const NwCallbacks* cb = c.cb;
  if (cb && cb->init_extremierung &&
      !cb->init_extremierung(c.data, check, extremisation, cb->user, selector)) {
    Log_Nachweis_Error("Init_Extremierung: Nachweis %d, Extremierung %d", c.id(),
                       id_of(extremisation));
    return 0;
  }
  auto exit_step = [&](Extremierung_Result* result) {
    if (cb && cb->exit_extremierung &&
        !cb->exit_extremierung(c.data, check, extremisation, result, cb->user, selector)) {
      Log_Nachweis_Error("Exit_Extremierung: Nachweis %d, Extremierung %d", c.id(),
                         id_of(extremisation));
      return false;
    }
    return true;
  };
  int result = 0;
  const NwResultSource* source = Get_Nw_Source(check, selector);
  // Without a source for the selector the result stays 0, but the exit callback is still called
  // below.
  if (source) {
    if (!*record) *record = Create_Extremierung_Result(check, selector);
    if (!*record) {
      exit_step(nullptr);
      return 0;
    }
    Extremierung_Result* r = *record;
    MinMaxSuperposition m{};
    m.destination = r->extremes;
    m.pool = r->pool;
    Set_Nw_Extremierung_Getters(source, &m);
    if (Envelope_Lastkollektiv_Varianten(extremisation, &m)) {
      result = 1;
      // An envelope that filled nothing is a success without a contribution: the check is not run
      // and `done` is not set here.
      if (m.filled) {
        if (selector == -1 && c.ops && c.ops->state_check) {
          run_state_checks(c, r->extremes, r->pool, r->extreme_checks, &r->check_extremes,
                           r->check_pool, r->point_flags, extremisation);
          post_points(c, r->point_flags, r->check_extremes);
        }
        r->done = 1;
      }
    }
  }
  // May be null if there was no source and the caller brought no record.
  Extremierung_Result* r = *record;
  if (!exit_step(r)) result = 0;
  if (r && target) {
    // Component, side and extremisation are added as origin after the exit callback and before the
    // envelope copies the origins to the target.
    if (r->pool) {
      for (int32_t k = 0; k < r->extremes.rows; ++k)
        for (int32_t j = 0; j < r->extremes.components; ++j)
          for (int side = 0; side < 2; ++side) {
            const ExtrInfoContext context{nullptr, j,       side,    nullptr,
                                          extremisation, nullptr, nullptr, nullptr};
            const ExtrInfoSource naming{kExtrFromContext, 1, 1, &context};
            Add_ExtrInfo_Source(&naming, Get_ExtrInfo_Slot(r->pool, k, j, side));
          }
    }
    Envelope_Extremierung_Result(r, target);
  }
  return result;
}

int Calc_Extremierung_Nachweis_Result(Nachweis* check, Lastkollektiv* extremisation,
                                      Nachweis_Result* total, int32_t selector) {
  const Check c(check);
  if (!check || !extremisation || !c.complete()) return 0;
  // Without variants the extremisation goes straight into the total. With variants they are first
  // gathered in a total of their own, which the exit callback sees before it is enveloped into the
  // outer one.
  if (Count_Lastkollektiv_Variante(extremisation) <= 0) {
    Extremierung_Result* raw = nullptr;
    int result = 0;
    try {
      result = Calc_Extremierung_Result(check, extremisation, total, &raw, selector);
    } catch (...) {
      Free_Extremierung_Result(raw);
      throw;
    }
    Free_Extremierung_Result(raw);
    return result;
  }
  // Created before the init callback, so a failure here leaves without having called either
  // callback.
  NwPtr variants(Create_Nachweis_Result(check, selector));
  if (!variants) return 0;
  const NwCallbacks* cb = c.cb;
  if (cb && cb->init_extremierung_total &&
      !cb->init_extremierung_total(c.data, check, extremisation, cb->user, selector)) {
    Log_Nachweis_Error("Init_ExtremierungTotal: Nachweis %d, Extremierung %d", c.id(),
                       id_of(extremisation));
    return 0;
  }
  // Remains 0 if the list holds nothing but missing variants.
  int result = 0;
  for (int32_t i = 0; i < Count_Lastkollektiv_Variante(extremisation); ++i) {
    Lastkollektiv* variant = Get_Lastkollektiv_Variante(extremisation, i);
    if (!variant) continue;
    ExPtr record;
    Extremierung_Result* raw = nullptr;
    try {
      // The target is the variants' own total, not the outer one.
      result = Calc_Extremierung_Result(check, variant, variants.get(), &raw, selector);
    } catch (...) {
      Free_Extremierung_Result(raw);
      throw;
    }
    // From here ExPtr owns the record and frees it at the end of the pass, so one variant's record
    // exists at a time.
    record.reset(raw);
    // Stops the remaining variants, but the exit callback and the envelope below still run on what
    // was gathered.
    if (!result) break;
  }
  if (cb && cb->exit_extremierung_total &&
      !cb->exit_extremierung_total(c.data, check, extremisation, variants.get(), cb->user,
                                   selector)) {
    Log_Nachweis_Error("Exit_ExtremierungTotal: Nachweis %d, Extremierung %d", c.id(),
                       id_of(extremisation));
    result = 0;
  }
  if (total) Envelope_Nachweis_Result(variants.get(), total);
  return result;
}

int Calc_Lastkollektiv_Nachweis_Result(Nachweis* check, LastkollektivGruppe* collective,
                                       Nachweis_Result* total, int32_t selector) {
  if (!check || !collective) return 0;
  // The temporary Check lives until the call returns, which is long enough for the reference that
  // collective_step takes.
  return collective_step(Check(check), collective, total, selector);
}

int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* check, Extremierung* group,
                                             Nachweis_Result* total, int32_t selector) {
  if (!check || !group) return 0;
  // group_step passes this reference on to GroupCollectiveChecks, which stores it but is gone
  // before the temporary ends.
  return group_step(Check(check), group, total, selector);
}

int Calc_LastkollektivGruppe_Nachweis_Result_Entry(Nachweis* check, Extremierung* group,
                                                   Nachweis_Result* total, int32_t selector) {
  // Differs from the function it calls by reporting missing arguments, which that one answers with
  // a silent 0.
  if (!check) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: nachw == NULL");
    return 0;
  }
  if (!group) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: lgrp == NULL",
                       check->head.id);
    return 0;
  }
  return Calc_LastkollektivGruppe_Nachweis_Result(check, group, total, selector);
}

// --- One check and a check set ------------------------------------------------------------------

int _Calc_Nachweis_Result(Nachweis* check, NachweisGruppe_Result* context, int32_t selector) {
  if (!check) return 0;
  const Check c(check);
  // Without data or layout no callback is called. Such a check still runs through the loops below,
  // where its stages return 0.
  const NwCallbacks* cb = c.complete() ? c.cb : nullptr;
  if (cb && cb->init_nachweis && !cb->init_nachweis(c.data, check, cb->user, selector)) {
    Log_Nachweis_Error("Init_Nachweis: Nachweis %d", c.id());
    return 0;
  }
  NwPtr total;
  int result = 0;
  if (c.complete() && c.ops && c.ops->node_data) {
    // The check type needs all states of a point at once: both passes through the spool
    // make the total, also when they fail half-way.
    Nachweis_Result* made = nullptr;
    result = Fill_Nachweis_Node_Data(check, &made, selector);
    // Ownership is taken before the result is tested, so a half-made total is stored or freed like
    // a complete one.
    total.reset(made);
    if (!result) Log_Nachweis_Error("_Calc_Nachweis_Result_1: Nachweis %d", c.id());
  } else {
    const int32_t extremisations = Count_Lastkollektiv(check);
    const int32_t collectives = Count_LastkollektivGruppe(check);
    const int32_t groups = Count_Extremierung(check);
    // A check without loads gets no total and still succeeds: the post-processing and the storing
    // are skipped and the exit callback receives null.
    if (extremisations + collectives + groups > 0)
      total.reset(Create_Nachweis_Result(check, selector));
    result = 1;
    for (int32_t i = 0; i < extremisations; ++i) {
      Lastkollektiv* e = Get_Lastkollektiv(check, i);
      if (!e) continue;
      if (!Calc_Extremierung_Nachweis_Result(check, e, total.get(), selector)) {
        Log_Nachweis_Error("Calc_Extremierung_Nachweis_Result: Nachweis %d, Extremierung %d",
                           c.id(), id_of(e));
        result = 0;
        // Leaves this loop only. Collectives and groups are still computed and enter the total,
        // while the result stays 0.
        break;
      }
    }
    for (int32_t i = 0; i < collectives; ++i) {
      LastkollektivGruppe* lk = Get_LastkollektivGruppe(check, i);
      if (!lk) continue;
      if (!collective_step(c, lk, total.get(), selector)) {
        Log_Nachweis_Error("Calc_Lastkollektiv_Nachweis_Result: Nachweis %d, Lastkollektiv %d",
                           c.id(), id_of(lk));
        result = 0;
        break;
      }
    }
    for (int32_t i = 0; i < groups; ++i) {
      Extremierung* g = Get_Extremierung(check, i);
      if (!g) continue;
      if (!Calc_LastkollektivGruppe_Nachweis_Result(check, g, total.get(), selector)) {
        Log_Nachweis_Error(
            "Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d, LastkollektivGruppe %d",
            c.id(), id_of(g));
        result = 0;
        break;
      }
    }
    if (!result) Log_Nachweis_Error("_Calc_Nachweis_Result_0: Nachweis %d", c.id());
  }
  // Works on the finished total, after all contributions were enveloped; the steps have run the
  // same functions on their own records before.
  if (total && c.complete()) post_points(c, total->point_flags, total->check_extremes);
  // Called before the total is stored, so changes the callback makes to it reach the context.
  if (cb && cb->exit_nachweis && !cb->exit_nachweis(c.data, check, total.get(), cb->user, selector)) {
    Log_Nachweis_Error("Exit_Nachweis: Nachweis %d", c.id());
    result = 0;
  }
  // Does not depend on `result`: what a failed check has gathered is merged too, and the caller
  // learns of the failure from the return value.
  if (total && context)
    Store_Nachweis_Result(c.data, check, total.get(), context, c.ops ? c.ops->merge : nullptr);
  return result;
}

int Calc_Nachweis_Result(Nachweisgruppe* set, NachweisGruppe_Result* context, int32_t selector,
                         NwCheckFilter filter, int32_t filter_value) {
  if (!set) return 0;
  for (int32_t i = 0; i < Count_Nachweis(set); ++i) {
    Nachweis* check = Get_Nachweis(set, i);
    // Missing and filtered checks are passed over and do not count as failures.
    if (!check || (filter && !filter(check, filter_value))) continue;
    // The first failing check ends the run. The results of the checks before it are already in the
    // context and stay there.
    if (!_Calc_Nachweis_Result(check, context, selector)) {
      Log_Nachweis_Error("Calc_Nachweis_Result: Nachweis %d", check->head.id);
      return 0;
    }
  }
  return 1;
}

// --- Into the result context ----------------------------------------------------------------------

int Store_Nachweis_Result(NwData* data, Nachweis* check, Nachweis_Result* total,
                          NachweisGruppe_Result* context, NwMergeFn merge) {
  if (!context || !data || !total) return 0;
  // data->type must point to an NwResultLayout; the cast cannot verify that.
  const auto* layout = reinterpret_cast<const NwResultLayout*>(data->type);
  if (!layout) return 0;
  // Nothing to merge is a success, and context->done keeps its value, so the next finished check
  // can still be the first one.
  if (!total->done) return 1;
  // Lives until the function returns and so covers each merge call below.
  const Current_Nachweis_Scope published(check);
  const bool provenance = total->check_pool && context->pool;
  // The run makes the context with its window's point count, which may exceed the layout's.
  const int32_t points =
      std::min({context->points, layout->head.points, total->check_extremes.rows});
  const int32_t d = total->check_extremes.components;
  for (int32_t i = 0; i < points; ++i) {
    if (merge && Is_Nw_Point_Active(data, i)) {
      double* row = context->values + std::ptrdiff_t(i) * context->stride;
      // Despite its name, 0 marks the first contribution to this row. In a fresh context with d =
      // 2 a point gets 0 for its first merge call and 1 for the other three; once a check is
      // stored, each call gets 1.
      int32_t first = context->done;
      for (int side = 0; side < 2; ++side) {
        const double* plane = side ? ResultArray_Max_Row(&total->check_extremes, i)
                                   : ResultArray_Min_Row(&total->check_extremes, i);
        for (int32_t j = 0; j < d; ++j) {
          ExtrInfoSlot* slot =
              provenance ? Get_ExtrInfo_Slot(total->check_pool, i, j, side) : nullptr;
          // The min rows are merged before the max rows, each row of d check values with the
          // origin of its own component and side.
          context->point_flags[i] |= merge(first, data, i, plane + std::ptrdiff_t(j) * d, row,
                                           slot, provenance ? context->pool : nullptr);
          first = 1;
        }
      }
    }
    // Also done for inactive points and without a merge function, so the flags of the total arrive
    // in each case.
    context->point_flags[i] |= total->point_flags[i];
  }
  // Set after the loop, because each point reads it to start `first`; set earlier, the rows of a
  // fresh context would be merged with their starting contents.
  context->done = 1;
  return 1;
}
