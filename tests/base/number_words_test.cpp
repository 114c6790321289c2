// Number words and the installation test of the environment's force-set picker.
#include "base/number_words.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/installed_tools.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/files.h"

namespace {

TEST(NumberWords, WordsBelowTenDigitsElse) {
  struct Case {
    int n;
    std::string word;
  } const cases[] = {{0, "kein"}, {1, "eine"}, {4, "vier"}, {5, "fünf"_cp},
                     {9, "neun"}, {10, "10"},  {-1, "-1"}, {2147483647, "2147483647"}};
  for (const Case& c : cases) EXPECT_EQ(Number_Word(c.n), c.word) << c.n;
}

TEST(InstalledTools, PickerMustBeAnExecutableInExec) {
  TempDir exec("exec");
  const std::string dir = exec.path();
  setenv("ZEP_EXEC", dir.c_str(), 1);
  Winlib_Reset();
  EXPECT_EQ(Selector_Tool_Available(), 0);  // not there
  const std::string picker = dir + "/KrfPickr.exe";
  std::ofstream(picker) << "x";
  chmod(picker.c_str(), 0644);
  EXPECT_EQ(Selector_Tool_Available(), 0);  // there, but not executable
  chmod(picker.c_str(), 0755);
  EXPECT_EQ(Selector_Tool_Available(), 1);
  unsetenv("ZEP_EXEC");
  Winlib_Reset();
}

}  // namespace
