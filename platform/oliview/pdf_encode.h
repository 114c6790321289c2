// Print-list renderer: the bytes of the PDF's content that are not PDF structure, the
// numbers as the content streams carry them and the compression of the streams.
//
// Numbers are written in the shortest form that keeps their rounded value: trailing zeros
// and a trailing point cut, "-0" written as "0". Owns no module state.
#pragma once

#include <cairo.h>
#include <zlib.h>

#include <string>

namespace oli_pdf {

// A number with six decimals, or with six significant decimals below 0.1.
void put_number(std::string* out, double d);
// A coordinate of a path: three decimals.
void put_coordinate(std::string* out, double d);
// The six numbers of a transformation, entries below 1e-12 of the largest written as 0.
void put_matrix(std::string* out, const cairo_matrix_t& matrix);
void put_int(std::string* out, long v);

// Compresses the streams of a document with one deflate state, made once: making it anew
// for each page would clear its window every time.
class Deflater {
 public:
  Deflater();
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  // The data compressed; empty when the library fails.
  std::string operator()(const std::string& data);

 private:
  // A fast level: the page contents are long runs of numbers and operators that compress
  // about eightfold at any level, the higher levels costing three times the time for a
  // file a sixth smaller.
  static constexpr int kLevel = 3;
  z_stream z_{};
  bool ok_ = false;
};

}  // namespace oli_pdf
