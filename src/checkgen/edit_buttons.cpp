// The editor buttons of the calculation side's sheets (see edit_buttons.h).
#include "checkgen/edit_buttons.h"

#include "checkgen/checkgen_state.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/sheet.h"

namespace {

// The two designs on a 16 × 16 grid, scaled to the size asked: loads coming down on a beam
// on two supports, and a tick in a box.
constexpr int kGrid = 16;
constexpr const char* kEinwDesign[kGrid] = {
    "................",  //
    "..#....#....#...",  //
    "..#....#....#...",  //
    "..#....#....#...",  //
    "..#....#....#...",  //
    "..#....#....#...",  //
    ".###..###..###..",  //
    "..#....#....#...",  //
    "................",  //
    "################",  //
    "################",  //
    "..#.........#...",  //
    ".###.......###..",  //
    "#####.....#####.",  //
    "................",  //
    "................",  //
};
constexpr const char* kNchwDesign[kGrid] = {
    "################",  //
    "#..............#",  //
    "#.............##",  //
    "#............###",  //
    "#...........##.#",  //
    "#..........##..#",  //
    "#.........##...#",  //
    "#.##.....##....#",  //
    "#.###...##.....#",  //
    "#..###.##......#",  //
    "#...####.......#",  //
    "#....##........#",  //
    "#..............#",  //
    "#..............#",  //
    "#..............#",  //
    "################",  //
};

using Picture = EditButtonsPicture;

std::map<std::pair<const void*, int>, std::unique_ptr<Picture>>& pictures = Checkgen_State.edit_buttons.pictures;

const RasterPicture* picture_of(const char* const* design, int size) {
  size = std::clamp(size, kEditButtonMinSize, kEditButtonMaxSize);
  std::unique_ptr<Picture>& slot = pictures[{design, size}];
  if (slot == nullptr) {
    slot = std::make_unique<Picture>();
    const int row_bytes = (size + 7) / 8;
    slot->bits.assign(static_cast<std::size_t>(row_bytes * size), 0);
    for (int row = 0; row < size; ++row)
      for (int col = 0; col < size; ++col)
        if (design[row * kGrid / size][col * kGrid / size] == '#')
          slot->bits[static_cast<std::size_t>(row * row_bytes + col / 8)] |=
              static_cast<unsigned char>(0x80 >> (col % 8));
    slot->raster = {size, size, row_bytes, slot->bits.data()};
  }
  return &slot->raster;
}

int add_button(int x, int y, int size, int code, const char* const* design,
               const char* comment) {
  const int button = Add_Single_Button_to_PS(x, y, 1, code, "", picture_of(design, size), 0);
  if (button > 0) Set_Comment_to_Button_PS(button, comment);
  return button;
}

}  // namespace

int Add_Einw_Edit_Button(int x, int y, int size, int code) {
  return add_button(x, y, size, code, kEinwDesign, "Einwirkungen und\nLastfälle bearbeiten"_cp);
}

int Add_Nchw_Edit_Button(int x, int y, int size, int code) {
  return add_button(x, y, size, code, kNchwDesign,
                    "Nachweise und Last-\nkombinationen bearbeiten");
}
