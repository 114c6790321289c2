// Contour properties: the levels of equal bands, rounded and centred levels, the range with
// the peaks cut from the value histogram, the bound of the level count, the 96-byte record
// with the operations and text form of properties kind 30, the contour set-up handed to the
// drawing, and the default palette that keeps a kind-30 record from ending the program.
#include "resultout/contour_props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "classlib/tool_error.h"
#include "geometry/geo_group.h"
#include "geometry/point.h"
#include "installation.h"
#include "platform/winlib/testing.h"
#include "resultout/library.h"
#include "resultout/output_selection.h"
#include "resultout/view_list.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

constexpr int kKey = 1;

// A leaf whose value of kKey has the mean `mean` over the measure `measure`.
class ValueLeaf : public Point3D {
 public:
  ValueLeaf(float mean, float measure) : mean_(mean), measure_(measure) {}
  Interval1D valueRange(std::int32_t* status, std::int32_t key,
                        std::int32_t) const override {
    Interval1D r;
    *status = key == kKey ? 1 : 8;
    if (key == kKey) r = Interval1D{mean_, mean_, 0};
    return r;
  }
  ValueIntegral integrate(std::int32_t key, std::int32_t) const override {
    if (key != kKey) return {8, 0, 0};
    return {1, mean_ * measure_, measure_};
  }

 private:
  float mean_, measure_;
};

// A group of value leaves and the one-row list that names kKey.
struct Values {
  explicit Values(const std::vector<std::pair<float, float>>& leaves) {
    for (const auto& [mean, measure] : leaves) {
      owned.push_back(std::make_unique<ValueLeaf>(mean, measure));
      group.addChild(owned.back().get());
    }
    list.init("TARNO", nullptr, 20, 100, 50);
    ViewSelectionListRow::init(&list, "M", "Moment", kKey, 1, 0, nullptr, -1);
  }
  std::vector<std::unique_ptr<ValueLeaf>> owned;
  GeoGroup group;
  ViewSelectionList list;
};

// A palette of `colours` colours without intermediate levels: colours - 1 levels.
struct Palette {
  explicit Palette(int colours)
      : table(static_cast<size_t>(colours), 0), palette(colours, table.data(), 0) {}
  std::vector<int> table;
  PaletteProps palette;
};

std::vector<float> levels_of(const ContourProps& p) {
  return std::vector<float>(p.levels, p.levels + p.levelCount);
}

std::string written(const void* record) {
  TestFile file(std::tmpfile());
  EXPECT_EQ(Contour_Props_Ops()->write(file.get(), record), 1);
  return File_Bytes(file.get());
}

void* read_text(const std::string& text, void* record) {
  TestFile file = File_With(text);
  return Contour_Props_Ops()->read(file.get(), record);
}

int null_errors = 0;
void count_null_errors(ErrorRaise* raise) {
  if (raise->code == kErrNull) ++null_errors;
}

class ContourPropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    Set_Default_Contour_Palette();
  }
  void TearDown() override {
    Reset_All_State();
    Winlib_Reset();
  }
};

// Equal bands: step = (hi - lo) / n, level_k = lo + step / 2 + k * step; the reference value
// is the lowest, middle or highest level. Without data: difference 1 around 0. One level:
// step 0 and the level lo.
TEST_F(ContourPropsTest, AutomaticLevelsAreTheMiddlesOfEqualBands) {
  struct Case {
    int colours;
    std::vector<std::pair<float, float>> leaves;
    int position;
    float difference, reference;
    std::vector<float> levels;
  };
  const std::vector<std::pair<float, float>> zeroToTen = {{0, 1}, {10, 1}};
  const Case cases[] = {
      {6, zeroToTen, kContourBelow, 2, 1, {1, 3, 5, 7, 9}},
      {6, zeroToTen, kContourCentre, 2, 5, {1, 3, 5, 7, 9}},
      {6, zeroToTen, kContourAbove, 2, 9, {1, 3, 5, 7, 9}},
      {6, {{0, 1}, {0, 1}}, kContourAbove, 1, -2, {-2, -1, 0, 1, 2}},  // no data
      {5, {}, kContourBelow, 1, -1.5f, {-1.5f, -0.5f, 0.5f, 1.5f}},    // empty group
      {2, zeroToTen, kContourBelow, 0, 0, {0}},                         // n = 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours * 10 + c.position);
    Palette pal(c.colours);
    Values v(c.leaves);
    ContourProps p("", &pal.palette, 0, 0, 0);
    p.position = c.position;
    p.update(&v.group, &v.list);
    EXPECT_FLOAT_EQ(p.difference, c.difference);
    EXPECT_FLOAT_EQ(p.referenceValue, c.reference);
    EXPECT_EQ(levels_of(p), c.levels);
  }
}

TEST_F(ContourPropsTest, RoundedAndManualLevels) {
  Palette pal(6);
  Values v({{0, 1}, {10, 1}});
  // Five levels of a range lo ... hi: start = lo, d = calcNumberStep(lo, hi, 4), first =
  // d * trunc(lo / d), then first += d * round(c / d) with c = ((lo + hi) - 4d) / 2 - first,
  // halves away from zero.
  struct Case {
    float lo, hi;
    std::vector<float> levels;
  };
  const Case cases[] = {
      {0, 10, {0, 2.5f, 5, 7.5f, 10}},          // d 2.5, c 0
      {0.3f, 9.7f, {0, 2.5f, 5, 7.5f, 10}},     // d 2.5 (span 9.4 / 4), c 0
      {2, 12, {2.5f, 5, 7.5f, 10, 12.5f}},      // first 0, c 2: round(0.8) = 1
      {-12, -2, {-12.5f, -10, -7.5f, -5, -2.5f}},  // first -10, c -2: round(-0.8) = -1
      {1.25f, 11.25f, {2.5f, 5, 7.5f, 10, 12.5f}},  // c / d = 0.5 goes up
      {-1.25f, 8.75f, {-2.5f, 0, 2.5f, 5, 7.5f}},   // c / d = -0.5 goes down
      {-7, -3, {-7, -6, -5, -4, -3}},             // d 1, first trunc(-7), c 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lo);
    Values range({{c.lo, 1}, {c.hi, 1}});
    ContourProps rounded("", &pal.palette, 0, kContourRoundStep, 0);
    rounded.update(&range.group, &range.list);
    EXPECT_EQ(levels_of(rounded), c.levels);
  }

  // Manual: the first level is the reference minus (n - 1) * difference * f.
  ContourProps manual("", &pal.palette, 0, kContourManualLevels, 0);
  manual.referenceValue = 4;
  manual.difference = 2;
  manual.position = kContourCentre;
  manual.update(&v.group, &v.list);
  EXPECT_EQ(levels_of(manual), (std::vector<float>{0, 2, 4, 6, 8}));

  // Levels given one by one are only sorted.
  ContourProps given("", &pal.palette, 0, kContourExplicitLevels, 0);
  const float typed[] = {5, -1, 3, 9, 2};
  std::copy(std::begin(typed), std::end(typed), given.levels);
  given.update(&v.group, &v.list);
  EXPECT_EQ(levels_of(given), (std::vector<float>{-1, 2, 3, 5, 9}));
}

// The limits from the rule: threshold e = 0.25 / n over 50 buckets of the range, i the first
// bucket whose running sum from below reaches e (49 when none), j the first one from above
// (down to 1); the limits move to buckets i and j over 49 intervals when j > i.
std::pair<float, float> limits_by_rule(const std::vector<std::pair<float, float>>& leaves,
                                       int n) {
  float lo = leaves[0].first, hi = leaves[0].first, total = 0;
  for (const auto& [mean, measure] : leaves) {
    lo = std::min(lo, mean);
    hi = std::max(hi, mean);
    total += measure;
  }
  double bucket[50] = {};
  for (const auto& [mean, measure] : leaves)
    bucket[std::clamp(static_cast<int>((mean - lo) * 50 / (hi - lo)), 0, 49)] += measure / total;
  const double e = 0.25 / n;
  int i = 49, j = -1;
  for (double sum = 0, k = 0; k < 50; ++k)
    if ((sum += bucket[int(k)]) >= e) {
      i = int(k);
      break;
    }
  for (double sum = 0, k = 49; k >= 1; --k)
    if ((sum += bucket[int(k)]) >= e) {
      j = int(k);
      break;
    }
  if (j < 0 || j <= i) return {lo, hi};
  return {(lo * (49 - i) + hi * i) / 49, (lo * (49 - j) + hi * j) / 49};
}

TEST_F(ContourPropsTest, PeaksAreCutFromTheHistogram) {
  // Ten levels of the default palette: e = 0.025. The bulk spreads over 0 ... 50 (buckets 0
  // to 24), a piece of weight 0.005 lies at 100 (bucket 49): j is bucket 24, the upper
  // limit 100 * 24 / 49 leaves the peak out.
  std::vector<std::pair<float, float>> spread;
  for (int k = 0; k <= 50; ++k) spread.emplace_back(static_cast<float>(k), 1.0f);
  spread.emplace_back(100.0f, 0.25f);
  // The bulk wholly in 0 ... 1 falls into bucket 0 of the range 0 ... 100, so nothing from
  // above reaches e and the limits stay the data range.
  std::vector<std::pair<float, float>> narrow;
  for (int k = 0; k <= 10; ++k) narrow.emplace_back(k / 10.0f, 1.0f);
  narrow.emplace_back(100.0f, 0.05f);

  for (const auto* leaves : {&spread, &narrow}) {
    Values v(*leaves);
    const auto [lo, hi] = limits_by_rule(*leaves, 10);
    ContourProps cut("", ContourProps::defaultPalette, 0, kContourCutPeaks, 0);
    cut.update(&v.group, &v.list);
    EXPECT_FLOAT_EQ(cut.dataMax, 100.0f);
    EXPECT_NEAR(cut.limitMin, lo, 1e-4);
    EXPECT_NEAR(cut.limitMax, hi, 1e-4);
    // The automatic levels span the limits with the cut, else the data range.
    EXPECT_NEAR(cut.levels[0], lo + (hi - lo) / 20, 1e-4);
    EXPECT_NEAR(cut.levels[9], hi - (hi - lo) / 20, 1e-4);
    ContourProps whole("", ContourProps::defaultPalette, 0, 0, 0);
    whole.update(&v.group, &v.list);
    EXPECT_FLOAT_EQ(whole.levels[9], 95.0f);
    EXPECT_GT(whole.histogramWeight, 0.0f);
  }
  const auto [lo, hi] = limits_by_rule(spread, 10);
  EXPECT_FLOAT_EQ(lo, 0.0f);
  EXPECT_NEAR(hi, 100.0f * 24 / 49, 1e-4) << "the spread case must cut the peak";
}

// A palette asking for more than 20 levels gets 20; nothing is written past the table.
TEST_F(ContourPropsTest, LevelCountIsHeldToTheTable) {
  Palette many(30);
  Palette exact(21);
  ContourProps a("", &many.palette, 0, 0, 0);
  ContourProps b("", &exact.palette, 0, kContourExtraLevel, 0);
  EXPECT_EQ(a.levelCount, 20);
  EXPECT_EQ(b.levelCount, 20);
  b.computeLevels();
  EXPECT_FLOAT_EQ(b.levels[19], 9.5f) << "no data: -9.5 ... 9.5";
  ContourProps c("", ContourProps::defaultPalette, 0, kContourExtraLevel, 0);
  EXPECT_EQ(c.levelCount, 11);
}

TEST_F(ContourPropsTest, RecordKeepsTheStoredFlagsOnly) {
  ContourProps p("", ContourProps::defaultPalette, 0, 0xFF, 0);
  ContourRecord r;
  std::memset(&r, 0xAB, sizeof r);
  ASSERT_EQ(p.getData(&r), 1);
  EXPECT_EQ(r.flags, 0x56);
  EXPECT_EQ(p.getData(nullptr), 0);

  r.flags = kContourRoundStep;
  r.position = kContourAbove;
  r.difference = 3;
  p.flags = kContourExtraLevel | kContourRangeDirty | kContourCutPeaks;
  const int before = p.changeNumber;
  ASSERT_EQ(p.setData(&r), 1);
  EXPECT_EQ(p.flags, kContourExtraLevel | kContourRangeDirty | kContourRoundStep |
                         kContourGenerateLevels);
  EXPECT_EQ(p.position, kContourAbove);
  EXPECT_EQ(p.levelCount, 11);
  EXPECT_GT(p.changeNumber, before);
}

TEST_F(ContourPropsTest, TextForm) {
  const PropsOps* ops = Contour_Props_Ops();
  void* def = ops->defaults();
  EXPECT_EQ(written(def), "0");
  EXPECT_EQ(written(nullptr), "0");
  ContourRecord same = ContourProps::defaultRecord;
  EXPECT_EQ(written(&same), "0");

  ContourRecord plain = same;
  plain.flags = kContourRoundStep | kContourCutPeaks;
  plain.position = 2;
  plain.referenceValue = 2.5f;
  plain.difference = 0.125f;
  EXPECT_EQ(written(&plain), "1 0x44 0x2\n2.5 0.125");

  ContourRecord given = plain;
  given.flags |= kContourExplicitLevels;
  for (int k = 0; k < kContourLevels; ++k) given.levels[k] = k * 1.5f;
  const std::string text = written(&given);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 21);
  EXPECT_EQ(text.substr(0, 22), "1 0x54 0x2\n0\n1.5\n3\n4.5");

  // Back: a new record for the shared default; bit 32 added without explicit levels.
  auto* back = static_cast<ContourRecord*>(read_text(written(&plain), def));
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back, def);
  EXPECT_EQ(back->flags, 0x44 | kContourGenerateLevels);
  EXPECT_EQ(back->position, 2);
  EXPECT_FLOAT_EQ(back->difference, 0.125f);
  EXPECT_EQ(read_text(text, back), back);
  EXPECT_EQ(std::memcmp(back, &given, sizeof given), 0);
  // "0" resets a given record; a null record drops what was read.
  EXPECT_EQ(read_text("0", back), back);
  EXPECT_EQ(std::memcmp(back, def, sizeof same), 0);
  EXPECT_EQ(read_text("0", nullptr), def);
  EXPECT_EQ(read_text(written(&plain), nullptr), def);
  // Texts that do not scan, or hold values no record can have.
  for (const char* bad : {"", "x", "1 0x4", "1 0x4 0x0\n2.5", "1 0x4 0x7\n1 1",
                          "1 0x10 0x0\n1\n2\n3", "1 0x4 0x0\nnan 1"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(read_text(bad, back), nullptr);
  }
  ops->release(back);
}

TEST_F(ContourPropsTest, CopyResetAndRelease) {
  const PropsOps* ops = Contour_Props_Ops();
  void* def = ops->defaults();
  ContourRecord own = ContourProps::defaultRecord;
  own.difference = 7;
  auto* made = static_cast<ContourRecord*>(ops->copy(def, &own));
  ASSERT_NE(made, def);
  EXPECT_EQ(made->difference, 7.0f);
  EXPECT_EQ(ops->copy(nullptr, &own), def);
  EXPECT_EQ(ops->copy(made, def), made);
  EXPECT_EQ(made->difference, 1.0f) << "the default copied in";
  made->difference = 5;
  EXPECT_EQ(ops->copy(made, nullptr), made);
  EXPECT_EQ(made->difference, 1.0f) << "a null source gives the default values";
  made->difference = 5;
  ops->reset(made);
  EXPECT_EQ(made->difference, 1.0f);
  ops->reset(def);
  EXPECT_EQ(ops->release(made), def);
  EXPECT_EQ(ops->release(def), def);
  EXPECT_EQ(ContourProps::defaultRecord.difference, 1.0f);
  EXPECT_EQ(propsOpsForKind(30), ops);
}

// Without a default palette the first read of a record is the null-pointer error (whose
// own handler ends the program); the program sets the palette when the library registers.
TEST_F(ContourPropsTest, TheProgramSetsTheDefaultPalette) {
  Reset_Contour_Props();
  null_errors = 0;
  const ToolErrorHandler previous = setToolErrorHandler(count_null_errors);
  read_text("0", nullptr);
  EXPECT_EQ(null_errors, 1);
  Register_Resultout();
  ASSERT_NE(ContourProps::defaultPalette, nullptr);
  read_text("0", nullptr);
  ContourProps temp("", ContourProps::defaultPalette, 0, 0, 0);
  EXPECT_EQ(temp.levelCount, 10);
  EXPECT_EQ(null_errors, 1);
  ContourProps none("", nullptr, 0, 0, 0);
  EXPECT_EQ(null_errors, 2);
  EXPECT_EQ(ContourProps::editRecord(nullptr), nullptr);
  setToolErrorHandler(previous);
}

TEST_F(ContourPropsTest, DrawingSetUp) {
  Palette pal(4);
  ContourProps p("", &pal.palette, 5, kContourManualLevels, 0);
  p.referenceValue = 1;
  p.difference = 0.5f;
  p.computeLevels();
  ASSERT_EQ(p.setDrawing(), 1);
  WinlibContourSetup s = Winlib_Contour_Setup();
  EXPECT_EQ(s.mode, 5);
  EXPECT_EQ(s.count, 3);
  EXPECT_EQ(s.levels, (std::vector<float>{1, 0.5f}));
  EXPECT_EQ(s.steps, 256);
  EXPECT_EQ(s.colours.size(), 4u);

  p.flags |= kContourExplicitLevels;
  ASSERT_EQ(p.setDrawing(), 1);
  s = Winlib_Contour_Setup();
  EXPECT_EQ(s.levels, (std::vector<float>{1, 1.5f, 2}));
  EXPECT_EQ(s.steps, 0);
}

TEST_F(ContourPropsTest, EveryChangeDrawsANewNumber) {
  ContourProps p("a", ContourProps::defaultPalette, 0, 0, 0);
  int last = p.changeNumber;
  const auto fresh = [&](int number) {
    const bool newer = number > last;
    last = number;
    return newer;
  };
  p.setName("b");
  EXPECT_TRUE(fresh(p.changeNumber));
  ContourProps q(p);
  EXPECT_TRUE(fresh(q.changeNumber));
  EXPECT_EQ(q.name(), "b");
  p.computeLevels();
  EXPECT_TRUE(fresh(p.changeNumber));
  const int kept = q.changeNumber;
  const ContourProps& alias = q;
  q = alias;
  EXPECT_EQ(q.changeNumber, kept) << "assigning an object to itself changes nothing";
}

TEST_F(ContourPropsTest, UnitDirection) {
  const UnitDirectionRecord r(Vec3D{3, 0, 4}, 2, 7);
  EXPECT_FLOAT_EQ(r.x, 0.6f);
  EXPECT_FLOAT_EQ(r.z, 0.8f);
  EXPECT_EQ(r.second, 7.0f);
}

}  // namespace

namespace {

// A selection file with a contour record (kind 30) read and written by the program: the
// library's registration supplies the default palette that the first read needs.
TEST(ContourSelectionFile, KindThirtyRecordIsReadAndWrittenBack) {
  Installation inst;
  inst.put_files("control.psl", "print_contour.psl");
  Register_Resultout();
  ASSERT_EQ(Load_Selections(), 1);
  OutputSelection* s = Output_Selection(0);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->nodes.size(), 1u);
  const OutputObjectState& state = s->nodes[0]->objectStates.at(0);
  ASSERT_EQ(state.ops, Contour_Props_Ops());

  Clear_Selection_States(s);
  TestFile in = File_With("0 1 1 100 0x2 0\n1 0x44 0x2\n2.5 0.125\n#\n-1\n");
  ASSERT_EQ(Read_Selection_States(in.get(), s, 0), 1);
  const auto* record = static_cast<const ContourRecord*>(state.props);
  ASSERT_NE(record, nullptr);
  ASSERT_NE(record, &ContourProps::defaultRecord);
  EXPECT_EQ(record->flags, 0x44 | kContourGenerateLevels);
  EXPECT_EQ(record->position, kContourAbove);
  EXPECT_FLOAT_EQ(record->referenceValue, 2.5f);

  TestFile out(std::tmpfile());
  ASSERT_EQ(Write_Selection_File(out.get(), s, 0), 1);
  EXPECT_NE(File_Bytes(out.get()).find("0 1 1 100 0x2 0\n1 0x64 0x2\n2.5 0.125\n#\n"),
            std::string::npos);
}

}  // namespace
