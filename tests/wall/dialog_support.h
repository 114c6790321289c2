// Support of the tests of the wall's dialogs: a fixture with the window library, the sheets
// and the dialog kit's table editor and hover tracker as at program start, the script line of
// a click, and pixels of a saved screen (PNG): one pixel's colour, and how many pixels of a
// rectangle are red or near black.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "dialogkit/hover.h"
#include "dialogkit/table_editor.h"
#include "platform/winlib/winlib.h"
#include "support/reset_all.h"

class WallDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Install_Table_Editor_Services();
    Install_Hover_Services();
  }
  void TearDown() override { Reset_All_State(); }
};

inline std::string click(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y);
}

// Colour of a pixel of a PNG as 0xRRGGBB.
inline unsigned png_pixel(const std::string& png, int x, int y) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return 0xFFFFFFFFu;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const uint32_t p =
      *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s) + 4 * x);
  cairo_surface_destroy(s);
  return p & 0xFFFFFF;
}

// Pixels of one colour class inside a screen rectangle of a PNG.
inline int count_pixels(const std::string& png, int x1, int y1, int x2, int y2, bool red) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return -1;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (red ? (r > 150 && g < 110 && b < 110) : (r < 90 && g < 90 && b < 90)) ++n;
    }
  cairo_surface_destroy(s);
  return n;
}
