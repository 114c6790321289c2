// Small text tools of generated texts and files: the enumeration ("1 bis 5, 7 und 9"), the
// trailing date-like token of a text ("Stand 12.3-abcd"), the replacement of a pattern in
// a text file, and a trimmer of trailing blanks.
//
// Module state (tool_texts.cpp): the one enumeration text, valid until the next call of
// the enumeration family. Reset_Tool_Texts empties it.
#pragma once

void List_Reset();
// Appends the text (or the number in digits) and ", ".
void List_Add(const char* text);
void List_Add_Int(int number);
// When items exist, the trailing ", " becomes " und "; then the text (number) is appended.
void List_Add_Last(const char* text);
void List_Add_Last_Int(int number);
const char* List_Text();
// The enumeration of ascending numbers: runs of consecutive numbers as "a bis b" (two
// included), the items joined by ", " and the last by " und ".
const char* List_Of_Numbers(int n, const int* numbers);

// The last blank-separated word of the text read as number, separator, number, separator
// and up to 4 characters; absent numbers are 0, an absent text part "???". `text_part`
// holds 5 bytes.
void Parse_Trailing_Token(const char* text, int* first, int* second, char* text_part);
// Second numbers, then first numbers, then the text parts: 1 when a is greater, -1 when
// smaller, else the text comparison.
int Compare_Trailing_Tokens(const char* a, const char* b);

// Replaces every occurrence of the pattern in every line of the file by the replacement;
// returns the number of replacements. The copy "_<name>" in the file's own directory is
// written whole and checked, then renamed over the file; a failure leaves the file as it
// was and returns 0.
int Replace_In_File(const char* path, const char* pattern, const char* replacement);

// Walks back over line feeds and blanks; blanks become zero bytes, line feeds stay. The
// index of the last character that is neither, -1 when none.
int Trim_Right(char* text);

void Reset_Tool_Texts();
