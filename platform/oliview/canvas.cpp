// Print-list renderer: the surface the drawing code draws a page on (see canvas.h).
#include "platform/oliview/canvas.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A coordinate in the library's 24.8 fixed point: rounded to the nearest 1/256 (ties to
// even) by the library's own trick of adding a number whose low bits are the result.
int fixed_from_double(double d) {
  const double magic = static_cast<double>(1LL << (52 - 8)) * 1.5;
  const double sum = d + magic;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &sum, sizeof bits);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xffffffffu));
}

double fixed_to_double(int f) { return static_cast<double>(f) / 256.0; }

int fixed_floor(int f) { return f >> 8; }
int fixed_ceil(int f) { return f > 0 ? ((f - 1) >> 8) + 1 : -((-f) >> 8); }

// The library's transformation of a point: the linear part, then the translation.
void transform_point(const cairo_matrix_t& m, double* x, double* y) {
  const double nx = m.xx * *x + m.xy * *y;
  const double ny = m.yx * *x + m.yy * *y;
  *x = nx + m.x0;
  *y = ny + m.y0;
}

bool invertible(const cairo_matrix_t& m) {
  const double det = m.xx * m.yy - m.yx * m.xy;
  return std::isfinite(det) && det != 0;
}

cairo_status_t nowhere(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

}  // namespace

OliStateCanvas::OliStateCanvas(double width, double height)
    : width_(std::ceil(width)), height_(std::ceil(height)) {
  cairo_matrix_init_identity(&g_.ctm);
  cairo_matrix_init_identity(&g_.ctm_inverse);
  cairo_matrix_init_scale(&g_.font_matrix, 10, 10);  // the library's default size
  g_.clip_x2 = static_cast<int>(width_);
  g_.clip_y2 = static_cast<int>(height_);
  arc_surface_ = cairo_pdf_surface_create_for_stream(nowhere, nullptr, width, height);
  arc_cr_ = cairo_create(arc_surface_);
}

OliStateCanvas::~OliStateCanvas() {
  cairo_destroy(arc_cr_);
  cairo_surface_destroy(arc_surface_);
}

// ---- state ----

void OliStateCanvas::save() { saved_.push_back(g_); }

void OliStateCanvas::restore() {
  if (saved_.empty()) return;
  g_ = std::move(saved_.back());
  saved_.pop_back();
}

// The transformations as the library makes them: the matrix multiplied from the left, its
// inverse kept alongside from the right (not inverted anew). One that would leave no
// invertible matrix is not made, and nothing is drawn until the state before it is restored
// (the library would draw nothing more at all).
void OliStateCanvas::broken() { g_.broken = true; }

void OliStateCanvas::scale(double sx, double sy) {
  if (sx * sy == 0. || !std::isfinite(sx) || !std::isfinite(sy)) return broken();
  cairo_matrix_t tmp, ctm = g_.ctm;
  cairo_matrix_init_scale(&tmp, sx, sy);
  cairo_matrix_multiply(&ctm, &tmp, &ctm);
  if (!invertible(ctm)) return broken();
  g_.ctm = ctm;
  g_.is_identity = false;
  cairo_matrix_init_scale(&tmp, 1 / sx, 1 / sy);
  cairo_matrix_multiply(&g_.ctm_inverse, &g_.ctm_inverse, &tmp);
}

void OliStateCanvas::translate(double tx, double ty) {
  if (!std::isfinite(tx) || !std::isfinite(ty)) return broken();
  cairo_matrix_t tmp, ctm = g_.ctm;
  cairo_matrix_init_translate(&tmp, tx, ty);
  cairo_matrix_multiply(&ctm, &tmp, &ctm);
  if (!invertible(ctm)) return broken();
  g_.ctm = ctm;
  g_.is_identity = false;
  cairo_matrix_init_translate(&tmp, -tx, -ty);
  cairo_matrix_multiply(&g_.ctm_inverse, &g_.ctm_inverse, &tmp);
}

void OliStateCanvas::rotate(double radians) {
  if (radians == 0.) return;
  if (!std::isfinite(radians)) return broken();
  cairo_matrix_t tmp, ctm = g_.ctm;
  cairo_matrix_init_rotate(&tmp, radians);
  cairo_matrix_multiply(&ctm, &tmp, &ctm);
  if (!invertible(ctm)) return broken();
  g_.ctm = ctm;
  g_.is_identity = false;
  cairo_matrix_init_rotate(&tmp, -radians);
  cairo_matrix_multiply(&g_.ctm_inverse, &g_.ctm_inverse, &tmp);
}

void OliStateCanvas::set_rgb(double r, double g, double b) {
  // A colour of the library is held within 0..1.
  auto restrict = [](double v) { return v < 0 ? 0.0 : v > 1 ? 1.0 : v; };
  g_.r = restrict(r);
  g_.g = restrict(g);
  g_.b = restrict(b);
}

void OliStateCanvas::set_line_width(double width) { g_.line_width = width < 0 ? 0 : width; }

void OliStateCanvas::set_dash(const double* dashes, int count, double offset) {
  if (count <= 0 || !dashes) {
    g_.dash.clear();
    g_.dash_offset = 0;
    return;
  }
  // The library's context turns the pattern into the one it keeps (zero pieces merged, the
  // offset brought into one period); the same pattern is asked once.
  if (count == static_cast<int>(last_dash_in_.size()) && offset == last_offset_in_ &&
      std::equal(dashes, dashes + count, last_dash_in_.begin())) {
    g_.dash = last_dash_out_;
    g_.dash_offset = last_offset_out_;
    return;
  }
  double total = 0;
  for (int k = 0; k < count; ++k) {
    // A pattern the library refuses would stop its context; it is left out here.
    if (!(dashes[k] >= 0)) return;
    total += dashes[k];
  }
  if (total == 0) return;
  cairo_set_dash(arc_cr_, dashes, count, offset);
  if (cairo_status(arc_cr_) != CAIRO_STATUS_SUCCESS) return;
  const int kept = cairo_get_dash_count(arc_cr_);
  std::vector<double> out(static_cast<std::size_t>(kept > 0 ? kept : 0));
  double out_offset = 0;
  if (kept > 0) cairo_get_dash(arc_cr_, out.data(), &out_offset);
  last_dash_in_.assign(dashes, dashes + count);
  last_offset_in_ = offset;
  last_dash_out_ = out;
  last_offset_out_ = out_offset;
  g_.dash = std::move(out);
  g_.dash_offset = out_offset;
}

void OliStateCanvas::set_font_face(cairo_font_face_t* face) { g_.face = face; }

void OliStateCanvas::set_font_size(double size) {
  cairo_matrix_init_scale(&g_.font_matrix, size, size);
}

// ---- path ----

OliStateCanvas::Fixed OliStateCanvas::to_device(double x, double y) const {
  if (!g_.is_identity) transform_point(g_.ctm, &x, &y);
  return {fixed_from_double(x), fixed_from_double(y)};
}

void OliStateCanvas::new_path() {
  ops_.clear();
  points_.clear();
  has_current_point_ = false;
  needs_move_to_ = true;
}

void OliStateCanvas::new_sub_path() {
  needs_move_to_ = true;
  has_current_point_ = false;
}

void OliStateCanvas::fixed_move_to(Fixed p) {
  new_sub_path();
  has_current_point_ = true;
  current_ = last_move_ = p;
}

// A move waits until a piece follows it: moves one after the other leave only the last.
void OliStateCanvas::move_to_apply() {
  if (!needs_move_to_) return;
  needs_move_to_ = false;
  last_move_ = current_;
  ops_.push_back(Op::Move);
  points_.push_back(current_);
}

void OliStateCanvas::drop_line_to() {
  ops_.pop_back();
  points_.pop_back();
}

void OliStateCanvas::fixed_line_to(Fixed p) {
  if (!has_current_point_) {
    fixed_move_to(p);
    return;
  }
  move_to_apply();
  // A piece of no length is kept only right after the move (it draws a dot).
  if (last_op() != Op::Move && p.x == current_.x && p.y == current_.y) return;
  if (last_op() == Op::Line) {
    const Fixed& before = points_[points_.size() - 2];
    if (before.x == current_.x && before.y == current_.y) {
      drop_line_to();  // the piece before had no length
    } else {
      // A piece going on in the same direction lengthens the one before.
      const std::int64_t prev_dx = current_.x - before.x, prev_dy = current_.y - before.y;
      const std::int64_t dx = p.x - current_.x, dy = p.y - current_.y;
      const bool same = prev_dy * dx == dy * prev_dx;
      const bool backwards = ((prev_dx ^ dx) | (prev_dy ^ dy)) < 0;
      if (same && !backwards) drop_line_to();
    }
  }
  current_ = p;
  ops_.push_back(Op::Line);
  points_.push_back(p);
}

void OliStateCanvas::fixed_curve_to(Fixed p0, Fixed p1, Fixed p2) {
  // A curve that does not move at all is a line of no length.
  if (current_.x == p2.x && current_.y == p2.y && p1.x == p2.x && p0.x == p2.x && p1.y == p2.y &&
      p0.y == p2.y) {
    fixed_line_to(p2);
    return;
  }
  if (!has_current_point_) fixed_move_to(p0);
  move_to_apply();
  if (last_op() == Op::Line) {
    const Fixed& before = points_[points_.size() - 2];
    if (before.x == current_.x && before.y == current_.y) drop_line_to();
  }
  current_ = p2;
  ops_.push_back(Op::Curve);
  points_.push_back(p0);
  points_.push_back(p1);
  points_.push_back(p2);
}

void OliStateCanvas::move_to(double x, double y) {
  if (g_.broken) return;
  fixed_move_to(to_device(x, y));
}

void OliStateCanvas::line_to(double x, double y) {
  if (!g_.broken) fixed_line_to(to_device(x, y));
}

void OliStateCanvas::close_path() {
  if (!has_current_point_ || g_.broken) return;
  // Closed by a line back to the start, which the close itself then stands for.
  fixed_line_to(last_move_);
  if (last_op() == Op::Line) drop_line_to();
  needs_move_to_ = true;
  ops_.push_back(Op::Close);
}

void OliStateCanvas::arc(double xc, double yc, double radius, double angle1, double angle2) {
  if (g_.broken) return;
  // The library's context flattens the arc with this transformation; its pieces then join
  // the path by the path's own rules, as the library's arc adds them.
  cairo_set_matrix(arc_cr_, &g_.ctm);
  cairo_new_path(arc_cr_);
  cairo_arc(arc_cr_, xc, yc, radius, angle1, angle2);
  cairo_identity_matrix(arc_cr_);
  cairo_path_t* path = cairo_copy_path(arc_cr_);
  cairo_new_path(arc_cr_);
  if (!path) return;
  if (path->status == CAIRO_STATUS_SUCCESS) {
    auto fixed = [](const cairo_path_data_t& d) {
      return Fixed{fixed_from_double(d.point.x), fixed_from_double(d.point.y)};
    };
    for (int k = 0; k < path->num_data; k += path->data[k].header.length) {
      const cairo_path_data_t* d = &path->data[k];
      switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO:  // the arc's first line, to its start
        case CAIRO_PATH_LINE_TO: fixed_line_to(fixed(d[1])); break;
        case CAIRO_PATH_CURVE_TO: fixed_curve_to(fixed(d[1]), fixed(d[2]), fixed(d[3])); break;
        case CAIRO_PATH_CLOSE_PATH: break;
      }
    }
  }
  cairo_path_destroy(path);
}

std::vector<OliPathElement> OliStateCanvas::path() const {
  std::vector<OliPathElement> out;
  for_each_path_element([&](const OliPathElement& e) { out.push_back(e); });
  return out;
}

void OliStateCanvas::current_point(double* x, double* y) const {
  if (!has_current_point_) {
    *x = *y = 0;
    return;
  }
  *x = fixed_to_double(current_.x);
  *y = fixed_to_double(current_.y);
  if (!g_.is_identity) {
    // Through the device's inverse (the identity: it only settles the sign of a zero),
    // then the kept inverse of the transformation.
    cairo_matrix_t device;
    cairo_matrix_init_identity(&device);
    transform_point(device, x, y);
    transform_point(g_.ctm_inverse, x, y);
  }
}

// ---- painting ----

void OliStateCanvas::stroke() {
  if (!g_.broken) paint_stroke();
  new_path();
}

void OliStateCanvas::fill() {
  if (!g_.broken) paint_fill();
  new_path();
}

void OliStateCanvas::fill_preserve() {
  if (!g_.broken) paint_fill();
}

void OliStateCanvas::clip() {
  if (g_.broken) {
    new_path();
    return;
  }
  paint_clip();
  // The bounds of the clip: the path's box in whole device pixels, within those before; a
  // path without area clips everything.
  bool any = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (const Fixed& p : points_) {
    if (!any) {
      x1 = x2 = p.x;
      y1 = y2 = p.y;
      any = true;
      continue;
    }
    x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
  }
  if (any && x1 < x2 && y1 < y2) {
    const int left = std::max(g_.clip_x1, fixed_floor(x1)), top = std::max(g_.clip_y1, fixed_floor(y1));
    const int right = std::min(g_.clip_x2, fixed_ceil(x2)), bottom = std::min(g_.clip_y2, fixed_ceil(y2));
    if (left < right && top < bottom) {
      g_.clip_x1 = left, g_.clip_y1 = top, g_.clip_x2 = right, g_.clip_y2 = bottom;
    } else {
      g_.clip_x1 = g_.clip_y1 = g_.clip_x2 = g_.clip_y2 = 0;
    }
  } else {
    g_.clip_x1 = g_.clip_y1 = g_.clip_x2 = g_.clip_y2 = 0;
  }
  g_.clipped = true;
  new_path();
}

void OliStateCanvas::unclip() {
  if (!g_.broken) paint_unclip();
}

void OliStateCanvas::clip_extents(double* x1, double* y1, double* x2, double* y2) {
  double px1 = g_.clip_x1, py1 = g_.clip_y1, px2 = g_.clip_x2, py2 = g_.clip_y2;
  if (g_.ctm_inverse.xx != 1 || g_.ctm_inverse.yy != 1 || g_.ctm_inverse.xy != 0 ||
      g_.ctm_inverse.yx != 0 || g_.ctm_inverse.x0 != 0 || g_.ctm_inverse.y0 != 0) {
    cairo_matrix_t device, m;
    cairo_matrix_init_identity(&device);
    cairo_matrix_multiply(&m, &device, &g_.ctm_inverse);
    if (m.xy == 0. && m.yx == 0.) {
      // Neither turned nor sheared: the two corners, each axis on its own.
      if (m.xx != 1.) {
        const double a = px1 * m.xx, b = px2 * m.xx;
        px1 = a < b ? a : b;
        px2 = a < b ? b : a;
      }
      if (m.x0 != 0.) px1 += m.x0, px2 += m.x0;
      if (m.yy != 1.) {
        const double a = py1 * m.yy, b = py2 * m.yy;
        py1 = a < b ? a : b;
        py2 = a < b ? b : a;
      }
      if (m.y0 != 0.) py1 += m.y0, py2 += m.y0;
    } else {
      double qx[4] = {px1, px2, px1, px2}, qy[4] = {py1, py1, py2, py2};
      for (int k = 0; k < 4; ++k) transform_point(m, &qx[k], &qy[k]);
      px1 = px2 = qx[0];
      py1 = py2 = qy[0];
      for (int k = 1; k < 4; ++k) {
        px1 = std::min(px1, qx[k]), px2 = std::max(px2, qx[k]);
        py1 = std::min(py1, qy[k]), py2 = std::max(py2, qy[k]);
      }
    }
  }
  *x1 = px1, *y1 = py1, *x2 = px2, *y2 = py2;
}

void OliStateCanvas::show_text(const char* utf8) {
  if (!g_.broken) paint_text(utf8);
}
