// Start-up of the program: the usage line, the input file made from the template, the end
// when neither can be opened, and the settings of the process environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>

#include "component/input_support.h"
#include "main_support.h"

namespace {

using Startup = MainTest;

TEST_F(Startup, WithoutArgumentPrintsTheUsageLine) {
  char program[] = "tarno_ec";
  char* argv[] = {program, nullptr};
  testing::internal::CaptureStdout();
  EXPECT_EQ(Program_Main(1, argv), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "usage: tarno_ec Bauteilkennung\n");
}

TEST_F(Startup, MissingInputFileIsMadeFromTheTemplate) {
  FILE* file = Open_Component_Input_File();
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  const std::string templ = std::string(std::getenv("TARNO_HOME")) + "/LEER_001.INP";
  EXPECT_EQ(Read_File_Bytes(input_path()), Read_File_Bytes(templ));
}

TEST_F(Startup, WithoutTemplateTheStartEndsWithTheConsoleMessage) {
  const std::string home = std::getenv("TARNO_HOME");
  setenv("TARNO_HOME", dir.c_str(), 1);
  Winlib_Reset();  // the installation directory is looked up again
  CurOb_Set_Component(Get_Component_Path());
  testing::internal::CaptureStdout();
  EXPECT_EQ(Open_Component_Input_File(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Datei '" + dir + "/LEER_001.INP' kann nicht geoeffnet werden.\n");
  EXPECT_EXIT(Main_Loop(), testing::ExitedWithCode(1), "");
  setenv("TARNO_HOME", home.c_str(), 1);
}

// Each value is taken when the variable holds a number, else the default.
TEST_F(Startup, EnvironmentSettingsAreReadWithTheirDefaults) {
  struct Case {
    const char* name;
    const char* value;  // null: not set
    const char* setting;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"MENUE.SPACE", nullptr, "Set_Menue_Spaces", {7, 5, 9, 7, 9}},
      {"MENUE.SPACE", "abc", "Set_Menue_Spaces", {7, 5, 9, 7, 9}},
      {"MENUE.SPACE", "12", "Set_Menue_Spaces", {7, 5, 9, 7, 12}},
      {"MENUE.FONT", "3", "Set_Menue_Font", {3}},
      {"MENUE.CLKT", nullptr, "Set_Menue_Click_Time", {0.2}},
      {"MENUE.CLKT", "5", "Set_Menue_Click_Time", {0.5}},
  };
  for (const Case& k : cases) {
    if (k.value) setenv(k.name, k.value, 1);
    else unsetenv(k.name);
    Init_Screen_Settings();
    const std::vector<double> kept = Winlib_Kept_Setting(k.setting);
    ASSERT_EQ(kept.size(), k.expected.size()) << k.name;
    for (std::size_t i = 0; i < kept.size(); ++i)
      EXPECT_DOUBLE_EQ(kept[i], k.expected[i]) << k.name << " " << (k.value ? k.value : "-");
    unsetenv(k.name);
  }
}

}  // namespace
