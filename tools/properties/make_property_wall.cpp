// One generated wall of the property checks as a component, made with the program's own
// record and writer (wall_generator.h):
//
//   make_property_wall SEED COMPONENT [CHANGE]   the wall (with the change made) as
//                                                COMPONENT.INP (path without ".INP")
//   make_property_wall SEED --changes            the wall's changes, one a line: kind name
//   make_property_wall SEED --describe [CHANGE]  the wall's values in a few lines (CP850)
//   make_property_wall --count FIRST [N]         how many of the N walls from seed FIRST
//                                                draw each input and each change
//
// TARNO_HOME names the installation (data/). A process makes one wall: the load cases go
// into the program's one load structure.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "app/libraries.h"
#include "tools/examples/wall_builder.h"
#include "tools/properties/wall_generator.h"

namespace {

// How often the walls of N seeds draw each input and each change, by its kind and the value
// it changes.
int Print_Draw_Counts(std::uint64_t first, int n) {
  std::map<std::string, int> counts;
  auto count = [&](bool drawn, const char* what) {
    if (drawn) ++counts[what];
  };
  for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(n); ++seed) {
    const WallPlan w = Draw_Wall(seed);
    bool rigid = false, finite = false, h = false, on_berm = false, given = false, mode1 = false,
         factor = false;
    for (const SupportPlan& s : w.supports) rigid = rigid || s.spring < 0.0;
    for (const StripPlan& s : w.strips) {
      finite = finite || (s.block && s.block_length > 0.0);
      h = h || s.h > 0.0;
      on_berm = on_berm || s.berm > 0;
    }
    for (const StagePlan& t : w.stages) {
      given = given || t.foot == 1 || t.foot == 3;
      mode1 = mode1 || t.allowance_mode == 1;
      factor = factor || (t.allowance_mode == 0 && t.allowance_factor != 0.2);
    }
    count(w.water_behind >= 99.0 && w.water_front < 99.0, "water in front alone");
    count(w.water_front < 99.0 && w.water_front_above > 0.0, "front water above the pit floor");
    count(rigid, "rigid strut");
    count(finite, "block of finite length");
    count(w.berm && !w.more_berms.empty(), "more than one berm");
    count(w.berm && w.berm_start != 0.5, "berm not 0.50 m from the wall");
    count(given, "given foot");
    count(mode1, "allowance by the waterfront rule");
    count(factor, "allowance factor other than 0.2");
    count(h, "H on a load");
    count(!w.lines.empty(), "line load");
    count(on_berm, "load on a berm");
    count(w.terrain_angle > 0.0, "terrain inclination");
    count(w.design_pressure == 6, "earth-pressure approach 6");
    count(w.compaction, "compaction pressure");
    count(w.steel_grade >= 0 || w.concrete_grade >= 0 || w.timber_grade >= 0, "other grade");
    count(w.kind == 2 && w.pile_arrangement != 1, "bored piles not tangent");
    count(w.kind == 2, "bored-pile wall");
    static const char* const kKinds[] = {"small change", "more load", "stronger soil", "load away",
                                         "deeper pit"};
    for (const Change& c : Changes_Of(w)) {
      const std::string name = c.name.substr(0, c.name.find_first_of("*+"));
      const std::size_t open = name.find('[');
      const std::size_t dot = name.find('.');
      std::string kind = std::string(kKinds[static_cast<int>(c.kind)]) + " " + name.substr(0, open);
      if (dot != std::string::npos) kind += name.substr(dot);
      ++counts[kind];
    }
  }
  std::printf("%d walls from seed %llu\n", n, static_cast<unsigned long long>(first));
  for (const auto& [what, k] : counts) std::printf("%6d  %s\n", k, what.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s SEED COMPONENT [CHANGE] | SEED --changes | SEED --describe [CHANGE]\n",
                 argv[0]);
    return 2;
  }
  if (std::strcmp(argv[1], "--count") == 0) return Print_Draw_Counts(std::strtoull(argv[2], nullptr, 10),
                                                                     argc == 4 ? std::atoi(argv[3]) : 1000);
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  WallPlan plan = Draw_Wall(seed);
  if (std::strcmp(argv[2], "--changes") == 0) {
    static const char* const kKinds[] = {"continuity", "more-load", "stronger-soil", "load-away",
                                         "deeper"};
    for (const Change& c : Changes_Of(plan))
      std::printf("%s %s\n", kKinds[static_cast<int>(c.kind)], c.name.c_str());
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[2], "--describe") != 0 && !Apply_Change(plan, argv[3])) {
    std::fprintf(stderr, "seed %s: no change %s\n", argv[1], argv[3]);
    return 2;
  }
  if (std::strcmp(argv[2], "--describe") == 0) {
    if (argc == 4 && !Apply_Change(plan, argv[3])) return 2;
    std::fputs(Describe_Wall(plan).c_str(), stdout);
    return 0;
  }
  Register_Libraries();
  static ComponentData record;
  if (!wall_builder::Start_From_Template(argv[2], record) ||
      !Build_Wall(plan, record)) {
    std::fprintf(stderr, "seed %s: the wall could not be made\n", argv[1]);
    return 1;
  }
  return wall_builder::Save_Component(record) ? 0 : 1;
}
