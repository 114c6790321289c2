// The design page "Bemessung" of a member designed after DIN 1045-1 or DIN-Fb 102, and its
// Eurocode 2 twin: the material block (concrete class, density, user-defined concrete and
// steel), creep and shrinkage, the exposure classes and the sections of every check. Each
// page edits its own code block of the page state (page_state.h) and is built anew after
// every event; values the page derives (density of the class, E_cm after a click on its
// button, computed creep and shrinkage) are written into the page state while it is built.
// The two pages share one builder: they differ in the standard they cite, the material
// code of their formulas and a few items (the EC 2 page has no reduction coefficient and no
// fire protection of walls), and each keeps its own lists and activity flags so that both
// can be shown side by side.
//
// The page varies with the application number the host reports (the wall program is 81)
// and with three module switches that only other hosts change.
//
// Module state (din_page.cpp): the switches (edition level 0, creep section 1, exposure
// section 0), the word of the calculator button clicked last, the choice lists of the
// last build and the activity flags of its fields. Reset_Din_Page (tests).
#pragma once

// The conditions every section of the page asks, derived once per build.
struct DinPageVariant {
  int app;        // application number after the replacements (114, 115 -> 104, 105; 35 -> 33)
  bool bridge;    // DIN-Fb 102 (the applications 114 and 115)
  int code;       // list code of the concrete and steel lists
  bool slab;      // slab mode, the lattice-girder switch of the steel lists
  bool b500_note;
  bool p, q, r, u;
};

DinPageVariant Din_Page_Variant(int application, int member_type, int edition_level);

// Builds the page into the view area `slot` for the member type (the wall passes 4).
void Build_Bemessungsoptionen_Page(int slot, int member_type);
// The same page for a member designed after EN 1992 (bridge applications: its bridge part).
void Build_Bemessungsoptionen_Page_EC2(int slot, int member_type);

int Stb_Edition_Level();
int Stb_Show_Creep();
int Stb_Show_Exposure();
void Set_Stb_Edition_Level(int level);
void Set_Stb_Show_Creep(int on);
void Set_Stb_Show_Exposure(int on);

// Values of the calculator buttons (the word of the button clicked last; 0: none).
inline constexpr int kCalcEcmButton = 1;
inline constexpr int kCalcFctmButton = 2;
int* Din_Page_Clicked_Button();

void Reset_Din_Page();
