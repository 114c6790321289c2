// Notation list and literature register of a print list.
//
// The notation list collects the symbols of a list's formulas with their meanings and
// prints them as packed lines ("symbol - meaning" entries side by side) or as a two-column
// table. The literature register collects the standards and textbooks a list cites,
// numbered from 1 in the order of registration, and prints them under the title
// "Literatur und Normen:". List writers reset both at the start of a list.
//
// State (one per process): up to 75 notation entries and 20 literature texts; further
// entries are refused. Oli_Reset_Symbols and Oli_Reset_Literatur empty them.
#pragma once

#include <cstdio>

void Oli_Reset_Symbols();
// Registers a symbol with its meaning; symbol and meaning are formats that the arguments
// fill, in this order (the symbol is the program's literal, e.g. "A\xCE\\b"). Returns the
// length of the entry text, or 0 when the symbol is already registered (its new meaning is
// dropped) or the list is full.
int Oli_Add_Symbol(const char* symbol, const char* meaning_format, ...);
// The symbol format filled with the one argument is the symbol; the meaning format is filled
// with the same argument. The filled symbol is taken as text, never as a format.
int Oli_Add_Symbol_Value(const char* symbol_format, const char* meaning_format, ...);
// The literature text is registered (Oli_Add_Literatur) and its number fills the meaning
// format ("nach [%d]"); the symbol is taken as text. The Value form makes the symbol from its
// format and the int argument. The entry's length, or 0 as for Oli_Add_Symbol.
int Oli_Add_Symbol_Literatur(const char* symbol, const char* meaning_format, const char* text);
int Oli_Add_Symbol_Literatur_Value(const char* symbol_format, const char* meaning_format,
                                   int value, const char* text);
int Oli_Symbol_Count();
// Remembers the count; going back drops the entries registered since (a passage taken back).
void Oli_Mark_Symbols();
void Oli_Back_To_Symbol_Mark();
// Drops the last n entries (all when there are fewer).
void Oli_Drop_Symbols(int n);
// Packed lines of entries; returns the number of lines written, 0 for a null file.
int Oli_Print_Symbols(std::FILE* file);
// Symbols and meanings (as registered, without the arguments) in two tab columns.
int Oli_Print_Symbol_Table(std::FILE* file);

void Oli_Reset_Literatur();
// The number of the text in the register; a new text is added (cut to 200 characters).
// 0 when the register is full.
int Oli_Add_Literatur(const char* text);
void Oli_Print_Literatur(std::FILE* file);
