// Internals that the files of the DIN 1045-1 and EC 2 design pages share (din_page.cpp and
// din_page_material, _ultimate, _fire, _service.cpp): the layout constants, the module record,
// the code block and the texts of a page, the page under construction, the row helpers and the
// sections the builder calls. Not for use outside these files.
#pragma once

#include <cstdio>

#include "concrete/din_page.h"
#include "concrete/material_lists.h"
#include "concrete/page_state.h"
#include "concrete/page_style.h"
#include "dialogkit/view_area.h"

namespace din_page_detail {

constexpr int kDash = 72;
constexpr int kField = 90;
constexpr int kUnit = 168;
constexpr int kBoxIndent = 20;
constexpr int kRow = 21;
constexpr int kHeading = 25;
constexpr int kGap = 8;
constexpr const char* kMNm2 = "MN/m\xFD";
constexpr const char* kPerMille = "\x89";

struct Switches {
  int edition = 0;
  int creep = 1;
  int exposure = 0;
};

// Lists handed to the choice fields: the view area keeps their address until the next build.
struct Lists {
  char exposure_text[11 + 11 + 5][5];
  ViewAreaChoice corrosion[11];
  ViewAreaChoice attack[11];
  ViewAreaChoice moisture[5];
  ViewAreaChoice bars[12];
  ViewAreaChoice classes[kBetonListEntries];
  ViewAreaChoice steels[kStahlListEntries];
  ViewAreaChoice stirrups[kStahlListEntries];
};

// Activity flags and lists of one page; each code has its own, so that the two pages can be
// shown side by side.
struct Cells {
  Lists lists;
  int class_active = 1;
  int density_active = 1;
  int steel_active = 1;
  int creep_active = 1;
  int shrinkage_active = 1;
  int shear_steel_active = 1;
  int basic_area_active = 1;
  int basic_bar_active = 1;
  int lever_cover_active = 1;
  int strut_active = 1;
  int stress_factor_active = 1;
  int stress_limit_active = 1;
  int crack_dia_active[4] = {1, 1, 1, 1};
};

struct Module {
  Switches sw;
  int clicked = 0;
  int right_box = 220;
  int right_text = 225;
  Cells cells[2];  // [0] DIN 1045-1 page, [1] EC 2 page
};

// The module state of the page (din_page.cpp).
Module& mod();

// One code block of the page state: the fields of the page reached by their name without
// the prefix ("din_" or "ec_"), as the page state reaches them. Every name the page uses
// exists in both blocks (the wall fire protection, DIN only, reaches its fields directly).
struct Block {
  Bemessungsoptionen& v;
  int k;  // 0 DIN 1045-1, 1 EC 2

  int32_t& i(const char* name) const { return v.*field(name)->i; }
  double& d(const char* name) const { return v.*field(name)->d; }
  const BemopField* field(const char* name) const {
    char full[48];
    std::snprintf(full, sizeof full, "%s%s", k == 0 ? "din_" : "ec_", name);
    return Find_Bemop_Field(full);
  }
};

// The texts in which the two pages differ and that need no rule of their own.
struct NormTexts {
  int material_code;  // of the strength and creep formulas and of the class kinds
  int title_norm, bridge_title_norm;
  const char* min_moment_face;
  const char* min_moment_end;
  const char* max_x_ratio;
  const char* near_support_loads;
  const char* staggered_stirrups;
  const char* crack_methods[2];
  const char* crack_width_notes[2];
  const char* bond_notes[2];
  const char* restraint;
  const char* fatigue_bridge_note;
  const char* deflection_rule;
};

const NormTexts& norm_texts(int k);

// The page being built: its code block, area, style, origin, running row and colours.
struct Page {
  Block b;
  Cells& c;
  const NormTexts& t;
  int slot;
  const OptionPageStyle& style;
  int x;
  int y;
  int right;  // right edge of note boxes and bars
  int title_colour, bar_colour, note_colour;

  bool ec() const { return b.k == 1; }
  void text(int dx, int dy, const char* s, int font, int colour = 0) const {
    Add_Text_to_View_Area(slot, x + dx, y + dy, s, font, colour, 0);
  }
  void label(int dx, const char* s) const { text(dx, 0, s, style.normal); }
  void heading(int dx, const char* s) const { text(dx, 0, s, style.emphasised); }
  // A letter with its subscript written 2 pixels lower in the index font.
  void indexed(int dx, const char* s, int at, const char* index) const {
    label(dx, s);
    if (*index != '\0') text(dx + at, 2, index, style.index);
  }
  void field(int dx, double* value, const char* format, int* active) const {
    Add_Float_Field_to_View_Area(slot, x + dx, y, value, format, style.normal, 0, active);
  }
  void note_box() const {
    Add_Box_to_View_Area(slot, x + mod().right_box, y - 13, right, y + 5, note_colour);
  }
  void next(int dy = kRow) { y += dy; }
};

// A row of a user-defined value: symbol with its index, "-", field and unit.
struct ValueRow {
  const char* symbol;
  const char* index;
  double* value;
  const char* format;
  const char* unit;
};

void value_row(Page& p, const ValueRow& r);
// A note box with the calculator button at x0 + 225 and its label behind it; the click
// records `button` in the module word.
void calculator_button(Page& p, int button, const char* symbol, const char* index);
void picture(const Page& p, const char* file, int top, int bottom);
// A label of two lines around the row.
void two_lines(const Page& p, int dx, const char* first, const char* second, int font);

// Copies the entries of a material list into the choice list a field keeps.
void copy_list(ViewAreaChoice* out, const ListEntry* entries, int count);
// A check box at x0 + `dx` with a note box that cites `note` while the box is on.
void noted_check_box(Page& p, int dx, const char* label, int* value, const char* note);

// The sections, in the order the builder calls them.
// The material block; answers the kind of the chosen class.
int material_block(Page& p, const DinPageVariant& w, int classes);
void creep_section(Page& p, const DinPageVariant& w);
void steel_section(Page& p, const DinPageVariant& w, int steels);
void exposure_section(Page& p);
void bending_section(Page& p, const DinPageVariant& w);
void shear_section(Page& p, const DinPageVariant& w, int member_type);
void fire_section(Page& p, const DinPageVariant& w, int member_type);
// Fire protection of walls (A 56): the right column moves 20 to the left while it is drawn.
void wall_fire_section(Page& p);
void fatigue_section(Page& p, const DinPageVariant& w);
void stress_section(Page& p, const DinPageVariant& w);
void crack_section(Page& p, const DinPageVariant& w, int member_type);
void deflection_section(Page& p, const DinPageVariant& w);

}  // namespace din_page_detail
