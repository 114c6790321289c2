// Recycled storage of the solver's small records.
//
// Every beam analysis makes its intervals, load items, loads and their work data by the
// thousand and frees them all together when the next problem is defined; the analyses of a
// stage (trial depths, collectives) repeat that many times. A record type that takes its
// storage from Truv_Pool puts a freed record on a list of its own, and the next analysis
// takes it from there instead of going through the heap. The list only ever holds as many
// records as one analysis used at most. The sanitizer build keeps plain new and delete, so
// that a use of a freed record is still caught there.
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
    if (size == sizeof(T) && head_) {
      Link* link = head_;
      head_ = link->next;
      // Taking a record reads its link: the records come back scattered over the heap, so
      // that read waits for memory unless the record was fetched ahead, here for the next
      // take (which also writes it).
      if (head_) __builtin_prefetch(head_, 1);
      return link;
    }
#endif
    return ::operator new(size);
  }

  static void give(void* p, [[maybe_unused]] std::size_t size) noexcept {
    if (!p) return;
#ifndef TRUV_POOL_PLAIN_HEAP
    if (size == sizeof(T)) {
      Link* link = static_cast<Link*>(p);
      link->next = head_;
      head_ = link;
      return;
    }
#endif
    ::operator delete(p);
  }

 private:
  struct Link {
    Link* next;
  };
  static_assert(sizeof(T) >= sizeof(Link));
  inline static Link* head_ = nullptr;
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
