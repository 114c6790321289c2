// The section search of annex files (see section_search.h). Lines are read whole, so a long
// line never yields a piece that starts a false keyword.
#include "annex/section_search.h"

#include <cstring>
#include <string>

#include "component/input_lines.h"

int Find_NAD_Section(std::FILE* file, const char* keyword, const char* stop, int* number) {
  if (file == nullptr || keyword == nullptr) return 0;
  const long start = std::ftell(file);
  std::string line;
  while (Read_Whole_Line(file, &line)) {
    if (line.starts_with(keyword)) {
      int value = 0;
      if (number != nullptr && std::sscanf(line.c_str() + std::strlen(keyword), "%d", &value) == 1)
        *number = value;
      return 1;
    }
    if (stop != nullptr && line.starts_with(stop)) {
      std::fseek(file, start, SEEK_SET);
      return 2;
    }
  }
  std::clearerr(file);
  std::fseek(file, start, SEEK_SET);
  return 0;
}
