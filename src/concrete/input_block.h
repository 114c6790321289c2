// The two design-option records of the bored piles in the component's input file.
//
// The file holds the block of design_options_1, then that of design_options_2. Reading
// replaces both records (the component's reader has dropped the pointers of the previous
// file; the records live as long as the component); a record whose block cannot be read
// becomes a default record, the user is told once per file, and the file counts as damaged.
// Writing writes both blocks in the same order; a record that was never read is written as
// a default record, so that the blocks behind it stay where the reader looks for them.
#pragma once

#include <cstdio>

struct ComponentData;

// Reads both blocks and leaves the file behind the line end of the second; 1, or 0 when a
// block could not be read.
int Read_Bemessungsoptionen_Blocks(std::FILE* file, ComponentData* component);
// 1 when both blocks were written.
int Write_Bemessungsoptionen_Blocks(std::FILE* file, ComponentData* component);

// Puts the two in the input file's place of the design options.
void Register_Bemessungsoptionen_Block();
