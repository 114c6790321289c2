// Run-time conversions between code page 850, Unicode and UTF-8, and the display table
// with the program's symbol glyphs.
//
// The symbol bytes come from the program's texts: Greek letters and signs that the fonts
// of the window and of the print lists show instead of the code page's box-drawing and
// accented characters. Two bytes carry two meanings in different texts:
//   0xE0  alpha in the print lists' symbol set (code page: O acute);
//   0xBC  alpha in the format texts of the wall checks, chi in the print lists' symbol
//         set of the load and check texts.
// This context-free table takes the meaning of the print lists: 0xE0 and 0xBC both alpha.
#include "platform/text/cp850.h"

namespace {

struct Glyph {
  unsigned char byte;
  char32_t shown;
};

constexpr Glyph kSymbols[] = {
    {0x06, 0x2713},  // check mark: ends the status lines of the load-structure report
    {0x88, 0x2192},  // arrow: leads from given values to what follows from them
    {0x89, 0x2030},  // per mille
    {0x8C, 0x2300},  // diameter
    {0xA3, 0x0394},  // Delta
    {0xA9, 0x03D1},  // theta (symbol form)
    {0xB0, 0x03B8},  // theta
    {0xB2, 0x03A3},  // Sigma
    {0xB8, 0x03C8},  // psi
    {0xBA, 0x03B1},  // alpha
    {0xBB, 0x03B2},  // beta
    {0xBC, 0x03B1},  // alpha (format texts of the wall checks)
    {0xBD, 0x03B4},  // delta
    {0xBE, 0x03B5},  // epsilon
    {0xC0, 0x03B3},  // gamma
    {0xC1, 0x03B7},  // eta
    {0xC5, 0x03BB},  // lambda
    {0xC6, 0x03BC},  // mu
    {0xC7, 0x03BD},  // nu
    {0xCB, 0x03C1},  // rho
    {0xCC, 0x03C3},  // sigma
    {0xD6, 0x03C4},  // tau
    {0xDA, 0x03C6},  // phi
    {0xE0, 0x03B1},  // alpha (print lists' symbol set)
    {0xE3, 0x03C0},  // pi
    {0xEC, 0x221E},  // infinity
    {0xF2, 0x2265},  // greater or equal
    {0xF3, 0x2264},  // less or equal
    {0xF7, 0x2248},  // almost equal, as in the comparison texts (code page: cedilla)
    {0xFA, 0x00B3},  // cubed, as in "kg/m" + 0xFA (the code page's own cube is 0xFC)
};

}  // namespace

char32_t Cp850_Unicode(unsigned char byte) {
  return byte < 0x80 ? byte : cp850_detail::kHigh[byte - 0x80];
}

char32_t Cp850_Display_Glyph(unsigned char byte) {
  for (const Glyph& g : kSymbols)
    if (g.byte == byte) return g.shown;
  return Cp850_Unicode(byte);
}

void Append_Utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp850_To_Utf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) Append_Utf8(out, Cp850_Unicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string Cp850_To_Display_Utf8(std::string_view cp850) {
  // The UTF-8 form of every byte's glyph, made once: the renderer converts every run of
  // every print list, so the search of the symbol table is not repeated per character.
  struct Table {
    char bytes[256][4];
    unsigned char length[256];
  };
  static const Table table = [] {
    Table t{};
    for (int b = 0; b < 256; ++b) {
      std::string u;
      Append_Utf8(u, Cp850_Display_Glyph(static_cast<unsigned char>(b)));
      t.length[b] = static_cast<unsigned char>(u.size());
      for (std::size_t k = 0; k < u.size(); ++k) t.bytes[b][k] = u[k];
    }
    return t;
  }();
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) {
    const unsigned char b = static_cast<unsigned char>(ch);
    out.append(table.bytes[b], table.length[b]);
  }
  return out;
}

std::string Utf8_To_Cp850(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const cp850_detail::Step st = cp850_detail::decode(utf8.data(), utf8.size(), i);
    const int byte = st.raw ? -1 : cp850_detail::byte_of(st.c);
    out += byte < 0 ? replacement : static_cast<char>(byte);
    i += st.len;
  }
  return out;
}
