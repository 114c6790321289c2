// Annex files (see nad_file.h): reader, writer, set loader, the conversion of the older
// single file, and the version-file reader.
#include "annex/nad_file.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "annex/active_set.h"
#include "annex/annex_state.h"
#include "annex/block_fields.h"
#include "base/component_files.h"
#include "base/file_replace.h"
#include "base/text_file.h"
#include "base/tokens.h"
#include "platform/winlib/environment.h"

namespace {

char (&version_text)[256] = Annex_State.files.version_text;

std::FILE* open_file(const std::string& path, const char* mode) {
  return path.empty() ? nullptr : std::fopen(Host_Path(path.c_str()).c_str(), mode);
}

void store_name(NadSet* set, const char* name) {
  std::strncpy(set->name, name, kNadNameMax);
  set->name[kNadNameMax] = '\0';
}

int write_section(std::FILE* file, const char* keyword) {
  return std::fprintf(file, "\n\n%s\n", keyword) > 0;
}

// Drops the line end (LF or CR LF) and nothing else.
void chop_line_end(char* text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = '\0';
}

}  // namespace

const char* NAD_Env_Dir(const char* env) {
  const char* dir = ZEPGetEnv(env);
  std::error_code error;
  if (dir == nullptr || !std::filesystem::is_directory(Host_Path(dir), error)) return nullptr;
  return dir;
}

std::string NAD_Installed_Path(const char* env, const char* relative) {
  const char* dir = NAD_Env_Dir(env);
  if (dir == nullptr) return {};
  const std::string path = std::string(dir) + "\\" + relative;
  DOSFindRecord found{};
  std::string result = path;
  if (DOSFindFirstFile(path.c_str(), &found) == 0) {
    const std::size_t cut = path.find_last_of("\\/");
    result = path.substr(0, cut + 1) + found.name;
  }
  DOSFindClose(&found);
  return result;
}

int Read_NAD_File(std::FILE* file, NadSet* set) {
  if (file == nullptr || set == nullptr) return 0;
  std::rewind(file);
  Nad_Clear_Refused_Numbers();
  int version = 0;
  if (std::fscanf(file, "NAD/Version %d", &version) != 1) return 0;
  char name[kQuotedMax + 1] = {};
  if (std::fscanf(file, " %d", &set->flag_index) != 1) return 0;
  Read_Quoted(file, name);
  store_name(set, name);
  if (std::fscanf(file, " %d", &set->variant) != 1) set->variant = 0;
  // Every section is read as far as it goes; whether each was there and read whole is
  // told apart, as a built-in set must be whole (see Get_NAD_Path).
  bool whole = true;
  const auto section = [&](const char* keyword, const auto& read) {
    whole = Find_Keyword_Line(keyword, file, nullptr) && read() && whole;
  };
  section("#EC0", [&] { return Read_NAD_EC0(file, &set->ec0, 1) == 1; });
  section("#EC2", [&] {
    Read_NAD_EC2(file, &set->ec2);
    return set->ec2.format_number != 0;
  });
  section("#EC3", [&] { return Read_NAD_EC3(file, &set->ec3, 1) == 0; });
  section("#EC5", [&] { return Read_NAD_EC5(file, &set->ec5, 1) == 0; });
  section("#EC6", [&] { return Read_NAD_EC6(file, &set->ec6) == 1; });
  section("#EC9", [&] { return Read_NAD_EC9(file, &set->ec9) == 1; });
  // A number that is not finite makes the file damaged.
  if (Nad_Refused_Numbers() != 0) return 0;
  return whole ? 1 : kNadFilePartial;
}

int Write_NAD_File(std::FILE* file, const NadSet* set) {
  if (file == nullptr || set == nullptr) return 0;
  if (std::fprintf(file, "NAD/Version 1\n\n %d ", set->flag_index) < 0) return 0;
  if (Write_Quoted(file, set->name) != 0) return 0;
  if (std::fprintf(file, " %d\n", set->variant) < 0) return 0;
  int ok = write_section(file, "#EC0") && Write_NAD_EC0(file, &set->ec0);
  ok = ok && write_section(file, "#EC2") && Write_NAD_EC2(file, &set->ec2);
  ok = ok && write_section(file, "#EC3") && Write_NAD_EC3(file, &set->ec3);
  ok = ok && write_section(file, "#EC5") && Write_NAD_EC5(file, &set->ec5);
  ok = ok && write_section(file, "#EC6") && Write_NAD_EC6(file, &set->ec6);
  ok = ok && write_section(file, "#EC9") && Write_NAD_EC9(file, &set->ec9);
  return ok && !std::ferror(file) ? 1 : 0;
}

int Get_NAD_Path(int file_number, const char* file_name, NadSet* set) {
  if (set == nullptr) return 0;
  std::string path;
  if (file_number > 0) {
    const char* dram = NAD_Env_Dir("DRAM");
    if (dram != nullptr) path = std::string(dram) + "\\NADS\\" + std::to_string(file_number) + ".NAD";
  } else {
    path = NAD_Installed_Path("DATA", (std::string("NAD\\") + (file_name ? file_name : "") + ".NAD").c_str());
  }
  std::FILE* file = open_file(path, "r");
  if (file == nullptr) return 0;
  // A built-in set is an installation file the program ships whole: one cut short or with a
  // section missing is damaged, since its blocks would keep the program's own values where
  // the file ends (cut before "#EC3", the steel check took the built-in γM0). A user set may
  // come from an older form without every section.
  const int read = Read_NAD_File(file, set);
  if (read == 0 || (read == kNadFilePartial && file_number <= 0)) {
    std::fclose(file);
    return 0;
  }
  set->user_set = file_number > 0 ? 1 : 0;
  Load_NAD_EC1_Values(file_number, set->name, &set->ec1);
  Set_NAD_EC1_Mode(&set->ec1, set->variant);
  Set_NAD_EC2_Variant(&set->ec2, set->variant);
  Set_NAD_EC3_Variant(&set->ec3, set->variant);
  Set_NAD_EC5_Variant(&set->ec5, set->variant);
  Set_NAD_EC6_Variant(&set->ec6, set->variant);
  Set_NAD_EC9_Variant(&set->ec9, set->variant);
  std::fclose(file);
  return 1;
}

int Store_NAD_User_Set(int n, const NadSet* set) {
  Safeguard_Proper_Version();  // the folder NADS, made once
  const char* dram = NAD_Env_Dir("DRAM");
  if (dram == nullptr || n <= 0) return 0;
  const std::string path = std::string(dram) + "\\NADS\\" + std::to_string(n) + ".NAD";
  if (set == nullptr) {
    std::error_code error;
    std::filesystem::remove(Host_Path(path.c_str()), error);
    return error ? 0 : 1;
  }
  // A write error inside the content ends the replacement with 1; the old file stays.
  const int result = Replace_File_Checked(
      path.c_str(), [set](std::FILE* file) { return Write_NAD_File(file, set) ? 0 : 1; });
  return result == 0 ? 1 : 0;
}

int Write_Active_NAD_Copy(const char* prefix) {
  Ensure_NAD_Active();
  std::FILE* file = open_file(std::string(prefix ? prefix : "") + "_EC2.NAD", "w");
  if (file == nullptr) return 0;
  const int ok = Write_NAD_File(file, Active_NAD_Set());
  return std::fclose(file) == 0 ? ok : 0;
}

void Safeguard_Proper_Version() {
  namespace fs = std::filesystem;
  const char* dram = NAD_Env_Dir("DRAM");
  if (dram == nullptr) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    return;
  }
  const fs::path folder = Host_Path((std::string(dram) + "\\NADS").c_str());
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  if (!fs::create_directory(folder, error)) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    return;
  }
  if (!fs::is_directory(folder, error)) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    return;
  }
  std::FILE* old = open_file(std::string(dram) + "\\NADs-EC2.DEF", "r");
  if (old == nullptr) return;
  int n = 1;
  char line[300];
  while (std::fgets(line, sizeof line, old) != nullptr) {
    if (std::strncmp(line, "#NAD", 4) != 0) continue;
    NadSet scratch;
    Set_NAD_Defaults(&scratch);
    int flag = 0;
    char name[kQuotedMax + 1] = {};
    if (std::fscanf(old, " %d", &flag) != 1) flag = 0;
    Read_Quoted(old, name);
    Read_NAD_EC2(old, &scratch.ec2);
    Read_NAD_EC3(old, &scratch.ec3, 0);
    Read_NAD_EC5(old, &scratch.ec5, 0);
    Read_NAD_EC0(old, &scratch.ec0, 0);
    scratch.variant = 0;
    scratch.flag_index = flag;
    store_name(&scratch, name);
    const std::string target = std::string(dram) + "\\NADS\\" + std::to_string(n) + ".NAD";
    std::FILE* file = open_file(target, "w");
    int written = 0;
    if (file != nullptr) {
      written = Write_NAD_File(file, &scratch);
      if (std::fclose(file) != 0) written = 0;
    }
    // Only a file written takes a number: a gap would hide every later user set.
    if (written)
      ++n;
    else
      std::printf("Safeguard_Proper_Version: ERROR %d\n", 4);
  }
  std::fclose(old);
}

const char* Read_Program_Version(const char* name) {
  if (name == nullptr) return nullptr;
  const std::string path = NAD_Installed_Path("EXEC", (std::string(name) + "\\VERSION").c_str());
  std::FILE* file = open_file(path, "r");
  if (file == nullptr) return nullptr;
  version_text[0] = '\0';
  if (std::fgets(version_text, sizeof version_text, file) == nullptr) version_text[0] = '\0';
  chop_line_end(version_text);
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    chop_line_end(line);
    for (const char* mark = std::strchr(line, '<'); mark != nullptr;
         mark = std::strchr(mark + 1, '<')) {
      const std::size_t n = std::strlen(version_text);
      if (n < 2 || mark[1] == '\0' || mark[2] == '\0') continue;
      version_text[n - 2] = mark[1];
      version_text[n - 1] = mark[2];
    }
  }
  std::fclose(file);
  return version_text;
}
