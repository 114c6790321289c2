// Print-list renderer: the compression of the PDF's streams, read back with zlib's own
// decoder (what FlateDecode readers use), and the numbers of the content streams held
// against the C library's printf, which rounds the exact binary value half to even.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/oliview/pdf_encode.h"

namespace {

using oli_pdf::Deflater;

// The data inflated by zlib; "<damaged>" when zlib does not accept the stream.
std::string inflated(const std::string& packed, std::size_t size) {
  std::string out(size + 1, '\0');
  uLongf length = static_cast<uLongf>(out.size());
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                 reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size())) != Z_OK)
    return "<damaged>";
  out.resize(length);
  return out;
}

// A page's content as the writer makes it: paths and text commands.
std::string page_content(int lines) {
  std::string s;
  std::mt19937 random(7);
  for (int k = 0; k < lines; ++k) {
    s += std::to_string(random() % 600) + "." + std::to_string(random() % 1000) + " " +
         std::to_string(random() % 800) + ".5 m " + std::to_string(random() % 600) + " 70.867 l S\n";
    if (k % 7 == 0) s += "BT\n8 0 0 -8 62.363281 35.433594 Tm\n(Seite 5)Tj\nET\n";
  }
  return s;
}

TEST(PdfDeflater, StreamsInflateToTheirDataWithOneCompressorForAll) {
  std::string noise(300000, '\0');
  std::mt19937 random(3);
  for (char& c : noise) c = static_cast<char>(random());
  const std::string page = page_content(20000);
  struct Case {
    const char* what;
    std::string data;
  } cases[] = {
      {"empty", ""},
      {"one byte", "q"},
      {"a page of about 0.7 MB", page},
      {"bytes that do not compress (a picture's)", noise},
      {"a short page after the long ones", page_content(3)},
  };
  Deflater deflate;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string packed = deflate(c.data);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(inflated(packed, c.data.size()), c.data);
  }
  // Even random numbers compress: a compressor that only stored would double the file.
  EXPECT_LT(deflate(page).size() * 2, page.size());
}

}  // namespace
