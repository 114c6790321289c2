// The remembered section request (see section_request.h).
#include "sections/section_request.h"

namespace {

SectionRequestKey none() {
  SectionRequestKey k{};
  k.shape = kNoSectionRequest;
  return k;
}

SectionRequestKey& state() {
  static SectionRequestKey s = none();
  return s;
}

}  // namespace

SectionRequestKey& Last_Section_Request() { return state(); }

void Invalidate_Section_Request() { state().shape = kNoSectionRequest; }

void Reset_Section_Request() { state() = none(); }
