// Print-list renderer: the surface the drawing code draws a page on.
//
// The drawing code (render.cpp, hatch.cpp) transforms, builds paths, sets pens, colours,
// clips and fonts, and strokes, fills and shows texts through OliCanvas. A picture lets the
// graphics library draw every call (OliCairoCanvas). A PDF needs no drawing: OliStateCanvas
// only keeps the state as the library would hold it — the transformation and its inverse in
// the library's arithmetic, the path in its 1/256 device units with its rules for collapsing
// pieces, the pen, the colour, the dash, the fill rule, the clip's bounds and the font — and
// hands it to its painting calls, which the PDF writer turns into operators. So the PDF comes
// out as it did when the writer read the same state back from a library context. Arcs are
// flattened by the library itself, on a context of its own, into the same curves.
//
// Owns no module state.
#pragma once

#include <cairo.h>

#include <vector>

class OliCanvas {
 public:
  virtual ~OliCanvas() = default;
  // Transformation and drawing state (save/restore keep all but the path).
  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void scale(double sx, double sy) = 0;
  virtual void translate(double tx, double ty) = 0;
  virtual void rotate(double radians) = 0;
  virtual void set_rgb(double r, double g, double b) = 0;
  virtual void set_line_width(double width) = 0;
  virtual void set_line_cap(cairo_line_cap_t cap) = 0;
  virtual void set_line_join(cairo_line_join_t join) = 0;
  virtual void set_dash(const double* dashes, int count, double offset) = 0;
  virtual void set_fill_rule(cairo_fill_rule_t rule) = 0;
  virtual void set_font_face(cairo_font_face_t* face) = 0;
  virtual void set_font_size(double size) = 0;
  // The path, in user space.
  virtual void new_path() = 0;
  virtual void new_sub_path() = 0;
  virtual void move_to(double x, double y) = 0;
  virtual void line_to(double x, double y) = 0;
  virtual void close_path() = 0;
  virtual void arc(double xc, double yc, double radius, double angle1, double angle2) = 0;
  // Painting; stroke and fill clear the path, fill_preserve keeps it.
  virtual void stroke() = 0;
  virtual void fill() = 0;
  virtual void fill_preserve() = 0;
  // Clips to the path (cleared) after a save() until unclip(), called before its restore().
  virtual void clip() = 0;
  virtual void unclip() = 0;
  // The bounds of the clip in user space.
  virtual void clip_extents(double* x1, double* y1, double* x2, double* y2) = 0;
  // The text at the current point in the current font.
  virtual void show_text(const char* utf8) = 0;
};

// The graphics library draws every call on `cr`.
class OliCairoCanvas : public OliCanvas {
 public:
  explicit OliCairoCanvas(cairo_t* cr) : cr_(cr) {}
  void save() override { cairo_save(cr_); }
  void restore() override { cairo_restore(cr_); }
  void scale(double sx, double sy) override { cairo_scale(cr_, sx, sy); }
  void translate(double tx, double ty) override { cairo_translate(cr_, tx, ty); }
  void rotate(double radians) override { cairo_rotate(cr_, radians); }
  void set_rgb(double r, double g, double b) override { cairo_set_source_rgb(cr_, r, g, b); }
  void set_line_width(double width) override { cairo_set_line_width(cr_, width); }
  void set_line_cap(cairo_line_cap_t cap) override { cairo_set_line_cap(cr_, cap); }
  void set_line_join(cairo_line_join_t join) override { cairo_set_line_join(cr_, join); }
  void set_dash(const double* dashes, int count, double offset) override {
    cairo_set_dash(cr_, dashes, count, offset);
  }
  void set_fill_rule(cairo_fill_rule_t rule) override { cairo_set_fill_rule(cr_, rule); }
  void set_font_face(cairo_font_face_t* face) override { cairo_set_font_face(cr_, face); }
  void set_font_size(double size) override { cairo_set_font_size(cr_, size); }
  void new_path() override { cairo_new_path(cr_); }
  void new_sub_path() override { cairo_new_sub_path(cr_); }
  void move_to(double x, double y) override { cairo_move_to(cr_, x, y); }
  void line_to(double x, double y) override { cairo_line_to(cr_, x, y); }
  void close_path() override { cairo_close_path(cr_); }
  void arc(double xc, double yc, double radius, double angle1, double angle2) override {
    cairo_arc(cr_, xc, yc, radius, angle1, angle2);
  }
  void stroke() override { cairo_stroke(cr_); }
  void fill() override { cairo_fill(cr_); }
  void fill_preserve() override { cairo_fill_preserve(cr_); }
  void clip() override { cairo_clip(cr_); }
  void unclip() override {}
  void clip_extents(double* x1, double* y1, double* x2, double* y2) override {
    cairo_clip_extents(cr_, x1, y1, x2, y2);
  }
  void show_text(const char* utf8) override { cairo_show_text(cr_, utf8); }

 private:
  cairo_t* cr_;
};

// One element of a path as the library copies it out in device space (cairo_copy_path
// under the identity): a move, a line, a curve (three points) or a close.
struct OliPathElement {
  cairo_path_data_type_t type;
  double x[3], y[3];
};

// The state kept for a surface of `width` x `height` device units (its clip bounds) whose
// painting calls are the subclass's.
class OliStateCanvas : public OliCanvas {
 public:
  OliStateCanvas(double width, double height);
  ~OliStateCanvas() override;
  OliStateCanvas(const OliStateCanvas&) = delete;
  OliStateCanvas& operator=(const OliStateCanvas&) = delete;

  void save() override;
  void restore() override;
  void scale(double sx, double sy) override;
  void translate(double tx, double ty) override;
  void rotate(double radians) override;
  void set_rgb(double r, double g, double b) override;
  void set_line_width(double width) override;
  void set_line_cap(cairo_line_cap_t cap) override { g_.cap = cap; }
  void set_line_join(cairo_line_join_t join) override { g_.join = join; }
  void set_dash(const double* dashes, int count, double offset) override;
  void set_fill_rule(cairo_fill_rule_t rule) override { g_.fill_rule = rule; }
  void set_font_face(cairo_font_face_t* face) override;
  void set_font_size(double size) override;
  void new_path() override;
  void new_sub_path() override;
  void move_to(double x, double y) override;
  void line_to(double x, double y) override;
  void close_path() override;
  void arc(double xc, double yc, double radius, double angle1, double angle2) override;
  void stroke() override;
  void fill() override;
  void fill_preserve() override;
  void clip() override;
  void unclip() override;
  void clip_extents(double* x1, double* y1, double* x2, double* y2) override;
  void show_text(const char* utf8) override;

  // The state, as the painting calls read it.
  const cairo_matrix_t& matrix() const { return g_.ctm; }
  double line_width() const { return g_.line_width; }
  cairo_line_cap_t line_cap() const { return g_.cap; }
  cairo_line_join_t line_join() const { return g_.join; }
  const std::vector<double>& dash() const { return g_.dash; }
  double dash_offset() const { return g_.dash_offset; }
  void rgb(double* r, double* g, double* b) const { *r = g_.r, *g = g_.g, *b = g_.b; }
  cairo_fill_rule_t fill_rule() const { return g_.fill_rule; }
  cairo_font_face_t* font_face() const { return g_.face; }
  const cairo_matrix_t& font_matrix() const { return g_.font_matrix; }
  // The current point in user space (0, 0 without one), as the library gives it back.
  void current_point(double* x, double* y) const;
  // The path as the library copies it out in device space: `f(element)` for each element
  // in turn, without a copy.
  template <class F>
  void for_each_path_element(F&& f) const {
    std::size_t at = 0;
    OliPathElement e{CAIRO_PATH_MOVE_TO, {0, 0, 0}, {0, 0, 0}};
    auto take = [&](cairo_path_data_type_t type, int points) {
      e.type = type;
      for (int k = 0; k < points; ++k, ++at) {
        e.x[k] = points_[at].x / 256.0;
        e.y[k] = points_[at].y / 256.0;
      }
      f(static_cast<const OliPathElement&>(e));
    };
    for (Op op : ops_) {
      switch (op) {
        case Op::Move: take(CAIRO_PATH_MOVE_TO, 1); break;
        case Op::Line: take(CAIRO_PATH_LINE_TO, 1); break;
        case Op::Curve: take(CAIRO_PATH_CURVE_TO, 3); break;
        case Op::Close: take(CAIRO_PATH_CLOSE_PATH, 0); break;
      }
    }
    // A move still waiting is copied out as the path's last element.
    if (needs_move_to_ && has_current_point_) {
      e.type = CAIRO_PATH_MOVE_TO;
      e.x[0] = current_.x / 256.0;
      e.y[0] = current_.y / 256.0;
      f(static_cast<const OliPathElement&>(e));
    }
  }
  // The same elements in a list.
  std::vector<OliPathElement> path() const;

 protected:
  // Painting calls; the canvas clears the path afterwards where the call requires.
  virtual void paint_stroke() {}
  virtual void paint_fill() {}
  virtual void paint_clip() {}
  virtual void paint_unclip() {}
  virtual void paint_text(const char*) {}

 private:
  struct Fixed {
    int x = 0, y = 0;
  };
  enum class Op : unsigned char { Move, Line, Curve, Close };
  struct State {
    cairo_matrix_t ctm, ctm_inverse;
    bool is_identity = true;
    double line_width = 2.0;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    std::vector<double> dash;
    double dash_offset = 0;
    double r = 0, g = 0, b = 0;
    cairo_fill_rule_t fill_rule = CAIRO_FILL_RULE_WINDING;
    cairo_font_face_t* face = nullptr;  // kept alive by the one who sets it
    cairo_matrix_t font_matrix;
    bool clipped = false;
    bool broken = false;  // a transformation could not be made: nothing is drawn
    int clip_x1 = 0, clip_y1 = 0, clip_x2 = 0, clip_y2 = 0;  // device pixels
  };

  void broken();
  Fixed to_device(double x, double y) const;
  void fixed_move_to(Fixed p);
  void fixed_line_to(Fixed p);
  void fixed_curve_to(Fixed p0, Fixed p1, Fixed p2);
  void move_to_apply();
  void drop_line_to();
  Op last_op() const { return ops_.back(); }

  State g_;
  std::vector<State> saved_;
  double width_, height_;
  // The path: its operations, their points, and where the pen stands.
  std::vector<Op> ops_;
  std::vector<Fixed> points_;
  Fixed current_, last_move_;
  bool has_current_point_ = false, needs_move_to_ = true;
  // The last dash pattern asked of the library and what it made of it.
  std::vector<double> last_dash_in_, last_dash_out_;
  double last_offset_in_ = 0, last_offset_out_ = 0;
  // The library's context that flattens arcs and settles dash patterns.
  cairo_surface_t* arc_surface_ = nullptr;
  cairo_t* arc_cr_ = nullptr;
};
