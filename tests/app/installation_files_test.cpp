// The program on a damaged installation: a file of the installation missing, cut short or
// damaged never changes a result or drops a chapter in silence. Each case runs the anchored
// sheet-pile example on a copy of the installation with one file changed, calculates,
// prints and ends; the box names the file, and a document that would lack a check, a
// chapter or a table is refused instead of being announced as written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program_process.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/pdf_text.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

// What is done to the installation's file.
enum class Damage { Removed, CutAtHalf, CutBefore };

}  // namespace

TEST(InstallationFiles, DamagedFileGivesItsBoxAndNeverASilentlyWeakerDocument) {
  struct Case {
    const char* file;  // below the installation
    Damage damage;
    const char* before;   // CutBefore: the file ends before this text
    const char* message;  // in the run's output (boxes: their lines, indented by two)
    bool fails;           // no document: exit non-zero, nothing "geschrieben"
    const char* document = nullptr;  // otherwise: in the document, twice (input chapter, summary)
    bool new_wall = false;           // the component has no input file yet
  };
  const Case cases[] = {
      // The catalogue cut at half lacks the wall-steel check 211 of DIN EN 1993-1: the
      // document once went without it while its head named the standard.
      {"nach0081.def", Damage::CutAtHalf, nullptr,
       "Berechnung nicht möglich:\n  Der Nachweiskatalog kennt die Nachweisart 211\n"
       "  (DIN EN 1993-1 Tragfähigkeit) nicht.",
       true},
      // The German annex set cut before its steel section: once read as whole, with the
      // program's own γM0 in place of the file's.
      {"DATA/NAD/Deutschland.NAD", Damage::CutBefore, "\n#EC3",
       "Die Datei des NAD \"Deutschland\"\n  fehlt oder ist beschädigt.", false,
       "Die Datei des NAD \"Deutschland\" fehlt oder ist beschädigt"},
      // The print selection's defaults: without them every chapter was off (3 pages of 76).
      {"S0000081.PSL", Damage::Removed, nullptr,
       "Steuerdatei (Druckausgabe)\n  nicht vorhanden !!!\n  S0000081.PSL", true},
      {"L0000081.PSL", Damage::Removed, nullptr, "Steuerdatei (Druckausgabe)\n  nicht vorhanden !!!",
       true},
      // The formats of the result tables damaged part-way: once a console line alone.
      {"TRUVTAB.DEF", Damage::CutAtHalf, nullptr, "Fehler beim Lesen\n  der Datei TRUVTAB.DEF !!!",
       true},
      // A new wall without the installation's template: once a console line alone.
      {"LEER_001.INP", Damage::Removed, nullptr,
       "LEER_001.INP' kann nicht geoeffnet werden.\n"
       "  Ohne diese Vorlage kann die Eingabedatei des Bauteils nicht angelegt werden.",
       true, nullptr, true},
  };
  const std::string name = "spundwand_verankert";
  const std::string input_bytes = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  const std::string installed = std::getenv("TARNO_HOME");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir("tarno-app");
    const std::string home = dir.file("home");
    std::filesystem::copy(installed, home, std::filesystem::copy_options::recursive);
    const std::string file = home + "/" + c.file;
    const std::string original = Read_File_Bytes(file);
    ASSERT_FALSE(original.empty());
    if (c.damage == Damage::Removed) {
      std::filesystem::remove(file);
    } else {
      const std::size_t at =
          c.damage == Damage::CutAtHalf ? original.size() / 2 : original.find(c.before);
      ASSERT_NE(at, std::string::npos);
      dir.write("home/" + std::string(c.file), original.substr(0, at));
    }
    const std::string input = dir.file("W.INP");
    if (!c.new_wall) dir.write("W.INP", input_bytes);
    // Calculate, print, and end without saving.
    const std::string script =
        dir.write("RUN.script", "button 23\nbutton 25\nbutton 28\nclick 588 385\nbutton 1\n");

    ::setenv("TARNO_HOME", home.c_str(), 1);
    const ProgramResult run = run_program(dir, dir.file("W"), script);
    ::setenv("TARNO_HOME", installed.c_str(), 1);

    EXPECT_NE(run.exit_code, -1) << "the run must end by itself";
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    if (c.new_wall) {
      EXPECT_FALSE(std::filesystem::exists(input)) << "no input file from nothing";
    } else {
      EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), input_bytes));
    }
    const std::string pdf = dir.file("W_all.pdf");
    if (c.fails) {
      EXPECT_NE(run.exit_code, 0) << run.output;
      EXPECT_EQ(run.output.find("geschrieben"), std::string::npos) << run.output;
      EXPECT_FALSE(std::filesystem::exists(pdf));
      continue;
    }
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const PdfText text = Pdf_Text(pdf);
    ASSERT_TRUE(text.ok);
    std::size_t found = 0;
    for (std::size_t at = 0; (at = text.words.find(c.document, at)) != std::string::npos; ++at)
      ++found;
    EXPECT_EQ(found, 2u) << "the input chapter and the summary's head state it";
  }
}
