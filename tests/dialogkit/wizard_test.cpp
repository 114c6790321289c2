// The paged wizard dialog: its button layouts, the page it starts on, page changes, the
// pending code, button callbacks and requests, the hover areas of its pages and where the
// next one opens.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

// What the callbacks saw.
struct Seen {
  std::vector<int> drawn;  // pages in the order they were built
  std::vector<int> hover;  // hover areas listed while a page was built
  std::vector<int> changes;  // (old, new) of every page-change call
  int origin_x = 0, origin_y = 0;
  int refuse_change = 0;
  int confirm_refusals = 0;  // the confirm check refuses this many times
  int button_done = 0;       // what the button callback answers
  std::vector<int> buttons;  // codes the button callback saw
  int tracks = 0;            // calls of the call-always function
  int tracks_in_button = -1;  // calls while the button callback ran
  std::vector<int> table_clicks;  // tables that saw a click
  int redraws = 0;           // redraw requests still to make
};
Seen seen;

void draw_page(int page) {
  seen.drawn.push_back(page);
  seen.hover.push_back(Hover_Area_Count());
  Get_Sheet_Origin(&seen.origin_x, &seen.origin_y);
  if (seen.redraws > 0) {
    --seen.redraws;
    Request_Page_Redraw();
  }
}
void (*const kDraws[4])(int, int) = {
    [](int, int) { draw_page(0); }, [](int, int) { draw_page(1); },
    [](int, int) { draw_page(2); }, [](int, int) { draw_page(3); }};

std::vector<DialogPage> pages(int n) {
  std::vector<DialogPage> p(n);
  Init_Dialog_Pages(n, p.data());
  for (int i = 0; i < n; ++i) {
    p[i].draw = kDraws[i % 4];
    std::snprintf(p[i].title, sizeof p[i].title, "Seite %d", i + 1);
  }
  return p;
}

WizardDialog wizard(int mode) {
  WizardDialog w;
  w.mode = 9;
  EXPECT_EQ(Init_Wizard_Dialog(&w), &w);
  EXPECT_EQ(w.mode, 0);
  w.mode = mode;
  w.content_width = 400;
  w.content_height = 300;
  std::strcpy(w.title, "Teilsicherheitsbeiwerte");
  return w;
}

int run(WizardDialog& w, std::vector<DialogPage>& p) {
  return Run_Wizard_Dialog(&w, static_cast<int>(p.size()), p.data());
}

class Wizard : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    seen = Seen{};
  }
};

// One page of 400 x 300 on 1050 x 750: sheet 416 x 376 (8 + 400 + 8; 300 + 33 + 8 + 8 + 27)
// centred on (525, 375) -> (317, 187)-(732, 562); buttons at y2 - 29 = 533: "abbrechen" at
// x1 + 8 - 3 = 322, "Hilfe" at the middle 524 - 23 = 501, "bestätigen" at x2 - 8 - 23 =
// 701, the text button at 524 - 50 = 474.
TEST_F(Wizard, ModeOneShowsOnlyTheTextButtonWhichCancels) {
  struct Case {
    int mode;
    const char* click;
    int result;  // -1: nothing there, the dialog stays open
  };
  const Case cases[] = {
      {1, "click 480 540", 0},  {1, "click 327 540", -1}, {1, "click 505 540", -1},
      {1, "click 706 540", -1}, {3, "click 480 540", 1},  {0, "click 327 540", 0},
      {0, "click 706 540", 1},  {7, "click 706 540", -1}, {6, "click 706 540", 1},
      {6, "click 327 540", -1},
  };
  for (const Case& c : cases) {
    WizardDialog w = wizard(c.mode);
    std::strcpy(w.help_key, "BEIWERTE");
    std::vector<DialogPage> p = pages(1);
    // When nothing was hit, the window is closed: the break code of the sheet ends it.
    queue({c.click, "close"});
    testing::internal::CaptureStderr();
    const int result = run(w, p);
    const std::string help = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, c.result < 0 ? (c.mode == 6 ? 1 : 0) : c.result)
        << c.mode << " " << c.click;
    EXPECT_EQ(seen.drawn.size(), 1u) << c.mode << " " << c.click;
    EXPECT_EQ(help.find("[Hilfe]"), std::string::npos);
    EXPECT_EQ(seen.origin_x, 317);
    EXPECT_EQ(seen.origin_y, 187);
    seen.drawn.clear();
    while (Winlib_Queued_Events() > 0) Edit_Prop_Sheet();
  }
  // The help button of mode 0 with a help key.
  WizardDialog w = wizard(0);
  std::strcpy(w.help_key, "BEIWERTE");
  std::vector<DialogPage> p = pages(1);
  queue({"click 505 540", "click 327 540"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(run(w, p), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[Hilfe] BEIWERTE"), std::string::npos);
}

TEST_F(Wizard, StartsOnTheFirstPageClampedOrTheLastVisibleOne) {
  struct Case {
    int first, hidden, expected;
  };
  for (const Case c : {Case{7, -1, 2}, Case{7, 2, 1}, Case{-1, -1, 0}, Case{1, -1, 1},
                       Case{1, 1, 2}, Case{0, 0, 2}}) {
    seen.drawn.clear();
    WizardDialog w = wizard(0);
    w.first_page = c.first;
    std::vector<DialogPage> p = pages(3);
    if (c.hidden >= 0) p[c.hidden].active = -2;
    queue({"button 1000", "button 1001", "button 1002", "button 100"});
    EXPECT_EQ(run(w, p), 0);
    ASSERT_FALSE(seen.drawn.empty());
    EXPECT_EQ(seen.drawn.front(), c.expected) << c.first << " " << c.hidden;
    // A hidden page has no tab: choosing it leaves the page as it was, and it is never built.
    for (int page : seen.drawn) EXPECT_NE(page, c.hidden);
    EXPECT_EQ(w.first_page, c.hidden == 2 ? 1 : 2);  // the page current at the close
  }
}

TEST_F(Wizard, ARefusedPageChangeKeepsTheOldPage) {
  struct Case {
    int refuse;
    std::vector<int> drawn;
    int last;
  };
  for (const Case& c : {Case{1, {0, 0}, 0}, Case{0, {0, 1}, 1}}) {
    seen = Seen{};
    seen.refuse_change = c.refuse;
    WizardDialog w = wizard(0);
    w.page_change = [](int from, int to) {
      seen.changes.insert(seen.changes.end(), {from, to});
      return seen.refuse_change;
    };
    std::vector<DialogPage> p = pages(2);
    queue({"button 1001", "button 100"});
    EXPECT_EQ(run(w, p), 0);
    EXPECT_EQ(seen.drawn, c.drawn);
    EXPECT_EQ(seen.changes, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.first_page, c.last);
  }
}

TEST_F(Wizard, APendingCodeIsTakenOnceInsteadOfTheUsersCode) {
  struct Case {
    int pending, refusals, result;
    std::size_t passes;
  };
  // With nothing queued, a dialog that stays open ends with the cancel button's code.
  for (const Case c : {Case{200, 0, 1, 1}, Case{200, 1, 0, 2}, Case{100, 0, 0, 1}}) {
    seen = Seen{};
    seen.confirm_refusals = c.refusals;
    WizardDialog w = wizard(0);
    w.pending_code = c.pending;
    w.confirm_check = [] { return seen.confirm_refusals-- > 0 ? 1 : 0; };
    std::vector<DialogPage> p = pages(1);
    EXPECT_EQ(run(w, p), c.result) << c.pending << " " << c.refusals;
    EXPECT_EQ(seen.drawn.size(), c.passes);
    EXPECT_EQ(w.pending_code, -1);
  }
}

// Fake table editors: one per page area, remembering which saw a click.
int fake_create(int area, int, int, int, int, int, TableCellFct) { return area; }
int fake_mouse(int table) {
  seen.table_clicks.push_back(table);
  return 1;
}
void fake_track(void) { ++seen.tracks; }

TEST_F(Wizard, AButtonCallbackRunsWithoutTheTrackerAndMayKeepTheCodeFromThePage) {
  DialogServices services = Dialog_Services();
  services.table_create = fake_create;
  services.table_mouse = fake_mouse;
  services.track_hover = fake_track;
  Set_Dialog_Services(&services);
  for (const int done : {1, 0}) {
    seen = Seen{};
    seen.button_done = done;
    WizardDialog w = wizard(0);
    w.first_page = 3;
    w.button = [](int code) {
      seen.buttons.push_back(code);
      const int before = seen.tracks;
      queue({"button 5"});
      Edit_Prop_Sheet();
      seen.tracks_in_button = seen.tracks - before;
      queue({"button 100"});
      return seen.button_done;
    };
    std::vector<DialogPage> p = pages(4);
    queue({"button 2003"});
    EXPECT_EQ(run(w, p), 0);
    EXPECT_EQ(seen.buttons, (std::vector<int>{2003}));
    EXPECT_EQ(seen.tracks_in_button, 0);
    EXPECT_EQ(seen.table_clicks.size(), done ? 0u : 1u);
    // The tracker runs again once the callback is done: at the start, and on the edit after.
    EXPECT_GE(seen.tracks, 2);
  }
}

TEST_F(Wizard, TheNoticeModesRegisterNoHoverAreas) {
  struct Case {
    int mode, listed;
  };
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{3, 0}, Case{6, 1}, Case{2, 1}, Case{4, 1},
                       Case{8, 1}}) {
    seen = Seen{};
    WizardDialog w = wizard(c.mode);
    std::vector<DialogPage> p = pages(1);
    queue({"close"});
    run(w, p);
    ASSERT_FALSE(seen.hover.empty());
    EXPECT_EQ(seen.hover.front(), c.listed) << c.mode;
    EXPECT_EQ(Hover_Area_Count(), 0);
    // The full-screen modes take the whole screen.
    const bool full = c.mode == 4 || c.mode == 8;
    EXPECT_EQ(seen.origin_x == 0 && seen.origin_y == 0, full) << c.mode;
  }
}

TEST_F(Wizard, RequestsOfTheCallbacksEndTheDialogOrBuildThePageAgain) {
  struct Case {
    void (*pass)(int);
    int result;
    int redraws;
    std::size_t builds;  // of the first page, before the user's cancel
  };
  const Case cases[] = {
      {[](int) { Request_Dialog_Finish(); }, 1, 0, 1},
      {[](int) { Request_Dialog_Cancel(); }, 0, 0, 1},
      {nullptr, 0, 1, 2},
  };
  for (const Case& c : cases) {
    seen = Seen{};
    seen.redraws = c.redraws;
    WizardDialog w = wizard(0);
    w.pass = c.pass;
    std::vector<DialogPage> p = pages(1);
    queue({"button 5", "button 100"});
    EXPECT_EQ(run(w, p), c.result);
    EXPECT_EQ(std::count(seen.drawn.begin(), seen.drawn.end(), 0),
              static_cast<long>(c.builds + (c.pass ? 0 : 1)));
  }
  // A refused cancel keeps the dialog open and forgets the request.
  seen = Seen{};
  WizardDialog w = wizard(0);
  w.pass = [](int) {
    if (seen.drawn.empty()) Request_Dialog_Cancel();
  };
  w.cancel_check = [] { return seen.drawn.size() < 2 ? 1 : 0; };
  std::vector<DialogPage> p = pages(1);
  queue({"button 5", "button 100"});
  EXPECT_EQ(run(w, p), 0);
  EXPECT_EQ(seen.drawn.size(), 2u);
  // A page that asks for a redraw on every build is built twice a pass, not for ever.
  seen = Seen{};
  seen.redraws = 1000;
  w = wizard(0);
  p = pages(1);
  queue({"button 5", "button 100"});
  EXPECT_EQ(run(w, p), 0);
  EXPECT_EQ(seen.drawn.size(), 4u);
}

// A value shown in percent and an integer edited through its mirror, as the safety-factor
// page would; the close callback reads both.
struct Closing {
  double share = 0.35;
  int count = 3;
  double share_seen = 0;
  int count_seen = 0;
} closing;

void draw_scaled(int, int) {
  draw_page(0);
  Add_Scaled_Value(&closing.share, 100.0);
  if (double* working = Integer_Mirror(&closing.count)) *working = 7.4;
}

TEST_F(Wizard, TheCloseCallbackSeesTheValuesInStoredUnits) {
  for (const char* button : {"button 100", "button 200"}) {
    closing = Closing{};
    WizardDialog w = wizard(0);
    w.close = [] {
      closing.share_seen = closing.share;
      closing.count_seen = closing.count;
    };
    std::vector<DialogPage> p = pages(1);
    p[0].draw = draw_scaled;
    queue({button});
    run(w, p);
    EXPECT_DOUBLE_EQ(closing.share_seen, 0.35) << button;
    EXPECT_EQ(closing.count_seen, 7) << button;
    EXPECT_DOUBLE_EQ(closing.share, 0.35) << button;
  }
}

TEST_F(Wizard, ADraggedWizardMakesTheNextOneOpenWhereItWasLeftCountedOnce) {
  // The user drags the sheet by (40, -20), is refused once on confirmation, then cancels.
  WizardDialog w = wizard(0);
  w.confirm_check = [] { return seen.confirm_refusals++ == 0 ? 1 : 0; };
  std::vector<DialogPage> p = pages(1);
  p[0].draw = [](int, int) {
    draw_page(0);
    if (int* dx = Drawing_State().dx) *dx = 40;
    if (int* dy = Drawing_State().dy) *dy = -20;
  };
  queue({"button 200", "button 100"});
  EXPECT_EQ(run(w, p), 0);
  w = wizard(0);
  p = pages(1);
  queue({"button 100"});
  EXPECT_EQ(run(w, p), 0);
  EXPECT_EQ(seen.origin_x, 317 + 40);
  EXPECT_EQ(seen.origin_y, 187 - 20);
}

TEST_F(Wizard, NoPagesShowNothingAndOnePageRunsAlone) {
  WizardDialog w = wizard(0);
  EXPECT_EQ(Run_Wizard_Dialog(&w, 0, nullptr), 0);
  EXPECT_EQ(Dialog_Depth(), 0);
  std::vector<DialogPage> p = pages(1);
  w.pending_code = 200;
  EXPECT_EQ(Run_Wizard_Page(&w, p.data()), 1);
  EXPECT_EQ(seen.drawn, (std::vector<int>{0}));
}

void draw_factors(int area, int) {
  Select_Drawing_Area(area);
  static const int on = 1;
  static double gamma = 1.35;
  draw_page(0);
  Draw_Text(20, 30, "ständige Einwirkungen"_cp, &on);
  Draw_Value_Box(200, 30, &gamma, 1, 6, 2, &on);
}

void status_text(char* buffer) { std::strcpy(buffer, "DIN 1054"); }

TEST_F(Wizard, ATwoPageWizardShowsItsTabsPageAndButtons) {
  WizardDialog w = wizard(0);
  w.content_height = 200;
  std::strcpy(w.help_key, "BEIWERTE");
  w.status = status_text;
  std::vector<DialogPage> p = pages(2);
  std::strcpy(p[0].title, "Einwirkung");
  std::strcpy(p[1].title, "Widerstand");
  p[0].draw = draw_factors;
  const std::string shot = dram_ + "/wizard.png";
  queue({("shot " + shot).c_str()});
  EXPECT_EQ(run(w, p), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::vector<std::string> texts;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) texts.push_back(t.text);
  for (const char* wanted : {"Einwirkung", "Widerstand", "DIN 1054", "  1.35"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
}

}  // namespace
