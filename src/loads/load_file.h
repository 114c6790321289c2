// The load structure as a text block: a set of actions with its groups, load cases and load
// pictures, as the component's input file (and the export file) carry it.
//
// Block: "%d\n" action count, then per action its head (the parameter-record head line and
// text), the line "kind-id kind category flags class-word", its application data, "%d\n"
// group count and the groups, "%d\n" load-case count and the load cases. Group: head, parent
// number (-1 none), "kind-id value", data. Load case: head, group number (-1 none), kind line
// ("kind-id" and " mode" when the mode is not 0), data, the parameter values in mode 2,
// "%d\n" picture count and per picture "kind-id\n" and its record. A kind id of 0 says that
// the record has no type table. The permanent-sum action is never written.
//
// Group lines and group numbers are read only for an action whose flags word has bit 0x1;
// the writer always writes them and every action read gets the bit, so a block written again
// is complete. Application data is read and written by the hooks of the type tables; while
// Ew_Write_Type_Provider is set, the writer takes the tables from it instead of the records.
//
// Writers answer 1 when everything was written; a failure leaves what was written in the
// file. Readers answer a new record or null; what was read so far is released.
#pragma once

#include <cstdio>

#include "loads/load_model.h"

int Write_Einwirkungsgruppe(std::FILE* file, const Einwirkungsgruppe* set);
// The same with Ew_Write_Type_Provider set to `provider` (when given) for the call.
int Write_Einwirkungsgruppe_With_Ops(std::FILE* file, const Einwirkungsgruppe* set,
                                     const EwTypeProvider* provider);
Einwirkungsgruppe* Read_Einwirkungsgruppe(std::FILE* file);
// The same for the wall's input file: the coded words are held to the lists of the wall's
// load structure (type words of actions 0 and 1, of groups 30, 1000, 0 and 1, of load cases
// 0, 1 and 30 to 55; action kinds 0 to 7 and categories 0 to 11; the defined bits of the
// flags and class words; kind ids those of the provider's tables), an action's kind line
// holds all four words behind the kind id or none, and the ids of actions and of load cases
// are 1 or above, none twice. A word out of its list fails the read, with the file put back
// to the start of the word's line.
Einwirkungsgruppe* Read_Einwirkungsgruppe_Listed(std::FILE* file);
// The same with Ew_Type_Provider set to `provider` (when given) for the read.
Einwirkungsgruppe* Read_Einwirkungsgruppe_With_Ops(std::FILE* file,
                                                   const EwTypeProvider* provider);

int Write_Einwirkung(std::FILE* file, const Einwirkung* action);
Einwirkung* Read_Einwirkung(std::FILE* file);
int Write_Lastfallgruppe(std::FILE* file, const Lastfallgruppe* group);
// The parent is looked up among the groups the action holds already; not appended.
Lastfallgruppe* Read_Lastfallgruppe(std::FILE* file, Einwirkung* owner);
int Write_Lastfall(std::FILE* file, const Lastfall* lastfall);
// Not appended; the owner's group section decides whether a group number is read.
Lastfall* Read_Lastfall(std::FILE* file, Einwirkung* owner);
int Write_Lastbild(std::FILE* file, const Lastbild* picture);
Lastbild* Read_Lastbild(std::FILE* file, Lastfall* owner);
