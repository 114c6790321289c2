// Inline mark-up of print-list texts: whether an attribute is open at a place, and the
// replacement of single bytes by marked-up texts that keeps the attributes around them.
//
// A pair is the byte 0xCE and the attribute character after it; the pair 0xCE 'r' ends
// every attribute. Owns no state.
#include <algorithm>
#include <string>

#include "printlist/writer.h"

namespace {

constexpr char kMark = '\xCE';

// Attributes opened again after a replacement that ends with a reset, in this order.
constexpr char kReopened[] = {'\\', '/', '_', 'u', 'b', 's'};

}  // namespace

int Markup_Open_At(std::string_view text, char attribute, std::size_t place) {
  place = std::min(place, text.size());
  bool open = false;
  for (std::size_t i = 0; i + 1 < place; ++i) {
    if (text[i] != kMark) continue;
    if (text[i + 1] == attribute) open = true;
    else if (text[i + 1] == 'r') open = false;
    ++i;
  }
  return open ? 1 : 0;
}

std::string Replace_Keep_Markup(std::string_view text, char byte, const char* replacement) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != byte) {
      out += text[i];
      continue;
    }
    out += replacement;
    for (const char attribute : kReopened)
      if (Markup_Open_At(text, attribute, i)) (out += kMark) += attribute;
  }
  return out;
}

int In_Subscript(std::string_view text, std::size_t place) {
  return Markup_Open_At(text, '\\', place);
}
int In_Superscript(std::string_view text, std::size_t place) {
  return Markup_Open_At(text, '/', place);
}
int In_Emphasis(std::string_view text, std::size_t place) {
  return Markup_Open_At(text, '_', place);
}
int In_Bold(std::string_view text, std::size_t place) { return Markup_Open_At(text, 'b', place); }
int In_S_Attribute(std::string_view text, std::size_t place) {
  return Markup_Open_At(text, 's', place);
}
