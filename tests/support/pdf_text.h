// The text of a rendered print list as a reader of the PDF sees it: the list is rendered by
// the print-list renderer, and the PDF's text and outline are taken back out of the file
// with the PDF tools of poppler-utils (pdftotext, pdftohtml), so a test checks what the PDF
// holds, not what the layout meant to put there.
//
// Link the library tarno_test_pdf (tarno_tests(... DEPS tarno_test_pdf)).
#pragma once

#include <string>
#include <vector>

struct PdfOutlineEntry {
  std::string title;  // UTF-8
  int level = 0;      // 0 at the top
  int page = 0;       // from 1
};

// A word of the PDF with its box, in points from the top-left corner of its page.
struct PdfWord {
  std::string text;  // UTF-8
  int page = 0;      // from 1
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct PdfText {
  bool ok = false;    // false: the list was not rendered or the tools failed (a test
                      // failure is added then, with the reason)
  std::string text;   // UTF-8, the pages' lines as laid out (pdftotext -layout), pages
                      // separated by form feeds
  // The same with each run of blanks as one blank: for finding a line's words without
  // depending on how the tool spaces columns.
  std::string words;
  std::vector<PdfOutlineEntry> outline;  // in document order
  // Every word with its box (pdftotext -tsv), and the width of the first page in points:
  // where a text lies on the page, e.g. whether a table's last column is inside it.
  std::vector<PdfWord> boxes;
  double pageWidth = 0;
};

// The text and outline of a PDF file.
PdfText Pdf_Text(const std::string& pdf);

// Renders the print list to a PDF in a temporary directory (includes followed inside the
// list's directory and `roots`) and returns that PDF's text and outline.
PdfText Print_List_Pdf_Text(const std::string& list, const std::vector<std::string>& roots = {});

// The pairs of words of one page that overlap by more than half a point either way (the
// word boxes hold the font's ascent and descent, so the lines of a paragraph touch without
// overlapping), each as "page N: \"a\" over \"b\" by w x h"; all of them are counted, the
// first `shown` are described.
int Pdf_Overlapping_Words(const PdfText& text, std::vector<std::string>* described,
                          std::size_t shown = 5);
