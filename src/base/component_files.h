// Component files, temporary files and the host path of every file name.
//
// A component is named by its path prefix (directory plus base name, no extension), the
// program's only argument. Every file of the component is the prefix with a suffix
// appended directly (".INP", "NWIN.TMP", "_0.oli"). Names are limited to 260 characters;
// a longer name is refused, never cut (except by Make_Component_Filename, which cuts to
// the caller's buffer and says so).
//
// The program writes its paths with backslashes, as in its format strings ("%s\\NADS\\%d.NAD");
// Host_Path is the one place where such a name becomes a path of this system. Every file
// operation of the program opens, removes or renames through it.
//
// Temporary files live in a private directory (mode 0700) made once per process under the
// TEMP directory; each is created with mkstemp, so no name is ever guessed or reused. Up to
// five are open at a time; closing one removes it, and those still open at the end of the
// process are removed then.
//
// Removal by pattern remembers the pattern lists whose scan left no matching file of the
// component (every remove succeeded) and skips the directory scan for them, as long as no
// file they match can have been made through this module: opening a component file for
// writing, renaming onto one, handing out a component file name (Make_Component_Filename,
// Component_Filename) and setting the prefix forget what they may have spoilt. Files placed
// in the directory by other means are found again after Forget_Clean_Component_Files.
//
// Owns the module state: the prefix, its directory, the shared name buffer, the five
// temporary-file slots, the private directory and the clean pattern lists.
// Reset_Component_Files clears it (tests).
#pragma once

#include <cstdio>
#include <string>

// Longest component prefix and longest name formed from it.
inline constexpr int kComponentPathMax = 260;
// Buffer size callers use for a full name (the terminator included).
inline constexpr int kComponentNameSize = kComponentPathMax + 1;
inline constexpr int kTempFileSlots = 5;

// The name as a path of this system: every backslash becomes a slash. File contents are
// never passed through here.
std::string Host_Path(const char* name);

// Stores the prefix (null = empty; a longer one keeps its first 260 characters) and
// derives its directory. Returns the stored prefix.
const char* Set_Component_Path(const char* path);
const char* Get_Component_Path();
const char* Get_Component_Dir();

// prefix + suffix into the caller's buffer of `size` bytes; returns the buffer when the
// whole name fits, else null with the name cut to size - 1 characters.
char* Make_Component_Filename(char* buffer, const char* suffix, int size);
// prefix + suffix in a shared buffer (valid until the next call); null when too long.
const char* Component_Filename(const char* suffix);

std::FILE* Open_Component_File(const char* suffix, const char* mode);
int Component_File_Exists(const char* suffix);
// 0 when removed; non-zero when the removal failed or the name was too long.
int Remove_Component_File(const char* suffix);
// The same for a file that the program makes only through this module: once a call found
// the file gone (removed or missing), later calls for the suffix do not look at the disk
// until a file of it may have been made here (Open_Component_File for writing,
// Component_Filename, Make_Component_Filename, a rename or copy to it), until the next
// Forget_Clean_Component_Files or a new component path. 1 when skipped.
int Remove_Component_File_Once(const char* suffix);
// 1 when renamed, 0 on failure or a name too long.
int Rename_Component_File(const char* suffix_from, const char* suffix_to);
// Copies the component file of suffix 1 to that of suffix 2 through the window library's
// ZEPCopyFile (flag non-zero: an existing target is kept and the copy fails); 1 when copied,
// 0 on failure or a name too long.
int Copy_Component_File(const char* suffix_from, const char* suffix_to, int flag);
// Removes the component's files whose suffix matches `pattern` (wildcards * and ?, letters
// in either case as on the host's file system) and returns how many were removed; -1 when
// prefix + pattern is too long. Only names in the component's own directory that begin
// with its base name are looked at, and a file that belongs to a longer component name
// with an input file of its own ("W10.INP" for "W10*" when the component is "W1") is left
// alone. Without a component base name nothing is removed.
int Remove_Component_Files(const char* pattern);
// The same for several patterns with one scan of the directory: a file is removed when
// any pattern matches; -1 when prefix + any pattern is too long (then nothing is removed).
// A list whose every pattern belongs to a list already found clean for the same prefix
// (and not made unclean since) returns 0 without looking at the directory.
int Remove_Component_Files(const char* const* patterns, int count);
// Every pattern list, and every file of Remove_Component_File_Once, is looked at again by
// the next removal (at the start of a calculation, so that files put into the directory in
// the meantime go as well).
void Forget_Clean_Component_Files();

// Creates a new, empty temporary file in the private directory and writes its name into
// the caller's buffer of `size` bytes; null when no file can be made or the name does not
// fit. The caller opens, closes and removes the file by that name.
char* Make_Temp_Filename(char* buffer, int size);
// Opens a new temporary file with the mode ("w+", "w+b", ...) in the first free slot;
// null when all five slots are in use or no file can be made.
std::FILE* Open_Temp_File(const char* mode);
// Closes a file of Open_Temp_File and removes it; 1 when the close succeeded, 0 when it
// failed or the file is not one of the open temporary files (it is then left alone).
int Close_Temp_File(std::FILE* file);

// Closes and removes the open temporary files, removes the private directory and forgets
// the prefix.
void Reset_Component_Files();
