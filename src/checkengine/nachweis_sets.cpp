// Filling the sets of the check information (see nachweis_sets.h).
//
// While a set is filled, key_index holds each entry's key and `keys`/`key_first` the
// registered keys in order of appearance with their ordinals; Finish_Nachweis_Set sorts
// the pairs and turns the keys into indices.
#include "checkengine/nachweis_sets.h"

#include <algorithm>
#include <utility>

void Begin_Nachweis_Set(NachweisSet* set, int capacity, int width, int expected) {
  *set = NachweisSet{};
  set->key_capacity = capacity;
  set->width = width;
  const auto n = static_cast<std::size_t>(expected);
  for (auto* column : {&set->key_index, &set->raw_key, &set->detail, &set->detail_ordinal,
                       &set->extr_detail, &set->extr_ordinal})
    column->reserve(n);
  set->values.reserve(n * static_cast<std::size_t>(width));
  set->blobs.reserve(n);
  set->keys.reserve(static_cast<std::size_t>(std::min(capacity, expected)));
}

void Append_Nachweis_Entry(NachweisSet* set, int raw_key, int key, const float* values,
                           std::vector<unsigned char> blob) {
  // A key is registered at every change, so the capacity counts runs of equal keys; the
  // previous key of the first entry is -1.
  const int previous = set->count > 0 ? set->key_index.back() : -1;
  if (key != previous && static_cast<int>(set->keys.size()) < set->key_capacity) {
    set->key_first.push_back(static_cast<int>(set->keys.size()));
    set->keys.push_back(key);
  }
  set->key_index.push_back(key);
  set->raw_key.push_back(raw_key);
  for (auto* column : {&set->detail, &set->detail_ordinal, &set->extr_detail, &set->extr_ordinal})
    column->push_back(-1);
  set->values.insert(set->values.end(), values, values + set->width);
  set->blobs.push_back(std::move(blob));
  ++set->count;
}

void Assign_Nachweis_Detail(NachweisSet* set, int index, bool extremisation, int number,
                            int ordinal) {
  if (index < 0 || index >= set->count) return;
  const auto i = static_cast<std::size_t>(index);
  if (extremisation) {
    set->extr_detail[i] = number;
    set->extr_ordinal[i] = ordinal;
    ++set->extr_count;
  } else {
    set->detail[i] = number;
    set->detail_ordinal[i] = ordinal;
    ++set->detail_count;
  }
}

void Finish_Nachweis_Set(NachweisSet* set) {
  std::vector<std::pair<int, int>> pairs;
  pairs.reserve(set->keys.size());
  for (std::size_t k = 0; k < set->keys.size(); ++k)
    pairs.emplace_back(set->keys[k], set->key_first[k]);
  std::sort(pairs.begin(), pairs.end());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    set->keys[k] = pairs[k].first;
    set->key_first[k] = pairs[k].second;
  }
  for (int& key : set->key_index) {
    const auto at = std::lower_bound(set->keys.begin(), set->keys.end(), key);
    key = at != set->keys.end() && *at == key ? static_cast<int>(at - set->keys.begin()) : -1;
  }
  set->window_start = 0;
  set->window_count = set->count;
}
