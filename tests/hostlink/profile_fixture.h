// What the profile tests share: a holder that frees a model at the end of its scope, and a
// stand-in for the thin-walled section analysis behind the profile hooks: it keeps the
// nodes and lines it is given and answers, for every line whose two nodes it knows, the
// faces of a straight wall in the analysis's piece layout: 0 start node -> face A start,
// 2 face A, 4 face A end -> end node, 5 end node -> face B end, 7 face B back, 9 face B
// start -> start node. Face A lies half the thickness towards (dz, -dy), to the right of
// the line's direction (y right, z up), so the faces run round the wall counter-clockwise
// as the real analysis's do. Piece 1 is flagged
// present but unset, the other roundings absent. A line with a rise has its main faces 2
// and 7 flagged curved with `curve_points` points (still sampled along the chord).
#pragma once

#include <string>
#include <vector>

#include "hostlink/profile_library.h"
#include "hostlink/profile_model.h"

struct DwqbFakeLine {
  int number, type, start, end;
  ProfileLineProps props;
};

struct DwqbFake {
  std::vector<int> nodes;  // numbers in the order given
  std::vector<DwqbFakeLine> lines;
  int calculations = 0;
  int curve_points = 3;
  double y_centroid = 0, z_centroid = 0;  // what the section values answer
};

// Registers the fake's hooks (after Reset_All_State, which drops them) and clears it.
DwqbFake& Use_Dwqb_Fake();

struct Model {
  explicit Model(ProfilModell* m) : p(m) {}
  ~Model() { Free_ProfilModell(p); }
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;
  ProfilModell* operator->() const { return p; }
  ProfilModell* p;
};

// How often part occurs in a written figure or face list (overlaps counted).
inline int Count_Of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
