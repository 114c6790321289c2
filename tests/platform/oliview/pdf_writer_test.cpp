// Print-list renderer: the PDF the program writes itself, read back with poppler's tools
// (pdfinfo, pdftotext, pdftoppm). A small page of texts in all faces, with characters inside
// and outside the Windows code page, a turned text, dashes and patterned areas; the places
// of its words are held against the PDF the graphics library itself writes for the same
// drawing calls; the embedded fonts keep the outlines of composite glyphs.
#include <gtest/gtest.h>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "platform/oliview/layout.h"
#include "platform/oliview/pdf_font.h"
#include "platform/oliview/render.h"
#include "support.h"
#include "support/pdf_text.h"

namespace {

// Runs a command line (test's own fixed arguments) and returns what it writes to stdout
// and stderr; `status` gets its exit code.
std::string run(const std::string& command, int* status) {
  std::string out;
  std::FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) {
    *status = -1;
    return out;
  }
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  const int s = pclose(p);
  *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return out;
}

OliItem text(double x, double y, const std::string& s, unsigned font = 0, double size = 0.35,
             double angle = 0) {
  OliItem it;
  it.kind = OliItemKind::Text;
  it.x = x;
  it.y = y;
  it.text = s;
  it.font = font;
  it.size = size;
  it.angle = angle;
  return it;
}

// Texts as the layout places them: runs on one baseline with gaps, a smaller index run a
// little lower, all faces, a turned text.
std::vector<OliItem> texts() {
  return {text(2.2, 3, "Wichte des Bodens \xce\xb3 = 19,0 kN/m\xc2\xb3"),
          text(9.5, 3, "(Tabelle) \xe2\x89\xa4 Rd"),
          text(12.1, 3.05, "a,k", 0, 0.245),
          text(2.2, 3.5, "Gr\xc3\xb6\xc3\x9f" "e \xe2\x88\x9e \xe2\x86\x92 z", kOliFontBold),
          text(2.2, 4, "  4   -7.50   n.e.  55.75", kOliFontMono),
          text(2.2, 4.5, "kursiv \xcf\x86'", kOliFontItalic),
          text(2.2, 5, "fett kursiv", kOliFontBold | kOliFontItalic | kOliFontMono),
          text(15, 10, "Wand \xc3\xa4u\xc3\x9f" "ere Seite", 0, 0.3, 90),
          text(16, 10, "schr\xc3\xa4g", 0, 0.3, 30),
          // A table head whose blank end, after an index, stands on a whole point row (659
          // pt from the top): the library leaves such a text out, and the next row begins
          // anew.
          text(2.2, 23.24806, " LK      Name       M", kOliFontMono, 0.29896),
          text(7.5, 23.269, "x", kOliFontMono, 0.209266),
          text(17.156, 23.24806, "   ", kOliFontMono, 0.29896),
          text(2.2, 23.6728, "  1  Anker 1       Verpressanker", kOliFontMono, 0.29896)};
}

OliPage sample_page() {
  OliPage page;
  page.items = texts();
  OliItem dashed;
  dashed.kind = OliItemKind::Line;
  dashed.points = {2, 12, 18, 12, 18, 14};
  dashed.dash = {0.2, 0.1};
  page.items.push_back(dashed);
  // Patterned areas: lines and circles.
  for (int hatch : {2, 7}) {
    OliItem area;
    area.kind = OliItemKind::Fill;
    const double x = hatch == 2 ? 2 : 8;
    area.points = {x, 15, x + 5, 15, x + 5, 19, x, 19};
    area.colour = {0.6, 0.8, 0.9};
    area.hatch = hatch;
    page.items.push_back(area);
  }
  return page;
}

// The same texts drawn by the graphics library's own PDF surface, with the calls the
// renderer makes for a text item.
void write_with_library(const std::string& path) {
  constexpr double kPointsPerCm = 72.0 / 2.54;
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kOliPageWidth * kPointsPerCm,
                                                      kOliPageHeight * kPointsPerCm);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, kPointsPerCm, kPointsPerCm);
  for (const OliItem& it : texts()) {
    cairo_select_font_face(cr, (it.font & kOliFontMono) ? "DejaVu Sans Mono" : "DejaVu Sans",
                           (it.font & kOliFontItalic) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           (it.font & kOliFontBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, it.size);
    cairo_save(cr);
    cairo_translate(cr, it.x, it.y);
    cairo_rotate(cr, -it.angle * M_PI / 180);
    cairo_move_to(cr, 0, 0);
    cairo_show_text(cr, it.text.c_str());
    cairo_restore(cr);
  }
  cairo_show_page(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// The words of a PDF with their boxes as pdftotext gives them, one a line.
std::string word_boxes(const std::string& pdf) {
  int status = 0;
  const std::string html = run("pdftotext -bbox '" + pdf + "' -", &status);
  EXPECT_EQ(status, 0) << html;
  std::string out;
  static const std::regex word("<word[^>]*>[^<]*</word>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
    out += it->str() + "\n";
  return out;
}

TEST(PdfWriter, PageReadsBackWholeWithItsTextsPicturesAndOutline) {
  TempDir dir;
  const std::string pdf = dir.file("probe.pdf");
  OliPages pages;
  pages.pages.push_back(sample_page());
  pages.pages.push_back(OliPage{{text(2.2, 3, "Seite zwei")}});
  pages.outline = {{-1, "1. Eingabedaten", 0, 2.5},
                   {0, "1.1. Bodenkennwerte f\xc3\xbcr \xce\xb3 (Wichte)", 0, 3.5},
                   {-1, "2. Ergebnisse", 1, 2.5}};
  std::string error;
  ASSERT_TRUE(Oli_Render_Pdf(pages, pdf, &error)) << error;

  // The tools read the file without complaint: no damaged object, table or font.
  int status = 0;
  const std::string info = run("pdfinfo '" + pdf + "'", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_EQ(info.find("rror"), std::string::npos) << info;
  const std::string fonts = run("pdffonts '" + pdf + "'", &status);
  EXPECT_EQ(fonts.find("rror"), std::string::npos) << fonts;
  for (const char* face : {"DejaVuSans ", "DejaVuSans-Bold ", "DejaVuSansMono ",
                           "DejaVuSans-Oblique ", "DejaVuSansMono-BoldOblique "})
    EXPECT_NE(fonts.find(face), std::string::npos) << face << "\n" << fonts;
  const std::string drawn = run("pdftoppm -r 40 -png '" + pdf + "' '" + dir.file("p") + "'", &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(drawn.empty()) << drawn;

  const PdfText read = Pdf_Text(pdf);
  ASSERT_TRUE(read.ok);
  for (const char* s : {"Wichte des Bodens γ = 19,0 kN/m³", "(Tabelle) ≤ Rd", "Größe ∞ → z",
                        "4 -7.50 n.e. 55.75", "kursiv φ'", "fett kursiv", "Seite zwei"})
    EXPECT_NE(read.words.find(s), std::string::npos) << s << "\n" << read.words;
  ASSERT_EQ(read.outline.size(), 3u);
  EXPECT_EQ(read.outline[1].title, "1.1. Bodenkennwerte für γ (Wichte)");
  EXPECT_EQ(read.outline[1].level, 1);
  EXPECT_EQ(read.outline[2].page, 2);
}

TEST(PdfWriter, WordsStandWhereTheGraphicsLibraryPutsThem) {
  // Text extraction groups words by their exact places: to the millionth of a point the
  // same boxes as in the library's own PDF of the same calls.
  TempDir dir;
  OliPages pages;
  pages.pages.push_back(OliPage{texts()});
  std::string error;
  ASSERT_TRUE(Oli_Render_Pdf(pages, dir.file("own.pdf"), &error)) << error;
  write_with_library(dir.file("library.pdf"));
  const std::string own = word_boxes(dir.file("own.pdf"));
  EXPECT_GE(std::count(own.begin(), own.end(), '\n'), 35);  // every word
  EXPECT_EQ(own, word_boxes(dir.file("library.pdf")));
}

TEST(PdfFont, SubsetKeepsTheShownGlyphsWithTheirPartsAndEmptiesTheOthers) {
  cairo_font_face_t* face =
      cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &identity, &identity, options);
  FT_Face ft = cairo_ft_scaled_font_lock_face(font);
  ASSERT_NE(ft, nullptr);
  OliTrueType tables;
  ASSERT_TRUE(tables.load(ft));
  const FT_UInt umlaut = FT_Get_Char_Index(ft, 0xe4), a = FT_Get_Char_Index(ft, 'a'),
                b = FT_Get_Char_Index(ft, 'b');
  // In the face the umlaut is composed of the a and the dots.
  ASSERT_EQ(FT_Load_Glyph(ft, umlaut, FT_LOAD_NO_SCALE | FT_LOAD_NO_RECURSE), 0);
  ASSERT_EQ(ft->glyph->format, FT_GLYPH_FORMAT_COMPOSITE);
  auto points = [](FT_Face f, FT_UInt g) {
    return FT_Load_Glyph(f, g, FT_LOAD_NO_SCALE) == 0 ? f->glyph->outline.n_points : -1;
  };
  const int umlaut_points = points(ft, umlaut), a_points = points(ft, a);
  std::vector<bool> used(static_cast<std::size_t>(tables.glyph_count()), false);
  used[umlaut] = true;
  const std::string program = tables.subset(used);
  EXPECT_LT(program.size(), 200000u);

  FT_Face sub = nullptr;
  ASSERT_EQ(FT_New_Memory_Face(ft->glyph->library, reinterpret_cast<const FT_Byte*>(program.data()),
                               static_cast<FT_Long>(program.size()), 0, &sub),
            0);
  EXPECT_EQ(sub->num_glyphs, ft->num_glyphs);
  EXPECT_EQ(points(sub, umlaut), umlaut_points);
  EXPECT_EQ(points(sub, a), a_points) << "the part of a composite glyph";
  EXPECT_EQ(points(sub, b), 0);
  // The checksums as the font format defines them: each table's the sum of its big-endian
  // words, the last padded with zeros; the whole file's 0xB1B0AFBA, which the head's
  // adjustment makes it (the head's own checksum taken before the adjustment).
  auto sum = [&](std::size_t at, std::size_t length) {
    std::uint32_t total = 0;
    for (std::size_t k = 0; k < length; ++k)
      total += static_cast<std::uint32_t>(static_cast<unsigned char>(program[at + k])) << (24 - 8 * (k % 4));
    return total;
  };
  auto u32 = [&](std::size_t at) { return sum(at, 4); };
  EXPECT_EQ(sum(0, program.size()), 0xB1B0AFBAu);
  const std::size_t tables_count = u32(4) >> 16;
  ASSERT_GT(tables_count, 5u);
  for (std::size_t t = 0; t < tables_count; ++t) {
    const std::size_t entry = 12 + 16 * t;
    if (program.compare(entry, 4, "head") == 0) continue;
    EXPECT_EQ(u32(entry + 4), sum(u32(entry + 8), u32(entry + 12))) << program.substr(entry, 4);
  }
  ASSERT_EQ(FT_Load_Glyph(sub, umlaut, FT_LOAD_NO_SCALE), 0);
  EXPECT_EQ(sub->glyph->metrics.horiAdvance, tables.advance(static_cast<int>(umlaut)));
  // The face's own map from characters to glyphs stays.
  EXPECT_EQ(FT_Get_Char_Index(sub, 0xe4), umlaut);
  FT_Done_Face(sub);
  cairo_ft_scaled_font_unlock_face(font);
  cairo_scaled_font_destroy(font);
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);
}

}  // namespace
