// Text blocks: free texts of any length, line breaks included, inside the program's
// line-oriented text files.
//
// A block is the header "TXB<length>" and a line feed, then, for a length above 0, the
// text in pieces of at most 100 characters, each between « and » (0xAE, 0xAF) on a line of
// its own, with every line feed of the text written as the byte 0x01. The length counts
// the text's bytes. The bytes 0x01 and 0xAF cannot be carried: 0x01 reads back as a line
// feed and 0xAF ends a piece.
//
// Texts returned by Read_Text_Block and New_Text_Copy are malloc'ed and owned by the
// caller (release with Free_Text_Block or free). No module state.
#pragma once

#include <cstddef>
#include <cstdio>

// Writes the block of `text` (null = empty); 0 on success, 1 on a write error or a null
// file.
int Write_Text_Block(std::FILE* file, const char* text);
// Reads the block at the file's position; null when no block is there, its length is
// negative or memory runs out. "TXB0" is the empty text, so an empty text is written and read
// back the same. Never holds more than the announced length; a block that ends early gives
// the text read so far.
char* Read_Text_Block(std::FILE* file);
// Frees a text of Read_Text_Block; returns null for the caller to assign.
char* Free_Text_Block(char* text);
// A new zeroed buffer of n + 1 bytes with at most the first n characters of the text, or a
// single line feed for a null text; null when memory runs out.
char* New_Text_Copy(const char* text, int n);
// strlen + 1, or 0 for null.
std::size_t Text_Storage_Size(const char* text);
