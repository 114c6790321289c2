// The common ground of the solver's tests: a clean solver state, a recording element table
// and helpers that walk the interval list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/calc_log.h"
#include "beam/core.h"
#include "beam/loads.h"
#include "beam/problem.h"
#include "beam/solver_events.h"
#include "printlist/viewer.h"
#include "shown_tables.h"

// Every element callback the core reaches, in call order: "<slot> <xa> <xe>" for intervals,
// "<slot> <kind> <ra> <re>" for items.
std::vector<std::string>& Calls();

// A table whose Elem_Update copies the section's subdivision flag (a non-null section
// pointing at an int) and whose other slots record their calls. Subdivide answers from
// Subdivide_Answer.
TruvElementOps Recording_Ops();
struct SubdivideAnswer {
  int pieces = 0;
  std::vector<double> positions;
};
SubdivideAnswer& Subdivide_Answer();

// A section record for the tests: its first int is the subdivision flag.
struct TruvSection;
struct TestSection {
  int subdivide;
};

struct TruvMaterial;
// A steel section of the end-to-end tests: E = 2.1e8 kN/m2, G = 8.1e7 kN/m2, A = 100 cm2,
// Iy = Iz = 10000 cm4, so EI = 21000 kNm2.
int Steel_Material(const TruvSection* section, TruvMaterial* material);
int Steel_Profile(const TruvSection* section, double r, int kind, double* values);

class BeamTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A problem of the given length with components u, w and phi-y, recording callbacks.
  TruvNode* Define(double length);
};

// The intervals of the list (end point excluded) as "xa-xe" with three decimals.
std::vector<std::string> Interval_Spans();
int Node_Count();  // end point included
TruvNode* Node_Starting_At(double x);  // without splitting; null when none
