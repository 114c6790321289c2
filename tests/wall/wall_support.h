// Shared set-up of the wall's tests: a fresh process state, a wall record the wall's modules
// work on, the wall's type tables installed and an empty load structure to add to.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "component/component.h"
#include "loads/check_model.h"
#include "loads/load_model.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/geometry.h"

class WallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Init_ComponentData(&c);
    Set_Wall_Component(&c);
    Register_Ew_Default_Types(&Wall_Type_Provider);
    Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  }
  void TearDown() override { Reset_All_State(); }

  // An action of the given type word and kind with one load case per name.
  Einwirkung* Action(int type, int kind, std::initializer_list<const char*> names = {}) {
    const int id = ++ids;
    Einwirkung* a = Create_Einwirkung_In(Cur_Einwirkungsgruppe, type, kind, 1, id, id, "E", 0,
                                         nullptr);
    for (const char* name : names) Case(a, name);
    return a;
  }
  Lastfall* Case(Einwirkung* a, const char* name) {
    const int id = ++ids;
    return Create_Lastfall_In(a, 0, id, id, name, 1, nullptr, nullptr);
  }
  LastfallSettings& Settings(Lastfall* lf) { return *Get_LastfallSettings(lf); }
  // A load case switched on in stage 0 with one load record of the kind.
  LastbildDaten* Load(int kind, const char* name = "LF") {
    Lastfall* lf = Get_Lastfall(Action(1, 2, {name}), 0);
    Settings(lf).s[kSettingAushub] = 1;
    LastbildDaten* d = Add_LastbildDaten(lf);
    Init_LastbildDaten(kind, d);
    return d;
  }
  // An area load q from `start` with `length` (-1: not given) at the reference point
  // (0 excavation bottom, 1 wall head, k + 1 berm k).
  LastbildDaten* Surface(double q, double start = 0.0, double length = -1.0, int reference = 1) {
    LastbildDaten* d = Load(0);
    d->ints[kLbReference] = reference;
    d->ints[kLbLengthGiven] = length >= 0.0 ? 1 : 0;
    d->values[kLbStart] = start;
    d->values[kLbLength] = length;
    d->values[kLbQ] = q;
    return d;
  }

  ComponentData c{};
  int ids = 0;
};

