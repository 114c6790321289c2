// The modal dialog "Bew.fläche Stabstahl": the user enters bar counts per diameter
// (6 to 28 mm) and sees the area of each row and their sum in cm².
//
// Module state (bar_area_dialog.cpp): the nine counts and the dialog's centre on the
// screen, kept for the program run so that the dialog reopens as it was left;
// Reset_Bar_Area_Dialog forgets them (tests).
#pragma once

// The total area in m² when the user confirms, -1 when he cancels.
double Edit_Bar_Area_Dialog();

void Reset_Bar_Area_Dialog();
