// A soil profile of n default layers with given thicknesses for the pile tests, and the
// bytes a pile routine writes into a print list.
#pragma once

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

#include "base/memory.h"
#include "earthpressure/soil_profile.h"
#include "support/file_bytes.h"

struct PileProfile {
  Bodenprofil profile;
  explicit PileProfile(std::initializer_list<double> thicknesses, double level = 0.0) {
    Create_Bodenprofil(&profile);
    Free_Block(&profile.layers);
    profile.count = static_cast<int>(thicknesses.size());
    Create_Profilschichten(profile.count, &profile.layers);
    int i = 0;
    for (double t : thicknesses) profile.layers[i++].thickness = t;
    profile.level = level;
  }
  ~PileProfile() { Free_Bodenprofil(&profile); }
  PileProfile(const PileProfile&) = delete;
  PileProfile& operator=(const PileProfile&) = delete;
  Profilschicht& layer(int i) { return profile.layers[i]; }
};

// What `write` puts into a print-list file.
inline std::string List_Written(const std::function<void(std::FILE*)>& write) {
  TestFile file(std::tmpfile());
  write(file.get());
  return File_Bytes(file.get());
}
