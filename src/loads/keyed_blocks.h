// Keyed-block temporary files: the check engine's text for the export objects ("NWEP.TMP")
// and for the detail points ("NWDP.TMP") arrives piece by piece, interleaved between
// objects, and is only assembled at the end. Each piece is a block framed by a start line
// "#{" + key and an end line "#}" + key; the engine later copies the bodies of every block
// of a key, in file order, into the final files.
//
// Key: object text, "-", part as "%2.2d", "-", code as "%4.4d". The object text is "%6.6d";
// in "NWEP.TMP" a negative object (the engine's -3: no object) is written "******". Blocks
// are matched on the first 20 characters of their marker line, so keys that agree there
// are one key.
//
// Module state, one set per file kind: the temporary file (a component file, opened "w+"
// and removed when closed) and the open block (its file, object, part and code; part < 0:
// none). Starting a block always ends the open one, so blocks never nest. Writes into the
// temporary file always go to its end, also after a copy has read it. Lines are read
// whole, whatever their length; a marker counts only at the start of a line.
// Reset_Keyed_Blocks closes and removes both files and clears both states.
#pragma once

#include <cstdint>
#include <cstdio>

// --- "NWEP.TMP": export pieces --------------------------------------------------------------

// The open file (moved to its end), or the file opened with the mode ("w+" for null) and the
// open-block state cleared; null when it cannot be opened.
std::FILE* Open_NWEP_File(const char* mode);
// Starts a block in the temporary file (ends the open one first); 0 when the file is not
// open, a write failed, or the part is negative (then only the open block is ended).
int Open_NWEP_Block(int object, int part, int code);
int Open_NWEP_Block_In(std::FILE* file, int object, int part, int code);
// Ends the open block in the file that holds it; 1 when none is open, 0 without a file or
// when the write failed.
int Close_NWEP_Block_In(std::FILE* file);
int Close_NWEP_Block();
// Every line of the file, each behind the prefix (null: none), appended to the temporary
// file; 0 when it is not open or a write failed.
int Append_NWEP_File(std::FILE* file, const char* prefix);
// The bodies of every block of the key, from the temporary file or the given source.
int Copy_NWEP_Block(std::FILE* target, int object, int part, int code);
int Copy_NWEP_Block_From(std::FILE* source, std::FILE* target, int object, int part, int code);
// Ends a block still open in the temporary file, closes and removes it; 0 when not open.
int Close_NWEP_File();
// Closes and removes it without an end line; 0 when not open.
int Discard_NWEP_File();
std::FILE* Get_NWEP_File();
// Kind 0: the object text, 1: the start marker, 2: the end marker, else the "#?" marker; in a
// buffer shared by both kinds, valid until the next call.
const char* Get_NWEP_Key(int object, int part, int code, int kind);

// --- "NWDP.TMP": detail-point pieces (numeric object text) ----------------------------------

std::FILE* Open_NWDP_File(const char* mode);
int Open_NWDP_Block(int object, int part, int code);
int Open_NWDP_Block_In(std::FILE* file, int object, int part, int code);
int Close_NWDP_Block_In(std::FILE* file);
int Close_NWDP_Block();
int Append_NWDP_File(std::FILE* file, const char* prefix);
int Copy_NWDP_Block(std::FILE* target, int object, int part, int code);
int Close_NWDP_File();
int Discard_NWDP_File();
std::FILE* Get_NWDP_File();
const char* Get_NWDP_Key(int object, int part, int code, int kind);

// The copy with the numeric object text from any source: rewinds it, writes the body lines
// of every block of the key to the target and clears the source's end-of-file and error
// state; 1, or 0 when a write failed.
int Copy_Keyed_Block(std::FILE* source, std::FILE* target, int object, int part, int code);
// The same for the blocks keyed by a number alone ("#{%10.10d" ... "#}%10.10d").
int Copy_Numbered_Block(std::FILE* source, std::FILE* target, int number);

// A point record whose flag word is set gets its second word: the callback's answer (when
// the filter, if any, agrees) or the given value.
struct NwPointFlags {
  int32_t flags;
  int32_t value;
};
using NwPointFlagsFn = int32_t (*)(NwPointFlags* point, int index, void* user);
// 1, or 0 without a list.
int Eval_Point_Flags(NwPointFlags* points, int count, NwPointFlagsFn callback,
                     NwPointFlagsFn filter, void* user, int32_t value);

void Reset_Keyed_Blocks();
