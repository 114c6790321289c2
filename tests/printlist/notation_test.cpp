// Notation list and literature register: registration rules, the packing of entries into
// lines, the two-column form and the bytes of the literature blocks.
#include "printlist/notation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/grft/page_layout.h"
#include "printlist/golden.h"
#include "printlist/paragraph.h"
#include "printlist/writer.h"

namespace {

using golden::Sink;

using golden::Record;

std::string compact_line(const std::string& text) {
  return "\n#SHOWPARA\n0x0\n3\n-1\n " + text + "\n#END_OF_TEXT\n0x0\n-1\n";
}

class Notation : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    Oli_Reset_Symbols();
    Oli_Reset_Literatur();
    Oli_Reset_Writer_State();
    OliPara_Reset_State();
  }
  Sink sink;
};

TEST_F(Notation, SymbolsAreRegisteredOnceWithTheirArguments) {
  // "γ - Wichte 18.0 kN/m³" with the reset pairs after symbol and meaning.
  EXPECT_EQ(Oli_Add_Symbol("\xC0", "Wichte %.1f kN/m\xFC", 18.0),
            static_cast<int>(std::string("\xC0\xCEr - Wichte 18.0 kN/m\xFC\xCEr").size()));
  EXPECT_EQ(Oli_Add_Symbol("\xC0", "andere Bedeutung"), 0);
  EXPECT_EQ(Oli_Symbol_Count(), 1);
  // A filled symbol is text: a percent sign in the argument is not read as a format.
  EXPECT_GT(Oli_Add_Symbol_Value("E%s", "Schicht %s", "100%d"), 0);
  Oli_Print_Symbols(sink.file());
  const std::string written = sink.take();
  EXPECT_NE(written.find("\xC0\xCEr - Wichte 18.0 kN/m\xFC\xCEr     E100%d\xCEr - Schicht 100%d"
                         "\xCEr  \n"),
            std::string::npos);
}

TEST_F(Notation, EntriesArePackedIntoLines) {
  // Three entries of 50 bytes: 54 + 54 = 108 fit into 160 characters, + 54 = 162 does not.
  const std::string meaning(50 - 9, 'm');  // "S1╬r - " is 7 bytes, "╬r" at the end 2 more
  for (const char* s : {"S1", "S2", "S3"}) Oli_Add_Symbol(s, "%s", meaning.c_str());
  EXPECT_EQ(Oli_Print_Symbols(sink.file()), 2);
  const auto entry = [&](const char* s) {
    return std::string(s) + "\xCEr - " + meaning + "\xCEr";
  };
  ASSERT_EQ(entry("S1").size(), 50u);
  EXPECT_BYTES(sink.take(), Record([](FILE* f) { OLI_setYPositionCM(f, 1, 0.1f); }) +
                                compact_line(entry("S1") + "     " + entry("S2") + "  ") +
                                compact_line(entry("S3") + "  ") +
                                Record([](FILE* f) { OLI_setYPositionCM(f, 1, 0.4f); }));
  // A left margin narrows the lines: (17 - 8.5) / 17 * 160 = 80 characters, one entry each.
  Oli_Set_Left_Margin(sink.file(), 8.5);
  sink.take();
  EXPECT_EQ(Oli_Print_Symbols(sink.file()), 3);
  EXPECT_EQ(Oli_Print_Symbols(nullptr), 0);
}

TEST_F(Notation, SymbolTableInTwoColumns) {
  Oli_Add_Symbol("A\xCE\\s", "Querschnitt %d", 1);
  Oli_Add_Symbol("\xC0", "Wichte");
  Oli_Print_Symbol_Table(sink.file());
  // The widest symbol shows 2 characters: the meanings start at column 3; symbols and
  // meanings are written as registered.
  EXPECT_BYTES(sink.take(), Record([](FILE* f) { OLI_setYPositionCM(f, 1, 0.1f); }) +
                                "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n"
                                " A\xCE\\s\xCEtQuerschnitt %d\n \xC0\xCEtWichte\n"
                                "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Notation, LiteratureRegister) {
  Oli_Print_Literatur(sink.file());
  EXPECT_EQ(sink.take(), "");  // an empty register writes nothing, not even the title
  EXPECT_EQ(Oli_Add_Literatur("DIN 4085:2017-08"), 1);
  EXPECT_EQ(Oli_Add_Literatur("EAB, 6. Auflage"), 2);
  EXPECT_EQ(Oli_Add_Literatur("DIN 4085:2017-08"), 1);
  Oli_Print_Literatur(sink.file());
  EXPECT_BYTES(sink.take(),
               Record([](FILE* f) { OLI_reserveSpaceCM(f, static_cast<float>(5 * 0.286)); }) +
                   "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n" +
                   Record([](FILE* f) {
                     OLI_setYPositionCM(f, 1, -0.8f);
                     OLI_setConvertionFlags(f, 1);
                   }) +
                   "#SHOWTABLE\n 0 0 2\n  [1] DIN 4085:2017-08\n  [2] EAB, 6. Auflage\n"
                   "0 0 -1 -1\n#END_OF_TEXT\n" +
                   Record([](FILE* f) { OLI_setConvertionFlags(f, 0); }));
  // Texts are kept to 200 characters; the same long text finds its number again.
  const std::string long_text(250, 'x');
  EXPECT_EQ(Oli_Add_Literatur(long_text.c_str()), 3);
  EXPECT_EQ(Oli_Add_Literatur(long_text.c_str()), 3);
  for (int i = 4; i <= 20; ++i) EXPECT_EQ(Oli_Add_Literatur(std::to_string(i).c_str()), i);
  EXPECT_EQ(Oli_Add_Literatur("21"), 0);  // the register is full
}

TEST_F(Notation, SymbolsCitingTheLiteratureRegister) {
  Oli_Add_Literatur("DIN 4085");
  // The number of the registered text fills the meaning; the text is the entry's argument.
  const std::string entry = "K\xCEr - Beiwert nach [2] EAU 2012\xCEr";
  EXPECT_EQ(Oli_Add_Symbol_Literatur("K", "Beiwert nach [%d] %%s", "EAU 2012"),
            static_cast<int>(entry.size()));
  EXPECT_EQ(Oli_Add_Literatur("EAU 2012"), 2);
  EXPECT_GT(Oli_Add_Symbol_Literatur_Value("K%d", "Tabelle [%d]", 7, "DIN 4085"), 0);
  Oli_Print_Symbols(sink.file());
  const std::string written = sink.take();
  EXPECT_NE(written.find(entry + "     K7\xCEr - Tabelle [1]\xCEr  \n"), std::string::npos)
      << written;
}

TEST_F(Notation, MarkGoBackAndDrop) {
  Oli_Add_Symbol("a", "x");
  Oli_Mark_Symbols();
  Oli_Add_Symbol("b", "x");
  Oli_Add_Symbol("c", "x");
  Oli_Back_To_Symbol_Mark();
  EXPECT_EQ(Oli_Symbol_Count(), 1);
  EXPECT_GT(Oli_Add_Symbol("b", "y"), 0);  // registered again after the passage was dropped
  Oli_Add_Symbol("c", "x");
  Oli_Drop_Symbols(5);
  EXPECT_EQ(Oli_Symbol_Count(), 0);
  Oli_Back_To_Symbol_Mark();  // the mark lies beyond the count: nothing comes back
  EXPECT_EQ(Oli_Symbol_Count(), 0);
  Oli_Add_Symbol("a", "x");
  Oli_Add_Symbol("b", "x");
  Oli_Drop_Symbols(1);
  EXPECT_EQ(Oli_Symbol_Count(), 1);
}

}  // namespace
