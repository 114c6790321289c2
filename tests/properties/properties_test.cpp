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

// What makes the wall of a seed: its stored files where tests/fixtures/properties keeps them
// (the walls as the generator made them when they found their fault, so that a generator that
// draws more keeps them; tools/properties/store_property_wall.sh writes them), else the
// generator.
std::string wall_maker(std::uint64_t seed) {
  const std::string dir = std::string(PROPERTY_FIXTURES) + "/seed_" + std::to_string(seed);
  return std::filesystem::exists(dir + "/seed") ? std::string(STORED_PROPERTY_WALL) + " '" + dir + "'"
                                                : kMakeWall;
}

struct ExpectedFailure {
  std::uint64_t seed;
  const char* property;
  const char* change;  // the change of the failure; nullptr: any change, the wall included
  const char* values;  // a text the failure's values hold ("u = 1.00": only just above 1)
  const char* item;    // what the failure is, until its mend lands
};

// Failures whose mend has not landed, each with what it is; an entry fails the test once its
// failure no longer shows. The earlier ones (seeds 1339, 3036 and 3043) were a beam element
// too short for the elimination and a step of the steel check's rule.
// One collective with two anchor forces or two combinations in the chapters of one stage: on
// a free support the earth-resistance check held the wall at the passive resultant and the
// design chapters at it too, with the passive mobilised until that support took no force,
// while the iteration pinned the toe (seeds 205, 1980 and 3036: two anchor or strut rows share
// the load otherwise on each), until every chapter took the iteration's pin at the toe with
// the passive mobilised until it takes no force. In BS-E the steel chapter
// took the variable load with psi2 = 0.5 and every other chapter whole, and the steel chapter
// reduced a lone variable action by psi0 = 0.8 where the geotechnical chapters took it whole
// (seeds 15, 22, 24, 203, 205, 1980, 2068 and 100554), until one rule per design situation
// held in every chapter. A table whose value filled its column printed it against the one
// before ("7.95-11159.91", seeds 74, 1043, 1980, 2068, 70598 and 78654) until every table kept
// a blank between its columns.
// The anchored Blum feet of seeds 4, 24, 135, 2068 and 100554 had two systems too, until the
// steel and sinking chapters took the earth-resistance check's. The soldier-pile walls of
// seeds 1980, 3036 and 72681 keep two sets of loads: the design takes the load figure above
// the excavation alone, the earth-resistance check (EAB EB 15) the active pressure below it
// as well (anchor 1 of seed 3036's Blum stage 53.29 kN/m in the steel chapter, 53.43 in the
// check; 23.69 and 23.95 in seed 72681's fixity); the check's chapter says its forces are its
// own, and with the design on the check's loads every chapter gave the same forces.
constexpr const char* kRockFoot =
    "foot on rock or free: one collective's anchor apart in the earth-resistance and sinking chapters, to trace";
constexpr ExpectedFailure kExpectedFailures[] = {
    // Seed 101903's second stage (BS-T, foot on rock): anchor 1 of LK 1 is -31.26 kN/m in the
    // earth-resistance chapter and -25.14 in the sinking chapter; seeds 100074 (stage 3, 47.83
    // against 49.00), 100152 (stage 3, 103.67 against 104.12), 100202 (stage 3, -48.47 against
    // -47.96) and 100721 (stage 2, 116.25 against 116.76) the same, 0.4 to 2.4 % apart.
    {100074, "chapters", nullptr, "Aushub 3: ", kRockFoot},
    {100152, "chapters", nullptr, "Aushub 3: ", kRockFoot},
    {100202, "chapters", nullptr, "Aushub 3: ", kRockFoot},
    {100721, "chapters", nullptr, "Aushub 2: ", kRockFoot},
    {101903, "chapters", nullptr, "Aushub 2: ", kRockFoot},
    // Seed 100725's first stage (free support, 90 % fixity, a rigid anchor 1.7 m above the
    // excavation): the free root lies 3 cm below the excavation with a foot rotation of
    // +7.5e-6, which passes through nil and the target at 4.08 m; with the anchor 1 cm lower
    // it is -1.4e-5 and grows with the depth (-2e3 at 44 m), so that no depth reaches the
    // target and the stage is refused.
    {100725, "switch", "anchor[2].level+0.01", "den Einspanngrad 90.00 %",
     "fixity of a free support whose foot rotation is next to nil and changes its sign, to mend in the fixity search"},
};

// Walls the program refuses, each with the cause its box names; any other outcome fails.
struct ExpectedRefusal {
  std::uint64_t seed;
  const char* cause;  // a text of the box
};
constexpr ExpectedRefusal kRefusals[] = {
    // Free support under a trapezoid redistributed to the anchor: the foot shear force is
    // positive 1 cm below the excavation and grows with depth (6.6 kN/m at 3.71 m).
    {1039, "nirgends negativ: / die Anker und Steifen halten den Aushubzustand ohne"},
};

// The walls of seeds 24, 1007, 1041, 1489 and 2260 as they were drawn before the figures the
// engineer defines had their own kinks and ratio: the first stage's figure with z1 = z2 = 0
// and f = 0. A trapezoid of no kinks is the triangle from the head down to nil at the
// excavation, a rectangles figure has no area; the searches and messages below were traced
// on those walls.
constexpr const char* kFigureUnset = "stage[1].z1*0;stage[1].z2*0;stage[1].f*0";

// Sheet-pile, soldier-pile and bored-pile walls under the three standards, cantilevers
// after Blum and anchored or strutted walls on free earth support, with strips and blocks,
// berms, ground water and seepage, in every design situation, and the redistribution figures
// the engineer defines (24: a trapezoid on an anchored Blum stage, 1007: two rectangles on
// free support); each within seconds.
// Seed 54's neighbours (a level moved by one centimetre, a strip load times 1.1) led the free
// support's secant up to the excavation level, where the root lies 5.8 m below it; seed 1043's
// Blum rows closed in on a depth at which the fixed-foot moment jumped (-17.9 to 76.0 kNm/m
// within a millimetre at 22.43 m), the short element of seed 1339 below: both have a design
// like their neighbours.
// Seed 2263's second stage is strutted and after Blum: in half of its collectives the fixed
// foot's moment stays between 0 and +1 kNm/m from 5.3 to 5.7 m and never takes the deepening
// sign; their steps never shrank and ended 1.6 m from their last trial, which made the foot,
// and the pit 0.5 m deeper (whose collectives all turn) got a higher one (7.73 -> 7.44 m).
// Seed 1479's first stage with the surcharge times 1.1 ends its partial fixity at 7.068 m,
// 1.6 mm below a load's boundary: the element between them made the solver drop the toe as a
// mechanism, and the earth-resistance, vertical-force and deformation checks were not made
// (their tables printed an anchor force of 14.57 kN/m beside the wall's 61.80).
// Seed 2068's second stage is a cantilever after Blum, 15.3 m embedded: its governing
// collective met the moment bound at 21.080 m and stood at the step after it, 7.8 mm deeper;
// with the strip times 1.1 it met the bound at 21.084 m and stood 2 mm shallower, so more load
// gave a shorter wall (t1 15.30 -> 15.29 m).
// Seed 2954's third stage has a pressure ordinate 3 mm above its foot: the element there made
// the row of the foot singular by the solver's old bound with phi of the deepest layer times
// 1.005 (its earth-resistance check not made, the anchor 201.9 -> 108.4 kN/m from a row set
// to zero). Seed 1339's first stage (a bored-pile wall, strut at 1.3 m, free support): with phi
// times 1.005 a strip's band edge, 4.8 m tan(phi) = 2.1999 m, fell a fraction of a millimetre
// above the water level at 2.20 m; the element between them left the elimination too few
// digits of the wall (the foot's shear force at the first trial -8.03 instead of -9.56 kN/m,
// t1 1.39 -> 1.56 m). Load ends within a millimetre of a node now take that node. Seed 1980's first stage is lengthened for its earth-resistance check across a
// layer boundary at which the utilisation turns (1.0003 there, the foot 0.86 m below): the
// chapter names the boundary, and phi times 1.005, which holds there, moves the foot up to it.
// Seed 2597's second stage (anchored, 40 % fixity) has two collectives that reach their free
// depth within 3 cm of each other with foot rotations of 2.17 and 2.60 mrad: the target of the
// fixity was a percentage of whichever the free search's last trial had, and an anchor 1 cm
// lower moved the stage's t1 from 1.88 to 2.02 m (half of it: 1.87 m).
// Seeds 3036 and 3043: the steel check's governing point in stage 3 has its shear stress at
// half the shear resistance, where the rule the chapter names adds the equivalent stress
// (DIN EN 1993-1-1, 1.324 -> 1.214 with phi of layer 2 x 1.005; DIN 18800-1, 0.738 -> 0.815
// with the pit 1 cm deeper): each u follows from its point's stresses, which move little.
// Seed 3886's first stage (a soldier-pile wall, 0.69 m embedded on free support) is lengthened
// to the first whole centimetre that holds its earth-resistance check, 2.89 m with
// u = 0.999998; u falls by 6 % per centimetre there, and gamma of layer 1 times 1.0025 lifts
// it to 1.0003 at 2.89 m, so the foot goes to 2.90 m with u = 0.939: the chapter prints the
// centimetre above the foot and its u, and at the same depth the two walls agree.
// Seeds 100348, 100570 and 100925 are walls of the extended draws: a finite block below its
// reference with H on it, rigid struts, a given foot, the allowance by rule and spaced bored
// piles; two berms with a load on one, H on a strip and a terrain slope; the front water
// alone and above the pit floor. Seeds 100554 and 100918 keep two faults the campaign found
// (kExpectedFailures).
// Seeds 100069, 100074, 100152, 100202, 100720, 100721, 100918, 101492, 101903, 102859 and
// 103218 (stored): the deep slip joint's u stepped by 5 to 35 % under a change of 0.5 % or
// 1 cm, and by all of it or nothing at half the change, in stages on rock (foot horizontally
// fixed, embedment given): the shear of the free toe below the check's foot support, nil to
// the last digits, took the slip line's start to the toe or to the support by the sign of its
// round-off (see TheDeepSlipJointOfARockFootStartsWhereTheShearChangesItsSign). Seed 101734
// (stored; a block 4.70 m deep and 4.30 m long at the wall, H on it): 1 cm from the wall its
// figure took the line load's coefficient, at the wall the unbounded load's (0.355 and 0.252),
// and the strut stepped 88.30 -> 95.95 kN/m (see BlockLoadAtTheWallCarriesTheWedgesTotal).
// Seeds 101376 and 102456 (stored) jumped in the campaign and keep every property on this
// tree. Seed 100725 (stored) keeps a design lost within 1 cm (kExpectedFailures).
// Seed 3993's fourth stage (soldier piles, Blum foot, the anchor 2.0 m above the excavation
// under an 8.7 m cantilever) needs next to no earth resistance: its check's sum passes through
// zero under gamma of layer 2 x 1.005 (the table's u -0.15 -> 0.09, the summary's 0 -> 0.092),
// and with the pit 0.5 m deeper z0 stays (11.31 -> 11.33 m) while the allowance 0.2 t1
// shrinks, so z_F rises (11.43 -> 11.36 m).
// Seeds 72681 and 74043 (stored): the first stage, on free support with 60 % and 90 % fixity,
// is held by its rows at every depth with the pit at 2.00 m (3.20 m) and was refused ("give
// the foot"), while 1 cm deeper the free root lies just below the excavation and the fixity
// gave t1 = 0.79 m (1.34 m): the fixity's search now starts at the excavation where the rows
// hold the stage (t1 0.76 m, 1.33 m).
// Seeds 72557, 71883, 78654, 71075 and 75506 (stored) after Blum: a dip of the clamp moment to
// within the search's bound of zero (72557, 71883: the root jumped by 0.1 m and then the stage
// was refused, see BlumsDepthFollowsTheMomentAcrossADipWithinTheBound), a search that crept
// (78654), and searches that stopped anywhere within the bound (71075: z0 3.92 -> 3.96 m for
// 1 mm more pit; 75506: the earth-resistance u 0.830 -> 0.893 for 2.5 mm) until the root was
// closed in to a millimetre.
// Seed 78654 (stored), the fourth stage with phi of layer 3 x 1.005: a collective's clamp
// moment fell with the lifting sign towards its first turn at 14.3 m, and the search halved
// its step at every such trial, 2, 1, 0.5, ... m from 10.3 m, a sum that never passes 14.3
// m; the moment was still +2.45 kNm/m there, so the row crept on to its step bound and asked
// for no depth while its root lay at 22.4 m, and the earth-resistance check, which takes
// every collective, lengthened Blum's foot from 21.35 to 22.21 m without a reason. The trial
// now goes past the root that the last two trials point to.
// Seed 102464 (stored, a bored-pile wall at 70 % fixity below a slope of 26 degrees beyond a
// berm, the layer below 4.1 m at phi 21.5): the crossing of the slope's pressure lines in
// that layer lay within half a millimetre of the trial foot in a millimetre of foot depths,
// where the layer was taken beyond the crossing from its top down (e_ah at 4.1 m 173.5 ->
// 116.9 kN/m2 and the foot rotation 2.82 -> 0.27 for 0.4 mm), and the surcharge x 1.1 gave
// t1 8.26 -> 7.11 m where the fixity search met that millimetre; it is 8.52 m now.
// Seed 79511 (stored), the second stage with phi of layer 2 + 1: the free root rises to the
// layer boundary at 5.60 m, where the foot shear force peaks at +0.92 kN/m (the seed's own
// -1.19 kN/m, its root 8.12 m), and the 30 % fixity below it lies at 8.97 m against 8.68 m:
// the chapter names the boundary root (TheFreeEarthSupportIsTheFirstRootWhateverTheNeighbour).
// Seeds 100286, 101497, 101561, 101711 and 101997 (stored) are Blum walls with the minimum
// earth pressure on, reported with Blum's depth lengthened for its earth-resistance check and
// no reason named; on this tree their Blum depths hold the check unlengthened.
// Seeds 70598, 73451, 75584 and 76032 (stored): a berm whose slope lies within a fraction of a
// degree of phi, so that phi x 1.005 (or the seed itself) crosses it; the figure of the loads
// beyond the berm stepped there (see ALoadBeyondABermCutAtTheSoilsAngleLoadsTheWallContinuously).
// Seeds 100569, 101387 and 103198 (stored) each list a strip whose removal changed none of
// the stage's largest forces and moments. 100569's strip (2.50 m behind the wall, 1.10 m
// wide) stands on the terrain slope of 26 degrees: its piece was given the rise of the whole
// slope up to its far point (0.98 m over its 1.10 m, 42 degrees, steeper than phi), took no
// pressure in any collective and was lost from stage 1 on, while its own table printed 3.59
// kN/m. 101387's block changes anchor 1 by 4.6 kN/m in the collectives that hold it while
// others govern the stage's largest, 103198's block 4.40 m away (0.04 kN/m) the foot's force
// by 0.02 kN/m: both act, seen in each collective's support reactions.
constexpr std::uint64_t kFixedSeeds[] = {102, 203, 8,   15,   40,   48,   74,  224, 163,
                                         185, 245, 143, 193,  215,  87,   97,  194, 205,
                                         201, 4,   135, 22,   54,   2263, 24,  1043, 1039,
                                         1007, 1479, 2068, 2954, 1980, 2597, 1339, 3036,
                                         3043, 3886, 3993, 3757, 72681, 74043, 72557, 71883,
                                         78654, 71075, 75506, 70598, 73451, 75584, 76032,
                                         100348, 100570, 100925, 100554, 100918, 100069,
                                         100074, 100152, 100202, 100720, 100721, 101492,
                                         101903, 102859, 103218, 101734, 101376, 102456,
                                         100725, 79511, 102464, 100286, 101497, 101561,
                                         101711, 101997, 100569, 101387, 103198};

bool matches(const ExpectedFailure& e, const PropertyFailure& f) {
  return e.seed == f.seed && f.property == e.property &&
         (e.change == nullptr || f.change == e.change) &&
         f.values.find(e.values) != std::string::npos;
}

class FixedSeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(FixedSeed, KeepsEveryProperty) {
  const auto refusal = std::find_if(std::begin(kRefusals), std::end(kRefusals),
                                    [](const ExpectedRefusal& r) { return r.seed == GetParam(); });
  const WallOutcome out = Check_Wall(GetParam(), wall_maker(GetParam()), refusal == std::end(kRefusals));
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
  for (const OutcomeSwitch& s : out.switches) std::printf("outcome switch: %s\n", Describe(GetParam(), s).c_str());
  for (std::size_t k = 0; k < std::size(kExpectedFailures); ++k)
    if (kExpectedFailures[k].seed == GetParam() && !seen[k])
      ADD_FAILURE() << "seed " << GetParam() << ": the expected failure (" << kExpectedFailures[k].property
                    << ", " << kExpectedFailures[k].item
                    << ") no longer shows: its entry in kExpectedFailures goes";
  // A wall refused with a bare message is a failure unless a neighbour's design made it an
  // expected one above.
  const bool excused = std::find(seen.begin(), seen.end(), true) != seen.end();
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
// moment at that trial (its rectangles figure had no area, and the loads were no number: such
// a figure is now refused, see below), and its lists printed "-nan" in a thousand lines; with
// the figure's values entered the strut at 0.7 m holds the stage and Blum's foot lies at
// 6.33 m. Seed 1213's second stage is anchored at 3 m, and the 0.11 m embedment its clamp was
// given read u = -677 in the earth-resistance check, "erfüllt"; it now has no Blum depth, as
// before the shortcut. Whatever the outcome, no list holds such a value and no check such a
// verdict.
TEST(PropertyWalls, TheShallowestBlumTrialIsAFootOnlyWhereTheFootAloneHoldsTheWall) {
  for (const unsigned seed : {1000u, 1213u}) {
    SCOPED_TRACE(seed);
    TempDir dir("tarno-prop");
    const std::string make = kMakeWall + " " + std::to_string(seed) + " '" + dir.file("w") + "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
    const ProgramResult run = run_program(dir, dir.file("w"), script);
    // "nan" as a value of its own, as the property reads it (the lists' "zueinander" holds
    // the letters).
    const WallResult r = Read_Wall_Result(dir.file("w"), 3, run.exit_code, run.output);
    EXPECT_TRUE(r.bad_values.empty()) << r.bad_values.front();
    for (int stage = 0; stage < 3; ++stage) {
      const std::string list = dir.file("w_" + std::to_string(stage) + ".oli");
      EXPECT_EQ(Read_File_Bytes(list).find("ohne Einbindung"), std::string::npos) << list;
    }
  }
}

// One generated wall, with a change ("" for none), as the program calculates and prints it.
WallResult calculated_wall(unsigned seed, const std::string& change, int stages) {
  TempDir dir("tarno-prop");
  std::string make = wall_maker(seed) + " " + std::to_string(seed) + " '" + dir.file("w") + "'";
  if (!change.empty()) make += " '" + change + "'";
  EXPECT_EQ(std::system(make.c_str()), 0) << make;
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  return Read_Wall_Result(dir.file("w"), stages, run.exit_code, run.output);
}

// A degree of fixity p is the depth at or below the free support's at which the largest foot
// rotation of the collectives has fallen to (100 - p) % of the free support's; the shallowest
// such depth is taken, and where there is none the calculation stops and says so.
// Seed 1719's fourth stage (85 %, the anchor 1.8 m above the excavation, water behind the
// wall only) turns the foot more the deeper it goes (-0.61 mrad at the free depth 11.14 m,
// -0.56 at 11.6 m, -1.6 at 13.2 m, about -14000 at 45 m): the target -0.09 is never reached.
// The secant had walked up to the excavation and printed t1 = 0.32 m, and 0.45 m with the
// water 1 cm higher. The search walked on to 96.80 m, eleven times the pit, beam after beam;
// it ends now where the free depth lies twice the larger of the free embedment and the pit
// depth behind it, 11.14 + 2 x 8.80 = 28.74 m by hand, and its box names that range, the most
// fixity reached (7 % at 11.6 m) and what to enter instead. Seed 2260 (its trapezoid unset, see kFigureUnset) with the surcharge
// times 1.1 (65 %) reaches the target at
// z = 4.94 m below its free depth 4.78 m, and so do its neighbours with 0.5 % less or more.
// The free support's rotation is the one the search follows, at the free depth: seed 1421's
// second stage (90 %) took it from the free search's last trial and the collective with the
// smallest foot force there, 1.2e-4 and with the second anchor 1 cm lower -2.6e-4 beside a
// largest rotation of 4.5e-3; the target lay behind the start and the search ended at once,
// t1 = 2.65 m and 2.30 m.
TEST(PropertyWalls, TheFixityDepthIsTheShallowestRootOrTheCalculationSaysThereIsNone) {
  for (const char* change : {"", "water+0.01"}) {
    SCOPED_TRACE(change);
    const WallResult r = calculated_wall(1719, change, 4);
    EXPECT_FALSE(r.calculated);
    for (const char* text : {"erreicht den Einspanngrad 85.00 %: / Aushubzustand 4: Aushub 4 / Suchbereich: freie "
                             "Auflagerung bei z = ",
                             " + 2 x 8.80 m (größere von freier Einbindetiefe und Aushubtiefe); / Fußverdrehung bei "
                             "freier Auflagerung -6.",
                             " / größter erreichter Einspanngrad ",
                             " / kleineren Einspanngrad wählen, Fußlagerung frei beweglich ohne Einspanngrad / oder "
                             "nach BLUM, oder Fußpunkt vorgeben"})
      EXPECT_NE(r.message.find(text), std::string::npos) << r.message;
    if (*change == '\0') {
      EXPECT_NE(r.message.find("keine Einbindetiefe bis 28.74 m erreicht"), std::string::npos) << r.message;
      EXPECT_NE(r.message.find("freie Auflagerung bei z = 11.14 m + 2 x 8.80 m"), std::string::npos) << r.message;
      EXPECT_NE(r.message.find("größter erreichter Einspanngrad 6.84 % bei z = 11.61 m"), std::string::npos)
          << r.message;
    }
  }
  const char* const near[] = {"q*1.1;q*0.995", "q*1.1", "q*1.1;q*1.005"};
  double t1[3] = {};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(near[k]);
    const WallResult r = calculated_wall(2260, std::string(kFigureUnset) + ";" + near[k], 1);
    ASSERT_TRUE(r.calculated) << r.message;
    ASSERT_EQ(r.stages.size(), 1u);
    t1[k] = r.stages[0].t1;
  }
  EXPECT_DOUBLE_EQ(t1[1], 2.14);
  // More surcharge, no shorter embedment, and a centimetre or two for half a percent.
  EXPECT_LE(t1[0], t1[1]);
  EXPECT_LE(t1[1], t1[2]);
  EXPECT_LE(t1[2] - t1[0], 0.04);

  double anchored[2] = {};
  for (int k = 0; k < 2; ++k) {
    const char* change = k == 0 ? "" : "anchor[2].level+0.01";
    SCOPED_TRACE(change);
    const WallResult r = calculated_wall(1421, change, 2);
    ASSERT_TRUE(r.calculated) << r.message;
    ASSERT_EQ(r.stages.size(), 2u);
    anchored[k] = r.stages[1].t1;
  }
  EXPECT_NEAR(anchored[0], 2.64, 0.005);
  EXPECT_NEAR(anchored[1], anchored[0], 0.04);
}

// Blum's depth of a collective is where the fixed foot's moment turns from the deepening sign
// to the other, closed in to a millimetre; a moment that dips to within the search's residual
// bound of zero (-1 to 1 kNm/m) and rises again has its depth below the dip where it rises to
// its least + 1 kNm/m (at most 1); a collective whose moment keeps the lifting sign beyond the
// bound asks for no depth, and a stage held by an anchor or a support where no collective asks
// for one has no Blum depth (see the shallowest trial above).
// Seed 1411 (one stage, anchored at 1.7 m, pit 3.5 m): the moment has its least, +0.41 kNm/m,
// at 3.95 m: its 1.6 m steps cycled and ended on t1 = 2.11 m, then it was refused as a stage
// that asks for no depth, while 0.5 m deeper the moment turns (t1 = 1.36 m). Seed 24 (anchored
// at 1 m, pit 2 m, its trapezoid unset, see kFigureUnset) ended at the step cap with a bare
// "keine Lösung gefunden"; its least lies above the bound, and it says why it has no depth.
// Seed 72557's second stage (stored): with anchor 1 at 3.80 m a dip of -0.15 kNm/m at 5.95 m
// gave t1 = 1.35 m, 2.5 mm lower 1.24 m, 5 mm lower the dip stayed at +0.02 and the stage was
// refused; the depth now moves by millimetres across the tangency. Seed 78654's fourth stage
// (stored, phi of layer 3 x 1.004) crept 3.9 mm a step with the moment near -256 kNm/m and
// was refused after 999 steps, while x 1.0025 gave t1 = 12.09 m. With x 1.005 a collective's
// moment kept the lifting sign as it fell towards 14.30 m, the sum of its halved steps, and
// the row asked for no depth: Blum's foot came out at 21.35 m and its earth-resistance check
// lengthened it to 22.21 m; Blum's own depth holds the check now.
TEST(PropertyWalls, BlumsDepthFollowsTheMomentAcrossADipWithinTheBound) {
  const struct {
    unsigned seed;
    const char* change;
    int stage;            // 0-based
    const char* message;  // nullptr: calculated, with the stage's t1
    double t1;
  } cases[] = {
      {1411, "", 0, nullptr, 0.78},
      {1411, "stage[1].level+0.5", 0, nullptr, 1.36},
      {24, kFigureUnset, 0, "verlangt bei keiner Probetiefe bis 5.30 m eine tiefere Einbindung", 0.0},
      {24, "stage[1].z1*0;stage[1].z2*0;stage[1].f*0;stage[1].level+0.5", 0, nullptr, 0.59},
      // (The fixed set compares 72557 with the anchor 5 and 10 mm lower.)
      {72557, "", 1, nullptr, 1.47},
      {72557, "anchor[1].level+0.0025", 1, nullptr, 1.47},
      {78654, "phi[3]*1.004", 3, nullptr, 12.04},
      {78654, "phi[3]*1.005", 3, nullptr, 12.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.seed) + " " + c.change);
    const WallResult r = calculated_wall(c.seed, c.change, c.stage + 1);
    if (c.message != nullptr) {
      EXPECT_FALSE(r.calculated);
      EXPECT_NE(r.message.find(std::string("das Einspannmoment nach BLUM ") + c.message),
                std::string::npos)
          << r.message;
    } else {
      ASSERT_TRUE(r.calculated) << r.message;
      ASSERT_GT(r.stages.size(), static_cast<std::size_t>(c.stage));
      // Blum's depth to the centimetre; the earth-resistance check may add the next one.
      EXPECT_NEAR(r.stages[static_cast<std::size_t>(c.stage)].t1, c.t1, 0.0101);
      if (c.seed == 78654) {
        EXPECT_FALSE(r.stages[static_cast<std::size_t>(c.stage)].lengthened);
      }
    }
  }
}

// Seed 70598 (stored; soldier piles, one layer phi 21.0, a berm 1.00 m high on 2.60 m, its
// slope atan(1.00 / 2.60) = 21.0375 degrees, the surcharge beyond it): with phi x 1.0017 the
// slope is steeper than phi and the figure of the load beyond it ran from the slope foot's
// friction line, with x 1.0018 from its slip line; stage 1's embedment stepped (z0 7.88 ->
// 7.68 m, before the earth-resistance lengthening) where the slope's own coefficient moves
// smoothly.
TEST(PropertyWalls, ALoadBeyondABermCutAtTheSoilsAngleLoadsTheWallContinuously) {
  const WallResult steeper = calculated_wall(70598, "phi[1]*1.0017", 1);
  const WallResult flatter = calculated_wall(70598, "phi[1]*1.0018", 1);
  ASSERT_TRUE(steeper.calculated) << steeper.message;
  ASSERT_TRUE(flatter.calculated) << flatter.message;
  EXPECT_NEAR(steeper.stages[0].t1, flatter.stages[0].t1, 0.0101);
  EXPECT_NEAR(steeper.stages[0].max_moment, flatter.stages[0].max_moment, 0.005 * flatter.stages[0].max_moment);
}

// The deep slip joint of a wall on rock (horizontally fixed foot, embedment given) starts at the
// first sign change of the shear found from the foot upwards. The check's beam holds the wall
// at the passive resultant, 8.12 m in seed 103218's second stage (stored; the toe at 9.70 m),
// so the shear changes its sign there; on the free toe below it the beam leaves a shear of
// +-1e-13 kN/m, and a negative one put the slip line's start at the toe: u = 1.652 for the
// wall, 1.410 with gamma of layer 2 x 1.005 or the strip 1 cm further away. By hand from the
// governing body's printed values (LK 4, the start at 8.11 m): mögl A_h,k = E_ah - E_1h +
// sum Q_h + sum C_h = 349.31 - 487.25 + 289.57 + 0 = 151.63 kN/m, u = vorh A_h,d / mögl A_h,d =
// 213.81 / 151.62 = 1.410.
TEST(PropertyWalls, TheDeepSlipJointOfARockFootStartsWhereTheShearChangesItsSign) {
  for (const char* change : {"", "gamma[2]*1.005", "strip[1].start+0.01"}) {
    SCOPED_TRACE(change);
    const WallResult r = calculated_wall(103218, change, 3);
    ASSERT_TRUE(r.calculated) << r.message;
    EXPECT_NEAR(Summary_Value(r, "Gleitfuge", 1), 1.410, 0.0025);
  }
}

// A rectangles figure with no band between z1 and z2 and f not above 0 has no area to carry
// the resultant; the stage is refused before it is calculated, and the box names the figure
// and its values (seed 1007 as it was drawn before the figure had its values).
TEST(PropertyWalls, ARectanglesFigureWithoutAreaIsRefusedByName) {
  const WallResult r = calculated_wall(1007, kFigureUnset, 1);
  EXPECT_FALSE(r.calculated);
  EXPECT_NE(r.message.find("Aushubzustand 1: die Umlagerungsfigur \"Rechtecke, frei definiert\" hat "
                           "keine Fläche / (z1 = 0.00 m, z2 = 0.00 m, f = 0.00)"),
            std::string::npos)
      << r.message;
}

// A generated wall that the program's own input checks refuse is no wall an engineer could
// enter: the campaign names it as the generator's fault ("input") and does not count it as a
// refusal of the analysis. Seed 1007 made with its rectangles figure unset (every call of the
// generator gets kFigureUnset after its own change) is refused before its stage is calculated.
TEST(PropertyWalls, AWallTheInputChecksRefuseIsTheGeneratorsFault) {
  const std::string unset = "sh -c 'exec \"$0\" \"$1\" \"$2\" \"${3:+$3;}" + std::string(kFigureUnset) +
                            "\"' '" + kMakeWall + "'";
  const WallOutcome out = Check_Wall(1007, unset, false);
  const auto input = std::find_if(out.failures.begin(), out.failures.end(),
                                  [](const PropertyFailure& f) { return f.property == "input"; });
  ASSERT_NE(input, out.failures.end()) << "status " << out.status << ": " << out.refusal;
  EXPECT_EQ(input->change, "");
  EXPECT_NE(input->values.find("Berechnung nicht möglich: / Aushubzustand 1: die Umlagerungsfigur"),
            std::string::npos)
      << input->values;
}

// What the stage list says where the analysis has no plain answer, read from the list (in its
// code page). Seed 1479 with its surcharge times 1.1: in stage 1 the toe's element of the
// earth-resistance, vertical and deformation checks is 1.6 mm long (a load's boundary lies
// just above the foot), and the solver took the toe for a mechanism ("singulär bei x = 7.07
// [uZ]"): the checks were not made (and before that, the solver list's sheet stopped the
// calculation to wait for someone to close it). The wall is no mechanism: the three checks
// are made. Seed 1043: a Blum row's moment jumped across zero at 22.43 m, an element a
// fraction of a millimetre long at a load's end (seed 1339's fault): the moment passes zero,
// and there is no jump to name. Seed 3993's fourth stage is lengthened to a depth at which
// its earth-resistance check needs no resistance: the lengthening's sentence says so beside
// the negative ratio. Seed 1980: the lengthened foot passed a layer
// boundary at which the check nearly held. Seed 72557 (stored), anchor 1 cm lower: the second
// stage's Blum moment dips to 0.19 kNm/m, within the search's bound, and rises again.
TEST(PropertyWalls, TheStageListSaysWhatTheAnalysisCouldNotGive) {
  struct Case {
    unsigned seed;
    const char* change;
    const char* list;
    const char* text;
    int times;
  };
  const Case cases[] = {
      {1479, "q*1.1", "w_0.oli", "die Stabwerksberechnung hat keine Lösung", 0},
      {1980, "", "w_0.oli",
       " An der Schichtgrenze bei z╬\\0╬r = 5.600 m ist u = 1.0003 > 1 und nimmt darunter "
       "wieder zu: hält der Nachweis dort (etwas festerer Boden, etwas weniger Last), springt "
       "der Fußpunkt bis an die Schichtgrenze herauf.",
       1},
      {1043, "", "w_0.oli", "springt das Einspannmoment nach BLUM", 0},
      // (The list's "≤" is byte 0xF3 of the symbol font, "¾" in the code page.)
      {3993, "", "w_3.oli", "u = -0.149 ¾ 1 (kein Erdwiderstand benötigt).", 1},
      {72557, "anchor[1].level+0.01", "w_1.oli",
       " In 4 von 32 Lastkollektiven geht das Einspannmoment nach BLUM bei z = 5.95 m bis auf 0.19 "
       "kNm/m zurück (innerhalb ±1 kNm/m um null) und steigt wieder: angesetzt ist z = 6.227 m, wo "
       "es 1.00 kNm/m erreicht (kleinster Wert + 1, höchstens 1 kNm/m).",
       1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.seed);
    TempDir dir("tarno-prop");
    const std::string make = wall_maker(k.seed) + " " + std::to_string(k.seed) + " '" + dir.file("w") +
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

// The earth-resistance check's sum E_a - ΣH + C_h,d takes the horizontal line loads as it
// takes the anchors: seed 100003 (a bored-pile wall, a line load Py = 15 kN/m at the head)
// subtracted 1.30 x 15 = 19.50 kN/m in LK 5 of its first stage that the table neither printed
// nor named (56.55 from the columns, 37.05 printed). The table prints them in a column of
// their own, the sum's head names them, and every sum follows from its columns.
TEST(PropertyWalls, TheEarthResistanceSumPrintsTheLineLoadsItTakes) {
  TempDir dir("tarno-prop");
  const std::string make = kMakeWall + " 100003 '" + dir.file("w") + "'";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  const WallResult r = Read_Wall_Result(dir.file("w"), 4, run.exit_code, run.output);
  ASSERT_TRUE(r.calculated) << r.message;
  EXPECT_TRUE(r.bad_ratios.empty()) << r.bad_ratios.front();
  const std::string list = Read_File_Bytes(dir.file("w_0.oli"));
  // "Σ" is byte 0xB2 of the list's code page.
  EXPECT_NE(list.find("-\xB2" + Utf8_To_Cp850("H╬\\Linienlasten╬r+C╬\\h,d╬r")), std::string::npos);
}

// The free earth support is the first depth below the excavation at which the resistance in
// front balances the wall, wherever the search starts (seeds 1041 and 1489 with their
// trapezoids unset, see kFigureUnset). Seed 1041's first stage (anchored at
// 1 m, a cohesive soil, two strips) has a second, deeper stretch where the foot shear force
// comes back to zero: the secant that started at 1.5 times the excavation depth landed there
// or on the first root depending on the last digits: φ × 1.005 gave t1 = 0.95 m, φ × 1.006
// 0.15 m. Seed 1489's first stage is held by its anchor at every depth (the foot shear force
// never turns negative): the secant stopped wherever it came to rest, t1 0.27 m, and 0.64 m
// with the anchor turned by 0.5 %; there is no free earth support, and both say so.
// Seed 3757's first stage (anchored at 1.4 m, sand over clay from 4.70 m) has a foot shear
// force that rises through the sand and falls again in the clay: its peak is the kink at the
// boundary, -0.34 kN/m, and the first root 6.62 m. With phi of the sand x 1.0025 the peak is
// +0.84 kN/m, so the first root lies just above the boundary; the steps across it and the
// parabola through them (vertex -0.08 kN/m) passed it over and took the root 1.9 m deeper,
// t1 3.79 m. The chapter names the peak that is short of zero, and the root on the peak at
// the boundary: a little weaker sand moves it down to the next root. So does seed 79511's
// second stage (stored; 30 % fixity, the anchor at 2.0 m) with phi of the layer above the
// boundary 5.60 m + 1: the peak is +0.92 kN/m there and the root 5.57 m, where the seed's own
// root lies at 8.12 m below a peak of -1.19 kN/m; the fixity depth follows the rotation of
// either root, t1 4.07 against 3.78 m.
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
  const WallResult r = run(1041, 3, std::string(kFigureUnset) + ";phi[1]*1.005");
  ASSERT_FALSE(r.stages.empty()) << r.message;
  // φ × 1.006 and on: 0.15 m; 0.13 m since the figure of the strips beyond its slope, steeper
  // than φ, takes the slope foot's rule by the share of the slope above the friction line.
  EXPECT_NEAR(r.stages[0].t1, 0.13, 0.006);
  const WallResult sand = run(3757, 2, "phi[1]*1.0");
  ASSERT_FALSE(sand.stages.empty()) << sand.message;
  EXPECT_DOUBLE_EQ(sand.stages[0].t1, 3.83);
  EXPECT_DOUBLE_EQ(sand.stages[0].free_peak_z, 4.70);
  const WallResult stronger = run(3757, 2, "phi[1]*1.0025");
  ASSERT_FALSE(stronger.stages.empty()) << stronger.message;
  EXPECT_DOUBLE_EQ(stronger.stages[0].t1, 1.90);
  EXPECT_DOUBLE_EQ(stronger.stages[0].free_peak_z, -1.0);
  EXPECT_DOUBLE_EQ(stronger.stages[0].free_root_peak_z, 4.70);
  EXPECT_DOUBLE_EQ(sand.stages[0].free_root_peak_z, -1.0);
  const WallResult layered = calculated_wall(79511, "", 3), firmer = calculated_wall(79511, "phi[2]+1", 3);
  ASSERT_EQ(layered.stages.size(), 3u) << layered.message;
  ASSERT_EQ(firmer.stages.size(), 3u) << firmer.message;
  EXPECT_DOUBLE_EQ(layered.stages[1].t1, 3.78);
  EXPECT_DOUBLE_EQ(layered.stages[1].free_root_peak_z, -1.0);
  EXPECT_DOUBLE_EQ(firmer.stages[1].t1, 4.07);
  EXPECT_DOUBLE_EQ(firmer.stages[1].free_root_peak_z, 5.60);
  for (const char* change : {"anchor[1].angle*1.0", "anchor[1].angle*1.005"}) {
    SCOPED_TRACE(change);
    const WallResult held = run(1489, 4, std::string(kFigureUnset) + ";" + change);
    EXPECT_FALSE(held.calculated);
    EXPECT_EQ(held.message.rfind(
                  "Keine sinnvolle Lösung der Einbindetiefe gefunden / Aushubzustand 1: Aushub 1 / "
                  "Querkraft am Wandfuß von z = ",
                  0),
              0u)
        << held.message;
  }
}

// The checks are only as good as the reading: the anchored example, calculated, read back
// with the values its document prints (stage 2: "theoretische Einbindetiefe t1 = 5.77 m",
// "zF = 8.00 + 5.77 + 1.15 = 14.92 m", anchor 1 up to V_y = 276.69 kN/m in LK 8, moments down
// to -742.47 kNm/m between the result points; the summary's earth resistance 0.995 and
// 0.998), and a verdict read in every chapter that prints one. Should the lists change their
// wording, the properties would pass on nothing; this case fails instead.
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
  EXPECT_DOUBLE_EQ(s.max_moment, 742.47);
  EXPECT_DOUBLE_EQ(Summary_Value(r, "Erdwiderlager", 0), 0.994);
  EXPECT_DOUBLE_EQ(Summary_Value(r, "Erdwiderlager", 1), 0.998);
  EXPECT_DOUBLE_EQ(s.resistance_u, 1.00);  // the table's largest, to two decimals
  EXPECT_DOUBLE_EQ(s.allowance_factor, 0.2);  // "Rammtiefenzuschlag = 0.200 t1 = 1.15 m"
  EXPECT_TRUE(std::isnan(Summary_Value(r, "Gleitfuge", 0)));  // "n.e." in the cantilever stage
  for (const char* chapter : {"Stahlnachweis", "Erdwiderlager", "Vertikalkomponente", "Versinken",
                              "Gleitfuge", "Verformungen"}) {
    int found = 0;
    for (const Verdict& v : s.verdicts) found += v.chapter.find(chapter) != std::string::npos;
    EXPECT_GE(found, 1) << chapter;
  }
  // Stage 2's steel point: u = 214.02 / 355.00 = 0.60, the shear far below half.
  EXPECT_TRUE(s.steel.read);
  EXPECT_FALSE(s.steel.din18800);
  EXPECT_DOUBLE_EQ(s.steel.sigma_rd, 355.0);
  EXPECT_DOUBLE_EQ(s.steel.tau_rd, 204.96);
  EXPECT_DOUBLE_EQ(s.steel.sigma(), 214.02);
  EXPECT_DOUBLE_EQ(s.steel.tau, 1.60);
  EXPECT_DOUBLE_EQ(s.steel.sigma_v, 214.04);
  EXPECT_TRUE(r.bad_values.empty()) << r.bad_values.front();
  EXPECT_TRUE(r.bad_ratios.empty()) << r.bad_ratios.front();
  // The collectives of every chapter: LK 8 "1.35.(Lf1+Lf2)+1.5.Lf3" of the steel and the
  // earth-resistance chapters with anchor 1 at 276.69 kN/m; the load table's surcharge.
  for (const char* chapter : {"Stahlnachweis", "Nachweis des Erdwiderlagers gemäß DIN 1054:2010-12, A(9.5)"}) {
    SCOPED_TRACE(chapter);
    ASSERT_EQ(s.chapters.count(chapter), 1u);
    const ChapterCollectives& c = s.chapters.at(chapter);
    EXPECT_EQ(c.formulas.at(8), "BS-P 1.35.(Lf1+Lf2)+1.5.Lf3");
    EXPECT_DOUBLE_EQ(c.forces.at(8).at("Anker 1@2.50"), 276.69);
  }
  EXPECT_FALSE(s.blum);
  EXPECT_EQ(s.listed_loads, (std::map<std::string, double>{{"Flächenlast", 10.0}}));
}

// The steel verdict recomputed by hand from the governing point its chapter prints, by the
// rule the chapter names: u = max(|sigma| / sigma_Rd, tau / tau_Rd), and where tau > 0.5
// tau_Rd (DIN EN 1993-1-1) or sigma > 0.5 sigma_Rd and tau > 0.5 tau_Rd (DIN 18800-1) also
// sigma_v over sigma_Rd, after DIN 18800-1 over 1.1 sigma_Rd while sigma <= 0.8 sigma_Rd.
// The points of seeds 3036 and 3043 (stage 3) and their neighbours, the others made up
// around the thresholds.
TEST(WallResults, TheSteelUtilisationFollowsFromItsPointByTheNamedRule) {
  auto point = [](bool din, double rd, double tau_rd, double lo, double hi, double tau, double v) {
    return SteelPoint{true, din, rd, tau_rd, lo, hi, tau, v};
  };
  const SteelPoint en_3036 = point(false, 235.0, 135.68, -285.35, 210.74, 67.84, 308.60);
  const SteelPoint en_below = point(false, 235.0, 135.68, -285.35, 210.74, 60.0, 303.69);
  const SteelPoint en_above = point(false, 235.0, 135.68, -285.35, 210.74, 75.0, 313.53);
  const SteelPoint en_high = point(false, 235.0, 135.68, -200.0, 150.0, 70.0, 233.88);
  const SteelPoint din_3043 = point(true, 218.18, 125.97, -160.92, 104.65, 62.76, 194.20);
  const SteelPoint din_3043_deeper = point(true, 218.18, 125.97, -162.28, 105.82, 63.14, 195.69);
  const SteelPoint din_high = point(true, 218.18, 125.97, -180.0, 120.0, 70.0, 217.03);
  const struct {
    const char* what;
    SteelPoint p;
    double u;
    bool follows;
  } cases[] = {
      // tau = 67.84 is 0.5 tau_Rd as printed: either side (308.60 / 235 or 285.35 / 235).
      {"3036, tau at half", en_3036, 1.31, true},
      {"3036, tau at half", en_3036, 1.21, true},
      {"EN, tau below half", en_below, 1.21, true},
      {"EN, tau below half, sigma_v taken", en_below, 1.29, false},
      {"EN, tau above half", en_above, 1.33, true},
      {"EN, tau above half, sigma_v left out", en_above, 1.21, false},
      {"EN, sigma_v / sigma_Rd = 0.995", en_high, 1.00, true},
      {"EN, with DIN 18800's 1.1 sigma_Rd", en_high, 0.90, false},
      {"3043, tau below half", din_3043, 0.74, true},
      {"3043, sigma_v / 1.1 sigma_Rd taken", din_3043, 0.81, false},
      {"3043 1 cm deeper, tau above half", din_3043_deeper, 0.82, true},
      {"3043 1 cm deeper, sigma_v left out", din_3043_deeper, 0.74, false},
      {"DIN, sigma above 0.8 sigma_Rd", din_high, 0.99, true},
      {"DIN, sigma above 0.8 sigma_Rd, 1.1 sigma_Rd taken", din_high, 0.90, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Steel_U_Follows(c.p, c.u), c.follows) << c.what << ", u = " << c.u;

  EXPECT_TRUE(Steel_Rule_Threshold_Between(din_3043, din_3043_deeper));
  EXPECT_TRUE(Steel_Rule_Threshold_Between(en_below, en_3036));
  SteelPoint en_below_too = en_below;
  en_below_too.tau = 61.0;
  EXPECT_FALSE(Steel_Rule_Threshold_Between(en_below, en_below_too));
  // sigma across 0.8 sigma_Rd = 174.54 with tau within half: a threshold only of DIN 18800-1.
  SteelPoint din_lower = din_high, din_higher = din_high;
  din_lower.sigma_min = -170.0;
  din_lower.tau = din_higher.tau = 30.0;
  EXPECT_TRUE(Steel_Rule_Threshold_Between(din_lower, din_higher));
  din_lower.din18800 = din_higher.din18800 = false;
  EXPECT_FALSE(Steel_Rule_Threshold_Between(din_lower, din_higher));
}

// The sums and the lagging a checker recomputes from what a list prints, read from small lists
// in the program's mark-up: the earth-resistance sum E_a - ΣH_Anker + C_h,d (the anchored
// example's LK 1: 601.92 + 0.00 - 186.73 = 415.19), ΣV = E_av,k + ΣV_Anker + G (138.73 +
// 50.04 + 25.29 = 214.06 against 214.05 printed), the lagging of seed 2263 (max M_d = 2.80² ·
// 20.31 / 8 = 19.90 kNm/m, erf W = 1000 · 19.90 / 18.46 = 1078 cm³/m, erf h = sqrt(6 · 1078) =
// 80 mm), each also with one value wrong; and a table row whose numbers ran together, which
// the reader cannot read and says so.
TEST(WallResults, RecomputesSumsAndLaggingAndRefusesATokenItCannotRead) {
  const std::string table_head = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 6\n 5.000000 14.000000\n";
  const std::string resistance =
      table_head + "  LK      Ea     Ch,d    \xB2HAnker   Ea-\xB2HAnker-\xB2HLager+Ch,d   zulEp     u   \n"
                   "        kN/m     kN/m     kN/m                   kN/m     kN/m      -   \n";
  const std::string vertical =
      " Wandeigengewicht G = 25.29 kN/m (Wand bis z0 = 13.77 m)\n" + table_head +
      "  LK    Eav,k   \xB2VAnker   Bv,k       \xB2V      u   \n        kN/m     kN/m    kN/m     kN/m      -   \n";
  const std::string lagging =
      " Nadelvollholz C24: \xC0M = 1.30, kmod = 1.00 (gem. EB 88), fm,k = 24.00 MN/m2 \x88 fm,d = 18.46 MN/m2\n"
      " max eah,d = 20.31 kN/m2, l = 2.80 m \x88 max Md = l2.eah,d / 8 = 19.90 kNm/m, erf W = %s cm3/m \x88 "
      "erf h = %s mm\n";
  auto with = [](const std::string& text, const char* a, const char* b) {
    char line[400];
    std::snprintf(line, sizeof line, text.c_str(), a, b);
    return std::string(line);
  };
  const struct {
    const char* what;
    std::string list;
    bool ratio, unreadable;
  } cases[] = {
      {"earth resistance", resistance + "    1   601.92     0.00   186.73                 415.19   583.66   0.71\n#END_OF_TEXT\n", false, false},
      {"earth resistance, sum wrong", resistance + "    1   601.92     0.00   186.73                 425.19   583.66   0.73\n#END_OF_TEXT\n", true, false},
      {"vertical force", vertical + "    1   138.73   50.04    85.73   214.05   0.40\n#END_OF_TEXT\n", false, false},
      {"vertical force, G left out", vertical + "    1   138.73   50.04    75.50   188.77   0.40\n#END_OF_TEXT\n", true, false},
      {"lagging", with(lagging, "1078", "80"), false, false},
      {"lagging, W wrong", with(lagging, "1178", "84"), true, false},
      {"lagging, h wrong", with(lagging, "1078", "90"), true, false},
      {"numbers run together", table_head + "  z   M   V\n  m   kNm/m   kN/m\n     2.10   7.95-11159.91   4.90\n#END_OF_TEXT\n", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir("tarno-prop");
    dir.write("w_0.oli", c.list);
    dir.write("w_sum.oli", "\n");
    const WallResult r = Read_Wall_Result(dir.file("w"), 1, 0, "");
    EXPECT_EQ(!r.bad_ratios.empty(), c.ratio) << (r.bad_ratios.empty() ? "" : r.bad_ratios.front());
    EXPECT_EQ(!r.unreadable.empty(), c.unreadable);
  }
}

// The campaign: TARNO_PROPERTY_SEEDS="FIRST COUNT" (TARNO_PROPERTY_SECONDS: no new wall after
// that time) writes one line per wall and one per failure to TARNO_PROPERTY_OUT:
//   W <seed> <checked|refused|no-solution> <runs> <seconds> <message>
//   F <seed> <property> <change or -> <values>
//   S <seed> <change> <kind of change> <design-refused|refused-design> <the refusal's message>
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
    for (const OutcomeSwitch& s : w.switches)
      std::fprintf(out, "S %llu %s %s %s %s\n", seed, s.change.c_str(), s.kind.c_str(),
                   s.to_refused ? "design-refused" : "refused-design", s.message.c_str());
    std::fflush(out);
  }
  ASSERT_EQ(std::fclose(out), 0);
}

}  // namespace
