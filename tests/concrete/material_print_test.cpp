// The material tables of the print list, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "concrete/material_print.h"
#include "platform/text/cp850.h"

namespace {

// What a writer puts into a file, as text.
template <class Writer>
std::string written(Writer write, int* result = nullptr) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  const int r = write(f);
  if (result != nullptr) *result = r;
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(PartialFactorTable, BlockWithExplanationSymbolsAndValues) {
  const double gc[4] = {1.5, 1.5, 1.3, 1.3};
  const double gs[4] = {1.15, 1.15, 1.0, 1.0};
  int result = 0;
  const std::string text =
      written([&](std::FILE* f) { return Print_Materialsicherheitsbeiwerte(f, gc, gs); }, &result);
  EXPECT_EQ(result, 1);
  const std::vector<std::string> l = lines_of(text);
  ASSERT_EQ(l.size(), 11u);
  const std::string g_c = "\xC0\xCE\\c\xCEr", g_s = "\xC0\xCE\\s\xCEr";
  EXPECT_EQ(l[0], "#SHOWTABLE");
  EXPECT_EQ(l[1], " 1 0 2");
  EXPECT_EQ(l[2], " Materialsicherheitsbeiwerte für Stahlbetonbauteile"_cp);
  EXPECT_EQ(l[3], " ");
  EXPECT_EQ(l[4], std::string(" \xCEH" "Erläuterungen\xCEr: "_cp) + g_c +
                      ": Sicherheitsbeiwert für den Beton;  "_cp + g_s +
                      ": Sicherheitsbeiwert für die Bewehrung"_cp);
  EXPECT_EQ(l[4].size() + 1, 108u) << "the explanation line with its line break";
  EXPECT_EQ(l[5], " 2 0 -1 -1 3 0 0 0 0 0 0 0 1");
  EXPECT_EQ(l[6], " 20.5 35.5 52.5");
  EXPECT_EQ(l[7], " ständig+veränderlich   Ermüdung         Erdbeben     außergewöhnlich"_cp);
  EXPECT_EQ(l[8].size(), 98u);
  EXPECT_EQ(l[8], "       " + g_c + "    " + g_s + "         " + g_c + "    " + g_s +
                      "         " + g_c + "    " + g_s + "         " + g_c + "    " + g_s);
  EXPECT_EQ(l[9], "      1.50  1.15       1.50  1.15       1.30  1.00       1.30  1.00  ");
  EXPECT_EQ(l[10], "#END_OF_TEXT");
  EXPECT_EQ(text.back(), '\n');
}

TEST(PartialFactorTable, AFailedWriteIsReported) {
  const double g[4] = {1, 1, 1, 1};
  std::FILE* f = std::fopen("/dev/full", "w");
  ASSERT_NE(f, nullptr);
  std::setvbuf(f, nullptr, _IONBF, 0);
  EXPECT_EQ(Print_Materialsicherheitsbeiwerte(f, g, g), 0);
  std::fclose(f);
}

}  // namespace
