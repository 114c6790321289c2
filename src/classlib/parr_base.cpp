// The growable ring array: storage and growth, insertion and removal with the shorter side
// moving, cursors, finding, sorting, copies and the two stream forms.
//
// Owns each array's storage. Module state: the array being sorted and the comparison of
// `sortBy`, which `qsort` reaches through module variables (one sort must not run inside
// the comparison of another). Invariants: 0 <= itemCount <= slotCount; 0 <= start <
// slotCount when there is storage, start = 0 without.
#include "classlib/parr_base.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "classlib/persist.h"

THING_CLASS_DEFINE(PArrBase, SeqCltnBase)

namespace {

// A stored capacity above this is a damaged stream: the largest storage of pointer-size
// slots that the arrays of the library ever ask for.
constexpr std::int32_t kMaxStoredSlots = 0x0FFFFFFF;
// A stored capacity up to this many slots is taken as it stands.
constexpr std::int32_t kTrustedSlots = 4096;

PArrBase* sortingArray = nullptr;
PArrBase::ItemComparison sortComparison = nullptr;

int compareSlots(const void* a, const void* b) {
  const ElemOps* ops = sortingArray->elemOps;
  void* itemA = *static_cast<void* const*>(a);
  void* itemB = *static_cast<void* const*>(b);
  const void* value = ops->access(itemB);
  const int result = ops->compare(itemA, value);
  if (ops->endAccess) ops->endAccess(itemB, value);
  return result;
}

int compareSlotsBy(const void* a, const void* b) {
  return sortComparison(*static_cast<void* const*>(a), *static_cast<void* const*>(b));
}

// Slots after growth: 17 more below 170 items, else count * 1.1 in single precision,
// truncated (x is the largest integer not above count * 1.10000002384...).
int grownCapacity(int count) {
  const auto x = static_cast<int>(static_cast<double>(count) * static_cast<double>(1.1f));
  return count + 16 >= x ? count + 17 : x;
}

Thing* readArrayText(std::istream& is) { return new PArrBase(is, nullptr); }
Thing* readArrayBinary(std::streambuf* sb) { return new PArrBase(sb, nullptr); }

}  // namespace

PArrBase::PArrBase(const ElemOps* ops) : SeqCltnBase(ops) {}

PArrBase::PArrBase(const PArrBase& other) : SeqCltnBase(other) { copyItemsFrom(other, elemOps); }

PArrBase& PArrBase::operator=(const PArrBase& other) {
  if (&other == this) return *this;
  detachAll();
  clearStorage();
  copyItemsFrom(other, other.elemOps);
  return *this;
}

PArrBase::PArrBase(std::istream& is, const ElemOps* ops) : SeqCltnBase(ops) {
  readItems(&is, nullptr);
}

PArrBase::PArrBase(std::streambuf* sb, const ElemOps* ops) : SeqCltnBase(ops) {
  readItems(nullptr, sb);
}

PArrBase::PArrBase(std::ostream& os, const PArrBase& source) : SeqCltnBase(source.elemOps) {
  os << source.itemCount << ' ' << source.slotCount << '\n';
  for (int i = 0; i < source.itemCount; ++i) elemOps->writeText(source.items[source.slotOf(i)], os);
}

PArrBase::PArrBase(std::streambuf* sb, const PArrBase& source) : SeqCltnBase(source.elemOps) {
  const std::int32_t head[2] = {source.itemCount, source.slotCount};
  writeBinLongArray(sb, head, 2);
  for (int i = 0; i < source.itemCount; ++i) {
    elemOps->writeBinary(source.items[source.slotOf(i)], sb);
  }
}

PArrBase::~PArrBase() {
  detachAll();
  clearStorage();
}

void PArrBase::copyItemsFrom(const PArrBase& source, const ElemOps* copyOps) {
  if (source.isEmpty()) return;
  items = new void*[source.itemCount];
  for (int k = 0; k < source.itemCount; ++k) {
    items[k] = copyOps->retainCopy(source.items[source.slotOf(k)]);
  }
  itemCount = slotCount = source.itemCount;
  start = 0;
}

void PArrBase::releaseAll() {
  if (!elemOps->release) return;
  // Ascending slot order: when the ring wraps, the part at the beginning comes first.
  for (int slot = 0; slot < slotCount; ++slot) {
    const int index = slot >= start ? slot - start : slot + (slotCount - start);
    if (index < itemCount) elemOps->release(items[slot]);
  }
}

void PArrBase::clearStorage() {
  releaseAll();
  delete[] items;
  items = nullptr;
  itemCount = slotCount = start = 0;
}

void PArrBase::cursorsToFirst() {
  for (CltnIteration* record = iterations; record; record = record->next) {
    pos(record->iterator) = 0;
  }
}

Thing* PArrBase::newInstance() const { return new PArrBase(); }

Thing* PArrBase::clone() const { return new PArrBase(*this); }

Thing::TextReader PArrBase::textReader() const { return readArrayText; }

Thing::BinaryReader PArrBase::binaryReader() const { return readArrayBinary; }

void PArrBase::storeText(std::ostream& os) const {
  alignas(PArrBase) unsigned char scratch[sizeof(PArrBase)];
  new (InPlaceStorage{scratch, sizeof scratch}) PArrBase(os, *this);
}

void PArrBase::storeBinary(std::streambuf* sb) const {
  alignas(PArrBase) unsigned char scratch[sizeof(PArrBase)];
  new (InPlaceStorage{scratch, sizeof scratch}) PArrBase(sb, *this);
}

void PArrBase::readText(std::istream& is) {
  detachAll();
  clearStorage();
  elemOps = &wordElemOps;
  readItems(&is, nullptr);
}

void PArrBase::readBinary(std::streambuf* sb) {
  detachAll();
  clearStorage();
  elemOps = &wordElemOps;
  readItems(nullptr, sb);
}

void PArrBase::readItems(std::istream* is, std::streambuf* sb) {
  std::int32_t n = 0;
  std::int32_t cap = 0;
  bool good;
  if (is) {
    *is >> n >> cap;
    good = is->good();
  } else {
    readBinLong(sb, &n);
    readBinLong(sb, &cap);
    good = PersistStreamOk;
  }
  const auto fail = [&] {
    if (is) {
      is->setstate(std::ios::badbit);
    } else {
      PersistStreamOk = 0;
    }
  };
  // A count outside the stored storage cannot have been written by an array.
  if (!good || n < 0 || n > std::max(cap, 0) || cap > kMaxStoredSlots) {
    fail();
    return;
  }
  if (cap <= 0) return;
  // The storage is taken once the items it announces have arrived.
  std::vector<void*> read;
  read.reserve(std::min(n, 4096));
  for (int k = 0; k < n; ++k) {
    void* item = is ? elemOps->readText(*is) : elemOps->readBinary(sb);
    if (!item) {
      for (auto it = read.rbegin(); it != read.rend(); ++it) releaseItem(*it);
      fail();
      return;
    }
    read.push_back(item);
  }
  // The stored capacity is only a reservation; it is taken as far as the items that arrived
  // could have grown the array, so a damaged count of slots reserves nothing.
  const std::int32_t slots = std::min<std::int64_t>(cap, std::max<std::int64_t>(2 * std::int64_t{n}, kTrustedSlots));
  items = new void*[slots];
  std::copy(read.begin(), read.end(), items);
  itemCount = n;
  slotCount = slots;
  start = 0;
}

PArrBase* PArrBase::readNewPArrText(std::istream& is) {
  auto* array = new PArrBase(is, nullptr);
  if (is.good()) return array;
  delete array;
  return nullptr;
}

PArrBase* PArrBase::readNewPArrBinary(std::streambuf* sb) {
  auto* array = new PArrBase(sb, nullptr);
  if (PersistStreamOk) return array;
  delete array;
  return nullptr;
}

bool PArrBase::reserve(int n) {
  n = std::max(n, itemCount);
  if (n == slotCount) return true;
  void** storage = n > 0 ? new void*[n] : nullptr;
  const int tail = std::min(itemCount, slotCount - start);  // from start to the end
  std::copy_n(items + start, tail, storage);
  std::copy_n(items, itemCount - tail, storage + tail);
  delete[] items;
  items = storage;
  slotCount = n;
  start = 0;
  return true;
}

void* PArrBase::insertCore(int i, void* item, Shift shift) {
  if (!item || i < 0 || i > itemCount) return nullptr;
  if (itemCount >= slotCount && !reserve(grownCapacity(itemCount))) return nullptr;
  const std::size_t w = sizeof(void*);
  if (i == 0) {
    start = start == 0 ? slotCount - 1 : start - 1;
    items[start] = item;
  } else {
    const int p = slotOf(i);
    if (i == itemCount) {
      items[p] = item;
    } else if (wraps()) {
      if (p < start) {
        const int partEnd = itemCount - (slotCount - start);  // slots 0 ... partEnd - 1 used
        std::memmove(items + p + 1, items + p, (partEnd - p) * w);
        items[p] = item;
      } else {
        std::memmove(items + start - 1, items + start, (p - start) * w);
        --start;
        items[p - 1] = item;
      }
    } else if (i < itemCount - i) {
      if (start == 0) {
        items[slotCount - 1] = items[0];
        std::memmove(items, items + 1, (i - 1) * w);
        start = slotCount - 1;
      } else {
        std::memmove(items + start - 1, items + start, i * w);
        --start;
      }
      items[p - 1] = item;
    } else {
      const int lastSlot = start + itemCount - 1;
      if (lastSlot == slotCount - 1) {
        items[0] = items[lastSlot];
        std::memmove(items + p + 1, items + p, (lastSlot - p) * w);
      } else {
        std::memmove(items + p + 1, items + p, (lastSlot - p + 1) * w);
      }
      items[p] = item;
    }
  }
  ++itemCount;
  for (CltnIteration* record = iterations; record; record = record->next) {
    int& q = pos(record->iterator);
    if (q > i) {
      ++q;
    } else if (q == i && shift == Shift::InsertBefore) {
      q = i + 1;
    }
  }
  return item;
}

void* PArrBase::removeCore(int i) {
  if (i < 0 || i >= itemCount) return nullptr;
  const std::size_t w = sizeof(void*);
  const int p = slotOf(i);
  void* item = items[p];
  if (i == 0) {
    start = start == slotCount - 1 ? 0 : start + 1;
  } else if (i == itemCount - 1) {
    // nothing moves
  } else if (wraps()) {
    if (p < start) {
      const int partEnd = itemCount - (slotCount - start);
      std::memmove(items + p, items + p + 1, (partEnd - 1 - p) * w);
    } else {
      std::memmove(items + start + 1, items + start, (p - start) * w);
      ++start;
    }
  } else if (i < itemCount - i) {
    std::memmove(items + start + 1, items + start, i * w);
    ++start;
  } else {
    std::memmove(items + p, items + p + 1, (itemCount - 1 - i) * w);
  }
  --itemCount;
  for (CltnIteration* record = iterations; record; record = record->next) {
    if (pos(record->iterator) > i) --pos(record->iterator);
  }
  releaseItem(item);
  return item;
}

void* PArrBase::replaceCore(int i, void* item) {
  if (!item || i < 0 || i >= itemCount) return nullptr;
  void*& slot = items[slotOf(i)];
  void* old = slot;
  slot = item;
  releaseItem(old);
  return old;
}

int PArrBase::count() const { return itemCount; }

int PArrBase::capacity() const { return slotCount; }

bool PArrBase::isEmpty() const { return itemCount == 0; }

void* PArrBase::at(int i) { return i >= 0 && i < itemCount ? items[slotOf(i)] : nullptr; }

void* PArrBase::first() { return at(0); }

void* PArrBase::last() { return at(itemCount - 1); }

void* PArrBase::add(void* item) { return insertCore(itemCount, item, Shift::Insert); }

void* PArrBase::addLast(void* item) { return insertCore(itemCount, item, Shift::Insert); }

void* PArrBase::addFirst(void* item) { return insertCore(0, item, Shift::InsertBefore); }

void* PArrBase::insertAt(int i, void* item) { return insertCore(i, item, Shift::Insert); }

void* PArrBase::insertAtCursor(CltnIterator* it, void* item) {
  return insertCore(pos(it), item, Shift::Insert);
}

void* PArrBase::insertBeforeCursor(CltnIterator* it, void* item) {
  const int i = pos(it);
  if (!insertCore(i, item, Shift::InsertBefore)) return nullptr;
  pos(it) = i + 1;  // also when the cursor is not registered
  return item;
}

void* PArrBase::removeAt(int i) { return removeCore(i); }

void* PArrBase::removeFirst() { return removeCore(0); }

void* PArrBase::removeLast() { return removeCore(itemCount - 1); }

void* PArrBase::removeNext(CltnIterator* it) { return removeCore(pos(it)); }

void* PArrBase::removePrevious(CltnIterator* it) {
  const int i = pos(it) - 1;
  if (i < 0) return nullptr;
  void* item = removeCore(i);
  pos(it) = i;  // also when the cursor is not registered
  return item;
}

void PArrBase::removeAll() {
  clearStorage();
  cursorsToFirst();
}

void* PArrBase::replaceNext(CltnIterator* it, void* item) { return replaceCore(pos(it), item); }

void* PArrBase::replacePrevious(CltnIterator* it, void* item) {
  return pos(it) > 0 ? replaceCore(pos(it) - 1, item) : nullptr;
}

void* PArrBase::replaceFirst(void* item) { return replaceCore(0, item); }

void* PArrBase::replaceLast(void* item) { return replaceCore(itemCount - 1, item); }

void* PArrBase::replaceAt(int i, void* item) { return replaceCore(i, item); }

void* PArrBase::replace(const void* value, void* item) {
  if (!item) return nullptr;
  const int i = indexOf(value);
  return i < itemCount ? replaceCore(i, item) : nullptr;
}

bool PArrBase::swap(int i, int j) {
  if (i < 0 || i >= itemCount || j < 0 || j >= itemCount) return false;
  std::swap(items[slotOf(i)], items[slotOf(j)]);
  return true;
}

bool PArrBase::move(int from, int to) {
  if (from < 0 || from >= itemCount || to < 0 || to >= itemCount) return false;
  void* item = items[slotOf(from)];
  for (int k = from; k < to; ++k) items[slotOf(k)] = items[slotOf(k + 1)];
  for (int k = from; k > to; --k) items[slotOf(k)] = items[slotOf(k - 1)];
  items[slotOf(to)] = item;
  return true;
}

bool PArrBase::forEach(CltnVisitor visit, void* data) const {
  for (int i = 0; i < itemCount; ++i) {
    if (!visit(items[slotOf(i)], data)) return false;
  }
  return true;
}

CltnIterator* PArrBase::newIterator() { return new PArrIterator{{this}, 0}; }

void PArrBase::deleteIterator(CltnIterator* it) { delete static_cast<PArrIterator*>(it); }

void PArrBase::copyIterator(CltnIterator* dst, const CltnIterator* src) {
  *static_cast<PArrIterator*>(dst) = *static_cast<const PArrIterator*>(src);
}

void PArrBase::toFirst(CltnIterator* it) { pos(it) = 0; }

void PArrBase::toEnd(CltnIterator* it) { pos(it) = itemCount; }

bool PArrBase::atFirst(CltnIterator* it) { return pos(it) == 0; }

bool PArrBase::atEnd(CltnIterator* it) { return pos(it) == itemCount; }

void* PArrBase::next(CltnIterator* it) {
  if (pos(it) >= itemCount) return nullptr;
  return items[slotOf(pos(it)++)];
}

void* PArrBase::previous(CltnIterator* it) {
  if (pos(it) <= 0) return nullptr;
  return items[slotOf(--pos(it))];
}

void* PArrBase::current(CltnIterator* it) { return at(pos(it)); }

void* PArrBase::peekPrevious(CltnIterator* it) { return pos(it) > 0 ? at(pos(it) - 1) : nullptr; }

bool PArrBase::seek(CltnIterator* it, int i) {
  pos(it) = std::clamp(i, 0, itemCount);
  return pos(it) == i;
}

int PArrBase::cursorIndex(CltnIterator* it) { return pos(it); }

void* PArrBase::scanForward(CltnIterator* it, CltnPredicate predicate, void* data) {
  for (int i = pos(it); i < itemCount; ++i) {
    void* item = items[slotOf(i)];
    if (predicate(item, data)) {
      pos(it) = item ? i + 1 : i;
      return item;
    }
  }
  pos(it) = itemCount;
  return nullptr;
}

void* PArrBase::scanBackward(CltnIterator* it, CltnPredicate predicate, void* data) {
  for (int i = pos(it) - 1; i >= 0; --i) {
    void* item = items[slotOf(i)];
    if (predicate(item, data)) {
      pos(it) = i;
      return item;
    }
  }
  pos(it) = 0;
  return nullptr;
}

void* PArrBase::findNext(CltnIterator* it, const void* value) {
  MatchProbe probe{this, value};
  return scanForward(it, isEqualMatcher, &probe);
}

void* PArrBase::findPrevious(CltnIterator* it, const void* value) {
  MatchProbe probe{this, value};
  return scanBackward(it, isEqualMatcher, &probe);
}

void* PArrBase::nextMatching(CltnIterator* it, CltnPredicate predicate, void* data) {
  return scanForward(it, predicate, data);
}

void* PArrBase::previousMatching(CltnIterator* it, CltnPredicate predicate, void* data) {
  return scanBackward(it, predicate, data);
}

void* PArrBase::find(const void* value) {
  const int i = indexOf(value);
  return i < itemCount ? items[slotOf(i)] : nullptr;
}

void* PArrBase::findIf(CltnPredicate predicate, void* data) {
  for (int i = 0; i < itemCount; ++i) {
    if (predicate(items[slotOf(i)], data)) return items[slotOf(i)];
  }
  return nullptr;
}

int PArrBase::indexOf(const void* value) {
  for (int i = 0; i < itemCount; ++i) {
    void* item = items[slotOf(i)];
    if (elemOps->isEqual(item, value)) return item ? i : itemCount;
  }
  return itemCount;
}

void* PArrBase::remove(const void* value) { return removeCore(indexOf(value)); }

PArrBase::Search PArrBase::searchSorted(int lo, int hi, CltnProbe probe, const void* key) {
  if (lo >= hi) return {false, hi};
  const int atLast = probe(items[slotOf(hi - 1)], key);
  if (atLast == 0) return {true, hi - 1};
  if (atLast < 0) return {false, hi};
  const int atFirst = probe(items[slotOf(lo)], key);
  if (atFirst == 0) return {true, lo};
  if (atFirst > 0) return {false, lo};
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = probe(items[slotOf(mid)], key);
    if (c == 0) return {true, mid};
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return {false, lo};
}

void* PArrBase::findNextSorted(CltnIterator* it, CltnProbe probe, const void* key) {
  const int from = pos(it);
  Search s = searchSorted(from, itemCount, probe, key);
  if (!s.found) {
    pos(it) = s.index;
    return nullptr;
  }
  while (s.index > from && probe(items[slotOf(s.index - 1)], key) == 0) --s.index;
  pos(it) = s.index + 1;
  return items[slotOf(s.index)];
}

void* PArrBase::findPreviousSorted(CltnIterator* it, CltnProbe probe, const void* key) {
  const int upTo = pos(it);
  Search s = searchSorted(0, upTo, probe, key);
  if (!s.found) {
    pos(it) = s.index;
    return nullptr;
  }
  while (s.index + 1 < upTo && probe(items[slotOf(s.index + 1)], key) == 0) ++s.index;
  pos(it) = s.index;
  return items[slotOf(s.index)];
}

void* PArrBase::findSorted(CltnProbe probe, const void* key) {
  Search s = searchSorted(0, itemCount, probe, key);
  if (!s.found) return nullptr;
  while (s.index > 0 && probe(items[slotOf(s.index - 1)], key) == 0) --s.index;
  return items[slotOf(s.index)];
}

void* PArrBase::findSortedBy(const void* key, KeyComparison comparison, int* index) {
  Search s = searchSorted(0, itemCount, comparison, key);
  if (s.found && index) {
    while (s.index > 0 && comparison(items[slotOf(s.index - 1)], key) == 0) --s.index;
  }
  if (index) *index = s.index;
  return s.found ? items[slotOf(s.index)] : nullptr;
}

void* PArrBase::addSorted(void* item) {
  if (!item) return nullptr;
  const void* value = elemOps->access(item);
  MatchProbe probe{this, value};
  Search s = searchSorted(0, itemCount, compareMatcher, &probe);
  if (s.found) {
    while (s.index + 1 < itemCount && compareMatcher(items[slotOf(s.index + 1)], &probe) == 0) {
      ++s.index;
    }
    ++s.index;
  }
  void* added = insertCore(s.index, item, Shift::Insert);
  endAccessItem(item, value);
  return added;
}

void* PArrBase::removeSorted(const void* value) {
  MatchProbe probe{this, value};
  Search s = searchSorted(0, itemCount, compareMatcher, &probe);
  if (!s.found) return nullptr;
  while (s.index > 0 && compareMatcher(items[slotOf(s.index - 1)], &probe) == 0) --s.index;
  return removeCore(s.index);
}

void PArrBase::unwrap() {
  if (!wraps()) return;
  // The part at the beginning stays; the part from `start` follows it, so the order of the
  // items changes, which does not matter before sorting.
  const int partEnd = itemCount - (slotCount - start);
  std::memmove(items + partEnd, items + start, (slotCount - start) * sizeof(void*));
  start = 0;
}

void PArrBase::sort() {
  if (itemCount > 1) {
    unwrap();
    sortingArray = this;
    std::qsort(items + start, itemCount, sizeof(void*), compareSlots);
    sortingArray = nullptr;
  }
  cursorsToFirst();
}

void PArrBase::sortBy(ItemComparison comparison) {
  if (itemCount > 1) {
    unwrap();
    sortComparison = comparison;
    std::qsort(items + start, itemCount, sizeof(void*), compareSlotsBy);
    sortComparison = nullptr;
  }
  cursorsToFirst();
}
