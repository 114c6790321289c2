// The paged wizard dialog: the pages and dialog levels of the settings dialog, described
// by a WizardDialog record that chooses the button layout and sheet kind, the margins, the
// tab row, and callbacks into every step (sheet built, each pass, page changes, buttons,
// confirmation, cancel, close). It shows the notice window of the message channels and
// the dialog of the partial safety factors.
//
// Module state (wizard.cpp): the cancel, finish and redraw requests that callbacks set
// during a pass, and whether the mouse is put on the default button at opening. The
// remembered centre of all wizard dialogs lives with the dialog levels. Sheet codes: 100
// cancels, 200 confirms, 1000 + i chooses page i, 2000 + i is a click in page i's area.
#pragma once

#include "dialogkit/dialog_level.h"

inline constexpr int kWizardCancel = 100;
inline constexpr int kWizardConfirm = 200;

// Modes: 0, 5, 7 and others "abbrechen" / "Hilfe" / "bestätigen" (no "bestätigen" in 7,
// "bestätigen" the default button in 5); 1 the one text button "Weiter      " (cancel);
// 2 no buttons; 3 "Weiter      " (confirm); 4 the whole screen without frame or buttons;
// 6 "bestätigen" only; 8 the whole screen cleared, "Weiter      " (confirm).
struct WizardDialog {
  int mode = 0;
  int element_reserve = 40;  // the sheet holds 100 + 5 n + this many elements
  char title[100] = {};
  int content_height = 150;  // of the page area, limited by the screen
  int content_width = 200;
  int top = 8, bottom = 8, left = 8, right = 8;
  int tab_row_height = 0;  // with several pages; <= 0: 30
  int tab_width = 0;       // <= 0: shared out over the visible pages
  char tab_picture[100] = {};  // drawn over the tab row instead of the labels
  char help_key[52] = {};      // empty: no help button
  void (*status)(char* buffer) = nullptr;  // fills a zeroed 200-byte buffer every pass
  void (*sheet)(int x1, int y1, int x2, int y2) = nullptr;  // once, after the buttons
  int (*button)(int code) = nullptr;  // codes other than cancel and confirm; non-zero: done
  int (*confirm_check)(void) = nullptr;  // non-zero keeps the dialog open
  int (*cancel_check)(void) = nullptr;   // non-zero keeps the dialog open
  int (*page_change)(int from, int to) = nullptr;  // non-zero goes back to the old page
  void (*pass)(int page) = nullptr;  // every pass, before the page is built
  void (*close)(void) = nullptr;     // before the sheet is released
  int first_page = -1;    // negative: page 0; receives the last current page on close
  int pending_code = -1;  // >= 0: taken once instead of the next sheet code
};

// The defaults above; returns the record.
WizardDialog* Init_Wizard_Dialog(WizardDialog* wizard);
// Shows n pages (page active -2: hidden, no tab and no area); 1 when confirmed and the
// checks passed, 0 when cancelled or n < 1.
int Run_Wizard_Dialog(WizardDialog* wizard, int n, DialogPage* pages);
// The same dialog for exactly one page.
int Run_Wizard_Page(WizardDialog* wizard, DialogPage* page);

// Requests of the callbacks, served after the current code: cancel (as code 100) and
// finish (as code 200); a redraw request builds the current page once more in this pass.
void Request_Dialog_Cancel(void);
void Request_Dialog_Finish(void);
void Request_Page_Redraw(void);
// Whether the mouse is put on the default button when a wizard opens (on at start).
void Set_Default_Button_Mouse(int flag);
void Default_Button_Mouse_On(void);
void Default_Button_Mouse_Off(void);

// The start state (for tests).
void Wizard_Reset(void);
