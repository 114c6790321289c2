// The table formats of the beam view: the definition file "TRUVTAB.DEF" of the program
// directory, loaded once per run before the first beam view is built.
//
// Module state (beam_table_formats.cpp): the flag that loading has been attempted.
#pragma once

// 1 when the formats are loaded or loading was attempted before; 0 when this first attempt
// failed (after the message "Die Datei TRUVTAB.DEF kann nicht geöffnet werden !!!"). A file
// damaged part-way gives its read error's box and keeps the formats before the damage (1).
// Either failure notes the file as a gap of the print (base/print_gaps.h).
int Load_TRUV3D_Table_Formats();
void Reset_Beam_Table_Formats();
