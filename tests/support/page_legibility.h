// Whether the laid-out pages of a print list can be read on paper: no text smaller than the
// least size one reads on a printed A4 page, and no text crossed by a drawn line or covered
// by a drawn area. The pages are the renderer's own (Oli_Layout_Document), so the check sees
// each text with its size, font and place, and every line and area in drawing order.
//
// Sizes are the em of the font in points. The least sizes:
// - every text 6 pt: below it figures and numbers of a print on A4 are no longer read
//   safely (a 6 pt digit is 1.6 mm high);
// - an index (a raised or lowered run, set at 70 % of its line) 5.9 pt: it is read together
//   with the letter it belongs to, and 70 % of the table grid's 8.5 pt is the smallest index
//   the program sets; a line carrying an index therefore stands in 8.5 pt at least.
//
// A text's box is its glyphs' ink between the baseline and the capital height, without the
// blanks before and after it. A line (polyline or an outline's edge, with half its width) that
// runs through that box crosses the text; a line the text's own background area was drawn
// over (a label's white field) does not count. An area drawn after the text that reaches into
// its box covers it, and so does a dark area under a dark text.
//
// Link the library tarno_test_pdf.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/oliview/layout.h"

inline constexpr double kLeastTextPoints = 6.0;
inline constexpr double kLeastIndexPoints = 5.9;

// One text found at fault: 's' too small, 'x' crossed by a line, 'c' covered by an area.
struct LegibilityFault {
  int page = 0;
  char kind = 's';
  std::string text;  // UTF-8, without the blanks around it
  double points = 0;
};

struct PageLegibility {
  long texts = 0;       // texts looked at
  long small = 0;       // texts below their least size
  long crossed = 0;     // texts crossed by a line
  long covered = 0;     // texts covered by an area
  double smallest = 1e9;  // the smallest text size met, points (indices not counted)
  std::vector<std::string> described;  // the first faults, "Seite N: ..."
  std::size_t shown = 12;
  std::vector<LegibilityFault> found;  // the first `kept` faults
  std::size_t kept = 1000;
  long faults() const { return small + crossed + covered; }
};

// Looks at one page (`number` from 1, for the descriptions) and adds what it finds.
void Check_Page_Legibility(const OliPage& page, int number, OliMeasure* m, PageLegibility* out);

// The faults as lines for a test's message.
std::string Legibility_Faults(const PageLegibility& p);
