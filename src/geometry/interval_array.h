// An array of value ranges (Interval1D) with a summary flag telling whether all of them are
// empty: the ranges of several result components at once. Objects answer their value ranges
// in it, groups unite those of their children, grid cells keep one, and result tables read
// column minima and maxima out of it.
//
// Storage: `capacity` intervals, of which the first `count` are in use; every interval not
// in use is the empty interval (0, 0, flag 1). The empty representation points at the shared
// constant `emptyRep` (count and capacity 0, allEmpty 1, notOwned 1); clearing, destruction
// and every failed allocation or read return an array to it, and it is never freed or
// written. `allEmpty` is kept up to date by the operations; the interval flags stay
// authoritative.
//
// Stream forms: text — "allEmpty count capacity", then the intervals in use in the text form
// of Interval1D; binary — allEmpty (1 byte), count and capacity (4 bytes each), then the
// intervals in use, 9 bytes each: 9 + 9·count bytes. A read takes the count from the stream
// but holds only the intervals the stream really delivers, and refuses a negative count or a
// spare capacity beyond 64 KiB of intervals; a failed read leaves the empty representation.
// Owns no module state.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <streambuf>

#include "geometry/boxes.h"

class IntervalArray {
 public:
  static const Interval1D emptyRep;
  // Capacities above this are always an out-of-memory failure.
  static constexpr int32_t kMaxCapacity = 178956970;

  Interval1D* items;
  int32_t count;
  int32_t capacity;
  uint8_t allEmpty;
  uint8_t notOwned;

  IntervalArray();
  IntervalArray(int32_t count, int32_t capacity);
  // Interval k = [values[k], values[k]].
  IntervalArray(int32_t count, const float* values, int32_t capacity);
  // Interval k = the ordered pair (mins[k], maxs[k]), or [mins[k], mins[k]] without maxs.
  IntervalArray(int32_t count, const float* mins, const float* maxs, int32_t capacity);
  IntervalArray(const IntervalArray& other);
  IntervalArray& operator=(const IntervalArray& other);
  ~IntervalArray();

  void init(int32_t count, int32_t capacity);
  void assign(const IntervalArray& other);
  void clear();
  int setCount(int32_t n);
  void computeAllEmpty();
  bool isEmptyRep() const { return items == &emptyRep; }

  void unite(const IntervalArray& other);
  void intersect(const IntervalArray& other);
  void uniteIntervals(int32_t n, const Interval1D* intervals);
  void intersectIntervals(int32_t n, const Interval1D* intervals);
  void unitePairs(int32_t n, const float* mins, const float* maxs);
  void unitePairs(const float* mins, const float* maxs);
  void extend(const float* values);
  void extend(const float* mins, const float* maxs);
  void extend(int32_t n, const float* mins, const float* maxs);
  void intersectAt(int32_t k, const Interval1D& interval);
  void uniteAt(int32_t k, const Interval1D& interval);

  void getMins(float* out, int32_t n, int32_t from) const;
  void getMaxs(float* out, int32_t n, int32_t from) const;
  void getMinMax(float* out_mins, float* out_maxs, int32_t n, int32_t from) const;
  bool equals(const IntervalArray& other) const;
  bool differs(const IntervalArray& other) const { return !equals(other); }

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;

 private:
  void set_empty_rep();
  // Owned storage of `capacity` empty intervals; false (and the empty representation) when
  // it cannot be had.
  bool allocate(int32_t count, int32_t capacity);
  void adopt_read(int32_t flag, int32_t count, int32_t capacity, const Interval1D* read);
};

inline constexpr Interval1D IntervalArray::emptyRep{};
