// Load structures and check types for the factor tests: actions, folders and load cases
// appended to the editor's lists and published, and a check whose type is a record of the
// test (not of the catalogue).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_tables.h"
#include "loadeditor/structure.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

// Categories of the action page, 1-based as the editor keeps them (the rows hold them
// 0-based): living rooms 1, assembly 2, storage 3, vehicles up to 30 kN 4, up to 160 kN 5,
// roofs 6, snow 7, wind 8, temperature 9, settlement 10, other 11.
inline constexpr int kCatWohn = 1, kCatLager = 3, kCatFahrzeug30 = 4, kCatDach = 6, kCatSchnee = 7,
                     kCatWind = 8, kCatTemperatur = 9;

class FactorTest : public EditorTest {
 protected:
  // A check of a type with the given id and defaults, allowed in calculation mode 0.
  Nchw* Check(int id, int rule, int kind = 1, int komb = 1) {
    typ_.id = id;
    typ_.extr_modes = 1;
    typ_.rule_default = rule;
    typ_.kind_default = kind;
    typ_.komb_default = komb;
    check_.typ = &typ_;
    return &check_;
  }
  static Einw* Action(int nr, int kind, int category, int fatigue = 0, int kled = 0) {
    Einw* e = Make_Einw(nr, kind, category, "E");
    e->fatigue = fatigue;
    e->kled = kled;
    return e;
  }
  // A check in the list (the generator finds it by position) of the test's type.
  Nchw* Listed_Check(int id, int rule_default, int rechenmodus = 1, double char_factor = 1.0) {
    Check(id, rule_default, 1, 2);
    typ_.rechenmodus = rechenmodus;
    typ_.char_factor = char_factor;
    Nchw* n = Create_Nchw();
    n->typ = &typ_;
    return n;
  }
  // Loads the rule as the generator's callers do: working fields, then factor tables.
  static void Load(const LkomGen* rule) {
    Load_LkomGen(rule);
    Build_Factor_Tables();
    Load_Factor_Tables(rule);
  }
  static void Select_Actions(std::initializer_list<int> nrs) {
    for (int nr : nrs) Find_EinwRow(nr)->selected = 1;
  }

  NchwTyp typ_{};
  Nchw check_{};
};

// The factor tests of the dialogs: a fresh window library with the screen started, a script
// of events, and pictures of the screen kept where TARNO_SHOTS names a folder.
class FactorWindowTest : public FactorTest {
 protected:
  void SetUp() override {
    FactorTest::SetUp();
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void TearDown() override {
    FactorTest::TearDown();
    Winlib_Reset();
  }
  static void Script(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  // Queued: the screen as it stands at this point of the script.
  static void Shot(const std::string& name) {
    if (const char* dir = std::getenv("TARNO_SHOTS")) Script({"shot " + std::string(dir) + "/" + name});
  }
};
