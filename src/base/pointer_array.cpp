// Growable arrays of untyped pointers: storage, stores, removal, sorting and searches.
//
// Storage comes from the allocation wrappers, so that a failed growth is a result the caller sees
// (null or 0) and the array stays as it was. Growth gives at least 10 new slots, or exactly
// the slot needed when that is further; new slots are always zeroed, and a removal clears
// the slot it vacates, so the tail beyond count is null at all times.
#include "base/pointer_array.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/alloc.h"
#include "base/check.h"

namespace {

constexpr int32_t kGrowStep = 10;

// Resizes the slot storage to exactly `capacity` slots, zeroing the new ones; count is cut
// when it no longer fits. Returns false (array unchanged) when the storage cannot be had.
bool resize_slots(PtrArr* array, int64_t capacity) {
  if (capacity > std::numeric_limits<int32_t>::max()) return false;
  const auto bytes = static_cast<std::size_t>(capacity) * sizeof(void*);
  void** items = static_cast<void**>(Mem_Realloc(__FILE__, __LINE__, "null", array->items, bytes));
  if (items == nullptr) return false;
  if (capacity > array->capacity)
    std::memset(items + array->capacity, 0,
                static_cast<std::size_t>(capacity - array->capacity) * sizeof(void*));
  array->items = items;
  array->capacity = static_cast<int32_t>(capacity);
  array->count = std::min(array->count, array->capacity);
  return true;
}

// Makes slot `slot` exist.
bool grow_to_hold(PtrArr* array, int32_t slot) {
  if (slot < array->capacity) return true;
  return resize_slots(array,
                      std::max<int64_t>(int64_t{array->capacity} + kGrowStep, int64_t{slot} + 1));
}

// Null items sort last; two nulls are equal.
int compare_items(const void* a, const void* b, PtrArr_Sort_Fn compare) {
  if (a == nullptr) return b == nullptr ? 0 : 1;
  if (b == nullptr) return -1;
  return compare(a, b);
}

void set_index(int32_t* index, int32_t value) {
  if (index != nullptr) *index = value;
}

}  // namespace

PtrArr* PtrArr_New(int32_t capacity) {
  auto* array = static_cast<PtrArr*>(Mem_Malloc(__FILE__, __LINE__, "null", sizeof(PtrArr)));
  if (array == nullptr) return nullptr;
  if (!PtrArr_Init(array, capacity)) {
    Mem_Free(__FILE__, __LINE__, "null", array);
    return nullptr;
  }
  return array;
}

int PtrArr_Init(PtrArr* array, int32_t capacity) {
  if (array == nullptr) return 0;
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
  if (capacity > 0 && !resize_slots(array, capacity)) return 0;
  return 1;
}

void PtrArr_Release(PtrArr* array) {
  if (array == nullptr) return;
  Mem_Free(__FILE__, __LINE__, "null", array->items);
  array->items = nullptr;
  array->count = 0;
  array->capacity = 0;
}

void PtrArr_Free(PtrArr* array) {
  if (array == nullptr) return;
  Mem_Free(__FILE__, __LINE__, "null", array->items);
  Mem_Free(__FILE__, __LINE__, "null", array);
}

int PtrArr_Reserve(PtrArr* array, int32_t capacity) {
  if (array == nullptr) return 0;
  if (capacity <= 0) {
    PtrArr_Release(array);
    return 1;
  }
  return resize_slots(array, capacity) ? 1 : 0;
}

int32_t PtrArr_Count(const PtrArr* array) { return array != nullptr ? array->count : 0; }

int32_t PtrArr_Capacity(const PtrArr* array) { return array != nullptr ? array->capacity : 0; }

void* PtrArr_Get(const PtrArr* array, int32_t index) {
  if (array == nullptr || index < 0 || index >= array->count) return nullptr;
  TARNO_ASSERT(array->count <= array->capacity && array->items != nullptr);
  return array->items[index];
}

void* PtrArr_Set(PtrArr* array, int32_t index, void* item) {
  if (array == nullptr || index < 0) return nullptr;
  if (index < array->count) {
    void* previous = array->items[index];
    array->items[index] = item;
    return previous;
  }
  if (!grow_to_hold(array, index)) return nullptr;
  array->items[index] = item;
  array->count = index + 1;
  return nullptr;
}

void* PtrArr_Insert(PtrArr* array, int32_t index, void* item) {
  if (array == nullptr || index < 0) return nullptr;
  if (index >= array->count) {
    if (!grow_to_hold(array, index)) return nullptr;
    array->items[index] = item;
    array->count = index + 1;
    return item;
  }
  if (!grow_to_hold(array, array->count)) return nullptr;
  std::memmove(array->items + index + 1, array->items + index,
               static_cast<std::size_t>(array->count - index) * sizeof(void*));
  array->items[index] = item;
  ++array->count;
  return item;
}

void* PtrArr_Remove(PtrArr* array, int32_t index) {
  if (array == nullptr || index < 0 || index >= array->count) return nullptr;
  void* removed = array->items[index];
  std::memmove(array->items + index, array->items + index + 1,
               static_cast<std::size_t>(array->count - index - 1) * sizeof(void*));
  --array->count;
  array->items[array->count] = nullptr;
  return removed;
}

PtrArr* PtrArr_Sort(PtrArr* array, PtrArr_Sort_Fn compare) {
  if (array == nullptr || compare == nullptr || array->count <= 1) return array;
  // Stable, and safe with a comparator that is not a strict order.
  std::stable_sort(
      array->items, array->items + array->count,
      [compare](const void* a, const void* b) { return compare_items(a, b, compare) < 0; });
  return array;
}

void* PtrArr_Lsearch(const PtrArr* array, const void* key, PtrArr_Search_Fn compare,
                     int32_t* index) {
  const int32_t count = PtrArr_Count(array);
  if (compare != nullptr) {
    for (int32_t i = 0; i < count; ++i) {
      void* item = array->items[i];
      if (compare(&item, &key) == 0) {
        set_index(index, i);
        return item;
      }
    }
  }
  set_index(index, count);
  return nullptr;
}

void* PtrArr_Bsearch(const PtrArr* array, const void* key, PtrArr_Search_Fn compare,
                     int32_t* index) {
  const int32_t count = PtrArr_Count(array);
  if (count <= 0 || compare == nullptr) {
    set_index(index, 0);
    return nullptr;
  }
  // The ends first: appending in order is the common case.
  void* item = array->items[count - 1];
  int c = compare(&item, &key);
  if (c == 0) {
    set_index(index, count - 1);
    return item;
  }
  if (c < 0) {
    set_index(index, count);
    return nullptr;
  }
  item = array->items[0];
  c = compare(&item, &key);
  if (c == 0) {
    set_index(index, 0);
    return item;
  }
  if (c > 0) {
    set_index(index, 0);
    return nullptr;
  }
  int32_t low = 0;
  int32_t high = count;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    item = array->items[middle];
    c = compare(&item, &key);
    if (c == 0) {
      set_index(index, middle);
      return item;
    }
    if (c > 0)
      high = middle;
    else
      low = middle + 1;
  }
  set_index(index, low);
  return nullptr;
}

void* PtrArr_Find(const PtrArr* array, const void* key, PtrArr_Match_Fn match, int32_t* index) {
  const int32_t count = PtrArr_Count(array);
  if (match != nullptr) {
    for (int32_t i = 0; i < count; ++i) {
      if (match(array->items[i], key) != 0) {
        set_index(index, i);
        return array->items[i];
      }
    }
  }
  set_index(index, count);
  return nullptr;
}
