// Material categories of the timber library, their grade lists and the display names of a
// material ("Nadelvollholz C24"), as the dialogs offer and the print lists print them.
//
// Category codes: 0 softwood, 1 hardwood, 2 glulam EC, 3 glulam DIN, 4 OSB, 5 gypsum board,
// 6 plywood, 7 particleboard, 8 fibreboard, 9 Fermacell, 10 Kerto-S, 11 Kerto-Q, 12 steel
// plate, 13 veneer lumber, 14 free, 15 none, 16 aluminium plate, 17 laminated beech GL75,
// 18 beech panel, 19 and -11 veneer lumber, -12 wall studs, -13 joists, -999 user-defined.
//
// Module state (timber_lists.cpp): the lists and texts, built once by Init_Holz_Listen and
// kept until the process ends; three static name buffers. Reset_Timber_Lists returns to the
// unbuilt state (tests).
#pragma once

// One entry of a choice list: palette colour and text (code page 850).
struct HolzListenEintrag {
  int colour;
  const char* text;
};

// An entry of a category list: colour, text and the category code.
struct HolzKategorieEintrag {
  int colour;
  const char* text;
  int code;
};

inline constexpr int kHolzArtPuffer = 20;       // entry buffers of the fastener kind list
inline constexpr int kHolzMassPuffer = 50;      // buffers of each size-text array
inline constexpr int kHolzPufferLaenge = 50;    // characters of each buffer, with the NUL

// Builds everything on the first call; 1.
int Init_Holz_Listen();

// The list of a list code (0..12, 14..19, -1..-5, -11..-13; see timber_lists.cpp): sets
// the colour of every entry of every list first (lists 14 and 15 keep colour 0, the third
// entry of list -5 is grey), then gives the entries with width and count. Null with width
// and count untouched for a code without a list.
HolzListenEintrag* Get_Holz_Klassenliste(int list, int* width, int* count, int colour);

// The display name, in a static buffer overwritten by the next call.
const char* Get_Holz_Materialname(int category, int grade);
// As Get_Holz_Materialname; for category 14 or -999, or grade -999, the name of the
// user material record (the NUL-terminated text behind its first 32-bit int) followed by
// " (benutzerdefiniert)"; null without a record. A second static buffer.
const char* Get_Holz_Materialname_Ext(int category, int grade, const void* user_record);
// The grade name alone, in a third static buffer.
const char* Get_Holz_Klassenname(int category, int grade);

HolzKategorieEintrag* Get_Platten_Kategorieliste(int* width, int* count, int colour);
HolzKategorieEintrag* Get_Beplankung_Kategorieliste(int* width, int* count, int colour);

// The buffers that Init_Holz_Listen provides for the fastener kind list (0..19) and for the
// diameter and length texts of the fastener size tables (array 0..2, index 0..49).
char* Holz_Art_Puffer(int index);
char* Holz_Mass_Puffer(int array, int index);

void Reset_Timber_Lists();
