// Check data and partial factors: the block of NwData, the row table, the text forms of
// default check data and of NwPartialFactors.
#include "loads/check_data.h"

#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "check_fakes.h"

namespace {

class CheckData : public ::testing::Test {
 protected:
  void SetUp() override {
    Install_Test_Check_Types();
    check_ = Create_Nachweis(0, 31, 1, "N", 31, nullptr);
  }
  void TearDown() override {
    Free_Nachweis(check_);
    Reset_Check_Model();
  }

  // Reads default check data into the check, which replaces (and frees) its own.
  const NwData* read(const std::string& text) {
    TestFile in = File_With(text);
    const NwData* data = Read_Default_NwData(in.get(), check_);
    EXPECT_EQ(data, check_->data) << "stored in the check at once";
    rest_ = Rest_Of(in.get());
    return data;
  }

  static std::string written(const NwData* data) {
    TestFile out(std::tmpfile());
    EXPECT_EQ(Write_Default_NwData(out.get(), data), 1);
    return File_Bytes(out.get());
  }

  static const NwRowTable* rows(const NwData* data) {
    return static_cast<const NwRowTable*>(data->extension);
  }

  Nachweis* check_ = nullptr;
  std::string rest_;
};

const NwDataTypeHead kThreeObjects = {5, nullptr, 3};

TEST_F(CheckData, OneZeroedBlockHoldsDoublesIntsAndExtraWords) {
  NwData* data =
      Create_NwData(7, 2, 3, [](int32_t code) { return code == 7 ? &kThreeObjects : nullptr; });
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->type, &kThreeObjects);
  EXPECT_EQ(reinterpret_cast<char*>(data->ints), reinterpret_cast<char*>(data->doubles) + 16);
  EXPECT_EQ(static_cast<void*>(data->ints + 3), data->extra);
  const auto* extra = static_cast<const int32_t*>(data->extra);
  EXPECT_EQ(data->doubles[1] + data->ints[2] + extra[2], 0.0) << "zeroed, last slots included";
  Free_NwData(data);

  data = Create_NwData(7, -1, -5, nullptr);
  EXPECT_EQ(data->double_count, 0);
  EXPECT_EQ(data->int_count, 0);
  EXPECT_EQ(data->type, nullptr);
  Free_NwData(data);
}

TEST_F(CheckData, DefaultDataRoundTrip) {
  EXPECT_EQ(written(nullptr), "0\n0\n0 0\n0 0\n") << "no record";
  const std::string text =
      "10 1 2 3 4 5 6 7 8 9 10\n"
      "10 1.100000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
      "-2.500000\n"
      "2 12\n5 0 1 2 3 4 5 6 7 8 9 10\n6 -1 -1 -1 -1 -1 -1 -1 -1 -1 0 0\n"
      "2 2\n4 1\n8 0\n";
  const NwData* data = read(text);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->type_code, 31);
  EXPECT_EQ(data->ints[9], 10);
  EXPECT_EQ(data->doubles[9], -2.5);
  EXPECT_EQ(Get_NwRow(rows(data), 0)[0], 5);
  ASSERT_NE(Get_NwRow_Pairs(rows(data), 0), nullptr);
  EXPECT_EQ(Get_NwRow_Pairs(rows(data), 0)[1][0], 8);
  EXPECT_EQ(Get_NwRow_Pairs(rows(data), 1), nullptr) << "a row without pairs";
  EXPECT_EQ(written(data), text);
}

TEST_F(CheckData, ReaderKeepsWhatFitsAndReadsPastTheRest) {
  const struct {
    const char* what;
    std::string text;
    int rows_used;
    int pairs_used;
    std::string rest;  // what the reader leaves in the file
  } cases[] = {
      {"12 ints keep ten; 14 values a row keep 12; 3 values a pair keep 2",
       "12 1 2 3 4 5 6 7 8 9 10 11 12\n0\n1 14\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\n1 3\n7 8 9\nX", 1,
       1, "\nX"},
      {"a count line that breaks off ends the reading", "0\n0\n1", 0, 0, ""},
      {"a row that breaks off stays in use", "0\n0\n2 12\n1 2 3 x", 1, 0, "x"},
      {"a damaged row count stops before anything is allocated", "0\n0\n99999999 12\n1", 0, 0,
       "\n1"},
  };
  for (const auto& c : cases) {
    const NwData* data = read(c.text);
    ASSERT_NE(data, nullptr) << c.what;
    ASSERT_NE(rows(data), nullptr) << c.what;
    EXPECT_EQ(rows(data)->rows_used, c.rows_used) << c.what;
    EXPECT_EQ(rows(data)->pairs_used, c.pairs_used) << c.what;
    EXPECT_EQ(rest_, c.rest) << c.what;
  }
  const NwData* data = read(cases[0].text);
  EXPECT_EQ(data->ints[9], 10);
  EXPECT_EQ(Get_NwRow(rows(data), 0)[11], 12);
  EXPECT_EQ(rows(data)->pairs[0][1], 8);

  Nw_Read_Row_Table = 0;
  data = read("0\n0\n1 12\n");
  EXPECT_EQ(rows(data)->rows_used, 0) << "the switch leaves the row table out";
  EXPECT_EQ(rest_, "\n1 12\n");
  EXPECT_EQ(read("x")->int_count, 10) << "nothing readable still gives data";
}

TEST_F(CheckData, RowTableGrowsWithDefaults) {
  NwRowTable* table = Create_NwRowTable();
  int32_t* row = Use_NwRow(table, 2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(table->rows_used, 3);
  EXPECT_EQ(table->rows_allocated, 12);
  const int32_t defaults[kNwRowInts] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};
  for (int i = 0; i < kNwRowInts; ++i) EXPECT_EQ(Get_NwRow(table, 0)[i], defaults[i]) << i;
  EXPECT_EQ(Get_NwRow(table, 3)[1], -1) << "beyond the rows used: the default row";
  EXPECT_EQ(Get_NwRow_Pairs(table, 3), nullptr);

  NwPair* pairs = Use_NwRow_Pairs(table, 1, 3);
  ASSERT_NE(pairs, nullptr);
  EXPECT_EQ(table->pairs_used, 3);
  EXPECT_EQ(table->pairs_allocated, 23);
  EXPECT_EQ(pairs[2][0], -1);
  EXPECT_EQ(pairs[2][1], 1);
  EXPECT_EQ(Use_NwRow_Pairs(table, 1, 5), pairs) << "a row keeps its pairs";
  EXPECT_EQ(table->pairs_used, 3);
  EXPECT_EQ(table->rows_used, 2) << "a lower row leaves the rows above out of use";
  EXPECT_EQ(Use_NwRow(table, -1), nullptr);
  EXPECT_EQ(Reserve_NwRows(table, 40), 1);
  EXPECT_EQ(table->rows_allocated, 40);
  Free_NwRowTable(table);
}

// The defaults written: version, snow, Para (factors 1, 2, 3, 4, 7, 8, 5, 6), Holz, more.
const std::string kDefaultFactors =
    " 2\n 0\n 4 1 1.500 1.150 1.300 1.000 1.500 1.150 1.500 1.15\n"
    " 0 1 1 1 1.300 1.300 1.000 0.600 0.600 0.700 0.800 0.900 1.100\n"
    " 1 300.000 150.000 200.000 100.000 200.000 100.000\n";

std::string written_factors(const NwPartialFactors* record) {
  TestFile out(std::tmpfile());
  EXPECT_EQ(Write_NwPartialFactors(out.get(), record), 1);
  return File_Bytes(out.get());
}

TEST_F(CheckData, PartialFactorsTextForm) {
  EXPECT_EQ(written_factors(nullptr), kDefaultFactors);
  NwPartialFactors* record = Create_NwPartialFactors(nullptr);
  EXPECT_EQ(written_factors(record), kDefaultFactors);
  record->factors[5] = 1.234;  // partial factor 6, written last with two decimals
  record->factors[6] = 1.25;
  const std::string text = written_factors(record);
  EXPECT_NE(text.find(" 1.250 1.150 1.500 1.23\n"), std::string::npos) << text;
  Free_NwPartialFactors(record);

  TestFile in = File_With(text);
  record = Read_NwPartialFactors(in.get(), nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->factors[5], 1.23);
  EXPECT_EQ(record->factors[6], 1.25);
  EXPECT_EQ(record->further[5], 100.0);
  Free_NwPartialFactors(record);

  TestFile v1 = File_With(" 1\n 1\n 5 2 1.1 1.2 1.3 1.4 1.7 1.8 1.5 1.6\n 2 0 0 0\n");
  record = Read_NwPartialFactors(v1.get(), nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kombi_norm, 2);
  EXPECT_EQ(record->factors[4], 1.5) << "factor 5 stands seventh";
  EXPECT_EQ(record->service_class, 0) << "version 1 keeps the timber values at their defaults";
  EXPECT_EQ(record->timber_factors[3], 0.6);
  Free_NwPartialFactors(record);

  for (const char* bad : {" 3\n 0\n", " 0\n", "", " 2\n 0\n 4 1 1.5\n",
                          " 2\n 0\n 4 1 1.5 1.1 1.3 1 1.5 1.15 1.5 1.15\n 0 1 1\n"}) {
    TestFile damaged = File_With(bad);
    EXPECT_EQ(Read_NwPartialFactors(damaged.get(), nullptr), nullptr) << bad;
  }
}

}  // namespace
