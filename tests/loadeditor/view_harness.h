// A harness for what the load-structure editor writes into a view area: a fresh editor
// state, one sheet over the screen with a scrollable area of the assistant's page size,
// and the texts the area holds.
#pragma once

#include <string>
#include <vector>

#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "structure.h"

class ViewHarness : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    open();
  }
  // The screen, sheet and area again (after Reset_All_State inside a test).
  void open() {
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 50, 1);
    area = Define_Scrollable_View_Area(24, 53, 320, 363, 0, 1);
  }
  void TearDown() override {
    Undefine_View_Area(area);
    Undefine_Prop_Sheet();
    EditorTest::TearDown();
  }
  // The text items of the area in the order they were added.
  std::vector<const ViewAreaItem*> text_items() const {
    std::vector<const ViewAreaItem*> all;
    for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
      if (i->kind == VA_TEXT) all.push_back(i);
    return all;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const ViewAreaItem* i : text_items()) all.push_back(i->text);
    return all;
  }
  // How many text items show exactly this text.
  int count(const std::string& text) const {
    int n = 0;
    for (const std::string& t : texts()) n += t == text;
    return n;
  }
  int area = -1;
};
