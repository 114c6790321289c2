// Table formats: the definition-file reader, the registry, the line rules and the exact
// "#SHOWTABLE" head and end the writer emits; the checked formats of a user-editable file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/checked_format.h"
#include "base/print_gaps.h"
#include "feview/beam_table_formats.h"
#include "feview/table_format.h"
#include "platform/winlib/backend.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

const std::string kFixture =
    "#T\n"
    " 1 0 0\n"
    " Titel\n"
    "0 0\n"
    "0 0\n"
    "2 10 20\n"
    "-1 0 0 0 0 0 0\n"
    "%d\n";

class TableFormats : public ::testing::Test {
 protected:
  TempDir dir{"formats"};
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
  // What the reading writes on standard output; `result` is what it must return (-1 for a
  // file with a refused entry).
  std::string load(const std::string& text, int result = 1) {
    const std::string path = dir.write("a.def", text);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(TableFormat::addTableFormatFromFILE(path.c_str()), result);
    return ::testing::internal::GetCapturedStdout();
  }
  // What a writer call leaves in a file.
  template <class Fn>
  std::string written(Fn fn) {
    const std::string path = dir.file("out.txt");
    std::FILE* f = std::fopen(path.c_str(), "w");
    fn(f);
    std::fclose(f);
    std::FILE* r = std::fopen(path.c_str(), "r");
    std::string s;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, r)) > 0) s.append(buf, n);
    std::fclose(r);
    return s;
  }
};

TEST_F(TableFormats, FixtureEntryWritesTheExactHeadAndEnd) {
  EXPECT_EQ(load(kFixture), "");
  TableFormat* f = TableFormat::findTableFormat("T");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->rowFormatCount, 1);
  EXPECT_EQ(written([&](std::FILE* out) { EXPECT_EQ(f->writeShowTable(out, 0), 1); }),
            "\n#SHOWTABLE\n 1 0 0\n Titel\n 0 0\n -1 0 2 0 0 0 0 0 0 0 0\n 10.000000 20.000000\n");
  EXPECT_EQ(written([&](std::FILE* out) { EXPECT_EQ(f->writeEndOfText(out), 1); }),
            "#END_OF_TEXT\n");
  EXPECT_EQ(written([&](std::FILE* out) { EXPECT_TRUE(f->writeRow(0, out, 42)); }), "42\n");
  EXPECT_FALSE(f->writeRow(1, stdout, 42));
  EXPECT_EQ(TableFormat::findTableFormatNumbered("", 0), nullptr);
}

TEST_F(TableFormats, LinesLocatorsAndVisibility) {
  const std::string entry =
      "#L\n"
      " 1 1 2 0 12 23\n"
      "\x03\x03 Objekt %s\n"                                 // hidden until formatted
      " Zeile eins\\\n zwei\n"                                 // continued: two lines
      " kurz\x03\x03 sehr viel laengerer Text %d\n"
      " bleibt\n"
      "1 1\n"
      " Kopf\n"
      " [m]\n"
      "0 2\n"
      "\x03\x03 min %.2f\n"
      "\x03\x03 max %.2f\n"
      "1 5\n"
      "-1 -1 0 0 0 0 0 2 0x4004 2\n"
      "%c %8.3f\n"
      "%8.3f\n";
  EXPECT_EQ(load(entry), "");
  TableFormat* f = TableFormat::findTableFormat("L");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->flags, 16388);
  EXPECT_EQ(f->trailer, 2);
  EXPECT_EQ(f->rowFormatCount, 2);

  // Locator 12: line 1 of block 1, which does not exist; 23: line 2 of block 2 — false.
  int block = 0, line = 0;
  EXPECT_FALSE(TableFormat::locate(f, 1, &block, &line));
  EXPECT_FALSE(TableFormat::locate(f, 2, &block, &line));
  block = 2;
  line = 1;
  EXPECT_TRUE(TableFormat::locate(f, 0, &block, &line));  // 0: the caller's default place
  EXPECT_FALSE(TableFormat::locate(nullptr, 0, &block, &line));

  // The continued line counts twice; the hidden one not at all.
  EXPECT_EQ(f->countTitleLines(0), 0);
  EXPECT_EQ(f->countTitleLines(1), 2);

  // A longer text moves to a buffer of its own; a later shorter one is copied into it.
  TableFormatLine& moving = f->titleLines[2][0];
  const char* in_place = moving.text;
  ASSERT_TRUE(f->formatLine(2, 0, 12345));
  EXPECT_STREQ(moving.text, " sehr viel laengerer Text 12345");
  const char* own = moving.text;
  EXPECT_NE(own, in_place);
  ASSERT_TRUE(f->formatLine(2, 0, 7));
  EXPECT_EQ(moving.text, own);
  EXPECT_STREQ(moving.text, " sehr viel laengerer Text 7");

  // No format: succeeds and keeps the text. Wrong argument kind: false, text unchanged.
  EXPECT_TRUE(f->formatLine(2, 1, 1.5));
  EXPECT_STREQ(f->titleLines[2][1].text, " bleibt");
  EXPECT_FALSE(f->formatLine(2, 0, "x"));
  EXPECT_STREQ(moving.text, " sehr viel laengerer Text 7");
  EXPECT_FALSE(f->formatLine(3, 0, 1));
  EXPECT_FALSE(f->formatLine(2, 5, 1));

  ASSERT_TRUE(f->formatLine(0, 0, "Wand"));
  ASSERT_TRUE(f->formatFootLine(1, 0, -1.234));
  ASSERT_TRUE(f->formatFootLine(1, 1, 5.0));
  EXPECT_EQ(written([&](std::FILE* out) {
              f->writeShowTable(out, 0);
              f->writeRow(0, out, 'A', 1.5);
              f->writeEndOfText(out);
            }),
            "\n#SHOWTABLE\n 1 2 2\n Objekt Wand\n Zeile eins\n zwei\n sehr viel laengerer Text 7\n"
            " bleibt\n 1 1\n -1 -1 1 0 0 0 0 0 0 2 2\n 5.000000\n Kopf\n [m]\n"
            "A    1.500\n min -1.23\n max 5.00\n#END_OF_TEXT\n");
  EXPECT_STREQ(f->rowFormat(1), "%8.3f");
  EXPECT_STREQ(f->rowFormat(2), "");

  // All title lines invisible: " 0 0 0".
  for (int b = 0; b < 3; ++b)
    for (std::size_t k = 0; k < f->titleLines[b].size(); ++k) f->clearLine(b, static_cast<int>(k));
  EXPECT_EQ(written([&](std::FILE* out) { f->writeTitleBlocks(out); }), " 0 0 0\n");
}

TEST_F(TableFormats, RefusedEntriesStopTheReadingAndKeepTheEarlierOnes) {
  struct Case {
    std::string text;
    std::string message;
  } const cases[] = {
      {kFixture + kFixture, "Fehler bei TableFormat::addTableFormatFromFILE: \"#T\"\n"},
      {kFixture + "stray line\n" + "#U\n", "Fehler bei TableFormat::addTableFormatFromFILE: \"stray line\"\n"},
      // Formats the checker refuses: %n, *, a wrong letter; counts out of bounds.
      {kFixture + "#N\n 1 0 0\n\x03\x03%n\n0 0\n0 0\n0\n-1 0 0 0 0 0 0\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n0\n-1 0 0 0 0 0 0\n%*d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 101 0 0\n", "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n -1 0 0\n0 0\n0 0\n0\n-1 0 0 0 0 0 0\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n1000000\n", "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      // Head numbers the print list would refuse: column positions that are no finite
      // number or beyond 1e9, layout numbers and the trailer beyond 1e9.
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n2 10 inf\n-1 0 0 0 0 0 0\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n2 nan 10\n-1 0 0 0 0 0 0\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n1 1e39\n-1 0 0 0 0 0 0\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n1 1.5e23\n-1 0 0 0 0 0 0\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n0\n-1 3000000000 0 0 0 0 0\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n0\n-1 0 0 0 0 0 0 1 0 2000000000\n%d\n",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
      // The last line without its line feed.
      {kFixture + "#N\n 0 0 0\n0 0\n0 0\n0\n-1 0 0 0 0 0 0\n%d",
       "Fehler bei TableFormat::addTableFormatFromFILE: \"#N\"\n"},
  };
  for (const Case& c : cases) {
    Reset_All_State();
    EXPECT_EQ(load(c.text, -1), c.message);
    EXPECT_NE(TableFormat::findTableFormat("T"), nullptr);
    EXPECT_EQ(TableFormat::findTableFormat("N"), nullptr);
    EXPECT_EQ(TableFormat::findTableFormat("U"), nullptr);
  }
  EXPECT_EQ(TableFormat::addTableFormatFromFILE(dir.file("missing.def").c_str()), 0);
}

TEST_F(TableFormats, LoadingTheBeamFormatsOncePerRun) {
  TempDir empty{"prog"};
  const char* home = std::getenv("TARNO_HOME");
  const std::string previous = home != nullptr ? home : "";
  setenv("TARNO_HOME", empty.path().c_str(), 1);
  Winlib_Reset();
  EXPECT_EQ(Load_TRUV3D_Table_Formats(), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "Die Datei TRUVTAB.DEF kann nicht ge\x94" "ffnet werden !!!");
  EXPECT_EQ(Load_TRUV3D_Table_Formats(), 1);
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
  // The print lacks the result tables: it is noted as a gap of the print.
  EXPECT_EQ(Print_Gaps(), std::vector<std::string>{"TRUVTAB.DEF"});

  // Damaged behind its first entry: the read error's box, the entry before the damage kept,
  // and the gap noted (the damage was once a console line alone).
  Reset_All_State();
  Winlib_Reset();
  empty.write("TRUVTAB.DEF", kFixture + "#N\n 101 0 0\n");
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Load_TRUV3D_Table_Formats(), 1);
  ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines, (std::vector<std::string>{"Fehler beim Lesen",
                                                               "der Datei TRUVTAB.DEF !!!"}));
  EXPECT_NE(TableFormat::findTableFormat("T"), nullptr);
  EXPECT_EQ(Print_Gaps(), std::vector<std::string>{"TRUVTAB.DEF"});

  Reset_All_State();
  Winlib_Reset();
  empty.write("TRUVTAB.DEF", kFixture);
  EXPECT_EQ(Load_TRUV3D_Table_Formats(), 1);
  ASSERT_NE(TableFormat::findTableFormat("T"), nullptr);
  EXPECT_TRUE(Print_Gaps().empty());
  empty.write("TRUVTAB.DEF", "#X\n" + kFixture.substr(3));
  EXPECT_EQ(Load_TRUV3D_Table_Formats(), 1);  // read once: the changed file is not read again
  EXPECT_EQ(TableFormat::findTableFormat("X"), nullptr);
  if (home != nullptr)
    setenv("TARNO_HOME", previous.c_str(), 1);
  else
    unsetenv("TARNO_HOME");
  Winlib_Reset();
}

TEST(CheckedFormat, ConversionsMatchTheirArguments) {
  char out[64] = "unchanged";
  struct Case {
    const char* format;
    bool ok;
    const char* result;
  } const cases[] = {
      {"%d|%8.3lf|%s|%c|%%|%-4x|%G", true, "7|   1.500|ab|A|%|ff  |1E+06"},
      {"%n", false, nullptr},   {"%*d", false, nullptr}, {"%p", false, nullptr},
      {"%ld", false, nullptr},  {"%q", false, nullptr},  {"%", false, nullptr},
  };
  for (const Case& c : cases) {
    const bool ok = Format_Checked(c.format, {7, 1.5, "ab", 'A', 255, 1e6}, out, sizeof out);
    EXPECT_EQ(ok, c.ok) << c.format;
    if (c.ok) {
      EXPECT_STREQ(out, c.result);
    }
  }
  // Count and kind must match exactly.
  EXPECT_FALSE(Format_Checked("%d %d", {1}, out, sizeof out));
  EXPECT_FALSE(Format_Checked("%d", {1, 2}, out, sizeof out));
  EXPECT_FALSE(Format_Checked("%f", {1}, out, sizeof out));
  EXPECT_FALSE(Format_Checked("%s", {1.0}, out, sizeof out));
  EXPECT_STREQ(out, "7|   1.500|ab|A|%|ff  |1E+06");
  // A value rounded to zero prints without its sign, in a field of the same width.
  struct Zero {
    const char* format;
    double value;
    const char* result;
  };
  for (const Zero& z : {Zero{"%6.2f", -0.001, "  0.00"}, Zero{"%.2f", -0.004, "0.00"},
                        Zero{"%-6.2f|", -0.0, "0.00  |"}, Zero{"%e", -0.0, "0.000000e+00"},
                        Zero{"%6.2f", -0.005, " -0.01"}, Zero{"%f", -HUGE_VAL, "-inf"},
                        Zero{"%+.1f", -0.01, "0.0"}}) {
    EXPECT_TRUE(Format_Checked(z.format, {z.value}, out, sizeof out));
    EXPECT_STREQ(out, z.result) << z.format << " " << z.value;
  }
  char small[5];
  EXPECT_TRUE(Format_Checked("%s", {"abcdefgh"}, small, sizeof small));
  EXPECT_STREQ(small, "abcd");
}

}  // namespace
