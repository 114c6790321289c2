// Print-list renderer: the TrueType font programs embedded in the PDF.
//
// A face's tables are read once through FreeType; the program written into the PDF keeps
// every glyph number of the face (so that the PDF's codes name the face's own glyphs) but
// carries outlines only for the glyphs the document shows and the parts they are composed
// of; every other glyph is empty. The hinting tables stay, the names and the PostScript
// glyph names are left out. Owns no module state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;

class OliTrueType {
 public:
  // Reads the tables of the face; false when it is no TrueType face with outlines.
  bool load(FT_Face face);
  // The font program with the outlines of the glyphs marked in `used` (indexed by glyph).
  std::string subset(const std::vector<bool>& used) const;

  int glyph_count() const { return glyphs_; }
  int units_per_em() const { return units_per_em_; }
  int advance(int glyph) const;  // font units
  int x_min() const { return x_min_; }
  int y_min() const { return y_min_; }
  int x_max() const { return x_max_; }
  int y_max() const { return y_max_; }
  int ascender() const { return ascender_; }
  int descender() const { return descender_; }

 private:
  struct Table {
    std::uint32_t tag;
    std::string data;
  };
  const std::string* table(std::uint32_t tag) const;
  // The bytes [begin, end) of the glyph's outline in glyf.
  bool glyph_range(int glyph, std::uint32_t* begin, std::uint32_t* end) const;

  std::vector<Table> tables_;
  std::vector<std::uint32_t> loca_;  // glyphs_ + 1 offsets into glyf
  int glyphs_ = 0, units_per_em_ = 1000, metrics_ = 0;
  int x_min_ = 0, y_min_ = 0, x_max_ = 0, y_max_ = 0, ascender_ = 0, descender_ = 0;
};
