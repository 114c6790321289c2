// The library's table of open binary files and the existence test for paths.
//
// Up to 20 buffered files are open at a time, addressed by their slot index 0 to 19. Every
// operation on a bad index or an empty slot fails with -1 instead of touching a file.
//
// Paths are the program's own (backslashes allowed); they reach the file system through the
// tool layer's Host_Path, like every other file name of the program.
#pragma once

#include <cstdio>
#include <fstream>

constexpr int kBinFileSlots = 20;

// True when the path exists (files and directories alike).
bool fileExists(const char* path);

// Open modes of `binFileOpen`: 0 read, 1 write (create or empty), 2 read and write.
// Both open functions return the first free slot, or -1 when all are taken, the mode is
// unknown or the open failed.
int binFileOpenWrite(const char* path);
int binFileOpen(const char* path, int mode);
int binFileClose(int index);  // 0, or -1
int binFileFlush(int index);  // 0, or -1

// Byte counts moved, -1 for a bad index or an empty slot; n <= 0 moves nothing.
long binFileRead(int index, void* buf, long n);
long binFileWrite(int index, const void* buf, long n);

// The same in pieces of at most 16384 bytes; a short piece ends the transfer and its count
// is added to the bytes moved before it.
long binFileReadChunked(int index, void* buf, long n);
long binFileWriteChunked(int index, const void* buf, long n);

// whence 0 from the start, 1 from the position, 2 from the end; the new position or -1.
long binFileSeek(int index, long offset, int whence);

// Full buffering in the caller's buffer when it is given and `size` > 0, else unbuffered;
// must precede the first transfer. 0, or -1.
int binFileSetBuffer(int index, char* buf, long size);

// Opens `stream` on the component's file (prefix + suffix, Make_Component_Filename) with
// `mode`. When the name does not fit in 260 characters nothing is opened and the stream is
// left as it was; a failed open sets the stream's fail bit.
void openComponentStream(std::fstream& stream, const char* suffix, std::ios::openmode mode);

// Closes every open file and empties the table, for tests.
void Bin_File_Reset();
