// The check-input file's writers and the set-aside of the working sets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "base/calc_abort.h"
#include "checkengine/check_input.h"
#include "checkengine/nw_services.h"
#include "component_dir.h"
#include "check_input_model.h"
#include "support/file_bytes.h"

namespace {

class CheckInputWrite : public ComponentDirTest {};

// The fixture with its load-case section and E1 filtered as a list without load case 2
// leaves them.
std::string filtered(const std::string& golden) {
  std::string s = golden;
  const auto cut = [&s](const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
  };
  cut("3 /\n1 1 1 0 'Lk 1' 0 /\n2 2 2 1 'Lk 2' 1 /\n", "2 /\n1 1 1 0 'Lk 1' 0 /\n");
  cut("1 0 2 'E1' /\n1 1.0000 1.0000 1.3500 1.0000 /\n2 1.0000 0.7000 1.5000 0.0000 /\n",
      "1 0 1 'E1' /\n1 1.0000 1.0000 1.3500 1.0000 /\n");
  return s;
}

TEST_F(CheckInputWrite, EmptySetsGiveTheFourSectionsWithZeroCounts) {
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  Cur_Nachweisgruppe = Create_Nachweisgruppe();
  ASSERT_EQ(Write_Nachweis_Input("NWIN.TMP", nullptr, nullptr), 1);
  EXPECT_TRUE(Bytes_Equal(bytes("NWIN.TMP"),
                          "\nEINWIRK\n0 /\n\nLOADBOXES\n0 /\n\nLOADCASES\n0 /\n\n#NACHWEISE\n0 /\n"));
}

// The golden file, then the set-aside: the working sets are null while aside, and the
// restore gives back the very same sets and removes the file.
TEST_F(CheckInputWrite, TwoActionsGiveTheGoldenFileAndRestoreGivesTheSetsBack) {
  const TwoActions m = Build_Two_Actions();
  ASSERT_EQ(Write_Nachweis_Input("NWIN.TMP", nullptr, nullptr), 1);
  EXPECT_TRUE(Bytes_Equal(bytes("NWIN.TMP"), fixture("nwin_two_actions.tmp")));
  EXPECT_EQ(Cur_Einwirkungsgruppe, nullptr);
  EXPECT_EQ(Cur_Nachweisgruppe, nullptr);

  // A second write without restore writes the user's sets again, not sets read back.
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  ASSERT_EQ(Write_Nachweis_Input("NWIN.TMP", nullptr, nullptr), 1);
  EXPECT_TRUE(Bytes_Equal(bytes("NWIN.TMP"), fixture("nwin_two_actions.tmp")));

  EXPECT_EQ(Restore_Nachweis_Sets("NWIN.TMP"), 1);
  EXPECT_EQ(Cur_Einwirkungsgruppe, m.actions);
  EXPECT_EQ(Cur_Nachweisgruppe, m.checks);
  EXPECT_FALSE(exists("NWIN.TMP"));
  EXPECT_EQ(Restore_Nachweis_Sets("NWIN.TMP"), 0);
  EXPECT_EQ(Cur_Einwirkungsgruppe, m.actions);
}

TEST_F(CheckInputWrite, RestoreWithoutWriteChangesNothing) {
  const TwoActions m = Build_Two_Actions();
  EXPECT_EQ(Restore_Nachweis_Sets("NWIN.TMP"), 0);
  EXPECT_EQ(Cur_Einwirkungsgruppe, m.actions);
  EXPECT_EQ(Cur_Nachweisgruppe, m.checks);
  // Without a suffix the sets go aside and no file is written.
  EXPECT_EQ(Write_Nachweis_Input(nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(Cur_Nachweisgruppe, nullptr);
  EXPECT_FALSE(exists("NWIN.TMP"));
  EXPECT_EQ(Restore_Nachweis_Sets(nullptr), 1);
  EXPECT_EQ(Cur_Nachweisgruppe, m.checks);
}

// The list decides the load cases and filters load-case entries; action entries stay.
TEST_F(CheckInputWrite, ListWritesItsLoadCasesAndFiltersEntries) {
  TwoActions m = Build_Two_Actions();
  VectorListe list({m.lk[0], m.lk[2]}, {m.lk[1]});
  ASSERT_EQ(Write_Nachweis_Input("NWIN.TMP", &list.list, nullptr), 1);
  EXPECT_TRUE(Bytes_Equal(bytes("NWIN.TMP"), filtered(fixture("nwin_two_actions.tmp"))));
  Restore_Nachweis_Sets("NWIN.TMP");

  Lastkollektiv* on_actions = Create_Lastkollektiv_In(m.check, kEntryEinwirkung, 2, 2, "E2");
  Add_Lastkollektiv_Eintrag(on_actions, kEntryEinwirkung, m.lk[1]->owner, 1.0, 1.5, 0.7, 1.0);
  LastkollektivGruppe* k = Create_LastkollektivGruppe_In(m.check, kEntryLastfall, 5, 1, "K5");
  Add_GruppenEintrag(k, kEntryLastfall, m.lk[1], 1.35, 1.5);
  Add_GruppenEintrag(k, kEntryLastfall, m.lk[2], 1.0, 0.5);
  TestFile f(std::tmpfile());
  ASSERT_EQ(Write_Nachweise_Input(f.get(), m.checks, &list.list, nullptr), 1);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()),
                          "\n#NACHWEISE\n409 409 2 1 0 'Stahl' 0 /\n1.1000  /\n /\n"
                          "1 0 1 'E1' /\n1 1.0000 1.0000 1.3500 1.0000 /\n"
                          "2 1 1 'E2' /\n2 1.0000 0.7000 1.5000 1.0000 /\n"
                          "5 0 1 'K5' /\n3 0.5000 1.0000 /\n0 /\n"));
}

// A listed load case must belong to an action, and its group to an action of the set.
TEST_F(CheckInputWrite, ListedLoadCaseWithoutActionOrForeignGroupFailsTheSection) {
  TwoActions m = Build_Two_Actions();
  Lastfall* loose = Create_Lastfall(30, 9, 9, "lose", 0, nullptr, nullptr, nullptr);
  Einwirkung* other = Create_Einwirkung(1, 2, 1, 7, 7, "fremd", 0, nullptr);
  Lastfallgruppe* foreign = Create_Lastfallgruppe_In(other, 30, 0, 1, 1, "G", 0, nullptr, nullptr);
  m.lk[2]->group = foreign;
  for (Lastfall* listed : {loose, m.lk[2]}) {
    VectorListe list({m.lk[0], listed});
    TestFile f(std::tmpfile());
    EXPECT_EQ(Write_Einwirkungen_Input(f.get(), m.actions, &list.list), 0);
  }
  m.lk[2]->group = nullptr;
  Free_Lastfall(loose);
  Free_Einwirkung(other);
}

TEST_F(CheckInputWrite, ParameterLinesHoldEachValueWithOneBlank) {
  struct Case {
    std::vector<double> doubles;
    std::vector<int> ints;
    std::string lines;
  };
  // 1e300 in "%.4f" is longer than the writer's first buffer: its text is the library's.
  char huge_text[400];
  std::snprintf(huge_text, sizeof huge_text, "%.4f", 1e300);
  const std::string huge = huge_text;
  const Case cases[] = {
      {{1.35, 1.5}, {}, "1.3500 1.5000  /\n /\n"},
      {{1e300, -2.5}, {}, huge + " -2.5000  /\n /\n"},
      {{}, {3, -1}, " /\n3 -1  /\n"},
      {{}, {}, " /\n /\n"},
  };
  for (const Case& c : cases) {
    Nachweisgruppe* set = Create_Nachweisgruppe();
    NwData* data = Create_NwData(7, static_cast<int32_t>(c.doubles.size()),
                                 static_cast<int32_t>(c.ints.size()), nullptr);
    for (std::size_t i = 0; i < c.doubles.size(); ++i) data->doubles[i] = c.doubles[i];
    for (std::size_t i = 0; i < c.ints.size(); ++i) data->ints[i] = c.ints[i];
    Create_Nachweis_In(set, 0, 3, 1, "N", 7, data);
    TestFile f(std::tmpfile());
    ASSERT_EQ(Write_Nachweise_Input(f.get(), set, nullptr, nullptr), 1);
    EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()),
                            std::string("\n#NACHWEISE\n3 7 0 0 0 'N' 0 /\n") + c.lines + "0 /\n"));
    Free_Nachweisgruppe_With_Data(set);
  }
}

// A deactivated check is left out; one without check data, or with id 0 (which would end
// the section for every later check), fails the writer.
TEST_F(CheckInputWrite, InactiveChecksAreLeftOutAndBrokenChecksFail) {
  TwoActions m = Build_Two_Actions();
  Nachweis* off = Create_Nachweis_In(m.checks, 0, 5, 2, "aus", 7, Create_NwData(7, 0, 0, nullptr));
  Set_Nachweis_Active(off, 0);
  TestFile f(std::tmpfile());
  ASSERT_EQ(Write_Nachweise_Input(f.get(), m.checks, nullptr, nullptr), 1);
  EXPECT_EQ(File_Bytes(f.get()).find("'aus'"), std::string::npos);

  Free_Nachweis_Data(m.checks);  // every check, the deactivated one too, without data
  TestFile g(std::tmpfile());
  EXPECT_EQ(Write_Nachweise_Input(g.get(), m.checks, nullptr, nullptr), 0);

  Nachweisgruppe* zero = Create_Nachweisgruppe();
  Create_Nachweis_In(zero, 0, 0, 1, "Null", 7, Create_NwData(7, 0, 0, nullptr));
  TestFile h(std::tmpfile());
  EXPECT_EQ(Write_Nachweise_Input(h.get(), zero, nullptr, nullptr), 0);
  Free_Nachweisgruppe_With_Data(zero);
}

// A collective group writes its type's generated groups as collective records.
TEST_F(CheckInputWrite, CollectiveGroupWritesItsGeneratedCollectives) {
  TwoActions m = Build_Two_Actions();
  Extremierung* g = Create_Extremierung_In(m.check, 0, 7, 1, "G7", 0, nullptr);
  LastkollektivGruppe* k = Create_LastkollektivGruppe(kEntryEinwirkung | kLkSonderlast, 1, 1, "K1");
  Add_GruppenEintrag(k, kEntryEinwirkung, m.lk[0]->owner, 1.35, 1.0);
  ASSERT_TRUE(Add_Generic_Gruppe(g, k));
  TestFile f(std::tmpfile());
  ASSERT_EQ(Write_Nachweise_Input(f.get(), m.checks, nullptr, nullptr), 1);
  const std::string text = File_Bytes(f.get());
  EXPECT_NE(text.find("409 409 1 0 0 'Stahl' 1 /\n"), std::string::npos) << text;
  EXPECT_NE(text.find("0.0000 /\n7 1 0 'G7' /\n1 /\n1 257 1 'K1' /\n1 1.0000 1.3500 /\n0 /\n"),
            std::string::npos)
      << text;
}

// Names: between apostrophes, never able to end their field or line.
TEST_F(CheckInputWrite, NamesAreWrittenSafelyAndReadBackTrimmed) {
  const std::string long_name(120, 'x');
  // Longer than the writer's piece of 256 bytes, an apostrophe on the piece's last byte.
  const std::string longer_name = std::string(254, 'y') + "'" + std::string(300, 'z');
  const std::string longer_written =
      "'" + std::string(254, 'y') + "`" + std::string(300, 'z') + "'";
  struct Case {
    const char* name;
    std::string written;
    std::string read_back;
  };
  const Case cases[] = {
      {nullptr, "' '", ""},
      {"", "' '", ""},
      {"Lk 1  ", "'Lk 1  '", "Lk 1"},
      {"Wind 'Nord'", "'Wind `Nord`'", "Wind `Nord`"},
      {"A\r\nB\x01", "'A  B '", "A  B"},
      {"\xFC\xFD\xFE", "'   '", ""},
      {"St\x84rke", "'St\x84rke'", "St\x84rke"},  // CP850 "ä" stays
      {long_name.c_str(), "'" + long_name + "'", long_name.substr(0, 99)},
      {longer_name.c_str(), longer_written, std::string(99, 'y')},
  };
  for (const Case& c : cases) {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Create_Einwirkung_In(set, 0, 1, 1, 1, 1, c.name, 0, nullptr);
    TestFile f(std::tmpfile());
    ASSERT_EQ(Write_Einwirkungen_Input(f.get(), set, nullptr), 1);
    const std::string text = File_Bytes(f.get());
    EXPECT_NE(text.find("1 0 0 1 " + c.written + " 1 1 1 0 1 /\n"), std::string::npos) << text;
    std::rewind(f.get());
    Einwirkungsgruppe* back = nullptr;
    ASSERT_EQ(Read_Check_Input_Einwirkungen(f.get(), &back), 1);
    ASSERT_EQ(Count_Einwirkung(back), 1);
    const char* name = Get_Einwirkung(back, 0)->head.name;
    EXPECT_EQ(std::string(name != nullptr ? name : ""), c.read_back);
    Free_Einwirkungsgruppe(back);
    Free_Einwirkungsgruppe(set);
  }
}

// A file that cannot be written ends on the restart point with its message in the log; the
// driver's cleanup then gets the user's sets back.
TEST_F(CheckInputWrite, WriteFailureReturnsToTheRestartPointAndRestoreGivesTheSetsBack) {
  const TwoActions m = Build_Two_Actions();
  ASSERT_EQ(mkdir(path("NWIN.TMP").c_str(), 0700), 0);
  Set_Calc_Restart_Armed(1);
  EXPECT_THROW(Write_Nachweis_Input("NWIN.TMP", nullptr, nullptr), Calc_Restart);
  EXPECT_NE(bytes("NMSG.OLI").find(" Fehler : Fehler beim Schreiben der Nachweis-Eingabedatei !!!"),
            std::string::npos);
  EXPECT_EQ(Restore_Nachweis_Sets("NWIN.TMP"), 1);
  EXPECT_EQ(Cur_Einwirkungsgruppe, m.actions);
  EXPECT_EQ(Cur_Nachweisgruppe, m.checks);
}

TEST_F(CheckInputWrite, FailingExtraWriterFailsTheWrite) {
  Build_Two_Actions();
  int calls = 0;
  static int* seen = nullptr;
  seen = &calls;
  Set_Calc_Restart_Armed(1);
  EXPECT_THROW(Write_Nachweis_Input("NWIN.TMP", nullptr,
                                    [](std::FILE*) {
                                      ++*seen;
                                      return 0;
                                    }),
               Calc_Restart);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Restore_Nachweis_Sets("NWIN.TMP"), 1);
  EXPECT_FALSE(exists("NWIN.TMP"));
}

}  // namespace
