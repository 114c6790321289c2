// Export objects and the export file of a check run (".EX2" beside the component).
//
// The export file tells the other programs of the environment who wrote it, which actions,
// load cases and checks the run used and where results were taken. It has four sections,
// each an empty line and a keyword line: "#QEX_HEADER" (the header object and block end 1),
// "#QEX_EINWNCHW" (the action set and the check set, block end 2), "#QEX_OBJECTS" (cut points
// and point objects, block end 3) and "#QEX_PARAM" (the export parameter records of
// export_param.h, no block end). The check engine decides the content and assembles the file
// from these operations.
//
// Object form: an empty line; the head line "0x%x %d «%s» %d %d" (type word, id, name,
// number, head-text flag); the count word (the object type's code, + 0x10000000 when a text
// follows); the values in ZEPParam form; with a text its text block and "#QEX_OBJECT_EOC";
// with a type its data as the type writes them and, for a code other than 0, an empty line
// and "#QEX_OBJECT_EOD". Readers never rewind: a missing marker leaves the file at its end
// and the object is still returned.
//
// Ownership: an object owns its head texts, values and text, and through its object type its
// type data; without a type it only holds the caller's data pointer and never frees it.
// Every operation accepts null arguments and then answers 0 or null; none shows a message.
//
// Module state (export_header.cpp, export_sets.cpp): the process-wide block-end object and
// the export extremisation type, both made on first use and reset by the two functions at the
// end.
#pragma once

#include <cstdint>
#include <cstdio>

#include "base/parameter_record.h"

struct Einwirkungsgruppe;
struct Nachweisgruppe;
struct Extremierung;
struct EwTypeProvider;
struct NwTypeProvider;
struct NwTypeDesc;
struct ZEPExportObject;

// Object type table: the code is written as the object's count word (0: no type data).
struct ZEPExportObjectType {
  int32_t code;
  void* (*create)(ZEPExportObject* object);
  void (*free)(void* data, const ZEPExportObjectType* type);
  void* (*read)(std::FILE* file, ZEPExportObject* object);
  int (*write)(std::FILE* file, void* data, const ZEPExportObjectType* type);
};

struct ZEPExportObject {
  ZEPParamHead head;  // type word = the object kind below
  ZEPParam values;
  const ZEPExportObjectType* type;  // null or &ZEPExport_Standard_Type
  void* data;                       // owned through `type`; the caller's without a type
  char* text;                       // owned, optional multi-line text
};

// Type words of the objects the program writes.
inline constexpr int32_t kExportBlockEnd = 1;
inline constexpr int32_t kExportHeader = 2;
inline constexpr int32_t kExportCutPoint = 3;    // 3 ints, 16 doubles, standard type
inline constexpr int32_t kExportPointObject = 4; // 3 ints, 12 doubles, no type

// Count-word bit: a text block follows the values.
inline constexpr int32_t kExportHasText = 0x10000000;
// Flag bit of the standard data: its values are present and written.
inline constexpr int32_t kExportStdValues = 0x1;
// Type selector of Create_ZEPExport_Object.
inline constexpr int kExportStandardSelector = 1;

// Data of the standard type: for a cut point the values hold the cut data (ints 0 to 4,
// doubles 0 to 7, text 0).
struct ZEPExportStdData {
  int32_t flags;
  ZEPParam values;
};

// Cut data as handed to and from callers; the text is lent.
struct ZEPExportSchnitt {
  int32_t ints[5];
  double doubles[8];
  const char* text;
};

extern const ZEPExportObjectType ZEPExport_Standard_Type;

// --- Sections ----------------------------------------------------------------------------

// 1 "#QEX_HEADER", 2 "#QEX_EINWNCHW", 3 "#QEX_OBJECTS", 4 "#QEX_PARAM", else "#QEX_??????".
const char* Get_ZEPExport_Section_Key(int index);
int Write_ZEPExport_Section(std::FILE* file, int index);
// Reads on (from the start with `rewind`) to the line that begins with the keyword.
int Find_ZEPExport_Section(std::FILE* file, int index, int rewind);

// --- Objects -----------------------------------------------------------------------------

int Clear_ZEPParam_Header(ZEPParamHead* head);

// Selector 1 attaches the standard type (making its data when none are given); any other
// selector attaches no type and keeps `data` as it is.
ZEPExportObject* Create_ZEPExport_Object(int32_t type_word, int32_t id, int32_t number,
                                         const char* name, int selector, void* data);
void Free_ZEPExport_Object(ZEPExportObject* object);
int Write_ZEPExport_Object(std::FILE* file, ZEPExportObject* object);
// The values, the text and the type data (steps after the count word).
int Write_ZEPExport_Data(std::FILE* file, ZEPExportObject* object);
ZEPExportObject* Read_ZEPExport_Object(std::FILE* file);
// A null or empty text removes the text.
int Set_ZEPExport_Object_Text(ZEPExportObject* object, const char* text);
const char* Get_ZEPExport_Object_Text(const ZEPExportObject* object);

void* Create_ZEPExport_StdData(ZEPExportObject* object);
void Free_ZEPExport_StdData(void* data, const ZEPExportObjectType* type);
void* Read_ZEPExport_StdData(std::FILE* file, ZEPExportObject* object);
int Write_ZEPExport_StdData(std::FILE* file, void* data, const ZEPExportObjectType* type);

// --- Header and block ends ---------------------------------------------------------------

ZEPExportObject* Create_ZEPExport_Header();
// With a null header the default header is made, written and freed.
int Write_ZEPExport_Header(std::FILE* file, ZEPExportObject* header);
// An object of type word 2, its values sized to 3 ints, 0 doubles, 6 texts; else null.
ZEPExportObject* Read_ZEPExport_Header(std::FILE* file);
int Write_ZEPExport_End(std::FILE* file, int32_t block);

// --- Cut points and point objects ----------------------------------------------------------

// Entry i of the values of an object with type data and the given type word; else 0, 0.0
// or the empty text.
int32_t Get_ZEPExport_Int(const ZEPExportObject* object, int32_t type_word, int32_t i);
double Get_ZEPExport_Double(const ZEPExportObject* object, int32_t type_word, int32_t i);
const char* Get_ZEPExport_Text(const ZEPExportObject* object, int32_t type_word, int32_t i);
int32_t Get_ZEPExport_Point_Code(const ZEPExportObject* object);
int Get_ZEPExport_Schnitt(const ZEPExportObject* object, ZEPExportSchnitt* cut);
// Null cut data clear the stored cut.
int Set_ZEPExport_Schnitt(ZEPExportObject* object, const ZEPExportSchnitt* cut);
// Origin (3) and axis matrix row by row (9). Mode 1 turns a cut point's rows about the
// first axis by double 13, mode 2 builds the matrix from that angle alone.
int Get_ZEPExport_Axes(const ZEPExportObject* object, double* axes, int mode, int transpose);

// --- Action set and check set ----------------------------------------------------------------

extern const EwTypeProvider ZEPExport_App_Types;
extern const NwTypeProvider ZEPExport_Nw_Types;

int Write_ZEPExport_EinwNchw(std::FILE* file, const Einwirkungsgruppe* actions,
                             Nachweisgruppe* checks);
int Read_ZEPExport_EinwNchw(std::FILE* file, Einwirkungsgruppe** actions,
                            Nachweisgruppe** checks);
void* Free_ZEPExport_EinwNchw(Einwirkungsgruppe* actions, Nachweisgruppe* checks);
const NwTypeDesc* Get_ZEPExport_Extremierung_Type(int32_t type_id);
int Write_ZEPExport_Groups(std::FILE* file, Extremierung* extremisation);

// Module state back to a fresh process (tests): the block-end object is freed, the export
// extremisation type forgotten.
void Reset_Export_Block_End();
void Reset_Export_Extremierung_Type();
