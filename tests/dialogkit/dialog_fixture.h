// Shared fixture of the dialog tests: the view-area fixture (a fresh window library with a
// main sheet over the screen) with the dialog levels, the drawing state, the value boxes,
// the screen drawing, the hover tracker and the wizard requests back at their start values,
// and the hover tracker lent to the dialogs as at program start.
#pragma once

#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/hover.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/value_box.h"
#include "dialogkit/wizard.h"
#include "tests/dialogkit/view_fixture.h"

class DialogTest : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    reset();
    Install_Hover_Services();
  }
  void TearDown() override {
    reset();
    ViewAreaTest::TearDown();
  }

 private:
  static void reset() {
    Dialog_Levels_Reset();
    Drawing_Area_Reset();
    Value_Boxes_Reset();
    Screen_Draw_Reset();
    Hover_Reset();
    Wizard_Reset();
  }
};
