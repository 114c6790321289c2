// The program's own annex editor: a modal sheet titled with the set's name, a register of
// the six tabs EC0, EC2, EC3, EC5, EC6 and EC9 over one scrollable view area that the tab's
// page fills, on a working copy of the set.
//
// The built-in sets are shown read-only; a button stores the shown set as a new user set
// under a typed name with the next free number. A user set can be edited; OK stores it back
// through the checked replacement, cancel or the window's close button drops every change.
// The active set changes only by loading a stored file again: after a store the list is
// read anew and the active set is loaded from its file.
//
// The selection sheet calls Edit_NAD_Set with the active name where the environment has no
// annex editor (Set_NAD_Internal_Editor, done in Register_Annex).
//
// Module state (Annex_State.editor, annex_state.h): the working copy, the tab last shown and the
// name typed for a new set; Reset_Annex_State returns it to the state of a fresh process.
#pragma once

#include <string>

struct NadSet;

// The editor on the list set `name`; 1 when a set was stored, 0 otherwise (also for a name
// not in the list, which is told to the user).
int Edit_NAD_Set(const char* name);

// Why a typed name cannot become a new user set, in German; empty when it can: an empty
// name, more than 27 characters, control bytes, the quote bytes 0xAE and 0xAF, or a name
// already in the list.
std::string Check_New_NAD_Name(const char* name);
// Stores `set` as the user set behind the last listed one under `name`: the set takes the
// name and the user flag, its flag index, variant and blocks stay. The number stored, or 0 when the name is refused, the
// list is full or the file cannot be written; the reason is shown to the user.
int Store_New_NAD_User_Set(NadSet* set, const char* name);
