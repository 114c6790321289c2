// The combination kernels against a naive reference written here straight from their rules
// (per leading component j: the factor pair chosen by f1·v versus f2·v for a plain source,
// the four scaled candidates for a min/max source), on random data with zeros and ties, on
// views whose stride and offsets leave gaps that must stay untouched.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"
#include "loads/result_array.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

using Vec = std::vector<double>;
constexpr double kGap = 12345.678;

// One result point in logical form: n min vectors and n max vectors.
struct Point {
  std::vector<Vec> lo, hi;
};

// A min/max array of `rows` points with gaps: stride 2n² + 3, minOffset 1, maxOffset n² + 2.
struct MinMaxArray {
  MinMaxArray(int rows, int n) : n(n), buffer(std::size_t(rows) * (2 * n * n + 3), kGap) {
    view = {buffer.data(), rows, n, 2 * n * n + 3, 1, n * n + 2};
  }
  double* at(int row, int side, int j) {
    return buffer.data() + std::size_t(row) * view.stride + (side ? view.maxOffset : view.minOffset) +
           std::size_t(j) * n;
  }
  Point point(int row) {
    Point p;
    for (int j = 0; j < n; ++j) {
      p.lo.emplace_back(at(row, 0, j), at(row, 0, j) + n);
      p.hi.emplace_back(at(row, 1, j), at(row, 1, j) + n);
    }
    return p;
  }
  void set(int row, const Point& p) {
    for (int j = 0; j < n; ++j) {
      std::copy(p.lo[j].begin(), p.lo[j].end(), at(row, 0, j));
      std::copy(p.hi[j].begin(), p.hi[j].end(), at(row, 1, j));
    }
  }
  int gaps_touched() const {
    int touched = 0;
    for (int r = 0; r < view.rows; ++r)
      for (std::size_t k : {std::size_t(0), std::size_t(n * n + 1), std::size_t(2 * n * n + 2)})
        touched += buffer[std::size_t(r) * view.stride + k] != kGap;
    return touched;
  }
  int n;
  std::vector<double> buffer;
  ResultArray view;
};

// A plain array with a gap of two doubles behind each row.
struct PlainArray {
  PlainArray(int rows, int n) : n(n), buffer(std::size_t(rows) * (n + 2), kGap) {
    view = {buffer.data(), rows, n, n + 2, 0, 0};
  }
  Vec row(int r) const { return Vec(buffer.begin() + r * (n + 2), buffer.begin() + r * (n + 2) + n); }
  int n;
  std::vector<double> buffer;
  ResultArray view;
};

enum class Op { Set, Add, Envelope };

Vec times(double f, const Vec& v) {
  Vec out(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) out[k] = f * v[k];
  return out;
}
void add_to(Vec* to, const Vec& v) {
  for (std::size_t k = 0; k < v.size(); ++k) (*to)[k] += v[k];
}

void apply(Op op, Point* d, int j, const Vec& cmin, const Vec& cmax) {
  if (op == Op::Set) d->lo[j] = cmin, d->hi[j] = cmax;
  if (op == Op::Add) add_to(&d->lo[j], cmin), add_to(&d->hi[j], cmax);
  if (op == Op::Envelope) {
    if (cmax[j] > d->hi[j][j]) d->hi[j] = cmax;
    if (cmin[j] < d->lo[j][j]) d->lo[j] = cmin;
  }
}

void ref_plain(Op op, const Vec& s, double f1, double f2, Point* d) {
  for (std::size_t j = 0; j < s.size(); ++j) {
    const double v = s[j];
    const bool f2_larger = f2 * v > f1 * v;
    apply(op, d, int(j), times(f2_larger ? f1 : f2, s), times(f2_larger ? f2 : f1, s));
  }
}

void ref_minmax(Op op, const Point& s, double f1, double f2, Point* d) {
  for (std::size_t j = 0; j < s.lo.size(); ++j) {
    auto low = [&](double f) { return times(f, f >= 0 ? s.lo[j] : s.hi[j]); };
    auto high = [&](double f) { return times(f, f >= 0 ? s.hi[j] : s.lo[j]); };
    const Vec l1 = low(f1), l2 = low(f2), h1 = high(f1), h2 = high(f2);
    apply(op, d, int(j), l2[j] <= l1[j] ? l2 : l1, h1[j] >= h2[j] ? h1 : h2);
  }
}

struct Data {
  explicit Data(unsigned seed) : rng(seed) {}
  // Values that tie often: zeros, equal magnitudes of both signs.
  double value() {
    static const double values[] = {-2, -1, -0.5, 0, 0, 0.5, 1, 2, 3};
    return values[std::uniform_int_distribution<int>(0, 8)(rng)];
  }
  Vec vec(int n) {
    Vec v(n);
    for (double& x : v) x = value();
    return v;
  }
  Point point(int n) {
    Point p;
    for (int j = 0; j < n; ++j) p.lo.push_back(vec(n)), p.hi.push_back(vec(n));
    return p;
  }
  std::mt19937 rng;
};

constexpr int kRows = 7, kN = 4;

// Applies the reference of one kernel call (source row i written to row start + i; a masked
// kernel copies a row's first contributor and envelopes later ones with factors 1) and
// compares the whole destination, the record array and the gaps.
void expect_reference(Op op, bool masked, int start, double f1, double f2,
                      const std::vector<int>& mask, const std::vector<int>& record,
                      std::vector<int> want_record, std::vector<Point> want, MinMaxArray& dst,
                      const std::function<void(int, Op, double, double, Point*)>& reference) {
  for (int i = 0; i < kRows; ++i) {
    Point* w = &want[start + i];
    if (!masked) {
      reference(i, op, f1, f2, w);
      continue;
    }
    if (mask[i] == 0) continue;
    const bool first = op == Op::Set || want_record[i] == 0;
    reference(i, first ? Op::Set : Op::Envelope, 1, 1, w);
    want_record[i] = op == Op::Set ? mask[i] : (want_record[i] | mask[i]);
  }
  for (int r = 0; r < dst.view.rows; ++r) {
    const Point got = dst.point(r);
    EXPECT_EQ(got.lo, want[r].lo) << "row " << r;
    EXPECT_EQ(got.hi, want[r].hi) << "row " << r;
  }
  if (masked) {
    EXPECT_EQ(record, want_record);
  }
  EXPECT_EQ(dst.gaps_touched(), 0);
}
const double kFactorPairs[][2] = {{1, 1}, {1.35, 1.0}, {1.0, 1.35}, {1.5, 0}, {0, 1.5},
                                  {-1, 1}, {0.7, -0.3}, {2, 2}};

class Kernels : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

// Every kernel with a plain source, each factor pair, Set then Add or Envelope onto it, with
// and without mask; their provenance variants must give the same numbers.
TEST_F(Kernels, PlainSourceKernelsAgreeWithTheReference) {
  using Kernel = std::function<void(const ResultArray*, ResultArray*, int, double, double,
                                    const int*, int*)>;
  ExtrInfo* dst_pool = Create_ExtrInfo(kRows + 2, kN, 1);
  ExtrInfo* src_pool = Create_ExtrInfo(kRows, kN, 1);
  const ExtrInfoSource d1{kExtrLoadCaseTerm, 1, 1, nullptr}, d2{kExtrLoadCaseTerm, 2, 1, nullptr};
  struct Case {
    const char* name;
    Op op;
    bool masked;
    Kernel kernel;
  } const cases[] = {
      {"Set", Op::Set, false, [](auto s, auto d, int st, double a, double b, auto, auto) { Set_MinMax_Lastfall(s, kN, d, st, a, b); }},
      {"Add", Op::Add, false, [](auto s, auto d, int st, double a, double b, auto, auto) { Add_MinMax_Lastfall(s, kN, d, st, a, b); }},
      {"Envelope", Op::Envelope, false, [](auto s, auto d, int st, double a, double b, auto, auto) { Envelope_MinMax_Lastfall(s, kN, d, st, a, b); }},
      {"Set_Info", Op::Set, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Set_MinMax_Lastfall_Info(s, kN, d, st, a, b, &d1, &d2, dst_pool); }},
      {"Add_Info", Op::Add, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Add_MinMax_Lastfall_Info(s, kN, d, st, a, b, &d1, &d2, dst_pool); }},
      {"Envelope_Info", Op::Envelope, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Envelope_MinMax_Lastfall_Info(s, kN, d, st, a, b, &d1, &d2, dst_pool); }},
      {"Set_RowInfo", Op::Set, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Set_MinMax_Lastfall_RowInfo(s, kN, d, st, a, b, src_pool, dst_pool); }},
      {"Envelope_RowInfo", Op::Envelope, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Envelope_MinMax_Lastfall_RowInfo(s, kN, d, st, a, b, src_pool, dst_pool); }},
      {"Set_Masked", Op::Set, true, [](auto s, auto d, int st, double, double, auto m, auto r) { Set_MinMax_Lastfall_Masked(s, kN, d, st, m, r); }},
      {"Envelope_Masked", Op::Envelope, true, [](auto s, auto d, int st, double, double, auto m, auto r) { Envelope_MinMax_Lastfall_Masked(s, kN, d, st, m, r); }},
      {"Set_Masked_RowInfo", Op::Set, true, [&](auto s, auto d, int st, double, double, auto m, auto r) { Set_MinMax_Lastfall_Masked_RowInfo(s, kN, d, st, m, r, src_pool, dst_pool); }},
      {"Envelope_Masked_RowInfo", Op::Envelope, true, [&](auto s, auto d, int st, double, double, auto m, auto r) { Envelope_MinMax_Lastfall_Masked_RowInfo(s, kN, d, st, m, r, src_pool, dst_pool); }},
  };
  Data data(7);
  for (const Case& c : cases)
    for (const auto& f : kFactorPairs) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(f[0]) + "/" + std::to_string(f[1]));
      PlainArray src(kRows, kN);
      for (int r = 0; r < kRows; ++r) {
        const Vec v = data.vec(kN);
        std::copy(v.begin(), v.end(), src.buffer.begin() + r * (kN + 2));
      }
      MinMaxArray dst(kRows + 2, kN);
      std::vector<Point> want;
      for (int r = 0; r < kRows + 2; ++r) dst.set(r, data.point(kN)), want.push_back(dst.point(r));
      std::vector<int> mask(kRows), record(kRows), want_record(kRows);
      for (int r = 0; r < kRows; ++r) {
        mask[r] = r % 3 == 0 ? 0 : 1 << (r % 4);
        record[r] = want_record[r] = r % 2 ? 0 : 4;
      }
      const int start = 2;
      c.kernel(&src.view, &dst.view, start, f[0], f[1], mask.data(), record.data());
      expect_reference(c.op, c.masked, start, f[0], f[1], mask, record, want_record, want, dst,
                       [&](int i, Op op, double a, double b, Point* w) {
                         ref_plain(op, src.row(i), a, b, w);
                       });
    }
  Free_ExtrInfo(dst_pool);
  Free_ExtrInfo(src_pool);
}

TEST_F(Kernels, MinMaxSourceKernelsAgreeWithTheReference) {
  using Kernel = std::function<void(const ResultArray*, ResultArray*, int, double, double,
                                    const int*, int*)>;
  ExtrInfo* dst_pool = Create_ExtrInfo(kRows + 1, kN, 0);
  ExtrInfo* src_pool = Create_ExtrInfo(kRows, kN, 0);
  struct Case {
    const char* name;
    Op op;
    bool masked;
    Kernel kernel;
  } const cases[] = {
      {"Set", Op::Set, false, [](auto s, auto d, int st, double a, double b, auto, auto) { Set_MinMax_MinMax(s, kN, d, st, a, b); }},
      {"Add", Op::Add, false, [](auto s, auto d, int st, double a, double b, auto, auto) { Add_MinMax_MinMax(s, kN, d, st, a, b); }},
      {"Envelope", Op::Envelope, false, [](auto s, auto d, int st, double a, double b, auto, auto) { Envelope_MinMax_MinMax(s, kN, d, st, a, b); }},
      {"Set_Info", Op::Set, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Set_MinMax_MinMax_Info(s, kN, d, st, a, b, src_pool, dst_pool); }},
      {"Add_Info", Op::Add, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Add_MinMax_MinMax_Info(s, kN, d, st, a, b, src_pool, dst_pool); }},
      {"Envelope_Info", Op::Envelope, false, [&](auto s, auto d, int st, double a, double b, auto, auto) { Envelope_MinMax_MinMax_Info(s, kN, d, st, a, b, src_pool, dst_pool); }},
      {"Set_Masked", Op::Set, true, [](auto s, auto d, int st, double, double, auto m, auto r) { Set_MinMax_MinMax_Masked(s, kN, d, st, m, r); }},
      {"Envelope_Masked", Op::Envelope, true, [](auto s, auto d, int st, double, double, auto m, auto r) { Envelope_MinMax_MinMax_Masked(s, kN, d, st, m, r); }},
      {"Set_Masked_Info", Op::Set, true, [&](auto s, auto d, int st, double, double, auto m, auto r) { Set_MinMax_MinMax_Masked_Info(s, kN, d, st, m, r, src_pool, dst_pool); }},
      {"Envelope_Masked_Info", Op::Envelope, true, [&](auto s, auto d, int st, double, double, auto m, auto r) { Envelope_MinMax_MinMax_Masked_Info(s, kN, d, st, m, r, src_pool, dst_pool); }},
  };
  Data data(11);
  for (const Case& c : cases)
    for (const auto& f : kFactorPairs) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(f[0]) + "/" + std::to_string(f[1]));
      MinMaxArray src(kRows, kN), dst(kRows + 1, kN);
      for (int r = 0; r < kRows; ++r) src.set(r, data.point(kN));
      std::vector<Point> want;
      for (int r = 0; r < kRows + 1; ++r) dst.set(r, data.point(kN)), want.push_back(dst.point(r));
      std::vector<int> mask(kRows), record(kRows, 0), want_record(kRows, 0);
      for (int r = 0; r < kRows; ++r) mask[r] = r % 4 == 1 ? 0 : r + 1;
      record[3] = want_record[3] = 8;
      c.kernel(&src.view, &dst.view, 1, f[0], f[1], mask.data(), record.data());
      expect_reference(c.op, c.masked, 1, f[0], f[1], mask, record, want_record, want, dst,
                       [&](int i, Op op, double a, double b, Point* w) {
                         ref_minmax(op, src.point(i), a, b, w);
                       });
    }
  Free_ExtrInfo(dst_pool);
  Free_ExtrInfo(src_pool);
}

// The cases the rules single out, on one point of two components.
TEST_F(Kernels, CasesThatMatter) {
  MinMaxArray dst(1, 2);
  PlainArray src(1, 2);
  auto put = [&](double a, double b) { src.buffer[0] = a, src.buffer[1] = b; };

  put(-2, 5);  // (1.35, 1.0): a negative leading value takes 1.35 to the min side
  Set_MinMax_Lastfall(&src.view, 2, &dst.view, 0, 1.35, 1.0);
  EXPECT_EQ(dst.point(0).lo[0], (Vec{-2.7, 1.35 * 5}));
  EXPECT_EQ(dst.point(0).hi[0], (Vec{-2, 5}));
  EXPECT_EQ(dst.point(0).lo[1], (Vec{-2, 5}));  // positive: 1.0 to the min side
  EXPECT_EQ(dst.point(0).hi[1], (Vec{-2.7, 1.35 * 5}));

  put(0, 3);  // leading 0 with f1 ≠ f2: f2 × vector to the min plane, f1 × vector to the max
  Set_MinMax_Lastfall(&src.view, 2, &dst.view, 0, 2.0, 0.5);
  EXPECT_EQ(dst.point(0).lo[0], (Vec{0, 1.5}));
  EXPECT_EQ(dst.point(0).hi[0], (Vec{0, 6}));

  Point before = dst.point(0);  // Add with f2 = 0: an exactly-0 scaled vector to the max side
  Add_MinMax_Lastfall(&src.view, 2, &dst.view, 0, 4.0, 0.0);
  EXPECT_EQ(dst.point(0).lo[0], before.lo[0]);
  EXPECT_EQ(dst.point(0).hi[0], (Vec{0, 18}));

  // An Envelope tie keeps the destination and its provenance.
  ExtrInfo* pool = Create_ExtrInfo(1, 2, 0);
  const ExtrInfoSource first{kExtrLoadCaseTerm, 1, 1, nullptr}, second{kExtrLoadCaseTerm, 7, 1, nullptr};
  put(1, 1);
  Set_MinMax_Lastfall_Info(&src.view, 2, &dst.view, 0, 1, 1, &first, &second, pool);
  EXPECT_EQ(pool->entries[Get_ExtrInfo_Slot(pool, 0, 0, 1)->first].value1, 1.0f) << "max: first";
  EXPECT_EQ(pool->entries[Get_ExtrInfo_Slot(pool, 0, 0, 0)->first].value1, 7.0f) << "min: second";
  Envelope_MinMax_Lastfall_Info(&src.view, 2, &dst.view, 0, 1, 1, &second, &second, pool);
  EXPECT_EQ(pool->entries[Get_ExtrInfo_Slot(pool, 0, 0, 1)->first].value1, 1.0f);
  EXPECT_EQ(Get_ExtrInfo_Slot(pool, 0, 0, 1)->count, 1);
  Free_ExtrInfo(pool);

  // A min/max source under (-1, 1): the max is the larger of max and negated min.
  MinMaxArray mm(1, 2);
  mm.set(0, Point{{{-5, 0}, {0, -1}}, {{3, 0}, {0, 2}}});
  Set_MinMax_MinMax(&mm.view, 2, &dst.view, 0, -1, 1);
  EXPECT_EQ(dst.point(0).hi[0], (Vec{5, -0.0}));
  EXPECT_EQ(dst.point(0).hi[1], (Vec{0, 2}));
  EXPECT_EQ(dst.point(0).lo[0], (Vec{-5, 0}));
}

// Provenance through a source pool: the chosen slot's chain scaled by the factor used.
TEST_F(Kernels, SourcePoolProvenanceFollowsTheChosenCandidate) {
  MinMaxArray src(1, 1), dst(1, 1);
  src.set(0, Point{{{-2}}, {{3}}});
  ExtrInfo* sp = Create_ExtrInfo(1, 1, 0);
  ExtrInfo* dp = Create_ExtrInfo(1, 1, 0);
  Lastfall lf_min{}, lf_max{};
  const ExtrInfoSource from_min{kExtrLoadCaseTerm, 1, 1, &lf_min}, from_max{kExtrLoadCaseTerm, 1, 1, &lf_max};
  Append_ExtrInfo_Source(&from_min, Get_ExtrInfo_Slot(sp, 0, 0, 0));
  Append_ExtrInfo_Source(&from_max, Get_ExtrInfo_Slot(sp, 0, 0, 1));
  Set_MinMax_MinMax_Info(&src.view, 1, &dst.view, 0, 1.5, -1.0, sp, dp);
  // min: min(1.5·-2, -1·3) = -3 from the max plane under f2 = -1; max: 1.5·3 = 4.5 from max.
  EXPECT_EQ(dst.point(0).lo[0][0], -3);
  EXPECT_EQ(dst.point(0).hi[0][0], 4.5);
  const ExtrInfoEntry& lo = dp->entries[Get_ExtrInfo_Slot(dp, 0, 0, 0)->first];
  const ExtrInfoEntry& hi = dp->entries[Get_ExtrInfo_Slot(dp, 0, 0, 1)->first];
  EXPECT_EQ(lo.object, &lf_max);
  EXPECT_EQ(lo.value1, -1.0f);
  EXPECT_EQ(hi.object, &lf_max);
  EXPECT_EQ(hi.value1, 1.5f);
  Free_ExtrInfo(sp);
  Free_ExtrInfo(dp);
}

// The envelope takes the components two at a time: every count of components (odd ones
// leave one alone), destinations wider than the source and many envelopes in a row must give
// the bits the rule gives component after component, with zeros of either sign, infinities
// and NaN among the values (where the factors' products tie or do not compare).
TEST_F(Kernels, EnvelopeOfEveryComponentCountAsTheRuleComponentByComponent) {
  struct Special : Data {
    using Data::Data;
    Vec vec(int n) {
      const double inf = std::numeric_limits<double>::infinity();
      static const double specials[] = {-0.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
      Vec v = Data::vec(n);
      for (double& x : v)
        if (std::uniform_int_distribution<int>(0, 9)(rng) == 0)
          x = specials[std::uniform_int_distribution<int>(0, 3)(rng)];
      return v;
    }
  } data(11);
  for (int n = 1; n <= 7; ++n)
    for (int wider : {0, 3})
      for (const auto& f : kFactorPairs) {
        const int dn = n + wider, rows = 3, stride = 2 * dn * dn;
        SCOPED_TRACE("n " + std::to_string(n) + " dn " + std::to_string(dn) + " factors " +
                     std::to_string(f[0]) + "/" + std::to_string(f[1]));
        Vec got(std::size_t(rows) * stride), want;
        for (double& x : got) x = data.value() * 0.5;
        want = got;
        const ResultArray d{got.data(), rows, dn, stride, 0, dn * dn};
        for (int pass = 0; pass < 6; ++pass) {
          const Vec s = data.vec(rows * n);
          const ResultArray view{const_cast<double*>(s.data()), rows, n, n, 0, 0};
          ResultArray target = d;
          Envelope_MinMax_Lastfall(&view, n, &target, 0, f[0], f[1]);
          for (int r = 0; r < rows; ++r)
            for (int j = 0; j < n; ++j) {
              const double* v = s.data() + r * n;
              const bool f2_larger = f[1] * v[j] > f[0] * v[j];
              const double fmin = f2_larger ? f[0] : f[1], fmax = f2_larger ? f[1] : f[0];
              double* max_j = want.data() + r * stride + dn * dn + j * dn;
              double* min_j = want.data() + r * stride + j * dn;
              if (fmax * v[j] > max_j[j])
                for (int k = 0; k < n; ++k) max_j[k] = fmax * v[k];
              if (fmin * v[j] < min_j[j])
                for (int k = 0; k < n; ++k) min_j[k] = fmin * v[k];
            }
          ASSERT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(double)), 0)
              << "pass " << pass;
        }
      }
}

TEST_F(Kernels, PlainToPlainAndRowAddresses) {
  PlainArray src(2, 3), dst(3, 3);
  for (int k = 0; k < 3; ++k) src.buffer[k] = k + 1, src.buffer[5 + k] = -k;
  Set_Plain_Lastfall(&src.view, 3, &dst.view, 1, 2.0);
  Add_Plain_Lastfall(&src.view, 3, &dst.view, 1, 1.0);
  EXPECT_EQ(dst.row(1), (Vec{3, 6, 9}));
  EXPECT_EQ(dst.row(2), (Vec{0, -3, -6}));
  EXPECT_EQ(dst.row(0), (Vec{kGap, kGap, kGap}));
  EXPECT_EQ(ResultArray_Row(&dst.view, 2), dst.buffer.data() + 10);
  EXPECT_EQ(ResultArray_Row(&dst.view, 3), nullptr);
  MinMaxArray mm(2, 2);
  EXPECT_EQ(ResultArray_Max_Row(&mm.view, 1), mm.at(1, 1, 0));
  EXPECT_EQ(ResultArray_Min_Row(&mm.view, -1), nullptr);
}

TEST_F(Kernels, PartialFactorsOfACheckType) {
  double f[10];
  const double defaults[10] = {1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
  Get_Nachweis_Factors(nullptr, 31, f);
  EXPECT_EQ(Vec(f, f + 10), Vec(defaults, defaults + 10));
  for (int type : {1, 9}) {
    Get_Nachweis_Factors(nullptr, type, f);
    EXPECT_EQ(Vec(f, f + 10), (Vec{0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
  }
  Get_Nachweis_Factors(nullptr, 5, f);
  EXPECT_EQ(Vec(f, f + 10), Vec(10, 1.0));
  NwPartialFactors record{};
  for (int i = 0; i < 8; ++i) record.factors[i] = 2 + i;
  Nachweisgruppe set{};
  set.param = &record;
  Get_Nachweis_Factors(&set, 40, f);
  EXPECT_EQ(Vec(f, f + 10), (Vec{1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Get_Nachweis_Factors(nullptr, 40, nullptr), nullptr);
}

TEST_F(Kernels, FactorsFromTheComponentFileAreReadOnce) {
  TempDir dir("bop");
  Set_Component_Path((dir.path() + "/W1").c_str());
  struct Case {
    const char* file;
    double third_pair[2], fourth_pair[2];
  } const cases[] = {{"V2\n 2 3\n 4 5\n 6 7\n 8 9\n", {6, 7}, {8, 9}},
                     {"V1\n 2 3\n 4 5\n 6 7\n 8 9\n", {6, 7}, {1.5, 1.15}}};
  for (const Case& c : cases) {
    Reset_Result_Array_Module();
    dir.write("W1_BOP.EIN", c.file);
    double f[10];
    Get_BOP_Factors(31, f);
    EXPECT_EQ(f[6], c.third_pair[0]) << c.file;
    EXPECT_EQ(f[8], c.fourth_pair[0]) << c.file;
    EXPECT_EQ(f[9], c.fourth_pair[1]) << c.file;
    dir.write("W1_BOP.EIN", "V2\n 9 9\n 9 9\n 9 9\n 9 9\n");
    Get_BOP_Factors(31, f);
    EXPECT_EQ(f[6], c.third_pair[0]) << "never read twice";
  }
  Reset_Component_Files();
}

}  // namespace
