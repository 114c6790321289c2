// The default set-up callbacks of the result sets as the progress display sees them, the
// default check filter, the counts of extremisation details and the record fillers.
#include "checkengine/extr_defaults.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "checkengine/calc_progress.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/nachweis_info.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "support/reset_all.h"

namespace {

// The set-up callbacks in their slots of a check type's callback table, as the engine
// calls them.
NwCallbacks set_up_slots() {
  NwCallbacks c{};
  c.init_extremierung = Extr_Default_Init_Extremierung;
  c.init_lastkollektiv = Extr_Default_Init_Lastkollektiv;
  c.init_lastkollektivgruppe = Extr_Default_Init_LastkollektivGruppe;
  c.init_gruppenlastkollektiv = Extr_Default_Init_LastkollektivGruppenLastkollektiv;
  c.init_extremierung_total = Extr_Default_Init_ExtremierungTotal;
  return c;
}
const NwCallbacks kSetUp = set_up_slots();

// What the recording hooks saw, one entry per call.
std::vector<std::string> g_seen;

void record_open(void*) { g_seen.push_back("open"); }
void record_range(int level, float start, float maximum) {
  g_seen.push_back("range " + std::to_string(level) + " " + std::to_string(int(start)) + " " +
                   std::to_string(int(maximum)));
}
void record_text(int level, const char* text) {
  g_seen.push_back("text " + std::to_string(level) + " " + text);
}

class ExtrDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    g_seen.clear();
    data_.type = &layout_;
    check_.data = &data_;
  }
  void TearDown() override { Reset_All_State(); }

  void record() {
    CalcProgressHooks hooks{};
    hooks.open = record_open;
    hooks.set_range = record_range;
    hooks.set_text = record_text;
    Register_Calc_Progress_Hooks(hooks);
  }

  NwDataTypeHead layout_{42, nullptr, 0};
  NwData data_{};
  Nachweis check_{};
};

// Without registered hooks, and for the hooks a registration leaves null, nothing happens.
TEST_F(ExtrDefaultsTest, UnregisteredHooksDoNothing) {
  const CalcProgressHooks& p = Calc_Progress();
  p.open(nullptr);
  p.set_range(0, 0.0f, 3.0f);
  p.set_text(1, "x");
  p.refresh();
  p.begin_section();
  p.reset(0);
  p.step(1);
  p.close();
  record();
  Calc_Progress().refresh();
  Calc_Progress().open(nullptr);
  EXPECT_EQ(g_seen, (std::vector<std::string>{"open"}));
}

TEST_F(ExtrDefaultsTest, SetUpCallbacksSetRangeAndText) {
  record();
  char e[] = "E";
  char empty[] = "";
  char g[] = "G";
  char l[] = "L";
  Lastkollektiv extremierung{};
  extremierung.head = {0, 3, 1, e, nullptr};
  Lastkollektiv unnamed{};
  unnamed.head = {0, 8, 2, empty, nullptr};
  Lastkollektiv variant{};
  variant.head = {0, 4, 3, e, nullptr};
  variant.parent = &extremierung;
  Extremierung gruppe{};
  gruppe.head = {0, 2, 1, g, nullptr};
  LastkollektivGruppe lastkollektiv{};
  lastkollektiv.head = {0, 5, 1, l, nullptr};

  Nachweis* check = &check_;
  struct Case {
    const char* name;
    std::function<int()> call;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"extremisation",
       [&] { return kSetUp.init_extremierung(nullptr, check, &extremierung, nullptr, -1); },
       {"range 2 0 42", "text 1 Extremierung 3: E"}},
      {"unnamed",
       [&] { return kSetUp.init_extremierung(nullptr, check, &unnamed, nullptr, -1); },
       {"range 2 0 42", "text 1 Extremierung 8"}},
      {"variant",
       [&] { return kSetUp.init_extremierung(nullptr, check, &variant, nullptr, -1); },
       {}},
      {"variant total",
       [&] { return kSetUp.init_extremierung_total(nullptr, check, &variant, nullptr, -1); },
       {"range 2 0 42", "text 1 Extremierung 4: E"}},
      {"no extremisation",
       [&] { return kSetUp.init_extremierung_total(nullptr, check, nullptr, nullptr, -1); },
       {"range 2 0 42", "text 1 "}},
      {"collective",
       [&] { return kSetUp.init_lastkollektiv(nullptr, check, &lastkollektiv, nullptr, -1); },
       {"range 2 0 42", "text 1 Lastkollektiv 5: L"}},
      {"no collective, no layout",
       [&] { return kSetUp.init_lastkollektiv(nullptr, nullptr, nullptr, nullptr, -1); },
       {"range 2 0 0", "text 1 "}},
      {"group",
       [&] { return kSetUp.init_lastkollektivgruppe(nullptr, check, &gruppe, nullptr, -1); },
       {"range 2 0 42"}},
      {"group collective",
       [&] {
         return kSetUp.init_gruppenlastkollektiv(nullptr, check, &gruppe,
                                                                    &lastkollektiv, nullptr, -1);
       },
       {"range 2 0 42", "text 1 Lastkollektivgruppe 2: G, Lk 5: L"}},
  };
  for (const Case& c : cases) {
    g_seen.clear();
    EXPECT_EQ(c.call(), 1) << c.name;
    EXPECT_EQ(g_seen, c.want) << c.name;
  }
}

// Two names of 150 characters do not fit the 200-character text: it is cut, and nothing
// is written past it (the sanitizer build watches the buffer).
TEST_F(ExtrDefaultsTest, LongNamesAreCutToTheText) {
  record();
  std::string long_g(150, 'g');
  std::string long_l(150, 'l');
  Extremierung gruppe{};
  gruppe.head = {0, 2, 1, long_g.data(), nullptr};
  LastkollektivGruppe lastkollektiv{};
  lastkollektiv.head = {0, 5, 1, long_l.data(), nullptr};
  Lastkollektiv extremierung{};
  extremierung.head = {0, 3, 1, long_g.data(), nullptr};

  Extr_Default_Init_Extremierung(nullptr, &check_, &extremierung, nullptr, -1);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[1], "text 1 Extremierung 3: " + long_g);

  g_seen.clear();
  Extr_Default_Init_LastkollektivGruppenLastkollektiv(nullptr, &check_, &gruppe, &lastkollektiv,
                                                      nullptr, -1);
  ASSERT_EQ(g_seen.size(), 2u);
  const std::string full = "text 1 Lastkollektivgruppe 2: " + long_g + ", Lk 5: " + long_l;
  EXPECT_EQ(g_seen[1], full.substr(0, 7 + kExtrProgressText - 1));
}

// The text is cut at every place of its second part, inside the words, the ids (the
// extreme ones too) and the name: each cut as the formatted print "%s %d: %s" into what is
// left of the 200 characters makes it.
TEST_F(ExtrDefaultsTest, TheTextIsCutWhereverItIsFullAsTheFormattedPrintCutsIt) {
  record();
  for (const int32_t lk_id : {5, -7, INT32_MIN, INT32_MAX}) {
    for (std::size_t length = 150; length < kExtrProgressText; ++length) {
      std::string long_g(length, 'g');
      char l[] = "Lname";
      Extremierung gruppe{};
      gruppe.head = {0, -12, 1, long_g.data(), nullptr};
      LastkollektivGruppe lastkollektiv{};
      lastkollektiv.head = {0, lk_id, 1, l, nullptr};
      char want[kExtrProgressText] = {};
      std::snprintf(want, sizeof want, "%s %d: %s", "Lastkollektivgruppe", -12, long_g.c_str());
      const std::size_t used = std::strlen(want);
      if (used + 1 < sizeof want)
        std::snprintf(want + used, sizeof want - used, "%s %d: %s", ", Lk", lk_id, l);
      g_seen.clear();
      Extr_Default_Init_LastkollektivGruppenLastkollektiv(nullptr, &check_, &gruppe,
                                                          &lastkollektiv, nullptr, -1);
      ASSERT_EQ(g_seen.size(), 2u);
      EXPECT_EQ(g_seen[1], std::string("text 1 ") + want) << lk_id << " " << length;
    }
  }
}

TEST_F(ExtrDefaultsTest, FilterAsksTheApplication) {
  EXPECT_EQ(Nachweis_Filter_Default(&check_, 0), 1);
  Extr_Callbacks().check_filter = [](Nachweis* c) { return c->head.id == 7 ? 1 : 0; };
  check_.head.id = 6;
  EXPECT_EQ(Nachweis_Filter_Default(&check_, 0), 0);
  check_.head.id = 7;
  EXPECT_EQ(Nachweis_Filter_Default(&check_, 0), 1);
  // The filter is one of the cleared slots.
  Reset_Extr_Callbacks();
  check_.head.id = 6;
  EXPECT_EQ(Nachweis_Filter_Default(&check_, 0), 1);
  EXPECT_EQ(Suppress_Extr_Output(nullptr, 0, 0), 1);
}

TEST_F(ExtrDefaultsTest, CountsAssignmentsOfExtremisationDetails) {
  NachweisInfoDesc d;
  d.key_capacity = 4;
  d.point_count = 3;
  d.node_count = 2;
  d.point_extr_details = 3;
  d.node_details = 1;
  d.get_point = [](int i, int* key, int* flags, double*) {
    *key = i;
    *flags = 1;
    return 1;
  };
  d.get_node = d.get_point;
  // Point 1 twice (both count), one index outside the points (skipped).
  d.get_point_extr_detail = [](int k, int* code, int* index) {
    *code = 5 + k;
    *index = k == 2 ? 9 : 1;
    return 1;
  };
  d.get_node_detail = [](int, int* code, int* index) {
    *code = 1;
    *index = 0;
    return 1;
  };
  ASSERT_EQ(Build_Nachweis_Info(&d), 1);
  EXPECT_EQ(Count_ExtrDetail_Punkte(), 2);
  EXPECT_EQ(Count_ExtrDetail_Knoten(), 0);
}

TEST_F(ExtrDefaultsTest, RecordFillersClampEachPart) {
  std::vector<int32_t> ints(300);
  for (size_t i = 0; i < ints.size(); ++i) ints[i] = int32_t(i + 1);
  std::vector<unsigned char> bytes(60, 0x5A);

  ExtrRecordA a;
  std::memset(&a, 0xFF, sizeof a);
  Fill_Record_A(&a, ints.data(), 150, ints.data(), 5, bytes.data(), -3);
  EXPECT_EQ(a.ints1[0], 1);
  EXPECT_EQ(a.ints1[99], 100);
  EXPECT_EQ(a.ints2[4], 5);
  EXPECT_EQ(a.ints2[5], 0);
  EXPECT_EQ(a.ints2[129], 0);
  for (unsigned char b : a.bytes) EXPECT_EQ(b, 0);
  Fill_Record_A(&a, ints.data(), 5, nullptr, 0, nullptr, 0);
  EXPECT_EQ(a.ints1[4], 5);
  for (int i = 5; i < 100; ++i) EXPECT_EQ(a.ints1[i], 0) << i;

  ExtrRecordB b;
  std::memset(&b, 0xFF, sizeof b);
  EXPECT_EQ(Fill_Record_B(&b, ints.data(), -1, ints.data(), 300, bytes.data(), 41), 1);
  for (int32_t v : b.ints1) EXPECT_EQ(v, 0);
  EXPECT_EQ(b.ints2[229], 230);
  EXPECT_EQ(b.bytes[39], 0x5A);
}

}  // namespace
