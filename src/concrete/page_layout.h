// The layout values that every member option page reads: the page width, half of it, the
// gap between the two columns and the origin of the first row. A host application may
// widen the pages (Set_Option_Page_Width) and move them (Set_Option_Page_Origin).
//
// Module state (page_layout.cpp): the five values, 450, 225, 220, 12 and 20 at the start;
// Reset_Page_Layout (tests).
#pragma once

int Page_Width();
int Page_Half_Width();
int Page_Column_Gap();
int Page_Origin_X();
int Page_Origin_Y();

// The width counts only above 450; half width and column gap always follow it.
void Set_Option_Page_Width(int width);
void Set_Option_Page_Origin(int x, int y);

void Reset_Page_Layout();
