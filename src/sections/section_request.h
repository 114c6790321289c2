// The section request the import remembers: the key of the section that the thin-walled
// model and the stress-point tables currently belong to. The section builder compares a new
// request with it and reuses the results when they match.
//
// Module state (section_request.cpp): the one remembered request. Its first word (the shape
// code) is kNoSectionRequest while no section is valid: at the start, after
// Invalidate_Section_Request and after Reset_Section_Request.
#pragma once

#include <cstdint>

inline constexpr int32_t kNoSectionRequest = 99999;
inline constexpr int kSectionRequestValues = 36;

struct SectionRequestKey {
  int32_t shape;  // shape code; kNoSectionRequest: no valid section
  int32_t library;
  int32_t transformed;  // 1 when the offsets or the angle are given
  double offset_y, offset_z, angle;
  char first;     // the first character of the request text ('-': mirrored)
  char name[36];  // trimmed, at most 35 characters
  float values[kSectionRequestValues];
};

SectionRequestKey& Last_Section_Request();
// Marks the remembered request as none, so that the next request rebuilds the section.
void Invalidate_Section_Request();

void Reset_Section_Request();
