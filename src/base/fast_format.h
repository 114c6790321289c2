// printf-style formatting of the program's own formats, as vsnprintf does it, without the
// C library's cost for the conversions the lists write by the million.
//
// Format_V writes literal text, "%%", and the conversions d i u x c s f g (d i u x f g with
// an optional l) with the flag '-', a width and a precision written as digits itself:
// integers by their decimal (or hex) digits, strings as they stand (a null one as the
// library writes it), f by the exact fixed-point conversion of the number formatting up to
// 15 decimals and by the standard conversion beyond, whose digits are those of "%.*f", and
// g by the standard conversion in its general form, whose text is that of "%.*g". Every other
// format (another flag or conversion, a '*', a precision of an integer) goes to vsnprintf
// whole. The result is what vsnprintf gives, byte for byte, and so is the answer. Owns no
// state.
#pragma once

#include <cstdarg>
#include <cstddef>

// As vsnprintf(out, size, format, args).
int Format_V(char* out, std::size_t size, const char* format, va_list args);

// The text of "%.<precision>g" of the value at first (precision 0 to 60; at most 400 bytes);
// answers its end.
char* Format_General(char* first, double value, int precision);
