// The member option sheet "Stabbezogene Bemessungsoptionen": a host application lets the
// user edit the design options of one reinforced-concrete member, one register a code, and
// confirm all of them, confirm selected groups (copy_selection.h), break off, or exchange
// them with named sets (option_sets.h). The sheet edits the page state (page_state.h): it
// loads it from the record when it opens and stores it back on a confirmation. The wall
// program edits its options through its own check settings and never opens this sheet.
//
// Module state (option_sheet.cpp): the sheet centre, its title, the register chosen last
// and the scroll origin of the page when the sheet last closed, all kept between openings.
// Reset_Option_Sheet (tests).
#pragma once

struct Bemessungsoptionen;

// 0 when the user broke off (the record unchanged), 1 after a confirmation, 2 after the
// button that confirms and goes on to the material sheet. After 1 or 2 the record holds the
// stored page state and its copy_mask the mask used (0 for a full confirmation).
int Edit_Stab_Bemessungsoptionen(Bemessungsoptionen* record, int kind);

// Takes a title of at most 79 characters; a longer one leaves the title as it is.
void Set_Option_Sheet_Title(const char* title);
const char* Option_Sheet_Title();

void Reset_Option_Sheet();
