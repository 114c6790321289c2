// Numbers read from the program's text files, a line at a time or across lines.
//
// Integers take the forms of the run time's "%i": decimal, hexadecimal with 0x, octal with
// a leading 0. Values that are not found are set to 0. A line is read whole, whatever its
// length; only its first 199 characters are looked at. No module state.
#pragma once

#include <cstdio>

// One line, up to n numbers from its start; 1 when a line was read (also for n <= 0), 0 at
// the end of the file or without a file (all n values then 0).
int Read_Line_Doubles(std::FILE* file, double* values, int n);
int Read_Line_Ints(std::FILE* file, int* values, int n);
// One line, up to n ints from its start, for fields that a damaged file must not turn into
// 0 unnoticed: 1 when a line was read and each of its first n words is a whole integer
// within the range of int (a line that ends early leaves the rest 0); 0 at the end of the
// file, without a file, for n <= 0, or when a word is anything else ("nan", "inf", "1.5");
// then the file stands where the line was begun, so that a reader's error names this line.
int Read_Line_Whole_Ints(std::FILE* file, int* values, int n);

// One decimal integer after white space, across lines; 1 when its word is a whole integer
// within the range of int, 0 otherwise ("nan", "1.5": the word's rest stays in the file).
int Read_Whole_Int(std::FILE* file, int* value);

// Up to n numbers across lines, stopping at the first that cannot be read; returns how
// many were read (0 without a file, values or n <= 0).
int Read_Doubles(std::FILE* file, double* values, int n);
int Read_Ints(std::FILE* file, int* values, int n);
