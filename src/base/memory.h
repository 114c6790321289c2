// Tracked memory: blocks that are never null for a non-empty request.
//
// Every block made here gets a process-wide number of spare bytes on top of the request,
// may be zeroed, and is counted; running out of memory ends the program with the message
// "Speicher nicht aussreichend!" (in the message layer's current output mode) and a
// non-zero exit code, so callers never test the
// result. The blocks are ordinary blocks of the allocation wrappers (alloc.h).
//
// State: the spare bytes (>= 0, stays 0 unless set) and the block count (blocks made
// here minus blocks released by Free_Block). Single-threaded.
#pragma once

#include <cstddef>

// Resizes the block (a new one when null) to length + spare bytes; with `zero` set the
// whole new size is zeroed, the old bytes included. A null block counts one new block.
// A total size of 0 returns null and leaves the given block and the count alone.
void* Realloc_Block(void* block, std::size_t length, int zero);
// A new, entirely zeroed block of length + spare bytes; counted.
void* Alloc_Block(std::size_t length);
// The bytes a block made here takes without moving: its length at least, 0 for null. A
// table that grows a record at a time asks before it resizes.
std::size_t Block_Room(const void* block);
// A counted copy of the text; null when it cannot be made (the only call here that
// returns instead of ending the program).
char* Strdup_Block(const char* text);

// Releases the block held by *holder, counts it off and sets the holder to null;
// nothing happens for a null holder value.
void Free_Block(void** holder);
template <class T>
void Free_Block(T** holder) {
  void* block = *holder;
  Free_Block(&block);
  *holder = nullptr;
}

// Returns the pointer; a null pointer ends the program as Exit_No_Memory does.
void* Check_Memory(void* pointer);
template <class T>
T* Check_Memory(T* pointer) {
  return static_cast<T*>(Check_Memory(static_cast<void*>(pointer)));
}
[[noreturn]] void Exit_No_Memory();

// The one end of the program for want of memory, whoever finds it: the tool layer tells it in
// one line of the message layer, the dialogs and the solver in the box that ends the session.
// Ends with the caller's status (the tool layer and the dialogs EXIT_FAILURE, the solver 255).
enum class OutOfMemoryNotice { Line, SessionBox };
[[noreturn]] void Out_Of_Memory_End(OutOfMemoryNotice notice, int status);

void Set_Block_Extra(int n);  // negative values count as 0
void Reset_Block_Count();
int Get_Block_Count();

// One block with `rows` row pointers followed by rows x columns doubles, each pointer set
// to its row (again after every resize); all cells 0, also after a resize. Null when
// rows or columns is 0 or less.
double** Alloc_Row_Table(void* block, int rows, int columns);

// Resizes *array to n doubles and copies n values into it. With n <= 0 the array is
// left as it is.
void Grow_Double_Array(int n, double** array, const double* values);
