// The text block of one Bemessungsoptionen record in the component's input file.
//
// The writer normalises the record (normalisation.h) and writes 48 lines of block version
// 58: the header "<index> 58", integers "%d", the copy mask "%ld", reals "%lf" (six
// decimals, C locale), one blank between items. The reader takes blocks of every version up
// to 58; items a version does not hold keep their defaults, and older versions get the
// adjustments of their time before the record is normalised. Scanning goes by
// whitespace-separated tokens, so line breaks inside a block do not matter; every token is
// bounded, and a number must be the whole token, finite and within the range of its field.
//
// Module state (options_block.cpp): the plate-width question of old beam blocks (whether it
// is still to be asked in this run and its answer). Reset_Options_Block (tests).
#pragma once

#include <cstdio>

struct Bemessungsoptionen;

inline constexpr int kBemopBlockVersion = 58;

// Nothing for a null record (returns 1); else Write_Bemessungsoptionen_Block.
int Write_Bemessungsoptionen(Bemessungsoptionen* record, int index, std::FILE* file);
// Normalises the record in place (member kind -1) and writes its block; 1 when every write
// succeeded, 0 otherwise.
int Write_Bemessungsoptionen_Block(Bemessungsoptionen* record, int index, std::FILE* file);
// A new record with the values of the block at the file position, normalised; the block's
// index goes to *index (may be null). Null when a value is missing or no number, or the
// version is above 58; the file then stands where the scan stopped. A negative version is a
// record with its defaults and only the header is read.
Bemessungsoptionen* Read_Bemessungsoptionen(int* index, std::FILE* file);

void Reset_Options_Block();
