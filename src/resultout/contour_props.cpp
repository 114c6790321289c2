// Contour properties (see contour_props.h): fields, the value range with the peaks cut from
// the value histogram, the level computation, the contour record with the operations of
// properties kind 30 and its text form.
//
// Owns the change counter, the default palette pointer and the shared default record; the
// record's values are constants, and the first read, copy, reset or edit of a record checks
// that a default palette was set (the null-pointer error when not), since every contour
// record is edited on properties over that palette.
#include "resultout/contour_props.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "classlib/tool_error.h"
#include "geometry/geo_group.h"
#include "platform/winlib/draw.h"
#include "resultout/output_selection.h"
#include "resultout/selection_text.h"
#include "resultout/view_list.h"

int ContourProps::changeCounter = 0;
const PaletteProps* ContourProps::defaultPalette = nullptr;
ContourSheetCentre ContourProps::sheetCentre;
ContourRecord ContourProps::defaultRecord = {0.0f, 1.0f, {}, kContourCutPeaks, kContourBelow};

namespace {

constexpr int kBuckets = 50;
constexpr int kPairOfLevels = 256;
constexpr char kPropsError[] = "ContourProps::ContourProps(...)";
constexpr char kUpdateError[] = "ContourProps::update(...)";

// Blue over green and yellow to red.
constexpr int kDefaultColours[] = {0x0000FF, 0x0066FF, 0x00CCFF, 0x00FFCC, 0x00FF66, 0x00FF00,
                                   0x66FF00, 0xCCFF00, 0xFFCC00, 0xFF6600, 0xFF0000};
const PaletteProps kDefaultPalette(11, kDefaultColours, 0);

// f of the reference value's place: 0 the lowest level, 0.5 the middle, 1 the highest.
double place_factor(int position) {
  return position == kContourCentre ? 0.5 : position == kContourAbove ? 1.0 : 0.0;
}

// The first read, copy, reset or edit of a record needs the default palette.
void check_default_palette() {
  if (!ContourProps::defaultPalette) raiseNullError(kPropsError);
}

ContourRecord* shared() { return &ContourProps::defaultRecord; }

// First bucket at which the running sum, from `from` in direction `step`, reaches e; -1
// when it never does before `stop` is passed.
int bucket_reaching(const float* buckets, int from, int stop, int step, float e) {
  float sum = 0;
  for (int k = from; step > 0 ? k <= stop : k >= stop; k += step) {
    sum += buckets[k];
    if (sum >= e) return k;
  }
  return -1;
}

}  // namespace

PaletteProps::PaletteProps(int count, const int* table, int steps_)
    : colours(table), colourCount(count), steps(steps_) {
  if (!table) {
    raiseNullError("PaletteProps::PaletteProps(...)");
    colourCount = 0;
  }
}

UnitDirectionRecord::UnitDirectionRecord(const Vec3D& direction, float first_, float second_)
    : first(first_), second(second_) {
  const Vec3D u = direction.unit();
  x = u.x;
  y = u.y;
  z = u.z;
}

// --- fields --------------------------------------------------------------------------------

void ContourProps::init(const char* name, const PaletteProps* palette_, int drawMode_,
                        int flags_, int numberFormatKind_) {
  name_ = name ? name : "";
  unitText = nullptr;
  palette = palette_;
  if (!palette) raiseNullError(kPropsError);
  dataMin = dataMax = limitMin = limitMax = 0;
  histogramWeight = histogramMean = 0;
  referenceValue = firstLevel = 0;
  difference = 1.0f;
  std::fill(std::begin(levels), std::end(levels), 0.0f);
  drawMode = drawMode_;
  flags = flags_ | kContourGenerateLevels;
  levelCount = paletteLevelCount();
  position = kContourBelow;
  numberFormatKind = numberFormatKind_;
  decimals = 3;
  std::snprintf(numberFormat, sizeof numberFormat, "%s", "% .3G");
  collection = nullptr;
  valueSource = nullptr;
  newChange();
}

ContourProps::ContourProps(const ContourProps& other) { *this = other; }

ContourProps& ContourProps::operator=(const ContourProps& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  unitText = other.unitText;
  palette = other.palette;
  dataMin = other.dataMin;
  dataMax = other.dataMax;
  limitMin = other.limitMin;
  limitMax = other.limitMax;
  histogramWeight = other.histogramWeight;
  histogramMean = other.histogramMean;
  referenceValue = other.referenceValue;
  firstLevel = other.firstLevel;
  difference = other.difference;
  std::copy(std::begin(other.levels), std::end(other.levels), levels);
  levelCount = other.levelCount;
  drawMode = other.drawMode;
  flags = other.flags;
  position = other.position;
  numberFormatKind = other.numberFormatKind;
  decimals = other.decimals;
  std::memcpy(numberFormat, other.numberFormat, sizeof numberFormat);
  collection = other.collection;
  valueSource = other.valueSource;
  newChange();
  return *this;
}

void ContourProps::setName(const char* name) {
  name_ = name ? name : "";
  newChange();
}

int ContourProps::paletteLevelCount() const {
  if (!palette) return 0;
  const int n = (palette->colourCount - 1) * ((palette->steps & 0xFF) + 1) +
                (flags & kContourExtraLevel);
  return std::clamp(n, 0, kContourLevels);
}

// --- value range and levels ------------------------------------------------------------

void ContourProps::update(Geometric* collection_, ViewSelectionList* valueSource_) {
  if (!collection_ || !valueSource_) {
    raiseNullError(kUpdateError);
    return;
  }
  valueSource = valueSource_;
  update(collection_);
}

void ContourProps::update(Geometric* collection_) {
  if (!collection_) {
    raiseNullError(kUpdateError);
    return;
  }
  collection = collection_;
  rebind();
}

void ContourProps::update(ViewSelectionList* valueSource_) {
  if (!valueSource_) return;
  valueSource = valueSource_;
  rebind();
}

void ContourProps::rebind() {
  unitText = nullptr;
  dataMin = dataMax = limitMin = limitMax = 0;
  histogramWeight = histogramMean = 0;
  findValueRange();
  computeLevels();
}

void ContourProps::refresh(bool force) {
  if (!collection || !valueSource) return;
  if (force || (flags & kContourRangeDirty)) findValueRange();
  computeLevels();
}

void ContourProps::findValueRange() {
  std::int32_t key = -1;
  const int index = valueSource ? valueSource->currentIndex() : -1;
  if (index >= 0 && index < valueSource->count) {
    const ViewSelectionListRow* row = valueSource->row(index);
    key = valueSource->key(row);
    // The rows keep their short name alone, so the unit is the empty text at its end.
    if (key != -1 && row->shortName) unitText = row->shortName + std::strlen(row->shortName);
  }
  if (collection) {
    std::int32_t status = 0;
    const Interval1D range = collection->valueRange(&status, key, 0);
    // No values of the key: the range of no data.
    const bool found = status == 1 && !range.empty && std::isfinite(range.min) &&
                       std::isfinite(range.max);
    dataMin = found ? range.min : 0.0f;
    dataMax = found ? range.max : 0.0f;
    limitMin = dataMin;
    limitMax = dataMax;
    if (const GeoGroup* group = collection->asGroup()) {
      const float e = levelCount > 0 ? 0.25f / static_cast<float>(levelCount) : 0.05f;
      float buckets[kBuckets];
      const ValueIntegral sums =
          group->valueHistogram(key, 0, dataMin, dataMax, buckets, kBuckets);
      histogramWeight = sums.measure;
      histogramMean = sums.measure > 0 ? sums.integral / sums.measure : 0.0f;
      const int i = bucket_reaching(buckets, 0, kBuckets - 1, 1, e);
      const int lower = i < 0 ? kBuckets - 1 : i;
      const int j = bucket_reaching(buckets, kBuckets - 1, 1, -1, e);
      if (j >= 0 && j > lower) {
        // 49 intervals over the 50 buckets.
        const float last = kBuckets - 1;
        limitMin = (dataMin * (last - lower) + dataMax * lower) / last;
        limitMax = (dataMin * (last - j) + dataMax * j) / last;
      }
    }
  }
  flags &= ~kContourRangeDirty;
}

void ContourProps::computeLevels() {
  const int n = levelCount;
  if (flags & kContourExplicitLevels) {
    std::sort(levels, levels + n);
  } else {
    const double f = place_factor(position);
    if (flags & kContourManualLevels) {
      firstLevel = static_cast<float>(referenceValue - (n - 1) * double{difference} * f);
    } else if (std::fabs(dataMin) < 1e-6 && std::fabs(dataMax) < 1e-6) {
      difference = 1.0f;
      firstLevel = static_cast<float>(-(n - 1) * 0.5);
      referenceValue = firstLevel;
    } else {
      const bool cut = (flags & kContourCutPeaks) != 0;
      const double lo = cut ? limitMin : dataMin;
      const double hi = cut ? limitMax : dataMax;
      double step = 0, first = lo;
      if (n >= 2) {
        step = (hi - lo) / n;
        first = lo + step / 2;  // the middle of the first of n equal bands
      }
      double d = step;
      if ((flags & kContourRoundStep) && step > 0) {
        const double start = first - step / 2;
        d = calcNumberStep(start, start + n * step, n - 1);
        if (d > 0) {
          first = d * std::trunc(start / d);
          const double c = ((lo + hi) - d * (n - 1)) / 2 - first;
          first += d * std::round(c / d);
        } else {
          first = start;
        }
      }
      difference = static_cast<float>(d);
      firstLevel = static_cast<float>(first);
      referenceValue = static_cast<float>(first + d * (n - 1) * f);
    }
    if ((flags & kContourGenerateLevels) && n > 0)
      for (int k = 0; k < n; ++k)
        levels[k] = static_cast<float>(firstLevel + double{difference} * k);
  }
  const double lo = n > 0 ? std::min(dataMin, levels[0]) : dataMin;
  const double hi = n > 0 ? std::max(dataMax, levels[n - 1]) : dataMax;
  ::numberFormat(lo, hi, 0, numberFormatKind, decimals, decimals, numberFormat);
  newChange();
}

// --- record --------------------------------------------------------------------------------

int ContourProps::getData(ContourRecord* record) const {
  if (!record) return 0;
  record->referenceValue = referenceValue;
  record->difference = difference;
  std::copy(std::begin(levels), std::end(levels), record->levels);
  record->flags = flags & kContourStoredFlags;
  record->position = position;
  return 1;
}

void ContourProps::takeRecord(const ContourRecord& r, int keptFlags) {
  referenceValue = r.referenceValue;
  difference = r.difference;
  std::copy(std::begin(r.levels), std::end(r.levels), levels);
  position = r.position;
  flags = (r.flags & kContourStoredFlags) | keptFlags | kContourGenerateLevels;
  levelCount = paletteLevelCount();
}

int ContourProps::setData(const ContourRecord* record) {
  if (!record) return 0;
  takeRecord(*record, flags & ~kContourStoredFlags);
  if (collection && valueSource) {
    if (flags & kContourRangeDirty) findValueRange();
    computeLevels();
  }
  newChange();
  return 1;
}

int ContourProps::setDrawing() const {
  const int colourCount = palette ? palette->colourCount : 0;
  const int* colours = palette ? palette->colours : nullptr;
  const int steps = palette ? palette->steps : 0;
  if (flags & kContourExplicitLevels)
    return pxSCnt(drawMode, levelCount, levels, colourCount, colours, steps);
  const float pair[2] = {firstLevel, difference};
  return pxSCnt(drawMode, levelCount, pair, colourCount, colours, steps | kPairOfLevels);
}

ContourRecord* ContourProps::editRecord(ContourRecord* record) {
  if (!defaultPalette) {
    raiseNullError(kPropsError);
    return nullptr;
  }
  if (!record) return nullptr;
  ContourProps p("", defaultPalette, 0, kContourCutPeaks | kContourRangeDirty, 7);
  p.takeRecord(*record, kContourRangeDirty);
  if (!p.editSheet()) return nullptr;
  ContourRecord* result = record;
  if (record == shared()) {
    result = new (std::nothrow) ContourRecord;
    if (!result) return nullptr;
  }
  p.getData(result);
  return result;
}

void Reset_Contour_Props() {
  ContourProps::changeCounter = 0;
  ContourProps::defaultPalette = nullptr;
  ContourProps::sheetCentre = {};
}

const PaletteProps* Set_Default_Contour_Palette() {
  ContourProps::defaultPalette = &kDefaultPalette;
  return ContourProps::defaultPalette;
}

// --- properties kind 30 ------------------------------------------------------------------

namespace {

bool equals_default(const ContourRecord& r) {
  return std::memcmp(&r, shared(), sizeof r) == 0;
}

int write_record(std::FILE* file, const void* props) {
  const auto* r = static_cast<const ContourRecord*>(props);
  if (!r || r == shared() || equals_default(*r)) return std::fputc('0', file) != EOF;
  bool ok = std::fprintf(file, "1 0x%x 0x%x", static_cast<unsigned>(r->flags),
                         static_cast<unsigned>(r->position)) > 0;
  if (r->flags & kContourExplicitLevels)
    for (int k = 0; ok && k < kContourLevels; ++k)
      ok = std::fprintf(file, "\n%.6g", r->levels[k]) > 0;
  ok = ok && std::fprintf(file, "\n%.6g %.6g", r->referenceValue, r->difference) > 0;
  return ok ? 1 : 0;
}

bool read_real(std::FILE* file, float* value) {
  return std::fscanf(file, " %f", value) == 1 && std::isfinite(*value);
}

void* read_record(std::FILE* file, void* props) {
  check_default_palette();
  auto* given = static_cast<ContourRecord*>(props);
  SelectionText in(file);
  int present = 0;
  if (!in.Int(&present)) return nullptr;
  if (present == 0) {
    if (!given || given == shared()) return shared();
    *given = *shared();
    return given;
  }
  ContourRecord r = *shared();
  if (!in.Int(&r.flags) || !in.Int(&r.position)) return nullptr;
  if (r.position < kContourBelow || r.position > kContourAbove) return nullptr;
  if (r.flags & kContourExplicitLevels) {
    for (float& level : r.levels)
      if (!read_real(file, &level)) return nullptr;
  } else {
    r.flags |= kContourGenerateLevels;
  }
  if (!read_real(file, &r.referenceValue) || !read_real(file, &r.difference)) return nullptr;
  if (!given) return shared();
  if (given == shared()) {
    given = new (std::nothrow) ContourRecord;
    if (!given) return nullptr;
  }
  *given = r;
  return given;
}

void* defaults() { return shared(); }

void* release(void* props) {
  if (props && props != shared()) delete static_cast<ContourRecord*>(props);
  return shared();
}

void* copy(void* destination, const void* source) {
  check_default_palette();
  auto* dst = static_cast<ContourRecord*>(destination);
  if (source == shared()) {
    if (!dst || dst == shared()) return shared();
    *dst = *shared();
    return dst;
  }
  const ContourRecord& values = source ? *static_cast<const ContourRecord*>(source) : *shared();
  if (dst == shared()) return new (std::nothrow) ContourRecord(values);
  if (!dst) return shared();
  *dst = values;
  return dst;
}

void reset(void* props) {
  check_default_palette();
  if (props && props != shared()) *static_cast<ContourRecord*>(props) = *shared();
}

void* edit(void* props) { return ContourProps::editRecord(static_cast<ContourRecord*>(props)); }

constexpr PropsOps kContourKind = {defaults, release, read_record, write_record,
                                   copy,     reset,   edit};

}  // namespace

const PropsOps* Contour_Props_Ops() { return &kContourKind; }
