// Writes the installed annex sets into data/DATA/NAD of the source tree (or the folder given
// as the first argument).
#include <cstdio>
#include <string>

#include "tools/nadsets/nadset_maker.h"

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : TARNO_SOURCE_DIR "/data/DATA/NAD";
  if (!Write_Installed_NAD_Files(folder)) {
    std::fprintf(stderr, "make_nadsets: cannot write %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
