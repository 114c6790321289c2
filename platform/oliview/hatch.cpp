// Print-list renderer: the fill patterns of the palette (see hatch.h).
#include "platform/oliview/hatch.h"

#include <algorithm>
#include <cmath>

#include "platform/oliview/layout.h"
#include "platform/oliview/canvas.h"

namespace {

// The entries the program's drawings fill with as plain colours: 0 white (label
// backgrounds), 1 black, 9 the anchors' grout bodies, 11, 12, 19, 29 and 32 the
// earth-pressure areas, 20 and 43 the bands of bar symbols, 45 the wall, 55 arrows and
// forces, 64 level marks.
constexpr int kPlain[] = {0, 1, 9, 11, 12, 19, 20, 29, 32, 43, 45, 55, 64};

// Every other entry k: the kind cycles through the table below, the angle and the spacing
// change with each round, so neighbouring numbers look different.
constexpr OliHatchKind kKinds[] = {OliHatchKind::Lines,  OliHatchKind::Lines,
                                   OliHatchKind::Cross,  OliHatchKind::Dots,
                                   OliHatchKind::Lines,  OliHatchKind::Dashes,
                                   OliHatchKind::Cross,  OliHatchKind::Circles};
constexpr double kAngles[] = {45, -45, 0, 0, 90, 0, 45, 0};
constexpr double kSpacings[] = {0.2, 0.3, 0.15, 0.25};

constexpr double kInkWidth = 0.012;  // cm

}  // namespace

bool Oli_Hatch_Of(int index, OliHatch* hatch) {
  if (index < 0 || index > 64) return false;
  for (int p : kPlain)
    if (p == index) return false;
  const int slot = index % 8, round = index / 8;
  hatch->kind = kKinds[slot];
  hatch->angle = kAngles[slot] + (round % 2 == 1 && kAngles[slot] == 0 ? 30 : 0);
  hatch->spacing = kSpacings[round % 4];
  if (hatch->kind == OliHatchKind::Dots || hatch->kind == OliHatchKind::Circles)
    hatch->spacing += 0.05;
  return true;
}

void Oli_Draw_Hatch(OliCanvas* c, const OliHatch& hatch, const OliColour& ink, double x1,
                    double y1, double x2, double y2) {
  // Only the part on the page is drawn: the work stays bounded whatever the area's size.
  x1 = std::max(x1, 0.0);
  y1 = std::max(y1, 0.0);
  x2 = std::min(x2, kOliPageWidth);
  y2 = std::min(y2, kOliPageHeight);
  if (!(x1 < x2 && y1 < y2)) return;
  const double d = std::max(hatch.spacing, 0.1);
  c->save();
  c->set_rgb(ink.r, ink.g, ink.b);
  c->set_line_width(kInkWidth);
  c->set_line_cap(CAIRO_LINE_CAP_ROUND);
  c->set_dash(nullptr, 0, 0);
  // Parallel lines at the angle through the grid points n·d across them, long enough to
  // cross the rectangle; the grid is anchored at the page's corner.
  auto lines = [&](double degrees, bool dashed) {
    const double a = degrees * M_PI / 180;
    const double ux = std::cos(a), uy = -std::sin(a);  // along the lines on the page
    const double nx = -uy, ny = ux;                    // across them
    double lo = 1e300, hi = -1e300, along_lo = 1e300, along_hi = -1e300;
    for (const double cx : {x1, x2})
      for (const double cy : {y1, y2}) {
        lo = std::min(lo, cx * nx + cy * ny);
        hi = std::max(hi, cx * nx + cy * ny);
        along_lo = std::min(along_lo, cx * ux + cy * uy);
        along_hi = std::max(along_hi, cx * ux + cy * uy);
      }
    if (dashed) {
      const double dash[] = {d * 0.5, d * 0.5};
      c->set_dash(dash, 2, 0);
    }
    for (double n = std::floor(lo / d) * d; n <= hi; n += d) {
      // Rows of dashes are shifted by half a dash every other row.
      const double shift = dashed && std::fmod(std::fabs(std::round(n / d)), 2.0) == 1 ? d / 2 : 0;
      const double s0 = std::floor(along_lo / d) * d - shift;
      c->move_to(n * nx + s0 * ux, n * ny + s0 * uy);
      c->line_to(n * nx + along_hi * ux, n * ny + along_hi * uy);
    }
    c->stroke();
    c->set_dash(nullptr, 0, 0);
  };
  switch (hatch.kind) {
    case OliHatchKind::Lines: lines(hatch.angle, false); break;
    case OliHatchKind::Cross:
      lines(hatch.angle, false);
      lines(hatch.angle + 90, false);
      break;
    case OliHatchKind::Dashes: lines(hatch.angle, true); break;
    case OliHatchKind::Dots:
    case OliHatchKind::Circles: {
      const bool dots = hatch.kind == OliHatchKind::Dots;
      const double r = dots ? 0.025 : d * 0.28;
      for (double y = std::floor(y1 / d) * d; y <= y2 + d; y += d) {
        const double shift = std::fmod(std::fabs(std::round(y / d)), 2.0) == 1 ? d / 2 : 0;
        for (double x = std::floor(x1 / d) * d - shift; x <= x2 + d; x += d) {
          c->new_sub_path();
          c->arc(x, y, r, 0, 2 * M_PI);
        }
        if (dots)
          c->fill();
        else
          c->stroke();
      }
      break;
    }
  }
  c->restore();
}
