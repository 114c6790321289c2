// Print-list renderer: the glyphs of a text and their places (see text_glyphs.h).
#include "platform/oliview/text_glyphs.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace {

// More scaled fonts than this (texts turned to ever new angles) are dropped and made anew
// as they are needed, so that the tables stay small.
constexpr std::size_t kMaxScaled = 1024;

// The next character of `s` and its length in bytes; 0 bytes at the end, -1 for a sequence
// this object leaves to the library: one that is not valid UTF-8, a surrogate, a
// non-character or a character beyond the basic plane.
int next_wide_char(const unsigned char* s, std::uint32_t* c);

// Nearly every character of a list is ASCII: that one is told without a call.
inline int next_char(const unsigned char* s, std::uint32_t* c) {
  const unsigned b0 = s[0];
  if (b0 - 1 < 0x7f) [[likely]] {
    *c = b0;
    return 1;
  }
  return next_wide_char(s, c);
}

[[gnu::noinline]] int next_wide_char(const unsigned char* s, std::uint32_t* c) {
  const unsigned b0 = s[0];
  if (b0 == 0) return 0;
  auto cont = [](unsigned b) { return (b & 0xc0) == 0x80; };
  if (b0 >= 0xc2 && b0 <= 0xdf) {
    if (!cont(s[1])) return -1;
    *c = ((b0 & 0x1fu) << 6) | (s[1] & 0x3fu);
    return 2;
  }
  if (b0 >= 0xe0 && b0 <= 0xef) {
    if (!cont(s[1]) || !cont(s[2])) return -1;
    const std::uint32_t u = ((b0 & 0x0fu) << 12) | ((s[1] & 0x3fu) << 6) | (s[2] & 0x3fu);
    if (u < 0x800 || (u >= 0xd800 && u <= 0xdfff) || (u >= 0xfdd0 && u <= 0xfdef) || u >= 0xfffe)
      return -1;
    *c = u;
    return 3;
  }
  return -1;
}

}  // namespace

struct OliTextGlyphs::FaceGlyphs {
  cairo_font_face_t* face = nullptr;    // referenced, so that its address stays its own
  std::vector<long> table;              // by character below kTableChars; -1 not known
  std::unordered_map<std::uint32_t, unsigned long> others;
  ~FaceGlyphs() {
    if (face) cairo_font_face_destroy(face);
  }
};

bool OliTextGlyphs::Key::operator==(const Key& o) const {
  // Bit for bit, as the library tells its scaled fonts apart.
  return face == o.face && std::memcmp(m, o.m, sizeof m) == 0;
}

std::size_t OliTextGlyphs::KeyHash::operator()(const Key& k) const {
  return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(k.m), sizeof k.m)) ^
         std::hash<const void*>()(k.face);
}

OliTextGlyphs::OliTextGlyphs(const cairo_font_options_t* options)
    : options_(cairo_font_options_copy(options)) {}

OliTextGlyphs::~OliTextGlyphs() {
  for (auto& [key, s] : scaled_)
    if (s->font) cairo_scaled_font_destroy(s->font);
  cairo_font_options_destroy(options_);
}

OliTextGlyphs::Scaled* OliTextGlyphs::scaled_of(cairo_font_face_t* face,
                                                const cairo_matrix_t& font_matrix,
                                                const cairo_matrix_t& ctm) {
  Key key{face, {font_matrix.xx, font_matrix.yx, font_matrix.xy, font_matrix.yy, ctm.xx, ctm.yx,
                 ctm.xy, ctm.yy}};
  if (last_ && key == last_key_) return last_;
  auto it = scaled_.find(key);
  if (it == scaled_.end()) {
    if (scaled_.size() >= kMaxScaled) {
      for (auto& [k, s] : scaled_)
        if (s->font) cairo_scaled_font_destroy(s->font);
      scaled_.clear();
    }
    auto s = std::make_unique<Scaled>();
    // The library leaves the translation out of a scaled font; so does the key.
    cairo_matrix_t linear = ctm;
    linear.x0 = linear.y0 = 0;
    s->font = cairo_scaled_font_create(face, &font_matrix, &linear, options_);
    std::unique_ptr<FaceGlyphs>& f = faces_[face];
    if (!f) {
      f = std::make_unique<FaceGlyphs>();
      f->face = cairo_font_face_reference(face);
      f->table.assign(kTableChars, -1);
    }
    s->face = f.get();
    s->table.resize(kTableChars);
    it = scaled_.emplace(key, std::move(s)).first;
  }
  last_ = it->second.get();
  last_key_ = key;
  return last_;
}

unsigned long OliTextGlyphs::glyph_of(Scaled* s, std::uint32_t c, const char* utf8, int bytes) {
  FaceGlyphs& f = *s->face;
  if (c < kTableChars && f.table[c] >= 0) return static_cast<unsigned long>(f.table[c]);
  if (c >= kTableChars) {
    const auto it = f.others.find(c);
    if (it != f.others.end()) return it->second;
  }
  // The face's own mapping, as the library makes it for any text.
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  unsigned long index = 0;
  if (cairo_scaled_font_text_to_glyphs(s->font, 0, 0, utf8, bytes, &glyphs, &count, nullptr,
                                       nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      count == 1)
    index = glyphs[0].index;
  cairo_glyph_free(glyphs);
  if (c < kTableChars)
    f.table[c] = static_cast<long>(index);
  else
    f.others.emplace(c, index);
  return index;
}

const OliTextGlyphs::Entry& OliTextGlyphs::entry_of(Scaled* s, std::uint32_t c, const char* utf8,
                                                     int bytes) {
  Entry& e = c < kTableChars ? s->table[c] : s->others[c];
  if (!e.known) {
    e.glyph = glyph_of(s, c, utf8, bytes);
    // One glyph at the origin: its extents' advance is the glyph's advance, unrounded.
    cairo_glyph_t one{e.glyph, 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(s->font, &one, 1, &extents);
    e.x = extents.x_advance;
    e.y = extents.y_advance;
    e.known = true;
  }
  return e;
}

OliTextGlyphs::Result OliTextGlyphs::place(cairo_font_face_t* face, const cairo_matrix_t& font_matrix,
                                           const cairo_matrix_t& ctm, double x, double y,
                                           const char* utf8, Run* run) {
  // The whole text is read first: what this object leaves to the library, it leaves whole.
  const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
  std::size_t n = 0, count = 0;
  for (std::uint32_t c = 0;; ++count) {
    const int bytes = next_char(s + n, &c);
    if (bytes < 0) return Result::Library;
    if (bytes == 0) break;
    n += static_cast<std::size_t>(bytes);
  }
  Scaled* scaled = scaled_of(face, font_matrix, ctm);
  if (!scaled->font || cairo_scaled_font_status(scaled->font) != CAIRO_STATUS_SUCCESS)
    return Result::Nothing;
  run->font = scaled->font;
  // One glyph for each character, written in place.
  run->glyphs.resize(count);
  run->clusters.resize(count);
  cairo_glyph_t* glyph = run->glyphs.data();
  cairo_text_cluster_t* cluster = run->clusters.data();
  for (std::size_t at = 0; at < n;) {
    std::uint32_t c = 0;
    const int bytes = next_char(s + at, &c);
    const Entry& a = c < kTableChars && scaled->table[c].known ? scaled->table[c]
                                                              : entry_of(scaled, c, utf8 + at, bytes);
    // The library's order: the glyph at the pen, then the pen moved on by its advance.
    double gx = x, gy = y;
    Oli_Transform_Point(ctm, &gx, &gy);
    *glyph++ = {a.glyph, gx, gy};
    *cluster++ = {bytes, 1};
    x += a.x;
    y += a.y;
    at += static_cast<std::size_t>(bytes);
  }
  return Result::Placed;
}
