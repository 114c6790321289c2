// Print-list tables of a check's collectives: the matrix byte for byte, the timber columns
// and the switch to the list form, and the design situation of a collective.
#include "checkgen/lkom_print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "checkgen/lkom_gen.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

class LkomPrint : public FactorTest {
 protected:
  Lkom* Collective(Nchw* check, int nr, std::vector<LkomEntry> entries) {
    Lkom* l = Create_Lkom(check);
    l->nr = nr;
    l->entries = std::move(entries);
    l->n_rows = static_cast<int>(l->entries.size());
    return l;
  }
  static std::string Printed(const Nchw* check, const LkomGen* rule = nullptr) {
    TempDir dir("lkomprint");
    std::FILE* f = std::fopen(dir.file("p").c_str(), "w");
    Print_Lkom_Table(check, rule, f);
    std::fclose(f);
    return Read_File_Bytes(dir.file("p"));
  }
  // n load cases of one variable action, numbered from 1.
  static Einw* Load_Cases(int n, int kind = 2) {
    Einw* e = Action(1, kind, kCatWohn);
    for (int nr = 1; nr <= n; ++nr) Make_Lastf(nr, e, nullptr, "LF");
    return e;
  }
};

TEST_F(LkomPrint, SmallCheckAsMatrix) {
  Load_Cases(3);
  Publish_Einw_Tables(0);
  Nchw* check = Listed_Check(500, 1);
  check->nr = 3;
  Collective(check, 1, {{1, 1, 1.0, 1.35, 1.35}, {2, 1, 1.0, 1.5, 1.5}});
  Collective(check, 2, {{1, 1, 1.0, 1.0, 1.0}, {3, 1, 0.6, 1.5, 0.9}});
  const std::string want = Utf8_To_Cp850(
      "#SHOWTABLE\n"
      "0 1 1\n"
      " ╬HLastkollektive zum Nachweis 3╬r\n"
      " Faktorisierung der Lastfälle. Negative Lastfallnummern beziehen sich auf "
      "Imperfektionen\n"
      "1 0 -1 -1 2\n"
      "6.0 21.7\n"
      "  LK     1    2    3 \n"
      "    1   1.35 1.50     \n"
      "    2   1.00      0.90\n"
      "#END_OF_TEXT\n\n");
  EXPECT_TRUE(Bytes_Equal(Printed(check), want));
}

// A timber type prints the matrix with kmod and γM up to 22 columns, the list with design
// situations from 23; a collective with an accidental and an earthquake load case is "A ".
TEST_F(LkomPrint, TimberColumnsAndTheListForm) {
  Load_Cases(21);
  Einw* accidental = Action(2, 6, 1, 0, 3);  // load-duration class "kurz"
  Make_Lastf(22, accidental, nullptr, "A");
  Publish_Einw_Tables(0);
  Nchw* check = Listed_Check(121, 1);
  Collective(check, 1, {{1, 1, 1.0, 1.5, 1.5}, {22, 1, 1.0, 1.0, 1.0}});
  std::string matrix = Printed(check);
  EXPECT_NE(matrix.find(Utf8_To_Cp850("   BS  k╬\\mod╬r  └╬\\M╬r\n")), std::string::npos);
  EXPECT_NE(matrix.find(" 0 0 0 0 0 0 0 2\n"), std::string::npos);  // more than 17 columns
  EXPECT_NE(matrix.find("  A   0.90 1.00\n"), std::string::npos)
      << "kmod 0.9 of class kurz, γM of the accidental situation";

  Einw* quake = Action(3, 7, 1);
  Make_Lastf(23, quake, nullptr, "E");
  Publish_Einw_Tables(0);
  Collective(check, 2, {{23, 1, 1.0, 1.0, 1.0}, {22, 1, 1.0, 1.0, 1.0}});
  const std::string list = Printed(check);
  EXPECT_EQ(list.find("6.0 "), std::string::npos);
  EXPECT_NE(list.find("1 0 -1 -1 3\n0.0 4.0 10.0\n  LF  Fakt.\n"), std::string::npos);
  EXPECT_NE(list.find(Utf8_To_Cp850(" ╬{╬R0xf00} ╬bLK 2: (A )╬r\n")), std::string::npos);
  EXPECT_NE(list.find("  23  1.00\n"), std::string::npos);
}

}  // namespace
