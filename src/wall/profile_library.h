// The two profile libraries of the installation: sheet piles ("DATA\80\Spundwand3.txt") and
// rolled profiles for soldier piles ("DATA\80\Walzprofile.txt"), both under the program
// directory; the line formats are described in data/README.
//
// Module state (wall_state.h: sheet_pile_profiles, rolled_profiles): the table of each library as
// last read. A reader replaces its table whole; a missing file leaves it empty. At most
// kProfileLibraryMax profiles are kept (further lines are ignored) and names are cut to
// kProfileNameSize - 1 bytes. A line without the quoted name or without all its numbers as finite
// values is a damaged row: it is skipped, so it never shifts the values of the next profile, and
// one box per read names the first damaged row and their count. Blank lines are no rows.
// Reset_Profile_Libraries empties both tables (tests).
#pragma once

#include <array>
#include <vector>

struct ComponentData;

inline constexpr int kProfileLibraryMax = 100;
inline constexpr int kProfileNameSize = 20;  // 19 characters and the terminator

using ProfileName = std::array<char, kProfileNameSize>;

// One sheet-pile line: the profile number, the fifteen values that follow it in the file's
// order (Iy, h, A, Wy, Av, G, b, beta, Gp, tw, tf, A1, W1, Av1, I1) and the lock position.
struct SpundwandProfil {
  ProfileName name{};
  int number = 0;
  double iy = 0.0;
  double height = 0.0;
  double area = 0.0;
  double modulus_y = 0.0;
  double shear_area = 0.0;
  double weight = 0.0;
  double single_width = 0.0;
  double beta = 0.0;  // angle of the webs, degrees (the point resistance after EAB EB 85)
  double single_weight = 0.0;
  double web_thickness = 0.0;
  double flange_thickness = 0.0;
  double single_area = 0.0;
  double single_modulus_y = 0.0;
  double single_shear_area = 0.0;
  double single_iy = 0.0;
  int lock_position = 0;
};

struct Walzprofil {
  ProfileName name{};
  int number = 0;
  double iy = 0.0;          // cm4
  double height = 0.0;      // mm
  double width = 0.0;       // mm
  double area = 0.0;        // cm2
  double modulus_y = 0.0;   // cm3
  double shear_area = 0.0;  // cm2
  double weight = 0.0;      // kg/m
  double flange_thickness = 0.0;  // mm
};

// Reads the sheet-pile library; with a name list, the list gets one name per profile.
// Returns the number of profiles read; a missing file shows "Spundwandbibliothek nicht
// installiert!" and gives 0, damaged rows "Spundwandbibliothek beschädigt:" with the path.
int Read_Sheetpile_Library(std::vector<ProfileName>* names);
// The same for the rolled profiles ("Walzprofilbibliothek nicht installiert!").
int Read_Rolled_Profile_Library(std::vector<ProfileName>* names = nullptr);

int Get_Sheetpile_Count();
const SpundwandProfil* Get_Sheetpile_Profile(int index);
int Get_Rolled_Profile_Count();
const Walzprofil* Get_Rolled_Profile(int index);

// The input-file reader's hook after the wall line: reads the sheet-pile library and, unless
// the wall holds a free profile (index -1), points the index at the last entry with the
// stored profile number and the stored name and takes the entry's beta into the wall block.
// A number the library does not hold under that name leaves index and beta as stored; for a
// sheet-pile wall the box "Fehler:" / "Profil in Spundwanddatenbank" / "nicht gefunden" names
// the profile.
// An entry found: the stored section values are the entry's, else the box "Die Profilwerte
// der Eingabedatei weichen ab von der" / "Spundwanddatenbank" names the profile and the
// entry's values are taken (a wall of another kind keeps its stored values, and so does a
// profile not chosen yet: the template's, every section value 0).
void Lookup_Sheetpile_Profile(ComponentData* component);
// The reader's hook after the soldier-pile line: for a soldier-pile wall with a library
// profile whose entry at the stored index has the stored name, the section values are the
// entry's; values that differ are named in the same box ("Walzprofildatenbank") and the
// entry's are taken.
void Lookup_Rolled_Profile(ComponentData* component);

void Reset_Profile_Libraries();
