// Figure writer: colours. Colour indices of the viewer's palette (" 20"), and in RGB mode
// the line and fill colours ("50", "51"), the group brackets' companions and the tagged
// colour runs ("59" to "62").
//
// The stored line and fill colours and their brightnesses live in Oli_Plot for the whole
// process; every "50" and "51" carries the stored colour shaded by its brightness.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/console.h"
#include "platform/winlib/draw.h"
#include "printlist/figure.h"
#include "printlist/figure_internal.h"

namespace {

int clamp_part(int v) { return std::clamp(v, 0, 255); }

// The colours shaded last for one of the two pens, with their "50" or "51" lines: a figure
// changes between a few colours hundreds of thousands of times (an earth-pressure curve
// between the outline colours of its four parts and black), and the shade of a colour does
// not change. The oldest colour gives way to a new one.
class RecentShades {
 public:
  explicit RecentShades(const char* pen) : head_(pen) {}

  void write(int r, int g, int b, double brightness) {
    const std::uint64_t percent = std::bit_cast<std::uint64_t>(brightness);
    // The colour written last is asked first: most figures set the same colour again and
    // again (black outlines, the edge line in its polygon's colour).
    const Shade& l = kept_[last_];
    if (count_ != 0 && l.red == r && l.green == g && l.blue == b && l.percent == percent) {
      put(l);
      return;
    }
    for (int i = 0; i < count_; ++i) {
      const Shade& k = kept_[i];
      if (k.red == r && k.green == g && k.blue == b && k.percent == percent) {
        last_ = i;
        put(k);
        return;
      }
    }
    shade(r, g, b, brightness);
  }

 private:
  // A colour not kept: shaded, its line made, kept and written. Out of line, so that the
  // look-up above keeps a small frame.
  [[gnu::noinline]] void shade(int r, int g, int b, double brightness) {
    last_ = next_;
    Shade& k = kept_[next_];
    next_ = (next_ + 1) % kKept;
    count_ = std::max(count_, next_ == 0 ? kKept : next_);
    k.red = r, k.green = g, k.blue = b, k.percent = std::bit_cast<std::uint64_t>(brightness);
    OliPlot_Shade_RGB(&r, &g, &b, brightness);
    const std::string line =
        figure_detail::CommandLine(head_).add(r).add(" ").add(g).add(" ").add(b).add("\n").text();
    k.length = line.size();
    std::memcpy(k.line, line.data(), line.size());
    figure_detail::write_command(line);
  }

  static constexpr int kKept = 8;
  struct Shade {
    int red, green, blue;
    std::uint64_t percent;  // the brightness's bits
    std::size_t length;
    char line[40];  // "50 " or "51 ", three numbers of an int each, two blanks, "\n"
  };
  // A colour's line of at most 16 bytes (every colour of 0 to 255 has one) is copied in one
  // move of 16, a longer one whole. Inline: curves set their colours by the million.
  [[gnu::always_inline]] static void put(const Shade& k) {
    if (k.length <= 16)
      figure_detail::write_kept_prefix<16>(k.line, k.length);
    else
      figure_detail::write_kept(k.line, k.length);
  }
  const char* head_;
  Shade kept_[kKept];
  int count_ = 0, next_ = 0, last_ = 0;
};

RecentShades line_shade{"50 "}, fill_shade{"51 "};

void write_line_colour() {
  const OliPlotState& s = Oli_Plot;
  if (!s.rgb_mode) return;
  line_shade.write(s.line_red, s.line_green, s.line_blue, s.line_brightness);
}

void write_fill_colour() {
  const OliPlotState& s = Oli_Plot;
  if (!s.rgb_mode) return;
  fill_shade.write(s.fill_red, s.fill_green, s.fill_blue, s.fill_brightness);
}

}  // namespace

void OliPlot_Set_Colours_On(int flag) { Oli_Plot.colours_on = flag; }

void OliPlot_Set_Colour(int index) {
  // The lines of the palette's indices are kept: a curve sets two fill colours per segment.
  struct Line {
    std::uint8_t length = 0;  // 0: not made yet
    char text[16];            // " 20  255\n"
  };
  static Line lines[256];
  const int i = Oli_Plot.colours_on ? index : 0;
  if (i >= 0 && i < 256) {
    Line& l = lines[i];
    if (l.length == 0) {
      const std::string text = figure_detail::CommandLine(" 20  ").add(i).add("\n").text();
      l.length = static_cast<std::uint8_t>(text.size());
      std::memcpy(l.text, text.data(), text.size());
    }
    figure_detail::write_kept(l.text, l.length);
    return;
  }
  figure_detail::CommandLine(" 20  ", figure_detail::CommandLine::Room::File)
      .add(i)
      .add("\n")
      .write();
}

void OliPlot_Set_RGB_Mode(int flag) { Oli_Plot.rgb_mode = flag; }

int OliPlot_Get_RGB_Mode() { return Oli_Plot.rgb_mode; }

void OliPlot_Set_RGB(int packed) {
  Unpack_RGB(packed, &Oli_Plot.line_red, &Oli_Plot.line_green, &Oli_Plot.line_blue);
  write_line_colour();
}

void OliPlot_Set_RGB3(int red, int green, int blue) {
  Oli_Plot.line_red = red;
  Oli_Plot.line_green = green;
  Oli_Plot.line_blue = blue;
  write_line_colour();
}

void OliPlot_Set_Brightness(double percent) {
  Oli_Plot.line_brightness = percent;
  write_line_colour();
}

void OliPlot_Set_Fill_RGB(int packed) {
  Unpack_RGB(packed, &Oli_Plot.fill_red, &Oli_Plot.fill_green, &Oli_Plot.fill_blue);
  write_fill_colour();
}

void OliPlot_Set_Fill_RGB3(int red, int green, int blue) {
  Oli_Plot.fill_red = red;
  Oli_Plot.fill_green = green;
  Oli_Plot.fill_blue = blue;
  write_fill_colour();
}

void OliPlot_Set_Fill_Brightness(double percent) {
  Oli_Plot.fill_brightness = percent;
  write_fill_colour();
}

void OliPlot_Set_Colour_Tagged(int tag, int index) {
  if (!Oli_Plot.rgb_mode) return;
  Oli_Plot.colour_tag = tag;
  if (!Oli_Plot.colours_on) {
    Fprintf_If_File(Oli_File, "20 0\n");
    return;
  }
  Fprintf_If_File(Oli_File, "61\n62 %d\n59\n", tag);
  OliPlot_Set_Colour(index);
  Fprintf_If_File(Oli_File, "60\n");
}

void OliPlot_Command_61() {
  if (Oli_Plot.rgb_mode) Fprintf_If_File(Oli_File, "61\n");
}

void OliPlot_Command_59() {
  if (Oli_Plot.rgb_mode) Fprintf_If_File(Oli_File, "59\n");
}

void OliPlot_Command_60() {
  if (Oli_Plot.rgb_mode) Fprintf_If_File(Oli_File, "60\n");
}

int Pack_RGB(int red, int green, int blue) {
  return clamp_part(red) | clamp_part(green) << 8 | clamp_part(blue) << 16;
}

void Unpack_RGB(int packed, int* red, int* green, int* blue) {
  if (red) *red = packed & 0xFF;
  if (green) *green = (packed >> 8) & 0xFF;
  if (blue) *blue = (packed >> 16) & 0xFF;
}

void OliPlot_Shade_RGB(int* red, int* green, int* blue, double percent) {
  const double r = *red / 255.0, g = *green / 255.0, b = *blue / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  double l = (max + min) / 2;
  double h = 0, sat = 0;
  if (l > 0 && max - min > 0) {
    const double d = max - min;
    sat = l <= 0.5 ? d / (max + min) : d / (2 - max - min);
    const double tr = (max - r) / d, tg = (max - g) / d, tb = (max - b) / d;
    if (r == max)
      h = g == min ? 5 + tb : 1 - tg;
    else if (g == max)
      h = b == min ? 1 + tr : 3 - tb;
    else
      h = r == min ? 3 + tg : 5 - tr;
    h /= 6;
  }
  l *= 1 + percent * 0.01;

  const double v = l <= 0.5 ? l * (1 + sat) : l + sat - l * sat;
  double out[3] = {0, 0, 0};
  if (v > 0) {
    const double m = 2 * l - v;
    const double sv = (v - m) / v;
    const double hh = 6 * h;
    int sextant = static_cast<int>(hh);
    const double f = hh - sextant;
    if (sextant == 6) sextant = 0;
    const double vsf = v * sv * f;
    const double up = m + vsf, down = v - vsf;
    const double table[6][3] = {{v, up, m}, {down, v, m}, {m, v, up},
                                {m, down, v}, {up, m, v}, {v, m, down}};
    std::copy(table[sextant], table[sextant] + 3, out);
  }
  *red = static_cast<int>(std::round(out[0] * 255));
  *green = static_cast<int>(std::round(out[1] * 255));
  *blue = static_cast<int>(std::round(out[2] * 255));
}

namespace {

int shaded_index(int packed, double percent) {
  int r, g, b;
  Unpack_RGB(packed, &r, &g, &b);
  OliPlot_Shade_RGB(&r, &g, &b, percent);
  return Nearest_RGB_Color(r, g, b);
}

}  // namespace

int Lighter_Colour_Index(int packed, double percent) { return shaded_index(packed, percent); }

int Darker_Colour_Index(int packed, double percent) { return shaded_index(packed, -percent); }
