// The wall's partial-safety-factor set in the component's input file: the last block,
// written after the national-annex set name and read from files of data version 30 on.
//
// The module owns the wall's set: before the input file is read, the reader hook allocates
// a new set with the DIN 1054:2010-12 standard values and the group flags 1567 and places it
// in ComponentData::safety_factors (the previous set is freed). A file that ends before the
// block keeps those defaults. A block that cannot be read puts the defaults back, says so,
// and answers 0, so the reader marks the file as damaged; a block that cannot be written
// fails the save.
//
// Module state: the owned set and whether the standard values stand in for a refused block;
// Reset_Safety_Factors_Block frees and clears them.
#pragma once

#include <cstdio>

struct ComponentData;

void Init_Wall_Safety_Factors(ComponentData* component);
// 1 when the block of the file last read could not be read and its standard values stand
// in; the calculation document states it while the set still holds them. A new set (the
// next file) clears it.
int Safety_Factors_Block_Refused();
int Read_Safety_Factors_Block(std::FILE* file, ComponentData* component);
int Write_Safety_Factors_Block(std::FILE* file, ComponentData* component);

// Registers the block's reader and writer and the reader hook (keeping the other hooks).
void Register_Safety_Factors_Block();
void Reset_Safety_Factors_Block();
