// Export parameter records: the key line, the record form with the filter, the accessors of
// parameter kinds 2 and 3, and the two result-component tables.
#include "hostlink/export_param.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

using Keys = std::array<int32_t, kExportKeyCount>;

Keys keys_of(const ZEPExportParam& record) {
  Keys keys;
  for (int i = 0; i < kExportKeyCount; ++i) keys[i] = record.key[i];
  return keys;
}

TEST(ExportParamKey, FieldsJoinedByBars) {
  struct Case {
    const char* line;
    int result;
    Keys keys;
  };
  const Case cases[] = {
      {"12|3|7|1\n", 1, {12, 3, 7, 1, -1, -1, -1}},
      {"1|2|3|4|5|6|7|8|9\nnext", 1, {1, 2, 3, 4, 5, 6, 7}},  // the rest of the line skipped
      {"5|-2|0\r\n", 1, {5, -2, 0, -1, -1, -1, -1}},           // CR LF line end
      {"12,3|7|1\n", 0, {12, -1, -1, -1, -1, -1, -1}},
      {"12|\n3\n", 0, {12, -1, -1, -1, -1, -1, -1}},            // a field must begin the line
      {"x|1\n", 0, {-1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    TestFile in = File_With(c.line);
    ZEPExportParam record;
    Init_ZEPExportParam(&record);
    record.key[0] = 99;
    EXPECT_EQ(Read_ZEPExportParam_Key(in.get(), &record), c.result) << c.line;
    EXPECT_EQ(keys_of(record), c.keys) << c.line;
  }
  TestFile in = File_With("1|2|3|4|5|6|7|8|9\nnext");
  ZEPExportParam record;
  Init_ZEPExportParam(&record);
  Read_ZEPExportParam_Key(in.get(), &record);
  EXPECT_EQ(Rest_Of(in.get()), "next");
}

TEST(ExportParamRecord, WrittenAndReadThroughTheFilter) {
  ZEPExportParam a;
  Init_ZEPExportParam(&a);
  const Keys first = {1, 3, 11, 1, 0, 0, 2};
  for (int i = 0; i < kExportKeyCount; ++i) a.key[i] = first[i];
  ASSERT_EQ(Size_ZEPExportParam(&a, 1, 13, 2), 1);
  a.values.ints[0] = 42;
  a.values.doubles[12] = 0.8;
  a.values.texts[1] = strdup("Lage 1");
  TestFile file(std::tmpfile());
  ASSERT_EQ(Write_ZEPExportParam(file.get(), &a), 1);
  a.key[3] = 3;
  a.key[4] = -1;
  ASSERT_EQ(Write_ZEPExportParam(file.get(), &a), 1);
  EXPECT_EQ(File_Bytes(file.get()).substr(0, 24), "\n<QEX\n1|3|11|1|0|0|2\n1 1");

  // Only kind 3 passes; the first record is passed over.
  ZEPExportParam filter;
  Init_ZEPExportParam_Key(&filter);
  filter.key[3] = 3;
  std::rewind(file.get());
  ZEPExportParam b;
  Init_ZEPExportParam(&b);
  ASSERT_EQ(Read_ZEPExportParam(file.get(), &filter, &b), 1);
  EXPECT_EQ(keys_of(b), (Keys{1, 3, 11, 3, -1, 0, 2}));
  EXPECT_EQ(Get_ZEPExportParam_First_Int(&b), 42);
  EXPECT_EQ(Get_ZEPExportParam_Kmod(&b), 0.8);
  EXPECT_EQ(Get_ZEPExportParam_Text1(&b), nullptr) << "key 4 is negative";
  EXPECT_STREQ(Get_ZEPExportParam_Text(&b, 1), "Lage 1");
  b.key[6] = 0;
  EXPECT_EQ(Get_ZEPExportParam_First_Int(&b), 0) << "parameter kind 0 carries no extras";
  EXPECT_EQ(Read_ZEPExportParam(file.get(), nullptr, &b), 0) << "end of the file";
  Free_ZEPExportParam_Values(&a);
  Free_ZEPExportParam_Values(&b);
}

TEST(ExportParamComponents, TablesByParameterKind) {
  const ZEPExport_Component_Table* lmn = Get_ZEPExport_Component_Table(0);
  const ZEPExport_Component_Table* rst = Get_ZEPExport_Component_Table(3);
  ASSERT_NE(lmn, nullptr);
  ASSERT_NE(rst, nullptr);
  EXPECT_EQ(Get_ZEPExport_Component_Table(2), lmn);
  EXPECT_EQ(Get_ZEPExport_Component_Table(1), rst);
  EXPECT_EQ(Get_ZEPExport_Component_Table(4), nullptr);
  EXPECT_EQ(Find_ZEPExport_Component_Index(lmn, 24), 12);
  EXPECT_EQ(Find_ZEPExport_Component_Index(rst, 24), 12);
  EXPECT_STREQ(Find_ZEPExport_Component(rst, 24)->name, "kmod");
  EXPECT_EQ(Find_ZEPExport_Component_Index(lmn, 12), -1);
  EXPECT_EQ(Find_ZEPExport_Component_Index(rst, 12), 0);
  EXPECT_STREQ(Find_ZEPExport_Component(lmn, 11)->name, "M\xD3");

  ZEPExportParam record;
  Init_ZEPExportParam(&record);
  record.key[6] = 0;
  Size_ZEPExportParam(&record, 0, 13, 0);
  for (int i = 0; i < 13; ++i) record.values.doubles[i] = 10.0 + i;
  const int32_t ids[] = {24, 12, 6};
  double out[3];
  ASSERT_EQ(Get_ZEPExportParam_Components(&record, ids, 3, out), 1);
  EXPECT_EQ(out[0], 22.0);
  EXPECT_EQ(out[1], 0.0) << "id 12 is not in the l, m, n table";
  EXPECT_EQ(out[2], 16.0);
  record.key[6] = 4;
  EXPECT_EQ(Get_ZEPExportParam_Components(&record, ids, 3, out), 0);
  EXPECT_EQ(out[0], 0.0);
  Free_ZEPExportParam_Values(&record);
}

}  // namespace
