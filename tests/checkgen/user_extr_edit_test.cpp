// The dialog for a user-defined extremisation rule, driven by a script: a red rule refused
// with its box, "erzeugen" storing the choices with the table of the marked rows, the
// standard settings with every non-accidental action, and cancel changing nothing.
#include "checkgen/user_extr_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/nchw_services.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"

namespace {

// The sheet of 592 x 344 on the 1050 x 750 screen stands at (229, 203); the rule list at
// (241, 253) with rows 16 high.
constexpr int kX1 = 229, kY1 = 203;

std::string Rule_Row(int row) {
  return "click " + std::to_string(kX1 + 40) + " " + std::to_string(kY1 + 50 + 2 + row * 16 + 8);
}

class UserExtrEdit : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    Make_Lastf(1, Action(1, 1, 1), nullptr, "Eigengewicht");
    Make_Lastf(2, Action(2, 2, kCatWohn), nullptr, "Nutzlast");
    Make_Lastf(3, Action(3, 99, 1), nullptr, "Anprall");
    Publish_Einw_Tables(0);
    check_ = Listed_Check(500, 2);
    std::snprintf(check_->name, sizeof check_->name, "Biegung");
    typ_.rules = 1 | 2;
    typ_.kinds = 1 | 2;
    typ_.komb_mask = 7;
    extr_ = Create_Extr(check_);
    ++check_->n_extr;
    extr_->rule = extr_->rule2 = 2;
    extr_->kind = extr_->kind2 = 1;
    extr_->komb = extr_->komb2 = 1;
    extr_->norm2 = 0;
    extr_->rows = {{2, 1.0, 0.7, 1.5, 0.0}};  // the imposed load only
    extr_->n_rows = 1;
  }
  Nchw* check_ = nullptr;
  Extr* extr_ = nullptr;
};

// EN 1990 Table A1.2(B) and A1.1: imposed load of category A γQ 1.50, ψ0 0.7.
TEST_F(UserExtrEdit, RedRuleIsRefusedAndCreateMakesTheTableOfTheMarkedRows) {
  Script({Rule_Row(2), "button 32"});  // "DIN 18800" is not allowed
  EXPECT_EQ(Edit_User_Extr(check_, extr_), 32);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const std::vector<std::string> warn = {"Rot dargestellte Listenelemente",
                                         "sind im aktuellen Nachweis", "Biegung",
                                         "nicht erlaubt!"};
  EXPECT_EQ(Winlib_Boxes()[0].lines, warn);
  EXPECT_EQ(extr_->rule, 2);
  EXPECT_EQ(extr_->basis, 0);
  EXPECT_EQ(extr_->kind, 1);
  ASSERT_EQ(extr_->n_rows, 1);
  ASSERT_EQ(extr_->rows.size(), 1u);
  EXPECT_EQ(extr_->rows[0].nr, 2);
  EXPECT_DOUBLE_EQ(extr_->rows[0].gamma_sup, 1.5);
  EXPECT_DOUBLE_EQ(extr_->rows[0].psi_sub, 0.7);
}

TEST_F(UserExtrEdit, StandardTakesTheDefaultsAndEveryNonAccidentalAction) {
  extr_->rule = 1;
  extr_->kind = 2;
  extr_->komb = 4;
  extr_->norm2 = 2;
  Script({"button 20", "button 32"});
  EXPECT_EQ(Edit_User_Extr(check_, extr_), 32);
  EXPECT_TRUE(Winlib_Boxes().empty());  // the accidental action stays out
  EXPECT_EQ(extr_->rule, 2);
  EXPECT_EQ(extr_->kind, 1);
  EXPECT_EQ(extr_->komb, 1);
  EXPECT_EQ(extr_->norm2, 0);
  ASSERT_EQ(extr_->n_rows, 2);
  EXPECT_EQ(extr_->rows[0].nr, 1);
  EXPECT_EQ(extr_->rows[1].nr, 2);
  EXPECT_EQ(Find_EinwRow(3)->selected, 0);
}

TEST_F(UserExtrEdit, CancelChangesNothing) {
  Script({Rule_Row(0), "button 30"});
  EXPECT_EQ(Edit_User_Extr(check_, extr_), 30);
  EXPECT_EQ(extr_->rule, 2);
  ASSERT_EQ(extr_->n_rows, 1);
  EXPECT_DOUBLE_EQ(extr_->rows[0].psi_sub, 0.7);
}

}  // namespace
