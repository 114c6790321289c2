// Graphics and tree library: a shown table written back into a print list (see
// table_sheet.h). Owns no state.
#include <string>

#include "platform/grft/table_sheet.h"

namespace {

bool put(std::FILE* file, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

bool put_lines(std::FILE* file, const std::vector<OliTextLine>& lines) {
  for (const OliTextLine& line : lines)
    if (!put(file, " " + Oli_Markup_Text(line) + "\n")) return false;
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
