// The check-type catalogue: every check type (NchwTyp) with its option buttons, scopes and
// factor under the characteristic rule, read from a text file in the private data directory
// ("nachweis.def" unless a host names another, nchw_services.h), together with the colour
// table "#COLORS" and the structure tree "#STRUCTURE" that groups the types for selection.
//
// File format (white space separates items; names framed by the bytes 0xAE 0xAF, at most
// 255 bytes; "%i" numbers may be written decimal, 0x hexadecimal or with a leading 0
// octal): a framed help-file name; then records, each of eleven numbers (id "%d", material,
// extr_modes, lkom_modes, kinds, kind_default, komb_mask, komb_default, rules, rule_default,
// rechenmodus "%i"), three framed texts (name, description, help topic), three numbers
// (colour of the type in lists), the option buttons (each an id, a letter L, A, T or Y and
// its fields; a negative id ends them), the scopes (a count, then per scope kind, default
// choice and framed name) and char_factor, which completes the record. A button's indent and
// extra space lie in 0 .. kNchwButtonOffsetMax pixels; anything else is a failure. Any
// failure ends the records; a record that got its eleven numbers stays in the list with what
// it has.
//
// Module state (Checkgen_State.nw_katalog, checkgen_state.h): the type list Nw_Katalog ..
// Nw_Katalog_Tail with its count and loaded flag, the colour table Nw_Farben, and the structure
// tree with its selection. The catalogue is read once: callers read it only while
// Nw_Katalog_Loaded is 0, and the reader appends; Free_Nw_Katalog (nchw_services.h) empties it
// together with every check that points into it. Format errors of the structure are printed on
// standard output.
#pragma once

#include <cstdio>
#include <string>

inline constexpr int kNchwTypNameLength = 50;
inline constexpr int kNchwTypTextLength = 70;
inline constexpr int kNchwTypHelpLength = 29;
inline constexpr int kNchwMaxButtons = 19;  // the 20th slot is the reader's spare
inline constexpr int kNchwButtonSlots = 20;
inline constexpr int kNchwButtonLabelLength = 63;
inline constexpr int kNchwButtonOffsetMax = 2000;  // pixels, far beyond any options sheet
inline constexpr int kNchwMaxScopes = 3;
inline constexpr int kNchwScopeNameLength = 39;
inline constexpr int kNwFarben = 33;
inline constexpr int kNwStrukturTextLength = 50;

// Font word of the options sheet; labels are measured in it.
inline constexpr int kNchwSheetFont = 4096;

struct NchwTypButton {
  int id;
  int kind;   // 1 check box, 2 alternative of a group, 3 text line, 0 none
  int group;  // group of an alternative
  int value;  // value of an alternative; font word of a text line
  int default_value;
  int dep_id;     // button that enables this one, 0 none
  int dep_value;  // kept as read
  int x;          // indent in pixels
  int dy;         // extra vertical space before the button
  char label[kNchwButtonLabelLength + 1];
};

struct NchwTyp {
  char name[kNchwTypNameLength + 1];  // blank padded to 50
  char text[kNchwTypTextLength + 1];
  char help[kNchwTypHelpLength + 1];
  int id;
  int material;
  unsigned extr_modes;
  unsigned lkom_modes;
  int n_buttons;
  int kinds;
  int kind_default;
  int komb_mask;
  int komb_default;
  int rules;
  int rule_default;
  int rechenmodus;
  int extra[3];  // red, green, blue of the type in the list of the new-check sheet
  int n_scopes;
  int scope_kind[kNchwMaxScopes];
  int scope_default[kNchwMaxScopes];
  char scope_name[kNchwMaxScopes][kNchwScopeNameLength + 1];
  int sheet_height, sheet_width;  // 0 for a type without buttons
  double char_factor;
  NchwTypButton IndivNachweisPropsButtons[kNchwButtonSlots];
  NchwTyp* prev;
  NchwTyp* next;
};

struct NwStrukturKnoten {
  int id;        // check-type id, 0 for a group or the root
  int expanded;  // 1 for the root, 0 for every other node after reading
  int font;      // 0x1000 normal, 0x11000 emphasised, 0 when the line gave no numbers
  int text_colour, icon_colour, back_colour, selected_colour;  // palette indices
  char text[kNwStrukturTextLength + 2];
  NwStrukturKnoten* sibling;
  NwStrukturKnoten* child;
  NwStrukturKnoten* parent;
};

extern NchwTyp*& Nw_Katalog;
extern NchwTyp*& Nw_Katalog_Tail;
extern int& Nw_Katalog_Count;   // records read completely
extern int& Nw_Katalog_Loaded;  // 1 after a reading found the file
// 1 once a box said that the file is missing: every part of the program asks for the
// catalogue, and one box says it all.
extern int& Nw_Katalog_Missing_Told;
extern int (&Nw_Farben)[kNwFarben];
extern NwStrukturKnoten*& Nw_Struktur_Root;
extern int& Nw_Struktur_Ok;  // 1 when "#STRUCTURE" ended with its end mark
extern NwStrukturKnoten*& Nw_Struktur_Auswahl;

// Where the catalogue is: the private data directory and the catalogue name.
std::string Nachweis_Def_Path();
// Reads the catalogue, then its structure chapters and the factor file. 1 when the file was
// opened; 0 when it was not, nothing read, after the box "Dateieröffnungsfehler:" with the
// path unless a box has said so before (Nw_Katalog_Missing_Told).
int Read_Nachweis_Def();
// 1 when the catalogue is loaded or could be read now; 0, without a box, when the file is
// missing.
int Nachweis_Def_Available();
// Reads "#COLORS" and "#STRUCTURE" from the open catalogue into Nw_Farben and a new
// structure tree (the old one is freed); 1 when the structure ended with "#".
int Read_Nw_Struktur(std::FILE* file);
// One node after its token: kind 1 a group ("*", framed name), 2 a type ("+", id). Null on a
// format error (printed) or without memory. The module keeps every node it made until
// Free_Nw_Struktur.
NwStrukturKnoten* Read_Nw_Struktur_Knoten(std::FILE* file, int kind);
void Free_Nw_Struktur();
// Adds the node chain from `node` (with the children of expanded nodes, indented by 14) to
// the view area, one row of 14 pixels each starting at *y; *y ends below the last row. Each
// row gets a click area whose value Nw_Struktur_Node_Of_Click turns back into its node; the
// selection dialog makes that node Nw_Struktur_Auswahl.
void Draw_Nw_Struktur(int area, int indent, int* y, NwStrukturKnoten* node);
// The node of a click value handed out by Draw_Nw_Struktur (its row index), null if none.
NwStrukturKnoten* Nw_Struktur_Node_Of_Click(int value);
// The node of the row clicked last in the drawn tree (null if none) and forgets the click.
NwStrukturKnoten* Take_Nw_Struktur_Click();

// The type with that id, or null.
NchwTyp* Find_NchwTyp(int id);
// Size of the type's options sheet with label widths from `width` (the sheet font's
// widths of the label without leading and trailing blanks): height 90 plus per button its
// dy (kinds 1 to 3) and 19; width the largest of 170 and x + 50 + 20 + label width (kinds 1
// and 2) or x + 30 + 20 + label width (kind 3). A type without buttons keeps its size.
void Compute_Nchw_Sheet_Size(NchwTyp* typ, int (*width)(const char* label));

// Unlinks and frees every type (the checks are the caller's) and the structure tree;
// clears count, head, tail and the loaded flag.
void Free_Nw_Katalog_Types();

// Back to the start values (the tests reset this module singly); defined beside the record
// in checkgen_state.cpp.
void Reset_Nw_Katalog();
