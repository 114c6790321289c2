// Print-list renderer: laid-out pages to PDF (with the bookmark outline) and to PNG files.
//
// Owns no module state. Every function returns true on success and otherwise false with a
// German message in `error` (code page 850).
#pragma once

#include <string>
#include <vector>

#include "platform/oliview/layout.h"

bool Oli_Render_Pdf(const OliPages& pages, const std::string& path, std::string* error);

// A PDF written page by page: each page is drawn when it is handed over and need not be
// kept; the file replaces `path` only when finish() succeeds (destroyed before, it leaves
// nothing behind).
class OliPdfWriter {
 public:
  explicit OliPdfWriter(const std::string& path);
  ~OliPdfWriter();
  OliPdfWriter(const OliPdfWriter&) = delete;
  OliPdfWriter& operator=(const OliPdfWriter&) = delete;
  bool open(std::string* error);
  // The next page; false once writing has failed (finish() then says why).
  bool page(const OliPage& page);
  // Adds the outline (its entries' pages by index) and commits the file.
  bool finish(const std::vector<OliOutlineEntry>& outline, std::string* error);

 private:
  struct Impl;
  Impl* impl_;
};

// The page of index `index` (from 0) as a PNG file, named as by Oli_Render_Png; its path in
// `written` when given.
bool Oli_Render_Png_Page(const OliPage& page, std::size_t index, const std::string& directory,
                         const std::string& stem, double dpi, std::string* written,
                         std::string* error);
// One PNG per page, named <stem>-001.png, ... in `directory`, at `dpi`; the written paths
// are added to `written` when given.
bool Oli_Render_Png(const OliPages& pages, const std::string& directory, const std::string& stem,
                    double dpi, std::vector<std::string>* written, std::string* error);
