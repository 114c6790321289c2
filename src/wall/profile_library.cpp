// The profile libraries of the installation (see profile_library.h).
#include "wall/profile_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/string_ring.h"
#include "base/text_edit.h"
#include "component/component.h"
#include "platform/text/cp850.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/message.h"
#include "wall/wall_state.h"

namespace {

constexpr std::vector<SpundwandProfil>& sheet_piles = wall_state.sheet_pile_profiles;
constexpr std::vector<Walzprofil>& rolled = wall_state.rolled_profiles;

// Longest line kept; the rest of a longer line is read and dropped.
constexpr std::size_t kLineMax = 1024;

bool read_line(std::FILE* file, std::string* line) {
  line->clear();
  int ch = std::getc(file);
  if (ch == EOF) return false;
  for (; ch != EOF && ch != '\n'; ch = std::getc(file))
    if (line->size() < kLineMax) line->push_back(static_cast<char>(ch));
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

// The name between the first two apostrophes, cut to the slot; the numbers follow the
// second one. Null when the line holds no quoted name.
const char* split_name(const std::string& line, ProfileName* name) {
  const char* text = line.c_str();
  const int open = Find_Substring(0, text, "'");
  if (open < 0) return nullptr;
  const int close = Find_Substring(open + 1, text, "'");
  if (close < 0) return nullptr;
  // The closing apostrophe follows the name, so the part never needs the line's last
  // character.
  const char* quoted = Str_Mid(text, open + 1, close - open - 1);
  name->fill('\0');
  if (quoted != nullptr) {
    const std::size_t n = std::min<std::size_t>(std::strlen(quoted), kProfileNameSize - 1);
    std::memcpy(name->data(), quoted, n);
  }
  return text + close + 1;
}

// True when every number of the row is finite: "nan" and "inf" read as numbers, but a
// profile with them would give any result without a word.
template <class... Values>
bool all_finite(Values... values) {
  return (std::isfinite(values) && ...);
}

bool parse_sheet_pile(const std::string& line, SpundwandProfil* p) {
  const char* rest = split_name(line, &p->name);
  return rest != nullptr &&
         std::sscanf(rest, "%d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d",
                     &p->number, &p->iy, &p->height, &p->area, &p->modulus_y, &p->shear_area,
                     &p->weight, &p->single_width, &p->beta, &p->single_weight,
                     &p->web_thickness, &p->flange_thickness, &p->single_area,
                     &p->single_modulus_y, &p->single_shear_area, &p->single_iy,
                     &p->lock_position) == 17 &&
         all_finite(p->iy, p->height, p->area, p->modulus_y, p->shear_area, p->weight,
                    p->single_width, p->beta, p->single_weight, p->web_thickness,
                    p->flange_thickness, p->single_area, p->single_modulus_y,
                    p->single_shear_area, p->single_iy);
}

bool parse_rolled(const std::string& line, Walzprofil* p) {
  const char* rest = split_name(line, &p->name);
  return rest != nullptr &&
         std::sscanf(rest, "%d %lf %lf %lf %lf %lf %lf %lf %lf", &p->number, &p->iy,
                     &p->height, &p->width, &p->area, &p->modulus_y, &p->shear_area,
                     &p->weight, &p->flange_thickness) == 9 &&
         all_finite(p->iy, p->height, p->width, p->area, p->modulus_y, p->shear_area, p->weight,
                    p->flange_thickness);
}

bool blank(const std::string& line) {
  return line.find_first_not_of(" \t\r\f\v") == std::string::npos;
}

// One box for all damaged rows of a read: the library, the first such row and how many
// there are.
void show_damaged_rows(const char* library, const std::string& path, int first, int count) {
  char line[160];
  Init_Message();
  std::snprintf(line, sizeof line, "%s beschädigt:"_cp, library);
  Fill_Message(line);
  Fill_Message(path.c_str());
  std::snprintf(line, sizeof line, "Zeile %d enthält kein vollständiges Profil."_cp, first);
  Fill_Message(line);
  if (count > 1) {
    std::snprintf(line, sizeof line, "%d Zeilen werden nicht verwendet."_cp, count);
    Fill_Message(line);
  } else {
    Fill_Message("Die Zeile wird nicht verwendet.");
  }
  Draw_Message();
}

template <class Profile>
int read_library(const char* file_name, bool header, const char* library,
                 bool (*parse)(const std::string&, Profile*), std::vector<Profile>* table,
                 std::vector<ProfileName>* names) {
  table->clear();
  if (names != nullptr) names->clear();
  const char* dir = CurOb_Programpath();
  const std::string path = std::string(dir != nullptr ? dir : "") + "\\DATA\\80\\" + file_name;
  std::FILE* file = std::fopen(Host_Path(path.c_str()).c_str(), "r");
  if (file == nullptr) {
    const std::string missing = std::string(library) + " nicht installiert!";
    PrintMessage(missing.c_str());
    return 0;
  }
  std::string line;
  int row = 0, first_damaged = 0, damaged = 0;
  if (header && read_line(file, &line)) ++row;
  while (static_cast<int>(table->size()) < kProfileLibraryMax && read_line(file, &line)) {
    ++row;
    Profile p;
    if (!parse(line, &p)) {
      if (!blank(line) && damaged++ == 0) first_damaged = row;
      continue;
    }
    table->push_back(p);
    if (names != nullptr) names->push_back(p.name);
  }
  std::fclose(file);
  if (damaged > 0) show_damaged_rows(library, Host_Path(path.c_str()), first_damaged, damaged);
  return static_cast<int>(table->size());
}

// A library name against the wall's stored name: the stored name is cut to the library's
// width, and blanks at the ends count for nothing.
bool same_name(const ProfileName& library, const char* stored) {
  auto trimmed = [](std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
  };
  return trimmed(library.data()) == trimmed(std::string(stored).substr(0, kProfileNameSize - 1));
}

}  // namespace

int Read_Sheetpile_Library(std::vector<ProfileName>* names) {
  return read_library("Spundwand3.txt", true, "Spundwandbibliothek",
                      parse_sheet_pile, &sheet_piles, names);
}

int Read_Rolled_Profile_Library(std::vector<ProfileName>* names) {
  return read_library("Walzprofile.txt", false, "Walzprofilbibliothek",
                      parse_rolled, &rolled, names);
}

int Get_Sheetpile_Count() { return static_cast<int>(sheet_piles.size()); }

const SpundwandProfil* Get_Sheetpile_Profile(int index) {
  return index >= 0 && index < Get_Sheetpile_Count() ? &sheet_piles[index] : nullptr;
}

int Get_Rolled_Profile_Count() { return static_cast<int>(rolled.size()); }

const Walzprofil* Get_Rolled_Profile(int index) {
  return index >= 0 && index < Get_Rolled_Profile_Count() ? &rolled[index] : nullptr;
}

namespace {

// A section value of the file against the library's: the file writes six decimals.
bool same_value(double stored, double library) {
  return std::fabs(stored - library) <= 1e-6 * std::max(1.0, std::fabs(library));
}

// Takes the library's value into the field; false when the stored one differed.
bool take(double* field, double library) {
  const bool same = same_value(*field, library);
  *field = library;
  return same;
}

// A library profile whose stored section values are not the entry's is the entry with
// values changed by hand or by damage (a modulus of 1e300 passes every check): the user is
// told, and the entry's values are calculated, as choosing the entry in the dialog gives.
void show_changed_values(const char* library, const char* name, int number) {
  char line[80];
  Init_Message();
  Fill_Message("Die Profilwerte der Eingabedatei weichen ab von der");
  Fill_Message(library);
  if (number >= 0)
    std::snprintf(line, sizeof line, "\"%s\" (Nr. %d)", name, number);
  else
    std::snprintf(line, sizeof line, "\"%s\"", name);
  Fill_Message(line);
  Fill_Message("Es werden die Werte der Datenbank verwendet.");
  Draw_Message();
}

// The template's wall holds the library's first profile with every section value 0: the
// profile is not chosen yet.
bool not_chosen_yet(const WallData& w) {
  for (double v : {w.section_area, w.inertia_y, w.inertia_z, w.modulus_y, w.modulus_z,
                   w.shear_area, w.height, w.weight, w.single_modulus_y, w.single_shear_area,
                   w.single_width, w.web_thickness, w.flange_thickness})
    if (v != 0.0) return false;
  return true;
}

// The entry's section values into the wall block, as the wall dialog takes them; false when
// a stored value differed. The shear area of older files (before it was stored) is 0 there
// and taken without a word; the single pile's area is not in the file.
bool take_sheet_pile(const SpundwandProfil& p, WallData& w) {
  bool same = take(&w.section_area, p.area);
  same = take(&w.inertia_y, p.iy) && same;
  same = take(&w.inertia_z, 0.0) && same;  // not in the library
  same = take(&w.modulus_y, p.modulus_y) && same;
  same = take(&w.modulus_z, 0.0) && same;
  same = (take(&w.shear_area, p.shear_area) || w.shear_area == 0.0) && same;
  same = take(&w.height, p.height) && same;
  same = take(&w.weight, p.weight) && same;
  same = take(&w.single_modulus_y, p.single_modulus_y) && same;
  same = take(&w.single_shear_area, p.single_shear_area) && same;
  same = take(&w.single_width, p.single_width) && same;
  same = take(&w.web_thickness, p.web_thickness) && same;
  same = take(&w.flange_thickness, p.flange_thickness) && same;
  same = w.interlock_position == p.lock_position && same;
  w.interlock_position = p.lock_position;
  return same;
}

// The same for a rolled profile of a soldier-pile wall (the foot width is the user's).
bool take_rolled(const Walzprofil& p, WallData& w) {
  bool same = take(&w.girder_area, p.area);
  same = take(&w.girder_inertia_y, p.iy) && same;
  same = take(&w.girder_modulus_y, p.modulus_y) && same;
  same = take(&w.girder_shear_area, p.shear_area) && same;
  same = take(&w.girder_height, p.height) && same;
  same = take(&w.girder_width, p.width) && same;
  same = take(&w.girder_flange_thickness, p.flange_thickness) && same;
  same = take(&w.girder_weight, p.weight) && same;
  return same;
}

}  // namespace

void Lookup_Sheetpile_Profile(ComponentData* component) {
  const int count = Read_Sheetpile_Library(nullptr);
  WallData& w = component->wall;
  if (w.profile_index == -1) return;
  int found = -1;
  for (int i = 0; i < count; ++i)
    if (sheet_piles[i].number == w.profile_id && same_name(sheet_piles[i].name, w.profile_name))
      found = i;
  if (found >= 0) {
    w.profile_index = found;
    w.profile_angle = sheet_piles[found].beta;
    // A wall of another kind keeps what it stored: its sheet-pile values are not calculated.
    // So does a profile not chosen yet (the template: every section value 0).
    if (w.wall_kind == 0 && !not_chosen_yet(w) && !take_sheet_pile(sheet_piles[found], w))
      show_changed_values("Spundwanddatenbank", w.profile_name, w.profile_id);
    return;
  }
  // The number belongs to no entry of this name (or to none at all): the entry's angle would
  // pass for this profile's in the point resistance. The stored values stand, and a
  // sheet-pile wall says so (a missing library has said so already).
  if (count == 0 || w.wall_kind != 0) return;
  char line[80];
  Init_Message();
  Fill_Message("Fehler:");
  Fill_Message("Profil in Spundwanddatenbank");
  Fill_Message("nicht gefunden");
  std::snprintf(line, sizeof line, "\"%s\" (Nr. %d)", w.profile_name, w.profile_id);
  Fill_Message(line);
  Fill_Message("Es werden die gespeicherten Profilwerte verwendet.");
  Draw_Message();
}

void Lookup_Rolled_Profile(ComponentData* component) {
  WallData& w = component->wall;
  if (w.wall_kind != 1 || w.girder_profile_index == -1) return;
  Read_Rolled_Profile_Library();
  const Walzprofil* p = Get_Rolled_Profile(w.girder_profile_index);
  // The entry at the index is the profile when it has the stored name, as the wall dialog
  // takes it; any other stands as stored.
  if (p == nullptr || !same_name(p->name, w.girder_profile_name)) return;
  if (!take_rolled(*p, w)) show_changed_values("Walzprofildatenbank", w.girder_profile_name, -1);
}

void Reset_Profile_Libraries() {
  sheet_piles.clear();
  rolled.clear();
}
