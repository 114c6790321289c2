// A profile library "PROFIL" made for the tests: 2364 byte-sorted records of 160 bytes,
// the 1237 round tubes of the chooser's table at records 895 to 2131, and a few named
// profiles with known values. ZEP_DATA names its directory while the fixture lives.
#pragma once

#include <string>
#include <vector>

#include "support/files.h"

struct ProfilFixture {
  ProfilFixture();
  ~ProfilFixture();
  // The values the fixture stores for a name (first four; the rest follow as 0.5 * i).
  static void Values_Of(const std::string& name, float* values);
  // 1-based record number of a name, 0 when the fixture has none.
  int Record_Of(const std::string& name) const;
  std::string path() const { return dir.file("PROFIL"); }

  TempDir dir{"profil"};
  std::vector<std::string> names;
};
