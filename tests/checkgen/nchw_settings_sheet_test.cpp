// The sheet of the general check settings, driven by scripted events: working copies,
// the standard values of the ticked boxes and the sections chosen by the option word.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checkgen/nchw_model.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nchw_settings_sheet.h"
#include "loadeditor/einw_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

namespace {

class NchwSettingsSheet : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
  static void script(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) ASSERT_TRUE(Winlib_Queue(l)) << l;
  }
  // Where the last opening drew a text (its base line start), {-1, -1} when it did not.
  static std::pair<int, int> drawn_at(const char* utf8, std::size_t from) {
    const std::string t = Utf8_To_Cp850(utf8);
    std::pair<int, int> at{-1, -1};
    for (std::size_t i = from; i < Winlib_Drawn_Texts().size(); ++i)
      if (Winlib_Drawn_Texts()[i].text == t) at = {Winlib_Drawn_Texts()[i].x, Winlib_Drawn_Texts()[i].y};
    return at;
  }
  static std::string click(std::pair<int, int> at, int dx, int dy) {
    return "click " + std::to_string(at.first + dx) + " " + std::to_string(at.second + dy);
  }
};

TEST_F(NchwSettingsSheet, ConcreteStandardBoxStoresTheStandardFactorsOnce) {
  Nchw_Flags = kNchwFlagDin1045;
  Material_Gamma.fill(2.0);
  // Open the closed section by its picture left of the title; the sheet stays as it was.
  std::size_t from = Winlib_Drawn_Texts().size();
  script({"button 2"});
  Edit_Nchw_Settings();
  const auto title = drawn_at("DIN 1045-1 (Stahlbeton):", from);
  ASSERT_GE(title.first, 0);
  from = Winlib_Drawn_Texts().size();
  script({click(title, -14, -4), "button 2"});
  Edit_Nchw_Settings();
  const auto standard = drawn_at("standard", from);
  ASSERT_GE(standard.first, 0);
  EXPECT_EQ(Material_Gamma[0], 2.0);  // cancelled
  script({click(standard, 5, -3), "button 1"});
  Edit_Nchw_Settings();
  const std::array<double, kMaterialGammas> expected = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
  EXPECT_EQ(Material_Gamma, expected);
  // The box starts unticked again: an edited factor survives the next OK.
  Material_Gamma[0] = 1.7;
  script({"button 1"});
  Edit_Nchw_Settings();
  EXPECT_EQ(Material_Gamma[0], 1.7);
}

// EN 1995-1-1 Table 3.1 (solid timber) and Table 3.2 (kdef), service class 3.
TEST_F(NchwSettingsSheet, ServiceClassThreeTakesTheTimberTables) {
  Nchw_Flags = kNchwFlagHolz;
  Holz_Nutzungsklasse = 2;
  Holz_Kmod_Standard = 1;
  const std::array<double, kKmodClasses> before = Kmod_Table;
  script({"button 2"});
  Edit_Nchw_Settings();
  EXPECT_EQ(Kmod_Table, before);  // cancel drops the standard values of the copies
  script({"button 1"});
  Edit_Nchw_Settings();
  const std::array<double, kKmodClasses> expected = {0.5, 0.55, 0.65, 0.7, 0.9};
  EXPECT_EQ(Kmod_Table, expected);
  EXPECT_DOUBLE_EQ(Holz_Kdef, 2.0);
}

TEST_F(NchwSettingsSheet, OpeningSettlesSnowAndAutomaticRulesEvenOnCancel) {
  Nchw_Flags = kNchwFlagEurocode | kNchwFlagSnow;
  Schnee_Option = -1;
  Auto_Extr_Mask = 0;
  Kombi_Norm = 2;
  script({"button 2"});
  Edit_Nchw_Settings();
  EXPECT_EQ(Schnee_Option, 0);
  EXPECT_EQ(Auto_Extr_Mask, 11);
  EXPECT_EQ(Kombi_Norm, 2);
  // Untick "Erdbeben" and keep it.
  const std::size_t from = Winlib_Drawn_Texts().size();
  script({"button 2"});
  Edit_Nchw_Settings();
  const auto quake = drawn_at("Erdbeben", from);
  ASSERT_GE(quake.first, 0);
  script({click(quake, 5, -3), "button 1"});
  Edit_Nchw_Settings();
  EXPECT_EQ(Auto_Extr_Mask, 3);
  EXPECT_EQ(Schnee_Option, 0);
}

TEST_F(NchwSettingsSheet, NoOptionBitsLeaveTheAreaEmpty) {
  Nchw_Flags = 0;
  const std::size_t from = Winlib_Drawn_Texts().size();
  script({"button 1"});
  Edit_Nchw_Settings();
  for (const char* title : {"Holzbau", "DIN 1055-100", "Höhe über NN:"})
    EXPECT_EQ(drawn_at(title, from).first, -1) << title;
}

}  // namespace
