// Fastener size tables: reading the files of the private data directory, rejecting damaged
// ones, and the accessors and lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "installation.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "timber/fastener_sizes.h"

namespace {

class FastenerSizes : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
  const std::string fixtures_ = Fixture_Path("timber", "sizes");
};

TEST_F(FastenerSizes, NailRowsWithCommentsBetweenThem) {
  Installation home(fixtures_);
  ASSERT_EQ(Read_Vm_Nagel(), 1);
  ASSERT_EQ(Get_Vm_Anzahl_Durchmesser(0), 3);
  EXPECT_EQ(Get_Vm_Durchmesser(0, 1), 3.1);
  EXPECT_EQ(Get_Vm_Wert(0, 1, "dk"), 7.0);
  EXPECT_EQ(Get_Vm_Wert(0, 1, "n_l"), 4);
  EXPECT_EQ(Get_Vm_Wert(0, 1, "dc"), 0);  // a connector key
  EXPECT_EQ(Get_Vm_Laenge(0, 1, 3), 100);
  EXPECT_EQ(Get_Vm_Laenge(0, 1, 4), 0);
  EXPECT_EQ(Get_Vm_Durchmesser(0, 2), 3.4);

  int count = -1;
  EXPECT_EQ(Find_Vm_Durchmesser(0, 3.4, &count), 2);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Find_Vm_Durchmesser(0, 4.2, &count), 0);  // absent: the first row
  EXPECT_EQ(Find_Vm_Laenge(0, 1, 90, &count), 2);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Find_Vm_Laenge(0, 1, 95, nullptr), 0);
  EXPECT_EQ(Find_Vm_Durchmesser(25, 50, &count), 0);
  EXPECT_EQ(count, 0);
}

TEST_F(FastenerSizes, RowLayoutsOfTheFamilies) {
  Installation home(fixtures_);
  // Pairs of length and second value behind five header values (CR LF line ends).
  ASSERT_EQ(Read_Vm_SPAX_S_TG(), 1);
  EXPECT_EQ(Get_Vm_Wert(11, 0, "d"), 6);
  EXPECT_EQ(Get_Vm_Wert(11, 0, "d1"), 4);
  EXPECT_EQ(Get_Vm_Wert(11, 0, "ds"), 4.5);
  EXPECT_EQ(Get_Vm_Wert(11, 0, "dk"), 12);
  EXPECT_EQ(Get_Vm_Wert(11, 0, "k"), 1);
  EXPECT_EQ(Get_Vm_Anzahl_Laengen(11, 0), 2);
  EXPECT_EQ(Get_Vm_Laenge(11, 0, 0), 60);
  EXPECT_EQ(Get_Vm_Laenge(11, 0, 1), 80);
  EXPECT_EQ(Get_Vm_Laenge2(11, 0, 0), 40);
  EXPECT_EQ(Get_Vm_Laenge2(11, 0, 1), 50);
  EXPECT_EQ(Get_Vm_Anzahl_Laengen(11, 1), 3);
  // Staples: the second values on a line of their own.
  ASSERT_EQ(Read_Vm_Klammer(), 1);
  EXPECT_EQ(Get_Vm_Anzahl_Laengen(1, 0), 3);
  EXPECT_EQ(Get_Vm_Laenge2(1, 0, 2), 35);
  // ASSY from version 2: all lengths, then their second values.
  ASSERT_EQ(Read_Vm_ASSY_Z(), 1);
  EXPECT_EQ(Get_Vm_Anzahl_Laengen(14, 0), 3);
  EXPECT_EQ(Get_Vm_Laenge(14, 0, 2), 140);
  EXPECT_EQ(Get_Vm_Laenge2(14, 0, 0), 80);
  EXPECT_EQ(Get_Vm_Wert(14, 0, "fak_lef"), 1);
  // Disc dowels: B1 from version 2 with sixteen values, C1 with its two integer fields.
  ASSERT_EQ(Read_Duebel_B1(), 1);
  EXPECT_EQ(Get_Vm_Durchmesser(31, 0), 65);
  EXPECT_EQ(Get_Duebel_Wert(31, 0, "hc"), 30);
  EXPECT_EQ(Get_Duebel_Wert(31, 0, "r"), 4);
  EXPECT_EQ(Get_Duebel_Wert(31, 0, "a2"), 40);
  EXPECT_EQ(Get_Duebel_Wert(31, 0, "F"), 15000);
  ASSERT_EQ(Read_Duebel_C1(), 1);
  EXPECT_EQ(Get_Duebel_Wert(26, 0, "h2"), 12);
  EXPECT_EQ(Get_Duebel_Wert(26, 0, "db_max"), 16);
  EXPECT_EQ(Get_Duebel_Wert(26, 0, "d"), 0);
  EXPECT_EQ(Get_Vm_Wert(26, 0, "d"), 0);
  EXPECT_EQ(Get_Vm_Anzahl_Laengen(26, 0), 0);
}

TEST_F(FastenerSizes, MissingFileLeavesTheTableEmptyWithoutConsoleLine) {
  TempDir dir;
  Installation home(dir.path());
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_Vm_Nagel(), 0);
  EXPECT_EQ(Read_Duebel_C11(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Get_Vm_Anzahl_Durchmesser(0), 0);
  EXPECT_EQ(Get_Vm_Durchmesser(0, 0), 0);
  int count = -1;
  EXPECT_EQ(Get_Vm_Durchmesserliste(0, 3, &count) != nullptr, true);
  EXPECT_EQ(count, 0);
}

TEST_F(FastenerSizes, DamagedFilesReadAsEmptyAndAreReportedOnce) {
  const std::string thirty = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "
                             "26 27 28 29 30";
  struct Case {
    const char* what;
    std::string bytes;
    int line;  // where the fault is reported
  } const cases[] = {
      {"a 600-character line", "1\n1\n3.1 7" + std::string(600, ' ') + "\n", 3},
      {"31 lengths", "1\n1\n3.1 7" + thirty + " 31\n", 3},
      {"more rows than the count", "1\n1\n3.1 7 80\n3.4 7.5 90\n", 4},
      {"fewer rows than the count", "1\n2\n3.1 7 80\n", 3},
      {"a word that is no number", "1\n1\n3.1 7 8O\n", 3},
      {"a count beyond the table", "1\n51\n3.1 7 80\n", 2},
      {"a negative count", "1\n-1\n", 2},
      {"a version line with two words", "1 2\n1\n3.1 7 80\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_All_State();
    TempDir dir;
    const std::string path = dir.write("ec5_nagel.dat", c.bytes);
    Installation home(dir.path());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Read_Vm_Nagel(), 0);
    EXPECT_EQ(Read_Vm_Nagel(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Datei '" + path + "' ist fehlerhaft (Zeile " + std::to_string(c.line) +
                  ") und wird nicht verwendet.\n");
    EXPECT_EQ(Get_Vm_Anzahl_Durchmesser(0), 0);
    EXPECT_EQ(Read_File_Bytes(path), c.bytes);
  }
}

TEST_F(FastenerSizes, RowsAtTheBoundsAreRead) {
  TempDir dir;
  // 500 characters with the trailing blanks, 30 lengths, CR LF.
  const std::string wide = std::string("3.1 7") + std::string(495, ' ');
  dir.write("ec5_nagel.dat", "1\r\n2\r\n" + wide + "\r\n3.4 7.5 1 2 3 4 5 6 7 8 9 10 11 12 "
                             "13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30\r\n");
  Installation home(dir.path());
  ASSERT_EQ(Read_Vm_Nagel(), 1);
  EXPECT_EQ(Get_Vm_Anzahl_Laengen(0, 0), 0);
  EXPECT_EQ(Get_Vm_Anzahl_Laengen(0, 1), 30);
  EXPECT_EQ(Get_Vm_Laenge(0, 1, 29), 30);
}

TEST_F(FastenerSizes, ReadOnceUntilReset) {
  TempDir dir;
  dir.write("ec5_nagel.dat", "1\n1\n3.1 7 80\n");
  Installation home(dir.path());
  ASSERT_EQ(Read_Vm_Nagel(), 1);
  dir.write("ec5_nagel.dat", "1\n1\n4.2 9 100\n");
  EXPECT_EQ(Read_Vm_Nagel(), 1);
  EXPECT_EQ(Get_Vm_Durchmesser(0, 0), 3.1);
  Reset_All_State();
  ASSERT_EQ(Read_Vm_Nagel(), 1);
  EXPECT_EQ(Get_Vm_Durchmesser(0, 0), 4.2);
}

TEST_F(FastenerSizes, BuiltInDowelsAndBolts) {
  EXPECT_EQ(Get_Vm_Anzahl_Durchmesser(29), 7);
  EXPECT_EQ(Get_Vm_Anzahl_Durchmesser(30), 8);
  EXPECT_EQ(Get_Vm_Durchmesser(30, 7), 30);
  EXPECT_EQ(Get_Vm_Durchmesser(29, 7), 0);
  EXPECT_EQ(Get_Vm_Anzahl_Durchmesser(47), 0);
  int count = -1;
  Get_Vm_Durchmesserliste(29, 3, &count);
  EXPECT_EQ(count, 7);
}

TEST_F(FastenerSizes, DiameterAndLengthLists) {
  Installation home(fixtures_);
  Read_Vm_Nagel();
  int n = 0, m = 0, k = 0;
  HolzListenEintrag* a = Get_Vm_Durchmesserliste(0, 3, &n);
  HolzListenEintrag* b = Get_Vm_Durchmesserliste_2(30, 4, &m);
  HolzListenEintrag* l = Get_Vm_Laengenliste(0, 1, 5, &k);
  ASSERT_EQ(n, 3);
  ASSERT_EQ(m, 8);
  ASSERT_EQ(k, 4);
  EXPECT_STREQ(a[1].text, "  3.10 mm");  // still valid beside the twin list
  EXPECT_EQ(a[1].colour, 3);
  EXPECT_STREQ(b[7].text, " 30.00 mm");
  EXPECT_STREQ(l[3].text, "100 mm");
  EXPECT_EQ(l[3].colour, 5);
  Get_Vm_Laengenliste(26, 0, 5, &k);
  EXPECT_EQ(k, 0);
}

// The size files the installation ships (TARNO_HOME as the test runner sets it) read whole
// with the program's readers; a family whose file is not shipped keeps an empty table.
TEST_F(FastenerSizes, InstallationFilesReadWholeOrAreAbsent) {
  struct Familie {
    const char* file;
    int (*read)();
    int typ;
  } const familien[] = {
      {"ec5_nagel.dat", Read_Vm_Nagel, 0},
      {"ec5_klammer.dat", Read_Vm_Klammer, 1},
      {"ec5_schraube.dat", Read_Vm_Schraube, 2},
      {"ec5_spax_s_tg.dat", Read_Vm_SPAX_S_TG, 11},
      {"ec5_spax_t_tg.dat", Read_Vm_SPAX_T_TG, 12},
      {"ec5_spax_s_vg.dat", Read_Vm_SPAX_S_VG, 13},
      {"ec5_assy_plus_vg_z.dat", Read_Vm_ASSY_Z, 14},
      {"ec5_assy_plus_vg_s.dat", Read_Vm_ASSY_S, 15},
      {"ec5_sondernagel.dat", Read_Vm_Sondernagel, 16},
      {"ec5_simpson_cna.dat", Read_Vm_Simpson_CNA, 45},
      {"ec5_simpson_csa.dat", Read_Vm_Simpson_CSA, 46},
      {"ec5_ringduebel_a1.dat", Read_Duebel_A1, 25},
      {"ec5_schduebel_c1.dat", Read_Duebel_C1, 26},
      {"ec5_schduebel_c5.dat", Read_Duebel_C5, 27},
      {"ec5_schduebel_c10.dat", Read_Duebel_C10, 28},
      {"ec5_schduebel_B1.dat", Read_Duebel_B1, 31},
      {"ec5_schduebel_c2.dat", Read_Duebel_C2, 32},
      {"ec5_schduebel_c11.dat", Read_Duebel_C11, 33},
  };
  const char* home = std::getenv("TARNO_HOME");
  ASSERT_NE(home, nullptr);
  for (const Familie& f : familien) {
    SCOPED_TRACE(f.file);
    const bool shipped = std::filesystem::exists(std::string(home) + "/" + f.file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(f.read(), shipped ? 1 : 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no rejected line
    const int n = Get_Vm_Anzahl_Durchmesser(f.typ);
    if (!shipped) {
      EXPECT_EQ(n, 0);
      continue;
    }
    EXPECT_GT(n, 0);
    const bool pin = f.typ <= 24;  // Find_Vm_Durchmesser serves the pin fasteners
    for (int i = 0; i < n; ++i) {
      const double d = Get_Vm_Durchmesser(f.typ, i);
      EXPECT_GT(d, 0) << "row " << i;
      if (i > 0) {
        const double before = Get_Vm_Durchmesser(f.typ, i - 1);
        EXPECT_TRUE(pin ? d > before : d >= before) << "row " << i;
      }
      if (pin) {
        EXPECT_EQ(Find_Vm_Durchmesser(f.typ, d, nullptr), i);
      }
      for (int j = 1; j < Get_Vm_Anzahl_Laengen(f.typ, i); ++j) {
        EXPECT_GT(Get_Vm_Laenge(f.typ, i, j), Get_Vm_Laenge(f.typ, i, j - 1)) << "row " << i;
      }
    }
  }
}

TEST_F(FastenerSizes, BumpIndexFromTwo) {
  int v[] = {0, 1, 2, 7};
  const int expected[] = {0, 1, 3, 8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Bump_Index_From_2(&v[i]), expected[i]);
    EXPECT_EQ(v[i], expected[i]);
  }
}

}  // namespace
