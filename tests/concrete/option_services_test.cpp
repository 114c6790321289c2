// Services around the design-option record: assigning, setting from positional values,
// the numeric block (its counts, rows and special values) and the plate-width check.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "concrete/design_options.h"
#include "concrete/option_services.h"
#include "dialogkit/view_item.h"
#include "fresh_process.h"
#include "support/files.h"

namespace {

using B = Bemessungsoptionen;

class OptionServices : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    r = Create_Bemessungsoptionen();
    ASSERT_NE(r, nullptr);
  }
  void TearDown() override {
    Free_Bemessungsoptionen(r);
    FreshProcess::TearDown();
  }
  B* r = nullptr;
};

TEST_F(OptionServices, AssignCopiesAllButMaskAndReservedValues) {
  r->design_member = 1;
  r->din_concrete_class = 9;
  r->axis_3 = 7.5;
  r->ec_fck = 45;
  r->copy_mask = 4;
  r->reserved_int_1 = 3;
  r->reserved_real_5 = 2.5;
  B* copy = Assign_Bemessungsoptionen(r, nullptr);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, r);
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& f = Bemop_Fields[k];
    if (!f.groups) continue;
    if (f.i) {
      EXPECT_EQ(copy->*f.i, r->*f.i) << f.name;
    } else {
      EXPECT_EQ(copy->*f.d, r->*f.d) << f.name;
    }
  }
  EXPECT_EQ(copy->axis_3, 7.5);
  EXPECT_EQ(copy->copy_mask, 0);
  EXPECT_EQ(copy->reserved_int_1, 0);
  EXPECT_EQ(copy->reserved_real_5, 0);

  r->axis_3 = 9;
  EXPECT_EQ(Assign_Bemessungsoptionen(r, copy), copy) << "an existing target is reused";
  EXPECT_EQ(copy->axis_3, 9);
  EXPECT_EQ(Assign_Bemessungsoptionen(nullptr, copy), nullptr) << "and freed without source";
  EXPECT_EQ(Assign_Bemessungsoptionen(nullptr, nullptr), nullptr);

  Copy_Bemessungsoptionen_If(nullptr, r, 0);
  Copy_Bemessungsoptionen_If(r, nullptr, 0);
  EXPECT_EQ(Set_Design_Member(nullptr, 1), nullptr);
  EXPECT_EQ(Set_Design_Member(r, 0), r);
  EXPECT_EQ(r->design_member, 0);
}

// Positional values with a recognisable value in each place.
BemopSetValues positional() {
  BemopSetValues v{};
  for (int k = 0; k < kBemopSetInts; ++k) v.ints[k] = 0;
  v.ints[0] = 1;     // design_member
  v.ints[25] = 1;    // din_bond
  for (int k = 0; k < kBemopSetReals; ++k) v.reals[k] = 1.0 + k;
  return v;
}

TEST_F(OptionServices, SetFillsTheRecordInItsOrder) {
  BemopSetValues v = positional();
  v.ints[6] = 2;   // d88_shear_on: as a plate strip
  v.ints[19] = 2;  // din_shear_on: with minimum shear reinforcement
  Set_Bemessungsoptionen(r, v);
  EXPECT_EQ(r->design_member, 1);
  EXPECT_EQ(r->din_bond, 1);
  EXPECT_EQ(r->d88_shear_on, 1);
  EXPECT_EQ(r->d88_plate_strip, 1);
  EXPECT_EQ(r->din_shear_on, 1);
  EXPECT_EQ(r->din_shear_min_on, 1);
  EXPECT_EQ(r->axis_1, 1);
  EXPECT_EQ(r->spiral_length, 12);
  EXPECT_EQ(r->d88_stress_range, 18);
  EXPECT_EQ(r->din_steel_stress_limit, 22);
  EXPECT_EQ(r->din_crack_dia_1, 24) << "the 23rd value is not used";
  EXPECT_EQ(r->din_crack_dia_4, 27);

  struct Case {
    int crack_class;
    double width;
  };
  for (const Case c : {Case{0, 0.4}, Case{3, 0.2}, Case{4, 0.15}, Case{5, 0.1}, Case{2, 0.3}}) {
    v.ints[24] = c.crack_class;
    Set_Bemessungsoptionen(r, v);
    EXPECT_EQ(r->din_crack_width, c.width) << c.crack_class;
  }
  Set_Bemessungsoptionen(nullptr, v);
}

class NumericBlock : public OptionServices {
 protected:
  TempDir dir{"numbers"};
  std::string path = dir.file("options.txt");

  // The block's lines; the record as the block wrote it stays in r.
  std::vector<std::string> write(int kind, double start, double end, int reversed) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Write_Bemessungsoptionen_Numbers(f, r, kind, start, end, reversed), 0);
    std::fclose(f);
    return read_back();
  }
  // The record as it stands, not normalised.
  std::vector<std::string> write_block() {
    std::FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Write_Bemessungsoptionen_Block(f, r, 0), 0);
    std::fclose(f);
    return read_back();
  }
  std::vector<std::string> read_back() const {
    std::vector<std::string> lines;
    std::istringstream in(Read_File_Bytes(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  }
  // The integers (the first `ints` words after the count line) and the reals after them.
  static void split(const std::vector<std::string>& lines, int ints, std::vector<int>* i,
                    std::vector<double>* d) {
    for (std::size_t k = 1; k < lines.size(); ++k)
      for (const std::string& w : words(lines[k])) {
        if (static_cast<int>(i->size()) < ints) i->push_back(std::stoi(w));
        else d->push_back(std::stod(w));
      }
  }
};

TEST_F(NumericBlock, Level0Holds34IntegersAnd49Reals) {
  r->design_member = 1;
  r->din_min_reinf_rule = 2;
  r->din_k_induction = 3;
  r->din_k_given = 1;
  r->axis_1 = 4.5;
  r->din_joint_angle = 37;  // the normalisation sets 90
  const std::vector<std::string> lines = write(-1, 0.4, 0.6, 0);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "   34 49");
  EXPECT_EQ(words(lines[1]).size(), 32u);
  EXPECT_EQ(words(lines[2]).size(), 2u);
  EXPECT_EQ(lines[1].substr(0, 8), "      1 ") << "six blanks before the first value";
  std::vector<int> ints;
  std::vector<double> reals;
  split(lines, 34, &ints, &reals);
  ASSERT_EQ(ints.size(), 34u);
  ASSERT_EQ(reals.size(), 49u);
  EXPECT_EQ(ints[0], 1);
  EXPECT_EQ(ints[21], 2) << "the rule of the minimum reinforcement";
  EXPECT_EQ(ints[29], 13) << "a given k adds 10";
  EXPECT_EQ(reals[0], 4.5);
  EXPECT_EQ(reals[5], 0.4) << "the plate width at the start";
  EXPECT_NEAR(reals[44], 0.2, 1e-6) << "its increase";
  EXPECT_EQ(reals[48], 90);
  EXPECT_EQ(lines.back(), "      90.000000");
}

TEST_F(NumericBlock, SwitchedOffMinimumReinforcementWritesMinusOne) {
  // The normalisation clears the switches, so only the writing step alone shows them.
  Set_Bemop_Level(2);
  r->din_min_reinf_rule = r->ec_min_reinf_rule = 2;
  r->din_min_reinf_off = r->ec_min_reinf_off = 1;
  std::vector<int> ints;
  std::vector<double> reals;
  split(write_block(), 70, &ints, &reals);
  ASSERT_EQ(ints.size(), 70u);
  EXPECT_EQ(ints[21], -1);
  EXPECT_EQ(ints[41], -1) << "the EC 2 twin";

  ints.clear();
  reals.clear();
  split(write(-1, 0, 0, 0), 70, &ints, &reals);
  ASSERT_EQ(ints.size(), 70u);
  EXPECT_EQ(ints[21], 2) << "normalised: the switch is off again";
  EXPECT_EQ(ints[41], 2);
}

TEST_F(NumericBlock, ReversedWritesTheWidthsFromTheEnd) {
  const std::vector<std::string> lines = write(-1, 0.4, 0.6, 1);
  std::vector<int> ints;
  std::vector<double> reals;
  split(lines, 34, &ints, &reals);
  ASSERT_EQ(reals.size(), 49u);
  EXPECT_NEAR(reals[5], 0.6, 1e-6) << "the 6th real: the end width";
  EXPECT_NEAR(reals[44], -0.2, 1e-6) << "the 45th real: the negated increase";
}

TEST_F(NumericBlock, Level2Holds70IntegersAnd116Reals) {
  Set_Bemop_Level(2);
  r->ec_k_induction = 2;
  r->ec_k_given = 1;
  r->reserved_real_22 = 8.25;
  const std::vector<std::string> lines = write(-1, 0.4, 0.6, 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "   70 116");
  std::vector<int> ints;
  std::vector<double> reals;
  split(lines, 70, &ints, &reals);
  EXPECT_EQ(ints.size(), 70u);
  ASSERT_EQ(reals.size(), 116u);
  EXPECT_EQ(ints[47], 12) << "ec_k_induction + 10";
  EXPECT_EQ(reals[115], 8.25) << "the last real";
}

TEST_F(NumericBlock, Application105FillsOnlyMissingPlateWidths) {
  struct Case {
    int application;
    double start, increase;  // the record's
    double want_start, want_increase;
  };
  const Case cases[] = {
      {105, 0, 0, 0.4, 0.2},       // nothing given: both arguments
      {115, 0, 0, 0.4, 0.2},       // as 105
      {105, 0, 0.8, 0.4, 0.4},     // the record's end 0.8 stays
      {105, 0.5, -0.45, 0.5, 0.1},  // the record's start stays, its end 0.05 is missing
      {105, 0.5, 0.3, 0.5, 0.3},   // complete: kept
      {81, 0.5, 0.3, 0.4, 0.2},    // any other application takes the arguments
  };
  for (const Case& c : cases) {
    Winlib_Set_Application_Number(c.application);
    r->beff_start = c.start;
    r->beff_increase = c.increase;
    write(-1, 0.4, 0.6, 0);
    EXPECT_NEAR(r->beff_start, c.want_start, 1e-12) << c.application << " " << c.start;
    EXPECT_NEAR(r->beff_increase, c.want_increase, 1e-12) << c.application << " " << c.start;
  }
}

class PlateWidth : public OptionServices {
 protected:
  void SetUp() override {
    OptionServices::SetUp();
    slot = Define_Option_Page_Area(400);
  }
  std::vector<const ViewAreaItem*> lines() const {
    std::vector<const ViewAreaItem*> out;
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i; i = i->next) out.push_back(i);
    return out;
  }
  int slot = -1;
  int y = 100;
};

TEST_F(PlateWidth, NarrowAndWideWidthsAreReported) {
  // Start 25 below the web of 30: narrow.
  EXPECT_EQ(Check_Plate_Width(3, r, {25, 40, 30, 30, 20, 20}, slot, &y), 1);
  std::vector<const ViewAreaItem*> items = lines();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->text, "Linie 3: (Stab) effektive Plattenbreite < Stegbreite");
  EXPECT_EQ(items[0]->font, 0x1000);
  EXPECT_EQ(items[0]->x2, 1) << "bold";
  EXPECT_EQ(items[0]->x1, 10);
  EXPECT_EQ(items[0]->y1, 100);
  EXPECT_EQ(y, 115);

  // End 100 beyond 3·20 + 30: wide, in the small font.
  EXPECT_EQ(Check_Plate_Width(4, r, {40, 100, 30, 30, 20, 20}, slot, &y), 0);
  items = lines();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->text, "Linie 4: (Stab) eff. Plattenbreite > Stegbreite+3*Plattendicke");
  EXPECT_EQ(items[1]->font, 0x1002);
  EXPECT_EQ(items[1]->y1, 115);
  EXPECT_EQ(y, 130);

  // Widths of 0 are not given; a missing record checks nothing.
  EXPECT_EQ(Check_Plate_Width(5, r, {0, 0, 30, 30, 20, 20}, slot, &y), 0);
  EXPECT_EQ(Check_Plate_Width(6, nullptr, {25, 25, 30, 30, 0, 0}, slot, &y), 0);
  EXPECT_EQ(lines().size(), 2u);
  EXPECT_EQ(y, 130);
}

TEST_F(PlateWidth, Application105ChecksTheRecordsWidths) {
  Winlib_Set_Application_Number(105);
  r->beff_start = 25;
  r->beff_increase = 5;
  // The section's widths are fine, the record's start 25 is below the web of 30.
  EXPECT_EQ(Check_Plate_Width(1, r, {40, 40, 30, 30, 20, 20}, slot, &y), 1);
  r->beff_start = 35;
  EXPECT_EQ(Check_Plate_Width(1, r, {20, 20, 30, 30, 20, 20}, slot, &y), 0);
}

}  // namespace
