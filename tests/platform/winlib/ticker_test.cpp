// Functions run from the event loop: which looks at the events run them, that they never
// run inside themselves, and that one may remove itself.
#include <gtest/gtest.h>

#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

int runs = 0;
void count() { ++runs; }
// Polls keys itself, as a drawing function might: it must not run again inside.
void polls() {
  ++runs;
  hitkey();
}
void once() {
  ++runs;
  Remove_Event_Loop_Ticker(once);
}

class Ticker : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    runs = 0;
  }
  void TearDown() override { Winlib_Reset(); }
};

TEST_F(Ticker, RunsWheneverTheLibraryLooksAtTheEvents) {
  Add_Event_Loop_Ticker(count, 100);
  Add_Event_Loop_Ticker(count, 50);  // registered once; only the period changes
  hitkey();
  EXPECT_EQ(runs, 1);
  GetZEPMessage(ZEP_MSG_KEY, nullptr);
  EXPECT_GE(runs, 2);
  const int before = runs;
  Define_Prop_Sheet(0, 0, 100, 100, 1, 0, nullptr, 4, 1);
  Set_Windows_Break_Button(1);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);  // no events: the sheet ends with its close code
  EXPECT_GT(runs, before);
  Remove_Event_Loop_Ticker(count);
  const int after = runs;
  hitkey();
  Quick_Check_Prop_Sheet();
  EXPECT_EQ(runs, after);
}

TEST_F(Ticker, NeverRunsInsideItselfAndMayRemoveItself) {
  Add_Event_Loop_Ticker(polls, 10);
  hitkey();
  EXPECT_EQ(runs, 1);
  Remove_Event_Loop_Ticker(polls);
  runs = 0;
  Add_Event_Loop_Ticker(once, 10);
  hitkey();
  hitkey();
  EXPECT_EQ(runs, 1);
}

}  // namespace
