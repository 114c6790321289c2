// Export parameter records (the section "#QEX_PARAM" of the export file), the reader that
// loads a whole export file and resolves every record, the result-component tables, the
// labels that name objects and load cases for a user, and the orders of objects and records.
//
// Record form: an empty line, "<QEX", the key line of seven "%d" joined by "|" (key 0 the
// object's number, 1 its type word, 2 the number of the load case or check part, 3 the
// load-case kind 0..10, 4 and 5 sub-keys, 6 the parameter kind), then the values in ZEPParam
// form. A key line that gives fewer fields leaves the rest -1; more than seven are skipped;
// any other character behind a number makes the record unreadable.
//
// A reader context owns its header object, both sets, every object and every record; a
// record only refers to its object, container, item and component table. All lookups use
// the reader's own sets, never the program's current ones (except where the action set
// cannot be read). A failed lookup prints a console line ending in "nicht gefunden".
//
// Module state: the 100-character buffer the four label functions share when called
// without a buffer of their own; the next such call overwrites it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/parameter_record.h"
#include "base/pointer_array.h"

struct ZEPExportObject;
struct Einwirkungsgruppe;
struct Nachweisgruppe;

inline constexpr int kExportKeyCount = 7;

struct ZEPExport_Component {
  const char* name;
  const char* unit;
  int32_t id;
};

struct ZEPExport_Component_Table {
  int32_t word;
  int32_t count;
  const ZEPExport_Component* entries;
};

struct ZEPExportParam {
  int32_t key[kExportKeyCount];
  ZEPParam values;
  ZEPExportObject* object;  // refers: found for keys 0 and 1
  void* container;          // refers: action, check or check set
  void* item;               // refers: load case, action, collective, group, ... found for key 2
  const ZEPExport_Component_Table* table;
};

// One row of the load-case kinds (key 3).
struct ZEPExport_Loadcomb_Kind_Row {
  const char* container_word;
  const char* item_word;
  int container_flags;
  int item_flags;
  int rank;
};

inline constexpr int kExportKindCount = 11;
extern const ZEPExport_Loadcomb_Kind_Row ZEPExport_Loadcomb_Kind[kExportKindCount];

// Label flags: leave out the number, leave out the name, show the bracket text (items).
inline constexpr int kLabelNoNumber = 0x1;
inline constexpr int kLabelNoName = 0x2;
inline constexpr int kLabelBracket = 0x4;
inline constexpr int kLabelBufferSize = 100;

struct ZEPExportReader {
  char path[261];
  ZEPExportObject* header;
  Einwirkungsgruppe* actions;
  Nachweisgruppe* checks;
  PtrArr* objects;  // of ZEPExportObject, sorted by Compare_ZEPExport_Objects
  PtrArr* params;   // of ZEPExportParam, sorted by Compare_ZEPExportParams
};

using ZEPExportParam_Accept = int (*)(ZEPExportParam* record, void* user);

// --- Records and their file form -------------------------------------------------------------

ZEPExportParam* Create_ZEPExportParam();
int Init_ZEPExportParam(ZEPExportParam* record);
void Free_ZEPExportParam(ZEPExportParam* record);
int Init_ZEPExportParam_Key(ZEPExportParam* key);
int Size_ZEPExportParam_Key(ZEPExportParam* key, int32_t ints, int32_t doubles, int32_t texts);
int Free_ZEPExportParam_Key(ZEPExportParam* key);
int Size_ZEPExportParam(ZEPExportParam* record, int32_t ints, int32_t doubles, int32_t texts);
int Free_ZEPExportParam_Values(ZEPExportParam* record);

int Write_ZEPExportParam_Mark(std::FILE* file);
int Write_ZEPExportParam_Key(std::FILE* file, const ZEPExportParam* record);
int Write_ZEPExportParam(std::FILE* file, const ZEPExportParam* record);
int Find_ZEPExportParam_Mark(std::FILE* file, int rewind);
int Read_ZEPExportParam_Key(std::FILE* file, ZEPExportParam* record);
// The next record that passes the filter; 0 at the end of the file or for an unreadable one.
int Read_ZEPExportParam(std::FILE* file, const ZEPExportParam* filter, ZEPExportParam* record);
int Match_ZEPExportParam_Key(const ZEPExportParam* record, const ZEPExportParam* filter);

int32_t Get_ZEPExportParam_Key(const ZEPExportParam* record, int i);
int32_t Get_ZEPExportParam_Int(const ZEPExportParam* record, int32_t i);
double Get_ZEPExportParam_Double(const ZEPExportParam* record, int32_t i);
const char* Get_ZEPExportParam_Text(const ZEPExportParam* record, int32_t i);
// Parameter kinds 2 and 3 only.
int32_t Get_ZEPExportParam_First_Int(const ZEPExportParam* record);
double Get_ZEPExportParam_Kmod(const ZEPExportParam* record);
const char* Get_ZEPExportParam_Text0(const ZEPExportParam* record);
const char* Get_ZEPExportParam_Text1(const ZEPExportParam* record);

// --- Component tables ------------------------------------------------------------------------

const ZEPExport_Component_Table* Get_ZEPExport_Component_Table(int32_t parameter_kind);
const ZEPExport_Component_Table* Get_ZEPExportParam_Component_Table(const ZEPExportParam* record);
int Find_ZEPExport_Component_Index(const ZEPExport_Component_Table* table, int32_t id);
const ZEPExport_Component* Find_ZEPExport_Component(const ZEPExport_Component_Table* table,
                                                    int32_t id);
// With ids: output j is the value at the table position of ids[j] (0 when absent); without:
// output j is double j.
int Get_ZEPExportParam_Components(const ZEPExportParam* record, const int32_t* ids, int count,
                                  double* out);

// --- Reader context --------------------------------------------------------------------------

int Init_ZEPExport_Reader(ZEPExportReader* reader);
int Read_ZEPExport_Param_File(const char* path, const ZEPExportParam* filter,
                              ZEPExportReader* reader, ZEPExportParam_Accept accept, void* user);
void Clear_ZEPExport_Reader_Lists(ZEPExportReader* reader);
void Free_ZEPExport_Reader(ZEPExportReader* reader);

int Add_ZEPExport_Reader_Object(ZEPExportReader* reader, ZEPExportObject* object);
ZEPExportObject* Remove_ZEPExport_Reader_Object(ZEPExportReader* reader, int32_t index);
int32_t Count_ZEPExport_Reader_Object(const ZEPExportReader* reader);
int32_t Index_Of_ZEPExport_Reader_Object(const ZEPExportReader* reader,
                                         const ZEPExportObject* object);
ZEPExportObject* Get_ZEPExport_Reader_Object(const ZEPExportReader* reader, int32_t index);
int Insert_ZEPExport_Reader_Object(ZEPExportReader* reader, int32_t index, ZEPExportObject* object);
int Swap_ZEPExport_Reader_Object(ZEPExportReader* reader, int32_t a, int32_t b);
ZEPExportObject* Find_ZEPExport_Reader_Object(const ZEPExportReader* reader, int32_t id);
ZEPExportObject* Find_ZEPExport_Reader_Object_Number(const ZEPExportReader* reader,
                                                     int32_t number);
ZEPExportObject* Find_ZEPExport_Reader_Object_Name(const ZEPExportReader* reader,
                                                   const char* name);
void Sort_ZEPExport_Reader_Object(ZEPExportReader* reader);

int Add_ZEPExport_Reader_Param(ZEPExportReader* reader, ZEPExportParam* record);
ZEPExportParam* Remove_ZEPExport_Reader_Param(ZEPExportReader* reader, int32_t index);
int32_t Count_ZEPExport_Reader_Param(const ZEPExportReader* reader);
int32_t Index_Of_ZEPExport_Reader_Param(const ZEPExportReader* reader,
                                        const ZEPExportParam* record);
ZEPExportParam* Get_ZEPExport_Reader_Param(const ZEPExportReader* reader, int32_t index);
int Insert_ZEPExport_Reader_Param(ZEPExportReader* reader, int32_t index, ZEPExportParam* record);
int Swap_ZEPExport_Reader_Param(ZEPExportReader* reader, int32_t a, int32_t b);
// By key 1 (the object's type word) and by key 2 (the number of the load case or part).
ZEPExportParam* Find_ZEPExport_Reader_Param(const ZEPExportReader* reader, int32_t id);
ZEPExportParam* Find_ZEPExport_Reader_Param_Number(const ZEPExportReader* reader,
                                                   int32_t number);
void Sort_ZEPExport_Reader_Param(ZEPExportReader* reader);

// --- Lookups ---------------------------------------------------------------------------------

ZEPExportObject* Find_ZEPExportParam_Obj(const ZEPExportParam* record,
                                         const ZEPExportReader* reader);
ZEPExportObject* Find_ZEPExportParam_Obj_By_Number(int32_t type_word, int32_t number,
                                                   const ZEPExportReader* reader);
int Find_ZEPExportParam_Loadcomb(const ZEPExportParam* record, const ZEPExportReader* reader,
                                 void** container, void** item);

// --- Labels (into the caller's buffer, or the shared static one when it is null) ---------------

const char* Format_ZEPExport_Object_Label(const ZEPExportParam* record, char* buffer,
                                          std::size_t size);
const char* Format_ZEPExport_Object_Position(const ZEPExportParam* record, char* buffer,
                                             std::size_t size);
const char* Format_ZEPExport_Container_Label(const ZEPExportParam* record, char* buffer,
                                             std::size_t size, int extra_flags);
const char* Format_ZEPExport_Item_Label(const ZEPExportParam* record, char* buffer,
                                        std::size_t size, int extra_flags);

// --- Orders ----------------------------------------------------------------------------------

int Compare_ZEPExport_Objects(const void* a, const void* b);
int Compare_ZEPExportParams(const void* a, const void* b);
