// The internal-force set picker with the window library's tool stand-in: the picker's
// argument vector, the result files of both variants, the component question, the archive
// member and the lookups before, during and after a reading.
#include "hostlink/beamcut_picker.h"

#include <sys/stat.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "dialogkit/tool_start.h"
#include "hostlink/export_object.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "tests/support/files.h"
#include "tests/support/reset_all.h"

namespace {

const std::string kPickerTitle = "ZEP - Schnittgr\xF6\xDF" "enauswahl";

std::string framed(const std::string& text) { return "\xAE" + text + "\xAF"; }

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Two rows of six values, number and position, two texts (the second row's first empty).
const std::string kSingleRows =
    "V:2\n2 6\n"
    "1 2 3 4 5 6  7 0.25 " + framed("Stiel links") + " " + framed("LF 1") + "\n"
    "-1 -2 -3 -4 -5 -6.5  8 1.5 " + framed("") + " " + framed("LF 2") + "\n";

class BeamCutPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZEP_EXEC", exec.path().c_str(), 1);
    setenv("ZEP_TEMP", temp.path().c_str(), 1);
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    for (const char* tool : {"KrfPickr.exe", "BtlPickr.exe", "7za"})
      chmod(exec.write(tool, "#!/bin/sh\n").c_str(), 0755);
    component = pick("Rahmen", work.file("Rahmen"));
    tools();
  }
  void TearDown() override {
    Reset_All_State();
    unsetenv("ZEP_EXEC");
    unsetenv("ZEP_TEMP");
  }

  static Component_Pick pick(const char* name, const std::string& identifier) {
    Component_Pick p{};
    std::snprintf(p.text1, sizeof p.text1, "%s", name);
    std::snprintf(p.identifier, sizeof p.identifier, "%s", identifier.c_str());
    return p;
  }

  // The environment's tools: the force-set picker writes `result` into the file its last
  // argument names and shows its window for three polls; the component picker answers
  // `chosen` (nothing: cancelled); the unpacker writes the member into its -o directory.
  void tools() {
    Winlib_Set_Tool_Stand_In([this](int, const char* path, const char* const* argv) {
      std::vector<std::string> args;
      for (const char* const* a = argv; *a; ++a) args.emplace_back(*a);
      if (ends_with(path, "KrfPickr.exe")) {
        exported_seen = std::ifstream(args[1]).good();
        Write_File_Bytes(args.back(), result);
        Winlib_Set_Tool_Window(kPickerTitle.c_str(), 3);
      } else if (ends_with(path, "BtlPickr.exe")) {
        if (!chosen.empty()) Write_File_Bytes(args[2], chosen);
      } else if (ends_with(path, "7za")) {
        Write_File_Bytes(args[args.size() - 2].substr(2) + "/AAAA.EX2", "export");
      }
      return 0;
    });
  }
  // The arguments of the force-set picker's last start.
  std::vector<std::string> picker_argv() const {
    std::vector<std::string> last;
    for (const WinlibToolCall& call : Winlib_Tool_Calls())
      if (ends_with(call.path, "KrfPickr.exe")) last = call.argv;
    return last;
  }

  TempDir exec{"exec"};
  TempDir temp{"temp"};
  TempDir work{"work"};
  Component_Pick component{};
  std::string result;
  std::string chosen;
  bool exported_seen = false;
};

TEST_F(BeamCutPicker, SingleSetsAreReadIntoTheTable) {
  work.write("Rahmen.EX2", "export");
  result = kSingleRows + "2 Info\n" + framed("a1") + framed("a2") + framed("") + framed("a4") +
           framed("a5") + "\n" + framed("b1") + framed("b2") + framed("b3") + framed("b4") +
           framed("b5 mit Blank") + "\n";
  ASSERT_EQ(Import_BeamCutResults0(&component, 1, 0, -2, 30), 2);

  const std::vector<std::string> argv = picker_argv();
  ASSERT_EQ(argv.size(), 7u);
  EXPECT_EQ(argv[0], exec.file("KrfPickr.exe"));
  EXPECT_EQ(argv[1], work.file("Rahmen.EX2"));
  EXPECT_EQ(std::vector<std::string>(argv.begin() + 2, argv.begin() + 6),
            (std::vector<std::string>{"1", "0", "-2", "30"}));
  EXPECT_EQ(argv[6].rfind(temp.path() + "/", 0), 0u) << "a private file of TEMP";
  EXPECT_FALSE(std::ifstream(argv[6]).good()) << "removed after reading";

  EXPECT_EQ(Get_BeamCut_Values_Per_Row(), 6);
  float values[6];
  ASSERT_EQ(Get_BeamCut_Row_Values(1, values), 1);
  EXPECT_EQ(values[0], -1.0f);
  EXPECT_EQ(values[5], -6.5f);
  EXPECT_EQ(Get_BeamCut_Row_Number(0), 7);
  EXPECT_EQ(Get_BeamCut_Row_Position(1), 1.5f);
  EXPECT_STREQ(Get_BeamCut_Row_Text1(0), "Stiel links");
  EXPECT_EQ(Get_BeamCut_Row_Text1(1), nullptr) << "an empty text is none";
  EXPECT_STREQ(Get_BeamCut_Row_Text2(1), "LF 2");
  EXPECT_STREQ(Get_BeamCut_Row_Info1(0), "a1");
  EXPECT_EQ(Get_BeamCut_Row_Info3(0), nullptr);
  EXPECT_STREQ(Get_BeamCut_Row_Info5(1), "b5 mit Blank");
  EXPECT_STREQ(Get_BeamCut_Component_Path(), work.file("Rahmen").c_str());
  EXPECT_EQ(currentMouseCursor(), 0);
  EXPECT_EQ(Winlib_Saved_Rectangles(), 0);

  // Lookups outside the table, then after the release.
  for (int row : {-1, 2}) {
    EXPECT_EQ(Get_BeamCut_Row_Values(row, values), 0) << row;
    EXPECT_EQ(Get_BeamCut_Row_Number(row), 0);
    EXPECT_EQ(Get_BeamCut_Row_Position(row), 0.0f);
    EXPECT_EQ(Get_BeamCut_Row_Text2(row), nullptr);
    EXPECT_EQ(Get_BeamCut_Row_Info1(row), nullptr);
  }
  Free_BeamCut_Results();
  EXPECT_EQ(Get_BeamCut_Row_Values(0, values), 0);
  EXPECT_EQ(Get_BeamCut_Row_Number(0), 0);
  EXPECT_EQ(Get_BeamCut_Row_Text2(0), nullptr);
  EXPECT_EQ(Get_BeamCut_Values_Per_Row(), 0);
  EXPECT_EQ(Get_BeamCut_Object(0), nullptr);
}

TEST_F(BeamCutPicker, DamagedSingleResultFiles) {
  struct Case {
    const char* what;
    std::string file;
    int rows;
  } const cases[] = {
      {"incomplete info section: the rows count", kSingleRows + "2 Info\n" + framed("a1"), 2},
      {"info count differs: the rows count", kSingleRows + "3 Info\n", 2},
      {"no version", "2 6\n", 0},
      {"no rows", "V:1\n0 6\n", 0},
      {"too many rows", "V:1\n100000 6\n", 0},
      {"too many values", "V:1\n1 100000\n", 0},
      {"text without its opening byte", "V:1\n1 1\n1 7 0.5 Feld " + framed("x"), 0},
      {"value not finite", "V:1\n1 1\nnan 7 0.5 " + framed("x") + framed("y"), 0},
      {"row cut short", "V:1\n2 1\n1 7 0.5 " + framed("x") + framed("y") + "\n2 8", 0},
  };
  for (const Case& c : cases) {
    result = c.file;
    EXPECT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), c.rows) << c.what;
    EXPECT_EQ(Get_BeamCut_Row_Number(0), c.rows ? 7 : 0) << c.what;
  }
}

TEST_F(BeamCutPicker, SeveralCutsWithTheirExportObjects) {
  // Two cut objects as the export file writes them.
  TempDir objects("objects");
  std::FILE* f = std::fopen(objects.file("cuts").c_str(), "w");
  ASSERT_NE(f, nullptr);
  for (int k = 0; k < 2; ++k) {
    ZEPExportObject* o = Create_ZEPExport_Object(kExportCutPoint, k + 1, 40 + k, "Schnitt",
                                                 kExportStandardSelector, nullptr);
    ASSERT_EQ(Write_ZEPExport_Object(f, o), 1);
    Free_ZEPExport_Object(o);
  }
  std::fclose(f);
  const std::string cuts = Read_File_Bytes(objects.file("cuts"));
  std::string rows = "RESULTS\n1 2\n";
  for (int r = 0; r < 3; ++r) {
    for (int v = 0; v < 12; ++v) rows += std::to_string(10 * r + v) + " ";
    rows += std::to_string(r + 1) + " 0.5 " + framed("S") + framed("") + "\n";
  }
  const char* texts[] = {"Schnitt \"oben\"", "unten"};

  result = "MULTICUT 2\n2\n" + cuts + "\n" + rows;
  ASSERT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 2, texts), 3);
  const std::vector<std::string> argv = picker_argv();
  ASSERT_EQ(argv.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(argv.begin() + 6, argv.begin() + 9),
            (std::vector<std::string>{"2", "Schnitt \"oben\"", "unten"}));
  EXPECT_EQ(Get_BeamCut_Values_Per_Row(), 12);
  ASSERT_NE(Get_BeamCut_Object(1), nullptr);
  EXPECT_EQ(Get_BeamCut_Object(1)->head.number, 41);
  EXPECT_EQ(Get_BeamCut_Row_Count(0), 1);
  EXPECT_EQ(Get_BeamCut_Row_Count(1), 2);
  EXPECT_EQ(Get_BeamCut_Row_Count(2), 0);
  EXPECT_EQ(Get_BeamCut_Row_Count(-1), 0);
  EXPECT_EQ(Get_BeamCut_Object(2), nullptr);
  float values[12];
  ASSERT_EQ(Get_BeamCut_Row_Values(2, values), 1);
  EXPECT_EQ(values[11], 31.0f);
  EXPECT_EQ(Get_BeamCut_Row_Number(2), 3);
  Free_BeamCut_Results();
  EXPECT_EQ(Get_BeamCut_Object(0), nullptr);
  EXPECT_EQ(Get_BeamCut_Row_Count(0), 0);

  struct Case {
    const char* what;
    std::string file;
    int n;
  } const refused[] = {
      {"cut count differs from n", "MULTICUT\n3\n" + cuts + "\n" + rows, 2},
      {"n = 0", "MULTICUT\n0\nRESULTS\n", 0},
      {"no keyword", "2\n" + cuts + "\n" + rows, 2},
      {"no RESULTS line", "MULTICUT\n2\n" + cuts + "\n1 2\n", 2},
  };
  for (const Case& c : refused) {
    result = c.file;
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, c.n, texts), 0) << c.what;
    EXPECT_EQ(Get_BeamCut_Object(0), nullptr) << c.what;
  }

  // More than ten cuts never reach the picker.
  Winlib_Reset();
  const char* eleven[11] = {};
  EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 11, eleven), 0);
  EXPECT_TRUE(Winlib_Tool_Calls().empty());
}

TEST_F(BeamCutPicker, TheComponentAsBeforeOrFromTheComponentPicker) {
  result = kSingleRows;
  // No component yet: the component picker is asked; cancelled, nothing happens.
  EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), 0);
  EXPECT_EQ(Get_BeamCut_Component_Path(), nullptr);
  EXPECT_TRUE(picker_argv().empty());

  ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
  // "no" to the question, then the component picker is cancelled: 0, the old component.
  ASSERT_TRUE(Winlib_Queue("answer no"));
  EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), 0);
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_EQ(Winlib_Boxes().back().lines,
            (std::vector<std::string>{"Gleiches Bauteil", "(Rahmen)", "wie zuvor?"}));
  EXPECT_EQ(Winlib_Boxes().back().preselected, 1);
  EXPECT_STREQ(Get_BeamCut_Component_Path(), work.file("Rahmen").c_str());

  // "yes" keeps it.
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Import_BeamCutMultiResults(0, 0, 0, 0, 0, nullptr), 0);
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);

  // "no" and a new component from the picker.
  chosen = "1 2 " + framed("Stuetze") + framed("") + framed("") + framed(work.file("Stuetze")) +
           framed("") + framed("") + " 0";
  ASSERT_TRUE(Winlib_Queue("answer no"));
  EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
  EXPECT_STREQ(Get_BeamCut_Component_Path(), work.file("Stuetze").c_str());
  EXPECT_EQ(picker_argv()[1], work.file("Stuetze.EX2"));
}

TEST_F(BeamCutPicker, ArchivedComponentHandsOverTheUnpackedMember) {
  component.archive_flag = 1;
  std::snprintf(component.archive_path, sizeof component.archive_path, "%s",
                work.write("Projekt.7z", "7z").c_str());
  result = kSingleRows;
  ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
  const std::vector<WinlibToolCall>& calls = Winlib_Tool_Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].argv[1], "e");
  EXPECT_EQ(calls[0].argv[3], "AAAA.EX2") << "only the member";
  const std::vector<std::string> argv = picker_argv();
  EXPECT_TRUE(ends_with(argv[1], "/AAAA.EX2"));
  EXPECT_EQ(argv[1].rfind(temp.path() + "/", 0), 0u);
  EXPECT_TRUE(exported_seen) << "the member existed while the picker ran";
  EXPECT_FALSE(std::ifstream(argv[1]).good()) << "and is gone afterwards";
}

TEST_F(BeamCutPicker, RefusalsBeforeThePickerStarts) {
  // Its window is already open: the box and 0.
  Winlib_Set_Tool_Window(kPickerTitle.c_str(), 5);
  EXPECT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines[0], "Das ZEP-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-");
  EXPECT_TRUE(picker_argv().empty());
  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  tools();

  // A caller text with a control character.
  const char* texts[] = {"oben\tunten"};
  result = kSingleRows;
  EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 1, texts), 0);
  EXPECT_TRUE(picker_argv().empty());

  // The picker is not installed.
  ASSERT_EQ(std::remove(exec.file("KrfPickr.exe").c_str()), 0);
  EXPECT_EQ(Check_BeamCut_Picker_Installed(), 0);
  EXPECT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Winlib_Tool_Calls().empty());
  exec.write("KrfPickr.exe", "");
  EXPECT_EQ(Check_BeamCut_Picker_Installed(), 0);
  chmod(exec.file("KrfPickr.exe").c_str(), 0755);
  EXPECT_EQ(Check_BeamCut_Picker_Installed(), 1);
}

}  // namespace
