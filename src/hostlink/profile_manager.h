// The environment's profile manager: started as a tool, it lets the user pick a rolled
// profile and answers its name in the file "PROFIL" of the TEMP directory.
//
// Two generations: the manager 2.0 (EXEC\Stabrix.exe, window "ZEP - Profilmanager 2.0"),
// taken when the profile-manager switch is on and it is installed (profile_library.h), and
// the older program EXEC\PROFILE (window "ZEP - Profilmanager"). Only the 2.0 tool gets the
// default profile and the filter. Arguments go as a vector, one argument each; a default or
// filter holding a control character is refused, and so is a tool that is not a regular
// executable file when it is started. The answer file is read only when it is a regular
// file of this user (never through a link), its first line without the line end and the
// outer blanks, and removed afterwards.
//
// Module state (profile_manager.cpp): the default name (blanks kept as '~'), the filter and
// the answer buffer (100 characters), which the result of Run_Profile_Manager points to
// until the next run.
#pragma once

// Keeps a copy of the name with each blank as '~' (null: no default); its length.
int Set_Profile_Manager_Default(const char* name);
void Set_Profile_Manager_Filter(const char* text);
// wait 0 only starts the older program and answers null; otherwise the whole exchange with
// the busy box: the chosen name, or null (no EXEC, tool running or missing, no answer).
const char* Run_Profile_Manager(int wait);

void Reset_Profile_Manager();
