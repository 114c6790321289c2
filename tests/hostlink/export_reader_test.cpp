// The reader of a whole export file: a file assembled in the order the check engine writes
// it (header, action and check set, objects, parameter records), read back with every
// record resolved, dropped or kept as the lookups decide, in the order of the twelve keys,
// with the labels a user sees; the filter, and damaged files that leave the reader empty.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/component_files.h"
#include "export_model.h"
#include "hostlink/export_object.h"
#include "hostlink/export_param.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

struct Record {
  int32_t object;  // number of the object
  int32_t type;    // its type word
  int32_t number;  // key 2
  int32_t kind;    // key 3
  int32_t parameter_kind;
  const char* text1 = nullptr;
};

void write_record(std::FILE* file, const Record& r) {
  ZEPExportParam record;
  Init_ZEPExportParam(&record);
  const int32_t keys[kExportKeyCount] = {r.object, r.type, r.number, r.kind, 0, 0, r.parameter_kind};
  for (int i = 0; i < kExportKeyCount; ++i) record.key[i] = keys[i];
  Size_ZEPExportParam(&record, 1, 13, 2);
  for (int i = 0; i < 13; ++i) record.values.doubles[i] = r.kind + i / 100.0;
  if (r.text1 != nullptr) record.values.texts[1] = strdup(r.text1);
  Write_ZEPExportParam(file, &record);
  Free_ZEPExportParam_Values(&record);
}

void write_object(std::FILE* file, int32_t type, int32_t id, int32_t number, const char* name,
                  int32_t node_or_member, double first) {
  ZEPExportObject* object =
      Create_ZEPExport_Object(type, id, number, name, type == 3 ? kExportStandardSelector : 0,
                              nullptr);
  ZEPParam_Resize(&object->values, 3, type == 3 ? 16 : 12, 0);
  object->values.ints[0] = node_or_member;
  object->values.ints[1] = type == 4 ? 2 : 0;
  object->values.doubles[0] = first;
  object->values.doubles[1] = 4.0;
  Write_ZEPExport_Object(file, object);
  Free_ZEPExport_Object(object);
}

// The records of the file: every load-case kind, every parameter kind, one record of an
// object the file does not hold, then a damaged key line that ends the section.
const Record kRecords[] = {
    {1, 3, 0, 0, 0},         // kind 0: never found
    {1, 3, 12, 2, 2, "Imp"}, {1, 3, 2, 3, 0},  // the number 2 is also a collective's
    {1, 3, 9, 8, 0},         {1, 3, 11, 1, 0}, {1, 3, 4, 7, 0}, {1, 3, 4, 6, 0},
    {1, 3, 3, 5, 0},         {1, 3, 2, 4, 0},  {1, 3, 5, 10, 1}, {1, 3, 6, 10, 0},
    {1, 3, 0, 9, 3, "Summe"},
    {2, 3, 11, 1, 1},        // the second cut point
    {2, 3, 11, 1, 4},        // parameter kind 4: no component table
    {99, 3, 2, 3, 0},        // no such object
};

class ExportReader : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    model_.emplace();
    Set_Component_Path(dir_.file("WAND").c_str());
    std::FILE* file = Open_Component_File(".EX2", "w");
    ASSERT_NE(file, nullptr);
    // Sections in the order of the check engine's export.
    Write_ZEPExport_Section(file, 1);
    Write_ZEPExport_Header(file, nullptr);
    Write_ZEPExport_End(file, 1);
    Write_ZEPExport_Section(file, 2);
    Write_ZEPExport_EinwNchw(file, model_->actions, model_->checks);
    Write_ZEPExport_End(file, 2);
    Write_ZEPExport_Section(file, 3);
    write_object(file, 4, 1, 4, nullptr, 12, 1.5);
    write_object(file, 3, 3, 3, "Punkt 3", 2, 3.0);
    write_object(file, 3, 1, 1, nullptr, 2, 1.25);
    write_object(file, 3, 2, 2, "Punkt 2", 2, 2.0);
    Write_ZEPExport_End(file, 3);
    Write_ZEPExport_Section(file, 4);
    for (const Record& r : kRecords) write_record(file, r);
    std::fputs("\n<QEX\n1,3|11|1|0|0|0\n0 0 0\n", file);
    write_record(file, {1, 3, 11, 1, 0});  // behind the damaged record: never read
    ASSERT_EQ(std::fclose(file), 0);
    path_ = Component_Filename(".EX2");
  }
  void TearDown() override {
    Free_ZEPExport_Reader(&reader_);
    model_.reset();
    Reset_All_State();
  }

  int read(const ZEPExportParam* filter, std::string* console) {
    testing::internal::CaptureStdout();
    const int result = Read_ZEPExport_Param_File(path_.c_str(), filter, &reader_, nullptr, nullptr);
    *console = testing::internal::GetCapturedStdout();
    return result;
  }

  TempDir dir_;
  // Made after the reset and freed before the next: the generic extremisation type the
  // model's records use is module state of the load model.
  std::optional<ExportModel> model_;
  std::string path_;
  ZEPExportReader reader_{};
};

TEST_F(ExportReader, ResolvesSortsAndLabelsEveryRecord) {
  std::string console;
  ASSERT_EQ(read(nullptr, &console), 1);
  EXPECT_EQ(console,
            "Find_ZEPExportParam_Loadcomb: (type=0, ID=0) nicht gefunden\n"
            "Find_ZEPExportParam_Obj: (type=3, ID=99) nicht gefunden\n");
  EXPECT_EQ(reader_.header->values.ints[1], 81);

  // Objects by type word, id, number.
  ASSERT_EQ(Count_ZEPExport_Reader_Object(&reader_), 4);
  const std::pair<int32_t, int32_t> objects[] = {{3, 1}, {3, 2}, {3, 3}, {4, 1}};
  for (int i = 0; i < 4; ++i) {
    const ZEPExportObject* o = Get_ZEPExport_Reader_Object(&reader_, i);
    EXPECT_EQ(std::make_pair(o->head.type, o->head.id), objects[i]) << i;
  }

  // Records in the order of the twelve keys: (kind, number) with the container and item
  // labels.
  struct Row {
    int32_t kind, number;
    const char* container;
    const char* item;
  };
  const Row rows[] = {
      {1, 11, "Einwirkung 1: St\x84ndige Lasten", "Lastfall 1: Eigengewicht"},
      {3, 2, "Einwirkung 2: Verkehr", "Einwirkung 2"},  // the action, not the collective
      {2, 12, "Einwirkung 2: Verkehr", "Imperfektion 2: Auflast"},
      {8, 9, "Nachweis: Zweiter", "Zusammenfassung Nachweis"},  // container id 0: no number
      {10, 5, "Nachweis 1: GZT", "Extremierung 2/5: V"},
      {4, 2, "Nachweis 1: GZT", "Extremierung 2: LK"},
      // Below a later collective: its collective decides before the kind's rank.
      {10, 6, "Nachweis 1: GZT", "Extremierung 8/6: W"},
      {5, 3, "Nachweis 1: GZT", "Lastkollektiv 3: KG"},
      {6, 4, "Nachweis 1: GZT", "Generierung 4: EX"},  // named after its extremisation
      {7, 4, "Nachweis 1: GZT", "Generierung 4"},
      {9, 0, "Zusammenfassung", " [Summe]"},
      {1, 11, "Einwirkung 1: St\x84ndige Lasten", "Lastfall 1: Eigengewicht"},
  };
  ASSERT_EQ(Count_ZEPExport_Reader_Param(&reader_), static_cast<int32_t>(std::size(rows)));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ZEPExportParam* r = Get_ZEPExport_Reader_Param(&reader_, static_cast<int32_t>(i));
    EXPECT_EQ(std::make_pair(r->key[3], r->key[2]), std::make_pair(rows[i].kind, rows[i].number))
        << i;
    char label[kLabelBufferSize];
    EXPECT_STREQ(Format_ZEPExport_Container_Label(r, label, sizeof label, 0), rows[i].container)
        << i;
    EXPECT_STREQ(Format_ZEPExport_Item_Label(r, nullptr, 0, 0), rows[i].item) << i;
  }
  const ZEPExportParam* summary = Get_ZEPExport_Reader_Param(&reader_, 10);
  EXPECT_EQ(summary->container, reader_.checks);
  EXPECT_EQ(summary->item, reader_.checks);
  EXPECT_EQ(Get_ZEPExport_Reader_Param(&reader_, 11)->object->head.id, 2);

  // Object labels: the name when there is one, else the place.
  const ZEPExportParam* first = Get_ZEPExport_Reader_Param(&reader_, 0);
  EXPECT_STREQ(Format_ZEPExport_Object_Label(first, nullptr, 0), "Schnitt 1: Stab 2 bei s = 1.25 m");
  EXPECT_STREQ(Format_ZEPExport_Object_Label(Get_ZEPExport_Reader_Param(&reader_, 11), nullptr, 0),
               "Punkt 2");
}

TEST_F(ExportReader, FilterPassesOverOtherKindsWithoutLookups) {
  ZEPExportParam filter;
  Init_ZEPExportParam_Key(&filter);
  filter.key[3] = 1;
  std::string console;
  ASSERT_EQ(read(&filter, &console), 1);
  EXPECT_EQ(console, "");
  ASSERT_EQ(Count_ZEPExport_Reader_Param(&reader_), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Get_ZEPExport_Reader_Param(&reader_, i)->key[3], 1);

  // The caller's accept function drops what it refuses, after every lookup.
  Free_ZEPExport_Reader(&reader_);
  const auto first_cut_only = [](ZEPExportParam* record, void*) {
    return record->object->head.id == 1 ? 1 : 0;
  };
  ASSERT_EQ(Read_ZEPExport_Param_File(path_.c_str(), &filter, &reader_, first_cut_only, nullptr), 1);
  ASSERT_EQ(Count_ZEPExport_Reader_Param(&reader_), 1);
  EXPECT_EQ(Get_ZEPExport_Reader_Param(&reader_, 0)->object->head.id, 1);
}

TEST_F(ExportReader, DamagedFilesLeaveTheReaderEmpty) {
  const std::string good = Read_File_Bytes(path_);
  const auto cut_at = [&](const char* marker) { return good.substr(0, good.find(marker)); };
  const std::pair<const char*, std::string> cases[] = {
      {"no header section", good.substr(good.find("#QEX_EINWNCHW"))},
      {"check set cut short", cut_at("GZT")},
      {"objects without a block end", cut_at("0x1 3 ")},
      {"no parameter section", cut_at("#QEX_PARAM")},
      {"a damaged object", cut_at("0x3 3 ") + "0x3 3 \xAEP\xAF 3 0\n1\n-5 0 0\n"},
  };
  for (const auto& [what, bytes] : cases) {
    const std::string path = dir_.write("damaged.EX2", bytes);
    EXPECT_EQ(Read_ZEPExport_Param_File(path.c_str(), nullptr, &reader_, nullptr, nullptr), 0)
        << what;
    EXPECT_EQ(reader_.header, nullptr) << what;
    EXPECT_EQ(reader_.actions, nullptr) << what;
    EXPECT_EQ(reader_.objects, nullptr) << what;
    EXPECT_STREQ(reader_.path, "") << what;
  }
  EXPECT_EQ(Read_ZEPExport_Param_File(dir_.file("none.EX2").c_str(), nullptr, &reader_, nullptr,
                                      nullptr),
            0);
}

}  // namespace
