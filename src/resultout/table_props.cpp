// Table properties, their settings record, the default records and the text form.
#include "resultout/table_props.h"

#include <cctype>
#include <cstring>
#include <new>
#include <vector>

#include "resultout/output_selection.h"
#include "resultout/selection_text.h"

TableProps::TableProps(const char* name, uint32_t flags_, int tableKind_, int valueKind_)
    : flags(flags_),
      tableKind(tableKind_ >= 0 && tableKind_ <= 3 ? tableKind_ : 0),
      valueKind(valueKind_ == 1 ? 1 : 0),
      name_(name ? name : "") {
  range = Box2D{0, 0, 1, 1, 0};
  range.normalize();
  range.empty = 0;
  if (flags & kTableLineTable) {
    flags |= kTableFixedSpacing;
    spacingY = 0.0f;
    originY = 10.0f;
    options = kLineDefaultOptions;
  }
}

int TableProps::getSettings(TableSettings* record) const {
  if (!record) return 0;
  std::memset(record, 0, sizeof *record);
  record->range[0] = range.xmin;
  record->range[1] = range.ymin;
  record->range[2] = range.xmax;
  record->range[3] = range.ymax;
  record->rangeEmpty = range.empty;
  record->spacingX = spacingX;
  record->spacingY = spacingY;
  record->originX = originX;
  record->originY = originY;
  record->flags = flags & ~kTableFlagsNotStored;
  record->tableKind = tableKind;
  record->optionsAndValueKind = options * 16 + static_cast<uint32_t>(valueKind);
  record->limitPercent = limitPercent;
  record->limitAbsolute = limitAbsolute;
  return 1;
}

int TableProps::setSettings(const TableSettings* record) {
  if (!record) return 0;
  range = Box2D{record->range[0], record->range[1], record->range[2], record->range[3],
                record->rangeEmpty};
  spacingX = record->spacingX;
  spacingY = record->spacingY;
  originX = record->originX;
  originY = record->originY;
  limitPercent = record->limitPercent;
  limitAbsolute = record->limitAbsolute;
  flags = (flags & kTableFlagsNotStored) | (record->flags & ~kTableFlagsNotStored);
  tableKind = record->tableKind;
  options = record->optionsAndValueKind / 16;
  valueKind = static_cast<int>(record->optionsAndValueKind & 0xF);
  valuePart = valueKind == 1 ? subPart : part;
  if (valuePart && selectionList) {
    clearNew();
    recompute();
    zeroSpacingRule();
  }
  return 1;
}

namespace {

TableSettings empty_record() {
  TableSettings r{};
  r.rangeEmpty = 1;
  return r;
}

// D table properties, C line-table properties, B and A the two further variants.
TableSettings g_defaults[4] = {empty_record(), empty_record(), empty_record(), empty_record()};
constexpr uint32_t kDefaultFlags[4] = {kTableNew, kTableLineTable, kTableVariant,
                                       kTablePartsOffered};

TableSettings* default_record(int which) {
  static const bool built = [] {
    for (int i = 0; i < 4; ++i) TableProps("", kDefaultFlags[i], 0, 0).getSettings(&g_defaults[i]);
    return true;
  }();
  (void)built;
  return &g_defaults[which];
}

bool equal(const TableSettings& a, const TableSettings& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The line of spacing and origin: written for grid tables with a fixed spacing, and for
// line tables (where it holds "Abstand", "Ursprung" and the deviation of the optimisation)
// whenever it differs from the line-table default.
bool has_spacing_line(const TableSettings& r) {
  return (r.flags & kTableFixedSpacing) && r.tableKind != 0;
}
bool has_line_table_spacing(const TableSettings& r) {
  if (!(r.flags & kTableLineTable) || r.tableKind != 0) return false;
  const TableSettings& d = *default_record(1);
  return r.spacingX != d.spacingX || r.spacingY != d.spacingY || r.originX != d.originX ||
         r.originY != d.originY;
}

int write_settings(std::FILE* file, const TableSettings* r, const TableSettings& def) {
  if (!r || r == &def || equal(*r, def)) return std::fputc('0', file) != EOF;
  bool ok = std::fprintf(file, "1 0x%x 0x%x 0x%x", r->flags, static_cast<unsigned>(r->tableKind),
                         r->optionsAndValueKind) > 0;
  if (ok && (has_spacing_line(*r) || has_line_table_spacing(*r)))
    ok = std::fprintf(file, "\n%.6g %.6g %.6g %.6g", r->spacingX, r->spacingY, r->originX,
                      r->originY) > 0;
  if (ok && (r->flags & kTableFixedRange))
    ok = std::fprintf(file, "\n%.6g %.6g %.6g %.6g", r->range[0], r->range[2], r->range[1],
                      r->range[3]) > 0;
  if (ok && r->tableKind == 0)
    ok = std::fprintf(file, "\n%.6g %.6g", r->limitPercent, r->limitAbsolute) > 0;
  return ok ? 1 : 0;
}

// The reals of a text form: every number up to the next '#' (or the end of the file or the
// first thing that is no number).
std::vector<float> read_reals(std::FILE* file) {
  std::vector<float> values;
  for (;;) {
    int c;
    do c = std::fgetc(file);
    while (c != EOF && std::isspace(c));
    if (c == EOF) break;
    std::ungetc(c, file);
    if (c == '#') break;
    float v;
    if (std::fscanf(file, "%f", &v) != 1) break;
    values.push_back(v);
  }
  return values;
}

// Spreads the reals over the groups the header names. The form without the spacing line of
// a line table is the older one; both are accepted, told apart by the count.
bool assign_reals(TableSettings& r, const std::vector<float>& v) {
  const bool range = (r.flags & kTableFixedRange) != 0;
  const bool limits = r.tableKind == 0;
  bool spacing = has_spacing_line(r);
  const size_t plain = (spacing ? 4 : 0) + (range ? 4 : 0) + (limits ? 2 : 0);
  if (v.size() != plain) {
    if (!((r.flags & kTableLineTable) && r.tableKind == 0 && v.size() == plain + 4)) return false;
    spacing = true;
  }
  size_t i = 0;
  if (spacing) {
    r.spacingX = v[i++];
    r.spacingY = v[i++];
    r.originX = v[i++];
    r.originY = v[i++];
  }
  if (range) {
    Box2D box{v[i], v[i + 2], v[i + 1], v[i + 3], 0};
    i += 4;
    box.normalize();
    box.empty = 0;
    r.range[0] = box.xmin;
    r.range[1] = box.ymin;
    r.range[2] = box.xmax;
    r.range[3] = box.ymax;
    r.rangeEmpty = 0;
  }
  if (limits) {
    r.limitPercent = v[i++];
    r.limitAbsolute = v[i++];
  }
  return true;
}

void* read_settings(std::FILE* file, void* props, TableSettings& def) {
  SelectionText in(file);
  int present = 0;
  if (!in.Int(&present)) return nullptr;
  auto* given = static_cast<TableSettings*>(props);
  if (present == 0) {
    if (given && given != &def) *given = def;
    return given ? given : &def;
  }
  TableSettings r = def;
  int flags = 0, kind = 0, word = 0;
  if (!in.Int(&flags) || !in.Int(&kind) || !in.Int(&word)) return nullptr;
  r.flags = static_cast<uint32_t>(flags);
  r.tableKind = kind;
  r.optionsAndValueKind = static_cast<uint32_t>(word);
  if (!assign_reals(r, read_reals(file))) return nullptr;
  if (!given) return &def;
  if (given == &def) {
    given = new (std::nothrow) TableSettings;
    if (!given) return nullptr;
  }
  *given = r;
  return given;
}

void* release_settings(void* props, TableSettings& def) {
  if (props && props != &def) delete static_cast<TableSettings*>(props);
  return &def;
}

void* copy_settings(void* destination, const void* source, TableSettings& def) {
  auto* dst = static_cast<TableSettings*>(destination);
  const auto* src = source ? static_cast<const TableSettings*>(source) : &def;
  if (!dst) return &def;
  if (src == &def) {
    if (dst != &def) *dst = def;
    return dst;
  }
  if (dst == &def) {
    dst = new (std::nothrow) TableSettings;
    if (!dst) return nullptr;
  }
  *dst = *src;
  return dst;
}

template <int Which>
struct KindOps {
  static TableSettings& def() { return *default_record(Which); }
  static void* defaults() { return &def(); }
  static void* release(void* p) { return release_settings(p, def()); }
  static void* read(std::FILE* f, void* p) { return read_settings(f, p, def()); }
  static int write(std::FILE* f, const void* p) {
    return write_settings(f, static_cast<const TableSettings*>(p), def());
  }
  static void* copy(void* d, const void* s) { return copy_settings(d, s, def()); }
  static void reset(void* p) {
    if (p && p != &def()) *static_cast<TableSettings*>(p) = def();
  }
  static void* edit(void* p) { return Edit_Table_Settings(p, &def(), kDefaultFlags[Which]); }
  // Only the table and line-table properties have a sheet.
  static constexpr PropsOps ops = {defaults, release, read, write, copy, reset,
                                   Which <= 1 ? edit : nullptr};
};

}  // namespace

const PropsOps* Table_Props_Ops() { return &KindOps<0>::ops; }
const PropsOps* Line_Table_Props_Ops() { return &KindOps<1>::ops; }
const PropsOps* Variant_Table_Props_Ops() { return &KindOps<2>::ops; }
const PropsOps* Parts_Table_Props_Ops() { return &KindOps<3>::ops; }
