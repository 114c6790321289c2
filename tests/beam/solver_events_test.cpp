// Solver events, the solver list, the calculation error log and the out-of-memory stop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <cstdlib>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "base/component_files.h"
#include "support/file_bytes.h"
#include "beam_fixture.h"
#include "platform/winlib/testing.h"
#include "loads/check_model.h"
#include "loads/load_model.h"
#include "platform/text/cp850.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

class SolverEventsTest : public BeamTest {
 protected:
  // The component path ends in W1 and not in a slash, so it acts as a prefix: the log named
  // NMSG.OLI ends up as W1NMSG.OLI in the temporary directory, where the log tests read it.
  void SetUp() override {
    BeamTest::SetUp();
    ASSERT_FALSE(temp_.path().empty());
    Set_Component_Path((dir_ / "W1").c_str());
  }
  // A list left open by a test is closed before the base fixture goes down and while the temporary
  // directory still exists, since temp_ is destroyed only after TearDown.
  void TearDown() override {
    Close_Solver_List();
    BeamTest::TearDown();
    Reset_Component_Files();
  }

  // Reads raw bytes because the lists hold single-byte text, not UTF-8. The marker "<missing>"
  // keeps an absent file distinct from an empty one in a failed comparison.
  std::string Read(const fs::path& path) {
    TestFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return "<missing>";
    return File_Bytes(file.get());
  }

  // Must stay declared before dir_, whose initializer calls temp_.path(); members are initialized
  // in declaration order.
  TempDir temp_{"beam"};
  fs::path dir_ = temp_.path();
};

// Calls the formatter without a list or hook. "<0>" stands for a return of 0, so a refused event
// differs from one accepted with empty text. The arguments pass through varargs unchecked: a real
// value must be written as 1.0, since a plain 1 would be read with the wrong type.
std::string format_event(int cls, int type, ...) {
  char buffer[256];
  va_list args;
  va_start(args, type);
  const int r = formatSolverMessage(buffer, sizeof buffer, cls, type, args);
  va_end(args);
  return r ? std::string(buffer) : "<0>";
}

const std::string kHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

TEST_F(SolverEventsTest, SolverListHoldsHeadHeadingEventsAndEnd) {
  const fs::path list = dir_ / "W1CMSG.OLI";
  Set_Truv_Message_Hook(Write_Solver_Event);
  ASSERT_EQ(Open_Solver_List(4 | 8, list.c_str()), 1);
  // The first event written also brings the heading line. Of its two values only the 12 reaches
  // the text; 0.05 is not printed.
  EXPECT_EQ(ClcTruv_Notify(8, 1, 0.05, 12), 1);
  EXPECT_EQ(ClcTruv_Notify(16, 9, 0.0, 1.0, 3), 1);  // class not in the mask: nothing
  EXPECT_EQ(ClcTruv_NotifySubdivision(0, 9, 0.0, 1.0, 3), 1);
  // Type 11 gives 0 although class 8 is in the mask, whereas the filtered class 16 events above
  // give 1. So 0 means the event was not handled, not that it was filtered out.
  EXPECT_EQ(ClcTruv_Notify(8, 11), 0);
  // With 1 as first value the text speaks of deformations and both numbers are printed times 1000:
  // 0.0123 becomes 1.23E+01 and the limit 0.01 becomes 1.00E+01. EventTexts shows the same event
  // with 2, where they stay unscaled.
  EXPECT_EQ(ClcTruv_Notify(4, 7, 1, 0.0123, 0.01, 2.5, "uZ"), 1);
  EXPECT_EQ(ClcTruv_Notify(8, 3), 1);
  // 12 is 4 | 8, the classes written so far; the filtered class 16 left no trace.
  EXPECT_EQ(Get_Solver_Events_Seen(), 12);
  EXPECT_EQ(Close_Solver_List(), 0);
  EXPECT_TRUE(Bytes_Equal(
      Read(list),
      kHead + " \xCE_Berechnung der Lastf\x84lle\n" +
          " Ergebnisse f\x81r 12 Lastf\x84lle initialisieren ...\n" +
          " Max. Abweichung in den Verformungen bei x = 2.50: \xA3uZ = 1.23E+01 > 1.00E+01\n" +
          " \n#END_OF_TEXT\n"));
  EXPECT_EQ(Close_Solver_List(), 0);  // nothing open

  EXPECT_EQ(Show_Solver_List(8, nullptr, "Berechnung"), 0);

  // A new mask ends the open list and opens none.
  ASSERT_EQ(Open_Solver_List(8, list.c_str()), 1);
  // Closing through the mask still writes the end line, so the file is complete. The event after
  // it gets 0 because no list is open any more.
  EXPECT_EQ(Set_Solver_Event_Mask(8), 1);
  EXPECT_EQ(ClcTruv_Notify(8, 3), 0);
  EXPECT_EQ(Get_Solver_Events_Seen(), 0);
  EXPECT_TRUE(Bytes_Equal(Read(list), kHead + "#END_OF_TEXT\n"));
}

// 6 is 2 | 4, so 6 & 8 and 6 & 16 are both 0. Filtered events return 1 but leave the seen classes
// at 0, and a list with nothing seen is not shown.
TEST_F(SolverEventsTest, MaskOfTheWallProgramKeepsOnlyTheSolutionStatus) {
  // Mask 6 holds the class bit 4 alone of the classes 4, 8 and 16.
  const fs::path list = dir_ / "W1CMSG.OLI";
  Set_Truv_Message_Hook(Write_Solver_Event);
  ASSERT_EQ(Open_Solver_List(6, list.c_str()), 1);
  EXPECT_EQ(ClcTruv_Notify(8, 1, 0.05, 12), 1);
  EXPECT_EQ(ClcTruv_NotifySubdivision(0, 9, 0.0, 1.0, 3), 1);
  EXPECT_EQ(Get_Solver_Events_Seen(), 0);
  EXPECT_EQ(Show_Solver_List(16, list.c_str(), "Berechnung"), 1);
  EXPECT_EQ(Show_Solver_List(6, list.c_str(), "Berechnung"), 1);
  EXPECT_TRUE(Shown_Tables().empty());

  // 4 & 6 is not 0, so this event is the first to be written, and the heading appears with it.
  ClcTruv_Notify(4, 6, 3, 3);
  Close_Solver_List();
  EXPECT_TRUE(Bytes_Equal(Read(list), kHead + " \xCE_Berechnung der Lastf\x84lle\n" +
                                          " Keine ausreichende Konvergenz nach 3 Schritten\n" +
                                          "#END_OF_TEXT\n"));
  // Showing depends on the classes seen, which outlive the closing of the list: 16 & 4 is 0 and
  // shows nothing, while 6 & 4 is 4 and shows the table once.
  Show_Solver_List(16, list.c_str(), "Berechnung");
  EXPECT_TRUE(Shown_Tables().empty());
  Show_Solver_List(6, list.c_str(), "Berechnung");
  ASSERT_EQ(Shown_Tables().size(), 1u);
  EXPECT_EQ(Shown_Tables()[0].first, list.string());
  EXPECT_EQ(Shown_Tables()[0].second, "Berechnung");
}

TEST_F(SolverEventsTest, EventTexts) {
  Set_Solver_Event_Mask(4 | 8 | 16);
  // Without this call the first text in the table would start with the heading, which is given
  // once after the mask is set.
  format_event(8, 3);  // the heading comes first; the texts below follow it
  struct Case {
    std::string text;
    std::string want;
  };
  const Case cases[] = {
      {format_event(8, 2, 50, 7), " Gleichungssystem mit 7 rechten Seiten l\x94sen ..."},
      {format_event(4, 4, 1.234, "uZ", 2.5e-9),
       " Gleichungssystem singul\x84r bei x = 1.23 [uZ]: Diagonalelement < 2.50E-09"},
      {format_event(4, 5, 3.0, "\xDAY", -4.0),
       " Gleichungssystem instabil bei x = 3.00 [\xDAY]: Diagonalelement = -4.00E+00"},
      {format_event(4, 6, 3, 3), " Keine ausreichende Konvergenz nach 3 Schritten"},
      {format_event(4, 7, 2, 0.5, 0.25, 1.0, "MY"),
       " Max. Abweichung in den Schnittgr\x94ssen bei x = 1.00: \xA3MY = 5.00E-01 > 2.50E-01"},
      {format_event(4, 7, 9, 0.5, 0.25, 1.0, "MY"),
       " Max. Abweichung in den ??? bei x = 1.00: \xA3MY = 5.00E-01 > 2.50E-01"},
      {format_event(16, 8, 0, 1.0, 2.0, "uZ", 0.001, "MY", 0.02),
       " Iteration 1: xa = 1.00, xe = 2.00: relerr uZ = 1.00E-03, relerr MY = 2.00E-02"},
      {format_event(16, 9, 0.0, 4.0, 3), " Teilen: xa = 0.00, xe = 4.00: 3"},
      {format_event(16, 10, 0, 0.0, 1.0, 0.0, 0.126, 1),
       " Abschnitt 1: xa = 0.00, xe = 1.00, \xD1" "a = 0.00, \xD1" "e = 0.13, type = 0x1"},
      {format_event(2, 6, 3, 3), ""},
      {format_event(4, 0), "<0>"},
  };
  for (const Case& c : cases) EXPECT_TRUE(Bytes_Equal(c.text, c.want));
  // The class 2 event was filtered, so its bit is not among the seen classes.
  EXPECT_EQ(Get_Solver_Events_Seen(), 4 | 8 | 16);

  char buffer[8];
  // Event type 3 takes no values, so an empty argument list will do here. A null buffer or a size
  // of 0 is refused with 0 before anything is written.
  va_list none{};
  EXPECT_EQ(formatSolverMessage(nullptr, 8, 8, 3, none), 0);
  EXPECT_EQ(formatSolverMessage(buffer, 0, 8, 3, none), 0);
}

// Collectives of a check set as the check engine hands them to the solver: check 3 with a
// collective of its own (number 1) and one handed out by group 4 (number 2).
struct Collectives {
  // A constructor cannot use ASSERT, so failures are gathered in ok and the test checks it before
  // use. The collectives point to check and group inside this object; a copy would point into the
  // original and free the same three collectives a second time.
  Collectives() {
    check.head.id = 3;
    group.head.id = 4;
    lf1.head.id = 1;
    lf2.head.id = 2;
    // The second argument is the number shown after Lk and the third the one shown in brackets
    // after the group, as in Gr4[2]:Lk7. Without a group the bracket is left out: Nw3:Lk8.
    own = Create_LastkollektivGruppe(kEntryLastfall, 8, 1, "LK 8");
    generated = Create_LastkollektivGruppe(kEntryLastfall, 7, 2, "LK 7");
    long_one = Create_LastkollektivGruppe(kEntryLastfall, 9, 3, "LK 9");
    for (LastkollektivGruppe* lk : {own, generated, long_one})
      if (lk) lk->check = &check;
    if (generated) generated->extremisation = &group;
    ok = own && generated && long_one && Add_GruppenEintrag(own, kEntryLastfall, &lf1, 1, 1) &&
         Add_GruppenEintrag(generated, kEntryLastfall, &lf1, 1.35, 1) &&
         Add_GruppenEintrag(generated, kEntryLastfall, &lf2, 1.5, 1);
    // Forty terms make the provenance longer than its limit. The loop stops at the first entry
    // that fails because ok is part of its condition.
    for (int i = 0; ok && i < 40; ++i) ok = Add_GruppenEintrag(long_one, kEntryLastfall, &lf1, 1, 1);
  }
  ~Collectives() {
    for (LastkollektivGruppe* lk : {own, generated, long_one}) Free_LastkollektivGruppe(lk);
  }
  Nachweis check{};
  Extremierung group{};
  Lastfall lf1{}, lf2{};
  LastkollektivGruppe* own = nullptr;
  LastkollektivGruppe* generated = nullptr;
  LastkollektivGruppe* long_one = nullptr;
  bool ok = false;
};

TEST_F(SolverEventsTest, EachCollectiveGetsItsHeadingOnceWithItsProvenance) {
  Collectives c;
  ASSERT_TRUE(c.ok);
  const fs::path list = dir_ / "W1CMSG.OLI";
  Set_Truv_Message_Hook(Write_Solver_Event);
  ASSERT_EQ(Open_Solver_List(8, list.c_str()), 1);
  // The heading follows the current collective: the second event under the same one adds only its
  // own line, a change brings a new heading, and null brings the general one. Factor 1 is not
  // printed, so own reads Lf1 while generated reads 1.35*Lf1+1.5*Lf2.
  Truv_Core().current_collective = c.generated;
  ClcTruv_Notify(8, 3);
  ClcTruv_Notify(8, 3);
  Truv_Core().current_collective = c.own;
  ClcTruv_Notify(8, 3);
  Truv_Core().current_collective = nullptr;
  ClcTruv_Notify(8, 3);
  Close_Solver_List();
  EXPECT_TRUE(Bytes_Equal(Read(list), kHead + " \xCE_Lastkollektiv: Nw3:Gr4[2]:Lk7:1.35*Lf1+1.5*Lf2\n" +
                                          " \n \n" + " \xCE_Lastkollektiv: Nw3:Lk8:Lf1\n \n" +
                                          " \xCE_Berechnung der Lastf\x84lle\n \n#END_OF_TEXT\n"));

  // The provenance takes at most 100 characters (101 less the prefix), cut with "...".
  Set_Solver_Event_Mask(8);
  Truv_Core().current_collective = c.long_one;
  char buffer[256];
  va_list none{};
  ASSERT_EQ(formatSolverMessage(buffer, sizeof buffer, 8, 3, none), 1);
  std::string terms = "Lf1";
  for (int i = 1; i < 40; ++i) terms += "+Lf1";
  // The full text has 8 characters of prefix plus 40 * 3 + 39 = 159 for the terms, 167 in all.
  // Keeping 97 and adding "..." gives exactly 100.
  const std::string provenance = ("Nw3:Lk9:" + terms).substr(0, 97) + "...";
  // The formatted text ends without a line break after the event; the closing one seen in the list
  // files is added when the event is written.
  EXPECT_EQ(std::string(buffer), " \xCE_Lastkollektiv: " + provenance + "\n ");
  // The core would otherwise keep a pointer to a collective that is freed when c goes out of
  // scope.
  Truv_Core().current_collective = nullptr;

  // A heading that fills the buffer stops the text there.
  Set_Solver_Event_Mask(8);
  char small[6];
  // Six bytes hold five characters and the terminating zero. A cut text still counts as success
  // and returns 1.
  EXPECT_EQ(formatSolverMessage(small, sizeof small, 8, 3, none), 1);
  EXPECT_EQ(std::string(small), " \xCE_Be");
}

// Most runs of a calculation report nothing: a list of the same bytes at the same path leaves
// the file the last run wrote (same inode and time), but a changed list or a file changed
// since is written anew.
TEST_F(SolverEventsTest, UnchangedListLeavesTheFileItWroteLast) {
  const fs::path list = dir_ / "W1CMSG.OLI";
  const std::string empty = kHead + "#END_OF_TEXT\n";
  // The inode reveals a file replaced by a new one, the time in nanoseconds a file rewritten in
  // place. EXPECT is used because ASSERT cannot leave a lambda that returns a value.
  const auto stamp = [&] {
    struct stat s {};
    EXPECT_EQ(stat(list.c_str(), &s), 0);
    return std::pair(s.st_ino, s.st_mtim.tv_nsec + s.st_mtim.tv_sec * 1000000000LL);
  };
  const auto run = [&](bool event) {
    EXPECT_EQ(Open_Solver_List(8, list.c_str()), 1);
    if (event) {
      EXPECT_EQ(ClcTruv_Notify(8, 3), 1);
    }
    EXPECT_EQ(Close_Solver_List(), 0);
  };
  Set_Truv_Message_Hook(Write_Solver_Event);
  run(false);
  ASSERT_TRUE(Bytes_Equal(Read(list), empty));
  const auto first = stamp();
  run(false);
  EXPECT_EQ(stamp(), first);

  // The steps build on each other, each starting from the file the one before left. In the last
  // two the list has the same bytes as in the previous run, so only a look at the file itself can
  // tell that it must be written again.
  const struct {
    const char* step;
    std::function<void()> between;
    bool event;
    std::string bytes;
  } cases[] = {
      {"an event", [] {}, true, kHead + " \xCE_Berechnung der Lastf\x84lle\n \n#END_OF_TEXT\n"},
      {"back to none", [] {}, false, empty},
      {"file removed", [&] { fs::remove(list); }, false, empty},
      {"file overwritten", [&] { std::ofstream(list) << "x"; }, false, empty},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    c.between();
    run(c.event);
    EXPECT_TRUE(Bytes_Equal(Read(list), c.bytes));
  }
}

// A failed opening turns the events off altogether: they return 0, unlike the 1 a filtered event
// gets while a list is open. Removing the hook also gives 0.
TEST_F(SolverEventsTest, ListThatCannotBeCreatedSilencesTheEvents) {
  Set_Truv_Message_Hook(Write_Solver_Event);
  EXPECT_EQ(Open_Solver_List(6, (dir_ / "no" / "such.OLI").c_str()), 0);
  EXPECT_EQ(ClcTruv_Notify(8, 3), 0);
  EXPECT_EQ(Open_Solver_List(6, nullptr), 0);
  EXPECT_EQ(Get_Solver_Events_Seen(), 0);
  Set_Truv_Message_Hook(nullptr);
  EXPECT_EQ(ClcTruv_Notify(8, 3), 0);
}

// Calculation error log --------------------------------------------------------------

TEST_F(SolverEventsTest, LogWritesSeverityWordAndCodeAndShowsItselfOnClose) {
  const fs::path log = dir_ / "W1NMSG.OLI";
  // The arguments are code, severity and a printf format. Severity 0 prints Meldung, 1 and 2 print
  // Warnung, 3 prints Fehler; code 0 is left out of the line.
  EXPECT_GT(Log_Calc_Message(0, 1, "text"), 0);
  Log_Calc_Message(5, 1, "text");
  // 0x10000 & 0xFFFF is 0, so the line carries no number.
  Log_Calc_Message(0x10000, 0, "Wert %d", 4);  // low 16 bits empty: no code
  // The percent sign comes in as an argument, not in the format, and must reach the file
  // unchanged.
  Log_Calc_Message(3, 2, "%s", "100%");
  Close_Calc_Messages();
  EXPECT_TRUE(Bytes_Equal(Read(log), kHead +
                                         " Warnung: text\n"
                                         " Warnung 5: text\n"
                                         " Meldung: Wert 4\n"
                                         " Warnung 3: 100%\n"
                                         "#END_OF_TEXT\n"));
  ASSERT_EQ(Shown_Tables().size(), 1u);
  EXPECT_EQ(Shown_Tables()[0].first, log.string());
  EXPECT_EQ(Shown_Tables()[0].second, "Fehlermeldungen und Warnungen");

  // The next calculation starts a new list.
  Clear_Calc_Messages();
  // Clearing deletes the file and does not merely forget it, so no old messages are left for the
  // next calculation.
  EXPECT_FALSE(fs::exists(log));
  Close_Calc_Messages();
  EXPECT_EQ(Shown_Tables().size(), 1u);  // nothing written: nothing shown
  Log_Calc_Message(0, 0, "neu");
  Close_Calc_Messages();
  EXPECT_TRUE(Bytes_Equal(Read(log), kHead + " Meldung: neu\n#END_OF_TEXT\n"));
}

TEST_F(SolverEventsTest, ErrorReturnsToTheArmedRestartPointAfterWriting) {
  const fs::path log = dir_ / "W1NMSG.OLI";
  // With the restart point armed, severity 3 throws Calc_Restart instead of ending the program.
  Set_Calc_Restart_Armed(1);
  int value = 0;
  try {
    Log_Calc_Message(12, 3, "Fehler beim Lesen der Einwirkungen !!!");
  } catch (const Calc_Restart& restart) {
    value = restart.value;
  }
  EXPECT_EQ(value, 999);
  // The message is on disk before the exception leaves, but the end line is missing because the
  // log has not been closed. The two blanks after Fehler bring the code to the same column as
  // after Warnung.
  EXPECT_TRUE(Bytes_Equal(Read(log), kHead + " Fehler  12: Fehler beim Lesen der Einwirkungen !!!\n"));
  Set_Calc_Restart_Armed(0);
  EXPECT_EQ(Get_Calc_Restart_Armed(), 0);
}

TEST_F(SolverEventsTest, LogThatCannotBeWrittenIsReportedOnceThenSilent) {
  Truv_Msg_Filename = "/no/such/dir/NMSG.OLI";
  // The first failure returns a negative value and shows the box with the message code. Further
  // messages to the same log return 0 without another attempt being reported.
  EXPECT_LT(Log_Calc_Message(7, 1, "eins"), 0);
  EXPECT_EQ(Log_Calc_Message(8, 1, "zwei"), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const std::vector<std::string>& lines = Winlib_Boxes()[0].lines;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Fehler beim Schreiben der Fehlermeldung 7 !!!");
  // Compared through strerror, since the wording of the system message depends on the C library
  // and locale.
  EXPECT_EQ(lines[1], std::strerror(ENOENT));
  // An error still abandons the calculation.
  Set_Calc_Restart_Armed(1);
  // The throw does not depend on the message having been written.
  EXPECT_THROW(Log_Calc_Message(9, 3, "drei"), Calc_Restart);
  Set_Calc_Restart_Armed(0);
  // The next analyses of the run open the log anew and fail the same way: no second box
  // (a read-only folder gave one per analysis) until the log could be opened again.
  for (int run = 0; run < 3; ++run) {
    // Clearing makes the next message try to open the log again, hence the negative result instead
    // of 0. The memory of the box already shown survives the clearing.
    Clear_Calc_Messages();
    EXPECT_LT(Log_Calc_Message(10, 1, "vier"), 0);
  }
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
  Truv_Msg_Filename = "NMSG.OLI";
  Clear_Calc_Messages();
  // Only a successful opening allows a new box, so the failure below raises the count to 2.
  EXPECT_GT(Log_Calc_Message(11, 1, "fünf"), 0);
  Truv_Msg_Filename = "/no/such/dir/NMSG.OLI";
  Clear_Calc_Messages();
  EXPECT_LT(Log_Calc_Message(12, 1, "sechs"), 0);
  EXPECT_EQ(Winlib_Boxes().size(), 2u) << "a failure after a success is told again";
}

using SolverEventsDeathTest = SolverEventsTest;

TEST_F(SolverEventsDeathTest, ErrorWithoutRestartPointEndsTheProgramWith999) {
  // The threadsafe style starts the test program afresh for the child, which runs this test from
  // its beginning. No restart point is armed here, so severity 3 ends the process; 999 & 0xFF is
  // 231.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 999 arrives as 999 & 0xFF on this system.
  // The headless window library writes the box to standard error in UTF-8.
  EXPECT_EXIT(Log_Calc_Message(0, 3, "fatal"), ::testing::ExitedWithCode(999 & 0xFF),
              "Kein Rücksprung nach fatalem Fehler möglich !!!");
}

TEST_F(SolverEventsDeathTest, OutOfMemoryStopShowsItsBoxAndExitsWith255) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in the child process, so the exit does not end the test run. The expected
  // text is matched as a regular expression against standard error.
  EXPECT_EXIT(Out_Of_Memory_Stop(), ::testing::ExitedWithCode(255),
              "Die Aktion erfordert eine Speicherkapazität, die\n"
              "  vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
              "  wird. Die Sitzung muß leider abgebrochen werden.");
}

}  // namespace
