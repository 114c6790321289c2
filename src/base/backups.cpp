// Temporary backups and recovery (see backups.h).
//
// Owns the facility's state. Every path is a name of the program's form and goes through
// Host_Path before a file operation.
#include "base/backups.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/messages.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/message.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

struct State {
  bool enabled = true;
  BackupReader reader = nullptr;
  BackupWriter writer = nullptr;
  std::string backup, calc, compare, regular, second;
  std::string copy_target, copy_source;
};

State& state() {
  static State s;
  return s;
}

bool exists(const std::string& path) {
  return !path.empty() && ::access(Host_Path(path.c_str()).c_str(), F_OK) == 0;
}

void remove_file(const std::string& path) {
  if (!path.empty()) std::remove(Host_Path(path.c_str()).c_str());
}

int read_file(BackupReader reader, const std::string& path) {
  if (!reader || !exists(path)) return 1;
  std::FILE* f = std::fopen(Host_Path(path.c_str()).c_str(), "r");
  if (!f) return 1;
  const int result = reader(f);
  std::fclose(f);
  return result;
}

// The screen cleared by an empty sheet before the question, as at the start of an edit.
void clear_screen() {
  Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 10, 1);
  Activate_Prop_Sheet();
  Undefine_Prop_Sheet();
}

}  // namespace

void Backup_Setup(BackupReader reader, BackupWriter writer, const char* directory,
                  const char* name, const char* regular, const char* second) {
  State& s = state();
  s.reader = reader;
  s.writer = writer;
  const std::string base = std::string(directory ? directory : "") + (name ? name : "");
  s.backup = base + ".bak";
  s.calc = base + ".clcbak";
  s.compare = base + ".cmp";
  s.regular = regular ? regular : "";
  s.second = second ? second : "";
}

void Backup_Setup_In_Dir(BackupReader reader, BackupWriter writer, const char* directory,
                         const char* name, const char* regular_name, const char* second_name) {
  const std::string dir = directory ? directory : "";
  const std::string regular = regular_name ? dir + regular_name : "";
  const std::string second = second_name ? dir + second_name : "";
  Backup_Setup(reader, writer, directory, name, regular_name ? regular.c_str() : nullptr,
               second_name ? second.c_str() : nullptr);
}

void Backup_Disable() { state().enabled = false; }

int Backup_Exists() { return exists(state().backup) ? 1 : 0; }

int Backup_Write_To(const char* path) {
  const State& s = state();
  if (!s.enabled || !s.writer || !path || !*path) return 1;
  const std::string target = Host_Path(path);
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return 1;
  std::FILE* f = ::fdopen(fd, "w");
  if (!f) {
    ::close(fd);
    std::remove(temp.c_str());
    return 1;
  }
  int result = s.writer(f);
  if (std::fclose(f) != 0 && result == 0) result = 1;
  if (result == 0 && std::rename(temp.c_str(), target.c_str()) != 0) result = 1;
  if (result != 0) std::remove(temp.c_str());
  return result;
}

int Backup_Write() { return Backup_Write_To(state().backup.c_str()); }

int Backup_Write_Calc() { return Backup_Write_To(state().calc.c_str()); }

std::FILE* Backup_Open() {
  const State& s = state();
  if (!s.enabled || !exists(s.backup)) return nullptr;
  return std::fopen(Host_Path(s.backup.c_str()).c_str(), "r");
}

int Backup_Read_With(BackupPathReader reader, const char* path) {
  if (!reader || !path || !exists(path)) return 1;
  std::FILE* f = std::fopen(Host_Path(path).c_str(), "r");
  if (!f) return 1;
  const int result = reader(f, path);
  std::fclose(f);
  return result;
}

int Backup_Read(BackupReader reader) { return read_file(reader, state().backup); }

int Backup_Read_Calc(BackupReader reader) { return read_file(reader, state().calc); }

int Files_Differ(const char* path1, const char* path2) {
  if (!state().enabled || !path1 || !path2) return 1;
  std::FILE* a = std::fopen(Host_Path(path1).c_str(), "rb");
  std::FILE* b = a ? std::fopen(Host_Path(path2).c_str(), "rb") : nullptr;
  int differ = 1;
  if (a && b) {
    int ca, cb;
    do {
      ca = std::fgetc(a);
      cb = std::fgetc(b);
    } while (ca == cb && ca != EOF);
    differ = ca == cb && !std::ferror(a) && !std::ferror(b) ? 0 : 1;
  }
  if (a) std::fclose(a);
  if (b) std::fclose(b);
  return differ;
}

int Data_Differs_From(const char* path) {
  const State& s = state();
  if (!s.enabled || Backup_Write_To(s.compare.c_str()) != 0) return 1;
  return Files_Differ(s.compare.c_str(), path);
}

int Data_Differs_From_Backup() { return Data_Differs_From(state().backup.c_str()); }

int Data_Differs_From_Regular() { return Data_Differs_From(state().regular.c_str()); }

int Data_Differs_From_Calc() {
  const State& s = state();
  if (!s.second.empty() && !exists(s.second)) return 1;
  return Data_Differs_From(s.calc.c_str());
}

int Backup_Remove() {
  if (state().enabled) remove_file(state().backup);
  return 0;
}

int Backup_Remove_Calc() {
  if (state().enabled) remove_file(state().calc);
  return 0;
}

int Backup_Remove_All() {
  const State& s = state();
  if (s.enabled)
    for (const std::string* p : {&s.backup, &s.calc, &s.compare}) remove_file(*p);
  return 0;
}

int Backup_Recover() {
  State& s = state();
  if (!exists(s.backup)) return 0;
  int result = 0;
  if (!s.enabled || Data_Differs_From_Backup() != 0) {
    clear_screen();
    Init_Message();
    Set_Message_Symbol(3, 1, 0, 0);
    Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
    Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
    Fill_Message("");
    Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
    Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
    if (Answer_is_Yes(1) && Backup_Read(s.reader) != 0) {
      Msg_Error("%s", "Datensatz der temporären Sicherung nicht lesbar!"_cp);
      result = 1;
    }
  }
  Backup_Remove_All();
  return result;
}

int File_Exists(const char* path) { return path && exists(path) ? 1 : 0; }

int Copy_File(const char* target, const char* source) {
  if (!target || !source) return 1;
  return ZEPCopyFile(Host_Path(source).c_str(), Host_Path(target).c_str(), 0) ? 0 : 1;
}

int Copy_Component_File_To(const char* target_suffix, const char* source_suffix) {
  State& s = state();
  char target[kComponentNameSize], source[kComponentNameSize];
  if (!Make_Component_Filename(target, target_suffix, sizeof target) ||
      !Make_Component_Filename(source, source_suffix, sizeof source))
    return 1;
  s.copy_target = target;
  s.copy_source = source;
  return Copy_File(s.copy_target.c_str(), s.copy_source.c_str());
}

void Reset_Backups() { state() = State{}; }
