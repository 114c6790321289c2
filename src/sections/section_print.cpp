// Print-list pages of imported special sections (see section_print.h).
//
// The layout numbers of the blocks (4295, 768, 1024, 256, 257, 4) and the figure command
// codes are read by the print-list viewer; they are written exactly as it expects them.
// Counts read from a section's text are bounded to the section builder's limit, and every
// loop ends when the text has no more lines.
#include "sections/section_print.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "hostlink/profile_draw.h"
#include "hostlink/profile_model.h"
#include "platform/text/cp850.h"
#include "printlist/user_text.h"
#include "sections/imported_sections.h"
#include "sections/section_lines.h"

namespace {

constexpr int kCountMax = 100;
constexpr int kDefaultFigureFactor = 1710;

int figure_factor = kDefaultFigureFactor;

bool read_geometry(const ImportedSection* s, std::vector<SectionNode>* nodes,
                   std::vector<SectionLine>* lines) {
  return Read_Section_Nodes(s, nodes) && Read_Section_Lines(s, *nodes, lines);
}

std::string name_of(const ImportedSection* s) {
  return Oli_User_Text(std::string(s->name, strnlen(s->name, sizeof s->name - 1)));
}

void write_title(std::FILE* f, const ImportedSection* s, int flags) {
  if (flags & 4) {
    std::fputs("0 0 0\n", f);
    return;
  }
  std::fputs("1 0 1\n", f);
  std::fprintf(f, " Sonderquerschnitt: %s\n", name_of(s).c_str());
  std::fputs(" importiert aus dem Programm ╬H╬_QJ-SEKO╬r,  Typ: dünnwandig\n"_cp, f);
}

struct Band {
  double y[4], z[4];  // first+, second+, second-, first- (cm)
};

// The band of half the thickness on either side of the line; false for a line of zero
// length.
bool band_of(const SectionLine& l, Band* band) {
  const double dy = l.b.y - l.a.y;
  const double dz = l.b.z - l.a.z;
  const double length = std::hypot(dy, dz);
  if (length == 0.0) return false;
  const double m = dz / length * l.t / 2.0;
  const double o = dy / length * l.t / 2.0;
  *band = {{l.a.y + m, l.b.y + m, l.b.y - m, l.a.y - m},
           {l.a.z - o, l.b.z - o, l.b.z + o, l.a.z + o}};
  return true;
}

struct Window {
  double y_high, y_low, z_high, z_low;  // cm
};

// An arrow from (py, pz) along the unit direction (dy, dz), half as long as the way to the
// nearest window edge, with its label beyond the tip; r is the reference length in mm.
void write_axis_arrow(std::FILE* f, double py, double pz, double dy, double dz, const char* label,
                      const Window& w, double r) {
  std::fputs(" 6 0.04\n", f);
  const double u = 0.5 * std::min({std::fabs(py - w.y_high), std::fabs(py - w.y_low),
                                   std::fabs(pz - w.z_high), std::fabs(pz - w.z_low)});
  const double ty = (py + u * dy) * 10.0;
  const double tz = (pz + u * dz) * 10.0;
  std::fprintf(f, " 1 %f %f %f %f\n", py * 10.0, pz * 10.0, ty, tz);
  std::fputs(" 6 0.01\n", f);
  std::fputs(" 20 10\n", f);
  std::fprintf(f, "18 3 %f %f %f %f %f %f\n", ty + 0.3 * r * dy, tz + 0.3 * r * dz,
               ty - 0.1 * r * dz, tz + 0.1 * r * dy, ty + 0.1 * r * dz, tz - 0.1 * r * dy);
  std::fputs(" 7 5\n", f);
  std::fputs(" 23 0 0\n", f);
  const double ly = (py + (u + 0.6 * r / 10.0) * dy) * 10.0;
  const double lz = (pz + (u + 0.6 * r / 10.0) * dz) * 10.0;
  std::fprintf(f, " 9 %f %f %f %f 210 «%s»\n"_cp, ly, lz, ly, lz, label);
}

void write_value(std::FILE* f, const ImportedSection* s, const char* key, const char* format,
                 bool absolute = false) {
  double v;
  if (!Get_Section_Value(s, key, &v)) return;
  std::fprintf(f, format, absolute ? std::fabs(v) : v);
}

// One line of the "NEWLINES" block: the nodes, the nine values the outline model takes in
// its order (rise, both thicknesses, both cut angles in degrees, the four radii) and i.
struct ExtendedLine {
  int number, a, b, i;
  double values[9];
};

bool read_extended_line(const char* text, ExtendedLine* l) {
  // Fields 1-17 (1-based): number, nodes, two zeros, d1 d2 d3, i, d6..d9, one, d4 d5, zero.
  double t1, t2, rise, r10, r11, r12, r13, angle1, angle2;
  if (std::sscanf(text, "%d", &l->number) != 1) return false;
  if (l->number < 0) return true;
  if (std::sscanf(text, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf", &l->number, &l->a, &l->b,
                  &t1, &t2, &rise, &l->i, &r10, &r11, &r12, &r13, &angle1, &angle2) != 13)
    return false;
  const double values[9] = {rise, t1, t2, angle1, angle2, r10, r12, r11, r13};
  std::copy(values, values + 9, l->values);
  return true;
}

// The extended lines with i = 0 up to the closing negative number; false when the block is
// missing or a line before the end cannot be read.
bool read_extended_lines(const ImportedSection* s, std::vector<ExtendedLine>* lines) {
  if (!Find_Section_Line(s, "NEWLINES", nullptr)) return false;
  for (const char* text = Next_Section_Line(); text; text = Next_Section_Line()) {
    ExtendedLine l{};
    if (!read_extended_line(text, &l)) return false;
    if (l.number < 0) return true;
    if (l.i == 0) {
      if (static_cast<int>(lines->size()) == kCountMax) return false;
      lines->push_back(l);
    }
  }
  return false;
}

// The model of the section's extended lines relative to the centroid; null when a line
// names a node that is missing or memory runs out.
ProfilModell* extended_model(const std::vector<SectionNode>& nodes,
                             const std::vector<ExtendedLine>& lines, double ey, double ez) {
  ProfilModell* model =
      New_ProfilModell(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
  if (!model) return nullptr;
  for (std::size_t k = 0; k < nodes.size(); ++k)
    Set_ProfilKnoten(model, static_cast<int>(k), nodes[k].y - ey, nodes[k].z - ez);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const ExtendedLine& l = lines[k];
    const int a = Find_Section_Node(nodes, l.a);
    const int b = Find_Section_Node(nodes, l.b);
    const double* v = l.values;
    if (a < 0 || b < 0 ||
        !Set_ProfilLinie(model, static_cast<int>(k), a, b, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                         v[7], v[8])) {
      Free_ProfilModell(model);
      return nullptr;
    }
  }
  return model;
}

double value_or_0(const ImportedSection* s, const char* key) {
  double v = 0.0;
  Get_Section_Value(s, key, &v);
  return v;
}

}  // namespace

void Print_Thin_Walled_Section(std::FILE* f, const ImportedSection* s, int flags) {
  if (!f || !s) return;
  std::vector<SectionNode> nodes;
  std::vector<SectionLine> lines;
  if (!read_geometry(s, &nodes, &lines)) return;

  // Extent: the nodes' ranges widened by the thickest wall, then both sides by the same a
  // that gives the enlarged rectangle 1.5 times the area.
  double cy = 0.0, cz = 0.0, width = 0.0, height = 0.0;
  if (!nodes.empty()) {
    double y_min = nodes[0].y, y_max = nodes[0].y, z_min = nodes[0].z, z_max = nodes[0].z;
    for (const SectionNode& n : nodes) {
      y_min = std::min(y_min, n.y);
      y_max = std::max(y_max, n.y);
      z_min = std::min(z_min, n.z);
      z_max = std::max(z_max, n.z);
    }
    double t_max = 0.0;
    for (const SectionLine& l : lines) t_max = std::max(t_max, l.t);
    width = y_max - y_min + t_max;
    height = z_max - z_min + t_max;
    const double half_sum = (width + height) / 2.0;
    const double a = std::sqrt(half_sum * half_sum + width * height / 2.0) - half_sum;
    width += a;
    height += a;
    cy = (y_min + y_max) / 2.0;
    cz = (z_min + z_max) / 2.0;
  }
  double figure_width, figure_height, left_margin;
  if (width / height > 0.7777777777777778) {
    figure_width = 7.0;
    figure_height = 7.0 * height / width;
    left_margin = 8.5;
  } else {
    figure_height = 9.0;
    figure_width = 9.0 * width / height;
    left_margin = figure_width + 1.5;
  }
  const int size = static_cast<int>(figure_factor * figure_width * figure_height);
  const double r = width * 10.0 / figure_width;
  const Window window{cy + width / 2.0, cy - width / 2.0, cz + height / 2.0, cz - height / 2.0};

  std::fprintf(f, "#SETFLAGS\n %d\n\n", 4295);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
  std::fputs("#SHOWGRAFIC\n", f);
  write_title(f, s, flags);
  std::fputs("0 0 0\n", f);
  std::fprintf(f, "%d\n", size);
  std::fprintf(f, "%f %f %f %f\n", window.y_high * 10.0, window.y_low * 10.0, window.z_high * 10.0,
               window.z_low * 10.0);

  std::fputs("20 11\n", f);
  for (const SectionLine& l : lines) {
    Band b;
    if (!band_of(l, &b)) continue;
    std::fputs("18 4\n", f);
    for (int k = 0; k < 3; ++k) std::fprintf(f, "%.2f %.2f  ", b.y[k] * 10.0, b.z[k] * 10.0);
    std::fprintf(f, "%.2f %.2f\n", b.y[3] * 10.0, b.z[3] * 10.0);
  }

  std::fputs(" 7 3\n 20 0\n 21 1\n 23 1 0\n", f);
  for (const SectionLine& l : lines) {
    Band b;
    if (!band_of(l, &b)) continue;
    std::fputs(" 6 0.01\n", f);
    for (int k = 0; k < 4; ++k)
      std::fprintf(f, " 1 %f %f %f %f\n", b.y[k] * 10.0, b.z[k] * 10.0, b.y[(k + 1) % 4] * 10.0,
                   b.z[(k + 1) % 4] * 10.0);
    std::fputs(" 6 0.03\n", f);
    std::fprintf(f, " 1 %f %f %f %f\n", l.a.y * 10.0, l.a.z * 10.0, l.b.y * 10.0, l.b.z * 10.0);
    std::fputs(" 4 1\n", f);
    const double my = (l.a.y + l.b.y) * 5.0;
    const double mz = (l.a.z + l.b.z) * 5.0;
    std::fprintf(f, " 9 %f %f %f %f 210 «%d »\n"_cp, my, mz, my, mz, l.number);
  }

  std::fputs(" 7 2\n", f);
  for (const SectionNode& n : nodes) {
    std::fprintf(f, " 34 %f %f Global_Node_Mask\n", n.y * 10.0, n.z * 10.0);
    const double ly = n.y * 10.0 - 0.2 * r;
    const double lz = n.z * 10.0 - 0.1 * r;
    std::fprintf(f, " 9 %f %f %f %f 210 « %d  »\n"_cp, ly, lz, ly, lz, n.number);
  }

  double ey, ez;
  if (Get_Section_Value(s, ".EY_", &ey) && Get_Section_Value(s, ".EZ_", &ez)) {
    write_axis_arrow(f, ey, ez, 1.0, 0.0, "m", window, r);
    write_axis_arrow(f, ey, ez, 0.0, 1.0, "n", window, r);
    std::fprintf(f, " 34 %f %f Global_Node_Mask\n", ey * 10.0, ez * 10.0);
    const double ly = ey * 10.0 - 0.3 * r;
    const double lz = ez * 10.0 - 0.1 * r;
    std::fprintf(f, " 9 %f %f %f %f 210 «S»\n"_cp, ly, lz, ly, lz);
  }

  std::fputs("-1\n\n", f);
  std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, left_margin);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
  if (!(flags & 4)) std::fprintf(f, "#SETYPOS\n%d 1.0\n", 256);

  std::fputs("#SHOWTABLE\n 0 1 0\n ╬H╬_Punktkoordinaten╬r\n 1 1 -1 -1 1\n 5.4\n"_cp, f);
  std::fputs("   Nr.      y       z\n    -      mm      mm\n", f);
  for (const SectionNode& n : nodes)
    std::fprintf(f, " ╬b%4d╬r %8.1f%8.1f\n"_cp, n.number, n.y * 10.0, n.z * 10.0);
  std::fputs("#END_OF_TEXT\n", f);

  std::fputs("#SHOWTABLE\n 0 1 0\n ╬H╬_Linienelemente╬r\n 1 1 -1 -1 1\n 5.4\n"_cp, f);
  std::fputs("   Nr.  PktA PktE Dicke\n    -     -    -    mm\n", f);
  for (const SectionLine& l : lines)
    std::fprintf(f, " ╬b%4d╬r %5d%5d %6.1f\n"_cp, l.number, l.a.number, l.b.number, l.t * 10.0);
  std::fputs("#END_OF_TEXT\n", f);
  std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
  std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

void Print_Thick_Walled_Section(std::FILE* f, const ImportedSection* s) {
  if (!f || !s) return;
  std::fputs("#SHOWTABLE\n1 0 1\n", f);
  std::fprintf(f, " Sonderquerschnitt: %s\n", name_of(s).c_str());
  std::fputs(" importiert aus dem Programm ╬H╬_QJ-SEKO╬r,  Typ: dickwandig (ohne Abbildung)\n"_cp,
             f);
  std::fputs(" 1 0 -1 -1 0\n Kennwerte\n", f);
  write_value(f, s, ".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp);
  // The angle as stored, without turning radians into degrees.
  write_value(f, s, ".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n"_cp);
  write_value(f, s, ".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp);
  write_value(f, s, ".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp);
  write_value(f, s, ".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true);
  write_value(f, s, ".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true);
  write_value(f, s, ".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true);
  write_value(f, s, ".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true);
  std::fputs("#END_OF_TEXT\n", f);
}

void Print_Extended_Section(std::FILE* f, const ImportedSection* s, int flags) {
  if (!f || !s) return;
  std::vector<SectionNode> nodes;
  std::vector<ExtendedLine> lines;
  const double ey = value_or_0(s, ".EY_");
  const double ez = value_or_0(s, ".EZ_");
  ProfilModell* model = nullptr;
  if (read_extended_lines(s, &lines) && Read_Section_Nodes(s, &nodes))
    model = extended_model(nodes, lines, ey, ez);
  if (model) Analyse_ProfilModell(model);
  const double w = model ? model->y_max - model->y_min : 0.0;
  const double h = model ? model->z_max - model->z_min : 0.0;
  // Without an outline of its own the section still gets its figure of lines.
  if (!(w > 0.0 && h > 0.0)) {
    Free_ProfilModell(model);
    Print_Thin_Walled_Section(f, s, flags);
    return;
  }
  double figure_width, figure_height;
  if (w / h > 1.3333333333333333) {
    figure_width = 6.0;
    figure_height = 6.0 * h / w;
  } else {
    figure_height = 4.5;
    figure_width = 4.5 * w / h;
  }

  std::fputs("#SHOWTABLE\n", f);
  write_title(f, s, flags);
  std::fputs(" 0 0 -1 -1 0\n", f);
  const double alpha = value_or_0(s, ".ALF") * 57.29577951308232;
  const double y_s = value_or_0(s, ".YM_") - ey;
  const double z_s = value_or_0(s, ".ZM_") - ez;
  const double d[4] = {value_or_0(s, ".YMN"), value_or_0(s, ".YMX"), value_or_0(s, ".ZMN"),
                       value_or_0(s, ".ZMX")};
  if (flags & 8) {
    std::fprintf(f,
                 " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, "
                 "z╬\\min╬r = %.1f mm, z╬\\max╬r = %.1f mm\n"_cp,
                 d[0] * 10.0, d[1] * 10.0, d[2] * 10.0, d[3] * 10.0);
    std::fprintf(f, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n"_cp, w * 10.0, h * 10.0);
    std::fprintf(f,
                 " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, "
                 "║ = %.2f °\n"_cp,
                 ey * 10.0, ez * 10.0, alpha);
    if (flags & 2)
      std::fprintf(f,
                   " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, "
                   "z╬\\SM╬r = %.1f mm\n"_cp,
                   y_s * 10.0, z_s * 10.0);
  } else {
    std::fprintf(f,
                 " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, "
                 "z╬\\min╬r = %.2f cm, z╬\\max╬r = %.2f cm\n"_cp,
                 d[0], d[1], d[2], d[3]);
    std::fprintf(f, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n"_cp, w, h);
    std::fprintf(f,
                 " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, "
                 "║ = %.2f °\n"_cp,
                 ey, ez, alpha);
    if (flags & 2)
      std::fprintf(f,
                   " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, "
                   "z╬\\SM╬r = %.2f cm\n"_cp,
                   y_s, z_s);
  }
  std::fputs("#END_OF_TEXT\n", f);

  std::fprintf(f, "#SETFLAGS\n %d\n\n", 4231);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n", f);
  std::fprintf(f, "%d\n", -1);
  std::fprintf(f, "%f %f %f %f\n", 0.0, figure_width, 0.0, figure_height);
  Plot_ProfilModell(f, model, 0.0, 0.0, figure_width, figure_height);
  std::fprintf(f, "%d\n", -1);
  Free_ProfilModell(model);
  std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
  std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
  std::fprintf(f, "#SETYPOS\n%d -0.25\n", 256);

  std::fputs("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n", f);
  write_value(f, s, ".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp);
  write_value(f, s, ".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp);
  write_value(f, s, ".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp);
  write_value(f, s, ".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true);
  write_value(f, s, ".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true);
  write_value(f, s, ".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true);
  write_value(f, s, ".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true);
  write_value(f, s, ".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n"_cp);
  if (flags & 2) {
    // The warping and the radius symbol is the one byte 0xD0.
    write_value(f, s, ".CM_", " Wölbträgheitsmoment        I╬\\\xD0╬r  = %12.2f cm╬/6╬r\n"_cp);
    write_value(f, s, ".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n"_cp);
    write_value(f, s, ".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n"_cp);
    write_value(f, s, ".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n"_cp);
    write_value(f, s, ".rom", " Querschnittsstrecke        r╬\\\xD0╬r  = %12.2f\n"_cp);
  }
  std::fputs("#END_OF_TEXT\n", f);
  std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
  std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
}

void Print_Section(std::FILE* f, const ImportedSection* s, int flags) {
  if (flags & 1)
    Print_Extended_Section(f, s, flags);
  else
    Print_Thin_Walled_Section(f, s, flags);
}

void Print_Section_Plain(std::FILE* f, const ImportedSection* s) {
  Print_Thin_Walled_Section(f, s, 0);
}

void Print_Imported_Sections(std::FILE* f, int flags) {
  for (ImportedSection* s = Get_Section_By_Key(1); s; s = s->next) {
    if (!s->print) continue;
    if (s->kind == 1)
      Print_Section(f, s, flags);
    else
      Print_Thick_Walled_Section(f, s);
  }
}

void Print_Imported_Sections_Plain(std::FILE* f) { Print_Imported_Sections(f, 0); }

void Set_Section_Figure_Factor(int factor) { figure_factor = factor; }

void Reset_Section_Print() { figure_factor = kDefaultFigureFactor; }
