// The application catalogue under EXEC and the part visibility it decides: which files are
// entries, what an entry keeps, and the display for the running application.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "annex/app_catalogue.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class AppCatalogue : public ::testing::Test {
 protected:
  TempDir exec{"exec"};
  void SetUp() override {
    setenv("ZEP_EXEC", exec.path().c_str(), 1);
    Reset_All_State();
    // The wall program's entry: ten part words, of which 1, 1, 1011101 and 1 are taken.
    exec.write("A/APP0081.DEF", "#NADS -1\n1 0 1 1011101 0 - 0 0 0 1\n#NAME\n\xAEVerbau\xAF\n");
    exec.write("A/APP0000.DEF", "#NADS 5\n");
    exec.write("A/APPX.DEF", "#NADS 5\n");
    exec.write("A/APP0045.DEF", "#NADS 0\n");
    exec.write("A/APP0046.DEF", "#NAME\n\xAEohne\xAF\n");
    // A mask only; the service after "#GROUP" and the line behind it; a lower-case name.
    exec.write("b/app0042.def",
               "#NADS 12\n#SERVICE\n\xAE" "Dienst\xAF\n#GROUP\nskipped\n\xAEStatik\xAF\n");
    exec.write("b/APP0044.DEF", "#NADS -1\n1 0 1 1101 0 0 0 0 0 0\n");
  }
  void TearDown() override {
    unsetenv("ZEP_EXEC");
    Reset_All_State();
  }
  const AppCatalogEntry* entry(int application) {
    for (const AppCatalogEntry& e : NAD_Catalogue().entries)
      if (e.application == application) return &e;
    return nullptr;
  }
};

TEST_F(AppCatalogue, EntriesKeepMaskWordsNameAndService) {
  Read_App_Catalogue();
  ASSERT_EQ(NAD_Catalogue().entries.size(), 3u);
  const AppCatalogEntry* wall = entry(81);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->mask, 0x20d);  // bits 0, 2, 3 and 9
  EXPECT_EQ(wall->parts_given, 1);
  const char* kept[10] = {"1", nullptr, "1", "1011101", nullptr, nullptr, nullptr, nullptr,
                          nullptr, "1"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(wall->parts[i].has_value(), kept[i] != nullptr) << i;
    if (kept[i] != nullptr && wall->parts[i]) {
      EXPECT_EQ(*wall->parts[i], kept[i]);
    }
  }
  EXPECT_EQ(wall->name, "VERBAU");
  EXPECT_EQ(wall->service, "Bauteil");
  const AppCatalogEntry* other = entry(42);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->mask, 12);
  EXPECT_EQ(other->parts_given, 0);
  EXPECT_EQ(other->name, "B");
  EXPECT_EQ(other->service, "Statik");
}

TEST_F(AppCatalogue, DisplayIsOptimisedForTheRunningApplication) {
  Read_App_Catalogue();
  const NadCatalogue& c = NAD_Catalogue();
  EXPECT_EQ(c.display_choice, 1);
  EXPECT_EQ(c.current_application, 81);
  EXPECT_EQ(c.show_all_rules, 0);
  EXPECT_EQ(c.current_mask, 0x20d);
  EXPECT_EQ(Get_NAD_Application(), 81);
  EXPECT_EQ(Has_NAD_Part_Words(), 1);
  EXPECT_EQ(Is_NAD_Part_Shown(3, 1), 0);
  EXPECT_EQ(Is_NAD_Part_Shown(3, 2), 1);
  EXPECT_EQ(Is_NAD_Part_Shown(1, 0), 1);  // no word for EC1: every part
}

TEST_F(AppCatalogue, PartWordsHideParts) {
  Read_App_Catalogue();
  Winlib_Set_Application_Number(44);
  Set_NAD_Current_Application(-1);
  EXPECT_EQ(Get_NAD_Application(), 44);
  // Block 3's word "1101": part 2 hidden, parts 0, 1, 3 shown, 4 and above hidden.
  const int shown[6] = {1, 1, 0, 1, 0, 0};
  for (int pos = 0; pos < 6; ++pos) EXPECT_EQ(Is_NAD_Part_Shown(3, pos), shown[pos]) << pos;
  EXPECT_EQ(Is_NAD_Part_Shown(12, 0), 1);

  // A mask without words: no part words, every part shown.
  Winlib_Set_Application_Number(42);
  Set_NAD_Current_Application(-1);
  EXPECT_EQ(Get_NAD_Application(), 42);
  EXPECT_EQ(Has_NAD_Part_Words(), 0);
  EXPECT_EQ(Is_NAD_Part_Shown(3, 2), 1);
}

TEST_F(AppCatalogue, WithoutEntryEveryRuleIsShown) {
  for (int application : {0, 77}) {
    Reset_All_State();
    Winlib_Set_Application_Number(application);
    Read_App_Catalogue();
    const NadCatalogue& c = NAD_Catalogue();
    EXPECT_EQ(c.display_choice, 0) << application;
    EXPECT_EQ(c.current_mask, kNadAllBlocksMask);
    EXPECT_EQ(c.show_all_rules, 1);
    EXPECT_EQ(Get_NAD_Application(), 0);
    EXPECT_EQ(Has_NAD_Part_Words(), 1);
    EXPECT_EQ(Is_NAD_Part_Shown(3, 2), 1);
  }
}

TEST_F(AppCatalogue, ReadOnceButTriedAgainWhileExecCannotBeSearched) {
  TempDir later{"later"};
  const std::string missing = later.file("exec");
  setenv("ZEP_EXEC", missing.c_str(), 1);
  Reset_All_State();
  Read_App_Catalogue();
  EXPECT_EQ(NAD_Catalogue().read, 0);
  later.write("exec/C/APP0081.DEF", "#NADS 1\n");
  Winlib_Reset();  // the platform caches its directories
  Read_App_Catalogue();
  EXPECT_EQ(NAD_Catalogue().read, 1);
  ASSERT_EQ(NAD_Catalogue().entries.size(), 1u);
  later.write("exec/C/APP0082.DEF", "#NADS 1\n");
  Winlib_Reset();
  Read_App_Catalogue();
  EXPECT_EQ(NAD_Catalogue().entries.size(), 1u);
}

}  // namespace
