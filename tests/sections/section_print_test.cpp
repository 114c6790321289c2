// The print-list pages of imported sections: the thin-walled figure with its point and line
// tables, the values table of thick-walled sections and the choice among the marked ones.
#include "sections/section_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "import_fixture.h"
#include "platform/text/cp850.h"
#include "printlist/golden.h"
#include "sections/dwqb_model.h"
#include "sections/library.h"

namespace {

using SectionPrint = ImportTest;

// A 10 x 20 cm rectangle of four lines 1 cm thick, nodes at its corners.
std::string rectangle_text(const std::string& name, const std::string& tail = "") {
  return "\nOBJECT\n1 0 1\n" + Framed24(name) +
         "\nNODES 4\n1 0 0\n2 10 0\n3 10 20\n4 0 20\nLINES 4\n1 1 2 1\n2 2 3 1\n3 3 4 1\n"
         "4 4 1 1\n" +
         tail;
}

std::string thin(const ImportedSection* s, int flags) {
  return golden::Record([s, flags](FILE* f) { Print_Thin_Walled_Section(f, s, flags); });
}

// The lines of the figure's head after "#SHOWGRAFIC" and the title.
std::string line_after(const std::string& text, const std::string& marker, int skip = 0) {
  std::size_t at = text.find(marker);
  if (at == std::string::npos) return "";
  at += marker.size();
  for (int k = 0; k < skip; ++k) at = text.find('\n', at) + 1;
  return text.substr(at, text.find('\n', at) - at);
}

// The enlargement a solves (W + a)(H + a) = 1.5 W H: a² + (W + H) a - W H / 2 = 0 with
// W = 11, H = 21 (the rectangle widened by its 1 cm walls), a = 3.2743; W / H < 7/9 makes
// the figure 9 cm high and 9 (W + a) / (H + a) = 5.2925 cm wide, the margin 1.5 cm more.
TEST_F(SectionPrint, RectangleFigureSizeAndWindow) {
  const ImportedSection* s = put(1, "Rahmen", rectangle_text("Rahmen"));
  const double w = 11.0, h = 21.0;
  const double a = (-(w + h) + std::sqrt((w + h) * (w + h) + 2.0 * w * h)) / 2.0;
  ASSERT_NEAR(a, 3.274, 5e-4);
  ASSERT_NEAR((w + a) * (h + a), 1.5 * w * h, 1e-9);
  const double fw = 9.0 * (w + a) / (h + a);

  const std::string printed = thin(s, 0);
  const std::string head = printed.substr(0, printed.find("20 11\n"));
  char want[200];
  std::snprintf(want, sizeof want, "0 0 0\n%d\n%f %f %f %f\n", static_cast<int>(1710 * fw * 9.0),
                (5.0 + (w + a) / 2) * 10, (5.0 - (w + a) / 2) * 10, (10.0 + (h + a) / 2) * 10,
                (10.0 - (h + a) / 2) * 10);
  EXPECT_NE(head.find(want), std::string::npos) << head;
  EXPECT_EQ(line_after(printed, "#SETMARGINS\n"), "257 " + std::to_string(fw + 1.5) + " 0");

  Set_Section_Figure_Factor(1000);
  EXPECT_EQ(line_after(thin(s, 0), "Typ: dünnwandig\n"_cp, 1),
            std::to_string(static_cast<int>(1000 * fw * 9.0)));
}

// The whole page of the rectangle with its centroid (5, 10): figure, centroid arrows, both
// tables (tests/fixtures/sections/rahmen.oli, its figure checked in the rendered list).
TEST_F(SectionPrint, ThinWalledPageByteForByte) {
  const ImportedSection* s =
      put(1, "Rahmen", rectangle_text("Rahmen", "VALUES\n.EY_ 5\n.EZ_ 10\n"));
  const std::string printed = thin(s, 0);
  if (const char* out = std::getenv("TARNO_GOLDEN_OUT")) Write_File_Bytes(out, printed);
  EXPECT_BYTES(printed, Read_File_Bytes(Fixture_Path("sections", "rahmen.oli")));
}

TEST_F(SectionPrint, TitleAndCentroidMarksFollowFlagsAndValues) {
  const ImportedSection* plain = put(1, "Rahmen", rectangle_text("Rahmen"));
  const ImportedSection* centred =
      put(1, "Rahmen", rectangle_text("Rahmen", "VALUES\n.EY_ 5\n.EZ_ 10\n"));

  const std::string untitled = thin(centred, 4);
  EXPECT_NE(untitled.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n"), std::string::npos);
  EXPECT_EQ(untitled.find("Sonderquerschnitt"), std::string::npos);
  EXPECT_EQ(golden::Count(untitled, "#SETYPOS\n256 1.0\n"), 0);
  EXPECT_EQ(golden::Count(thin(centred, 0), "#SETYPOS\n256 1.0\n"), 1);

  EXPECT_EQ(golden::Count(untitled, " 6 0.04\n"), 2);
  EXPECT_EQ(golden::Count(untitled, "«m»"_cp), 1);
  EXPECT_EQ(golden::Count(untitled, "«n»"_cp), 1);
  EXPECT_EQ(golden::Count(untitled, "«S»"_cp), 1);
  // Without the centroid neither arrows nor its mark.
  const std::string bare = thin(plain, 0);
  EXPECT_EQ(golden::Count(bare, " 6 0.04\n"), 0);
  EXPECT_EQ(golden::Count(bare, "«S»"_cp), 0);
  EXPECT_EQ(golden::Count(bare, " Global_Node_Mask\n"), 4);
}

TEST_F(SectionPrint, UnreadableThinWalledSectionsPrintNothing) {
  const std::string head = "\nOBJECT\n1 0 1\n" + Framed24("T") + "\n";
  const std::string cases[] = {
      head + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 1\n",  // missing node
      head + "NODES 2\n1 0 0\n2 10 0\n",                    // no lines
      head + "NODES 3\n1 0 0\n2 10 0\n",                    // text ends early
      head + "NODES 101\n1 0 0\n",                          // beyond the limit
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(thin(put(1, "T", text), 0), "");
  }
}

// The thick-walled table prints the stored angle as it is (0.50 °) and the section moduli
// as absolute values; missing values are left out.
TEST_F(SectionPrint, ThickWalledValuesTable) {
  const ImportedSection* s = put(2, "Block",
                                 "\nOBJECT\n2 0 1\n" + Framed24("Block") +
                                     "\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n"
                                     "VALUES\n.A__ 12.5\n.ALF 0.5\n.I22 3\n.W1- -7.25\n");
  const std::string printed = golden::Record([s](FILE* f) { Print_Thick_Walled_Section(f, s); });
  const std::string want =
      "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Block                   \n"
      " importiert aus dem Programm ╬H╬_QJ-SEKO╬r,  Typ: dickwandig (ohne Abbildung)\n"
      " 1 0 -1 -1 0\n Kennwerte\n"
      "     Querschnittsfläche         A   =        12.50 cm╬/2╬r\n"
      "     Hauptachsenwinkel          ║   =         0.50 °\n"
      "     Trägheitsmoment            I╬\\Ë╬r  =         3.00 cm╬/4╬r\n"
      "     Widerstandsmoment          W┴- =         7.25 cm╬/3╬r\n"
      "#END_OF_TEXT\n"_cp;
  EXPECT_BYTES(printed, want);
}

TEST_F(SectionPrint, MarkedSectionsInStoreOrderByKind) {
  ImportedSection* thick = put(2, "Block", "\nOBJECT\n2 0 1\n" + Framed24("Block") + "\n");
  ImportedSection* skipped = put(1, "Weg", rectangle_text("Weg"));
  ImportedSection* frame = put(1, "Rah\xAEmen\xAF", rectangle_text("Rahmen"));
  Mark_Section_For_Print(thick);
  Mark_Section_For_Print(frame);
  (void)skipped;
  const std::string printed = golden::Record([](FILE* f) { Print_Imported_Sections_Plain(f); });
  EXPECT_EQ(printed, golden::Record([thick](FILE* f) { Print_Thick_Walled_Section(f, thick); }) +
                         golden::Record([frame](FILE* f) { Print_Section_Plain(f, frame); }));
  EXPECT_EQ(printed.find("Weg"), std::string::npos);
  // The name passes as a user text: no frame bytes inside the print list's own frames.
  EXPECT_NE(printed.find(" Sonderquerschnitt: Rah<men>"), std::string::npos);
}

// A tee of 1 cm walls: flange (0,0)-(10,0), web from (5,0) down to (5,10), and a line of
// another kind (i = 1) that the extended form leaves out. Its outline is 10 cm wide and
// 10.5 cm high (the web ends on the flange's middle line).
std::string tee_text(const std::string& newlines_tail = " -1\n", const std::string& values = "") {
  return "\nOBJECT\n1 0 1\n" + Framed24("Tee") +
         "\nNODES 4\n1 0 0\n2 10 0\n3 5 0\n4 5 10\nLINES 3\n1 1 3 1\n2 3 2 1\n3 3 4 1\n"
         "\nNEWLINES\n1 1 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 3 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
         "9 1 4 0 0 1 1 0 1 0 0 0 0 1 0 0 0\n3 3 4 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n" +
         newlines_tail + values;
}

const std::string kTeeValues =
    "VALUES\n.A__ 20\n.EY_ 5\n.EZ_ 2.5\n.ALF 0.5\n.YM_ 5\n.ZM_ 0\n.I11 200.5\n.W1- -30\n"
    ".IT_ 0.67\n.CM_ 12\n.rom 3\n.YMN -5\n.YMX 5\n.ZMN -3\n.ZMX 8\n";

class ExtendedPrint : public SectionPrint {
 protected:
  void SetUp() override {
    SectionPrint::SetUp();
    Register_Sections();
    Seko_Import_Done()[0] = 1;  // the outline method, as the profile manager asks
  }
  // The page, the console lines of the section calculation dropped.
  static std::string extended(const ImportedSection* s, int flags) {
    testing::internal::CaptureStdout();
    std::string page = golden::Record([s, flags](FILE* f) { Print_Extended_Section(f, s, flags); });
    testing::internal::GetCapturedStdout();
    return page;
  }
};

// The page of the tee with flags 1 + 2: dimensions in cm, the angle 0.5 rad as 28.65 °, the
// shear-centre distance (0, -2.5), the outline figure 4.5 cm high and 4.5 * 10 / 10.5 wide,
// the values with the warping symbol byte (tests/fixtures/sections/tee_erweitert.oli).
TEST_F(ExtendedPrint, TeePageByteForByte) {
  const ImportedSection* s = put(1, "Tee", tee_text(" -1\n", kTeeValues));
  const std::string printed = extended(s, 3);
  if (const char* out = std::getenv("TARNO_GOLDEN_OUT")) Write_File_Bytes(out, printed);
  EXPECT_NE(printed.find(" Querschnittsbreite/höhe:  b = 10.00 cm, h = 10.50 cm\n"_cp),
            std::string::npos);
  EXPECT_NE(printed.find("║ = 28.65 °\n"_cp), std::string::npos);
  EXPECT_NE(printed.find("y╬\\SM╬r = 0.00 cm, z╬\\SM╬r = -2.50 cm\n"_cp), std::string::npos);
  char window[80];
  std::snprintf(window, sizeof window, "-1\n%f %f %f %f\n", 0.0, 4.5 * 10 / 10.5, 0.0, 4.5);
  EXPECT_NE(printed.find(window), std::string::npos);
  EXPECT_NE(printed.find(" Wölbträgheitsmoment        I╬\\"_cp + std::string("\xD0") + "╬r"_cp),
            std::string::npos);
  EXPECT_BYTES(printed, Read_File_Bytes(Fixture_Path("sections", "tee_erweitert.oli")));
}

TEST_F(ExtendedPrint, FlagsChooseUnitsExtrasAndTitle) {
  const ImportedSection* s = put(1, "Tee", tee_text(" -1\n", kTeeValues));
  const std::string mm = extended(s, 1 | 8);
  EXPECT_NE(mm.find("e╬\\y╬r = 50.0 mm, e╬\\z╬r = 25.0 mm, ║ = 28.65 °\n"_cp), std::string::npos);
  EXPECT_NE(mm.find("y╬\\min╬r = -50.0 mm"_cp), std::string::npos);
  EXPECT_EQ(mm.find("Schubmittelpunkt"), std::string::npos);
  EXPECT_EQ(mm.find("Wölb"_cp), std::string::npos);
  EXPECT_NE(mm.find("#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Tee "), std::string::npos);
  EXPECT_NE(extended(s, 1 | 4).find("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n"), std::string::npos);
}

// Sections the outline model cannot be made of get the plain form, also when an extended
// line names a node that "NODES" does not have.
TEST_F(ExtendedPrint, FallsBackToThePlainForm) {
  const std::string head = "\nOBJECT\n1 0 1\n" + Framed24("T") + "\n";
  const std::string cases[] = {
      rectangle_text("T"),                                                            // no NEWLINES
      tee_text("4 3 7 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"),                           // node 7
      tee_text(""),                                                                   // no end
      head + "LINES 1\n1 1 2 1\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n",  // no NODES
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    const ImportedSection* s = put(1, "T", text);
    EXPECT_EQ(extended(s, 1), thin(s, 1));
  }
}

TEST_F(ExtendedPrint, PrintFlagOneChoosesTheExtendedForm) {
  ImportedSection* s = put(1, "Tee", tee_text(" -1\n", kTeeValues));
  Mark_Section_For_Print(s);
  testing::internal::CaptureStdout();
  const std::string all = golden::Record([](FILE* f) { Print_Imported_Sections(f, 1); });
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(all, extended(s, 1));
  EXPECT_EQ(golden::Record([s](FILE* f) { Print_Section(f, s, 0); }), thin(s, 0));
  EXPECT_EQ(golden::Record([](FILE* f) { Print_Imported_Sections(f, 0); }), thin(s, 0));
}

}  // namespace
