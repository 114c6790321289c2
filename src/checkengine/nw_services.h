// Services of the check engine around a check set, called by the check-group run, the
// check-input reader and the wall program. Owns no state.
#pragma once

struct Nachweisgruppe;

// Frees the check data (NwData) of every check of the set through its check type and
// leaves the data pointers empty; the checks and their lists stay. Null set: nothing.
void Free_Nachweis_Data(Nachweisgruppe* set);
