// Print-list renderer: the glyphs of a text and their places, as the graphics library sets
// them, without asking the library for every text.
//
// The library maps each character of a text to a glyph of the face and places the glyphs
// one after the other, each at the origin of the one before plus that one's advance, in
// user space; a text of the PDF then goes to device space through the transformation. To do
// that the library needs a scaled font, which it looks up or makes anew whenever the
// transformation has changed, that is for nearly every text of a page. Here each scaled
// font (a face at one font matrix and one transformation, translation aside) is made once
// and keeps its glyphs' advances, each asked of the library once; each face keeps the glyph
// of every character. The arithmetic of the places is the library's, so they are the same
// to the last bit. Texts that are not valid UTF-8, or that hold characters the library may
// treat otherwise (surrogates, non-characters, beyond the planes), are left to the library.
//
// Owns no module state.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// A point through `m` in the graphics library's arithmetic and order (the linear part, then
// the translation), so that the result is its own to the last bit, without a library call.
inline void Oli_Transform_Point(const cairo_matrix_t& m, double* x, double* y) {
  const double new_x = m.xx * *x + m.xy * *y;
  const double new_y = m.yx * *x + m.yy * *y;
  *x = new_x + m.x0;
  *y = new_y + m.y0;
}

class OliTextGlyphs {
 public:
  // Scaled fonts are made with `options` (those of the surface the texts are for).
  explicit OliTextGlyphs(const cairo_font_options_t* options);
  ~OliTextGlyphs();
  OliTextGlyphs(const OliTextGlyphs&) = delete;
  OliTextGlyphs& operator=(const OliTextGlyphs&) = delete;

  enum class Result { Placed, Nothing, Library };
  struct Run {
    cairo_scaled_font_t* font = nullptr;  // the scaled font (the object keeps it)
    std::vector<cairo_glyph_t> glyphs;    // device space
    std::vector<cairo_text_cluster_t> clusters;  // one glyph and its character's bytes each
  };
  // The glyphs of `utf8` from the user-space point (x, y) in `face` at `font_matrix` under
  // `ctm`: Placed (in `run`), Nothing (the font is in error: the library shows nothing), or
  // Library (a text this object leaves to the library; `run` is unchanged).
  Result place(cairo_font_face_t* face, const cairo_matrix_t& font_matrix,
               const cairo_matrix_t& ctm, double x, double y, const char* utf8, Run* run);
  // The scaled font of `face` at `font_matrix` under `ctm` (kept by the object; its status
  // tells whether the library could make it).
  cairo_scaled_font_t* scaled_font(cairo_font_face_t* face, const cairo_matrix_t& font_matrix,
                                   const cairo_matrix_t& ctm) {
    return scaled_of(face, font_matrix, ctm)->font;
  }

 private:
  struct Key {
    cairo_font_face_t* face;
    double m[8];  // font matrix and transformation, linear parts
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct FaceGlyphs;
  // A character's glyph and its advance in user space.
  struct Entry {
    unsigned long glyph = 0;
    double x = 0, y = 0;
    bool known = false;
  };
  struct Scaled {
    cairo_scaled_font_t* font = nullptr;
    FaceGlyphs* face = nullptr;
    std::vector<Entry> table;  // by character below kTableChars
    std::unordered_map<std::uint32_t, Entry> others;
  };

  Scaled* scaled_of(cairo_font_face_t* face, const cairo_matrix_t& font_matrix,
                    const cairo_matrix_t& ctm);
  unsigned long glyph_of(Scaled* s, std::uint32_t c, const char* utf8, int bytes);
  const Entry& entry_of(Scaled* s, std::uint32_t c, const char* utf8, int bytes);

  // Characters below this have their glyph in a table, the others in a map.
  static constexpr std::uint32_t kTableChars = 0x400;

  cairo_font_options_t* options_;
  std::unordered_map<Key, std::unique_ptr<Scaled>, KeyHash> scaled_;
  std::unordered_map<cairo_font_face_t*, std::unique_ptr<FaceGlyphs>> faces_;
  Scaled* last_ = nullptr;
  Key last_key_{};
};
