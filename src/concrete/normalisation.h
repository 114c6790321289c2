// Normalisation of the member design options: brings a Bemessungsoptionen record into the
// state the running host application and the module level allow, and refreshes the concrete
// and steel values of its DIN 1045-1 and EC 2 blocks from the material tables.
//
// It runs after every read of an option block and before every write (member kind -1) and
// when the option pages begin or end an edit (the member kind of the page; the wall's piles
// are kind 4, circular). The application number is asked on every call; 114 and 115 act as
// 104 and 105 with the list variant 4 of their own, 35 as 33.
//
// Owns no state; it clears the module's creep hook and second hook (design_options.h) on
// the path of levels 0 and 1.
#pragma once

struct Bemessungsoptionen;

// Changes the record in place; always 0, nothing for null. kind: -1 any member, else the
// section kind 1..6 of the option pages.
int Adjust_Bemessungsoptionen(Bemessungsoptionen* record, int kind);
