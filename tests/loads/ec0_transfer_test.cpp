// The transfer of the annex's EC0 building values into the Eurocode tables of the
// combination factors, through the table lookup the loads library registers.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "annex/active_set.h"
#include "annex/client_hooks.h"
#include "annex/ec0_factors.h"
#include "loads/combination_factors.h"
#include "loads/library.h"
#include "support/reset_all.h"

namespace {

const char* kEurocodeTables[] = {
    "Eurocode_psi_0",           "Eurocode_psi_1",
    "Eurocode_psi_2",           "Eurocode_psi_2_erdbeben",
    "Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm",
    "Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec",
    "Eurocode_gamma_sup1_erdbeben", "Eurocode_gamma_inf1_erdbeben",
    "Eurocode_gamma_sup1_gebrauch", "Eurocode_gamma_inf1_gebrauch"};

std::vector<double> values(const char* name) {
  int n = 0;
  const double* v = Find_Kombi_Table(name, &n, true);
  return v != nullptr ? std::vector<double>(v, v + n) : std::vector<double>{};
}

int snow_on() { return 1; }
int after_apply_calls = 0;
int after_apply() { return ++after_apply_calls + 4; }

class Ec0Transfer : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Register_Loads();
  }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(Ec0Transfer, DefaultBlockKeepsTheInitialTablesButLiquidPressureFavourable) {
  std::vector<std::vector<double>> before;
  for (const char* name : kEurocodeTables) before.push_back(values(name));
  EXPECT_EQ(Apply_NAD_EC2_Factors(), 1);
  for (std::size_t t = 0; t < std::size(kEurocodeTables); ++t) {
    std::vector<double> expected = before[t];
    const std::string name = kEurocodeTables[t];
    // γinf of "Flüssigkeitsdruck/Maschinenlasten" is 0 in the block, 1 in the tables.
    if (name == "Eurocode_gamma_inf1_spec" || name == "Eurocode_gamma_inf1_erdbeben" ||
        name == "Eurocode_gamma_inf1_gebrauch")
      expected[2] = 0.0;
    EXPECT_EQ(values(kEurocodeTables[t]), expected) << name;
  }
}

TEST_F(Ec0Transfer, SnowOptionTakesTheRowAbove1000m) {
  Apply_NAD_EC2_Factors();
  const std::array<double, 4> without{values("Eurocode_psi_0")[6], values("Eurocode_psi_1")[6],
                                      values("Eurocode_psi_2")[6],
                                      values("Eurocode_psi_2_erdbeben")[6]};
  EXPECT_EQ(without, (std::array<double, 4>{0.50, 0.20, 0.00, 0.50}));
  AnnexClientHooks hooks{};
  hooks.schnee_option = snow_on;
  Register_Annex_Client_Hooks(hooks);
  Apply_NAD_EC2_Factors();
  const std::array<double, 4> with{values("Eurocode_psi_0")[6], values("Eurocode_psi_1")[6],
                                   values("Eurocode_psi_2")[6],
                                   values("Eurocode_psi_2_erdbeben")[6]};
  EXPECT_EQ(with, (std::array<double, 4>{0.70, 0.50, 0.20, 0.50}));
  EXPECT_DOUBLE_EQ(values("Eurocode_psi_1")[7], 0.20);  // wind stays in slot 7
}

TEST_F(Ec0Transfer, BlockValuesReachTheLookup) {
  NadEC0 block;
  Init_NAD_EC0(&block);
  block.gamma_build_persistent[0].sup = 1.40;
  block.gamma_build_accidental[5].sup = 0.77;
  block.gamma_build_earthquake[6].sup = 0.66;
  block.psi_build[11].psi0 = 0.85;
  Set_NAD_EC0_Stand_In(&block);
  AnnexClientHooks hooks{};
  hooks.after_apply = after_apply;
  Register_Annex_Client_Hooks(hooks);
  after_apply_calls = 0;
  EXPECT_EQ(Apply_NAD_EC2_Factors(), 5);
  EXPECT_EQ(after_apply_calls, 1);
  EXPECT_DOUBLE_EQ(values("Eurocode_gamma_inf1_spec")[5], 0.77);
  EXPECT_DOUBLE_EQ(values("Eurocode_gamma_sup1_erdbeben")[5], 0.66);
  EXPECT_DOUBLE_EQ(values("Eurocode_gamma_inf1_erdbeben")[5], 0.66);
  EXPECT_DOUBLE_EQ(values("Eurocode_psi_0")[10], 0.85);

  FaktorAnfrage permanent;
  permanent.standard = 2;
  permanent.action_category = 1;
  double gamma_sup = 0;
  Get_Psi_Factors(&permanent, nullptr, nullptr, &gamma_sup, nullptr);
  EXPECT_DOUBLE_EQ(gamma_sup, 1.40);
}

}  // namespace
