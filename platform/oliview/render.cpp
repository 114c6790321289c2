// Print-list renderer: drawing laid-out pages, to PNG with Cairo and to PDF with the
// program's own writer (pdf_writer.h).
//
// The user space of every page is scaled to centimetres, so the items of the layout are
// drawn as they stand. Both surfaces are drawn by the same code on a canvas (canvas.h): for
// a picture the graphics library draws, for a PDF the canvas keeps the state and the PDF
// writer writes.
// The PDF gets the outline of the layout as its bookmarks, each pointing at its page and
// position. Texts are UTF-8 in DejaVu Sans (Mono for tables). A PDF replaces its file only
// when it was written whole (see PdfFile).
//
// Owns no module state.
#include "platform/oliview/render.h"
#include "platform/oliview/segment_clip.h"

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/oliview/canvas.h"
#include "platform/oliview/hatch.h"
#include "platform/oliview/pdf_writer.h"
#include "platform/oliview/stop.h"
#include "platform/text/cp850.h"
#include "platform/winlib/replace_temps.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;

double unit(double v) { return std::clamp(v, 0.0, 1.0); }

// A dash pattern finer than this many periods on one stroke is drawn solid: it would be
// a grey line on paper anyway, and the graphics library would build every dash.
constexpr double kMaxDashPeriods = 20000;

// A dashed line: each segment is clipped to the page (with room for the line's width)
// before it is dashed, so a line of any length costs only the dashes that can be seen; the
// dash phase runs on along the whole line as if it had been drawn in full.
void stroke_dashed(OliCanvas& c, const OliItem& it) {
  double period = 0;
  for (double d : it.dash) period += d;
  const double room = it.width + period;
  const double lo_x = -room, lo_y = -room, hi_x = kOliPageWidth + room, hi_y = kOliPageHeight + room;
  double along = 0;  // length of the line before the current segment
  for (std::size_t k = 0; k + 3 < it.points.size(); k += 2) {
    const double x1 = it.points[k], y1 = it.points[k + 1];
    const double x2 = it.points[k + 2], y2 = it.points[k + 3];
    const double length = std::hypot(x2 - x1, y2 - y1);
    double t0 = 0, t1 = 0;
    if (std::isfinite(length) &&
        Oli_Clip_Segment(x1, y1, x2, y2, lo_x, lo_y, hi_x, hi_y, &t0, &t1)) {
      const double shown = (t1 - t0) * length;
      const bool dashed = period > 0 && shown / period < kMaxDashPeriods;
      c.set_dash(dashed ? it.dash.data() : nullptr, dashed ? static_cast<int>(it.dash.size()) : 0,
                 dashed ? std::fmod(along + t0 * length, period) : 0);
      c.move_to(x1 + t0 * (x2 - x1), y1 + t0 * (y2 - y1));
      c.line_to(x1 + t1 * (x2 - x1), y1 + t1 * (y2 - y1));
      c.stroke();
    }
    along += std::isfinite(length) ? length : 0;
  }
  c.set_dash(nullptr, 0, 0);
}

// A patterned area: its tint, then the pattern's strokes clipped to the area, as vector
// paths in the PDF. The strokes are drawn in a dark shade of the tint.
void fill_hatched(OliCanvas& c, const OliItem& it) {
  c.fill_preserve();
  OliHatch hatch;
  if (!Oli_Hatch_Of(it.hatch, &hatch)) {
    c.new_path();
    return;
  }
  c.save();
  c.clip();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  c.clip_extents(&x1, &y1, &x2, &y2);
  const OliColour ink{0.4 * unit(it.colour.r), 0.4 * unit(it.colour.g), 0.4 * unit(it.colour.b)};
  Oli_Draw_Hatch(&c, hatch, ink, x1, y1, x2, y2);
  c.unclip();
  c.restore();
}

// The eight font faces of the texts, made once for a surface instead of looked up by name
// for every text: a face made anew would make the graphics library match its fonts and build
// its scaled fonts again.
class Faces {
 public:
  Faces() = default;
  ~Faces() {
    for (cairo_font_face_t* face : faces_)
      if (face) cairo_font_face_destroy(face);
  }
  Faces(const Faces&) = delete;
  Faces& operator=(const Faces&) = delete;
  cairo_font_face_t* of(unsigned font) {
    cairo_font_face_t*& face = faces_[font & 7];
    if (!face)
      face = cairo_toy_font_face_create(
          (font & kOliFontMono) ? "DejaVu Sans Mono" : "DejaVu Sans",
          (font & kOliFontItalic) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
          (font & kOliFontBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    return face;
  }

 private:
  cairo_font_face_t* faces_[8] = {};
};

// The drawing state the items of a page share, set on the canvas only where an item needs
// another value than the one before it: each change costs the graphics library a new
// pattern, a scaled-font lookup or a state record, and most items repeat their predecessor's.
// Only what is set outside a save/restore pair is tracked, so it stays true.
class Pen {
 public:
  Pen(OliCanvas* c, Faces* faces) : c_(c), faces_(faces) {}

  void colour(const OliColour& c) {
    const double r = unit(c.r), g = unit(c.g), b = unit(c.b);
    if (has_colour_ && r == r_ && g == g_ && b == b_) return;
    c_->set_rgb(r, g, b);
    r_ = r, g_ = g, b_ = b;
    has_colour_ = true;
  }
  void font(unsigned font, double size) {
    if (font_ != static_cast<int>(font & 7)) {
      c_->set_font_face(faces_->of(font));
      font_ = static_cast<int>(font & 7);
      size_ = -1;  // a new face takes its size anew
    }
    if (size != size_) {
      c_->set_font_size(size);
      size_ = size;
    }
  }
  void line(double width) {
    if (!has_line_) {
      // Every outline is drawn with round ends and corners.
      c_->set_line_cap(CAIRO_LINE_CAP_ROUND);
      c_->set_line_join(CAIRO_LINE_JOIN_ROUND);
      has_line_ = true;
    }
    if (width != width_) {
      c_->set_line_width(width);
      width_ = width;
    }
  }
  void even_odd() {
    if (even_odd_) return;
    // A ring is one outline of its outer and inner circle: the inner one stays open.
    c_->set_fill_rule(CAIRO_FILL_RULE_EVEN_ODD);
    even_odd_ = true;
  }

 private:
  OliCanvas* c_;
  Faces* faces_;
  bool has_colour_ = false, has_line_ = false, even_odd_ = false;
  double r_ = 0, g_ = 0, b_ = 0;
  int font_ = -1;
  double size_ = -1, width_ = -1;
};

// The PDF writer writes what the canvas holds.
class PdfCanvas : public OliStateCanvas {
 public:
  PdfCanvas(OliPdfDocument* doc, double width, double height)
      : OliStateCanvas(width, height), doc_(doc) {}

 protected:
  void paint_stroke() override { doc_->stroke(*this); }
  void paint_fill() override { doc_->fill(*this); }
  void paint_clip() override { doc_->clip(*this); }
  void paint_unclip() override { doc_->unclip(); }
  void paint_text(const char* utf8) override { doc_->show_text(*this, utf8); }

 private:
  OliPdfDocument* doc_;
};

void draw_item(OliCanvas& c, const OliItem& it, Pen* pen) {
  pen->colour(it.colour);
  if (it.kind == OliItemKind::Text) {
    pen->font(it.font, it.size);
    c.save();
    c.translate(it.x, it.y);
    c.rotate(-it.angle * M_PI / 180);
    c.move_to(0, 0);
    c.show_text(it.text.c_str());
    c.restore();
    return;
  }
  if (it.points.size() < 4) return;
  const bool dashed = !it.dash.empty() &&
                      std::any_of(it.dash.begin(), it.dash.end(), [](double d) { return d > 0; });
  if (it.kind != OliItemKind::Fill) pen->line(it.width);
  if (it.kind == OliItemKind::Line && dashed) {
    stroke_dashed(c, it);
    return;
  }
  c.move_to(it.points[0], it.points[1]);
  for (std::size_t k = 2; k + 1 < it.points.size(); k += 2) c.line_to(it.points[k], it.points[k + 1]);
  if (it.kind != OliItemKind::Line) c.close_path();
  if (it.kind == OliItemKind::Fill) {
    pen->even_odd();
    if (it.hatch >= 0) {
      fill_hatched(c, it);
      return;
    }
    c.fill();
    return;
  }
  c.stroke();
}

void draw_page(OliCanvas& c, const OliPage& page, double scale, Faces* faces) {
  c.save();
  c.scale(scale, scale);
  Pen pen(&c, faces);
  for (const OliItem& it : page.items) draw_item(c, it, &pen);
  c.restore();
}

std::string status_text(cairo_status_t s) { return cairo_status_to_string(s); }

// The PDF on its way: written into a temporary file beside the target, every write, the
// flush, the sync and the close checked, and renamed over the target only when all went
// well, so a full disk never leaves a cut PDF where the previous one stood. Whatever fails
// removes the temporary file; errno then tells why. The temporary file takes the name and
// lock of the whole-file replacement (replace_temps.h), so the next print of the same PDF
// removes what a killed one left.
class PdfFile {
 public:
  explicit PdfFile(const std::string& path) : path_(path) {}
  ~PdfFile() {
    if (file_) std::fclose(file_);
    if (!committed_ && opened_) ::unlink(temp_.c_str());
    if (hold_ >= 0) ::close(hold_);
  }
  PdfFile(const PdfFile&) = delete;
  PdfFile& operator=(const PdfFile&) = delete;

  bool open() {
    Remove_Stale_Replace_Temps(path_);
    const int fd = Open_Replace_Temp(path_, &temp_, &hold_);
    if (fd < 0) return false;
    opened_ = true;
    // The new file gets the permissions the old one had, or what the umask gives a new one.
    struct stat st;
    mode_t mode = 0;
    if (::stat(path_.c_str(), &st) == 0) {
      mode = st.st_mode & 07777;
    } else {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || (file_ = ::fdopen(fd, "wb")) == nullptr) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    return true;
  }

  bool write(const unsigned char* data, std::size_t length) {
    if (write_errno_ != 0) return false;
    errno = 0;
    if (std::fwrite(data, 1, length, file_) != length) write_errno_ = errno != 0 ? errno : EIO;
    return write_errno_ == 0;
  }

  int write_errno() const { return write_errno_; }

  bool commit() {
    std::FILE* file = file_;
    file_ = nullptr;
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file) && ::fsync(::fileno(file)) == 0;
    const int saved = errno;
    const bool closed = std::fclose(file) == 0;
    if (!flushed) errno = saved;
    if (!flushed || !closed || std::rename(temp_.c_str(), path_.c_str()) != 0) return false;
    committed_ = true;
    return true;
  }

 private:
  std::string path_, temp_;
  std::FILE* file_ = nullptr;
  int hold_ = -1;  // keeps the temporary file's lock until the rename
  bool opened_ = false, committed_ = false;
  int write_errno_ = 0;
};

}  // namespace

struct OliPdfWriter::Impl {
  explicit Impl(const std::string& path)
      : path(path),
        out(path),
        doc([this](const char* data, std::size_t length) {
          return out.write(reinterpret_cast<const unsigned char*>(data), length);
        },
            kOliPageWidth * kPointsPerCm, kOliPageHeight * kPointsPerCm),
        canvas(&doc, kOliPageWidth * kPointsPerCm, kOliPageHeight * kPointsPerCm) {}
  std::string path;
  PdfFile out;
  OliPdfDocument doc;
  PdfCanvas canvas;
  Faces faces;
  bool opened = false;
  bool started = false;

  bool fail(const std::string& reason, std::string* error) const {
    if (error) *error = "PDF-Datei kann nicht geschrieben werden: "_cp + path + " (" + reason + ")";
    return false;
  }
  void close() { started = false; }
};

OliPdfWriter::OliPdfWriter(const std::string& path) : impl_(new Impl(path)) {}

OliPdfWriter::~OliPdfWriter() {
  impl_->close();
  delete impl_;
}

bool OliPdfWriter::open(std::string* error) {
  if (!impl_->out.open()) return impl_->fail(std::strerror(errno), error);
  impl_->opened = true;
  impl_->doc.start();
  impl_->started = true;
  return true;
}

bool OliPdfWriter::page(const OliPage& page) {
  if (!impl_->started) return false;
  impl_->doc.begin_page();
  draw_page(impl_->canvas, page, kPointsPerCm, &impl_->faces);
  return impl_->doc.end_page() && impl_->out.write_errno() == 0;
}

bool OliPdfWriter::finish(const std::vector<OliOutlineEntry>& outline, std::string* error) {
  if (!impl_->started) return impl_->fail(std::strerror(EBADF), error);
  // Each bookmark points half a centimetre above its heading, given to the hundredth of a
  // point.
  std::vector<OliPdfOutline> marks;
  marks.reserve(outline.size());
  for (const OliOutlineEntry& e : outline) {
    char top[64];
    std::snprintf(top, sizeof top, "%.2f", std::max(0.0, e.y - 0.5) * kPointsPerCm);
    marks.push_back({e.parent, e.text, e.page, std::strtod(top, nullptr)});
  }
  const bool written = impl_->doc.finish(marks);
  impl_->close();
  if (impl_->out.write_errno() != 0) return impl_->fail(std::strerror(impl_->out.write_errno()), error);
  if (!written) return impl_->fail(std::strerror(EIO), error);
  if (!impl_->out.commit()) return impl_->fail(std::strerror(errno), error);
  return true;
}

bool Oli_Render_Pdf(const OliPages& pages, const std::string& path, std::string* error) {
  OliPdfWriter writer(path);
  if (!writer.open(error)) return false;
  for (const OliPage& page : pages.pages) {
    // A stopped drawing writes nothing: the writer leaves the previous PDF as it was.
    if (Oli_Stop_Requested()) {
      if (error) *error = Oli_Stopped_Message(path);
      return false;
    }
    if (!writer.page(page)) break;
  }
  return writer.finish(pages.outline, error);
}

bool Oli_Render_Png_Page(const OliPage& page, std::size_t index, const std::string& directory,
                         const std::string& stem, double dpi, std::string* written,
                         std::string* error) {
  const double scale = dpi / 2.54;
  const int w = static_cast<int>(std::lround(kOliPageWidth * scale));
  const int h = static_cast<int>(std::lround(kOliPageHeight * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  Faces faces;
  OliCairoCanvas canvas(cr);
  draw_page(canvas, page, scale, &faces);
  cairo_destroy(cr);
  char name[32];
  std::snprintf(name, sizeof name, "-%03zu.png", index + 1);
  const std::string path = directory + "/" + stem + name;
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error)
      *error = "Bilddatei kann nicht geschrieben werden: "_cp + path + " (" +
               status_text(status) + ")";
    return false;
  }
  if (written) *written = path;
  return true;
}

bool Oli_Render_Png(const OliPages& pages, const std::string& directory, const std::string& stem,
                    double dpi, std::vector<std::string>* written, std::string* error) {
  for (std::size_t p = 0; p < pages.pages.size(); ++p) {
    std::string path;
    if (!Oli_Render_Png_Page(pages.pages[p], p, directory, stem, dpi, &path, error)) return false;
    if (written) written->push_back(path);
  }
  return true;
}
