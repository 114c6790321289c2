// Print-list renderer: the PDF document written by the program itself (see pdf_writer.h).
#include "platform/oliview/pdf_writer.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

#include "platform/oliview/canvas.h"
#include "platform/oliview/pdf_encode.h"
#include "platform/oliview/pdf_font.h"
#include "platform/oliview/text_glyphs.h"

using namespace oli_pdf;

namespace {

// The code of a character in the Windows code page 1252, -1 for none.
int winansi(unsigned long u) {
  // Indexed by code minus 0x80; a zero marks a code without a character and is skipped by the
  // search. U+2019 stands at index 18 and so gives 0x92.
  static const unsigned short k80to9f[32] = {
      0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
      0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
  // These ranges have the same number in both sets. U+00A0 and U+00AD are left out and give -1, as
  // do 0x7f to 0x9f; 0 comes back as 0, which new_glyph treats as no code because it asks for more
  // than 0.
  if ((u >= 0x20 && u <= 0x7e) || (u >= 0xa1 && u <= 0xff && u != 0xad) || u == 0)
    return static_cast<int>(u);
  for (int k = 0; k < 32; ++k)
    if (k80to9f[k] != 0 && k80to9f[k] == u) return 0x80 + k;
  return -1;
}

// The code points of a UTF-8 text.
std::vector<unsigned long> ucs4_of(const char* s, std::size_t n) {
  // The lead byte tells how many bytes follow, and each of those adds six bits: E2 82 AC goes
  // 0x02, 0x82, 0x20AC. Nothing is rejected: a stray continuation byte becomes a value of its own,
  // and a sequence cut off at the end yields the bits read so far.
  std::vector<unsigned long> out;
  for (std::size_t k = 0; k < n;) {
    const unsigned char c = static_cast<unsigned char>(s[k]);
    unsigned long u = c;
    int more = 0;
    if (c >= 0xf0)
      u = c & 0x07, more = 3;
    else if (c >= 0xe0)
      u = c & 0x0f, more = 2;
    else if (c >= 0xc0)
      u = c & 0x1f, more = 1;
    ++k;
    for (int m = 0; m < more && k < n; ++m, ++k) u = (u << 6) | (static_cast<unsigned char>(s[k]) & 0x3f);
    out.push_back(u);
  }
  return out;
}

// Appends big-endian UTF-16 in hex without a byte order mark; a caller that needs one writes it
// first. Above U+FFFF a surrogate pair is made: U+1F600 leaves 0xF600, which splits into D83D and
// DE00.
void put_utf16_hex(std::string* out, const std::vector<unsigned long>& text) {
  char buffer[32];
  for (unsigned long u : text) {
    if (u >= 0x10000) {
      const unsigned long v = u - 0x10000;
      std::snprintf(buffer, sizeof buffer, "%04lX%04lX", 0xd800 + (v >> 10), 0xdc00 + (v & 0x3ff));
    } else {
      std::snprintf(buffer, sizeof buffer, "%04lX", u);
    }
    *out += buffer;
  }
}

// ---- fonts ----

struct Glyph {
  // Picks the subset: true for the simple font with one-byte Windows codes (subset 0), false for
  // the composite font with two-byte codes (subset 1).
  bool latin = false;
  int code = 0;            // in its subset
  // Measured with an identity font matrix, so 1.0 is one em, the same unit the text operators work
  // in at font size 1.
  double advance = 0;      // em
  // The text of the cluster that first showed the glyph; later uses do not change it. Empty when
  // that cluster had several glyphs, and then to_unicode leaves the glyph out.
  std::string utf8;        // what it shows
};

// One font face and the glyphs the document has shown with it. Held through a unique_ptr, so its
// address stays the same while the list of faces grows. The destructor gives back the two cairo
// references taken in face_of.
struct Face {
  int id = 0;
  cairo_font_face_t* face = nullptr;
  cairo_scaled_font_t* unscaled = nullptr;
  OliTrueType font;
  bool loaded = false;
  std::string name;
  std::map<unsigned long, Glyph> glyphs;  // by glyph index
  // Points into the nodes of `glyphs`, which a std::map does not move on insertion. Entries must
  // therefore not be erased from the map while this table is in use.
  std::vector<const Glyph*> known;        // the same, looked up by glyph index
  std::vector<signed char> blank;         // by glyph index: 1 no ink, 0 ink, -1 not known
  // Windows codes already taken by a glyph. A code can name one glyph only, so a second glyph for
  // the same character goes to the composite font.
  bool latin_used[256] = {};
  std::vector<unsigned long> cids{0};  // glyph of each composite code (0 .notdef)
  // Zero until a page that uses the subset ends; font_object then reserves the number, and
  // write_face leaves out a subset whose number is still zero.
  int latin_object = 0, composite_object = 0;
  ~Face() {
    if (unscaled) cairo_scaled_font_destroy(unscaled);
    if (face) cairo_font_face_destroy(face);
  }
};

// A glyph waiting in the buffer, placed in text space: x is in ems from the origin of the current
// text matrix.
struct OutGlyph {
  double x = 0, advance = 0;
  int code = 0;
};

}  // namespace

// Drawing calls append operators to `content`; end_page compresses it and sends it to the sink
// with the page object. Fonts wait until finish, since their subsets depend on the glyphs of the
// whole document. Objects refer to each other by numbers that may be reserved long before the
// object is written.
struct OliPdfDocument::Impl {
  Sink sink;
  double width, height;
  // Stays set once a write or a compression has failed. Later output is dropped, and end_page and
  // finish report it.
  bool failed = false;
  // Bytes handed to the sink so far; the cross-reference table is built from it, so output has to
  // go through emit.
  std::size_t offset = 0;
  // Entry 0 stands for the free object that heads the cross-reference table, so real numbers start
  // at 1. An entry holds 0 from the reservation until begin_object.
  std::vector<std::size_t> offsets{0};  // by object number
  int pages_object = 0;
  std::vector<int> page_objects;
  // A face's id is its index here and is part of the font names on the pages, so the order must
  // not change.
  std::vector<std::unique_ptr<Face>> faces;
  Deflater deflate;

  // The page being painted.
  std::string content;
  std::vector<std::pair<int, int>> page_fonts;  // (face id, subset) used on the page
  int clip_depth = 0;
  // Drawing state as written, so that only changes are written.
  bool has_colour = false, colour_is_stroke = false;
  double red = 0, green = 0, blue = 0;
  bool has_line_style = false, has_dashes = false;
  double line_width = 0;
  int line_cap = 0, line_join = 0;
  // Text state.
  bool in_text = false, new_text_object = false;
  // text_matrix takes text space to device space as last written; to_text is its inverse and must
  // be renewed with it, because emit_glyph places glyphs through it.
  cairo_matrix_t text_matrix{}, to_text{};
  // cur_x is where the reader's pen stands after the operators written so far. buffer_x adds the
  // advances of the glyphs still in the buffer.
  double cur_x = 0, cur_y = 0, buffer_x = 0;
  int font_id = -1, subset_id = -1;
  bool is_latin = false;
  std::vector<OutGlyph> buffer;
  // The linear part of the last text matrix set (xx, yx, xy, yy) and its text.
  bool has_text_linear = false;
  cairo_matrix_t text_linear_of{};
  std::string text_linear;
  // The glyphs of the texts.
  std::unique_ptr<OliTextGlyphs> text_glyphs;
  // The last pen matrix of a stroke and how it is written.
  cairo_matrix_t pen_matrix{};
  std::string pen_text;
  bool has_pen_text = false;
  OliTextGlyphs::Run run;

  // Reserves a number without writing anything, which lets an object be named before it exists. A
  // reserved number has to reach begin_object later, or the table would list it at offset 0.
  int new_object() {
    offsets.push_back(0);
    return static_cast<int>(offsets.size()) - 1;
  }
  void emit(const std::string& s) {
    if (failed) return;
    if (!sink(s.data(), s.size())) failed = true;
    offset += s.size();
  }
  // Takes the offset at this very moment, so the object's bytes must follow at once. Two objects
  // must not overlap: streams an object refers to are written before it is begun.
  void begin_object(int id) {
    offsets[id] = offset;
    emit(std::to_string(id) + " 0 obj\n");
  }
  void stream_object(int id, const std::string& dict_extra, const std::string& data) {
    // Compressed before the header goes out, because /Length has to give the packed size. The line
    // break before endstream is not part of that length.
    const std::string packed = deflate(data);
    // A stream the library could not compress would leave a damaged file: it fails.
    if (packed.empty()) failed = true;
    begin_object(id);
    emit("<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode" + dict_extra +
         " >>\nstream\n");
    emit(packed);
    emit("\nendstream\nendobj\n");
  }

  // ---- colour and line style ----
  void select_colour(const OliStateCanvas& c, bool stroke) {
    double r = 0, g = 0, b = 0;
    c.rgb(&r, &g, &b);
    // One remembered colour serves both kinds, though PDF keeps them apart. Going from a fill to a
    // stroke in the same colour therefore writes it again, with RG in place of rg.
    if (has_colour && colour_is_stroke == stroke && r == red && g == green && b == blue) return;
    // Closes an open text object before the colour changes. put_glyphs relies on the order: it
    // selects the colour first and opens the text object afterwards.
    end_text();
    put_number(&content, r);
    content += ' ';
    put_number(&content, g);
    content += ' ';
    put_number(&content, b);
    content += stroke ? " RG\n" : " rg\n";
    has_colour = true;
    colour_is_stroke = stroke;
    red = r, green = g, blue = b;
  }

  // The stroke's line style, scaled by `scale`; false when the stroke shows nothing.
  bool line_style(const OliStateCanvas& c, double scale) {
    // The width is given in the canvas's user space, the path is drawn under a matrix divided by
    // `scale`. Multiplying here makes up for it: a width of 0.5 under a plain scaling by 4 is
    // written as 2.
    const double width_now = c.line_width() * scale;
    const int cap = static_cast<int>(c.line_cap()), join = static_cast<int>(c.line_join());
    const std::vector<double>& dash = c.dash();
    const int count = static_cast<int>(dash.size());
    const double dash_offset = c.dash_offset();
    if (!has_line_style || line_width != width_now) {
      put_number(&content, width_now);
      content += " w\n";
      line_width = width_now;
    }
    if (!has_line_style || line_cap != cap) {
      put_int(&content, cap == CAIRO_LINE_CAP_ROUND ? 1 : cap == CAIRO_LINE_CAP_SQUARE ? 2 : 0);
      content += " J\n";
      line_cap = cap;
    }
    if (!has_line_style || line_join != join) {
      put_int(&content, join == CAIRO_LINE_JOIN_ROUND ? 1 : join == CAIRO_LINE_JOIN_BEVEL ? 2 : 0);
      content += " j\n";
      line_join = join;
    }
    // A dash pattern is written for every dashed stroke without comparing it to the last one.
    // has_dashes only makes the next solid stroke reset it.
    if (count > 0) {
      content += '[';
      for (double d : dash) {
        content += ' ';
        put_number(&content, d * scale);
      }
      content += "] ";
      put_number(&content, dash_offset * scale);
      content += " d\n";
      has_dashes = true;
    } else if (!has_line_style || has_dashes) {
      content += "[] 0.0 d\n";
      has_dashes = false;
    }
    // The miter limit is fixed at 10 and goes out once for each fresh state, that is, at the first
    // stroke of a page or after a clip was undone.
    if (!has_line_style) content += "10 M ";
    has_line_style = true;
    return true;
  }

  // ---- paths ----
  // The current path of `cr` in device space, through `transform`; round caps keep
  // degenerate pieces (they draw a dot), other caps drop them as the library does.
  void put_path(const OliStateCanvas& c, const cairo_matrix_t& transform, bool round_caps) {
    // The start of the current sub-path, before the transform, so that the test for a line back to
    // it compares the canvas's own numbers.
    double move_x = 0, move_y = 0;
    // True once a line or curve has been written since the last move. From then on a line back to
    // the start is a real piece and is kept.
    bool has_sub_path = false;
    const bool identity = transform.xx == 1 && transform.yy == 1 && transform.xy == 0 &&
                          transform.yx == 0 && transform.x0 == 0 && transform.y0 == 0;
    auto point = [&](double x, double y) {
      if (!identity) Oli_Transform_Point(transform, &x, &y);
      put_point(&content, x, y);
    };
    c.for_each_path_element([&](const OliPathElement& d) {
      switch (d.type) {
        case CAIRO_PATH_MOVE_TO:
          // After a close the library repeats the start as a move; it is written as it
          // stands (a move ending a path draws nothing).
          move_x = d.x[0], move_y = d.y[0];
          has_sub_path = false;
          point(d.x[0], d.y[0]);
          content += "m ";
          break;
        case CAIRO_PATH_LINE_TO:
          // A move to (5, 5) followed by a line to (5, 5) leaves only the move here. With round
          // caps the line is written too and paints a dot; fills and clips also pass true and so
          // keep it.
          if (!round_caps && !has_sub_path && d.x[0] == move_x && d.y[0] == move_y) break;
          has_sub_path = true;
          point(d.x[0], d.y[0]);
          content += "l ";
          break;
        case CAIRO_PATH_CURVE_TO:
          has_sub_path = true;
          point(d.x[0], d.y[0]);
          point(d.x[1], d.y[1]);
          point(d.x[2], d.y[2]);
          content += "c ";
          break;
        case CAIRO_PATH_CLOSE_PATH:
          // With no piece drawn since the move there is nothing to close. Writing the operator
          // would bring back the degenerate piece dropped above.
          if (!round_caps && !has_sub_path) break;
          content += "h\n";
          break;
      }
    });
  }

  void do_stroke(const OliStateCanvas& c) {
    // Called directly because select_colour returns early when the colour is unchanged, and path
    // operators may not stand inside a text object.
    end_text();
    select_colour(c, true);
    const cairo_matrix_t& ctm = c.matrix();
    // Unit scaling along the axes, mirrored or not, leaves a round pen round, so the stroke needs
    // no matrix of its own. The translation does not count, since the path is already in device
    // space.
    const bool has_ctm = !(std::fabs(ctm.xx) == 1.0 && std::fabs(ctm.yy) == 1.0 &&
                           std::fabs(ctm.xy) == 0.0 && std::fabs(ctm.yx) == 0.0);
    double scale = 1.0;
    cairo_matrix_t m = ctm, path_transform;
    cairo_matrix_init_identity(&path_transform);
    if (has_ctm) {
      // The pen is drawn in user space, scaled so that its matrix stays near 1 and the
      // coordinates keep their precision.
      m.x0 = 0;
      m.y0 = 0;
      // The largest entry of the linear part becomes the scale. For xx = 2 and yy = 8 it is 8: the
      // pen matrix has 0.25 and 1 on its diagonal, and line width and dashes are multiplied by 8.
      double s = std::fabs(m.xx);
      if (std::fabs(m.xy) > s) s = std::fabs(m.xy);
      if (std::fabs(m.yx) > s) s = std::fabs(m.yx);
      if (std::fabs(m.yy) > s) s = std::fabs(m.yy);
      scale = s;
      cairo_matrix_scale(&m, 1.0 / s, 1.0 / s);
      // The path arrives in device space but will be read under the pen matrix, so it is taken
      // through the inverse first. The two cancel out for the points, and only the pen's shape is
      // changed.
      path_transform = m;
      // A matrix without an inverse flattens the pen; the stroke is then left out.
      if (cairo_matrix_invert(&path_transform) != CAIRO_STATUS_SUCCESS) return;
    }
    // Has to come before the `q` below. Written inside it, the style would be undone by the `Q`
    // while the remembered values still claimed it was in force.
    line_style(c, scale);
    // A pen matrix that reads as the identity is left out: the reader would apply nothing.
    // The strokes of a page mostly share one pen matrix: it is written out once, not for
    // every stroke.
    bool pen = false;
    if (has_ctm) {
      // A bitwise comparison of the whole matrix; a difference only costs formatting it again. The
      // text depends on nothing of the page, so it is kept from page to page.
      if (!has_pen_text || std::memcmp(&pen_matrix, &m, sizeof m) != 0) {
        pen_text.clear();
        put_matrix(&pen_text, m);
        pen_matrix = m;
        has_pen_text = true;
      }
      pen = pen_text != "1 0 0 1 0 0";
      if (pen) content += "q " + pen_text + " cm\n";
    }
    put_path(c, path_transform, c.line_cap() == CAIRO_LINE_CAP_ROUND);
    content += pen ? "S Q\n" : "S\n";
  }

  void do_fill(const OliStateCanvas& c) {
    // As with strokes, the text object is closed even when the colour stays the same.
    end_text();
    select_colour(c, false);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    put_path(c, identity, true);
    content += c.fill_rule() == CAIRO_FILL_RULE_EVEN_ODD ? "f*\n" : "f\n";
  }

  // ---- text ----
  Face* face_of(cairo_font_face_t* ff) {
    // Faces are told apart by pointer. The reference taken below keeps the pointer from being
    // reused for another face while it is listed here.
    for (auto& f : faces)
      if (f->face == ff) return f.get();
    auto f = std::make_unique<Face>();
    f->id = static_cast<int>(faces.size());
    f->face = cairo_font_face_reference(ff);
    cairo_matrix_t identity;
    // With identity matrices one em is one unit, so the extents come out in ems. Hinting and
    // metric rounding are off below, as rounding to whole units would spoil the advances at this
    // size.
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    f->unscaled = cairo_scaled_font_create(ff, &identity, &identity, options);
    cairo_font_options_destroy(options);
    // The FreeType face may be used only between lock and unlock, so the tables and the name are
    // read here once. If the lock or the load fails, the face stays unloaded and write_face names
    // it without embedding it.
    if (FT_Face ft = cairo_ft_scaled_font_lock_face(f->unscaled)) {
      f->loaded = f->font.load(ft);
      const char* ps = FT_Get_Postscript_Name(ft);
      f->name = ps ? ps : "Font";
      cairo_ft_scaled_font_unlock_face(f->unscaled);
    }
    faces.push_back(std::move(f));
    return faces.back().get();
  }

  // Asked for every glyph written: the known ones are found without a call.
  const Glyph& glyph_of(Face* f, unsigned long index, const char* utf8, int length) {
    // The text passed in counts only at a glyph's first use. The returned reference stays good for
    // the life of the face.
    if (index < f->known.size() && f->known[index]) [[likely]]
      return *f->known[index];
    return new_glyph(f, index, utf8, length);
  }
  [[gnu::noinline]] const Glyph& new_glyph(Face* f, unsigned long index, const char* utf8, int length) {
    Glyph g;
    cairo_glyph_t one{index, 0, 0};
    cairo_text_extents_t extents;
    // Measured on the unscaled font: the advance is needed for placing the glyphs that follow and,
    // in a face that is not embedded, for the widths too.
    cairo_scaled_font_glyph_extents(f->unscaled, &one, 1, &extents);
    g.advance = extents.x_advance;
    g.utf8.assign(utf8, static_cast<std::size_t>(std::max(length, 0)));
    const std::vector<unsigned long> chars = ucs4_of(utf8, static_cast<std::size_t>(std::max(length, 0)));
    // A one-byte code is possible only when the glyph stands for exactly one character and is not
    // glyph 0. A ligature for "fi" has two characters and gets a composite code.
    const int latin = chars.size() == 1 && index != 0 ? winansi(chars[0]) : -1;
    // The first glyph shown for "A" takes code 65. A different glyph shown later for "A", such as
    // a small capital, finds the code taken and gets a composite code.
    if (latin > 0 && !f->latin_used[latin]) {
      f->latin_used[latin] = true;
      g.latin = true;
      g.code = latin;
    } else {
      // The code is the position the glyph is about to take in `cids`. Entry 0 is there from the
      // start, so the first composite code is 1.
      g.code = static_cast<int>(f->cids.size());
      f->cids.push_back(index);
    }
    const Glyph& made = f->glyphs.emplace(index, std::move(g)).first->second;
    // The limit keeps a huge glyph index from stretching the lookup table; blank uses the same
    // one.
    if (index < (1u << 20)) {
      if (index >= f->known.size()) f->known.resize(index + 1, nullptr);
      f->known[index] = &made;
    }
    return made;
  }

  void begin_text() {
    content += "BT\n";
    in_text = true;
    buffer.clear();
    buffer_x = 0;
  }
  void end_text() {
    // Safe to call at any point: outside a text object it does nothing. The buffered glyphs go out
    // first, since their operators are valid only before ET.
    if (!in_text) return;
    flush_glyphs();
    content += "ET\n";
    in_text = false;
  }

  // A glyph's code in the string of the text operator: at most 8 bytes.
  static char* code_text(char* p, int code, bool latin) {
    // Parentheses and the backslash are escaped, and codes outside printable ASCII become three
    // octal digits, so 0x92 is written as \222. Composite codes are four hex digits: 26 becomes
    // 001a.
    if (latin) {
      if (code == '(' || code == ')' || code == '\\') {
        *p++ = '\\';
        *p++ = static_cast<char>(code);
      } else if (code >= 32 && code < 127) {
        *p++ = static_cast<char>(code);
      } else {
        *p++ = '\\';
        *p++ = static_cast<char>('0' + ((code >> 6) & 7));
        *p++ = static_cast<char>('0' + ((code >> 3) & 7));
        *p++ = static_cast<char>('0' + (code & 7));
      }
    } else if (code > 0xffff) {
      char b[16];
      std::snprintf(b, sizeof b, "%04x", code);
      const std::size_t n = std::strlen(b);
      std::memcpy(p, b, n);
      p += n;
    } else {
      static constexpr char hex[] = "0123456789abcdef";
      *p++ = hex[(code >> 12) & 15];
      *p++ = hex[(code >> 8) & 15];
      *p++ = hex[(code >> 4) & 15];
      *p++ = hex[code & 15];
    }
    return p;
  }

  // The codes of a run go through a buffer of the stack and are appended a piece at a time:
  // appending byte by byte costs more than the codes.
  struct CodeText {
    std::string* out;
    char room[256];
    char* p = room;
    explicit CodeText(std::string* o) : out(o) {}
    void make_room() {
      // Leaves at least 8 bytes free, the most code_text writes for one glyph. It has to be called
      // before each code and before a closing bracket.
      if (p - room > static_cast<std::ptrdiff_t>(sizeof room) - 8) flush();
    }
    void flush() {
      out->append(room, static_cast<std::size_t>(p - room));
      p = room;
    }
  };

  void flush_glyphs() {
    // Writes the waiting glyphs with the font and matrix now in force, so it has to run before
    // either changes. It moves cur_x along with the reader's pen.
    if (buffer.empty()) return;
    double x = cur_x;
    std::size_t i = 0;
    for (; i < buffer.size(); ++i) {
      // Looks for the first glyph that does not stand where the advances alone would put it,
      // within 0.001 em. If there is none, a plain Tj is enough; otherwise TJ carries the
      // corrections.
      if (std::fabs(buffer[i].x - x) > 0.001) break;
      x += buffer[i].advance;
    }
    const char open = is_latin ? '(' : '<';
    const char close = is_latin ? ')' : '>';
    const bool latin = is_latin;
    CodeText t(&content);
    if (i == buffer.size()) {
      *t.p++ = open;
      for (const OutGlyph& g : buffer) {
        t.make_room();
        t.p = code_text(t.p, g.code, latin);
        cur_x += g.advance;
      }
      t.make_room();
      *t.p++ = close;
      t.flush();
      content += "Tj\n";
    } else {
      *t.p++ = '[';
      *t.p++ = open;
      for (const OutGlyph& g : buffer) {
        if (g.x != cur_x) {
          // TJ numbers are thousandths of an em and are subtracted from the position, hence the
          // sign: a gap of 0.05 em between A and B gives [(A)-50(B)]TJ.
          const double delta = -1000.0 * (g.x - cur_x);
          long rounded = std::lround(delta);
          // Corrections of one or two thousandths are not written, yet they are not lost: cur_x
          // moves only by what was written. With two gaps of 0.002 em in a row the first is
          // dropped and the second is written as -4.
          if (std::labs(rounded) < 3) rounded = 0;
          if (rounded != 0) {
            t.make_room();
            *t.p++ = close;
            t.flush();
            put_int(&content, rounded);
            *t.p++ = open;
          }
          cur_x += rounded / -1000.0;
        }
        t.make_room();
        t.p = code_text(t.p, g.code, latin);
        cur_x += g.advance;
      }
      t.make_room();
      *t.p++ = close;
      t.flush();
      content += "]TJ\n";
    }
    buffer.clear();
    // Brings the expected pen position back to the one actually written, corrections included.
    buffer_x = cur_x;
  }

  void set_text_matrix(const cairo_matrix_t& m) {
    // The caller flushes the buffer beforehand, because waiting glyphs are placed relative to the
    // old matrix. Tm replaces the whole matrix, so the pen starts again at 0.
    text_matrix = m;
    cur_x = cur_y = buffer_x = 0;
    // Texts of one font at one size differ in their translation only.
    if (!has_text_linear || std::memcmp(&text_linear_of, &m, 4 * sizeof(double)) != 0) {
      text_linear.clear();
      put_matrix_linear(&text_linear, m);
      std::memcpy(&text_linear_of, &m, 4 * sizeof(double));
      has_text_linear = true;
    }
    content += text_linear;
    put_translation(&content, text_matrix);
    content += " Tm\n";
    to_text = m;
    cairo_matrix_invert(&to_text);
  }
  void set_text_position(double x, double y) {
    // Takes a device position, but Td wants the move in the units of the old matrix: the new
    // matrix times the inverse of the old one is that move. With a scale of 12, going from x = 100
    // to x = 160 on the same row gives "5 0 Td".
    cairo_matrix_t inverse = text_matrix, translate;
    cairo_matrix_invert(&inverse);
    text_matrix.x0 = x;
    text_matrix.y0 = y;
    cairo_matrix_multiply(&translate, &text_matrix, &inverse);
    // Clears the rounding noise of the inversion, so that a move along the line does not get a
    // tiny second part.
    if (std::fabs(translate.x0) < 1e-6) translate.x0 = 0;
    if (std::fabs(translate.y0) < 1e-6) translate.y0 = 0;
    put_number(&content, translate.x0);
    content += ' ';
    put_number(&content, translate.y0);
    content += " Td\n";
    cur_x = cur_y = buffer_x = 0;
    to_text = text_matrix;
    cairo_matrix_invert(&to_text);
  }

  void emit_glyph(Face* f, const Glyph& g, double gx, double gy) {
    const int subset = g.latin ? 0 : 1;
    // A new text object names its font even if it is unchanged; this also covers a font setting
    // lost when a clip was undone. The flush comes before is_latin changes, because the buffered
    // codes belong to the old font and its kind of string.
    if (new_text_object || font_id != f->id || subset_id != subset) {
      flush_glyphs();
      content += "/f-" + std::to_string(f->id) + "-" + std::to_string(subset) + " 1 Tf\n";
      font_id = f->id;
      subset_id = subset;
      is_latin = g.latin;
      // A font is listed once per page; end_page makes the page's font resources from this list.
      if (std::find(page_fonts.begin(), page_fonts.end(), std::make_pair(f->id, subset)) == page_fonts.end())
        page_fonts.emplace_back(f->id, subset);
      new_text_object = false;
    }
    double x = gx, y = gy;
    Oli_Transform_Point(to_text, &x, &y);
    // Small shifts along the line are left to TJ. A glyph more than 10 em from the expected pen,
    // or off the line by more than 0.001 em, gets its own Td, after which it stands at the new
    // origin.
    if (std::fabs(x - buffer_x) > 10 || std::fabs(y - cur_y) > 0.001) {
      flush_glyphs();
      set_text_position(gx, gy);
      x = 0;
    }
    buffer.push_back({x, g.advance, g.code});
    buffer_x += g.advance;
  }

  bool blank(Face* f, unsigned long index) {
    // Glyphs beyond the cache limit count as having ink, so a text with one of them is written.
    if (index >= (1u << 20)) return false;
    if (index >= f->blank.size()) f->blank.resize(index + 1, -1);
    if (f->blank[index] < 0) {
      cairo_glyph_t one{index, 0, 0};
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(f->unscaled, &one, 1, &extents);
      // No width and no height means no outline to paint, as for a space. The answer is kept
      // because the test runs for the glyphs of each text.
      f->blank[index] = extents.width == 0 && extents.height == 0 ? 1 : 0;
    }
    return f->blank[index] == 1;
  }

  // Whether a text of blanks only covers no whole device pixel of the page, reckoned as the
  // graphics library does for the area a text paints: the glyph origins in 1/256 units,
  // their box widened to whole pixels (nothing when the origins do not spread in x or, for
  // more than one glyph, all stand on one whole pixel row). Such a text the library leaves
  // out of its PDFs, and text extraction would space the line differently with it.
  bool shows_nothing(Face* f, const cairo_glyph_t* glyphs, int count) {
    // One glyph with ink settles the matter. The code below reads glyphs[0], so the caller must
    // pass at least one glyph.
    for (int k = 0; k < count; ++k)
      if (!blank(f, glyphs[k].index)) return false;
    auto fixed = [](double v) { return std::nearbyint(v * 256.0); };
    double x1 = fixed(glyphs[0].x), x2 = x1, y1 = fixed(glyphs[0].y), y2 = y1;
    for (int k = 1; k < count; ++k) {
      x1 = std::min(x1, fixed(glyphs[k].x));
      x2 = std::max(x2, fixed(glyphs[k].x));
      y1 = std::min(y1, fixed(glyphs[k].y));
      y2 = std::max(y2, fixed(glyphs[k].y));
    }
    if (count > 1 && !(x1 < x2)) return true;
    // A single space at (10.5, 20.25) gives the box 10 to 11 by 20 to 21 and is written. At x = 10
    // exactly, left and right are both 10 and the text is left out.
    const double left = std::floor(x1 / 256), right = std::ceil(x2 / 256);
    const double top = std::floor(y1 / 256), bottom = std::ceil(y2 / 256);
    const double page_right = std::ceil(width), page_bottom = std::ceil(height);
    // Cut to the page first, so blanks lying wholly outside it are left out as well.
    return std::max(left, 0.0) >= std::min(right, page_right) ||
           std::max(top, 0.0) >= std::min(bottom, page_bottom);
  }

  // The glyphs of a text, placed in device space, written in the scaled font whose scale
  // matrix is `scale`.
  void put_glyphs(const OliStateCanvas& canvas, Face* f, const cairo_matrix_t& scale, const cairo_glyph_t* glyphs,
                  int num_glyphs, const cairo_text_cluster_t* clusters, int num_clusters,
                  const char* utf8) {
    if (num_glyphs <= 0 || shows_nothing(f, glyphs, num_glyphs)) return;
    // Comes before the in_text test because a colour change ends the text object; a new one is
    // then opened below.
    select_colour(canvas, false);
    new_text_object = false;
    if (!in_text) {
      begin_text();
      new_text_object = true;
    }
    // Device y runs down and glyph outlines run up, so y is turned here. The matrix written by
    // begin_page turns the whole page, and together the letters stand upright.
    cairo_matrix_t flip, tm;
    cairo_matrix_init_scale(&flip, 1, -1);
    cairo_matrix_multiply(&tm, &flip, &scale);
    // Texts that differ only in position keep the matrix; emit_glyph then moves with TJ or Td,
    // which is shorter than a new Tm.
    if (new_text_object || tm.xx != text_matrix.xx || tm.xy != text_matrix.xy ||
        tm.yx != text_matrix.yx || tm.yy != text_matrix.yy) {
      flush_glyphs();
      tm.x0 = glyphs[0].x;
      tm.y0 = glyphs[0].y;
      cairo_matrix_t check = tm;
      if (cairo_matrix_invert(&check) == CAIRO_STATUS_SUCCESS) set_text_matrix(tm);
    }
    // Text bytes and glyphs advance side by side, cluster by cluster. The bytes are assigned only
    // to a cluster of one glyph; with several, it is unclear which shows what, and an empty text
    // is passed.
    const char* text = utf8;
    int glyph = 0;
    for (int c = 0; c < num_clusters; ++c) {
      const cairo_text_cluster_t& cl = clusters[c];
      for (int k = 0; k < cl.num_glyphs && glyph + k < num_glyphs; ++k) {
        const cairo_glyph_t& gl = glyphs[glyph + k];
        const Glyph& g = cl.num_glyphs == 1 ? glyph_of(f, gl.index, text, cl.num_bytes)
                                            : glyph_of(f, gl.index, "", 0);
        emit_glyph(f, g, gl.x, gl.y);
      }
      text += cl.num_bytes;
      glyph += cl.num_glyphs;
    }
  }

  // A text the glyph table leaves to the graphics library: its glyphs from the scaled font.
  void text_by_library(const OliStateCanvas& c, const char* utf8, double x, double y) {
    cairo_scaled_font_t* sf = text_glyphs->scaled_font(c.font_face(), c.font_matrix(), c.matrix());
    if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) return;
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int num_glyphs = 0, num_clusters = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(sf, x, y, utf8, -1, &glyphs, &num_glyphs, &clusters,
                                         &num_clusters, &flags) != CAIRO_STATUS_SUCCESS) {
      return;
    }
    // The library places glyphs in user space here, while put_glyphs expects device space.
    for (int k = 0; k < num_glyphs; ++k) Oli_Transform_Point(c.matrix(), &glyphs[k].x, &glyphs[k].y);
    if (num_glyphs > 0) {
      cairo_matrix_t scale;
      // The scale matrix is the font matrix combined with the canvas matrix, which takes ems to
      // device units.
      cairo_scaled_font_get_scale_matrix(sf, &scale);
      put_glyphs(c, face_of(cairo_scaled_font_get_font_face(sf)), scale, glyphs, num_glyphs,
                 clusters, num_clusters, utf8);
    }
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
  }

  void text(const OliStateCanvas& c, const char* utf8) {
    // Without a font face there is nothing to show. Otherwise the glyph table either places the
    // text itself, finds nothing to draw, or passes it on to text_by_library; both drawing paths
    // end in put_glyphs.
    cairo_font_face_t* face = c.font_face();
    if (!face) return;
    double x = 0, y = 0;
    c.current_point(&x, &y);
    switch (text_glyphs->place(face, c.font_matrix(), c.matrix(), x, y, utf8, &run)) {
      case OliTextGlyphs::Result::Nothing: return;
      case OliTextGlyphs::Result::Library: text_by_library(c, utf8, x, y); return;
      case OliTextGlyphs::Result::Placed: break;
    }
    if (run.glyphs.empty()) return;
    cairo_matrix_t scale;
    cairo_scaled_font_get_scale_matrix(run.font, &scale);
    put_glyphs(c, face_of(face), scale, run.glyphs.data(), static_cast<int>(run.glyphs.size()),
               run.clusters.data(), static_cast<int>(run.clusters.size()), utf8);
  }

  // ---- fonts at the end ----
  std::string to_unicode(const Face& f, bool latin) {
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo\n"
        "<< /Registry (Adobe)\n   /Ordering (UCS)\n   /Supplement 0\n>> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n";
    // The number of hex digits must match the codes in the page's strings: two for the simple
    // font, four for the composite one. The entries below use the same widths.
    cmap += latin ? "<00> <ff>\n" : "<0000> <ffff>\n";
    cmap += "endcodespacerange\n";
    // The glyph map is ordered by glyph index, so the entries are gathered and sorted by code.
    std::vector<std::pair<int, const Glyph*>> entries;
    for (const auto& [index, g] : f.glyphs)
      if (g.latin == latin && !g.utf8.empty()) entries.emplace_back(g.code, &g);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // A bfchar block may hold at most 100 entries; 250 are written as blocks of 100, 100 and 50.
    for (std::size_t k = 0; k < entries.size(); k += 100) {
      const std::size_t n = std::min<std::size_t>(100, entries.size() - k);
      cmap += std::to_string(n) + " beginbfchar\n";
      for (std::size_t j = k; j < k + n; ++j) {
        char b[16];
        std::snprintf(b, sizeof b, latin ? "<%02x> <" : "<%04x> <", entries[j].first);
        cmap += b;
        put_utf16_hex(&cmap, ucs4_of(entries[j].second->utf8.data(), entries[j].second->utf8.size()));
        cmap += ">\n";
      }
      cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
  }

  // Font units to thousandths of an em, cut toward zero: 1229 units of 2048 give 600, and -431
  // give -210.
  long em_units(const Face& f, long units) const {
    return static_cast<long>(static_cast<double>(units) / f.font.units_per_em() * 1000.0);
  }

  // A `file` of 0 means the face is not embedded, and the reference to the font program is left
  // out.
  std::string descriptor(const Face& f, const std::string& name, int flags, int file) {
    std::string d = "<< /Type /FontDescriptor /FontName /" + name + " /Flags " +
                    std::to_string(flags) + " /FontBBox [ ";
    for (int v : {f.font.x_min(), f.font.y_min(), f.font.x_max(), f.font.y_max()})
      d += std::to_string(em_units(f, v)) + " ";
    d += "] /ItalicAngle 0 /Ascent " + std::to_string(em_units(f, f.font.ascender())) +
         " /Descent " + std::to_string(em_units(f, f.font.descender())) + " /CapHeight " +
         std::to_string(em_units(f, f.font.y_max())) + " /StemV 80 /StemH 80" +
         (file ? " /FontFile2 " + std::to_string(file) + " 0 R" : std::string()) + " >>";
    return d;
  }

  void write_face(Face& f) {
    // A face that is no TrueType face is named, not embedded: the reader shows its own
    // font with the advances given here, and the text stays whole.
    int file = 0;
    if (f.loaded) {
      // Both subsets draw on one embedded program, so the glyphs of both are marked. Indices past
      // the face's glyph count are skipped.
      std::vector<bool> used(static_cast<std::size_t>(f.font.glyph_count()), false);
      for (const auto& [index, g] : f.glyphs)
        if (index < used.size()) used[index] = true;
      const std::string program = f.font.subset(used);
      file = new_object();
      // /Length1 is the size of the font program before compression; stream_object adds the packed
      // size itself.
      stream_object(file, " /Length1 " + std::to_string(program.size()), program);
    }
    auto width = [&](unsigned long index) {
      if (f.loaded) return em_units(f, f.font.advance(static_cast<int>(index)));
      const auto it = f.glyphs.find(index);
      return it == f.glyphs.end() ? 0L : static_cast<long>(it->second.advance * 1000.0);
    };
    if (f.latin_object) {
      // The widths run without gaps from the first used code to the last, and unused codes between
      // them get 0. The object number exists only if a page showed such a glyph, so at least one
      // code is set.
      int first = 256, last = -1;
      for (int c = 0; c < 256; ++c)
        if (f.latin_used[c]) first = std::min(first, c), last = std::max(last, c);
      std::vector<long> widths(last >= first ? last - first + 1 : 0, 0);
      for (const auto& [index, g] : f.glyphs)
        if (g.latin && g.code >= first && g.code <= last) widths[g.code - first] = width(index);
      const int unicode = new_object();
      stream_object(unicode, "", to_unicode(f, true));
      const int desc = new_object();
      // Six letters and a plus sign mark a font subset in PDF. The composite font gets a different
      // tag because it is a subset of its own.
      const std::string name = "AAAAAA+" + f.name;
      begin_object(desc);
      emit(descriptor(f, name, 32, file) + "\nendobj\n");
      begin_object(f.latin_object);
      std::string d = "<< /Type /Font /Subtype /TrueType /BaseFont /" + name + " /FirstChar " +
                      std::to_string(first) + " /LastChar " + std::to_string(last) +
                      " /FontDescriptor " + std::to_string(desc) +
                      " 0 R /Encoding /WinAnsiEncoding /Widths [";
      for (long w : widths) d += " " + std::to_string(w);
      d += " ] /ToUnicode " + std::to_string(unicode) + " 0 R >>\nendobj\n";
      emit(d);
    }
    if (f.composite_object) {
      const int unicode = new_object();
      stream_object(unicode, "", to_unicode(f, false));
      // Two bytes per composite code, high byte first, giving the glyph number: glyphs 0 and 300
      // become 00 00 01 2C. This turns the small codes on the pages back into the face's own glyph
      // numbers.
      std::string map;
      for (unsigned long g : f.cids) {
        map.push_back(static_cast<char>((g >> 8) & 0xff));
        map.push_back(static_cast<char>(g & 0xff));
      }
      const int gid_map = new_object();
      stream_object(gid_map, "", map);
      const int desc = new_object();
      const std::string name = "BAAAAA+" + f.name;
      begin_object(desc);
      emit(descriptor(f, name, 4, file) + "\nendobj\n");
      const int cid = new_object();
      begin_object(cid);
      std::string d = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                      " /FontDescriptor " + std::to_string(desc) + " 0 R /CIDToGIDMap " +
                      std::to_string(gid_map) + " 0 R /W [0 [";
      // Widths in code order from code 0, the same order as the glyph map above.
      for (unsigned long g : f.cids) d += " " + std::to_string(width(g));
      d += " ]] >>\nendobj\n";
      emit(d);
      begin_object(f.composite_object);
      emit("<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
           " /Encoding /Identity-H /DescendantFonts [ " + std::to_string(cid) +
           " 0 R ] /ToUnicode " + std::to_string(unicode) + " 0 R >>\nendobj\n");
    }
  }

  int font_object(int face, int subset) {
    Face& f = *faces[static_cast<std::size_t>(face)];
    int& id = subset == 0 ? f.latin_object : f.composite_object;
    // Reserved at the first page that uses the subset and shared by later pages; the font itself
    // is written in finish.
    if (!id) id = new_object();
    return id;
  }
};

OliPdfDocument::OliPdfDocument(Sink sink, double width, double height) : impl_(new Impl) {
  impl_->sink = std::move(sink);
  impl_->width = width;
  impl_->height = height;
  impl_->pages_object = impl_->new_object();
  // Texts are placed with the font options the library gives a PDF surface (outlines
  // unhinted, advances unrounded), merged with a context's defaults as the library does.
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      [](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }, nullptr,
      width, height);
  // The surface serves only to ask for its font options; its output goes to a callback that drops
  // it.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_t* defaults = cairo_font_options_create();
  cairo_surface_get_font_options(surface, options);
  cairo_font_options_merge(options, defaults);
  impl_->text_glyphs = std::make_unique<OliTextGlyphs>(options);
  cairo_font_options_destroy(defaults);
  cairo_font_options_destroy(options);
  cairo_surface_destroy(surface);
}

// Has to come before the first page, since offsets are counted from the first byte. The second
// line holds bytes above 127, which tell transfer programs that the file is binary.
void OliPdfDocument::start() { impl_->emit("%PDF-1.5\n%\xb5\xed\xae\xfb\n"); }

OliPdfDocument::~OliPdfDocument() { delete impl_; }

void OliPdfDocument::begin_page() {
  Impl& d = *impl_;
  d.content.clear();
  d.page_fonts.clear();
  d.clip_depth = 0;
  // A page starts with the reader's default state, so nothing remembered from the last one holds.
  // The formatted matrix texts are kept, as they describe no state.
  d.has_colour = d.has_line_style = d.has_dashes = false;
  d.in_text = false;
  d.font_id = d.subset_id = -1;
  d.text_matrix = cairo_matrix_t{};
  // Turns y so that the canvas's top edge, y = 0, lands at the page height. The `q` after it is
  // closed by the last `Q` of end_page.
  d.content += "1 0 0 -1 0 ";
  put_number(&d.content, d.height);
  d.content += " cm\nq\n";
}

void OliPdfDocument::stroke(const OliStateCanvas& canvas) { impl_->do_stroke(canvas); }

void OliPdfDocument::fill(const OliStateCanvas& canvas) { impl_->do_fill(canvas); }

void OliPdfDocument::clip(const OliStateCanvas& canvas) {
  Impl& d = *impl_;
  d.end_text();
  // Saves the state before the clip path, so that unclip can take the clip away again; PDF has no
  // other way to widen a clip. Colour and line style carry over into the saved level and stay
  // remembered.
  d.content += "q\n";
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  d.put_path(canvas, identity, true);
  d.content += canvas.fill_rule() == CAIRO_FILL_RULE_EVEN_ODD ? "W* n\n" : "W n\n";
  ++d.clip_depth;
}

void OliPdfDocument::unclip() {
  Impl& d = *impl_;
  // Without an open clip a `Q` would close the level opened by begin_page, so the call is ignored.
  if (d.clip_depth == 0) return;
  d.end_text();
  d.content += "Q\n";
  --d.clip_depth;
  // The restored state is the one before the clip: what was set inside is written anew.
  d.has_colour = d.has_line_style = false;
}

void OliPdfDocument::show_text(const OliStateCanvas& canvas, const char* utf8) {
  impl_->text(canvas, utf8);
}

bool OliPdfDocument::end_page() {
  Impl& d = *impl_;
  d.end_text();
  // Clips left open are closed here, so that saves and restores balance within the page.
  while (d.clip_depth > 0) {
    d.content += "Q\n";
    --d.clip_depth;
  }
  d.content += "Q\n";
  const int contents = d.new_object();
  // The content stream is finished before the page object begins. The font numbers are reserved
  // while the page's text is put together, and this writes nothing.
  d.stream_object(contents, "", d.content);
  const int page = d.new_object();
  d.page_objects.push_back(page);
  std::string p = "<< /Type /Page /Parent " + std::to_string(d.pages_object) +
                  " 0 R /MediaBox [ 0 0 ";
  put_number(&p, d.width);
  p += ' ';
  put_number(&p, d.height);
  p += " ] /Contents " + std::to_string(contents) +
       " 0 R /Group << /Type /Group /S /Transparency /I true /CS /DeviceRGB >>"
       " /Resources << /Font <<";
  for (const auto& [face, subset] : d.page_fonts)
    p += " /f-" + std::to_string(face) + "-" + std::to_string(subset) + " " +
         std::to_string(d.font_object(face, subset)) + " 0 R";
  p += " >> >> >>\nendobj\n";
  d.begin_object(page);
  d.emit(p);
  d.content.clear();
  // Gives the memory of a large page back instead of holding it until the next one.
  d.content.shrink_to_fit();
  return !d.failed;
}

bool OliPdfDocument::finish(const std::vector<OliPdfOutline>& outline) {
  Impl& d = *impl_;
  // Runs after the last page, when the glyph lists are complete and the needed font objects have
  // numbers.
  for (auto& f : d.faces) d.write_face(*f);
  d.begin_object(d.pages_object);
  std::string pages = "<< /Type /Pages /Kids [";
  for (int id : d.page_objects) pages += " " + std::to_string(id) + " 0 R";
  pages += " ] /Count " + std::to_string(d.page_objects.size()) + " >>\nendobj\n";
  d.emit(pages);

  int outlines = 0;
  if (!outline.empty()) {
    outlines = d.new_object();
    const std::size_t n = outline.size();
    // The tree is linked by entry index, with -1 for none, and turned into object numbers on
    // writing. Numbers are reserved up front because entries point forward as well as back.
    std::vector<int> ids(n), parent(n, -1), first(n, -1), last(n, -1), prev(n, -1), next(n, -1),
        count(n, 0);
    for (std::size_t k = 0; k < n; ++k) ids[k] = d.new_object();
    int top_first = -1, top_last = -1;
    for (std::size_t k = 0; k < n; ++k) {
      // A parent must come earlier in the list; otherwise the entry moves to the top level. This
      // rules out cycles, so the walk up the parents below comes to an end.
      const int p = outline[k].parent >= 0 && outline[k].parent < static_cast<int>(k) ? outline[k].parent : -1;
      parent[k] = p;
      int& f = p >= 0 ? first[p] : top_first;
      int& l = p >= 0 ? last[p] : top_last;
      if (f < 0) f = static_cast<int>(k);
      if (l >= 0) {
        next[l] = static_cast<int>(k);
        prev[k] = l;
      }
      l = static_cast<int>(k);
      // Counts the entry for each of its ancestors. With parents -1, 0, 0, 1, entry 0 ends with 3
      // and entry 1 with 1.
      for (int a = p; a >= 0; a = parent[a]) ++count[a];
    }
    d.begin_object(outlines);
    d.emit("<< /Type /Outlines /First " + std::to_string(ids[top_first]) + " 0 R /Last " +
           std::to_string(ids[top_last]) + " 0 R /Count " + std::to_string(n) + " >>\nendobj\n");
    for (std::size_t k = 0; k < n; ++k) {
      const OliPdfOutline& e = outline[k];
      std::string o = "<< /Title ";
      const std::vector<unsigned long> chars = ucs4_of(e.text.data(), e.text.size());
      // Plain ASCII is written as a literal string with its delimiters escaped; other titles
      // become UTF-16 in hex, led by the byte order mark FEFF.
      const bool ascii = std::all_of(chars.begin(), chars.end(), [](unsigned long u) { return u < 128; });
      if (ascii) {
        o += '(';
        for (char c : e.text) {
          if (c == '(' || c == ')' || c == '\\') o += '\\';
          o += c;
        }
        o += ')';
      } else {
        o += "<FEFF";
        put_utf16_hex(&o, chars);
        o += '>';
      }
      o += "\n   /Parent " + std::to_string(parent[k] >= 0 ? ids[parent[k]] : outlines) + " 0 R";
      if (prev[k] >= 0) o += " /Prev " + std::to_string(ids[prev[k]]) + " 0 R";
      if (next[k] >= 0) o += " /Next " + std::to_string(ids[next[k]]) + " 0 R";
      if (first[k] >= 0)
        o += " /First " + std::to_string(ids[first[k]]) + " 0 R /Last " +
             std::to_string(ids[last[k]]) + " 0 R /Count " + std::to_string(count[k]);
      // A page number out of range is moved to the nearest page. In a document without pages the
      // index stays 0, the test below fails and the entry gets no target.
      const std::size_t page = static_cast<std::size_t>(std::clamp<int>(e.page, 0, std::max<int>(0, static_cast<int>(d.page_objects.size()) - 1)));
      if (page < d.page_objects.size()) {
        o += "\n   /Dest [" + std::to_string(d.page_objects[page]) + " 0 R /XYZ 0 ";
        // The entry's position counts from the top, PDF from the bottom: 100 on a page 842 high
        // becomes 742.
        put_number(&o, d.height - e.top);
        o += " 0]";
      }
      o += "\n>>\nendobj\n";
      d.begin_object(ids[k]);
      d.emit(o);
    }
  }

  const int info = d.new_object();
  char date[32];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // Taken in UTC to match the Z at the end of the date.
  gmtime_r(&now, &utc);
  std::strftime(date, sizeof date, "%Y%m%d%H%M%SZ", &utc);
  d.begin_object(info);
  d.emit(std::string("<< /Producer (tarno_ec) /CreationDate (D:") + date + ") >>\nendobj\n");
  const int catalog = d.new_object();
  d.begin_object(catalog);
  d.emit("<< /Type /Catalog /Pages " + std::to_string(d.pages_object) + " 0 R" +
         (outlines ? " /Outlines " + std::to_string(outlines) + " 0 R" : std::string()) +
         " >>\nendobj\n");
  // Read before the table is sent, because startxref must give the position where the table
  // begins. Objects must have been written by now.
  const std::size_t xref = d.offset;
  std::string x = "xref\n0 " + std::to_string(d.offsets.size()) + "\n0000000000 65535 f \n";
  for (std::size_t k = 1; k < d.offsets.size(); ++k) {
    char b[32];
    // An entry is exactly 20 bytes, with the space before the line break counted in, since readers
    // find an entry by multiplying its number.
    std::snprintf(b, sizeof b, "%010zu 00000 n \n", d.offsets[k]);
    x += b;
  }
  // /Size is the highest object number plus one, which is the length of `offsets` with its entry
  // 0.
  x += "trailer\n<< /Size " + std::to_string(d.offsets.size()) + " /Root " +
       std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
       std::to_string(xref) + "\n%%EOF\n";
  d.emit(x);
  return !d.failed;
}
