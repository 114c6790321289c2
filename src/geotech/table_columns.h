// Column descriptors of one print table of the geotech lists, filled in the order in which
// the columns appear (the table writer of printlist/table.h reads them).
//
// No module state; each Spalten owns its descriptor array.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "printlist/table.h"

// A formatted title or text of up to 399 bytes.
inline std::string Spalten_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string Spalten_Text(const char* format, ...) {
  char b[400];
  va_list args;
  va_start(args, format);
  std::vsnprintf(b, sizeof b, format, args);
  va_end(args);
  return b;
}

class Spalten {
 public:
  explicit Spalten(int n) { Oli_Alloc_Spalten(n, &s_); }
  // The next column; stride above 0 for data spread over rows of records.
  OliSpalte& neu(const std::string& titel, const char* einheit, int breite, int stellen,
                 const void* daten, int stride = -1) {
    OliSpalte& c = s_[n_++];
    kopie(c.title, sizeof c.title, titel.c_str());
    kopie(c.unit, sizeof c.unit, einheit);
    c.width = breite;
    c.decimals = stellen;
    c.data = daten;
    c.stride = stride;
    return c;
  }
  // A running number from 1.
  void nummer(const char* titel, int breite) { neu(titel, "ZZ", breite, 0, nullptr); }
  int anzahl() const { return n_; }
  const OliSpalte* daten() const { return s_.data(); }

 private:
  // The text into a field of `size` bytes, cut as snprintf cuts it: the slip bodies of one
  // collective print thousands of small tables, each column with a title and a unit.
  static void kopie(char* field, std::size_t size, const char* text) {
    const std::size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
  }

  std::vector<OliSpalte> s_;
  int n_ = 0;
};
