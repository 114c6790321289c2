// The checked replacement of a whole file: the one way the program writes a file that must
// never be left half-written (the input file, "_BOP.EIN", the user's annex sets, the saved
// load-structure definitions).
//
// The new content goes into a temporary file beside the target (so the rename stays on one
// file system) that takes over the target's permissions; every write (through the content
// callback), the flush, the sync and the close are checked, and only then is the temporary
// file renamed over the target, which the file system does whole or not at all. The
// directory is synced afterwards so the rename itself survives a crash. The temporary file
// is named after the target: its name, kReplaceTempMarker and six characters of mkstemp,
// and is locked (flock) while it is written. A replacement killed before its rename leaves
// that file behind; the next replacement of the same target removes every such file that
// nobody holds locked, and nothing else. Whatever stood under
// the name, a file or a planted link, is replaced as a whole and never written through. On
// any failure the temporary file is removed and the old file stays as it was.
//
// Owns no state. Paths are the program's names (backslashes allowed, see Host_Path).
#pragma once

#include <cstdio>
#include <functional>

#include "platform/winlib/replace_temps.h"

// The result of Replace_File_Checked when the file system failed it (mkstemp, fdopen,
// flush, sync, close, rename, directory sync); the caller decides what to tell the user.
inline constexpr int kReplaceFailed = -1;

// The temporary files' names and their clean-up: platform/winlib/replace_temps.h
// (kReplaceTempMarker).

// Writes `path` anew: content(file) writes what the file holds and gives 0, or a non-zero
// result that ends the replacement and is handed back. 0 when the file was replaced. The new
// file takes the permissions of `mode_of` (a backup those of its original), by default
// those of the file it replaces; a new file gets what the umask allows.
int Replace_File_Checked(const char* path, const std::function<int(std::FILE*)>& content,
                         const char* mode_of = nullptr);
