// Grade lists: the choice lists of concrete grades ("Betongüte") and reinforcing-steel
// grades ("Stahlgüte") that the grade pickers show, with a colour, flags and a code per
// entry and separators that can never be chosen.
//
// A list is made once by its host and freed with Free_Grade_List; its ChoiceList points
// into the list's own arrays, so the list must not be copied and must outlive every page
// that shows it. Entry codes are what hosts store: the old grades 0 to 4, the normal
// concrete classes 5 to 19, the lightweight classes 5 to 15 again (told apart by the flag
// kGradeLightweight) and the free definition 20; the steels 0 to 5 with "frei" 5. A
// separator has the code -1.
//
// Owns no module state. Colours are palette indices taken when the list is made.
#pragma once

#include <vector>

#include "dialogkit/value_box.h"

// Entry flags.
inline constexpr int kGradeOld = 1;              // grades of the old concrete code
inline constexpr int kGradeLightweight = 2;      // lightweight concrete
inline constexpr int kGradeFreeConcrete = 4;     // "frei" in the concrete list
inline constexpr int kGradePlainSteel = 0x10;    // the steels of the old code
inline constexpr int kGradeFreeSteel = 32;       // "frei" in the steel list
inline constexpr int kGradeSeparator = kChoiceNotSelectable;

inline constexpr int kConcreteFreeCode = 20;
inline constexpr int kSteelFreeCode = 5;

struct GradeList {
  int extended = 0;
  int second = 0;  // bit 3 of the concrete list's options: the pickers add the factor alpha
  int count = 0;
  int text_length = 0;  // the stride of the texts, the end byte included
  std::vector<char> texts;
  std::vector<int> colours;
  std::vector<int> flags;
  std::vector<int> codes;
  ChoiceList choice{};  // over the arrays above, as Draw_Choice_Box_List reads it

  GradeList() = default;
  GradeList(const GradeList&) = delete;
  GradeList& operator=(const GradeList&) = delete;
};

// Options: bit 0 the old grades B15 ... B55, bit 1 the lightweight classes, bit 2 "frei",
// bit 3 the second flag. Not extended, the list holds the old grades only.
GradeList* Make_Concrete_Grade_List(int extended, int options);
// Kind 0: the three old steels only; 1: with "BSt 500 (A)", "BSt 500 (B)" and "frei";
// 2: the same with "B500A" and "B500B".
GradeList* Make_Steel_Grade_List(int kind);
void Free_Grade_List(GradeList* list);

// The first entry with the code (and, for a mask other than 0, a flag in the mask);
// 0 when none matches.
int Find_Grade_Entry(const GradeList* list, int code, int mask);
// The code and flags of the entry; a separator gives those of the nearest entry above it,
// an index outside the list the code -1 and the flags 0. flags may be null.
void Grade_Of_Entry(const GradeList* list, int index, int* code, int* flags);
