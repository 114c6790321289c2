// Depths taken one by one into an ascending list, as Insert_Sorted_Unless_Same (base/sorting.h)
// takes them, with the place of the last depth as a hint.
//
// The depths of a record, and of the records of one load, follow one another downwards, so
// the next depth's place is mostly the last one's or the one after it. A hinted place is taken
// only where it is the place the search would find (the depth before it lies below z, the one
// at it does not: over a list in that order there is one such place), so the list comes out
// the same as with the search.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The first place in depths[1..] at which `above` no longer holds, as std::partition_point
// finds it, tried first at the hint: the records of a side follow one another downwards, so
// the next one mostly begins where the last one ended. The hint is taken only where the place
// before it holds and the place at it does not (there is one such place where `above` holds
// for a leading run of the depths); `ordered` false (a NaN among the depths) always searches.
template <class Above>
std::size_t Hinted_Partition_Point(const std::vector<double>& depths, std::size_t hint,
                                   bool ordered, Above above) {
  const std::size_t end = depths.size();
  if (ordered && hint >= 1 && hint <= end && (hint == 1 || above(depths[hint - 1])) &&
      (hint == end || !above(depths[hint])))
    return hint;
  return static_cast<std::size_t>(std::partition_point(depths.begin() + 1, depths.end(), above) -
                                  depths.begin());
}

template <class Same>
class Tiefenliste {
 public:
  Tiefenliste(std::vector<double>& tiefen, Same same) : tiefen_(tiefen), same_(same) {}

  void add(double z) {
    // Records that follow one another begin where the one before them ends: a depth equal
    // to the last one is the same as that one.
    if (!tiefen_.empty() && tiefen_.back() == z) {
      hint_ = tiefen_.size() - 1;
      return;
    }
    if (!tiefen_.empty() && tiefen_.back() < z) {
      if (!same_(tiefen_.back(), z)) tiefen_.push_back(z);
      hint_ = tiefen_.size() - 1;
      return;
    }
    const std::size_t m = tiefen_.size();
    const auto is_place = [&](std::size_t h) {
      return h <= m && (h == 0 || below(tiefen_[h - 1], z)) && (h == m || !below(tiefen_[h], z));
    };
    std::size_t at = hint_;
    if (!is_place(at) && !is_place(++at))
      at = static_cast<std::size_t>(
          std::lower_bound(tiefen_.begin(), tiefen_.end(), z, below) - tiefen_.begin());
    hint_ = at;
    if (at != m && same_(tiefen_[at], z)) return;
    if (at != 0 && same_(tiefen_[at - 1], z)) return;
    tiefen_.insert(tiefen_.begin() + static_cast<std::ptrdiff_t>(at), z);
  }

 private:
  // NaN above every number, as Insert_Sorted_Unless_Same orders.
  static bool below(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

  std::vector<double>& tiefen_;
  Same same_;
  std::size_t hint_ = 0;
};
