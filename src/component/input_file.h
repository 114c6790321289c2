// The component's input file: the whole wall as versioned text.
//
// Write_Input_File prints the central record (data version 32) followed by the blocks of
// the other subsystems (input_blocks.h); Read_Input_File fills the record from a file of any
// data version from 1 to 32, giving the fields an older file lacks their defaults.
// Save_Input_File is the only way the program stores the file: it writes a temporary file in
// the same directory, checks every write, the flush and the close, and only then renames it
// over the input file, so a failed save leaves the old file as it was.
//
// A file read and saved again keeps its content; what a round trip normalises:
//   - the partial-safety-factor block: values written by older programs with three-digit
//     exponents ("1.350000e+000") are written back with two ("1.350000e+00");
//   - a stage in a design situation its edition lacks (BS-E under DIN 1054) is read into the
//     situation the edition takes for it, LF 3, with a box naming it (design_situations.h).
//
// Module state: whether the last read failed (then the file is not overwritten without the
// user's consent, and the original is kept as "<name>.bak" when it is), whether it refused a
// line (then the record is not calculated before it is saved), and the data version
// of a file newer than this program (then it is never overwritten). Reset_Input_File_State
// clears all three, after a save and for tests.
#pragma once

#include <cstdio>
#include <string>

struct ComponentData;

// Writes the record and the blocks to an open text file. 0 on success; 102 after the box
// "Schreibfehler !!!" when a print or a block that must not fail failed.
int Write_Input_File(FILE* file, ComponentData* component);

// Rewinds the file, zeroes the record, sets its defaults and reads. 0 when everything was
// read, 1 otherwise (with a box for a line that does not scan, or a file that is too new).
int Read_Input_File(FILE* file, ComponentData* component);

// The box "Fehler beim Lesen der Eingabedatei in Zeile:" with the offending line; returns 1.
int Show_Input_Read_Error(const char* line);

// The box for a file of a newer data version: read (it opens for viewing only) or saved
// (the save is refused).
void Show_Newer_Version_Box(int version, bool saving);

// Saves the record to `path` through a temporary file. 0 when saved; 1 when the user chose
// not to overwrite a file that could not be read, or the file is of a newer data version
// (never written, with the version box); 102 when writing failed (reported).
int Save_Input_File(const char* path, ComponentData* component);

// True after a read that did not get through the whole file.
bool Input_File_Read_Failed();
// True after a read that refused a line with the read-error box (a line that does not scan,
// a value out of its range, a NUL byte, an unreadable table block): from that line on the
// record holds defaults in place of the file's values. Cleared when the record is saved.
bool Input_File_Lines_Refused();
// The data version of the file read when it is newer than this program's, else 0.
int Input_File_Newer_Version();
void Reset_Input_File_State();
