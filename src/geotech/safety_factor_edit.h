// The pages of the safety-factor dialog: the action and resistance tables of the DIN 1054
// sets of the editions 2010 and 2021, 2005, and the page of the global safety factors of
// 1976. Each draws into the view area that the caller has made the current drawing target
// (Select_Drawing_Area; the area argument is not used) with its top left corner at (x, y)
// and returns the height it used (the y of its last line minus y; the page of 1976 its
// fixed height, 323).
//
// Every factor is a number field bound to the set's double, so the set is edited in place;
// a value that differs from the edition's standard (exact comparison) is red. The link
// ">> Standardwerte wieder herstellen <<" is blue and active while the side is not standard
// (two-decimal test), grey and inactive otherwise; a click stores a restore request that the
// next drawing serves (every drawing clears the request).
//
// Module state (safety_factor_edit.cpp): the restore requests of the six pages with a link
// (actions and resistances of 2010, of 2021 and of 2005);
// Reset_Safety_Factor_Edit clears them (tests).
#pragma once

struct Sicherheitsbeiwerte1976;
struct Sicherheitsbeiwerte2005;
struct Sicherheitsbeiwerte2010;

int Edit_Sicherheitsbeiwerte_2010_Einwirkungen(int area, int x, int y, Sicherheitsbeiwerte2010* set);
int Edit_Sicherheitsbeiwerte_2010_Widerstaende(int area, int x, int y, Sicherheitsbeiwerte2010* set);
int Edit_Sicherheitsbeiwerte_2021_Einwirkungen(int area, int x, int y, Sicherheitsbeiwerte2010* set);
int Edit_Sicherheitsbeiwerte_2021_Widerstaende(int area, int x, int y, Sicherheitsbeiwerte2010* set);
int Edit_Sicherheitsbeiwerte_2005_Einwirkungen(int area, int x, int y, Sicherheitsbeiwerte2005* set);
int Edit_Sicherheitsbeiwerte_2005_Widerstaende(int area, int x, int y, Sicherheitsbeiwerte2005* set);
int Edit_Sicherheitsbeiwerte_1976(int area, int x, int y, Sicherheitsbeiwerte1976* set);

// The text of the restore link.
inline constexpr const char* kRestoreLink = ">> Standardwerte wieder herstellen <<";

void Reset_Safety_Factor_Edit();
