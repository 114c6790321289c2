// Interval arrays (see interval_array.h).
#include "geometry/interval_array.h"

#include <istream>
#include <new>
#include <ostream>
#include <vector>

#include "classlib/persist.h"

namespace {

// Spare capacity (beyond the intervals the stream delivers) a read may allocate outright.
constexpr int32_t kSpareReadIntervals = 65536 / static_cast<int32_t>(sizeof(Interval1D));

int32_t smaller(int32_t a, int32_t b) { return a < b ? a : b; }

// Count and capacity as read: a negative count, or a spare capacity the stream cannot
// justify, fail the read.
bool plausible(int32_t count, int32_t capacity) {
  if (count < 0) return false;
  if (capacity > count && capacity - count > kSpareReadIntervals) return false;
  return true;
}

}  // namespace

IntervalArray::IntervalArray() { set_empty_rep(); }

IntervalArray::IntervalArray(int32_t n, int32_t cap) {
  set_empty_rep();
  init(n, cap);
}

IntervalArray::IntervalArray(int32_t n, const float* values, int32_t cap) {
  set_empty_rep();
  init(n, cap);
  if (n > 0 && values != nullptr && !isEmptyRep()) {
    for (int32_t k = 0; k < count; ++k) items[k] = {values[k], values[k], 0};
    allEmpty = 0;
  }
}

IntervalArray::IntervalArray(int32_t n, const float* mins, const float* maxs, int32_t cap) {
  set_empty_rep();
  init(n, cap);
  if (n > 0 && mins != nullptr && !isEmptyRep()) {
    for (int32_t k = 0; k < count; ++k) {
      items[k].setFromPair(mins[k], maxs != nullptr ? maxs[k] : mins[k]);
      items[k].empty = 0;
    }
    allEmpty = 0;
  }
}

IntervalArray::IntervalArray(const IntervalArray& other) {
  set_empty_rep();
  assign(other);
}

IntervalArray& IntervalArray::operator=(const IntervalArray& other) {
  assign(other);
  return *this;
}

IntervalArray::~IntervalArray() { clear(); }

void IntervalArray::set_empty_rep() {
  items = const_cast<Interval1D*>(&emptyRep);  // never written: count and capacity are 0
  count = 0;
  capacity = 0;
  allEmpty = 1;
  notOwned = 1;
}

void IntervalArray::clear() {
  if (!(notOwned & 1)) delete[] items;
  set_empty_rep();
}

bool IntervalArray::allocate(int32_t n, int32_t cap) {
  clear();
  if (cap > kMaxCapacity) return false;
  Interval1D* storage = new (std::nothrow) Interval1D[static_cast<std::size_t>(cap)];
  if (storage == nullptr) return false;
  items = storage;
  count = n;
  capacity = cap;
  allEmpty = 1;
  notOwned = 0;
  return true;
}

void IntervalArray::init(int32_t n, int32_t cap) {
  if (n < 0) n = 0;
  if (cap < n) cap = n;
  if (cap <= 0) {
    clear();
    return;
  }
  allocate(n, cap);
}

void IntervalArray::assign(const IntervalArray& other) {
  if (&other == this) return;
  if (other.capacity <= 0) {
    clear();
    return;
  }
  if (!allocate(other.count, other.capacity)) return;
  for (int32_t k = 0; k < count; ++k) items[k] = other.items[k];
  allEmpty = other.allEmpty;
}

int IntervalArray::setCount(int32_t n) {
  if (n > capacity) return 0;
  count = n > 0 ? n : 0;
  for (int32_t k = count; k < capacity; ++k) items[k] = Interval1D{};
  computeAllEmpty();
  return 1;
}

void IntervalArray::computeAllEmpty() {
  allEmpty = 1;
  for (int32_t k = 0; k < count; ++k)
    if (!items[k].empty) {
      allEmpty = 0;
      return;
    }
}

void IntervalArray::unite(const IntervalArray& other) {
  if (other.allEmpty || other.count <= 0 || other.isEmptyRep()) return;
  const int32_t n = smaller(count, other.count);
  for (int32_t k = 0; k < n; ++k) items[k].unite(other.items[k]);
  computeAllEmpty();
}

void IntervalArray::intersect(const IntervalArray& other) {
  if (allEmpty || other.isEmptyRep()) return;
  const int32_t n = smaller(count, other.count);
  for (int32_t k = 0; k < n; ++k) items[k].intersect(other.items[k]);
  computeAllEmpty();
}

void IntervalArray::uniteIntervals(int32_t n, const Interval1D* intervals) {
  if (n <= 0 || intervals == nullptr) return;
  n = smaller(n, count);
  for (int32_t k = 0; k < n; ++k) items[k].unite(intervals[k]);
  computeAllEmpty();
}

void IntervalArray::intersectIntervals(int32_t n, const Interval1D* intervals) {
  if (allEmpty || intervals == nullptr) return;
  n = smaller(n, count);
  for (int32_t k = 0; k < n; ++k) items[k].intersect(intervals[k]);
  computeAllEmpty();
}

void IntervalArray::unitePairs(int32_t n, const float* mins, const float* maxs) {
  if (mins == nullptr) return;
  n = smaller(n, count);
  for (int32_t k = 0; k < n; ++k) {
    if (maxs != nullptr) {
      Interval1D pair;
      pair.setFromPair(mins[k], maxs[k]);
      pair.empty = 0;
      items[k].unite(pair);
    } else {
      items[k].extend(mins[k]);
    }
  }
  computeAllEmpty();
}

void IntervalArray::unitePairs(const float* mins, const float* maxs) {
  unitePairs(count, mins, maxs);
}

void IntervalArray::extend(const float* values) {
  if (count <= 0 || values == nullptr) return;
  for (int32_t k = 0; k < count; ++k) items[k].extend(values[k]);
  allEmpty = 0;
}

void IntervalArray::extend(const float* mins, const float* maxs) { extend(count, mins, maxs); }

void IntervalArray::extend(int32_t n, const float* mins, const float* maxs) {
  if (n <= 0 || mins == nullptr || count <= 0) return;
  n = smaller(n, count);
  for (int32_t k = 0; k < n; ++k) {
    items[k].extend(mins[k]);
    if (maxs != nullptr) items[k].extend(maxs[k]);
  }
  allEmpty = 0;
}

void IntervalArray::intersectAt(int32_t k, const Interval1D& interval) {
  if (allEmpty || k < 0 || k >= count) return;
  items[k].intersect(interval);
  computeAllEmpty();
}

void IntervalArray::uniteAt(int32_t k, const Interval1D& interval) {
  if (k < 0 || k >= count) return;
  items[k].unite(interval);
  if (!interval.empty) allEmpty = 0;
}

void IntervalArray::getMins(float* out, int32_t n, int32_t from) const {
  getMinMax(out, nullptr, n, from);
}

void IntervalArray::getMaxs(float* out, int32_t n, int32_t from) const {
  getMinMax(nullptr, out, n, from);
}

void IntervalArray::getMinMax(float* out_mins, float* out_maxs, int32_t n, int32_t from) const {
  for (int32_t i = 0; i < n; ++i) {
    const int32_t k = from + i;
    const bool inside = k >= 0 && k < count;
    if (out_mins != nullptr) out_mins[i] = inside ? items[k].min : 0.0f;
    if (out_maxs != nullptr) out_maxs[i] = inside ? items[k].max : 0.0f;
  }
}

bool IntervalArray::equals(const IntervalArray& other) const {
  if (allEmpty != other.allEmpty || count != other.count) return false;
  if (allEmpty || count == 0) return true;
  for (int32_t k = 0; k < count; ++k) {
    const Interval1D& a = items[k];
    const Interval1D& b = other.items[k];
    if (a.empty != b.empty || a.min != b.min || a.max != b.max) return false;
  }
  return true;
}

// --- Stream forms ---------------------------------------------------------------------------

void IntervalArray::adopt_read(int32_t flag, int32_t n, int32_t cap, const Interval1D* read) {
  if (cap < n) cap = n;
  if (cap <= 0) {
    clear();
    return;
  }
  if (!allocate(n, cap)) return;
  for (int32_t k = 0; k < n; ++k) items[k] = read[k];
  allEmpty = flag != 0 ? 1 : 0;
}

void IntervalArray::writeBinary(std::streambuf* sb) const {
  writeBinUChar(sb, &allEmpty);
  writeBinLong(sb, &count);
  writeBinLong(sb, &capacity);
  for (int32_t k = 0; k < count; ++k) items[k].writeBinary(sb);
}

void IntervalArray::readBinary(std::streambuf* sb) {
  clear();
  uint8_t flag = 0;
  int32_t n = 0, cap = 0;
  readBinUChar(sb, &flag);
  readBinLong(sb, &n);
  readBinLong(sb, &cap);
  if (!PersistStreamOk) return;
  if (!plausible(n, cap)) {
    PersistStreamOk = 0;
    return;
  }
  std::vector<Interval1D> read;
  read.reserve(static_cast<std::size_t>(smaller(n, kSpareReadIntervals)));
  for (int32_t k = 0; k < n && PersistStreamOk; ++k) {
    Interval1D iv;
    iv.readBinary(sb);
    if (PersistStreamOk) read.push_back(iv);
  }
  if (!PersistStreamOk) return;
  adopt_read(flag, n, cap, read.data());
}

void IntervalArray::writeText(std::ostream& os) const {
  os << (allEmpty ? 1 : 0) << ' ' << count << ' ' << capacity << '\n';
  for (int32_t k = 0; k < count; ++k) items[k].writeText(os);
}

void IntervalArray::readText(std::istream& is) {
  clear();
  int32_t flag = 0, n = 0, cap = 0;
  if (!(is >> flag >> n >> cap)) return;
  if (!plausible(n, cap)) {
    is.setstate(std::ios::failbit);
    return;
  }
  std::vector<Interval1D> read;
  read.reserve(static_cast<std::size_t>(smaller(n, kSpareReadIntervals)));
  for (int32_t k = 0; k < n && !is.fail(); ++k) {
    Interval1D iv;
    iv.readText(is);
    if (!is.fail()) read.push_back(iv);
  }
  if (is.fail() || is.bad()) return;
  adopt_read(flag, n, cap, read.data());
}
