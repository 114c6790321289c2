// Graphics and tree library: a shown table written back into a print list (see
// table_sheet.h). Owns no state.
#include <string>

#include "platform/grft/table_sheet.h"

namespace {

constexpr char kMark = '\xCE';

// The mark-up pair of each style bit, in the order the reader knows them.
struct Attribute {
  char pair;
  unsigned bit;
};
constexpr Attribute kAttributes[] = {
    {'b', kOliBold},    {'u', kOliUnderline}, {'H', kOliHeading},
    {'/', kOliRaised},  {'\\', kOliLowered},  {'_', kOliEmphasis},
};

std::string markup_of(const OliTextLine& line) {
  std::string out = " ";
  unsigned current = 0;
  for (const OliRun& run : line.runs) {
    // The style switch goes before the tab mark: a switch after it would end a run there.
    if (run.style != current) {
      // Attributes only add up; dropping one needs the reset first.
      if ((current & ~run.style) != 0) {
        out += kMark;
        out += 'r';
        current = 0;
      }
      for (const Attribute& a : kAttributes)
        if ((run.style & a.bit) && !(current & a.bit)) {
          out += kMark;
          out += a.pair;
        }
      current = run.style;
    }
    if (run.tab) {
      out += kMark;
      out += 't';
    }
    out += run.text;
  }
  if (current != 0) {
    out += kMark;
    out += 'r';
  }
  for (const OliInlineObject& object : line.objects) {
    out += kMark;
    out += '{';
    out += object.kind;
    char number[40];
    for (double v : object.values) {
      std::snprintf(number, sizeof number, " %.17g", v);
      out += number;
    }
    out += '}';
  }
  return out + "\n";
}

bool put(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

bool put_lines(std::FILE* file, const std::vector<OliTextLine>& lines) {
  for (const OliTextLine& line : lines)
    if (!put(file, markup_of(line))) return false;
  return true;
}

}  // namespace

int printOLITable(std::FILE* file, const OLITable* table) {
  if (file == nullptr || table == nullptr) return 0;
  const OliTable& t = table->table;
  char line[200];
  std::snprintf(line, sizeof line, "\n#SHOWTABLE\n %zu %zu %zu\n", t.titles[0].size(),
                t.titles[1].size(), t.titles[2].size());
  if (!put(file, line)) return 0;
  for (const auto& block : t.titles)
    if (!put_lines(file, block)) return 0;
  // Headings, units, -1 -1 (the block ends with its end line), tab stops, five plain
  // layout numbers, the foot lines as one block, no trailer.
  std::snprintf(line, sizeof line, " %zu %zu -1 -1 %zu 0 0 0 0 0 %zu 0 0\n", t.headings.size(),
                t.units.size(), t.tabs.size(), t.foot.size());
  if (!put(file, line)) return 0;
  if (!t.tabs.empty()) {
    std::string tabs;
    for (double v : t.tabs) {
      std::snprintf(line, sizeof line, " %.17g", v);
      tabs += line;
    }
    if (!put(file, tabs + "\n")) return 0;
  }
  if (!put_lines(file, t.headings) || !put_lines(file, t.units) || !put_lines(file, t.body) ||
      !put_lines(file, t.foot) || !put(file, "#END_OF_TEXT\n"))
    return 0;
  return std::ferror(file) ? 0 : 1;
}
