// Print-list renderer: the bytes of the PDF's content that are not PDF structure, the
// numbers as the content streams carry them and the compression of the streams.
//
// Numbers are written in the shortest form that keeps their rounded value: trailing zeros
// and a trailing point cut, "-0" written as "0". Owns no module state.
#pragma once

#include <cairo.h>
#include <string>

struct libdeflate_compressor;

namespace oli_pdf {

// A number with six decimals, or with six significant decimals below 0.1.
void put_number(std::string* out, double d);
// A point of a path: its two coordinates (three decimals), each followed by a blank.
void put_point(std::string* out, double x, double y);
// The six numbers of a transformation, entries below 1e-12 of the largest written as 0.
void put_matrix(std::string* out, const cairo_matrix_t& matrix);
// The same in two parts: the linear part's four numbers, each followed by a blank, and the
// translation's two. A writer that sets many matrices of one linear part keeps its text.
void put_matrix_linear(std::string* out, const cairo_matrix_t& matrix);
void put_translation(std::string* out, const cairo_matrix_t& matrix);
void put_int(std::string* out, long v);

// Compresses the streams of a document (zlib format, as FlateDecode reads it) with one
// compressor, made once: its tables are allocated once for the whole document.
class Deflater {
 public:
  Deflater();
  ~Deflater();
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  // The data compressed; empty when the library fails.
  std::string operator()(const std::string& data);

 private:
  libdeflate_compressor* compressor_ = nullptr;
  std::string room_;  // the compressed data before it is returned
};

}  // namespace oli_pdf
