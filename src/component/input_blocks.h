// The blocks of other subsystems inside the component's input file.
//
// After the wall's own lines the input file carries, in this order, the actions and load
// cases, the two reinforced-concrete design-option records, the table properties of the two
// result views, the name of the active national-annex set and the partial-safety-factor set;
// the output selections and the once-per-run notes are handled at their places in between
// without writing into the file. Each of these is one row of Input_Block_Table, read and
// written through a pair of functions that the owning subsystem registers.
//
// Until an owner registers its pair, a stand-in keeps the block's text: it finds the end of
// the block from the block's own layout in the file, stores the lines read (CR LF taken as LF)
// and writes them back byte for byte, so a file written by the complete program survives a
// round trip. A block that was not in the file is written in its empty form.
//
// Module state: the registered pairs, the further hooks of the reader, and the texts the
// stand-ins hold. Reset_Input_Blocks returns all of it to the stand-ins (for tests).
#pragma once

#include <cstdio>

struct ComponentData;

enum InputBlockId {
  Block_Einwirkungen,         // actions and load cases
  Block_Bemessungsoptionen,   // the two design-option records
  Block_Hinweise,             // re-arms the once-per-run notes (reading only)
  Block_Ausgabeauswahl,       // output selections, kept in files of their own
  Block_Tabellen,             // table properties of the two result views
  Block_NAD_Name,             // name of the active national-annex set
  Block_Sicherheitsbeiwerte,  // partial-safety-factor set
  Input_Block_Count
};

struct InputBlockRow {
  InputBlockId id;
  const char* name;      // the block's reader
  int read_version;      // the block is read from files of this data version on
  bool stops_reader;     // a failed read ends reading with result 1
  bool stops_writer;     // a failed write ends writing with "Schreibfehler !!!"
  // A failed read refuses the calculation until the user has saved: a partial-factor set
  // read in part, or a factor below its bound, is no set to calculate with, although its
  // standard values stand in for a save.
  bool refuses;
  // The block reads lines of the input file. Behind a block of the file that failed, the
  // position lies somewhere inside the damage: such blocks are not read then (they keep
  // their defaults, and the first failure is the only one named); the others read on.
  bool in_file;
};

inline constexpr InputBlockRow Input_Block_Table[Input_Block_Count] = {
    {Block_Einwirkungen, "Read_Einwirkungsgruppe", 0, false, true, true, true},
    {Block_Bemessungsoptionen, "Read_Bemessungsoptionen", 0, false, false, true, true},
    {Block_Hinweise, "Reset_Hinweise", 0, false, false, false, false},
    {Block_Ausgabeauswahl, "Read_Output_Selection_Files", 0, false, false, false, false},
    {Block_Tabellen, "Read_All_TARNOTableProps", 21, true, true, true, true},
    {Block_NAD_Name, "Read_Active_NAD_Name", 30, false, false, true, true},
    {Block_Sicherheitsbeiwerte, "Read_Sicherheitsbeiwerte_2010", 30, false, true, true, true},
};

// A block's reader starts at the file position where the previous block ended and leaves the
// position behind its block; it returns 1 when the block was read and 0 when it failed. The
// writer returns 1 when its block was written, 0 otherwise. Either may be null: the block
// has nothing to do on that side.
struct InputBlockOps {
  int (*read)(FILE* file, ComponentData* component);
  int (*write)(FILE* file, ComponentData* component);
};

void Register_Input_Block(InputBlockId id, InputBlockOps ops);
InputBlockOps Get_Input_Block(InputBlockId id);

// Further hooks of the reader, filled by the subsystems that own the data.
struct InputReaderHooks {
  // Gives the partial-safety-factor set its defaults before anything is read.
  void (*init_safety_factors)(ComponentData* component);
  // After the wall line: looks the profile up again in the sheet-pile library by
  // profile_id and takes the library's values of the entry found.
  void (*lookup_sheetpile_profile)(ComponentData* component);
  // After the soldier-pile line: the same for the rolled profile of a soldier-pile wall.
  void (*lookup_rolled_profile)(ComponentData* component);
};

void Register_Input_Reader_Hooks(InputReaderHooks hooks);
InputReaderHooks Get_Input_Reader_Hooks();

// Back to the stand-ins, with no block text held.
void Reset_Input_Blocks();

// Forgets the block texts of the previous read (the reader calls it before reading).
void Clear_Input_Block_Texts();

// Number of whitespace-separated values after the header of a design-option block of the
// given block version (the layout of versions 0 to 58).
int Bemessungsoptionen_Value_Count(int version);
