// The section of the action set and the check set: what the export providers leave out,
// the collective groups every extremisation writes, the read back, the order of the two
// writes and the export extremisation type made once.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "export_model.h"
#include "hostlink/export_object.h"
#include "loads/group_list.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

int marker = 0;  // stands for application data and check data

int write_app_data(std::FILE* file, void*, const EwTypeDesc*) {
  return std::fputs("APPDATA\n", file) >= 0;
}
int write_check_data(std::FILE* file, void*, void*, const NwTypeDesc*) {
  return std::fputs("CHECKDATA\n", file) >= 0;
}
int write_rule(std::FILE* file, void*, void*, const NwTypeDesc*) {
  return std::fputs("RULE\n", file) >= 0;
}
int group_counts = 0;
int32_t counted_groups(Extremierung* e, const NwTypeDesc* table) {
  ++group_counts;
  return Count_Generic_Gruppen(e, table);
}

const EwTypeDesc kAppType = {7, nullptr, nullptr, nullptr, write_app_data, nullptr, nullptr};
const NwTypeDesc kCheckType = {11,      nullptr, nullptr, nullptr, write_check_data,
                               nullptr, nullptr, nullptr, nullptr, nullptr};

class ExportSets : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    model_.emplace();
    group_counts = 0;
    // Application data on an action and check data on the set and a check, and an
    // extremisation whose own writer would write its rule instead of its groups.
    Einwirkung* action = Get_Einwirkung(model_->actions, 0);
    action->table = &kAppType;
    action->data = &marker;
    Nachweisgruppe* set = model_->checks;
    Nachweis* check = Get_Nachweis(set, 0);
    own_set_ = {set->table, set->param};
    own_check_ = {check->table, check->data};
    set->table = &kCheckType;
    set->param = &marker;
    check->table = &kCheckType;
    check->data = &marker;
    own_type_ = model_->extremisation->table;
    rule_type_ = *own_type_;
    rule_type_.write = write_rule;
    rule_type_.group_count = counted_groups;
    model_->extremisation->table = &rule_type_;
  }
  void TearDown() override {
    // The stand-ins own nothing: take them out before the model frees its records.
    Get_Einwirkung(model_->actions, 0)->table = nullptr;
    Nachweisgruppe* set = model_->checks;
    Nachweis* check = Get_Nachweis(set, 0);
    std::tie(set->table, set->param) = own_set_;
    std::tie(check->table, check->data) = own_check_;
    model_->extremisation->table = own_type_;
    model_.reset();
    Reset_All_State();
  }

  // Made after the reset and freed before the next: the generic extremisation type the
  // model's records use is module state of the load model.
  std::optional<ExportModel> model_;
  std::pair<const NwTypeDesc*, void*> own_set_, own_check_;
  const NwTypeDesc* own_type_ = nullptr;
  NwTypeDesc rule_type_{};
};

TEST_F(ExportSets, SectionHoldsTheStructureAndTheGroupsOnly) {
  TestFile out(std::tmpfile());
  ASSERT_EQ(Write_ZEPExport_EinwNchw(out.get(), model_->actions, model_->checks), 1);
  const std::string bytes = File_Bytes(out.get());
  EXPECT_EQ(bytes.find("APPDATA"), std::string::npos);
  EXPECT_EQ(bytes.find("CHECKDATA"), std::string::npos);
  EXPECT_EQ(bytes.find("RULE"), std::string::npos);
  EXPECT_NE(bytes.find("7 0 1 'GEN' /\n"), std::string::npos) << bytes;
  EXPECT_GT(group_counts, 0);

  std::rewind(out.get());
  Einwirkungsgruppe* actions = nullptr;
  Nachweisgruppe* checks = nullptr;
  ASSERT_EQ(Read_ZEPExport_EinwNchw(out.get(), &actions, &checks), 1);
  ASSERT_EQ(Count_Einwirkung(actions), 2);
  EXPECT_EQ(Get_Einwirkung(actions, 0)->table, nullptr);
  ASSERT_EQ(Count_Nachweis(checks), 2);
  Nachweis* check = Get_Nachweis(checks, 0);
  EXPECT_EQ(check->table, nullptr);
  EXPECT_EQ(Count_Lastkollektiv_Variante(Get_Lastkollektiv(check, 0)), 1);
  Extremierung* extremisation = Get_Extremierung(check, 0);
  ASSERT_EQ(Count_Extremierung_Gruppe(extremisation), 1);
  LastkollektivGruppe* group = Get_Extremierung_Gruppe(extremisation, 0);
  EXPECT_STREQ(group->head.name, "GEN");
  EXPECT_EQ(group->extremisation, extremisation);
  EXPECT_EQ(Nw_Target_Id(kEntryLastfall, Get_GruppenEintrag(group, 0)->target), 1);
  EXPECT_EQ(Free_ZEPExport_EinwNchw(actions, checks), nullptr);
}

TEST_F(ExportSets, FailedActionSetWriteSkipsTheCheckSet) {
  char buffer[16];
  std::FILE* small = fmemopen(buffer, sizeof buffer, "w");
  ASSERT_NE(small, nullptr);
  std::setvbuf(small, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_ZEPExport_EinwNchw(small, model_->actions, model_->checks), 0);
  std::fclose(small);
  EXPECT_EQ(group_counts, 0) << "the check set was not begun";

  TestFile out(std::tmpfile());
  EXPECT_EQ(Write_ZEPExport_EinwNchw(out.get(), nullptr, nullptr), 1);
  EXPECT_EQ(File_Bytes(out.get()), "");
}

TEST_F(ExportSets, UnreadableActionSetGivesNeitherSet) {
  TestFile in = File_With("x\n");
  Einwirkungsgruppe* actions = model_->actions;
  Nachweisgruppe* checks = model_->checks;
  EXPECT_EQ(Read_ZEPExport_EinwNchw(in.get(), &actions, &checks), 0);
  EXPECT_EQ(actions, nullptr);
  EXPECT_EQ(checks, nullptr);
}

TEST_F(ExportSets, ExtremisationTypeIsCopiedOnce) {
  const NwTypeDesc* type = Get_ZEPExport_Extremierung_Type(100);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->read, NwTyp_Generic.read);
  EXPECT_NE(type->write, NwTyp_Generic.write);
  NwTypeDesc replaced = NwTyp_Generic;
  replaced.read = nullptr;
  NwTyp_Current = &replaced;
  EXPECT_EQ(Get_ZEPExport_Extremierung_Type(0), type);
  EXPECT_EQ(type->read, NwTyp_Generic.read) << "not refreshed from the new current type";
  NwTyp_Current = &NwTyp_Generic;
  EXPECT_EQ(Write_ZEPExport_Groups(nullptr, model_->extremisation), 0);
}

}  // namespace
