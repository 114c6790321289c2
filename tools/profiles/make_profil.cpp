// Writes the steel-profile library PROFIL from the tables under tools/profiles/tables.
//
//   make_profil [file]     the library into file (default: data/DATA/PROFIL of the source
//                          tree)
#include <cstdio>
#include <string>

#include "tools/profiles/profil_maker.h"

int main(int argc, char** argv) {
  const std::string path =
      argc > 1 ? argv[1] : std::string(TARNO_SOURCE_DIR) + "/data/DATA/PROFIL";
  const auto records = profile_library::Make_Records(profile_library::Default_Tables());
  const std::string bytes = profile_library::Profil_Bytes(records);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if ((f && std::fclose(f) != 0) || !ok) {
    std::fprintf(stderr, "make_profil: %s cannot be written\n", path.c_str());
    return 1;
  }
  std::printf("%s  %zu records\n", path.c_str(), records.size());
  return 0;
}
