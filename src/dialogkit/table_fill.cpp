// Table editor: the sheet "Tabellenspalte belegen" that fills a column with a series of
// values, and the filling itself.
//
// Owns no state: the sheet's remembered centre lives with the slots (table_editor.cpp);
// it starts at the screen centre and follows the user's drag when the sheet closes. The
// sheet's values start afresh each time. Row numbers typed as fractions count rounded,
// and a first row below 1 counts as row 1.
#include <algorithm>
#include <cstdio>

#include "dialogkit/table_detail.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kWidth = 326, kHeight = 238;
constexpr int kOk = 1, kCancel = 2, kRadio = 3, kFirstRow = 4, kLastRow = 5;
constexpr int kWholeColumn = 1, kRowRange = 2;
constexpr int kFont = 4096, kSmallFont = 4098;

// The sheet's texts and their offsets from its top left corner.
struct Label {
  int x, y;
  const char* text;
  int font;
};

struct Fill {
  int choice = kWholeColumn;
  double first = 1, last = 1000;
  double start = 1, increment = 0;
  int first_field = 0, last_field = 0;
};

int row_state(const Fill& f) { return f.choice == kRowRange ? 1 : -1; }

// Characters of the column's format showing 1.0.
int format_width(const std::string& format) {
  char text[128];
  const int n = std::snprintf(text, sizeof text, format.c_str(), 1.0);
  return std::clamp(n, 1, static_cast<int>(sizeof text) - 1);
}

void define_sheet(Fill* f, const TableColumn& c, int x1, int y1) {
  const Label labels[] = {
      {21, 60, "anwenden auf", kFont},
      {128, 61, "gesamte Spalte", kFont},
      {128, 78, "Zeilenausschnitt", kFont},
      {21, 104, "erste Zeile", kFont},
      {168, 104, "letzte Zeile", kFont},
      {21, 141, "Startwert", kFont},
      {22, 153, "(für erste Zeile)"_cp, kSmallFont},
      {21, 173, "Inkrement", kFont},
      {22, 185, "(Zuwachs für jede weitere Zeile)"_cp, kSmallFont},
  };
  for (const Label& l : labels)
    Draw_Funny_Text_to_PS(x1 + l.x, y1 + l.y, l.text, l.font, 0);
  Add_Alternativ_Button_to_PS(x1 + 110, y1 + 50, 1, kRadio, &f->choice, kWholeColumn);
  Add_Alternativ_Button_to_PS(x1 + 110, y1 + 67, 1, kRadio, &f->choice, kRowRange);
  f->first_field = Add_Float_to_PS(x1 + 90, y1 + 91, 5, row_state(*f), kFirstRow, &f->first,
                                   "%5.0f");
  f->last_field = Add_Float_to_PS(x1 + 237, y1 + 91, 5, row_state(*f), kLastRow, &f->last,
                                  "%5.0f");
  const int chars = format_width(c.format);
  Add_Float_to_PS(x1 + 197, y1 + 133, chars, 1, 0, &f->start, c.format.c_str());
  Add_Float_to_PS(x1 + 197, y1 + 165, chars, 1, 0, &f->increment, c.format.c_str());
  Add_Single_Button_to_PS(x1 + 19, y1 + 210, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x1 + 152, y1 + 210, 1, 0, 0, "");
  Add_Single_Button_to_PS(x1 + 285, y1 + 210, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
}

// Keeps first <= last after an edit of one of them; the other field shows the change.
void order_rows(Fill* f, bool first_edited) {
  if (f->last >= f->first) return;
  if (first_edited) {
    f->last = f->first;
    Change_Activity_PS(f->last_field, row_state(*f));
  } else {
    f->first = f->last;
    Change_Activity_PS(f->first_field, row_state(*f));
  }
}

int row_number(double v) {
  return Round_Half_Away(std::clamp(v, -1e9, 1e9));
}

}  // namespace

namespace table_detail {

void Fill_Column(TableEditor* t, int column, int first, int last, double start,
                 double increment) {
  if (column < 0 || column >= static_cast<int>(t->columns.size())) return;
  const TableColumn& c = t->columns[static_cast<std::size_t>(column)];
  if (!Value_Fits(t, c)) return;
  first = std::max(first, 1);
  int k = 1, i = 0;
  for (TableRow& row : t->rows) {
    if (k > last) break;
    if (k >= first) Write_Value(row, c.value_offset, start + i++ * increment);
    ++k;
  }
}

void Fill_Dialog(TableEditor* t, int column) {
  if (column < 0 || column >= static_cast<int>(t->columns.size())) return;
  const TableColumn& c = t->columns[static_cast<std::size_t>(column)];
  DialogCentre& centre = Fill_Dialog_Centre();
  if (!centre.known) centre = {true, NPIXEL_X / 2, NPIXEL_Y / 2};
  int x1 = centre.x - kWidth / 2, y1 = centre.y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Fill f;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 11, 1);
  define_sheet(&f, c, x1, y1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Activate_Prop_Sheet();
  msStCu(x1 + 27, y1 + 218);
  int code = 0;
  do {
    code = Edit_Prop_Sheet();
    if (code == kRadio) {
      Change_Activity_PS(f.first_field, row_state(f));
      Change_Activity_PS(f.last_field, row_state(f));
      order_rows(&f, true);
    } else if (code == kFirstRow || code == kLastRow) {
      order_rows(&f, code == kFirstRow);
    }
  } while (code != kOk && code != kCancel);
  Undefine_Prop_Sheet();
  centre = {true, x1 + kWidth / 2 + dx, y1 + kHeight / 2 + dy};
  if (code != kOk) return;
  if (f.choice == kRowRange)
    Fill_Column(t, column, row_number(f.first), row_number(f.last), f.start, f.increment);
  else
    Fill_Column(t, column, 1, Row_Count(t), f.start, f.increment);
}

}  // namespace table_detail
