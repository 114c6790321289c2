// The material tables of the print list, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "concrete/material.h"
#include "concrete/material_print.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"
#include "tests/support/file_bytes.h"
#include "tests/support/files.h"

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

// A material set as the design builds it: one concrete row and two steel rows.
class MaterialTable : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    ASSERT_EQ(Alloc_StbMaterial(&set, 1, 2), 0);
  }
  void TearDown() override {
    Free_StbMaterial(&set);
    FreshProcess::TearDown();
  }
  // Current rules (code 1 unless ec2) or, with new_rules 0, DIN 1045 (1988).
  void build(int new_rules, int klasse, int sorte, int sorte_2, int ec2 = 0) {
    set.new_rules = new_rules;
    set.ec2 = ec2;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    set.beton[0].klasse = klasse;
    set.beton[0].rho = 2200;
    set.beton[0].alpha = 0.85;
    set.stahl[0].sorte = sorte;
    set.stahl[1].sorte = sorte_2;
    Build_StbMaterial(&set, 0);
  }
  std::string print(int third = 13, int top_bottom = 0, int legend = 0, int characteristic = 0) {
    return written([&](std::FILE* f) {
      return Print_StbMaterial_Table(f, &set, third, top_bottom, characteristic, legend, 0, 0);
    });
  }
  std::string golden(const char* name) const {
    return Read_File_Bytes(Fixture_Path("concrete", name));
  }
  StbMaterial set{};
};

// C30/37 with B500A after DIN 1045-1 (code 1): alpha 0.85, strains -2.0 and -3.5, n 2,
// E_cm 28309 (DIN 1045-1 Tab. 9), f_yk 500, k 1.05, eps_uk 25, E_s 200000 (Tab. 11).
TEST_F(MaterialTable, GoldenFilesOfBothRulesWithAndWithoutLegend) {
  build(1, 9, 3, 4);
  EXPECT_TRUE(Bytes_Equal(print(), golden("stbmaterial_c30_b500a.oli")));
  EXPECT_TRUE(Bytes_Equal(print(13, 0, 1), golden("stbmaterial_c30_b500a_legend.oli")));
  // DIN 1045 (1988): B 35 with beta_WN 35, beta_R 23, E_b 34000; BSt 420 and BSt 500 rows.
  build(0, 2, 1, 2);
  EXPECT_TRUE(Bytes_Equal(print(0, 0, 1), golden("stbmaterial_b35_legend.oli")));
}

TEST_F(MaterialTable, LightweightRowNamesItsClassAndAddsTheDensity) {
  build(1, 8, 3, 4);  // " C25/30" as lightweight concrete of 1800 kg/m³
  set.beton[0].leicht = 1;
  set.beton[0].rho = 1800;
  Build_StbMaterial(&set, 0);
  ASSERT_EQ(set.beton[0].leicht, 1);
  // Lines 0-3 are the layout records, 4-7 the table's opening.
  const std::vector<std::string> l = lines_of(print());
  ASSERT_GE(l.size(), 11u);
  EXPECT_NE(l[8].find("  \xCB\xCE\\c\xCEr "), std::string::npos) << "rho_c in the heading";
  EXPECT_NE(l[9].find("kg/m\xCE/3\xCEr"), std::string::npos);
  EXPECT_EQ(l[10].substr(0, 8), " LC25/28");
  EXPECT_EQ(l[10].substr(8 + 4 * 6 + 6, 5), " 1800") << l[10];
}

TEST(ParabolaExponent, BlockDashesOrTwoDecimals) {
  const struct {
    double n;
    const char* text;
  } cases[] = {{-1, "  --- "}, {100, " Block"}, {250, " Block"}, {2, "  2.00"}, {1.5, "  1.50"}};
  for (const auto& c : cases) EXPECT_STREQ(Format_n_Exponent(c.n), c.text) << c.n;
}

TEST_F(MaterialTable, SteelRowsThirdGradeAndNotes) {
  const std::string girder = " Gitterträger: Synonym für Bewehrung mit f"_cp;
  const std::string fibre = " ComBAR GFK:";
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  };
  build(1, 9, 3, 4);
  std::string text = print(3);  // the third grade equals the first: printed once
  EXPECT_EQ(count(text, " B500A "), 1);
  EXPECT_EQ(count(text, " B500B "), 0) << "without top_bottom only the first steel row";
  EXPECT_EQ(count(text, girder), 0);
  text = print(13, 1);
  EXPECT_EQ(count(text, " B500B "), 1) << "top_bottom adds the second row";
  text = print(6);
  EXPECT_EQ(count(text, " Gitterträger 420.0  420.0 25.00 200000.0\n"_cp), 1);
  EXPECT_EQ(count(text, girder), 1) << "a third grade 6 adds the lattice-girder note";

  build(1, 9, 5, 4);
  EXPECT_EQ(count(print(), fibre), 1);

  // DIN 1045 (1988) with one steel row: the third grade is never printed.
  set.n_stahl = 1;
  build(0, 2, 1, 2);
  EXPECT_EQ(count(print(0), " BSt 220/340"), 0);
  set.n_stahl = 2;
}

TEST_F(MaterialTable, NoReinforcementReturnsItsGrade) {
  build(1, 9, 3, 4);
  set.stahl[0].sorte = -1;
  int result = 0;
  std::string text = written(
      [&](std::FILE* f) { return Print_StbMaterial_Table(f, &set, 13, 0, 0, 0, 0, 0); }, &result);
  EXPECT_EQ(result, -1);
  EXPECT_NE(text.find(" C30/37"), std::string::npos);
  EXPECT_EQ(text.find("Bewehrung"), std::string::npos);
  set.beton[0].klasse = -1;
  text = written(
      [&](std::FILE* f) { return Print_StbMaterial_Table(f, &set, 13, 0, 0, 0, 0, 0); }, &result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);
}

}  // namespace
