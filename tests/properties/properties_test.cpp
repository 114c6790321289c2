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
#include <array>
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
#include "platform/text/cp850.h"

namespace {

const std::string kMakeWall = MAKE_PROPERTY_WALL;

struct ExpectedFailure {
  std::uint64_t seed;
  const char* property;
  const char* change;  // the change of the failure; nullptr: any change, the wall included
  const char* values;  // a text the failure's values hold ("u = 1.00": only just above 1)
  const char* item;    // what the failure is, until its mend lands
};

constexpr std::array<ExpectedFailure, 0> kExpectedFailures{};

// Walls the program refuses, each with the cause its box names; any other outcome fails.
struct ExpectedRefusal {
  std::uint64_t seed;
  const char* cause;  // a text of the box
};
constexpr ExpectedRefusal kRefusals[] = {
    // Anchored at 1 m, 2 m deep, Blum: the fixed foot takes a moment of the lifting sign at
    // every trial depth (2.30 kNm/m at the shallowest, more below), so Blum has no root.
    {24, "Einspannmoment nach BLUM in LK 2 von z = 2.10 bis 5.30 m nirgends negativ"},
    // Free support under a trapezoid redistributed to the anchor: the foot shear force is
    // positive 1 cm below the excavation and grows with depth (6.6 kN/m at 3.71 m).
    {1039, "Querkraft am Wandfuß schon 0.01 m unter der Aushubsohle nicht negativ"},
    // The rectangles figure with its values left at 0: no area to carry the resultant.
    {1007, "die Umlagerungsfigur \"Rechtecke, frei definiert\" hat keine Fläche"},
};

// Sheet-pile, soldier-pile and bored-pile walls under the three standards, cantilevers
// after Blum and anchored or strutted walls on free earth support, with strips and blocks,
// berms, ground water and seepage, in every design situation; each within seconds.
// Seed 54's neighbours (a level moved by one centimetre, a strip load times 1.1) led the free
// support's secant up to the excavation level, where the root lies 5.8 m below it; seed 1043's
// Blum rows close in on a depth at which the fixed-foot moment jumps (-17.9 to 76.0 kNm/m
// within a millimetre at 22.43 m): both have a design like their neighbours.
constexpr std::uint64_t kFixedSeeds[] = {102, 203, 8,  15,  40, 48,  74,  224, 163,  185,  245,
                                         143, 193, 215, 87, 97, 194, 205, 201, 4,    135,  22,
                                         54,  24,  1043, 1039, 1007};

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
  const auto refusal = std::find_if(std::begin(kRefusals), std::end(kRefusals),
                                    [](const ExpectedRefusal& r) { return r.seed == GetParam(); });
  if (refusal != std::end(kRefusals)) {
    EXPECT_EQ(out.status, WallOutcome::Refused) << "seed " << GetParam() << ": " << out.refusal;
    EXPECT_NE(out.refusal.find(refusal->cause), std::string::npos) << out.refusal;
  } else if (!excused) {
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

// What the stage list says where the analysis has no plain answer, read from the list (in its
// code page). Seed 1479 with its surcharge times 1.1: in stage 1 the passive adjustment of the
// earth-resistance, vertical and deformation checks leaves the foot without support, the
// equation system is singular at x = 7.07 m; the solver list's sheet stopped the calculation
// to wait for someone to close it (a headless run ended without a list and without a
// message). The checks are not made and say why, and the run ends with its lists. Seed 1043:
// a Blum row's moment jumps across zero at 22.43 m; the chapter names the jump.
TEST(PropertyWalls, TheStageListSaysWhatTheAnalysisCouldNotGive) {
  struct Case {
    unsigned seed;
    const char* change;
    const char* list;
    const char* text;
    int times;
  };
  const Case cases[] = {
      {1479, "q*1.1", "w_0.oli",
       "Nachweis nicht geführt (n.e.)╬r: die Stabwerksberechnung hat keine Lösung "
       "(Gleichungssystem singulär bei x = 7.07 [uZ]",
       3},
      {1043, "", "w_0.oli",
       " In 1 von 16 Lastkollektiven springt das Einspannmoment nach BLUM über null, ohne null "
       "zu werden (tiefste Stelle z = 22.43 m: von -17.88 auf 75.96 kNm/m)",
       1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.seed);
    TempDir dir("tarno-prop");
    const std::string make = kMakeWall + " " + std::to_string(k.seed) + " '" + dir.file("w") +
                             "'" + (*k.change ? std::string(" '") + k.change + "'" : "");
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
    const ProgramResult run = run_program(dir, dir.file("w"), script);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::string list = Read_File_Bytes(dir.file(k.list));
    const std::string text = Utf8_To_Cp850(k.text);
    int found = 0;
    for (std::size_t at = 0; (at = list.find(text, at)) != std::string::npos; at += text.size()) ++found;
    EXPECT_EQ(found, k.times) << k.list;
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
