// The stream operations every value type of the geometry kernel carries (vectors, boxes,
// intervals, transforms, interval arrays), written once.
//
// A value type T provides four in-place members: readBinary(std::streambuf*) and
// writeBinary(std::streambuf*) through the class library's binary primitives, and
// readText(std::istream&) / writeText(std::ostream&) on text streams (floats widened to
// double, the stream's default number output). The templates below give the rest of the
// family: the store forms, the construct forms on a caller's storage, and newFrom*, which
// hand back no value when the read failed (text: fail or bad bit; binary: PersistStreamOk
// cleared), so a caller never sees a half-filled value.
//
// Owns no state.
#pragma once

#include <istream>
#include <memory>
#include <new>
#include <ostream>

#include "classlib/persist.h"

namespace geometry_stream {

template <class T>
void storeText(std::ostream& os, const T& value) {
  alignas(T) unsigned char scratch[sizeof(T)];
  if (newInPlace(sizeof(T), InPlaceStorage{scratch, sizeof scratch})) value.writeText(os);
}

template <class T>
void storeBinary(std::streambuf* sb, const T& value) {
  alignas(T) unsigned char scratch[sizeof(T)];
  if (newInPlace(sizeof(T), InPlaceStorage{scratch, sizeof scratch})) value.writeBinary(sb);
}

// The value read into the caller's storage; null when the storage is missing or too small.
template <class T>
T* constructFromText(const InPlaceStorage& at, std::istream& is) {
  void* place = newInPlace(sizeof(T), at);
  if (!place) return nullptr;
  T* value = new (place) T();
  value->readText(is);
  return value;
}

template <class T>
T* constructFromBinary(const InPlaceStorage& at, std::streambuf* sb) {
  void* place = newInPlace(sizeof(T), at);
  if (!place) return nullptr;
  T* value = new (place) T();
  value->readBinary(sb);
  return value;
}

template <class T>
std::unique_ptr<T> newFromText(std::istream& is) {
  auto value = std::make_unique<T>();
  value->readText(is);
  if (is.fail() || is.bad()) return nullptr;
  return value;
}

template <class T>
std::unique_ptr<T> newFromBinary(std::streambuf* sb) {
  auto value = std::make_unique<T>();
  value->readBinary(sb);
  if (!PersistStreamOk) return nullptr;
  return value;
}

// Floats of the text forms: widened to double on output, read as float.
inline void writeFloats(std::ostream& os, const float* v, int n) {
  for (int i = 0; i < n; ++i) os << (i ? " " : "") << static_cast<double>(v[i]);
  os << '\n';
}

inline void readFloats(std::istream& is, float* v, int n) {
  for (int i = 0; i < n; ++i) is >> v[i];
}

}  // namespace geometry_stream
