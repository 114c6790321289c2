// The block of one design-option record: the lines the writer puts, the round trip, the
// reader's versions and the adjustments of older blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "component/input_blocks.h"
#include "concrete/design_options.h"
#include "concrete/normalisation.h"
#include "concrete/options_block.h"
#include "fresh_process.h"
#include "support/file_bytes.h"

namespace {

using Lines = std::vector<std::string>;

Lines split_lines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string join_lines(const Lines& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  return text;
}

// The blank-separated items of a line.
Lines items_of(const std::string& line) {
  Lines items;
  std::istringstream in(line);
  for (std::string item; in >> item;) items.push_back(item);
  return items;
}

std::string join_items(const Lines& items) {
  std::string line;
  for (const std::string& i : items) line += (line.empty() ? "" : " ") + i;
  return line;
}

double value(const Bemessungsoptionen* r, const BemopField& f) { return f.i ? r->*f.i : r->*f.d; }

void set(Bemessungsoptionen* r, const BemopField& f, double v) {
  if (f.i) r->*f.i = int32_t(v);
  else r->*f.d = v;
}

class OptionsBlock : public FreshProcess {
 protected:
  void TearDown() override {
    for (Bemessungsoptionen* r : owned) Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  Bemessungsoptionen* keep(Bemessungsoptionen* r) {
    owned.push_back(r);
    return r;
  }
  Bemessungsoptionen* created() { return keep(Create_Bemessungsoptionen()); }
  std::string written(Bemessungsoptionen* r) {
    TestFile file(std::tmpfile());
    EXPECT_EQ(Write_Bemessungsoptionen_Block(r, 0, file.get()), 1);
    return File_Bytes(file.get());
  }
  // The default record's block as the lines of a block of `version`.
  Lines default_block(int version) {
    Lines lines = split_lines(written(created()));
    lines[0] = "0 " + std::to_string(version);
    return lines;
  }
  // Reads the text; `rest` receives what the reader left in the file.
  Bemessungsoptionen* read(const std::string& text, std::string* rest = nullptr) {
    TestFile file = File_With(text);
    int index = -7;
    Bemessungsoptionen* r = keep(Read_Bemessungsoptionen(&index, file.get()));
    if (rest) *rest = Rest_Of(file.get());
    return r;
  }
  std::vector<Bemessungsoptionen*> owned;
};

TEST_F(OptionsBlock, TheDefaultRecordOfTheWallIsWrittenAsFortyEightLines) {
  const Lines lines = split_lines(written(created()));
  ASSERT_EQ(lines.size(), 48u);
  // Line number (1-based) and the text the normalised default record gives there.
  const std::pair<int, const char*> expected[] = {
      {1, "0 58"},
      {2, "1 1 0 1 2 2 1 1 0 1 0 1 0 1 1"},
      {3, "1 0 8 2 2 1 1 0 1 1 1 -1 0"},
      {4, "2 1 28 0 1 0 2 0 1"},
      {12, "0 0 0 0 1 1"},
      {13, "0 90 0 10 0"},
      {18, "0 2 2"},
      {21, "0 0 0 0"},
      {23, "0"},
      // C20/25 and B500 of DIN 1045-1: fck 20, alpha 0.85, eps_c2 -2, eps_c2u -3.5, n 2;
      // fyk 500, ftk 1.05 fyk, eps_uk 25 per mille, Es 200000 (Tab. 9 and 11).
      {27, "20.000000 0.850000 -2.000000 -3.500000 2.000000 500.000000 525.000000 25.000000 "
           "200000.000000 500.000000 525.000000 25.000000 200000.000000"},
      // Ecm = alpha_i 9500 fcm^(1/3) with fcm 28, alpha_i = 0.8 + 0.2 fcm/88.
      {28, "1.000000 0.650000 0.000000 8.000000 24913.832247 90.000000"},
      // EN 1992-1-1 Tab. 3.1: Ecm = 22000 (fcm/10)^0.3.
      {31, "0.650000 0.000000 8.000000 29961.951055 90.000000"},
      // fctm = 0.30 fck^(2/3) in both codes.
      {39, "2.210419 2.210419 0.000000"},
      {40, "0.300000 0.300000 0.000000"},
      {47, "2300.000000 2300.000000 3.000000"},
      {48, "0.600000 0.800000 0.600000 0.800000"},
  };
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
  const Lines ratio_lines[] = {items_of(lines[27]), items_of(lines[30]), items_of(lines[33])};
  EXPECT_EQ(ratio_lines[0][3], "8.000000");
  EXPECT_EQ(ratio_lines[1][2], "8.000000");
  EXPECT_EQ(ratio_lines[2][2], "8.000000") << "max_reinf_ratio stands on lines 28, 31 and 34";
}

TEST_F(OptionsBlock, EveryStoredFieldTravelsAndTheOthersComeBackWithTheirDefaults) {
  Bemessungsoptionen* a = created();
  // Values no rule of the normalisation touches: classes and steels beyond every list are
  // free entries, whose material values stay as given.
  for (int k = 0; k < Bemop_Field_Count; ++k) set(a, Bemop_Fields[k], 1000 + k + 0.25 * (k % 4));
  // The values every reader corrects: an arrangement above 3, the reserved crack switch and
  // the mask, which a read drops.
  a->arrangement = 2;
  a->din_crack_reserved = -1;
  a->copy_mask = 0;
  const std::string text = written(a);
  std::string rest;
  const Bemessungsoptionen* b = read(text, &rest);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(rest, "\n") << "the reader stops at the end of the block's last value";
  const Bemessungsoptionen* defaults = created();
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& f = Bemop_Fields[k];
    EXPECT_EQ(value(b, f), value(f.stored ? a : defaults, f)) << f.name;
  }
  EXPECT_TRUE(Bytes_Equal(written(const_cast<Bemessungsoptionen*>(b)), text)) << "a fixed point";
}

TEST_F(OptionsBlock, EveryVersionTakesExactlyItsValues) {
  for (int version = 0; version <= 58; ++version) {
    std::string text = "0 " + std::to_string(version);
    for (int k = 0; k < Bemessungsoptionen_Value_Count(version); ++k) text += k % 7 ? " 1" : "\n1";
    std::string rest;
    EXPECT_NE(read(text + " 77\n", &rest), nullptr) << version;
    EXPECT_EQ(rest, " 77\n") << "version " << version;
  }
}

TEST_F(OptionsBlock, HeadersOutsideTheVersionsReadAsDefaultsOrNotAtAll) {
  std::string rest;
  EXPECT_EQ(read("0 59\n1 1 1\n"), nullptr);
  EXPECT_EQ(read("0\n"), nullptr);
  EXPECT_EQ(read("0 x\n"), nullptr);

  Bemessungsoptionen* r = read("3 -1\n1 58\n", &rest);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(rest, "\n1 58\n") << "only the header belongs to the block";
  Bemessungsoptionen* normalised = created();
  Adjust_Bemessungsoptionen(normalised, -1);
  EXPECT_EQ(std::memcmp(r, normalised, sizeof *r), 0);
}

// Version 52 holds placeholders where version 51 has the reserved values, the strut angles,
// the joint tension and short-term switches and the values of lines 32 to 34.
TEST_F(OptionsBlock, PlaceholdersOfVersion52ReadLikeVersion51) {
  const Lines v51 = default_block(51);
  Lines v52 = default_block(52);
  // (line, item) of the placeholders; -1: the whole line.
  const std::pair<int, int> skipped[] = {{7, -1}, {8, -1}, {9, 3}, {11, 4}, {11, 5}, {32, -1},
                                         {33, -1}, {34, -1}, {35, 2}, {36, 2}, {36, 5}, {39, 2},
                                         {40, 2}};
  for (const auto& [line, item] : skipped) {
    Lines items = items_of(v52[line - 1]);
    for (std::size_t k = 0; k < items.size(); ++k)
      if (item < 0 || int(k) == item) items[k] = "x" + std::string(k % 3 ? 500 : 2, '#');
    v52[line - 1] = join_items(items);
  }
  std::string rest;
  const Bemessungsoptionen* r51 = read(join_lines(v51));
  const Bemessungsoptionen* r52 = read(join_lines(v52) + "7\n", &rest);
  ASSERT_NE(r51, nullptr);
  ASSERT_NE(r52, nullptr);
  EXPECT_EQ(rest, "\n7\n");
  EXPECT_EQ(std::memcmp(r51, r52, sizeof *r51), 0);
  EXPECT_EQ(r52->din_k_zt0, 1.0);
  EXPECT_EQ(r52->ec_k_zt0, 1.0);
  EXPECT_EQ(r52->din_strut_angle + r52->ec_strut_angle, 0);

  v52[0] = "0 53";
  EXPECT_EQ(read(join_lines(v52)), nullptr) << "only version 52 holds placeholders";
}

TEST_F(OptionsBlock, OlderVersionsKeepTheDefaultsOfTheirMissingItems) {
  // A block of all 3s: every item the version holds reads as 3.
  const auto block = [](int version) {
    std::string text = "0 " + std::to_string(version);
    for (int k = 0; k < Bemessungsoptionen_Value_Count(version); ++k) text += " 3";
    return text + "\n";
  };
  const Bemessungsoptionen* v30 = read(block(30));
  const Bemessungsoptionen* v26 = read(block(26));
  const Bemessungsoptionen* d = Bemop_Template();
  ASSERT_NE(v30, nullptr);
  ASSERT_NE(v26, nullptr);
  EXPECT_EQ(v30->transverse_ratio, 3) << "version 30 keeps the file's value";
  EXPECT_EQ(v26->transverse_ratio, 0.2) << "up to version 26 the ratio was fixed";
  EXPECT_EQ(v30->din_fire_minutes, 3) << "fire items up to version 30 are read";
  EXPECT_EQ(v30->din_fire_sides, 3);
  EXPECT_EQ(v30->ec_fire_sides, 3);
  // The fire items of versions 31 and later.
  EXPECT_EQ(v30->din_conductivity, d->din_conductivity);
  EXPECT_EQ(v30->ec_conductivity, d->ec_conductivity);
  EXPECT_EQ(v30->din_fire_accuracy, d->din_fire_accuracy);
  EXPECT_EQ(v30->ec_fire_mean_temps, d->ec_fire_mean_temps);
  EXPECT_EQ(v30->din_strength_reduction, d->din_strength_reduction);
  EXPECT_EQ(v30->din_fire_resistance, d->din_fire_resistance);
  EXPECT_EQ(v30->din_exposure_2, d->din_exposure_2);
  EXPECT_EQ(v30->din_edge_zone_2, d->din_edge_zone_2);
  EXPECT_EQ(v30->din_crit_temp, d->din_crit_temp);
  EXPECT_EQ(v30->din_col_length_fire, d->din_col_length_fire);
  EXPECT_EQ(v30->din_edge_zone_o, d->din_edge_zone_o);
  EXPECT_EQ(v30->din_joint_tension, 1) << "before version 56 joints took tension";
  EXPECT_EQ(v30->stirrup_basic, 0);
}

TEST_F(OptionsBlock, ArrangementAndMaskOfTheFileAreCorrected) {
  Lines lines = default_block(58);
  Lines line2 = items_of(lines[1]);
  line2[1] = "5";
  lines[1] = join_items(line2);
  lines[22] = "7";
  const Bemessungsoptionen* r = read(join_lines(lines));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->arrangement, 0);
  EXPECT_EQ(r->copy_mask, 0);
}

TEST_F(OptionsBlock, SteelListsOfOlderBlocksGainedFiveEntries) {
  struct Case {
    int application, version, steel, expected;
  } const cases[] = {
      {32, 54, 6, 6}, {32, 54, 7, 12}, {56, 54, 7, 12}, {50, 54, 3, 3},
      {50, 54, 4, 9}, {58, 54, 4, 9},  {32, 55, 7, 7},  {81, 54, 7, 7},
  };
  for (const Case& c : cases) {
    Winlib_Set_Application_Number(c.application);
    Lines lines = default_block(c.version);
    Lines line3 = items_of(lines[2]);
    line3[3] = std::to_string(c.steel);  // din_long_steel
    lines[2] = join_items(line3);
    const Bemessungsoptionen* r = read(join_lines(lines));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->din_long_steel, c.expected)
        << "application " << c.application << ", version " << c.version << ", steel " << c.steel;
  }
}

TEST_F(OptionsBlock, OldBeamsWithoutPlateWidthAskOncePerRun) {
  struct Case {
    int application;
    const char* answer;
    double start, increase;
  } const cases[] = {{105, "answer yes", 100, 0}, {115, "answer no", 0, 0}};
  for (const Case& c : cases) {
    Winlib_Reset();
    Reset_All_State();
    Winlib_Set_Application_Number(c.application);
    Winlib_Queue(c.answer);
    const std::string v57 = join_lines(default_block(57));
    for (int k = 0; k < 2; ++k) {
      const Bemessungsoptionen* r = read(v57);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->beff_start, c.start) << c.application;
      EXPECT_EQ(r->beff_increase, c.increase) << c.application;
    }
    ASSERT_EQ(Winlib_Boxes().size(), 1u) << "asked once per run";
    EXPECT_EQ(Winlib_Boxes()[0].preselected, 0) << "no is preselected";
    EXPECT_EQ(Winlib_Boxes()[0].lines.size(), 6u);
  }
  // With yes, a width of 0 at either end becomes 100 and the other end keeps its width.
  struct Width {
    double start, increase, start_read, increase_read;
  } const widths[] = {{30, -30, 30, 70}, {0, 40, 100, -60}, {0.05, 0, 100, 0}};
  for (const Width& w : widths) {
    Lines lines = default_block(57);
    Lines line24 = items_of(lines[23]);
    line24[5] = std::to_string(w.start);
    line24[11] = std::to_string(w.increase);
    lines[23] = join_items(line24);
    Winlib_Reset();
    Reset_All_State();
    Winlib_Set_Application_Number(105);
    Winlib_Queue("answer yes");
    const Bemessungsoptionen* r = read(join_lines(lines));
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->beff_start, w.start_read) << w.start << " " << w.increase;
    EXPECT_DOUBLE_EQ(r->beff_increase, w.increase_read) << w.start << " " << w.increase;
  }

  Winlib_Reset();
  Reset_All_State();
  Winlib_Set_Application_Number(105);
  const Bemessungsoptionen* v58 = read(join_lines(default_block(58)));
  ASSERT_NE(v58, nullptr);
  EXPECT_EQ(v58->beff_start, 0);
  EXPECT_TRUE(Winlib_Boxes().empty()) << "a block of version 58 is never converted";
}

TEST_F(OptionsBlock, BlocksThatCannotBeReadGiveNoRecord) {
  const Lines lines = default_block(58);
  struct Case {
    const char* what;
    std::string text;
  } const cases[] = {
      {"cut after line 30", join_lines(Lines(lines.begin(), lines.begin() + 30))},
      {"a word for a number", [&] {
         Lines l = lines;
         l[4] = "8 2 zwei 1 1 0 1 1 1 0";
         return join_lines(l);
       }()},
      {"a number too large for an int", [&] {
         Lines l = lines;
         l[1] = "1 1 0 1 2 2 1 1 0 1 0 1 0 1 4294967296";
         return join_lines(l);
       }()},
      {"a real that is no finite number", [&] {
         Lines l = lines;
         l[23] = "nan 0 0 0 0.2 0 0 0 0 0 0 0";
         return join_lines(l);
       }()},
      {"a number of 500 digits", [&] {
         Lines l = lines;
         l[23] = std::string(500, '1') + " 0 0 0 0.2 0 0 0 0 0 0 0";
         return join_lines(l);
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.text), nullptr) << c.what;
}

TEST_F(OptionsBlock, ANullRecordWritesNothing) {
  TestFile file(std::tmpfile());
  EXPECT_EQ(Write_Bemessungsoptionen(nullptr, 0, file.get()), 1);
  EXPECT_EQ(File_Bytes(file.get()), "");
}

}  // namespace
