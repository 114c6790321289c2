// Superposition of collectives, collective groups and extremisations (see superposition.h).
//
// The collective is computed in layers, each a function of its own:
//   entry            one entry's terms into the request (Set first, then Add or Envelope);
//   load-case group  the entries' load cases that lie directly in one group: an ordinary
//                    pass, then one pass per alternative kind, enveloped and added;
//   group tree       a group and the groups below it, combined by the group's rule;
//   leading action   one tree walk per leading action, enveloped;
//   variants         the variants' results, enveloped.
// A layer that must combine partial results by another rule than its callee computes the
// first partial result straight into the caller's record and the later ones into one
// scratch record (Running below), so a collective without alternatives, groups or a second
// leading action never touches a scratch.
#include "loads/superposition.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "base/alloc.h"
#include "base/pointer_array.h"

namespace {

constexpr int kOrdinaryPass = -1;
constexpr int kFirstAlternative = 30;
constexpr int kLastAlternative = 56;

// Description flags of the provenance this module writes: the factor f2 of a load-case
// term (0x1), and that the term belongs to the leading action (0x2).
constexpr uint32_t kTermUpperFactor = 0x1;
constexpr uint32_t kTermLeading = 0x2;
// A group's sum: its entries as terms, without group and collective labels.
constexpr uint32_t kGroupSumTerms = kExtrCollectiveTerms | kExtrFromContext | kExtrNoCollectiveLabels;
// A group's sum labelled by the group.
constexpr uint32_t kGroupSumLabel = kExtrCollectiveTerms | kExtrFromContext;

bool is_alternative(int kind) { return kind >= kFirstAlternative && kind <= kLastAlternative; }

double* allocate(std::size_t count) {
  return static_cast<double*>(
      Mem_Malloc(__FILE__, __LINE__, "null", std::max<std::size_t>(count, 1) * sizeof(double)));
}

std::size_t extent(int value) { return value > 0 ? std::size_t(value) : 0; }

// A min/max destination without data gets rows × 2n² doubles.
bool ensure_minmax(ResultArray& d, int& filled, ExtrInfo* pool) {
  if (d.data) return true;
  const std::size_t n = extent(d.components);
  d.data = allocate(extent(d.rows) * 2 * n * n);
  if (!d.data) return false;
  d.stride = int(2 * n * n);
  d.minOffset = 0;
  d.maxOffset = int(n * n);
  filled = 0;
  Reset_ExtrInfo(pool);
  return true;
}

bool ensure_plain(ResultArray& d) {
  if (d.data) return true;
  d.data = allocate(extent(d.rows) * extent(d.components));
  if (!d.data) return false;
  d.stride = d.components;
  return true;
}

// A callback's result limited to the rows the destination holds; returns the number of
// components a kernel may process (k = min(result's, destination's)).
int usable(ResultArray& view, const ResultArray& destination) {
  if (!view.data) return 0;
  view.rows = std::min(view.rows, destination.rows);
  return std::min(view.components, destination.components);
}

void restart(MinMaxSuperposition* r) {
  r->filled = 0;
  Reset_ExtrInfo(r->pool);
}

const Einwirkung* action_of(const LastkollektivEintrag* e) {
  if (e->kind == kEntryEinwirkung) return static_cast<const Einwirkung*>(e->target);
  if (e->kind == kEntryLastfall) return static_cast<const Lastfall*>(e->target)->owner;
  return nullptr;
}

template <typename Entry>
const Entry* entry_at(const PtrArr& list, int32_t i) {
  return static_cast<const Entry*>(PtrArr_Get(&list, i));
}

// A copy of a request for intermediate results: same callbacks, user data and dimensions,
// own data and (when the model has a pool) an own pool; made on first use, freed with it.
class MinMaxScratch {
 public:
  explicit MinMaxScratch(const MinMaxSuperposition* model) : model_(model) {}
  ~MinMaxScratch() {
    if (!made_) return;
    Mem_Free(__FILE__, __LINE__, "null", record_.destination.data);
    Free_ExtrInfo(record_.pool);
  }
  MinMaxScratch(const MinMaxScratch&) = delete;
  MinMaxScratch& operator=(const MinMaxScratch&) = delete;

  MinMaxSuperposition* get() {
    if (!made_) {
      const ResultArray& d = model_->destination;
      record_ = {0, model_->lastfall_result, model_->action_result, model_->user,
                 ResultArray{nullptr, d.rows, d.components, 0, 0, 0}, nullptr};
      if (model_->pool) {
        record_.pool = Create_ExtrInfo(model_->pool->rows, model_->pool->columns, 0);
        if (!record_.pool) return nullptr;
      }
      made_ = true;
    }
    return &record_;
  }

 private:
  const MinMaxSuperposition* model_;
  MinMaxSuperposition record_{};
  bool made_ = false;
};

enum class Rule { Add, Envelope };

// A contributed scratch into a record that already holds a contribution, factors 1 and 1.
void combine(const MinMaxSuperposition* from, MinMaxSuperposition* into, Rule rule) {
  const int n = into->destination.components;
  if (from->pool && into->pool) {
    if (rule == Rule::Add)
      Add_MinMax_MinMax_Info(&from->destination, n, &into->destination, 0, 1, 1, from->pool,
                             into->pool);
    else
      Envelope_MinMax_MinMax_Info(&from->destination, n, &into->destination, 0, 1, 1,
                                  from->pool, into->pool);
  } else if (rule == Rule::Add) {
    Add_MinMax_MinMax(&from->destination, n, &into->destination, 0, 1, 1);
  } else {
    Envelope_MinMax_MinMax(&from->destination, n, &into->destination, 0, 1, 1);
  }
}

// The running target of a layer: the caller's record until it holds a contribution, then
// a scratch whose every contribution is combined into the record by the layer's rule.
class Running {
 public:
  Running(MinMaxSuperposition* r, Rule rule) : r_(r), scratch_(r), target_(r), rule_(rule) {}
  MinMaxSuperposition* target() const { return target_; }
  // After a computation into the target; false when the scratch cannot be made.
  bool settle() {
    if (!target_->filled) return true;
    if (target_ != r_) {
      combine(target_, r_, rule_);
      return true;
    }
    target_ = scratch_.get();
    return target_ != nullptr;
  }

 private:
  MinMaxSuperposition* r_;
  MinMaxScratch scratch_;
  MinMaxSuperposition* target_;
  Rule rule_;
};

// --- One entry ----------------------------------------------------------------------------

int entry_step(const LastkollektivEintrag& e, MinMaxSuperposition* r, const Einwirkung* leading,
               int pass, const Lastfallgruppe* filter);

// An action entry: the action's own min/max result, or its load cases one by one.
int action_entry(const LastkollektivEintrag& e, MinMaxSuperposition* r, const Einwirkung* leading,
                 int pass, const Lastfallgruppe* filter) {
  auto* action = static_cast<Einwirkung*>(e.target);
  if (r->action_result) {
    // The action's result is one term: it belongs to the ordinary pass at the top of the
    // group tree, not to every pass and group level it would otherwise be added again in.
    if (pass != kOrdinaryPass || filter != nullptr) return 1;
    ResultArray view{};
    if (!r->action_result(action, r->user, &view)) return 1;
    const int k = usable(view, r->destination);
    const double m = action == leading ? e.factor[3] : e.factor[2];
    if (!r->filled) {
      Set_MinMax_MinMax(&view, k, &r->destination, 0, m * e.factor[1], m * e.factor[0]);
      r->filled = 1;
    } else {
      Add_MinMax_MinMax(&view, k, &r->destination, 0, m * e.factor[1], m * e.factor[0]);
    }
    return 1;
  }
  if (!r->lastfall_result) return 1;
  const int32_t count = PtrArr_Count(&action->cases);
  for (int32_t i = 0; i < count; ++i) {
    LastkollektivEintrag one = e;
    one.kind = kEntryLastfall;
    one.target = PtrArr_Get(&action->cases, i);
    if (!entry_step(one, r, leading, pass, filter)) return 0;
  }
  return 1;
}

int lastfall_entry(const LastkollektivEintrag& e, MinMaxSuperposition* r,
                   const Einwirkung* leading, int pass, const Lastfallgruppe* filter) {
  auto* lastfall = static_cast<Lastfall*>(e.target);
  if (lastfall->group != filter) return 1;
  const int kind = Get_Lastfall_Kombi_Typ_Hooked(lastfall, &e);
  if (kind != pass && (is_alternative(kind) || pass >= 0)) return 1;
  if (kind == 0 && lastfall->stand_for) {
    // A permanent load case that stands for an action: that action's load cases.
    LastkollektivEintrag stand_for = e;
    stand_for.kind = kEntryEinwirkung;
    stand_for.target = lastfall->stand_for;
    const EinwirkungResultFn saved = r->action_result;
    r->action_result = nullptr;
    const int ok = action_entry(stand_for, r, leading, pass, filter);
    r->action_result = saved;
    return ok;
  }
  ResultArray view{};
  if (!r->lastfall_result || !r->lastfall_result(lastfall, r->user, &view)) return 1;
  const int k = usable(view, r->destination);
  const bool leads = lastfall->owner == leading;
  const double m = leads ? e.factor[3] : e.factor[2];
  const double f1 = m * e.factor[1], f2 = m * e.factor[0];
  ResultArray& d = r->destination;
  const bool set = !r->filled, envelope = is_alternative(kind);
  r->filled = 1;
  if (r->pool) {
    const ExtrInfoSource d1{kExtrLoadCaseTerm | kTermUpperFactor | (leads ? kTermLeading : 0u),
                            float(e.factor[1]), float(m), lastfall};
    const ExtrInfoSource d2{kExtrLoadCaseTerm, float(e.factor[0]), float(m), lastfall};
    if (set) Set_MinMax_Lastfall_Info(&view, k, &d, 0, f1, f2, &d1, &d2, r->pool);
    else if (envelope) Envelope_MinMax_Lastfall_Info(&view, k, &d, 0, f1, f2, &d1, &d2, r->pool);
    else Add_MinMax_Lastfall_Info(&view, k, &d, 0, f1, f2, &d1, &d2, r->pool);
  } else if (set) {
    Set_MinMax_Lastfall(&view, k, &d, 0, f1, f2);
  } else if (envelope) {
    Envelope_MinMax_Lastfall(&view, k, &d, 0, f1, f2);
  } else {
    Add_MinMax_Lastfall(&view, k, &d, 0, f1, f2);
  }
  return 1;
}

int entry_step(const LastkollektivEintrag& e, MinMaxSuperposition* r, const Einwirkung* leading,
               int pass, const Lastfallgruppe* filter) {
  if (!ensure_minmax(r->destination, r->filled, r->pool)) return 0;
  if (!e.target) return 1;
  if (e.kind == kEntryEinwirkung) return action_entry(e, r, leading, pass, filter);
  if (e.kind == kEntryLastfall) return lastfall_entry(e, r, leading, pass, filter);
  return 1;
}

// --- Load-case group, group tree, leading action --------------------------------------------

// The alternative kinds an entry's load cases have, as far as the passes will see them.
void note_alternatives(const LastkollektivEintrag& e, const MinMaxSuperposition* r, bool* seen) {
  if (!r->lastfall_result || !e.target) return;
  auto note = [&](const Lastfall* lastfall) {
    const int kind = Get_Lastfall_Kombi_Typ_Hooked(lastfall, &e);
    if (is_alternative(kind)) seen[kind - kFirstAlternative] = true;
  };
  if (e.kind == kEntryEinwirkung && !r->action_result) {
    const auto* action = static_cast<const Einwirkung*>(e.target);
    for (int32_t i = 0; i < PtrArr_Count(&action->cases); ++i)
      note(static_cast<const Lastfall*>(PtrArr_Get(&action->cases, i)));
  } else if (e.kind == kEntryLastfall) {
    note(static_cast<const Lastfall*>(e.target));
  }
}

// With the collective's leading choice, a leading action leaves out the other variable
// actions.
bool takes_part(const LastkollektivEintrag& e, const Lastkollektiv* c, const Einwirkung* leading) {
  if (!leading || !(c->head.type & kLkLeadingChoice)) return true;
  const Einwirkung* action = action_of(&e);
  return action && (action == leading || action->head.type == 0);
}

bool lies_in(const Lastkollektiv* c, const MinMaxSuperposition* r, const Lastfallgruppe* group) {
  for (int32_t i = 0; i < PtrArr_Count(&c->entries); ++i) {
    const auto* e = entry_at<LastkollektivEintrag>(c->entries, i);
    // An action taken as a whole belongs to the top of the tree.
    if (!group && e->kind == kEntryEinwirkung && r->action_result) return true;
    const Einwirkung* action = action_of(e);
    if (!action) continue;
    for (int32_t j = 0; j < PtrArr_Count(&action->cases); ++j)
      if (static_cast<const Lastfall*>(PtrArr_Get(&action->cases, j))->group == group)
        return true;
  }
  return false;
}

// The actions of the entries, each once, in the order of their first appearance.
std::vector<const Einwirkung*> actions_of(const Lastkollektiv* c) {
  std::vector<const Einwirkung*> actions;
  for (int32_t i = 0; i < PtrArr_Count(&c->entries); ++i) {
    const Einwirkung* a = action_of(entry_at<LastkollektivEintrag>(c->entries, i));
    if (a && std::find(actions.begin(), actions.end(), a) == actions.end()) actions.push_back(a);
  }
  return actions;
}

int envelope_leading(const Lastkollektiv* c, MinMaxSuperposition* r) {
  restart(r);
  const int32_t count = PtrArr_Count(&c->entries);
  if (count == 0) return 1;
  Running running(r, Rule::Envelope);
  auto pass = [&](const Einwirkung* leading) {
    return Superpose_Lastkollektiv_Leiteinwirkung(c, running.target(), leading, nullptr) &&
           running.settle();
  };
  int passes = 0;
  int extra = (c->head.type & kLkLeadingChoice) ? 1 : 0;
  for (int32_t i = 0; i < count; ++i) {
    const auto* e = entry_at<LastkollektivEintrag>(c->entries, i);
    const Einwirkung* action = action_of(e);
    if (!action || action->head.type == 0) continue;  // permanent actions never lead
    if (e->factor[2] == e->factor[3]) {
      ++extra;
      continue;
    }
    bool led_before = false;
    for (int32_t j = 0; j < i && !led_before; ++j) {
      const auto* earlier = entry_at<LastkollektivEintrag>(c->entries, j);
      led_before = action_of(earlier) == action && earlier->factor[2] != earlier->factor[3];
    }
    if (led_before) continue;
    if (!pass(action)) return 0;
    ++passes;
  }
  if (passes == 0 || extra > 0) return pass(nullptr) ? 1 : 0;
  return 1;
}

}  // namespace

// --- Collectives ------------------------------------------------------------------------------

int Superpose_Lastkollektiv_Eintrag(const LastkollektivEintrag* entry, MinMaxSuperposition* r,
                                    const Einwirkung* leading, int pass,
                                    const Lastfallgruppe* filter) {
  if (!entry || !r) return 0;
  return entry_step(*entry, r, leading, pass, filter);
}

int Superpose_Lastkollektiv_Lastfallgruppe(const Lastkollektiv* collective,
                                           MinMaxSuperposition* r, const Einwirkung* leading,
                                           const Lastfallgruppe* group) {
  if (!r) return 0;
  restart(r);
  if (!collective || PtrArr_Count(&collective->entries) == 0) return 1;
  const PtrArr& entries = collective->entries;
  bool seen[kLastAlternative - kFirstAlternative + 1] = {};
  for (int32_t i = 0; i < PtrArr_Count(&entries); ++i) {
    const auto& e = *entry_at<LastkollektivEintrag>(entries, i);
    if (!takes_part(e, collective, leading)) continue;
    if (!entry_step(e, r, leading, kOrdinaryPass, group)) return 0;
    note_alternatives(e, r, seen);
  }
  // Each alternative kind is enveloped among its load cases; the envelope is added.
  Running running(r, Rule::Add);
  if (!running.settle()) return 0;
  for (int kind = kFirstAlternative; kind <= kLastAlternative; ++kind) {
    if (!seen[kind - kFirstAlternative]) continue;
    MinMaxSuperposition* t = running.target();
    t->filled = 0;
    if (t != r) Reset_ExtrInfo(t->pool);
    for (int32_t i = 0; i < PtrArr_Count(&entries); ++i) {
      const auto& e = *entry_at<LastkollektivEintrag>(entries, i);
      if (takes_part(e, collective, leading) && !entry_step(e, t, leading, kind, group)) return 0;
    }
    if (!running.settle()) return 0;
  }
  return 1;
}

int Superpose_Lastkollektiv_Leiteinwirkung(const Lastkollektiv* collective,
                                           MinMaxSuperposition* r, const Einwirkung* leading,
                                           Lastfallgruppe* group) {
  if (!r) return 0;
  restart(r);
  if (!collective || PtrArr_Count(&collective->entries) == 0) return 1;
  const Rule rule = Get_Lastfallgruppe_Kombi_Typ(group) == 30 ? Rule::Envelope : Rule::Add;
  Running running(r, rule);
  if (lies_in(collective, r, group)) {
    if (!Superpose_Lastkollektiv_Lastfallgruppe(collective, r, leading, group)) return 0;
    if (!running.settle()) return 0;
  }
  for (const Einwirkung* action : actions_of(collective)) {
    for (int32_t i = 0; i < PtrArr_Count(&action->groups); ++i) {
      auto* below = static_cast<Lastfallgruppe*>(PtrArr_Get(&action->groups, i));
      if (!below || below->parent != group) continue;
      if (!Superpose_Lastkollektiv_Leiteinwirkung(collective, running.target(), leading, below))
        return 0;
      if (!running.settle()) return 0;
    }
  }
  return 1;
}

int Envelope_Lastkollektiv_Leiteinwirkung(const Lastkollektiv* collective,
                                          MinMaxSuperposition* r) {
  if (!collective || !r) return 0;
  return envelope_leading(collective, r);
}

int Envelope_Lastkollektiv_Varianten(const Lastkollektiv* collective, MinMaxSuperposition* r) {
  if (!collective || !r) return 0;
  const int32_t variants = Count_Lastkollektiv_Variante(collective);
  if (variants == 0) return envelope_leading(collective, r);
  // The variants stand for the collective; its own entries are not used.
  restart(r);
  Running running(r, Rule::Envelope);
  for (int32_t i = 0; i < variants; ++i) {
    const Lastkollektiv* variant = Get_Lastkollektiv_Variante(collective, i);
    if (!variant) continue;
    if (!envelope_leading(variant, running.target()) || !running.settle()) return 0;
  }
  return 1;
}

// --- Collective groups --------------------------------------------------------------------------

int Superpose_GruppenEintrag(const GruppenEintrag* entry, SumSuperposition* s) {
  if (!entry || !s) return 0;
  if (!ensure_plain(s->destination)) return 0;
  if (!entry->target || !s->lastfall_result) return 1;
  if (entry->kind == kEntryEinwirkung) {
    const auto* action = static_cast<const Einwirkung*>(entry->target);
    for (int32_t i = 0; i < PtrArr_Count(&action->cases); ++i) {
      GruppenEintrag one = *entry;
      one.kind = kEntryLastfall;
      one.target = PtrArr_Get(&action->cases, i);
      if (!Superpose_GruppenEintrag(&one, s)) return 0;
    }
    return 1;
  }
  if (entry->kind != kEntryLastfall) return 1;
  auto* lastfall = static_cast<Lastfall*>(entry->target);
  if (Get_Lastfall_Kombi_Typ(lastfall) == 0 && lastfall->stand_for) {
    GruppenEintrag stand_for = *entry;
    stand_for.kind = kEntryEinwirkung;
    stand_for.target = lastfall->stand_for;
    return Superpose_GruppenEintrag(&stand_for, s);
  }
  ResultArray view{};
  if (!s->lastfall_result(lastfall, s->user, &view)) return 1;
  const int k = usable(view, s->destination);
  const double x = entry->factor[0] * entry->factor[1];
  const bool set = !s->filled;
  s->filled = 1;
  if (s->pool) {
    const ExtrInfoSource term{kExtrLoadCaseTerm, float(entry->factor[0]), float(entry->factor[1]),
                              lastfall};
    if (set) Set_Plain_Lastfall_Info(&view, k, &s->destination, 0, x, &term, s->pool);
    else Add_Plain_Lastfall_Info(&view, k, &s->destination, 0, x, &term, s->pool);
  } else if (set) {
    Set_Plain_Lastfall(&view, k, &s->destination, 0, x);
  } else {
    Add_Plain_Lastfall(&view, k, &s->destination, 0, x);
  }
  return 1;
}

int Superpose_Lastkollektiv(LastkollektivGruppe* group, SumSuperposition* s) {
  if (!group || !s) return 0;
  Reset_ExtrInfo(s->pool);
  s->filled = 0;
  if (s->lastfall_result) {
    for (int32_t i = 0; i < PtrArr_Count(&group->entries); ++i) {
      const auto* e = entry_at<GruppenEintrag>(group->entries, i);
      if (e && e->target && !Superpose_GruppenEintrag(e, s)) return 0;
    }
    return 1;
  }
  if (!s->group_result) return 1;
  if (!ensure_plain(s->destination)) return 0;
  ResultArray view{};
  if (!s->group_result(group, s->user, &view)) return 1;
  const int k = usable(view, s->destination);
  s->filled = 1;
  if (s->pool) {
    const ExtrInfoContext context{nullptr, 0, -1, nullptr, nullptr, nullptr, nullptr, group};
    const ExtrInfoSource sum{kGroupSumTerms, 1, 1, &context};
    Set_Plain_Lastfall_Info(&view, k, &s->destination, 0, 1, &sum, s->pool);
  } else {
    Set_Plain_Lastfall(&view, k, &s->destination, 0, 1);
  }
  return 1;
}

// --- Extremisations and checks ------------------------------------------------------------------

namespace {

// A sum request for one group after another, freed with it (unless its destination is a
// view of the caller's store).
struct SumScratch {
  SumSuperposition record{};
  bool view = false;
  ~SumScratch() {
    if (!view) Mem_Free(__FILE__, __LINE__, "null", record.destination.data);
  }
};

// Group i's sum into the side-by-side store of the extremisation.
bool keep_group(ExtremierungSuperposition* x, const SumSuperposition& sum, int i, int groups) {
  const std::size_t width = extent(x->components);
  if (!x->group_store) {
    x->group_store = allocate(extent(x->rows) * width * extent(groups));
    if (!x->group_store) return false;
    x->store_stride = int(width * extent(groups));
  }
  const int k = std::min(sum.destination.components, x->components);
  if (k <= 0) return true;
  const int rows = std::min(x->rows, sum.destination.rows);
  for (int row = 0; row < rows; ++row)
    std::memcpy(x->group_store + std::size_t(row) * extent(x->store_stride) + std::size_t(i) * width,
                sum.destination.data + std::size_t(row) * extent(sum.destination.stride),
                std::size_t(k) * sizeof(double));
  return true;
}

// A plain sum into a min/max record with factors 1 and 1: Set while it is empty, else
// Envelope; with a pool the description goes to every written slot.
void put_sum(const SumSuperposition& sum, ResultArray& d, int& filled, ExtrInfo* pool,
             const ExtrInfoSource* description) {
  ResultArray view = sum.destination;
  const int k = usable(view, d);
  const bool set = !filled;
  filled = 1;
  if (pool) {
    if (set) Set_MinMax_Lastfall_Info(&view, k, &d, 0, 1, 1, description, description, pool);
    else Envelope_MinMax_Lastfall_Info(&view, k, &d, 0, 1, 1, description, description, pool);
  } else if (set) {
    Set_MinMax_Lastfall(&view, k, &d, 0, 1, 1);
  } else {
    Envelope_MinMax_Lastfall(&view, k, &d, 0, 1, 1);
  }
}

}  // namespace

int Superpose_Extremierung(Extremierung* extremisation, ExtremierungSuperposition* x) {
  if (!extremisation || !x) return 0;
  const int32_t groups = Count_Extremierung_Gruppe(extremisation);
  x->filled = 0;
  if (x->pool) Reset_ExtrInfo(x->pool);
  else if (groups < 1) return 1;
  SumScratch scratch;
  scratch.record = {0, x->lastfall_result, x->group_result, x->user,
                    ResultArray{nullptr, x->rows, x->components, x->components, 0, 0}, nullptr};
  ExtrInfoContext context{nullptr, 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr};
  const ExtrInfoSource description{kGroupSumTerms, 1, 1, &context};
  // Kept groups with a store given by the caller are summed in their own column of it, the
  // numbers a sum copied there would have.
  const bool in_store = (x->flags & kExtrKeepGroups) && x->group_store != nullptr;
  // One group at a time in the store's first columns, each handed to the caller.
  const bool each = in_store && x->each_group != nullptr;
  scratch.view = in_store;
  for (int32_t i = 0; i < groups; ++i) {
    LastkollektivGruppe* group = Get_Extremierung_Gruppe(extremisation, i);
    if (!group) continue;
    if (in_store)
      scratch.record.destination =
          ResultArray{x->group_store + (each ? 0 : std::size_t(i) * extent(x->components)),
                      x->rows, x->components, x->store_stride, 0, 0};
    if (each)
      for (int row = 0; row < x->rows; ++row)
        std::fill_n(x->group_store + std::size_t(row) * extent(x->store_stride),
                    extent(x->components), 0.0);
    if (!Superpose_Lastkollektiv(group, &scratch.record)) return 0;
    if (scratch.record.filled) {
      if ((x->flags & kExtrKeepGroups) && !in_store && !keep_group(x, scratch.record, i, groups))
        return 0;
      if (!ensure_minmax(x->destination, x->filled, x->pool)) return 0;
      context.component = i;
      context.group_sum = group;
      put_sum(scratch.record, x->destination, x->filled, x->pool, &description);
    }
    if (each && !x->each_group(x->context, i, &scratch.record.destination)) return 0;
  }
  return 1;
}

int Compute_Extremierung(Extremierung* extremisation, ExtremierungSuperposition* x, int flags) {
  if (!x) return 0;
  x->flags = flags;
  return Superpose_Extremierung(extremisation, x);
}

int Superpose_Nachweis(Nachweis* check, MinMaxSuperposition* r, int flags) {
  if (!check || !r) return 0;
  restart(r);
  if (flags & kSuperposeLastkollektive) {
    Running running(r, Rule::Envelope);
    for (int32_t i = 0; i < Count_Lastkollektiv(check); ++i) {
      const Lastkollektiv* collective = Get_Lastkollektiv(check, i);
      if (!collective) continue;
      if (!Envelope_Lastkollektiv_Varianten(collective, running.target()) || !running.settle())
        return 0;
    }
  }
  if (flags & kSuperposeGruppen) {
    SumScratch scratch;
    scratch.record = {0, r->lastfall_result, nullptr, r->user,
                      ResultArray{nullptr, r->destination.rows, r->destination.components,
                                  r->destination.components, 0, 0},
                      nullptr};
    ExtrInfoContext context{nullptr, 0, -1, nullptr, nullptr, nullptr, nullptr, nullptr};
    const ExtrInfoSource description{kGroupSumLabel, 1, 1, &context};
    for (int32_t i = 0; i < Count_LastkollektivGruppe(check); ++i) {
      LastkollektivGruppe* group = Get_LastkollektivGruppe(check, i);
      if (!group) continue;
      if (!Superpose_Lastkollektiv(group, &scratch.record)) return 0;
      if (!scratch.record.filled) continue;
      if (!ensure_minmax(r->destination, r->filled, r->pool)) return 0;
      context.group_sum = group;
      put_sum(scratch.record, r->destination, r->filled, r->pool, &description);
    }
  }
  if (flags & kSuperposeExtremierungen) {
    const ResultArray& d = r->destination;
    ExtremierungSuperposition x{0, 0, r->lastfall_result, nullptr, nullptr, r->user, nullptr,
                                d.rows, d.components, d.components,
                                ResultArray{nullptr, d.rows, d.components, 0, 0, 0}, nullptr,
                                nullptr, nullptr};
    struct Release {
      ExtremierungSuperposition& x;
      ~Release() {
        Mem_Free(__FILE__, __LINE__, "null", x.destination.data);
        Free_ExtrInfo(x.pool);
      }
    } release{x};
    if (r->pool && !(x.pool = Create_ExtrInfo(r->pool->rows, r->pool->columns, 0))) return 0;
    for (int32_t i = 0; i < Count_Extremierung(check); ++i) {
      Extremierung* extremisation = Get_Extremierung(check, i);
      if (!extremisation) continue;
      if (!Superpose_Extremierung(extremisation, &x)) return 0;
      if (!x.filled) continue;
      if (!ensure_minmax(r->destination, r->filled, r->pool)) return 0;
      const bool set = !r->filled;
      r->filled = 1;
      if (x.pool && r->pool) {
        if (set) Set_MinMax_MinMax_Info(&x.destination, d.components, &r->destination, 0, 1, 1, x.pool, r->pool);
        else Envelope_MinMax_MinMax_Info(&x.destination, d.components, &r->destination, 0, 1, 1, x.pool, r->pool);
      } else if (set) {
        Set_MinMax_MinMax(&x.destination, d.components, &r->destination, 0, 1, 1);
      } else {
        Envelope_MinMax_MinMax(&x.destination, d.components, &r->destination, 0, 1, 1);
      }
    }
  }
  return 1;
}
