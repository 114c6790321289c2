// Formatted output sinks: an optional file and a switchable console.
//
// The figure and list writers print every line through Fprintf_If_File, so they may
// run with their output file unset. Console_Printf prints only while the console switch
// is non-null (on from the start).
//
// State: the console switch, a pointer-sized value.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

// Formatted output to the file; 0 and no output when the file is null.
int Fprintf_If_File(std::FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The same with the arguments as a list. The answer is the character count, or a negative
// value when the stream took less than the whole text.
int Vfprintf_If_File(std::FILE* file, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));

// The text written to the file as it stands (nothing to a null file), from the one thread
// that writes the lists: no lock is taken. The figures and tables write millions of short
// lines. With the GNU C library a line that fits into the room left in the stream's buffer
// is copied there directly, as its putc_unlocked puts a character there; the library's
// write call costs several times the copy. A stream without room (or without a buffer yet,
// or line-buffered or unbuffered, which keep none) takes the line through fwrite_unlocked.
// Answers false when the stream took less than the whole text (a write error).
inline bool Write_If_File(std::FILE* file, std::string_view text) {
  if (file == nullptr || text.empty()) return true;
#ifdef __GLIBC__
  // A line-buffered stream keeps its write end at the buffer's start, below the position.
  if (file->_IO_write_ptr != nullptr && file->_IO_write_end > file->_IO_write_ptr &&
      static_cast<std::size_t>(file->_IO_write_end - file->_IO_write_ptr) >= text.size()) {
    std::memcpy(file->_IO_write_ptr, text.data(), text.size());
    file->_IO_write_ptr += text.size();
    return true;
  }
#endif
  return fwrite_unlocked(text.data(), 1, text.size(), file) == text.size();
}

// Room for n bytes at the write position of the stream's buffer, or null: no file, no
// buffer yet, a line-buffered or unbuffered stream, or less room left. A writer may put a
// text there in place and then hand it to the stream with Stream_Advance; until then the
// bytes are not written, and whatever else is written next takes their place.
inline char* Stream_Room(std::FILE* file, std::size_t n) {
#ifdef __GLIBC__
  if (file != nullptr && file->_IO_write_ptr != nullptr &&
      file->_IO_write_end > file->_IO_write_ptr &&
      static_cast<std::size_t>(file->_IO_write_end - file->_IO_write_ptr) >= n)
    return file->_IO_write_ptr;
#else
  (void)file, (void)n;
#endif
  return nullptr;
}

// The n bytes put at the room Stream_Room gave are written.
inline void Stream_Advance(std::FILE* file, std::size_t n) {
#ifdef __GLIBC__
  file->_IO_write_ptr += n;
#else
  (void)file, (void)n;
#endif
}

void Set_Console_Switch(std::intptr_t value);

// While the switch is non-null: formatted output to standard output, flushed; returns
// the character count, else 0.
int Console_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
