// The properties every result keeps (wall_properties.h), over a fixed set of generated
// walls in CI, and over any number of seeds as a campaign (tools/properties.sh).
//
// The fixed set is chosen to cover the kinds of wall, the standards and the foot supports,
// and to keep each seed within seconds under the sanitizers; a seed that found a fault stays
// here with its mend. Faults whose mend is under way elsewhere are listed in
// kExpectedFailures with the item that mends them: such a failure is reported and passes,
// and an expected failure that no longer shows fails, so the entry goes when its mend lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program_process.h"
#include "properties/wall_properties.h"
#include "properties/wall_results.h"
#include "support/files.h"

namespace {

const std::string kMakeWall = MAKE_PROPERTY_WALL;

struct ExpectedFailure {
  std::uint64_t seed;
  const char* property;
  const char* change;  // the change of the failure; nullptr: any change, the wall included
  const char* values;  // a text the failure's values hold ("u = 1.00": only just above 1)
  const char* item;    // what the failure is, until its mend lands
};

// Seed 24's anchored first stage, 2 m deep, finds no Blum depth while its neighbours do.
constexpr const char* kNoSolution =
    "a bare \"keine Lösung gefunden\" where a neighbouring wall has a design (the embedment "
    "search beside its neighbours)";

constexpr ExpectedFailure kExpectedFailures[] = {
    {24, "no-solution", nullptr, "", kNoSolution},
};

// Sheet-pile, soldier-pile and bored-pile walls under the three standards, cantilevers
// after Blum and anchored or strutted walls on free earth support, with strips and blocks,
// berms, ground water and seepage, in every design situation; each within seconds.
constexpr std::uint64_t kFixedSeeds[] = {102, 203, 8,  15,  40,  48,  74,  224, 163, 185, 245, 143,
                                         193, 215, 87, 97,  194, 205, 201, 4,   135, 22,  54,  24};

bool matches(const ExpectedFailure& e, const PropertyFailure& f) {
  return e.seed == f.seed && f.property == e.property &&
         (e.change == nullptr || f.change == e.change) &&
         f.values.find(e.values) != std::string::npos;
}

class FixedSeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(FixedSeed, KeepsEveryProperty) {
  const WallOutcome out = Check_Wall(GetParam(), kMakeWall);
  std::vector<bool> seen(std::size(kExpectedFailures), false);
  for (const PropertyFailure& f : out.failures) {
    bool expected = false;
    for (std::size_t k = 0; k < std::size(kExpectedFailures); ++k)
      if (matches(kExpectedFailures[k], f)) {
        expected = seen[k] = true;
        std::printf("expected (%s): %s\n", kExpectedFailures[k].item, Describe(f).c_str());
      }
    if (!expected) ADD_FAILURE() << Describe(f);
  }
  for (std::size_t k = 0; k < std::size(kExpectedFailures); ++k)
    if (kExpectedFailures[k].seed == GetParam() && !seen[k])
      ADD_FAILURE() << "seed " << GetParam() << ": the expected failure (" << kExpectedFailures[k].property
                    << ", " << kExpectedFailures[k].item
                    << ") no longer shows: its entry in kExpectedFailures goes";
  // A wall refused with a bare message is a failure unless a neighbour's design made it an
  // expected one above.
  const bool excused = std::find(seen.begin(), seen.end(), true) != seen.end();
  if (!excused) {
    EXPECT_EQ(out.status, WallOutcome::Checked) << "seed " << GetParam() << " refused: " << out.refusal;
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, FixedSeed, testing::ValuesIn(kFixedSeeds),
                         [](const testing::TestParamInfo<std::uint64_t>& p) {
                           return "seed_" + std::to_string(p.param);
                         });

// The Blum search's shortcut for a soil that holds the stage without embedment, which keeps
// the shallowest trial (0.10 m below the excavation), is taken only where the foot alone holds
// the wall and the beam gave it a finite moment there. Seed 1000's second stage had no finite
// moment at that trial, and its lists printed "-nan" in a thousand lines; seed 1213's second
// stage is anchored at 3 m, and the 0.11 m embedment its clamp was given read u = -677 in the
// earth-resistance check, "erfüllt". Both stages now have no Blum depth, as before the
// shortcut; whatever the outcome, no list holds such a value and no check such a verdict.
TEST(PropertyWalls, TheShallowestBlumTrialIsAFootOnlyWhereTheFootAloneHoldsTheWall) {
  for (const unsigned seed : {1000u, 1213u}) {
    SCOPED_TRACE(seed);
    TempDir dir("tarno-prop");
    const std::string make = kMakeWall + " " + std::to_string(seed) + " '" + dir.file("w") + "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
    run_program(dir, dir.file("w"), script);
    for (int stage = 0; stage < 4; ++stage) {
      const std::string list = dir.file("w_" + std::to_string(stage) + ".oli");
      if (!std::filesystem::exists(list)) continue;
      const std::string bytes = Read_File_Bytes(list);
      EXPECT_EQ(bytes.find("nan"), std::string::npos) << list;
      EXPECT_EQ(bytes.find("ohne Einbindung"), std::string::npos) << list;
    }
  }
}

// The free earth support is the first depth below the excavation at which the resistance in
// front balances the wall, wherever the search starts. Seed 1041's first stage (anchored at
// 1 m, a cohesive soil, two strips) has a second, deeper stretch where the foot shear force
// comes back to zero: the secant that started at 1.5 times the excavation depth landed there
// or on the first root depending on the last digits: φ × 1.005 gave t1 = 0.95 m, φ × 1.006
// 0.15 m. Seed 1489's first stage is held by its anchor at every depth (the foot shear force
// never turns negative): the secant stopped wherever it came to rest, t1 0.27 m, and 0.64 m
// with the anchor turned by 0.5 %; there is no free earth support, and both say so.
TEST(PropertyWalls, TheFreeEarthSupportIsTheFirstRootWhateverTheNeighbour) {
  const std::string script_text = "button 23\nbutton 28\nbutton 1\n";
  auto run = [&](unsigned seed, int stages, const std::string& change) {
    TempDir dir("tarno-prop");
    const std::string make =
        kMakeWall + " " + std::to_string(seed) + " '" + dir.file("w") + "' '" + change + "'";
    EXPECT_EQ(std::system(make.c_str()), 0) << make;
    const std::string script = dir.write("calc.script", script_text);
    const ProgramResult p = run_program(dir, dir.file("w"), script);
    return Read_Wall_Result(dir.file("w"), stages, p.exit_code, p.output);
  };
  const WallResult r = run(1041, 3, "phi[1]*1.005");
  ASSERT_FALSE(r.stages.empty()) << r.message;
  EXPECT_NEAR(r.stages[0].t1, 0.15, 0.006);  // φ × 1.006 and on: 0.15 m
  for (const char* change : {"anchor[1].angle*1.0", "anchor[1].angle*1.005"}) {
    SCOPED_TRACE(change);
    const WallResult held = run(1489, 4, change);
    EXPECT_FALSE(held.calculated);
    EXPECT_EQ(held.message,
              "Keine sinnvolle Lösung der Einbindetiefe gefunden / Aushubzustand 1: Aushub 1");
  }
}

// The checks are only as good as the reading: the anchored example, calculated, read back
// with the values its document prints (stage 2: "theoretische Einbindetiefe t1 = 5.77 m",
// "zF = 8.00 + 5.77 + 1.15 = 14.92 m", anchor 1 up to V_y = 276.69 kN/m in LK 8, moments down
// to -741.61 kNm/m; the summary's earth resistance 0.995 and 0.998), and a verdict read in
// every chapter that prints one. Should the lists change their wording, the properties
// would pass on nothing; this case fails instead.
TEST(WallResults, ReadTheAnchoredExampleAsItsDocumentPrintsIt) {
  TempDir dir("tarno-prop");
  dir.write("w.INP", Read_File_Bytes(std::string(TARNO_EXAMPLES) +
                                     "/spundwand_verankert/spundwand_verankert.INP"));
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const WallResult r = Read_Wall_Result(dir.file("w"), 2, run.exit_code, run.output);
  ASSERT_TRUE(r.calculated);
  ASSERT_EQ(r.stages.size(), 2u);
  const StageResult& s = r.stages[1];
  EXPECT_DOUBLE_EQ(s.t1, 5.77);
  EXPECT_DOUBLE_EQ(s.foot, 14.92);
  EXPECT_TRUE(s.embedment_found);
  ASSERT_EQ(s.forces.count("Anker 1"), 1u);
  EXPECT_DOUBLE_EQ(s.forces.at("Anker 1"), 276.69);
  EXPECT_DOUBLE_EQ(s.max_moment, 741.61);
  EXPECT_DOUBLE_EQ(Summary_Value(r, "Erdwiderlager", 0), 0.994);
  EXPECT_DOUBLE_EQ(Summary_Value(r, "Erdwiderlager", 1), 0.998);
  EXPECT_TRUE(std::isnan(Summary_Value(r, "Gleitfuge", 0)));  // "n.e." in the cantilever stage
  for (const char* chapter : {"Stahlnachweis", "Erdwiderlager", "Vertikalkomponente", "Versinken",
                              "Gleitfuge", "Verformungen"}) {
    int found = 0;
    for (const Verdict& v : s.verdicts) found += v.chapter.find(chapter) != std::string::npos;
    EXPECT_GE(found, 1) << chapter;
  }
  EXPECT_TRUE(r.bad_values.empty()) << r.bad_values.front();
  EXPECT_TRUE(r.bad_ratios.empty()) << r.bad_ratios.front();
}

// The campaign: TARNO_PROPERTY_SEEDS="FIRST COUNT" (TARNO_PROPERTY_SECONDS: no new wall after
// that time) writes one line per wall and one per failure to TARNO_PROPERTY_OUT:
//   W <seed> <checked|refused|no-solution> <runs> <seconds> <message>
//   F <seed> <property> <change or -> <values>
TEST(PropertyCampaign, WritesEveryFailure) {
  const char* seeds = std::getenv("TARNO_PROPERTY_SEEDS");
  const char* out_path = std::getenv("TARNO_PROPERTY_OUT");
  if (seeds == nullptr || out_path == nullptr) GTEST_SKIP() << "no campaign asked for";
  unsigned long long first = 0, count = 0;
  ASSERT_EQ(std::sscanf(seeds, "%llu %llu", &first, &count), 2);
  const char* seconds = std::getenv("TARNO_PROPERTY_SECONDS");
  const double limit = seconds != nullptr ? std::atof(seconds) : 0.0;
  FILE* out = std::fopen(out_path, "a");
  ASSERT_NE(out, nullptr);
  const auto start = std::chrono::steady_clock::now();
  static const char* const kStatus[] = {"checked", "refused", "no-solution"};
  for (unsigned long long seed = first; seed < first + count; ++seed) {
    if (limit > 0.0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit)
      break;
    const auto begun = std::chrono::steady_clock::now();
    const WallOutcome w = Check_Wall(seed, kMakeWall);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::fprintf(out, "W %llu %s %d %.1f %s\n", seed, kStatus[w.status], w.runs, took,
                 w.refusal.c_str());
    for (const PropertyFailure& f : w.failures)
      std::fprintf(out, "F %llu %s %s %s\n", seed, f.property.c_str(),
                   f.change.empty() ? "-" : f.change.c_str(), f.values.c_str());
    std::fflush(out);
  }
  ASSERT_EQ(std::fclose(out), 0);
}

}  // namespace
