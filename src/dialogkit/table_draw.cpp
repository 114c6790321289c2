// Table editor: its five pictures and the drawing of a table into its view area.
//
// Owns no state: the pictures are defined in the graphics library by the first create
// after a reset, with palettes looked up at that moment. Drawing adds items to the view
// area only; the area's painter shows them at the next update, and the click areas store
// row and column numbers (from 1) into the slot's requests.
#include <cstdio>

#include "dialogkit/table_detail.h"
#include "dialogkit/view_area.h"
#include "platform/grft/tree_images.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// Tree-view picture numbers of the table editor, clear of the library's small boxes.
enum Picture {
  kDeletePicture = 9100,
  kDuplicatePicture,
  kDuplicateOffPicture,
  kNewRowPicture,
  kHeaderPicture
};

constexpr int kHandCursor = 18;
constexpr int kCommentFont = 0x41006;
constexpr int kNumberFont = 4096;

struct Rgb {
  int r, g, b;
};

// One picture: size, pixels row by row ('0'-'9' palette entries, '.' transparent), the
// palette and how it is looked up.
struct PictureRow {
  int number;
  int width, height;
  const char* pixels;
  Rgb palette[7];
  int colours;
  bool rgb_lookup;  // Nearest_RGB_Color, else Nearest_Color_Index
};

constexpr char kDeletePixels[] =
    "....00000...."
    "....04440...."
    "0000000000000"
    "0444444444440"
    "0000000000000"
    ".00000000000."
    ".01232223220."
    ".01232223220."
    ".01232223220."
    ".01232223220."
    ".01232223220."
    ".01232223220."
    ".01232223220."
    ".01232223220."
    ".01232223220."
    ".00000000000.";
constexpr char kDuplicatePixels[] =
    "444444444.....5.."
    "411111114....35.."
    "411111114...55555"
    "414444414.....53."
    "411100000000005.."
    "41440111111110..."
    "41110111111110..."
    "41440122222210..."
    "41110111111110..."
    "41110122222210..."
    "44440111111110..."
    "....0122222210..."
    "....0111111110..."
    "....0122222210..."
    "....0111111110..."
    "....0000000000...";
constexpr char kDuplicateOffPixels[] =
    "000000000.....0.."
    "011111110.....0.."
    "011111110...00000"
    "010000010.....0.."
    "011144444444440.."
    "01004111111114..."
    "01114111111114..."
    "01004133333314..."
    "01114111111114..."
    "01114133333314..."
    "00004111111114..."
    "....4133333314..."
    "....4111111114..."
    "....4133333314..."
    "....4111111114..."
    "....4444444444...";
constexpr char kNewRowPixels[] =
    "..................................."
    "..................................."
    "..................................."
    "..................................."
    "00000000000000000000000000000000000"
    "01112211101111111101111111101111110"
    "01112211101111111101111111101111110"
    "01222222101111111101111111101111110"
    "01222222101111111101111111101111110"
    "01112211101111111101111111101111110"
    "01112211101111111101111111101111110"
    "01112211101111111101111111101111110"
    "00000000000000000000000000000000000"
    "..................................."
    "..................................."
    "...................................";
constexpr char kHeaderPixels[] =
    "444444444444444444444444444"
    "411111111111111111111111114"
    "415555555555555555555555554"
    "415555555555555555555555554"
    "415555555555555555555555554"
    "415555555222222222555555554"
    "415555555522222225555555554"
    "415555555552222255555555554"
    "415555555555222555555555554"
    "415555555555565555555555554"
    "415555555555555555555555554"
    "415555555333333333555555554"
    "415555555666666666555555554"
    "415555555555555555555555554"
    "415555555555555555555555554"
    "444444444444444444444444444";
static_assert(sizeof kDeletePixels == 13 * 16 + 1);
static_assert(sizeof kDuplicatePixels == 17 * 16 + 1);
static_assert(sizeof kDuplicateOffPixels == 17 * 16 + 1);
static_assert(sizeof kNewRowPixels == 35 * 16 + 1);
static_assert(sizeof kHeaderPixels == 27 * 16 + 1);

constexpr PictureRow kPictures[] = {
    {kDeletePicture, 13, 16, kDeletePixels,
     {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}}, 5, false},
    {kDuplicatePicture, 17, 16, kDuplicatePixels,
     {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}},
     6, true},
    {kDuplicateOffPicture, 17, 16, kDuplicateOffPixels,
     {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}}, 5,
     false},
    {kNewRowPicture, 35, 16, kNewRowPixels, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}, 3, false},
    {kHeaderPicture, 27, 16, kHeaderPixels,
     {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170},
      {0, 160, 192}},
     7, false},
};

// A click area over a picture's rectangle with the hand cursor and, when given, a tip.
void click_area(int area, int x1, int y1, int x2, int y2, int value, int* target,
                const char* comment) {
  Add_Click_Area_to_View_Area(area, x1, y1, x2, y2, value, target);
  Set_Click_Area_Key(area, kHandCursor);
  if (comment) Set_Click_Area_Comment(area, comment, kCommentFont, BLACK_CI, 0);
}

void picture(int area, int image, int x1, int y1, int x2, int y2) {
  Add_TreeView_Image_to_View_Area(area, image, x1, y1, x2, y2, -1);
}

bool below_limit(const TableEditor* t) {
  return t->max_rows == 0 || table_detail::Row_Count(t) < t->max_rows;
}

}  // namespace

namespace table_detail {

void Define_Pictures() {
  for (const PictureRow& p : kPictures) {
    int palette[7] = {};
    for (int i = 0; i < p.colours; ++i) {
      const Rgb& c = p.palette[i];
      palette[i] = p.rgb_lookup ? Nearest_RGB_Color(c.r, c.g, c.b)
                                : Nearest_Color_Index(c.r, c.g, c.b);
    }
    Define_TreeViewImage(p.number, p.width, p.height, p.pixels, palette, p.colours);
  }
}

}  // namespace table_detail

void TableEditor_Draw(int slot) {
  TableEditor* t = table_detail::Slot(slot);
  if (!t) return;
  const int grey = Nearest_Color_Index(130, 130, 130);
  const int light = Nearest_Color_Index(232, 232, 232);
  const RowElement& del = t->elements[TE_DELETE_BUTTON - 1];
  const RowElement& dup = t->elements[TE_DUPLICATE_BUTTON - 1];
  const RowElement& add = t->elements[TE_NEW_ROW_LINE - 1];
  const RowElement& num = t->elements[TE_ROW_NUMBER - 1];
  const bool room = below_limit(t);
  int k = 1;
  for (TableRow& row : t->rows) {
    const int yk = t->y + (k - 1) * t->row_height;
    Add_Box_to_View_Area(t->area, t->x, k == 1 ? yk - 6 : yk, t->x2, yk + t->row_height, light);
    if (t->cell) t->cell(1, t->area, t->x, yk, row.record.get());
    if (del.enabled) {
      const int x1 = t->x + del.dx, y1 = yk + del.dy;
      picture(t->area, kDeletePicture, x1, y1, x1 + 14, y1 + 16);
      click_area(t->area, x1, y1, x1 + 14, y1 + 16, k, &t->delete_request,
                 "Zeile löschen"_cp);
    }
    if (dup.enabled) {
      const int x1 = t->x + dup.dx, y1 = yk + dup.dy;
      if (room) {
        picture(t->area, kDuplicatePicture, x1, y1, x1 + 18, y1 + 16);
        click_area(t->area, x1, y1, x1 + 18, y1 + 16, k, &t->duplicate_request,
                   "Zeile duplizieren");
      } else {
        picture(t->area, kDuplicateOffPicture, x1, y1, x1 + 18, y1 + 16);
      }
    }
    if (num.enabled) {
      char text[16];
      std::snprintf(text, sizeof text, "%d:", k);
      Add_Text_to_View_Area(t->area, t->x + num.dx, yk + num.dy, text, kNumberFont, grey, 1);
    }
    ++k;
  }
  if (add.enabled && room) {
    const int yn = t->y + table_detail::Row_Count(t) * t->row_height;
    Add_Box_to_View_Area(t->area, t->x, yn, t->x2, yn + t->row_height - 5, light);
    const int x1 = t->x + add.dx, y1 = yn + add.dy;
    picture(t->area, kNewRowPicture, x1, y1, x1 + 35, y1 + 16);
    click_area(t->area, x1, y1, x1 + 35, y1 + 16, 1, &t->new_request, "neue Zeile anfügen"_cp);
  }
  int c = 1;
  for (const TableColumn& column : t->columns) {
    const int x1 = column.header_x - 14, y1 = column.header_y - 8;
    const int x2 = column.header_x + 14, y2 = column.header_y + 8;
    picture(t->area, kHeaderPicture, x1, y1, x2, y2);
    click_area(t->area, x1, y1, x2, y2, c++, &t->column_request, nullptr);
  }
}
