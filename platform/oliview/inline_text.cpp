// Print-list renderer: inline mark-up of one text line, read and written.
//
// The byte 0xCE and the character after it switch an attribute, set a tab or open an
// inline object (0xCE '{' ... '}'); the pair itself is never shown. Attributes without a
// visible form here ('s', the number mark '@') are dropped; an unknown pair is dropped
// too, so that a damaged line still shows its text.
//
// Owns no state.
#include <cstdio>
#include <cstdlib>

#include "platform/oliview/document.h"

namespace {

constexpr char kMark = '\xCE';

struct Attribute {
  char pair;
  unsigned bit;
};

constexpr Attribute kAttributes[] = {
    {'b', kOliBold},     {'u', kOliUnderline}, {'H', kOliHeading},  {'/', kOliRaised},
    {'\\', kOliLowered}, {'T', kOliLowered},   {'_', kOliEmphasis},
};

// The numbers of an inline object's body ("L 0 -1 -1 0.5 0.5 ", "R0xf00").
std::vector<double> numbers_of(std::string_view body) {
  std::vector<double> values;
  std::string text(body);
  const char* p = text.c_str();
  while (*p) {
    char* end = nullptr;
    const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const double v = hex ? static_cast<double>(std::strtol(p, &end, 16)) : std::strtod(p, &end);
    if (end == p) {
      ++p;
      continue;
    }
    values.push_back(v);
    p = end;
  }
  return values;
}

}  // namespace

OliTextLine Oli_Parse_Text_Line(std::string_view line, unsigned* style) {
  OliTextLine out;
  unsigned current = style ? *style : 0;
  // Most lines of a list carry no mark-up at all: one run of the open style.
  if (line.find(kMark) == std::string_view::npos) {
    if (!line.empty()) out.runs.push_back({std::string(line), current, false});
    return out;
  }
  bool tab = false;
  std::string text;
  auto flush = [&] {
    if (!text.empty() || tab) out.runs.push_back({std::move(text), current, tab});
    text.clear();
    tab = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != kMark) {
      // The text up to the next mark in one piece.
      std::size_t end = line.find(kMark, i);
      if (end == std::string_view::npos) end = line.size();
      text.append(line.data() + i, end - i);
      i = end - 1;
      continue;
    }
    if (i + 1 >= line.size()) break;
    const char pair = line[++i];
    if (pair == '{') {
      const std::size_t close = line.find('}', i + 1);
      const std::string_view body = line.substr(
          i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1);
      std::size_t k = 0;
      while (k < body.size() && (body[k] == ' ' || body[k] == kMark)) ++k;
      if (k < body.size() && (body[k] == 'L' || body[k] == 'R'))
        out.objects.push_back({body[k], numbers_of(body.substr(k + 1))});
      if (close == std::string_view::npos) break;
      i = close;
      continue;
    }
    if (pair == 't') {
      flush();
      tab = true;
      continue;
    }
    unsigned next = current;
    if (pair == 'r') next = 0;
    for (const Attribute& a : kAttributes)
      if (a.pair == pair) next |= a.bit;
    if (next != current) {
      flush();
      current = next;
    }
  }
  flush();
  if (style) *style = current;
  return out;
}

std::string Oli_Plain_Text(const OliTextLine& line) {
  std::string out;
  for (const OliRun& run : line.runs) {
    if (run.tab) out += ' ';
    out += run.text;
  }
  return out;
}

std::string Oli_Markup_Text(const OliTextLine& line) {
  std::string out;
  unsigned current = 0;
  const auto pair = [&out](char c) {
    out += kMark;
    out += c;
  };
  for (const OliRun& run : line.runs) {
    // The style switch goes before the tab mark: a switch after it would end a run there.
    if (run.style != current) {
      // Attributes only add up; dropping one needs the reset first.
      if ((current & ~run.style) != 0) {
        pair('r');
        current = 0;
      }
      for (const Attribute& a : kAttributes)
        if ((run.style & a.bit) && !(current & a.bit)) {
          pair(a.pair);
          current |= a.bit;
        }
    }
    if (run.tab) pair('t');
    out += run.text;
  }
  if (current != 0) pair('r');
  for (const OliInlineObject& object : line.objects) {
    pair('{');
    out += object.kind;
    char number[40];
    for (double v : object.values) {
      std::snprintf(number, sizeof number, " %.17g", v);
      out += number;
    }
    out += '}';
  }
  return out;
}
