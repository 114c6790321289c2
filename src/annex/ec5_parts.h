// The nine EC5 part switches: which groups of the EC5 block the editor and the print list
// show for the running application.
//
// Module state (Annex_State.parts, annex_state.h): the switches; Reset_Annex_State clears them.
#pragma once

inline constexpr int kNadEC5Parts = 9;

enum NadEC5PartPosition {
  kEC5PartGeneral = 0,       // heading of the editor, two-column print layout, glulam buckling
  kEC5PartMaterial = 1,      // γM of solid timber, glulam, accidental, fire
  kEC5PartKmod = 2,          // kmod and the short-term mean
  kEC5PartKdef = 3,          // kdef
  kEC5PartDeflection = 4,    // deflection limits
  kEC5PartCrack = 5,         // crack factor kcr
  kEC5PartServiceability = 6,  // the third serviceability check
  kEC5PartChapters = 7,      // the EN 1995-1-1 chapter table and the German rule switches
  kEC5PartTorsion = 8,       // kshape
};

extern int (&NadEC5_Part)[kNadEC5Parts];

// From the catalogue's part words of EC5, else by the running application (all parts unless
// it is one of the timber applications that use fewer).
void Set_NAD_EC5_Parts();
