// Element loads: wrappers, reduction to elements, load vectors, solution storage, and the
// subdivision of elements with the support transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "beam/bond.h"
#include "beam/bond_springs.h"
#include "beam/element_data.h"
#include "beam/element_stiffness.h"
#include "beam/element_subdivision.h"
#include "beam/iteration.h"
#include "beam/load_data.h"
#include "beam/load_vectors.h"
#include "beam/load_wrappers.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/truv_load.h"
#include "beam_fixture.h"

namespace {

int steel(const TruvSection*, TruvMaterial* m) {
  *m = {0, 2.1e8, 8.1e7, 1.2e-5, 1};
  return 1;
}
int profile(const TruvSection*, double, int, double* r) {
  r[kSvArea] = 100;     // cm2
  r[kSvIy] = 10000;     // cm4
  r[kSvIz] = 10000;
  return 1;
}

class ElementLoadsTest : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    ops_.material = steel;
    ops_.values = profile;
    Init_TruvSection(&section_, &ops_, nullptr);
    Update_TruvSection(&section_);
  }
  void TearDown() override {
    BeamTest::TearDown();
    Free_TruvSection(&section_);
  }
  TruvNode* Wall(double length) {
    Setup_Beam_Problem(0x09, length, nullptr);
    Define_Section(0, length, &section_);
    return Truv_Core().first;
  }
  static int Items() {
    int count = 0;
    for (TruvNode* n = Truv_Core().first; n; n = n->next) count += static_cast<int>(n->loads.size());
    return count;
  }
  TruvSectionOps ops_{};
  TruvSection section_{};
  char case_ = 0;
};

TEST_F(ElementLoadsTest, WrappersBuildTheLoadsOfTheProblem) {
  Wall(10);
  double v[11] = {};
  v[1] = 7;  // v: not a component of the plane problem
  v[2] = 3;
  Add_Line_Load(&case_, 1, 1 + 3 * Truv_Eps(), v, nullptr, v, nullptr);
  EXPECT_EQ(Items(), 0);
  Add_Line_Load(&case_, 1, 1 + 3.5 * Truv_Eps(), v, nullptr, v, nullptr);
  ASSERT_EQ(Items(), 1);
  const TruvLoad* load = Node_Starting_At(1)->loads[0].load;
  EXPECT_EQ(load->kind, 2);
  EXPECT_EQ(load->refs, 1);
  EXPECT_EQ(std::vector<double>(load->start, load->start + 3), (std::vector<double>{0, 3, 0}));
}

TEST_F(ElementLoadsTest, LoadsReducedToTheElement) {
  TruvNode* first = Wall(4);
  // A nodal load at the element's end carries its end values to both ends, unscaled.
  double s[3] = {1, 2, 3}, e[3] = {4, 5, 6}, pa[3] = {}, pb[3] = {};
  TruvLoad* nodal = new TruvLoad{0, 1, 0, s, e, pa, pb, {}};
  ClcTruv_DefineLoad(&case_, 2, 2, 4, 4, nodal);
  TruvLoadItem* item = &first->loads.at(0);
  EXPECT_EQ(nodal->refs, 1);
  // Reduced on the stack, the item takes no record.
  EXPECT_EQ(item->priv, Load_Mark_Counted());
  TruvLoadData scratch;
  ASSERT_EQ(Reduce_Element_Load(item, &scratch), &scratch);
  EXPECT_EQ(item->priv, Load_Mark_Reduced());
  const TruvLoadData* ld = Prepare_Element_Load(item);
  ASSERT_NE(ld, nullptr);
  EXPECT_EQ(std::vector<double>(ld->start.begin(), ld->start.begin() + 3),
            (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(std::vector<double>(ld->end.begin(), ld->end.begin() + 3),
            (std::vector<double>{4, 5, 6}));
  // ... with the numbers the prepared record holds; a prepared record answers for itself.
  EXPECT_EQ(scratch.kind, ld->kind);
  EXPECT_EQ(scratch.start, ld->start);
  EXPECT_EQ(scratch.end, ld->end);
  EXPECT_EQ(std::vector<double>(scratch.point_a, scratch.point_a + 3),
            std::vector<double>(ld->point_a, ld->point_a + 3));
  EXPECT_EQ(std::vector<double>(scratch.point_b, scratch.point_b + 3),
            std::vector<double>(ld->point_b, ld->point_b + 3));
  EXPECT_EQ(scratch.lever_a, ld->lever_a);
  EXPECT_EQ(scratch.lever_b, ld->lever_b);
  EXPECT_EQ(Reduce_Element_Load(item, &scratch), ld);
  // Updated, the load is reduced on the stack again; coming a second time before the next
  // update, it is prepared into the record and kept.
  ASSERT_EQ(Load_Update(item), 1);
  const auto* record = static_cast<const TruvLoadRecord*>(item->priv);
  EXPECT_EQ(record->state, 0);
  ASSERT_EQ(Reduce_Element_Load(item, &scratch), &scratch);
  TruvLoadData again;
  EXPECT_EQ(Reduce_Element_Load(item, &again), ld);
  EXPECT_EQ(record->state, 1);
  EXPECT_EQ(ld->start, scratch.start);

  // Self weight: 78.5 kN/m3 times A = 0.01 m2.
  double w[11] = {};
  w[2] = 78.5;
  Add_Area_Load(&case_, 0, 4, w);
  const TruvLoadData* area = Prepare_Element_Load(&first->loads.at(1));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->kind, 2);
  EXPECT_NEAR(area->start[1], 0.785, 1e-12);
  EXPECT_NEAR(area->end[1], 0.785, 1e-12);
}

// An item takes a record only when its load is reduced a second time before the next
// update; until then the load is reduced on the stack. Whatever the item holds, its load
// is counted once per item, and freeing the items gives the load back with the last one.
TEST_F(ElementLoadsTest, ItemsWithoutRecordCountTheirLoadOnce) {
  Wall(4);
  double v[11] = {};
  v[2] = 5;
  Add_Line_Load(&case_, 0, 4, v, nullptr, v, nullptr);
  TruvNode* first = Truv_Core().first;
  ASSERT_EQ(Items(), 1);
  TruvLoad* load = first->loads[0].load;
  EXPECT_EQ(load->refs, 1);
  // A split updates the old item and makes a new one: two items, two references.
  ASSERT_NE(ClcTruv_NodeAt(1), nullptr);
  ASSERT_EQ(Items(), 2);
  EXPECT_EQ(load->refs, 2);
  TruvLoadItem* item = &first->loads.at(0);
  EXPECT_EQ(item->priv, Load_Mark_Counted());
  TruvLoadData a, b;
  ASSERT_EQ(Reduce_Element_Load(item, &a), &a);
  // Updated after one reduction: on the stack again, no record, no further reference.
  ASSERT_EQ(Load_Update(item), 1);
  EXPECT_EQ(item->priv, Load_Mark_Counted());
  EXPECT_EQ(load->refs, 2);
  ASSERT_EQ(Reduce_Element_Load(item, &a), &a);
  // The second reduction before an update prepares the load into a new record.
  const TruvLoadData* kept = Reduce_Element_Load(item, &b);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(kept, &b);
  const auto* record = static_cast<const TruvLoadRecord*>(item->priv);
  EXPECT_EQ(record->state, 1);
  EXPECT_EQ(record->kind, 2);
  EXPECT_EQ(kept->start, a.start);
  EXPECT_EQ(kept->end, a.end);
  EXPECT_EQ(load->refs, 2);
  ASSERT_EQ(Load_Free(item), 1);
  EXPECT_EQ(item->priv, nullptr);
  EXPECT_EQ(load->refs, 1);
  // The last item gives the load up; the problem gives it back with its other loads (the
  // sanitizer build checks that nothing is left).
  ASSERT_EQ(Load_Free(&first->next->loads.at(0)), 1);
  first->loads.clear();
  first->next->loads.clear();
}

// The loads the wrappers make belong to the problem and go with it; a load made elsewhere is
// counted down by its items when the problem is freed, whether or not an item took a record.
// A load no item took leaves its room to the next one, and to nothing that an item holds.
TEST_F(ElementLoadsTest, ProblemLoadsGoWithTheProblemOthersWithTheirItems) {
  double s[3] = {0, 1, 0}, pa[3] = {}, pb[3] = {};
  double v[11] = {}, w[11] = {};
  v[2] = 5;
  w[2] = 7;
  struct Case {
    const char* name;
    bool record;  // one item takes a record before the problem is freed
  };
  for (const Case& c : {Case{"items on the stack", false}, Case{"an item with a record", true}}) {
    SCOPED_TRACE(c.name);
    Wall(4);
    Add_Line_Load(&case_, 0, 2, v, nullptr, v, nullptr);
    Add_Line_Load(&case_, 5, 6, w, nullptr, w, nullptr);  // off the beam: no item takes it
    Add_Line_Load(&case_, 2, 4, w, nullptr, w, nullptr);
    ASSERT_EQ(Items(), 2);
    const TruvLoad* first = Truv_Core().first->loads.at(0).load;
    const TruvLoad* second = Truv_Core().first->next->loads.at(0).load;
    EXPECT_TRUE(Truv_Is_Problem_Load(first));
    EXPECT_NE(first, second);
    EXPECT_EQ(first->start[1], 5);
    EXPECT_EQ(second->start[1], 7);
    // The test keeps a reference of its own: the load outlives the problem.
    TruvLoad* foreign = new TruvLoad{0, 2, 1, s, s, pa, pb, {}};
    EXPECT_FALSE(Truv_Is_Problem_Load(foreign));
    ClcTruv_DefineLoad(&case_, 1, 1, 1, 3, foreign);
    ASSERT_EQ(foreign->refs, 3);  // split at 1 and 3: two items of 1 ... 2 and 2 ... 3
    if (c.record) {
      TruvLoadData a, b;
      TruvLoadItem* item = &Truv_Core().first->loads.at(0);
      ASSERT_EQ(Reduce_Element_Load(item, &a), &a);
      ASSERT_NE(Reduce_Element_Load(item, &b), &b);  // kept in a record
    }
    ClcTruv_ResetProblem();
    EXPECT_EQ(foreign->refs, 1);
    delete foreign;
  }
}

// A quarter turn about z (R^T v = (-v_y, v_x, v_z)) turns the force and the moment triple
// each by itself, whether the values are turned in place or into another array; the other
// slots keep their values, and the point is turned and moved by the offset.
TEST_F(ElementLoadsTest, LoadTriplesTurnInPlaceAndApart) {
  Setup_Beam_Problem(0x1F, 2, nullptr);
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  ASSERT_LE(n, kDofCodes);
  for (int code = 0; code < 6; ++code) ASSERT_NE(t.index[code], kDofUnused) << code;
  const double R[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  double src[kDofCodes] = {};
  for (int j = 0; j < n; ++j) src[j] = 10 + t.order[j];  // slot of code c holds 10 + c
  double expected[kDofCodes];
  std::copy(src, src + n, expected);
  const int turned[6][2] = {{0, -11}, {1, 10}, {2, 12}, {3, -14}, {4, 13}, {5, 15}};
  for (const auto& c : turned) expected[t.index[c[0]]] = c[1];

  double apart[kDofCodes] = {}, point[3] = {};
  const double p[3] = {1, 2, 3}, offset[3] = {0.5, 0.25, 0};
  Rotate_Load_Triples(R, offset, src, p, apart, point, n);
  double in_place[kDofCodes];
  std::copy(src, src + n, in_place);
  Rotate_Load_Triples(R, nullptr, in_place, nullptr, in_place, nullptr, n);
  for (int j = 0; j < n; ++j) {
    EXPECT_EQ(apart[j], expected[j]) << "slot " << j;
    EXPECT_EQ(in_place[j], expected[j]) << "slot " << j;
  }
  EXPECT_EQ(point[0], -2 - 0.5);
  EXPECT_EQ(point[1], 1 - 0.25);
  EXPECT_EQ(point[2], 3);
}

// One end of a reduced load entered into a case array: what Offset_Load_Vector adds without
// a matrix, bit for bit (a signed zero included), whether added or taking the array's place,
// for loads on the axis and off it, with and without a warping lever, forces and motions.
TEST_F(ElementLoadsTest, MovedLoadEndsAreTheOffsetVectorsBitForBit) {
  struct Case {
    const char* what;
    int flags;
    double point[3], lever, factor;
    int motion;
  } cases[] = {
      {"plane wall, on the axis", 0x09, {0, 0, 0}, 0, 1.35, 0},
      {"plane wall, signed zeros on the axis", 0x09, {-0.0, 0, -0.0}, 0, -1.0, 0},
      {"plane wall, off the axis", 0x09, {0, 0.2, -0.1}, 0, 1.0, 0},
      {"all codes, on the axis, a lever", 0x1F, {0, 0, 0}, 0.3, 1.5, 0},
      {"all codes, off the axis", 0x1F, {0.1, -0.2, 0.3}, 0, 0.5, 0},
      {"all codes, a motion on the axis with a lever", 0x1F, {0, 0, 0}, 0.3, 0.001, 1},
      {"all codes, a motion off the axis", 0x1F, {0, 0.4, 0}, 0, 0.001, 1},
  };
  auto bits = [](const double* v, int n) {
    return std::vector<std::uint64_t>(reinterpret_cast<const std::uint64_t*>(v),
                                      reinterpret_cast<const std::uint64_t*>(v) + n);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setup_Beam_Problem(c.flags, 2, nullptr);
    const int n = Truv_Dofs().count;
    TruvLoadData data;
    for (int j = 0; j < kDofCodes; ++j) {
      data.start[j] = j % 3 == 0 ? -0.0 : 1.25 * (j + 1);
      data.end[j] = j % 2 == 0 ? 0.0 : -0.75 * (j + 2);
    }
    std::copy(c.point, c.point + 3, data.point_a);
    std::copy(c.point, c.point + 3, data.point_b);
    for (int end = 0; end < 2; ++end) {
      const double* values = end ? data.end.data() : data.start.data();
      // Added to values already there, and to an array of zeros (-0 + 0 is +0).
      for (double before : {0.5, -0.0}) {
        double offset[kDofCodes], moved[kDofCodes];
        std::fill(offset, offset + n, before);
        std::fill(moved, moved + n, before);
        Offset_Load_Vector(values, c.point, offset, c.lever, c.factor, nullptr, n, c.motion);
        Add_Moved_Load(&data, end, c.lever, c.factor, c.motion, moved);
        EXPECT_EQ(bits(moved, n), bits(offset, n)) << "end " << end << ", before " << before;
      }
      double zeros[kDofCodes] = {}, replaced[kDofCodes];
      std::fill(replaced, replaced + n, 99.0);
      Offset_Load_Vector(values, c.point, zeros, c.lever, c.factor, nullptr, n, c.motion);
      Add_Moved_Load(&data, end, c.lever, c.factor, c.motion, replaced, true);
      EXPECT_EQ(bits(replaced, n), bits(zeros, n)) << "end " << end << ", replaced";
    }
  }
}

// A line load that enters its case once takes the short way (Enter_Line_Load): the case's
// halves get what the reduction on the stack and Add_Moved_Load give them, bit for bit,
// whether it is the case's first load or added to others, on the axis or off it, on a plain
// or a turned element, with offsets or without; the item is left reduced once, as the
// reduction leaves it.
// Any other item is left to the general way untouched.
TEST_F(ElementLoadsTest, LineLoadsEnterTheirCaseAsTheReductionDoes) {
  auto bits = [](const double* v, int n) {
    return std::vector<std::uint64_t>(reinterpret_cast<const std::uint64_t*>(v),
                                      reinterpret_cast<const std::uint64_t*>(v) + n);
  };
  struct Case {
    const char* what;
    double point_y;  // of the load's start; its end lies on the axis
    bool turned, offsets;
    bool replace;
    double factor;
    double undefined = 0;  // an entry of the rotation that is not a number, when not 0
  } cases[] = {
      {"first load on the axis", 0, false, false, true, 1.0},
      {"added on the axis, scaled", 0, false, false, false, -1.35},
      {"added off the axis", 0.3, false, false, false, 1.0},
      {"added on the axis of a turned element", 0, true, false, false, 0.8},
      {"first load on a turned element with offsets", 0, true, true, true, 0.7},
      {"added off the axis of a turned element", -0.2, true, true, false, 1.5},
      {"on the axis of an element with an undefined rotation", 0, true, false, false, 1.0,
       std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Wall(4);
    // Over [1, 3]: the item of [1, 2] lies inside the load's extent (ra 0, re 0.5).
    double va[11] = {}, ve[11] = {};
    va[0] = 0.4, va[2] = -3.1, va[4] = 0.25;
    ve[0] = -0.6, ve[2] = 7.3, ve[4] = -0.0;
    const double pa[3] = {0, c.point_y, 0}, pe[3] = {};
    ASSERT_NE(ClcTruv_NodeAt(2), nullptr);
    Add_Line_Load(&case_, 1, 3, va, pa, ve, pe);
    TruvNode* n = Node_Starting_At(1);
    ASSERT_NE(n, nullptr);
    ASSERT_EQ(n->loads.size(), 1u);
    TruvLoadItem* item = &n->loads[0];
    TruvElementData* d = Prepare_Element(&n->interval);
    ASSERT_NE(d, nullptr);
    if (c.turned) {
      const double R[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
      std::copy(R, R + 9, d->force_rotation);
    }
    if (c.undefined != 0) d->force_rotation[5] = c.undefined;
    if (c.offsets) d->offset_a[1] = 0.05, d->offset_b[1] = -0.05;
    const int k = Truv_Dofs().count;
    double general[2][kDofCodes], short_way[2][kDofCodes];
    for (auto* half : {general[0], general[1], short_way[0], short_way[1]})
      std::fill(half, half + k, c.replace ? 99.0 : 1.5);
    TruvLoadData scratch;
    ASSERT_EQ(Reduce_Element_Load(item, &scratch), &scratch);
    Add_Moved_Load(&scratch, 0, scratch.lever_a, c.factor, 0, general[0], c.replace);
    Add_Moved_Load(&scratch, 1, scratch.lever_b, c.factor, 0, general[1], c.replace);
    ASSERT_EQ(Load_Update(item), 1);
    ASSERT_EQ(item->priv, Load_Mark_Counted());
    ASSERT_EQ(Enter_Line_Load(item, d, c.factor, c.replace, short_way[0], short_way[1]), 1);
    EXPECT_EQ(bits(short_way[0], k), bits(general[0], k));
    EXPECT_EQ(bits(short_way[1], k), bits(general[1], k));
    EXPECT_EQ(item->priv, Load_Mark_Reduced());
    // Reduced once already: the general way keeps a record for it, the short way declines.
    EXPECT_EQ(Enter_Line_Load(item, d, c.factor, c.replace, short_way[0], short_way[1]), 0);
    EXPECT_EQ(bits(short_way[0], k), bits(general[0], k));
  }
  // A nodal load is not a line load.
  TruvNode* first = Wall(4);
  double s[3] = {1, 2, 3}, e[3] = {4, 5, 6}, pa[3] = {}, pb[3] = {};
  TruvLoad* nodal = new TruvLoad{0, 1, 0, s, e, pa, pb, {}};
  ClcTruv_DefineLoad(&case_, 2, 2, 4, 4, nodal);
  double halves[2][kDofCodes] = {};
  EXPECT_EQ(Enter_Line_Load(&first->loads.at(0), Prepare_Element(&first->interval), 1.0, true,
                            halves[0], halves[1]),
            0);
  EXPECT_EQ(first->loads.at(0).priv, Load_Mark_Counted());
}

// Consistent load vectors of the Hermite element with phi = -w': uniform q gives
// [qL/2, -qL^2/12, qL/2, +qL^2/12], a triangle 0 -> q gives [3qL/20, -qL^2/30, 7qL/20, +qL^2/20].
TEST_F(ElementLoadsTest, ConsistentLoadVectors) {
  TruvInterval* iv = &Wall(2.5)->interval;
  Prepare_Element(iv);
  const double q = 8, L = 2.5;
  struct Case {
    double qa, qb;
    double expected[4];
  } cases[] = {
      {q, q, {q * L / 2, -q * L * L / 12, q * L / 2, q * L * L / 12}},
      {0, q, {3 * q * L / 20, -q * L * L / 30, 7 * q * L / 20, q * L * L / 20}},
  };
  for (const Case& c : cases) {
    const double a[3] = {0, c.qa, 0}, b[3] = {0, c.qb, 0};
    double f[6];
    Integrate_Element_Load(Distributed_Load_Integrand, iv, nullptr, a, b, f);
    const int slots[4] = {1, 2, 4, 5};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(f[slots[k]], c.expected[k], 1e-12) << k;
    EXPECT_EQ(f[0], 0);
  }
}

// The kernel of linear loads does the generic integration's arithmetic in its order: the
// two vectors agree bit for bit, for a load in one direction and for several at once.
TEST_F(ElementLoadsTest, LinearLoadKernelGivesTheIntegratedVectorBitForBit) {
  TruvInterval* iv = &Wall(2.5)->interval;
  Prepare_Element(iv);
  struct Case {
    const char* what;
    double a[3], b[3];  // u, w, phi-y (a line moment m_y)
  } cases[] = {
      {"w alone", {0, 8, 0}, {0, 3.7, 0}},
      {"w and a line moment", {0, 1.3, 0.7}, {0, -2.9, 5.1}},
      {"u, w and m_y, zero at the start", {0, 0, 0}, {4.4, 0.1, -1.9}},
      {"u and w", {-1.2, 8, 0}, {0.6, 3.7, 0}},
      {"u alone", {2.5, 0, 0}, {-0.5, 0, 0}},
      {"no load", {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double kernel[6], generic[6];
    EXPECT_EQ(Integrate_Distributed_Load(iv, c.a, c.b, kernel),
              Integrate_Element_Load(Distributed_Load_Integrand, iv, nullptr, c.a, c.b, generic));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(kernel[k], generic[k]) << k;
  }
}

// The line-load halves of an element's cases, entered item by item, are taken again only for
// the same items, and the element load vectors with them only for the same halves: each
// variation changes one input of the entry (an end value, the part of the load on the
// element, the items' order, their number, one more item after the other case's, the second
// case's items the same as the first's, whose vector is then kept in the same pass) and comes
// right after the base case, whose halves and vectors are then at hand; every time the
// halves must be what Enter_Line_Load gives for copies of the items, in their order, and the
// vectors what the generic integration gives for those halves. The element's list holds
// three items of the first load case, then one of the second.
TEST_F(ElementLoadsTest, CaseHalvesAreReusedOnlyForTheSameItems) {
  struct Load {
    int lc;  // 0 or 1
    double xe;
    double w_start, w_end, m_end;
  };
  using Loads = std::vector<Load>;
  // The first load case's three values at the start sum differently in another order.
  const Load a{0, 4, 0.3, 3.7, 0.5}, b{0, 2, 0.1, 0.1, 0}, e{0, 2, 0.2, 0.2, 0};
  const Load second{1, 4, -2, 1, 0}, more{0, 4, 1, 1, 1};
  const Loads base = {b, e, a, second};
  Load a_changed = a, a_shorter = a, a1 = a, b1 = b, e1 = e;
  a_changed.m_end = 0.75;
  a_shorter.xe = 3;
  a1.lc = b1.lc = e1.lc = 1;
  const struct Variation {
    const char* what;
    Loads loads;
  } variations[] = {
      {"the same again", base},
      {"an end value changed", {b, e, a_changed, second}},
      {"another part on the element", {b, e, a_shorter, second}},
      {"the items in reverse", {a, e, b, second}},
      {"one item fewer", {b, a, second}},
      {"one more after the other case's", {b, e, a, second, more}},
      {"the second case's items like the first's", {b, e, a, b1, e1, a1}},
  };
  char other = 0;
  auto enter_and_compare = [&](const Loads& loads) {
    TruvNode* first = Wall(4);
    ClcTruv_SplitAt(2);
    for (const Load& l : loads) {
      double va[11] = {}, ve[11] = {};
      va[2] = l.w_start;
      ve[2] = l.w_end;
      ve[4] = l.m_end;
      Add_Line_Load(l.lc ? static_cast<const void*>(&other) : &case_, 0, l.xe, va, nullptr, ve,
                    nullptr);
    }
    const std::vector<TruvLoadItem> copies = first->loads;
    Iter_Begin(0, 2);
    Elem_IterBegin(&first->interval);
    TruvElementData* d = Element_Data(&first->interval);
    Load_Scale_Element_Items(first->loads.data(), first->loads.size(), 2);
    for (int lc = 0; lc < 2; ++lc) {
      double start[3], end[3];
      bool replace = true;
      for (TruvLoadItem copy : copies) {
        if (copy.index != lc) continue;
        ASSERT_EQ(Enter_Line_Load(&copy, d, 1.0, replace, start, end), 1);
        replace = false;
      }
      const TruvElementCase& r = d->cases.at(lc);
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(r.line_start()[j], start[j]) << lc << " " << j;
        EXPECT_EQ(r.line_end()[j], end[j]) << lc << " " << j;
      }
      // The element load vector, given with the halves where the memo had it.
      double f[6], generic[6];
      ASSERT_EQ(Elem_LoadVector(&first->interval, lc, f), 1);
      Integrate_Element_Load(Distributed_Load_Integrand, &first->interval, nullptr, start, end,
                             generic);
      for (int k = 0; k < 6; ++k) EXPECT_EQ(r.load_vector()[k], generic[k]) << lc << " " << k;
    }
    for (const TruvLoadItem& item : first->loads) EXPECT_EQ(item.priv, Load_Mark_Reduced());
  };
  for (const Variation& v : variations) {
    SCOPED_TRACE(v.what);
    enter_and_compare(base);
    enter_and_compare(v.loads);
  }
}

TEST_F(ElementLoadsTest, LoadScaleAndStorageFollowTheSteps) {
  TruvNode* first = Wall(4);
  double v[11] = {};
  v[2] = 5;
  Add_Line_Load(&case_, 0, 4, v, nullptr, v, nullptr);
  TruvLoadItem* item = &first->loads.at(0);
  Iter_Begin(0, 1);
  Elem_IterBegin(&first->interval);
  ASSERT_EQ(Load_Scale(item, 0, 1.0), 1);
  EXPECT_EQ(Load_Scale(item, 1, 1.0), 0);  // no such right-hand side
  Iter_Begin(1, 1);
  EXPECT_EQ(Load_Scale(item, 0, 1.0), 0);
  TruvElementCase& c = Element_Data(&first->interval)->cases.at(0);
  EXPECT_EQ(c.line_start()[1], 5);
  double f[6];
  ASSERT_EQ(Elem_LoadVector(&first->interval, 0, f), 1);
  EXPECT_NEAR(f[1], 5 * 4 / 2.0, 1e-12);

  const double states[6] = {};
  EXPECT_EQ(Elem_StoreSolution(&first->interval, 2, states, states, 1, 1), 0);
  EXPECT_EQ(Elem_StoreSolution(&first->interval, 1, states, states, 1, 1), 1);
  // Nothing moves: the end forces balance the load vector.
  EXPECT_NEAR(c.end_forces()[1], -10, 1e-12);
  EXPECT_EQ(Elem_LoadVector(&Truv_Core().end->interval, 0, f), 0);
}

// An element of a new problem takes over the storage of a freed one, whose values stand in it
// unset: what a solution reads of its cases, it wrote first. The first problem's block is
// scribbled over with NaN before the second, which has one right-hand side more (a new
// layout) and a case without loads.
TEST_F(ElementLoadsTest, CasesOfATakenOverElementAreWrittenBeforeTheyAreRead) {
  for (int cases = 1; cases <= 2; ++cases) {
    SCOPED_TRACE(cases);
    TruvNode* first = Wall(4);
    double v[11] = {};
    v[2] = 5;
    Add_Line_Load(&case_, 0, 4, v, nullptr, v, nullptr);
    Iter_Begin(0, cases);
    Elem_IterBegin(&first->interval);
    ASSERT_EQ(Load_Scale(&first->loads.at(0), 0, 1.0), 1);
    double f[6];
    for (int c = 0; c < cases; ++c) Elem_LoadVector(&first->interval, c, f);
    const double states[12] = {};
    ASSERT_EQ(Elem_StoreSolution(&first->interval, cases, states, states, 1, 1), 1);
    TruvElementData* d = Element_Data(&first->interval);
    ASSERT_NE(d, nullptr);
    // Nothing moves: the end forces balance the load, qL/2 = 10 at each end.
    EXPECT_NEAR(d->cases.at(0).end_forces()[1], -10, 1e-12);
    for (int c = 0; c < cases; ++c) {
      const TruvElementCase& r = d->cases.at(static_cast<std::size_t>(c));
      for (double x : r.end_forces()) EXPECT_TRUE(std::isfinite(x)) << c;
      for (double x : r.array(kCaseEndStates)) EXPECT_TRUE(std::isfinite(x)) << c;
      for (double x : r.array(kCaseLoadVector)) EXPECT_TRUE(std::isfinite(x)) << c;
    }
    if (cases == 2) {
      for (double x : d->cases.at(1).end_forces()) EXPECT_EQ(x, 0.0);
    }
    std::fill(d->case_block.begin(), d->case_block.end(), std::nan(""));
  }
}

// Outside the iteration modes the end forces of neighbouring load cases are made two at a
// time; a case with imposed displacements is made alone. Stored from right-hand sides laid
// out case by case (step 1) and again from the same states laid out state by state (no
// pairs), every case's state, end forces and end-state rows are the same to the bit.
TEST_F(ElementLoadsTest, CasesStoredInPairsAreTheCasesStoredOneByOne) {
  constexpr int kCases = 5, kN = 3;
  TruvNode* first = Wall(4);
  double v[11] = {};
  v[2] = 5;
  Add_Line_Load(&case_, 0, 4, v, nullptr, v, nullptr);
  Iter_Begin(0, kCases);
  Elem_IterBegin(&first->interval);
  ASSERT_EQ(Load_Scale(&first->loads.at(0), 0, 1.0), 1);
  TruvElementData* d = Element_Data(&first->interval);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->cases.size(), std::size_t{kCases});
  // The element's stiffness, as the assembly makes it, turns the states into end forces.
  double K[36];
  ASSERT_EQ(Elem_Stiffness(&first->interval, K), 1);
  ASSERT_NE(d->Ka.at(7), 0.0);
  double f[6];
  for (int c = 0; c < kCases; ++c) Elem_LoadVector(&first->interval, c, f);
  TruvElementCase& imposed = d->cases.at(2);
  Begin_Case_Loads(&imposed, kCaseImposed);
  ASSERT_TRUE(imposed.flags & kCaseImposed);
  imposed.imposed_start()[1] = 0.01;
  imposed.imposed_end()[2] = -0.02;
  // The same states in both layouts: by case within a state (stride kCases, step 1) and by
  // state within a case (stride 1, step kN).
  double by_case[2][kN * kCases], by_state[2][kN * kCases];
  for (int e = 0; e < 2; ++e)
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kCases; ++i)
        by_case[e][j * kCases + i] = by_state[e][i * kN + j] =
            std::sin(1.0 + e + 3.0 * j + 7.0 * i) * 1e-3;
  auto stored = [&] {
    std::vector<double> all;
    for (const TruvElementCase& r : d->cases)
      for (TruvCaseArrayId id : {kCaseState, kCaseEndForces, kCaseEndStates}) {
        const TruvCaseArray a = r.array(id);
        all.insert(all.end(), a.begin(), a.end());
      }
    return all;
  };
  ASSERT_EQ(Elem_StoreSolution(&first->interval, kCases, by_state[0], by_state[1], 1, kN), 1);
  const std::vector<double> one_by_one = stored();
  ASSERT_EQ(Elem_StoreSolution(&first->interval, kCases, by_case[0], by_case[1], kCases, 1), 1);
  const std::vector<double> in_pairs = stored();
  ASSERT_EQ(in_pairs.size(), one_by_one.size());
  ASSERT_FALSE(in_pairs.empty());
  for (std::size_t k = 0; k < in_pairs.size(); ++k)
    EXPECT_EQ(std::memcmp(&in_pairs[k], &one_by_one[k], sizeof(double)), 0) << k;
}

struct SubdivideCase {
  const char* what;
  double length, piece_length, bedding_u;  // bedding on u in kN/m2
  bool inner;                              // a 0.2 m piece of the section
  int count, positions;
};

TEST_F(ElementLoadsTest, SubdivisionFromTheCharacteristicLengths) {
  const SubdivideCase cases[] = {
      {"section extent: h = 1, m = 5 -> 6", 5, 1, 0, false, 6, 0},
      {"a short piece of the section", 5, 1, 0, true, 0, 0},
      // EA = 2.1e6 kN: lambda = sqrt(k / EA); L / l2 = 4.5 gives m = 5, 5.5 gives m = 6.
      {"axial decay, m = 5", 5, 0, 0.81 * 2.1e6, false, 5, 0},
      {"axial decay, m = 6", 5, 0, 1.21 * 2.1e6, false, 2, 4},
  };
  for (const SubdivideCase& c : cases) {
    TruvElementOptions options;
    Get_Element_Options(&options);
    options.max_piece_length = c.piece_length;
    Set_Element_Options(&options);
    Free_TruvSection(&section_);
    Init_TruvSection(&section_, &ops_, nullptr);
    Attach_TruvBond(Create_TruvBond(&section_, 2), &section_);
    if (c.bedding_u > 0) {
      BondValues a{}, b{};
      a.stiffness = b.stiffness = c.bedding_u;
      Add_Bond_Line(&section_, 1, &a, &b, nullptr);
    }
    TruvNode* first = Wall(c.length);
    Define_Bond_Springs(0, c.length, &section_);
    if (c.inner) ClcTruv_SplitAt(0.2);
    int count = -1;
    double* positions = nullptr;
    EXPECT_EQ(Elem_Subdivide(&first->interval, &count, &positions), c.count) << c.what;
    EXPECT_EQ(count, c.positions) << c.what;
    if (c.positions == 4) {
      const double p = c.length / 7;
      const double cuts[4] = {p, 2.5 * p, c.length - 2.5 * p, c.length - p};
      double at = 0;
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(at += positions[k], cuts[k], 1e-12) << k;
    }
  }
}

TEST_F(ElementLoadsTest, SupportStiffnessInSecondOrderMode) {
  TruvNode* first = Wall(4);
  ClcTruv_SplitAt(2);
  TruvInterval* middle = &first->next->interval;
  double d[11] = {-1, 0, 5};
  double K[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(Transfer_Node_Condition(middle, 0, d, K), 0);
  EXPECT_EQ(K[0], 9);
  Iter_MaxSteps(1);
  ASSERT_EQ(Transfer_Node_Condition(middle, 1, d, K), 2);
  EXPECT_EQ(std::vector<double>(K, K + 9), (std::vector<double>{1e12, 0, 0, 0, 0, 0, 0, 0, 5}));
  EXPECT_EQ(d[0], 0);
}

}  // namespace
