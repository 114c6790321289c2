// The dialog of the DIN 1054 safety factors: one edition's set viewed and changed on the
// pages of safety_factor_edit.h in a paged wizard. Edition 0 is DIN 1054:1976-11 (one page of
// global safety factors), 1 is 2005-01, 2 is 2010-12, 3 is 2021-04 (pages "Einwirkung" and
// "Widerstand"). The values are edited in place in the caller's records; cancelling
// restores every set passed in from its backup, group flags and row switches included.
//
// Module state (safety_factor_dialog.cpp): the wizard record and its three pages (the kit's
// defaults on the first call only), the set being edited and the backups of one call;
// Reset_Safety_Factor_Dialog drops them (tests).
#pragma once

struct Sicherheitsbeiwerte1976;
struct Sicherheitsbeiwerte2005;
struct Sicherheitsbeiwerte2010;
struct WizardDialog;

// 1 when confirmed ("bestätigen"); 0 when cancelled, or without a dialog when the set of the
// chosen edition was not passed or the edition is outside 0 to 3.
int Edit_Sicherheitsbeiwerte(Sicherheitsbeiwerte1976* set1976, Sicherheitsbeiwerte2005* set2005,
                             Sicherheitsbeiwerte2010* set2010, Sicherheitsbeiwerte2010* set2021,
                             int edition);

// Page callbacks of the dialog kit: select the page's area and draw at (10, 30).
void Draw_Einwirkung_Page(int area, int table);
void Draw_Widerstand_Page(int area, int table);
void Draw_Globale_Sicherheiten_Page(int area, int table);

// The wizard record of the last call (its title, size and help topic; tests).
const WizardDialog& Safety_Factor_Wizard();
// How many times the wizard record was filled with the kit's defaults (tests).
int Safety_Factor_Wizard_Inits();

void Reset_Safety_Factor_Dialog();
