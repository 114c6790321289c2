// Print-list renderer: the drawing of one row of a strip figure.
//
// A row stands in strip units with y upwards, from its window's bottom (y1) to its top
// (y2); the writers lay a row out on a strip 2200 units wide, one unit being a tenth of a
// millimetre of their paper. The layout reduces the whole strip to the text column, so
// text heights (command 7) shrink with it as line lengths do. The row commands: 1 a line,
// 2 a text whose baseline starts at the point, 7 the text size, 27 a symbol whose top-left
// corner lies at the point. The symbols of the load-structure tree ("EINWIRKUNG.OCM",
// "LCSEFOLDER.OCM", "LOADCASE.OCM", "IMPRFOLDER.OCM", "IMPERFEKTION.OCM", behind the font
// directory's placeholder) are drawn here, 46 units high and at most 66 wide; any other
// symbol is shown as a small frame, so that nothing is lost silently.
//
// Owns no module state.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/oliview/layout.h"

namespace {

constexpr double kStripUnit = 0.01;  // cm of the writer's paper
constexpr double kLineWidth = 0.018;

// A symbol's parts in units from its top-left corner, y downwards: filled and stroked
// outlines, polylines.
enum class Part { Fill, Stroke, Line };
struct Shape {
  Part part;
  OliColour colour;
  std::vector<double> points;
};

constexpr OliColour kBlack{0, 0, 0};
constexpr OliColour kRed{0.7, 0.1, 0.1};
constexpr OliColour kBlue{0.15, 0.3, 0.7};

std::vector<Shape> folder(const OliColour& fill) {
  const std::vector<double> outline = {0, 8, 4, 2, 24, 2, 30, 8, 64, 8, 64, 44, 0, 44};
  return {{Part::Fill, fill, outline}, {Part::Stroke, kBlack, outline}};
}

// Downward arrow from (x, y1) to (x, y2) with a filled head.
void arrow(std::vector<Shape>* s, double x, double y1, double y2, const OliColour& c) {
  s->push_back({Part::Line, c, {x, y1, x, y2 - 8}});
  s->push_back({Part::Fill, c, {x - 5, y2 - 9, x + 5, y2 - 9, x, y2}});
}

std::vector<Shape> symbol_shapes(const std::string& file) {
  std::vector<Shape> s;
  if (file == "EINWIRKUNG.OCM") {
    // A distributed load: the load line and its arrows.
    s.push_back({Part::Line, kRed, {2, 4, 62, 4}});
    for (double x : {6.0, 32.0, 58.0}) arrow(&s, x, 4, 44, kRed);
  } else if (file == "LCSEFOLDER.OCM") {
    s = folder({1, 0.88, 0.5});
  } else if (file == "IMPRFOLDER.OCM") {
    s = folder({0.72, 0.85, 1});
    s.push_back({Part::Line, kBlue, {24, 40, 40, 14}});
  } else if (file == "LOADCASE.OCM") {
    // A sheet with a turned corner and one load arrow.
    const std::vector<double> sheet = {8, 2, 40, 2, 52, 14, 52, 44, 8, 44};
    s.push_back({Part::Fill, {1, 1, 1}, sheet});
    s.push_back({Part::Stroke, kBlack, sheet});
    s.push_back({Part::Line, kBlack, {40, 2, 40, 14, 52, 14}});
    arrow(&s, 30, 14, 38, kRed);
  } else if (file == "IMPERFEKTION.OCM") {
    // A leaning member over its ground line, beside the upright it departs from.
    s.push_back({Part::Line, kBlack, {6, 44, 58, 44}});
    s.push_back({Part::Line, {0.55, 0.55, 0.55}, {24, 44, 24, 4}});
    s.push_back({Part::Line, kBlue, {24, 44, 40, 4}});
  }
  return s;
}

// The file name of a symbol path ("%FONT%\LOADCASE.OCM"), upper case.
std::string symbol_file(const std::string& name) {
  const std::size_t slash = name.find_last_of("\\/");
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return file;
}

class RowPainter {
 public:
  RowPainter(const OliStripRow& row, double x, double y, double scale, OliMeasure* m,
             OliPage* page)
      : row_(row), x_(x), y_(y), scale_(scale), m_(m), page_(page) {}

  void run() {
    for (const OliFigureCommand& c : row_.commands) {
      const OliNumbers& n = c.numbers;
      switch (c.code) {
        case 1: item(OliItemKind::Line, kBlack, {px(n[0]), py(n[1]), px(n[2]), py(n[3])}); break;
        case 2: text(n[0], n[1], c.text); break;
        case 7: height_ = Oli_Figure_Text_Height(static_cast<int>(n[0])); break;
        case 27: symbol(n[0], n[1], c.text); break;
        default: break;
      }
    }
  }

 private:
  const OliStripRow& row_;
  double x_, y_, scale_;
  OliMeasure* m_;
  OliPage* page_;
  double height_ = Oli_Figure_Text_Height(0);

  double px(double X) const { return x_ + (X - row_.window[0]) * scale_; }
  double py(double Y) const { return y_ + (row_.window[3] - Y) * scale_; }

  void item(OliItemKind kind, const OliColour& colour, std::vector<double> points) {
    OliItem it;
    it.kind = kind;
    it.points = std::move(points);
    it.width = kLineWidth;
    it.colour = colour;
    page_->items.push_back(std::move(it));
  }

  void text(double X, double Y, const std::string& cp850) {
    unsigned style = 0;
    const OliTextLine line = Oli_Parse_Text_Line(cp850, &style);
    const double size = height_ * 1.3 * scale_ / kStripUnit;
    Oli_Emit_Runs(line.runs, px(X), py(Y), size, 0, 0, kBlack, m_, page_);
  }

  void symbol(double X, double Y, const std::string& name) {
    const double x = px(X), y = py(Y);
    const std::vector<Shape> shapes = symbol_shapes(symbol_file(name));
    if (shapes.empty()) {
      const double d = 40 * scale_;
      item(OliItemKind::Stroke, kBlack, {x, y, x + d, y, x + d, y + d, x, y + d});
      return;
    }
    for (const Shape& s : shapes) {
      std::vector<double> points;
      for (std::size_t k = 0; k + 1 < s.points.size(); k += 2)
        points.insert(points.end(), {x + s.points[k] * scale_, y + s.points[k + 1] * scale_});
      item(s.part == Part::Fill     ? OliItemKind::Fill
           : s.part == Part::Stroke ? OliItemKind::Stroke
                                    : OliItemKind::Line,
           s.colour, std::move(points));
    }
  }
};

}  // namespace

void Oli_Layout_Strip_Row(const OliStripRow& row, double x, double y, double scale,
                          OliMeasure* m, OliPage* page) {
  RowPainter(row, x, y, scale, m, page).run();
}
