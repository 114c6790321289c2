// The example components under examples/, made with the program's own reader and writer:
// a wall is started from the installation's template (as the program starts a new
// component), given the values of the example and saved with Save_Input_File (through
// wall_builder.h), so the files are exactly what the program itself writes.
//
//   make_example_walls <example> <component>
//
// <example> is one of the names in kExamples below; <component> is the path without
// ".INP" (it must not exist yet). TARNO_HOME names the installation (data/). The largest
// wall of the benchmark, grosse_baugrube, is made the same way by make_examples.sh.
//
// The values are chosen to make realistic demonstrations, not test oracles: the soils are
// typical sand and clay values, the profiles come from the installation's libraries.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "app/libraries.h"
#include "component/component.h"
#include "platform/text/cp850.h"
#include "tools/examples/wall_builder.h"

namespace {

using namespace wall_builder;

// Steel grades: S 355 GP of the sheet-pile list, S 235 of the soldier-pile list.
constexpr int kS355GP = 17, kS235 = 5;
constexpr int kTangent = 1;            // bored-pile arrangement "tangierend"
constexpr int kC30_37 = 9;             // in the 21 concrete classes
constexpr int kMinimumAfterDin4085 = 2;  // the minimum earth pressure's computed rule
constexpr int kC24 = 5;                // softwood grade of the lagging
constexpr int kTrapezeFigure = 2;      // "Trapeze, Knicke am obersten und untersten Anker"
constexpr int kWallFrictionTwoThirds = 3, kWallFrictionThird = 1;

// A sheet-pile wall of S 355 GP after DIN EN 1997 with the seepage pressure and every check
// of the sheet-pile wall switched on, sinking after EB 85; w_zul in mm.
bool sheet_pile_wall(ComponentData& c, const char* profile, double allowed_deflection) {
  c.standard = kDinEn1997;
  c.din_2005_flag = 1;
  c.seepage_pressure = 1;
  c.wall_friction_active = kWallFrictionTwoThirds;
  c.wall_friction_passive = kWallFrictionThird;
  if (!Choose_Sheet_Pile(c.wall, profile)) return false;
  WallData& w = c.wall;
  w.steel_grade = kS355GP;
  w.sheet_pile_checks =
      kAlwaysSet | kWallSteel | kVertical | kResistance | kDeformations | kSlipJoint | kSinking;
  w.sheet_pile_options = kSinkingEb85;
  w.allowed_deflection = allowed_deflection;
  return true;
}

// Single-anchored sheet-pile wall in sand with groundwater (DIN EN 1997, BS-P). The
// deformation check (w_zul 35 mm) decides the profile: with the mobilised earth resistance,
// the wall pinned at its toe as on free earth support, the field between the anchor and the
// toe deflects about 62 mm as PU 22 (I = 49 460 cm4/m) and 42 mm as PU 32 (72 320 cm4/m);
// AZ 36-700N (89 610 cm4/m), the stiffest profile of the library, gives 34.2 mm.
bool spundwand_verankert(ComponentData& c) {
  if (!sheet_pile_wall(c, "AZ 36-700N", 35.0)) return false;
  Add_Layer(c, {"Sand", 20.0, 35.0, 19.0, 11.0, 0.0});
  // Inclined 15 degrees: the anchor's vertical component A_h tan(alpha) loads the toe (EB 85:
  // u = 0.63 under the final stage; 0.75 at 25 degrees).
  Add_Anchor(c, "Anker 1", 2.5, 15.0, 2.4, 12.0, 6.0);

  Aushubzustand& s1 = Add_Stage(c, 0, "Voraushub", 3.0, kBlum);
  Aushubzustand& s2 = Add_Stage(c, 1, "Endaushub", 8.0, kFreeEarthSupport);
  for (Aushubzustand* s : {&s1, &s2}) {
    s->water_level_earth_side = 3.0;
    s->water_level_air_side = 8.0;
    s->design_situation = 0;  // BS-P
  }
  Switch_Anchor(c, s2, 0);
  Add_Standard_Loads(c, 10.0, false);
  return true;
}

// Soldier-pile wall with timber lagging after EAB (DIN 1054:2005-01, LF 2), redistributed.
bool traegerbohlwand_eab(ComponentData& c) {
  c.standard = kDin1054_2005;
  c.din_2005_flag = 1;
  c.wall_friction_active = kWallFrictionTwoThirds;
  c.wall_friction_passive = kWallFrictionThird;
  if (!Choose_Soldier_Pile(c.wall, "HEB 260", 2.0)) return false;
  WallData& w = c.wall;
  w.girder_steel_grade = kS235;
  w.soldier_checks = kAlwaysSet | kWallSteel | kVertical | kResistance | kDeformations;
  w.soldier_design = kLaggingEb88;
  // The cantilever stage's embedment takes the active pressure below the excavation into
  // account, as its earth-resistance check does: without it the Blum depth falls short of
  // that check (u = 1.11); HEB 260 then carries the larger moment.
  c.soldier_pile_delta_eah = 1;
  w.timber_grade_lagging = kC24;
  w.girder_allowed_deflection = 30.0;
  Add_Layer(c, {"Auffüllung"_cp, 2.0, 30.0, 18.0, 10.0, 0.0});
  Add_Layer(c, {"Sand", 18.0, 32.5, 19.0, 11.0, 0.0});
  Add_Anchor(c, "Anker 1", 2.0, 20.0, 2.0, 7.0, 5.0);

  Aushubzustand& s1 = Add_Stage(c, 0, "Voraushub", 2.5, kBlum);
  Aushubzustand& s2 = Add_Stage(c, 1, "Endaushub", 6.0, kFreeEarthSupport);
  for (Aushubzustand* s : {&s1, &s2}) s->design_situation = 1;  // LF 2
  Switch_Anchor(c, s2, 0);
  s2.redistribution_active = 1;
  s2.redistribution_figure = kTrapezeFigure;
  Add_Standard_Loads(c, 10.0, true);
  return true;
}

// Cantilever bored-pile wall of tangent piles, cohesive layer over sand (DIN EN 1997).
bool bohrpfahlwand_kragarm(ComponentData& c) {
  c.standard = kDinEn1997;
  c.din_2005_flag = 1;
  c.wall_friction_active = kWallFrictionTwoThirds;
  c.wall_friction_passive = kWallFrictionThird;
  // The clay's cohesion leaves no active pressure down to 1.51 m: the minimum earth pressure
  // of cohesive soil after DIN 4085 stands in for it, with the default factor 1.35.
  c.min_pressure_mode = kMinimumAfterDin4085;
  WallData& w = c.wall;
  w.wall_kind = kBoredPile;
  w.pile_arrangement = kTangent;
  w.pile_diameter = 0.8;
  w.pile_spacing = 0.82;
  w.pile_ratio = 1;
  w.concrete_grade = w.concrete_grade_2 = kC30_37;
  w.bored_pile_checks = kVertical | kResistance | kDeformations;
  w.bored_allowed_deflection = 25.0;
  Add_Layer(c, {"Ton", 3.0, 25.0, 20.0, 10.0, 10.0});
  Add_Layer(c, {"Sand", 17.0, 35.0, 19.0, 11.0, 0.0});

  Aushubzustand& s1 = Add_Stage(c, 0, "Endaushub", 4.0, kBlum);
  s1.design_situation = 0;  // BS-P
  Add_Standard_Loads(c, 10.0, false);
  return true;
}

// The largest wall the program calculates in earnest, for the benchmark of the whole
// calculation (bench/grosse_baugrube): a deep sheet-pile excavation of 20 stages down to 20 m
// in ten layers with groundwater, three berms behind the wall, ten anchor rows and ten strut
// levels, every check of the sheet-pile wall switched on, and besides the soil's weight and
// the water pressure five variable surcharges: the STR combinations of the wall check then
// number 444, the largest set below the beam analysis's 500 load cases (a sixth surcharge
// gives 1020). More anchors per stage do not calculate: the deep slip joint tries every
// subset of the active anchors (2^n - 1 slip bodies per collective, none beyond 30 anchors).
// The wall measures the calculation and is no design: in the deep stages the sheet pile's
// tip does not carry the anchors' vertical forces (sinking) and its steel not the moments of
// the last stage.
constexpr int kAnchorRows = 10;

bool grosse_baugrube(ComponentData& c) {
  if (!sheet_pile_wall(c, "AZ 36-700N", 50.0)) return false;
  static const Soil kSoils[] = {
      {"Auffüllung"_cp, 2.0, 30.0, 18.0, 10.0, 0.0}, {"Sand", 4.0, 32.5, 19.0, 11.0, 0.0},
      {"Kies", 3.0, 37.5, 20.0, 12.0, 0.0},        {"Schluff", 3.0, 27.5, 20.0, 10.0, 5.0},
      {"Sand", 4.0, 35.0, 19.0, 11.0, 0.0},        {"Ton", 3.0, 25.0, 20.0, 10.0, 15.0},
      {"Kies", 5.0, 37.5, 20.0, 12.0, 0.0},        {"Sand", 6.0, 35.0, 19.5, 11.5, 0.0},
      {"Mergel", 10.0, 30.0, 21.0, 11.0, 20.0},    {"Sand", 40.0, 36.0, 19.5, 11.5, 0.0},
  };
  for (const Soil& s : kSoils) Add_Layer(c, s);
  static constexpr double kBerms[][3] = {{3.0, 4.0, 1.0}, {2.0, 3.0, 1.5}, {4.0, 6.0, 1.0}};
  for (const auto& b : kBerms) Add_Berm(c, b[0], b[1], b[2]);
  // Row k lies at 1.5 + 2k m, its anchors 2.5 m apart, inclined by 20 degrees and long
  // enough for the deep slip joint of the final excavation; a strut level (a horizontal
  // spring) lies half-way to the next row.
  char name[Name_Field_Size];
  for (int k = 0; k < kAnchorRows; ++k) {
    std::snprintf(name, sizeof name, "Anker %d", k + 1);
    Add_Anchor(c, name, 1.5 + 2.0 * k, 20.0, 2.5, 28.0, 7.0);
    std::snprintf(name, sizeof name, "Steife %d", k + 1);
    Add_Strut(c, name, 2.5 + 2.0 * k, 2000.0);
  }
  // Stage i is excavated to 1 + i m; an anchor row or strut level takes load once the
  // excavation lies a metre below it (with half a metre the free earth support of the stage
  // below a new row finds no embedment: the row holds the wall alone). A stage that no row
  // holds yet is clamped in the soil (BLUM). The groundwater is lowered with the pit.
  for (int i = 0; i < Max_Stages; ++i) {
    std::snprintf(name, sizeof name, "Aushub %d", i + 1);
    const double level = 1.0 + i;
    Aushubzustand& s = Add_Stage(c, i, name, level, kBlum);
    s.water_level_earth_side = 4.0;
    s.water_level_air_side = std::max(4.0, level + 0.5);
    s.design_situation = i < 10 ? 0 : 1;  // BS-P, then BS-T
    for (int k = 0; k < kAnchorRows; ++k) {
      const Anker& a = c.anchors[static_cast<std::size_t>(k)];
      const bool anchor_on = a.anchor_level + 1.0 <= level;
      s.anchor_switches[static_cast<std::size_t>(k)] = {a.id, anchor_on};
      const Auflager& t = c.supports[static_cast<std::size_t>(k)];
      const bool strut_on = t.support_level + 1.0 <= level;
      s.support_switches[static_cast<std::size_t>(k)] = {t.id, strut_on};
      if (anchor_on || strut_on) s.foot_support = kFreeEarthSupport;
    }
  }
  Add_Standard_Loads(c, 10.0, false);
  // Surcharges of the site: strips behind the wall (start, length, q), each its own action.
  static constexpr double kStrips[][3] = {{0.5, 2.0, 20.0}, {3.0, 4.0, 30.0}, {8.0, 6.0, 15.0},
                                          {1.0, 10.0, 5.0}};
  for (std::size_t k = 0; k < std::size(kStrips); ++k) {
    std::snprintf(name, sizeof name, "Streifenlast %zu", k + 1);
    Add_Surface_Load(Add_Load_Case(c, 1, 2, 11, name, name, false), kStrips[k][0], kStrips[k][1],
              kStrips[k][2]);
  }
  return true;
}

struct Example {
  const char* name;
  bool (*make)(ComponentData&);
};

constexpr Example kExamples[] = {
    {"spundwand_verankert", spundwand_verankert},
    {"traegerbohlwand_eab", traegerbohlwand_eab},
    {"bohrpfahlwand_kragarm", bohrpfahlwand_kragarm},
    {"grosse_baugrube", grosse_baugrube},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <example> <component>\n", argv[0]);
    return 2;
  }
  const Example* example = nullptr;
  for (const Example& e : kExamples)
    if (std::strcmp(e.name, argv[1]) == 0) example = &e;
  if (example == nullptr) {
    std::fprintf(stderr, "unknown example: %s\n", argv[1]);
    return 2;
  }
  Register_Libraries();
  static ComponentData record;
  if (!Start_From_Template(argv[2], record) || !example->make(record)) {
    std::fprintf(stderr, "%s: the wall could not be made\n", example->name);
    return 1;
  }
  return Save_Component(record) ? 0 : 1;
}
