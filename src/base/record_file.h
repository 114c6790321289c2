// Versioned record files: libraries of records stored as text, the file opened by its
// data version, every record by its structure version, and each field written and read by
// a one-letter type code:
//   'c' one character " %c "            'i' an integer " %d "
//   'd' a double " %e "                  's' one word without blanks " %s "
//   't' a text of at most 255 characters, blanks stored as the byte 0x8C, the empty text
//       as the marker "!§$%&/()=?" (Windows-1252 bytes 21 A7 24 25 26 2F 28 29 3D 3F)
// and the counted text " %d " length, that many bytes of any kind, a line feed.
// Version lines are " %lf  # Datenversionsnummer" and " %lf # Strukturversionsnummer".
//
// A reader passes each field the version in which it first appeared: when the record is
// older, nothing is read and the field takes its default, so a newer program reads older
// files. A file or record newer than the program is refused with the box "Alte
// Programmversion -> kann Daten nicht lesen!" and the result 2. Between any two fields
// the readers skip blanks, line ends and comment lines (a '#' up to the end of its line).
//
// State (one per process): the current input and output file, and the version stack of
// the file being read: entry 0 its data version, then the structure versions of the
// records being read, innermost last, at most 19 of them. The layer never opens or closes
// a file. Results: 0 success, 1 a read or write error (or an unknown letter), 2 too new.
//
// Every reader is bounded: text fields by the caller's buffer (a longer word fails the
// read), the counted text by the end of the file (a length beyond it fails the read). A
// word that runs into the end of the file was cut off and fails the read too. Every
// number read ('d' fields and versions) is finite: "nan", "inf" and a number beyond the
// range of a double ("1e999") fail the read like any word that is not a number.
#pragma once

#include <cstddef>
#include <cstdio>

// Depth of the version stack: the data version and 19 nested records.
inline constexpr int kDFileVersions = 20;
// Longest text a 't' field holds.
inline constexpr int kDFileTextMax = 255;

// Reading --------------------------------------------------------------------------------

// Makes the file current and reads its data version: 0, 1 on a read error, -1 when the
// file holds -1 (no version), 2 when it is newer than the program's (after the box).
int DFile_Read_Begin(std::FILE* file, double program_version);
// Pushes the next record's structure version: 0, 1 on a read error, 2 when it is newer
// than the program's (after the box); either way DFile_End_Struct pops it. Records nested
// deeper than 19 push nothing and give 1.
int DFile_Read_Struct_Version(double program_version);
void DFile_End_Struct();
double DFile_Current_Version();
void DFile_Set_Current_Version(double version);

// One field into the destination: 'c' a char, 'd' a double, 'i' an int, 's' and 't' a
// text buffer of `size` bytes (without a size they read nothing and give 1; a word that
// does not fit gives 1 and an empty text). When the record is older than `since`
// (compared exactly) nothing is read: texts become empty, 'd' takes the default, 'i' the
// default rounded half away from zero.
int DFile_Read_Field(void* destination, int type, double since, double fallback,
                     std::size_t size = 0);
// A 't' field into a buffer of `size` bytes when the record's version less `since`,
// rounded to 2 decimals, is not negative; otherwise the default (null: the empty text).
int DFile_Read_Text_Default(char* destination, double since, const char* fallback,
                            std::size_t size);
// A counted text into a new tracked block held through *text (whatever it held before is
// released); a length of 0 or less leaves it null. From a record older than the field
// (rounded as above): a copy of the default, or null. 1 when the length cannot be read or
// the file ends before the text does.
int DFile_Read_Counted_Text(char** text, double since, const char* fallback);
// One integer of the current record, or 1 on a read error.
int DFile_Read_Int();
int DFile_Read_Int_Since(double since, double fallback);
// Reads and discards one field when the record holds it; 1 on an error or an unknown
// letter.
int DFile_Skip_Field_Since(int type, double since);
int DFile_Skip_Field(int type);
// 0x8C back to blanks; a single blank becomes the empty text. The new length.
int DFile_Restore_Blanks(char* text);
long DFile_Tell();
int DFile_Seek(long offset);
std::FILE* DFile_Get_Input();

// Writing --------------------------------------------------------------------------------

int DFile_Write_Begin(std::FILE* file, double data_version);
int DFile_Write_Comment(const char* name);
int DFile_Write_Struct_Version(double version);
int DFile_Write_End_Struct();
// One field from the value ('c' a char, 'd' a double, 'i' an int, 's' and 't' a text).
// A value that would not be read back as written fails with 1 and writes nothing: a 'c'
// or 's' value that is empty, holds a blank or a control byte, and a 'c', 's' or 't'
// value that begins with '#' (it would be read as a comment), and a 'd' value that is not
// finite.
int DFile_Write_Field(const void* value, int type);
// The placeholder of a field without a value.
int DFile_Write_Missing_Field(int type);
int DFile_Write_Newline();
// The counted text held through *text (null: length 0).
int DFile_Write_Counted_Text(char* const* text);
// Blanks to 0x8C in place; an empty text becomes one 0x8C when the buffer (size bytes)
// holds two. The length.
int DFile_Encode_Blanks(char* text, std::size_t size);
std::FILE* DFile_Get_Output();

// Back to the state of program start (tests).
void DFile_Reset_State();
