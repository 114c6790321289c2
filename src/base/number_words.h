// German number words for generated texts ("zwei Hinweise", "einundzwanzig").
//
// All words are lower case and joined without blanks, in the program's own spellings
// ("dreissig", "sechszehn"). `flag` set: a final 1 is "eins" (counting), else "ein" (before
// a noun). A number outside a function's range gives "-Fehler-".
//
// Module state: one text buffer per family (digits; below 1000; below a million; the full
// range), each valid until the next call of that family. Reset_Number_Words empties them.
#pragma once

// "kein", "eine", "zwei" ... "neun" for 0 to 9, other numbers in digits.
const char* Number_Word(int n);

const char* Number_Word_Below_20(int n, int flag);   // 1 to 19
const char* Tens_Word(int n);                         // the tens of 20 to 99
const char* Number_Word_Below_100(int n, int flag);  // 1 to 99
const char* Number_Word_Below_1000(int n, int flag);
const char* Number_Word_Below_Million(int n);
const char* Number_Word_Below_Billion(int n);
const char* Number_Word_Full(unsigned n);
const char* Number_Word_Or_Null(unsigned n);  // "Null" for 0

void Reset_Number_Words();
