// One generated wall of the property checks as a component, made with the program's own
// record and writer (wall_generator.h):
//
//   make_property_wall SEED COMPONENT [CHANGE]   the wall (with the change made) as
//                                                COMPONENT.INP (path without ".INP")
//   make_property_wall SEED --changes            the wall's changes, one a line: kind name
//   make_property_wall SEED --describe [CHANGE]  the wall's values in a few lines (CP850)
//
// TARNO_HOME names the installation (data/). A process makes one wall: the load cases go
// into the program's one load structure.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/libraries.h"
#include "tools/examples/wall_builder.h"
#include "tools/properties/wall_generator.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s SEED COMPONENT [CHANGE] | SEED --changes | SEED --describe [CHANGE]\n",
                 argv[0]);
    return 2;
  }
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
