// The wall program as a user runs it: the built executable started as a process, headless,
// on a copy of a component, driven by an event script. What counts is what the user sees of
// a run: its exit code, its messages and the input file afterwards.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

#include <algorithm>
#include <thread>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program_process.h"
#include "app/window_user.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/pdf_text.h"
#include "support/window_cases.h"

namespace {

ino_t inode_of(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

const std::string kExamples = TARNO_EXAMPLES;

// An example component copied into the directory and run by its own script.
ProgramResult run_example(const TempDir& dir, const std::string& name) {
  const std::string folder = kExamples + "/" + name + "/" + name;
  dir.write(name + ".INP", Read_File_Bytes(folder + ".INP"));
  return run_program(dir, dir.file(name), folder + ".script");
}

// The example files hold both design-option records in their empty form, a block header
// "0 -1" each; the program saves them as the blocks of version 58 of the normalised default
// record. The expected file of the example wall (WAND_SAVED.INP) holds these blocks there.
const char kEmptyOptionBlocks[] = "\n0 -1\n0 -1\n";
constexpr std::size_t kEmptyOptionBlocksSize = sizeof kEmptyOptionBlocks - 2;  // from "0 -1"

// The two written blocks: the bytes of the expected file where the example has its two
// empty ones.
std::string default_option_blocks() {
  const std::string original = Read_File_Bytes(kExamples + "/baugrube/WAND.INP");
  const std::string saved = Read_File_Bytes(Fixture_Path("app", "WAND_SAVED.INP"));
  const std::size_t at = original.find(kEmptyOptionBlocks) + 1;
  const std::size_t tail = original.size() - at - kEmptyOptionBlocksSize;
  return saved.substr(at, saved.size() - tail - at);
}

// A file with empty design-option blocks as the program saves it.
std::string saved_form(std::string file) {
  const std::size_t at = file.find(kEmptyOptionBlocks);
  if (at != std::string::npos)
    file.replace(at + 1, kEmptyOptionBlocksSize, default_option_blocks());
  return file;
}

}  // namespace

// The bundled example wall, saved and ended by its own script: the saved file is the file
// that was read with its two empty design-option blocks written out at version 58, byte for
// byte (a new file put in place by the save, not the old one left).
TEST(ProgramRun, ExampleWallIsSavedUnchangedAndTheRunEndsWithZero) {
  TempDir dir("tarno-app");
  const std::string original = Read_File_Bytes(kExamples + "/baugrube/WAND.INP");
  ASSERT_FALSE(original.empty());
  const std::string expected = Read_File_Bytes(Fixture_Path("app", "WAND_SAVED.INP"));
  // The expected file differs from the example by exactly the two blocks: 48 lines each,
  // headed "0 58", where the example has "0 -1" twice.
  const std::size_t at = original.find(kEmptyOptionBlocks) + 1;
  ASSERT_NE(at, 0u);
  const std::size_t tail = original.size() - at - kEmptyOptionBlocksSize;
  ASSERT_GT(expected.size(), original.size());
  EXPECT_TRUE(Bytes_Equal(expected.substr(0, at), original.substr(0, at)));
  EXPECT_TRUE(Bytes_Equal(expected.substr(expected.size() - tail),
                          original.substr(original.size() - tail)));
  const std::string blocks = default_option_blocks();
  EXPECT_EQ(std::count(blocks.begin(), blocks.end(), '\n'), 96);
  EXPECT_EQ(blocks.rfind("0 58\n", 0), 0u);
  EXPECT_EQ(blocks.find("\n0 58\n"), blocks.size() / 2 - 1) << "two blocks of the same record";

  const std::string input = dir.write("WAND.INP", original);
  // Held open, the file that was read keeps its inode, which the saves' files cannot reuse.
  const int read_file = ::open(input.c_str(), O_RDONLY);
  ASSERT_GE(read_file, 0);

  const ProgramResult run = run_program(dir, dir.file("WAND"), kExamples + "/baugrube/WAND.script");

  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), expected));
  struct stat st {};
  ASSERT_EQ(::fstat(read_file, &st), 0);
  ::close(read_file);
  EXPECT_NE(inode_of(input), st.st_ino) << "the script saves: the file must have been rewritten";
  EXPECT_EQ(st.st_nlink, 0u) << "the file that was read is replaced, not kept beside";
}

// The output selections are saved beside the input file with it, without a box, and a
// second run reads them and writes them back unchanged.
TEST(ProgramRun, ExampleWallKeepsItsOutputSelections) {
  TempDir dir("tarno-app");
  dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  const std::string script = kExamples + "/baugrube/WAND.script";

  ProgramResult run = run_program(dir, dir.file("WAND"), script);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output.find("Auswahldatei"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Steuerdatei"), std::string::npos) << run.output;
  const std::string print = Read_File_Bytes(dir.file("WANDS000.PSL"));
  const std::string screen = Read_File_Bytes(dir.file("WANDY000.PSL"));
  EXPECT_NE(print.find("0 1 1 1001 0x6 0\n0\n#\n"), std::string::npos);
  EXPECT_EQ(screen, "-1\n");

  run = run_program(dir, dir.file("WAND"), script);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir.file("WANDS000.PSL")), print));
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir.file("WANDY000.PSL")), screen));
}

// A print selection cut off in its sixth object line: the unread chapters are off, and the
// save would make that the engineer's file. The box says so and where the old file stays;
// the save keeps it there byte for byte before writing the selection anew.
TEST(ProgramRun, DamagedOutputSelectionIsKeptAsideBeforeTheSave) {
  TempDir dir("tarno-app");
  dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  const std::string installed =
      Read_File_Bytes(std::string(std::getenv("TARNO_HOME")) + "/S0000081.PSL");
  const std::size_t cut = installed.find("0 2 1 1010 0x6");
  ASSERT_NE(cut, std::string::npos);
  const std::string damaged = installed.substr(0, cut + 10);
  const std::string selection = dir.write("WANDS000.PSL", damaged);

  const ProgramResult run = run_program(dir, dir.file("WAND"), kExamples + "/baugrube/WAND.script");

  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("der Auswahldatei (Druckausgabe) !!!\n"
                            "  Nicht gelesene Ausgaben sind ausgeschaltet.\n"
                            "  Die bisherige Datei wird beim Speichern aufbewahrt als\n"
                            "    " + selection + ".bak\n"),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(selection + ".bak"), damaged));
  const std::string saved = Read_File_Bytes(selection);
  EXPECT_NE(saved.find("0 1 1 1005 0x6 0\n"), std::string::npos) << saved;
  EXPECT_TRUE(saved.ends_with("-1\n")) << saved;
}

// A load case whose settings line is cut short: the load structure's box, and saving asks
// before the rest of the file is lost; the default answer keeps the user's file as it is.
TEST(ProgramRun, CutLoadCaseSettingsKeepTheUsersFile) {
  TempDir dir("tarno-app");
  std::string damaged = Read_File_Bytes(Fixture_Path("component", "v32.INP"));
  const std::string line = "3   20 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 1 2 0 \n";
  const std::size_t at = damaged.find(line);
  ASSERT_NE(at, std::string::npos);
  damaged.replace(at, line.size(), "3   20 1 1\n");
  const std::string input = dir.write("WAND.INP", damaged);

  const ProgramResult run = run_program(dir, dir.file("WAND"), Fixture_Path("app", "SAVE_END.script"));

  EXPECT_NE(run.output.find("Fehler beim Lesen der Einwirkungen und Lastf"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Soll die Eingabedatei trotzdem"), std::string::npos) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), damaged));
  EXPECT_FALSE(std::filesystem::exists(dir.file("WAND.INP.bak")));
}

// The whole road of a calculation: the cantilever wall fixed after Blum (K_ah 1/3, K_ph 3,
// γ 18, excavation 5 m, DIN 1054:1976 with the η switch off) calculated, its list of all
// lists printed to PDF, saved and ended. Moment equilibrium about the foot,
// Ka (h + t)³ = Kp t³, gives t = 5 / (9^(1/3) - 1) and the iteration's foot h + t + 0.01.
// There the earth-resistance check, which divides the resistance by 1.5, fails, so the foot
// goes down to the first centimetre at which it holds. Hand value of the check at a foot L:
// the check holds the wall at the toe as Blum does and mobilises the part u of Ep / 1.5 at
// which the toe takes no moment, Ea L / 3 = u (Ep / 1.5) (L - 5) / 3, so
// u = 1.5 Ka L³ / (Kp (L - 5)³) with Ea = γ Ka L² / 2 and Ep = γ Kp (L - 5)² / 2. The
// saved allowance is 0.2 (L - 5).
TEST(ProgramRun, BlumWallIsCalculatedPrintedAndSaved) {
  TempDir dir("tarno-app");
  dir.write("BLUM.INP", Read_File_Bytes(Fixture_Path("wall", "BLUM.INP")));

  const ProgramResult run = run_program(dir, dir.file("BLUM"), Fixture_Path("wall", "BLUM.script"));

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string pdf = dir.file("BLUM_all.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf)) << run.output;
  const PdfText text = Pdf_Text(pdf);
  ASSERT_TRUE(text.ok);
  for (const char* heading :
       {"Aushubzustand 1", "Zusammenfassung aller Nachweise", "Literatur und Normen"})
    EXPECT_NE(text.words.find(heading), std::string::npos) << heading;

  // The stage line: name, active, excavation depth, two water levels, two flags, foot depth,
  // allowance.
  const std::string saved = Read_File_Bytes(dir.file("BLUM.INP"));
  const std::size_t at = saved.find(" Endaushub ");
  ASSERT_NE(at, std::string::npos);
  std::istringstream line(saved.substr(at, saved.find('\n', at) - at));
  std::string name;
  int active = 0, f1 = 0, f2 = 0;
  double depth = 0, w1 = 0, w2 = 0, foot = 0, allowance = 0;
  line >> name >> active >> depth >> w1 >> w2 >> f1 >> f2 >> foot >> allowance;
  const double t = 5.0 / (std::cbrt(9.0) - 1.0);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      text.words, m,
      std::regex(R"(Die Einbindetiefe wurde für den Nachweis des Erdwiderlagers um ([0-9.]+) m verlängert: bei z ?0 =\s*([0-9.]+) m)")))
      << text.words.substr(0, 4000);
  EXPECT_NEAR(std::stod(m[2].str()), 5.0 + t + 0.01, 0.01);
  EXPECT_NEAR(std::stod(m[1].str()), foot - std::stod(m[2].str()), 0.005);
  // The note names the difference: the iteration takes the full resistance (the η switch off).
  EXPECT_TRUE(std::regex_search(
      text.words, std::regex(R"(Die Einbindetiefe nach BLUM ist mit E ?p / 1\.00 ermittelt, der Nachweis\s+des\s+Erdwiderlagers\s+setzt\s+E ?p / 1\.50\s+an\.)")))
      << text.words.substr(0, 4000);
  auto u = [](double l) {
    constexpr double k_a = 1.0 / 3.0, k_p = 3.0;
    return 1.5 * k_a * l * l * l / (k_p * std::pow(l - 5.0, 3.0));
  };
  // The first centimetre at which the check holds without the verdict's rounding limit.
  EXPECT_NEAR(foot, 11.12, 1e-9);
  EXPECT_LE(u(foot), 1.0);
  EXPECT_GT(u(foot - 0.01), 1.0);
  EXPECT_NEAR(allowance, 0.2 * (foot - 5.0), 0.001);
}

// A disk that fills up (a limit of 32 KiB on every file the program writes: the input file
// fits, the stage list of 50 KiB does not). The stage list that could not be written is the
// list's write error and abandons the calculation, which leaves no stage list; the results
// stay outdated, so the print is refused: the earlier PDF stays as it was, nothing is
// announced as written, and the run ends with a failure.
TEST(ProgramRun, FullDiskReportsTheListsAndKeepsTheEarlierPdf) {
  TempDir dir("tarno-app");
  dir.write("BLUM.INP", Read_File_Bytes(Fixture_Path("wall", "BLUM.INP")));
  const std::string script = Fixture_Path("wall", "BLUM.script");
  ProgramResult run = run_program(dir, dir.file("BLUM"), script);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string pdf = dir.file("BLUM_all.pdf");
  const std::string earlier = Read_File_Bytes(pdf);
  ASSERT_GT(earlier.size(), 32768u);
  ASSERT_GT(Read_File_Bytes(dir.file("BLUM_0.oli")).size(), 32768u);

  run = run_program(dir, dir.file("BLUM"), script, RunAs::Tester, nullptr, 32768);
  EXPECT_NE(run.exit_code, 0) << run.output;
  EXPECT_NE(run.exit_code, -1) << run.output;
  EXPECT_NE(run.output.find("Die Druckliste\n  " + dir.file("BLUM_0.oli") +
                            "\n  konnte nicht vollständig geschrieben werden."),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(dir.file("BLUM_0.oli")));
  EXPECT_NE(run.output.find("Die Ergebnisse sind nicht aktuell"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("geschrieben: "), std::string::npos) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(pdf), earlier));
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find("BLUM_all.pdf."), std::string::npos) << e.path();
}

// Printing after the print options were closed: the options drop the lists of the
// calculation, so the print is refused with a message instead of a document that misses its
// stage lists or shows the summary of the earlier run; the run is not reported as printed
// and ends with a failure. The next calculation prints again.
TEST(ProgramRun, PrintAfterAChangeIsRefusedUntilTheNextCalculation) {
  TempDir dir("tarno-app");
  dir.write("BLUM.INP", Read_File_Bytes(Fixture_Path("wall", "BLUM.INP")));
  const std::string pdf = dir.file("BLUM_all.pdf");
  const std::string changed = dir.write("CHANGED.script", "button 23\nbutton 30\nbutton 8\n"
                                                          "button 25\nbutton 28\nbutton 1\n");
  ProgramResult run = run_program(dir, dir.file("BLUM"), changed);
  EXPECT_NE(run.exit_code, 0) << run.output;
  EXPECT_NE(run.exit_code, -1) << run.output;
  EXPECT_NE(run.output.find("Ergebnisse drucken\n  Die Ergebnisse sind nicht aktuell:"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("geschrieben: "), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(pdf));
  for (const char* list : {"BLUM_0.oli", "BLUM_sum.oli", "BLUM_all.oli"})
    EXPECT_FALSE(std::filesystem::exists(dir.file(list))) << list;

  const std::string again = dir.write("AGAIN.script", "button 23\nbutton 30\nbutton 8\n"
                                                        "button 23\nbutton 25\nbutton 28\nbutton 1\n");
  run = run_program(dir, dir.file("BLUM"), again);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("geschrieben: " + pdf), std::string::npos) << run.output;
  const PdfText text = Pdf_Text(pdf);
  ASSERT_TRUE(text.ok);
  EXPECT_EQ(text.words.find("nicht gefunden"), std::string::npos);
}

// An installation whose check catalogue is empty, garbage or missing: the editor cannot
// give the stage its checks, the foot check included, so the stage cannot be calculated.
// The run says why in one box (a missing file by its path, with one separator: the program
// asks for the catalogue at many places, and none adds a box of its own) and ends with a
// failure instead of a document without stages.
TEST(ProgramRun, CheckCatalogueWithoutTheFootCheckFailsTheCalculation) {
  const std::string installed = std::getenv("TARNO_HOME");
  struct Case {
    const char* catalogue;  // null: no file
    const char* why;        // the box, behind "Berechnung nicht möglich:"; %s the installation
  };
  const char* const kLost =
      "  Der Nachweiskatalog kennt die Nachweisart 415\n  (DIN 1054 1976 Einbindetiefe) nicht.\n";
  const Case cases[] = {
      {"", kLost},
      {"\x01\x02 kein Katalog\n#\n", kLost},
      {nullptr, "  Der Nachweiskatalog\n  %s\\nach0081.def\n  kann nicht geöffnet werden.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogue ? c.catalogue : "missing");
    TempDir dir("tarno-app");
    const std::string copy = dir.file("inst");
    std::filesystem::copy(installed, copy, std::filesystem::copy_options::recursive);
    if (c.catalogue != nullptr) dir.write("inst/nach0081.def", c.catalogue);
    else std::filesystem::remove(copy + "/nach0081.def");
    dir.write("BLUM.INP", Read_File_Bytes(Fixture_Path("wall", "BLUM.INP")));
    ::setenv("TARNO_HOME", copy.c_str(), 1);
    const ProgramResult run = run_program(dir, dir.file("BLUM"), Fixture_Path("wall", "BLUM.script"));
    ::setenv("TARNO_HOME", installed.c_str(), 1);
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << run.output;
    std::string why = std::string("Berechnung nicht möglich:\n") + c.why;
    if (const std::size_t at = why.find("%s"); at != std::string::npos) why.replace(at, 2, copy);
    const std::size_t at = run.output.find(why);
    EXPECT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Berechnung nicht möglich", at + 1), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("nach0081.def", at + why.size()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.rfind("nach0081.def", at), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Abbruch der Iteration"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.file("BLUM_all.pdf")));
  }
}

// The anchored sheet-pile example carries moments: its wall-steel check and its deflection
// check report the utilisation of the real stage, never 0. Hand value for the final stage
// (hand_calculation.md beside the example, combination LK 8): with the anchor's horizontal
// force 276.69 kN/m at 2.50 m the shear vanishes at z = 7.44 m, where
// M = 276.69 * 4.944 - 625.6 = 742.4 kNm/m; AZ 36-700N has W = 3590 cm3/m and A = 215.9
// cm2/m (manufacturer's table), S 355 GP f_y = 355 MN/m2 (EN 10248-1), gamma_M0 = 1.0
// (EN 1993-5); the axial force N = 74.1 (the anchor's vertical component 276.69 tan 15) + 73.6
// (E_av,d above 7.58 m) + 12.8 (the wall's weight) = 160.6 kN/m:
// u = (742.4 / 3590e-6 + 160.6 / 215.9e-4) / 355e3 = (206.8 + 7.4) / 355 = 0.603.
TEST(ProgramRun, AnchoredSheetPileReportsTheSteelUtilisationOfItsStages) {
  const std::string name = "spundwand_verankert";
  TempDir dir("tarno-app");
  const ProgramResult run = run_example(dir, name);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
  ASSERT_TRUE(text.ok);
  auto numbers = [&](const std::regex& pattern) {
    std::vector<double> found;
    for (std::sregex_iterator it(text.words.begin(), text.words.end(), pattern), end; it != end;
         ++it)
      found.push_back(std::stod((*it)[1].str()));
    return found;
  };
  // The steel lines name the depth of their maximum; the geotechnical ones do not.
  const std::vector<double> steel =
      numbers(std::regex("Ausnutzung umax = ([0-9.]+) \\S+ 1 bei z"));
  ASSERT_EQ(steel.size(), 2u) << text.words.substr(0, 600);
  EXPECT_GT(steel[0], 0.05);
  EXPECT_NEAR(steel[1], 0.603, 0.01);
  const std::vector<double> deflection = numbers(std::regex("Durchbiegung wmax = ([0-9.]+) mm"));
  ASSERT_EQ(deflection.size(), 2u);
  for (double w : deflection) EXPECT_GT(w, 0.5);
  // The summary of all checks: one column per stage, the row's name in the list's code page.
  std::smatch row;
  ASSERT_TRUE(std::regex_search(
      text.words, row, std::regex("Tragfähigkeit nach DIN EN 1993-1 ([0-9.]+) ([0-9.]+)")))
      << text.words.substr(text.words.find("Zusammenfassung aller Nachweise"), 800);
  EXPECT_NEAR(std::stod(row[1].str()), steel[0], 0.006);
  EXPECT_NEAR(std::stod(row[2].str()), steel[1], 0.006);
  ASSERT_TRUE(std::regex_search(text.words, row,
                                std::regex("Nachweis der Verformungen ([0-9.]+) ([0-9.]+)")));
  EXPECT_GT(std::stod(row[1].str()), 0.0);
  EXPECT_GT(std::stod(row[2].str()), 0.0);
}

// The document shows the internal forces along the wall: stage 2 of the anchored example
// draws the moment line with its extreme and lists M and N in the table of the internal
// forces. Hand calculation from the printed values at the check point of the steel check
// (z of "umax"): u = (|M| / W + |N| / A) / f_y with AZ 36-700N, W = 3590 cm3/m, A = 215.9 cm2/m
// (manufacturer's table) and S 355 GP, f_y = 355 MN/m2 (EN 10248-1), gamma_M0 = 1.0
// (EN 1993-5), reproduces the printed utilisation to 1 %.
TEST(ProgramRun, AnchoredSheetPilePrintsTheInternalForcesOfItsWall) {
  const std::string name = "spundwand_verankert";
  TempDir dir("tarno-app");
  const ProgramResult run = run_example(dir, name);
  ASSERT_EQ(run.exit_code, 0) << run.output;

  // The stage's list without the highlighting of extremes (0xCE "(" 0xCE "u" ... 0xCE ")").
  std::string list = Read_File_Bytes(dir.file(name + "_1.oli"));
  for (const char* mark : {"\xCE(\xCEu", "\xCE)"})
    for (std::size_t at; (at = list.find(mark)) != std::string::npos;)
      list.erase(at, std::string(mark).size());
  const std::string forces = "Schnittgr\x94\xE1" "en der Tr\x84gerachse (Extremwerte)";

  // The plot: the moment's curve first, with its minimum, the largest moment of the stage.
  const std::size_t plot = list.find("#SHOWXYPLOT\n 1 0 0\n " + forces);
  ASSERT_NE(plot, std::string::npos);
  const std::size_t caption = list.find(" Moment M [kNm/m]\n min = ", plot);
  ASSERT_NE(caption, std::string::npos);
  const double plotted = std::stod(list.substr(list.find("min = ", caption) + 6));
  EXPECT_LT(plotted, -500.0);

  // The table of the internal forces: z, min N, min V, min M, max N, max V, max M.
  const std::size_t table = list.find("#SHOWTABLE\n 1 0 0\n " + forces);
  ASSERT_NE(table, std::string::npos);
  std::istringstream rows(list.substr(table, list.find("#END_OF_TEXT", table) - table));
  std::vector<std::vector<double>> values;
  double foot_min_m = 0.0;
  bool body = false;  // the rows follow the line of the units
  for (std::string line; std::getline(rows, line);) {
    if (!body) {
      body = line.find("[m]") != std::string::npos;
      continue;
    }
    std::istringstream words(line);
    std::string first;
    words >> first;
    std::vector<double> row;
    for (double v; words >> v;) row.push_back(v);
    // The min line's depth stays blank where the columns' minima lie at different depths.
    if (first == "min" && (row.size() == 7 || row.size() == 6)) foot_min_m = row[row.size() - 4];
    if (first != "min" && first != "max" && row.size() == 6 &&
        first.find_first_not_of("0123456789.-") == std::string::npos) {
      row.insert(row.begin(), std::stod(first));
      values.push_back(row);
    }
  }
  ASSERT_GT(values.size(), 3u);
  EXPECT_NEAR(foot_min_m, plotted, 0.01);
  // The plot writes the depth of its extreme. The extreme is the moment's between the result
  // points (where the shear vanishes), beyond the least of the rows by less than 1 %, and
  // lies within the result points' spacing (at most 0.05 of the wall's 14.92 m) of that row.
  const std::string depth_mark = " bei\xFFz\xFF=\xFF";
  const std::size_t min_line = list.find("min = ", caption);
  const std::size_t depth_at = list.find(depth_mark, min_line);
  ASSERT_LT(depth_at, list.find('\n', min_line));  // on the line of the minimum
  const double plotted_z = std::stod(list.substr(depth_at + depth_mark.size()));
  const auto extreme_row = std::min_element(values.begin(), values.end(),
                                            [](const std::vector<double>& a,
                                               const std::vector<double>& b) { return a[3] < b[3]; });
  EXPECT_LE(plotted, (*extreme_row)[3]);
  EXPECT_GT(plotted, 1.01 * (*extreme_row)[3]);
  EXPECT_NEAR(plotted_z, (*extreme_row)[0], 0.05 * 14.92);

  std::smatch check;
  ASSERT_TRUE(std::regex_search(list, check,
                                std::regex("Maximale Ausnutzung u\xCE\\\\max\xCEr = ([0-9.]+) "
                                           "\xF3 1 bei z = ([0-9.]+) m")));
  const double u = std::stod(check[1].str()), z = std::stod(check[2].str());
  const auto at = std::find_if(values.begin(), values.end(),
                               [z](const std::vector<double>& r) { return std::fabs(r[0] - z) < 0.005; });
  ASSERT_NE(at, values.end()) << z;
  const double n = (*at)[1], m = (*at)[3];
  const double hand = (std::fabs(m) * 1e3 / 3590.0 + std::fabs(n) * 10.0 / 215.9) / 355.0;
  EXPECT_NEAR(hand, u, 0.01 * u) << "M = " << m << ", N = " << n;
  EXPECT_NEAR(m, (*extreme_row)[3], 0.005);

  // The PDF draws the plot with its extreme and the anchor's reactions.
  const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
  ASSERT_TRUE(text.ok);
  char extreme[32];
  std::snprintf(extreme, sizeof extreme, "min = %.2f", plotted);
  for (const std::string& word : {std::string("Moment M [kNm/m]"), std::string(extreme),
                                  std::string("Lagerreaktionen (Extremwerte)"),
                                  std::string("Stahlnachweisergebnisse")})
    EXPECT_NE(text.words.find(word), std::string::npos) << word;
}

// The anchor acts along its axis: every anchor reaction of the document has the vertical
// component V_z = V_y tan(alpha), which loads the wall's toe. The anchored example with its
// anchor turned to 0 and 25 degrees; all other values of the final stage stay as they are.
// Sinking after EB 85 (stage 2) by hand from the values the document prints, with the GEO-2
// factors of DIN 1054:2010-12 Tab. A 2.1 (BS-P: 1.35 permanent, 1.50 variable), the group of
// the check (A 9.6). Combination 8, 1.35 (Lf1 + Lf2) + 1.5 Lf3: E_av = 1.35 * 138.73 + 1.5 *
// 13.33 = 207.28 of soil and surcharge (the water pressure has no vertical part), V_d =
// 1.35 G + E_av + P_v + V_Anker = 1.35 * 23.33 + 207.28 + 0 + 276.69 tan(alpha) (P_v, the
// vertical loads on the wall besides its weight, is 0), R_d = 408.86 / 1.40 - E_pv,k / 1.10
// with the earth resistance's vertical part of the factored beam, -120.22, taken at
// E_pv,k = -120.22 / 1.5 (the collective's largest factor): 364.90; combination 6, 1.35 Lf1
// + Lf2 + 1.5 Lf3, has the anchor's V_y 246.55 and E_pv -106.19, R_d 356.40. So u =
// max((238.78 + 246.55 tan(alpha)) / 356.40, (238.78 + 276.69 tan(alpha)) / 364.90): 0.670
// at 0 degrees, 1.008 at 25 degrees (with 1.0 and 1.3, the GEO-3 factors, it was 0.480 and
// 0.740).
// Deep slip joint, combination 8: the design anchor force along the anchor is
// A_d = A_h,d a / cos(alpha) = 276.69 * 2.4 / cos 25 = 732.7 kN, whose horizontal part per
// metre, vorh A_h,d = 276.69 kN/m, is the anchor's V_y of that combination.
TEST(ProgramRun, InclinedAnchorLoadsTheToeAndTheSlipJoint) {
  const std::string name = "spundwand_verankert";
  const std::string folder = kExamples + "/" + name + "/" + name;
  const std::string input = Read_File_Bytes(folder + ".INP");
  const std::string anchor = " 2.500000 15.000000 12.000000";
  ASSERT_NE(input.find(anchor), std::string::npos);
  for (const double alpha : {0.0, 25.0}) {
    SCOPED_TRACE(alpha);
    TempDir dir("tarno-app");
    std::string changed = input;
    char angle[40];
    std::snprintf(angle, sizeof angle, " 2.500000 %.6f 12.000000", alpha);
    changed.replace(changed.find(anchor), anchor.size(), angle);
    dir.write(name + ".INP", changed);
    const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
    ASSERT_TRUE(text.ok);
    const double tan_alpha = std::tan(alpha * std::numbers::pi / 180.0);

    int reactions = 0;
    const std::regex reaction(
        "\\n [0-9]+ Anker 1 Verpressanker 2\\.50 ([0-9.]+) (-?[0-9.]+) (-?[0-9.]+) 0\\.00(?=\\n)");
    for (std::sregex_iterator it(text.words.begin(), text.words.end(), reaction), end; it != end;
         ++it, ++reactions) {
      EXPECT_EQ(std::stod((*it)[1].str()), alpha);
      const double vy = std::stod((*it)[2].str()), vz = std::stod((*it)[3].str());
      EXPECT_NEAR(vz, vy * tan_alpha, 0.011 + 0.001 * std::fabs(vy)) << it->str();
    }
    EXPECT_GE(reactions, 20);

    std::smatch row;
    ASSERT_TRUE(std::regex_search(text.words, row,
                                  std::regex("Nachweis gegen Versinken ([0-9.]+) ([0-9.]+)")));
    EXPECT_NEAR(std::stod(row[2].str()),
                std::max((238.78 + 246.55 * tan_alpha) / 356.40,
                         (238.78 + 276.69 * tan_alpha) / 364.90),
                0.002);
    // The sinking table of the final stage: LK, E_av,d, P_v,d, V_Anker, E_pv,k, V_d, R_d, u.
    const std::size_t eb85 = text.words.rfind("EB 85");
    ASSERT_NE(eb85, std::string::npos);
    const std::string after = text.words.substr(eb85);
    ASSERT_TRUE(std::regex_search(
        after, row,
        std::regex("\\n 8 ([0-9.]+) (-?[0-9.]+) ([0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+) ")));
    EXPECT_NEAR(std::stod(row[1].str()), 1.35 * 138.73 + 1.5 * 13.33, 0.02);
    EXPECT_NEAR(std::stod(row[2].str()), 0.0, 0.005);
    EXPECT_NEAR(std::stod(row[3].str()), 276.69 * tan_alpha, 0.02);
    EXPECT_NEAR(std::stod(row[4].str()), -120.22 / 1.5, 0.01);
    EXPECT_NEAR(std::stod(row[5].str()),
                1.35 * 23.33 + std::stod(row[1].str()) + std::stod(row[3].str()), 0.02);
    EXPECT_NEAR(std::stod(row[6].str()), 408.86 / 1.40 - std::stod(row[4].str()) / 1.10, 0.02);

    if (alpha == 25.0) {
      ASSERT_TRUE(std::regex_search(
          text.words, row, std::regex("\\n 1 ([0-9.]+) 25\\.0 2\\.40 ([0-9.]+)\\n")));
      EXPECT_NEAR(std::stod(row[1].str()), 732.7, 0.1);
      EXPECT_NEAR(std::stod(row[2].str()), 276.69, 0.01);
      ASSERT_TRUE(std::regex_search(
          text.words, row, std::regex("\\n 8 Anker 1 Verpressanker 2\\.50 25\\.00 276\\.69 ([0-9.]+) 0\\.00")));
      ASSERT_TRUE(std::regex_search(text.words, row,
                                    std::regex("Nachweis der tiefen Gleitfuge n\\.e\\. ([0-9.]+)")));
      EXPECT_NEAR(std::stod(row[1].str()), 276.69 / 423.12, 0.002);
    }
  }
}

// The anchored example with two grouted anchors: A1 at 1.5 m, 15 degrees, l_k 10 m, and A2
// at 4.5 m, 25 degrees, l_k 8 m, both l_r 5 m, switched on where its anchor was.
std::string two_anchor_input() {
  const std::string name = "spundwand_verankert";
  std::string input = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  const std::string one = "Anker\xFE" "1 0 2.500000 15.000000 12.000000 6.000000 -1.000000 "
                          "0.000000 2.400000 1.000000 1.000000 1\n";
  // The anchor count ends the line before the anchors; each stage switches both.
  const std::size_t at = input.find(one);
  const bool found = at != std::string::npos && at >= 3 && input.substr(at - 3, 3) == " 1\n";
  EXPECT_TRUE(found) << "the example's anchor line";
  if (!found) return "";
  input.replace(at - 2, 1, "2");
  input.replace(at, one.size(),
                "Anker\xFE" "1 0 1.500000 15.000000 10.000000 5.000000 -1.000000 0.000000 "
                "2.400000 1.000000 1.000000 1\n"
                "Anker\xFE" "2 0 4.500000 25.000000 8.000000 5.000000 -1.000000 0.000000 "
                "2.400000 1.000000 1.000000 2\n");
  for (const auto& [from, to] : {std::pair{std::string("\n0 0 \n"), std::string("\n1 0 \n2 0 \n")},
                                 std::pair{std::string("\n1 1 \n"), std::string("\n1 1 \n2 1 \n")}})
    for (std::size_t p = input.find(from); p != std::string::npos;
         p = input.find(from, p + to.size() - 1))
      input.replace(p, from.size(), to);
  return input;
}

// The two-anchor wall calculated and printed by the example's own script in the directory:
// the text of its document (not ok when the input could not be made or the run failed).
PdfText two_anchor_document(const TempDir& dir) {
  const std::string name = "spundwand_verankert";
  const std::string input = two_anchor_input();
  if (input.empty()) return {};
  dir.write(name + ".INP", input);
  const std::string folder = kExamples + "/" + name + "/" + name;
  const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  if (run.exit_code != 0) return {};
  return Pdf_Text(dir.file(name + "_all.pdf"));
}

// Two grouted anchors of different inclination (two_anchor_input): every slip body of the
// deep slip joint is in equilibrium across the resultant of the anchor forces it holds.
// By hand from the values each body prints: alpha_cal = atan(sum(vorh A_h,i,d tan alpha_i) /
// sum(vorh A_h,i,d)), and each slice's Q_h,i = sin(phi - theta) / cos(phi - theta -
// alpha_cal) [(G + P_v,cal - C_v - E_v) cos alpha_cal - (C_h + E_h) sin alpha_cal] with that
// alpha_cal (body {A1, A2}: 23.9 degrees, where A1 alone would give 15).
TEST(ProgramRun, SlipBodyOfTwoAnchorsTakesTheirResultantDirection) {
  TempDir dir("tarno-app");
  const PdfText text = two_anchor_document(dir);
  ASSERT_TRUE(text.ok);

  const double rad = std::numbers::pi / 180.0;
  const std::regex slice_row("\\n ([0-9]+) ([0-9.]+) ([0-9.]+) (-?[0-9.]+) ([0-9.]+) ([0-9.]+) "
                             "([0-9.]+) ([0-9.]+) ([0-9.]+)(?=\\n)");
  const std::regex force_row("\\n ([0-9]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) (-?[0-9.]+) "
                             "(-?[0-9.]+) (-?[0-9.]+)(?=\\n)");
  const std::regex anchor_row("\\n ([12]) ([0-9.]+) ([0-9.]+) (15|25)\\.0 2\\.40 ([0-9.]+) "
                              "([0-9.]+) ([0-9.]+) ([0-9.]+)(?=\\n)");
  const std::regex alpha_line("= ([0-9.]+)° \\(Richtung der resultierenden Ankerkraft");
  int bodies = 0, two = 0;
  const std::string& w = text.words;
  for (std::size_t b = w.find("Eigengewicht und Rechenwerte der Lamellen"); b != std::string::npos;
       b = w.find("Eigengewicht und Rechenwerte der Lamellen", b + 1)) {
    const std::size_t r = w.find("Reaktionskräfte in der tiefen Gleitfuge", b);
    const std::size_t v = w.find("Vorhandene Ankerkräfte", r);
    const std::size_t e = w.find("\n Σ", v);
    ASSERT_TRUE(r != std::string::npos && v != std::string::npos && e != std::string::npos);
    const std::string slices = w.substr(b, r - b), forces = w.substr(r, v - r),
                      anchors = w.substr(v, e + 1 - v);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(forces, m, alpha_line)) << forces;
    const double printed = std::stod(m[1].str());
    double h = 0.0, t = 0.0;
    int n = 0;
    for (std::sregex_iterator it(anchors.begin(), anchors.end(), anchor_row), end; it != end;
         ++it, ++n) {
      const double vorh = std::stod((*it)[8].str());
      h += vorh;
      t += vorh * std::tan(std::stod((*it)[4].str()) * rad);
    }
    ASSERT_EQ(n, 2) << anchors;
    if (h <= 0.0) continue;
    const double alpha = std::atan(t / h) / rad;
    EXPECT_NEAR(printed, alpha, 0.051) << anchors;
    std::vector<std::smatch> geometry, loads;
    for (std::sregex_iterator it(slices.begin(), slices.end(), slice_row), end; it != end; ++it)
      geometry.push_back(*it);
    for (std::sregex_iterator it(forces.begin(), forces.end(), force_row), end; it != end; ++it)
      loads.push_back(*it);
    ASSERT_EQ(geometry.size(), loads.size()) << slices << forces;
    for (std::size_t i = 0; i < loads.size(); ++i) {
      const double theta = std::stod(geometry[i][4].str()), phi = std::stod(geometry[i][5].str());
      const double c_h = std::stod(geometry[i][8].str()), c_v = std::stod(geometry[i][9].str());
      const double g_p = std::stod(loads[i][4].str()), e_h = std::stod(loads[i][5].str());
      const double e_v = std::stod(loads[i][6].str()), q_h = std::stod(loads[i][7].str());
      const double a = alpha * rad, d = (phi - theta) * rad;
      const auto q_of = [&](double dd) {
        return std::sin(dd) / std::cos(dd - a) *
               ((g_p - c_v - e_v) * std::cos(a) - (c_h + e_h) * std::sin(a));
      };
      const double hand = q_of(d);
      // θ and φ are printed to 0.005° each: a small Q of large terms moves that much more.
      const double angles = std::fabs(q_of(d + 0.01 * rad) - hand);
      EXPECT_NEAR(q_h, hand, 0.02 + 0.002 * std::fabs(q_h) + angles) << forces;
    }
    ++bodies;
    if (loads.size() == 2) ++two;
  }
  EXPECT_GE(bodies, 3);
  EXPECT_GE(two, 1);
}

// The wall of the two anchors (two_anchor_input) in a sand of phi 30 degrees, gamma 18, with
// no water and only its final stage (excavation 8 m, free earth support): the lower
// anchor's inclination swept from 36.5 to 38 degrees moves its bond centre, 4.5 + 10.5 sin
// alpha, from above the zero-shear point (10.88 m) to below it, where its slip line falls
// from the wall towards the anchor (theta < 0). The force polygon of that body holds for
// either inclination, so the slip joint's utilisation moves on without a step (it dropped
// from 1.64 to 0.05 when the falling bodies were left out); by hand from the printed values
// at 38 degrees: Q_h = sin(phi - theta) / cos(phi - theta - alpha_cal) [(G + P_v,cal - C_v -
// E_v) cos alpha_cal - (C_h + E_h) sin alpha_cal] and mögl A_h = E_ah - E_1h + ΣQ_h + ΣC_h.
TEST(ProgramRun, SlipJointIsContinuousWhereTheBondCentrePassesTheZeroShearPoint) {
  std::string base = two_anchor_input();
  ASSERT_FALSE(base.empty());
  for (const auto& [from, to] :
       {std::pair{std::string("35.000000 19.000000 11.000000"),
                  std::string("30.000000 18.000000 10.000000")},
        std::pair{std::string(" Voraushub 1 3.000000 3.000000 8.000000 "),
                  std::string(" Voraushub 0 3.000000 20.000000 20.000000 ")},
        std::pair{std::string(" Endaushub 1 8.000000 3.000000 8.000000 "),
                  std::string(" Endaushub 1 8.000000 20.000000 20.000000 ")}}) {
    ASSERT_NE(base.find(from), std::string::npos) << from;
    base.replace(base.find(from), from.size(), to);
  }
  const std::string lower = " 4.500000 25.000000 ";
  ASSERT_NE(base.find(lower), std::string::npos);
  const double rad = std::numbers::pi / 180.0;
  std::vector<double> u;
  std::vector<double> theta;  // of the lower anchor's body, in the governing collective
  const std::regex summary(R"(^ +Nachweis der tiefen Gleitfuge +\S+ +([0-9.]+)(?: +!!)? *$)");
  const std::regex direction(R"(= (-?[0-9.]+)° \(Richtung)");
  for (const char* angle : {"36.500000", "37.000000", "37.500000", "38.000000"}) {
    SCOPED_TRACE(angle);
    std::string input = base;
    input.replace(input.find(lower), lower.size(), std::string(" 4.500000 ") + angle + " ");
    TempDir dir("tarno-app");
    dir.write("w.INP", input);
    const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
    const ProgramResult run = run_program(dir, dir.file("w"), script);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    std::smatch m;
    for (const std::string& line : list_page_lines(dir.file("w_sum.oli")))
      if (std::regex_match(line, m, summary)) u.push_back(std::stod(m[1].str()));
    const std::vector<std::string> lines = list_page_lines(dir.file("w_1.oli"));
    // The figures of a table row; empty for a line with anything else.
    auto row = [](const std::string& line) {
      std::istringstream in(line);
      std::vector<double> v;
      for (std::string w; in >> w;) {
        char* end = nullptr;
        const double x = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end != '\0') return std::vector<double>{};
        v.push_back(x);
      }
      return v;
    };
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(" Gleitkörper 2 (LK ", 0) != 0) ++at;
    ASSERT_LT(at, lines.size());
    std::vector<double> slice, reaction, possible;
    double alpha = -1.0;
    for (std::size_t i = at + 1; i < lines.size() && reaction.empty(); ++i) {
      const std::vector<double> v = row(lines[i]);
      if (slice.empty() && v.size() == 9) slice = v;
      if (lines[i].find("(Richtung der resultierenden") != std::string::npos &&
          std::regex_search(lines[i], m, direction))
        alpha = std::stod(m[1].str());
      if (!slice.empty() && v.size() == 7) reaction = v;
    }
    while (at < lines.size() && lines[at].find("Maximal mögliche Ankerkraft") == std::string::npos) ++at;
    for (std::size_t i = at; i < lines.size() && possible.empty(); ++i) {
      const std::vector<double> v = row(lines[i]);
      if (v.size() == 8 && v[0] == 2.0) possible = v;
    }
    ASSERT_EQ(slice.size(), 9u);
    ASSERT_EQ(reaction.size(), 7u);
    ASSERT_EQ(possible.size(), 8u);
    ASSERT_GT(alpha, 0.0);
    theta.push_back(slice[3]);
    const double phi = slice[4], c_h = slice[7], c_v = slice[8];
    const double g_p = reaction[3], e_h = reaction[4], e_v = reaction[5], q_h = reaction[6];
    const auto q_of = [&](double a) {
      const double w = (phi - slice[3]) * rad;
      return std::sin(w) / std::cos(w - a * rad) *
             ((g_p - c_v - e_v) * std::cos(a * rad) - (c_h + e_h) * std::sin(a * rad));
    };
    // alpha_cal is printed to 0.05 degrees, theta and phi to 0.005.
    const double printed = std::fabs(q_of(alpha + 0.05) - q_of(alpha)) +
                           std::fabs(q_of(alpha + 0.01) - q_of(alpha));
    EXPECT_NEAR(q_h, q_of(alpha), 0.02 + printed);
    EXPECT_NEAR(possible[5], possible[1] - possible[2] + possible[3] + possible[4], 0.021);
  }
  ASSERT_EQ(u.size(), 4u);
  EXPECT_GT(theta.front(), 0.0);
  EXPECT_LT(theta.back(), 0.0);
  for (std::size_t i = 1; i < u.size(); ++i) {
    SCOPED_TRACE(i);
    // Half a degree moves the utilisation by under a tenth, each step not much beyond the
    // one before: a body left out would show as a step many times its neighbours.
    EXPECT_LT(std::fabs(u[i] - u[i - 1]), 0.1 * u[i - 1]);
    if (i > 1) {
      EXPECT_LT(std::fabs(u[i] - u[i - 1]), 1.5 * std::fabs(u[i - 1] - u[i - 2]));
    }
  }
}

// The same two anchors: the upper one gets compression in the final stage. Each check's
// chapter names it with its largest compression, A = V_y / cos 15 of the reactions the
// chapter prints just before (the smallest V_y of Anker 1 over its collectives), its verdict
// says that it rests on it, and the summary repeats each note.
TEST(ProgramRun, GroutedAnchorInCompressionIsStated) {
  TempDir dir("tarno-app");
  const PdfText text = two_anchor_document(dir);
  ASSERT_TRUE(text.ok);
  const std::string& w = text.words;
  const double cos15 = std::cos(15.0 * std::numbers::pi / 180.0);
  const std::regex reaction("\\n ([0-9]+) Anker 1 Verpressanker 1\\.50 15\\.00 (-?[0-9.]+) ");
  const std::regex note("Anker 1: größte Druckkraft A = Vy/cos α = (-[0-9.]+) kN/m in LK ([0-9]+)");
  int notes = 0;
  for (std::size_t at = w.find("Anker 1: größte Druckkraft"); at != std::string::npos;
       at = w.find("Anker 1: größte Druckkraft", at + 1), ++notes) {
    const std::size_t table = w.rfind("Auflagerreaktionen", at);
    ASSERT_NE(table, std::string::npos);
    const std::string reactions = w.substr(table, at - table);
    std::smatch m;
    const std::string line = w.substr(at, 120);
    ASSERT_TRUE(std::regex_search(line, m, note)) << line;
    const double force = std::stod(m[1].str());
    const int lk = std::stoi(m[2].str());
    double smallest = 0.0;
    int of = 0;
    for (std::sregex_iterator it(reactions.begin(), reactions.end(), reaction), end; it != end;
         ++it) {
      const double v_y = std::stod((*it)[2].str());
      if (v_y < smallest) smallest = v_y, of = std::stoi((*it)[1].str());
    }
    EXPECT_EQ(of, lk);
    EXPECT_NEAR(force, smallest / cos15, 0.011 + 0.0005 * std::fabs(force));
    const std::size_t verdict =
        w.find("Das Ergebnis beruht auf einer Berechnung mit Verpressankern unter Druck (Anker 1).",
               at);
    EXPECT_NE(verdict, std::string::npos);
    char summary[80];
    std::snprintf(summary, sizeof summary, ": Anker 1 bis %.2f kN/m (LK %d)", force, lk);
    EXPECT_NE(w.find(summary, verdict), std::string::npos) << summary;
  }
  // The steel, earth-resistance, vertical-force, sinking, slip-joint and deformation checks
  // of the final stage.
  EXPECT_EQ(notes, 6);
  EXPECT_NE(w.find("Aushub 2, Nachweis des Erdwiderlagers: Anker 1 bis -"), std::string::npos);
  EXPECT_EQ(w.find("Anker 2: größte Druckkraft"), std::string::npos);
}

namespace {

// The red ink of the note's strip before the first diagram (x 262 to 290 of the turned
// pane): the rows from its first to its last red pixel.
int note_extent(const Picture& p) {
  int first = -1, last = -1;
  for (int y = 46; y <= 725; ++y)
    for (int x = 262; x <= 290; ++x) {
      const unsigned c = p.at(x, y);
      if ((c >> 16 & 0xFF) > 150 && (c >> 8 & 0xFF) < 150 && (c & 0xFF) < 150) {
        if (first < 0) first = y;
        last = y;
      }
    }
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace

// The two-anchor wall in the window, calculated by a click: stage 2's steel set (diagrams),
// its earth-resistance set (a table) and the summary each show the note on the anchor in
// compression whole in its strip, turned as the titles are: "Verpressanker unter Druck:
// Anker 1 bis -66.28 kN/m (LK 4)" some 330 pixels long, the summary's line with the check's
// name some 560. The window shows what the headless run's screenshots of the same steps
// show.
TEST(ProgramInWindow, CompressionNoteStandsWholeInTheSetsAndTheSummary) {
  TARNO_REQUIRE_WINDOW();
  const std::string input = two_anchor_input();
  ASSERT_FALSE(input.empty());
  const std::string name = "spundwand_verankert";
  TempDir dir("tarno-note");
  dir.write(name + ".INP", input);
  struct Step {
    int x, y;  // the click that brings the set
    int least;  // the note's length in pixels at least
  };
  const Step steps[] = {{50, 131, 300}, {610, 24, 300}, {50, 165, 520}};
  std::string script = "button 23\npause\n";
  for (std::size_t i = 0; i < std::size(steps); ++i)
    script += "click " + std::to_string(steps[i].x) + " " + std::to_string(steps[i].y) +
              "\npause\nshot " + dir.file("note" + std::to_string(i) + ".png") + "\n";
  script += "button 28\nanswer no\n";
  const ProgramResult headless = run_program(dir, dir.file(name), dir.write("NOTE.script", script));
  ASSERT_EQ(headless.exit_code, 0) << headless.output;
  std::vector<Picture> wanted;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    wanted.push_back(read_png(dir.file("note" + std::to_string(i) + ".png")));
    EXPECT_GE(note_extent(wanted.back()), steps[i].least) << i;
  }

  // The same steps in the window, on the same input.
  dir.write(name + ".INP", input);
  XDisplay d = Open_Test_Display();
  ASSERT_TRUE(d) << "X-Server nicht erreichbar";
  const auto chooser_drawn = [](const WindowPicture& p) {
    return p.width == 1050 && p.at(50, 400) == 0xE7F2F5;
  };
  const pid_t pid = Start_Program_In_Window(dir.file(name), dir.file("run.log"), {});
  const Window win = Wait_For_Window(d.get(), "tarno_ec", 60000);
  WindowPicture shown = win ? Wait_For_Picture(d.get(), win, chooser_drawn, 60000) : WindowPicture{};
  if (!chooser_drawn(shown)) {
    ::kill(pid, SIGKILL);
    Finish_Program(pid, 10);
    FAIL() << "kein Hauptblatt: " << Read_File_Bytes(dir.file("run.log"));
  }
  shown = Grab_When_Settled(d.get(), win, nullptr);
  ASSERT_TRUE(User_Clicks(win, 474, 20));
  // Calculated: the result list shows its chosen entry in blue.
  const auto list_filled = [](const WindowPicture& p) {
    return Count_Pixels(p, 532, 17, 690, 31, [](unsigned c) {
             return (c & 0xFF) > 150 && (c >> 16 & 0xFF) < 120;
           }) > 300;
  };
  shown = Wait_For_Picture(d.get(), win, list_filled, 120000);
  ASSERT_TRUE(list_filled(shown)) << Read_File_Bytes(dir.file("run.log"));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(User_Clicks(win, steps[i].x, steps[i].y));
    EXPECT_EQ(differing_when_shown(d.get(), win, wanted[i], 30000), 0);
  }
  ASSERT_TRUE(User_Clicks(win, 1022, 20));
  Grab_When_Settled(d.get(), win, nullptr, 10000);
  ASSERT_TRUE(User_Clicks(win, 1050 / 2 + 78, 750 / 2 + 37));
  EXPECT_EQ(Finish_Program(pid, 60), 0) << Read_File_Bytes(dir.file("run.log"));
}

// The default passive method reads its coefficient table only inside its rows: the anchored
// example's sand (phi 35 degrees) with the passive wall friction given as 0 takes the exact
// value of the smooth wall, Rankine's K_pgh = (1 + sin 35) / (1 - sin 35) = 3.690 (the same
// closed form as Das, Principles of Foundation Engineering, Example 14.7: 3.0 at 30
// degrees), not 3.570 from a straight line beyond the rows -2/3 and -1/3. Without wall
// friction the earth resistance has no vertical part, and e_ph = K_pgh * sum(gamma h).
TEST(ProgramRun, PassiveCoefficientWithoutWallFrictionIsRankines) {
  const std::string name = "spundwand_verankert";
  const std::string folder = kExamples + "/" + name + "/" + name;
  std::string input = Read_File_Bytes(folder + ".INP");
  // The sand's flags after k_ch: bit 6, the passive wall friction angle (0) is given.
  const std::string flags = " 0.300000 3.300000 0.000000 0 0.000000 0 100.000000";
  ASSERT_EQ(input.find(flags), input.rfind(flags));
  ASSERT_NE(input.find(flags), std::string::npos);
  input.replace(input.find(flags), flags.size(), " 0.300000 3.300000 0.000000 64 0.000000 0 100.000000");
  TempDir dir("tarno-app");
  dir.write(name + ".INP", input);
  const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
  ASSERT_TRUE(text.ok);
  const double s35 = std::sin(35.0 * std::numbers::pi / 180.0);
  const double rankine = (1.0 + s35) / (1.0 - s35);
  ASSERT_NEAR(rankine, 3.690, 5e-4);
  // The characteristic earth resistance of each stage: its rows down to the foot.
  int rows = 0;
  const std::regex row(
      "\\n ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) 0\\.00 ([0-9.]+)(?=\\n)");
  for (std::size_t at = text.words.find("\nErdwiderstand\n"); at != std::string::npos;
       at = text.words.find("\nErdwiderstand\n", at + 1)) {
    const std::string table = text.words.substr(at, text.words.find("Horizontaler", at) - at);
    for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it) {
      const double sum = std::stod((*it)[2].str()), k = std::stod((*it)[3].str());
      if (sum == 0.0) continue;
      ++rows;
      EXPECT_NEAR(k, rankine, 5e-4) << it->str();
      EXPECT_NEAR(std::stod((*it)[4].str()), rankine * sum, 0.01 + 0.0005 * sum) << it->str();
    }
  }
  EXPECT_EQ(rows, 2);
}

namespace {

// The rows (z, e_h) of a printed ordinate table that follows `label` in `text` from `from` on.
std::vector<std::pair<double, double>> ordinate_rows(const std::string& text, std::size_t from,
                                                     const std::string& label) {
  std::vector<std::pair<double, double>> rows;
  const std::size_t at = text.find(label, from);
  if (at == std::string::npos) return rows;
  std::istringstream lines(text.substr(at, text.find("Horizontaler", at) - at));
  const std::regex row(R"(^ ?(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)$)");
  std::smatch m;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, m, row)) rows.emplace_back(std::stod(m[1].str()), std::stod(m[2].str()));
  return rows;
}

// Force and moment about z_a of the piecewise linear ordinates from their top down to depth d.
std::pair<double, double> force_and_moment(const std::vector<std::pair<double, double>>& e,
                                           double d, double z_a) {
  double force = 0.0, moment = 0.0;
  for (std::size_t i = 0; i + 1 < e.size(); ++i) {
    const auto [z0, e0] = e[i];
    auto [z1, e1] = e[i + 1];
    if (z0 >= d || z1 <= z0) continue;
    if (z1 > d) {
      e1 = e0 + (e1 - e0) * (d - z0) / (z1 - z0);
      z1 = d;
    }
    const double f = (e0 + e1) / 2.0 * (z1 - z0);
    if (f == 0.0) continue;
    const double centroid = z0 + (z1 - z0) * (e0 + 2.0 * e1) / (3.0 * (e0 + e1));
    force += f;
    moment += f * (centroid - z_a);
  }
  return {force, moment};
}

}  // namespace

// Free earth support, final stage of the anchored example: the theoretical foot is the root of
// the moment equilibrium about the anchor (z_a = 2.50 m) of the design ordinates the earth-
// resistance chapter prints for the governing LK 8 (hand calculation beside the example: the
// active trapezoids and the earth resistance growing linearly below the excavation give
// t = 5.758 m, z_0 = 13.758 m), and the foot lies 0.01 m below that root. The seepage
// gradients of the iteration are those of the printed ordinates, so the earth-resistance
// check of LK 8 is used to the full (u = 1.00), its passive mobilised to 99.76 % 0.01 m below
// the root.
TEST(ProgramRun, AnchoredSheetPileIsEmbeddedToTheRootOfItsPrintedOrdinates) {
  const std::string name = "spundwand_verankert";
  TempDir dir("tarno-app");
  const ProgramResult run = run_example(dir, name);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
  ASSERT_TRUE(text.ok);
  const std::string& w = text.words;

  std::smatch m;
  const std::size_t stage = w.rfind("Theoretischer Fußpunkt bei: z0 = ");
  ASSERT_NE(stage, std::string::npos);
  const std::string from_stage = w.substr(stage);
  ASSERT_TRUE(std::regex_search(from_stage, m, std::regex(R"(z0 = ([0-9.]+) m)")));
  const double z_0 = std::stod(m[1].str());
  const std::size_t chapter = w.rfind("Nachweis des Erdwiderlagers gemäß");
  ASSERT_GT(chapter, stage);
  auto passive = ordinate_rows(w, w.find("LK 8, Passivseite", chapter), "LK 8, Passivseite");
  const auto active = ordinate_rows(w, w.find("LK 8, Aktivseite", chapter), "LK 8, Aktivseite");
  // The chapter prints the earth resistance as its check mobilises it (the wall pinned at the
  // toe, the pin taking no force); the design ordinates are the printed ones over that part.
  const std::string from_passive = w.substr(w.find("LK 8, Passivseite", chapter));
  ASSERT_TRUE(std::regex_search(from_passive, m, std::regex(R"(Erdwiderstand zu ([0-9.]+) % mobilisiert)")));
  const double mobilised = std::stod(m[1].str()) / 100.0;
  EXPECT_GT(mobilised, 0.99);
  EXPECT_LE(mobilised, 1.0);
  for (auto& row : passive) row.second /= mobilised;
  ASSERT_GE(active.size(), 3u);
  ASSERT_GE(passive.size(), 2u);
  EXPECT_DOUBLE_EQ(active.back().first, z_0);
  EXPECT_DOUBLE_EQ(passive.back().first, z_0);

  // Below the printed foot the ordinates run on along their last straight line.
  auto extended = [](std::vector<std::pair<double, double>> e) {
    const auto [z1, e1] = e.back();
    const auto [z0, e0] = e[e.size() - 2];
    e.emplace_back(z1 + 1.0, e1 + (e1 - e0) / (z1 - z0));
    return e;
  };
  const auto a = extended(active), p = extended(passive);
  auto residual = [&](double d) {
    return force_and_moment(a, d, 2.5).second - force_and_moment(p, d, 2.5).second;
  };
  double lo = 9.0, hi = z_0 + 0.5;
  ASSERT_LT(residual(lo) * residual(hi), 0.0);
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2.0;
    (residual(lo) > 0.0) == (residual(mid) > 0.0) ? lo = mid : hi = mid;
  }
  EXPECT_NEAR(lo, 13.758, 0.01);
  EXPECT_NEAR(z_0, lo + 0.01, 0.006);

  ASSERT_TRUE(std::regex_search(w, m, std::regex("Nachweis des Erdwiderlagers ([0-9.]+) ([0-9.]+)")));
  EXPECT_GE(std::stod(m[2].str()), 0.995);
  EXPECT_LE(std::stod(m[2].str()), 1.0);
}

namespace {

// The checks whose chapter says "nicht erfüllt", as (stage column from 0, summary row name),
// and the summary's cells by row name. A chapter is a heading "N.M. ..." below a stage
// "N. Aushubzustand k: ..."; its summary row is the one whose name begins its heading, the
// steel check's "Tragfähigkeit ..." and the deep slip joint's "Nachweis der tiefen Gleitfuge".
struct FailedChecks {
  std::vector<std::pair<int, std::string>> failed;
  std::vector<std::pair<std::string, std::vector<std::string>>> summary;
  std::vector<std::string> marked;  // summary rows that end with the failure mark "!!"
};

FailedChecks failed_checks(const std::string& words) {
  FailedChecks r;
  const std::size_t from = words.rfind("Zusammenfassung aller Nachweise");
  const std::size_t to = words.find("Literatur und Normen", from);
  if (from == std::string::npos) return r;
  std::istringstream summary(words.substr(from, to - from));
  const std::regex cell_row(R"(^ ?(\D+?) ((?:(?:[0-9.]+|n\.e\.) ?)+)(!!)?$)");
  std::smatch m;
  for (std::string line; std::getline(summary, line);) {
    if (!std::regex_match(line, m, cell_row) || line.find("Aushub") != std::string::npos) continue;
    std::istringstream cells(m[2].str());
    std::vector<std::string> values;
    for (std::string v; cells >> v;) values.push_back(v);
    r.summary.emplace_back(m[1].str(), values);
    if (m[3].matched) r.marked.push_back(m[1].str());
  }
  const std::regex stage_heading(R"(^[0-9]+\. Aushubzustand ([0-9]+):)");
  const std::regex chapter_heading(R"(^[0-9]+\.[0-9]+\. (.+)$)");
  int stage = -1;
  std::string row;
  std::istringstream lines(words.substr(0, from));
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, m, stage_heading)) {
      stage = std::stoi(m[1].str()) - 1;
      row.clear();
    } else if (std::regex_match(line, m, chapter_heading)) {
      const std::string heading = m[1].str();
      row.clear();
      for (const auto& [name, values] : r.summary) {
        if (heading.rfind(name, 0) == 0 ||
            (heading == "Stahlnachweis" && name.rfind("Tragfähigkeit", 0) == 0) ||
            (heading.find("tiefen Gleitfuge") != std::string::npos &&
             name == "Nachweis der tiefen Gleitfuge"))
          row = name;
      }
    } else if (stage >= 0 && !row.empty() && line.find("nicht erfüllt") != std::string::npos) {
      r.failed.emplace_back(stage, row);
    }
  }
  return r;
}

}  // namespace

// The anchored example under DIN 1054:1976 (settings line "1 0 0 1 ..."), the η switch off
// as the template and the dialog leave it: the free support balances the full passive
// resistance, the earth-resistance check divides it by 1.5 and needed u = 1.49 at that depth
// in both stages. The foot now goes down until the check holds, and the stage chapter says
// by how much; the summary shows the check within its limit.
TEST(ProgramRun, AnchoredSheetPileUnderDin1054Of1976PassesItsEarthResistanceCheck) {
  const std::string name = "spundwand_verankert";
  const std::string folder = kExamples + "/" + name + "/" + name;
  std::string input = Read_File_Bytes(folder + ".INP");
  const std::size_t settings = input.find("\n1 2 0 1 ");
  ASSERT_NE(settings, std::string::npos);
  input.replace(settings, 9, "\n1 0 0 1 ");
  TempDir dir("tarno-app");
  dir.write(name + ".INP", input);
  const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
  ASSERT_TRUE(text.ok);
  const FailedChecks checks = failed_checks(text.words);
  for (const auto& [stage, row] : checks.failed) EXPECT_NE(row, "Nachweis des Erdwiderlagers") << stage;
  std::vector<std::string> resistance;
  for (const auto& [summary_name, values] : checks.summary)
    if (summary_name == "Nachweis des Erdwiderlagers") resistance = values;
  ASSERT_EQ(resistance.size(), 2u);
  for (const std::string& v : resistance) EXPECT_LE(std::stod(v), 1.0) << v;
  const std::regex note(R"(Die Einbindetiefe wurde für den Nachweis des Erdwiderlagers um ([0-9.]+) m verlängert)");
  std::vector<double> lengthened;
  for (std::sregex_iterator it(text.words.begin(), text.words.end(), note), end; it != end; ++it)
    lengthened.push_back(std::stod((*it)[1].str()));
  ASSERT_EQ(lengthened.size(), 2u);
  // Stage 1, its foot above the front water level: the seepage behind the wall takes the
  // gradient 0.7 of the flow path that reaches that level.
  EXPECT_NEAR(lengthened[0], 0.453, 0.0005);
  EXPECT_NEAR(lengthened[1], 1.104, 0.0005);
}

// No passing figure for a failed check: in the summary, a check whose chapter says "nicht
// erfüllt" has a figure above 1, and its row the chapter's mark "!!", or "n.e.". The anchored example with its allowed deflection
// changed: with zul w = 0 the deformation check is not made ("n.e." with the reason, where
// a ratio of 0 once stood beside "nicht erfüllt"); with zul w = 1 mm it fails in both stages
// and its figures are w_max / 1 mm, the printed deflections.
TEST(ProgramRun, FailedChecksHaveNoPassingFigureInTheSummary) {
  const std::string name = "spundwand_verankert";
  const std::string folder = kExamples + "/" + name + "/" + name;
  const std::string input = Read_File_Bytes(folder + ".INP");
  for (const double allowed : {0.0, 1.0}) {
    SCOPED_TRACE(allowed);
    // The wall line ends with the sinking options, zul w and the shear area.
    std::string changed = input;
    const std::regex wall_end(R"(( [0-9]+ )[0-9.]+( [0-9.]+\n))");
    std::smatch m;
    const std::size_t line = changed.find("\n0 AZ");
    ASSERT_NE(line, std::string::npos);
    const std::string tail = changed.substr(line + 1);
    ASSERT_TRUE(std::regex_search(tail, m, wall_end));
    char value[32];
    std::snprintf(value, sizeof value, "%f", allowed);
    changed.replace(line + 1 + static_cast<std::size_t>(m.position(0)), m.length(0),
                    m[1].str() + value + m[2].str());
    TempDir dir("tarno-app");
    dir.write(name + ".INP", changed);
    const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
    ASSERT_TRUE(text.ok);

    const FailedChecks checks = failed_checks(text.words);
    ASSERT_GE(checks.summary.size(), 5u);
    for (const auto& [stage, row] : checks.failed) {
      for (const auto& [summary_name, values] : checks.summary) {
        if (summary_name != row) continue;
        ASSERT_LT(static_cast<std::size_t>(stage), values.size()) << row;
        const std::string& v = values[static_cast<std::size_t>(stage)];
        EXPECT_TRUE(v == "n.e." || std::stod(v) > 1.0) << row << " A" << stage + 1 << ": " << v;
        if (v != "n.e.") {
          EXPECT_NE(std::find(checks.marked.begin(), checks.marked.end(), row), checks.marked.end())
              << row << ": the summary's row of a failed check carries no mark";
        }
      }
    }
    std::vector<std::string> deformation;
    for (const auto& [summary_name, values] : checks.summary)
      if (summary_name == "Nachweis der Verformungen") deformation = values;
    ASSERT_EQ(deformation.size(), 2u);
    const std::regex printed(R"(Durchbiegung wmax = ([0-9.]+) mm)");
    std::vector<double> w;
    for (std::sregex_iterator it(text.words.begin(), text.words.end(), printed), end; it != end; ++it)
      w.push_back(std::stod((*it)[1].str()));
    if (allowed == 0.0) {
      EXPECT_EQ(deformation, (std::vector<std::string>{"n.e.", "n.e."}));
      EXPECT_TRUE(w.empty());
      EXPECT_NE(text.words.find("Nachweis nicht geführt (n.e.): zul w nicht größer als 0 mm"),
                std::string::npos);
    } else {
      ASSERT_EQ(w.size(), 2u);
      for (std::size_t k = 0; k < 2; ++k) EXPECT_NEAR(std::stod(deformation[k]), w[k], 0.006);
      EXPECT_EQ(checks.failed.size(), 2u);
    }
  }
}

// An input file with a line that does not scan: the user is told which line, saving asks
// before the rest of the file is lost and the default answer keeps it; when the script is
// used up and the program keeps asking, the run ends with a message and a non-zero code
// instead of waiting for ever. The file is as it was, with no backup beside it.
TEST(ProgramRun, DamagedInputFileIsLeftAloneAndTheRunEndsWithAnError) {
  TempDir dir("tarno-app");
  const std::string damaged = Read_File_Bytes(Fixture_Path("app", "DAMAGED.INP"));
  ASSERT_FALSE(damaged.empty());
  const std::string input = dir.write("WAND.INP", damaged);

  for (const char* script : {"END.script", "SAVE_END.script"}) {
    SCOPED_TRACE(script);
    const ProgramResult run = run_program(dir, dir.file("WAND"), Fixture_Path("app", script));

    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << "the run must end by itself, not by a signal";
    EXPECT_NE(run.output.find("Fehler beim Lesen der Eingabedatei in Zeile:"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Lauf beendet"), std::string::npos) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), damaged));
    EXPECT_FALSE(std::filesystem::exists(dir.file("WAND.INP.bak")));
  }
}

// The anchored example with γG and γQ of BS-P (GEO-2) set to "nan": the factor block is
// damaged like one whose number does not scan. The user gets the block's message, saving
// asks before the file is overwritten and the script's default answer keeps it byte for
// byte, and the run ends with a failure.
TEST(ProgramRun, NanPartialFactorsAreAReadErrorOfTheirBlock) {
  const std::string name = "spundwand_verankert";
  const std::string folder = kExamples + "/" + name + "/" + name;
  std::string damaged = Read_File_Bytes(folder + ".INP");
  const std::string line =
      " 1.100000e+00  9.000000e-01  1.500000e+00  1.350000e+00  1.000000e+00  1.200000e+00 "
      " 1.500000e+00 ";
  const std::size_t at = damaged.find(line);
  ASSERT_NE(at, std::string::npos);
  damaged.replace(at, line.size(),
                  " 1.100000e+00  9.000000e-01  1.500000e+00  nan  1.000000e+00  1.200000e+00 "
                  " nan ");
  TempDir dir("tarno-app");
  const std::string input = dir.write(name + ".INP", damaged);

  const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");

  EXPECT_NE(run.exit_code, 0) << run.output;
  EXPECT_NE(run.exit_code, -1) << "the run must end by itself, not by a signal";
  EXPECT_NE(run.output.find("Fehler beim Lesen der Teilsicherheitsbeiwerte"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("trotzdem überschrieben werden?"), std::string::npos) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), damaged));
  EXPECT_FALSE(std::filesystem::exists(dir.file(name + ".INP.bak")));
}

// The main sheet's button 13 opens the berms sheet: a new row (3.0, 8.0, 2.0, 19.0 and the
// hidden 30.0), confirmed, saved with the wall.
TEST(ProgramRun, BermsSheetFromTheMainSheetIsSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string input = dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  // The sheet's view area starts at (258, 172); the new-row line of the empty table at
  // content (48, 228).
  const std::string script = dir.write("BERMS.script", "button 13\nclick 306 400\nbutton 1\n"
                                                       "button 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file("WAND"), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.find("\n 1\n 3.000000 8.000000 2.000000 19.000000 30.000000\n"), std::string::npos)
      << saved.substr(0, 200);
}

// The main sheet's button 19 opens "Verwaltung der Einwirkungen" on the anchored example:
// its first action chosen in the tree (row 1 of the tree window at (221, 181)), a new load
// case under it named "Wind" in its marked name field, confirmed and saved with the wall.
TEST(ProgramRun, LoadStructureEditorFromTheMainSheetIsSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string input = dir.write(
      "spundwand_verankert.INP",
      Read_File_Bytes(kExamples + "/spundwand_verankert/spundwand_verankert.INP"));
  const std::string shot = dir.file("einw.png");
  const std::string script =
      dir.write("EINW.script", "button 19\nclick 255 210\nbutton 3\ntype Wind\nshot " + shot +
                                   "\nbutton 12\nbutton 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file("spundwand_verankert"), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_NE(Read_File_Bytes(input).find("Wind"), std::string::npos);
}

// The main sheet's button 11 opens "Allgemeine Einstellungen": a spreading angle of 40 is
// entered, EC3 / EC7 is chosen, its "Parameter" open the DIN 1054:2010 factor set (gamma G,dst
// of BS-P changed to 1.2) and the annex button the annex selection ("EC-Standardparameter");
// confirmed and saved, the wall's file holds all of it.
TEST(ProgramRun, GlobalSettingsFromTheMainSheetAreSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string input = dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  // The dialog's page area starts at (185, 113): the spreading-angle field at content
  // (250, 278), the radio button EC3 / EC7 at (26, 78), "Parameter" at (60, 108), the annex
  // button at (50, 135). The factor set's first field and the selection's first row are
  // where those sheets open on the 1050 x 750 screen.
  const std::string script = dir.write(
      "SETTINGS.script",
      "button 11\nclick 435 391\ntype 40\nkey enter\nclick 211 191\n"
      "click 245 221\npause\nclick 620 285\ntype 1,2\nkey enter\nbutton 200\n"
      "click 235 248\npause\nclick 480 305\nbutton 2\n"
      "button 2\nbutton 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file("WAND"), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.find("\n0 2 0 0 0.000000 0 0 0 0 40.000000 "), std::string::npos)
      << saved.substr(0, 300);
  EXPECT_NE(saved.find("\xAE" "EC-Standardparameter\xAF"), std::string::npos);
  EXPECT_NE(saved.find("\n 1.200000e+00  9.000000e-01  1.500000e+00 "), std::string::npos);
}

// The main sheet's button 30 opens "Darstellungsoptionen (Drucker)"; its button 10 opens
// the line-table settings of the beam view, where "Zwischenwerte" is switched off. The
// settings are saved with the wall in its table-properties block (options 0x103: boundary
// and extreme values, optimised intermediate values switched off).
TEST(ProgramRun, LineTableSettingsFromThePrintOptionsAreSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string input = dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  ASSERT_NE(Read_File_Bytes(input).find("\n2\n0\n#\n0\n#\n"), std::string::npos);
  const std::string script = dir.write("TABLES.script", "button 30\nbutton 10\nbutton 23\n"
                                                        "button 4\nbutton 8\n"
                                                        "button 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file("WAND"), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.find("\n2\n1 0xa 0x0 0x1030\n0 0\n#\n0\n#\n"), std::string::npos)
      << saved.substr(saved.size() > 600 ? saved.size() - 600 : 0);
}

// The main sheet's button 17 opens the anchors sheet: a new row (a grouted anchor, rigid, with
// the defaults) moved to z = 3.5, confirmed, saved with the wall under the first id; its
// name, left blank, is saved empty (one coded blank), not as the blanks of its field.
TEST(ProgramRun, AnchorsSheetFromTheMainSheetIsSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string input = dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  // The sheet's view area starts at (91, 172): the new-row line of the empty table at content
  // (30, 236), the level field of the first row at (368, 240).
  const std::string script = dir.write("ANCHORS.script", "button 17\nclick 121 408\nclick 459 412\n"
                                                         "type 3,5\nkey enter\nbutton 1\n"
                                                         "button 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file("WAND"), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.find("\n\xFE"
                       " 0 3.500000 0.000000 6.000000 4.000000 -1.000000 0.000000 2.000000 "
                       "1.000000 1.000000 1\n"),
            std::string::npos)
      << saved.substr(0, 1400);
}

// The main sheet's button 16 opens "Aushub 1": the excavation level moved to 3.5 and the
// compaction pressure switched on, confirmed, saved with the stage (its name, left blank,
// as one coded blank).
TEST(ProgramRun, StageDialogFromTheMainSheetIsSavedWithTheStage) {
  TempDir dir("tarno-app");
  const std::string input = dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  // The dialog's page area starts at (183, 123): the level field at content (184, 68), the
  // box of the compaction pressure at (364, 190). The dialog confirms with code 2.
  const std::string script = dir.write("STAGE.script", "button 16\nclick 377 186\ntype 3,5\n"
                                                       "key enter\nclick 547 313\nbutton 2\n"
                                                       "button 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file("WAND"), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  // The compaction flag stands after the approach, its factor, the stage factor and the
  // yielding; the position mode 0 of the earth resistance has set x to 2/3.
  const std::string line = std::string("\n \xFE") +
                           " 1 3.500000 99.000000 99.000000 0 1 0.000000 0.000000 0.000000 0 "
                           "0.000000 1.000000 0 1 0.000000 0 0.200000 0 0.000000 0 0.666667\n";
  EXPECT_NE(saved.find(line), std::string::npos) << saved.substr(0, 1400);
}

// One dialog of the main sheet on each example wall: its button, the events, the confirming
// code, then save and end; the saved wall holds the line the dialog stored.
namespace {

struct DialogCase {
  std::string example, events, line;
};

void expect_saved_after_dialog(int button, int confirm, const std::vector<DialogCase>& cases) {
  for (const DialogCase& k : cases) {
    TempDir dir("tarno-app");
    const std::string name = k.example == "baugrube" ? "WAND" : k.example;
    const std::string input =
        dir.write(name + ".INP", Read_File_Bytes(kExamples + "/" + k.example + "/" + name + ".INP"));
    const std::string script =
        dir.write("DIALOG.script", "button " + std::to_string(button) + "\n" + k.events +
                                       "button " + std::to_string(confirm) +
                                       "\nbutton 26\nbutton 28\nbutton 1\n");

    const ProgramResult run = run_program(dir, dir.file(name), script);

    ASSERT_EQ(run.exit_code, 0) << k.example << run.output;
    const std::string saved = Read_File_Bytes(input);
    EXPECT_NE(saved.find("\n" + k.line), std::string::npos) << k.example << "\n" << saved.substr(0, 900);
  }
}

}  // namespace

// The main sheet's button 20 opens "Nachweiseinstellungen" with the pages of the wall kind; a
// confirmed change is saved with the wall. Sheet piles (standard 0, content of the single
// page from (275, 68)): the steel check ticked at (26, 98), the first of the eight grades
// (code 14) stored. Soldier piles (548 wide, content from (265, 68)): the grade drop-down at
// (430, 105) opened and its second row S275 (code 6) chosen, the check word 63 kept; the timber choice at
// (430, 127) stepped from C24 (index 5) to C27. Bored piles (standard 2,
// content from (275, 93)): the pages "Allgemein" and "Bemessung" of the concrete piles shown,
// "Verformungen" at (26, 146) unticked on "Nachweis": the word 56 becomes 24.
TEST(ProgramRun, CheckSettingsFromTheMainSheetAreSavedWithTheWall) {
  expect_saved_after_dialog(
      20, 2,
      {{"baugrube", "click 301 166\n", "0 Larssen\xFE" "601 0 0 14 7 0 0 "},
       {"traegerbohlwand_eab", "click 430 105\nclick 430 142\n", "HEB\xFE" "260 50 0 6 63 "},
       {"traegerbohlwand_eab", "click 430 127\npause\nkey down\nkey enter\n", "6 3\n"},
       {"bohrpfahlwand_kragarm", "button 1001\nbutton 1002\nbutton 1000\nclick 301 235\n",
        "Bohrpahlwand 1 1 0.800000 0.820000 0.000000 24 "}});
}

// The main sheet's button 15 opens "WANDPARAMETER" (view area from (266, 169)); what it edits
// is saved with the wall: the sheet-pile choice at content (274, 52) stepped to "Larssen 602"
// (number 1), the soldier pile's "freies Profil" at (26, 52) ticked (index -1), and the
// spacing of the touching bored piles (D = 0.8) at (150, 106) typed as 0.95 and held to 0.9.
TEST(ProgramRun, WallParametersFromTheMainSheetAreSavedWithTheWall) {
  expect_saved_after_dialog(
      15, 8,
      {{"baugrube", "click 540 221\npause\nkey down\nkey enter\n", "0 Larssen\xFE" "602 1 1 "},
       {"traegerbohlwand_eab", "click 292 221\n", "HEB\xFE" "260 -1 0 5 63 "},
       {"bohrpfahlwand_kragarm", "click 416 275\ntype 0,95\nkey enter\n",
        "Bohrpahlwand 1 1 0.800000 0.900000 "}});
}

// An input file that exists but cannot be read is the user's work, not a missing file: the
// program says why, ends with a non-zero code and leaves it exactly as it was; the template
// is not copied over it. A directory in its place and a file without read permission (the
// program run as a user who may not read it) are the two cases a user meets.
TEST(ProgramRun, UnreadableInputFileIsNeverReplacedByTheTemplate) {
  const std::string end = Fixture_Path("app", "END.script");
  {
    TempDir dir("tarno-app");
    std::filesystem::create_directory(dir.file("WAND.INP"));
    const std::string inside = dir.write("WAND.INP/keep", "x");
    const ProgramResult run = run_program(dir, dir.file("WAND"), end);
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << run.output;
    EXPECT_NE(run.output.find("keine Datei, sondern ein Verzeichnis"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("WAND.INP")));
    EXPECT_EQ(Read_File_Bytes(inside), "x");
  }
  {
    TempDir dir("tarno-app");
    const std::string original = Read_File_Bytes(kExamples + "/baugrube/WAND.INP");
    const std::string input = dir.write("WAND.INP", original);
    ::chmod(dir.path().c_str(), 0777);  // the run.log of the unprivileged run
    ::chmod(input.c_str(), 0200);
    const RunAs who = ::geteuid() == 0 ? RunAs::Nobody : RunAs::Tester;
    const ProgramResult run = run_program(dir, dir.file("WAND"), end, who);
    if (run.exit_code == kCouldNotDrop) GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << run.output;
    EXPECT_NE(run.output.find("keine Leseberechtigung"), std::string::npos) << run.output;
    ::chmod(input.c_str(), 0600);
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), original));
  }
}

// A NUL byte in the file is a line that cannot be read: the user is told which, saving asks
// before the rest of the file is lost, and the default answer keeps the file as it was.
TEST(ProgramRun, FileWithANulByteIsNotSavedWithoutAsking) {
  TempDir dir("tarno-app");
  const std::string damaged = Read_File_Bytes(Fixture_Path("app", "NUL.INP"));
  ASSERT_NE(damaged.find('\0'), std::string::npos);
  const std::string input = dir.write("WAND.INP", damaged);

  const ProgramResult run = run_program(dir, dir.file("WAND"), Fixture_Path("app", "SAVE_END.script"));

  EXPECT_NE(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Fehler beim Lesen der Eingabedatei in Zeile:"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("trotzdem überschrieben werden?"), std::string::npos) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), damaged));
  EXPECT_FALSE(std::filesystem::exists(dir.file("WAND.INP.bak")));
}

// A damaged file whose table block holds a second annex-name block: each block reads from
// where the one before it stopped, so three saves in a row write the same file and it does
// not grow by the text behind the stray lines. The table block's reader skips everything up
// to its "#", so the stray lines inside it are not written again. The file's own annex set
// is not installed: the program computes with "Deutschland", and the file keeps its name.
TEST(ProgramRun, StrayAnnexNameDoesNotGrowTheFileOverThreeSaves) {
  TempDir dir("tarno-app");
  std::string original = Read_File_Bytes(Fixture_Path("app", "NADNAME.INP"));
  ASSERT_NE(original.find("ACTIV_NADNAME\n\xAESchweiz"), std::string::npos);
  ASSERT_NE(original.rfind("ACTIV_NADNAME\n\xAE\x99sterreich\xAF"), std::string::npos);
  const std::string input = dir.write("WAND.INP", original);
  const std::string stray = "ACTIV_NADNAME\n\xAESchweiz\xAF\n#";
  original.replace(original.find(stray), stray.size(), "#");
  for (int save = 1; save <= 3; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    const ProgramResult run =
        run_program(dir, dir.file("WAND"), Fixture_Path("app", "SAVE_END_OK.script"));
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::string saved = Read_File_Bytes(input);
    EXPECT_EQ(saved.size(), original.size());
    EXPECT_TRUE(Bytes_Equal(saved, original));
  }
}

// An annex set the installation does not have ("Standard" is the built-in file's name, not a
// set's): the warning sheet took the script's events, so that the run calculated and printed
// nothing and still ended 0, and the save wrote "Deutschland". Headless, the warning is a box
// on standard error; the script calculates and prints with "Deutschland", and the saved file
// keeps the set it named.
TEST(ProgramRun, AnnexSetNotInstalledIsToldAndTheScriptStillRuns) {
  const std::string name = "bohrpfahlwand_kragarm";
  const std::string folder = kExamples + "/" + name + "/" + name;
  std::string original = Read_File_Bytes(folder + ".INP");
  const std::string block = "ACTIV_NADNAME\n\xAE" "Deutschland\xAF";
  const std::size_t at = original.rfind(block);
  ASSERT_NE(at, std::string::npos);
  original.replace(at, block.size(), "ACTIV_NADNAME\n\xAEStandard\xAF");
  TempDir dir("tarno-app");
  const std::string input = dir.write(name + ".INP", original);

  const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");

  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("[Meldung] Warnung\n  Das mit dem Programm verknüpfte NAD\n  "
                            "Standard\n  kann nicht gefunden werden."),
            std::string::npos)
      << run.output;
  EXPECT_TRUE(Pdf_Text(dir.file(name + "_all.pdf")).ok) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.rfind("ACTIV_NADNAME\n\xAEStandard\xAF\n"), std::string::npos);
}

// Text behind the last block of the file (a second annex-name block appended, a stray word
// without a line end) is part of no block: the file is damaged, saving asks first and the
// default answer keeps the file as it was. Blank lines behind it are no text.
TEST(ProgramRun, TextBehindTheLastBlockIsNotDroppedOnSave) {
  const std::string original = Read_File_Bytes(kExamples + "/baugrube/WAND.INP");
  ASSERT_FALSE(original.empty());
  for (const std::string& tail :
       {std::string("\n\nACTIV_NADNAME\n\xAESchweiz\xAF\n"), std::string("Rest")}) {
    SCOPED_TRACE(tail);
    TempDir dir("tarno-app");
    const std::string input = dir.write("WAND.INP", original + tail);
    const ProgramResult run =
        run_program(dir, dir.file("WAND"), Fixture_Path("app", "SAVE_END.script"));
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << run.output;
    const std::string first = tail.substr(tail.find_first_not_of('\n'), 4);
    EXPECT_NE(run.output.find("Fehler beim Lesen der Eingabedatei in Zeile:\n  " + first),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("trotzdem überschrieben werden?"), std::string::npos) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), original + tail));
  }
  TempDir dir("tarno-app");
  const std::string input = dir.write("WAND.INP", original + "\n \t\r\n\n");
  const ProgramResult run =
      run_program(dir, dir.file("WAND"), Fixture_Path("app", "SAVE_END_OK.script"));
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output.find("Fehler beim Lesen"), std::string::npos) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), saved_form(original)));
}

// A file of a newer data version is opened for viewing only: whatever the answers, it is
// never written, no backup is made, and a run that was told to save ends with a failure.
TEST(ProgramRun, NewerVersionFileIsNeverWritten) {
  TempDir dir("tarno-app");
  const std::string newer = Read_File_Bytes(Fixture_Path("app", "V33.INP"));
  ASSERT_EQ(newer.rfind(" 33\n", 0), 0u);
  const std::string input = dir.write("WAND.INP", newer);
  const ino_t before = inode_of(input);
  for (const char* script : {"END.script", "SAVE_END.script", "SAVE_YES_END.script"}) {
    SCOPED_TRACE(script);
    const ProgramResult run = run_program(dir, dir.file("WAND"), Fixture_Path("app", script));
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << run.output;
    EXPECT_NE(run.output.find("Die Eingabedatei hat die Datenversion 33."), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("nur zur Ansicht"), std::string::npos) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), newer));
    EXPECT_EQ(inode_of(input), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("WAND.INP.bak")));
  }
}

namespace {

// The main sheet's "Ende" button and the end sheet's confirm button, in screen pixels.
constexpr int kEndX = 1002 + 20, kEndY = 20;
constexpr int kConfirmX = 1050 / 2 + 78, kConfirmY = 750 / 2 + 37;

}  // namespace

// The example wall in the real window: the window shows what the headless run draws,
// pixel for pixel, and the user's clicks on "Ende" and on the confirm button end the run
// with the input file saved; closing the window asks as "Ende" does.
TEST(ProgramInWindow, ExampleWallShowsTheMainSheetAndEndsByTheUsersClicks) {
  TARNO_REQUIRE_WINDOW();
  const std::unique_ptr<Display, DisplayCloser> d = open_display();
  ASSERT_TRUE(d) << "X-Server nicht erreichbar";
  TempDir dir("tarno-app");
  const std::string original = Read_File_Bytes(kExamples + "/baugrube/WAND.INP");
  const std::string input = dir.write("WAND.INP", original);

  // What the headless run shows: the main sheet, and the end sheet that closing asks. The
  // main sheet is taken once the program waits for the user ("pause"): its start-up log row
  // polls the keyboard before the stage chooser is filled, and a shot at the head of the
  // queue would be taken at that poll, showing a sheet the window never presents.
  const std::string script = dir.write("SHOTS.script", "pause\nshot " + dir.file("main.png") +
                                                           "\nclose\nshot " +
                                                           dir.file("end.png") + "\nbutton 3\n" +
                                                           "button 28\nbutton 1\n");
  const ProgramResult headless = run_program(dir, dir.file("WAND"), script);
  ASSERT_EQ(headless.exit_code, 0) << headless.output;
  const Picture main_sheet = read_png(dir.file("main.png"));
  const Picture end_sheet = read_png(dir.file("end.png"));
  ASSERT_EQ(main_sheet.width, 1050);
  ASSERT_EQ(differing_pixels(main_sheet, end_sheet) > 0, true) << "closing asks nothing";

  for (const bool by_closing : {false, true}) {
    SCOPED_TRACE(by_closing ? "closing the window" : "Ende");
    dir.write("WAND.INP", original);
    const pid_t pid = start_program(dir, dir.file("WAND"), "");
    const Window w = find_program_window(d.get());
    if (!w) {
      ::kill(pid, SIGKILL);
      const ProgramResult run = finish_program(dir, pid);
      FAIL() << "kein Fenster: " << run.output;
    }
    const Picture first = grab(d.get(), w);
    EXPECT_EQ(first.width, 1050);
    EXPECT_EQ(first.height, 750);
    EXPECT_EQ(differing_when_shown(d.get(), w, main_sheet), 0);
    if (by_closing) {
      user_closes(d.get(), w);
      EXPECT_EQ(differing_when_shown(d.get(), w, end_sheet), 0);
    } else {
      user_clicks(w, kEndX, kEndY);
    }
    user_clicks(w, kConfirmX, kConfirmY);
    const ProgramResult run = finish_program(dir, pid, 60);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), saved_form(original)));
  }
}

namespace {

const char* const kExampleWalls[] = {"spundwand_verankert", "traegerbohlwand_eab",
                                     "bohrpfahlwand_kragarm"};

}  // namespace

// Each example component, and the largest wall of the benchmark, survives the program's
// read and save byte for byte (their empty design-option blocks written out), so a damaged
// or hand-edited wall is caught here.
TEST(ProgramRun, ExampleComponentsAreSavedByteIdentical) {
  std::vector<std::pair<std::string, std::string>> walls;
  for (const char* name : kExampleWalls) walls.emplace_back(kExamples, name);
  walls.emplace_back(TARNO_BENCH_WALLS, "grosse_baugrube");
  for (const auto& [folder, name] : walls) {
    SCOPED_TRACE(name);
    TempDir dir("tarno-app");
    const std::string original = Read_File_Bytes(folder + "/" + name + "/" + name + ".INP");
    ASSERT_FALSE(original.empty());
    const std::string input = dir.write(name + ".INP", original);

    // The bundled wall's script saves and ends.
    const ProgramResult run =
        run_program(dir, dir.file(name), kExamples + "/baugrube/WAND.script");

    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), saved_form(original)));
  }
}

namespace {

// The stage head line of a saved wall: " 20 <stage count> <current stage> <flag>".
const std::regex kStageHead("\n 20 ([0-9]+) (-?[0-9]+) (-?[0-9]+)\n");

// The main sheet's stage chooser: the face of stage i (from 0) and the summary below the n
// stage faces, as a click of the event script.
std::string stage_face(int i) { return "click 50 " + std::to_string(107 + 24 * i) + "\n"; }
std::string summary_face(int n) { return "click 50 " + std::to_string(117 + 24 * n) + "\n"; }

}  // namespace

// Every state a person can leave a wall in is saved as a file the program reads again whole:
// each example (and the empty wall) saved with each stage chosen, with the summary chosen,
// after a calculation (with the summary chosen, as after printing) and after a refused one
// (stage 1 left without foot support and without an anchor, after a calculation that went
// through; and a stage excavated so deep that its foot is not found above 999 m). The next
// run reads the file without a read error, and its own save writes the same bytes: a saved
// summary opens on the summary again.
TEST(ProgramRun, WallSavedInAnyStateOpensAgainWhole) {
  struct State {
    const char* name;
    std::string events;
    int current;    // the current stage saved: the chosen one, n for the summary
    int exit_code;  // a refused calculation ends the headless run with a failure
    const char* says = nullptr;  // a line the run shows
  };
  const std::string save_and_end = "button 26\nbutton 28\nbutton 1\n";
  const std::string refuse = stage_face(0) + "button 16\nclick 203 308\nbutton 2\nbutton 23\n";
  std::vector<std::string> walls(std::begin(kExampleWalls), std::end(kExampleWalls));
  walls.push_back("baugrube");
  for (const std::string& example : walls) {
    const std::string name = example == "baugrube" ? "WAND" : example;
    const std::string original =
        Read_File_Bytes(kExamples + "/" + example + "/" + name + ".INP");
    std::smatch head;
    ASSERT_TRUE(std::regex_search(original, head, kStageHead)) << example;
    const int n = std::stoi(head[1]);
    std::vector<State> states;
    for (int i = 0; i < n; ++i)
      states.push_back({"Aushub", stage_face(i), i, 0});
    states.push_back({"Zusammenfassung", summary_face(n), n, 0});
    if (example == "baugrube") {
      // The empty wall holds no stage: its calculation is refused.
      states.push_back({"Berechnung verweigert", "button 23\n", 0, 1});
    } else {
      states.push_back({"berechnet", "button 23\n" + summary_face(n), n, 0});
      states.push_back({"Berechnung verweigert", "button 23\n" + refuse, 0, 1});
    }
    if (example == "spundwand_verankert") {
      // Stage 2 excavated to 800 m (the dialog takes levels up to 999 m): its free foot
      // would lie below 999 m, the deepest level the file holds, and so would the soil
      // layer the calculation takes down to it. The calculation stops at that bound.
      states.push_back({"Aushub 2 auf 800 m",
                        stage_face(1) + "button 16\nclick 377 186\ntype 800\nkey enter\n"
                                        "button 2\nbutton 23\n",
                        1, 1, "keine Einbindetiefe bis 999.00 m"});
    }
    for (std::size_t k = 0; k < states.size(); ++k) {
      const State& state = states[k];
      SCOPED_TRACE(example + ": " + state.name + " (" + std::to_string(k) + ")");
      TempDir dir("tarno-app");
      const std::string input = dir.write(name + ".INP", original);
      const std::string first = dir.write("STATE.script", state.events + save_and_end);
      const ProgramResult left = run_program(dir, dir.file(name), first);
      ASSERT_EQ(left.exit_code, state.exit_code) << left.output;
      if (state.says) {
        EXPECT_NE(left.output.find(state.says), std::string::npos) << left.output;
      }
      const std::string saved = Read_File_Bytes(input);
      ASSERT_TRUE(std::regex_search(saved, head, kStageHead)) << saved.substr(0, 1400);
      const int count = std::stoi(head[1]), current = std::stoi(head[2]);
      ASSERT_EQ(count, n);
      EXPECT_EQ(current, state.current) << "the chosen stage is saved";

      const std::string again = dir.write("AGAIN.script", save_and_end);
      const ProgramResult opened = run_program(dir, dir.file(name), again);
      EXPECT_EQ(opened.exit_code, 0) << opened.output;
      EXPECT_EQ(opened.output.find("Fehler beim Lesen"), std::string::npos) << opened.output;
      EXPECT_EQ(opened.output.find("nicht vollst"), std::string::npos) << opened.output;
      EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), saved));
    }
  }
}

// The example walls' own scripts calculate, print the list of all lists and end: the run
// ends with 0, and the PDF holds the stage, the check headings, the summary of all checks and
// the literature; no included list is missing from it. A summary cell reads "n.e." only for
// the deep slip joint of a stage without an active anchor (there is no anchor force to check).
// The examples are sound designs: no utilisation of their summaries exceeds 1.
TEST(ProgramRun, ExampleWallsCalculateToTheirDocument) {
  struct Case {
    const char* name;
    std::vector<const char*> extra_headings;
    int slip_joint_gaps;  // stages that check the slip joint but have no active anchor
    int stages;
    bool redistributes;   // a stage of the example redistributes the earth pressure
  };
  const Case cases[] = {
      {"spundwand_verankert", {}, 1, 2, false},
      {"traegerbohlwand_eab",
       {"Bemessung der Verbaubohlen gemäß EAB, (EB 88)", "Erddruckumlagerung Trapeze"},
       0, 2, true},
      {"bohrpfahlwand_kragarm", {}, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    TempDir dir("tarno-app");
    const std::string folder = kExamples + "/" + name + "/" + name;
    dir.write(name + ".INP", Read_File_Bytes(folder + ".INP"));

    const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");

    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::string pdf = dir.file(name + "_all.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << run.output;
    const PdfText text = Pdf_Text(pdf);
    ASSERT_TRUE(text.ok);
    std::vector<const char*> headings = {"Aushubzustand 1", "Zusammenfassung aller Nachweise",
                                         "Nachweis des Erdwiderlagers", "Literatur und Normen"};
    headings.insert(headings.end(), c.extra_headings.begin(), c.extra_headings.end());
    for (const char* heading : headings)
      EXPECT_NE(text.words.find(heading), std::string::npos) << heading;
    EXPECT_EQ(text.words.find("nicht gefunden"), std::string::npos) << text.words.substr(0, 600);
    // The earth-pressure results along the wall are the resulting loads of the collected
    // rows: no column or curve calls them a passive pressure.
    EXPECT_EQ(text.words.find("Erdwiderstand eph"), std::string::npos);

    // The summary's lines, from its heading to the literature.
    const std::size_t from = text.words.rfind("Zusammenfassung aller Nachweise");
    const std::size_t to = text.words.find("Literatur und Normen", from);
    ASSERT_NE(from, std::string::npos);
    std::istringstream summary(text.words.substr(from, to - from));
    int gaps_found = 0;
    for (std::string line; std::getline(summary, line);) {
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        if (word.find_first_not_of("0123456789.") == std::string::npos && word.find('.') == 1) {
          EXPECT_LE(std::stod(word), 1.0) << line;
        }
      }
      int gaps = 0;
      for (std::size_t at = line.find("n.e."); at != std::string::npos;
           at = line.find("n.e.", at + 1))
        ++gaps;
      if (gaps == 0) continue;
      EXPECT_NE(line.find("Gleitfuge"), std::string::npos) << line;
      gaps_found += gaps;
    }
    EXPECT_EQ(gaps_found, c.slip_joint_gaps);

    // The outline: every stage and the summary at the top level; the chapters of the whole
    // document numbered through, every number once (headings as the text shows them: a
    // number "k." or "k.l." ... and a capital).
    std::vector<std::string> top;
    for (const PdfOutlineEntry& e : text.outline)
      if (e.level == 0) top.push_back(e.title);
    for (int stage = 1; stage <= c.stages; ++stage) {
      const std::string title = "Aushubzustand " + std::to_string(stage) + ":";
      EXPECT_TRUE(std::any_of(top.begin(), top.end(), [&](const std::string& t) {
        return t.find(title) != std::string::npos;
      })) << title;
    }
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](const std::string& t) {
      return t.find("Zusammenfassung aller Nachweise") != std::string::npos;
    }));
    // Every chapter has content: a heading is followed by its diagram, table or text, not
    // directly by the next heading of its own or a higher level (the page heads between
    // them left aside).
    std::set<std::string> numbers;
    const std::regex heading(" *((?:[0-9]+\\.)+) [A-ZÄÖÜ].*");
    const std::regex page_head("Seite [0-9]+$");
    std::istringstream lines(text.text);
    std::string open_chapter;  // the number of a heading whose content has not come yet
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line[0] == '\f') line.erase(0, 1);
      if (line.find_first_not_of(' ') == std::string::npos || std::regex_search(line, page_head))
        continue;
      std::smatch m;
      if (!std::regex_match(line, m, heading)) {
        open_chapter.clear();
        continue;
      }
      const std::string number = m[1].str();
      EXPECT_TRUE(numbers.insert(number).second) << "chapter " << number << " twice";
      const auto depth = [](const std::string& n) { return std::count(n.begin(), n.end(), '.'); };
      if (!open_chapter.empty() && depth(number) <= depth(open_chapter))
        ADD_FAILURE() << "chapter " << open_chapter << " without content before " << line;
      open_chapter = number;
    }
    EXPECT_GT(numbers.size(), 10u);

    // No text is drawn over another: no two words of a page overlap by more than half a
    // point either way (the word boxes hold the font's ascent and descent, so the lines of
    // a paragraph touch without overlapping), and no word stands outside the page's text
    // area (2.2 cm to 19.2 cm across, from the page head at 0.9 cm to 27.9 cm down). Caught
    // here: the row names over narrow diagrams, an index written over its symbol ("LK 4: e"
    // over "ah,d"), the values at the ends of a thin layer, a water level over a level mark.
    ASSERT_FALSE(text.boxes.empty());
    constexpr double kCm = 72.0 / 2.54, kTolerance = 0.5;
    int outside = 0;
    for (const PdfWord& a : text.boxes)
      if ((a.left < 2.2 * kCm - kTolerance || a.right > 19.2 * kCm + kTolerance ||
           a.top < 0.9 * kCm || a.bottom > 27.9 * kCm + kTolerance) &&
          ++outside <= 5)
        ADD_FAILURE() << "page " << a.page << ": \"" << a.text << "\" outside the text area at "
                      << a.left << " " << a.top << " " << a.right << " " << a.bottom;
    std::vector<std::string> overlapping;
    EXPECT_EQ(Pdf_Overlapping_Words(text, &overlapping), 0) << ::testing::PrintToString(overlapping);
    EXPECT_EQ(outside, 0);

    // The tables agree with the calculation: the redistribution is named only where a stage
    // redistributes, and the foot row of every support-reaction table, whatever the check's
    // mode, stands at the depth of the beam's foot support below the excavation, with its
    // reactions read there (no "n.e.").
    EXPECT_EQ(text.words.find("Erddruckumlagerung") != std::string::npos, c.redistributes);
    EXPECT_EQ(text.words.find("Trapezfärmig"), std::string::npos);
    EXPECT_NE(text.words.find("T = Trapezförmig"), std::string::npos);
    for (int stage = 0; stage < c.stages; ++stage) {
      const std::string list = Read_File_Bytes(dir.file(name + "_" + std::to_string(stage) + ".oli"));
      ASSERT_FALSE(list.empty()) << stage;
      const std::string foot = "Fu\xE1" "auflager";
      int rows = 0;
      for (std::size_t at = list.find(foot); at != std::string::npos;
           at = list.find(foot, at + 1)) {
        const std::string row = list.substr(at, list.find('\n', at) - at);
        ++rows;
        EXPECT_EQ(row.find("n.e."), std::string::npos) << row;
        // z is the fourth number from the end: z, angle, V_y, V_z, M_x.
        std::istringstream words(row);
        std::vector<std::string> cells;
        for (std::string w; words >> w;) cells.push_back(w);
        ASSERT_GE(cells.size(), 5u) << row;
        EXPECT_GT(std::stod(cells[cells.size() - 5]), 2.5) << row;  // the shallowest excavation
      }
      EXPECT_GT(rows, 0) << stage;
    }
  }
}

namespace {

// The factor of each load case (Lf1 = 1, ...) in a printed factorisation such as
// "1.35.(Lf1+Lf2)+1.5.Lf3".
std::vector<double> load_case_factors(const std::string& factorisation) {
  std::vector<double> factors;
  const std::regex term(R"((?:([0-9.]+)\.)?(?:\(([^)]*)\)|(Lf[0-9]+)))");
  const std::regex load_case(R"(Lf([0-9]+))");
  for (std::sregex_iterator it(factorisation.begin(), factorisation.end(), term), end; it != end;
       ++it) {
    const double factor = (*it)[1].matched ? std::stod((*it)[1].str()) : 1.0;
    const std::string cases = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
    for (std::sregex_iterator lf(cases.begin(), cases.end(), load_case); lf != end; ++lf) {
      const auto k = static_cast<std::size_t>(std::stoi((*lf)[1].str()));
      if (factors.size() < k) factors.resize(k, 0.0);
      factors[k - 1] += factor;
    }
  }
  return factors;
}

}  // namespace

// The vertical earth pressure of a combination is the characteristic one of its load cases
// times their factors: in every check chapter of every stage each combination's active E_v
// equals the sum over the printed factorisation of the load cases' E_v of the chapter
// "Charakteristische Erddrucklasten" (the examples' load cases: Lf1 the soil's own weight,
// Lf2 the water pressure, Lf3 the surcharge, numbered so in their table of surface loads; a
// load case without pressure has no part in the chapter). The water pressure has no vertical
// part. Hand values, anchored example with the seepage pressure, final stage (soil E_v
// 138.73, water 0, surcharge 13.33 kN/m): LK 5 of the steel check 138.73 + 1.5 * 13.33 =
// 158.73, LK 8 1.35 * 138.73 + 1.5 * 13.33 = 207.28 kN/m. (The soldier-pile example is left
// out: its earth-resistance check takes active pressure below the excavation, which the
// characteristic chapter does not show.)
TEST(ProgramRun, CombinationsSuperposeTheCharacteristicVerticalEarthPressure) {
  for (const char* name : {"spundwand_verankert", "bohrpfahlwand_kragarm"}) {
    SCOPED_TRACE(name);
    TempDir dir("tarno-app");
    const ProgramResult run = run_example(dir, name);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const PdfText text = Pdf_Text(dir.file(std::string(name) + "_all.pdf"));
    ASSERT_TRUE(text.ok);

    const std::regex resultant(R"(Ev = (-?[0-9.]+) kN/m)");
    const std::regex combination_line(R"(^ ?([0-9]+) .* (\S*Lf\S*)$)");
    const std::regex active_row(R"(^LK ([0-9]+), Aktivseite)");
    const std::string load_cases[] = {"Bodeneigengewicht", "Wasserdruck", "Flächenlast"};
    std::vector<double> characteristic;           // E_v of Lf1, Lf2, Lf3
    std::vector<std::vector<double>> factors;     // of the chapter's combinations
    bool in_characteristic = false, in_factorisation = false;
    int load_case = -1, combination = -1, checked = 0;
    bool hand_value_seen = false;
    std::istringstream lines(text.words);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (line.find("Charakteristische Erddrucklasten") != std::string::npos) {
        in_characteristic = true;
        characteristic.assign(std::size(load_cases), 0.0);
        load_case = -1;
        continue;
      }
      if (in_characteristic) {
        const auto named = std::find(std::begin(load_cases), std::end(load_cases), line);
        if (named != std::end(load_cases)) load_case = static_cast<int>(named - load_cases);
      }
      if (line.find("Faktorisierungen der Lastfallkombinationen") != std::string::npos) {
        in_characteristic = false;
        in_factorisation = true;
        factors.clear();
        continue;
      }
      if (in_factorisation && std::regex_search(line, m, combination_line)) {
        const auto k = static_cast<std::size_t>(std::stoi(m[1].str()));
        factors.resize(std::max(factors.size(), k));
        factors[k - 1] = load_case_factors(m[2].str());
        continue;
      }
      if (std::regex_search(line, m, active_row)) {
        in_factorisation = false;
        combination = std::stoi(m[1].str());
        continue;
      }
      if (!std::regex_search(line, m, resultant)) continue;
      const double e_v = std::stod(m[1].str());
      if (in_characteristic) {
        if (load_case >= 0) characteristic[static_cast<std::size_t>(load_case)] = e_v;
        load_case = -1;
      } else if (combination > 0) {
        const auto k = static_cast<std::size_t>(combination);
        ASSERT_LE(k, factors.size()) << line;
        double expected = 0.0;
        for (std::size_t lf = 0; lf < factors[k - 1].size(); ++lf) {
          ASSERT_LT(lf, characteristic.size());
          expected += factors[k - 1][lf] * characteristic[lf];
        }
        EXPECT_NEAR(e_v, expected, 0.02 + 0.0005 * std::fabs(expected))
            << "LK " << combination << " of a chapter after the characteristic E_v "
            << ::testing::PrintToString(characteristic);
        hand_value_seen |= std::string(name) == "spundwand_verankert" &&
                           std::fabs(expected - 207.28) < 0.01;
        ++checked;
        combination = -1;
      }
    }
    EXPECT_GT(checked, 10);
    if (std::string(name) == "spundwand_verankert") {
      EXPECT_TRUE(hand_value_seen);
    }
  }
}

// Blum's method fixes the foot z0 where the moment vanishes: only the force C acts there. In
// every Blum stage of the examples the steel and the deformation checks (calculated in the
// passive mode the check settings show, with the mobilised earth resistance) carry no
// clamping moment at z0: the envelope of the internal forces, over every combination, reads
// |M(z0)| <= 0.01 kNm/m.
TEST(ProgramRun, BlumStagesCarryNoClampingMomentAtTheirFoot) {
  int blum_tables = 0;
  for (const char* name : kExampleWalls) {
    SCOPED_TRACE(name);
    TempDir dir("tarno-app");
    const ProgramResult run = run_example(dir, name);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const PdfText text = Pdf_Text(dir.file(std::string(name) + "_all.pdf"));
    ASSERT_TRUE(text.ok);

    const std::regex stage_heading(R"(^[0-9]+\. Aushubzustand ([0-9]+):)");
    const std::regex chapter_heading(R"(^[0-9]+\.[0-9]+\. (.+)$)");
    const std::regex foot(R"(^Theoretischer Fußpunkt bei: z0 = ([0-9.]+) m)");
    const std::regex row(R"(^ ?([0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)$)");
    const std::string forces = "Schnittgrößen der Trägerachse (Extremwerte)";
    bool blum = false, checked_chapter = false, in_table = false;
    double z0 = -1.0;
    std::vector<std::string> last;  // the last row of the current table
    auto close_table = [&]() {
      // The plot carries the same caption as its table and has no rows.
      if (in_table && blum && checked_chapter && !last.empty()) {
        EXPECT_DOUBLE_EQ(std::stod(last[0]), z0);
        EXPECT_LE(std::fabs(std::stod(last[3])), 0.01) << "min M at z0 " << last[0];
        EXPECT_LE(std::fabs(std::stod(last[6])), 0.01) << "max M at z0 " << last[0];
        ++blum_tables;
      }
      in_table = false;
      last.clear();
    };
    std::istringstream lines(text.words);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
      if (std::regex_search(line, m, stage_heading)) {
        close_table();
        blum = false;
      } else if (line.find("Fußlagerung: Einspannung nach BLUM") != std::string::npos) {
        blum = true;
      } else if (std::regex_search(line, m, foot)) {
        z0 = std::stod(m[1].str());
      } else if (std::regex_match(line, m, chapter_heading)) {
        close_table();
        const std::string h = m[1].str();
        checked_chapter = h == "Stahlnachweis" || h == "Nachweis der Verformungen";
      } else if (line == forces) {
        close_table();
        in_table = true;
      } else if (in_table && std::regex_match(line, m, row)) {
        last.assign(m.begin() + 1, m.end());
      } else if (in_table && line.rfind("min ", 0) == 0) {
        close_table();
      }
    }
  }
  // Stage 1 of the anchored and of the soldier-pile wall (steel and deformations) and the
  // bored-pile wall (deformations), each with its plot's table.
  EXPECT_GE(blum_tables, 5);
}

// A component named by a relative path through a folder: the lists name their included lists
// by the component's path, so the program takes the absolute one and the document is whole.
TEST(ProgramRun, RelativeComponentPathThroughAFolderGivesTheWholeDocument) {
  const std::string name = "bohrpfahlwand_kragarm";
  TempDir dir("tarno-app");
  const std::string folder = kExamples + "/" + name + "/" + name;
  dir.write("sub/" + name + ".INP", Read_File_Bytes(folder + ".INP"));

  const ProgramResult run =
      run_program(dir, "sub/" + name, folder + ".script", RunAs::Tester, dir.path().c_str());

  EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string pdf = dir.file("sub/" + name + "_all.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf)) << run.output;
  const PdfText text = Pdf_Text(pdf);
  ASSERT_TRUE(text.ok);
  EXPECT_NE(text.words.find("Zusammenfassung aller Nachweise"), std::string::npos);
  EXPECT_EQ(text.words.find("nicht gefunden"), std::string::npos) << text.words.substr(0, 600);
}

namespace {

// Pixels of the rectangle (corners inclusive) for which the test holds.
template <typename Test>
int count_pixels(const Picture& p, int x1, int y1, int x2, int y2, Test test) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += test(p.pixels[static_cast<std::size_t>(y * p.width + x)]) ? 1 : 0;
  return n;
}

bool reddish(unsigned c) { return (c >> 16 & 0xFF) > 180 && (c >> 8 & 0xFF) < 90 && (c & 0xFF) < 90; }
bool dark(unsigned c) { return (c >> 16 & 0xFF) < 80 && (c >> 8 & 0xFF) < 80 && (c & 0xFF) < 80; }

}  // namespace

// The main sheet after calculating the soldier-pile example: stage 1 with its first result,
// "Stahl Tragfähigkeit E-E", then the summary. The left pane shows the stage (system pane
// 103..253 scrolled by 40: the wall at x = 103 + 115 - 40 = 178, from the head at
// y = 40 + 36 = 76 down to the foot at 729 - 34 = 695; soil on the earth side, in front of the
// wall only below the excavation: 2.50 m in stage 1, 6.00 m in stage 2, which the summary
// shows). The right pane shows the steel set's diagrams along the wall side by side, each
// framed and titled, or the summary list's table.
TEST(ProgramRun, MainSheetPanesShowSystemAndResultsAfterTheCalculation) {
  const std::string name = "traegerbohlwand_eab";
  TempDir dir("tarno-app");
  dir.write(name + ".INP", Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
  const std::string steel = dir.file("steel.png"), summary = dir.file("summary.png");
  const std::string script = dir.write(
      "PANES.script", "button 23\npause\nshot " + steel + "\nclick 50 165\npause\nshot " +
                          summary + "\nbutton 28\nanswer no\n");

  const ProgramResult run = run_program(dir, dir.file(name), script);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  const Picture s = read_png(steel), z = read_png(summary);
  ASSERT_EQ(s.width, 1050);
  ASSERT_EQ(z.width, 1050);
  const auto at = [](const Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y * p.width + x)];
  };

  // The wall: black from head to foot, white above the head.
  for (int y : {80, 400, 690}) EXPECT_TRUE(dark(at(s, 178, y))) << y;
  EXPECT_EQ(at(s, 178, 70), 0xFFFFFFu);
  // Soil on the earth side over the whole height; in front of the wall below 2.50 m
  // (y = 76 + 2.5 / L * 619) only.
  const unsigned soil = at(s, 230, 600);
  EXPECT_NE(soil, 0xFFFFFFu);
  EXPECT_FALSE(dark(soil));
  EXPECT_EQ(at(s, 140, 200), 0xFFFFFFu);
  EXPECT_EQ(at(s, 140, 600), soil);
  EXPECT_EQ(at(z, 140, 500), 0xFFFFFFu);  // stage 2 is dug to 6.00 m
  EXPECT_EQ(at(z, 140, 650), soil);

  // The first diagram of the steel set (eah, 122 wide from x = 265) has its curves drawn in
  // red, and so has the second (V, from x = 393); the summary draws the table's text and
  // no curve.
  EXPECT_GT(count_pixels(s, 266, 76, 386, 700, reddish), 50);
  EXPECT_GT(count_pixels(s, 394, 76, 514, 700, reddish), 50);  // V
  EXPECT_GT(count_pixels(z, 270, 50, 700, 135, dark), 300);
  EXPECT_EQ(count_pixels(z, 296, 48, 1008, 700, reddish), 0);
}

namespace {

// The input with the value in place of the token (counting from 0) on the line that starts at
// `at` (its '\n' before it; a line written with a leading blank counts from after it).
void replace_token(std::string& input, std::size_t at, const char* line, int token,
                   const char* value) {
  std::size_t from = at + 1 + (line[0] == ' ' ? 1 : 0);
  for (int k = 0; k < token; ++k) from = input.find(' ', from) + 1;
  input.replace(from, input.find_first_of(" \n", from) - from, value);
}

// Runs the component of dir headless: calculate, print, end, and switch "save" off on the end
// sheet before confirming. A minute at most.
ProgramResult run_calculate_print_unsaved(const TempDir& dir, const std::string& name) {
  const std::string script =
      dir.write("RUN.script", "button 23\nbutton 25\nbutton 28\nclick 588 385\nbutton 1\n");
  return finish_program(dir, start_program(dir, dir.file(name), script), 60);
}

}  // namespace

// The soldier-pile example with the sinking check switched on and a widened foot of 600 mm
// (then 400 mm): the pile the check builds is a bored pile of the entered width without an
// enlarged base, from the excavation level down to the foot, loaded per pile. By hand from
// the final stage's values (DIN 1054:2005 Anhang B, bored pile in sand with q_c 10 MN/m2:
// q_b,k = 2.00 MN/m2 at s = 0.1 D): A_b = pi / 4 D^2 = 0.283 (0.126) m2, R_b,k(s_g) = 2000
// A_b = 565.49 (251.33) kN; each collective's load per pile is V_d (kN/m) times the spacing
// a = 2.00 m, and the pile check's E_d adds gamma_G x its concrete 25 A_b L, L = z_F - t_e,
// gamma_G = 1.20 of DIN 1054:2005 Tab. 2 (GZ 1B) in LF 2, the load case of the stage.
TEST(ProgramRun, WidenedSoldierPileFootIsAPileOfTheEnteredWidth) {
  const std::string name = "traegerbohlwand_eab";
  const std::string folder = kExamples + "/" + name + "/" + name;
  const std::string input = Read_File_Bytes(folder + ".INP");
  const std::size_t soldier = input.find("\nHEB");
  ASSERT_NE(soldier, std::string::npos);
  struct Case {
    const char* width;
    double a_b, r_b;
  } cases[] = {{"600.000000", 0.283, 565.49}, {"400.000000", 0.126, 251.33}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.width);
    TempDir dir("tarno-app");
    std::string changed = input;
    replace_token(changed, soldier, "HEB", 16, k.width);  // the foot width (mm)
    replace_token(changed, soldier, "HEB", 4, "191");     // the checks, sinking (bit 7) on
    dir.write(name + ".INP", changed);
    // The final stage's pile reaches 1.27 m below the excavation, less than the 2.50 m the
    // tables of experience ask for: the notice that says so is confirmed (200), then the
    // run goes on as the example's own script.
    const std::string script = dir.write(
        "RUN.script", "button 23\nbutton 200\nbutton 200\nbutton 25\nbutton 26\nbutton 28\nbutton 1\n");
    const ProgramResult run = run_program(dir, dir.file(name), script);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const PdfText text = Pdf_Text(dir.file(name + "_all.pdf"));
    ASSERT_TRUE(text.ok);
    const std::size_t last = text.words.rfind("Bodenparameter zur Ermittlung des axialen");
    ASSERT_NE(last, std::string::npos);
    const std::string stage = text.words.substr(last);

    char area[40];
    std::snprintf(area, sizeof area, "Ab = %.3f m2", k.a_b);
    EXPECT_NE(stage.find(area), std::string::npos) << stage.substr(0, 3000);
    std::snprintf(area, sizeof area, "Rb,k(sg) = %.2f kN", k.r_b);
    EXPECT_NE(stage.find(area), std::string::npos) << stage.substr(0, 3000);
    EXPECT_EQ(stage.find("Fußerweiterung"), std::string::npos);

    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        stage, m, std::regex("L = z ?F - t ?e = ([0-9.]+) - ([0-9.]+) = ([0-9.]+) m")));
    const double length = std::stod(m[3].str());
    EXPECT_NEAR(length, std::stod(m[1].str()) - std::stod(m[2].str()), 0.006);
    EXPECT_NE(stage.find("Die Einbindung in tragfähige Schichten ist mit " + m[3].str() +
                         " m zu gering."),
              std::string::npos);
    const double weight = 1.20 * 25.0 * std::numbers::pi / 4.0 *
                          std::pow(std::stod(k.width) / 1000.0, 2) * length;

    // The loads (LK, E_av,d, P_v,d, V_Anker, V_d, V_d a) and the pile check's rows (LK,
    // "Druck", R_k, gamma_P, R_d, E_d, mu) of every collective.
    std::vector<double> per_pile, e_d;
    const std::regex load("\\n ?([0-9]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)(?=\\n)");
    const std::string loads = stage.substr(0, stage.find("Axialer Pfahlwiderstand"));
    for (std::sregex_iterator it(loads.begin(), loads.end(), load), end; it != end; ++it) {
      EXPECT_NEAR(std::stod((*it)[6].str()), 2.0 * std::stod((*it)[5].str()), 0.011) << it->str();
      per_pile.push_back(std::stod((*it)[6].str()));
    }
    const std::regex pile("\\n ?([0-9]+) Druck ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+)");
    for (std::sregex_iterator it(stage.begin(), stage.end(), pile), end; it != end; ++it)
      e_d.push_back(std::stod((*it)[5].str()));
    ASSERT_EQ(per_pile.size(), 8u);
    ASSERT_EQ(e_d.size(), per_pile.size());
    for (std::size_t i = 0; i < e_d.size(); ++i)
      EXPECT_NEAR(e_d[i], per_pile[i] + weight, 0.08) << i;
  }
}

// Single numbers of the anchored example set to values no wall has, each run calculating,
// printing the list of all lists and ending without saving. Every run ends by itself within
// a minute (under the sanitizers; seconds in the release build), leaves the input file as it
// was, and writes no list of more than a few megabytes (a profile 1e300 mm high once wrote
// its figure at some 30 MB/s, every coordinate with 300 digits). A number that is no number,
// or one beyond the range its meaning allows, never reaches the calculation: the reader
// refuses its line and the run fails.
TEST(ProgramRun, AbsurdNumbersEndQuicklyWithTheInputFileKept) {
  struct Case {
    const char* line;  // the start of the line that holds the number
    int token;         // its place on the line, counting from 0
    const char* value;
    bool abandoned;  // the calculation ends with a message and the run with a failure
  };
  const Case cases[] = {
      {" Voraushub ", 2, "1e300", true},  // excavation depth, Blum
      {" Endaushub ", 2, "1e300", true},  // excavation depth, free earth support
      {" Endaushub ", 3, "1e300", true},  // water level on the earth side
      {"0 AZ", 20, "1e300", true},        // profile height: the wall's thickness in the figure
      {"Anker", 3, "1e300", true},        // anchor inclination
      {"Anker", 4, "1e300", true},        // anchor length
      {" Sand", 4, "1e300", true},        // unit weight of the soil
      {" Voraushub ", 2, "nan", true},
      {" Endaushub ", 4, "nan", true},  // water level on the excavation side
      {"Anker", 4, "nan", true},
      {" Sand", 4, "nan", true},
      {"10 0.0000 0.0000 -1.0000", 4, "nan", true},  // intensity of the area load
  };
  const std::string name = "spundwand_verankert";
  const std::string original = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  for (const Case& c : cases) {
    const std::string what = std::string(c.line) + " " + std::to_string(c.token) + " " + c.value;
    SCOPED_TRACE(what);
    std::string absurd = original;
    const std::size_t at = absurd.rfind(std::string("\n") + c.line);
    ASSERT_NE(at, std::string::npos);
    replace_token(absurd, at, c.line, c.token, c.value);
    TempDir dir("tarno-app");
    const std::string input = dir.write(name + ".INP", absurd);

    const ProgramResult run = run_calculate_print_unsaved(dir, name);

    EXPECT_NE(run.exit_code, -1) << "the run must end by itself within the limit";
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), absurd));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_LT(entry.file_size(), 5u << 20) << entry.path();
    if (c.abandoned) {
      EXPECT_NE(run.exit_code, 0) << run.output;
      EXPECT_TRUE(run.output.find("Abbruch der Iteration") != std::string::npos ||
                  run.output.find("Fehler beim Lesen") != std::string::npos)
          << run.output;
    }
  }
}

// Single values of the anchored example set outside what their meaning allows, each run
// calculating, printing and ending without saving. A code outside its list, a value outside
// its range (an inclination of 90 degrees or more, a depth or profile height beyond what the
// program calculates, a negative unit weight or cohesion, an anchor spacing of 0) and a stage
// count outside 1 to 20 are read errors of their line: the user is told which line, the
// calculation is refused (the record holds defaults from that line on) and the run fails
// within seconds, with no "Nachweis erfüllt" in any list and the input file as it was. A
// profile number that belongs to another library profile than the stored name is no library
// profile: the user is told, and the stored values are calculated. The example as it is
// passes its checks, which shows the lists are searched where the checks are printed.
TEST(ProgramRun, ValuesOutsideTheirMeaningAreReadErrorsOfTheirLine) {
  struct Case {
    const char* line;  // the start of the line that holds the value
    int token;         // its place on the line, counting from 0
    const char* value;
    const char* message;  // a line of the box the user gets
    bool refused;         // the line is refused and the calculation with it
  };
  const char* const kReadError = "Fehler beim Lesen der Eingabedatei in Zeile:";
  const Case cases[] = {
      {"1 2 0 1 0.000000", 1, "3", kReadError, true},    // standard: 0 to 2
      {"1 2 0 1 0.000000", 1, "99", kReadError, true},
      {"1 2 0 1 0.000000", 1, "-1", kReadError, true},
      {"1 2 0 1 0.000000", 7, "5", kReadError, true},    // wall friction, active side: 0 to 4
      {" Sand", 4, "-5", kReadError, true},              // unit weight
      {" Sand", 6, "-10", kReadError, true},             // cohesion
      {" Sand", 15, "3", kReadError, true},              // soil kind: 0 to 2
      {"Anker", 1, "3", kReadError, true},               // anchor type: 0 to 2
      {"Anker", 3, "1e300", kReadError, true},           // anchor inclination
      {"Anker", 3, "-90", kReadError, true},
      {"Anker", 8, "0", kReadError, true},               // anchor spacing
      {"0 AZ", 0, "3", kReadError, true},                // wall kind: 0 to 2
      {"0 AZ", 20, "1e300", kReadError, true},           // profile height (mm)
      {" 20 2 0 0", 1, "-1", kReadError, true},          // stage count
      {" 20 2 0 0", 1, "21", kReadError, true},
      {" 20 2 0 0", 2, "-1", kReadError, true},         // current stage
      {" 20 2 0 0", 2, "2", nullptr, false},             // the summary: the last stage
      {" 20 2 0 0", 2, "7", nullptr, false},
      {" Endaushub ", 2, "1e6", kReadError, true},       // excavation depth
      {" Endaushub ", 6, "7", kReadError, true},         // foot support: 0 to 4
      {" Endaushub ", 5, "4", kReadError, true},         // design situation: 0 to 3
      {"0 AZ", 3, "31", "Profil in Spundwanddatenbank", false},  // 31 is PU 18, not AZ 36-700N
      {"0 AZ", 3, nullptr, nullptr, false},              // the example as it is
  };
  const std::string name = "spundwand_verankert";
  const std::string original = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  for (const Case& c : cases) {
    const std::string what =
        std::string(c.line) + " " + std::to_string(c.token) + " " + (c.value ? c.value : "-");
    SCOPED_TRACE(what);
    std::string edited = original;
    if (c.value != nullptr) {
      const std::size_t at = edited.find(std::string("\n") + c.line);
      ASSERT_NE(at, std::string::npos);
      replace_token(edited, at, c.line, c.token, c.value);
    }
    TempDir dir("tarno-app");
    const std::string input = dir.write(name + ".INP", edited);

    const ProgramResult run = run_calculate_print_unsaved(dir, name);

    EXPECT_NE(run.exit_code, -1) << "the run must end by itself within the limit";
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), edited));
    if (c.message != nullptr) {
      EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    std::size_t passed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().extension() == ".oli") {
        const std::string list = Read_File_Bytes(entry.path().string());
        for (std::size_t at = list.find("Nachweis erf\x81llt"); at != std::string::npos;
             at = list.find("Nachweis erf\x81llt", at + 1))
          ++passed;
      }
    if (c.refused) {
      EXPECT_NE(run.exit_code, 0) << run.output;
      EXPECT_NE(run.output.find("Die Eingabedatei konnte nicht vollständig gelesen werden."),
                std::string::npos)
          << run.output;
      EXPECT_EQ(passed, 0u);
    } else {
      EXPECT_EQ(run.exit_code, 0) << run.output;
      EXPECT_EQ(run.output.find(kReadError), std::string::npos) << run.output;
      EXPECT_GT(passed, 0u);
    }
  }
}

// Single edits of the anchored example that damage a line of the load structure, of its
// loads and load-case settings, or of the wall's own lines, each run calculating, printing
// and ending without saving. A code out of its list (an action kind past 0 to 7, an area
// load's shape past 0 to 2, a stage flag that is no switch), a word beyond 32 bits, a value
// removed or one too many on a line, a count that does not match the values behind it, and
// section values and factors beyond what any wall has, are read errors: the box names the
// damaged line, the calculation is refused until the user has saved, the run fails within
// seconds without "geschrieben", no list says "Nachweis erfüllt", and the input file stays
// as it was. So is a damaged partial-factor block of the annex, whose standard values stand
// in for a save; a library profile with a section value changed is calculated with
// the library's values, and the user is told.
TEST(ProgramRun, DamagedLinesOfTheLoadStructureAndTheWallAreNeverCalculated) {
  struct Case {
    const char* what;
    const char* find;  // its first occurrence is replaced
    const char* replace;
    const char* line;     // the damaged line named in the read-error box (UTF-8); null: none
    const char* message;  // in the run's output
    bool refused;         // the calculation is refused
  };
  const char* const kLoads = "Fehler beim Lesen der Einwirkungen und Lastfälle";
  const char* const kRead = "Fehler beim Lesen der Eingabedatei in Zeile:";
  const Case cases[] = {
      {"action kind 2 -> 8", "\n0 2 11 1 0\n", "\n0 8 11 1 0\n", "0 8 11 1 0", kLoads, true},
      {"action kind 2 -> 100", "\n0 2 11 1 0\n", "\n0 100 11 1 0\n", "0 100 11 1 0", kLoads,
       true},
      {"action kind 2 -> -2147483648", "\n0 2 11 1 0\n", "\n0 -2147483648 11 1 0\n",
       "0 -2147483648 11 1 0", kLoads, true},
      {"action category 11 -> 12", "\n0 2 11 1 0\n", "\n0 2 12 1 0\n", "0 2 12 1 0", kLoads, true},
      {"action line: the category removed", "\n0 2 11 1 0\n", "\n0 2 1 0\n", "0 2 1 0", kLoads,
       true},
      {"action flags with an undefined bit", "\n0 2 11 1 0\n", "\n0 2 11 0x5 0\n",
       "0 2 11 0x5 0", kLoads, true},
      {"action head id 99999999999", "0x1 3 \xAEVerkehrslast", "0x1 99999999999 \xAEVerkehrslast",
       "0x1 99999999999 «Verkehrslast» 3 0", kLoads, true},
      {"load-case type word 0x1ffffffff", "0x0 3 \xAE" "Fl", "0x1ffffffff 3 \xAE" "Fl",
       "0x1ffffffff 3 «Flächenlast» 3 0", kLoads, true},
      {"area load: q 10.0000 removed", "10 0.0000 0.0000 -1.0000 10.0000 ",
       "10 0.0000 0.0000 -1.0000 ",
       "10 0.0000 0.0000 -1.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000", kLoads, true},
      {"area load: int count 10 -> 2", "\n10 0 1 0 0 0 0 0 1 1 0\n", "\n2 0 1 0 0 0 0 0 1 1 0\n",
       "2 0 1 0 0 0 0 0 1 1 0", kLoads, true},
      {"area load: real count 10 -> 2", "\n10 0.0000 0.0000 -1.0000 10.0000",
       "\n2 0.0000 0.0000 -1.0000 10.0000",
       "2 0.0000 0.0000 -1.0000 10.0000 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000", kLoads, true},
      {"area load: shape 1 -> 3", "\n10 0 1 0 0 0 0 0 1 1 0\n", "\n10 0 1 0 0 0 0 0 3 1 0\n",
       "10 0 1 0 0 0 0 0 3 1 0", kLoads, true},
      {"area load: q 1.5x", "-1.0000 10.0000 0.0000", "-1.0000 1.5x 0.0000",
       "10 0.0000 0.0000 -1.0000 1.5x 0.0000 0.0000 0.0000 0.0000 0.0000 0.0000", kLoads, true},
      {"load-case stage flag 1 -> 2", "\n3   0 1 1 0 ", "\n3   0 2 1 0 ",
       "3   0 2 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 2 0 ", kLoads, true},
      {"settings: the second value removed", "\n1 2 0 1 0.000000 ", "\n1 0 1 0.000000 ",
       "1 0 1 0.000000 0 0 3 1 0.000000 0 0 1.350000 0.000000 0 0.800000 0 0", kRead, true},
      {"settings: a value too many", " 0 0.800000 0 0\n", " 0 0.800000 0 0 7\n",
       "1 2 0 1 0.000000 0 0 3 1 0.000000 0 0 1.350000 0.000000 0 0.800000 0 0 7", kRead, true},
      {"settings: 0.5 for an int", "\n1 2 0 1 0.000000 ", "\n1 2 0.5 1 0.000000 ", nullptr, kRead,
       true},
      {"wall: Wy 3590 -> 1e300", " 0.000000 3590.000000 ", " 0.000000 1e300 ", nullptr, kRead,
       true},
      {"wall: A 215.9 -> 99999999999", " 0 1 215.900000 ", " 0 1 99999999999 ", nullptr, kRead,
       true},
      {"DIN 1054 factors: 1e300", "\n 0.950000 0.950000 0.950000 ", "\n 1e300 0.950000 0.950000 ",
       nullptr, kRead, true},
      {"text behind the last block", "\n 1567 \n", "\n 1567 \nRest\n", "Rest", kRead, true},
      {"annex factors: 1e300", " 1.100000e+00  9.000000e-01 ", " 1e300  9.000000e-01 ", nullptr,
       "Fehler beim Lesen der Teilsicherheitsbeiwerte", true},
      {"library profile: Wy 3590 -> 35900", " 0.000000 3590.000000 ", " 0.000000 35900.000000 ",
       nullptr, "Die Profilwerte der Eingabedatei weichen ab von der", false},
  };
  const std::string name = "spundwand_verankert";
  const std::string original = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string edited = original;
    const std::size_t at = edited.find(c.find);
    ASSERT_NE(at, std::string::npos);
    edited.replace(at, std::strlen(c.find), c.replace);
    TempDir dir("tarno-app");
    const std::string input = dir.write(name + ".INP", edited);

    const auto start = std::chrono::steady_clock::now();
    const ProgramResult run = run_calculate_print_unsaved(dir, name);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_NE(run.exit_code, -1) << "the run must end by itself within the limit";
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), edited));
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    if (c.line != nullptr) {
      EXPECT_NE(run.output.find(std::string(kRead) + "\n  " + c.line + "\n"), std::string::npos)
          << run.output;
    }
    std::size_t passed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().extension() == ".oli") {
        const std::string list = Read_File_Bytes(entry.path().string());
        for (std::size_t p = list.find("Nachweis erf\x81llt"); p != std::string::npos;
             p = list.find("Nachweis erf\x81llt", p + 1))
          ++passed;
      }
    if (c.refused) {
      EXPECT_LT(took, std::chrono::seconds(20)) << "a refused file ends within seconds";
      EXPECT_NE(run.exit_code, 0) << run.output;
      EXPECT_EQ(run.output.find("geschrieben"), std::string::npos) << run.output;
      EXPECT_NE(run.output.find("Die Eingabedatei konnte nicht vollständig gelesen werden."),
                std::string::npos)
          << run.output;
      EXPECT_EQ(passed, 0u) << "a refused file is not calculated";
    } else {
      EXPECT_EQ(run.exit_code, 0) << run.output;
      EXPECT_EQ(run.output.find(kRead), std::string::npos) << run.output;
    }
  }
}

// Single-field edits of the examples that once were calculated as though they meant
// something, each named by its file, line and word: a load case's settings of a version the
// reader does not know (read as "no settings", the surcharge fell out of every stage) or
// with a setting outside its list, a load value beyond the loads sheet's range (q = -1e300
// was no load), an allowance ratio without bound (zF = 8.00 + 5.68 + 568202967666.34 m), a
// factor of an unfavourable action below 1.0 (γQ = 0 dropped the variable load), a steel grade
// the steel tables do not know (calculated as S235 named "?????"), a cohesion or prestress
// beyond any there is, a bit word with bits outside its list, an id of an action or load
// case that is "none" or another's, a colour outside the palette. Each is refused with one
// read-error box that names the edited line; nothing is calculated, no list is written, the
// run fails and the input file stays as it was.
TEST(ProgramRun, MeaninglessValuesAreRefusedWithTheirLineAndNothingIsCalculated) {
  struct Case {
    const char* what;
    const char* example;
    int line;   // counted from 1
    int word;   // counted from 0, blanks between words of any length
    const char* value;  // null: the word is removed with the blank behind it
  };
  const Case cases[] = {
      {"surcharge settings: version 3 -> 0", "spundwand_verankert", 533, 0, "0"},
      {"surcharge settings: version 3 -> -1", "spundwand_verankert", 533, 0, "-1"},
      {"surcharge settings: version -> INT_MIN", "spundwand_verankert", 533, 0, "-2147483648"},
      {"surcharge settings: version 3 -> 0", "traegerbohlwand_eab", 534, 0, "0"},
      {"permanent settings: situation word -1", "spundwand_verankert", 509, 24, "-1"},
      {"surcharge: q 10 -> -1e300", "traegerbohlwand_eab", 538, 4, "-1e300"},
      {"surcharge: q 10 -> -1", "bohrpfahlwand_kragarm", 517, 4, "-1"},
      {"allowance ratio 0.2 -> 99999999999", "spundwand_verankert", 43, 17, "99999999999"},
      {"allowance ratio 0.2 -> 1e300", "bohrpfahlwand_kragarm", 19, 17, "1e300"},
      {"annex factors: GEO-2 gQ BS-P 1.5 -> 0", "spundwand_verankert", 646, 6, "0"},
      {"annex factors: GEO-2 gQ BS-P 1.5 -> 1e-300", "spundwand_verankert", 646, 6, "1e-300"},
      {"DIN 1054:2005 factors: gQ LF 2 1.3 -> 0", "traegerbohlwand_eab", 11, 25, "0"},
      {"steel grade 17 -> -1", "spundwand_verankert", 13, 4, "-1"},
      {"steel grade 17 -> 99", "spundwand_verankert", 13, 4, "99"},
      {"allowed deflection 30 mm -> 1e300", "spundwand_verankert", 13, 31, "1e300"},
      {"allowed deflection 30 mm -> 1e300", "traegerbohlwand_eab", 15, 22, "1e300"},
      {"allowed deflection 25 mm -> 1e300", "bohrpfahlwand_kragarm", 17, 10, "1e300"},
      // A value removed from a record head of the load structure, read shifted before.
      {"action head: the name removed", "spundwand_verankert", 514, 2, nullptr},
      {"action head: the number removed", "spundwand_verankert", 514, 3, nullptr},
      {"load-case head: the name removed", "spundwand_verankert", 518, 2, nullptr},
      // A cohesion beyond any rock's held the wall without embedment; a prestress beyond any
      // load was printed as the anchor's force.
      {"layer cohesion 10 -> 99999999999", "bohrpfahlwand_kragarm", 3, 6, "99999999999"},
      {"layer cohesion 0 -> 1e300", "traegerbohlwand_eab", 3, 6, "1e300"},
      {"anchor prestress 0 -> 99999999999", "spundwand_verankert", 11, 7, "99999999999"},
      {"anchor prestress 0 -> 1e300", "traegerbohlwand_eab", 12, 7, "1e300"},
      // Bit words with bits that mean nothing: -1 switched on every given value of a layer
      // and every check of a wall kind.
      {"layer flags 0 -> -1", "bohrpfahlwand_kragarm", 4, 13, "-1"},
      {"layer flags 0 -> 65536", "traegerbohlwand_eab", 3, 13, "65536"},
      {"sheet-pile options 2 -> -1", "spundwand_verankert", 13, 30, "-1"},
      {"soldier-pile checks 63 -> -1", "traegerbohlwand_eab", 15, 4, "-1"},
      {"soldier-pile design 4 -> 2", "traegerbohlwand_eab", 15, 19, "2"},
      {"bored-pile checks 56 -> -1", "bohrpfahlwand_kragarm", 17, 6, "-1"},
      {"bored-pile checks 56 -> 256", "bohrpfahlwand_kragarm", 17, 6, "256"},
      // Ids of actions and load cases that no record of the program has, or that two share:
      // -1 is "none" wherever an id is passed; a load case's id taken twice moved the water
      // pressure into the soil's load case.
      {"action head id 1 -> -1", "spundwand_verankert", 502, 1, "-1"},
      {"action head id 3 -> 0", "traegerbohlwand_eab", 527, 1, "0"},
      {"action head id 2 -> 1, the first action's", "bohrpfahlwand_kragarm", 494, 1, "1"},
      {"load-case head id 1 -> -1", "spundwand_verankert", 506, 1, "-1"},
      {"load-case head id 2 -> 1, the first load case's", "spundwand_verankert", 518, 1, "1"},
      // The colour of a layer's figure: an entry of the palette, a contour of the table.
      {"layer colour 0 -> -1", "spundwand_verankert", 8, 0, "-1"},
      {"layer colour 0 -> 256", "bohrpfahlwand_kragarm", 9, 0, "256"},
      {"layer contour 0 -> -1", "traegerbohlwand_eab", 9, 1, "-1"},
  };
  const char* const kRead = "Fehler beim Lesen der Eingabedatei in Zeile:";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " line " + std::to_string(c.line) + ": " + c.what);
    std::string edited =
        Read_File_Bytes(kExamples + "/" + c.example + "/" + c.example + ".INP");
    std::size_t begin = 0;
    for (int k = 1; k < c.line; ++k) begin = edited.find('\n', begin) + 1;
    const std::size_t end = edited.find('\n', begin);
    std::size_t from = edited.find_first_not_of(' ', begin);
    for (int k = 0; k < c.word; ++k)
      from = edited.find_first_not_of(' ', edited.find(' ', from));
    ASSERT_LT(from, end);
    const std::size_t word_end = std::min(edited.find(' ', from), edited.find('\n', from));
    if (c.value != nullptr) edited.replace(from, word_end - from, c.value);
    else edited.erase(from, word_end + (edited[word_end] == ' ' ? 1 : 0) - from);
    const std::string line = edited.substr(begin, edited.find('\n', begin) - begin);
    TempDir dir("tarno-app");
    const std::string input = dir.write(std::string(c.example) + ".INP", edited);

    const ProgramResult run = run_calculate_print_unsaved(dir, c.example);

    EXPECT_NE(run.exit_code, -1) << "the run must end by itself within the limit";
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), edited));
    // The box shows the line as the screen does, its code page 850 bytes in UTF-8.
    const std::size_t box = run.output.find(std::string(kRead) + "\n  ");
    ASSERT_NE(box, std::string::npos) << run.output;
    const std::size_t named = box + std::strlen(kRead) + 3;
    const std::string shown = run.output.substr(named, run.output.find('\n', named) - named);
    EXPECT_EQ(shown, Cp850_To_Display_Utf8(line));
    EXPECT_EQ(run.output.find(kRead, box + 1), std::string::npos) << "one box: " << run.output;
    EXPECT_EQ(run.output.find("geschrieben"), std::string::npos) << run.output;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_NE(entry.path().extension(), ".oli") << "nothing is calculated";
  }
}

// Files the program would have calculated or saved as something other than they say, each
// an edit of the anchored example: cut short anywhere from the end of the table properties
// to the factor set (the factors and the annex name the user chose gave way to the standard
// ones without a word, and the save wrote those) or in the wall's own lines, a group-flags word or a serviceability
// factor no wall writes, a data version that is none or newer than the program, a word behind
// a record head, the annex keyword or the annex name, and values the six decimals of the file
// would write back as ones no reading takes (an anchor spacing of 4e-7 written 0.000000, an
// angle of 89.9999999 written 90.000000), or a stiffness beyond any anchor's. Each opens with
// its box, nothing is calculated, no list is written, the run fails and the file stays as it
// was.
TEST(ProgramRun, FilesNotCalculatedAsTheySayAreRefusedWithTheirBox) {
  const std::string name = "spundwand_verankert";
  const std::string original = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  ASSERT_FALSE(original.empty());
  const std::size_t nad = original.find("\n\n\nACTIV_NADNAME\n");
  ASSERT_NE(nad, std::string::npos);
  const std::size_t name_line = nad + 17;  // behind "ACTIV_NADNAME\n"
  const std::size_t factors = original.find('\n', name_line) + 1;
  const auto lines_in = [](const std::string& text) {
    return std::to_string(std::count(text.begin(), text.end(), '\n'));
  };
  const std::string kCut = "Die Eingabedatei ist unvollständig: sie endet nach Zeile ";
  const std::string kRead = "Fehler beim Lesen der Eingabedatei in Zeile:\n  ";
  const std::string kFactors = "Fehler beim Lesen der Teilsicherheitsbeiwerte";
  const std::string kLoads = "Fehler beim Lesen der Einwirkungen und Lastfälle";
  struct Case {
    std::string what, file, box;
  };
  std::vector<Case> cases;
  for (const std::size_t end : {nad + 1, nad + 2, nad + 3, factors}) {
    const std::string cut = original.substr(0, end);
    cases.push_back({"cut after " + std::to_string(end) + " bytes", cut, kCut + lines_in(cut) + "."});
  }
  std::size_t twenty = 0;
  for (int k = 0; k < 20; ++k) twenty = original.find('\n', twenty) + 1;
  cases.push_back({"cut in the wall's own lines", original.substr(0, twenty), kCut + "20."});
  cases.push_back({"cut behind the keyword", original.substr(0, name_line),
                   kRead + "ACTIV_NADNAME\n"});
  cases.push_back({"cut before the flags", original.substr(0, original.rfind(" 1567 \n")),
                   kFactors});
  const auto edit = [&](const std::string& find, const std::string& replace, bool last = false) {
    std::string file = original;
    const std::size_t at = last ? file.rfind(find) : file.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos) file.replace(at, find.size(), replace);
    return file;
  };
  for (const char* flags : {"0", "1568", "1044", "-2147483648"})
    cases.push_back({std::string("group flags ") + flags,
                     edit(" 1567 \n", std::string(" ") + flags + " \n", true), kFactors});
  cases.push_back({"serviceability gQ 1.0 -> 0",
                   edit(" 1.000000e+00  1.000000e+00 \n 1567", " 1.000000e+00  0 \n 1567", true),
                   kFactors});
  for (const char* version : {"0", "-1"})
    cases.push_back({std::string("data version ") + version,
                     edit(" 32\n", std::string(" ") + version + "\n"), kRead + " " + version + "\n"});
  cases.push_back({"data version 33", edit(" 32\n", " 33\n"),
                   "Die Eingabedatei hat die Datenversion 33."});
  cases.push_back({"a word behind the action's head",
                   edit("\xAEst\x84ndige Lasten\xAF 1 0\n", "\xAEst\x84ndige Lasten\xAF 1 0 7\n"),
                   kLoads});
  cases.push_back({"a word behind the annex keyword",
                   edit("\nACTIV_NADNAME\n", "\nACTIV_NADNAME x\n"), kRead + "ACTIV_NADNAME x\n"});
  cases.push_back({"a word behind the annex name",
                   edit("\xAE" "Deutschland\xAF\n", "\xAE" "Deutschland\xAF x\n"),
                   kRead + "«Deutschland» x\n"});
  const std::string anchor = "Anker\xFE" "1 0 2.500000 15.000000 12.000000 6.000000 -1.000000 0.000000 2.400000 ";
  const auto anchor_with = [&](const std::string& angle, const std::string& stiffness,
                               const std::string& spacing) {
    return "Anker\xFE" "1 0 2.500000 " + angle + " 12.000000 6.000000 " + stiffness +
           " 0.000000 " + spacing + " ";
  };
  for (const auto& [what, replaced] :
       {std::pair<std::string, std::string>{"anchor spacing 1e-300",
                                            anchor_with("15.000000", "-1.000000", "1e-300")},
        {"anchor spacing 4e-7", anchor_with("15.000000", "-1.000000", "4e-7")},
        {"anchor inclination 89.9999999", anchor_with("89.9999999", "-1.000000", "2.400000")},
        {"anchor stiffness 99999999999", anchor_with("15.000000", "99999999999", "2.400000")}}) {
    const std::string file = edit(anchor, replaced);
    const std::size_t begin = file.find("Anker\xFE" "1 ");
    cases.push_back({what, file, kRead + Cp850_To_Display_Utf8(file.substr(begin, file.find('\n', begin) - begin)) + "\n"});
  }
  cases.push_back({"terrain angle 89.9999999",
                   edit("\n0.000000 0.000000 19.000000 ", "\n89.9999999 0.000000 19.000000 "),
                   kRead + "89.9999999 0.000000 19.000000 0.000000 0.000000\n"});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir("tarno-app");
    const std::string input = dir.write(name + ".INP", c.file);

    const ProgramResult run = run_calculate_print_unsaved(dir, name);

    EXPECT_NE(run.exit_code, -1) << "the run must end by itself within the limit";
    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find(c.box), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Die Eingabedatei konnte nicht vollständig gelesen werden."),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), c.file));
    EXPECT_EQ(run.output.find("geschrieben"), std::string::npos) << run.output;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_NE(entry.path().extension(), ".oli") << "nothing is calculated";
  }
}

namespace {

// The text of every list a calculation wrote into the directory, in the order of the names.
std::string lists_in(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ".oli") names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& path : names) text += path.substr(path.rfind('/')) + "\n" + Read_File_Bytes(path);
  // The lists name the files of their directory.
  for (std::size_t at; (at = text.find(dir.path())) != std::string::npos;)
    text.replace(at, dir.path().size(), "<dir>");
  return text;
}

}  // namespace

// A permanent action whose kind older files left open (0) is calculated as the permanent
// action the file saved by the program names: the first run of the file gives the lists of
// the file written back.
TEST(ProgramRun, ActionKindLeftOpenIsCalculatedAsTheSavedFileSaysAtTheFirstRun) {
  const std::string name = "spundwand_verankert";
  const std::string original = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  const std::string head = "\xAEst\x84ndige Lasten\xAF 1 0\n0 1 1 1 0\n";
  std::string open = original;
  const std::size_t at = open.find(head);
  ASSERT_NE(at, std::string::npos);
  open.replace(at, head.size(), "\xAEst\x84ndige Lasten\xAF 1 0\n0 0 1 1 0\n");
  std::string lists[2];
  for (int i = 0; i < 2; ++i) {
    TempDir dir("tarno-app");
    dir.write(name + ".INP", i == 0 ? open : original);
    const ProgramResult run = run_calculate_print_unsaved(dir, name);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    lists[i] = lists_in(dir);
    EXPECT_NE(lists[i].find("Nachweis erf\x81llt"), std::string::npos);
  }
  EXPECT_TRUE(Bytes_Equal(lists[0], lists[1]));
}

// "Allgemeine Einstellungen" confirmed without a change leaves every example's file as it
// was (the block-load spread angle the template leaves at 0 was written as the 30 the field
// shows); and the soil-check edition switched from DIN EN 1997 to DIN 1054:2005-01 and back,
// each confirmed, gives the stage in BS-E that the switch moved to LF 3 its BS-E back: the
// saved file is the file that was read.
TEST(ProgramRun, SettingsConfirmedUnchangedOrSwitchedThereAndBackLeaveTheFile) {
  // The page area starts at (185, 113); the radio buttons of the editions at content
  // (26, 38 + 20 i).
  const std::string din2005 = "click 211 171\n", ec7 = "click 211 191\n";
  const std::string save = "button 26\nbutton 28\nbutton 1\n";
  struct Case {
    std::string what, name, file, events;
  };
  std::vector<Case> cases;
  std::vector<std::pair<std::string, std::string>> walls = {{"baugrube", "WAND"}};
  for (const char* name : kExampleWalls) walls.emplace_back(name, name);
  for (const auto& [folder, name] : walls)
    cases.push_back({name + " unchanged", name,
                     Read_File_Bytes(kExamples + "/" + folder + "/" + name + ".INP"),
                     "button 11\nbutton 2\n"});
  std::string bs_e = Read_File_Bytes(kExamples + "/spundwand_verankert/spundwand_verankert.INP");
  const std::regex stage(R"((\n Endaushub 1 \S+ \S+ \S+ )0 )");
  bs_e = std::regex_replace(bs_e, stage, "$013 ", std::regex_constants::format_first_only);
  ASSERT_NE(bs_e.find("\n Endaushub 1 "), std::string::npos);
  cases.push_back({"edition switched there and back", "spundwand_verankert", bs_e,
                   "button 11\n" + din2005 + "button 2\nbutton 11\n" + ec7 + "button 2\n"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir("tarno-app");
    const std::string input = dir.write(c.name + ".INP", c.file);
    const std::string script = dir.write("SETTINGS.script", c.events + save);

    const ProgramResult run = run_program(dir, dir.file(c.name), script);

    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), saved_form(c.file)));
  }
  TempDir dir("tarno-app");
  const std::string input = dir.write("spundwand_verankert.INP", bs_e);
  const ProgramResult run = run_program(
      dir, dir.file("spundwand_verankert"),
      dir.write("SETTINGS.script", "button 11\n" + din2005 + "button 2\n" + save));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("Aushubzustand 2 (Endaushub): BS-E wird LF 3"), std::string::npos)
      << run.output;
  EXPECT_FALSE(Bytes_Equal(Read_File_Bytes(input), saved_form(bs_e)))
      << "the switch alone moves the stage";
}

// The main sheet's button 12 opens the soil layers: the friction angle of the only layer of
// the anchored sheet-pile wall set to 33; confirmed and saved, the layer reaches down to 99 m
// with its level entered, and the soil-weight and water-pressure records are in the file again.
TEST(ProgramRun, SoilLayersFromTheMainSheetAreSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string name = "spundwand_verankert";
  const std::string input =
      dir.write(name + ".INP", Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
  // The sheet's view area starts at (61, 162); the friction angle of row 1 at content
  // (25 + 290, 180).
  const std::string script = dir.write(
      "LAYERS.script", "button 12\nclick 386 352\ntype 33\nkey enter\nbutton 1\n"
                       "button 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file(name), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.find(" 99.000000 99.000000 33.000000 19.000000 11.000000 "), std::string::npos)
      << saved.substr(0, 300);
  EXPECT_NE(saved.find("\n10 2 0 0 0 0 0 0 0 0 0\n"), std::string::npos);
  EXPECT_NE(saved.find("\n10 3 0 0 0 0 0 0 0 0 0\n"), std::string::npos);
}

// The main sheet's button 18 opens "Lager": a new row (z 1.0, fixed in all three degrees,
// spring constants 100), confirmed and saved with the wall as support 1.
TEST(ProgramRun, SupportsFromTheMainSheetAreSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string input = dir.write("WAND.INP", Read_File_Bytes(kExamples + "/baugrube/WAND.INP"));
  // The page's content starts at (156, 174); the new-row line of the empty table at content
  // (50, 238). Confirm is code 2.
  const std::string script = dir.write("SUPPORTS.script", "button 18\nclick 206 412\nbutton 2\n"
                                                          "button 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file("WAND"), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.find(" 0 1.000000 0.000000 100.000000 100.000000 100.000000 0.000000 0.000000 "
                       "100.000000 100.000000 100.000000 1 1 0 1 0 1 0\n"),
            std::string::npos)
      << saved.substr(0, 400);
}

// The main sheet's button 14 opens "Belastung": the area load of the anchored sheet-pile wall
// set to q 25; confirmed and saved, the record is in the file with its other values as they
// were (wall head, unlimited length -1, the two marker ints).
TEST(ProgramRun, LoadsFromTheMainSheetAreSavedWithTheWall) {
  TempDir dir("tarno-app");
  const std::string name = "spundwand_verankert";
  const std::string input =
      dir.write(name + ".INP", Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
  // The sheet's view area starts at (116, 198); q of area-load row 1 at content (140 + 542,
  // 200).
  const std::string script = dir.write(
      "LOADS.script", "button 14\nclick 808 408\ntype 25\nkey enter\nbutton 1\n"
                      "button 26\nbutton 28\nbutton 1\n");

  const ProgramResult run = run_program(dir, dir.file(name), script);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string saved = Read_File_Bytes(input);
  EXPECT_NE(saved.find("\n10 0 1 0 0 0 0 0 1 1 0\n10 0.0000 0.0000 -1.0000 25.0000 0.0000 "),
            std::string::npos);
}

// The check settings of the anchored sheet-pile wall (content of the page from (275, 68)) and
// the row of the check definitions at its foot (y 637): "Nachweisdefinitionen ..." at x 350,
// the picture button of the check editor at x 509, the load-structure editor's at x 539 and
// the list of actions from x 561.
namespace {

const std::string kVerankert = "spundwand_verankert";
// The title bar colour of a sheet.
constexpr unsigned kTitleBlue = 0x0A246A;

ProgramResult run_verankert(const TempDir& dir, const std::string& events, std::string* saved) {
  const std::string input = dir.write(
      kVerankert + ".INP", Read_File_Bytes(kExamples + "/" + kVerankert + "/" + kVerankert + ".INP"));
  const std::string script =
      dir.write("CHECKS.script", "button 20\n" + events + "button 2\nbutton 26\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file(kVerankert), script);
  *saved = Read_File_Bytes(input);
  return run;
}

}  // namespace

// Both buttons to the check definitions open the check editor "Verwaltung der Nachweise"
// (692 x 439 centred: its title bar at (200, 160) lies left of the check settings), which
// starts with its general settings as the wall brings no checks ("abbrechen", code 2).
// "Nachweisbearbeitung\nabbrechen" (code 8) returns to the check settings; confirmed and
// saved, the wall's file is the one saved by confirming the check settings alone.
TEST(ProgramRun, CheckEditorFromTheCheckSettingsReturnsToThem) {
  TempDir plain_dir("tarno-app");
  std::string plain;
  ASSERT_EQ(run_verankert(plain_dir, "", &plain).exit_code, 0);

  for (const char* button : {"click 350 637", "click 509 637"}) {
    TempDir dir("tarno-app");
    const std::string editor = dir.file("editor.png"), back = dir.file("back.png");
    std::string saved;
    const ProgramResult run = run_verankert(
        dir, std::string(button) + "\nbutton 2\nshot " + editor + "\nbutton 8\npause\nshot " +
                 back + "\n",
        &saved);

    ASSERT_EQ(run.exit_code, 0) << button << run.output;
    const Picture in_editor = read_png(editor), after = read_png(back);
    ASSERT_EQ(in_editor.width, 1050) << button;
    ASSERT_EQ(after.width, 1050) << button;
    EXPECT_EQ(in_editor.pixels[160 * 1050 + 200], kTitleBlue) << button;
    EXPECT_NE(after.pixels[160 * 1050 + 200], kTitleBlue) << button;
    EXPECT_EQ(after.pixels[38 * 1050 + 500], kTitleBlue) << button;
    EXPECT_EQ(saved, plain) << button;
  }
}

// The list of actions beside the load-structure button steps to the third action
// ("3: Verkehrslast"); the button opens "Verwaltung der Einwirkungen" on it, where its name
// (field at (710, 220)) becomes "Wind". The editor's confirmation (code 12) keeps the new
// name, as the main sheet's button 19 does, and the file is saved with it.
TEST(ProgramRun, LoadStructureEditorFromTheCheckSettingsOpensAtTheChosenAction) {
  TempDir dir("tarno-app");
  std::string saved;
  const ProgramResult run = run_verankert(
      dir, "click 600 637\nclick 600 637\nclick 539 637\nclick 710 220\ntype Wind\nbutton 12\n",
      &saved);

  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(saved.find("\n0x1 3 \xAEWind\xAF 3 0\n"), std::string::npos);
  EXPECT_EQ(saved.find("Verkehrslast"), std::string::npos);
}

// A partial-factor block that cannot be read refuses the calculation until the user saves
// its standard values (answering the question to overwrite); then the stage is calculated
// with them, and the document says so in its input chapter and at the head of its summary.
TEST(ProgramRun, RefusedPartialFactorsAreCalculatedOnlyAfterTheSaveAndTheDocumentSaysSo) {
  const std::string name = "spundwand_verankert";
  std::string bytes = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  const std::string field = " 1.350000e+00  1.000000e+00  1.200000e+00  1.500000e+00 ";
  const std::size_t at = bytes.find(field);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, field.size(), " nan  1.000000e+00  1.200000e+00  nan ");
  TempDir dir("tarno-app");
  dir.write("W.INP", bytes);
  const std::string script = dir.write(
      "RUN.script", "button 23\nbutton 26\nanswer yes\nbutton 23\nbutton 25\nbutton 28\n"
                    "click 588 385\nbutton 1\n");
  const ProgramResult run = finish_program(dir, start_program(dir, dir.file("W"), script), 60);
  EXPECT_NE(run.output.find("Fehler beim Lesen der Teilsicherheitsbeiwerte"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.exit_code, 0) << run.output;
  const PdfText text = Pdf_Text(dir.file("W_all.pdf"));
  ASSERT_TRUE(text.ok) << run.output;
  const char* const kStated =
      "Der Block der Teilsicherheitsbeiwerte in der Eingabedatei war nicht lesbar";
  std::size_t found = 0;
  for (std::size_t p = 0; (p = text.words.find(kStated, p)) != std::string::npos; ++p) ++found;
  EXPECT_EQ(found, 2u) << "the input chapter and the summary's head state it";
}

// Input the program refuses or cannot serve, each in the anchored example, calculated,
// printed and ended without saving: a refused partial-factor block ("nan": not calculated
// until the user saves its standard values), a load-structure int that is no number, a German annex file whose γM0 is
// no partial factor (the installation copied), a component folder that takes no file, an
// excavation depth of 1e4 and 1e6 m, and SIGTERM while a calculation of 999 m runs. Every
// run ends within seconds of its cause with its message and leaves the input file as it
// was. A run that failed never ends with 0 nor says "geschrieben"; a document calculated on
// stand-in values says which (in its input chapter and at the head of its summary) and rests
// no "Nachweis erfüllt" on a refused value.
TEST(ProgramRun, RefusedInputEndsWithItsMessageAndTheDocumentSaysWhatStoodIn) {
  struct Case {
    const char* what;
    const char* find;  // the first occurrence is replaced ("" for none)
    const char* replace;
    const char* message;  // in the run's output
    bool fails;           // the run ends with a failure and without "geschrieben"
    const char* document;  // in the document's text, twice; null: no document
    const char* annex = nullptr;  // the γM0 of the installation's German annex file
    bool read_only = false;       // the component's folder takes no file
    bool terminated = false;      // SIGTERM after the calculation started
  };
  const Case cases[] = {
      {"partial factors", " 1.350000e+00  1.000000e+00  1.200000e+00  1.500000e+00 ",
       " nan  1.000000e+00  1.200000e+00  nan ", "Fehler beim Lesen der Teilsicherheitsbeiwerte",
       true, nullptr},
      {"class word of an action", "\n0 2 11 1 0\n", "\n0 2 11 1 nan\n",
       "Fehler beim Lesen der Einwirkungen und Lastfälle", true, nullptr},
      {"text flag of a load case", "Wasserdruck\xAF 2 0\n", "Wasserdruck\xAF 2 inf\n",
       "Fehler beim Lesen der Einwirkungen und Lastfälle", true, nullptr},
      {"annex γM0 -1", "", "", "Die Datei des NAD \"Deutschland\"", false,
       "Die Datei des NAD \"Deutschland\" fehlt oder ist beschädigt", "-1"},
      {"annex γM0 0", "", "", "Die Datei des NAD \"Deutschland\"", false,
       "Die Datei des NAD \"Deutschland\" fehlt oder ist beschädigt", "0"},
      {"annex γM0 1e300", "", "", "Die Datei des NAD \"Deutschland\"", false,
       "Die Datei des NAD \"Deutschland\" fehlt oder ist beschädigt", "1e300"},
      {"read-only folder", "", "", "W_0.oli kann nicht angelegt werden", true, nullptr,
       nullptr, true},
      // Depths beyond the 999 m the program calculates are read errors of their line.
      {"excavation 1e4 m", " Endaushub 1 8.000000 ", " Endaushub 1 1e4 ",
       "Fehler beim Lesen der Eingabedatei in Zeile:", true, nullptr},
      {"excavation 1e6 m", " Endaushub 1 8.000000 ", " Endaushub 1 1e6 ",
       "Fehler beim Lesen der Eingabedatei in Zeile:", true, nullptr},
      // The signal's sheet follows the abandoned calculation; its end button ends the run.
      // Stage 2 excavated to 500 m: its foot search takes a while, long enough to be
      // signalled, and its foot lies above 999 m.
      {"SIGTERM", " Endaushub 1 8.000000 ", " Endaushub 1 500 ",
       "Die Berechnung wurde durch ein Signal abgebrochen.", false, nullptr, nullptr, false, true},
  };
  const std::string name = "spundwand_verankert";
  const std::string original = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  const std::string installed = std::getenv("TARNO_HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string input_bytes = original;
    if (c.find[0] != '\0') {
      const std::size_t at = input_bytes.find(c.find);
      ASSERT_NE(at, std::string::npos);
      input_bytes.replace(at, std::strlen(c.find), c.replace);
    }
    TempDir dir("tarno-app");
    ::chmod(dir.path().c_str(), 0777);  // the unprivileged run's folders below it
    std::filesystem::create_directory(dir.file("w"));
    const std::string input = dir.write("w/W.INP", input_bytes);
    const std::string script = dir.write(
        "RUN.script", c.terminated ? "button 23\nbutton 2\n"
                                   : "button 23\nbutton 25\nbutton 28\nclick 588 385\nbutton 1\n");
    RunAs who = RunAs::Tester;
    if (c.read_only) {
      ::chmod(input.c_str(), 0644);
      ::chmod(dir.file("w").c_str(), 0555);
      if (::geteuid() == 0) who = RunAs::Nobody;
    }
    if (c.annex != nullptr) {
      std::filesystem::copy(installed, dir.file("home"), std::filesystem::copy_options::recursive);
      const std::string nad = dir.file("home/DATA/NAD/Deutschland.NAD");
      std::string annex = Read_File_Bytes(nad);
      const std::string gamma = " EC3-1 Parameter\n 4 1.000000";
      ASSERT_NE(annex.find(gamma), std::string::npos);
      annex.replace(annex.find(gamma), gamma.size(), std::string(" EC3-1 Parameter\n 4 ") + c.annex);
      dir.write("home/DATA/NAD/Deutschland.NAD", annex);
      ::setenv("TARNO_HOME", dir.file("home").c_str(), 1);
    }
    const pid_t pid = start_program(dir, dir.file("w/W"), script, who);
    ::setenv("TARNO_HOME", installed.c_str(), 1);
    // The signal comes while the calculation runs: once the second stage has begun its list
    // (a fixed wait would miss a calculation that ends sooner).
    auto signalled = std::chrono::steady_clock::now();
    if (c.terminated) {
      const auto limit = signalled + std::chrono::seconds(60);
      while (!std::filesystem::exists(dir.file("w/W_1.oli")) &&
             std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ::kill(pid, SIGTERM);
      signalled = std::chrono::steady_clock::now();
    }
    const ProgramResult run = finish_program(dir, pid, 60);
    if (c.terminated) {
      EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(20))
          << "the calculation ends on the signal, not at its end";
    }
    ::chmod(dir.file("w").c_str(), 0777);
    if (run.exit_code == kCouldNotDrop) GTEST_SKIP() << "cannot run as an unprivileged user here";
    const std::string& output = run.output;  // the boxes in UTF-8

    EXPECT_NE(run.exit_code, -1) << "the run must end by itself within the limit";
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), input_bytes));
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
    if (c.fails) {
      EXPECT_NE(run.exit_code, 0) << output;
    }
    if (c.fails || c.terminated) {
      EXPECT_EQ(output.find("geschrieben"), std::string::npos) << output;
    }
    if (c.read_only) {
      EXPECT_EQ(output.find("W_1.oli"), std::string::npos) << "no stage after a list failed";
      EXPECT_EQ(output.find("Fehler beim Schreiben der Fehlermeldung"), std::string::npos) << output;
      std::size_t boxes = 0;
      for (std::size_t at = 0; (at = output.find("kann nicht angelegt werden", at)) != std::string::npos; ++at)
        ++boxes;
      EXPECT_EQ(boxes, 1u) << output;
    }
    if (c.document != nullptr) {
      const PdfText text = Pdf_Text(dir.file("w/W_all.pdf"));
      ASSERT_TRUE(text.ok);
      std::size_t found = 0;
      for (std::size_t at = 0; (at = text.words.find(c.document, at)) != std::string::npos; ++at)
        ++found;
      EXPECT_EQ(found, 2u) << "the input chapter and the summary's head state it";
    }
  }
}

namespace {

// The cantilever bored-pile example (clay 3 m over sand phi 35, excavated to 4 m, Blum) with
// its surcharge behind the wall head replaced by q on the excavation floor ("Aushubsohle",
// in front of the wall) from the wall over `length` m (-1: without length), of a permanent
// or a variable action. The whole calculation, its first stage's list as text.
struct FrontLoadRun {
  double z_0 = 0.0, t_1 = 0.0;
  std::string characteristic;  // the chapter "Charakteristische Erddrucklasten"
};

FrontLoadRun run_front_load(double length, double q, bool permanent) {
  FrontLoadRun r;
  const std::string name = "bohrpfahlwand_kragarm";
  std::string input = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = input.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(input.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) input.replace(at, from.size(), to);
  };
  char ints[64], values[96];
  std::snprintf(ints, sizeof ints, "\n10 0 0 %d 0 0 0 0 1 1 0\n", length < 0.0 ? 0 : 1);
  std::snprintf(values, sizeof values, "\n10 0.0000 0.0000 %.4f %.4f 0.0000", length, q);
  replace("\n10 0 1 0 0 0 0 0 1 1 0\n", ints);
  replace("\n10 0.0000 0.0000 -1.0000 10.0000 0.0000", values);
  if (permanent) replace("0x1 3 \xAEVerkehrslast\xAF 3 0\n0 2 11 1 0\n",
                         "0x0 3 \xAEVerkehrslast\xAF 3 0\n0 1 1 1 0\n");
  TempDir dir("tarno-app");
  dir.write("w/W.INP", input);
  const ProgramResult run =
      run_program(dir, dir.file("w/W"), dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n"));
  EXPECT_EQ(run.exit_code, 0) << run.output;
  const PdfText text = Print_List_Pdf_Text(dir.file("w/W_0.oli"));
  EXPECT_TRUE(text.ok);
  std::smatch m;
  if (std::regex_search(text.words, m,
                        std::regex(R"(Theoretischer Fußpunkt bei: z0 = ([0-9.]+) m, theoretische Einbindetiefe t1 = ([0-9.]+))"))) {
    r.z_0 = std::stod(m[1].str());
    r.t_1 = std::stod(m[2].str());
  }
  const std::size_t from = text.words.find("Charakteristische Erddrucklasten");
  const std::size_t to = text.words.find("Nachweis des Erdwiderlagers", from);
  if (from != std::string::npos) r.characteristic = text.words.substr(from, to - from);
  return r;
}

// The rows (z, e_ph) of the load case's own table of earth resistance in the characteristic
// chapter: the second "Erdwiderstand" there (the first is the soil's).
std::vector<std::pair<double, double>> front_load_resistance(const std::string& chapter) {
  std::vector<std::pair<double, double>> rows;
  const std::size_t first = chapter.find("\nErdwiderstand\n");
  const std::size_t at = chapter.find("\nErdwiderstand\n", first + 1);
  if (first == std::string::npos || at == std::string::npos) return rows;
  std::istringstream lines(chapter.substr(at, chapter.find("Horizontaler", at) - at));
  const std::regex row(R"(^ ?(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)$)");
  std::smatch m;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, m, row)) rows.emplace_back(std::stod(m[1].str()), std::stod(m[4].str()));
  return rows;
}

}  // namespace

// A load on the excavation floor in front of the wall raises the earth resistance by what an
// unbounded load of its intensity adds, K_pph q (hand value: the surcharge coefficient of an
// unbounded load, constant over the depth in the one sand layer below the excavation), and
// only down to where the slip surface from its far edge reaches the wall: a 3 m strip from
// the wall adds that ordinate from the excavation level to 3 m tan(theta_p) below it and
// nothing deeper, so the wall embedded for it is never shorter than for the unbounded load
// (it once was 0.71 m for the unbounded load's 1.29 m: the strip's whole load spread over
// the height between its crossing lines). The load never acts behind the wall (the unbounded
// load once loaded the active side from the excavation level down and lengthened the wall),
// and as a variable action it counts with 0 (DIN 1054: a favourable variable action): the
// wall is the one without it.
TEST(ProgramRun, LoadInFrontOfTheWallResistsAtMostAsAnUnboundedLoad) {
  const FrontLoadRun none = run_front_load(-1.0, 0.0, true);
  const FrontLoadRun unbounded = run_front_load(-1.0, 20.0, true);
  const FrontLoadRun strip = run_front_load(3.0, 20.0, true);
  const FrontLoadRun variable = run_front_load(3.0, 20.0, false);
  ASSERT_GT(none.t_1, 0.0);
  ASSERT_GT(unbounded.t_1, 0.0);
  ASSERT_GT(strip.t_1, 0.0);

  EXPECT_LT(unbounded.t_1, none.t_1);
  EXPECT_GE(strip.t_1, unbounded.t_1);
  EXPECT_LE(strip.t_1, none.t_1);
  EXPECT_DOUBLE_EQ(variable.t_1, none.t_1);
  EXPECT_DOUBLE_EQ(variable.z_0, none.z_0);

  // The unbounded load: K_pph q from the excavation level to the foot, no active pressure.
  // Hand value (DIN 4085:2017 Gl.(42), curved slip surfaces, vertical wall, level ground):
  // K_pph = K_p (1 - 1.33 δ)^(0.08 + 2.37 φ) cos δ with φ = 35°, δ = -φ/3 (the example's
  // passive setting) in radians and K_p = tan²(45° + φ/2) = 3.690: K_pph = 5.212, so
  // e_ph = 5.212 x 20 = 104.24 kN/m².
  const double phi = 35.0 * std::numbers::pi / 180.0, delta = -phi / 3.0;
  const double k_p = std::pow(std::tan(std::numbers::pi / 4.0 + phi / 2.0), 2.0);
  const double k_pph = k_p * std::pow(1.0 - 1.33 * delta, 0.08 + 2.37 * phi) * std::cos(delta);
  EXPECT_NEAR(k_pph, 5.212, 5e-4);
  const auto e_unbounded = front_load_resistance(unbounded.characteristic);
  ASSERT_GE(e_unbounded.size(), 2u) << unbounded.characteristic;
  const auto [z_top, k_q] = e_unbounded[e_unbounded.size() - 2];
  EXPECT_DOUBLE_EQ(z_top, 4.0);
  EXPECT_NEAR(k_q, k_pph * 20.0, 0.006);
  EXPECT_DOUBLE_EQ(e_unbounded.back().first, unbounded.z_0);
  EXPECT_DOUBLE_EQ(e_unbounded.back().second, k_q);
  EXPECT_EQ(unbounded.characteristic.find("Flächenlast"), std::string::npos)
      << unbounded.characteristic;

  // The strip: the same ordinate, ending above the foot.
  const auto e_strip = front_load_resistance(strip.characteristic);
  ASSERT_GE(e_strip.size(), 2u) << strip.characteristic;
  EXPECT_DOUBLE_EQ(e_strip[e_strip.size() - 2].first, 4.0);
  EXPECT_DOUBLE_EQ(e_strip[e_strip.size() - 2].second, k_q);
  EXPECT_DOUBLE_EQ(e_strip.back().second, k_q);
  EXPECT_GT(e_strip.back().first, 4.0);
  EXPECT_LT(e_strip.back().first, strip.z_0);
  EXPECT_EQ(strip.characteristic.find("Flächenlast"), std::string::npos);
  EXPECT_EQ(front_load_resistance(variable.characteristic).size(), 0u);
}
