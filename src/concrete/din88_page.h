// The check page "Nachweise nach DIN 1045 (7.88)" of a member: concrete grade and steels,
// bending, shear, crack and fatigue checks of the old German concrete code. The page edits
// the page state (page_state.h), never a record, and is built anew after every event, top to
// bottom from the page origin (page_layout.h). The wall program never shows it; the member
// option sheet of other hosts does.
//
// Module state (din88_page.cpp): the choice lists of the last build and the activity flags
// of its fields; they hold no value beyond one build. Reset_Din88_Page (tests).
#pragma once

// Builds the page into the view area `slot` for the section kind (3: rectangle, 4 and 5:
// circle and ring): 1. With design_member 0 the area is only cleared: 0.
int Draw_DIN1045_Check_Page(int slot, int kind);

void Reset_Din88_Page();
