// The factor file "nachweis.val": text lines that replace the values of the combination
// coefficient and partial factor tables (loads/combination_factors.h) by control word.
//
// Format: a line that begins (in its first column, case-sensitive) with a control word and
// its colon, e.g. "DIN1045_psi_0:", followed by as many numbers as the table holds (6 for
// a γ row, 11 for a ψ row), separated by white space. Lines are read in pieces of at most
// 298 characters, so the rest of a longer line counts as a line of its own. Any other line
// is ignored. A later line with the same word replaces the values again.
//
// Owns no module state: the values live in the tables, which keep them until the file is
// read again (with the catalogue) or the annex transfer overwrites the Eurocode rows.
#pragma once

// Reads the file from the private data directory of the current object. A missing file
// changes nothing; a control word with too few numbers leaves its table as it was and
// prints "Formatfehler in NACHWEIS.VAL bei Steuerwort <word>" on standard output.
void Read_Nachweis_Val();
