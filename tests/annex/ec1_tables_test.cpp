// The EC1 tables: the definitions file, the values files of built-in and user sets, the
// choice of a set's block by name, the mode from the variant, and writing and reading a block.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "annex/ec1_tables.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

const char* kDefinitions =
    "#TAB 11\nnot a table\n#TAB 0\nnor this\n"
    "#TAB 3\nTitel drei\nUntertitel\n1 2 3 4\n11 12 13 14\n2 3 Wert\n"
    "#TAB 3\nTitel drei neu\nSub\n1 2 3 4\n5 16 7 8\n2 2 Neu\n"
    "#TAB 8\nT8\nS8\n0 0 0 0\n0 0 0 0\n1 1 w8\n"
    "#TAB 9\nT9\nS9\n0 0 0 0\n0 0 0 0\n1 2 w9\n"
    "#TAB 5\nunvollstaendig\n";

std::string values_block(const std::string& name, int mode, int w1, int w2, double v3) {
  char text[512];
  std::snprintf(text, sizeof text,
                "#NAD\n%s\n%d\n\n~DATA\n1 %d %d\n\n~TAB3\nLabel %s\n %6.3f 2.000\n 3.000 4.000\n\n"
                "~TAB8\nacht\n 8.000\n\n~TAB9\nneun\n 9.000 9.500\n\n~TAB7\nohne Definition\n"
                " 7.000\n\n~TAB99\n 10 0 1 2 3 4 5 6 7 8 9 10\n\n",
                name.c_str(), mode, w1, w2, name.c_str(), v3);
  return text;
}

class Ec1Tables : public ::testing::Test {
 protected:
  TempDir data{"data"}, dram{"dram"};
  void SetUp() override {
    setenv("ZEP_DATA", data.path().c_str(), 1);
    setenv("ZEP_DRAM", dram.path().c_str(), 1);
    Reset_All_State();
  }
  void TearDown() override {
    unsetenv("ZEP_DATA");
    unsetenv("ZEP_DRAM");
    Reset_All_State();
  }
  void definitions(NadEC1* block) {
    data.write("NAD/WUSL-Tabs.def", kDefinitions);
    ASSERT_GT(Read_NAD_EC1_Definitions(block), 0);
  }
};

TEST_F(Ec1Tables, DefinitionsIgnoreBadNumbersAndTakeTheLastOfATable) {
  NadEC1 block;
  definitions(&block);
  for (int n : {1, 2, 4, 5, 6, 7, 10}) EXPECT_EQ(block.tables[n - 1], nullptr) << n;
  const NadEC1Table* t = block.tables[2].get();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->title, "Titel drei neu");
  EXPECT_EQ(t->subtitle, "Sub");
  EXPECT_EQ(t->label, "Neu");
  EXPECT_EQ(t->columns, 2);
  EXPECT_EQ(t->rows, 2);
  EXPECT_EQ(t->e_minus_a, 4);
  EXPECT_EQ(t->f_minus_b, 14);
  EXPECT_EQ(t->values, std::vector<double>(4, 0.0));
  EXPECT_EQ(t->defined, 0);
}

TEST_F(Ec1Tables, OversizedDefinitionEndsTheReading) {
  data.write("NAD/WUSL-Tabs.def",
             "#TAB 1\nT\nS\n0 0 0 0\n0 0 0 0\n100000 100000 gross\n"
             "#TAB 2\nT\nS\n0 0 0 0\n0 0 0 0\n1 1 klein\n");
  NadEC1 block;
  EXPECT_EQ(Read_NAD_EC1_Definitions(&block), 0);
  EXPECT_EQ(block.tables[0], nullptr);
  EXPECT_EQ(block.tables[1], nullptr);
}

TEST_F(Ec1Tables, WithoutFilesTheOptionWordsStayTwo) {
  NadEC1 block;
  block.option_word_1 = block.option_word_2 = 1;
  EXPECT_EQ(Read_NAD_EC1_Definitions(&block), 0);
  Init_NAD_EC1(&block);
  EXPECT_EQ(block.option_word_1, 2);
  EXPECT_EQ(block.option_word_2, 2);
}

TEST_F(Ec1Tables, UserSetTakesItsValuesFromTheUserFile) {
  data.write("NAD/WUSL-Tabs.val", values_block("EC-Standardparameter", 1, 2, 2, 0.5) +
                                      values_block("Deutschland", 1, 1, 1, 1.5));
  dram.write("WUSL-NADs.def", values_block("Deutschland", 2, 2, 1, 2.5));
  NadEC1 block;
  definitions(&block);
  Init_NAD_EC1(&block);
  EXPECT_DOUBLE_EQ(block.tables[2]->values[0], 0.5);
  EXPECT_EQ(block.tables[2]->label, "Label EC-Standardparameter");
  Load_NAD_EC1_Values(1, "Deutschland", &block);
  EXPECT_DOUBLE_EQ(block.tables[2]->values[0], 2.5);
  EXPECT_EQ(block.mode, 2);
  EXPECT_EQ(block.option_word_1, 2);
  EXPECT_EQ(block.option_word_2, 1);
  Load_NAD_EC1_Values(0, "Deutschland", &block);
  EXPECT_DOUBLE_EQ(block.tables[2]->values[0], 1.5);
  EXPECT_EQ(block.options[9], 10);
}

TEST_F(Ec1Tables, BlockWhoseNameEqualsTheSetsNameWins) {
  const std::string path = data.write(
      "v.val", values_block("AB", 1, 1, 1, 1.0) + values_block("A", 1, 1, 1, 2.0) +
                   values_block("AC", 1, 1, 1, 3.0));
  NadEC1 block;
  definitions(&block);
  EXPECT_EQ(Find_NAD_EC1_Values(path.c_str(), "A", &block), 1);
  EXPECT_DOUBLE_EQ(block.tables[2]->values[0], 2.0);
  // Only blocks that begin with the name: the first of them.
  EXPECT_EQ(Find_NAD_EC1_Values(path.c_str(), "AB", &block), 1);
  EXPECT_DOUBLE_EQ(block.tables[2]->values[0], 1.0);
  const std::string prefixed =
      data.write("p.val", values_block("Deutschland 2", 1, 1, 1, 4.0) +
                              values_block("Deutschland 3", 1, 1, 1, 5.0));
  EXPECT_EQ(Find_NAD_EC1_Values(prefixed.c_str(), "Deutschland", &block), 1);
  EXPECT_DOUBLE_EQ(block.tables[2]->values[0], 4.0);
  EXPECT_EQ(Find_NAD_EC1_Values(prefixed.c_str(), "Schweiz", &block), 0);
}

TEST_F(Ec1Tables, OptionCountIsBounded) {
  NadEC1 block;
  const std::string twelve = data.write("12.val", "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n");
  std::FILE* f = std::fopen(twelve.c_str(), "r");
  Read_NAD_EC1_Values(f, &block);
  std::fclose(f);
  EXPECT_EQ(block.options[9], 10);
  const std::string none = data.write("0.val", "~TAB99\n 0 0 5 5\n");
  f = std::fopen(none.c_str(), "r");
  Read_NAD_EC1_Values(f, &block);
  std::fclose(f);
  EXPECT_EQ(block.options[0], 1);
}

TEST_F(Ec1Tables, VariantOneClearsTableNine) {
  const std::string path = data.write("v.val", values_block("X", 1, 1, 1, 1.0));
  NadEC1 block;
  definitions(&block);
  Find_NAD_EC1_Values(path.c_str(), "X", &block);
  ASSERT_EQ(block.tables[8]->defined, 1);
  Set_NAD_EC1_Mode(&block, 1);
  EXPECT_EQ(block.mode, 2);
  EXPECT_EQ(block.tables[8]->defined, 0);
  EXPECT_EQ(block.tables[8]->values, std::vector<double>(2, 0.0));
  EXPECT_EQ(block.tables[7]->defined, 1);
  Set_NAD_EC1_Mode(&block, 0);
  EXPECT_EQ(block.mode, 1);
  EXPECT_EQ(block.tables[7]->defined, 0);
}

TEST_F(Ec1Tables, WrittenBlockReadsBackToThreeDecimals) {
  NadEC1 block;
  definitions(&block);
  block.tables[2]->values = {1.23456, -2.0004, 3.5, 4.0};
  block.tables[2]->defined = 1;
  block.tables[2]->label = "benutzerdefiniert";
  block.option_word_1 = 1;
  block.options[4] = 7;
  ASSERT_EQ(Store_NAD_EC1_User_Values(0, "Meins", &block), 1);

  NadEC1 back;
  definitions(&back);
  Load_NAD_EC1_Values(3, "Meins", &back);
  EXPECT_EQ(back.tables[2]->values, (std::vector<double>{1.235, -2.0, 3.5, 4.0}));
  EXPECT_EQ(back.tables[2]->label, "benutzerdefiniert");
  EXPECT_EQ(back.tables[7]->defined, 0);
  EXPECT_EQ(back.option_word_1, 1);
  EXPECT_EQ(back.options[4], 7);
  EXPECT_EQ(Differs_NAD_EC1(&block, &back), 1);  // 1.23456 against 1.235
  block.tables[2]->values[0] = 1.235;
  block.tables[2]->values[1] = -2.0;
  EXPECT_EQ(Differs_NAD_EC1(&block, &back), 0);
}

TEST_F(Ec1Tables, CopyTakesValuesAndOptionsButNotTheMode) {
  const std::string path = data.write("v.val", values_block("X", 2, 1, 2, 6.0));
  NadEC1 source, target;
  definitions(&source);
  definitions(&target);
  Find_NAD_EC1_Values(path.c_str(), "X", &source);
  target.mode = 1;
  Copy_NAD_EC1(&target, &source);
  EXPECT_EQ(target.mode, 1);
  EXPECT_EQ(target.tables[2]->label, "benutzerdefiniert, editierbar");
  EXPECT_EQ(Differs_NAD_EC1(&target, &source), 0);
  target.option_word_2 = 1;
  EXPECT_EQ(Differs_NAD_EC1(&target, &source), 1);
  Free_NAD_EC1_Tables(&target);
  EXPECT_EQ(target.tables[2], nullptr);
}

}  // namespace
