// Citation slots: the literature source of the earth-pressure formula that ran last.
//
// Every coefficient formula writes the place (section and equation) and the work it was
// taken from into one of seven slots; the callers that build layer results take the slot
// texts into their records (Store_Erddruck_Quelle) right after the formulas have run. The slots are module
// storage, one set per process, empty at start; a slot always holds the citation of the
// formula that wrote it last. Section texts keep at most 100 characters, work texts 130.
//
// A calculation writes the same few dozen citations into hundreds of thousands of records,
// so every text is kept once: the slots and the records point into one store of immutable
// texts that holds each distinct text once and lives as long as the process (it is never
// emptied, so no record's text can dangle). Records copy and drop these pointers freely.
#pragma once

inline constexpr int QUELLE_K0 = 1;   // at-rest coefficient of the soil weight
inline constexpr int QUELLE_KG = 2;   // active or passive coefficient of the soil weight
inline constexpr int QUELLE_KC = 3;   // cohesion coefficient
inline constexpr int QUELLE_K0Q = 4;  // at-rest coefficient of a load
inline constexpr int QUELLE_KQ = 5;   // active or passive coefficient of a load
inline constexpr int QUELLE_6 = 6;    // no formula writes it; copied empty into load results
inline constexpr int QUELLE_KH = 7;   // coefficient of the horizontal part of a load

// Slots outside 1..7 are ignored by the setters and read as empty texts.
void Set_Erddruck_Quelle_Abschnitt(int slot, const char* text);
void Set_Erddruck_Quelle_Werk(int slot, const char* text);
// The slot's texts, from the store (valid for the whole run).
const char* Get_Erddruck_Quelle_Abschnitt(int slot);
const char* Get_Erddruck_Quelle_Werk(int slot);

// Both texts of every slot at once, the section of slot s at 2 (s - 1) and its work after
// it: what a caller keeps to put the slots back as they were.
inline constexpr int ERDDRUCK_QUELLEN_TEXTE = 14;
void Get_Erddruck_Quellen(const char** texte);
// Puts back texts that Get_Erddruck_Quellen gave (texts of the store, cut already).
void Set_Erddruck_Quellen(const char* const* texte);

// The store's copy of the text (the same pointer for equal texts); null for null.
const char* Erddruck_Quelle_Text(const char* text);

// Sets citation pair `pair` (0..4) of a layer result to the slot's two texts (an empty
// slot gives empty texts).
struct ErddruckSchichtErgebnis;
void Store_Erddruck_Quelle(ErddruckSchichtErgebnis* result, int pair, int slot);

void Reset_Erddruck_Quellen_Boden();       // slots 1 and 2
void Reset_Erddruck_Quelle_Kohaesion();    // slot 3
void Reset_Erddruck_Quellen_Last();        // slots 4 to 7
