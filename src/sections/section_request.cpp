// The remembered section request and the comparison and copy of requests (see
// section_request.h).
#include "sections/section_request.h"

#include <cstring>

#include "base/alloc.h"

namespace {

SectionRequestRecord none() {
  SectionRequestRecord r{};
  r.key.shape = kNoSectionRequest;
  return r;
}

SectionRequestRecord& state() {
  static SectionRequestRecord s = none();
  return s;
}

}  // namespace

SectionRequestKey& Last_Section_Request() { return state().key; }
SectionRequestRecord& Last_Section_Record() { return state(); }

void Invalidate_Section_Request() { state().key.shape = kNoSectionRequest; }

int Compare_Section_Request(const SectionRequestRecord* a, const SectionRequestRecord* b) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
  if (const int c = std::memcmp(&a->key, &b->key, sizeof a->key); c != 0) return c;
  const int32_t n = a->key.length;
  if (n <= 0) return 0;
  if (a->data == nullptr || b->data == nullptr)
    return a->data == b->data ? 0 : (a->data == nullptr ? -1 : 1);
  return std::memcmp(a->data, b->data, static_cast<std::size_t>(n));
}

int Copy_Section_Request(SectionRequestRecord* last, const SectionRequestRecord* next) {
  if (last == nullptr || next == nullptr) return 0;
  last->key = next->key;
  const int32_t n = next->key.length;
  if (n <= 0) return 1;
  if (next->data == nullptr) {
    last->key.length = 0;
    return 0;
  }
  if (last->capacity < n) {
    void* grown = Mem_Realloc(__FILE__, __LINE__, "SectionRequest", last->data,
                              static_cast<std::size_t>(n));
    if (grown == nullptr) {
      last->key.length = 0;
      return 0;
    }
    last->data = static_cast<unsigned char*>(grown);
    last->capacity = n;
  }
  std::memcpy(last->data, next->data, static_cast<std::size_t>(n));
  return 1;
}

void Free_Section_Request(SectionRequestRecord* request) {
  if (request == nullptr) return;
  Mem_Free(__FILE__, __LINE__, "SectionRequest", request->data);
  request->data = nullptr;
  request->capacity = 0;
  request->key.length = 0;
}

void Reset_Section_Request() {
  Free_Section_Request(&state());
  state() = none();
}
