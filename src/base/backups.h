// Temporary backups of the data set being edited and their recovery after an irregular end.
//
// While the user edits, the using program writes its data to "<dir><name>.bak" (and around a
// calculation to ".clcbak"); at the next start a backup that differs from the current data
// is the sign of an irregular end, and the user is asked whether to load it. The data pass
// only through the program's two callbacks, so this module knows nothing of their format.
// ".cmp" is the scratch file of comparisons.
//
// A backup is written to a temporary file in the same directory and renamed into place
// only when the write callback succeeded and the close was checked: a half-written backup
// must never be offered for recovery.
//
// Module state (backups.cpp): whether the facility is on, the callbacks, the five paths and
// the two names of the last component copy. Reset_Backups restores the start (tests).
#pragma once

#include <cstdio>

// 0 on success.
using BackupReader = int (*)(std::FILE* file);
using BackupWriter = int (*)(std::FILE* file);
using BackupPathReader = int (*)(std::FILE* file, const char* path);

// The paths are directory + name + ".bak", ".clcbak", ".cmp" (appended directly); the
// regular and the second file are given as paths (may be null).
void Backup_Setup(BackupReader reader, BackupWriter writer, const char* directory,
                  const char* name, const char* regular, const char* second);
// The same with the two further files given as names inside the directory.
void Backup_Setup_In_Dir(BackupReader reader, BackupWriter writer, const char* directory,
                         const char* name, const char* regular_name, const char* second_name);
// Off for the rest of the run: nothing is written or removed, every comparison says
// "differs" (1).
void Backup_Disable();

int Backup_Exists();
// The write callback's result, or 1 when off, without callback or when no file is made.
int Backup_Write_To(const char* path);
int Backup_Write();
int Backup_Write_Calc();
std::FILE* Backup_Open();
// reader(file, path) when the path opens, else 1.
int Backup_Read_With(BackupPathReader reader, const char* path);
int Backup_Read(BackupReader reader);
int Backup_Read_Calc(BackupReader reader);

// 0 when equal to the end; 1 when they differ, one cannot be opened, or when off.
int Files_Differ(const char* path1, const char* path2);
// Writes the data into ".cmp" and compares; 1 when off or the data cannot be written.
int Data_Differs_From(const char* path);
int Data_Differs_From_Backup();
int Data_Differs_From_Regular();
// Against ".clcbak"; when a second file is set it must exist, else 1.
int Data_Differs_From_Calc();
int Backup_Remove();
int Backup_Remove_Calc();
int Backup_Remove_All();
// At the start of an edit: a backup that differs from the data is offered for loading
// (question box, yes preselected); 1 when the chosen backup could not be read, else 0. The
// three backup files are removed afterwards.
int Backup_Recover();

int File_Exists(const char* path);
// 0 when copied, 1 when a file cannot be opened or the copy failed.
int Copy_File(const char* target, const char* source);
// Both as component files (prefix + suffix).
int Copy_Component_File_To(const char* target_suffix, const char* source_suffix);

void Reset_Backups();
