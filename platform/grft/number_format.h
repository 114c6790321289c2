// Graphics and tree library: number formatting and the printed length of marked-up texts.
//
// Owns no state.
#pragma once

// Flags of formatNumber.
inline constexpr int FORMAT_WHOLE_WITHOUT_DECIMALS = 0x10;  // 2.0 is written "2"
inline constexpr int FORMAT_TRIM_ZEROS = 0x20;              // 1.50 is written "1.5"
inline constexpr int FORMAT_NO_PADDING = 0x100;             // no blanks before the number

// Writes value with decimals decimals right-aligned into a field of width characters
// ("%*.*f"), as the flags above change it; other flag bits and digits are accepted without
// effect. A number wider than the field widens it, up to 40 characters; a wider one is
// written in exponent form. Minus zero is written without its sign; a value that is not a
// finite number fills the field with '*'. The buffer must hold max(width, 40) + 1 bytes.
// Returns the length written.
int formatNumber(double value, int flags, int width, int digits, int decimals, char* buffer);

// The text of "%.*f" of a finite value with 0 to 15 decimals: the exact binary value
// rounded half to even, a minus sign for every negative value (also one that rounds to
// zero, and minus zero). Written from `first` without a terminating zero; returns its end.
// `first` must have room for 330 characters.
char* formatFixed(char* first, double value, int decimals);

// The length of a text as printed: the inline mark-up pairs (0xCE and the following byte)
// and inline objects (from 0xCE '{' to 0xCE '}') do not count. 0 for null.
int MT_String_Length(const char* text);
