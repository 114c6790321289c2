// Table writer: the text of one cell by the column's kind, and the footnote registry that
// cells refer to.
//
// Owns the footnote registry (entries of key, label, text and use count in the order of
// registration). A cell that names a footnote key raises that footnote's use count; the
// table prints only the footnotes in use.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "platform/grft/number_format.h"
#include "printlist/table.h"
#include "printlist/table_internal.h"
#include "printlist/user_text.h"

namespace {

using table_detail::blanks;

// Marker values of result arrays and what a cell shows for them.
struct Marker {
  double value;
  const char* text;
};
constexpr Marker kMarkers[] = {
    {-1e100, "-\xEC  "}, {1e100, " \xEC  "}, {2e100, "n.e. "},
    {3e100, "auto"},     {-2e100, "---"},    {-3e100, "    "},
};

constexpr double kBarDiameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};

// Longest text a "TXT" cell shows; a longer one is taken for damaged data.
constexpr std::size_t kTextLimit = 1000;

// The bytes a text cell does not show as they stand: line ends and angle quotes (made
// printable user text) and the mark-up byte.
constexpr std::array<unsigned char, 256> kSpecialBytes = [] {
  std::array<unsigned char, 256> t{};
  for (const unsigned char c : {'\n', '\r', '\xAE', '\xAF', '\xCE'}) t[c] = 1;
  return t;
}();

std::vector<table_detail::Footnote> registry;

// Right-aligned in `width` display characters by blanks in front.
std::string right_aligned(const std::string& text, int width) {
  return blanks(width - MT_String_Length(text.c_str())) + text;
}

// A text cell appended to out: the text (cut to the column, user text made printable) after
// two blanks, filled with blanks to the column's width.
void append_text_cell(std::string* out, const char* item, int width, int width_field,
                      int decimals) {
  const char* text = item ? item : "";
  std::string_view t(text, strnlen(text, kTextLimit));
  if (t.size() >= kTextLimit) t = "?????";
  const int f = (width_field < decimals ? decimals : width) - 1;
  t = t.substr(0, std::min(t.size(), static_cast<std::size_t>(std::max(f, 0))));
  const std::size_t start = out->size();
  out->append("  ");
  const std::size_t from = out->size();
  out->append(t);
  Oli_User_Text_In_Place(out->data() + from, out->data() + out->size());
  out->append(static_cast<std::size_t>(std::max(f - static_cast<int>(t.size()), 0)), ' ');
  // Mark-up takes no room when printed: make up for it so the columns stay aligned. A
  // text without the mark-up byte (most of them) is as wide as it is long.
  if (std::memchr(out->data() + from, '\xCE', t.size())) {
    const int size = static_cast<int>(out->size() - start);
    out->append(
        static_cast<std::size_t>(std::max(size - MT_String_Length(out->c_str() + start), 0)),
        ' ');
  }
  // A text row longer than the column is shown in the column's width + 1.
  if (width_field < decimals)
    out->resize(start + static_cast<std::size_t>(std::max(
                            static_cast<int>(out->size() - start) + width - decimals, 0)),
                ' ');
}

std::string bar_cell(const OliBarChoice* bar, int width) {
  std::string text;
  if (bar && bar->count < 0) {
    text = "---  ";
  } else if (bar && bar->count > 0) {
    const int i = bar->diameter;
    if (i < 0 || i >= static_cast<int>(std::size(kBarDiameters))) {
      text = "---  ";
    } else {
      char buffer[96];
      if (bar->bundle >= 2)
        std::snprintf(buffer, sizeof buffer, " \xCE" "b\xCEu%d \x8C %.0f %der Bnd.\xCEr",
                      bar->count, kBarDiameters[i], bar->bundle);
      else
        std::snprintf(buffer, sizeof buffer, " \xCE" "b\xCEu%d \x8C %.0f\xCEr", bar->count,
                      kBarDiameters[i]);
      text = buffer;
    }
  }
  return right_aligned(text, width + 1);
}

std::string char_cell(const char* item, int width) {
  std::string field = blanks(std::max(width, 1));
  field[static_cast<std::size_t>(std::max(width, 1) / 2)] = item ? *item : ' ';
  return " " + field;
}

double read_double(const void* item) {
  double v = 0;
  if (item) std::memcpy(&v, item, sizeof v);
  return v;
}

// A marker's text at the right end of a field of `width` characters.
void append_marker(std::string* out, const char* marker, int width) {
  const int length = static_cast<int>(std::strlen(marker));
  if (width > length) out->append(static_cast<std::size_t>(width - length), ' ');
  out->append(marker, static_cast<std::size_t>(length));
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of a rounded value as formatNumber writes it without its blanks, for the
// values of nearly every cell: those whose count k of the last decimal place lies below
// 2^50 in magnitude. The rounded value is the double nearest to k / 10^decimals, so it
// times 10^decimals lies within a quarter of k, and its exact binary value lies closer to
// k / 10^decimals than half a unit of the last decimal: its "%.*f" shows the digits of k
// (and the sign of a negative k). Written to end at `end`, which has 32 bytes of room in
// front of it (the digits go there in copies of fixed size); answers its start.
[[gnu::always_inline]] inline char* count_text(std::int64_t k, int decimals, char* end) {
  const std::uint64_t u = static_cast<std::uint64_t>(k < 0 ? -k : k);
  // All sixteen digits of u (below 2^50 < 10^16) end at `end`; most counts have eight
  // digits at most.
  const int digits = Write_Sixteen_Digits(u, end);  // of u, one for 0
  // At least one digit before the point.
  char* p = end - std::max(digits, decimals + 1);
  if (decimals > 0) {
    // The whole digits one place to the left, the point in their place.
    char whole[16];
    std::memcpy(whole, end - decimals - 16, 16);
    std::memcpy(end - decimals - 17, whole, 16);
    end[-decimals - 1] = '.';
    --p;
  }
  if (k < 0) *--p = '-';
  return p;
}

// The most a number's field takes: formatNumber's widest field and the digits of a count.
constexpr std::size_t kNumberRoom = 256 + 24;

// The field of the count k of the last decimal place: its digits behind blanks (formatNumber
// takes a width up to 255), or a dash in the middle for a zero in cm².
[[gnu::always_inline]] inline char* write_count(char* at, std::int64_t k, int width, int decimals,
                                              bool dash) {
  // The digits take at most 24 characters and go in one copy of that size; a cell has a
  // few blanks in front of them, put there by a block of fixed size, and only a wider field
  // needs more.
  char text[56];
  char* const end = text + 32;  // the room behind lets the copy below read 24 bytes
  const char* digits = count_text(k, decimals, end);
  const int length = static_cast<int>(end - digits);
  const int field = std::max(std::min(width, 255), length);
  if (dash) {
    std::memset(at, ' ', static_cast<std::size_t>(field));
    at[field / 2] = '-';
    return at + field;
  }
  constexpr int kBlock = 16;
  const int before = field - length;
  std::memcpy(at, "                ", kBlock);
  if (before > kBlock) std::memset(at + kBlock, ' ', static_cast<std::size_t>(before - kBlock));
  std::memcpy(at + before, digits, 24);
  return at + field;
}

// write_number of every value: out of line, so that the common case below keeps a small
// frame.
[[gnu::noinline]] char* write_any_number(char* at, double value, double factor, int width,
                                         int decimals, bool square_centimetres) {
  double scaled = factor * value;
  // The number is rounded by the program's own rule (halves go up) before it is printed,
  // so that 2.5 reads 3 as in every other rounding of the program; the conversion alone
  // would round an exact half to even. Beyond 1e15 there is no fraction left to round.
  const bool rounded = std::fabs(scaled) < 1e15;
  // The count of the last decimal place that the rounding takes; its digits are the
  // cell's, so the value is not rounded a second time to find them.
  bool counted = false;
  std::int64_t k = 0;
  if (rounded && num_detail::direct(decimals)) {
    // Num_Round's own steps, keeping the count it divides.
    const double count = std::floor(num_detail::shifted(scaled, decimals));
    scaled = count / num_detail::kPowersOfTen[decimals];
    counted = std::fabs(count) < 0x1p50;
    if (counted) k = static_cast<std::int64_t>(count);
  } else if (rounded) {
    scaled = Num_Round(scaled, decimals);
    if (decimals >= 0 && decimals <= 15) {
      const double count = scaled * kPowersOfTen[decimals];
      counted = std::fabs(count) < 0x1p50;
      if (counted) k = static_cast<std::int64_t>(count < 0 ? count - 0.5 : count + 0.5);
    }
  }
  const bool dash = square_centimetres && scaled > -1e-8 && scaled < 1e-8;
  if (counted) return write_count(at, k, width, decimals, dash);
  // formatNumber writes at most max(width, 40) + 1 bytes of a width it takes up to 255.
  char buffer[256];
  const int length = formatNumber(scaled, decimals == 0 ? FORMAT_WHOLE_WITHOUT_DECIMALS : 0,
                                  width, 0, decimals, buffer);
  if (dash) {
    std::memset(buffer, ' ', static_cast<std::size_t>(length));
    buffer[length / 2] = '-';
  }
  std::memcpy(at, buffer, static_cast<std::size_t>(length));
  return at + length;
}

// A number that is no marker, in a field of `width` characters, written at `at` (which has
// the room of kNumberRoom); answers the field's end. The common case, a value rounded
// directly to a count of its last decimal place below 2^50, is that of write_any_number.
[[gnu::always_inline]] inline char* write_number(char* at, double value, double factor,
                                                 int width, int decimals,
                                                 bool square_centimetres) {
  const double scaled = factor * value;
  if (std::fabs(scaled) < 1e15 && num_detail::direct(decimals)) {
    // The floor of the shifted value (Num_Round's count) by an integer conversion: below
    // 2^50 in magnitude it is exact, and a truncated negative fraction is one too high.
    const double shifted = num_detail::shifted(scaled, decimals);
    if (shifted > -0x1p50 && shifted < 0x1p50) {
      std::int64_t k = static_cast<std::int64_t>(shifted);
      if (static_cast<double>(k) > shifted) --k;
      if (k > -(std::int64_t{1} << 50)) {
        bool dash = false;
        if (square_centimetres) {
          const double rounded = static_cast<double>(k) / num_detail::kPowersOfTen[decimals];
          dash = rounded > -1e-8 && rounded < 1e-8;
        }
        return write_count(at, k, width, decimals, dash);
      }
    }
  }
  return write_any_number(at, value, factor, width, decimals, square_centimetres);
}

void append_number(std::string* out, double value, double factor, int width, int decimals,
                   bool square_centimetres) {
  char field[kNumberRoom];
  const char* end = write_number(field, value, factor, width, decimals, square_centimetres);
  out->append(field, static_cast<std::size_t>(end - field));
}

}  // namespace

namespace table_detail {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

Kind kind_of(const char* unit) {
  const char* u = unit ? unit : "";
  // Asked for every cell: a unit of numbers is known by its first character.
  if (*u != 'T' && *u != 'C' && *u != 'G' && *u != 'Z') return Kind::kNumber;
  if (std::strncmp(u, "TXT", 3) == 0) return Kind::kText;
  if (std::strcmp(u, "CHAR") == 0) return Kind::kChar;
  if (std::strncmp(u, "GEW", 3) == 0) return Kind::kBar;
  if (std::strcmp(u, "ZZ") == 0) return Kind::kRowNumber;
  return Kind::kNumber;
}

std::size_t item_step(Kind kind, int width, int decimals, int stride) {
  if (stride > 0) return static_cast<std::size_t>(stride);
  switch (kind) {
    case Kind::kText: return static_cast<std::size_t>(std::max({width, decimals, 1}));
    case Kind::kChar: return 1;
    case Kind::kBar: return sizeof(OliBarChoice);
    default: return sizeof(double);
  }
}

const void* item_of(const char* kind, const void* data, int row, int width, int decimals,
                    int stride) {
  if (!data) return nullptr;
  return static_cast<const char*>(data) +
         static_cast<std::size_t>(row) * item_step(kind_of(kind), width, decimals, stride);
}

const std::vector<Footnote>& footnotes() { return registry; }

int longest_label_width() {
  int m = 0;
  for (const Footnote& f : registry) m = std::max(m, MT_String_Length(f.label.c_str()));
  return m;
}

const char* marker_text(double value) {
  // The markers lie beyond 1e100 in magnitude; a value below 1e99 (or not a number) is
  // more than 0.005 away from each of them.
  if (!(std::fabs(value) >= 1e99)) return nullptr;
  for (const Marker& m : kMarkers)
    if (Num_Round(std::fabs(value - m.value), 2) == 0) return m.text;
  return nullptr;
}

void append_number_field(std::string* out, double value, double factor, int width,
                         int decimals, bool square_centimetres) {
  if (const char* marker = marker_text(value)) append_marker(out, marker, width);
  else append_number(out, value, factor, width, decimals, square_centimetres);
}

std::string number_field(double value, double factor, int width, int decimals,
                         bool square_centimetres) {
  std::string field;
  append_number_field(&field, value, factor, width, decimals, square_centimetres);
  return field;
}

CellFormat cell_format(const char* unit, int label_width) {
  CellFormat format;
  format.kind = kind_of(unit);
  format.square_centimetres = unit && std::strstr(unit, "cm\xCE/2") != nullptr;
  format.label_width = label_width;
  return format;
}

char* write_number_cell(char* at, const CellFormat& format, double value, int width,
                        int decimals, double factor, int underline, int bold) {
  *at++ = ' ';
  if (bold && !underline) std::memcpy(at, "\xCE" "b", 2), at += 2;
  else if (underline) std::memcpy(at, "\xCEu", 2), at += 2;
  at = write_number(at, value, factor, width, decimals, format.square_centimetres);
  if (underline || bold) std::memcpy(at, "\xCEr", 2), at += 2;
  return at;
}

char* write_text_cell(char* at, const char* item, int width) {
  const char* text = item ? item : "";
  std::size_t n = strnlen(text, kTextLimit);
  if (n >= kTextLimit) text = "?????", n = 5;
  const int f = width - 1;
  n = std::min(n, static_cast<std::size_t>(std::max(f, 0)));
  *at++ = ' ';
  *at++ = ' ';
  // Most texts hold none of the bytes that user text or mark-up change: those are copied.
  unsigned char special = 0;
  for (std::size_t i = 0; i < n; ++i) special |= kSpecialBytes[static_cast<unsigned char>(text[i])];
  if (special == 0) {
    std::memcpy(at, text, n);
  } else {
    // The text made printable as Oli_User_Text_In_Place makes it.
    for (std::size_t i = 0; i < n; ++i) {
      char c = text[i];
      switch (static_cast<unsigned char>(c)) {
        case '\n':
        case '\r': c = ' '; break;
        case 0xAE: c = '<'; break;
        case 0xAF: c = '>'; break;
        case 0xCE: return nullptr;
        default: break;
      }
      at[i] = c;
    }
  }
  at += n;
  const int pad = f - static_cast<int>(n);
  if (pad > 0) std::memset(at, ' ', static_cast<std::size_t>(pad)), at += pad;
  return at;
}

char* write_plain_cells(char* at, const PlainColumn* columns, int n, int row) {
  for (const PlainColumn* c = columns; c != columns + n; ++c) {
    double value;
    std::memcpy(&value, c->data + static_cast<std::size_t>(row) * c->step, sizeof value);
    *at++ = ' ';
    // Below 1e99 in magnitude no value is a marker (see marker_text).
    if (std::fabs(value) < 1e99) {
      at = write_number(at, value, c->factor, c->width, c->decimals, c->square_centimetres);
    } else if (const char* marker = marker_text(value)) {
      const int length = static_cast<int>(std::strlen(marker));
      const int before = std::max(c->width - length, 0);
      std::memset(at, ' ', static_cast<std::size_t>(before));
      std::memcpy(at + before, marker, static_cast<std::size_t>(length));
      at += before + length;
    } else {
      at = write_number(at, value, c->factor, c->width, c->decimals, c->square_centimetres);
    }
  }
  return at;
}

void append_cell(std::string* out, const CellFormat& format, const void* item, int row,
                 int width, int width_field, int decimals, double factor, int underline,
                 int bold, const int* footnote_key) {
  const Kind k = format.kind;
  if (k == Kind::kText) {
    append_text_cell(out, static_cast<const char*>(item), width, width_field, decimals);
  } else if (k == Kind::kChar) {
    *out += char_cell(static_cast<const char*>(item), width);
  } else if (k == Kind::kBar) {
    *out += bar_cell(static_cast<const OliBarChoice*>(item), width);
  } else {
    const bool row_number = k == Kind::kRowNumber;
    const double value = row_number ? row + std::max(decimals, 1) : read_double(item);
    const char* const marker = marker_text(value);
    // Room for the footnote label is taken from the blanks in front of the number.
    const int m = footnote_key ? format.label_width : 0;
    if (m <= 0) out->push_back(' ');
    if (bold && (marker || !underline)) out->append("\xCE" "b");
    else if (underline && !marker) out->append("\xCEu");
    const std::size_t start = out->size();
    if (marker)
      append_marker(out, marker, width);
    else if (row_number)
      append_number(out, value, 1, width, 0, false);
    else
      append_number(out, value, factor, width, decimals, format.square_centimetres);
    if (m > 0) {
      const std::size_t pad = std::min(out->find_first_not_of(' ', start), out->size()) - start;
      out->erase(start, std::min(pad, static_cast<std::size_t>(m - 1)));
    }
    if ((marker && bold) || (!marker && (underline || bold))) out->append("\xCEr");
  }
  if (footnote_key) {
    const auto entry = std::find_if(registry.begin(), registry.end(),
                                    [&](const auto& f) { return f.key == *footnote_key; });
    out->append("\xCE/");
    int shown = 0;  // "\xCE/\xCEr" shows nothing
    if (entry != registry.end()) {
      ++entry->uses;
      out->append(entry->label);
      shown = entry->mark_width;
    }
    out->append("\xCEr");
    out->append(static_cast<std::size_t>(std::max(format.label_width - shown, 0)), ' ');
  }
}

}  // namespace table_detail

std::string Oli_Format_Cell_Old(const char* kind, const void* item, int row, int width,
                                int width_field, int decimals, double factor, int underline) {
  return Oli_Format_Cell(kind, item, row, width, width_field, decimals, factor, underline, 0,
                         nullptr);
}

std::string Oli_Format_Cell(const char* kind, const void* item, int row, int width,
                            int width_field, int decimals, double factor, int underline,
                            int bold, const int* footnote_key) {
  std::string cell;
  table_detail::append_cell(&cell, table_detail::cell_format(kind, table_detail::longest_label_width()), item, row, width,
                            width_field, decimals, factor, underline, bold, footnote_key);
  return cell;
}

void Oli_Add_Footnote(int key, const char* label, const char* text) {
  const std::string l = std::string(label ? label : "").substr(0, 9);
  for (const table_detail::Footnote& f : registry)
    if (f.label == l || f.key == key) return;
  // The label's mark is the same in every cell that names it: measured once here.
  const int mark_width = MT_String_Length(("\xCE/" + l + "\xCEr").c_str());
  registry.push_back({key, l, std::string(text ? text : "").substr(0, 199), 0, mark_width});
}

void Oli_Reset_Footnotes() { registry = {}; }

int Oli_Footnote_Count() { return static_cast<int>(registry.size()); }
