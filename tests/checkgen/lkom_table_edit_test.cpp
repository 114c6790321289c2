// The dialog that fills one collective, driven by a script: the marks and choices it opens
// with, a red rule refused with its box, and "erzeugen" storing the choices with the new
// entries; cancel changes nothing. With TARNO_SHOTS set the dialog is kept as a picture.
#include "checkgen/lkom_table_edit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "checkgen/nchw_services.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// The sheet on the 1050 x 750 screen stands at (229, 203); the rule list at (241, 253) with
// rows 16 high, the selection area at (399, 253) with its first base line 18 below.
constexpr int kX1 = 229, kY1 = 203;

std::string At(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }

class LkomTableEdit : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    Einw* g = Action(1, 1, 1);
    Make_Lastf(1, g, nullptr, "Eigengewicht");
    Make_Lastf(2, g, nullptr, "Ausbau");
    Make_Lastf(3, Action(2, 2, kCatWohn), nullptr, "Nutzlast");
    Publish_Einw_Tables(0);
    check_ = Listed_Check(500, 1);
    std::snprintf(check_->name, sizeof check_->name, "Biegung");
    typ_.rules = 1 | 2;
    typ_.kinds = 1 | 2;
    typ_.komb_mask = 7;
    typ_.lkom_modes = 1u << Nchw_Calc_Mode;
    lkom_ = Create_Lkom(check_);
    lkom_->nchw = check_;
    ++check_->n_lkom;
    lkom_->rule = lkom_->rule_default = 1;
    lkom_->kind = lkom_->kind_default = 1;
    lkom_->komb = lkom_->komb_default = 1;
    lkom_->gen_value = 1;  // action row 1 leads
    lkom_->entries = {{1, 0, 1.0, 1.0, 1.0}};
    lkom_->n_rows = 1;
  }
  Nchw* check_ = nullptr;
  Lkom* lkom_ = nullptr;
};

TEST_F(LkomTableEdit, RedRuleIsRefusedAndCreateFillsTheCollective) {
  const int rule_row2 = kY1 + 50 + 2 + 2 * 16 + 8;  // "DIN 18800", not allowed
  const int load_case3 = kY1 + 50 + 18 + 2 * 16 - 3;
  Script({At(kX1 + 40, rule_row2), At(kX1 + 170 + 30, load_case3)});
  Shot("lkom_table_edit.png");
  Script({"button 32"});
  EXPECT_EQ(Edit_Lkom_Table(&typ_, lkom_), 32);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const std::vector<std::string> warn = {"Rot dargestellte Listenelemente",
                                         "sind im aktuellen Nachweis", "Biegung",
                                         "nicht erlaubt!"};
  EXPECT_EQ(Winlib_Boxes()[0].lines, warn);
  EXPECT_EQ(lkom_->rule, 1);
  EXPECT_EQ(lkom_->kind, 1);
  EXPECT_EQ(lkom_->gen_value, 1);
  ASSERT_EQ(lkom_->n_rows, 2);
  // Load case 1 kept its favourable mark: γ 1.00 (DIN 1055-100 Tab. A.3); load case 3 of the
  // leading action ψ 1, γQ 1.50.
  EXPECT_EQ(lkom_->entries[0].lastf_nr, 1);
  EXPECT_EQ(lkom_->entries[0].unfavourable, 0);
  EXPECT_DOUBLE_EQ(lkom_->entries[0].factor, 1.0);
  EXPECT_EQ(lkom_->entries[1].lastf_nr, 3);
  EXPECT_DOUBLE_EQ(lkom_->entries[1].factor, 1.5);
}

TEST_F(LkomTableEdit, CancelChangesNothing) {
  Script({At(kX1 + 170 + 30, kY1 + 50 + 18 + 2 * 16 - 3), "button 30"});
  EXPECT_EQ(Edit_Lkom_Table(&typ_, lkom_), 30);
  ASSERT_EQ(lkom_->entries.size(), 1u);
  EXPECT_EQ(lkom_->entries[0].lastf_nr, 1);
}

}  // namespace
