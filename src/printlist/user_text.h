// User texts in print lists and figures.
//
// A print list is line-oriented and names texts between the bytes 0xAE and 0xAF, so a
// text typed by the user must carry neither a line break nor those bytes. Owns no state.
#pragma once

#include <string>
#include <string_view>

// The text with CR and LF replaced by blanks and 0xAE, 0xAF by '<' and '>'.
std::string Oli_User_Text(std::string_view text);
// The same replacements in the characters [begin, end).
void Oli_User_Text_In_Place(char* begin, char* end);
