// The factor file "nachweis.val": control words at the line start, the values they take,
// the format error, and the reading of the file together with the catalogue.
#include "checkgen/factor_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/nw_katalog.h"
#include "katalog_home.h"
#include "loads/combination_factors.h"

namespace {

std::vector<double> values(const char* name) {
  int size = 0;
  const double* t = Find_Kombi_Table(name, &size, true);
  EXPECT_NE(t, nullptr) << name;
  return t != nullptr ? std::vector<double>(t, t + size) : std::vector<double>{};
}

const std::vector<double> kDin1045Psi0 = {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8};
const char kEleven[] = " 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1\n";
const std::vector<double> kElevenValues = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1};

class FactorFile : public KatalogHome {
 protected:
  // Writes the factor file and reads it; what the reader printed.
  std::string Read(const std::string& text) {
    EXPECT_TRUE(Write_File_Bytes(dir_.file("nachweis.val"), text));
    testing::internal::CaptureStdout();
    Read_Nachweis_Val();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(FactorFile, ControlWordReplacesItsTableAndALaterLineWins) {
  const std::string printed =
      Read(std::string("Eurocode_gamma_sup1_norm: 1.2 1.4 1.3 1.0 1.0 0.0\n") +
           "DIN1045_psi_1:" + kEleven + "DIN1045_psi_1: 9 9 9 9 9 9 9 9 9 9 9\r\n");
  EXPECT_EQ(printed, "");
  EXPECT_EQ(values("Eurocode_gamma_sup1_norm"),
            (std::vector<double>{1.2, 1.4, 1.3, 1.0, 1.0, 0.0}));
  EXPECT_EQ(values("DIN1045_psi_1"), std::vector<double>(11, 9.0));
}

// Too few numbers, or one that is no finite number: the table keeps its values and the word
// is named on standard output.
TEST_F(FactorFile, TooFewNumbersKeepTheTableAndPrintTheFormatError) {
  for (const char* line : {"DIN1045_psi_0: 0.1 0.2 0.3\n",
                           "DIN1045_psi_0: 0.1 0.2 nan 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1\n",
                           "DIN1045_psi_0: 0.1 0.2 0.3 0.4 inf 0.6 0.7 0.8 0.9 1.0 1.1\n",
                           "DIN1045_psi_0: 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1e999\n"}) {
    const std::string printed = Read(line);
    EXPECT_EQ(printed, "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_0:\n") << line;
    EXPECT_EQ(values("DIN1045_psi_0"), kDin1045Psi0) << line;
  }
}

// The colon belongs to the word: the snow line sets only the snow table; a line that does
// not begin with a word in its first column is ignored.
TEST_F(FactorFile, WordsMatchWithTheirColonFromTheFirstColumn) {
  const std::string printed = Read(std::string("DIN1045_psi_0snow:") + kEleven +
                                   " DIN1045_psi_2:" + kEleven + "DIN1045_psi_0 :" + kEleven);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(values("DIN1045_psi_0snow"), kElevenValues);
  EXPECT_EQ(values("DIN1045_psi_0"), kDin1045Psi0);
  EXPECT_EQ(values("DIN1045_psi_2"),
            (std::vector<double>{0.3, 0.6, 0.8, 0.6, 0.3, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5}));
}

// Lines are read in pieces of 298 characters: a word behind 298 others begins a line.
TEST_F(FactorFile, TheRestOfALongLineIsALineOfItsOwn) {
  Read(std::string(298, 'x') + "Eurocode_psi_2:" + kEleven + std::string(297, 'x') +
       "DIN18800_psi_H:" + kEleven);
  EXPECT_EQ(values("Eurocode_psi_2"), kElevenValues);
  EXPECT_EQ(values("DIN18800_psi_H"), std::vector<double>(11, 0.9));
}

TEST_F(FactorFile, WithoutTheFileNothingChanges) {
  Read_Nachweis_Val();
  EXPECT_EQ(values("DIN1045_psi_0"), kDin1045Psi0);
}

// The catalogue reader reads the factor file from the same directory.
TEST_F(FactorFile, ReadWithTheCatalogue) {
  Install("katalog.def", "nachweis.def");
  ASSERT_TRUE(
      Write_File_Bytes(dir_.file("nachweis.val"), "gamma_altenorm_NCHW001_sup: 1 1 1 0.5 1 1\n"));
  ASSERT_EQ(Read_Nachweis_Def(), 1);
  EXPECT_EQ(values("gamma_altenorm_NCHW001_sup"), (std::vector<double>{1, 1, 1, 0.5, 1, 1}));
}

}  // namespace
