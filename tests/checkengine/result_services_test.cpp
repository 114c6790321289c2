// Services around the result pages: the factorisation table of a result row, the load-case
// list grouped by action, the mapping registry, and the small look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/pointer_array.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/faktorisierung.h"
#include "checkengine/lastfall_liste.h"
#include "checkengine/mappings.h"
#include "checkengine/nw_services.h"
#include "checkengine/pvw_writer.h"
#include "loads/check_model.h"
#include "loads/extr_info.h"
#include "loads/load_model.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

const std::string kBold = "\xCE" "b";
const std::string kNormal = "\xCE" "r";

// --- factorisation table ---------------------------------------------------------------

// One row, two columns: column 0 from the minimum plane (-2.5, provenance 1.35*Lf1 on the
// min side), column 1 from the plain values (0.0, provenance 1.35*Lf1 in extra slot 1).
class FaktorisierungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    lastfall_.head.id = 1;
    pool_ = Create_ExtrInfo(1, 2, 2);
    const ExtrInfoSource term{kExtrLoadCaseTerm, 1.35f, 1.0f, &lastfall_};
    ASSERT_EQ(Append_ExtrInfo_Source(&term, Get_ExtrInfo_Slot(pool_, 0, 0, 0)), 1);
    ASSERT_EQ(Append_ExtrInfo_Source(&term, Get_ExtrInfo_Extra_Slot(pool_, 0, 1)), 1);
    request_.min_plane = min_;
    request_.max_plane = max_;
    request_.stride = 2;
    request_.values = values_;
    request_.pool = pool_;
    request_.columns = columns_;
    request_.formats = formats_;
    request_.count = 2;
  }
  void TearDown() override {
    Free_ExtrInfo(pool_);
    Reset_All_State();
  }
  std::string table() {
    TestFile f(std::tmpfile());
    EXPECT_EQ(Write_Faktorisierung(f.get(), 0, &request_), 1);
    return File_Bytes(f.get());
  }

  Lastfall lastfall_{};
  ExtrInfo* pool_ = nullptr;
  double min_[4] = {-2.5, 0, 0, 0};
  double max_[4] = {};
  double values_[2] = {7.0, 0.0};
  PVWSpalte columns_[2] = {{4, 0}, {1, 1}};
  const char* formats_[2] = {"min N = %.2f", "V = %.1f"};
  Faktorisierung_Request request_;
};

// Header number 1 up to a table 106 wide, 2 beyond; W = max(table width, m + 30).
TEST_F(FaktorisierungTest, TableWidthFromLabelWidth) {
  struct Case {
    int label, width;
    const char* number;
  } const cases[] = {{80, 0, "2"}, {70, 0, "1"}, {76, 0, "1"}, {77, 0, "2"}, {10, 107, "2"}};
  for (const Case& c : cases) {
    request_.label_width = c.label;
    request_.table_width = c.width;
    const std::string want = std::string("\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 ") + c.number +
                             "\n \xCE" "b\xCE" "_Faktorisierung der Nachweisergebnisse\xCE" "r\n";
    EXPECT_EQ(table().rfind(want, 0), 0u) << c.label << " " << c.width;
  }
}

// m = the widest formatted value ("min N = -2.50": 13); one blank indent; the text after
// three blanks with the room W - (1 + 13 + 3) = 43 - 17 = 26.
TEST_F(FaktorisierungTest, RowsWithTheirFactorisation) {
  const std::string want = "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 1\n \xCE" "b\xCE"
                           "_Faktorisierung der Nachweisergebnisse\xCE" "r\n"
                           " min N = -2.50   1.35*Lf1\n"
                           " V = 0.0         1.35*Lf1\n"
                           "#END_OF_TEXT\n";
  EXPECT_TRUE(Bytes_Equal(table(), want));
}

TEST_F(FaktorisierungTest, OptionsAndMissingParts) {
  request_.options = kFaktNoFrame | kFaktIndent | kFaktSkipZero;
  request_.indent = 3;
  request_.label_width = 10;  // "V = 0.0" takes 7 of them
  formats_[0] = nullptr;      // the column is left out
  EXPECT_TRUE(Bytes_Equal(table(), "   V = 0.0   \n"));
  values_[1] = 2.0;
  EXPECT_TRUE(Bytes_Equal(table(), "   V = 2.0      1.35*Lf1\n"));

  TestFile f(std::tmpfile());
  Faktorisierung_Request bad = request_;
  bad.pool = nullptr;
  EXPECT_EQ(Write_Faktorisierung(f.get(), 0, &bad), 0);
  bad = request_;
  bad.count = 0;
  EXPECT_EQ(Write_Faktorisierung(f.get(), 0, &bad), 0);
  EXPECT_EQ(Write_Faktorisierung(f.get(), 0, nullptr), 0);
  EXPECT_EQ(Write_Faktorisierung(nullptr, 0, &request_), 0);
  EXPECT_EQ(File_Bytes(f.get()), "");
}

// --- load cases grouped by action ------------------------------------------------------

// Actions 1 "Eigen<line break>gewicht" (printed as a user text), 2 and 3 without names;
// LF 1 and LF 2 of action 1, LF 5 of action 2, LF 7 of action 3; an imperfection (id
// 50003) of the imperfection action.
class LastfallListeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    Einwirkung* a1 = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 1, 0, 1, 1, "Eigen\ngewicht",
                                          0, nullptr);
    Einwirkung* a2 = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 1, 2, 0, 2, 2, "", 0, nullptr);
    Einwirkung* a3 = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 1, 2, 0, 3, 3, "", 0, nullptr);
    Einwirkung* ai = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 1, 2, 0, 9, 9, "", 0, nullptr);
    ai->flags |= kEwImperfektionen;
    lf1 = Create_Lastfall_In(a1, 1, 1, 1, "G1", 0, nullptr, nullptr);
    lf2 = Create_Lastfall_In(a1, 1, 2, 2, "G2", 0, nullptr, nullptr);
    lf5 = Create_Lastfall_In(a2, 1, 5, 5, "Q", 0, nullptr, nullptr);
    lf7 = Create_Lastfall_In(a3, 1, 7, 7, "W", 0, nullptr, nullptr);
    imp = Create_Lastfall_In(ai, 1, 50003, 50003, "Schief", 0, nullptr, nullptr);
  }
  void TearDown() override { Reset_All_State(); }

  Lastfall *lf1 = nullptr, *lf2 = nullptr, *lf5 = nullptr, *lf7 = nullptr, *imp = nullptr;
};

struct Listed {
  std::vector<void*> items;
  PtrArr list() { return PtrArr{items.data(), int32_t(items.size()), int32_t(items.size())}; }
};

int head(std::FILE* file, void*) { return std::fputs("Kopf\n", file) >= 0; }
int line(std::FILE* file, void* user, int32_t id, const char* name, double value) {
  std::fprintf(file, "LF %d %s %.1f\n", id, name, value);
  return !user || id != *static_cast<int*>(user);
}
// Every load case but LF 2, each with 10 x its position.
int all_but_2(int32_t id, int position, void*, int, double* value) {
  *value = 10.0 * position;
  return id != 2;
}

TEST_F(LastfallListeTest, GroupedByActionInOrderOfFirstAppearance) {
  Listed l{{lf1, lf5, lf2}};
  const PtrArr list = l.list();
  TestFile f(std::tmpfile());
  ASSERT_EQ(Write_Lastfall_Liste(f.get(), nullptr, &list, head, line, nullptr, nullptr), 1);
  const std::string group = " \xCE{\xCER0xf00} " + kBold;
  EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()),
                          "Kopf\n" + group + "Einwirkung 1: Eigen gewicht" + kNormal + "\n" +
                              "LF 1 G1 0.0\nLF 2 G2 0.0\n" + group + "Einwirkung 2" + kNormal +
                              "\nLF 5 Q 0.0\n#END_OF_TEXT\n"));

  std::vector<int32_t> visited;
  auto visit = [](Lastfall* lastfall, double, void* b, void*) {
    static_cast<std::vector<int32_t>*>(b)->push_back(lastfall->head.id);
    return 1;
  };
  EXPECT_EQ(Visit_Lastfall_Gruppen(nullptr, &visited, &list, visit, nullptr, nullptr), 1);
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 5}));
}

// The selector's value reaches the line (position counted from 1 in the list); an
// imperfection is listed by its number under "Imperfektionen"; a line writer's 0 ends the
// list at once, still closed by "#END_OF_TEXT"; a visitor's 0 stops the walk.
TEST_F(LastfallListeTest, SelectorImperfectionAndEarlyEnd) {
  Listed l{{lf2, imp, lf1, lf7}};
  const PtrArr list = l.list();
  TestFile f(std::tmpfile());
  int stop_at = 3;
  ASSERT_EQ(Write_Lastfall_Liste(f.get(), nullptr, &list, head, line, all_but_2, &stop_at), 1);
  const std::string group = " \xCE{\xCER0xf00} " + kBold;
  EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()),
                          "Kopf\n" + group + "Einwirkung 1: Eigen gewicht" + kNormal + "\n" +
                              "LF 1 G1 30.0\n" + group + "Imperfektionen" + kNormal + "\n" +
                              "LF 3 Schief 20.0\n#END_OF_TEXT\n"));

  int calls = 0;
  auto stop = [](Lastfall*, double, void* b, void*) {
    ++*static_cast<int*>(b);
    return 0;
  };
  EXPECT_EQ(Visit_Lastfall_Gruppen(nullptr, &calls, &list, stop, all_but_2, nullptr), 0);
  EXPECT_EQ(calls, 1);

  auto failing_head = [](std::FILE*, void*) { return 0; };
  TestFile g(std::tmpfile());
  EXPECT_EQ(Write_Lastfall_Liste(g.get(), nullptr, &list, failing_head, line, nullptr, nullptr),
            0);
  EXPECT_EQ(File_Bytes(g.get()), "");
}

TEST_F(LastfallListeTest, ActionTextOfALoadCase) {
  EXPECT_EQ(Find_Lastfall_Cur(5), lf5);
  EXPECT_EQ(Find_Lastfall_Cur(4), nullptr);
  EXPECT_STREQ(Lastfall_Einwirkung_Text(7), "  3");
  EXPECT_STREQ(Lastfall_Einwirkung_Text(1), "  1");
  EXPECT_STREQ(Lastfall_Einwirkung_Text(4), " --");
  lf5->owner = nullptr;
  EXPECT_STREQ(Lastfall_Einwirkung_Text(5), " --");
  lf5->owner = static_cast<Einwirkung*>(Cur_Einwirkungsgruppe->actions.items[1]);
}

// --- mapping registry ------------------------------------------------------------------

struct Call {
  int kind, target;
  float x, y, z;
  double value;
  void* user;
};
std::vector<Call> g_calls;
int record(int kind, int target, const float* c, void*, void*, void*, double value, void* user) {
  g_calls.push_back({kind, target, c ? c[0] : 0, c ? c[1] : 0, c ? c[2] : 0, value, user});
  return 7;
}

class MappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    g_calls.clear();
    const MappingDefinition defs[2] = {{3, 2, 0, record, &user_}, {4, 3, 0, nullptr, nullptr}};
    ASSERT_EQ(Define_Mappings(2, defs), 1);
  }
  void TearDown() override { Reset_All_State(); }
  int user_ = 0;
};

TEST_F(MappingTest, PointMapGrowsAndTransformsWithinItsDimension) {
  const float offset[3] = {1, 2, 3}, scale[3] = {2, 10, 100};
  ASSERT_EQ(Set_Mapping_Punkt(3, 10, 42, offset, scale, 0.5), 1);
  EXPECT_EQ(Count_Mapping_Punkte(3), 510);
  const float xyz[3] = {1.5f, -1.0f, 4.0f};
  int target = 0;
  float mapped[3];
  double value = 0;
  for (int i : {0, 9, 11, 509}) EXPECT_EQ(Map_Punkt(3, i, xyz, &target, mapped, &value), 0) << i;
  EXPECT_EQ(Map_Punkt(3, 510, xyz, &target, mapped, &value), 0);
  ASSERT_EQ(Map_Punkt(3, 10, xyz, &target, mapped, &value), 1);
  EXPECT_EQ(target, 42);
  EXPECT_FLOAT_EQ(mapped[0], 4.0f);   // 1.5 x 2 + 1
  EXPECT_FLOAT_EQ(mapped[1], -8.0f);  // -1 x 10 + 2
  EXPECT_FLOAT_EQ(mapped[2], 4.0f);   // beyond dimension 2: unchanged
  EXPECT_EQ(value, 0.5);
  // A later index below the size keeps the map's size.
  ASSERT_EQ(Set_Mapping_Punkt(3, 300, 1, nullptr, nullptr, 0), 1);
  EXPECT_EQ(Count_Mapping_Punkte(3), 510);
  EXPECT_EQ(Set_Mapping_Punkt(99, 0, 1, nullptr, nullptr, 0), 0);
  EXPECT_EQ(Set_Mapping_Punkt(3, -1, 1, nullptr, nullptr, 0), 0);

  EXPECT_EQ(Call_Mapped_Punkt(3, 10, xyz, nullptr, nullptr, nullptr), 7);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].kind, 1);
  EXPECT_EQ(g_calls[0].target, 42);
  EXPECT_FLOAT_EQ(g_calls[0].y, -8.0f);
  EXPECT_EQ(g_calls[0].user, &user_);
  EXPECT_EQ(Call_Mapped_Punkt(3, 11, xyz, nullptr, nullptr, nullptr), 0);
}

TEST_F(MappingTest, NodesAndTheCurrentKey) {
  const float offset[3] = {0, 0, 1}, scale[3] = {1, 1, 1};
  ASSERT_EQ(Set_Mapping_Punkt(4, 2, 8, offset, scale, 0), 1);
  const float xyz[3] = {1, 2, 3};
  EXPECT_EQ(Set_Mapping_Knoten(4, 3, 0, xyz, 1.0), 0);  // point 3 maps nothing
  ASSERT_EQ(Set_Mapping_Knoten(4, 2, 5, xyz, 2.5), 1);
  EXPECT_EQ(Count_Mapping_Knoten(4), 1005);
  int target = 0;
  float mapped[3];
  double value = 0;
  ASSERT_EQ(Get_Mapping_Knoten(4, 5, &target, mapped, &value), 1);
  EXPECT_EQ(target, 8);
  EXPECT_FLOAT_EQ(mapped[2], 4.0f);  // dimension 3: 3 x 1 + 1
  EXPECT_EQ(value, 2.5);
  EXPECT_EQ(Get_Mapping_Knoten(4, 4, &target, mapped, &value), 0);
  EXPECT_EQ(Call_Mapping_Knoten(4, 5, nullptr, nullptr, nullptr), 0) << "no callback";

  ASSERT_EQ(Set_Mapping_Punkt(3, 0, 6, nullptr, nullptr, 0), 1);
  ASSERT_EQ(Set_Mapping_Knoten(3, 0, 1, xyz, 9.0), 1);
  ASSERT_NE(Find_Mapping(3), nullptr);  // the current key is now 3
  EXPECT_EQ(Call_Current_Mapping_Knoten(1, nullptr, nullptr, nullptr), 7);
  EXPECT_EQ(Call_Mapping(3, 5, xyz, nullptr, nullptr, nullptr), 7);
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0].kind, 2);
  EXPECT_EQ(g_calls[0].target, 6);
  EXPECT_EQ(g_calls[0].value, 9.0);
  EXPECT_EQ(g_calls[1].kind, 0);
  EXPECT_EQ(g_calls[1].target, 5);

  const MappingDefinition bad = {5, 4, 0, nullptr, nullptr};
  EXPECT_EQ(Define_Mappings(1, &bad), 0);
  EXPECT_EQ(Find_Mapping(3), nullptr);
  EXPECT_EQ(Call_Current_Mapping_Knoten(1, nullptr, nullptr, nullptr), 0);
}

// --- small look-ups --------------------------------------------------------------------

int32_t g_members = 0;
int32_t member_count(Extremierung*, const NwTypeDesc*) { return g_members; }
const NwTypeDesc kGroupType = {100,     nullptr,      nullptr, nullptr, nullptr,
                               nullptr, member_count, nullptr, nullptr, nullptr};
const NwTypeDesc* group_type(int32_t) { return &kGroupType; }
const NwTypeProvider kGroupTypes = {Get_Nachweisgruppe_Type, Get_Nachweis_Type, group_type};

TEST(ResultServices, SeveralResults) {
  Reset_All_State();
  EXPECT_EQ(Has_Several_Results(1, 0, nullptr), 1);
  EXPECT_EQ(Has_Several_Results(0, 0, nullptr), 0);
  Nachweis* check = Create_Nachweis(0, 4, 4, "Wand", 0, nullptr);
  Create_Lastkollektiv_In(check, 0, 1, 1, "X");
  EXPECT_EQ(Has_Several_Results(0, 0, check), 0);
  {
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    Create_Extremierung_In(check, 0, 3, 3, "EG", 100, nullptr);
  }
  EXPECT_EQ(Has_Several_Results(0, 0, check), 1) << "a collective and a group";
  Free_Nachweis(check);

  check = Create_Nachweis(0, 5, 5, "Wand", 0, nullptr);
  {
    const NwProviderScope scope(&Nw_Type_Provider, &kGroupTypes);
    Create_Extremierung_In(check, 0, 3, 3, "EG", 100, nullptr);
  }
  g_members = 1;
  EXPECT_EQ(Has_Several_Results(0, 0, check), 0);
  g_members = 2;
  EXPECT_EQ(Has_Several_Results(0, 0, check), 1) << "two collectives in the one group";
  Free_Nachweis(check);
  Reset_All_State();
}

TEST(ResultServices, ExtraHook) {
  Reset_All_State();
  EXPECT_EQ(Call_ExtraHook(), 0);
  Extr_Callbacks().extra_hook = [] { return 5; };
  EXPECT_EQ(Call_ExtraHook(), 5);
  Reset_All_State();
}

}  // namespace
