// The dialog of the DIN 1054 safety factors (see safety_factor_dialog.h).
#include "geotech/safety_factor_dialog.h"

#include <algorithm>
#include <cstdio>

#include "dialogkit/drawing_area.h"
#include "dialogkit/wizard.h"
#include "geotech/safety_factor_edit.h"
#include "geotech/safety_factors.h"

namespace {

struct State {
  bool initialised = false;
  int inits = 0;
  WizardDialog wizard;
  DialogPage pages[3];
  Sicherheitsbeiwerte1976* set1976 = nullptr;
  Sicherheitsbeiwerte2005* set2005 = nullptr;
  Sicherheitsbeiwerte2010* set2010 = nullptr;
  Sicherheitsbeiwerte2010* set2021 = nullptr;
  Sicherheitsbeiwerte1976 backup1976{};
  Sicherheitsbeiwerte2005 backup2005{};
  Sicherheitsbeiwerte2010 backup2010{};
  Sicherheitsbeiwerte2010 backup2021{};
};

State& state() {
  static State s;
  return s;
}

constexpr int kX = 10;
constexpr int kY = 30;

const char* const kEditionNames[4] = {"DIN 1054:1976-11", "DIN 1054:2005-01", "DIN 1054:2010-12",
                                      "DIN 1054:2021-04"};

int bit(int32_t flags, int32_t b, int value) { return (flags & b) != 0 ? value : 0; }

// Heights of the two pages from the set's group flags.
int height_2005(int32_t f) {
  const int actions = 120 + bit(f, 0x1, 130) + bit(f, 0x2, 115) + bit(f, 0x4, 70) + bit(f, 0x8, 70);
  const int resistances =
      120 + bit(f, 0x2, 260) - bit(f, 0x200, 100) - bit(f, 0x400, 70) + bit(f, 0x4, 170);
  return std::max(actions, resistances);
}

int height_2010(int32_t f) {
  // GEO-2 takes 6 more than its rows at 21 apart: the remark below its "G,inf" row.
  const int actions = 120 + bit(f, 0x2, 130) + bit(f, 0x4, 121) + bit(f, 0x8, 70) + bit(f, 0x10, 70);
  const int resistances = 190 + bit(f, 0x4, 240) - bit(f, 0x200, 140) + bit(f, 0x8, 170);
  return std::max(actions, resistances);
}

void page(DialogPage& p, const char* title, int vslider, void (*draw)(int, int)) {
  std::snprintf(p.title, sizeof p.title, "%s", title);
  p.vslider = vslider;
  p.draw = draw;
}

}  // namespace

void Draw_Einwirkung_Page(int area, int) {
  State& s = state();
  Select_Drawing_Area(area);
  if (s.set2005 != nullptr)
    Edit_Sicherheitsbeiwerte_2005_Einwirkungen(area, kX, kY, s.set2005);
  else if (s.set2010 != nullptr)
    Edit_Sicherheitsbeiwerte_2010_Einwirkungen(area, kX, kY, s.set2010);
  else if (s.set2021 != nullptr)
    Edit_Sicherheitsbeiwerte_2021_Einwirkungen(area, kX, kY, s.set2021);
}

void Draw_Widerstand_Page(int area, int) {
  State& s = state();
  Select_Drawing_Area(area);
  if (s.set2005 != nullptr)
    Edit_Sicherheitsbeiwerte_2005_Widerstaende(area, kX, kY, s.set2005);
  else if (s.set2010 != nullptr)
    Edit_Sicherheitsbeiwerte_2010_Widerstaende(area, kX, kY, s.set2010);
  else if (s.set2021 != nullptr)
    Edit_Sicherheitsbeiwerte_2021_Widerstaende(area, kX, kY, s.set2021);
}

void Draw_Globale_Sicherheiten_Page(int area, int) {
  State& s = state();
  Select_Drawing_Area(area);
  if (s.set1976 != nullptr) Edit_Sicherheitsbeiwerte_1976(area, kX, kY, s.set1976);
}

int Edit_Sicherheitsbeiwerte(Sicherheitsbeiwerte1976* set1976, Sicherheitsbeiwerte2005* set2005,
                             Sicherheitsbeiwerte2010* set2010, Sicherheitsbeiwerte2010* set2021,
                             int edition) {
  State& s = state();
  s.set1976 = nullptr;
  s.set2005 = nullptr;
  s.set2010 = nullptr;
  s.set2021 = nullptr;
  if (set1976 != nullptr) Copy_Sicherheitsbeiwerte_1976(&s.backup1976, set1976);
  if (set2005 != nullptr) Copy_Sicherheitsbeiwerte_2005(&s.backup2005, set2005);
  if (set2010 != nullptr) Copy_Sicherheitsbeiwerte_2021(&s.backup2010, set2010);
  if (set2021 != nullptr) Copy_Sicherheitsbeiwerte_2021(&s.backup2021, set2021);

  const bool has_set = (edition == 0 && set1976 != nullptr) || (edition == 1 && set2005 != nullptr) ||
                       (edition == 2 && set2010 != nullptr) || (edition == 3 && set2021 != nullptr);
  if (!has_set) return 0;

  if (!s.initialised) {
    Init_Wizard_Dialog(&s.wizard);
    Init_Dialog_Pages(3, s.pages);
    s.initialised = true;
    ++s.inits;
  }
  WizardDialog& w = s.wizard;
  std::snprintf(w.title, sizeof w.title, "Sicherheitsbeiwerte %s", kEditionNames[edition]);
  w.content_width = edition <= 1 ? 530 : 590;
  std::snprintf(w.help_key, sizeof w.help_key, "%s", "Sicherheitsbeiwerte_1054");
  w.content_height = 700;

  int result;
  if (edition == 0) {
    s.set1976 = set1976;
    page(s.pages[0], "", 0, Draw_Globale_Sicherheiten_Page);
    w.content_height = 350;
    result = Run_Wizard_Dialog(&w, 1, s.pages);
  } else {
    if (edition == 1) {
      s.set2005 = set2005;
      w.content_height = height_2005(set2005->flags);
    } else if (edition == 2) {
      s.set2010 = set2010;
      w.content_height = height_2010(set2010->flags);
    } else {
      s.set2021 = set2021;
      w.content_height = height_2010(set2021->flags);
    }
    page(s.pages[0], "Einwirkung", 1, Draw_Einwirkung_Page);
    page(s.pages[1], "Widerstand", 1, Draw_Widerstand_Page);
    result = Run_Wizard_Dialog(&w, 2, s.pages);
  }
  if (result == 1) return 1;
  if (set1976 != nullptr) Copy_Sicherheitsbeiwerte_1976(set1976, &s.backup1976);
  if (set2005 != nullptr) Copy_Sicherheitsbeiwerte_2005(set2005, &s.backup2005);
  if (set2010 != nullptr) Copy_Sicherheitsbeiwerte_2021(set2010, &s.backup2010);
  if (set2021 != nullptr) Copy_Sicherheitsbeiwerte_2021(set2021, &s.backup2021);
  return 0;
}

const WizardDialog& Safety_Factor_Wizard() { return state().wizard; }
int Safety_Factor_Wizard_Inits() { return state().inits; }

void Reset_Safety_Factor_Dialog() { state() = State{}; }
