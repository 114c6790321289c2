// Plate elements of the thin-walled section: runs of lines that continue each other straight
// through nodes where only they meet form one plate, whose width-to-thickness ratio the checks
// need. Every line gets its chain's number, the chain's first and last list position, how the
// chain's ends are supported, its clear length and mean thickness, and the fractions cut off
// at its ends by the walls it meets (outline method only).
//
// Support code: bit 0 the chain's start end is supported (its node has two or more line
// ends, or the chain turns there), bit 1 its far end; −2 an auxiliary line, which belongs to
// no chain. The chain's first line in list order holds the code as is, the other members its
// negation. Start flag 1: the chain's first line does not start at the chain's start end; end
// flag 1: its last line does not start at the chain's far end (a single line: 0 and 1).
//
// Cuts (outline method): at a supported end the chain's end line loses the share of its
// length up to where its faces end: variant 0 the larger of the two faces' shares (the
// inner face), variant 1 the smaller, which is negative where a face runs on past the node
// (the outer face of an angle).
//
// Owns no state: works on the lines of the model (dwqb_model.h) and their outline pieces.
#pragma once

#include "sections/dwqb_model.h"

// The line that continues the chain of `first` at the node: among all lines other than
// `current` and other than those joining first's two nodes, the first in list order at the
// node whose chord is parallel to first's within 0.1 rad. Null when there is none.
DwqbLine* Collinear_Continuation(const DwqbLine* first, const DwqbLine* current,
                                 const DwqbNode* node);

// method: 1 for the outline method (cuts, auxiliary lines left out); variant: 0 or 1 as
// above. The number of chains.
int Plate_Elements(int method, int variant);
