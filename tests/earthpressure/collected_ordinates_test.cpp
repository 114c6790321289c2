// Collected ordinates of both wall sides and the ordinate of a row list at a depth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/sorting.h"
#include "earthpressure/collected_ordinates.h"
#include "earthpressure/earth_side.h"

namespace {

// One collection alone: the rows of that kind of the pair the wall calls.
void collect_one(bool vertical, int n1, const ErddruckSchichtErgebnis* first, int n2,
                 const ErddruckSchichtErgebnis* second, int* n_rows, ErddruckSchichtErgebnis** rows) {
  int n_other = 0;
  ErddruckSchichtErgebnis* other = nullptr;
  *rows = nullptr;
  if (vertical)
    Collect_Erddruck_Aktiv_Vertikal(n1, first, n2, second, &n_other, &other, n_rows, rows);
  else
    Collect_Erddruck_Aktiv_Vertikal(n1, first, n2, second, n_rows, rows, &n_other, &other);
  Free_Block(&other);
}
void collect_horizontal(int n1, const ErddruckSchichtErgebnis* first, int n2,
                        const ErddruckSchichtErgebnis* second, int* n_rows,
                        ErddruckSchichtErgebnis** rows) {
  collect_one(false, n1, first, n2, second, n_rows, rows);
}
void collect_vertical(int n1, const ErddruckSchichtErgebnis* first, int n2,
                      const ErddruckSchichtErgebnis* second, int* n_rows,
                      ErddruckSchichtErgebnis** rows) {
  collect_one(true, n1, first, n2, second, n_rows, rows);
}

struct Rec {
  double oben, unten, e_oben, e_unten;
};

std::vector<ErddruckSchichtErgebnis> records(const std::vector<Rec>& recs, bool vertical = false) {
  std::vector<ErddruckSchichtErgebnis> out(recs.size());
  Init_Erddruck_Schichtergebnisse(static_cast<int>(out.size()), out.data());
  for (std::size_t i = 0; i < recs.size(); ++i) {
    out[i].tiefe_oben = recs[i].oben;
    out[i].tiefe_unten = recs[i].unten;
    (vertical ? out[i].e_v_oben : out[i].e_h_oben) = recs[i].e_oben;
    (vertical ? out[i].e_v_unten : out[i].e_h_unten) = recs[i].e_unten;
  }
  return out;
}

struct Row {
  double oben, unten, e_oben, e_unten, angriff;
};

class ErddruckSammlung : public ::testing::Test {
 protected:
  void SetUp() override { blocks = Get_Block_Count(); }
  void TearDown() override { EXPECT_EQ(Get_Block_Count(), blocks); }

  // Runs the horizontal collection and returns its rows.
  std::vector<Row> horizontal(const std::vector<Rec>& aktiv, const std::vector<Rec>& passiv) {
    auto a = records(aktiv);
    auto p = records(passiv);
    int n = -1;
    ErddruckSchichtErgebnis* rows = nullptr;
    collect_horizontal(static_cast<int>(a.size()), a.data(), static_cast<int>(p.size()), p.data(),
                       &n, &rows);
    std::vector<Row> out;
    for (int i = 0; i < n; ++i)
      out.push_back({rows[i].tiefe_oben, rows[i].tiefe_unten, rows[i].e_h_oben, rows[i].e_h_unten,
                     rows[i].angriffspunkt});
    if (n > 0) {
      EXPECT_EQ(rows[0].quelle[0], nullptr);
      EXPECT_DOUBLE_EQ(rows[0].e_v_oben, 0.0);
    }
    Free_Block(&rows);
    return out;
  }

  int blocks = 0;
};

void expect_rows(const std::vector<Row>& got, const std::vector<Row>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].oben, want[i].oben, 1e-9) << "row " << i;
    EXPECT_NEAR(got[i].unten, want[i].unten, 1e-9) << "row " << i;
    EXPECT_NEAR(got[i].e_oben, want[i].e_oben, 1e-9) << "row " << i;
    EXPECT_NEAR(got[i].e_unten, want[i].e_unten, 1e-9) << "row " << i;
    EXPECT_NEAR(got[i].angriff, want[i].angriff, 1e-4) << "row " << i;
  }
}

TEST_F(ErddruckSammlung, RowsOfBothSidesWithoutGapsOrOverlaps) {
  // Active [0, 2] 0 -> 20, [2, 5] 20 -> 50; passive [3, 5] 0 -> 10 subtracted.
  // Points of action: centroid of the trapezoid, t + h (et/2 + (eb - et)/3) / ((et + eb)/2).
  expect_rows(horizontal({{0, 2, 0, 20}, {2, 5, 20, 50}}, {{3, 5, 0, 10}}),
              {{0, 2, 0, 20, 2 * 2.0 / 3},
               {2, 3, 20, 30, 2 + (10 + 10 / 3.0) / 25},
               {3, 5, 30, 40, 3 + 2 * (15 + 10 / 3.0) / 35}});
}

TEST_F(ErddruckSammlung, RecordsOverSeveralRowsInAnyOrder) {
  // Active [2, 5] 20 -> 50 before [0, 2] 0 -> 20; passive [1, 4] 10 subtracted over two
  // rows. Hand sums at the depths 0, 1, 2, 4, 5; points of action as above.
  expect_rows(horizontal({{2, 5, 20, 50}, {0, 2, 0, 20}}, {{1, 4, 10, 10}}),
              {{0, 1, 0, 10, 2 / 3.0},
               {1, 2, 0, 10, 1 + 2 / 3.0},
               {2, 4, 10, 30, 2 + 7 / 6.0},
               {4, 5, 40, 50, 4 + 14 / 27.0}});
}

TEST_F(ErddruckSammlung, RowsChangingSignAreCutAtTheirZero) {
  // 10 -> -10 over 4..6: cut at 5 into [4, 5] and [5, 6], each a triangle.
  expect_rows(horizontal({{4, 6, 10, -10}}, {}),
              {{4, 5, 10, 0, 4 + 1 / 3.0}, {5, 6, 0, -10, 5 + 2 / 3.0}});
  // A top of exactly 0 over a negative bottom leaves a zero-thickness row first.
  expect_rows(horizontal({{1, 3, 0, -5}}, {}), {{1, 1, 0, 0, 1}, {1, 3, 0, -5, 1 + 2 * 2 / 3.0}});
  // Equal ordinates act at mid-depth.
  expect_rows(horizontal({{0, 4, 7, 7}}, {}), {{0, 4, 7, 7, 2}});
}

TEST_F(ErddruckSammlung, DepthsEqualAtFiveDecimalsAreOneBoundary) {
  // 2.000001 and 2.000004 are one depth: two rows.
  EXPECT_EQ(horizontal({{0, 2.000001, 1, 1}, {2.000004, 4, 1, 1}}, {}).size(), 2u);
  // 2.00001 and 2.00002 are two: a third, thin row between them.
  EXPECT_EQ(horizontal({{0, 2.00001, 1, 1}, {2.00002, 4, 1, 1}}, {}).size(), 3u);
  // A record of zero thickness brings neither depths nor ordinates.
  expect_rows(horizontal({{0, 2, 1, 1}, {1, 1, 100, 100}}, {}), {{0, 2, 1, 1, 1}});
  EXPECT_TRUE(horizontal({}, {}).empty());
}

TEST_F(ErddruckSammlung, VerticalCollectionAddsBothSides) {
  auto a = records({{0, 2, 1, 3}}, true);
  auto p = records({{1, 2, 10, 10}}, true);
  int n = 0;
  ErddruckSchichtErgebnis* rows = nullptr;
  collect_vertical(1, a.data(), 1, p.data(), &n, &rows);
  ASSERT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(rows[0].e_v_oben, 1.0);
  EXPECT_DOUBLE_EQ(rows[0].e_v_unten, 2.0);
  EXPECT_DOUBLE_EQ(rows[1].e_v_oben, 12.0);
  EXPECT_DOUBLE_EQ(rows[1].e_v_unten, 13.0);
  EXPECT_DOUBLE_EQ(rows[1].angriffspunkt, 0.0);
  Free_Block(&rows);

  collect_vertical(0, nullptr, 0, nullptr, &n, &rows);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(rows, nullptr);
}

TEST_F(ErddruckSammlung, BothCollectionsShareTheDepthsAndSplitEachByItsOwnSigns) {
  // The horizontal ordinates change sign in [2, 4] (active 5 -> 5 less passive 0 -> 20), the
  // vertical ones do not: the two collections have different rows, yet share their depths.
  // The passive record [4, 4.000002] has no thickness at 5 decimals and adds nothing.
  auto a = records({{0, 2, 0, 10}, {2, 4, 5, 5}});
  auto p = records({{2, 4, 0, 20}, {4, 4.000002, 3, 3}});
  for (auto* set : {&a, &p})
    for (ErddruckSchichtErgebnis& r : *set) {
      r.e_v_oben = 1.0 + 0.5 * r.e_h_oben;
      r.e_v_unten = 2.0 + 0.25 * r.e_h_unten;
    }
  // By hand: horizontal 0 -> 10 on [0, 2]; 5 -> -15 on [2, 4], cut at its zero
  // z0 = 2 + 5 * 2 / 20 = 2.5; points of action the trapezoids' centroids
  // t + h (e_t / 2 + (e_b - e_t) / 3) / ((e_t + e_b) / 2). Vertical (both sets added):
  // 1 -> 4.5 on [0, 2]; (3.5 + 1) -> (3.25 + 7) on [2, 4]; no point of action.
  const std::vector<Row> horizontal_rows = {{0, 2, 0, 10, 4.0 / 3.0},
                                            {2, 2.5, 5, 0, 2.0 + 0.5 / 3.0},
                                            {2.5, 4, 0, -15, 3.5}};
  const std::vector<Row> vertical_rows = {{0, 2, 1, 4.5, 0}, {2, 4, 4.5, 10.25, 0}};
  const int na = static_cast<int>(a.size()), np = static_cast<int>(p.size());
  int n_h = 0, n_v = 0, m_h = 0, m_v = 0;
  ErddruckSchichtErgebnis *h = nullptr, *v = nullptr, *einzeln_h = nullptr, *einzeln_v = nullptr;
  Collect_Erddruck_Aktiv_Vertikal(na, a.data(), np, p.data(), &n_h, &h, &n_v, &v);
  collect_horizontal(na, a.data(), np, p.data(), &m_h, &einzeln_h);
  collect_vertical(na, a.data(), np, p.data(), &m_v, &einzeln_v);
  struct Form {
    const char* name;
    int n;
    const ErddruckSchichtErgebnis* rows;
    bool vertical;
  };
  const Form forms[] = {{"both, horizontal", n_h, h, false},
                        {"both, vertical", n_v, v, true},
                        {"horizontal alone", m_h, einzeln_h, false},
                        {"vertical alone", m_v, einzeln_v, true}};
  for (const Form& f : forms) {
    const std::vector<Row>& want = f.vertical ? vertical_rows : horizontal_rows;
    ASSERT_EQ(f.n, static_cast<int>(want.size())) << f.name;
    for (int i = 0; i < f.n; ++i) {
      const ErddruckSchichtErgebnis& r = f.rows[i];
      const Row& w = want[static_cast<std::size_t>(i)];
      EXPECT_DOUBLE_EQ(r.tiefe_oben, w.oben) << f.name << " row " << i;
      EXPECT_DOUBLE_EQ(r.tiefe_unten, w.unten) << f.name << " row " << i;
      EXPECT_DOUBLE_EQ(f.vertical ? r.e_v_oben : r.e_h_oben, w.e_oben) << f.name << " row " << i;
      EXPECT_DOUBLE_EQ(f.vertical ? r.e_v_unten : r.e_h_unten, w.e_unten) << f.name << " " << i;
      EXPECT_NEAR(r.angriffspunkt, w.angriff, 1e-12) << f.name << " row " << i;
    }
  }
  for (ErddruckSchichtErgebnis** r : {&h, &v, &einzeln_h, &einzeln_v}) Free_Block(r);

  Collect_Erddruck_Aktiv_Vertikal(0, nullptr, 0, nullptr, &n_h, &h, &n_v, &v);
  EXPECT_EQ(n_h + n_v, 0);
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(v, nullptr);
}

TEST_F(ErddruckSammlung, EachRecordReachesTheRowsItOverlapsInAnyOrder) {
  // Records of a set that follow one another downwards, start above the one before, leave a
  // gap to it, lie inside it or end a rounding apart from it: the rows break at the depths
  // taken in the records' order, and each record reaches exactly the rows it overlaps at 5
  // decimals.
  // Record i holds e_v = 10 z + i (all positive, so no row is split), and a row's ordinate
  // is the sum of 10 z + i over the records of both sets that reach it, found here by testing
  // every row against every record.
  struct Fall {
    std::vector<Rec> aktiv, passiv;
  };
  auto set = [](const std::vector<std::pair<double, double>>& tiefen, int first) {
    std::vector<Rec> out;
    for (const auto& [o, u] : tiefen) {
      const int i = first + static_cast<int>(out.size());
      out.push_back({o, u, 10.0 * o + i, 10.0 * u + i});
    }
    return out;
  };
  const Fall faelle[] = {
      {set({{0, 2}, {2, 4}, {4, 10}}, 0), set({{0, 3}, {3, 10}}, 3)},
      {set({{6, 10}, {2, 6}, {0, 2}, {5, 7}}, 0), set({{0, 10}, {1, 1.5}}, 4)},
      {set({{0, 1}, {5, 6}, {1, 2}, {8, 9}, {2, 3}}, 0), set({{3, 3.5}, {0, 10}}, 5)},
      {set({{0, 4.000001}, {3.999999, 10}, {4.000004, 8}}, 0), set({{2, 4}}, 3)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.aktiv.size());
    auto a = records(f.aktiv, true);
    auto p = records(f.passiv, true);
    int n = 0;
    ErddruckSchichtErgebnis* rows = nullptr;
    collect_vertical(static_cast<int>(a.size()), a.data(), static_cast<int>(p.size()), p.data(),
                     &n, &rows);
    // The rows break at the records' depths, taken one by one as Insert_Sorted_Unless_Same
    // takes them.
    std::vector<double> tiefen;
    const auto same = [](double t, double u) { return Num_Round_Is_Zero(std::fabs(t - u), 5); };
    for (const std::vector<Rec>* recs : {&f.aktiv, &f.passiv})
      for (const Rec& r : *recs) {
        Insert_Sorted_Unless_Same(tiefen, r.oben, same);
        Insert_Sorted_Unless_Same(tiefen, r.unten, same);
      }
    ASSERT_EQ(n + 1, static_cast<int>(tiefen.size()));
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(rows[k].tiefe_oben, tiefen[static_cast<std::size_t>(k)]) << k;
      EXPECT_EQ(rows[k].tiefe_unten, tiefen[static_cast<std::size_t>(k) + 1]) << k;
    }
    for (int k = 0; k < n; ++k) {
      const double t = rows[k].tiefe_oben, b = rows[k].tiefe_unten;
      double oben = 0.0, unten = 0.0;
      int i = 0;
      for (const std::vector<Rec>* recs : {&f.aktiv, &f.passiv})
        for (const Rec& r : *recs) {
          if (Num_Round_Above_Zero(b - r.oben, 5) && Num_Round_Below_Zero(t - r.unten, 5)) {
            oben += 10.0 * t + i;
            unten += 10.0 * b + i;
          }
          ++i;
        }
      EXPECT_NEAR(rows[k].e_v_oben, oben, 1e-9) << "row " << k;
      EXPECT_NEAR(rows[k].e_v_unten, unten, 1e-9) << "row " << k;
    }
    Free_Block(&rows);
  }
}

TEST_F(ErddruckSammlung, CollectionIntoHeldArraysIsTheFreshCollection) {
  // Held arrays with room, without enough room (one record) and without rows to take: every
  // case gives the records of a fresh collection byte for byte, and no block is lost (the
  // count of the fixture).
  auto a = records({{0, 2, 0, 10}, {2, 4, 5, 5}});
  auto p = records({{2, 4, 0, 20}});
  for (ErddruckSchichtErgebnis& r : a) r.e_v_oben = r.e_v_unten = 3.0;
  const int na = static_cast<int>(a.size()), np = static_cast<int>(p.size());
  int n_h = 0, n_v = 0;
  ErddruckSchichtErgebnis *h = nullptr, *v = nullptr;
  Collect_Erddruck_Aktiv_Vertikal(na, a.data(), np, p.data(), &n_h, &h, &n_v, &v);
  ASSERT_GT(n_h, 1);
  ASSERT_GT(n_v, 1);
  auto same_records = [](int n, const ErddruckSchichtErgebnis* x, int m,
                         const ErddruckSchichtErgebnis* y) {
    return n == m && std::memcmp(x, y, sizeof(ErddruckSchichtErgebnis) * n) == 0;
  };
  auto fill = [](ErddruckSchichtErgebnis* r, std::size_t count) {
    std::memset(static_cast<void*>(r), 0x5a, sizeof(ErddruckSchichtErgebnis) * count);
  };
  struct Held {
    const char* name;
    std::size_t room;  // records, 0: no array
  };
  const Held cases[] = {{"room for more", 8}, {"room for one", 1}, {"none", 0}};
  for (const Held& c : cases) {
    int m_h = 99, m_v = 99;
    ErddruckSchichtErgebnis *x = nullptr, *y = nullptr;
    if (c.room > 0) {
      x = static_cast<ErddruckSchichtErgebnis*>(
          Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * c.room, 0));
      y = static_cast<ErddruckSchichtErgebnis*>(
          Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * c.room, 0));
      fill(x, c.room);
      fill(y, c.room);
    }
    Collect_Erddruck_Aktiv_Vertikal(na, a.data(), np, p.data(), &m_h, &x, &m_v, &y);
    EXPECT_TRUE(same_records(n_h, h, m_h, x)) << c.name;
    EXPECT_TRUE(same_records(n_v, v, m_v, y)) << c.name;
    // Nothing to collect: the held arrays are released.
    Collect_Erddruck_Aktiv_Vertikal(0, nullptr, 0, nullptr, &m_h, &x, &m_v, &y);
    EXPECT_EQ(m_h + m_v, 0) << c.name;
    EXPECT_EQ(x, nullptr) << c.name;
    EXPECT_EQ(y, nullptr) << c.name;
  }
  Free_Block(&h);
  Free_Block(&v);
}

TEST(ErddruckOrdinate, ValueAboveAndBelowADepth) {
  auto rows = records({{0, 2, 4, 10}, {2, 4, 14, 18}});
  struct Case {
    double z, above, below;
  };
  const Case cases[] = {
      {2.0, 10, 14},    // a jump: 10 above, 14 below
      {2.0004, 10, 14}, // the same depth at 3 decimals
      {1.0, 7, 7},      // inside a row
      {3.5, 17, 17},
      {0.0, 0, 4},      // the top of the first row: nothing above
      {4.0, 18, 0},     // the bottom of the last row
      {-1.0, 0, 0},
      {5.0, 0, 0},
  };
  for (const Case& c : cases) {
    double above = -1, below = -1;
    Get_Erddruck_Ordinate(2, rows.data(), c.z, &above, &below);
    EXPECT_DOUBLE_EQ(above, c.above) << c.z;
    EXPECT_DOUBLE_EQ(below, c.below) << c.z;
  }
}

}  // namespace
