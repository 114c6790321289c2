// Walls drawn from a seed, their changes, and the record built from them (see
// wall_generator.h).
#include "tools/properties/wall_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "loads/load_model.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "platform/text/cp850.h"
#include "tools/examples/wall_builder.h"
#include "wall/profile_library.h"

using namespace wall_builder;

namespace {

// splitmix64: a small generator whose sequence is fixed by its definition.
struct Draws {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform(double a, double b) {
    return a + (b - a) * static_cast<double>(next() >> 11) * 0x1.0p-53;
  }
  // Values as an engineer types them: rounded to `step`.
  double typed(double a, double b, double step) { return std::round(uniform(a, b) / step) * step; }
  int pick(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }
};

// The grades the examples use: S 355 GP of the sheet-pile list, S 235 of the soldier-pile
// list, C 30/37, softwood C 24; bored piles tangent.
constexpr int kS355GP = 17, kS235 = 5, kC30_37 = 9, kC24 = 5, kTangent = 1;
constexpr double kNoWater = 99.0;
// The action kinds of the load editor that open the accidental and the earthquake situations.
constexpr int kAccidental = 6, kEarthquake = 7;

LayerPlan draw_layer(Draws& d, bool last) {
  LayerPlan l{};
  l.thickness = last ? 40.0 : d.typed(1.0, 5.0, 0.1);
  if (d.chance(0.35)) {  // cohesive: clay, silt, marl
    l.phi = d.typed(20.0, 30.0, 0.5);
    l.cohesion = d.typed(2.0, 25.0, 1.0);
    l.gamma = d.typed(19.0, 21.5, 0.5);
    l.gamma_buoyant = d.typed(9.0, 11.5, 0.5);
  } else {  // sand and gravel
    l.phi = d.typed(27.5, 37.5, 0.5);
    l.cohesion = 0.0;
    l.gamma = d.typed(17.0, 20.0, 0.5);
    l.gamma_buoyant = d.typed(9.0, 12.0, 0.5);
  }
  return l;
}

// Rows of anchors and struts lie at least a metre apart, as an engineer sets them.
bool room_for_row(const WallPlan& w, double level) {
  for (const AnchorPlan& a : w.anchors)
    if (std::fabs(a.level - level) < 1.0) return false;
  for (const SupportPlan& s : w.supports)
    if (std::fabs(s.level - level) < 1.0) return false;
  return true;
}

bool anchored(const WallPlan& w, int stage) {
  for (const AnchorPlan& a : w.anchors)
    if (a.first_stage <= stage) return true;
  for (const SupportPlan& s : w.supports)
    if (s.first_stage <= stage) return true;
  return false;
}

// The first stage that lies a metre below the level at least (the row is set once the
// excavation has passed it); -1 when none does.
int first_stage_below(const WallPlan& w, double level) {
  for (std::size_t i = 0; i < w.stages.size(); ++i)
    if (w.stages[i].level >= level + 1.0) return static_cast<int>(i);
  return -1;
}

// The place of a value a change names: "phi[2]", "anchor[1].level", "stage[1].z1", "q", ...
// (1-based).
double* value_at(WallPlan& w, const std::string& what) {
  char field[32] = {}, sub[32] = {};
  int index = 0;
  if (std::sscanf(what.c_str(), "%31[a-z][%d].%31[a-z0-9]", field, &index, sub) < 1) return nullptr;
  const std::string f = field, s = sub;
  const auto at = [&](auto& v) -> decltype(&v[0]) {
    return index >= 1 && index <= static_cast<int>(v.size()) ? &v[static_cast<std::size_t>(index - 1)]
                                                               : nullptr;
  };
  if (f == "q") return &w.surcharge;
  if (f == "water") return w.water_behind < kNoWater ? &w.water_behind : nullptr;
  if (f == "phi" || f == "gamma" || f == "c" || f == "gammab" || f == "d") {
    LayerPlan* l = at(w.layers);
    if (l == nullptr) return nullptr;
    if (f == "gammab") return &l->gamma_buoyant;
    if (f == "d") return &l->thickness;
    return f == "phi" ? &l->phi : f == "gamma" ? &l->gamma : &l->cohesion;
  }
  if (f == "support") {
    SupportPlan* t = at(w.supports);
    if (t == nullptr) return nullptr;
    return s == "level" ? &t->level : s == "k" && t->spring > 0.0 ? &t->spring : nullptr;
  }
  if (f == "strip") {
    StripPlan* t = at(w.strips);
    if (t == nullptr) return nullptr;
    return s == "start" ? &t->start : s == "q" ? &t->q : nullptr;
  }
  if (f == "anchor") {
    AnchorPlan* a = at(w.anchors);
    if (a == nullptr) return nullptr;
    if (s == "k") return a->stiffness > 0.0 ? &a->stiffness : nullptr;
    return s == "level" ? &a->level : s == "angle" ? &a->angle : nullptr;
  }
  if (f == "stage") {
    StagePlan* t = at(w.stages);
    if (t == nullptr) return nullptr;
    if (s == "fixity") return &t->fixity;
    return s == "level" ? &t->level : s == "z1" ? &t->z1 : s == "z2" ? &t->z2 : s == "f" ? &t->f : nullptr;
  }
  return nullptr;
}

std::string indexed(const char* field, std::size_t i, const char* sub = nullptr) {
  char text[48];
  if (sub != nullptr)
    std::snprintf(text, sizeof text, "%s[%zu].%s", field, i + 1, sub);
  else
    std::snprintf(text, sizeof text, "%s[%zu]", field, i + 1);
  return text;
}

// What engineers enter besides the basic wall, in the ranges of the dialogs and of practice:
// drawn from a stream of its own after everything else, so that the basic wall of a seed is
// the one it was before. Each range lies within the field's own range (value_ranges.h, the
// dialogs' clamps) and within what the values of practice named beside it. The wall face
// has no inclination to draw: the record holds none, and the earth-pressure model is built
// with a vertical face.
void draw_extended(Draws& d, WallPlan& w) {
  const double final_level = w.stages.back().level;
  // Ground water in front of the wall alone (a pit flooded or kept wet, the soil behind
  // drained), or above the pit floor where the pit is not pumped down to it.
  if (w.water_behind >= kNoWater && d.chance(0.12)) {
    w.water_front = 0.0;
    w.water_front_above = d.typed(0.0, 1.0, 0.1);
  } else if (w.water_front < kNoWater && d.chance(0.4)) {
    w.water_front_above = d.typed(0.1, 1.0, 0.1);
  }
  // Residual water in a pit not pumped dry lies a few decimetres up to a metre above its floor.
  // A strut that the engineer takes as rigid (a concrete slab, a waling on the opposite wall).
  for (SupportPlan& t : w.supports)
    if (d.chance(0.3)) t.spring = -1.0;
  // Berms: the first anywhere from the wall's edge to 2 m behind it, a second behind it (a
  // second terrace 0.5 to 2 m further back, 1.5 to 3.5 m wide and 0.5 to 1.5 m high, about
  // the first one's size).
  if (!w.berm && d.chance(0.1)) w.berm = true;
  if (w.berm && d.chance(0.5)) w.berm_start = d.typed(0.0, 2.0, 0.1);
  if (w.berm && d.chance(0.3))
    w.more_berms.push_back({d.typed(0.5, 2.0, 0.1), d.typed(1.5, 3.5, 0.1), d.typed(0.5, 1.5, 0.1)});
  const int berms = w.berm ? 1 + static_cast<int>(w.more_berms.size()) : 0;
  for (StripPlan& t : w.strips) {
    // A block of finite length (a foundation 1 to 5 m long) at up to a metre below its
    // reference (a footing's depth), and a horizontal load on a load of given length (braking,
    // a crane's slewing) of 2 to 15 kN/m.
    if (t.block && d.chance(0.5)) t.block_length = d.typed(1.0, 5.0, 0.1);
    if (t.block && d.chance(0.5)) t.depth = d.typed(0.1, 1.0, 0.1);
    if ((!t.block || t.block_length > 0.0) && d.chance(0.25)) t.h = d.typed(2.0, 15.0, 1.0);
    // A load on a berm, from its top edge.
    if (berms > 0 && d.chance(0.3)) {
      t.berm = 1 + d.pick(berms);
      t.start = d.typed(0.0, 3.0, 0.1);
    }
  }
  // The terrain beyond the berms rising at a slope below the top layer's friction angle (an
  // embankment of 5 to 30 degrees, at most phi - 2 so that it stands), its edge 1 to 6 m behind
  // the wall.
  if (d.chance(0.15)) {
    w.terrain_angle = d.typed(5.0, std::max(5.0, std::min(w.layers.front().phi - 2.0, 30.0)), 1.0);
    w.terrain_edge = d.typed(1.0, 6.0, 0.5);
  }
  // A line load at the head (a barrier, a crane rail's waling): up to 0.5 m below it, 5 to
  // 30 kN/m horizontal and up to 30 kN/m vertical.
  if (d.chance(0.15)) w.lines.push_back({d.typed(0.0, 0.5, 0.1), d.typed(5.0, 30.0, 1.0), d.typed(0.0, 30.0, 5.0)});
  for (std::size_t i = 0; i < w.stages.size(); ++i) {
    StagePlan& t = w.stages[i];
    // A given foot, free or held horizontally (on rock), only where a row holds the stage:
    // neither holds a cantilever. It lies 1.5 to 5 m below the excavation, the embedment of
    // held walls. The allowance is the waterfront recommendations' rule or a factor of t1 up
    // to 0.3 (the dialog takes 0 to 1; 0.2 is the usual one for Blum's foot).
    if (anchored(w, static_cast<int>(i)) && d.chance(0.1)) {
      t.foot = d.chance(0.8) ? 3 : 1;
      t.foot_level = t.level + d.typed(1.5, 5.0, 0.1);
    }
    if (d.chance(0.2))
      t.allowance_mode = 1;
    else if (d.chance(0.3))
      t.allowance_factor = d.typed(0.0, 0.3, 0.05);
  }
  // Approach 6 between the active pressure and that at rest: F from 0.25 to 0.75 (the dialog
  // takes 0 to 1; approaches 2 to 4 are its fixed quarters).
  if (d.chance(0.1)) {
    w.design_pressure = 6;
    w.pressure_factor = d.typed(0.25, 0.75, 0.05);
  }
  // Compaction pressure after DIN 4085 of a backfill compacted in layers, e_v of light to
  // medium compaction plant.
  if (d.chance(0.1)) {
    w.compaction = true;
    w.yielding = d.chance(0.5);
    w.compaction_ev = d.typed(10.0, 40.0, 1.0);
  }
  // Other grades: S 240 GP to S 430 GP for sheet piles, S 235 to S 355 for soldier piles,
  // timber C20 to C30, C25/30 to C35/45 for bored piles.
  if (d.chance(0.4)) {
    static const int kSheet[] = {14, 15, 16, 18, 19}, kRolled[] = {6, 7}, kConcrete[] = {8, 10},
                     kTimber[] = {3, 7};
    if (w.kind == kSheetPile) w.steel_grade = kSheet[d.pick(5)];
    if (w.kind == kSoldierPile) w.steel_grade = kRolled[d.pick(2)];
    if (w.kind == kSoldierPile) w.timber_grade = kTimber[d.pick(2)];
    if (w.kind == kBoredPile) w.concrete_grade = kConcrete[d.pick(2)];
  }
  // Bored piles spaced apart (the soil between arched) by a clear gap of 0.1 to 0.8 m, or
  // secant by an overlap of 0.05 to 0.2 m (the wall dialog keeps spaced piles at d + 0.01 m
  // and more, secant ones at d - 0.01 m and less).
  if (w.kind == kBoredPile && d.chance(0.5)) {
    if (d.chance(0.5)) {
      w.pile_arrangement = 0;
      w.pile_spacing = w.pile_diameter + d.typed(0.1, 0.8, 0.05);
    } else {
      w.pile_arrangement = 2;
      w.pile_spacing = w.pile_diameter - d.typed(0.05, 0.2, 0.05);
    }
  }
  (void)final_level;
}

}  // namespace

WallPlan Draw_Wall(std::uint64_t seed) {
  Draws d{seed * 0x2545F4914F6CDD1Dull + 1};
  WallPlan w;
  w.seed = seed;
  const double k = d.uniform(0.0, 1.0);
  w.kind = k < 0.45 ? kSheetPile : k < 0.75 ? kSoldierPile : kBoredPile;
  w.profile = d.pick(1 << 20);
  w.girder_spacing = d.typed(1.5, 3.0, 0.1);
  w.pile_diameter = d.typed(0.6, 1.2, 0.1);
  const double s = d.uniform(0.0, 1.0);
  w.standard = s < 0.25 ? kDin1054_1976 : s < 0.5 ? kDin1054_2005 : kDinEn1997;
  w.design_basis = d.pick(2);
  w.footing_safety = d.pick(2);
  w.passive_method = d.pick(2);
  w.wall_friction_active = d.pick(5);
  w.wall_friction_passive = d.pick(6);
  w.min_pressure_mode = d.pick(3);
  w.design_pressure = d.chance(0.5) ? 0 : d.pick(6);

  const int layers = 1 + d.pick(4);
  for (int i = 0; i < layers; ++i) w.layers.push_back(draw_layer(d, i + 1 == layers));

  const int stages = 1 + d.pick(4);
  double level = d.typed(2.0, 4.0, 0.1);
  const int situations = w.standard == kDinEn1997 ? 4 : 3;
  for (int i = 0; i < stages; ++i) {
    StagePlan t{};
    t.level = level;
    level += d.typed(1.5, 3.0, 0.1);
    // The permanent situation mostly, as in practice; the others each now and then.
    t.situation = d.chance(0.5) ? 0 : d.pick(situations);
    t.figure = d.pick(5);
    t.fixity = d.chance(0.5) ? 0.0 : d.typed(25.0, 100.0, 5.0);
    w.stages.push_back(t);
  }
  const double final_level = w.stages.back().level;

  const int anchors = d.pick(4);
  for (int i = 0; i < anchors; ++i) {
    AnchorPlan a{};
    a.level = d.typed(1.0, std::max(1.0, final_level - 1.5), 0.1);
    a.angle = d.typed(0.0, 35.0, 1.0);
    a.spacing = d.typed(1.5, 3.0, 0.1);
    a.free_length = d.typed(5.0, 15.0, 0.5);
    a.bond_length = d.typed(4.0, 8.0, 0.5);
    a.stiffness = d.chance(0.5) ? -1.0 : d.typed(5000.0, 50000.0, 1000.0);
    a.first_stage = first_stage_below(w, a.level);
    if (a.first_stage >= 0 && room_for_row(w, a.level)) w.anchors.push_back(a);
  }
  const int supports = d.pick(3);
  for (int i = 0; i < supports; ++i) {
    SupportPlan t{};
    t.level = d.typed(0.5, std::max(0.5, final_level - 1.5), 0.1);
    t.spring = d.typed(1000.0, 20000.0, 500.0);
    t.first_stage = first_stage_below(w, t.level);
    if (t.first_stage >= 0 && room_for_row(w, t.level)) w.supports.push_back(t);
  }
  std::sort(w.anchors.begin(), w.anchors.end(),
            [](const AnchorPlan& a, const AnchorPlan& b) { return a.level < b.level; });
  for (std::size_t i = 0; i < w.stages.size(); ++i) {
    StagePlan& t = w.stages[i];
    const bool held = anchored(w, static_cast<int>(i));
    t.foot = held && d.chance(0.7) ? kFreeEarthSupport : kBlum;
    t.redistribution = held && w.kind != kBoredPile && d.chance(0.4);
  }

  if (!d.chance(0.2)) w.surcharge = d.typed(5.0, 30.0, 1.0);
  const int strips = d.pick(3);
  for (int i = 0; i < strips; ++i)
    w.strips.push_back({d.typed(0.0, 5.0, 0.1), d.typed(1.0, 5.0, 0.1), d.typed(10.0, 60.0, 5.0),
                        d.chance(0.3)});
  if (d.chance(0.2)) w.front_load = d.typed(5.0, 20.0, 1.0);
  w.berm = d.chance(0.25);
  w.berm_length = d.typed(2.0, 4.0, 0.1);
  w.berm_height = d.typed(0.5, 1.5, 0.1);

  const double water = d.uniform(0.0, 1.0);
  if (water >= 0.4) w.water_behind = d.typed(1.0, final_level + 2.0, 0.1);
  if (water >= 0.7) {
    w.water_front = 0.0;  // at the excavation of each stage (see Build_Wall)
    w.seepage = d.pick(2);
  }
  // The figures the engineer defines, over the height from the head to the stage's
  // excavation (the range the stages redistribute): drawn last, so that every other value of
  // the seed stays what it was before the figures had their own.
  for (StagePlan& t : w.stages) {
    if (!t.redistribution) continue;
    if (t.figure == 1) {
      // f times the ordinate above z1 and below z2: with z2 at the excavation two rectangles
      // split about half way (the EAB's figures of a wall held high up: f above 1, the upper
      // ordinate the larger), else three; f below 1 puts the larger ordinate in the band
      // between z1 and z2, where the rows are.
      t.z1 = d.typed(0.3 * t.level, 0.6 * t.level, 0.1);
      t.z2 = d.chance(0.5) ? t.level : d.typed(t.z1 + 0.5, t.level, 0.1);
      t.f = d.chance(0.5) ? d.typed(1.2, 2.0, 0.1) : d.typed(0.5, 0.9, 0.1);
    } else if (t.figure == 3) {
      // Rising from the head to z1, constant to z2, falling to f times that ordinate at the
      // excavation (f = 0: the EAB's trapezoid of figure 2).
      t.z1 = d.typed(0.1 * t.level, 0.4 * t.level, 0.1);
      t.z2 = d.typed(t.z1 + 0.5, 0.9 * t.level, 0.1);
      t.f = d.typed(0.0, 1.0, 0.1);
    }
  }
  // The free figure's points, from the head to the excavation (the program scales them to
  // the resultant, so only their shape counts): low at the head, largest about the rows,
  // less at the excavation. Drawn after the other figures, so that a wall without a free
  // figure stays what it was.
  for (StagePlan& t : w.stages) {
    if (!t.redistribution || t.figure != 4) continue;
    const double middle = d.typed(0.3 * t.level, 0.7 * t.level, 0.1);
    t.points = {{0.0, d.typed(0.0, 10.0, 1.0)},
                {middle, d.typed(15.0, 30.0, 1.0)},
                {t.level, d.typed(5.0, 25.0, 1.0)}};
  }
  if (seed >= kExtendedSeeds) {
    Draws e{seed * 0x9E3779B97F4A7C15ull ^ 0x5EEDull};
    draw_extended(e, w);
  }
  return w;
}

std::vector<Change> Changes_Of(const WallPlan& w) {
  Draws d{w.seed ^ 0xC0FFEEull};
  std::vector<std::string> small;
  for (std::size_t i = 0; i < w.layers.size(); ++i) {
    small.push_back(indexed("phi", i) + "*1.005");
    small.push_back(indexed("gamma", i) + "*1.005");
    if (w.layers[i].cohesion > 0.0) small.push_back(indexed("c", i) + "*1.005");
  }
  if (w.surcharge > 0.0) small.push_back("q*1.005");
  for (std::size_t i = 0; i < w.strips.size(); ++i)
    small.push_back(indexed("strip", i, "start") + "+0.01");
  for (std::size_t i = 0; i < w.anchors.size(); ++i) {
    small.push_back(indexed("anchor", i, "level") + "+0.01");
    if (w.anchors[i].angle >= 1.0) small.push_back(indexed("anchor", i, "angle") + "*1.005");
  }
  for (std::size_t i = 0; i < w.stages.size(); ++i)
    small.push_back(indexed("stage", i, "level") + "+0.01");
  if (w.water_behind < kNoWater) small.push_back("water+0.01");
  // The inputs of an extended wall that the basic one never changed.
  if (w.seed >= kExtendedSeeds) {
    for (std::size_t i = 0; i < w.layers.size(); ++i) {
      small.push_back(indexed("gammab", i) + "*1.005");
      if (i + 1 < w.layers.size()) small.push_back(indexed("d", i) + "+0.01");
    }
    for (std::size_t i = 0; i < w.strips.size(); ++i) small.push_back(indexed("strip", i, "q") + "*1.005");
    for (std::size_t i = 0; i < w.anchors.size(); ++i)
      if (w.anchors[i].stiffness > 0.0) small.push_back(indexed("anchor", i, "k") + "*1.005");
    for (std::size_t i = 0; i < w.supports.size(); ++i) {
      small.push_back(indexed("support", i, "level") + "+0.01");
      if (w.supports[i].spring > 0.0) small.push_back(indexed("support", i, "k") + "*1.005");
    }
    for (std::size_t i = 0; i < w.stages.size(); ++i) {
      const StagePlan& t = w.stages[i];
      // 0.5 % less: a fixity of 100 % is the most there is.
      if (t.foot == kFreeEarthSupport && t.fixity > 0.0) small.push_back(indexed("stage", i, "fixity") + "*0.995");
      if (t.redistribution && (t.figure == 1 || t.figure == 3)) {
        small.push_back(indexed("stage", i, "z1") + "+0.01");
        small.push_back(indexed("stage", i, "z2") + "+0.01");
        if (t.f > 0.0) small.push_back(indexed("stage", i, "f") + "*1.005");
      }
    }
  }

  std::vector<Change> out;
  for (int n = 0; n < 3 && !small.empty(); ++n) {
    const std::size_t k = static_cast<std::size_t>(d.pick(static_cast<int>(small.size())));
    out.push_back({small[k], ChangeKind::Continuity});
    small.erase(small.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (w.surcharge > 0.0)
    out.push_back({"q*1.1", ChangeKind::MoreLoad});
  else if (!w.strips.empty())
    out.push_back({"strip[1].q*1.1", ChangeKind::MoreLoad});
  // The pressure of a bounded load lies between the lines at phi and 45 + phi/2 from its
  // edges (DIN 4085): a stronger soil moves it deeper, which may lengthen the embedment.
  // Only a wall without such loads gets the change of a stronger soil.
  // From phi = 30 degrees on the passive coefficients follow curved slip surfaces (the
  // stage chapter says "Erdwiderstand nach ... bei phi >= 30°"), which give less than the
  // plane ones below: a change across 30 degrees meets that rule, not the soil's strength.
  const std::size_t layer = static_cast<std::size_t>(d.pick(static_cast<int>(w.layers.size())));
  const double phi = w.layers[layer].phi;
  if (w.strips.empty() && !(phi < 30.0 && phi + 1.0 >= 30.0)) {
    out.push_back({indexed("phi", layer) + "+1", ChangeKind::StrongerSoil});
  }
  if (w.strips.empty() && w.layers[layer].cohesion > 0.0)
    out.push_back({indexed("c", layer) + "+1", ChangeKind::StrongerSoil});
  // A load further away loads the wall less and lower only on level ground. Where the ground
  // rises behind the wall (the berm 0.5 m behind it), the load further away stands on the
  // slope or the higher ground, and its pressure is that of the sloping terrain (DIN 4085:
  // the coefficient of the inclined surface, cos^2 phi where the slope is as steep as phi,
  // 0.81 against 0.36 on the level for phi = 26 degrees), which can exceed that of the same
  // load next to the wall on the level part.
  if (!w.strips.empty() && w.strips[0].start >= 0.5 && !w.berm && w.terrain_angle == 0.0)
    out.push_back({"strip[1].start*0", ChangeKind::LoadAway});
  out.push_back({indexed("stage", w.stages.size() - 1, "level") + "+0.5",
                 ChangeKind::DeeperExcavation});
  return out;
}

bool Apply_Change(WallPlan& w, const std::string& changes) {
  // Changes joined by ';' are made one after the other (to follow a failure to its cause).
  const std::size_t next = changes.find(';');
  if (next != std::string::npos)
    return Apply_Change(w, changes.substr(0, next)) && Apply_Change(w, changes.substr(next + 1));
  const std::string& change = changes;
  const std::size_t op = change.find_last_of("*+");
  if (op == std::string::npos || op == 0) return false;
  double* v = value_at(w, change.substr(0, op));
  if (v == nullptr) return false;
  const double by = std::atof(change.c_str() + op + 1);
  if (change[op] == '*')
    *v *= by;
  else
    *v += by;
  // A layer's bottom follows its thickness; the levels of a change stay the engineer's
  // two decimals.
  *v = std::round(*v * 1e6) / 1e6;
  return true;
}

bool Build_Wall(const WallPlan& w, ComponentData& c) {
  c.standard = w.standard;
  if (w.standard != kDin1054_1976) c.din_2005_flag = 1;
  c.design_basis = w.design_basis;
  c.footing_safety = w.standard == kDin1054_1976 ? w.footing_safety : 0;
  c.passive_method = w.passive_method;
  c.wall_friction_active = w.wall_friction_active;
  c.wall_friction_passive = w.wall_friction_passive;
  c.min_pressure_mode = w.min_pressure_mode;
  if (w.min_pressure_mode == 1) c.min_pressure_coefficient = 0.2;
  c.seepage_pressure = w.seepage;
  WallData& wall = c.wall;
  if (w.kind == kSheetPile) {
    Read_Sheetpile_Library(nullptr);
    const int n = Get_Sheetpile_Count();
    if (n == 0 || !Choose_Sheet_Pile(wall, Get_Sheetpile_Profile(w.profile % n)->name.data()))
      return false;
    wall.steel_grade = w.steel_grade >= 0 ? w.steel_grade : kS355GP;
    wall.sheet_pile_checks =
        kAlwaysSet | kWallSteel | kVertical | kResistance | kDeformations | kSlipJoint | kSinking;
    wall.sheet_pile_options = kSinkingEb85;
    wall.allowed_deflection = 40.0;
  } else if (w.kind == kSoldierPile) {
    Read_Rolled_Profile_Library();
    const int n = Get_Rolled_Profile_Count();
    if (n == 0 ||
        !Choose_Soldier_Pile(wall, Get_Rolled_Profile(w.profile % n)->name.data(), w.girder_spacing))
      return false;
    wall.girder_steel_grade = w.steel_grade >= 0 ? w.steel_grade : kS235;
    wall.soldier_checks = kAlwaysSet | kWallSteel | kVertical | kResistance | kDeformations;
    wall.soldier_design = kLaggingEb88;
    wall.timber_grade_lagging = w.timber_grade >= 0 ? w.timber_grade : kC24;
    wall.girder_allowed_deflection = 40.0;
  } else {
    wall.wall_kind = kBoredPile;
    wall.pile_arrangement = w.pile_arrangement;
    wall.pile_diameter = w.pile_diameter;
    wall.pile_spacing = w.pile_arrangement == kTangent ? w.pile_diameter + 0.02 : w.pile_spacing;
    wall.pile_ratio = 1;
    wall.concrete_grade = wall.concrete_grade_2 = w.concrete_grade >= 0 ? w.concrete_grade : kC30_37;
    wall.bored_pile_checks = kVertical | kResistance | kDeformations;
    wall.bored_allowed_deflection = 40.0;
  }

  static const char* const kNames[] = {"Schicht 1", "Schicht 2", "Schicht 3", "Schicht 4"};
  for (std::size_t i = 0; i < w.layers.size(); ++i) {
    const LayerPlan& l = w.layers[i];
    Add_Layer(c, {kNames[i % 4], l.thickness, l.phi, l.gamma, l.gamma_buoyant, l.cohesion});
  }
  if (w.berm) Add_Berm(c, w.berm_start, w.berm_length, w.berm_height);
  for (const BermPlan& b : w.more_berms) Add_Berm(c, b.start, b.length, b.height);
  if (w.terrain_angle > 0.0) {
    c.terrain_angle = w.terrain_angle;
    c.terrain_edge_y = w.terrain_edge;
    c.terrain_unit_weight = w.layers.front().gamma;
  }
  char name[Name_Field_Size];
  for (std::size_t i = 0; i < w.anchors.size(); ++i) {
    const AnchorPlan& a = w.anchors[i];
    std::snprintf(name, sizeof name, "Anker %d", static_cast<int>(i % 4) + 1);
    Add_Anchor(c, name, a.level, a.angle, a.spacing, a.free_length, a.bond_length).anchor_stiffness =
        a.stiffness;
  }
  for (std::size_t i = 0; i < w.supports.size(); ++i) {
    std::snprintf(name, sizeof name, "Steife %d", static_cast<int>(i % 4) + 1);
    Auflager& strut = Add_Strut(c, name, w.supports[i].level, std::max(w.supports[i].spring, 0.0));
    if (w.supports[i].spring < 0.0) strut.kind_y = 1;  // rigid
  }
  for (std::size_t i = 0; i < w.stages.size(); ++i) {
    const StagePlan& t = w.stages[i];
    std::snprintf(name, sizeof name, "Aushub %d", static_cast<int>(i % 20) + 1);
    Aushubzustand& s = Add_Stage(c, static_cast<int>(i), name, t.level, t.foot);
    s.design_situation = t.situation;
    s.design_earth_pressure = w.design_pressure;
    if (t.foot == kFreeEarthSupport) s.fixity_degree = t.fixity;
    if (t.foot == 1 || t.foot == 3) s.foot_level = t.foot_level;
    if (t.allowance_mode != 0) s.driving_depth_mode = t.allowance_mode;
    if (t.allowance_factor != 0.2) s.driving_depth_factor = t.allowance_factor;
    if (w.design_pressure == 6) s.design_pressure_factor = w.pressure_factor;
    if (w.compaction) {
      s.compaction_pressure = 1;
      s.wall_yielding = w.yielding ? 1 : 0;
      s.compaction_ev = w.compaction_ev;
    }
    s.water_level_earth_side = w.water_behind;
    // The front water at the pit floor (or as deep as the water behind), or the distance
    // drawn above the floor; alone, where the soil behind holds none.
    const double front = w.water_behind < kNoWater ? std::max(w.water_behind, t.level - w.water_front_above)
                                                   : t.level - w.water_front_above;
    s.water_level_air_side = w.water_front < kNoWater ? front : kNoWater;
    for (std::size_t k = 0; k < w.anchors.size(); ++k)
      Switch_Anchor(c, s, static_cast<int>(k), w.anchors[k].first_stage <= static_cast<int>(i));
    for (std::size_t k = 0; k < w.supports.size(); ++k)
      Switch_Support(c, s, static_cast<int>(k), w.supports[k].first_stage <= static_cast<int>(i));
    if (t.redistribution) {
      s.redistribution_active = 1;
      s.redistribution_figure = t.figure;
      s.redistribution_z1 = t.z1;
      s.redistribution_z2 = t.z2;
      s.redistribution_f = t.f;
      if (!t.points.empty()) s.redistribution_rows = static_cast<int>(t.points.size());
      for (std::size_t k = 0; k < t.points.size() && k < s.redistribution_a.size(); ++k) {
        s.redistribution_a[k] = t.points[k].first;
        s.redistribution_b[k] = t.points[k].second;
      }
    }
  }
  bool redistribute = false;
  for (const StagePlan& t : w.stages) redistribute = redistribute || t.redistribution;
  Add_Standard_Loads(c, w.surcharge, redistribute);
  for (std::size_t i = 0; i < w.strips.size(); ++i) {
    const StripPlan& t = w.strips[i];
    std::snprintf(name, sizeof name, "Streifenlast %d", static_cast<int>(i % 4) + 1);
    LastbildDaten* d = Add_Surface_Load(Add_Load_Case(c, 1, 2, 11, name, name, redistribute), t.start, t.block ? (t.block_length > 0.0 ? t.block_length : -1.0) : t.length, t.q,
                     t.berm > 0 ? t.berm + 1 : 1, t.block ? t.length : 0.0);
    d->values[kLbDepth] = t.depth;
    d->values[kLbH] = t.h;
  }
  for (std::size_t i = 0; i < w.lines.size(); ++i) {
    std::snprintf(name, sizeof name, "Linienlast %d", static_cast<int>(i % 4) + 1);
    LastbildDaten* d = Add_LastbildDaten(Add_Load_Case(c, 1, 2, 11, name, name, false));
    Init_LastbildDaten(1, d);
    d->values[0] = w.lines[i].py;
    d->values[1] = w.lines[i].pz;
    d->values[3] = w.lines[i].z;
  }
  if (w.front_load > 0.0)
    Add_Surface_Load(Add_Load_Case(c, 1, 2, 11, "Last vor der Wand", "Last vor der Wand", false),
                     0.0, 3.0, w.front_load, 0);
  // The accidental and earthquake situations open only with an action of their kind.
  int highest = 0;
  for (const StagePlan& t : w.stages) highest = std::max(highest, t.situation);
  if (highest >= 2)
    Add_Surface_Load(Add_Load_Case(c, 1, kAccidental, 11, "Sonderlast", "Sonderlast", false),
                     0.0, -1.0, 10.0);
  if (highest >= 3)
    Add_Surface_Load(Add_Load_Case(c, 1, kEarthquake, 11, "Erdbeben", "Erdbeben", false), 0.0,
                     -1.0, 5.0);
  return true;
}

std::string Describe_Wall(const WallPlan& w) {
  static const char* const kKinds[] = {"Spundwand", "Trägerbohlwand"_cp, "Bohrpfahlwand"};
  static const char* const kStandards[] = {"DIN 1054:1976", "DIN 1054:2005", "DIN EN 1997"};
  std::string out;
  char line[200];
  std::snprintf(line, sizeof line, "%s, %s, basis %d, eta %d, Erddruck %d, Wandreibung %d/%d, "
                "Emin %d, Ep %d, Strömung %d\n"_cp,
                kKinds[w.kind], kStandards[w.standard], w.design_basis, w.footing_safety,
                w.design_pressure, w.wall_friction_active, w.wall_friction_passive,
                w.min_pressure_mode, w.passive_method, w.seepage);
  out += line;
  for (const LayerPlan& l : w.layers) {
    std::snprintf(line, sizeof line, "  Schicht d=%.2f phi=%.1f c=%.1f gamma=%.1f/%.1f\n",
                  l.thickness, l.phi, l.cohesion, l.gamma, l.gamma_buoyant);
    out += line;
  }
  for (const AnchorPlan& a : w.anchors) {
    std::snprintf(line, sizeof line, "  Anker z=%.2f alpha=%.1f a=%.1f lk=%.1f lr=%.1f k=%.0f ab %d\n",
                  a.level, a.angle, a.spacing, a.free_length, a.bond_length, a.stiffness,
                  a.first_stage + 1);
    out += line;
  }
  for (const SupportPlan& t : w.supports) {
    std::snprintf(line, sizeof line, "  Steife z=%.2f k=%.0f ab %d\n", t.level, t.spring,
                  t.first_stage + 1);
    out += line;
  }
  std::snprintf(line, sizeof line, "  q=%.1f vor der Wand=%.1f Berme=%d GW %.2f/%s\n", w.surcharge,
                w.front_load, w.berm ? 1 : 0, w.water_behind,
                w.water_front < kNoWater ? "Aushub" : "-");
  out += line;
  for (const StripPlan& t : w.strips) {
    std::snprintf(line, sizeof line, "  %s a=%.2f l=%.2f q=%.1f\n", t.block ? "Block" : "Streifen",
                  t.start, t.length, t.q);
    if (w.seed >= kExtendedSeeds)
      std::snprintf(line + std::strlen(line) - 1, sizeof line - std::strlen(line) + 1,
                    " Länge=%.2f dz=%.2f H=%.1f Berme=%d\n"_cp, t.block_length, t.depth, t.h, t.berm);
    out += line;
  }
  if (w.seed >= kExtendedSeeds) {
    std::snprintf(line, sizeof line, "  Berme ab %.2f, %zu weitere, Gelände %.0f° ab %.2f, GW vor der Wand %.2f über der Sohle\n"_cp,
                  w.berm_start, w.more_berms.size(), w.terrain_angle, w.terrain_edge, w.water_front_above);
    out += line;
    std::snprintf(line, sizeof line, "  Ansatz F=%.2f, Verdichtung %d/%d ev=%.0f, Güten %d/%d/%d, Pfähle %d a=%.2f\n"_cp,
                  w.pressure_factor, w.compaction ? 1 : 0, w.yielding ? 1 : 0, w.compaction_ev, w.steel_grade,
                  w.concrete_grade, w.timber_grade, w.pile_arrangement, w.pile_spacing);
    out += line;
    for (const LinePlan& l : w.lines) {
      std::snprintf(line, sizeof line, "  Linienlast z=%.2f Py=%.1f Pz=%.1f\n", l.z, l.py, l.pz);
      out += line;
    }
  }
  for (const StagePlan& t : w.stages) {
    std::snprintf(line, sizeof line, "  Aushub z=%.2f Fuß %d Einspanngrad %.0f BS %d Umlagerung %d/%d\n"_cp,
                  t.level, t.foot, t.fixity, t.situation, t.redistribution ? 1 : 0, t.figure);
    if (t.redistribution && (t.figure == 1 || t.figure == 3))
      std::snprintf(line + std::strlen(line) - 1, sizeof line - std::strlen(line) + 1,
                    " z1=%.2f z2=%.2f f=%.2f\n", t.z1, t.z2, t.f);
    out += line;
    if (w.seed >= kExtendedSeeds && (t.foot == 1 || t.foot == 3 || t.allowance_mode != 0 || t.allowance_factor != 0.2)) {
      std::snprintf(line, sizeof line, "    Fußpunkt %.2f, Rammtiefenzuschlag %s %.2f\n"_cp, t.foot_level,
                    t.allowance_mode != 0 ? "Regel" : "Faktor", t.allowance_factor);
      out += line;
    }
    if (t.redistribution && t.figure == 4) {
      out += "    Punkte";
      for (const auto& [z, e] : t.points) {
        std::snprintf(line, sizeof line, " (%.2f, %.1f)", z, e);
        out += line;
      }
      out += "\n";
    }
  }
  return out;
}
