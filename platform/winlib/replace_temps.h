// Temporary files of a whole-file replacement: one naming scheme for every writer that
// replaces a file through a temporary file beside it (the program's checked replacement of
// its input and data files, the print-list renderer's PDF).
//
// A temporary file is named after its target: the target's name, kReplaceTempMarker and six
// characters of mkstemp ("WAND.INP.tarno-tmp-k3Xa9Q"), and is locked (flock) while it is
// written. A writer killed before its rename leaves that file behind; the next replacement
// of the same target removes every such file that nobody holds locked, and nothing else.
//
// Owns no state. Paths are host paths.
#pragma once

#include <string>

inline constexpr char kReplaceTempMarker[] = ".tarno-tmp-";

// Removes the unlocked temporary files an earlier replacement of `target` left (regular
// files only).
void Remove_Stale_Replace_Temps(const std::string& target);

// Creates and locks a temporary file for `target`: its descriptor (open for writing) and in
// `hold` a second descriptor that keeps the lock until it is closed (-1 where the file
// system has no locks); the file's name goes to `temp`. -1 when mkstemp failed.
int Open_Replace_Temp(const std::string& target, std::string* temp, int* hold);
