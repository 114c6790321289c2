// Advisory notes: the 21 note flags, the steps every note takes to show itself, the hook
// that tells the rock-embedment note whether the pile is a tension pile, and the notes of
// the library that are not about the pile resistance (pile_notes.h holds those).
//
// A note is a titled text in a message channel (base/messages.h), shown in the notice
// window with the check box "Diesen Hinweis nicht nochmal anzeigen". Ticking the box sets
// the note's flag to 0 and so suppresses its window until Reset_Hinweise, which the reader
// of the input file calls after every reading. A note that also writes into a print list
// writes its "Hinweis:" block whatever its flag; a note without print output does nothing
// at all while its flag is 0.
//
// Module state: Hinweis_Flags (0 at program start: no note is armed before the first
// input file) and the tension-pile hook. Reset_Advisory_Notes returns both to that state.
#pragma once

#include <cstdio>

inline constexpr int kHinweisFlags = 21;

// 1: the note may show its window, 0: suppressed. Flags 4, 6 and 7 belong to no note;
// flag 5 serves two notes.
extern int Hinweis_Flags[kHinweisFlags];

// Arms all 21 flags again.
void Reset_Hinweise();

// The calling program's answer whether the pile is a tension pile (default: 0, the wall
// program's answer). A null hook restores the default.
using ZugpfahlHook = int (*)();
void Set_Is_Zugpfahl_Hook(ZugpfahlHook hook);
int Is_Zugpfahl();

// Notes of the library that the wall program does not raise itself.
void Hinweis_Kohaesion();
// kind 1: plane slip surfaces; ratio δ/φ.
void Hinweis_Ebene_Gleitflaechen(int kind, double ratio);
void Hinweis_Mindestbewehrung(int design_mode, int on);
// standard 0: DIN EN 1536, 1: DIN SPEC 18538; diameter in mm.
void Hinweis_Grenzdurchmesser(int standard, double diameter);
// More than one load case of the permanent action type.
void Hinweis_Staendige_Lastfaelle();

// The steps of a note once its trigger holds (for the notes of pile_notes.cpp).
namespace hinweis {
// Opens a channel titled with the text and makes it current; -1 when none is free.
int Open(const char* title);
// Into the print list (nothing for a null file): a line down, the channel's lines plus two
// kept together, the paragraph "Hinweis:" and the channel's lines as a bold block.
void Print(std::FILE* file);
// Sets the notice colour (nearest palette colour of r, g, b), shows the notice while the
// flag is 1 and keeps its answer in the flag, then closes the channel.
void Show(int slot, int flag, int r = 255, int g = 255, int b = 120);
}  // namespace hinweis

// The notes' row of the input file: reading it arms the notes again; it reads and writes
// nothing.
void Register_Hinweise_Block();

void Reset_Advisory_Notes();
