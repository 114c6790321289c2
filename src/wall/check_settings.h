// The dialog "Nachweiseinstellungen" behind the main sheet's button 20: which design checks
// the stage calculation makes for the wall, with their materials and parameters. Its pages
// follow the wall kind: one page "Bemessungsangaben" for sheet-pile and for soldier-pile
// walls; for bored-pile walls the page "Nachweis" and the design-option pages of the
// concrete piles (with the page "Primärpfahl" for secant piles).
//
// The check flag word of each wall kind holds one bit per check: 0 steel of the wall, 1 and
// 2 set by the sheet-pile page, 3 vertical component of the support force, 4 earth
// resistance, 5 deformations, 6 deep slip joint, 7 sinking. The pages edit a working copy;
// only a confirmed dialog writes it back (the design-option record included).
//
// Module state (check_settings.cpp): the working copy of the open dialog, null otherwise.
#pragma once

struct ComponentData;

// Bits of the check flag words.
inline constexpr int kCheckSteel = 1 << 0;
inline constexpr int kCheckVertical = 1 << 3;
inline constexpr int kCheckEarthResistance = 1 << 4;
inline constexpr int kCheckDeformation = 1 << 5;
inline constexpr int kCheckSlipJoint = 1 << 6;
inline constexpr int kCheckSinking = 1 << 7;

// 1 when confirmed, 0 when cancelled (nothing changed) or for a wall kind without pages; 1
// also when cancelled after the load structure was edited from the dialog (that edit is kept).
int Edit_Nachweiseinstellungen(ComponentData* component);
