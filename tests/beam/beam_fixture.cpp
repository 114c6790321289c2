// The recording element table and the list helpers shared by the solver's tests.
#include "beam_fixture.h"

#include <cmath>
#include <cstdio>

#include "beam/iteration.h"
#include "beam/results.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/solution.h"
#include "platform/winlib/testing.h"
#include "beam/library.h"
#include "support/reset_all.h"

int Steel_Material(const TruvSection*, TruvMaterial* m) {
  *m = {1, 2.1e8, 8.1e7, 1.2e-5, 1};
  return 1;
}

int Steel_Profile(const TruvSection*, double, int, double* r) {
  r[kSvArea] = 100;
  r[kSvIy] = 10000;
  r[kSvIz] = 10000;
  return 1;
}

namespace {

std::vector<std::string> g_calls;
SubdivideAnswer g_answer;

std::string fmt(const char* slot, double a, double b) {
  char line[96];
  std::snprintf(line, sizeof line, "%s %g %g", slot, a, b);
  return line;
}

std::string item_fmt(const char* slot, int kind, double ra, double re) {
  char line[96];
  std::snprintf(line, sizeof line, "%s %d %g %g", slot, kind, ra, re);
  return line;
}

int elem_update(TruvInterval* iv) {
  iv->subdivide = iv->section ? reinterpret_cast<TestSection*>(iv->section)->subdivide : 0;
  g_calls.push_back(fmt("Elem_Update", iv->xa, iv->xe));
  return 1;
}
int elem_free(TruvInterval* iv) {
  g_calls.push_back(fmt("Elem_Free", iv->xa, iv->xe));
  return 1;
}
int load_update(TruvLoadItem* item) {
  g_calls.push_back(item_fmt("Load_Update", item->kind, item->ra, item->re));
  return 1;
}
int load_free(TruvLoadItem* item) {
  g_calls.push_back(item_fmt("Load_Free", item->kind, item->ra, item->re));
  return 1;
}
int spring_update(TruvSpringItem* item) {
  g_calls.push_back(item_fmt("Spring_Update", item->type, item->ra, item->re));
  return 1;
}
int spring_free(TruvSpringItem* item) {
  g_calls.push_back(item_fmt("Spring_Free", item->type, item->ra, item->re));
  return 1;
}
int spring_visit(TruvSpringItem* item) {
  g_calls.push_back(item_fmt("Spring_Visit", item->type, item->ra, item->re));
  return 1;
}
int stuev_values(int kind, TruvLoad*, double* values) {
  g_calls.push_back(fmt("Stuev_Values", kind, 0));
  values[0] = 7;
  return 1;
}
int elem_subdivide(TruvInterval* iv, int* count, double** positions) {
  g_calls.push_back(fmt("Elem_Subdivide", iv->xa, iv->xe));
  *count = static_cast<int>(g_answer.positions.size());
  *positions = g_answer.positions.empty() ? nullptr : g_answer.positions.data();
  return g_answer.pieces;
}

}  // namespace

std::vector<std::string>& Calls() { return g_calls; }
SubdivideAnswer& Subdivide_Answer() { return g_answer; }

TruvElementOps Recording_Ops() {
  TruvElementOps ops{};
  ops.Elem_Update = elem_update;
  ops.Elem_Subdivide = elem_subdivide;
  ops.Elem_Free = elem_free;
  ops.Load_Update = load_update;
  ops.Load_Free = load_free;
  ops.Stuev_Values = stuev_values;
  ops.Spring_Update = spring_update;
  ops.Spring_Visit = spring_visit;
  ops.Spring_Free = spring_free;
  return ops;
}

void BeamTest::SetUp() {
  Reset_All_State();
  Shown_Tables().clear();
  Set_Table_File_Viewer(Record_Shown_Table);
  g_calls.clear();
  g_answer = SubdivideAnswer{};
}

void BeamTest::TearDown() { Reset_Beam_State(); }

TruvNode* BeamTest::Define(double length) {
  static const int codes[] = {0, 2, 4};
  const TruvProblem problem{3, 0, codes, length};
  const TruvElementOps ops = Recording_Ops();
  TruvNode* first = ClcTruv_DefineProblem(&problem, &ops);
  g_calls.clear();
  return first;
}

std::vector<std::string> Interval_Spans() {
  std::vector<std::string> spans;
  const TruvCore& c = Truv_Core();
  for (TruvNode* n = c.first; n && n != c.end; n = n->next) {
    char span[64];
    std::snprintf(span, sizeof span, "%.3f-%.3f", n->interval.xa, n->interval.xe);
    spans.emplace_back(span);
  }
  return spans;
}

int Node_Count() {
  int count = 0;
  for (TruvNode* n = Truv_Core().first; n; n = n->next) ++count;
  return count;
}

TruvNode* Node_Starting_At(double x) {
  for (TruvNode* n = Truv_Core().first; n; n = n->next)
    if (std::fabs(n->interval.xa - x) < 1e-12) return n;
  return nullptr;
}
