// Token input and output on the program's text files.
//
// Names in the text files are framed by the code page 850 bytes 0xAE and 0xAF (« and »)
// so that they may hold blanks; other texts sit between a pair of delimiter characters.
// Besides the framed texts this module trims and copies texts into bounded buffers, finds
// the line that begins with a keyword, and reads or skips whole lines.
//
// Every reader is bounded by the buffer it is given and by the end of the file; a line
// longer than a buffer is read whole, its rest dropped, so the next read starts on the
// following line. Readers accept LF and CR LF line ends. No module state.
#pragma once

#include <cstdio>
#include <string>

// The frame bytes of a name.
inline constexpr int kQuoteOpen = 0xAE;
inline constexpr int kQuoteClose = 0xAF;
// Read_Quoted keeps at most this many characters (its buffer holds one more).
inline constexpr int kQuotedMax = 99;

// Hands the program's table of standard-library file functions to the window library, so
// that its own writers can work on the program's open files. Once, at start-up.
void Register_Stdio_Table(void);

// Reads past blanks, tabs and line ends; returns the first other character (consumed), or
// EOF.
int Skip_Blanks(std::FILE* file);

// Reads a name framed by « »; at most 99 characters, the buffer holds at least 100 bytes.
// Without an opening « the buffer is empty and the result 0 (that byte is consumed). A
// longer name is cut to 99 characters and the rest of it stays in the file.
int Read_Quoted(std::FILE* file, char* buffer);

// Reads a framed name whole, however long, into `text`; same rules as Read_Quoted
// otherwise. For readers that must keep the file aligned behind the closing ».
int Read_Quoted_Full(std::FILE* file, std::string* text);

// Writes « text » (null = empty); 0 on success, 1 on a write error or a null file.
int Write_Quoted(std::FILE* file, const char* text);

// Reads a text between `open` and `close`, keeping at most size - 1 characters; the rest
// up to `close` is read and dropped. -1 for bad arguments; 0 and an empty buffer when the
// first non-blank character is not `open` (it is consumed).
int Read_Delimited(std::FILE* file, char* buffer, int size, int open, int close);
int Write_Delimited(std::FILE* file, const char* text, int open, int close);

// Flags of Trim_String and Copy_String.
inline constexpr int kTrimLeading = 1;
inline constexpr int kTrimTrailing = 2;
inline constexpr int kPadBlanks = 4;

// Trims white space in place; returns the new length.
int Trim_String(char* text, int flags);
// Copies at most size - 1 characters, then trims and pads as the flags say; returns the
// resulting length.
int Copy_String(const char* source, char* destination, int size, int flags);

// Reads lines (from the start when `rewind` is set) until one begins with the keyword
// (its first 100 characters); the file then stands at the start of the following line.
int Skip_To_Keyword_Line(std::FILE* file, const char* keyword, int rewind);

// Bytes left between the file position and the end (0 when it cannot be told). Readers
// bound the counts they read with it before they allocate.
long Remaining_File_Bytes(std::FILE* file);

// Skips the rest of the current line and its line end; returns '\n' or EOF.
int Skip_Line(std::FILE* file);

// Reads one line without its line end, at most size - 1 characters, the rest of a longer
// line dropped. Returns the characters stored plus one; 0 at the end of the file; -1 for a
// null buffer or a size below 1; a null file gives an empty buffer and 1.
int Read_Line(std::FILE* file, char* buffer, int size);
