// The profile libraries: the installed files, damaged and oversized files, a missing
// library and the look-up of the input-file reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "component/component.h"
#include "component/input_blocks.h"
#include "component/input_file.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "wall/library.h"
#include "wall/profile_library.h"

namespace {

// A program directory of the test's own, holding only what a test writes into it.
class Home {
 public:
  Home() : dir_("tarno-lib") {
    if (const char* home = std::getenv("TARNO_HOME")) old_ = home;
    ::setenv("TARNO_HOME", dir_.path().c_str(), 1);
    Reset_All_State();
  }
  ~Home() {
    if (old_) ::setenv("TARNO_HOME", old_->c_str(), 1);
    Reset_All_State();
  }
  void put(const std::string& name, const std::string& bytes) const {
    dir_.write("DATA/80/" + name, bytes);
  }

 private:
  TempDir dir_;
  std::optional<std::string> old_;
};

std::string Sheet_Line(const std::string& name, int number, double beta) {
  char line[200];
  std::snprintf(line, sizeof line,
                "'%s' %d 11520 310 99.4 745 32.27 78 600 %g 46.8 6.4 7.5 59.64 447 19.36 6912 0\n",
                name.c_str(), number, beta);
  return line;
}

int Read_Back(ComponentData* c) {
  std::FILE* f = std::tmpfile();
  Write_Input_File(f, c);
  std::rewind(f);
  Init_ComponentData(c);
  const int result = Read_Input_File(f, c);
  std::fclose(f);
  return result;
}

}  // namespace

class ProfileLibrary : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

// Values from data/DATA/80: the first sheet pile (Larssen 601, number 0), the web angle of
// PU 18 (57.5 degrees, the ninth number of its line) and the first rolled profile (IPE 80).
TEST_F(ProfileLibrary, ReadsTheInstalledFiles) {
  std::vector<ProfileName> names;
  const int n = Read_Sheetpile_Library(&names);
  ASSERT_GT(n, 30);
  ASSERT_EQ(names.size(), static_cast<std::size_t>(n));
  EXPECT_STREQ(names[0].data(), "Larssen 601");
  const SpundwandProfil* first = Get_Sheetpile_Profile(0);
  EXPECT_EQ(first->number, 0);
  EXPECT_DOUBLE_EQ(first->height, 310.0);
  EXPECT_DOUBLE_EQ(first->single_width, 600.0);
  EXPECT_DOUBLE_EQ(first->beta, 45.9);
  EXPECT_EQ(first->lock_position, 0);
  bool pu18 = false;
  for (int i = 0; i < n; ++i)
    if (std::strcmp(Get_Sheetpile_Profile(i)->name.data(), "PU 18") == 0) {
      EXPECT_DOUBLE_EQ(Get_Sheetpile_Profile(i)->beta, 57.5);
      EXPECT_DOUBLE_EQ(Get_Sheetpile_Profile(i)->single_iy, 23190.0);
      pu18 = true;
    }
  EXPECT_TRUE(pu18);
  EXPECT_EQ(Get_Sheetpile_Profile(n), nullptr);

  ASSERT_GT(Read_Rolled_Profile_Library(), 0);
  const Walzprofil* ipe = Get_Rolled_Profile(0);
  EXPECT_STREQ(ipe->name.data(), "IPE 80");
  EXPECT_EQ(ipe->number, 100);
  EXPECT_DOUBLE_EQ(ipe->width, 46.0);
  EXPECT_DOUBLE_EQ(ipe->flange_thickness, 5.2);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(ProfileLibrary, DamagedAndOversizedFilesAreReadBounded) {
  Home home;
  std::string sheet = "#120\n";
  sheet += "'Kaputt' 7 1 2 3\n";          // numbers missing
  sheet += "ohne Namen 8 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 0\n";
  sheet += Sheet_Line(std::string(40, 'X'), 1, 50.0);
  for (int i = 2; i <= 120; ++i) sheet += Sheet_Line("P" + std::to_string(i), i, 40.0);
  home.put("Spundwand3.txt", sheet);
  std::string rolled = "'HEB 100' 200 450 100 100 26 89.9 9.04 20.4 10\r\n'halb' 201 1 2\r\n";
  rolled += "'" + std::string(40, 'Y') + "' 202 1 2 3 4 5 6 7 8\r\n";
  home.put("Walzprofile.txt", rolled);

  std::vector<ProfileName> names;
  EXPECT_EQ(Read_Sheetpile_Library(&names), kProfileLibraryMax);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kProfileLibraryMax));
  EXPECT_EQ(std::string(names[0].data()), std::string(19, 'X'));
  EXPECT_EQ(Get_Sheetpile_Profile(0)->number, 1);
  EXPECT_DOUBLE_EQ(Get_Sheetpile_Profile(0)->beta, 50.0);
  EXPECT_STREQ(names[99].data(), "P100");

  EXPECT_EQ(Read_Rolled_Profile_Library(), 2);
  EXPECT_DOUBLE_EQ(Get_Rolled_Profile(0)->flange_thickness, 10.0);
  EXPECT_EQ(std::string(Get_Rolled_Profile(1)->name.data()), std::string(19, 'Y'));
  EXPECT_EQ(Get_Rolled_Profile(1)->number, 202);
  // One box per library names the first damaged row (the header is row 1) and the count.
  ASSERT_EQ(Winlib_Boxes().size(), 2u);
  const std::vector<std::string>& sheet_box = Winlib_Boxes()[0].lines;
  ASSERT_EQ(sheet_box.size(), 4u);
  EXPECT_EQ(sheet_box[0], "Spundwandbibliothek beschädigt:"_cp);
  EXPECT_EQ(sheet_box[2], "Zeile 2 enthält kein vollständiges Profil."_cp);
  EXPECT_EQ(sheet_box[3], "2 Zeilen werden nicht verwendet.");
  EXPECT_EQ(Winlib_Boxes()[1].lines.at(2), "Zeile 2 enthält kein vollständiges Profil."_cp);
  EXPECT_EQ(Winlib_Boxes()[1].lines.at(3), "Die Zeile wird nicht verwendet.");
}

// Numbers that read but are no finite values ("nan", "inf") make a damaged row like missing
// ones: the row is not used, the user is told, and a wall of that profile keeps the angle
// its input file holds. With the angle of the file, 62.6 degrees, the point-resistance factor
// is 0.1 + 0.015 (62.6 - 30) = 0.59 (EAB EB 85); a NaN angle gave 0.05 without a word.
TEST_F(ProfileLibrary, RowsWithNonFiniteNumbersAreNotUsed) {
  Home home;
  std::string sheet = "#4\n" + Sheet_Line("A", 0, 45.9) + "\n";  // a blank line is no row
  std::string nan_row = Sheet_Line("PU 22", 31, 62.6);
  nan_row.replace(nan_row.find("99.4"), 4, "nan");
  sheet += nan_row;
  std::string inf_row = Sheet_Line("B", 32, 50.0);
  inf_row.replace(inf_row.find("6912"), 4, "inf");
  sheet += inf_row + Sheet_Line("C", 33, 40.0);
  home.put("Spundwand3.txt", sheet);
  home.put("Walzprofile.txt", "'HEB 100' 200 450 100 nan 26 89.9 9.04 20.4 10\n");

  InputReaderHooks hooks = Get_Input_Reader_Hooks();
  hooks.lookup_sheetpile_profile = Lookup_Sheetpile_Profile;
  Register_Input_Reader_Hooks(hooks);
  ComponentData c{};
  Init_ComponentData(&c);
  c.wall.profile_index = 1;  // where the profile stood in the intact library
  c.wall.profile_id = 31;
  c.wall.profile_angle = 62.6;
  Read_Back(&c);
  EXPECT_EQ(Get_Sheetpile_Count(), 2);
  EXPECT_STREQ(Get_Sheetpile_Profile(1)->name.data(), "C");
  EXPECT_DOUBLE_EQ(c.wall.profile_angle, 62.6);
  const auto damaged = std::find_if(Winlib_Boxes().begin(), Winlib_Boxes().end(), [](const WinlibBox& b) {
    return !b.lines.empty() && b.lines[0] == "Spundwandbibliothek beschädigt:"_cp;
  });
  ASSERT_NE(damaged, Winlib_Boxes().end());
  EXPECT_EQ(damaged->lines.at(2), "Zeile 4 enthält kein vollständiges Profil."_cp);
  EXPECT_EQ(damaged->lines.at(3), "2 Zeilen werden nicht verwendet.");

  EXPECT_EQ(Read_Rolled_Profile_Library(), 0);
  EXPECT_EQ(Winlib_Boxes().back().lines.at(0), "Walzprofilbibliothek beschädigt:"_cp);
}

TEST_F(ProfileLibrary, MissingLibrariesGiveNoProfilesAndSaySo) {
  Home home;
  std::vector<ProfileName> names{ProfileName{}};
  EXPECT_EQ(Read_Sheetpile_Library(&names), 0);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(Read_Rolled_Profile_Library(), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 2u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "Spundwandbibliothek nicht installiert!");
  EXPECT_EQ(Winlib_Boxes()[1].lines.at(0), "Walzprofilbibliothek nicht installiert!");
}

// The reader's hook after the wall line: a library profile takes beta from the library
// (PU 18, number 31: 57.5 degrees) and the index of its entry when number and name agree,
// and its section values are the entry's: stored ones that differ (a modulus with a digit
// too many) are named in a box and the entry's are taken (A 163.3 cm2/m, Iy 38650 cm4/m,
// Wy 1800 cm3/m, h 430 mm of the library's line). A profile whose section values are all 0
// (the template's) is not chosen yet and keeps them. A free profile keeps all.
TEST_F(ProfileLibrary, InputFileTakesBetaOfALibraryProfile) {
  InputReaderHooks hooks = Get_Input_Reader_Hooks();
  hooks.lookup_sheetpile_profile = Lookup_Sheetpile_Profile;
  Register_Input_Reader_Hooks(hooks);
  ComponentData c{};
  Init_ComponentData(&c);
  c.wall.profile_index = 0;
  c.wall.profile_id = 31;
  c.wall.profile_angle = 0.0;
  Store_Name(c.wall.profile_name, Name_Field_Size, "PU 18");
  ASSERT_EQ(Read_Back(&c), 0);
  EXPECT_STREQ(Get_Sheetpile_Profile(c.wall.profile_index)->name.data(), "PU 18");
  EXPECT_DOUBLE_EQ(c.wall.profile_angle, 57.5);
  EXPECT_DOUBLE_EQ(c.wall.modulus_y, 0.0);
  EXPECT_TRUE(Winlib_Boxes().empty());

  c.wall.modulus_y = 18000.0;
  ASSERT_EQ(Read_Back(&c), 0);
  EXPECT_DOUBLE_EQ(c.wall.section_area, 163.3);
  EXPECT_DOUBLE_EQ(c.wall.inertia_y, 38650.0);
  EXPECT_DOUBLE_EQ(c.wall.modulus_y, 1800.0);
  EXPECT_DOUBLE_EQ(c.wall.height, 430.0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "Die Profilwerte der Eingabedatei weichen ab von der");
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(2), "\"PU 18\" (Nr. 31)");
  // Read again, the library's values are the file's: no box.
  Winlib_Reset();
  ASSERT_EQ(Read_Back(&c), 0);
  EXPECT_TRUE(Winlib_Boxes().empty());

  c.wall.profile_index = -1;
  c.wall.profile_id = 31;
  c.wall.profile_angle = 12.5;
  ASSERT_EQ(Read_Back(&c), 0);
  EXPECT_EQ(c.wall.profile_index, -1);
  EXPECT_DOUBLE_EQ(c.wall.profile_angle, 12.5);

  // A number the library does not hold leaves index and angle as stored, also where the
  // stored index points at another profile (entry 0, Larssen 601 with 45.9 degrees), and
  // the sheet-pile wall is told; so does the number of another profile than the stored name
  // (31 is PU 18, whose 57.5 degrees would pass for PU 22's). A soldier-pile wall does not
  // use the profile.
  EXPECT_TRUE(Winlib_Boxes().empty());
  struct Case {
    int index, id;
    const char* name;
    const char* box_line;
  };
  const Case cases[] = {{200, 9999, "HE300AA", "\"HE300AA\" (Nr. 9999)"},
                        {0, 9999, "HE300AA", "\"HE300AA\" (Nr. 9999)"},
                        {15, 31, "PU 22", "\"PU 22\" (Nr. 31)"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.box_line);
    c.wall.wall_kind = 0;
    c.wall.profile_index = k.index;
    c.wall.profile_id = k.id;
    c.wall.profile_angle = 33.0;
    Store_Name(c.wall.profile_name, Name_Field_Size, k.name);
    Winlib_Reset();
    ASSERT_EQ(Read_Back(&c), 0);
    EXPECT_EQ(c.wall.profile_index, k.index);
    EXPECT_DOUBLE_EQ(c.wall.profile_angle, 33.0);
    ASSERT_EQ(Winlib_Boxes().size(), 1u);
    const auto& lines = Winlib_Boxes()[0].lines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "Profil in Spundwanddatenbank");
    EXPECT_EQ(lines[3], k.box_line);
  }
  c.wall.wall_kind = 1;
  Winlib_Reset();
  ASSERT_EQ(Read_Back(&c), 0);
  EXPECT_DOUBLE_EQ(c.wall.profile_angle, 33.0);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// The reader's hook after the soldier-pile line: the rolled profile at the stored index with
// the stored name (entry 0, IPE 80 of the library's first line: A 7.64 cm2, Iy 80.1 cm4,
// Wy 20.0 cm3, h 80 mm) takes the entry's values, and one that differed is named in a box;
// another name at that index, a free profile and a sheet-pile wall keep what they stored.
TEST_F(ProfileLibrary, InputFileTakesTheSectionOfALibraryRolledProfile) {
  InputReaderHooks hooks = Get_Input_Reader_Hooks();
  hooks.lookup_rolled_profile = Lookup_Rolled_Profile;
  Register_Input_Reader_Hooks(hooks);
  ComponentData c{};
  Init_ComponentData(&c);
  c.wall.wall_kind = 1;
  c.wall.girder_profile_index = 0;
  Store_Name(c.wall.girder_profile_name, Name_Field_Size, "IPE 80");
  c.wall.girder_modulus_y = 200.0;
  ASSERT_EQ(Read_Back(&c), 0);
  EXPECT_DOUBLE_EQ(c.wall.girder_area, 7.64);
  EXPECT_DOUBLE_EQ(c.wall.girder_inertia_y, 80.1);
  EXPECT_DOUBLE_EQ(c.wall.girder_modulus_y, 20.0);
  EXPECT_DOUBLE_EQ(c.wall.girder_height, 80.0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(1), "Walzprofildatenbank");
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(2), "\"IPE 80\"");
  Winlib_Reset();
  ASSERT_EQ(Read_Back(&c), 0);
  EXPECT_TRUE(Winlib_Boxes().empty());

  struct Case {
    int kind, index;
    const char* name;
  };
  for (const Case& k : {Case{1, 0, "IPE 100"}, Case{1, -1, "IPE 80"}, Case{0, 0, "IPE 80"}}) {
    SCOPED_TRACE(k.name);
    c.wall.wall_kind = k.kind;
    c.wall.girder_profile_index = k.index;
    Store_Name(c.wall.girder_profile_name, Name_Field_Size, k.name);
    c.wall.girder_modulus_y = 200.0;
    Winlib_Reset();
    ASSERT_EQ(Read_Back(&c), 0);
    EXPECT_DOUBLE_EQ(c.wall.girder_modulus_y, 200.0);
  }
}

namespace {
int initialised = 0;
void count_init(ComponentData*) { ++initialised; }
}  // namespace

// The wall's start-up adds the look-up and keeps the safety-factor hook set before it.
TEST_F(ProfileLibrary, StartUpSetsTheLookUpBesideTheFactorHook) {
  InputReaderHooks hooks{};
  hooks.init_safety_factors = count_init;
  Register_Input_Reader_Hooks(hooks);
  Register_Wall();
  EXPECT_EQ(Get_Input_Reader_Hooks().init_safety_factors, &count_init);
  EXPECT_EQ(Get_Input_Reader_Hooks().lookup_sheetpile_profile, &Lookup_Sheetpile_Profile);
  EXPECT_EQ(Get_Input_Reader_Hooks().lookup_rolled_profile, &Lookup_Rolled_Profile);
}
