// Print-list renderer: the TrueType font programs embedded in the PDF (see pdf_font.h).
#include "platform/oliview/pdf_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

namespace {

// Reads the tables of a TrueType face through FreeType and builds from them a smaller font program
// that holds the outlines of only the glyphs in use. load() must succeed first: it copies the
// tables and decodes the metrics and glyph offsets that advance(), glyph_range() and subset() rely
// on. subset() keeps the glyph numbering, so the tables indexed by glyph are carried over
// unchanged, while glyf and loca are rebuilt and the directory and checksums computed afresh. The
// small helpers read and write the big-endian fields in byte strings.
constexpr std::uint32_t tag(const char (&t)[5]) {
  return (std::uint32_t(static_cast<unsigned char>(t[0])) << 24) |
         (std::uint32_t(static_cast<unsigned char>(t[1])) << 16) |
         (std::uint32_t(static_cast<unsigned char>(t[2])) << 8) |
         std::uint32_t(static_cast<unsigned char>(t[3]));
}

// A read past the end gives 0, so a short table yields zeros instead of an access out of bounds.
unsigned u16(const std::string& s, std::size_t at) {
  if (at + 2 > s.size()) return 0;
  return (unsigned(static_cast<unsigned char>(s[at])) << 8) | static_cast<unsigned char>(s[at + 1]);
}
// The cast to 16 bits brings back the sign: 0xFFFF reads as -1.
int s16(const std::string& s, std::size_t at) { return static_cast<std::int16_t>(u16(s, at)); }
std::uint32_t u32(const std::string& s, std::size_t at) {
  return (std::uint32_t(u16(s, at)) << 16) | u16(s, at + 2);
}
void put16(std::string* s, unsigned v) {
  const char b[2] = {static_cast<char>((v >> 8) & 0xff), static_cast<char>(v & 0xff)};
  s->append(b, 2);
}
void put32(std::string* s, std::uint32_t v) {
  const char b[4] = {static_cast<char>((v >> 24) & 0xff), static_cast<char>((v >> 16) & 0xff),
                     static_cast<char>((v >> 8) & 0xff), static_cast<char>(v & 0xff)};
  s->append(b, 4);
}
// A field that would reach past the end is left unwritten; the string never grows here.
void set16(std::string* s, std::size_t at, unsigned v) {
  if (at + 2 > s->size()) return;
  (*s)[at] = static_cast<char>((v >> 8) & 0xff);
  (*s)[at + 1] = static_cast<char>(v & 0xff);
}
void set32(std::string* s, std::size_t at, std::uint32_t v) {
  set16(s, at, v >> 16);
  set16(s, at + 2, v & 0xffff);
}

// The sum of the big-endian words, the last one padded with zeros.
std::uint32_t checksum(const std::string& data) {
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  const std::size_t whole = data.size() / 4 * 4;
  std::uint32_t sum = 0;
  for (std::size_t k = 0; k < whole; k += 4)
    sum += (std::uint32_t{p[k]} << 24) | (std::uint32_t{p[k + 1]} << 16) | (std::uint32_t{p[k + 2]} << 8) | p[k + 3];
  // One to three bytes are left over; a single last byte 0x41 counts as 0x41000000.
  if (whole < data.size()) {
    std::uint32_t word = 0;
    for (std::size_t b = 0; b < 4; ++b) word = (word << 8) | (whole + b < data.size() ? p[whole + b] : 0u);
    sum += word;
  }
  return sum;
}

// The tables the program keeps besides glyf and loca, which are built anew.
constexpr std::uint32_t kKept[] = {tag("OS/2"), tag("cmap"), tag("cvt "), tag("fpgm"),
                                   tag("head"), tag("hhea"), tag("hmtx"), tag("maxp"),
                                   tag("prep"), tag("glyf"), tag("loca")};

}  // namespace

// Replaces whatever was loaded before. The result is false for a face that is not SFNT-based, when
// a table needed here is absent or too short, or when the glyph or metric count is 0.
bool OliTrueType::load(FT_Face face) {
  tables_.clear();
  loca_.clear();
  if (!face || !FT_IS_SFNT(face)) return false;
  for (std::uint32_t t : kKept) {
    // The first call, without a buffer, only asks for the length; the second fills the string. A
    // table the face lacks is skipped, as some are optional.
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, t, 0, nullptr, &length) != 0) continue;
    Table table{t, std::string(length, '\0')};
    if (length > 0 &&
        FT_Load_Sfnt_Table(face, t, 0, reinterpret_cast<FT_Byte*>(table.data.data()), &length) != 0)
      continue;
    tables_.push_back(std::move(table));
  }
  // Taken only after the loop, since the pointers lead into tables_ and a later push_back could
  // move its elements.
  const std::string *head = table(tag("head")), *hhea = table(tag("hhea")),
                    *maxp = table(tag("maxp")), *loca = table(tag("loca")),
                    *glyf = table(tag("glyf")), *hmtx = table(tag("hmtx"));
  if (!head || !hhea || !maxp || !loca || !glyf || !hmtx || head->size() < 54 || hhea->size() < 36)
    return false;
  units_per_em_ = std::max(1u, u16(*head, 18));
  x_min_ = s16(*head, 36);
  y_min_ = s16(*head, 38);
  x_max_ = s16(*head, 40);
  y_max_ = s16(*head, 42);
  ascender_ = s16(*hhea, 4);
  descender_ = s16(*hhea, 6);
  metrics_ = static_cast<int>(u16(*hhea, 34));
  glyphs_ = static_cast<int>(u16(*maxp, 4));
  const bool long_offsets = s16(*head, 50) != 0;
  // One entry more than there are glyphs: glyph g runs from entry g to entry g + 1.
  loca_.resize(static_cast<std::size_t>(glyphs_) + 1);
  // The short format stores half the offset, so a stored 50 means byte 100.
  for (int g = 0; g <= glyphs_; ++g)
    loca_[g] = long_offsets ? u32(*loca, 4u * g) : 2u * u16(*loca, 2u * g);
  // Offsets are held within glyf, so that every range taken from them can be copied.
  for (std::uint32_t& o : loca_) o = std::min<std::uint32_t>(o, static_cast<std::uint32_t>(glyf->size()));
  return glyphs_ > 0 && metrics_ > 0;
}

// The pointer stays valid until the next load(); null when the table was not kept.
const std::string* OliTrueType::table(std::uint32_t t) const {
  for (const Table& table : tables_)
    if (table.tag == t) return &table.data;
  return nullptr;
}

int OliTrueType::advance(int glyph) const {
  const std::string* hmtx = table(tag("hmtx"));
  if (!hmtx || metrics_ <= 0) return 0;
  // Glyphs past the last full metric share its advance: with 3 metrics, glyph 10 reads entry 2, at
  // byte 8.
  const int k = std::clamp(glyph, 0, metrics_ - 1);
  return static_cast<int>(u16(*hmtx, 4u * k));
}

// False also for a glyph without an outline, such as a blank; descending offsets count as empty.
bool OliTrueType::glyph_range(int glyph, std::uint32_t* begin, std::uint32_t* end) const {
  if (glyph < 0 || glyph >= glyphs_) return false;
  *begin = loca_[glyph];
  *end = std::max(loca_[glyph], loca_[glyph + 1]);
  return *end > *begin;
}

std::string OliTrueType::subset(const std::vector<bool>& used) const {
  const std::string* glyf = table(tag("glyf"));
  // The glyphs shown and, for composite glyphs, their parts.
  std::vector<bool> keep(static_cast<std::size_t>(glyphs_), false);
  std::vector<int> todo;
  keep[0] = true;  // .notdef
  todo.push_back(0);
  for (std::size_t g = 0; g < used.size() && g < keep.size(); ++g)
    if (used[g] && !keep[g]) {
      keep[g] = true;
      todo.push_back(static_cast<int>(g));
    }
  while (!todo.empty()) {
    const int g = todo.back();
    todo.pop_back();
    std::uint32_t begin = 0, end = 0;
    // Only composite glyphs, marked by a negative contour count, name parts; the outline header
    // before them takes 10 bytes.
    if (!glyph_range(g, &begin, &end) || end - begin < 10 || s16(*glyf, begin) >= 0) continue;
    std::size_t at = begin + 10;
    for (;;) {
      if (at + 4 > end) break;
      const unsigned flags = u16(*glyf, at), part = u16(*glyf, at + 2);
      // Marking a part before queuing it lets each glyph in only once, so parts that refer to each
      // other cannot loop forever.
      if (part < keep.size() && !keep[part]) {
        keep[part] = true;
        todo.push_back(static_cast<int>(part));
      }
      // Steps over flags and part number, then the two arguments (words or bytes) and the optional
      // scale; word arguments with separate x and y scales make 4 + 4 + 4 = 12 bytes.
      at += 4 + ((flags & 0x1) ? 4 : 2);
      if (flags & 0x8)
        at += 2;
      else if (flags & 0x40)
        at += 4;
      else if (flags & 0x80)
        at += 8;
      if (!(flags & 0x20)) break;
    }
  }
  std::string new_glyf, new_loca;
  new_loca.reserve(4u * (glyphs_ + 1));
  for (int g = 0; g < glyphs_; ++g) {
    // A dropped glyph gets an offset too, equal to the next one, which makes it empty without
    // renumbering the others.
    put32(&new_loca, static_cast<std::uint32_t>(new_glyf.size()));
    std::uint32_t begin = 0, end = 0;
    if (keep[g] && glyph_range(g, &begin, &end)) {
      new_glyf.append(*glyf, begin, end - begin);
      while (new_glyf.size() % 4) new_glyf.push_back('\0');
    }
  }
  put32(&new_loca, static_cast<std::uint32_t>(new_glyf.size()));

  std::vector<Table> out;
  for (const Table& t : tables_) {
    if (t.tag == tag("glyf"))
      out.push_back({t.tag, new_glyf});
    else if (t.tag == tag("loca"))
      out.push_back({t.tag, new_loca});
    else
      out.push_back(t);
  }
  for (Table& t : out)
    if (t.tag == tag("head")) {
      // The table's own checksum is taken with this field at zero.
      set32(&t.data, 8, 0);   // checkSumAdjustment, set below
      set16(&t.data, 50, 1);  // long loca offsets
    }
  // The directory must be in ascending tag order; the data is written in the same order below,
  // matching the offsets.
  std::sort(out.begin(), out.end(), [](const Table& a, const Table& b) { return a.tag < b.tag; });
  const unsigned n = static_cast<unsigned>(out.size());
  // Search fields of the directory: 11 tables give power 8 and log2 3, hence 128, 3 and 48.
  unsigned power = 1, log2 = 0;
  while (power * 2 <= n) power *= 2, ++log2;
  std::string font;
  put32(&font, 0x00010000);
  put16(&font, n);
  put16(&font, power * 16);
  put16(&font, log2);
  put16(&font, n * 16 - power * 16);
  std::uint32_t offset = 12 + 16 * n;
  for (const Table& t : out) {
    put32(&font, t.tag);
    put32(&font, checksum(t.data));
    put32(&font, offset);
    put32(&font, static_cast<std::uint32_t>(t.data.size()));
    // Offsets advance by the padded size, 10 bytes taking 12, while the directory records the true
    // length.
    offset += (static_cast<std::uint32_t>(t.data.size()) + 3) & ~3u;
  }
  std::size_t head_at = 0;
  for (const Table& t : out) {
    if (t.tag == tag("head")) head_at = font.size();
    font += t.data;
    while (font.size() % 4) font.push_back('\0');
  }
  // Computed last, over the complete font with the field still zero; adding it brings the sum of
  // the whole font to the constant, modulo 2^32.
  if (head_at) set32(&font, head_at + 8, 0xB1B0AFBAu - checksum(font));
  return font;
}
