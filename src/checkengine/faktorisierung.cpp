// The factorisation table of a result row (see faktorisierung.h).
#include "checkengine/faktorisierung.h"

#include <algorithm>
#include <string>

#include "checkengine/pvw_writer.h"
#include "loads/extr_info.h"
#include "platform/grft/number_format.h"

namespace {

constexpr int kValueText = 256;

struct Cell {
  double value = 0.0;
  ExtrInfoSlot* slot = nullptr;
};

Cell cell(const Faktorisierung_Request& r, int row, const PVWSpalte& column) {
  const int i = column.index;
  if (i < 0) return {};  // a column without data, as in the curve files
  switch (column.selector) {
    case 4:
      if (!r.min_plane) return {};
      return {r.min_plane[i * r.stride], Get_ExtrInfo_Slot(r.pool, row, i, 0)};
    case 5:
      if (!r.max_plane) return {};
      return {r.max_plane[i * r.stride], Get_ExtrInfo_Slot(r.pool, row, i, 1)};
    case 1:
      if (!r.values) return {};
      return {r.values[i], Get_ExtrInfo_Extra_Slot(r.pool, row, i)};
    default:
      return {};
  }
}

// The value through the column's format; an empty text when formatting yields nothing.
std::string formatted(const char* format, double value) {
  char text[kValueText];
  // The formats are the calling application's, never the user's.
  const int n = std::snprintf(text, sizeof text, format, value);
  return n > 0 ? std::string(text) : std::string();
}

}  // namespace

int Write_Faktorisierung(std::FILE* file, int row, const Faktorisierung_Request* request) {
  if (!file || !request || !request->columns || !request->formats || !request->pool ||
      request->count <= 0)
    return 0;
  const Faktorisierung_Request& r = *request;

  int m = r.label_width;
  if (m < 1) {
    m = 0;
    for (int k = 0; k < r.count; ++k)
      if (r.formats[k])
        m = std::max(m, MT_String_Length(
                            formatted(r.formats[k], cell(r, row, r.columns[k]).value).c_str()));
  }
  const int width = std::max(r.table_width, m + 30);
  const bool frame = !(r.options & kFaktNoFrame);
  if (frame)
    std::fprintf(file,
                 "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 %d\n \xCE" "b\xCE" "_Faktorisierung der "
                 "Nachweisergebnisse\xCE" "r\n",
                 width > 106 ? 2 : 1);

  const int indent = (r.options & kFaktIndent) && r.indent >= 0 ? r.indent : 1;
  const std::string lead(static_cast<std::size_t>(indent), ' ');
  const std::string next = std::string(static_cast<std::size_t>(indent + m + 3), ' ') + "...";
  const int room = width - (indent + m + 3);
  for (int k = 0; k < r.count; ++k) {
    if (!r.formats[k]) continue;
    const Cell c = cell(r, row, r.columns[k]);
    const std::string text = formatted(r.formats[k], c.value);
    const int pad = std::max(0, m - MT_String_Length(text.c_str()));
    std::fprintf(file, "%s%s%*s", lead.c_str(), text.c_str(), pad, "");
    if (c.slot && (c.value != 0.0 || !(r.options & kFaktSkipZero)))
      Write_ExtrInfo_Text(file, c.slot, r.text_options, "   ", room, next.c_str(), room - 3,
                          '.', r.component_names);
    std::fputc('\n', file);
  }
  if (frame) std::fputs("#END_OF_TEXT\n", file);
  return std::ferror(file) ? 0 : 1;
}
