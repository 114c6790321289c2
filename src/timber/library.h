// Timber library: the reset of its module state. It registers nothing: the wall's
// lagging-board check and settings dialog call it directly.
//
// Module state: the annex pointers of timber_grades, the lists of timber_lists, the user
// grades of aluminium_grades, the families of product_tables, the name buffers and kind
// list of fastener_types, the screw form lists of fastener_forms, the text buffers of
// fastener_messages, the size tables of fastener_sizes and the code lists of
// message_lists.
#pragma once

// Every module of the library back to the state of a fresh process (tests).
void Reset_Timber_State();
