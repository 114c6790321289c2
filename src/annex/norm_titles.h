// Titles of the standards by code, the edition switch of the German concrete standards and
// the annex context pointer.
//
// The edition switch (1 at start) selects the older editions (DIN 1045-1 of July 2001 with
// its correction 2, DIN-Fachberichte of March 2003); 0 the newer ones (DIN 1045-1 of August
// 2008, DIN-Fachberichte of March 2009). The concrete design calls the same switch its
// concrete-code variant (Set_/Get_Betonnorm_Variante).
//
// Module state (Annex_State.titles, annex_state.h): the title buffer (every Get_Norm_Title
// overwrites it), the document table, the edition switch and the context pointer;
// Reset_Annex_State restores them.
#pragma once

// The title of the standard `code` (0..32; others and the codes without title give ""),
// full or short (`short_title` non-zero), with or without its edition, in one buffer that
// the next call overwrites. Code page 850.
const char* Get_Norm_Title(int code, int with_edition, int short_title);

// The bibliographic lines of the standard `code`: at most kNormDocumentLines lines of at most
// kNormDocumentWidth - 1 characters in one table that the next call clears and refills;
// `out` receives its address. The national-annex lines of the Eurocodes (and the German
// supplement to EN 1995-1-1) appear only while the active annex set is "Deutschland".
// Answers the number of lines; codes without documents (6, 7, outside 0..32) give 0.
// Code page 850.
constexpr int kNormDocumentLines = 10;
constexpr int kNormDocumentWidth = 110;
using NormDocumentTable = char[kNormDocumentLines][kNormDocumentWidth];
int Get_Norm_Documents(int code, const NormDocumentTable** out);

void Set_NAD_Concrete_Edition(int value);
int Get_NAD_Concrete_Edition();
void Set_Betonnorm_Variante(int value);
int Get_Betonnorm_Variante();

// Stored and handed back, never read otherwise.
void* Set_NAD_Context(void* context);
void* Get_NAD_Context();
