// A new check: the sheet with the filtered type list, the number and the first rule by the
// type (standard extremisation rule or the generated standard generation rule).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/factor_rows.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_sheets.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"

namespace {

// The sheet of 344 x 369 around the screen centre: the type list's rows at (10, 52), the
// number field at (10, 156).
const std::string kNumberField = "click 370 354";
const std::string kSecondType = "click 380 269";

class NewNchw : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      types_[i].id = 81 + i;
      const std::string name = "Typ " + std::to_string(i);
      std::snprintf(types_[i].name, sizeof types_[i].name, "%-50s", name.c_str());
      types_[i].extr_modes = 1;
      types_[i].rule_default = 2;
      types_[i].kind_default = 1;
      types_[i].komb_default = 1;
      if (i > 0) types_[i - 1].next = &types_[i];
    }
    Nw_Katalog = &types_[0];
    Nw_Katalog_Tail = &types_[2];
    Einw* g = Action(1, 1, 1);
    Einw* q = Action(2, 2, kCatWohn);
    Make_Lastf(1, g, nullptr, "G");
    Make_Lastf(2, q, nullptr, "Q");
    Publish_Einw_Tables(0);
    for (int i = 1; i < Einw_Rows_Used; ++i) Einw_Rows[i].selected = 1;  // variable: may lead
  }
  void TearDown() override {
    Nw_Katalog = Nw_Katalog_Tail = nullptr;  // the types here are the test's own
    FactorWindowTest::TearDown();
  }
  NchwTyp types_[3]{};
};

TEST_F(NewNchw, NumberZeroBecomesOneAndTheTypeGivesStandardCombination) {
  Script({kNumberField, "type 0", "button 11"});
  ASSERT_EQ(New_Nchw(), 1);
  Nchw* n = Nchw_Head;
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->nr, 1);
  ASSERT_FALSE(Winlib_Boxes().empty());
  const std::vector<std::string>& lines = Winlib_Boxes().back().lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Nachweisnummer muß"_cp);
  EXPECT_EQ(std::string(n->name).substr(0, 6), "Typ 0 ");  // blank field: the type's name
  EXPECT_EQ(n->typ, &types_[0]);
  EXPECT_EQ(n->flags, 1u);
  ASSERT_EQ(n->n_extr, 1);
  const Extr* e = n->extr_first;
  EXPECT_EQ(std::string(e->name), "Standardkombination" + std::string(11, ' '));
  EXPECT_EQ(e->nr, 1);
  EXPECT_EQ(e->origin, 1);
  EXPECT_EQ(e->rule, 2);
  int count = 0, rule = 0, basis = 0, kind = 0, komb = 0;
  const std::vector<ExtrRow> rows = Get_Nchw_Factors(n, &count, &rule, &basis, &kind, &komb);
  EXPECT_EQ(e->n_rows, static_cast<int>(rows.size()));
  EXPECT_EQ(e->n_rows, 2);  // G and Q
  EXPECT_EQ(Nchw_Page, n);
}

TEST_F(NewNchw, FilteredListNamesTheChosenTypeAndCancelAddsNothing) {
  Nchw_Editor_Filter = [](int id) { return id != 81 ? 1 : 0; };
  Script({kSecondType, "button 11"});
  ASSERT_EQ(New_Nchw(), 1);
  EXPECT_EQ(Nchw_Head->typ, &types_[2]);
  Script({"button 12"});
  EXPECT_EQ(New_Nchw(), 0);
  EXPECT_EQ(Nchw_Head->next, nullptr);
}

TEST_F(NewNchw, CompleteStructureChapterChoosesTheTypeInTheTree) {
  NwStrukturKnoten root{}, group{}, type{};
  root.expanded = 1;
  root.child = &group;
  group.parent = &root;
  group.child = &type;
  type = {82, 0, 0x1000, 0, 0, 0, 0, "Typ 1", nullptr, nullptr, &group};
  Nw_Struktur_Root = &root;
  Nw_Struktur_Ok = 1;
  // The tree's sheet of 589 x 385 around the screen centre: rows of 14 from 43 in its view
  // area at (8, 39); the group first, then its type.
  const auto row = [](int r) {
    return "click " + std::to_string(231 + 8 + 100) + " " +
           std::to_string(183 + 39 + 43 + 14 * r + 6);
  };
  Script({"button 2"});
  EXPECT_EQ(New_Nchw(), 0);
  Script({row(0), row(1), "button 1"});
  ASSERT_EQ(New_Nchw(), 1);
  EXPECT_EQ(Nchw_Head->typ, &types_[1]);
  EXPECT_EQ(Nchw_Head->next, nullptr);
  Nw_Struktur_Root = nullptr;  // the nodes are the test's own
}

// EN 1990 Eq. 6.10 with Table A1.2(B) over G and Q: 1.00 G + 1.50 Q and 1.35 G + 1.50 Q.
TEST_F(NewNchw, TypeWithoutExtremisationStartsWithTheGeneratedStandardRule) {
  types_[0].id = 211;
  types_[0].extr_modes = 0;
  types_[0].lkom_modes = 1;
  types_[0].rechenmodus = 1;
  types_[0].char_factor = 1.0;
  Set_Nchw_Auto_LkomGen(1);
  Script({"button 11"});
  ASSERT_EQ(New_Nchw(), 1);
  Nchw* n = Nchw_Head;
  EXPECT_EQ(n->n_extr, 0);
  ASSERT_EQ(n->n_lkomgen, 1);
  ASSERT_NE(n->gen_first, nullptr);
  EXPECT_EQ(n->gen_first->n_result, 2);
}

}  // namespace
