// Formatting of the print-list writers' printf-style arguments into texts.
//
// The writers take a caller's format and arguments; these helpers turn them into a text
// that the writers then only ever write with "%s", so no formatted text is used as a
// format again. Owns no state.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

// The whole formatted text into *out; false when the format cannot be applied.
bool Format_Text_V(std::string* out, const char* format, va_list args);

// The formatted text cut to at most max characters (the writers' line limit).
std::string Format_Cut_V(int max, const char* format, va_list args);

// The text with the minus of every number that shows only zeros taken off ("-0.00" of a
// value that rounds to zero is written "0.00"): a number is a run of digits and points
// after a minus that follows no letter, digit or point. The text itself when it has none
// (the common case, without a copy); else the changed copy in *room.
std::string_view Without_Minus_Zero(std::string_view text, std::string* room);
