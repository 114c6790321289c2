// The EC0 block: its defaults against EN 1990, the "#EC0" section written and read back, the
// older formats, and the comparison and copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "annex/ec0_factors.h"
#include "support/files.h"

namespace {

std::string section(const NadEC0& block) {
  TempDir dir;
  const std::string path = dir.file("ec0");
  std::FILE* f = std::fopen(path.c_str(), "w");
  EXPECT_EQ(Write_NAD_EC0(f, &block), 1);
  std::fclose(f);
  return Read_File_Bytes(path);
}

int read_section(const std::string& text, NadEC0* block, int mode = 1) {
  TempDir dir;
  std::FILE* f = std::fopen(dir.write("ec0", text).c_str(), "r");
  const int result = Read_NAD_EC0(f, block, mode);
  std::fclose(f);
  return result;
}

NadEC0 defaults() {
  NadEC0 b;
  Init_NAD_EC0(&b);
  return b;
}

TEST(Ec0Factors, DefaultsAreThoseOfEN1990) {
  const NadEC0 b = defaults();
  EXPECT_EQ(b.format, 0);
  // EN 1990 Table A1.2(B): γG 1.35 / 1.00, γQ 1.50 / 0.
  EXPECT_DOUBLE_EQ(b.gamma_build_persistent[0].sup, 1.35);
  EXPECT_DOUBLE_EQ(b.gamma_build_persistent[0].inf, 1.00);
  EXPECT_DOUBLE_EQ(b.gamma_build_persistent[1].sup, 1.50);
  // EN 1990 Table A1.1, storage (E) and wind.
  EXPECT_DOUBLE_EQ(b.psi_build[2].psi1, 0.90);
  EXPECT_DOUBLE_EQ(b.psi_build[8].psi0, 0.60);
  // EN 1990 Table A2.1, road bridges, gr1a tandem system: ψ0 = ψ1 = 0.75.
  EXPECT_DOUBLE_EQ(b.psi_road_bridge[0].psi0, 0.75);
  // The railway rows whose ψ1 is the track factor a carry a negative marker.
  EXPECT_LT(b.psi_rail_bridge[0].psi1, 0);
  EXPECT_LT(b.psi_rail_bridge[8].psi1, 0);
  EXPECT_DOUBLE_EQ(b.gamma_bridge_earthquake[3].sup, 1.00);
  EXPECT_DOUBLE_EQ(b.alpha_tracks[2], 0.60);
  EXPECT_STREQ(kEc0BuildGammaText[5].name, "au\xE1" "ergew\x94hnliche Einwirkungen");
  EXPECT_STREQ(kEc0BridgeGammaText[13].name, "au\xE1" "ergw\x94hnliche Einwirkungen");
  EXPECT_STREQ(kEc0RailText[8].second, "\x9A" "berschreitung der Verkehrslasten");
}

TEST(Ec0Factors, WrittenSectionReadsBackWithFormat5) {
  const std::string text = section(defaults());
  EXPECT_EQ(text.substr(0, 11), " 1.35 1.00\n");
  std::size_t at = 0;
  for (int line = 1; line < 41; ++line) at = text.find('\n', at) + 1;
  EXPECT_EQ(text.substr(at, 3), " 5\n");
  const std::string tail = " 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(text.substr(text.size() - tail.size() - 1, 1), "\n");

  NadEC0 back;
  std::memset(&back, 0, sizeof back);
  EXPECT_EQ(read_section(text, &back), 1);
  EXPECT_EQ(back.format, 5);
  const NadEC0 d = defaults();
  EXPECT_EQ(Differs_NAD_EC0(&back, &d), 0);
}

// A section of format 3: the four bridge γ groups hold 14 pairs, without the pedestrian row.
std::string format3_section() {
  std::string text;
  for (int i = 0; i < 28; ++i) text += " 1.00 0.50\n";
  for (int i = 0; i < 12; ++i) text += " 0.10 0.20 0.30\n";
  text += " 3\n";
  char pair[32];
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < 14; ++r) {
      std::snprintf(pair, sizeof pair, " %d.%02d 0.00\n", g + 1, r);
      text += pair;
    }
  for (int i = 0; i < 53; ++i) text += " 0.11 0.22 0.33\n";
  return text;
}

TEST(Ec0Factors, Format3CopiesRoadTrafficIntoPedestrianTraffic) {
  NadEC0 b = defaults();
  EXPECT_EQ(read_section(format3_section(), &b), 1);
  EXPECT_EQ(b.format, 3);
  const NadGamma* groups[4] = {b.gamma_bridge_persistent, b.gamma_bridge_accidental,
                               b.gamma_bridge_earthquake, b.gamma_bridge_sls};
  for (int g = 0; g < 4; ++g) {
    EXPECT_DOUBLE_EQ(groups[g][6].sup, g + 1 + 0.06) << g;
    EXPECT_DOUBLE_EQ(groups[g][7].sup, groups[g][6].sup) << g;
    EXPECT_DOUBLE_EQ(groups[g][8].sup, g + 1 + 0.07) << g;
    EXPECT_DOUBLE_EQ(groups[g][14].sup, g + 1 + 0.13) << g;
  }
  EXPECT_DOUBLE_EQ(b.alpha_tracks[2], 0.33);
  EXPECT_DOUBLE_EQ(b.psi_build[6].psi2e, 0.50);  // no ψ2E before format 5
}

TEST(Ec0Factors, Format4LeavesPsi2EAtItsDefaults) {
  NadEC0 changed = defaults();
  for (NadPsiBuild& p : changed.psi_build) p.psi2e = 0.99;
  std::string text = section(changed);
  const std::size_t five = text.find("\n 5\n");
  ASSERT_NE(five, std::string::npos);
  text[five + 2] = '4';
  NadEC0 b = defaults();
  read_section(text, &b);
  EXPECT_EQ(b.format, 4);
  EXPECT_DOUBLE_EQ(b.psi_build[0].psi2e, 0.30);
  EXPECT_DOUBLE_EQ(b.psi_build[6].psi2e, 0.50);
}

TEST(Ec0Factors, OlderAnnexFileBlocks) {
  // Mode 0 without " Lastfaktoren" in the current "#NAD" block: unchanged, 0.
  NadEC0 b = defaults();
  const NadEC0 before = b;
  EXPECT_EQ(read_section(" EC2 Parameter\n 1 2 3\n#NAD\n Lastfaktoren 0\n 9 9\n", &b, 0), 0);
  EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);
  // Old version 0: the persistent group and the ψ rows only; no format number follows.
  std::string old = " Lastfaktoren 0\n";
  for (int i = 0; i < 7; ++i) old += " 1.40 0.90\n";
  for (int i = 0; i < 12; ++i) old += " 0.10 0.20 0.30\n";
  old += "#NAD\n";
  EXPECT_EQ(read_section(old, &b, 0), 1);
  EXPECT_DOUBLE_EQ(b.gamma_build_persistent[6].sup, 1.40);
  EXPECT_DOUBLE_EQ(b.gamma_build_accidental[0].sup, 1.00);
  EXPECT_DOUBLE_EQ(b.psi_build[11].psi2, 0.30);
  EXPECT_EQ(b.format, 2);
  EXPECT_DOUBLE_EQ(b.gamma_bridge_persistent[0].sup, 1.35);
}

TEST(Ec0Factors, ShortSectionKeepsTheDefaultsForTheRest) {
  NadEC0 b = defaults();
  EXPECT_EQ(read_section(" 1.40 1.10\n 1.60", &b), -1);
  EXPECT_DOUBLE_EQ(b.gamma_build_persistent[0].sup, 1.40);
  EXPECT_DOUBLE_EQ(b.gamma_build_persistent[1].sup, 1.60);
  EXPECT_DOUBLE_EQ(b.gamma_build_persistent[1].inf, 0.00);
  EXPECT_EQ(b.format, 0);
}

TEST(Ec0Factors, DiffersAndCopy) {
  const NadEC0 a = defaults();
  NadEC0 b = defaults();
  b.psi_rail_bridge[30].psi2 += 0.00005;
  EXPECT_EQ(Differs_NAD_EC0(&a, &b), 0);
  b.alpha_tracks[1] = 0.75;
  EXPECT_EQ(Differs_NAD_EC0(&a, &b), 1);
  b.format = 5;
  NadEC0 c = defaults();
  Copy_NAD_EC0(&c, &b);
  EXPECT_EQ(Differs_NAD_EC0(&c, &b), 0);
  EXPECT_EQ(c.format, 0);
  EXPECT_EQ(Check_NAD_EC0_Switches(&c), 0);
}

}  // namespace
