// The pages of the check editor's dialog (see nchw_pages.h).
#include "checkgen/nchw_pages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/text_buffers.h"
#include "checkgen/lkom_limits.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kLkomRows = 16;
constexpr int kFont = 4096, kBold = 4096 | 0x10000;

struct Pages {
  int x = 0, y = 0;  // the dialog's origin
  NchwPageVars vars;
  NchwPageControls controls;
};

Pages& pages() {
  static Pages p;
  return p;
}

void text(int x, int y, const char* s, int font = kFont, int colour = BLACK_CI) {
  Pop_RFont(font);
  pxFgc(colour);
  pxText(pages().x + x, pages().y + y, s, -1);
  Push_RFont();
}

// The pane in the environment's background colour.
void clear_pane() {
  pxFgc(GetZEPColor(-1));
  pxRect(pages().x + 263, pages().y + 73, pages().x + 599, pages().y + 424);
}

void set(int handle, int state) {
  if (handle > 0) Change_Activity_PS(handle, state);
}

void switch_off(const std::vector<int>& handles) {
  for (int h : handles) set(h, 0);
}

std::vector<int> lkom_handles() {
  const NchwPageControls& c = pages().controls;
  std::vector<int> v{c.lkom_nr, c.lkom_name, c.lkom_table};
  v.insert(v.end(), std::begin(c.lkom_columns), std::end(c.lkom_columns));
  v.insert(v.end(), std::begin(c.lkom_buttons), std::end(c.lkom_buttons));
  return v;
}

void hide_check_page() {
  switch_off(pages().controls.nchw);
  Nchw_Page = nullptr;
}

void hide_rule_page() {
  switch_off(pages().controls.extr);
  Extr_Page = nullptr;
}

void copy_name(char* to, const char* from) {
  std::snprintf(to, kExtrNameLength + 1, "%s", from);
}

// The object's own number becomes current, with its check's; the other kinds none.
void make_current(const Nchw* check, int* own, int nr) {
  Cur_Nchw_Nr = check != nullptr ? check->nr : -1;
  Cur_Extr_Nr = Cur_Lkom_Nr = Cur_LkomGen_Nr = -1;
  *own = nr;
}

void fill_lkom_table(const Lkom* lkom, int first_row) {
  const NchwPageControls& c = pages().controls;
  if (c.lkom_table <= 0) return;
  const std::size_t n = lkom->entries.size();
  std::vector<double> column[4];
  for (auto& col : column) col.reserve(n);
  for (const LkomEntry& e : lkom->entries) {
    column[0].push_back(e.lastf_nr);
    column[1].push_back(e.psi);
    column[2].push_back(e.gamma);
    column[3].push_back(e.factor);
  }
  Destroy_Tabel_Contents(c.lkom_table);
  for (int k = 0; k < 4; ++k)
    Fill_Doub_Column_of_Tabel(c.lkom_columns[k], static_cast<int>(n), column[k].data());
  Set_Tabel_Scroll(c.lkom_table, first_row);
  Re_Check_Tabel(c.lkom_table);
}

// Which columns the mode lets the user edit: psi and gamma (1) or the factor (2, 3).
void switch_lkom_columns(int mode) {
  const NchwPageControls& c = pages().controls;
  set(c.lkom_table, 1);
  set(c.lkom_columns[0], -1);
  set(c.lkom_columns[1], mode == 1 ? 1 : -1);
  set(c.lkom_columns[2], mode == 1 ? 1 : -1);
  set(c.lkom_columns[3], mode == 2 || mode == 3 ? 1 : -1);
}

void switch_lkom_buttons(const Lkom* lkom, int mode) {
  const int* b = pages().controls.lkom_buttons;
  set(b[0], lkom->next != nullptr ? 1 : -1);
  set(b[1], lkom->prev != nullptr ? 1 : -1);
  set(b[2], 1);
  set(b[3], 1);
  set(b[4], mode != 0 ? 1 : -1);
  set(b[5], 1);
  for (int m = 1; m <= 3; ++m) set(b[5 + m], mode != m ? 1 : -1);
}

}  // namespace

NchwPageVars& Nchw_Page_Vars() { return pages().vars; }
NchwPageControls& Nchw_Page_Controls() { return pages().controls; }

void Set_Nchw_Page_Origin(int x, int y) {
  pages().x = x;
  pages().y = y;
}

void Add_Lkom_Page_Controls(int x, int y) {
  NchwPageVars& v = pages().vars;
  NchwPageControls& c = pages().controls;
  c.lkom_nr = Add_Float_to_PS(x, y - 48, 3, 0, 31, &v.lkom_nr, "%3.0f");
  c.lkom_name = Add_Text_to_PS(x + 48, y - 48, kExtrNameLength, 0, 32, v.lkom_name,
                               sizeof v.lkom_name);
  c.lkom_table = Add_Tabel_to_PS(x, y, kLkomRows, 0, 42);
  const int column_x[4] = {x, x + 48, x + 112, x + 192};
  const int chars[4] = {3, 5, 5, 5};
  for (int k = 0; k < 4; ++k) {
    c.lkom_columns[k] = Add_Doub_Column_to_Tabel(c.lkom_table, column_x[k], chars[k], 0,
                                                 k == 0 ? "%3.0f" : "%5.3f", k == 0 ? 0.0 : 1.0);
    Set_Tabel_Column_ReturnCode(c.lkom_columns[k], 42);
  }
  static const char* const kLabels[9] = {"nächstes\nLastkollektiv"_cp,
                                         "vorheriges\nLastkollektiv"_cp,
                                         "Lastkollektiv duplizieren",
                                         "Übersicht\naller Lastkollektive"_cp,
                                         "Tabelle nicht bearbeiten",
                                         "Tabelleninhalt (neu) erzeugen",
                                         "©/└-Spalten bearbeiten"_cp,
                                         "Faktor-Spalte bearbeiten\n(Wirkung auf ©)"_cp,
                                         "Faktor-Spalte bearbeiten\n(Wirkung auf └)"_cp};
  const int button_x = x + 260;
  for (int k = 0; k < 9; ++k)
    c.lkom_buttons[k] = Add_Single_Button_to_PS(button_x, y + 24 * k, 0, 33 + k, kLabels[k],
                                                nullptr, 0);
}

void Hide_Lkom_Page() {
  switch_off(lkom_handles());
  clear_pane();
  Lkom_Page = nullptr;
}

void Hide_LkomGen_Page() {
  for (int h : pages().controls.gen) set(h, 0);
  clear_pane();
  LkomGen_Page = nullptr;
}

void Show_Lkom_Page(Lkom* lkom) {
  if (lkom == nullptr) return;
  hide_check_page();
  hide_rule_page();
  if (LkomGen_Page != nullptr) Hide_LkomGen_Page();
  clear_pane();
  NchwPageVars& v = pages().vars;
  v.lkom_nr = lkom->nr;
  copy_name(v.lkom_name, lkom->name);
  if (v.lkom_mode < 0 || v.lkom_mode > 3) v.lkom_mode = 0;
  text(270, 90, "Lastkollektiv   (Nummer und Bezeichnung)", kBold);
  text(270, 110, "Lastkollektiv");
  text(270, 150, "zum Nachweis:");
  if (lkom->nchw != nullptr) text(370, 150, Trim_Blanks(lkom->nchw->name));
  text(270, 175, "Lastf.");
  text(318, 175, "\xB8");  // psi
  text(382, 175, "\xC0" "F");  // gamma F
  text(462, 175, "Faktor");
  for (int row = 0; row < kLkomRows; ++row) {
    text(442, 195 + 14 * row, "=");
    text(376, 195 + 14 * row, "\xFA");  // the multiplication dot
  }
  pxDrawTransparentDIB("nchwlkom.bmp", pages().x + 520, pages().y + 90, pages().x + 591,
                       pages().y + 137, 201, -1, 192, 192, 192);
  set(pages().controls.lkom_nr, 1);
  set(pages().controls.lkom_name, 1);
  fill_lkom_table(lkom, 0);
  switch_lkom_columns(v.lkom_mode);
  switch_lkom_buttons(lkom, v.lkom_mode);
  Lkom_Page = lkom;
  make_current(lkom->nchw, &Cur_Lkom_Nr, lkom->nr);
}

void Store_Lkom_Table() {
  Lkom* lkom = Lkom_Page;
  const NchwPageControls& c = pages().controls;
  if (lkom == nullptr || c.lkom_table <= 0) return;
  const int n = Inquire_Tabel_Length(c.lkom_table);
  std::vector<double> column[4];
  for (int k = 0; k < 4; ++k) {
    column[k].assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    if (n > 0) Get_Doub_Column_of_Tabel(c.lkom_columns[k], column[k].data(), n);
  }
  const int mode = pages().vars.lkom_mode;
  std::vector<LkomEntry> rows;
  for (int i = 0; i < n; ++i) {
    LkomEntry e{};
    e.lastf_nr = static_cast<int>(column[0][i]);
    e.psi = column[1][i];
    e.gamma = column[2][i];
    e.factor = column[3][i];
    // A kept row keeps its unfavourable mark; a new row counts as unfavourable.
    e.unfavourable = i < static_cast<int>(lkom->entries.size()) ? lkom->entries[i].unfavourable : 1;
    if (mode == 1) {
      e.factor = e.psi * e.gamma;
    } else if (mode == 2) {
      if (e.gamma == 0) e.gamma = 1;
      e.psi = e.factor / e.gamma;
    } else if (mode == 3) {
      if (e.psi == 0) e.psi = 1;
      e.gamma = e.factor / e.psi;
    }
    rows.push_back(e);
  }
  lkom->entries = std::move(rows);
  lkom->n_rows = static_cast<int>(lkom->entries.size());
  fill_lkom_table(lkom, Inquire_Tabel_Scroll(c.lkom_table));
}

void Show_Neighbour_Lkom(int which) {
  if (Lkom_Page == nullptr) return;
  Lkom* to = which == 1 ? Lkom_Page->next : Lkom_Page->prev;
  if (to == nullptr) return;
  if (Nchw_Tree != nullptr && to->tree_item != nullptr)
    setTreeViewSelection(static_cast<TreeView*>(Nchw_Tree),
                         static_cast<TreeViewElement*>(to->tree_item));
  Show_Lkom_Page(to);
}

void Show_LkomGen_Page(LkomGen* gen) {
  if (gen == nullptr) return;
  hide_check_page();
  hide_rule_page();
  if (Lkom_Page != nullptr) Hide_Lkom_Page();
  clear_pane();
  NchwPageVars& v = pages().vars;
  v.gen_nr = gen->nr;
  copy_name(v.gen_name, gen->name);
  text(270, 90, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)", kBold);
  text(270, 110, "Lastkollektiv-Generierungsvorschrift");
  text(270, 150, "für den Nachweis:"_cp);
  if (gen->nchw != nullptr) text(390, 150, Trim_Blanks(gen->nchw->name));
  text(270, 190, "Entsprechend der aktuellen optionalen");
  text(270, 205, "Einstellungen der Generierungsvorschrift");
  text(270, 220, "ergeben sich");
  const int count = std::abs(gen->n_result);
  char line[64];
  std::snprintf(line, sizeof line, gen->n_result > 0 ? "%d Lastkollektive" : "über %d Lastkollektive"_cp,
                count);
  if (count > Lkom_Limit_Gen) {
    pxFgc(RED_CI);
    pxRect(pages().x + 268, pages().y + 228, pages().x + 470, pages().y + 248);
    text(274, 243, "zu viele Lastkollektive", kBold, WHITE_CI);
  } else {
    text(270, 243, line, kBold);
  }
  for (int h : pages().controls.gen) set(h, 1);
  LkomGen_Page = gen;
  make_current(gen->nchw, &Cur_LkomGen_Nr, gen->nr);
}

void Reset_Nchw_Pages() { pages() = Pages{}; }
