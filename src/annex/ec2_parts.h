// The 33 EC2 part switches: which groups of the EC2 block the editor page and the print
// list show for the running application.
//
// Switch 30 says the application designs buildings (EN 1992-1-1 rules), 31 bridges
// (the EN 1992-2 section), 27 fire (the EN 1992-1-2 section); the other positions name
// groups of clauses (kNadEC2Part* below).
//
// Module state (Annex_State.parts, annex_state.h): the switches; Reset_Annex_State clears them.
#pragma once

inline constexpr int kNadEC2Parts = 33;

// Positions of the switches.
enum NadEC2PartPosition {
  kEC2PartFactors = 0,         // 2.4.2.4 partial factors
  kEC2PartSituations = 1,      // fatigue, earthquake, accidental rows; 5.10.9 post-tensioning
  kEC2PartAlphaCc = 2,         // 3.1.6 α_cc; 7.2 stress limits of bridges
  kEC2PartAlphaCt = 3,         // 3.1.6 α_ct
  kEC2PartLightweight = 4,     // 11.3.5
  kEC2PartPlain = 5,           // 12.3.1
  kEC2PartCover = 6,           // 4.4.1.2, 4.4.1.3
  kEC2PartRedistribution = 7,  // 5.5
  kEC2PartSlenderness = 8,     // 5.8.3.1
  kEC2PartGammaCe = 9,         // 5.8.6
  kEC2PartShear = 10,          // 6.2.2 and the shear group up to 6.2.5
  kEC2PartTorsion = 11,        // 6.3.2(4)
  kEC2PartTorsionLight = 12,   // ν_l for torsion
  kEC2PartPlainShear = 13,     // 12.6.3
  kEC2PartShearLight = 14,     // 11.6.1, 11.6.2
  kEC2PartFlanges = 15,        // 6.2.4
  kEC2PartJoints = 16,         // 6.2.5
  kEC2PartFatigue = 17,        // 6.8.4, 6.8.7
  kEC2PartCracks = 18,         // 7.3.4
  kEC2PartDeflection = 19,     // 7.4.2
  kEC2PartSpacing = 20,        // 8.2
  kEC2PartBeamMinimum = 21,    // 9.2.1.1
  kEC2PartBeta1 = 22,          // 9.2.1.2
  kEC2PartBeta2 = 23,          // 9.2.1.4
  kEC2PartShearMinimum = 24,   // 9.2.2
  kEC2PartColumns = 25,        // 9.5.2
  kEC2PartWalls = 26,          // 9.6.2
  kEC2PartFire = 27,           // EN 1992-1-2
  kEC2PartFireColumns = 28,    // EN 1992-1-2 6.4.2.1
  kEC2PartFireBeams = 29,      // EN 1992-1-2 6.4.2.2
  kEC2PartBuildings = 30,      // EN 1992-1-1 rules
  kEC2PartBridges = 31,        // EN 1992-2
  kEC2PartImperfection = 32,   // 5.2
};

// The switches, set by Set_NAD_EC2_Parts before every page and print list.
extern int (&NadEC2_Part)[kNadEC2Parts];

// Sets the switches from the catalogue's part words of EC2, else from the running
// application; with the show-all-rules flag every switch. Returns 1 with the flag, else 0
// (with part words: whether the last part, 32, is shown).
int Set_NAD_EC2_Parts();
