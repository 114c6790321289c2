// Internal-force sets of other components, chosen in the environment's picker
// (EXEC\KrfPickr.exe) on that component's export file and read from the picker's result
// file into a process-wide table.
//
// The component is the one given, or the last one (after the question "wie zuvor?"), or a new
// one from the component picker. An archived component's export file is the member "AAAA.EX2"
// unpacked into the tool layer's private temporary directory and removed after the run; when it
// cannot be unpacked the import ends with 0. The picker gets, each as one argument: its path,
// the export file, the options a, b, c and d, with several cuts the count n and the n texts,
// and last the name of its result file, a new file of the private temporary directory.
// Arguments holding control characters are refused, and so is a picker that is not a regular
// executable file.
//
// Result file, single sets: "V:<n>"; row count and values per row; per row the values, the
// number and the position, text 1 and text 2 (each framed by 0xAE and 0xAF, an empty one
// giving null); "<count> Info" with the row count; per row info texts 1 to 5. The success
// flag is set once every row is read, before the info section. Several cuts: "MULTICUT";
// the cut count n; n export objects; "RESULTS"; the rows of each cut; per row 6 n values,
// number, position, text 1 and text 2. Counts are bounded before anything is allocated;
// at most 10 cuts.
//
// Module state (beamcut_picker.cpp): the success flag, the rows, the values per row, the
// cut objects and rows per cut, the last component. Reset_BeamCut_Picker drops it (tests).
#pragma once

#include <string>
#include <vector>

struct Component_Pick;
struct ZEPExportObject;

inline constexpr int kBeamCutMaxCuts = 10;

struct SchnittgroessenSatz {
  int number = 0;
  float position = 0;
  std::vector<float> values;
  std::string text1;  // empty: none
  std::string text2;
  std::string info[5];
};

// The picker's installation test: Selector_Tool_Available of the tool layer.
int Check_BeamCut_Picker_Installed();

// The row count, or 0 when nothing was read.
int Import_BeamCutResults0(const Component_Pick* component, int a, int b, int c, int d);
int Import_BeamCutMultiResults0(const Component_Pick* component, int a, int b, int c, int d,
                                int n, const char* const* texts);
int Import_BeamCutResults(int a, int b, int c, int d);
int Import_BeamCutMultiResults(int a, int b, int c, int d, int n, const char* const* texts);

// Row lookups: only after a complete reading and for 0 <= row < row count, else 0 or null.
int Get_BeamCut_Row_Values(int row, float* values);
int Get_BeamCut_Row_Number(int row);
float Get_BeamCut_Row_Position(int row);
const char* Get_BeamCut_Row_Text1(int row);
const char* Get_BeamCut_Row_Text2(int row);
// Info text 1 to 5 of the row.
const char* Get_BeamCut_Row_Info(int row, int which);
const char* Get_BeamCut_Row_Info1(int row);
const char* Get_BeamCut_Row_Info2(int row);
const char* Get_BeamCut_Row_Info3(int row);
const char* Get_BeamCut_Row_Info4(int row);
const char* Get_BeamCut_Row_Info5(int row);
int Get_BeamCut_Values_Per_Row();
// Cut lookups of a multi-cut reading: only after a complete one and for 0 <= cut < count.
ZEPExportObject* Get_BeamCut_Object(int cut);
int Get_BeamCut_Row_Count(int cut);

// The last component's path prefix, null before one was chosen.
const char* Get_BeamCut_Component_Path();
void Free_BeamCut_Rows();
void Free_BeamCut_Results();

void Reset_BeamCut_Picker();
