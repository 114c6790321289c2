// Table writer (see table.h): the forms built on it or beside it. The options wrapper
// passes one record to the writer, the transposed table writes one line per quantity,
// and the combination table lists load combinations as factored sums of load cases.
//
// No state of its own: the combination texts are built from the caller's record each
// time they are asked for.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"
#include "printlist/table.h"
#include "printlist/table_internal.h"
#include "printlist/writer.h"

namespace {

using table_detail::blanks;
using table_detail::kLongTableFlags;
using table_detail::kTableEndFlags;

// A raised dot: the multiplication sign between a factor and what it factors.
constexpr const char* kTimes = "\xCE/.\xCEr";

// Combinations beyond this count make the table long enough for the page flags.
constexpr int kShortCombinationTable = 10;
// Width of the name and design-situation columns, and the widest sum text.
constexpr int kNameWidth = 30;
constexpr int kMaxSumWidth = 75;

std::string padded(const std::string& text, int width) {
  return text + blanks(width - MT_String_Length(text.c_str()));
}

// The array when it covers every row, else null (not given).
const int* rows_of(const std::vector<int>& v, int nrows) {
  return static_cast<int>(v.size()) >= nrows && nrows > 0 ? v.data() : nullptr;
}

// Fixed-length text rows for a text column: each text cut to width - 1 bytes.
std::vector<char> text_rows(const std::vector<std::string>& texts, int width) {
  std::vector<char> rows(texts.size() * static_cast<std::size_t>(width), '\0');
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i].copy(rows.data() + i * static_cast<std::size_t>(width),
                  static_cast<std::size_t>(width - 1));
  return rows;
}

void set_text(char* field, std::size_t size, const char* text) {
  std::snprintf(field, size, "%s", text);
}

}  // namespace

// Options wrapper --------------------------------------------------------------------------

void Oli_Init_Table_Options(OliTableOptions* options, int nrows) {
  const std::size_t n = static_cast<std::size_t>(std::max(nrows, 0));
  *options = OliTableOptions{};
  options->rowOn.assign(n, 1);
  options->rowRule.assign(n, 0);
  options->rowSeparator.assign(n, 0);
}

void Oli_Free_Table_Options(OliTableOptions* options) { *options = OliTableOptions{}; }

int Oli_Table_With_Options(std::FILE* file, int ncols, int nrows, const OliSpalte* columns,
                           const OliTableOptions& options) {
  std::vector<const char*> foot;
  for (const std::string& line : options.footLines) foot.push_back(line.c_str());
  table_detail::Extras extras;
  extras.row_separators = rows_of(options.rowSeparator, nrows);
  extras.mark_column = options.markColumn;
  return table_detail::write_table(
      file, ncols, nrows, columns, rows_of(options.rowOn, nrows),
      rows_of(options.rowRule, nrows), 0, options.flags, nullptr, nullptr,
      static_cast<int>(foot.size()), foot.empty() ? nullptr : foot.data(), extras);
}

// Transposed table -------------------------------------------------------------------------

void Oli_Transposed_Table(std::FILE* file, int nquantities, int nvalues,
                          const OliQuantity* quantities) {
  if (!file || nquantities < 1 || nvalues < 1 || !quantities) return;
  std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(nquantities));
  int longest_name = 0, longest_unit = 0, widest_cell = 0;
  for (int q = 0; q < nquantities; ++q) {
    const OliQuantity& k = quantities[q];
    longest_name = std::max(longest_name, MT_String_Length(k.name.c_str()));
    longest_unit = std::max(longest_unit, MT_String_Length(k.unit.c_str()));
    for (int j = 0; j < nvalues; ++j) {
      const void* item =
          table_detail::item_of(k.kind.c_str(), k.data, j, k.width, k.decimals, -1);
      cells[q].push_back(Oli_Format_Cell_Old(k.kind.c_str(), item, j, k.width, k.width,
                                             k.decimals, k.factor, 0));
      // The cell's own width, without its leading blank.
      widest_cell = std::max(widest_cell, MT_String_Length(cells[q].back().c_str()) - 1);
    }
  }

  OLI_setYPositionCM(file, 1, 0.1f);
  std::fprintf(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", nvalues + 1);
  double tab = longest_name + 1;
  std::fprintf(file, " %f", tab);
  tab = longest_name + longest_unit + 3;
  std::fprintf(file, " %f", tab);
  for (int j = 1; j < nvalues; ++j) {
    tab += widest_cell + 1;
    std::fprintf(file, " %f", tab);
  }
  std::fprintf(file, "\n");

  for (int q = 0; q < nquantities; ++q) {
    const OliQuantity& k = quantities[q];
    const bool bar = table_detail::kind_of(k.kind.c_str()) == table_detail::Kind::kBar;
    const std::string name = bar ? "\xCEu\xCE" "b" + k.name + "\xCEr\xCEu"
                                 : "\xCE" "b" + k.name + "\xCEr";
    const std::string unit = bar ? "" : k.unit + "\xCEr";
    std::fprintf(file, " %s ", padded(name, longest_name).c_str());
    std::fprintf(file, " %s", padded(unit, longest_unit).c_str());
    for (const std::string& cell : cells[q]) std::fputs(cell.c_str(), file);
    if (q + 1 < nquantities) Oli_Inline_HLine(file, 1);
    std::fprintf(file, "\n");
  }
  std::fprintf(file, "#END_OF_TEXT\n");
  OLI_setYPositionCM(file, 1, -0.4f);
}

// Combination table ------------------------------------------------------------------------

void Oli_Init_Combination_Table(OliCombinationTable* table, int n, int m) {
  n = std::max(n, 0);
  m = std::max(m, 0);
  *table = OliCombinationTable{};
  table->loadCases = n;
  table->combinations = m;
  for (int k = 1; k <= n; ++k) table->numbers.push_back(k);
  const std::vector<double> ones(static_cast<std::size_t>(n), 1.0);
  table->factors1.assign(static_cast<std::size_t>(m), ones);
  table->factors2.assign(static_cast<std::size_t>(m), ones);
  table->names.assign(static_cast<std::size_t>(m), "");
}

void Oli_Free_Combination_Table(OliCombinationTable* table) { *table = OliCombinationTable{}; }

std::string Oli_Combination_Text(const OliCombinationTable& table, int i) {
  if (i < 0 || i >= table.combinations || i >= static_cast<int>(table.factors1.size()) ||
      i >= static_cast<int>(table.factors2.size()))
    return "???";
  const std::vector<double>& f1 = table.factors1[static_cast<std::size_t>(i)];
  const std::vector<double>& f2 = table.factors2[static_cast<std::size_t>(i)];
  const int n = std::min({table.loadCases, static_cast<int>(f1.size()),
                          static_cast<int>(f2.size()), static_cast<int>(table.numbers.size())});
  const auto name = [&](int k) {
    const int number = table.numbers[static_cast<std::size_t>(k)];
    return table.loadCaseName ? table.loadCaseName(number) : "Lf" + std::to_string(number);
  };
  // Factor pairs compare as they are printed, to two decimals.
  const auto same = [&](int a, int b) {
    return Num_Round(f1[a], 2) == Num_Round(f1[b], 2) && Num_Round(f2[a], 2) == Num_Round(f2[b], 2);
  };
  const auto listed = [&](int k) { return f1[k] != 0 && f2[k] != 0; };

  std::vector<char> done(static_cast<std::size_t>(std::max(n, 0)), 0);
  std::string text;
  for (int k = 0; k < n; ++k) {
    if (done[k] || !listed(k)) continue;
    std::vector<int> group;
    for (int j = k; j < n; ++j)
      if (!done[j] && listed(j) && same(k, j)) {
        group.push_back(j);
        done[j] = 1;
      }
    std::string factors;
    for (const double f : {f1[k], f2[k]}) {
      if (Num_Round(f, 2) == 1) continue;
      char factor[64];
      std::snprintf(factor, sizeof factor, "%.2f", f);
      factors += factor;
      factors += kTimes;
    }
    // Parentheses bind the common factors; unfactored load cases are a plain sum.
    const bool gathered = group.size() > 1 && !factors.empty();
    std::string members;
    for (std::size_t g = 0; g < group.size(); ++g) members += (g > 0 ? "+" : "") + name(group[g]);
    text += factors + (gathered ? "(" + members + ")" : members) + "+";
  }
  if (!text.empty()) text.pop_back();
  return text;
}

void Oli_Combination_Table(std::FILE* file, const OliCombinationTable& table) {
  const int m = table.combinations;
  if (!file || m < 1) return;
  std::vector<std::string> sums, names, situations;
  int longest = 0;
  for (int i = 0; i < m; ++i) {
    sums.push_back(Oli_Combination_Text(table, i));
    longest = std::max(longest, static_cast<int>(sums.back().size()));
    names.push_back(i < static_cast<int>(table.names.size()) ? table.names[i] : "");
    situations.push_back(table.situation ? table.situation(i) : "???");
  }
  const int sum_width = std::min(longest + 1, kMaxSumWidth);
  const std::vector<char> name_rows = text_rows(names, kNameWidth);
  const std::vector<char> situation_rows = text_rows(situations, kNameWidth);
  const std::vector<char> sum_rows = text_rows(sums, sum_width);

  std::vector<OliSpalte> columns;
  const bool with_names = table.noNames == 0, with_situations = table.noSituations == 0;
  const int ncols = 2 + (with_names ? 1 : 0) + (with_situations ? 1 : 0);
  OliSpalte* c = Oli_Alloc_Spalten(ncols, &columns);
  set_text(c->title, sizeof c->title, "LK");
  c->width = 3;
  const auto text_column = [&](OliSpalte* col, const char* title, int width,
                               const std::vector<char>& rows) {
    set_text(col->title, sizeof col->title, title);
    set_text(col->unit, sizeof col->unit, "TXT");
    col->width = width;
    col->data = rows.data();
  };
  if (with_names) text_column(++c, "Bezeichnung", kNameWidth, name_rows);
  if (with_situations) text_column(++c, "Bemessungssit.", kNameWidth, situation_rows);
  text_column(++c, "Faktorisierung", sum_width, sum_rows);

  const bool long_table = m > kShortCombinationTable;
  if (long_table) OLI_setFlags(file, kLongTableFlags);
  // The column line's trailing numbers only where a design situation is shown.
  const unsigned flags = kTabNoUnitLine | (with_situations ? kTabTrailingNumbers : 0u);
  OliTabelle(file, ncols, m, columns.data(), nullptr, nullptr, 0, flags, nullptr, nullptr, 0,
             nullptr);
  if (long_table) OLI_setFlags(file, kTableEndFlags);
}
