// Figure writer: the vector plot file, a second stream that mirrors what the figure
// writer draws for the environment's plot viewer.
//
// State: the vector fields of Oli_Plot (file, pen, filling, line type, font, plot scale,
// colour count, entity and point numbers). The stream owns its file from opening to
// closing; while it is closed every entity writer returns at once, so print lists stay
// byte for byte as they are. Entity coordinates are world coordinates after the figure's
// rotation, unscaled, with y mirrored to y1 + y2 - y in a y-down window. Every entity takes
// the next entity number and every point the next point number; both restart at 1 after a
// header. Texts pass the same user-text filter as figure texts.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/plane_geometry.h"
#include "base/sorting.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"
#include "printlist/figure.h"
#include "printlist/figure_internal.h"
#include "printlist/user_text.h"

namespace {

constexpr int kTitleLength = 254;
constexpr int kLayers = 5;
constexpr int kLineTypes = 4;
constexpr int kFonts = 12;

// The first five colours of the coloured header.
constexpr int kColours[5][3] = {{0, 0, 194}, {255, 0, 0}, {68, 255, 0}, {255, 101, 255},
                                {255, 255, 0}};
constexpr const char* kGreyColours =
    " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n 5  230 230 230\n";

// Pen widths of each colour group, in millimetres.
constexpr double kPenWidths[7] = {0.18, 0.2, 0.35, 0.5, 0.75, 1.0, 0.02};

struct Font {
  const char* name;  // between the bytes 0xAE and 0xAF
  int flag;
  double height;
  double slant;
};
constexpr Font kFontTable[kFonts] = {
    {"« 0.18  normal  »"_cp, 0, 1.8, 0},  {"« 0.18  kursiv  »"_cp, 0, 1.8, 15},
    {"« 0.20  normal  »"_cp, 0, 2.0, 0},  {"« 0.20  kursiv  »"_cp, 0, 2.0, 15},
    {"« 0.35  normal  »"_cp, 1, 3.5, 0},  {"« 0.35  kursiv  »"_cp, 1, 3.5, 15},
    {"« 0.50  normal  »"_cp, 0, 5.0, 0},  {"« 0.50  kursiv  »"_cp, 0, 5.0, 15},
    {"« 0.70  normal  »"_cp, 1, 7.0, 0},  {"« 0.70  kursiv  »"_cp, 1, 7.0, 15},
    {"« 1.0   normal  »"_cp, 1, 10.0, 0}, {"« 1.0   kursiv  »"_cp, 1, 10.0, 15},
};
constexpr const char* kGreyFont11 = "« 1.00  kursiv  »"_cp;

constexpr const char* kLayerLines =
    " 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"_cp
    " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n"_cp
    " 4 «Folie 5» 1 1 «Texte»\n"_cp;

OliPlotVectorStream& stream() { return Oli_Plot.vector; }

void put(const char* format, ...) __attribute__((format(printf, 1, 2)));
void put(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stream().file, format, args);
  va_end(args);
}

void write_title_block(FILE* f, const char* title, double width, double height) {
  const std::string t = Oli_User_Text(title ? title : "");
  std::fprintf(f, "quav-Grafodex (1.0)A\n%s\n%lf %lf\n0\n\n*TABLES\n", t.c_str(), width, height);
}

void write_fonts(FILE* f, bool grey) {
  std::fprintf(f, "-fonts %d\n", kFonts);
  for (int i = 0; i < kFonts; ++i) {
    const Font& font = kFontTable[i];
    const char* name = grey && i == 11 ? kGreyFont11 : font.name;
    std::fprintf(f, grey ? "%3d %s 0 %d %9.6f 0.700000 3.000000 %lf 1\n"
                         : " %d %s 0 %d %lf 0.700000 3.000000 %lf 1\n",
                 i, name, font.flag, font.height, font.slant);
  }
}

void write_tail(FILE* f, double x_offset, double y_offset) {
  const double scale = stream().plot_scale;
  std::fprintf(f, "-coordinates 1\n 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n"_cp,
               100 / scale, 100 / scale, x_offset * scale, y_offset * scale);
  std::fprintf(f, "-layers %d\n%s", kLayers, kLayerLines);
  std::fprintf(f, "*EOT\n\n");
  stream().entity_number = 1;
  stream().point_number = 1;
}

void write_pens(FILE* f, int count) {
  for (int i = 0; i <= count; ++i)
    for (int k = 0; k < 7; ++k) std::fprintf(f, " %d  %lf %d\n", 7 * i + k, kPenWidths[k], i);
}

void report_unwritten() {
  Init_Message();
  Set_Message_Title("Plotdatei");
  Fill_Message("Die Plotdatei konnte nicht vollständig geschrieben werden."_cp);
  Draw_Message();
}

int open_formatted(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double rotation, OliPlotVectorHeader header, const char* format,
                   va_list args) {
  char title[kTitleLength + 1];
  const int length = std::vsnprintf(title, sizeof title, format, args);
  OliPlot_Open_Vector_File(file, x1, y1, x2, y2, scale, rotation, title, header);
  return file ? 0 : std::min(std::max(length, 0), kTitleLength);
}

}  // namespace

namespace figure_detail {

double vector_y(double y) { return Oli_Plot.y_down ? Oli_Plot.y_sum - y : y; }

void vector_group(bool open) {
  if (!vector_open()) return;
  put(open ? "-opengroup\n" : "-closegroup\n");
}

void vector_line(double x1, double y1, double x2, double y2) {
  if (!vector_open()) return;
  OliPlotVectorStream& v = stream();
  put("-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", v.entity_number, v.point_number, x1,
      vector_y(y1), v.point_number + 1, v.pen, v.line_type);
  put("-point @%d %lf %lf\n", v.point_number + 1, x2, vector_y(y2));
  v.entity_number += 1;
  v.point_number += 2;
}

void vector_area(int inner_loops) {
  if (!vector_open()) return;
  put("-area / %d %d\n", inner_loops, stream().filling);
}

void vector_loop(int n, const double* x, const double* y, Edges edges) {
  if (!vector_open() || n < 1) return;
  OliPlotVectorStream& v = stream();
  const int first = v.point_number;
  put(" %d", n);
  for (int i = 0; i < n; ++i) {
    const int next = i + 1 < n ? v.point_number + 1 : first;
    const double vx = x[i], vy = vector_y(y[i]);
    if (edges == Edges::Polygon)
      put(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )", v.entity_number, v.point_number, vx, vy,
          next, v.pen);
    else if (edges == Edges::Rectangle && i == n - 1)
      put(" 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )", v.entity_number, v.point_number, vx,
          vy, next, v.pen);
    else
      put(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )", v.entity_number, v.point_number, vx, vy,
          next, v.pen);
    v.entity_number += 1;
    v.point_number += 1;
  }
  put("\n");
}

void vector_arc_loop(int n, const double* x, const double* y, const double* radii) {
  if (!vector_open() || n < 1) return;
  OliPlotVectorStream& v = stream();
  const int first = v.point_number;
  put(" %d", n);
  for (int i = 0; i < n; ++i) {
    const int next = i + 1 < n ? v.point_number + 1 : first;
    if (radii[i] != 0)
      put(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )", v.entity_number, v.point_number, x[i],
          y[i], next, v.pen, radii[i]);
    else
      put(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )", v.entity_number, v.point_number, x[i],
          y[i], next, v.pen);
    v.entity_number += 1;
    v.point_number += 1;
  }
  put("\n");
}

void vector_text(double x, double y, int alignment, double degrees, const char* fixed_angle,
                 const char* text) {
  if (!vector_open()) return;
  const std::string t = Oli_User_Text(text ? text : "");
  const int length = static_cast<int>(t.size()) + 1;
  const OliPlotVectorStream& v = stream();
  if (fixed_angle)
    put("-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length, v.font, alignment, x,
        vector_y(y), fixed_angle);
  else
    put("-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, v.font, alignment, x,
        vector_y(y), degrees);
  put("    «%s»\n"_cp, t.c_str());
}

}  // namespace figure_detail

void OliPlot_Write_Vector_Header(FILE* file, const char* title, double x_offset,
                                 double y_offset, double width, double height) {
  if (!file) return;
  const int count = stream().colour_count;
  write_title_block(file, title, width, height);
  std::fprintf(file, "-colors %d\n", count);
  for (int k = 1; k <= count; ++k) {
    if (k <= 5)
      std::fprintf(file, " %d  %d %d %d\n", k, kColours[k - 1][0], kColours[k - 1][1],
                   kColours[k - 1][2]);
    else
      std::fprintf(file, "%d  %d %d %d\n", k, 20 * (k - 5), 20 * (k - 5), 20 * (k - 5));
  }
  std::fprintf(file, "-pens %d\n", 7 * count + 7);
  write_pens(file, count);
  std::fprintf(file, "-linetypes %d\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                     " 3 1 0 1.0 2.0\n", kLineTypes);
  write_fonts(file, false);
  std::fprintf(file, "-fillings %d\n", 3 * count + 3);
  for (int i = 0; i <= count; ++i) {
    std::fprintf(file, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * i, 7 * i + 6);
    std::fprintf(file, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * i + 1,
                 7 * i + 6, 7 * i + 6);
    std::fprintf(file, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * i + 2, 7 * i);
  }
  write_tail(file, x_offset, y_offset);
}

void OliPlot_Write_Vector_Header_Grey(FILE* file, const char* title, double x_offset,
                                      double y_offset, double width, double height) {
  stream().colour_count = 5;
  if (!file) return;
  const int count = stream().colour_count;
  write_title_block(file, title, width, height);
  std::fprintf(file, "-colors %d\n%s", count, kGreyColours);
  std::fprintf(file, "-pens %d\n", 7 * count + 8);
  write_pens(file, count);
  std::fprintf(file, " %d  0.0001 %d\n\n", 7 * (count + 1), 5);
  std::fprintf(file, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                     "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
  write_fonts(file, true);
  std::fprintf(file, "-fillings %d\n", count + 3);
  for (int j = 0; j <= count; ++j)
    std::fprintf(file, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
  std::fprintf(file, " %d 0.000000 1   0 1.000000 1 0\n", count + 1);
  std::fprintf(file, " %d 0.000000 1   0 10000.000000 1 4\n", count + 2);
  write_tail(file, x_offset, y_offset);
}

void OliPlot_Open_Vector_File(FILE* file, double x1, double y1, double x2, double y2,
                              double scale, double rotation, const char* title,
                              OliPlotVectorHeader header) {
  if (stream().file && stream().file != file) OliPlot_Close_Vector_File();
  stream().file = file;
  stream().plot_scale = scale;
  if (!file) return;
  double cx[4] = {x1, x2, x2, x1};
  double cy[4] = {y1, y1, y2, y2};
  Map_Points_To_Local(cx, cy, 4, 0, 0, rotation, 1);
  const double xmin = cx[Index_Of_Extreme(4, cx, 0)], xmax = cx[Index_Of_Extreme(4, cx, 1)];
  const double ymin = cy[Index_Of_Extreme(4, cy, 0)], ymax = cy[Index_Of_Extreme(4, cy, 1)];
  if (header)
    header(file, title, -xmin, -ymin, scale * (xmax - xmin), scale * (ymax - ymin));
  std::fprintf(file, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
  stream().line_type = 0;
  stream().font = 0;
  stream().pen = 0;
  stream().filling = 0;
}

int OliPlot_Open_Vector_File_Colour(FILE* file, double x1, double y1, double x2, double y2,
                                    double scale, double rotation, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = open_formatted(file, x1, y1, x2, y2, scale, rotation,
                                    OliPlot_Write_Vector_Header, format, args);
  va_end(args);
  return result;
}

int OliPlot_Open_Vector_File_Grey(FILE* file, double x1, double y1, double x2, double y2,
                                  double scale, double rotation, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = open_formatted(file, x1, y1, x2, y2, scale, rotation,
                                    OliPlot_Write_Vector_Header_Grey, format, args);
  va_end(args);
  return result;
}

void OliPlot_Set_Pen(int pen) {
  stream().pen = std::clamp(pen, 0, 7 * stream().colour_count + 6);
}

void OliPlot_Set_Filling(int filling) {
  stream().filling = filling < 0 ? -1 : std::min(filling, 3 * stream().colour_count + 2);
}

void OliPlot_Set_Line_Type(int line_type) {
  stream().line_type = std::clamp(line_type, 0, kLineTypes - 1);
}

void OliPlot_Set_Font(int font) { stream().font = std::clamp(font, 0, kFonts - 1); }

void OliPlot_Set_Layer(int layer) {
  if (!figure_detail::vector_open()) return;
  put("-setlayer %d\n", std::clamp(layer, 0, kLayers - 1));
}

void OliPlot_Close_Vector_File() {
  FILE* file = stream().file;
  if (!file) return;
  stream().file = nullptr;
  std::fprintf(file, "*EOI\n\n");
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) report_unwritten();
}
