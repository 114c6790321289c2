// The application catalogue and part visibility (see app_catalogue.h).
//
// Keeps the catalogue state (Annex_State.catalogue). File contents are bounded before they are
// kept: at most kAppCatalogueMax entries, part words of at most kNadPartWordMax characters, names
// and services of at most kQuotedMax characters.
#include "annex/app_catalogue.h"
#include "annex/annex_state.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "base/component_files.h"
#include "base/tokens.h"
#include "component/input_lines.h"
#include "platform/winlib/environment.h"

namespace {

NadCatalogue& catalogue = Annex_State.catalogue;

// Positions the file behind the first line (from the start) that begins with the keyword.
bool find_line(std::FILE* file, const char* keyword, std::string* line) {
  std::rewind(file);
  while (Read_Whole_Line(file, line))
    if (line->starts_with(keyword)) return true;
  return false;
}

std::string quoted_after(std::FILE* file, const char* keyword, const char* fallback) {
  std::string line;
  char text[kQuotedMax + 1];
  if (find_line(file, keyword, &line) && Read_Quoted(file, text) > 0) return text;
  return fallback;
}

// The next white-space separated word, at most kNadPartWordMax characters kept.
bool read_word(std::FILE* file, std::string* word) {
  word->clear();
  int c;
  do c = std::fgetc(file);
  while (c != EOF && std::isspace(c));
  for (; c != EOF && !std::isspace(c); c = std::fgetc(file))
    if (static_cast<int>(word->size()) < kNadPartWordMax) word->push_back(static_cast<char>(c));
  return !word->empty();
}

// The entry of one catalogue file, or nothing when it is none.
std::optional<AppCatalogEntry> read_entry(const std::string& path, int application,
                                          const char* directory) {
  std::FILE* file = std::fopen(Host_Path(path.c_str()).c_str(), "r");
  if (file == nullptr) return std::nullopt;
  std::string line;
  int nads = 0;
  if (!find_line(file, "#NADS", &line) || std::sscanf(line.c_str() + 5, "%d", &nads) != 1 ||
      nads == 0) {
    std::fclose(file);
    return std::nullopt;
  }
  AppCatalogEntry entry;
  entry.application = application;
  if (nads < 0) {
    std::string word;
    for (int i = 0; i < kNadPartWords && read_word(file, &word); ++i) {
      if (word.size() > 1 || word[0] == '1') {
        entry.mask |= 1 << i;
        entry.parts[i] = word;
      }
    }
    entry.parts_given = 1;
  } else {
    entry.mask = nads;
  }
  entry.name = quoted_after(file, "#NAME", directory);
  entry.service = quoted_after(file, "#SERVICE", "Bauteil");
  if (find_line(file, "#GROUP", &line)) {
    Read_Whole_Line(file, &line);
    char text[kQuotedMax + 1];
    if (Read_Quoted(file, text) > 0) entry.service = text;
  }
  std::fclose(file);
  for (char& ch : entry.name)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return entry;
}

void read_directory(const std::string& directory, const char* name) {
  DOSFindRecord file{};
  for (int found = DOSFindFirstFile((directory + "\\APP*.DEF").c_str(), &file); found == 0;
       found = DOSFindNext(&file)) {
    if (static_cast<int>(catalogue.entries.size()) >= kAppCatalogueMax) break;
    int application = 0;
    if (std::sscanf(file.name + 3, "%4d", &application) != 1 || application <= 0) continue;
    if (auto entry = read_entry(directory + "\\" + file.name, application, name))
      catalogue.entries.push_back(std::move(*entry));
  }
  DOSFindClose(&file);
}

// Optimises the display for the entry of the application, or shows all rules when the number
// is 0 or no entry carries it. Returns the current application number.
int choose(int application) {
  NadCatalogue& c = catalogue;
  for (int i = 0; application != 0 && i < static_cast<int>(c.entries.size()); ++i) {
    if (c.entries[i].application != application) continue;
    c.chosen_entry = i;
    c.display_choice = 1;
    c.current_application = application;
    c.show_all_rules = 0;
    c.current_mask = c.entries[i].mask;
    return application;
  }
  c.display_choice = 0;
  c.chosen_entry = 0;
  c.current_application = 0;
  c.current_mask = kNadAllBlocksMask;
  c.show_all_rules = 1;
  return 0;
}

const AppCatalogEntry* chosen() {
  const NadCatalogue& c = catalogue;
  if (c.chosen_entry < 0 || c.chosen_entry >= static_cast<int>(c.entries.size())) return nullptr;
  return &c.entries[c.chosen_entry];
}

}  // namespace

void Read_App_Catalogue() {
  if (catalogue.read) return;
  const char* exec = ZEPGetEnv("EXEC");
  if (exec == nullptr) return;
  DOSFindRecord dir{};
  int found = DOSFindFirstDirectory((std::string(exec) + "\\*.*").c_str(), &dir);
  if (found != 0) {
    DOSFindClose(&dir);
    return;
  }
  for (; found == 0; found = DOSFindNext(&dir))
    read_directory(std::string(exec) + "\\" + dir.name, dir.name);
  DOSFindClose(&dir);
  catalogue.current_application = -1;
  choose(CurOb_Application_Number());
  catalogue.read = 1;
}

NadCatalogue& NAD_Catalogue() { return catalogue; }

void Set_NAD_Current_Application(int number) { catalogue.current_application = number; }

int Get_NAD_Application() {
  if (catalogue.current_application >= 0) return catalogue.current_application;
  return choose(CurOb_Application_Number());
}

int Has_NAD_Part_Words() {
  if (catalogue.display_choice == 0) return 1;
  const AppCatalogEntry* entry = chosen();
  return entry != nullptr ? entry->parts_given : 1;
}

int Is_NAD_Part_Shown(int ec, int pos) {
  if (catalogue.display_choice == 0 || ec < 0 || ec > 9) return 1;
  const AppCatalogEntry* entry = chosen();
  if (entry == nullptr || !entry->parts[ec]) return 1;
  const std::string& word = *entry->parts[ec];
  if (pos < 0 || pos >= static_cast<int>(word.size())) return 0;
  return word[pos] != '0' ? 1 : 0;
}
