// Output selections: which chapters, tables and graphics of the print list and of the screen
// output are written, and the files that define and keep them.
//
// The shape of both selections comes from the installation (program directory): the output
// control file "OBJS<application>.PSL" names the applications with their definition files
// ("L000<application>.PSL" print, "X000<application>.PSL" screen) and default selection
// files ("S000…", "Y000…"); a component may add nodes ("<identifier>L000.PSL", "…X000.PSL")
// and choose the application ("<identifier>" + the control file's choice suffix). The
// user's on/off choices live beside the input file ("<identifier>S000.PSL", "…Y000.PSL").
//
// Module state (output_control.cpp): the one OutputControl and the two selections, created by
// Read_Output_Control_File once per run and kept until Reset_Output_Selections. Until the
// states are read or defaulted every node mode, object state and instance `on` is -1, which
// counts as on.
//
// All text fields are fixed char arrays holding a terminated string (the sizes include the
// terminator): the files fix them. Counts read from the files are bounded (kMax* below); a
// count outside its bound makes the file unreadable.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

inline constexpr int kOutputTextSize = 100;
inline constexpr int kOutputShortNameSize = 30;
inline constexpr int kOutputFileNameSize = 14;
inline constexpr int kOutputSuffixSize = 10;
inline constexpr int kOutputChoiceSuffixSize = 261;
inline constexpr int kOutputNodeIds = 9;
inline constexpr int kOutputPathMax = 10;  // ids of a parent path and of a redirect's path

// Type bits of OutputNode::id.
inline constexpr int kGroupingNodeBit = 0x20000000;
inline constexpr int kTreeNodeBit = 0x40000000;
// Bit of OutputObjectDef::mask that inverts the node-id list.
inline constexpr int kInvertNodeIdsBit = 0x1000000;
// Results of a kind above this are grouping results with a node of their own.
inline constexpr int kGroupingKind = 1000;

// Sane bounds of the counts in the files (a damaged file, never a real installation).
inline constexpr int kMaxResultTypes = 1000;
inline constexpr int kMaxApplications = 1000;
inline constexpr int kMaxInstances = 100000;
inline constexpr int kMaxResults = 1000;
inline constexpr int kMaxObjects = 10000;
inline constexpr int kMaxGroups = 1000;
inline constexpr int kMaxGroupMembers = 1000;
inline constexpr int kMaxRedirects = 10000;
inline constexpr int kMaxNodesPerBlock = 100000;
inline constexpr int kMaxTreeDepth = kOutputPathMax;
inline constexpr int kMaxInstanceLines = 1000000;

// The seven operations of a properties kind. Properties instances are opaque here: each
// kind knows its own record.
struct PropsOps {
  void* (*defaults)();                          // the kind's shared default instance
  void* (*release)(void* props);                // frees unless shared; returns the default
  void* (*read)(std::FILE* file, void* props);  // text form; null on failure
  int (*write)(std::FILE* file, const void* props);  // non-zero on success
  void* (*copy)(void* destination, const void* source);  // result replaces the destination
  void (*reset)(void* props);                   // the defaults into the instance
  void* (*edit)(void* props);                   // the kind's sheet; null for the default kind
};

// 1 table properties, 2 line-table properties, 30 contour properties, any other kind the
// default kind (one shared constant instance written as "0").
const PropsOps* propsOpsForKind(int kind);

struct OutputResultType {
  char name[kOutputTextSize];
  char text[kOutputTextSize];
  int kind;
  int number;
  int defaultFlags;
  void* typeTree;  // the preview tree of the type; none after reading
};

struct OutputApplication {
  char name[kOutputTextSize];
  char printDefinitionFile[kOutputFileNameSize];
  char printDefaultSelectionFile[kOutputFileNameSize];
  char screenDefinitionFile[kOutputFileNameSize];
  char screenDefaultSelectionFile[kOutputFileNameSize];
  char text1[kOutputTextSize];
  char componentPrintAdditions[kOutputSuffixSize];
  char componentPrintSelection[kOutputSuffixSize];
  char text2[kOutputTextSize];
  char componentScreenAdditions[kOutputSuffixSize];
  char componentScreenSelection[kOutputSuffixSize];
  int value;
  int key;
};

struct OutputInstance {
  const OutputResultType* resultType;  // none when its number matches no type
  char label[kOutputTextSize];
  int id1;
  int number;
  int id2;
  int displayFlags;
};

struct OutputControl {
  char title[kOutputTextSize];
  char subtitle[kOutputTextSize];
  std::vector<OutputResultType> resultTypes;
  std::vector<OutputApplication> applications;
  std::vector<std::unique_ptr<OutputInstance>> instances;
  int currentKey = 0;
  int choiceValue = 0;
  const OutputApplication* currentApplication = nullptr;
  char choiceSuffix[kOutputChoiceSuffixSize];
};

struct OutputObjectDef {
  char name[kOutputTextSize];
  char shortName[kOutputShortNameSize];
  int kind;  // negative: a switch for the following objects of its node
  int key;
  int displayFlags;
  int mask;  // 0 in the file is 0xFFFF; bits 24-27 of a switch: its level
  int nodeIds[kOutputNodeIds];
  const OutputResultType* instanceType;
};

struct OutputObjectGroup {
  int kind;
  int key;
  std::vector<const OutputObjectDef*> members;
};

struct OutputResult {
  char name[kOutputTextSize];
  char text[kOutputTextSize];
  int kind;
  int number;
  int displayFlags;
  int treeNodeCount = 0;
  std::vector<OutputObjectDef> objects;
  std::vector<OutputObjectGroup> groups;
};

struct OutputRedirect {
  int fromResult;
  int fromId;
  int toResult;
  int toId;
  int pathLength;
  int path[kOutputPathMax];  // innermost first
};

struct OutputInstanceState {
  const OutputInstance* instance;
  int on;  // -1 unset, 0, 1
};

struct OutputObjectState {
  const OutputObjectDef* def;
  std::vector<OutputInstanceState> instances;
  int state;  // -1 unset, 0 off, 1 on
  const PropsOps* ops;
  void* props;
};

struct OutputNode {
  OutputResult* result;  // none when no result has its number
  OutputNode* parent;    // a tree node, or none
  char name[kOutputTextSize];
  int kind;
  int serial;
  int id;  // with kGroupingNodeBit or kTreeNodeBit
  int displayFlags;
  std::vector<OutputObjectState> objectStates;
  int mode;  // -1 unset, 0, 1, 2
  int mask;
  int nodeId;
};

struct OutputSelection {
  char title[kOutputTextSize];
  char subtitle[kOutputTextSize];
  std::vector<std::unique_ptr<OutputResult>> results;
  OutputControl* control = nullptr;
  std::vector<std::unique_ptr<OutputNode>> nodes;
  int screen = 0;
  std::vector<OutputRedirect> redirects;
  // The component's selection file could not be read: its bytes are kept aside before the
  // next write replaces it.
  bool fileDamaged = false;
};

// The process-wide records; null while they do not exist. `which` > 0 names the screen
// selection, otherwise the print selection.
OutputControl* Output_Control();
OutputSelection* Output_Selection(int which);

// The first result of the selection with that number; null when there is none.
OutputResult* Output_Result_Of_Number(OutputSelection& selection, int number);

// Loading (once per run), then the object states of both selections.
int Read_Output_Control_File();
int Read_Output_Control_File_Named(const char* name);
void Build_Output_Selections();

// Whether the object applies to the node: masks overlap and the node ids match.
bool Output_Object_Applies(const OutputObjectDef* object, const OutputNode* node);

int Is_Output_Selected(int which, int key);
void Set_Output_Selected(int which, int key, int on);
// For a result view repeating an object per view object: `objectNumber` is the view
// object's number; `match`, when given, picks the instance states to look at.
int Is_Instance_Selected(int objectNumber, const OutputObjectState* objectState,
                         const std::function<bool(const OutputInstance&)>& match = {});

// File names of the chosen application (defaults without one; empty without a program
// directory). Program-directory names share one buffer, overwritten by each call.
const char* printDefinitionFile();
const char* screenDefinitionFile();
const char* printDefaultSelectionFile();
const char* screenDefaultSelectionFile();
const char* componentPrintAdditions();
const char* componentScreenAdditions();
const char* componentPrintSelection();
const char* componentScreenSelection();

// Selection files (full form: short 0; short form: short non-zero).
int Write_Selection_File(std::FILE* file, const OutputSelection* selection, int shortForm);
int Read_Selection_States(std::FILE* file, OutputSelection* selection, int shortForm);
void Clear_Selection_States(OutputSelection* selection);
void Default_Selection_States(OutputSelection* selection);
// A component file that cannot be read is named in the box and marked: the next write
// first copies it to "<file>.bak" (a failed copy leaves it as it is and counts as a failed
// write).
int Read_Output_Selection_Files(int defaultsOnly);
int Write_Output_Selection_Files();
// A selection into and out of a key file record through the component's "_PSL.TMP"; 1 on
// success. Extracting clears the states first and applies the defaults after.
int Archive_Selection(int keyFile, int recordType, const char* name,
                      const OutputSelection* selection, int shortForm);
int Extract_Selection(int keyFile, int recordType, const char* name, OutputSelection* selection,
                      int shortForm);

// Drops the control data and both selections (tests).
void Reset_Output_Selections();
