// The installation files the print list lacks (see print_gaps.h).
#include "base/print_gaps.h"

#include <algorithm>

namespace {

std::vector<std::string>& gaps() {
  static std::vector<std::string> files;
  return files;
}

}  // namespace

void Note_Print_Gap(const std::string& file) {
  std::vector<std::string>& g = gaps();
  if (std::find(g.begin(), g.end(), file) == g.end()) g.push_back(file);
}

const std::vector<std::string>& Print_Gaps() { return gaps(); }

void Reset_Print_Gaps() { gaps().clear(); }
