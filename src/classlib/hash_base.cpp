// The hash table: probing, growth, removal, cursors and the two stream forms.
//
// Owns each table's item and state arrays. Invariants: `size` is 0 or odd and free of the
// factors 3, 5 and 7; after any reservation `limit` >= 10 and `size` = slotCountFor(limit);
// `itemCount` <= `limit` < `size`, so a table always has a slot that is not occupied.
#include "classlib/hash_base.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "classlib/persist.h"
#include "classlib/tool_error.h"

THING_CLASS_DEFINE(HashBase, UnordCltnBase)

namespace {

constexpr char kEmpty = 'E';
constexpr char kOccupied = 'O';
constexpr char kDeleted = 'D';

// The largest item array that can be allocated.
constexpr int kMaxSlots = 536870911;
// The largest load limit whose slot count stays within it.
constexpr int kMaxLimit = 357913940;
// A limit read from a text stream is taken as it stands only up to this size; a larger one
// only as far as the items that really arrived could have grown the table (twice their
// number), so a few bytes of a damaged stream never reserve more than a small table.
constexpr int kTrustedLimit = 1 << 10;

Thing* newHashFromText(std::istream& is) { return new HashBase(is, nullptr); }
Thing* newHashFromBinary(std::streambuf* sb) { return new HashBase(sb, nullptr); }

std::uint32_t hash32(const ElemOps* ops, const void* key) {
  return static_cast<std::uint32_t>(ops->hash(key));
}

}  // namespace

HashBase::HashBase(const ElemOps* ops) : UnordCltnBase(ops) {}

HashBase::HashBase(std::istream& is, const ElemOps* ops) : UnordCltnBase(ops) { readTableText(is); }

HashBase::HashBase(std::streambuf* sb, const ElemOps* ops) : UnordCltnBase(ops) {
  readTableBinary(sb);
}

HashBase::~HashBase() {
  detachAll();
  clearTable();
}

Thing* HashBase::newInstance() const { return new HashBase(); }

Thing* HashBase::clone() const {
  auto* copy = new HashBase(elemOps);
  copy->copyTableFrom(*this);
  return copy;
}

Thing::TextReader HashBase::textReader() const { return newHashFromText; }

Thing::BinaryReader HashBase::binaryReader() const { return newHashFromBinary; }

void HashBase::storeText(std::ostream& os) const { storeTableText(os); }

void HashBase::storeBinary(std::streambuf* sb) const { storeTableBinary(sb); }

void HashBase::readText(std::istream& is) {
  resetForRead(&wordElemOps);
  readTableText(is);
}

void HashBase::readBinary(std::streambuf* sb) {
  resetForRead(&wordElemOps);
  readTableBinary(sb);
}

HashBase* HashBase::readNewHashText(std::istream& is) {
  auto* table = new HashBase(is, nullptr);
  if (is.good()) return table;
  delete table;
  return nullptr;
}

HashBase* HashBase::readNewHashBinary(std::streambuf* sb) {
  auto* table = new HashBase(sb, nullptr);
  if (PersistStreamOk) return table;
  delete table;
  return nullptr;
}

int HashBase::slotCountFor(int limit) {
  std::int64_t s = static_cast<std::int64_t>(limit) * 3 / 2;
  if (s % 2 == 0) ++s;
  while (s % 3 == 0 || s % 5 == 0 || s % 7 == 0) s += 2;
  return static_cast<int>(std::min<std::int64_t>(s, kMaxSlots + 2LL));
}

HashBase::Probe HashBase::probeKey(const void* key) const {
  const std::uint32_t h = hash32(elemOps, key);
  int slot = static_cast<int>(h % static_cast<std::uint32_t>(size));
  const int step = static_cast<int>(h % 8) + 1;
  int firstDeleted = -1;
  for (int visited = 0; visited < size; ++visited) {
    const char state = states[slot];
    if (state == kEmpty) return {-1, firstDeleted >= 0 ? firstDeleted : slot, true};
    if (state == kOccupied && elemOps->isEqual(items[slot], key)) return {slot, -1, false};
    if (state == kDeleted && firstDeleted < 0) firstDeleted = slot;
    slot = static_cast<int>((static_cast<std::int64_t>(slot) + step) % size);
  }
  return {-1, firstDeleted, false};
}

int HashBase::slotOfItem(void* item) const {
  const void* key = elemOps->access(item);
  const Probe probe = probeKey(key);
  endAccessItem(item, key);
  return probe.found;
}

int HashBase::firstOccupiedFrom(int position) const {
  for (int i = std::max(position, 0); i < size; ++i) {
    if (states[i] == kOccupied) return i;
  }
  return -1;
}

int HashBase::lastOccupiedBelow(int position) const {
  for (int i = std::min(position, size) - 1; i >= 0; --i) {
    if (states[i] == kOccupied) return i;
  }
  return -1;
}

bool HashBase::reserve(int n) {
  const int newLimit = std::max({n, 10, itemCount});
  if (newLimit > kMaxLimit) {
    raiseNoMemory();
    return false;
  }
  const int newSize = slotCountFor(newLimit);

  // Each registered cursor keeps standing before the same item.
  std::vector<std::pair<CltnIteration*, void*>> marks;
  for (CltnIteration* record = iterations; record; record = record->next) {
    const int slot = firstOccupiedFrom(cursor(record->iterator)->position);
    marks.emplace_back(record, slot >= 0 ? items[slot] : nullptr);
  }

  std::unique_ptr<void*[]> oldItems = std::move(items);
  std::unique_ptr<char[]> oldStates = std::move(states);
  const int oldSize = size;
  items.reset(new void*[newSize]);
  states.reset(new char[newSize]);
  std::fill_n(states.get(), newSize, kEmpty);
  itemCount = 0;
  limit = newLimit;
  size = newSize;
  for (int i = 0; i < oldSize; ++i) {
    if (oldStates[i] != kOccupied) continue;
    const void* key = elemOps->access(oldItems[i]);
    const int slot = probeKey(key).free;
    endAccessItem(oldItems[i], key);
    items[slot] = oldItems[i];
    states[slot] = kOccupied;
    ++itemCount;
  }

  for (auto& [record, item] : marks) {
    const int slot = item ? slotOfItem(item) : -1;
    cursor(record->iterator)->position = slot >= 0 ? slot : size;
  }
  return true;
}

void* HashBase::add(void* item) {
  if (!item) return nullptr;
  if (itemCount >= limit && !reserve(2 * itemCount)) return nullptr;
  const void* key = elemOps->access(item);
  const Probe probe = probeKey(key);
  endAccessItem(item, key);
  if (probe.found >= 0 || probe.free < 0) return nullptr;
  items[probe.free] = item;
  states[probe.free] = kOccupied;
  ++itemCount;
  if (!probe.sawEmpty) reserve(limit);
  return item;
}

void* HashBase::find(const void* key) {
  if (size == 0) return nullptr;
  const int slot = probeKey(key).found;
  return slot >= 0 ? items[slot] : nullptr;
}

int HashBase::countEqual(const void* key) { return find(key) ? 1 : 0; }

void* HashBase::removeAtSlot(int slot) {
  void* item = items[slot];
  if (--itemCount == 0) {
    std::fill_n(states.get(), size, kEmpty);
  } else {
    states[slot] = kDeleted;
  }
  releaseItem(item);
  return item;
}

void* HashBase::remove(const void* key) {
  if (size == 0) return nullptr;
  const int slot = probeKey(key).found;
  return slot >= 0 ? removeAtSlot(slot) : nullptr;
}

void HashBase::clearTable() {
  for (int i = 0; i < size; ++i) {
    if (states[i] == kOccupied) releaseItem(items[i]);
  }
  items.reset();
  states.reset();
  itemCount = 0;
  size = 0;
  limit = 0;
}

void HashBase::resetForRead(const ElemOps* ops) {
  detachAll();
  clearTable();
  elemOps = ops;
}

void HashBase::removeAll() {
  clearTable();
  for (CltnIteration* record = iterations; record; record = record->next) {
    cursor(record->iterator)->position = 0;
  }
}

int HashBase::count() const { return itemCount; }

int HashBase::capacity() const { return limit; }

bool HashBase::isEmpty() const { return itemCount == 0; }

bool HashBase::forEach(CltnVisitor visit, void* data) const {
  for (int i = 0; i < size; ++i) {
    if (states[i] == kOccupied && !visit(items[i], data)) return false;
  }
  return true;
}

CltnIterator* HashBase::newIterator() { return new HashIterator{{this}, 0}; }

void HashBase::deleteIterator(CltnIterator* it) { delete cursor(it); }

void HashBase::copyIterator(CltnIterator* dst, const CltnIterator* src) {
  *cursor(dst) = *static_cast<const HashIterator*>(src);
}

void HashBase::toFirst(CltnIterator* it) { cursor(it)->position = 0; }

void HashBase::toEnd(CltnIterator* it) { cursor(it)->position = size; }

bool HashBase::atFirst(CltnIterator* it) { return lastOccupiedBelow(cursor(it)->position) < 0; }

bool HashBase::atEnd(CltnIterator* it) { return firstOccupiedFrom(cursor(it)->position) < 0; }

void* HashBase::next(CltnIterator* it) {
  const int slot = firstOccupiedFrom(cursor(it)->position);
  if (slot < 0) {
    cursor(it)->position = size;
    return nullptr;
  }
  cursor(it)->position = slot + 1;
  return items[slot];
}

void* HashBase::previous(CltnIterator* it) {
  const int slot = lastOccupiedBelow(cursor(it)->position);
  if (slot < 0) {
    cursor(it)->position = 0;
    return nullptr;
  }
  cursor(it)->position = slot;
  return items[slot];
}

void* HashBase::current(CltnIterator* it) {
  const int slot = firstOccupiedFrom(cursor(it)->position);
  return slot >= 0 ? items[slot] : nullptr;
}

void* HashBase::peekPrevious(CltnIterator* it) {
  const int slot = lastOccupiedBelow(cursor(it)->position);
  return slot >= 0 ? items[slot] : nullptr;
}

void* HashBase::removeNext(CltnIterator* it) {
  const int slot = firstOccupiedFrom(cursor(it)->position);
  if (slot < 0) return nullptr;
  cursor(it)->position = slot;
  return removeAtSlot(slot);
}

void* HashBase::removePrevious(CltnIterator* it) {
  const int slot = lastOccupiedBelow(cursor(it)->position);
  if (slot < 0) return nullptr;
  cursor(it)->position = slot + 1;
  return removeAtSlot(slot);
}

void* HashBase::findNext(CltnIterator* it, const void* key) {
  const int slot = size > 0 ? probeKey(key).found : -1;
  if (slot >= 0 && slot >= cursor(it)->position) {
    cursor(it)->position = slot + 1;
    return items[slot];
  }
  cursor(it)->position = size;
  return nullptr;
}

void* HashBase::findPrevious(CltnIterator* it, const void* key) {
  const int slot = size > 0 ? probeKey(key).found : -1;
  if (slot >= 0 && slot < cursor(it)->position) {
    cursor(it)->position = slot;
    return items[slot];
  }
  cursor(it)->position = 0;
  return nullptr;
}

void* HashBase::nextMatching(CltnIterator* it, CltnPredicate predicate, void* data) {
  while (void* item = next(it)) {
    if (predicate(item, data)) return item;
  }
  return nullptr;
}

void* HashBase::previousMatching(CltnIterator* it, CltnPredicate predicate, void* data) {
  while (void* item = previous(it)) {
    if (predicate(item, data)) return item;
  }
  return nullptr;
}

void* HashBase::findNextSorted(CltnIterator* it, CltnProbe probe, const void* key) {
  while (void* item = next(it)) {
    if (probe(item, key) == 0) return item;
  }
  return nullptr;
}

void* HashBase::findPreviousSorted(CltnIterator* it, CltnProbe probe, const void* key) {
  while (void* item = previous(it)) {
    if (probe(item, key) == 0) return item;
  }
  return nullptr;
}

void HashBase::copyTableFrom(const HashBase& source) {
  if (source.isEmpty()) return;
  items.reset(new void*[source.size]);
  states.reset(new char[source.size]);
  std::copy_n(source.states.get(), source.size, states.get());
  for (int i = 0; i < source.size; ++i) {
    if (states[i] == kOccupied) items[i] = elemOps->retainCopy(source.items[i]);
  }
  size = source.size;
  itemCount = source.itemCount;
  limit = source.limit;
}

void HashBase::storeTableText(std::ostream& os) const {
  os << itemCount << ' ' << limit << '\n';
  for (int i = 0; i < size; ++i) {
    if (states[i] == kOccupied) elemOps->writeText(items[i], os);
  }
}

void HashBase::readTableText(std::istream& is) {
  int n = 0;
  int storedLimit = 0;
  is >> n >> storedLimit;
  if (is.fail() || n < 0 || storedLimit < 0 || storedLimit > kMaxLimit) {
    is.setstate(std::ios::badbit);
    return;
  }
  reserve(std::min(storedLimit, kTrustedLimit));
  for (int k = 0; k < n; ++k) {
    void* item = elemOps->readText(is);
    if (!item) {
      clearTable();
      is.setstate(std::ios::badbit);
      return;
    }
    if (!add(item)) {
      releaseItem(item);
      clearTable();
      is.setstate(std::ios::badbit);
      return;
    }
  }
  const int grown = itemCount <= kMaxLimit / 2 ? 2 * itemCount : kMaxLimit;
  if (storedLimit > limit) reserve(std::min(storedLimit, std::max(kTrustedLimit, grown)));
}

void HashBase::storeTableBinary(std::streambuf* sb) const {
  const std::int32_t fields[3] = {itemCount, size, limit};
  writeBinLongArray(sb, fields, 3);
  writeBinCharArray(sb, states.get(), size);
  for (int i = 0; i < size; ++i) {
    if (states[i] == kOccupied) elemOps->writeBinary(items[i], sb);
  }
}

void HashBase::readTableBinary(std::streambuf* sb) {
  std::int32_t storedCount = 0;
  std::int32_t storedSize = 0;
  std::int32_t storedLimit = 0;
  readBinLong(sb, &storedCount);
  readBinLong(sb, &storedSize);
  readBinLong(sb, &storedLimit);
  if (!PersistStreamOk) return;
  if (storedSize == 0 && storedCount == 0) return;
  // A slot layout that probing cannot rely on is a damaged stream.
  const bool sane = storedCount >= 0 && storedCount <= storedLimit && storedLimit > 0 &&
                    storedSize <= kMaxSlots && storedSize > storedLimit && storedSize % 2 == 1 &&
                    storedSize % 3 != 0 && storedSize % 5 != 0 && storedSize % 7 != 0;
  if (!sane) {
    PersistStreamOk = 0;
    return;
  }
  std::unique_ptr<char[]> readStates(readBinNewCharArray(sb, storedSize));
  if (!readStates) {
    PersistStreamOk = 0;
    return;
  }
  int occupied = 0;
  bool anyEmpty = false;
  for (int i = 0; i < storedSize; ++i) {
    const char state = readStates[i];
    if (state == kOccupied) ++occupied;
    if (state == kEmpty) anyEmpty = true;
    if (state != kOccupied && state != kEmpty && state != kDeleted) occupied = -1;
    if (occupied < 0) break;
  }
  if (occupied != storedCount || !anyEmpty) {
    PersistStreamOk = 0;
    return;
  }
  std::unique_ptr<void*[]> readItems(new void*[storedSize]);
  std::vector<int> filled;
  for (int i = 0; i < storedSize; ++i) {
    if (readStates[i] != kOccupied) continue;
    void* item = elemOps->readBinary(sb);
    if (!item) {
      for (auto slot = filled.rbegin(); slot != filled.rend(); ++slot) {
        releaseItem(readItems[*slot]);
      }
      PersistStreamOk = 0;
      return;
    }
    readItems[i] = item;
    filled.push_back(i);
  }
  items = std::move(readItems);
  states = std::move(readStates);
  itemCount = storedCount;
  size = storedSize;
  limit = storedLimit;
}
