// The beam problem: grid, splits, sections, node conditions, subdivision and the order in
// which the element callbacks are reached.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <string>
#include <vector>

#include "beam_fixture.h"

using ::testing::ElementsAre;

namespace {

using IntervalModelTest = BeamTest;

TEST_F(IntervalModelTest, ShortBeamUsesTheMinimumLengthAndTheGrid) {
  TruvNode* first = Define(0.0005);
  const double e = 0.001;
  EXPECT_DOUBLE_EQ(first->interval.xa, 0);
  EXPECT_DOUBLE_EQ(first->interval.xe, e);
  EXPECT_EQ(first->interval.kind, 1);
  EXPECT_EQ(first->next->interval.kind, -1);
  EXPECT_DOUBLE_EQ(first->next->interval.xa, e);
  EXPECT_DOUBLE_EQ(Truv_Eps(), 0.00001 * e);

  const double unit = e / 100000;
  EXPECT_EQ(ClcTruv_NodeAt(e), first->next);
  EXPECT_EQ(ClcTruv_NodeAt(e + 2 * unit), nullptr);
  // trunc(-2 + 0.5) = -1 lies within the tolerance, trunc(-3 + 0.5) = -2 does not.
  EXPECT_EQ(ClcTruv_NodeAt(-2 * unit), first);
  EXPECT_EQ(ClcTruv_NodeAt(-3 * unit), nullptr);
  EXPECT_EQ(Node_Count(), 2);
}

TEST_F(IntervalModelTest, NodeAtSplitsOnceAndFindsNodesWithinOneGridUnit) {
  Define(10);
  const double unit = 10.0 / 100000;
  TruvNode* d = ClcTruv_NodeAt(4);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Node_Count(), 3);
  EXPECT_EQ(ClcTruv_NodeAt(4), d);
  EXPECT_EQ(ClcTruv_NodeAt(4 + 0.9 * unit), d);
  EXPECT_EQ(ClcTruv_NodeAt(4 - 0.9 * unit), d);
  EXPECT_EQ(ClcTruv_IntervalAt(4), &d->interval);
  ClcTruv_SplitAt(4 + 0.5 * unit);
  ClcTruv_SplitAt(20);
  EXPECT_EQ(Node_Count(), 3);
  EXPECT_THAT(Interval_Spans(), ElementsAre("0.000-4.000", "4.000-10.000"));
  EXPECT_EQ(d->grid_end, 100000);
  EXPECT_EQ(d->prev->grid_end, 40000);
}

// Lookups in any order (down the beam as the loads of a case come, back up for the next case,
// to a node already cut, within the tolerance of one) find the node that starts at the
// position, and the list stays cut once at every position in order.
TEST_F(IntervalModelTest, LookupsInAnyOrderFindTheNodeThatStartsThere) {
  Define(10);
  const double unit = 10.0 / 100000;
  const double positions[] = {2, 3, 7, 1, 9, 3, 0.5, 7 + 0.5 * unit, 8, 2 - 0.5 * unit, 6};
  for (double x : positions) {
    SCOPED_TRACE(x);
    TruvNode* n = ClcTruv_NodeAt(x);
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->interval.xa, x, unit);
    EXPECT_EQ(n->prev->grid_end, Truv_Grid(n->interval.xa));
  }
  EXPECT_THAT(Interval_Spans(),
              ElementsAre("0.000-0.500", "0.500-1.000", "1.000-2.000", "2.000-3.000",
                          "3.000-6.000", "6.000-7.000", "7.000-8.000", "8.000-9.000",
                          "9.000-10.000"));
}

TEST_F(IntervalModelTest, PositionsFarOffTheBeamAreRejectedWithoutOverflow) {
  Define(10);
  EXPECT_EQ(ClcTruv_NodeAt(1e300), nullptr);
  EXPECT_EQ(ClcTruv_NodeAt(-1e300), nullptr);
  EXPECT_EQ(ClcTruv_NodeAt(std::nan("")), nullptr);
  EXPECT_EQ(Node_Count(), 2);
}

TEST_F(IntervalModelTest, SplitInterpolatesSectionPositionsAndCarriesItems) {
  Define(10);
  TestSection section{0};
  ClcTruv_DefineSection_Ex(0, 10, reinterpret_cast<TruvSection*>(&section));
  ClcTruv_SplitAt(2);
  ClcTruv_SplitAt(6);
  int lc = 0;
  auto* load = reinterpret_cast<TruvLoad*>(&lc);
  auto* spring = reinterpret_cast<TruvSpring*>(&lc);
  ClcTruv_DefineLoad(&lc, 1, 1, 2, 6, load);  // distributed: cut
  ClcTruv_DefineLoad(&lc, 2, 1, 2, 2, load);  // at the start: stays
  ClcTruv_DefineLoad(&lc, 2, 2, 6, 6, load);  // at the end: moves
  ClcTruv_DefineSpring(1, spring, 2, 6);      // distributed: cut
  ClcTruv_DefineSpring(3, spring, 6, 6);      // at the end node: moves
  ClcTruv_DefineSpring(2, spring, 2, 2);      // at the start node: stays
  Calls().clear();

  TruvNode* b = Node_Starting_At(2);
  ASSERT_NE(b, nullptr);
  EXPECT_DOUBLE_EQ(b->interval.ra, 0.2);
  EXPECT_DOUBLE_EQ(b->interval.re, 0.6);
  TruvNode* d = ClcTruv_NodeAt(4);

  EXPECT_DOUBLE_EQ(b->interval.re, 0.4);
  EXPECT_DOUBLE_EQ(d->interval.ra, 0.4);
  EXPECT_DOUBLE_EQ(d->interval.re, 0.6);
  EXPECT_EQ(d->interval.section, b->interval.section);
  EXPECT_EQ(d->interval.kind, 1);
  EXPECT_THAT(Calls(), ElementsAre("Elem_Update 2 4", "Elem_Update 4 6", "Load_Update 1 0.5 1",
                                   "Load_Update 1 0 0.5", "Spring_Update 1 0.5 1",
                                   "Spring_Update 1 0 0.5"));

  ASSERT_EQ(b->loads.size(), 2u);
  EXPECT_EQ(b->loads[0].kind, 1);
  EXPECT_DOUBLE_EQ(b->loads[0].re, 0.5);
  EXPECT_EQ(b->loads[1].kind, 2);
  ASSERT_EQ(d->loads.size(), 2u);
  EXPECT_EQ(d->loads[0].kind, 1);  // the cut part, then the moved end item
  EXPECT_DOUBLE_EQ(d->loads[0].ra, 0.5);
  EXPECT_EQ(d->loads[0].index, b->loads[0].index);
  EXPECT_EQ(d->loads[1].side, 2);
  for (const auto& item : d->loads) EXPECT_EQ(item.owner, &d->interval);

  ASSERT_EQ(b->springs.size(), 2u);
  ASSERT_EQ(d->springs.size(), 2u);
  EXPECT_EQ(d->springs[0]->type, 1);
  EXPECT_EQ(d->springs[1]->type, 3);
  EXPECT_EQ(d->springs[1]->owner, &d->interval);
  // The type-2 spring keeps its node marked; the moved type-3 spring still acts at the end
  // node, so the new node carries no mark.
  EXPECT_EQ(b->interval.bound_cond, Truv_Point_Spring_Mark());
  EXPECT_EQ(d->interval.bound_cond, nullptr);
  EXPECT_EQ(d->next->interval.bound_cond, Truv_Point_Spring_Mark());
}

// A support spring acting at a node keeps that node a boundary-condition point whatever is
// split later, and no other node becomes one.
TEST_F(IntervalModelTest, SplitsKeepThePointSpringMarksWhereTheSpringsAct) {
  Define(10);
  int spring = 0;
  ClcTruv_DefineSpring(3, reinterpret_cast<TruvSpring*>(&spring), 6, 6);
  ClcTruv_SplitAt(8);
  ClcTruv_SplitAt(3);
  for (TruvNode* n = Truv_Core().first; n; n = n->next)
    EXPECT_EQ(n->interval.bound_cond == Truv_Point_Spring_Mark(), n->interval.xa == 6)
        << n->interval.xa;
}

TEST_F(IntervalModelTest, DefinitionErrorsWriteTheirLineAndChangeNothing) {
  struct Case {
    const char* what;
    bool problem;
    void (*call)();
    const char* line;
  };
  static TestSection section{0};
  const Case cases[] = {
      {"section in one grid unit", true,
       [] { ClcTruv_DefineSection_Ex(3, 3 + 0.00005, reinterpret_cast<TruvSection*>(&section)); },
       "ClcTruv_DefineSection_Ex: xa and|or xe out of Range\n"},
      {"section beyond the end", true,
       [] { ClcTruv_DefineSection_Ex(0, 11, reinterpret_cast<TruvSection*>(&section)); },
       "ClcTruv_DefineSection_Ex: xa and|or xe out of Range\n"},
      {"section reversed", true,
       [] { ClcTruv_DefineSection_Ex(6, 2, reinterpret_cast<TruvSection*>(&section)); },
       "ClcTruv_DefineSection_Ex: xa and|or xe out of Range\n"},
      {"no problem", false, [] { Check_System_and_Loadcases(5); },
       "Check_System_and_Loadcases: no Problem defined\n"},
      {"no section", true, [] { Check_System_and_Loadcases(5); },
       "Check_System_and_Loadcases: undefined Section:\nxa=0.000, xe=10.000\n"},
      {"boundary condition beyond the end", true,
       [] { ClcTruv_DefineBoundCond(10.5, &section); }, "ClcTruv_DefineBoundCond: x out of Range\n"},
      {"spring condition before the start", true,
       [] { ClcTruv_DefineSpringCond(-1, &section); }, "ClcTruv_DefineSpringCond: x out of Range\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.problem) Define(10);
    else Reset_Truv_Core();
    ::testing::internal::CaptureStdout();
    c.call();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);
    for (TruvNode* n = Truv_Core().first; n; n = n->next) {
      EXPECT_EQ(n->interval.section, nullptr);
      EXPECT_EQ(n->interval.bound_cond, nullptr);
      EXPECT_EQ(n->interval.spring_cond, nullptr);
    }
  }
}

TEST_F(IntervalModelTest, SectionsAndNodeConditionsLandOnTheirNodes) {
  Define(10);
  TestSection section{0};
  int bc = 0, sc = 0;
  ClcTruv_DefineSection_Ex(2, 6, reinterpret_cast<TruvSection*>(&section));
  ClcTruv_DefineBoundCond(0.00001, &bc);   // within the tolerance of 0
  ClcTruv_DefineBoundCond(10, &bc);        // the end point
  ClcTruv_DefineSpringCond(4, &sc);        // splits
  ClcTruv_DefineBoundCond(5, nullptr);     // nothing
  EXPECT_THAT(Interval_Spans(),
              ElementsAre("0.000-2.000", "2.000-4.000", "4.000-6.000", "6.000-10.000"));
  TruvNode* n = Truv_Core().first;
  EXPECT_EQ(n->interval.bound_cond, &bc);
  EXPECT_EQ(n->interval.section, nullptr);
  n = n->next;
  EXPECT_EQ(n->interval.section, reinterpret_cast<TruvSection*>(&section));
  EXPECT_DOUBLE_EQ(n->interval.ra, 0);
  EXPECT_DOUBLE_EQ(n->interval.re, 0.5);
  n = n->next;
  EXPECT_EQ(n->interval.spring_cond, &sc);
  EXPECT_DOUBLE_EQ(n->interval.ra, 0.5);
  EXPECT_DOUBLE_EQ(n->interval.re, 1);
  EXPECT_EQ(Truv_Core().end->interval.bound_cond, &bc);
}

TEST_F(IntervalModelTest, NearestNodeNeverSplitsAndTiesGoToTheLaterNode) {
  Define(4);
  ClcTruv_SplitAt(2);
  struct Case {
    double x;
    double start;  // xa of the node found
  };
  const Case cases[] = {{0, 0}, {0.9, 0}, {1, 2}, {1.1, 2}, {2.9, 2}, {3, 4}, {4, 4}, {9, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    TruvNode* n = ClcTruv_NearestNode(c.x);
    ASSERT_NE(n, nullptr);
    EXPECT_DOUBLE_EQ(n->interval.xa, c.start);
  }
  EXPECT_EQ(Node_Count(), 3);
}

TEST_F(IntervalModelTest, NeighboursAndSpringVisits) {
  Define(4);
  ClcTruv_SplitAt(2);
  int data = 0;
  auto* spring = reinterpret_cast<TruvSpring*>(&data);
  ClcTruv_DefineSpring(1, spring, 0, 2);
  ClcTruv_DefineSpring(2, spring, 0, 0);
  ClcTruv_DefineSpring(3, spring, 4, 4);
  TruvNode* first = Truv_Core().first;
  TruvNode* end = Truv_Core().end;

  TruvInterval* prev = &first->interval;
  TruvInterval* next = &first->interval;
  EXPECT_EQ(ClcTruv_GetNeighbourIntervals(&first->interval, &prev, &next), 1);
  EXPECT_EQ(prev, nullptr);
  EXPECT_EQ(next, &first->next->interval);
  EXPECT_EQ(ClcTruv_GetNeighbourIntervals(&end->interval, &prev, &next), 1);
  EXPECT_EQ(prev, &end->prev->interval);
  EXPECT_EQ(next, nullptr);
  TruvInterval stranger{};
  EXPECT_EQ(ClcTruv_GetNeighbourIntervals(&stranger, &prev, &next), 0);
  EXPECT_EQ(prev, nullptr);
  EXPECT_EQ(next, nullptr);

  struct Visit {
    std::vector<int> answers;
    std::vector<int> seen;
  };
  const auto visitor = [](TruvSpringItem* item, void* user) {
    auto* v = static_cast<Visit*>(user);
    v->seen.push_back(item->type);
    const int answer = v->answers.front();
    v->answers.erase(v->answers.begin());
    return answer;
  };
  Visit stop{{0, 1}, {}};
  EXPECT_EQ(ClcTruv_VisitIntervalSprings(&first->interval, visitor, &stop), 1);
  EXPECT_THAT(stop.seen, ElementsAre(1));
  Visit fail{{-1, 1}, {}};
  EXPECT_EQ(ClcTruv_VisitIntervalSprings(&first->interval, visitor, &fail), 0);
  Visit all{{1, 1}, {}};
  EXPECT_EQ(ClcTruv_VisitIntervalSprings(&first->interval, visitor, &all), 1);
  EXPECT_THAT(all.seen, ElementsAre(1, 2));
  EXPECT_EQ(ClcTruv_VisitIntervalSprings(&stranger, visitor, &all), 0);
  EXPECT_EQ(ClcTruv_VisitIntervalSprings(&first->interval, nullptr, &all), 0);

  Calls().clear();
  ClcTruv_VisitSprings();
  EXPECT_THAT(Calls(), ElementsAre("Spring_Visit 1 0 1", "Spring_Visit 2 0 0",
                                   "Spring_Visit 3 0 0"));
}

TEST_F(IntervalModelTest, ComponentTablesFollowTheListedCodes) {
  const int codes[] = {0, 2, 4, 12};
  const TruvProblem problem{4, 2, codes, 5};
  const TruvElementOps ops = Recording_Ops();
  ClcTruv_DefineProblem(&problem, &ops);
  const TruvCore& c = Truv_Core();
  EXPECT_EQ(c.nc, 4);
  EXPECT_EQ(c.own_values, 2);
  EXPECT_EQ(c.slot_of_code[2], 1);
  EXPECT_EQ(c.slot_of_code[4], 2);
  EXPECT_EQ(c.slot_of_code[1], kTruvUnusedSlot);
  EXPECT_EQ(c.code_of_slot[1], 2);
  EXPECT_EQ(c.code_of_slot[3], -1);  // code 12 does not exist
  EXPECT_EQ(c.code_used[4], 1);
  EXPECT_EQ(c.code_used[3], 0);
}

TEST_F(IntervalModelTest, NewProblemFreesTheOldOneThroughTheNewTable) {
  Define(4);
  ClcTruv_SplitAt(2);
  int data = 0;
  ClcTruv_DefineLoad(&data, 1, 1, 0, 4, reinterpret_cast<TruvLoad*>(&data));
  ClcTruv_DefineSpring(2, reinterpret_cast<TruvSpring*>(&data), 2, 2);
  ClcTruv_DefineStuev(&data, 2, reinterpret_cast<TruvLoad*>(&data));
  const int counter = Truv_Core().problem_counter;
  Calls().clear();

  static std::vector<std::string> freed;
  freed.clear();
  TruvElementOps quiet{};
  quiet.Elem_Free = [](TruvInterval* iv) {
    freed.push_back("Elem_Free " + std::to_string(iv->kind));
    return 1;
  };
  quiet.Load_Free = [](TruvLoadItem* item) {
    freed.push_back("Load_Free " + std::to_string(item->kind));
    return 1;
  };
  const int codes[] = {2};
  const TruvProblem problem{1, 0, codes, 3};
  ClcTruv_DefineProblem(&problem, &quiet);
  EXPECT_TRUE(Calls().empty());  // the old table is not used any more
  EXPECT_THAT(freed, ElementsAre("Load_Free 1", "Load_Free 3", "Elem_Free 1", "Load_Free 1",
                                 "Load_Free 3", "Elem_Free 1", "Elem_Free -1"));
  EXPECT_EQ(Truv_Core().problem_counter, counter + 1);
  EXPECT_EQ(Truv_Core().loadcase_count, 0);

  ClcTruv_ResetProblem();
  EXPECT_EQ(Truv_Core().first, nullptr);
  EXPECT_EQ(Truv_Core().nc, 0);
  EXPECT_EQ(ClcTruv_NodeAt(1), nullptr);
}

// Subdivision --------------------------------------------------------------------------

std::vector<std::string> g_events;

int record_event(int cls, int type, va_list args) {
  char line[160];
  if (type == 9) {
    const double xa = va_arg(args, double);
    const double xe = va_arg(args, double);
    std::snprintf(line, sizeof line, "%d/9 %g %g %d", cls, xa, xe, va_arg(args, int));
  } else {
    const int index = va_arg(args, int);
    const double xa = va_arg(args, double);
    const double xe = va_arg(args, double);
    const double ra = va_arg(args, double);
    const double re = va_arg(args, double);
    std::snprintf(line, sizeof line, "%d/10 %d %g %g %g %g %d", cls, index, xa, xe, ra, re,
                  va_arg(args, int));
  }
  g_events.emplace_back(line);
  return 1;
}

std::vector<int> kinds() {
  std::vector<int> out;
  for (TruvNode* n = Truv_Core().first; n != Truv_Core().end; n = n->next)
    out.push_back(n->interval.kind);
  return out;
}

TEST_F(IntervalModelTest, SectionShareGivesAnEvenNumberOfPieces) {
  // Share 0.5 of the section and P = 5: J = trunc(2.5 + 0.5) = 3, dx = Lx / 3, then
  // m = trunc(3 + 0.9) = 3 rounded up to 4 pieces.
  Define(8);
  TestSection section{1};
  ClcTruv_DefineSection_Ex(0, 8, reinterpret_cast<TruvSection*>(&section));
  ClcTruv_SplitAt(4);
  g_events.clear();
  Set_Truv_Message_Hook(record_event);
  EXPECT_EQ(Check_System_and_Loadcases(5), 1);
  EXPECT_THAT(Interval_Spans(),
              ElementsAre("0.000-1.000", "1.000-2.000", "2.000-3.000", "3.000-4.000",
                          "4.000-5.000", "5.000-6.000", "6.000-7.000", "7.000-8.000"));
  EXPECT_THAT(kinds(), ElementsAre(0, 0, 0, 1, 0, 0, 0, 1));
  ASSERT_EQ(g_events.size(), 10u);
  EXPECT_EQ(g_events[0], "16/9 0 4 3");
  EXPECT_EQ(g_events[1], "16/9 4 8 3");
  EXPECT_EQ(g_events[2], "16/10 0 0 1 0 0.125 0");
  EXPECT_EQ(g_events[9], "16/10 7 7 8 0.875 1 1");
}

TEST_F(IntervalModelTest, ElementPositionsAreDistancesFromThePreviousCut) {
  TestSection plain{0};
  struct Case {
    const char* what;
    int pieces;
    std::vector<double> positions;
    std::vector<const char*> spans;
  };
  const Case cases[] = {
      {"graded cuts alone", 0, {1, 1.5, 5, 1.5},
       {"0.000-1.000", "1.000-2.500", "2.500-7.500", "7.500-9.000", "9.000-10.000"}},
      {"a long step filled with even pieces", 4, {1, 1.5, 5, 1.5},
       {"0.000-1.000", "1.000-2.500", "2.500-5.000", "5.000-7.500", "7.500-9.000",
        "9.000-10.000"}},
      {"a step past the end cuts the rest", 4, {4, 20},
       {"0.000-2.000", "2.000-4.000", "4.000-5.500", "5.500-7.000", "7.000-8.500",
        "8.500-10.000"}},
      {"steps of zero are skipped, the rest cut evenly", 5, {0, -1},
       {"0.000-1.667", "1.667-3.333", "3.333-5.000", "5.000-6.667", "6.667-8.333",
        "8.333-10.000"}},
      {"one piece and no positions stays whole", 1, {}, {"0.000-10.000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Define(10);
    ClcTruv_DefineSection_Ex(0, 10, reinterpret_cast<TruvSection*>(&plain));
    Subdivide_Answer() = {c.pieces, c.positions};
    EXPECT_EQ(Check_System_and_Loadcases(0), 1);
    std::vector<std::string> want(c.spans.begin(), c.spans.end());
    EXPECT_EQ(Interval_Spans(), want);
    const std::vector<int> k = kinds();
    for (std::size_t i = 0; i < k.size(); ++i) EXPECT_EQ(k[i], i + 1 == k.size() ? 1 : 0);
  }
}

// A beam asked to be cut into more elements than one problem takes is not solved: the
// subdivision stops (every cut searches the list from its start, so a wall of some
// kilometres took minutes here) and marks the problem, until the next one is defined.
TEST_F(IntervalModelTest, SubdivisionStopsAtTheElementBound) {
  TestSection plain{0};
  struct Case {
    int pieces;
    int result;
    int elements;  // the intervals left in the list
  };
  const Case cases[] = {
      {kTruvMaxElements, 1, kTruvMaxElements},
      {kTruvMaxElements + 2, 0, kTruvMaxElements + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pieces);
    Define(10000);
    ClcTruv_DefineSection_Ex(0, 10000, reinterpret_cast<TruvSection*>(&plain));
    Subdivide_Answer() = {c.pieces, {}};
    EXPECT_EQ(Check_System_and_Loadcases(0), c.result);
    EXPECT_EQ(ClcTruv_ElementsCut(), 1 - c.result);
    EXPECT_EQ(Node_Count() - 1, c.elements);
  }
  Define(10);
  EXPECT_EQ(ClcTruv_ElementsCut(), 0) << "a new problem starts unmarked";
}

}  // namespace
