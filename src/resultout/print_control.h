// Print control: the object list of the print-options sheet (which chapters and objects of
// the print list or the screen output are on), the dialog "SPEICHERN / LADEN" that keeps a
// selection under a name in a key file, and the desk-wide key file.
//
// Module state (object_list.cpp): the one list of the sheet that is open — which selection
// it shows, its place, the pressed selector, the selectors, the marks with their backup,
// and the pressed selector remembered per selection. Marks change only in the list; they
// are applied to the object states when the sheet closes, before the save/load dialog and
// by the backup. (save_load.cpp): the dialog's last centre and key-file choice, and the
// desk-wide key file's handle.
#pragma once

struct OutputObjectState;
struct OutputSelection;

// The "all" selector's value of `currentGroup`; nodes are their index in the selection.
inline constexpr int kObjectListAll = -1;
// Key-file choices of the save/load dialog.
inline constexpr int kSaveLoadComponent = 1;
inline constexpr int kSaveLoadDesk = 2;

// One entry per object state of every node, in node and state order.
struct ObjectListMark {
  OutputObjectState* state;
  int mark;     // 0 or 1, bound to the check box
  int* active;  // the int that decides whether the check box can be changed
};

// Builds the list into the view area for the print (which <= 0) or screen selection with
// the "all" selector pressed; *height (when given) receives the content's height.
void Init_Output_Object_List(int area, int which, int top, int left, int* height);
// Builds the list again with the scroll position kept.
void Redraw_Output_Object_List(int area, int* height);
// An event of the area: when it changed something, the marks are applied and the list is
// built again. 1 when something changed.
int Handle_Output_Object_List(int area, int* height);
// Applies the marks and forgets the list.
void Exit_Output_Object_List();
void Backup_Output_Object_List();
void Restore_Output_Object_List();

// The record type of a selection in the key files: (application + 1 for the screen
// selection) x 65536.
int Output_Selection_Record_Type(int which);
// Applies the marks and runs the save/load dialog for the selection; 0 without one.
int Save_Load_Output_Selection(int which);
// 1 saved, 2 loaded, 0 broken off (1 and 2 also after a failure that was reported).
int Edit_Selection_Save_Load(OutputSelection* selection, int recordType);
// The desk-wide key file "<DRAM>/<program name>", opened on the first call and kept; a
// negative handle when it cannot be opened, and then tried again on the next call.
int Open_Desk_Key_File();
// Writes a property record of `size` bytes under the name: an existing record is kept under
// a backup name until the new one is written whole and flushed. 0, or -1 after a failure,
// which shows `failure` when the write failed (the old record stays under the name).
int Save_Key_File_Record(int keyFile, int recordType, const char* name, const void* record,
                         int size, const char* failure);

// The marks into the object states (the save/load dialog's first step).
void Apply_Output_Object_List_Marks();

// Module state back to a fresh process (the desk key file closed without flushing).
void Reset_Print_Control();
void Reset_Object_List();
