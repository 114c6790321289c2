// The standard extremisation type: the rule built from generation settings, its text form
// (versions 1 to 4, bounded counts), resizing, and the lookups of the generic type copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/check_data.h"
#include "loads/generation_rule.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

class GenerationRule : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    actions_ = Create_Einwirkungsgruppe();
    owner_ = Create_Extremierung(0, 1, 1, "E", 0, nullptr);
  }
  void TearDown() override {
    Free_Extremierung(owner_);
    Free_Einwirkungsgruppe(actions_);
    Reset_All_State();
  }

  NwGenerationRule* read(const std::string& text) {
    TestFile file = File_With(text);
    return static_cast<NwGenerationRule*>(Read_NwGenerationRule(file.get(), owner_, actions_));
  }
  static std::string write(NwGenerationRule* rule) {
    TestFile file(std::tmpfile());
    EXPECT_EQ(Write_NwGenerationRule(file.get(), nullptr, rule, &NwTyp_Param), 1);
    return File_Bytes(file.get());
  }

  Einwirkungsgruppe* actions_ = nullptr;
  Extremierung* owner_ = nullptr;
};

TEST_F(GenerationRule, DefaultSettingsAndTheNewRuleText) {
  Extremierung* e = Create_Standard_Extremierung(0x10000001, 3, 7, "standard", 0, nullptr);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->type_id, 100);
  EXPECT_EQ(e->table, &NwTyp_Param);
  EXPECT_EQ(Get_Extremierung_Flags(e), 0x10000001);
  NwGenerationRule* rule = Get_NwGenerationRule(e);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->choice_a, 0);
  EXPECT_EQ(rule->choice_b, 0);
  EXPECT_EQ(rule->choice_c, 0);
  EXPECT_EQ(std::vector<int32_t>(rule->switches, rule->switches + 5),
            (std::vector<int32_t>{0, 0, 0, 1, 1}));
  EXPECT_EQ(rule->row_count, 0);
  EXPECT_EQ(Total_Item_Count(rule), 0);
  EXPECT_EQ(rule->value_d, 1);
  EXPECT_EQ(rule->value_e, 1);
  Free_Extremierung(e);

  NwGenerationRule* fresh = static_cast<NwGenerationRule*>(Create_NwGenerationRule(owner_));
  EXPECT_EQ(write(fresh), "4 0 0 -1 -1 -1 0 0 0 1 0\n0 0 1 1 0\n");
  Free_NwGenerationRule(fresh, &NwTyp_Param);
  EXPECT_EQ(Create_NwGenerationRule(nullptr), nullptr);
}

TEST_F(GenerationRule, SettingsBitsBecomeChoicesAndSwitches) {
  struct Case {
    int32_t options, a, b, c;
    int32_t choice_a, choice_b, choice_c;
    std::vector<int32_t> switches;
  };
  const Case cases[] = {
      {0, 0x24, 0, 0x8, 2, 0, 1, {0, 0, 0, 1, 1}},
      {0x1F, 0, 0x2, 0, 0, 1, 1, {1, 1, 1, 0, 0}},
      {0x4, 0x20, 0x3, 0x6, 5, 0, 1, {0, 0, 0, 0, 1}},
      {0x8, 0x40, 0x4, 0x4, 0, 0, 2, {0, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    NwGenerationSettings s = Nw_Default_Generation_Settings;
    s.option_bits = c.options;
    s.choice_a_bits = c.a;
    s.choice_b_bits = c.b;
    s.choice_c_bits = c.c;
    Extremierung* e = Create_Standard_Extremierung(0, 1, 1, "standard", 0, &s);
    const NwGenerationRule* rule = Get_NwGenerationRule(e);
    EXPECT_EQ(rule->choice_a, c.choice_a) << c.a;
    EXPECT_EQ(rule->choice_b, c.choice_b) << c.b;
    EXPECT_EQ(rule->choice_c, c.choice_c) << c.c;
    EXPECT_EQ(std::vector<int32_t>(rule->switches, rule->switches + 5), c.switches) << c.options;
    Free_Extremierung(e);
  }
}

TEST_F(GenerationRule, SettingsRowsAndItemsAreCopied) {
  const NwGenRow rows[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  const NwGenItem a[1] = {{{1, 2}, {0.5F, 1.5F, 2.5F, 3.5F}}};
  const NwGenItem c[2] = {{{3, 4}, {1, 2, 3, 4}}, {{5, 6}, {5, 6, 7, 8}}};
  NwGenerationSettings s = Nw_Default_Generation_Settings;
  s.row_count = 2;
  s.rows = rows;
  s.item_count[0] = 1;
  s.items[0] = a;
  s.item_count[1] = -4;  // counts as 0
  s.item_count[2] = 2;
  s.items[2] = c;
  Nachweis* check = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
  Extremierung* e = Create_Standard_Extremierung_In(check, 0, 1, 1, "standard", 0, &s);
  ASSERT_EQ(Count_Extremierung(check), 1);
  EXPECT_EQ(e->check, check);
  EXPECT_EQ(write(Get_NwGenerationRule(e)),
            "4 0 2 0 0 0 0 0 0 1 1\n1 2 3 4\n5 6 7 8\n1 0 1 1 2\n"
            "1 2 0.5000 1.5000 2.5000 3.5000\n3 4 1.0000 2.0000 3.0000 4.0000\n"
            "5 6 5.0000 6.0000 7.0000 8.0000\n");
  Free_Nachweis(check);
  EXPECT_EQ(Create_Standard_Extremierung_In(nullptr, 0, 1, 1, "s", 0, nullptr), nullptr);
}

TEST_F(GenerationRule, ReadsEveryVersionAndStoresVersionFour) {
  const std::string v4 = "4 9 1 2 1 0 1 0 1 0 1\n1 2 3 4\n1 1 3 4 1\n1 2 .5 1 1 1\n3 4 1 1 1 1\n5 6 2 2 2 2\n";
  NwGenerationRule* rule = read(v4);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->version, 4);
  EXPECT_EQ(rule->group_count, 0) << "the read count is replaced: generated anew";
  EXPECT_EQ(rule->state, 0);
  EXPECT_EQ(write(rule),
            "4 0 1 2 1 0 1 0 1 0 1\n1 2 3 4\n1 1 3 4 1\n1 2 0.5000 1.0000 1.0000 1.0000\n"
            "3 4 1.0000 1.0000 1.0000 1.0000\n5 6 2.0000 2.0000 2.0000 2.0000\n");
  Free_NwGenerationRule(rule, &NwTyp_Param);

  rule = read("2 0 0 1 1 1 1 1 1 1\n2 3 7 8\n" + std::string(5, '\n') + "1 1 1 1 1 1\n1 1 1 1 1 1\n"
              "1 1 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n");
  ASSERT_NE(rule, nullptr) << "version 2: no switch 5, no item count C";
  EXPECT_EQ(rule->version, 4);
  EXPECT_EQ(rule->switches[4], 0);
  EXPECT_EQ(rule->item_count[2], 0);
  EXPECT_EQ(Total_Item_Count(rule), 5);
  EXPECT_EQ(rule->value_d, 7);
  Free_NwGenerationRule(rule, &NwTyp_Param);

  rule = read("1 0 1 1 1 1 1 1 1 1\n9 9 9 9\n");
  ASSERT_NE(rule, nullptr) << "version 1 ends behind the rows";
  EXPECT_EQ(rule->rows[0][3], 9);
  EXPECT_EQ(rule->value_d, 1);
  Free_NwGenerationRule(rule, &NwTyp_Param);

  rule = read("4 0 0 1 1 1 1 1 1 1 1\n0 -3 1 1 0\n");
  ASSERT_NE(rule, nullptr) << "no positive count: no items";
  EXPECT_EQ(rule->items, nullptr);
  Free_NwGenerationRule(rule, &NwTyp_Param);
}

TEST_F(GenerationRule, RejectsBadTexts) {
  const char* bad[] = {
      "5 0 0 -1 -1 -1 0 0 0 1 0\n0 0 1 1 0\n",      // version above 4
      "4 0 0 -1 -1 -1 0 0 0\n",                    // short head
      "4 0 2 -1 -1 -1 0 0 0 1 0\n1 2 3 4\n",       // a row missing
      "4 0 0 -1 -1 -1 0 0 0 1 0\n1 0 1 1 0\n1 2 3\n",  // a short item
      // Counts the rest of the file cannot hold fail before anything is allocated.
      "4 0 2000000000 -1 -1 -1 0 0 0 1 0\n1 2 3 4\n",
      "4 0 0 -1 -1 -1 0 0 0 1 0\n2000000000 2000000000 1 1 2000000000\n1 2 3 4 5 6\n",
  };
  for (const char* text : bad) EXPECT_EQ(read(text), nullptr) << text;
  TestFile file = File_With("4 0 0 -1 -1 -1 0 0 0 1 0\n0 0 1 1 0\n");
  EXPECT_EQ(Read_NwGenerationRule(file.get(), owner_, nullptr), nullptr) << "no set of actions";
}

TEST_F(GenerationRule, ResizeKeepsLeadingRowsAndItemsOfEachPart) {
  NwGenerationRule* rule = Create_NwGenerationRule_Sized(3, 2, 2, 1);
  ASSERT_NE(rule, nullptr);
  for (int32_t r = 0; r < 3; ++r) rule->rows[r][0] = 10 + r;
  for (int32_t i = 0; i < 5; ++i) rule->items[i].ints[0] = 100 + i;  // A: 100 101, B: 102 103, C: 104
  ASSERT_EQ(Resize_NwGenerationRule(rule, 2, 1, 3, -1), 1);
  EXPECT_EQ(rule->row_count, 2);
  EXPECT_EQ(rule->rows[1][0], 11);
  ASSERT_EQ(Total_Item_Count(rule), 4);
  EXPECT_EQ(rule->items[0].ints[0], 100);
  EXPECT_EQ(rule->items[1].ints[0], 102);
  EXPECT_EQ(rule->items[2].ints[0], 103);
  EXPECT_EQ(rule->items[3].ints[0], 0) << "a new item is zero";
  ASSERT_EQ(Resize_NwGenerationRule(rule, 2, 0, 0, 0), 1);
  EXPECT_EQ(rule->items, nullptr);
  Free_NwGenerationRule_All(rule);

  rule = Create_NwGenerationRule_Sized(-1, -1, 0, 0);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->rows, nullptr);
  rule->type_id = 7;
  EXPECT_EQ(Write_NwGenerationRule(stdout, nullptr, rule, &NwTyp_Param), 0) << "not its type";
  Free_NwGenerationRule_All(rule);
}

TEST_F(GenerationRule, GenericTypeLookups) {
  EXPECT_EQ(Get_Generic_Extremierung_Type(7), nullptr);
  EXPECT_EQ(Get_Generic_Extremierung_Type(100), &NwTyp_Param);
  EXPECT_EQ(Get_Extremierung_Type(100), &NwTyp_Param);
  const NwTypeDesc* copy = Get_Generic_Extremierung_Type(0);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &NwTyp_Generic);
  EXPECT_EQ(Get_Generic_Extremierung_Type(0), copy) << "the same copy on every call";
  EXPECT_EQ(copy->id, 0);
  EXPECT_EQ(copy->flags(nullptr, copy), 0x10000001);
  EXPECT_EQ(copy->group_count, NwTyp_Generic.group_count);
  const NwTypeDesc* flag1 = Nw_Generic_Flag1_Table[0](0);
  EXPECT_EQ(flag1->flags(nullptr, flag1), 1);
  EXPECT_EQ(Get_Generic_Extremierung_Type_Flag1_Alt(0), flag1);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(Nw_Generic_Flag1_Table[k](0), nullptr);
}

TEST_F(GenerationRule, HooksIgnoreRecordsOfAnotherType) {
  Extremierung* e = Create_Standard_Extremierung(0, 1, 1, "s", 0, nullptr);
  NwGenerationRule* rule = Get_NwGenerationRule(e);
  rule->type_id = 5;
  EXPECT_EQ(Count_Standard_Gruppen(e, &NwTyp_Param), 0);
  EXPECT_EQ(Get_Standard_Gruppe(e, 0, &NwTyp_Param), nullptr);
  EXPECT_EQ(rule->state, 0) << "nothing generated for a foreign record";
  rule->type_id = 100;
  Free_Extremierung(e);
}

}  // namespace
