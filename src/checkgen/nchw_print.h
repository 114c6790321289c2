// The print list of the checks held by the check editor: a notation block, the block on the
// superposition rules and the national annex, and for every active check its heading, its
// type, the service class of timber types, its annotation, the option graphic, its
// extremisation rules, its load collectives, its generation rules with the collectives they
// generate, and its objects (through the object print hook, which a host fills).
//
// The parts follow the print switches of nchw_services.h. With Nchw_Print_Bookmarks every
// printed check gets a bookmark and a numbered heading "<prefix><k> Nachweis <nr>: <name>",
// k counting the printed checks from 1, with leaf bookmarks for its parts.
//
// Texts are print-list mark-up in code page 850; user texts (names, the annex name) pass
// through Oli_User_Text. No module state.
#pragma once

#include <cstdio>

// Nothing for a null file, without checks or with the switches of options, rules and
// objects all 0. Runs Apply_NAD_EC2_Factors first and generates each generation rule's
// collectives again. 1 unless the file reports an error.
int Print_Nchw_List(std::FILE* file);
