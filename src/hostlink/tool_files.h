// The files the host link exchanges with the environment's tools: the tool's path and its
// test when it is started, and the reading of a file a tool wrote.
//
// A tool is started only when its path in EXEC is a regular executable file. A file a tool
// wrote is opened without following a link and read only when it is a regular file of this
// user; anything else is not the tool's answer. No module state.
#pragma once

#include <cstdio>
#include <string>

// The environment directory when it is set and exists, else null.
const char* Tool_Directory(const char* key);
// dir followed by name ("\\Stabrix.exe") as a path of this system.
std::string Tool_File(const char* dir, const char* name);
bool Is_Tool_Executable(const std::string& path);
// The file for reading, or null (missing, a link, not a regular file of this user).
std::FILE* Open_Tool_Exchange_File(const std::string& path);
// The first line (at most `max` characters) without its line end; false when the file
// cannot be opened as above.
bool Read_Tool_Answer_Line(const std::string& path, int max, std::string& line);
