// The search for the first whole centimetre below the embedment at which the earth-resistance
// check holds, over utilisation curves given by collective: tried on the governing
// collective alone first, it must end on the depth and utilisation of the search that solves
// every collective at every trial, and where the utilisation falls with depth on the first
// centimetre at which the curve holds (found by walking the centimetres one by one).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "wall/stage_internal.h"

namespace {

using stage_detail::Find_Resistance_Depth;
using stage_detail::ResistanceDepth;
using stage_detail::ResistanceTrials;

constexpr double kLimit = 1.004;
constexpr double kZa = 6.0, kZ0 = 9.4271, kDeepest = 12.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Curve {
  const char* name;
  std::vector<std::function<double(double)>> rows;  // u of each collective at z
  // The collective solved alone differs from its value among the others by this factor
  // (the last digits of a beam with other nodes).
  double alone = 1.0;
  bool falls = true;  // the largest utilisation falls with depth
  bool holds = true;  // some depth down to kDeepest holds
  std::function<bool(double)> alone_fails = nullptr;  // no result alone at z
  std::vector<double> kinks = {};  // the layer boundaries the search is given
};

struct Outcome {
  ResistanceDepth depth;
  int all = 0, one = 0;
  double last_held = -1.0;
};

double largest(const Curve& c, double z, std::vector<double>* each) {
  each->clear();
  double u = -1e100;
  for (const auto& row : c.rows) {
    const double v = row(z);
    if (std::isnan(v)) {
      each->clear();
      return kNaN;
    }
    each->push_back(v);
    u = std::max(u, v);
  }
  return u;
}

Outcome search(const Curve& c, bool by_row) {
  Outcome run;
  double last = 0.0;
  ResistanceTrials t;
  t.all = [&](double z, std::vector<double>* each) {
    ++run.all;
    last = z;
    return largest(c, z, each);
  };
  if (by_row)
    t.one = [&](double z, int row) {
      ++run.one;
      if (c.alone_fails && c.alone_fails(z)) return kNaN;
      return c.rows[static_cast<std::size_t>(row)](z) * c.alone;
    };
  t.held = [&] { run.last_held = last; };
  std::vector<double> each0;
  const double u0 = largest(c, kZ0, &each0);
  run.depth = Find_Resistance_Depth(kZa, kZ0, u0, each0, kLimit, kDeepest, t, c.kinks);
  return run;
}

// The first centimetre below z0 at which the curve holds, walked one by one.
double first_holding_centimetre(const Curve& c) {
  std::vector<double> each;
  for (int cm = static_cast<int>(std::ceil(kZ0 * 100.0 + 1e-6)); cm <= kDeepest * 100; ++cm) {
    const double z = cm / 100.0;
    if (largest(c, z, &each) <= kLimit) return z;
  }
  return kNaN;
}

// u falling like t^-n with the embedment t = z - za, u0 at z0.
std::function<double(double)> power(double u0, double n) {
  return [=](double z) { return u0 * std::pow((kZ0 - kZa) / (z - kZa), n); };
}
std::function<double(double)> linear(double u0, double slope) {
  return [=](double z) { return u0 - slope * (z - kZ0); };
}

TEST(ResistanceSearch, GoverningCollectiveAloneEndsWhereAllCollectivesEnd) {
  const Curve curves[] = {
      {"one collective governs", {power(1.0069, 1.4), power(0.95, 1.4)}},
      {"the governing collective changes with depth",
       {power(1.03, 3.0), linear(1.02, 0.03), power(0.99, 1.0)}},
      {"flat, then falling",
       {[](double z) { return z < kZ0 + 0.3 ? 1.012 : 1.012 - 0.05 * (z - kZ0 - 0.3); },
        linear(1.0, 0.01)}},
      {"far below the limit only deep down", {power(1.6, 2.0), power(1.2, 2.0)}},
      {"never holds down to the bound", {linear(1.03, 0.0), linear(1.01, 0.001)}, 1.0, true,
       false},
      {"rises again below a first holding depth",
       {[](double z) { return z < 9.5 ? 1.0069 - 0.2 * (z - kZ0) : 0.99 + 0.1 * (z - 9.5); },
        linear(0.9, 0.0)},
       1.0, false},
      // Solved alone, the collective is 2e-11 above the limit where among the others it lies
      // 1e-12 below it: the trial must be decided on all collectives.
      {"alone a hair above the limit where all are a hair below",
       {[](double z) { return kLimit + 0.3 * (9.45 - z) - 1e-12; }, linear(0.5, 0.0)},
       1.0 + 2e-11},
      {"alone a few digits apart",
       {power(1.0085, 1.1), power(1.0, 1.1), power(0.97, 2.0)}, 1.0 - 1.2e-11},
      {"no result alone at some depths",
       {power(1.02, 1.5), power(0.98, 1.5)}, 1.0, true, true,
       [](double z) { return z > 9.45 && z < 9.6; }},
  };
  for (const Curve& c : curves) {
    SCOPED_TRACE(c.name);
    const Outcome all = search(c, false);
    const Outcome governing = search(c, true);
    EXPECT_EQ(governing.depth.found, c.holds);
    EXPECT_EQ(governing.depth.found, all.depth.found);
    if (!c.holds) continue;
    EXPECT_EQ(governing.depth.z, all.depth.z);
    EXPECT_EQ(governing.depth.u, all.depth.u);
    if (c.falls) {
      EXPECT_NEAR(governing.depth.z, first_holding_centimetre(c), 1e-9);
      // The chapter prints the centimetre above the foot, at which the check fails.
      std::vector<double> each;
      if (governing.depth.z > std::ceil(kZ0 * 100.0 + 1e-6) / 100.0 + 0.005) {
        EXPECT_NEAR(governing.depth.above_z, governing.depth.z - 0.01, 1e-9);
        EXPECT_NEAR(governing.depth.above_u, largest(c, governing.depth.above_z, &each), 1e-9);
        EXPECT_GT(governing.depth.above_u, kLimit);
      }
    }
    // The model kept for the check is that of the depth found.
    EXPECT_EQ(governing.last_held, governing.depth.z);
    EXPECT_LE(governing.all, all.all);
  }
  // Where the governing collective stays, a failing trial costs no trial of all collectives.
  const Outcome all = search(curves[0], false);
  const Outcome governing = search(curves[0], true);
  EXPECT_LT(governing.all, all.all);
  EXPECT_GT(governing.one, 0);
}

// Below a cohesive layer the utilisation may rise again with the depth until the deeper soil
// takes over: a cusp at the layer boundary (10.00 m), rising to 10.60 m, falling below. The
// first centimetre at which the check holds (walked one by one) is the boundary where the
// cusp reaches the limit, else the depth below the rise; a cusp that misses by little is
// named (near_z, near_u), as the chapter prints it. Without the boundaries the search must
// still pass the rise: secant steps that pointed upwards shrank to a centimetre each and used
// up the trials in it, and no depth held the check.
TEST(ResistanceSearch, AUtilisationThatTurnsAtALayerBoundaryIsTriedThere) {
  constexpr double kBoundary = 10.0;
  auto cusp = [](double at_boundary) {
    return [=](double z) {
      if (z <= kBoundary) return at_boundary + 0.5 * (kBoundary - z);
      if (z <= 10.6) return at_boundary + 0.05 * (z - kBoundary);
      return at_boundary + 0.03 - 0.1 * (z - 10.6);
    };
  };
  struct Case {
    double at_boundary;
    double depth, near_z;
  };
  const Case cases[] = {
      {kLimit - 0.001, 10.0, 0.0},
      {kLimit + 0.0003, 10.91, kBoundary},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.at_boundary);
    const Curve c{"cusp", {cusp(k.at_boundary), linear(0.5, 0.0)}, 1.0, false, true, nullptr,
                  {8.0, kBoundary, 14.0}};
    EXPECT_NEAR(first_holding_centimetre(c), k.depth, 1e-9);
    for (bool by_row : {false, true}) {
      const Outcome run = search(c, by_row);
      ASSERT_TRUE(run.depth.found);
      EXPECT_NEAR(run.depth.z, k.depth, 1e-9);
      EXPECT_NEAR(run.depth.near_z, k.near_z, 1e-9);
      if (k.near_z > 0.0) {
        EXPECT_NEAR(run.depth.near_u, k.at_boundary, 1e-12);
      }
      EXPECT_EQ(run.last_held, run.depth.z);
      std::vector<double> each;
      EXPECT_NEAR(run.depth.above_z, k.depth - 0.01, 1e-9);
      EXPECT_NEAR(run.depth.above_u, largest(c, run.depth.above_z, &each), 1e-12);
      EXPECT_GT(run.depth.above_u, kLimit);
    }
    Curve without = c;
    without.kinks.clear();
    const Outcome run = search(without, false);
    ASSERT_TRUE(run.depth.found);
    if (k.near_z > 0.0) {
      EXPECT_NEAR(run.depth.z, 10.91, 1e-9);
    }
  }
}

}  // namespace
