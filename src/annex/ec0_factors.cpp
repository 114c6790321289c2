// The EC0 block's defaults, its "#EC0" section and the comparison and copy of two blocks
// (see ec0_factors.h).
//
// The defaults are the recommended values of EN 1990 Tables A1.1, A1.2(A) to (C), A2.1 to
// A2.3 and A2.4(B) with the German annex's departures (γ of restraint and liquid pressure,
// ψ of ground settlements and other actions, which EN 1990 does not give).
#include "annex/ec0_factors.h"

#include <cmath>
#include <cstring>

#include "annex/block_fields.h"
#include "annex/section_search.h"

namespace {

// γsup, γinf of the building rows: persistent and transient, accidental, earthquake,
// serviceability and fatigue.
constexpr NadGamma kBuildGamma[4][kEc0BuildRows] = {
    {{1.35, 1.00}, {1.50, 0.00}, {1.35, 0.00}, {1.00, 0.00}, {1.00, 1.00}, {0.00, 0.00},
     {0.00, 0.00}},
    {{1.00, 1.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 1.00}, {1.00, 1.00},
     {0.00, 0.00}},
    {{1.00, 1.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 1.00}, {0.00, 0.00},
     {1.00, 1.00}},
    {{1.00, 1.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 1.00}, {0.00, 0.00},
     {0.00, 0.00}},
};

constexpr NadPsiBuild kPsiBuild[kEc0PsiRows] = {
    {0.70, 0.50, 0.30, 0.30}, {0.70, 0.70, 0.60, 0.60}, {1.00, 0.90, 0.80, 0.80},
    {0.70, 0.70, 0.60, 0.60}, {0.70, 0.50, 0.30, 0.30}, {0.00, 0.00, 0.00, 0.00},
    {0.50, 0.20, 0.00, 0.50}, {0.70, 0.50, 0.20, 0.50}, {0.60, 0.20, 0.00, 0.00},
    {0.60, 0.50, 0.00, 0.00}, {1.00, 1.00, 1.00, 1.00}, {0.80, 0.70, 0.50, 0.50},
};

// Bridges, persistent and transient; the other three situations share kBridgeOther.
constexpr NadGamma kBridgePersistent[kEc0BridgeRows] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0.00},
    {1.35, 0.00}, {1.50, 0.00}, {1.50, 0.00}, {1.45, 0.00}, {1.20, 0.00},
    {1.50, 0.00}, {1.50, 0.00}, {1.50, 0.00}, {0.00, 0.00}, {0.00, 0.00},
};
constexpr NadGamma kBridgeOther[kEc0BridgeRows] = {
    {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 0.00},
    {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00},
    {1.00, 0.00}, {1.00, 0.00}, {1.00, 0.00}, {0.00, 0.00}, {0.00, 0.00},
};

constexpr NadPsiBridge kRoad[kEc0RoadRows] = {
    {0.75, 0.75, 0}, {0.40, 0.40, 0}, {0.40, 0.40, 0}, {0, 0.75, 0},    {0, 0, 0},
    {0, 0.40, 0},    {0, 0, 0},       {0, 0, 0},       {0.60, 0.20, 0}, {0.80, 0, 0},
    {1.00, 0, 0},    {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};

constexpr NadPsiBridge kFoot[kEc0FootRows] = {
    {0.40, 0.40, 0}, {0, 0, 0}, {0, 0, 0}, {0.30, 0.20, 0}, {0.60, 0.60, 0.50}, {0.80, 0, 0},
    {1.00, 0, 1.00},
};

constexpr NadPsiBridge kGr1{0.80, 0.80, 0}, kGr2{0.80, 0.70, 0};
constexpr NadPsiBridge kRail[kEc0RailRows] = {
    {0.80, -0.10, 0}, {0.80, -0.10, 0}, {0, 1.00, 0},    {1.00, 0, 0},     {1.00, 1.00, 0},
    {1.00, 0.80, 0},  {0.80, 0.50, 0},  {1.00, 1.00, 0}, {0.80, -0.20, 0}, {0.80, 0.50, 0},
    kGr1, kGr1, kGr1, kGr1, kGr1, kGr1, kGr1,
    kGr2, kGr2, kGr2, kGr2, kGr2, kGr2,
    {0.80, 0.60, 0},  {0.80, 0.50, 0},  {0.80, 0.50, 0}, {0.75, 0.50, 0},  {1.00, 0, 0},
    {0.60, 0.60, 0.50}, {0.80, 0, 0},   {1.00, 0, 1.00},
};

// The four γ groups by situation: persistent, accidental, earthquake, serviceability.
template <typename Block>
auto build_group(Block* b, int g) {
  decltype(&b->gamma_build_sls[0]) groups[4] = {b->gamma_build_persistent,
                                                b->gamma_build_accidental,
                                                b->gamma_build_earthquake, b->gamma_build_sls};
  return groups[g];
}

template <typename Block>
auto bridge_group(Block* b, int g) {
  decltype(&b->gamma_bridge_sls[0]) groups[4] = {
      b->gamma_bridge_persistent, b->gamma_bridge_accidental, b->gamma_bridge_earthquake,
      b->gamma_bridge_sls};
  return groups[g];
}

// Calls fn on every value of the two blocks in section order (the format number excluded).
template <typename A, typename B, typename Fn>
void each_value(A* a, B* b, Fn fn) {
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < kEc0BuildRows; ++r) {
      fn(build_group(a, g)[r].sup, build_group(b, g)[r].sup);
      fn(build_group(a, g)[r].inf, build_group(b, g)[r].inf);
    }
  for (int r = 0; r < kEc0PsiRows; ++r) {
    fn(a->psi_build[r].psi0, b->psi_build[r].psi0);
    fn(a->psi_build[r].psi1, b->psi_build[r].psi1);
    fn(a->psi_build[r].psi2, b->psi_build[r].psi2);
    fn(a->psi_build[r].psi2e, b->psi_build[r].psi2e);
  }
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < kEc0BridgeRows; ++r) {
      fn(bridge_group(a, g)[r].sup, bridge_group(b, g)[r].sup);
      fn(bridge_group(a, g)[r].inf, bridge_group(b, g)[r].inf);
    }
  const auto psi3 = [&fn](auto* x, auto* y, int n) {
    for (int r = 0; r < n; ++r) {
      fn(x[r].psi0, y[r].psi0);
      fn(x[r].psi1, y[r].psi1);
      fn(x[r].psi2, y[r].psi2);
    }
  };
  psi3(a->psi_road_bridge, b->psi_road_bridge, kEc0RoadRows);
  psi3(a->psi_footbridge, b->psi_footbridge, kEc0FootRows);
  psi3(a->psi_rail_bridge, b->psi_rail_bridge, kEc0RailRows);
  for (int i = 0; i < 3; ++i) fn(a->alpha_tracks[i], b->alpha_tracks[i]);
}

// Reads numbers one at a time; after the first that cannot be read every further read fails,
// so a short section keeps the values read so far and the defaults for the rest.
struct Reader {
  std::FILE* file;
  bool ok = true;
  bool get(double* v) {
    ok = ok && Nad_Read_Double(file, v);
    return ok;
  }
  void pairs(NadGamma* rows, int first, int last) {
    for (int r = first; r <= last; ++r) {
      get(&rows[r].sup);
      get(&rows[r].inf);
    }
  }
  void triples(NadPsiBridge* rows, int n) {
    for (int r = 0; r < n; ++r) {
      get(&rows[r].psi0);
      get(&rows[r].psi1);
      get(&rows[r].psi2);
    }
  }
};

void write_triples(std::FILE* file, const NadPsiBridge* rows, int n) {
  for (int r = 0; r < n; ++r)
    std::fprintf(file, " %.2f %.2f %.2f\n", rows[r].psi0, rows[r].psi1, rows[r].psi2);
}

}  // namespace

void Init_NAD_EC0(NadEC0* block) {
  if (block == nullptr) return;
  std::memset(block, 0, sizeof *block);
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < kEc0BuildRows; ++r) build_group(block, g)[r] = kBuildGamma[g][r];
  for (int r = 0; r < kEc0PsiRows; ++r) block->psi_build[r] = kPsiBuild[r];
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < kEc0BridgeRows; ++r)
      bridge_group(block, g)[r] = g == 0 ? kBridgePersistent[r] : kBridgeOther[r];
  for (int r = 0; r < kEc0RoadRows; ++r) block->psi_road_bridge[r] = kRoad[r];
  for (int r = 0; r < kEc0FootRows; ++r) block->psi_footbridge[r] = kFoot[r];
  for (int r = 0; r < kEc0RailRows; ++r) block->psi_rail_bridge[r] = kRail[r];
  block->alpha_tracks[0] = 0.80;
  block->alpha_tracks[1] = 0.70;
  block->alpha_tracks[2] = 0.60;
}

int Write_NAD_EC0(std::FILE* file, const NadEC0* block) {
  if (file == nullptr || block == nullptr) return 0;
  const NadEC0* b = block;
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < kEc0BuildRows; ++r)
      std::fprintf(file, " %.2f %.2f\n", build_group(b, g)[r].sup, build_group(b, g)[r].inf);
  for (const NadPsiBuild& p : block->psi_build)
    std::fprintf(file, " %.2f %.2f %.2f\n", p.psi0, p.psi1, p.psi2);
  std::fputs(" 5\n", file);
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < kEc0BridgeRows; ++r)
      std::fprintf(file, " %.2f %.2f\n", bridge_group(b, g)[r].sup, bridge_group(b, g)[r].inf);
  write_triples(file, block->psi_road_bridge, kEc0RoadRows);
  write_triples(file, block->psi_footbridge, kEc0FootRows);
  write_triples(file, block->psi_rail_bridge, kEc0RailRows);
  std::fprintf(file, " %.2f %.2f %.2f\n", block->alpha_tracks[0], block->alpha_tracks[1],
               block->alpha_tracks[2]);
  for (const NadPsiBuild& p : block->psi_build) std::fprintf(file, " %.2f", p.psi2e);
  return std::ferror(file) ? 0 : 1;
}

int Read_NAD_EC0(std::FILE* file, NadEC0* block, int mode) {
  if (file == nullptr || block == nullptr) return 0;
  int old_version = 1;
  if (mode == 0 && Find_NAD_Section(file, " Lastfaktoren", "#NAD", &old_version) != 1) return 0;
  Reader in{file};
  in.pairs(block->gamma_build_persistent, 0, kEc0BuildRows - 1);
  if (old_version > 0)
    for (int g = 1; g < 4; ++g) in.pairs(build_group(block, g), 0, kEc0BuildRows - 1);
  for (NadPsiBuild& p : block->psi_build) {
    in.get(&p.psi0);
    in.get(&p.psi1);
    in.get(&p.psi2);
  }
  if (!in.ok) return -1;
  block->format = 2;
  int format = 0;
  // The old block of version 0 may end with the rows of the buildings.
  if (std::fscanf(file, "%d", &format) != 1) return mode == 0 && old_version == 0 ? 1 : -1;
  block->format = format;
  for (int g = 0; g < 4; ++g) {
    NadGamma* rows = bridge_group(block, g);
    if (format >= 4) {
      in.pairs(rows, 0, kEc0BridgeRows - 1);
    } else {
      // Before format 4 the groups had no row for pedestrian traffic: it takes the values of
      // road traffic.
      in.pairs(rows, 0, 6);
      in.pairs(rows, 8, kEc0BridgeRows - 1);
      if (in.ok) rows[7] = rows[6];
    }
  }
  in.triples(block->psi_road_bridge, kEc0RoadRows);
  in.triples(block->psi_footbridge, kEc0FootRows);
  in.triples(block->psi_rail_bridge, kEc0RailRows);
  for (double& a : block->alpha_tracks) in.get(&a);
  if (format >= 5)
    for (NadPsiBuild& p : block->psi_build) in.get(&p.psi2e);
  return in.ok ? 1 : -1;
}

int Differs_NAD_EC0(const NadEC0* a, const NadEC0* b) {
  if (a == nullptr || b == nullptr) return a != b;
  bool differs = false;
  each_value(a, b, [&differs](double x, double y) {
    differs = differs || std::fabs(x - y) > 0.0001;
  });
  return differs ? 1 : 0;
}

void Copy_NAD_EC0(NadEC0* target, const NadEC0* source) {
  if (target == nullptr || source == nullptr) return;
  each_value(target, source, [](double& t, double s) { t = s; });
}

int Check_NAD_EC0_Switches(const NadEC0*) { return 0; }
