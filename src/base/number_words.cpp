// German number words (see number_words.h).
//
// Owns the family buffers. The words are tables; the forms for 0 and 1 of Number_Word are
// those that stand before a plural or a feminine noun ("kein", "eine"). Larger numbers are
// built from parts below 1000, each part with its own rule for a final 1.
#include "base/number_words.h"

#include <cstdio>
#include <string>

#include "platform/text/cp850.h"

namespace {

constexpr const char* kWords[10] = {"kein", "eine", "zwei", "drei", "vier",
                                    "fünf"_cp, "sechs", "sieben", "acht", "neun"};
constexpr const char* kBelow20[20] = {
    nullptr,      nullptr,       "zwei",      "drei",      "vier",
    "fünf"_cp,    "sechs",       "sieben",    "acht",      "neun",
    "zehn",       "elf",         "zwölf"_cp,  "dreizehn",  "vierzehn",
    "fünfzehn"_cp, "sechszehn",  "siebzehn",  "achtzehn",  "neunzehn"};
constexpr const char* kTens[10] = {nullptr,    nullptr,   "zwanzig", "dreissig", "vierzig",
                                   "fünfzig"_cp, "sechzig", "siebzig", "achtzig",  "neunzig"};
constexpr const char* kError = "-Fehler-";

struct Buffers {
  char digits[16] = {};
  std::string below_1000, below_million, full;
};

Buffers& buffers() {
  static Buffers b;
  return b;
}

std::string below_20(int n, int flag) {
  if (n == 1) return flag ? "eins" : "ein";
  return n >= 2 && n <= 19 ? kBelow20[n] : kError;
}

std::string below_100(int n, int flag) {
  if (n >= 1 && n <= 19) return below_20(n, flag);
  if (n < 20 || n > 99) return kError;
  if (n % 10 == 0) return kTens[n / 10];
  return below_20(n % 10, 0) + "und" + kTens[n / 10];
}

std::string below_1000(int n, int flag) {
  if (n < 100) return below_100(n, flag);
  if (n > 999) return kError;
  std::string word = below_20(n / 100, 0) + "hundert";
  if (n % 100) word += below_100(n % 100, flag);
  return word;
}

std::string below_million(int n) {
  if (n < 0 || n > 999999) return kError;
  if (n < 1000) return below_1000(n, 1);
  std::string word = below_1000(n / 1000, 0) + "tausend";
  if (n % 1000) word += below_1000(n % 1000, 1);
  return word;
}

std::string below_billion(unsigned n) {
  if (n < 1000000) return below_million(int(n));
  if (n > 999999999) return kError;
  const int millions = int(n / 1000000);
  std::string word = millions == 1 ? "einemillion" : below_1000(millions, 0) + "millionen";
  if (n % 1000000) word += below_million(int(n % 1000000));
  return word;
}

}  // namespace

const char* Number_Word(int n) {
  if (n >= 0 && n <= 9) return kWords[n];
  std::snprintf(buffers().digits, sizeof buffers().digits, "%d", n);
  return buffers().digits;
}

const char* Number_Word_Below_20(int n, int flag) {
  if (n == 1) return flag ? "eins" : "ein";
  return n >= 2 && n <= 19 ? kBelow20[n] : kError;
}

const char* Tens_Word(int n) { return n >= 20 && n <= 99 ? kTens[n / 10] : kError; }

const char* Number_Word_Below_100(int n, int flag) {
  return (buffers().below_1000 = below_100(n, flag)).c_str();
}

const char* Number_Word_Below_1000(int n, int flag) {
  return (buffers().below_1000 = below_1000(n, flag)).c_str();
}

const char* Number_Word_Below_Million(int n) {
  return (buffers().below_million = below_million(n)).c_str();
}

const char* Number_Word_Below_Billion(int n) {
  return (buffers().full = n < 0 ? std::string(kError) : below_billion(unsigned(n))).c_str();
}

const char* Number_Word_Full(unsigned n) {
  std::string word;
  if (n >= 1000000000u) {
    const unsigned milliards = n / 1000000000u;
    word = milliards == 1 ? "einemilliarde" : below_1000(int(milliards), 0) + "milliarden";
    n %= 1000000000u;
    if (n) word += below_billion(n);
  } else {
    word = below_billion(n);
  }
  return (buffers().full = word).c_str();
}

const char* Number_Word_Or_Null(unsigned n) { return n == 0 ? "Null" : Number_Word_Full(n); }

void Reset_Number_Words() { buffers() = Buffers{}; }
