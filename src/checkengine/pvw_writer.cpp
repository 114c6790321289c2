// Heads and value lines of ZodiVaze curve files (see pvw_writer.h).
#include "checkengine/pvw_writer.h"

#include <charconv>
#include <cmath>

#include "base/console.h"
#include "base/parameter_record.h"
#include "checkengine/extr_callbacks.h"
#include "printlist/user_text.h"

namespace {

constexpr int kDefaultFlags = kPvwWriteLine | kPvwWriteFlag;
constexpr int kNumberBits = kPvwWriteCount | kPvwWriteLine | kPvwWriteFlag;
constexpr int kValuesPerLine = 10;

int g_flags = kDefaultFlags;

double at(const double* values, long i) { return values ? values[i] : 0.0; }

// How a writer lays out its line.
struct Shape {
  bool numbers;     // the numbers of the option word first
  bool wrap;        // a line break after every tenth value
  bool always_end;  // a line break at the end even when the line is empty
};

// " " and the number as "%d" writes it.
void put_int(std::FILE* file, int value) {
  char text[16] = {' '};
  const char* end = std::to_chars(text + 1, text + sizeof text, value).ptr;
  Write_If_File(file, {text, static_cast<std::size_t>(end - text)});
}

// " " and the value as "%.5e" writes it: the curve files of a large wall hold millions of
// values, and the formatted print costs several times the conversion, which gives the same
// digits (the exact value rounded to six significant digits, an exact half to even).
void put_value(std::FILE* file, double value) {
  char text[40] = {' '};
  const char* end =
      std::to_chars(text + 1, text + sizeof text, value, std::chars_format::scientific, 5).ptr;
  Write_If_File(file, {text, static_cast<std::size_t>(end - text)});
}

// Writes one line: the numbers (ended by a line break unless kPvwNoWrap), then the
// columns' values; ends an open line.
template <typename Pick>
int write_line(std::FILE* file, int line, int flag, const PVWSpalte* columns, int count,
               Shape shape, Pick pick) {
  if (!file) return 1;
  if (!columns || count < 0) count = 0;
  const bool wrap = shape.wrap;
  const bool always_end = shape.always_end;
  bool open = false;
  if (shape.numbers) {
    if (g_flags & kPvwWriteCount) put_int(file, count);
    if (g_flags & kPvwWriteLine) put_int(file, line);
    if (g_flags & kPvwWriteFlag) put_int(file, flag);
    open = (g_flags & kNumberBits) != 0;
    if (open && !(g_flags & kPvwNoWrap)) {
      std::fputc('\n', file);
      open = false;
    }
  }
  int written = 0;
  for (int i = 0; i < count; ++i) {
    open = true;
    if (columns[i].index < 0) {
      std::fputs(" 0", file);
      continue;
    }
    put_value(file, Clamp_Result_Value(pick(columns[i])));
    if (++written % kValuesPerLine == 0 && wrap) {
      std::fputc('\n', file);
      open = false;
    }
  }
  if (open || always_end) std::fputc('\n', file);
  return 1;
}

// A framed text of the head: names are the user's, so they lose line breaks and frame bytes
// that would end their line or frame early; an empty one is one blank.
std::string framed(const std::string& text) {
  return "\xAE" + (text.empty() ? std::string(" ") : Oli_User_Text(text)) + "\xAF\n";
}

}  // namespace

double Clamp_Result_Value(double v) {
  if (std::fabs(v) < 1e-30) return 0.0;
  if (v > 1e30) return 1e30;
  if (v < -1e30) return -1e30;
  return v;
}

double Pick_PVW_Extrema_Value(const PVWArrays& arrays, const PVWSpalte& column) {
  const int s = column.selector;
  if (s >= 2 && s <= 5) {
    const int k = s - 2;
    return at(arrays.values[k], static_cast<long>(arrays.stride[k]) * column.index);
  }
  if (s >= 9 && s <= 12) {
    const int k = s - 9;
    const long h = column.index >> 16;
    const long m = column.index & 0xFFFF;
    return at(arrays.values[k], h + m * (arrays.stride[k] - 1));
  }
  return 0.0;
}

int Set_Extr_Output_Flags(int flags) {
  const int previous = g_flags;
  g_flags = flags;
  return previous;
}

int Get_Extr_Output_Flags() { return g_flags; }

int Get_PVW_Header_Info_Default(void* object, int kind, PVWHeaderInfo* info) {
  if (!info || kind < 0 || kind > 5) return 0;
  if (!object && kind != kExtrOutputRun) return 0;
  *info = PVWHeaderInfo{};
  info->subtitle = std::string();
  if (kind == kExtrOutputRun || kind == kExtrOutputSummary) {
    info->title = "Zusammenfassung";
    return 1;
  }
  const auto* head = static_cast<const ZEPParamHead*>(object);
  info->number = head->id;
  if (kind == kExtrOutputList) {
    info->title = "Nachweis " + std::to_string(head->id);
    info->subtitle = head->name ? head->name : "";
  } else {
    info->title = head->name ? head->name : "";
  }
  return 1;
}

int Write_PVW_Header(std::FILE* file, void* object, int kind) {
  if (!file) return 0;
  PVWHeaderInfo info;
  const auto slot = Extr_Callbacks().list_header;
  const int given = slot ? slot(object, kind, &info)
                         : Get_PVW_Header_Info_Default(object, kind, &info);
  if (!given) return 0;
  std::fprintf(file, "%s %d\n\xAE%d\xAF\n", "ZODIVAZE", 200, info.number);
  std::fputs(framed(info.title).c_str(), file);
  if (info.subtitle) std::fputs(framed(*info.subtitle).c_str(), file);
  return std::ferror(file) ? 0 : 1;
}

int Write_PVW_Values(std::FILE* file, int line, int flag, const PVWSpalte* columns, int count,
                     const PVWArrays& arrays) {
  const Shape shape = {true, !(g_flags & kPvwNoWrap), false};
  return write_line(file, line, flag, columns, count, shape,
                    [&](const PVWSpalte& c) { return Pick_PVW_Extrema_Value(arrays, c); });
}

int Write_PVW_Values_Two(std::FILE* file, int line, int flag, const PVWSpalte* columns,
                         int count, const double* a, const double* b) {
  const Shape shape = {true, !(g_flags & kPvwNoWrap), false};
  return write_line(file, line, flag, columns, count, shape, [&](const PVWSpalte& c) {
    if (c.selector == 0) return at(a, c.index);
    if (c.selector == 1) return at(b, c.index);
    return 0.0;
  });
}

namespace {

int write_plain(std::FILE* file, const PVWSpalte* columns, int count, int stride_a,
                const double* a, int stride_b, const double* b, bool wrap) {
  const PVWArrays arrays = {{a, b, nullptr, nullptr}, {stride_a, stride_b, 0, 0}};
  const Shape shape = {false, wrap, !wrap};  // a one-line row always ends its line
  return write_line(file, 0, 0, columns, count, shape, [&](const PVWSpalte& c) {
    return c.selector == 2 || c.selector == 3 ? Pick_PVW_Extrema_Value(arrays, c) : 0.0;
  });
}

}  // namespace

int Write_PVW_Values_Plain(std::FILE* file, const PVWSpalte* columns, int count, int stride_a,
                           const double* a, int stride_b, const double* b) {
  return write_plain(file, columns, count, stride_a, a, stride_b, b, true);
}

int Write_PVW_Values_Plain_Line(std::FILE* file, const PVWSpalte* columns, int count,
                                int stride_a, const double* a, int stride_b, const double* b) {
  return write_plain(file, columns, count, stride_a, a, stride_b, b, false);
}

int Write_PVW_Row(std::FILE* file, int line, int flag, const PVWSpalte* columns, int count,
                  const double* values) {
  const Shape shape = {true, false, true};
  return write_line(file, line, flag, columns, count, shape,
                    [&](const PVWSpalte& c) { return at(values, c.index); });
}

void Reset_PVW_Writer() { g_flags = kDefaultFlags; }
