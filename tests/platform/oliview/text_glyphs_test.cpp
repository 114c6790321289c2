// Print-list renderer: the glyphs of a text as the PDF writer places them itself, held to the
// last bit against the graphics library's own placing (cairo_scaled_font_text_to_glyphs on a
// context of a PDF surface, then to device space), for every character a list can show
// (code page 850 with the program's symbols), in all eight faces, at the sizes the lists use
// and under turned, scaled and moved transformations.
#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/oliview/text_glyphs.h"
#include "platform/text/cp850.h"

namespace {

cairo_status_t nowhere(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

struct PdfContext {
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(nowhere, nullptr, 595, 842);
  cairo_t* cr = cairo_create(surface);
  cairo_font_options_t* options = cairo_font_options_create();
  PdfContext() { cairo_surface_get_font_options(surface, options); }
  ~PdfContext() {
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// Every character of the lists: the display glyphs of the bytes 1 to 255.
std::string list_characters() {
  std::string cp850;
  for (int b = 1; b < 256; ++b) cp850.push_back(static_cast<char>(b));
  return Cp850_To_Display_Utf8(cp850);
}

cairo_font_face_t* face_of(int font) {
  return cairo_toy_font_face_create((font & 1) ? "DejaVu Sans Mono" : "DejaVu Sans",
                                    (font & 2) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                    (font & 4) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(TextGlyphs, PlacesEveryListCharacterBitForBitAsTheGraphicsLibrary) {
  PdfContext pdf;
  OliTextGlyphs own(pdf.options);
  const std::string all = list_characters();
  // The whole set as one text (the pen runs on over 255 advances), and words of the lists.
  const std::string texts[] = {all, "Wichte des Bodens \xce\xb3 = 19,0 kN/m\xc2\xb3",
                               "  4   -7.50   n.e.  55.75", " "};
  struct Transform {
    double points_per_cm, x, y, degrees;
  };
  const Transform transforms[] = {{72 / 2.54, 2.2, 3, 0},       {72 / 2.54, 17.156, 23.24806, 0},
                                  {72 / 2.54, 15, 10, 90},       {72 / 2.54, 16, 10, 30},
                                  {72 / 2.54, 9.5, 27.3, -12.5}, {72 / 2.54, 4, 4, 180},
                                  {150 / 2.54, 2.2, 3, 0}};
  const double sizes[] = {0.35, 0.245, 0.29896, 0.209266, 0.5, 1.2};
  int compared = 0;
  for (int font = 0; font < 8; ++font) {
    cairo_font_face_t* face = face_of(font);
    cairo_set_font_face(pdf.cr, face);
    for (const Transform& t : transforms)
      for (double size : sizes)
        for (const std::string& text : texts) {
          cairo_save(pdf.cr);
          cairo_scale(pdf.cr, t.points_per_cm, t.points_per_cm);
          cairo_set_font_size(pdf.cr, size);
          cairo_translate(pdf.cr, t.x, t.y);
          cairo_rotate(pdf.cr, -t.degrees * M_PI / 180);
          cairo_move_to(pdf.cr, 0, 0);
          double x = 0, y = 0;
          cairo_get_current_point(pdf.cr, &x, &y);
          cairo_scaled_font_t* sf = cairo_get_scaled_font(pdf.cr);
          cairo_glyph_t* glyphs = nullptr;
          int count = 0;
          ASSERT_EQ(cairo_scaled_font_text_to_glyphs(sf, x, y, text.c_str(), -1, &glyphs, &count,
                                                     nullptr, nullptr, nullptr),
                    CAIRO_STATUS_SUCCESS);
          for (int k = 0; k < count; ++k) cairo_user_to_device(pdf.cr, &glyphs[k].x, &glyphs[k].y);

          cairo_matrix_t font_matrix, ctm;
          cairo_get_font_matrix(pdf.cr, &font_matrix);
          cairo_get_matrix(pdf.cr, &ctm);
          OliTextGlyphs::Run run;
          ASSERT_EQ(own.place(face, font_matrix, ctm, x, y, text.c_str(), &run),
                    OliTextGlyphs::Result::Placed);
          ASSERT_EQ(static_cast<int>(run.glyphs.size()), count);
          for (int k = 0; k < count; ++k) {
            ASSERT_EQ(run.glyphs[k].index, glyphs[k].index) << "font " << font << " glyph " << k;
            ASSERT_TRUE(same_bits(run.glyphs[k].x, glyphs[k].x) && same_bits(run.glyphs[k].y, glyphs[k].y))
                << "font " << font << " size " << size << " angle " << t.degrees << " glyph " << k
                << ": " << run.glyphs[k].x << "," << run.glyphs[k].y << " against " << glyphs[k].x
                << "," << glyphs[k].y;
          }
          cairo_matrix_t library_scale, own_scale;
          cairo_scaled_font_get_scale_matrix(sf, &library_scale);
          cairo_scaled_font_get_scale_matrix(run.font, &own_scale);
          EXPECT_EQ(std::memcmp(&library_scale, &own_scale, sizeof own_scale), 0);
          cairo_glyph_free(glyphs);
          cairo_restore(pdf.cr);
          ++compared;
        }
    cairo_font_face_destroy(face);
  }
  EXPECT_EQ(compared, 8 * 7 * 6 * 4);
}

TEST(TextGlyphs, LeavesDoubtfulTextsToTheLibraryAndShowsNothingInABrokenFont) {
  PdfContext pdf;
  OliTextGlyphs own(pdf.options);
  cairo_font_face_t* face = face_of(0);
  cairo_matrix_t size, ctm;
  cairo_matrix_init_scale(&size, 10, 10);
  cairo_matrix_init_identity(&ctm);
  OliTextGlyphs::Run run;
  // Not UTF-8, a lone surrogate, a non-character, a character beyond the basic plane, a cut
  // sequence: the library decides about each text whole.
  for (const char* text : {"a\xff", "a\xed\xa0\x80", "\xef\xb7\x90", "\xf0\x9d\x9b\xbe", "\xc3"})
    EXPECT_EQ(own.place(face, size, ctm, 0, 0, text, &run), OliTextGlyphs::Result::Library) << text;
  EXPECT_TRUE(run.glyphs.empty());
  // A size that is no number cannot be scaled: the library's scaled font is in error.
  cairo_matrix_t broken;
  cairo_matrix_init_scale(&broken, NAN, NAN);
  EXPECT_EQ(own.place(face, broken, ctm, 0, 0, "a", &run), OliTextGlyphs::Result::Nothing);
  // The empty text has no glyphs.
  EXPECT_EQ(own.place(face, size, ctm, 0, 0, "", &run), OliTextGlyphs::Result::Placed);
  EXPECT_TRUE(run.glyphs.empty());
  cairo_font_face_destroy(face);
}
