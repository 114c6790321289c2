// Recycled storage of the solver's small records.
//
// Every beam analysis makes its intervals, load items, loads and their work data by the
// thousand and frees them all together when the next problem is defined; the analyses of a
// stage (trial depths, collectives) repeat that many times. A record type that takes its
// storage from Truv_Pool takes it from chunks of its own, one record after the other in the
// order they are made; a record given back while others live is taken again first, and
// when the last one is back the next analysis starts at the first chunk again. The chunks
// only ever hold as many records as one analysis used at most. The sanitizer build keeps
// plain new and delete, so that a use of a freed record is still caught there.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TRUV_POOL_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRUV_POOL_PLAIN_HEAP 1
#endif
#endif

template <class T>
class Truv_Pool {
 public:
  static void* take([[maybe_unused]] std::size_t size) {
#ifndef TRUV_POOL_PLAIN_HEAP
    if (size == sizeof(T)) {
      if (Slot* link = head_) {
        ++live_;
        head_ = link->next;
        // Taking a record reads its link: the records come back scattered over the chunks,
        // so that read waits for memory unless the record was fetched ahead, here for the
        // next take (which also writes it).
        if (head_) __builtin_prefetch(head_, 1);
        return link;
      }
      if (next_ == end_) grow();
      ++live_;
      return next_++;
    }
#endif
    return ::operator new(size);
  }

  static void give(void* p, [[maybe_unused]] std::size_t size) noexcept {
    if (!p) return;
#ifndef TRUV_POOL_PLAIN_HEAP
    if (size == sizeof(T)) {
      if (--live_ == 0) {
        // The last record is back: the next ones are taken from the first chunk on again,
        // in the order they are made.
        head_ = nullptr;
        chunk_ = 0;
        next_ = chunks().empty() ? nullptr : chunks()[0];
        end_ = next_ ? next_ + kChunk : nullptr;
        return;
      }
      Slot* link = static_cast<Slot*>(p);
      link->next = head_;
      head_ = link;
      return;
    }
#endif
    ::operator delete(p);
  }

 private:
  // A record's room; the link of the free list while the record is given back.
  union Slot {
    Slot* next;
    alignas(T) unsigned char bytes[sizeof(T)];
  };
  static constexpr std::size_t kChunk = 512;

  // The chunks stay until the program ends (records may still come back while it ends).
  static std::vector<Slot*>& chunks() {
    static auto* list = new std::vector<Slot*>;
    return *list;
  }

  // The chunk after the current one, made when none follows.
  static void grow() {
    std::vector<Slot*>& list = chunks();
    chunk_ = next_ ? chunk_ + 1 : 0;
    if (chunk_ >= list.size()) {
      list.push_back(static_cast<Slot*>(::operator new(kChunk * sizeof(Slot))));
      chunk_ = list.size() - 1;
    }
    next_ = list[chunk_];
    end_ = next_ + kChunk;
  }

  inline static Slot* head_ = nullptr;
  inline static std::size_t chunk_ = 0;
  inline static Slot* next_ = nullptr;
  inline static Slot* end_ = nullptr;
  inline static std::size_t live_ = 0;
};

// An allocator whose arrays grow without clearing (resize writes nothing into the new
// values): for arrays whose every value is written before it is read.
template <class T>
struct Truv_Uncleared : std::allocator<T> {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = Truv_Uncleared<U>;
  };
  Truv_Uncleared() = default;
  template <class U>
  Truv_Uncleared(const Truv_Uncleared<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const Truv_Uncleared<U>&) const noexcept {
    return true;
  }
};

// to := an empty array that has the storage of from; from is left empty. Records that come
// back as new ones for the next problem keep their arrays' storage this way.
template <class T, class A>
void Truv_Keep_Storage(std::vector<T, A>& from, std::vector<T, A>& to) {
  from.clear();
  to.swap(from);
}

// Inside a record: its new and delete go through the pool of its type.
#define TRUV_POOLED(T)                                                                  \
  static void* operator new(std::size_t size) { return Truv_Pool<T>::take(size); }      \
  static void operator delete(void* p, std::size_t size) noexcept {                     \
    Truv_Pool<T>::give(p, size);                                                        \
  }
