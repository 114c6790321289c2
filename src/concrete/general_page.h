// The general option page of a reinforced-concrete member: whether it is designed, the
// maximum reinforcement ratio, the arrangement, axis distances, basic reinforcement,
// stirrups, effective plate width, spiral or transverse reinforcement and a picture of the
// section. The page edits the page state (page_state.h), never a record; it is built anew
// after every event, top to bottom from the page origin (page_layout.h).
//
// Section kinds: 1 T-beam with the plate below, 2 with the plate above, 3 rectangle,
// 4 circle (the wall's piles), 5 circular ring, 6 double-T.
//
// Module state (general_page.cpp): the activity flags of the beam fields that the
// arrangement leaves free; they hold no value beyond one build of the page.
#pragma once

// Builds the page into the view area `slot`; 0 with nothing drawn for the applications
// 33, 35 and 84, else 1.
int Draw_General_Option_Page(int slot, int kind);

// Change callbacks of number fields: each may correct the value just typed.
void Clamp_Non_Negative(int value, double* number);  // below 0: 0
void Clamp_Unit_Range(int value, double* number);    // into 0 .. 1
void Clamp_Tenth_To_One(int value, double* number);  // into 0.1 .. 1
void Clamp_Non_Positive(int value, double* number);  // above 0: 0
