// The ten EC3 part switches: which parts of the EC3 block the editor pages and the print
// tables show for the running application.
//
// Module state (Annex_State.parts, annex_state.h): the switches; Reset_Annex_State clears them.
#pragma once

inline constexpr int kNadEC3Parts = 10;

enum NadEC3PartPosition {
  kEC3PartGeneral = 0,      // EN 1993-1-1 6.1, γM0 and γM1
  kEC3PartFracture = 1,     // γM2
  kEC3PartShortTitle = 2,   // the shorter 6.1 wording, bolts and welds below γM2
  kEC3PartJoints = 3,       // EN 1993-1-8
  kEC3PartAccidental = 4,   // the accidental design situation
  kEC3PartBuckling = 5,     // 6.3.2.2 and 6.3.2.3, lateral torsional buckling
  kEC3PartPlates = 6,       // EN 1993-1-5
  kEC3PartFatigue = 7,      // EN 1993-1-9
  kEC3PartCraneRunways = 8, // EN 1993-6
  kEC3PartFire = 9,         // EN 1993-1-2
};

extern int (&NadEC3_Part)[kNadEC3Parts];

// From the catalogue's part words of EC3, else from the running application; with the
// show-all-rules flag every switch.
void Set_NAD_EC3_Parts();
