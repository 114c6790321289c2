// Timber library: the reset of its module state. It registers nothing: the wall's
// lagging-board check and settings dialog call it directly.
//
// Module state: the annex pointers of timber_grades, the lists of timber_lists, the user
// grades of aluminium_grades and the families of product_tables.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Timber_State();
