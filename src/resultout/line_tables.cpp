// Line tables: the walk over the line pieces, the row selection and the writing (see
// line_tables.h).
//
// Module state: the row collection with its spans, the reduction's stack and the list of
// marked rows, shared by all line tables and never shrunk; everything else lives in one
// Table for one call.
#include "resultout/line_tables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "feview/line_cut.h"
#include "feview/table_format.h"
#include "feview/view_part.h"
#include "geometry/curve_segment.h"
#include "geometry/point.h"
#include "platform/text/cp850.h"
#include "resultout/column_extremes.h"
#include "resultout/print_hooks.h"

namespace {

constexpr int kRowsGrowth = 50;
constexpr float kStationTolerance = 0.001f;
constexpr std::uint32_t kRowMarks = kRowNode | kRowExtreme | kRowReduced;

std::vector<LineTableRow> collection;
std::vector<std::pair<int, int>> reduce_stack;
std::vector<int> marked_rows;

// A stretch of the collection: a group's rows, or rows of pieces met directly.
struct Span {
  int begin, end;
  bool group;
};
std::vector<Span> spans;

struct Table {
  std::FILE* file;
  TableFormat* format;
  const std::int32_t* keys;
  std::int32_t key[kLineTableColumns];  // the value id of each value of a row
  int n;        // values per row
  int columns;  // value columns (n, or n / 2 when paired)
  bool paired;
  FEViewPart* part;
  NodeGetter getter;
  const LineTableParams* params;
  std::int32_t formatFlags;
  LineWalkHook hook;
  void* writerArg;
  void* callbackData;
  float tol[kLineTableColumns];
  float fine[kLineTableColumns];
  // Minima and maxima: slot 0 the station, slot 1 + c column c.
  ColumnExtremes table;
  ColumnExtremes group;
  // The station of the first row that holds each column's minimum and maximum in `table`.
  float minAt[kLineTableColumns + 1];
  float maxAt[kLineTableColumns + 1];
  bool haveLast = false;
  float lastStation = 0.0f;
  float lastValues[kLineTableColumns];
  bool tracking;
  const Geometric* lastOwner = nullptr;
  bool stopped = false;

  int col(int i) const { return paired ? i % columns : i; }
};

const LineSegment* as_segment(Geometric* object) {
  if (object->asGroup() != nullptr) return nullptr;
  Thing* cast = object->castTo(&LineSegment::desc);
  return cast ? static_cast<const LineSegment*>(cast) : nullptr;
}

std::int32_t node_index(float v) {
  if (!std::isfinite(v) || std::fabs(v) > 2.0e9f) return 0;
  return static_cast<std::int32_t>(v);  // truncated toward zero: -0.5 is no node
}

// The row of one end of a line piece; false when there is none (no point, outside the
// region, no valid value, or a status 2, which also stops the walk).
bool make_row(Table& t, Geometric* object, const LineSegment* segment, bool atEnd,
              LineTableRow* row) {
  Point* point = t.getter(atEnd ? segment->p1 : segment->p0);
  if (point == nullptr) return false;
  if (t.params != nullptr && t.params->region != nullptr) {
    const Vec3D p = t.part->mapPoint(point->position());
    if (!t.params->region->contains(Vec2D{p.x, p.y})) return false;
  }
  row->station = atEnd ? segment->endParam() : segment->startParam();
  row->y = row->z = 0.0f;
  std::int32_t status = 0;
  const float node = point->nodeScalarValue(&status, 2, 0);
  row->node = (status & kValueOk) ? node_index(node) : 0;
  bool valid = false;
  for (int i = 0; i < t.n; ++i) {
    std::int32_t s = 0;
    row->values[i] = point->nodeScalarValue(&s, t.keys[i], 0);
    row->statuses[i] = s;
    if (!(s & (kValueOk | kValueNoData)) && (s & kValueInvalid)) {
      t.stopped = true;
      return false;
    }
    if (s & kValueOk) valid = true;
  }
  row->owner = object->owner();
  row->flags = 0;
  row->piece = segment;
  return valid;
}

// The row's station and values into the table's extremes, with the station of each extreme.
void add_to_extremes(Table& t, const LineTableRow& row) {
  t.table.add(0, row.station);
  for (int i = 0; i < t.n; ++i) {
    if (!(row.statuses[i] & kValueOk)) continue;
    const int k = 1 + t.col(i);
    const std::size_t u = static_cast<std::size_t>(k);
    const bool first = !t.table.any[u];
    const float v = row.values[i];
    if (first || v < t.table.mins[u]) t.minAt[k] = row.station;
    if (first || v > t.table.maxs[u]) t.maxAt[k] = row.station;
    t.table.add(k, v);
  }
}

bool same_as_last(const Table& t, const LineTableRow& row) {
  if (!t.haveLast || std::fabs(row.station - t.lastStation) > kStationTolerance) return false;
  for (int i = 0; i < t.n; ++i)
    if (std::fabs(row.values[i] - t.lastValues[i]) > t.fine[t.col(i)]) return false;
  return true;
}

void write_row(Table& t, const LineTableRow& row, bool direct) {
  bool significant = false;
  for (int i = 0; i < t.n && !significant; ++i)
    significant = (row.statuses[i] & kValueOk) && std::fabs(row.values[i]) >= t.tol[t.col(i)];
  if (!significant) return;
  if (t.tracking && row.owner != t.lastOwner) {
    if (!(t.formatFlags & kLineNoOwnerHeading) && !writeOwnerHeading(t.file, t.format, row.owner)) {
      t.stopped = true;
      return;
    }
    t.lastOwner = row.owner;
  } else if (same_as_last(t, row)) {
    return;
  }
  const TableBuffers b = Table_Buffers(t.n + 1);
  b.values[0] = row.station;
  b.statuses[0] = kValueOk;
  for (int i = 0; i < t.n; ++i) {
    b.values[i + 1] = row.values[i];
    b.statuses[i + 1] = row.statuses[i];
  }
  const bool node = row.node >= 1;
  if (!writeTableRow(t.file, t.format, node ? 0 : 1, &row.node, node ? 1 : 0, b.values,
                     t.n + 1, b.statuses)) {
    t.stopped = true;
    return;
  }
  t.haveLast = true;
  t.lastStation = row.station;
  std::copy(row.values, row.values + t.n, t.lastValues);
  if (direct) add_to_extremes(t, row);
  Table_Row_Written();
}

// --- selection of a group's rows [0, count) ---

bool near_extreme(const Table& t, int c, float v) {
  const float eps = t.fine[c];
  const float lo = t.group.mins[1 + c], hi = t.group.maxs[1 + c];
  if (t.formatFlags & kLineByMagnitude) {
    const float m = std::fabs(v);
    return std::fabs(m - std::fabs(lo)) <= eps || std::fabs(m - std::fabs(hi)) <= eps;
  }
  return std::fabs(v - lo) <= eps || std::fabs(v - hi) <= eps;
}

void mark_extremes(Table& t, LineTableRow* rows, int s, int e) {
  // The section's rows marked so far, in row order: a value near an extreme goes to the
  // first of them that holds it, so only they need to be searched.
  marked_rows.clear();
  for (int r = s; r <= e; ++r)
    if (rows[r].flags & kRowExtreme) marked_rows.push_back(r);
  for (int r = s; r <= e; ++r)
    for (int i = 0; i < t.n; ++i) {
      if (!(rows[r].statuses[i] & kValueOk)) continue;
      const int c = t.col(i);
      const float v = rows[r].values[i];
      if (std::fabs(v) <= t.fine[c] || !near_extreme(t, c, v)) continue;
      int target = r;
      for (const int q : marked_rows)
        if ((rows[q].statuses[i] & kValueOk) && std::fabs(rows[q].values[i] - v) <= t.fine[c]) {
          target = q;
          break;
        }
      if (rows[target].flags & kRowExtreme) continue;
      rows[target].flags |= kRowExtreme;
      marked_rows.insert(std::upper_bound(marked_rows.begin(), marked_rows.end(), target),
                         target);
    }
}

bool has_valid(const Table& t, const LineTableRow& row) {
  for (int i = 0; i < t.n; ++i)
    if (row.statuses[i] & kValueOk) return true;
  return false;
}

// Marks the rows between a and b that the straight line through a and b cannot replace,
// the worst first, then the stretches on either side of it. `scale` holds 1 / the allowed
// deviation of each column.
void reduce(const Table& t, LineTableRow* rows, int a0, int b0, const float* scale) {
  reduce_stack.clear();
  reduce_stack.emplace_back(a0, b0);
  int active[kLineTableColumns];
  float base[kLineTableColumns], slope[kLineTableColumns], weight[kLineTableColumns];
  while (!reduce_stack.empty()) {
    const auto [a, b] = reduce_stack.back();
    reduce_stack.pop_back();
    if (b - a < 2) continue;
    const LineTableRow& ra = rows[a];
    const LineTableRow& rb = rows[b];
    const float span = rb.station - ra.station;
    // The values both ends hold, with the chord through them (its mean where a and b
    // share their station).
    int m = 0;
    for (int i = 0; i < t.n; ++i) {
      if (!(ra.statuses[i] & kValueOk) || !(rb.statuses[i] & kValueOk)) continue;
      active[m] = i;
      if (span == 0.0f) {
        base[m] = 0.5f * (ra.values[i] + rb.values[i]);
        slope[m] = 0.0f;
      } else {
        base[m] = ra.values[i];
        slope[m] = (rb.values[i] - ra.values[i]) / span;
      }
      weight[m] = scale[t.col(i)];
      ++m;
    }
    int worst = -1;
    float worstRatio = 1.0f;
    for (int k = a + 1; k < b; ++k) {
      const LineTableRow& rk = rows[k];
      const float ds = span == 0.0f ? 0.0f : rk.station - ra.station;
      for (int j = 0; j < m; ++j) {
        const int i = active[j];
        if (!(rk.statuses[i] & kValueOk)) continue;
        const float ratio = std::fabs(rk.values[i] - (base[j] + slope[j] * ds)) * weight[j];
        if (ratio > worstRatio) {
          worstRatio = ratio;
          worst = k;
        }
      }
    }
    if (worst < 0) continue;
    rows[worst].flags |= kRowReduced;
    reduce_stack.emplace_back(worst, b);
    reduce_stack.emplace_back(a, worst);
  }
}

// Marks the rows of [s, e] where a column turns (a local extreme, such as the field moment
// between two supports): the straight-line reduction must not drop them, or the table
// understates the value a design reads from it. A plateau turns at its first row; changes
// within the fine tolerance are no turn.
void mark_turns(const Table& t, LineTableRow* rows, int s, int e) {
  for (int i = 0; i < t.n; ++i) {
    const float eps = t.fine[t.col(i)];
    int top = -1;   // the row where the present course reached its level
    int rising = 0;  // +1 rising, -1 falling, 0 not yet known
    for (int r = s; r <= e; ++r) {
      if (!(rows[r].statuses[i] & kValueOk)) continue;
      if (top < 0) {
        top = r;
        continue;
      }
      const float step = rows[r].values[i] - rows[top].values[i];
      if (std::fabs(step) <= eps) continue;
      const int now = step > 0 ? 1 : -1;
      if (rising != 0 && now != rising && std::fabs(rows[top].values[i]) > eps)
        rows[top].flags |= kRowReduced;
      rising = now;
      top = r;
    }
  }
}

void mark_intermediate(Table& t, LineTableRow* rows, int s, int e, int mode,
                       const float* scale) {
  if (mode == 0) {
    for (int r = s; r <= e; ++r)
      if (has_valid(t, rows[r])) rows[r].flags |= kRowReduced;
    return;
  }
  if (mode != 1) return;
  mark_turns(t, rows, s, e);
  if (!(rows[s].flags & kRowMarks))
    for (int r = s; r <= e; ++r)
      if (has_valid(t, rows[r])) {
        rows[r].flags |= kRowReduced;
        break;
      }
  if (!(rows[e].flags & kRowMarks))
    for (int r = e; r >= s; --r)
      if (has_valid(t, rows[r])) {
        rows[r].flags |= kRowReduced;
        break;
      }
  int previous = -1;
  for (int r = s; r <= e; ++r) {
    if (!(rows[r].flags & kRowMarks)) continue;
    if (previous >= 0) reduce(t, rows, previous, r, scale);
    previous = r;
  }
}

void highlight(Table& t, LineTableRow* rows, int count) {
  for (int r = 0; r < count; ++r) {
    if (!(rows[r].flags & kRowExtreme)) continue;
    for (int i = 0; i < t.n; ++i) {
      if (!(rows[r].statuses[i] & kValueOk)) continue;
      const int c = t.col(i);
      const float v = rows[r].values[i], eps = t.fine[c];
      const float lo = t.group.mins[1 + c], hi = t.group.maxs[1 + c];
      if (std::fabs(v) <= eps || hi - lo <= eps) continue;
      if ((v <= -eps && std::fabs(v - lo) <= eps) || (v >= eps && std::fabs(v - hi) <= eps))
        rows[r].statuses[i] |= kValueHighlighted;
    }
  }
}

void select_rows(Table& t, LineTableRow* rows, int count) {
  const LineTableParams& p = *t.params;
  const int mode = (p.options & kLineModeMask) >> 8;
  float scale[kLineTableColumns];  // 1 / the allowed deviation (at least 0.001)
  for (int c = 0; c < t.columns; ++c)
    scale[c] = 1.0f / std::max({t.fine[c], std::max(std::fabs(p.spacingY), 0.001f),
                                std::fabs(p.originY) * 0.01f *
                                    (t.group.hi(1 + c) - t.group.lo(1 + c))});
  if (p.options & kLineNodeRows)
    for (int r = 0; r < count; ++r)
      if (rows[r].node >= 1) rows[r].flags |= kRowNode;
  // Sections end at node rows and at the last row; neighbours share their boundary row.
  for (int pass = 0; pass < 2; ++pass) {
    int s = 0;
    for (int e = 0; e < count; ++e) {
      if (rows[e].node < 1 && e != count - 1) continue;
      if (pass == 0 && (p.options & kLineExtremeRows)) mark_extremes(t, rows, s, e);
      if (pass == 1 && (p.options & kLineIntermediateRows))
        mark_intermediate(t, rows, s, e, mode, scale);
      s = e;
    }
  }
  if (t.formatFlags & kLineHighlight) highlight(t, rows, count);
}

// --- the walk: first every row is collected (each value asked once), then written ---

LineTableRow* next_row(int count) {
  if (static_cast<std::size_t>(count) == collection.size())
    collection.resize(collection.size() + kRowsGrowth);
  return &collection[static_cast<std::size_t>(count)];
}

// A group's line pieces, then its sub-groups. A group cut short by a status 2 is dropped.
void collect_group(Table& t, Geometric* object, GeoGroup* group, int& count) {
  if (t.hook != nullptr) {
    const int answer = t.hook(object, t.writerArg, t.callbackData);
    if (answer == kLineWalkStop) t.stopped = true;
    if (answer != kLineWalkGo) return;
  }
  const int begin = count;
  for (int i = 0; i < group->childCount(); ++i) {
    Geometric* child = group->childAt(i);
    const LineSegment* segment = as_segment(child);
    if (segment == nullptr) continue;
    for (const bool atEnd : {false, true}) {
      if (make_row(t, child, segment, atEnd, next_row(count))) ++count;
      if (t.stopped) {
        count = begin;
        return;
      }
    }
  }
  if (count > begin) spans.push_back({begin, count, true});
  for (int i = 0; i < group->childCount() && !t.stopped; ++i) {
    Geometric* child = group->childAt(i);
    if (GeoGroup* sub = child->asGroup()) collect_group(t, child, sub, count);
  }
}

// The rows in walk order with their spans: line pieces met directly in the part are
// written as they come, a group's rows after its selection.
int collect_part(Table& t) {
  spans.clear();
  int count = 0;
  for (int i = 0; i < t.part->childCount() && !t.stopped; ++i) {
    Geometric* child = t.part->childAt(i);
    if (GeoGroup* sub = child->asGroup()) {
      collect_group(t, child, sub, count);
    } else if (const LineSegment* segment = as_segment(child)) {
      for (const bool atEnd : {false, true}) {
        if (make_row(t, child, segment, atEnd, next_row(count))) {
          if (spans.empty() || spans.back().group || spans.back().end != count)
            spans.push_back({count, count, false});
          spans.back().end = ++count;
        }
        if (t.stopped) break;
      }
    }
  }
  return count;
}

void write_group(Table& t, LineTableRow* rows, int count) {
  t.group.clear();
  for (int r = 0; r < count; ++r) {
    t.group.add(0, rows[r].station);
    for (int i = 0; i < t.n; ++i)
      if (rows[r].statuses[i] & kValueOk) t.group.add(1 + t.col(i), rows[r].values[i]);
  }
  for (int r = 0; r < count; ++r) add_to_extremes(t, rows[r]);
  if (t.params != nullptr) select_rows(t, rows, count);
  for (int r = 0; r < count && !t.stopped; ++r)
    if (t.params == nullptr || (rows[r].flags & kRowMarks)) write_row(t, rows[r], false);
}

void write_spans(Table& t) {
  for (const Span& span : spans) {
    LineTableRow* rows = collection.data() + span.begin;
    const int count = span.end - span.begin;
    if (span.group) {
      write_group(t, rows, count);
    } else {
      for (int r = 0; r < count && !t.stopped; ++r) write_row(t, rows[r], true);
    }
    if (t.stopped) return;
  }
}

// The extremes between result points: each column's minimum and maximum move to the
// extreme of the pieces that end in a row holding them, where the print hooks know the
// course along the piece. Only those pieces are asked, not every one.
void refine_extremes(Table& t, int count) {
  std::vector<const LineSegment*> asked;
  for (int i = 0; i < t.n; ++i) {
    const int k = 1 + t.col(i);
    const std::size_t u = static_cast<std::size_t>(k);
    if (!t.table.any[u]) continue;
    for (const bool high : {false, true}) {
      const float target = high ? t.table.maxs[u] : t.table.mins[u];
      asked.clear();
      for (int r = 0; r < count; ++r) {
        const LineTableRow& row = collection[static_cast<std::size_t>(r)];
        if (!(row.statuses[i] & kValueOk) || row.values[i] != target || row.piece == nullptr)
          continue;
        const LineSegment* piece = row.piece;
        if (std::find(asked.begin(), asked.end(), piece) != asked.end()) continue;
        asked.push_back(piece);
        LinePieceExtremes e{};
        if (!Line_Piece_Extremes(t.getter(piece->p0), t.getter(piece->p1), t.key[i], &e))
          continue;
        const double v = high ? e.hi : e.lo;
        const double at = high ? e.hiAt : e.loAt;
        const float now = high ? t.table.maxs[u] : t.table.mins[u];
        if (!std::isfinite(v) || !std::isfinite(at) || (high ? !(v > now) : !(v < now)))
          continue;
        const float station = static_cast<float>(
            piece->startParam() + at * (piece->endParam() - piece->startParam()));
        (high ? t.table.maxs[u] : t.table.mins[u]) = static_cast<float>(v);
        (high ? t.maxAt[k] : t.minAt[k]) = station;
      }
    }
  }
}

void fill_foot(Table& t) {
  float mins[kLineTableColumns + 1], maxs[kLineTableColumns + 1];
  bool given[kLineTableColumns + 1];
  for (int k = 0; k <= t.columns; ++k) {
    mins[k] = t.table.lo(k);
    maxs[k] = t.table.hi(k);
  }
  t.table.given(t.columns + 1, given);
  if (t.formatFlags & kLineNoStationRange) {
    fillExtremeLines(t.format, t.columns, mins + 1, maxs + 1, given + 1);
    return;
  }
  // The station column of the min and max lines gives the depth of the extremes: of the one
  // column, or of all columns where they lie at one station; blank where they lie apart.
  // A column without values is not asked.
  std::int32_t min_status[kLineTableColumns + 1], max_status[kLineTableColumns + 1];
  const float* at[2] = {t.minAt, t.maxAt};
  float* station[2] = {mins, maxs};
  std::int32_t* status[2] = {min_status, max_status};
  // As without stations: an empty table keeps its zeros, a column without values its gaps.
  bool any_value = false, any_slot = given[0];
  for (int k = 1; k <= t.columns; ++k) any_value = any_value || given[k];
  any_slot = any_slot || any_value;
  for (int line = 0; line < 2; ++line) {
    bool found = false, apart = false;
    float s = 0.0f;
    for (int k = 1; k <= t.columns; ++k) {
      if (!given[k]) continue;
      if (found && std::fabs(at[line][k] - s) > kStationTolerance) apart = true;
      if (!found) s = at[line][k];
      found = true;
    }
    for (int k = 0; k <= t.columns; ++k)
      status[line][k] = !any_slot || given[k] ? kValueOk : kValueNoData;
    if (any_value) {
      station[line][0] = s;
      status[line][0] = apart ? kValueBlank : kValueOk;
    }
  }
  const std::int32_t* const statuses[2] = {min_status, max_status};
  fillExtremeLines(t.format, t.columns + 1, mins, maxs, statuses);
}

// --- columns without values headed "-" ---
//
// A table format may hold columns that only some results fill; headed "-" and without a
// value in any row they would print a column of "------". Such columns are left out of the
// table: their field of the heading lines, their conversion of the row and extreme formats,
// their column position and their values. The format is changed for the one table and
// restored after it (formats keep their texts from table to table).

// The conversions of a printf format: the bytes [begin, end) and the field width.
struct Piece {
  std::size_t begin, end;
  int width;
};

std::vector<Piece> conversions_of(const char* format) {
  std::vector<Piece> out;
  if (format == nullptr) return out;
  for (std::size_t i = 0; format[i] != '\0'; ++i) {
    if (format[i] != '%') continue;
    if (format[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (std::strchr("-+ #0", format[j]) != nullptr && format[j] != '\0') ++j;
    int width = 0;
    while (std::isdigit(static_cast<unsigned char>(format[j]))) width = width * 10 + (format[j++] - '0');
    if (format[j] == '.') {
      ++j;
      while (std::isdigit(static_cast<unsigned char>(format[j]))) ++j;
    }
    while (format[j] != '\0' && std::strchr("hlLqjzt", format[j]) != nullptr) ++j;
    if (format[j] == '\0') break;
    out.push_back({i, j + 1, width});
    i = j;
  }
  return out;
}

// The bytes of `text` from display column `from` to `to`: a mark-up pair (0xCE and one
// byte) takes no room.
std::pair<std::size_t, std::size_t> bytes_of(const std::string& text, int from, int to) {
  std::size_t b = std::string::npos, e = text.size();
  int shown = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (shown == from && b == std::string::npos) b = i;
    if (shown == to) {
      e = i;
      break;
    }
    if (i == text.size()) break;
    if (text[i] == '\xCE' && i + 1 < text.size()) {
      ++i;
      continue;
    }
    ++shown;
  }
  if (b == std::string::npos) b = text.size();
  return {b, std::max(b, e)};
}

std::string trimmed(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The original texts and pointers a dropping changed, put back by restore().
struct Dropped {
  TableFormat* format = nullptr;
  std::vector<std::pair<TableFormatLine*, std::string>> texts;
  std::vector<std::pair<TableFormatLine*, char*>> formats;
  std::vector<std::string> foot_formats;  // the storage the changed foot formats point into
  std::vector<float> positions;
  std::int32_t column_count = 0;

  void restore() {
    if (format == nullptr) return;
    for (auto& [line, text] : texts) line->setText(text.c_str());
    for (auto& [line, f] : formats) line->format = f;
    format->columnPositions = positions;
    format->columnCount = column_count;
    format = nullptr;
  }
  ~Dropped() { restore(); }
};

// The text without the conversions of the given indexes.
std::string without(const char* format, const std::vector<Piece>& pieces,
                    const std::vector<int>& drop) {
  std::string out;
  std::size_t at = 0;
  const std::string f = format;
  for (const int k : drop) {
    const Piece& p = pieces[static_cast<std::size_t>(k)];
    out += f.substr(at, p.begin - at);
    at = p.end;
  }
  return out + f.substr(at);
}

// Leaves the value columns out that have no value in any of the `count` rows and are headed
// "-"; false (nothing changed) when the format's layout is not the plain one this reads:
// row format 1 a literal lead and one conversion for the station and each value column.
bool drop_empty_columns(Table& t, int count, Dropped* d) {
  TableFormat* f = t.format;
  if (t.paired || f->rowFormats.size() < 2 || f->headingLines[0].empty()) return false;
  std::vector<char> empty(static_cast<std::size_t>(t.columns), 1);
  for (int r = 0; r < count; ++r)
    for (int i = 0; i < t.n; ++i)
      if (collection[static_cast<std::size_t>(r)].statuses[i] & kValueOk)
        empty[static_cast<std::size_t>(i)] = 0;
  if (std::find(empty.begin(), empty.end(), 1) == empty.end()) return false;
  const char* row1 = f->rowFormat(1);
  const std::vector<Piece> pieces = conversions_of(row1);
  if (static_cast<int>(pieces.size()) != t.n + 1 || pieces[0].begin == 0) return false;
  // The display columns of each field: the literal lead, then the conversions' widths.
  std::vector<std::pair<int, int>> fields;
  int x = static_cast<int>(pieces[0].begin);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (k > 0 && pieces[k].begin != pieces[k - 1].end) return false;
    fields.push_back({x, x + pieces[k].width});
    x += pieces[k].width;
  }
  const TableFormatLine& title = f->headingLines[0][0];
  if (title.text == nullptr) return false;
  const std::string head = title.text;
  std::vector<int> drop;  // value columns, ascending
  for (int c = 0; c < t.columns; ++c) {
    if (!empty[static_cast<std::size_t>(c)]) continue;
    const auto [b, e] = bytes_of(head, fields[static_cast<std::size_t>(c + 1)].first,
                                 fields[static_cast<std::size_t>(c + 1)].second);
    if (trimmed(head.substr(b, e - b)) == "-") drop.push_back(c);
  }
  if (drop.empty() || static_cast<int>(drop.size()) == t.columns) return false;

  d->format = f;
  d->positions = f->columnPositions;
  d->column_count = f->columnCount;
  // The heading lines: each field left out from the right, so the earlier ones keep place.
  for (std::vector<TableFormatLine>& block : f->headingLines)
    for (TableFormatLine& line : block) {
      if (line.text == nullptr) continue;
      std::string text = line.text;
      d->texts.push_back({&line, text});
      for (auto k = drop.rbegin(); k != drop.rend(); ++k) {
        const auto [b, e] = bytes_of(text, fields[static_cast<std::size_t>(*k + 1)].first,
                                     fields[static_cast<std::size_t>(*k + 1)].second);
        text.erase(b, e - b);
      }
      line.setText(text.c_str());
    }
  // Row formats: the value conversions are the last n + 1 (station first) of each.
  for (TableFormatLine& line : f->rowFormats) {
    if (line.text == nullptr) continue;
    const std::vector<Piece> p = conversions_of(line.text);
    if (static_cast<int>(p.size()) < t.n + 1) continue;
    const int lead = static_cast<int>(p.size()) - (t.n + 1);
    std::vector<int> k;
    for (const int c : drop) k.push_back(lead + 1 + c);
    d->texts.push_back({&line, line.text});
    line.setText(without(line.text, p, k).c_str());
  }
  // The extreme lines' formats: the station and the value columns.
  d->foot_formats.reserve(f->footLines[1].size());
  for (TableFormatLine& line : f->footLines[1]) {
    if (line.format == nullptr) continue;
    const std::vector<Piece> p = conversions_of(line.format);
    if (static_cast<int>(p.size()) != t.columns + 1) continue;
    std::vector<int> k;
    for (const int c : drop) k.push_back(1 + c);
    d->foot_formats.push_back(without(line.format, p, k));
    d->formats.push_back({&line, line.format});
    line.format = d->foot_formats.back().data();
  }
  // The column positions: the table's columns are one fewer each.
  const int left = static_cast<int>(drop.size());
  if (f->columnCount >= left && static_cast<int>(f->columnPositions.size()) >= left) {
    f->columnCount -= left;
    f->columnPositions.resize(f->columnPositions.size() - static_cast<std::size_t>(left));
  }
  // The values: the kept columns move up in every row.
  std::vector<int> keep;
  for (int c = 0; c < t.columns; ++c)
    if (std::find(drop.begin(), drop.end(), c) == drop.end()) keep.push_back(c);
  for (int r = 0; r < count; ++r) {
    LineTableRow& row = collection[static_cast<std::size_t>(r)];
    for (std::size_t j = 0; j < keep.size(); ++j) {
      row.values[j] = row.values[keep[j]];
      row.statuses[j] = row.statuses[keep[j]];
    }
  }
  for (std::size_t j = 0; j < keep.size(); ++j) t.key[j] = t.key[keep[j]];
  t.n = t.columns = static_cast<int>(keep.size());
  return true;
}

int line_table(std::FILE* file, TableFormat* format, ValueKeyList ids, FEViewPart* part,
               NodeGetter getter, const LineTableParams* params, LineWalkHook hook,
               void* writerArg, void* callbackData, bool paired) {
  if (file == nullptr || format == nullptr || ids.keys == nullptr || ids.count <= 0 ||
      part == nullptr || getter == nullptr)
    return 0;
  Table t{};
  t.file = file;
  t.format = format;
  t.keys = ids.keys;
  t.n = std::min(ids.count, kLineTableColumns);
  t.paired = paired && t.n >= 2;
  t.columns = t.paired ? t.n / 2 : t.n;
  t.part = part;
  t.getter = getter;
  t.params = params;
  t.formatFlags = params != nullptr ? params->formatFlags : format->flags;
  t.hook = hook;
  t.writerArg = writerArg;
  t.callbackData = callbackData;
  t.tracking = part->number() <= 0;
  t.table.reset(kLineTableColumns + 1);
  t.group.reset(kLineTableColumns + 1);

  const float percent = params != nullptr ? params->limitPercent : 0.0f;
  const float absolute = params != nullptr ? params->limitAbsolute : 0.0f;
  // Every row is collected before the head is written: the tolerances need the largest
  // value of each column first.
  const int count = collect_part(t);
  std::copy(t.keys, t.keys + t.n, t.key);
  Dropped dropped;
  drop_empty_columns(t, count, &dropped);
  float largest[kLineTableColumns] = {};
  for (int r = 0; r < count; ++r) {
    const LineTableRow& row = collection[static_cast<std::size_t>(r)];
    for (int i = 0; i < t.n; ++i)
      if (row.statuses[i] & kValueOk)
        largest[t.col(i)] = std::max(largest[t.col(i)], std::fabs(row.values[i]));
  }
  // A status 2 ended the collection; the rows before it are written.
  t.stopped = false;
  for (int c = 0; c < t.columns; ++c) {
    t.tol[c] = percent > 0.0f ? percent * 0.01f * largest[c] : 0.0f;
    if (absolute > 0.0f) t.tol[c] = std::max(t.tol[c], absolute);
    t.fine[c] = 0.0001f * largest[c];
  }

  int block = 1, line = 0;
  Thing* cut = part->castTo(&FEViewLineCut::desc);
  if (cut != nullptr) {
    if (TableFormat::locate(format, 0, &block, &line))
      fillCutDescription(format, block, line, static_cast<FEViewLineCut*>(cut));
  } else {
    fillObjectLine(format, part);
  }
  fillResultSetLine(format);
  fillLimitLine(format, percent, absolute);
  fill_foot(t);
  format->writeShowTable(file, 0);
  Begin_Print_Progress("", 20);
  write_spans(t);
  End_Print_Progress(0.0);
  refine_extremes(t, count);
  fill_foot(t);
  format->writeEndOfText(file);
  return 1;
}

}  // namespace

int writeLineValueTable(std::FILE* file, TableFormat* format, ValueKeyList ids,
                        FEViewPart* part, NodeGetter nodeGetter, const LineTableParams* params,
                        LineWalkHook hook, void* writerArg, void* callbackData) {
  return line_table(file, format, ids, part, nodeGetter, params, hook, writerArg, callbackData,
                    false);
}

int writeLineValueTablePaired(std::FILE* file, TableFormat* format, ValueKeyList ids,
                              FEViewPart* part, NodeGetter nodeGetter,
                              const LineTableParams* params, LineWalkHook hook,
                              void* writerArg, void* callbackData) {
  return line_table(file, format, ids, part, nodeGetter, params, hook, writerArg, callbackData,
                    true);
}

int writeOwnerHeading(std::FILE* file, const TableFormat* format, const Geometric* owner) {
  if (file == nullptr || owner == nullptr || owner->number() <= 0) return 1;
  char type[81] = "";
  if (owner->typeNameText(type, sizeof type) == nullptr || type[0] == '\0') return 1;
  if (format != nullptr && (format->flags & kLineNoOwnerHeading)) return 1;
  char outer[301] = "";
  const Geometric* up = owner->owner();
  if (up != nullptr && up->number() > 0 && up->typeNameText(outer, 298) != nullptr &&
      outer[0] != '\0')
    std::strcat(outer, ": ");
  char label[301] = "";
  owner->labelText(label, sizeof label);
  return std::fprintf(file, " ╬{╬R0xf00} ╬b%s%s%s╬r%s\n"_cp, outer, type,
                      label[0] != '\0' ? ": " : "", label) >= 0
             ? 1
             : 0;
}
