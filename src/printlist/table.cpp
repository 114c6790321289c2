// Table writer (see table.h): column widths, heading lines, row selection, marks, rows,
// the row of sums, footnotes and foot lines of one "#SHOWTABLE" block.
//
// Owns the allocated column count of the last Oli_Alloc_Spalten and the one layout every
// table is worked out in (kept for its room, set anew by each table). The caller's
// descriptors and data are only read. Every column's cells and heading fields are its width + 1
// characters wide: a leading blank and the width.
//
// Values are read at the column's stride wherever rows are walked. Marker values (2e100,
// 3e100 and their negatives) never count as extremes; plus and minus infinity do.
#include "printlist/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "base/fatal_exit.h"
#include "base/messages.h"
#include "base/numeric.h"
#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"
#include "printlist/table_internal.h"
#include "printlist/user_text.h"
#include "printlist/writer.h"

namespace {

using table_detail::blanks;
using table_detail::kLongTableFlags;
using table_detail::kTableEndFlags;

// Tables of this many rows or more get the page flags of long tables (the setting's start).
constexpr int kDefaultRowLimit = 100;
int row_limit = kDefaultRowLimit;

int allocated_columns = 0;

using table_detail::Kind;

Kind kind_of(const OliSpalte& c) { return table_detail::kind_of(c.unit); }

const void* item_at(const OliSpalte& c, int row) {
  return table_detail::item_of(c.unit, c.data, row, c.width, c.decimals, c.stride);
}

double value_at(const OliSpalte& c, int row) {
  double v = 0;
  if (const void* p = item_at(c, row)) std::memcpy(&v, p, sizeof v);
  return v;
}

// value_at of a column known to hold numbers: their items are doubles.
double number_at(const OliSpalte& c, int row) {
  double v = 0;
  if (c.data) {
    const std::size_t step = c.stride > 0 ? static_cast<std::size_t>(c.stride) : sizeof v;
    std::memcpy(&v, static_cast<const char*>(c.data) + static_cast<std::size_t>(row) * step,
                sizeof v);
  }
  return v;
}

bool near(double v, double marker, int decimals) {
  return Num_Round(std::fabs(v - marker), decimals) == 0;
}

// Not-available and automatic markers: they never count as extremes.
bool passive_marker(double v) {
  // Below 1e99 in magnitude a value is far from every marker.
  if (!(std::fabs(v) >= 1e99)) return false;
  return near(v, 2e100, 2) || near(v, -2e100, 2) || near(v, 3e100, 2) || near(v, -3e100, 2);
}

// Rows of the extremes of a column over the rows that are on; ties go to the first row.
struct Extremes {
  int min = -1, max = -1, min_abs = -1, max_abs = -1;
};

Extremes extremes_of(const OliSpalte& c, int nrows, const std::vector<char>& on) {
  Extremes e;
  double min = 0, max = 0, min_abs = 0, max_abs = 0;  // the values of the rows in e
  for (int r = 0; r < nrows; ++r) {
    if (!on[r]) continue;
    const double v = number_at(c, r);
    const double a = std::fabs(v);
    // A value that is not a number is no extreme: compared with it, every other value
    // would lose and the mark would fall on the cell that prints as stars.
    if (!(a < 1e99) && (std::isnan(v) || passive_marker(v))) continue;
    if (e.min < 0) {
      // The first value is every extreme.
      e = {r, r, r, r};
      min = max = v;
      min_abs = max_abs = a;
      continue;
    }
    if (v < min) e.min = r, min = v;
    if (v > max) e.max = r, max = v;
    if (a < min_abs) e.min_abs = r, min_abs = a;
    if (a > max_abs) e.max_abs = r, max_abs = a;
  }
  return e;
}

// extremes_of for the value widths alone: only the row of the largest magnitude.
Extremes largest_magnitude_of(const OliSpalte& c, int nrows, const std::vector<char>& on) {
  Extremes e;
  if (!c.data) {
    // Every row reads 0: the first row that is on.
    for (int r = 0; r < nrows && e.max_abs < 0; ++r)
      if (on[r]) e.max_abs = r;
    return e;
  }
  const char* data = static_cast<const char*>(c.data);
  const std::size_t step = c.stride > 0 ? static_cast<std::size_t>(c.stride) : sizeof(double);
  double max_abs = 0;
  for (int r = 0; r < nrows; ++r) {
    if (!on[r]) continue;
    double v;
    std::memcpy(&v, data + static_cast<std::size_t>(r) * step, sizeof v);
    const double a = std::fabs(v);
    // Not a number, or maybe a marker: as extremes_of decides.
    if (!(a < 1e99) && (std::isnan(v) || passive_marker(v))) continue;
    if (e.max_abs < 0 || a > max_abs) e.max_abs = r, max_abs = a;
  }
  return e;
}

// The first and second marked rows of a mark mode.
void mark_rows(int mode, const Extremes& e, int* first, int* second) {
  switch (mode) {
    case 0: break;
    case 2: *second = e.max_abs; break;
    case 3: *first = e.min_abs; *second = e.max_abs; break;
    case -1: *first = e.min; break;
    case -2: *first = e.min_abs; break;
    default: *second = e.max; break;
  }
}

struct Plan {
  Kind kind;
  bool numeric;
  std::string unit_text;
  // Oli_Text_Width_Index of the title and of the unit text, measured once for the width
  // and the heading lines: making them user text replaces bytes by bytes of the same width.
  int title_shown = 0, unit_shown = 0;
  int width = 0;
  int u1 = -1, u2 = -1, b1 = -1, b2 = -1;
  double sum = 0;
  table_detail::CellFormat cells;
  const char* data = nullptr;  // the rows' items, step bytes apart
  std::size_t step = 0;
  // At the first of a run of plain number columns (see PlainColumn): the run's length and
  // where its columns stand in the layout's list; 0 elsewhere.
  int run = 0;
  int run_at = 0;
};

// Blanks, the reset pair, the text of `shown` display characters made user text and blanks
// up to `field`, appended to the line.
void append_heading_field(std::string* line, std::string_view text, int shown, int before,
                          int field, bool reset) {
  line->append(static_cast<std::size_t>(std::max(before, 0)), ' ');
  if (reset) line->append("\xCEr");
  const std::size_t from = line->size();
  line->append(text);
  Oli_User_Text_In_Place(line->data() + from, line->data() + line->size());
  line->append(static_cast<std::size_t>(std::max(field - before - shown, 0)), ' ');
}

// A title or unit of `shown` display characters placed over its column: centred, but over
// the integer digits of a number column.
int centred_start(int shown, int width, int decimals) {
  int before = static_cast<int>(std::round((width - shown) / 2.0));
  if (decimals >= 1 && before + shown < width - decimals) before = width - decimals - shown;
  return std::max(before, 0);
}

void select_rows(int ncols, int nrows, const OliSpalte* columns, const int* row_on,
                 unsigned flags, int mark_column, std::vector<char>* rows_on) {
  std::vector<char>& on = *rows_on;
  on.assign(static_cast<std::size_t>(nrows), 1);
  if (flags & (kTabCharacteristicRows | kTabExtremeRows)) {
    std::fill(on.begin(), on.end(), 0);
    const std::vector<char> all(static_cast<std::size_t>(nrows), 1);
    for (int c = 0; c < ncols; ++c) {
      if (!Oli_Spalte_Is_Numeric(&columns[c])) continue;
      const Extremes e = extremes_of(columns[c], nrows, all);
      if (e.min >= 0) on[e.min] = 1;
      if (e.max >= 0) on[e.max] = 1;
    }
  }
  if (flags & kTabCharacteristicRows) {
    on.front() = on.back() = 1;
    for (int c = 0; c < ncols; ++c) {
      const OliSpalte& col = columns[c];
      if (!Oli_Spalte_Is_Numeric(&col)) continue;
      const auto v = [&](int r) { return Num_Round(number_at(col, r), col.decimals); };
      for (int i = 1; i + 1 < nrows; ++i) {
        const double d1 = v(i) - v(i - 1), d2 = v(i + 1) - v(i);
        if (d1 != 0 && d2 != 0 && ((d1 < 0) != (d2 < 0))) on[i] = 1;
      }
      for (int i = 1; i < nrows; ++i)
        if (v(i) != 0 && v(i - 1) != 0 && ((v(i) < 0) != (v(i - 1) < 0))) on[i - 1] = on[i] = 1;
      // Two rows at the same mark (e.g. the same depth) with different values are a jump
      // of the column: both of its sides are kept.
      if (mark_column >= 0 && mark_column < ncols) {
        const OliSpalte& mark = columns[mark_column];
        const auto m = [&](int r) { return Num_Round(value_at(mark, r), mark.decimals); };
        for (int i = 1; i < nrows; ++i)
          if (m(i) == m(i - 1) && v(i) != v(i - 1)) on[i - 1] = on[i] = 1;
      }
    }
  }
  if (row_on)
    for (int r = 0; r < nrows; ++r)
      if (row_on[r] == 0) on[r] = 0;
}

double column_sum(const OliSpalte& c, int nrows) {
  double sum = 0;
  for (int r = 0; r < nrows; ++r) {
    const double v = number_at(c, r);
    if (near(v, 2e100, 3)) return 2e100;
    if (near(v, -2e100, 3) || near(v, -3e100, 3) || near(v, 3e100, 3)) continue;
    sum += c.factor * v;
  }
  return sum;
}

// The cell chosen by the extreme selector, and how it is marked.
struct Selected {
  int column = -1, row = -1;
  bool bold = false;
};

Selected select_extreme(int x, int ncols, const OliSpalte* columns,
                        const std::vector<Extremes>& extremes) {
  Selected s;
  if (x == 0) return s;
  if (x >= 1 && x <= ncols) {
    if (Oli_Spalte_Is_Numeric(&columns[x - 1]) && extremes[x - 1].max >= 0)
      s = {x - 1, extremes[x - 1].max, false};
    return s;
  }
  if (x <= -1 && x >= -ncols) {
    if (Oli_Spalte_Is_Numeric(&columns[-x - 1]) && extremes[-x - 1].min >= 0)
      s = {-x - 1, extremes[-x - 1].min, false};
    return s;
  }
  const bool largest = x > 0;
  for (int c = 0; c < ncols; ++c) {
    if (!Oli_Spalte_Is_Numeric(&columns[c])) continue;
    const int r = largest ? extremes[c].max : extremes[c].min;
    if (r < 0) continue;
    const double v = value_at(columns[c], r);
    if (s.column < 0 || (largest ? v > value_at(columns[s.column], s.row)
                                 : v < value_at(columns[s.column], s.row)))
      s = {c, r, false};
  }
  s.bold = x == 999 || x == 999999 || x == -999;
  return s;
}

// Shown in a box before the program ends: a caller asked for more columns than it
// allocated, so its descriptors cannot be trusted.
[[noreturn]] void end_with_too_few_columns() {
  Msg_Printf_Mode(kMsgBox, "%s",
                  "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert! -> "
                  "Programmabbruch");
  Fatal_Exit(EXIT_FAILURE);
}

// What the writer works out before it writes: per column its plan, the rows that are on,
// the cell picked by the extreme selector, and the heading lines; and the room it writes
// the head and the rows in.
struct Layout {
  int ncols = 0, nrows = 0;
  const OliSpalte* columns = nullptr;
  unsigned flags = 0;
  int selector = 0;
  std::vector<char> on;
  std::vector<Plan> plan;
  Selected selected;
  bool any_sum = false;
  bool any_group = false;
  std::string group_line, title_line, unit_line;
  std::vector<Extremes> extremes;
  std::vector<int> rows;  // the rows written, in output order
  std::vector<table_detail::PlainColumn> plain;  // the columns of the runs
  std::string head, cell;
  std::vector<char> line;  // a row's text
};

// One layout for every table: the lists write tens of thousands of tables, and its
// vectors and strings keep their room from one to the next. Each table sets every field
// before it reads it.
Layout scratch;

void reset(Layout* t) {
  t->any_sum = t->any_group = false;
  t->group_line.clear();
  t->title_line.clear();
  t->unit_line.clear();
  t->rows.clear();
  t->plain.clear();
  t->head.clear();
}

// A column whose every cell is its number alone: no mark can fall on it, no row of it is
// bold and it has no footnotes.
bool plain_column(const Layout& t, int c) {
  const OliSpalte& col = t.columns[c];
  const Plan& p = t.plan[c];
  return p.kind == Kind::kNumber && p.data && !col.footnoteKeys && !col.boldRows &&
         p.u1 < 0 && p.u2 < 0 && p.b1 < 0 && p.b2 < 0 && t.selected.column != c &&
         p.width <= 255;
}

// The runs of plain columns, found once for all rows of the table.
void find_runs(Layout* t) {
  for (int c = 0; c < t->ncols;) {
    if (!plain_column(*t, c)) {
      ++c;
      continue;
    }
    Plan& first = t->plan[c];
    first.run_at = static_cast<int>(t->plain.size());
    for (; c < t->ncols && plain_column(*t, c); ++c) {
      const Plan& p = t->plan[c];
      t->plain.push_back({p.data, p.step, t->columns[c].factor, p.width,
                          t->columns[c].decimals, p.cells.square_centimetres});
      ++first.run;
    }
  }
}

void plan_columns(Layout* t) {
  std::vector<Extremes>& extremes = t->extremes;
  extremes.assign(static_cast<std::size_t>(t->ncols), Extremes{});
  t->plan.assign(static_cast<std::size_t>(t->ncols), Plan{});
  const int label_width = table_detail::longest_label_width();
  for (int c = 0; c < t->ncols; ++c) {
    const OliSpalte& col = t->columns[c];
    Plan& p = t->plan[c];
    p.cells = table_detail::cell_format(col.unit, label_width);
    p.kind = p.cells.kind;
    p.numeric = p.kind == Kind::kNumber;
    p.data = static_cast<const char*>(col.data);
    p.step = table_detail::item_step(p.kind, col.width, col.decimals, col.stride);
    if (p.kind == Kind::kText || p.kind == Kind::kBar)
      p.unit_text = std::strlen(col.unit) > 4 ? col.unit + 4 : "";
    else if (p.numeric)
      p.unit_text = col.unit;
    p.title_shown = Oli_Text_Width_Index(col.title);
    p.unit_shown = Oli_Text_Width_Index(p.unit_text.c_str());
    if (!p.numeric) continue;
    // The extremes serve the marks, the extreme selector and the value widths; a column
    // of a table that uses none of them is not searched.
    if (col.markMode1 != 0 || col.markMode2 != 0 || t->selector != 0)
      extremes[c] = extremes_of(col, t->nrows, t->on);
    else if (t->flags & kTabValueWidths)
      extremes[c] = largest_magnitude_of(col, t->nrows, t->on);
    mark_rows(col.markMode1, extremes[c], &p.u1, &p.u2);
    mark_rows(col.markMode2, extremes[c], &p.b1, &p.b2);
    if (col.sumFlag) {
      p.sum = column_sum(col, t->nrows);
      t->any_sum = true;
    }
  }
  t->selected = select_extreme(t->selector, t->ncols, t->columns, extremes);

  for (int c = 0; c < t->ncols; ++c) {
    const OliSpalte& col = t->columns[c];
    Plan& p = t->plan[c];
    p.width = col.width;
    if (!(t->flags & kTabFieldWidths)) {
      const int title = p.title_shown + (c > 0 ? 1 : 0);
      const int unit = p.unit_text.empty() ? 1 : p.unit_shown + 1;
      p.width = std::max({p.width, title, unit});
    }
    if ((t->flags & kTabValueWidths) && p.numeric && extremes[c].max_abs >= 0) {
      const std::string v = table_detail::number_field(value_at(col, extremes[c].max_abs),
                                                       col.factor, 0, col.decimals, false);
      p.width = std::max(p.width, MT_String_Length(v.c_str()) + 1);
    }
    if (col.footnoteKeys) p.width += label_width;
  }
}

// Group line, title line and unit line. Every column gives a field of its width + 1, also
// the columns before the first group, so that a group heading stands over its columns.
void build_heading_lines(Layout* t) {
  for (int c = 0; c < t->ncols; ++c) {
    const OliSpalte& col = t->columns[c];
    const int w = t->plan[c].width;
    const char* const group = col.groupHeading;
    if (*group && std::strcmp(group, "=") != 0) {
      int span = w;
      for (int k = c + 1; k < t->ncols && std::strcmp(t->columns[k].groupHeading, "=") == 0; ++k)
        span += t->plan[k].width + 1;
      // Made user text in the line: that keeps its width.
      const int shown = Oli_Text_Width_Index(group);
      const int before = static_cast<int>(std::round((span - shown) / 2.0));
      append_heading_field(&t->group_line, group, shown, std::max(before, 0), span + 1, true);
      t->any_group = true;
    } else if (!*group) {
      t->group_line.append(static_cast<std::size_t>(std::max(w + 1, 0)), ' ');
    }

    std::string_view title = col.title;
    const bool left = !title.empty() && title[0] == '-';
    const bool right = !title.empty() && title[0] == '+';
    // The sign in front is a plain character of the title's width.
    if (left || right) title.remove_prefix(1);
    const int shown = t->plan[c].title_shown - (left || right ? 1 : 0);
    const int before = left    ? 1
                       : right ? std::max(w + 1 - shown, 0)
                               : centred_start(shown, w, col.decimals);
    append_heading_field(&t->title_line, title, shown, before, w + 1, true);

    const std::string& unit = t->plan[c].unit_text;
    if (unit.empty()) {
      t->unit_line.append(static_cast<std::size_t>(std::max(w + 1, 0)), ' ');
    } else {
      const int unit_shown = t->plan[c].unit_shown;
      append_heading_field(&t->unit_line, unit, unit_shown,
                           centred_start(unit_shown, w, col.decimals), w + 1, false);
    }
  }
}

// " %d" of printf.
void append_int(std::string* out, int n) {
  char digits[16];
  digits[0] = ' ';
  const auto end = std::to_chars(digits + 1, digits + sizeof digits, n).ptr;
  out->append(digits, static_cast<std::size_t>(end - digits));
}

// " %f" of printf: a tab stop is a whole number of characters.
void append_fixed(std::string* out, double value) {
  // A sum of whole column widths: its "%f" is its integer and six zeros; a minus zero
  // keeps its sign through formatFixed.
  if (std::fabs(value) < 1e9 && value == static_cast<int>(value) &&
      !(value == 0 && std::signbit(value))) {
    append_int(out, static_cast<int>(value));
    out->append(".000000");
    return;
  }
  char digits[340];
  digits[0] = ' ';
  const char* end = formatFixed(digits + 1, value, 6);
  out->append(digits, static_cast<std::size_t>(end - digits));
}

// " text\n", as far as the text's first null character.
void append_line(std::string* out, const std::string& text) {
  out->push_back(' ');
  out->append(text.c_str());
  out->push_back('\n');
}

// The block's head is assembled in one string and written at once.
void write_header(std::FILE* file, Layout* layout, const int* title_counts,
                  const char* const* title_lines) {
  const Layout& t = *layout;
  if (!(t.flags & kTabNoPositionMoves)) OLI_setYPositionCM(file, 1, 0.1f);
  std::string& head = layout->head;
  head = "#SHOWTABLE\n";
  int titles = 0;
  if (title_counts && title_lines)
    for (int k = 0; k < 3; ++k) titles += std::max(title_counts[k], 0);
  if (titles > 0) {
    for (int k = 0; k < 3; ++k) append_int(&head, title_counts[k]);
    head.push_back('\n');
    for (int i = 0; i < titles; ++i)
      append_line(&head, Oli_User_Text(title_lines[i] ? title_lines[i] : ""));
  } else {
    head += " 0 0 0\n";
  }

  int tabs = 0;
  for (int c = 0; c + 1 < t.ncols; ++c)
    if (t.columns[c].tabStop) ++tabs;
  if (t.flags & kTabNoUnitLine) {
    append_int(&head, t.any_group ? 2 : 1);
    head += " 0 -1 -1";
  } else {
    append_int(&head, (t.any_group ? 1 : 0) + 1);
    head += " 1 -1 -1";
  }
  append_int(&head, tabs);
  if (t.flags & kTabTrailingNumbers) head += " 0 0 0 0 0 0 0 2";
  head.push_back('\n');

  // Tab stops, cumulative; the inside of a group adds its width only after the group.
  if (t.ncols > 1) {
    double total = 0, pending = 0;
    for (int c = 0; c + 1 < t.ncols; ++c) {
      if (std::strcmp(t.columns[c + 1].groupHeading, "=") == 0) {
        pending += t.plan[c].width + 1;
      } else {
        total += pending + t.plan[c].width + 1;
        pending = 0;
      }
      if (t.columns[c].tabStop) append_fixed(&head, total);
    }
    head.push_back('\n');
  }
  if (t.any_group) append_line(&head, t.group_line);
  append_line(&head, t.title_line);
  if (!(t.flags & kTabNoUnitLine)) append_line(&head, t.unit_line);
  Write_If_File(file, head);
}

// The rows written, in output order.
void output_rows(Layout* layout) {
  const Layout& t = *layout;
  int numeric_columns = 0;
  for (const Plan& p : t.plan) numeric_columns += p.numeric ? 1 : 0;
  std::vector<int>& rows = layout->rows;
  for (int i = 0; i < t.nrows; ++i) {
    const int r = (t.flags & kTabReverse) ? t.nrows - 1 - i : i;
    if (!t.on[r]) continue;
    if ((t.flags & kTabSkipZeroRows) && numeric_columns > 0) {
      bool all_zero = true;
      for (int c = 0; c < t.ncols && all_zero; ++c)
        if (t.plan[c].numeric && Num_Round(number_at(t.columns[c], r), t.columns[c].decimals) != 0)
          all_zero = false;
      if (all_zero) continue;
    }
    rows.push_back(r);
  }
}

void write_rows(std::FILE* file, Layout* layout, const int* row_rule,
                const int* row_separators) {
  output_rows(layout);
  find_runs(layout);
  const Layout& t = *layout;
  const std::vector<int>& rows = t.rows;
  std::vector<char>& line = layout->line;
  std::string& cell = layout->cell;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = rows[i];
    std::size_t size = 0;
    bool any_cell_text = false;  // a cell not written directly, which may hold a null
    for (int c = 0; c < t.ncols; ++c) {
      const OliSpalte& col = t.columns[c];
      const Plan& p = t.plan[c];
      if (p.run > 0) {
        const std::size_t room = static_cast<std::size_t>(p.run) * table_detail::kNumberCellRoom;
        if (line.size() < size + room) line.resize(2 * (size + room));
        size = static_cast<std::size_t>(
            table_detail::write_plain_cells(line.data() + size, &t.plain[p.run_at], p.run, r) -
            line.data());
        c += p.run - 1;
        continue;
      }
      int underline = 0, bold = 0;
      if (p.kind != Kind::kText) {
        const bool picked = t.selected.column == c && t.selected.row == r;
        underline = r == p.u1 || r == p.u2 || (picked && !t.selected.bold);
        bold = r == p.b1 || r == p.b2 || (picked && t.selected.bold) ||
               (col.boldRows && col.boldRows[r]);
      }
      const void* item = p.data ? p.data + static_cast<std::size_t>(r) * p.step : nullptr;
      if (line.size() < size + table_detail::kNumberCellRoom)
        line.resize(2 * (size + table_detail::kNumberCellRoom));
      // Text cells of the rows' own width are written in place too; a text with mark-up
      // goes the general way.
      if (p.kind == Kind::kText && !col.footnoteKeys && col.width >= col.decimals) {
        const std::size_t room = static_cast<std::size_t>(std::max(p.width, 0)) + 2;
        if (line.size() < size + room) line.resize(2 * (size + room));
        if (char* end = table_detail::write_text_cell(line.data() + size,
                                                      static_cast<const char*>(item), p.width)) {
          size = static_cast<std::size_t>(end - line.data());
          continue;
        }
      }
      // The numbers of the tables by the million are written in place; every other cell
      // is made as a text of its own and copied.
      if (p.kind == Kind::kNumber && !col.footnoteKeys) {
        double value = 0;
        if (item) std::memcpy(&value, item, sizeof value);
        if (table_detail::marker_text(value) == nullptr) {
          size = static_cast<std::size_t>(
              table_detail::write_number_cell(line.data() + size, p.cells, value, p.width,
                                              col.decimals, col.factor, underline, bold) -
              line.data());
          continue;
        }
      }
      cell.clear();
      table_detail::append_cell(&cell, p.cells, item, r, p.width, col.width, col.decimals,
                                col.factor, underline, bold,
                                col.footnoteKeys ? &col.footnoteKeys[r] : nullptr);
      if (line.size() < size + cell.size() + 1) line.resize(2 * (size + cell.size() + 1));
      std::memcpy(line.data() + size, cell.data(), cell.size());
      size += cell.size();
      any_cell_text = true;
    }
    // As far as its first null character, as a C string is written.
    if (any_cell_text)
      if (const void* null = std::memchr(line.data(), '\0', size))
        size = static_cast<std::size_t>(static_cast<const char*>(null) - line.data());
    const bool separator = row_separators && row_separators[i];
    const bool rule = row_rule && row_rule[r] && i + 1 < rows.size();
    // A row without rules goes out with its line end in one write.
    if (!separator && !rule) {
      if (line.size() < size + 1) line.resize(size + 1);
      line[size] = '\n';
      Write_If_File(file, {line.data(), size + 1});
      continue;
    }
    Write_If_File(file, {line.data(), size});
    if (separator) std::fprintf(file, "\n \xCE{\xCEL 0 -1 -1 %f %f }", 0.5, 0.5);
    if (rule) std::fprintf(file, " \xCE{\xCEL 0 -1 -1 %f %f }", 1.0, 1.0);
    Write_If_File(file, "\n");
  }
}

// The row of sums; the first column without a sum carries the sum sign 0xB2.
void write_sums(std::FILE* file, const Layout& t) {
  bool sign_set = false;
  for (int c = 0; c < t.ncols; ++c) {
    const OliSpalte& col = t.columns[c];
    const Plan& p = t.plan[c];
    std::string field;
    if (p.numeric && col.sumFlag) {
      field = table_detail::number_field(p.sum, 1, p.width, col.decimals,
                                         p.unit_text.find("cm\xCE/2") != std::string::npos);
    } else {
      field = blanks(p.width);
      if (!sign_set && !field.empty()) {
        const std::size_t last = field.size() - 1;
        field[p.kind == Kind::kRowNumber ? last : std::min<std::size_t>(1, last)] = '\xB2';
        sign_set = true;
      }
    }
    std::fprintf(file, " %s", field.c_str());
  }
  std::fprintf(file, " \xCE{\xCEL 0 -1 -1 %f %f }\n", 0.0, 0.0);
}

void write_end(std::FILE* file, unsigned flags, int nfoot, const char* const* foot_lines) {
  std::fprintf(file, "#END_OF_TEXT\n");
  if (!(flags & kTabNoPositionMoves)) OLI_setYPositionCM(file, 1, -0.4f);
  const auto& notes = table_detail::footnotes();
  if (!notes.empty()) {
    OLI_reserveSpaceCM(file, static_cast<float>(notes.size() * kOliSmallLine));
    OLI_setYPositionCM(file, 1, -0.114f);
    for (const table_detail::Footnote& f : notes)
      if (f.uses > 0) Oli_Line(file, "\xCE/%s\xCEr %s", f.label.c_str(), f.text.c_str());
    OLI_setYPositionCM(file, 1, 0.228f);
    OLI_setMarginsCM(file, 1, static_cast<float>(Oli_Get_Left_Margin()),
                     static_cast<float>(Oli_Get_Right_Margin()));
  }
  if (nfoot > 0 && foot_lines) {
    OLI_reserveSpaceCM(file, static_cast<float>(nfoot * kOliSmallLine));
    OLI_setYPositionCM(file, 1, -0.19f);
    for (int i = 0; i < nfoot; ++i) Oli_Line(file, "%s", foot_lines[i] ? foot_lines[i] : "");
    OLI_setYPositionCM(file, 1, 0.19f);
  }
}

}  // namespace

OliSpalte* Oli_Alloc_Spalten(int n, std::vector<OliSpalte>* columns) {
  n = std::max(n, 0);
  columns->assign(static_cast<std::size_t>(n), OliSpalte{});
  allocated_columns = n;
  return columns->data();
}

int Oli_Spalte_Is_Numeric(const OliSpalte* column) {
  return column && kind_of(*column) == Kind::kNumber ? 1 : 0;
}

int Oli_Text_Width_Index(const char* text) {
  if (!text) return 0;
  int indexed = 0;
  bool in_index = false;
  for (const char* p = text; *p; ++p) {
    if (*p == '\xCE' && p[1]) {
      ++p;
      if (*p == '/' || *p == '\\') in_index = true;
      else if (*p == 'r') in_index = false;
      continue;
    }
    if (in_index) ++indexed;
  }
  return MT_String_Length(text) - static_cast<int>(0.2 * indexed);
}

void Oli_Reset_Table_State() {
  allocated_columns = 0;
  row_limit = kDefaultRowLimit;
  Oli_Reset_Footnotes();
}

void Oli_Set_Table_Row_Limit(int n) { row_limit = n; }

int table_detail::write_table(std::FILE* file, int ncols, int nrows, const OliSpalte* columns,
                              const int* row_on, const int* row_rule, int x, unsigned flags,
                              const int* title_counts, const char* const* title_lines,
                              int nfoot, const char* const* foot_lines, const Extras& extras) {
  const unsigned low = flags & 0xFFFF;
  int result = 0;
  if (file && ncols >= 1 && nrows >= 1 && columns) {
    if (ncols > allocated_columns) end_with_too_few_columns();
    if (flags & kTabPageFlagsBefore) result = OLI_setFlags(file, kTableEndFlags);
    else if ((low & kTabPageFlags) || nrows >= row_limit)
      result = OLI_setFlags(file, kLongTableFlags);

    Layout& t = scratch;
    reset(&t);
    t.ncols = ncols;
    t.nrows = nrows;
    t.columns = columns;
    t.flags = low;
    t.selector = x;
    select_rows(ncols, nrows, columns, row_on, low, extras.mark_column, &t.on);
    plan_columns(&t);
    build_heading_lines(&t);
    write_header(file, &t, title_counts, title_lines);
    write_rows(file, &t, row_rule, extras.row_separators);
    if (t.any_sum) write_sums(file, t);
    write_end(file, low, nfoot, foot_lines);
  }
  if (low & kTabPageFlags) result = OLI_setFlags(file, kTableEndFlags);
  return result;
}

int OliTabelle(std::FILE* file, int ncols, int nrows, const OliSpalte* columns,
               const int* row_on, const int* row_rule, int x, unsigned flags,
               const int* title_counts, const char* const* title_lines, int nfoot,
               const char* const* foot_lines) {
  return table_detail::write_table(file, ncols, nrows, columns, row_on, row_rule, x, flags,
                                   title_counts, title_lines, nfoot, foot_lines, {});
}
