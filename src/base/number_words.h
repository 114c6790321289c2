// German number words for generated texts ("zwei Hinweise").
//
// Module state: the text buffer of the digits form, valid until the next call.
#pragma once

// "kein", "eine", "zwei" ... "neun" for 0 to 9, other numbers in digits.
const char* Number_Word(int n);
