// Graphics and tree library: page-layout records of the print lists.
//
// Each call writes one record line into the open print-list file at the point of the call
// (between the writer's lines): a '#' keyword and its numbers, lengths in centimetres with
// three decimals. The print-list renderer reads them; their format is described in
// docs/printlist-layout-records.md. Every call returns 1 when the record was written, 0 for
// a null file or a failed write.
//
// Owns no state.
#pragma once

#include <cstdio>

int OLI_setFlags(FILE* file, int flags);
int OLI_setLayout(FILE* file, int layout);
int OLI_setConvertionFlags(FILE* file, int flags);
// Keeps the following height together: a new page starts unless that much room is left.
int OLI_reserveSpaceCM(FILE* file, float height);
// Mode 1 moves the writing position by the distance (negative upwards); mode 4 continues
// below the lowest content written since the last stored position (two tables side by
// side, or the last figure).
int OLI_setYPositionCM(FILE* file, int mode, float distance);
int OLI_storeYPosition(FILE* file, int slot);
int OLI_restoreYPosition(FILE* file, int slot);
// Mode 1 with (0, 0) puts the margins back to the page; a left margin indents what
// follows (mode 0x10001 places it beside the content before it).
int OLI_setMarginsCM(FILE* file, int mode, float left, float right);
// The margins in characters of the table grid: left (may hold a fraction), right, and the
// indents of a paragraph's first and following lines. Mode 1 measures the left margin from
// the page's text edge, mode 0x80001 from the right edge of the widest content written since
// the last stored position, which places what follows beside that content (a second table).
int OLI_setMarginsChar(FILE* file, int mode, float left, int first_indent, int right,
                       int indent);
int OLI_pushMargins(FILE* file);
int OLI_popMargins(FILE* file, int flags = 0);
int OLI_resetMaxMargin(FILE* file);
// Kind 16 opens a bookmark with the text below the open one; kind 17 (text null) closes
// the innermost open bookmark.
int OLI_setBookmark(FILE* file, int kind, const char* text);
