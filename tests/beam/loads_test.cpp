// Springs, loads, point actions and the load-case table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_fixture.h"
#include "platform/text/cp850.h"

using ::testing::ElementsAre;

namespace {

using LoadsTest = BeamTest;

TruvLoad* some_load() {
  static int data;
  return reinterpret_cast<TruvLoad*>(&data);
}

TruvSpring* some_spring() {
  static int data;
  return reinterpret_cast<TruvSpring*>(&data);
}

// "xa-xe kind side ra re" for every load item of the list.
std::vector<std::string> load_items() {
  std::vector<std::string> out;
  for (TruvNode* n = Truv_Core().first; n; n = n->next)
    for (const auto& item : n->loads) {
      char line[96];
      std::snprintf(line, sizeof line, "%g-%g k%d s%d %g %g", n->interval.xa, n->interval.xe,
                    item.kind, item.side, item.ra, item.re);
      out.emplace_back(line);
    }
  return out;
}

std::vector<std::string> spring_items() {
  std::vector<std::string> out;
  for (TruvNode* n = Truv_Core().first; n; n = n->next)
    for (const auto& item : n->springs) {
      char line[96];
      std::snprintf(line, sizeof line, "%g-%g t%d", n->interval.xa, n->interval.xe, item->type);
      out.emplace_back(line);
    }
  return out;
}

TEST_F(LoadsTest, TheFiveHundredAndFirstLoadCaseIsRefused) {
  Define(10);
  static int handles[501];
  for (int i = 0; i < 500; ++i) ClcTruv_DefineLoad(&handles[i], 2, 1, 5, 5, some_load());
  EXPECT_EQ(Truv_Core().loadcase_count, 500);
  EXPECT_EQ(ClcTruv_GetLoadcaseIndex(&handles[0]), 0);
  EXPECT_EQ(ClcTruv_GetLoadcaseIndex(&handles[499]), 499);
  ClcTruv_DefineLoad(&handles[7], 2, 1, 5, 5, some_load());  // known handle: keeps index 7
  EXPECT_EQ(Node_Starting_At(5)->loads.back().index, 7);

  EXPECT_EQ(ClcTruv_LoadcasesCut(), 0);
  ::testing::internal::CaptureStdout();
  ClcTruv_DefineLoad(&handles[500], 2, 1, 5, 5, some_load());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            std::string("maximale Anzahl von Lastfällen erreicht: die Berechnung nimmt "
                        "höchstens 500 Lastfälle auf, die weiteren bleiben ohne Ergebnis\n"_cp) +
                "ClcTruv_DefineLoad: ilf < 0\n");
  EXPECT_EQ(ClcTruv_LoadcasesCut(), 1);
  EXPECT_EQ(Truv_Core().loadcase_count, 500);
  EXPECT_EQ(ClcTruv_GetLoadcaseIndex(&handles[500]), -1);
  EXPECT_EQ(Node_Starting_At(5)->loads.size(), 501u);

  // The problem has said it: the loads turned away after the first go unreported (a large
  // set of collectives defines thousands of them).
  ::testing::internal::CaptureStdout();
  ClcTruv_DefineStuev(&handles[500], 5, some_load());
  ClcTruv_DefineLoad(&handles[500], 2, 1, 6, 6, some_load());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(Node_Starting_At(5)->actions.empty());

  // The reserved load cases have their own indexes and never enter the table.
  for (int index = 500; index <= 502; ++index) {
    const void* reserved = Truv_Reserved_Loadcase(index);
    ASSERT_NE(reserved, nullptr);
    ClcTruv_DefineLoad(reserved, 2, 1, 5, 5, some_load());
    EXPECT_EQ(ClcTruv_GetLoadcaseIndex(reserved), index);
    EXPECT_EQ(Node_Starting_At(5)->loads.back().index, index);
  }
  EXPECT_EQ(Truv_Reserved_Loadcase(503), nullptr);
  EXPECT_EQ(Truv_Core().loadcase_count, 500);

  int count = 0;
  const void* const* table = nullptr;
  ClcTruv_GetLoadcaseTable(&count, &table);
  EXPECT_EQ(count, 500);
  EXPECT_EQ(table[3], &handles[3]);
  EXPECT_EQ(ClcTruv_GetLoadcase(499), &handles[499]);
  EXPECT_EQ(ClcTruv_GetLoadcase(500), nullptr);
  EXPECT_EQ(ClcTruv_GetLoadcase(-1), nullptr);
  EXPECT_EQ(ClcTruv_GetLoadcaseIndex(nullptr), -1);

  // A new problem starts with an empty table and says it again when it is full.
  Define(10);
  EXPECT_EQ(ClcTruv_LoadcasesCut(), 0);
  Set_Truv_Loadcase_Limit(1);
  ::testing::internal::CaptureStdout();
  for (int i = 0; i < 3; ++i) ClcTruv_DefineLoad(&handles[i], 2, 1, 5, 5, some_load());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            std::string("maximale Anzahl von Lastfällen erreicht: die Berechnung nimmt "
                        "höchstens 1 Lastfälle auf, die weiteren bleiben ohne Ergebnis\n"_cp) +
                "ClcTruv_DefineLoad: ilf < 0\n");
  EXPECT_EQ(ClcTruv_LoadcasesCut(), 1);
  EXPECT_EQ(Truv_Core().loadcase_count, 1);
}

// The index of a handle is its slot in the current problem's table, however the lookups
// before went: a new problem enters the same handles in another order, or fewer of them.
TEST_F(LoadsTest, LoadCaseIndexFollowsTheTableOfTheCurrentProblem) {
  static int a, b, c;
  struct Problem {
    std::vector<int*> entered;
    std::vector<int> expected;  // indexes of a, b, c
  };
  const Problem problems[] = {{{&a, &b}, {0, 1, -1}},
                              {{&b, &a, &c}, {1, 0, 2}},
                              {{&c}, {-1, -1, 0}},
                              {{}, {-1, -1, -1}}};
  for (const Problem& p : problems) {
    Define(10);
    for (int* handle : p.entered) ClcTruv_DefineLoad(handle, 2, 1, 5, 5, some_load());
    // Each handle twice, in both orders: the second lookup follows the first.
    const int* handles[3] = {&a, &b, &c};
    for (int k : {0, 1, 2, 2, 1, 0, 0})
      EXPECT_EQ(ClcTruv_GetLoadcaseIndex(handles[k]), p.expected[static_cast<std::size_t>(k)])
          << p.entered.size() << " entered, handle " << k;
  }
}

// Lookups out of the table's order, in a full table and again after new problems entered
// the same handles backwards and forwards: every handle answers its own slot, and one never
// entered none.
TEST_F(LoadsTest, EveryHandleOfAFullTableIsFoundInAnyOrder) {
  static int handles[501];
  for (const bool backwards : {false, true, false}) {
    Define(10);
    for (int i = 0; i < 500; ++i)
      ClcTruv_DefineLoad(&handles[backwards ? 499 - i : i], 2, 1, 5, 5, some_load());
    // Steps of 7 over the table, so that neither the last slot found nor the next answers.
    for (int k = 0, i = 0; k < 500; ++k, i = (i + 7) % 500)
      ASSERT_EQ(ClcTruv_GetLoadcaseIndex(&handles[i]), backwards ? 499 - i : i)
          << "handle " << i << (backwards ? " entered backwards" : "");
    EXPECT_EQ(ClcTruv_GetLoadcaseIndex(&handles[500]), -1);
  }
}

TEST_F(LoadsTest, NullLoadCaseIsRefused) {
  Define(10);
  ::testing::internal::CaptureStdout();
  ClcTruv_DefineLoad(nullptr, 1, 1, 0, 10, some_load());
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ClcTruv_DefineLoad: ilf < 0\n");
  EXPECT_TRUE(load_items().empty());
}

TEST_F(LoadsTest, PointLoadsFallBackToTheIntervalThatExists) {
  struct Case {
    int kind, side;
    double x;
    const char* item;  // null: nothing is created
  };
  const Case cases[] = {
      {2, 2, 0, "0-2 k2 s1 0 0"},  {3, 2, 0, nullptr},        {2, 1, 4, "2-4 k2 s2 0 0"},
      {3, 1, 4, nullptr},          {2, 2, 2, "0-2 k2 s2 0 0"}, {3, 1, 2, "2-4 k3 s1 0 0"},
      {2, 0, 2, "2-4 k2 s0 0 0"},
  };
  int lc = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " side " << c.side << " x " << c.x);
    Define(4);
    ClcTruv_SplitAt(2);
    ClcTruv_DefineLoad(&lc, c.kind, c.side, c.x, c.x, some_load());
    if (c.item)
      EXPECT_THAT(load_items(), ElementsAre(c.item));
    else
      EXPECT_TRUE(load_items().empty());
  }
}

TEST_F(LoadsTest, PointSpringsFallBackAndMarkTheirNode) {
  struct Case {
    int type;
    double x;
    const char* item;
    double marked;  // xa of the node that carries the point-spring mark
  };
  const Case cases[] = {
      {3, 0, "0-2 t2", 0}, {5, 0, "0-2 t4", 0}, {3, 2, "0-2 t3", 2},
      {5, 4, "2-4 t5", 4}, {2, 2, "2-4 t2", 2}, {4, 4, "4-4 t4", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " x " << c.x);
    Define(4);
    ClcTruv_SplitAt(2);
    ClcTruv_DefineSpring(c.type, some_spring(), c.x, c.x);
    EXPECT_THAT(spring_items(), ElementsAre(c.item));
    for (TruvNode* n = Truv_Core().first; n; n = n->next)
      EXPECT_EQ(n->interval.bound_cond == Truv_Point_Spring_Mark(), n->interval.xa == c.marked)
          << n->interval.xa;
  }
}

TEST_F(LoadsTest, PointSpringKeepsABoundaryConditionAlreadyThere) {
  Define(4);
  int bc = 0;
  ClcTruv_DefineBoundCond(2, &bc);
  ClcTruv_DefineSpring(2, some_spring(), 2, 2);
  EXPECT_EQ(Node_Starting_At(2)->interval.bound_cond, &bc);
}

TEST_F(LoadsTest, DistributedLoadSplitsForOrdinaryAndNotForReservedLoadCases) {
  int lc = 0;
  Define(4);
  ClcTruv_SplitAt(2);
  Calls().clear();
  ClcTruv_DefineLoad(&lc, 1, 1, 1, 3, some_load());
  EXPECT_THAT(load_items(), ElementsAre("1-2 k1 s1 0 0.5", "2-3 k1 s1 0.5 1"));
  EXPECT_THAT(Calls(), ElementsAre("Elem_Update 0 1", "Elem_Update 1 2", "Elem_Update 2 3",
                                   "Elem_Update 3 4", "Load_Update 1 0 0.5",
                                   "Load_Update 1 0.5 1"));
  EXPECT_THAT(Interval_Spans(),
              ElementsAre("0.000-1.000", "1.000-2.000", "2.000-3.000", "3.000-4.000"));

  Define(4);
  ClcTruv_SplitAt(2);
  ClcTruv_DefineLoad(Truv_Reserved_Loadcase(501), 1, 1, 1, 3, some_load());
  EXPECT_THAT(load_items(), ElementsAre("2-4 k1 s1 0.5 1.5"));
  EXPECT_THAT(Interval_Spans(), ElementsAre("0.000-2.000", "2.000-4.000"));

  // A point load of a reserved load case between nodes goes to the nearest node.
  ClcTruv_DefineLoad(Truv_Reserved_Loadcase(500), 2, 1, 1.4, 1.4, some_load());
  EXPECT_EQ(Node_Starting_At(2)->loads.back().kind, 2);
  EXPECT_EQ(Node_Count(), 3);
}

TEST_F(LoadsTest, RangeErrorsWriteTheirLine) {
  struct Case {
    void (*call)();
    const char* line;
  };
  static int lc;
  const Case cases[] = {
      {[] { ClcTruv_DefineLoad(&lc, 1, 1, -1, 2, some_load()); },
       "ClcTruv_DefineLoad: xa out of Range\n"},
      {[] { ClcTruv_DefineLoad(&lc, 1, 1, 1, 12, some_load()); },
       "ClcTruv_DefineLoad: xe out of Range\n"},
      {[] { ClcTruv_DefineLoad(&lc, 1, 1, 3, 3.00005, some_load()); },
       "ClcTruv_DefineLoad: xa == xe\n"},
      {[] { ClcTruv_DefineLoad(&lc, 1, 1, 6, 2, some_load()); }, "ClcTruv_DefineLoad: xa > xe\n"},
      {[] { ClcTruv_DefineSpring(1, some_spring(), 11, 12); },
       "ClcTruv_DefineSpring: xa out of Range\n"},
      {[] { ClcTruv_DefineSpring(1, some_spring(), 1, 12); },
       "ClcTruv_DefineSpring: xe out of Range\n"},
      {[] { ClcTruv_DefineSpring(1, some_spring(), 3, 3.00005); },
       "ClcTruv_DefineSpring: xa == xe\n"},
      {[] { ClcTruv_DefineSpring(1, some_spring(), 6, 2); }, "ClcTruv_DefineSpring: xa > xe\n"},
      {[] { ClcTruv_DefineStuev(&lc, 11, some_load()); },
       "ClcTruv_DefineLoad: xa out of Range\nClcTruv_DefineLoad: xa out of Range\n"
       "ClcTruv_DefineStuev: x out of Range\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Define(10);
    ::testing::internal::CaptureStdout();
    c.call();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);
    EXPECT_TRUE(load_items().empty());
    EXPECT_TRUE(spring_items().empty());
    EXPECT_EQ(Truv_Core().loadcase_count, 0);
  }
}

TEST_F(LoadsTest, PointActionIsSeenFromBothSidesAndFilledByItsCallback) {
  Define(4);
  int lc = 0;
  ClcTruv_DefineStuev(&lc, 2, some_load());
  EXPECT_THAT(load_items(), ElementsAre("0-2 k3 s2 0 0", "2-4 k3 s1 0 0"));
  TruvNode* n = Node_Starting_At(2);
  ASSERT_EQ(n->actions.size(), 1u);
  const TruvPointAction& action = *n->actions[0];
  EXPECT_EQ(action.loadcase, &lc);
  EXPECT_EQ(action.kind, 2);
  EXPECT_EQ(action.index, 0);
  EXPECT_THAT(action.values, ElementsAre(7, 0, 0));  // nc zeros, the first set by the callback
  EXPECT_EQ(Calls().back(), "Stuev_Values 2 0");

  ClcTruv_DefineStuev(&lc, 3, nullptr);
  EXPECT_EQ(Node_Count(), 3);
}

TEST_F(LoadsTest, ConvenienceFormsChooseKindTypeAndLength) {
  Define(10);
  int lc = 0;
  const double eps = Truv_Eps();
  ClcTruv_DefineLoad_Line(&lc, 1, 1 + 2.9 * eps, some_load());  // too short: dropped
  ClcTruv_DefineLoad_Line(&lc, 2, 3, nullptr);
  ClcTruv_DefineLoad_Line(&lc, 4, 5, some_load());
  ClcTruv_DefineLoad_Point(&lc, 6, 2, some_load());
  ClcTruv_DefineLoad_Stuev(&lc, 7, 1, some_load());
  EXPECT_THAT(load_items(),
              ElementsAre("4-5 k1 s1 0 1", "5-6 k2 s2 0 0", "7-10 k3 s1 0 0"));

  Define(10);
  ClcTruv_DefineSpring_Line(1, 1 + 2.9 * eps, some_spring());
  ClcTruv_DefineSpring_Line(2, 3, some_spring());
  ClcTruv_DefineSpring_Point(4, 2, some_spring());
  ClcTruv_DefineSpring_Point(6, 1, some_spring());
  ClcTruv_DefineSpring_Coupling(7, 2, 1, some_spring());
  ClcTruv_DefineSpring_Coupling(8, 2, 0, some_spring());
  ClcTruv_DefineSpring_Coupling(9, 1, 2, some_spring());
  ClcTruv_DefineSpring_Coupling(9, 1, 1, some_spring());
  ClcTruv_DefineSpring_Point(5, 1, nullptr);
  EXPECT_THAT(spring_items(), ElementsAre("2-3 t1", "3-4 t3", "6-7 t2", "6-7 t5", "8-9 t4",
                                          "8-9 t5", "9-10 t4"));
}

}  // namespace
