// Number words, enumerations, trailing tokens, file replacement, the background stack, the
// run-time measurement, the sibling-program test, file copies and temporary backups.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/backups.h"
#include "base/background.h"
#include "base/component_files.h"
#include "base/installed_tools.h"
#include "base/number_words.h"
#include "base/runtime.h"
#include "base/tool_texts.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class ToolFunctions : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

// The program's own spellings ("dreissig", "sechszehn") byte for byte.
TEST_F(ToolFunctions, NumberWords) {
  struct Case {
    std::string got;
    std::string want;
  } const cases[] = {
      {Number_Word_Below_100(21, 0), "einundzwanzig"},
      {Number_Word_Below_100(30, 0), "dreissig"},
      {Number_Word_Below_100(99, 0), "neunundneunzig"},
      {Number_Word_Below_20(16, 0), "sechszehn"},
      {Number_Word_Below_20(17, 0), "siebzehn"},
      {Number_Word_Below_20(12, 0), "zwölf"_cp},
      {Number_Word_Below_100(1, 1), "eins"},
      {Number_Word_Below_100(1, 0), "ein"},
      {Number_Word_Below_1000(101, 1), "einhunderteins"},
      {Number_Word_Below_1000(101, 0), "einhundertein"},
      {Number_Word_Below_1000(250, 0), "zweihundertfünfzig"_cp},
      {Number_Word_Below_Million(1001), "eintausendeins"},
      {Number_Word_Below_Million(21500), "einundzwanzigtausendfünfhundert"_cp},
      {Number_Word_Below_Billion(2000001), "zweimillioneneins"},
      {Number_Word_Below_Billion(1000000), "einemillion"},
      {Number_Word_Full(3000000000u), "dreimilliarden"},
      {Number_Word_Full(1000000002u), "einemilliardezwei"},
      {Number_Word_Or_Null(0), "Null"},
      {Number_Word_Below_20(25, 0), "-Fehler-"},
      {Number_Word_Below_100(0, 0), "-Fehler-"},
      {Tens_Word(19), "-Fehler-"},
      {Tens_Word(47), "vierzig"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(ToolFunctions, EnumerationsAndTrailingTokens) {
  List_Reset();
  List_Add("a");
  List_Add("b");
  List_Add_Last("c");
  EXPECT_STREQ(List_Text(), "a, b und c");
  List_Reset();
  List_Add_Last_Int(7);
  EXPECT_STREQ(List_Text(), "7");
  const int numbers[] = {1, 2, 3, 4, 5, 7, 9};
  EXPECT_STREQ(List_Of_Numbers(7, numbers), "1 bis 5, 7 und 9");
  const int pair[] = {4, 5}, single[] = {3};
  EXPECT_STREQ(List_Of_Numbers(2, pair), "4 bis 5");
  EXPECT_STREQ(List_Of_Numbers(1, single), "3");

  int a = -1, b = -1;
  char part[5];
  Parse_Trailing_Token("Stand 12.3-abcd", &a, &b, part);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 3);
  EXPECT_STREQ(part, "abcd");
  Parse_Trailing_Token("Stand 12.3-abcdefgh", &a, &b, part);
  EXPECT_STREQ(part, "abcd") << "four characters at most";
  Parse_Trailing_Token("ohne Zahl", &a, &b, part);
  EXPECT_EQ(a + b, 0);
  EXPECT_STREQ(part, "???");
  EXPECT_EQ(Compare_Trailing_Tokens("a 1.2-x", "b 1.3-x"), -1);
  EXPECT_EQ(Compare_Trailing_Tokens("a 2.3-x", "b 1.3-x"), 1);
  EXPECT_EQ(Compare_Trailing_Tokens("a 1.3-x", "b 1.3-x"), 0);

  char text[] = "ab  \n ";
  EXPECT_EQ(Trim_Right(text), 1);
  EXPECT_EQ(std::string(text, 6), std::string("ab\0\0\n\0", 6));
  char blanks[] = "  ";
  EXPECT_EQ(Trim_Right(blanks), -1);
}

TEST_F(ToolFunctions, ReplaceInFileKeepsNothingBehind) {
  TempDir dir("replace");
  const std::string path = dir.write("liste.txt", "abc\nabc\n");
  EXPECT_EQ(Replace_In_File(path.c_str(), "b", "XY"), 2);
  EXPECT_EQ(Read_File_Bytes(path), "aXYc\naXYc\n");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.exists();
  EXPECT_EQ(files, 1);

  std::string line(300, '-');
  line.replace(251, 5, "MUSTR");
  dir.write("lang.txt", line + "\nrest");
  EXPECT_EQ(Replace_In_File(dir.file("lang.txt").c_str(), "MUSTR", "m"), 1);
  EXPECT_EQ(Read_File_Bytes(dir.file("lang.txt")).substr(249, 5), "--m--");
  EXPECT_EQ(Replace_In_File(dir.file("fehlt.txt").c_str(), "a", "b"), 0);
}

TEST_F(ToolFunctions, BackgroundFunctionsRegisterTheirTop) {
  static auto f = [] {};
  static auto g = [] {};
  void (*pf)(void) = f, (*pg)(void) = g;
  Push_Background_Function(pf);
  Push_Background_Function(pg);
  EXPECT_EQ(Winlib_CallSometimesFunc(), pg);
  Pop_Background_Function();
  EXPECT_EQ(Winlib_CallSometimesFunc(), pf);
  Suspend_Background_Function();
  EXPECT_EQ(Winlib_CallSometimesFunc(), nullptr);
  Resume_Background_Function();
  EXPECT_EQ(Winlib_CallSometimesFunc(), pf);
  Clear_Background_Functions();
  EXPECT_EQ(Winlib_CallSometimesFunc(), nullptr);
}

TEST_F(ToolFunctions, RuntimeMeasurementPrintsOnlyWhenOn) {
  testing::internal::CaptureStdout();
  Runtime_Start(3);
  Runtime_Stop(3, "Erddruck");
  Runtime_Switch(1);
  Runtime_Start(3);
  Runtime_Stop(100, "nie");
  Runtime_Stop(3, "Erddruck");
  Runtime_Stop(4, nullptr);
  Runtime_Switch(0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("\n>> Rechenzeitmessung aktiviert\n"), 0u) << "nothing before it";
  EXPECT_EQ(out.find(">> Rechenzeit  3:"), out.rfind(">> Rechenzeit  3:")) << "once only";
  EXPECT_NE(out.find(" sec (Erddruck)\n"), std::string::npos);
  EXPECT_NE(out.find(">> Rechenzeit  4: "), std::string::npos);
  EXPECT_EQ(out.find("nie"), std::string::npos);
  EXPECT_NE(out.find("\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos);
}

TEST_F(ToolFunctions, SiblingProgramIsRememberedOnceFound) {
  TempDir exec("exec");
  setenv("ZEP_EXEC", exec.path().c_str(), 1);
  Winlib_Reset();
  EXPECT_EQ(Sibling_Program_Installed(), 0);
  const std::string program = exec.write("QJ-SEKO/K.exe", "x");
  EXPECT_EQ(Sibling_Program_Installed(), 1);
  std::remove(program.c_str());
  EXPECT_EQ(Sibling_Program_Installed(), 1);
  unsetenv("ZEP_EXEC");
}

TEST_F(ToolFunctions, ComponentFilesAreCopiedWhole) {
  TempDir dir("copy");
  dir.write("W1.INP", "eins\nzwei\n");
  Set_Component_Path(dir.file("W1").c_str());
  EXPECT_EQ(Copy_Component_File(".INP", ".SIK", 0), 1);
  EXPECT_EQ(Read_File_Bytes(dir.file("W1.SIK")), "eins\nzwei\n");
  EXPECT_EQ(Copy_Component_File(".INP", ".SIK", 1), 0) << "the flag keeps an existing target";
  EXPECT_EQ(Copy_Component_File(".INP", std::string(300, 'x').c_str(), 0), 0);
  EXPECT_EQ(Copy_Component_File(".FEHLT", ".X", 0), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.file("W1.X")));
  EXPECT_EQ(Copy_Component_File_To(".ZWO", ".INP"), 0);
  EXPECT_EQ(Read_File_Bytes(dir.file("W1.ZWO")), "eins\nzwei\n");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.exists();
  EXPECT_EQ(files, 3) << "no temporary file left behind";
}

// The data set of the backup tests: a text that the callbacks write and read.
std::string data = "Daten 1\n";
std::string read_back;
int write_data(std::FILE* f) { return std::fputs(data.c_str(), f) >= 0 ? 0 : 1; }
int read_data(std::FILE* f) {
  char line[64] = {};
  read_back = std::fgets(line, sizeof line, f) ? line : "";
  return read_back.empty() ? 1 : 0;
}
int failing_reader(std::FILE*) { return 1; }
int failing_writer(std::FILE* f) {
  std::fputs("halb", f);
  return 1;
}

TEST_F(ToolFunctions, BackupsCompareWriteAndRecover) {
  TempDir dir("backup");
  const std::string base = dir.path() + "/";
  Backup_Setup(read_data, write_data, base.c_str(), "POS", nullptr, nullptr);
  data = "Daten 1\n";
  EXPECT_EQ(Backup_Exists(), 0);
  EXPECT_EQ(Backup_Recover(), 0) << "no backup: nothing to do";
  ASSERT_EQ(Backup_Write(), 0);
  EXPECT_EQ(Read_File_Bytes(base + "POS.bak"), "Daten 1\n");
  EXPECT_EQ(Data_Differs_From_Backup(), 0);
  dir.write("a", "abc");
  dir.write("b", "abc");
  dir.write("c", "ab");
  EXPECT_EQ(Files_Differ((base + "a").c_str(), (base + "b").c_str()), 0);
  EXPECT_EQ(Files_Differ((base + "a").c_str(), (base + "c").c_str()), 1) << "a proper prefix";
  EXPECT_EQ(Files_Differ((base + "a").c_str(), (base + "fehlt").c_str()), 1);

  // Equal to the current data: removed without asking.
  EXPECT_EQ(Backup_Recover(), 0);
  EXPECT_TRUE(Winlib_Boxes().empty());
  EXPECT_EQ(Backup_Exists(), 0);

  // Different: asked, yes preselected; yes loads the backup.
  ASSERT_EQ(Backup_Write(), 0);
  data = "Daten 2\n";
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Backup_Recover(), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.size(), 6u);
  EXPECT_EQ(Winlib_Boxes()[0].preselected, 1);
  EXPECT_EQ(read_back, "Daten 1\n");
  EXPECT_FALSE(std::filesystem::exists(base + "POS.cmp"));

  // A backup the reader cannot read: the message, result 1.
  data = "Daten 1\n";
  ASSERT_EQ(Backup_Write(), 0);
  data = "Daten 3\n";
  Backup_Setup(failing_reader, write_data, base.c_str(), "POS", nullptr, nullptr);
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Backup_Recover(), 1);
  bool told = false;
  for (const auto& box : Winlib_Boxes())
    for (const std::string& line : box.lines)
      told |= line.find("Datensatz der temporären Sicherung nicht lesbar!"_cp) != std::string::npos;
  EXPECT_TRUE(told);

  // A failing write leaves no half backup in place.
  ASSERT_EQ(Backup_Write(), 0);
  Backup_Setup(read_data, failing_writer, base.c_str(), "POS", nullptr, nullptr);
  EXPECT_EQ(Backup_Write(), 1);
  EXPECT_EQ(Read_File_Bytes(base + "POS.bak"), "Daten 3\n");

  // Switched off: every comparison differs, nothing is written or removed.
  Backup_Disable();
  EXPECT_EQ(Files_Differ((base + "a").c_str(), (base + "b").c_str()), 1);
  EXPECT_EQ(Data_Differs_From_Backup(), 1);
  EXPECT_EQ(Backup_Write_Calc(), 1);
  Backup_Remove_All();
  EXPECT_EQ(Backup_Exists(), 1);
  EXPECT_FALSE(std::filesystem::exists(base + "POS.clcbak"));
}

}  // namespace
