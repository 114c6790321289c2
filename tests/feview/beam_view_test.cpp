// The continuous-beam view: building it from a described beam (sections, gaps, labels,
// supports and springs), failures, the globals, value and owner queries, the run with its
// output function and table formats, type texts and the stored forms of its classes.
#include "feview/beam_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/class_lists.h"
#include "classlib/id_context.h"
#include "classlib/object_forms.h"
#include "classlib/persist.h"
#include "feview/library.h"
#include "feview/line_cut.h"
#include "platform/text/cp850.h"
#include "platform/winlib/backend.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

// A stand-in for the wall: beam points and supports as (section identifier, x, rel), a
// section number per identifier, values per point and key, and key lists per request.
struct Place {
  int id;
  double x;
  double rel;
};

struct FakeWall {
  std::vector<Place> points;
  std::vector<Place> supports;
  std::vector<Place> springs;
  std::vector<int> numbers;  // section number of identifier i + 1; -1 beyond
  int failPoint = -1;        // the point query that answers 0 (counted over all queries)
  int pointQueries = 0;
  std::vector<std::vector<double>> values;  // values[point][k] answers key 2000 + k
  int lastKind = -1, lastIndex = -1, lastKey = -1;
  int outputCalls = 0;
  std::FILE* outputFile = nullptr;
  void* outputData = nullptr;
  FEViewPosition* positionSeen = nullptr;
  int outputResult = 1;
};

FakeWall* wall = nullptr;

int place_of(const std::vector<Place>& places, int i, double* x, double* rel) {
  if (i < 0 || i >= static_cast<int>(places.size())) return 0;
  *x = places[i].x;
  *rel = places[i].rel;
  return places[i].id;
}

int point_at(int i, double* x, double* rel, int* index) {
  if (index) *index = i;
  if (wall->pointQueries++ == wall->failPoint) return 0;
  return place_of(wall->points, i, x, rel);
}
int support_at(int i, double* x, double* rel, int*) { return place_of(wall->supports, i, x, rel); }
int spring_at(int i, double* x, double* rel, int*) { return place_of(wall->springs, i, x, rel); }

int section_number(int id) {
  return id >= 1 && id <= static_cast<int>(wall->numbers.size()) ? wall->numbers[id - 1] : -1;
}

double value_source(int kind, int index, int* status, int key) {
  wall->lastKind = kind;
  wall->lastIndex = index;
  wall->lastKey = key;
  *status = 8;
  if (kind == 0 && index >= 0 && index < static_cast<int>(wall->points.size())) {
    if (key == 100) {
      *status = 1;
      return wall->points[index].x;
    }
    const int k = key - 2000;
    if (index < static_cast<int>(wall->values.size()) && k >= 0 &&
        k < static_cast<int>(wall->values[index].size())) {
      *status = 1;
      return wall->values[index][k];
    }
  }
  if (kind == 1 && key == 1000) {
    *status = 1;
    return 10.0 + index;
  }
  if (kind == 2 && key == 1000) {
    *status = 1;
    return 20.0 + index;
  }
  return 0.0;
}

std::int32_t kBeamKeys[] = {2011, 2012};
ValueKeyList kBeamList{kBeamKeys, 2};

void* service(int request) {
  return request >= 0x8000 && request <= 0x8023 ? &kBeamList : nullptr;
}

int output(std::FILE* file, void* data) {
  ++wall->outputCalls;
  wall->outputFile = file;
  wall->outputData = data;
  wall->positionSeen = FEView_Cur_Position;
  return wall->outputResult;
}

TRUV3DBeamDesc description() {
  TRUV3DBeamDesc desc = TRUV3D_Default_Desc;
  desc.name = "Wand";
  desc.valueSource = value_source;
  desc.pointCount = static_cast<std::int32_t>(wall->points.size());
  desc.pointAt = point_at;
  desc.sectionNumber = section_number;
  desc.supportCount = static_cast<std::int32_t>(wall->supports.size());
  desc.supportAt = support_at;
  desc.springCount = static_cast<std::int32_t>(wall->springs.size());
  desc.springAt = spring_at;
  return desc;
}

std::vector<Place> run_of(int id, std::vector<double> xs) {
  std::vector<Place> places;
  for (double x : xs) places.push_back({id, x, 0.0});
  return places;
}

template <class T>
T* as(Geometric* object) {
  Thing* cast = object ? object->castTo(&T::desc) : nullptr;
  return cast ? static_cast<T*>(cast) : nullptr;
}

TRUV3DBeamGroup* chain_of(TRUV3DView* view) { return as<TRUV3DBeamGroup>(view->childAt(0)); }

std::vector<TRUV3DBeamEdge*> edges_of(TRUV3DBeam* beam) {
  std::vector<TRUV3DBeamEdge*> edges;
  for (int i = 0; i < beam->childCount(); ++i)
    if (TRUV3DBeamEdge* edge = as<TRUV3DBeamEdge>(beam->childAt(i))) edges.push_back(edge);
  return edges;
}

TRUV3DBeamVertex* start_of(TRUV3DBeamEdge* edge) { return as<TRUV3DBeamVertex>(edge->p0); }
TRUV3DBeamVertex* end_of(TRUV3DBeamEdge* edge) { return as<TRUV3DBeamVertex>(edge->p1); }

float length_of(Geometric* object) {
  std::int32_t status = 0;
  const float length = object->scalarValue(&status, 1, 0);
  EXPECT_EQ(status, 1);
  return length;
}

std::string type_text(const Geometric* object) {
  char buffer[40];
  return object->typeNameText(buffer, sizeof buffer);
}

class BeamViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    FEView_Register_Classes();
    PersistStreamOk = 1;
    wall = &fake;
    fake.numbers = {1, 2};
  }
  void TearDown() override {
    wall = nullptr;
    Reset_All_State();
    Winlib_Reset();
  }

  TRUV3DView* build() {
    const TRUV3DBeamDesc desc = description();
    return Build_TRUV3D_View(&desc);
  }

  FakeWall fake;
};

TEST_F(BeamViewTest, EmptyDescriptionsGiveAnEmptyChain) {
  EXPECT_EQ(Build_TRUV3D_View(nullptr), nullptr);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Run_With_TRUV3D_View(file, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(TRUV3DView_Current, nullptr);  // the run deletes its view
  std::fclose(file);

  for (std::int32_t count : {0, -1}) {
    SCOPED_TRACE(count);
    TRUV3DBeamDesc desc = count == 0 ? TRUV3D_Default_Desc : description();
    desc.pointCount = count;  // a negative count never asks a point
    desc.pointAt = [](int, double*, double*, int*) -> int { return 0; };
    TRUV3DView* view = Build_TRUV3D_View(&desc);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->childCount(), 1);
    EXPECT_EQ(chain_of(view)->childCount(), 0);
    EXPECT_EQ(Delete_TRUV3D_View(view), 1);
  }
  EXPECT_EQ(Delete_TRUV3D_View(nullptr), 0);
}

TEST_F(BeamViewTest, OneNumberedSectionBecomesOneLabelledBeam) {
  fake.points = run_of(1, {0, 1, 2, 3, 4});
  TRUV3DView* view = build();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->number(), 1);
  TRUV3DBeamGroup* chain = chain_of(view);
  ASSERT_NE(chain, nullptr);
  EXPECT_STREQ(chain->label(), "Wand");
  EXPECT_EQ(chain->owner(), view);
  ASSERT_EQ(chain->childCount(), 1);
  TRUV3DBeam* beam = as<TRUV3DBeam>(chain->childAt(0));
  ASSERT_NE(beam, nullptr);
  EXPECT_STREQ(beam->label(), "Abschnitt 1");
  EXPECT_EQ(beam->number(), 1);
  EXPECT_EQ(beam->owner(), chain);

  // Per edge: its first vertex, its second vertex, the edge.
  ASSERT_EQ(beam->childCount(), 12);
  const std::vector<TRUV3DBeamEdge*> edges = edges_of(beam);
  ASSERT_EQ(edges.size(), 4u);
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    TRUV3DBeamEdge* edge = edges[c];
    EXPECT_EQ(beam->childAt(3 * c), start_of(edge));
    EXPECT_EQ(beam->childAt(3 * c + 1), end_of(edge));
    EXPECT_EQ(edge->number(), c + 1);
    EXPECT_EQ(edge->owner(), beam);
    EXPECT_EQ(start_of(edge)->owner(), edge);
    EXPECT_EQ(start_of(edge)->number(), c + 1);
    EXPECT_EQ(end_of(edge)->number(), c + 2);
    EXPECT_EQ(start_of(edge)->resultIndex, c);
    EXPECT_FLOAT_EQ(edge->startParam(), static_cast<float>(c));
    EXPECT_FLOAT_EQ(edge->endParam(), static_cast<float>(c + 1));
    EXPECT_EQ(start_of(edge)->tag, c == 0 ? 65 : -1);
    EXPECT_EQ(end_of(edge)->tag, c == 3 ? 66 : -1);
    EXPECT_FLOAT_EQ(length_of(edge), 4.0f);  // the edge answers its section's length
  }
  EXPECT_EQ(beam->firstVertex, start_of(edges[0]));
  EXPECT_EQ(beam->lastVertex, end_of(edges[3]));
  EXPECT_FLOAT_EQ(length_of(beam), 4.0f);
  Delete_TRUV3D_View(view);
}

TEST_F(BeamViewTest, RunsGapsAndRepeatedPlaces) {
  struct Expected {
    int edges;
    std::vector<int> numbers;  // first and second vertex number of each edge
    bool first, last;
    float length;
  };
  struct Case {
    const char* what;
    std::vector<Place> points;
    std::vector<Expected> beams;
  };
  std::vector<Place> twoWithRepeat = run_of(1, {0, 1, 2});
  for (Place p : run_of(2, {2, 3, 4})) twoWithRepeat.push_back(p);
  std::vector<Place> twoWithoutRepeat = run_of(1, {0, 1, 2});
  for (Place p : run_of(2, {3, 4})) twoWithoutRepeat.push_back(p);
  const Case cases[] = {
      // Points 1 and 2 lie within the tolerance: no edge between them, numbers go on.
      {"repeated place", run_of(1, {0, 1, 1.000001, 2}), {{2, {1, 2, 3, 4}, true, true, 2.0f}}},
      {"boundary given twice", twoWithRepeat,
       {{2, {1, 2, 2, 3}, true, true, 2.0f}, {2, {4, 5, 5, 6}, true, true, 2.0f}}},
      // The step from 2 to 3 counts as a gap of section 1 but builds no edge.
      {"boundary not repeated", twoWithoutRepeat,
       {{2, {1, 2, 2, 3}, true, false, 0.0f}, {1, {4, 5}, true, true, 1.0f}}},
      {"all at one place", run_of(1, {5, 5, 5}), {{0, {}, false, false, 0.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.points = c.points;
    TRUV3DView* view = build();
    ASSERT_NE(view, nullptr);
    TRUV3DBeamGroup* chain = chain_of(view);
    ASSERT_EQ(chain->childCount(), static_cast<int>(c.beams.size()));
    for (std::size_t b = 0; b < c.beams.size(); ++b) {
      const Expected& e = c.beams[b];
      TRUV3DBeam* beam = as<TRUV3DBeam>(chain->childAt(static_cast<int>(b)));
      EXPECT_EQ(beam->number(), static_cast<int>(b) + 1);
      const std::vector<TRUV3DBeamEdge*> edges = edges_of(beam);
      ASSERT_EQ(static_cast<int>(edges.size()), e.edges);
      std::vector<int> numbers;
      for (TRUV3DBeamEdge* edge : edges) {
        numbers.push_back(start_of(edge)->number());
        numbers.push_back(end_of(edge)->number());
      }
      EXPECT_EQ(numbers, e.numbers);
      EXPECT_EQ(beam->firstVertex != nullptr, e.first);
      EXPECT_EQ(beam->lastVertex != nullptr, e.last);
      if (e.first) {
        EXPECT_EQ(beam->firstVertex->tag, 64 + beam->number());
      }
      if (!edges.empty()) {
        EXPECT_EQ(end_of(edges.back())->tag, e.last ? 65 + beam->number() : -1);
      }
      EXPECT_FLOAT_EQ(length_of(beam), e.length);
    }
    Delete_TRUV3D_View(view);
  }
}

TEST_F(BeamViewTest, SupportsAndSpringsCarryTheirLabelCodes) {
  fake.points = run_of(2, {0, 4});
  fake.supports = {{2, 0.0, 0.0}, {2, 4.0, 1.0}, {2, 2.0, 0.5}, {1, 0.0, 0.0}};
  fake.springs = {{2, 3.0, 0.75}, {2, 0.0, 0.0000005}};
  TRUV3DView* view = build();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->childCount(), 7);  // the chain, four supports, two springs
  const int codes[] = {66, 67, 32, 65, 32, 66};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    Geometric* node = view->childAt(1 + i);
    EXPECT_EQ(node->classDesc(),
              i < 4 ? &TRUV3DConstraintNode::desc : &TRUV3DSpringNode::desc);
    EXPECT_EQ(node->number(), codes[i]);
    EXPECT_EQ(node->owner(), view);
  }
  EXPECT_FLOAT_EQ(as<TRUV3DConstraintNode>(view->childAt(2))->x, 4.0f);
  EXPECT_EQ(as<TRUV3DConstraintNode>(view->childAt(3))->resultIndex, 2);
  Delete_TRUV3D_View(view);

  // An unnumbered section: every support is a blank.
  fake.numbers = {0, 0};
  view = build();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(view->childAt(i)->number(), 32);
  Delete_TRUV3D_View(view);
}

TEST_F(BeamViewTest, AFailingQueryFailsTheWholeBuild) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  struct Case {
    const char* what;
    int failPoint;
    bool badSupport, badSpring;
  };
  // Point queries: 0 ... 5 while scanning, then again per run while building.
  const Case cases[] = {{"scan", 3, false, false},
                        {"building the second run", 11, false, false},
                        {"support", -1, true, false},
                        {"spring", -1, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.points = run_of(1, {0, 1, 2});
    for (Place p : run_of(2, {2, 3, 4})) fake.points.push_back(p);
    fake.supports = {{1, 0.0, 0.0}, {c.badSupport ? 0 : 1, 1.0, 0.5}};
    fake.springs = {{c.badSpring ? 0 : 2, 3.0, 0.5}};
    fake.failPoint = c.failPoint;
    fake.pointQueries = 0;
    const TRUV3DBeamDesc desc = description();
    EXPECT_EQ(Run_With_TRUV3D_View(file, &desc, output, nullptr), 0);
    EXPECT_EQ(fake.outputCalls, 0);
    EXPECT_EQ(FEView_Cur_Part, nullptr);
    EXPECT_EQ(TRUV3DView_Current, nullptr);
    EXPECT_EQ(FEView_Cur_Position, nullptr);
  }
  std::fclose(file);
}

TEST_F(BeamViewTest, GlobalsStayOnTheFirstViewUntilItIsDeleted) {
  fake.points = run_of(1, {0, 1});
  fake.supports = {{1, 0.0, 0.0}};
  TRUV3DView* first = build();
  TRUV3DView* second = build();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TRUV3DView_Current, first);
  EXPECT_EQ(FEView_Cur_Part, first);
  EXPECT_EQ(FEView_Cur_Position, chain_of(first));

  // Queries go through the current view, not the object's own.
  Geometric* node = second->childAt(1);
  std::int32_t status = 0;
  EXPECT_FLOAT_EQ(node->scalarValue(&status, 1000, 0), 10.0f);
  EXPECT_EQ(status, 1);
  Delete_TRUV3D_View(first);
  EXPECT_EQ(TRUV3DView_Current, nullptr);
  EXPECT_EQ(FEView_Cur_Position, nullptr);
  EXPECT_EQ(FEView_Cur_Part, nullptr);
  EXPECT_FLOAT_EQ(node->scalarValue(&status, 1000, 0), 0.0f);
  EXPECT_EQ(status, 8);
  Delete_TRUV3D_View(second);
}

TEST_F(BeamViewTest, VerticesAndNodesAskTheValueSource) {
  fake.numbers = {0};
  fake.points = run_of(1, {0, 1, 2});
  fake.values = {{0.0}, {0.0, 0.0, 7.25}, {0.0}};
  fake.supports = {{1, 1.0, 0.5}};
  fake.springs = {{1, 2.0, 1.0}};
  TRUV3DView* view = build();
  ASSERT_NE(view, nullptr);
  TRUV3DBeam* beam = as<TRUV3DBeam>(chain_of(view)->childAt(0));
  TRUV3DBeamVertex* vertex = end_of(edges_of(beam)[0]);  // point 1
  std::int32_t status = 0;
  // No section label; the support at its place gives its blank code.
  EXPECT_FLOAT_EQ(vertex->scalarValue(&status, 2, 0), 32.5f);
  EXPECT_EQ(status, 1);
  EXPECT_FLOAT_EQ(start_of(edges_of(beam)[0])->scalarValue(&status, 2, 0), 32.5f);  // the head
  const std::vector<TRUV3DBeamEdge*> edges = edges_of(beam);
  EXPECT_FLOAT_EQ(end_of(edges.back())->scalarValue(&status, 2, 0), 32.5f);  // the foot
  EXPECT_FLOAT_EQ(vertex->scalarValue(&status, 2002, 0), 7.25f);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(fake.lastKind, 0);
  EXPECT_EQ(fake.lastIndex, 1);
  EXPECT_FLOAT_EQ(vertex->scalarValue(&status, 100, 0), 1.0f);
  EXPECT_FLOAT_EQ(vertex->scalarValue(&status, 2005, 0), 0.0f);
  EXPECT_EQ(status, 8);

  view->childAt(1)->scalarValue(&status, 1000, 0);
  EXPECT_EQ(fake.lastKind, 1);
  EXPECT_EQ(fake.lastIndex, 0);
  EXPECT_FLOAT_EQ(view->childAt(2)->scalarValue(&status, 1000, 0), 20.0f);
  EXPECT_EQ(fake.lastKind, 2);

  for (Geometric* object : {static_cast<Geometric*>(vertex), view->childAt(1), view->childAt(2)}) {
    status = 0;
    object->vectorValue(&status, 2002, 0);
    EXPECT_EQ(status, 8);
  }
  EXPECT_FLOAT_EQ(view->scalarValue(&status, 2002, 0), 0.0f);
  EXPECT_EQ(status, 8);

  // A view without a source of its own answers through the default source.
  TRUV3DView neutral;
  EXPECT_EQ(neutral.valueSource(), TRUV3D_Default_Value_Source);
  int plain = 0;
  EXPECT_EQ(neutral.value(0, 0, &plain, 2002), 0.0);
  EXPECT_EQ(plain, 8);
  Delete_TRUV3D_View(view);
}

TEST_F(BeamViewTest, AskOwnerClimbsToTheServiceCallback) {
  fake.points = run_of(1, {0, 1});
  fake.supports = {{1, 0.0, 0.0}};
  TRUV3DView* view = build();
  TRUV3DBeamVertex* vertex = start_of(edges_of(as<TRUV3DBeam>(chain_of(view)->childAt(0)))[0]);
  EXPECT_EQ(vertex->askOwner(0x8004), 0u);
  EXPECT_EQ(view->setServiceCallback(service), nullptr);
  EXPECT_EQ(view->serviceCallback(), service);
  EXPECT_EQ(vertex->askOwner(0x8004), reinterpret_cast<std::uintptr_t>(&kBeamList));
  EXPECT_EQ(view->childAt(1)->askOwner(0x8023), reinterpret_cast<std::uintptr_t>(&kBeamList));
  EXPECT_EQ(vertex->askOwner(0x10000), 0u);
  EXPECT_EQ(view->setServiceCallback(nullptr), service);
  Delete_TRUV3D_View(view);
}

TEST_F(BeamViewTest, TheWallsBeamWithAnAnchorLevel) {
  // 0.00 ... 10.00 in steps of 0.05, the anchor level 3.00 given twice: 202 points.
  fake.numbers = {0};
  for (int i = 0; i <= 200; ++i) {
    const double z = 0.05 * i;
    fake.points.push_back({1, z, z / 10.0});
    fake.values.push_back(std::vector<double>(12, 0.0));
    fake.values.back()[11] = 1.0 / 3.0 + i;
    if (i == 60) {
      fake.points.push_back({1, z, z / 10.0});
      fake.values.push_back(std::vector<double>(12, 0.0));
      fake.values.back()[11] = -1.0 / 7.0;
    }
  }
  ASSERT_EQ(fake.points.size(), 202u);
  fake.supports = {{1, 3.0, 0.3}, {1, 10.0, 1.0}};

  struct Seen {
    int edges = 0;
    int tagged = 0;
    int wrongValues = 0;
    std::vector<int> codes;
    std::string chainName, beamName;
  } seen;
  fake.outputResult = 7;
  const auto inspect = [](std::FILE* file, void* data) -> int {
    const int result = output(file, data);
    Seen* s = static_cast<Seen*>(static_cast<void**>(data)[1]);
    TRUV3DView* view = TRUV3DView_Current;
    s->chainName = FEView_Cur_Position->label();
    TRUV3DBeam* beam = as<TRUV3DBeam>(FEView_Cur_Position->childAt(0));
    s->beamName = beam->label();
    for (TRUV3DBeamEdge* edge : edges_of(beam)) {
      ++s->edges;
      for (TRUV3DBeamVertex* v : {start_of(edge), end_of(edge)}) {
        if (v->tag != -1) ++s->tagged;
        std::int32_t status = 0;
        const float value = v->scalarValue(&status, 2011, 0);
        if (status != 1 || value != static_cast<float>(wall->values[v->resultIndex][11]))
          ++s->wrongValues;
      }
    }
    for (int i = 1; i < view->childCount(); ++i) s->codes.push_back(view->childAt(i)->number());
    return result;
  };
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  int marker = 0;
  void* data[2] = {&marker, &seen};
  const TRUV3DBeamDesc desc = description();
  EXPECT_EQ(Run_With_TRUV3D_View(file, &desc, inspect, data), 7);
  EXPECT_EQ(fake.outputCalls, 1);
  EXPECT_EQ(fake.outputFile, file);
  EXPECT_EQ(fake.outputData, data);
  EXPECT_NE(fake.positionSeen, nullptr);
  EXPECT_EQ(seen.chainName, "Wand");
  EXPECT_EQ(seen.beamName, "Abschnitt 0");
  EXPECT_EQ(seen.edges, 200);
  // The head, the anchor level (the end of one edge and the start of the next) and the foot
  // carry the blank label: the rows a line table keeps as boundary rows.
  EXPECT_EQ(seen.tagged, 4);
  EXPECT_EQ(seen.wrongValues, 0);
  EXPECT_EQ(seen.codes, (std::vector<int>{32, 32}));
  EXPECT_EQ(TRUV3DView_Current, nullptr);
  EXPECT_EQ(FEView_Cur_Position, nullptr);
  std::fclose(file);
}

TEST_F(BeamViewTest, RunNeedsAFileAndTheTableFormats) {
  fake.points = run_of(1, {0, 1});
  const TRUV3DBeamDesc desc = description();
  EXPECT_EQ(Run_With_TRUV3D_View(nullptr, &desc, output, nullptr), 0);
  EXPECT_TRUE(Winlib_Boxes().empty());  // no file: the formats are not even tried

  TempDir empty{"noformats"};
  const char* home = std::getenv("TARNO_HOME");
  const std::string previous = home != nullptr ? home : "";
  setenv("TARNO_HOME", empty.path().c_str(), 1);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  fake.outputResult = 5;
  EXPECT_EQ(Run_With_TRUV3D_View(file, &desc, output, nullptr), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0),
            "Die Datei TRUVTAB.DEF kann nicht ge\x94" "ffnet werden !!!");
  EXPECT_EQ(fake.outputCalls, 0);
  EXPECT_EQ(Run_With_TRUV3D_View(file, &desc, output, nullptr), 5);
  EXPECT_EQ(fake.outputCalls, 1);
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
  std::fclose(file);
  if (home != nullptr)
    setenv("TARNO_HOME", previous.c_str(), 1);
  else
    unsetenv("TARNO_HOME");
}

TEST_F(BeamViewTest, TypeTextsAndRegisteredClasses) {
  fake.numbers = {0};
  fake.points = run_of(1, {0, 1});
  fake.supports = {{1, 0.0, 0.0}};
  fake.springs = {{1, 1.0, 1.0}};
  TRUV3DView* view = build();
  TRUV3DBeam* beam = as<TRUV3DBeam>(chain_of(view)->childAt(0));
  EXPECT_EQ(type_text(view), "Durchlaufträger 1"_cp);
  EXPECT_EQ(type_text(view)[11], '\x84');
  EXPECT_EQ(type_text(chain_of(view)), "Stabzug 0");
  EXPECT_EQ(type_text(beam), "Stab 0");
  EXPECT_EQ(type_text(view->childAt(1)), "Lagerknoten 32");
  EXPECT_EQ(type_text(view->childAt(2)), "Feder 32");
  EXPECT_EQ(type_text(start_of(edges_of(beam)[0])), "1");
  Delete_TRUV3D_View(view);

  const TRUV3DNode node(5, 0, 0, 0, 3);
  EXPECT_EQ(type_text(&node), "Knoten 5");
  const TRUV3DBeamFreeGroup group(2, "frei");
  EXPECT_EQ(type_text(&group), "Stabgruppe 2");

  // Registered under their numbers, each with its own default instance; a constraint
  // node is also a node.
  const struct {
    const char* name;
    std::int32_t number;
    const ClassDesc* desc;
  } rows[] = {{"TRUV3DView", 601, &TRUV3DView::desc},
              {"TRUV3DBeam", 602, &TRUV3DBeam::desc},
              {"TRUV3DBeamEdge", 603, &TRUV3DBeamEdge::desc},
              {"TRUV3DBeamVertex", 604, &TRUV3DBeamVertex::desc},
              {"TRUV3DNode", 605, &TRUV3DNode::desc},
              {"TRUV3DConstraintNode", 606, &TRUV3DConstraintNode::desc},
              {"TRUV3DBeamGroup", 607, &TRUV3DBeamGroup::desc},
              {"TRUV3DBeamFreeGroup", 608, &TRUV3DBeamFreeGroup::desc},
              {"TRUV3DSpringNode", 609, &TRUV3DSpringNode::desc}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ClassDesc* found = findClassDescByNumber(row.number);
    ASSERT_EQ(found, row.desc);
    ASSERT_NE(found->prototype, nullptr);
    Thing* fresh = found->prototype->newInstance();
    EXPECT_EQ(fresh->classDesc(), row.desc);
    delete fresh;
  }
  TRUV3DConstraintNode constraint;
  EXPECT_TRUE(constraint.isKindOf(&TRUV3DNode::desc));
  EXPECT_EQ(constraint.castTo(&TRUV3DNode::desc), &constraint);
  TRUV3DSpringNode spring;
  EXPECT_FALSE(spring.isKindOf(&TRUV3DNode::desc));
}

// The chain of a built view stored and read back: the parts come back with their beams,
// vertices and edges (shared through an id context), in their classes, without the fields
// that are not stored.
TEST_F(BeamViewTest, TheChainIsStoredInItsBasesForms) {
  fake.points = run_of(1, {0, 1, 2});
  fake.supports = {{1, 0.0, 0.0}};
  TRUV3DView* view = build();
  TRUV3DBeamGroup* chain = chain_of(view);
  const Thing* node = view->childAt(1);
  const TRUV3DBeamFreeGroup after(3, "danach");

  std::ostringstream os;
  {
    ObjIDWriteContext context;
    context.activate();
    writeObjectText(os, chain);
    writeObjectText(os, node);
    writeObjectText(os, &after);
  }
  std::stringbuf binary;
  {
    ObjIDWriteContext context;
    context.activate();
    writeObjectBinary(&binary, chain);
    writeObjectBinary(&binary, node);
    writeObjectBinary(&binary, &after);
  }
  Delete_TRUV3D_View(view);

  std::istringstream is(os.str());
  for (int form = 0; form < 2; ++form) {
    SCOPED_TRACE(form == 0 ? "text" : "binary");
    ObjIDReadContext context;
    context.activate();
    Thing* readChain = form == 0 ? readObjectText(is) : readObjectBinary(&binary);
    Thing* readNode = form == 0 ? readObjectText(is) : readObjectBinary(&binary);
    Thing* readAfter = form == 0 ? readObjectText(is) : readObjectBinary(&binary);
    EXPECT_FALSE(is.fail());
    EXPECT_TRUE(PersistStreamOk);
    ASSERT_NE(readChain, nullptr);
    ASSERT_EQ(readChain->classDesc(), &TRUV3DBeamGroup::desc);
    auto* group = static_cast<TRUV3DBeamGroup*>(readChain);
    EXPECT_STREQ(group->label(), "Wand");
    ASSERT_EQ(group->childCount(), 1);
    TRUV3DBeam* beam = as<TRUV3DBeam>(group->childAt(0));
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->owner(), group);
    EXPECT_EQ(beam->firstVertex, nullptr);  // not stored: the length is unknown
    const std::vector<TRUV3DBeamEdge*> edges = edges_of(beam);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(start_of(edges[1]), beam->childAt(3));  // the ends are the read children
    EXPECT_EQ(start_of(edges[1])->tag, -1);
    EXPECT_EQ(start_of(edges[0])->tag, 65);
    EXPECT_EQ(start_of(edges[1])->resultIndex, -1);
    EXPECT_FLOAT_EQ(edges[1]->endParam(), 2.0f);
    ASSERT_NE(readNode, nullptr);
    ASSERT_EQ(readNode->classDesc(), &TRUV3DConstraintNode::desc);
    EXPECT_EQ(static_cast<TRUV3DConstraintNode*>(readNode)->number(), 65);
    EXPECT_EQ(static_cast<TRUV3DConstraintNode*>(readNode)->resultIndex, -1);
    ASSERT_NE(readAfter, nullptr);
    EXPECT_EQ(readAfter->classDesc(), &TRUV3DBeamFreeGroup::desc);
    delete readChain;
    delete readNode;
    delete readAfter;
  }
}

TEST_F(BeamViewTest, ClonesKeepCallbacksAndVertices) {
  TRUV3DView view(1, "Wand", value_source);
  view.setServiceCallback(service);
  TRUV3DView* copy = static_cast<TRUV3DView*>(view.clone());
  EXPECT_EQ(copy->valueSource(), value_source);
  EXPECT_EQ(copy->serviceCallback(), service);
  delete copy;

  TRUV3DBeamVertex vertex(3, 1, 0, 0, 1, 2, 65);
  TRUV3DBeamVertex* vertexCopy = static_cast<TRUV3DBeamVertex*>(vertex.clone());
  EXPECT_EQ(vertexCopy->resultIndex, 2);
  EXPECT_EQ(vertexCopy->tag, 65);
  delete vertexCopy;
  TRUV3DSpringNode spring(32, 1, 0, 0, 4);
  Thing* springCopy = spring.clone();
  EXPECT_EQ(static_cast<TRUV3DSpringNode*>(springCopy)->resultIndex, 4);
  delete springCopy;

  // A beam's copy takes no children, so it keeps none of the original's vertices either: its
  // length stays readable (0) after the original has gone.
  fake.points = run_of(1, {0, 1, 2, 3, 4});
  TRUV3DView* built = build();
  ASSERT_NE(built, nullptr);
  const auto* beam = as<TRUV3DBeam>(chain_of(built)->childAt(0));
  ASSERT_NE(beam, nullptr);
  auto* beamCopy = static_cast<TRUV3DBeam*>(beam->clone());
  Delete_TRUV3D_View(built);
  EXPECT_EQ(beamCopy->childCount(), 0);
  EXPECT_EQ(beamCopy->firstVertex, nullptr);
  std::int32_t status = 0;
  EXPECT_FLOAT_EQ(beamCopy->scalarValue(&status, 1, 0), 0.0f);
  delete beamCopy;
}

}  // namespace
