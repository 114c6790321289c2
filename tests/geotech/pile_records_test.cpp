// Pile records: defaults, deep copies and release.
#include <gtest/gtest.h>

#include <cstring>

#include "geotech/pile_records.h"
#include "support/reset_all.h"

namespace {

class PileRecords : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(PileRecords, PileDefaults) {
  Pfahl p;
  Init_Pfahl(7, &p);
  EXPECT_EQ(p.number, 7);
  EXPECT_STREQ(p.name, "???");
  EXPECT_DOUBLE_EQ(p.foot[0], 0.0);
  EXPECT_DOUBLE_EQ(p.foot[1], 0.0);
  EXPECT_DOUBLE_EQ(p.foot[2], 11.0);
  EXPECT_DOUBLE_EQ(p.shaft_diameter, 0.88);
  EXPECT_EQ(p.enlarged_base, 1);
  EXPECT_DOUBLE_EQ(p.enlargement_height, 1.0);
  EXPECT_DOUBLE_EQ(p.foot_diameter, 1.4);
  EXPECT_DOUBLE_EQ(p.unit_weight, 25.0);
  EXPECT_EQ(p.table_source, 0);
  EXPECT_EQ(p.driven_type, 2);
  EXPECT_DOUBLE_EQ(p.tension_factor, 1.0);
  EXPECT_DOUBLE_EQ(p.s_zul, 0.015);
  EXPECT_DOUBLE_EQ(p.s_zul_tension, 0.01);
  EXPECT_EQ(p.points[0], nullptr);
  EXPECT_EQ(p.points2[1], nullptr);
  Free_Pfahl(&p);
}

TEST_F(PileRecords, SettingsDefaultsEmbedTheThreeSafetyFactorSets) {
  PfahlEinstellungen s;
  Init_Pfahl_Einstellungen(&s);
  EXPECT_EQ(s.edition, 1);
  EXPECT_EQ(s.note_switch, 1);
  EXPECT_DOUBLE_EQ(s.print_width, 15.0);
  EXPECT_EQ(s.diagram, 1);
  EXPECT_DOUBLE_EQ(s.diagram_height, 10.0);
  EXPECT_DOUBLE_EQ(s.diagram_width, 10.0);
  EXPECT_EQ(s.factors2010.flags, 1044);
  EXPECT_EQ(s.factors2005.flags, 1034);
  EXPECT_TRUE(Is_Standard_Einwirkung_2010(&s.factors2010));
  EXPECT_TRUE(Is_Standard_Widerstand_2005(&s.factors2005));
  EXPECT_TRUE(Is_Standard_1976(&s.factors1976));
  ASSERT_EQ(s.colour_count, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.colour_numbers[i], i + 1);
  Free_Pfahl_Einstellungen(&s);
  EXPECT_EQ(s.colours, nullptr);
  EXPECT_EQ(s.colour_numbers, nullptr);
}

TEST_F(PileRecords, CopyOfPileOwnsItsArraysAndDropsThemForAnEmptySource) {
  Pfahl src;
  Pfahl dst;
  Init_Pfahl(1, &src);
  Init_Pfahl(2, &dst);
  src.point_count = 3;
  for (auto& a : src.points) {
    a = new double[3]{1.0, 2.0, 3.0};
  }
  Copy_Pfahl(&dst, &src);
  ASSERT_NE(dst.points[0], nullptr);
  EXPECT_NE(dst.points[0], src.points[0]);
  EXPECT_DOUBLE_EQ(dst.points[1][2], 3.0);
  EXPECT_EQ(dst.number, 1);
  for (auto& a : src.points) {
    delete[] a;
    a = nullptr;
  }
  src.point_count = 0;
  // A target that holds arrays gets them released when the source has none.
  Copy_Pfahl(&dst, &src);
  EXPECT_EQ(dst.points[0], nullptr);
  EXPECT_EQ(dst.points[1], nullptr);
  Free_Pfahl(&dst);
  Free_Pfahl(&src);
}

TEST_F(PileRecords, CopyOfSettingsOwnsColourAndIntegerArrays) {
  PfahlEinstellungen src;
  PfahlEinstellungen dst;
  Init_Pfahl_Einstellungen(&src);
  Init_Pfahl_Einstellungen(&dst);
  Copy_Pfahl_Einstellungen(&dst, &src);
  EXPECT_NE(dst.colours, src.colours);
  EXPECT_NE(dst.colour_numbers, src.colour_numbers);
  const int colour = src.colours[0];
  dst.colours[0] = colour + 1;
  dst.colour_numbers[0] = 9;
  EXPECT_EQ(src.colours[0], colour);
  EXPECT_EQ(src.colour_numbers[0], 1);
  EXPECT_EQ(std::memcmp(&dst.factors2010, &src.factors2010, sizeof src.factors2010), 0);
  Free_Pfahl_Einstellungen(&dst);
  Free_Pfahl_Einstellungen(&src);
}

TEST_F(PileRecords, LoadCollectivesGetNamesAndZeroValues) {
  PfahlLastkollektiv items[2];
  std::memset(items, 0x5A, sizeof items);
  Init_Pfahl_Lastkollektive(0, items);
  EXPECT_EQ(items[0].name[0], 0x5A);  // n 0 changes nothing
  Init_Pfahl_Lastkollektive(2, items);
  EXPECT_STREQ(items[1].name, "neues Lastkollektiv");
  EXPECT_DOUBLE_EQ(items[1].values[1], 0.0);
  EXPECT_EQ(items[1].situation, 0);
}

}  // namespace
