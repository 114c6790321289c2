// The example components under examples/, made with the program's own reader and writer:
// a wall is started from the installation's template (as the program starts a new
// component), given the values of the example and saved with Save_Input_File, so the
// files are exactly what the program itself writes.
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
#include "base/component_files.h"
#include "component/component.h"
#include "component/input_file.h"
#include "frame/program.h"
#include "loads/load_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/geometry.h"
#include "wall/profile_library.h"

namespace {

// Standards of ComponentData::standard.
constexpr int kDin1054_2005 = 1;
constexpr int kDinEn1997 = 2;
// Wall kinds.
constexpr int kSheetPile = 0, kSoldierPile = 1, kBoredPile = 2;
// Foot support of a stage.
constexpr int kBlum = 0, kFreeEarthSupport = 2;
// Check switches of the wall block: 0 wall steel, 1 and 2 always set, 3 vertical component,
// 4 earth resistance, 5 deformations, 6 deep slip joint, 7 sinking.
constexpr int kAlwaysSet = (1 << 1) | (1 << 2);
constexpr int kWallSteel = 1 << 0, kVertical = 1 << 3, kResistance = 1 << 4,
              kDeformations = 1 << 5, kSlipJoint = 1 << 6, kSinking = 1 << 7;
constexpr int kSinkingEb85 = 1 << 1;   // second word of the sheet pile
constexpr int kLaggingEb88 = 1 << 2;   // second word of the soldier pile
// Steel grades: S 355 GP of the sheet-pile list, S 235 of the soldier-pile list.
constexpr int kS355GP = 17, kS235 = 5;
constexpr int kTangent = 1;            // bored-pile arrangement "tangierend"
constexpr int kC30_37 = 9;             // in the 21 concrete classes
constexpr int kC24 = 5;                // softwood grade of the lagging
constexpr int kTrapezeFigure = 2;      // "Trapeze, Knicke am obersten und untersten Anker"
constexpr int kWallFrictionTwoThirds = 3, kWallFrictionThird = 1;

struct Soil {
  const char* name;
  double thickness, phi, gamma, gamma_buoyant, cohesion;
};

void add_layer(ComponentData& c, const Soil& s) {
  const double top = c.layers.empty() ? 0.0 : c.layers.back().bottom_level;
  Resize_Bodenschichten(c.layer_count + 1, &c.layers);
  c.layer_count += 1;
  Bodenschicht& b = c.layers.back();
  // A layer name has the width the reader gives it: padded with blanks.
  char name[Name_Field_Size];
  std::snprintf(name, sizeof name, "%-*s", Layer_Name_Width, s.name);
  Store_Name(b.name, Name_Field_Size, name);
  b.flags = 0;
  b.thickness = s.thickness;
  b.bottom_level = top + s.thickness;
  b.friction_angle = s.phi;
  b.soil_weight = s.gamma;
  b.buoyant_weight = s.gamma_buoyant;
  b.cohesion = s.cohesion;
}

Anker& add_anchor(ComponentData& c, const char* name, double level, double angle,
                  double spacing, double free_length, double bond_length) {
  Resize_Anker(c.anchor_count + 1, &c);
  Anker& a = c.anchors.back();
  Store_Name(a.name, Name_Field_Size, name);
  a.id = c.anchor_count;
  c.next_anchor_id = c.anchor_count + 1;
  a.anchor_type = 0;  // grouted anchor
  a.anchor_level = level;
  a.anchor_angle = angle;
  a.anchor_spacing = spacing;
  a.anchor_length_k = free_length;
  a.anchor_length_r = bond_length;
  a.anchor_stiffness = -1.0;
  return a;
}

Aushubzustand& stage(ComponentData& c, int i, const char* name, double level, int foot) {
  Aushubzustand& s = c.stages[static_cast<std::size_t>(i)];
  Init_Aushubzustand(&s);
  Store_Name(s.name, Name_Field_Size, name);
  s.excavation_level = level;
  s.foot_support = foot;
  s.foot_level = 0.0;
  c.stage_count = i + 1;
  return s;
}

void switch_anchor(ComponentData& c, Aushubzustand& s, int anchor) {
  s.anchor_switches[static_cast<std::size_t>(anchor)] = {c.anchors[anchor].id, 1};
}

// An action with one load case that acts in every stage of the wall; `redistribute` marks
// the load case for the earth-pressure redistribution.
Lastfall* load_case(const ComponentData& c, int type, int kind, int category, const char* action,
                    const char* name, bool redistribute) {
  static int ids = 0;
  ++ids;
  Einwirkung* a =
      Create_Einwirkung_In(Cur_Einwirkungsgruppe, type, kind, category, ids, ids, action, 0, nullptr);
  Lastfall* lf = Create_Lastfall_In(a, 0, ids, ids, name, 1, nullptr, nullptr);
  LastfallSettings* s = Get_LastfallSettings(lf);
  for (int i = 0; i < c.stage_count; ++i) s->s[kSettingAushub + i] = 1;
  if (redistribute) s->s[kSettingUmlagerung] = 1;
  return lf;
}

// A surface load q behind the wall head from `start` over `length` (unlimited for -1).
void surcharge(Lastfall* lf, double start, double length, double q) {
  LastbildDaten* d = Add_LastbildDaten(lf);
  Init_LastbildDaten(0, d);
  d->ints[kLbReference] = 1;
  d->ints[kLbLengthGiven] = length < 0.0 ? 0 : 1;
  d->values[kLbStart] = start;
  d->values[kLbLength] = length;
  d->values[kLbQ] = q;
}

// The soil's own weight and the water pressure as permanent load cases, and an unlimited
// variable surface load q behind the wall head (none when q is 0).
void loads(ComponentData& c, double q, bool redistribute) {
  Lastfall* soil = load_case(c, 0, 1, 1, "ständige Lasten"_cp, "Bodeneigengewicht", redistribute);
  Init_LastbildDaten(2, Add_LastbildDaten(soil));
  c.self_weight_load_case = 1;
  Lastfall* water = load_case(c, 0, 1, 1, "Wasserdruck", "Wasserdruck", false);
  Init_LastbildDaten(3, Add_LastbildDaten(water));
  c.water_pressure_load_case = 2;
  if (q <= 0.0) return;
  Lastfall* traffic =
      load_case(c, 1, 2, 11, "Verkehrslast", "Flächenlast"_cp, redistribute);
  surcharge(traffic, 0.0, -1.0, q);
}

bool sheet_pile(WallData& w, const char* name) {
  Read_Sheetpile_Library(nullptr);
  for (int i = 0; i < Get_Sheetpile_Count(); ++i) {
    const SpundwandProfil& p = *Get_Sheetpile_Profile(i);
    if (std::strcmp(p.name.data(), name) != 0) continue;
    w.wall_kind = kSheetPile;
    Store_Name(w.profile_name, Name_Field_Size, name);
    w.profile_index = i;
    w.profile_id = p.number;
    w.section_area = p.area;
    w.inertia_y = p.iy;
    w.modulus_y = p.modulus_y;
    w.shear_area = p.shear_area;
    w.height = p.height;
    w.weight = p.weight;
    w.single_area = p.single_area;
    w.single_modulus_y = p.single_modulus_y;
    w.single_shear_area = p.single_shear_area;
    w.single_width = p.single_width;
    w.web_thickness = p.web_thickness;
    w.flange_thickness = p.flange_thickness;
    w.profile_angle = p.beta;
    w.interlock_position = p.lock_position;
    return true;
  }
  return false;
}

bool soldier_pile(WallData& w, const char* name, double spacing) {
  Read_Rolled_Profile_Library();
  for (int i = 0; i < Get_Rolled_Profile_Count(); ++i) {
    const Walzprofil& p = *Get_Rolled_Profile(i);
    if (std::strcmp(p.name.data(), name) != 0) continue;
    w.wall_kind = kSoldierPile;
    Store_Name(w.girder_profile_name, Name_Field_Size, name);
    w.girder_profile_index = i;
    w.girder_spacing = spacing;
    w.girder_area = p.area;
    w.girder_inertia_y = p.iy;
    w.girder_modulus_y = p.modulus_y;
    w.girder_shear_area = p.shear_area;
    w.girder_height = p.height;
    w.girder_width = p.width;
    w.girder_foot_width = p.width;
    w.girder_flange_thickness = p.flange_thickness;
    w.girder_weight = p.weight;
    return true;
  }
  return false;
}

// A sheet-pile wall of S 355 GP after DIN EN 1997 with the seepage pressure and every check
// of the sheet-pile wall switched on, sinking after EB 85; w_zul in mm.
bool sheet_pile_wall(ComponentData& c, const char* profile, double allowed_deflection) {
  c.standard = kDinEn1997;
  c.din_2005_flag = 1;
  c.seepage_pressure = 1;
  c.wall_friction_active = kWallFrictionTwoThirds;
  c.wall_friction_passive = kWallFrictionThird;
  if (!sheet_pile(c.wall, profile)) return false;
  WallData& w = c.wall;
  w.steel_grade = kS355GP;
  w.sheet_pile_checks =
      kAlwaysSet | kWallSteel | kVertical | kResistance | kDeformations | kSlipJoint | kSinking;
  w.sheet_pile_options = kSinkingEb85;
  w.allowed_deflection = allowed_deflection;
  return true;
}

// Single-anchored sheet-pile wall in sand with groundwater (DIN EN 1997, BS-P). The
// deformation check (w_zul 30 mm) decides the profile: with the mobilised earth resistance
// the field between the anchor and the resultant of the earth resistance deflects 46.9 mm as
// PU 22 (I = 49 460 cm4/m) and 32.1 mm as PU 32 (72 320 cm4/m); AZ 36-700N (89 610 cm4/m)
// gives 25.9 mm.
bool spundwand_verankert(ComponentData& c) {
  if (!sheet_pile_wall(c, "AZ 36-700N", 30.0)) return false;
  add_layer(c, {"Sand", 20.0, 35.0, 19.0, 11.0, 0.0});
  // Inclined 15 degrees: the anchor's vertical component A_h tan(alpha) loads the toe (EB 85:
  // u = 0.63 under the final stage; 0.75 at 25 degrees).
  add_anchor(c, "Anker 1", 2.5, 15.0, 2.4, 12.0, 6.0);

  Aushubzustand& s1 = stage(c, 0, "Voraushub", 3.0, kBlum);
  Aushubzustand& s2 = stage(c, 1, "Endaushub", 8.0, kFreeEarthSupport);
  for (Aushubzustand* s : {&s1, &s2}) {
    s->water_level_earth_side = 3.0;
    s->water_level_air_side = 8.0;
    s->design_situation = 0;  // BS-P
  }
  switch_anchor(c, s2, 0);
  loads(c, 10.0, false);
  return true;
}

// Soldier-pile wall with timber lagging after EAB (DIN 1054:2005-01, LF 2), redistributed.
bool traegerbohlwand_eab(ComponentData& c) {
  c.standard = kDin1054_2005;
  c.din_2005_flag = 1;
  c.wall_friction_active = kWallFrictionTwoThirds;
  c.wall_friction_passive = kWallFrictionThird;
  if (!soldier_pile(c.wall, "HEB 260", 2.0)) return false;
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
  add_layer(c, {"Auffüllung"_cp, 2.0, 30.0, 18.0, 10.0, 0.0});
  add_layer(c, {"Sand", 18.0, 32.5, 19.0, 11.0, 0.0});
  add_anchor(c, "Anker 1", 2.0, 20.0, 2.0, 7.0, 5.0);

  Aushubzustand& s1 = stage(c, 0, "Voraushub", 2.5, kBlum);
  Aushubzustand& s2 = stage(c, 1, "Endaushub", 6.0, kFreeEarthSupport);
  for (Aushubzustand* s : {&s1, &s2}) s->design_situation = 1;  // LF 2
  switch_anchor(c, s2, 0);
  s2.redistribution_active = 1;
  s2.redistribution_figure = kTrapezeFigure;
  loads(c, 10.0, true);
  return true;
}

// Cantilever bored-pile wall of tangent piles, cohesive layer over sand (DIN EN 1997).
bool bohrpfahlwand_kragarm(ComponentData& c) {
  c.standard = kDinEn1997;
  c.din_2005_flag = 1;
  c.wall_friction_active = kWallFrictionTwoThirds;
  c.wall_friction_passive = kWallFrictionThird;
  WallData& w = c.wall;
  w.wall_kind = kBoredPile;
  w.pile_arrangement = kTangent;
  w.pile_diameter = 0.8;
  w.pile_spacing = 0.82;
  w.pile_ratio = 1;
  w.concrete_grade = w.concrete_grade_2 = kC30_37;
  w.bored_pile_checks = kVertical | kResistance | kDeformations;
  w.bored_allowed_deflection = 25.0;
  add_layer(c, {"Ton", 3.0, 25.0, 20.0, 10.0, 10.0});
  add_layer(c, {"Sand", 17.0, 35.0, 19.0, 11.0, 0.0});

  Aushubzustand& s1 = stage(c, 0, "Endaushub", 4.0, kBlum);
  s1.design_situation = 0;  // BS-P
  loads(c, 10.0, false);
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

Auflager& add_strut(ComponentData& c, const char* name, double level, double spring) {
  Resize_Auflager(c.support_count + 1, &c);
  Auflager& s = c.supports.back();
  Store_Name(s.name, Name_Field_Size, name);
  s.id = c.support_count;
  c.next_support_id = c.support_count + 1;
  s.kind_y = 2;  // a horizontal spring
  s.spring_y = spring;
  s.support_level = level;
  return s;
}

bool grosse_baugrube(ComponentData& c) {
  if (!sheet_pile_wall(c, "AZ 36-700N", 50.0)) return false;
  static const Soil kSoils[] = {
      {"Auffüllung"_cp, 2.0, 30.0, 18.0, 10.0, 0.0}, {"Sand", 4.0, 32.5, 19.0, 11.0, 0.0},
      {"Kies", 3.0, 37.5, 20.0, 12.0, 0.0},        {"Schluff", 3.0, 27.5, 20.0, 10.0, 5.0},
      {"Sand", 4.0, 35.0, 19.0, 11.0, 0.0},        {"Ton", 3.0, 25.0, 20.0, 10.0, 15.0},
      {"Kies", 5.0, 37.5, 20.0, 12.0, 0.0},        {"Sand", 6.0, 35.0, 19.5, 11.5, 0.0},
      {"Mergel", 10.0, 30.0, 21.0, 11.0, 20.0},    {"Sand", 40.0, 36.0, 19.5, 11.5, 0.0},
  };
  for (const Soil& s : kSoils) add_layer(c, s);
  static constexpr double kBerms[][3] = {{3.0, 4.0, 1.0}, {2.0, 3.0, 1.5}, {4.0, 6.0, 1.0}};
  for (const auto& b : kBerms) {
    Resize_Boeschungen(c.berm_count + 1, &c.berms);
    c.berm_count += 1;
    Boeschung& berm = c.berms.back();
    berm.berm_start_y = b[0];
    berm.berm_length = b[1];
    berm.berm_height = b[2];
  }
  // Row k lies at 1.5 + 2k m, its anchors 2.5 m apart, inclined by 20 degrees and long
  // enough for the deep slip joint of the final excavation; a strut level (a horizontal
  // spring) lies half-way to the next row.
  char name[Name_Field_Size];
  for (int k = 0; k < kAnchorRows; ++k) {
    std::snprintf(name, sizeof name, "Anker %d", k + 1);
    add_anchor(c, name, 1.5 + 2.0 * k, 20.0, 2.5, 28.0, 7.0);
    std::snprintf(name, sizeof name, "Steife %d", k + 1);
    add_strut(c, name, 2.5 + 2.0 * k, 2000.0);
  }
  // Stage i is excavated to 1 + i m; an anchor row or strut level takes load once the
  // excavation lies a metre below it (with half a metre the free earth support of the stage
  // below a new row finds no embedment: the row holds the wall alone). A stage that no row
  // holds yet is clamped in the soil (BLUM). The groundwater is lowered with the pit.
  for (int i = 0; i < Max_Stages; ++i) {
    std::snprintf(name, sizeof name, "Aushub %d", i + 1);
    const double level = 1.0 + i;
    Aushubzustand& s = stage(c, i, name, level, kBlum);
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
  loads(c, 10.0, false);
  // Surcharges of the site: strips behind the wall (start, length, q), each its own action.
  static constexpr double kStrips[][3] = {{0.5, 2.0, 20.0}, {3.0, 4.0, 30.0}, {8.0, 6.0, 15.0},
                                          {1.0, 10.0, 5.0}};
  for (std::size_t k = 0; k < std::size(kStrips); ++k) {
    std::snprintf(name, sizeof name, "Streifenlast %zu", k + 1);
    surcharge(load_case(c, 1, 2, 11, name, name, false), kStrips[k][0], kStrips[k][1],
              kStrips[k][2]);
  }
  return true;
}

// The template's layers, berms, anchors and supports give way to those of the example.
void clear_soil_and_anchors(ComponentData& c) {
  c.layers.clear();
  c.layer_count = 0;
  c.berms.clear();
  c.berm_count = 0;
  c.anchors.clear();
  c.anchor_count = 0;
  c.supports.clear();
  c.support_count = 0;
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
  Set_Component_Path(argv[2]);
  CurOb_Set_Component(Get_Component_Path());
  static ComponentData record;
  Cur_Component = &record;
  FILE* file = Open_Component_Input_File();  // the template, as for a new component
  if (file == nullptr) return 1;
  const int failed = Read_Input_File(file, &record);
  std::fclose(file);
  clear_soil_and_anchors(record);
  if (failed != 0 || !example->make(record)) {
    std::fprintf(stderr, "%s: the wall could not be made\n", example->name);
    return 1;
  }
  const std::string input = std::string(Get_Component_Path()) + ".INP";
  return Save_Input_File(input.c_str(), &record) == 0 ? 0 : 1;
}
