// The load-structure editor as this subsystem sees it: the editor lies above the load model
// and fills this table of its services from the composition root; the model never links to
// it. Print_Einwirkungen, the print list of the load structure, goes through it.
//
// A slot that is not registered does nothing (a missing factor lookup leaves the four
// factors as they are). Module state: the registered tables; Reset_Einw_Editor_Bridge
// empties both.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct EinwEditorBridge {
  // Reads an EINWIRK-2003 block into the editor's lists, replacing them; read errors show in
  // the file's error state.
  int (*Read_Einw_2003)(std::FILE* file);
  // Writes the editor's load structure as print-list tables into the file.
  int (*Print_Einw_List)(std::FILE* file);
  // Frees the editor's actions, folders, load cases and imperfections.
  void (*Free_All_Einw)();
  // Copies the editor's lists into the flat row tables of the check editor and the
  // combination generator (only_with_pictures: 0 in this program).
  void (*Publish_Einw_Tables)(int only_with_pictures);
  // The factors of an action type of the active national annex for a check type and the
  // check's option values: psi of the leading and of the other actions, gamma unfavourable
  // and favourable.
  void (*Get_Einw_Factors)(int check_type, int table_type, const int* options, double* psi_lead,
                           double* psi_other, double* gamma_sup, double* gamma_inf);
};

void Register_Einw_Editor_Bridge(const EinwEditorBridge& bridge);
const EinwEditorBridge& Get_Einw_Editor_Bridge();
void Reset_Einw_Editor_Bridge();

// Hands the current load structure to the editor through an exchange file (a temporary file
// of the tool layer, removed on every path) and has the editor write its print list of it
// into `print_list`; the editor's lists are freed afterwards. 1 when the block could be
// written (also when no editor is registered: nothing is printed then), else 0.
int Print_Einwirkungen(std::FILE* print_list);

// The check editor and the combination generator as this subsystem sees them: registered by
// the check editor from the composition root. Unregistered, a generation writes and reads
// nothing and finds 0 groups, and a check's value list is empty.
struct NchwEditorBridge {
  // Reads a NACHWEISE-2003 block into the editor's check list, replacing it; read errors
  // show in the file's error state.
  int (*Read_Nchw_2003)(std::FILE* file);
  // Brings every check of the editor's list up to date (factor rows, generated collectives).
  int (*Sync_Nchw_Generation)();
  // Writes the groups generated for extremisation `rule` of check `check` (positions in the
  // editor's lists) as a group list into the file; their number, 0 when none, and the
  // number negated when the generator stopped at its limit (nothing is written then).
  int (*Write_LkomGen_Lkoms)(int check, int rule, std::FILE* file);
  // The value list of a check type from the check's data ints (see the check catalogue):
  // the out values are zeroed, the number of values returned (at most out_size).
  int (*Nchw_Options_To_Editor)(int type_code, const int32_t* ints, int int_count,
                                int32_t* out, int out_size);
  // Sets the file name of the check catalogue; its result is handed back.
  int (*Set_Nachweis_Def_Name)(const char* file_name);
};

void Register_Nchw_Editor_Bridge(const NchwEditorBridge& bridge);
const NchwEditorBridge& Get_Nchw_Editor_Bridge();

// The exchange file between the calculation side and the editors: a temporary file of the
// tool layer (private directory, mkstemp), reopened by its name in the modes each step
// needs and removed when the exchange ends, on every path.
class EditorExchange {
 public:
  EditorExchange() = default;
  EditorExchange(const EditorExchange&) = delete;
  EditorExchange& operator=(const EditorExchange&) = delete;
  ~EditorExchange();
  // Makes the file; false when none can be made.
  bool make();
  // Closes the open file and opens it again in the mode; null on failure.
  std::FILE* open(const char* mode);
  void close();
  // Closes and removes the file, then opens it anew and empty ("w+").
  std::FILE* renew();

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

// Fills the editors' lists from the current sets: Cur_Einwirkungsgruppe into the load
// editor (whose tables are then published), Cur_Nachweisgruppe into the check editor, then
// (with generate) the generator brings every check up to date; the file is left closed. False when a block
// cannot be written, a read leaves a stream error, or the check editor read no block (its
// catalogue missing, say: its list would be stale).
bool Fill_Editors_From_Current_Sets(EditorExchange& exchange, bool generate = true);
