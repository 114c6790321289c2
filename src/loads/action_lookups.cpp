// Lookups and edits over an action set (see action_lookups.h).
//
// Every operation is one walk with a callback; what a walk carries between its callbacks
// lives in a small record passed as the user data. Owns the saved numbers and ids, the
// collected ids and the design-situation text.
#include "loads/action_lookups.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "loads/load_file.h"
#include "loads/load_model.h"
#include "platform/text/cp850.h"

namespace {

struct State {
  std::vector<int32_t> saved_numbers, saved_ids;
  std::vector<int32_t> collected;
  std::string situation;
};

State& state() {
  static State s;
  return s;
}

constexpr const char* kSituationNames[] = {"ständig und vorübergehend"_cp, "außergewöhnlich"_cp,
                                           "Erdbeben", "Ermüdung"_cp, "Brand"};
constexpr const char* kSituationShort[] = {"ständig"_cp, "außerg."_cp, "Erdbeb.", "Ermüd."_cp,
                                           "Brand"};

bool special(int32_t category) { return category >= 1000000 && category <= 1000005; }
bool permanent(const Einwirkung* a) { return a && a->head.type == 0; }

// A walk over the load cases with a lambda.
template <class F>
void each_lastfall(Einwirkungsgruppe* set, F f) {
  if (!set) return;
  Iterate_Lastfall(
      set,
      [](Lastfall* l, int*, void* user) {
        (*static_cast<F*>(user))(l);
        return 1;
      },
      &f);
}

template <class F>
void each_action(Einwirkungsgruppe* set, F f) {
  if (!set) return;
  Iterate_Einwirkung(
      set,
      [](Einwirkung* a, int*, void* user) {
        (*static_cast<F*>(user))(a);
        return 1;
      },
      &f);
}

template <class Keep>
int collect(Einwirkungsgruppe* set, Keep keep) {
  std::vector<int32_t>& ids = state().collected;
  ids.clear();
  each_lastfall(set, [&](Lastfall* l) {
    if (l->owner && keep(l->owner)) ids.push_back(l->head.id);
  });
  return int(ids.size());
}

}  // namespace

void Delete_Einwirkung_Current(Einwirkung* action) {
  if (!Cur_Einwirkungsgruppe || !action) return;
  Iterate_Einwirkung(
      Cur_Einwirkungsgruppe,
      [](Einwirkung* a, int*, void* user) { return a == user ? -1 : 1; }, action);
}

void Delete_Lastfall_Current(Lastfall* lastfall) {
  if (!Cur_Einwirkungsgruppe || !lastfall) return;
  Iterate_Lastfall(
      Cur_Einwirkungsgruppe,
      [](Lastfall* l, int*, void* user) { return l == user ? -1 : 1; }, lastfall);
}

Einwirkung* Find_Einwirkung_By_Number(Einwirkungsgruppe* set, int32_t number) {
  Einwirkung* found = nullptr;
  each_action(set, [&](Einwirkung* a) {
    if (!found && a->head.number == number) found = a;
  });
  return found;
}

void Renumber_Lastfall(Einwirkungsgruppe* set) {
  State& s = state();
  s.saved_numbers.clear();
  s.saved_ids.clear();
  each_lastfall(set, [&](Lastfall* l) {
    s.saved_numbers.push_back(l->head.number);
    s.saved_ids.push_back(l->head.id);
    l->head.number = int32_t(s.saved_numbers.size());
  });
}

int32_t Saved_Lastfall_Id(int position) {
  const std::vector<int32_t>& ids = state().saved_ids;
  return position >= 0 && position < int(ids.size()) ? ids[std::size_t(position)] : -1;
}

void Restore_Lastfall_Numbers(Einwirkungsgruppe* set) {
  State& s = state();
  std::size_t i = 0;
  each_lastfall(set, [&](Lastfall* l) {
    if (i < s.saved_numbers.size()) l->head.number = s.saved_numbers[i++];
  });
  s.saved_numbers.clear();
  s.saved_ids.clear();
}

void Renumber_Ids(Einwirkungsgruppe* set) {
  int32_t action_id = 0, lastfall_id = 0;
  each_action(set, [&](Einwirkung* a) { a->head.id = ++action_id; });
  each_lastfall(set, [&](Lastfall* l) { l->head.id = ++lastfall_id; });
}

int Has_Duplicate_Ids(Einwirkungsgruppe* set) {
  std::set<int32_t> seen;
  bool duplicate = false;
  each_action(set, [&](Einwirkung* a) { duplicate |= !seen.insert(a->head.id).second; });
  if (duplicate) return 1;
  seen.clear();
  each_lastfall(set, [&](Lastfall* l) { duplicate |= !seen.insert(l->head.id).second; });
  return duplicate ? 1 : 0;
}

int32_t First_Lastfall_Number() {
  const Lastfall* first = nullptr;
  each_lastfall(Cur_Einwirkungsgruppe, [&](Lastfall* l) {
    if (!first && l->head.type < 30 && permanent(l->owner)) first = l;
  });
  return first ? first->head.number - 1 : -1;
}

int32_t First_Lastfall_Id() {
  const Lastfall* first = nullptr;
  each_lastfall(Cur_Einwirkungsgruppe, [&](Lastfall* l) {
    if (!first && l->head.type < 30 && permanent(l->owner)) first = l;
  });
  return first ? first->head.id : -1;
}

int Count_Lastfall_Of_Ordinary_Permanent() {
  int n = 0;
  each_lastfall(Cur_Einwirkungsgruppe, [&](Lastfall* l) {
    n += permanent(l->owner) && !special(l->owner->category);
  });
  return n;
}

int Count_Permanent_Loadcases() {
  int n = 0;
  each_lastfall(Cur_Einwirkungsgruppe, [&](Lastfall* l) {
    n += l->head.type < 30 && permanent(l->owner) && !special(l->owner->category);
  });
  return n;
}

int Collect_Lastfall_Ids_By_Kind(Einwirkungsgruppe* set, int32_t kind) {
  return collect(set, [kind](const Einwirkung* a) { return a->kind == kind; });
}

int Find_Lastfall_Ids_By_Kind(Einwirkungsgruppe* set, int32_t kind) {
  return Collect_Lastfall_Ids_By_Kind(set, kind) > 0 ? 1 : 0;
}

int Find_Accidental_Lastfall_Ids(Einwirkungsgruppe* set) { return Find_Lastfall_Ids_By_Kind(set, 6); }

int Find_Earthquake_Lastfall_Ids(Einwirkungsgruppe* set) { return Find_Lastfall_Ids_By_Kind(set, 7); }

int Collect_Ordinary_Lastfall_Ids_By_Kind(Einwirkungsgruppe* set, int32_t kind) {
  return collect(set, [kind](const Einwirkung* a) { return a->kind == kind && !special(a->category); });
}

int Collect_Lastfall_Ids_By_Category(Einwirkungsgruppe* set, int32_t category) {
  return collect(set,
                 [category](const Einwirkung* a) { return a->kind == 2 && a->category == category; });
}

int Find_Lastfall_Ids_By_Category(Einwirkungsgruppe* set, int32_t category) {
  return Collect_Lastfall_Ids_By_Category(set, category) > 0 ? 1 : 0;
}

const int32_t* Collected_Lastfall_Ids() { return state().collected.data(); }

int Collected_Lastfall_Count() { return int(state().collected.size()); }

int Count_Special_Lastfall() {
  int n = 0;
  each_lastfall(Cur_Einwirkungsgruppe, [&](Lastfall* l) { n += l->owner && special(l->owner->category); });
  return n;
}

int Is_Special_Category(int32_t category) { return special(category) ? 1 : 0; }

int Is_Special_Category_Below_5(const Einwirkung* a) {
  return a && a->category >= 1000000 && a->category <= 1000004 ? 1 : 0;
}

int Is_Category_5(const Einwirkung* a) { return a && a->category == 1000005 ? 1 : 0; }

int Is_Special_Einwirkung(const Einwirkung* a) { return a && special(a->category) ? 1 : 0; }

long long Estimate_Combination_Count(Einwirkungsgruppe* set) {
  std::vector<Einwirkung*> listed;
  long long k = 0;
  each_action(set, [&](Einwirkung* a) {
    if (a->kind >= 1 && a->kind <= 5) listed.push_back(a);
    if (a->kind >= 2 && a->kind <= 5) ++k;
  });
  if (listed.empty()) return k;
  long long result = k;
  for (const Einwirkung* a : listed) {
    int n = 0;
    int groups[26] = {};
    each_lastfall(set, [&](Lastfall* l) {
      if (!l->owner || l->owner->head.number != a->head.number) return;
      if (a->kind == 1) ++n;
      else if (l->head.type >= 30 && l->head.type <= 55) ++groups[l->head.type - 30];
      else if (l->head.type == 1) ++n;
    });
    long long factor = 1LL << n;
    for (int c : groups)
      if (c > 0) factor *= c + 1;
    if (factor > 0) result *= factor;
  }
  return result;
}

int Copy_Einwirkungsgruppe_Via_File(Einwirkungsgruppe** target, const Einwirkungsgruppe* source) {
  if (!target || !source) return 1;
  std::FILE* f = Open_Temp_File("w+");
  if (!f) return 1;
  if (!Write_Einwirkungsgruppe(f, source) || std::fflush(f) != 0) {
    Close_Temp_File(f);
    return 1;
  }
  std::rewind(f);
  Einwirkungsgruppe* copy = Read_Einwirkungsgruppe(f);
  Close_Temp_File(f);
  if (!copy) return 2;
  Free_Einwirkungsgruppe(*target);
  *target = copy;
  return 0;
}

const char* Design_Situation_Name(int number) {
  state().situation = number >= 0 && number <= 4 ? kSituationNames[number] : "???";
  return state().situation.c_str();
}

const char* Design_Situation_Short(int number) {
  return number >= 0 && number <= 4 ? kSituationShort[number] : "???";
}

int Default_Design_Situation() {
  state().situation = kSituationNames[0];
  return int(state().situation.size()) + 1;
}

int Design_Situation_Count() { return 9; }

void Reset_Action_Lookups() { state() = State{}; }
