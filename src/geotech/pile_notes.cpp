// Advisory notes of the pile check (see pile_notes.h).
#include "geotech/pile_notes.h"

// The note texts and their gate come with the notes of the pile check; until then the
// call site is in place and the note says nothing.
void Pfh_Hinweis_Simplexpfaehle() {}
