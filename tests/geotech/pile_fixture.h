// A soil profile of n default layers with given thicknesses for the pile tests.
#pragma once

#include <initializer_list>

#include "base/memory.h"
#include "earthpressure/soil_profile.h"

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
